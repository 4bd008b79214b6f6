#pragma once
// Car bodies the player painted, between the rules' pictures and the screens'.
#include <QImage>
#include <QString>

#include "cars/car_body.h"
#include "common/bmp_picture.h"

namespace kirivo::ui {

QImage ToImage(const Picture& picture);
Picture FromImage(const QImage& image);

// The name the screens' pictures know a painted body by, so it is drawn
// wherever a car picture is: made known on the first call, cut down to fit a
// car picture of the hub (a small painting is not blown up).
QString PaintedBodyName(const CarBody& body);

}  // namespace kirivo::ui
