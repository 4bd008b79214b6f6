#pragma once
// The hub's two small gauges: the fuel left in the tank and what is left of
// the tyres. A player otherwise learns of an empty tank only when a race is
// refused, and of worn tyres only when they burst.
#include <string>

#include "state/career_state.h"

namespace kirivo {

struct GaugeReading {
    double Fraction = 0;   // where the needle stands: 0 empty … 1 full or new
    bool Warning = false;  // the red lamp: the next race is refused or ruined
    std::string Tooltip;
};

// The tank: `TankRoom` 0 is full, kTankEmpty (2220) or more is dry, and 48
// of it make a litre.
GaugeReading FuelGauge(const CareerState& career);
// The tyres: `TyreWear` counts down one a race from the tyres' life, and the
// tyres burst in the race that takes it below 1.
GaugeReading TyreGauge(const CareerState& career);

}  // namespace kirivo
