#pragma once
// The car as both the save file and a parked car's garage file describe it:
// the blocks of fields the two files share, each named once and walked by the
// reader and the writer alike (see record_lines.h). `Record` is CareerState
// for reading and const CareerState for writing.
#include <span>

#include "state/career_state.h"
#include "state/record_lines.h"

namespace kirivo {

// What the game can make of the car's numbers. The tank may end a race a
// little past empty (2220), and worn tyres a little below nothing.
inline constexpr ValueRange kHorsepowerRange{-99'999, 99'999};
inline constexpr ValueRange kCarWeightRange{0, 99'999};
inline constexpr ValueRange kTyreWearRange{-100, 100};
inline constexpr ValueRange kClearanceRange{0, 60};
inline constexpr ValueRange kBoostRange{0, 10};
inline constexpr ValueRange kTankRange{0, 9'999};

// A workshop job as a file keeps it: done, and perhaps whether it can still be bought.
struct JobLine {
    WorkshopJob Job;
    bool WithOffered;
};

// The engine's cylinders, the fourteen fitted parts and the tyres' wear.
template <class Lines, class Record>
void CarPartLines(Lines& io, Record& c) {
    io.Text(c.Cylinders);
    for (auto& part : c.Parts) io.Text(part);
    io.Float(c.TyreWear, kTyreWearRange);
}

template <class Lines, class Record>
void CarJobLines(Lines& io, Record& c, std::span<const JobLine> jobs) {
    for (const JobLine& j : jobs) {
        io.Bit(c.Workshop[j.Job].Done);
        if (j.WithOffered) io.Flag(c.Workshop[j.Job].Offered);
    }
}

// Whether the car has a rear axle to sell parts for, its ground clearances and its boost.
template <class Lines, class Record>
void CarChassisLines(Lines& io, Record& c) {
    io.Flag(c.FinalDriveListOpen);
    io.TextNumber(c.FrontClearance, kClearanceRange);
    io.TextNumber(c.RearClearance, kClearanceRange);
    io.TextNumber(c.BoostPressure, kBoostRange);
}

// The loose parts in stock and the parts shop's six upgrade lists for the car.
template <class Lines, class Record>
void CarListLines(Lines& io, Record& c) {
    for (auto* list : {&c.PartsInventory, &c.ShopEngines, &c.ShopHeads, &c.ShopCarburettors, &c.ShopGearboxes,
                       &c.ShopTurbos, &c.ShopCoolers})
        io.List(*list);
}

}  // namespace kirivo
