/*
 * Tests the garage file that parks a career's car. GarageLines writes the car's fields as text
 * lines. ReadGarageLines reads them back into a CareerState and returns nullopt on success, or a
 * player-facing message naming the bad line or a short file. ClearParkedCar empties the career's
 * car after parking. The tests also cover the mapping between cars, garage index numbers and file
 * stems, and the choice of a free file name. ParkedCareer builds two cars that differ in every
 * parked field, so a round trip proves each line was read rather than left unchanged.
 */
#include <gtest/gtest.h>


#include "cars/car_catalogue.h"
#include "state/garage_file.h"
#include "state/save_file.h"

namespace kirivo {
namespace {

// A car with every field the garage keeps filled in; cars 1 and 2 differ in all of them.
CareerState ParkedCareer(int k) {
    // Cars 1 and 2 take opposite values field by field; the check after the second car is built
    // relies on that for all 49 fixed lines.
    const bool first = k == 1;
    CareerState c;
    // Horsepower 121 is written as " 121": whole numbers carry a leading space, and decimals use a
    // comma, as in " 7,5".
    c.Horsepower = 120 + k;
    c.Car = first ? CarId::Own : FindCarByKey("Picture23");
    c.CarWeight = 1100 + k;
    c.Cylinders = first ? "8" : "4";
    // The ´ and ä suffixes check that letters outside plain ASCII survive the file.
    for (int p = 0; p < kPartKindCount; ++p) c.Parts[p] = "osa" + std::to_string(p) + (first ? "´" : "ä");
    c.TyreWear = first ? 7.5f : 10;
    for (int j = 0; j < kWorkshopJobCount; ++j)
        c.Workshop[static_cast<WorkshopJob>(j)] = {(j + k) % 2 == 1, (j + k) % 2 == 0};
    c.FinalDriveListOpen = !first;
    c.FrontClearance = 14 + k;
    c.RearClearance = 30 - k;
    c.BoostPressure = first ? 0.8 : 1.5;
    c.TankRoom = first ? 480.5f : 0;
    c.PartsInventory = first ? std::vector<std::string>{"vakio kansi"} : std::vector<std::string>{};
    c.ShopEngines = {first ? "5.0v-8" : "1.0s-4"};
    c.ShopHeads = {};
    c.ShopCarburettors = {"tuplat", first ? "ruisku" : "vakio kaasari"};
    c.ShopGearboxes = {"5-lovinen"};
    c.ShopTurbos = first ? std::vector<std::string>{} : std::vector<std::string>{"T3"};
    c.ShopCoolers = first ? std::vector<std::string>{} : std::vector<std::string>{"pieni"};
    return c;
}

TEST(GarageFile, RoundTripKeepsTheCarAndLeavesTheCareer) {
    CareerState parked = ParkedCareer(1);
    auto lines = GarageLines(parked);
    // 49 fixed lines, then a count line for each of the seven lists plus their items. Car 1 has 1
    // + 1 + 0 + 2 + 1 + 0 + 0 = 5 items, giving 61 lines.
    ASSERT_EQ(lines.size(), 49u + 7u + 5u);
    const std::vector<std::pair<int, std::string>> expected = {
        {1, " 121"}, {2, " 76"}, {3, "1101"}, {4, "8"}, {5, "osa0´"}, {18, "osa13´"}, {19, " 7,5"},
        {20, " 1"}, {21, "False"}, {33, "False"}, {34, " 0"}, {35, " 1"}, {38, "True"}, {39, " 1"},
        {40, "False"}, {41, " 0"}, {42, " 1"}, {43, " 0"}, {44, "True"}, {45, "False"}, {46, "15"},
        {47, "29"}, {48, "0,8"}, {49, " 480,5"}, {50, " 1"}, {51, "vakio kansi"}, {60, " 0"},
    };
    for (const auto& [line, text] : expected) EXPECT_EQ(lines[line - 1], text) << "line " << line;

    CareerState c = ParkedCareer(2);
    c.Money = 4321;
    c.Workshop[WorkshopJob::rajoitin].Offered = false;
    c.Workshop[WorkshopJob::Valitys] = {true, false};
    c.Workshop[WorkshopJob::ilokaasu] = {true, false};
    auto before = GarageLines(c);
    // Every fixed line differs before reading, so each line matching afterwards shows it was
    // really read.
    for (int i = 0; i < 49; ++i) ASSERT_NE(before[i], lines[i]) << "line " << i + 1 << " proves nothing";

    ASSERT_EQ(ReadGarageLines(lines, c), std::nullopt);
    EXPECT_EQ(GarageLines(c), lines);
    EXPECT_EQ(c.Car, CarId::Own);
    EXPECT_EQ(c.TankRoom, 480.5f);
    // The limiter was set as not offered before reading; the file puts it back on offer.
    EXPECT_TRUE(c.Workshop[WorkshopJob::rajoitin].Offered) << "the limiter can be bought again";
    // What the garage does not hold stays with the career.
    EXPECT_EQ(c.Money, 4321);
    // Jobs the garage does not hold keep their Done flags from the career.
    EXPECT_TRUE(c.Workshop[WorkshopJob::Valitys].Done);
    EXPECT_TRUE(c.Workshop[WorkshopJob::ilokaasu].Done);

    // Pistons the file says are not fitted can be bought; fitted ones cannot.
    EXPECT_FALSE(c.Workshop[WorkshopJob::mannat].Offered);
    auto withoutPistons = lines;
    withoutPistons[41] = " 0";
    ASSERT_EQ(ReadGarageLines(withoutPistons, c), std::nullopt);
    EXPECT_TRUE(c.Workshop[WorkshopJob::mannat].Offered);

    // Into a fresh career the lines come back the same, awkward values too.
    CareerState awkward = ParkedCareer(1);
    awkward.Horsepower = -99'999;
    // The moped has two garage numbers, 1 and 101; it is written as 101, as the index table below
    // shows.
    awkward.Car = FindCarByKey("Mopo");  // parked under the higher of its numbers
    awkward.CarWeight = 0;
    awkward.Cylinders = "";
    awkward.Parts[0] = " 3";  // part names that read as a number or a flag
    awkward.Parts[1] = "True";
    awkward.Parts[2] = "";
    awkward.TyreWear = -0.25f;
    awkward.FrontClearance = 60;
    awkward.RearClearance = 0;
    awkward.BoostPressure = 3;
    awkward.TankRoom = 2345.5f;
    awkward.PartsInventory = {"", " 2"};
    awkward.ShopCoolers = {""};
    // Each car is read into a default career and must write back exactly the same lines, extreme
    // but valid values included.
    for (const CareerState& car : {parked, awkward}) {
        const auto written = GarageLines(car);
        CareerState fresh;
        ASSERT_EQ(ReadGarageLines(written, fresh), std::nullopt);
        EXPECT_EQ(GarageLines(fresh), written);
        EXPECT_EQ(fresh.Car, car.Car);
    }
}

TEST(GarageFile, NumbersAndStems) {
    struct Case {
        const char* key;
        int index;
        const char* stem;
    };
    for (const auto& tc : {Case{"Mopo", 101, "Moottoripyörä"}, Case{"Picture66", 68, "FunnyCar5"},
                           Case{"Oma", 76, "Editoitu"}, Case{"Picture23", 36, "BMW"}, Case{"Picture27", 40, "BMW"},
                           Case{"Picture35", 72, "Rc Edition"}, Case{"Mopoauto", 102, "Mopoauto"},
                           Case{"Picture96", 103, "Fiat 600"}, Case{"Picture102", 109, "Corolla DX"}}) {
        CarId car = FindCarByKey(tc.key);
        EXPECT_EQ(GarageIndexOfCar(car), tc.index) << tc.key;
        EXPECT_EQ(GarageStemOfCar(car), tc.stem) << tc.key;
    }
    // Index 1 still reads as the moped and 54 as Picture66, although writing gives them 101 and
    // 68.
    EXPECT_EQ(CarOfGarageIndex(1), FindCarByKey("Mopo"));
    EXPECT_EQ(CarOfGarageIndex(54), FindCarByKey("Picture66"));
    // 0 and 110 fall outside the table, while every index from 1 to kGarageTableSize maps to some
    // car.
    EXPECT_EQ(CarOfGarageIndex(0), CarId::None);
    EXPECT_EQ(CarOfGarageIndex(110), CarId::None);
    for (int i = 1; i <= kGarageTableSize; ++i) EXPECT_NE(CarOfGarageIndex(i), CarId::None) << "index " << i;
    // Every car the dealer sells can be parked.
    for (int row = 0; row < kCatalogueSize; ++row) EXPECT_NE(GarageIndexOfCar(CarAt(row)), 0) << "row " << row;

    // The Fiat 600 parks under its number and comes out as itself.
    CareerState c = ParkedCareer(1);
    c.Car = FindCarByKey("Picture96");
    auto lines = GarageLines(c);
    EXPECT_EQ(lines[1], " 103");
    CareerState out = ParkedCareer(2);
    ASSERT_EQ(ReadGarageLines(lines, out), std::nullopt);
    EXPECT_EQ(out.Car, FindCarByKey("Picture96"));

    // An empty index line comes out without a car while the parts are restored.
    lines[1] = "";
    ASSERT_EQ(ReadGarageLines(lines, out), std::nullopt);
    EXPECT_EQ(out.Car, CarId::None);
    EXPECT_EQ(out.Part(PartKind::Engine), "osa0´");
}

TEST(GarageFile, FreeFileNameNeverOverwritesAParkedCar) {
    EXPECT_EQ(FreeGarageFileName("BMW", {}), "BMW.tal");
    // Names clash without regard to case, including Ö and Ä; the first clash gives " (2)", and
    // further ones the next free number.
    EXPECT_EQ(FreeGarageFileName("BMW", {"Volvo.tal", "bmw.TAL"}), "BMW (2).tal");
    EXPECT_EQ(FreeGarageFileName("BMW", {"BMW.tal", "BMW (2).tal"}), "BMW (3).tal");
    EXPECT_EQ(FreeGarageFileName("Moottoripyörä", {"MOOTTORIPYÖRÄ.tal"}), "Moottoripyörä (2).tal");
}

TEST(GarageFile, DamagedFilesAreRefused) {
    const auto good = GarageLines(ParkedCareer(1));
    auto bad = [](int n) {
        return "Tallin tiedosto on vioittunut (rivi " + std::to_string(n) + "), eikä sitä voi avata. Auto jää talliin.";
    };
    const std::string shortText = "Tallin tiedosto on vajaa, eikä sitä voi avata. Auto jää talliin.";
    struct Case {
        const char* name;
        std::size_t keep;  // lines kept from the good file
        int line;          // line replaced by text (0: none)
        std::string message;
    };
    // Both 48 lines and 49 lines without the list counts count as a short file rather than a
    // damaged line.
    for (const auto& tc : {Case{"48 lines", 48, 0, shortText}, Case{"no lists", 49, 0, shortText},
                           Case{"text for an index", good.size(), 2, bad(2)},
                           Case{"text for tyre wear", good.size(), 19, bad(19)},
                           Case{"text for the clutch flag", good.size(), 40, bad(40)},
                           Case{"text for a count", good.size(), 50, bad(50)}}) {
        auto lines = good;
        lines.resize(tc.keep);
        if (tc.line) lines[tc.line - 1] = "rikki";
        CareerState c = ParkedCareer(2);
        EXPECT_EQ(ReadGarageLines(lines, c), tc.message) << tc.name;
    }
    // Numbers of an edited file that the game could never have written.
    struct Edit {
        int line;
        const char* text;
    };
    // Out-of-range numbers are refused with their line: index 110 or -1, extreme integers, tyre
    // wear 1000, boost 99 and a huge tank. Smaller odd values, such as boost 3 and tank 2345.5,
    // read back above.
    for (const auto& tc : {Edit{2, " 110"}, Edit{2, "-1"}, Edit{1, " 2147483647"}, Edit{3, "-2147483648"},
                           Edit{19, " 1000"}, Edit{46, "2147483647"}, Edit{47, "-3"}, Edit{48, "99"},
                           Edit{49, " 1E+30"}, Edit{49, " 12345678"}}) {
        auto lines = good;
        lines[tc.line - 1] = tc.text;
        CareerState c = ParkedCareer(2);
        EXPECT_EQ(ReadGarageLines(lines, c), bad(tc.line)) << tc.text;
    }
}

TEST(GarageFile, ParkingTakesTheCarOutOfTheCareer) {
    CareerState c = ParkedCareer(1);
    c.Workshop[WorkshopJob::putsari] = {true, true};
    c.Workshop[WorkshopJob::Valitys] = {true, true};
    // Parking resets the car fields: clearances go to 20, the tank room to 2220, the inventory
    // empties and the final drive list opens.
    ClearParkedCar(c);
    EXPECT_EQ(c.Car, CarId::None);
    EXPECT_EQ(c.CarWeight, 0);
    for (int p = 0; p < kPartKindCount; ++p) EXPECT_TRUE(c.Part(static_cast<PartKind>(p)).empty()) << "part " << p;
    EXPECT_EQ(c.FrontClearance, 20);
    EXPECT_EQ(c.RearClearance, 20);
    // Four of the parked workshop jobs are checked to lose both their Done and Offered flags.
    for (WorkshopJob j : {WorkshopJob::tasapaino, WorkshopJob::rajoitin, WorkshopJob::kytkin, WorkshopJob::ahto}) {
        EXPECT_FALSE(c.Workshop[j].Done);
        EXPECT_FALSE(c.Workshop[j].Offered);
    }
    // The air filter and the gearbox tuning are not among the twelve.
    EXPECT_TRUE(c.Workshop[WorkshopJob::putsari].Done);
    EXPECT_TRUE(c.Workshop[WorkshopJob::Valitys].Done);
    EXPECT_TRUE(c.FinalDriveListOpen);
    EXPECT_EQ(c.TankRoom, 2220);
    EXPECT_TRUE(c.PartsInventory.empty());
    EXPECT_FALSE(c.ShopCarburettors.empty()) << "the shop lists stay";
}

}  // namespace
}  // namespace kirivo
