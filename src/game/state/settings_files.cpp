// Placeholder bodies until the settings files land.
#include "state/settings_files.h"

namespace kirivo {
std::optional<SoundSwitches> ReadSoundSwitches(const std::filesystem::path&) { return std::nullopt; }
bool WriteSoundSwitches(const std::filesystem::path&, const SoundSwitches&) { return false; }
int ReadIniInt(const std::filesystem::path&, std::string_view, std::string_view, int fallback) { return fallback; }
}  // namespace kirivo
