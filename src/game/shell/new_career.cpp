// The start screen and the loading sequence that sets up a new career.
#include "game.h"

namespace kirivo {

int StartYearOfRow(int row) {
    static constexpr int kYears[] = {1990, 1960, 1970, 1975, 1980, 1985, 1990};
    return row >= 0 && row < 7 ? kYears[row] : 1990;
}

std::uint32_t LevelColour(int level) {
    switch (level) {
        case 0: return 0x80FF80;
        case 2: return 0xFF8080;
        default: return 0xFFFF80;
    }
}

const std::string_view kStartInfoText = "";

void Game::OpenStartScreen() {}
void Game::SetStartName(const std::string&) {}
void Game::SetStartLevel(int) {}
void Game::ClickStartYearRow(int) {}
void Game::SetMusicOn(bool) {}
void Game::SetEffectsOn(bool) {}
void Game::StartInfo() {}
void Game::StartOpenSaves() {}
void Game::StartGame() {}
void Game::LoadingTick() {}

}  // namespace kirivo
