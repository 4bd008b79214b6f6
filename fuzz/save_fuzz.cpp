// A save file opened through the dialog "Tilanteet" as the player opens one:
// the list's click shows the preview, "Avaa tilanne" loads it.
//
// A save that reads is applied: every line is in the career (or the set-up,
// or the log) exactly as the file says, except the few the load works out
// anew (the power, the next rivals), and the career then plays on. A damaged
// save is refused with a message, and the career, the set-up and the log stay
// exactly as they were.
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "cars/car_catalogue.h"
#include "cars/performance.h"
#include "common/asset_path.h"
#include "harness.h"
#include "hub/hub.h"
#include "line_oracle.h"
#include "state/save_dialog.h"
#include "state/personal_records.h"
#include "state/season_summary.h"
#include "state/save_file.h"

namespace kirivo::fuzz {
namespace {

constexpr char kFileName[] = "Fuzz.sav";

constexpr Range kHorsepower{-99'999, 99'999};
constexpr Range kMoney{-99'999'999, 99'999'999};
constexpr Range kCount{0, 9'999'999};
constexpr Range kPay{-9'999'999, 9'999'999};
constexpr Range kPoints{0, 999};
constexpr Range kRacesLeft{-99, 10};
constexpr Range kLongDivision{-9, 5};
constexpr Range kWeight{0, 99'999};
constexpr Range kTyreWear{-100, 100};
constexpr Range kClearance{0, 60};
constexpr Range kBoost{0, 10};
constexpr Range kRivalHorsepower{0, 99'999};
constexpr Range kRatio{0, 100};
constexpr Range kBottles{0, 9'999};
constexpr Range kTank{0, 9'999};

// The sixteen jobs' lines in file order: which have an "offered" line.
struct JobInFile {
    WorkshopJob Job;
    bool WithOffered;
};
constexpr std::array<JobInFile, 15> kJobs = {{
    {WorkshopJob::tasapaino, true},
    {WorkshopJob::venttiilit, true},
    {WorkshopJob::avarrettu, true},
    {WorkshopJob::laskettu, true},
    {WorkshopJob::vauhtipyora, true},
    {WorkshopJob::kartaani, true},
    {WorkshopJob::sips, true},
    {WorkshopJob::rajoitin, false},
    {WorkshopJob::lukko, true},
    {WorkshopJob::kori, true},
    {WorkshopJob::kytkin, false},
    {WorkshopJob::putsari, false},
    {WorkshopJob::mannat, false},
    {WorkshopJob::ahto, true},
    {WorkshopJob::Valitys, true},
}};

constexpr std::array<Trophy, 4> kChampionships = {Trophy::smpokaali, Trophy::tpokaali, Trophy::topfuelpokaali,
                                                  Trophy::cuppokaali};
constexpr std::array<Trophy, 6> kClassTrophies = {Trophy::Pikkupokaali, Trophy::Historicpokaali, Trophy::Takapokaali,
                                                  Trophy::Etupokaali,   Trophy::Tunepokaali,     Trophy::MMPokaali};

std::string CarKeyOfIndex(const std::optional<long long>& index) {
    return index ? std::string(CarKeyOf(CarOfSaveIndex(static_cast<int>(*index)))) : std::string();
}

// What the game had before the load, and has after it.
struct Loaded {
    const CareerState& Career;
    const CareerState& Before;
    CarSetup Setup;
    CarSetup SetupBefore;
    std::vector<std::string> Log;
    std::vector<std::string> LogBefore;
};

// The whole save, line by line as its format is documented. With `loaded`,
// every value read is compared with where the load put it.
void WalkSave(LineOracle& in, const Loaded* loaded) {
    static const CareerState kNone;
    const CareerState& c = loaded ? loaded->Career : kNone;
    const bool compare = loaded != nullptr;
    auto same = [&](const std::string& field, const auto& file, const auto& career) {
        if (compare) SameValue(field, file, career);
    };

    in.Int(kHorsepower);  // worked out anew from the parts
    same("Money", in.Int(kMoney), c.Money);
    same("LoanDebt", in.Int(kMoney), c.LoanDebt);
    const auto carIndex = in.Index(Range{0, kCarTableSize});
    same("Car", carIndex ? std::optional<std::string>(CarKeyOfIndex(carIndex)) : std::nullopt,
         std::string(CarKeyOf(c.Car)));
    const auto name = in.Text();
    same("DriverTeamName", name, c.DriverTeamName);
    same("DriverName", name, c.DriverName);
    same("Division", in.Division(), std::string(DivisionText(c.Division)));
    same("LongDivision", in.TextNumber(kLongDivision, true), static_cast<double>(c.LongDivision));
    same("DivisionRacesLeft", in.Float(kRacesLeft), c.DivisionRacesLeft);
    same("LongRacesLeft", in.Float(kRacesLeft), c.LongRacesLeft);
    same("PlayerPoints", in.Int(kPoints), static_cast<long long>(c.PlayerPoints));
    same("PlayerLongPoints", in.Int(kPoints), static_cast<long long>(c.PlayerLongPoints));
    same("SponsorIndex", in.Index(Range{0, 26}), static_cast<long long>(c.SponsorIndex));
    same("SponsorPay", in.TextNumber(kPay, false), c.SponsorPay);
    // Without a car the calculation leaves no weight.
    const auto weight = in.TextNumber(kWeight, true);
    same("CarWeight", weight && !c.HasCar() ? std::optional<double>(0.0) : weight, static_cast<double>(c.CarWeight));
    for (Trophy t : kChampionships) {
        const std::string trophy(TrophyInfoOf(t).Name);
        same(trophy + ".OnShelf", in.Flag(), c.Trophies[t].OnShelf);
        same(trophy + ".Won", in.Mark(), c.Trophies[t].Won);
    }
    std::array<std::optional<bool>, 6> shelf;
    for (auto& flag : shelf) flag = in.Flag();
    for (std::size_t i = 0; i < kClassTrophies.size(); ++i) {
        const Trophy t = kClassTrophies[i];
        const std::string trophy(TrophyInfoOf(t).Name);
        const auto won = in.Mark();
        same(trophy + ".Won", won, c.Trophies[t].Won);
        // A won class trophy stands on the shelf whatever its flag says.
        if (shelf[i] && won) same(trophy + ".OnShelf", std::optional<bool>(*shelf[i] || *won), c.Trophies[t].OnShelf);
    }
    const auto cylinders = in.Text();
    std::array<std::optional<std::string>, kPartKindCount> parts;
    for (auto& part : parts) part = in.Text();
    // A known engine gives its own cylinder count.
    if (!HasPerformanceRow(PartKind::Engine, c.Part(PartKind::Engine))) same("Cylinders", cylinders, c.Cylinders);
    for (int k = 0; k < kPartKindCount; ++k) same("Parts[" + std::to_string(k) + "]", parts[k], c.Parts[k]);
    same("TyreWear", in.Float(kTyreWear), c.TyreWear);
    for (const JobInFile& j : kJobs) {
        const std::string job = "Workshop[" + std::to_string(static_cast<int>(j.Job)) + "]";
        const auto done = in.Bit();
        same(job + ".Done", done, c.Workshop[j.Job].Done);
        if (j.WithOffered)
            same(job + ".Offered", in.Flag(), c.Workshop[j.Job].Offered);
        else if (done)  // not kept: a job not done can be bought
            same(job + ".Offered", std::optional<bool>(!*done), c.Workshop[j.Job].Offered);
    }
    same("FinalDriveListOpen", in.Flag(), c.FinalDriveListOpen);
    same("FrontClearance", in.TextNumber(kClearance, true), static_cast<double>(c.FrontClearance));
    same("RearClearance", in.TextNumber(kClearance, true), static_cast<double>(c.RearClearance));
    same("BoostPressure", in.TextNumber(kBoost, false), c.BoostPressure);
    same("RacesWon", in.Int(kCount), static_cast<long long>(c.RacesWon));
    same("RacesLost", in.Int(kCount), static_cast<long long>(c.RacesLost));
    const auto score = in.Int(kMoney);
    // Ten trophies end the game at the hub's first refresh, which adds the final score.
    if (!c.Trophies.AllWon()) same("Score", score, static_cast<long long>(c.Score));
    for (int i = 0; i < 9; ++i)
        same("RivalPoints" + std::to_string(i + 1), in.Int(kPoints), static_cast<long long>(c.RivalPoints[i]));
    for (int i = 0; i < 9; ++i)
        same("LongRivalPoints" + std::to_string(i + 1), in.Int(kPoints), static_cast<long long>(c.LongRivalPoints[i]));
    for (int i = 0; i < 9; ++i) same("RivalName" + std::to_string(i + 1), in.Text(), c.RivalName[i]);
    for (int i = 0; i < 9; ++i) same("LongRivalName" + std::to_string(i + 1), in.Text(), c.LongRivalName[i]);
    // The next rivals are drawn anew on loading.
    in.TextNumber(kRivalHorsepower, true);
    in.TextNumber(kRatio, false);
    in.TextNumber(kRivalHorsepower, true);
    in.TextNumber(kRatio, false);
    same("ilokaasu.Done", in.Bit(), c.Workshop[WorkshopJob::ilokaasu].Done);
    for (int m = 0; m < kWorldMarkerCount; ++m)
        same("World" + std::to_string(m) + ".Available", in.Flag(), c.World[static_cast<WorldMarker>(m)].Available);
    for (int m = 0; m < kWorldMarkerCount; ++m)
        same("World" + std::to_string(m) + ".Won", in.Mark(), c.World[static_cast<WorldMarker>(m)].Won);
    const auto level = in.Int(Range{0, 3});
    same("NitrousBottles", in.TextNumber(kBottles, true), static_cast<double>(c.NitrousBottles));
    same("TankRoom", in.Float(kTank), c.TankRoom);
    same("FuelContractOpen", in.Flag(), c.FuelContractOpen);
    same("CheatsUsed", in.Flag(), c.CheatsUsed);
    same("Week", in.Int(Range{1, 4}), static_cast<long long>(c.Week));
    same("Month", in.Int(Range{1, 12}), static_cast<long long>(c.Month));
    same("Year", in.Int(Range{1900, 9999}), static_cast<long long>(c.Year));
    same("PartsInventory", in.List(), c.PartsInventory);
    same("ShopEngines", in.List(), c.ShopEngines);
    same("ShopHeads", in.List(), c.ShopHeads);
    same("ShopCarburettors", in.List(), c.ShopCarburettors);
    same("ShopGearboxes", in.List(), c.ShopGearboxes);
    same("ShopTurbos", in.List(), c.ShopTurbos);
    same("ShopCoolers", in.List(), c.ShopCoolers);

    // Old saves end here; newer ones go on with a tagged block.
    if (!in.Tag(kSaveExtensionTag)) {
        if (!compare) return;
        same("Difficulty", level, static_cast<long long>(c.Difficulty));
        Expect(c.CompletedRuns == loaded->Before.CompletedRuns, "a save without the block changed CompletedRuns");
        Expect(SameSetup(loaded->Setup, loaded->SetupBefore, false), "a save without the block changed the set-up");
        Expect(loaded->Log == loaded->LogBefore, "a save without the block changed the log");
        return;
    }
    const auto version = in.Int(Range{1, 9999});
    same("Difficulty", in.Int(Range{0, 3}), static_cast<long long>(c.Difficulty));
    same("CompletedRuns", in.Int(Range{0, 999}), static_cast<long long>(c.CompletedRuns));
    const CarSetup& s = loaded ? loaded->Setup : CarSetup{};
    same("GearSetting", in.Int(Range{0, 4}), static_cast<long long>(s.GearSetting));
    same("FrontPressureSlider", in.Int(Range{0, 7}), static_cast<long long>(s.FrontPressureSlider));
    same("RearPressureSlider", in.Int(Range{0, 7}), static_cast<long long>(s.RearPressureSlider));
    same("FrontClearanceSlider", in.Int(Range{1, 30}), static_cast<long long>(s.FrontClearanceSlider));
    same("RearClearanceSlider", in.Int(Range{1, 30}), static_cast<long long>(s.RearClearanceSlider));
    same("IgnitionTiming", in.Int(Range{-6, 6}), static_cast<long long>(s.IgnitionTiming));
    in.Int(Range{0, static_cast<double>(kBoostBars.size() - 1)});  // follows BoostPressure on loading
    same("NitrousMixture", in.Int(Range{0, 3}), static_cast<long long>(s.NitrousMixture));
    same("NitrousNozzle", in.Int(Range{0, 5}), static_cast<long long>(s.NitrousNozzle));
    same("DigitalChecked", in.Flag(), s.DigitalChecked);
    same("AnalogueChecked", in.Flag(), s.AnalogueChecked);
    same("ConstantRevs", in.Flag(), s.ConstantRevs);
    same("Gauge", in.Int(Range{0, 2}), static_cast<long long>(s.Gauge));
    same("SpeedSlider", in.Int(Range{0, 4}), static_cast<long long>(s.SpeedSlider));
    same("CareerLog", in.List(), loaded ? loaded->Log : std::vector<std::string>{});

    // The personal records came with the second version; a save from before
    // them brings none.
    if (!version || *version < 2) {
        if (compare) Expect(c.Records == PersonalRecordsData{}, "a save without records left records in the career");
        return;
    }
    PersonalRecordsData records;
    const auto cars = in.Int(Range{0, kCatalogueSize + 1});
    const auto best = [](long long v) { return v == 0 ? std::optional<int>() : std::optional<int>(static_cast<int>(v)); };
    for (long long i = 0; cars && i < *cars; ++i) {
        const auto key = in.Word([](std::string_view k) { return FindCarByKey(k) != CarId::None; }, "car");
        const auto quarter = in.Index(Range{1, kMaxRecordHundredths});
        const auto trap = in.Index(Range{1, kMaxTrapSpeed});
        const auto kilometre = in.Index(Range{1, kMaxRecordHundredths});
        if (!key || !quarter || !trap || !kilometre) return;
        // A car named twice keeps its last lines.
        records.Bests[FindCarByKey(*key)] = {best(*quarter), best(*trap), best(*kilometre)};
    }
    auto& t = records.Totals;
    for (auto* total : {&t.Races, &t.Wins, &t.Losses, &t.PrizeMoney, &t.PartsSpending, &t.MachiningSpending}) {
        const auto value = in.Int(Range{0, static_cast<double>(kMaxRecordTotal)});
        if (!value) return;
        *total = *value;
    }
    if (compare) Expect(c.Records == records, "the loaded records are not the file's");

    // Then the last finished season of each series: a flag, and for a season
    // held its division, ten rows, the season's end message and its date.
    for (int series = 0; series < kSeasonSeriesCount; ++series) {
        const auto held = in.Flag();
        if (!held) return;
        std::optional<SeasonSummary> season;
        if (*held) {
            SeasonSummary s;
            const auto division = in.Text();
            if (!division) return;
            s.Division = *division;
            for (int r = 0; r < 10; ++r) {
                const auto place = in.Int(Range{1, 10});
                const auto name = in.Text();
                const auto points = in.Int(Range{0, 999});
                const auto player = in.Flag();
                if (!place || !name || !points || !player) return;
                s.Rows.push_back({static_cast<int>(*place), *name, static_cast<int>(*points), *player});
            }
            const auto message = in.Text();
            const auto week = in.Int(Range{1, 4});
            const auto month = in.Int(Range{1, 12});
            const auto year = in.Int(Range{1900, 9999});
            if (!message || !week || !month || !year) return;
            s.Message = *message;
            s.Week = static_cast<int>(*week);
            s.Month = static_cast<int>(*month);
            s.Year = static_cast<int>(*year);
            season = std::move(s);
        }
        if (compare)
            Expect(c.LastSeasons[static_cast<std::size_t>(series)] == season,
                   "the loaded season summary " + std::to_string(series) + " is not the file's");
    }
}

// What the game writes of the loaded career comes back the same: the file's
// values never leave the ranges the writer keeps to.
void SavesAndReadsBack(const CareerState& loaded, const CareerState& before, const SaveExtras& extras) {
    const auto bytes = EncodeStoredLines(SaveLines(loaded, extras));
    const auto lines = DecodeStoredLines(bytes);
    Expect(lines.has_value(), "the game cannot decode its own save of the loaded career");
    CareerState back = before;
    std::optional<SaveExtras> backExtras;
    auto error = ReadSaveLines(*lines, back, &backExtras);
    Expect(!error, "the game refuses its own save of the loaded career: " + error.value_or(""));
    // Worked out from the car, or drawn for the next race; never in the file.
    back.GearCount = loaded.GearCount;
    back.FuelSystem = loaded.FuelSystem;
    back.Ratio = loaded.Ratio;
    back.Grip = loaded.Grip;
    back.Consumption = loaded.Consumption;
    back.RivalCar = loaded.RivalCar;
    back.LongRivalCar = loaded.LongRivalCar;
    // A finished career's final score may pass what a save keeps; the board has it whole.
    if (loaded.Trophies.AllWon()) back.Score = loaded.Score;
    // A decimal kept as text is written to six places.
    for (auto [kept, read] :
         {std::pair{&loaded.SponsorPay, &back.SponsorPay}, std::pair{&loaded.BoostPressure, &back.BoostPressure},
          std::pair{&loaded.RivalRatio, &back.RivalRatio}, std::pair{&loaded.LongRivalRatio, &back.LongRivalRatio}})
        if (std::abs(*kept - *read) <= 5e-7) *read = *kept;
    const auto diff = CareerDiff(back, loaded);
    Expect(diff.empty(), "saving the loaded career and reading it back changes " + Joined(diff));
    Expect(backExtras && SameSetup(backExtras->Setup, extras.Setup) && backExtras->CareerLog == extras.CareerLog,
           "saving the loaded career and reading it back changes the set-up or the log");
}

int FuzzSaveFile(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    FuzzGame g;
    Game& game = g.game;
    g.StartCareerInProgress(true);
    WriteFile(g.SaveDir() / kFileName, bytes);
    const CareerState before = game.Career();
    const CarSetup setupBefore = game.Adjustments().Setup();
    const std::vector<std::string> logBefore = game.Hub().State().CareerLog;

    game.SaveDialog().Open();
    game.SaveDialog().Preview(kFileName);
    game.SaveDialog().Load();
    const bool loaded = g.host.Said("Tilanne avattu");

    // Would the game have to take it? Read plainly, the file must be whole and every line in its form.
    std::optional<std::vector<std::string>> lines;
    if (bytes.size() <= kMaxGameFileBytes) lines = UnshiftLines(bytes);
    std::string problem = "it is not in the stored form";
    bool good = false;
    if (lines) {
        LineOracle in(*lines);
        WalkSave(in, nullptr);
        // A career without a name saves and opens like any other.
        good = in.Good();
        problem = in.Problem();
    }

    if (!loaded) {
        Expect(!good, "a whole save was refused: " + g.host.Transcript());
        Expect(!g.host.Messages.empty(), "a damaged save was refused without a word");
        const auto diff = CareerDiff(before, game.Career());
        Expect(diff.empty(), "a refused save (" + problem + ") changed " + Joined(diff));
        Expect(SameSetup(setupBefore, game.Adjustments().Setup()), "a refused save changed the set-up");
        Expect(logBefore == game.Hub().State().CareerLog, "a refused save changed the log");
        Expect(game.Screens().IsVisible(Screen::Asetukset), "a refused save closed the dialog");
        NoteOutcome(Outcome::Refused);
        return 0;
    }
    Expect(good, "a damaged save was loaded (" + problem + ")");
    Expect(!game.Screens().IsVisible(Screen::Asetukset) && game.Screens().IsVisible(Screen::Kirivo),
           "a loaded save did not show the hub");
    const Loaded after{game.Career(), before, game.Adjustments().Setup(), setupBefore, game.Hub().State().CareerLog,
                       logBefore};
    LineOracle again(*lines);
    WalkSave(again, &after);
    if (auto bad = OutOfRange(game.Career())) Expect(false, "the loaded career is out of its ranges: " + *bad);
    SavesAndReadsBack(game.Career(), before, SaveExtras{after.Setup, after.Log});
    NoteOutcome(Outcome::Applied);
    PlayOn(g);
    return 0;
}

}  // namespace
}  // namespace kirivo::fuzz

KIRIVO_FUZZ_TARGET("save", ::kirivo::fuzz::InputKind::StoredLines, ::kirivo::fuzz::FuzzSaveFile)
