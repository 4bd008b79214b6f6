#pragma once
// The race's pictures: the strip, the screens around it, the lights, the
// things on the road, the dashboard and the sponsors' stickers, and the small
// helpers they share so that they all shade, blend and letter things alike.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QString>

namespace assetgen::art {

// The drag strip from straight above (340 x 600), cars driving down the two
// lanes of the road at x 85..255; `grade` 1 is a village strip, 6 a world
// final, and everything around the road grows grander in between.
QImage StripBackground(int grade);
// The race screen behind the strip (800 x 600): title and result panel on the
// left, the gauge console on the right.
QImage RaceScreenBackground();
// The points-table screen (800 x 600): two table panels and two picture frames.
QImage PointsTableBackground();

enum class StartLamp { Off, Red, Green };
// A 44 x 44 lamp for the light tree.
QImage StartLampPicture(StartLamp lamp);
// The 100 x 190 light tree housing with three empty lamp sockets.
QImage LightTreeHousing();

// The hare on the road (36 x 40): sitting, or leaping away in a puff of dust.
QImage HarePicture(bool leaping);
// Things lying on the strip: an oil spill (96 x 72), debris (40 x 40) and a
// lost exhaust pipe (14 x 48).
QImage OilSpill();
QImage DebrisPicture();
QImage LoosePipe();

// The dashboard: a rev-counter dial without its needle (180 x 180), the LED
// bar housing (200 x 44) and its lit bar (134 x 20), a decorative cluster of
// small gauges (190 x 90), the nitrous bar (180 x 16), fuzzy dice (64 x 80)
// and a steering wheel (150 x 150).
QImage RevCounterDial();
QImage DigitalGaugeHousing();
QImage DigitalGaugeBar();
QImage GaugeCluster();
QImage NitrousBar();
QImage FuzzyDice();
QImage SteeringWheel();

// A 40 x 20 bonnet sticker of sponsor `number` (1..26).
QImage SponsorSticker(int number);
// How many sponsors have a sticker.
inline constexpr int kStickerCount = 26;

}  // namespace assetgen::art

namespace assetgen::art::race {

inline constexpr double kPi = 3.14159265358979323846;

inline QColor Shade(const QColor& c, double k) {
    // k > 0 towards white, k < 0 towards black.
    if (k >= 0)
        return QColor::fromRgbF(c.redF() + (1 - c.redF()) * k, c.greenF() + (1 - c.greenF()) * k, c.blueF() + (1 - c.blueF()) * k, c.alphaF());
    return QColor::fromRgbF(c.redF() * (1 + k), c.greenF() * (1 + k), c.blueF() * (1 + k), c.alphaF());
}

inline QColor Blend(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

// The outline of `text` in `font`, centred on `centre`.
inline QPainterPath TextPath(const QString& text, const QFont& font, QPointF centre) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF b = path.boundingRect();
    path.translate(centre - b.center());
    return path;
}

}  // namespace assetgen::art::race

class QPainter;
class QRectF;

namespace assetgen::art::race {

// A recess let into a surface: darker than the panels, lit from above, so a
// read-out or a picture put into it looks set in.
void DrawWell(QPainter& p, const QRectF& r, double radius = 6);

}  // namespace assetgen::art::race
