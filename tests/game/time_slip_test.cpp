// The time slip: split times observed from the race's own run, on the result
// panel's clock, and the slips kept for browsing.
#include <gtest/gtest.h>

#include <string>

#include "common/decimal.h"
#include "long_race_support.h"
#include "race_support.h"
#include "racing/slip_trace.h"
#include "racing/time_slip.h"

namespace kirivo::testing {
namespace {

const TimeSlip& LastSlip(Game& game) {
    const TimeSlip* slip = game.TimeSlips().Last();
    if (!slip) throw std::runtime_error("no slip");
    return *slip;
}

std::string Seconds(int hundredths) { return FormatDecimal(hundredths / 100.0, 2); }

void ExpectSplitsInOrder(const SlipLane& lane) {
    std::optional<int> before;
    for (const auto& split : lane.SplitHundredths) {
        if (!split) continue;
        if (before) {
            EXPECT_GT(*split, *before);
        }
        before = split;
    }
}

}  // namespace

TEST(MarkerTrace, AMarkerIsTimedWhereItFallsInsideTheTick) {
    MarkerTrace trace({100, 200, 400}, false);
    trace.Moved(0, 50, 0, 65, 5);      // short of the first marker
    trace.Moved(50, 150, 65, 130, 9);  // the first half-way through the tick
    EXPECT_FALSE(trace.At(1));
    ASSERT_TRUE(trace.At(0));
    EXPECT_DOUBLE_EQ(trace.At(0)->Time, 97.5);
    EXPECT_EQ(trace.At(0)->Speed, 9);
    // One long tick may pass two markers, each at its own share of the tick.
    trace.Moved(150, 450, 130, 195, 20);
    EXPECT_NEAR(trace.At(1)->Time, 130 + 65.0 / 6, 1e-9);
    EXPECT_NEAR(trace.At(2)->Time, 130 + 65.0 * 250 / 300, 1e-9);
    // A marker is timed once: the first passing stands.
    trace.Moved(450, 900, 195, 260, 30);
    EXPECT_NEAR(trace.At(2)->Time, 130 + 65.0 * 250 / 300, 1e-9);

    // The finish is timed as the result is: at the end of the tick over the line.
    MarkerTrace toTheLine({100, 400}, true);
    toTheLine.Moved(0, 500, 0, 65, 20);
    EXPECT_NEAR(toTheLine.At(0)->Time, 13, 1e-9);
    EXPECT_DOUBLE_EQ(toTheLine.At(1)->Time, 65);
}

TEST(TimeSlip, AFinishedQuarterMileSlipAgreesWithTheResultPanel) {
    RaceFixture f;
    f.Start();
    f.Launch(72);
    f.Run(0.9, 0.0);  // the rival goes on the first tick of the run
    f.RunToEnd();
    ASSERT_EQ(f.race().End, RaceEnd::Finish);

    const TimeSlip& slip = LastSlip(f.game);
    EXPECT_EQ(slip.Kind, SlipKind::QuarterMile);
    EXPECT_EQ(slip.Heading, f.game.Race().CardHeading());
    EXPECT_EQ(slip.Year, f.c().Year);
    const SlipLane& me = slip.Lane1;
    EXPECT_TRUE(me.Ran);
    EXPECT_EQ(me.Driver, "Kuski - Tiimi");
    EXPECT_EQ(me.Car, f.race().PlayerCar);
    EXPECT_EQ(me.ReactionHundredths, 72);
    ASSERT_EQ(me.SplitHundredths.size(), SlipMarkers(SlipKind::QuarterMile).size());
    for (const auto& split : me.SplitHundredths) ASSERT_TRUE(split);
    ExpectSplitsInOrder(me);
    // Every split comes after the reaction, and the last is the panel's time.
    EXPECT_GT(*me.SplitHundredths.front(), 72);
    EXPECT_EQ(*me.SplitHundredths.back(), f.race().Clock * 65 + 72);
    EXPECT_EQ(Seconds(*me.SplitHundredths.back()), f.race().Result.Time);
    // The trap is the top speed shown; the eighth is slower on a clean run.
    EXPECT_EQ(me.TrapSpeed, f.race().TopSpeed);
    EXPECT_EQ(std::to_string(*me.TrapSpeed), f.race().Result.TopSpeed);
    ASSERT_TRUE(me.EighthSpeed);
    EXPECT_GT(*me.EighthSpeed, 0);
    EXPECT_LE(*me.EighthSpeed, *me.TrapSpeed);
    EXPECT_FALSE(me.FalseStart);
    EXPECT_FALSE(me.Aborted);
    EXPECT_EQ(slip.Won, f.race().Result.WinnerColour == LabelColour::Green);
    // The car's first pass to the line is its best so far, and the slip says so.
    EXPECT_TRUE(slip.NewPersonalBest);

    // The rival ran in the other lane, on the same clock.
    const SlipLane& rival = slip.Lane2;
    EXPECT_TRUE(rival.Ran);
    EXPECT_EQ(rival.Car, f.race().RivalCar);
    EXPECT_EQ(rival.ReactionHundredths, 72);
    ExpectSplitsInOrder(rival);
    if (rival.SplitHundredths.front()) {
        EXPECT_GT(*rival.SplitHundredths.front(), *rival.ReactionHundredths);
    }
}

TEST(TimeSlip, AMarkerInsideATickIsTimedFinerThanTheTick) {
    RaceFixture f;
    f.Start();
    f.Launch(70);
    // The car stands short of 60 ft; the next tick carries it past.
    f.setRace().PlayerTop = 300;
    f.setRace().PlayerSpeed = 200;
    const int clock = f.race().Clock;
    f.Run();
    const double moved = f.race().PlayerTop - 300;
    ASSERT_GT(f.race().PlayerTop, kQuarterMileMarkers[0]);
    f.setRace().AbortVisible = true;
    f.game.Race().Abort();
    const SlipLane& me = LastSlip(f.game).Lane1;
    const double share = (kQuarterMileMarkers[0] - 300) / moved;
    ASSERT_TRUE(me.SplitHundredths[0]);
    EXPECT_NEAR(*me.SplitHundredths[0], 70 + 65 * (clock + share), 0.5);
}

TEST(TimeSlip, FalseStartsAndAnAbortShowWhatWasNotRun) {
    {  // the player's red light
        RaceFixture f;
        f.Start();
        f.LightsTo(40);
        f.game.Race().KeyDown(RaceKey::Space);
        const TimeSlip& slip = LastSlip(f.game);
        EXPECT_TRUE(slip.Lane1.FalseStart);
        EXPECT_FALSE(slip.Lane1.ReactionHundredths);
        for (const auto& split : slip.Lane1.SplitHundredths) EXPECT_FALSE(split);
        EXPECT_FALSE(slip.Lane1.TrapSpeed);
        EXPECT_FALSE(slip.Lane2.FalseStart);
        EXPECT_FALSE(slip.Won);
        EXPECT_TRUE(slip.RivalWon);
    }
    {  // the rival's red light: the pot is the player's
        RaceFixture f;
        f.Start();
        f.LightsTo(79);
        f.Light(0.99, 0.0);
        ASSERT_EQ(f.race().End, RaceEnd::RivalJumpStart);
        const TimeSlip& slip = LastSlip(f.game);
        EXPECT_TRUE(slip.Lane2.FalseStart);
        EXPECT_FALSE(slip.Lane1.FalseStart);
        EXPECT_TRUE(slip.Won);
        EXPECT_FALSE(slip.Lane1.SplitHundredths.back());
    }
    {  // given up between 330 ft and the eighth: what was run stays, the rest reads "—"
        RaceFixture f;
        f.Start();
        f.Launch(70);
        while (f.race().PlayerTop <= kQuarterMileMarkers[1]) f.Run();
        ASSERT_LT(f.race().PlayerTop, kQuarterMileMarkers[2]);
        f.setRace().AbortVisible = true;
        f.game.Race().Abort();
        const SlipLane& me = LastSlip(f.game).Lane1;
        EXPECT_TRUE(me.Aborted);
        EXPECT_EQ(me.ReactionHundredths, 70);
        EXPECT_TRUE(me.SplitHundredths[0] && me.SplitHundredths[1]);
        EXPECT_FALSE(me.SplitHundredths[2] || me.SplitHundredths[3] || me.SplitHundredths[4]);
        EXPECT_FALSE(me.EighthSpeed || me.TrapSpeed);
        EXPECT_FALSE(LastSlip(f.game).Won || LastSlip(f.game).RivalWon);
        EXPECT_FALSE(LastSlip(f.game).NewPersonalBest);  // a pass given up is no record
    }
}

TEST(TimeSlip, TheLongRaceSlipEndsOnItsResultTime) {
    LongRaceFixture f;
    f.Start();
    f.Launch();
    f.RunToEnd();
    ASSERT_EQ(f.lr().End, LongRaceEnd::Finish);
    const TimeSlip& slip = LastSlip(f.game);
    EXPECT_EQ(slip.Kind, SlipKind::LongRace);
    const SlipLane& me = slip.Lane1;
    ASSERT_EQ(me.SplitHundredths.size(), 4u);
    for (const auto& split : me.SplitHundredths) ASSERT_TRUE(split);
    ExpectSplitsInOrder(me);
    EXPECT_EQ(*me.SplitHundredths.back(), std::stoi(f.lr().Result.Time) * 100);
    EXPECT_EQ(me.ReactionHundredths, static_cast<int>(f.lr().Reaction * 100 + 0.5));
    ASSERT_TRUE(me.TrapSpeed);
    EXPECT_LE(*me.TrapSpeed, f.lr().TopSpeed);
    EXPECT_TRUE(slip.Lane2.Ran);
    EXPECT_EQ(slip.Lane2.Car, f.lr().RivalCar);
}

TEST(TimeSlip, TheLongRaceFalseStartAndAbort) {
    {
        LongRaceFixture f;
        f.Start();
        f.LightsTo(2);
        f.random.Script({0.9});
        f.game.LongRace().KeyDown(LongRaceKey::Space);
        f.random.ClearScript();
        ASSERT_EQ(f.lr().End, LongRaceEnd::FalseStart);
        EXPECT_TRUE(LastSlip(f.game).Lane1.FalseStart);
        EXPECT_FALSE(LastSlip(f.game).Lane1.SplitHundredths.front());
    }
    {
        LongRaceFixture f;
        f.Start();
        f.Launch();
        while (f.lr().Metres >= 1000 - kLongRaceMarkers[0]) f.Run(0.9, 0.9, {0.5, 0.5, 0.5, 0.5});
        f.setLr().AbortVisible = true;
        f.game.LongRace().Abort();
        const SlipLane& me = LastSlip(f.game).Lane1;
        EXPECT_TRUE(me.Aborted);
        EXPECT_TRUE(me.SplitHundredths[0]);
        EXPECT_FALSE(me.SplitHundredths[1] || me.SplitHundredths[3] || me.TrapSpeed);
    }
}

TEST(TimeSlip, TenSlipsAreKeptNewestFirst) {
    TimeSlips slips;
    for (int i = 1; i <= 12; ++i) {
        TimeSlip slip;
        slip.Heading = std::to_string(i);
        slips.Add(slip);
    }
    ASSERT_EQ(slips.Recent().size(), TimeSlips::kKept);
    EXPECT_EQ(slips.Last()->Heading, "12");
    EXPECT_EQ(slips.Recent().back().Heading, "3");

    // Every race that reaches its result panel leaves one.
    RaceFixture f;
    for (int race = 0; race < 2; ++race) {
        f.Start();
        f.Launch();
        f.setRace().AbortVisible = true;
        f.game.Race().Abort();
    }
    EXPECT_EQ(f.game.TimeSlips().Recent().size(), 2u);
}

}  // namespace kirivo::testing
