/*
 * Reads and writes two small settings files: the music and effects switches, kept as two integer
 * lines, and single whole-number values looked up by section and key in an ini-style file. Reading
 * goes through ReadDataLines and ReadIntLine, and writing builds CRLF-ended lines and passes them
 * to WriteFileAtomically. The local Trim and StrictInt helpers strip blanks and check numbers for
 * the ini reader.
 */
#include "state/settings_files.h"

#include <system_error>

#include "common/asset_path.h"
#include "state/save_file.h"

namespace kirivo {
namespace {

// Spaces and tabs are stripped at both ends, but a carriage return only at the end, so the '\r'
// left on a CRLF line goes.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// A whole number with an optional sign and nothing else.
std::optional<int> StrictInt(std::string_view s) {
    s = Trim(s);
    bool negative = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // At most nine digits keeps value * 10 inside an int, since 999999999 fits. A lone sign such
    // as "-" is empty here and gives no value.
    if (s.empty() || s.size() > 9) return std::nullopt;
    int value = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    // "-12" builds 12 and is then negated.
    return negative ? -value : value;
}

}  // namespace

std::optional<SoundSwitches> ReadSoundSwitches(const std::filesystem::path& file) {
    auto lines = ReadDataLines(file);
    // Fewer than two lines gives no value, and any lines after the second are ignored.
    if (!lines || lines->size() < 2) return std::nullopt;
    auto music = ReadIntLine((*lines)[0]);
    auto effects = ReadIntLine((*lines)[1]);
    if (!music || !effects) return std::nullopt;
    // Any nonzero number counts as on, so a line reading 2 switches the sound on.
    return SoundSwitches{*music != 0, *effects != 0};
}

bool WriteSoundSwitches(const std::filesystem::path& file, const SoundSwitches& switches) {
    std::error_code ec;
    // A failure to create the folder is not reported here; it shows up as a failed write below.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::string text = IntLine(switches.Music ? 1 : 0) + "\r\n" + IntLine(switches.Effects ? 1 : 0) + "\r\n";
    return WriteFileAtomically(file, text);
}

int ReadIniInt(const std::filesystem::path& file, std::string_view section, std::string_view key, int fallback) {
    auto lines = ReadDataLines(file);
    if (!lines) return fallback;
    const std::string wantSection = FoldCase(Trim(section));
    const std::string wantKey = FoldCase(Trim(key));
    bool inSection = false;
    for (const auto& raw : *lines) {
        std::string_view line = Trim(raw);
        // Blank lines and lines starting with ';' or '#' are comments.
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[') {
            auto close = line.find(']');
            // Any header line ends the current section. A header with no ']' matches nothing, and
            // "[ Video ]" matches "video" once trimmed and folded.
            inSection = close != std::string_view::npos && FoldCase(Trim(line.substr(1, close - 1))) == wantSection;
            continue;
        }
        if (!inSection) continue;
        auto eq = line.find('=');
        // Lines without '=' and lines with other keys are skipped.
        if (eq == std::string_view::npos || FoldCase(Trim(line.substr(0, eq))) != wantKey) continue;
        // The first entry of the key decides, as in the platform's own reader.
        return StrictInt(line.substr(eq + 1)).value_or(fallback);
    }
    // Reached when the section or the key never appears.
    return fallback;
}

}  // namespace kirivo
