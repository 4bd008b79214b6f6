#include "state/top_ten_file.h"

#include <array>
#include <cmath>

#include "common/decimal.h"
#include "common/rounding.h"

namespace kirivo {
namespace {

// Money thresholds of the final score and what passing each adds; the steps
// add up, so a millionaire collects every one below him too.
struct MoneyStep {
    int Above;
    int Points;
};
constexpr std::array<MoneyStep, 6> kMoneySteps = {{
    {5000, 1}, {10000, 3}, {100000, 7}, {500000, 8}, {1000000, 10}, {2000000, 20},
}};

// A score on the board as the comparison sees it: a whole number, and an
// emptied or unreadable entry as 0.
long long BoardScore(const std::string& text) {
    const double value = NumericValue(text);
    if (!(std::abs(value) <= static_cast<double>(kMaxBoardScore))) return 0;
    return RoundHalfEven(value);
}

}  // namespace

TopTenTable TopTenTable::Defaults() {
    TopTenTable t;
    for (int i = 0; i < 10; ++i) {
        t.Names[i] = "Ei nimeä";
        t.Scores[i] = std::to_string(100 - 10 * i);
    }
    return t;
}

std::vector<std::string> TopTenLines(const TopTenTable& table) {
    std::vector<std::string> lines(table.Names.begin(), table.Names.end());
    lines.insert(lines.end(), table.Scores.begin(), table.Scores.end());
    return lines;
}

std::optional<TopTenTable> ReadTopTenLines(const std::vector<std::string>& lines, int* badLine) {
    if (badLine) *badLine = 0;
    if (lines.size() < 20) return std::nullopt;
    TopTenTable t;
    for (int i = 0; i < 10; ++i) {
        t.Names[i] = lines[i];
        t.Scores[i] = lines[10 + i];
        // Text reads as 0 as the board always read it; a number must be one the game can give.
        const auto score = ParseDecimal(t.Scores[i]);
        if (score && !(std::abs(*score) <= static_cast<double>(kMaxBoardScore))) {
            if (badLine) *badLine = 11 + i;
            return std::nullopt;
        }
    }
    return t;
}

int FinalScore(const CareerState& career, int wins, int losses) {
    long long score = career.Score;
    score += RoundHalfEven(career.Horsepower * 0.2);
    for (const auto& step : kMoneySteps)
        if (career.Money > step.Above) score += step.Points;
    score += 10LL * (static_cast<long long>(wins) - losses);
    return static_cast<int>(score);
}

std::optional<int> PlaceOf(const TopTenTable& table, int score) {
    for (int i = 0; i < 10; ++i)
        if (BoardScore(table.Scores[i]) < score) return i + 1;
    return std::nullopt;
}

void EnterScore(TopTenTable& table, int place, const std::string& name, int score) {
    if (place < 1 || place > 10) return;
    for (int i = 9; i >= place; --i) {
        table.Names[i] = table.Names[i - 1];
        table.Scores[i] = table.Scores[i - 1];
    }
    table.Names[place - 1] = name;
    table.Scores[place - 1] = std::to_string(score);
}

}  // namespace kirivo
