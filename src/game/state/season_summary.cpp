/*
 * Builds the ten-row standings of a finished season from the career's points tables, for either
 * the quarter-mile or the long-race series, and formats one row as text. Standings puts the player
 * first and the nine rivals after, sorts by points and numbers the places. FinalStandings picks
 * the division text and the tables for the series and adds the week, month and year. The Message
 * field is left empty here.
 */
#include "state/season_summary.h"

#include <algorithm>

#include "state/career_state.h"
#include "state/division.h"

namespace kirivo {
namespace {

SeasonSummary Standings(std::string division, int playerPoints, const std::string& player,
                        const std::array<std::int16_t, 9>& points, const std::array<std::string, 9>& names) {
    SeasonSummary s;
    s.Division = std::move(division);
    s.Rows.push_back({0, player, playerPoints, true});
    for (std::size_t k = 0; k < 9; ++k) s.Rows.push_back({0, names[k], points[k], false});
    // A stable sort keeps the insertion order among equal points, so the player, pushed first,
    // stays ahead of any rival with the same points.
    std::stable_sort(s.Rows.begin(), s.Rows.end(),
                     [](const SeasonSummaryRow& a, const SeasonSummaryRow& b) { return a.Points > b.Points; });
    // A place is one more than the number of rows with strictly more points, so points 12, 12, 9
    // give places 1, 1 and 3.
    for (auto& row : s.Rows)
        row.Place = 1 + static_cast<int>(std::count_if(s.Rows.begin(), s.Rows.end(), [&row](const SeasonSummaryRow& o) {
                        return o.Points > row.Points;
                    }));
    return s;
}

}  // namespace

SeasonSummary FinalStandings(SeasonSeries series, const CareerState& c) {
    // The quarter-mile series shows its division as DivisionText of Division, while the long race
    // shows the number LongDivision as text.
    SeasonSummary s = series == SeasonSeries::QuarterMile
                          ? Standings(std::string(DivisionText(c.Division)), c.PlayerPoints, c.DriverTeamName,
                                      c.RivalPoints, c.RivalName)
                          : Standings(std::to_string(c.LongDivision), c.PlayerLongPoints, c.DriverTeamName,
                                      c.LongRivalPoints, c.LongRivalName);
    s.Week = c.Week;
    s.Month = c.Month;
    s.Year = c.Year;
    return s;
}

std::string SummaryLine(const SeasonSummaryRow& row) {
    // Place 1, 12 points and "Pelaaja" give "1.  12 - Pelaaja", with two spaces after the dot.
    return std::to_string(row.Place) + ".  " + std::to_string(row.Points) + " - " + row.Name;
}

}  // namespace kirivo
