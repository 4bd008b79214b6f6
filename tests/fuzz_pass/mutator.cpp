/*
 * Makes the mutation pass's inputs from a target's good files. Next copies one good file and
 * applies one to four changes, each chosen by a draw from engine_ through Below. Byte changes work
 * on raw bytes for every kind. Line changes split the text into lines, edit the list and join it
 * again with CRLF. Field changes write little-endian numbers into a picture's header. StoredLines
 * text is moved back by kShift before line editing and forward again afterwards, so the edits land
 * on the text the reader sees.
 */
#include "mutator.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "common/text_code_page.h"

namespace kirivo::fuzz {
namespace {

// Lines at the edges of the files' forms: numbers at and past the edges of
// the types, fractions, halves, text where numbers go, flags, tags.
const std::vector<std::string>& InterestingLines() {
    // Built once on first use and shared by every Mutator. ChangeLines either replaces a whole
    // line with one of these entries or appends one to the end of a line.
    static const std::vector<std::string> lines = {
        "",
        " ",
        " 0",
        " 1",
        "-1",
        " 2",
        " 5",
        "0,5",
        "-0,5",
        "1,5",
        "2,5",
        " 4,5",
        "12,5",
        "1.0",
        "+1",
        "--1",
        ",",
        " 32767",
        " 32768",
        "-32769",
        " 65535",
        " 2147483647",
        " 2147483648",
        "-2147483648",
        "-2147483649",
        " 4294967296",
        " 9223372036854775807",
        " 99999999999999999999",
        " 1" + std::string(400, '0'),
        " 99999999",
        " 100000000",
        "-99999999",
        " 9999",
        " 10000",
        " 1899",
        " 10000",
        " 13",
        " 109",
        " 27",
        "True",
        "False",
        "true",
        "TRUE",
        " False ",
        "1e5",
        "NaN",
        "inf",
        "abc",
        "Funny",
        "TopFuel",
        "0",
        "[Kirivo lisätiedot]",
        "[Kirivo]",
        "Ruudun koko=1",
        "ruudun koko = -0",
        "Ruudun koko=+1",
        "Ruudun koko",
        "ä",
        "Äijä Öhman´s",
        std::string(300, 'x'),
        "\t1\t",
        " 1 2",
    };
    return lines;
}

// ChangeField writes these as 2 or 4 little-endian bytes. Written 2 wide, a value keeps only its
// low half, so 0x80000000 becomes two zero bytes.
constexpr std::array<std::uint32_t, 22> kInterestingFields = {
    0,  1,   2,   3,      4,      6,      8,    12,   16,         24,         32,
    40, 108, 124, 0x7fff, 0x8000, 0xffff, 4096, 4097, 0x7fffffff, 0x80000000, 0xffffffff,
};

// For stored files, InterestingByte moves every one of these up by kShift except the line ends.
constexpr std::array<char, 14> kInterestingBytes = {'\0', '\xff', '\x7f', '\x80', '\n', '\r', ' ',
                                                    '-',  ',',    '.',    '0',    '9',  'e',  '\t'};

constexpr int kShift = 3;  // the stored form's, as the save file's writer documents it
// Next applies this cap after every change, so repeated inserts and splices cannot grow an input
// past 64 KiB.
constexpr std::size_t kMaxInput = 64 * 1024;

// Splits on LF and drops one trailing CR per line, and a final empty piece is dropped. So "a\r\nb"
// and "a\r\nb\r\n" both give {"a", "b"}, "" gives no lines, and "\n" gives one empty line.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (end < text.size() || !line.empty()) lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// Puts CRLF after every line, the last one included. Bare LF ends, or a missing final line end,
// come back as CRLF.
std::string LinesText(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return text;
}

// The stored form's bytes moved by `by`, line ends left alone.
std::string Shifted(std::string text, int by) {
    // The sum is taken in unsigned char and narrowed back, so it wraps modulo 256: 0xFE moved by 3
    // becomes 0x01.
    for (char& ch : text)
        if (ch != '\r' && ch != '\n') ch = static_cast<char>(static_cast<unsigned char>(ch) + by);
    return text;
}

}  // namespace

Mutator::Mutator(std::uint64_t seed, InputKind kind, std::vector<std::string> seeds)
    : engine_(seed), kind_(kind), seeds_(std::move(seeds)) {}

char Mutator::InterestingByte() {
    const char byte = kInterestingBytes[Below(kInterestingBytes.size())];
    // In the stored form a character reaches the reader lowered by the shift.
    if (kind_ == InputKind::StoredLines && byte != '\n' && byte != '\r')
        return static_cast<char>(static_cast<unsigned char>(byte) + kShift);
    return byte;
}

void Mutator::ChangeBytes(std::string& in) {
    // The cases are a bit flip, a byte set, an insert of 1 to 8 bytes, an erase of 1 to 16 bytes,
    // a cut, and a splice. The cases that pick an existing byte leave an empty input unchanged.
    switch (Below(6)) {
        case 0:
            if (!in.empty()) in[Below(in.size())] ^= static_cast<char>(1u << Below(8));
            break;
        case 1:
            if (!in.empty()) in[Below(in.size())] = Below(2) ? InterestingByte() : static_cast<char>(Below(256));
            break;
        case 2: {
            std::string bytes;
            for (std::uint64_t n = 1 + Below(8); n > 0; --n)
                bytes += Below(2) ? InterestingByte() : static_cast<char>(Below(256));
            // Below(size + 1) lets the new bytes go at the very end as well.
            in.insert(Below(in.size() + 1), bytes);
            break;
        }
        case 3:
            if (!in.empty()) {
                const std::size_t at = Below(in.size());
                // erase clamps the count to the bytes that are left, so near the end it removes
                // fewer.
                in.erase(at, 1 + Below(16));
            }
            break;
        case 4:
            in.resize(Below(in.size() + 1));
            break;
        default: {
            // Joins a prefix of the input to a suffix of a good file; either piece may be empty.
            const std::string& other = seeds_[Below(seeds_.size())];
            in = in.substr(0, Below(in.size() + 1)) + other.substr(Below(other.size() + 1));
            break;
        }
    }
}

void Mutator::ChangeLines(std::string& in) {
    const bool stored = kind_ == InputKind::StoredLines;
    auto lines = Split(stored ? Shifted(in, -kShift) : in);
    const std::size_t n = lines.size();
    // With no lines, only case 0 can do anything, and it appends its value instead of replacing a
    // line.
    switch (n == 0 ? 0 : Below(6)) {
        case 0: {
            std::string value = InterestingLines()[Below(InterestingLines().size())];
            if (stored) value = Utf8ToCp1252(value);
            if (n == 0)
                lines.push_back(value);
            else
                lines[Below(n)] = value;
            break;
        }
        case 1: {
            const std::size_t at = Below(n);
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), lines[at]);
            break;
        }
        case 2:
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(Below(n)));
            break;
        case 3:
            // Both draws may pick the same line, and then the list is unchanged.
            std::swap(lines[Below(n)], lines[Below(n)]);
            break;
        case 4:
            lines[Below(n)] = lines[Below(n)];
            break;
        default:
            lines[Below(n)] += InterestingLines()[Below(InterestingLines().size())];
            break;
    }
    in = stored ? Shifted(LinesText(lines), kShift) : LinesText(lines);
}

void Mutator::ChangeField(std::string& in) {
    if (in.size() < 2) return;
    // The headers' fields lie at even places in the first 140 bytes.
    const std::size_t at = 2 * Below(std::min<std::size_t>(in.size(), 140) / 2);
    const std::uint32_t value = kInterestingFields[Below(kInterestingFields.size())];
    const std::size_t width = Below(2) ? 4 : 2;
    // The low byte is written first, and writing stops at the input's end, so a 4-wide field near
    // the end is cut to what fits.
    for (std::size_t k = 0; k < width && at + k < in.size(); ++k)
        in[at + k] = static_cast<char>(value >> (8 * k) & 0xff);
}

std::string Mutator::Next() {
    // Each input starts again from a whole good file, so changes never build up across calls.
    // seeds_ must hold at least one file.
    std::string input = seeds_[Below(seeds_.size())];
    for (std::uint64_t changes = 1 + Below(4); changes > 0; --changes) {
        // Half the changes work on bytes for any kind. The other half are field changes for
        // pictures and line changes for the line files.
        if (Below(2) == 0)
            ChangeBytes(input);
        else if (kind_ == InputKind::Picture)
            ChangeField(input);
        else
            ChangeLines(input);
        if (input.size() > kMaxInput) input.resize(kMaxInput);
    }
    return input;
}

}  // namespace kirivo::fuzz
