#pragma once
// Where the player stands in a season's table, for the race cards.
#include <string>

#include "state/career_state.h"

namespace kirivo {

// The player's place 1..10 in the quarter-mile and the 1000 m tables. Equal
// points put the player first, as the tables list them.
int DivisionPlace(const CareerState& career);
int LongPlace(const CareerState& career);

// The race card's two additions: "8 jäljellä" (the races left in the season,
// as the hub counts them: the one on the strip too until it is run) and
// "sija 3.".
std::string RacesLeftText(int racesLeft);
std::string PlaceText(int place);

}  // namespace kirivo
