/*
 * Holds the 1000 m series' rival car table and draws the next rival from it. LongDivisionColumn
 * turns a series division into a table column, LongRivalCell reads row k of that column and looks
 * its car up by key, and DrawNextLongRival picks a random row and writes the car, horsepower and
 * ratio into the career state.
 */
#include "racing/long_rivals.h"

#include <array>

#include "cars/car_catalogue.h"
#include "common/random.h"
#include "common/rounding.h"

namespace kirivo {
namespace {

// One table cell, before DrawNextLongRival adds the career's points and difficulty.
struct LongRivalRow {
    std::string_view Key;  // the dealer car whose picture the rival shows
    int BaseHorsepower;
    double BaseRatio;
};

// Rows 1..9 of each column: divisions 5 and 4, 3, 2, 1, and the top class.
constexpr std::array<std::array<LongRivalRow, 9>, 5> kLongRivalCars = {{
    {{{"Picture2", 55, 2.6}, {"Picture3", 60, 2.9}, {"Picture4", 70, 3.3}, {"Picture5", 80, 3.6},
      {"Picture6", 90, 3.9}, {"Picture1", 100, 4.3}, {"Picture7", 110, 4.6}, {"Picture8", 120, 4.9},
      {"Picture9", 130, 5.3}}},
    {{{"Picture10", 140, 5.6}, {"Picture11", 150, 5.9}, {"Picture12", 160, 6.3}, {"Picture13", 200, 5},
      {"Picture14", 180, 6.9}, {"Picture15", 190, 7.3}, {"Picture16", 230, 6.5}, {"Picture17", 240, 6.1},
      {"Picture18", 200, 8.3}}},
    {{{"Picture19", 250, 8.6}, {"Picture20", 270, 8.9}, {"Picture21", 350, 8.3}, {"Picture22", 350, 8},
      {"Picture23", 310, 9.9}, {"Picture24", 320, 10.3}, {"Picture25", 335, 10.6}, {"Picture26", 350, 10.9},
      {"Picture27", 380, 11}}},
    {{{"Picture64", 400, 11.4}, {"Picture28", 400, 11.5}, {"Picture29", 430, 11.7}, {"Picture30", 460, 11.9},
      {"Picture31", 500, 12}, {"Picture32", 530, 12.1}, {"Picture33", 560, 12.2}, {"Picture34", 610, 12.3},
      {"Picture35", 630, 12.4}}},
    {{{"Picture35", 720, 12.2}, {"Picture62", 730, 12.4}, {"Picture74", 740, 12.5}, {"Picture75", 750, 12.6},
      {"Picture66", 765, 12.7}, {"Picture73", 770, 12.8}, {"Picture67", 775, 12.9}, {"Picture65", 770, 13},
      {"Picture72", 775, 13.1}}},
}};

}  // namespace

// Division 5 or 4 gives column 0, 3 gives 1, 1 gives 3, and 0 or below gives 4.
int LongDivisionColumn(int longDivision) {
    if (longDivision < 1) return 4;
    if (longDivision < 4) return 4 - longDivision;
    return 0;
}

RivalCarCell LongRivalCell(int column, int k) {
    // k is 1-based and unchecked, so the column must be 0..4 and k 1..9.
    const LongRivalRow& row = kLongRivalCars[static_cast<std::size_t>(column)][static_cast<std::size_t>(k - 1)];
    return RivalCarCell{row.BaseHorsepower, row.BaseRatio, FindCarByKey(row.Key)};
}

void DrawNextLongRival(CareerState& c, Random& random) {
    // IntRnd(random, 9) gives 0..8, so k runs 1..9.
    const int k = 1 + static_cast<int>(IntRnd(random, 9));
    const RivalCarCell cell = LongRivalCell(LongDivisionColumn(c.LongDivision), k);
    c.LongRivalCar = cell.Car;
    // The row's points and five per difficulty step are added: a 70 hp row with 2 points at
    // difficulty 1 gives 77.
    c.LongRivalHorsepower = cell.BaseHorsepower + c.RivalPoints[static_cast<std::size_t>(k - 1)] + c.Difficulty * 5;
    c.LongRivalRatio = cell.BaseRatio + c.Difficulty;
}

}  // namespace kirivo
