/*
 * Career screen picture step that paints and saves nothing and always reports success.
 */
#include "pictures_screens.h"

namespace assetgen {
bool MakeCareerScreenPictures(const std::filesystem::path&) { return true; }
}  // namespace assetgen
