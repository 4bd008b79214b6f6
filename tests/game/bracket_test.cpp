// The knockout bracket, the class competitions and the world tour.
#include <gtest/gtest.h>

#include <algorithm>

#include "economy/news.h"
#include "hub/hub.h"
#include "hub/loan_shark.h"
#include "race_support.h"
#include "racing/bracket.h"
#include "racing/class_competitions.h"
#include "racing/world_tour.h"

namespace kirivo::testing {
namespace {

// `n` draws of the same value.
void ScriptSame(Random& random, int n, double value) {
    // Each call queues one draw. Callers here may queue more than a step uses and then drop the
    // rest with ClearScript, so `n` is an upper bound, not an exact count.
    for (int i = 0; i < n; ++i) random.Script({value});
}

// The car defaults to "Picture1", which the limit test below treats as a front-driven small car.
// RaceFixture is built with it, so every bracket test starts from a career already in that car.
struct BracketFixture : RaceFixture {
    explicit BracketFixture(std::string_view car = "Picture1") : RaceFixture(car) {}
    Bracket& bracket() { return game.Bracket(); }
    // Read-only view of the bracket. Tests that must jump ahead, such as straight to the final,
    // write through StateForTests instead.
    const BracketState& state() { return game.Bracket().State(); }

    // Enters the cup from the hub; names, strip and sticker come out of the middle of their ranges.
    void EnterCup() {
        // The cup button is made visible before it is clicked. The cup's own end hides it again,
        // as CupButtonVisible shows in the tests below.
        game.Hub().ShowCupButton();
        // Forty draws of 0.5 is more than the entry takes. What is left is cleared, so no later
        // step sees a draw meant for the entry.
        ScriptSame(random, 40, 0.5);
        game.Hub().Click(HubButton::Cup);
        random.ClearScript();
    }
    // "Seuraava kisa" with a quiet strip: the opponent's row, no hare, the tyre marks.
    void NextHeat(double row = 0.5) {
        // Four draws in the order the heat takes them: the opponent's row first (0.5 unless
        // given), then one draw each for the hare, the strip and the tyre marks.
        random.Script({row, 0.5, 0.5, 0.5});
        bracket().RunNextHeat();
        random.ClearScript();
    }
    // A won heat's coin flips: every upper entrant goes through.
    void WinHeat() {
        // Eight draws of 0.0 are enough for the first round's eight pairs. In later rounds the
        // surplus is cleared, so the same helper also wins rounds three and four.
        ScriptSame(random, 8, 0.0);
        bracket().AfterHeat(true);
        random.ClearScript();
    }
};

// Slots 0–15 hold round one; pair (2k, 2k+1) feeds slot 16+k. Round two fills 16–23, round three
// 24–27, the final 28–29, and the winner lands in 30.
TEST(Bracket, FourWonHeatsWinTheCupWithEveryRoundFilled) {
    BracketFixture f;
    // A SponsorPay of 7.5 shows up as 15 in both the message and the money, which is twice the
    // pay.
    f.c().SponsorPay = 7.5;
    const int money = f.c().Money;
    f.EnterCup();
    ASSERT_TRUE(f.game.Screens().IsVisible(Screen::Cup));
    EXPECT_FALSE(f.game.Screens().IsVisible(Screen::Kirivo));
    EXPECT_EQ(f.host.Messages.at(0), "Sponsori avustaa sinua cup osallistumisesta summalla:15");
    EXPECT_EQ(f.c().Money, money + 15);
    EXPECT_EQ(f.state().Caption, "KirivoCup sijoitustaulukko");
    // The player's entry is always at slot 0, so the player is the upper car of the first pair.
    EXPECT_EQ(f.state().Entrants[0], "Kuski - Tiimi");
    for (int i = 1; i < 16; ++i) EXPECT_FALSE(f.state().Entrants[i].empty()) << i;
    EXPECT_TRUE(f.state().PlayerStickerShown);

    // Round one: upper entrants through, the player's own place overwritten.
    f.WinHeat();
    EXPECT_EQ(f.state().Heat, 2);
    EXPECT_EQ(f.state().Entrants[16], "Kuski - Tiimi");
    // With every flip at 0.0, slot 16+k takes entrant 2k, the upper of its pair. For example, slot
    // 19 takes entrant 6. Slot 16 is the player's, whatever the flip gives.
    for (int k = 1; k < 8; ++k) EXPECT_EQ(f.state().Entrants[16 + k], f.state().Entrants[2 * k]) << k;
    // Round three is still empty until round two's heat is decided.
    EXPECT_TRUE(f.state().Entrants[24].empty());

    // Round two with the lower entrants through.
    ScriptSame(f.random, 4, 0.9);
    f.bracket().AfterHeat(true);
    f.random.ClearScript();
    EXPECT_EQ(f.state().Entrants[24], "Kuski - Tiimi");
    // Lower entrants go through here: slot 24+k takes 16+2k+1. For example, slot 25 takes slot 19.
    for (int k = 1; k < 4; ++k) EXPECT_EQ(f.state().Entrants[24 + k], f.state().Entrants[16 + 2 * k + 1]) << k;

    f.WinHeat();
    EXPECT_EQ(f.state().Entrants[28], "Kuski - Tiimi");
    // Upper through again: the other semi-final pair (26, 27) puts 26 into the final.
    EXPECT_EQ(f.state().Entrants[29], f.state().Entrants[26]);
    f.host.Messages.clear();
    // The final's flip puts the other finalist on top; the player wins it all the same.
    f.random.Script({0.9});
    f.bracket().AfterHeat(true);
    f.random.ClearScript();
    // Heat counts one past the fourth heat once the final is won.
    EXPECT_EQ(f.state().Heat, 5);
    EXPECT_EQ(f.state().Entrants[30], "Kuski - Tiimi");
    EXPECT_EQ(f.host.Messages, std::vector<std::string>{
                                   "Onneksi olkoon, voitit koko cup:in, Voittosumma : 10.000 ja cup pokaali."});
    // The entry's 15 and the cup's 10000 are both paid, and nothing else moves the money.
    EXPECT_EQ(f.c().Money, money + 15 + 10000);
    EXPECT_TRUE(f.c().Trophies[Trophy::cuppokaali].Won);
    EXPECT_FALSE(f.game.Screens().IsVisible(Screen::Cup));
    EXPECT_TRUE(f.game.Screens().IsVisible(Screen::Kirivo));
    EXPECT_FALSE(f.game.Hub().State().CupButtonVisible);
    // rfind with position 0 checks only that the latest news starts with this text.
    EXPECT_EQ(f.game.News().Latest().rfind("Loistavaa menestystä cup kisoissa. Kuski - Tiimi voitti", 0), 0u);
}

TEST(Bracket, CupEntryRefusesACarThatCannotRace) {
    BracketFixture f;
    // A TankRoom of 2220 is enough for the cup to refuse the car for fuel.
    f.c().TankRoom = 2220;
    f.EnterCup();
    EXPECT_EQ(f.host.Messages, std::vector<std::string>{"Ei sinulla ole bensaa osallistua kisoihin!!"});
    EXPECT_FALSE(f.game.Screens().IsVisible(Screen::Cup));
    f.host.Messages.clear();
    // TankRoom is still 2220 here, yet only the gearbox message appears. So the gearbox check
    // comes before the fuel check and stops the entry.
    f.c().Part(PartKind::Gearbox).clear();
    f.EnterCup();
    EXPECT_EQ(f.host.Messages, std::vector<std::string>{"Ei sinulla ole laatikkoa.."});
}

TEST(Bracket, AWonHeatOnTheStripMovesTheBracketOnAndLeavesTheSeasonAlone) {
    BracketFixture f;
    f.EnterCup();
    // The season's counters and the calendar are taken before the heat, so the test can show the
    // heat leaves the season alone and moves only the calendar.
    const float racesLeft = f.c().DivisionRacesLeft;
    const int week = f.c().Week, month = f.c().Month, won = f.c().RacesWon;
    f.NextHeat();
    ASSERT_TRUE(f.game.Race().Running());
    // The race is built from the bracket's horsepower and risk, not from the career's own values.
    EXPECT_EQ(f.race().Power, f.state().Horsepower);
    EXPECT_EQ(f.race().RiskPoints, f.state().RiskPoints);
    EXPECT_EQ(f.game.Race().CardHeading(), "KirivoCup  ·  erä 1/4");
    f.Launch();
    // A PlayerTop of 8499 wins against the rival's top left as it is. The lost-heat test below
    // keeps 8499 but raises RivalTop to 8900.
    f.setRace().PlayerTop = 8499;
    f.RunToEnd();
    EXPECT_EQ(f.race().Result.Winner, "Pääsit jatkoon");
    // A heat pays nothing itself; money comes only from the competition's end.
    EXPECT_EQ(f.race().Prize, 0);
    ScriptSame(f.random, 20, 0.5);
    f.game.Race().Close();
    f.random.ClearScript();
    EXPECT_EQ(f.state().Heat, 2);
    EXPECT_EQ(f.state().Entrants[16], "Kuski - Tiimi");
    // The win is counted once, through the race and the bracket together.
    EXPECT_EQ(f.c().RacesWon, won + 1);  // counted once
    // DivisionRacesLeft is unchanged, so a cup heat is not counted as a division race.
    EXPECT_EQ(f.c().DivisionRacesLeft, racesLeft);
    EXPECT_TRUE(f.game.Screens().IsVisible(Screen::Cup));
    EXPECT_FALSE(f.game.Screens().IsVisible(Screen::Tie));
    // A week for the heat and two for the race's night.
    EXPECT_EQ((f.c().Month - month) * 4 + f.c().Week - week, 3);
}

TEST(Bracket, ALostHeatEndsTheCompetition) {
    BracketFixture f;
    // Last week's rumour does not open the magazine again after the heat.
    f.game.LoanShark().Open();
    f.random.Script({0.0});
    f.game.LoanShark().Leave();
    f.random.ClearScript();
    ASSERT_FALSE(f.game.News().Latest().empty());
    f.game.Screens().Hide(Screen::Lehti);
    f.EnterCup();
    const int lost = f.c().RacesLost;
    f.NextHeat();
    f.Launch();
    f.setRace().PlayerTop = 8499;
    f.setRace().RivalTop = 8900;
    f.RunToEnd();
    // A lost heat ends with this verdict, and the race close then takes the player out of the cup.
    EXPECT_EQ(f.race().Result.Winner, "Tipahdit cupista");
    ScriptSame(f.random, 20, 0.5);
    f.game.Race().Close();
    f.random.ClearScript();
    EXPECT_EQ(f.c().RacesLost, lost + 1);
    EXPECT_FALSE(f.game.Screens().IsVisible(Screen::Cup));
    EXPECT_TRUE(f.game.Screens().IsVisible(Screen::Kirivo));
    // Losing takes the cup invitation away as well, just as winning does.
    EXPECT_FALSE(f.game.Hub().State().CupButtonVisible);
    EXPECT_FALSE(f.game.Screens().IsVisible(Screen::Lehti));
}

TEST(Bracket, ADeadHeatOrAJumpedLightIsRunAgain) {
    // Both restarts are run through the same checks. A jumped light goes through the race, while a
    // dead heat is settled on the bracket directly.
    for (bool falseStart : {false, true}) {
        BracketFixture f;
        f.EnterCup();
        const auto names = f.state().Entrants;
        const float racesLeft = f.c().DivisionRacesLeft;
        const int points = f.c().PlayerPoints, won = f.c().RacesWon, lost = f.c().RacesLost;
        f.NextHeat();
        if (falseStart) {
            // The lights are run to 30 before Space is pressed, which the race judges a false
            // start.
            f.LightsTo(30);
            f.game.Race().KeyDown(RaceKey::Space);
            EXPECT_EQ(f.race().Result.Winner, "Varaslähtö");
        } else {
            // Settled directly on the bracket with RaceEnd::Finish. The verdict and its message
            // show a tie.
            const RaceVerdict v = f.bracket().Settle(RaceEnd::Finish, false, true);
            EXPECT_EQ(v.Winner, "Tasapeli");
            EXPECT_EQ(f.host.Messages.back(), "Tasapeli, kumpikaan ei pisteille.");
        }
        ScriptSame(f.random, 20, 0.5);
        // The restart is closed through the bracket itself, not through the race.
        f.bracket().Close();
        f.random.ClearScript();
        // Heat stays at 1, and nothing in the career or the entrants changes after a rerun.
        EXPECT_EQ(f.state().Heat, 1);
        EXPECT_EQ(f.state().Entrants, names);
        EXPECT_EQ(f.c().DivisionRacesLeft, racesLeft);
        EXPECT_EQ(f.c().PlayerPoints, points);
        EXPECT_EQ(f.c().RacesWon, won);
        EXPECT_EQ(f.c().RacesLost, lost);
        EXPECT_TRUE(f.game.Screens().IsVisible(Screen::Cup));
        // And the heat can be run again.
        f.NextHeat();
        EXPECT_TRUE(f.game.Race().Running());
    }
}

TEST(Bracket, EntryRaisesAWeakCarToTheFloors) {
    struct Case {
        int Horsepower;
        double Ratio;
        int BracketHp;
        double BracketRatio;
    };
    // In these three cases, 20 hp at 0.7 and 35 hp at 0.95 both come out at 35 hp and 0.8. So a
    // ratio above 0.8 is lowered too. 120 hp at 1.2 passes unchanged.
    for (const Case& k : {Case{20, 0.7, 35, 0.8}, Case{35, 0.95, 35, 0.8}, Case{120, 1.2, 120, 1.2}}) {
        BracketFixture f;
        f.c().Horsepower = k.Horsepower;
        f.c().Ratio = k.Ratio;
        ScriptSame(f.random, 40, 0.5);
        f.bracket().EnterCompetition(Competition::SmallCars);
        f.random.ClearScript();
        EXPECT_EQ(f.state().Horsepower, k.BracketHp);
        EXPECT_DOUBLE_EQ(f.state().Ratio, k.BracketRatio);
        // The raise is written into the career as well, not only into the bracket.
        EXPECT_EQ(f.c().Horsepower, k.BracketHp);
        // A class competition shows no player sticker, unlike the cup entry above.
        EXPECT_FALSE(f.state().PlayerStickerShown);
    }
}

TEST(Bracket, HeatRiskByBoostAndWork) {
    struct Case {
        double Bar;
        bool Pistons, Cooler;
        int Difficulty;
        double Risk;
    };
    // 100 hp: 300, then the boost's points; pistons −100, cooler −50; level 1 +200, level 0 halves.
    for (const Case& k : {Case{0, false, false, 2, 300}, Case{0.8, false, false, 2, 325}, Case{1.3, true, false, 2, 450},
                          Case{2.5, true, true, 2, 1050}, Case{3, false, false, 1, 1500}, Case{1, false, true, 0, 150}}) {
        // Worked case: 1.3 bar with pistons is 300 − 100 = 200 before the boost, so the boost adds
        // 250 to reach 450.
        BracketFixture f;
        f.c().Horsepower = 100;
        f.c().BoostPressure = k.Bar;
        // Difficulty is an int16 in the career, so the case's int is cast to fit.
        f.c().Difficulty = static_cast<std::int16_t>(k.Difficulty);
        if (k.Pistons) f.c().Workshop[WorkshopJob::mannat].Done = true;
        if (k.Cooler) f.c().Part(PartKind::Cooler) = "intercooler";
        EXPECT_EQ(BreakdownRisk(f.c(), false), k.Risk) << k.Bar;
    }
}

TEST(Bracket, HeatsAcceptTheSmallEnginesHeads) {
    struct Case {
        const char* Cylinders;
        const char* Head;
        bool Fits;
    };
    // One cylinder takes 2- and 4-valve heads but not 8; two take 4 and 8 but not 2; four take the
    // 8-valve head but not the 4-valve twincam; three take the stock head.
    for (const Case& k : {Case{"1", "2-venttiilinen", true}, Case{"1", "4-venttiilinen twincam", true},
                          Case{"2", "4-venttiilinen twincam", true}, Case{"2", "8-venttiilinen twincam", true},
                          Case{"2", "2-venttiilinen", false}, Case{"1", "8-venttiilinen twincam", false},
                          Case{"4", "8-venttiilinen", true}, Case{"4", "4-venttiilinen twincam", false},
                          Case{"3", "vakio kansi", true}})
        EXPECT_EQ(HeadFitsForHeat(k.Cylinders, k.Head), k.Fits) << k.Cylinders << " " << k.Head;
}

TEST(Bracket, OpponentsComeFromTheCompetitionsTableAndRound) {
    BracketFixture f;
    f.c().Difficulty = 3;  // "Mahdoton": +20
    // CompletedRuns is set along with the "Mahdoton" level before any opponent is drawn.
    f.c().CompletedRuns = 2;
    struct Case {
        Competition Which;
        int Heat;
        std::vector<double> Draws;
        const char* Car;
        int Horsepower;
        double Ratio;
    };
    const Case cases[] = {
        // The cup's heat 4 reaches row 62.
        {Competition::Cup, 4, {0.99}, "Picture70", 780, 15.2},
        {Competition::Cup, 1, {0.0}, "Picture71", 80, 5.2},
        // Free breathing draws again above row 47: 0.9 → row 60, 0.1 → row 36.
        {Competition::FreeBreathing, 4, {0.9, 0.1}, "Picture25", 420, 13},
        {Competition::SmallCars, 3, {0.0}, "Picture42", 90, 5.2},
        {Competition::Historic, 1, {0.99}, "Picture91", 320, 8},
        {Competition::FrontDrive, 4, {0.0}, "Picture20", 180, 6.6},
        {Competition::RearDrive, 2, {0.99}, "Picture31", 360, 11.9},
        // Abroad: the car, then floor(100 × Rnd) + 1 hp and floor(5 × Rnd) + 1 ratio, the level ignored.
        {Competition::Russia, 1, {0.4, 0.5, 0.0}, "Picture7", 101, 6.5},
        {Competition::WorldCup, 2, {0.999, 0.0, 0.99}, "Picture70", 601, 13},
    };
    for (const Case& k : cases) {
        // Each case queues exactly the draws it expects the opponent to use: one for most, two for
        // free breathing above row 47, and three abroad.
        for (double d : k.Draws) f.random.Script({d});
        const HeatOpponent o = DrawHeatOpponent(k.Which, k.Heat, f.c(), f.random);
        // No draw may be left over, so a case that took fewer draws than scripted fails here.
        EXPECT_EQ(f.random.ScriptedLeft(), 0u) << static_cast<int>(k.Which);
        f.random.ClearScript();
        EXPECT_EQ(o.Car, FindCarByKey(k.Car)) << static_cast<int>(k.Which);
        EXPECT_EQ(o.Horsepower, k.Horsepower) << static_cast<int>(k.Which);
        EXPECT_DOUBLE_EQ(o.Ratio, k.Ratio) << static_cast<int>(k.Which);
    }
}

TEST(Bracket, EachWinPaysAndMarks) {
    struct Case {
        Competition Which;
        std::string Message;
        int Prize;
    };
    const Case cases[] = {
        {Competition::SmallCars,
         "Onneksi olkoon, voitit pikkuautojen luokan, Voittosumma : 5000 ja autokauppaan uuden auton", 5000},
        {Competition::FreeBreathing, "Onneksi olkoon, voitit vapaasti hengittävien luokan, Voittosumma : 10.000",
         10000},
        {Competition::Historic, "Onneksi olkoon, voitit historic luokan, Voittosumma : 7000", 7000},
        {Competition::FrontDrive, "Onneksi olkoon, voitit etuvetoisten luokan. Voittosumma : 7000", 7000},
        {Competition::RearDrive, "Onneksi olkoon, voitit takavetoisten luokan. Voittosumma : 7000", 7000},
        {Competition::England, "Onneksi olkoon, voitit Englannin cupin osakilpailun. Voittosumma : 5000", 5000},
        {Competition::Usa, "Onneksi olkoon, voitit Yhdysvaltojen cupin osakilpailun. Voittosumma : 5000", 5000},
        {Competition::Germany, "Onneksi olkoon, voitit Saksan cupin osakilpailun. Voittosumma : 5000", 5000},
        {Competition::France, "Onneksi olkoon, voitit Ranskan cupin osakilpailun. Voittosumma : 5000", 5000},
        {Competition::Russia, "Onneksi olkoon, voitit Venäjän cupin osakilpailun. Voittosumma : 5000", 5000},
        {Competition::WorldCup,
         "Onneksi olkoon todella paljon, voitit kirivokilpailun maailmanmestaruuden. Voittosumma : 50000 ja RC autojen "
         "avaus. Olet vuoden kuuluisin kirivokuljettaja!!",
         50000},
    };
    const std::pair<Competition, Trophy> trophies[] = {
        {Competition::SmallCars, Trophy::Pikkupokaali}, {Competition::FreeBreathing, Trophy::Tunepokaali},
        {Competition::Historic, Trophy::Historicpokaali}, {Competition::FrontDrive, Trophy::Etupokaali},
        {Competition::RearDrive, Trophy::Takapokaali},  {Competition::WorldCup, Trophy::MMPokaali}};
    const std::pair<Competition, WorldMarker> markers[] = {
        {Competition::England, WorldMarker::Englanti}, {Competition::Usa, WorldMarker::USA},
        {Competition::Germany, WorldMarker::Saksa},    {Competition::France, WorldMarker::Ranska},
        {Competition::Russia, WorldMarker::Venaja},    {Competition::WorldCup, WorldMarker::Maailmacup}};
    for (const Case& k : cases) {
        BracketFixture f;
        // The cup button is shown first, so the final check can prove that a class or country win
        // leaves it showing.
        f.game.Hub().ShowCupButton();
        ScriptSame(f.random, 40, 0.5);
        f.bracket().EnterCompetition(k.Which);
        f.random.ClearScript();
        // Heat is set to 4 so that a single won heat is the final and pays the prize.
        f.bracket().StateForTests().Heat = 4;
        const int money = f.c().Money;
        f.host.Messages.clear();
        f.WinHeat();
        EXPECT_EQ(f.host.Messages, std::vector<std::string>{k.Message});
        EXPECT_EQ(f.c().Money, money + k.Prize) << k.Message;
        // Exactly one trophy of the table is won, and only for a competition that has one; the
        // countries win none.
        for (const auto& [which, trophy] : trophies) EXPECT_EQ(f.c().Trophies[trophy].Won, which == k.Which);
        for (const auto& [which, marker] : markers) {
            // A won country is marked won and no longer available, while every other marker stays
            // unwon and available.
            EXPECT_EQ(f.c().World[marker].Won, which == k.Which);
            EXPECT_EQ(f.c().World[marker].Available, which != k.Which);
        }
        // No class or country win gives the cup's trophy.
        EXPECT_FALSE(f.c().Trophies[Trophy::cuppokaali].Won);
        // Only the cup's own end takes the cup's invitation away.
        EXPECT_TRUE(f.game.Hub().State().CupButtonVisible);
    }
}

TEST(Bracket, GivingUpRefundsNothing) {
    BracketFixture f;
    f.EnterCup();
    const int money = f.c().Money;
    // Giving up keeps the money where it is, including what the entry paid.
    f.bracket().GiveUp();
    EXPECT_EQ(f.host.Messages.back(), "Keskeytit Cup:in, parempaa onnea ensikerralle.");
    EXPECT_EQ(f.c().Money, money);
    EXPECT_FALSE(f.game.Screens().IsVisible(Screen::Cup));
    EXPECT_TRUE(f.game.Screens().IsVisible(Screen::Kirivo));
    // Giving up takes the cup invitation away, like the cup's own end.
    EXPECT_FALSE(f.game.Hub().State().CupButtonVisible);
}

// --- the class competitions ---

TEST(ClassCompetitions, EachClassAdmitsItsOwnCars) {
    struct Case {
        int Class;
        const char* In;
        const char* Out;
    };
    // Small cars, historic, front and rear drive go by the car; free breathing by the turbo.
    for (const Case& k : {Case{0, "Picture42", "Picture95"}, Case{2, "Picture56", "Picture1"},
                          Case{3, "Picture81", "Picture3"}, Case{4, "Picture95", "Picture1"}}) {
        // Each case checks one car that fits and one that does not. CarId::Own fits none of the
        // four classes.
        BracketFixture f;
        f.c().Car = FindCarByKey(k.In);
        EXPECT_TRUE(CarFitsClass(k.Class, f.c())) << k.In;
        f.c().Car = FindCarByKey(k.Out);
        EXPECT_FALSE(CarFitsClass(k.Class, f.c())) << k.Out;
        f.c().Car = CarId::Own;
        EXPECT_FALSE(CarFitsClass(k.Class, f.c()));
    }
    // Class 1 goes by the turbo part: Picture95 fits until a turbo is fitted.
    BracketFixture f;
    f.c().Car = FindCarByKey("Picture95");
    EXPECT_TRUE(CarFitsClass(1, f.c()));
    f.c().Part(PartKind::Turbo) = "turbo";
    EXPECT_FALSE(CarFitsClass(1, f.c()));
}

TEST(ClassCompetitions, ChoosingShowsTheClassAndRefusesAWrongCar) {
    BracketFixture f("Picture3");  // a rear-driven small car
    ClassCompetitions& classes = f.game.ClassCompetitions();
    // The class screen is opened from the hub. Before a class is chosen, neither entering nor the
    // world cup is enabled.
    f.game.Hub().Click(HubButton::Osa);
    ASSERT_TRUE(f.game.Screens().IsVisible(Screen::Osa));
    EXPECT_FALSE(classes.State().EnterEnabled);
    EXPECT_FALSE(classes.State().WorldCupEnabled);
    // Choosing a class that refuses the car still shows the class's fee, limit and description;
    // only entering stays disabled.
    classes.Choose(3);
    EXPECT_EQ(f.host.Messages, std::vector<std::string>{"Autosi on takavetoinen! Tämä on etuvetoisten luokka."});
    EXPECT_EQ(classes.State().Fee, 700);
    EXPECT_EQ(classes.State().HorsepowerLimit, 200);
    EXPECT_EQ(classes.State().Description.substr(0, 30), "Etuvetoisten luokassa on etuve");
    EXPECT_FALSE(classes.State().EnterEnabled);
    // Class 4 takes the rear-driven car, and entering is enabled.
    classes.Choose(4);
    EXPECT_TRUE(classes.State().EnterEnabled);
}

TEST(ClassCompetitions, TheLimitAdmitsTheLimitItself) {
    // 200 hp meets a limit of 200 exactly, while 201 is refused.
    for (int hp : {200, 201}) {
        BracketFixture f;  // a front-driven small car
        ClassCompetitions& classes = f.game.ClassCompetitions();
        classes.Open();
        classes.Choose(0);
        ASSERT_TRUE(classes.State().EnterEnabled);
        f.c().Horsepower = hp;
        const int money = f.c().Money;
        const int week = f.c().Week;
        f.host.Messages.clear();
        ScriptSame(f.random, 40, 0.5);
        classes.Enter();
        f.random.ClearScript();
        // A refused entry keeps the money and opens no bracket.
        if (hp == 201) {
            EXPECT_EQ(f.host.Messages, std::vector<std::string>{"Autosi hevosvoimat ylittävät sallitun rajan"});
            EXPECT_EQ(f.c().Money, money);
            EXPECT_FALSE(f.game.Screens().IsVisible(Screen::Cup));
            continue;
        }
        EXPECT_TRUE(f.host.Messages.empty());
        // Class 0 takes 500. Entering moves the week on by one, compared modulo 4 because the week
        // wraps.
        EXPECT_EQ(f.c().Money, money - 500);
        EXPECT_EQ(f.c().Week % 4, (week + 1) % 4);
        EXPECT_TRUE(f.game.Screens().IsVisible(Screen::Cup));
        EXPECT_FALSE(f.game.Screens().IsVisible(Screen::Osa));
        EXPECT_EQ(f.game.Bracket().State().Caption, "Pikkuautojen sijoitustaulukko");
        EXPECT_EQ(f.game.Bracket().State().TrophyPicture, "Pikkupokaali");
    }
}

TEST(ClassCompetitions, EntryChecksComeInOrder) {
    BracketFixture f;
    ClassCompetitions& classes = f.game.ClassCompetitions();
    classes.Open();
    // Each Enter reports only the first check that fails, so the three calls show the order: fuel,
    // then money, then the cam.
    classes.Choose(1);
    f.c().Money = 999;
    f.c().TankRoom = 2300;
    classes.Enter();
    f.c().TankRoom = 0;
    classes.Enter();
    // A Money of 999 is refused and 1000 passes, so class 1's fee is met by exactly 1000.
    f.c().Money = 1000;
    f.c().Part(PartKind::Cam).clear();
    classes.Enter();
    EXPECT_EQ(f.host.Messages, (std::vector<std::string>{"Ei sinulla ole bensaa osallistua kisoihin!!",
                                                         "Ei ole varaa osallistus!!",
                                                         "Mihis se nokka-akseli on unohtunu??"}));
    EXPECT_FALSE(f.game.Screens().IsVisible(Screen::Cup));
}

TEST(ClassCompetitions, AllFiveClassesWonOpenOnlyTheWorldCup) {
    BracketFixture f;
    // Only four of the five class trophies are won. The class still open is the one left, and the
    // world cup stays shut.
    for (Trophy t : {Trophy::Pikkupokaali, Trophy::Tunepokaali, Trophy::Historicpokaali, Trophy::Etupokaali})
        f.c().Trophies.Win(t);
    ClassCompetitions& classes = f.game.ClassCompetitions();
    classes.Open();
    EXPECT_FALSE(classes.State().WorldCupEnabled);
    EXPECT_EQ(classes.State().ClassEnabled, (std::array<bool, 5>{false, false, false, false, true}));
    f.c().Trophies.Win(Trophy::Takapokaali);
    // Open is called again because the enabled flags are worked out there, not when a trophy is
    // won.
    classes.Open();
    EXPECT_TRUE(classes.State().WorldCupEnabled);
    // With every class won, no class can be chosen again.
    EXPECT_EQ(classes.State().ClassEnabled, (std::array<bool, 5>{}));
    const int week = f.c().Week;
    classes.OpenWorldTour();
    EXPECT_TRUE(f.game.Screens().IsVisible(Screen::Maailma));
    // Opening the world tour costs a week, like entering a class.
    EXPECT_EQ(f.c().Week % 4, (week + 1) % 4);
    classes.Info();
    EXPECT_EQ(f.host.Messages.back().rfind("Osakilpailut eivät tuo sinulle pisteitä.", 0), 0u);
}

// --- the world tour ---

struct WorldFixture : BracketFixture {
    // The five class trophies are won, and the world tour is opened through the class screen. Its
    // messages are then cleared, so tests see only their own.
    WorldFixture() {
        for (Trophy t : {Trophy::Pikkupokaali, Trophy::Tunepokaali, Trophy::Historicpokaali, Trophy::Etupokaali,
                         Trophy::Takapokaali})
            c().Trophies.Win(t);
        game.ClassCompetitions().Open();
        game.ClassCompetitions().OpenWorldTour();
        host.Messages.clear();
    }
    WorldTour& tour() { return game.WorldTour(); }
};

TEST(WorldTour, ThePointerShowsFeeAndLimitAndTheClickUsesThem) {
    WorldFixture f;
    EXPECT_EQ(f.tour().State().Name, "Valitse osallistumis maa");
    // Pointing at a country fills in its name, limit and fee, and shows its flag. Pointing away
    // restores the prompt.
    f.tour().Point(WorldPlace::Venaja);
    EXPECT_EQ(f.tour().State().Name, "Venäjän osakilpailu");
    EXPECT_EQ(f.tour().State().LimitText, "150");
    EXPECT_EQ(f.tour().State().FeeText, "300");
    EXPECT_TRUE(f.tour().State().FlagShown);
    f.tour().PointAway();
    EXPECT_FALSE(f.tour().State().FlagShown);
    EXPECT_EQ(f.tour().State().Name, "Valitse osallistumis maa");

    // 151 hp is one over Russia's limit of 150.
    f.c().Horsepower = 151;
    f.tour().Point(WorldPlace::Venaja);
    f.tour().Click(WorldPlace::Venaja);
    f.c().Horsepower = 150;
    // With the horsepower back at the limit, 299 is one short of the 300 fee. Each click reports
    // its own refusal.
    f.c().Money = 299;
    f.tour().Click(WorldPlace::Venaja);
    EXPECT_EQ(f.host.Messages, (std::vector<std::string>{"Autosi hevosvoimat ylittävät sallitun rajan",
                                                         "Ei ole varaa osallistua!!"}));
    // Exactly the fee is enough, and it leaves the money at 0.
    f.c().Money = 300;
    ScriptSame(f.random, 40, 0.5);
    f.tour().Click(WorldPlace::Venaja);
    f.random.ClearScript();
    EXPECT_EQ(f.c().Money, 0);
    EXPECT_TRUE(f.game.Screens().IsVisible(Screen::Cup));
    EXPECT_FALSE(f.game.Screens().IsVisible(Screen::Maailma));
    EXPECT_FALSE(f.game.Screens().IsVisible(Screen::Osa));
    const BracketState& b = f.game.Bracket().State();
    EXPECT_EQ(b.Caption, "Venäjän osakilpailun sijoitustaulukko");
    EXPECT_EQ(b.TrophyPicture, "liput/Venaja");
    // A Russian bracket is drawn on background 3 or 4.
    EXPECT_TRUE(b.Background == 3 || b.Background == 4);
    // Russian names: a first name with its blank, then a surname.
    EXPECT_NE(b.Entrants[1].find(' '), std::string::npos);
    EXPECT_EQ(b.Entrants[1], "Oleg Morozov");
}

TEST(WorldTour, AllCountriesWonLeaveOnlyTheWorldCup) {
    WorldFixture f;
    // Place 5 is the world cup, hidden while countries remain unwon.
    EXPECT_FALSE(f.tour().State().PlaceVisible[5]);
    for (WorldMarker m : {WorldMarker::USA, WorldMarker::Englanti, WorldMarker::Saksa, WorldMarker::Ranska,
                          WorldMarker::Venaja}) {
        f.c().World[m].Won = true;
        f.c().World[m].Available = false;
    }
    // Open recomputes PlaceVisible from the markers, so only the world cup is left.
    f.tour().Open();
    EXPECT_EQ(f.tour().State().PlaceVisible, (std::array<bool, 6>{false, false, false, false, false, true}));
    // A hidden country cannot be clicked.
    const int money = f.c().Money;
    // A click on a hidden country neither charges nor opens a bracket.
    f.tour().Click(WorldPlace::Saksa);
    EXPECT_EQ(f.c().Money, money);
    EXPECT_FALSE(f.game.Screens().IsVisible(Screen::Cup));

    // The world cup admits up to 800 hp for 5000 and checks the car.
    f.c().Money = 6000;
    f.c().Horsepower = 800;
    // Money and horsepower meet the world cup's limits, so the missing tyres are what refuses the
    // entry.
    f.c().Part(PartKind::Tyre).clear();
    f.tour().Click(WorldPlace::Maailmacup);
    EXPECT_EQ(f.host.Messages, std::vector<std::string>{"Aika turha lähteä kiihdyttään pelkillä vanteilla, osta kumet!"});
}

TEST(WorldTour, TheWorldCupWonEndsTheGameThroughTheHub) {
    WorldFixture f;
    // These four trophies join the five won in the fixture before the world cup is won.
    for (Trophy t : {Trophy::smpokaali, Trophy::tpokaali, Trophy::topfuelpokaali, Trophy::cuppokaali})
        f.c().Trophies.Win(t);
    ScriptSame(f.random, 40, 0.5);
    f.game.Bracket().EnterCompetition(Competition::WorldCup);
    f.random.ClearScript();
    // The bracket is moved to its final, so one won heat wins the world cup.
    f.game.Bracket().StateForTests().Heat = 4;
    f.WinHeat();
    EXPECT_TRUE(f.c().Trophies[Trophy::MMPokaali].Won);
    // Winning the world cup disables it at once, and reopening the class screen does not enable it
    // again.
    EXPECT_FALSE(f.game.ClassCompetitions().State().WorldCupEnabled);
    // Reopened, the class screen keeps the world tour shut and the map shows nothing to fly to.
    f.game.ClassCompetitions().Open();
    EXPECT_FALSE(f.game.ClassCompetitions().State().WorldCupEnabled);
    // The end screen is shown from the hub's tick, not from the bracket's win.
    f.game.Hub().Tick();
    EXPECT_TRUE(f.game.Screens().IsVisible(Screen::Loppu));
}

}  // namespace
}  // namespace kirivo::testing
