// A finished season's final standings: kept when the season ends, before the
// tables start over; shown by the points tables; carried by the save.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "long_race_support.h"
#include "race_support.h"
#include "racing/long_race.h"
#include "racing/points_tables.h"
#include "racing/quarter_mile.h"
#include "state/record_lines.h"
#include "state/save_file.h"
#include "state/season_summary.h"

namespace kirivo {
namespace {

using testing::LongRaceFixture;
using testing::RaceFixture;

// The last division race of a season run to its panel and closed; nobody
// gains points, no flat tyre, no visitor in the night.
void EndDivisionSeason(RaceFixture& f) {
    f.Start();
    f.setRace().StartTimer.Stop();
    f.host.Messages.clear();
    f.c().DivisionRacesLeft = 0;
    f.setRace().Result.Visible = true;
    f.random.Script({0.99, 0.99, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    f.game.Race().Close();
    f.random.ClearScript();
}

TEST(SeasonSummary, TheDivisionSeasonsFinalStandingsOutliveTheReset) {
    RaceFixture f;
    f.c().Division = Division::Third;
    f.c().DriverTeamName = "Kuski - Tiimi";
    f.c().PlayerPoints = 5;
    f.c().RivalPoints = {7, 5, 3, 3, 2, 2, 1, 0, 0};
    for (int k = 0; k < 9; ++k) f.c().RivalName[k] = "Kilpailija " + std::to_string(k + 1);
    EndDivisionSeason(f);

    ASSERT_FALSE(f.host.Messages.empty());
    EXPECT_EQ(f.host.Messages[0], "Pysyit Divisioonassasi. Kannusturahaa 500 mk");
    EXPECT_EQ(f.c().PlayerPoints, 0) << "the new season's table starts over";
    const auto& season = f.c().LastSeasons[static_cast<std::size_t>(SeasonSeries::QuarterMile)];
    ASSERT_TRUE(season.has_value());
    EXPECT_EQ(season->Division, DivisionText(Division::Third));
    EXPECT_EQ(season->Message, f.host.Messages[0]);
    ASSERT_EQ(season->Rows.size(), 10u);
    // Most points first, the player first among equals, equal points share a place.
    const SeasonSummaryRow expected[] = {{1, "Kilpailija 1", 7, false}, {2, "Kuski - Tiimi", 5, true},
                                         {2, "Kilpailija 2", 5, false}, {4, "Kilpailija 3", 3, false},
                                         {4, "Kilpailija 4", 3, false}};
    for (std::size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(season->Rows[i], expected[i]) << i;
    EXPECT_EQ(SummaryLine(season->Rows[1]), "2.  5 - Kuski - Tiimi");
    EXPECT_FALSE(f.c().LastSeasons[static_cast<std::size_t>(SeasonSeries::LongRace)].has_value());

    // The tables open on the finished season; the player turns back to the new one.
    EXPECT_TRUE(f.game.Screens().IsVisible(Screen::Taulukko));
    EXPECT_TRUE(f.game.PointsTables().State().ShowingLastSeason);
    f.game.PointsTables().ToggleLastSeason();
    EXPECT_FALSE(f.game.PointsTables().State().ShowingLastSeason);
    f.game.PointsTables().ToggleLastSeason();
    EXPECT_TRUE(f.game.PointsTables().State().ShowingLastSeason);
    f.game.PointsTables().Close();
    f.game.PointsTables().Open();
    EXPECT_FALSE(f.game.PointsTables().State().ShowingLastSeason) << "the hub's button opens on this season";
}

TEST(SeasonSummary, NoFinishedSeasonNoLookBack) {
    RaceFixture f;
    f.game.PointsTables().Open();
    EXPECT_FALSE(f.game.PointsTables().HasLastSeason());
    f.game.PointsTables().ToggleLastSeason();
    EXPECT_FALSE(f.game.PointsTables().State().ShowingLastSeason);
}

TEST(SeasonSummary, TheThousandMetreSeasonKeepsItsOwn) {
    LongRaceFixture f;
    f.Start();
    f.random.Script({0.9});
    f.game.LongRace().KeyDown(LongRaceKey::Space);  // a false start puts the panel up at once
    f.random.ClearScript();
    f.host.Messages.clear();
    f.c().LongDivision = 4;
    f.c().LongRacesLeft = 0;
    f.c().PlayerLongPoints = 9;
    f.c().LongRivalPoints.fill(2);
    f.Close();
    const auto& season = f.c().LastSeasons[static_cast<std::size_t>(SeasonSeries::LongRace)];
    ASSERT_TRUE(season.has_value());
    EXPECT_EQ(season->Division, "4") << "the division it was raced in, not the one it led to";
    EXPECT_EQ(season->Message, "Nousit Divisioonassasi!! Kannustusta 2000 mk");
    EXPECT_EQ(season->Rows[0], (SeasonSummaryRow{1, f.c().DriverTeamName, 9, true}));
    EXPECT_EQ(season->Rows[9].Place, 2);
    EXPECT_TRUE(f.game.PointsTables().State().ShowingLastSeason);
}

TEST(SeasonSummary, TheSaveCarriesTheFinishedSeasons) {
    RaceFixture f;
    f.c().PlayerPoints = 4;
    f.c().RivalPoints = {6, 4, 1, 0, 0, 0, 0, 0, 0};
    for (int k = 0; k < 9; ++k) f.c().RivalName[k] = "Kilpailija " + std::to_string(k + 1);
    EndDivisionSeason(f);
    const CareerState saved = f.c();
    ASSERT_TRUE(saved.LastSeasons[0].has_value());

    CareerState loaded;
    ASSERT_EQ(ReadSaveLines(SaveLines(saved), loaded), std::nullopt);
    EXPECT_EQ(loaded.LastSeasons, saved.LastSeasons);

    // A place no table has is a damaged file, refused with its line.
    auto lines = SaveLines(saved);
    const auto at = std::find(lines.rbegin(), lines.rend(), saved.LastSeasons[0]->Rows[0].Name);
    ASSERT_NE(at, lines.rend());
    auto placeLine = std::prev(at.base(), 2);  // the line before the first row's name
    ASSERT_EQ(*placeLine, IntLine(saved.LastSeasons[0]->Rows[0].Place));
    *placeLine = " 11";
    const auto line = std::to_string(placeLine - lines.begin() + 1);
    CareerState refused;
    EXPECT_EQ(ReadSaveLines(lines, refused),
              "Tilannetiedosto on vioittunut (rivi " + line + "), eikä sitä voi avata. Nykyinen tilanne säilyy ennallaan.");
}

}  // namespace
}  // namespace kirivo
