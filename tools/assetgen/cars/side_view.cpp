// Side views of the dealer's cars. Every ordinary car is one parametric
// outline (a row of side_shapes.cpp per body style) painted by one routine:
// paint with a sky reflection, glass, pillars, shut lines, lamps, bumpers,
// wheels, and the extras of its row (stripes, wings, scoops, livery …).
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>

#include "cars/car_art.h"
#include "cars/car_draw.h"
#include "cars/car_looks.h"
#include "cars/side_shapes.h"
#include "common/paint.h"

namespace assetgen::art {

namespace cars {
namespace {

// Blends from a at t = 0 to b at t = 1; t is not clamped, so values outside 0..1 extrapolate past
// either end.
double Lerp(double a, double b, double t) { return a + (b - a) * t; }

double BeltAt(const Shape& s, double x) { return Lerp(s.beltRear, s.beltFront, (x - s.rear) / (s.front - s.rear)); }

// A quadrilateral from the window line, raised by lift, up to height 300, widened 20 units past
// each end so intersecting it with the body keeps everything above the belt, the body's rounded
// ends included.
QPainterPath AboveBelt(const Shape& s, double lift) {
    return Poly({{s.rear - 20, s.beltRear + lift}, {s.rear - 20, 300}, {s.front + 20, 300}, {s.front + 20, s.beltFront + lift}});
}
// The region under a slanted line that runs from hRear at x0 to hFront at x1, down to height -50
// and widened 20 units each side, so it covers the whole lower body.
QPainterPath BelowHeight(double x0, double x1, double hRear, double hFront) {
    return Poly({{x0 - 20, hRear}, {x1 + 20, hFront}, {x1 + 20, -50}, {x0 - 20, -50}});
}

// Strokes the outline at twice `by` and removes that stroke, so the area shrinks by `by` wherever
// it runs along the outline; edges of the area that do not lie on the outline stay where they are.
QPainterPath Inset(const QPainterPath& area, const QPainterPath& outline, double by) {
    QPainterPathStroker st;
    st.setWidth(by * 2);
    st.setJoinStyle(Qt::RoundJoin);
    st.setCapStyle(Qt::RoundCap);
    return area.subtracted(st.createStroke(outline));
}

// Fills without an edge; the three heights only place the stops of PaintGradient, so the shape of
// the fill comes from path alone.
void PaintPanel(Ctx& c, const QPainterPath& path, const QColor& paint, double top, double belt, double bottom) {
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(PaintGradient(paint, top, belt, bottom));
    c.p.drawPath(path);
}

void Outline(Ctx& c, const QPainterPath& path, const QColor& paint, double width = 1.0) {
    c.p.setPen(QPen(Alpha(Tint(paint, -0.72), 235), c.Px(width), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    c.p.setBrush(Qt::NoBrush);
    c.p.drawPath(path);
}

// A groove pressed into the paint: a dark line with a lit lip below it.
void Groove(Ctx& c, const QPainterPath& line, const QColor& paint, int strength = 170) {
    QPainter& p = c.p;
    p.setBrush(Qt::NoBrush);
    // The lip is offset right and down by c.Px(0.9, 0.6), is omitted in small pictures, and takes
    // a third of strength as its alpha: 170 gives 56.
    p.setPen(QPen(Alpha(Tint(paint, -0.7), strength), c.Px(c.small ? 0.6 : 0.9)));
    p.drawPath(line);
    if (!c.small) {
        p.setPen(QPen(QColor(255, 255, 255, strength / 3), c.Px(0.7)));
        p.drawPath(line.translated(c.Px(0.9), c.Px(0.6)));
    }
}

// Two bars 18 units long and bumperT thick, centred at height bumperH: the front one starts 16
// inside s.front and overhangs it by 2, the rear one starts 2 behind s.rear. The rectangle's y is
// -(h + t/2) because painter y is minus the height.
void Bumpers(Ctx& c, const Shape& s, const QColor& paint) {
    if (s.bumper == Bumper::None) return;
    QPainter& p = c.p;
    const double t = s.bumperT, h = s.bumperH;
    const QRectF fr(s.front - 16, -(h + t / 2), 18, t), rr(s.rear - 2, -(h + t / 2), 18, t);
    for (const QRectF& r : {fr, rr}) {
        if (s.bumper == Bumper::Chrome) {
            p.setPen(QPen(QColor(0x30, 0x36, 0x40), c.Px(0.6)));
            p.setBrush(ChromeGradient(h + t / 2, h - t / 2));
        } else if (s.bumper == Bumper::Black) {
            p.setPen(QPen(QColor(0x08, 0x08, 0x0a), c.Px(0.6)));
            p.setBrush(PartGradient(QColor(0x26, 0x28, 0x2e), h + t / 2, h - t / 2, 0.25, 0.4));
        } else {
            // Body-coloured bumper: only a crease line shows where it meets the wing.
            Groove(c, Poly({{r.left() + 2, h + t / 2}, {r.right() - 2, h + t / 2}}), paint, 110);
            // Skips the rounded bar below, so a body-coloured bumper leaves only the groove.
            continue;
        }
        // Corner radius is 0.45 of the thickness, which rounds the ends almost to a half circle.
        p.drawRoundedRect(r, t * 0.45, t * 0.45);
    }
}

void Mirror(Ctx& c, const Shape& s, const QColor& paint, bool black) {
    // The mirror sits 2 units behind the cowl and 1 above the window line at that x; the black
    // housing is chosen by the caller.
    const double x = s.cowl.x() - 2;
    const double h = BeltAt(s, x) + 1;
    QPainterPath m = Rounded({{x - 5, h, 1.5}, {x - 4, h + 5.5, 2}, {x + 3, h + 5, 2}, {x + 2.5, h, 1}});
    c.p.setPen(QPen(QColor(0x0a, 0x0a, 0x0c), c.Px(0.6)));
    c.p.setBrush(black ? PartGradient(QColor(0x24, 0x26, 0x2c), h + 5.5, h) : PartGradient(paint, h + 5.5, h));
    c.p.drawPath(m);
}

void Wing(Ctx& c, QPointF anchor, bool onRoof, const QColor& plate) {
    QPainter& p = c.p;
    const double x = anchor.x(), h = anchor.y();
    // On the deck the aerofoil stands 15 above the anchor on two struts; on the roof it sits only
    // 3 above and has no struts.
    const double up = onRoof ? 3 : 15;
    p.setPen(QPen(QColor(0x0a, 0x0a, 0x0c), c.Px(0.6)));
    p.setBrush(QColor(0x2a, 0x2c, 0x32));
    if (!onRoof) {
        p.drawPath(Poly({{x + 10, h}, {x + 13, h}, {x + 9, h + up}, {x + 6, h + up}}));
        p.drawPath(Poly({{x + 22, h - 1}, {x + 25, h - 1}, {x + 21, h + up}, {x + 18, h + up}}));
    }
    // End plate with the aerofoil's profile on it.
    const double x0 = onRoof ? x - 14 : x - 8, x1 = onRoof ? x + 16 : x + 26;
    QPainterPath endPlate = Rounded({{x0, h + up - 2, 2}, {x0 + 2, h + up + 11, 2}, {x1, h + up + 11, 2}, {x1 - 2, h + up - 1, 2}});
    p.setPen(QPen(Tint(plate, -0.7), c.Px(0.7)));
    p.setBrush(PartGradient(plate, h + up + 11, h + up - 2));
    p.drawPath(endPlate);
    // A closed profile of two cubic curves: the upper surface from x0+1 to x1-1 and a flatter
    // return underneath.
    QPainterPath foil;
    foil.moveTo(At(x0 + 1, h + up + 6));
    foil.cubicTo(At(x0 + 8, h + up + 10.5), At(x1 - 8, h + up + 10), At(x1 - 1, h + up + 8));
    foil.cubicTo(At(x1 - 10, h + up + 6.5), At(x0 + 8, h + up + 5), At(x0 + 1, h + up + 6));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x14, 0x14, 0x18));
    p.drawPath(foil);
}

void Spoiler(Ctx& c, const Shape& s, const QColor& paint) {
    QPainter& p = c.p;
    QPainterPath sp;
    // Hatchbacks get a lip at the roof's end, others a lip on the tail's top corner.
    if (s.roofWing) {
        const double x = s.roofEnd.x(), h = s.roofEnd.y();
        sp = Rounded({{x + 14, h + 0.5, 1}, {x - 2, h + 3.5, 2}, {x - 7, h + 2, 1}, {x - 4, h - 4, 1}, {x + 6, h - 1.5, 1}});
    } else {
        const double x = s.deckEnd.x(), h = s.deckEnd.y();
        sp = Rounded({{x - 0.5, h - 1, 1}, {x + 24, h - 1, 2}, {x + 22, h + 1.5, 1}, {x + 1, h + 5.5, 1.5}, {x - 2, h + 4, 1}});
    }
    const QRectF b = sp.boundingRect();
    p.setPen(QPen(Alpha(Tint(paint, -0.72), 235), c.Px(0.8)));
    // Painter y is minus the height, so -b.top() is the highest point of the lip and -b.bottom()
    // its lowest.
    p.setBrush(PartGradient(paint, -b.top(), -b.bottom(), 0.4, 0.3));
    p.drawPath(sp);
}

void Scoop(Ctx& c, const Shape& s, const QColor& paint) {
    const double t = 0.38;
    // The scoop sits 38% of the way along the bonnet line from the cowl towards the nose.
    const double x = Lerp(s.cowl.x(), s.noseTop.x(), t), h = Lerp(s.cowl.y(), s.noseTop.y(), t);
    QPainterPath sc = Rounded({{x - 16, h - 1, 1}, {x - 12, h + 5.5, 3}, {x + 9, h + 6, 1}, {x + 12, h - 1, 1}});
    QPainter& p = c.p;
    p.setPen(QPen(Alpha(Tint(paint, -0.72), 235), c.Px(0.8)));
    p.setBrush(PartGradient(paint, h + 6, h, 0.45, 0.2));
    p.drawPath(sc);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x06, 0x06, 0x08));
    // The dark opening lies at the scoop's forward end, x+7.5..x+11.
    p.drawPath(Poly({{x + 7.5, h + 0.5}, {x + 8.5, h + 5}, {x + 10.5, h + 4.5}, {x + 11, h + 0.5}}));
}

void LightBar(Ctx& c, const Shape& s, const QColor& lens) {
    QPainter& p = c.p;
    // Centred 4 units forward of the roof's middle; a 24-wide base on the roof.
    const double cx = (s.roofFrontX + s.roofRearX) / 2 + 4, h = s.roof;
    p.setPen(QPen(QColor(0x08, 0x08, 0x0a), c.Px(0.6)));
    p.setBrush(QColor(0x22, 0x24, 0x2a));
    p.drawRect(Box(cx - 12, h - 0.5, cx + 12, h + 2));
    // Three lenses 11 wide at a 12.5 step, from cx-18 to cx+18; the middle one is white, the outer
    // two take the lens colour.
    for (int i = 0; i < 3; ++i) {
        const QRectF r = Box(cx - 18 + i * 12.5, h + 2, cx - 7 + i * 12.5, h + 7);
        const QColor col = i == 1 ? QColor(0xf0, 0xf0, 0xf0) : lens;
        p.setBrush(PartGradient(col, h + 7, h + 2, 0.6, 0.25));
        p.drawRoundedRect(r, 1.5, 1.5);
    }
}

void RoofRack(Ctx& c, const Shape& s) {
    QPainter& p = c.p;
    // Feet sit 6 units inside the roof's ends and at its middle; the chrome rail on them overhangs
    // the outer feet by 4 each side.
    const double x0 = s.roofRearX + 6, x1 = s.roofFrontX - 6, h = s.roof;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1a, 0x1c, 0x20));
    for (double x : {x0, (x0 + x1) / 2, x1}) p.drawRect(Box(x - 1.5, h - 1, x + 1.5, h + 4));
    p.setBrush(ChromeGradient(h + 5.5, h + 3));
    p.setPen(QPen(QColor(0x20, 0x22, 0x28), c.Px(0.6)));
    p.drawRoundedRect(Box(x0 - 4, h + 3, x1 + 4, h + 5.5), 1.2, 1.2);
}

void Spare(Ctx& c, const Shape& s, double r) {
    QPainter& p = c.p;
    // A tyre 8.5 units deep and 2r tall, centred at spareH, mostly behind s.rear.
    const QRectF t = Box(s.rear - 8, s.spareH - r, s.rear + 0.5, s.spareH + r);
    p.setPen(QPen(QColor(0x04, 0x04, 0x05), c.Px(0.7)));
    QLinearGradient g(t.left(), 0, t.right(), 0);
    g.setColorAt(0.0, QColor(0x14, 0x14, 0x16));
    g.setColorAt(0.4, QColor(0x34, 0x36, 0x3c));
    g.setColorAt(1.0, QColor(0x0c, 0x0c, 0x0e));
    p.setBrush(g);
    p.drawRoundedRect(t, 3.5, 4.5);
    if (!c.small) {
        p.setPen(QPen(QColor(0x08, 0x08, 0x0a), c.Px(0.8)));
        // Tread lines every 3 units, only in full-size pictures.
        for (double y = t.top() + 3; y < t.bottom() - 2; y += 3) p.drawLine(QPointF(t.left() + 1, y), QPointF(t.right() - 1, y));
    }
}

void SideExhaust(Ctx& c, const Shape& s) {
    // Runs along the sill from 5 ahead of the rear wheel's edge to 6 behind the front wheel's
    // edge, using the shape's radii before the wheel-size scaling.
    const double x0 = s.rearX + s.rearR + 5, x1 = s.frontX - s.frontR - 6, h = s.sill + 1;
    c.p.setPen(QPen(QColor(0x30, 0x34, 0x3c), c.Px(0.6)));
    c.p.setBrush(ChromeGradient(h + 2.5, h - 2.5));
    c.p.drawRoundedRect(Box(x0, h - 2.5, x1, h + 2.5), 2.5, 2.5);
}

void Livery(Ctx& c, const QPainterPath& clip, const Shape& s, const QColor& accent) {
    QPainter& p = c.p;
    p.save();
    // Intersects with the current clip; save/restore keeps the clip from reaching later drawing.
    p.setClipPath(clip, Qt::IntersectClip);
    const double mid = (s.rear + s.front) / 2;
    // The band rises from the front sill through the middle of the window line to near the roof at
    // the tail; the caller's clip removes whatever lies above the belt.
    QPainterPath band = Poly({{s.front + 6, s.sill - 2}, {s.front + 6, s.sill + 16}, {mid + 10, BeltAt(s, mid) - 2},
                              {s.rear - 6, s.roof + 10}, {s.rear - 6, s.beltRear - 8}, {mid - 20, s.sill + 4}});
    // The white edge shares the band's upper boundary and lies 5 units above it along its length.
    QPainterPath edge = Poly({{s.front + 6, s.sill + 16}, {s.front + 6, s.sill + 21}, {mid + 14, BeltAt(s, mid) + 3},
                              {s.rear - 6, s.roof + 15}, {s.rear - 6, s.roof + 10}, {mid + 10, BeltAt(s, mid) - 2}});
    p.setPen(Qt::NoPen);
    p.setBrush(PaintGradient(accent, s.roof, (s.beltRear + s.beltFront) / 2, s.sill));
    p.drawPath(band);
    p.setBrush(QColor(0xf4, 0xf4, 0xf0, 230));
    p.drawPath(edge);
    p.restore();
}

void Checkers(Ctx& c, const QPainterPath& clip, const Shape& s, double h0) {
    QPainter& p = c.p;
    p.save();
    p.setClipPath(clip, Qt::IntersectClip);
    // Squares are 4 units, or 5 in small pictures so they stay readable.
    const double q = c.small ? 5.0 : 4.0;
    p.setPen(Qt::NoPen);
    for (int row = 0; row < 2; ++row)
        for (int i = 0; s.rear + i * q < s.front; ++i) {
            p.setBrush((i + row) % 2 ? QColor(0xf2, 0xf2, 0xee) : QColor(0x12, 0x12, 0x14));
            p.drawRect(Box(s.rear + i * q, h0 + row * q, s.rear + (i + 1) * q, h0 + (row + 1) * q));
        }
    p.restore();
}

QPainterPath TopBand(const QPainterPath& body, const QPainterPath& clip, double depth0, double depth1) {
    QPainterPathStroker outer, inner;
    outer.setWidth(depth1 * 2);
    outer.setJoinStyle(Qt::RoundJoin);
    // The outer stroke reaches depth1 to both sides of the outline; the clip keeps only the inner
    // side.
    QPainterPath band = outer.createStroke(body).intersected(clip);
    if (depth0 > 0) {
        inner.setWidth(depth0 * 2);
        inner.setJoinStyle(Qt::RoundJoin);
        // Removing the inner stroke leaves a band from depth0 to depth1 in, e.g. 4.6 to 7.0 gives
        // a 2.4-wide stripe; with depth0 zero the band starts at the edge.
        band = band.subtracted(inner.createStroke(body));
    }
    return band;
}

void Roadster(Ctx& c, const Shape& s, const CarLook& look) {
    QPainter& p = c.p;
    // The cockpit's rim is the door top, not the window line.
    const double belt = s.doorTop;
    // Headrests and the top of the seats inside the cockpit.
    p.setPen(QPen(QColor(0x06, 0x06, 0x08), c.Px(0.6)));
    p.setBrush(PartGradient(QColor(0x2c, 0x28, 0x26), belt + 14, belt));
    // The seat sits 46 units behind the windscreen's base.
    const double seat = s.screenBase.x() - 46;
    p.drawPath(Rounded({{seat - 6, belt - 1, 2}, {seat - 5, belt + 13, 4}, {seat + 4, belt + 14, 4}, {seat + 5, belt - 1, 2}}));
    // Steering wheel rim.
    p.setPen(QPen(QColor(0x10, 0x10, 0x12), c.Px(c.small ? 1.2 : 1.8)));
    p.drawLine(At(s.screenBase.x() - 18, belt + 1), At(s.screenBase.x() - 14, belt + 7));
    if (look.Options & kSoftTop) {
        const QPointF t = s.screenTop;
        // A closed hood from the screen top back past the seat to 28 ahead of the deck's corner,
        // with a tinted side window cut in it.
        QPainterPath top = Rounded({{t.x() + 1, t.y() - 1, 1}, {t.x() - 2, t.y() + 1, 3}, {seat - 14, t.y() - 1, 10},
                                    {s.deckEnd.x() + 28, belt + 1, 6}, {s.screenBase.x() - 4, belt + 1, 1}});
        p.setPen(QPen(QColor(0x05, 0x05, 0x06), c.Px(0.7)));
        p.setBrush(PartGradient(QColor(0x2a, 0x2c, 0x30), t.y() + 1, belt, 0.25, 0.4));
        p.drawPath(top);
        QPainterPath side = Rounded({{t.x() - 6, t.y() - 3.5, 2}, {seat - 10, t.y() - 4, 6}, {seat - 4, belt + 2, 2}, {s.screenBase.x() - 8, belt + 2, 1}});
        PaintGlass(c, side, t.y(), belt, true);
    } else if (!c.small) {
        // The folded hood behind the seats.
        p.setPen(QPen(QColor(0x05, 0x05, 0x06), c.Px(0.6)));
        p.setBrush(PartGradient(QColor(0x24, 0x24, 0x28), belt + 4, belt - 1));
        p.drawRoundedRect(Box(seat - 24, belt - 1, seat - 8, belt + 3.5), 2, 2);
    }
    // Windscreen: frame, glass and the sky in it.
    const QPointF b = s.screenBase, t = s.screenTop;
    // The glass leans with the screen; its frame is then drawn along the rear edge and across the
    // top, in chrome when kChrome is set.
    QPainterPath glass = Poly({{b.x() - 1.5, b.y()}, {t.x() - 1.5, t.y()}, {t.x() + 4, t.y()}, {b.x() + 8, b.y()}});
    PaintGlass(c, glass, t.y(), b.y(), false);
    p.setPen(QPen((look.Options & kChrome) ? QColor(0xc8, 0xd0, 0xdc) : QColor(0x12, 0x12, 0x14), c.Px(c.small ? 1.0 : 1.4)));
    p.setBrush(Qt::NoBrush);
    p.drawLine(At(b.x() - 1.5, b.y()), At(t.x() - 1.5, t.y()));
    p.drawLine(At(t.x() - 2, t.y()), At(t.x() + 4.5, t.y()));
}

void JeepTop(Ctx& c, const Shape& s) {
    QPainter& p = c.p;
    // Seats in the tub and the roll bar over them.
    p.setPen(QPen(QColor(0x06, 0x06, 0x08), c.Px(0.6)));
    // Seats and roll bar use fixed design coordinates, so only the windscreen follows the shape.
    p.setBrush(PartGradient(QColor(0x30, 0x2a, 0x24), 70, 41));
    p.drawPath(Rounded({{-34, 41, 2}, {-33, 68, 4}, {-24, 69, 4}, {-22, 41, 2}}));
    p.drawPath(Rounded({{-80, 54, 2}, {-79, 64, 3}, {-62, 64, 3}, {-60, 54, 2}}));
    p.setPen(QPen(QColor(0x14, 0x15, 0x18), c.Px(c.small ? 2.0 : 3.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath bar;
    bar.moveTo(At(-48, 55));
    bar.lineTo(At(-44, 84));
    bar.lineTo(At(-34, 84));
    bar.lineTo(At(-30, 55));
    p.drawPath(bar);
    // Upright windscreen frame.
    const QPointF b = s.screenBase, t = s.screenTop;
    QPainterPath glass = Poly({{b.x() - 2, b.y() + 2}, {t.x() - 2, t.y()}, {t.x() + 2, t.y()}, {b.x() + 2, b.y() + 2}});
    PaintGlass(c, glass, t.y(), b.y(), false);
    p.setPen(QPen(QColor(0x14, 0x15, 0x18), c.Px(c.small ? 1.2 : 2.0)));
    p.drawLine(At(b.x() - 2, b.y()), At(t.x() - 2, t.y()));
    p.drawLine(At(t.x() - 3, t.y()), At(t.x() + 3, t.y()));
    p.drawLine(At(b.x() - 3, b.y() + 1.5), At(b.x() + 3, b.y() + 1.5));
}

void FunnyCarExtras(Ctx& c, const Shape& s) {
    QPainter& p = c.p;
    // Zoomie headers leaving the flank behind the front wheel, pointing up and back.
    const double x0 = s.frontX - 34, h0 = 24;
    // Four pipes, each 7 further back and 0.8 higher than the last, turned -35 degrees about its
    // own base; save/restore keeps the transforms from adding up.
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.translate(At(x0 - i * 7, h0 + i * 0.8));
        p.rotate(-35);
        p.setPen(QPen(QColor(0x30, 0x34, 0x3c), c.Px(0.6)));
        p.setBrush(ChromeGradient(2, -2));
        p.drawRoundedRect(QRectF(-2, -14, 4, 15), 1.5, 1.5);
        p.setBrush(QColor(0x10, 0x10, 0x12));
        // The dark ellipse at the tip is the pipe's open end.
        p.drawEllipse(QPointF(0, -14), 2, 1);
        p.restore();
    }
}

// How the body sits over its wheels: tail up and nose down for a rake, a
// little lower on race springs under a splitter or a wing.
void SetStance(QPainter& p, const Shape& s, std::uint32_t o, double frontR) {
    if (o & kRake) {
        // Rotates 1.4 degrees about the front wheel's centre; with y pointing down this raises
        // points behind it, so the tail lifts while the front wheel stays put.
        p.translate(s.frontX, -frontR);
        p.rotate(1.4);
        p.translate(-s.frontX, frontR);
    }
    // Positive painter y is downward, so this lowers the body by 1.5.
    p.translate(0, (o & (kSplitter | kWing)) ? 1.5 : 0);
}

}  // namespace

void PaintCar(Ctx& c, const CarLook& look) {
    const Shape s = ShapeFor(look);
    const QColor paint = Rgb(look.Paint), accent = Rgb(look.Accent);
    const std::uint32_t o = look.Options;
    // WheelSize is a percentage: 110 makes each wheel 1.1 times the shape's radius.
    const double wk = look.WheelSize / 100.0;
    const double rearR = s.rearR * wk, frontR = s.frontR * wk;
    // Race aero cars get a tight 1.6 arch gap instead of the shape's own.
    const double gap = (o & (kSplitter | kWing)) ? 1.6 : s.archGap;
    QPainter& p = c.p;
    p.setRenderHint(QPainter::Antialiasing);

    // Painted first so everything else lies on top of it.
    GroundShadow(c, s.rear + 4, s.front - 4, {{s.rearX, rearR}, {s.frontX, frontR}});

    QPainterPath body = Rounded(s.body);
    QPainterPath fenders;
    for (const auto& f : s.fenders) fenders = fenders.united(Rounded(f));
    QPainterPath arches;
    // Each arch is a circle round the wheel's centre at height r, so the wheel stands on the
    // ground, enlarged by the gap.
    arches.addEllipse(QPointF(s.frontX, -s.frontR * wk), frontR + gap, frontR + gap);
    QPainterPath rearArch;
    rearArch.addEllipse(QPointF(s.rearX, -s.rearR * wk), rearR + gap, rearR + gap);
    // Behind a spat the rear arch is not cut, so the body covers that wheel.
    if (!s.skirtRear) arches = arches.united(rearArch);
    const QPainterPath whole = body.united(fenders);
    // shell is the body alone, wingShell the separate wings alone, allShell both; all have the
    // arches removed.
    const QPainterPath shell = body.subtracted(arches);
    const QPainterPath wingShell = fenders.subtracted(arches);
    const QPainterPath allShell = whole.subtracted(arches);

    WheelLook wl;
    wl.rim = look.Wheels;
    wl.paint = accent;
    wl.rimFrac = s.rimFrac;
    wl.whitewall = o & kWhitewalls;
    WheelLook rearWl = wl, frontWl = wl;
    if (look.Body == Style::FunnyCar) rearWl.slick = true, frontWl.rimFrac = 0.6;
    // A wheel behind a spat is drawn before the body so the body paints over it.
    if (s.skirtRear) DrawWheel(c, s.rearX, rearR, rearWl);

    p.save();
    // The stance applies to everything up to the matching restore; the wheels after it stay level.
    SetStance(p, s, o, frontR);

    // Wheel wells.
    p.setPen(Qt::NoPen);
    {
        // The gradient is centred on the front wheel but fills both wells.
        QRadialGradient well(QPointF(s.frontX, -frontR), frontR + gap);
        well.setColorAt(0.0, QColor(0x02, 0x02, 0x03));
        well.setColorAt(1.0, QColor(0x18, 0x1a, 0x1f));
        p.setBrush(well);
        // Wells are darkened only where the arches cut into the body's silhouette.
        p.drawPath(whole.intersected(arches));
    }

    const double beltMid = (s.beltRear + s.beltFront) / 2;
    PaintPanel(c, shell, paint, s.roof, beltMid, s.sill);
    if (!fenders.isEmpty()) {
        // The crease where a separate wing meets the body.
        p.save();
        // Clipped to the body outside the wings so only the shadow falling on the body shows; the
        // wings painted next cover the inner half of the stroke.
        p.setClipPath(shell.subtracted(fenders), Qt::IntersectClip);
        p.setPen(QPen(QColor(0, 0, 0, 70), c.Px(c.small ? 1.4 : 3.0)));
        p.setBrush(Qt::NoBrush);
        p.drawPath(fenders);
        p.restore();
        // Separate wings: rounder, so a stronger roll-off than the body.
        const QRectF fb = fenders.boundingRect();
        // The roll-off starts at the wings' own top (-fb.top()) and reaches the belt tone 6 lower.
        PaintPanel(c, wingShell, paint, -fb.top(), -fb.top() - 6, s.sill);
    }

    const QPainterPath above = AboveBelt(s, 0.8);
    const QPainterPath roofArea = shell.intersected(above);
    // Accent over the roof area only; vinyl below uses the same area with different stops and a
    // faint dotted texture.
    if (o & kTwoTone) PaintPanel(c, roofArea, accent, s.roof, beltMid + 6, beltMid);
    if (o & kVinylTop) {
        PaintPanel(c, roofArea, accent, s.roof + 10, s.roof - 4, beltMid);
        if (!c.small) {
            p.save();
            p.setClipPath(roofArea, Qt::IntersectClip);
            p.setBrush(QBrush(QColor(255, 255, 255, 18), Qt::Dense6Pattern));
            p.drawRect(roofArea.boundingRect());
            p.restore();
        }
    }
    if (o & kTwoToneLow) {
        // The split sits 48% of the way from the sill to the mid window line: sill 10, beltMid 60
        // gives 34; the edge rises from split-3 at the tail to split+2 at the nose.
        const double split = s.sill + (beltMid - s.sill) * 0.48;
        const QPainterPath low = allShell.intersected(BelowHeight(s.rear, s.front, split - 3, split + 2));
        PaintPanel(c, low, accent, split + 2, split - 2, s.sill);
        p.setPen(QPen((o & kChrome) ? QColor(0xe4, 0xe8, 0xf0) : QColor(0xf0, 0xf0, 0xf0, 160), c.Px(c.small ? 0.8 : 1.2)));
        p.save();
        p.setClipPath(allShell, Qt::IntersectClip);
        p.drawLine(At(s.rear, split - 3), At(s.front, split + 2));
        p.restore();
    }
    // These extras are clipped to the flank below the belt, so nothing reaches the glass area.
    if (o & kLivery) Livery(c, allShell.subtracted(above), s, accent);
    if (o & kFlames) {
        // Flames reach back 62% of the body's length, 75% on a funny car, starting 2 in from the
        // nose.
        const double len = (s.front - s.rear) * (look.Body == Style::FunnyCar ? 0.75 : 0.62);
        PaintFlames(c, allShell.subtracted(above), FlamePath(s.front - 2, len, s.sill + 3, beltMid - 1, 5), accent);
    }
    if (o & kCheckers) Checkers(c, allShell.subtracted(above), s, look.Body == Style::FunnyCar ? 38 : s.sill + 2);
    if (o & kRocker) {
        p.save();
        p.setClipPath(allShell, Qt::IntersectClip);
        // A rocker band 7 tall, 11 on a van.
        const double h0 = s.sill + 1, h1 = s.sill + (look.Body == Style::Van ? 12 : 8);
        p.setPen(Qt::NoPen);
        p.setBrush(PartGradient(accent, h1, h0, 0.25, 0.3));
        p.drawRect(Box(s.rear - 2, h0, s.front + 2, h1));
        p.restore();
    }
    if (o & kSideStripe) {
        p.save();
        p.setClipPath(allShell, Qt::IntersectClip);
        const double off = look.Body == Style::Van ? 14 : 6;
        const double w = c.small ? 3.2 : 2.4;
        p.setPen(Qt::NoPen);
        p.setBrush(accent);
        p.drawPath(Poly({{s.rear + 3, s.beltRear - off}, {s.front - 8, s.beltFront - off}, {s.front - 8, s.beltFront - off - w},
                         {s.rear + 3, s.beltRear - off - w}}));
        if (!c.small)
            p.drawPath(Poly({{s.rear + 3, s.beltRear - off - 4}, {s.front - 16, s.beltFront - off - 4},
                             {s.front - 16, s.beltFront - off - 5}, {s.rear + 3, s.beltRear - off - 5}}));
        p.restore();
    }
    if (o & kTopStripes) {
        // Stripes keep to the body above bumperH + 5 and 1 unit inside each end.
        const QPainterPath clip = allShell.intersected(Poly({{s.rear + 1, s.bumperH + 5}, {s.rear + 1, 300}, {s.front - 1, 300}, {s.front - 1, s.bumperH + 5}}));
        p.setPen(Qt::NoPen);
        p.setBrush(PartGradient(accent, s.roof, s.sill, 0.3, 0.3));
        // An outer stripe from c.Px(0.8) to 3.2 (4.5 in small pictures), and a second one 4.6 to
        // 7.0 in only in full-size pictures.
        p.drawPath(TopBand(whole, clip, c.Px(0.8), c.small ? 4.5 : 3.2));
        if (!c.small) p.drawPath(TopBand(whole, clip, 4.6, 7.0));
    }

    // Roundness at the ends and a sheen on the flank from the light at the upper left.
    ShadeEnds(c, allShell, s.rear, s.front, s.roof, s.sill);
    {
        p.save();
        // The highlight runs 3.5 below the window line along the flank, fading out at both ends.
        p.setClipPath(allShell.subtracted(above), Qt::IntersectClip);
        QLinearGradient hg(s.rear, 0, s.front, 0);
        hg.setColorAt(0.0, QColor(255, 255, 255, 0));
        hg.setColorAt(0.25, QColor(255, 255, 255, 110));
        hg.setColorAt(0.6, QColor(255, 255, 255, 40));
        hg.setColorAt(1.0, QColor(255, 255, 255, 0));
        p.setPen(QPen(QBrush(hg), c.Px(c.small ? 0.8 : 1.1)));
        p.drawLine(At(s.rear, s.beltRear - 3.5), At(s.front, s.beltFront - 3.5));
        p.restore();
    }

    // Shut lines, handles, trim.
    {
        p.save();
        // Shut lines, handles and trim are clipped to the flank below the belt.
        p.setClipPath(allShell.subtracted(above), Qt::IntersectClip);
        QPainterPath lines;
        for (double x : s.doors) {
            lines.moveTo(At(x, s.sill + 1));
            // Door lines lean 0.6 forward between the sill and the door top.
            lines.lineTo(At(x + 0.6, s.doorTop + 0.5));
        }
        if (s.pickupBed) {
            // One line at the bed's front end and one 5 behind its start.
            lines.moveTo(At(s.bedTo + 1.5, s.sill));
            lines.lineTo(At(s.bedTo + 1.5, s.bedH + 1));
            lines.moveTo(At(s.bedFrom + 5, s.sill + 6));
            lines.lineTo(At(s.bedFrom + 5, s.bedH - 1));
        }
        Groove(c, lines, paint);
        if (s.pickupBed) {
            // The bed's top rail catches the light; the open bed is dark behind it.
            p.setPen(QPen(QColor(255, 255, 255, 90), c.Px(1.0)));
            p.drawLine(At(s.bedFrom + 1, s.bedH - 1.2), At(s.bedTo, s.bedH - 1.2));
        }
        if (!c.small && s.doors.size() >= 2) {
            p.setPen(Qt::NoPen);
            // A handle just ahead of each door line after the first, 6 below the window line at
            // that x.
            for (size_t i = 1; i < s.doors.size(); ++i) {
                const double x = s.doors[i] + 4;
                const double h = BeltAt(s, x) - 6;
                p.setBrush(QColor(0x10, 0x10, 0x12, 200));
                p.drawRoundedRect(Box(x, h - 1.2, x + 6, h + 0.8), 0.8, 0.8);
                p.setBrush(QColor(255, 255, 255, 70));
                p.drawRect(Box(x + 0.5, h + 0.3, x + 5.5, h + 0.8));
            }
        }
        // The rub strip is dropped when livery, rocker or skirts would cover the same band; it
        // sits 36% up the flank.
        if (s.rubStrip && !(o & (kLivery | kRocker | kSkirts))) {
            p.setPen(Qt::NoPen);
            const double h = s.sill + (beltMid - s.sill) * 0.36;
            p.setBrush(PartGradient(QColor(0x22, 0x24, 0x28), h + 1.6, h - 1.6, 0.3, 0.3));
            p.drawRect(Box(s.rear, h - 1.6, s.front, h + 1.6));
        }
        // Chrome trim at 55% height only where no rub strip, low two-tone, flames or rocker would
        // clash, and never on a beetle.
        if ((o & kChrome) && !s.rubStrip && !(o & (kTwoToneLow | kFlames | kRocker)) && look.Body != Style::Beetle) {
            p.setPen(QPen(QColor(0xe0, 0xe6, 0xee, 200), c.Px(c.small ? 0.7 : 1.0)));
            const double h = s.sill + (beltMid - s.sill) * 0.55;
            p.drawLine(At(s.rear + 4, h), At(s.front - 4, h + 0.5));
        }
        p.restore();
    }
    if (look.Body == Style::Supercar) {
        // Air intake ahead of the engine, cut into the door's trailing edge.
        const double x0 = s.rearX + rearR + gap + 1;
        QPainterPath vent = Poly({{x0, s.sill + 9}, {x0 + 3, s.beltRear - 5}, {x0 + 24, s.beltRear - 3}, {x0 + 14, s.sill + 9}});
        p.save();
        p.setClipPath(allShell, Qt::IntersectClip);
        QLinearGradient vg(x0 + 24, 0, x0, 0);
        vg.setColorAt(0.0, QColor(0x2a, 0x2c, 0x32));
        vg.setColorAt(1.0, QColor(0x04, 0x04, 0x06));
        p.setPen(QPen(Alpha(Tint(paint, -0.75), 220), c.Px(0.7)));
        p.setBrush(vg);
        p.drawPath(vent);
        if (!c.small) {
            p.setPen(QPen(QColor(0x40, 0x42, 0x4a), c.Px(0.8)));
            for (int i = 1; i < 4; ++i) {
                // Three slats at a quarter, half and three quarters of the vent's height.
                const double h = s.sill + 9 + (s.beltRear - 14 - s.sill) * i / 4.0;
                p.drawLine(At(x0 + 1 + i * 0.8, h), At(x0 + 14 + i * 2.6, h + 0.5));
            }
        }
        p.restore();
    }
    if (o & kNumber) {
        // Between the first two door lines, else between the wheels; the radius is 34% of the
        // flank height but at most 10.5: beltMid 50, sill 10 gives 13.6, so 10.5.
        double cx = s.doors.size() >= 2 ? (s.doors[0] + s.doors[1]) / 2 : (s.rearX + s.frontX) / 2;
        double rad = std::min(10.5, (beltMid - s.sill) * 0.34);
        double ch = s.sill + (beltMid - s.sill) * 0.5;
        if (look.Body == Style::FunnyCar) cx = -20, ch = 40, rad = 9;
        if (look.Body == Style::Beetle) cx = 6;
        NumberRoundel(c, At(cx, ch), c.small ? rad * 1.25 : rad, look.Number, Tint(accent, -0.2));
    }

    // Glass.
    if (!s.openTop) {
        // A closed roof's glass is everything of the silhouette above the belt.
        QPainterPath glass = whole.intersected(AboveBelt(s, 0.6));
        if (s.glassFrom > -1e3) {
            QPainterPath range;
            // Removes glass behind glassFrom, but never past 10 units behind the tail; painter
            // heights 0..300 appear as y -300..0.
            range.addRect(QRectF(QPointF(std::max(s.glassFrom, s.rear - 10), -300), QPointF(s.front + 10, 0)));
            glass = glass.intersected(range);
        }
        glass = Inset(glass, whole, s.glassInset);
        for (const Pillar& pl : s.pillars) {
            // The pillar runs from the window line at `low` to the roof at `high`.
            const double hb = BeltAt(s, pl.low), slope = (pl.high - pl.low) / std::max(1.0, s.roof - hb);
            // The strip is extended to heights 0 and 150 so it crosses all the glass: low 20, high
            // 40, belt 50, roof 80 gives slope 0.667, xb -13.3, xt 86.7, and x 20 again at height
            // 50.
            const double xb = pl.low - slope * hb, xt = pl.low + slope * (150 - hb);
            glass = glass.subtracted(Poly({{xb - pl.width / 2, 0}, {xb + pl.width / 2, 0}, {xt + pl.width / 2, 150}, {xt - pl.width / 2, 150}}));
        }
        // No glass over a pickup's bed, 5 before its start to 4 past its end.
        if (s.pickupBed) glass = glass.subtracted(Poly({{s.bedFrom - 5, 0}, {s.bedTo + 4, 0}, {s.bedTo + 4, 300}, {s.bedFrom - 5, 300}}));
        // Dark glass with kTint or on a funny car.
        PaintGlass(c, glass, s.roof, beltMid, (o & kTint) || look.Body == Style::FunnyCar);
        if ((o & kChrome) && !c.small) {
            p.setPen(QPen(QColor(0xd8, 0xde, 0xe8, 200), c.Px(0.8)));
            p.setBrush(Qt::NoBrush);
            p.drawPath(glass);
        }
    } else if (look.Body == Style::Jeep) {
        JeepTop(c, s);
    } else {
        Roadster(c, s, look);
    }

    // Lamps and bumpers.
    p.save();
    // Keeps lamps and markers inside the vehicle's silhouette.
    p.setClipPath(allShell.united(whole), Qt::IntersectClip);
    Lamp(c, s.head, QColor(0xf2, 0xee, 0xd8), true);
    Lamp(c, s.tail, QColor(0xc8, 0x16, 0x18), false);
    if (!c.small && look.Body != Style::FunnyCar && look.Body != Style::Concept) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xf0, 0x90, 0x10, 220));
        // Amber marker near the nose and red one near the tail, 2 above the bumper's top edge.
        p.drawRoundedRect(Box(s.front - 14, s.bumperH + s.bumperT / 2 + 2, s.front - 10, s.bumperH + s.bumperT / 2 + 4), 0.8, 0.8);
        p.setBrush(QColor(0xc0, 0x18, 0x14, 220));
        p.drawRoundedRect(Box(s.rear + 8, s.bumperH + s.bumperT / 2 + 2, s.rear + 12, s.bumperH + s.bumperT / 2 + 4), 0.8, 0.8);
    }
    p.restore();
    if (look.Body == Style::Concept) {
        // A light strip running the length of the flank.
        p.save();
        p.setClipPath(allShell, Qt::IntersectClip);
        QLinearGradient g(s.rear, 0, s.front, 0);
        g.setColorAt(0.0, Alpha(accent, 0));
        g.setColorAt(0.3, accent);
        g.setColorAt(1.0, Alpha(accent, 60));
        p.setPen(QPen(QBrush(g), c.Px(c.small ? 1.2 : 1.6)));
        p.drawLine(At(s.rear, 30), At(s.front, 26));
        p.restore();
    }
    Bumpers(c, s, paint);
    // A running board between the wheels unless flares take that space.
    if (look.Body == Style::Beetle && !(o & kFlares)) {
        // Running board between the wings.
        p.setPen(QPen(QColor(0x06, 0x06, 0x08), c.Px(0.6)));
        p.setBrush(PartGradient(QColor(0x2a, 0x2c, 0x32), s.sill + 2, s.sill - 3, 0.4, 0.3));
        p.drawRoundedRect(Box(s.rearX + rearR + 2, s.sill - 3, s.frontX - frontR - 4, s.sill + 2), 1.5, 1.5);
    }

    // Outlines come after all fills so no paint covers them.
    Outline(c, shell, paint);
    if (!fenders.isEmpty()) Outline(c, wingShell, paint);
    if (s.skirtRear && look.Body != Style::Concept) {
        // The spat's seam over the hidden wheel.
        p.save();
        p.setClipPath(body, Qt::IntersectClip);
        // The rear arch's circle, clipped to the body, shows as the spat's seam.
        Groove(c, rearArch, paint, 150);
        p.restore();
    }
    if (o & kSkirts) {
        const double h0 = s.sill - 3, h1 = s.sill + 3;
        p.setPen(QPen(Alpha(Tint(paint, -0.72), 235), c.Px(0.7)));
        p.setBrush(PartGradient(paint, h1, h0, 0.2, 0.45));
        // The skirt runs between the arches, 3 either side of the sill.
        p.drawRect(Box(s.rearX + rearR + gap - 1, h0, s.frontX - frontR - gap + 1, h1));
    }
    if (o & kFlares) {
        for (auto [x, r] : {std::pair{s.rearX, rearR}, std::pair{s.frontX, frontR}}) {
            QPainterPath outer, inner;
            // A ring 4.5 wide round each arch.
            outer.addEllipse(QPointF(x, -r), r + gap + 4.5, r + gap + 4.5);
            inner.addEllipse(QPointF(x, -r), r + gap, r + gap);
            // Cut to a box 40 either side of the wheel from sill-3 upwards, so the ring's bottom
            // is dropped.
            QPainterPath flare = outer.subtracted(inner).intersected(Poly({{x - 40, s.sill - 3}, {x - 40, 120}, {x + 40, 120}, {x + 40, s.sill - 3}}));
            // The gradient's top is the ring's highest point, 2r + gap + 4.5 above the ground.
            PaintPanel(c, flare, paint, 2 * r + gap + 4.5, 2 * r, s.sill);
            Outline(c, flare, paint, 0.8);
        }
    }
    if (o & kSplitter) {
        p.setPen(QPen(QColor(0x04, 0x04, 0x05), c.Px(0.6)));
        p.setBrush(QColor(0x1a, 0x1b, 0x1f));
        // Splitter under the nose, from 26 behind it to 4 ahead.
        p.drawPath(Poly({{s.front - 26, s.sill - 0.5}, {s.front + 1, s.sill - 0.5}, {s.front + 4, s.sill - 3.5}, {s.front - 26, s.sill - 3.5}}));
    }
    p.restore();

    // Wheels and what stands on top of everything.
    if (!s.skirtRear) DrawWheel(c, s.rearX, rearR, rearWl);
    DrawWheel(c, s.frontX, frontR, frontWl);

    p.save();
    // The stance is set again so the top extras move with the body.
    SetStance(p, s, o, frontR);
    if (!s.openTop && look.Body != Style::FunnyCar && look.Body != Style::Concept)
        Mirror(c, s, paint, s.bumper == Bumper::Black || (o & kRace) == kRace);
    if (o & kScoop) Scoop(c, s, paint);
    if (o & kSpoiler) Spoiler(c, s, paint);
    // The end plates take the accent with livery, else a slightly darker paint.
    if (o & kWing) Wing(c, s.roofWing ? s.roofEnd : s.deckEnd, s.roofWing, (o & kLivery) ? accent : Tint(paint, -0.1));
    if (o & kLightBar) LightBar(c, s, accent);
    if (o & kRoofRack) RoofRack(c, s);
    if (o & kSpare) Spare(c, s, rearR * 0.95);
    if (o & kSideExhaust) SideExhaust(c, s);
    if (look.Body == Style::FunnyCar) FunnyCarExtras(c, s);
    if (o & kBlower) {
        // The blower sits 22% along the bonnet line on a funny car, 30% on others, and is larger
        // there (22 against 16).
        const double t = look.Body == Style::FunnyCar ? 0.22 : 0.3;
        Blower(c, Lerp(s.cowl.x(), s.noseTop.x(), t), Lerp(s.cowl.y(), s.noseTop.y(), t) - 1, look.Body == Style::FunnyCar ? 22 : 16);
    }
    // The tail lamp's centre y is minus its height; the chute pack hangs 8 lower, 3 in from the
    // tail.
    if (o & kChute) ChutePack(c, s.rear + 3, s.tail.center().y() * -1 - 8, Tint(accent, -0.1));
    p.restore();
}

}  // namespace cars

QImage CarPicture(std::string_view key, QSize size) {
    QImage img = paint::Canvas(size.width(), size.height());
    const cars::CarLook* look = cars::FindLook(key);
    // An unknown key gives the empty canvas.
    if (look == nullptr) return img;
    const bool small = size.width() < 120;
    // Full-size pictures map the 240-unit design width to the image: 480 px gives 2.
    double scale = size.width() / 240.0;
    double centre = 0;
    if (small) {
        // The thumbnail shows the vehicle as large as the bay allows, but a
        // small one stays a little smaller than a long one.
        const QRectF extent = cars::Extent(*look);
        // Fits the measured extent in the width less 3 and height less 4, capped at 0.36: 100x60
        // with an extent of 200x80 gives min(0.485, 0.7, 0.36) = 0.36, while a 300-wide extent
        // gives 0.323.
        scale = std::min({(size.width() - 3.0) / extent.width(), (size.height() - 4.0) / extent.height(), 0.36});
        // Shifts the extent's middle to the picture's centre rather than the design origin.
        centre = extent.center().x();
    }
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Design units: 240 wide, ground 8 px above the bottom edge of the big picture.
    p.translate(size.width() / 2.0, small ? size.height() - 2.5 : size.height() - 8.0);
    p.scale(scale, scale);
    p.translate(-centre, 0);
    cars::Ctx c{p, scale, small};
    cars::PaintVehicle(c, *look);
    return img;
}

namespace cars {

// Non-car styles have their own painters; every other style goes through the parametric car.
void PaintVehicle(Ctx& c, const CarLook& look) {
    switch (look.Body) {
    case Style::Motorbike: PaintMotorbike(c, look); break;
    case Style::Mower: PaintMower(c, look); break;
    case Style::Tractor: PaintTractor(c, look); break;
    case Style::Dragster: PaintDragster(c, look); break;
    case Style::Lorry: PaintLorry(c, look); break;
    case Style::HotRod: PaintHotRod(c, look); break;
    default: PaintCar(c, look); break;
    }
}

QRectF Extent(const CarLook& look) {
    // Draw once at full size and see where the vehicle (not its faint shadow) lands.
    constexpr int kW = 300, kH = 130, kGround = 118;
    QImage probe = paint::Canvas(kW, kH);
    {
        QPainter p(&probe);
        // The ground sits at y 118 and the origin mid-width, at scale 1, so pixels are design
        // units.
        p.translate(kW / 2.0, kGround);
        Ctx c{p, 1.0, false};
        PaintVehicle(c, look);
    }
    int x0 = kW, x1 = -1, y0 = kH;
    for (int y = 0; y < kH; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(probe.constScanLine(y));
        for (int x = 0; x < kW; ++x)
            if (qAlpha(line[x]) > 160) {
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y);
            }
    }
    // With nothing opaque, a 240 by 100 box centred on the origin stands in.
    if (x1 < 0) return QRectF(-120, -100, 240, 100);
    // Back in design units with the ground at 0; x1 + 1 includes the last pixel's width.
    return QRectF(QPointF(x0 - kW / 2.0, y0 - kGround), QPointF(x1 + 1 - kW / 2.0, 0));
}

}  // namespace cars

}  // namespace assetgen::art
