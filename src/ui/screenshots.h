#pragma once
#include <QString>
#include <filesystem>

namespace kirivo::ui {

// Builds every screen the game has on the offscreen platform with a fresh
// default career and writes one PNG per screen and panel into `outDir`.
// Returns false (after printing why) if a picture could not be written.
bool WriteScreenshots(const std::filesystem::path& gameDir, const QString& outDir);

}  // namespace kirivo::ui
