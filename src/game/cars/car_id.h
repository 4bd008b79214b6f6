#pragma once
#include <cstdint>

namespace kirivo {

// A car the player can own: a catalogue row (0..105, in catalogue order), the
// player's own edited car, or none.
enum class CarId : std::int16_t { None = -1, Own = 106 };
constexpr int kCatalogueSize = 106;
inline constexpr CarId CarAt(int row) { return static_cast<CarId>(row); }

}  // namespace kirivo
