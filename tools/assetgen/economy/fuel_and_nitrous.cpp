// The fuel gauge of the sponsor screen, full and empty, and the rack of five
// nitrous bottles. The gauge is a glass column in a brushed steel frame; the
// screen shows the empty one over the full one as far down as the tank is dry.
#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "common/paint.h"
#include "economy/sponsor_art.h"
#include "ui/economy/sponsor_layout.h"

namespace assetgen::art::sponsor {

namespace {

using namespace paint;
namespace layout = kirivo::ui::sponsor_layout;

constexpr int kSS = 3;

// Brushed steel shading across a frame from x0 to x1.
QLinearGradient Steel(double x0, double x1) {
    QLinearGradient g(x0, 0, x1, 0);
    g.setColorAt(0.0, QColor(0x3a, 0x40, 0x4c));
    g.setColorAt(0.18, QColor(0x9a, 0xa2, 0xb0));
    g.setColorAt(0.32, QColor(0xd8, 0xdc, 0xe4));
    g.setColorAt(0.55, QColor(0x7a, 0x82, 0x90));
    g.setColorAt(0.85, QColor(0x50, 0x56, 0x62));
    g.setColorAt(1.0, QColor(0x2a, 0x2e, 0x36));
    return g;
}

void Bolt(QPainter& p, QPointF c, double r) {
    QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.2);
    g.setColorAt(0, QColor(0xf2, 0xf4, 0xf8));
    g.setColorAt(1, QColor(0x3a, 0x3e, 0x48));
    p.setPen(QPen(QColor(0x1a, 0x1c, 0x22), 0.5));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.setPen(QPen(QColor(0x2a, 0x2e, 0x36), 0.7));
    p.drawLine(c - QPointF(r * 0.6, 0), c + QPointF(r * 0.6, 0));
}

// A fuel pump: the body, its window and the hose with its nozzle.
void PumpIcon(QPainter& p, QPointF at, const QColor& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRoundedRect(QRectF(at.x(), at.y(), 11, 16), 1.5, 1.5);
    p.setBrush(QColor(0x20, 0x14, 0x04));
    p.drawRect(QRectF(at.x() + 2, at.y() + 2, 7, 4.5));
    p.setBrush(c);
    p.drawRect(QRectF(at.x() - 1.5, at.y() + 15, 14, 2));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c, 1.6, Qt::SolidLine, Qt::RoundCap));
    QPainterPath hose;
    hose.moveTo(at.x() + 11, at.y() + 4);
    hose.cubicTo(at.x() + 16, at.y() + 4, at.x() + 16, at.y() + 12, at.x() + 14.5, at.y() + 13);
    p.drawPath(hose);
    p.drawLine(QPointF(at.x() + 13, at.y() + 4), QPointF(at.x() + 15, at.y() + 1.5));
}

void PaintFrame(QPainter& p, const QRectF& tank, const QRectF& window) {
    // Shadow, the steel frame and its dark outline.
    p.setPen(Qt::NoPen);
    for (int i = 4; i >= 1; --i) {
        p.setBrush(QColor(0, 0, 0, 30));
        p.drawRoundedRect(tank.translated(0.5 * i, 1.0 * i), 10, 10);
    }
    p.setBrush(Steel(tank.left(), tank.right()));
    p.setPen(QPen(QColor(0x14, 0x16, 0x1c), 1.2));
    p.drawRoundedRect(tank, 10, 10);
    // Fine brushing along the frame.
    for (int i = 0; i < 90; ++i) {
        const double y = tank.top() + 3 + i * 3.2;
        if (y > tank.bottom() - 3) break;
        p.setPen(QPen(QColor(255, 255, 255, (i * 37) % 5 == 0 ? 22 : 8), 0.4));
        p.drawLine(QPointF(tank.left() + 3, y), QPointF(tank.right() - 3, y));
    }
    // The dark name plate at the top with its pump and word.
    const QRectF plate(tank.left() + 8, tank.top() + 8, tank.width() - 16, 30);
    QLinearGradient pg(0, plate.top(), 0, plate.bottom());
    pg.setColorAt(0, QColor(0x24, 0x2a, 0x36));
    pg.setColorAt(1, QColor(0x12, 0x15, 0x1c));
    p.setPen(QPen(QColor(0x0a, 0x0b, 0x0f), 1));
    p.setBrush(pg);
    p.drawRoundedRect(plate, 4, 4);
    PumpIcon(p, QPointF(plate.left() + 6, plate.top() + 6.5), kAmber);
    DrawLabel(p, plate.adjusted(26, 0, -3, 0), QStringLiteral("BENSA"), UiFont(12, true), kAmber, QColor(0, 0, 0, 200),
              1);
    // The recessed bezel round the glass.
    const QRectF bezel = window.adjusted(-5, -5, 5, 5);
    QLinearGradient bg(0, bezel.top(), 0, bezel.bottom());
    bg.setColorAt(0, QColor(0x0c, 0x0d, 0x12));
    bg.setColorAt(1, QColor(0x3a, 0x40, 0x4c));
    p.setPen(QPen(QColor(0x0a, 0x0b, 0x0f), 1));
    p.setBrush(bg);
    p.drawRoundedRect(bezel, 6, 6);
    // The scale beside the glass: a full, a half and an empty tank.
    QFont small = UiFont(8, true);
    p.setFont(small);
    const struct {
        double at;
        const char* text;
    } marks[] = {{0.0, "1/1"}, {0.5, "1/2"}, {1.0, "0"}};
    for (const auto& m : marks) {
        const double y = window.top() + m.at * window.height();
        const QRectF box(tank.left() + 1, y - 6, window.left() - tank.left() - 6, 12);
        p.setPen(QColor(0x10, 0x12, 0x18, 200));
        p.drawText(box.translated(0.5, 0.7), Qt::AlignCenter, QString::fromLatin1(m.text));
        p.setPen(QColor(0x14, 0x16, 0x1c));
        p.drawText(box, Qt::AlignCenter, QString::fromLatin1(m.text));
    }
    // Base with its two bolts.
    for (double x : {tank.left() + 16, tank.right() - 16}) Bolt(p, QPointF(x, tank.bottom() - 12), 4);
}

void PaintGlass(QPainter& p, const QRectF& window, bool full) {
    p.save();
    QPainterPath glass;
    glass.addRoundedRect(window, 4, 4);
    p.setClipPath(glass);
    if (full) {
        // Fuel: amber at the top darkening to deep orange, rounder at the sides.
        QLinearGradient depth(0, window.top(), 0, window.bottom());
        depth.setColorAt(0.0, QColor(0xff, 0xc2, 0x3c));
        depth.setColorAt(0.5, QColor(0xf0, 0x8c, 0x18));
        depth.setColorAt(1.0, QColor(0xb0, 0x40, 0x0c));
        p.fillRect(window, depth);
        QLinearGradient round(window.left(), 0, window.right(), 0);
        round.setColorAt(0.0, QColor(0x40, 0x10, 0x00, 150));
        round.setColorAt(0.3, QColor(0x40, 0x10, 0x00, 0));
        round.setColorAt(0.75, QColor(0x40, 0x10, 0x00, 10));
        round.setColorAt(1.0, QColor(0x40, 0x10, 0x00, 170));
        p.fillRect(window, round);
        // A few rising bubbles.
        Rng rng(5150);
        p.setPen(QPen(QColor(255, 240, 200, 150), 0.6));
        p.setBrush(QColor(255, 230, 170, 60));
        for (int i = 0; i < 16; ++i) {
            const double x = rng.Uniform(window.left() + 10, window.right() - 8);
            const double y = rng.Uniform(window.top() + 10, window.bottom() - 6);
            const double r = rng.Uniform(0.8, 2.2);
            p.drawEllipse(QPointF(x, y), r, r);
        }
    } else {
        // Dry glass: dark, with the far wall faintly lit.
        QLinearGradient dry(window.left(), 0, window.right(), 0);
        dry.setColorAt(0.0, QColor(0x08, 0x0a, 0x0e));
        dry.setColorAt(0.5, QColor(0x1c, 0x21, 0x2b));
        dry.setColorAt(1.0, QColor(0x08, 0x0a, 0x0e));
        p.fillRect(window, dry);
        // Old fuel's stain along the walls.
        QLinearGradient stain(0, window.top(), 0, window.bottom());
        stain.setColorAt(0.0, QColor(0xf0, 0x8c, 0x18, 0));
        stain.setColorAt(1.0, QColor(0xf0, 0x8c, 0x18, 26));
        p.fillRect(window, stain);
    }
    // Etched level lines on the glass.
    for (int i = 1; i < 8; ++i) {
        const double y = window.top() + window.height() * i / 8.0;
        const double len = i % 4 == 0 ? 22 : 12;
        p.setPen(QPen(QColor(255, 255, 255, full ? 150 : 90), i % 4 == 0 ? 1.4 : 0.9));
        p.drawLine(QPointF(window.right() - len, y), QPointF(window.right() - 2, y));
    }
    // The glass's own gleam, a stripe down its left side.
    QLinearGradient gleam(window.left(), 0, window.left() + 16, 0);
    gleam.setColorAt(0.0, QColor(255, 255, 255, 0));
    gleam.setColorAt(0.4, QColor(255, 255, 255, full ? 110 : 60));
    gleam.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(window.left() + 4, window.top(), 16, window.height()), gleam);
    p.restore();
    p.setPen(QPen(QColor(0, 0, 0, 200), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(window, 4, 4);
}

// One nitrous bottle standing with its base at `base`.
void Bottle(QPainter& p, double x, double top, double w, double bottom) {
    const double shoulder = top + 16;
    QPainterPath body;
    body.moveTo(x, bottom - 4);
    body.lineTo(x, shoulder + 6);
    body.cubicTo(x, shoulder - 4, x + w * 0.2, shoulder - 8, x + w * 0.36, shoulder - 9);
    body.lineTo(x + w * 0.64, shoulder - 9);
    body.cubicTo(x + w * 0.8, shoulder - 8, x + w, shoulder - 4, x + w, shoulder + 6);
    body.lineTo(x + w, bottom - 4);
    body.quadTo(x + w, bottom, x + w - 4, bottom);
    body.lineTo(x + 4, bottom);
    body.quadTo(x, bottom, x, bottom - 4);
    body.closeSubpath();
    // The blue body, round in the light.
    QLinearGradient g(x, 0, x + w, 0);
    g.setColorAt(0.0, QColor(0x0a, 0x1c, 0x52));
    g.setColorAt(0.22, QColor(0x2a, 0x62, 0xd8));
    g.setColorAt(0.36, QColor(0x8a, 0xb4, 0xff));
    g.setColorAt(0.55, QColor(0x1c, 0x4c, 0xb8));
    g.setColorAt(1.0, QColor(0x08, 0x16, 0x40));
    p.setPen(QPen(QColor(0x04, 0x0a, 0x20), 0.8));
    p.setBrush(g);
    p.drawPath(body);
    // The chrome valve and its red knob.
    const QRectF neck(x + w * 0.36, top + 2, w * 0.28, shoulder - top - 9);
    p.setBrush(Steel(neck.left(), neck.right()));
    p.drawRect(neck);
    p.setBrush(Steel(x + w * 0.18, x + w * 0.82));
    p.drawRoundedRect(QRectF(x + w * 0.2, top + 4, w * 0.6, 5), 1.5, 1.5);
    QRadialGradient knob(QPointF(x + w * 0.5 - 1, top - 1), 5);
    knob.setColorAt(0, QColor(0xff, 0x8a, 0x70));
    knob.setColorAt(1, QColor(0x9a, 0x10, 0x08));
    p.setBrush(knob);
    p.drawEllipse(QPointF(x + w * 0.5, top + 0.5), 4.2, 2.6);
    // The label: a white band with the maker's red letters.
    const QRectF band(x, shoulder + 18, w, 24);
    p.save();
    p.setClipPath(body);
    QLinearGradient lg(x, 0, x + w, 0);
    lg.setColorAt(0.0, QColor(0x8a, 0x90, 0x9c));
    lg.setColorAt(0.35, QColor(0xff, 0xff, 0xff));
    lg.setColorAt(1.0, QColor(0x7a, 0x80, 0x8c));
    p.setPen(Qt::NoPen);
    p.setBrush(lg);
    p.drawRect(band);
    p.setBrush(QColor(0xd8, 0x26, 0x1c));
    p.drawRect(QRectF(x, band.top() + 2, w, 1.6));
    p.drawRect(QRectF(x, band.bottom() - 3.6, w, 1.6));
    QFont f = UiFont(11, true, true);
    f.setStretch(88);
    p.setFont(f);
    p.setPen(QColor(0xc0, 0x14, 0x0c));
    p.drawText(band.adjusted(0, 1, 0, -1), Qt::AlignCenter, QStringLiteral("NOS"));
    // The gleam down the bottle.
    QLinearGradient gleam(x + w * 0.22, 0, x + w * 0.42, 0);
    gleam.setColorAt(0, QColor(255, 255, 255, 0));
    gleam.setColorAt(0.5, QColor(255, 255, 255, 70));
    gleam.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(x + w * 0.22, shoulder - 6, w * 0.2, bottom - shoulder), gleam);
    p.restore();
}

}  // namespace

QImage FuelGauge(bool full) {
    const QSize size = layout::kTank.size();
    const QRectF window = QRectF(layout::kTankWindow);
    const QRectF tank(3, 3, size.width() - 8, size.height() - 8);
    return Supersampled(size.width(), size.height(), kSS, [&](QPainter& p) {
        PaintFrame(p, tank, window);
        PaintGlass(p, window, full);
    });
}

QImage NitrousRack() {
    const QSize size = layout::kBottles.size();
    const int w = size.width(), h = size.height();
    return Supersampled(w, h, kSS, [&](QPainter& p) {
        constexpr int kBottleCount = 5;
        const double bw = 34, gap = 12;
        const double x0 = (w - (kBottleCount * bw + (kBottleCount - 1) * gap)) / 2;
        const double bottom = h - 10;
        // The base plate the rack stands on, and its shadow.
        const QRectF plate(x0 - 12, bottom - 2, kBottleCount * bw + (kBottleCount - 1) * gap + 24, 8);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 90));
        p.drawRoundedRect(plate.translated(1, 2), 3, 3);
        QLinearGradient pg(0, plate.top(), 0, plate.bottom());
        pg.setColorAt(0, QColor(0xb8, 0xbe, 0xca));
        pg.setColorAt(1, QColor(0x3a, 0x40, 0x4c));
        p.setPen(QPen(QColor(0x14, 0x16, 0x1c), 0.8));
        p.setBrush(pg);
        p.drawRoundedRect(plate, 3, 3);
        for (int i = 0; i < kBottleCount; ++i) Bottle(p, x0 + i * (bw + gap), 8, bw, bottom);
        // Two chrome straps hold them all.
        for (double y : {31.0, bottom - 15}) {
            const QRectF strap(x0 - 6, y, kBottleCount * bw + (kBottleCount - 1) * gap + 12, 5);
            QLinearGradient sg(0, strap.top(), 0, strap.bottom());
            sg.setColorAt(0, QColor(0xf0, 0xf2, 0xf6));
            sg.setColorAt(0.5, QColor(0x8a, 0x92, 0xa0));
            sg.setColorAt(1, QColor(0x3a, 0x40, 0x4c));
            p.setPen(QPen(QColor(0x14, 0x16, 0x1c), 0.7));
            p.setBrush(sg);
            p.drawRoundedRect(strap, 2, 2);
            for (double x : {strap.left() + 3, strap.right() - 3}) Bolt(p, QPointF(x, strap.center().y()), 2.2);
        }
    });
}

}  // namespace assetgen::art::sponsor
