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
#include "ui/economy/sponsor_layout.h"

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

// The screen's own furniture over the wall: the title, a calm band under the
// heading line, the two half panels, an empty socket for every sponsor's logo
// (a socket stays empty until its sponsor turns up) and the offer's band.
namespace layout = kirivo::ui::sponsor_layout;

void PaintSocket(QPainter& p, const QRectF& r) {
    const QRectF s = r.adjusted(-3, -3, 3, 3);
    QLinearGradient g(0, s.top(), 0, s.bottom());
    g.setColorAt(0.0, QColor(0x08, 0x09, 0x0d, 210));
    g.setColorAt(1.0, QColor(0x16, 0x1a, 0x22, 210));
    p.setPen(QPen(QColor(0x0a, 0x0b, 0x0f), 1));
    p.setBrush(g);
    p.drawRoundedRect(s, 7, 7);
    // The socket's lower lip catches the light.
    p.setPen(QPen(QColor(255, 255, 255, 22), 1));
    p.drawLine(QPointF(s.left() + 7, s.bottom() + 0.5), QPointF(s.right() - 7, s.bottom() + 0.5));
}

// A pump's nozzle on the end of its hose, a drop falling from its spout.
void PaintNozzle(QPainter& p, const QRectF& area) {
    p.save();
    p.translate(area.center());
    const double k = std::min(area.width() / 120.0, area.height() / 80.0);
    p.scale(k, k);
    // The hose coming in from the left.
    QPainterPath hose;
    hose.moveTo(-62, 34);
    hose.cubicTo(-50, 6, -40, -6, -22, -10);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x0a, 0x0b, 0x0f), 11, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(hose);
    p.setPen(QPen(QColor(0x2a, 0x2e, 0x38), 8, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(hose);
    p.setPen(QPen(QColor(0x5a, 0x60, 0x70), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(hose.translated(-1, -2));
    // The grip in amber, the spout in steel.
    QPainterPath grip;
    grip.moveTo(-26, -20);
    grip.lineTo(10, -24);
    grip.quadTo(18, -25, 20, -17);
    grip.lineTo(24, -2);
    grip.lineTo(8, 2);
    grip.lineTo(4, -8);
    grip.lineTo(-24, -4);
    grip.quadTo(-30, -12, -26, -20);
    QLinearGradient gg(0, -25, 0, 2);
    gg.setColorAt(0, kAmber.lighter(125));
    gg.setColorAt(1, QColor(0xb0, 0x6a, 0x0c));
    p.setPen(QPen(QColor(0x30, 0x1c, 0x04), 1.2));
    p.setBrush(gg);
    p.drawPath(grip);
    // The trigger guard under the grip.
    QPainterPath guard;
    guard.moveTo(-18, -5);
    guard.quadTo(-12, 14, 6, 2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x9a, 0xa2, 0xb0), 2.4));
    p.drawPath(guard);
    QPainterPath spout;
    spout.moveTo(18, -20);
    spout.lineTo(50, -6);
    spout.lineTo(48, -1);
    spout.lineTo(20, -10);
    spout.closeSubpath();
    QLinearGradient sg(0, -20, 0, -1);
    sg.setColorAt(0, QColor(0xe8, 0xea, 0xee));
    sg.setColorAt(1, QColor(0x5a, 0x60, 0x6c));
    p.setPen(QPen(QColor(0x14, 0x16, 0x1c), 1));
    p.setBrush(sg);
    p.drawPath(spout);
    // A drop of fuel.
    QPainterPath drop;
    drop.moveTo(50, 4);
    drop.cubicTo(53, 10, 55, 13, 55, 16);
    drop.cubicTo(55, 20, 45, 20, 45, 16);
    drop.cubicTo(45, 13, 47, 10, 50, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xb0, 0x30));
    p.drawPath(drop);
    p.restore();
}

// The fuel company's contract: a sheet with its lines, a signature and the stamp.
void PaintContract(QPainter& p, const QRectF& area) {
    p.save();
    p.translate(area.center());
    const double k = std::min(area.width() / 120.0, area.height() / 100.0);
    p.scale(k, k);
    p.rotate(-6);
    const QRectF sheet(-34, -44, 68, 88);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawRect(sheet.translated(3, 4));
    QLinearGradient paper(0, sheet.top(), 0, sheet.bottom());
    paper.setColorAt(0, QColor(0xf4, 0xee, 0xdc));
    paper.setColorAt(1, QColor(0xd8, 0xcf, 0xb6));
    p.setBrush(paper);
    p.drawRect(sheet);
    // The heading bar and the typed lines.
    p.setBrush(QColor(0x2a, 0x30, 0x3c));
    p.drawRect(QRectF(sheet.left() + 8, sheet.top() + 8, 40, 4));
    p.setBrush(QColor(0x6a, 0x6e, 0x78));
    for (int i = 0; i < 7; ++i) {
        const double w = i % 3 == 2 ? 34 : 52;
        p.drawRect(QRectF(sheet.left() + 8, sheet.top() + 20 + i * 6.5, w, 1.6));
    }
    // The signature.
    QPainterPath sign;
    sign.moveTo(sheet.left() + 10, sheet.bottom() - 12);
    sign.cubicTo(sheet.left() + 16, sheet.bottom() - 24, sheet.left() + 20, sheet.bottom() - 2, sheet.left() + 26,
                 sheet.bottom() - 14);
    sign.cubicTo(sheet.left() + 30, sheet.bottom() - 22, sheet.left() + 32, sheet.bottom() - 8, sheet.left() + 40,
                 sheet.bottom() - 13);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x1c, 0x34, 0x80), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(sign);
    // The red stamp, a ring with a drop in it.
    const QPointF stamp(sheet.right() - 16, sheet.bottom() - 18);
    p.setPen(QPen(QColor(0xc8, 0x1e, 0x16, 200), 2.2));
    p.drawEllipse(stamp, 11, 11);
    QPainterPath drop;
    drop.moveTo(stamp.x(), stamp.y() - 7);
    drop.cubicTo(stamp.x() + 3, stamp.y() - 2, stamp.x() + 5, stamp.y() + 1, stamp.x() + 5, stamp.y() + 3);
    drop.cubicTo(stamp.x() + 5, stamp.y() + 8, stamp.x() - 5, stamp.y() + 8, stamp.x() - 5, stamp.y() + 3);
    drop.cubicTo(stamp.x() - 5, stamp.y() + 1, stamp.x() - 3, stamp.y() - 2, stamp.x(), stamp.y() - 7);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xc8, 0x1e, 0x16, 200));
    p.drawPath(drop);
    p.restore();
}

void PaintScreenFurniture(QImage& img) {
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // Title corner and heading line on a dark ground.
        QLinearGradient band(0, 0, 0, layout::kHeading.bottom() + 4);
        band.setColorAt(0.0, QColor(0x06, 0x07, 0x0a, 200));
        band.setColorAt(0.85, QColor(0x06, 0x07, 0x0a, 160));
        band.setColorAt(1.0, QColor(0x06, 0x07, 0x0a, 0));
        p.fillRect(QRectF(0, 0, kW, layout::kHeading.bottom() + 4), band);
        DrawPanel(p, QRectF(layout::kSponsorPanel));
        DrawPanel(p, QRectF(layout::kFuelPanel));
        // The champions' logo has no socket: nobody is to expect it.
        for (int s = 1; s <= 25; ++s) PaintSocket(p, QRectF(layout::LogoRect(s)));
        // The offer under the board, in a band of its own.
        const QRectF offer(layout::kOfferBand);
        QLinearGradient og(0, offer.top(), 0, offer.bottom());
        og.setColorAt(0.0, QColor(0x10, 0x13, 0x1a, 200));
        og.setColorAt(1.0, QColor(0x0c, 0x0e, 0x14, 200));
        p.setPen(QPen(kBorder, 1));
        p.setBrush(og);
        p.drawRoundedRect(offer.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
        // A frame for the chosen logo.
        const QRectF chosen = QRectF(layout::kChosenLogo).adjusted(-4, -4, 4, 4);
        p.setPen(QPen(QColor(0x2a, 0x31, 0x40), 1));
        p.setBrush(QColor(0x06, 0x07, 0x0a, 140));
        p.drawRoundedRect(chosen, 6, 6);
        // The plates beside the gauge, each with what its button buys.
        for (const QRect& plate : {layout::kFillUpPlate, layout::kContractPlate}) {
            const QRectF r = QRectF(plate).adjusted(0.5, 0.5, -0.5, -0.5);
            QLinearGradient pg(0, r.top(), 0, r.bottom());
            pg.setColorAt(0.0, QColor(0x10, 0x13, 0x1a, 200));
            pg.setColorAt(1.0, QColor(0x0c, 0x0e, 0x14, 200));
            p.setPen(QPen(kBorder, 1));
            p.setBrush(pg);
            p.drawRoundedRect(r, 5, 5);
        }
        PaintNozzle(p, QRectF(layout::kFillUpPlate.left(), layout::kFillUpPlate.top() + 6, layout::kFillUpPlate.width(),
                              layout::kFillUpButton.top() - layout::kFillUpPlate.top() - 12));
        PaintContract(p, QRectF(layout::kContractPlate.left(), layout::kContractPlate.top() + 8,
                                layout::kContractPlate.width(),
                                layout::kContractButton.top() - layout::kContractPlate.top() - 16));
        // The fuel above, the nitrous below, with a rule between.
        const double ruleY = (layout::kTank.bottom() + layout::kBottles.top()) / 2.0;
        QLinearGradient rule(layout::kFuelPanel.left() + 12, 0, layout::kFuelPanel.right() - 12, 0);
        rule.setColorAt(0.0, QColor(0xf5, 0xa6, 0x23, 0));
        rule.setColorAt(0.5, QColor(0xf5, 0xa6, 0x23, 120));
        rule.setColorAt(1.0, QColor(0xf5, 0xa6, 0x23, 0));
        p.fillRect(QRectF(layout::kFuelPanel.left() + 12, ruleY, layout::kFuelPanel.width() - 24, 1), rule);
    }
    // The title in the logo's manner, its streaks running in from the left.
    const QRectF box(layout::kTitle);
    QPainterPath text;
    text.addText(0, 0, UiFont(26, true, true), QStringLiteral("Sponsorit ja Sopimukset"));
    const QRectF tb = text.boundingRect();
    const double indent = 44;
    text.translate(box.left() + indent - tb.left(), box.center().y() - tb.center().y());
    const qreal starts[] = {box.left() + indent * 0.45, box.left() + 2, box.left() + indent * 0.65};
    DrawTitleWord(img, text, starts, 26 / 22.0);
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
    PaintScreenFurniture(img);
    return img;
}

}  // namespace assetgen::art::backdrop
