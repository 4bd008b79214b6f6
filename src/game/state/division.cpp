/*
 * Turns a division's text back into its Division, matching the table's texts before any number.
 */
#include "state/division.h"

#include "common/decimal.h"

namespace kirivo {

std::optional<Division> DivisionFromText(std::string_view text) {
    for (const DivisionRow& row : kDivisions)
        if (row.Text == text) return row.Id;
    // Any other number below two, such as "0", reads as the first division.
    if (auto n = ParseDecimal(text); n && *n < 2) return Division::First;
    return std::nullopt;
}

}  // namespace kirivo
