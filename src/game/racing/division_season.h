#pragma once
// The quarter-mile season: the nine rivals of each division, the draw of the
// next rival, the season's end and the points tables.
#include <string>
#include <string_view>
#include <vector>

#include "cars/car_id.h"
#include "state/career_state.h"

namespace kirivo {

// One cell of the rival table: base horsepower, base ratio and the car shown.
struct RivalCarCell {
    int BaseHorsepower;
    double BaseRatio;
    CarId Car;
};

// The table's column for a division: "4", "3", "2", "Funny", "TopFuel" by
// name, a value below 2 as "1", anything else as "5". 0 is "5" … 6 "TopFuel".
int DivisionColumn(const std::string& division);
// Rival k (1..9) of a division's column.
RivalCarCell RivalCell(int column, int k);

// The rival-name file of a division ("divari5.div" …).
std::string_view RivalNameFile(const std::string& division);

// The points tables' ten lines, "points - name", the player's first in the
// making. Highest points first; equal points keep the order they were made in.
std::vector<std::string> DivisionTableLines(const CareerState& career);
std::vector<std::string> LongTableLines(const CareerState& career);

// The points table screen's own state.
struct PointsTableState {
    bool SabotageOrdered = false;       // Sabo's tag "1"
    bool SabotageButtonEnabled = true;
};

}  // namespace kirivo
