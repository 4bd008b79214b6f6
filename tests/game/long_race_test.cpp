/*
 * Tests the 1000 m race through LongRaceFixture, which buys a car and wraps each call in its
 * scripted random draws. A race runs in a fixed order. Start checks the car and sets up the road,
 * the lights and the rival. LightsTick turns the lights and begins the rival's flying start. Space
 * stops the lights and starts RunTick, which rolls breakdowns and moves the cars, the board and
 * the metres. A finish, false start or abort raises the result panel, and Close goes back to the
 * hub and rolls the rivals' gains. Tests write race and career state directly between calls, often
 * after Launch, since Start overwrites it.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "cars/car_catalogue.h"
#include "common/rounding.h"
#include "economy/news.h"
#include "long_race_support.h"
#include "racing/quarter_mile.h"

namespace kirivo {
namespace {

using testing::LongRaceFixture;

// Each case breaks the checked item and also the next one in the order, so the message shows which
// check comes first; a refusal must leave money, date, tank and screens as they were.
TEST(LongRace, LaunchChecksInTheirOrderAndARefusalChangesNothing) {
    struct Case {
        std::function<void(CareerState&)> breakIt;
        const char* message;
    } cases[] = {
        // Unlike the quarter mile, the car comes before the fuel.
        {[](CareerState& c) { c.Car = CarId::None; c.TankRoom = 2220; }, "Sinulla ei ole autoa..."},
        {[](CareerState& c) { c.TankRoom = 2220; c.Part(PartKind::Engine).clear(); },
         "Ei sinulla ole bensaa osallistua kisoihin!!"},
        {[](CareerState& c) { c.Part(PartKind::Engine).clear(); c.Part(PartKind::Head).clear(); },
         "Sinulla ei ole moottoria.."},
        {[](CareerState& c) { c.Part(PartKind::Head).clear(); c.Part(PartKind::FinalDrive).clear(); },
         "Sinulla ei ole kantta.."},
        {[](CareerState& c) {
             // The final-drive check applies only while FinalDriveListOpen is true.
             c.FinalDriveListOpen = true;
             c.Part(PartKind::FinalDrive).clear();
             c.Part(PartKind::Gearbox).clear();
         },
         "Peräsi on viallinen.."},
        {[](CareerState& c) { c.Part(PartKind::Gearbox).clear(); c.Part(PartKind::Rim).clear(); },
         "Ei sinulla ole laatikkoa.."},
        {[](CareerState& c) { c.Part(PartKind::Rim).clear(); c.Part(PartKind::Cam).clear(); },
         "Ei sinulla ole edes renkaita!!"},
        {[](CareerState& c) { c.Part(PartKind::Cam).clear(); c.Part(PartKind::Carburettor).clear(); },
         "Mihis se nokka-akseli on unohtunu??"},
        {[](CareerState& c) { c.Part(PartKind::Carburettor).clear(); c.Part(PartKind::Tyre).clear(); },
         "Se on ikävä ajaa ilman kaasutinta.."},
        {[](CareerState& c) {
             // Without an exhaust manifold the refusal is about the loose turbo; the tyres left
             // missing show this check comes before the tyre check.
             c.Part(PartKind::ExhaustManifold).clear();
             c.Part(PartKind::Turbo) = "T3";
             c.Part(PartKind::Tyre).clear();
         },
         "Ilman pakosarjaa voi kyllä ajaa,mutta irrota edes se irrallinen turbo!!"},
        {[](CareerState& c) { c.Part(PartKind::Tyre).clear(); c.Part(PartKind::Intake) = "vakio imusarja"; },
         "Aika turha lähteä kiihdyttään pelkillä vanteilla, osta kumet!"},
        {[](CareerState& c) { c.Part(PartKind::Intake) = "vakio imusarja"; },
         "Sinulla on 1-k tai 2-k kaasutin. Imusarjasi ei ole yhteensopiva."},
        {[](CareerState& c) { c.Part(PartKind::Intake) = "imusarja tuplille"; },
         "Sinulla on tuplakaasuttimet, mutta imusarja ei ole yhteensopiva."},
        {[](CareerState& c) { c.Part(PartKind::Intake) = "turbon imusarja"; },
         "Sinulla on turbon imusarja, mutta ei turboa! Asenna toimiva yhdistelmä."},
        {[](CareerState& c) {
             // Picture36 is also a top-fuel car, so getting the head message shows the head is
             // checked before the top-fuel rule.
             c.Part(PartKind::Head) = "24-v twincam";
             c.Car = FindCarByKey("Picture36");
         },
         "Kantesi ei täsmää moottoriin, vaihda kansi.."},
        {[](CareerState& c) { c.Car = FindCarByKey("Picture69"); },
         "Top-Fuel autoilla osallistuminen kielletty yhdistetyssä sarjassa"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        LongRaceFixture f;  // the Fiat Uno: injection, a four
        c.breakIt(f.c());
        const CareerState before = f.c();
        // An empty script: a refusal must make no draws.
        f.random.Script({});  // a refusal draws nothing
        f.game.LongRace().Start();
        ASSERT_EQ(f.host.Messages.size(), 1u);
        EXPECT_EQ(f.host.Messages[0], c.message);
        EXPECT_FALSE(f.game.Screens().IsVisible(Screen::Pitka));
        EXPECT_TRUE(f.game.Screens().IsVisible(Screen::Kirivo));
        EXPECT_FALSE(f.lr().Running());
        EXPECT_EQ(f.c().Money, before.Money);
        EXPECT_EQ(f.c().Week, before.Week);
        EXPECT_EQ(f.c().Month, before.Month);
        EXPECT_EQ(f.c().TankRoom, before.TankRoom);
    }
    // Every other top-fuel car is refused too; a car as sold goes to the line,
    // and a race on the road blocks a second one without a word.
    for (const char* key : {"Picture36", "Picture68", "Picture70"}) {
        LongRaceFixture f;
        f.c().Car = FindCarByKey(key);
        f.game.LongRace().Start();
        ASSERT_EQ(f.host.Messages.size(), 1u) << key;
    }
    // The fit is judged on the car's figures worked out afresh: a stale
    // cylinder count does not stop a head that fits the engine.
    LongRaceFixture f;
    // A stale Cylinders of 7 with a head that fits a four: Start works the figures out again,
    // Cylinders becomes 4 and the race starts.
    f.c().Part(PartKind::Head) = "8-venttiilinen";
    f.c().Cylinders = "7";
    f.Start();
    EXPECT_TRUE(f.host.Messages.empty());
    EXPECT_EQ(f.c().Cylinders, "4");
    EXPECT_TRUE(f.game.Screens().IsVisible(Screen::Pitka));
    EXPECT_FALSE(f.game.Screens().IsVisible(Screen::Kirivo));
    // A second Start while the race is on says nothing, draws nothing and does not move the week.
    const int week = f.c().Week;
    f.random.Script({});
    f.game.LongRace().Start();
    EXPECT_TRUE(f.host.Messages.empty());
    EXPECT_EQ(f.c().Week, week);
}

TEST(LongRace, SetUpPutsTheRoadTheCarsAndTheLightsInPlace) {
    LongRaceFixture f;
    // Sponsor pay of 25.7 adds its whole part, 25, to the money at the start.
    f.c().SponsorPay = 25.7;
    f.c().SponsorIndex = 4;
    // From week 3, month 12, 1985 the start moves the date to week 1, month 1, 1986.
    f.c().Week = 3;
    f.c().Month = 12;
    f.c().Year = 1985;
    f.c().LongRivalHorsepower = 80;
    f.c().LongRivalRatio = 3.6;
    f.c().LongRivalCar = FindCarByKey("Picture5");
    // Delay 11 gives the light interval 600 + 110 = 710 ms; mixture 3 gives a nitrous charge of
    // 60.
    f.settings().AnimationDelay = 11;
    f.settings().NitrousMixture = 3;
    // The quarter mile's panel still shows its last race.
    f.game.Race().StateForTests().Result.Time = "12,34";
    f.game.Race().StateForTests().Prize = 400;
    const int money = f.c().Money;
    // A sticker roll of 0.5 gives the rival a sticker and the logo roll 14.5 / 15 picks number 15;
    // the player's sticker follows SponsorIndex 4.
    f.Start(0.5, 14.5 / 15);

    const LongRaceState& r = f.lr();
    EXPECT_EQ(f.c().Money, money + 25);
    EXPECT_EQ(f.c().Week, 1);
    EXPECT_EQ(f.c().Month, 1);
    EXPECT_EQ(f.c().Year, 1986);
    // Starting the 1000 m resets the quarter mile's panel to time 0 and prize 0.
    EXPECT_EQ(f.game.Race().State().Result.Time, "0");
    EXPECT_EQ(f.game.Race().State().Prize, 0);

    EXPECT_TRUE(r.LightTimer.Running);
    EXPECT_EQ(r.LightTimer.IntervalMs, 600 + 110);
    EXPECT_FALSE(r.RunTimer.Running);
    EXPECT_TRUE(r.LightsVisible);
    EXPECT_EQ(r.Lights[0], Light::Black);
    EXPECT_EQ(r.LightTicks, 0);
    // The board starts below the view at 1200 with no text, the road at 1000 metres and the frame
    // at 1.
    EXPECT_EQ(r.Board.Top, 1200);
    EXPECT_EQ(r.Board.Text, "");
    EXPECT_EQ(r.MetresText(), "1000");
    EXPECT_EQ(r.Frame, 1);
    // Both cars start level at top 360, with the rival 1200 to the right.
    EXPECT_EQ(r.PlayerTop, 360);
    EXPECT_EQ(r.PlayerLeft, 360);
    EXPECT_EQ(r.RivalTop, 360);
    EXPECT_EQ(r.RivalLeft, 1560);
    EXPECT_FALSE(r.AbortVisible);
    EXPECT_FALSE(r.Result.Visible);
    EXPECT_FALSE(r.NitrousVisible);
    EXPECT_EQ(r.NitrousWidth, 900);
    EXPECT_EQ(r.NitrousCharge, 60);
    EXPECT_EQ(r.RivalSticker, 15);
    EXPECT_EQ(r.PlayerSticker, 4);
    EXPECT_EQ(r.PlayerCar, f.c().Car);
    EXPECT_EQ(r.RivalCar, FindCarByKey("Picture5"));
    // The steering step is 40 less a hundredth of the car weight; power and gearing come from the
    // career, the rival's from LongRivalHorsepower and LongRivalRatio.
    EXPECT_EQ(r.SteerStep, 40 - f.c().CarWeight / 100);
    EXPECT_EQ(r.Power, f.c().Horsepower);
    EXPECT_EQ(r.RivalPower, 80);
    EXPECT_DOUBLE_EQ(r.PlayerRaceValue, f.c().Ratio);
    EXPECT_DOUBLE_EQ(r.RivalRaceValue, 3.6);
    EXPECT_EQ(r.PlayerSpeed, 0);
    EXPECT_EQ(r.RivalSpeed, 0);
}

TEST(LongRace, NitrousChargeByMixture) {
    const int charges[] = {10, 25, 40, 60};
    // Mixtures 0 to 3 give charges of 10, 25, 40 and 60.
    for (int mixture : {0, 1, 2, 3}) {
        LongRaceFixture f;
        f.settings().NitrousMixture = mixture;
        f.Start();
        EXPECT_EQ(f.lr().NitrousCharge, charges[mixture]);
    }
}

// Each expected value builds on three times the horsepower. Comparing the cases, a cooler takes 30
// off and difficulty 0 halves the sum, while a boost outside the table's values adds nothing.
TEST(LongRace, RiskValueForATableOfCars) {
    struct Case {
        int difficulty;
        std::vector<WorkshopJob> jobs;
        double boost;
        bool cooler;
        std::function<int(int hp3)> expected;
    } cases[] = {
        {2, {}, 0, false, [](int hp3) { return hp3; }},
        {3, {WorkshopJob::rajoitin, WorkshopJob::lukko, WorkshopJob::laskettu, WorkshopJob::avarrettu}, 1.5, false,
         [](int hp3) { return hp3 + 150 + 30 + 60 + 50 + 400; }},
        {1, {WorkshopJob::mannat}, 1.3, false, [](int hp3) { return hp3 + 200 - 100 + 200; }},
        {0, {}, 1, true, [](int hp3) { return (hp3 + 50 - 30) / 2; }},
        {0, {WorkshopJob::laskettu}, 0.8, true, [](int hp3) { return (hp3 + 60 + 15 - 30) / 2; }},
        {2, {WorkshopJob::mannat}, 1.2, true, [](int hp3) { return hp3 + 100 - 100 - 30; }},
        // A boost the table does not list adds nothing.
        {2, {}, 1.1, false, [](int hp3) { return hp3; }},
    };
    for (const auto& c : cases) {
        LongRaceFixture f("Picture1", c.difficulty);
        // Jobs, boost and cooler are set before Start, which works Risk out from them.
        for (WorkshopJob job : c.jobs) f.c().Workshop[job].Done = true;
        f.c().BoostPressure = c.boost;
        if (c.cooler) f.c().Part(PartKind::Cooler) = "Pieni cooleri";
        f.Start();
        EXPECT_EQ(f.lr().Risk, c.expected(f.c().Horsepower * 3))
            << "difficulty " << c.difficulty << " boost " << c.boost << " cooler " << c.cooler;
    }
}

TEST(LongRace, LightsTheClockAndTheRivalsFlyingStart) {
    LongRaceFixture f;
    f.c().LongRivalHorsepower = 3;
    f.c().LongRivalRatio = 3.5;
    f.Start();
    auto& race = f.game.LongRace();
    // Each of the first three ticks lights one more red; after the third the interval is 1000 ms.
    race.LightsTick();
    EXPECT_EQ(f.lr().Lights[0], Light::Red);
    EXPECT_EQ(f.lr().Lights[1], Light::Black);
    race.LightsTick();
    race.LightsTick();
    EXPECT_EQ(f.lr().Lights[2], Light::Red);
    EXPECT_EQ(f.lr().LightTimer.IntervalMs, 1000);
    // The fourth tick turns every light green, shortens the timer to 40 ms and starts the clock at
    // 0.
    race.LightsTick();
    EXPECT_EQ(f.lr().Lights, (std::array<Light, 3>{Light::Green, Light::Green, Light::Green}));
    EXPECT_EQ(f.lr().LightTimer.IntervalMs, 40);
    EXPECT_EQ(f.lr().Clock, 0);
    EXPECT_EQ(f.lr().RivalTop, 360);
    // From the fifth tick the rival drives off, by the whole part of its
    // ratio, up to twice its power.
    const double tops[] = {363, 369, 378};
    // With a ratio of 3.5 the rival gains 3 a tick: speeds 3, 6 and 9 take its top from 360 to
    // 363, 369 and 378. At 6 it is not yet above twice its power of 3, so it gains once more.
    for (double top : tops) {
        race.LightsTick();
        EXPECT_EQ(f.lr().RivalTop, top);
    }
    EXPECT_EQ(f.lr().RivalSpeed, 9);  // above 2 × 3: no more
    race.LightsTick();
    EXPECT_EQ(f.lr().RivalSpeed, 9);
    EXPECT_EQ(f.lr().RivalTop, 387);
    EXPECT_EQ(f.lr().Clock, 4);

    // Space: the run starts, the lights go, the reaction is read.
    race.KeyDown(LongRaceKey::Space);
    EXPECT_TRUE(f.lr().RunTimer.Running);
    EXPECT_EQ(f.lr().RunTimer.IntervalMs, 160);
    EXPECT_FALSE(f.lr().LightTimer.Running);
    EXPECT_FALSE(f.lr().LightsVisible);
    // Reaction is the clock in tenths: 4 ticks read 0.4.
    EXPECT_DOUBLE_EQ(f.lr().Reaction, 0.4);
    race.LightsTick();  // stopped: nothing more
    EXPECT_EQ(f.lr().RivalTop, 387);
    // Pressed again, Space reads the ticks counted so far and restarts the run.
    f.Run();
    f.Run();
    EXPECT_NE(f.lr().RunTimer.IntervalMs, 160);
    race.KeyDown(LongRaceKey::Space);
    EXPECT_DOUBLE_EQ(f.lr().Reaction, 0.6);
    EXPECT_EQ(f.lr().RunTimer.IntervalMs, 160);
}

TEST(LongRace, ArrowsSteerByTheStepUpToOneStepEachWay) {
    LongRaceFixture f;
    f.Start();
    const int step = f.lr().SteerStep;
    ASSERT_GT(step, 0);
    auto& race = f.game.LongRace();
    // Each key that changes SideSpeed moves the car 3 that way: Right takes SideSpeed from 0 to
    // the step and PlayerLeft from 360 to 363.
    race.KeyDown(LongRaceKey::Right);
    EXPECT_EQ(f.lr().SideSpeed, step);
    EXPECT_EQ(f.lr().PlayerLeft, 363);
    race.KeyDown(LongRaceKey::Right);  // already a full step right
    EXPECT_EQ(f.lr().SideSpeed, step);
    EXPECT_EQ(f.lr().PlayerLeft, 363);
    // Three Lefts: the first brings SideSpeed to 0 (left 360), the second to −step (357), and the
    // third is capped and moves nothing.
    race.KeyDown(LongRaceKey::Left);
    race.KeyDown(LongRaceKey::Left);
    race.KeyDown(LongRaceKey::Left);
    EXPECT_EQ(f.lr().SideSpeed, -step);
    EXPECT_EQ(f.lr().PlayerLeft, 357);
}

TEST(LongRace, FalseStartBeforeTheGreen) {
    struct Case {
        int ticks;
        double roll;
        bool article;
    } cases[] = {{0, 0.5, false}, {3, 0.0, true}, {3, 0.2, false}};
    // Space at tick 0 or 3, before the green, is a false start; of the two tick-3 rolls, 0.0
    // brings the magazine article and 0.2 does not.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ticks);
        LongRaceFixture f;
        // Prize and reaction set before Start stay on the result panel, so Start does not reset
        // them.
        f.setLr().Prize = 400;  // the last race's prize stays on the panel
        f.setLr().Reaction = 0.7;
        f.Start();
        f.LightsTo(c.ticks);
        const CareerState before = f.c();
        f.random.Script({c.roll});
        f.game.LongRace().KeyDown(LongRaceKey::Space);
        f.random.ClearScript();
        const LongRaceState& r = f.lr();
        EXPECT_EQ(r.End, LongRaceEnd::FalseStart);
        EXPECT_FALSE(r.Running());
        EXPECT_TRUE(r.Result.Visible);
        EXPECT_EQ(r.Result.Winner, "Varaslähtö!");
        EXPECT_EQ(r.Result.WinnerColour, LabelColour::Red);
        EXPECT_EQ(r.Result.Prize, "400");
        EXPECT_EQ(r.Result.Reaction, "0,7");
        EXPECT_EQ(r.Result.Time, "0");
        // A false start still uses a race, as LongRacesLeft falls to 9, but pays, scores and
        // counts nothing.
        EXPECT_EQ(f.c().LongRacesLeft, 9);
        EXPECT_EQ(f.c().Money, before.Money);
        EXPECT_EQ(f.c().PlayerLongPoints, before.PlayerLongPoints);
        EXPECT_EQ(f.c().RacesWon, before.RacesWon);
        EXPECT_EQ(f.c().RacesLost, before.RacesLost);
        EXPECT_EQ(f.game.Screens().IsVisible(Screen::Lehti), c.article);
        if (c.article) {
            EXPECT_EQ(f.game.News().Latest(),
                      "Aivan käsittämätöntä sanoo pitkänmatkan kisan katsojat. Katsojat odottivat että Kuski - Tiimi "
                      "olisi menestynyt kilpailussa, tai että varaslähtöä ei mitenkään voisi tulla. Lähdöthän eivät "
                      "muutenkaan ole tärkeitä pitkissä matkoissa.");
        }
        // The panel is up: the keys are dead.
        f.random.Script({});
        f.game.LongRace().KeyDown(LongRaceKey::Space);
        EXPECT_EQ(f.c().LongRacesLeft, 9);
    }
}

TEST(LongRace, EachBreakdownRowWithItsEffects) {
    struct Case {
        int row;
        std::function<void(CareerState&)> fit;  // what the car must carry
        const char* text;                       // nullptr: nothing listed
        PartKind part;
        double power;
        double speed;  // after the tick: a broken car gains nothing
    } cases[] = {
        {1, nullptr, "Moottorin alakerta", PartKind::Engine, 80, 40},
        {2, nullptr, "Kierrätit kantesi", PartKind::Head, 120, 50},
        {3, nullptr, "Nokka-akseli", PartKind::Cam, 120, 50},
        {4, [](CareerState& c) { c.FinalDriveListOpen = true; c.Part(PartKind::FinalDrive) = "4.10"; }, "Perä laukesi",
         PartKind::FinalDrive, 100, 50},
        {4, [](CareerState& c) { c.FinalDriveListOpen = false; c.Part(PartKind::FinalDrive) = "4.10"; }, nullptr,
         PartKind::FinalDrive, 200, 102},
        {5, [](CareerState& c) { c.Part(PartKind::Turbo) = "Garret 1"; }, "Turbon laakerit", PartKind::Turbo, 16, 50},
        {5, [](CareerState& c) { c.Part(PartKind::Turbo).clear(); }, nullptr, PartKind::Turbo, 200, 102},
        {6, nullptr, nullptr, PartKind::Tyre, 200, 102},
        {7, nullptr, nullptr, PartKind::Tyre, 200, 102},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        LongRaceFixture f;
        f.Start();
        f.Launch();
        if (c.fit) c.fit(f.c());
        f.c().TyreWear = 5.5f;
        f.setLr().Power = 200;
        f.setLr().PlayerSpeed = 100;
        f.setLr().PlayerRaceValue = 2;
        const std::string part = f.c().Part(c.part);
        // A breakdown roll of 0.0 strikes, and (row − 0.5) / 7 picks row 1 to 7 of seven.
        f.Run(0.0, (c.row - 0.5) / 7);
        const LongRaceState& r = f.lr();
        // From power 200 and speed 100: the engine leaves 80 and 40, the head or cam 120 and 50,
        // the final drive 100 and 50, and the turbo 16 and 50; an unbroken car reaches 102.
        EXPECT_EQ(r.Power, c.power);
        EXPECT_EQ(r.PlayerSpeed, c.speed);
        // A listed breakdown empties the part, zeroes the race value and offers Abort.
        if (c.text) {
            EXPECT_EQ(r.Result.Breakdowns, std::vector<std::string>{c.text});
            EXPECT_TRUE(f.c().Part(c.part).empty());
            EXPECT_EQ(r.PlayerRaceValue, 0);
            EXPECT_TRUE(r.AbortVisible);
        } else {
            EXPECT_TRUE(r.Result.Breakdowns.empty());
            EXPECT_EQ(f.c().Part(c.part), part);
            EXPECT_FALSE(r.AbortVisible);
            // Rows 6 and 7 list nothing but bring tyre wear from 5.5 to 4; a final drive with its
            // list closed, or a turbo row with no turbo fitted, changes nothing.
            EXPECT_EQ(f.c().TyreWear, c.row >= 6 ? 4 : 5.5f);
        }
    }
}

TEST(LongRace, TheBreakdownRollAndRowsThatStrikeAgain) {
    struct Case {
        double risk;
        double roll;
        bool strikes;
    } cases[] = {
        {0, 0.0, true},       {0, 1.5 / 15000, true},  {0, 2.5 / 15000, false},
        {14000, 1.5 / 1000, true}, {14000, 2.5 / 1000, false},
        {14999, 0.99, true},  {20000, 0.5, true},  // from 14999 on every tick
    };
    // The cases put the cut between 1.5 and 2.5 parts of 15000 − risk: at risk 0 that is 1.5/15000
    // against 2.5/15000, and at 14000 it is 1.5/1000 against 2.5/1000.
    for (const auto& c : cases) {
        LongRaceFixture f;
        f.Start();
        f.Launch();
        f.setLr().Risk = c.risk;
        f.Run(c.roll, 0.0);
        EXPECT_EQ(f.lr().Result.Breakdowns.size(), c.strikes ? 1u : 0u) << c.risk << " " << c.roll;
    }
    // The engine goes twice and the power with it.
    LongRaceFixture f;
    f.Start();
    f.Launch();
    f.setLr().Power = 200;
    // Row 0.0 is the engine each time: power 200 falls to 80, then 80 to 32, and both breakdowns
    // are listed.
    f.Run(0.0, 0.0);
    f.Run(0.0, 0.0);
    EXPECT_EQ(f.lr().Result.Breakdowns, (std::vector<std::string>{"Moottorin alakerta", "Moottorin alakerta"}));
    EXPECT_EQ(f.lr().Power, 32);
}

TEST(LongRace, TickLengthFrameStepSpeedometerAndMetresBySpeed) {
    struct Case {
        double v;
        int step;
        int interval;  // at 40 ms
        int kmh;
    } cases[] = {
        {50, 1, 124, 35},   {99.5, 1, 124, 69},  {100, 1, 116, 70},  {161, 1, 104, 112}, {241, 1, 92, 168},
        {250, 1, 92, 175},  {251, 1, 92, 150},   {301, 1, 84, 180},  {401, 2, 76, 200},  {501, 2, 64, 250},
        {600, 2, 64, 300},  {601, 3, 52, 240},   {701, 3, 40, 280},  {801, 4, 24, 320},  {901, 4, 12, 360},
        {1000, 4, 12, 400}, {1001, 5, 4, 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        LongRaceFixture f;
        f.Start();
        f.Launch();
        f.setLr().PlayerSpeed = c.v;
        // Power 10000 keeps twice the power far above the speed, so only the speed bands act.
        f.setLr().Power = 10000;
        f.Run();
        // Each band shortens the interval and lengthens the frame step. The km/h reading is the
        // speed times a factor that drops at each band, so 250 reads 175 but 251 only 150.
        EXPECT_EQ(f.lr().RunTimer.IntervalMs, c.interval);
        EXPECT_EQ(f.lr().Frame, 1 + c.step);
        EXPECT_EQ(f.lr().TopSpeed, c.kmh);
        // The road loses 2 metres plus floor(v × 0.003) each tick, and the board rises by v ×
        // 0.68.
        EXPECT_EQ(f.lr().Metres, 1000 - 2 - Floor(c.v * 0.003));
        EXPECT_DOUBLE_EQ(f.lr().Board.Top, 1200 - c.v * 0.68);
    }
    // The frames wrap past t9 to t1, and no tick is shorter than a millisecond.
    LongRaceFixture f;
    f.settings().AnimationDelay = 1;
    f.Start();
    f.Launch();
    // Frame 5 plus a step of 4 reaches 9; a step of 5 from 9 wraps to 1, and with delay 1 the
    // interval stays at its floor of 1 ms.
    f.setLr().Frame = 5;
    f.setLr().PlayerSpeed = 801;
    f.Run();
    EXPECT_EQ(f.lr().Frame, 9);
    f.setLr().PlayerSpeed = 1001;
    f.Run();
    EXPECT_EQ(f.lr().Frame, 1);
    EXPECT_EQ(f.lr().RunTimer.IntervalMs, 1);
}

TEST(LongRace, TheBoardComesRoundWithAnAdvert) {
    struct Case {
        int roll;
        const char* text;
        std::uint32_t ink;
        std::uint32_t board;
    } cases[] = {
        {1, "+ Battery +", 0xFFFF00, 0x404040}, {2, "Mobil 1", 0x0000FF, 0x404040},
        {3, "ILTALEHTI", 0xFF0000, 0x404040},   {4, "Play Station", 0xFFFFFF, 0x404040},
        {5, "Outokumpu", 0xFFC080, 0x404040},   {6, "Neste", 0x00C000, 0x404040},
        {7, "Esso", 0xFFFFFF, 0xFF0000},        {8, "Shell", 0xFF0000, 0xFFFF00},
        {9, "Finnair", 0xFFFFFF, 0x0000FF},     {10, "N.B.K", 0xFF0000, 0x00C000},
    };
    for (const auto& c : cases) {
        LongRaceFixture f;
        f.Start();
        f.Launch();
        // A board top of −99 is past the view, so this tick brings the board round.
        f.setLr().Board.Top = -99;
        f.setLr().PlayerSpeed = 100;
        f.setLr().Power = 10000;
        // A place roll of 0.25 puts the board at 32501, and (roll − 0.5) / 10 picks advert 1 to 10
        // with its text, ink and board colours.
        f.Run(0.9, 0.9, {0.25, (c.roll - 0.5) / 10});
        EXPECT_EQ(f.lr().Board.Top, 30000 + 2500 + 1) << c.roll;
        EXPECT_EQ(f.lr().Board.Text, c.text);
        EXPECT_EQ(f.lr().Board.TextColour, c.ink) << c.text;
        EXPECT_EQ(f.lr().Board.BackColour, c.board) << c.text;
    }
}

TEST(LongRace, SpeedsGrowToTwiceThePowerAndALongGearedCarStillMoves) {
    LongRaceFixture f;
    f.Start();
    f.Launch();
    // Power 3 caps the speed: it gains 1 a tick while not above 2 × 3, so it reaches 7 and stays
    // there.
    f.setLr().Power = 3;
    f.setLr().PlayerRaceValue = 0.8;  // the longest gearing: 0,8 × 1,2 floors to 0
    f.setLr().RivalPower = 100;
    f.setLr().RivalRaceValue = 3.5;
    for (double v : {1, 2, 3, 4, 5, 6, 7, 7}) {
        f.Run();
        EXPECT_EQ(f.lr().PlayerSpeed, v);
    }
    // The rival's 3.5 × 1.2 floors to 4, so eight ticks give 32.
    EXPECT_EQ(f.lr().RivalSpeed, 8 * 4);
    // A broken car gains nothing at all.
    f.setLr().PlayerRaceValue = 0;
    f.setLr().Power = 100;
    f.Run();
    EXPECT_EQ(f.lr().PlayerSpeed, 7);
}

TEST(LongRace, RelativeMotionMovesTheRivalByTheSpeedDifference) {
    struct Case {
        double v, r, top;
    } cases[] = {
        {100, 100, 360},
        {100, 80, 360 - 20 * 0.05 - 20 * 0.1 - 20 * 0.05},  // v above r/2 and r, r still above v/2
        {100, 40, 360 - 60 * 0.05 - 60 * 0.1 - 60 * 0.2},
        {40, 100, 360 + 60 * 0.05 + 60 * 0.1 + 60 * 0.2},
        {10, 0, 360 - 10 * 0.05 - 10 * 0.1 - 10 * 0.2},
    };
    for (const auto& c : cases) {
        LongRaceFixture f;
        f.Start();
        f.Launch();
        // Level cars with no side speed and no power, so only the relative motion moves the rival.
        f.Place(360, 360, 360, 1560, 0);
        f.setLr().PlayerSpeed = c.v;
        f.setLr().RivalSpeed = c.r;
        f.Run();
        // The rival's top moves by the speed difference in up to three parts of 0.05, 0.1 and 0.2:
        // 100 against 40 moves it by 60 × 0.35 = 21, and 40 against 100 by the same amount the
        // other way.
        EXPECT_NEAR(f.lr().RivalTop, c.top, 1e-9) << c.v << " " << c.r;
    }
}

TEST(LongRace, ContactRulesInTheirOrderOnPlacedCars) {
    struct Case {
        const char* what;
        double pt, pl, rt, rl;
        int side;
        double wobble;  // the rival's wobble when it is just ahead
        double pt2, pl2, rt2, rl2;
        int side2;
    } cases[] = {
        // Hard contact, the rival catching up and the rival just ahead, one
        // after the other, then the rival moving across in front.
        {"crash", 360, 500, 400, 800, 10, 0.5, 362, 490, 365, 819, -8},
        // Side by side at the line on the left half.
        {"line left", 150, 400, 300, 700, 0, 0.5, 146, 430, 355, 692, 0},
        // On the left half before the first push, on the right half after it:
        // the second test pushes back.
        {"line both", 150, 940, 300, 800, 0, 0.5, 145, 940, 405, 838, 0},
        // A rival far ahead is left alone, even off the road.
        {"far ahead", 360, 300, 8361, 1900, 0, 0.5, 360, 300, 8361, 1900, 0},
        // Off the road behind the player: back on, and no closer to the player.
        {"off the road", 360, 300, -2000, 1900, 0, 0.5, 360, 300, -2000, 1890, 0},
        {"blocking", 360, 300, 2000, 1200, 0, 0.5, 360, 300, 2000, 1192, 0},
        {"passing right", 360, 300, 0, 1000, 0, 0.5, 360, 300, 0, 1010, 0},
        {"passing left", 360, 1200, 0, 400, 0, 0.5, 360, 1200, 0, 390, 0},
        // The road's edges throw the car back, and the drift settles.
        {"left edge", 360, -5, -5000, 1500, -10, 0.5, 360, -10, -5000, 1500, 8},
        {"right edge", 360, 1795, -5000, 300, 10, 0.5, 360, 1800, -5000, 300, -8},
    };
    // Each case places the cars, runs one tick with the wobble as the only extra draw, and checks
    // both cars and the side speed after every contact rule has acted in its order.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LongRaceFixture f;
        f.Start();
        f.Launch();
        f.c().CarWeight = 1000;  // a shove of 30
        f.Place(c.pt, c.pl, c.rt, c.rl, c.side);
        f.Run(0.9, 0.9, {c.wobble});
        EXPECT_DOUBLE_EQ(f.lr().PlayerTop, c.pt2);
        EXPECT_DOUBLE_EQ(f.lr().PlayerLeft, c.pl2);
        EXPECT_DOUBLE_EQ(f.lr().RivalTop, c.rt2);
        EXPECT_DOUBLE_EQ(f.lr().RivalLeft, c.rl2);
        EXPECT_EQ(f.lr().SideSpeed, c.side2);
    }
}

TEST(LongRace, FinishByDivisionWithADeadHeatAWin) {
    struct Case {
        int division;
        double rivalTop;
        int prize;
    } cases[] = {
        {4, 360, 200}, {3, 359, 400}, {2, 360, 800}, {1, 360, 1200}, {0, 360, 2000},
        // Division 5 has no prize of its own: a small one.
        {5, 360, 100},
        {4, 361, 0},  // the rival ahead
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.division);
        LongRaceFixture f;
        f.c().LongDivision = c.division;
        f.Start();
        f.Launch();
        const CareerState before = f.c();
        // Level cars at equal speeds of 10 with Metres at 2: this tick takes off 2 + floor(10 ×
        // 0.003) = 2 and finishes.
        f.Place(360, 360, c.rivalTop, 1560, 0);
        f.setLr().Metres = 2;
        f.Run();
        const LongRaceState& r = f.lr();
        EXPECT_EQ(r.End, LongRaceEnd::Finish);
        EXPECT_FALSE(r.Running());
        EXPECT_TRUE(r.Result.Visible);
        EXPECT_EQ(r.MetresText(), "0");
        // A rival top of 360 or 359 is a win and 361 a loss. Prizes for divisions 0 to 4 are 2000,
        // 1200, 800, 400 and 200, and division 5 gets 100.
        EXPECT_EQ(r.Result.Prize, std::to_string(c.prize));
        EXPECT_EQ(f.c().Money - before.Money, c.prize);
        // A finish uses a race whether won or lost: 10 left become 9.
        EXPECT_EQ(f.c().LongRacesLeft, 9);
        const bool won = c.prize > 0;
        EXPECT_EQ(f.c().PlayerLongPoints - before.PlayerLongPoints, won ? 1 : 0);
        EXPECT_EQ(f.c().RacesWon - before.RacesWon, won ? 1 : 0);
        EXPECT_EQ(f.c().RacesLost - before.RacesLost, won ? 0 : 1);
        EXPECT_EQ(r.Result.Winner, won ? "Voittaja : Kuski - Tiimi" : "Hävisit kilpailun!");
        EXPECT_EQ(r.Result.WinnerColour, won ? LabelColour::Green : LabelColour::Red);
        EXPECT_FALSE(r.AbortVisible);
    }
}

TEST(LongRace, RecordsInTenthsAndBlownTyres) {
    LongRaceFixture f;
    const auto race = [&](int ticks, int topSpeed, float tyres) {
        f.Start();
        f.Launch();
        f.c().TyreWear = tyres;
        // Clock at ticks − 1 plus this finishing tick makes the race exactly `ticks` ticks long.
        f.setLr().Clock = ticks - 1;
        f.setLr().TopSpeed = topSpeed;
        f.setLr().Metres = 2;
        f.Run();
        f.Close();
    };
    race(100, 150, 5);
    // 100 ticks read 65, and the first race sets both records.
    EXPECT_EQ(f.lr().Result.Time, "65");
    EXPECT_EQ(f.lr().Result.TopSpeed, "150");
    EXPECT_EQ(f.lr().Result.RecordTime, "65");
    EXPECT_EQ(f.lr().Result.RecordSpeed, "150");
    EXPECT_TRUE(f.lr().Result.Breakdowns.empty());
    race(110, 160, 0.5f);  // 71 s, slower; faster on top
    EXPECT_EQ(f.lr().Result.Time, "71");
    // The time record keeps the lower 65 while the speed record takes the higher 160; tyres worn
    // to 0.5 blow at the finish, and the tyre part is emptied.
    EXPECT_EQ(f.lr().Result.RecordTime, "65");
    EXPECT_EQ(f.lr().Result.RecordSpeed, "160");
    EXPECT_EQ(f.lr().Result.Breakdowns, std::vector<std::string>{"Renkaasi räjähtivät"});
    EXPECT_TRUE(f.c().Part(PartKind::Tyre).empty());
}

TEST(LongRace, RunningDryAndTheFuelContractRefill) {
    for (bool contractOpen : {true, false}) {
        SCOPED_TRACE(contractOpen);
        LongRaceFixture f;
        f.c().FuelContractOpen = contractOpen;
        f.Start();
        f.Launch();
        // One more unit in this tick brings the tank room to 2220, the value at which Start
        // refuses for lack of fuel.
        f.c().TankRoom = 2219;
        f.c().Consumption = 5;  // one more unit a tick
        f.Place(360, 360, 360, 1560, 0);
        f.setLr().Power = 100;
        f.setLr().PlayerSpeed = 50;
        f.setLr().RivalSpeed = 20;
        f.Run();
        const LongRaceState& r = f.lr();
        EXPECT_EQ(f.c().TankRoom, 2220);
        // Running dry cuts power and speed by 5%: 100 becomes 95 and 50 becomes 47.5, the rival
        // gains to 24, and Abort is offered.
        EXPECT_EQ(r.Power, 95);
        EXPECT_DOUBLE_EQ(r.PlayerSpeed, 47.5);
        EXPECT_EQ(r.RivalSpeed, 24);
        EXPECT_DOUBLE_EQ(r.RivalTop, 360 - 30 * 0.05 - 30 * 0.1 - 30 * 0.2 + 10);
        EXPECT_TRUE(r.AbortVisible);
        f.Run();  // still dry: again
        EXPECT_EQ(r.Power, 90);
        f.setLr().Metres = 2;
        f.Run();
        EXPECT_EQ(r.Result.Breakdowns, std::vector<std::string>{"Bensa loppui"});
        // The fuel company fills the tank even after a dry run.
        EXPECT_EQ(f.c().TankRoom, contractOpen ? 2220 : 0);
    }
}

TEST(LongRace, WornTyresThrowTheCarTowardTheRival) {
    for (double roll : {0.0, 0.99}) {
        LongRaceFixture f;
        f.Start();
        f.Launch();
        f.c().TyreWear = 0.5f;
        f.Place(360, 360, 360, 1560, 0);
        f.setLr().Power = 50;
        f.setLr().PlayerRaceValue = 4;
        f.Run(0.9, 0.9, {roll});
        // floor(4 × roll) − 2
        EXPECT_EQ(f.lr().PlayerLeft, roll == 0.0 ? 358 : 361);
        EXPECT_EQ(f.lr().Power, 49);
        EXPECT_TRUE(f.lr().AbortVisible);
    }
}

TEST(LongRace, NitrousNeedsBottlesAndTheSystemAndBurnsOnce) {
    struct Case {
        int bottles;
        bool system;
        bool fires;
    } cases[] = {{0, true, false}, {2, false, false}, {2, true, true}};
    for (const auto& c : cases) {
        LongRaceFixture f;
        f.c().NitrousBottles = static_cast<std::int16_t>(c.bottles);
        f.c().Workshop[WorkshopJob::ilokaasu].Done = c.system;
        f.Start();
        f.Launch();
        const double risk = f.lr().Risk;
        // Risk rises by 100 and a bottle goes only when there are bottles and the ilokaasu job is
        // done; a shot also marks the adjustments for a nitrous check.
        f.game.LongRace().KeyDown(LongRaceKey::Ctrl);
        f.game.LongRace().KeyDown(LongRaceKey::Ctrl);  // one shot a race
        EXPECT_EQ(f.lr().NitrousVisible, c.fires);
        EXPECT_EQ(f.lr().Risk, risk + (c.fires ? 100 : 0));
        EXPECT_EQ(f.c().NitrousBottles, c.bottles - (c.fires ? 1 : 0));
        EXPECT_EQ(f.game.Adjustments().Settings().NitrousCheckDue, c.fires);
    }
    // Charge 25 and nozzle 2: the bar burns 37 a tick, the rival drops back
    // 19, the car gains 12 and the road 4 metres.
    LongRaceFixture f;
    f.c().NitrousBottles = 1;
    f.c().Workshop[WorkshopJob::ilokaasu].Done = true;
    f.Start();
    f.Launch();
    f.game.LongRace().KeyDown(LongRaceKey::Ctrl);
    f.Place(360, 360, 360, 1560, 0);
    const double risk = f.lr().Risk;
    f.Run();
    // From 900, 360, 10 and 1000 by the amounts above, and the risk grows by 12 for each burning
    // tick.
    EXPECT_EQ(f.lr().NitrousWidth, 863);
    EXPECT_EQ(f.lr().RivalTop, 341);
    EXPECT_EQ(f.lr().PlayerSpeed, 22);
    EXPECT_EQ(f.lr().Metres, 994);
    EXPECT_EQ(f.lr().Risk, risk + 12);
    // A bar burnt down to the last burn's width is spent.
    f.setLr().NitrousWidth = 37;
    f.Place(360, 360, 360, 1560, 0);
    f.Run();
    // A width of 37 is not burnt further, and the car, left with no power by Place, stays at 10.
    EXPECT_EQ(f.lr().NitrousWidth, 37);
    EXPECT_EQ(f.lr().PlayerSpeed, 10);
}

TEST(LongRace, AbortOnlyWhenOfferedAndItDoesNotCount) {
    LongRaceFixture f;
    f.Start();
    f.Launch();
    f.Run();
    // Abort is ignored until a breakdown offers it.
    f.game.LongRace().Abort();  // nothing broken yet: no button
    EXPECT_TRUE(f.lr().RunTimer.Running);
    // Row 2 of seven is the head.
    f.Run(0.0, 1.5 / 7);  // the head goes
    ASSERT_TRUE(f.lr().AbortVisible);
    const CareerState before = f.c();
    f.game.LongRace().Abort();
    const LongRaceState& r = f.lr();
    EXPECT_EQ(r.End, LongRaceEnd::Aborted);
    EXPECT_FALSE(r.Running());
    EXPECT_FALSE(r.AbortVisible);
    EXPECT_TRUE(r.Result.Visible);
    EXPECT_EQ(r.Result.Winner, "Keskeytit kilpailun");
    EXPECT_EQ(r.Result.Time, "?");
    EXPECT_EQ(r.Result.TopSpeed, "?");
    EXPECT_EQ(r.MetresText(), "0");
    EXPECT_EQ(r.Result.Breakdowns, std::vector<std::string>{"Kierrätit kantesi"});
    // An aborted race uses none of the ten and records no loss and no money.
    EXPECT_EQ(f.c().LongRacesLeft, 10);
    EXPECT_EQ(f.c().RacesLost, before.RacesLost);
    EXPECT_EQ(f.c().Money, before.Money);
    // "Sulje": back to the hub; the rivals still roll, but no race was run.
    f.Close({0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99});
    EXPECT_TRUE(f.game.Screens().IsVisible(Screen::Kirivo));
    EXPECT_FALSE(f.game.Screens().IsVisible(Screen::Pitka));
    for (int p : f.c().LongRivalPoints) EXPECT_EQ(p, 0);
    EXPECT_EQ(f.c().LongRacesLeft, 10);
    // The broken head keeps the car from the next race.
    f.host.Messages.clear();
    f.game.LongRace().Start();
    // The head stays broken, so the next Start refuses on the head check.
    EXPECT_EQ(f.host.Messages, std::vector<std::string>{"Sinulla ei ole kantta.."});
}

TEST(LongRace, TheOutcomeDoesNotDependOnTheComputerSpeed) {
    struct Outcome {
        std::string winner, time, speed;
        double rivalTop, playerLeft;
        int money;
        int interval;
    };
    const auto play = [](int delay) {
        LongRaceFixture f;
        f.settings().AnimationDelay = delay;
        f.c().LongRivalHorsepower = 80;
        f.c().LongRivalRatio = 3.9;
        // Scripts cleared and the seed set the same way, so both runs draw the same numbers.
        f.random.ClearScript();
        f.random.Seed(99);
        f.game.LongRace().Start();
        // Twelve light ticks: green comes at the fourth, and the rival is already away when Space
        // comes.
        for (int i = 0; i < 12; ++i) f.game.LongRace().LightsTick();  // a slow start: the rival is off
        f.game.LongRace().KeyDown(LongRaceKey::Space);
        for (int tick = 0; tick < 5000 && f.lr().RunTimer.Running; ++tick) {
            // Steering comes at fixed tick numbers, so both runs get the same input.
            if (tick % 40 == 5) f.game.LongRace().KeyDown(LongRaceKey::Right);
            if (tick % 40 == 25) f.game.LongRace().KeyDown(LongRaceKey::Left);
            f.game.LongRace().RunTick();
        }
        const LongRaceState& r = f.lr();
        EXPECT_TRUE(r.Result.Visible) << delay;
        return Outcome{r.Result.Winner, r.Result.Time, r.Result.TopSpeed, r.RivalTop, r.PlayerLeft, f.c().Money,
                       r.RunTimer.IntervalMs};
    };
    const Outcome slow = play(1), fast = play(400);
    EXPECT_EQ(slow.winner, fast.winner);
    EXPECT_EQ(slow.time, fast.time);
    EXPECT_EQ(slow.speed, fast.speed);
    EXPECT_EQ(slow.rivalTop, fast.rivalTop);
    EXPECT_EQ(slow.playerLeft, fast.playerLeft);
    EXPECT_EQ(slow.money, fast.money);
    // Only the timer interval may differ: the race itself is the same at delay 1 and at 400.
    EXPECT_NE(slow.interval, fast.interval);  // only the showing differs
}

}  // namespace
}  // namespace kirivo
