#pragma once
// The sponsor screen's pictures: the sponsors' logos for the board, the fuel
// gauge (a full and an empty one, which the screen lays over each other) and
// the rack of nitrous bottles.
#include <QImage>

namespace assetgen::art::sponsor {

// How many sponsors have a logo; the same brands, order and colours as the
// bonnet stickers.
inline constexpr int kLogoCount = 26;

// The logo of sponsor `number` (1..26) at the screen's large size.
QImage Logo(int number);
// The fuel gauge with the tank full, or the same gauge empty.
QImage FuelGauge(bool full);
// Five nitrous bottles strapped in their rack.
QImage NitrousRack();

}  // namespace assetgen::art::sponsor
