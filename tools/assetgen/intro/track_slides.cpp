// The intro's slides at the strip and on the road: the start line, the
// lights, the runs, the big classes and the world tour.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

#include "backdrops/backdrop_art.h"
#include "career/career_art.h"
#include "common/paint.h"
#include "intro/intro_art.h"
#include "intro/intro_slides.h"

namespace assetgen::art::intro {

using namespace paint;

namespace {

constexpr double kNearLane = 505;  // the near lane's floor on the track-side set
constexpr double kFarLane = 440;

// The set a little out of focus and darker, so what stands in front reads first.
void Soften(QImage& img, int blur, int darken) {
    Blur(img, blur);
    QPainter p(&img);
    p.fillRect(img.rect(), QColor(0, 0, 0, darken));
}

// The start line painted across the near lane, seen from the side.
void StartLine(QImage& img, double x) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath line;
    line.moveTo(x - 6, kNearLane - 48);
    line.lineTo(x + 2, kNearLane - 48);
    line.lineTo(x + 18, kNearLane + 22);
    line.lineTo(x + 4, kNearLane + 22);
    line.closeSubpath();
    p.fillPath(line, QColor(0xf0, 0xf2, 0xf4, 200));
}

}  // namespace

QImage AtTheStartLine() {
    QImage img = TrackSide(101, kNearLane);
    StartLine(img, 540);
    // The rival waits in the far lane, the player's car is staged at the line
    // with the rear tyres still smoking from the burnout.
    PlaceCar(img, "Picture91", 470, kFarLane, 250);
    LightTree(img, QPointF(650, kNearLane - 40), 0.8, Lamp::Red, Lamp::Off, Lamp::Off);
    Smoke(img, QPointF(320, kNearLane), -260, 170, 11);
    PlaceCar(img, "Picture54", 420, kNearLane, 330);
    Smoke(img, QPointF(300, kNearLane + 2), -120, 60, 12, 120);
    Finish(img, 1);
    return img;
}

QImage ReactionTime() {
    QImage img = TrackSide(102, kNearLane);
    Soften(img, 3, 90);
    // The tree close up with all three lamps gone green, and the clock that
    // took the driver's reaction.
    LightTree(img, QPointF(190, 700), 1.6, Lamp::Green, Lamp::Green, Lamp::Green);
    TimingBoard(img, QRectF(400, 250, 350, 150), QStringLiteral("REAKTIOAIKA"), QStringLiteral("0,500"));
    PlaceCar(img, "Picture57", 560, 590, 300);
    Finish(img, 2);
    return img;
}

QImage NineSecondPass() {
    QImage img = TrackSide(103, kNearLane);
    Soften(img, 1, 30);
    TimingBoard(img, QRectF(470, 150, 290, 118), QStringLiteral("AIKA  402 m"), QStringLiteral("9,00"));
    PlaceSpeedingCar(img, "Picture41", 400, kNearLane + 20, 460);
    Finish(img, 3);
    return img;
}

QImage WinRaces() {
    QImage img = TrackSide(104, kNearLane);
    // The winner at the finish, the chequered flag over it and paper in the air.
    WavingFlag(img, QRectF(90, 170, 230, 150), kNearLane - 10,
               [](double u, double v) {
                   const bool dark = (static_cast<int>(u * 8) + static_cast<int>(v * 5)) % 2 == 0;
                   return dark ? QColor(0x18, 0x1a, 0x20) : QColor(0xf0, 0xf0, 0xf0);
               },
               0.15);
    PlaceCar(img, "Picture59", 500, kNearLane, 360);
    Confetti(img, QRectF(260, 130, 520, 330), 170, 104);
    Finish(img, 4);
    return img;
}

QImage FeelTheDrive() {
    QImage img(kW, kH, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::black);
    // An evening road through the countryside: the last of the sun behind the hills.
    constexpr double kHorizon = 360;
    Sky(img, QColor(0x0a, 0x10, 0x24), QColor(0xe0, 0x78, 0x30), kHorizon, 40, 105);
    Glow(img, [](QPainter& p) {
        QRadialGradient sun(QPointF(560, kHorizon - 10), 160);
        sun.setColorAt(0.0, QColor(0xff, 0xd0, 0x80, 220));
        sun.setColorAt(0.25, QColor(0xff, 0x90, 0x40, 120));
        sun.setColorAt(1.0, QColor(0xff, 0x60, 0x20, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(sun);
        p.drawEllipse(QPointF(560, kHorizon - 10), 160, 160);
    }, 8);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        Rng rng(105);
        // Two ranges of hills and a line of spruce, darker nearer.
        for (int layer = 0; layer < 2; ++layer) {
            QPainterPath hills;
            hills.moveTo(0, kH);
            const double base = kHorizon - 30 + layer * 26;
            for (double x = 0; x <= kW; x += 20)
                hills.lineTo(x, base - 30 * std::sin(x / (140.0 + layer * 60) + layer) - 14 * std::sin(x / 47.0));
            hills.lineTo(kW, kH);
            hills.closeSubpath();
            p.fillPath(hills, layer == 0 ? QColor(0x3a, 0x2a, 0x3a) : QColor(0x1c, 0x18, 0x24));
        }
        for (double x = -10; x < kW + 10; x += rng.Uniform(9, 16)) {
            const double h = rng.Uniform(26, 60), base = kHorizon + 30;
            QPainterPath tree;
            tree.moveTo(x, base - h);
            tree.lineTo(x + h * 0.22, base);
            tree.lineTo(x - h * 0.22, base);
            tree.closeSubpath();
            p.fillPath(tree, QColor(0x0c, 0x10, 0x12));
        }
        // The field, then the road with its centre line catching the low sun.
        QLinearGradient field(0, kHorizon + 28, 0, kH);
        field.setColorAt(0.0, QColor(0x2a, 0x22, 0x18));
        field.setColorAt(1.0, QColor(0x10, 0x0e, 0x0a));
        p.fillRect(QRectF(0, kHorizon + 28, kW, kH - kHorizon - 28), field);
        QLinearGradient road(0, 450, 0, 560);
        road.setColorAt(0.0, QColor(0x3a, 0x36, 0x38));
        road.setColorAt(1.0, QColor(0x1c, 0x1a, 0x1c));
        p.fillRect(QRectF(0, 450, kW, 110), road);
        p.fillRect(QRectF(0, 452, kW, 2), QColor(0xe0, 0xc0, 0x90, 120));
        for (double x = 10; x < kW; x += 70) p.fillRect(QRectF(x, 500, 38, 3), QColor(0xf0, 0xe0, 0xa0, 200));
    }
    Grain(img, QRect(0, 388, kW, kH - 388), 6, 106);
    PlaceSpeedingCar(img, "Picture101", 400, 540, 360);
    Finish(img, 5);
    return img;
}

QImage FeelTheAcceleration() {
    QImage img = TrackSide(106, kNearLane);
    Soften(img, 2, 40);
    // The launch: the nose lifts and the rear tyres bury themselves in smoke.
    Smoke(img, QPointF(350, kNearLane), -340, 220, 16);
    QImage car(kW, kH, QImage::Format_ARGB32_Premultiplied);
    car.fill(Qt::transparent);
    PlaceSpeedingCar(car, "Picture56", 470, kNearLane, 380);
    QPainter p(&img);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Rotated about the rear tyre's contact patch.
    p.translate(360, kNearLane);
    p.rotate(-5);
    p.translate(-360, -kNearLane);
    p.drawImage(0, 0, car);
    p.end();
    Finish(img, 6);
    return img;
}

QImage AmericanCars() {
    QImage img = TrackSide(107, kNearLane);
    // Big American iron lined up in the pits, chrome and fins in the lights.
    PlaceCar(img, "Picture53", 610, kFarLane - 10, 250);
    PlaceCar(img, "Picture66", 230, kFarLane + 30, 300);
    PlaceCar(img, "Picture91", 500, kNearLane + 50, 380);
    Finish(img, 7);
    return img;
}

QImage AroundTheWorld() {
    QImage img = backdrop::WorldTour();
    {
        QPainter p(&img);
        p.fillRect(img.rect(), QColor(0, 0, 0, 30));
        // A dark stage at the foot of the map for the car.
        QLinearGradient floor(0, 430, 0, kH);
        floor.setColorAt(0.0, QColor(0x0a, 0x0e, 0x16, 0));
        floor.setColorAt(0.3, QColor(0x0a, 0x0e, 0x16, 230));
        floor.setColorAt(1.0, QColor(0x04, 0x05, 0x08, 255));
        p.fillRect(QRectF(0, 430, kW, kH - 430), floor);
    }
    PlaceCar(img, "Picture29", 400, 540, 420, false, 0.3);
    Finish(img, 8);
    return img;
}

QImage MercilessRacing() {
    QImage img = TrackSide(108, kNearLane);
    Soften(img, 2, 30);
    // Side by side down the strip, neither giving an inch.
    PlaceSpeedingCar(img, "Picture57", 520, kFarLane - 10, 270);
    PlaceSpeedingCar(img, "Picture35", 430, kNearLane + 20, 380);
    Finish(img, 9);
    return img;
}

QImage FunnyCars() {
    QImage img = TrackSide(109, kNearLane);
    // A funny car's burnout: the body up, the slicks spinning in their own smoke
    // and fire out of the pipes.
    Smoke(img, QPointF(300, kNearLane), -330, 250, 19);
    PlaceCar(img, "Picture88", 420, kNearLane, 420);
    Flame(img, QPointF(498, kNearLane - 58), 118, 80, 18);
    Flame(img, QPointF(516, kNearLane - 58), 100, 70, 16);
    Smoke(img, QPointF(280, kNearLane + 4), -140, 70, 20, 150);
    Finish(img, 10);
    return img;
}

QImage EnginePower() {
    QImage img = TrackSide(110, kNearLane);
    Soften(img, 4, 110);
    // The hot rod close up: the blower, the open pipes spitting flame.
    PlaceCar(img, "Picture16", 380, 585, 760);
    Flame(img, QPointF(282, 538), 186, 130, 30);
    Glow(img, [](QPainter& p) {
        QRadialGradient heat(QPointF(420, 420), 220);
        heat.setColorAt(0.0, QColor(0xff, 0x70, 0x20, 60));
        heat.setColorAt(1.0, QColor(0xff, 0x70, 0x20, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(heat);
        p.drawEllipse(QPointF(420, 420), 220, 220);
    }, 10);
    Finish(img, 11);
    return img;
}

QImage TopFuels() {
    QImage img = TrackSide(111, kNearLane);
    // Eight thousand horsepower leaving the line: a wall of smoke behind the
    // slicks and the headers lit.
    Smoke(img, QPointF(260, kNearLane), -300, 260, 21);
    PlaceCar(img, "Picture36", 420, kNearLane, 560);
    Flame(img, QPointF(314, kNearLane - 100), 112, 80, 20);
    Flame(img, QPointF(334, kNearLane - 100), 92, 70, 18);
    Smoke(img, QPointF(200, kNearLane + 4), -160, 80, 22, 170);
    Finish(img, 12);
    return img;
}

}  // namespace assetgen::art::intro
