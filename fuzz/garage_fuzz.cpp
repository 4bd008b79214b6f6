// A parked car's file driven out of the garage as the player does it: the
// garage opened, the file chosen, "<    Ulos tallista".
//
// A file that reads brings its car out: the car, its parts, jobs, set-up,
// tank and lists are in the career exactly as the file says, everything the
// file does not hold (money, date, divisions …) stays as it was, the file is
// gone, and the car can be parked again into a file that brings back the
// same. A damaged file is refused with a message: the career stays exactly
// as it was and the car stays in the garage, its file untouched.
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "cars/car_catalogue.h"
#include "cars/performance.h"
#include "common/asset_path.h"
#include "harness.h"
#include "line_oracle.h"
#include "state/garage.h"
#include "state/garage_file.h"

namespace kirivo::fuzz {
namespace {

constexpr char kFileName[] = "Fuzz.tal";

struct JobInFile {
    WorkshopJob Job;
    bool WithOffered;
};
// The garage's jobs in file order; the gearbox job and the nitrous stay with the career.
constexpr std::array<JobInFile, 14> kJobs = {{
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
    {WorkshopJob::kytkin, true},
    {WorkshopJob::putsari, false},
    {WorkshopJob::mannat, false},
    {WorkshopJob::ahto, true},
}};

// The file, line by line as its format is documented; with `c`, every value
// read is compared with where the drive-out put it.
void WalkGarageFile(LineOracle& in, const CareerState* loaded, const CareerState& before) {
    static const CareerState kNone;
    const CareerState& c = loaded ? *loaded : kNone;
    auto same = [&](const std::string& field, const auto& file, const auto& career) {
        if (loaded) SameValue(field, file, career);
    };
    in.Int(Range{-99'999, 99'999});  // the power, worked out anew from the parts
    const auto index = in.Index(Range{0, kGarageTableSize});
    same("Car", index ? std::optional<std::string>(CarKeyOf(CarOfGarageIndex(static_cast<int>(*index)))) : std::nullopt,
         std::string(CarKeyOf(c.Car)));
    const auto weight = in.TextNumber(Range{0, 99'999}, true);
    same("CarWeight", weight && !c.HasCar() ? std::optional<double>(0.0) : weight, static_cast<double>(c.CarWeight));
    const auto cylinders = in.Text();
    std::array<std::optional<std::string>, kPartKindCount> parts;
    for (auto& part : parts) part = in.Text();
    if (!HasPerformanceRow(PartKind::Engine, c.Part(PartKind::Engine))) same("Cylinders", cylinders, c.Cylinders);
    for (int k = 0; k < kPartKindCount; ++k) same("Parts[" + std::to_string(k) + "]", parts[k], c.Parts[k]);
    same("TyreWear", in.Float(Range{-100, 100}), c.TyreWear);
    for (const JobInFile& j : kJobs) {
        const std::string job = "Workshop[" + std::to_string(static_cast<int>(j.Job)) + "]";
        const auto done = in.Bit();
        same(job + ".Done", done, c.Workshop[j.Job].Done);
        if (j.WithOffered) same(job + ".Offered", in.Flag(), c.Workshop[j.Job].Offered);
    }
    same("FinalDriveListOpen", in.Flag(), c.FinalDriveListOpen);
    same("FrontClearance", in.TextNumber(Range{0, 60}, true), static_cast<double>(c.FrontClearance));
    same("RearClearance", in.TextNumber(Range{0, 60}, true), static_cast<double>(c.RearClearance));
    same("BoostPressure", in.TextNumber(Range{0, 10}, false), c.BoostPressure);
    same("TankRoom", in.Float(Range{0, 9'999}), c.TankRoom);
    // Loose parts the player came by while the car was parked join its stock.
    auto stock = in.List();
    if (stock) stock->insert(stock->end(), before.PartsInventory.begin(), before.PartsInventory.end());
    same("PartsInventory", stock, c.PartsInventory);
    same("ShopEngines", in.List(), c.ShopEngines);
    same("ShopHeads", in.List(), c.ShopHeads);
    same("ShopCarburettors", in.List(), c.ShopCarburettors);
    same("ShopGearboxes", in.List(), c.ShopGearboxes);
    same("ShopTurbos", in.List(), c.ShopTurbos);
    same("ShopCoolers", in.List(), c.ShopCoolers);
    if (!loaded) return;
    // Out of the garage the limiter can be bought again, and forged pistons not fitted.
    Expect(c.Workshop[WorkshopJob::rajoitin].Offered, "the limiter is not for sale after a drive-out");
    Expect(c.Workshop[WorkshopJob::mannat].Offered == !c.Workshop[WorkshopJob::mannat].Done,
           "the forged pistons' offer does not follow their job after a drive-out");

    // Nothing the file does not hold may change.
    CareerState rest = c;
    for (std::size_t k = 0; k < rest.Parts.size(); ++k) rest.Parts[k] = before.Parts[k];
    rest.Car = before.Car;
    rest.Horsepower = before.Horsepower;
    rest.CarWeight = before.CarWeight;
    rest.Cylinders = before.Cylinders;
    rest.TyreWear = before.TyreWear;
    rest.FinalDriveListOpen = before.FinalDriveListOpen;
    rest.FrontClearance = before.FrontClearance;
    rest.RearClearance = before.RearClearance;
    rest.BoostPressure = before.BoostPressure;
    rest.TankRoom = before.TankRoom;
    rest.PartsInventory = before.PartsInventory;
    rest.ShopEngines = before.ShopEngines;
    rest.ShopHeads = before.ShopHeads;
    rest.ShopCarburettors = before.ShopCarburettors;
    rest.ShopGearboxes = before.ShopGearboxes;
    rest.ShopTurbos = before.ShopTurbos;
    rest.ShopCoolers = before.ShopCoolers;
    // Worked out from the car by the calculation.
    rest.GearCount = before.GearCount;
    rest.FuelSystem = before.FuelSystem;
    rest.Ratio = before.Ratio;
    rest.Grip = before.Grip;
    rest.Consumption = before.Consumption;
    for (const JobInFile& j : kJobs) rest.Workshop[j.Job] = before.Workshop[j.Job];
    // The file keeps no "offered" for the cleaner: it stays as the career had it.
    const auto diff = CareerDiff(rest, before);
    Expect(diff.empty(), "a drive-out changed what a garage file does not hold: " + Joined(diff));
}

int FuzzGarageFile(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    FuzzGame g;
    Game& game = g.game;
    g.StartCareerInProgress(false);
    const auto path = g.SaveDir() / kFileName;
    WriteFile(path, bytes);
    const CareerState before = game.Career();

    game.Garage().Open();
    game.Garage().Choose(kFileName);
    game.Garage().DriveOut();
    const bool out = g.host.Said("Auto ajettu tallista");

    std::optional<std::vector<std::string>> lines;
    if (bytes.size() <= kMaxGameFileBytes) lines = SplitLines(DataText(bytes));
    bool good = false;
    std::string problem = "it is larger than any file of the game";
    if (lines) {
        LineOracle in(*lines);
        WalkGarageFile(in, nullptr, before);
        good = in.Good();
        problem = in.Problem();
    }

    if (!out) {
        Expect(!good, "a whole garage file was refused: " + g.host.Transcript());
        Expect(!g.host.Messages.empty(), "a damaged garage file was refused without a word");
        // Opening the garage puts won championship trophies on the shelf; nothing else may change.
        CareerState shelf = before;
        for (Trophy t : {Trophy::smpokaali, Trophy::topfuelpokaali, Trophy::tpokaali, Trophy::cuppokaali})
            if (shelf.Trophies[t].Won) shelf.Trophies[t].OnShelf = true;
        const auto diff = CareerDiff(shelf, game.Career());
        Expect(diff.empty(), "a refused garage file (" + problem + ") changed " + Joined(diff));
        Expect(ReadFile(path) == bytes, "a refused garage file did not stay in the garage as it was");
        NoteOutcome(Outcome::Refused);
        return 0;
    }
    Expect(good, "a damaged garage file brought a car out (" + problem + ")");
    Expect(!std::filesystem::exists(path), "the car came out but its file stayed in the garage");
    CareerState shelfBefore = before;
    for (Trophy t : {Trophy::smpokaali, Trophy::topfuelpokaali, Trophy::tpokaali, Trophy::cuppokaali})
        if (shelfBefore.Trophies[t].Won) shelfBefore.Trophies[t].OnShelf = true;
    LineOracle again(*lines);
    WalkGarageFile(again, &game.Career(), shelfBefore);
    if (auto bad = OutOfRange(game.Career())) Expect(false, "the car out of the garage is out of range: " + *bad);

    // Parked again, the car's new file brings back the same car.
    if (game.Career().HasCar()) {
        const CareerState driven = game.Career();
        g.host.Messages.clear();
        game.Garage().DriveIn();
        Expect(g.host.Said("Auto ajettu talliin"),
               "the car out of the garage cannot be parked: " + g.host.Transcript());
        Expect(game.Garage().State().Files.size() == 1, "parking the car did not leave one file in the garage");
        game.Garage().Choose(game.Garage().State().Files.front());
        g.host.Messages.clear();
        game.Garage().DriveOut();
        Expect(g.host.Said("Auto ajettu tallista"),
               "the car's own garage file does not bring it out: " + g.host.Transcript());
        CareerState back = game.Career();
        // Parking turns the ignition to a new chance setting, and the figures follow it.
        back.Horsepower = driven.Horsepower;
        back.Ratio = driven.Ratio;
        back.Grip = driven.Grip;
        back.Consumption = driven.Consumption;
        // The boost is written as the read-out shows it, to six places.
        if (std::abs(back.BoostPressure - driven.BoostPressure) <= 5e-7) back.BoostPressure = driven.BoostPressure;
        const auto diff = CareerDiff(back, driven);
        Expect(diff.empty(), "parking the car and driving it out again changes " + Joined(diff));
    }
    NoteOutcome(Outcome::Applied);
    PlayOn(g);
    return 0;
}

}  // namespace
}  // namespace kirivo::fuzz

KIRIVO_FUZZ_TARGET("garage", ::kirivo::fuzz::InputKind::PlainLines, ::kirivo::fuzz::FuzzGarageFile)
