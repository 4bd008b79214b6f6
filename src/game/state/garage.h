#pragma once
// The garage panel `talli2`: the trophy shelf, the car in use in the bay, and
// the parked cars, each a file of its own in the save folder.
#include <filesystem>
#include <string>
#include <vector>

namespace kirivo {

struct GameContext;

struct GarageState {
    std::vector<std::string> Files;  // the *.tal files as the list shows them, sorted
    std::string Chosen;              // "Valittu:"
};

class Garage {
public:
    explicit Garage(GameContext& context) : ctx_(context) {}
    const GarageState& State() const { return state_; }

    // The hub's garage button: the won trophies come out onto the shelf.
    void Open();
    void Close();
    void RefreshList();
    void Choose(const std::string& fileName);  // a click in "Autotallin autot"
    void DriveIn();                            // Aja talliin   >
    void DriveOut();                           // <    Ulos tallista

private:
    // The path of a listed file by its shown name; a name the list does not
    // have is a file of that name in the save folder.
    std::filesystem::path PathOf(const std::string& fileName) const;

    GameContext& ctx_;
    GarageState state_;
    std::vector<std::filesystem::path> paths_;  // the listed files' paths, in the order of Files
};

}  // namespace kirivo
