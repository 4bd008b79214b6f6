// The machines that are not ordinary cars: motorbike, ride-on mower, tractor,
// top-fuel dragster, lorry and hot rod. Same units and kit as the cars.
#include <QPainterPathStroker>

#include <cmath>

#include "cars/car_draw.h"

namespace assetgen::art::cars {

namespace {

// The fill-and-outline step behind every part in this file. The brush fills the path, and unless
// the edge colour is fully transparent, a round-capped, round-joined outline is stroked over it.
// The width is given in device pixels and converted with c.Px. At scale 2, the default 0.8 becomes
// a 0.4-unit pen, so at the painter's base scale outlines keep the same thickness in the big
// picture and the thumbnail.
void Fill(Ctx& c, const QPainterPath& path, const QBrush& brush, const QColor& edge, double width = 0.8) {
    // An edge with alpha 0, such as the QColor(0, 0, 0, 0) used for wheel-arch holes and the
    // dragster's foil, gives Qt::NoPen, so those shapes get no outline.
    c.p.setPen(edge.alpha() ? QPen(edge, c.Px(width), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin) : QPen(Qt::NoPen));
    c.p.setBrush(brush);
    c.p.drawPath(path);
}

// A painted panel with the car paint's sky reflection and a dark edge.
void Painted(Ctx& c, const QPainterPath& path, const QColor& col, double width = 0.9) {
    // The bounding rect is in painter coordinates, where y = -h, so its top is the highest point
    // of the panel. A panel from h 16 to h 40 has b.top() = -40 and b.bottom() = -16.
    const QRectF b = path.boundingRect();
    // Negating gives heights: top = 40 and bottom = 16 in that example. The belt line below then
    // sits 55% of the way up, at 16 + 24 × 0.55 = 29.2, so every panel changes from reflection to
    // flank at the same relative height whatever its size.
    const double top = -b.top(), bottom = -b.bottom();
    // The outline is the panel's own colour pushed 72% towards near-black at alpha 235, so each
    // edge matches its paint rather than one fixed line colour.
    Fill(c, path, PaintGradient(col, top, bottom + (top - bottom) * 0.55, bottom), Alpha(Tint(col, -0.72), 235), width);
}

// Like Painted, but with the simpler top-lit PartGradient, and light and dark pass straight
// through. The edge is a darker tint at alpha 230 drawn with a thinner 0.7-pixel pen. It is used
// for frames, engines, seats and other unpainted parts.
void Part(Ctx& c, const QPainterPath& path, const QColor& col, double light = 0.35, double dark = 0.4) {
    const QRectF b = path.boundingRect();
    Fill(c, path, PartGradient(col, -b.top(), -b.bottom(), light, dark), Alpha(Tint(col, -0.75), 230), 0.7);
}

// Every chrome part gets ChromeGradient over its own height and one fixed blue-grey outline, so
// chrome looks the same whatever the machine's paint is.
void Chrome(Ctx& c, const QPainterPath& path) {
    const QRectF b = path.boundingRect();
    Fill(c, path, ChromeGradient(-b.top(), -b.bottom()), QColor(0x2a, 0x30, 0x3a), 0.6);
}

// A straight tube between two points.
QPainterPath Tube(QPointF a, QPointF b, double r) {
    // The direction is taken in (x, h) space, before the flip to painter coordinates.
    const QPointF d = b - a;
    const double l = std::hypot(d.x(), d.y());
    // n is d turned a quarter turn and scaled to length r. The max with 1e-6 prevents a division
    // by zero when a and b coincide. In that case n is zero, the band collapses, and only the end
    // circle remains.
    const QPointF n = QPointF(-d.y(), d.x()) * (r / std::max(l, 1e-6));
    const QPointF pa = At(a.x(), a.y()), pb = At(b.x(), b.y());
    // The offset is flipped to painter coordinates by negating its vertical part, the same flip At
    // applies to the two end points.
    const QPointF nn(n.x(), -n.y());
    QPainterPath t;
    t.moveTo(pa + nn);
    t.lineTo(pb + nn);
    t.lineTo(pb - nn);
    t.lineTo(pa - nn);
    t.closeSubpath();
    QPainterPath ends;
    ends.addEllipse(pa, r, r);
    ends.addEllipse(pb, r, r);
    // Uniting the band with a circle of radius r at each end gives a capsule with round ends. For
    // example, a = (0, 0), b = (10, 0) and r = 2 give d = (10, 0) and n = (0, 2). The band spans h
    // -2 to 2 along x 0..10, and the circles extend the ends to x = -2 and x = 12.
    return t.united(ends);
}

}  // namespace

// Layering comes only from call order, because each call paints over what is already there. Parts
// further from the viewer come first, and new parts must be slotted into the right place in the
// sequence. Both wheels have radius R = 20 and stand on the ground at x = -52 and x = 54.
void PaintMotorbike(Ctx& c, const CarLook& look) {
    QPainter& p = c.p;
    const QColor paint = Rgb(look.Paint);
    const QColor black(0x1c, 0x1d, 0x21);
    const double R = 20, rx = -52, fx = 54;
    // The soft shadow runs 16 units past each hub, from -68 to 70, with a darker blot under each
    // tyre.
    GroundShadow(c, rx - 16, fx + 16, {{rx, R}, {fx, R}});

    WheelLook w;
    w.rim = Rim::Wire;
    w.spokedBike = true;
    w.rimFrac = 0.78;

    // Far-side parts first: the second fork leg and the chain.
    p.setPen(QPen(QColor(0x30, 0x32, 0x38), c.Px(c.small ? 1.2 : 1.6)));
    // Drawn before both wheels so the wheels cover it and the leg reads as being on the far side.
    p.drawLine(At(rx, R + 1), At(-6, 24));
    DrawWheel(c, rx, R, w);
    DrawWheel(c, fx, R, w);

    // Swing arm and rear shock.
    Part(c, Tube({rx, R}, {-12, 30}, 2.6), QColor(0x3a, 0x3c, 0x44));
    // The rear shock runs from (-38, 28) up to (-34, 52). The coil lines below follow this lean.
    Chrome(c, Tube({-38, 28}, {-34, 52}, 2.2));
    // Spring coils, cylinder fins and the tank stripe are drawn only in the big picture, where
    // they do not blur together.
    if (!c.small) {
        p.setPen(QPen(QColor(0x20, 0x22, 0x28), c.Px(0.7)));
        for (int i = 0; i < 6; ++i) {
            const double h = 31 + i * 3.3;
            // Six coils run from h = 31 to h = 47.5, 3.3 apart. x moves 4 units per 24 of height
            // to follow the shock, so the first coil is centred at x = -37 and the last at -34.25.
            const double x = -37.5 + (h - 28) / 24 * 4;
            p.drawLine(At(x - 3, h), At(x + 3, h + 1.2));
        }
    }
    // Frame tubes.
    Part(c, Tube({38, 70}, {16, 30}, 2.4), black, 0.3, 0.3);
    Part(c, Tube({38, 70}, {-8, 56}, 2.2), black, 0.3, 0.3);
    Part(c, Tube({-8, 56}, {-44, 54}, 2.0), black, 0.3, 0.3);
    // Engine: cylinders with cooling fins over a crankcase.
    Part(c, Rounded({{-18, 18, 5}, {-20, 34, 4}, {22, 36, 4}, {24, 20, 5}}), QColor(0x8a, 0x90, 0x9a), 0.45, 0.45);
    QPainterPath cyl = Rounded({{-8, 32, 2}, {-12, 54, 2}, {8, 56, 2}, {14, 34, 2}});
    Part(c, cyl, QColor(0xa8, 0xae, 0xb8), 0.5, 0.4);
    if (!c.small) {
        p.setPen(QPen(QColor(0x40, 0x44, 0x4c), c.Px(0.8)));
        // Fins are drawn every 2.6 units from h = 36 while below 54, giving seven lines from 36 to
        // 51.6. Both ends shift back as h rises, so the fins follow the cylinder's backward lean.
        for (double h = 36; h < 54; h += 2.6) p.drawLine(At(-9.5 - (h - 34) * 0.16, h), At(10 - (h - 34) * 0.2, h));
    }
    // Exhaust: down from the head and back under the seat to the silencer.
    QPainterPath pipe;
    pipe.moveTo(At(12, 46));
    pipe.cubicTo(At(26, 40), At(22, 14), At(4, 13));
    pipe.lineTo(At(-36, 16));
    // The stroker turns the pipe's centre line into a 4.2-unit-wide outline with round ends, so
    // Chrome can fill it with its gradient and edge like any solid part.
    QPainterPathStroker st;
    st.setWidth(4.2);
    st.setCapStyle(Qt::RoundCap);
    Chrome(c, st.createStroke(pipe));
    // The silencer is drawn after the pipe so it covers the pipe's rear end.
    Chrome(c, Rounded({{-40, 13, 3}, {-66, 20, 3}, {-64, 28, 3}, {-38, 21, 3}}));
    // Side cover, tank, seat, tail.
    Painted(c, Rounded({{-30, 38, 3}, {-34, 52, 2}, {-6, 54, 2}, {-4, 40, 3}}), Tint(paint, -0.15));
    Painted(c, Rounded({{-8, 54, 4}, {-6, 64, 8}, {14, 70, 8}, {36, 66, 6}, {34, 56, 4}, {10, 52, 4}}), paint);
    if (!c.small) {
        // A knee-pad and a pinstripe on the tank.
        p.setPen(QPen(Rgb(look.Accent), c.Px(1.2)));
        p.drawLine(At(-4, 61), At(30, 63));
    }
    Part(c, Rounded({{-58, 54, 3}, {-56, 60, 4}, {-10, 60, 5}, {-6, 55, 2}, {-30, 53, 2}}), black, 0.35, 0.3);
    Painted(c, Rounded({{-72, 50, 3}, {-70, 56, 3}, {-54, 56, 2}, {-50, 52, 2}}), paint);
    // An unlit red lamp at the very tail, from x -74 to -70.
    Lamp(c, Box(-74, 50.5, -70, 54.5), QColor(0xc8, 0x16, 0x18), false);
    // Rear mudguard over the wheel.
    {
        QPainterPath guard;
        // The rectangle bounds a circle of radius R + 3 centred on the rear hub at (rx, R).
        // arcMoveTo starts on the circle without a line from the path's origin. The arc runs 120°
        // from 30°, covering the wheel top from 30° to 150°, symmetric about the wheel's top.
        guard.arcMoveTo(QRectF(rx - R - 3, -(R + R + 3), 2 * R + 6, 2 * R + 6), 30);
        guard.arcTo(QRectF(rx - R - 3, -(R + R + 3), 2 * R + 6, 2 * R + 6), 30, 120);
        QPainterPathStroker gs;
        gs.setWidth(2.8);
        // The arc is stroked 2.8 units wide and filled as paint with a thinner 0.6 edge, so it
        // reads as a thin painted guard.
        Painted(c, gs.createStroke(guard), paint, 0.6);
    }
    // Front fork, mudguard, headlamp, bars.
    Chrome(c, Tube({fx, R}, {38, 70}, 2.2));
    {
        QPainterPath guard;
        guard.arcMoveTo(QRectF(fx - R - 3, -(R + R + 3), 2 * R + 6, 2 * R + 6), 20);
        // The front guard spans 20° to 130°, so it reaches lower on the forward side of the wheel
        // than behind.
        guard.arcTo(QRectF(fx - R - 3, -(R + R + 3), 2 * R + 6, 2 * R + 6), 20, 110);
        QPainterPathStroker gs;
        gs.setWidth(2.8);
        Painted(c, gs.createStroke(guard), paint, 0.6);
    }
    Chrome(c, Rounded({{40, 60, 3}, {40, 72, 5}, {50, 72, 5}, {52, 60, 3}}));
    Lamp(c, Box(50, 61, 53.5, 71), QColor(0xf2, 0xee, 0xd8), true);
    Part(c, Tube({38, 72}, {28, 82}, 1.5), QColor(0x70, 0x76, 0x80));
    Part(c, Tube({28, 82}, {22, 82}, 2.2), black);
    p.setPen(QPen(QColor(0x30, 0x32, 0x38), c.Px(c.small ? 0.8 : 1.0)));
    p.drawLine(At(34, 76), At(30, 88));
    Part(c, Rounded({{27, 87, 1.5}, {27, 91, 1.5}, {33, 91, 1.5}, {33, 87, 1.5}}), QColor(0x30, 0x32, 0x38));
    // Footpeg.
    Part(c, Rounded({{-20, 22, 1}, {-20, 25, 1}, {-10, 25, 1}, {-10, 22, 1}}), black);
}

void PaintMower(Ctx& c, const CarLook& look) {
    QPainter& p = c.p;
    const QColor paint = Rgb(look.Paint), accent = Rgb(look.Accent);
    const QColor black(0x1e, 0x1f, 0x24);
    const double rR = 16, rX = -42, fR = 10.5, fX = 46;
    // A small machine, but it should still fill its stage.
    p.save();
    // Scaling about the origin keeps x = 0 in the middle and the ground at h = 0 while making the
    // whole mower 20% larger. All coordinates below are before that scale, and the restore at the
    // end must stay paired with this save.
    p.scale(1.2, 1.2);
    // The rear wheel has radius 16 at x -42 and the smaller front wheel has radius 10.5 at x 46.
    GroundShadow(c, -66, 68, {{rX, rR}, {fX, fR}});
    WheelLook w;
    w.rim = Rim::Painted;
    w.paint = accent;
    w.rimFrac = 0.55;
    w.tread = true;

    // The cutting deck slung between the wheels, with its side chute.
    Painted(c, Rounded({{-26, 3, 2}, {-28, 11, 3}, {34, 11, 3}, {36, 3, 2}}), Tint(paint, -0.3));
    Part(c, Rounded({{-8, 5, 1}, {-22, 9, 1}, {-38, 12, 1}, {-38, 6, 1}}), Tint(paint, -0.4));
    // Chassis and footboard.
    Part(c, Rounded({{-30, 12, 1}, {-30, 16, 1}, {24, 16, 1}, {24, 12, 1}}), black, 0.3, 0.3);
    // The wheels are drawn after the deck and chassis so they cover them, and before the rear body
    // so its fender covers the top of the rear wheel.
    DrawWheel(c, rX, rR, w);
    DrawWheel(c, fX, fR, w);
    // Rear body round the seat, with its fender over the wheel.
    Painted(c, Rounded({{-62, 22, 3}, {-64, 36, 6}, {-48, 40, 10}, {-24, 38, 6}, {-14, 26, 3}, {-14, 16, 2}, {-58, 16, 2}}), paint);
    Painted(c, Rounded({{-16, 14, 2}, {-18, 24, 3}, {2, 26, 3}, {6, 16, 2}}), Tint(paint, -0.2));
    // Bonnet with its grille.
    QPainterPath hood = Rounded({{4, 15, 2}, {2, 36, 6}, {16, 44, 12}, {54, 42, 12}, {68, 34, 8}, {68, 16, 3}});
    Painted(c, hood, paint);
    p.save();
    // Clipping to the bonnet keeps the accent band and grille slots inside its outline. The inner
    // save/restore drops the clip again before the lamp is drawn.
    p.setClipPath(hood, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    p.drawRect(Box(0, 27, 70, 30));
    p.setBrush(QColor(0x10, 0x10, 0x12, 200));
    // Four slots, each 6 wide and 9 apart, start at x 20, 29, 38 and 47, all between h 19 and 23.
    for (int i = 0; i < 4; ++i) p.drawRoundedRect(Box(20 + i * 9, 19, 26 + i * 9, 23), 1, 1);
    p.restore();
    Lamp(c, Box(64, 32, 68.5, 38), QColor(0xf2, 0xee, 0xd8), true);
    // Steering column and wheel.
    Part(c, Tube({8, 42}, {-4, 60}, 1.6), QColor(0x50, 0x54, 0x5c));
    p.save();
    p.translate(At(-4, 61));
    // The painter is moved to the column's top and turned 28°, so the 18 by 4.4 ellipse reads as a
    // tilted steering wheel seen nearly edge-on.
    p.rotate(-28);
    p.setPen(QPen(black, c.Px(c.small ? 2.0 : 2.6)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 0), 9, 2.2);
    p.restore();
    // High-backed seat.
    Part(c, Rounded({{-48, 40, 3}, {-52, 68, 6}, {-42, 70, 5}, {-38, 48, 3}, {-14, 47, 3}, {-14, 40, 2}}), black, 0.35, 0.35);
    if (!c.small) {
        p.setPen(QPen(QColor(255, 255, 255, 40), c.Px(0.8)));
        p.drawLine(At(-46, 46), At(-18, 45));
    }
    p.restore();
}

void PaintTractor(Ctx& c, const CarLook& look) {
    QPainter& p = c.p;
    const QColor paint = Rgb(look.Paint), accent = Rgb(look.Accent);
    const QColor black(0x1e, 0x1f, 0x24);
    const double rR = 40, rX = -58, fR = 22, fX = 68;
    p.save();
    // Shrinks everything by 7% about the origin so the big tractor fits its stage. The restore at
    // the end undoes this.
    p.scale(0.93, 0.93);
    GroundShadow(c, -100, 100, {{rX, rR}, {fX, fR}});
    WheelLook rw;
    rw.rim = Rim::Painted;
    rw.paint = accent;
    rw.rimFrac = 0.6;
    rw.tread = true;
    WheelLook fw = rw;
    // The front wheel copies the rear wheel's look with only a smaller rim fraction.
    fw.rimFrac = 0.55;

    // Frame, engine block and front weights below the bonnet.
    Part(c, Rounded({{-30, 22, 2}, {-30, 40, 2}, {100, 40, 2}, {100, 22, 2}}), Tint(paint, -0.45));
    Part(c, Rounded({{96, 18, 2}, {96, 34, 2}, {106, 34, 2}, {106, 18, 2}}), QColor(0x3a, 0x3c, 0x44));
    // The front wheel is drawn before the bonnet so the bonnet overlaps its top.
    DrawWheel(c, fX, fR, fw);
    // Bonnet with grille and side vents.
    QPainterPath hood = Rounded({{-6, 36, 2}, {-6, 68, 4}, {92, 66, 6}, {102, 58, 4}, {102, 36, 2}});
    Painted(c, hood, paint);
    p.save();
    p.setClipPath(hood, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    // The accent band is wider than the bonnet on both sides, and the clip trims it to the bonnet
    // outline.
    p.drawRect(Box(-10, 55, 110, 58));
    p.setBrush(QColor(0x10, 0x10, 0x12, 210));
    // Five vent slots, each 6 wide, start every 10 units from x 40.
    for (int i = 0; i < 5; ++i) p.drawRoundedRect(Box(40 + i * 10, 42, 46 + i * 10, 51), 1.2, 1.2);
    p.setBrush(QColor(0x14, 0x14, 0x16));
    p.drawRect(Box(98, 38, 103, 64));
    p.restore();
    Lamp(c, Box(97, 59, 102.5, 65), QColor(0xf2, 0xee, 0xd8), true);
    // Exhaust stack and air intake.
    Part(c, Rounded({{58, 64, 1}, {58, 98, 1}, {63, 98, 1}, {63, 64, 1}}), QColor(0x26, 0x28, 0x2e), 0.3, 0.3);
    Chrome(c, Rounded({{57, 96, 1}, {57, 101, 1}, {64, 101, 1}, {64, 96, 1}}));
    Part(c, Rounded({{24, 64, 1}, {24, 80, 2}, {30, 80, 2}, {30, 64, 1}}), QColor(0x30, 0x32, 0x38));
    // Cab: glass panes between black pillars, with a roof in the second colour.
    QPainterPath cab = Rounded({{-96, 60, 2}, {-96, 96, 3}, {-12, 96, 3}, {-6, 62, 2}});
    // The dark cab body is filled first, and the panes painted over it leave its edges showing as
    // black pillars and frame.
    Fill(c, cab, QColor(0x1a, 0x1c, 0x22), QColor(0x06, 0x06, 0x08));
    QPainterPath panes = Rounded({{-92, 64, 1}, {-92, 92, 1}, {-56, 92, 1}, {-56, 64, 1}})
                             .united(Rounded({{-52, 64, 1}, {-52, 92, 1}, {-14, 92, 1}, {-10, 66, 1}}));
    // Both panes are united into one path, so one glass gradient from h 92 down to 64 spans the
    // whole side.
    PaintGlass(c, panes, 92, 64, false);
    Painted(c, Rounded({{-100, 95, 2}, {-100, 101, 3}, {-8, 101, 3}, {-6, 95, 2}}), accent);
    // Rear fender over the big wheel, then the wheel in front of the cab's foot.
    Painted(c, Rounded({{-106, 50, 3}, {-104, 66, 6}, {-12, 66, 6}, {-10, 50, 3}}), paint);
    // Drawn after the fender so the big 40-radius wheel sits in front of it. The guard arc drawn
    // next then sits over the wheel's top.
    DrawWheel(c, rX, rR, rw);
    {
        QPainterPath guard;
        guard.arcMoveTo(QRectF(rX - rR - 4, -(2 * rR + 4), 2 * rR + 8, 2 * rR + 8), 20);
        // The guard circle has radius rR + 4 = 44 around the rear hub and spans 20° to 160°.
        guard.arcTo(QRectF(rX - rR - 4, -(2 * rR + 4), 2 * rR + 8, 2 * rR + 8), 20, 140);
        QPainterPathStroker gs;
        gs.setWidth(5);
        Painted(c, gs.createStroke(guard), paint);
    }
    // Step up to the cab.
    Part(c, Rounded({{-14, 24, 1}, {-14, 27, 1}, {-2, 27, 1}, {-2, 24, 1}}), black);
    Part(c, Rounded({{-14, 36, 1}, {-14, 39, 1}, {-2, 39, 1}, {-2, 36, 1}}), black);
    // Drawbar.
    Part(c, Rounded({{-108, 20, 1}, {-108, 25, 1}, {-96, 25, 1}, {-96, 20, 1}}), QColor(0x40, 0x42, 0x48));
    p.restore();
}

void PaintDragster(Ctx& c, const CarLook& look) {
    QPainter& p = c.p;
    const QColor paint = Rgb(look.Paint), accent = Rgb(look.Accent);
    const QColor black(0x18, 0x19, 0x1d);
    const double rR = 28, rX = -92, fR = 8.5, fX = 104;
    GroundShadow(c, -118, 116, {{rX, rR}, {fX, fR}});

    // Chassis rails from the rear axle to the nose.
    Part(c, Tube({rX, rR}, {fX + 8, 11}, 1.6), QColor(0x50, 0x54, 0x5c));
    Part(c, Tube({-50, 16}, {fX, 10}, 1.4), QColor(0x50, 0x54, 0x5c));
    // Six diagonal braces at x = -40, -18, 4, 26, 48 and 70, each running 11 units forward from
    // the lower rail to the upper one. Both heights fall towards the nose. The first brace goes
    // from h 14.2 at x -40 to about h 20.07 at x -29.
    for (double x = -40; x < 90; x += 22) Part(c, Tube({x, 14.5 - (x + 50) * 0.03}, {x + 11, 20 - (x + 39) * 0.07}, 0.9), QColor(0x60, 0x64, 0x6c));
    // Front wing and the bicycle wheels.
    WheelLook fw;
    fw.rim = Rim::Wire;
    fw.spokedBike = true;
    fw.rimFrac = 0.82;
    DrawWheel(c, fX, fR, fw);
    // Long nose skin tapering towards the front.
    QPainterPath nose = Rounded({{-8, 14, 2}, {-8, 30, 4}, {50, 24, 30}, {118, 13, 4}, {118, 10, 2}, {60, 9, 4}});
    Painted(c, nose, paint);
    // Flames start at x 116 and run 110 units back over h 11..27 in three tongues, clipped to the
    // nose. Rows without kFlames get a single accent stripe, also clipped to the nose.
    if (look.Options & kFlames) PaintFlames(c, nose, FlamePath(116, 110, 11, 27, 3), accent);
    else {
        p.save();
        p.setClipPath(nose, Qt::IntersectClip);
        p.setPen(Qt::NoPen);
        p.setBrush(accent);
        // The stripe polygon runs past the nose at both ends, so the clip sets where it stops.
        p.drawPath(Poly({{-30, 20}, {118, 12.5}, {118, 14.5}, {-30, 23.5}}));
        p.restore();
    }
    Part(c, Rounded({{104, 20, 1}, {104, 23, 1}, {120, 21, 1}, {120, 19, 1}}), black);
    Part(c, Tube({110, 21}, {110, 12}, 0.8), black);
    // Cockpit with its cage; the driver sits ahead of the engine.
    QPainterPath cockpit = Rounded({{-34, 14, 3}, {-36, 34, 4}, {-22, 38, 4}, {-4, 34, 8}, {4, 24, 6}, {4, 14, 2}});
    Painted(c, cockpit, paint);
    // The roundel is made larger in the thumbnail, 8.5 against 6.5 units, so the number stays
    // readable at the smaller scale.
    NumberRoundel(c, At(-16, 24), c.small ? 8.5 : 6.5, look.Number, Tint(accent, -0.1));
    p.setPen(QPen(QColor(0x2a, 0x2c, 0x32), c.Px(c.small ? 1.4 : 1.8), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath cage;
    cage.moveTo(At(-30, 36));
    cage.lineTo(At(-26, 54));
    cage.lineTo(At(-16, 55));
    cage.lineTo(At(-2, 34));
    // The second moveTo starts a new subpath for the diagonal brace, so no line joins it to the
    // end of the hoop.
    cage.moveTo(At(-26, 54));
    cage.lineTo(At(-10, 42));
    p.drawPath(cage);
    QPainterPath screen = Poly({{-6, 35}, {-16, 50}, {-13, 50}, {-1, 35}});
    PaintGlass(c, screen, 50, 35, true);
    // Engine: block, blower, injector hat, and headers pointing back.
    Part(c, Rounded({{-62, 20, 3}, {-64, 42, 3}, {-36, 44, 3}, {-34, 20, 3}}), QColor(0x70, 0x76, 0x80), 0.5, 0.5);
    Blower(c, -49, 43, 24);
    for (int i = 0; i < 4; ++i) {
        p.save();
        // Each header is drawn in its own rotated frame at h 30, four of them 7 apart from x -60.
        // The rounded bar, 4 wide and 14 long in local (x, h) units, becomes a pipe angled by 50°.
        // save/restore clears the transform before the next header.
        p.translate(At(-60 + i * 7, 30));
        p.rotate(-50);
        Chrome(c, Rounded({{-2, 0, 1}, {-2, 14, 1.5}, {2, 14, 1.5}, {2, 0, 1}}));
        p.restore();
    }
    // Huge slicks.
    WheelLook rw;
    rw.rim = Rim::Black;
    rw.rimFrac = 0.42;
    rw.slick = true;
    // The rear slick is drawn after the engine and rails so it stands in front of them.
    DrawWheel(c, rX, rR, rw);
    // Rear wing high over the slicks on its struts.
    p.setPen(QPen(QColor(0x22, 0x24, 0x2a), c.Px(c.small ? 1.6 : 2.0)));
    // The struts are drawn before the wing plate so the plate covers their tops.
    p.drawLine(At(-96, 46), At(-106, 68));
    p.drawLine(At(-76, 40), At(-88, 68));
    const QPainterPath plate = Rounded({{-121, 64, 3}, {-119, 96, 3}, {-78, 97, 3}, {-81, 64, 3}});
    Painted(c, plate, paint);
    p.save();
    p.setClipPath(plate, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    p.drawRect(Box(-124, 77, -76, 81));
    p.restore();
    QPainterPath foil;
    foil.moveTo(At(-119, 72));
    foil.cubicTo(At(-110, 88), At(-92, 91), At(-82, 89));
    foil.cubicTo(At(-96, 84), At(-110, 78), At(-119, 72));
    // A fully transparent edge colour means the foil shape is filled with no outline.
    Fill(c, foil, QColor(0x14, 0x14, 0x18), QColor(0, 0, 0, 0));
    ChutePack(c, -108, 52, Tint(accent, -0.2));
}

void PaintLorry(Ctx& c, const CarLook& look) {
    QPainter& p = c.p;
    const QColor paint = Rgb(look.Paint), accent = Rgb(look.Accent);
    const QColor black(0x1a, 0x1b, 0x1f);
    const double R = 19;
    const double axles[] = {-96, -56, 88};
    p.save();
    // Moves the whole lorry 3 units towards the back before anything is drawn. The restore at the
    // end undoes this.
    p.translate(-3, 0);
    GroundShadow(c, -118, 118, {{axles[0], R}, {axles[1], R}, {axles[2], R}});
    WheelLook w;
    w.rim = Rim::Steel;
    w.rimFrac = 0.58;

    // Chassis frame, fifth wheel, fuel tank, air tanks.
    Part(c, Rounded({{-118, 22, 1}, {-118, 32, 1}, {70, 32, 1}, {70, 22, 1}}), black, 0.25, 0.3);
    Part(c, Rounded({{-92, 32, 2}, {-92, 37, 2}, {-58, 37, 2}, {-58, 32, 2}}), QColor(0x30, 0x32, 0x38));
    Chrome(c, Rounded({{-30, 14, 7}, {-30, 32, 7}, {20, 32, 7}, {20, 14, 7}}));
    Part(c, Rounded({{-44, 16, 4}, {-44, 26, 4}, {-32, 26, 4}, {-32, 16, 4}}), QColor(0x3a, 0x3c, 0x44));
    for (double ax : axles) DrawWheel(c, ax, R, w);
    // Mudguards over the drive axles.
    for (double ax : {axles[0], axles[1]}) {
        QPainterPath guard;
        guard.arcMoveTo(QRectF(ax - R - 3, -(2 * R + 3), 2 * R + 6, 2 * R + 6), 0);
        guard.arcTo(QRectF(ax - R - 3, -(2 * R + 3), 2 * R + 6, 2 * R + 6), 0, 180);
        QPainterPathStroker gs;
        gs.setWidth(3.2);
        Part(c, gs.createStroke(guard), black, 0.3, 0.3);
    }
    // Cab: tall box with a sleeper, big windscreen and a roof deflector.
    QPainterPath cab = Rounded({{44, 22, 2}, {44, 90, 4}, {112, 91, 5}, {117, 84, 3}, {119, 58, 2}, {119, 22, 2}});
    QPainterPath arch;
    arch.addEllipse(At(88, R), R + 3, R + 3);
    // The cut cab shape is used both for painting and as the clip below, so the stripes and shut
    // lines stop at the wheel arch.
    QPainterPath cabCut = cab.subtracted(arch);
    Fill(c, cab.intersected(arch), QColor(0x08, 0x08, 0x0a), QColor(0, 0, 0, 0));
    Painted(c, cabCut, paint);
    p.save();
    p.setClipPath(cabCut, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    p.drawRect(Box(40, 50, 122, 53));
    p.setBrush(Tint(accent, -0.1));
    p.drawRect(Box(40, 46, 122, 47.5));
    // Door shut lines and the sleeper's seam.
    p.setPen(QPen(Alpha(Tint(paint, -0.7), 170), c.Px(c.small ? 0.6 : 0.9)));
    // The door shut lines are at x 72 and 108, and the sleeper seam runs along h 26. All of them
    // are clipped to the cab.
    p.drawLine(At(72, 24), At(72, 88));
    p.drawLine(At(108, 24), At(108, 88));
    p.drawLine(At(44, 26), At(119, 26));
    p.restore();
    QPainterPath glass = Rounded({{76, 60, 2}, {76, 84, 3}, {104, 84, 3}, {104, 60, 2}});
    PaintGlass(c, glass, 84, 60, false);
    QPainterPath slit = Rounded({{50, 74, 2}, {50, 84, 2}, {66, 84, 2}, {66, 74, 2}});
    // The small sleeper window is tinted, while the door glass and windscreen are not.
    PaintGlass(c, slit, 84, 74, true);
    // Windscreen seen edge-on at the front corner.
    PaintGlass(c, Poly({{112, 60}, {111, 88}, {116, 85}, {118.5, 60}}), 88, 60, false);
    // The roof deflector is drawn on top of the cab roof.
    Painted(c, Rounded({{50, 90, 4}, {56, 100, 5}, {108, 100, 4}, {112, 91, 3}}), paint);
    // Grille slats at the front face and the bumper with its lamps.
    Part(c, Rounded({{115, 30, 1}, {115, 56, 1}, {120, 56, 1}, {120, 30, 1}}), QColor(0x24, 0x26, 0x2c));
    Part(c, Rounded({{100, 14, 2}, {100, 26, 2}, {121, 26, 2}, {121, 14, 2}}), QColor(0x2c, 0x2e, 0x34), 0.35, 0.35);
    Lamp(c, Box(116, 18, 121, 23), QColor(0xf2, 0xee, 0xd8), true);
    // Steps, mirror, exhaust stack behind the cab.
    Part(c, Rounded({{74, 30, 1}, {74, 33, 1}, {86, 33, 1}, {86, 30, 1}}), black);
    Part(c, Rounded({{112, 64, 1}, {114, 80, 1}, {118, 80, 1}, {118, 64, 1}}), black);
    // The exhaust stack stands at x 36..41, just behind the cab's back wall at x 44.
    Chrome(c, Rounded({{36, 30, 2}, {36, 96, 2}, {41, 96, 2}, {41, 30, 2}}));
    Lamp(c, Box(-118.5, 26, -115, 32), QColor(0xc8, 0x16, 0x18), false);
    p.restore();
}

void PaintHotRod(Ctx& c, const CarLook& look) {
    QPainter& p = c.p;
    const QColor paint = Rgb(look.Paint), accent = Rgb(look.Accent);
    const QColor black(0x1a, 0x1b, 0x1f);
    const double rR = 20, rX = -66, fR = 14, fX = 80;
    GroundShadow(c, -106, 100, {{rX, rR}, {fX, fR}});

    // Frame rails and the dropped front axle.
    Part(c, Rounded({{-100, 16, 1}, {-100, 22, 1}, {92, 18, 1}, {92, 13, 1}}), black, 0.25, 0.3);
    WheelLook fw;
    // Only the hot rod takes its rim from the row, for both wheels.
    fw.rim = look.Wheels;
    fw.rimFrac = 0.62;
    DrawWheel(c, fX, fR, fw);
    // The body: a chopped coupé with a small boot.
    QPainterPath body = Rounded({{-104, 20, 4}, {-106, 40, 10}, {-96, 48, 8}, {-80, 50, 4}, {-74, 70, 4}, {-22, 71, 4}, {-16, 50, 3}, {2, 50, 2}, {4, 20, 2}});
    QPainterPath arch;
    arch.addEllipse(At(rX, rR), rR + 3, rR + 3);
    // A circle of radius rR + 3 around the rear hub is cut out of the body, and the overlap is
    // filled near-black. The rear wheel, drawn later, then shows through a dark arch.
    QPainterPath shell = body.subtracted(arch);
    Fill(c, body.intersected(arch), QColor(0x08, 0x08, 0x0a), QColor(0, 0, 0, 0));
    Painted(c, shell, paint);
    // Flames start at x 4 and run 90 units back over h 24..48 in four tongues, clipped to the cut
    // body so they never cross the arch.
    if (look.Options & kFlames) PaintFlames(c, shell, FlamePath(4, 90, 24, 48, 4), accent);
    // Chopped windows: letterbox slits.
    const QPainterPath glass = Rounded({{-70, 54, 1.5}, {-70, 66, 2}, {-44, 66, 2}, {-44, 54, 1.5}})
                                   .united(Rounded({{-40, 54, 1.5}, {-40, 66, 2}, {-22, 66, 2}, {-19, 54, 1.5}}));
    PaintGlass(c, glass, 66, 54, true);
    p.setPen(QPen(Alpha(Tint(paint, -0.7), 170), c.Px(c.small ? 0.6 : 0.9)));
    p.drawLine(At(-18, 22), At(-18, 49));
    p.drawLine(At(-46, 22), At(-46, 49));
    // Rear cycle fender and the fat rear tyre.
    WheelLook rw;
    rw.rim = look.Wheels;
    rw.rimFrac = 0.58;
    DrawWheel(c, rX, rR, rw);
    {
        QPainterPath guard;
        guard.arcMoveTo(QRectF(rX - rR - 4, -(2 * rR + 4), 2 * rR + 8, 2 * rR + 8), 10);
        // The rear guard follows a circle of radius rR + 4 from 10° to 170°, stroked 4.5 wide.
        guard.arcTo(QRectF(rX - rR - 4, -(2 * rR + 4), 2 * rR + 8, 2 * rR + 8), 10, 160);
        QPainterPathStroker gs;
        gs.setWidth(4.5);
        Painted(c, gs.createStroke(guard), paint);
    }
    // Exposed V8: block, rocker covers, blower, and the headers running back.
    Part(c, Rounded({{6, 18, 3}, {4, 40, 3}, {52, 42, 3}, {54, 18, 3}}), QColor(0xc0, 0x3a, 0x1c), 0.4, 0.5);
    Chrome(c, Rounded({{6, 40, 2}, {8, 46, 2}, {50, 47, 2}, {52, 41, 2}}));
    // The blower sits on the rocker covers at h 46, centred over the block.
    Blower(c, 28, 46, 22);
    for (int i = 0; i < 4; ++i) {
        QPainterPath pipe;
        pipe.moveTo(At(12 + i * 10, 30));
        // Each header leaves a port at x 12 + 10i, h 30, and curves down and back to a staggered
        // end. For example, i = 3 runs from (42, 30) to (-32, 13.5), so the four pipes fan out
        // rather than overlap.
        pipe.cubicTo(At(12 + i * 10, 20), At(6 + i * 8, 14), At(-20 - i * 4, 12 + i * 0.5));
        QPainterPathStroker st;
        st.setWidth(2.6);
        st.setCapStyle(Qt::RoundCap);
        Chrome(c, st.createStroke(pipe));
    }
    // Tall radiator shell with its grille bars, and the headlamps on their bar.
    QPainterPath shellR = Rounded({{62, 16, 2}, {60, 64, 4}, {70, 64, 4}, {74, 16, 2}});
    Chrome(c, shellR);
    p.setPen(QPen(QColor(0x20, 0x22, 0x28), c.Px(c.small ? 0.6 : 0.8)));
    // Ten bars, one every 4 units from h 22 to 58, fit inside the radiator shell between x 63 and
    // 71.
    for (double h = 22; h < 60; h += 4) p.drawLine(At(63, h), At(71, h));
    Part(c, Tube({60, 46}, {84, 48}, 1.2), QColor(0x80, 0x86, 0x90));
    Chrome(c, Rounded({{78, 42, 4}, {78, 56, 5}, {88, 56, 5}, {90, 42, 4}}));
    Lamp(c, Box(87, 44, 91, 54), QColor(0xf2, 0xee, 0xd8), true);
    // Front cycle fender.
    {
        QPainterPath guard;
        guard.arcMoveTo(QRectF(fX - fR - 3, -(2 * fR + 3), 2 * fR + 6, 2 * fR + 6), 30);
        guard.arcTo(QRectF(fX - fR - 3, -(2 * fR + 3), 2 * fR + 6, 2 * fR + 6), 30, 120);
        QPainterPathStroker gs;
        gs.setWidth(3);
        Painted(c, gs.createStroke(guard), paint);
    }
    // An unlit red lamp on the tail of the body, drawn last so nothing covers it.
    Lamp(c, Box(-107, 30, -103, 38), QColor(0xc8, 0x16, 0x18), false);
}

}  // namespace assetgen::art::cars
