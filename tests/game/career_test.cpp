/*
 * These tests check career reset through two entry points: NewCareer on the start screen and
 * ContinueAtHarderLevel on the end-of-game screen. Each test builds a fresh GameFixture, which
 * holds the game, a temporary data folder and a host whose Messages collect the notices shown to
 * the player. A test changes the career through the reference from Career(), calls the entry
 * point, and then checks which fields are cleared, which are reloaded from the data files and
 * which are kept.
 */
#include <gtest/gtest.h>

#include "hub/hub.h"
#include "shell/start_screen.h"
#include "state/career_reset.h"
#include "state/end_of_game.h"
#include "test_support.h"

namespace kirivo {
namespace {

using testing::GameFixture;

TEST(CareerReset, NewCareerMoneyByLevel) {
    // Starting money falls as the level rises: 0 gives 6000, 1 gives 4000 and 2 gives 3000. Each
    // level gets its own fixture, so one run cannot affect the next.
    for (auto [level, money] : {std::pair{0, 6000}, {1, 4000}, {2, 3000}}) {
        GameFixture f;
        f.game.StartScreen().NewCareer("Matti", level, 1970);
        EXPECT_EQ(f.game.Career().Money, money) << "level " << level;
        EXPECT_EQ(f.game.Career().Difficulty, level);
    }
}

TEST(CareerReset, NewCareerClearsTheOldOneAndKeepsWhatItShould) {
    GameFixture f;
    // c is a reference that is kept across NewCareer, so the checks below read the same career
    // object after the reset.
    auto& c = f.game.Career();
    // A career well under way.
    c.Car = CarAt(12);
    c.Division = Division::Second;
    c.PlayerPoints = 40;
    c.RivalPoints[3] = 17;
    c.LongRivalPoints[4] = 33;
    c.Trophies.Win(Trophy::cuppokaali);
    c.World[WorldMarker::Saksa] = {false, true};
    c.Part(PartKind::Engine) = "2.0s-4";
    c.Part(PartKind::Intake) = "turbon imusarja";
    c.Part(PartKind::Suspension) = "Kisa-alusta";
    c.Workshop[WorkshopJob::tasapaino] = {true, false};
    c.Workshop[WorkshopJob::ilokaasu] = {true, false};
    c.PartsInventory = {"vakio kansi"};
    c.ShopEngines = {"1.6s-4"};
    c.CompletedRuns = 2;
    c.CheatsUsed = true;
    c.TankRoom = 900;

    // The whole name string, with its " - Team" part, ends up in both DriverName and
    // DriverTeamName, as the checks below show.
    f.game.StartScreen().NewCareer("Matti - Team", 1, 1960);

    EXPECT_EQ(c.Year, 1960);
    EXPECT_EQ(c.Month, 1);
    EXPECT_EQ(c.Week, 1);
    EXPECT_EQ(c.Car, CarId::None);
    EXPECT_EQ(c.Division, Division::Fifth);
    EXPECT_EQ(c.LongDivision, 4);
    EXPECT_EQ(c.PlayerPoints, 0);
    EXPECT_EQ(c.RivalPoints[3], 0);
    // The long-series points at index 4 keep their 33, while the short-series points at index 3
    // drop to zero.
    EXPECT_EQ(c.LongRivalPoints[4], 33) << "1000 m points wait for their own season start";
    EXPECT_FALSE(c.Trophies[Trophy::cuppokaali].OnShelf);
    EXPECT_FALSE(c.Trophies[Trophy::cuppokaali].Won);
    EXPECT_TRUE(c.World[WorldMarker::Saksa].Available);
    EXPECT_FALSE(c.World[WorldMarker::Saksa].Won);
    // Of the parts, only the engine is emptied; intake and suspension keep their values.
    EXPECT_EQ(c.Part(PartKind::Engine), "");
    EXPECT_EQ(c.Part(PartKind::Intake), "turbon imusarja");
    EXPECT_EQ(c.Part(PartKind::Suspension), "Kisa-alusta");
    // Each workshop entry keeps the Done flag it had: tasapaino stays done and ilokaasu stays not
    // done.
    EXPECT_TRUE(c.Workshop[WorkshopJob::tasapaino].Done) << "workshop jobs stay";
    EXPECT_FALSE(c.Workshop[WorkshopJob::ilokaasu].Done);
    EXPECT_TRUE(c.PartsInventory.empty());
    EXPECT_EQ(c.ShopEngines, std::vector<std::string>{"1.6s-4"}) << "shop lists stay";
    EXPECT_EQ(c.CompletedRuns, 2);
    EXPECT_FALSE(c.CheatsUsed);
    EXPECT_EQ(c.TankRoom, 0);
    EXPECT_EQ(c.TyreWear, 10);
    EXPECT_TRUE(f.game.Hub().State().RefreshTimer.Running);
    EXPECT_EQ(c.DriverName, "Matti - Team");
    EXPECT_EQ(c.DriverTeamName, "Matti - Team");
    // Rival names, horsepower and ratio are read from the data files in the fixture folder, so
    // these expected values depend on that test data.
    EXPECT_EQ(c.RivalName[0], "A.Yksi - Tiimi1");
    EXPECT_EQ(c.RivalName[8], "I.Yhdeksän - Tiimi9");
    EXPECT_EQ(c.LongRivalName[8], "E.I.Kule- Fiat Tuning");
    EXPECT_EQ(c.RivalHorsepower, 48);
    EXPECT_EQ(c.RivalRatio, 4);
    EXPECT_EQ(c.LongRivalHorsepower, 55);
    EXPECT_EQ(c.LongRivalRatio, 3.5);
    // After the reset the career log holds exactly one entry.
    EXPECT_EQ(f.game.Hub().State().CareerLog, std::vector<std::string>{"Alku,Divisioona 5"});
    // An empty message list shows that every data file was found and read.
    EXPECT_TRUE(f.host.Messages.empty());
}

TEST(CareerReset, MissingRivalFileIsNamedAndTheCareerStillStarts) {
    GameFixture f;
    // The file on disk is lowercase, but the message names the capitalised path that the game asks
    // for.
    std::filesystem::remove(f.dir.Path / "data/divari5.div");
    f.game.StartScreen().NewCareer("Pelaaja", 1, 1980);
    ASSERT_EQ(f.host.Messages.size(), 1u);
    EXPECT_NE(f.host.Messages[0].find("data/Divari5.div"), std::string::npos);
    // The level-1 money is still set, but with no rival file the rival names stay empty.
    EXPECT_EQ(f.game.Career().Money, 4000);
    EXPECT_EQ(f.game.Career().RivalName[0], "");
}

TEST(CareerReset, ContinueAtHarderLevel) {
    struct Case {
        int from, to, money;
    };
    // Each case is the level before, the level after and the expected money. Level 3 stays at 3,
    // and the money stays at the 123 set below instead of being reset.
    for (auto [from, to, money] : {Case{0, 1, 4000}, Case{1, 2, 3000}, Case{2, 3, 2000}, Case{3, 3, 123}}) {
        GameFixture f;
        // The start screen is given level 2 for the level-3 case, and Difficulty is then set to 3
        // directly.
        f.game.StartScreen().NewCareer("Pelaaja", from == 3 ? 2 : from, 1980);
        auto& c = f.game.Career();
        c.Difficulty = static_cast<std::int16_t>(from);
        c.Money = 123;
        c.Score = 812;
        c.Year = 1987;
        c.LoanDebt = 5000;
        c.Car = CarAt(30);
        c.Division = Division::Funny;
        // Every trophy is won here, so the WonCount check shows that all of them are cleared.
        for (int t = 0; t < kTrophyCount; ++t) c.Trophies.Win(static_cast<Trophy>(t));
        c.Workshop[WorkshopJob::sips] = {true, false};
        c.CheatsUsed = true;
        // The hub is frozen first, so the Enabled and timer checks show that the continue step
        // restarts it, with a 100 ms interval.
        f.game.Hub().Freeze();

        f.game.EndOfGame().ContinueAtHarderLevel();

        EXPECT_EQ(f.host.Messages.back(),
                  "Peli alkoi muuten alusta, mutta menestyksesi ja keräämäsi pisteet jäävät muistiin");
        EXPECT_EQ(c.Difficulty, to);
        EXPECT_EQ(c.Money, money);
        EXPECT_EQ(c.CompletedRuns, 1);
        // Score, year, loan, cheat flag and workshop jobs survive. This differs from NewCareer,
        // which clears CheatsUsed.
        EXPECT_EQ(c.Score, 812);
        EXPECT_EQ(c.Year, 1987);
        EXPECT_EQ(c.LoanDebt, 5000);
        EXPECT_TRUE(c.CheatsUsed);
        EXPECT_TRUE(c.Workshop[WorkshopJob::sips].Done);
        EXPECT_EQ(c.Car, CarId::None);
        EXPECT_EQ(c.Division, Division::Fifth);
        EXPECT_EQ(c.Trophies.WonCount(), 0);
        // These rival values (45 hp, ratio 3.5) differ from the new-career test's 48 and 4.
        EXPECT_EQ(c.RivalName[0], "V.Huono - Renault Sport");
        EXPECT_EQ(c.RivalHorsepower, 45);
        EXPECT_EQ(c.RivalRatio, 3.5);
        EXPECT_TRUE(f.game.Hub().State().Enabled);
        EXPECT_TRUE(f.game.Hub().State().RefreshTimer.Running);
        EXPECT_EQ(f.game.Hub().State().RefreshTimer.IntervalMs, 100);
    }
}

}  // namespace
}  // namespace kirivo
