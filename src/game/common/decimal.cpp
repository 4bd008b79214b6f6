#include "common/decimal.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kirivo {

std::string FormatDecimal(double value, int maxDecimals) {
    if (maxDecimals < 0) maxDecimals = 0;
    if (maxDecimals > 12) maxDecimals = 12;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", maxDecimals, value);
    std::string s(buf);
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
    return std::strtod(s.c_str(), nullptr);
}

double NumericValue(std::string_view text) { return ParseDecimal(text).value_or(0.0); }

}  // namespace kirivo
