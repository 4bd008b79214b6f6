#pragma once
// The asset generator: every picture, sound and tune of the game is made here.
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace assetgen {

// Each writes its files below `gameDir` (kuvat/, äänet/, Musa/ …) and returns
// false after printing what went wrong.
bool MakePictures(const std::filesystem::path& gameDir);
bool MakeSounds(const std::filesystem::path& gameDir);
bool MakeMusic(const std::filesystem::path& gameDir);

// Makes `dir` and any folder above it that is missing; false, after printing
// why, when it cannot.
inline bool MakeFolder(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (!ec) return true;
    std::fprintf(stderr, "kansiota %s ei voi tehdä: %s\n", dir.string().c_str(), ec.message().c_str());
    return false;
}

}  // namespace assetgen
