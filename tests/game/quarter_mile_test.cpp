/*
 * Tests the quarter-mile race through RaceFixture. Start sets up the race; LightsTo and Light
 * advance the start lights; KeyDown sends gas, launch and nitrous; Launch gets the car away; Run
 * and RunToEnd advance the run, with the numbers passed in standing for that tick's rolls. The
 * usual order is: set up the career, Start, optionally Launch, overwrite race fields through
 * setRace(), then tick. After the ticks the tests read the race state, the career, the host
 * messages and the news. FinishFixture prepares a car just short of the line. Pure helpers such as
 * StripBackground, DigitalBarWidth and the engine sound lookups are checked directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "cars/adjustments.h"
#include "cars/car_extras.h"
#include "common/rounding.h"
#include "economy/news.h"
#include "race_support.h"
#include "racing/quarter_mile.h"

namespace kirivo {
namespace {

using testing::RaceFixture;

TEST(QuarterMile, SetUpPutsBothCarsOnTheLineAndChargesTheTyres) {
    RaceFixture f;
    // The sponsor's pay lands in Money at the start, and the tyres lose wear there: 7.6 comes back
    // as exactly 6.
    f.c().SponsorPay = 25;
    f.c().TyreWear = 7.6f;
    const int money = f.c().Money;
    f.Start();
    EXPECT_TRUE(f.game.Screens().IsVisible(Screen::Tie));
    EXPECT_FALSE(f.game.Screens().IsVisible(Screen::Kirivo));
    EXPECT_TRUE(f.race().StartTimer.Running);
    EXPECT_TRUE(f.race().LightBoardVisible);
    EXPECT_EQ(f.race().StartTimer.IntervalMs, 40);  // a new career's "300-600 Mhz"
    EXPECT_EQ(f.c().TyreWear, 6);
    EXPECT_EQ(f.c().Money, money + 25);
    EXPECT_EQ(f.race().Revs, 1);
    EXPECT_EQ(f.race().PlayerLeft, 240);
    EXPECT_EQ(f.race().RivalLeft, 1560);
    EXPECT_EQ(f.race().Background, 1);
    EXPECT_FALSE(f.race().HareOut);
    EXPECT_EQ(f.race().RivalSticker, 0);
    // The race copies the car's horsepower into its own Power, which later events such as
    // breakdowns, worn tyres and an empty tank cut without touching the career figure.
    EXPECT_EQ(f.race().Power, f.c().Horsepower);
    // 76 hp × 3 plus the normal level's 200.
    EXPECT_EQ(f.race().RiskPoints, f.c().Horsepower * 3 + 200);
}

// The strip picture grows with both the division and the roll. For example, Fifth gives 1 at roll
// 0 and 3 at roll 2, while First and TopFuel reach 6 at roll 2.
TEST(QuarterMile, BackgroundGrowsWithTheDivision) {
    struct Case {
        Division division;
        int roll;
        int picture;
    } cases[] = {{Division::Fifth, 0, 1},  {Division::Fifth, 2, 3}, {Division::Fourth, 0, 2},
                 {Division::Second, 2, 5}, {Division::First, 2, 6}, {Division::Funny, 0, 4},
                 {Division::TopFuel, 2, 6}};
    for (const auto& c : cases)
        EXPECT_EQ(StripBackground(c.division, c.roll), c.picture) << DivisionText(c.division) << c.roll;
}

TEST(QuarterMile, RiskPointsAddUpInTheirOrder) {
    // The second argument sets the level, and level 0 is the one whose risk total is halved.
    RaceFixture f("Picture1", 0);
    f.c().Workshop[WorkshopJob::rajoitin].Done = 1;
    f.c().Workshop[WorkshopJob::laskettu].Done = 1;
    f.c().Workshop[WorkshopJob::mannat].Done = 1;
    f.c().BoostPressure = 1.3;
    f.game.Adjustments().SettingsForTests().NitrousCheckDue = true;
    f.Start();
    // 228 + 200 + 100 + 250 + 250 − 100, halved at the easiest level.
    const int hp3 = f.c().Horsepower * 3;
    // Integer division: an odd total loses its half point.
    EXPECT_EQ(f.race().RiskPoints, (hp3 + 200 + 100 + 250 + 250 - 100) / 2);
}

// At 64 ticks Space is a false start; from 65 on it is a launch.
TEST(QuarterMile, SpaceBelowSixtyFiveTicksIsAFalseStartFromThenOnALaunch) {
    for (int ticks : {64, 65}) {
        RaceFixture f;
        f.Start();
        f.LightsTo(ticks);
        ASSERT_EQ(f.race().LightTicks, ticks);
        f.game.Race().KeyDown(RaceKey::Space);
        // A false start ends the race and resets LightTicks. It still uses one of the division's
        // races: 10 untouched, as the abort test shows, becomes 9.
        if (ticks == 64) {
            EXPECT_EQ(f.race().End, RaceEnd::FalseStart);
            EXPECT_EQ(f.race().Result.Winner, "Varaslähtö");
            EXPECT_EQ(f.race().Result.WinnerColour, LabelColour::Red);
            EXPECT_TRUE(f.race().Result.Visible);
            EXPECT_FALSE(f.race().Running());
            EXPECT_EQ(f.race().LightTicks, 0);
            EXPECT_EQ(f.c().DivisionRacesLeft, 9);
        } else {
            EXPECT_TRUE(f.race().RunTimer.Running);
            EXPECT_FALSE(f.race().StartTimer.Running);
            EXPECT_FALSE(f.race().LightBoardVisible);
            // The reaction time is the light tick count taken as hundredths, so 65 ticks give 0.65
            // s.
            EXPECT_EQ(f.race().ReactionHundredths, 65);
        }
    }
}

// The first red comes at 20 ticks and the third at 60. At 80 the middle light shows green.
TEST(QuarterMile, LightsTurnRedEveryTwentyTicksAndGreenAtEighty) {
    RaceFixture f;
    f.Start();
    f.LightsTo(19);
    EXPECT_EQ(f.race().Lights[0], Light::Black);
    f.LightsTo(20);
    EXPECT_EQ(f.race().Lights[0], Light::Red);
    f.LightsTo(60);
    EXPECT_EQ(f.race().Lights[2], Light::Red);
    f.LightsTo(80);
    EXPECT_EQ(f.race().Lights[1], Light::Green);
}

// The launch scales the floored ratio by 0.05 per rev: 20 revs keep it (×1.0), 28 raise it by 1.4,
// and 2 revs are lifted to 4, giving ×0.2. Grip loses 0.3 per rev, so 20 revs cost 6 points.
// RevThreshold is Power × 1.5 / GearCount rounded half to even; for example, 76 hp and 4 gears
// give 28.5, which becomes 28.
TEST(QuarterMile, LaunchRevsTradeRatioAgainstGrip) {
    struct Case {
        int revs;
        double ratioFactor;
    } cases[] = {{20, 1.0}, {28, 1.4}, {2, 0.2}};  // below 4 the launch lifts the revs to 4
    for (const auto& c : cases) {
        RaceFixture f;
        f.Start();
        f.LightsTo(70);
        f.setRace().Revs = c.revs;
        const double ratio = f.race().Gearing, grip = f.race().Grip;
        f.game.Race().KeyDown(RaceKey::Space);
        const int revs = std::max(c.revs, 4);
        EXPECT_EQ(f.race().Revs, revs);
        EXPECT_DOUBLE_EQ(f.race().Gearing, std::floor(ratio) * 0.05 * revs) << c.revs;
        EXPECT_DOUBLE_EQ(f.race().Grip, std::floor(grip) - revs * 0.3) << c.revs;
        EXPECT_EQ(f.race().RevThreshold, RoundHalfEven(f.race().Power * 1.5 / f.c().GearCount));
    }
}

TEST(QuarterMile, ConstantRevsHoldTwentyWhateverTheGas) {
    RaceFixture f;
    f.game.Adjustments().SettingsForTests().ConstantRevs = true;
    f.Start();
    for (int i = 0; i < 5; ++i) f.game.Race().KeyDown(RaceKey::Up);
    f.Light(0.99, 0.5, 0.9);  // the blip of the gas rolls for a pop, and none comes
    EXPECT_EQ(f.race().Revs, 20);
    const double ratio = f.race().Gearing;
    f.LightsTo(70);
    f.game.Race().KeyDown(RaceKey::Space);
    EXPECT_DOUBLE_EQ(f.race().Gearing, std::floor(ratio));
}

// Each light tick takes RevStep off the revs, so 10 − 4 = 6.
TEST(QuarterMile, RevsFallByTheStepAndTheLimiterCostsRisk) {
    RaceFixture f;
    f.Start();
    f.setRace().RevStep = 4;
    f.setRace().Revs = 10;
    f.Light();
    EXPECT_EQ(f.race().Revs, 6);

    // Analogue or no gauge: above 24 risk grows, the limiter cuts at 26 to 25.
    const double risk = f.race().RiskPoints;
    // Revs of 27 add 3 risk, then the limiter cuts them to 25 and the step takes them to 21.
    f.setRace().Revs = 27;
    f.Light();
    EXPECT_EQ(f.race().RiskPoints, risk + 3);
    EXPECT_EQ(f.race().Revs, 25 - 4);

    // Digital gauge without the limiter: only above 28, by 4.
    f.game.Adjustments().SettingsForTests().DigitalChecked = true;
    // With the digital gauge and this job done, 29 revs add 4 more risk, for 7 in all, and are cut
    // to 28 before the step brings them to 24.
    f.c().Workshop[WorkshopJob::rajoitin].Done = 1;
    f.setRace().Revs = 29;
    f.Light();
    EXPECT_EQ(f.race().RiskPoints, risk + 7);
    EXPECT_EQ(f.race().Revs, 28 - 4);
}

// The bar width comes from a table rather than a single slope, since 10 gives 500 but 11 already
// gives 600. From 28 revs up it stays at 2000.
TEST(QuarterMile, DigitalBarFollowsItsTable) {
    EXPECT_EQ(DigitalBarWidth(0), 0);
    EXPECT_EQ(DigitalBarWidth(10), 500);
    EXPECT_EQ(DigitalBarWidth(11), 600);
    EXPECT_EQ(DigitalBarWidth(14), 850);
    EXPECT_EQ(DigitalBarWidth(28), 2000);
    EXPECT_EQ(DigitalBarWidth(40), 2000);
}

// A tick's gain is gearing × power × 0.005, as the breakdown test also uses, with a minimum of one
// unit. For example, 4 × 100 × 0.005 = 2 takes 150 to 152. For the stock Mosse, 3 × 45 × 0.005 =
// 0.675 becomes a unit. The cap is 1.5 × power, 150 here.
TEST(QuarterMile, SpeedsGrowByAtLeastAUnitUpToOneAndAHalfTimesThePower) {
    // Speed before the tick, power, gearing, speed after: a gain below a unit
    // still moves the car on a unit; past the cap nothing grows.
    struct Case {
        float speed;
        double power, gearing;
        float after;
    } cases[] = {
        {150, 100, 4, 152},       // at the cap it still grows, by its own gain
        {10.7f, 100, 1, 11},      // a gain of 0,5 is floored away: a unit instead
        {1, 45, 3, 2},            // a stock Mosse revved to 20 at the line
        {150.5f, 100, 4, 150.5f}, // past the cap it stays
    };
    for (const auto& c : cases) {
        RaceFixture f;
        f.Start();
        f.Launch();
        f.setRace().RevThreshold = 1000;
        f.setRace().Power = c.power;
        f.setRace().Gearing = c.gearing;
        f.setRace().PlayerTop = 5000;  // past the grip push
        f.setRace().PlayerSpeed = c.speed;
        f.setRace().RivalReleased = 1;
        f.setRace().RivalHorsepower = static_cast<int>(c.power);
        f.setRace().RivalRatio = c.gearing / 1.4;  // the rival's gain at 0,007 is the player's at 0,005
        f.setRace().RivalSpeed = c.speed;
        f.Run();
        EXPECT_FLOAT_EQ(f.race().PlayerSpeed, c.after) << c.speed;
        EXPECT_FLOAT_EQ(f.race().RivalSpeed, c.after) << c.speed;
    }
    // The same for a rival away before the player, under the green lights.
    RaceFixture f;
    f.Start();
    f.LightsTo(80);
    f.setRace().RivalReleased = 1;
    // 18 × 3.2 × 0.007 = 0.4032 is under a unit, so the released rival still moves on by one.
    f.setRace().RivalHorsepower = 18;  // a sabotaged 60 hp
    f.setRace().RivalRatio = 3.2;
    f.Light();
    EXPECT_FLOAT_EQ(f.race().RivalSpeed, 2);
    EXPECT_EQ(f.race().RivalTop, 2);
}

TEST(QuarterMile, AStockMosseGetsToTheLine) {
    RaceFixture f("Picture2");
    ASSERT_EQ(CarModelOf(f.c().Car).Name, "Mosse 1.0l");
    f.Start();
    for (int i = 0; i < 70; ++i) {
        while (f.race().Revs < 20) f.game.Race().KeyDown(RaceKey::Up);
        f.Light();
    }
    f.game.Race().KeyDown(RaceKey::Space);
    int ticks = 0;
    // The loop is capped at 1000 ticks, so a car that never arrives fails the expectations instead
    // of hanging the test.
    for (; ticks < 1000 && f.race().RunTimer.Running; ++ticks) f.Run(0.9, 0.9, 0.9, {0.5, 0.5, 0.5, 0.5});
    EXPECT_EQ(f.race().End, RaceEnd::Finish);
    EXPECT_TRUE(f.race().Result.Breakdowns.empty());
    // From a standstill a unit faster every tick to its cap of 67: some 160 ticks.
    EXPECT_LT(ticks, 200);
}

TEST(QuarterMile, TheCheapCarsOfTheFirstYearsAllGetToTheLine) {
    // Every car a new career can buy with its money, raced as a player would:
    // the gas floored to about 20 at the line, away at the first chance. Chance
    // decides the rest; whatever breaks, the car still gets to the line.
    int raced = 0;
    // Only cars on offer in 1980 at 3000 or less qualify, the price the hardest start can afford.
    // Each is raced with three seeds.
    for (const CarModel& model : Catalogue()) {
        const bool offered =
            model.Offer == CarOffer::Always || (model.Offer == CarOffer::FromYear && model.FromYear <= 1980);
        if (!offered || model.Price > 3000) continue;
        for (std::uint64_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(::testing::Message() << model.Name << ", seed " << seed);
            RaceFixture f(model.Key, 2);  // the hardest start: 3000 mk
            f.random.Seed(seed);
            f.game.DivisionSeason().StartRace();
            ASSERT_TRUE(f.race().StartTimer.Running);
            for (int i = 0; i < 200 && f.race().StartTimer.Running; ++i) {
                while (f.race().Revs < 20) f.game.Race().KeyDown(RaceKey::Up);
                f.game.Race().StartTick();
                // Space only from 66 light ticks on, clear of the 65-tick false-start limit.
                if (f.race().LightTicks >= 66) f.game.Race().KeyDown(RaceKey::Space);
            }
            int ticks = 0;
            for (; ticks < 1000 && f.race().RunTimer.Running; ++ticks) f.game.Race().RunTick();
            // A rival jump start ends the race before any run, so that seed neither passes nor
            // fails and is not counted.
            if (f.race().End == RaceEnd::RivalJumpStart) continue;  // no run at all
            EXPECT_EQ(f.race().End, RaceEnd::Finish);
            EXPECT_LT(ticks, 400);
            ++raced;
        }
    }
    // More than ten counted runs guards against the offer and price filter leaving almost nothing
    // to test.
    EXPECT_GT(raced, 10);
}

TEST(QuarterMile, TheSoundSwitchNeverChangesTheRace) {
    // The same race with the effects on and off, gas pressed all the way.
    auto race = [](bool effects) {
        RaceFixture f("Picture66");
        f.random.Seed(99);
        // Only the effects switch changes; the music switch keeps its current value.
        f.game.Sound().SetSwitches({f.game.Sound().MusicOn(), effects});
        f.Start();
        for (int i = 0; i < 70; ++i) {
            for (int press = 0; press < 3; ++press) f.game.Race().KeyDown(RaceKey::Up);
            f.game.Race().StartTick();
        }
        f.game.Race().KeyDown(RaceKey::Space);
        for (int i = 0; i < 3000 && f.race().RunTimer.Running; ++i) f.game.Race().RunTick();
        // Top position, gear ticks, grip, clock and money are compared together, so any difference
        // in the run shows up.
        return std::tuple(f.race().PlayerTop, f.race().GearTicks, f.race().Grip, f.race().Clock, f.c().Money);
    };
    const auto on = race(true);
    EXPECT_EQ(on, race(false));
    EXPECT_GT(std::get<1>(on), 1) << "the car changed gear";
}

// Breakdown kind, what the car needs for it, the list text, the part lost, hp after (from 200).
struct BreakdownCase {
    int kind;
    const char* text;
    PartKind part;
    bool takesPart;
    double hp;
    // Which of the three track sprites should be visible after the breakdown.
    bool oil, debris, pipe;
};

TEST(QuarterMile, EveryBreakdownKindWithItsEffects) {
    const BreakdownCase cases[] = {
        {1, "Alakerta", PartKind::Engine, true, 30, true, false, false},
        {2, "Kansi kieroon", PartKind::Head, true, 30, true, false, false},
        {3, "Nokka sileäksi", PartKind::Cam, true, 30, true, false, false},
        {4, "Perä laukesi", PartKind::FinalDrive, true, 20, true, false, false},
        {5, "Turbon laakerit", PartKind::Turbo, true, 80, false, true, false},
        {6, "Laatikko remonttiin", PartKind::Gearbox, true, 100, true, false, false},
        {7, "Putkisto poikki", PartKind::ExhaustPipe, false, 140, false, false, true},
        {8, "Imusarja suli", PartKind::Intake, true, 140, false, true, false},
    };
    for (const auto& bc : cases) {
        RaceFixture f("Picture66");
        // The offered lock, the standard final drive and a clearance of 10 give every kind the
        // condition it needs, so only the roll decides which breakdown comes.
        f.c().Workshop[WorkshopJob::lukko].Offered = true;
        f.c().Part(PartKind::FinalDrive) = "vakio perä";
        f.c().FrontClearance = 10;
        f.c().RearClearance = 10;
        f.Start();
        f.Launch();
        f.setRace().RevThreshold = 1000;
        f.setRace().Power = 200;
        // Kind 8 needs the nitrous flowing. A width of 0 makes it add no push, so the power figure
        // stays comparable.
        f.setRace().NitrousVisible = bc.kind == 8;
        f.setRace().NitrousWidth = 0;  // flowing, but nothing left to push
        f.setRace().PlayerSpeed = 50;
        f.setRace().PlayerTop = 3000;  // past the grip push
        const double risk = f.race().RiskPoints;
        // A first roll of 0.0 brings a breakdown. The second roll (kind − 1) / 8 + 0.01 lands just
        // inside that kind's eighth; for example, kind 1 gets 0.01 and kind 8 gets 0.885.
        f.Run(0.0, (bc.kind - 1) / 8.0 + 0.01, 0.9);
        const auto& r = f.race();
        ASSERT_EQ(r.Result.Breakdowns.size(), 1u) << bc.kind;
        EXPECT_EQ(r.Result.Breakdowns[0], bc.text);
        EXPECT_EQ(f.c().Part(bc.part).empty(), bc.takesPart) << bc.kind;
        EXPECT_EQ(r.OilSpill.Visible, bc.oil) << bc.kind;
        EXPECT_EQ(r.Debris.Visible, bc.debris) << bc.kind;
        EXPECT_EQ(r.Pipe.Visible, bc.pipe) << bc.kind;
        if (bc.kind == 7) {
            EXPECT_EQ(r.RiskPoints, risk);
            EXPECT_FALSE(r.AbortVisible);
        } else {
            // Every kind except the pipe floors the risk, takes 1000 off it and shows the abort
            // button.
            EXPECT_EQ(r.RiskPoints, std::floor(risk) - 1000);
            EXPECT_TRUE(r.AbortVisible);
        }
        // The speed went to zero and the new power then pushed from there (kind 7 keeps its speed).
        const double base = bc.kind == 7 ? 50 : 0;
        // For example, a gearing of 4 at the 30 hp left after kind 1 gives 4 × 30 × 0.005 = 0.6,
        // raised to the one-unit minimum.
        EXPECT_NEAR(f.race().PlayerSpeed, base + std::max(1.0, r.Gearing * bc.hp * 0.005), 1e-3) << bc.kind;
        EXPECT_EQ(r.Power, bc.hp) << bc.kind;
    }
}

TEST(QuarterMile, ABreakdownNeedsItsConditionAndThePipeComesOffOnce) {
    RaceFixture f("Picture1");  // no turbo, normal ground clearance
    f.Start();
    f.Launch();
    // Kind 5 needs a turbo, which this car lacks.
    f.Run(0.0, 4 / 8.0 + 0.01, 0.9);  // turbo bearings without a turbo
    // Kind 7 needs a low car, and at the Beetle's normal clearance nothing breaks.
    f.Run(0.0, 6 / 8.0 + 0.01, 0.9);  // the pipe, high off the ground
    EXPECT_TRUE(f.race().Result.Breakdowns.empty());

    // At 12 the pipe does come off, but two rolls for it list it only once.
    f.c().FrontClearance = 12;
    f.c().RearClearance = 12;
    f.Run(0.0, 6 / 8.0 + 0.01, 0.9);
    f.Run(0.0, 6 / 8.0 + 0.01, 0.9);
    EXPECT_EQ(f.race().Result.Breakdowns.size(), 1u);
}

// The engine breakdown starts the spill, which then grows by 15 in each dimension for 15 ticks.
// That gives 200 + 225 by 100 + 225, after which its counter is back at 0.
TEST(QuarterMile, OilSpillSpreadsForFifteenTicks) {
    RaceFixture f;
    f.Start();
    f.Launch();
    f.Run(0.0, 0.01, 0.9);  // the engine lets go
    ASSERT_TRUE(f.race().OilSpill.Visible);
    for (int i = 0; i < 30 && f.race().RunTimer.Running; ++i) f.Run();
    EXPECT_EQ(f.race().OilCounter, 0);
    EXPECT_EQ(f.race().OilSpill.Width, 200 + 15 * 15);
    EXPECT_EQ(f.race().OilSpill.Height, 100 + 15 * 15);
}

TEST(QuarterMile, SabotageStrikeHitsTheRivalOnceUntilTheSpillShows) {
    RaceFixture f;
    f.Start();
    f.Launch();
    f.setRace().RevThreshold = 1000;
    f.setRace().RivalHorsepower = 100;
    f.setRace().RivalRatio = 4.5;
    f.setRace().RivalSpeed = 20;
    // The strike halves the rival, 100 hp to 50, and its ratio drops from 4.5 to 4. SabotageLevel
    // becomes 2000.
    f.Run(0.9, 0.9, 0.0, {0.45});  // struck; the strength roll keeps 5 tenths
    EXPECT_EQ(f.race().RivalHorsepower, 50);
    EXPECT_EQ(f.race().RivalRatio, 4);
    EXPECT_TRUE(f.race().OilSpill.Visible);
    EXPECT_EQ(f.race().SabotageLevel, 2000);
    // A second strike roll changes nothing now that the spill is showing.
    f.Run(0.9, 0.9, 0.0, {0.0});
    EXPECT_EQ(f.race().RivalHorsepower, 50);
}

// Worn tyres shift the car 20 to the left, cut Power to floor(0.9 × hp) and show the abort button.
// At the finish the tyres blow, are listed, and leave the tyre slot empty.
TEST(QuarterMile, WornTyresThrowTheCarAndBlowAtTheFinish) {
    RaceFixture f;
    f.c().TyreWear = 1;  // the race takes the last of them
    f.Start();
    f.Launch();
    f.setRace().RevThreshold = 1000;
    f.setRace().PlayerTop = 600;
    f.setRace().PlayerSpeed = 40;
    const double hp = f.race().Power;
    f.Run(0.9, 0.9, 0.9, {0.0});
    EXPECT_EQ(f.race().PlayerLeft, 240 - 20);
    EXPECT_EQ(f.race().Power, std::floor(hp * 0.9));
    EXPECT_TRUE(f.race().AbortVisible);
    f.setRace().PlayerTop = 8499;
    f.RunToEnd();
    EXPECT_EQ(f.race().End, RaceEnd::Finish);
    EXPECT_NE(std::find(f.race().Result.Breakdowns.begin(), f.race().Result.Breakdowns.end(), "Kumet räjähtivät"),
              f.race().Result.Breakdowns.end());
    EXPECT_TRUE(f.c().Part(PartKind::Tyre).empty());
}

TEST(QuarterMile, RunningDryCutsThePowerAndIsListed) {
    RaceFixture f;
    f.Start();
    f.Launch();
    f.setRace().RevThreshold = 1000;
    // One tick pushes TankRoom to 2220 or more. The same tick cuts Power to floor(0.8 × hp), and
    // the finish lists the empty tank last.
    f.c().TankRoom = 2219;
    const double hp = f.race().Power;
    f.Run();
    EXPECT_GE(f.c().TankRoom, 2220);
    EXPECT_EQ(f.race().Power, std::floor(hp * 0.8));
    EXPECT_TRUE(f.race().AbortVisible);
    f.setRace().PlayerTop = 8499;
    f.RunToEnd();
    EXPECT_EQ(f.race().Result.Breakdowns.back(), "Bensa loppui");
}

// Nitrous needs three things: at least 66 light ticks, the ilokaasu job done, and a bottle. A
// first use adds 100 risk (floored), marks the nitrous check as due and takes one bottle. A second
// Ctrl in the same race takes none.
TEST(QuarterMile, NitrousNeedsBottlesTheSystemAndTheLights) {
    RaceFixture f;
    f.c().NitrousBottles = 2;
    f.Start();
    f.LightsTo(64);
    f.game.Race().KeyDown(RaceKey::Ctrl);
    EXPECT_FALSE(f.race().NitrousVisible);  // too early
    f.LightsTo(66);
    f.game.Race().KeyDown(RaceKey::Ctrl);
    EXPECT_FALSE(f.race().NitrousVisible);  // no system fitted
    f.c().Workshop[WorkshopJob::ilokaasu].Done = 1;
    const double risk = f.race().RiskPoints;
    f.game.Race().KeyDown(RaceKey::Ctrl);
    EXPECT_TRUE(f.race().NitrousVisible);
    EXPECT_EQ(f.race().RiskPoints, std::floor(risk + 100));
    EXPECT_TRUE(f.game.Adjustments().Settings().NitrousCheckDue);
    EXPECT_EQ(f.c().NitrousBottles, 1);
    f.game.Race().KeyDown(RaceKey::Ctrl);
    EXPECT_EQ(f.c().NitrousBottles, 1);  // one bottle a race

    // The gas pushes the car on and empties the bar.
    f.game.Race().KeyDown(RaceKey::Space);
    f.setRace().RevThreshold = 1000;
    const double top = f.race().PlayerTop;
    const double v = f.race().PlayerSpeed;
    f.Run();
    const int push = 25 + 2 * 3;  // mixture 1, nozzle 2
    EXPECT_GE(f.race().PlayerTop, top + push + std::floor(v));
    // The bar starts at 900 and loses 2 × 6 + 25 = 37 in the tick, leaving 863.
    EXPECT_EQ(f.race().NitrousWidth, 900 - (2 * 6 + 25));
}

// With Light(0.99, 0.0) at 79 ticks the rival jumps the start. The player is set past the line at
// 8001, gets the whole pot of 100 and a point, and the race still counts against the division's
// races.
TEST(QuarterMile, RivalJumpingTheStartHandsThePlayerThePot) {
    RaceFixture f;
    f.Start();
    f.LightsTo(79);
    const int money = f.c().Money;
    f.Light(0.99, 0.0);
    EXPECT_EQ(f.race().End, RaceEnd::RivalJumpStart);
    ASSERT_FALSE(f.host.Messages.empty());
    EXPECT_EQ(f.host.Messages.back(), "Vastustaja otti varaslähdön! Korjasit koko potin");
    EXPECT_EQ(f.race().PlayerTop, 8001);
    EXPECT_EQ(f.race().RivalTop, 20);
    EXPECT_EQ(f.race().RivalHorsepower, 0);
    EXPECT_EQ(f.c().Money, money + 100);
    EXPECT_EQ(f.c().PlayerPoints, 1);
    EXPECT_EQ(f.c().DivisionRacesLeft, 9);
    EXPECT_EQ(f.race().Result.Winner, "Voittaja : Kuski - Tiimi");
    EXPECT_EQ(f.race().Result.TopSpeed, "0");
    EXPECT_TRUE(f.race().Result.Visible);
}

// The Funny division's rival is released on the roll of 0.5, and with the player never going, the
// rival finishes first. The result time is the clock × 0.65, truncated; for example, clock 100
// shows "65".
TEST(QuarterMile, ARivalReleasedEarlyWinsIfThePlayerNeverGoes) {
    RaceFixture f;
    f.c().Division = Division::Funny;
    f.Start();
    f.LightsTo(80);
    f.Light(0.5);  // the rival's launch roll comes up
    ASSERT_EQ(f.race().RivalReleased, 1);
    for (int i = 0; i < 5000 && f.race().StartTimer.Running; ++i) f.Light();
    EXPECT_EQ(f.race().End, RaceEnd::RivalFirst);
    EXPECT_EQ(f.host.Messages.back(), "Hävisit");
    EXPECT_EQ(f.race().Result.Winner, "Hävisit kilpailun!");
    EXPECT_EQ(f.race().Result.Time, std::to_string(static_cast<int>(f.race().Clock * 0.65)));
    EXPECT_EQ(f.race().Result.TopSpeed, "1");
    EXPECT_EQ(f.c().DivisionRacesLeft, 9);
    EXPECT_FALSE(f.race().LightBoardVisible);
}

// Finishes a race from just before the line with a set speed, clock and reaction.
struct FinishFixture : RaceFixture {
    FinishFixture() {
        Start();
        Launch();
        setRace().RevThreshold = 1000;
        setRace().Power = 50;  // capped at 75: the set speed stays
    }
    void Finish(double speed, int clockBefore, int reaction, double speedRoll, double newsRoll = 0.0) {
        setRace().PlayerSpeed = static_cast<float>(speed);
        // One Run carries the car past the line from here: it ends at 8450 plus its speed, which
        // is 8550 at speed 100.
        setRace().PlayerTop = 8450;
        setRace().Clock = clockBefore;
        setRace().ReactionHundredths = reaction;
        Run(0.9, 0.9, 0.9, {speedRoll, newsRoll});
    }
};

// Time is the clock after the tick × 0.65 s plus the reaction. For example, clock 18 becomes 19,
// and 19 × 0.65 + 0.65 = 13.0 s, stored as 1300 hundredths.
TEST(QuarterMile, TopSpeedByItsFactorAndTheRecordsInTenths) {
    {
        FinishFixture f;
        f.Finish(150.5, 18, 65, 0.0);
        // The factor is chosen by speed band: 0.8 × 150.5 = 120.4 floors to 120, and the roll of
        // 0.0 takes 2 off.
        EXPECT_EQ(f.race().TopSpeed, 118);  // floor(0,8 × 150,5) − 2
        EXPECT_EQ(f.race().Result.TopSpeed, "118");
        EXPECT_EQ(f.race().Result.Time, "13");  // 19 ticks × 0,65 + 0,65
        EXPECT_EQ(f.game.Race().State().Records.TimeHundredths, 1300);
        EXPECT_EQ(f.game.Race().State().Records.Speed, 118);
        EXPECT_EQ(f.race().Result.RecordTime, "13");
    }
    struct Case {
        int reaction;
        int recordBefore;
        int recordAfter;
    } cases[] = {
        {64, 1235, 1235},  // 12,34 s is 123 tenths, like 12,35: no record
        {59, 1235, 1229},  // 12,29 s is
    };
    for (const auto& c : cases) {
        FinishFixture f;
        f.setRace().Records.TimeHundredths = c.recordBefore;
        f.Finish(450, 17, c.reaction, 0.99);
        // Clock 17 gives 18 × 0.65 = 11.7 s. Reaction 64 gives 12.34 s, the same 123 tenths as the
        // old 12.35, so no record. Reaction 59 gives 12.29 s, which is 122 tenths and a new
        // record.
        EXPECT_EQ(f.game.Race().State().Records.TimeHundredths, c.recordAfter) << c.reaction;
        EXPECT_EQ(f.race().TopSpeed, 135 + 1);  // floor(0,3 × 450) + 1
    }
    // Each factor band at its lower edge.
    struct Band {
        double v;
        int top;
    } bands[] = {{100.9, 100}, {101, 80}, {201, 120}, {301, 120}, {401, 120}};
    // Each speed sits on a band's lower edge, where the band's factor changes. 100.9 keeps its own
    // floor, while 101 already takes the 0.8 factor and comes out at 80.
    for (const auto& b : bands) {
        FinishFixture f;
        f.Finish(b.v, 10, 70, 0.5);  // the roll adds 0
        EXPECT_EQ(f.race().TopSpeed, b.top) << b.v;
    }
}

TEST(QuarterMile, OutcomeByDivision) {
    struct Case {
        Division division;
        int prize;
    } cases[] = {{Division::Fifth, 100}, {Division::Fourth, 200}, {Division::Third, 300},  {Division::Second, 600},
                 {Division::First, 1000}, {Division::Funny, 1300},  {Division::TopFuel, 1500}};
    // The winner's prize depends only on the division: from 100 in the Fifth to 1500 in TopFuel.
    // Each win also adds a point, a race won, and uses one division race.
    for (const auto& c : cases) {
        SCOPED_TRACE(DivisionText(c.division));
        FinishFixture f;
        f.c().Division = c.division;
        const int money = f.c().Money;
        f.Finish(100, 10, 70, 0.5);
        EXPECT_EQ(f.race().Prize, c.prize);
        EXPECT_EQ(f.c().Money, money + c.prize);
        EXPECT_EQ(f.c().PlayerPoints, 1);
        EXPECT_EQ(f.c().RacesWon, 1);
        EXPECT_EQ(f.race().Result.Winner, "Voittaja : Kuski - Tiimi");
        EXPECT_EQ(f.race().Result.WinnerColour, LabelColour::Green);
        EXPECT_EQ(f.race().Result.Prize, std::to_string(c.prize));
        EXPECT_EQ(f.c().DivisionRacesLeft, 9);
    }
    {
        FinishFixture f;
        // A rival past the player's 8550 wins: no money moves, and the loss is counted.
        f.setRace().RivalTop = 8700;
        const int money = f.c().Money;
        f.Finish(100, 10, 70, 0.5);
        EXPECT_EQ(f.c().Money, money);
        EXPECT_EQ(f.c().RacesLost, 1);
        EXPECT_EQ(f.c().PlayerPoints, 0);
        EXPECT_EQ(f.race().Result.Winner, "Hävisit kilpailun!");
        EXPECT_EQ(f.race().Result.WinnerColour, LabelColour::Red);
    }
    {
        FinishFixture f;
        f.setRace().RivalTop = 8450 + 100;  // where the player ends up
        f.Finish(100, 10, 70, 0.5);
        EXPECT_EQ(f.race().Result.Winner, "Tasapeli");
        EXPECT_EQ(f.host.Messages.back(), "Tasapeli, kumpikaan ei pisteille.");
        EXPECT_EQ(f.c().PlayerPoints, 0);
        EXPECT_EQ(f.c().DivisionRacesLeft, 9);
    }
}

// A false start, a rival finishing first before the player goes, and being behind at the line each
// count as a loss. Being ahead and a rival jump start each count as a win; an abort counts as
// neither.
TEST(QuarterMile, EveryRaceLostCountsInTheRecord) {
    struct Case {
        const char* name;
        void (*run)(RaceFixture&);
        int won, lost;
    } cases[] = {
        {"false start", [](RaceFixture& f) { f.LightsTo(30); f.game.Race().KeyDown(RaceKey::Space); }, 0, 1},
        {"the rival home before the player goes",
         [](RaceFixture& f) {
             f.LightsTo(80);
             f.Light(0.5);  // the rival's launch roll comes up
             for (int i = 0; i < 5000 && f.race().StartTimer.Running; ++i) f.Light();
         },
         0, 1},
        {"behind at the line",
         [](RaceFixture& f) {
             f.Launch();
             f.setRace().PlayerTop = 8499;
             f.setRace().RivalTop = 8900;
             f.RunToEnd();
         },
         0, 1},
        {"ahead at the line",
         [](RaceFixture& f) {
             f.Launch();
             f.setRace().PlayerTop = 8499;
             f.RunToEnd();
         },
         1, 0},
        {"the rival jumped the start", [](RaceFixture& f) { f.LightsTo(79); f.Light(0.99, 0.0); }, 1, 0},
        {"aborted",
         [](RaceFixture& f) {
             f.Launch();
             f.setRace().AbortVisible = true;
             f.game.Race().Abort();
         },
         0, 0},
    };
    for (const auto& c : cases) {
        RaceFixture f;
        f.Start();
        c.run(f);
        ASSERT_TRUE(f.race().Result.Visible) << c.name;
        EXPECT_EQ(f.c().RacesWon, c.won) << c.name;
        EXPECT_EQ(f.c().RacesLost, c.lost) << c.name;
    }
}

// A breakdown followed by a loss makes the news on a news roll of 0.3. A win with the same
// breakdown and roll leaves the news empty.
TEST(QuarterMile, ABreakdownBeforeALossMakesTheNews) {
    FinishFixture f;
    f.setRace().OilSpill.Visible = true;
    f.setRace().RivalTop = 8700;
    f.Finish(100, 10, 70, 0.5, 0.3);  // news roll 2
    EXPECT_EQ(f.game.News().Latest().rfind("Uusi keskeytys konerikkoon. Kuski - Tiimi otti", 0), 0u);

    FinishFixture g;  // a win only makes the news on the fourth roll
    g.setRace().OilSpill.Visible = true;
    g.Finish(100, 10, 70, 0.5, 0.3);
    EXPECT_TRUE(g.game.News().Latest().empty());
}

// Aborting leaves the money and the division's race count as they were, and the result shows "?"
// for time and speed.
TEST(QuarterMile, AbortCountsNothing) {
    RaceFixture f;
    f.Start();
    f.Launch();
    f.setRace().AbortVisible = true;
    const int money = f.c().Money;
    f.game.Race().Abort();
    EXPECT_EQ(f.race().End, RaceEnd::Aborted);
    EXPECT_FALSE(f.race().Running());
    EXPECT_EQ(f.race().Result.Time, "?");
    EXPECT_EQ(f.race().Result.TopSpeed, "?");
    EXPECT_EQ(f.race().Result.Prize, "0");
    EXPECT_EQ(f.c().Money, money);
    EXPECT_EQ(f.c().DivisionRacesLeft, 10);
}

// A four-cylinder below 100 hp gets the moped sample and gets s4 from 100 on, while an eight gets
// v8 whatever its power.
TEST(QuarterMile, EngineNoteByCylindersAndPower) {
    EXPECT_EQ(EngineSampleFor("4", 99), "äänet/mopo.wav");
    EXPECT_EQ(EngineSampleFor("4", 100), "äänet/s4.wav");
    EXPECT_EQ(EngineSampleFor("6", 300), "äänet/s6.wav");
    EXPECT_EQ(EngineSampleFor("8", 50), "äänet/v8.wav");
    EXPECT_EQ(EnginePlaybackRate(10), 29000);
}

TEST(QuarterMile, TheEngineLoopsOnTheRacePlayerOnlyWithTheEffectsOn) {
    RaceFixture f("Picture66");  // a V8 with a blower
    // A stub file so the V8 sample exists on disk to be loaded.
    f.dir.Write("äänet/v8.wav", "RIFF");
    SilentSoundPlayer menu, race, intro;
    f.game.Sound().SetPlayers(&menu, &race, &intro);
    f.game.Sound().SetSwitches({f.game.Sound().MusicOn(), true});
    f.Start();
    race.SelectSlot(10);
    EXPECT_TRUE(race.SampleLoaded());
    EXPECT_EQ(race.PlayCount(), 1);

    // With the effects off nothing is loaded or played.
    RaceFixture quiet("Picture66");
    quiet.dir.Write("äänet/v8.wav", "RIFF");
    SilentSoundPlayer menu2, race2, intro2;
    quiet.game.Sound().SetPlayers(&menu2, &race2, &intro2);
    quiet.game.Sound().SetSwitches({quiet.game.Sound().MusicOn(), false});
    quiet.Start();
    race2.SelectSlot(10);
    EXPECT_FALSE(race2.SampleLoaded());
    EXPECT_EQ(race2.PlayCount(), 0);
}

// Throwing the dice clears the fitted flag and reports it through the host message.
TEST(QuarterMile, TheDiceGoOutOfTheWindow) {
    RaceFixture f;
    f.game.CarExtras().FitDice();
    f.game.CarExtras().ThrowDice();
    EXPECT_FALSE(f.game.CarExtras().State().Dice);
    EXPECT_EQ(f.host.Messages.back(),
              "Heitit karvanopat ja Wunderbaumit pihalle!! Eipä noitten takaa oikeen mitään nähnykkään...");
}

}  // namespace
}  // namespace kirivo
