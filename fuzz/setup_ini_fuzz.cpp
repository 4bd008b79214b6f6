// setup.ini read at start-up for the display setting: the key `Ruudun koko`
// of the section `Kirivo`, 1 for the whole screen.
//
// The value is the whole number the file gives the key (the first entry of
// the key in the section decides; names match without regard to case, blanks
// around them and the value do not count), or the default when the file does
// not give one: the default passes through untouched, and no other value can
// come out of a file that has none.
#include <cstdint>
#include <string>

#include "common/asset_path.h"
#include "harness.h"
#include "state/settings_files.h"

namespace kirivo::fuzz {
namespace {

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& ch : out)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    return out;
}

// A whole number as the key's value: a sign and one to nine digits.
std::optional<int> KeyValue(std::string_view s) {
    s = Trimmed(s);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty() || s.size() > 9 || s.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    const int v = std::stoi(std::string(s));
    return negative ? -v : v;
}

// The value the file gives, or none: the first `Ruudun koko` line inside a `[Kirivo]` section.
std::optional<int> GivenValue(const std::vector<std::string>& lines, bool& decided) {
    decided = false;
    bool inSection = false;
    for (const auto& raw : lines) {
        const std::string_view line = Trimmed(raw);
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[') {
            const auto close = line.find(']');
            inSection = close != std::string_view::npos && Lower(Trimmed(line.substr(1, close - 1))) == "kirivo";
            continue;
        }
        const auto eq = line.find('=');
        if (!inSection || eq == std::string_view::npos || Lower(Trimmed(line.substr(0, eq))) != "ruudun koko") continue;
        decided = true;
        return KeyValue(line.substr(eq + 1));
    }
    return std::nullopt;
}

int FuzzSetupIni(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const auto file = WorkFolder() / "save" / "setup.ini";
    WriteFile(file, bytes);
    const int withZero = ReadIniInt(file, "Kirivo", "Ruudun koko", 0);
    const int withOther = ReadIniInt(file, "Kirivo", "Ruudun koko", -7);

    bool decided = false;
    std::optional<int> given;
    if (bytes.size() <= kMaxGameFileBytes) given = GivenValue(SplitLines(DataText(bytes)), decided);
    if (given) {
        Expect(withZero == *given && withOther == *given, "the file gives " + std::to_string(*given) +
                                                              ", the game read " + std::to_string(withZero) + " and " +
                                                              std::to_string(withOther));
        NoteOutcome(Outcome::Applied);
    } else {
        Expect(withZero == 0 && withOther == -7, "a file without a value for the key gave " + std::to_string(withZero) +
                                                     " and " + std::to_string(withOther) + " instead of the default");
        NoteOutcome(Outcome::Refused);
    }
    return 0;
}

}  // namespace
}  // namespace kirivo::fuzz

KIRIVO_FUZZ_TARGET("setup_ini", ::kirivo::fuzz::InputKind::PlainLines, ::kirivo::fuzz::FuzzSetupIni)
