// The save dialog, the garage and the honour board: the career to and from
// files in the save folder. Every file is read whole and checked before the
// career is touched, and written whole beside the old one before it replaces it.
#include <algorithm>
#include <system_error>

#include "cars/parts_catalogue.h"
#include "common/asset_path.h"
#include "common/random.h"
#include "common/rounding.h"
#include "common/text_code_page.h"
#include "game.h"
#include "state/end_of_game.h"
#include "state/garage_file.h"
#include "state/save_file.h"
#include "state/top_ten.h"

namespace kirivo {
namespace {

constexpr std::string_view kTopTenFile = "Topten.dat";

// The files of `dir` whose names end in `extension` (any case), sorted.
std::vector<std::string> FilesEndingIn(const std::filesystem::path& dir, std::string_view extension) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        std::error_code typeError;
        if (!entry.is_regular_file(typeError)) continue;
        const std::string name = entry.path().filename().string();
        if (name.size() >= extension.size() &&
            FoldCase(std::string_view(name).substr(name.size() - extension.size())) == extension)
            names.push_back(name);
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return FoldCase(a) < FoldCase(b);
    });
    return names;
}

// Plain lines as the game's files hold them: Windows-1252, CR LF.
std::string PlainFileBytes(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const auto& line : lines) bytes += Utf8ToCp1252(line) + "\r\n";
    return bytes;
}

}  // namespace

// A car that comes back from a file stands at the dealer too, and the race
// screen's tyre marks follow its tyres.
void Game::ShowCarInUse() {
    Dealer.StagedCar = Career.Car;
    Dealer.StagedWeight = Career.CarWeight;
    if (const TyreFigures* tyre = TyreFiguresOf(Career.Part(PartKind::Tyre))) PlayerMarkWidth = tyre->MarkWidth;
}

// --- the save dialog ---

void Game::OpenSaveDialog() {
    PlayEffect(kClick);
    HideOverlappingScreens();
    Show(Screen::Asetukset);
    Saves.SaveEnabled = true;
    Saves.CloseEnabled = true;
    RefreshSaveList();
    RequestRecalculation();
}

void Game::RefreshSaveList() { Saves.Files = FilesEndingIn(saveDir_, ".sav"); }

void Game::SetSaveName(const std::string& text) {
    // Typing stops at 15 characters; a longer name the game put in the box
    // ("Kausi1234567890.sav") still shrinks a letter at a time.
    const std::size_t limit = std::max(static_cast<std::size_t>(kSaveNameMaxLength), Utf8Length(Saves.NameBox));
    Saves.NameBox = Utf8Length(text) > limit ? Utf8Left(text, limit) : text;
}

void Game::PreviewSave(const std::string& fileName) {
    PlayEffect(kClick);
    Saves.NameBox = fileName;
    if (fileName.empty()) {
        host_.Message("Ei löydy tiedostoa");
        return;
    }
    if (std::string refusal = SaveNameRefusal(fileName); !refusal.empty()) {
        Saves.Preview = SavePreview{};
        host_.Message(refusal);
        return;
    }
    std::optional<SavePreview> preview;
    if (auto bytes = ReadWholeFile(SavePath(fileName))) {
        if (auto lines = DecodeStoredLines(*bytes)) preview = ReadSavePreview(*lines);
        Saves.Preview = preview.value_or(SavePreview{});
        if (!preview) host_.Message("Tiedosto " + fileName + " ei ole Kirivon tilanne tai se on vioittunut.");
    } else {
        Saves.Preview = SavePreview{};
        host_.Message("Ei löydy tiedostoa");
    }
}

void Game::SaveCareer() {
    PlayEffect(kClick);
    if (!Saves.SaveEnabled) return;
    Saves.NameBox = NormaliseSaveName(Saves.NameBox);
    if (std::string refusal = SaveNameRefusal(Saves.NameBox); !refusal.empty()) {
        host_.Message(refusal);
        return;
    }
    // The old save stays whole until the new one is completely on disk.
    if (!WriteFileAtomically(SavePath(Saves.NameBox), EncodeStoredLines(SaveLines(Career)))) {
        host_.Message("Tilannetta ei voitu tallentaa tiedostoon " + Saves.NameBox +
                      ". Tarkista, että levyllä on tilaa ja kansioon saa kirjoittaa.");
        RefreshSaveList();
        return;
    }
    host_.Message("Tilanne talletettu");
    RefreshSaveList();
}

void Game::LoadCareer() {
    PlayEffect(kClick);
    if (Saves.NameBox.empty() || Saves.Preview.Name.empty()) {
        host_.Message("Ei ole valittuna mitään!");
        return;
    }
    if (std::string refusal = SaveNameRefusal(Saves.NameBox); !refusal.empty()) {
        host_.Message(refusal);
        return;
    }
    auto bytes = ReadWholeFile(SavePath(Saves.NameBox));
    if (!bytes) {
        host_.Message("Ei löydy tiedostoa");
        return;
    }
    auto lines = DecodeStoredLines(*bytes);
    if (!lines) {
        host_.Message("Tiedosto " + Saves.NameBox + " ei ole Kirivon tilanne tai se on vioittunut, eikä sitä voi "
                      "avata. Nykyinen tilanne säilyy ennallaan.");
        return;
    }
    // The whole file goes into a copy first; the career changes only when all of it read well.
    CareerState loaded = Career;
    if (auto error = ReadSaveLines(*lines, loaded)) {
        host_.Message(*error);
        return;
    }
    Career = std::move(loaded);
    const bool fromStart = IsVisible(Screen::Alku);

    ShowCarInUse();
    DrawNextRival();
    DrawNextLongRival();

    Hub.Enabled = true;
    Hub.RefreshRunning = true;
    Hub.EndOfGameRun = false;
    HideOverlappingScreens();
    Show(Screen::Kirivo);
    RequestRecalculation();
    HubTick();
    host_.Message("Tilanne avattu");
    Hide(Screen::Alku);
    Hide(Screen::Asetukset);
    Start.LoadingShown = false;
    Saves.SaveEnabled = true;
    Saves.CloseEnabled = true;
    // A career opened straight from the start screen gets its sounds here,
    // as a new one gets them from the loading bar.
    if (fromStart) PrepareSounds();
}

void Game::PrepareSounds() {
    LoadSamples();
    if (Sound.MusicOn && !menu_->ModulePlaying()) StartMusic();
}

void Game::DeleteSave() {
    PlayEffect(kClick);
    if (Saves.NameBox.empty()) {
        host_.Message("Valitse ensin poistettava tiedosto");
        return;
    }
    if (std::string refusal = SaveNameRefusal(Saves.NameBox); !refusal.empty()) {
        host_.Message(refusal);
        return;
    }
    std::error_code ec;
    const auto path = SavePath(Saves.NameBox);
    if (std::filesystem::exists(path, ec) && !std::filesystem::remove(path, ec)) {
        host_.Message("Tiedostoa " + Saves.NameBox + " ei voitu poistaa.");
        return;
    }
    Saves.Preview = SavePreview{};
    Saves.NameBox.clear();
    RefreshSaveList();
}

void Game::StartOverFromSaves() {
    PlayEffect(kClick);
    if (!host_.Ask("Sulje Kirivo 1.5", "Menetät nykyisen tilanteesi, oletko täysin varma?")) return;
    if (Sound.MusicOn) menu_->StopModule();
    HideOverlappingScreens();
    Hide(Screen::Asetukset);
    Start.LoadingShown = false;
    Hide(Screen::Kirivo);
    Show(Screen::Alku);
}

void Game::CloseSaveDialog() {
    PlayEffect(kClick);
    if (!Saves.CloseEnabled) return;
    Hide(Screen::Asetukset);
    if (IsVisible(Screen::Alku)) {
        Hide(Screen::Alku);
        Show(Screen::Kirivo);
    }
    Saves.SaveEnabled = true;
}

// --- the garage ---

void Game::RefreshGarageList() { Garage.Files = FilesEndingIn(saveDir_, ".tal"); }

void Game::ChooseGarageFile(const std::string& fileName) { Garage.Chosen = fileName; }

void Game::DriveIntoGarage() {
    PlayEffect(kClick);
    if (!Career.HasCar()) {
        host_.Message("Ei ole mitään mitä ajaa!");
        return;
    }
    RefreshGarageList();
    // Two models share a name, and a model can be parked twice: each car gets a file of its own.
    const std::string fileName = FreeGarageFileName(GarageStemOfCar(Career.Car), Garage.Files);
    if (!WriteFileAtomically(SavePath(fileName), PlainFileBytes(GarageLines(Career)))) {
        host_.Message("Autoa ei voitu ajaa talliin: tiedostoa " + fileName +
                      " ei voitu kirjoittaa. Auto jäi käyttöösi.");
        return;
    }
    ClearParkedCar(Career);
    ClearDealerCar();
    Adjustments.FrontClearanceSlider = 10;
    Adjustments.RearClearanceSlider = 10;
    Adjustments.IgnitionTiming = static_cast<int>(IntRnd(random_, 10)) - 5;
    RequestRecalculation();
    host_.Message("Auto ajettu talliin");
    RefreshGarageList();
}

void Game::DriveOutOfGarage() {
    PlayEffect(kClick);
    if (Career.HasCar()) {
        host_.Message("Aja ensin käytössä oleva autosi talliin..");
        return;
    }
    if (Garage.Chosen.empty()) {
        host_.Message("Et ole valinnut yhtään autoa tallistasi");
        return;
    }
    const std::string fileName = Garage.Chosen;
    const auto path = SavePath(fileName);
    std::optional<std::vector<std::string>> lines;
    if (fileName.find_first_of("/\\") == std::string::npos) lines = ReadDataLines(path);
    if (!lines) {
        host_.Message("Tallista ei löydy autoa " + fileName + ".");
        Garage.Chosen.clear();
        RefreshGarageList();
        return;
    }
    CareerState outOfGarage = Career;
    if (auto error = ReadGarageLines(*lines, outOfGarage)) {
        host_.Message(*error);
        return;
    }
    // The file goes before the car comes out, so one parked car can never be driven out twice.
    std::error_code ec;
    if (!std::filesystem::remove(path, ec)) {
        host_.Message("Tallin tiedostoa " + fileName + " ei voitu poistaa, joten auto jää talliin.");
        return;
    }
    Garage.Chosen.clear();
    Career = std::move(outOfGarage);
    ShowCarInUse();
    RefreshGarageList();
    RequestRecalculation();
    host_.Message("Auto ajettu tallista");
}

// --- the honour board and the end of the game ---

void Game::ReadTopTen() {
    TopTen.Table = TopTenTable::Defaults();
    if (auto bytes = ReadWholeFile(SavePath(std::string(kTopTenFile))))
        if (auto lines = DecodeStoredLines(*bytes))
            if (auto table = ReadTopTenLines(*lines)) TopTen.Table = *table;
}

void Game::OpenTopTen() {
    PlayEffect(kClick);
    TopTen.CurrentName.clear();
    TopTen.CurrentScore = "0";
    TopTen.HighlightedPlace = 0;
    ReadTopTen();
    Show(Screen::Topten);
}

void Game::ClearTopTen() {
    PlayEffect(kClick);
    if (!host_.Ask("Tyhjennä kunniataulu", "Menetät kaikki ennätykset, oletko täysin varma?")) return;
    TopTen.Table.Names.fill("");
    TopTen.Table.Scores.fill("");
    TopTen.HighlightedPlace = 0;
}

void Game::CloseTopTen() {
    PlayEffect(kClick);
    Hide(Screen::Topten);
    if (!WriteFileAtomically(SavePath(std::string(kTopTenFile)), EncodeStoredLines(TopTenLines(TopTen.Table))))
        host_.Message("Kunniataulukkoa ei voitu tallentaa tiedostoon Topten.dat.");
}

void Game::RunEndOfGame() {
    Hub.RefreshRunning = false;
    Hub.Enabled = false;
    Hub.EndOfGameRun = true;
    Hide(Screen::Talli2);
    Show(Screen::Loppu);
    End.Text = std::string(EndOfGameText(Career.Difficulty));
    Show(Screen::Topten);
    OfferEndOfGameCars();
    ReadTopTen();

    Career.Score = FinalScore(Career, Career.RacesWon, Career.RacesLost);
    // The board marks a cheater's row; the name in the career stays as typed.
    std::string name = Career.DriverTeamName;
    if (Career.CheatsUsed) name += " *";
    TopTen.CurrentName = name;
    TopTen.CurrentScore = std::to_string(Career.Score);
    TopTen.HighlightedPlace = 0;
    if (auto place = PlaceOf(TopTen.Table, Career.Score)) {
        EnterScore(TopTen.Table, *place, name, Career.Score);
        TopTen.HighlightedPlace = *place;
        End.MissedTheBoard = false;
    } else {
        End.MissedTheBoard = true;
    }
}

void Game::EndQuit() {
    PlayEffect(kClick);
    if (!host_.Ask("Sulje Kirivo 1.5", "Menetät kaiken, oletko täysin varma?")) return;
    // A board still on the screen is kept, as its own "Sulje" would keep it.
    if (IsVisible(Screen::Topten)) CloseTopTen();
    ShutDown();
}

}  // namespace kirivo
