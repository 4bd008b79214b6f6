#pragma once
// Extras of the race screen that come and go with the car.
namespace kirivo {

struct RaceAccessories {
    bool Gauges = false;    // Mittaristo
    bool Dice = false;      // Nopat, the fuzzy dice
    int SteeringWheel = 0;  // ratti1 tag: 0 none
};

}  // namespace kirivo
