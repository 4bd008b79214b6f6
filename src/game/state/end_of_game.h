#pragma once
// The end of the game `Loppu`: ten trophies on the shelf finish the career;
// the closing words for the level, the final score onto the honour board, and
// carrying on at a harder level.
#include <string>

namespace kirivo {

struct GameContext;

// "Aloittelija" and "Mahdoton" share the first text; "Ammattilainen" gets the
// champion's text with the cheat words as the prize.
std::string EndOfGameText(int difficulty);

struct EndScreenState {
    std::string Text;             // the closing text for the level
    bool MissedTheBoard = false;  // shows "Harmi, et päässyt kunnialistalle.."
};

class EndOfGame {
public:
    explicit EndOfGame(GameContext& context) : ctx_(context) {}
    const EndScreenState& State() const { return state_; }

    // Every trophy is on the shelf: the hub stops and the end screen opens.
    void Run();
    void Quit();                   // "Lopeta peli"
    void ContinueAtHarderLevel();  // "Jatka pelaamista eri tasolla"

private:
    GameContext& ctx_;
    EndScreenState state_;
};

}  // namespace kirivo
