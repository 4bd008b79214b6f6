/*
 * Maps a car to its picture file and loads that file at its size. The own car takes its painted
 * body's name when one is set, otherwise the primer body in the large or small folder. A catalogue
 * car takes its model key in the same folders. Any other id gets an empty name, which CarPicture
 * turns into the empty picture.
 */
#include "ui/cars/car_pictures.h"

#include "cars/car_catalogue.h"
#include "cars/dealer.h"
#include "ui/cars/dealer_layout.h"
#include "ui/cars/painted_bodies.h"
#include "ui/widgets.h"

namespace kirivo::ui {

QString CarPictureFile(Game& game, CarId car, bool small) {
    if (car == CarId::Own) {
        if (const auto& body = game.Dealer().OwnCar().Body) return PaintedBodyName(*body);
        // An own car whose painting is not at hand (parked in an earlier run): the body in primer.
        return small ? QStringLiteral("kuvat/autot/pienet/Oma.png") : QStringLiteral("kuvat/autot/Oma.png");
    }
    // Ids that are neither the own car nor in the catalogue have no file.
    if (!IsCatalogueCar(car)) return {};
    auto key = CarModelOf(car).Key;
    return (small ? QStringLiteral("kuvat/autot/pienet/") : QStringLiteral("kuvat/autot/")) +
           Text(key) + QStringLiteral(".png");
}

QPixmap CarPicture(Game& game, Pictures& pictures, CarId car, bool small) {
    QSize size = small ? dealer_layout::kCarPicture : kLargeCarPicture;
    QString file = CarPictureFile(game, car, small);
    if (file.isEmpty()) return pictures.Get(QStringLiteral("kuvat/tyhjä.png"), kLargeCarPicture);
    return pictures.Get(file, size);
}

}  // namespace kirivo::ui
