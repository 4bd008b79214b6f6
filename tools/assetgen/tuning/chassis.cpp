// The chassis side view of the adjustments screen: the wheel pairs, the body
// in its three stances, and the tyre seen from the front at three pressures.
// The car faces left. Wheels and body are separate so the screen can lift
// the body over the wheels.
#include <QConicalGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tuning/tuning_art.h"

namespace assetgen::art {

using namespace paint;
using namespace tuning;

namespace {

constexpr int kSS = 3;
const QColor kEdge(0, 0, 0, 190);

// Where the wheels stand in the 200 x 200 wheel picture.
constexpr QPointF kFrontWheel(42, 160), kRearWheel(158, 160);
constexpr double kTyreR = 30, kRimR = 20;

// And where the body's arches sit in the 228 x 200 body picture, before the
// whole body is lowered by kBodyDrop so that at the usual lift the arches
// hug the tyres rather than float over them.
constexpr QPointF kFrontArch(49, 167), kRearArch(165, 167);
constexpr double kBodyDrop = 5;
constexpr double kArchR = 34;

QPainterPath Circle(QPointF c, double r) {
    QPainterPath path;
    path.addEllipse(c, r, r);
    return path;
}

// ---------------------------------------------------------------------------
// Wheels.

void TyreSide(QPainter& p, QPointF c) {
    // Rubber: the tread's edge round the outside, then the sidewall.
    QRadialGradient tread(c - QPointF(8, 10), kTyreR * 1.4);
    tread.setColorAt(0.0, QColor(0x3a, 0x3c, 0x42));
    tread.setColorAt(0.7, QColor(0x18, 0x19, 0x1c));
    tread.setColorAt(1.0, QColor(0x08, 0x08, 0x0a));
    p.setPen(QPen(QColor(0, 0, 0), 0.6));
    p.setBrush(tread);
    p.drawEllipse(c, kTyreR, kTyreR);
    QRadialGradient wall(c - QPointF(7, 9), kTyreR * 1.2);
    wall.setColorAt(0.0, QColor(0x4c, 0x50, 0x58));
    wall.setColorAt(0.55, QColor(0x26, 0x28, 0x2e));
    wall.setColorAt(1.0, QColor(0x10, 0x10, 0x12));
    p.setPen(Qt::NoPen);
    p.setBrush(wall);
    p.drawEllipse(c, kTyreR - 2.2, kTyreR - 2.2);
    // Shoulder highlight and a faint lettering band.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 45), 0.8));
    p.drawArc(QRectF(c.x() - kTyreR + 1.6, c.y() - kTyreR + 1.6, 2 * kTyreR - 3.2, 2 * kTyreR - 3.2), 95 * 16, 110 * 16);
    for (int i = 0; i < 36; ++i) {
        if (i % 9 > 5) continue;
        const double a = i * 2 * kPi / 36 + 0.3;
        const QPointF dir(std::cos(a), std::sin(a));
        const int lit = int(30 + 50 * std::max(0.0, -dir.x() * 0.6 - dir.y() * 0.8));
        p.setPen(QPen(QColor(0xd0, 0xd4, 0xdc, lit), 1.0));
        p.drawLine(c + dir * (kTyreR - 6.5), c + dir * (kTyreR - 4.2));
    }
    // The tread blocks peeking over the outer edge.
    p.setPen(QPen(QColor(0, 0, 0, 200), 0.7));
    for (int i = 0; i < 48; ++i) {
        const double a = i * 2 * kPi / 48;
        const QPointF dir(std::cos(a), std::sin(a));
        p.drawLine(c + dir * (kTyreR - 1.6), c + dir * kTyreR);
    }
}

// A drilled brake disc and its caliper, seen through the spokes.
void Brake(QPainter& p, QPointF c, bool rearWheel) {
    QRadialGradient disc(c - QPointF(4, 4), kRimR);
    disc.setColorAt(0.0, QColor(0xb8, 0xbc, 0xc4));
    disc.setColorAt(0.7, QColor(0x70, 0x74, 0x7c));
    disc.setColorAt(1.0, QColor(0x40, 0x42, 0x48));
    p.setPen(QPen(kEdge, 0.4));
    p.setBrush(disc);
    p.drawEllipse(c, kRimR - 3, kRimR - 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x20, 0x22, 0x26));
    for (int ring = 0; ring < 2; ++ring)
        for (int i = 0; i < 12; ++i) {
            const double a = i * 2 * kPi / 12 + ring * 0.26;
            p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * (11.5 + ring * 3), 0.7, 0.7);
        }
    // Caliper hugging the disc at the trailing top.
    const double from = rearWheel ? 30 : 20;
    QPainterPath cal;
    const QRectF outer(c.x() - kRimR + 2, c.y() - kRimR + 2, 2 * kRimR - 4, 2 * kRimR - 4);
    const QRectF inner(c.x() - 11, c.y() - 11, 22, 22);
    cal.arcMoveTo(outer, from);
    cal.arcTo(outer, from, 62);
    cal.arcTo(inner, from + 62, -62);
    cal.closeSubpath();
    QLinearGradient cg(c + QPointF(0, -kRimR), c + QPointF(kRimR, 0));
    cg.setColorAt(0.0, QColor(0xff, 0xc4, 0x60));
    cg.setColorAt(0.5, kAmber);
    cg.setColorAt(1.0, QColor(0x80, 0x48, 0x06));
    p.setPen(QPen(kEdge, 0.5));
    p.setBrush(cg);
    p.drawPath(cal);
}

void LugNuts(QPainter& p, QPointF c, double r, int count, const Metal& m) {
    for (int i = 0; i < count; ++i) {
        const double a = i * 2 * kPi / count - kPi / 2;
        BoltHead(p, c + QPointF(std::cos(a), std::sin(a)) * r, 1.3, m);
    }
}

void RimLip(QPainter& p, QPointF c, const QColor& light, const QColor& mid, const QColor& dark) {
    QConicalGradient lip(c, 135);
    lip.setColorAt(0.0, light);
    lip.setColorAt(0.2, mid);
    lip.setColorAt(0.5, dark);
    lip.setColorAt(0.8, mid);
    lip.setColorAt(1.0, light);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(lip), 2.4));
    p.drawEllipse(c, kRimR - 1.2, kRimR - 1.2);
    p.setPen(QPen(kEdge, 0.5));
    p.drawEllipse(c, kRimR, kRimR);
    p.drawEllipse(c, kRimR - 2.4, kRimR - 2.4);
}

// Bright multi-spoke alloy: ten split spokes over a drilled disc.
void AlloyRim(QPainter& p, QPointF c, bool rearWheel) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x14, 0x16, 0x1a));
    p.drawEllipse(c, kRimR, kRimR);
    Brake(p, c, rearWheel);
    for (int i = 0; i < 10; ++i) {
        const double a = i * 2 * kPi / 10 + 0.1;
        const QPointF dir(std::cos(a), std::sin(a)), n(-dir.y(), dir.x());
        QPainterPath spoke;
        spoke.moveTo(c + dir * 5 + n * 1.8);
        spoke.lineTo(c + dir * (kRimR - 2) + n * 1.6);
        spoke.lineTo(c + dir * (kRimR - 2) - n * 0.6);
        spoke.lineTo(c + dir * 5 - n * 1.2);
        spoke.closeSubpath();
        const double lit = std::clamp(0.55 - 0.45 * (dir.x() * 0.7 + dir.y() * 0.7), 0.0, 1.0);
        QLinearGradient g(c + n * 2, c - n * 2);
        g.setColorAt(0.0, Shade(QColor(0xf4, 0xf6, 0xfa), -0.25 * (1 - lit)));
        g.setColorAt(1.0, Shade(QColor(0x9a, 0xa2, 0xb0), -0.35 * (1 - lit)));
        p.setPen(QPen(QColor(0, 0, 0, 140), 0.4));
        p.setBrush(g);
        p.drawPath(spoke);
    }
    QRadialGradient hub(c - QPointF(2, 2), 7);
    hub.setColorAt(0.0, QColor(0xff, 0xff, 0xff));
    hub.setColorAt(0.6, QColor(0xb0, 0xb8, 0xc4));
    hub.setColorAt(1.0, QColor(0x5a, 0x62, 0x70));
    p.setPen(QPen(kEdge, 0.5));
    p.setBrush(hub);
    p.drawEllipse(c, 6.5, 6.5);
    LugNuts(p, c, 4.4, 5, kChrome);
    p.setBrush(QColor(0x20, 0x22, 0x28));
    p.drawEllipse(c, 2.2, 2.2);
    p.setPen(QPen(kAmber, 0.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 1.3, 1.3);
    RimLip(p, c, QColor(0xff, 0xff, 0xff), QColor(0xb8, 0xc0, 0xcc), QColor(0x4a, 0x52, 0x60));
}

// Painted steel: a pressed disc with round vents and a chrome hub cap.
void SteelRim(QPainter& p, QPointF c) {
    const QColor paintCol(0x3a, 0x3e, 0x46);
    QRadialGradient disc(c - QPointF(6, 7), kRimR * 1.4);
    disc.setColorAt(0.0, Shade(paintCol, 0.45));
    disc.setColorAt(0.5, paintCol);
    disc.setColorAt(1.0, Shade(paintCol, -0.5));
    p.setPen(Qt::NoPen);
    p.setBrush(disc);
    p.drawEllipse(c, kRimR, kRimR);
    // The pressed step between the centre and the vents.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 140), 0.8));
    p.drawEllipse(c, 10.5, 10.5);
    p.setPen(QPen(QColor(255, 255, 255, 60), 0.6));
    p.drawArc(QRectF(c.x() - 11.2, c.y() - 11.2, 22.4, 22.4), 60 * 16, 120 * 16);
    for (int i = 0; i < 8; ++i) {
        const double a = i * 2 * kPi / 8 + kPi / 8;
        Bore(p, c + QPointF(std::cos(a), std::sin(a)) * 14.5, 2.5, 2.5);
    }
    // Chrome dome cap over the nuts.
    QRadialGradient cap(c - QPointF(3, 3.5), 11);
    cap.setColorAt(0.0, QColor(0xff, 0xff, 0xff));
    cap.setColorAt(0.3, QColor(0xc8, 0xd0, 0xdc));
    cap.setColorAt(0.7, QColor(0x50, 0x5a, 0x6c));
    cap.setColorAt(0.9, QColor(0x9a, 0xa4, 0xb4));
    cap.setColorAt(1.0, QColor(0x30, 0x36, 0x42));
    p.setPen(QPen(kEdge, 0.6));
    p.setBrush(cap);
    p.drawEllipse(c, 8.5, 8.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(c - QPointF(3, 3.4), 1.6, 1.0);
    RimLip(p, c, Shade(paintCol, 0.7), paintCol, Shade(paintCol, -0.6));
}

// Carbon fibre: a dark woven disc behind twelve thin spokes and a glossy coat.
void CarbonRim(QPainter& p, QPointF c, bool rearWheel) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x0a, 0x0b, 0x0d));
    p.drawEllipse(c, kRimR, kRimR);
    Brake(p, c, rearWheel);
    // Woven barrel ring and spokes share one clip, then get the weave.
    QPainterPath carbon;
    carbon.addEllipse(c, kRimR, kRimR);
    carbon = carbon.subtracted(Circle(c, kRimR - 4.5));
    for (int i = 0; i < 12; ++i) {
        const double a = i * 2 * kPi / 12;
        const QPointF dir(std::cos(a), std::sin(a)), n(-dir.y(), dir.x());
        QPainterPath spoke;
        spoke.moveTo(c + dir * 5 + n * 1.1);
        spoke.lineTo(c + dir * (kRimR - 3) + n * 0.7);
        spoke.lineTo(c + dir * (kRimR - 3) - n * 0.7);
        spoke.lineTo(c + dir * 5 - n * 1.1);
        spoke.closeSubpath();
        carbon = carbon.united(spoke);
    }
    carbon = carbon.united(Circle(c, 7));
    p.save();
    p.setClipPath(carbon);
    p.fillRect(QRectF(c.x() - kRimR, c.y() - kRimR, 2 * kRimR, 2 * kRimR), QColor(0x16, 0x17, 0x1a));
    // Twill weave: small cells alternately lit along two diagonals.
    for (double y = -kRimR; y < kRimR; y += 1.4)
        for (double x = -kRimR; x < kRimR; x += 1.4) {
            const int i = int((x + kRimR) / 1.4), j = int((y + kRimR) / 1.4);
            const bool warp = ((i + j) / 2) % 2 == 0;
            p.fillRect(QRectF(c.x() + x, c.y() + y, 1.4, 1.4), warp ? QColor(0x34, 0x36, 0x3c) : QColor(0x0e, 0x0f, 0x12));
        }
    // Clear coat: one broad gloss band.
    QLinearGradient gloss(c + QPointF(-kRimR, -kRimR), c + QPointF(kRimR, kRimR));
    gloss.setColorAt(0.0, QColor(255, 255, 255, 90));
    gloss.setColorAt(0.35, QColor(255, 255, 255, 20));
    gloss.setColorAt(0.6, QColor(0, 0, 0, 0));
    gloss.setColorAt(1.0, QColor(0, 0, 0, 90));
    p.fillRect(QRectF(c.x() - kRimR, c.y() - kRimR, 2 * kRimR, 2 * kRimR), gloss);
    p.restore();
    p.setPen(QPen(QColor(0, 0, 0, 160), 0.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(carbon);
    LugNuts(p, c, 4.2, 5, kSteel);
    p.setBrush(QColor(0x08, 0x08, 0x0a));
    p.setPen(QPen(kRed, 0.6));
    p.drawEllipse(c, 2, 2);
    // A thin red pinstripe on the lip.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(WithAlpha(kRed, 200), 0.6));
    p.drawEllipse(c, kRimR - 1.8, kRimR - 1.8);
    p.setPen(QPen(kEdge, 0.5));
    p.drawEllipse(c, kRimR, kRimR);
}

// ---------------------------------------------------------------------------
// Body.

const QColor kBodyPaint(0x8e, 0x9a, 0xaa);  // cool metallic silver

QPainterPath BodyOutline() {
    QPainterPath s;
    s.moveTo(5, 160);
    s.lineTo(4, 146);
    s.cubicTo(4, 138, 6, 132, 10, 129);   // nose
    s.cubicTo(30, 124, 60, 121, 84, 118); // bonnet
    s.cubicTo(94, 110, 104, 100, 114, 96); // windscreen
    s.cubicTo(128, 93, 146, 93, 156, 96); // roof
    s.cubicTo(168, 102, 180, 112, 192, 117); // rear screen
    s.lineTo(214, 118);                   // boot lid
    s.lineTo(222, 115);                   // ducktail lip
    s.lineTo(223, 120);
    s.cubicTo(225, 130, 225, 146, 223, 156); // tail
    s.lineTo(220, 163);
    s.lineTo(199, 164);
    s.lineTo(131, 165);                   // sill, arches cut later
    s.lineTo(83, 165);
    s.lineTo(15, 163);
    s.closeSubpath();
    return s;
}

QPainterPath ArchCut(QPointF c) { return Circle(c, kArchR); }

QPainterPath Glass() {
    QPainterPath g;
    g.moveTo(92, 118);
    g.cubicTo(100, 110, 108, 102, 116, 99.5);
    g.cubicTo(128, 97, 144, 97, 154, 99.5);
    g.cubicTo(162, 104, 170, 111, 176, 118);
    g.closeSubpath();
    return g;
}

void PaintBody(QPainter& p) {
    const QPainterPath body = BodyOutline().subtracted(ArchCut(kFrontArch)).subtracted(ArchCut(kRearArch));
    // Paint: sky reflection above the shoulder, the flank darkening down to the sill.
    QLinearGradient paintG(0, 92, 0, 166);
    paintG.setColorAt(0.0, Shade(kBodyPaint, 0.55));
    paintG.setColorAt(0.3, Shade(kBodyPaint, 0.35));
    paintG.setColorAt(0.40, Shade(kBodyPaint, 0.6));  // shoulder line catches the light
    paintG.setColorAt(0.44, kBodyPaint);
    paintG.setColorAt(0.75, Shade(kBodyPaint, -0.35));
    paintG.setColorAt(1.0, Shade(kBodyPaint, -0.7));
    p.setPen(QPen(kEdge, 0.8));
    p.setBrush(paintG);
    p.drawPath(body);
    p.save();
    p.setClipPath(body);
    // The ends turn away from the viewer.
    QLinearGradient ends(0, 0, 228, 0);
    ends.setColorAt(0.0, QColor(0, 0, 0, 110));
    ends.setColorAt(0.08, QColor(0, 0, 0, 0));
    ends.setColorAt(0.92, QColor(0, 0, 0, 0));
    ends.setColorAt(1.0, QColor(0, 0, 0, 120));
    p.fillRect(QRectF(0, 80, 228, 90), ends);
    // The workshop's strip lights reflected along the flank.
    QLinearGradient streak(0, 136, 0, 142);
    streak.setColorAt(0.0, QColor(255, 255, 255, 0));
    streak.setColorAt(0.5, QColor(255, 255, 255, 60));
    streak.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(20, 136, 190, 6), streak);
    // Side skirt and a darker lower valance.
    QLinearGradient skirt(0, 155, 0, 166);
    skirt.setColorAt(0.0, QColor(0x26, 0x28, 0x2e));
    skirt.setColorAt(1.0, QColor(0x0c, 0x0c, 0x0e));
    p.fillRect(QRectF(0, 156, 228, 12), skirt);
    p.fillRect(QRectF(0, 155.5, 228, 0.8), QColor(255, 255, 255, 50));
    p.restore();

    // The wheel well's dark liner in the crown of each arch. It stays clear of a
    // circle a little larger than the tyre at its highest, so the screen's
    // lowest stance and the tilted poses never cover the tyre.
    for (QPointF c : {kFrontArch, kRearArch}) {
        const QPointF tyreCentre(c.x(), c.y() + 5 - kBodyDrop);
        const QPainterPath well = ArchCut(c).subtracted(Circle(tyreCentre, kTyreR + 3)).intersected(BodyOutline());
        QLinearGradient wg(0, c.y() - kArchR, 0, c.y());
        wg.setColorAt(0.0, QColor(0x06, 0x06, 0x08));
        wg.setColorAt(1.0, QColor(0x16, 0x18, 0x1c));
        p.setPen(Qt::NoPen);
        p.setBrush(wg);
        p.drawPath(well);
    }
    // Arch lips: a slight flare round each opening.
    for (QPointF c : {kFrontArch, kRearArch}) {
        QPainterPath lip;
        lip.arcMoveTo(QRectF(c.x() - kArchR - 1.5, c.y() - kArchR - 1.5, 2 * kArchR + 3, 2 * kArchR + 3), 180 - 4);
        lip.arcTo(QRectF(c.x() - kArchR - 1.5, c.y() - kArchR - 1.5, 2 * kArchR + 3, 2 * kArchR + 3), 180 - 4, -172);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(WithAlpha(Shade(kBodyPaint, 0.4), 150), 1.0));
        p.drawPath(lip);
        p.setPen(QPen(QColor(0, 0, 0, 160), 1.4));
        p.drawArc(QRectF(c.x() - kArchR + 0.7, c.y() - kArchR + 0.7, 2 * kArchR - 1.4, 2 * kArchR - 1.4), 4 * 16, 172 * 16);
    }

    // Glass, with the B-pillar and the sky in it.
    const QPainterPath glass = Glass();
    QLinearGradient gg(0, 97, 0, 118);
    gg.setColorAt(0.0, QColor(0x6a, 0x7a, 0x90));
    gg.setColorAt(0.35, QColor(0x2a, 0x34, 0x44));
    gg.setColorAt(1.0, QColor(0x10, 0x14, 0x1c));
    p.setPen(QPen(QColor(0x10, 0x10, 0x12), 1.6));
    p.setBrush(gg);
    p.drawPath(glass);
    p.save();
    p.setClipPath(glass);
    QPainterPath glint;
    glint.moveTo(104, 118);
    glint.lineTo(122, 97);
    glint.lineTo(134, 97);
    glint.lineTo(116, 118);
    glint.closeSubpath();
    p.fillPath(glint, QColor(255, 255, 255, 40));
    p.fillRect(QRectF(131, 96, 5, 24), QColor(0x14, 0x15, 0x18));  // B-pillar
    p.restore();
    // Window trim.
    p.setPen(QPen(QColor(0xd8, 0xdc, 0xe4, 150), 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(92, 118.6), QPointF(176, 118.6));

    // Door shut lines and handle.
    p.setPen(QPen(QColor(0, 0, 0, 150), 0.8));
    QPainterPath door;
    door.moveTo(92, 119);
    door.cubicTo(88, 132, 87, 150, 88, 163);
    door.moveTo(136, 119);
    door.cubicTo(136, 132, 134, 146, 130, 156);
    p.drawPath(door);
    p.setPen(QPen(QColor(255, 255, 255, 40), 0.6));
    p.translate(0.8, 0);
    p.drawPath(door);
    p.translate(-0.8, 0);
    p.setPen(QPen(kEdge, 0.5));
    p.setBrush(CylinderY(kChrome, 125, 129));
    p.drawRoundedRect(QRectF(121, 125, 10, 3), 1.2, 1.2);
    // Fuel flap on the rear quarter.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 120), 0.6));
    p.drawEllipse(QPointF(190, 127), 4, 4);

    // Mirror on the door's front corner.
    QPainterPath mirror;
    mirror.moveTo(92, 117);
    mirror.cubicTo(88, 110, 92, 108, 98, 109);
    mirror.lineTo(100, 116);
    mirror.closeSubpath();
    p.setPen(QPen(kEdge, 0.6));
    p.setBrush(TopLit(kBodyPaint, 108, 117, 0.4, 0.4));
    p.drawPath(mirror);

    // Headlamp and indicator at the nose, tail lamp at the back.
    QPainterPath head;
    head.moveTo(6, 138);
    head.cubicTo(7, 133, 9, 130, 13, 129);
    head.lineTo(26, 127.5);
    head.lineTo(24, 135);
    head.closeSubpath();
    QLinearGradient hl(0, 128, 0, 138);
    hl.setColorAt(0.0, QColor(0xff, 0xff, 0xff));
    hl.setColorAt(0.5, QColor(0xc8, 0xd8, 0xf0));
    hl.setColorAt(1.0, QColor(0x5a, 0x68, 0x80));
    p.setPen(QPen(kEdge, 0.6));
    p.setBrush(hl);
    p.drawPath(head);
    p.setBrush(TopLit(kAmber, 140, 144));
    p.drawRoundedRect(QRectF(5, 140, 7, 3.5), 1, 1);
    QPainterPath tail;
    tail.moveTo(212, 123);
    tail.lineTo(223.5, 122);
    tail.cubicTo(224.5, 126, 224.5, 130, 224, 133);
    tail.lineTo(212, 132);
    tail.closeSubpath();
    QLinearGradient tl(0, 122, 0, 133);
    tl.setColorAt(0.0, QColor(0xff, 0x80, 0x70));
    tl.setColorAt(0.4, kRed);
    tl.setColorAt(1.0, QColor(0x60, 0x0c, 0x06));
    p.setBrush(tl);
    p.drawPath(tail);
    // Bumpers: black lower lips front and back.
    p.setPen(Qt::NoPen);
    p.setBrush(TopLit(QColor(0x1c, 0x1e, 0x22), 148, 162, 0.3, 0.4));
    p.drawRoundedRect(QRectF(3.5, 148, 12, 13), 3, 3);
    p.drawRoundedRect(QRectF(212, 146, 12.5, 15), 3, 3);
    p.setPen(QPen(QColor(255, 255, 255, 60), 0.6));
    p.drawLine(QPointF(5, 149), QPointF(14, 149));
    p.drawLine(QPointF(213, 147), QPointF(223, 147));
    // Front splitter grille slot.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x08, 0x08, 0x0a));
    p.drawRoundedRect(QRectF(4, 152, 8, 3), 1, 1);
}

// ---------------------------------------------------------------------------
// The tyre from the front at three pressures.

struct TyreShape {
    double top;       // crown height
    double halfW;     // section half width at mid height
    double bulge;     // extra half width where the sidewall bulges, near the floor
    double patch;     // half width of the flat contact patch
    double shoulder;  // how round the crown's shoulders are (0..1 of halfW)
};

QPainterPath TyreFront(const TyreShape& s, double cx, double floorY) {
    // Sample the half width down the height and mirror it.
    std::vector<QPointF> right;
    const int n = 60;
    const double h = floorY - s.top;
    for (int i = 0; i <= n; ++i) {
        const double t = double(i) / n;
        const double y = s.top + t * h;
        double w = s.halfW;
        // Crown shoulder: a quarter ellipse down from the top.
        const double sh = s.shoulder * s.halfW * 1.2;
        if (y < s.top + sh) {
            const double k = (s.top + sh - y) / sh;
            w = s.halfW * (1 - s.shoulder) + s.halfW * s.shoulder * std::sqrt(std::max(0.0, 1 - k * k));
        }
        // Bulge near the floor, then tuck in to the patch.
        const double lowStart = 0.62;
        if (t > lowStart) {
            const double u = (t - lowStart) / (1 - lowStart);
            const double bulge = s.bulge * std::sin(u * kPi * 0.85);
            w = s.halfW + bulge;
            if (u > 0.8) {
                const double v = (u - 0.8) / 0.2;
                const double edge = s.halfW + s.bulge * std::sin(0.8 * kPi * 0.85);
                w = edge + (s.patch - edge) * (1 - std::cos(v * kPi / 2)) * 1.0;
                w = std::max(w, s.patch);
            }
        }
        right.emplace_back(cx + w, y);
    }
    QPainterPath path;
    path.moveTo(right.front());
    for (const QPointF& q : right) path.lineTo(q);
    for (auto it = right.rbegin(); it != right.rend(); ++it) path.lineTo(QPointF(2 * cx - it->x(), it->y()));
    path.closeSubpath();
    return path;
}

void PaintTyreFront(QPainter& p, int softness) {
    const double cx = 35, floorY = 82;
    const TyreShape shapes[] = {
        {8, 12.5, 0.5, 5, 0.55},   // hard: tall, round shoulders, small patch
        {12, 13.5, 2.5, 10, 0.4},  // normal
        {19, 14.5, 6.5, 16.5, 0.3},  // soft: squat, bulging, wide flat patch
    };
    const TyreShape& s = shapes[std::clamp(softness, 1, 3) - 1];
    // The floor: a short lit line with the tyre's shadow pressed into it.
    QLinearGradient floorG(4, 0, 66, 0);
    floorG.setColorAt(0.0, QColor(0x5a, 0x64, 0x78, 0));
    floorG.setColorAt(0.2, QColor(0x8a, 0x94, 0xa8, 220));
    floorG.setColorAt(0.8, QColor(0x8a, 0x94, 0xa8, 220));
    floorG.setColorAt(1.0, QColor(0x5a, 0x64, 0x78, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(floorG);
    p.drawRect(QRectF(4, floorY, 62, 1.5));
    QLinearGradient under(0, floorY + 1.5, 0, floorY + 6);
    under.setColorAt(0.0, QColor(0x30, 0x36, 0x44, 160));
    under.setColorAt(1.0, QColor(0x30, 0x36, 0x44, 0));
    p.setBrush(under);
    p.drawRect(QRectF(10, floorY + 1.5, 50, 4.5));
    QRadialGradient shadow(QPointF(cx, floorY), s.patch + s.bulge + 8);
    shadow.setColorAt(0.0, QColor(0, 0, 0, 170));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setBrush(shadow);
    p.drawEllipse(QPointF(cx, floorY - 0.5), s.patch + s.bulge + 8, 3.5);

    const QPainterPath outline = TyreFront(s, cx, floorY);
    const QRectF box = outline.boundingRect();
    // Rubber, lit from the left, rolling away into shade at the top and bottom.
    QLinearGradient across(box.left(), 0, box.right(), 0);
    across.setColorAt(0.0, QColor(0x22, 0x23, 0x27));
    across.setColorAt(0.28, QColor(0x62, 0x66, 0x70));
    across.setColorAt(0.55, QColor(0x3a, 0x3d, 0x44));
    across.setColorAt(1.0, QColor(0x10, 0x10, 0x12));
    p.setPen(QPen(QColor(0, 0, 0), 0.8));
    p.setBrush(across);
    p.drawPath(outline);
    p.save();
    p.setClipPath(outline);
    const double cy = (s.top + floorY) / 2, r = (floorY - s.top) / 2;
    QLinearGradient down(0, s.top, 0, floorY);
    down.setColorAt(0.0, QColor(0, 0, 0, 110));
    down.setColorAt(0.25, QColor(255, 255, 255, 24));
    down.setColorAt(0.5, QColor(0, 0, 0, 0));
    down.setColorAt(1.0, QColor(0, 0, 0, 160));
    p.fillRect(box, down);
    // Tread: lateral grooves crowd together where the tread turns away.
    const double treadHalf = s.halfW - 3.5;
    for (int i = -9; i <= 9; ++i) {
        const double phi = i * kPi / 20;
        const double y = cy + std::sin(phi) * r;
        const double fade = std::cos(phi);
        p.setPen(QPen(QColor(0, 0, 0, int(90 + 130 * fade)), std::max(0.4, 1.3 * fade)));
        // Directional pattern: each groove a shallow V.
        p.drawLine(QPointF(cx - treadHalf, y - 1.5 * fade), QPointF(cx, y + 1.0 * fade));
        p.drawLine(QPointF(cx, y + 1.0 * fade), QPointF(cx + treadHalf, y - 1.5 * fade));
    }
    // Two circumferential channels.
    for (double dx : {-treadHalf * 0.45, treadHalf * 0.45}) {
        p.setPen(QPen(QColor(0, 0, 0, 220), 1.6));
        p.drawLine(QPointF(cx + dx, s.top + 3), QPointF(cx + dx, floorY - 3));
        p.setPen(QPen(QColor(255, 255, 255, 25), 0.6));
        p.drawLine(QPointF(cx + dx - 1.2, s.top + 3), QPointF(cx + dx - 1.2, floorY - 3));
    }
    // Sidewall edges: the shoulder's turn, shaded; the bulge below darker.
    p.setPen(QPen(QColor(0, 0, 0, 170), 1.2));
    p.drawLine(QPointF(cx - treadHalf - 0.5, s.top + 6), QPointF(cx - treadHalf - 0.5, floorY - 6));
    p.drawLine(QPointF(cx + treadHalf + 0.5, s.top + 6), QPointF(cx + treadHalf + 0.5, floorY - 6));
    p.setPen(QPen(QColor(255, 255, 255, 40), 0.8));
    p.drawLine(QPointF(cx - treadHalf - 2.2, s.top + 8), QPointF(cx - treadHalf - 2.2, floorY - 10));
    p.restore();
    // The bulging sidewalls catch a highlight on their upper curve.
    if (s.bulge > 1) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 255, 255, 50), 0.8));
        QPainterPath hi;
        hi.moveTo(cx - s.halfW + 0.6, floorY - (floorY - s.top) * 0.3);
        hi.quadTo(cx - s.halfW - s.bulge * 0.9, floorY - 9, cx - s.halfW - s.bulge * 0.6, floorY - 4);
        p.drawPath(hi);
    }
    // Contact patch: the flattened strip on the floor.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x06, 0x06, 0x08));
    p.drawRect(QRectF(cx - s.patch, floorY - 1.2, 2 * s.patch, 1.4));
}

}  // namespace

QImage WheelPairPicture(RimStyle rims) {
    return Supersampled(200, 200, kSS, [&](QPainter& p) {
        for (QPointF c : {kFrontWheel, kRearWheel}) {
            TyreSide(p, c);
            const bool rear = c == kRearWheel;
            switch (rims) {
            case RimStyle::Alloy: AlloyRim(p, c, rear); break;
            case RimStyle::Steel: SteelRim(p, c); break;
            case RimStyle::Carbon: CarbonRim(p, c, rear); break;
            }
        }
    });
}

QImage BodyPicture(BodyPose pose) {
    const double tilt = pose == BodyPose::NoseDown ? -2.5 : pose == BodyPose::NoseUp ? 2.5 : 0.0;
    QImage img = Supersampled(228, 200, kSS, [&](QPainter& p) {
        // Tilt round the middle of the wheelbase at axle height.
        const QPointF pivot((kFrontArch.x() + kRearArch.x()) / 2, kFrontArch.y());
        p.translate(0, kBodyDrop);
        p.translate(pivot);
        p.rotate(tilt);
        p.translate(-pivot);
        PaintBody(p);
    });
    Grain(img, img.rect(), 2.0f, 8100);
    return img;
}

QImage TyrePressurePicture(int softness) {
    return Supersampled(70, 90, 4, [&](QPainter& p) { PaintTyreFront(p, softness); });
}

}  // namespace assetgen::art
