// The dialog "Tilanteet": every save is read whole and checked before the
// career is touched, and written whole beside the old one before it replaces it.
#include "state/save_dialog.h"

#include <algorithm>
#include <system_error>

#include "cars/car_extras.h"
#include "cars/dealer.h"
#include "common/asset_path.h"
#include "common/host.h"
#include "common/text_code_page.h"
#include "game.h"
#include "hub/hub.h"
#include "racing/division_season.h"
#include "racing/long_rivals.h"
#include "shell/game_sound.h"
#include "shell/start_screen.h"
#include "state/game_files.h"

namespace kirivo {

void SaveDialog::Open() {
    ctx_.Sound.PlayEffect(kClick);
    ctx_.Screens.HideOverlapping();
    ctx_.Screens.Show(Screen::Asetukset);
    state_.SaveEnabled = true;
    state_.CloseEnabled = true;
    RefreshList();
    ctx_.RequestRecalculation();
}

void SaveDialog::OpenFromStart() {
    state_.SaveEnabled = false;
    state_.CloseEnabled = false;
    RefreshList();
    ctx_.Screens.Show(Screen::Asetukset);
}

void SaveDialog::RefreshList() { state_.Files = ctx_.Files.SavedFiles(".sav"); }

void SaveDialog::SetName(const std::string& text) {
    // Typing stops at 15 characters; a longer name the game put in the box
    // ("Kausi1234567890.sav") still shrinks a letter at a time.
    const std::size_t limit = std::max(static_cast<std::size_t>(kSaveNameMaxLength), Utf8Length(state_.NameBox));
    state_.NameBox = Utf8Length(text) > limit ? Utf8Left(text, limit) : text;
}

void SaveDialog::Preview(const std::string& fileName) {
    ctx_.Sound.PlayEffect(kClick);
    state_.NameBox = fileName;
    if (fileName.empty()) {
        ctx_.Host.Message("Ei löydy tiedostoa");
        return;
    }
    if (std::string refusal = SaveNameRefusal(fileName); !refusal.empty()) {
        state_.Preview = SavePreview{};
        ctx_.Host.Message(refusal);
        return;
    }
    std::optional<SavePreview> preview;
    if (auto bytes = ReadWholeFile(ctx_.Files.SavePath(fileName))) {
        if (auto lines = DecodeStoredLines(*bytes)) preview = ReadSavePreview(*lines);
        state_.Preview = preview.value_or(SavePreview{});
        if (!preview) ctx_.Host.Message("Tiedosto " + fileName + " ei ole Kirivon tilanne tai se on vioittunut.");
    } else {
        state_.Preview = SavePreview{};
        ctx_.Host.Message("Ei löydy tiedostoa");
    }
}

void SaveDialog::Save() {
    ctx_.Sound.PlayEffect(kClick);
    if (!state_.SaveEnabled) return;
    state_.NameBox = NormaliseSaveName(state_.NameBox);
    if (std::string refusal = SaveNameRefusal(state_.NameBox); !refusal.empty()) {
        ctx_.Host.Message(refusal);
        return;
    }
    // The old save stays whole until the new one is completely on disk.
    if (!WriteFileAtomically(ctx_.Files.SavePath(state_.NameBox), EncodeStoredLines(SaveLines(ctx_.Career)))) {
        ctx_.Host.Message("Tilannetta ei voitu tallentaa tiedostoon " + state_.NameBox +
                          ". Tarkista, että levyllä on tilaa ja kansioon saa kirjoittaa.");
        RefreshList();
        return;
    }
    ctx_.Host.Message("Tilanne talletettu");
    RefreshList();
}

void SaveDialog::Load() {
    Game& game = ctx_.Game;
    ctx_.Sound.PlayEffect(kClick);
    if (state_.NameBox.empty() || state_.Preview.Name.empty()) {
        ctx_.Host.Message("Ei ole valittuna mitään!");
        return;
    }
    if (std::string refusal = SaveNameRefusal(state_.NameBox); !refusal.empty()) {
        ctx_.Host.Message(refusal);
        return;
    }
    auto bytes = ReadWholeFile(ctx_.Files.SavePath(state_.NameBox));
    if (!bytes) {
        ctx_.Host.Message("Ei löydy tiedostoa");
        return;
    }
    auto lines = DecodeStoredLines(*bytes);
    if (!lines) {
        ctx_.Host.Message("Tiedosto " + state_.NameBox +
                          " ei ole Kirivon tilanne tai se on vioittunut, eikä sitä voi avata. Nykyinen tilanne "
                          "säilyy ennallaan.");
        return;
    }
    // The whole file goes into a copy first; the career changes only when all of it read well.
    CareerState loaded = ctx_.Career;
    if (auto error = ReadSaveLines(*lines, loaded)) {
        ctx_.Host.Message(*error);
        return;
    }
    ctx_.Career = std::move(loaded);
    const bool fromStart = ctx_.Screens.IsVisible(Screen::Alku);

    game.Dealer().TakeCarInUse();
    game.CarExtras().MarksOfTyres(ctx_.Career.Part(PartKind::Tyre));
    game.DivisionSeason().DrawNextRival();
    DrawNextLongRival(ctx_.Career, ctx_.Random);

    game.Hub().Reopen();
    ctx_.Screens.HideOverlapping();
    ctx_.Screens.Show(Screen::Kirivo);
    ctx_.RequestRecalculation();
    game.Hub().Tick();
    ctx_.Host.Message("Tilanne avattu");
    ctx_.Screens.Hide(Screen::Alku);
    ctx_.Screens.Hide(Screen::Asetukset);
    game.StartScreen().HideLoading();
    state_.SaveEnabled = true;
    state_.CloseEnabled = true;
    // A career opened straight from the start screen gets its sounds here,
    // as a new one gets them from the loading bar.
    if (fromStart) ctx_.Sound.Prepare();
}

void SaveDialog::Delete() {
    ctx_.Sound.PlayEffect(kClick);
    if (state_.NameBox.empty()) {
        ctx_.Host.Message("Valitse ensin poistettava tiedosto");
        return;
    }
    if (std::string refusal = SaveNameRefusal(state_.NameBox); !refusal.empty()) {
        ctx_.Host.Message(refusal);
        return;
    }
    std::error_code ec;
    const auto path = ctx_.Files.SavePath(state_.NameBox);
    if (std::filesystem::exists(path, ec) && !std::filesystem::remove(path, ec)) {
        ctx_.Host.Message("Tiedostoa " + state_.NameBox + " ei voitu poistaa.");
        return;
    }
    state_.Preview = SavePreview{};
    state_.NameBox.clear();
    RefreshList();
}

void SaveDialog::StartOver() {
    ctx_.Sound.PlayEffect(kClick);
    if (!ctx_.Host.Ask("Sulje Kirivo 1.5", "Menetät nykyisen tilanteesi, oletko täysin varma?")) return;
    if (ctx_.Sound.MusicOn()) ctx_.Sound.Menu().StopModule();
    ctx_.Screens.HideOverlapping();
    ctx_.Screens.Hide(Screen::Asetukset);
    ctx_.Game.StartScreen().HideLoading();
    ctx_.Screens.Hide(Screen::Kirivo);
    ctx_.Screens.Show(Screen::Alku);
}

void SaveDialog::Close() {
    ctx_.Sound.PlayEffect(kClick);
    if (!state_.CloseEnabled) return;
    ctx_.Screens.Hide(Screen::Asetukset);
    if (ctx_.Screens.IsVisible(Screen::Alku)) {
        ctx_.Screens.Hide(Screen::Alku);
        ctx_.Screens.Show(Screen::Kirivo);
    }
    state_.SaveEnabled = true;
}

}  // namespace kirivo
