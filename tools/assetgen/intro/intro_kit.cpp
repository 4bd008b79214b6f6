// The sets and props the intro's slides are put together from.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "career/career_art.h"
#include "cars/car_art.h"
#include "common/paint.h"
#include "intro/intro_art.h"
#include "race/race_art.h"
#include "tuning/tuning_art.h"

namespace assetgen::art::intro {

using namespace paint;

namespace {

constexpr double kPi = 3.14159265358979323846;

// Every set starts from this opaque black 800 x 600 picture. Anything a set leaves unpainted stays
// black, so a slide never shows through to transparency.
QImage Frame() {
    QImage img(kW, kH, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::black);
    return img;
}

// Multiplies the alpha of `img` by a vertical ramp from `top` to `bottom` (0..1).
void FadeAlpha(QImage& img, double top, double bottom) {
    // DestinationIn keeps the picture's pixels and scales them by the gradient's alpha; the
    // gradient's colour plays no part. With top 0.4 and bottom 0, the first row keeps about
    // 102/255 of its alpha and the last row none.
    QPainter p(&img);
    p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    QLinearGradient g(0, 0, 0, img.height());
    g.setColorAt(0.0, QColor(0, 0, 0, static_cast<int>(255 * top)));
    g.setColorAt(1.0, QColor(0, 0, 0, static_cast<int>(255 * bottom)));
    p.fillRect(img.rect(), g);
}

// Floodlight mast: a lattice post from the ground up to a bank of lamps.
void Mast(QPainter& p, double x, double top, double bottom) {
    // The painter's state is saved and restored because TrackSide paints all three masts with the
    // same painter.
    p.save();
    p.setPen(QPen(QColor(0x0c, 0x10, 0x1a), 3));
    p.drawLine(QPointF(x, bottom), QPointF(x, top + 18));
    p.setPen(QPen(QColor(0x18, 0x20, 0x30), 1));
    // Diagonal braces every 14 px, each rising 14 px from x - 3 to x + 3. They run from the foot
    // up to 24 px below the top, just under the lamp bank.
    for (double y = bottom; y > top + 24; y -= 14) p.drawLine(QPointF(x - 3, y), QPointF(x + 3, y - 14));
    // The lamp bank.
    const QRectF bank(x - 26, top, 52, 22);
    p.setPen(QPen(QColor(0x06, 0x08, 0x0c), 1));
    p.setBrush(QColor(0x1a, 0x20, 0x2c));
    p.drawRoundedRect(bank, 2, 2);
    p.setPen(Qt::NoPen);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 5; ++col) {
            // Two rows of five lamps, 9.5 px apart, with centres 7, 16.5, 26, 35.5 and 45 px
            // across the 52 px bank and 6 and 16 px down.
            const QPointF c(bank.left() + 7 + col * 9.5, bank.top() + 6 + row * 10);
            QRadialGradient g(c, 4.2);
            g.setColorAt(0.0, QColor(0xff, 0xff, 0xff));
            g.setColorAt(0.6, QColor(0xe8, 0xf0, 0xff));
            g.setColorAt(1.0, QColor(0x90, 0xa8, 0xd0));
            p.setBrush(g);
            p.drawEllipse(c, 3.8, 3.8);
        }
    p.restore();
}

// A painted advertising board of the wall, its letters in the board's own colours.
void WallBoard(QPainter& p, const QRectF& r, const QColor& ground, const QColor& ink, const QString& word) {
    // The board is lit from above, lighter at the top and darker at the foot.
    QLinearGradient g(0, r.top(), 0, r.bottom());
    g.setColorAt(0.0, ground.lighter(120));
    g.setColorAt(1.0, ground.darker(140));
    p.setPen(QPen(QColor(0, 0, 0, 160), 1));
    p.setBrush(g);
    p.drawRect(r);
    // The letters are 62 % of the board's height. TrackSide's boards are 24 px tall, so they get a
    // 14 px font (14.88 truncated).
    QFont f = UiFont(static_cast<int>(r.height() * 0.62), true, true);
    p.setFont(f);
    p.setPen(ink);
    p.drawText(r, Qt::AlignCenter, word);
}

}  // namespace

// The gradient only fills from 0 down to horizonY; whatever lies below is left as it was.
void Sky(QImage& img, QColor top, QColor horizon, double horizonY, int stars, uint32_t seed) {
    {
        // The painter lives in its own scope, so it has finished before Modulate works on the
        // pixels.
        QPainter p(&img);
        QLinearGradient g(0, 0, 0, horizonY);
        g.setColorAt(0.0, top);
        g.setColorAt(1.0, horizon);
        p.fillRect(QRectF(0, 0, img.width(), horizonY), g);
        p.setRenderHint(QPainter::Antialiasing);
        Rng rng(seed);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < stars; ++i) {
            // Stars keep to the upper 80 % of the sky, away from the bright horizon.
            const QPointF c(rng.Uniform(0, img.width()), rng.Uniform(0, horizonY * 0.8));
            const int a = rng.Int(40, 170);
            p.setBrush(QColor(0xd8, 0xe4, 0xff, a));
            p.drawEllipse(c, 0.7, 0.7);
        }
    }
    // Noise scaled 160 px across by 60 px down, centred by subtracting 0.5. This gives wide, flat
    // variations in the sky's brightness.
    Modulate(img, QRect(0, 0, img.width(), static_cast<int>(horizonY)),
             [&](int x, int y) { return (Fbm(x / 160.0f, y / 60.0f, 3, seed + 3) - 0.5f) * 10.0f; });
}

QImage TrackSide(uint32_t seed, double groundY) {
    QImage img = Frame();
    // The layout from the top down: sky, canopy at 214, crowd down to 352, wall from 352 to 392,
    // tarmac from 392 to the bottom.
    constexpr double kRoof = 214, kStandFoot = 352, kWallTop = 352, kWallFoot = 392;
    // The sky's gradient reaches its horizon colour at 254. The stand is painted over it from 214,
    // so only the darker upper part of the sky shows.
    Sky(img, QColor(0x04, 0x06, 0x0c), QColor(0x1a, 0x2c, 0x52), kRoof + 40, 90, seed);
    // Seeded apart from the sky's seed, so the crowd and the masts do not follow the same random
    // sequence as the stars.
    Rng rng(seed + 11);

    // The grandstand: a roof edge, rows of people going up into the dark.
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient stand(0, kRoof, 0, kStandFoot);
        stand.setColorAt(0.0, QColor(0x0a, 0x0e, 0x18));
        stand.setColorAt(1.0, QColor(0x1c, 0x24, 0x36));
        p.fillRect(QRectF(0, kRoof, kW, kStandFoot - kRoof), stand);
        // The canopy and its pillars.
        p.fillRect(QRectF(0, kRoof - 8, kW, 10), QColor(0x08, 0x0a, 0x10));
        p.fillRect(QRectF(0, kRoof + 2, kW, 1), QColor(0x40, 0x50, 0x70, 120));
        for (double x = 40; x < kW; x += 150) p.fillRect(QRectF(x, kRoof, 4, kStandFoot - kRoof), QColor(0x06, 0x08, 0x0e));
        // The crowd, row by row: heads and shoulders in a scatter of colours, lit more near the track.
        const QColor shirts[] = {QColor(0xc0, 0x30, 0x28), QColor(0x28, 0x58, 0xb0), QColor(0xe0, 0xe0, 0xe0),
                                 QColor(0xe8, 0xa0, 0x20), QColor(0x30, 0x80, 0x48), QColor(0x40, 0x40, 0x48)};
        p.setPen(Qt::NoPen);
        // Rows every 11 px, from 230 down to 340: eleven rows. The light value runs from about
        // 0.12 at the back row to about 0.91 at the front.
        for (double y = kRoof + 16; y < kStandFoot - 6; y += 11) {
            const double light = (y - kRoof) / (kStandFoot - kRoof);
            // Each row starts at a random offset and steps 6 to 10 px, so the heads do not line up
            // in columns.
            for (double x = rng.Uniform(0, 6); x < kW; x += rng.Uniform(6, 10)) {
                // About one seat in eight is left empty.
                if (rng.Uniform() < 0.12) continue;
                QColor shirt = shirts[rng.Int(0, 5)];
                // Darker factors above 100 darken the colour. Here the factor runs from about 245
                // at the back to about 141 at the front, so the front rows are brightest.
                shirt = shirt.darker(static_cast<int>(260 - 130 * light));
                p.setBrush(shirt);
                p.drawRoundedRect(QRectF(x - 3, y - 2, 6.5, 6), 2, 2);
                QColor skin(0xd8, 0xa8, 0x88);
                p.setBrush(skin.darker(static_cast<int>(280 - 140 * light)));
                p.drawEllipse(QPointF(x + 0.2, y - 4.2), 2.2, 2.4);
            }
        }
        // The wall along the track with its boards.
        QLinearGradient wall(0, kWallTop, 0, kWallFoot);
        wall.setColorAt(0.0, QColor(0x5a, 0x62, 0x70));
        wall.setColorAt(0.15, QColor(0x3a, 0x40, 0x4c));
        wall.setColorAt(1.0, QColor(0x22, 0x26, 0x2e));
        p.fillRect(QRectF(0, kWallTop, kW, kWallFoot - kWallTop), wall);
        struct Board {
            QColor ground, ink;
            const char* word;
        };
        const Board boards[] = {{QColor(0xf5, 0xa6, 0x23), QColor(0x14, 0x16, 0x1c), "KIRIVO"},
                                {QColor(0x18, 0x3c, 0x90), QColor(0xf0, 0xf0, 0xf0), "NOS"},
                                {QColor(0xe8, 0x41, 0x2c), QColor(0xff, 0xf0, 0xd0), "TURBO"},
                                {QColor(0x14, 0x16, 0x1c), QColor(0xf5, 0xa6, 0x23), "VARTTIMAILI"},
                                {QColor(0xf0, 0xf0, 0xf0), QColor(0xc0, 0x20, 0x20), "RACING"},
                                {QColor(0x20, 0x70, 0x40), QColor(0xf0, 0xf0, 0xf0), "TUNING"}};
        // The first board starts 10 to 60 px left of the edge, so it is cut off and the row reads
        // as going on past the frame.
        double x = -rng.Uniform(10, 60);
        // The seed picks which board comes first, so slides with different seeds show different
        // boards at the same places.
        int b = static_cast<int>(seed % 6);
        while (x < kW) {
            const Board& board = boards[b++ % 6];
            // A board is 110 px plus 6 px per letter: "NOS" gets 128 px and "VARTTIMAILI" 176 px,
            // with 14 px between boards.
            const double w = 110 + std::strlen(board.word) * 6;
            // The boards stand 9 px below the wall's top and are 24 px tall, leaving a 7 px strip
            // of wall beneath them.
            WallBoard(p, QRectF(x, kWallTop + 9, w, kWallFoot - kWallTop - 16), board.ground, board.ink,
                      QString::fromLatin1(board.word));
            x += w + 14;
        }
        // Tarmac: the far lane by the wall, the near one where the cars stand.
        QLinearGradient tar(0, kWallFoot, 0, kH);
        tar.setColorAt(0.0, QColor(0x1a, 0x1e, 0x26));
        tar.setColorAt(0.4, QColor(0x2a, 0x2f, 0x3a));
        tar.setColorAt(1.0, QColor(0x14, 0x16, 0x1c));
        p.fillRect(QRectF(0, kWallFoot, kW, kH - kWallFoot), tar);
        // A dark 6 px band where the tarmac meets the wall's foot.
        p.fillRect(QRectF(0, kWallFoot, kW, 6), QColor(0, 0, 0, 140));
    }
    // Noise 30 px across by 6 px down gives horizontal streaks, like worn tarmac. The noise and
    // grain only touch the tarmac rectangle.
    const QRect tarmac(0, static_cast<int>(kWallFoot), kW, kH - static_cast<int>(kWallFoot));
    Modulate(img, tarmac, [&](int x, int y) {
        return (Fbm(x / 30.0f, y / 6.0f, 3, seed + 5) - 0.5f) * 14.0f;
    });
    Grain(img, tarmac, 6, seed + 6);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // Rubber laid down by a thousand launches, along the near lane's tyre lines.
        for (int i = 0; i < 2; ++i) {
            // Two rubber bands, 22 px apart. With the default ground of 500 they sit at 496 and
            // 474, each 16 px tall and darkest at its middle.
            const double y = groundY - 4 - i * 22;
            QLinearGradient rubber(0, y - 8, 0, y + 8);
            rubber.setColorAt(0.0, QColor(0, 0, 0, 0));
            rubber.setColorAt(0.5, QColor(0, 0, 0, 90));
            rubber.setColorAt(1.0, QColor(0, 0, 0, 0));
            p.fillRect(QRectF(0, y - 8, kW, 16), rubber);
        }
        // The white line between the lanes.
        const double lane = (kWallFoot + groundY) / 2 - 8;
        // The line lies half-way between the wall's foot and the near lane's ground, minus 8. At
        // groundY 500 that is (392 + 500) / 2 - 8 = 438.
        p.fillRect(QRectF(0, lane, kW, 3), QColor(0xe8, 0xec, 0xf0, 170));
        p.fillRect(QRectF(0, lane + 3, kW, 1), QColor(0, 0, 0, 80));
    }
    // The masts and the light they throw: beams down onto the strip and pools on the tarmac.
    const double masts[] = {110 + rng.Uniform(-20, 20), 420 + rng.Uniform(-30, 30), 700 + rng.Uniform(-20, 20)};
    // The masts stand near 110, 420 and 700, jittered so each seed places them a little
    // differently. Their lamp banks top out at 128, and their feet stop 6 px above the canopy.
    constexpr double kMastTop = 128;
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        for (double x : masts) Mast(p, x, kMastTop, kRoof - 6);
    }
    // The halos are centred on the middle of each 22 px lamp bank.
    career::AddLight(img, 4, 5, [&](QPainter& p) {
        for (double x : masts) {
            QRadialGradient halo(QPointF(x, kMastTop + 11), 70);
            halo.setColorAt(0.0, QColor(0xb0, 0xc8, 0xff, 150));
            halo.setColorAt(1.0, QColor(0xb0, 0xc8, 0xff, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(halo);
            p.drawEllipse(QPointF(x, kMastTop + 11), 70, 70);
            // Each beam leans toward the middle of the slide. A mast left of x 400 aims 90 px to
            // the right at the ground, any other 90 px to the left. The middle mast, at 390 to
            // 450, can therefore lean either way.
            career::Beam(p, QPointF(x, kMastTop + 20), QPointF(x + (x < kW / 2 ? 90 : -90), groundY), 24, 170,
                         QColor(0x90, 0xb0, 0xf0, 50));
        }
    });
    career::AddLight(img, 4, 10, [&](QPainter& p) {
        for (double x : masts) {
            QRadialGradient pool(QPointF(x, groundY - 20), 260);
            pool.setColorAt(0.0, QColor(0x50, 0x60, 0x80, 70));
            pool.setColorAt(1.0, QColor(0x50, 0x60, 0x80, 0));
            p.save();
            // Translate, scale and translate back squash the circle about its own centre. The
            // radius-260 pool becomes an ellipse 520 px wide and about 146 px tall, lying on the
            // tarmac.
            p.translate(x, groundY - 20);
            p.scale(1.0, 0.28);
            p.translate(-x, -(groundY - 20));
            p.setPen(Qt::NoPen);
            p.setBrush(pool);
            p.drawEllipse(QPointF(x, groundY - 20), 260, 260);
            p.restore();
        }
    });
    return img;
}

// The backdrop falls from near black to `tint` exactly at floorY, so backdrop and floor meet at
// the same colour.
QImage Studio(uint32_t seed, double floorY, double spotX, QColor tint) {
    QImage img = Frame();
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient back(0, 0, 0, floorY);
        back.setColorAt(0.0, QColor(0x05, 0x06, 0x0a));
        back.setColorAt(0.65, QColor(0x10, 0x14, 0x1e));
        back.setColorAt(1.0, tint);
        p.fillRect(QRectF(0, 0, kW, floorY), back);
        // Floor: glossy, darker towards the viewer.
        QLinearGradient floor(0, floorY, 0, kH);
        // The floor starts a shade lighter than the tint at its far edge and darkens to near black
        // toward the viewer.
        floor.setColorAt(0.0, tint.lighter(115));
        floor.setColorAt(0.25, tint.darker(160));
        floor.setColorAt(1.0, QColor(0x06, 0x07, 0x0a));
        p.fillRect(QRectF(0, floorY, kW, kH - floorY), floor);
        // The amber rim where the floor meets the backdrop, fading out both ways.
        QLinearGradient rim(0, 0, kW, 0);
        rim.setColorAt(0.0, WithAlpha(kAmber, 0));
        rim.setColorAt(0.5, WithAlpha(kAmber, 150));
        rim.setColorAt(1.0, WithAlpha(kAmber, 0));
        // The 2 px rim straddles the seam, from floorY - 1 to floorY + 1. It is brightest at the
        // middle of the slide and fades to nothing at both edges.
        p.fillRect(QRectF(0, floorY - 1, kW, 2), rim);
    }
    // Noise is added to the backdrop only; the floor stays smooth so it reads as glossy.
    Modulate(img, QRect(0, 0, kW, static_cast<int>(floorY)),
             [&](int x, int y) { return (Fbm(x / 120.0f, y / 120.0f, 3, seed) - 0.5f) * 8.0f; });
    career::AddLight(img, 4, 6, [&](QPainter& p) {
        // The spotlight's cone from above and its pool on the floor.
        QPainterPath cone;
        // The cone is 40 px wide at the top of the slide and 600 px wide at the floor, centred on
        // spotX.
        cone.moveTo(spotX - 20, 0);
        cone.lineTo(spotX + 20, 0);
        cone.lineTo(spotX + 300, floorY);
        cone.lineTo(spotX - 300, floorY);
        cone.closeSubpath();
        QLinearGradient beam(0, 0, 0, floorY);
        beam.setColorAt(0.0, QColor(0xff, 0xf0, 0xd0, 10));
        beam.setColorAt(0.3, QColor(0xff, 0xf0, 0xd0, 34));
        beam.setColorAt(1.0, QColor(0xff, 0xf0, 0xd0, 20));
        p.fillPath(cone, beam);
        p.save();
        // The pool's centre is 30 px below the floor line. A y scale of 0.2 turns the radius-330
        // circle into an ellipse 660 px wide and 132 px tall.
        p.translate(spotX, floorY + 30);
        p.scale(1.0, 0.2);
        QRadialGradient pool(QPointF(0, 0), 330);
        pool.setColorAt(0.0, QColor(0xff, 0xf0, 0xd8, 90));
        pool.setColorAt(1.0, QColor(0xff, 0xf0, 0xd8, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(pool);
        p.drawEllipse(QPointF(0, 0), 330, 330);
        p.restore();
    });
    return img;
}

// The pieces go on back to front: pegboard, hung tools, shelf and boxes, skirting. The concrete
// floor is painted last, over everything from floorY down.
QImage Workshop(uint32_t seed, double floorY) {
    QImage img = Frame();
    tuning::props::Pegboard(img, QRect(0, 0, kW, static_cast<int>(floorY)), QPointF(kW * 0.5, floorY * 0.4), seed);
    // Two tool groups, at x 40 and 520, on either side of the shelf.
    tuning::props::HungTools(img, 40, 150, 1.1);
    tuning::props::HungTools(img, 520, 150, 1.1);
    {
        // Shelf and part boxes receive the same three numbers, so the boxes are laid out to the
        // shelf's size.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        tuning::props::Shelf(p, 300, 500, 250);
        tuning::props::PartBoxes(p, 300, 500, 250, seed + 1);
        // Where the wall meets the floor: a skirting board in shadow.
        p.fillRect(QRectF(0, floorY - 12, kW, 12), QColor(0x14, 0x12, 0x10));
    }
    tuning::props::ConcreteFloor(img, QRect(0, static_cast<int>(floorY), kW, kH - static_cast<int>(floorY)), seed + 2);
    return img;
}

QImage CarLayer(std::string_view key, double centreX, double groundY, double width, bool faceLeft) {
    // The car picture keeps a 240 : 110 aspect. For width 300, h = lround(137.5) = 138.
    const int w = static_cast<int>(std::lround(width));
    const int h = static_cast<int>(std::lround(width * 110.0 / 240.0));
    QImage car = CarPicture(key, QSize(w, h));
    // Flipping the picture left to right makes the car face left.
    if (faceLeft) car = car.mirrored(true, false);
    QImage layer = paint::Canvas(kW, kH);
    QPainter p(&layer);
    // The picture's ground lies 8 px above its bottom edge.
    p.drawImage(QPointF(centreX - w / 2.0, groundY - (h - 8)), car);
    return layer;
}

// The car is built on a full-slide layer first, so the reflection can be taken from that layer
// before the car itself is drawn.
void PlaceCar(QImage& img, std::string_view key, double centreX, double groundY, double width, bool faceLeft,
              double reflection) {
    const QImage car = CarLayer(key, centreX, groundY, width, faceLeft);
    QPainter p(&img);
    // A reflection of 0 or less draws only the car.
    if (reflection > 0) {
        // Mirrored about the ground line, fading out downwards.
        QImage mirror = car.mirrored(false, true);
        // After the vertical flip, the layer's row groundY sits at about kH - groundY. With
        // groundY 500 that is 100.
        const double flippedGround = kH - groundY;
        // The band starts 8 px above the flipped ground line and is one car height tall. Drawing
        // it at groundY - 8 puts the mirrored wheels against the real ones.
        QImage band = mirror.copy(0, static_cast<int>(flippedGround) - 8, kW, static_cast<int>(width * 110.0 / 240.0));
        // The band fades from `reflection` at its top, where it meets the car, to nothing at its
        // bottom.
        FadeAlpha(band, reflection, 0.0);
        p.drawImage(QPointF(0, groundY - 8), band);
    }
    // The car goes on after the reflection, so it covers the band's top 8 px.
    p.drawImage(0, 0, car);
}

void PlaceSpeedingCar(QImage& img, std::string_view key, double centreX, double groundY, double width, bool faceLeft) {
    const int w = static_cast<int>(std::lround(width));
    const int h = static_cast<int>(std::lround(width * 110.0 / 240.0));
    QImage car = CarPicture(key, QSize(w, h));
    if (faceLeft) car = car.mirrored(true, false);
    const QPointF topLeft(centreX - w / 2.0, groundY - (h - 8));
    // The smear and the streaks go backwards: to the left (-1) for a car facing right, to the
    // right for a car facing left.
    const double back = faceLeft ? 1.0 : -1.0;
    // The smear: copies further and fainter behind the car, blurred together.
    QImage smear = paint::Canvas(kW, kH);
    {
        QPainter s(&smear);
        s.setRenderHint(QPainter::SmoothPixmapTransform);
        // Fourteen copies, 9 to 126 px behind the car. Opacity is 0.16 · (1 - i/15): about 0.149
        // for the nearest copy and 0.011 for the furthest. The furthest is drawn first, so nearer
        // copies lie on top.
        for (int i = 14; i >= 1; --i) {
            s.setOpacity(0.16 * (1.0 - i / 15.0));
            s.drawImage(topLeft + QPointF(back * i * 9, 0), car);
        }
    }
    // The blur runs the separate copies together into one trail.
    Blur(smear, 2);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawImage(0, 0, smear);
    // Streaks of light running off the car's flank.
    Rng rng(static_cast<uint64_t>(centreX * 13 + groundY));
    for (int i = 0; i < 9; ++i) {
        const double y = topLeft.y() + h * rng.Uniform(0.25, 0.85);
        const double len = rng.Uniform(120, 260);
        // Streaks start on the rear half of the body: 10 to 45 % across for a car facing right, 55
        // to 90 % for one facing left.
        const double x0 = faceLeft ? topLeft.x() + w * rng.Uniform(0.55, 0.9) : topLeft.x() + w * rng.Uniform(0.1, 0.45);
        const double x1 = x0 + back * len;
        QLinearGradient g(x0, 0, x1, 0);
        g.setColorAt(0.0, QColor(0xd8, 0xe4, 0xff, 110));
        g.setColorAt(1.0, QColor(0xd8, 0xe4, 0xff, 0));
        // The rectangle is normalised with min and abs because x1 lies left of x0 whenever the
        // streak runs left.
        p.fillRect(QRectF(std::min(x0, x1), y, std::abs(len), rng.Uniform(0.8, 2.0)), g);
    }
    // The sharp car is drawn last, over its own smear and streaks.
    p.drawImage(topLeft, car);
}

void Smoke(QImage& img, QPointF at, double length, double height, uint32_t seed, int strength) {
    constexpr int kShrink = 2;
    // The smoke is painted at half size. The painter is scaled by 0.5, so `at`, `length` and
    // `height` stay in slide pixels.
    QImage layer = paint::Canvas(kW / kShrink, kH / kShrink);
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(1.0 / kShrink, 1.0 / kShrink);
        p.setPen(Qt::NoPen);
        Rng rng(seed);
        const int puffs = 46;
        for (int i = 0; i < puffs; ++i) {
            // t is how far along the plume a puff sits, from 0 at `at` to 1 at at + length. A
            // negative length places puffs to the left.
            const double t = rng.Uniform(0.0, 1.0);
            // The spread grows from 0.25 to 1 along the plume, so the cloud rises higher and its
            // puffs grow bigger away from the tyre.
            const double spread = 0.25 + 0.75 * t;
            const QPointF c(at.x() + length * t + rng.Uniform(-20, 20),
                            at.y() - height * spread * rng.Uniform(0.1, 0.9));
            const double r = 14 + height * 0.55 * spread * rng.Uniform(0.6, 1.2);
            QRadialGradient g(c, r);
            // Puffs thin out along the plume. With the default strength of 200, alpha reaches at
            // most 160 at t = 0 and at most 72 at t = 1.
            const int a = static_cast<int>(strength * (1.0 - 0.55 * t) * rng.Uniform(0.4, 0.8));
            g.setColorAt(0.0, QColor(0xd8, 0xdc, 0xe4, a));
            g.setColorAt(0.7, QColor(0xb0, 0xb8, 0xc8, a / 3));
            g.setColorAt(1.0, QColor(0xa0, 0xa8, 0xb8, 0));
            p.setBrush(g);
            p.drawEllipse(c, r, r);
        }
    }
    // The blur runs on the half-size layer, so once the layer is stretched to the slide it covers
    // twice as many slide pixels.
    Blur(layer, 4);
    QPainter p(&img);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The layer is drawn onto the whole slide, so it is scaled back up by two.
    p.drawImage(QRectF(0, 0, kW, kH), layer);
}

void Flame(QImage& img, QPointF at, double angle, double length, double width) {
    auto tongue = [&](QPainter& p, double scale, const QColor& core, const QColor& outer) {
        p.save();
        // The painter is turned by -angle because Qt's y axis points down. A positive angle
        // therefore points the flame upward, as the header says.
        p.translate(at);
        p.rotate(-angle);
        QPainterPath path;
        const double l = length * scale, w = width * scale;
        // The base is 0.7 × width across. The sides bulge out toward 1.4 × width near the base and
        // close to a point at the tongue's length.
        path.moveTo(0, -w * 0.35);
        path.cubicTo(l * 0.3, -w * 0.7, l * 0.7, -w * 0.3, l, 0);
        path.cubicTo(l * 0.7, w * 0.3, l * 0.3, w * 0.7, 0, w * 0.35);
        path.closeSubpath();
        QLinearGradient g(0, 0, l, 0);
        g.setColorAt(0.0, core);
        g.setColorAt(0.45, outer);
        g.setColorAt(1.0, WithAlpha(outer, 0));
        p.fillPath(path, g);
        p.restore();
    };
    // Three passes, back to front: a 1.3× tongue as a blurred glow, the full tongue, then a 0.55×
    // near-white core on top.
    Glow(img, [&](QPainter& p) { tongue(p, 1.3, QColor(0xff, 0x90, 0x20, 200), QColor(0xe0, 0x40, 0x10, 120)); }, 5);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    tongue(p, 1.0, QColor(0xff, 0xc0, 0x40, 230), QColor(0xf0, 0x60, 0x10, 200));
    tongue(p, 0.55, QColor(0xff, 0xff, 0xe0, 255), QColor(0xff, 0xd0, 0x60, 200));
}

void Glow(QImage& img, const std::function<void(QPainter&)>& paintFn, int blurRadius) {
    // AddLight is given a first argument of 2 here, while the sets in this file call it directly
    // with 4.
    career::AddLight(img, 2, blurRadius, paintFn);
}

void PlacePart(QImage& img, Part part, QPointF centre, double scale) {
    using namespace tuning;
    struct Painter {
        void (*paint)(QPainter&);
        QPointF foot;  // where the part stands in its 170 x 130 picture
        double rx;
    };
    // Each part comes with the point where it stands in its 170 × 130 picture and the horizontal
    // radius of its shadow.
    auto of = [](Part k) -> Painter {
        switch (k) {
            case Part::Engine: return {parts::Engine, {82, 110}, 70};
            case Part::Head: return {parts::Head, {90, 100}, 72};
            case Part::Camshaft: return {parts::Camshaft, {92, 104}, 70};
            case Part::Carburettor: return {parts::Carburettor, {92, 106}, 66};
            case Part::Gearbox: return {parts::Gearbox, {86, 112}, 74};
            case Part::RearAxle: return {parts::RearAxle, {85, 108}, 78};
            case Part::Turbo: return {parts::Turbo, {86, 112}, 64};
            case Part::Intercooler: return {parts::Intercooler, {85, 108}, 74};
            case Part::Headers: return {parts::Headers, {88, 112}, 68};
            case Part::Exhaust: return {parts::Exhaust, {88, 110}, 76};
            case Part::Rim: return {parts::Rim, {90, 118}, 54};
            case Part::Tyre: return {parts::Tyre, {90, 118}, 58};
            case Part::Intake: return {parts::Intake, {85, 110}, 70};
            case Part::Suspension: return {parts::Suspension, {88, 118}, 40};
        }
        // Reached only for a value outside the enum's listed parts; such a value is drawn as the
        // engine.
        return {parts::Engine, {85, 110}, 60};
    };
    const Painter pp = of(part);
    // The origin puts the middle of the 170 × 130 picture on `centre`. Example: scale 2 at (400,
    // 400) gives an origin of (230, 270). The engine's foot then lands at (394, 490) with a 140 px
    // shadow radius.
    const QPointF origin = centre - QPointF(85 * scale, 65 * scale);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Contact shadow where the part stands.
    const QPointF foot = origin + pp.foot * scale;
    p.save();
    p.translate(foot);
    // A y scale of 0.12 flattens the shadow. At scale 2 the engine's shadow is 280 px wide and
    // about 34 px tall.
    p.scale(1.0, 0.12);
    QRadialGradient shadow(QPointF(0, 0), pp.rx * scale);
    shadow.setColorAt(0.0, QColor(0, 0, 0, 170));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(QPointF(0, 0), pp.rx * scale, pp.rx * scale);
    p.restore();
    // The shadow is drawn before the part, so the part stands on it. The part's painter then draws
    // in its own 170 × 130 units.
    p.translate(origin);
    p.scale(scale, scale);
    pp.paint(p);
}

void PlaceTrophy(QImage& img, Cup which, QPointF base, int scale) {
    // The Cup value is turned into a Trophy by its number. The two enums must therefore list the
    // trophies in the same order.
    const QImage t = TrophyPicture(static_cast<Trophy>(static_cast<int>(which)), scale);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.save();
    p.translate(base);
    // The shadow's radius is half the trophy's width, squashed to 14 % in height, under the
    // trophy's foot.
    p.scale(1.0, 0.14);
    QRadialGradient shadow(QPointF(0, 0), t.width() * 0.5);
    shadow.setColorAt(0.0, QColor(0, 0, 0, 160));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(QPointF(0, 0), t.width() * 0.5, t.width() * 0.5);
    p.restore();
    // `base` is the trophy picture's bottom centre.
    p.drawImage(QPointF(base.x() - t.width() / 2.0, base.y() - t.height()), t);
}

void TimingBoard(QImage& img, const QRectF& r, const QString& caption, const QString& digits) {
    {
        // This painter closes before Glow changes the image.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // A 6 px metal frame surrounds the black face, with a caption in dim text at the face's
        // top left at 16 % of its height.
        DrawSoftShadow(p, r, 6, 10, 120, 6);
        QLinearGradient frame(0, r.top(), 0, r.bottom());
        frame.setColorAt(0.0, QColor(0x8a, 0x94, 0xa6));
        frame.setColorAt(0.5, QColor(0x3a, 0x42, 0x50));
        frame.setColorAt(1.0, QColor(0x22, 0x26, 0x2e));
        p.setPen(QPen(QColor(0, 0, 0, 200), 1));
        p.setBrush(frame);
        p.drawRoundedRect(r, 6, 6);
        const QRectF face = r.adjusted(6, 6, -6, -6);
        p.setBrush(QColor(0x05, 0x05, 0x07));
        p.drawRoundedRect(face, 3, 3);
        p.setFont(UiFont(static_cast<int>(face.height() * 0.16), true));
        p.setPen(kDimText);
        p.drawText(face.adjusted(10, 4, -10, 0), Qt::AlignLeft | Qt::AlignTop, caption);
    }
    const QRectF face = r.adjusted(6, 6, -6, -6);
    QFont digitFont(QStringLiteral("DejaVu Sans Mono"));
    digitFont.setBold(true);
    // Digits are 66 % of the face's height. Turning them into a path gives the exact inked bounds,
    // so they can be measured and placed.
    digitFont.setPixelSize(static_cast<int>(face.height() * 0.66));
    QPainterPath path;
    path.addText(0, 0, digitFont, digits);
    QRectF b = path.boundingRect();
    // Digits that would run off the plate are set smaller.
    const double room = face.width() - 28;
    if (b.width() > room) {
        QTransform shrink;
        shrink.scale(room / b.width(), room / b.width());
        path = shrink.map(path);
        b = path.boundingRect();
    }
    // The digits are set flush right, 14 px in from the face's right edge, with their ink ending
    // 12 px above the face's bottom.
    path.translate(face.right() - 14 - b.right(), face.bottom() - 12 - b.bottom());
    // The unlit segments' ghost, the glow, the lit digits.
    Glow(img, [&](QPainter& p) { p.fillPath(path, QColor(0xff, 0x90, 0x10, 230)); }, 6);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient lit(0, path.boundingRect().top(), 0, path.boundingRect().bottom());
    lit.setColorAt(0.0, QColor(0xff, 0xe6, 0xa6));
    lit.setColorAt(1.0, QColor(0xf5, 0xa6, 0x23));
    p.fillPath(path, lit);
    // Fine scan lines over the face, as an LED board has.
    for (double y = face.top() + 2; y < face.bottom(); y += 3) p.fillRect(QRectF(face.left(), y, face.width(), 1), QColor(0, 0, 0, 70));
}

void LightTree(QImage& img, QPointF foot, double scale, Lamp top, Lamp middle, Lamp bottom) {
    const QImage housing = LightTreeHousing();
    const QSizeF size(housing.width() * scale, housing.height() * scale);
    // The housing's bottom stands 140 × scale above `foot`; the post fills that gap, plus 4 px
    // tucked under the housing.
    const QRectF box(foot.x() - size.width() / 2, foot.y() - size.height() - 140 * scale, size.width(), size.height());
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // The post down to the ground.
        QLinearGradient post(box.center().x() - 6 * scale, 0, box.center().x() + 6 * scale, 0);
        post.setColorAt(0.0, QColor(0x20, 0x24, 0x2c));
        post.setColorAt(0.4, QColor(0x70, 0x78, 0x88));
        post.setColorAt(1.0, QColor(0x18, 0x1c, 0x22));
        p.fillRect(QRectF(box.center().x() - 6 * scale, box.bottom() - 4, 12 * scale, foot.y() - box.bottom() + 4), post);
        // The post is drawn before the housing, so the housing covers its top end.
        p.drawImage(box, housing);
    }
    // The lamps sit in the housing's three sockets.
    const Lamp lamps[] = {top, middle, bottom};
    for (int i = 0; i < 3; ++i) {
        // The sockets are at 18, 50 and 82 % of the housing's height. Each lamp has a radius of 22
        // × scale.
        const QPointF c(box.center().x(), box.top() + size.height() * (0.18 + 0.32 * i));
        const double r = 22 * scale;
        // An Off lamp is skipped, leaving the housing's own empty socket to show.
        if (lamps[i] == Lamp::Off) continue;
        const bool red = lamps[i] == Lamp::Red;
        const QImage lamp = StartLampPicture(red ? StartLamp::Red : StartLamp::Green);
        // The glow reaches 3.2 lamp radii and is added before the lamp picture, so the lamp sits
        // sharp on its own light.
        Glow(img, [&](QPainter& p) {
            QRadialGradient g(c, r * 3.2);
            const QColor colour = red ? QColor(0xff, 0x30, 0x20, 220) : QColor(0x30, 0xff, 0x60, 220);
            g.setColorAt(0.0, colour);
            g.setColorAt(1.0, WithAlpha(colour, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawEllipse(c, r * 3.2, r * 3.2);
        }, 6);
        QPainter p(&img);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), lamp);
    }
}

void RevCounter(QImage& img, QPointF centre, double radius, double revs) {
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        DrawSoftShadow(p, QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), radius, 14, 140, 8);
        // The chrome bezel and the black face.
        QLinearGradient bezel(centre.x() - radius, centre.y() - radius, centre.x() + radius, centre.y() + radius);
        bezel.setColorAt(0.0, QColor(0xf0, 0xf4, 0xfa));
        bezel.setColorAt(0.45, QColor(0x70, 0x78, 0x88));
        bezel.setColorAt(0.55, QColor(0x40, 0x46, 0x52));
        bezel.setColorAt(1.0, QColor(0xc0, 0xc8, 0xd4));
        p.setPen(Qt::NoPen);
        p.setBrush(bezel);
        p.drawEllipse(centre, radius, radius);
        const double face = radius * 0.9;
        QRadialGradient fg(centre - QPointF(face * 0.3, face * 0.4), face * 1.3);
        fg.setColorAt(0.0, QColor(0x22, 0x26, 0x2e));
        fg.setColorAt(1.0, QColor(0x06, 0x07, 0x0a));
        p.setBrush(fg);
        p.drawEllipse(centre, face, face);
        // The scale runs from 0 at the lower left round to 9 at the lower right; 7.5 up is red.
        auto angleOf = [](double r) { return (225.0 - r * 30.0) * kPi / 180.0; };
        QPainterPath red;
        const double outer = face * 0.92, inner = face * 0.74;
        QRectF o(centre.x() - outer, centre.y() - outer, 2 * outer, 2 * outer);
        QRectF in(centre.x() - inner, centre.y() - inner, 2 * inner, 2 * inner);
        // The red band runs from 7.5 (0°) clockwise 45° to 9 on the outer circle, then back 45°
        // along the inner circle. This closes a ring segment between 74 % and 92 % of the face.
        red.arcMoveTo(o, 225 - 7.5 * 30);
        red.arcTo(o, 225 - 7.5 * 30, -1.5 * 30);
        red.arcTo(in, 225 - 9 * 30, 1.5 * 30);
        red.closeSubpath();
        p.setBrush(QColor(0xe8, 0x30, 0x20, 220));
        p.drawPath(red);
        // 91 ticks, one per hundred revs. Each whole thousand gets a longer, thicker tick from 74
        // % and a number at 60 % of the face; the others start at 82 %.
        for (int tick = 0; tick <= 90; ++tick) {
            const double r = tick / 10.0;
            const double a = angleOf(r);
            const bool major = tick % 10 == 0;
            const double r0 = face * (major ? 0.74 : 0.82), r1 = face * 0.92;
            p.setPen(QPen(r >= 7.5 ? QColor(0xff, 0xe0, 0xd0) : kText, major ? face * 0.03 : face * 0.01));
            p.drawLine(centre + QPointF(std::cos(a) * r0, -std::sin(a) * r0),
                       centre + QPointF(std::cos(a) * r1, -std::sin(a) * r1));
            if (major) {
                const QPointF at = centre + QPointF(std::cos(a), -std::sin(a)) * face * 0.6;
                p.setFont(UiFont(static_cast<int>(face * 0.16), true));
                // Ticks turn pale from 7.5, but the numbers only turn red from 8, so only 8 and 9
                // are red.
                p.setPen(r >= 8 ? QColor(0xff, 0x50, 0x40) : kText);
                p.drawText(QRectF(at.x() - face * 0.15, at.y() - face * 0.12, face * 0.3, face * 0.24), Qt::AlignCenter,
                           QString::number(tick / 10));
            }
        }
        p.setFont(UiFont(static_cast<int>(face * 0.1), true, true));
        p.setPen(kAmber);
        p.drawText(QRectF(centre.x() - face * 0.5, centre.y() - face * 0.42, face, face * 0.16), Qt::AlignCenter,
                   QStringLiteral("KIRIVO"));
        p.setFont(UiFont(static_cast<int>(face * 0.07), false));
        p.setPen(kDimText);
        p.drawText(QRectF(centre.x() - face * 0.5, centre.y() + face * 0.3, face, face * 0.12), Qt::AlignCenter,
                   QStringLiteral("x1000 r/min"));
        // A warning lamp that the limiter is near.
        const QPointF warn = centre + QPointF(0, face * 0.55);
        p.setPen(Qt::NoPen);
        // The warning lamp is lit from 8 thousand up.
        p.setBrush(revs >= 8 ? QColor(0xff, 0x40, 0x30) : QColor(0x40, 0x10, 0x10));
        p.drawEllipse(warn, face * 0.05, face * 0.05);
        // The needle.
        const double a = angleOf(revs);
        const QPointF tip = centre + QPointF(std::cos(a), -std::sin(a)) * face * 0.88;
        const QPointF tail = centre - QPointF(std::cos(a), -std::sin(a)) * face * 0.18;
        // n is perpendicular to the needle's direction, giving a tail 5 % of the face wide that
        // narrows to a point at the tip.
        const QPointF n(-std::sin(a) * face * 0.025, -std::cos(a) * face * 0.025);
        QPainterPath needle;
        needle.moveTo(tail + n);
        needle.lineTo(tip);
        needle.lineTo(tail - n);
        needle.closeSubpath();
        p.setBrush(QColor(0xff, 0x6a, 0x20));
        p.drawPath(needle);
        // The hub is drawn after the needle, so it covers where the needle's tail meets its point.
        QRadialGradient hub(centre - QPointF(face * 0.02, face * 0.02), face * 0.1);
        hub.setColorAt(0.0, QColor(0x90, 0x98, 0xa8));
        hub.setColorAt(1.0, QColor(0x10, 0x12, 0x16));
        p.setBrush(hub);
        p.drawEllipse(centre, face * 0.08, face * 0.08);
        // The glass's reflection over the upper half.
        QPainterPath glass;
        glass.addEllipse(centre, face, face);
        QLinearGradient shine(0, centre.y() - face, 0, centre.y());
        shine.setColorAt(0.0, QColor(255, 255, 255, 40));
        shine.setColorAt(1.0, QColor(255, 255, 255, 0));
        // The shine is clipped to an ellipse set up and left of centre, so only the upper part of
        // the glass catches it.
        p.fillPath(glass.intersected([&] {
            QPainterPath top;
            top.addEllipse(QPointF(centre.x() - face * 0.2, centre.y() - face * 0.45), face * 0.9, face * 0.55);
            return top;
        }()), shine);
    }
    // The needle's tip glows.
    const double a = (225.0 - revs * 30.0) * kPi / 180.0;
    const QPointF tip = centre + QPointF(std::cos(a), -std::sin(a)) * radius * 0.7;
    Glow(img, [&](QPainter& p) {
        QRadialGradient g(tip, radius * 0.25);
        g.setColorAt(0.0, QColor(0xff, 0x50, 0x20, 120));
        g.setColorAt(1.0, QColor(0xff, 0x50, 0x20, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(tip, radius * 0.25, radius * 0.25);
    }, 4);
}

void Confetti(QImage& img, const QRectF& area, int count, uint32_t seed) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng(seed);
    const QColor colours[] = {kAmber, kRed, QColor(0xf0, 0xf0, 0xf0), QColor(0x3c, 0x8c, 0xe8), QColor(0xff, 0xd8, 0x50)};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        // A piece can land anywhere in `area`. Pieces are not clipped to it, so they can stick out
        // past its edges.
        const QPointF c(rng.Uniform(area.left(), area.right()), rng.Uniform(area.top(), area.bottom()));
        p.save();
        p.translate(c);
        p.rotate(rng.Uniform(0, 180));
        // Pieces are 3 to 7 px long and 1.5 to 3.5 px wide. Half of them are cut to 40 % of that
        // width, as if seen edge-on.
        const double w = rng.Uniform(3, 7), h = rng.Uniform(1.5, 3.5) * (rng.Uniform() < 0.5 ? 0.4 : 1.0);
        QColor col = colours[rng.Int(0, 4)];
        p.setBrush(col);
        p.drawRect(QRectF(-w / 2, -h / 2, w, h));
        p.setBrush(QColor(255, 255, 255, 50));
        // The top third of each piece gets a faint white sheen.
        p.drawRect(QRectF(-w / 2, -h / 2, w, h / 3));
        // restore undoes the translate and rotate before the next piece.
        p.restore();
    }
}

void Finish(QImage& img, uint32_t seed) {
    {
        QPainter p(&img);
        // The slogan's band: the top of the picture goes down into the dark.
        QLinearGradient band(0, 0, 0, 130);
        // The band covers the top 130 px, from alpha 235 down to 0. The slogan's light text
        // therefore always sits on near black.
        band.setColorAt(0.0, QColor(0, 0, 0, 235));
        band.setColorAt(0.55, QColor(0, 0, 0, 150));
        band.setColorAt(1.0, QColor(0, 0, 0, 0));
        p.fillRect(QRectF(0, 0, kW, 130), band);
        // The corners darken, drawing the eye to the middle.
        QRadialGradient vignette(QPointF(kW / 2.0, kH * 0.55), kW * 0.72);
        vignette.setColorAt(0.0, QColor(0, 0, 0, 0));
        vignette.setColorAt(0.7, QColor(0, 0, 0, 30));
        vignette.setColorAt(1.0, QColor(0, 0, 0, 170));
        p.fillRect(img.rect(), vignette);
    }
    // Grain comes last, over the darkening as well, so the whole slide shares one texture.
    Grain(img, img.rect(), 3.5f, seed);
}

}  // namespace assetgen::art::intro

namespace assetgen::art::intro {

void WavingFlag(QImage& img, const QRectF& r, double poleFoot, const std::function<QColor(double, double)>& colourAt,
                double phase) {
    // The cloth is drawn as a 60 × 36 grid of four-sided patches, each patch following the bent
    // surface.
    constexpr int kCols = 60, kRows = 36;
    // Where a point of the cloth lies: waves run from the pole to the free end
    // and grow on the way, and the cloth sags a little as it goes.
    auto at = [&](double u, double v) {
        // The wave makes 1.6 cycles along the cloth, and `phase` shifts it, so successive phases
        // make the flag wave.
        const double wave = std::sin((u * 1.6 + phase) * 2 * kPi);
        const double x = r.left() + u * r.width() * (0.96 + 0.04 * std::cos((u + phase) * 2 * kPi));
        // Both the wave's height and the sag grow with u, so the edge at the pole (u = 0) stays
        // straight. At the free end the wave reaches ±10 % of the height and the sag 6 % down.
        const double y = r.top() + v * r.height() + wave * u * r.height() * 0.1 + u * u * r.height() * 0.06;
        return QPointF(x, y);
    };
    auto light = [&](double u) {
        // The slope of the wave decides how the light falls on the cloth.
        const double slope = std::cos((u * 1.6 + phase) * 2 * kPi) * u;
        // The brightness factor lies between 1 - 0.38u and 1 + 0.38u. At the free end that is 0.62
        // to 1.38, and colours are clamped to range below.
        return 1.0 + 0.38 * slope;
    };
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // A soft shadow of the cloth behind it.
        for (int i = 0; i < kCols; ++i)
            for (int j = 0; j < kRows; ++j) {
                // Each patch takes the colour of its middle point from `colourAt`, shaded by the
                // light at that u.
                const double u0 = double(i) / kCols, u1 = double(i + 1) / kCols;
                const double v0 = double(j) / kRows, v1 = double(j + 1) / kRows;
                const QPointF quad[] = {at(u0, v0), at(u1, v0), at(u1, v1), at(u0, v1)};
                QColor c = colourAt((u0 + u1) / 2, (v0 + v1) / 2);
                const double k = light((u0 + u1) / 2);
                c = QColor::fromRgbF(std::clamp(c.redF() * k, 0.0, 1.0), std::clamp(c.greenF() * k, 0.0, 1.0),
                                     std::clamp(c.blueF() * k, 0.0, 1.0));
                // The pen is the patch's own colour, 0.7 px wide, so neighbouring patches overlap
                // and no background shows through the antialiased seams.
                p.setPen(QPen(c, 0.7));
                p.setBrush(c);
                p.drawPolygon(quad, 4);
            }
        // The pole: a chrome tube with a gold ball on top.
        const double px = r.left() - 5;
        QLinearGradient pole(px - 5, 0, px + 5, 0);
        pole.setColorAt(0.0, QColor(0x40, 0x46, 0x52));
        pole.setColorAt(0.4, QColor(0xe0, 0xe6, 0xf0));
        pole.setColorAt(1.0, QColor(0x30, 0x34, 0x3c));
        p.setPen(Qt::NoPen);
        p.setBrush(pole);
        p.drawRect(QRectF(px - 5, r.top() - 6, 10, poleFoot - r.top() + 6));
        QRadialGradient ball(QPointF(px - 3, r.top() - 16), 11);
        ball.setColorAt(0.0, QColor(0xff, 0xe8, 0xa0));
        ball.setColorAt(0.6, QColor(0xe0, 0x98, 0x20));
        ball.setColorAt(1.0, QColor(0x70, 0x40, 0x08));
        p.setBrush(ball);
        p.drawEllipse(QPointF(px, r.top() - 12), 9, 9);
    }
    // A fine weave over the cloth.
    Grain(img, r.adjusted(0, -r.height() * 0.1, 0, r.height() * 0.2).toRect(), 3, 77);
}

}  // namespace assetgen::art::intro
