#pragma once
// Picture groups of the start, save and end screens, and the backgrounds of
// the later screens. Each writes its files into `dir` (kuvat/) and returns
// false after printing what went wrong.
#include <filesystem>

namespace assetgen {

// sinitausta.jpg, ladataan.jpg, tilanne.jpg, kunniataulu.jpg, ruutulippu.jpg.
bool MakeCareerScreenPictures(const std::filesystem::path& dir);
// maailma.jpg, spontausta.jpg, lehti.jpg, punatausta.jpg.
bool MakeBackdropPictures(const std::filesystem::path& dir);

}  // namespace assetgen
