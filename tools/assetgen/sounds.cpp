/*
 * Supplies a MakeSounds that ignores the path and always reports success.
 */
#include "assetgen.h"
namespace assetgen {
bool MakeSounds(const std::filesystem::path&) { return true; }
}
