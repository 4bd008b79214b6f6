// Workshop furniture the tuning screens' backgrounds are built from: pegboard
// and tools, lamps, shelves of boxed parts, tyres, a roll cab, concrete, and
// the machines of the engine room.
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

#include "tuning/tuning_art.h"

namespace assetgen::art::tuning::props {

using namespace paint;

namespace {

// Translucent black outline colour shared by the drill press and lathe bodies.
const QColor kEdge(0, 0, 0, 170);

void Peg(QPainter& p, QPointF at, double s) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x9a, 0xa3, 0xb5));
    p.drawRoundedRect(QRectF(at.x() - 1.2 * s, at.y() - 1.5 * s, 2.4 * s, 5 * s), 1, 1);
}

// Lays the tool groups out left to right from x0, moving x on by 90.5, 30, 48 and 22 times s
// before the 100×s socket rail. Shapes scale with s, but pen widths stay in pixels. Within each
// tool, parts drawn later cover earlier ones, so the order of the draw calls decides which part is
// on top.
void PaintHungTools(QPainter& p, double x0, double y, double s) {
    p.setRenderHint(QPainter::Antialiasing);
    double x = x0;
    // Combination spanners, small to large.
    for (int i = 0; i < 7; ++i) {
        // Pegs sit 11.5×s apart. Across the seven spanners, head size grows from 3.6×s to 6.3×s
        // and length from 32×s to 59×s.
        const double cx = x + i * 11.5 * s, size = (3.6 + i * 0.45) * s, len = (32 + i * 4.5) * s;
        Peg(p, QPointF(cx, y), s);
        p.setPen(QPen(QColor(0, 0, 0, 150), 0.6));
        p.setBrush(Cylinder(kChrome, cx - size, cx + size));
        p.drawPath(Spanner(cx, y + s, len, size));
    }
    // Skips past the seven spanner slots plus a 10×s gap.
    x += 7 * 11.5 * s + 10 * s;
    // Hammer.
    Peg(p, QPointF(x + 6 * s, y), s);
    p.setPen(QPen(QColor(0, 0, 0, 150), 0.6));
    // The handle is drawn first, then the grip over its lower end, then the head across its top,
    // so the head covers the handle's tip.
    p.setBrush(Cylinder(kSilver, x + 3.5 * s, x + 8.5 * s));
    p.drawRoundedRect(QRectF(x + 3.5 * s, y + 8 * s, 5 * s, 32 * s), 1.5, 1.5);
    // Only the x coordinates matter here: the gradient runs across the grip from a dark edge to a
    // lit stripe to a dark edge.
    QLinearGradient grip(x + 2 * s, 0, x + 10 * s, 0);
    grip.setColorAt(0.0, QColor(0x5a, 0x12, 0x0a));
    grip.setColorAt(0.4, kRed);
    grip.setColorAt(1.0, QColor(0x4a, 0x0e, 0x08));
    p.setBrush(grip);
    p.drawRoundedRect(QRectF(x + 2.5 * s, y + 32 * s, 7 * s, 22 * s), 3, 3);
    QLinearGradient steel(0, y + 3 * s, 0, y + 11 * s);
    steel.setColorAt(0.0, QColor(0xe8, 0xec, 0xf4));
    steel.setColorAt(0.5, QColor(0x70, 0x78, 0x88));
    steel.setColorAt(1.0, QColor(0x30, 0x34, 0x3e));
    p.setBrush(steel);
    // The 24×s head is centred on x + 6×s, the same x as the peg.
    p.drawRoundedRect(QRectF(x - 6 * s, y + 3 * s, 24 * s, 8 * s), 1.5, 1.5);
    x += 30 * s;
    // Screwdrivers.
    const QColor handles[] = {kAmber, kRed, QColor(0x3a, 0x7a, 0xd8), QColor(0x2a, 0xa0, 0x50)};
    for (int i = 0; i < 4; ++i) {
        const double cx = x + i * 11 * s;
        Peg(p, QPointF(cx, y), s);
        p.setPen(QPen(QColor(0, 0, 0, 150), 0.6));
        p.setBrush(Cylinder(kChrome, cx - 1.2 * s, cx + 1.2 * s));
        // Blades lengthen by 4×s each, from 22×s to 34×s. They start at y + 20×s, so the handle
        // drawn next overlaps their top by 1×s.
        p.drawRect(QRectF(cx - 1.2 * s, y + 20 * s, 2.4 * s, (22 + i * 4) * s));
        QLinearGradient h(cx - 4 * s, 0, cx + 4 * s, 0);
        // QColor::darker and lighter take a percent factor, so 220 and 250 give dark edges and 130
        // gives a lifted highlight band.
        h.setColorAt(0.0, handles[i].darker(220));
        h.setColorAt(0.35, handles[i].lighter(130));
        h.setColorAt(1.0, handles[i].darker(250));
        p.setBrush(h);
        p.drawRoundedRect(QRectF(cx - 4 * s, y + 2 * s, 8 * s, 19 * s), 3, 3);
    }
    // Four screwdrivers at 11×s spacing take 44×s, plus a 4×s gap.
    x += 48 * s;
    // Pliers hanging open.
    Peg(p, QPointF(x + 6 * s, y), s);
    // Two mirrored legs, side -1 then +1, curve out from the pivot at x + 6×s to ±7×s at y + 46×s.
    // Each leg is stroked twice, a 5×s near-black pass and then a 3.6×s red pass on top, which
    // leaves a 0.7×s dark outline on each side. The left leg gets the lighter red.
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath leg;
        leg.moveTo(x + 6 * s, y + 14 * s);
        leg.quadTo(x + (6 + side * 3) * s, y + 30 * s, x + (6 + side * 7) * s, y + 46 * s);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0x0a, 0x0a, 0x0c), 5 * s, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(leg);
        p.setPen(QPen(side < 0 ? QColor(0xd0, 0x30, 0x20) : QColor(0xa8, 0x22, 0x18), 3.6 * s, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(leg);
    }
    // The pivot block is drawn after the legs so it hides where they meet at y + 14×s.
    p.setPen(QPen(QColor(0, 0, 0, 150), 0.6));
    p.setBrush(Sheen(kSteel, QRectF(x + 2 * s, y + 2 * s, 8 * s, 14 * s)));
    p.drawRoundedRect(QRectF(x + 3 * s, y + 2 * s, 6 * s, 14 * s), 2, 2);
    x += 22 * s;
    // Socket rail.
    p.setBrush(QColor(0xb0, 0x2c, 0x1c));
    p.drawRoundedRect(QRectF(x, y + 4 * s, 100 * s, 5 * s), 2, 2);
    double sx = x + 4 * s;
    for (int i = 0; i < 8; ++i) {
        // Each socket is 1×s wider and 0.7×s deeper than the last: the first is 7×s by 9×s, the
        // eighth 14×s by 13.9×s. Each starts at y + 8.5×s, just inside the rail's lower edge at y
        // + 9×s, so it reads as clipped on.
        const double w = (7 + i * 1.0) * s, h = (9 + i * 0.7) * s;
        p.setPen(QPen(QColor(0, 0, 0, 140), 0.6));
        p.setBrush(Cylinder(kChrome, sx, sx + w));
        p.drawRoundedRect(QRectF(sx, y + 8.5 * s, w, h), 1.5, 1.5);
        // Sockets have no fixed pitch: each x comes from the previous width plus a 3.5×s gap.
        sx += w + 3.5 * s;
    }
}

}  // namespace

// Builds a combination spanner outline centred on cx with its top at top. It unites an open-end
// head circle of radius size, a shaft 0.64×size wide, and a ring of radius 0.9×size whose bottom
// touches top + length. The jaw rectangle starts 1 px above top, so subtracting it opens the head
// through its upper edge; the hole punches the ring. Example size 4: the head spans top to top +
// 8, and the jaw cut runs from top − 1 to top + 3.4 and is 3.36 wide. length must exceed 1.6×size
// for the shaft to have height.
QPainterPath Spanner(double cx, double top, double length, double size) {
    QPainterPath shaft;
    shaft.addRoundedRect(QRectF(cx - size * 0.32, top + size * 0.8, size * 0.64, length - size * 1.6), size * 0.2, size * 0.2);
    QPainterPath head;
    head.addEllipse(QPointF(cx, top + size), size, size);
    QPainterPath jaw;
    jaw.addRect(QRectF(cx - size * 0.42, top - 1, size * 0.84, size * 1.1));
    QPainterPath ring;
    ring.addEllipse(QPointF(cx, top + length - size * 0.9), size * 0.9, size * 0.9);
    QPainterPath hole;
    hole.addEllipse(QPointF(cx, top + length - size * 0.9), size * 0.5, size * 0.5);
    return shaft.united(head).united(ring).subtracted(jaw).subtracted(hole);
}

// Fills area with a warm dark gradient, varies it with noise and grain, punches a 13 px grid of
// holes and adds a warm glow around light. The first painter is scoped so it ends before Modulate
// and Grain work on img; a new painter draws the holes afterwards.
void Pegboard(QImage& img, QRect area, QPointF light, uint32_t seed) {
    {
        QPainter p(&img);
        QLinearGradient g(0, area.top(), 0, area.bottom());
        g.setColorAt(0.0, QColor(0x2a, 0x25, 0x20));
        g.setColorAt(1.0, QColor(0x36, 0x2f, 0x27));
        p.fillRect(area, g);
    }
    // The 50 px divisor sets the blotch size. The noise is shifted by 0.5 and scaled by 12 before
    // Modulate applies it.
    Modulate(img, area, [&](int x, int y) { return (Fbm(x / 50.0f, y / 50.0f, 3, seed) - 0.5f) * 12.0f; });
    // seed + 1 keeps the grain from repeating the blotch pattern made from seed.
    Grain(img, area, 4, seed + 1);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Holes start 7 px in from the area's top-left corner and repeat every 13 px while below
    // right() and bottom(). Each hole is a faint warm disc offset by (0.4, 0.6) with the dark 1.6
    // px hole drawn on top, so a lit crescent shows on the lower right edge.
    for (int y = area.top() + 7; y < area.bottom(); y += 13)
        for (int x = area.left() + 7; x < area.right(); x += 13) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 230, 190, 20));
            p.drawEllipse(QPointF(x + 0.4, y + 0.6), 1.9, 1.9);
            p.setBrush(QColor(0x0a, 0x08, 0x06, 230));
            p.drawEllipse(QPointF(x, y), 1.6, 1.6);
        }
    // The radius is 60% of the area width, and alpha falls from 46 at light to 0 at the rim.
    QRadialGradient warm(light, area.width() * 0.6);
    warm.setColorAt(0.0, QColor(0xff, 0xc8, 0x80, 46));
    warm.setColorAt(1.0, QColor(0xff, 0xc8, 0x80, 0));
    p.fillRect(area, warm);
}

// Paints the tool row on a layer the size of img, then builds the drop shadow from that layer's
// alpha, so the shadow matches the tool outlines exactly. The shadow goes down first, offset by
// (3, 4)×scale, and the sharp tools go over it.
void HungTools(QImage& img, double x, double y, double scale) {
    // Tools on their own layer, so their shadow on the board can be blurred.
    QImage layer = Canvas(img.width(), img.height());
    {
        QPainter p(&layer);
        PaintHungTools(p, x, y, scale);
    }
    // QImage copies share data until written, so painting on shadow detaches it and leaves layer
    // unchanged.
    QImage shadow = layer;
    {
        QPainter s(&shadow);
        // SourceIn keeps each pixel's coverage but replaces its colour with the fill. This turns
        // the tools into a black silhouette at 170/255 of their alpha.
        s.setCompositionMode(QPainter::CompositionMode_SourceIn);
        s.fillRect(shadow.rect(), QColor(0, 0, 0, 170));
    }
    Blur(shadow, 2);
    QPainter p(&img);
    p.drawImage(QPointF(3 * scale, 4 * scale), shadow);
    p.drawImage(0, 0, layer);
}

// Draws a hanging lamp whose shade is centred on at, with a light cone that widens from ±12 px at
// the shade mouth to ±spread at floorY. strength is an alpha value: full at the top of the beam, a
// third of it 60% of the way down, zero at the floor, and strength + 30 at the glow centre.
// Example strength 90 gives 90, 30, 0 and 120. save and restore leave the caller's pen, brush and
// hints unchanged.
void WorkLamp(QPainter& p, QPointF at, double floorY, double spread, int strength) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The cone first, so the shade sits on top of it.
    QPainterPath cone;
    cone.moveTo(at.x() - 12, at.y() + 8);
    cone.lineTo(at.x() + 12, at.y() + 8);
    cone.lineTo(at.x() + spread, floorY);
    cone.lineTo(at.x() - spread, floorY);
    cone.closeSubpath();
    QLinearGradient beam(0, at.y(), 0, floorY);
    beam.setColorAt(0.0, QColor(0xff, 0xd0, 0x90, strength));
    beam.setColorAt(0.6, QColor(0xff, 0xc8, 0x80, strength / 3));
    beam.setColorAt(1.0, QColor(0xff, 0xc0, 0x70, 0));
    // fillPath ignores the pen, so the beam gets no outline.
    p.fillPath(cone, beam);
    QRadialGradient glow(at + QPointF(0, 8), 60);
    glow.setColorAt(0.0, QColor(0xff, 0xd8, 0xa0, strength + 30));
    glow.setColorAt(1.0, QColor(0xff, 0xd8, 0xa0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    // The glow is a fixed 60 px disc centred on the shade mouth, whatever spread and floorY are.
    p.drawEllipse(at + QPointF(0, 8), 60, 60);
    // Cord and enamel shade.
    p.setPen(QPen(QColor(0x08, 0x08, 0x0a), 1.2));
    // The cord ends 6 px above at, inside the shade's top edge at −7, so the shade drawn next
    // hides its end.
    p.drawLine(QPointF(at.x(), at.y() - 60), QPointF(at.x(), at.y() - 6));
    QPainterPath shade;
    shade.moveTo(at.x() - 4, at.y() - 7);
    shade.lineTo(at.x() + 4, at.y() - 7);
    shade.lineTo(at.x() + 15, at.y() + 7);
    shade.lineTo(at.x() - 15, at.y() + 7);
    shade.closeSubpath();
    QLinearGradient sg(at.x() - 15, 0, at.x() + 15, 0);
    sg.setColorAt(0.0, QColor(0x1c, 0x30, 0x26));
    sg.setColorAt(0.35, QColor(0x3c, 0x64, 0x50));
    sg.setColorAt(1.0, QColor(0x10, 0x1c, 0x16));
    p.setPen(QPen(QColor(0, 0, 0, 200), 0.8));
    p.setBrush(sg);
    p.drawPath(shade);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xf4, 0xd8));
    // A flat bright ellipse across the shade's 30 px mouth stands for the bulb seen from below.
    p.drawEllipse(QPointF(at.x(), at.y() + 7), 9, 2.2);
    p.restore();
}

// Draws a shelf whose lip has its top edge at y. A 4 px board sits above y, the 6 px lip runs down
// from y, and a 20 px soft shadow falls below the lip. The shadow is filled first so the lip edges
// stay sharp over it, and a 0.8 px white line marks the lip's lit top edge.
void Shelf(QPainter& p, double x0, double x1, double y) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient cast(0, y + 6, 0, y + 26);
    cast.setColorAt(0.0, QColor(0, 0, 0, 150));
    cast.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(x0, y + 6, x1 - x0, 20), cast);
    QLinearGradient top(0, y - 4, 0, y);
    top.setColorAt(0.0, QColor(0x4a, 0x52, 0x60));
    top.setColorAt(1.0, QColor(0x7a, 0x84, 0x96));
    p.setPen(Qt::NoPen);
    p.setBrush(top);
    p.drawRect(QRectF(x0, y - 4, x1 - x0, 4));
    QLinearGradient lip(0, y, 0, y + 6);
    lip.setColorAt(0.0, QColor(0x5a, 0x62, 0x72));
    lip.setColorAt(1.0, QColor(0x1e, 0x22, 0x2a));
    p.setBrush(lip);
    p.drawRect(QRectF(x0, y, x1 - x0, 6));
    p.fillRect(QRectF(x0, y, x1 - x0, 0.8), QColor(255, 255, 255, 60));
    p.restore();
}

// Fills a shelf from x0 to x1 with a row of boxes standing at shelfY − 4, the top of the board
// that Shelf draws. The layout comes only from seed, so the same seed gives the same row; adding
// or reordering any rng call shifts every later box.
void PartBoxes(QPainter& p, double x0, double x1, double shelfY, uint32_t seed) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng(seed);
    const QColor boxes[] = {QColor(0x8a, 0x6a, 0x44), QColor(0x9a, 0x78, 0x4c), QColor(0x7a, 0x5c, 0x3a),
                            QColor(0xa8, 0x2a, 0x1c), QColor(0x22, 0x4a, 0x8a), QColor(0xd0, 0x90, 0x20)};
    // Boxes keep coming while at least 14 px remain, and each width is clipped to end 4 px short
    // of x1. Since x < x1 − 14, the clipped width is always over 10 px. Example x1 = 200, x = 180:
    // the width is min(random, 16).
    double x = x0 + rng.Uniform(2, 8);
    while (x < x1 - 14) {
        const double w = std::min(rng.Uniform(18, 40), x1 - 4 - x);
        const double h = rng.Uniform(14, 34);
        // Int(0, 5) indexes the six-entry colour table, so its range must stay within the table.
        const QColor c = boxes[rng.Int(0, 5)];
        const QRectF front(x, shelfY - 4 - h, w, h);
        // A sliver of the top face, then the front with its printed label.
        QPainterPath topFace;
        topFace.moveTo(front.topLeft());
        topFace.lineTo(front.topLeft() + QPointF(3, -3));
        topFace.lineTo(front.topRight() + QPointF(3, -3));
        topFace.lineTo(front.topRight());
        topFace.closeSubpath();
        p.setPen(QPen(QColor(0, 0, 0, 160), 0.7));
        p.setBrush(Shade(c, 0.25));
        p.drawPath(topFace);
        p.setBrush(TopLit(c, front.top(), front.bottom(), 0.15, 0.45));
        p.drawRect(front);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xf0, 0xec, 0xe0, 170));
        // The label sits 18% in and 30% down, is 64% wide and at most 8 px tall; example h = 20
        // gives a 6 px label. The dark print line sits 2 px below the label's top.
        p.drawRect(QRectF(front.left() + w * 0.18, front.top() + h * 0.3, w * 0.64, std::min(8.0, h * 0.3)));
        p.setBrush(QColor(0x20, 0x20, 0x20, 140));
        p.drawRect(QRectF(front.left() + w * 0.24, front.top() + h * 0.3 + 2, w * 0.4, 1.2));
        // About half the boxes, chosen at random, get a 4 px tape strip the full height of the
        // front.
        if (rng.Uniform() < 0.5) {
            // Packing tape down the middle of a cardboard box.
            p.setBrush(QColor(0xc8, 0xa8, 0x70, 90));
            p.drawRect(QRectF(front.center().x() - 2, front.top(), 4, h));
        }
        x += w + rng.Uniform(1, 6);
    }
    p.restore();
}

// Stacks count tyres upward from base. Each is a band 0.38×rx tall with elliptical ends of radius
// rx by 0.25×rx. Example rx = 40: ry = 10, h = 15.2, and tyre 1 spans base − 30.4 to base − 15.2.
// Tyres are drawn bottom to top, so each new tyre's lower rim covers the top face of the one
// below.
void TyreStack(QPainter& p, double cx, double base, int count, double rx) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double ry = rx * 0.25, h = rx * 0.38;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 130));
    p.drawEllipse(QPointF(cx + 5, base + 3), rx + 8, ry + 3);
    for (int i = 0; i < count; ++i) {
        const double bottom = base - i * h, top = bottom - h;
        QPainterPath side;
        side.addEllipse(QPointF(cx, bottom), rx, ry);
        QPainterPath band;
        band.addRect(QRectF(cx - rx, top, rx * 2, h));
        // Uniting the lower ellipse with the band gives the side outline: a flat top edge and a
        // curved front bottom.
        side = side.united(band);
        QLinearGradient roll(0, top + ry * 0.6, 0, bottom + ry);
        roll.setColorAt(0.0, QColor(0x0a, 0x0b, 0x0d));
        roll.setColorAt(0.45, QColor(0x34, 0x37, 0x3e));
        roll.setColorAt(1.0, QColor(0x08, 0x09, 0x0b));
        p.setPen(QPen(QColor(0, 0, 0, 220), 1));
        p.setBrush(roll);
        p.drawPath(side);
        p.setPen(QPen(QColor(0x05, 0x05, 0x07, 200), 1.1));
        // Draws 27 tread lines at angles π×k/28 for k = 1 to 27, skipping the silhouette edges. x
        // follows −cos, so the lines bunch toward the sides like grooves on a curved surface, and
        // y drops by ry×sin to follow the front curve. Each line is inset by 15% of h at top and
        // bottom.
        for (int k = 1; k < 28; ++k) {
            const double a = kPi * k / 28.0;
            const double dx = -std::cos(a) * (rx - 1.5);
            const double front = ry * std::sin(a);
            p.drawLine(QPointF(cx + dx, top + front + h * 0.15), QPointF(cx + dx, bottom + front - h * 0.15));
        }
        QRadialGradient wall(QPointF(cx - rx * 0.2, top - ry * 0.4), rx * 1.1);
        wall.setColorAt(0.0, QColor(0x48, 0x4c, 0x55));
        wall.setColorAt(1.0, QColor(0x1a, 0x1c, 0x21));
        p.setPen(QPen(QColor(0, 0, 0, 200), 0.8));
        p.setBrush(wall);
        p.drawEllipse(QPointF(cx, top), rx, ry);
        p.setPen(QPen(QColor(0x5a, 0x60, 0x6c), 0.8));
        p.setBrush(QColor(0x06, 0x07, 0x09));
        // The bead hole is 0.55 the size of the top face and sits 0.5 px lower.
        p.drawEllipse(QPointF(cx, top + 0.5), rx * 0.55, ry * 0.55);
        p.setPen(QPen(QColor(255, 255, 255, 36), 1));
        p.setBrush(Qt::NoBrush);
        // Qt arc angles are in sixteenths of a degree, so this runs from 30° to 150°, a highlight
        // along the far upper rim.
        p.drawArc(QRectF(cx - rx * 0.8, top - ry * 0.8, rx * 1.6, ry * 1.6), 30 * 16, 120 * 16);
    }
    p.restore();
}

// Draws a roll cab whose cabinet is body. The lid overhangs body by 2 px on each side and 8 px
// above, and the castors sit below body.bottom(), so the drawing extends past the rectangle.
void ToolTrolley(QPainter& p, const QRectF& body) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawEllipse(QPointF(body.center().x() + 6, body.bottom() + 8), body.width() * 0.62, 7);
    QLinearGradient side(body.left(), 0, body.right(), 0);
    side.setColorAt(0.0, QColor(0x8a, 0x1c, 0x10));
    side.setColorAt(0.3, QColor(0xd0, 0x3a, 0x26));
    side.setColorAt(1.0, QColor(0x6a, 0x14, 0x0a));
    p.setPen(QPen(QColor(0x2a, 0x06, 0x02), 1));
    p.setBrush(side);
    p.drawRoundedRect(body, 3, 3);
    QLinearGradient lid(0, body.top() - 8, 0, body.top());
    lid.setColorAt(0.0, QColor(0xf0, 0x6a, 0x50));
    lid.setColorAt(1.0, QColor(0xa8, 0x26, 0x16));
    p.setBrush(lid);
    p.drawRoundedRect(QRectF(body.left() - 2, body.top() - 8, body.width() + 4, 9), 3, 3);
    // Uses int(height / 12) drawers but never fewer than three. Example height 60 gives 5 drawers
    // at a 10.8 pitch with 8.8 px faces; height 30 gives int(2.5) = 2, which is raised to 3.
    const int drawers = std::max(3, int(body.height() / 12));
    const double dh = (body.height() - 6) / drawers;
    for (int i = 0; i < drawers; ++i) {
        const QRectF d(body.left() + 4, body.top() + 3 + i * dh, body.width() - 8, dh - 2);
        p.setPen(QPen(QColor(0x3a, 0x08, 0x04), 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawRect(d);
        p.setPen(Qt::NoPen);
        // Handles span the middle 60% of each drawer and sit 2 px below its top.
        p.setBrush(Cylinder(kChrome, d.left() + d.width() * 0.2, d.right() - d.width() * 0.2));
        p.drawRoundedRect(QRectF(d.left() + d.width() * 0.2, d.top() + 2, d.width() * 0.6, 2.2), 1, 1);
    }
    // The castors sit 10 px in from each side, centred 4 px below the body.
    for (double cx : {body.left() + 10, body.right() - 10}) {
        p.setBrush(QColor(0x10, 0x10, 0x12));
        p.drawEllipse(QPointF(cx, body.bottom() + 4), 4.5, 4.5);
        p.setBrush(QColor(0x80, 0x88, 0x98));
        p.drawEllipse(QPointF(cx, body.bottom() + 4), 1.5, 1.5);
    }
    p.restore();
}

// Follows the Pegboard steps with cooler colours: a gradient base, noise, grain, and then a
// darkening band along the top 50 px where the floor meets the wall.
void ConcreteFloor(QImage& img, QRect area, uint32_t seed) {
    {
        QPainter p(&img);
        QLinearGradient g(0, area.top(), 0, area.bottom());
        g.setColorAt(0.0, QColor(0x1e, 0x22, 0x2a));
        g.setColorAt(0.5, QColor(0x2a, 0x2f, 0x38));
        g.setColorAt(1.0, QColor(0x20, 0x24, 0x2c));
        p.fillRect(area, g);
    }
    Modulate(img, area, [&](int x, int y) {
        // depth grows by 1 every 90 px down, widening the noise features toward the bottom as if
        // they were closer to the viewer. Dividing x by 40 and y by 14 stretches them
        // horizontally. Example 90 px below the top: depth 2, scales 80 and 28.
        const float depth = 1.0f + (y - area.top()) / 90.0f;
        return (Fbm(x / (40.0f * depth), y / (14.0f * depth), 4, seed) - 0.5f) * 22.0f;
    });
    Grain(img, area, 7, seed + 1);
    QPainter p(&img);
    QLinearGradient far(0, area.top(), 0, area.top() + 50);
    far.setColorAt(0.0, QColor(0, 0, 0, 120));
    far.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(area.left(), area.top(), area.width(), 50), far);
}

// Draws an engine stand with its ground point at foot and every size scaled by scale. The legs run
// from −40×s to +60×s with a castor at each end. The post rises at +50×s and bends left to the
// head at (30×s, −52×s).
void EngineStand(QPainter& p, QPointF foot, double scale) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double s = scale;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 120));
    p.drawEllipse(foot + QPointF(10 * s, 2 * s), 70 * s, 7 * s);
    // The stand: a T-foot on castors, a post and the rotating head plate.
    const Metal blue{QColor(0x0c, 0x1c, 0x3a), QColor(0x28, 0x58, 0xa8), QColor(0x90, 0xb8, 0xf0)};
    QPainterPath legs;
    legs.moveTo(foot + QPointF(-40 * s, 0));
    legs.lineTo(foot + QPointF(60 * s, 0));
    Tube(p, legs, 6 * s, blue);
    QPainterPath post;
    post.moveTo(foot + QPointF(50 * s, 0));
    post.lineTo(foot + QPointF(50 * s, -52 * s));
    post.lineTo(foot + QPointF(30 * s, -52 * s));
    Tube(p, post, 7 * s, blue);
    for (double dx : {-40.0, 60.0}) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x10, 0x10, 0x12));
        p.drawEllipse(foot + QPointF(dx * s, 4 * s), 4 * s, 4 * s);
    }
    // The engine hangs on the stand's head.
    p.translate(foot + QPointF(-111 * s, -124 * s));
    p.scale(s, s);
    parts::Engine(p);
    p.restore();
}

// Draws a bench drill standing on foot, laid out in a model 200 units tall and scaled by height /
// 200. Example height 100 gives s = 0.5 and puts the belt cover's top 98 px above foot. Draw order
// decides overlap: the head covers the column top, and the chuck sits over the quill.
void DrillPress(QPainter& p, QPointF foot, double height) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double s = height / 200;
    const Metal green{QColor(0x10, 0x24, 0x1c), QColor(0x3a, 0x6a, 0x56), QColor(0xa0, 0xd0, 0xb8)};
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 120));
    p.drawEllipse(foot + QPointF(6 * s, 2 * s), 44 * s, 5 * s);
    // Base.
    QRectF base(foot.x() - 36 * s, foot.y() - 12 * s, 72 * s, 12 * s);
    p.setPen(QPen(kEdge, 0.8));
    p.setBrush(TopLit(green.mid, base.top(), base.bottom(), 0.3, 0.5));
    p.drawRoundedRect(base, 2, 2);
    // Column.
    QPainterPath column;
    column.moveTo(foot.x() + 10 * s, foot.y() - 12 * s);
    column.lineTo(foot.x() + 10 * s, foot.y() - 180 * s);
    Tube(p, column, 10 * s, kSteel, false);
    // Table on its collar.
    QRectF table(foot.x() - 30 * s, foot.y() - 86 * s, 52 * s, 7 * s);
    p.setBrush(Sheen(kCastIron, table));
    p.drawRoundedRect(table, 2, 2);
    p.setBrush(CylinderY(green, foot.y() - 80 * s, foot.y() - 66 * s));
    p.drawRect(QRectF(foot.x() + 2 * s, foot.y() - 80 * s, 16 * s, 14 * s));
    // Head with the motor on its back and the belt cover on top.
    QPainterPath head;
    head.moveTo(foot.x() - 26 * s, foot.y() - 176 * s);
    head.lineTo(foot.x() + 24 * s, foot.y() - 180 * s);
    head.lineTo(foot.x() + 26 * s, foot.y() - 140 * s);
    head.lineTo(foot.x() - 20 * s, foot.y() - 136 * s);
    head.closeSubpath();
    p.setBrush(Sheen(green, head.boundingRect()));
    p.drawPath(head);
    QRectF motor(foot.x() + 22 * s, foot.y() - 176 * s, 26 * s, 30 * s);
    p.setBrush(Cylinder(kCastIron, motor.left(), motor.right()));
    p.drawRoundedRect(motor, 4, 4);
    QRectF cover(foot.x() - 30 * s, foot.y() - 196 * s, 70 * s, 18 * s);
    p.setBrush(TopLit(green.mid, cover.top(), cover.bottom(), 0.4, 0.4));
    p.drawRoundedRect(cover, 5, 5);
    // Quill, chuck and bit.
    QRectF quill(foot.x() - 16 * s, foot.y() - 136 * s, 10 * s, 18 * s);
    p.setBrush(Cylinder(kSteel, quill.left(), quill.right()));
    p.drawRect(quill);
    QPainterPath chuck;
    chuck.moveTo(foot.x() - 18 * s, foot.y() - 118 * s);
    chuck.lineTo(foot.x() - 4 * s, foot.y() - 118 * s);
    chuck.lineTo(foot.x() - 7 * s, foot.y() - 106 * s);
    chuck.lineTo(foot.x() - 15 * s, foot.y() - 106 * s);
    chuck.closeSubpath();
    p.setBrush(Cylinder(kChrome, foot.x() - 18 * s, foot.x() - 4 * s));
    p.drawPath(chuck);
    p.setPen(QPen(kSteel.light, 1.6 * s));
    // The bit runs 14×s down from the chuck tip and is stroked in the steel highlight colour.
    p.drawLine(QPointF(foot.x() - 11 * s, foot.y() - 106 * s), QPointF(foot.x() - 11 * s, foot.y() - 92 * s));
    // Feed handles.
    for (int i = 0; i < 3; ++i) {
        // The three arms are 2.1 rad apart, starting at −0.4 rad, roughly a third of a turn each.
        // Their circle is squashed to 26×s by 14×s so the spokes look foreshortened.
        const double a = -0.4 + i * 2.1;
        const QPointF hub(foot.x() + 26 * s, foot.y() - 152 * s);
        QPainterPath arm;
        arm.moveTo(hub);
        arm.lineTo(hub + QPointF(std::cos(a) * 26 * s, std::sin(a) * 14 * s));
        Tube(p, arm, 2.4 * s, kChrome);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x10, 0x10, 0x12));
        p.drawEllipse(hub + QPointF(std::cos(a) * 26 * s, std::sin(a) * 14 * s), 3.5 * s, 3.5 * s);
    }
    p.restore();
}

// Draws a lathe filling r. bedY splits r at 45% of its height, with the cabinet stand below and
// the headstock, work and tailstock above, all centred on an axis halfway between r.top() and
// bedY. Example r from 0 to 100: bedY 45, axis 22.5, and the stand runs from 57 to 100.
void Lathe(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const Metal grey{QColor(0x20, 0x26, 0x2e), QColor(0x56, 0x62, 0x70), QColor(0xb0, 0xbc, 0xc8)};
    const double bedY = r.top() + r.height() * 0.45;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 120));
    p.drawEllipse(QPointF(r.center().x(), r.bottom() + 2), r.width() * 0.55, 6);
    // Cabinet stand.
    QRectF stand(r.left() + 6, bedY + 12, r.width() - 12, r.bottom() - bedY - 12);
    p.setPen(QPen(kEdge, 0.8));
    p.setBrush(TopLit(grey.mid, stand.top(), stand.bottom(), 0.2, 0.6));
    p.drawRect(stand);
    p.setPen(QPen(QColor(0, 0, 0, 140), 0.8));
    p.drawLine(QPointF(stand.center().x(), stand.top() + 4), QPointF(stand.center().x(), stand.bottom() - 2));
    // Chip tray and bed with its ways.
    p.setPen(QPen(kEdge, 0.8));
    p.setBrush(Sheen(kSteel, QRectF(r.left(), bedY + 8, r.width(), 6)));
    p.drawRect(QRectF(r.left(), bedY + 8, r.width(), 5));
    p.setBrush(CylinderY(grey, bedY - 2, bedY + 10));
    p.drawRect(QRectF(r.left() + 10, bedY, r.width() - 20, 9));
    p.setPen(QPen(QColor(0xe0, 0xe6, 0xf0, 160), 0.8));
    p.drawLine(QPointF(r.left() + 10, bedY + 1), QPointF(r.right() - 10, bedY + 1));
    // Headstock with its chuck at the left, tailstock at the right.
    QRectF headstock(r.left() + 8, r.top(), r.width() * 0.24, bedY - r.top());
    p.setPen(QPen(kEdge, 0.8));
    p.setBrush(Sheen(grey, headstock));
    p.drawRoundedRect(headstock, 3, 3);
    const double axis = r.top() + (bedY - r.top()) * 0.5;
    QRectF chuck(headstock.right(), axis - 12, 10, 24);
    p.setBrush(CylinderY(kSteel, chuck.top(), chuck.bottom()));
    p.drawRect(chuck);
    QPainterPath work;
    work.moveTo(chuck.right(), axis);
    // The workpiece runs from the chuck face to 80% of the way across r, where the tailstock
    // starts.
    work.lineTo(r.right() - r.width() * 0.2, axis);
    Tube(p, work, 6, kSteel, false);
    QRectF tail(r.right() - r.width() * 0.2, axis - 10, r.width() * 0.12, bedY - axis + 10);
    p.setBrush(Sheen(grey, tail));
    p.drawRoundedRect(tail, 2, 2);
    // Carriage with the tool post, and the hand wheel.
    QRectF carriage(r.center().x() - 16, axis + 4, 32, bedY - axis - 2);
    p.setBrush(Sheen(grey, carriage));
    p.drawRect(carriage);
    p.setBrush(QColor(0x18, 0x18, 0x1a));
    p.drawRect(QRectF(carriage.center().x() - 4, axis + 1, 8, 6));
    p.setPen(QPen(kChrome.mid, 1.5));
    p.setBrush(Qt::NoBrush);
    // The hand wheel ring sits just left of the carriage, 18 px below bedY on the stand front.
    p.drawEllipse(QPointF(carriage.left() - 2, bedY + 18), 7, 7);
    // Speed dial and a warning label on the headstock.
    p.setPen(Qt::NoPen);
    p.setBrush(kAmber);
    p.drawRect(QRectF(headstock.left() + 6, headstock.top() + 6, headstock.width() * 0.4, 4));
    p.restore();
}

}  // namespace assetgen::art::tuning::props
