/*
 * Tests RecalculatePerformance against fixed tables of expected figures. Check builds a fresh
 * baseline with StandardCar, applies one case's change to the career and the adjustment settings,
 * recalculates, and compares horsepower, ratio, grip, consumption, cylinders, gear count, fuel
 * system and weight. Because the change runs after the baseline and before the calculation, a
 * lambda can overwrite any baseline field, and any field the calculation leaves alone keeps the
 * value the lambda wrote. Two further tests check that the shop catalogue and the performance
 * tables agree, and that FormatDecimal shows the results with a decimal comma.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

#include "cars/adjustments.h"
#include "cars/parts_catalogue.h"
#include "cars/performance.h"
#include "common/decimal.h"
#include "state/career_state.h"

namespace kirivo {
namespace {

using CaseChange = std::function<void(CareerState&, AdjustmentSettings&)>;

// Returns the slider position whose read-out equals the given text, found by its index in
// kTyrePressureReadouts. A read-out that is not in the table makes find return end, so the result
// is the table's size rather than an error.
int PressureSlider(std::string_view readout) {
    auto it = std::find(kTyrePressureReadouts.begin(), kTyrePressureReadouts.end(), readout);
    return static_cast<int>(it - kTyrePressureReadouts.begin());
}

// The plain 800 kg car with every standard part, tyres half worn and the
// adjustments in their neutral places.
void StandardCar(CareerState& career, AdjustmentSettings& adjustments) {
    career.Car = CarAt(1);
    career.CarWeight = 800;
    career.Part(PartKind::Engine) = "1.0s-4";
    career.Part(PartKind::Head) = "vakio kansi";
    career.Part(PartKind::Cam) = "vakio nokka";
    career.Part(PartKind::Carburettor) = "vakio kaasari";
    career.Part(PartKind::Gearbox) = "vakio laatikko";
    career.Part(PartKind::FinalDrive) = "vakio perä";
    career.Part(PartKind::Turbo) = "";
    career.Part(PartKind::Cooler) = "";
    career.Part(PartKind::ExhaustPipe) = "vakio putkisto";
    career.Part(PartKind::ExhaustManifold) = "vakio sarja";
    career.Part(PartKind::Rim) = "14´-Peltivanteet";
    career.Part(PartKind::Tyre) = "vakio kumet";
    career.Part(PartKind::Intake) = "vakio imusarja";
    // The other cases move wear to 2 and 8 around this value, and the expected grips show how
    // strongly wear counts.
    career.TyreWear = 5;
    career.FrontClearance = 20;
    career.RearClearance = 20;
    career.BoostPressure = 0;
    adjustments.IgnitionTiming = 0;
    // Both sides go through the read-out text, so a case can move one side to "2,3" or "3,3" by
    // name and leave the other at "2,0".
    adjustments.RearPressureSlider = PressureSlider("2,0");
    adjustments.FrontPressureSlider = PressureSlider("2,0");
    adjustments.GearSetting = 2;
}

// One row of the figures RecalculatePerformance writes back into CareerState. The doubles are
// compared with EXPECT_DOUBLE_EQ, so an expected value must match what the calculation produces to
// within a few units in the last place, not just to the shown decimals.
struct Expected {
    int Horsepower;
    double Ratio;
    double Grip;
    double Consumption;
    std::string Cylinders;
    int GearCount;
    std::string FuelSystem;
    int CarWeight;
};

// Name is only used for SCOPED_TRACE; Change runs after StandardCar and before the calculation.
struct Case {
    const char* Name;
    CaseChange Change;
    Expected Want;
};

// Each case gets its own CareerState and AdjustmentSettings, so no change leaks into the next
// case. The order of baseline, change, recalculation and comparison matters: recalculating before
// the change would test the plain car every time.
void Check(const Case& c) {
    SCOPED_TRACE(c.Name);
    CareerState career;
    AdjustmentSettings adjustments;
    StandardCar(career, adjustments);
    c.Change(career, adjustments);
    RecalculatePerformance(career, adjustments);
    EXPECT_EQ(career.Horsepower, c.Want.Horsepower);
    EXPECT_DOUBLE_EQ(career.Ratio, c.Want.Ratio);
    EXPECT_DOUBLE_EQ(career.Grip, c.Want.Grip);
    EXPECT_DOUBLE_EQ(career.Consumption, c.Want.Consumption);
    EXPECT_EQ(career.Cylinders, c.Want.Cylinders);
    EXPECT_EQ(career.GearCount, c.Want.GearCount);
    EXPECT_EQ(career.FuelSystem, c.Want.FuelSystem);
    EXPECT_EQ(career.CarWeight, c.Want.CarWeight);
}

// The no-op change that leaves the baseline as it is.
void Nothing(CareerState&, AdjustmentSettings&) {}

// At the same parts, weight moves the ratio by whole units: 599 kg gives 5.3, 800 kg 4.3 and 1000
// kg 3.3, while grip and consumption stay put. With no car, horsepower, ratio, grip, consumption
// and weight all go to zero, but cylinders, gears and fuel system keep their values.
TEST(Performance, StandardCarAndEdges) {
    const Case cases[] = {
        // Clearance 20/20 walks grip −5, −4, −2.5, −3.5 and ratio 4 → 4.3.
        {"standard car", Nothing, {50, 4.3, -3.5, 2.88, "4", 4, "vakio", 800}},
        {"light car bonus", [](CareerState& c, AdjustmentSettings&) { c.CarWeight = 599; },
         {50, 5.3, -3.5, 2.88, "4", 4, "vakio", 599}},
        {"1000 kg", [](CareerState& c, AdjustmentSettings&) { c.CarWeight = 1000; },
         {50, 3.3, -3.5, 2.88, "4", 4, "vakio", 1000}},
        // floor(1.3) − 2 = −1 would be a backwards gearbox.
        {"ratio never below 0.8",
         [](CareerState& c, AdjustmentSettings& a) {
             // 1000 kg already costs a unit of ratio against 800 kg. The long final drive, the
             // 17-inch rims and gear setting 0 push the ratio further down, so it clamps at 0.8.
             // Horsepower rises to 70 and consumption to 3.12 on the way.
             c.CarWeight = 1000;
             c.Part(PartKind::FinalDrive) = "pitkävälitteinen";
             c.Part(PartKind::Rim) = "17´-Aluvanteet";
             a.GearSetting = 0;
         },
         {70, 0.8, -3.5, 3.12, "4", 4, "vakio", 1000}},
        {"no car zeroes the figures",
         [](CareerState& c, AdjustmentSettings&) { c.Car = CarId::None; },
         {0, 0, 0, 0, "4", 4, "vakio", 0}},
        {"no engine still 35 hp, cylinders kept",
         [](CareerState& c, AdjustmentSettings&) {
             // With the engine slot empty, horsepower still comes out at 35, and Cylinders stays
             // at the "6" written here. An empty engine therefore leaves the previous cylinder
             // text in place.
             c.Part(PartKind::Engine) = "";
             c.Cylinders = "6";
         },
         {35, 4.3, -3.5, 2.88, "6", 4, "vakio", 800}},
    };
    // Every row is checked even after a failure, because Check uses EXPECT and the trace names the
    // case.
    for (const Case& c : cases) Check(c);
}

// Grip and ratio are floored part-way through the calculation, so the order of the steps shows in
// the results. Each row here would come out differently if the floors were taken at other points.
TEST(Performance, FloorsDependOnOrder) {
    const Case cases[] = {
        // Tyres 3, wear 8 → 3.5, kori → floor(3.5) − 0.5 = 2.5; clearance then
        // goes 3, 4.5, 3.5. Without the floors it would end at 5.
        {"kori drops the earlier half point",
         [](CareerState& c, AdjustmentSettings&) {
             // The same change also lifts the ratio from 4.3 to 5.3, lowers consumption from 2.88
             // to 2.64, and adds 2 hp.
             c.Part(PartKind::Tyre) = "205 Slicksikumet";
             c.TyreWear = 8;
             c.Workshop[WorkshopJob::kori].Done = true;
         },
         {52, 5.3, 3.5, 2.64, "4", 4, "vakio", 800}},
        // lukko: −3; wear 2: −3.5; clearance: −3, −1.5, −2.5.
        {"locked axle and worn tyres",
         [](CareerState& c, AdjustmentSettings&) {
             // The locked axle also moves the ratio from 4.3 to 4.6 and adds a horsepower.
             c.Workshop[WorkshopJob::lukko].Done = true;
             c.TyreWear = 2;
         },
         {51, 4.6, -2.5, 2.88, "4", 4, "vakio", 800}},
        {"short gears floor the ratio", [](CareerState&, AdjustmentSettings& a) { a.GearSetting = 3; },
         {49, 5.0, -3.5, 2.88, "4", 4, "vakio", 800}},
        // 3 − 0.6 + 0.3 + 0.2 + 0.3 − 0.2 is 2.9999999999999996 in naive binary.
        {"ratio of whole tenths floors exactly",
         [](CareerState& c, AdjustmentSettings& a) {
             // The expected 4.0 holds only if this sum counts as exactly 3 when it is floored. As
             // a naive binary double it would floor to 2.
             c.CarWeight = 1000;
             c.Part(PartKind::Rim) = "16´-Aluvanteet";
             a.IgnitionTiming = -1;
             a.GearSetting = 3;
         },
         {52, 4.0, -3.5, 3.12, "4", 4, "vakio", 1000}},
        {"rear 2,3 at 100 hp: round(99.5) = 100",
         [](CareerState& c, AdjustmentSettings& a) {
             // The 2.0s-5 engine on its own brings the cylinders to "5". The rear at 2,3 takes
             // half a horsepower off, so 100 becomes 99.5. Rounding half to even turns that into
             // 100.
             c.Part(PartKind::Engine) = "2.0s-5";
             a.RearPressureSlider = PressureSlider("2,3");
         },
         {100, 4.5, -4.5, 5.04, "5", 4, "vakio", 800}},
        {"rear 2,3 at 101 hp: round(100.5) = 100",
         [](CareerState& c, AdjustmentSettings& a) {
             // The carburettor adds one horsepower, making 101. The rear setting then gives 100.5,
             // which rounds to the even 100, so this row ends where the previous one did.
             c.Part(PartKind::Engine) = "2.0s-5";
             c.Part(PartKind::Carburettor) = "30mm 1-k Ping";
             a.RearPressureSlider = PressureSlider("2,3");
         },
         {100, 4.5, -4.5, 5.04, "5", 4, "vakio", 800}},
        // Front first would give round(101.5) twice = 102.
        {"both 2,3 at 101 hp: rear rounds first",
         [](CareerState& c, AdjustmentSettings& a) {
             // Rear first gives 101 − 0.5 = 100.5 → 100, then front 100 + 0.5 = 100.5 → 100. Each
             // side at 2,3 also costs a point of grip, from −4.5 to −5.5.
             c.Part(PartKind::Engine) = "2.0s-5";
             c.Part(PartKind::Carburettor) = "30mm 1-k Ping";
             a.RearPressureSlider = PressureSlider("2,3");
             a.FrontPressureSlider = PressureSlider("2,3");
         },
         {100, 4.5, -5.5, 5.04, "5", 4, "vakio", 800}},
        {"front 3,3: round(52.5) = 52",
         [](CareerState&, AdjustmentSettings& a) { a.FrontPressureSlider = PressureSlider("3,3"); },
         {52, 4.3, -7, 2.88, "4", 4, "vakio", 800}},
    };
    // Each row runs independently on a fresh baseline.
    for (const Case& c : cases) Check(c);
}

// A manifold's effect depends on whether a given workshop job is offered, not on whether it is
// done. The injection and turbo manifolds gain when their job is for sale; the sheet manifold
// gains 12 hp only when the wastegate job is not for sale.
TEST(Performance, ManifoldFollowsWorkshopOffers) {
    // The factory returns a CaseChange that captures its arguments by value, because the lambda is
    // stored in the Case array and called after the factory has returned.
    auto manifold = [](const char* name, WorkshopJob job, bool offered) -> CaseChange {
        return [=](CareerState& c, AdjustmentSettings&) {
            c.Part(PartKind::ExhaustManifold) = name;
            c.Workshop[job].Offered = offered;
        };
    };
    const Case cases[] = {
        {"injection manifold, chip for sale", manifold("Ruiskun pakosarja", WorkshopJob::sips, true),
         {55, 4.3, -3.5, 2.88, "4", 4, "vakio", 800}},
        {"injection manifold, chip not for sale", manifold("Ruiskun pakosarja", WorkshopJob::sips, false),
         {51, 4.3, -3.5, 2.88, "4", 4, "vakio", 800}},
        {"turbo manifold, wastegate for sale", manifold("Turbon pakosarja", WorkshopJob::ahto, true),
         {54, 4.3, -3.5, 3.36, "4", 4, "vakio", 800}},
        {"turbo manifold, wastegate not for sale", manifold("Turbon pakosarja", WorkshopJob::ahto, false),
         {51, 4.3, -3.5, 3.12, "4", 4, "vakio", 800}},
        {"sheet manifold, wastegate for sale", manifold("Ralli Peltisarja", WorkshopJob::ahto, true),
         {50, 4.3, -3.5, 2.88, "4", 4, "vakio", 800}},
        {"sheet manifold, wastegate not for sale", manifold("Ralli Peltisarja", WorkshopJob::ahto, false),
         {62, 4.3, -3.5, 3.36, "4", 4, "vakio", 800}},
        {"no manifold and no pipe",
         [](CareerState& c, AdjustmentSettings&) {
             // With neither exhaust part, the standard car drops from 50 to 44 hp, and consumption
             // rises from 2.88 to 5.28.
             c.Part(PartKind::ExhaustManifold) = "";
             c.Part(PartKind::ExhaustPipe) = "";
         },
         {44, 4.3, -3.5, 5.28, "4", 4, "vakio", 800}},
    };
    for (const Case& c : cases) Check(c);
}

// Ignition timing has no mirror-image effect. −3 gives 45 hp but 3 gives 53, −4 gives 40 but 4
// gives 45, and the ratio moves differently on each side too. Consumption is 3.6 at ±3 and 4.32 at
// ±4.
TEST(Performance, IgnitionBoostAndBigEngine) {
    // The factory captures the timing by value so each stored change keeps its own number.
    auto ignition = [](int timing) -> CaseChange {
        return [=](CareerState&, AdjustmentSettings& a) { a.IgnitionTiming = timing; };
    };
    const Case cases[] = {
        {"ignition -4", ignition(-4), {40, 4.0, -3.5, 4.32, "4", 4, "vakio", 800}},
        {"ignition -3", ignition(-3), {45, 4.7, -3.5, 3.6, "4", 4, "vakio", 800}},
        {"ignition 3", ignition(3), {53, 4.1, -3.5, 3.6, "4", 4, "vakio", 800}},
        {"ignition 4", ignition(4), {45, 3.8, -3.5, 4.32, "4", 4, "vakio", 800}},
        // The read-out comes back from text, so it is rarely the table's exact double.
        {"boost 1.2 from arithmetic", [](CareerState& c, AdjustmentSettings&) { c.BoostPressure = 0.4 * 3; },
         {56, 4.3, -3.5, 3.6, "4", 4, "vakio", 800}},
        {"big engine, turbo, cooler, boost",
         [](CareerState& c, AdjustmentSettings&) {
             // The parts fix the identity fields. The engine brings "12" cylinders, the 6-speed
             // gearbox brings 6 gears, and the injection carburettor brings the "ruisku" fuel
             // system, alongside 907 hp at 1500 kg.
             c.CarWeight = 1500;
             c.Part(PartKind::Engine) = "10.5v-12";
             c.Part(PartKind::Head) = "48-v twincam";
             c.Part(PartKind::Cam) = "400 super nokka";
             c.Part(PartKind::Carburettor) = "Kisa viritys ruisku";
             c.Part(PartKind::Gearbox) = "6-v Rally";
             c.Part(PartKind::Turbo) = "Kisa TwinTurbo";
             c.Part(PartKind::Cooler) = "Tupla kisa Cooler";
             c.Part(PartKind::ExhaustPipe) = "4´x2 Remus";
             c.Part(PartKind::ExhaustManifold) = "Turbon pakosarja";
             c.Workshop[WorkshopJob::ahto].Offered = false;  // no manifold bonus
             c.Part(PartKind::Rim) = "16´-Hiilikuitu";
             c.Part(PartKind::Tyre) = "305 Pehmeäseos";
             c.Part(PartKind::Intake) = "ruiskuturbon imusarja";
             c.BoostPressure = 3.0;
         },
         {907, 9.6, 12.5, 35.52, "12", 6, "ruisku", 1500}},
    };
    for (const Case& c : cases) Check(c);
}

// The carburettor decides FuelSystem: a known one overwrites whatever the career held before.
TEST(Performance, FuelSystemClasses) {
    // FuelSystem is preset to "ruisku" so that the twin-barrel row's "vakio" shows the carburettor
    // overwrote it.
    auto carburettor = [](const char* name) -> CaseChange {
        return [=](CareerState& c, AdjustmentSettings&) {
            c.FuelSystem = "ruisku";
            c.Part(PartKind::Carburettor) = name;
        };
    };
    const Case cases[] = {
        {"twin-barrel", carburettor("35mm/45mm 2-k Vajert"), {63, 4.3, -3.5, 4.8, "4", 4, "vakio", 800}},
        {"twin carburettors", carburettor("2x45mm Weberin tuplat"), {68, 4.3, -3.5, 6.24, "4", 4, "tuplat", 800}},
        {"standard injection", carburettor("vakio ruisku"), {65, 4.3, -3.5, 2.64, "4", 4, "ruisku", 800}},
        {"unknown carburettor and gearbox keep their values",
         [](CareerState& c, AdjustmentSettings&) {
             // A carburettor and a gearbox without rows leave FuelSystem at "tuplat" and GearCount
             // at 5. Consumption still differs from the baseline's 2.88, which shows the fuel
             // system carried over feeds into it.
             c.FuelSystem = "tuplat";
             c.GearCount = 5;
             c.Part(PartKind::Carburettor) = "Tuntematon";
             c.Part(PartKind::Gearbox) = "Tuntematon";
         },
         {50, 4.3, -3.5, 2.64, "4", 5, "tuplat", 800}},
    };
    for (const Case& c : cases) Check(c);
}

// The shop's catalogue and the calculation's tables are kept apart; a part
// sold without its row would quietly add nothing to the car.
TEST(Performance, EveryPartTheShopSellsHasItsRow) {
    // An ASSERT in this loop ends the whole test at the first empty category, since its remaining
    // checks would say nothing.
    for (const ShopCategory& category : ShopCategories()) {
        // The suspensions work through the ground clearances (see the adjustments' presets).
        if (category.Field == PartKind::Suspension) continue;
        ASSERT_FALSE(CataloguePartsOf(category.Code).empty()) << category.Title;
        for (const CataloguePart& part : CataloguePartsOf(category.Code))
            EXPECT_TRUE(HasPerformanceRow(category.Field, part.Name)) << category.Title << ": " << part.Name;
    }
    // Every tyre also has its life and the width of its marks.
    for (const CataloguePart& tyre : CataloguePartsOf(CategoryCodeOf(PartKind::Tyre))) {
        // TyreFiguresOf gives nullptr for a tyre it does not know, and the ASSERT stops the test
        // before the pointer is read.
        const TyreFigures* figures = TyreFiguresOf(tyre.Name);
        ASSERT_NE(figures, nullptr) << tyre.Name;
        EXPECT_GT(figures->Life, 0) << tyre.Name;
        EXPECT_GT(figures->MarkWidth, 0) << tyre.Name;
    }
    // A name from another category is no row.
    EXPECT_FALSE(HasPerformanceRow(PartKind::Head, CataloguePartsOf(1).front().Name));
}

// The baseline's 4.3, −3.5 and 2.88 come out with a comma and no padding zeros. That only holds if
// the calculation lands on values that print back as these short decimals.
TEST(Performance, FiguresShowWithDecimalComma) {
    CareerState career;
    AdjustmentSettings adjustments;
    StandardCar(career, adjustments);
    RecalculatePerformance(career, adjustments);
    EXPECT_EQ(FormatDecimal(career.Ratio), "4,3");
    EXPECT_EQ(FormatDecimal(career.Grip), "-3,5");
    EXPECT_EQ(FormatDecimal(career.Consumption), "2,88");
}

}  // namespace
}  // namespace kirivo
