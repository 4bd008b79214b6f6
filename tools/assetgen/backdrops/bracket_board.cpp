// The bracket screen's backdrop: a knockout tree of engraved name plates on a
// dark carbon board. Round one runs down both edges, every round steps one
// column in, the two finalists meet at a chequered badge in the middle, and a
// gold line climbs from there to the winner's plate on a lit plinth, where the
// screen stands the competition's trophy.
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

#include "backdrops/backdrop_art.h"
#include "common/paint.h"
#include "ui/racing/bracket_layout.h"

namespace assetgen::art::backdrop {

using namespace paint;
namespace layout = kirivo::ui::bracket_layout;

namespace {

// The bezels grow warmer round by round: plain steel on the edges, bronze,
// silver and gold towards the trophy. All of them are dimmed to sit in the
// dark board; only the winner's plate shines at full gold.
const Metal kSteelBezel{QColor(0x26, 0x2c, 0x38), QColor(0x4c, 0x56, 0x6a), QColor(0x8c, 0x97, 0xab)};
const Metal kBronzeBezel{QColor(0x3a, 0x24, 0x14), QColor(0x7a, 0x4e, 0x2c), QColor(0xc8, 0x94, 0x64)};
const Metal kSilverBezel{QColor(0x40, 0x46, 0x52), QColor(0x8a, 0x92, 0xa0), QColor(0xdc, 0xe2, 0xec)};
const Metal kGoldBezel{QColor(0x52, 0x36, 0x06), QColor(0xa8, 0x7c, 0x1c), QColor(0xf0, 0xd0, 0x80)};

const Metal& BezelOf(int plate) {
    if (plate < 16) return kSteelBezel;
    if (plate < 24) return kBronzeBezel;
    if (plate < 28) return kSilverBezel;
    return kGoldBezel;
}

void PaintBoard(QImage& img) {
    {
        QPainter p(&img);
        QLinearGradient g(0, 0, 0, kH);
        g.setColorAt(0.0, QColor(0x17, 0x1a, 0x22));
        g.setColorAt(0.5, QColor(0x1b, 0x1f, 0x29));
        g.setColorAt(1.0, QColor(0x10, 0x12, 0x18));
        p.fillRect(img.rect(), g);
    }
    // Carbon twill: two-by-two weave cells, each lit a little on one side, and
    // a slow mottling so the board does not look printed.
    Modulate(img, img.rect(), [](int x, int y) {
        const int cx = x / 4, cy = y / 4;
        const bool warp = ((cx + cy) / 2) % 2 == 0;
        const float along = warp ? (x % 4) / 3.0f : (y % 4) / 3.0f;
        const float weave = (warp ? 2.5f : -1.5f) + along * 1.6f;
        return weave + (Fbm(x / 90.0f, y / 90.0f, 3, 1701) - 0.5f) * 12.0f + (Rand01(x, y, 1702) - 0.5f) * 3.0f;
    });
}

// The title band: a darker strip with the chequered flag fading in from both
// top corners, and an amber rule under it that fades towards the ends.
void PaintTitleBand(QPainter& p) {
    QLinearGradient band(0, 0, 0, 44);
    band.setColorAt(0.0, QColor(0x0c, 0x0e, 0x13, 230));
    band.setColorAt(1.0, QColor(0x12, 0x15, 0x1c, 160));
    p.fillRect(QRectF(0, 0, kW, 44), band);
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < 16; ++i)
            for (int j = 0; j < 4; ++j) {
                if ((i + j) % 2) continue;
                const double x = side == 0 ? i * 10 : kW - (i + 1) * 10;
                const int a = std::max(0, 34 - i * 2 - j * 7);
                p.fillRect(QRectF(x, j * 10, 10, 10), QColor(0xf0, 0xf0, 0xf0, a));
            }
    QLinearGradient rule(0, 0, kW, 0);
    rule.setColorAt(0.0, WithAlpha(kAmber, 0));
    rule.setColorAt(0.3, WithAlpha(kAmber, 150));
    rule.setColorAt(0.7, WithAlpha(kAmber, 150));
    rule.setColorAt(1.0, WithAlpha(kAmber, 0));
    p.fillRect(QRectF(0, 43, kW, 1), rule);
    p.fillRect(QRectF(0, 44, kW, 1), QColor(0, 0, 0, 120));
}

// A warm spotlight from above on the trophy: a soft cone and a pool of light.
void PaintSpotlight(QImage& img) {
    QImage light = Canvas(kW, kH);
    {
        QPainter p(&light);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF box(layout::kTrophyBox);
        QPainterPath cone;
        cone.moveTo(box.center().x() - 26, 0);
        cone.lineTo(box.center().x() + 26, 0);
        cone.lineTo(box.right() + 50, box.bottom() + 40);
        cone.lineTo(box.left() - 50, box.bottom() + 40);
        cone.closeSubpath();
        QLinearGradient cg(0, 0, 0, box.bottom() + 40);
        cg.setColorAt(0.0, QColor(255, 226, 170, 46));
        cg.setColorAt(0.7, QColor(255, 214, 150, 22));
        cg.setColorAt(1.0, QColor(255, 214, 150, 0));
        p.fillPath(cone, cg);
        QRadialGradient pool(QPointF(box.center().x(), box.bottom() - 10), 150);
        pool.setColorAt(0.0, QColor(255, 190, 90, 60));
        pool.setColorAt(0.5, QColor(255, 170, 60, 18));
        pool.setColorAt(1.0, QColor(255, 170, 60, 0));
        p.fillRect(QRectF(box.center().x() - 160, 0, 320, 320), pool);
    }
    Blur(light, 5);
    QPainter p(&img);
    p.drawImage(0, 0, light);
}

// A groove line between the plates: a dark cut, the steel inlay and a thin
// lit edge along its top.
void StrokeGroove(QPainter& p, const QPainterPath& path, const QColor& inlay, qreal width) {
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 170), width + 2.5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPath(path.translated(0.8, 1.2));
    p.setPen(QPen(inlay, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPath(path);
    p.setPen(QPen(QColor(255, 255, 255, 34), 0.8, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPath(path.translated(-0.2, -width / 2 + 0.4));
    p.restore();
}

QPainterPath WayPath(int plate) {
    const layout::Way way = layout::WayOut(plate);
    QPainterPath path;
    path.moveTo(way.Points[0]);
    for (int i = 1; i < way.Count; ++i) path.lineTo(way.Points[i]);
    return path;
}

// A round rivet where two lines join.
void PaintRivet(QPainter& p, QPointF at, qreal r) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 150));
    p.drawEllipse(at + QPointF(0.8, 1.2), r + 0.8, r + 0.8);
    QRadialGradient g(at - QPointF(r * 0.4, r * 0.5), r * 1.6);
    g.setColorAt(0.0, QColor(0xd8, 0xde, 0xea));
    g.setColorAt(0.5, QColor(0x6c, 0x76, 0x8a));
    g.setColorAt(1.0, QColor(0x2a, 0x30, 0x3c));
    p.setBrush(g);
    p.drawEllipse(at, r, r);
    p.restore();
}

void PaintLines(QPainter& p) {
    const QColor steel(0x4e, 0x58, 0x6c);
    const QColor gold(0xa8, 0x80, 0x2c);
    for (int plate = 0; plate < 28; ++plate) StrokeGroove(p, WayPath(plate), steel, 2.4);
    // The finalists and the climb to the winner in gold.
    StrokeGroove(p, WayPath(28), gold, 3.0);
    StrokeGroove(p, WayPath(29), gold, 3.0);
    // Rivets where the two lines of a side heat meet and turn in.
    for (int heat = 0; heat < 12; ++heat) {
        const layout::Heat h = layout::HeatAt(heat);
        const QRect to = layout::PlateRect(h.Winner);
        PaintRivet(p, QPointF(layout::ElbowX(heat), to.center().y() + 0.5), 3.2);
    }
}

// A name plate: soft shadow, a bevelled metal bezel and a recessed dark face
// with a faint sheen at its top.
void PaintPlate(QPainter& p, const QRectF& r, const Metal& bezel, qreal radius) {
    DrawSoftShadow(p, r, radius, 5, 150, 2.5);
    p.save();
    p.setPen(Qt::NoPen);
    QLinearGradient rim(r.topLeft(), r.bottomLeft());
    rim.setColorAt(0.0, bezel.light);
    rim.setColorAt(0.35, bezel.mid);
    rim.setColorAt(1.0, bezel.dark);
    p.setBrush(rim);
    p.drawRoundedRect(r, radius, radius);
    const QRectF face = r.adjusted(2, 2, -2, -2);
    QLinearGradient fill(face.topLeft(), face.bottomLeft());
    fill.setColorAt(0.0, QColor(0x0c, 0x0e, 0x13));
    fill.setColorAt(0.25, QColor(0x16, 0x1a, 0x23));
    fill.setColorAt(1.0, QColor(0x1d, 0x22, 0x2d));
    p.setBrush(fill);
    p.drawRoundedRect(face, radius - 1.5, radius - 1.5);
    // The recess's inner shadow along the top and a lit lip along the bottom.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 140), 1));
    p.drawLine(QPointF(face.left() + 3, face.top() + 0.5), QPointF(face.right() - 3, face.top() + 0.5));
    p.setPen(QPen(QColor(255, 255, 255, 22), 1));
    p.drawLine(QPointF(face.left() + 3, face.bottom() - 0.5), QPointF(face.right() - 3, face.bottom() - 0.5));
    p.restore();
}

// The badge where the final is driven: a chrome ring round a chequered disc.
void PaintFinalBadge(QPainter& p) {
    const QPointF c(layout::kFinalBadge);
    const qreal r = layout::kFinalBadgeRadius;
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 150));
    p.drawEllipse(c + QPointF(1, 2), r + 2, r + 2);
    QLinearGradient ring = Cylinder(kChrome, c.x() - r, c.x() + r);
    p.setBrush(ring);
    p.drawEllipse(c, r, r);
    const qreal inner = r - 3.5;
    QPainterPath disc;
    disc.addEllipse(c, inner, inner);
    p.setClipPath(disc);
    p.fillRect(QRectF(c.x() - inner, c.y() - inner, 2 * inner, 2 * inner), QColor(0x12, 0x14, 0x1a));
    const qreal cell = inner / 2.5;
    for (int i = -3; i < 3; ++i)
        for (int j = -3; j < 3; ++j)
            if ((i + j) % 2 == 0)
                p.fillRect(QRectF(c.x() + i * cell, c.y() + j * cell, cell, cell), QColor(0xe6, 0xe8, 0xee));
    // A gloss over the upper half.
    QLinearGradient gloss(0, c.y() - inner, 0, c.y());
    gloss.setColorAt(0.0, QColor(255, 255, 255, 90));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(gloss);
    p.drawEllipse(QPointF(c.x(), c.y() - inner * 0.35), inner * 0.9, inner * 0.6);
    p.setClipping(false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 160), 1));
    p.drawEllipse(c, inner, inner);
    p.restore();
}

// The winner's plinth: a dark stone block whose lit top the trophy stands on,
// the gold winner's plate set into its face.
void PaintPlinth(QPainter& p) {
    const QRectF plate(layout::kWinnerPlate);
    const QRectF block = plate.adjusted(-10, -6, 10, 4);
    DrawSoftShadow(p, block, 4, 8, 170, 4);
    p.save();
    p.setPen(Qt::NoPen);
    QLinearGradient stone(block.topLeft(), block.bottomLeft());
    stone.setColorAt(0.0, QColor(0x2c, 0x30, 0x3a));
    stone.setColorAt(0.2, QColor(0x1c, 0x1f, 0x27));
    stone.setColorAt(1.0, QColor(0x0e, 0x10, 0x15));
    p.setBrush(stone);
    p.drawRoundedRect(block, 4, 4);
    // The top face in the spotlight.
    const QRectF top(block.left() + 2, block.top(), block.width() - 4, 5);
    QLinearGradient lit(top.topLeft(), top.topRight());
    lit.setColorAt(0.0, QColor(0x5a, 0x4c, 0x34));
    lit.setColorAt(0.5, QColor(0xd8, 0xb8, 0x80));
    lit.setColorAt(1.0, QColor(0x5a, 0x4c, 0x34));
    p.setBrush(lit);
    p.drawRoundedRect(top, 2, 2);
    p.restore();
    PaintPlate(p, plate, kGold, 5);
}

// A gold laurel branch rising beside the trophy: a curved stem with leaves in
// pairs, smaller towards the tip. `side` -1 stands left of the trophy, 1 right.
void PaintLaurel(QPainter& p, int side) {
    const QRectF box(layout::kTrophyBox);
    const QPointF foot(box.center().x() + side * (box.width() / 2 + 4), box.bottom() - 2);
    // The stem bows outwards and turns in at the top.
    QPainterPath stem;
    const QPointF c1 = foot + QPointF(side * 18, -22);
    const QPointF c2 = foot + QPointF(side * 16, -56);
    const QPointF tip = foot + QPointF(side * -2, -70);
    stem.moveTo(foot);
    stem.cubicTo(c1, c2, tip);
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 140), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stem.translated(0.8, 1));
    p.setPen(QPen(QColor(0x9a, 0x70, 0x1c), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stem);
    p.setPen(Qt::NoPen);
    constexpr int kPairs = 7;
    for (int i = 0; i < kPairs; ++i) {
        const qreal t = 0.1 + 0.85 * i / (kPairs - 1);
        const QPointF at = stem.pointAtPercent(t);
        const qreal angle = stem.angleAtPercent(t);  // counter-clockwise degrees
        const qreal size = 1.0 - 0.45 * t;
        for (int leaf = -1; leaf <= 1; leaf += 2) {
            p.save();
            p.translate(at);
            // Qt's angle is counter-clockwise; the painter turns clockwise.
            p.rotate(-angle + leaf * 42);
            const QRectF shape(0, -2.6 * size, 11 * size, 5.2 * size);
            QPainterPath blade;
            blade.moveTo(shape.left(), 0);
            blade.quadTo(shape.center().x(), shape.top() - 1, shape.right(), 0);
            blade.quadTo(shape.center().x(), shape.bottom() + 1, shape.left(), 0);
            p.fillPath(blade.translated(0.6, 0.9), QColor(0, 0, 0, 110));
            QLinearGradient g(shape.topLeft(), shape.bottomLeft());
            g.setColorAt(0.0, QColor(0xff, 0xe6, 0x9c));
            g.setColorAt(0.5, QColor(0xd8, 0xa2, 0x26));
            g.setColorAt(1.0, QColor(0x7a, 0x50, 0x08));
            p.fillPath(blade, g);
            p.restore();
        }
    }
    // A leaf alone at the tip.
    p.save();
    p.translate(tip);
    p.rotate(-stem.angleAtPercent(1.0));
    QPainterPath end;
    end.moveTo(0, 0);
    end.quadTo(5, -3, 9, 0);
    end.quadTo(5, 3, 0, 0);
    p.fillPath(end, QColor(0xd8, 0xa2, 0x26));
    p.restore();
    p.restore();
}

// The console along the bottom: brushed dark steel with a lit top edge and
// the recessed plaque for the heat counter.
void PaintConsole(QImage& img) {
    const QRectF c(layout::kConsole);
    {
        QPainter p(&img);
        QLinearGradient g(c.topLeft(), c.bottomLeft());
        g.setColorAt(0.0, QColor(0x2a, 0x31, 0x3f));
        g.setColorAt(0.15, QColor(0x1f, 0x25, 0x31));
        g.setColorAt(1.0, QColor(0x13, 0x16, 0x1d));
        p.fillRect(c, g);
    }
    Brush(img, c.toRect(), 5.0f, 1711);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(c.left(), c.top() - 6, c.width(), 6), QColor(0, 0, 0, 60));
    p.fillRect(QRectF(c.left(), c.top(), c.width(), 1), QColor(255, 255, 255, 40));
    QLinearGradient rule(0, 0, kW, 0);
    rule.setColorAt(0.0, WithAlpha(kAmber, 0));
    rule.setColorAt(0.5, WithAlpha(kAmber, 130));
    rule.setColorAt(1.0, WithAlpha(kAmber, 0));
    p.fillRect(QRectF(c.left(), c.top() + 1, c.width(), 1), rule);
    // The plaque: a dark well with the panel's amber tab.
    const QRectF plaque(layout::kHeatPlaque);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRoundedRect(plaque.adjusted(-1, -1, 1, 2), 6, 6);
    QLinearGradient well(plaque.topLeft(), plaque.bottomLeft());
    well.setColorAt(0.0, QColor(0x0b, 0x0d, 0x12));
    well.setColorAt(1.0, QColor(0x17, 0x1b, 0x24));
    p.setBrush(well);
    p.drawRoundedRect(plaque, 5, 5);
    DrawPanelFrame(p, plaque);
    // A thin divider between the caption and the figure.
    const qreal x = layout::kHeatNumber.left() - 2;
    p.fillRect(QRectF(x, plaque.top() + 9, 1, plaque.height() - 18), WithAlpha(kBorder, 200));
}

// A faint warm glow round the final's badge, where every way ends.
void PaintFinalGlow(QPainter& p) {
    const QPointF c(layout::kFinalBadge);
    QRadialGradient glow(c, 120);
    glow.setColorAt(0.0, QColor(255, 170, 60, 34));
    glow.setColorAt(0.6, QColor(255, 170, 60, 10));
    glow.setColorAt(1.0, QColor(255, 170, 60, 0));
    p.fillRect(QRectF(c.x() - 120, c.y() - 120, 240, 240), glow);
}

}  // namespace

QImage BracketBoard() {
    QImage img(kW, kH, QImage::Format_ARGB32_Premultiplied);
    PaintBoard(img);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        PaintFinalGlow(p);
        QRadialGradient vignette(QPointF(kW / 2.0, kH * 0.45), kW * 0.72);
        vignette.setColorAt(0.0, QColor(0, 0, 0, 0));
        vignette.setColorAt(0.7, QColor(0, 0, 0, 50));
        vignette.setColorAt(1.0, QColor(0, 0, 0, 150));
        p.fillRect(img.rect(), vignette);
        PaintTitleBand(p);
    }
    PaintSpotlight(img);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        PaintLines(p);
        for (int plate = 0; plate < 30; ++plate) PaintPlate(p, QRectF(layout::PlateRect(plate)), BezelOf(plate), 5);
        PaintFinalBadge(p);
        PaintPlinth(p);
        PaintLaurel(p, -1);
        PaintLaurel(p, 1);
    }
    // A fine brushing on every plate face, so they read as metal, not paint.
    for (int plate = 0; plate < layout::kPlateCount; ++plate)
        Brush(img, layout::PlateRect(plate).adjusted(3, 3, -3, -3), 2.5f, 1720 + static_cast<uint32_t>(plate));
    PaintConsole(img);
    return img;
}

}  // namespace assetgen::art::backdrop
