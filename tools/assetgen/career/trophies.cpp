// The ten shelf trophies. Each has its own shape, metal and a motif telling what it was won for.
#include <QPainter>
#include <QRadialGradient>
#include <QtMath>

#include "career/career_art.h"
#include "common/paint.h"

namespace assetgen::art {

using namespace paint;

namespace {

// Draws the ten career trophy pictures, each in a 56 x 72 unit space, with Stone choosing the
// plinth palette for DrawBlock. TrophyPicture creates the canvas and painter and hands them to one
// routine per trophy. Each routine stacks plinth blocks and plates, builds metal parts from
// FillMetal, Foot and Handle, and ends with Gleam and Sparkle highlights. The helpers save and
// restore the painter, so the pens and brushes they set do not carry over. World alone also takes
// the image: it ends the painter, changes pixels through Modulate and begins painting again, so
// the scaled overload draws it at 1x and resamples it.
enum class Stone { Black, Walnut, Marble, Gunmetal };

// Shared outline pen for blocks, metal parts and shapes: black at alpha 130, 0.7 units wide.
const QPen kEdge(QColor(0, 0, 0, 130), 0.7);

// A plinth block seen straight on, lit from the upper left.
void DrawBlock(QPainter& p, const QRectF& r, Stone s, uint32_t seed = 1) {
    // The switch covers every Stone value, so all three colours are always set before the gradient
    // uses them.
    QColor dark, light, deep;
    switch (s) {
        case Stone::Black: dark = QColor(0x0c, 0x0d, 0x12); light = QColor(0x3a, 0x40, 0x4e); deep = QColor(0x05, 0x06, 0x08); break;
        case Stone::Walnut: dark = QColor(0x3a, 0x1f, 0x0e); light = QColor(0x7e, 0x4e, 0x2a); deep = QColor(0x1e, 0x0f, 0x06); break;
        case Stone::Marble: dark = QColor(0x25, 0x29, 0x32); light = QColor(0x5c, 0x63, 0x72); deep = QColor(0x14, 0x16, 0x1b); break;
        case Stone::Gunmetal: dark = QColor(0x24, 0x29, 0x31); light = QColor(0x6c, 0x76, 0x88); deep = QColor(0x12, 0x14, 0x19); break;
    }
    // The gradient runs only along x (both y values are 0), so the colour changes across the block
    // and stays the same down it.
    QLinearGradient g(r.left(), 0, r.right(), 0);
    g.setColorAt(0.0, dark);
    g.setColorAt(0.25, light);
    g.setColorAt(0.6, dark);
    g.setColorAt(1.0, deep);
    p.save();
    p.setPen(kEdge);
    p.setBrush(g);
    p.drawRoundedRect(r, 1.2, 1.2);
    // The clip keeps the veins inside the block; the curves start at r.left() but their control
    // points can stray past the rect.
    p.setClipRect(r);
    if (s == Stone::Marble || s == Stone::Walnut) {
        // Veins in the stone, grain in the wood.
        Rng rng(seed);
        p.setPen(QPen(s == Stone::Marble ? QColor(0xc8, 0xd0, 0xe0, 60) : QColor(0x1a, 0x0c, 0x04, 90), 0.6));
        for (int i = 0; i < 5; ++i) {
            QPainterPath v;
            // Each vein starts at a random height inside the block and ends at the right edge.
            const qreal y0 = r.top() + rng.Uniform(0, r.height());
            v.moveTo(r.left(), y0);
            // Marble veins may wander up or down by the full block height, while walnut grain
            // moves at most 1.5 units, so wood lines stay almost level.
            const qreal k = s == Stone::Marble ? r.height() : 1.5;
            v.cubicTo(r.left() + r.width() * 0.3, y0 + rng.Uniform(-k, k), r.left() + r.width() * 0.7,
                      y0 + rng.Uniform(-k, k), r.right(), y0 + rng.Uniform(-k, k));
            // A path with no brush would otherwise be filled with the gradient still set on the
            // painter.
            p.setBrush(Qt::NoBrush);
            p.drawPath(v);
        }
    }
    p.setPen(QPen(QColor(255, 255, 255, 70), 1));
    // The 0.5 offset puts the 1-unit highlight on the row just inside the top edge, and the 1-unit
    // inset keeps it off the rounded corners.
    p.drawLine(QPointF(r.left() + 1, r.top() + 0.5), QPointF(r.right() - 1, r.top() + 0.5));
    p.restore();
}

// A thin metal band or plate.
void DrawPlate(QPainter& p, const QRectF& r, const Metal& m) {
    p.save();
    p.setPen(QPen(m.dark.darker(150), 0.6));
    // The Sheen brush is sized to this plate's own rect, so its shading spans the plate whatever
    // its size.
    p.setBrush(Sheen(m, r));
    p.drawRoundedRect(r, 0.8, 0.8);
    p.restore();
}

// Dark engraving on a metal plate, with a light lower edge so it reads as cut in.
void Engrave(QPainter& p, const QRectF& box, const QString& text, int px, const Metal& m) {
    // The text is the metal's dark colour darkened further, and the second colour is the metal's
    // light tone at alpha 150.
    DrawLabel(p, box, text, UiFont(px), m.dark.darker(170), WithAlpha(m.light, 150), 0.6);
}

// Fills any path with a Cylinder brush spanning the path's own left and right bounds, so a narrow
// stem and a wide bowl each get a full band of shading.
void FillMetal(QPainter& p, const QPainterPath& path, const Metal& m) {
    const QRectF b = path.boundingRect();
    p.save();
    p.setPen(kEdge);
    p.setBrush(Cylinder(m, b.left(), b.right()));
    p.drawPath(path);
    p.restore();
}

// Short vertical gleam on a rounded surface.
void Gleam(QPainter& p, QPointF c, qreal w, qreal h, int alpha = 190) {
    // The gradient is a circle of radius h. Scaling x by w / h about c turns it into an ellipse w
    // wide and h tall. For example, Gleam(p, (16,20), 1.6, 8) gives x scale 0.2 and an ellipse
    // with radii 1.6 by 8.
    QRadialGradient g(c, h);
    g.setColorAt(0.0, QColor(255, 255, 255, alpha));
    g.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.save();
    p.setPen(Qt::NoPen);
    // The translate, scale and translate back keep c fixed while only the width shrinks.
    p.translate(c);
    p.scale(w / h, 1.0);
    p.translate(-c);
    p.setBrush(g);
    p.drawEllipse(c, h, h);
    p.restore();
}

// Four-pointed sparkle where light catches an edge.
void Sparkle(QPainter& p, QPointF c, qreal r) {
    p.save();
    p.setPen(Qt::NoPen);
    QRadialGradient g(c, r);
    g.setColorAt(0.0, QColor(255, 255, 255, 255));
    g.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(g);
    QPainterPath star;
    // Each quadratic segment uses the centre as its control point, which pulls the four sides
    // inward into a concave four-pointed star with tips r from c.
    star.moveTo(c + QPointF(0, -r));
    star.quadTo(c, c + QPointF(r, 0));
    star.quadTo(c, c + QPointF(0, r));
    star.quadTo(c, c + QPointF(-r, 0));
    star.quadTo(c, c + QPointF(0, -r));
    p.drawPath(star);
    p.restore();
}

// Builds a flared foot: the base spans cx +/- halfBase at `bottom`, the top spans cx +/- halfTop
// at bottom - height, and the curved sides make the taper concave.
QPainterPath Foot(qreal cx, qreal bottom, qreal halfBase, qreal halfTop, qreal height) {
    QPainterPath f;
    f.moveTo(cx - halfBase, bottom);
    f.cubicTo(cx - halfBase + 1, bottom - height * 0.7, cx - halfTop - 2, bottom - height * 0.6, cx - halfTop, bottom - height);
    f.lineTo(cx + halfTop, bottom - height);
    f.cubicTo(cx + halfTop + 2, bottom - height * 0.6, cx + halfBase - 1, bottom - height * 0.7, cx + halfBase, bottom);
    f.closeSubpath();
    return f;
}

// Strokes the same curve three times with round caps: a shadow 1.2 units wider than the handle,
// the metal body, then a thinner light streak shifted 0.4 up and left, so the handle looks round.
void Handle(QPainter& p, const QPainterPath& curve, const Metal& m, qreal width) {
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 120), width + 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(curve);
    p.setPen(QPen(m.mid, width, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(curve);
    p.setPen(QPen(WithAlpha(m.light, 200), width * 0.35, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(curve.translated(-0.4, -0.4));
    p.restore();
}

// Side view of a small hatchback, 34 x 16, facing right; origin at the rear bumper top.
QPainterPath HatchBody() {
    // The shape runs from the back face along the roof and down the windscreen to the bonnet and
    // nose, with its bottom edge at y 12.5, which is where DriveIcon and SmallCar put the wheel
    // centres.
    QPainterPath b;
    b.moveTo(0.5, 12.5);
    b.lineTo(0.5, 6.5);
    b.quadTo(1.0, 4.5, 3.5, 1.8);
    b.quadTo(5.0, 0.4, 8.0, 0.4);
    b.lineTo(15.5, 0.4);
    b.quadTo(17.0, 0.5, 18.2, 1.6);
    b.lineTo(22.5, 5.8);
    b.lineTo(31.0, 7.0);
    b.quadTo(34.0, 7.8, 34.0, 10.5);
    b.lineTo(33.3, 12.5);
    b.closeSubpath();
    return b;
}

// The hub gradient's centre is moved up and left by 0.2 r, so the lit side of the hub matches the
// upper-left light used for the plinths.
void DrawWheel(QPainter& p, QPointF c, qreal r, const QColor& tyre, const QColor& hub) {
    p.save();
    p.setPen(QPen(QColor(0, 0, 0, 150), 0.6));
    p.setBrush(tyre);
    p.drawEllipse(c, r, r);
    QRadialGradient h(c - QPointF(r * 0.2, r * 0.2), r * 0.55);
    h.setColorAt(0.0, hub.lighter(160));
    h.setColorAt(1.0, hub);
    p.setPen(Qt::NoPen);
    p.setBrush(h);
    p.drawEllipse(c, r * 0.5, r * 0.5);
    p.restore();
}

// A tiny side-view car icon, `drive` wheel glowing, for the drive-layout awards.
void DriveIcon(QPainter& p, QPointF origin, qreal scale, bool rearDriven, const QColor& body) {
    p.save();
    // Scaling after the translate makes `origin` the car's top-left in shelf units; at scale 0.5
    // the 34-unit body becomes 17 units wide.
    p.translate(origin);
    p.scale(scale, scale);
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawPath(HatchBody());
    const QPointF rear(7, 12.5), front(26.5, 12.5);
    // The driven wheel gets the glow and the bright colours, and the other wheel is drawn plain,
    // so the icon shows which end is driven.
    const QPointF lit = rearDriven ? rear : front, idle = rearDriven ? front : rear;
    QRadialGradient glow(lit, 7);
    glow.setColorAt(0.0, QColor(0xff, 0x70, 0x30, 220));
    glow.setColorAt(1.0, QColor(0xff, 0x50, 0x20, 0));
    p.setBrush(glow);
    // The glow goes on after the body and before the wheels, so it shows around the lit tyre and
    // the wheel covers its centre.
    p.drawEllipse(lit, 7, 7);
    DrawWheel(p, lit, 3.8, kRed, QColor(0xff, 0xd0, 0x80));
    DrawWheel(p, idle, 3.8, QColor(0x20, 0x22, 0x28), QColor(0x70, 0x78, 0x88));
    p.restore();
}

void QuarterMile(QPainter& p) {
    const Metal& m = kGold;
    // The wide base block is drawn before the narrower step that sits on it, and the thin gold
    // plate at y 57 lines the top of the step.
    DrawBlock(p, QRectF(8, 62, 40, 9.5), Stone::Black);
    DrawBlock(p, QRectF(12, 57, 32, 5.5), Stone::Black);
    DrawPlate(p, QRectF(12, 57, 32, 1.4), m);
    DrawPlate(p, QRectF(18, 64, 20, 5.5), m);
    Engrave(p, QRectF(18, 63.7, 20, 6), QStringLiteral("1/4"), 6, m);
    // The foot rises from y 57 (the step top) to y 50.5, and the stem from y 51 overlaps it so no
    // gap shows.
    FillMetal(p, Foot(28, 57, 12, 3, 6.5), m);
    QPainterPath stem;
    stem.addRect(QRectF(25.5, 40, 5, 11));
    FillMetal(p, stem, m);
    QPainterPath knob;
    knob.addEllipse(QPointF(28, 45.5), 4.2, 2.2);
    FillMetal(p, knob, m);

    // Each handle is built and used at once by a lambda; the two curves mirror each other about x
    // 28 (10.5 and 45.5, 14.5 and 41.5).
    Handle(p, [] { QPainterPath h; h.moveTo(10.5, 13); h.cubicTo(1.5, 12, 1.5, 28, 14.5, 30); return h; }(), m, 2.4);
    Handle(p, [] { QPainterPath h; h.moveTo(45.5, 13); h.cubicTo(54.5, 12, 54.5, 28, 41.5, 30); return h; }(), m, 2.4);

    QPainterPath bowl;
    bowl.moveTo(9, 9);
    bowl.lineTo(47, 9);
    bowl.cubicTo(47, 27, 40, 38.5, 31, 40.5);
    bowl.lineTo(25, 40.5);
    bowl.cubicTo(16, 38.5, 9, 27, 9, 9);
    bowl.closeSubpath();
    // The bowl goes after the handles, so it covers their inner ends.
    FillMetal(p, bowl, m);
    // The mouth of the cup, seen a little from above.
    QLinearGradient mouth(0, 7, 0, 11);
    mouth.setColorAt(0.0, m.dark.darker(160));
    mouth.setColorAt(1.0, m.mid.darker(120));
    p.setPen(QPen(m.light, 0.8));
    p.setBrush(mouth);
    // The mouth ellipse is centred on the bowl's top edge at x 28 with half-width 19, exactly the
    // bowl's 9 to 47 span.
    p.drawEllipse(QPointF(28, 9), 19, 2.6);

    // Chequered flag on the bowl.
    p.setPen(QPen(m.dark.darker(140), 0.9));
    // Flagpole on the left of the flag, which starts at x 22.
    p.drawLine(QPointF(21.5, 15), QPointF(21.5, 32));
    p.setPen(Qt::NoPen);
    const qreal cell = 2.3;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 5; ++col) {
            // Five columns of 2.3 units from x 22 reach x 33.5; three rows from y 16 reach y 22.9
            // before the wave.
            const qreal x = 22 + col * cell;
            // Each column shifts up or down by sin(col * 0.9), so the flag ripples: column 0 is
            // unshifted, column 2 drops about 0.97.
            const qreal wave = std::sin(col * 0.9) * 1.0;
            // (row + col) % 2 alternates the two colours, giving the chequer.
            p.setBrush((row + col) % 2 ? QColor(0x15, 0x14, 0x12) : QColor(0xfa, 0xf6, 0xe8));
            // The extra 0.05 makes each cell overlap the next, which hides antialiasing seams
            // between neighbouring squares.
            p.drawRect(QRectF(x, 16 + row * cell + wave, cell + 0.05, cell + 0.05));
        }
    Gleam(p, QPointF(16, 20), 1.6, 8);
    Sparkle(p, QPointF(41, 9.5), 4);
}

void Kilometre(QPainter& p) {
    const Metal& m = kSilver;
    // Different seeds for the two walnut blocks give each its own grain.
    DrawBlock(p, QRectF(7, 52, 42, 19.5), Stone::Walnut, 11);
    DrawBlock(p, QRectF(11, 48.5, 34, 4), Stone::Walnut, 12);
    DrawPlate(p, QRectF(10, 56.5, 36, 11), m);
    Engrave(p, QRectF(10, 56.5, 36, 11), QStringLiteral("1000 m"), 8, m);

    QPainterPath base;
    base.addRoundedRect(QRectF(19, 45, 18, 3.8), 1, 1);
    FillMetal(p, base, m);
    QPainterPath column;
    column.moveTo(22, 45);
    column.lineTo(34, 45);
    // The column tapers from a half-width of 6 at its base (y 45) to 3.2 at its top (y 21).
    column.lineTo(31.2, 21);
    column.lineTo(24.8, 21);
    column.closeSubpath();
    FillMetal(p, column, m);
    p.setPen(QPen(QColor(0x40, 0x46, 0x52, 120), 0.6));
    // The fluting lines spread 3.5 units apart at the bottom and 2 at the top, following the taper
    // (f * 7 and f * 4).
    for (qreal f : {-0.5, 0.0, 0.5}) p.drawLine(QPointF(28 + f * 7, 44), QPointF(28 + f * 4, 22));
    QPainterPath capital;
    capital.addRoundedRect(QRectF(22.5, 18.5, 11, 3.2), 1, 1);
    FillMetal(p, capital, m);

    // The star on top.
    QPainterPath star;
    const QPointF c(28, 10.5);
    // Ten points at 36-degree steps starting straight up, alternating outer radius 9 (even i) and
    // inner radius 3.8 (odd i), make a five-pointed star.
    for (int i = 0; i < 10; ++i) {
        const qreal a = -M_PI / 2 + i * M_PI / 5;
        const qreal rr = i % 2 ? 3.8 : 9.0;
        const QPointF pt = c + QPointF(std::cos(a) * rr, std::sin(a) * rr);
        // The first point starts the path and each later one adds a line to it.
        i ? star.lineTo(pt) : star.moveTo(pt);
    }
    star.closeSubpath();
    p.setPen(kEdge);
    // The Sheen rect is 28 +/- 9 by 10.5 +/- 9, the star's own bounds.
    p.setBrush(Sheen(m, QRectF(19, 1.5, 18, 18)));
    p.drawPath(star);
    // Ridges from the centre to each point make it look pressed, not flat.
    for (int i = 0; i < 5; ++i) {
        // One ridge per outer point, 72 degrees apart, drawn to radius 8.4 so it stops just short
        // of the tips at 9.
        const qreal a = -M_PI / 2 + i * 2 * M_PI / 5;
        // Points 0, 1 and 4 are the top, upper-right and upper-left tips, so those ridges are
        // light and the two lower ridges are dark.
        p.setPen(QPen(i < 2 || i == 4 ? QColor(255, 255, 255, 170) : QColor(0x40, 0x46, 0x52, 140), 0.6));
        p.drawLine(c, c + QPointF(std::cos(a) * 8.4, std::sin(a) * 8.4));
    }
    Gleam(p, QPointF(25.5, 33), 1.0, 9, 150);
    Sparkle(p, QPointF(24, 6), 3.5);
}

void TopFuel(QPainter& p) {
    const Metal& m = kChrome;
    DrawBlock(p, QRectF(10, 44, 36, 27.5), Stone::Black);
    // A thin strip across the block, 0.5 units in from its sides.
    p.fillRect(QRectF(10.5, 48, 35, 1.6), kRed);
    // The start lights of a drag strip on the plinth: three ambers, then green.
    const QColor lamps[] = {kAmber, kAmber, kAmber, QColor(0x4c, 0xe0, 0x5a)};
    for (int i = 0; i < 4; ++i) {
        // Four lamps 7 units apart at x 17.5, 24.5, 31.5 and 38.5, centred on the 28-unit midline.
        const QPointF c(17.5 + i * 7, 61.5);
        QRadialGradient glow(c, 4.5);
        glow.setColorAt(0.0, WithAlpha(lamps[i], 150));
        glow.setColorAt(1.0, WithAlpha(lamps[i], 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(c, 4.5, 4.5);
        // The bulb highlight sits 0.7 up and left of centre, matching the scene's light.
        QRadialGradient bulb(c - QPointF(0.7, 0.7), 2.4);
        bulb.setColorAt(0.0, lamps[i].lighter(170));
        bulb.setColorAt(1.0, lamps[i].darker(130));
        p.setPen(QPen(QColor(0, 0, 0, 200), 0.6));
        p.setBrush(bulb);
        p.drawEllipse(c, 2.2, 2.2);
    }
    QPainterPath post;
    post.addRect(QRectF(26, 35, 4, 9.5));
    FillMetal(p, post, m);

    p.save();
    // From here to restore the dragster is drawn in its own frame, with (0,0) at shelf point
    // (2,17).
    p.translate(2, 17);
    // Vertical chrome bands: sky above, dark horizon, ground glow below.
    QLinearGradient chrome(0, 0, 0, 17);
    chrome.setColorAt(0.0, QColor(0xf4, 0xf8, 0xff));
    chrome.setColorAt(0.42, QColor(0x9a, 0xa6, 0xba));
    chrome.setColorAt(0.52, QColor(0x2a, 0x30, 0x3c));
    chrome.setColorAt(0.75, QColor(0x7d, 0x88, 0x9c));
    chrome.setColorAt(1.0, QColor(0xd0, 0xd8, 0xe6));
    // Rear wing and its struts.
    p.setPen(QPen(QColor(0x50, 0x58, 0x68), 1.0));
    p.drawLine(QPointF(4, 2.4), QPointF(6.5, 9.5));
    p.drawLine(QPointF(10, 2.4), QPointF(12, 9.5));
    // The struts are drawn first, so the wing plate covers their upper ends.
    p.setPen(kEdge);
    p.setBrush(chrome);
    p.drawRoundedRect(QRectF(0, 0, 14, 2.8), 0.8, 0.8);
    QPainterPath body;
    body.moveTo(3, 10.5);
    body.lineTo(14, 9.5);
    body.lineTo(18.5, 7.8);
    body.lineTo(24, 7.8);
    body.lineTo(27, 10.2);
    body.lineTo(50, 13.2);
    body.quadTo(52, 14.2, 50.5, 15.4);
    body.lineTo(14, 15.6);
    body.lineTo(4, 14.5);
    body.closeSubpath();
    p.drawPath(body);
    // Blower scoop and the driver's helmet.
    p.drawRoundedRect(QRectF(13.5, 4.2, 5, 5.6), 0.8, 0.8);
    p.setBrush(QColor(0xe8, 0x41, 0x2c));
    p.drawEllipse(QPointF(21.6, 7.0), 2.3, 2.3);
    p.setBrush(QColor(0x10, 0x12, 0x18));
    p.drawRect(QRectF(21.8, 6.2, 1.9, 1.2));
    // The rear wheel's radius of 6.6 against the front's 3.0 gives the dragster its large-rear,
    // small-front stance.
    DrawWheel(p, QPointF(9, 13.8), 6.6, QColor(0x16, 0x17, 0x1b), QColor(0xb0, 0xba, 0xcc));
    DrawWheel(p, QPointF(48.5, 16.4), 3.0, QColor(0x16, 0x17, 0x1b), QColor(0xb0, 0xba, 0xcc));
    p.restore();
    // The sparkle is placed after restore, so its point is in shelf units.
    Sparkle(p, QPointF(36, 28.5), 3.5);
}

void CupTrophy(QPainter& p) {
    const Metal& m = kSilver;
    DrawBlock(p, QRectF(9, 61, 38, 10.5), Stone::Black);
    // Gold trim on a silver cup: the thin plate lines the block's top and the smaller one forms a
    // name plate.
    DrawPlate(p, QRectF(9.5, 61, 37, 1.5), kGold);
    DrawPlate(p, QRectF(19, 64, 18, 5), kGold);
    FillMetal(p, Foot(28, 61, 11, 3, 6), m);
    QPainterPath stem;
    stem.addRect(QRectF(25.5, 48, 5, 7.5));
    FillMetal(p, stem, m);

    // The handles are drawn before the bowl, so the bowl covers their inner ends; the control
    // points at x -1.5 and 57.5 let each loop bulge near the canvas edges.
    Handle(p, [] { QPainterPath h; h.moveTo(13, 23); h.cubicTo(-1.5, 17, -1.5, 41, 19, 44); return h; }(), m, 2.6);
    Handle(p, [] { QPainterPath h; h.moveTo(43, 23); h.cubicTo(57.5, 17, 57.5, 41, 37, 44); return h; }(), m, 2.6);

    QPainterPath bowl;
    bowl.moveTo(12, 20);
    bowl.lineTo(44, 20);
    bowl.cubicTo(45.5, 37, 39, 46.5, 31, 48);
    bowl.lineTo(25, 48);
    bowl.cubicTo(17, 46.5, 10.5, 37, 12, 20);
    bowl.closeSubpath();
    FillMetal(p, bowl, m);
    QPainterPath rim;
    rim.addRoundedRect(QRectF(10.5, 17.5, 35, 3.5), 1.2, 1.2);
    // The gold rim, drawn after the bowl, hides the join between bowl and lid.
    FillMetal(p, rim, kGold);
    QPainterPath lid;
    lid.moveTo(13, 17.8);
    // The lid is a single curve from one end of the rim to the other, closed along the rim line.
    lid.cubicTo(14, 9.5, 42, 9.5, 43, 17.8);
    lid.closeSubpath();
    FillMetal(p, lid, m);
    QPainterPath knob;
    knob.addEllipse(QPointF(28, 8), 2.8, 2.8);
    knob.addRect(QRectF(27, 9.5, 2, 3));
    FillMetal(p, knob, kGold);
    // The engraving box lies within the bowl's upper part, so the text appears cut into the cup.
    Engrave(p, QRectF(12, 26, 32, 12), QStringLiteral("CUP"), 9, m);
    Gleam(p, QPointF(17.5, 31), 1.4, 9, 170);
    Sparkle(p, QPointF(38, 12.5), 3.5);
}

void SmallCar(QPainter& p) {
    const Metal& m = kBronze;
    DrawBlock(p, QRectF(14, 62, 28, 9.5), Stone::Walnut, 21);
    DrawPlate(p, QRectF(20, 64.5, 16, 4.5), m);
    QPainterPath post;
    post.moveTo(24.5, 62);
    post.lineTo(31.5, 62);
    post.lineTo(30, 48.5);
    post.lineTo(26, 48.5);
    post.closeSubpath();
    FillMetal(p, post, m);

    p.save();
    // The car is drawn in HatchBody's own units at offset (11,33), so it spans shelf x 11 to 45
    // and sits on the post, whose top is at y 48.5.
    p.translate(11, 33);
    const QPainterPath body = HatchBody();
    p.setPen(kEdge);
    // The Sheen rect (0,-4,34,20) is larger than the body and is given in the translated frame.
    p.setBrush(Sheen(m, QRectF(0, -4, 34, 20)));
    p.drawPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(m.dark.darker(130));
    QPainterPath glass;
    // Two closed subpaths in one path: the rear side window, then the front one from 11.4 to the
    // windscreen slope.
    glass.moveTo(4.2, 2.4);
    glass.quadTo(5.5, 1.6, 8.0, 1.6);
    glass.lineTo(10.2, 1.6);
    glass.lineTo(10.2, 5.4);
    glass.lineTo(2.0, 5.4);
    glass.closeSubpath();
    glass.moveTo(11.4, 1.6);
    glass.lineTo(16.6, 1.6);
    glass.lineTo(20.4, 5.4);
    glass.lineTo(11.4, 5.4);
    glass.closeSubpath();
    p.drawPath(glass);
    p.setPen(QPen(WithAlpha(m.light, 180), 0.6));
    p.drawLine(QPointF(5.5, 1.1), QPointF(16.0, 1.1));
    // Bumpers and a headlamp make it a car rather than a box.
    p.setPen(Qt::NoPen);
    p.setBrush(m.dark);
    // The bumpers stick out just past the body's 0.5 and 34 ends.
    p.drawRoundedRect(QRectF(-0.3, 9.6, 2.4, 2.6), 0.8, 0.8);
    p.drawRoundedRect(QRectF(32.2, 9.6, 2.4, 2.6), 0.8, 0.8);
    p.setBrush(QColor(0xff, 0xf4, 0xd0));
    p.drawEllipse(QPointF(32.6, 8.3), 0.9, 0.7);
    DrawWheel(p, QPointF(7, 12.5), 3.7, m.dark.darker(150), m.light);
    DrawWheel(p, QPointF(26.5, 12.5), 3.7, m.dark.darker(150), m.light);
    p.restore();
    Sparkle(p, QPointF(31, 34), 3);
}

void Historic(QPainter& p) {
    const Metal& m = kGold;
    // Marble block with its own vein seed.
    DrawBlock(p, QRectF(6, 57, 44, 14.5), Stone::Marble, 31);
    DrawPlate(p, QRectF(15, 61, 26, 7), m);
    Engrave(p, QRectF(15, 61, 26, 7), QStringLiteral("1934"), 6, m);

    // Laurel wreath framing the car.
    const QPointF wc(28, 36);
    const qreal wr = 20;
    // The loop runs twice, side -1 then side 1; multiplying x by side mirrors the second branch
    // across x 28.
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath branch;
        // Thirteen points on a radius-20 arc from 100 to 232 degrees in 11-degree steps. For side
        // -1, a = 100 gives (24.5, 55.7) near the bottom and a = 232 gives about (15.7, 20.2) up
        // the left.
        for (int i = 0; i <= 12; ++i) {
            const qreal a = qDegreesToRadians(100.0 + i * 11.0);
            const QPointF pt(wc.x() + side * -std::cos(a) * wr, wc.y() + std::sin(a) * wr);
            i ? branch.lineTo(pt) : branch.moveTo(pt);
        }
        p.setPen(QPen(m.dark, 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawPath(branch);
        // Leaves go only on the eleven inner points, leaving both branch tips bare.
        for (int i = 1; i <= 11; ++i) {
            const qreal a = qDegreesToRadians(100.0 + i * 11.0);
            const QPointF pt(wc.x() + side * -std::cos(a) * wr, wc.y() + std::sin(a) * wr);
            for (int k = -1; k <= 1; k += 2) {
                p.save();
                p.translate(pt);
                // Each pair of leaves is turned plus and minus 35 degrees from a rotation based on
                // the point's angle, and the right side adds 180 degrees so its leaves mirror the
                // left.
                p.rotate(side * (-(100.0 + i * 11.0)) + k * 35 + (side > 0 ? 180 : 0));
                QLinearGradient lg(0, -1.5, 0, 1.5);
                lg.setColorAt(0.0, m.light);
                lg.setColorAt(1.0, m.dark);
                p.setPen(Qt::NoPen);
                p.setBrush(lg);
                // The leaf is drawn 2.2 units to either side of the stem point along the rotated y
                // axis, so the two leaves of a pair lie on opposite sides of the branch.
                p.drawEllipse(QPointF(0, k * 2.2), 1.2, 2.4);
                p.restore();
            }
        }
    }

    p.save();
    // The car below is drawn in a frame with (0,0) at shelf point (6,36).
    p.translate(6, 36);
    p.setPen(kEdge);
    p.setBrush(Sheen(m, QRectF(0, -4, 44, 24)));
    // Sweeping wings over the wheels, running board between them.
    QPainterPath wings;
    wings.moveTo(1.5, 16);
    wings.quadTo(2.5, 8.5, 9.5, 8.2);
    wings.quadTo(15, 8.5, 17, 14);
    wings.lineTo(29, 14);
    wings.quadTo(31, 8.2, 37, 8.4);
    wings.quadTo(42.5, 9.2, 43.5, 16);
    wings.closeSubpath();
    QPainterPath body;
    body.moveTo(8, 12);
    body.lineTo(8, 3);
    body.quadTo(8, 1, 10, 1);
    body.lineTo(19.5, 1);
    body.lineTo(22, 5.5);
    body.lineTo(35.5, 6.8);
    body.lineTo(35.5, 12);
    body.closeSubpath();
    // Uniting the body with the wings gives one outline, with no edge line where they overlap.
    p.drawPath(body.united(wings));
    p.setPen(Qt::NoPen);
    p.setBrush(m.dark.darker(140));
    // Two dark windows: a plain rectangle and a slanted one that follows the windscreen.
    p.drawRect(QRectF(10, 2.5, 5, 4.2));
    QPainterPath w2;
    w2.moveTo(16, 2.5);
    w2.lineTo(19.2, 2.5);
    w2.lineTo(20.8, 6.7);
    w2.lineTo(16, 6.7);
    w2.closeSubpath();
    p.drawPath(w2);
    // Upright radiator and a big headlamp.
    p.setPen(QPen(m.dark.darker(120), 0.5));
    p.setBrush(Sheen(m, QRectF(35, 4, 3, 9)));
    p.drawRoundedRect(QRectF(35.3, 4.2, 2.6, 8.2), 0.8, 0.8);
    p.setBrush(QColor(0xff, 0xf6, 0xd0));
    p.drawEllipse(QPointF(39.5, 8.2), 1.6, 1.6);
    // Wire wheels.
    for (QPointF c : {QPointF(9.5, 15.5), QPointF(36.5, 15.5)}) {
        p.setPen(QPen(m.dark.darker(160), 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 4.6, 4.6);
        p.setPen(QPen(m.light, 0.4));
        for (int s = 0; s < 8; ++s) {
            // Eight spokes, one every 45 degrees, reaching radius 3.8 inside the rim of radius
            // 4.6.
            const qreal a = s * M_PI / 4;
            p.drawLine(c, c + QPointF(std::cos(a) * 3.8, std::sin(a) * 3.8));
        }
        p.setBrush(m.mid);
        p.drawEllipse(c, 1.1, 1.1);
    }
    p.restore();
    Sparkle(p, QPointF(19, 37.5), 3);
}

void RearDrive(QPainter& p) {
    const Metal& m = kSilver;
    DrawBlock(p, QRectF(8, 60, 40, 11.5), Stone::Black);
    DrawPlate(p, QRectF(12, 57, 32, 3), m);
    DrawPlate(p, QRectF(12, 61.2, 32, 9.3), m);
    // At scale 0.5 the 34-unit icon is 17 wide, so from x 19.5 it ends at 36.5 and is centred on
    // the plate's midline at 28.
    DriveIcon(p, QPointF(19.5, 62.0), 0.5, true, QColor(0x2a, 0x30, 0x3c));

    QPainterPath stem;
    stem.addRect(QRectF(25, 48, 6, 9));
    FillMetal(p, stem, m);

    const QPointF c(28, 29);
    // Tyre with tread blocks round its edge.
    QRadialGradient rubber(c - QPointF(4, 5), 22);
    rubber.setColorAt(0.0, QColor(0x4a, 0x4e, 0x58));
    rubber.setColorAt(1.0, QColor(0x0c, 0x0d, 0x10));
    p.setPen(QPen(QColor(0, 0, 0, 160), 0.7));
    p.setBrush(rubber);
    p.drawEllipse(c, 19.5, 19.5);
    p.setPen(QPen(QColor(0x05, 0x05, 0x07), 1.2));
    // Twenty-four tread blocks, one every 15 degrees, each a radial stroke from radius 16.8 to
    // 19.3 on the edge of the radius-19.5 tyre.
    for (int i = 0; i < 24; ++i) {
        const qreal a = i * M_PI / 12;
        p.drawLine(c + QPointF(std::cos(a) * 16.8, std::sin(a) * 16.8), c + QPointF(std::cos(a) * 19.3, std::sin(a) * 19.3));
    }
    p.setPen(QPen(QColor(255, 255, 255, 50), 1.0));
    p.setBrush(Qt::NoBrush);
    // drawArc takes angles in sixteenths of a degree, counter-clockwise from three o'clock, so
    // this is an 80-degree sheen running from 95 to 175 degrees, the tyre's upper left.
    p.drawArc(QRectF(c.x() - 16, c.y() - 16, 32, 32), 95 * 16, 80 * 16);
    // Five-spoke rim.
    QRadialGradient rim(c - QPointF(3, 4), 15);
    rim.setColorAt(0.0, m.light);
    rim.setColorAt(0.6, m.mid);
    rim.setColorAt(1.0, m.dark);
    p.setPen(kEdge);
    p.setBrush(rim);
    p.drawEllipse(c, 13.5, 13.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x12, 0x14, 0x1a));
    for (int i = 0; i < 5; ++i) {
        // The holes are spaced 72 degrees apart and offset 36 degrees from straight up, so the
        // metal left between them forms five spokes with one pointing straight up.
        const qreal a = -M_PI / 2 + M_PI / 5 + i * 2 * M_PI / 5;
        QPainterPath hole;
        // w is in radians: each hole is 0.84 radians wide at radius 11.2 and half that at radius
        // 5.2, and the quadratic bulges its outer edge out to 12.6.
        const qreal w = 0.42;
        hole.moveTo(c + QPointF(std::cos(a - w * 0.5) * 5.2, std::sin(a - w * 0.5) * 5.2));
        hole.lineTo(c + QPointF(std::cos(a - w) * 11.2, std::sin(a - w) * 11.2));
        hole.quadTo(c + QPointF(std::cos(a) * 12.6, std::sin(a) * 12.6), c + QPointF(std::cos(a + w) * 11.2, std::sin(a + w) * 11.2));
        hole.lineTo(c + QPointF(std::cos(a + w * 0.5) * 5.2, std::sin(a + w * 0.5) * 5.2));
        hole.closeSubpath();
        p.drawPath(hole);
    }
    p.setPen(QPen(m.dark, 0.6));
    // A chrome centre cap sized to its own 8 x 8 box, whatever the trophy's metal.
    p.setBrush(Sheen(kChrome, QRectF(c.x() - 4, c.y() - 4, 8, 8)));
    p.drawEllipse(c, 3.6, 3.6);
    p.setBrush(kRed);
    p.setPen(Qt::NoPen);
    p.drawEllipse(c, 1.4, 1.4);
    Sparkle(p, QPointF(21, 20), 3.5);
}

void FrontDrive(QPainter& p) {
    const Metal& m = kBronze;
    DrawBlock(p, QRectF(12, 63, 32, 8.5), Stone::Walnut, 41);
    QPainterPath post;
    post.addRect(QRectF(25.5, 55, 5, 8));
    FillMetal(p, post, m);

    QPainterPath shield;
    shield.moveTo(8, 7);
    shield.quadTo(28, 11, 48, 7);
    shield.lineTo(48, 30);
    // The two cubic curves meet at the shield's point (28,58), which sits on the top of the post
    // at y 55.
    shield.cubicTo(48, 44, 36, 52, 28, 58);
    shield.cubicTo(20, 52, 8, 44, 8, 30);
    shield.closeSubpath();
    p.setPen(QPen(QColor(0, 0, 0, 140), 0.8));
    p.setBrush(Sheen(m, shield.boundingRect()));
    p.drawPath(shield);
    // Enamel field inside the raised rim.
    QTransform shrink;
    shrink.translate(28, 30);
    shrink.scale(0.8, 0.82);
    shrink.translate(-28, -30);
    const QPainterPath field = shrink.map(shield);
    QLinearGradient enamel(0, 10, 0, 52);
    enamel.setColorAt(0.0, QColor(0x30, 0x44, 0x6c));
    enamel.setColorAt(1.0, QColor(0x14, 0x1c, 0x2e));
    p.setPen(QPen(m.dark.darker(130), 0.8));
    p.setBrush(enamel);
    p.drawPath(field);
    // At scale 0.8 the icon is 27.2 wide, so from x 14.5 it ends near 41.7 and is centred on the
    // shield. The front wheel is the lit one.
    DriveIcon(p, QPointF(14.5, 20), 0.8, false, m.light.darker(115));
    // Arrow pointing the way the front wheels pull.
    p.setPen(QPen(kAmber, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The arrow points right, the way the icon's car faces.
    p.drawLine(QPointF(19, 38), QPointF(35, 38));
    p.drawLine(QPointF(31.5, 34.8), QPointF(35, 38));
    p.drawLine(QPointF(31.5, 41.2), QPointF(35, 38));
    // Gloss on the enamel.
    QLinearGradient gloss(0, 10, 0, 28);
    gloss.setColorAt(0.0, QColor(255, 255, 255, 60));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    // Clipping to the field keeps the gloss off the metal rim. The clip is switched off again
    // before the sparkle, which sits outside the field.
    p.setClipPath(field);
    p.drawEllipse(QPointF(20, 10), 16, 12);
    p.setClipping(false);
    Sparkle(p, QPointF(12, 9), 3.5);
}

void NoTurbo(QPainter& p) {
    const Metal& m = kChrome;
    DrawBlock(p, QRectF(9, 58, 38, 13.5), Stone::Gunmetal);
    DrawPlate(p, QRectF(13, 60.5, 30, 9), kGold);
    // Engraved snail with a no-entry slash: no turbocharger here.
    const QPointF s(19, 65);
    p.setPen(QPen(kGold.dark.darker(160), 0.7));
    p.setBrush(Qt::NoBrush);
    QPainterPath spiral;
    // Forty-one points turning 0.32 rad each (12.8 rad, about two turns) while the radius grows
    // from 0.4 to 2.8, so the spiral stays inside the 3.4 ring drawn round it.
    for (int i = 0; i <= 40; ++i) {
        const qreal a = i * 0.32;
        const qreal r = 0.4 + i * 0.06;
        const QPointF pt = s + QPointF(std::cos(a) * r, std::sin(a) * r);
        i ? spiral.lineTo(pt) : spiral.moveTo(pt);
    }
    p.drawPath(spiral);
    p.setPen(QPen(kRed, 0.9));
    p.drawEllipse(s, 3.4, 3.4);
    // The slash runs from lower left to upper right across the ring.
    p.drawLine(s + QPointF(-2.4, 2.4), s + QPointF(2.4, -2.4));
    p.setPen(QPen(kGold.dark.darker(160), 0.7));
    // Two engraved lines at y 63.5 and 66.5 to the right of the snail.
    for (int i = 0; i < 2; ++i) p.drawLine(QPointF(25, 63.5 + i * 3), QPointF(39, 63.5 + i * 3));

    QPainterPath foot;
    foot.addRect(QRectF(24.5, 51.5, 7, 6.5));
    FillMetal(p, foot, kGold);
    // Connecting rod: a tapered beam between two eyes.
    QPainterPath rod;
    rod.moveTo(25.8, 23);
    rod.lineTo(30.2, 23);
    rod.lineTo(32, 42);
    rod.lineTo(24, 42);
    rod.closeSubpath();
    // The big-end eye is added to the same path, so FillMetal shades the beam and the eye with one
    // Cylinder brush across their joint bounds.
    rod.addEllipse(QPointF(28, 46), 7, 6);
    FillMetal(p, rod, m);
    p.setPen(kEdge);
    p.setBrush(QColor(0x10, 0x12, 0x18));
    p.drawEllipse(QPointF(28, 46), 3.2, 2.8);
    p.setPen(QPen(QColor(0x1a, 0x1e, 0x26), 0.7));
    // A line through the eye's centre, drawn across the whole ring.
    p.drawLine(QPointF(21.5, 46), QPointF(34.5, 46));
    // Piston with its ring grooves and the wrist pin.
    QPainterPath piston;
    piston.addRoundedRect(QRectF(16, 6, 24, 20), 3, 3);
    FillMetal(p, piston, m);
    QPainterPath crown;
    crown.addRoundedRect(QRectF(15.5, 5, 25, 3), 1.5, 1.5);
    FillMetal(p, crown, kChrome);
    p.setPen(QPen(QColor(0x18, 0x1c, 0x24, 220), 0.9));
    // Three ring grooves, 2.6 units apart, just inside the piston's sides.
    for (qreal y : {10.0, 12.6, 15.2}) p.drawLine(QPointF(16.3, y), QPointF(39.7, y));
    p.setPen(kEdge);
    // The Cylinder brush spans x 24 to 32, about the pin's 28 +/- 3.3 width.
    p.setBrush(Cylinder(kGold, 24, 32));
    p.drawEllipse(QPointF(28, 21), 3.3, 3.3);
    Sparkle(p, QPointF(20.5, 7), 3.5);
}

void World(QPainter& p, QImage& img) {
    const Metal& m = kGold;
    DrawBlock(p, QRectF(7, 61, 42, 10.5), Stone::Black);
    DrawBlock(p, QRectF(11, 56, 34, 5), Stone::Black);
    DrawPlate(p, QRectF(11, 60, 34, 1.5), m);
    DrawPlate(p, QRectF(18, 63.5, 20, 5.5), m);
    Engrave(p, QRectF(18, 63.2, 20, 6), QStringLiteral("MM"), 6, m);
    FillMetal(p, Foot(28, 56, 9, 3, 4.5), m);
    QPainterPath stem;
    stem.addRect(QRectF(25.5, 41, 5, 11));
    FillMetal(p, stem, m);
    QPainterPath knob;
    knob.addEllipse(QPointF(28, 47), 3.8, 2);
    FillMetal(p, knob, m);
    QPainterPath cradle;
    cradle.moveTo(18, 35);
    cradle.lineTo(38, 35);
    cradle.quadTo(36, 42, 30, 42.5);
    cradle.lineTo(26, 42.5);
    cradle.quadTo(20, 42, 18, 35);
    cradle.closeSubpath();
    FillMetal(p, cradle, m);

    const QPointF c(28, 20.5);
    const qreal r = 15.5;
    // The highlight centre is moved up and left of the ball's centre, and the radius of 1.5 r
    // carries the dark stops past the lower-right edge.
    QRadialGradient ball(c - QPointF(5, 6), r * 1.5);
    ball.setColorAt(0.0, m.light);
    ball.setColorAt(0.35, m.mid);
    ball.setColorAt(0.85, m.dark);
    ball.setColorAt(1.0, m.dark.darker(140));
    p.setPen(kEdge);
    p.setBrush(ball);
    p.drawEllipse(c, r, r);
    // The painter is ended before Modulate works on the image's pixels; later drawing needs begin
    // again.
    p.end();
    // Continents: noise on the sphere, pressed a little darker into the gold.
    Modulate(img, QRect(12, 4, 33, 34), [&](int x, int y) {
        // Pixel centres are turned into unit-sphere coordinates, so dx and dy run from -1 to 1
        // across the globe.
        const qreal dx = (x + 0.5 - c.x()) / r, dy = (y + 0.5 - c.y()) / r;
        const qreal d2 = dx * dx + dy * dy;
        // Pixels with d2 of 0.92 or more (about the outer 4% of the radius) are left alone,
        // keeping the shaded rim clear of continents.
        if (d2 >= 0.92) return 0.0f;
        const qreal lat = std::asin(dy);
        // dx / cos(lat) gives the sine of longitude on the visible half. The clamp keeps rounding
        // from pushing asin's argument past plus or minus 1.
        const qreal lon = std::asin(std::clamp(dx / std::sqrt(1 - dy * dy), -1.0, 1.0));
        const float n = Fbm(float(lon * 2.2 + 4.0), float(lat * 2.6 + 1.0), 3, 77);
        // Wherever the noise is above 0.53 the lambda returns -55, and everywhere else 0, so
        // continents have hard edges.
        return n > 0.53f ? -55.0f : 0.0f;
    });
    p.begin(&img);
    // begin starts with a fresh painter state, so antialiasing must be set again. Any transform
    // the caller set is also gone.
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath globe;
    globe.addEllipse(c, r, r);
    p.setClipPath(globe);
    p.setPen(QPen(WithAlpha(m.dark, 170), 0.6));
    p.setBrush(Qt::NoBrush);
    // Meridians: ellipses of full height whose half-widths are r times 0, 0.5 and 0.866 (0.01,
    // 7.75 and 13.4 units). The 0.01 keeps the centre one from vanishing, so it draws as a
    // vertical line.
    for (qreal k : {0.0, 0.5, 0.866}) p.drawEllipse(c, r * k + 0.01, r);
    for (qreal k : {-0.5, 0.0, 0.5}) {
        const qreal y = c.y() + r * k;
        // Each parallel's half-length is the chord of the circle at that height. For k = 0.5: y =
        // 28.25 and half = 15.5 * 0.866 = 13.4.
        const qreal half = r * std::sqrt(1 - k * k);
        p.drawLine(QPointF(c.x() - half, y), QPointF(c.x() + half, y));
    }
    // The clip is dropped before the gleam and leaves so they can reach past the globe's outline.
    p.setClipping(false);
    Gleam(p, c - QPointF(6, 6), 4, 5, 200);

    // Laurel branches cupping the globe.
    for (int side = -1; side <= 1; side += 2) {
        for (int i = 0; i < 7; ++i) {
            // Seven leaves per side at 15-degree steps from 120 down to 30 degrees, on a circle 3
            // units outside the globe. The sine is positive over that range, so all the leaves sit
            // below the globe's centre.
            const qreal a = qDegreesToRadians(120.0 - i * 15.0);
            // Multiplying x by side mirrors the two passes across the globe's vertical centre
            // line.
            const QPointF pt(c.x() + side * std::cos(a) * -(r + 3.0), c.y() + std::sin(a) * (r + 3.0));
            p.save();
            p.translate(pt);
            p.rotate(side * (30.0 + i * 15.0));
            QLinearGradient lg(-1.5, 0, 1.5, 0);
            lg.setColorAt(0.0, m.light);
            lg.setColorAt(1.0, m.dark);
            p.setPen(QPen(WithAlpha(m.dark.darker(150), 150), 0.4));
            p.setBrush(lg);
            p.drawEllipse(QPointF(0, 0), 1.4, 3.0);
            p.restore();
        }
    }
    Sparkle(p, QPointF(39, 9), 4.5);
}

}  // namespace

QImage TrophyPicture(Trophy which) {
    // Every trophy is drawn in this 56 x 72 space; the scaled overload below multiplies it.
    QImage img = Canvas(56, 72);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    switch (which) {
        case Trophy::QuarterMile: QuarterMile(p); break;
        case Trophy::Kilometre: Kilometre(p); break;
        case Trophy::TopFuel: TopFuel(p); break;
        case Trophy::Cup: CupTrophy(p); break;
        case Trophy::SmallCar: SmallCar(p); break;
        case Trophy::Historic: Historic(p); break;
        case Trophy::RearDrive: RearDrive(p); break;
        case Trophy::FrontDrive: FrontDrive(p); break;
        case Trophy::NoTurbo: NoTurbo(p); break;
        // World is the only routine given the image, because it edits pixels directly between
        // ending and restarting the painter.
        case Trophy::World: World(p, img); break;
    }
    return img;
}

QImage TrophyPicture(Trophy which, int scale) {
    // Any scale of 1 or less, zero and negatives included, gives the plain 56 x 72 picture.
    if (scale <= 1) return TrophyPicture(which);
    // The globe is textured pixel by pixel at the shelf's size.
    if (which == Trophy::World)
        return TrophyPicture(which).scaled(56 * scale, 72 * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage img = Canvas(56 * scale, 72 * scale);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Scaling the painter lets the same routines draw in shelf units at the larger size, giving
    // sharp vector edges instead of resampled ones.
    p.scale(scale, scale);
    switch (which) {
        case Trophy::QuarterMile: QuarterMile(p); break;
        case Trophy::Kilometre: Kilometre(p); break;
        case Trophy::TopFuel: TopFuel(p); break;
        case Trophy::Cup: CupTrophy(p); break;
        case Trophy::SmallCar: SmallCar(p); break;
        case Trophy::Historic: Historic(p); break;
        case Trophy::RearDrive: RearDrive(p); break;
        case Trophy::FrontDrive: FrontDrive(p); break;
        case Trophy::NoTurbo: NoTurbo(p); break;
        // Never reached: World returns through the branch above before the canvas is made.
        case Trophy::World: break;
    }
    return img;
}

}  // namespace assetgen::art
