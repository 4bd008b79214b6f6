// The quarter-mile screen: the strip seen from above in six grades, the race
// screen around it with its dashboard, the points-table screen, the start
// lights, the things that end up on the road and the gauges.
#include <QConicalGradient>
#include <QFontMetricsF>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "paint_common.h"
#include "pictures_art.h"

namespace assetgen::art {

using namespace paint;

namespace {

// Every radian value below comes from this constant, for full-circle sweeps and degree-to-radian
// conversions. QPainter::rotate and the QPainterPath arc calls take degrees directly, so kPi never
// appears next to them.
constexpr double kPi = 3.14159265358979323846;

QColor Shade(const QColor& c, double k) {
    // k > 0 towards white, k < 0 towards black.
    if (k >= 0)
        return QColor::fromRgbF(c.redF() + (1 - c.redF()) * k, c.greenF() + (1 - c.greenF()) * k, c.blueF() + (1 - c.blueF()) * k, c.alphaF());
    return QColor::fromRgbF(c.redF() * (1 + k), c.greenF() * (1 + k), c.blueF() * (1 + k), c.alphaF());
}

// Linear interpolation of all four channels, alpha included: t = 0 gives a and t = 1 gives b. t is
// not clamped, so a value outside 0..1 would extrapolate. The callers here clamp or bound t before
// they call.
QColor Blend(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

// Smoothstep: x is mapped to 0..1 between e0 and e1 and eased with 3t²−2t³, so the slope is zero
// at both ends. Example: Smooth(30, 80, 55) gives t = 0.5 and returns 0.5, while Smooth(30, 80,
// 40) gives t = 0.2 and returns 0.104. e0 must differ from e1.
double Smooth(double e0, double e1, double x) {
    const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Small pictures are painted k times larger and scaled down, so thin lines and
// small text keep their shape instead of smearing into the pixel grid.
QImage Supersampled(int w, int h, int k, const std::function<void(QPainter&)>& paintFn) {
    // The canvas is k times larger in each direction, so the pixel count grows with k²: with kSS =
    // 4, a 44×44 lamp is painted on 176×176 pixels.
    QImage big = Canvas(w * k, h * k);
    {
        // The painter lives only inside this block, so it has finished with big before scaled()
        // reads the pixels.
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // Because the painter is scaled by k, paintFn describes every shape in the final picture's
        // coordinates and never deals with the enlarged canvas.
        p.scale(k, k);
        paintFn(p);
    }
    // A smooth filter takes the enlarged canvas back down to exactly w×h; that averaging is what
    // turns the fine detail into antialiased edges. IgnoreAspectRatio only forces the exact size.
    return big.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The font made narrower, then smaller, until `text` fits in `width`.
QFont FitFont(QFont f, const QString& text, double width) {
    // The font is first made narrower at its current pixel size, and the first stretch that fits
    // is returned. If even stretch 72 is too wide, the loop below keeps that stretch and lowers
    // the pixel size one step at a time, stopping at 5 px. At that floor the text can still be
    // wider than width.
    for (int stretch : {100, 90, 80, 72}) {
        f.setStretch(stretch);
        if (QFontMetricsF(f).horizontalAdvance(text) <= width) return f;
    }
    while (f.pixelSize() > 5 && QFontMetricsF(f).horizontalAdvance(text) > width) f.setPixelSize(f.pixelSize() - 1);
    return f;
}

// The glyph outline is built around the baseline origin and then moved so that its ink bounding
// box is centred on centre. The centring therefore follows the visible shapes, not the font's
// ascent and descent; the dial numbers and the title words depend on this.
QPainterPath TextPath(const QString& text, const QFont& font, QPointF centre) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF b = path.boundingRect();
    path.translate(centre - b.center());
    return path;
}

// ---------------------------------------------------------------------------
// The strip.

constexpr int kStripW = 340, kStripH = 600;
// The road runs from x = 85 to 255, which is 170 px wide, and the divider at 170 is its middle.
// Each verge is 85 px wide: 0..85 on the left and 255..340 on the right.
constexpr double kRoadL = 85, kRoadR = 255, kDivider = 170;
// The start line is at y = 84 and the finish band covers 578..588. FeetY maps 1320 ft onto y
// 84..583, the middle of that band, which is about 0.378 px per foot.
constexpr double kStartY = 84, kFinishTop = 578, kFinishBottom = 588;
// Each lane's centre lies halfway between a road edge and the divider: (85+170)/2 = 127.5 and
// (170+255)/2 = 212.5. The tyre tracks, staging marks, lane numbers and slab joints all use these
// centres.
constexpr double kLaneCentre[] = {127.5, 212.5};
// The cars' rear tyres run this far either side of the lane's middle.
constexpr double kTrack = 12.5;

// Distance along the quarter mile, from the start line to the middle of the finish band.
double FeetY(double feet) { return kStartY + feet * ((kFinishTop + kFinishBottom) / 2 - kStartY) / 1320.0; }

// A distance mark: feet places it along the strip through FeetY, big is the large figure on its
// plate and small is the line printed below it.
struct DistanceBoard {
    double feet;
    const char* big;
    const char* small;
};
// The marks are in ascending order of feet, which standRuns in PaintVerge needs. Through FeetY
// they land at y ≈ 106.7, 208.75, 333.5 and 462.0. The same y values place the edge ticks, the
// gaps between stands, the floodlight masts and the plates; kPoolY rounds them for the light
// pools.
constexpr DistanceBoard kBoards[] = {{60, "60", "ft"}, {330, "330", "ft"}, {660, "1/8", "mile"}, {1000, "1000", "ft"}};

// Verge positions are measured outwards from the road's edge: u = 0 at the
// edge, 85 at the picture's side. Each side is drawn in screen coordinates so
// that every shadow falls the same way.
struct Side {
    // This flag alone decides whether u is measured leftwards from x = 85 or rightwards from x =
    // 255.
    bool left;
    // Left side: u = 0 gives 85 and u = 85 gives 0. Right side: u = 0 gives 255 and u = 85 gives
    // 340. Each verge feature is written once in u and mirrored through this.
    double X(double u) const { return left ? kRoadL - u : kRoadR + u; }
    // On the left side X falls as u grows, so the two ends are sorted to keep the width positive.
    // Example: a left Rect(42, 78, …) spans x 7..43, and the same call on the right spans
    // 297..333.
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
    // Twelve shirt colours. A cap takes its colour from this same table, so caps and shirts share
    // one palette.
    static const QColor shirts[] = {
        QColor(0xc8, 0x32, 0x2a), QColor(0x2a, 0x5c, 0xb8), QColor(0xe8, 0xe4, 0xda), QColor(0x2e, 0x7a, 0x44),
        QColor(0xe8, 0xb0, 0x20), QColor(0x3a, 0x3c, 0x44), QColor(0x7a, 0x4a, 0x9a), QColor(0x1c, 0x2a, 0x4a),
        QColor(0xd8, 0x6a, 0x22), QColor(0x6a, 0x8a, 0xb0), QColor(0x8a, 0x2a, 0x3a), QColor(0x4a, 0x6a, 0x2a),
    };
    static const QColor hair[] = {QColor(0x3a, 0x28, 0x18), QColor(0xc8, 0xa8, 0x60), QColor(0x18, 0x16, 0x14),
                                  QColor(0x6a, 0x4a, 0x2a), QColor(0xa8, 0xa4, 0x9c), QColor(0xe0, 0xc8, 0x88)};
    // The draws come from the shared rng in a fixed order: shirt, cap test, head colour, size and
    // then rotation. Adding, removing or reordering a draw here changes every spectator and tree
    // drawn after it from the same seed.
    const QColor shirt = shirts[rng.Int(0, 11)];
    const bool cap = rng.Uniform() < 0.3;
    const QColor head = cap ? shirts[rng.Int(0, 11)] : hair[rng.Int(0, 5)];
    // s is each person's own size jitter, 0.9..1.08 times size. The body, head and shadow radius
    // scale with s, but the shadow offset scales only with size.
    const double s = size * rng.Uniform(0.9, 1.08);
    p.save();
    p.translate(at);
    // The rotation jitters by ±25° around the side's facing. In the rotated frame +x points where
    // the person looks, so the 2.3 × 3.9 body ellipse lies with its long axis across the gaze,
    // like shoulders.
    p.rotate(facingDeg + rng.Uniform(-25, 25));
    p.setPen(Qt::NoPen);
    // Shadow, cast in screen space to the lower right.
    {
        // The shadow is drawn with the transform reset. Its offset (1.3, 1.6) × size is therefore
        // in screen space and always falls to the lower right, whatever the person's rotation. The
        // origin is mapped through the saved transform first so the shadow still sits under the
        // person.
        const QTransform t = p.transform();
        p.resetTransform();
        p.setBrush(QColor(0, 0, 0, 60));
        const QPointF c = t.map(QPointF(0, 0)) + QPointF(1.3, 1.6) * size;
        p.drawEllipse(c, 3.2 * s, 3.2 * s);
        p.setTransform(t);
    }
    // The gradient centre is pushed towards −x and −y in the person's own frame. This lights one
    // shoulder and darkens the body's rim to give it volume.
    QRadialGradient body(QPointF(-0.8, -1.2) * s, 4.5 * s);
    body.setColorAt(0.0, Shade(shirt, 0.25));
    body.setColorAt(0.7, shirt);
    body.setColorAt(1.0, Shade(shirt, -0.45));
    p.setBrush(body);
    // The body is centred 0.6·s behind the head, so the head at +0.2·s sits forward of the
    // shoulders in the facing direction.
    p.drawEllipse(QPointF(-0.6 * s, 0), 2.3 * s, 3.9 * s);
    QRadialGradient hg(QPointF(-0.3, -0.7) * s, 2.4 * s);
    hg.setColorAt(0.0, Shade(head, 0.35));
    hg.setColorAt(1.0, Shade(head, -0.4));
    p.setBrush(hg);
    p.drawEllipse(QPointF(0.2 * s, 0), 1.9 * s, 1.9 * s);
    if (cap) {
        p.setBrush(Shade(head, -0.25));
        // The cap's peak is a smaller ellipse 1.9·s ahead of the head's centre, in the facing
        // direction, and darker than the crown.
        p.drawEllipse(QPointF(1.9 * s, 0), 1.0 * s, 1.5 * s);
    }
    p.restore();
}

// A tree crown seen from above: birch (light, loose) or spruce (dark, starry).
void Tree(QPainter& p, QPointF c, double r, bool spruce, Rng& rng) {
    // The crown's shadow is 1.02·r across and shifted 0.35·r right and 0.45·r down. It is drawn
    // before the crown, so only its lower-right part shows.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(c + QPointF(r * 0.35, r * 0.45), r * 1.02, r * 1.02);
    // The spruce is a 22-vertex star with points alternating between r and 0.55·r, which makes 11
    // spikes. Each vertex gets its own angle jitter of ±0.08 rad and radius jitter of 0.9..1.05.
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
        // The gradient centre is offset up and left by 0.3·r, so the crown is lighter on the upper
        // left, the side facing away from the shadow.
        QRadialGradient g(c - QPointF(r, r) * 0.3, r * 1.3);
        g.setColorAt(0.0, QColor(0x3e, 0x6a, 0x3a));
        g.setColorAt(1.0, QColor(0x14, 0x2a, 0x18));
        p.setBrush(g);
        p.drawPath(star);
        // A small translucent disc of radius 0.25·r gives the spruce a lit top.
        p.setBrush(QColor(0x5a, 0x80, 0x4a, 90));
        p.drawEllipse(c - QPointF(r, r) * 0.25, r * 0.25, r * 0.25);
    } else {
        // The birch is seven overlapping blobs. Their centres fall within 0.55·r of c and their
        // radii are 0.4..0.6·r, so the crown can reach about 1.15·r and its outline changes with
        // every seed.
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
    // r is the whole stand's footprint. It is used for the shadow, the plank joints, the steel
    // ends and, indirectly, the people's y range.
    const QRectF r = side.Rect(u0, u1, y0, y1);
    DrawSoftShadow(p, r.translated(2.5, 3), 2, 4, 90, 0);
    // Rows are equal slices of u0..u1, and row 0 is nearest the road. Example: grade 2 uses u
    // 42..78 with 4 rows, so each row is 9 px.
    const double rowW = (u1 - u0) / rows;
    for (int i = 0; i < rows; ++i) {
        // Footboard, then the seat plank at the back of the row.
        const QRectF row = side.Rect(u0 + i * rowW, u0 + (i + 1) * rowW, y0, y1);
        // Each row further from the road is 0.05 lighter, so the stand reads as climbing away from
        // the road.
        const double lift = 0.05 * i;
        QLinearGradient g(row.left(), 0, row.right(), 0);
        const QColor wood = Shade(QColor(0x8a, 0x66, 0x40), lift);
        // The gradient runs in screen x. The left and right stops swap with the side, so on both
        // verges each row is lighter on its road-facing edge and darker on its outer edge.
        g.setColorAt(0.0, Shade(wood, side.left ? -0.15 : 0.05));
        g.setColorAt(1.0, Shade(wood, side.left ? 0.05 : -0.15));
        p.fillRect(row, g);
        // The seat plank covers 0.55..0.95 of each row's width, the outer part of the row. The
        // people below sit at 0.75, on the plank.
        const QRectF seat = side.Rect(u0 + (i + 0.55) * rowW, u0 + (i + 0.95) * rowW, y0, y1);
        p.fillRect(seat, Shade(QColor(0xb0, 0x88, 0x58), lift));
        // The riser's shadow where this row steps down to the one nearer the road.
        p.fillRect(side.Rect(u0 + i * rowW, u0 + i * rowW + 1.0, y0, y1), QColor(0, 0, 0, 80));
    }
    // Plank joints across the rows.
    p.setPen(QPen(QColor(0x30, 0x20, 0x10, 90), 0.8));
    // Joints start 18 px in and step 18 ± 3 px. The loop stops 4 px short of y1 so no joint lands
    // on the bottom steel end.
    for (double y = y0 + 18; y < y1 - 4; y += 18 + rng.Uniform(-3, 3)) p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    // Steel ends.
    p.fillRect(QRectF(r.left(), y0, r.width(), 1.6), QColor(0x8a, 0x90, 0x9a));
    // The bottom steel end is darker than the top one, which matches light falling from above.
    p.fillRect(QRectF(r.left(), y1 - 1.6, r.width(), 1.6), QColor(0x5a, 0x60, 0x6a));
    // Seats are spaced 7.5 px along each row, and each seat is taken with probability fill.
    // Example: grade 2's run 122..300 gives y = 127..294.5, which is 23 seats per row and 92 over
    // 4 rows, so about 35 people at fill 0.38. An empty seat consumes one rng draw; a taken seat
    // consumes more inside Person.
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

// Covered terraces run from u0 (front, road side) to u1 (back). People are placed only up to
// roofFrom, and the roof covers roofFrom to u1+6. Anything that must shine after the evening shade
// is pushed onto glows instead of being painted now.
void CoveredStand(QPainter& p, const Side& side, double u0, double u1, double roofFrom, double y0, double y1, double fill,
                  Glows& glows, Rng& rng) {
    const QRectF r = side.Rect(u0, u1, y0, y1);
    // The row count is the width over 7 px, rounded down. Example: u 32..92 is 60 px, which gives
    // 8 rows of 7.5 px.
    const double rows = std::floor((u1 - u0) / 7.0);
    const double rowW = (u1 - u0) / rows;
    for (int i = 0; i < rows; ++i) {
        const QRectF row = side.Rect(u0 + i * rowW, u0 + (i + 1) * rowW, y0, y1);
        // Each row further back is 0.03 lighter, starting just below the base grey. The 0.9 px
        // dark strip painted next is the riser where the row steps down towards the road.
        p.fillRect(row, Shade(QColor(0x7c, 0x7e, 0x80), -0.05 + 0.03 * i));
        p.fillRect(side.Rect(u0 + i * rowW, u0 + i * rowW + 0.9, y0, y1), QColor(0, 0, 0, 90));
    }
    // Gangways break the terraces into blocks.
    std::vector<double> gangways;
    // Gangway positions start 60 px below y0 and step 60 ± 8 px. None is placed within 30 px of
    // y1, so short stand pieces may get none.
    for (double y = y0 + 60; y < y1 - 30; y += 60 + rng.Uniform(-8, 8)) gangways.push_back(y);
    for (int i = 0; i < rows; ++i) {
        const double u = u0 + (i + 0.55) * rowW;
        // The loop stops at the first row whose seat line is more than 3 px past the roof's front
        // edge. Example: with 7.5 px rows from u0 = 32, row 4 sits at u ≈ 66.1. Grade 6 (roofFrom
        // 62, limit 65) stops there and has 4 rows of people; grade 5 (roofFrom 64, limit 67)
        // keeps a fifth row.
        if (u > roofFrom + 3) break;
        for (double y = y0 + 4.5; y < y1 - 3; y += 7.2) {
            bool onGangway = false;
            // A seat within 5 px of any gangway centre stays empty. The || then skips the fill
            // draw, so gangway seats consume no rng values.
            for (double g : gangways) onGangway = onGangway || std::abs(y - g) < 5;
            if (onGangway || rng.Uniform() > fill) continue;
            Person(p, QPointF(side.X(u) + rng.Uniform(-0.5, 0.5), y + rng.Uniform(-1.0, 1.0)), side.Facing(), rng);
        }
    }
    // Each gangway is a 6 px strip from the stand's left edge to the roof line. normalized() turns
    // a negative width into a positive one, and intersected() keeps the strip inside the stand's
    // footprint.
    for (double g : gangways) p.fillRect(QRectF(r.left(), g - 3, side.X(roofFrom) - r.left(), 6).normalized().intersected(r), QColor(0x90, 0x92, 0x94, 200));
    // The roof's shadow on the back rows, then the roof itself: ribbed sheet
    // running down the slope, a fascia along its front edge.
    const QRectF roof = side.Rect(roofFrom, u1 + 6, y0 - 6, y1 + 6);
    {
        // A 7 px band just in front of the roof line darkens from alpha 130 at the roof edge to
        // nothing towards the road. This is the roof's shadow on the rows it does not cover.
        QRectF shade = side.Rect(roofFrom - 7, roofFrom, y0, y1);
        QLinearGradient sg(side.X(roofFrom), 0, side.X(roofFrom - 7), 0);
        sg.setColorAt(0.0, QColor(0, 0, 0, 130));
        sg.setColorAt(1.0, QColor(0, 0, 0, 0));
        p.fillRect(shade, sg);
    }
    // The roof reaches 6 px past the stand's far end and past both of its y ends, so it overhangs
    // the terraces on three sides.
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
    // The fascia is a 3.5 px light strip along the roof's front edge, from roofFrom outwards. The
    // glow below repaints it brighter.
    const QRectF fascia = side.Rect(roofFrom, roofFrom + 3.5, y0 - 6, y1 + 6);
    p.fillRect(fascia, QColor(0xc8, 0xcc, 0xd4));
    // The lambda copies side, the u and y bounds, roofFrom and fascia, so it can run after this
    // function returns. StripBackground calls it only after PaintLightsAndShade, so the light is
    // not darkened by the evening shade.
    glows.push_back([=](QPainter& q) {
        // Strip lights under the fascia throw light on the front rows.
        q.save();
        // In Plus mode the gradient's colour is added to what lies beneath. Its black end adds
        // nothing, so the light fades from the roof line out to 6 px beyond the stand's front.
        q.setCompositionMode(QPainter::CompositionMode_Plus);
        QLinearGradient glow(side.X(roofFrom), 0, side.X(u0 - 6), 0);
        glow.setColorAt(0.0, QColor(0x50, 0x4a, 0x3c));
        glow.setColorAt(1.0, QColor(0, 0, 0));
        q.fillRect(side.Rect(u0 - 6, roofFrom, y0, y1), glow);
        q.restore();
        // After restore() the fascia is painted in normal mode, which replaces the earlier grey
        // with a near-white lit strip.
        q.fillRect(fascia, QColor(0xf0, 0xf2, 0xf8));
    });
}

// A fence: posts, a taut wire, and the mesh's lattice shadow on the ground.
void WireFence(QPainter& p, double x, double y0, double y1) {
    // The lattice shadow always lies 2..7 px to the right of the wire in screen x, on both verges.
    // Each cross spans 5 px while the loop steps 4 px, so neighbouring crosses overlap into a
    // continuous mesh.
    p.save();
    p.setPen(QPen(QColor(0, 0, 0, 45), 0.7));
    for (double y = y0; y < y1; y += 4) {
        p.drawLine(QPointF(x + 2, y), QPointF(x + 7, y + 5));
        p.drawLine(QPointF(x + 7, y), QPointF(x + 2, y + 5));
    }
    p.setPen(QPen(QColor(0xb8, 0xbc, 0xc0, 200), 0.9));
    p.drawLine(QPointF(x, y0), QPointF(x, y1));
    // A post stands every 22 px, each drawn as a ground shadow offset (3, 3.5), a dark post and a
    // small upper-left highlight.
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
    // The shadow strip lies 1.5 px right of the rail and starts 2 px lower, so it also reaches 2
    // px past y1.
    p.fillRect(QRectF(x + 1.5, y0 + 2, 2, y1 - y0), QColor(0, 0, 0, 60));
    p.fillRect(QRectF(x - 1, y0, 2, y1 - y0), QColor(0xa8, 0x84, 0x54));
    p.fillRect(QRectF(x - 1, y0, 0.8, y1 - y0), QColor(0xc8, 0xa4, 0x70));
    // A post stands every 30 px from y0+6: a 4×4 block with a lighter 1.2 px top edge.
    for (double y = y0 + 6; y < y1; y += 30) {
        p.fillRect(QRectF(x - 2, y - 2, 4, 4), QColor(0x6a, 0x50, 0x30));
        p.fillRect(QRectF(x - 2, y - 2, 4, 1.2), QColor(0x9a, 0x78, 0x4c));
    }
}

// Steel crash barrier along the road's edge.
void GuardRail(QPainter& p, const Side& side, double y0, double y1) {
    // The beam covers u 2..5 from the road edge and is 3 px wide. The posts below sit behind it at
    // u 5..7.5.
    const QRectF beam = side.Rect(2, 5, y0, y1);
    // The shadow is moved 1.5 px right and then widened differently per side, so it always lands
    // to the right in screen space. On the left it covers beam.left+1.5 .. right+2.5; on the right
    // it covers left+2.5 .. right+3.5.
    p.fillRect(beam.translated(1.5, 0).adjusted(side.left ? 0 : 1, 0, side.left ? 1 : 2, 0), QColor(0, 0, 0, 70));
    // A post stands every 16 px from y0+6. Each is 2.4 px long with its own shadow offset (1,
    // 1.5).
    for (double y = y0 + 6; y < y1; y += 16) {
        const QRectF post = side.Rect(5, 7.5, y - 1.2, y + 1.2);
        p.fillRect(post.translated(1, 1.5), QColor(0, 0, 0, 70));
        p.fillRect(post, QColor(0x5a, 0x5e, 0x66));
    }
    // The gradient runs in screen x, so the bright stop lies on the beam's left edge on both
    // verges, consistent with every shadow falling to the right.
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
    // The wall covers u 0.5..7, almost at the road's edge.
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
    // Expansion joints run every 20 px.
    for (double y = y0 + 20; y < y1; y += 20) p.drawLine(QPointF(wall.left(), y), QPointF(wall.right(), y));
    // Hazard paint on the top edge facing the road.
    const QRectF lip = side.Rect(0.5, 2, y0, y1);
    // The light lip covers u 0.5..2, the 1.5 px of the wall's top nearest the road.
    p.fillRect(lip, QColor(0xf0, 0xf0, 0xe8));
}

// Lamps along the top of the wall, each with its pool of light.
void WallLamps(QPainter& p, const Side& side, double y0, double y1) {
    // The lamps sit at u = 4, the middle of the wall's top, every 60 px from y0+30.
    // StripBackground calls this through glows, after the evening shade has been applied.
    p.save();
    p.setPen(Qt::NoPen);
    for (double y = y0 + 30; y < y1; y += 60) {
        // Each lamp gets a 16 px radial pool fading from alpha 130 to 0, with a small bright 3×6
        // lamp body on top.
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
    // The pole itself is only the knob drawn last. The small ellipse offset (3, 4) is its foot's
    // shadow.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawEllipse(pole + QPointF(3, 4), 2.0, 1.6);
    // The cloth hangs 13 px from the pole down the picture, towards the finish, and reaches 8 px
    // to the pole's left. wave (0.8..1.6) bends both long edges so that no two flags match.
    const double len = 13, h = 8, wave = rng.Uniform(0.8, 1.6);
    QPainterPath flag;
    flag.moveTo(pole);
    // The right-hand edge runs from the pole down to (0.8, 13), with its control points swung by
    // wave. The next two calls go across to (−7.2, 13.5) and back up to (−8, 0) along a mirrored
    // wavy edge.
    flag.cubicTo(pole + QPointF(len * 0.33 + wave, len * 0.25), pole + QPointF(-wave + len * 0.1, len * 0.6), pole + QPointF(h * 0.1, len));
    flag.lineTo(pole + QPointF(h * 0.1 - h, len + 0.5));
    flag.cubicTo(pole + QPointF(-h - wave, len * 0.6), pole + QPointF(-h + len * 0.1 + wave, len * 0.25), pole + QPointF(-h, 0));
    flag.closeSubpath();
    // Flag shadow on the ground first.
    p.setBrush(QColor(0, 0, 0, 45));
    // The shadow is the same outline shifted (4, 5) and drawn before the cloth, so it appears only
    // where the cloth does not cover it.
    p.drawPath(flag.translated(4, 5));
    p.save();
    // Clipping to the cloth lets every design below fill plain rectangles over the bounding box,
    // while only the cloth's shape is painted.
    p.setClipPath(flag);
    const QRectF b = flag.boundingRect();
    // Callers pass rng.Int(0, 3); the % 4 keeps any other value on one of the four designs.
    switch (kind % 4) {
    case 0:  // blue cross on white
        p.fillRect(b, QColor(0xf4, 0xf4, 0xf0));
        p.fillRect(QRectF(b.left(), b.top() + b.height() * 0.3, b.width(), 2.4), QColor(0x1a, 0x3c, 0x8c));
        p.fillRect(QRectF(b.left() + b.width() * 0.42, b.top(), 2.4, b.height()), QColor(0x1a, 0x3c, 0x8c));
        break;
    case 1:  // chequered
        // The 8×8 grid of 2.5 px squares covers 20×20 px from the box's top-left. That is more
        // than the cloth's box, about 9 px by 13.5 px, so the clip leaves no uncovered corner.
        for (int i = 0; i < 8; ++i)
            for (int j = 0; j < 8; ++j)
                p.fillRect(QRectF(b.left() + i * 2.5, b.top() + j * 2.5, 2.5, 2.5), (i + j) % 2 ? QColor(0x10, 0x10, 0x12) : QColor(0xf0, 0xf0, 0xf0));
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
    // Five stops along the cloth's length alternate alpha 0 and 60, which lays two soft dark bands
    // across it as folds.
    for (int i = 0; i <= 4; ++i) folds.setColorAt(i / 4.0, QColor(0, 0, 0, i % 2 ? 60 : 0));
    p.fillRect(b, folds);
    p.restore();
    // The knob is drawn after the inner restore(), so it is not clipped to the cloth and sits on
    // top of it at the pole.
    QRadialGradient knob(pole - QPointF(0.4, 0.4), 1.8);
    knob.setColorAt(0.0, QColor(0xf0, 0xf0, 0xf0));
    knob.setColorAt(1.0, QColor(0x70, 0x74, 0x7c));
    p.setBrush(knob);
    p.drawEllipse(pole, 1.5, 1.5);
    p.restore();
}

// Where the lit strips' floodlights throw their pools on the road.
constexpr double kPoolY[] = {0, 107, 209, 334, 462, 590};

// Twelve board texts. SponsorBoard picks a text by which % 12 and a colour scheme by which % 6, so
// a given index always produces the same board, and indices 6 apart share colours.
constexpr const char* kSponsorBoards[] = {
    "KUMI-KOSKINEN", "VAUHTIÖLJY", "RAUTAPORTTI", "LAHTISEN LAAKERI", "POHJAN POLTTO", "MÄNTYLÄN MOOTTORI",
    "SÄHKÖ-SAARINEN", "TERÄSVANNE", "ROUTARENGAS", "KIITO-KAHVI", "HIRVOSEN HITSAUS", "VARAOSA-VILLE",
};

// An advertising board lying along the verge; the text reads from the bottom up.
void SponsorBoard(QPainter& p, const QRectF& r, int which, bool lit) {
    // One colour pair per scheme: the board's background and its lettering.
    struct Colours {
        QColor back, text;
    };
    // Six schemes, chosen by which % 6.
    static const Colours colours[] = {
        {QColor(0xf2, 0xf0, 0xe8), QColor(0xc8, 0x20, 0x1c)}, {QColor(0x1a, 0x3c, 0x8c), QColor(0xf4, 0xf4, 0xf0)},
        {QColor(0xf2, 0xc0, 0x1a), QColor(0x14, 0x14, 0x16)}, {QColor(0x14, 0x16, 0x1c), kAmber},
        {QColor(0x1e, 0x6e, 0x3a), QColor(0xf4, 0xf4, 0xf0)}, {QColor(0xc8, 0x24, 0x20), QColor(0xf8, 0xf0, 0xd0)},
    };
    // The scheme is taken by reference from the static table, so it stays valid for the whole
    // call.
    const Colours& c = colours[which % 6];
    p.save();
    DrawSoftShadow(p, r, 1, 3, 100, 2);
    QLinearGradient g(r.left(), 0, r.right(), 0);
    g.setColorAt(0.0, Shade(c.back, 0.15));
    g.setColorAt(1.0, Shade(c.back, -0.12));
    p.setPen(QPen(QColor(0x20, 0x22, 0x28), 0.8));
    p.setBrush(g);
    // The 0.8 px outline is inset by 0.4 px, so the stroke stays inside r and does not spill onto
    // the ground.
    p.drawRect(r.adjusted(0.4, 0.4, -0.4, -0.4));
    p.translate(r.center());
    // The painter is rotated −90° about the board's centre, so the text runs from the bottom up.
    // In the rotated frame the board's height becomes the text's width, which is why the text
    // rectangle below is r.height() by r.width().
    p.rotate(-90);
    const QString name = QString::fromUtf8(kSponsorBoards[which % 12]);
    // The name has to fit along the board's length less 8 px of margin. Boards in PaintVerge are
    // 12 px wide but run the length of a stand gap, so FitFont mostly has to narrow the text.
    QFont f = FitFont(UiFont(9, true), name, r.height() - 8);
    p.setFont(f);
    p.setPen(c.text);
    // The text is centred in a rectangle centred on the rotated origin, which is the board's
    // centre.
    p.drawText(QRectF(-r.height() / 2, -r.width() / 2, r.height(), r.width()), Qt::AlignCenter, name);
    p.restore();
    // A lit board has a constant (40, 36, 30) added over its whole face. PaintVerge passes lit =
    // true only from glows, which run after the evening shade.
    if (lit) {
        p.save();
        p.setCompositionMode(QPainter::CompositionMode_Plus);
        p.fillRect(r, QColor(40, 36, 30));
        p.restore();
    }
}

// A distance board: big figure, its unit below, on a white plate.
void DistanceBoardPlate(QPainter& p, QPointF centre, const DistanceBoard& b, bool lit) {
    // The plate is 28×20 and centred on centre; StripBackground places it at the mark's FeetY on
    // each verge.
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
    // Figures longer than three characters, such as "1000", use 9 px instead of 10 so that they
    // fit the 28 px plate.
    QFont big = UiFont(std::string_view(b.big).size() > 3 ? 9 : 10, true);
    big.setStretch(QFont::SemiCondensed);
    p.setFont(big);
    // The big figure fills the top 11 px of the plate and the unit fills the next 8 px, in red.
    p.drawText(QRectF(r.left(), r.top() + 1, r.width(), 11), Qt::AlignCenter, QString::fromUtf8(b.big));
    p.setPen(QColor(0xc8, 0x20, 0x1c));
    p.setFont(UiFont(6, true));
    p.drawText(QRectF(r.left(), r.top() + 11, r.width(), 8), Qt::AlignCenter, QString::fromUtf8(b.small));
    // A lit plate gets a small constant added in Plus mode. The mode change happens inside the
    // save at the start of the function, so the restore below resets it.
    if (lit) {
        p.setCompositionMode(QPainter::CompositionMode_Plus);
        p.fillRect(r, QColor(30, 28, 22));
    }
    p.restore();
}

// A floodlight tower from above: the lattice head on its mast, and the bank
// of lamps on the road side blazing towards the strip.
void FloodMast(QPainter& p, const Side& side, double u, double y) {
    // The mast head sits at u from the road edge; PaintVerge uses u = 52, in the 28 px gaps
    // between stands.
    const QPointF c(side.X(u), y);
    p.save();
    p.setPen(Qt::NoPen);
    // Light haze round the head.
    {
        // The haze is centred 6 px nearer the road than the head and added in Plus mode with a
        // radius of 26. This brightens the road side more than the outer side.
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
    // The head's shadow is offset (5, 7), further than the ground-level items' offsets, because
    // the head stands high on its mast.
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRect(head.translated(5, 7));
    p.setBrush(QColor(0x2c, 0x30, 0x38));
    p.drawRect(head);
    p.setPen(QPen(QColor(0x6a, 0x70, 0x7c), 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawRect(head.adjusted(0.5, 0.5, -0.5, -0.5));
    // The two diagonals draw the lattice bracing across the 10×20 head.
    p.drawLine(head.topLeft(), head.bottomRight());
    p.drawLine(head.topRight(), head.bottomLeft());
    p.setPen(Qt::NoPen);
    // Lamps in two columns facing the road.
    const double fx = side.left ? head.right() - 2.2 : head.left() + 2.2;
    for (int i = 0; i < 4; ++i) {
        // Four lamps, 4.7 px apart from 3 px below the head's top, at y offsets 3, 7.7, 12.4 and
        // 17.1 inside the 20 px head.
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
    // The shadow, frame, face and overlays are drawn inside one save/restore. The spill is drawn
    // after it, so it escapes the clip set below.
    p.save();
    DrawSoftShadow(p, r, 2, 5, 150, 3);
    p.setPen(QPen(QColor(0x0c, 0x0d, 0x10), 1.5));
    p.setBrush(QColor(0x22, 0x24, 0x2a));
    p.drawRoundedRect(r, 2, 2);
    // The face is inset 2.5 px inside the frame, and all the content below is clipped to it.
    const QRectF s = r.adjusted(2.5, 2.5, -2.5, -2.5);
    QLinearGradient g(s.topLeft(), s.bottomLeft());
    g.setColorAt(0.0, QColor(0x16, 0x3a, 0x78));
    g.setColorAt(1.0, QColor(0x08, 0x14, 0x30));
    p.fillRect(s, g);
    // The clip keeps the text, scan lines and glint from crossing the frame. The restore further
    // down removes it before the spill is drawn.
    p.setClipRect(s);
    // which = 0 shows the logo lines; any other value shows two fixed time figures in two colours,
    // one in each half of the face.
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
    // The spill is added in Plus mode over a circle of radius 0.9 times the screen's width.
    // Example: the 46 px screens PaintVerge places get a 41.4 px halo of blue light.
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
    // The banner is painted like the sponsor boards, face first and then the text rotated −90°
    // about its centre, but its background is cloth rather than a plain face.
    p.save();
    DrawSoftShadow(p, r, 1, 2, 90, 1.5);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    // Seven stops alternate slightly dark and slightly light along the banner's length, which
    // reads as sagging folds in the cloth.
    for (int i = 0; i <= 6; ++i) g.setColorAt(i / 6.0, i % 2 ? Shade(back, -0.15) : Shade(back, 0.08));
    p.fillRect(r, g);
    p.translate(r.center());
    p.rotate(-90);
    // Banners more than 9 px wide start at 10 px, others at 8 px, and FitFont then fits the text
    // along the length less 6 px. Example: a stand-front banner at u 25..32 is 7 px wide and
    // starts at 8 px, while a roof banner 11 px wide starts at 10 px.
    p.setFont(FitFont(UiFont(r.width() > 9 ? 10 : 8, true, true), text, r.height() - 6));
    p.setPen(fore);
    p.drawText(QRectF(-r.height() / 2, -r.width() / 2, r.height(), r.width()), Qt::AlignCenter, text);
    p.restore();
}

// Both verge rectangles cover the picture's full height and stop at the road's edges. The road
// itself is painted later by PaintRoad.
void PaintVergeGround(QImage& img, int grade) {
    const QRect left(0, 0, int(kRoadL), kStripH), right(int(kRoadR), 0, kStripW - int(kRoadR), kStripH);
    {
        // The painter is closed before Modulate and the scanline loop below work on the image's
        // pixels directly.
        QPainter p(&img);
        // Grade 1 gets a gravel base; every other grade gets grass.
        const QColor base = grade == 1 ? QColor(0x86, 0x80, 0x74) : QColor(0x4c, 0x6c, 0x34);
        p.fillRect(left, base);
        p.fillRect(right, base);
    }
    // Each verge gets its own Modulate pass with the same lambda. The noise is addressed by
    // absolute x and y, so the two verges do not repeat each other.
    for (const QRect& r : {left, right}) {
        if (grade == 1) {
            // Gravel: mottled, with pebbles and tufts of grass further from the road.
            Modulate(img, r, [](int x, int y) {
                // Large-scale mottling: Fbm, less 0.5, times 26, at a 22 px scale.
                const float big = (Fbm(x / 22.0f, y / 22.0f, 4, 201) - 0.5f) * 26.0f;
                const float peb = Rand01(x, y, 202);
                // Per-pixel pebbles: the top 10% of Rand01 values add 22, the bottom 8% subtract
                // 26, and the rest add a fine ±5 grain.
                return big + (peb > 0.9f ? 22.0f : peb < 0.08f ? -26.0f : (peb - 0.5f) * 10.0f);
            });
        } else {
            // Mown grass: stripes across the verge, mottling, blade-fine grain.
            Modulate(img, r, [grade](int x, int y) {
                // Mowing stripes are 26 px bands along y that alternate sign. They are ±5 from
                // grade 3 up and ±2.5 on grade 2.
                const float stripe = ((y / 26) % 2 ? 5.0f : -5.0f) * (grade >= 3 ? 1.0f : 0.5f);
                return stripe + (Fbm(x / 16.0f, y / 16.0f, 4, 203) - 0.5f) * 24.0f + (Rand01(x, y, 204) - 0.5f) * 14.0f;
            });
        }
    }
    // Only the gravel verge gets grass tufts. The pass writes pixels straight into the scanlines,
    // which works because the image is a 32-bit ARGB format.
    if (grade == 1) {
        // Tufts of grass taking back the outer edges of the gravel.
        for (int y = 0; y < kStripH; ++y) {
            // Each scanline is read as QRgb values. Blend then works on them, and the grass colour
            // is fully opaque.
            auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < kStripW; ++x) {
                // The road and 4 px on either side of it are left as gravel.
                if (x >= kRoadL - 4 && x <= kRoadR + 4) continue;
                const double u = x < kRoadL ? kRoadL - x : x - kRoadR;
                const float n = Fbm(x / 9.0f, y / 9.0f, 3, 205);
                // Grassiness rises with distance from the road through Smooth over u 30..80, plus
                // noise. Example: at u = 55 the Smooth term is 0.5 × 0.9 = 0.45, so average noise
                // (n = 0.5) is exactly at the threshold. Nearer the road only strong noise
                // produces a tuft.
                const double grassiness = Smooth(30, 80, u) * 0.9 + (n - 0.5) * 1.2;
                if (grassiness < 0.45) continue;
                // Coverage grows from 0 at grassiness 0.45 to full at about 0.78, so tufts fade in
                // over the gravel instead of starting with a hard edge.
                const double t = std::min(1.0, (grassiness - 0.45) * 3);
                // The red and green channels each get their own ±15 per-pixel jitter, so the grass
                // is speckled rather than flat.
                const QColor g(0x5a + int((Rand01(x, y, 206) - 0.5f) * 30), 0x74 + int((Rand01(x, y, 207) - 0.5f) * 30), 0x36);
                const QColor was = QColor::fromRgb(line[x]);
                line[x] = Blend(was, g, t).rgb();
            }
        }
    }
}

// Six asphalt shades, indexed by grade − 1. StripBackground clamps grade to 1..6 before calling.
void PaintRoad(QImage& img, int grade) {
    static const QColor asphalt[] = {QColor(0x62, 0x62, 0x62), QColor(0x56, 0x58, 0x5c), QColor(0x52, 0x54, 0x5a),
                                     QColor(0x4e, 0x51, 0x57), QColor(0x4a, 0x4d, 0x54), QColor(0x4a, 0x4d, 0x55)};
    // The road covers x 85..255 over the full picture height.
    const QRect road(int(kRoadL), 0, int(kRoadR - kRoadL), kStripH);
    // The concrete launch pad of the better strips, and how far it runs.
    const double padEnd = grade >= 6 ? FeetY(660) : grade == 5 ? FeetY(480) : grade >= 3 ? FeetY(330) : 0;
    {
        QPainter p(&img);
        p.fillRect(road, asphalt[grade - 1]);
        // The concrete pad runs from the top of the picture to padEnd. That is FeetY(660) ≈ 333.5
        // on grade 6, FeetY(480) ≈ 265.5 on grade 5 and FeetY(330) ≈ 208.75 on grades 3 and 4;
        // grades 1 and 2 have no pad.
        if (padEnd > 0) p.fillRect(QRectF(kRoadL, 0, kRoadR - kRoadL, padEnd), QColor(0x8c, 0x8b, 0x86));
    }
    // The mottling on the asphalt is strongest on the village strip and calmer on the better
    // grades.
    const float rough = grade == 1 ? 20.0f : grade == 2 ? 12.0f : 8.0f;
    Modulate(img, road, [&](int x, int y) {
        // Pad pixels get their own mottle and stone amplitudes, 10 and 8, so the concrete looks
        // smoother than any asphalt.
        const bool pad = y < padEnd;
        // The noise seed includes the grade, so each grade's mottling differs in pattern as well
        // as in strength.
        const float mottle = (Fbm(x / 30.0f, y / 30.0f, 4, 210 + grade) - 0.5f) * (pad ? 10.0f : rough);
        const float stone = (Rand01(x, y, 220) - 0.5f) * (pad ? 8.0f : 14.0f);
        // About 1.5% of pixels get a bright fleck of +16, the stones showing in the surface.
        const float fleck = Rand01(x, y, 221) > 0.985f ? 16.0f : 0.0f;
        return mottle + stone + fleck;
    });

    // A new painter is opened only after Modulate has finished with the pixels.
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The seed depends only on the grade, so each grade draws the same patches and cracks every
    // time it is generated.
    Rng rng(300 + grade);
    if (padEnd > 0) {
        // Slab joints, and the seam where the concrete gives way to asphalt.
        p.setPen(QPen(QColor(0x40, 0x40, 0x3c, 150), 0.8));
        // Cross joints every 26 px, stopping 4 px short of the pad's end so none touches the seam.
        for (double y = 26; y < padEnd - 4; y += 26) p.drawLine(QPointF(kRoadL, y), QPointF(kRoadR, y));
        // The lengthwise joints at 42.5 px in from each edge fall at x = 127.5 and 212.5, the lane
        // centres, so each lane's slabs are split down its middle.
        p.drawLine(QPointF(kRoadL + 42.5, 0), QPointF(kRoadL + 42.5, padEnd));
        p.drawLine(QPointF(kRoadR - 42.5, 0), QPointF(kRoadR - 42.5, padEnd));
        p.setPen(QPen(QColor(0x20, 0x20, 0x20, 160), 1.4));
        // The seam at padEnd is darker and thicker than the joints.
        p.drawLine(QPointF(kRoadL, padEnd), QPointF(kRoadR, padEnd));
    }
    if (grade == 1) {
        // Old repairs in darker asphalt, and cracks sealed with tar.
        for (int i = 0; i < 7; ++i) {
            // Hand-laid patches: roughly square, wobbly edged, darker than the old surface.
            const QPointF c(rng.Uniform(kRoadL + 14, kRoadR - 14), rng.Uniform(110, 560));
            // Half-widths of 8..18 and half-heights of 6..16, so the patches vary from squat to
            // tall.
            const double w = rng.Uniform(8, 18), h = rng.Uniform(6, 16);
            QPainterPath patch;
            for (int k = 0; k < 12; ++k) {
                const double a = k * kPi / 6;
                // Dividing by the larger of |cos| and |sin| pushes each vertex out to a square's
                // outline instead of a circle's: 1 on the axes, 1.155 at 30° and √2 at 45°. The
                // cap of 1.25 rounds off the corners.
                const double sq = 1.0 / std::max(std::abs(std::cos(a)), std::abs(std::sin(a)));
                // Each vertex also gets its own ±10% jitter, which makes the patch's edges wobble.
                const double j = rng.Uniform(0.85, 1.1) * std::min(sq, 1.25);
                const QPointF q = c + QPointF(std::cos(a) * w * j, std::sin(a) * h * j);
                if (k == 0) patch.moveTo(q);
                else patch.lineTo(q);
            }
            patch.closeSubpath();
            p.setPen(QPen(QColor(0x2a, 0x2a, 0x2a, 110), 0.9));
            p.setBrush(QColor(0x48, 0x49, 0x4b, 150));
            // Patches are translucent, so the older mottling shows through, and each is outlined
            // in a darker line.
            p.drawPath(patch);
        }
        p.setBrush(Qt::NoBrush);
        // Each of the 22 cracks is a random walk from a random start on the road.
        for (int i = 0; i < 22; ++i) {
            QPainterPath crack;
            QPointF at(rng.Uniform(kRoadL, kRoadR), rng.Uniform(0, kStripH));
            crack.moveTo(at);
            double dir = rng.Uniform(0, 2 * kPi);
            // A crack takes 5..14 steps of 3..9 px, and its direction turns by up to ±0.8 rad at
            // each step.
            const int steps = rng.Int(5, 14);
            for (int k = 0; k < steps; ++k) {
                dir += rng.Uniform(-0.8, 0.8);
                at += QPointF(std::cos(dir), std::sin(dir)) * rng.Uniform(3, 9);
                // Only x is clamped, to keep cracks on the road. y can wander past the picture's
                // edge, where the painter clips it.
                at.setX(std::clamp(at.x(), kRoadL, kRoadR));
                crack.lineTo(at);
            }
            p.setPen(QPen(QColor(0x22, 0x22, 0x24, 150), rng.Uniform(0.7, 1.3)));
            p.drawPath(crack);
        }
    }
    // The painter is ended so the rubber pass below can work on the pixels directly.
    p.end();

    // Rubber: every launch lays two dark tracks per lane. The marks are
    // heaviest in the burnout box and just past the start line and thin out
    // down the strip; the whole launch area is darkened by them.
    const double reach = 90 + grade * 18;
    // reach is 90 + 18 × grade, from 108 px on grade 1 to 198 px on grade 6. The busier strips
    // carry rubber further past the start.
    Modulate(img, road, [&](int x, int y) {
        const double fy = y;
        double along;
        // Behind the start line the burnout box darkens from 0.55 to 0.9 as it nears the line.
        // Past the line the marks decay as exp(−distance / reach): on grade 1, 108 px past the
        // start they are at 1/e ≈ 0.37.
        if (fy < kStartY) along = 0.55 + 0.35 * Smooth(0, kStartY, fy);
        else along = std::exp(-(fy - kStartY) / reach);
        double dark = 0;
        // There are two tracks per lane, at ±12.5 px from the lane's centre; for lane 1 that is x
        // = 115 and 140.
        for (double lane : kLaneCentre)
            for (double s : {-1.0, 1.0}) {
                const double dx = std::abs(x - (lane + s * kTrack));
                // Noise sampled along y at a 60 px scale makes each track meander by up to ±1.5
                // px. Each track uses a different noise x coordinate, so no two wander alike.
                const double wob = (ValueNoise(float(y) / 60.0f, float(lane + s), 230) - 0.5) * 3.0;
                // A track is at full strength within 2 px of its line and fades to nothing by 5.5
                // px, so each track is about 11 px wide.
                const double across = 1.0 - Smooth(2.0, 5.5, std::abs(dx + wob));
                // The maximum, not the sum, is kept, so where tracks touch they do not double up.
                dark = std::max(dark, across);
            }
        // The noise is very fine across x and long along y, so the rubber shows as streaks running
        // down the strip.
        const float streak = Fbm(x / 1.5f, y / 45.0f, 3, 231);
        // The whole launch area darkens by up to 0.25. It decays 1.3 times more slowly than the
        // tracks, so a haze outlasts the distinct marks.
        const double area = 0.25 * (fy < kStartY ? 1.0 : std::exp(-(fy - kStartY) / (reach * 1.3)));
        const double k = (dark * (0.6 + 0.6 * streak) + area) * along;
        // The total is a negative value that darkens, scaled by 70 on the concrete pad and 46 on
        // asphalt. Example: on a track just past the start, k = 1 × (0.6 + 0.6 × 0.5) + 0.25 =
        // 1.15, giving −52.9 on asphalt and −80.5 on the pad.
        return static_cast<float>(-k * (y < padEnd ? 70.0 : 46.0));
    });

    // The same QPainter is begun again on the image now that the pixel pass is done.
    p.begin(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Edge lines and the divider.
    const int lineAlpha = grade == 1 ? 150 : 220;
    const QColor white(0xf2, 0xf2, 0xee, lineAlpha);
    auto line = [&](double x, double w) {
        if (grade == 1) {
            // Worn paint: broken where the tyres have scrubbed it away.
            for (double y = 0; y < kStripH; y += 4) {
                // Noise runs along each line's fixed x at a 25 px scale, so each of the three
                // lines gets its own pattern of worn gaps.
                const double a = ValueNoise(float(x), float(y) / 25.0f, 240);
                // Segments where the noise is below 0.3 are gone. Above that, alpha rises to full
                // at 0.7; at 0.5 it is half of lineAlpha, 75.
                if (a < 0.3) continue;
                // The worn line is laid in 4 px segments, which gives the break-up its
                // granularity.
                p.fillRect(QRectF(x - w / 2, y, w, 4), QColor(0xe8, 0xe8, 0xe0, int(lineAlpha * std::min(1.0, (a - 0.3) * 2.5))));
            }
        } else {
            p.fillRect(QRectF(x - w / 2, 0, w, kStripH), white);
        }
    };
    // The edge lines sit 3 px inside each road edge, at x = 88 and 252.
    line(kRoadL + 3, 2);
    line(kRoadR - 3, 2);
    // The divider is painted at the road's exact middle, x = 170.
    line(kDivider, 2);
    // Lane numbers appear from grade 3 up. Each 40×30 box sits 12 px below the 330 ft mark, at y ≈
    // 220.75..250.75, centred on its lane.
    if (grade >= 3) {
        // Lane numbers just past the concrete.
        p.setFont(UiFont(24, true));
        p.setPen(QColor(0xf2, 0xf2, 0xee, 120));
        // lane indexes kLaneCentre, which has two entries; the text printed is lane + 1.
        for (int lane = 0; lane < 2; ++lane)
            p.drawText(QRectF(kLaneCentre[lane] - 20, FeetY(330) + 12, 40, 30), Qt::AlignCenter, QString::number(lane + 1));
    }
    // Start line, with the staging marks ahead of it on the better strips.
    p.fillRect(QRectF(kRoadL + 2, kStartY - 1, kRoadR - kRoadL - 4, 3), QColor(0xf6, 0xf6, 0xf2, grade == 1 ? 200 : 245));
    // Staging marks appear from grade 2 up. Each lane gets two 8 px dashes 12 px before the start
    // line, centred 20 px either side of the lane's centre; for lane 1 that is x 103.5..111.5 and
    // 143.5..151.5.
    if (grade >= 2)
        for (double lane : kLaneCentre)
            for (double s : {-1.0, 1.0}) p.fillRect(QRectF(lane + s * 20 - 4, kStartY - 12, 8, 1.5), QColor(0xf2, 0xf2, 0xee, 150));
    // Distance ticks at the road's edges.
    for (const auto& b : kBoards) {
        // Each distance mark gets a 10 px tick just inside both edge lines.
        const double y = FeetY(b.feet);
        p.fillRect(QRectF(kRoadL + 2, y - 1, 10, 2), white);
        p.fillRect(QRectF(kRoadR - 12, y - 1, 10, 2), white);
    }
    // The finish: a chequered band across both lanes.
    const double sq = (kFinishBottom - kFinishTop) / 2;
    // Squares are 5 px, half the 10 px band. int(170 / 5) = 34 columns fill the road exactly, in
    // two rows that alternate.
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < int((kRoadR - kRoadL) / sq); ++col)
            p.fillRect(QRectF(kRoadL + col * sq, kFinishTop + row * sq, sq, sq),
                       (row + col) % 2 ? QColor(0x16, 0x16, 0x18) : QColor(0xf4, 0xf4, 0xf0));
    // Thin dark lines along the band's top and bottom edges set it off from the asphalt.
    p.fillRect(QRectF(kRoadL, kFinishTop - 0.5, kRoadR - kRoadL, 0.8), QColor(0, 0, 0, 90));
    p.fillRect(QRectF(kRoadL, kFinishBottom - 0.3, kRoadR - kRoadL, 0.8), QColor(0, 0, 0, 90));

    // Only grade 6 gets the painted word, centred on the divider at y = 532, between the 1000 ft
    // mark (y ≈ 462) and the finish band (y = 578).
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
        // The pass covers the whole picture, but only pixels within 4 px of a road edge can
        // change.
        Modulate(img, QRect(0, 0, kStripW, kStripH), [](int x, int y) {
            const double n = (Fbm(x / 3.0f, y / 5.0f, 2, 250) - 0.5) * 8.0;
            // dl and dr are signed: positive inside the road and negative out on the verge. Their
            // minimum is the distance to the nearer edge.
            const double dl = x - kRoadL, dr = kRoadR - x;
            const double d = std::min(dl, dr);
            // Pixels more than 4 px from either edge, on either side of it, are left alone.
            if (d > 4 || d < -4) return 0.0f;
            // A pixel darkens by 18 where d plus the noise falls in 0..2. The noise moves that
            // band by up to ±4 px, so the road's edge looks broken away rather than ruled.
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
        // Each run is a y range along the verge that is free for a stand. Boards split the range,
        // leaving a gap of `gap` on each side of every board.
        std::vector<std::pair<double, double>> runs;
        double y = from;
        // The marks must come in ascending y for this sweep; kBoards is in that order.
        for (const auto& b : kBoards) {
            const double by = FeetY(b.feet);
            // A run before a board is kept only if it is longer than 20 px and ends before `to`.
            if (by - gap > y + 20 && by - gap < to) runs.push_back({y, by - gap});
            // The sweep resumes past the board's gap. max() keeps y from going backwards if gaps
            // ever overlap.
            y = std::max(y, by + gap);
        }
        // Example: standRuns(6, 594, 14) gives (6, 92.7), (120.7, 194.75), (222.75, 319.5),
        // (347.5, 448) and (476, 594). That is five runs with 28 px clear around each board, and
        // the last run is the tail after the 1000 ft mark.
        if (to - y > 20) runs.push_back({y, to});
        return runs;
    };

    // Each grade has its own branch, and the branches draw from the same rng in sequence. A change
    // to one grade's draw count leaves the other grades' pictures unchanged, because each grade
    // seeds its own Rng.
    if (grade == 1) {
        // Trees past the fence, a wire fence, a few people leaning on it.
        for (int i = 0; i < 9; ++i) {
            // Trees can start up to 10 px above and below the picture, so crowns cut by the top
            // and bottom edges look continuous.
            const double y = rng.Uniform(-10, kStripH + 10);
            // Trees stand at u 72..90, so some crowns overhang the picture's outer edge at u = 85.
            // Half are spruces on average.
            Tree(p, QPointF(side.X(rng.Uniform(72, 90)), y), rng.Uniform(11, 18), rng.Uniform() < 0.5, rng);
        }
        // The fence is at u = 36. Its mesh shadow always falls to the right in screen space, the
        // same on both sides.
        WireFence(p, side.X(36), 0, kStripH);
        // Three clusters per side. The first two y values differ between the sides so the crowds
        // do not face each other; the third is shared near the finish.
        const double clusters[] = {side.left ? 70.0 : 96.0, side.left ? 300.0 : 420.0, 560};
        for (double cy : clusters) {
            // Each cluster has 3..5 people just behind the fence, at u 41..55, within ±14 px of
            // the cluster's y.
            const int n = rng.Int(3, 5);
            for (int i = 0; i < n; ++i)
                Person(p, QPointF(side.X(rng.Uniform(41, 55)), cy + rng.Uniform(-14, 14)), side.Facing(), rng, kFewPeople);
        }
    } else if (grade == 2) {
        // Grade 2 has only four trees, all spruces, at the outer edge.
        for (int i = 0; i < 4; ++i) Tree(p, QPointF(side.X(rng.Uniform(80, 95)), rng.Uniform(0, kStripH)), rng.Uniform(10, 15), true, rng);
        RailFence(p, side.X(34), 0, kStripH);
        // The first stand's y range differs per side, so the two verges are not mirror images.
        const double y0 = side.left ? 122 : 230, y1 = side.left ? 300 : 420;
        // Four 9 px rows on u 42..78, behind the rail fence at u = 34, with people 15% larger.
        Bleacher(p, side, 42, 78, y0, y1, 4, 0.38, rng, kFewPeople);
        // A second, sparser stand further down: fill 0.25 against 0.38 for the first.
        Bleacher(p, side, 42, 78, side.left ? 360 : 480, side.left ? 440 : 560, 4, 0.25, rng, kFewPeople);
        // A few stood along the fence.
        for (int i = 0; i < 6; ++i) Person(p, QPointF(side.X(rng.Uniform(37, 41)), rng.Uniform(20, 560)), side.Facing(), rng, kFewPeople);
    } else if (grade == 3) {
        // From grade 3 up the edge treatment runs the full height: a guard rail here, a concrete
        // wall from grade 4.
        GuardRail(p, side, 0, kStripH);
        // Grade 3 gets five rows on u 36..80 in every run from standRuns, leaving the board gaps
        // empty.
        for (const auto& run : standRuns(6, 594, 14)) Bleacher(p, side, 36, 80, run.first, run.second, 5, 0.62, rng);
    } else if (grade == 4) {
        // On grade 4 the wall's road-facing lip and shadow sit at u 0.5..7, inside the sponsor
        // boards at u 10..22.
        ConcreteWall(p, side, 0, kStripH);
        // Every grade-4 run is longer than 50 px, so each side gets five boards. Their indices run
        // from grade×5 on the left and grade×5+6 on the right: 20..24 and 26..30, which are names
        // 8, 9, 10, 11, 0 and 2..6.
        for (const auto& run : standRuns(4, 596, 14)) {
            // Advertising boards in front, bleachers behind.
            if (run.second - run.first > 50) SponsorBoard(p, side.Rect(10, 22, run.first + 4, run.second - 4), nextBoard++, false);
            // Six rows on u 38..84 at fill 0.8, behind the boards and reaching almost to the
            // picture's edge.
            Bleacher(p, side, 38, 84, run.first, run.second, 6, 0.8, rng);
        }
        // Four flags at u = 30, between the boards and the stands, with their y values jittered ±6
        // and a random design.
        for (double y : {44.0, 270.0, 400.0, 520.0}) Flag(p, QPointF(side.X(30), y + rng.Uniform(-6, 6)), rng.Int(0, 3), rng);
    } else {
        // Grades 5 and 6 are evening strips. Everything that should look lit goes onto glows,
        // which StripBackground draws after the darkening.
        ConcreteWall(p, side, 0, kStripH);
        // The lambda copies side, so the lamps can be drawn after this function returns.
        glows.push_back([=](QPainter& q) { WallLamps(q, side, 0, kStripH); });
        // The roof's front line also limits the crowd in CoveredStand: 62 on grade 6 leaves four
        // rows of people, 64 on grade 5 leaves five.
        const double roofFrom = grade == 6 ? 62 : 64;
        // The range −6..606 extends past the picture at both ends, so the first and last stands
        // and their roofs run off the edges.
        std::vector<std::pair<double, double>> runs = standRuns(-6, 606, 14);
        for (size_t i = 0; i < runs.size(); ++i) {
            const auto& run = runs[i];
            // Every run here is at least 74 px long, so each gets a board. The check only matters
            // if the marks or gaps change.
            if (run.second - run.first > 50) {
                // The board's y range is clamped to 6..594, because the first and last runs reach
                // past the picture's edges.
                const QRectF board = side.Rect(10, 22, std::max(run.first + 4, 6.0), std::min(run.second - 4, kStripH - 6.0));
                // The index is taken here, outside the lambda, so the numbering follows the order
                // of the runs. Grade 5 uses 25..29 on the left and 31..35 on the right, which is
                // ten different names.
                const int which = nextBoard++;
                // The board is drawn lit, after the evening shade.
                glows.push_back([=](QPainter& q) { SponsorBoard(q, board, which, true); });
            }
            // On grade 6 the odd-numbered runs, the second and fourth, each get a screen.
            const bool screen = grade == 6 && i % 2 == 1;
            if (screen) {
                // A video screen where one block of terraces would be.
                const double mid = (run.first + run.second) / 2;
                // The stand is split into two pieces either side of a 52 px gap around the run's
                // middle. Example: the run 120.7..194.75 has mid ≈ 157.7, giving pieces to 131.7
                // and from 183.7. The shorter piece is only 11 px long and gets no gangways.
                CoveredStand(p, side, 32, 92, roofFrom, run.first, mid - 26, 0.97, glows, rng);
                CoveredStand(p, side, 32, 92, roofFrom, mid + 26, run.second, 0.97, glows, rng);
                // The screen is 40 px tall and sits inside the 52 px gap, at u 34..80.
                const QRectF screenRect = side.Rect(34, 80, mid - 20, mid + 20);
                // The screen's content alternates with the run and the side. The left screens show
                // 0, 1 and the right ones 1, 0, so each verge has one of each and facing screens
                // never match.
                const int show = (int(i) / 2 + (side.left ? 0 : 1)) % 2;
                glows.push_back([=](QPainter& q) { BigScreen(q, screenRect, show); });
            } else {
                // The grade-6 stands are fuller than the grade-5 ones.
                CoveredStand(p, side, 32, 92, roofFrom, run.first, run.second, grade == 6 ? 0.98 : 0.9, glows, rng);
            }
            // Banners go only on non-screen grade-6 runs longer than 70 px. All three remaining
            // runs qualify: 98.7, 96.75 and 130 px.
            if (grade == 6 && !screen && run.second - run.first > 70) {
                // Banners hung along the front of the stand and laid out on its roof.
                static const char* texts[] = {"KIRIVO", "MM-KISAT", "SUORA", "HUIPPU"};
                // Background colours in the same order as texts; the third one, amber, is the one
                // that takes dark lettering.
                static const QColor backs[] = {QColor(0x14, 0x16, 0x1c), kRed, kAmber, QColor(0x1a, 0x3c, 0x8c)};
                // One random pick decides the front banner, and the roof banner takes the next
                // entry, (k + 1) % 4, so the two never match.
                const int k = rng.Int(0, 3);
                // The front banner hangs at u 25..32, just in front of the stand's first row at u
                // = 32, and is inset 10 px at each end of the run.
                Banner(p, side.Rect(25, 32, run.first + 10, run.second - 10), QString::fromUtf8(texts[k]), backs[k],
                       k == 2 ? QColor(0x14, 0x14, 0x16) : QColor(0xf4, 0xf4, 0xf0));
                // The roof banner lies at roofFrom+6..+17, an 11 px strip on the roof. It is inset
                // 8 px at each end and drawn lit through glows.
                const QRectF roofBanner = side.Rect(roofFrom + 6, roofFrom + 17, run.first + 8, run.second - 8);
                const int r = (k + 1) % 4;
                // The lambda copies roofBanner and r. texts and backs are static, so they are
                // still valid when the glow runs.
                glows.push_back([=](QPainter& q) {
                    Banner(q, roofBanner, QString::fromUtf8(texts[r]), backs[r], r == 2 ? QColor(0x14, 0x14, 0x16) : QColor(0xf4, 0xf4, 0xf0));
                });
            }
        }
        // Floodlight towers stand in the gaps between the stands, by the boards.
        for (const auto& b : kBoards) {
            // The masts stand at the marks' y values, which are the centres of the 28 px gaps
            // standRuns leaves between stands.
            const double y = FeetY(b.feet);
            // Each lambda copies its own y and side, so all eight masts are independent.
            glows.push_back([=](QPainter& q) { FloodMast(q, side, 52, y); });
        }
    }
}

// Finish posts on both verges, with a chequered flag each.
void FinishPosts(QPainter& p, int grade) {
    // Both sides are drawn in one loop. The board's position flips with left, while the shadow
    // keeps its screen direction.
    for (bool left : {true, false}) {
        const Side side{left};
        // The pole is at u = 14 from grade 4 up, clear of the wall (u 0.5..7), and at u = 8 on
        // lower grades. Its y is 583, the middle of the finish band.
        const QPointF pole(side.X(grade >= 4 ? 14 : 8), (kFinishTop + kFinishBottom) / 2);
        p.save();
        // The pole's shadow is a thick line to the lower right, (12, 16), with a round cap.
        p.setPen(QPen(QColor(0, 0, 0, 70), 3.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(pole, pole + QPointF(12, 16));
        p.setPen(Qt::NoPen);
        // A chequered board on the pole, facing the road.
        const QRectF board(left ? pole.x() - 18 : pole.x() + 2, pole.y() - 6, 16, 12);
        DrawSoftShadow(p, board, 1, 3, 110, 2);
        // Four columns by three rows of 4 px squares fill the 16×12 board exactly.
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 3; ++j)
                p.fillRect(QRectF(board.left() + i * 4, board.top() + j * 4, 4, 4), (i + j) % 2 ? QColor(0x14, 0x14, 0x16) : QColor(0xf4, 0xf4, 0xf0));
        p.setPen(QPen(QColor(0x14, 0x14, 0x16), 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawRect(board);
        // The pole's top is a red knob with its highlight offset towards the upper left.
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

// This runs after the verges and before the glows, so whatever is drawn later is unaffected by the
// darkening here.
void PaintLightsAndShade(QImage& img, int grade) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Grades 5 and 6 are evening strips; grades 1..4 get only a faint daylight tint.
    if (grade >= 5) {
        // Evening: the verges fall into the dark, the road less so; then the
        // masts light it up again in pools.
        const int verge = grade == 5 ? 120 : 105, road = grade == 5 ? 70 : 40;
        QLinearGradient g(0, 0, kStripW, 0);
        g.setColorAt(0.0, QColor(4, 6, 14, verge));
        // The stops at 85/340 = 0.25 and 255/340 = 0.75 put the change from verge to road darkness
        // exactly at the road's edges.
        g.setColorAt(kRoadL / kStripW, QColor(4, 6, 14, road));
        g.setColorAt(kRoadR / kStripW, QColor(4, 6, 14, road));
        g.setColorAt(1.0, QColor(4, 6, 14, verge));
        p.fillRect(img.rect(), g);
        // In Plus mode the pools add light on top of the darkening.
        p.setCompositionMode(QPainter::CompositionMode_Plus);
        // kPoolY adds pools at the picture's ends, y = 0 and 590, to the four mark positions. Each
        // pool is drawn on both sides.
        for (double y : kPoolY)
            for (bool left : {true, false}) {
                // Pool centres are 30 px inside each road edge (x = 115 and 225), and each pool's
                // radius of 110 covers that side's lane and part of the verge.
                const QPointF c(left ? kRoadL + 30 : kRoadR - 30, y);
                const double r = 110;
                QRadialGradient pool(c, r);
                // Grade 6's pools are brighter, 34 against 26, with a faint extra blue in each
                // stop.
                const int a = grade == 6 ? 34 : 26;
                pool.setColorAt(0.0, QColor(a, a, a + 6));
                pool.setColorAt(0.5, QColor(a / 2, a / 2, a / 2 + 3));
                pool.setColorAt(1.0, QColor(0, 0, 0));
                p.setPen(Qt::NoPen);
                p.setBrush(pool);
                p.drawEllipse(c, r, r);
            }
        // The mode is returned to normal blending so the edge fall-off below darkens rather than
        // adds.
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    } else {
        // Daylight, a touch warmer and softer on the village strips.
        p.fillRect(img.rect(), grade <= 2 ? QColor(0xff, 0xe0, 0xa0, 14) : QColor(0xff, 0xf0, 0xd0, 8));
    }
    // A gentle fall-off at the top and bottom edges.
    QLinearGradient v(0, 0, 0, kStripH);
    // The top 8% (48 px) fades from alpha 60, and the bottom 6% from 564 down fades to alpha 50.
    v.setColorAt(0.0, QColor(0, 0, 0, 60));
    v.setColorAt(0.08, QColor(0, 0, 0, 0));
    v.setColorAt(0.94, QColor(0, 0, 0, 0));
    v.setColorAt(1.0, QColor(0, 0, 0, 50));
    p.fillRect(img.rect(), v);
}

}  // namespace

// The order matters: ground and road are pixel passes; the verges collect glows; the evening shade
// darkens everything so far; and the glows, finish posts and distance plates are drawn last so the
// shade does not dim them.
QImage StripBackground(int grade) {
    // Out-of-range grades are clamped to the nearest of 1..6. Every table and branch below is
    // built for exactly those six.
    grade = std::clamp(grade, 1, 6);
    QImage img(kStripW, kStripH, QImage::Format_ARGB32_Premultiplied);
    // The background colour is painted over completely by the ground and road passes.
    img.fill(kNight);
    // Both pixel passes run before any QPainter is opened on the image.
    PaintVergeGround(img, grade);
    PaintRoad(img, grade);
    Glows glows;
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        // One rng is shared by both verges, so the right verge's draws depend on how many the left
        // one consumed. The seed depends only on the grade.
        Rng rng(400 + grade * 17);
        // The left verge is always drawn first, which fixes the rng sequence described above.
        for (bool left : {true, false}) PaintVerge(p, grade, Side{left}, glows, rng);
    }
    // The painter above has been destroyed at the end of its block, so this function can open its
    // own painter on the image.
    PaintLightsAndShade(img, grade);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Glows run in the order they were pushed: for each verge the wall lamps, then per run the
    // board, stand light, screen and roof banner, then the masts.
    for (const auto& glow : glows) glow(p);
    // The finish posts and plates are drawn after the shade, so they stay at daylight brightness
    // on every grade.
    FinishPosts(p, grade);
    // The distance boards stand on the verge, clear of the walls.
    for (const auto& b : kBoards)
        for (bool left : {true, false}) {
            const Side side{left};
            // The plates are at u = 25 from grade 3 up, clear of the rail, wall and boards (up to
            // u = 22), and at u = 18 below that. They are lit only on the evening grades.
            DistanceBoardPlate(p, QPointF(side.X(grade >= 3 ? 25 : 18), FeetY(b.feet)), b, grade >= 5);
        }
    p.end();
    return img;
}

// ---------------------------------------------------------------------------
// The race screen and the points-table screen.

namespace {

// Both screen backgrounds are 800×600. The race screen splits into the pit lane (x 0..230), the
// strip's window (230..570) and the console (570..800).
constexpr int kW = 800, kH = 600;

// A recess let into a surface: darker than the panels, lit from above, so a
// picture put into it looks set in.
void DrawWell(QPainter& p, const QRectF& r, qreal radius = 6) {
    // The well is drawn inside its own save/restore, so the clip and pens set here never leak to
    // the caller.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The box is inset half a pixel so the 1 px outline lands on whole pixels and stays inside r.
    const QRectF box = r.adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    fill.setColorAt(0.0, QColor(0x07, 0x08, 0x0b));
    fill.setColorAt(1.0, QColor(0x12, 0x15, 0x1c));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(box, radius, radius);
    QPainterPath clip;
    clip.addRoundedRect(box, radius, radius);
    // The well is clipped to its rounded shape so the inner shadow below does not spill past the
    // corners.
    p.setClipPath(clip);
    // A 10 px shadow fades down from the top edge inside the well, as if the lip above shaded it.
    QLinearGradient inner(0, r.top(), 0, r.top() + 10);
    inner.setColorAt(0.0, QColor(0, 0, 0, 170));
    inner.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.fillRect(r, inner);
    // Clipping is switched off before the outline, which has to straddle the edge of the rounded
    // box.
    p.setClipping(false);
    p.setPen(QPen(QColor(0x05, 0x06, 0x08), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(box, radius, radius);
    // The lit lip along the bottom edge.
    p.setPen(QPen(QColor(255, 255, 255, 30), 1));
    // The lip line sits half a pixel below the bottom edge and stops short of the corners by the
    // radius.
    p.drawLine(QPointF(r.left() + radius, r.bottom() + 0.5), QPointF(r.right() - radius, r.bottom() + 0.5));
    p.restore();
}

// Carbon-fibre weave: the dashboard's surface.
void CarbonWeave(QImage& img, QRect area, float amount) {
    // The weave is a checkerboard of 4×4 px cells, alternating between horizontal and vertical
    // strands.
    Modulate(img, area, [amount](int x, int y) {
        // cx and cy are the cell's coordinates; their parity decides the strand direction.
        const int cx = x / 4, cy = y / 4;
        const bool warp = (cx + cy) % 2 == 0;
        const float fx = (x % 4) / 3.0f, fy = (y % 4) / 3.0f;
        // A horizontal strand is shaded along x and a vertical one along y, so each cell looks
        // like a strand going one way.
        const float t = warp ? fx : fy;
        // Across a cell's four pixels t is 0, ⅓, ⅔ and 1, so the sheen comes out 0, ⅔, ⅔ and 0:
        // bright in the middle and dark at the strand's edges.
        const float sheen = 1.0f - std::abs(t - 0.5f) * 2.0f;
        // With amount = 9 the sheen gives −4.5..+1.5, and the strand direction adds ±1.5 so the
        // two directions differ in tone.
        return (sheen - 0.5f) * amount + (warp ? 1.5f : -1.5f);
    });
}

// Top-down tarmac of the pit lane on the left of the race screen.
void PaintPitLane(QImage& img) {
    // The pit lane covers x 0..230 over the full height. Its rightmost 6 px is painted over by the
    // strip window's rail.
    const QRect area(0, 0, 230, kH);
    {
        QPainter p(&img);
        QLinearGradient g(0, 0, 0, kH);
        g.setColorAt(0.0, QColor(0x22, 0x25, 0x2c));
        g.setColorAt(1.0, QColor(0x16, 0x18, 0x1e));
        p.fillRect(area, g);
    }
    // Tarmac texture: mottling at a 26 px scale, per-pixel grain, and a bright fleck on about 1.5%
    // of pixels.
    Modulate(img, area, [](int x, int y) {
        return (Fbm(x / 26.0f, y / 26.0f, 4, 501) - 0.5f) * 14.0f + (Rand01(x, y, 502) - 0.5f) * 9.0f +
               (Rand01(x, y, 503) > 0.985f ? 10.0f : 0.0f);
    });
    // The painter is opened only after Modulate has finished with the pixels.
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The pit wall along the strip, and the pit-lane line in front of it.
    QLinearGradient wall(206, 0, 224, 0);
    wall.setColorAt(0.0, QColor(0x3a, 0x3e, 0x46));
    wall.setColorAt(0.3, QColor(0x5a, 0x5e, 0x66));
    wall.setColorAt(1.0, QColor(0x2a, 0x2d, 0x34));
    // The wall covers x 206..224, next to the strip window's rail at 224.
    p.fillRect(QRectF(206, 0, 18, kH), wall);
    // Amber blocks 12 px tall every 24 px paint the wall in alternating bands, each band starting
    // with a dark joint line.
    for (double y = 0; y < kH; y += 24) {
        p.fillRect(QRectF(206, y, 18, 12), QColor(0xf5, 0xa6, 0x23, 40));
        p.fillRect(QRectF(206, y, 18, 0.8), QColor(0, 0, 0, 90));
    }
    // An 8 px shadow lies on the tarmac just left of the wall.
    p.fillRect(QRectF(198, 0, 8, kH), QColor(0, 0, 0, 60));
    // The pit-lane line is 3 px wide at x = 188, 10 px clear of the wall's shadow.
    p.fillRect(QRectF(188, 0, 3, kH), QColor(0xf2, 0xc2, 0x2a, 120));
    // A pit box painted on the tarmac, its corner marks, and the lollipop spot.
    p.setPen(QPen(QColor(0xe8, 0xe6, 0xdc, 60), 2));
    p.setBrush(Qt::NoBrush);
    // The pit box is 150×250 from (24, 64).
    p.drawRect(QRectF(24, 64, 150, 250));
    p.setPen(QPen(QColor(0xf5, 0xa6, 0x23, 70), 2));
    // The corner marks point inwards. Each corner's x and y directions come from which side of the
    // box's middle, (100, 200), it lies on.
    for (QPointF c : {QPointF(24, 64), QPointF(174, 64), QPointF(24, 314), QPointF(174, 314)}) {
        // Example: the corner (174, 314) gets sx = −1 and sy = −1, so its two 16 px marks run left
        // and up.
        const double sx = c.x() < 100 ? 1 : -1, sy = c.y() < 200 ? 1 : -1;
        p.drawLine(c, c + QPointF(16 * sx, 0));
        p.drawLine(c, c + QPointF(0, 16 * sy));
    }
    // Oil stains where cars have stood.
    Rng rng(504);
    // Stains fall inside the box, where cars stand. Each is a radial fade 4..12 px across,
    // squashed vertically to 0.5..0.9 of its width.
    for (int i = 0; i < 10; ++i) {
        const QPointF c(rng.Uniform(40, 170), rng.Uniform(90, 320));
        const double r = rng.Uniform(4, 12);
        QRadialGradient g(c, r);
        g.setColorAt(0.0, QColor(0x05, 0x06, 0x08, int(rng.Uniform(50, 110))));
        g.setColorAt(1.0, QColor(0x05, 0x06, 0x08, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, r, r * rng.Uniform(0.5, 0.9));
    }
    // A stack of tyres from above in the corner, and a second one lying flat.
    auto tyre = [&](QPointF c, double r) {
        // The tyre's soft shadow uses the tyre's radius for its rounding, so it follows the
        // circle.
        DrawSoftShadow(p, QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), r, 4, 90, 3);
        QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.4);
        g.setColorAt(0.0, QColor(0x3a, 0x3c, 0x42));
        g.setColorAt(1.0, QColor(0x0c, 0x0c, 0x0e));
        p.setBrush(g);
        p.drawEllipse(c, r, r);
        p.setPen(QPen(QColor(0x4a, 0x4c, 0x52, 120), 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, r * 0.82, r * 0.82);
        p.setPen(Qt::NoPen);
        QRadialGradient rim(c, r * 0.55);
        rim.setColorAt(0.0, QColor(0x05, 0x05, 0x06));
        rim.setColorAt(0.8, QColor(0x1a, 0x1b, 0x20));
        rim.setColorAt(1.0, QColor(0x8a, 0x90, 0x9c));
        p.setBrush(rim);
        p.drawEllipse(c, r * 0.55, r * 0.55);
    };
    // Three tyres overlap at the left edge, and the first runs past x = 0. They are drawn in
    // order, so each later one covers part of the earlier ones.
    tyre(QPointF(14, 92), 20);
    tyre(QPointF(10, 136), 17);
    tyre(QPointF(30, 124), 15);
    // Light from the strip's floodlights spilling over the wall.
    QLinearGradient spill(230, 0, 80, 0);
    // The spill fades from alpha 40 at the wall (x = 230) to nothing at x = 80. Left of that the
    // gradient stays at its transparent end colour.
    spill.setColorAt(0.0, QColor(0xd0, 0xdc, 0xff, 40));
    spill.setColorAt(1.0, QColor(0xd0, 0xdc, 0xff, 0));
    p.fillRect(area, spill);
}

// The console on the right of the race screen: pods for the gauges, a hook
// for the dice to hang from, and the steering column.
void PaintConsole(QImage& img) {
    // The console covers x 570..800. Its top 404 px is the carbon dash and the part below 420 is
    // cockpit cloth; the padded roll lies between the two.
    const QRect area(570, 0, 230, kH);
    {
        QPainter p(&img);
        // The gradient drops sharply between stops 0.68 and 0.70, which is y 408..420, where the
        // roll below divides the dash from the cloth.
        QLinearGradient g(0, 0, 0, kH);
        g.setColorAt(0.0, QColor(0x1e, 0x21, 0x28));
        g.setColorAt(0.68, QColor(0x17, 0x19, 0x1f));
        g.setColorAt(0.70, QColor(0x10, 0x11, 0x15));
        g.setColorAt(1.0, QColor(0x09, 0x0a, 0x0d));
        p.fillRect(area, g);
    }
    // The carbon weave covers only the dash, x 570..800 and y 0..414.
    CarbonWeave(img, QRect(570, 0, 230, 414), 9);
    // The lower part is the cockpit's dark cloth.
    Modulate(img, QRect(570, 416, 230, kH - 416), [](int x, int y) { return (Rand01(x, y, 505) - 0.5f) * 7.0f; });

    // The painter is opened only after the two pixel passes.
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The dash's lower edge: a padded roll with a stitched seam.
    QLinearGradient roll(0, 404, 0, 420);
    roll.setColorAt(0.0, QColor(0x2a, 0x2d, 0x35));
    roll.setColorAt(0.4, QColor(0x1a, 0x1c, 0x22));
    roll.setColorAt(1.0, QColor(0x08, 0x09, 0x0b));
    // The roll is a 16 px horizontal bar, lit along its top and dark below.
    p.fillRect(QRectF(570, 404, 230, 16), roll);
    // The seam is a dashed amber line along the roll at y = 408.5, a half-pixel row so the 0.8 px
    // dashes stay crisp.
    p.setPen(QPen(QColor(0xf5, 0xa6, 0x23, 150), 0.8, Qt::DashLine));
    p.drawLine(QPointF(572, 408.5), QPointF(800, 408.5));
    // Light from above across the console.
    QRadialGradient top(QPointF(685, -40), 260);
    // The light's centre is 40 px above the picture at x = 685, the console's middle, so only its
    // lower part falls on the dash.
    top.setColorAt(0.0, QColor(0xff, 0xf0, 0xd8, 30));
    top.setColorAt(1.0, QColor(0xff, 0xf0, 0xd8, 0));
    p.fillRect(QRectF(570, 0, 230, 410), top);

    // The rev counter's pod: a round cowl in a square panel.
    const QRectF pod(585, 20, 200, 200);
    // The rev counter's 200×200 well, whose centre is (685, 120).
    DrawWell(p, pod, 10);
    // The rev counter's cowl below is centred on this point.
    const QPointF c = pod.center();
    {
        // The gradient runs out to radius 100, but the ellipse is only 96. The bright stop at 95
        // therefore sits just inside the painted edge and reads as a lit lip.
        QRadialGradient cowl(c, 100);
        cowl.setColorAt(0.0, QColor(0x02, 0x02, 0x03));
        cowl.setColorAt(0.90, QColor(0x0a, 0x0b, 0x0e));
        // This stop, at radius 95, is the lit lip's brightest point.
        cowl.setColorAt(0.95, QColor(0x30, 0x34, 0x3c));
        cowl.setColorAt(1.0, QColor(0x10, 0x12, 0x16));
        p.setPen(Qt::NoPen);
        p.setBrush(cowl);
        p.drawEllipse(c, 96, 96);
        p.setPen(QPen(QColor(0xf5, 0xa6, 0x23, 60), 1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 94, 94);
    }
    // Two more wells lie under the pod: 200×60 at y = 230 and 200×100 at y = 300, both with the
    // pod's left edge.
    DrawWell(p, QRectF(585, 230, 200, 60), 6);
    DrawWell(p, QRectF(585, 300, 200, 100), 8);

    // A chrome hook on the dash's roll for the dice's string.
    {
        // The hook sits on the roll's top edge at y = 404.
        const QPointF hook(732, 404);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 120));
        p.drawEllipse(hook + QPointF(1, 2), 4.5, 3);
        QRadialGradient base(hook - QPointF(1.2, 1.2), 5);
        base.setColorAt(0.0, QColor(0xf0, 0xf2, 0xf6));
        base.setColorAt(0.6, QColor(0x7a, 0x82, 0x90));
        base.setColorAt(1.0, QColor(0x2a, 0x2e, 0x36));
        p.setBrush(base);
        p.drawEllipse(hook, 4, 2.6);
        p.setPen(QPen(QColor(0xc8, 0xcc, 0xd4), 1.2));
        p.setBrush(Qt::NoBrush);
        // drawArc takes angles in sixteenths of a degree. Starting at 3 o'clock and sweeping −180°
        // goes clockwise through 6 o'clock, which draws the lower half of a 4 px circle hanging
        // below the hook.
        p.drawArc(QRectF(hook.x() - 2, hook.y(), 4, 4), 0, -180 * 16);
    }

    // The steering column behind the wheel.
    const QPointF hub(675, 505);
    // The column's soft shadow lies behind the column, on the dark cloth.
    DrawSoftShadow(p, QRectF(hub.x() - 34, hub.y() - 30, 68, 96), 30, 10, 170, 6);
    QLinearGradient col(hub.x() - 30, 0, hub.x() + 30, 0);
    col.setColorAt(0.0, QColor(0x0c, 0x0d, 0x10));
    col.setColorAt(0.35, QColor(0x2a, 0x2d, 0x34));
    col.setColorAt(1.0, QColor(0x08, 0x09, 0x0b));
    p.setBrush(col);
    // The column runs from 10 px above the hub to 10 px past the picture's bottom edge, so its
    // lower rounded corners fall outside the picture.
    p.drawRoundedRect(QRectF(hub.x() - 28, hub.y() - 10, 56, kH - hub.y() + 20), 20, 20);
    QRadialGradient boss(hub - QPointF(6, 6), 34);
    boss.setColorAt(0.0, QColor(0x3a, 0x3e, 0x46));
    boss.setColorAt(1.0, QColor(0x0a, 0x0b, 0x0e));
    p.setBrush(boss);
    p.drawEllipse(hub, 30, 30);

    // The console's trim against the strip.
    QLinearGradient trim(570, 0, 578, 0);
    // A shadow fades over 8 px from the console's left edge, where it meets the strip's right
    // rail.
    trim.setColorAt(0.0, QColor(0, 0, 0, 200));
    trim.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(570, 0, 8, kH), trim);
}

// Rails framing the strip's window in the middle.
void PaintStripFrame(QPainter& p) {
    // The strip window is filled with a flat dark colour.
    p.fillRect(QRectF(230, 0, 340, kH), QColor(0x0b, 0x0c, 0x10));
    // Rails at x = 224 and 570, 6 px wide each, which put them on the pit lane's right edge and
    // the console's left edge.
    for (double x : {224.0, 570.0}) {
        QLinearGradient g(x, 0, x + 6, 0);
        g.setColorAt(0.0, QColor(0x3a, 0x40, 0x4c));
        g.setColorAt(0.5, QColor(0x6a, 0x72, 0x80));
        g.setColorAt(1.0, QColor(0x22, 0x26, 0x2e));
        p.fillRect(QRectF(x, 0, 6, kH), g);
        QLinearGradient amber(0, 0, 0, kH);
        amber.setColorAt(0.0, WithAlpha(kAmber, 20));
        amber.setColorAt(0.4, WithAlpha(kAmber, 140));
        amber.setColorAt(1.0, WithAlpha(kAmber, 20));
        // Each rail's 1 px amber line is on the side facing the strip: x = 229 on the left rail
        // and x = 570 on the right.
        p.fillRect(QRectF(x == 224.0 ? x + 5 : x, 0, 1, kH), amber);
    }
}

}  // namespace

// The pit lane and the console are pixel passes, so both run before the painter is opened. The
// frame, panel and title band come next, and DrawTitleWord runs once the painter is closed.
QImage RaceScreenBackground() {
    QImage img(kW, kH, QImage::Format_ARGB32_Premultiplied);
    img.fill(kNight);
    // The pit lane's 6 px under the left rail is later painted over by PaintStripFrame.
    PaintPitLane(img);
    PaintConsole(img);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // The frame is drawn after the console, so the right rail covers the console's trim shadow
        // at x 570..576.
        PaintStripFrame(p);
        // Where the result is shown when the race is over.
        DrawPanel(p, QRectF(14, 330, 202, 250));
        // A dark band behind the title, so it reads over the tarmac.
        QLinearGradient band(0, 0, 0, 56);
        // The band is nearly opaque at the top and fades out by y = 56, across the pit lane's
        // width up to the rail.
        band.setColorAt(0.0, QColor(0x08, 0x09, 0x0c, 230));
        band.setColorAt(0.8, QColor(0x08, 0x09, 0x0c, 170));
        band.setColorAt(1.0, QColor(0x08, 0x09, 0x0c, 0));
        p.fillRect(QRectF(0, 0, 224, 56), band);
    }
    // The title's outline is centred on (124, 24), over the band, with TextPath's ink-box
    // centring.
    const QPainterPath title = TextPath(QStringLiteral("Kirivo Suora"), UiFont(26, true, true), QPointF(124, 24));
    const qreal starts[] = {6, 2, 14};
    // The painter above was destroyed when its block ended, so DrawTitleWord gets the image with
    // no painter open on it.
    DrawTitleWord(img, title, starts, 1.1);
    return img;
}

// The vertical gradient is laid down first; the paper texture, chequers, vignette, tables and
// frames follow in that order; the title comes last, after the painter is closed.
QImage PointsTableBackground() {
    QImage img(kW, kH, QImage::Format_ARGB32_Premultiplied);
    img.fill(kNight);
    {
        QPainter p(&img);
        QLinearGradient g(0, 0, 0, kH);
        g.setColorAt(0.0, QColor(0x1a, 0x1e, 0x27));
        g.setColorAt(1.0, QColor(0x0e, 0x10, 0x15));
        p.fillRect(img.rect(), g);
    }
    // Timing-sheet paper: a faint ruled grid under a brushed sheen.
    Modulate(img, img.rect(), [](int x, int y) {
        // Every 20th pixel row and column is raised by 4, which gives a faint ruled grid under the
        // broad mottling and the grain.
        const float grid = (x % 20 == 0 || y % 20 == 0) ? 4.0f : 0.0f;
        return grid + (Fbm(x / 60.0f, y / 60.0f, 3, 510) - 0.5f) * 10.0f + (Rand01(x, y, 511) - 0.5f) * 4.0f;
    });
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // A chequered flag fading in from the top corners.
    for (int side = 0; side < 2; ++side) {
        // The chequers are 14 columns by 5 rows of 10 px squares, with only the squares where i +
        // j is even painted.
        for (int i = 0; i < 14; ++i)
            for (int j = 0; j < 5; ++j) {
                if ((i + j) % 2) continue;
                // The right-hand flag is mirrored by counting columns in from kW.
                const double x = side == 0 ? i * 10 : kW - (i + 1) * 10;
                // Alpha falls 2 per column and 5 per row, clamped at 0. The corner square gets 30
                // and the square at column 10, row 2 gets 0, so the flag fades into the page.
                const int a = std::max(0, 30 - i * 2 - j * 5);
                p.fillRect(QRectF(x, j * 10, 10, 10), QColor(0xf0, 0xf0, 0xf0, a));
            }
    }
    // The vignette is centred slightly above the middle (y = 270) with a 600 px radius, so the
    // corners darken up to alpha 140.
    QRadialGradient vignette(QPointF(kW / 2.0, kH * 0.45), kW * 0.75);
    vignette.setColorAt(0.0, QColor(0, 0, 0, 0));
    vignette.setColorAt(0.7, QColor(0, 0, 0, 40));
    vignette.setColorAt(1.0, QColor(0, 0, 0, 140));
    p.fillRect(img.rect(), vignette);

    struct Table {
        QRectF box;
        const char* heading;
    };
    // Two 370×360 tables sit side by side with a 20 px gap, each starting 60 px down to leave room
    // for its heading tab.
    const Table tables[] = {{QRectF(20, 60, 370, 360), "Varttimailin divisioona"}, {QRectF(410, 60, 370, 360), "1000 m sarja"}};
    for (const Table& t : tables) {
        // The heading rides on a tab above its panel.
        const QRectF tab(t.box.left() + 8, t.box.top() - 22, 214, 24);
        // The tab is drawn inside its own save/restore, so its pen and brush do not affect the
        // panel.
        p.save();
        p.setPen(QPen(kBorder, 1));
        QLinearGradient tg(0, tab.top(), 0, tab.bottom());
        tg.setColorAt(0.0, QColor(0x2c, 0x34, 0x44, 235));
        tg.setColorAt(1.0, QColor(0x1e, 0x24, 0x30, 235));
        p.setBrush(tg);
        QPainterPath tabPath;
        // The tab's outline: up the left side to a 5 px rounded corner, along the top, then a
        // curve into a right side that slants out to the tab's full width at the bottom.
        tabPath.moveTo(tab.bottomLeft());
        tabPath.lineTo(tab.left(), tab.top() + 5);
        tabPath.quadTo(tab.topLeft(), tab.topLeft() + QPointF(5, 0));
        tabPath.lineTo(tab.right() - 14, tab.top());
        // The top right corner curves from 14 px in to a point 6 px in and 5 px down. The line
        // that follows slants from there to the bottom right.
        tabPath.quadTo(tab.right() - 9, tab.top(), tab.right() - 6, tab.top() + 5);
        tabPath.lineTo(tab.right(), tab.bottom());
        p.drawPath(tabPath);
        p.restore();
        // The panel is drawn after the tab, so it covers the tab's bottom edge and the two read as
        // joined.
        DrawPanel(p, t.box);
        p.setFont(UiFont(13, true));
        // The heading is drawn twice: a dark copy 1 px right and down as its shadow, then amber on
        // top.
        p.setPen(QColor(0, 0, 0, 160));
        p.drawText(tab.adjusted(13, 2, 0, 1), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(t.heading));
        p.setPen(kAmber);
        p.drawText(tab.adjusted(12, 1, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(t.heading));
        // The division line: its caption, the figures come from the screen.
        p.setFont(UiFont(11, false));
        p.setPen(kDimText);
        // Only the caption is painted here; the row's values are left for the screen.
        p.drawText(QRectF(t.box.left() + 14, t.box.top() + 12, 200, 16), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Divisioona"));
        QLinearGradient rule(t.box.left() + 12, 0, t.box.right() - 12, 0);
        rule.setColorAt(0.0, WithAlpha(kAmber, 120));
        rule.setColorAt(1.0, WithAlpha(kBorder, 60));
        // The rule under the caption runs from amber on the left to a faint border colour on the
        // right, 12 px in from each side.
        p.fillRect(QRectF(t.box.left() + 12, t.box.top() + 38, t.box.width() - 24, 1), rule);
        // Ten rows at a 30 px pitch from 50 px below the panel's top. The last one ends at 346, 14
        // px above the panel's bottom.
        for (int i = 0; i < 10; ++i) {
            // Rows are 26 px tall in the 30 px pitch, leaving a 4 px gap between them.
            const QRectF row(t.box.left() + 8, t.box.top() + 50 + i * 30, t.box.width() - 16, 26);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, i % 2 ? 8 : 14));
            p.drawRoundedRect(row, 3, 3);
            if (i == 0) {
                // The leader's row carries a thin amber mark.
                p.setBrush(WithAlpha(kAmber, 170));
                // A 2.5 px amber bar at the first row's left edge, inset 4 px top and bottom.
                p.drawRoundedRect(QRectF(row.left(), row.top() + 4, 2.5, row.height() - 8), 1, 1);
            }
        }
    }
    // Frames for the next opponents' cars, captioned above.
    struct Frame {
        QRectF box;
        const char* caption;
    };
    // Two 250×140 frames at y = 440, each with its caption in the 17 px above it, from y = 421.
    const Frame frames[] = {{QRectF(20, 440, 250, 140), "Seuraava vastustaja"}, {QRectF(290, 440, 250, 140), "Seuraava 1000 m vastustaja"}};
    for (const Frame& f : frames) {
        p.setFont(UiFont(12, true));
        p.setPen(kText);
        p.drawText(QRectF(f.box.left() + 4, 421, f.box.width(), 17), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(f.caption));
        // The frame's soft shadow is drawn before the frame's contents.
        DrawSoftShadow(p, f.box, 6, 6, 120, 2);
        const QRectF r = f.box;
        p.save();
        QPainterPath clip;
        clip.addRoundedRect(r, 6, 6);
        p.setClipPath(clip);
        // The frame is split 70/30 into a backdrop and a floor, with a thin light line where they
        // meet.
        const double floor = r.top() + r.height() * 0.7;
        QLinearGradient back(0, r.top(), 0, floor);
        back.setColorAt(0.0, QColor(0x0a, 0x0c, 0x11));
        back.setColorAt(1.0, QColor(0x1c, 0x21, 0x2c));
        p.fillRect(QRectF(r.left(), r.top(), r.width(), floor - r.top()), back);
        QLinearGradient fl(0, floor, 0, r.bottom());
        fl.setColorAt(0.0, QColor(0x2a, 0x30, 0x3e));
        fl.setColorAt(1.0, QColor(0x0e, 0x10, 0x15));
        p.fillRect(QRectF(r.left(), floor, r.width(), r.bottom() - floor), fl);
        // The spotlight's centre is on the frame's top edge, with a radius of 0.6 times the width
        // (150 px), so its lower half lights the backdrop and floor.
        QRadialGradient spot(QPointF(r.center().x(), r.top()), r.width() * 0.6);
        spot.setColorAt(0.0, QColor(0xff, 0xf0, 0xd0, 50));
        spot.setColorAt(1.0, QColor(0xff, 0xf0, 0xd0, 0));
        p.fillRect(r, spot);
        // The horizon line where the backdrop meets the floor.
        p.fillRect(QRectF(r.left(), floor, r.width(), 1), QColor(255, 255, 255, 24));
        p.restore();
        p.setPen(QPen(kBorder, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
        p.setPen(Qt::NoPen);
        // A 36 px amber bar on the frame's top edge, fading to transparent towards the right.
        QLinearGradient tab(r.left() + 10, 0, r.left() + 46, 0);
        tab.setColorAt(0.0, kAmber);
        tab.setColorAt(1.0, WithAlpha(kAmber, 0));
        p.setBrush(tab);
        p.drawRoundedRect(QRectF(r.left() + 10, r.top() - 0.5, 36, 2.5), 1.2, 1.2);
    }
    // The painter is ended before DrawTitleWord works on the image.
    p.end();
    const QPainterPath title = TextPath(QStringLiteral("Pistetaulukot"), UiFont(28, true, true), QPointF(kW / 2.0, 22));
    // All three values are taken from the title outline's left edge, so they follow the title
    // wherever TextPath places it.
    const qreal starts[] = {title.boundingRect().left() - 90, title.boundingRect().left() - 120, title.boundingRect().left() - 70};
    DrawTitleWord(img, title, starts, 1.2);
    return img;
}

// ---------------------------------------------------------------------------
// The start lights.

namespace {

// Every small picture below is painted four times larger in each direction and then scaled down.
constexpr int kSS = 4;  // supersampling of the small pictures

// The bezel is drawn at 20.5 px radius, with a conical rim highlight at 19.6 and a dark ring at
// 16.6 just outside the 16 px lens.
void LampBezel(QPainter& p, QPointF c) {
    // Black pressed-steel bezel with a worn rim.
    QRadialGradient bezel(c - QPointF(3, 3), 24);
    bezel.setColorAt(0.0, QColor(0x3a, 0x3c, 0x42));
    bezel.setColorAt(0.8, QColor(0x14, 0x15, 0x18));
    bezel.setColorAt(1.0, QColor(0x06, 0x06, 0x07));
    p.setPen(QPen(QColor(0, 0, 0), 0.8));
    p.setBrush(bezel);
    p.drawEllipse(c, 20.5, 20.5);
    // The conical gradient starts at 135° (upper left) and reaches its darkest at stop 0.5, which
    // is 315° (lower right), so the rim catches light on one side only.
    QConicalGradient rim(c, 135);
    rim.setColorAt(0.0, QColor(0x8a, 0x8e, 0x96));
    rim.setColorAt(0.25, QColor(0x30, 0x32, 0x38));
    rim.setColorAt(0.5, QColor(0x10, 0x10, 0x12));
    rim.setColorAt(0.75, QColor(0x30, 0x32, 0x38));
    rim.setColorAt(1.0, QColor(0x8a, 0x8e, 0x96));
    p.setPen(QPen(QBrush(rim), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 19.6, 19.6);
    // This dark ring at 16.6 px sits between the lens (16 px) and the rim, so the lens looks set
    // into the bezel.
    p.setPen(QPen(QColor(0, 0, 0, 200), 1.5));
    p.drawEllipse(c, 16.6, 16.6);
}

// Fresnel rings and a window glint on the lens.
void LensDetail(QPainter& p, QPointF c, double r, int ringAlpha, int glintAlpha) {
    p.save();
    p.setBrush(Qt::NoBrush);
    // The rings fall at 0.25, 0.42, 0.59, 0.76 and 0.93 of r. For a 16 px lens that is radii 4,
    // 6.72, 9.44, 12.16 and 14.88, each with a dark ring 0.6 px outside it.
    for (double k = 0.25; k < 1.0; k += 0.17) {
        p.setPen(QPen(QColor(255, 255, 255, ringAlpha), 0.5));
        p.drawEllipse(c, r * k, r * k);
        p.setPen(QPen(QColor(0, 0, 0, ringAlpha), 0.5));
        p.drawEllipse(c, r * k + 0.6, r * k + 0.6);
    }
    QPainterPath glint;
    // The glint is an ellipse in the upper-left part of the lens, fading from glintAlpha at its
    // top to nothing 0.55·r lower.
    glint.addEllipse(QRectF(c.x() - r * 0.72, c.y() - r * 0.8, r * 0.9, r * 0.55));
    QLinearGradient g(c.x(), c.y() - r * 0.8, c.x(), c.y() - r * 0.25);
    g.setColorAt(0.0, QColor(255, 255, 255, glintAlpha));
    g.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillPath(glint, g);
    p.restore();
}

}  // namespace

// The layering is bloom, then bezel, then a ring of added light, then lens and lens detail. Only
// the lit lamps get the two light layers.
QImage StartLampPicture(StartLamp lamp) {
    const QPointF c(22, 22);
    const double lens = 16;
    // The lamp is 44×44 with its centre at (22, 22), painted at four times that size.
    QImage img = Supersampled(44, 44, kSS, [&](QPainter& p) {
        // The bloom reaches 22 px, but the bezel at 20.5 px covers most of it, leaving a thin
        // coloured halo outside the bezel.
        if (lamp != StartLamp::Off) {
            // Bloom: the light spills over the bezel.
            const QColor glow = lamp == StartLamp::Red ? QColor(0xff, 0x30, 0x10) : QColor(0x40, 0xff, 0x50);
            QRadialGradient b(c, 22);
            b.setColorAt(0.0, WithAlpha(glow, 200));
            b.setColorAt(0.7, WithAlpha(glow, 120));
            b.setColorAt(1.0, WithAlpha(glow, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(b);
            p.drawEllipse(c, 22, 22);
        }
        // The bezel is drawn after the bloom so the housing covers the bloom's inner part.
        LampBezel(p, c);
        // The second light layer is added in Plus mode. It is clear inside 11.55 px, peaks at 17.2
        // px and ends at 21 px, so once the 16 px lens covers the centre it shows as light glowing
        // on the bezel around the lens.
        if (lamp != StartLamp::Off) {
            const QColor glow = lamp == StartLamp::Red ? QColor(0xff, 0x30, 0x10) : QColor(0x40, 0xff, 0x50);
            p.save();
            p.setCompositionMode(QPainter::CompositionMode_Plus);
            QRadialGradient b(c, 21);
            // The ring's light starts 0.55 of the way out, so nothing is added under the lens.
            b.setColorAt(0.55, WithAlpha(glow, 0));
            b.setColorAt(0.82, WithAlpha(glow, 150));
            b.setColorAt(1.0, WithAlpha(glow, 40));
            p.setPen(Qt::NoPen);
            p.setBrush(b);
            p.drawEllipse(c, 21, 21);
            p.restore();
        }
        // The lens gradient's centre is offset (−2, −2), so the hot spot sits towards the upper
        // left. Its radius of 17.6 px slightly overshoots the 16 px lens.
        QRadialGradient g(c - QPointF(2, 2), lens * 1.1);
        switch (lamp) {
        case StartLamp::Off:
            g.setColorAt(0.0, QColor(0x2e, 0x2a, 0x28));
            g.setColorAt(0.6, QColor(0x16, 0x14, 0x14));
            g.setColorAt(1.0, QColor(0x06, 0x06, 0x06));
            break;
        case StartLamp::Red:
            g.setColorAt(0.0, QColor(0xff, 0xf4, 0xd8));
            g.setColorAt(0.25, QColor(0xff, 0x9a, 0x60));
            g.setColorAt(0.6, QColor(0xf0, 0x2a, 0x14));
            g.setColorAt(1.0, QColor(0x8a, 0x08, 0x04));
            break;
        case StartLamp::Green:
            g.setColorAt(0.0, QColor(0xf4, 0xff, 0xe8));
            g.setColorAt(0.25, QColor(0xa0, 0xff, 0x9a));
            g.setColorAt(0.6, QColor(0x22, 0xd0, 0x3a));
            g.setColorAt(1.0, QColor(0x06, 0x6a, 0x14));
            break;
        }
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, lens, lens);
        // Unlit lenses get fainter rings and a weaker glint (14 and 70) than lit ones (26 and
        // 120).
        LensDetail(p, c, lens, lamp == StartLamp::Off ? 14 : 26, lamp == StartLamp::Off ? 70 : 120);
    });
    return img;
}

// The housing is 100×190: three round sockets, a clamp stub below, and small bulbs on arms at the
// top.
QImage LightTreeHousing() {
    // The sockets are 55 px apart down the middle (x = 50), each ringed by a 23 px well and a
    // visor.
    constexpr QPointF kSockets[] = {{50, 40}, {50, 95}, {50, 150}};
    return Supersampled(100, 190, kSS, [&](QPainter& p) {
        // Pole stub and its clamp.
        QLinearGradient pole(43, 0, 57, 0);
        pole.setColorAt(0.0, QColor(0x30, 0x32, 0x38));
        pole.setColorAt(0.35, QColor(0xa0, 0xa6, 0xb0));
        pole.setColorAt(1.0, QColor(0x22, 0x24, 0x2a));
        p.setPen(Qt::NoPen);
        p.setBrush(pole);
        // The pole stub runs from the box's bottom (174) to the picture's bottom, with a clamp
        // plate drawn over its top.
        p.drawRect(QRectF(43, 172, 14, 18));
        p.setBrush(QColor(0x18, 0x19, 0x1c));
        p.drawRoundedRect(QRectF(38, 172, 24, 6), 1.5, 1.5);
        // Housing: a deep black box with a bevelled front and amber edge markings.
        const QRectF box(18, 6, 64, 168);
        // The shadow is drawn before the box, so it shows only around it.
        DrawSoftShadow(p, box, 8, 5, 150, 3);
        QLinearGradient side(box.left(), 0, box.right(), 0);
        side.setColorAt(0.0, QColor(0x30, 0x33, 0x3a));
        side.setColorAt(0.12, QColor(0x1a, 0x1c, 0x21));
        side.setColorAt(0.88, QColor(0x12, 0x13, 0x17));
        side.setColorAt(1.0, QColor(0x06, 0x06, 0x08));
        p.setPen(QPen(QColor(0x04, 0x04, 0x05), 1));
        p.setBrush(side);
        p.drawRoundedRect(box, 8, 8);
        p.setPen(QPen(QColor(255, 255, 255, 40), 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(box.adjusted(1.5, 1.5, -1.5, -1.5), 7, 7);
        // Hazard stripes down both edges.
        for (double x : {box.left() + 3, box.right() - 7}) {
            // Each stripe column is 4 px wide and stops 10 px short of both ends of the box.
            p.save();
            p.setClipRect(QRectF(x, box.top() + 10, 4, box.height() - 20));
            p.fillRect(QRectF(x, box.top(), 4, box.height()), QColor(0x14, 0x14, 0x16));
            // A parallelogram every 8 px, rising 4 px to the right. They start 4 px above the box
            // so the first one reaches the clipped top.
            for (double y = box.top() - 4; y < box.bottom(); y += 8) {
                QPainterPath st;
                st.moveTo(x, y);
                st.lineTo(x + 4, y - 4);
                st.lineTo(x + 4, y);
                st.lineTo(x, y + 4);
                st.closeSubpath();
                p.fillPath(st, kAmber);
            }
            p.restore();
        }
        // Pre-stage bulbs on the ears at the top.
        for (double x : {8.0, 92.0}) {
            p.setPen(QPen(QColor(0x05, 0x05, 0x06), 0.8));
            p.setBrush(QColor(0x1a, 0x1b, 0x1e));
            // Each bulb's arm is 14 px long and runs from the ear to the box: x 13..27 on the left
            // and 73..87 on the right, over the box's edges at 18 and 82.
            p.drawRect(x < 50 ? QRectF(x + 5, 13.5, 14, 5) : QRectF(x - 19, 13.5, 14, 5));
            // The ears are 12×12 rounded blocks centred on x = 8 and 92, outside the box.
            p.drawRoundedRect(QRectF(x - 6, 10, 12, 12), 3, 3);
            QRadialGradient b(QPointF(x - 1, 15), 5);
            b.setColorAt(0.0, QColor(0x8a, 0x70, 0x40));
            b.setColorAt(1.0, QColor(0x2a, 0x20, 0x10));
            p.setPen(Qt::NoPen);
            p.setBrush(b);
            // The bulbs stay in a dim, unlit amber; this picture has no lit state.
            p.drawEllipse(QPointF(x, 16), 3.8, 3.8);
        }
        // Sockets: recessed rings, each under a visor.
        for (QPointF c : kSockets) {
            // The well is solid black out to 80% of its radius and brightens only in its last 20%,
            // so it reads as a deep recess with a lit rim.
            QRadialGradient well(c, 23);
            well.setColorAt(0.80, QColor(0x02, 0x02, 0x03));
            well.setColorAt(0.93, QColor(0x0c, 0x0c, 0x0e));
            well.setColorAt(1.0, QColor(0x2a, 0x2c, 0x32));
            p.setPen(Qt::NoPen);
            p.setBrush(well);
            p.drawEllipse(c, 23, 23);
            QPainterPath visor;
            // Qt's arc angles run counter-clockwise from 3 o'clock. The outer arc from 8° to 172°
            // (26 px radius) and the inner arc back (22.5 px) make a 3.5 px crescent over the top
            // of the socket.
            visor.arcMoveTo(QRectF(c.x() - 26, c.y() - 26, 52, 52), 8);
            visor.arcTo(QRectF(c.x() - 26, c.y() - 26, 52, 52), 8, 164);
            // The inner arc runs back from 172° to 8°, so the crescent closes on itself.
            visor.arcTo(QRectF(c.x() - 22.5, c.y() - 22.5, 45, 45), 172, -164);
            visor.closeSubpath();
            QLinearGradient vg(0, c.y() - 26, 0, c.y() - 10);
            vg.setColorAt(0.0, QColor(0x4a, 0x4e, 0x58));
            vg.setColorAt(1.0, QColor(0x0e, 0x0f, 0x12));
            p.setPen(QPen(QColor(0, 0, 0), 0.7));
            p.setBrush(vg);
            p.drawPath(visor);
            // Four screws holding the lamp.
            for (int k = 0; k < 4; ++k) {
                // Screws at 45°, 135°, 225° and 315°, the four diagonals, on a 21.5 px radius
                // inside the well's rim zone.
                const double a = (45 + k * 90) * kPi / 180;
                const QPointF sc = c + QPointF(std::cos(a), std::sin(a)) * 21.5;
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(0x6a, 0x6e, 0x78));
                p.drawEllipse(sc, 1.1, 1.1);
            }
        }
    });
}

// ---------------------------------------------------------------------------
// The hare and the things left on the road.

QImage HarePicture(bool leaping) {
    // Seen from above and a little behind; facing left.
    const QColor fur(0x9a, 0x80, 0x62), furDark(0x5a, 0x46, 0x34), belly(0xd8, 0xcc, 0xb8);
    // The 36×40 picture shows either a sitting pose or a leaping one. Both face left, with the
    // scut at the right.
    return Supersampled(36, 40, kSS, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        // The sitting pose is drawn in full and then returns; the leap below is drawn only when
        // leaping is true.
        if (!leaping) {
            // A broad, flat shadow under the whole crouched body.
            p.setBrush(QColor(0, 0, 0, 70));
            p.drawEllipse(QPointF(20, 33), 12, 4.5);
            // Haunch and back, hunched.
            QPainterPath body;
            // The haunch's outline runs from the rear foot up over the back to the front and
            // closes under the belly.
            body.moveTo(30, 33);
            body.cubicTo(33, 24, 27, 15, 18, 16);
            body.cubicTo(11, 17, 9, 24, 10, 30);
            body.cubicTo(11, 34, 22, 35, 30, 33);
            QRadialGradient bg(QPointF(20, 20), 16);
            bg.setColorAt(0.0, Shade(fur, 0.25));
            bg.setColorAt(0.7, fur);
            bg.setColorAt(1.0, furDark);
            p.setBrush(bg);
            p.drawPath(body);
            // Fore legs tucked in.
            p.setBrush(belly);
            p.drawEllipse(QPointF(11.5, 32.5), 2.5, 1.6);
            // Head with its eye, and the long ears laid up and back.
            QRadialGradient hg(QPointF(10, 15), 8);
            hg.setColorAt(0.0, Shade(fur, 0.3));
            hg.setColorAt(1.0, Shade(fur, -0.2));
            p.setBrush(hg);
            // The head is forward and up-left of the body, at (10, 18); the muzzle patch is drawn
            // further left still.
            p.drawEllipse(QPointF(10, 18), 6.2, 5.2);
            p.setBrush(belly);
            p.drawEllipse(QPointF(5.6, 20), 2.2, 1.8);
            // Two ears rooted 2.5 px apart and swept up and back. The far one is a little darker,
            // and each gets a dark tip.
            for (int i = 0; i < 2; ++i) {
                QPainterPath ear;
                const QPointF root(12 + i * 2.5, 14);
                ear.moveTo(root);
                ear.cubicTo(root + QPointF(-1 + i, -6), root + QPointF(2 + i * 2, -11), root + QPointF(4 + i * 3, -12));
                ear.cubicTo(root + QPointF(5 + i * 3, -8), root + QPointF(4, -3), root + QPointF(3, 0));
                ear.closeSubpath();
                p.setBrush(i == 0 ? Shade(fur, -0.1) : fur);
                p.drawPath(ear);
                p.setBrush(QColor(0x1a, 0x14, 0x10));
                // The dark tip sits at the end point of that ear's first curve.
                p.drawEllipse(root + QPointF(4 + i * 3, -11.5), 1.2, 0.9);
            }
            p.setBrush(QColor(0x10, 0x0c, 0x08));
            // The eye, with a small white catchlight offset up-left.
            p.drawEllipse(QPointF(8, 16.8), 1.2, 1.2);
            p.setBrush(QColor(255, 255, 255, 200));
            p.drawEllipse(QPointF(7.6, 16.4), 0.4, 0.4);
            // White scut.
            p.setBrush(QColor(0xf4, 0xf0, 0xe8));
            // The white scut sits at the rear, on the right.
            p.drawEllipse(QPointF(30.5, 27), 2.4, 2.2);
            // The early return keeps the sitting hare from also drawing the leaping layers below.
            return;
        }
        // Leaping left: stretched out, hind legs kicked back, dust behind.
        for (int i = 0; i < 7; ++i) {
            // Seven dust puffs trail behind the hare, growing and fading as i rises: alpha 120 −
            // 10i and radius 5 + 0.6i.
            const QPointF c(27 + i * 1.3 - (i % 3), 32 + (i % 2) * 2 - i * 0.4);
            QRadialGradient d(c, 5 + i * 0.6);
            // Later puffs are more transparent, so the dust fades out away from the hare.
            d.setColorAt(0.0, QColor(0xc8, 0xb8, 0x98, 120 - i * 10));
            d.setColorAt(1.0, QColor(0xc8, 0xb8, 0x98, 0));
            p.setBrush(d);
            p.drawEllipse(c, 5 + i * 0.6, 4 + i * 0.4);
        }
        // The shadow is lower, at y = 36, and flatter than when sitting, so the hare reads as off
        // the ground.
        p.setBrush(QColor(0, 0, 0, 50));
        p.drawEllipse(QPointF(18, 36), 13, 2.8);
        QPainterPath body;
        // The stretched body runs from the head end at x = 6 to the haunch at x ≈ 30.
        body.moveTo(6, 18);
        body.cubicTo(10, 12, 22, 12, 28, 16);
        body.cubicTo(31, 18, 30, 23, 26, 24);
        body.cubicTo(20, 25, 12, 24, 6, 22);
        body.closeSubpath();
        QLinearGradient bg(0, 12, 0, 25);
        bg.setColorAt(0.0, Shade(fur, 0.3));
        bg.setColorAt(0.6, fur);
        bg.setColorAt(1.0, furDark);
        p.setBrush(bg);
        p.drawPath(body);
        // Hind legs stretched back, fore legs reaching forward.
        p.setPen(QPen(furDark, 2.2, Qt::SolidLine, Qt::RoundCap));
        // The hind legs reach back to the lower right, one darker and thicker behind the other.
        p.drawLine(QPointF(26, 22), QPointF(33, 28));
        p.setPen(QPen(Shade(fur, -0.1), 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(24, 23), QPointF(31, 30));
        p.setPen(QPen(belly, 1.5, Qt::SolidLine, Qt::RoundCap));
        // The fore legs reach forward to the lower left, in the belly colour.
        p.drawLine(QPointF(9, 22), QPointF(3, 27));
        p.drawLine(QPointF(11, 23), QPointF(6, 28.5));
        p.setPen(Qt::NoPen);
        // Head and ears flat back.
        p.setBrush(fur);
        p.drawEllipse(QPointF(6, 17), 5, 4.2);
        // The ears lie flat back along the body and end near x = 21.
        for (int i = 0; i < 2; ++i) {
            QPainterPath ear;
            ear.moveTo(8, 14 + i);
            ear.cubicTo(12, 10 + i, 17, 9 + i * 1.5, 21, 10 + i * 1.5);
            ear.cubicTo(17, 12 + i, 13, 14 + i, 9, 16 + i);
            ear.closeSubpath();
            p.setBrush(i == 0 ? Shade(fur, -0.15) : fur);
            p.drawPath(ear);
        }
        p.setBrush(QColor(0x1a, 0x14, 0x10));
        // A dark tip at the first ear's end point, (20.5, 10.5).
        p.drawEllipse(QPointF(20.5, 10.5), 1.2, 0.8);
        p.setBrush(QColor(0x10, 0x0c, 0x08));
        p.drawEllipse(QPointF(4.5, 16), 1.1, 1.1);
        p.setBrush(QColor(0xf4, 0xf0, 0xe8));
        p.drawEllipse(QPointF(29, 18.5), 2.3, 2.1);
    });
}

// The shapes are built first; then a rainbow sheen layer is computed pixel by pixel at 4× size;
// then the pool is painted at 4× and scaled down to 96×72.
QImage OilSpill() {
    // A bold blob: a wobbly outline from low-frequency noise, plus a few drops.
    QPainterPath blob;
    const QPointF c(48, 36);
    // 73 points from 0 to 2π. The last point repeats the first, so the outline closes without a
    // seam.
    for (int i = 0; i <= 72; ++i) {
        const double a = i * 2 * kPi / 72;
        // The noise is sampled on circles of radius 1.6 and 4 around fixed offsets. As a goes
        // round, the samples trace closed loops, so the wobble meets itself where the outline
        // starts and ends.
        const double n = ValueNoise(std::cos(a) * 1.6 + 5, std::sin(a) * 1.6 + 5, 601) * 0.55 +
                         ValueNoise(std::cos(a) * 4 + 9, std::sin(a) * 4 + 9, 602) * 0.3;
        // Each point's radius scale is 0.62 plus 0.42 times the combined noise. If both noise
        // terms stay within 0..1, the combined noise stays below 0.85, the scale stays below about
        // 0.98, and the pool stays inside the 45×33 ellipse around (48, 36), which fits the 96×72
        // picture.
        const double r = 0.62 + n * 0.42;
        // The pool is wider than it is tall: 45 px horizontally against 33 vertically, before the
        // noise scale.
        const QPointF q = c + QPointF(std::cos(a) * 45 * r, std::sin(a) * 33 * r);
        if (i == 0) blob.moveTo(q);
        else blob.lineTo(q);
    }
    blob.closeSubpath();
    QPainterPath drops;
    // The drops sit near the four corners, outside the main pool.
    drops.addEllipse(QPointF(10, 60), 4, 3);
    drops.addEllipse(QPointF(86, 12), 3.5, 2.6);
    drops.addEllipse(QPointF(84, 60), 2.4, 2);
    drops.addEllipse(QPointF(16, 12), 2.2, 1.8);
    // all holds the pool and the drops together; the clip below uses only the pool.
    QPainterPath all = blob;
    all.addPath(drops);

    // Rainbow sheen where the film is thin: fine bands of hue that follow the
    // film's thickness, only over part of the pool.
    QImage sheen = Canvas(96 * kSS, 72 * kSS);
    // The sheen is computed at the supersampled size, 384×288, in final-picture coordinates fx and
    // fy, so its bands match the painted pool after the downscale.
    for (int y = 0; y < sheen.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(sheen.scanLine(y));
        for (int x = 0; x < sheen.width(); ++x) {
            // fx and fy are the pixel's position in final-picture units, so the noise scales are
            // in final-picture pixels.
            const float fx = x / float(kSS), fy = y / float(kSS);
            // thickness varies smoothly over the pool, 4.5 times the noise value, and drives both
            // the bands and the hue.
            const float thickness = Fbm(fx / 24.0f, fy / 16.0f, 3, 603) * 4.5f;
            // The sheen appears only where a second noise field rises above 0.45. It saturates at
            // 0.7, so only patches of the pool shimmer.
            const float mask = std::clamp((Fbm(fx / 26.0f, fy / 20.0f, 2, 604) - 0.45f) * 4.0f, 0.0f, 1.0f);
            // One full sine cycle per unit of thickness gives narrow bands that follow the film's
            // contours.
            const float ring = 0.5f + 0.5f * std::sin(thickness * 2.0f * float(kPi));
            // Squaring the band value sharpens each band and widens the gaps between them.
            const float strength = ring * ring * mask;
            // The hue shifts with thickness and drifts slowly across x. fmod wraps it into 0..1
            // for fromHsvF.
            const QColor hue = QColor::fromHsvF(std::fmod(thickness * 0.4f + fx / 150.0f, 1.0f), 0.75, 1.0);
            const int a = int(strength * 85);
            // The colour is premultiplied by hand: each channel is scaled by alpha/255. Alpha
            // peaks at 85, so the sheen stays subtle.
            line[x] = qRgba(hue.red() * a / 255, hue.green() * a / 255, hue.blue() * a / 255, a);
        }
    }

    // The pool is painted at the supersampled size as well, matching the sheen image.
    QImage img = Canvas(96 * kSS, 72 * kSS);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The painter is scaled so that the shapes, defined in 96×72 units, fill the enlarged canvas.
    p.scale(kSS, kSS);
    // Dark wet edge soaking into the asphalt round the pool.
    p.setPen(QPen(QColor(0x08, 0x08, 0x0a, 90), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The stroke is drawn before the fill for that reason.
    p.drawPath(all);
    QRadialGradient g(c - QPointF(8, 6), 52);
    g.setColorAt(0.0, QColor(0x1e, 0x20, 0x28));
    g.setColorAt(0.7, QColor(0x0a, 0x0b, 0x10));
    g.setColorAt(1.0, QColor(0x04, 0x04, 0x06));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(all);
    // Only the main pool is clipped in, so the drops get neither the sheen nor the gloss.
    p.setClipPath(blob);
    p.save();
    // With the transform reset the sheen image is drawn pixel for pixel, since it was already
    // computed at the supersampled size.
    p.resetTransform();
    // Screen mode only lightens, so the sheen brightens the dark oil without ever darkening it.
    p.setCompositionMode(QPainter::CompositionMode_Screen);
    p.drawImage(0, 0, sheen);
    p.restore();
    // Gloss: the sky's reflection in soft streaks.
    QLinearGradient gl(20, 14, 60, 40);
    gl.setColorAt(0.0, QColor(255, 255, 255, 0));
    gl.setColorAt(0.45, QColor(255, 255, 255, 80));
    gl.setColorAt(0.55, QColor(255, 255, 255, 0));
    p.setBrush(gl);
    // A diagonal gloss streak whose opaque band lies in the middle of the gradient, with two small
    // sharp highlights after it.
    p.drawEllipse(QPointF(40, 28), 22, 7);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QPointF(30, 24), 5, 1.8);
    p.drawEllipse(QPointF(62, 44), 2.5, 1.2);
    p.end();
    // The final downscale to 96×72 smooths every edge painted at 4×.
    return img.scaled(96, 72, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage DebrisPicture() {
    // The debris is 40×40: six metal shards, a piece of red glass, a bolt and a nut.
    return Supersampled(40, 40, kSS, [](QPainter& p) {
        // The rng is seeded inside the lambda, so each call draws exactly the same pieces.
        Rng rng(610);
        // Bent shards of sheet metal: some painted, some bare.
        const QColor paints[] = {QColor(0x9a, 0xa2, 0xae), QColor(0xb0, 0x24, 0x1c), QColor(0x60, 0x66, 0x70), QColor(0xc8, 0xcc, 0xd2)};
        // Each shard is centred on one of these six points, and paints cycle through the four
        // colours with i % 4.
        const QPointF spots[] = {{9, 9}, {29, 8}, {31, 28}, {11, 30}, {20, 18}, {5, 21}};
        for (int i = 0; i < 6; ++i) {
            QPainterPath shard;
            // Each shard has 4..6 corners at jittered angles, set 0.5..1.2 times its size from its
            // centre, so shards are irregular and sometimes concave.
            const int n = rng.Int(4, 6);
            const double size = rng.Uniform(4.5, 8);
            for (int k = 0; k < n; ++k) {
                const double a = k * 2 * kPi / n + rng.Uniform(-0.4, 0.4);
                // The corner's angle and distance come from the shard's own centre, spots[i].
                const QPointF q = spots[i] + QPointF(std::cos(a), std::sin(a)) * size * rng.Uniform(0.5, 1.2);
                if (k == 0) shard.moveTo(q);
                else shard.lineTo(q);
            }
            shard.closeSubpath();
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 90));
            // The shadow is the same shape shifted (1.2, 1.5).
            p.drawPath(shard.translated(1.2, 1.5));
            const QColor c = paints[i % 4];
            const QRectF b = shard.boundingRect();
            QLinearGradient g(b.topLeft(), b.bottomRight());
            g.setColorAt(0.0, Shade(c, 0.45));
            g.setColorAt(0.5, c);
            g.setColorAt(1.0, Shade(c, -0.5));
            // A darker edge line, Shade −0.6, outlines each shard.
            p.setPen(QPen(Shade(c, -0.6), 0.5));
            p.setBrush(g);
            p.drawPath(shard);
        }
        // A broken piece of red lamp glass.
        QPainterPath lamp;
        lamp.moveTo(33, 16);
        lamp.lineTo(37, 18);
        lamp.lineTo(35, 21);
        lamp.lineTo(32, 19.5);
        lamp.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xe0, 0x30, 0x20, 200));
        p.drawPath(lamp);
        // A bolt: hex head and its thread, and a loose nut.
        p.save();
        // The bolt is drawn in its own frame: origin at (21, 30), turned −30°, shank along +x.
        p.translate(21, 30);
        p.rotate(-30);
        p.setBrush(QColor(0, 0, 0, 90));
        // The shadow is offset (1.2, 0.2) in the bolt's frame and 1 px longer than the shank.
        p.drawRect(QRectF(1.2, -1.4, 11, 3.4));
        QLinearGradient shank(0, -1.6, 0, 1.6);
        shank.setColorAt(0.0, QColor(0xe0, 0xe4, 0xea));
        shank.setColorAt(0.5, QColor(0x8a, 0x90, 0x9a));
        shank.setColorAt(1.0, QColor(0x40, 0x44, 0x4c));
        p.setBrush(shank);
        p.drawRect(QRectF(0, -1.6, 10, 3.2));
        p.setPen(QPen(QColor(0x30, 0x32, 0x38, 160), 0.4));
        // Seven slanted thread lines run from x = 4 to 9.4, 0.9 px apart, on the shank's far end.
        for (double x = 4; x < 10; x += 0.9) p.drawLine(QPointF(x, -1.6), QPointF(x - 0.5, 1.6));
        p.setPen(QPen(QColor(0x30, 0x32, 0x38), 0.5));
        QPolygonF hex;
        // The hex head is centred 2.2 px behind the shank's start, with a 2.4 px radius.
        for (int k = 0; k < 6; ++k) hex << QPointF(-2.2 + 2.4 * std::cos(k * kPi / 3), 2.4 * std::sin(k * kPi / 3));
        QRadialGradient hg(QPointF(-2.8, -0.8), 3);
        hg.setColorAt(0.0, QColor(0xf0, 0xf2, 0xf6));
        hg.setColorAt(1.0, QColor(0x60, 0x66, 0x70));
        p.setBrush(hg);
        p.drawPolygon(hex);
        p.restore();
        QPolygonF nut;
        // The loose nut is at (31, 33), turned 0.3 rad from the bolt head's orientation, with a
        // dark hole in its middle.
        for (int k = 0; k < 6; ++k) nut << QPointF(31 + 2.4 * std::cos(k * kPi / 3 + 0.3), 33 + 2.4 * std::sin(k * kPi / 3 + 0.3));
        p.setPen(QPen(QColor(0x30, 0x32, 0x38), 0.5));
        p.setBrush(QColor(0xa8, 0xae, 0xb8));
        p.drawPolygon(nut);
        p.setBrush(QColor(0x20, 0x22, 0x26));
        p.drawEllipse(QPointF(31, 33), 1.0, 1.0);
    });
}

QImage LoosePipe() {
    // The pipe is 14×48: a torn end with its flange at the top, a length of pipe, the silencer and
    // the tip at the bottom.
    return Supersampled(14, 48, kSS, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 90));
        p.drawRoundedRect(QRectF(3.2, 3, 9, 44), 3, 3);
        // The gradient is built across whatever x range it is given, so pieces of different widths
        // share the same banded chrome look.
        auto chrome = [](double x0, double x1) {
            QLinearGradient g(x0, 0, x1, 0);
            g.setColorAt(0.0, QColor(0x30, 0x34, 0x3c));
            g.setColorAt(0.2, QColor(0xf4, 0xf6, 0xfa));
            g.setColorAt(0.4, QColor(0x9a, 0xa2, 0xb0));
            g.setColorAt(0.6, QColor(0x50, 0x56, 0x62));
            g.setColorAt(0.85, QColor(0xc8, 0xcc, 0xd4));
            g.setColorAt(1.0, QColor(0x30, 0x34, 0x3c));
            return g;
        };
        // The torn-off end with its flange, a bent length of pipe, the silencer, the tip.
        p.setBrush(chrome(4.5, 9.5));
        // The pipe is 5 px wide and runs from y = 3 to 20, behind the flange and into the
        // silencer.
        p.drawRect(QRectF(4.5, 3, 5, 17));
        p.setBrush(QColor(0x6a, 0x4a, 0x30));
        p.drawRect(QRectF(4.5, 3, 5, 1.5));
        // The flange is 8 px wide, with two bolt holes at x = 4 and 10.
        p.setBrush(chrome(3, 11));
        p.drawRoundedRect(QRectF(3, 1.5, 8, 2.2), 0.8, 0.8);
        p.setBrush(QColor(0x20, 0x22, 0x26));
        p.drawEllipse(QPointF(4, 2.6), 0.5, 0.5);
        p.drawEllipse(QPointF(10, 2.6), 0.5, 0.5);
        p.setBrush(chrome(1, 13));
        // The silencer is 12 px wide, from y = 18 to 40, with seams at 21 and 37.
        p.drawRoundedRect(QRectF(1, 18, 12, 22), 4, 4);
        p.setPen(QPen(QColor(0x20, 0x24, 0x2a, 140), 0.4));
        // The two seam lines cross the silencer near its rounded ends.
        p.drawLine(QPointF(1.2, 21), QPointF(12.8, 21));
        p.drawLine(QPointF(1.2, 37), QPointF(12.8, 37));
        p.setPen(Qt::NoPen);
        p.setBrush(chrome(4, 10));
        // The tip is 6 px wide, from 39.5 to 46; its dark opening and the soot are drawn over its
        // lower end.
        p.drawRect(QRectF(4, 39.5, 6, 6.5));
        p.setBrush(QColor(0x14, 0x14, 0x16));
        // The opening is a flat ellipse at the tip's end, y = 46.
        p.drawEllipse(QPointF(7, 46), 3, 1.1);
        // Soot on the tip.
        QLinearGradient soot(0, 42, 0, 46.5);
        soot.setColorAt(0.0, QColor(0x10, 0x10, 0x10, 0));
        soot.setColorAt(1.0, QColor(0x10, 0x10, 0x10, 150));
        p.setBrush(soot);
        p.drawRect(QRectF(4, 42, 6, 4));
    });
}

// ---------------------------------------------------------------------------
// Gauges.

namespace {

// Degrees of the rev counter's needle (maths orientation) for a value 0..9.
double DialAngle(double v) { return 225.0 - v * 30.0; }

// Angles are in maths orientation, counter-clockwise from +x with y up. The sine is negated
// because screen y grows downwards: Polar(c, 10, 90) lies 10 px straight above c.
QPointF Polar(QPointF c, double r, double deg) {
    const double a = deg * kPi / 180;
    // The negated sine is what turns the maths angle into screen coordinates.
    return c + QPointF(std::cos(a) * r, -std::sin(a) * r);
}

// A chrome ring round a gauge face.
void ChromeBezel(QPainter& p, QPointF c, double outer, double inner) {
    // The conical gradient starts at 120° and cycles light, dark, light around the ring, as chrome
    // does.
    QConicalGradient g(c, 120);
    g.setColorAt(0.0, QColor(0xff, 0xff, 0xff));
    g.setColorAt(0.12, QColor(0x8a, 0x94, 0xa4));
    g.setColorAt(0.3, QColor(0x2a, 0x30, 0x3a));
    g.setColorAt(0.5, QColor(0xc8, 0xd0, 0xdc));
    g.setColorAt(0.62, QColor(0x40, 0x46, 0x52));
    g.setColorAt(0.8, QColor(0x9a, 0xa4, 0xb4));
    g.setColorAt(1.0, QColor(0xff, 0xff, 0xff));
    QPainterPath ring;
    // With the default odd-even fill, the inner ellipse cuts a hole, leaving only the ring between
    // inner and outer.
    ring.addEllipse(c, outer, outer);
    ring.addEllipse(c, inner, inner);
    p.setPen(QPen(QColor(0x10, 0x12, 0x16), 0.8));
    p.setBrush(g);
    p.drawPath(ring);
}

void GaugeFace(QPainter& p, QPointF c, double r) {
    // The gradient's centre is 0.35·r above the middle, so the top of the face is lighter.
    QRadialGradient face(c - QPointF(0, r * 0.35), r * 1.3);
    face.setColorAt(0.0, QColor(0x24, 0x28, 0x32));
    face.setColorAt(0.6, QColor(0x12, 0x14, 0x1a));
    face.setColorAt(1.0, QColor(0x05, 0x06, 0x08));
    p.setPen(Qt::NoPen);
    p.setBrush(face);
    p.drawEllipse(c, r, r);
}

void GlassGlint(QPainter& p, QPointF c, double r) {
    QPainterPath glint;
    // The glint is an ellipse over the upper part of the face. It is intersected with the face's
    // disc so it never spills past the rim.
    glint.addEllipse(QRectF(c.x() - r * 0.85, c.y() - r * 0.92, r * 1.5, r * 0.9));
    QPainterPath face;
    face.addEllipse(c, r, r);
    QLinearGradient g(0, c.y() - r, 0, c.y() - r * 0.1);
    g.setColorAt(0.0, QColor(255, 255, 255, 46));
    g.setColorAt(1.0, QColor(255, 255, 255, 0));
    // The glint fades from alpha 46 at the top of the face to nothing just above the centre.
    p.fillPath(glint.intersected(face), g);
}

void Needle(QPainter& p, QPointF c, double length, double deg, const QColor& colour) {
    p.save();
    p.translate(c);
    // rotate turns clockwise on screen while deg is in maths orientation, so the angle is negated.
    // The needle is then drawn along +x.
    p.rotate(-deg);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    // The shadow polygon is offset across the needle in its own rotated frame and is 0.18 of the
    // length longer behind the hub, like the needle itself.
    p.drawPolygon(QPolygonF({QPointF(-length * 0.18, 1.8), QPointF(length, 0.9), QPointF(length, 1.9), QPointF(-length * 0.18, 3.2)}));
    p.setBrush(colour);
    // The needle is 2.8 px wide at its tail and tapers to 0.8 px at the tip, at length.
    p.drawPolygon(QPolygonF({QPointF(-length * 0.18, -1.4), QPointF(length, -0.4), QPointF(length, 0.4), QPointF(-length * 0.18, 1.4)}));
    p.restore();
    // The hub cap is drawn after restore(), in the unrotated frame, so it is the same at every
    // needle angle.
    QRadialGradient hub(c - QPointF(0.8, 0.8), 4);
    hub.setColorAt(0.0, QColor(0x9a, 0xa2, 0xb0));
    hub.setColorAt(1.0, QColor(0x10, 0x12, 0x16));
    p.setBrush(hub);
    p.drawEllipse(c, 3.2, 3.2);
}

}  // namespace

// The dial is 180×180 with its centre at (90, 90), painted at 4×. The needle is left out; the hub
// seat shows where the screen draws it.
QImage RevCounterDial() {
    const QPointF c(90, 90);
    return Supersampled(180, 180, kSS, [&](QPainter& p) {
        // The chrome ring covers radius 82..89.5, and the face fills radius 82.
        ChromeBezel(p, c, 89.5, 82);
        GaugeFace(p, c, 82);
        // Fine concentric brushing on the face.
        p.setBrush(Qt::NoBrush);
        // Concentric rings 2.2 px apart, their alpha between 0 and 8 following a sine, which gives
        // the face a faint brushed grain.
        for (double r = 6; r < 80; r += 2.2) {
            p.setPen(QPen(QColor(255, 255, 255, int(4 + 4 * std::sin(r * 0.7))), 0.5));
            p.drawEllipse(c, r, r);
        }
        // The red zone from 7.7 to 9.
        {
            QPainterPath zone;
            // DialAngle puts 0 at 225° (lower left) and 9 at −45° (lower right), 30° per thousand.
            // The red zone runs from −6° at 7.7 to −45° at 9.
            const double a0 = DialAngle(7.7), a1 = DialAngle(9.0);
            zone.arcMoveTo(QRectF(c.x() - 76, c.y() - 76, 152, 152), a0);
            // The negative sweep, −39°, runs clockwise along the outer 76 px arc.
            zone.arcTo(QRectF(c.x() - 76, c.y() - 76, 152, 152), a0, a1 - a0);
            // The inner arc (64 px) runs back the other way, so the zone closes into a 12 px band.
            zone.arcTo(QRectF(c.x() - 64, c.y() - 64, 128, 128), a1, a0 - a1);
            zone.closeSubpath();
            QRadialGradient rg(c, 76);
            rg.setColorAt(0.84, QColor(0x8a, 0x10, 0x08));
            rg.setColorAt(1.0, QColor(0xff, 0x3a, 0x20));
            p.setPen(Qt::NoPen);
            p.setBrush(rg);
            p.drawPath(zone);
        }
        // A faint amber band along the working range.
        {
            QPainterPath band;
            // The amber band covers the rest of the scale, from 225° at 0 to −6° at 7.7, as a 2 px
            // strip at radius 74..76.
            const double a0 = DialAngle(0), a1 = DialAngle(7.7);
            band.arcMoveTo(QRectF(c.x() - 76, c.y() - 76, 152, 152), a0);
            band.arcTo(QRectF(c.x() - 76, c.y() - 76, 152, 152), a0, a1 - a0);
            band.arcTo(QRectF(c.x() - 74, c.y() - 74, 148, 148), a1, a0 - a1);
            band.closeSubpath();
            p.setBrush(WithAlpha(kAmber, 110));
            p.drawPath(band);
        }
        // Ticks: every 100 rpm, longer at 500 and at each thousand.
        for (int i = 0; i <= 90; ++i) {
            const double v = i / 10.0;
            // One tick per 0.1, 91 in all: every tenth is 13 px long and thick, every fifth 8 px,
            // the rest 4.5 px.
            const bool major = i % 10 == 0, half = i % 5 == 0;
            const double len = major ? 13 : half ? 8 : 4.5;
            // Ticks at 7.7 and above are tinted, matching the red zone.
            const QColor col = v >= 7.7 ? QColor(0xff, 0xe0, 0xd8) : QColor(0xf0, 0xf0, 0xf0);
            p.setPen(QPen(col, major ? 2.4 : half ? 1.5 : 0.8, Qt::SolidLine, Qt::FlatCap));
            // Every tick starts at radius 77 and runs inwards by its length.
            p.drawLine(Polar(c, 77, DialAngle(v)), Polar(c, 77 - len, DialAngle(v)));
        }
        // Numbers.
        const QFont f = UiFont(17, true, false);
        // The figures 0..9 sit on a 52 px radius. TextPath centres each outline's ink on its
        // point, so single and double strokes line up alike.
        for (int v = 0; v <= 9; ++v) {
            // Each figure is placed at its own value's angle on the scale.
            const QPointF at = Polar(c, 52, DialAngle(v));
            const QPainterPath t = TextPath(QString::number(v), f, at);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 150));
            // A dark copy shifted (0.8, 1) under each figure as its shadow.
            p.drawPath(t.translated(0.8, 1));
            // Only 8 and 9 are red, although the red zone starts at 7.7.
            p.setBrush(v >= 8 ? QColor(0xff, 0x50, 0x38) : kText);
            p.drawPath(t);
        }
        p.setFont(UiFont(8, true));
        p.setPen(kDimText);
        // The unit caption sits 22 px below the centre, and the name sits 36 px above it.
        p.drawText(QRectF(c.x() - 40, c.y() + 22, 80, 12), Qt::AlignCenter, QStringLiteral("x1000 r/min"));
        p.setFont(UiFont(10, true, true));
        p.setPen(WithAlpha(kAmber, 220));
        p.drawText(QRectF(c.x() - 40, c.y() - 36, 80, 14), Qt::AlignCenter, QStringLiteral("KIRIVO"));
        // The hub's seat: the screen draws the needle and its cap here.
        QRadialGradient seat(c, 14);
        // The seat is a dark disc 14 px across whose edge stop is transparent, so it blends into
        // the face.
        seat.setColorAt(0.0, QColor(0x02, 0x02, 0x03));
        seat.setColorAt(0.8, QColor(0x0a, 0x0b, 0x0e));
        seat.setColorAt(1.0, QColor(0x30, 0x34, 0x3c, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(seat);
        p.drawEllipse(c, 14, 14);
        // The glint is drawn last so it lies over the figures as glass would.
        GlassGlint(p, c, 82);
    });
}

namespace {
// 27 segments at a 5 px pitch, each 4 px wide, span 26 × 5 + 4 = 134 px, the window's width. The
// housing and the bar share these constants so their segments coincide when the bar is placed at
// the window's corner (8, 12).
constexpr int kSegPitch = 5, kSegWidth = 4, kSegCount = 27;  // 26 x 5 + 4 = 134
}  // namespace

QImage DigitalGaugeHousing() {
    return Supersampled(200, 44, kSS, [](QPainter& p) {
        // The box is inset half a pixel so the 1 px outline lands on whole pixels.
        const QRectF box(0.5, 0.5, 199, 43);
        QLinearGradient g(0, 0, 0, 44);
        g.setColorAt(0.0, QColor(0x3a, 0x3e, 0x48));
        g.setColorAt(0.08, QColor(0x22, 0x25, 0x2c));
        g.setColorAt(1.0, QColor(0x10, 0x11, 0x15));
        p.setPen(QPen(QColor(0x04, 0x04, 0x06), 1));
        p.setBrush(g);
        p.drawRoundedRect(box, 6, 6);
        p.setPen(QPen(QColor(255, 255, 255, 36), 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(box.adjusted(1.2, 1.2, -1.2, -1.2), 5, 5);
        // Scale figures above the window.
        p.setFont(UiFont(6, true));
        for (int v = 0; v <= 9; ++v) {
            // The scale figures run from x = 8 at 0 to x = 142 at 9, the window's two ends.
            const double x = 8 + v * 134.0 / 9.0;
            p.setPen(v >= 8 ? QColor(0xff, 0x60, 0x48) : kDimText);
            p.drawText(QRectF(x - 6, 2.5, 12, 8), Qt::AlignCenter, QString::number(v));
        }
        // The dark window and its unlit segments.
        const QRectF win(8, 12, 134, 20);
        p.setPen(QPen(QColor(0x50, 0x56, 0x62), 0.8));
        p.setBrush(QColor(0x03, 0x04, 0x05));
        p.drawRect(win.adjusted(-1, -1, 1, 1));
        // Unlit segments start at win.top() + 1.5 and are 17 px tall, the same as the bar's
        // segments.
        for (int i = 0; i < kSegCount; ++i) {
            const QRectF seg(win.left() + i * kSegPitch, win.top() + 1.5, kSegWidth, win.height() - 3);
            p.setPen(Qt::NoPen);
            // The unlit colours follow three zones: segments 23..26 red, 17..22 amber and 0..16
            // green.
            p.setBrush(i >= 23 ? QColor(0x2a, 0x0c, 0x0a) : i >= 17 ? QColor(0x26, 0x20, 0x08) : QColor(0x0c, 0x20, 0x10));
            p.drawRect(seg);
        }
        QLinearGradient glass(0, win.top(), 0, win.bottom());
        glass.setColorAt(0.0, QColor(255, 255, 255, 36));
        glass.setColorAt(0.45, QColor(255, 255, 255, 6));
        glass.setColorAt(1.0, QColor(255, 255, 255, 0));
        p.fillRect(win, glass);
        // Label and a shift light.
        p.setFont(UiFont(11, true));
        // The label is drawn twice: a dark copy 1 px lower as its shadow, then the light text.
        p.setPen(QColor(0, 0, 0, 160));
        p.drawText(QRectF(146, 13.5, 50, 18), Qt::AlignCenter, QStringLiteral("RPM"));
        p.setPen(kText);
        p.drawText(QRectF(146, 12.5, 50, 18), Qt::AlignCenter, QStringLiteral("RPM"));
        p.setFont(UiFont(5, true));
        p.setPen(kDimText);
        p.drawText(QRectF(146, 31, 50, 8), Qt::AlignCenter, QStringLiteral("x1000"));
    });
}

QImage DigitalGaugeBar() {
    // The bar is 134×20, the window's size, so placing it at (8, 12) covers the housing's unlit
    // segments one for one.
    QImage img = Supersampled(134, 20, kSS, [](QPainter& p) {
        for (int i = 0; i < kSegCount; ++i) {
            // t runs from 0 at the first segment to 1 at the 27th.
            const double t = i / double(kSegCount - 1);
            QColor c;
            // The colour ramps from green to yellow-green for t < 0.55 (segments 0..14), to amber
            // up to 0.8 (15..20), and from orange to red for the last six (21..26).
            if (t < 0.55) c = Blend(QColor(0x30, 0xf0, 0x50), QColor(0xa8, 0xf8, 0x30), t / 0.55);
            else if (t < 0.8) c = Blend(QColor(0xa8, 0xf8, 0x30), QColor(0xff, 0xc8, 0x20), (t - 0.55) / 0.25);
            else c = Blend(QColor(0xff, 0x90, 0x20), QColor(0xff, 0x28, 0x18), (t - 0.8) / 0.2);
            // Each segment starts 1.5 px down and is 17 px tall, like the housing's unlit
            // segments.
            const QRectF seg(i * kSegPitch, 1.5, kSegWidth, 17);
            // Glow into the gaps, then the lit segment with a bright core.
            p.setPen(Qt::NoPen);
            p.setBrush(WithAlpha(c, 70));
            // The glow is 0.8 px wider on each side, so it fills the 1 px gaps between segments.
            p.drawRect(seg.adjusted(-0.8, -1.5, 0.8, 1.5));
            QLinearGradient g(0, seg.top(), 0, seg.bottom());
            g.setColorAt(0.0, Shade(c, -0.2));
            // The brightest stop is at 35% of the height, giving the segment a lit core above its
            // middle.
            g.setColorAt(0.35, Shade(c, 0.55));
            g.setColorAt(0.5, Shade(c, 0.35));
            g.setColorAt(1.0, Shade(c, -0.3));
            p.setBrush(g);
            p.drawRect(seg);
        }
    });
    return img;
}

QImage GaugeCluster() {
    // A 190×90 carbon pod with three small gauges. Each gauge's range, value, red start and labels
    // come from the gauges table.
    return Supersampled(190, 90, kSS, [](QPainter& p) {
        // A carbon pod holding three small gauges.
        QPainterPath pod;
        // The pod is a rounded rectangle with 30 px corners, close to a capsule at 80 px tall.
        pod.addRoundedRect(QRectF(1, 6, 188, 80), 30, 30);
        QLinearGradient pg(0, 6, 0, 86);
        pg.setColorAt(0.0, QColor(0x30, 0x33, 0x3a));
        pg.setColorAt(0.5, QColor(0x18, 0x1a, 0x1f));
        pg.setColorAt(1.0, QColor(0x0a, 0x0b, 0x0d));
        p.setPen(QPen(QColor(0x04, 0x04, 0x05), 1));
        p.setBrush(pg);
        p.drawPath(pod);
        p.save();
        // The diagonal lines are clipped to the pod so they stay inside its outline.
        p.setClipPath(pod);
        p.setPen(QPen(QColor(255, 255, 255, 12), 1));
        // Lines every 4 px with a 45° slope, starting at x = −90, so the whole pod is hatched.
        for (double x = -90; x < 190; x += 4) p.drawLine(QPointF(x, 6), QPointF(x + 80, 86));
        p.restore();
        // lo and hi are the scale's ends, value places the needle, and redFrom starts the red
        // zone, which is skipped when redFrom is not below hi. marks are the three printed figures
        // at lo, the middle and hi.
        struct Small {
            QPointF c;
            double r;
            const char* label;
            const char* unit;
            double lo, hi, value, redFrom;
            const char* marks[3];
        };
        // The first gauge's redFrom of 99 lies above its hi of 8, so it has no red zone. The
        // middle gauge is larger, r = 34 against 28.
        const Small gauges[] = {
            {{34, 48}, 28, "ÖLJY", "bar", 0, 8, 4.6, 99, {"0", "4", "8"}},
            {{95, 44}, 34, "AHTO", "bar", -1, 2, 1.3, 1.6, {"-1", "0,5", "2"}},
            {{156, 48}, 28, "VESI", "°C", 40, 120, 88, 105, {"40", "80", "120"}},
        };
        for (const Small& g : gauges) {
            ChromeBezel(p, g.c, g.r + 3, g.r);
            GaugeFace(p, g.c, g.r);
            // A 240 degree sweep from the lower left.
            auto angle = [&](double v) { return 210.0 - (v - g.lo) / (g.hi - g.lo) * 240.0; };
            // The red zone is drawn only when redFrom lies below hi.
            if (g.redFrom < g.hi) {
                QPainterPath zone;
                // The zone is a 4 px band from 3 px inside the face's edge.
                const QRectF outer(g.c.x() - g.r + 3, g.c.y() - g.r + 3, 2 * g.r - 6, 2 * g.r - 6);
                // The inner arc's rectangle is 4 px smaller on each side than the outer one.
                const QRectF inner = outer.adjusted(4, 4, -4, -4);
                zone.arcMoveTo(outer, angle(g.redFrom));
                // Every angle comes from angle(), which puts lo at 210° and hi at −30° on a 240°
                // sweep. Example: the third gauge's redFrom of 105 maps to 210 − 65/80 × 240 =
                // 15°, and its zone runs from 15° to −30°.
                zone.arcTo(outer, angle(g.redFrom), angle(g.hi) - angle(g.redFrom));
                // The inner arc runs back the other way, so the band closes.
                zone.arcTo(inner, angle(g.hi), angle(g.redFrom) - angle(g.hi));
                zone.closeSubpath();
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(0xe0, 0x30, 0x20));
                p.drawPath(zone);
            }
            // Nine ticks evenly spread over lo..hi.
            for (int i = 0; i <= 8; ++i) {
                const double v = g.lo + (g.hi - g.lo) * i / 8.0;
                // Ticks 0, 4 and 8 are major, at lo, the middle and hi, where the figures go.
                const bool major = i % 4 == 0;
                p.setPen(QPen(kText, major ? 1.4 : 0.7, Qt::SolidLine, Qt::FlatCap));
                p.drawLine(Polar(g.c, g.r - 3, angle(v)), Polar(g.c, g.r - (major ? 9 : 6), angle(v)));
            }
            p.setFont(UiFont(g.r > 30 ? 7 : 6, true));
            p.setPen(kText);
            for (int i = 0; i < 3; ++i) {
                // Labels are placed on a radius 15 px inside the face's edge. Their text comes
                // from marks and must agree with the range by hand; the middle gauge's middle,
                // 0.5, is written "0,5".
                const QPointF at = Polar(g.c, g.r - 15, angle(g.lo + (g.hi - g.lo) * i / 2.0));
                p.drawText(QRectF(at.x() - 10, at.y() - 5, 20, 10), Qt::AlignCenter, QString::fromUtf8(g.marks[i]));
            }
            p.setFont(UiFont(g.r > 30 ? 8 : 7, true));
            p.setPen(kAmber);
            // The gauge's name sits 0.3·r below the centre, with its unit 9 px below that.
            p.drawText(QRectF(g.c.x() - 20, g.c.y() + g.r * 0.3, 40, 10), Qt::AlignCenter, QString::fromUtf8(g.label));
            p.setFont(UiFont(5, false));
            p.setPen(kDimText);
            p.drawText(QRectF(g.c.x() - 20, g.c.y() + g.r * 0.3 + 9, 40, 8), Qt::AlignCenter, QString::fromUtf8(g.unit));
            // The needle is r − 5 long. Example: the third gauge's value of 88 gives 210 − 48/80 ×
            // 240 = 66°.
            Needle(p, g.c, g.r - 5, angle(g.value), QColor(0xff, 0x6a, 0x20));
            GlassGlint(p, g.c, g.r);
        }
    });
}

QImage NitrousBar() {
    // The bar is 180×16, with the tube 179×14, 1 px down.
    return Supersampled(180, 16, kSS, [](QPainter& p) {
        const QRectF tube(0.5, 1, 179, 14);
        // The glowing charge: deep violet at the bottom of the bottle, icy blue at the top.
        QLinearGradient fill(0, 0, 180, 0);
        // The colour changes along the tube's length, from violet at the left to blue at the
        // right.
        fill.setColorAt(0.0, QColor(0x5a, 0x1c, 0xc8));
        fill.setColorAt(0.5, QColor(0x50, 0x48, 0xf0));
        fill.setColorAt(1.0, QColor(0x3a, 0xb8, 0xff));
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(tube, 4, 4);
        // Round shading of the tube and its bright core line.
        QLinearGradient round(0, tube.top(), 0, tube.bottom());
        // The shading from the top of the tube down is white at the top, clear in the middle and
        // dark blue at the bottom, which rounds the tube.
        round.setColorAt(0.0, QColor(255, 255, 255, 90));
        round.setColorAt(0.25, QColor(255, 255, 255, 20));
        round.setColorAt(0.55, QColor(0, 0, 0, 0));
        round.setColorAt(1.0, QColor(0, 0, 20, 150));
        p.setBrush(round);
        p.drawRoundedRect(tube, 4, 4);
        // The core line is a light stripe 1.3 px tall at y = 5.4, across nearly the whole length.
        p.fillRect(QRectF(3, 5.4, 174, 1.3), QColor(0xe8, 0xf0, 0xff, 150));
        // Bubbles rising through the gas.
        Rng rng(620);
        // 34 bubbles at random points inside the tube, 0.5..1.4 px across.
        for (int i = 0; i < 34; ++i) {
            const QPointF c(rng.Uniform(4, 176), rng.Uniform(4, 12));
            const double r = rng.Uniform(0.5, 1.4);
            p.setPen(QPen(QColor(255, 255, 255, 120), 0.3));
            p.setBrush(QColor(255, 255, 255, 40));
            p.drawEllipse(c, r, r);
        }
        // Chevrons pointing the way the gas flows.
        p.setPen(QPen(QColor(255, 255, 255, 46), 1.2));
        // Chevrons pointing right, every 24 px from x = 40 to 160: six in all, starting clear of
        // the label.
        for (double x = 40; x < 176; x += 24) {
            p.drawLine(QPointF(x, 4), QPointF(x + 4, 8));
            p.drawLine(QPointF(x + 4, 8), QPointF(x, 12));
        }
        p.setFont(UiFont(9, true, true));
        p.setPen(QColor(255, 255, 255, 200));
        // The label fills the first 34 px, ahead of the first chevron at 40.
        p.drawText(QRectF(5, 1, 34, 14), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("N₂O"));
        p.setPen(QPen(QColor(0x10, 0x08, 0x30), 0.8));
        p.setBrush(Qt::NoBrush);
        // The outline is drawn last so that it lies over the fill, the bubbles and the chevrons.
        p.drawRoundedRect(tube, 4, 4);
    });
}

// ---------------------------------------------------------------------------
// The mirror's dice and the steering wheel.

namespace {

// A fuzzy die seen from a little above and to the side: three faces and
// their pips, and a fringe of fur round the outline.
void FuzzyDie(QPainter& p, QPointF c, double s, double tilt, const QColor& fur, const QColor& pip, int front, int top, int side) {
    // The die is drawn in its own frame, centred on c and turned by tilt.
    p.save();
    p.translate(c);
    p.rotate(tilt);
    // d sets how far the top and side faces recede.
    const double d = s * 0.32;  // depth of the receding faces
    // The front face is s×s, shifted down by 0.3·d so that the whole die, receding faces included,
    // sits about centred. Example: s = 20 gives d = 6.4 and a shift of 1.92 px.
    const QPointF fTL(-s / 2, -s / 2 + d * 0.3), fTR(s / 2, -s / 2 + d * 0.3), fBR(s / 2, s / 2 + d * 0.3), fBL(-s / 2, s / 2 + d * 0.3);
    // back points up and to the right, so the top and side faces recede that way.
    const QPointF back(d, -d);
    const QPolygonF frontFace({fTL, fTR, fBR, fBL});
    const QPolygonF topFace({fTL, fTL + back, fTR + back, fTR});
    const QPolygonF sideFace({fTR, fTR + back, fBR + back, fBR});
    QPainterPath outline;
    // The outline is the union of the three faces. The fur follows it and the final shading is
    // clipped to it.
    outline.addPolygon(frontFace.united(topFace).united(sideFace));
    // Fur: many short hairs round the outline in the die's colour.
    Rng rng(static_cast<uint64_t>(c.x() * 31 + c.y() * 7));
    // The rng is seeded from the die's position, so each die's fur is fixed. The two dice in
    // FuzzyDice get seeds 887 and 1781.
    const QPolygonF edge = outline.toFillPolygon();
    // Two passes of hairs: darker, longer ones (up to 2.8 px) first, then lighter, shorter ones
    // (up to 2 px) over them.
    for (int pass = 0; pass < 2; ++pass) {
        p.setPen(QPen(pass == 0 ? Shade(fur, -0.35) : Shade(fur, 0.1), pass == 0 ? 0.6 : 0.4, Qt::SolidLine, Qt::RoundCap));
        // Hairs are spread along each segment of the outline polygon.
        for (int i = 0; i + 1 < edge.size(); ++i) {
            const QPointF a = edge[i], b = edge[i + 1];
            const double len = std::hypot(b.x() - a.x(), b.y() - a.y());
            // A hair every 0.35 px along the edge, so the fringe is dense.
            for (double t = 0; t < len; t += 0.35) {
                const QPointF q = a + (b - a) * (t / len);
                const double ang = rng.Uniform(0, 2 * kPi);
                // Each hair points in a random direction, so they fall on both sides of the
                // outline.
                p.drawLine(q, q + QPointF(std::cos(ang), std::sin(ang)) * rng.Uniform(1.0, pass == 0 ? 2.8 : 2.0));
            }
        }
    }
    // The faces are drawn after the fur, covering the inner ends of the hairs.
    auto face = [&](const QPolygonF& poly, double light) {
        QLinearGradient g(poly.boundingRect().topLeft(), poly.boundingRect().bottomRight());
        g.setColorAt(0.0, Shade(fur, light + 0.12));
        g.setColorAt(1.0, Shade(fur, light - 0.18));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPolygon(poly);
    };
    // The front face keeps the base colour, the top is lit (+0.22) and the side is shaded (−0.32).
    face(frontFace, 0.0);
    face(topFace, 0.22);
    face(sideFace, -0.32);
    // Pips, laid out on each face through the face's own corner vectors.
    auto pips = [&](QPointF origin, QPointF ux, QPointF uy, int n, double rx, double ry) {
        // Pip layouts for 1..6 pips in unit coordinates on the face. Entry 0 is empty, and n must
        // be 0..6 to stay inside the table.
        static const double layouts[7][6][2] = {
            {}, {{0.5, 0.5}}, {{0.27, 0.27}, {0.73, 0.73}}, {{0.25, 0.25}, {0.5, 0.5}, {0.75, 0.75}},
            {{0.27, 0.27}, {0.73, 0.27}, {0.27, 0.73}, {0.73, 0.73}},
            {{0.25, 0.25}, {0.75, 0.25}, {0.5, 0.5}, {0.25, 0.75}, {0.75, 0.75}},
            {{0.27, 0.22}, {0.73, 0.22}, {0.27, 0.5}, {0.73, 0.5}, {0.27, 0.78}, {0.73, 0.78}},
        };
        p.setBrush(pip);
        for (int i = 0; i < n; ++i) {
            // Each pip's position is the origin plus the unit coordinates times the face's two
            // edge vectors, so the pips follow the face's skew.
            const QPointF at = origin + ux * layouts[n][i][0] + uy * layouts[n][i][1];
            p.drawEllipse(at, rx, ry);
        }
    };
    // The front face's pips are round.
    pips(fTL, fTR - fTL, fBL - fTL, front, s * 0.085, s * 0.085);
    // The top face starts at its back-left corner. Its second axis points back towards the front
    // edge, and its pips are flattened vertically.
    pips(fTL + back, fTR - fTL, fTL - (fTL + back), top, s * 0.08, s * 0.045);
    // The side face's axes run along back and down the side, with narrow pips.
    pips(fTR, back, fBR - fTR, side, s * 0.04, s * 0.075);
    // Soft shading so the fur reads as fuzz rather than plastic.
    QRadialGradient shade(QPointF(-s * 0.2, -s * 0.2), s * 1.1);
    shade.setColorAt(0.0, QColor(255, 255, 255, 30));
    shade.setColorAt(1.0, QColor(0, 0, 0, 60));
    // The shading is clipped to the outline, so hairs outside the die's outline are not shaded.
    p.fillPath(outline, shade);
    p.restore();
}

}  // namespace

QImage FuzzyDice() {
    // The picture is 64×80: strings from a knot at (32, 6) to each die and to the freshener, which
    // hangs turned a little.
    QImage img = Supersampled(64, 80, kSS, [](QPainter& p) {
        // The hook's strings: one to each die, one to the little tree.
        p.setPen(QPen(QColor(0xe8, 0xe0, 0xd0), 0.7));
        // One string from the top edge to the knot.
        p.drawLine(QPointF(32, 0), QPointF(32, 6));
        p.drawLine(QPointF(32, 6), QPointF(19, 36));
        p.drawLine(QPointF(32, 6), QPointF(44, 52));
        p.setPen(QPen(QColor(0xc8, 0xc0, 0xb0), 0.5));
        // A thinner, paler string to the freshener's hanging point at (50, 14).
        p.drawLine(QPointF(32, 6), QPointF(50, 14));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xd0, 0xc8, 0xb8));
        p.drawEllipse(QPointF(32, 6), 1.4, 1.4);
        // Pine-tree air freshener hanging beside the dice, turned a little.
        p.save();
        // The translate, rotate, translate sequence turns the tree by −8° about its hanging point.
        // The tree is defined with its tip at (32, 14), which maps to (50, 14).
        p.translate(50, 14);
        p.rotate(-8);
        // This moves the tree's own tip, (32, 14), to the origin, so the rotation turns it about
        // that tip.
        p.translate(-32, -14);
        QPainterPath tree;
        tree.moveTo(32, 14);
        // Each tier is a y and a half-width. The outline goes down the right side through these
        // points, across the trunk, and back up the left side in reverse.
        const double tiers[][2] = {{20, 3.5}, {26, 6}, {32, 8}, {38, 9.5}};
        // The right side: (35.5, 20), (38, 26), (40, 32), (41.5, 38).
        for (auto t : tiers) tree.lineTo(32 + t[1], t[0]);
        tree.lineTo(33.3, 38);
        tree.lineTo(33.3, 42);
        tree.lineTo(30.7, 42);
        tree.lineTo(30.7, 38);
        // The left side mirrors the same tiers, bottom tier first.
        for (int i = 3; i >= 0; --i) tree.lineTo(32 - tiers[i][1], tiers[i][0]);
        tree.closeSubpath();
        QLinearGradient tg(24, 14, 40, 42);
        tg.setColorAt(0.0, QColor(0x5a, 0xc0, 0x4a));
        tg.setColorAt(1.0, QColor(0x1a, 0x6a, 0x24));
        p.setPen(QPen(QColor(0x0a, 0x30, 0x10), 0.6));
        p.setBrush(tg);
        p.drawPath(tree);
        p.setFont(UiFont(3, true));
        p.setPen(QColor(0xf0, 0xf0, 0xd0));
        p.drawText(QRectF(24, 29, 16, 5), Qt::AlignCenter, QStringLiteral("MÄNTY"));
        p.restore();
        // The first die is red with light pips, showing 5 on the front, 3 on top and 2 on the
        // side.
        FuzzyDie(p, QPointF(18, 47), 20, -12, QColor(0xd8, 0x22, 0x24), QColor(0xf8, 0xf4, 0xf0), 5, 3, 2);
        // The second die is light with dark pips, showing 6, 1 and 4, lower and to the right.
        FuzzyDie(p, QPointF(43, 64), 19, 10, QColor(0xf2, 0xee, 0xe6), QColor(0x14, 0x14, 0x18), 6, 1, 4);
    });
    return img;
}

QImage SteeringWheel() {
    // The wheel is 150×150 with its centre at (75, 75), painted at 4×.
    const QPointF c(75, 75);
    return Supersampled(150, 150, kSS, [&](QPainter& p) {
        // Soft shadow of the wheel on the dash.
        p.setPen(Qt::NoPen);
        QPainterPath shadowRing;
        // The shadow ring covers radius 55..73, offset (2, 4). With the default odd-even fill the
        // inner ellipse is a hole.
        shadowRing.addEllipse(c + QPointF(2, 4), 73, 73);
        shadowRing.addEllipse(c + QPointF(2, 4), 55, 55);
        p.setBrush(QColor(0, 0, 0, 70));
        // The shadow is a ring only, not a full disc, so it does not darken the middle of the
        // wheel.
        p.drawPath(shadowRing);

        // Three dished spokes: to the left, to the right and down, each with lightening holes.
        QLinearGradient alu(0, 40, 0, 110);
        alu.setColorAt(0.0, QColor(0x9a, 0xa0, 0xaa));
        alu.setColorAt(0.5, QColor(0x5a, 0x60, 0x6a));
        alu.setColorAt(1.0, QColor(0x2a, 0x2e, 0x36));
        // Spokes at 180°, 0° and 270° in maths orientation: left, right and straight down.
        for (double deg : {180.0, 0.0, 270.0}) {
            p.save();
            p.translate(c);
            // rotate is negated for the same reason as in Needle: the spoke is defined along +x.
            p.rotate(-deg);
            QPainterPath spoke;
            // The spoke runs from radius 14 to 62, under the rim (58..73), and narrows from 22 px
            // to 18 px.
            spoke.moveTo(14, -11);
            spoke.cubicTo(34, -10, 50, -8, 62, -9);
            spoke.lineTo(62, 9);
            spoke.cubicTo(50, 8, 34, 10, 14, 11);
            spoke.closeSubpath();
            QPainterPath holes;
            holes.addEllipse(QPointF(30, 0), 4.2, 4.2);
            holes.addEllipse(QPointF(45, 0), 3.4, 3.4);
            p.setPen(QPen(QColor(0x10, 0x12, 0x16), 0.8));
            p.setBrush(alu);
            // The two lightening holes are subtracted from the spoke's path, so the background
            // shows through them.
            p.drawPath(spoke.subtracted(holes));
            p.setPen(QPen(QColor(255, 255, 255, 70), 0.6));
            p.drawLine(QPointF(16, -9.5), QPointF(60, -7.8));
            p.restore();
        }
        // Suede rim: a torus shaded by its cross-section, with a fine nap.
        QPainterPath rim;
        // The rim is a 58..73 ring through the odd-even fill.
        rim.addEllipse(c, 73, 73);
        rim.addEllipse(c, 58, 58);
        QRadialGradient rg(c, 73);
        // The stops are set at radius/73, so the shading runs only across the rim's cross-section:
        // dark at 58, brightest at 63, dark again at 73.
        rg.setColorAt(58.0 / 73, QColor(0x0e, 0x0e, 0x10));
        rg.setColorAt(63.0 / 73, QColor(0x3a, 0x3a, 0x3e));
        rg.setColorAt(67.0 / 73, QColor(0x2a, 0x2a, 0x2e));
        rg.setColorAt(1.0, QColor(0x08, 0x08, 0x0a));
        p.setPen(Qt::NoPen);
        p.setBrush(rg);
        p.drawPath(rim);
        // Light falls from above: the top of the rim is brighter.
        QLinearGradient lit(0, 2, 0, 148);
        lit.setColorAt(0.0, QColor(255, 255, 255, 40));
        lit.setColorAt(0.5, QColor(255, 255, 255, 0));
        lit.setColorAt(1.0, QColor(0, 0, 0, 60));
        // The top of the rim is lit and the bottom darkened, the light falling from above.
        p.fillPath(rim, lit);
        // Nap: tiny random flecks over the rim.
        Rng rng(630);
        // 2600 flecks at random points on the rim, half light and half dark, give the suede its
        // nap.
        for (int i = 0; i < 2600; ++i) {
            // The flecks stay 0.5 px inside both edges of the rim.
            const double a = rng.Uniform(0, 2 * kPi), r = rng.Uniform(58.5, 72.5);
            const QPointF q = c + QPointF(std::cos(a), std::sin(a)) * r;
            p.setBrush(rng.Uniform() < 0.5 ? QColor(255, 255, 255, 14) : QColor(0, 0, 0, 30));
            p.drawEllipse(q, 0.45, 0.45);
        }
        // Stitching along the inner edge.
        p.setPen(QPen(QColor(0xf5, 0xa6, 0x23, 120), 0.6, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        // The stitching runs just inside the rim's inner edge, at 60.5 px.
        p.drawEllipse(c, 60.5, 60.5);
        // Yellow marker at twelve o'clock.
        QPainterPath marker;
        // The marker spans 85°..95°, centred on twelve o'clock, from radius 57.5 to 73.5, slightly
        // wider than the rim.
        marker.arcMoveTo(QRectF(c.x() - 73.5, c.y() - 73.5, 147, 147), 85);
        marker.arcTo(QRectF(c.x() - 73.5, c.y() - 73.5, 147, 147), 85, 10);
        // The inner arc runs back from 95° to 85°, closing the marker.
        marker.arcTo(QRectF(c.x() - 57.5, c.y() - 57.5, 115, 115), 95, -10);
        marker.closeSubpath();
        QLinearGradient mg(0, 1, 0, 18);
        mg.setColorAt(0.0, QColor(0xff, 0xe8, 0x60));
        mg.setColorAt(1.0, QColor(0xd8, 0xa8, 0x10));
        p.setPen(Qt::NoPen);
        p.setBrush(mg);
        p.drawPath(marker);
        // Horn button with its emblem.
        QRadialGradient horn(c - QPointF(5, 6), 24);
        horn.setColorAt(0.0, QColor(0x3a, 0x3c, 0x42));
        horn.setColorAt(1.0, QColor(0x08, 0x08, 0x0a));
        p.setPen(QPen(QColor(0x6a, 0x70, 0x7c), 1.2));
        p.setBrush(horn);
        // The horn button has a 19 px radius, with an amber ring at 11 and the letter inside it.
        p.drawEllipse(c, 19, 19);
        p.setPen(QPen(kAmber, 1.4));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 11, 11);
        p.setFont(UiFont(9, true, true));
        p.setPen(kAmber);
        p.drawText(QRectF(c.x() - 10, c.y() - 7, 20, 14), Qt::AlignCenter, QStringLiteral("K"));
        // Six bolts round the boss.
        for (int k = 0; k < 6; ++k) {
            // Six bolts on a 15.5 px radius at 30°, 90°, 150° and so on: inside the 19 px horn
            // button, one of them straight up.
            const QPointF b = Polar(c, 15.5, 30 + k * 60);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xb0, 0xb6, 0xc0));
            p.drawEllipse(b, 1.3, 1.3);
        }
    });
}


}  // namespace assetgen::art
