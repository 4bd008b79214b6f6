#pragma once
// The two small settings files: the sound switches of the start screen and
// the display setting read at start-up.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kirivo {

struct SoundSwitches {
    bool Music = true;
    bool Effects = true;
};

// data/musiikki.dat: two int lines, music then effects (1 on, 0 off). No value
// when the file is missing or its two lines are not numbers.
std::optional<SoundSwitches> ReadSoundSwitches(const std::filesystem::path& file);
bool WriteSoundSwitches(const std::filesystem::path& file, const SoundSwitches& switches);

// setup.ini: the whole-number value of `key` in `[section]`, or `fallback`
// when the file, the section or the key is missing or not a number. Section
// and key names are compared without regard to case; blanks around '=' and
// the value are ignored.
int ReadIniInt(const std::filesystem::path& file, std::string_view section, std::string_view key, int fallback);

}  // namespace kirivo
