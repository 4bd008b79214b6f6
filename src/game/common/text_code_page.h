#pragma once
// The game's own files are single-byte Windows-1252 text. Inside the program
// all text is UTF-8; the conversion happens where a file is read or written.
#include <string>
#include <string_view>

namespace kirivo {

std::string Cp1252ToUtf8(std::string_view bytes);

// Characters with no place in the code page become '?'.
std::string Utf8ToCp1252(std::string_view text);

// Whether a character has a place in Windows-1252.
bool FitsCp1252(char32_t cp);
// What of typed text the game's files can hold: the characters that have a
// place in the code page and are not control characters. A name field keeps
// only these, so the name the player sees is the name that comes back from a
// file.
std::string KeepStorableText(std::string_view text);

// Hand-written data files may be either UTF-8 or the old code page; valid
// UTF-8 is taken as it is, anything else is read as Windows-1252.
std::string DecodeDataText(std::string_view bytes);

// Number of characters (code points) in UTF-8 text.
std::size_t Utf8Length(std::string_view text);

// The first `count` characters of UTF-8 text.
std::string Utf8Left(std::string_view text, std::size_t count);

}  // namespace kirivo
