#pragma once
// The asset generator: every picture, sound and tune of the game is made here.
#include <filesystem>

namespace assetgen {

// Each writes its files below `gameDir` (kuvat/, äänet/, Musa/ …) and returns
// false after printing what went wrong.
bool MakePictures(const std::filesystem::path& gameDir);
bool MakeSounds(const std::filesystem::path& gameDir);
bool MakeMusic(const std::filesystem::path& gameDir);

}  // namespace assetgen
