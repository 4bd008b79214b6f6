// The sponsor screen's backdrop: a press wall printed with made-up sponsors'
// marks in a step-and-repeat, a spotlight on it and the red carpet in front.
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "common/paint.h"
#include "backdrops/backdrop_art.h"

namespace assetgen::art::backdrop {

using namespace paint;

namespace {

constexpr int kFloorY = 508;   // where the wall meets the floor
constexpr int kCarpetY = 538;  // far edge of the carpet
constexpr double kCellW = 116, kCellH = 66;
const QPointF kSpot(400, 168);

// Each mark is drawn into a box about 56 x 36 centred on the origin.
using Mark = std::function<void(QPainter&, const QColor&)>;

QPainterPath Polygon(std::initializer_list<QPointF> pts) {
    QPainterPath path;
    auto it = pts.begin();
    path.moveTo(*it);
    for (++it; it != pts.end(); ++it) path.lineTo(*it);
    path.closeSubpath();
    return path;
}

// A ring with a bolt through it.
void BoltRing(QPainter& p, const QColor& c) {
    QPainterPath ring;
    ring.addEllipse(QPointF(0, 0), 17, 17);
    ring.addEllipse(QPointF(0, 0), 12.5, 12.5);
    const QPainterPath bolt = Polygon({{4, -22}, {-8, 2}, {-1, 2}, {-5, 22}, {9, -3}, {2, -3}});
    p.fillPath(ring.subtracted(bolt.translated(0, 0)), c);
    p.fillPath(bolt, c.lighter(115));
}

// Three forward chevrons, the middle one bold.
void Chevrons(QPainter& p, const QColor& c) {
    for (int i = 0; i < 3; ++i) {
        const double x = -22 + i * 15, w = i == 1 ? 9 : 6;
        const QPainterPath chev = Polygon({{x, -15}, {x + w, -15}, {x + w + 12, 0}, {x + w, 15}, {x, 15}, {x + 12, 0}});
        p.fillPath(chev, i == 1 ? c.lighter(120) : c);
    }
}

// A hexagon nut with a triangle cut out of it.
void HexNut(QPainter& p, const QColor& c) {
    QPainterPath hex;
    for (int i = 0; i < 6; ++i) {
        const double a = M_PI / 3 * i + M_PI / 6;
        const QPointF pt(18 * std::cos(a), 18 * std::sin(a));
        i == 0 ? hex.moveTo(pt) : hex.lineTo(pt);
    }
    hex.closeSubpath();
    const QPainterPath tri = Polygon({{0, -9}, {8.5, 6}, {-8.5, 6}});
    p.fillPath(hex.subtracted(tri), c);
}

// A swept wing of four feathers.
void Wing(QPainter& p, const QColor& c) {
    for (int i = 0; i < 4; ++i) {
        const double y = -12 + i * 7.5, len = 46 - i * 9;
        QPainterPath f;
        f.moveTo(-22, y);
        f.cubicTo(-22 + len * 0.4, y - 5, -22 + len * 0.8, y - 6, -22 + len, y - 9);
        f.cubicTo(-22 + len * 0.7, y + 1, -22 + len * 0.3, y + 4, -22, y + 5);
        f.closeSubpath();
        p.fillPath(f, i == 0 ? c.lighter(115) : c);
    }
}

// A shield with a stripe across.
void Shield(QPainter& p, const QColor& c) {
    QPainterPath s;
    s.moveTo(-14, -17);
    s.lineTo(14, -17);
    s.lineTo(14, 2);
    s.cubicTo(14, 11, 6, 15, 0, 19);
    s.cubicTo(-6, 15, -14, 11, -14, 2);
    s.closeSubpath();
    QPainterPath stripe;
    stripe.addRect(-16, -4, 32, 6);
    p.fillPath(s.subtracted(stripe), c);
    p.fillPath(stripe.intersected(s), c.lighter(125));
}

// A drop of oil with a wave through it.
void Drop(QPainter& p, const QColor& c) {
    QPainterPath d;
    d.moveTo(0, -19);
    d.cubicTo(6, -9, 13, -2, 13, 6);
    d.cubicTo(13, 14, 7, 18, 0, 18);
    d.cubicTo(-7, 18, -13, 14, -13, 6);
    d.cubicTo(-13, -2, -6, -9, 0, -19);
    QPainterPath wave;
    wave.moveTo(-16, 6);
    wave.cubicTo(-8, 0, -2, 12, 6, 5);
    wave.cubicTo(10, 2, 13, 3, 16, 4);
    wave.lineTo(16, 8);
    wave.cubicTo(10, 7, 8, 14, 0, 12);
    wave.cubicTo(-6, 11, -10, 8, -16, 10);
    wave.closeSubpath();
    p.fillPath(d.subtracted(wave), c);
}

// A wheel: rim, hub and five spokes.
void Wheel(QPainter& p, const QColor& c) {
    QPainterPath w;
    w.addEllipse(QPointF(0, 0), 18, 18);
    w.addEllipse(QPointF(0, 0), 14, 14);
    w.addEllipse(QPointF(0, 0), 4.5, 4.5);
    p.fillPath(w, c);
    p.save();
    for (int i = 0; i < 5; ++i) {
        p.fillPath(Polygon({{-1.6, -4}, {1.6, -4}, {2.6, -14.2}, {-2.6, -14.2}}), c);
        p.rotate(72);
    }
    p.restore();
}

// A diamond split into a light and a dark half, with a speed bar under it.
void SplitDiamond(QPainter& p, const QColor& c) {
    p.fillPath(Polygon({{0, -18}, {15, 0}, {0, 0}}), c.lighter(125));
    p.fillPath(Polygon({{0, -18}, {0, 0}, {-15, 0}}), c);
    p.fillPath(Polygon({{-15, 0}, {15, 0}, {0, 18}}), c.darker(120));
    p.fillPath(Polygon({{-26, 16}, {26, 16}, {23, 19}, {-29, 19}}), c);
}

// Three stacked wavy lines, like heat rising off a track.
void HeatWaves(QPainter& p, const QColor& c) {
    QPen pen(c, 3.6, Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        const double y = -11 + i * 11;
        QPainterPath w;
        w.moveTo(-22, y);
        w.cubicTo(-12, y - 8, -6, y + 8, 2, y);
        w.cubicTo(10, y - 8, 16, y + 6, 22, y - 2);
        p.drawPath(w);
    }
    p.setPen(Qt::NoPen);
}

const std::array<Mark, 9> kMarks = {BoltRing, Chevrons, HexNut, Wing, Shield, Drop, Wheel, SplitDiamond, HeatWaves};

void PaintWallBase(QImage& img) {
    {
        QPainter p(&img);
        QLinearGradient g(0, 0, 0, kFloorY);
        g.setColorAt(0.0, QColor(0x12, 0x14, 0x1b));
        g.setColorAt(0.5, QColor(0x1a, 0x1e, 0x28));
        g.setColorAt(1.0, QColor(0x13, 0x15, 0x1c));
        p.fillRect(QRect(0, 0, kW, kFloorY), g);
    }
    // The banner vinyl: a soft sag between its eyelets and a fine matte grain.
    Modulate(img, QRect(0, 0, kW, kFloorY), [](int x, int y) {
        return (Fbm(x / 140.0f, y / 50.0f, 3, 81) - 0.5f) * 12.0f + (Fbm(x / 6.0f, y / 6.0f, 2, 82) - 0.5f) * 3.0f;
    });
}

void PaintLogos(QImage& img) {
    // Each sponsor keeps its own colour wherever its mark is printed: amber,
    // the red, a cool steel or plain white.
    const QColor amber(0xf5, 0xa6, 0x23), red(0xe8, 0x41, 0x2c), steel(0x9a, 0xae, 0xd0), white(0xe8, 0xe8, 0xe8);
    const std::array<QColor, 9> inks = {amber, red, steel, white, red, amber, white, steel, amber};
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int row = 0; row * kCellH < kFloorY + kCellH; ++row) {
        for (int col = -1; col * kCellW < kW + kCellW; ++col) {
            const QPointF at(col * kCellW + (row % 2) * kCellW / 2 + kCellW / 2, row * kCellH + 30);
            const int idx = (col + 9 + row * 4) % static_cast<int>(kMarks.size());
            // Print strength falls off towards the middle, where the screen's own
            // content will be read.
            const double dx = (at.x() - kW / 2.0) / (kW / 2.0), dy = (at.y() - 300) / 260.0;
            const double calm = std::clamp(1.0 - std::exp(-(dx * dx * 1.6 + dy * dy * 2.2)), 0.0, 1.0);
            p.save();
            p.translate(at);
            p.setOpacity(0.11 + 0.17 * calm);
            kMarks[idx](p, inks[idx]);
            p.restore();
        }
    }
}

// Where two banner sheets meet: a faint shadowed seam with a lit edge.
void PaintSeams(QImage& img) {
    QPainter p(&img);
    for (int x : {kW / 3, 2 * kW / 3}) {
        QLinearGradient g(x - 5, 0, x + 5, 0);
        g.setColorAt(0.0, QColor(0, 0, 0, 0));
        g.setColorAt(0.45, QColor(0, 0, 0, 70));
        g.setColorAt(0.55, QColor(255, 255, 255, 14));
        g.setColorAt(1.0, QColor(255, 255, 255, 0));
        p.fillRect(QRectF(x - 5, 0, 10, kFloorY), g);
    }
}

void PaintLighting(QImage& img) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Everything away from the spot falls into shadow.
    QRadialGradient dark(kSpot, 520);
    dark.setColorAt(0.0, QColor(0, 0, 0, 0));
    dark.setColorAt(0.35, QColor(0, 0, 0, 40));
    dark.setColorAt(0.8, QColor(0, 0, 0, 130));
    dark.setColorAt(1.0, QColor(0, 0, 0, 175));
    p.fillRect(QRect(0, 0, kW, kFloorY), dark);
    // The spot's warm pool on the wall, an ellipse with a soft but visible rim.
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    p.save();
    p.translate(kSpot);
    p.scale(1.35, 1.0);
    QRadialGradient pool(QPointF(0, 0), 230);
    pool.setColorAt(0.0, QColor(0x48, 0x32, 0x14, 255));
    pool.setColorAt(0.5, QColor(0x30, 0x20, 0x0c, 255));
    pool.setColorAt(0.84, QColor(0x16, 0x0f, 0x06, 255));
    pool.setColorAt(0.93, QColor(0x05, 0x03, 0x01, 255));
    pool.setColorAt(1.0, QColor(0, 0, 0, 255));
    p.setPen(Qt::NoPen);
    p.setBrush(pool);
    p.drawEllipse(QPointF(0, 0), 230, 230);
    p.restore();
    // The beam itself, faintly visible in the hall's haze on its way down;
    // painted small and blurred so its edges stay soft.
    QImage beamImg = Canvas(kW / 4, kH / 4);
    {
        QPainter b(&beamImg);
        b.setRenderHint(QPainter::Antialiasing);
        b.scale(0.25, 0.25);
        QPainterPath beam;
        beam.moveTo(kSpot.x() - 26, -10);
        beam.lineTo(kSpot.x() + 26, -10);
        beam.lineTo(kSpot.x() + 240, kSpot.y() + 130);
        beam.lineTo(kSpot.x() - 240, kSpot.y() + 130);
        beam.closeSubpath();
        QLinearGradient haze(0, 0, 0, kSpot.y() + 130);
        haze.setColorAt(0.0, QColor(0xff, 0xe8, 0xc0, 44));
        haze.setColorAt(1.0, QColor(0xff, 0xe8, 0xc0, 0));
        b.fillPath(beam, haze);
    }
    Blur(beamImg, 4);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(0, 0, kW, kH), beamImg);
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    // A second, cooler fill light from the right keeps the far side alive.
    QRadialGradient fill(QPointF(760, 90), 300);
    fill.setColorAt(0.0, QColor(0x10, 0x16, 0x24, 255));
    fill.setColorAt(1.0, QColor(0, 0, 0, 255));
    p.fillRect(QRect(0, 0, kW, kFloorY), fill);
}

void PaintFloor(QImage& img) {
    // The wall's foot mirrored, blurred, in the polished floor.
    const int band = kCarpetY - kFloorY;
    QImage mirror = img.copy(0, kFloorY - band, kW, band).mirrored(false, true);
    Blur(mirror, 2);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // Polished floor between wall and carpet, picking up the spot.
        QLinearGradient g(0, kFloorY, 0, kCarpetY);
        g.setColorAt(0.0, QColor(0x0a, 0x0b, 0x0f));
        g.setColorAt(1.0, QColor(0x16, 0x18, 0x1e));
        p.fillRect(QRect(0, kFloorY, kW, kCarpetY - kFloorY), g);
        p.setOpacity(0.35);
        p.drawImage(0, kFloorY, mirror);
        p.setOpacity(1.0);
        QRadialGradient shine(QPointF(kSpot.x(), kFloorY + 14), 260);
        shine.setColorAt(0.0, QColor(0x60, 0x50, 0x38, 110));
        shine.setColorAt(1.0, QColor(0x60, 0x50, 0x38, 0));
        p.save();
        p.translate(kSpot.x(), kFloorY + 14);
        p.scale(1.0, 0.12);
        p.translate(-kSpot.x(), -(kFloorY + 14));
        p.fillRect(QRectF(0, kFloorY - 300, kW, 600), shine);
        p.restore();
        // Skirting shadow where the banner frame stands on the floor.
        QLinearGradient skirt(0, kFloorY - 10, 0, kFloorY + 4);
        skirt.setColorAt(0.0, QColor(0, 0, 0, 0));
        skirt.setColorAt(0.7, QColor(0, 0, 0, 140));
        skirt.setColorAt(1.0, QColor(0, 0, 0, 60));
        p.fillRect(QRect(0, kFloorY - 10, kW, 14), skirt);
        p.fillRect(QRect(0, kFloorY + 4, kW, 1), QColor(0x3a, 0x40, 0x4e, 120));

        // The red carpet, widening as it comes towards the viewer.
        QPainterPath carpet;
        carpet.moveTo(-40, kCarpetY);
        carpet.lineTo(kW + 40, kCarpetY);
        carpet.lineTo(kW + 120, kH);
        carpet.lineTo(-120, kH);
        carpet.closeSubpath();
        QLinearGradient red(0, kCarpetY, 0, kH);
        red.setColorAt(0.0, QColor(0x7a, 0x14, 0x10));
        red.setColorAt(0.25, QColor(0x5c, 0x0e, 0x0b));
        red.setColorAt(1.0, QColor(0x24, 0x04, 0x04));
        p.fillPath(carpet, red);
    }
    // Pile of the carpet: fine speckle and faint rows of the weave.
    const QRect pile(0, kCarpetY, kW, kH - kCarpetY);
    Modulate(img, pile, [](int x, int y) {
        // Pile brushed in different directions catches the light in patches.
        const float patches = (Fbm(x / 60.0f, (y - kCarpetY) / 10.0f, 3, 85) - 0.5f) * 22.0f;
        return (Rand01(x, y, 83) - 0.5f) * 18.0f + (ValueNoise(x / 2.0f, y * 1.0f, 84) - 0.5f) * 10.0f + patches;
    });
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Light from the spot across the carpet, and the lit bound edge at its far end.
    QRadialGradient lit(QPointF(kSpot.x(), kCarpetY), 340);
    lit.setColorAt(0.0, QColor(0xff, 0x90, 0x60, 60));
    lit.setColorAt(1.0, QColor(0xff, 0x90, 0x60, 0));
    p.fillRect(pile, lit);
    QLinearGradient edge(0, 0, kW, 0);
    edge.setColorAt(0.0, QColor(0xf5, 0xa6, 0x23, 30));
    edge.setColorAt(0.5, QColor(0xff, 0xc8, 0x70, 190));
    edge.setColorAt(1.0, QColor(0xf5, 0xa6, 0x23, 30));
    p.fillRect(QRectF(0, kCarpetY, kW, 1.6), edge);
    p.fillRect(QRectF(0, kCarpetY + 1.6, kW, 2.5), QColor(0x2a, 0x04, 0x03, 150));
}

void PaintVignette(QImage& img) {
    QPainter p(&img);
    QRadialGradient v(QPointF(kW / 2.0, kH * 0.42), kW * 0.72);
    v.setColorAt(0.0, QColor(0, 0, 0, 0));
    v.setColorAt(0.7, QColor(0, 0, 0, 50));
    v.setColorAt(1.0, QColor(0, 0, 0, 170));
    p.fillRect(img.rect(), v);
}

}  // namespace

QImage SponsorWall() {
    QImage img(kW, kH, QImage::Format_ARGB32_Premultiplied);
    img.fill(kNight);
    PaintWallBase(img);
    PaintLogos(img);
    PaintSeams(img);
    PaintLighting(img);
    PaintFloor(img);
    PaintVignette(img);
    Grain(img, img.rect(), 2.5f, 86);
    return img;
}

}  // namespace assetgen::art::backdrop
