#pragma once
// Finding the game's files beside the program. The game names the same file
// with different capitals in places ("Divari5.div", "divari5.div"), so every
// folder and file name is matched without regard to case.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

namespace kirivo {

// Resolves `relative` (for example "data/Divari5.div" or "/äänet/ääni1.wav")
// below `root`. An exact match is preferred; otherwise each part of the path
// is matched case-insensitively (ASCII letters and Finnish ä, ö, å). Gives no
// value when a part is missing.
std::optional<std::filesystem::path> FindAsset(const std::filesystem::path& root, std::string_view relative);

// No file the game writes or reads comes near this; anything bigger is not
// one of its files, and reading it whole would only hold the window up.
inline constexpr std::size_t kMaxGameFileBytes = 1024 * 1024;

// Why a file could not be read.
enum class FileReadFailure { None, Missing, TooLarge };

// Reads a whole small text file. No value if it cannot be read or is larger
// than kMaxGameFileBytes; `why`, when given, tells which.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, FileReadFailure* why = nullptr);

// Writes a whole file so that it is never left half written: the bytes go to
// a new temporary file of a unique name in the same folder (created afresh,
// never through a link), which is flushed to the disk and then renamed over
// `path`. On any failure the temporary file is removed, the old file stays as
// it was and false is returned.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Reads a data file of the game as lines of UTF-8 text (either encoding on
// disk, line ends CR LF or LF). The size limit of ReadWholeFile holds.
std::optional<std::vector<std::string>> ReadDataLines(const std::filesystem::path& path,
                                                      FileReadFailure* why = nullptr);

// Lower-cases ASCII and the Finnish capitals Ä, Ö, Å in UTF-8 text.
std::string FoldCase(std::string_view text);

}  // namespace kirivo
