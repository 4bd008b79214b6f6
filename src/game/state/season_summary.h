#pragma once
// The final standings of a finished season, kept until the next one ends, so
// the player can look back at how the season went after the tables have been
// cleared for the new one.
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace kirivo {

struct CareerState;

enum class SeasonSeries { QuarterMile = 0, LongRace = 1 };
inline constexpr int kSeasonSeriesCount = 2;

struct SeasonSummaryRow {
    int Place = 0;  // equal points share a place
    std::string Name;
    int Points = 0;
    bool Player = false;
    bool operator==(const SeasonSummaryRow&) const = default;
};

struct SeasonSummary {
    std::string Division;  // the division the season was raced in
    std::vector<SeasonSummaryRow> Rows;  // ten, in the table's order
    std::string Message;   // what the season's end told the player
    int Week = 0;
    int Month = 0;
    int Year = 0;
    bool operator==(const SeasonSummary&) const = default;
};

// The last finished season of each series, by SeasonSeries.
using LastSeasons = std::array<std::optional<SeasonSummary>, kSeasonSeriesCount>;

// The standings of the series as they stand now, in the points table's order
// (most points first; the player first among equals, as the tables list it).
// The message is left for the season's end to fill in.
SeasonSummary FinalStandings(SeasonSeries series, const CareerState& career);

// A row as the tables show it: "1.  12 - Pelaaja".
std::string SummaryLine(const SeasonSummaryRow& row);

}  // namespace kirivo
