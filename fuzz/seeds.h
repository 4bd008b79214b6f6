#pragma once
// The starting inputs of every target. Each is made by the game's own writer
// of that file, driven through the game as a player would make it (a save from
// the dialog, a parked car from the garage, the board from its "Sulje", the
// switches from the start screen, a picture from the panel); setup.ini, which
// the game never writes, and the rival names, which come with the game, are
// the texts the game ships or documents. Nothing here is a stored binary.
#include <string>
#include <string_view>
#include <vector>

namespace kirivo::fuzz {

struct Seed {
    std::string Name;  // the file name in the corpus folder
    std::string Bytes;
};

// The good files of a target (by its name in Targets()).
std::vector<Seed> SeedsFor(std::string_view target);

// Files that once got past a reader with a value far outside anything the
// game can give it (money, a date, a car or sticker number, a count, a
// picture's size), where it reached the game's arithmetic. Each is a good
// file of the game's own with one line or field changed, and every one of
// them must be refused. They stay in the corpus for good.
std::vector<Seed> KnownBadInputs(std::string_view target);

}  // namespace kirivo::fuzz
