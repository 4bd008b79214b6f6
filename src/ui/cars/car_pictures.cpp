#include "ui/cars/car_pictures.h"

#include "cars/car_catalogue.h"
#include "cars/dealer.h"
#include "ui/cars/dealer_layout.h"
#include "ui/widgets.h"

namespace kirivo::ui {

QString CarPictureFile(Game& game, CarId car, bool small) {
    if (car == CarId::Own) return QString::fromStdString(game.Dealer().OwnCar().PictureFile);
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
