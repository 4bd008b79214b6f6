/*
 * Tests the 1000 m series at the panel after a race. Closing the panel gives each rival one roll
 * of points, capped at the races run so far. When no races are left it also ends the season: it
 * shows a message, pays money, changes the score, moves the player between division 0 (the top)
 * and 5, resets the points, writes the career log and loads the new division's rival names. It
 * also picks the next rival's car, horsepower and ratio, and checks the standings from
 * LongTableLines. Tests set career fields through c() and then call Close, with scripted rolls
 * wherever the outcome depends on them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cars/car_catalogue.h"
#include "hub/hub.h"
#include "long_race_support.h"
#include "racing/division_season.h"

namespace kirivo {
namespace {

using testing::LongRaceFixture;

// A 1000 m race run to its panel (a false start, which draws no more than its
// one roll), ready for "Sulje".
struct LongSeasonFixture : LongRaceFixture {
    LongSeasonFixture() {
        Start();
        random.Script({0.9});
        game.LongRace().KeyDown(LongRaceKey::Space);
        // Clearing the script leaves Close's own rolls to come only from each test, and clearing
        // the messages leaves only those Close shows.
        random.ClearScript();
        host.Messages.clear();
    }
};

TEST(LongSeason, RivalsGainPointsButNeverMoreThanRacesRun) {
    LongSeasonFixture f;
    ASSERT_EQ(f.c().LongRacesLeft, 9);
    // LongRacesLeft is 9, so one race has been run and that is the cap.
    f.Close({0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99});
    // Rivals 1–5 gain 1, 6–9 would gain 2, but one race has been run.
    for (int p : f.c().LongRivalPoints) EXPECT_EQ(p, 1);
    // With 5 races left, 5 have been run, so a rival at 3 gaining 2 reaches 5 and stays within the
    // cap.
    f.c().LongRacesLeft = 5;
    f.c().LongRivalPoints.fill(3);
    // The rolls map to gains this way: 0.0 and the first two 0.5 rolls give 0, the next three 0.5
    // rolls give 1 (rivals 4–6), and 0.99 gives 2.
    f.Close({0.0, 0.5, 0.5, 0.5, 0.5, 0.5, 0.99, 0.99, 0.99});
    const std::array<std::int16_t, 9> expected = {3, 3, 3, 4, 4, 4, 5, 5, 5};
    EXPECT_EQ(f.c().LongRivalPoints, expected);
    // No message is shown while races remain.
    EXPECT_TRUE(f.host.Messages.empty());
}

// Each row runs one season end. Promotion lowers the division number and dropping raises it, so
// from division 4 a win goes to 3 and a drop goes to 5.
TEST(LongSeason, SeasonEndTable) {
    struct Case {
        int division;
        int player;  // the rivals have 5 each
        const char* message;
        int next;
        int money;
        int score;
        bool sponsorLost;
    } cases[] = {
        {0, 6, "Onneksi olkoon, Olet Suomen mestari 1000m ajo-taulukossa!! 5.000 mk!!", 0, 5000, 10, false},
        {1, 6, "Nousit Divisioonassasi!! Kannustusta 2000 mk", 0, 2000, 10, false},
        {4, 6, "Nousit Divisioonassasi!! Kannustusta 2000 mk", 3, 2000, 10, false},
        {5, 6, "Nousit Divisioonassasi!! Kannustusta 2000 mk", 4, 2000, 10, false},
        // The last of division 5 stays there, sponsor and all.
        {5, 4, "5 Divisioonan viimeinen,Olet Surkea!!", 5, 0, -30, false},
        {4, 4, "Tipahdit alempaan Divisioonaan.Menetit sponsorisi..", 5, 0, -12, true},
        {0, 4, "Tipahdit alempaan Divisioonaan.Menetit sponsorisi..", 1, 0, -12, true},
        {3, 5, "Pysyit Divisioonassasi. Kannusturahaa 500 mk", 3, 500, -1, false},
        {0, 5, "Pysyit Divisioonassasi. Kannusturahaa 500 mk", 0, 500, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.division << " " << c.player);
        LongSeasonFixture f;
        f.c().LongDivision = c.division;
        // Zero races left makes this Close the last race of the season.
        f.c().LongRacesLeft = 0;
        f.c().PlayerLongPoints = static_cast<std::int16_t>(c.player);
        f.c().LongRivalPoints.fill(5);
        f.c().SponsorPay = 30;
        f.c().SponsorIndex = 3;
        f.c().FuelContractOpen = false;
        const int money = f.c().Money, score = f.c().Score;
        const std::size_t logLines = f.game.Hub().State().CareerLog.size();
        // Every rival sits at 5, so a player on 6 goes up, on 5 stays, and on 4 goes down.
        f.Close();
        ASSERT_EQ(f.host.Messages, std::vector<std::string>{c.message});
        EXPECT_EQ(f.c().LongDivision, c.next);
        EXPECT_EQ(f.c().Money - money, c.money);
        EXPECT_EQ(f.c().Score - score, c.score);
        EXPECT_EQ(f.c().SponsorPay == 0, c.sponsorLost);
        EXPECT_EQ(f.c().SponsorIndex == 0, c.sponsorLost);
        EXPECT_EQ(f.c().FuelContractOpen, c.sponsorLost);  // a drop ends the fuel contract
        // The new season starts with 10 races and every table at 0.
        EXPECT_EQ(f.c().LongRacesLeft, 10);
        EXPECT_EQ(f.c().PlayerLongPoints, 0);
        for (int p : f.c().LongRivalPoints) EXPECT_EQ(p, 0);
        const bool champion = c.money == 5000;
        EXPECT_EQ(f.c().Trophies[Trophy::tpokaali].OnShelf, champion);
        EXPECT_EQ(f.c().Trophies[Trophy::tpokaali].Won, champion);
        const auto& log = f.game.Hub().State().CareerLog;
        // A champion's season adds a win line before the line naming the new division.
        ASSERT_EQ(log.size(), logLines + (champion ? 2 : 1));
        if (champion) {
            EXPECT_EQ(log[log.size() - 2], "1000m luokan voitto");
        }
        EXPECT_EQ(log.back(), "1000m sarjassa " + std::to_string(c.next));
        // The rival names are replaced by the table of the division just entered.
        for (std::size_t k = 0; k < 9; ++k) EXPECT_EQ(f.c().LongRivalName[k], LongRivalNames(c.next)[k]);
    }
}

// Division 4 is not set here, so it is the fixture's starting division.
TEST(LongSeason, OneRivalAheadOrBehindMeansStaying) {
    // The player must beat every rival to go up, and trail every one to go down.
    const std::array<std::int16_t, 9> tables[] = {{5, 4, 4, 4, 4, 4, 4, 4, 4}, {6, 6, 6, 6, 6, 6, 6, 6, 5}};
    // In the first table, a tie with a single rival is enough to block promotion. In the second,
    // beating a single rival is enough to avoid the drop.
    for (const auto& rivals : tables) {
        LongSeasonFixture f;
        f.c().LongRacesLeft = 0;
        f.c().PlayerLongPoints = 5;
        f.c().LongRivalPoints = rivals;
        f.Close();
        EXPECT_EQ(f.host.Messages, std::vector<std::string>{"Pysyit Divisioonassasi. Kannusturahaa 500 mk"});
        EXPECT_EQ(f.c().LongDivision, 4);
    }
}

TEST(LongSeason, TheNineNamesOfEachDivision) {
    EXPECT_EQ(LongRivalNames(5)[0], "V.Huono - Mopo team");
    EXPECT_EQ(LongRivalNames(5)[8], "E.I.Kule- Renault");
    EXPECT_EQ(LongRivalNames(4)[0], "P.Stalinkov - Mosse Racing ");
    EXPECT_EQ(LongRivalNames(4)[8], "T.K.Meno- Mazda In Sports");
    EXPECT_EQ(LongRivalNames(3)[0], "P.Jaska - VW MotorSport ");
    EXPECT_EQ(LongRivalNames(3)[7], "F.Gump- Ford Tuning");
    EXPECT_EQ(LongRivalNames(2)[0], "I.Saari - Opel RacingTeam ");
    EXPECT_EQ(LongRivalNames(2)[7], "D.Papin - Peugeor Racing");
    EXPECT_EQ(LongRivalNames(1)[5], "J.Vahti - FunnyCar");
    EXPECT_EQ(LongRivalNames(1)[6], "J.Vahti - Security Team");
    EXPECT_EQ(LongRivalNames(0)[6], "T.Löyly - FunnyCar");
    // Three names end in a blank, the first of divisions 4, 3 and 2.
    int blanks = 0;
    // Only the trailing blank is counted. The names are compared exactly as they stand.
    for (int d = 0; d <= 5; ++d)
        for (std::string_view name : LongRivalNames(d)) blanks += name.back() == ' ';
    EXPECT_EQ(blanks, 3);
}

TEST(LongSeason, NextRivalFromTheDivisionsCarsWithTheQuarterMileRivalsPoints) {
    struct Case {
        int division;
        int difficulty;
        int k;  // the row drawn
        // Row k is 1-based, so rival k's points are at index k − 1. For example, division 4 at
        // difficulty 1 with k = 1 gives 55 + 11 + 5 = 71.
        int hp;  // base + the points of quarter-mile rival k (10 + k) + difficulty × 5
        double ratio;
        const char* car;
    } cases[] = {
        {4, 1, 1, 55 + 11 + 5, 3.6, "Mosse 1.0l"},
        {5, 0, 9, 130 + 19, 5.3, "Mazda 626 2.0GLX"},
        {3, 2, 5, 180 + 15 + 10, 8.9, "Ford RS Escort 1.8i"},
        {2, 1, 4, 350 + 14 + 5, 9, "Scania Rekka 4.6 V8 automat"},
        {1, 3, 9, 630 + 19 + 15, 15.4, "Peugeot 406 RC Edition"},
        {0, 1, 2, 730 + 12 + 5, 13.4, "Touring car"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.division);
        LongSeasonFixture f;
        f.c().LongDivision = c.division;
        f.c().Difficulty = static_cast<std::int16_t>(c.difficulty);
        f.c().RivalPoints = {11, 12, 13, 14, 15, 16, 17, 18, 19};
        // All-zero rival rolls leave every rival's points unchanged. The last roll, (k − 0.5) / 9,
        // falls in the middle of the k-th of nine equal bands, so it picks row k without landing
        // on a band edge. For k = 9 that is 8.5 / 9.
        f.Close({0, 0, 0, 0, 0, 0, 0, 0, 0}, (c.k - 0.5) / 9);
        EXPECT_EQ(f.c().LongRivalHorsepower, c.hp);
        EXPECT_NEAR(f.c().LongRivalRatio, c.ratio, 1e-9);
        ASSERT_NE(f.c().LongRivalCar, CarId::None);
        EXPECT_EQ(CarModelOf(f.c().LongRivalCar).Name, c.car);
    }
}

// Each line reads "points - name", highest points first, with the player shown as "Kuski - Tiimi".
TEST(LongSeason, ThePointsTableShowsTheSeriesAsItStands) {
    LongSeasonFixture f;
    f.c().LongRacesLeft = 5;
    f.c().PlayerLongPoints = 3;
    f.c().LongRivalPoints = {1, 4, 0, 0, 0, 0, 0, 0, 0};
    f.Close();
    auto lines = LongTableLines(f.c());
    ASSERT_EQ(lines.size(), 10u);
    // A new career's first season runs against the default names.
    EXPECT_EQ(lines[0], "4 - T.Surkea - Mosse team");
    EXPECT_EQ(lines[1], "3 - Kuski - Tiimi");
    EXPECT_EQ(lines[2], "1 - V.Huono - Renault Sport");
    // A season won in division 4: the table starts over with division 3.
    f.c().LongRacesLeft = 0;
    f.c().PlayerLongPoints = 9;
    f.Close();
    lines = LongTableLines(f.c());
    EXPECT_EQ(f.c().LongDivision, 3);
    // With everyone reset to 0, the player is listed ahead of the rivals.
    EXPECT_EQ(lines[0], "0 - Kuski - Tiimi");
    EXPECT_EQ(lines[1], "0 - P.Jaska - VW MotorSport ");
    EXPECT_EQ(lines[9], "0 - S.Takajo - Honda Mugen");
}

}  // namespace
}  // namespace kirivo
