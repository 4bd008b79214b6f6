/*
 * Tests the save-file layer. SaveLines writes a career, and optionally a SaveExtras block, as text
 * lines. ReadSaveLines reads them into an existing career and returns nullopt on success or the
 * message to show. EncodeStoredLines and DecodeStoredLines turn lines into stored bytes and back.
 * FullCareer builds two careers that differ in every saved field, so loading one over the other
 * shows any field that fails to arrive. The other tests pin where each value sits, the text forms,
 * car and sticker numbers, the ranges an edited file must keep, the extension block after the
 * lists, save names and the preview.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>

#include "cars/car_catalogue.h"
#include "state/save_file.h"

namespace kirivo {
namespace {

// The motorbike is written as 99 but read from 1 as well, so both numbers must load as this car.
const CarId kMotorbike = FindCarByKey("Mopo");

// A career with every saved field filled in. Careers 1 and 2 differ in every
// one of them, so loading one over the other shows each field arriving.
CareerState FullCareer(int k) {
    // Career 1 takes the first branch of each choice and career 2 the second; the arithmetic terms
    // differ by k, so no field matches between the two.
    const bool first = k == 1;
    CareerState c;
    c.Horsepower = 75 + k;
    c.Money = -(1000 * k + 234);
    c.LoanDebt = 5000 * k;
    c.Car = first ? kMotorbike : FindCarByKey("Picture66");
    c.DriverTeamName = first ? "Äijä Öhman´s - Team" : "Sinä - Racing team";
    c.Division = first ? Division::Funny : Division::Third;
    c.LongDivision = first ? 1 : 2;
    // 9.4f is written as " 9,4": a comma separator and the float's short form, not its double
    // expansion.
    c.DivisionRacesLeft = first ? 9.4f : 3;
    c.LongRacesLeft = first ? 0.5f : 10;
    c.PlayerPoints = static_cast<std::int16_t>(10 * k + 1);
    c.PlayerLongPoints = static_cast<std::int16_t>(3 * k);
    c.SponsorIndex = static_cast<std::int16_t>(first ? 26 : 3);
    c.SponsorPay = 1200 * k;
    c.CarWeight = 950 + k;
    // Won flags alternate with t, and adding k flips every one of them between the two careers.
    for (int t = 0; t < kTrophyCount; ++t) {
        bool won = (t + k) % 2 == 0;
        c.Trophies[static_cast<Trophy>(t)] = {won, won};
    }
    c.Cylinders = first ? "8" : "";
    for (int p = 0; p < kPartKindCount; ++p) c.Parts[p] = "osa" + std::to_string(p) + (first ? "´ä" : "ö");
    c.TyreWear = first ? 0.1f : 15;
    // The two workshop flags are always opposite, and both flip between k = 1 and k = 2.
    for (int j = 0; j < kWorkshopJobCount; ++j)
        c.Workshop[static_cast<WorkshopJob>(j)] = {(j + k) % 2 == 1, (j + k) % 2 == 0};
    c.FinalDriveListOpen = !first;
    c.FrontClearance = 20 + k;
    c.RearClearance = 10 - k;
    c.BoostPressure = first ? 1.2 : 0;
    c.RacesWon = 7 * k;
    c.RacesLost = 12 * k;
    c.Score = 500 * k;
    for (int i = 0; i < 9; ++i) {
        c.RivalPoints[i] = static_cast<std::int16_t>(10 * i + k);
        c.LongRivalPoints[i] = static_cast<std::int16_t>(20 * i + k + 100);
        c.RivalName[i] = "R" + std::to_string(i) + (first ? ". Mäki - Öky" : "");
        c.LongRivalName[i] = first ? std::string(kDefaultLongRivalNames[i]) : "L" + std::to_string(i);
    }
    c.RivalHorsepower = 48 + k;
    c.RivalRatio = first ? 2.88 : 4;
    c.LongRivalHorsepower = 55 * k;
    c.LongRivalRatio = first ? 3.5 : 1.25;
    for (int m = 0; m < kWorldMarkerCount; ++m)
        c.World[static_cast<WorldMarker>(m)] = {(m + k) % 2 == 0, (m + k) % 2 == 1};
    c.Difficulty = static_cast<std::int16_t>(first ? 1 : 0);
    c.NitrousBottles = static_cast<std::int16_t>(3 * k);
    c.TankRoom = first ? 1234.5f : 2220;
    c.FuelContractOpen = !first;
    c.CheatsUsed = first;
    c.Week = k + 1;
    c.Month = 5 * k;
    c.Year = 1970 + 10 * k;
    c.CompletedRuns = static_cast<std::int16_t>(k);
    if (first) {
        c.PartsInventory = {"vakio kansi", "13´"};
        c.ShopEngines = {"1.0s-4", "1.6s-4"};
        c.ShopHeads = {"vakio kansi"};
        c.ShopCarburettors = {};
        c.ShopGearboxes = {"vakio laatikko"};
        c.ShopTurbos = {"T3"};
        c.ShopCoolers = {};  // an empty list closes the file
    } else {
        c.PartsInventory = {"x"};
        c.ShopEngines = {"y"};
        c.ShopHeads = {"z", "w"};
        c.ShopCarburettors = {"ruisku"};
        c.ShopGearboxes = {};
        c.ShopTurbos = {"T4", "T5"};
        c.ShopCoolers = {"iso"};
    }
    return c;
}

// Runs the lines through the stored byte form. A failed decode is flagged here and yields an empty
// list, so the caller's read then fails instead of the test crashing.
std::vector<std::string> ThroughTheFile(const std::vector<std::string>& lines) {
    auto decoded = DecodeStoredLines(EncodeStoredLines(lines));
    EXPECT_TRUE(decoded.has_value());
    return decoded.value_or(std::vector<std::string>{});
}

// A save as the game wrote it before the extension: the lines up to the last list.
std::vector<std::string> OldSaveLines(const CareerState& c) {
    auto lines = SaveLines(c);
    // Cuts from the extension tag to the end. If there is no tag, find returns end() and nothing
    // is removed.
    lines.erase(std::find(lines.begin(), lines.end(), kSaveExtensionTag), lines.end());
    return lines;
}

// Checks the saved text against 1-based save line numbers, as the refusal messages count them.
TEST(SaveFile, LinesSitWhereTheFormatPutsThem) {
    auto lines = SaveLines(FullCareer(1));
    // There are 144 fixed lines, then seven count lines and seven items for career 1's lists, then
    // the tag.
    ASSERT_GT(lines.size(), 144u + 7u + 7u);
    EXPECT_EQ(lines[158], kSaveExtensionTag) << "the extension follows the lists";
    const std::vector<std::pair<int, std::string>> expected = {
        {1, " 76"}, {2, "-1234"}, {3, " 5000"}, {4, " 99"}, {5, "Äijä Öhman´s - Team"}, {6, "Funny"},
        {7, "1"}, {8, " 9,4"}, {9, " 0,5"}, {10, " 11"}, {11, " 3"}, {12, " 26"}, {13, "1200"}, {14, "951"},
        {15, "False"}, {16, "0"}, {17, "True"}, {18, "1"}, {22, "1"}, {23, "False"}, {28, "True"},
        {29, "0"}, {34, "1"}, {35, "8"}, {36, "osa0´ä"}, {49, "osa13´ä"}, {50, " 0,1"}, {51, " 1"},
        {52, "False"}, {64, "False"}, {65, " 0"}, {66, " 1"}, {67, "False"}, {70, " 1"}, {71, " 0"},
        {72, " 1"}, {73, " 0"}, {74, "True"}, {75, " 1"}, {76, "False"}, {77, "False"}, {78, "21"},
        {79, "9"}, {80, "1,2"}, {81, " 7"}, {82, " 12"}, {83, " 500"}, {84, " 1"}, {92, " 81"},
        {93, " 101"}, {101, " 261"}, {102, "R0. Mäki - Öky"}, {110, "R8. Mäki - Öky"},
        {111, "V.Huono - Renault Sport"}, {119, "E.I.Kule- Fiat Tuning"}, {120, "49"}, {121, "2,88"},
        {122, "55"}, {123, "3,5"}, {124, " 0"}, {125, "False"}, {130, "True"}, {131, "1"}, {136, "0"},
        {137, " 1"}, {138, "3"}, {139, " 1234,5"}, {140, "False"}, {141, "True"}, {142, " 2"},
        {143, " 5"}, {144, " 1980"}, {145, " 2"}, {146, "vakio kansi"}, {147, "13´"}, {148, " 2"},
        {151, " 1"}, {153, " 0"}, {158, " 0"},
    };
    for (const auto& [line, text] : expected) EXPECT_EQ(lines[line - 1], text) << "line " << line;
}

TEST(SaveFile, RoundTripRestoresEverySavedField) {
    struct Case {
        const char* name;
        std::function<void(CareerState&)> change;
        // What the loaded career differs in from the saved one.
        std::function<void(CareerState&)> expect;
    };
    // Each case edits career 1 before saving. `expect` adjusts a copy of it into what the load
    // must give.
    const std::vector<Case> cases = {
        {"full career", [](CareerState&) {}, [](CareerState&) {}},
        {"no lists at all", [](CareerState& c) {
             c.PartsInventory.clear();
             c.ShopEngines.clear();
             c.ShopTurbos.clear();
             c.ShopHeads.clear();
             c.ShopGearboxes.clear();
         }, [](CareerState&) {}},
        {"own car", [](CareerState& c) { c.Car = CarId::Own; }, [](CareerState&) {}},
        {"Fiat 600, a cheap car of every year", [](CareerState& c) { c.Car = FindCarByKey("Picture96"); },
         [](CareerState&) {}},
        {"dealer car outside the table", [](CareerState& c) { c.Car = FindCarByKey("Picture35"); },
         [](CareerState& c) { c.Car = CarId::None; }},
        {"Mahdoton", [](CareerState& c) { c.Difficulty = 3; }, [](CareerState&) {}},
        {"big money and fractions", [](CareerState& c) {
             c.Money = 2'000'001;
             c.TankRoom = 0.25f;
             c.LongRivalRatio = 3.14;
             c.SponsorPay = -15.2;  // an offer keeps its decimals, and a weak car's is below nothing
         }, [](CareerState&) {}},
        {"awkward values at the ends of their ranges", [](CareerState& c) {
             c.Horsepower = 0;
             c.Money = -99'999'999;
             c.LoanDebt = 99'999'999;
             c.DriverTeamName = " 12";  // a name that reads as a number
             c.Division = Division::TopFuel;
             c.LongDivision = -3;
             c.DivisionRacesLeft = -0.5f;
             c.LongRacesLeft = 0.001f;
             c.PlayerPoints = 999;
             c.PlayerLongPoints = 0;
             c.SponsorIndex = 0;  // no sticker: an empty line
             c.SponsorPay = 0;
             c.Parts[0] = "True";
             c.Parts[1] = " 3";
             c.Parts[2] = "";
             c.TyreWear = -0.25f;
             c.FrontClearance = 60;
             c.RearClearance = 0;
             c.BoostPressure = 0.4 * 3;  // a hair above 1.2
             c.RivalRatio = 0.1 + 0.2;   // a hair above 0.3
             c.RivalName[0] = "";
             c.LongRivalName[0] = "€´ä - Öky";
             c.NitrousBottles = 9999;
             c.TankRoom = 2345.5f;  // a race can end a little past empty
             c.Week = 4;
             c.Month = 12;
             c.Year = 9999;
             // List items that look like a count or a flag.
             c.PartsInventory = {"", " 2", "True"};
             c.ShopHeads = {" 1"};
             c.ShopCoolers = {""};
         },
         [](CareerState& c) {
             // Kept as the text the screens show.
             c.BoostPressure = 1.2;
             c.RivalRatio = 0.3;
         }},
    };
    // Each case starts from fresh copies, so no case's edits reach the next.
    for (const auto& tc : cases) {
        CareerState saved = FullCareer(1);
        tc.change(saved);
        CareerState loaded = FullCareer(2);
        // Grip, FuelSystem and GearCount are not among the saved fields; setting them on the
        // target shows that the load leaves them alone.
        loaded.CompletedRuns = 3;
        loaded.Grip = 77;
        loaded.FuelSystem = "arpa";
        loaded.GearCount = 6;

        auto before = SaveLines(loaded);
        auto lines = SaveLines(saved);
        // If any fixed line were equal in both careers, a field that was never read would still
        // look restored.
        for (int i = 0; i < 144; ++i) ASSERT_NE(before[i], lines[i]) << tc.name << ": line " << i + 1 << " proves nothing";

        // A nullopt result means the file was accepted; any message would name the refusal.
        EXPECT_EQ(ReadSaveLines(ThroughTheFile(lines), loaded), std::nullopt) << tc.name;

        CareerState expected = saved;
        tc.expect(expected);
        // Equal lines alone would pass for values that print the same text, so the value checks
        // below compare floats, the car and the difficulty directly.
        EXPECT_EQ(SaveLines(loaded), SaveLines(expected)) << tc.name;
        EXPECT_EQ(loaded.Car, expected.Car) << tc.name;
        EXPECT_EQ(loaded.Money, expected.Money) << tc.name;
        EXPECT_EQ(loaded.Difficulty, expected.Difficulty) << tc.name;
        EXPECT_EQ(loaded.DivisionRacesLeft, expected.DivisionRacesLeft) << tc.name;
        EXPECT_EQ(loaded.TyreWear, expected.TyreWear) << tc.name;
        EXPECT_EQ(loaded.TankRoom, expected.TankRoom) << tc.name;
        EXPECT_EQ(loaded.SponsorPay, expected.SponsorPay) << tc.name;
        EXPECT_EQ(loaded.RivalRatio, expected.RivalRatio) << tc.name;
        // The driver's name is taken from the team-name line, so it must equal what career 1
        // saved.
        EXPECT_EQ(loaded.DriverName, saved.DriverTeamName) << tc.name;
        // The finished runs travel in the extension block, so career 1's 1 replaces the 3 set
        // above.
        EXPECT_EQ(loaded.CompletedRuns, saved.CompletedRuns) << tc.name;
        EXPECT_EQ(loaded.Grip, 77) << tc.name;
        EXPECT_EQ(loaded.FuelSystem, "arpa") << tc.name;
        EXPECT_EQ(loaded.GearCount, 6) << tc.name;

        // Into a fresh career the same lines give the same career: nothing is
        // left to what was there before.
        CareerState fresh;
        EXPECT_EQ(ReadSaveLines(ThroughTheFile(lines), fresh), std::nullopt) << tc.name;
        EXPECT_EQ(SaveLines(fresh), SaveLines(expected)) << tc.name;
    }
}

// A car has one save number and a number maps back to one car. Two numbers load the same car: 1
// and 99 both give the motorbike, and 54 and 68 both give Picture66.
TEST(SaveFile, CarNumbers) {
    EXPECT_EQ(SaveIndexOfCar(kMotorbike), 99);
    EXPECT_EQ(SaveIndexOfCar(FindCarByKey("Picture66")), 68);  // Dodge Challenger, also 54
    EXPECT_EQ(SaveIndexOfCar(FindCarByKey("Picture42")), 82);
    EXPECT_EQ(SaveIndexOfCar(CarId::None), 0);
    // A dealer car with no number is written as 0, which loads as no car.
    EXPECT_EQ(SaveIndexOfCar(FindCarByKey("Picture35")), 0);
    // The cars that came later take the numbers past the old table.
    EXPECT_EQ(SaveIndexOfCar(FindCarByKey("Picture96")), 101);
    EXPECT_EQ(SaveIndexOfCar(FindCarByKey("Picture102")), 107);
    EXPECT_EQ(SaveIndexOfCar(CarId::Own), 108);
    EXPECT_EQ(CarOfSaveIndex(1), kMotorbike);
    EXPECT_EQ(CarOfSaveIndex(54), FindCarByKey("Picture66"));
    EXPECT_EQ(CarOfSaveIndex(100), FindCarByKey("Mopoauto"));
    // 0 and anything past 108 mean no car.
    EXPECT_EQ(CarOfSaveIndex(0), CarId::None);
    EXPECT_EQ(CarOfSaveIndex(109), CarId::None);
    // Every number in the table loads a car. Numbers 1 and 54 are second numbers, so writing that
    // car gives its main number instead.
    for (int i = 1; i <= kCarTableSize; ++i) {
        const CarId car = CarOfSaveIndex(i);
        EXPECT_NE(car, CarId::None) << "index " << i;
        if (i != 1 && i != 54) {
            EXPECT_EQ(SaveIndexOfCar(car), i) << "index " << i;
        }
    }
    // Sticker numbers run from 1 to 26; 27 has no name, and the damaged-file test refuses it.
    EXPECT_EQ(StickerName(1), "Esso");
    EXPECT_EQ(StickerName(26), "Mestari");
    EXPECT_EQ(StickerName(27), "");
}

// Edits a saved file in ways the reader accepts, then reads it over career 2 to see what each edit
// becomes.
TEST(SaveFile, LoadRulesBeyondTheLines) {
    auto lines = SaveLines(FullCareer(1));
    lines[3] = " 1";  // the motorbike's other number
    lines[11] = "";   // no sticker
    // Won but off the shelf: a class trophy goes up, the four series trophies keep their flag.
    lines[14] = "False";
    lines[15] = "1";
    lines[22] = "False";
    lines[28] = "1";
    // Captions that were never filled in read as 0.
    for (int line : {13, 14, 78, 79, 80, 120, 121, 138}) lines[line - 1] = "";
    // A line after the extension is ignored rather than refused.
    lines.push_back("ylimääräinen rivi");

    CareerState c = FullCareer(2);
    ASSERT_EQ(ReadSaveLines(lines, c), std::nullopt);
    // Number 1 loads the motorbike, just like 99.
    EXPECT_EQ(c.Car, kMotorbike);
    EXPECT_EQ(c.SponsorIndex, 0);
    EXPECT_FALSE(c.Trophies[Trophy::smpokaali].OnShelf);
    EXPECT_TRUE(c.Trophies[Trophy::Pikkupokaali].OnShelf);
    EXPECT_EQ(c.SponsorPay, 0);
    EXPECT_EQ(c.CarWeight, 0);
    EXPECT_EQ(c.FrontClearance, 0);
    EXPECT_EQ(c.RearClearance, 0);
    EXPECT_EQ(c.BoostPressure, 0);
    EXPECT_EQ(c.RivalHorsepower, 0);
    EXPECT_EQ(c.RivalRatio, 0);
    EXPECT_EQ(c.NitrousBottles, 0);
    // Career 1 saved an empty cooler list, and it must replace career 2's {"iso"} rather than be
    // skipped.
    EXPECT_EQ(c.ShopCoolers, std::vector<std::string>{});
}

TEST(SaveFile, DamagedFilesAreRefusedWithTheLine) {
    // A file that ends too soon gets this message. A file with a bad value gets the one below,
    // which names its 1-based save line.
    const std::string shortText = "Tilannetiedosto on vajaa, eikä sitä voi avata. Nykyinen tilanne säilyy ennallaan.";
    auto bad = [](int n) {
        return "Tilannetiedosto on vioittunut (rivi " + std::to_string(n) +
               "), eikä sitä voi avata. Nykyinen tilanne säilyy ennallaan.";
    };
    // The fixed lines and lists as an older save has them; the extension has cases of its own.
    const auto good = OldSaveLines(FullCareer(1));
    struct Case {
        const char* name;
        std::function<void(std::vector<std::string>&)> damage;
        std::string message;
    };
    // Each bound is shown by a case just outside it, while the round-trip test keeps the value
    // just inside. For example, money of -99'999'999 loads but 100000000 is refused, points of 999
    // load but 1000 do not, and week 4 loads but week 5 does not.
    const std::vector<Case> cases = {
        {"143 lines", [](auto& l) { l.resize(143); }, shortText},
        {"no lists", [](auto& l) { l.resize(144); }, shortText},
        {"list cut short", [](auto& l) { l.pop_back(); }, shortText},
        {"text for money", [](auto& l) { l[1] = "paljon"; }, bad(2)},
        {"text for a car", [](auto& l) { l[3] = "Mopo"; }, bad(4)},
        {"sticker out of the table", [](auto& l) { l[11] = " 27"; }, bad(12)},
        {"text for a weight", [](auto& l) { l[13] = "raskas"; }, bad(14)},
        {"flag that is no flag", [](auto& l) { l[14] = "Kyllä"; }, bad(15)},
        {"float that is no number", [](auto& l) { l[49] = "kulunut"; }, bad(50)},
        {"points beyond a short", [](auto& l) { l[83] = " 40000"; }, bad(84)},
        {"unknown level", [](auto& l) { l[136] = " 4"; }, bad(137)},
        {"empty year", [](auto& l) { l[143] = ""; }, bad(144)},
        {"count past the end", [](auto& l) { l[144] = " 99"; }, bad(145)},
        {"negative count", [](auto& l) { l[144] = "-1"; }, bad(145)},
        {"last count past the end", [](auto& l) { l.back() = " 1"; }, bad(158)},
        // Numbers of an edited file that the game could never have written.
        {"car number past the table", [](auto& l) { l[3] = " 109"; }, bad(4)},
        {"money below its type", [](auto& l) { l[1] = "-2147483648"; }, bad(2)},
        {"money past what the game pays", [](auto& l) { l[1] = " 100000000"; }, bad(2)},
        {"a loan past it", [](auto& l) { l[2] = " 2147483647"; }, bad(3)},
        {"points past a season", [](auto& l) { l[9] = " 1000"; }, bad(10)},
        {"negative points", [](auto& l) { l[10] = "-1"; }, bad(11)},
        {"weight past any car", [](auto& l) { l[13] = "2147483647"; }, bad(14)},
        {"tyres past new", [](auto& l) { l[49] = " 101"; }, bad(50)},
        {"clearance past the sliders", [](auto& l) { l[77] = "2147483647"; }, bad(78)},
        {"negative clearance", [](auto& l) { l[78] = "-1"; }, bad(79)},
        {"boost past the turbos", [](auto& l) { l[79] = "11"; }, bad(80)},
        {"twenty-digit score", [](auto& l) { l[82] = " 12345678901234567890"; }, bad(83)},
        {"rival power past any car", [](auto& l) { l[119] = "100000"; }, bad(120)},
        {"bottles past the shop", [](auto& l) { l[137] = "10000"; }, bad(138)},
        {"tank past empty and more", [](auto& l) { l[138] = " 10000"; }, bad(139)},
        {"week five", [](auto& l) { l[141] = " 5"; }, bad(142)},
        {"month thirteen", [](auto& l) { l[142] = " 13"; }, bad(143)},
        {"year before cars", [](auto& l) { l[143] = " 1"; }, bad(144)},
    };
    // Each case damages its own copy of the good lines and reads it over a full career.
    for (const auto& tc : cases) {
        auto lines = good;
        tc.damage(lines);
        CareerState copy = FullCareer(2);
        EXPECT_EQ(ReadSaveLines(lines, copy), tc.message) << tc.name;
    }
}

TEST(SaveFile, ExtensionKeepsTheSetUpTheLogAndTheWholeLevel) {
    CareerState c = FullCareer(1);
    // Level 3 does not fit the old level line, which only goes up to 2; the whole level is carried
    // in the extension.
    c.Difficulty = 3;  // Mahdoton
    c.CompletedRuns = 2;
    SaveExtras x;
    // Negative ignition timing and the analogue gauge are values that the checks below confirm
    // came back.
    x.Setup = CarSetup{4, 0, 7, 1, 30, -6, 9, 3, 5, true, false, true, GaugeType::Analogue, 0};
    x.CareerLog = {"Alku,Divisioona 5", "Nousu,Divisioona 4", ""};
    const auto lines = SaveLines(c, x);
    EXPECT_EQ(lines[136], " 2") << "the level line reads as it always did";
    EXPECT_EQ(lines[158], kSaveExtensionTag);
    EXPECT_EQ(lines[159], IntLine(kSaveExtensionVersion));

    CareerState loaded = FullCareer(2);
    std::optional<SaveExtras> back;
    ASSERT_EQ(ReadSaveLines(ThroughTheFile(lines), loaded, &back), std::nullopt);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(loaded.Difficulty, 3);
    EXPECT_EQ(loaded.CompletedRuns, 2);
    EXPECT_EQ(back->Setup.IgnitionTiming, -6);
    EXPECT_EQ(back->Setup.Gauge, GaugeType::Analogue);
    EXPECT_EQ(back->CareerLog, x.CareerLog);
    // Writing the loaded career with the block read back gives the same lines, so every block
    // field was restored.
    EXPECT_EQ(SaveLines(loaded, *back), lines) << "every field of the block came back";

    // A save made before the block loads as it always did: Mahdoton as
    // Ammattilainen, the finished runs and the set-up as they were.
    CareerState older = FullCareer(2);
    older.CompletedRuns = 5;
    // Starting from a filled optional shows that the reader clears it when the file has no block.
    back = SaveExtras{};
    ASSERT_EQ(ReadSaveLines(OldSaveLines(c), older, &back), std::nullopt);
    EXPECT_FALSE(back.has_value());
    // Without the block, the old level line holds 2 and the runs keep the career's own value of 5.
    EXPECT_EQ(older.Difficulty, 2);
    EXPECT_EQ(older.CompletedRuns, 5);

    // A later version's block: the fields this one knows are read, the rest left.
    auto newer = lines;
    // The version goes up to 2 and two fields are appended. The known fields still read, and
    // writing again gives this version's lines.
    newer[159] = " 2";
    newer.push_back(" 123");
    newer.push_back("uusi kenttä");
    CareerState fromNewer = FullCareer(2);
    ASSERT_EQ(ReadSaveLines(newer, fromNewer, &back), std::nullopt);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(SaveLines(fromNewer, *back), lines);
}

TEST(SaveFile, ADamagedExtensionIsRefusedWithItsLine) {
    SaveExtras x;
    x.CareerLog = {"Alku,Divisioona 5"};
    const auto good = SaveLines(FullCareer(1), x);
    // Lines from 160 on belong to the block: version, level, finished runs, ignition on 168, gauge
    // on 175 and the log count on 177.
    auto bad = [](int n) {
        return "Tilannetiedosto on vioittunut (rivi " + std::to_string(n) +
               "), eikä sitä voi avata. Nykyinen tilanne säilyy ennallaan.";
    };
    struct Case {
        const char* name;
        int line;  // replaced, or the file cut after it when `text` is null
        const char* text;
        std::string message;
    };
    for (const auto& tc : {Case{"no version", 160, "", bad(160)}, Case{"version 0", 160, " 0", bad(160)},
                           Case{"a fifth level", 161, " 4", bad(161)},
                           Case{"finished runs past counting", 162, " 1000", bad(162)},
                           Case{"ignition past the slider", 168, "-7", bad(168)},
                           Case{"a gauge the screen has not", 175, " 3", bad(175)},
                           Case{"log count past the end", 177, " 50", bad(177)},
                           Case{"the block cut short", 170, nullptr,
                                "Tilannetiedosto on vajaa, eikä sitä voi avata. Nykyinen tilanne säilyy ennallaan."}}) {
        // A null text cuts the file after that save line, which leaves the block incomplete. That
        // gets the short-file message, not a line number.
        auto lines = good;
        if (tc.text)
            lines[tc.line - 1] = tc.text;
        else
            lines.resize(tc.line);
        CareerState c = FullCareer(2);
        // The block is checked even though this call passes no pointer for the extras.
        EXPECT_EQ(ReadSaveLines(lines, c), tc.message) << tc.name;
    }
}

// The writer clamps each value into the range the reader accepts, so a save never refuses to open.
TEST(SaveFile, WriterKeepsNumbersWhereTheReaderTakesThem) {
    // Whatever the career holds, the game can open what it saved.
    CareerState c = FullCareer(1);
    c.Money = std::numeric_limits<std::int32_t>::min();
    c.Score = std::numeric_limits<std::int32_t>::max();
    c.FrontClearance = -5;
    c.TankRoom = 123456.7f;
    c.Week = 0;
    const auto lines = SaveLines(c);
    // Money at the int32 minimum is written as -99999999, the lowest money the reader takes.
    EXPECT_EQ(lines[1], "-99999999");
    // Front clearance of -5 is written as "0".
    EXPECT_EQ(lines[77], "0");
    CareerState loaded;
    ASSERT_EQ(ReadSaveLines(lines, loaded), std::nullopt);
    // The score is clamped to 99'999'999, the tank to 9999 and week 0 up to 1.
    EXPECT_EQ(loaded.Score, 99'999'999);
    EXPECT_EQ(loaded.TankRoom, 9999);
    EXPECT_EQ(loaded.Week, 1);
}

// Among the workshop jobs, kytkin has no done and no offered flag saved; after the load it is
// offered. mannat, saved as done, loads as done and not offered, though career 2 had it offered.
TEST(SaveFile, JobsWithoutAnOfferedLineAreOfferedUnlessDone) {
    CareerState saved = FullCareer(1);
    saved.Workshop[WorkshopJob::kytkin] = {false, false};
    saved.Workshop[WorkshopJob::mannat] = {true, false};
    // The career before the load could not buy the clutch (its car was parked) but could buy pistons.
    CareerState loaded = FullCareer(2);
    loaded.Workshop[WorkshopJob::kytkin] = {false, false};
    loaded.Workshop[WorkshopJob::mannat] = {false, true};
    ASSERT_EQ(ReadSaveLines(SaveLines(saved), loaded), std::nullopt);
    EXPECT_TRUE(loaded.Workshop.IsOffered(WorkshopJob::kytkin));
    EXPECT_TRUE(loaded.Workshop.IsDone(WorkshopJob::mannat));
    EXPECT_FALSE(loaded.Workshop.IsOffered(WorkshopJob::mannat));
}

TEST(SaveFile, StoredBytesAreShiftedLinesWithCrLf) {
    // Each character becomes one shifted byte, so Ä takes a single byte, and every line ends in CR
    // LF, the last one included. The highest character wraps round to a low byte.
    EXPECT_EQ(EncodeStoredLines({" 76", "Ä", "", "ÿ"}), std::string("#:9\r\n\xC7\r\n\r\n\x02\r\n"));
    // Unix line ends and a last line without an end read the same.
    auto lines = DecodeStoredLines("#:9\n\xC7\n\n\x02");
    ASSERT_TRUE(lines.has_value());
    EXPECT_EQ(*lines, (std::vector<std::string>{" 76", "Ä", "", "ÿ"}));
    // Empty input decodes as a file with no lines, not as a failure; the reader then calls it
    // short.
    EXPECT_EQ(DecodeStoredLines(""), std::vector<std::string>{});

    // A file shifted by another amount, or not shifted at all, is no save.
    std::string plain = " 76\r\n";
    std::string byTwo = "\"98\r\n";
    // Both texts fail to decode, so a plain text file or one shifted by another amount is refused
    // before any line is read.
    EXPECT_EQ(DecodeStoredLines(plain), std::nullopt);
    EXPECT_EQ(DecodeStoredLines(byTwo), std::nullopt);
    // A tab typed into a name would make the file unreadable; it is saved as a blank.
    EXPECT_EQ(DecodeStoredLines(EncodeStoredLines({"a\tb"})), std::vector<std::string>{"a b"});
}

TEST(SaveFile, ValueForms) {
    // Non-negative integers lead with a blank; negative ones start with the minus.
    for (auto [value, text] : {std::pair{12LL, " 12"}, {-3LL, "-3"}, {0LL, " 0"}}) EXPECT_EQ(IntLine(value), text);
    // Floats use a comma and drop a zero fraction, so 10.0 is " 10"; a float is printed in its
    // short form, so 0.1f gives " 0,1".
    for (auto [value, text] : {std::pair{double(9.4f), " 9,4"}, {10.0, " 10"}, {-3.5, "-3,5"}, {0.0, " 0"},
                               {double(0.1f), " 0,1"}, {2220.0, " 2220"}})
        EXPECT_EQ(FloatLine(value), text) << value;
    EXPECT_EQ(FlagLine(true), "True");
    EXPECT_EQ(FlagLine(false), "False");

    // The readers allow surrounding blanks and either a comma or a dot. They refuse trailing
    // letters, a second separator and empty text. Flags must be exactly "True" or "False".
    EXPECT_EQ(ReadIntLine(" 12 "), 12);
    EXPECT_EQ(ReadIntLine("-3"), -3);
    EXPECT_EQ(ReadIntLine("12a"), std::nullopt);
    EXPECT_EQ(ReadIntLine(""), std::nullopt);
    EXPECT_EQ(ReadFloatLine(" 9,4"), 9.4);
    EXPECT_EQ(ReadFloatLine("9.4 "), 9.4);
    EXPECT_EQ(ReadFloatLine("9,4,1"), std::nullopt);
    EXPECT_EQ(ReadFlagLine("True"), true);
    EXPECT_EQ(ReadFlagLine("False"), false);
    EXPECT_EQ(ReadFlagLine("Ehkä"), std::nullopt);
}

TEST(SaveFile, NamesAreNormalisedByCharacters) {
    // The suffix after the last dot is replaced by .sav only for longer stems. "Kausi1.txt" and
    // "Äijä.x" lose theirs, while "a.b", "ab.s" and "Ää.b" keep it. "Äijä" counts as four
    // characters, so length goes by characters.
    for (auto [typed, name] : {std::pair{"Kausi1.txt", "Kausi1.sav"}, {"abc", "abc.sav"}, {"a.b", "a.b.sav"},
                               {"ab.s", "ab.s.sav"}, {"", ".sav"}, {"Kausi1", "Kausi1.sav"},
                               {"Ää.b", "Ää.b.sav"}, {"Äijä.x", "Äijä.sav"}})
        EXPECT_EQ(NormaliseSaveName(typed), name) << typed;

    // An empty refusal means the name is accepted.
    EXPECT_EQ(SaveNameRefusal("Kausi1.sav"), "");
    EXPECT_EQ(SaveNameRefusal("Äijä´s.sav"), "");
    for (const char* name : {"a/b.sav", "a\\b.sav"})
        EXPECT_EQ(SaveNameRefusal(name), "Tilanteen nimessä ei voi olla merkkejä / tai \\.") << name;
    // "." becomes "..sav", which holds two dots in a row.
    EXPECT_EQ(SaveNameRefusal(NormaliseSaveName(".")), "Tilanteen nimessä ei voi olla kahta pistettä peräkkäin.");
    EXPECT_EQ(SaveNameRefusal("a\tb.sav"), "Tilanteen nimessä on merkki, jota ei voi käyttää tiedoston nimessä.");
}

TEST(SaveFile, PreviewReadsTheFirstSixLines) {
    auto lines = SaveLines(FullCareer(1));
    auto p = ReadSavePreview(lines);
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->Name, "Äijä Öhman´s - Team");
    EXPECT_EQ(p->Car, kMotorbike);
    // Money stays as text, while horsepower loses its leading blank.
    EXPECT_EQ(p->Money, "-1234");
    EXPECT_EQ(p->Horsepower, "76");
    EXPECT_EQ(p->Division, "Funny");

    lines[3] = "";
    // An empty car line gives no car rather than a refusal.
    EXPECT_EQ(ReadSavePreview(lines)->Car, CarId::None);
    lines[4] = "";
    ASSERT_TRUE(ReadSavePreview(lines).has_value()) << "a career without a name previews like any";
    EXPECT_EQ(ReadSavePreview(lines)->Name, "");
    // Horsepower past any number, money at the int32 minimum and a car number past the table each
    // refuse the whole preview.
    for (auto [line, text] : {std::pair{1, " 12345678901234567890"}, {2, "-2147483648"}, {4, " 500"}}) {
        auto edited = lines;
        edited[line - 1] = text;
        EXPECT_EQ(ReadSavePreview(edited), std::nullopt) << text;
    }
    // With fewer than six lines the division is missing, so there is no preview.
    lines.resize(5);
    EXPECT_EQ(ReadSavePreview(lines), std::nullopt);
}

}  // namespace
}  // namespace kirivo
