#pragma once
// The honour board of the ten best careers, and the final score that decides
// whether a finished career gets onto it.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/career_state.h"

namespace kirivo {

struct TopTenTable {
    // Places 1..10, as the screen shows them (text; an emptied board holds "").
    std::array<std::string, 10> Names;
    std::array<std::string, 10> Scores;
    // "Ei nimeä" with 100, 90 … 10.
    static TopTenTable Defaults();
};

// The stored file: twenty lines (names, then scores), shifted as save files
// are. A short file gives no value (the caller starts from the defaults); so
// does a score beyond any the game can give, and `badLine`, when given, gets
// the number of its line (0 for a short file).
std::vector<std::string> TopTenLines(const TopTenTable& table);
std::optional<TopTenTable> ReadTopTenLines(const std::vector<std::string>& lines, int* badLine = nullptr);

// The scores a board can hold: far beyond any career, short of the edge of an int.
inline constexpr long long kMaxBoardScore = 999'999'999;

// The final score of a finished career: the score so far, a fifth of the
// horsepower (rounded), the money steps, and ten for every win more than
// losses (`wins` and `losses` as the hub counts them).
int FinalScore(const CareerState& career, int wins, int losses);

// Where a score goes: place 1..10, or no value when it is below all ten. A
// score equal to one on the board goes below the equal entries. Empty scores
// read as 0.
std::optional<int> PlaceOf(const TopTenTable& table, int score);
// Puts the name and score into `place`, moving the rows below down by one
// (the old tenth drops out).
void EnterScore(TopTenTable& table, int place, const std::string& name, int score);

}  // namespace kirivo
