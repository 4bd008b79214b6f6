// The start screen and the loading sequence that sets up a new career.
#include <algorithm>

#include "common/text_code_page.h"
#include "game.h"
#include "state/career_reset.h"
#include "state/settings_files.h"

namespace kirivo {
namespace {

constexpr std::string_view kSoundSwitchFile = "data/musiikki.dat";

}  // namespace

int StartYearOfRow(int row) {
    // Row 0 is the empty row; it starts in the newest decade.
    static constexpr int kYears[] = {1990, 1960, 1970, 1975, 1980, 1985, 1990};
    return row >= 0 && row < 7 ? kYears[row] : 1990;
}

std::uint32_t LevelColour(int level) {
    switch (level) {
        case 0: return 0x80FF80;  // light green
        case 2: return 0xFF8080;  // light red
        default: return 0xFFFF80; // light yellow
    }
}

const std::string_view kStartInfoText =
    "Aikakymmenet: 1950-luku, kaikki autot vanhoja museoautoja ja takavetoisia, moottorit pieniä ja viritysosia "
    "vähän. 1960-luku, kauppaan tulee ensimmäisiä etuvetoisia perheautoja, mutta isot V8-koneet hallitsevat yhä "
    "kisoja. 1970-luku, autojen valikoima kasvaa ja tekniikkaan saa lisää kaasuttimia, kansia ja nokka-akseleita. "
    "1975-luku, turboahtimet tulevat myyntiin ja pienistäkin koneista saa paljon tehoja. 1980-luku, "
    "välijäähdyttimet, hukkaportin säätö ja ruiskutus ovat tuttuja, ja kaupassa on uusia malleja. 1985-luku, "
    "ilokaasun voi asennuttaa ja kisat kovenevat. 1990-luku, lähes kaikki autot ja osat ovat heti tarjolla, mutta "
    "vastustajat ovat nopeimmillaan. Vaikeustaso: Vaikeustaso vaikuttaa vastuksen reaktioon, tasoon ja muihin "
    "ominaisuuksiin.";

void Game::OpenStartScreen() {
    for (int s = 0; s < static_cast<int>(Screen::Count); ++s) Hide(static_cast<Screen>(s));
    Show(Screen::Alku);
    // The player's own switches win over the ones that came with the game.
    auto switches = ReadSoundSwitches(saveDir_ / kSoundSwitchFile);
    if (!switches) switches = ReadSoundSwitches(gameDir_ / kSoundSwitchFile);
    if (switches) {
        Sound.MusicOn = switches->Music;
        Sound.EffectsOn = switches->Effects;
    }
}

void Game::SetStartName(const std::string& text) {
    Start.Name = Utf8Length(text) > kNameMaxLength ? Utf8Left(text, kNameMaxLength) : text;
}

void Game::SetStartLevel(int level) { Start.Level = std::clamp(level, 0, 2); }

void Game::ClickStartYearRow(int row) {
    if (row < 0 || row >= static_cast<int>(kStartYearRows.size())) return;
    Start.YearRow = row;
    Start.Year = StartYearOfRow(row);
}

namespace {

void WriteSwitches(Host& host, const std::filesystem::path& saveDir, const SoundSettings& sound) {
    std::error_code ec;
    std::filesystem::create_directories((saveDir / kSoundSwitchFile).parent_path(), ec);
    if (!WriteSoundSwitches(saveDir / kSoundSwitchFile, SoundSwitches{sound.MusicOn, sound.EffectsOn}))
        host.Message("Ääniasetuksia ei voitu tallentaa tiedostoon data/musiikki.dat. Valinta on voimassa, kunnes "
                     "peli suljetaan.");
}

}  // namespace

void Game::SetMusicOn(bool on) {
    Sound.MusicOn = on;
    WriteSwitches(host_, saveDir_, Sound);
}

void Game::SetEffectsOn(bool on) {
    Sound.EffectsOn = on;
    WriteSwitches(host_, saveDir_, Sound);
}

void Game::StartInfo() { host_.Message(std::string(kStartInfoText)); }

void Game::StartOpenSaves() {
    PlayEffect(kClick);
    // From here the player must open a save or start a new one.
    Saves.SaveEnabled = false;
    Saves.CloseEnabled = false;
    RefreshSaveList();
    Show(Screen::Asetukset);
}

void Game::StartGame() {
    if (Start.TimerRunning) return;
    Start.LoadingShown = true;
    Start.LoadingStatus = "Aloitetaan lataus..";
    LoadSamples();
    PlayEffect(kClick);
    Start.Ticks = 0;
    Hide(Screen::Kirivo);
    Start.TimerRunning = true;
}

void Game::LoadingTick() {
    if (!Start.TimerRunning) return;
    const NewCareerChoice choice{Start.Name, Start.Level, Start.Year};
    auto step = [&](NewCareerStep s, const std::vector<std::string>& names = {}) {
        ApplyNewCareerStep(Career, s, choice, names);
    };
    switch (++Start.Ticks) {
        case 2: Start.LoadingStatus = "Ladataan alkumääritykset"; break;
        case 6: step(NewCareerStep::Calendar); break;
        case 8: step(NewCareerStep::Seasons); break;
        case 10: step(NewCareerStep::Championships); break;
        case 13: step(NewCareerStep::ClassTrophies); break;
        case 15:
            Start.LoadingStatus = "Ladataan osat";
            if (Sound.MusicOn) LoadRandomTrack();
            step(NewCareerStep::Parts);
            break;
        case 20:
            Start.LoadingStatus = "Määritetään pisteet";
            step(NewCareerStep::Points);
            ClearDealerCar();
            break;
        case 25:
            Start.LoadingStatus = "Divisioonat ja nimet";
            Career.HubRefreshMark = "0";
            break;
        case 27: step(NewCareerStep::Division, ReadRivalNames("Divari5.div")); break;
        case 29:
            step(NewCareerStep::Rivals);
            PlayerMarkWidth = 60;
            break;
        case 31:
            Start.LoadingStatus = "Ladataan kuvat";
            Saves.CloseEnabled = true;
            break;
        case 35:
            Start.LoadingStatus = "Avataan Kirivo";
            step(NewCareerStep::Money);
            break;
        case kLoadingTickCount:
            if (Sound.MusicOn) menu_->PlayModule();
            Hide(Screen::Alku);
            Hide(Screen::Asetukset);
            Start.LoadingShown = false;
            Start.Ticks = 0;
            Start.TimerRunning = false;
            Hub.CareerLog = {"Alku,Divisioona 5"};
            Hub.Enabled = true;
            Hub.RefreshRunning = true;
            Hub.RefreshIntervalMs = 500;
            Hub.EndOfGameRun = false;
            Hub.Highlighted.fill(false);
            Show(Screen::Kirivo);
            RequestRecalculation();
            HubTick();
            break;
        default: break;
    }
}

void Game::NewCareer(const std::string& name, int difficulty, int startYear) {
    Start.Name = name;
    Start.Level = difficulty;
    Start.Year = startYear;
    StartGame();
    while (Start.TimerRunning) LoadingTick();
}

}  // namespace kirivo
