#include "common/decimal.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace kirivo {

std::string FormatDecimal(double value, int maxDecimals) {
    if (maxDecimals < 0) maxDecimals = 0;
    if (maxDecimals > 12) maxDecimals = 12;
    // Written the same whatever the desktop's language: the window layer sets
    // the C library's locale from it, and a Finnish one would already put a
    // comma into printf's figures. Room for the largest double in full.
    char buf[400];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, maxDecimals);
    std::string s(buf, ec == std::errc() ? end : buf);
    auto dot = s.find('.');
    if (dot != std::string::npos) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
        else s[dot] = ',';
    }
    if (s == "-0") s = "0";
    return s;
}

std::optional<double> ParseDecimal(std::string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
    while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t' || text[e - 1] == '\r' || text[e - 1] == '\n')) --e;
    if (b == e) return std::nullopt;
    std::string s(text.substr(b, e - b));
    bool seenDigit = false, seenSep = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char& c = s[i];
        if (c >= '0' && c <= '9') {
            seenDigit = true;
        } else if ((c == ',' || c == '.') && !seenSep) {
            seenSep = true;
            c = '.';
        } else if ((c == '-' || c == '+') && i == 0) {
        } else {
            return std::nullopt;
        }
    }
    if (!seenDigit) return std::nullopt;
    // Read the same whatever the desktop's language (see FormatDecimal); a
    // number past the edge of a double is infinite, one below its smallest 0.
    const char* first = s.data() + (s.front() == '+' ? 1 : 0);
    const bool negative = s.front() == '-';
    double value = 0;
    const auto [end, ec] = std::from_chars(first, s.data() + s.size(), value, std::chars_format::fixed);
    if (ec == std::errc::result_out_of_range) {
        const bool large = s.find_first_of("123456789") < s.find('.');
        value = large ? HUGE_VAL : 0.0;
        return negative ? -value : value;
    }
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

double NumericValue(std::string_view text) { return ParseDecimal(text).value_or(0.0); }

}  // namespace kirivo
