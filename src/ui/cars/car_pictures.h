#pragma once
// Which picture file shows a car: the side views the asset generator draws
// for every catalogue car, the body the player painted for the own car.
#include <QPixmap>
#include <QString>

#include "cars/car_id.h"
#include "game.h"
#include "ui/pictures.h"

namespace kirivo::ui {

// The hub's and the dealer counter's size.
constexpr QSize kLargeCarPicture(240, 110);

// "kuvat/autot/<key>.png", or the small one of the dealer's lot.
QString CarPictureFile(Game& game, CarId car, bool small);
// The picture of a car, the empty picture for none.
QPixmap CarPicture(Game& game, Pictures& pictures, CarId car, bool small);

}  // namespace kirivo::ui
