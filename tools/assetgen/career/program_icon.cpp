// The program's icon for the desktop: a top-fuel dragster leaving the line
// under the game's name, on a dark tile with a chequered band.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "career/career_art.h"
#include "cars/car_art.h"
#include "common/paint.h"

namespace assetgen::art::career {

using namespace paint;

QImage ProgramIcon() {
    constexpr int kSize = 256;
    QImage img(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF tile(6, 6, kSize - 12, kSize - 12);
        QPainterPath shape;
        shape.addRoundedRect(tile, 40, 40);

        // Night sky over the strip, lit from the start line.
        QLinearGradient sky(0, tile.top(), 0, tile.bottom());
        sky.setColorAt(0.0, QColor(0x10, 0x16, 0x24));
        sky.setColorAt(0.62, QColor(0x24, 0x2c, 0x3e));
        sky.setColorAt(1.0, QColor(0x0a, 0x0c, 0x12));
        p.fillPath(shape, sky);
        p.setClipPath(shape);
        QRadialGradient glow(QPointF(kSize / 2.0, 150), 150);
        glow.setColorAt(0.0, QColor(0xf5, 0xa6, 0x23, 110));
        glow.setColorAt(1.0, QColor(0xf5, 0xa6, 0x23, 0));
        p.fillRect(tile, glow);

        // The chequered band the car stands on.
        const double band = 186, cell = 14;
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col * cell < kSize; ++col)
                if ((row + col) % 2 == 0)
                    p.fillRect(QRectF(col * cell, band + row * cell, cell, cell), QColor(0xe8, 0xe8, 0xe8, 210));
        QLinearGradient fade(0, band, 0, kSize);
        fade.setColorAt(0.0, QColor(0, 0, 0, 40));
        fade.setColorAt(1.0, QColor(0, 0, 0, 170));
        p.fillRect(QRectF(0, band, kSize, kSize - band), fade);

        // The dragster, big enough to read at 48 pixels.
        const QImage car = CarPicture("Picture70", QSize(222, 102));
        p.drawImage(QPointF((kSize - car.width()) / 2.0, band - car.height() + 14), car);

        // The name across the top in the game's amber.
        QPainterPath name;
        name.addText(0, 0, UiFont(52, true, true), QStringLiteral("KIRIVO"));
        const QRectF nb = name.boundingRect();
        name.translate(kSize / 2.0 - nb.center().x(), 62 - nb.center().y());
        p.setPen(QPen(QColor(0x2a, 0x12, 0x02), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(name);
        QLinearGradient gold(0, nb.top() + 36, 0, 90);
        gold.setColorAt(0.0, QColor(0xff, 0xe4, 0x9a));
        gold.setColorAt(0.55, QColor(0xf5, 0xa6, 0x23));
        gold.setColorAt(1.0, QColor(0xb8, 0x62, 0x0c));
        p.setPen(Qt::NoPen);
        p.fillPath(name, gold);

        // A bright rim round the tile.
        p.setClipping(false);
        p.setPen(QPen(QColor(255, 255, 255, 60), 2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(shape);
    }
    return img;
}

}  // namespace assetgen::art::career
