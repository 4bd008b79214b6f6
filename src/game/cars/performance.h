#pragma once
// The car's figures from its parts, the workshop jobs and the adjustments.
#include <string_view>

#include "cars/adjustments.h"
#include "state/career_state.h"

namespace kirivo {

// One pass of additive rules in a fixed order. Rewrites Horsepower, Ratio,
// Grip, Consumption, Cylinders, GearCount and FuelSystem of the career (and
// CarWeight when there is no car).
void RecalculatePerformance(CareerState& career, const AdjustmentSettings& adjustments);

// Whether the calculation has a row for a part of this kind; a part without
// one adds nothing. The suspension has no rows: it works through the ground
// clearances the adjustments set.
bool HasPerformanceRow(PartKind kind, std::string_view name);

// The class of fuel feed a carburettor or injection gives ("vakio", "tuplat"
// or "ruisku"); empty for a name the calculation does not know.
std::string_view FuelSystemOf(std::string_view carburettor);

}  // namespace kirivo
