#pragma once
// The 1000 m series' rival cars, by series division.
#include "racing/division_season.h"
#include "state/career_state.h"

namespace kirivo {

class Random;

// The car table's column for a series division: 5 and 4 share the first,
// then 3, 2, 1, and anything below 1 is the top class.
int LongDivisionColumn(int longDivision);
// Rival row k (1..9) of a column.
RivalCarCell LongRivalCell(int column, int k);

// The next 1000 m rival from the series division's table.
void DrawNextLongRival(CareerState& career, Random& random);

}  // namespace kirivo
