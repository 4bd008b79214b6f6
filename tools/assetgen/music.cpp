/*
 * Music generation stub that ignores the output path and always reports success.
 */
#include "assetgen.h"
namespace assetgen {
bool MakeMusic(const std::filesystem::path&) { return true; }
}
