#pragma once
// Decimal figures travel as text with a decimal comma, as the player sees them.
// One function formats, one parses.
#include <optional>
#include <string>
#include <string_view>

namespace kirivo {

// Shortest text of the value with at most `maxDecimals` decimals and a comma:
// 4.3 -> "4,3", -3.5 -> "-3,5", 2.88 -> "2,88", 50 -> "50".
std::string FormatDecimal(double value, int maxDecimals = 6);

// Reads "2,3", "2.3", " 4 " and the like. Blanks around the number are ignored;
// either a comma or a full stop is the decimal separator. Nothing else is
// accepted: an empty or non-numeric text gives no value.
std::optional<double> ParseDecimal(std::string_view text);

// Like ParseDecimal, but a text that is no number reads as 0, the way a
// caption or text box without a figure is read as a number by the game.
double NumericValue(std::string_view text);

}  // namespace kirivo
