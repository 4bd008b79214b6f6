// Cars seen from straight above for the strip: 38 x 76, nose down. Every
// ordinary car is one plan view shaped by a handful of proportions per body
// style (where the windscreen and the rear window fall, how the nose and tail
// taper); the machines that are not cars have painters of their own. Paint,
// second colour and extras come from the same look row as the side views.
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "cars/car_art.h"
#include "cars/car_draw.h"
#include "cars/car_looks.h"
#include "common/paint.h"

namespace assetgen::art {

namespace {

using namespace cars;

constexpr int kW = 38, kH = 76;
constexpr int kSS = 4;  // painted four times larger, then scaled down
constexpr double kMaxLen = 71, kMaxWid = 33;
constexpr double kPi = 3.14159265358979323846;

// The player's own car: a plain saloon in grey-blue.
constexpr CarLook kOwnLook{"Oma", Style::Saloon, 0x6a7c96, 0x202020, 0, Rim::Steel, 0, 100, 100};

// A closed outline through (x, y, corner radius) points, corners rounded.
struct Corner {
    double x, y, r;
};
QPainterPath Outline(std::initializer_list<Corner> pts) {
    std::vector<Pt> v;
    for (const Corner& c : pts) v.push_back({c.x, -c.y, c.r});
    return Rounded(v);
}

QPainterPath RoundRect(double x0, double y0, double x1, double y1, double r) {
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(x0, y0), QPointF(x1, y1)), r, r);
    return path;
}

// What a body seen from above has besides its proportions, combined as bits.
enum PlanFeature : unsigned {
    kOpenTop = 1u << 0,      // no roof: the cockpit shows between rw1 and ws0
    kFenders = 1u << 1,      // separate round wings proud of a narrower body
    kTailLouvres = 1u << 2,  // engine lid at the back
    kMidLouvres = 1u << 3,   // engine cover behind the cabin
    kSideIntakes = 1u << 4,
    kRoundLamps = 1u << 5,
    kFins = 1u << 6,
};

// Proportions of a body seen from above. Lengths along the car are fractions
// of its length measured from the tail (the top of the picture).
struct Plan {
    double len, wid;
    double tailW, noseW;      // width at the very ends
    double tailR, noseR;      // how round the corners are
    double tailBow, noseBow;  // how far the middle of each end bulges
    double rw0, rw1;          // rear window: from, to
    double ws0, ws1;          // windscreen: from (roof edge), to (bonnet)
    double cabinW, roofW;     // roofW 0: a glass canopy instead of a roof
    double rearAxle, frontAxle;
    double tyreW, tyreL;
    double bedTo;             // pick-ups: the load bed runs from the tail to here
    unsigned features;

    bool Has(PlanFeature f) const { return (features & f) != 0; }
};

struct PlanRow {
    Style style;
    std::uint32_t when;  // the option that picks this row instead of the style's plain one; 0 for that one
    Plan plan;
};

// One row per body style at its normal length, a style's option rows before
// its plain one. Columns: style, option, then the Plan: length, width, tail
// and nose width, tail and nose roundness, tail and nose bow, rear window
// from and to, windscreen from and to, cabin and roof width, rear and front
// axle, tyre width and length, load bed to, features.
constexpr PlanRow kPlans[] = {
    {Style::SmallSaloon70,  0,       {60, 26, 0.92, 0.86, 2.5, 2.5, 0.3, 0.4, 0.21, 0.31, 0.56, 0.66, 0.8,  0.68, 0.19, 0.81, 4,   9,   0,    0}},
    {Style::SmallHatch70,   0,       {56, 25, 0.92, 0.86, 3,   3,   0.8, 1.5, 0.05, 0.17, 0.55, 0.67, 0.8,  0.68, 0.19, 0.81, 4,   9,   0,    0}},
    {Style::SmallBox70,     0,       {56, 25, 0.92, 0.86, 2.5, 3,   0.2, 1.5, 0.03, 0.08, 0.56, 0.66, 0.8,  0.72, 0.19, 0.81, 4,   9,   0,    0}},
    {Style::Mini,           0,       {48, 23, 0.92, 0.86, 4,   5,   0.8, 1.5, 0.05, 0.13, 0.62, 0.73, 0.84, 0.74, 0.14, 0.86, 3.6, 7,   0,    kRoundLamps}},
    {Style::RoundTiny,      0,       {47, 23, 0.84, 0.8,  8,   8,   2,   2.5, 0.12, 0.22, 0.56, 0.68, 0.8,  0.68, 0.19, 0.81, 3.4, 7,   0,    kTailLouvres | kRoundLamps}},
    {Style::Beetle,         0,       {56, 27, 0.7,  0.62, 8,   9,   2.5, 3,   0.16, 0.26, 0.54, 0.63, 0.7,  0.58, 0.19, 0.81, 4,   9,   0,    kFenders | kTailLouvres | kRoundLamps}},
    {Style::RoundFastback,  0,       {60, 26, 0.92, 0.72, 7,   8,   2,   3,   0.09, 0.3,  0.56, 0.67, 0.8,  0.68, 0.19, 0.81, 4,   9,   0,    kRoundLamps}},
    {Style::Hatch,          0,       {58, 27, 0.92, 0.86, 3,   3.5, 0.5, 0.8, 0.04, 0.16, 0.52, 0.66, 0.8,  0.68, 0.19, 0.81, 4,   9,   0,    0}},
    {Style::Hatch90,        0,       {58, 28, 0.92, 0.82, 5,   6,   1.2, 2,   0.04, 0.16, 0.5,  0.66, 0.8,  0.68, 0.19, 0.81, 4,   9,   0,    0}},
    {Style::Saloon,         0,       {64, 28, 0.92, 0.86, 3,   3.5, 0.5, 0.8, 0.17, 0.29, 0.57, 0.69, 0.8,  0.68, 0.19, 0.81, 4,   9,   0,    0}},
    {Style::Saloon90,       0,       {65, 29, 0.92, 0.82, 5,   6,   1.3, 2.2, 0.15, 0.29, 0.56, 0.7,  0.8,  0.68, 0.19, 0.81, 4,   9,   0,    0}},
    {Style::BigSaloon,      0,       {70, 30, 0.92, 0.86, 3,   3,   0.4, 0.6, 0.2,  0.3,  0.55, 0.65, 0.8,  0.68, 0.19, 0.81, 4,   9,   0,    0}},
    {Style::Estate,         0,       {66, 29, 0.92, 0.86, 3,   3.5, 0.3, 1.5, 0.02, 0.07, 0.56, 0.68, 0.8,  0.72, 0.19, 0.81, 4,   9,   0,    0}},
    {Style::Coupe,          0,       {64, 28, 0.92, 0.86, 4,   4.5, 0.8, 1.4, 0.17, 0.33, 0.52, 0.64, 0.8,  0.64, 0.19, 0.81, 4,   9,   0,    0}},
    {Style::Classic60,      0,       {66, 29, 0.92, 0.86, 5,   5,   1,   1.5, 0.2,  0.3,  0.55, 0.66, 0.8,  0.68, 0.19, 0.81, 4,   9,   0,    kRoundLamps}},
    {Style::Classic50,      0,       {72, 32, 1,    0.86, 1.5, 5,   0.2, 1.2, 0.25, 0.33, 0.55, 0.64, 0.8,  0.68, 0.19, 0.81, 4,   9,   0,    kRoundLamps | kFins}},
    {Style::LeadSled,       0,       {72, 31, 0.8,  0.84, 8,   8,   2,   2.5, 0.2,  0.33, 0.52, 0.6,  0.8,  0.6,  0.19, 0.81, 4,   9,   0,    kRoundLamps}},
    {Style::LandYacht,      0,       {72, 32, 0.92, 0.86, 2.5, 2.5, 0.3, 0.5, 0.2,  0.31, 0.54, 0.63, 0.8,  0.68, 0.19, 0.81, 4,   9,   0,    0}},
    {Style::Muscle,         0,       {68, 31, 0.92, 0.86, 2.5, 3,   0.4, 0.6, 0.2,  0.31, 0.53, 0.64, 0.8,  0.68, 0.19, 0.81, 4,   9,   0,    0}},
    {Style::MuscleFastback, 0,       {66, 31, 0.92, 0.86, 3,   3,   0.4, 0.8, 0.12, 0.33, 0.53, 0.64, 0.8,  0.64, 0.19, 0.81, 4,   9,   0,    0}},
    {Style::Pickup,         0,       {70, 31, 0.92, 0.86, 2,   3,   0,   0.6, 0.41, 0.44, 0.58, 0.67, 0.8,  0.74, 0.19, 0.81, 4,   9,   0.4,  0}},
    {Style::KeiPickup,      0,       {46, 23, 0.92, 0.86, 1.5, 3,   0,   0.5, 0.51, 0.54, 0.82, 0.93, 0.88, 0.8,  0.22, 0.78, 3.2, 6.5, 0.5,  0}},
    {Style::CarPickup,      0,       {60, 26, 0.92, 0.86, 2,   3.5, 0,   1.5, 0.38, 0.41, 0.55, 0.66, 0.8,  0.68, 0.19, 0.81, 4,   9,   0.37, 0}},
    {Style::CoupeUtility,   0,       {70, 31, 0.92, 0.86, 2.5, 3,   0.2, 0.6, 0.35, 0.39, 0.51, 0.61, 0.8,  0.68, 0.19, 0.81, 4,   9,   0.34, 0}},
    {Style::Van,            0,       {66, 30, 0.92, 0.86, 2,   4,   0,   1,   0.01, 0.03, 0.79, 0.9,  0.9,  0.86, 0.2,  0.84, 4,   9,   0,    0}},
    {Style::Jeep,           0,       {52, 27, 0.92, 0.74, 1.5, 2,   0,   0,   0.16, 0.1,  0.54, 0.57, 0.86, 0.68, 0.19, 0.81, 4.6, 10,  0,    kOpenTop | kFenders}},
    {Style::Suv,            0,       {64, 30, 0.92, 0.86, 4,   4,   0.5, 1,   0.02, 0.07, 0.56, 0.68, 0.8,  0.72, 0.19, 0.81, 4.6, 10,  0,    0}},
    {Style::Roadster,       0,       {56, 26, 0.92, 0.76, 5,   7,   1.2, 2.5, 0.16, 0.28, 0.52, 0.56, 0.84, 0.68, 0.19, 0.81, 4,   9,   0,    kOpenTop | kRoundLamps}},
    {Style::Supercar,       kWedge,  {66, 32, 0.96, 0.44, 3,   6,   0.5, 5,   0.3,  0.38, 0.52, 0.68, 0.64, 0.52, 0.2,  0.82, 4,   9,   0,    kMidLouvres | kSideIntakes}},
    {Style::Supercar,       kBubble, {66, 32, 0.96, 0.6,  3,   6,   0.5, 4,   0.26, 0.38, 0.52, 0.72, 0.64, 0,    0.2,  0.82, 4,   9,   0,    kMidLouvres | kSideIntakes}},
    {Style::Supercar,       0,       {66, 32, 0.96, 0.6,  3,   6,   0.5, 4,   0.3,  0.38, 0.52, 0.68, 0.64, 0.52, 0.2,  0.82, 4,   9,   0,    kMidLouvres | kSideIntakes}},
    {Style::FrontGT,        0,       {68, 30, 0.92, 0.78, 4,   6,   1,   2.5, 0.13, 0.3,  0.44, 0.55, 0.74, 0.62, 0.19, 0.81, 4,   9,   0,    0}},
    {Style::Porsche911,     0,       {60, 28, 0.86, 0.66, 6,   9,   1.5, 3.5, 0.17, 0.34, 0.52, 0.64, 0.72, 0.6,  0.19, 0.81, 4,   9,   0,    kFenders | kTailLouvres | kRoundLamps}},
    {Style::Concept,        0,       {66, 30, 0.92, 0.62, 7,   10,  2,   4,   0.14, 0.2,  0.22, 0.74, 0.7,  0,    0.19, 0.81, 4,   9,   0,    0}},
    {Style::EggMpv,         0,       {58, 28, 0.92, 0.78, 6,   8,   1.5, 3,   0.03, 0.1,  0.6,  0.8,  0.84, 0.72, 0.19, 0.81, 4,   9,   0,    0}},
    {Style::RetroCruiser,   0,       {62, 29, 0.8,  0.58, 5,   7,   1,   2.5, 0.04, 0.12, 0.52, 0.64, 0.72, 0.64, 0.19, 0.81, 4,   9,   0,    kFenders}},
    {Style::Microcar,       0,       {40, 22, 0.92, 0.78, 6,   7,   1.5, 2,   0.06, 0.16, 0.5,  0.7,  0.86, 0.76, 0.16, 0.84, 3,   6,   0,    0}},
};

Plan PlanFor(const CarLook& look) {
    auto find = [](Style style, std::uint32_t options) -> const PlanRow* {
        for (const PlanRow& row : kPlans)
            if (row.style == style && (row.when == 0 || (options & row.when))) return &row;
        return nullptr;
    };
    // The machines have painters of their own; anything else without a row is planned as a saloon.
    const PlanRow* row = find(look.Body, look.Options);
    Plan p = (row != nullptr ? row : find(Style::Saloon, 0))->plan;
    const double k = std::clamp(look.Length / 100.0, 0.8, 1.2);
    p.len = std::min(kMaxLen, p.len * k);
    p.wid = std::min(kMaxWid, p.wid);
    p.tyreL *= std::clamp(look.WheelSize / 100.0, 0.9, 1.15);
    return p;
}

// ---------------------------------------------------------------------------
// Shared kit.

QLinearGradient PaintAcross(const QColor& c, double w, double lift = 0) {
    // Light from the upper left: the left flank catches it, the right falls away.
    QLinearGradient g(-w / 2, 0, w / 2, 0);
    g.setColorAt(0.0, Tint(c, -0.5 + lift));
    g.setColorAt(0.1, Tint(c, -0.05 + lift));
    g.setColorAt(0.3, Tint(c, 0.26 + lift));
    g.setColorAt(0.46, Tint(c, 0.1 + lift));
    g.setColorAt(0.72, Tint(c, lift));
    g.setColorAt(0.9, Tint(c, -0.25 + lift));
    g.setColorAt(1.0, Tint(c, -0.6 + lift));
    return g;
}

void FillPaint(QPainter& p, const QPainterPath& path, const QColor& c, double w, double lift = 0) {
    p.setPen(QPen(Tint(c, -0.7), 0.45));
    p.setBrush(PaintAcross(c, w, lift));
    p.drawPath(path);
}

// The ends of a panel curve down away from the eye and darken.
void ShadeLengthwise(QPainter& p, const QPainterPath& clip, double y0, double y1, int alpha = 90) {
    p.save();
    p.setClipPath(clip, Qt::IntersectClip);
    QLinearGradient g(0, y0, 0, y1);
    const double l = std::max(1.0, y1 - y0);
    g.setColorAt(0.0, QColor(0, 0, 0, alpha));
    g.setColorAt(std::min(0.45, 4.0 / l), QColor(0, 0, 0, 0));
    g.setColorAt(std::max(0.55, 1 - 4.0 / l), QColor(0, 0, 0, 0));
    g.setColorAt(1.0, QColor(0, 0, 0, alpha));
    p.fillRect(clip.boundingRect().adjusted(-1, -1, 1, 1), g);
    p.restore();
}

// A soft sky reflection running down the car, left of its centre line.
void Highlight(QPainter& p, const QPainterPath& clip, double w, double y0, double y1, int alpha = 46) {
    p.save();
    p.setClipPath(clip, Qt::IntersectClip);
    QLinearGradient g(-w * 0.32, 0, -w * 0.02, 0);
    g.setColorAt(0.0, QColor(255, 255, 255, 0));
    g.setColorAt(0.5, QColor(255, 255, 255, alpha));
    g.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(-w / 2, y0, w, y1 - y0), g);
    p.restore();
}

void Glass(QPainter& p, const QPainterPath& glass, double y0, double y1, bool tint) {
    const QRectF b = glass.boundingRect();
    QLinearGradient g(b.left(), y0, b.right(), y1);
    const int k = tint ? 0 : 1;
    g.setColorAt(0.0, k ? QColor(0x3c, 0x4c, 0x64) : QColor(0x1c, 0x22, 0x2c));
    g.setColorAt(0.45, k ? QColor(0x14, 0x1a, 0x26) : QColor(0x08, 0x0a, 0x0e));
    g.setColorAt(1.0, k ? QColor(0x44, 0x56, 0x70) : QColor(0x20, 0x26, 0x32));
    p.setPen(QPen(QColor(0x08, 0x0a, 0x0e), 0.45));
    p.setBrush(g);
    p.drawPath(glass);
    // Diagonal glints.
    p.save();
    p.setClipPath(glass, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, tint ? 26 : 48));
    for (double off : {-0.2, 0.25}) {
        const double x = b.left() + b.width() * (0.3 + off);
        QPainterPath band;
        band.moveTo(x, b.top());
        band.lineTo(x + 2.2, b.top());
        band.lineTo(x + 2.2 - b.height() * 0.5, b.bottom());
        band.lineTo(x - b.height() * 0.5, b.bottom());
        band.closeSubpath();
        p.drawPath(band);
    }
    p.restore();
}

void Tyre(QPainter& p, QPointF c, double w, double l, bool lugs = false) {
    const QRectF r(c.x() - w / 2, c.y() - l / 2, w, l);
    QLinearGradient g(r.left(), 0, r.right(), 0);
    g.setColorAt(0.0, QColor(0x0c, 0x0c, 0x0e));
    g.setColorAt(0.35, QColor(0x34, 0x35, 0x3a));
    g.setColorAt(1.0, QColor(0x0a, 0x0a, 0x0c));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(r, std::min(w, l) * 0.3, std::min(w, l) * 0.3);
    // Tread blocks across the face.
    p.setPen(QPen(QColor(0, 0, 0, lugs ? 200 : 90), lugs ? 0.9 : 0.35));
    for (double y = r.top() + (lugs ? 1.5 : 1.0); y < r.bottom() - 0.5; y += lugs ? 2.6 : 1.2) {
        if (lugs) {
            p.drawLine(QPointF(r.left() + 0.3, y), QPointF(c.x(), y + 1.1));
            p.drawLine(QPointF(c.x(), y + 1.1), QPointF(r.right() - 0.3, y));
        } else {
            p.drawLine(QPointF(r.left() + 0.3, y), QPointF(r.right() - 0.3, y));
        }
    }
}

void Lamp(QPainter& p, const QRectF& r, const QColor& c, bool round) {
    QRadialGradient g(r.center() - QPointF(r.width() * 0.2, r.height() * 0.2), std::max(r.width(), r.height()));
    g.setColorAt(0.0, Tint(c, 0.7));
    g.setColorAt(0.5, c);
    g.setColorAt(1.0, Tint(c, -0.4));
    p.setPen(QPen(Tint(c, -0.6), 0.3));
    p.setBrush(g);
    if (round) p.drawEllipse(r);
    else p.drawRoundedRect(r, 0.6, 0.6);
}

void Chrome(QPainter& p, const QRectF& r, double radius = 0.6) {
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0.0, QColor(0xf4, 0xf6, 0xfa));
    g.setColorAt(0.4, QColor(0x8a, 0x94, 0xa4));
    g.setColorAt(0.6, QColor(0xd8, 0xdc, 0xe4));
    g.setColorAt(1.0, QColor(0x50, 0x56, 0x62));
    p.setPen(QPen(QColor(0x2a, 0x30, 0x3a), 0.3));
    p.setBrush(g);
    p.drawRoundedRect(r, radius, radius);
}

// A race number roundel seen from above.
void Roundel(QPainter& p, QPointF c, double r, int number, const QColor& ring) {
    p.setPen(QPen(ring, 0.7));
    p.setBrush(QColor(0xf6, 0xf6, 0xf2));
    p.drawEllipse(c, r, r);
    QPainterPath text;
    text.addText(0, 0, paint::UiFont(40, true), QString::number(number));
    const QRectF tb = text.boundingRect();
    const double k = r * 1.2 / std::max(tb.width(), tb.height());
    QTransform t;
    t.translate(c.x(), c.y());
    t.scale(k, k);
    t.translate(-tb.center().x(), -tb.center().y());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x10, 0x10, 0x12));
    p.drawPath(t.map(text));
}

// Flame licks from the nose back over the bonnet.
void Flames(QPainter& p, const QPainterPath& clip, double w, double noseY, double length, const QColor& accent) {
    p.save();
    p.setClipPath(clip, Qt::IntersectClip);
    QPainterPath flames;
    const int tongues = 5;
    for (int i = 0; i < tongues; ++i) {
        const double x = -w / 2 + w * (i + 0.5) / tongues;
        const double len = length * (0.55 + 0.45 * std::pow(std::sin(1.3 + i * 2.3), 2));
        QPainterPath t;
        t.moveTo(x - w / tongues * 0.7, noseY);
        t.cubicTo(x - w / tongues * 0.5, noseY - len * 0.5, x + w / tongues * 0.6, noseY - len * 0.6, x + w / tongues * 0.15, noseY - len);
        t.cubicTo(x + w / tongues * 0.1, noseY - len * 0.55, x + w / tongues * 0.75, noseY - len * 0.35, x + w / tongues * 0.7, noseY);
        t.closeSubpath();
        flames = flames.united(t);
    }
    QLinearGradient g(0, noseY, 0, noseY - length);
    g.setColorAt(0.0, QColor(0xff, 0xe8, 0x50));
    g.setColorAt(0.4, accent);
    g.setColorAt(1.0, Tint(accent, -0.3));
    p.setPen(QPen(QColor(0x60, 0x10, 0x05, 160), 0.35));
    p.setBrush(g);
    p.drawPath(flames);
    p.restore();
}

// Supercharger and injector hat sticking up through a bonnet.
void BlowerTop(QPainter& p, double y, double w, double l) {
    Chrome(p, QRectF(-w / 2, y - l / 2, w, l), 1);
    p.setPen(QPen(QColor(0x30, 0x34, 0x3c, 150), 0.3));
    for (double x = -w / 2 + 1; x < w / 2 - 0.5; x += 1.1) p.drawLine(QPointF(x, y - l / 2 + 0.8), QPointF(x, y + l / 2 - 0.8));
    // The hat with its open mouth facing forwards.
    const QRectF hat(-w * 0.32, y - l * 0.12, w * 0.64, l * 0.62);
    p.setPen(QPen(QColor(0x05, 0x05, 0x06), 0.3));
    QLinearGradient hg(hat.left(), 0, hat.right(), 0);
    hg.setColorAt(0.0, QColor(0x2a, 0x2c, 0x32));
    hg.setColorAt(0.4, QColor(0x6a, 0x6e, 0x78));
    hg.setColorAt(1.0, QColor(0x14, 0x15, 0x18));
    p.setBrush(hg);
    p.drawRoundedRect(hat, 0.8, 0.8);
    p.setBrush(QColor(0x02, 0x02, 0x03));
    p.drawRoundedRect(QRectF(hat.left() + 0.6, hat.bottom() - 1.6, hat.width() - 1.2, 1.2), 0.4, 0.4);
}

// A rear wing on struts across the tail.
void RearWing(QPainter& p, double y, double span, double chord, const QColor& c, const QColor& plates) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRect(QRectF(-span / 2 + 1.5, y + 1.5, span - 1, chord));
    FillPaint(p, RoundRect(-span / 2, y, span / 2, y + chord, 0.6), c, span, 0.1);
    p.setPen(QPen(QColor(255, 255, 255, 60), 0.3));
    p.drawLine(QPointF(-span / 2 + 0.6, y + 0.6), QPointF(span / 2 - 0.6, y + 0.6));
    p.setPen(Qt::NoPen);
    p.setBrush(plates);
    p.drawRect(QRectF(-span / 2 - 0.4, y - 1, 1.2, chord + 2));
    p.drawRect(QRectF(span / 2 - 0.8, y - 1, 1.2, chord + 2));
}

// Where a body's paint work falls, as parts of its length and width. The
// livery's diagonal sweep runs from the front of the left flank back to the
// rear of the right one; `sweep` gives its corners along the length (left
// front, left rear, right rear, right front). The chequered band starts at
// `chequerAt`. The twin stripes over the top lie either side of the centre
// line, their outer edges `stripeOuter` out and each `stripeWidth` wide.
struct PaintWork {
    double sweep[4];
    double chequerAt;
    double stripeOuter, stripeWidth;
};
constexpr PaintWork kCarWork{{0.95, 0.75, 0.25, 0.45}, 0.8, 0.17, 0.12};
constexpr PaintWork kFunnyCarWork{{1.0, 0.8, 0.3, 0.5}, 0.62, 0.15, 0.1};

// The livery, chequers and top stripes that `options` asks for, on a body W
// wide and L long; the stripes run from y for `stripeLength`. The caller
// clips to the panel being painted and clears the pen.
void PaintWorkOnTop(QPainter& p, std::uint32_t options, const QColor& accent, double W, double L, const PaintWork& work,
                    double y, double stripeLength) {
    if (options & kLivery) {
        QPainterPath band;
        band.moveTo(-W, L * work.sweep[0]);
        band.lineTo(-W, L * work.sweep[1]);
        band.lineTo(W, L * work.sweep[2]);
        band.lineTo(W, L * work.sweep[3]);
        band.closeSubpath();
        p.setBrush(PaintAcross(accent, W));
        p.drawPath(band);
    }
    if (options & kCheckers) {
        const double sq = W / 10;
        for (int i = 0; i < 10; ++i)
            for (int j = 0; j < 2; ++j)
                p.fillRect(QRectF(-W / 2 + i * sq, L * work.chequerAt + j * sq, sq, sq), (i + j) % 2 ? QColor(0x14, 0x14, 0x16) : QColor(0xf2, 0xf2, 0xee));
    }
    if (options & kTopStripes) {
        p.setBrush(PaintAcross(accent, W));
        for (double s : {-1.0, 1.0}) p.drawRect(QRectF(s > 0 ? W * 0.05 : -W * work.stripeOuter, y, W * work.stripeWidth, stripeLength));
    }
}

// ---------------------------------------------------------------------------
// Ordinary cars.

QPainterPath BodyOutline(const Plan& pl) {
    const double L = pl.len, W = pl.Has(kFenders) ? pl.wid * 0.8 : pl.wid;
    const double ht = W / 2 * pl.tailW, hm = W / 2, hn = W / 2 * pl.noseW;
    return Outline({{0, 0, 20},
                    {ht, pl.tailBow, pl.tailR},
                    {hm, L * 0.3, 40},
                    {hm, L * 0.7, 40},
                    {hn, L - pl.noseBow, pl.noseR},
                    {0, L, 20},
                    {-hn, L - pl.noseBow, pl.noseR},
                    {-hm, L * 0.7, 40},
                    {-hm, L * 0.3, 40},
                    {-ht, pl.tailBow, pl.tailR}});
}

void PaintCarTop(QPainter& p, const CarLook& look, const Plan& pl) {
    const double L = pl.len, W = pl.wid;
    const QColor paintCol = Rgb(look.Paint), accent = Rgb(look.Accent);
    const std::uint32_t o = look.Options;
    const bool chrome = o & kChrome;
    const bool fenders = pl.Has(kFenders);
    const double ry = L * pl.rearAxle, fy = L * pl.frontAxle;
    const double tyreX = W / 2 - pl.tyreW / 2 + ((o & kFlares) ? 1.2 : 0.5);

    // Tyres first: the body covers all but their outer shoulders.
    for (double y : {ry, fy})
        for (double s : {-1.0, 1.0}) Tyre(p, QPointF(s * tyreX, y), pl.tyreW, pl.tyreL);

    QPainterPath body = BodyOutline(pl);
    if (fenders || (o & kFlares)) {
        // Wings or box flares standing proud over each wheel.
        const double fw = fenders ? W * 0.24 : 3.2, fl = pl.tyreL + (fenders ? 6 : 3);
        for (double y : {ry, fy})
            for (double s : {-1.0, 1.0}) {
                const double x0 = s * (W / 2 - fw), x1 = s * W / 2;
                body = body.united(RoundRect(std::min(x0, x1), y - fl / 2, std::max(x0, x1), y + fl / 2, fenders ? fw * 0.5 : 1.5));
            }
    }
    FillPaint(p, body, paintCol, W);

    // Body-level paint work, under the glass and the roof.
    p.save();
    p.setClipPath(body, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    if (o & kTwoToneLow) {
        QPainterPath inner = BodyOutline(pl);
        QTransform t;
        t.translate(0, L / 2);
        t.scale(0.84, 0.97);
        t.translate(0, -L / 2);
        p.setBrush(PaintAcross(accent, W));
        p.drawPath(body.subtracted(t.map(inner)));
    }
    PaintWorkOnTop(p, o, accent, W, L, kCarWork, -1, L + 2);
    if (o & kSideStripe) {
        p.setBrush(accent);
        for (double s : {-1.0, 1.0}) p.drawRect(QRectF(s * (W / 2 - 1.9) - 0.35, L * 0.08, 0.7, L * 0.84));
    }
    if (o & kFlames) Flames(p, body, W, L, L * 0.36, accent);
    p.restore();

    Highlight(p, body, W, 0, L);
    ShadeLengthwise(p, body, 0, L);

    // Shut lines: bonnet edges and its front, boot lid.
    p.setPen(QPen(QColor(0, 0, 0, 70), 0.35));
    const double bonnetFrom = L * pl.ws1 + 1.2;
    if (bonnetFrom < L - 6) {
        p.drawLine(QPointF(-W * 0.34, bonnetFrom), QPointF(-W * 0.3, L - 3));
        p.drawLine(QPointF(W * 0.34, bonnetFrom), QPointF(W * 0.3, L - 3));
    }
    if (pl.bedTo == 0 && L * pl.rw0 > 6) {
        p.drawLine(QPointF(-W * 0.33, 2.5), QPointF(-W * 0.34, L * pl.rw0 - 1));
        p.drawLine(QPointF(W * 0.33, 2.5), QPointF(W * 0.34, L * pl.rw0 - 1));
    }

    // Louvres and intakes.
    p.setPen(QPen(QColor(0, 0, 0, 120), 0.5));
    if (pl.Has(kTailLouvres))
        for (int i = 0; i < 5; ++i) {
            const double y = L * pl.rw0 * 0.35 + i * 1.3;
            p.drawLine(QPointF(-W * 0.16, y), QPointF(W * 0.16, y));
        }
    if (pl.Has(kMidLouvres))
        for (int i = 0; i < 6; ++i) {
            const double y = L * 0.08 + i * (L * (pl.rw0 - 0.1) / 6);
            p.drawLine(QPointF(-W * 0.22, y), QPointF(W * 0.22, y));
        }
    if (pl.Has(kSideIntakes)) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x08, 0x08, 0x0a, 200));
        for (double s : {-1.0, 1.0}) {
            QPainterPath in;
            in.moveTo(s * (W / 2 - 0.6), L * 0.33);
            in.lineTo(s * (W / 2 - 3.5), L * 0.4);
            in.lineTo(s * (W / 2 - 0.4), L * 0.45);
            in.closeSubpath();
            p.drawPath(in);
        }
    }
    if (pl.Has(kFins)) {
        // Tail fins running forward along the rear quarters.
        for (double s : {-1.0, 1.0}) {
            p.setPen(QPen(Tint(paintCol, 0.45), 0.6));
            p.drawLine(QPointF(s * (W / 2 - 1.2), 0.6), QPointF(s * (W / 2 - 1.6), L * 0.3));
            p.setPen(QPen(Tint(paintCol, -0.5), 0.4));
            p.drawLine(QPointF(s * (W / 2 - 2.0), 0.8), QPointF(s * (W / 2 - 2.3), L * 0.3));
        }
    }

    // Load bed of the pick-ups.
    if (pl.bedTo > 0) {
        const QPainterPath bed = RoundRect(-W / 2 + 1.8, 1.6, W / 2 - 1.8, L * pl.bedTo - 0.8, 1);
        QLinearGradient bg(-W / 2, 0, W / 2, 0);
        bg.setColorAt(0.0, QColor(0x1a, 0x1b, 0x1f));
        bg.setColorAt(0.4, QColor(0x34, 0x36, 0x3c));
        bg.setColorAt(1.0, QColor(0x16, 0x17, 0x1a));
        p.setPen(QPen(QColor(0, 0, 0, 160), 0.4));
        p.setBrush(bg);
        p.drawPath(bed);
        p.setPen(QPen(QColor(255, 255, 255, 26), 0.5));
        for (double x = -W / 2 + 4; x < W / 2 - 3; x += 2.4) p.drawLine(QPointF(x, 2.4), QPointF(x, L * pl.bedTo - 1.6));
        // Inner shadow of the bed's front wall.
        QLinearGradient sh(0, L * pl.bedTo - 4, 0, L * pl.bedTo - 0.8);
        sh.setColorAt(0.0, QColor(0, 0, 0, 0));
        sh.setColorAt(1.0, QColor(0, 0, 0, 110));
        p.setPen(Qt::NoPen);
        p.setBrush(sh);
        p.drawPath(bed);
    }

    // The glasshouse, or the open cockpit.
    const double cw = W * pl.cabinW;
    if (pl.Has(kOpenTop)) {
        const bool hood = o & kSoftTop;
        const double c0 = L * pl.rw1, c1 = L * pl.ws0;
        const QPainterPath tub = RoundRect(-cw / 2, c0, cw / 2, c1, 3);
        if (hood) {
            // Hood up: fabric stretched over bows, a small rear window.
            QLinearGradient hg(-cw / 2, 0, cw / 2, 0);
            hg.setColorAt(0.0, QColor(0x18, 0x19, 0x1c));
            hg.setColorAt(0.35, QColor(0x40, 0x42, 0x48));
            hg.setColorAt(1.0, QColor(0x14, 0x15, 0x18));
            p.setPen(QPen(QColor(0x05, 0x05, 0x06), 0.4));
            p.setBrush(hg);
            p.drawPath(RoundRect(-cw / 2, c0 - 1, cw / 2, c1, 3));
            p.setPen(QPen(QColor(0, 0, 0, 120), 0.4));
            for (double y = c0 + 3; y < c1 - 1; y += 3.5) p.drawLine(QPointF(-cw / 2 + 0.6, y), QPointF(cw / 2 - 0.6, y));
            Glass(p, RoundRect(-cw * 0.3, c0, cw * 0.3, c0 + 2.5, 0.8), c0, c0 + 2.5, false);
        } else {
            QRadialGradient tg(QPointF(0, (c0 + c1) / 2), cw);
            tg.setColorAt(0.0, QColor(0x2c, 0x26, 0x22));
            tg.setColorAt(1.0, QColor(0x0c, 0x0a, 0x09));
            p.setPen(QPen(QColor(0x05, 0x05, 0x06), 0.5));
            p.setBrush(tg);
            p.drawPath(tub);
            // Two seats, the tunnel between them, the wheel on the driver's side (left, which faces us on the right).
            const double seatL = std::min(10.0, (c1 - c0) * 0.6), seatW = cw * 0.34;
            for (double s : {-1.0, 1.0}) {
                const QRectF seat(s * cw * 0.23 - seatW / 2, c0 + 1.2, seatW, seatL);
                QLinearGradient sg(seat.left(), 0, seat.right(), 0);
                sg.setColorAt(0.0, QColor(0x1a, 0x12, 0x0e));
                sg.setColorAt(0.4, QColor(0x5a, 0x3e, 0x2c));
                sg.setColorAt(1.0, QColor(0x1a, 0x12, 0x0e));
                p.setPen(Qt::NoPen);
                p.setBrush(sg);
                p.drawRoundedRect(seat, 1.6, 1.6);
                p.setBrush(QColor(0, 0, 0, 70));
                p.drawRect(QRectF(seat.left() + 0.8, seat.top() + seatL * 0.35, seatW - 1.6, 0.5));
            }
            p.setBrush(QColor(0x22, 0x20, 0x1e));
            p.drawRoundedRect(QRectF(-cw * 0.06, c0 + 2, cw * 0.12, c1 - c0 - 3), 1, 1);
            p.setPen(QPen(QColor(0x08, 0x08, 0x0a), 0.9));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(cw * 0.23, c1 - 3.2), 2.6, 1.3);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x1e, 0x1f, 0x24));
            p.drawRect(QRectF(-cw / 2 + 0.8, c1 - 1.6, cw - 1.6, 1.4));
            if (look.Body == Style::Jeep) {
                // Roll bar over the rear seats.
                p.setPen(QPen(QColor(0x10, 0x10, 0x12), 1.3, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(QPointF(-cw / 2 + 0.8, c0 + seatL + 2.2), QPointF(cw / 2 - 0.8, c0 + seatL + 2.2));
                p.setPen(QPen(QColor(0x6a, 0x6e, 0x78), 0.35));
                p.drawLine(QPointF(-cw / 2 + 0.8, c0 + seatL + 1.8), QPointF(cw / 2 - 0.8, c0 + seatL + 1.8));
            } else {
                // Headrest fairings behind the seats.
                for (double s : {-1.0, 1.0}) {
                    QPainterPath hump = RoundRect(s * cw * 0.23 - 2.2, c0 - 5, s * cw * 0.23 + 2.2, c0 + 0.6, 2);
                    FillPaint(p, hump, paintCol, cw, 0.08);
                }
            }
        }
        // The windscreen: a narrow pane in its frame.
        const QPainterPath screen = RoundRect(-cw / 2, L * pl.ws0, cw / 2, L * pl.ws1, 1);
        Glass(p, screen, L * pl.ws0, L * pl.ws1, false);
        p.setPen(QPen(QColor(0x9a, 0xa0, 0xaa), 0.4));
        p.setBrush(Qt::NoBrush);
        p.drawPath(screen);
    } else {
        const double a = L * pl.rw0, b = L * pl.rw1, c = L * pl.ws0, d = L * pl.ws1;
        const QPainterPath glass = Outline({{-cw * 0.42, a, 2.5}, {cw * 0.42, a, 2.5}, {cw / 2, b, 2}, {cw / 2, c, 2}, {cw * 0.52, d, 2.5}, {-cw * 0.52, d, 2.5}, {-cw / 2, c, 2}, {-cw / 2, b, 2}});
        Glass(p, glass, a, d, o & kTint);
        if (pl.roofW > 0) {
            const double rw = W * pl.roofW;
            const QPainterPath roof = RoundRect(-rw / 2, b + 0.5, rw / 2, c - 0.5, 2.2);
            // Pillars: body colour between the glass panes, tapering towards the roof.
            p.setPen(QPen(Tint(paintCol, 0.05), 1.1, Qt::SolidLine, Qt::RoundCap));
            for (double s : {-1.0, 1.0}) {
                p.drawLine(QPointF(s * rw / 2, c - 0.8), QPointF(s * cw * 0.5, d - 0.6));
                p.drawLine(QPointF(s * rw / 2, b + 0.8), QPointF(s * cw * 0.4, a + 0.6));
                if (c - b > 12) p.drawLine(QPointF(s * rw / 2, (b + c) / 2), QPointF(s * cw / 2, (b + c) / 2));
            }
            const bool twoTone = o & kTwoTone, vinyl = o & kVinylTop;
            const QColor roofCol = (twoTone || vinyl) ? accent : paintCol;
            FillPaint(p, roof, roofCol, rw, vinyl ? -0.1 : 0.06);
            if (vinyl) {
                p.save();
                p.setClipPath(roof);
                p.setPen(QPen(QColor(255, 255, 255, 14), 0.3));
                for (double y = b; y < c; y += 0.9) p.drawLine(QPointF(-rw / 2, y), QPointF(rw / 2, y + 0.3));
                p.restore();
            }
            if (!vinyl) Highlight(p, roof, rw, b, c, 60);
            ShadeLengthwise(p, roof, b, c, 60);
            p.save();
            p.setClipPath(roof);
            p.setPen(Qt::NoPen);
            // The livery and the stripes carry on over the roof; a roof in the
            // second colour has no stripes.
            PaintWorkOnTop(p, o & (twoTone ? kLivery : kLivery | kTopStripes), accent, W, L, kCarWork, b, c - b);
            p.restore();
            if (o & kRoofRack) {
                p.setPen(QPen(QColor(0x18, 0x19, 0x1c), 0.9, Qt::SolidLine, Qt::RoundCap));
                for (double s : {-1.0, 1.0}) p.drawLine(QPointF(s * (rw / 2 - 0.8), b + 1.5), QPointF(s * (rw / 2 - 0.8), c - 1.5));
                p.setPen(QPen(QColor(0x40, 0x42, 0x48), 0.8, Qt::SolidLine, Qt::RoundCap));
                for (double t : {0.25, 0.5, 0.75}) p.drawLine(QPointF(-rw / 2 + 0.4, b + (c - b) * t), QPointF(rw / 2 - 0.4, b + (c - b) * t));
            }
            if (o & kLightBar) {
                const QRectF bar(-rw * 0.42, c - 4.2, rw * 0.84, 2.4);
                p.setPen(QPen(QColor(0x10, 0x10, 0x12), 0.3));
                p.setBrush(QColor(0x20, 0x21, 0x25));
                p.drawRoundedRect(bar, 0.8, 0.8);
                for (int i = 0; i < 4; ++i) Lamp(p, QRectF(bar.left() + 0.5 + i * bar.width() / 4, bar.top() + 0.4, bar.width() / 4 - 1, 1.6), i % 3 == 0 ? QColor(0xff, 0xa0, 0x20) : QColor(0xff, 0xe0, 0x60), false);
            }
            if (o & kNumber) Roundel(p, QPointF(0, (b + c) / 2), std::min(rw, c - b) * 0.32, look.Number, Tint(accent, -0.1));
        } else {
            // A glass canopy: one long bubble with a spine down its middle.
            p.setPen(QPen(Tint(paintCol, -0.2), 0.5));
            p.drawLine(QPointF(0, a + 2), QPointF(0, d - 3));
        }
    }
    if ((o & kNumber) && (pl.Has(kOpenTop) || pl.roofW == 0)) Roundel(p, QPointF(0, L * 0.82), W * 0.18, look.Number, Tint(accent, -0.1));

    // Lamps, bumpers, mirrors.
    const double hn = (fenders ? W * 0.8 : W) / 2 * pl.noseW;
    const double ht = (fenders ? W * 0.8 : W) / 2 * pl.tailW;
    if (pl.Has(kRoundLamps)) {
        const double lx = fenders ? W / 2 - W * 0.12 : hn - 2.6;
        for (double s : {-1.0, 1.0}) Lamp(p, QRectF(s * lx - 1.5, L - pl.noseBow - 3.8 - (fenders ? 1.5 : 0), 3, 2.6), QColor(0xf0, 0xee, 0xd8), true);
    } else {
        for (double s : {-1.0, 1.0}) {
            const double x0 = s * (hn - 1.2), x1 = s * (hn - 1.2 - W * 0.2);
            Lamp(p, QRectF(QPointF(std::min(x0, x1), L - pl.noseBow - 2.4), QPointF(std::max(x0, x1), L - pl.noseBow - 0.6)), QColor(0xf0, 0xee, 0xd8), false);
        }
    }
    for (double s : {-1.0, 1.0}) {
        const double x0 = s * (ht - 0.8), x1 = s * (ht - 0.8 - W * 0.16);
        Lamp(p, QRectF(QPointF(std::min(x0, x1), pl.tailBow + 0.4), QPointF(std::max(x0, x1), pl.tailBow + 1.7)), QColor(0xd8, 0x20, 0x18), false);
    }
    if (chrome) {
        Chrome(p, QRectF(-hn + 0.6, L - 1.1, 2 * hn - 1.2, 1.5));
        Chrome(p, QRectF(-ht + 0.6, -0.4, 2 * ht - 1.2, 1.4));
    } else if (pl.bedTo == 0 && look.Body != Style::Supercar && look.Body != Style::Concept) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x1a, 0x1b, 0x1e, 200));
        p.drawRoundedRect(QRectF(-hn + 1.2, L - 0.9, 2 * hn - 2.4, 1.2), 0.5, 0.5);
    }
    if (o & kSplitter) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x0c, 0x0c, 0x0e));
        p.drawRoundedRect(QRectF(-hn - 0.3, L - 0.6, 2 * hn + 0.6, 1.3), 0.6, 0.6);
    }
    if (!pl.Has(kOpenTop) || look.Body == Style::Jeep) {
        for (double s : {-1.0, 1.0}) {
            const QPointF m(s * (W / 2 + 0.3), L * pl.ws1 - 1.5);
            p.setPen(QPen(Tint(paintCol, -0.6), 0.3));
            p.setBrush(Tint(paintCol, 0.05));
            p.drawEllipse(m, 1.3, 0.9);
        }
    }

    // Add-ons.
    const double bonnetMid = (L * pl.ws1 + L) / 2;
    if (o & kScoop) {
        const QRectF sc(-W * 0.14, bonnetMid - L * 0.08, W * 0.28, L * 0.14);
        FillPaint(p, RoundRect(sc.left(), sc.top(), sc.right(), sc.bottom(), 1.5), (o & kTopStripes) ? accent : paintCol, sc.width(), 0.12);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x05, 0x05, 0x06));
        p.drawRoundedRect(QRectF(sc.left() + 1, sc.bottom() - 1.6, sc.width() - 2, 1.1), 0.4, 0.4);
    }
    if (o & kBlower) BlowerTop(p, bonnetMid - 1, W * 0.32, L * 0.17);
    if (o & kSideExhaust)
        for (double s : {-1.0, 1.0}) Chrome(p, QRectF(s * (W / 2 + 0.3) - 0.7, L * 0.34, 1.4, L * 0.3), 0.7);
    if (o & kWing) RearWing(p, 1.2, W - 1, 4, paintCol, QColor(0x14, 0x14, 0x16));
    else if (o & kSpoiler) {
        p.setPen(QPen(QColor(0, 0, 0, 140), 0.35));
        p.setBrush(Tint(paintCol, -0.2));
        p.drawRoundedRect(QRectF(-ht + 1.2, pl.tailBow + 0.5, 2 * ht - 2.4, 1.8), 0.6, 0.6);
    }
    if (o & kChute) {
        FillPaint(p, RoundRect(-W * 0.13, -1.2, W * 0.13, 2.6, 1.2), accent, W * 0.26);
    }
    if (o & kSpare) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x0c, 0x0c, 0x0e));
        p.drawRoundedRect(QRectF(-W * 0.22, -1.6, W * 0.44, 3.2), 1.5, 1.5);
        p.setBrush(QColor(0x40, 0x42, 0x48));
        p.drawRoundedRect(QRectF(-W * 0.12, -1.0, W * 0.24, 2.0), 1, 1);
    }
}

// ---------------------------------------------------------------------------
// The machines.

void PaintDragsterTop(QPainter& p, const CarLook& look) {
    const QColor paintCol = Rgb(look.Paint), accent = Rgb(look.Accent);
    const double L = 73;
    // Huge slicks either side of the engine at the tail.
    for (double s : {-1.0, 1.0}) Tyre(p, QPointF(s * 12.2, 12.5), 8.6, 18);
    // Chassis rails down the long nose.
    p.setPen(QPen(QColor(0x50, 0x54, 0x5c), 0.8));
    p.drawLine(QPointF(-3.4, 10), QPointF(-1.2, L - 4));
    p.drawLine(QPointF(3.4, 10), QPointF(1.2, L - 4));
    // Front wheels: thin bicycle hoops.
    for (double s : {-1.0, 1.0}) Tyre(p, QPointF(s * 5.0, L - 9), 1.6, 7);
    p.setPen(QPen(QColor(0x30, 0x32, 0x38), 0.6));
    p.drawLine(QPointF(-5, L - 9), QPointF(5, L - 9));
    // Nose skin tapering to a point.
    QPainterPath nose;
    nose.moveTo(-4.2, 26);
    nose.cubicTo(-3.8, 45, -1.6, 62, -0.5, L);
    nose.lineTo(0.5, L);
    nose.cubicTo(1.6, 62, 3.8, 45, 4.2, 26);
    nose.closeSubpath();
    FillPaint(p, nose, paintCol, 8.4);
    p.save();
    p.setClipPath(nose);
    if (look.Options & kFlames) {
        Flames(p, nose, 8.4, L, 30, accent);
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(accent);
        p.drawRect(QRectF(-0.6, 26, 1.2, L - 26));
    }
    p.restore();
    // Front wing.
    FillPaint(p, RoundRect(-6.5, L - 3.5, 6.5, L - 1.5, 0.6), QColor(0x22, 0x24, 0x2a), 13);
    // Cockpit: the cage over the driver's helmet, ahead of the engine.
    FillPaint(p, RoundRect(-4.6, 24, 4.6, 38, 2.5), paintCol, 9.2, 0.05);
    QRadialGradient helmet(QPointF(-0.8, 29.2), 3.6);
    helmet.setColorAt(0.0, Tint(accent, 0.5));
    helmet.setColorAt(1.0, Tint(accent, -0.4));
    p.setPen(QPen(QColor(0x08, 0x08, 0x0a), 0.3));
    p.setBrush(helmet);
    p.drawEllipse(QPointF(0, 30), 2.6, 2.9);
    p.setBrush(QColor(0x10, 0x14, 0x1c));
    p.drawRoundedRect(QRectF(-1.8, 31.4, 3.6, 1.2), 0.5, 0.5);
    p.setPen(QPen(QColor(0x2a, 0x2c, 0x32), 0.8));
    p.drawLine(QPointF(-3.8, 25), QPointF(-3.8, 36));
    p.drawLine(QPointF(3.8, 25), QPointF(3.8, 36));
    p.drawLine(QPointF(-3.8, 26.5), QPointF(3.8, 26.5));
    if (look.Number > 0) Roundel(p, QPointF(0, 42), 2.8, look.Number, Tint(accent, -0.1));
    // Engine between the slicks: block, headers splayed out, blower on top.
    FillPaint(p, RoundRect(-4.5, 9, 4.5, 23, 1.2), QColor(0x70, 0x76, 0x80), 9);
    for (int i = 0; i < 4; ++i)
        for (double s : {-1.0, 1.0}) Chrome(p, QRectF(s > 0 ? 4.2 : -7.4, 11 + i * 3.2, 3.2, 1.2), 0.5);
    BlowerTop(p, 15.5, 6.4, 11);
    // Rear wing high over the tail.
    RearWing(p, 0.4, 26, 4.6, paintCol, accent);
    // Parachute pack.
    FillPaint(p, RoundRect(-2.6, -0.2, 2.6, 2.2, 1), Tint(accent, -0.2), 5.2);
}

double FunnyCarLength(const CarLook& look) { return std::min(kMaxLen, 71 * std::clamp(look.Length / 100.0, 0.86, 1.0)); }

void PaintFunnyCarTop(QPainter& p, const CarLook& look) {
    const QColor paintCol = Rgb(look.Paint), accent = Rgb(look.Accent);
    const std::uint32_t o = look.Options;
    const double L = FunnyCarLength(look), W = 30;
    // Fat rear slicks stick out from under the body.
    for (double s : {-1.0, 1.0}) Tyre(p, QPointF(s * (W / 2 - 2.5), L * 0.17), 6.5, 13);
    for (double s : {-1.0, 1.0}) Tyre(p, QPointF(s * (W / 2 - 4), L * 0.86), 3, 7);
    // One long low shell: wide at the back, a shovel nose.
    const QPainterPath body = Outline({{0, 1, 20}, {W * 0.42, 1.4, 3}, {W / 2 - 0.5, L * 0.3, 30}, {W / 2 - 1.5, L * 0.7, 30},
                                       {W * 0.3, L - 1.5, 5}, {0, L, 10}, {-W * 0.3, L - 1.5, 5}, {-W / 2 + 1.5, L * 0.7, 30},
                                       {-W / 2 + 0.5, L * 0.3, 30}, {-W * 0.42, 1.4, 3}});
    FillPaint(p, body, paintCol, W);
    p.save();
    p.setClipPath(body);
    p.setPen(Qt::NoPen);
    PaintWorkOnTop(p, o, accent, W, L, kFunnyCarWork, 0, L);
    if (o & kRocker) {
        p.setBrush(accent);
        for (double s : {-1.0, 1.0}) p.drawRect(QRectF(s * (W / 2) - (s > 0 ? 2.2 : 0), 0, 2.2, L));
    }
    if (o & kFlames) Flames(p, body, W, L, L * 0.45, accent);
    p.restore();
    Highlight(p, body, W, 0, L);
    ShadeLengthwise(p, body, 0, L, 70);
    // Small cockpit canopy far back, the blower ahead of it.
    const double ca = L * 0.2, cb = L * 0.38;
    const QPainterPath canopy = Outline({{-W * 0.2, ca, 3}, {W * 0.2, ca, 3}, {W * 0.24, cb, 3}, {-W * 0.24, cb, 3}});
    Glass(p, canopy, ca, cb, o & kBubble);
    if (!(o & kBubble)) FillPaint(p, RoundRect(-W * 0.16, ca + 0.8, W * 0.16, ca + (cb - ca) * 0.55, 2), paintCol, W * 0.32, 0.08);
    BlowerTop(p, L * 0.5, W * 0.3, L * 0.16);
    if ((o & kNumber) && look.Number > 0) Roundel(p, QPointF(0, L * 0.75), W * 0.16, look.Number, Tint(accent, -0.1));
    for (double s : {-1.0, 1.0}) Lamp(p, QRectF(s * W * 0.2 - 1.4, L - 3.5, 2.8, 1.4), QColor(0xf0, 0xee, 0xd8), false);
    // The tall rear wing and the chute packs.
    RearWing(p, 0.2, W, 4.2, Tint(paintCol, -0.1), QColor(0x14, 0x14, 0x16));
    for (double s : {-1.0, 1.0}) FillPaint(p, RoundRect(s * 4 - 2, -1.4, s * 4 + 2, 1.6, 1), Tint(accent, -0.15), 4);
}

void PaintLorryTop(QPainter& p, const CarLook& look) {
    const QColor paintCol = Rgb(look.Paint), accent = Rgb(look.Accent);
    const double L = 72, W = 31;
    // Twin drive axles with dual tyres, then the steer axle under the cab.
    for (double y : {8.0, 20.0})
        for (double s : {-1.0, 1.0}) Tyre(p, QPointF(s * (W / 2 - 3), y), 6, 10);
    for (double s : {-1.0, 1.0}) Tyre(p, QPointF(s * (W / 2 - 2.2), L - 11), 4, 10);
    // Frame rails, fifth wheel, tanks.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1c, 0x1d, 0x21));
    p.drawRect(QRectF(-7, 0.5, 3, L - 20));
    p.drawRect(QRectF(4, 0.5, 3, L - 20));
    p.setBrush(QColor(0x30, 0x32, 0x38));
    for (double y : {3.0, 12.0, 26.0, 36.0}) p.drawRect(QRectF(-7, y, 14, 1.5));
    // Mudguards over the drive axles.
    for (double s : {-1.0, 1.0}) {
        QLinearGradient mg(s * (W / 2 - 6), 0, s * W / 2, 0);
        mg.setColorAt(0.0, QColor(0x28, 0x29, 0x2e));
        mg.setColorAt(1.0, QColor(0x0e, 0x0e, 0x10));
        p.setBrush(mg);
        p.drawRoundedRect(QRectF(s > 0 ? W / 2 - 6.4 : -W / 2, 1.5, 6.4, 24), 2, 2);
    }
    QRadialGradient fifth(QPointF(-1, 13), 8);
    fifth.setColorAt(0.0, QColor(0x9a, 0xa0, 0xaa));
    fifth.setColorAt(1.0, QColor(0x40, 0x44, 0x4c));
    p.setBrush(fifth);
    p.drawEllipse(QPointF(0, 14), 7, 7);
    p.setBrush(QColor(0x10, 0x10, 0x12));
    QPainterPath slot;
    slot.moveTo(-1, 7);
    slot.lineTo(1, 7);
    slot.lineTo(0.8, 14);
    slot.lineTo(-0.8, 14);
    slot.closeSubpath();
    p.drawPath(slot);
    Chrome(p, QRectF(-W / 2 + 2, 30, 6, 14), 2.5);
    p.setBrush(QColor(0x3a, 0x3c, 0x44));
    p.drawRoundedRect(QRectF(W / 2 - 7, 31, 5, 10), 2, 2);
    // Exhaust stack behind the cab.
    QRadialGradient stack(QPointF(W / 2 - 4.5, 47), 2.4);
    stack.setColorAt(0.0, QColor(0x10, 0x10, 0x10));
    stack.setColorAt(0.6, QColor(0xb0, 0xb6, 0xc0));
    stack.setColorAt(1.0, QColor(0x50, 0x56, 0x60));
    p.setBrush(stack);
    p.drawEllipse(QPointF(W / 2 - 4.5, 47), 2.2, 2.2);
    // Cab-over: a tall box whose roof is all we see, with the sleeper and deflector.
    const double c0 = 44, c1 = L;
    const QPainterPath cab = RoundRect(-W / 2 + 0.5, c0, W / 2 - 0.5, c1, 2.5);
    FillPaint(p, cab, paintCol, W);
    Highlight(p, cab, W, c0, c1, 50);
    ShadeLengthwise(p, cab, c0, c1, 60);
    p.setPen(QPen(QColor(0, 0, 0, 80), 0.4));
    p.drawLine(QPointF(-W / 2 + 1, c0 + 9), QPointF(W / 2 - 1, c0 + 9));
    // Roof deflector in the second colour.
    FillPaint(p, RoundRect(-W * 0.38, c0 + 11, W * 0.38, c1 - 5, 4), accent, W * 0.76, -0.05);
    // Marker lamps and the windscreen's top edge at the front.
    for (int i = 0; i < 5; ++i) Lamp(p, QRectF(-6 + i * 2.6, c1 - 3.8, 1.6, 1.1), QColor(0xff, 0xa8, 0x20), true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1a, 0x22, 0x30));
    p.drawRect(QRectF(-W / 2 + 2, c1 - 1.6, W - 4, 1.2));
    if (look.Options & kChrome) Chrome(p, QRectF(-W / 2 + 1, c1 - 0.6, W - 2, 1.3));
    // Mirrors on their arms.
    for (double s : {-1.0, 1.0}) {
        p.setPen(QPen(QColor(0x20, 0x22, 0x26), 0.6));
        p.drawLine(QPointF(s * (W / 2 - 1), c1 - 6), QPointF(s * (W / 2 + 1.2), c1 - 5));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x18, 0x19, 0x1c));
        p.drawRoundedRect(QRectF(s * (W / 2 + 1.2) - 0.8, c1 - 7.5, 1.6, 4), 0.5, 0.5);
    }
}

void PaintHotRodTop(QPainter& p, const CarLook& look) {
    const QColor paintCol = Rgb(look.Paint), accent = Rgb(look.Accent);
    const double L = 58, W = 29;
    // Frame rails from the tail to the radiator.
    p.setPen(QPen(QColor(0x22, 0x23, 0x27), 1.3));
    p.drawLine(QPointF(-4.5, 2), QPointF(-3.5, L - 3));
    p.drawLine(QPointF(4.5, 2), QPointF(3.5, L - 3));
    // Fat rear tyres out in the open, skinny fronts on the dropped axle.
    for (double s : {-1.0, 1.0}) Tyre(p, QPointF(s * (W / 2 - 3.6), 11), 7, 14);
    p.setPen(QPen(QColor(0x70, 0x74, 0x7c), 0.8));
    p.drawLine(QPointF(-W / 2 + 3, L - 8), QPointF(W / 2 - 3, L - 8));
    for (double s : {-1.0, 1.0}) Tyre(p, QPointF(s * (W / 2 - 3.2), L - 8), 3, 9);
    // Cycle fenders over the rear tyres.
    for (double s : {-1.0, 1.0}) FillPaint(p, RoundRect(s * (W / 2 - 3.6) - 3.8, 5, s * (W / 2 - 3.6) + 3.8, 17, 3), paintCol, 7.6, 0.05);
    // The chopped body with its small boot.
    const QPainterPath body = Outline({{-8.5, 1, 2}, {8.5, 1, 2}, {9.5, 26, 3}, {8, 31, 2}, {-8, 31, 2}, {-9.5, 26, 3}});
    FillPaint(p, body, paintCol, 19);
    if (look.Options & kFlames) Flames(p, body, 19, 31, 14, accent);
    Highlight(p, body, 19, 1, 31);
    ShadeLengthwise(p, body, 1, 31, 70);
    const QPainterPath glass = RoundRect(-7.4, 9, 7.4, 27, 2);
    Glass(p, glass, 9, 27, false);
    FillPaint(p, RoundRect(-6.2, 11, 6.2, 24.5, 2), paintCol, 12.4, 0.08);
    // Exposed V8: block, rocker covers, headers, the blower and its hat.
    FillPaint(p, RoundRect(-5, 31, 5, 45, 1.2), QColor(0x5a, 0x5e, 0x66), 10);
    for (double s : {-1.0, 1.0}) Chrome(p, QRectF(s > 0 ? 2.2 : -5.2, 32, 3, 12), 0.8);
    for (int i = 0; i < 4; ++i)
        for (double s : {-1.0, 1.0}) Chrome(p, QRectF(s > 0 ? 5 : -8.4, 33 + i * 3, 3.4, 1.1), 0.5);
    BlowerTop(p, 38, 6, 9);
    // Radiator shell and the headlamps on their bar.
    Chrome(p, QRectF(-4.2, L - 6.5, 8.4, 4), 1);
    p.setPen(QPen(QColor(0x30, 0x32, 0x38), 0.3));
    for (double x = -3.4; x < 3.6; x += 1) p.drawLine(QPointF(x, L - 6), QPointF(x, L - 3));
    p.setPen(QPen(QColor(0x90, 0x96, 0xa0), 0.6));
    p.drawLine(QPointF(-8, L - 2), QPointF(8, L - 2));
    for (double s : {-1.0, 1.0}) Lamp(p, QRectF(s * 8 - 1.8, L - 3.6, 3.6, 3.2), QColor(0xf0, 0xee, 0xd8), true);
}

void PaintMotorbikeTop(QPainter& p, const CarLook& look) {
    const QColor paintCol = Rgb(look.Paint), accent = Rgb(look.Accent);
    // Drawn in a 36 long frame, shown a fifth larger so the rider reads on the strip.
    p.scale(1.2, 1.2);
    const double L = 36;
    Tyre(p, QPointF(0, 5.5), 3.4, 10);
    Tyre(p, QPointF(0, L - 5), 2.8, 10);
    // Handlebars and mirrors.
    p.setPen(QPen(QColor(0x22, 0x23, 0x27), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-7.5, L - 11), QPointF(7.5, L - 11));
    p.setPen(QPen(QColor(0x0e, 0x0e, 0x10), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-7.5, L - 11), QPointF(-5.8, L - 11));
    p.drawLine(QPointF(5.8, L - 11), QPointF(7.5, L - 11));
    // Tank, seat, tail.
    FillPaint(p, RoundRect(-2.6, 7, 2.6, 13, 1.5), QColor(0x18, 0x18, 0x1a), 5.2);
    FillPaint(p, RoundRect(-3.2, 18, 3.2, 26, 2.8), paintCol, 6.4);
    FillPaint(p, RoundRect(-1.8, 3, 1.8, 8, 1.2), paintCol, 3.6, -0.05);
    p.setPen(QPen(accent, 0.6));
    p.drawLine(QPointF(0, 18.8), QPointF(0, 25.2));
    Lamp(p, QRectF(-1.4, L - 8.5, 2.8, 2.2), QColor(0xf0, 0xee, 0xd8), true);
    Lamp(p, QRectF(-1, 2, 2, 1.1), QColor(0xd8, 0x20, 0x18), false);
    // The rider: shoulders in a leather jacket, arms to the grips, helmet.
    QRadialGradient jacket(QPointF(-1.5, 14), 8);
    jacket.setColorAt(0.0, QColor(0x4a, 0x4c, 0x54));
    jacket.setColorAt(1.0, QColor(0x10, 0x10, 0x12));
    p.setPen(Qt::NoPen);
    p.setBrush(jacket);
    p.drawEllipse(QPointF(0, 15.5), 6, 4);
    p.setPen(QPen(QColor(0x22, 0x23, 0x28), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-4.8, 16.5), QPointF(-6.6, L - 11.5));
    p.drawLine(QPointF(4.8, 16.5), QPointF(6.6, L - 11.5));
    QRadialGradient helmet(QPointF(-1, 16.5), 4.2);
    helmet.setColorAt(0.0, Tint(paintCol, 0.6));
    helmet.setColorAt(0.6, paintCol);
    helmet.setColorAt(1.0, Tint(paintCol, -0.5));
    p.setPen(QPen(QColor(0x05, 0x05, 0x06), 0.3));
    p.setBrush(helmet);
    p.drawEllipse(QPointF(0, 18), 2.9, 3.3);
    p.setPen(QPen(QColor(255, 255, 255, 180), 0.5));
    p.drawLine(QPointF(0, 15.2), QPointF(0, 20.8));
}

void PaintMowerTop(QPainter& p, const CarLook& look) {
    const QColor paintCol = Rgb(look.Paint), accent = Rgb(look.Accent);
    const double L = 34, W = 22;
    for (double s : {-1.0, 1.0}) Tyre(p, QPointF(s * (W / 2 - 2.6), 6.5), 5, 9, true);
    for (double s : {-1.0, 1.0}) Tyre(p, QPointF(s * (W / 2 - 3.4), L - 5.5), 3.4, 6, true);
    // The cutting deck slung underneath, its chute out to the right.
    QLinearGradient dg(-W / 2, 0, W / 2, 0);
    dg.setColorAt(0.0, QColor(0x2a, 0x2c, 0x30));
    dg.setColorAt(0.4, QColor(0x5a, 0x5e, 0x66));
    dg.setColorAt(1.0, QColor(0x22, 0x24, 0x28));
    p.setPen(QPen(QColor(0x10, 0x10, 0x12), 0.4));
    p.setBrush(dg);
    p.drawRoundedRect(QRectF(-W / 2 + 0.5, 12, W - 1, 11), 4, 4);
    p.drawRoundedRect(QRectF(W / 2 - 1, 15, 4, 5), 1, 1);
    // Body: rear fenders round the seat, a bonnet ahead.
    FillPaint(p, RoundRect(-W / 2 + 1.5, 1.5, W / 2 - 1.5, 14, 3), paintCol, W - 3);
    const QPainterPath hood = Outline({{-5.5, 18, 1}, {5.5, 18, 1}, {5, L - 2, 3}, {-5, L - 2, 3}});
    FillPaint(p, hood, paintCol, 11, 0.05);
    Highlight(p, hood, 11, 18, L - 2);
    p.setPen(QPen(QColor(0, 0, 0, 110), 0.4));
    for (double y = L - 7; y < L - 3; y += 1.1) p.drawLine(QPointF(-3, y), QPointF(3, y));
    // Footboard, seat, steering wheel.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1c, 0x1d, 0x20));
    p.drawRect(QRectF(-6, 13.5, 12, 5));
    QRadialGradient seat(QPointF(-1, 7), 6);
    seat.setColorAt(0.0, Tint(accent, 0.3));
    seat.setColorAt(1.0, Tint(accent, -0.4));
    p.setBrush(seat);
    p.drawRoundedRect(QRectF(-4, 3, 8, 8), 2.5, 2.5);
    p.setPen(QPen(QColor(0x10, 0x10, 0x12), 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 17.5), 2.6, 1.6);
    for (double s : {-1.0, 1.0}) Lamp(p, QRectF(s * 2.5 - 1, L - 2.6, 2, 1.2), QColor(0xf0, 0xee, 0xd8), false);
}

void PaintTractorTop(QPainter& p, const CarLook& look) {
    const QColor paintCol = Rgb(look.Paint), accent = Rgb(look.Accent);
    const double L = 56, W = 32;
    // Big lugged rear wheels, small fronts.
    for (double s : {-1.0, 1.0}) Tyre(p, QPointF(s * (W / 2 - 4.5), 13), 9, 23, true);
    for (double s : {-1.0, 1.0}) Tyre(p, QPointF(s * 8.6, L - 9), 4, 11, true);
    p.setPen(QPen(QColor(0x30, 0x32, 0x38), 1.2));
    p.drawLine(QPointF(-8, L - 9), QPointF(8, L - 9));
    // Drawbar at the back.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x40, 0x42, 0x48));
    p.drawRect(QRectF(-1.5, 0, 3, 4));
    // Bonnet down to the front weights.
    const QPainterPath hood = Outline({{-5.5, 20, 1}, {5.5, 20, 1}, {5.5, L - 3, 2}, {-5.5, L - 3, 2}});
    FillPaint(p, hood, paintCol, 11);
    p.save();
    p.setClipPath(hood);
    p.fillRect(QRectF(-1, 20, 2, L), accent);
    p.restore();
    Highlight(p, hood, 11, 20, L);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2a, 0x2c, 0x32));
    p.drawRoundedRect(QRectF(-6.5, L - 3.2, 13, 2.8), 0.8, 0.8);
    // Exhaust stack and air intake on the bonnet.
    QRadialGradient ex(QPointF(2.8, 31), 1.6);
    ex.setColorAt(0.0, QColor(0x05, 0x05, 0x05));
    ex.setColorAt(1.0, QColor(0x40, 0x42, 0x48));
    p.setBrush(ex);
    p.drawEllipse(QPointF(2.8, 31), 1.5, 1.5);
    p.setBrush(QColor(0x22, 0x23, 0x27));
    p.drawEllipse(QPointF(-2.8, 28), 1.3, 1.3);
    Lamp(p, QRectF(-4.5, L - 5.5, 2.2, 1.6), QColor(0xf0, 0xee, 0xd8), false);
    Lamp(p, QRectF(2.3, L - 5.5, 2.2, 1.6), QColor(0xf0, 0xee, 0xd8), false);
    // Fenders over the big wheels and the cab roof in the second colour.
    // Mudguards cover the top of each tyre; its lugs show ahead of and behind them.
    for (double s : {-1.0, 1.0}) FillPaint(p, RoundRect(s * (W / 2 - 4.5) - 4.2, 7, s * (W / 2 - 4.5) + 4.2, 19, 3), paintCol, 8.4, 0.05);
    const QPainterPath cabRoof = RoundRect(-8.5, 4, 8.5, 22, 2.5);
    Glass(p, RoundRect(-9, 3.5, 9, 23, 2.5), 3.5, 23, false);
    FillPaint(p, cabRoof, accent, 17, -0.05);
    Highlight(p, cabRoof, 17, 4, 22, 50);
    ShadeLengthwise(p, cabRoof, 4, 22, 60);
    Lamp(p, QRectF(-1.2, 5, 2.4, 1.6), QColor(0xff, 0xa0, 0x20), true);
}

}  // namespace

QImage CarTopView(std::string_view key) {
    const CarLook* look = key == "Oma" ? &kOwnLook : FindLook(key);
    if (look == nullptr) return paint::Canvas(kW, kH);

    // Paint the vehicle on its own layer; its shadow is that layer, darkened and blurred.
    QImage layer = paint::Canvas(kW * kSS, kH * kSS);
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.scale(kSS, kSS);
        double length = 0;
        switch (look->Body) {
        case Style::Dragster: length = 73; break;
        case Style::FunnyCar: length = FunnyCarLength(*look); break;
        case Style::Lorry: length = 72; break;
        case Style::HotRod: length = 58; break;
        case Style::Motorbike: length = 36 * 1.2; break;
        case Style::Mower: length = 34; break;
        case Style::Tractor: length = 56; break;
        default: length = PlanFor(*look).len; break;
        }
        // Room for the shadow to the right and below.
        p.translate(kW / 2.0 - 0.6, (kH - length) / 2.0 - 0.8);
        switch (look->Body) {
        case Style::Dragster: PaintDragsterTop(p, *look); break;
        case Style::FunnyCar: PaintFunnyCarTop(p, *look); break;
        case Style::Lorry: PaintLorryTop(p, *look); break;
        case Style::HotRod: PaintHotRodTop(p, *look); break;
        case Style::Motorbike: PaintMotorbikeTop(p, *look); break;
        case Style::Mower: PaintMowerTop(p, *look); break;
        case Style::Tractor: PaintTractorTop(p, *look); break;
        default: PaintCarTop(p, *look, PlanFor(*look)); break;
        }
    }
    QImage shadow = layer.copy();
    {
        QPainter p(&shadow);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(shadow.rect(), QColor(0, 0, 0, 150));
    }
    paint::Blur(shadow, 5);
    QImage big = paint::Canvas(kW * kSS, kH * kSS);
    {
        QPainter p(&big);
        p.drawImage(QPointF(1.3 * kSS, 1.8 * kSS), shadow);
        p.drawImage(0, 0, layer);
    }
    return big.scaled(kW, kH, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace assetgen::art
