// The garage panel: pegboard with tools, the lit trophy shelf, and a parking bay on a concrete floor.
#include <QPainter>
#include <QRadialGradient>

#include <cmath>

#include "career/career_art.h"
#include "common/paint.h"
#include "tuning/tuning_art.h"

namespace assetgen::art {

using namespace paint;

namespace {

// The picture is stacked in bands from the top: pegboard wall down to kShelfBottom, lower block
// wall from there to kWallFoot, and concrete floor from kWallFoot to kH, so the 530 rows split as
// 164, 48 and 318.
constexpr int kW = 610, kH = 530;
constexpr qreal kShelfTop = 145;    // back edge of the plank's top face
constexpr qreal kShelfFront = 152;  // the trophies stand on this line
constexpr qreal kShelfBottom = 164;
constexpr qreal kLampBar = 68;      // display light above the trophies
constexpr qreal kWallFoot = 212;    // wall meets floor
// The vanishing point sits above the image and at x 280, the centre of the parking bay, so floor
// lines converge upwards towards the wall and any line started at x 280 stays vertical.
const QPointF kVanish(280, -150);  // perspective of the floor lines

// Projects a point on the wall-foot line along the ray from kVanish through it, down to row y.
// d.y() is always 212 + 150 = 362, so it never divides by zero. Example: OnFloor(180, 530) has a =
// (180, 212), d = (-100, 362) and factor 318 / 362 ≈ 0.878, giving about (92.2, 530). At y =
// kWallFoot the point comes back unchanged.
QPointF OnFloor(qreal xAtWall, qreal y) {
    const QPointF a(xAtWall, kWallFoot);
    const QPointF d = a - kVanish;
    return a + d * ((y - kWallFoot) / d.y());
}

void PaintPegboard(QImage& img) {
    {
        // This painter lives in its own scope, so the gradient fill is finished before Modulate
        // and Grain work on the image's pixels.
        QPainter p(&img);
        QLinearGradient g(0, 0, 0, kShelfBottom);
        g.setColorAt(0.0, QColor(0x2a, 0x26, 0x22));
        g.setColorAt(1.0, QColor(0x3e, 0x36, 0x2c));
        p.fillRect(QRectF(0, 0, kW, kShelfBottom), g);
    }
    const QRect area(0, 0, kW, int(kShelfBottom));
    Modulate(img, area, [](int x, int y) { return (Fbm(x / 50.0f, y / 50.0f, 3, 21) - 0.5f) * 12.0f; });
    Grain(img, area, 4, 22);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Pegboard holes: a dark hole with a lit lower lip.
    for (int y = 7; y < kShelfTop; y += 13)
        for (int x = 7; x < kW; x += 13) {
            // The pale disc is offset down and right and drawn first. The slightly smaller dark
            // hole then covers most of it, leaving only a lit crescent at the lower edge. Holes
            // run on a 13 px pitch from 7, giving 11 rows that stop above kShelfTop and 47
            // columns.
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 230, 190, 22));
            p.drawEllipse(QPointF(x + 0.4, y + 0.6), 1.9, 1.9);
            p.setBrush(QColor(0x0a, 0x08, 0x06, 230));
            p.drawEllipse(QPointF(x, y), 1.6, 1.6);
        }
    // Wall light falls from the right-hand lamp; the heading corner stays in shade.
    QRadialGradient warm(QPointF(380, 40), 360);
    warm.setColorAt(0.0, QColor(0xff, 0xc8, 0x80, 40));
    warm.setColorAt(1.0, QColor(0xff, 0xc8, 0x80, 0));
    p.fillRect(QRectF(0, 0, kW, kShelfBottom), warm);
    // Dark pool centred near the top-left corner, against the warm light centred on the right.
    QRadialGradient shade(QPointF(40, 10), 260);
    shade.setColorAt(0.0, QColor(0, 0, 0, 130));
    shade.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(0, 0, kW, kShelfBottom), shade);
}

// The peg spans y - 1.5 to y + 3.5. Tools are hung with their tops at y 8 to 10, so each peg
// overlaps the top of its tool.
void Peg(QPainter& p, QPointF at) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x9a, 0xa3, 0xb5));
    p.drawRoundedRect(QRectF(at.x() - 1.2, at.y() - 1.5, 2.4, 5), 1, 1);
}

// Draws in image coordinates into whatever painter it is given. Every tool ends by about y 63,
// which keeps it inside the 80-row layer that PaintToolsWithShadow supplies.
void PaintTools(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    // Socket rail.
    p.setPen(QPen(QColor(0, 0, 0, 120), 0.8));
    p.setBrush(QColor(0xb0, 0x2c, 0x1c));
    p.drawRoundedRect(QRectF(252, 44, 150, 5), 2, 2);
    // Sockets grow 1 px wider and 0.7 px taller each step, with 3.5 px gaps. Widths 7 to 15 put
    // the last socket at x 370 to 385, inside the rail that runs from 252 to 402.
    qreal x = 258;
    for (int i = 0; i < 9; ++i) {
        const qreal w = 7 + i * 1.0, h = 9 + i * 0.7;
        QPainterPath s;
        s.addRoundedRect(QRectF(x, 48.5, w, h), 1.5, 1.5);
        p.setPen(QPen(QColor(0, 0, 0, 140), 0.6));
        p.setBrush(Cylinder(kChrome, x, x + w));
        p.drawPath(s);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x10, 0x12, 0x16));
        // A dark flattened ellipse near each socket's bottom stands for its opening.
        p.drawEllipse(QPointF(x + w / 2, 48.5 + h - 1.5), w * 0.32, 1.0);
        x += w + 3.5;
    }
    // Combination spanners, small to large.
    for (int i = 0; i < 6; ++i) {
        // Six spanners 11.5 px apart from x 420 to 477.5. Jaw size and length grow with i, so the
        // last is 54.5 px long. The chrome brush is spread across cx ± size.
        const qreal cx = 420 + i * 11.5, size = 3.6 + i * 0.45, len = 32 + i * 4.5;
        Peg(p, QPointF(cx, 8));
        const QPainterPath w = tuning::props::Spanner(cx, 9, len, size);
        p.setPen(QPen(QColor(0, 0, 0, 150), 0.6));
        p.setBrush(Cylinder(kChrome, cx - size, cx + size));
        p.drawPath(w);
    }
    // Hammer.
    Peg(p, QPointF(505, 8));
    QLinearGradient grip(500, 0, 510, 0);
    grip.setColorAt(0.0, QColor(0x5a, 0x12, 0x0a));
    grip.setColorAt(0.4, QColor(0xe8, 0x41, 0x2c));
    grip.setColorAt(1.0, QColor(0x4a, 0x0e, 0x08));
    p.setPen(QPen(QColor(0, 0, 0, 150), 0.6));
    // The shaft runs from y 16 to 46 and the grip, drawn after it, from 40 to 62, so the grip
    // covers the shaft's lower end. The head path is drawn last so it sits over the shaft top.
    p.setBrush(Cylinder(kSilver, 502, 508));
    p.drawRoundedRect(QRectF(502.5, 16, 5, 30), 1.5, 1.5);
    p.setBrush(grip);
    p.drawRoundedRect(QRectF(501.5, 40, 7, 22), 3, 3);
    QPainterPath head;
    head.moveTo(490, 11);
    head.lineTo(514, 11);
    head.quadTo(521, 12, 523, 18);
    head.lineTo(514, 16.5);
    head.lineTo(514, 19);
    head.lineTo(492, 19);
    head.lineTo(490, 17.5);
    head.closeSubpath();
    QLinearGradient steel(0, 11, 0, 19);
    steel.setColorAt(0.0, QColor(0xe8, 0xec, 0xf4));
    steel.setColorAt(0.5, QColor(0x70, 0x78, 0x88));
    steel.setColorAt(1.0, QColor(0x30, 0x34, 0x3e));
    p.setBrush(steel);
    p.drawPath(head);
    // Screwdrivers with amber, red and blue handles.
    const QColor handles[] = {kAmber, kRed, QColor(0x3a, 0x7a, 0xd8)};
    // Shaft lengths are 22, 26 and 30 from y 28. The handle, from y 10 to 29, is drawn afterwards
    // and hides the shaft's upper end.
    for (int i = 0; i < 3; ++i) {
        const qreal cx = 536 + i * 12;
        Peg(p, QPointF(cx, 8));
        p.setPen(QPen(QColor(0, 0, 0, 150), 0.6));
        p.setBrush(Cylinder(kChrome, cx - 1.2, cx + 1.2));
        p.drawRect(QRectF(cx - 1.2, 28, 2.4, 22 + i * 4));
        QLinearGradient h(cx - 4, 0, cx + 4, 0);
        h.setColorAt(0.0, handles[i].darker(220));
        h.setColorAt(0.35, handles[i].lighter(130));
        h.setColorAt(1.0, handles[i].darker(250));
        p.setBrush(h);
        p.drawRoundedRect(QRectF(cx - 4, 10, 8, 19), 3, 3);
    }
    // Coiled air hose.
    for (int k = 0; k < 3; ++k) {
        // Each of the three loops shifts in and shrinks a little. Every loop is stroked three
        // times: a wide dark outline, the orange hose over it, then a thin highlight arc. Qt
        // measures arc angles in sixteenths of a degree from three o'clock, so the arc starts at
        // the top and sweeps 110° to the left, on a rect moved 0.8 px up and left.
        const QRectF loop(575 + k * 1.5, 11 + k * 1.2, 22 - k * 1.5, 40 - k * 1.0);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0, 0, 0, 150), 4.4));
        p.drawEllipse(loop);
        p.setPen(QPen(QColor(0xd8, 0x6a, 0x12), 3.2));
        p.drawEllipse(loop);
        p.setPen(QPen(QColor(0xff, 0xc8, 0x80, 170), 1.0));
        p.drawArc(loop.adjusted(-0.8, -0.8, -0.8, -0.8), 90 * 16, 110 * 16);
    }
    // The hose's peg is drawn after the loops so it shows on top of them.
    Peg(p, QPointF(586, 8));
}

void PaintToolsWithShadow(QImage& img) {
    // Tools go on a separate 80-row layer so their silhouette can be turned into a shadow on its
    // own.
    QImage layer = Canvas(kW, 80);
    {
        QPainter p(&layer);
        PaintTools(p);
    }
    QImage shadow = layer;
    {
        QPainter s(&shadow);
        // SourceIn keeps each pixel's coverage but swaps its colour for black. The shadow
        // therefore follows the tools' exact outline, at most 170 alpha.
        s.setCompositionMode(QPainter::CompositionMode_SourceIn);
        s.fillRect(shadow.rect(), QColor(0, 0, 0, 170));
    }
    Blur(shadow, 2);
    QPainter p(&img);
    // The blurred shadow goes down first, offset 3 right and 4 down, and the sharp layer is drawn
    // over it at the origin.
    p.drawImage(3, 4, shadow);
    p.drawImage(0, 0, layer);
}

void PaintDisplayLight(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    // Warm wash over the trophy places from the light bar.
    QLinearGradient wash(0, kLampBar + 4, 0, kShelfFront);
    wash.setColorAt(0.0, QColor(0xff, 0xd8, 0x9a, 70));
    wash.setColorAt(0.5, QColor(0xff, 0xd0, 0x90, 26));
    wash.setColorAt(1.0, QColor(0xff, 0xc8, 0x80, 14));
    p.fillRect(QRectF(6, kLampBar + 4, kW - 12, kShelfFront - kLampBar - 4), wash);
    QLinearGradient bar(0, kLampBar, 0, kLampBar + 6);
    bar.setColorAt(0.0, QColor(0x8a, 0x94, 0xa8));
    bar.setColorAt(0.5, QColor(0x3a, 0x42, 0x52));
    bar.setColorAt(1.0, QColor(0x1c, 0x20, 0x28));
    p.setPen(QPen(QColor(0, 0, 0, 160), 1));
    p.setBrush(bar);
    p.drawRoundedRect(QRectF(6.5, kLampBar, kW - 13, 5), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xe8, 0xc0));
    // A bright 1.2 px strip along the bar's underside reads as the emitting edge.
    p.drawRect(QRectF(10, kLampBar + 4.5, kW - 20, 1.2));
}

void PaintShelf(QImage& img) {
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // Shadow the plank casts on the wall.
        QLinearGradient cast(0, kShelfBottom, 0, kShelfBottom + 22);
        cast.setColorAt(0.0, QColor(0, 0, 0, 170));
        cast.setColorAt(1.0, QColor(0, 0, 0, 0));
        p.fillRect(QRectF(0, kShelfBottom, kW, 22), cast);
        // Steel brackets under the plank.
        for (qreal bx : {9.0, 305.0, 601.0}) {
            QPainterPath b;
            b.moveTo(bx - 4, kShelfBottom);
            b.lineTo(bx + 4, kShelfBottom);
            b.lineTo(bx + 4, kShelfBottom + 4);
            b.lineTo(bx + 1.5, kShelfBottom + 4);
            b.lineTo(bx + 1.5, kShelfBottom + 22);
            b.lineTo(bx - 1.5, kShelfBottom + 22);
            b.lineTo(bx - 1.5, kShelfBottom + 4);
            b.lineTo(bx - 4, kShelfBottom + 4);
            b.closeSubpath();
            p.setPen(QPen(QColor(0, 0, 0, 180), 0.8));
            p.setBrush(Cylinder(Metal{QColor(0x14, 0x17, 0x1d), QColor(0x3a, 0x42, 0x50), QColor(0x6a, 0x74, 0x88)}, bx - 4, bx + 4));
            p.drawPath(b);
        }
        // Plank: top face catches the display light, front face in its own shade.
        QLinearGradient top(0, kShelfTop, 0, kShelfFront);
        top.setColorAt(0.0, QColor(0x5a, 0x3a, 0x20));
        top.setColorAt(1.0, QColor(0xa8, 0x74, 0x42));
        p.setPen(Qt::NoPen);
        p.setBrush(top);
        p.drawRect(QRectF(2, kShelfTop, kW - 4, kShelfFront - kShelfTop));
        QLinearGradient front(0, kShelfFront, 0, kShelfBottom);
        front.setColorAt(0.0, QColor(0x8a, 0x5a, 0x30));
        front.setColorAt(0.15, QColor(0x6e, 0x44, 0x22));
        front.setColorAt(1.0, QColor(0x3a, 0x22, 0x10));
        p.setBrush(front);
        p.drawRect(QRectF(2, kShelfFront, kW - 4, kShelfBottom - kShelfFront));
    }
    // Wood grain along the plank.
    Modulate(img, QRect(2, int(kShelfTop), kW - 4, int(kShelfBottom - kShelfTop)), [](int x, int y) {
        // The noise is stretched about 45 times along x compared with y, so it forms long
        // horizontal streaks like wood grain.
        const float g = ValueNoise(x / 60.0f, y / 1.3f, 31) * 0.7f + ValueNoise(x / 14.0f, y / 0.8f, 32) * 0.3f;
        return (g - 0.5f) * 26.0f;
    });
    QPainter p(&img);
    // A light line on the front edge and a dark line at the underside give the plank its lit edge
    // and its bottom corner.
    p.fillRect(QRectF(2, kShelfFront - 0.5, kW - 4, 1), QColor(0xff, 0xd8, 0xa0, 120));
    p.fillRect(QRectF(2, kShelfBottom - 1, kW - 4, 1), QColor(0, 0, 0, 150));
}

void PaintLowerWall(QImage& img) {
    const QRectF wall(0, kShelfBottom, kW, kWallFoot - kShelfBottom);
    {
        QPainter p(&img);
        QLinearGradient g(0, wall.top(), 0, wall.bottom());
        g.setColorAt(0.0, QColor(0x22, 0x27, 0x31));
        g.setColorAt(1.0, QColor(0x2a, 0x30, 0x3c));
        p.fillRect(wall, g);
        // Painted concrete blocks.
        p.setPen(QPen(QColor(0x12, 0x15, 0x1b), 1));
        for (int row = 0; row < 3; ++row) {
            // Block courses land at y 172, 192 and 212, so the last joint coincides with the wall
            // foot.
            const qreal y = wall.top() + 8 + row * 20;
            p.drawLine(QPointF(0, y + 0.5), QPointF(kW, y + 0.5));
            // Odd rows shift the vertical joints by half a 48 px block (x -24 versus 0) for a
            // running bond. Row 0's joints start at y 152, inside the band the shelf plank covers
            // later.
            for (qreal x = (row % 2) * 24 - 24; x < kW; x += 48) p.drawLine(QPointF(x + 0.5, y - 20), QPointF(x + 0.5, y));
        }
    }
    Grain(img, wall.toRect(), 5, 41);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Shadow from the shelf again, over the blocks.
    QLinearGradient cast(0, kShelfBottom, 0, kShelfBottom + 20);
    cast.setColorAt(0.0, QColor(0, 0, 0, 150));
    cast.setColorAt(1.0, QColor(0, 0, 0, 0));
    // Together with the cast shadow drawn by PaintShelf afterwards, this doubles the darkness
    // right under the plank.
    p.fillRect(QRectF(0, kShelfBottom, kW, 20), cast);
    // Rubber kick strip where the wall meets the floor.
    QLinearGradient kick(0, kWallFoot - 7, 0, kWallFoot);
    kick.setColorAt(0.0, QColor(0x3a, 0x40, 0x4c));
    kick.setColorAt(0.2, QColor(0x18, 0x1b, 0x21));
    kick.setColorAt(1.0, QColor(0x0c, 0x0e, 0x12));
    p.fillRect(QRectF(0, kWallFoot - 7, kW, 7), kick);
}

void PaintFloor(QImage& img) {
    const QRect area(0, int(kWallFoot), kW, kH - int(kWallFoot));
    {
        QPainter p(&img);
        QLinearGradient g(0, kWallFoot, 0, kH);
        g.setColorAt(0.0, QColor(0x24, 0x28, 0x30));
        g.setColorAt(0.5, QColor(0x33, 0x38, 0x42));
        g.setColorAt(1.0, QColor(0x26, 0x2a, 0x32));
        p.fillRect(area, g);
    }
    // Trowelled concrete: broad clouds, then fine aggregate.
    Modulate(img, area, [](int x, int y) {
        // depth rises from 1 at the wall foot to about 4.5 at the bottom row (1 + 318 / 90). The
        // noise features therefore grow towards the viewer, and the y scale of 14 against 40
        // flattens them like a floor seen at an angle.
        const float depth = 1.0f + (y - kWallFoot) / 90.0f;
        return (Fbm(x / (40.0f * depth), y / (14.0f * depth), 4, 51) - 0.5f) * 24.0f;
    });
    Grain(img, area, 7, 52);

    // Oil stains and tyre marks, soft-edged.
    QImage stains = Canvas(kW / 2, (kH - int(kWallFoot)) / 2);
    {
        QPainter s(&stains);
        s.setRenderHint(QPainter::Antialiasing);
        s.setPen(Qt::NoPen);
        Rng rng(61);
        for (int i = 0; i < 9; ++i) {
            const qreal y = rng.Uniform(20, 150);
            // Stains lower in the canvas are larger, with scale running from about 0.63 at y 20 to
            // 1.5 at y 150, to match the perspective.
            const qreal scale = 0.5 + y / 150.0;
            s.setBrush(QColor(0, 0, 0, rng.Int(30, 70)));
            s.drawEllipse(QPointF(rng.Uniform(10, kW / 2 - 10), y), rng.Uniform(6, 16) * scale, rng.Uniform(2, 5) * scale);
        }
        s.setBrush(QColor(0, 0, 0, 110));
        // In image space this large stain lands at about (280, 360), in the middle of the bay
        // where a car would stand.
        s.drawEllipse(QPointF(140, 74), 24, 8);
        s.drawEllipse(QPointF(132, 78), 12, 4);
        // Tyre marks curving into the bay.
        s.setBrush(Qt::NoBrush);
        for (int side = 0; side < 2; ++side) {
            QPainterPath t;
            const qreal off = side * 60;
            t.moveTo(120 + off * 0.8, 24);
            t.cubicTo(115 + off, 80, 100 + off * 1.2, 120, 60 + off * 1.5, 160);
            s.setPen(QPen(QColor(0, 0, 0, 40), 7));
            s.drawPath(t);
        }
    }
    Blur(stains, 2);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(0, kWallFoot, kW, kH - kWallFoot), stains);

    // Saw-cut joints in the slab.
    p.setPen(QPen(QColor(0x10, 0x12, 0x16, 160), 1.2));
    // The wall positions are symmetric about x 280, at ±200 and ±380, so the joints fan out evenly
    // from the vanishing line.
    for (qreal x : {-100.0, 80.0, 480.0, 660.0}) p.drawLine(OnFloor(x, kWallFoot), OnFloor(x, kH));
    p.drawLine(QPointF(0, 318.5), QPointF(kW, 318.5));
    p.setPen(QPen(QColor(255, 255, 255, 16), 1));
    p.drawLine(QPointF(0, 320), QPointF(kW, 320));

    // Parking bay: worn yellow lines and a wheel stop at the wall.
    for (qreal x : {180.0, 380.0}) {
        const QPointF a = OnFloor(x, kWallFoot + 2), b = OnFloor(x, kH);
        QPainterPath line;
        // The half-width grows from 1.5 px at the wall to 6 px at the bottom so the painted line
        // looks foreshortened. The x = 380 line ends near 467.8 at the bottom.
        const qreal wTop = 1.5, wBottom = 6;
        line.moveTo(a + QPointF(-wTop, 0));
        line.lineTo(a + QPointF(wTop, 0));
        line.lineTo(b + QPointF(wBottom, 0));
        line.lineTo(b + QPointF(-wBottom, 0));
        line.closeSubpath();
        p.fillPath(line, QColor(0xf5, 0xb8, 0x23, 150));
    }
    {
        // At y 500 the projection factor is 288 / 362 ≈ 0.796, which puts the cross line from
        // about x 100.4 to 459.6.
        const QPointF a = OnFloor(180, 500), b = OnFloor(380, 500);
        QPainterPath cross;
        cross.moveTo(a + QPointF(-2, -4));
        cross.lineTo(b + QPointF(2, -4));
        cross.lineTo(b + QPointF(4, 4));
        cross.lineTo(a + QPointF(-4, 4));
        cross.closeSubpath();
        p.fillPath(cross, QColor(0xf5, 0xb8, 0x23, 110));
    }
    // Both ends are projected at y 226 (factor 14 / 362), giving a stop about 212.5 to 347.5 wide
    // and 9 tall.
    const QRectF stop(OnFloor(215, 226).x(), 222, OnFloor(345, 226).x() - OnFloor(215, 226).x(), 9);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 120));
    // The shadow is drawn 3 px lower before the clip is set, so it shows below the stop itself.
    p.drawRoundedRect(stop.translated(0, 3), 2, 2);
    p.save();
    QPainterPath stopPath;
    stopPath.addRoundedRect(stop, 2, 2);
    p.setClipPath(stopPath);
    p.fillRect(stop, QColor(0x1a, 0x1a, 0x1a));
    // Parallelograms 7 px wide repeat every 14 px, so stripes and gaps are equal. Starting 10 px
    // left of the stop covers its left corner, and the clip trims the stripes to the rounded
    // outline.
    for (qreal x = stop.left() - 10; x < stop.right(); x += 14) {
        QPainterPath s;
        s.moveTo(x, stop.bottom());
        s.lineTo(x + 7, stop.top());
        s.lineTo(x + 14, stop.top());
        s.lineTo(x + 7, stop.bottom());
        s.closeSubpath();
        p.fillPath(s, kAmber);
    }
    QLinearGradient lit(0, stop.top(), 0, stop.bottom());
    lit.setColorAt(0.0, QColor(255, 255, 255, 70));
    lit.setColorAt(0.4, QColor(255, 255, 255, 0));
    lit.setColorAt(1.0, QColor(0, 0, 0, 90));
    p.fillRect(stop, lit);
    p.restore();

    // Ceiling lamps mirrored faintly in the sealed floor.
    for (qreal cx : {150.0, 430.0}) {
        p.save();
        // Scaling y by 0.25 squashes the 160 px radial disc to 40 px tall around row 360, like a
        // reflection.
        p.translate(cx, 360);
        p.scale(1.0, 0.25);
        QRadialGradient g(QPointF(0, 0), 160);
        g.setColorAt(0.0, QColor(0xd8, 0xe4, 0xff, 40));
        g.setColorAt(1.0, QColor(0xd8, 0xe4, 0xff, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QPointF(0, 0), 160, 160);
        p.restore();
    }
    // The floor darkens towards the wall.
    QLinearGradient depth(0, kWallFoot, 0, kWallFoot + 60);
    // Only the first 60 floor rows are darkened, fading out from alpha 120 at the wall.
    depth.setColorAt(0.0, QColor(0, 0, 0, 120));
    depth.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(0, kWallFoot, kW, 60), depth);
}

// A red rolling tool chest against the wall, right of the bay.
void PaintToolChest(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    // The body starts at y 180, above the wall foot at 212, so the chest stands in front of the
    // lower wall with its base on the floor.
    const QRectF body(478, 180, 104, 64);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    // The floor shadow is shifted 6 px right and sits 8 px under the body's base.
    p.drawEllipse(QPointF(body.center().x() + 6, body.bottom() + 8), 64, 7);
    QLinearGradient side(body.left(), 0, body.right(), 0);
    side.setColorAt(0.0, QColor(0x8a, 0x1c, 0x10));
    side.setColorAt(0.3, QColor(0xd0, 0x3a, 0x26));
    side.setColorAt(1.0, QColor(0x6a, 0x14, 0x0a));
    p.setPen(QPen(QColor(0x2a, 0x06, 0x02), 1));
    p.setBrush(side);
    p.drawRoundedRect(body, 3, 3);
    // Lid.
    QLinearGradient lid(0, body.top() - 8, 0, body.top());
    lid.setColorAt(0.0, QColor(0xf0, 0x6a, 0x50));
    lid.setColorAt(1.0, QColor(0xa8, 0x26, 0x16));
    p.setBrush(lid);
    p.drawRoundedRect(QRectF(body.left() - 2, body.top() - 8, body.width() + 4, 9), 3, 3);
    // Drawers with chrome pulls.
    const qreal heights[] = {9, 9, 11, 13, 17};
    // Drawer heights sum to 59, so from body.top() + 3 they end at y 242, 2 px inside the body.
    // Each rect is h - 2 tall, leaving a 2 px gap between drawers.
    qreal y = body.top() + 3;
    for (qreal h : heights) {
        const QRectF d(body.left() + 4, y, body.width() - 8, h - 2);
        p.setPen(QPen(QColor(0x3a, 0x08, 0x04), 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawRect(d);
        p.setPen(Qt::NoPen);
        p.setBrush(Cylinder(kChrome, d.left() + 20, d.right() - 20));
        // Pulls are inset 20 px from each side of the drawer.
        p.drawRoundedRect(QRectF(d.left() + 20, d.top() + 2, d.width() - 40, 2.2), 1, 1);
        y += h;
    }
    // Castors.
    for (qreal cx : {body.left() + 10, body.right() - 10}) {
        p.setBrush(QColor(0x10, 0x10, 0x12));
        p.drawEllipse(QPointF(cx, body.bottom() + 4), 4.5, 4.5);
        p.setBrush(QColor(0x80, 0x88, 0x98));
        p.drawEllipse(QPointF(cx, body.bottom() + 4), 1.5, 1.5);
    }
}

// Stacked spare tyres against the wall, left of the bay.
void PaintTyres(QPainter& p) { tuning::props::TyreStack(p, 62, 252, 3, 40); }

}  // namespace

QImage GarageBackground() {
    QImage img(kW, kH, QImage::Format_ARGB32_Premultiplied);
    // Each pass below paints over the ones before it, so the call order sets the layering.
    img.fill(kNight);
    PaintPegboard(img);
    // The tools and their shadow go over the finished pegboard, including its light and shade.
    PaintToolsWithShadow(img);
    {
        QPainter p(&img);
        PaintDisplayLight(p);
    }
    PaintLowerWall(img);
    // The shelf comes after the lower wall because its brackets and cast shadow hang into the
    // lower-wall band. The plank also covers the tops of the first course of block joints.
    PaintShelf(img);
    PaintFloor(img);
    {
        QPainter p(&img);
        PaintTyres(p);
        PaintToolChest(p);
        // Radius 0.8 × 610 = 488 from (305, 238.5). A corner lies about 422 px away (0.86 of the
        // radius), so it gets roughly alpha 83, between the 30 and 130 stops.
        QRadialGradient v(QPointF(kW * 0.5, kH * 0.45), kW * 0.8);
        v.setColorAt(0.0, QColor(0, 0, 0, 0));
        v.setColorAt(0.7, QColor(0, 0, 0, 30));
        v.setColorAt(1.0, QColor(0, 0, 0, 130));
        p.fillRect(img.rect(), v);
        // Frame in the hub's panel colours.
        p.setPen(QPen(kBorder, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(0.5, 0.5, kW - 1, kH - 1));
        p.setPen(QPen(QColor(0, 0, 0, 160), 1));
        p.drawRect(QRectF(1.5, 1.5, kW - 3, kH - 3));
    }
    return img;
}

}  // namespace assetgen::art
