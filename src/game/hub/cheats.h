#pragma once
// Cheat words typed into the hub's name field. They all begin with one prefix;
// the end text of the hardest level lists them, so they live in one table.
#include <span>
#include <string_view>

namespace kirivo {

struct GameContext;

enum class CheatEffect {
    PrefixAtHardest,  // the prefix alone at "Ammattilainen" or "Mahdoton"
    Money,
    Points,
    ShelfTrophies,
    ClassTrophies,
    CupTrophy,
    WorldTrophy,
    Sponsor,
    CupEntry,
    Motorbike,
    Tractor,
    LawnMower,
    Stereo,
    Accessories,
    Workshop,
    Parts,
    RaceCars,
};

struct CheatWord {
    CheatEffect Effect;
    std::string_view Word;     // the whole text of the name field, exactly
    std::string_view Message;  // shown after the effect; empty: none
    std::string_view Meaning;  // a few words on what it does, for the end text
};

constexpr std::string_view kCheatPrefix = "vilppi";

std::span<const CheatWord> CheatWords();

// The cheat whose word is exactly `text`, or none.
const CheatWord* FindCheat(std::string_view text);

// Carries out a cheat word, asking the screens it touches to do their part.
class Cheats {
public:
    explicit Cheats(GameContext& context) : ctx_(context) {}
    void Apply(const CheatWord& cheat);

private:
    GameContext& ctx_;
};

}  // namespace kirivo
