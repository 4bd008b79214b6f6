/*
 * Tests the top-ten board: which place a score would take, how entering a score pushes the rows
 * below it down, how a career's final score is built, and how the board is stored as lines and
 * read back. Out-of-range stored scores are refused together with the number of the line that held
 * them.
 */
#include <gtest/gtest.h>

#include "state/save_file.h"
#include "state/top_ten.h"

namespace kirivo {
namespace {

// A board whose names and scores are all blank; the cases below show that its scores count as 0.
TopTenTable Emptied() {
    TopTenTable t;
    t.Names.fill("");
    t.Scores.fill("");
    return t;
}

TEST(TopTen, PlaceOfAScore) {
    const auto defaults = TopTenTable::Defaults();
    struct Case {
        const char* name;
        TopTenTable table;
        int score;
        std::optional<int> place;
    };
    // Places count from 1, and a score must strictly beat an entry to go above it. For example, 95
    // against the defaults passes 90 but not 100, so it takes place 2.
    for (const auto& tc : {
             Case{"between 100 and 90", defaults, 95, 2},
             Case{"above all", defaults, 101, 1},
             Case{"equal goes below the equal entry", defaults, 100, 2},
             Case{"just above the last", defaults, 11, 10},
             Case{"equal to the last", defaults, 10, std::nullopt},
             Case{"below all", defaults, 5, std::nullopt},
             Case{"emptied board reads 0", Emptied(), 1, 1},
             Case{"nothing beats an emptied board with 0", Emptied(), 0, std::nullopt},
         })
        EXPECT_EQ(PlaceOf(tc.table, tc.score), tc.place) << tc.name;

    // Equal scores stack up below one another.
    auto t = defaults;
    // A score of 90 ties the three entries at places 2–4 and goes below all of them, so it lands
    // at place 5.
    t.Scores = {"100", "90", "90", "90", "60", "50", "40", "30", "20", "10"};
    EXPECT_EQ(PlaceOf(t, 90), 5);
}

TEST(TopTen, EnterScorePushesTheRowsDown) {
    auto t = TopTenTable::Defaults();
    // Rows from place 2 downwards shift one place down, so the old tenth score of 10 falls off and
    // 20 becomes the last.
    EnterScore(t, 2, "Matti - Team *", 95);
    EXPECT_EQ(t.Names[0], "Ei nimeä");
    EXPECT_EQ(t.Scores[0], "100");
    EXPECT_EQ(t.Names[1], "Matti - Team *");
    EXPECT_EQ(t.Scores[1], "95");
    EXPECT_EQ(t.Scores[2], "90");
    EXPECT_EQ(t.Scores[9], "20") << "the old tenth dropped out";

    EnterScore(t, 10, "Viimeinen", 21);
    EXPECT_EQ(t.Names[9], "Viimeinen");
    EXPECT_EQ(t.Scores[8], "30");
}

TEST(TopTen, FinalScoreSteps) {
    CareerState c;
    c.Score = 100;
    c.Horsepower = 0;
    c.Money = 0;
    // Each win beyond the losses is worth 10 points: 10 wins and 12 losses give 100 + 10·(−2) =
    // 80, and 3 wins give 130.
    EXPECT_EQ(FinalScore(c, 10, 12), 80) << "two losses more than wins cost 20";
    EXPECT_EQ(FinalScore(c, 3, 0), 130);

    // A fifth of the horsepower, 52.6, adds 53 to the score.
    c.Horsepower = 263;  // a fifth is 52.6
    EXPECT_EQ(FinalScore(c, 0, 0), 153);
    c.Horsepower = 0;
    for (auto [money, extra] : {std::pair{5000, 0}, {5001, 1}, {10001, 4}, {100001, 11}, {500001, 19},
                                {1000001, 29}, {2000001, 49}, {-50000, 0}}) {
        c.Money = money;
        EXPECT_EQ(FinalScore(c, 0, 0), 100 + extra) << money;
    }
}

TEST(TopTen, StoredLines) {
    auto t = TopTenTable::Defaults();
    t.Names[0] = "Äijä´s *";
    auto lines = TopTenLines(t);
    // The first ten lines hold the names and the last ten hold the scores, each in board order.
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[0], "Äijä´s *");
    EXPECT_EQ(lines[9], "Ei nimeä");
    EXPECT_EQ(lines[10], "100");
    EXPECT_EQ(lines[19], "10");

    auto back = ReadTopTenLines(*DecodeStoredLines(EncodeStoredLines(lines)));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->Names, t.Names);
    EXPECT_EQ(back->Scores, t.Scores);

    auto emptied = ReadTopTenLines(TopTenLines(Emptied()));
    ASSERT_TRUE(emptied.has_value());
    EXPECT_EQ(emptied->Scores[0], "");

    lines.pop_back();
    EXPECT_EQ(ReadTopTenLines(lines), std::nullopt);
}

TEST(TopTen, ScoresBeyondAnyCareerAreRefusedWithTheirLine) {
    auto lines = TopTenLines(TopTenTable::Defaults());
    int badLine = -1;
    for (auto [at, text] : {std::pair{10, "12345678901234567890"}, {19, "-1000000000"}, {15, "1234567890"}}) {
        auto edited = lines;
        edited[at] = text;
        EXPECT_EQ(ReadTopTenLines(edited, &badLine), std::nullopt) << text;
        EXPECT_EQ(badLine, at + 1) << text;
    }
    // Text that is no number reads as 0, as an emptied board does.
    lines[10] = "paljon";
    auto read = ReadTopTenLines(lines, &badLine);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(PlaceOf(*read, 1), 1);
    // A board made by hand never makes the comparison overflow.
    auto t = TopTenTable::Defaults();
    // A 20-digit score still compares without overflow, and 1 places below it.
    t.Scores[0] = "99999999999999999999";
    EXPECT_EQ(PlaceOf(t, 1), 1);
}

}  // namespace
}  // namespace kirivo
