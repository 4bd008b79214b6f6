// The start screen and the loading sequence that sets up a new career.
#include <algorithm>

#include "common/text_code_page.h"
#include "cars/car_extras.h"
#include "cars/dealer.h"
#include "common/host.h"
#include "game.h"
#include "hub/hub.h"
#include "shell/game_sound.h"
#include "shell/intro.h"
#include "shell/start_screen.h"
#include "state/game_files.h"
#include "state/save_dialog.h"
#include "state/career_reset.h"
#include "state/settings_files.h"

namespace kirivo {
namespace {

// The path is looked up under the save folder first and then under the game folder.
constexpr std::string_view kSoundSwitchFile = "data/musiikki.dat";

}  // namespace

int StartYearOfRow(int row) {
    // Row 0 is the empty row; it starts in the newest decade.
    static constexpr int kYears[] = {1990, 1960, 1970, 1975, 1980, 1985, 1990};
    // Rows outside 0..6 also give 1990; for example, row 3 gives 1975 and row 9 gives 1990.
    return row >= 0 && row < 7 ? kYears[row] : 1990;
}

// Level 1 and any value outside 0..2 get the default colour.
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

void StartScreen::Open() {
    // HideAll clears the intro's Anim and any screen left over, so only Alku shows.
    ctx_.Screens.HideAll();
    ctx_.Screens.Show(Screen::Alku);
    ReadSoundSwitches();
}

void StartScreen::ReadSoundSwitches() {
    // The player's own switches win over the ones that came with the game.
    auto switches = kirivo::ReadSoundSwitches(ctx_.Files.SaveDir() / kSoundSwitchFile);
    if (!switches) switches = kirivo::ReadSoundSwitches(ctx_.Files.GameDir() / kSoundSwitchFile);
    // When neither file can be read, GameSound keeps the switches it already had.
    if (switches) ctx_.Sound.SetSwitches(SoundSettings{switches->Music, switches->Effects});
}

void StartScreen::SetName(const std::string& text) {
    // The loading bar reads the choices as it goes; they hold still until it is done.
    if (Loading()) return;
    // The name goes into every save, so it keeps only what a save can hold.
    const std::string storable = KeepStorableText(text);
    // A name within kNameMaxLength is kept whole; a longer one is cut with Utf8Left.
    state_.Name = Utf8Length(storable) > kNameMaxLength ? Utf8Left(storable, kNameMaxLength) : storable;
}

void StartScreen::SetLevel(int level) {
    if (Loading()) return;
    // Values out of range are pulled to the nearest level, so 5 becomes 2 and -1 becomes 0.
    state_.Level = std::clamp(level, 0, 2);
}

void StartScreen::ClickYearRow(int row) {
    if (Loading()) return;
    // A row outside the table is ignored and the last choice stays. Year is always derived from
    // the row, so the two stay in step.
    if (row < 0 || row >= static_cast<int>(kStartYearRows.size())) return;
    state_.YearRow = row;
    state_.Year = StartYearOfRow(row);
}

void StartScreen::WriteSoundSwitches() {
    const auto file = ctx_.Files.SaveDir() / kSoundSwitchFile;
    const SoundSettings& sound = ctx_.Sound.Settings();
    std::error_code ec;
    // A failure to create the folder is not reported here; the write that follows fails, and that
    // failure gives the message.
    std::filesystem::create_directories(file.parent_path(), ec);
    if (!kirivo::WriteSoundSwitches(file, SoundSwitches{sound.MusicOn, sound.EffectsOn}))
        ctx_.Host.Message("Ääniasetuksia ei voitu tallentaa tiedostoon data/musiikki.dat. Valinta on voimassa, "
                          "kunnes peli suljetaan.");
}

void StartScreen::SetMusicOn(bool on) {
    if (Loading()) return;
    // The switch changes in GameSound before the file is written, so a failed write still leaves
    // the choice working for this run.
    SoundSettings sound = ctx_.Sound.Settings();
    sound.MusicOn = on;
    ctx_.Sound.SetSwitches(sound);
    // The intro's track may still be playing; music off means silence now.
    if (!on) ctx_.Sound.StopIntroMusic();
    WriteSoundSwitches();
}

void StartScreen::SetEffectsOn(bool on) {
    if (Loading()) return;
    SoundSettings sound = ctx_.Sound.Settings();
    sound.EffectsOn = on;
    ctx_.Sound.SetSwitches(sound);
    WriteSoundSwitches();
}

void StartScreen::Info() { ctx_.Host.Message(std::string(kStartInfoText)); }

void StartScreen::OpenSaves() {
    if (Loading()) return;
    // The click sounds only when effects are on, because PlayEffect checks the switch.
    ctx_.Sound.PlayEffect(kClick);
    ctx_.Game.SaveDialog().OpenFromStart();
}

void StartScreen::ShowIntro() {
    if (Loading()) return;
    ctx_.Game.Intro().Start();
}

void StartScreen::StartGame() {
    if (state_.LoadingTimer.Running) return;
    state_.LoadingShown = true;
    state_.LoadingStatus = "Aloitetaan lataus..";
    // The intro's track has played the player to here; the career's own music takes over.
    ctx_.Sound.StopIntroMusic();
    // Output must be open before samples load. After a failure the players are silent, so both
    // calls that follow still work.
    ctx_.Sound.OpenOutput();
    ctx_.Sound.LoadSamples();
    ctx_.Sound.PlayEffect(kClick);
    state_.Ticks = 0;
    // The hub is hidden while loading runs; tick kLoadingTickCount shows it again.
    ctx_.Screens.Hide(Screen::Kirivo);
    state_.LoadingTimer.Running = true;
}

void StartScreen::LoadingTick() {
    if (!state_.LoadingTimer.Running) return;
    CareerState& c = ctx_.Career;
    Game& game = ctx_.Game;
    // The choice is rebuilt from state_ on every tick. The setters refuse changes while Loading(),
    // so each step sees the same name, level and year.
    const NewCareerChoice choice{state_.Name, state_.Level, state_.Year};
    auto step = [&](NewCareerStep s, const std::vector<std::string>& names = {}) {
        ApplyNewCareerStep(c, s, choice, names);
    };
    // Each call advances Ticks by one and only the listed ticks act. The career steps run in the
    // fixed order Calendar, Seasons, Championships, ClassTrophies, Parts, Points, Division,
    // Rivals, Money.
    switch (++state_.Ticks) {
        case 2: state_.LoadingStatus = "Ladataan alkumääritykset"; break;
        case 6: step(NewCareerStep::Calendar); break;
        case 8: step(NewCareerStep::Seasons); break;
        case 10: step(NewCareerStep::Championships); break;
        case 13: step(NewCareerStep::ClassTrophies); break;
        case 15:
            state_.LoadingStatus = "Ladataan osat";
            // The track is only loaded here; it starts at the last tick.
            if (ctx_.Sound.MusicOn()) ctx_.Sound.LoadRandomTrack();
            step(NewCareerStep::Parts);
            break;
        case 20:
            state_.LoadingStatus = "Määritetään pisteet";
            step(NewCareerStep::Points);
            game.Dealer().ForgetCar();
            break;
        case 25: state_.LoadingStatus = "Divisioonat ja nimet"; break;
        // The rival names from Divari5.div are passed to the Division step.
        case 27: step(NewCareerStep::Division, ctx_.Files.ReadRivalNames("Divari5.div")); break;
        case 29:
            step(NewCareerStep::Rivals);
            // The tyre mark width goes back to the value a fresh CarExtrasState holds.
            game.CarExtras().SetTyreMarkWidth(CarExtrasState{}.TyreMarkWidth);
            break;
        case 31:
            state_.LoadingStatus = "Ladataan kuvat";
            game.SaveDialog().EnableClose();
            break;
        case 35:
            state_.LoadingStatus = "Avataan Kirivo";
            step(NewCareerStep::Money);
            break;
        case kLoadingTickCount:
            if (ctx_.Sound.MusicOn()) ctx_.Sound.Menu().PlayModule();
            ctx_.Screens.Hide(Screen::Alku);
            ctx_.Screens.Hide(Screen::Asetukset);
            state_.LoadingShown = false;
            state_.Ticks = 0;
            state_.LoadingTimer.Running = false;
            // The career starts in the hub before Kirivo shows and before the recalculation
            // request, and the hub then runs one tick at once.
            game.Hub().StartCareer();
            ctx_.Screens.Show(Screen::Kirivo);
            ctx_.RequestRecalculation();
            game.Hub().Tick();
            break;
        default: break;
    }
}

// The whole loading sequence runs at once, with no timer, until LoadingTick clears Running on its
// last tick. If loading was already running, StartGame returns early and the loop finishes that
// run with the choices set here.
void StartScreen::NewCareer(const std::string& name, int difficulty, int startYear) {
    state_.Name = name;
    state_.Level = difficulty;
    state_.Year = startYear;
    StartGame();
    while (state_.LoadingTimer.Running) LoadingTick();
}

}  // namespace kirivo
