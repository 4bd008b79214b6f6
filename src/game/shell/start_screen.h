#pragma once
// The start screen `Alku`: the new career's name, level and decade, the sound
// switches, and the loading bar that runs while the career is set up.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kirivo {

// `Vuosilista`: an empty first row, then the decades.
inline constexpr std::array<std::string_view, 7> kStartYearRows = {
    "", "1960 - luku", "1970 - luku", "1975 - luku", "1980 - luku", "1985 - luku", "1990 - luku",
};
// The year a row starts the career in; the empty first row gives 1990.
int StartYearOfRow(int row);

// `Vaikeus`'s background for a level (0..2), as 0xRRGGBB.
std::uint32_t LevelColour(int level);

inline constexpr int kNameMaxLength = 22;     // Nimi
inline constexpr int kLoadingTickCount = 38;  // the bar is full after this many ticks

// "Info": the decades and the levels explained.
extern const std::string_view kStartInfoText;

struct StartScreenState {
    std::string Name = "Pelaaja";  // Nimi
    int Level = 1;                 // Taso, 0..2
    int Year = 1980;               // Vuosiluku
    int YearRow = -1;              // the row last clicked in Vuosilista, -1 none
    bool LoadingShown = false;     // Lataa
    std::string LoadingStatus;     // the status label of the loading panel
    int Ticks = 0;                 // Lasku; the bar is Ticks / kLoadingTickCount full
    bool TimerRunning = false;     // the loading timer
};

}  // namespace kirivo
