// The dialog "Tilanteet": every save is read whole and checked before the
// career is touched, and written whole beside the old one before it replaces it.
#include "state/save_dialog.h"

#include <algorithm>
#include <system_error>

#include "cars/adjustments.h"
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

bool SaveDialog::Usable() const { return !ctx_.Game.StartScreen().Loading(); }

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

void SaveDialog::RefreshList() {
    state_.Files.clear();
    paths_.clear();
    for (auto& file : ctx_.Files.SavedFiles(".sav")) {
        state_.Files.push_back(std::move(file.Name));
        paths_.push_back(std::move(file.Path));
    }
    // The files may have changed since the box was filled in.
    FollowNameBox();
}

int SaveDialog::ListedIndex(const std::string& fileName) const {
    for (std::size_t i = 0; i < state_.Files.size(); ++i)
        if (state_.Files[i] == fileName) return static_cast<int>(i);
    return -1;
}

std::filesystem::path SaveDialog::PathOf(const std::string& fileName) const {
    const int listed = ListedIndex(fileName);
    return listed >= 0 ? paths_[static_cast<std::size_t>(listed)] : ctx_.Files.SavePath(fileName);
}

void SaveDialog::ClearPreview() {
    state_.Preview = SavePreview{};
    state_.Previewed = false;
}

void SaveDialog::SetName(const std::string& text) {
    if (!Usable()) return;
    // Typing stops at 15 characters; a longer name the game put in the box
    // ("Kausi1234567890.sav") still shrinks a letter at a time.
    const std::string storable = KeepStorableText(text);
    const std::size_t limit = std::max(static_cast<std::size_t>(kSaveNameMaxLength), Utf8Length(state_.NameBox));
    const std::string name = Utf8Length(storable) > limit ? Utf8Left(storable, limit) : storable;
    if (name == state_.NameBox) return;
    state_.NameBox = name;
    FollowNameBox();
}

void SaveDialog::FollowNameBox() {
    if (ListedIndex(state_.NameBox) >= 0)
        PreviewNamedFile(false);
    else
        ClearPreview();
}

void SaveDialog::PreviewNamedFile(bool tell) {
    const std::string& fileName = state_.NameBox;
    ClearPreview();
    if (std::string refusal = SaveNameRefusal(fileName); !refusal.empty()) {
        if (tell) ctx_.Host.Message(refusal);
        return;
    }
    FileReadFailure failure = FileReadFailure::None;
    auto bytes = ReadWholeFile(PathOf(fileName), &failure);
    if (!bytes) {
        if (!tell) return;
        if (failure == FileReadFailure::TooLarge)
            ctx_.Host.Message("Tiedosto " + fileName + " on liian suuri ollakseen Kirivon tilanne.");
        else
            ctx_.Host.Message("Ei löydy tiedostoa");
        return;
    }
    std::optional<SavePreview> preview;
    if (auto lines = DecodeStoredLines(*bytes)) preview = ReadSavePreview(*lines);
    if (!preview) {
        if (tell) ctx_.Host.Message("Tiedosto " + fileName + " ei ole Kirivon tilanne tai se on vioittunut.");
        return;
    }
    state_.Preview = *preview;
    state_.Previewed = true;
}

void SaveDialog::Preview(const std::string& fileName) {
    if (!Usable()) return;
    ctx_.Sound.PlayEffect(kClick);
    state_.NameBox = fileName;
    if (fileName.empty()) {
        ClearPreview();
        ctx_.Host.Message("Ei löydy tiedostoa");
        return;
    }
    PreviewNamedFile(true);
}

namespace {

// A name that leaves nothing but blanks in front of ".sav" is no name: the
// file would be hidden from the folder's own listing and nameless in ours.
bool IsNameless(const std::string& saveName) {
    const std::string_view stem = std::string_view(saveName).substr(0, saveName.size() - 4);
    return stem.find_first_not_of(' ') == std::string_view::npos;
}

}  // namespace

void SaveDialog::Save() {
    if (!Usable()) return;
    ctx_.Sound.PlayEffect(kClick);
    if (!state_.SaveEnabled) return;
    const std::string name = NormaliseSaveName(state_.NameBox);
    if (IsNameless(name)) {
        ctx_.Host.Message("Anna tilanteelle ensin nimi.");
        return;
    }
    state_.NameBox = name;
    if (std::string refusal = SaveNameRefusal(state_.NameBox); !refusal.empty()) {
        FollowNameBox();
        ctx_.Host.Message(refusal);
        return;
    }
    Game& game = ctx_.Game;
    const SaveExtras extras{game.Adjustments().Setup(), game.Hub().State().CareerLog};
    // The old save stays whole until the new one is completely on disk.
    if (!WriteFileAtomically(PathOf(state_.NameBox), EncodeStoredLines(SaveLines(ctx_.Career, extras)))) {
        ctx_.Host.Message("Tilannetta ei voitu tallentaa tiedostoon " + state_.NameBox +
                          ". Tarkista, että levyllä on tilaa ja kansioon saa kirjoittaa.");
        RefreshList();
        return;
    }
    ctx_.Host.Message("Tilanne talletettu");
    // The saved file is the chosen one now: marked in the list and previewed.
    RefreshList();
}

void SaveDialog::Load() {
    Game& game = ctx_.Game;
    if (!Usable()) return;
    ctx_.Sound.PlayEffect(kClick);
    // Only the file whose preview is showing can be opened.
    if (state_.NameBox.empty() || !state_.Previewed) {
        ctx_.Host.Message("Ei ole valittuna mitään!");
        return;
    }
    if (std::string refusal = SaveNameRefusal(state_.NameBox); !refusal.empty()) {
        ctx_.Host.Message(refusal);
        return;
    }
    FileReadFailure failure = FileReadFailure::None;
    auto bytes = ReadWholeFile(PathOf(state_.NameBox), &failure);
    if (!bytes) {
        if (failure == FileReadFailure::TooLarge)
            ctx_.Host.Message("Tiedosto " + state_.NameBox + " on liian suuri ollakseen Kirivon tilanne.");
        else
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
    std::optional<SaveExtras> extras;
    if (auto error = ReadSaveLines(*lines, loaded, &extras)) {
        ctx_.Host.Message(*error);
        return;
    }
    ctx_.Career = std::move(loaded);
    const bool fromStart = ctx_.Screens.IsVisible(Screen::Alku);
    // A save that keeps the set-up and the log brings them back; an older one
    // leaves them as they are.
    if (extras) {
        game.Adjustments().RestoreSetup(extras->Setup);
        game.Hub().SetCareerLog(std::move(extras->CareerLog));
    }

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
    if (!Usable()) return;
    ctx_.Sound.PlayEffect(kClick);
    if (state_.NameBox.empty()) {
        ctx_.Host.Message("Valitse ensin poistettava tiedosto");
        return;
    }
    // Only a save of the list goes, named as it is listed or as saving would name it.
    std::string target = state_.NameBox;
    if (ListedIndex(target) < 0) target = NormaliseSaveName(state_.NameBox);
    const int listed = ListedIndex(target);
    if (listed < 0) {
        ctx_.Host.Message("Tiedosto " + state_.NameBox + " ei ole listan tilanne, eikä sitä voi poistaa.");
        return;
    }
    if (!ctx_.Host.Ask("Poista tilanne", "Poistetaanko tilanne " + target + "?")) return;
    std::error_code ec;
    const auto path = paths_[static_cast<std::size_t>(listed)];
    if (std::filesystem::exists(path, ec) && !std::filesystem::remove(path, ec)) {
        ctx_.Host.Message("Tiedostoa " + target + " ei voitu poistaa.");
        return;
    }
    ClearPreview();
    state_.NameBox.clear();
    RefreshList();
}

void SaveDialog::StartOver() {
    if (!Usable()) return;
    ctx_.Sound.PlayEffect(kClick);
    if (!ctx_.Host.Ask("Sulje Kirivo 1.5", "Menetät nykyisen tilanteesi, oletko täysin varma?")) return;
    if (ctx_.Sound.MusicOn()) ctx_.Sound.CloseMenuPlayer();
    ctx_.Screens.HideOverlapping();
    ctx_.Screens.Hide(Screen::Asetukset);
    ctx_.Game.StartScreen().HideLoading();
    ctx_.Screens.Hide(Screen::Kirivo);
    ctx_.Screens.Show(Screen::Alku);
}

void SaveDialog::Close() {
    if (!Usable()) return;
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
