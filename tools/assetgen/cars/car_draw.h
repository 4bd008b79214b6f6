#pragma once
// Drawing kit shared by the car painters. Cars are drawn in "design units":
// the big 240 x 110 picture has one unit per pixel, x = 0 is the middle of
// the picture, the ground is at y = 0 and heights are measured upwards (so a
// point `h` units high is at y = -h). The small dealer picture draws the same
// vehicle at a smaller scale with fewer fine details.
#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <vector>

#include "cars/car_looks.h"

namespace assetgen::art::cars {

struct Ctx {
    QPainter& p;
    double scale;  // device pixels per design unit
    bool small;    // the dealer's thumbnail: fewer, bolder details
    // A width given in device pixels, in design units.
    double Px(double devicePixels) const { return devicePixels / scale; }
};

inline QPointF At(double x, double h) { return QPointF(x, -h); }
// The box from (x0, h0) to (x1, h1).
inline QRectF Box(double x0, double h0, double x1, double h1) { return QRectF(QPointF(x0, -h1), QPointF(x1, -h0)); }

QColor Rgb(std::uint32_t rgb);
QColor Mix(const QColor& a, const QColor& b, double t);
// k > 0 moves towards white, k < 0 towards a cool near-black.
QColor Tint(const QColor& c, double k);
QColor Alpha(QColor c, int alpha);

// An outline corner: position and how round the corner is.
struct Pt {
    double x, h, r;
};
// A closed outline through the points with each corner rounded off.
QPainterPath Rounded(const std::vector<Pt>& pts);
// A closed polygon in (x, h) points, no rounding.
QPainterPath Poly(std::initializer_list<QPointF> xh);

struct WheelLook {
    Rim rim = Rim::Steel;
    QColor paint;            // for painted rims
    double rimFrac = 0.6;    // rim radius / tyre radius
    bool whitewall = false;
    bool slick = false;      // racing slick: smooth, a little lettering stripe
    bool spokedBike = false; // thin laced bicycle-style spokes
    bool tread = false;      // tractor lugs around the tyre
    double width = 0;        // >0: show the tread face on the near side (for wide slicks)
};
// A wheel standing on the ground at x with tyre radius r.
void DrawWheel(Ctx& c, double x, double r, const WheelLook& w, double groundH = 0);
// A soft shadow on the ground from x0 to x1 and darker blots under the tyres.
void GroundShadow(Ctx& c, double x0, double x1, std::initializer_list<std::pair<double, double>> tyres);

// Paint shading for a body panel whose top and bottom are at the given heights;
// `belt` is where the sky reflection gives way to the darker flank.
QLinearGradient PaintGradient(const QColor& c, double top, double belt, double bottom);
// The same idea for small parts: a simple top-lit gradient.
QLinearGradient PartGradient(const QColor& c, double top, double bottom, double light = 0.35, double dark = 0.35);
QLinearGradient ChromeGradient(double top, double bottom);
// Glass with a sky reflection and a diagonal glint, clipped to `glass`.
void PaintGlass(Ctx& c, const QPainterPath& glass, double top, double bottom, bool tint);
// Roundness: the ends of a panel turn away from the viewer and darken.
void ShadeEnds(Ctx& c, const QPainterPath& clip, double x0, double x1, double top, double bottom);

// A headlight or tail lamp as seen from the side.
void Lamp(Ctx& c, const QRectF& r, const QColor& colour, bool lit);
// A race number roundel.
void NumberRoundel(Ctx& c, QPointF centre, double radius, int number, const QColor& ring);
// Flame licks running back from x0 (front) over the band lo..hi.
QPainterPath FlamePath(double x0, double length, double lo, double hi, int tongues);
void PaintFlames(Ctx& c, const QPainterPath& clip, const QPainterPath& flames, const QColor& base);
// Supercharger, injector hat and its belt drive standing on a bonnet at (x, h).
void Blower(Ctx& c, double x, double h, double size);
// Rear drag parachute pack at the tail.
void ChutePack(Ctx& c, double x, double h, const QColor& colour);

// Paints any vehicle by its row; Extent says where it lands at full size.
void PaintVehicle(Ctx& c, const CarLook& look);
void PaintCar(Ctx& c, const CarLook& look);
QRectF Extent(const CarLook& look);

// The special machines (machines.cpp).
void PaintMotorbike(Ctx& c, const CarLook& look);
void PaintMower(Ctx& c, const CarLook& look);
void PaintTractor(Ctx& c, const CarLook& look);
void PaintDragster(Ctx& c, const CarLook& look);
void PaintLorry(Ctx& c, const CarLook& look);
void PaintHotRod(Ctx& c, const CarLook& look);

}  // namespace assetgen::art::cars
