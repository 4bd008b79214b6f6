// The small pictures of the race: the start lights, the hare and the things
// left on the road, the gauges, the mirror's dice and the steering wheel.
#include <QConicalGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <functional>

#include "common/dial_paint.h"
#include "common/paint.h"
#include "race/race_art.h"

namespace assetgen::art {

using namespace paint;
using namespace dial;
using namespace race;

namespace {

// Paints the race's small pictures: the start lamp in three states and the light-tree housing with
// its empty sockets, the hare sitting or leaping, an oil spill, debris and a lost exhaust pipe,
// the rev-counter dial, the LED bar's housing and its lit bar, a pod of three small gauges, the
// nitrous bar, the fuzzy dice and the steering wheel. Each public function builds and returns its
// whole image, mostly by handing a drawing lambda to Supersampled with kSS as the factor; OilSpill
// instead draws at kSS times the size and scales down itself. Helpers in the unnamed namespaces
// hold pieces drawn more than once: the lamp's bezel and lens, the needle and the die. Random
// placement comes from Rng objects seeded with fixed numbers, and no state is kept between calls.
constexpr int kSS = 4;  // supersampling of the small pictures

// ---------------------------------------------------------------------------
// The start lights.

void LampBezel(QPainter& p, QPointF c) {
    // Black pressed-steel bezel with a worn rim.
    QRadialGradient bezel(c - QPointF(3, 3), 24);
    // The gradient's centre sits 3 px up and left of the disc's, with radius 24. The disc's
    // lower-right edge lies about 23.5 from it and reaches nearly the darkest stop, while the
    // upper left stays near the lightest.
    bezel.setColorAt(0.0, QColor(0x3a, 0x3c, 0x42));
    bezel.setColorAt(0.8, QColor(0x14, 0x15, 0x18));
    bezel.setColorAt(1.0, QColor(0x06, 0x06, 0x07));
    p.setPen(QPen(QColor(0, 0, 0), 0.8));
    p.setBrush(bezel);
    p.drawEllipse(c, 20.5, 20.5);
    // A conical gradient starting at 135 degrees, with the same light grey at 0 and 1, so the
    // sweep closes without a seam. It is lightest at the upper left and darkest at the 0.5 stop,
    // half a turn round at the lower right.
    QConicalGradient rim(c, 135);
    rim.setColorAt(0.0, QColor(0x8a, 0x8e, 0x96));
    rim.setColorAt(0.25, QColor(0x30, 0x32, 0x38));
    rim.setColorAt(0.5, QColor(0x10, 0x10, 0x12));
    rim.setColorAt(0.75, QColor(0x30, 0x32, 0x38));
    rim.setColorAt(1.0, QColor(0x8a, 0x8e, 0x96));
    p.setPen(QPen(QBrush(rim), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 19.6, 19.6);
    // A dark ring at 16.6, just outside the lens of radius 16 that StartLampPicture draws next,
    // leaves a thin dark gap between lens and rim.
    p.setPen(QPen(QColor(0, 0, 0, 200), 1.5));
    p.drawEllipse(c, 16.6, 16.6);
}

// Fresnel rings and a window glint on the lens.
void LensDetail(QPainter& p, QPointF c, double r, int ringAlpha, int glintAlpha) {
    // Pen and brush are changed below; save and restore hand the caller back its own.
    p.save();
    p.setBrush(Qt::NoBrush);
    for (double k = 0.25; k < 1.0; k += 0.17) {
        p.setPen(QPen(QColor(255, 255, 255, ringAlpha), 0.5));
        p.drawEllipse(c, r * k, r * k);
        p.setPen(QPen(QColor(0, 0, 0, ringAlpha), 0.5));
        p.drawEllipse(c, r * k + 0.6, r * k + 0.6);
    }
    QPainterPath glint;
    // For the lamp's r = 16 and centre 22,22, the glint spans x 10.5 to 24.9 and y 9.2 to 18.0.
    // The gradient runs down from its top edge and fades to clear by c.y − 0.25r, its bottom.
    glint.addEllipse(QRectF(c.x() - r * 0.72, c.y() - r * 0.8, r * 0.9, r * 0.55));
    QLinearGradient g(c.x(), c.y() - r * 0.8, c.x(), c.y() - r * 0.25);
    g.setColorAt(0.0, QColor(255, 255, 255, glintAlpha));
    g.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillPath(glint, g);
    p.restore();
}

// A lamp's lens from its hot centre out to the rim: red, green or dark.
QGradientStops LensStops(StartLamp lamp) {
    // Red and Green return their own hot-to-rim stops. Off breaks out to the dark stops after the
    // switch, which any other value would also reach.
    switch (lamp) {
    case StartLamp::Red:
        return {{0.0, QColor(0xff, 0xf4, 0xd8)}, {0.25, QColor(0xff, 0x9a, 0x60)}, {0.6, QColor(0xf0, 0x2a, 0x14)}, {1.0, QColor(0x8a, 0x08, 0x04)}};
    case StartLamp::Green:
        return {{0.0, QColor(0xf4, 0xff, 0xe8)}, {0.25, QColor(0xa0, 0xff, 0x9a)}, {0.6, QColor(0x22, 0xd0, 0x3a)}, {1.0, QColor(0x06, 0x6a, 0x14)}};
    case StartLamp::Off:
        break;
    }
    return {{0.0, QColor(0x2e, 0x2a, 0x28)}, {0.6, QColor(0x16, 0x14, 0x14)}, {1.0, QColor(0x06, 0x06, 0x06)}};
}

}  // namespace

QImage StartLampPicture(StartLamp lamp) {
    const QPointF c(22, 22);
    const double lens = 16;
    const bool lit = lamp != StartLamp::Off;
    // Every use of the glow colour is under `lit`, so Off never reads the green it is given here.
    const QColor glow = lamp == StartLamp::Red ? QColor(0xff, 0x30, 0x10) : QColor(0x40, 0xff, 0x50);
    QImage img = Supersampled(44, 44, kSS, [&](QPainter& p) {
        auto glowDisc = [&](double r, const QGradientStops& stops) {
            QRadialGradient b(c, r);
            b.setStops(stops);
            p.setPen(Qt::NoPen);
            p.setBrush(b);
            p.drawEllipse(c, r, r);
        };
        // Bloom: the light spills over the bezel.
        if (lit) glowDisc(22, {{0.0, WithAlpha(glow, 200)}, {0.7, WithAlpha(glow, 120)}, {1.0, WithAlpha(glow, 0)}});
        LampBezel(p, c);
        if (lit) {
            // And lights up the bezel's inner rim.
            p.save();
            // Plus adds the glow to the bezel instead of painting over it. The stops stay clear
            // out to 0.55 of radius 21 (about 11.6 px) and peak at 0.82 (about 17.2 px), just
            // outside the lens and its dark ring. Restore puts back normal blending before the
            // lens is drawn.
            p.setCompositionMode(QPainter::CompositionMode_Plus);
            glowDisc(21, {{0.55, WithAlpha(glow, 0)}, {0.82, WithAlpha(glow, 150)}, {1.0, WithAlpha(glow, 40)}});
            p.restore();
        }
        // The centre sits 2 px up and left with radius 17.6, so the hot core lies off centre
        // towards the glint.
        QRadialGradient g(c - QPointF(2, 2), lens * 1.1);
        g.setStops(LensStops(lamp));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, lens, lens);
        // Lit lamps get stronger rings and glint, 26 and 120 against the dark lamp's 14 and 70.
        LensDetail(p, c, lens, lit ? 26 : 14, lit ? 120 : 70);
    });
    return img;
}

QImage LightTreeHousing() {
    // Three socket centres 55 apart, down the middle of the 100-wide picture. With the visor's
    // outer radius 26, each reaches from x 24 to 76, inside the housing box that spans 18 to 82.
    constexpr QPointF kSockets[] = {{50, 40}, {50, 95}, {50, 150}};
    return Supersampled(100, 190, kSS, [&](QPainter& p) {
        // Pole stub and its clamp.
        QLinearGradient pole(43, 0, 57, 0);
        pole.setColorAt(0.0, QColor(0x30, 0x32, 0x38));
        pole.setColorAt(0.35, QColor(0xa0, 0xa6, 0xb0));
        pole.setColorAt(1.0, QColor(0x22, 0x24, 0x2a));
        p.setPen(Qt::NoPen);
        p.setBrush(pole);
        // The pole stub runs from y 172 to the picture's foot at 190. It is drawn before the box,
        // whose bottom at 174 covers its top.
        p.drawRect(QRectF(43, 172, 14, 18));
        p.setBrush(QColor(0x18, 0x19, 0x1c));
        p.drawRoundedRect(QRectF(38, 172, 24, 6), 1.5, 1.5);
        // Housing: a deep black box with a bevelled front and amber edge markings.
        const QRectF box(18, 6, 64, 168);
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
            p.save();
            // The clip keeps the stripes 10 px clear of the top and bottom, where the box's
            // corners round with radius 8. Each stripe is a parallelogram rising 4 over its 4 px
            // width, stepped every 8 px. The first one starts at y 2, above the clip, so the
            // clipped band begins striped.
            p.setClipRect(QRectF(x, box.top() + 10, 4, box.height() - 20));
            p.fillRect(QRectF(x, box.top(), 4, box.height()), QColor(0x14, 0x14, 0x16));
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
            p.drawRect(x < 50 ? QRectF(x + 5, 13.5, 14, 5) : QRectF(x - 19, 13.5, 14, 5));
            p.drawRoundedRect(QRectF(x - 6, 10, 12, 12), 3, 3);
            QRadialGradient b(QPointF(x - 1, 15), 5);
            b.setColorAt(0.0, QColor(0x8a, 0x70, 0x40));
            b.setColorAt(1.0, QColor(0x2a, 0x20, 0x10));
            p.setPen(Qt::NoPen);
            p.setBrush(b);
            p.drawEllipse(QPointF(x, 16), 3.8, 3.8);
        }
        // Sockets: recessed rings, each under a visor.
        for (QPointF c : kSockets) {
            // Flat and dark out to 0.80 of 23 (18.4 px), then a lighter lip out to the rim.
            QRadialGradient well(c, 23);
            well.setColorAt(0.80, QColor(0x02, 0x02, 0x03));
            well.setColorAt(0.93, QColor(0x0c, 0x0c, 0x0e));
            well.setColorAt(1.0, QColor(0x2a, 0x2c, 0x32));
            p.setPen(Qt::NoPen);
            p.setBrush(well);
            p.drawEllipse(c, 23, 23);
            // The visor is a band between radii 22.5 and 26 over 8 to 172 degrees. This is the
            // same orientation in which SteeringWheel's 85 to 95 band is its twelve o'clock
            // marker, so the visor arches over the socket's top. Its gradient darkens from c.y −
            // 26 down to c.y − 10.
            const QPainterPath visor = ArcBand(c, 26, 22.5, 8, 172);
            QLinearGradient vg(0, c.y() - 26, 0, c.y() - 10);
            vg.setColorAt(0.0, QColor(0x4a, 0x4e, 0x58));
            vg.setColorAt(1.0, QColor(0x0e, 0x0f, 0x12));
            p.setPen(QPen(QColor(0, 0, 0), 0.7));
            p.setBrush(vg);
            p.drawPath(visor);
            // Four screws holding the lamp.
            for (int k = 0; k < 4; ++k) {
                // The screws stand at 45, 135, 225 and 315 degrees, radius 21.5. That is on the
                // well's lighter lip, which starts at 0.93 × 23, about 21.4.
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
    // Both poses share this lambda. The sitting pose returns early, so the leaping code below runs
    // only when `leaping` is set.
    return Supersampled(36, 40, kSS, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        if (!leaping) {
            p.setBrush(QColor(0, 0, 0, 70));
            p.drawEllipse(QPointF(20, 33), 12, 4.5);
            // Haunch and back, hunched.
            QPainterPath body;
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
            p.drawEllipse(QPointF(10, 18), 6.2, 5.2);
            p.setBrush(belly);
            p.drawEllipse(QPointF(5.6, 20), 2.2, 1.8);
            // Two ears: the first is darker and drawn first, and the second, 2.5 px further right,
            // overlaps it. Each tip's dark spot sits at root + (4 + 3i, −11.5), beside the curve's
            // end at root + (4 + 3i, −12).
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
                p.drawEllipse(root + QPointF(4 + i * 3, -11.5), 1.2, 0.9);
            }
            // The eye, with a 0.4 px highlight offset up and left so it catches the same light as
            // the fur gradients.
            p.setBrush(QColor(0x10, 0x0c, 0x08));
            p.drawEllipse(QPointF(8, 16.8), 1.2, 1.2);
            p.setBrush(QColor(255, 255, 255, 200));
            p.drawEllipse(QPointF(7.6, 16.4), 0.4, 0.4);
            // White scut.
            p.setBrush(QColor(0xf4, 0xf0, 0xe8));
            p.drawEllipse(QPointF(30.5, 27), 2.4, 2.2);
            return;
        }
        // Leaping left: stretched out, hind legs kicked back, dust behind.
        for (int i = 0; i < 7; ++i) {
            const QPointF c(27 + i * 1.3 - (i % 3), 32 + (i % 2) * 2 - i * 0.4);
            QRadialGradient d(c, 5 + i * 0.6);
            d.setColorAt(0.0, QColor(0xc8, 0xb8, 0x98, 120 - i * 10));
            d.setColorAt(1.0, QColor(0xc8, 0xb8, 0x98, 0));
            p.setBrush(d);
            p.drawEllipse(c, 5 + i * 0.6, 4 + i * 0.4);
        }
        p.setBrush(QColor(0, 0, 0, 50));
        p.drawEllipse(QPointF(18, 36), 13, 2.8);
        QPainterPath body;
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
        p.drawLine(QPointF(26, 22), QPointF(33, 28));
        p.setPen(QPen(Shade(fur, -0.1), 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(24, 23), QPointF(31, 30));
        p.setPen(QPen(belly, 1.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(9, 22), QPointF(3, 27));
        p.drawLine(QPointF(11, 23), QPointF(6, 28.5));
        p.setPen(Qt::NoPen);
        // Head and ears flat back.
        p.setBrush(fur);
        p.drawEllipse(QPointF(6, 17), 5, 4.2);
        for (int i = 0; i < 2; ++i) {
            QPainterPath ear;
            ear.moveTo(8, 14 + i);
            ear.cubicTo(12, 10 + i, 17, 9 + i * 1.5, 21, 10 + i * 1.5);
            ear.cubicTo(17, 12 + i, 13, 14 + i, 9, 16 + i);
            ear.closeSubpath();
            p.setBrush(i == 0 ? Shade(fur, -0.15) : fur);
            p.drawPath(ear);
        }
        // The dark ear tip sits by the ears' ends at about 21,10. The eye is at 4.5,16 and the
        // scut at 29,18.5, the body's rear.
        p.setBrush(QColor(0x1a, 0x14, 0x10));
        p.drawEllipse(QPointF(20.5, 10.5), 1.2, 0.8);
        p.setBrush(QColor(0x10, 0x0c, 0x08));
        p.drawEllipse(QPointF(4.5, 16), 1.1, 1.1);
        p.setBrush(QColor(0xf4, 0xf0, 0xe8));
        p.drawEllipse(QPointF(29, 18.5), 2.3, 2.1);
    });
}

// The outline takes 73 samples, i = 0..72. i = 72 lands at angle 2π, on the same point as i = 0,
// so the path closes where it began.
QImage OilSpill() {
    // A bold blob: a wobbly outline from low-frequency noise, plus a few drops.
    QPainterPath blob;
    const QPointF c(48, 36);
    for (int i = 0; i <= 72; ++i) {
        const double a = i * 2 * kPi / 72;
        // The noise is sampled round circles in noise space, of radius 1.6 about 5,5 and radius 4
        // about 9,9, so the wobble meets itself at the start without a step. If ValueNoise gives
        // 0..1, n stays within 0..0.85 and r within 0.62..0.98. The half-axes then stay under 45 x
        // 33 about 48,36, inside the 96 x 72 picture.
        const double n = ValueNoise(std::cos(a) * 1.6 + 5, std::sin(a) * 1.6 + 5, 601) * 0.55 +
                         ValueNoise(std::cos(a) * 4 + 9, std::sin(a) * 4 + 9, 602) * 0.3;
        const double r = 0.62 + n * 0.42;
        const QPointF q = c + QPointF(std::cos(a) * 45 * r, std::sin(a) * 33 * r);
        if (i == 0) blob.moveTo(q);
        else blob.lineTo(q);
    }
    blob.closeSubpath();
    QPainterPath drops;
    drops.addEllipse(QPointF(10, 60), 4, 3);
    drops.addEllipse(QPointF(86, 12), 3.5, 2.6);
    drops.addEllipse(QPointF(84, 60), 2.4, 2);
    drops.addEllipse(QPointF(16, 12), 2.2, 1.8);
    QPainterPath all = blob;
    all.addPath(drops);

    // Rainbow sheen where the film is thin: fine bands of hue that follow the
    // film's thickness, only over part of the pool.
    QImage sheen = Canvas(96 * kSS, 72 * kSS);
    for (int y = 0; y < sheen.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(sheen.scanLine(y));
        for (int x = 0; x < sheen.width(); ++x) {
            const float fx = x / float(kSS), fy = y / float(kSS);
            // thickness runs through about four and a half sine bands, and squaring `ring` narrows
            // each bright band. `mask` is 0 where the second noise is below 0.45 and 1 from 0.70
            // up, since (0.70 − 0.45) × 4 = 1, so only part of the pool shimmers.
            const float thickness = Fbm(fx / 24.0f, fy / 16.0f, 3, 603) * 4.5f;
            const float mask = std::clamp((Fbm(fx / 26.0f, fy / 20.0f, 2, 604) - 0.45f) * 4.0f, 0.0f, 1.0f);
            const float ring = 0.5f + 0.5f * std::sin(thickness * 2.0f * float(kPi));
            const float strength = ring * ring * mask;
            // fmod keeps the hue in 0..1 as it wraps. The fx/150 term shifts the hue by up to 0.64
            // across the 96 px.
            const QColor hue = QColor::fromHsvF(std::fmod(thickness * 0.4f + fx / 150.0f, 1.0f), 0.75, 1.0);
            const int a = int(strength * 85);
            // The channels are scaled by a/255, the premultiplied form, with alpha at most 85.
            line[x] = qRgba(hue.red() * a / 255, hue.green() * a / 255, hue.blue() * a / 255, a);
        }
    }

    QImage img = Canvas(96 * kSS, 72 * kSS);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // After scaling by kSS, the paths below, made in picture pixels, land on the 384 x 288 canvas.
    p.scale(kSS, kSS);
    // Dark wet edge soaking into the asphalt round the pool.
    p.setPen(QPen(QColor(0x08, 0x08, 0x0a, 90), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(all);
    QRadialGradient g(c - QPointF(8, 6), 52);
    g.setColorAt(0.0, QColor(0x1e, 0x20, 0x28));
    g.setColorAt(0.7, QColor(0x0a, 0x0b, 0x10));
    g.setColorAt(1.0, QColor(0x04, 0x04, 0x06));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(all);
    // The clip is the blob alone, so the drops get no sheen or gloss. resetTransform draws the
    // already full-size sheen image 1:1, and Screen only brightens. Restore brings back the scale
    // and normal blending, while the clip, set before save, still holds for the gloss.
    p.setClipPath(blob);
    p.save();
    p.resetTransform();
    p.setCompositionMode(QPainter::CompositionMode_Screen);
    p.drawImage(0, 0, sheen);
    p.restore();
    // Gloss: the sky's reflection in soft streaks.
    QLinearGradient gl(20, 14, 60, 40);
    gl.setColorAt(0.0, QColor(255, 255, 255, 0));
    gl.setColorAt(0.45, QColor(255, 255, 255, 80));
    gl.setColorAt(0.55, QColor(255, 255, 255, 0));
    p.setBrush(gl);
    p.drawEllipse(QPointF(40, 28), 22, 7);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QPointF(30, 24), 5, 1.8);
    p.drawEllipse(QPointF(62, 44), 2.5, 1.2);
    p.end();
    // The hand-made supersampling ends here: 384 x 288 is scaled smoothly down to 96 x 72.
    return img.scaled(96, 72, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage DebrisPicture() {
    return Supersampled(40, 40, kSS, [](QPainter& p) {
        // One generator feeds every shard in turn, so changing a draw count shifts all the shards
        // after it.
        Rng rng(610);
        // Bent shards of sheet metal: some painted, some bare.
        const QColor paints[] = {QColor(0x9a, 0xa2, 0xae), QColor(0xb0, 0x24, 0x1c), QColor(0x60, 0x66, 0x70), QColor(0xc8, 0xcc, 0xd2)};
        const QPointF spots[] = {{9, 9}, {29, 8}, {31, 28}, {11, 30}, {20, 18}, {5, 21}};
        // Six shards at fixed spots, coloured paints[i % 4], so the last two repeat the first two
        // colours. Vertices are spaced evenly round a turn, each jittered by up to 0.4 radian and
        // set at size × 0.5..1.2. With size up to 8, a vertex lies at most 9.6 px from its spot.
        for (int i = 0; i < 6; ++i) {
            QPainterPath shard;
            const int n = rng.Int(4, 6);
            const double size = rng.Uniform(4.5, 8);
            for (int k = 0; k < n; ++k) {
                const double a = k * 2 * kPi / n + rng.Uniform(-0.4, 0.4);
                const QPointF q = spots[i] + QPointF(std::cos(a), std::sin(a)) * size * rng.Uniform(0.5, 1.2);
                if (k == 0) shard.moveTo(q);
                else shard.lineTo(q);
            }
            shard.closeSubpath();
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 90));
            // The shadow is the shard moved 1.2,1.5, drawn first, so the lower-right edge shows
            // dark.
            p.drawPath(shard.translated(1.2, 1.5));
            const QColor c = paints[i % 4];
            const QRectF b = shard.boundingRect();
            QLinearGradient g(b.topLeft(), b.bottomRight());
            g.setColorAt(0.0, Shade(c, 0.45));
            g.setColorAt(0.5, c);
            g.setColorAt(1.0, Shade(c, -0.5));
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
        // The bolt is drawn in a frame turned 30 degrees about 21,30. The shank runs along x 0..10
        // with slanted threads from x 4, and the hex head is centred at −2.2, so it overlaps the
        // shank's start. Restore returns to the picture's frame for the nut.
        p.translate(21, 30);
        p.rotate(-30);
        p.setBrush(QColor(0, 0, 0, 90));
        p.drawRect(QRectF(1.2, -1.4, 11, 3.4));
        QLinearGradient shank(0, -1.6, 0, 1.6);
        shank.setColorAt(0.0, QColor(0xe0, 0xe4, 0xea));
        shank.setColorAt(0.5, QColor(0x8a, 0x90, 0x9a));
        shank.setColorAt(1.0, QColor(0x40, 0x44, 0x4c));
        p.setBrush(shank);
        p.drawRect(QRectF(0, -1.6, 10, 3.2));
        p.setPen(QPen(QColor(0x30, 0x32, 0x38, 160), 0.4));
        for (double x = 4; x < 10; x += 0.9) p.drawLine(QPointF(x, -1.6), QPointF(x - 0.5, 1.6));
        p.setPen(QPen(QColor(0x30, 0x32, 0x38), 0.5));
        QPolygonF hex;
        for (int k = 0; k < 6; ++k) hex << QPointF(-2.2 + 2.4 * std::cos(k * kPi / 3), 2.4 * std::sin(k * kPi / 3));
        QRadialGradient hg(QPointF(-2.8, -0.8), 3);
        hg.setColorAt(0.0, QColor(0xf0, 0xf2, 0xf6));
        hg.setColorAt(1.0, QColor(0x60, 0x66, 0x70));
        p.setBrush(hg);
        p.drawPolygon(hex);
        p.restore();
        QPolygonF nut;
        // The nut's hexagon is turned by 0.3 radian so it does not sit square with the bolt head,
        // and a dark hole of radius 1 marks its middle.
        for (int k = 0; k < 6; ++k) nut << QPointF(31 + 2.4 * std::cos(k * kPi / 3 + 0.3), 33 + 2.4 * std::sin(k * kPi / 3 + 0.3));
        p.setPen(QPen(QColor(0x30, 0x32, 0x38), 0.5));
        p.setBrush(QColor(0xa8, 0xae, 0xb8));
        p.drawPolygon(nut);
        p.setBrush(QColor(0x20, 0x22, 0x26));
        p.drawEllipse(QPointF(31, 33), 1.0, 1.0);
    });
}

QImage LoosePipe() {
    return Supersampled(14, 48, kSS, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 90));
        p.drawRoundedRect(QRectF(3.2, 3, 9, 44), 3, 3);
        // Each call spans the gradient over the piece's own width, so every piece gets its
        // highlight at 20 % across. For chrome(1, 13) that is x 3.4.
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
        p.drawRect(QRectF(4.5, 3, 5, 17));
        p.setBrush(QColor(0x6a, 0x4a, 0x30));
        p.drawRect(QRectF(4.5, 3, 5, 1.5));
        p.setBrush(chrome(3, 11));
        p.drawRoundedRect(QRectF(3, 1.5, 8, 2.2), 0.8, 0.8);
        p.setBrush(QColor(0x20, 0x22, 0x26));
        p.drawEllipse(QPointF(4, 2.6), 0.5, 0.5);
        p.drawEllipse(QPointF(10, 2.6), 0.5, 0.5);
        p.setBrush(chrome(1, 13));
        p.drawRoundedRect(QRectF(1, 18, 12, 22), 4, 4);
        p.setPen(QPen(QColor(0x20, 0x24, 0x2a, 140), 0.4));
        p.drawLine(QPointF(1.2, 21), QPointF(12.8, 21));
        p.drawLine(QPointF(1.2, 37), QPointF(12.8, 37));
        p.setPen(Qt::NoPen);
        p.setBrush(chrome(4, 10));
        p.drawRect(QRectF(4, 39.5, 6, 6.5));
        p.setBrush(QColor(0x14, 0x14, 0x16));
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





// Qt's y axis points down, so rotate(-deg) turns a maths-orientation angle into the same direction
// on screen. The shadow polygon lies 1 to 3 px to one side of the needle in its own frame, so it
// turns with it. The tail reaches 0.18 of the length behind the hub, and the hub is drawn after
// restore, over the needle's root.
void Needle(QPainter& p, QPointF c, double length, double deg, const QColor& colour) {
    p.save();
    p.translate(c);
    p.rotate(-deg);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawPolygon(QPolygonF({QPointF(-length * 0.18, 1.8), QPointF(length, 0.9), QPointF(length, 1.9), QPointF(-length * 0.18, 3.2)}));
    p.setBrush(colour);
    p.drawPolygon(QPolygonF({QPointF(-length * 0.18, -1.4), QPointF(length, -0.4), QPointF(length, 0.4), QPointF(-length * 0.18, 1.4)}));
    p.restore();
    QRadialGradient hub(c - QPointF(0.8, 0.8), 4);
    hub.setColorAt(0.0, QColor(0x9a, 0xa2, 0xb0));
    hub.setColorAt(1.0, QColor(0x10, 0x12, 0x16));
    p.setBrush(hub);
    p.drawEllipse(c, 3.2, 3.2);
}

}  // namespace

QImage RevCounterDial() {
    const QPointF c(90, 90);
    return Supersampled(180, 180, kSS, [&](QPainter& p) {
        ChromeBezel(p, c, 89.5, 82);
        Face(p, c, 82, QColor(0x24, 0x28, 0x32));
        // Fine concentric brushing on the face.
        p.setBrush(Qt::NoBrush);
        // Rings every 2.2 px from 6 to about 79. Their alpha of 4 + 4 sin(0.7r), cut to an int,
        // runs between 0 and 8, so the brushing shimmers in bands.
        for (double r = 6; r < 80; r += 2.2) {
            p.setPen(QPen(QColor(255, 255, 255, int(4 + 4 * std::sin(r * 0.7))), 0.5));
            p.drawEllipse(c, r, r);
        }
        // The red zone from 7.7 to 9.
        QRadialGradient rg(c, 76);
        rg.setColorAt(0.84, QColor(0x8a, 0x10, 0x08));
        rg.setColorAt(1.0, QColor(0xff, 0x3a, 0x20));
        p.setPen(Qt::NoPen);
        p.setBrush(rg);
        // DialAngle gives 225 − 30v degrees: 0 at 225 (lower left), 7.7 at −6, and 9 at −45 (lower
        // right), a 270 degree sweep clockwise. The band lies between radii 64 and 76. The 0.84
        // stop (about 63.8 px) starts it deep at the inner edge, brightening outwards.
        p.drawPath(ArcBand(c, 76, 64, DialAngle(7.7), DialAngle(9.0)));
        // A faint amber band along the working range.
        p.setBrush(WithAlpha(kAmber, 110));
        // A thin band between radii 74 and 76, ending at 7.7 where the red zone begins.
        p.drawPath(ArcBand(c, 76, 74, DialAngle(0), DialAngle(7.7)));
        // Ticks: every 100 rpm, longer at 500 and at each thousand.
        for (int i = 0; i <= 90; ++i) {
            const double v = i / 10.0;
            const bool major = i % 10 == 0, half = i % 5 == 0;
            const double len = major ? 13 : half ? 8 : 4.5;
            const QColor col = v >= 7.7 ? QColor(0xff, 0xe0, 0xd8) : QColor(0xf0, 0xf0, 0xf0);
            p.setPen(QPen(col, major ? 2.4 : half ? 1.5 : 0.8, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(Polar(c, 77, DialAngle(v)), Polar(c, 77 - len, DialAngle(v)));
        }
        // Numbers.
        const QFont f = UiFont(17, true, false);
        for (int v = 0; v <= 9; ++v) {
            // Numbers stand at radius 52, inside the ticks, each over a shadow moved 0.8,1. Only 8
            // and 9 are red, though the zone starts at 7.7.
            const QPointF at = Polar(c, 52, DialAngle(v));
            const QPainterPath t = TextPath(QString::number(v), f, at);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 150));
            p.drawPath(t.translated(0.8, 1));
            p.setBrush(v >= 8 ? QColor(0xff, 0x50, 0x38) : kText);
            p.drawPath(t);
        }
        p.setFont(UiFont(8, true));
        p.setPen(kDimText);
        p.drawText(QRectF(c.x() - 40, c.y() + 22, 80, 12), Qt::AlignCenter, QStringLiteral("x1000 r/min"));
        p.setFont(UiFont(10, true, true));
        p.setPen(WithAlpha(kAmber, 220));
        p.drawText(QRectF(c.x() - 40, c.y() - 36, 80, 14), Qt::AlignCenter, QStringLiteral("KIRIVO"));
        // The hub's seat: the screen draws the needle and its cap here.
        QRadialGradient seat(c, 14);
        seat.setColorAt(0.0, QColor(0x02, 0x02, 0x03));
        seat.setColorAt(0.8, QColor(0x0a, 0x0b, 0x0e));
        seat.setColorAt(1.0, QColor(0x30, 0x34, 0x3c, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(seat);
        p.drawEllipse(c, 14, 14);
        GlassGlint(p, c, 82, 46);
    });
}

namespace {
// 27 segments, each 4 wide on a pitch of 5. The last starts at 26 × 5 = 130 and ends at 134, the
// width of both the housing's window and DigitalGaugeBar.
constexpr int kSegPitch = 5, kSegWidth = 4, kSegCount = 27;  // 26 x 5 + 4 = 134
}  // namespace

QImage DigitalGaugeHousing() {
    return Supersampled(200, 44, kSS, [](QPainter& p) {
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
            // The figures span the window: v = 0 sits at x 8, its left edge, and v = 9 at 8 + 134
            // = 142, its right edge.
            const double x = 8 + v * 134.0 / 9.0;
            p.setPen(v >= 8 ? QColor(0xff, 0x60, 0x48) : kDimText);
            p.drawText(QRectF(x - 6, 2.5, 12, 8), Qt::AlignCenter, QString::number(v));
        }
        // The dark window and its unlit segments.
        const QRectF win(8, 12, 134, 20);
        p.setPen(QPen(QColor(0x50, 0x56, 0x62), 0.8));
        p.setBrush(QColor(0x03, 0x04, 0x05));
        p.drawRect(win.adjusted(-1, -1, 1, 1));
        for (int i = 0; i < kSegCount; ++i) {
            const QRectF seg(win.left() + i * kSegPitch, win.top() + 1.5, kSegWidth, win.height() - 3);
            p.setPen(Qt::NoPen);
            // Unlit segments are green for 0..16, amber for 17..22 and red for 23..26, that is 17,
            // 6 and 4 of the 27.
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
        p.setPen(QColor(0, 0, 0, 160));
        // The label is drawn twice, a dark copy 1 px lower first as its shadow.
        p.drawText(QRectF(146, 13.5, 50, 18), Qt::AlignCenter, QStringLiteral("RPM"));
        p.setPen(kText);
        p.drawText(QRectF(146, 12.5, 50, 18), Qt::AlignCenter, QStringLiteral("RPM"));
        p.setFont(UiFont(5, true));
        p.setPen(kDimText);
        p.drawText(QRectF(146, 31, 50, 8), Qt::AlignCenter, QStringLiteral("x1000"));
    });
}

QImage DigitalGaugeBar() {
    QImage img = Supersampled(134, 20, kSS, [](QPainter& p) {
        for (int i = 0; i < kSegCount; ++i) {
            // With t = i/26: segments 0..14 (t up to 0.538) blend green to lime, 15..20
            // (0.577..0.769) lime to yellow, and 21..26 (0.808..1) orange to red. For example, i =
            // 18 gives t 0.692 and a blend of 0.57 from lime towards yellow.
            const double t = i / double(kSegCount - 1);
            QColor c;
            if (t < 0.55) c = Blend(QColor(0x30, 0xf0, 0x50), QColor(0xa8, 0xf8, 0x30), t / 0.55);
            else if (t < 0.8) c = Blend(QColor(0xa8, 0xf8, 0x30), QColor(0xff, 0xc8, 0x20), (t - 0.55) / 0.25);
            else c = Blend(QColor(0xff, 0x90, 0x20), QColor(0xff, 0x28, 0x18), (t - 0.8) / 0.2);
            // Segments sit at i × 5 from the bar's own left edge. The glow rect reaches 0.8 px
            // into each 1 px gap and 1.5 px above and below.
            const QRectF seg(i * kSegPitch, 1.5, kSegWidth, 17);
            // Glow into the gaps, then the lit segment with a bright core.
            p.setPen(Qt::NoPen);
            p.setBrush(WithAlpha(c, 70));
            p.drawRect(seg.adjusted(-0.8, -1.5, 0.8, 1.5));
            QLinearGradient g(0, seg.top(), 0, seg.bottom());
            g.setColorAt(0.0, Shade(c, -0.2));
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
    return Supersampled(190, 90, kSS, [](QPainter& p) {
        // A carbon pod holding three small gauges.
        QPainterPath pod;
        pod.addRoundedRect(QRectF(1, 6, 188, 80), 30, 30);
        QLinearGradient pg(0, 6, 0, 86);
        pg.setColorAt(0.0, QColor(0x30, 0x33, 0x3a));
        pg.setColorAt(0.5, QColor(0x18, 0x1a, 0x1f));
        pg.setColorAt(1.0, QColor(0x0a, 0x0b, 0x0d));
        p.setPen(QPen(QColor(0x04, 0x04, 0x05), 1));
        p.setBrush(pg);
        p.drawPath(pod);
        p.save();
        p.setClipPath(pod);
        p.setPen(QPen(QColor(255, 255, 255, 12), 1));
        // Diagonal lines every 4 px, clipped to the pod, give a weave. They start at x −90 so the
        // lines also cover the pod's left end. Restore lifts the clip before the gauges.
        for (double x = -90; x < 190; x += 4) p.drawLine(QPointF(x, 6), QPointF(x + 80, 86));
        p.restore();
        struct Small {
            QPointF c;
            double r;
            const char* label;
            const char* unit;
            double lo, hi, value, redFrom;
            const char* marks[3];
        };
        // ÖLJY has redFrom 99, above its hi of 8, so it gets no red band. The labels are UTF-8
        // literals with non-ASCII letters, read through QString::fromUtf8.
        const Small gauges[] = {
            {{34, 48}, 28, "ÖLJY", "bar", 0, 8, 4.6, 99, {"0", "4", "8"}},
            {{95, 44}, 34, "AHTO", "bar", -1, 2, 1.3, 1.6, {"-1", "0,5", "2"}},
            {{156, 48}, 28, "VESI", "°C", 40, 120, 88, 105, {"40", "80", "120"}},
        };
        for (const Small& g : gauges) {
            ChromeBezel(p, g.c, g.r + 3, g.r);
            Face(p, g.c, g.r, QColor(0x24, 0x28, 0x32));
            // A 240 degree sweep from the lower left.
            auto angle = [&](double v) { return 210.0 - (v - g.lo) / (g.hi - g.lo) * 240.0; };
            if (g.redFrom < g.hi) {
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(0xe0, 0x30, 0x20));
                p.drawPath(ArcBand(g.c, g.r - 3, g.r - 7, angle(g.redFrom), angle(g.hi)));
            }
            // Nine ticks from lo to hi. The majors at i = 0, 4 and 8 fall on lo, the middle and
            // hi, where the three marks are lettered.
            for (int i = 0; i <= 8; ++i) {
                const double v = g.lo + (g.hi - g.lo) * i / 8.0;
                const bool major = i % 4 == 0;
                p.setPen(QPen(kText, major ? 1.4 : 0.7, Qt::SolidLine, Qt::FlatCap));
                p.drawLine(Polar(g.c, g.r - 3, angle(v)), Polar(g.c, g.r - (major ? 9 : 6), angle(v)));
            }
            // Only AHTO, with r 34, gets the larger fonts; the two 28 px gauges get the smaller
            // ones.
            p.setFont(UiFont(g.r > 30 ? 7 : 6, true));
            p.setPen(kText);
            for (int i = 0; i < 3; ++i) {
                const QPointF at = Polar(g.c, g.r - 15, angle(g.lo + (g.hi - g.lo) * i / 2.0));
                p.drawText(QRectF(at.x() - 10, at.y() - 5, 20, 10), Qt::AlignCenter, QString::fromUtf8(g.marks[i]));
            }
            p.setFont(UiFont(g.r > 30 ? 8 : 7, true));
            p.setPen(kAmber);
            p.drawText(QRectF(g.c.x() - 20, g.c.y() + g.r * 0.3, 40, 10), Qt::AlignCenter, QString::fromUtf8(g.label));
            p.setFont(UiFont(5, false));
            p.setPen(kDimText);
            p.drawText(QRectF(g.c.x() - 20, g.c.y() + g.r * 0.3 + 9, 40, 8), Qt::AlignCenter, QString::fromUtf8(g.unit));
            // The needle is r − 5 long and is drawn before the glint so the glass lies over it.
            Needle(p, g.c, g.r - 5, angle(g.value), QColor(0xff, 0x6a, 0x20));
            GlassGlint(p, g.c, g.r, 46);
        }
    });
}

QImage NitrousBar() {
    return Supersampled(180, 16, kSS, [](QPainter& p) {
        const QRectF tube(0.5, 1, 179, 14);
        // The glowing charge: deep violet at the bottom of the bottle, icy blue at the top.
        QLinearGradient fill(0, 0, 180, 0);
        // The fill's gradient runs along x, from violet at 0 to blue at 180. The `round` overlay
        // then shades across the tube's height.
        fill.setColorAt(0.0, QColor(0x5a, 0x1c, 0xc8));
        fill.setColorAt(0.5, QColor(0x50, 0x48, 0xf0));
        fill.setColorAt(1.0, QColor(0x3a, 0xb8, 0xff));
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(tube, 4, 4);
        // Round shading of the tube and its bright core line.
        QLinearGradient round(0, tube.top(), 0, tube.bottom());
        round.setColorAt(0.0, QColor(255, 255, 255, 90));
        round.setColorAt(0.25, QColor(255, 255, 255, 20));
        round.setColorAt(0.55, QColor(0, 0, 0, 0));
        round.setColorAt(1.0, QColor(0, 0, 20, 150));
        p.setBrush(round);
        p.drawRoundedRect(tube, 4, 4);
        p.fillRect(QRectF(3, 5.4, 174, 1.3), QColor(0xe8, 0xf0, 0xff, 150));
        // Bubbles rising through the gas.
        Rng rng(620);
        // 34 bubbles from the 620-seeded generator, kept 4 px inside the tube's ends and edges.
        for (int i = 0; i < 34; ++i) {
            const QPointF c(rng.Uniform(4, 176), rng.Uniform(4, 12));
            const double r = rng.Uniform(0.5, 1.4);
            p.setPen(QPen(QColor(255, 255, 255, 120), 0.3));
            p.setBrush(QColor(255, 255, 255, 40));
            p.drawEllipse(c, r, r);
        }
        // Chevrons pointing the way the gas flows.
        p.setPen(QPen(QColor(255, 255, 255, 46), 1.2));
        // Six chevrons, at x 40, 64, 88, 112, 136 and 160. They start clear of the N₂O label,
        // which ends at x 39.
        for (double x = 40; x < 176; x += 24) {
            p.drawLine(QPointF(x, 4), QPointF(x + 4, 8));
            p.drawLine(QPointF(x + 4, 8), QPointF(x, 12));
        }
        p.setFont(UiFont(9, true, true));
        p.setPen(QColor(255, 255, 255, 200));
        p.drawText(QRectF(5, 1, 34, 14), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("N₂O"));
        p.setPen(QPen(QColor(0x10, 0x08, 0x30), 0.8));
        p.setBrush(Qt::NoBrush);
        // The outline is drawn last so it lies over the fill, the bubbles and the label's edge.
        p.drawRoundedRect(tube, 4, 4);
    });
}

// ---------------------------------------------------------------------------
// The mirror's dice and the steering wheel.

namespace {

// A fuzzy die seen from a little above and to the side: three faces and
// their pips, and a fringe of fur round the outline.
void FuzzyDie(QPainter& p, QPointF c, double s, double tilt, const QColor& fur, const QColor& pip, int front, int top, int side) {
    p.save();
    p.translate(c);
    p.rotate(tilt);
    // The front face is moved down by 0.3d so the die, with its top face, stays roughly centred on
    // c. The receding faces sit `back`, up and right by d. For a 20 px die, d is 6.4 and the front
    // face is shifted by 1.92.
    const double d = s * 0.32;  // depth of the receding faces
    const QPointF fTL(-s / 2, -s / 2 + d * 0.3), fTR(s / 2, -s / 2 + d * 0.3), fBR(s / 2, s / 2 + d * 0.3), fBL(-s / 2, s / 2 + d * 0.3);
    const QPointF back(d, -d);
    const QPolygonF frontFace({fTL, fTR, fBR, fBL});
    const QPolygonF topFace({fTL, fTL + back, fTR + back, fTR});
    const QPolygonF sideFace({fTR, fTR + back, fBR + back, fBR});
    QPainterPath outline;
    outline.addPolygon(frontFace.united(topFace).united(sideFace));
    // Fur: many short hairs round the outline in the die's colour.
    Rng rng(static_cast<uint64_t>(c.x() * 31 + c.y() * 7));
    const QPolygonF edge = outline.toFillPolygon();
    // Hairs every 0.35 px along the outline, in two passes: darker and up to 2.8 long, then
    // lighter and up to 2.0. The faces are painted afterwards over the inner ends, so only the
    // outward half of each hair is left as a fringe.
    for (int pass = 0; pass < 2; ++pass) {
        p.setPen(QPen(pass == 0 ? Shade(fur, -0.35) : Shade(fur, 0.1), pass == 0 ? 0.6 : 0.4, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i + 1 < edge.size(); ++i) {
            const QPointF a = edge[i], b = edge[i + 1];
            const double len = std::hypot(b.x() - a.x(), b.y() - a.y());
            for (double t = 0; t < len; t += 0.35) {
                const QPointF q = a + (b - a) * (t / len);
                const double ang = rng.Uniform(0, 2 * kPi);
                p.drawLine(q, q + QPointF(std::cos(ang), std::sin(ang)) * rng.Uniform(1.0, pass == 0 ? 2.8 : 2.0));
            }
        }
    }
    auto face = [&](const QPolygonF& poly, double light) {
        QLinearGradient g(poly.boundingRect().topLeft(), poly.boundingRect().bottomRight());
        g.setColorAt(0.0, Shade(fur, light + 0.12));
        g.setColorAt(1.0, Shade(fur, light - 0.18));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPolygon(poly);
    };
    // The top face is lightened by 0.22 and the side darkened by 0.32, so the light falls from
    // above and the left.
    face(frontFace, 0.0);
    face(topFace, 0.22);
    face(sideFace, -0.32);
    // Pips, laid out on each face through the face's own corner vectors.
    auto pips = [&](QPointF origin, QPointF ux, QPointF uy, int n, double rx, double ry) {
        // Each row n gives n pip positions as fractions along the face's ux and uy. Row 0 is
        // empty, so n must lie in 0..6. For example, three pips fall on the diagonal at 0.25, 0.5
        // and 0.75.
        static const double layouts[7][6][2] = {
            {}, {{0.5, 0.5}}, {{0.27, 0.27}, {0.73, 0.73}}, {{0.25, 0.25}, {0.5, 0.5}, {0.75, 0.75}},
            {{0.27, 0.27}, {0.73, 0.27}, {0.27, 0.73}, {0.73, 0.73}},
            {{0.25, 0.25}, {0.75, 0.25}, {0.5, 0.5}, {0.25, 0.75}, {0.75, 0.75}},
            {{0.27, 0.22}, {0.73, 0.22}, {0.27, 0.5}, {0.73, 0.5}, {0.27, 0.78}, {0.73, 0.78}},
        };
        p.setBrush(pip);
        for (int i = 0; i < n; ++i) {
            const QPointF at = origin + ux * layouts[n][i][0] + uy * layouts[n][i][1];
            p.drawEllipse(at, rx, ry);
        }
    };
    pips(fTL, fTR - fTL, fBL - fTL, front, s * 0.085, s * 0.085);
    // The top face runs from its back-left corner, with uy = −back pointing back towards the front
    // edge. Its pips are squashed to 0.08s x 0.045s as the face recedes; the side face's are
    // narrowed the other way.
    pips(fTL + back, fTR - fTL, fTL - (fTL + back), top, s * 0.08, s * 0.045);
    pips(fTR, back, fBR - fTR, side, s * 0.04, s * 0.075);
    // Soft shading so the fur reads as fuzz rather than plastic.
    QRadialGradient shade(QPointF(-s * 0.2, -s * 0.2), s * 1.1);
    shade.setColorAt(0.0, QColor(255, 255, 255, 30));
    shade.setColorAt(1.0, QColor(0, 0, 0, 60));
    // The shading covers faces and pips alike, lighter at the upper left and darker further out.
    p.fillPath(outline, shade);
    p.restore();
}

}  // namespace

QImage FuzzyDice() {
    QImage img = Supersampled(64, 80, kSS, [](QPainter& p) {
        // The hook's strings: one to each die, one to the little tree.
        p.setPen(QPen(QColor(0xe8, 0xe0, 0xd0), 0.7));
        // Strings from the hook at 32,6 go to each die, at 19,36 and 44,52, and to the tree at
        // 50,14.
        p.drawLine(QPointF(32, 0), QPointF(32, 6));
        p.drawLine(QPointF(32, 6), QPointF(19, 36));
        p.drawLine(QPointF(32, 6), QPointF(44, 52));
        p.setPen(QPen(QColor(0xc8, 0xc0, 0xb0), 0.5));
        p.drawLine(QPointF(32, 6), QPointF(50, 14));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xd0, 0xc8, 0xb8));
        p.drawEllipse(QPointF(32, 6), 1.4, 1.4);
        // Pine-tree air freshener hanging beside the dice, turned a little.
        p.save();
        // The three transforms turn the tree 8 degrees about its own hanging point. The tree is
        // drawn with its top at 32,14, which lands on 50,14, the end of its string.
        p.translate(50, 14);
        p.rotate(-8);
        p.translate(-32, -14);
        QPainterPath tree;
        tree.moveTo(32, 14);
        const double tiers[][2] = {{20, 3.5}, {26, 6}, {32, 8}, {38, 9.5}};
        // The outline goes down the right side through four tiers, 3.5 to 9.5 wide, then round a
        // 2.6 px trunk from 38 to 42. It comes back up the left side in reverse tier order.
        for (auto t : tiers) tree.lineTo(32 + t[1], t[0]);
        tree.lineTo(33.3, 38);
        tree.lineTo(33.3, 42);
        tree.lineTo(30.7, 42);
        tree.lineTo(30.7, 38);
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
        // The red die with faces 5, 3 and 2 is drawn first. The white die with 6, 1 and 4 follows
        // lower right and overlaps it.
        FuzzyDie(p, QPointF(18, 47), 20, -12, QColor(0xd8, 0x22, 0x24), QColor(0xf8, 0xf4, 0xf0), 5, 3, 2);
        FuzzyDie(p, QPointF(43, 64), 19, 10, QColor(0xf2, 0xee, 0xe6), QColor(0x14, 0x14, 0x18), 6, 1, 4);
    });
    return img;
}

QImage SteeringWheel() {
    const QPointF c(75, 75);
    return Supersampled(150, 150, kSS, [&](QPainter& p) {
        // Soft shadow of the wheel on the dash.
        p.setPen(Qt::NoPen);
        // Qt's default odd-even fill turns the two circles into a ring, so the shadow is an
        // annulus moved 2,4, like the rim.
        QPainterPath shadowRing;
        shadowRing.addEllipse(c + QPointF(2, 4), 73, 73);
        shadowRing.addEllipse(c + QPointF(2, 4), 55, 55);
        p.setBrush(QColor(0, 0, 0, 70));
        p.drawPath(shadowRing);

        // Three dished spokes: to the left, to the right and down, each with lightening holes.
        QLinearGradient alu(0, 40, 0, 110);
        alu.setColorAt(0.0, QColor(0x9a, 0xa0, 0xaa));
        alu.setColorAt(0.5, QColor(0x5a, 0x60, 0x6a));
        alu.setColorAt(1.0, QColor(0x2a, 0x2e, 0x36));
        // rotate(-deg) puts 180 to the left, 0 to the right and 270 straight down. Each spoke
        // spans radius 14 to 62, so the rim (58..73) covers its outer end and the horn button (19)
        // its inner end. The subtracted holes leave the dash showing through.
        for (double deg : {180.0, 0.0, 270.0}) {
            p.save();
            p.translate(c);
            p.rotate(-deg);
            QPainterPath spoke;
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
            p.drawPath(spoke.subtracted(holes));
            p.setPen(QPen(QColor(255, 255, 255, 70), 0.6));
            p.drawLine(QPointF(16, -9.5), QPointF(60, -7.8));
            p.restore();
        }
        // Suede rim: a torus shaded by its cross-section, with a fine nap.
        QPainterPath rim;
        rim.addEllipse(c, 73, 73);
        rim.addEllipse(c, 58, 58);
        // The stops at 58, 63, 67 and 73 px out of 73 shade the ring dark at its inner edge,
        // lightest at 63, then dark again outwards, like a round cross-section.
        QRadialGradient rg(c, 73);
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
        p.fillPath(rim, lit);
        // Nap: tiny random flecks over the rim.
        Rng rng(630);
        // 2600 flecks between radii 58.5 and 72.5, inside the rim's 58..73, each either faintly
        // light or faintly dark.
        for (int i = 0; i < 2600; ++i) {
            const double a = rng.Uniform(0, 2 * kPi), r = rng.Uniform(58.5, 72.5);
            const QPointF q = c + QPointF(std::cos(a), std::sin(a)) * r;
            p.setBrush(rng.Uniform() < 0.5 ? QColor(255, 255, 255, 14) : QColor(0, 0, 0, 30));
            p.drawEllipse(q, 0.45, 0.45);
        }
        // Stitching along the inner edge.
        p.setPen(QPen(QColor(0xf5, 0xa6, 0x23, 120), 0.6, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 60.5, 60.5);
        // Yellow marker at twelve o'clock.
        const QPainterPath marker = ArcBand(c, 73.5, 57.5, 85, 95);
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
        p.drawEllipse(c, 19, 19);
        p.setPen(QPen(kAmber, 1.4));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 11, 11);
        p.setFont(UiFont(9, true, true));
        p.setPen(kAmber);
        p.drawText(QRectF(c.x() - 10, c.y() - 7, 20, 14), Qt::AlignCenter, QStringLiteral("K"));
        // Six bolts round the boss.
        for (int k = 0; k < 6; ++k) {
            // Six bolts at 30, 90, … 330 degrees on radius 15.5. That is between the emblem ring
            // at 11 and the button's edge at 19.
            const QPointF b = Polar(c, 15.5, 30 + k * 60);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xb0, 0xb6, 0xc0));
            p.drawEllipse(b, 1.3, 1.3);
        }
    });
}

}  // namespace assetgen::art
