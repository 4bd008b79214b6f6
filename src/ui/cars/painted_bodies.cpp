/*
 * Copies pixels between the game's Picture and Qt's QImage one at a time, and registers painted
 * bodies with Pictures under a name built from the body's Serial and file name.
 */
#include "ui/cars/painted_bodies.h"

#include "ui/cars/car_pictures.h"
#include "ui/pictures.h"

namespace kirivo::ui {

QImage ToImage(const Picture& picture) {
    // Each 32-bit value is copied unchanged as a QRgb into an ARGB32 image.
    QImage image(picture.Width, picture.Height, QImage::Format_ARGB32);
    for (int y = 0; y < picture.Height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < picture.Width; ++x) line[x] = picture.At(x, y);
    }
    return image;
}

Picture FromImage(const QImage& image) {
    // Converting first means every source format reads as one 32-bit QRgb a pixel.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    Picture picture{argb.width(), argb.height(),
                    std::vector<std::uint32_t>(static_cast<std::size_t>(argb.width()) * argb.height())};
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) picture.At(x, y) = line[x];
    }
    return picture;
}

QString PaintedBodyName(const CarBody& body) {
    // Serial 7 with file "auto.bmp" gives "maalatut/7/auto.bmp". Bodies with the same file name
    // but different serials stay apart.
    const QString name = QStringLiteral("maalatut/%1/").arg(body.Serial) + QString::fromStdString(body.FileName);
    // Only the first call for a name converts and scales the image; later calls just return the
    // name.
    if (!Pictures::Remembers(name)) {
        QImage image = ToImage(body.Image);
        if (image.width() > kLargeCarPicture.width() || image.height() > kLargeCarPicture.height())
            image = image.scaled(kLargeCarPicture, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        Pictures::Remember(name, image);
    }
    return name;
}

}  // namespace kirivo::ui
