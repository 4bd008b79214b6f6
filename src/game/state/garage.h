#pragma once
// The garage panel `talli2`: the trophy shelf, the car in use in the bay, and
// the parked cars, each a file of its own in the save folder.
#include <string>
#include <vector>

namespace kirivo {

struct GameContext;

struct GarageState {
    std::vector<std::string> Files;  // the *.tal files, sorted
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
    GameContext& ctx_;
    GarageState state_;
};

}  // namespace kirivo
