#pragma once
// The start screen `Alku`: the new career's name, level and decade, the sound
// switches, and the loading bar that sets the career up step by step.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/rules_timer.h"

namespace kirivo {

struct GameContext;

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
inline constexpr int kLoadingIntervalMs = 40;

// "Info": the decades and the levels explained.
extern const std::string_view kStartInfoText;

struct StartScreenState {
    std::string Name = "Pelaaja";  // Nimi
    int Level = 1;                 // Taso, 0..2
    int Year = 1980;               // Vuosiluku
    int YearRow = -1;              // the row last clicked in Vuosilista, -1 none
    bool LoadingShown = false;     // the loading panel
    std::string LoadingStatus;     // the status line of the loading panel
    int Ticks = 0;                 // the bar is Ticks / kLoadingTickCount full
    RulesTimer LoadingTimer{false, kLoadingIntervalMs};
};

class StartScreen {
public:
    explicit StartScreen(GameContext& context) : ctx_(context) {}
    const StartScreenState& State() const { return state_; }

    // The start screen as the program opens on it: every other screen hidden,
    // the sound switches read from data/musiikki.dat.
    void Open();
    // The sound switches from data/musiikki.dat: the player's own copy, else the game's.
    void ReadSoundSwitches();
    void SetName(const std::string& text);  // Nimi: what a save can hold, cut to 22 characters
    void SetLevel(int level);               // Taso
    void ClickYearRow(int row);             // Vuosilista
    void SetMusicOn(bool on);               // Musiikit
    void SetEffectsOn(bool on);             // Tehosteet
    void Info();                            // Info
    void OpenSaves();                       // Avaa tilanne
    void ShowIntro();                       // Intro
    void StartGame();                       // Aloita peli
    void LoadingTick();                     // the loading timer
    // The whole loading sequence at once: a new career from the given choices.
    void NewCareer(const std::string& name, int difficulty, int startYear);
    // A career came from a save file instead: the loading panel goes.
    void HideLoading() { state_.LoadingShown = false; }
    // The loading bar is setting a new career up; nothing may come between.
    bool Loading() const { return state_.LoadingTimer.Running; }

private:
    void WriteSoundSwitches();

    GameContext& ctx_;
    StartScreenState state_;
};

}  // namespace kirivo
