#pragma once
// The career's files are lists of value lines in a fixed order. Each file is
// described once, as a function that names its fields in order; the same
// description is walked by LineWriter to write the file and by LineReader to
// read it back, so the two can never disagree.
//
// Reading stops at the first line that is not in its form and names that line
// in the message; running out of lines makes the file "vajaa". A number is
// read with the range the game itself can give it: a value outside it comes
// only from an edited or damaged file and would upset the game's arithmetic,
// so the reader refuses it as a damaged line, and the writer keeps to it so
// the game can always read back what it wrote.
#include <algorithm>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "common/decimal.h"
#include "state/save_file.h"

namespace kirivo {

inline bool IsBlankLine(std::string_view s) {
    for (char c : s)
        if (c != ' ' && c != '\t') return false;
    return true;
}

// An index line: a whole number, empty for none (0).
inline std::string IndexLine(long long index) { return index == 0 ? std::string() : IntLine(index); }
inline std::optional<long long> ReadIndexLine(std::string_view line) {
    if (IsBlankLine(line)) return 0;
    return ReadIntLine(line);
}

// "<file> on vajaa, eikä sitä voi avata. <keep>" or, for a damaged line,
// "<file> on vioittunut (rivi N), eikä sitä voi avata. <keep>".
inline std::string UnreadableFileMessage(std::string_view file, std::string_view keep, int badLine) {
    std::string what = badLine == 0 ? std::string(" on vajaa") : " on vioittunut (rivi " + std::to_string(badLine) + ")";
    return std::string(file) + what + ", eikä sitä voi avata. " + std::string(keep);
}

// The values a number field can take.
struct ValueRange {
    double Min;
    double Max;
    bool Holds(double v) const { return v >= Min && v <= Max; }
    double Clamp(double v) const { return std::clamp(v, Min, Max); }
};

// A field the file keeps in a form of its own: how a value is written, and
// how a line reads back (no value: the line is damaged).
template <class T>
struct LineCodec {
    std::string (*Write)(const T& value);
    std::optional<T> (*Read)(std::string_view line);
};

class LineWriter {
public:
    const std::vector<std::string>& Lines() const { return lines_; }

    // A whole number: " 12" / "-3".
    template <class T>
    void Int(const T& value) { lines_.push_back(IntLine(value)); }
    // A single-precision number: " 9,5" / " 10" / "-3,5".
    void Float(const float& value) { lines_.push_back(FloatLine(value)); }
    // "True" / "False".
    void Flag(const bool& value) { lines_.push_back(FlagLine(value)); }
    // A flag kept as a whole number: " 1" / " 0".
    void Bit(const bool& value) { lines_.push_back(IntLine(value ? 1 : 0)); }
    void Text(const std::string& value) { lines_.push_back(value); }
    // A number the game keeps as text, written bare: "1200", "1,2".
    template <class T>
    void TextNumber(const T& value) {
        if constexpr (std::is_floating_point_v<T>)
            lines_.push_back(FormatDecimal(value));
        else
            lines_.push_back(std::to_string(value));
    }
    // The same forms, kept inside their ranges.
    template <class T>
    void Int(const T& value, ValueRange range) {
        lines_.push_back(IntLine(static_cast<long long>(range.Clamp(static_cast<double>(value)))));
    }
    void Float(const float& value, ValueRange range) {
        lines_.push_back(FloatLine(range.Clamp(static_cast<double>(value))));
    }
    template <class T>
    void TextNumber(const T& value, ValueRange range) {
        const double kept = range.Clamp(static_cast<double>(value));
        if constexpr (std::is_floating_point_v<T>)
            TextNumber(static_cast<T>(kept));
        else
            TextNumber(static_cast<long long>(kept));
    }
    // A line that marks where an optional block begins.
    bool Tag(std::string_view tag) {
        lines_.emplace_back(tag);
        return true;
    }
    // A list: its count line, then its items.
    void List(const std::vector<std::string>& list) {
        Int(static_cast<long long>(list.size()));
        lines_.insert(lines_.end(), list.begin(), list.end());
    }
    template <class T>
    void Coded(const T& value, const LineCodec<T>& codec) { lines_.push_back(codec.Write(value)); }

private:
    std::vector<std::string> lines_;
};

class LineReader {
public:
    explicit LineReader(const std::vector<std::string>& lines) : lines_(lines) {}

    bool Ok() const { return badLine_ == 0 && !short_; }

    template <class T>
    void Int(T& field) {
        Parse(field, [](std::string_view line) -> std::optional<T> {
            auto v = ReadIntLine(line);
            if (!v || !Fits<T>(*v)) return std::nullopt;
            return static_cast<T>(*v);
        });
    }
    void Float(float& field) {
        Parse(field, [](std::string_view line) -> std::optional<float> {
            auto v = ReadFloatLine(line);
            if (!v || *v > std::numeric_limits<float>::max() || *v < std::numeric_limits<float>::lowest())
                return std::nullopt;
            return static_cast<float>(*v);
        });
    }
    // The same, refusing a value outside its range.
    template <class T>
    void Int(T& field, ValueRange range) {
        Parse(field, [range](std::string_view line) -> std::optional<T> {
            auto v = ReadIntLine(line);
            if (!v || !Fits<T>(*v) || !range.Holds(static_cast<double>(*v))) return std::nullopt;
            return static_cast<T>(*v);
        });
    }
    void Float(float& field, ValueRange range) {
        Parse(field, [range](std::string_view line) -> std::optional<float> {
            auto v = ReadFloatLine(line);
            if (!v || !range.Holds(*v)) return std::nullopt;
            return static_cast<float>(*v);
        });
    }
    void Flag(bool& field) { Parse(field, ReadFlagLine); }
    void Bit(bool& field) {
        Parse(field, [](std::string_view line) -> std::optional<bool> {
            auto v = ReadIntLine(line);
            if (!v) return std::nullopt;
            return *v != 0;
        });
    }
    void Text(std::string& field) {
        std::string line;
        if (Next(line)) field = std::move(line);
    }
    // A number kept as text: it must read as a number, but an empty line is 0
    // (a caption that was never filled in).
    template <class T>
    void TextNumber(T& field) {
        Parse(field, [](std::string_view line) -> std::optional<T> {
            if (IsBlankLine(line)) return T{};
            if constexpr (std::is_floating_point_v<T>) {
                auto v = ReadFloatLine(line);
                if (!v) return std::nullopt;
                return static_cast<T>(*v);
            } else {
                auto v = ReadIntLine(line);
                if (!v || !Fits<T>(*v)) return std::nullopt;
                return static_cast<T>(*v);
            }
        });
    }
    template <class T>
    void TextNumber(T& field, ValueRange range) {
        Parse(field, [range](std::string_view line) -> std::optional<T> {
            if (IsBlankLine(line)) return range.Holds(0) ? std::optional<T>(T{}) : std::nullopt;
            auto v = ReadFloatLine(line);
            if (!v || !range.Holds(*v)) return std::nullopt;
            if constexpr (std::is_floating_point_v<T>) {
                return static_cast<T>(*v);
            } else {
                auto whole = ReadIntLine(line);
                if (!whole || !Fits<T>(*whole)) return std::nullopt;
                return static_cast<T>(*whole);
            }
        });
    }
    // True, and the line taken, when the next line is `tag`; otherwise
    // nothing is read and the reader stays where it was.
    bool Tag(std::string_view tag) {
        if (!Ok() || next_ >= lines_.size() || lines_[next_] != tag) return false;
        ++next_;
        return true;
    }
    // A count line and that many items.
    void List(std::vector<std::string>& list) {
        const int at = Position();
        long long count = 0;
        Int(count);
        if (!Ok()) return;
        if (count < 0 || count > static_cast<long long>(lines_.size() - next_)) return Bad(at);
        auto first = lines_.begin() + static_cast<std::ptrdiff_t>(next_);
        list.assign(first, first + static_cast<std::ptrdiff_t>(count));
        next_ += static_cast<std::size_t>(count);
    }
    template <class T>
    void Coded(T& field, const LineCodec<T>& codec) { Parse(field, codec.Read); }

    // The player's message, or none when every line was in its form.
    std::optional<std::string> Message(std::string_view file, std::string_view keep) const {
        if (Ok()) return std::nullopt;
        return UnreadableFileMessage(file, keep, short_ ? 0 : badLine_);
    }

private:
    // The 1-based number of the next line.
    int Position() const { return static_cast<int>(next_) + 1; }
    void Bad(int line) {
        if (Ok()) badLine_ = line;
    }
    bool Next(std::string& line) {
        if (!Ok()) return false;
        if (next_ >= lines_.size()) {
            short_ = true;
            return false;
        }
        line = lines_[next_++];
        return true;
    }
    template <class T, class Read>
    void Parse(T& field, Read read) {
        const int at = Position();
        std::string line;
        if (!Next(line)) return;
        auto value = read(line);
        if (!value) return Bad(at);
        field = static_cast<T>(*value);
    }
    template <class T>
    static bool Fits(long long v) {
        if constexpr (std::is_same_v<T, long long>) {
            return true;
        } else {
            return v >= static_cast<long long>(std::numeric_limits<T>::min()) &&
                   v <= static_cast<long long>(std::numeric_limits<T>::max());
        }
    }

    const std::vector<std::string>& lines_;
    std::size_t next_ = 0;
    int badLine_ = 0;
    bool short_ = false;
};

}  // namespace kirivo
