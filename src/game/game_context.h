#pragma once
// What every feature of the game is given when it is made: the career record,
// the way to the player, chance, the visible screens, the sound, the news and
// the files, and the composition root through which one feature asks another
// to act (a feature never writes another feature's state itself).
namespace kirivo {

class Game;
class GameFiles;
class GameSound;
class Host;
class News;
class Random;
class Screens;
struct CareerState;

struct GameContext {
    CareerState& Career;
    kirivo::Host& Host;
    kirivo::Random& Random;
    kirivo::Screens& Screens;
    GameSound& Sound;
    kirivo::News& News;
    const GameFiles& Files;
    kirivo::Game& Game;

    // Any change to the car, its parts or its settings asks for new figures this way.
    void RequestRecalculation();
};

}  // namespace kirivo
