/*
 * Reads a line file one line at a time: each reader takes the next line through Take, parses it
 * with the harness's plain number and flag readings, checks its range, and records only the first
 * problem through Bad. Once a line is bad or missing, Good is false and Take hands out nothing, so
 * every later read returns no value and Problem still names the first fault. The SameValue
 * overloads compare a value from this walk with the field the game loaded, throwing PromiseBroken
 * when the walk could not read it or the two differ.
 */
#include "line_oracle.h"

#include <cmath>
#include <limits>

namespace kirivo::fuzz {
namespace {

// Only spaces and tabs count as blanks; an empty line is blank too.
bool Blank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

// Both ends are inclusive; NaN is in no range because its comparisons are false.
bool Holds(Range r, double v) { return v >= r.Low && v <= r.High; }

// Whole numbers past this are no number a file of the game holds.
constexpr double kWholeLimit = 9.0e18;

}  // namespace

// A line longer than 60 bytes is cut there and ends with an ellipsis.
std::string Quoted(std::string_view line) {
    constexpr std::size_t kShown = 60;
    std::string shown(line.substr(0, kShown));
    if (line.size() > kShown) shown += "…";
    return "\"" + shown + "\"";
}

std::string LineOracle::Problem() const {
    if (short_) return "the file ends at line " + std::to_string(next_ + 1);
    if (bad_ != 0) return "line " + std::to_string(bad_) + ": " + why_;
    return "no problem";
}

// Keeps only the first problem; later calls, and any after the file ran short, change nothing.
void LineOracle::Bad(int line, std::string why) {
    if (bad_ == 0 && !short_) {
        bad_ = line;
        why_ = std::move(why);
    }
}

// next_ does not move past the end, so Problem can name the line that was missing.
std::optional<std::string> LineOracle::Take() {
    if (!Good()) return std::nullopt;
    if (next_ >= lines_.size()) {
        short_ = true;
        return std::nullopt;
    }
    return lines_[next_++];
}

// The line number is taken before Take advances next_, so the report names the line just read.
std::optional<long long> LineOracle::Int(Range range) {
    const int at = Next();
    auto line = Take();
    if (!line) return std::nullopt;
    auto v = PlainNumber(*line);
    // The limit also refuses NaN and infinities before Whole converts the value; "1e19" is no
    // whole number here.
    if (!v || !(std::fabs(*v) < kWholeLimit)) {
        Bad(at, Quoted(*line) + " is no whole number");
        return std::nullopt;
    }
    // The range is checked after rounding, so "2.5" becomes 2 and fits the range 0 to 2.
    const long long whole = Whole(*v);
    if (!Holds(range, static_cast<double>(whole))) {
        Bad(at, Quoted(*line) + " is out of range");
        return std::nullopt;
    }
    return whole;
}

std::optional<float> LineOracle::Float(Range range) {
    const int at = Next();
    auto line = Take();
    if (!line) return std::nullopt;
    auto v = PlainNumber(*line);
    // The range is checked on the number as written, before it is narrowed to float.
    if (!v || !std::isfinite(*v) || !Holds(range, *v)) {
        Bad(at, Quoted(*line) + " is no number in range");
        return std::nullopt;
    }
    return static_cast<float>(*v);
}

std::optional<bool> LineOracle::Flag() {
    const int at = Next();
    auto line = Take();
    if (!line) return std::nullopt;
    auto v = PlainFlag(*line);
    if (!v) Bad(at, Quoted(*line) + " is no flag");
    return v;
}

std::optional<bool> LineOracle::Bit() {
    // Any whole number below the limit is read; "0.4" rounds to 0 and is unset, "0.6" rounds to 1
    // and is set.
    auto v = Int(Range{-kWholeLimit, kWholeLimit});
    if (!v) return std::nullopt;
    return *v != 0;
}

// Never records a problem: "1" or " 1.0" is a win and "x" is not. Only a missing line gives no
// value.
std::optional<bool> LineOracle::Mark() {
    auto line = Take();
    if (!line) return std::nullopt;
    auto v = PlainNumber(*line);
    return v && *v == 1;
}

std::optional<std::string> LineOracle::Text() { return Take(); }

std::optional<long long> LineOracle::Index(Range range) {
    // A blank line is consumed here and gives 0 without the range check; any other line goes
    // through Int.
    if (Good() && next_ < lines_.size() && Blank(lines_[next_])) {
        ++next_;
        return 0;
    }
    return Int(range);
}

std::optional<double> LineOracle::TextNumber(Range range, bool whole) {
    const int at = Next();
    auto line = Take();
    if (!line) return std::nullopt;
    // A blank line is 0 only when the range holds 0.
    if (Blank(*line)) {
        if (Holds(range, 0)) return 0.0;
        Bad(at, "an empty line where 0 is out of range");
        return std::nullopt;
    }
    auto v = PlainNumber(*line);
    if (!v || !std::isfinite(*v) || !Holds(range, *v)) {
        Bad(at, Quoted(*line) + " is no number in range");
        return std::nullopt;
    }
    // Rounding comes after the range check: with the range 0 to 2, "2.4" passes and, when whole,
    // becomes 2.
    return whole ? static_cast<double>(Whole(*v)) : *v;
}

std::optional<std::string> LineOracle::Division() {
    const int at = Next();
    auto line = Take();
    if (!line) return std::nullopt;
    for (const char* name : {"5", "4", "3", "2", "1", "Funny", "TopFuel"})
        if (*line == name) return *line;
    // Any number below 2 reads as division "1", so "0", "-3", "1.0" and "1,5" all give "1".
    if (auto v = PlainNumber(*line); v && *v < 2) return std::string("1");
    Bad(at, Quoted(*line) + " is no division");
    return std::nullopt;
}

std::optional<std::string> LineOracle::Word(bool (*known)(std::string_view), std::string_view what) {
    const int at = Next();
    auto line = Take();
    if (!line) return std::nullopt;
    if (known(*line)) return line;
    Bad(at, Quoted(*line) + " is no " + std::string(what));
    return std::nullopt;
}

std::optional<std::vector<std::string>> LineOracle::List() {
    const int at = Next();
    // The count line takes any whole number; its own line number is what a bad count reports.
    auto count = Int(Range{-kWholeLimit, kWholeLimit});
    if (!count) return std::nullopt;
    // The negative check comes first, so the unsigned cast only sees counts of 0 or more; a count
    // of 5 with 3 lines left is bad.
    if (*count < 0 || static_cast<unsigned long long>(*count) > lines_.size() - next_) {
        Bad(at, "a list of " + std::to_string(*count) + " lines with " + std::to_string(lines_.size() - next_) +
                    " lines left");
        return std::nullopt;
    }
    std::vector<std::string> items(lines_.begin() + static_cast<std::ptrdiff_t>(next_),
                                   lines_.begin() + static_cast<std::ptrdiff_t>(next_ + *count));
    next_ += static_cast<std::size_t>(*count);
    return items;
}

bool LineOracle::Tag(std::string_view tag) {
    // A different or missing line leaves next_ where it was and records no problem.
    if (!Good() || next_ >= lines_.size() || lines_[next_] != tag) return false;
    ++next_;
    return true;
}

namespace {

template <class T>
std::string Shown(const T& v) {
    // Flags are shown as the files write them, text quoted, lists by their count and numbers
    // through to_string.
    if constexpr (std::is_same_v<T, bool>)
        return v ? "True" : "False";
    else if constexpr (std::is_same_v<T, std::string>)
        return Quoted(v);
    else if constexpr (std::is_same_v<T, std::vector<std::string>>)
        return std::to_string(v.size()) + " lines";
    else
        return std::to_string(v);
}

template <class T>
void Same(const std::string& field, const std::optional<T>& file, const T& career) {
    // This check comes before the dereference; the second compares exactly, with no tolerance for
    // floats.
    Expect(file.has_value(), "the game loaded " + field + " from a line the plain reading could not read");
    Expect(*file == career, field + ": the file says " + Shown(*file) + ", the career holds " + Shown(career));
}

}  // namespace

// Each overload hands its types to the one template in this file.
void SameValue(const std::string& field, const std::optional<long long>& file, long long career) {
    Same(field, file, career);
}
void SameValue(const std::string& field, const std::optional<float>& file, float career) { Same(field, file, career); }
void SameValue(const std::string& field, const std::optional<double>& file, double career) {
    Same(field, file, career);
}
void SameValue(const std::string& field, const std::optional<bool>& file, bool career) { Same(field, file, career); }
void SameValue(const std::string& field, const std::optional<std::string>& file, const std::string& career) {
    Same(field, file, career);
}
void SameValue(const std::string& field, const std::optional<std::vector<std::string>>& file,
               const std::vector<std::string>& career) {
    Same(field, file, career);
}

}  // namespace kirivo::fuzz
