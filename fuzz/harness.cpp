/*
 * Provides what the fuzz targets share: a registry of targets, a runner that turns a broken
 * promise or an escaped exception into an abort, a scripted host that records messages and answers
 * questions from a queue, and a work folder for each process that holds the game and save
 * directories. FuzzGame builds a game over that folder, empties the save directory and writes the
 * shipped rival-name files in once. StartCareerInProgress then copies in one of two prepared
 * careers, each made once per process by playing a new career through the game's own screens.
 * Careers are compared field by field with CareerDiff, checked against OutOfRange, and can be
 * played on with PlayOn. The rest reads save-file text whatever the locale: splitting lines,
 * undoing the shifted save encoding, and reading numbers and flags.
 */
#include "harness.h"

#include <unistd.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include "cars/car_catalogue.h"
#include "cars/dealer.h"
#include "cars/performance.h"
#include "common/text_code_page.h"
#include "hub/hub.h"
#include "racing/quarter_mile.h"
#include "shell/game_sound.h"
#include "shell/start_screen.h"
#include "state/garage_file.h"

namespace kirivo::fuzz {

// Every check a target makes goes through here: a false condition throws PromiseBroken with the
// text, and RunUnderLibFuzzer turns that into a report and an abort.
void Expect(bool holds, const std::string& what) {
    if (!holds) throw PromiseBroken(what);
}

namespace {

// The list sits behind a function-local static so that RegisterTarget objects built during static
// initialisation in other files find it already made, whatever order those files initialise in.
std::vector<TargetInfo>& TargetList() {
    static std::vector<TargetInfo> targets;
    return targets;
}

}  // namespace

const std::vector<TargetInfo>& Targets() { return TargetList(); }

// Appends one entry per construction; registering the same name twice keeps both entries rather
// than merging them.
RegisterTarget::RegisterTarget(std::string name, InputKind kind, TargetFunction run) {
    TargetList().push_back(TargetInfo{std::move(name), kind, run});
}

namespace {
// Shared by the whole process and never reset here: a run that calls NoteOutcome nowhere leaves
// the previous input's outcome in place.
Outcome lastOutcome = Outcome::None;
}  // namespace

void NoteOutcome(Outcome outcome) { lastOutcome = outcome; }
Outcome LastOutcome() { return lastOutcome; }

// Returns the target's own result when it finishes. A PromiseBroken or any other std::exception is
// printed to stderr with its text and the process aborts, which libFuzzer records as a crash for
// that input. The PromiseBroken handler comes first so a broken promise gets its own label.
int RunUnderLibFuzzer(TargetFunction run, const std::uint8_t* data, std::size_t size) {
    try {
        return run(data, size);
    } catch (const PromiseBroken& broken) {
        std::fprintf(stderr, "\n==kirivo== promise broken: %s\n", broken.what());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "\n==kirivo== exception escaped the game: %s\n", e.what());
    }
    std::abort();
}

// The targets script yes/no questions through Answers: each question takes the front answer off
// the queue, and once the queue is empty every further question is answered no. The question's
// texts play no part.
bool FuzzHost::Ask(const std::string&, const std::string&) {
    if (Answers.empty()) return false;
    const bool yes = Answers.front();
    Answers.pop_front();
    return yes;
}

// Counts only a whole message equal to the text; a message that merely contains it does not match.
bool FuzzHost::Said(std::string_view text) const {
    for (const auto& m : Messages)
        if (m == text) return true;
    return false;
}

// Used inside failure texts. For messages A and B the first pass gives "A" and the second appends
// / "B", giving "A" / "B"; an empty log reads (no message).
std::string FuzzHost::Transcript() const {
    if (Messages.empty()) return "(no message)";
    std::string all;
    for (const auto& m : Messages) all += (all.empty() ? "\"" : " / \"") + m + "\"";
    return all;
}

namespace {

// Naming the folder by process id keeps parallel fuzzing processes from sharing files, and a
// leftover folder of that name is removed first. /dev/shm is used only when it is a directory this
// process can write to; otherwise the system temp folder is used. The create_directories calls
// take no error_code, so failing to make game/data or save throws.
std::filesystem::path MakeWorkFolder() {
    std::error_code ec;
    // A folder in memory when the system has one: the targets write a file for every input.
    std::filesystem::path base = "/dev/shm";
    if (!std::filesystem::is_directory(base, ec) || ::access(base.c_str(), W_OK) != 0)
        base = std::filesystem::temp_directory_path();
    auto folder = base / ("kirivo-fuzz-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder / "game" / "data");
    std::filesystem::create_directories(folder / "save");
    return folder;
}

// Errors are swallowed into ec, so a folder that cannot be removed at exit is left behind without
// a report.
void RemoveWorkFolder() {
    std::error_code ec;
    std::filesystem::remove_all(WorkFolder(), ec);
}

}  // namespace

// The folder is made on the first call and the same path is returned after that; each FuzzGame's
// game and save directories live beneath it.
std::filesystem::path WorkFolder() {
    static const std::filesystem::path folder = MakeWorkFolder();
    // Registered once the path is made, so the folder goes before the path does.
    static const bool removedAtExit = std::atexit(RemoveWorkFolder) == 0;
    (void)removedAtExit;
    return folder;
}

// Parent folders are made first and their errors ignored; the file is then truncated and given
// exactly these bytes. Only a failed open or write throws, naming the path.
void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("the fuzz harness could not write " + path.string());
}

// Returns nullopt only when the file cannot be opened; an empty file gives an empty string. The
// binary mode keeps the bytes as they are, with no line-ending translation.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Read from the source tree's assets on the first call and kept in memory, so later rewrites of
// the data folder need no disk reads. The order is fixed by the list, and any missing file throws
// on that first call.
const std::vector<std::pair<std::string, std::string>>& ShippedRivalNameFiles() {
    static const auto files = [] {
        std::vector<std::pair<std::string, std::string>> found;
        const std::filesystem::path data = std::filesystem::path(KIRIVO_SOURCE_DIR) / "assets" / "data";
        for (const char* name :
             {"divari5.div", "divari4.div", "divari3.div", "divari2.div", "divari1.div", "funny.div", "topfuel.div"}) {
            auto text = ReadFile(data / name);
            if (!text) throw std::runtime_error("the game's rival names are missing: " + (data / name).string());
            found.emplace_back(name, *text);
        }
        return found;
    }();
    return files;
}

FuzzGame::FuzzGame() : game(host, random, WorkFolder() / "game", WorkFolder() / "save") {
    // The game runs under the desktop's locale, which the window layer sets
    // from the environment; so do the targets (LANG=fi_FI.UTF-8 is the Finnish player's).
    static const bool desktopLocale = std::setlocale(LC_ALL, "") != nullptr;
    (void)desktopLocale;
    // Each FuzzGame empties the save folder, so files one input wrote are never seen by the next.
    // The game folder is not emptied here.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(SaveDir(), ec))
        std::filesystem::remove_all(entry.path(), ec);
    // The rival names go in once; the one target that changes them puts them back.
    static const bool shipped = [this] {
        // Runs only on the first construction; its WriteFile calls make that first FuzzGame throw
        // if a file cannot be written.
        for (const auto& [name, text] : ShippedRivalNameFiles()) WriteFile(GameDir() / "data" / name, text);
        return true;
    }();
    (void)shipped;
    game.Sound().SetSwitches({false, false});
}

namespace {

// What StartCareerInProgress copies into a fresh game: the career record, the car's set-up and the
// hub's career log lines.
struct CareerInProgress {
    CareerState Career;
    CarSetup Setup;
    std::vector<std::string> Log;
};

// Builds a mid-career state through the game's own screens: a new career, a car bought at the
// dealer, then fixed values written straight into the career and the set-up. With withCar false
// the car is cleared from the career and the dealer forgets it. Performance is recalculated last
// so the derived figures match the parts and the set-up.
CareerInProgress PlayCareerInProgress(bool withCar) {
    FuzzGame g;
    Game& game = g.game;
    game.StartScreen().NewCareer("Testi - Kuski", 1, 1980);
    const CarId car = FindCarByKey("Picture25");
    // Money is set to the car's exact price just before the purchase and replaced by a fixed sum
    // after it.
    game.Career().Money = CarModelOf(car).Price;
    game.Dealer().Open();
    game.Dealer().ClickCar(car);
    game.Dealer().Close();
    CareerState& c = game.Career();
    c.Money = 12345;
    c.LoanDebt = 2000;
    c.Score = 77;
    c.Year = 1983;
    c.Month = 7;
    c.Week = 3;
    c.Division = Division::Third;
    c.DivisionRacesLeft = 6;
    c.PlayerPoints = 14;
    // The nine rivals get 0, 2, 4 … 16 points; for i = 8 that is 16.
    for (int i = 0; i < 9; ++i) c.RivalPoints[i] = static_cast<std::int16_t>(2 * i);
    c.LongDivision = 3;
    c.LongRacesLeft = 4;
    c.PlayerLongPoints = 6;
    c.RacesWon = 14;
    c.RacesLost = 9;
    c.Trophies.Win(Trophy::smpokaali);
    c.Trophies.Win(Trophy::Etupokaali);
    c.World[WorldMarker::USA] = {false, true};
    c.SponsorIndex = 5;
    c.SponsorPay = 350;
    c.TankRoom = 480;
    c.NitrousBottles = 2;
    c.FuelContractOpen = false;
    c.Workshop[WorkshopJob::tasapaino] = {true, false};
    c.Workshop[WorkshopJob::putsari] = {true, false};
    c.PartsInventory = {"1.3s-4", "vakio kumet"};
    c.TyreWear = 7.5f;
    CarSetup setup = game.Adjustments().Setup();
    setup.GearSetting = 3;
    setup.FrontPressureSlider = 5;
    setup.RearPressureSlider = 2;
    setup.IgnitionTiming = 2;
    setup.NitrousMixture = 2;
    setup.NitrousNozzle = 4;
    setup.DigitalChecked = true;
    setup.Gauge = GaugeType::Digital;
    setup.SpeedSlider = 1;
    game.Adjustments().RestoreSetup(setup);
    game.Hub().AddLogLine("Divisioona 4");
    game.Hub().AddLogLine("Divisioona 3");
    if (!withCar) {
        ClearParkedCar(c);
        game.Dealer().ForgetCar();
    }
    RecalculatePerformance(c, game.Adjustments().Settings());
    return {c, game.Adjustments().Setup(), game.Hub().State().CareerLog};
}

}  // namespace

// Both careers are built on the first call, each by a FuzzGame of its own, which empties the save
// folder again. Targets therefore write their input files after this call, as the car body and
// garage targets do. Every later call only copies the stored results.
void FuzzGame::StartCareerInProgress(bool withCar) {
    static const CareerInProgress kWithCar = PlayCareerInProgress(true);
    static const CareerInProgress kParked = PlayCareerInProgress(false);
    const CareerInProgress& start = withCar ? kWithCar : kParked;
    // The career arrives as a load brings one: the record, the set-up, the log.
    game.StartScreen().NewCareer("Testi - Kuski", 1, 1980);
    game.Career() = start.Career;
    game.Adjustments().RestoreSetup(start.Setup);
    game.Hub().SetCareerLog(start.Log);
    // The dealer takes the copied car into use and the figures are worked out again, so both match
    // the career just copied in.
    game.Dealer().TakeCarInUse();
    RecalculatePerformance(game.Career(), game.Adjustments().Settings());
    game.Hub().Tick();
    // Messages from loading are dropped, so a target's message checks see only what its own steps
    // said.
    host.Messages.clear();
}

namespace {

// Only == is required of T; a field that is not equal to itself is always reported.
template <class T>
void Compare(std::vector<std::string>& diff, const char* name, const T& a, const T& b) {
    if (!(a == b)) diff.emplace_back(name);
}

}  // namespace

// Returns the names of the differing fields in a fixed order, empty when all agree. Listed fields
// and Records are compared whole. Workshop jobs, trophies and world markers are named one at a
// time, e.g. Workshop[3], using both of their flags. Career fields left out of this function are
// never compared.
std::vector<std::string> CareerDiff(const CareerState& a, const CareerState& b) {
    std::vector<std::string> d;
// #field makes each reported name the field's own spelling, e.g. Money.
#define KIRIVO_COMPARE(field) Compare(d, #field, a.field, b.field)
    KIRIVO_COMPARE(Money);
    KIRIVO_COMPARE(LoanDebt);
    KIRIVO_COMPARE(Score);
    KIRIVO_COMPARE(Year);
    KIRIVO_COMPARE(Month);
    KIRIVO_COMPARE(Week);
    KIRIVO_COMPARE(Difficulty);
    KIRIVO_COMPARE(CheatsUsed);
    KIRIVO_COMPARE(RacesWon);
    KIRIVO_COMPARE(RacesLost);
    KIRIVO_COMPARE(CompletedRuns);
    KIRIVO_COMPARE(Division);
    KIRIVO_COMPARE(LongDivision);
    KIRIVO_COMPARE(DivisionRacesLeft);
    KIRIVO_COMPARE(LongRacesLeft);
    KIRIVO_COMPARE(PlayerPoints);
    KIRIVO_COMPARE(RivalPoints);
    KIRIVO_COMPARE(PlayerLongPoints);
    KIRIVO_COMPARE(LongRivalPoints);
    KIRIVO_COMPARE(RivalName);
    KIRIVO_COMPARE(LongRivalName);
    KIRIVO_COMPARE(RivalHorsepower);
    KIRIVO_COMPARE(RivalRatio);
    KIRIVO_COMPARE(LongRivalHorsepower);
    KIRIVO_COMPARE(LongRivalRatio);
    KIRIVO_COMPARE(RivalCar);
    KIRIVO_COMPARE(LongRivalCar);
    KIRIVO_COMPARE(DriverName);
    KIRIVO_COMPARE(DriverTeamName);
    KIRIVO_COMPARE(Car);
    KIRIVO_COMPARE(Horsepower);
    KIRIVO_COMPARE(CarWeight);
    KIRIVO_COMPARE(Cylinders);
    KIRIVO_COMPARE(GearCount);
    KIRIVO_COMPARE(FuelSystem);
    KIRIVO_COMPARE(TyreWear);
    KIRIVO_COMPARE(Parts);
    KIRIVO_COMPARE(Ratio);
    KIRIVO_COMPARE(Grip);
    KIRIVO_COMPARE(Consumption);
    KIRIVO_COMPARE(FrontClearance);
    KIRIVO_COMPARE(RearClearance);
    KIRIVO_COMPARE(BoostPressure);
    KIRIVO_COMPARE(SponsorIndex);
    KIRIVO_COMPARE(SponsorPay);
    KIRIVO_COMPARE(TankRoom);
    KIRIVO_COMPARE(FuelContractOpen);
    KIRIVO_COMPARE(NitrousBottles);
    KIRIVO_COMPARE(PartsInventory);
    KIRIVO_COMPARE(ShopEngines);
    KIRIVO_COMPARE(ShopHeads);
    KIRIVO_COMPARE(ShopCarburettors);
    KIRIVO_COMPARE(ShopGearboxes);
    KIRIVO_COMPARE(ShopTurbos);
    KIRIVO_COMPARE(ShopCoolers);
    KIRIVO_COMPARE(FinalDriveListOpen);
#undef KIRIVO_COMPARE
    if (!(a.Records == b.Records)) d.push_back("Records");
    for (int j = 0; j < kWorkshopJobCount; ++j) {
        const auto job = static_cast<WorkshopJob>(j);
        if (a.Workshop[job].Done != b.Workshop[job].Done || a.Workshop[job].Offered != b.Workshop[job].Offered)
            d.push_back("Workshop[" + std::to_string(j) + "]");
    }
    for (int t = 0; t < kTrophyCount; ++t) {
        const auto trophy = static_cast<Trophy>(t);
        if (a.Trophies[trophy].OnShelf != b.Trophies[trophy].OnShelf ||
            a.Trophies[trophy].Won != b.Trophies[trophy].Won)
            d.push_back("Trophies[" + std::string(TrophyInfoOf(trophy).Name) + "]");
    }
    for (int m = 0; m < kWorldMarkerCount; ++m) {
        const auto marker = static_cast<WorldMarker>(m);
        if (a.World[marker].Available != b.World[marker].Available || a.World[marker].Won != b.World[marker].Won)
            d.push_back("World[" + std::string(WorldMarkerName(marker)) + "]");
    }
    return d;
}

// Separates items with a comma and a space and adds nothing at the end, so Money and Year give
// "Money, Year".
std::string Joined(const std::vector<std::string>& items) {
    std::string all;
    for (const auto& item : items) all += (all.empty() ? "" : ", ") + item;
    return all;
}

// With withBoost false, BoostSlider is left out; every other listed set-up field must be equal.
bool SameSetup(const CarSetup& a, const CarSetup& b, bool withBoost) {
    return a.GearSetting == b.GearSetting && a.FrontPressureSlider == b.FrontPressureSlider &&
           a.RearPressureSlider == b.RearPressureSlider && a.FrontClearanceSlider == b.FrontClearanceSlider &&
           a.RearClearanceSlider == b.RearClearanceSlider && a.IgnitionTiming == b.IgnitionTiming &&
           (!withBoost || a.BoostSlider == b.BoostSlider) && a.NitrousMixture == b.NitrousMixture &&
           a.NitrousNozzle == b.NitrousNozzle && a.DigitalChecked == b.DigitalChecked &&
           a.AnalogueChecked == b.AnalogueChecked && a.ConstantRevs == b.ConstantRevs && a.Gauge == b.Gauge &&
           a.SpeedSlider == b.SpeedSlider;
}

namespace {

// Both ends are inclusive, and NaN or an infinity fails whatever the range because isfinite is
// checked first.
bool Within(double v, double low, double high) { return std::isfinite(v) && v >= low && v <= high; }

}  // namespace

// Returns the first field out of range, written with std::to_string, e.g. a Week of 5 gives "Week
// = 5.000000"; it returns nullopt when everything passes. The table is checked in order, then the
// nine rival points of each kind, then Division must have a text and a set car must have a key.
std::optional<std::string> OutOfRange(const CareerState& c) {
    struct Check {
        const char* Name;
        double Value;
        double Low, High;
    };
    // The edges of what a career holds: the files' own ranges, and what a
    // season of prizes, bills and races can add to them.
    const Check checks[] = {
        {"Money", static_cast<double>(c.Money), -200'000'000, 200'000'000},
        {"LoanDebt", static_cast<double>(c.LoanDebt), -200'000'000, 200'000'000},
        // A finished career adds its final score: a fifth of the power, the money, ten for every win.
        {"Score", static_cast<double>(c.Score), -200'000'000, 250'000'000},
        {"Week", static_cast<double>(c.Week), 1, 4},
        {"Month", static_cast<double>(c.Month), 1, 12},
        {"Year", static_cast<double>(c.Year), 1900, 10'000},
        {"Difficulty", static_cast<double>(c.Difficulty), 0, 3},
        {"LongDivision", static_cast<double>(c.LongDivision), -9, 5},
        {"DivisionRacesLeft", c.DivisionRacesLeft, -99, 10},
        {"LongRacesLeft", c.LongRacesLeft, -99, 10},
        {"PlayerPoints", static_cast<double>(c.PlayerPoints), 0, 1'100},
        {"PlayerLongPoints", static_cast<double>(c.PlayerLongPoints), 0, 1'100},
        {"RacesWon", static_cast<double>(c.RacesWon), 0, 10'000'000},
        {"RacesLost", static_cast<double>(c.RacesLost), 0, 10'000'000},
        {"Horsepower", static_cast<double>(c.Horsepower), -99'999, 99'999},
        {"CarWeight", static_cast<double>(c.CarWeight), 0, 99'999},
        {"TyreWear", c.TyreWear, -100, 100},
        {"Ratio", c.Ratio, -1'000, 1'000},
        {"Grip", c.Grip, -1'000, 1'000},
        {"Consumption", c.Consumption, -1'000, 1'000},
        {"FrontClearance", static_cast<double>(c.FrontClearance), 0, 60},
        {"RearClearance", static_cast<double>(c.RearClearance), 0, 60},
        {"BoostPressure", c.BoostPressure, 0, 10},
        {"SponsorIndex", static_cast<double>(c.SponsorIndex), 0, 26},
        {"SponsorPay", c.SponsorPay, -10'000'000, 10'000'000},
        {"TankRoom", c.TankRoom, 0, 9'999},
        {"NitrousBottles", static_cast<double>(c.NitrousBottles), 0, 9'999},
        {"RivalHorsepower", static_cast<double>(c.RivalHorsepower), 0, 99'999},
        {"RivalRatio", c.RivalRatio, 0, 100},
        {"LongRivalHorsepower", static_cast<double>(c.LongRivalHorsepower), 0, 99'999},
        {"LongRivalRatio", c.LongRivalRatio, 0, 100},
        {"CompletedRuns", static_cast<double>(c.CompletedRuns), 0, 999},
    };
    for (const Check& check : checks)
        if (!Within(check.Value, check.Low, check.High))
            return std::string(check.Name) + " = " + std::to_string(check.Value);
    for (std::size_t i = 0; i < 9; ++i) {
        // Rivals are reported counting from 1, so the first rival's points read RivalPoints1.
        if (!Within(c.RivalPoints[i], 0, 1'100)) return "RivalPoints" + std::to_string(i + 1);
        if (!Within(c.LongRivalPoints[i], 0, 1'100)) return "LongRivalPoints" + std::to_string(i + 1);
    }
    if (DivisionText(c.Division).empty()) return "Division";
    if (c.Car != CarId::None && CarKeyOf(c.Car).empty()) return "Car";
    return std::nullopt;
}

// Plays a loaded career on: a hub tick, opening every menu screen in turn, and then, if the hub is
// enabled and a race starts, one division race. The ranges are checked after each stage, and the
// label names the stage where they broke.
void PlayOn(FuzzGame& g) {
    Game& game = g.game;
    auto keepsRanges = [&](const char* when) {
        if (auto bad = OutOfRange(game.Career()))
            Expect(false, std::string(when) + ": the career left its ranges, " + *bad);
    };
    game.Hub().Tick();
    keepsRanges("at the hub");
    // Every screen of the menu works out its figures from the career as it opens.
    for (HubButton button :
         {HubButton::Kauppa, HubButton::Tekniikka, HubButton::Tyosto, HubButton::Saadot, HubButton::Sponsori,
          HubButton::Autotalli, HubButton::Taulukko, HubButton::Veikkaus, HubButton::Lehti, HubButton::Visa}) {
        game.Hub().Click(button);
        game.Hub().Tick();
    }
    keepsRanges("after the menu's screens");
    if (!game.Hub().State().Enabled) return;
    // A division race: the lights, a launch on the third red, the run, the result closed.
    game.Hub().Click(HubButton::Vartti);
    QuarterMileRace& race = game.Race();
    if (!race.Running()) return;
    // Both loops share this one budget, so a race whose timers never stop ends the loops and fails
    // the Expect below rather than hanging the fuzzer.
    constexpr int kTickLimit = 20'000;
    int ticks = 0;
    for (; race.State().StartTimer.Running && ticks < kTickLimit; ++ticks) {
        race.StartTick();
        // Space goes down on every start tick from LightTicks 70 on, as long as the start timer is
        // still running.
        if (race.State().LightTicks >= 70 && race.State().StartTimer.Running) race.KeyDown(RaceKey::Space);
    }
    for (; race.State().RunTimer.Running && ticks < kTickLimit; ++ticks) race.RunTick();
    Expect(!race.Running(), "a race from the loaded career never ended");
    if (race.State().Result.Visible) race.Close();
    game.Hub().Tick();
    keepsRanges("after a race");
}

// Splits on \n and drops one \r ending a line, so CRLF and LF text give the same lines. A final
// newline adds no empty line, while empty lines inside the text are kept: "a\r\n\nb\n" gives "a",
// "", "b". Empty text gives no lines.
std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        const bool last = end == std::string_view::npos;
        if (last) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (last && line.empty()) break;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        start = end + 1;
    }
    return lines;
}

// Every byte except a \n, or a \r that comes before a \n or ends the input, is lowered by the
// shift. Any result below 32, or equal to 127, refuses the whole input; 'D' becomes 'A'. Bytes
// below 3 wrap to the top of the byte range and are kept. Lines are then split and turned from
// code page 1252 into UTF-8.
std::optional<std::vector<std::string>> UnshiftLines(std::string_view bytes) {
    constexpr int kShift = 3;  // the save file's own, as its writer's documentation gives it
    std::string plain;
    plain.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b == '\n' || (b == '\r' && (i + 1 == bytes.size() || bytes[i + 1] == '\n'))) {
            plain += static_cast<char>(b);
            continue;
        }
        const auto lowered = static_cast<unsigned char>(b - kShift);
        if (lowered < 32 || lowered == 127) return std::nullopt;
        plain += static_cast<char>(lowered);
    }
    std::vector<std::string> lines;
    for (const auto& line : SplitLines(plain)) lines.push_back(Cp1252ToUtf8(line));
    return lines;
}

std::string DataText(std::string_view bytes) { return DecodeDataText(bytes); }

// Accepts an optional leading sign, digits, and at most one separator, either ',' or '.', both
// read as a point. Spaces and tabs are trimmed, and CR or LF at the end. Any other character, a
// second separator or the lack of a digit gives nullopt: " -3,5 " gives -3.5, while "1.2.3" and
// "." give nothing.
std::optional<double> PlainNumber(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    std::string normal;
    bool digit = false, separator = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char ch = s[i];
        if (ch >= '0' && ch <= '9') {
            digit = true;
            normal += ch;
        } else if ((ch == ',' || ch == '.') && !separator) {
            separator = true;
            normal += '.';
        } else if ((ch == '-' || ch == '+') && i == 0) {
            normal += ch;
        } else {
            return std::nullopt;
        }
    }
    if (!digit) return std::nullopt;
    // Whatever the locale: a number too large for a double is infinite, one too small 0.
    const char* first = normal.data() + (normal.front() == '+' ? 1 : 0);
    double value = 0;
    const auto [end, ec] = std::from_chars(first, normal.data() + normal.size(), value, std::chars_format::fixed);
    // A non-zero digit before the point, or anywhere when there is no point, means the magnitude
    // was too large, giving HUGE_VAL; otherwise it was too small and gives 0. Either way the sign
    // is kept.
    if (ec == std::errc::result_out_of_range) {
        const std::size_t point = normal.find('.');
        const std::size_t firstNonZero = normal.find_first_of("123456789");
        value = firstNonZero < point ? HUGE_VAL : 0.0;
        return normal.front() == '-' ? -value : value;
    }
    if (ec != std::errc() || end != normal.data() + normal.size()) return std::nullopt;
    return value;
}

// Takes true or false in any letter case, or any number that PlainNumber reads, with non-zero
// meaning true. "TRUE", "1" and "-0,5" give true, "0,0" gives false, and any other word gives
// nullopt.
std::optional<bool> PlainFlag(std::string_view line) {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) line.remove_suffix(1);
    std::string word(line);
    for (char& ch : word)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    if (word == "true") return true;
    if (word == "false") return false;
    if (auto n = PlainNumber(line)) return *n != 0;
    return std::nullopt;
}

// nearbyint follows the current rounding mode; under the default, halves go to even, so 2.5 gives
// 2 and 3.5 gives 4.
long long Whole(double v) { return static_cast<long long>(std::nearbyint(v)); }

}  // namespace kirivo::fuzz
