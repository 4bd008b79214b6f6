#pragma once
// The 1000 m series' rival cars, by series division.
#include <string>

#include "racing/division.h"

namespace kirivo {

// The car table's column for a series division: "5" and "4" share the first,
// then "3", "2", "1", and anything below 1 is the top class.
int LongDivisionColumn(const std::string& longDivision);
// Rival row k (1..9) of a column.
RivalCarCell LongRivalCell(int column, int k);

}  // namespace kirivo
