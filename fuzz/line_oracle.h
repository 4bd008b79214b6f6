#pragma once
// A plain second reading of the game's line files, written from their
// documented forms rather than from the game's reader: each call takes the
// next line in one form and range, and the walk stops at the first line that
// is not in its form (or at the end of the file). Walked once to judge a file
// (would the game have to take it?) and, once the game took it, again with
// the loaded career to compare every value with the field it went into.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "harness.h"

namespace kirivo::fuzz {

struct Range {
    double Low;
    double High;
};

class LineOracle {
public:
    explicit LineOracle(const std::vector<std::string>& lines) : lines_(lines) {}

    // Every line so far was in its form, and none was missing.
    bool Good() const { return bad_ == 0 && !short_; }
    // "line N: why" or "the file ends at line N".
    std::string Problem() const;
    // The 1-based number of the next line.
    int Next() const { return static_cast<int>(next_) + 1; }

    // A whole number: a fraction is rounded, halves to even; then the range.
    std::optional<long long> Int(Range range);
    // A single-precision number: the range on the number as written.
    std::optional<float> Float(Range range);
    // "True"/"False" or a number.
    std::optional<bool> Flag();
    // A whole number of any size kept as set or not (anything but 0 is set).
    std::optional<bool> Bit();
    // Won when the line reads as the number 1; any text is a mark.
    std::optional<bool> Mark();
    std::optional<std::string> Text();
    // An index: blanks alone are 0 (none), else a whole number in the range.
    std::optional<long long> Index(Range range);
    // A number kept as text: blanks alone are 0, else the range on the number
    // as written; `whole` rounds it as the field is a whole number.
    std::optional<double> TextNumber(Range range, bool whole);
    // A quarter-mile division: one of its seven names, or a number below 2 ("1").
    std::optional<std::string> Division();
    // A line that `known` takes as a word of its kind, `what` ("a car") when it does not.
    std::optional<std::string> Word(bool (*known)(std::string_view), std::string_view what);
    // A count line and that many lines.
    std::optional<std::vector<std::string>> List();
    // True, and the line taken, when every line so far was good and the next is `tag`.
    bool Tag(std::string_view tag);

private:
    std::optional<std::string> Take();
    void Bad(int line, std::string why);

    const std::vector<std::string>& lines_;
    std::size_t next_ = 0;
    int bad_ = 0;
    bool short_ = false;
    std::string why_;
};

// Text for a report: a line as it stands, quoted.
std::string Quoted(std::string_view line);

// Compares a value the file gave with the field it went into; throws
// PromiseBroken naming the field when they differ.
void SameValue(const std::string& field, const std::optional<long long>& file, long long career);
void SameValue(const std::string& field, const std::optional<float>& file, float career);
void SameValue(const std::string& field, const std::optional<double>& file, double career);
void SameValue(const std::string& field, const std::optional<bool>& file, bool career);
void SameValue(const std::string& field, const std::optional<std::string>& file, const std::string& career);
void SameValue(const std::string& field, const std::optional<std::vector<std::string>>& file,
               const std::vector<std::string>& career);

}  // namespace kirivo::fuzz
