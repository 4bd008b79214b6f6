// The drag strip seen from straight above, in six grades from a village
// gravel strip to a floodlit world final.
#include <QFontMetricsF>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>
#include <vector>

#include "common/paint.h"
#include "race/race_art.h"

namespace assetgen::art {

using namespace paint;
using namespace race;

namespace {

// 0 below e0, 1 above e1, and a smooth step between.
double Smooth(double e0, double e1, double x) {
    const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// The font made narrower, then smaller, until `text` fits in `width`.
QFont FitFont(QFont f, const QString& text, double width) {
    for (int stretch : {100, 90, 80, 72}) {
        f.setStretch(stretch);
        if (QFontMetricsF(f).horizontalAdvance(text) <= width) return f;
    }
    while (f.pixelSize() > 5 && QFontMetricsF(f).horizontalAdvance(text) > width) f.setPixelSize(f.pixelSize() - 1);
    return f;
}

// Lettering on a board lying along the strip, reading from the bottom up,
// squeezed to leave `margin` free at the ends.
void TextUpwards(QPainter& p, const QRectF& r, const QString& text, const QFont& font, double margin, const QColor& colour) {
    p.save();
    p.translate(r.center());
    p.rotate(-90);
    p.setFont(FitFont(font, text, r.height() - margin));
    p.setPen(colour);
    p.drawText(QRectF(-r.height() / 2, -r.width() / 2, r.height(), r.width()), Qt::AlignCenter, text);
    p.restore();
}

// A chequered field of `cols` x `rows` squares, light in the top-left corner.
void Chequer(QPainter& p, QPointF topLeft, int cols, int rows, double square, const QColor& dark, const QColor& light) {
    for (int i = 0; i < cols; ++i)
        for (int j = 0; j < rows; ++j)
            p.fillRect(QRectF(topLeft.x() + i * square, topLeft.y() + j * square, square, square), (i + j) % 2 ? dark : light);
}

constexpr int kStripW = 340, kStripH = 600;
constexpr double kRoadL = 85, kRoadR = 255, kDivider = 170;
constexpr double kStartY = 84, kFinishTop = 578, kFinishBottom = 588;
constexpr double kLaneCentre[] = {127.5, 212.5};
// The cars' rear tyres run this far either side of the lane's middle.
constexpr double kTrack = 12.5;

// Distance along the quarter mile, from the start line to the middle of the finish band.
double FeetY(double feet) { return kStartY + feet * ((kFinishTop + kFinishBottom) / 2 - kStartY) / 1320.0; }

struct DistanceBoard {
    double feet;
    const char* big;
    const char* small;
};
constexpr DistanceBoard kBoards[] = {{60, "60", "ft"}, {330, "330", "ft"}, {660, "1/8", "mile"}, {1000, "1000", "ft"}};

// Verge positions are measured outwards from the road's edge: u = 0 at the
// edge, 85 at the picture's side. Each side is drawn in screen coordinates so
// that every shadow falls the same way.
struct Side {
    bool left;
    double X(double u) const { return left ? kRoadL - u : kRoadR + u; }
    QRectF Rect(double u0, double u1, double y0, double y1) const {
        const double a = X(u0), b = X(u1);
        return QRectF(QPointF(std::min(a, b), y0), QPointF(std::max(a, b), y1));
    }
    // The angle, in degrees, of a person on this side looking at the road.
    double Facing() const { return left ? 0 : 180; }
};

// A spectator seen from above: shoulders across the way they look, a head of
// hair or a cap, a little shadow to the lower right.
void Person(QPainter& p, QPointF at, double facingDeg, Rng& rng, double size = 1.0) {
    static const QColor shirts[] = {
        QColor(0xc8, 0x32, 0x2a), QColor(0x2a, 0x5c, 0xb8), QColor(0xe8, 0xe4, 0xda), QColor(0x2e, 0x7a, 0x44),
        QColor(0xe8, 0xb0, 0x20), QColor(0x3a, 0x3c, 0x44), QColor(0x7a, 0x4a, 0x9a), QColor(0x1c, 0x2a, 0x4a),
        QColor(0xd8, 0x6a, 0x22), QColor(0x6a, 0x8a, 0xb0), QColor(0x8a, 0x2a, 0x3a), QColor(0x4a, 0x6a, 0x2a),
    };
    static const QColor hair[] = {QColor(0x3a, 0x28, 0x18), QColor(0xc8, 0xa8, 0x60), QColor(0x18, 0x16, 0x14),
                                  QColor(0x6a, 0x4a, 0x2a), QColor(0xa8, 0xa4, 0x9c), QColor(0xe0, 0xc8, 0x88)};
    const QColor shirt = shirts[rng.Int(0, 11)];
    const bool cap = rng.Uniform() < 0.3;
    const QColor head = cap ? shirts[rng.Int(0, 11)] : hair[rng.Int(0, 5)];
    const double s = size * rng.Uniform(0.9, 1.08);
    p.save();
    p.translate(at);
    p.rotate(facingDeg + rng.Uniform(-25, 25));
    p.setPen(Qt::NoPen);
    // Shadow, cast in screen space to the lower right.
    {
        const QTransform t = p.transform();
        p.resetTransform();
        p.setBrush(QColor(0, 0, 0, 60));
        const QPointF c = t.map(QPointF(0, 0)) + QPointF(1.3, 1.6) * size;
        p.drawEllipse(c, 3.2 * s, 3.2 * s);
        p.setTransform(t);
    }
    QRadialGradient body(QPointF(-0.8, -1.2) * s, 4.5 * s);
    body.setColorAt(0.0, Shade(shirt, 0.25));
    body.setColorAt(0.7, shirt);
    body.setColorAt(1.0, Shade(shirt, -0.45));
    p.setBrush(body);
    p.drawEllipse(QPointF(-0.6 * s, 0), 2.3 * s, 3.9 * s);
    QRadialGradient hg(QPointF(-0.3, -0.7) * s, 2.4 * s);
    hg.setColorAt(0.0, Shade(head, 0.35));
    hg.setColorAt(1.0, Shade(head, -0.4));
    p.setBrush(hg);
    p.drawEllipse(QPointF(0.2 * s, 0), 1.9 * s, 1.9 * s);
    if (cap) {
        p.setBrush(Shade(head, -0.25));
        p.drawEllipse(QPointF(1.9 * s, 0), 1.0 * s, 1.5 * s);
    }
    p.restore();
}

// A tree crown seen from above: birch (light, loose) or spruce (dark, starry).
void Tree(QPainter& p, QPointF c, double r, bool spruce, Rng& rng) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(c + QPointF(r * 0.35, r * 0.45), r * 1.02, r * 1.02);
    if (spruce) {
        QPainterPath star;
        const int n = 11;
        for (int i = 0; i < 2 * n; ++i) {
            const double a = i * kPi / n + rng.Uniform(-0.08, 0.08);
            const double rr = (i % 2 ? r * 0.55 : r) * rng.Uniform(0.9, 1.05);
            const QPointF q = c + QPointF(std::cos(a), std::sin(a)) * rr;
            if (i == 0) star.moveTo(q);
            else star.lineTo(q);
        }
        star.closeSubpath();
        QRadialGradient g(c - QPointF(r, r) * 0.3, r * 1.3);
        g.setColorAt(0.0, QColor(0x3e, 0x6a, 0x3a));
        g.setColorAt(1.0, QColor(0x14, 0x2a, 0x18));
        p.setBrush(g);
        p.drawPath(star);
        p.setBrush(QColor(0x5a, 0x80, 0x4a, 90));
        p.drawEllipse(c - QPointF(r, r) * 0.25, r * 0.25, r * 0.25);
    } else {
        for (int i = 0; i < 7; ++i) {
            const double a = rng.Uniform(0, 2 * kPi), d = rng.Uniform(0, r * 0.55);
            const QPointF q = c + QPointF(std::cos(a), std::sin(a)) * d;
            const double rr = r * rng.Uniform(0.4, 0.6);
            QRadialGradient g(q - QPointF(rr, rr) * 0.35, rr * 1.3);
            g.setColorAt(0.0, QColor(0x9c, 0xc0, 0x5a));
            g.setColorAt(0.6, QColor(0x5e, 0x8c, 0x38));
            g.setColorAt(1.0, QColor(0x2e, 0x50, 0x20));
            p.setBrush(g);
            p.drawEllipse(q, rr, rr);
        }
    }
    p.restore();
}

// Wooden bleachers: rows run along the strip and climb away from the road.
void Bleacher(QPainter& p, const Side& side, double u0, double u1, double y0, double y1, int rows, double fill, Rng& rng,
              double personSize = 1.0) {
    const QRectF r = side.Rect(u0, u1, y0, y1);
    DrawSoftShadow(p, r.translated(2.5, 3), 2, 4, 90, 0);
    const double rowW = (u1 - u0) / rows;
    for (int i = 0; i < rows; ++i) {
        // Footboard, then the seat plank at the back of the row.
        const QRectF row = side.Rect(u0 + i * rowW, u0 + (i + 1) * rowW, y0, y1);
        const double lift = 0.05 * i;
        QLinearGradient g(row.left(), 0, row.right(), 0);
        const QColor wood = Shade(QColor(0x8a, 0x66, 0x40), lift);
        g.setColorAt(0.0, Shade(wood, side.left ? -0.15 : 0.05));
        g.setColorAt(1.0, Shade(wood, side.left ? 0.05 : -0.15));
        p.fillRect(row, g);
        const QRectF seat = side.Rect(u0 + (i + 0.55) * rowW, u0 + (i + 0.95) * rowW, y0, y1);
        p.fillRect(seat, Shade(QColor(0xb0, 0x88, 0x58), lift));
        // The riser's shadow where this row steps down to the one nearer the road.
        p.fillRect(side.Rect(u0 + i * rowW, u0 + i * rowW + 1.0, y0, y1), QColor(0, 0, 0, 80));
    }
    // Plank joints across the rows.
    p.setPen(QPen(QColor(0x30, 0x20, 0x10, 90), 0.8));
    for (double y = y0 + 18; y < y1 - 4; y += 18 + rng.Uniform(-3, 3)) p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    // Steel ends.
    p.fillRect(QRectF(r.left(), y0, r.width(), 1.6), QColor(0x8a, 0x90, 0x9a));
    p.fillRect(QRectF(r.left(), y1 - 1.6, r.width(), 1.6), QColor(0x5a, 0x60, 0x6a));
    for (int i = 0; i < rows; ++i) {
        const double u = u0 + (i + 0.75) * rowW;
        for (double y = y0 + 5; y < y1 - 3; y += 7.5)
            if (rng.Uniform() < fill)
                Person(p, QPointF(side.X(u) + rng.Uniform(-0.6, 0.6), y + rng.Uniform(-1.2, 1.2)), side.Facing(), rng, personSize);
    }
}

// Concrete terraces under a roof: the crowd fills the front, the roof hides the back.
// Lights that shine in the dark are collected while a verge is drawn and
// painted after the evening shade has fallen on everything else.
using Glows = std::vector<std::function<void(QPainter&)>>;

void CoveredStand(QPainter& p, const Side& side, double u0, double u1, double roofFrom, double y0, double y1, double fill,
                  Glows& glows, Rng& rng) {
    const QRectF r = side.Rect(u0, u1, y0, y1);
    const double rows = std::floor((u1 - u0) / 7.0);
    const double rowW = (u1 - u0) / rows;
    for (int i = 0; i < rows; ++i) {
        const QRectF row = side.Rect(u0 + i * rowW, u0 + (i + 1) * rowW, y0, y1);
        p.fillRect(row, Shade(QColor(0x7c, 0x7e, 0x80), -0.05 + 0.03 * i));
        p.fillRect(side.Rect(u0 + i * rowW, u0 + i * rowW + 0.9, y0, y1), QColor(0, 0, 0, 90));
    }
    // Gangways break the terraces into blocks.
    std::vector<double> gangways;
    for (double y = y0 + 60; y < y1 - 30; y += 60 + rng.Uniform(-8, 8)) gangways.push_back(y);
    for (int i = 0; i < rows; ++i) {
        const double u = u0 + (i + 0.55) * rowW;
        if (u > roofFrom + 3) break;
        for (double y = y0 + 4.5; y < y1 - 3; y += 7.2) {
            bool onGangway = false;
            for (double g : gangways) onGangway = onGangway || std::abs(y - g) < 5;
            if (onGangway || rng.Uniform() > fill) continue;
            Person(p, QPointF(side.X(u) + rng.Uniform(-0.5, 0.5), y + rng.Uniform(-1.0, 1.0)), side.Facing(), rng);
        }
    }
    for (double g : gangways) p.fillRect(QRectF(r.left(), g - 3, side.X(roofFrom) - r.left(), 6).normalized().intersected(r), QColor(0x90, 0x92, 0x94, 200));
    // The roof's shadow on the back rows, then the roof itself: ribbed sheet
    // running down the slope, a fascia along its front edge.
    const QRectF roof = side.Rect(roofFrom, u1 + 6, y0 - 6, y1 + 6);
    {
        QRectF shade = side.Rect(roofFrom - 7, roofFrom, y0, y1);
        QLinearGradient sg(side.X(roofFrom), 0, side.X(roofFrom - 7), 0);
        sg.setColorAt(0.0, QColor(0, 0, 0, 130));
        sg.setColorAt(1.0, QColor(0, 0, 0, 0));
        p.fillRect(shade, sg);
    }
    DrawSoftShadow(p, roof.translated(2, 3), 1, 3, 120, 0);
    QLinearGradient rg(roof.left(), 0, roof.right(), 0);
    rg.setColorAt(0.0, QColor(0x5a, 0x64, 0x74));
    rg.setColorAt(0.5, QColor(0x74, 0x80, 0x90));
    rg.setColorAt(1.0, QColor(0x4a, 0x52, 0x60));
    p.fillRect(roof, rg);
    for (double y = roof.top() + 1; y < roof.bottom(); y += 3) {
        p.fillRect(QRectF(roof.left(), y, roof.width(), 1), QColor(255, 255, 255, 30));
        p.fillRect(QRectF(roof.left(), y + 1.5, roof.width(), 1), QColor(0, 0, 0, 40));
    }
    const QRectF fascia = side.Rect(roofFrom, roofFrom + 3.5, y0 - 6, y1 + 6);
    p.fillRect(fascia, QColor(0xc8, 0xcc, 0xd4));
    glows.push_back([=](QPainter& q) {
        // Strip lights under the fascia throw light on the front rows.
        q.save();
        q.setCompositionMode(QPainter::CompositionMode_Plus);
        QLinearGradient glow(side.X(roofFrom), 0, side.X(u0 - 6), 0);
        glow.setColorAt(0.0, QColor(0x50, 0x4a, 0x3c));
        glow.setColorAt(1.0, QColor(0, 0, 0));
        q.fillRect(side.Rect(u0 - 6, roofFrom, y0, y1), glow);
        q.restore();
        q.fillRect(fascia, QColor(0xf0, 0xf2, 0xf8));
    });
}

// A fence: posts, a taut wire, and the mesh's lattice shadow on the ground.
void WireFence(QPainter& p, double x, double y0, double y1) {
    p.save();
    p.setPen(QPen(QColor(0, 0, 0, 45), 0.7));
    for (double y = y0; y < y1; y += 4) {
        p.drawLine(QPointF(x + 2, y), QPointF(x + 7, y + 5));
        p.drawLine(QPointF(x + 7, y), QPointF(x + 2, y + 5));
    }
    p.setPen(QPen(QColor(0xb8, 0xbc, 0xc0, 200), 0.9));
    p.drawLine(QPointF(x, y0), QPointF(x, y1));
    for (double y = y0 + 4; y < y1; y += 22) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 80));
        p.drawEllipse(QPointF(x + 3, y + 3.5), 1.8, 1.8);
        p.setBrush(QColor(0x6a, 0x5a, 0x44));
        p.drawEllipse(QPointF(x, y), 1.6, 1.6);
        p.setBrush(QColor(0xa0, 0x8a, 0x68));
        p.drawEllipse(QPointF(x - 0.4, y - 0.4), 0.7, 0.7);
    }
    p.restore();
}

// Post-and-rail timber fence.
void RailFence(QPainter& p, double x, double y0, double y1) {
    p.fillRect(QRectF(x + 1.5, y0 + 2, 2, y1 - y0), QColor(0, 0, 0, 60));
    p.fillRect(QRectF(x - 1, y0, 2, y1 - y0), QColor(0xa8, 0x84, 0x54));
    p.fillRect(QRectF(x - 1, y0, 0.8, y1 - y0), QColor(0xc8, 0xa4, 0x70));
    for (double y = y0 + 6; y < y1; y += 30) {
        p.fillRect(QRectF(x - 2, y - 2, 4, 4), QColor(0x6a, 0x50, 0x30));
        p.fillRect(QRectF(x - 2, y - 2, 4, 1.2), QColor(0x9a, 0x78, 0x4c));
    }
}

// Steel crash barrier along the road's edge.
void GuardRail(QPainter& p, const Side& side, double y0, double y1) {
    const QRectF beam = side.Rect(2, 5, y0, y1);
    p.fillRect(beam.translated(1.5, 0).adjusted(side.left ? 0 : 1, 0, side.left ? 1 : 2, 0), QColor(0, 0, 0, 70));
    for (double y = y0 + 6; y < y1; y += 16) {
        const QRectF post = side.Rect(5, 7.5, y - 1.2, y + 1.2);
        p.fillRect(post.translated(1, 1.5), QColor(0, 0, 0, 70));
        p.fillRect(post, QColor(0x5a, 0x5e, 0x66));
    }
    QLinearGradient g(beam.left(), 0, beam.right(), 0);
    g.setColorAt(0.0, QColor(0xe0, 0xe4, 0xea));
    g.setColorAt(0.35, QColor(0x9a, 0xa2, 0xae));
    g.setColorAt(0.65, QColor(0xc8, 0xce, 0xd6));
    g.setColorAt(1.0, QColor(0x6a, 0x72, 0x7e));
    p.fillRect(beam, g);
    p.setPen(QPen(QColor(0x40, 0x44, 0x4c, 120), 0.6));
    for (double y = y0 + 24; y < y1; y += 48) p.drawLine(QPointF(beam.left(), y), QPointF(beam.right(), y));
}

// Concrete wall along the road's edge.
void ConcreteWall(QPainter& p, const Side& side, double y0, double y1) {
    const QRectF wall = side.Rect(0.5, 7, y0, y1);
    // The wall throws its shadow to the right: onto the road on the left side,
    // onto the verge on the right.
    p.fillRect(side.left ? QRectF(wall.right(), y0, 3, y1 - y0) : QRectF(wall.right(), y0, 4, y1 - y0), QColor(0, 0, 0, side.left ? 55 : 90));
    QLinearGradient g(wall.left(), 0, wall.right(), 0);
    g.setColorAt(0.0, QColor(0xd8, 0xd6, 0xd0));
    g.setColorAt(0.2, QColor(0xc4, 0xc2, 0xbc));
    g.setColorAt(1.0, QColor(0x94, 0x92, 0x8c));
    p.fillRect(wall, g);
    p.setPen(QPen(QColor(0x50, 0x50, 0x4c, 150), 0.7));
    for (double y = y0 + 20; y < y1; y += 20) p.drawLine(QPointF(wall.left(), y), QPointF(wall.right(), y));
    // Hazard paint on the top edge facing the road.
    const QRectF lip = side.Rect(0.5, 2, y0, y1);
    p.fillRect(lip, QColor(0xf0, 0xf0, 0xe8));
}

// Lamps along the top of the wall, each with its pool of light.
void WallLamps(QPainter& p, const Side& side, double y0, double y1) {
    p.save();
    p.setPen(Qt::NoPen);
    for (double y = y0 + 30; y < y1; y += 60) {
        const QPointF c(side.X(4), y);
        QRadialGradient glow(c, 16);
        glow.setColorAt(0.0, QColor(0xff, 0xf4, 0xd8, 130));
        glow.setColorAt(1.0, QColor(0xff, 0xf4, 0xd8, 0));
        p.setBrush(glow);
        p.drawEllipse(c, 16, 16);
        p.setBrush(QColor(0xff, 0xfa, 0xf0));
        p.drawRoundedRect(QRectF(c.x() - 1.5, c.y() - 3, 3, 6), 1, 1);
    }
    p.restore();
}

// A flag on a pole, stirred by a breeze from the start towards the finish.
void Flag(QPainter& p, QPointF pole, int kind, Rng& rng) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawEllipse(pole + QPointF(3, 4), 2.0, 1.6);
    const double len = 13, h = 8, wave = rng.Uniform(0.8, 1.6);
    QPainterPath flag;
    flag.moveTo(pole);
    flag.cubicTo(pole + QPointF(len * 0.33 + wave, len * 0.25), pole + QPointF(-wave + len * 0.1, len * 0.6), pole + QPointF(h * 0.1, len));
    flag.lineTo(pole + QPointF(h * 0.1 - h, len + 0.5));
    flag.cubicTo(pole + QPointF(-h - wave, len * 0.6), pole + QPointF(-h + len * 0.1 + wave, len * 0.25), pole + QPointF(-h, 0));
    flag.closeSubpath();
    // Flag shadow on the ground first.
    p.setBrush(QColor(0, 0, 0, 45));
    p.drawPath(flag.translated(4, 5));
    p.save();
    p.setClipPath(flag);
    const QRectF b = flag.boundingRect();
    switch (kind % 4) {
    case 0:  // blue cross on white
        p.fillRect(b, QColor(0xf4, 0xf4, 0xf0));
        p.fillRect(QRectF(b.left(), b.top() + b.height() * 0.3, b.width(), 2.4), QColor(0x1a, 0x3c, 0x8c));
        p.fillRect(QRectF(b.left() + b.width() * 0.42, b.top(), 2.4, b.height()), QColor(0x1a, 0x3c, 0x8c));
        break;
    case 1:
        Chequer(p, b.topLeft(), 8, 8, 2.5, QColor(0x10, 0x10, 0x12), QColor(0xf0, 0xf0, 0xf0));
        break;
    case 2:  // club pennant, amber and black
        p.fillRect(b, kAmber);
        p.fillRect(QRectF(b.left(), b.center().y() - 1.5, b.width(), 3), QColor(0x18, 0x18, 0x1c));
        break;
    default:
        p.fillRect(b, kRed);
        p.fillRect(QRectF(b.left(), b.top(), b.width(), b.height() * 0.35), QColor(0xf4, 0xf4, 0xf0));
        break;
    }
    QLinearGradient folds(b.topLeft(), b.bottomLeft());
    for (int i = 0; i <= 4; ++i) folds.setColorAt(i / 4.0, QColor(0, 0, 0, i % 2 ? 60 : 0));
    p.fillRect(b, folds);
    p.restore();
    QRadialGradient knob(pole - QPointF(0.4, 0.4), 1.8);
    knob.setColorAt(0.0, QColor(0xf0, 0xf0, 0xf0));
    knob.setColorAt(1.0, QColor(0x70, 0x74, 0x7c));
    p.setBrush(knob);
    p.drawEllipse(pole, 1.5, 1.5);
    p.restore();
}

// Where the lit strips' floodlights throw their pools on the road.
constexpr double kPoolY[] = {0, 107, 209, 334, 462, 590};

constexpr const char* kSponsorBoards[] = {
    "KUMI-KOSKINEN", "VAUHTIÖLJY", "RAUTAPORTTI", "LAHTISEN LAAKERI", "POHJAN POLTTO", "MÄNTYLÄN MOOTTORI",
    "SÄHKÖ-SAARINEN", "TERÄSVANNE", "ROUTARENGAS", "KIITO-KAHVI", "HIRVOSEN HITSAUS", "VARAOSA-VILLE",
};

// An advertising board lying along the verge; the text reads from the bottom up.
void SponsorBoard(QPainter& p, const QRectF& r, int which, bool lit) {
    struct Colours {
        QColor back, text;
    };
    static const Colours colours[] = {
        {QColor(0xf2, 0xf0, 0xe8), QColor(0xc8, 0x20, 0x1c)}, {QColor(0x1a, 0x3c, 0x8c), QColor(0xf4, 0xf4, 0xf0)},
        {QColor(0xf2, 0xc0, 0x1a), QColor(0x14, 0x14, 0x16)}, {QColor(0x14, 0x16, 0x1c), kAmber},
        {QColor(0x1e, 0x6e, 0x3a), QColor(0xf4, 0xf4, 0xf0)}, {QColor(0xc8, 0x24, 0x20), QColor(0xf8, 0xf0, 0xd0)},
    };
    const Colours& c = colours[which % 6];
    p.save();
    DrawSoftShadow(p, r, 1, 3, 100, 2);
    QLinearGradient g(r.left(), 0, r.right(), 0);
    g.setColorAt(0.0, Shade(c.back, 0.15));
    g.setColorAt(1.0, Shade(c.back, -0.12));
    p.setPen(QPen(QColor(0x20, 0x22, 0x28), 0.8));
    p.setBrush(g);
    p.drawRect(r.adjusted(0.4, 0.4, -0.4, -0.4));
    TextUpwards(p, r, QString::fromUtf8(kSponsorBoards[which % 12]), UiFont(9, true), 8, c.text);
    p.restore();
    if (lit) {
        p.save();
        p.setCompositionMode(QPainter::CompositionMode_Plus);
        p.fillRect(r, QColor(40, 36, 30));
        p.restore();
    }
}

// A distance board: big figure, its unit below, on a white plate.
void DistanceBoardPlate(QPainter& p, QPointF centre, const DistanceBoard& b, bool lit) {
    const QRectF r(centre.x() - 14, centre.y() - 10, 28, 20);
    p.save();
    DrawSoftShadow(p, r, 2, 3, 120, 2);
    p.setPen(QPen(QColor(0x18, 0x1a, 0x20), 1));
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0.0, QColor(0xff, 0xff, 0xfa));
    g.setColorAt(1.0, QColor(0xd0, 0xd2, 0xd0));
    p.setBrush(g);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    p.setPen(QColor(0x14, 0x14, 0x18));
    QFont big = UiFont(std::string_view(b.big).size() > 3 ? 9 : 10, true);
    big.setStretch(QFont::SemiCondensed);
    p.setFont(big);
    p.drawText(QRectF(r.left(), r.top() + 1, r.width(), 11), Qt::AlignCenter, QString::fromUtf8(b.big));
    p.setPen(QColor(0xc8, 0x20, 0x1c));
    p.setFont(UiFont(6, true));
    p.drawText(QRectF(r.left(), r.top() + 11, r.width(), 8), Qt::AlignCenter, QString::fromUtf8(b.small));
    if (lit) {
        p.setCompositionMode(QPainter::CompositionMode_Plus);
        p.fillRect(r, QColor(30, 28, 22));
    }
    p.restore();
}

// A floodlight tower from above: the lattice head on its mast, and the bank
// of lamps on the road side blazing towards the strip.
void FloodMast(QPainter& p, const Side& side, double u, double y) {
    const QPointF c(side.X(u), y);
    p.save();
    p.setPen(Qt::NoPen);
    // Light haze round the head.
    {
        p.save();
        p.setCompositionMode(QPainter::CompositionMode_Plus);
        const QPointF hc(side.X(u - 6), y);
        QRadialGradient haze(hc, 26);
        haze.setColorAt(0.0, QColor(0x70, 0x74, 0x80));
        haze.setColorAt(0.3, QColor(0x28, 0x2a, 0x30));
        haze.setColorAt(1.0, QColor(0, 0, 0));
        p.setBrush(haze);
        p.drawEllipse(hc, 26, 26);
        p.restore();
    }
    // The head's platform with its rail.
    const QRectF head(c.x() - 5, c.y() - 10, 10, 20);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRect(head.translated(5, 7));
    p.setBrush(QColor(0x2c, 0x30, 0x38));
    p.drawRect(head);
    p.setPen(QPen(QColor(0x6a, 0x70, 0x7c), 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawRect(head.adjusted(0.5, 0.5, -0.5, -0.5));
    p.drawLine(head.topLeft(), head.bottomRight());
    p.drawLine(head.topRight(), head.bottomLeft());
    p.setPen(Qt::NoPen);
    // Lamps in two columns facing the road.
    const double fx = side.left ? head.right() - 2.2 : head.left() + 2.2;
    for (int i = 0; i < 4; ++i) {
        const QPointF lc(fx, head.top() + 3 + i * 4.7);
        QRadialGradient lg(lc, 2.6);
        lg.setColorAt(0.0, QColor(0xff, 0xff, 0xff));
        lg.setColorAt(0.5, QColor(0xe8, 0xf0, 0xff));
        lg.setColorAt(1.0, QColor(0x90, 0xa8, 0xd0, 0));
        p.setBrush(lg);
        p.drawEllipse(lc, 2.6, 2.6);
    }
    p.restore();
}

// A big video screen by the track, shown with today's race on it.
void BigScreen(QPainter& p, const QRectF& r, int which) {
    p.save();
    DrawSoftShadow(p, r, 2, 5, 150, 3);
    p.setPen(QPen(QColor(0x0c, 0x0d, 0x10), 1.5));
    p.setBrush(QColor(0x22, 0x24, 0x2a));
    p.drawRoundedRect(r, 2, 2);
    const QRectF s = r.adjusted(2.5, 2.5, -2.5, -2.5);
    QLinearGradient g(s.topLeft(), s.bottomLeft());
    g.setColorAt(0.0, QColor(0x16, 0x3a, 0x78));
    g.setColorAt(1.0, QColor(0x08, 0x14, 0x30));
    p.fillRect(s, g);
    p.setClipRect(s);
    if (which == 0) {
        // The race logo.
        p.setFont(UiFont(10, true, true));
        p.setPen(kAmber);
        p.drawText(s.adjusted(0, -6, 0, 0), Qt::AlignCenter, QStringLiteral("KIRIVO"));
        p.setFont(UiFont(6, true));
        p.setPen(QColor(0xf0, 0xf0, 0xf0));
        p.drawText(s.adjusted(0, 12, 0, 0), Qt::AlignCenter, QStringLiteral("MM-FINAALI"));
    } else {
        // Two time slips.
        p.setFont(UiFont(7, true));
        const QString t1 = QStringLiteral("6,412"), t2 = QStringLiteral("6,587");
        p.setPen(QColor(0xff, 0xe0, 0x60));
        p.drawText(QRectF(s.left(), s.top() + 2, s.width(), s.height() / 2 - 2), Qt::AlignCenter, t1);
        p.setPen(QColor(0xff, 0x70, 0x50));
        p.drawText(QRectF(s.left(), s.center().y(), s.width(), s.height() / 2 - 2), Qt::AlignCenter, t2);
    }
    // Scan lines and a glass glint.
    for (double y = s.top(); y < s.bottom(); y += 2) p.fillRect(QRectF(s.left(), y, s.width(), 0.7), QColor(0, 0, 0, 50));
    QLinearGradient glint(s.topLeft(), s.bottomRight());
    glint.setColorAt(0.0, QColor(255, 255, 255, 50));
    glint.setColorAt(0.4, QColor(255, 255, 255, 0));
    p.fillRect(s, glint);
    p.restore();
    // Light thrown around it.
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    QRadialGradient spill(r.center(), r.width() * 0.9);
    spill.setColorAt(0.0, QColor(0x20, 0x38, 0x60));
    spill.setColorAt(1.0, QColor(0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(spill);
    p.drawEllipse(r.center(), r.width() * 0.9, r.width() * 0.9);
    p.restore();
}

// A long fabric banner hung on the front of a stand; text reads from the bottom up.
void Banner(QPainter& p, const QRectF& r, const QString& text, const QColor& back, const QColor& fore) {
    p.save();
    DrawSoftShadow(p, r, 1, 2, 90, 1.5);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    for (int i = 0; i <= 6; ++i) g.setColorAt(i / 6.0, i % 2 ? Shade(back, -0.15) : Shade(back, 0.08));
    p.fillRect(r, g);
    TextUpwards(p, r, text, UiFont(r.width() > 9 ? 10 : 8, true, true), 6, fore);
    p.restore();
}

void PaintVergeGround(QImage& img, int grade) {
    const QRect left(0, 0, int(kRoadL), kStripH), right(int(kRoadR), 0, kStripW - int(kRoadR), kStripH);
    {
        QPainter p(&img);
        const QColor base = grade == 1 ? QColor(0x86, 0x80, 0x74) : QColor(0x4c, 0x6c, 0x34);
        p.fillRect(left, base);
        p.fillRect(right, base);
    }
    for (const QRect& r : {left, right}) {
        if (grade == 1) {
            // Gravel: mottled, with pebbles and tufts of grass further from the road.
            Modulate(img, r, [](int x, int y) {
                const float big = (Fbm(x / 22.0f, y / 22.0f, 4, 201) - 0.5f) * 26.0f;
                const float peb = Rand01(x, y, 202);
                return big + (peb > 0.9f ? 22.0f : peb < 0.08f ? -26.0f : (peb - 0.5f) * 10.0f);
            });
        } else {
            // Mown grass: stripes across the verge, mottling, blade-fine grain.
            Modulate(img, r, [grade](int x, int y) {
                const float stripe = ((y / 26) % 2 ? 5.0f : -5.0f) * (grade >= 3 ? 1.0f : 0.5f);
                return stripe + (Fbm(x / 16.0f, y / 16.0f, 4, 203) - 0.5f) * 24.0f + (Rand01(x, y, 204) - 0.5f) * 14.0f;
            });
        }
    }
    if (grade == 1) {
        // Tufts of grass taking back the outer edges of the gravel.
        for (int y = 0; y < kStripH; ++y) {
            auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < kStripW; ++x) {
                if (x >= kRoadL - 4 && x <= kRoadR + 4) continue;
                const double u = x < kRoadL ? kRoadL - x : x - kRoadR;
                const float n = Fbm(x / 9.0f, y / 9.0f, 3, 205);
                const double grassiness = Smooth(30, 80, u) * 0.9 + (n - 0.5) * 1.2;
                if (grassiness < 0.45) continue;
                const double t = std::min(1.0, (grassiness - 0.45) * 3);
                const QColor g(0x5a + int((Rand01(x, y, 206) - 0.5f) * 30), 0x74 + int((Rand01(x, y, 207) - 0.5f) * 30), 0x36);
                const QColor was = QColor::fromRgb(line[x]);
                line[x] = Blend(was, g, t).rgb();
            }
        }
    }
}

void PaintRoad(QImage& img, int grade) {
    static const QColor asphalt[] = {QColor(0x62, 0x62, 0x62), QColor(0x56, 0x58, 0x5c), QColor(0x52, 0x54, 0x5a),
                                     QColor(0x4e, 0x51, 0x57), QColor(0x4a, 0x4d, 0x54), QColor(0x4a, 0x4d, 0x55)};
    const QRect road(int(kRoadL), 0, int(kRoadR - kRoadL), kStripH);
    // The concrete launch pad of the better strips, and how far it runs.
    const double padEnd = grade >= 6 ? FeetY(660) : grade == 5 ? FeetY(480) : grade >= 3 ? FeetY(330) : 0;
    {
        QPainter p(&img);
        p.fillRect(road, asphalt[grade - 1]);
        if (padEnd > 0) p.fillRect(QRectF(kRoadL, 0, kRoadR - kRoadL, padEnd), QColor(0x8c, 0x8b, 0x86));
    }
    const float rough = grade == 1 ? 20.0f : grade == 2 ? 12.0f : 8.0f;
    Modulate(img, road, [&](int x, int y) {
        const bool pad = y < padEnd;
        const float mottle = (Fbm(x / 30.0f, y / 30.0f, 4, 210 + grade) - 0.5f) * (pad ? 10.0f : rough);
        const float stone = (Rand01(x, y, 220) - 0.5f) * (pad ? 8.0f : 14.0f);
        const float fleck = Rand01(x, y, 221) > 0.985f ? 16.0f : 0.0f;
        return mottle + stone + fleck;
    });

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng(300 + grade);
    if (padEnd > 0) {
        // Slab joints, and the seam where the concrete gives way to asphalt.
        p.setPen(QPen(QColor(0x40, 0x40, 0x3c, 150), 0.8));
        for (double y = 26; y < padEnd - 4; y += 26) p.drawLine(QPointF(kRoadL, y), QPointF(kRoadR, y));
        p.drawLine(QPointF(kRoadL + 42.5, 0), QPointF(kRoadL + 42.5, padEnd));
        p.drawLine(QPointF(kRoadR - 42.5, 0), QPointF(kRoadR - 42.5, padEnd));
        p.setPen(QPen(QColor(0x20, 0x20, 0x20, 160), 1.4));
        p.drawLine(QPointF(kRoadL, padEnd), QPointF(kRoadR, padEnd));
    }
    if (grade == 1) {
        // Old repairs in darker asphalt, and cracks sealed with tar.
        for (int i = 0; i < 7; ++i) {
            // Hand-laid patches: roughly square, wobbly edged, darker than the old surface.
            const QPointF c(rng.Uniform(kRoadL + 14, kRoadR - 14), rng.Uniform(110, 560));
            const double w = rng.Uniform(8, 18), h = rng.Uniform(6, 16);
            QPainterPath patch;
            for (int k = 0; k < 12; ++k) {
                const double a = k * kPi / 6;
                const double sq = 1.0 / std::max(std::abs(std::cos(a)), std::abs(std::sin(a)));
                const double j = rng.Uniform(0.85, 1.1) * std::min(sq, 1.25);
                const QPointF q = c + QPointF(std::cos(a) * w * j, std::sin(a) * h * j);
                if (k == 0) patch.moveTo(q);
                else patch.lineTo(q);
            }
            patch.closeSubpath();
            p.setPen(QPen(QColor(0x2a, 0x2a, 0x2a, 110), 0.9));
            p.setBrush(QColor(0x48, 0x49, 0x4b, 150));
            p.drawPath(patch);
        }
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 22; ++i) {
            QPainterPath crack;
            QPointF at(rng.Uniform(kRoadL, kRoadR), rng.Uniform(0, kStripH));
            crack.moveTo(at);
            double dir = rng.Uniform(0, 2 * kPi);
            const int steps = rng.Int(5, 14);
            for (int k = 0; k < steps; ++k) {
                dir += rng.Uniform(-0.8, 0.8);
                at += QPointF(std::cos(dir), std::sin(dir)) * rng.Uniform(3, 9);
                at.setX(std::clamp(at.x(), kRoadL, kRoadR));
                crack.lineTo(at);
            }
            p.setPen(QPen(QColor(0x22, 0x22, 0x24, 150), rng.Uniform(0.7, 1.3)));
            p.drawPath(crack);
        }
    }
    p.end();

    // Rubber: every launch lays two dark tracks per lane. The marks are
    // heaviest in the burnout box and just past the start line and thin out
    // down the strip; the whole launch area is darkened by them.
    const double reach = 90 + grade * 18;
    Modulate(img, road, [&](int x, int y) {
        const double fy = y;
        double along;
        if (fy < kStartY) along = 0.55 + 0.35 * Smooth(0, kStartY, fy);
        else along = std::exp(-(fy - kStartY) / reach);
        double dark = 0;
        for (double lane : kLaneCentre)
            for (double s : {-1.0, 1.0}) {
                const double dx = std::abs(x - (lane + s * kTrack));
                const double wob = (ValueNoise(float(y) / 60.0f, float(lane + s), 230) - 0.5) * 3.0;
                const double across = 1.0 - Smooth(2.0, 5.5, std::abs(dx + wob));
                dark = std::max(dark, across);
            }
        const float streak = Fbm(x / 1.5f, y / 45.0f, 3, 231);
        const double area = 0.25 * (fy < kStartY ? 1.0 : std::exp(-(fy - kStartY) / (reach * 1.3)));
        const double k = (dark * (0.6 + 0.6 * streak) + area) * along;
        return static_cast<float>(-k * (y < padEnd ? 70.0 : 46.0));
    });

    p.begin(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Edge lines and the divider.
    const int lineAlpha = grade == 1 ? 150 : 220;
    const QColor white(0xf2, 0xf2, 0xee, lineAlpha);
    auto line = [&](double x, double w) {
        if (grade == 1) {
            // Worn paint: broken where the tyres have scrubbed it away.
            for (double y = 0; y < kStripH; y += 4) {
                const double a = ValueNoise(float(x), float(y) / 25.0f, 240);
                if (a < 0.3) continue;
                p.fillRect(QRectF(x - w / 2, y, w, 4), QColor(0xe8, 0xe8, 0xe0, int(lineAlpha * std::min(1.0, (a - 0.3) * 2.5))));
            }
        } else {
            p.fillRect(QRectF(x - w / 2, 0, w, kStripH), white);
        }
    };
    line(kRoadL + 3, 2);
    line(kRoadR - 3, 2);
    line(kDivider, 2);
    if (grade >= 3) {
        // Lane numbers just past the concrete.
        p.setFont(UiFont(24, true));
        p.setPen(QColor(0xf2, 0xf2, 0xee, 120));
        for (int lane = 0; lane < 2; ++lane)
            p.drawText(QRectF(kLaneCentre[lane] - 20, FeetY(330) + 12, 40, 30), Qt::AlignCenter, QString::number(lane + 1));
    }
    // Start line, with the staging marks ahead of it on the better strips.
    p.fillRect(QRectF(kRoadL + 2, kStartY - 1, kRoadR - kRoadL - 4, 3), QColor(0xf6, 0xf6, 0xf2, grade == 1 ? 200 : 245));
    if (grade >= 2)
        for (double lane : kLaneCentre)
            for (double s : {-1.0, 1.0}) p.fillRect(QRectF(lane + s * 20 - 4, kStartY - 12, 8, 1.5), QColor(0xf2, 0xf2, 0xee, 150));
    // Distance ticks at the road's edges.
    for (const auto& b : kBoards) {
        const double y = FeetY(b.feet);
        p.fillRect(QRectF(kRoadL + 2, y - 1, 10, 2), white);
        p.fillRect(QRectF(kRoadR - 12, y - 1, 10, 2), white);
    }
    // The finish: a chequered band across both lanes.
    const double sq = (kFinishBottom - kFinishTop) / 2;
    Chequer(p, QPointF(kRoadL, kFinishTop), int((kRoadR - kRoadL) / sq), 2, sq, QColor(0x16, 0x16, 0x18), QColor(0xf4, 0xf4, 0xf0));
    p.fillRect(QRectF(kRoadL, kFinishTop - 0.5, kRoadR - kRoadL, 0.8), QColor(0, 0, 0, 90));
    p.fillRect(QRectF(kRoadL, kFinishBottom - 0.3, kRoadR - kRoadL, 0.8), QColor(0, 0, 0, 90));

    if (grade == 6) {
        // The championship's name painted across the run-off past the 1000 ft mark.
        const QPainterPath word = TextPath(QStringLiteral("KIRIVO"), UiFont(34, true, true), QPointF(kDivider, 532));
        p.setPen(QPen(QColor(0xf5, 0xa6, 0x23, 150), 1.6));
        p.setBrush(QColor(0xf6, 0xf6, 0xf2, 80));
        p.drawPath(word);
    }
    p.end();

    // Crumbled edges of the village strip.
    if (grade == 1) {
        Modulate(img, QRect(0, 0, kStripW, kStripH), [](int x, int y) {
            const double n = (Fbm(x / 3.0f, y / 5.0f, 2, 250) - 0.5) * 8.0;
            const double dl = x - kRoadL, dr = kRoadR - x;
            const double d = std::min(dl, dr);
            if (d > 4 || d < -4) return 0.0f;
            return static_cast<float>(d + n < 0 ? 0 : (d + n < 2 ? -18.0 : 0.0));
        });
    }
}

// People on the small strips are drawn a little larger: there are few of them
// and they should read as people, not as dots.
constexpr double kFewPeople = 1.15;

// Everything on one verge for the given grade.
void PaintVerge(QPainter& p, int grade, const Side& side, Glows& glows, Rng& rng) {
    // Each advertiser gets one board before any gets a second.
    int nextBoard = grade * 5 + (side.left ? 0 : 6);
    // Pockets along the strip that stay clear of stands for the distance boards.
    auto standRuns = [&](double from, double to, double gap) {
        std::vector<std::pair<double, double>> runs;
        double y = from;
        for (const auto& b : kBoards) {
            const double by = FeetY(b.feet);
            if (by - gap > y + 20 && by - gap < to) runs.push_back({y, by - gap});
            y = std::max(y, by + gap);
        }
        if (to - y > 20) runs.push_back({y, to});
        return runs;
    };

    if (grade == 1) {
        // Trees past the fence, a wire fence, a few people leaning on it.
        for (int i = 0; i < 9; ++i) {
            const double y = rng.Uniform(-10, kStripH + 10);
            Tree(p, QPointF(side.X(rng.Uniform(72, 90)), y), rng.Uniform(11, 18), rng.Uniform() < 0.5, rng);
        }
        WireFence(p, side.X(36), 0, kStripH);
        const double clusters[] = {side.left ? 70.0 : 96.0, side.left ? 300.0 : 420.0, 560};
        for (double cy : clusters) {
            const int n = rng.Int(3, 5);
            for (int i = 0; i < n; ++i)
                Person(p, QPointF(side.X(rng.Uniform(41, 55)), cy + rng.Uniform(-14, 14)), side.Facing(), rng, kFewPeople);
        }
    } else if (grade == 2) {
        for (int i = 0; i < 4; ++i) Tree(p, QPointF(side.X(rng.Uniform(80, 95)), rng.Uniform(0, kStripH)), rng.Uniform(10, 15), true, rng);
        RailFence(p, side.X(34), 0, kStripH);
        const double y0 = side.left ? 122 : 230, y1 = side.left ? 300 : 420;
        Bleacher(p, side, 42, 78, y0, y1, 4, 0.38, rng, kFewPeople);
        Bleacher(p, side, 42, 78, side.left ? 360 : 480, side.left ? 440 : 560, 4, 0.25, rng, kFewPeople);
        // A few stood along the fence.
        for (int i = 0; i < 6; ++i) Person(p, QPointF(side.X(rng.Uniform(37, 41)), rng.Uniform(20, 560)), side.Facing(), rng, kFewPeople);
    } else if (grade == 3) {
        GuardRail(p, side, 0, kStripH);
        for (const auto& run : standRuns(6, 594, 14)) Bleacher(p, side, 36, 80, run.first, run.second, 5, 0.62, rng);
    } else if (grade == 4) {
        ConcreteWall(p, side, 0, kStripH);
        for (const auto& run : standRuns(4, 596, 14)) {
            // Advertising boards in front, bleachers behind.
            if (run.second - run.first > 50) SponsorBoard(p, side.Rect(10, 22, run.first + 4, run.second - 4), nextBoard++, false);
            Bleacher(p, side, 38, 84, run.first, run.second, 6, 0.8, rng);
        }
        for (double y : {44.0, 270.0, 400.0, 520.0}) Flag(p, QPointF(side.X(30), y + rng.Uniform(-6, 6)), rng.Int(0, 3), rng);
    } else {
        ConcreteWall(p, side, 0, kStripH);
        glows.push_back([=](QPainter& q) { WallLamps(q, side, 0, kStripH); });
        const double roofFrom = grade == 6 ? 62 : 64;
        std::vector<std::pair<double, double>> runs = standRuns(-6, 606, 14);
        for (size_t i = 0; i < runs.size(); ++i) {
            const auto& run = runs[i];
            if (run.second - run.first > 50) {
                const QRectF board = side.Rect(10, 22, std::max(run.first + 4, 6.0), std::min(run.second - 4, kStripH - 6.0));
                const int which = nextBoard++;
                glows.push_back([=](QPainter& q) { SponsorBoard(q, board, which, true); });
            }
            const bool screen = grade == 6 && i % 2 == 1;
            if (screen) {
                // A video screen where one block of terraces would be.
                const double mid = (run.first + run.second) / 2;
                CoveredStand(p, side, 32, 92, roofFrom, run.first, mid - 26, 0.97, glows, rng);
                CoveredStand(p, side, 32, 92, roofFrom, mid + 26, run.second, 0.97, glows, rng);
                const QRectF screenRect = side.Rect(34, 80, mid - 20, mid + 20);
                const int show = (int(i) / 2 + (side.left ? 0 : 1)) % 2;
                glows.push_back([=](QPainter& q) { BigScreen(q, screenRect, show); });
            } else {
                CoveredStand(p, side, 32, 92, roofFrom, run.first, run.second, grade == 6 ? 0.98 : 0.9, glows, rng);
            }
            if (grade == 6 && !screen && run.second - run.first > 70) {
                // Banners hung along the front of the stand and laid out on its roof.
                static const char* texts[] = {"KIRIVO", "MM-KISAT", "SUORA", "HUIPPU"};
                static const QColor backs[] = {QColor(0x14, 0x16, 0x1c), kRed, kAmber, QColor(0x1a, 0x3c, 0x8c)};
                const int k = rng.Int(0, 3);
                Banner(p, side.Rect(25, 32, run.first + 10, run.second - 10), QString::fromUtf8(texts[k]), backs[k],
                       k == 2 ? QColor(0x14, 0x14, 0x16) : QColor(0xf4, 0xf4, 0xf0));
                const QRectF roofBanner = side.Rect(roofFrom + 6, roofFrom + 17, run.first + 8, run.second - 8);
                const int r = (k + 1) % 4;
                glows.push_back([=](QPainter& q) {
                    Banner(q, roofBanner, QString::fromUtf8(texts[r]), backs[r], r == 2 ? QColor(0x14, 0x14, 0x16) : QColor(0xf4, 0xf4, 0xf0));
                });
            }
        }
        // Floodlight towers stand in the gaps between the stands, by the boards.
        for (const auto& b : kBoards) {
            const double y = FeetY(b.feet);
            glows.push_back([=](QPainter& q) { FloodMast(q, side, 52, y); });
        }
    }
}

// Finish posts on both verges, with a chequered flag each.
void FinishPosts(QPainter& p, int grade) {
    for (bool left : {true, false}) {
        const Side side{left};
        const QPointF pole(side.X(grade >= 4 ? 14 : 8), (kFinishTop + kFinishBottom) / 2);
        p.save();
        p.setPen(QPen(QColor(0, 0, 0, 70), 3.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(pole, pole + QPointF(12, 16));
        p.setPen(Qt::NoPen);
        // A chequered board on the pole, facing the road.
        const QRectF board(left ? pole.x() - 18 : pole.x() + 2, pole.y() - 6, 16, 12);
        DrawSoftShadow(p, board, 1, 3, 110, 2);
        Chequer(p, board.topLeft(), 4, 3, 4, QColor(0x14, 0x14, 0x16), QColor(0xf4, 0xf4, 0xf0));
        p.setPen(QPen(QColor(0x14, 0x14, 0x16), 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawRect(board);
        QRadialGradient top(pole - QPointF(0.8, 0.8), 3.5);
        top.setColorAt(0.0, QColor(0xff, 0xff, 0xff));
        top.setColorAt(0.5, QColor(0xe0, 0x40, 0x30));
        top.setColorAt(1.0, QColor(0x60, 0x10, 0x0c));
        p.setPen(Qt::NoPen);
        p.setBrush(top);
        p.drawEllipse(pole, 3, 3);
        p.restore();
    }
}

void PaintLightsAndShade(QImage& img, int grade) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (grade >= 5) {
        // Evening: the verges fall into the dark, the road less so; then the
        // masts light it up again in pools.
        const int verge = grade == 5 ? 120 : 105, road = grade == 5 ? 70 : 40;
        QLinearGradient g(0, 0, kStripW, 0);
        g.setColorAt(0.0, QColor(4, 6, 14, verge));
        g.setColorAt(kRoadL / kStripW, QColor(4, 6, 14, road));
        g.setColorAt(kRoadR / kStripW, QColor(4, 6, 14, road));
        g.setColorAt(1.0, QColor(4, 6, 14, verge));
        p.fillRect(img.rect(), g);
        p.setCompositionMode(QPainter::CompositionMode_Plus);
        for (double y : kPoolY)
            for (bool left : {true, false}) {
                const QPointF c(left ? kRoadL + 30 : kRoadR - 30, y);
                const double r = 110;
                QRadialGradient pool(c, r);
                const int a = grade == 6 ? 34 : 26;
                pool.setColorAt(0.0, QColor(a, a, a + 6));
                pool.setColorAt(0.5, QColor(a / 2, a / 2, a / 2 + 3));
                pool.setColorAt(1.0, QColor(0, 0, 0));
                p.setPen(Qt::NoPen);
                p.setBrush(pool);
                p.drawEllipse(c, r, r);
            }
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    } else {
        // Daylight, a touch warmer and softer on the village strips.
        p.fillRect(img.rect(), grade <= 2 ? QColor(0xff, 0xe0, 0xa0, 14) : QColor(0xff, 0xf0, 0xd0, 8));
    }
    // A gentle fall-off at the top and bottom edges.
    QLinearGradient v(0, 0, 0, kStripH);
    v.setColorAt(0.0, QColor(0, 0, 0, 60));
    v.setColorAt(0.08, QColor(0, 0, 0, 0));
    v.setColorAt(0.94, QColor(0, 0, 0, 0));
    v.setColorAt(1.0, QColor(0, 0, 0, 50));
    p.fillRect(img.rect(), v);
}

}  // namespace

QImage StripBackground(int grade) {
    grade = std::clamp(grade, 1, 6);
    QImage img(kStripW, kStripH, QImage::Format_ARGB32_Premultiplied);
    img.fill(kNight);
    PaintVergeGround(img, grade);
    PaintRoad(img, grade);
    Glows glows;
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        Rng rng(400 + grade * 17);
        for (bool left : {true, false}) PaintVerge(p, grade, Side{left}, glows, rng);
    }
    PaintLightsAndShade(img, grade);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (const auto& glow : glows) glow(p);
    FinishPosts(p, grade);
    // The distance boards stand on the verge, clear of the walls.
    for (const auto& b : kBoards)
        for (bool left : {true, false}) {
            const Side side{left};
            DistanceBoardPlate(p, QPointF(side.X(grade >= 3 ? 25 : 18), FeetY(b.feet)), b, grade >= 5);
        }
    p.end();
    return img;
}

}  // namespace assetgen::art
