#pragma once
// Reading the value lines shared by save files and garage files, in order.
// The first line that is not in its form stops the reading and names the
// line in the message; running out of lines makes the file "vajaa".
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

// Numbers the career keeps as text are written bare ("1200", "1,2").
template <class T>
std::string TextNumberLine(T value) {
    return std::to_string(value);
}
inline std::string TextNumberLine(double value) { return FormatDecimal(value); }

// An index line: an int, empty for none.
inline std::string IndexLine(long long index) { return index == 0 ? std::string() : IntLine(index); }

// A list: its count line, then its items.
inline void AddListLines(std::vector<std::string>& out, const std::vector<std::string>& list) {
    out.push_back(IntLine(static_cast<long long>(list.size())));
    out.insert(out.end(), list.begin(), list.end());
}

// "<file> on vajaa, eikä sitä voi avata. <keep>" or, for a damaged line,
// "<file> on vioittunut (rivi N), eikä sitä voi avata. <keep>".
inline std::string UnreadableFileMessage(std::string_view file, std::string_view keep, int badLine) {
    std::string what = badLine == 0 ? std::string(" on vajaa") : " on vioittunut (rivi " + std::to_string(badLine) + ")";
    return std::string(file) + what + ", eikä sitä voi avata. " + std::string(keep);
}

class LineReader {
public:
    explicit LineReader(const std::vector<std::string>& lines) : lines_(lines) {}

    bool Ok() const { return badLine_ == 0 && !short_; }
    // The 1-based number of the next line.
    int Position() const { return static_cast<int>(next_) + 1; }
    void Bad(int line) {
        if (Ok()) badLine_ = line;
    }

    std::string Text() {
        if (!Ok()) return {};
        if (next_ >= lines_.size()) {
            short_ = true;
            return {};
        }
        return lines_[next_++];
    }
    void Text(std::string& field) {
        std::string value = Text();
        if (Ok()) field = std::move(value);
    }

    template <class T>
    void Int(T& field) {
        int at = Position();
        std::string line = Text();
        if (!Ok()) return;
        auto v = ReadIntLine(line);
        if (!v || !Fits<T>(*v)) return Bad(at);
        field = static_cast<T>(*v);
    }

    void Float(float& field) {
        int at = Position();
        std::string line = Text();
        if (!Ok()) return;
        auto v = ReadFloatLine(line);
        if (!v || *v > std::numeric_limits<float>::max() || *v < std::numeric_limits<float>::lowest())
            return Bad(at);
        field = static_cast<float>(*v);
    }

    void Flag(bool& field) {
        int at = Position();
        std::string line = Text();
        if (!Ok()) return;
        auto v = ReadFlagLine(line);
        if (!v) return Bad(at);
        field = *v;
    }

    // A number kept as text: it must read as a number, but an empty line is 0
    // (a caption that was never filled in).
    template <class T>
    void TextNumber(T& field) {
        int at = Position();
        std::string line = Text();
        if (!Ok()) return;
        if (IsBlankLine(line)) {
            field = 0;
            return;
        }
        if constexpr (std::is_floating_point_v<T>) {
            auto v = ReadFloatLine(line);
            if (!v) return Bad(at);
            field = static_cast<T>(*v);
        } else {
            auto v = ReadIntLine(line);
            if (!v || !Fits<T>(*v)) return Bad(at);
            field = static_cast<T>(*v);
        }
    }

    // An index line; empty is none (0). No value once the reading has stopped.
    std::optional<long long> Index() {
        int at = Position();
        std::string line = Text();
        if (!Ok()) return std::nullopt;
        if (IsBlankLine(line)) return 0;
        auto v = ReadIntLine(line);
        if (!v) Bad(at);
        return v;
    }

    // A count line and that many items.
    void List(std::vector<std::string>& list) {
        int at = Position();
        long long count = 0;
        Int(count);
        if (!Ok()) return;
        if (count < 0 || count > static_cast<long long>(lines_.size() - next_)) return Bad(at);
        auto first = lines_.begin() + static_cast<std::ptrdiff_t>(next_);
        list.assign(first, first + static_cast<std::ptrdiff_t>(count));
        next_ += static_cast<std::size_t>(count);
    }

    // The player's message, or none when every line was in its form.
    std::optional<std::string> Message(std::string_view file, std::string_view keep) const {
        if (Ok()) return std::nullopt;
        return UnreadableFileMessage(file, keep, short_ ? 0 : badLine_);
    }

private:
    template <class T>
    static bool Fits(long long v) {
        return v >= static_cast<long long>(std::numeric_limits<T>::min()) &&
               v <= static_cast<long long>(std::numeric_limits<T>::max());
    }

    const std::vector<std::string>& lines_;
    std::size_t next_ = 0;
    int badLine_ = 0;
    bool short_ = false;
};

}  // namespace kirivo
