// The 1000 m race's road, board and screen. The road is one strip of scenery
// as long as nine frame steps; every frame is that strip laid end to end,
// started a step further on, so the frames scroll into each other without a
// seam whichever frame follows which.
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

#include "common/paint.h"
#include "race/long_road_art.h"
#include "race/race_art.h"
#include "ui/racing/long_race_layout.h"

namespace assetgen::art {

using namespace paint;
using namespace race;
namespace layout = kirivo::ui::long_race_layout;

namespace {

constexpr int kViewW = layout::kRoad.width();
constexpr int kViewH = layout::kRoad.height();
constexpr int kPeriod = layout::kScenePeriod;

// Where the scenery changes, across the view.
constexpr double kForestEdge = 40;
constexpr double kLeftDitch = 55;  // the ditch's middle
constexpr double kRail = 96;       // the guard rail
constexpr double kGravelLeft = 100;
constexpr double kGravelRight = 320;
constexpr double kRightDitch = 386;
constexpr double kFence = 399;

double Smooth(double e0, double e1, double x) {
    const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Value noise that repeats down the road every kPeriod pixels; `cell` must
// divide kPeriod.
float PeriodicNoise(double x, double y, int cell, uint32_t seed) {
    const int rows = kPeriod / cell;
    const double gx = x / cell, gy = y / cell;
    const int ix = static_cast<int>(std::floor(gx)), iy = static_cast<int>(std::floor(gy));
    const double fx = gx - ix, fy = gy - iy;
    const auto at = [&](int i, int j) { return Rand01(i, ((j % rows) + rows) % rows, seed); };
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double top = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * sx;
    const double bottom = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * sx;
    return static_cast<float>(top + (bottom - top) * sy);
}

float PeriodicFbm(double x, double y, uint32_t seed) {
    return 0.45f * PeriodicNoise(x, y, 42, seed) + 0.3f * PeriodicNoise(x, y, 21, seed + 1) +
           0.15f * PeriodicNoise(x, y, 7, seed + 2) + 0.1f * PeriodicNoise(x, y, 3, seed + 3);
}

QColor Mix(const QColor& a, const QColor& b, double t) { return Blend(a, b, std::clamp(t, 0.0, 1.0)); }

// The ground under everything, pixel by pixel: forest floor, ditch, verge,
// gravel and tarmac, then the same outwards on the right to the rye.
QColor Ground(int x, int y) {
    const QColor moss(0x2c, 0x40, 0x24), grass(0x4e, 0x76, 0x30), mown(0x66, 0x8e, 0x3e);
    const QColor ditch(0x22, 0x34, 0x1e), water(0x2c, 0x3c, 0x44), gravel(0x9a, 0x92, 0x80);
    const QColor tarmac(0x46, 0x48, 0x4c), rye(0xc8, 0xae, 0x5e);
    // Soft, wandering borders between the kinds of ground.
    const double wander = (PeriodicNoise(x * 0.2, y, 21, 610) - 0.5) * 5.0;
    const double fine = (PeriodicNoise(x, y, 3, 611) - 0.5) * 2.0;
    const double u = x + wander;

    QColor c;
    if (u < kForestEdge + 8) {
        c = Mix(moss, grass, Smooth(kForestEdge - 6, kForestEdge + 8, u));
    } else if (u < kRail - 2) {
        const double d = std::abs(u - kLeftDitch);
        c = Mix(ditch, grass, Smooth(3, 12, d));
        c = Mix(water, c, Smooth(1.0, 3.5, d));
        if (u > kLeftDitch + 11) c = Mix(c, mown, Smooth(kLeftDitch + 11, kRail - 6, u) * 0.6);
    } else if (x < layout::kAsphaltLeft) {
        c = Mix(mown, gravel, Smooth(kRail - 2, kGravelLeft + 2, u + fine));
    } else if (x < layout::kAsphaltRight) {
        c = tarmac;
    } else if (u < kRightDitch - 12) {
        c = Mix(gravel, mown, Smooth(kGravelRight - 2, kGravelRight + 4, u + fine));
        c = Mix(c, grass, Smooth(kGravelRight + 10, kRightDitch - 12, u) * 0.7);
    } else if (u < kFence + 2) {
        const double d = std::abs(u - kRightDitch);
        c = Mix(ditch, grass, Smooth(3, 10, d));
        c = Mix(water, c, Smooth(0.5, 2.0, d));
    } else {
        c = Mix(grass, rye, Smooth(kFence + 1, kFence + 6, u));
    }
    return c;
}

// Whether a pixel is road paint: the two edge lines and the dashes between the lanes.
bool IsPaint(int x, int y) {
    for (int edge : {layout::kLeftEdgeLine, layout::kRightEdgeLine})
        if (x >= edge && x < edge + 4) return true;
    return x >= layout::kCentreLine - 2 && x < layout::kCentreLine + 2 && (y - 8 + kPeriod) % kPeriod < layout::kDashLength;
}

// Road paint, worn: the tarmac's grain shows through, most where the wheels cross it.
QColor Paint(int x, int y) {
    const QColor white(0xea, 0xe8, 0xde);
    const double wear = std::clamp((PeriodicNoise(x, y, 3, 631) - 0.55) * 2.2, 0.0, 0.6) + (Rand01(x, y, 632) - 0.5) * 0.12;
    return Mix(white, QColor(0x6a, 0x6a, 0x6a), wear);
}

// How much lighter or darker a pixel of ground is: grass tufts, gravel
// stones, the tarmac's grain and the darker lines worn in by the tyres.
float GroundDetail(int x, int y) {
    if (x >= layout::kAsphaltLeft && x < layout::kAsphaltRight) {
        float d = (PeriodicFbm(x, y, 620) - 0.5f) * 10.0f + (Rand01(x, y, 621) - 0.5f) * 14.0f;
        if (Rand01(x, y, 622) > 0.975f) d += 16.0f;  // a pale stone in the mix
        // The wheels of both lanes polish darker tracks into the tarmac.
        for (double track : {161.0, 187.0, 241.0, 267.0})
            d -= static_cast<float>(9.0 * (1.0 - Smooth(2.0, 5.5, std::abs(x - track))));
        for (double oil : {174.0, 254.0}) d -= static_cast<float>(5.0 * (1.0 - Smooth(1.0, 6.0, std::abs(x - oil))));
        // The tarmac lies a shade darker along its crumbling edges.
        d -= static_cast<float>(8.0 * (1.0 - Smooth(0, 8, std::min(x - layout::kAsphaltLeft, layout::kAsphaltRight - 1 - x))));
        return d;
    }
    const bool gravel = (x >= kGravelLeft - 2 && x < layout::kAsphaltLeft) || (x >= layout::kAsphaltRight && x < kGravelRight + 2);
    if (gravel) return (Rand01(x, y, 623) - 0.5f) * 30.0f + (PeriodicNoise(x, y, 3, 624) - 0.5f) * 14.0f;
    if (x > kFence + 3) {
        // Rye in rows along the road, ears catching the light.
        const float row = std::sin(static_cast<float>(x) * 1.26f) * 7.0f;
        return row + (Rand01(x, y, 625) - 0.5f) * 22.0f + (PeriodicFbm(x, y, 626) - 0.5f) * 18.0f;
    }
    // Grass: clumps, single blades lighter or darker, and a flower here and
    // there where the mower does not reach.
    float d = (PeriodicFbm(x, y, 627) - 0.5f) * 30.0f + (Rand01(x, y, 628) - 0.5f) * 22.0f;
    const bool longGrass = (x > kForestEdge && x < kRail - 8) || (x > kGravelRight + 24 && x < kFence);
    if (longGrass && Rand01(x, y, 629) > 0.993f) d += 70.0f;
    // The mower leaves lighter and darker swathes along the road.
    const bool mown = (x > kLeftDitch + 12 && x < kRail - 2) || (x > kGravelRight && x < kRightDitch - 12);
    if (mown) d += static_cast<float>(std::sin(x * kPi / 9.0) * 5.0);
    // The banks fall away into the ditches, out of the light.
    const double toDitch = std::min(std::abs(x - kLeftDitch), std::abs(x - kRightDitch));
    d -= static_cast<float>(14.0 * (1.0 - Smooth(4, 16, toDitch)));
    return d;
}

// Draws `paint` three times, a period apart, so whatever crosses the strip's
// ends comes round again at the other end.
template <class Paint>
void Wrapped(QPainter& p, Paint paint) {
    for (int copy = -1; copy <= 1; ++copy) {
        p.save();
        p.translate(0, copy * kPeriod);
        paint();
        p.restore();
    }
}

// A spruce from above: a dark star of branches with a lighter tip, its
// shadow cast to the lower right.
void Spruce(QPainter& p, QPointF c, double r, uint64_t seed) {
    Rng rng(seed);
    QPainterPath star;
    const int n = 12;
    for (int i = 0; i < 2 * n; ++i) {
        const double a = i * kPi / n + rng.Uniform(-0.08, 0.08);
        const double rr = (i % 2 ? r * 0.58 : r) * rng.Uniform(0.88, 1.05);
        const QPointF q = c + QPointF(std::cos(a), std::sin(a)) * rr;
        if (i == 0) star.moveTo(q);
        else star.lineTo(q);
    }
    star.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x08, 0x14, 0x08, 95));
    p.drawPath(star.translated(r * 0.45, r * 0.55));
    QRadialGradient g(c - QPointF(r, r) * 0.3, r * 1.35);
    g.setColorAt(0.0, QColor(0x46, 0x72, 0x40));
    g.setColorAt(0.55, QColor(0x24, 0x44, 0x26));
    g.setColorAt(1.0, QColor(0x10, 0x22, 0x14));
    p.setBrush(g);
    p.drawPath(star);
    // Inner whorls of branches, each a little lighter towards the tip.
    for (double k : {0.66, 0.36}) {
        QRadialGradient w(c - QPointF(r, r) * 0.2 * k, r * k);
        w.setColorAt(0.0, QColor(0x5a, 0x84, 0x4c, 150));
        w.setColorAt(1.0, QColor(0x2a, 0x4a, 0x2a, 0));
        p.setBrush(w);
        p.drawEllipse(c, r * k, r * k);
    }
    p.setBrush(QColor(0x6e, 0x94, 0x58));
    p.drawEllipse(c - QPointF(0.6, 0.6), 1.6, 1.6);
}

// A birch from above: loose light-green clumps round a pale trunk.
void Birch(QPainter& p, QPointF c, double r, uint64_t seed) {
    Rng rng(seed);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x10, 0x20, 0x08, 80));
    p.drawEllipse(c + QPointF(r * 0.45, r * 0.55), r * 1.05, r * 0.95);
    for (int i = 0; i < 8; ++i) {
        const double a = rng.Uniform(0, 2 * kPi), d = rng.Uniform(0, r * 0.55);
        const QPointF q = c + QPointF(std::cos(a), std::sin(a)) * d;
        const double rr = r * rng.Uniform(0.38, 0.58);
        QRadialGradient g(q - QPointF(rr, rr) * 0.35, rr * 1.3);
        g.setColorAt(0.0, QColor(0x8c, 0xa8, 0x58));
        g.setColorAt(0.6, QColor(0x56, 0x7e, 0x34));
        g.setColorAt(1.0, QColor(0x2a, 0x48, 0x1e));
        p.setBrush(g);
        p.drawEllipse(q, rr, rr);
    }
}

// A clump of reeds at a ditch: thin dark blades fanning out from a root.
void Reeds(QPainter& p, QPointF c, Rng& rng) {
    const int blades = rng.Int(5, 9);
    for (int i = 0; i < blades; ++i) {
        const double a = rng.Uniform(-kPi * 0.9, -kPi * 0.1) + (rng.Uniform() < 0.5 ? kPi : 0);
        const double len = rng.Uniform(3, 7);
        const QPointF end = c + QPointF(std::cos(a), std::sin(a)) * len;
        p.setPen(QPen(QColor(0, 0, 0, 60), 1.2));
        p.drawLine(c + QPointF(0.8, 1.0), end + QPointF(0.8, 1.0));
        p.setPen(QPen(rng.Uniform() < 0.5 ? QColor(0x7a, 0x9a, 0x44) : QColor(0x3a, 0x5a, 0x28), 0.9));
        p.drawLine(c, end);
    }
}

// One period of the road, kViewW x kPeriod, seamless top to bottom.
QImage RoadStrip() {
    QImage img(kViewW, kPeriod, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < kPeriod; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < kViewW; ++x) {
            const bool paint = IsPaint(x, y);
            const QColor c = paint ? Paint(x, y) : Ground(x, y);
            const int d = paint ? 0 : static_cast<int>(GroundDetail(x, y));
            line[x] = qRgb(std::clamp(c.red() + d, 0, 255), std::clamp(c.green() + d, 0, 255),
                           std::clamp(c.blue() + d, 0, 255));
        }
    }

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // Reeds along both ditches.
    Wrapped(p, [&] {
        Rng rng(640);
        for (int i = 0; i < 9; ++i) Reeds(p, QPointF(kLeftDitch + rng.Uniform(-7, 7), rng.Uniform(0, kPeriod)), rng);
        for (int i = 0; i < 8; ++i) Reeds(p, QPointF(kRightDitch + rng.Uniform(-6, 6), rng.Uniform(0, kPeriod)), rng);
    });

    // The guard rail on the left: steel posts, the rail's shadow on the
    // grass, the rail itself catching the light on its top edge.
    p.fillRect(QRectF(kRail + 2.5, 0, 3.5, kPeriod), QColor(0, 0, 0, 60));
    Wrapped(p, [&] {
        for (int i = 0; i < 3; ++i) {
            const double y = 14 + i * kPeriod / 3.0;
            p.fillRect(QRectF(kRail - 3.5, y + 1.5, 3, 3), QColor(0, 0, 0, 70));
            p.fillRect(QRectF(kRail - 4.5, y, 3, 3), QColor(0x3a, 0x3c, 0x40));
        }
    });
    {
        QLinearGradient rail(kRail - 1.5, 0, kRail + 2.5, 0);
        rail.setColorAt(0.0, QColor(0xe0, 0xe4, 0xea));
        rail.setColorAt(0.4, QColor(0xa8, 0xae, 0xb8));
        rail.setColorAt(1.0, QColor(0x5a, 0x60, 0x6a));
        p.fillRect(QRectF(kRail - 1.5, 0, 4, kPeriod), rail);
    }

    // Edge posts on the right: white, a black band and a reflector on top.
    Wrapped(p, [&] {
        const QPointF post(326, 40);
        p.setPen(Qt::NoPen);
        QPainterPath shadow;
        shadow.addRoundedRect(QRectF(post.x() + 1, post.y() + 1, 3, 9), 1.5, 1.5);
        p.fillPath(shadow, QColor(0, 0, 0, 80));
        p.fillRect(QRectF(post.x() - 2, post.y() - 2, 4, 4), QColor(0xf0, 0xf0, 0xea));
        p.fillRect(QRectF(post.x() - 2, post.y() - 2, 4, 1.4), QColor(0x18, 0x18, 0x1a));
        p.fillRect(QRectF(post.x() - 0.8, post.y() + 0.6, 1.6, 1.2), QColor(0xff, 0x9a, 0x20));
    });

    // The fence round the rye: posts and two wires.
    p.setPen(QPen(QColor(0xb8, 0xbc, 0xc0, 150), 0.7));
    p.drawLine(QPointF(kFence - 0.8, 0), QPointF(kFence - 0.8, kPeriod));
    p.drawLine(QPointF(kFence + 0.8, 0), QPointF(kFence + 0.8, kPeriod));
    Wrapped(p, [&] {
        for (int i = 0; i < 3; ++i) {
            const double y = 28 + i * kPeriod / 3.0;
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 80));
            p.drawEllipse(QPointF(kFence + 2.2, y + 2.6), 2.2, 3.2);
            QRadialGradient wood(QPointF(kFence - 0.6, y - 0.6), 2.6);
            wood.setColorAt(0.0, QColor(0xb0, 0x8a, 0x5a));
            wood.setColorAt(1.0, QColor(0x5a, 0x40, 0x24));
            p.setBrush(wood);
            p.drawEllipse(QPointF(kFence, y), 2.1, 2.1);
        }
    });

    // Trees last: the forest's edge on the left, a birch by the field.
    Wrapped(p, [&] {
        Spruce(p, QPointF(4, 26), 17, 641);
        Spruce(p, QPointF(-2, 70), 19, 642);
        Spruce(p, QPointF(6, 112), 16, 643);
        Birch(p, QPointF(26, 92), 12, 644);
        Spruce(p, QPointF(31, 12), 13, 645);
        Spruce(p, QPointF(28, 54), 15, 646);
        Spruce(p, QPointF(38, 118), 9, 647);
        Birch(p, QPointF(418, 34), 13, 648);
        Birch(p, QPointF(414, 100), 9, 649);
    });
    p.end();

    // Light falls from the upper left; the far sides of the picture lie a
    // little in the shade.
    Modulate(img, img.rect(), [](int x, int) {
        return static_cast<float>(-20.0 * (1.0 - Smooth(0, 70, x)) - 16.0 * Smooth(350, kViewW, x));
    });
    return img;
}

}  // namespace

QImage LongRoadFrame(int number) {
    static const QImage strip = RoadStrip();
    QImage frame(kViewW, kViewH, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&frame);
    // The scenery moves up the screen as the car drives down it.
    for (int y = -(number - 1) * layout::kFrameStep; y < kViewH; y += kPeriod) p.drawImage(0, y, strip);
    return frame;
}

QImage AdvertBoardPicture() {
    const QSize size = layout::kBoardPicture;
    const QRectF face = layout::kBoardFace;
    return Supersampled(size.width(), size.height(), 3, [&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF frame(2, 1.5, size.width() - 6, face.bottom() + 5);
        const double legTop = frame.bottom() - 1, legBottom = size.height() - 5;
        const double legs[] = {frame.left() + 20, frame.right() - 20};

        // The board's shadow on the verge, to the lower right.
        DrawSoftShadow(p, frame.translated(4, 6), 3, 3, 80, 0);
        for (double x : legs) p.fillRect(QRectF(x + 3, legTop + 6, 4, legBottom - legTop - 2), QColor(0, 0, 0, 60));

        // Two legs on concrete feet.
        for (double x : legs) {
            p.setPen(Qt::NoPen);
            QRadialGradient foot(QPointF(x - 1, legBottom - 1), 6);
            foot.setColorAt(0.0, QColor(0xb4, 0xb2, 0xaa));
            foot.setColorAt(1.0, QColor(0x6a, 0x68, 0x62));
            p.setBrush(foot);
            p.drawEllipse(QPointF(x, legBottom), 5.5, 3.2);
            QLinearGradient leg(x - 2.2, 0, x + 2.2, 0);
            leg.setColorAt(0.0, QColor(0x8a, 0x90, 0x9a));
            leg.setColorAt(0.35, QColor(0xd0, 0xd6, 0xde));
            leg.setColorAt(1.0, QColor(0x3a, 0x3e, 0x46));
            p.fillRect(QRectF(x - 2.2, legTop, 4.4, legBottom - legTop), leg);
        }

        // The frame: painted steel, lit from above.
        QLinearGradient steel(0, frame.top(), 0, frame.bottom());
        steel.setColorAt(0.0, QColor(0x5a, 0x62, 0x70));
        steel.setColorAt(0.5, QColor(0x2e, 0x34, 0x3e));
        steel.setColorAt(1.0, QColor(0x1a, 0x1e, 0x26));
        p.setPen(QPen(QColor(0x0c, 0x0e, 0x12), 0.8));
        p.setBrush(steel);
        p.drawRoundedRect(frame, 2.5, 2.5);
        p.setPen(QPen(QColor(255, 255, 255, 60), 0.8));
        p.drawLine(QPointF(frame.left() + 3, frame.top() + 1), QPointF(frame.right() - 3, frame.top() + 1));
        // An amber maker's strip along the bottom of the frame.
        p.fillRect(QRectF(face.left(), face.bottom() + 1.6, face.width(), 1.4), WithAlpha(kAmber, 170));

        // The face is left clear for the advert; over it, the frame's inner
        // shadow and a sheen of light.
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.fillRect(face, Qt::transparent);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        QLinearGradient inner(0, face.top(), 0, face.top() + 5);
        inner.setColorAt(0.0, QColor(0, 0, 0, 120));
        inner.setColorAt(1.0, QColor(0, 0, 0, 0));
        p.fillRect(face, inner);
        QLinearGradient side(face.left(), 0, face.left() + 4, 0);
        side.setColorAt(0.0, QColor(0, 0, 0, 80));
        side.setColorAt(1.0, QColor(0, 0, 0, 0));
        p.fillRect(face, side);
        QPainterPath sheen;
        sheen.moveTo(face.left(), face.top());
        sheen.lineTo(face.left() + face.width() * 0.55, face.top());
        sheen.lineTo(face.left() + face.width() * 0.35, face.bottom());
        sheen.lineTo(face.left(), face.bottom());
        sheen.closeSubpath();
        QLinearGradient gloss(face.topLeft(), QPointF(face.left() + face.width() * 0.5, face.bottom()));
        gloss.setColorAt(0.0, QColor(255, 255, 255, 46));
        gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
        p.fillPath(sheen, gloss);

        // Two lamps on arms over the top edge, to light the board at night.
        for (double x : {face.left() + face.width() * 0.28, face.left() + face.width() * 0.72}) {
            p.setPen(QPen(QColor(0x20, 0x24, 0x2a), 1.0));
            p.drawLine(QPointF(x, frame.top() + 0.5), QPointF(x, frame.top() + 3.5));
            p.setPen(Qt::NoPen);
            QLinearGradient hood(x - 4, 0, x + 4, 0);
            hood.setColorAt(0.0, QColor(0x2a, 0x2e, 0x36));
            hood.setColorAt(0.5, QColor(0x8a, 0x92, 0xa0));
            hood.setColorAt(1.0, QColor(0x22, 0x26, 0x2e));
            p.setBrush(hood);
            p.drawRoundedRect(QRectF(x - 4, frame.top() + 2.6, 8, 2.4), 1, 1);
        }
    });
}

namespace {

// A column beside the road: dark brushed metal, a lit edge towards the road.
void PaintColumn(QImage& img, const QRect& area, bool roadOnRight, uint32_t seed) {
    {
        QPainter p(&img);
        QLinearGradient g(0, 0, 0, area.height());
        g.setColorAt(0.0, QColor(0x22, 0x26, 0x30));
        g.setColorAt(0.5, QColor(0x19, 0x1c, 0x24));
        g.setColorAt(1.0, QColor(0x10, 0x12, 0x17));
        p.fillRect(area, g);
    }
    Modulate(img, area, [seed](int x, int y) {
        return (Fbm(x / 40.0f, y / 9.0f, 3, seed) - 0.5f) * 8.0f + (Rand01(x, y, seed + 1) - 0.5f) * 5.0f;
    });
    Brush(img, area, 3.0f, seed + 2);
    QPainter p(&img);
    // The road's kerb: a dark gap, then a steel lip lit from above.
    const double edge = roadOnRight ? area.right() + 1 : area.left();
    const double dir = roadOnRight ? -1 : 1;
    QLinearGradient lip(edge, 0, edge + dir * 6, 0);
    lip.setColorAt(0.0, QColor(0x02, 0x02, 0x03));
    lip.setColorAt(0.35, QColor(0x4a, 0x50, 0x5c));
    lip.setColorAt(1.0, QColor(0x22, 0x26, 0x30, 0));
    p.fillRect(QRectF(std::min(edge, edge + dir * 6), 0, 6, area.height()), lip);
    // Hazard chevrons at the foot of the column.
    p.save();
    p.setClipRect(QRect(area.left(), area.bottom() - 9, area.width(), 10));
    p.setRenderHint(QPainter::Antialiasing);
    for (int x = area.left() - 20; x < area.right() + 20; x += 14) {
        QPainterPath stripe;
        stripe.moveTo(x, area.bottom() + 1);
        stripe.lineTo(x + 7, area.bottom() + 1);
        stripe.lineTo(x + 17, area.bottom() - 9);
        stripe.lineTo(x + 10, area.bottom() - 9);
        stripe.closeSubpath();
        p.fillPath(stripe, WithAlpha(kAmber, 150));
    }
    p.restore();
}

}  // namespace

QImage LongRaceBackground() {
    constexpr int kW = 800, kH = 600;
    QImage img(kW, kH, QImage::Format_ARGB32_Premultiplied);
    img.fill(kNight);
    const QRect road = layout::kRoad;
    PaintColumn(img, QRect(0, 0, road.left(), kH), true, 650);
    PaintColumn(img, QRect(road.right() + 1, 0, kW - road.right() - 1, kH), false, 660);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // A dark band behind the title, so it reads.
        QLinearGradient band(0, 0, 0, layout::kTitleBand.height());
        band.setColorAt(0.0, QColor(0x08, 0x09, 0x0c, 230));
        band.setColorAt(0.8, QColor(0x08, 0x09, 0x0c, 160));
        band.setColorAt(1.0, QColor(0x08, 0x09, 0x0c, 0));
        p.fillRect(layout::kTitleBand, band);
        p.setPen(kDimText);
        p.setFont(UiFont(11, false));
        p.drawText(QRectF(0, 46, layout::kTitleBand.width(), 18), Qt::AlignHCenter | Qt::AlignVCenter,
                   QStringLiteral("Pitkän matkan kilpailu"));

        // The lights' mounting: a steel plate with four bolts behind the housing.
        const QRectF plate = QRectF(layout::kLightBoard).adjusted(-12, -8, 12, 8);
        DrawSoftShadow(p, plate, 6, 5, 110, 2);
        QLinearGradient steel(plate.topLeft(), plate.bottomRight());
        steel.setColorAt(0.0, QColor(0x3c, 0x42, 0x4e));
        steel.setColorAt(1.0, QColor(0x1c, 0x20, 0x28));
        p.setPen(QPen(QColor(0x0a, 0x0b, 0x0e), 1));
        p.setBrush(steel);
        p.drawRoundedRect(plate, 6, 6);
        for (QPointF bolt : {plate.topLeft() + QPointF(7, 7), plate.topRight() + QPointF(-7, 7),
                             plate.bottomLeft() + QPointF(7, -7), plate.bottomRight() + QPointF(-7, -7)}) {
            QRadialGradient head(bolt - QPointF(0.8, 0.8), 3);
            head.setColorAt(0.0, QColor(0xd0, 0xd4, 0xda));
            head.setColorAt(1.0, QColor(0x40, 0x44, 0x4c));
            p.setPen(Qt::NoPen);
            p.setBrush(head);
            p.drawEllipse(bolt, 2.4, 2.4);
        }

        DrawWell(p, layout::kMetresWell, 8);
        DrawWell(p, layout::kNitrousWell, 8);
        // The nitrous bar's empty channel.
        const QRectF channel = QRectF(layout::kNitrous).adjusted(-2, -2, 2, 2);
        p.setPen(QPen(QColor(0x2a, 0x30, 0x3c), 1));
        p.setBrush(QColor(0x05, 0x06, 0x08));
        p.drawRoundedRect(channel, 3, 3);

        DrawPanel(p, layout::kRaceCard);
    }
    const QPainterPath title = TextPath(QStringLiteral("1000 m"), UiFont(30, true, true), QPointF(104, 26));
    const qreal starts[] = {8, 2, 16};
    DrawTitleWord(img, title, starts, 1.2);
    return img;
}

}  // namespace assetgen::art
