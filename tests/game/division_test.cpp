/*
 * Runs division races end to end through the game object: the launcher's refusals, the race card,
 * the result panel's close, night events, rival points, season ends, rival draws, the points
 * tables and sabotage. RaceFixture gives a career with a car ready to race; SeasonFixture adds a
 * name file for each division and leaves a race stopped before the lights, so Close can settle it.
 * Closing a race draws from the random source in a fixed order: a tyre-pressure roll, a night
 * roll, nine rival point gains, then the next rival, and the fixtures script the source in that
 * order. Season-end checks compare the player's points against rivals set to 5 and read the
 * results from money, score, division, sponsor and the hub's career log.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "cars/adjustments.h"
#include "cars/car_extras.h"
#include "cars/performance.h"
#include "economy/magazine.h"
#include "hub/hub.h"
#include "race_support.h"
#include "racing/division_season.h"
#include "racing/launch_checks.h"
#include "racing/points_tables.h"
#include "racing/quarter_mile.h"
#include "state/division.h"

namespace kirivo {
namespace {

using testing::RaceFixture;

// A career with every division's name file, a race just run and its panel open.
struct SeasonFixture : RaceFixture {
    // Each file gets nine lines built from its first six characters, so divari4.div yields
    // "divari-1 - Tiimi" up to "divari-9 - Tiimi", and funny.div yields "funny.-1 - Tiimi".
    explicit SeasonFixture(std::string_view car = "Picture1") : RaceFixture(car) {
        const char* files[] = {"divari4.div", "divari3.div", "divari2.div", "divari1.div", "funny.div", "topfuel.div"};
        for (const char* file : files) {
            std::string names;
            for (int k = 1; k <= 9; ++k) names += std::string(file, 6) + "-" + std::to_string(k) + " - Tiimi\n";
            dir.Write(std::string("data/") + file, names);
        }
        // A division race on the strip, stopped before the lights: the season settles its close.
        Start();
        // Stopping the start timer leaves the race on the strip before the lights, so Close has a
        // race to settle.
        setRace().StartTimer.Stop();
        host.Messages.clear();
    }
    // The result panel's "Sulje": `pressure` and `night` roll for a flat tyre and
    // the night's visitor (by default neither comes), the rivals gain `gains`,
    // rival k is drawn next.
    void Close(std::initializer_list<double> gains = {0, 0, 0, 0, 0, 0, 0, 0, 0}, double next = 0.0,
               double pressure = 0.99, double night = 0.99) {
        // Close acts on the result panel, so the panel is made visible first.
        setRace().Result.Visible = true;
        // The script is consumed in this order: pressure, night, nine gains, next rival. Defaults
        // of 0.99 keep both the flat tyre and the visitor away.
        random.Script({pressure, night});
        random.Script(gains);
        random.Script({next});
        game.Race().Close();
        // Cleared so that later draws in the test fall back to the normal random source.
        random.ClearScript();
    }
    // A night with no rival gains and rival draw at 0.0, where only the tyre and visitor rolls
    // vary.
    void Night(double pressure, double night) { Close({0, 0, 0, 0, 0, 0, 0, 0, 0}, 0.0, pressure, night); }
};

// Each case breaks the part its message names plus one that a later check would catch, so getting
// the earlier message shows the checks run in this order and stop at the first refusal.
TEST(Division, LauncherChecksInItsOrder) {
    struct Case {
        void (*breakIt)(CareerState&);
        const char* message;
    } cases[] = {
        {[](CareerState& c) { c.TankRoom = 2220; c.Car = CarId::None; }, "Ei sinulla ole bensaa osallistua kisoihin!!"},
        {[](CareerState& c) { c.Car = CarId::None; c.Part(PartKind::Engine).clear(); }, "Sinulla ei ole autoa..."},
        {[](CareerState& c) { c.Part(PartKind::Engine).clear(); c.Part(PartKind::Head).clear(); },
         "Sinulla ei ole moottoria.."},
        {[](CareerState& c) { c.Part(PartKind::Head).clear(); c.Part(PartKind::Tyre).clear(); }, "Sinulla ei ole kantta.."},
        {[](CareerState& c) { c.FinalDriveListOpen = true; c.Part(PartKind::FinalDrive).clear(); c.Part(PartKind::Gearbox).clear(); },
         "Peräsi on viallinen.."},
        {[](CareerState& c) { c.Part(PartKind::Gearbox).clear(); }, "Ei sinulla ole laatikkoa.."},
        {[](CareerState& c) { c.Part(PartKind::Rim).clear(); c.Part(PartKind::Cam).clear(); }, "Ei sinulla ole edes renkaita!!"},
        {[](CareerState& c) { c.Part(PartKind::Cam).clear(); }, "Mihis se nokka-akseli on unohtunu??"},
        {[](CareerState& c) { c.Part(PartKind::Carburettor).clear(); }, "Se on ikävä ajaa ilman kaasutinta.."},
        {[](CareerState& c) { c.Part(PartKind::ExhaustManifold).clear(); c.Part(PartKind::Turbo) = "T3"; },
         "Ilman pakosarjaa voi kyllä ajaa,mutta irrota edes se irrallinen turbo!!"},
        {[](CareerState& c) { c.Part(PartKind::Tyre).clear(); },
         "Aika turha lähteä kiihdyttään pelkillä vanteilla, osta kumet!"},
        {[](CareerState& c) { c.Part(PartKind::Intake) = "imusarja tuplille"; },
         "Sinulla on tuplakaasuttimet, mutta imusarja ei ole yhteensopiva."},
        {[](CareerState& c) { c.Part(PartKind::Intake) = "turbon imusarja"; },
         "Sinulla on turbon imusarja, mutta ei turboa! Asenna toimiva yhdistelmä."},
        {[](CareerState& c) { c.Part(PartKind::Intake) = "vakio imusarja"; },
         "Sinulla on 1-k tai 2-k kaasutin. Imusarjasi ei ole yhteensopiva."},
        {[](CareerState& c) { c.Part(PartKind::Head) = "24-v twincam"; }, "Kantesi ei täsmää moottoriin, vaihda kansi.."},
    };
    // A fresh fixture per case, so each starts from the same complete Fiat Uno.
    for (const auto& c : cases) {
        RaceFixture f;  // the Fiat Uno: injection, a four, front drive
        c.breakIt(f.c());
        f.game.DivisionSeason().StartRace();
        ASSERT_EQ(f.host.Messages.size(), 1u) << c.message;
        EXPECT_EQ(f.host.Messages[0], c.message);
        // A refused start never shows the race screen.
        EXPECT_FALSE(f.game.Screens().IsVisible(Screen::Tie));
    }
    RaceFixture f;
    // A 16-valve head still fits the Uno's four, so the start goes ahead.
    f.c().Part(PartKind::Head) = "16-v twincam";  // fits a four
    f.game.DivisionSeason().StartRace();
    EXPECT_TRUE(f.host.Messages.empty());
    EXPECT_TRUE(f.game.Screens().IsVisible(Screen::Tie));
    // A race on the strip blocks a second one.
    f.game.DivisionSeason().StartRace();
    EXPECT_TRUE(f.host.Messages.empty());
}

// Buys every catalogue model in turn at a year late enough for all of them, then checks the
// launcher finds nothing missing and nothing mismatched.
TEST(Division, EveryCarAsTheDealerSellsItMayRace) {
    // Whatever the lot holds (year, trophies, cheats aside), a car straight from
    // the dealer has all its parts and they fit together.
    RaceFixture f;
    // Year 2100 lies past every start year in the catalogue used by this test.
    f.c().Year = 2100;
    for (const CarModel& model : Catalogue()) {
        // Offer puts the model on the lot directly, so trophies and cheats do not matter here.
        f.game.Dealer().Offer(model.Key);
        f.c().Money = model.Price;
        f.host.Answers = {true};  // the old car stays with the dealer
        f.game.Dealer().Open();
        f.game.Dealer().ClickCar(FindCarByKey(model.Key));
        f.game.Dealer().Close();
        ASSERT_EQ(CarKeyOf(f.c().Car), model.Key) << model.Name;
        EXPECT_EQ(MissingPartRefusal(f.c()), std::nullopt) << model.Key << " " << model.Name;
        EXPECT_EQ(MismatchRefusal(f.c()), std::nullopt)
            << model.Key << " " << model.Name << ": " << f.c().Cylinders << " cylinders, "
            << f.c().Part(PartKind::Head) << ", " << f.c().Part(PartKind::Intake) << ", " << f.c().FuelSystem;
    }
}

// The factory pairings of intake, carburettor, rear axle and head pass the launcher; changing one
// part shows which swaps still fit.
TEST(Division, TheFactoryPairingsFitOnlyAsTheyWereSold) {
    // The Peugeot 205 has an injection intake on a carburettor: another
    // carburettor of the kind still fits it, twin carburettors do not.
    {
        RaceFixture f("Picture97");
        // A different 2-k carburettor keeps the injection intake's pairing valid, so the race
        // starts.
        f.c().Part(PartKind::Carburettor) = "40mm/40mm 2-k Dellorto";
        f.game.DivisionSeason().StartRace();
        EXPECT_TRUE(f.host.Messages.empty());
        EXPECT_TRUE(f.game.Screens().IsVisible(Screen::Tie));
    }
    {
        RaceFixture f("Picture97");
        // Twin carburettors break the pairing, and the launcher refuses with the injection-intake
        // message.
        f.c().Part(PartKind::Carburettor) = "2x45mm Weberin tuplat";
        f.game.DivisionSeason().StartRace();
        ASSERT_EQ(f.host.Messages.size(), 1u);
        EXPECT_EQ(f.host.Messages[0], "Sinulla on ruiskun imusarja, mutta ei ruiskua. Asenna toimiva yhdistelmä.");
    }
    // The Honda Prelude comes with no rear axle and races without one; the
    // Camaro's, once broken, must be replaced.
    {
        RaceFixture f("Picture18");
        ASSERT_TRUE(f.c().FinalDriveListOpen);
        // The Prelude ships with an empty final-drive slot yet an open final-drive list, and the
        // launcher accepts that.
        ASSERT_TRUE(f.c().Part(PartKind::FinalDrive).empty());
        EXPECT_EQ(MissingPartRefusal(f.c()), std::nullopt);
    }
    {
        RaceFixture f("Picture101");
        // Emptying the Camaro's final drive is refused, since its car came with one.
        f.c().Part(PartKind::FinalDrive).clear();
        EXPECT_EQ(MissingPartRefusal(f.c()), "Peräsi on viallinen..");
    }
    // The Camaro's six takes its 16-valve twincam, not an eight-valve head.
    {
        RaceFixture f("Picture101");
        EXPECT_EQ(MismatchRefusal(f.c()), std::nullopt);
        f.c().Part(PartKind::Head) = "8-venttiilinen";
        EXPECT_EQ(MismatchRefusal(f.c()), "Kantesi ei täsmää moottoriin, vaihda kansi..");
    }
}

// Starting a race copies the career's level, here 2, over the start screen's level set to 0.
TEST(Division, TheLauncherCopiesTheLevelToTheStartScreen) {
    RaceFixture f("Picture1", 2);
    f.game.StartScreen().SetLevel(0);
    f.Start();
    EXPECT_EQ(f.game.StartScreen().State().Level, 2);
}

// The race number in the heading is 10 minus races left plus 1, so 8 left gives race 3 and 1 left
// gives race 10; it stays the same after the result whether the race counted or was aborted.
TEST(Division, TheRaceCardKeepsItsRaceNumberToTheEnd) {
    // Race 3 and the season's last: the number holds through the result,
    // whether the race was counted or aborted. The races left and the place
    // that follow it are the hub's own figures of the moment.
    struct Case {
        float racesLeft;
        const char* heading;
    } seasons[] = {{8, "Divisioona 5  ·  kisa 3/10  ·  "}, {1, "Divisioona 5  ·  kisa 10/10  ·  "}};
    for (const auto& season : seasons) {
        for (bool abort : {false, true}) {
            SCOPED_TRACE(::testing::Message() << season.heading << (abort ? ", aborted" : ", lost"));
            RaceFixture f;
            f.c().DivisionRacesLeft = season.racesLeft;
            f.Start();
            EXPECT_TRUE(f.game.Race().CardHeading().starts_with(season.heading)) << f.game.Race().CardHeading();
            f.Launch();
            if (abort) {
                f.setRace().AbortVisible = true;
                f.game.Race().Abort();
            } else {
                // The player's top is set below the rival's so the race ends lost and counts.
                f.setRace().PlayerTop = 8499;
                f.setRace().RivalTop = 8900;
                f.RunToEnd();
            }
            ASSERT_TRUE(f.race().Result.Visible);
            // A counted race takes one off the races left; an abort leaves it unchanged.
            EXPECT_EQ(f.c().DivisionRacesLeft, abort ? season.racesLeft : season.racesLeft - 1);
            EXPECT_TRUE(f.game.Race().CardHeading().starts_with(season.heading)) << f.game.Race().CardHeading();
        }
    }
}

// After a breakdown empties the engine slot, closing the race recalculates performance, so the
// career and the hub both show the broken car's lower horsepower.
TEST(Division, CloseRefiguresTheCarABreakdownLeftBehind) {
    RaceFixture f("Picture66");
    f.Start();
    f.Launch();
    // A low rev threshold makes the breakdown possible on this run.
    f.setRace().RevThreshold = 1000;
    const int horsepower = f.c().Horsepower;
    f.Run(0.0, 0.01, 0.9);  // the engine lets go
    ASSERT_TRUE(f.c().Part(PartKind::Engine).empty());
    // A copy recalculated by hand gives the horsepower that Close is expected to produce.
    CareerState broken = f.c();
    RecalculatePerformance(broken, f.game.Adjustments().Settings());
    ASSERT_LT(broken.Horsepower, horsepower);

    f.game.Race().Abort();
    // Twelve values: pressure and night at 0.99, nine zero gains, and 0.0 for the next rival.
    f.random.Script({0.99, 0.99, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.0});  // a quiet night, no points, rival 1
    f.game.Race().Close();
    f.random.ClearScript();
    EXPECT_EQ(f.c().Horsepower, broken.Horsepower);
    f.game.Hub().Tick();
    EXPECT_EQ(f.game.Hub().State().HorsepowerText, std::to_string(broken.Horsepower));
}

// Closing moves the date two weeks, here from week 3 of December 1980 to week 1 of January 1981,
// and swaps the race screen back to the hub.
TEST(Division, CloseMovesTheDateTwoWeeksAndBringsTheHubBack) {
    SeasonFixture f;
    f.c().Week = 3;
    f.c().Month = 12;
    f.c().Year = 1980;
    f.game.Screens().Show(Screen::Tie);
    f.game.Screens().Hide(Screen::Kirivo);
    f.Close();
    EXPECT_EQ(f.c().Week, 1);
    EXPECT_EQ(f.c().Month, 1);
    EXPECT_EQ(f.c().Year, 1981);
    EXPECT_TRUE(f.game.Screens().IsVisible(Screen::Kirivo));
    EXPECT_FALSE(f.game.Screens().IsVisible(Screen::Tie));
    EXPECT_FALSE(f.game.Race().State().Result.Visible);
}

// The pressure roll picks a tyre: 0.0 hits the front, which stays at 7 because it is already at
// its lowest step, and 0.15 takes the rear slider down one step to 4. The night roll sends a thief
// at 0.0 and a buyer just above 1/15.
TEST(Division, NightsBringFlatTyresThievesAndBuyers) {
    SeasonFixture f;
    f.game.Adjustments().SettingsForTests().FrontPressureSlider = 7;
    f.Night(0.0, 0.99);  // the front tyre, already at 1,0
    EXPECT_EQ(f.game.Adjustments().Settings().FrontPressureSlider, 7);

    f.Night(0.15, 0.99);  // the rear loses a step
    EXPECT_EQ(f.game.Adjustments().Settings().RearPressureSlider, 4);

    // The thief takes the stereo only when one is fitted.
    f.game.CarExtras().FitStereo();
    f.Night(0.99, 0.0);
    EXPECT_FALSE(f.game.CarExtras().State().Stereo);
    EXPECT_EQ(f.host.Messages.back(),
              "Auto hi-fi laitteistosi oli varastettu yön aikana, eikä sinulla ollut varkaus vakuutusta!!");

    f.game.Magazine().Advertise("Turbo", 1234);
    const int money = f.c().Money;
    // Just above 1/15 brings the buyer, who pays the advert's price and empties the advert list.
    f.Night(0.99, 1.0 / 15 + 0.001);
    EXPECT_EQ(f.host.Messages.back(), "Joku oli ostanut osasi myynti-ilmoituksestasi, Tienasit juuri : 1234");
    EXPECT_EQ(f.c().Money, money + 1234);
    EXPECT_TRUE(f.game.Magazine().State().Adverts.empty());
    EXPECT_EQ(f.game.Magazine().State().AdvertTotal, 0);
}

TEST(Division, RivalsGainPointsButNeverMoreThanRacesRun) {
    SeasonFixture f;
    f.c().DivisionRacesLeft = 9;  // the first race of the season is run
    f.Close({0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99});
    // Rivals 1–5 gain at most 1; 6–9 could gain 2 but the cap is 1 race.
    for (int p : f.c().RivalPoints) EXPECT_EQ(p, 1);
    // Five races run, with every rival starting from 3 points.
    f.c().DivisionRacesLeft = 5;
    f.c().RivalPoints.fill(3);
    f.Close({0.0, 0.5, 0.5, 0.5, 0.5, 0.5, 0.99, 0.99, 0.99});
    // The rolls give 0 for the first three rivals, 1 for the next three and 2 for the last three.
    const std::array<std::int16_t, 9> expected = {3, 3, 3, 4, 4, 4, 5, 5, 5};
    EXPECT_EQ(f.c().RivalPoints, expected);
}

// Each row settles a season with rivals on 5 points: the player on 6 wins or moves up, on 4 drops
// or comes last, and on 5 stays. The row checks the message, the next division, prize money, score
// change, sponsor loss and whether the fuel contract opens again.
TEST(Division, SeasonEndTable) {
    struct Case {
        Division division;
        int player;  // rivals have 5
        const char* message;
        Division next;
        int money;
        int score;
        bool sponsorLost;
        bool fuelContractAgain;
    } cases[] = {
        {Division::Funny, 6, "Onneksi olkoon, FunnyCar sarjan voitto!!. 7000 mk!!", Division::TopFuel, 7000, 10, false,
         false},
        {Division::TopFuel, 6,
         "Onneksi olkoon, TopFuel sarjan voitto!!. 10.000 mk!!. Aloitat uudestaan 5 divisioonasta, Muista katsoa "
         "TopTen sekä koodit",
         Division::Fifth, 10000, 10, false, false},
        // The drop out of the funny cars ends the fuel contract like any other drop.
        {Division::Funny, 4, "Tipahdit alempaan Divisioonaan.Menetit sponsorisi..", Division::First, 0, -15, true,
         true},
        {Division::First, 6, "Onneksi olkoon, Olet Suomen mestari Divisioona taulukossa!! 5.000 mk!!", Division::Funny,
         5000, 10, false, false},
        {Division::Fifth, 6, "Nousit Divisioonassasi!! Kannustusta 1000 mk", Division::Fourth, 1000, 10, false, false},
        {Division::Second, 6, "Nousit Divisioonassasi!! Kannustusta 1000 mk", Division::First, 1000, 10, false, false},
        {Division::Fifth, 4, "5 Divisioonan viimeinen, Menetit sponsorisi ja olet vielä surkea!!", Division::Fifth, 0,
         -30, true, true},
        {Division::First, 4, "Tipahdit alempaan Divisioonaan.Menetit sponsorisi..", Division::Second, 0, -12, true,
         true},
        {Division::Fourth, 4, "Tipahdit alempaan Divisioonaan.Menetit sponsorisi..", Division::Fifth, 0, -12, true,
         true},
        {Division::Third, 5, "Pysyit Divisioonassasi. Kannusturahaa 500 mk", Division::Third, 500, -1, false, false},
        {Division::TopFuel, 4, "Pysyit Divisioonassasi. Kannusturahaa 500 mk", Division::TopFuel, 500, -1, false,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << DivisionText(c.division) << " " << c.player);
        SeasonFixture f;
        f.c().Division = c.division;
        // No races left, so this Close ends the season.
        f.c().DivisionRacesLeft = 0;
        f.c().PlayerPoints = static_cast<std::int16_t>(c.player);
        f.c().RivalPoints.fill(5);
        // A sponsor is set so that the rows with sponsorLost can show it being cleared.
        f.c().SponsorPay = 30;
        f.c().SponsorIndex = 3;
        f.c().FuelContractOpen = false;
        const int money = f.c().Money, score = f.c().Score;
        f.Close();
        ASSERT_FALSE(f.host.Messages.empty());
        EXPECT_EQ(f.host.Messages[0], c.message);
        EXPECT_EQ(f.c().Division, c.next);
        EXPECT_EQ(f.c().Money - money, c.money);
        EXPECT_EQ(f.c().Score - score, c.score);
        EXPECT_EQ(f.c().SponsorPay == 0, c.sponsorLost);
        EXPECT_EQ(f.c().SponsorIndex == 0, c.sponsorLost);
        EXPECT_EQ(f.c().FuelContractOpen, c.fuelContractAgain);
        // Every season end resets the race count to 10 and the player's points to 0.
        EXPECT_EQ(f.c().DivisionRacesLeft, 10);
        EXPECT_EQ(f.c().PlayerPoints, 0);
        EXPECT_EQ(f.game.Hub().State().CareerLog.back(), "Divisioonassa " + std::string(DivisionText(c.next)));
        // The new division's rivals, from its own file.
        const std::string file(DivisionInfo(c.next).RivalFile);
        // No divari5.div is written by the fixture, so the rival name check is skipped for that
        // file.
        if (file != "divari5.div") {
            // Names come from the fixture's file, e.g. "divari-1 - Tiimi" for the division 4 file.
            EXPECT_EQ(f.c().RivalName[0], file.substr(0, 6) + "-1 - Tiimi");
        }
        for (int p : f.c().RivalPoints) EXPECT_EQ(p, 0);
    }
}

// Winning the first division also marks its trophy, shows the cup button and collects an open loan
// after the prize: 5000 in, 2500 out.
TEST(Division, SeasonEndSetsTrophyMarksAndCollectsTheLoan) {
    SeasonFixture f;
    f.c().Division = Division::First;
    f.c().DivisionRacesLeft = 0;
    f.c().PlayerPoints = 9;
    f.c().LoanDebt = 2500;
    const int money = f.c().Money;
    f.Close();
    EXPECT_TRUE(f.c().Trophies[Trophy::smpokaali].Won);
    EXPECT_TRUE(f.game.Hub().State().CupButtonVisible);
    ASSERT_EQ(f.host.Messages.size(), 2u);
    EXPECT_EQ(f.host.Messages[1], "Koronkiskuri tuli noutaan velkansa takaisin.");
    EXPECT_EQ(f.c().Money, money + 5000 - 2500);
    EXPECT_EQ(f.c().LoanDebt, 0);
    const auto& log = f.game.Hub().State().CareerLog;
    // The trophy entry comes just before the new-division entry in the career log.
    EXPECT_EQ(log[log.size() - 2], "SM Divari voitto");
    EXPECT_EQ(log.back(), "Divisioonassa Funny");
}

// Every division's own text reads back to that division; other numbers below two, including "0",
// "-1" and "1,5", read as the first division; anything else gives no division.
TEST(Division, TextsReadBackAndAnyOtherNumberBelowTwoIsTheFirst) {
    for (const DivisionRow& row : kDivisions) EXPECT_EQ(DivisionFromText(row.Text), row.Id) << row.Text;
    for (const char* text : {"0", "-1", "1,5"}) EXPECT_EQ(DivisionFromText(text), Division::First) << text;
    for (const char* text : {"huh", "", "6", "funny"}) EXPECT_EQ(DivisionFromText(text), std::nullopt) << text;
}

// The next rival's horsepower is its table figure plus the rivals' points plus 5 per difficulty
// level, e.g. 250 + 4 + 2 × 5 = 264; the ratio and car come from the same table cell.
TEST(Division, NextRivalFromTheTablePlusDifficulty) {
    struct Case {
        // "0" reads back as the first division.
        const char* division;  // as the files name it
        int difficulty;
        // The roll chooses which of the nine rivals' cells is used.
        double roll;  // picks k
        int points;
        int hp;
        double ratio;
        const char* car;
    } cases[] = {
        {"5", 1, 0.0, 0, 60 + 5, 4.4, "Renault Tipparellu 1.0l"},
        {"3", 2, 0.5, 4, 4 + 250 + 10, 8.9, "Opel kadett 2.0 Gsi"},
        {"0", 0, 0.99, 2, 2 + 630, 12.4, "Riemukupla special"},
        {"Funny", 1, 6.5 / 9, 0, 670 + 5, 13.6, "Manta edition FunnyCar"},
        {"TopFuel", 3, 0.99, 1, 1 + 765 + 15, 16.3, "Top Fuel Car"},
        {"5", 1, 0.99, 0, 120 + 5, 5.2, "Talbot 1.5"},
    };
    for (const auto& c : cases) {
        SeasonFixture f;
        ASSERT_TRUE(DivisionFromText(c.division)) << c.division;
        f.c().Division = *DivisionFromText(c.division);
        f.c().Difficulty = static_cast<std::int16_t>(c.difficulty);
        f.c().RivalPoints.fill(static_cast<std::int16_t>(c.points));
        f.random.Script({c.roll});
        f.game.DivisionSeason().DrawNextRival();
        EXPECT_EQ(f.c().RivalHorsepower, c.hp) << c.division;
        EXPECT_NEAR(f.c().RivalRatio, c.ratio, 1e-9) << c.division;
        ASSERT_NE(f.c().RivalCar, CarId::None) << c.division;
        EXPECT_EQ(CarModelOf(f.c().RivalCar).Name, c.car) << c.division;
    }
}

// Every rival cell names a catalogue car; the first four top-fuel cells are distinct, and the
// fifth repeats the first.
TEST(Division, EveryRivalCarIsACatalogueCarAndTheTopFuelsAreToldApart) {
    for (const DivisionRow& row : kDivisions)
        for (int k = 1; k <= 9; ++k) EXPECT_TRUE(IsCatalogueCar(RivalCell(row.Id, k).Car)) << row.Text << "," << k;
    // The four top-fuel cars are different pictures, first to fourth.
    std::vector<CarId> topFuel;
    for (int k = 1; k <= 4; ++k) topFuel.push_back(RivalCell(Division::TopFuel, k).Car);
    std::sort(topFuel.begin(), topFuel.end());
    // Sorted then deduplicated: unique returns end only when no two of the four are equal.
    EXPECT_EQ(std::unique(topFuel.begin(), topFuel.end()), topFuel.end());
    EXPECT_EQ(RivalCell(Division::TopFuel, 5).Car, RivalCell(Division::TopFuel, 1).Car);
}

// The table is sorted by points as numbers, so 10 comes before 9, and when points tie the player
// comes before the rival.
TEST(Division, PointsTableOrdersByPointsNotByText) {
    SeasonFixture f;
    f.c().PlayerPoints = 9;
    f.c().RivalPoints = {10, 2, 9, 0, 0, 0, 0, 0, 1};
    const auto lines = DivisionTableLines(f.c());
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], "10 - A.Yksi - Tiimi1");
    EXPECT_EQ(lines[1], "9 - Kuski - Tiimi");  // the player before an equal rival
    EXPECT_EQ(lines[2], "9 - C.Kolme - Tiimi3");
    EXPECT_EQ(lines[3], "2 - B.Kaksi - Tiimi2");
    EXPECT_EQ(lines[9], "0 - H.Kahdeksan - Tiimi8");
    // The long-distance table shows the player with 0 points.
    EXPECT_EQ(LongTableLines(f.c())[0], "0 - Kuski - Tiimi");
}

// Sabotage costs 300 and needs a yes to the terms; when caught, the player loses previous points,
// pays a 2000 fine and loses the engine, while the race's rival is weakened and the order is spent
// at the third red light.
TEST(Division, SabotageIsBoughtUsedAndSometimesCaught) {
    SeasonFixture f;
    // One mark under the 300 price, so only the refusal appears.
    f.c().Money = 299;
    f.game.PointsTables().Open();
    EXPECT_TRUE(f.game.Screens().IsVisible(Screen::Taulukko));
    f.game.PointsTables().OrderSabotage();
    EXPECT_EQ(f.host.Messages.back(), "Ei sinulla ole varaa");

    f.c().Money = 3000;
    f.host.Answers = {false};
    f.game.PointsTables().OrderSabotage();
    EXPECT_FALSE(f.game.PointsTables().State().SabotageOrdered);
    f.host.Answers = {true};
    f.game.PointsTables().OrderSabotage();
    EXPECT_EQ(f.host.Questions.back(),
              "Sabotoinnin ehdot|Seuraavan vastustajan sabotointi maksaa 300. Kiinnijäämisestä ja epäonnistumisesta "
              "on omat riskinsä.");
    // 3000 minus 300 leaves 2700.
    EXPECT_EQ(f.c().Money, 2700);
    EXPECT_TRUE(f.game.PointsTables().State().SabotageOrdered);
    EXPECT_FALSE(f.game.PointsTables().State().SabotageButtonEnabled);
    f.game.PointsTables().Close();

    f.c().RivalHorsepower = 100;
    f.c().RivalRatio = 4;
    f.c().PlayerPoints = 3;
    f.host.Messages.clear();
    // Rolls for the set-up and then for getting caught, with the caught result coming from the
    // later values.
    f.random.Script({0.0, 0.5, 0.0, 0.0, 0.9, 0.0});  // set-up, then caught
    f.game.DivisionSeason().StartRace();
    f.random.ClearScript();
    ASSERT_EQ(f.host.Messages.size(), 1u);
    EXPECT_EQ(f.host.Messages[0],
              "Jäit sabotoinnista kiinni. Menetit edelliset pisteesi, ja tämän kisan jälkeen moottorisi.Lisäksi sait "
              "2000 mk sakot!!");
    // 2700 minus the 2000 fine leaves 700.
    EXPECT_EQ(f.c().Money, 700);
    EXPECT_TRUE(f.c().Part(PartKind::Engine).empty());
    EXPECT_EQ(f.c().PlayerPoints, 0);
    // The race's rival is got at; the points tables still show the rival as drawn.
    EXPECT_EQ(f.race().RivalHorsepower, 30);
    EXPECT_NEAR(f.race().RivalRatio, 3.8, 1e-9);
    // The weakened horsepower of 30 and ratio of 3.8 apply only to the race; the career's drawn
    // rival stays at 100.
    EXPECT_EQ(f.c().RivalHorsepower, 100);
    EXPECT_EQ(f.race().SabotageLevel, 50);
    EXPECT_TRUE(f.game.PointsTables().State().SabotageButtonEnabled);
    // Used up at the third red light.
    f.LightsTo(59);
    EXPECT_TRUE(f.game.PointsTables().State().SabotageOrdered);
    f.LightsTo(60);
    EXPECT_FALSE(f.game.PointsTables().State().SabotageOrdered);
}

// A sabotage order blocks a second sale, and it stays in place through a false start until the
// third red light of a later race spends it.
TEST(Division, ASecondSabotageIsNotSoldWhileOneWaits) {
    SeasonFixture f;
    f.c().Money = 3000;
    f.host.Answers = {true, true};
    f.game.PointsTables().OrderSabotage();
    ASSERT_TRUE(f.game.PointsTables().State().SabotageOrdered);
    f.game.PointsTables().OrderSabotage();
    // Only the first order was charged and asked about.
    EXPECT_EQ(f.c().Money, 2700);
    EXPECT_EQ(f.host.Questions.size(), 1u);

    // A false start before the third red light leaves the order waiting for
    // the next race, and the race has opened the button again: still no sale.
    f.game.Race().Close();  // the fixture's race, stopped at the lights
    f.Start();
    f.LightsTo(30);
    // Space at light tick 30 is a false start before the third red light, so the order stays.
    f.game.Race().KeyDown(RaceKey::Space);
    ASSERT_TRUE(f.game.PointsTables().State().SabotageOrdered);
    EXPECT_FALSE(f.game.PointsTables().CanOrderSabotage());
    const int money = f.c().Money;
    f.host.Answers = {true};
    f.game.PointsTables().OrderSabotage();
    EXPECT_EQ(f.c().Money, money);
    EXPECT_EQ(f.host.Questions.size(), 1u);

    // Once the order is spent at the next race's third red light, a new one sells.
    f.Close();
    f.Start();
    f.LightsTo(60);
    EXPECT_TRUE(f.game.PointsTables().CanOrderSabotage());
    const int before = f.c().Money;
    f.game.PointsTables().OrderSabotage();
    EXPECT_EQ(f.c().Money, before - 300);
}

// Rival info costs 50: 49 is refused, and 50 leaves 0 after showing the drawn rival's figures.
TEST(Division, RivalInfoCostsFifty) {
    SeasonFixture f;
    f.c().Money = 49;
    f.game.PointsTables().BuyRivalInfo();
    EXPECT_EQ(f.host.Messages.back(), "Ei ole varaa..");
    f.c().Money = 50;
    f.c().RivalHorsepower = 65;
    f.c().RivalRatio = 4.5;
    f.game.PointsTables().BuyRivalInfo();
    EXPECT_EQ(f.c().Money, 0);
    // The ratio is shown with a decimal comma.
    EXPECT_EQ(f.host.Messages.back(), "Lyhyen matkan auton : hevosvoimat :65 - välityssuhde :4,5                "
                                      "Pitkänmatkan auton : 55 - välityssuhde :3,5");
}

// Races a full season against weak rivals, restoring the car after each race, and checks that the
// season ends only after ten counted races, shown by the career log's second entry.
TEST(Division, ASeasonEndsAfterItsTenthCountedRace) {
    SeasonFixture f("Picture66");
    // A fixed seed makes the run repeat the same way each time.
    f.random.Seed(5);
    const auto parts = f.c().Parts;
    int races = 0;
    // Stops when the log gains its season-end entry, or after 40 races so a failing run cannot
    // loop forever.
    for (; races < 40 && f.game.Hub().State().CareerLog.size() == 1; ++races) {
        f.c().RivalHorsepower = 20;  // a weak field
        f.game.DivisionSeason().StartRace();
        ASSERT_TRUE(f.game.Screens().IsVisible(Screen::Tie)) << races;
        // Rev it to about 20 at the line and go at the first chance.
        for (int i = 0; i < 200 && f.game.Race().State().StartTimer.Running; ++i) {
            while (f.race().Revs < 20) f.game.Race().KeyDown(RaceKey::Up);
            f.game.Race().StartTick();
            // Space is pressed once the lights have reached tick 66.
            if (f.race().LightTicks >= 66) f.game.Race().KeyDown(RaceKey::Space);
        }
        // Bounded so a race that never finishes cannot hang the test.
        for (int i = 0; i < 5000 && f.game.Race().State().RunTimer.Running; ++i) f.game.Race().RunTick();
        // A race still running after the bound is aborted, so Close always has a result to settle.
        if (f.game.Race().Running()) f.game.Race().Abort();
        f.game.Race().Close();
        // Whatever broke is put back, as the player would in the shop.
        f.c().Parts = parts;
        // Fuel and tyres are reset too, so the launcher never refuses the next start.
        f.c().TankRoom = 0;
        f.c().TyreWear = 10;
    }
    ASSERT_EQ(f.game.Hub().State().CareerLog.size(), 2u) << races;
    EXPECT_EQ(f.game.Hub().State().CareerLog.back(), "Divisioonassa " + std::string(DivisionText(f.c().Division)));
    EXPECT_EQ(f.c().DivisionRacesLeft, 10);
    // Aborted races do not count, so ten or more races may be needed.
    EXPECT_GE(races, 10);
}

}  // namespace
}  // namespace kirivo
