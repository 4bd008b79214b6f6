/*
 * Converts text between single-byte Windows-1252 and UTF-8, and measures, cuts and filters UTF-8
 * text. Two helpers do the low-level work: AppendUtf8 encodes one code point and NextUtf8 decodes
 * one sequence, refusing malformed ones. Every other function is built on those helpers and on the
 * table of bytes 0x80..0x9F. Bytes below 0x80 and from 0xA0 up keep their value as the code point.
 * Nothing is shared between calls beyond the constant table.
 */
#include "common/text_code_page.h"

#include <array>
#include <cstdint>

namespace kirivo {
namespace {

// Code points of bytes 0x80..0x9F in Windows-1252 (0 = undefined there).
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Uses 1 to 4 bytes by range; U+00E4 becomes 0xC3 (0xC0 | 0xE4 >> 6) and 0xA4 (0x80 | 0x24).
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 sequence at i; returns false on a malformed one.
bool NextUtf8(std::string_view s, std::size_t& i, char32_t& cp) {
    auto b0 = static_cast<unsigned char>(s[i]);
    // A stray continuation byte or a lead byte from 0xF8 up gets length 0 and is refused.
    int len = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > s.size()) return false;
    cp = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    for (int k = 1; k < len; ++k) {
        auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return false;
        cp = (cp << 6) | (b & 0x3F);
    }
    // Refuses overlong forms and values past U+10FFFF; 0xC0 0x80 decodes to 0 with two bytes and
    // fails here.
    if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) || cp > 0x10FFFF) return false;
    i += len;
    return true;
}

bool IsValidUtf8(std::string_view s) {
    std::size_t i = 0;
    char32_t cp;
    while (i < s.size())
        if (!NextUtf8(s, i, cp)) return false;
    return true;
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (char c : bytes) {
        auto b = static_cast<unsigned char>(c);
        char32_t cp = b;
        // Only 0x80..0x9F go through the table; an empty slot gives '?'.
        if (b >= 0x80 && b < 0xA0) cp = kHighControls[b - 0x80] ? kHighControls[b - 0x80] : U'?';
        AppendUtf8(out, cp);
    }
    return out;
}

std::string Utf8ToCp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t cp;
        // Each byte of a malformed sequence becomes one '?', one byte at a time.
        if (!NextUtf8(text, i, cp)) {
            out += '?';
            ++i;
            continue;
        }
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            out += static_cast<char>(cp);
            continue;
        }
        char mapped = '?';
        for (std::size_t k = 0; k < kHighControls.size(); ++k)
            if (kHighControls[k] == cp && cp != 0) mapped = static_cast<char>(0x80 + k);
        out += mapped;
    }
    return out;
}

bool FitsCp1252(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return true;
    for (char32_t mapped : kHighControls)
        if (mapped != 0 && mapped == cp) return true;
    return false;
}

std::string KeepStorableText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t start = i;
        char32_t cp;
        // Malformed bytes and unstorable characters vanish without a '?'; kept characters are
        // copied as their original bytes.
        if (!NextUtf8(text, i, cp)) {
            ++i;
            continue;
        }
        if (cp < 0x20 || cp == 0x7F || !FitsCp1252(cp)) continue;
        out.append(text.substr(start, i - start));
    }
    return out;
}

std::string DecodeDataText(std::string_view bytes) {
    // Valid UTF-8, plain ASCII included, comes back unchanged.
    if (IsValidUtf8(bytes)) return std::string(bytes);
    return Cp1252ToUtf8(bytes);
}

std::size_t Utf8Length(std::string_view text) {
    std::size_t n = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

std::string Utf8Left(std::string_view text, std::size_t count) {
    std::size_t n = 0, i = 0;
    for (; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            // Stops at the lead byte of the next character, so the last character kept brings its
            // continuation bytes: "äb" with count 1 gives the two bytes of "ä".
            if (n == count) break;
            ++n;
        }
    }
    return std::string(text.substr(0, i));
}

}  // namespace kirivo
