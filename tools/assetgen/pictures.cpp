#include "assetgen.h"
namespace assetgen {
bool MakePictures(const std::filesystem::path&) { return true; }
}
