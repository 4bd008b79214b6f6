// The betting coupon: the draw of cars and odds, picks and the potential win,
// the stake and its cap, handing in, and the settlement at the next race close
// with its reveal one match at a time.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

#include "cars/car_catalogue.h"
#include "economy/betting.h"
#include "hub/hub.h"
#include "racing/division_season.h"
#include "shell/start_screen.h"
#include "test_support.h"

namespace kirivo {
namespace {

// A car of the coupon as the draw should bring it: its entry of the table and
// its odds in hundredths.
struct Drawn {
    int entry = 20;  // base 100: odds of exactly 1,00 come easily
    int cents = 100;
};

double EntryDraw(int entry) { return (entry - 0.5) / kCouponEntries; }
double OddsDraw(const Drawn& car) {
    const CouponEntry& row = CouponEntryAt(car.entry);
    // Odds the table raises to 1,00 come from the lowest draw of the range.
    const int wanted = car.cents < row.Base ? row.Base : car.cents;
    return (wanted - row.Base + 0.5) / row.Range;
}

struct BettingFixture : testing::GameFixture {
    BettingFixture() {
        game.StartScreen().NewCareer("Pelaaja", 1, 1980);
        game.Career().Money = 5000;
        host.Messages.clear();
    }
    CareerState& c() { return game.Career(); }
    Betting& betting() { return game.Betting(); }
    const BettingState& state() { return game.Betting().State(); }
    bool showing(Screen s) const { return game.Screens().IsVisible(s); }

    // Opens the coupon from the hub with the ten cars drawn as given.
    void Open(std::array<Drawn, kCouponCars> cars = {}) {
        for (const Drawn& car : cars) random.Script({EntryDraw(car.entry), OddsDraw(car)});
        game.Hub().Click(HubButton::Veikkaus);
        EXPECT_EQ(random.ScriptedLeft(), 0u);
        random.ClearScript();
    }
    // Picks: position 2m backs match m's first car, 2m+1 its second.
    void Pick(std::initializer_list<int> positions) {
        for (int p : positions) betting().ClickCar(p);
    }
    void OpenAndHandIn(std::initializer_list<int> positions, std::array<Drawn, kCouponCars> cars = {}) {
        Open(cars);
        Pick(positions);
        betting().HandIn();
        ASSERT_TRUE(state().HandedIn);
    }
    // One decided match: the two score spreads, then the two scores' draws.
    static std::vector<double> Match(double x, double y, double a, double b) { return {x, y, a, b}; }
    void Settle(std::initializer_list<std::vector<double>> matches) {
        for (const auto& m : matches)
            for (double d : m) random.Script({d});
        betting().SettleCoupon();
        EXPECT_EQ(random.ScriptedLeft(), 0u) << "every scripted draw is used";
        random.ClearScript();
    }
};

TEST(Betting, EntryOneAndEntryThirtySixSpanTheirOdds) {
    const struct {
        int entry;
        double draw;
        const char* key;
        const char* odds;
    } cases[] = {
        {1, 0.0, "Picture1", "1,95"},
        {1, 0.999999, "Picture1", "5,94"},
        {36, 0.0, "Picture63", "1,00"},  // 0,20 drawn, raised to the lowest odds
        {36, 0.36, "Picture63", "1,00"},  // 0,99 raised as well
        {36, 0.999999, "Picture63", "2,39"},
    };
    for (const auto& k : cases) {
        BettingFixture f;
        for (int p = 0; p < kCouponCars; ++p) f.random.Script({EntryDraw(k.entry), k.draw});
        f.game.Hub().Click(HubButton::Veikkaus);
        f.random.ClearScript();
        ASSERT_TRUE(f.showing(Screen::Veikkaus));
        for (const CouponCar& car : f.state().Cars) {
            EXPECT_EQ(car.Car, FindCarByKey(k.key));
            EXPECT_EQ(Betting::OddsText(car.OddsCents), k.odds) << "entry " << k.entry << " draw " << k.draw;
        }
    }
}

TEST(Betting, ADrawnCouponStaysUntilARaceIsLaunched) {
    BettingFixture f;
    f.Open({{{1, 195}, {36, 239}}});
    EXPECT_EQ(f.state().Cars[0].Car, FindCarByKey("Picture1"));
    EXPECT_EQ(f.state().Cars[1].OddsCents, 239);
    f.Pick({0, 3, 5});
    // "Peru kuponki" keeps everything, and the next visit draws nothing.
    f.betting().Close();
    EXPECT_FALSE(f.showing(Screen::Veikkaus));
    f.game.Hub().Click(HubButton::Veikkaus);
    EXPECT_TRUE(f.showing(Screen::Veikkaus));
    EXPECT_EQ(f.state().Cars[1].OddsCents, 239);
    EXPECT_EQ(f.state().Picks[0], BetPick::First);
    EXPECT_EQ(f.state().Picks[1], BetPick::Second);
    EXPECT_EQ(f.state().Picks[2], BetPick::Second);
    EXPECT_EQ(f.state().PotentialWin, 195 + 100 + 100);
}

TEST(Betting, PotentialWinIsTheStakeTimesThePickedOdds) {
    BettingFixture f;
    f.Open({{{1, 195}, {}, {1, 205}, {}, {}, {20, 110}}});
    // A pick and its change, then a cleared pick.
    f.Pick({0, 2, 4});
    EXPECT_EQ(f.state().PotentialWin, 195 + 205 + 100);
    f.Pick({5});
    EXPECT_EQ(f.state().PotentialWin, 510) << "1,95 + 2,05 + 1,10 on 100 make exactly 510";
    f.betting().ClearPick(1);
    EXPECT_EQ(f.state().Picks[1], BetPick::None);
    EXPECT_EQ(f.state().PotentialWin, 195 + 110);
    f.betting().ClickCar(2);
    f.betting().RaiseStake();
    EXPECT_EQ(f.state().Stake, 150);
    EXPECT_EQ(f.state().PotentialWin, 765);

    BettingFixture ones;
    ones.Open();
    ones.Pick({0, 2, 4});
    EXPECT_EQ(ones.state().PotentialWin, 300) << "three picks of 1,00 at 100";
    ones.Pick({6, 8});
    EXPECT_EQ(ones.betting().PickCount(), 5);
    EXPECT_EQ(ones.state().PotentialWin, 500);
}

TEST(Betting, TheStakeStepsByFiftyBetweenOneHundredAndItsCap) {
    const struct {
        Division division;
        bool champion, topFuel;
        int highest;
    } cases[] = {
        {Division::Fifth, false, false, 500},    {Division::Fourth, false, false, 700},
        {Division::Third, false, false, 900},    {Division::Second, false, false, 1100},
        {Division::First, false, false, 1500},   {Division::Funny, false, false, 2000},
        {Division::TopFuel, false, false, 2000}, {Division::Fifth, true, false, 2000},
        {Division::Second, false, true, 3000},   {Division::Funny, true, true, 3000},
    };
    for (const auto& k : cases) {
        BettingFixture f;
        f.c().Division = k.division;
        f.c().Trophies[Trophy::smpokaali].Won = k.champion;
        f.c().Trophies[Trophy::topfuelpokaali].Won = k.topFuel;
        f.Open();
        f.betting().LowerStake();
        EXPECT_EQ(f.state().Stake, 100) << "never below 100";
        f.betting().RaiseStake();
        EXPECT_EQ(f.state().Stake, 150);
        for (int i = 0; i < 100; ++i) f.betting().RaiseStake();
        EXPECT_EQ(f.state().Stake, k.highest) << DivisionText(k.division);
        f.betting().LowerStake();
        EXPECT_EQ(f.state().Stake, k.highest - 50);
    }
}

TEST(Betting, HandingInRefusesTooBigAStakeFirstAndTooFewPicks) {
    BettingFixture f;
    f.Open();
    f.Pick({0, 2});
    f.c().Money = 99;
    f.betting().HandIn();
    f.c().Money = 100;
    f.betting().HandIn();
    EXPECT_EQ(f.host.Messages, (std::vector<std::string>{"Sinulla ei ole varaa noin suureen panokseen",
                                                         "Täytyy olla vähintään 3 veikkausta kupongissa"}));
    EXPECT_EQ(f.c().Money, 100);
    EXPECT_FALSE(f.state().HandedIn);
    EXPECT_TRUE(f.showing(Screen::Veikkaus));
    EXPECT_TRUE(f.betting().ButtonEnabled());

    // A third pick, and the stake of exactly all the money goes in.
    f.host.Messages.clear();
    f.Pick({5});
    f.betting().HandIn();
    EXPECT_TRUE(f.host.Messages.empty());
    EXPECT_EQ(f.c().Money, 0);
    EXPECT_TRUE(f.state().HandedIn);
    EXPECT_EQ(f.state().PotentialWin, 300);
    EXPECT_FALSE(f.showing(Screen::Veikkaus));
    // The button takes no click while the coupon waits: nothing is drawn or shown.
    EXPECT_FALSE(f.betting().ButtonEnabled());
    f.game.Hub().Click(HubButton::Veikkaus);
    EXPECT_FALSE(f.showing(Screen::Veikkaus));
}

TEST(Betting, ARightRowIsPaidAndTurnedOverOneMatchAtATime) {
    BettingFixture f;
    // Picks in matches 2, 4 and 5 on odds 1,95, 2,05 and 1,10; stake 200.
    f.Open({{{}, {}, {1, 195}, {}, {}, {}, {}, {1, 205}, {20, 110}, {}}});
    f.betting().RaiseStake();
    f.betting().RaiseStake();
    f.Pick({2, 7, 8});
    f.betting().HandIn();
    ASSERT_EQ(f.c().Money, 4800);
    ASSERT_EQ(f.state().PotentialWin, 1020);

    // The close of the race settles the coupon before anything else it draws.
    f.random.Script({0.0, 0.0, 0.1, 0.9,    // match 2: A = 0 of 3,9; B = 1 of 2 → first
                     0.0, 0.0, 0.9, 0.1,    // match 4: A = 1 of 2; B = 0 of 4,1 → second
                     0.5, 0.5, 0.0, 0.5});  // match 5: A = 0; B = 2 of 5 → first
    for (int i = 0; i < 40; ++i) f.random.Script({0.9});
    f.game.DivisionSeason().Close();
    f.random.ClearScript();

    // Paid at once, told when the last match is turned over.
    EXPECT_EQ(f.c().Money, 4800 + 1020);
    EXPECT_TRUE(f.state().Settling);
    EXPECT_TRUE(f.showing(Screen::Veikkaus));
    EXPECT_FALSE(f.betting().ButtonEnabled());
    const auto& cars = f.state().Cars;
    for (const CouponCar& car : cars) EXPECT_TRUE(car.Shown);

    f.betting().RevealTick();
    EXPECT_FALSE(cars[3].Shown);
    EXPECT_TRUE(cars[2].Shown);
    EXPECT_EQ(f.state().Colours[1], PickState::Right);
    EXPECT_EQ(f.state().Colours[3], PickState::Open);
    f.betting().RevealTick();
    EXPECT_FALSE(cars[6].Shown);
    EXPECT_EQ(f.state().Colours[3], PickState::Right);
    f.betting().RevealTick();
    EXPECT_FALSE(cars[9].Shown);
    EXPECT_EQ(f.state().Colours[4], PickState::Right);
    EXPECT_TRUE(cars[0].Shown && cars[1].Shown) << "a match without a pick is not decided";
    EXPECT_TRUE(f.host.Messages.empty());
    EXPECT_TRUE(f.showing(Screen::Veikkaus));

    f.betting().RevealTick();
    EXPECT_EQ(f.host.Messages, (std::vector<std::string>{"Sait koko veikkausrivisi oikein!! Voitit juuri:1020"}));
    EXPECT_FALSE(f.showing(Screen::Veikkaus));
    EXPECT_FALSE(f.state().Settling);
    EXPECT_FALSE(f.state().RevealTimer.Running);
    EXPECT_TRUE(f.betting().ButtonEnabled());
    EXPECT_EQ(f.state().PotentialWin, 0);
    EXPECT_EQ(f.betting().PickCount(), 0);
    EXPECT_EQ(f.c().Money, 4800 + 1020);
}

TEST(Betting, OneWrongPickLosesTheRow) {
    BettingFixture f;
    f.OpenAndHandIn({1, 2, 4});
    f.Settle({BettingFixture::Match(0.0, 0.0, 0.9, 0.9),   // match 1: B weighs its odds once: 0 < 1 → second
              BettingFixture::Match(0.0, 0.0, 0.1, 0.9),   // match 2: first
              BettingFixture::Match(0.0, 0.0, 0.9, 0.1)}); // match 3: second, against the pick
    while (f.state().Settling) f.betting().RevealTick();
    EXPECT_EQ(f.state().Colours[0], PickState::Right);
    EXPECT_EQ(f.state().Colours[1], PickState::Right);
    EXPECT_EQ(f.state().Colours[2], PickState::Wrong);
    EXPECT_EQ(f.host.Messages, (std::vector<std::string>{"Veikkauksesi ei tärpännyt. Onnea ensikerralle."}));
    EXPECT_EQ(f.c().Money, 4900);
}

TEST(Betting, MatchOneWeighsTheSecondCarsOddsOnceAndATieIsRacedAgain) {
    // Even odds of 1,00, no spread and the same two score draws: match 1 gives
    // the second car a score of floor(0,9 × 1) = 0 and it wins; the same draws
    // in match 2 tie at floor(0,9 × 2) = 1 and that match is raced again.
    BettingFixture f;
    f.OpenAndHandIn({1, 2, 4});
    f.Settle({BettingFixture::Match(0.0, 0.0, 0.9, 0.9),
              BettingFixture::Match(0.0, 0.0, 0.9, 0.9), BettingFixture::Match(0.0, 0.0, 0.1, 0.9),
              BettingFixture::Match(0.0, 0.0, 0.1, 0.9)});
    while (f.state().Settling) f.betting().RevealTick();
    EXPECT_FALSE(f.state().Cars[0].Shown);
    EXPECT_FALSE(f.state().Cars[3].Shown);
    EXPECT_FALSE(f.state().Cars[5].Shown);
    EXPECT_EQ(f.host.Messages, (std::vector<std::string>{"Sait koko veikkausrivisi oikein!! Voitit juuri:300"}));
    EXPECT_EQ(f.c().Money, 5000 - 100 + 300);
}

TEST(Betting, ASettlementPutAwayOrOvertakenByARaceEndsAtOnce) {
    // Another screen opened over the form: the next tick tells the rest.
    BettingFixture f;
    f.OpenAndHandIn({0, 2, 4});
    f.Settle({BettingFixture::Match(0.5, 0.0, 0.1, 0.9), BettingFixture::Match(0.0, 0.0, 0.1, 0.9),
              BettingFixture::Match(0.0, 0.0, 0.1, 0.9)});
    f.betting().RevealTick();
    f.game.Hub().Click(HubButton::Taulukko);
    EXPECT_FALSE(f.showing(Screen::Veikkaus));
    f.betting().RevealTick();
    EXPECT_FALSE(f.state().Settling);
    EXPECT_EQ(f.host.Messages, (std::vector<std::string>{"Sait koko veikkausrivisi oikein!! Voitit juuri:300"}));
    EXPECT_TRUE(f.betting().ButtonEnabled());
    EXPECT_TRUE(f.showing(Screen::Taulukko));

    // A race launched before the reveal is over: told before the race.
    BettingFixture g;
    g.OpenAndHandIn({0, 2, 4});
    g.Settle({BettingFixture::Match(0.0, 0.0, 0.9, 0.1), BettingFixture::Match(0.0, 0.0, 0.1, 0.9),
              BettingFixture::Match(0.0, 0.0, 0.1, 0.9)});
    g.betting().ClearRaceMark();
    EXPECT_FALSE(g.state().Settling);
    EXPECT_EQ(g.state().Colours[0], PickState::Wrong);
    EXPECT_EQ(g.host.Messages, (std::vector<std::string>{"Veikkauksesi ei tärpännyt. Onnea ensikerralle."}));
    EXPECT_EQ(g.c().Money, 4900);
}

TEST(Betting, ACouponOnlyFilledInLosesItsPicksAtTheNextClose) {
    BettingFixture f;
    f.Open();
    f.Pick({0, 2, 4});
    f.betting().Close();
    // The launch clears the mark; the close draws nothing for the coupon and
    // pays nothing, but the picks are gone.
    f.betting().ClearRaceMark();
    f.random.Script({});
    f.betting().SettleCoupon();
    f.random.ClearScript();
    EXPECT_EQ(f.betting().PickCount(), 0);
    EXPECT_EQ(f.state().PotentialWin, 0);
    EXPECT_EQ(f.c().Money, 5000);
    EXPECT_TRUE(f.host.Messages.empty());
    EXPECT_FALSE(f.showing(Screen::Veikkaus));
    // A new coupon is drawn at the next visit.
    f.Open({{{36, 150}}});
    EXPECT_EQ(f.state().Cars[0].Car, FindCarByKey("Picture63"));
    EXPECT_EQ(f.state().Cars[0].OddsCents, 150);
}

}  // namespace
}  // namespace kirivo
