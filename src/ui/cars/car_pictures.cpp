#include "ui/cars/car_pictures.h"

#include "ui/cars/dealer_layout.h"

namespace kirivo::ui {

QString CarPictureFile(const Game& game, CarId car, bool small) {
    if (car == CarId::Own) return QString::fromStdString(game.OwnCar.PictureFile);
    if (!IsCatalogueCar(car)) return {};
    auto key = CarModelOf(car).Key;
    return (small ? QStringLiteral("kuvat/autot/pienet/") : QStringLiteral("kuvat/autot/")) +
           QString::fromUtf8(key.data(), key.size()) + QStringLiteral(".png");
}

QPixmap CarPicture(const Game& game, Pictures& pictures, CarId car, bool small) {
    QSize size = small ? dealer_layout::kCarPicture : kLargeCarPicture;
    QString file = CarPictureFile(game, car, small);
    if (file.isEmpty()) return pictures.Get(QStringLiteral("kuvat/tyhjä.png"), kLargeCarPicture);
    return pictures.Get(file, size);
}

}  // namespace kirivo::ui
