// Where the player stands in a season's table.
#include "racing/season_standing.h"

#include <algorithm>

namespace kirivo {
namespace {

// Counts only rivals with strictly more points, so equal points never push the player down; with
// nine rivals the place runs 1..10. Example: player 12 and rivals 15, 12, 9 and six zeros gives
// one rival above, so place 2.
int PlaceAmong(int playerPoints, const std::array<std::int16_t, 9>& rivals) {
    return 1 + static_cast<int>(std::count_if(rivals.begin(), rivals.end(),
                                              [playerPoints](std::int16_t points) { return points > playerPoints; }));
}

}  // namespace

int DivisionPlace(const CareerState& career) { return PlaceAmong(career.PlayerPoints, career.RivalPoints); }

int LongPlace(const CareerState& career) { return PlaceAmong(career.PlayerLongPoints, career.LongRivalPoints); }

// A negative count is shown as "0 jäljellä".
std::string RacesLeftText(int racesLeft) { return std::to_string(std::max(racesLeft, 0)) + " jäljellä"; }

std::string PlaceText(int place) { return "sija " + std::to_string(place) + "."; }

}  // namespace kirivo
