#pragma once
// The car's figures from its parts, the workshop jobs and the adjustments.
#include "cars/adjustments.h"
#include "state/career_state.h"

namespace kirivo {

// One pass of additive rules in a fixed order. Rewrites Horsepower, Ratio,
// Grip, Consumption, Cylinders, GearCount and FuelSystem of the career (and
// CarWeight when there is no car).
void RecalculatePerformance(CareerState& career, const AdjustmentSettings& adjustments);

}  // namespace kirivo
