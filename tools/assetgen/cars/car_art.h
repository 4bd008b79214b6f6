#pragma once
// The dealer's cars as the game shows them: the showroom's side view and the
// strip's view from above, both painted from the car's row in car_looks.cpp.
#include <QImage>
#include <QSize>

#include <string_view>

namespace assetgen::art {

// A dealer car's side view facing right, by its dealer key, on a transparent
// picture of `size`: 240 x 110 for the showroom stage (wheels 8 px above the
// bottom edge, a soft shadow under them) or the dealer's 76 x 38 thumbnail,
// drawn at that size with fewer, bolder details. Unknown keys give an empty picture.
QImage CarPicture(std::string_view key, QSize size);
// A vehicle seen from straight above for the strip (38 x 76), nose down, by
// its dealer key; "Oma" is the player's own saloon. Unknown keys give an
// empty picture.
QImage CarTopView(std::string_view key);

}  // namespace assetgen::art
