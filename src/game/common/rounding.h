#pragma once
// The only ways a value becomes whole in the rules.
#include <cmath>
#include <cstdint>

#include "common/random.h"

namespace kirivo {

// Largest whole number not above x, also for negative x.
inline std::int64_t Floor(double x) { return static_cast<std::int64_t>(std::floor(x)); }

// Nearest whole number, halves to the even neighbour (what an assignment of a
// decimal value to a whole-number field does in the game).
inline std::int64_t RoundHalfEven(double x) {
    double r = std::nearbyint(x);  // default rounding mode is to-nearest-even
    return static_cast<std::int64_t>(r);
}

// Floor(n × Rnd()): a whole number 0 .. n−1 with equal chance.
inline std::int64_t IntRnd(Random& random, double n) { return Floor(n * random.Rnd()); }

}  // namespace kirivo
