// The parts shop's category pictures, the rest of the car: intake manifold,
// gearbox, rear axle, exhaust, rim, tyre and coil-over. Studio shots lit from
// the upper left on a transparent ground.
#include <QConicalGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

#include "tuning/tuning_art.h"

namespace assetgen::art {

using namespace paint;
using namespace tuning;

namespace {

const QColor kEdge(0, 0, 0, 170);
const Metal kBlackPaint{QColor(0x0c, 0x0d, 0x10), QColor(0x30, 0x33, 0x3a), QColor(0x8a, 0x90, 0x9c)};
const Metal kRubberTube{QColor(0x0a, 0x0a, 0x0c), QColor(0x26, 0x28, 0x2e), QColor(0x70, 0x76, 0x80)};

// A cylinder lying along x from x0 to x1, radius r round y: its body and both
// end ellipses (the near end at x1 shows its face).
void LyingCylinder(QPainter& p, double x0, double x1, double y, double r, const Metal& m, double endRx) {
    QPainterPath body;
    body.addRect(QRectF(x0, y - r, x1 - x0, 2 * r));
    QPainterPath back;
    back.addEllipse(QPointF(x0, y), endRx, r);
    p.setPen(QPen(kEdge, 0.8));
    p.setBrush(CylinderY(m, y - r, y + r));
    p.drawPath(body.united(back));
    QRadialGradient face(QPointF(x1 - endRx * 0.4, y - r * 0.4), r * 1.3);
    face.setColorAt(0.0, m.light);
    face.setColorAt(0.6, m.mid);
    face.setColorAt(1.0, m.dark);
    p.setBrush(face);
    p.drawEllipse(QPointF(x1, y), endRx, r);
}

}  // namespace

namespace tuning::parts {

// An intake manifold: a polished plenum with the throttle body on its end,
// four runners sweeping down to the port flange, a fuel rail with injectors.
void Intake(QPainter& p) {
    const double ports[] = {34, 64, 94, 124};
    // Port flange at the bottom, seen a little from above.
    const QRectF flange(16, 96, 128, 12);
    p.setPen(QPen(kEdge, 0.8));
    p.setBrush(TopLit(kAluminium.mid, flange.top() - 5, flange.top(), 0.4, 0.1));
    p.drawPath(Polygon({flange.topLeft(), flange.topLeft() + QPointF(5, -5), flange.topRight() + QPointF(5, -5), flange.topRight()}));
    p.setBrush(Sheen(kAluminium, flange));
    p.drawRoundedRect(flange, 1.5, 1.5);
    for (int i = 0; i < 5; ++i) BoltHead(p, QPointF(19 + i * 30, 102), 2.3, kSteel);

    // Runners, each bellying forward as it drops from the plenum to its port.
    for (int i = 3; i >= 0; --i) {
        QPainterPath runner;
        runner.moveTo(ports[i] + 10, 40);
        runner.cubicTo(QPointF(ports[i] - 12, 58), QPointF(ports[i] - 8, 82), QPointF(ports[i], 96));
        Tube(p, runner, 15, kAluminium, false);
    }
    // Fuel rail across the runners, injectors dropping into them.
    for (int i = 0; i < 4; ++i) {
        const QPointF inj(ports[i] - 4, 72);
        p.setPen(QPen(kEdge, 0.6));
        p.setBrush(Cylinder(Metal{QColor(0x30, 0x08, 0x04), QColor(0xc8, 0x2a, 0x1a), QColor(0xff, 0x9a, 0x80)}, inj.x() - 3, inj.x() + 3));
        p.drawRoundedRect(QRectF(inj.x() - 3, inj.y() - 4, 6, 10), 2, 2);
        p.setBrush(QColor(0x14, 0x14, 0x16));
        p.drawRect(QRectF(inj.x() - 2, inj.y() + 6, 4, 3));
    }
    QPainterPath rail;
    rail.moveTo(22, 68);
    rail.lineTo(136, 68);
    Tube(p, rail, 6, kSteel);
    BoltHead(p, QPointF(26, 68), 2.4, kSteel);

    // Plenum: a long polished drum, its far end cap at the left.
    LyingCylinder(p, 26, 134, 30, 13, kAluminium, 5);
    p.setPen(QPen(QColor(0, 0, 0, 90), 0.7));
    for (double x : {58.0, 104.0}) p.drawLine(QPointF(x, 18), QPointF(x, 42));
    // Throttle body on the near end, butterfly showing in the bore.
    LyingCylinder(p, 134, 146, 30, 11, kAluminium, 4.5);
    Bore(p, QPointF(146, 30), 3.4, 8.5);
    p.setPen(QPen(QColor(0x9a, 0xa2, 0xb0), 1.0));
    p.drawLine(QPointF(145, 23), QPointF(147, 37));
    // Throttle quadrant and a vacuum nipple.
    QPainterPath sector;
    sector.moveTo(140, 42);
    sector.arcTo(QRectF(128, 36, 24, 24), 200, 110);
    sector.closeSubpath();
    p.setPen(QPen(kEdge, 0.6));
    p.setBrush(Sheen(kSteel, sector.boundingRect()));
    p.drawPath(sector);
    QPainterPath nip;
    nip.moveTo(80, 17);
    nip.lineTo(80, 9);
    Tube(p, nip, 3.2, kSteel, false);
}

// A gearbox from the side, its bell housing at the front (left), a finned main
// case and the tail with the output flange, and the gear lever in its boot.
void Gearbox(QPainter& p) {
    // Input shaft sticking out of the bell housing.
    QPainterPath input;
    input.moveTo(4, 68);
    input.lineTo(16, 68);
    Tube(p, input, 6, kSteel, false);
    p.setPen(QPen(QColor(0, 0, 0, 120), 0.6));
    for (double x = 5; x < 14; x += 1.6) p.drawLine(QPointF(x, 65.5), QPointF(x, 70.5));

    // Tail housing and output flange.
    QPainterPath tail = Polygon({{118, 46}, {150, 56}, {150, 80}, {118, 90}});
    p.setPen(QPen(kEdge, 0.8));
    p.setBrush(CylinderY(kAluminium, 44, 92));
    p.drawPath(tail);
    p.setBrush(CylinderY(kSteel, 54, 82));
    p.drawRoundedRect(QRectF(150, 56, 6, 24), 1.5, 1.5);
    p.setBrush(CylinderY(kSteel, 50, 86));
    p.drawRoundedRect(QRectF(156, 52, 5, 32), 1.5, 1.5);
    for (double y : {56.0, 80.0}) BoltHead(p, QPointF(158.5, y), 1.7, kSteel);

    // Main case with its cast ribs.
    const QRectF main(56, 38, 66, 58);
    p.setBrush(CylinderY(kAluminium, main.top(), main.bottom()));
    p.setPen(QPen(kEdge, 0.8));
    p.drawRoundedRect(main, 4, 4);
    for (int i = 0; i < 5; ++i) {
        const double x = 64 + i * 12;
        QLinearGradient rib(x - 2, 0, x + 2, 0);
        rib.setColorAt(0.0, QColor(255, 255, 255, 120));
        rib.setColorAt(0.5, QColor(255, 255, 255, 20));
        rib.setColorAt(1.0, QColor(0, 0, 0, 110));
        p.setPen(Qt::NoPen);
        p.setBrush(rib);
        p.drawRoundedRect(QRectF(x - 2, main.top() + 4, 4, main.height() - 8), 1.5, 1.5);
    }
    // Side cover with its bolts, and the drain plug.
    const QRectF cover(70, 56, 36, 26);
    p.setPen(QPen(kEdge, 0.7));
    p.setBrush(Sheen(kAluminium, cover));
    p.drawRoundedRect(cover, 3, 3);
    for (QPointF b : {QPointF(73, 59), QPointF(103, 59), QPointF(73, 79), QPointF(103, 79), QPointF(88, 59), QPointF(88, 79)}) BoltHead(p, b, 1.5, kSteel);
    BoltHead(p, QPointF(90, 96), 2.6, kSteel);

    // Bell housing: flares from the case out to the engine flange.
    QPainterPath bell;
    bell.moveTo(58, 38);
    bell.cubicTo(40, 36, 26, 22, 20, 14);
    bell.lineTo(14, 14);
    bell.lineTo(14, 116);
    bell.lineTo(20, 116);
    bell.cubicTo(26, 110, 40, 98, 58, 96);
    bell.closeSubpath();
    QLinearGradient bg(0, 14, 0, 116);
    bg.setColorAt(0.0, kAluminium.light);
    bg.setColorAt(0.25, kAluminium.mid);
    bg.setColorAt(0.7, Shade(kAluminium.mid, -0.35));
    bg.setColorAt(1.0, kAluminium.dark);
    p.setPen(QPen(kEdge, 0.8));
    p.setBrush(bg);
    p.drawPath(bell);
    // Its stiffening ribs, and the flange edge with bolt bosses.
    p.setPen(QPen(QColor(255, 255, 255, 90), 1.4));
    p.drawLine(QPointF(24, 30), QPointF(54, 42));
    p.drawLine(QPointF(24, 100), QPointF(54, 92));
    p.setPen(QPen(QColor(0, 0, 0, 110), 1.0));
    p.drawLine(QPointF(24, 32), QPointF(54, 44));
    p.drawLine(QPointF(24, 102), QPointF(54, 94));
    p.setPen(QPen(kEdge, 0.7));
    p.setBrush(CylinderY(kAluminium, 12, 118));
    p.drawRect(QRectF(12, 12, 6, 106));
    for (double y : {18.0, 42.0, 66.0, 90.0, 112.0}) BoltHead(p, QPointF(15, y), 2.0, kSteel);
    // Clutch release arm poking out of the bell's side.
    QPainterPath arm;
    arm.moveTo(36, 96);
    arm.lineTo(30, 116);
    Tube(p, arm, 4, kBlackPaint);

    // Gear lever: a rubber boot, the chrome stick, a black ball knob.
    QPainterPath boot = Polygon({{92, 38}, {108, 38}, {104, 28}, {96, 28}});
    p.setPen(QPen(kEdge, 0.7));
    p.setBrush(Cylinder(kBlackPaint, 92, 108));
    p.drawPath(boot);
    p.setPen(QPen(QColor(255, 255, 255, 40), 0.6));
    for (double y = 30; y < 38; y += 2.5) p.drawLine(QPointF(95 - (y - 28) * 0.3, y), QPointF(105 + (y - 28) * 0.3, y));
    QPainterPath stick;
    stick.moveTo(100, 29);
    stick.quadTo(100, 18, 96, 12);
    Tube(p, stick, 3.6, kChrome, false);
    QRadialGradient knob(QPointF(92, 6), 8);
    knob.setColorAt(0.0, QColor(0x7a, 0x80, 0x8c));
    knob.setColorAt(0.35, QColor(0x26, 0x28, 0x2e));
    knob.setColorAt(1.0, QColor(0x06, 0x06, 0x08));
    p.setPen(QPen(kEdge, 0.6));
    p.setBrush(knob);
    p.drawEllipse(QPointF(95, 9), 6.5, 6.5);
    // Rubber mount under the tail.
    p.setBrush(TopLit(QColor(0x22, 0x24, 0x28), 90, 100));
    p.drawRoundedRect(QRectF(124, 88, 16, 9), 2, 2);
}

// A live rear axle from behind: the banjo housing with its bolted cover, the
// tubes out to the hub flanges with their studs, and the spring pads.
void RearAxle(QPainter& p) {
    const double y = 72;
    // Axle tubes.
    QPainterPath tube;
    tube.moveTo(20, y);
    tube.lineTo(150, y);
    Tube(p, tube, 13, kBlackPaint, false);
    // Spring pads with U-bolts over the tubes.
    for (double x : {40.0, 130.0}) {
        p.setPen(QPen(kEdge, 0.6));
        p.setBrush(Sheen(kBlackPaint, QRectF(x - 8, y - 12, 16, 6)));
        p.drawRect(QRectF(x - 8, y - 11, 16, 5));
        p.setBrush(Qt::NoBrush);
        for (double dx : {-5.0, 5.0}) {
            p.setPen(QPen(QColor(0x9a, 0xa2, 0xb0), 1.6));
            p.drawLine(QPointF(x + dx, y - 11), QPointF(x + dx, y + 10));
        }
        p.setPen(QPen(kEdge, 0.5));
        p.setBrush(Sheen(kSteel, QRectF(x - 8, y + 8, 16, 4)));
        p.drawRect(QRectF(x - 8, y + 8, 16, 3.5));
        BoltHead(p, QPointF(x - 5, y + 13), 1.6);
        BoltHead(p, QPointF(x + 5, y + 13), 1.6);
    }
    // Hub flanges and drums at both ends, seen edge on, studs pointing out.
    for (int side = 0; side < 2; ++side) {
        const double s = side == 0 ? -1 : 1;
        const double x = side == 0 ? 20 : 150;
        const QRectF backing(x + (side == 0 ? -2 : -4), y - 26, 6, 52);
        p.setPen(QPen(kEdge, 0.7));
        p.setBrush(Cylinder(kBlackPaint, backing.left(), backing.right()));
        p.drawRoundedRect(backing, 2, 2);
        const QRectF drum(x + (side == 0 ? -10 : 2), y - 30, 8, 60);
        p.setBrush(Cylinder(kCastIron, drum.left(), drum.right()));
        p.drawRoundedRect(drum, 2.5, 2.5);
        const QRectF hub(x + (side == 0 ? -14 : 10), y - 20, 4, 40);
        p.setBrush(Cylinder(kSteel, hub.left(), hub.right()));
        p.drawRoundedRect(hub, 1.5, 1.5);
        for (double dy : {-14.0, -5.0, 5.0, 14.0}) {
            QPainterPath stud;
            const double x0 = side == 0 ? hub.left() : hub.right();
            stud.moveTo(x0, y + dy);
            stud.lineTo(x0 + s * 7, y + dy);
            Tube(p, stud, 2.6, kSteel, false);
        }
    }
    // The banjo: a big round housing, the pressed cover bolted on its back.
    const QPointF c(85, 68);
    QRadialGradient housing(c - QPointF(14, 16), 44);
    housing.setColorAt(0.0, kBlackPaint.light);
    housing.setColorAt(0.4, kBlackPaint.mid);
    housing.setColorAt(1.0, kBlackPaint.dark);
    p.setPen(QPen(kEdge, 0.8));
    p.setBrush(housing);
    p.drawEllipse(c, 34, 32);
    QRadialGradient cover(c - QPointF(10, 12), 36);
    cover.setColorAt(0.0, kSteel.light);
    cover.setColorAt(0.35, kSteel.mid);
    cover.setColorAt(1.0, kSteel.dark);
    p.setBrush(cover);
    p.drawEllipse(c, 28, 26);
    // The pressed dome inside the bolt ring, and a stiffening rib.
    QRadialGradient dome(c - QPointF(6, 8), 22);
    dome.setColorAt(0.0, QColor(255, 255, 255, 110));
    dome.setColorAt(0.6, QColor(255, 255, 255, 0));
    dome.setColorAt(1.0, QColor(0, 0, 0, 80));
    p.setPen(QPen(QColor(0, 0, 0, 90), 0.7));
    p.setBrush(dome);
    p.drawEllipse(c, 20, 18.5);
    p.setPen(QPen(QColor(255, 255, 255, 80), 1.0));
    p.drawArc(QRectF(c.x() - 14, c.y() - 13, 28, 26), 100 * 16, 120 * 16);
    for (int i = 0; i < 10; ++i) {
        const double a = i * 2 * kPi / 10 + 0.2;
        BoltHead(p, c + QPointF(std::cos(a) * 24, std::sin(a) * 22.3), 2.1, kSteel);
    }
    BoltHead(p, c + QPointF(0, 9), 3.0, kSteel);  // filler plug
    // Breather on top.
    QPainterPath breather;
    breather.moveTo(104, 42);
    breather.lineTo(106, 34);
    Tube(p, breather, 3, kSteel, false);
}

// An exhaust: the flanged front pipe, a bend into the oval silencer, and the
// tailpipe with its chrome tip.
void Exhaust(QPainter& p) {
    const Metal aluminised{QColor(0x3a, 0x3c, 0x40), QColor(0x96, 0x98, 0x9c), QColor(0xe8, 0xea, 0xee)};
    QPainterPath front;
    front.moveTo(12, 34);
    front.cubicTo(34, 34, 40, 40, 48, 54);
    front.cubicTo(52, 62, 56, 66, 64, 68);
    Tube(p, front, 10, aluminised);
    // Flange with its studs on the front end.
    QPainterPath flange = Polygon({{8, 20}, {14, 22}, {14, 46}, {8, 48}});
    p.setPen(QPen(kEdge, 0.7));
    p.setBrush(Sheen(kSteel, flange.boundingRect()));
    p.drawPath(flange);
    for (double y : {25.0, 43.0}) BoltHead(p, QPointF(11, y), 1.8, kSteel);

    // Silencer: a long oval can with rolled seams at both ends.
    const QRectF can(58, 52, 80, 36);
    p.setPen(QPen(kEdge, 0.8));
    p.setBrush(CylinderY(kSteel, can.top(), can.bottom()));
    p.drawRoundedRect(can, 14, 18);
    for (double x : {can.left() + 7, can.right() - 7}) {
        p.setPen(QPen(QColor(0, 0, 0, 120), 1.2));
        p.drawLine(QPointF(x, can.top() + 2), QPointF(x, can.bottom() - 2));
        p.setPen(QPen(QColor(255, 255, 255, 110), 0.7));
        p.drawLine(QPointF(x + 1.2, can.top() + 2), QPointF(x + 1.2, can.bottom() - 2));
    }
    // Heat tint creeping in from the inlet end.
    QLinearGradient heat(can.left(), 0, can.left() + 40, 0);
    heat.setColorAt(0.0, QColor(0x90, 0x60, 0x30, 80));
    heat.setColorAt(1.0, QColor(0x90, 0x60, 0x30, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(heat);
    p.drawRoundedRect(can, 14, 18);
    // Hanger bracket with its rubber ring.
    p.setPen(QPen(kSteel.mid, 2.0));
    p.drawLine(QPointF(98, 52), QPointF(98, 40));
    p.setPen(QPen(QColor(0x10, 0x10, 0x12), 3.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(98, 36), 5, 4.5);
    p.setPen(QPen(QColor(255, 255, 255, 50), 0.8));
    p.drawArc(QRectF(93, 31.5, 10, 9), 60 * 16, 90 * 16);

    // Tailpipe out of the back, curling down to the chrome tip.
    QPainterPath tail;
    tail.moveTo(136, 80);
    tail.cubicTo(146, 80, 148, 86, 150, 94);
    Tube(p, tail, 9, aluminised);
    p.save();
    p.translate(152, 99);
    p.rotate(68);
    p.setPen(QPen(kEdge, 0.7));
    p.setBrush(CylinderY(kChrome, -7, 7));
    p.drawRect(QRectF(-6, -7, 16, 14));
    p.setBrush(CylinderY(kChrome, -8, 8));
    p.drawEllipse(QPointF(10, 0), 3.4, 8);
    p.setBrush(QColor(0x08, 0x08, 0x0a));
    p.drawEllipse(QPointF(10.4, 0), 2.2, 6);
    p.restore();
}

// An alloy rim three-quarters on: the barrel behind, ten spokes in pairs,
// the lug nuts, the centre cap and a polished lip.
void Rim(QPainter& p) {
    const QPointF c(76, 62);
    const double r = 52, squeeze = 0.86;  // the face is turned a little away
    const double depth = 15;
    // Barrel: from the face back to the inner lip.
    QPainterPath barrel;
    barrel.addEllipse(c + QPointF(depth, 0), r * squeeze, r);
    QPainterPath joint;
    joint.addRect(QRectF(c.x(), c.y() - r, depth, 2 * r));
    barrel = barrel.united(joint);
    p.setPen(QPen(kEdge, 0.8));
    p.setBrush(Cylinder(kAluminium, c.x() - r * 0.2, c.x() + depth + r * squeeze));
    p.drawPath(barrel);

    p.save();
    p.translate(c);
    p.scale(squeeze, 1.0);
    // Inside of the barrel seen through the spokes.
    QRadialGradient inside(QPointF(8, 0), r);
    inside.setColorAt(0.0, QColor(0x4a, 0x50, 0x5a));
    inside.setColorAt(0.8, QColor(0x1e, 0x22, 0x28));
    inside.setColorAt(1.0, QColor(0x0c, 0x0e, 0x12));
    p.setPen(Qt::NoPen);
    p.setBrush(inside);
    p.drawEllipse(QPointF(0, 0), r - 5, r - 5);
    // Spokes, in pairs, tapering out to the rim.
    for (int i = 0; i < 5; ++i) {
        for (double off : {-0.16, 0.16}) {
            const double a = i * 2 * kPi / 5 - kPi / 2 + off;
            const QPointF dir(std::cos(a), std::sin(a)), n(-dir.y(), dir.x());
            QPainterPath spoke = Polygon({dir * 12 + n * 4.2, dir * (r - 4) + n * 3.0, dir * (r - 4) - n * 3.0, dir * 12 - n * 4.2});
            // Each spoke's flank catches the light when it faces up-left.
            const double facing = std::clamp(0.5 - 0.5 * (dir.x() * 0.7 + dir.y() * 0.7), 0.0, 1.0);
            QLinearGradient g(n * 4, -n * 4);
            g.setColorAt(0.0, Shade(kAluminium.light, -0.1 - 0.3 * (1 - facing)));
            g.setColorAt(0.5, kAluminium.mid);
            g.setColorAt(1.0, Shade(kAluminium.dark, -0.2));
            p.setPen(QPen(kEdge, 0.6));
            p.setBrush(g);
            p.drawPath(spoke);
        }
    }
    // Centre hub with lug nuts and the cap.
    QRadialGradient hub(QPointF(-5, -5), 20);
    hub.setColorAt(0.0, kAluminium.light);
    hub.setColorAt(0.7, kAluminium.mid);
    hub.setColorAt(1.0, kAluminium.dark);
    p.setPen(QPen(kEdge, 0.7));
    p.setBrush(hub);
    p.drawEllipse(QPointF(0, 0), 16, 16);
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * kPi / 5 - kPi / 2 + kPi / 5;
        BoltHead(p, QPointF(std::cos(a), std::sin(a)) * 11, 2.6, kChrome);
    }
    QRadialGradient cap(QPointF(-2, -2), 7);
    cap.setColorAt(0.0, QColor(0x5a, 0x60, 0x6c));
    cap.setColorAt(1.0, QColor(0x10, 0x12, 0x16));
    p.setBrush(cap);
    p.drawEllipse(QPointF(0, 0), 6, 6);
    p.setPen(QPen(kAmber, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 0), 3.4, 3.4);
    // The polished lip: a bright ring with a hard highlight at the upper left.
    QConicalGradient lip(QPointF(0, 0), 135);
    lip.setColorAt(0.0, QColor(0xff, 0xff, 0xff));
    lip.setColorAt(0.15, kAluminium.mid);
    lip.setColorAt(0.5, kAluminium.dark);
    lip.setColorAt(0.85, kAluminium.mid);
    lip.setColorAt(1.0, QColor(0xff, 0xff, 0xff));
    p.setPen(QPen(QBrush(lip), 5.5));
    p.drawEllipse(QPointF(0, 0), r - 2.8, r - 2.8);
    p.setPen(QPen(kEdge, 0.7));
    p.drawEllipse(QPointF(0, 0), r, r);
    p.drawEllipse(QPointF(0, 0), r - 5.6, r - 5.6);
    p.restore();
}

// A performance tyre standing three-quarters on: the sidewall with its
// lettering band, and the tread face with a directional block pattern.
void Tyre(QPainter& p) {
    const QPointF c(70, 62);
    const double rx = 40, ry = 54, width = 34;
    // The tread band, between the near sidewall and the far one.
    QPainterPath far;
    far.addEllipse(c + QPointF(width, 0), rx, ry);
    QPainterPath join;
    join.addRect(QRectF(c.x(), c.y() - ry, width, 2 * ry));
    const QPainterPath band = far.united(join);
    QLinearGradient tg(0, c.y() - ry, 0, c.y() + ry);
    tg.setColorAt(0.0, QColor(0x3a, 0x3c, 0x42));
    tg.setColorAt(0.3, QColor(0x24, 0x26, 0x2a));
    tg.setColorAt(1.0, QColor(0x08, 0x08, 0x0a));
    p.setPen(QPen(QColor(0, 0, 0), 0.8));
    p.setBrush(tg);
    p.drawPath(band);
    // Tread: grooves across the face, chevrons, and two channels round it.
    p.save();
    QPainterPath nearSide;
    nearSide.addEllipse(c, rx, ry);
    p.setClipPath(band.subtracted(nearSide));
    auto onTread = [&](double a, double across) {
        // a: angle round the tyre (0 = facing right); across: 0 near edge .. 1 far edge.
        return c + QPointF(std::cos(a) * rx + across * width, std::sin(a) * ry);
    };
    for (int i = -24; i <= 24; ++i) {
        const double a = i * kPi / 48;
        const double shade = std::cos(a);  // grooves fade where the face turns away
        QPainterPath groove;
        groove.moveTo(onTread(a, 0.0));
        groove.lineTo(onTread(a + 0.05, 0.32));
        groove.lineTo(onTread(a - 0.02, 0.5));
        groove.lineTo(onTread(a + 0.05, 0.68));
        groove.lineTo(onTread(a, 1.0));
        p.setPen(QPen(QColor(0, 0, 0, int(120 + 120 * shade)), 1.4 * std::max(0.3, shade)));
        p.setBrush(Qt::NoBrush);
        p.drawPath(groove);
    }
    for (double across : {0.33, 0.67}) {
        QPainterPath channel;
        for (int i = -24; i <= 24; ++i) {
            const QPointF q = onTread(i * kPi / 48, across);
            if (i == -24) channel.moveTo(q);
            else channel.lineTo(q);
        }
        p.setPen(QPen(QColor(0, 0, 0, 200), 2.0));
        p.drawPath(channel);
        p.setPen(QPen(QColor(255, 255, 255, 30), 0.6));
        p.translate(0.8, -0.8);
        p.drawPath(channel);
        p.translate(-0.8, 0.8);
    }
    // Sheen along the tread's upper shoulder.
    QRadialGradient sheen(onTread(-0.9, 0.5), 30);
    sheen.setColorAt(0.0, QColor(255, 255, 255, 40));
    sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sheen);
    p.drawRect(QRectF(0, 0, 170, 130));
    p.restore();

    // Near sidewall.
    QRadialGradient wall(c - QPointF(14, 20), ry * 1.3);
    wall.setColorAt(0.0, QColor(0x4a, 0x4e, 0x56));
    wall.setColorAt(0.5, QColor(0x26, 0x28, 0x2e));
    wall.setColorAt(1.0, QColor(0x0c, 0x0c, 0x0e));
    p.setPen(QPen(QColor(0, 0, 0), 0.8));
    p.setBrush(wall);
    p.drawEllipse(c, rx, ry);
    // Shoulder roll and the bead.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 30), 1.2));
    p.drawEllipse(c, rx - 4, ry - 4);
    p.setPen(QPen(QColor(0, 0, 0, 160), 1.0));
    p.drawEllipse(c, rx - 6, ry - 6);
    // Raised lettering band: short ribs round the wall, lit on top.
    p.save();
    p.translate(c);
    p.scale(rx / ry, 1.0);
    for (int i = 0; i < 44; ++i) {
        const double a = i * 2 * kPi / 44;
        if (i % 11 > 6) continue;  // gaps between the words
        const QPointF dir(std::cos(a), std::sin(a));
        const int lit = int(40 + 60 * std::max(0.0, -dir.x() * 0.6 - dir.y() * 0.8));
        p.setPen(QPen(QColor(0xd8, 0xdc, 0xe4, lit), 1.8));
        p.drawLine(dir * (ry - 16), dir * (ry - 11));
    }
    p.restore();
    // The hole: the far bead and the tyre's inside.
    QRadialGradient hole(c + QPointF(6, 6), ry * 0.6);
    hole.setColorAt(0.0, QColor(0x02, 0x02, 0x03));
    hole.setColorAt(0.8, QColor(0x0e, 0x0e, 0x10));
    hole.setColorAt(1.0, QColor(0x20, 0x22, 0x26));
    p.setPen(QPen(QColor(0x50, 0x54, 0x5c), 1.0));
    p.setBrush(hole);
    p.drawEllipse(c, rx * 0.56, ry * 0.56);
    p.setPen(QPen(QColor(255, 255, 255, 50), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(c.x() - rx * 0.56, c.y() - ry * 0.56, rx * 1.12, ry * 1.12), 200 * 16, 130 * 16);
}

// A coil-over: the red spring wound round an anodised damper body, the
// threaded seat with its lock rings, top and bottom eyes. Leaning a little.
void Suspension(QPainter& p) {
    const Metal anodised{QColor(0x5a, 0x3c, 0x08), QColor(0xe0, 0xa8, 0x30), QColor(0xff, 0xf0, 0xc0)};
    const Metal springPaint{QColor(0x4a, 0x08, 0x04), QColor(0xd8, 0x2c, 0x1c), QColor(0xff, 0xb0, 0xa0)};
    p.save();
    p.translate(86, 62);
    p.rotate(-24);
    // Local frame: the axis runs from y = -56 (top) to y = 56 (bottom).
    const double coilR = 17, top = -40, bottom = 22;
    const int turns = 6;
    auto coil = [&](bool front) {
        // The helix seen a little from above: the front half of each turn dips.
        for (int t = 0; t < turns; ++t) {
            QPainterPath half;
            const int n = 24;
            for (int i = 0; i <= n; ++i) {
                const double a = (front ? 0 : kPi) + kPi * i / n;
                const double turn = t + (front ? 0.0 : 0.5) + 0.5 * i / n;
                const double y = top + (bottom - top) * turn / turns + std::sin(a) * 3.5;
                const QPointF q(std::cos(a) * coilR, y);
                if (i == 0) half.moveTo(q);
                else half.lineTo(q);
            }
            Tube(p, half, 5.5, front ? springPaint : Metal{Shade(springPaint.dark, -0.3), Shade(springPaint.mid, -0.45), Shade(springPaint.light, -0.5)});
        }
    };
    coil(false);
    // Shaft, body and the threaded lower part.
    p.setPen(QPen(kEdge, 0.6));
    p.setBrush(Cylinder(kChrome, -3, 3));
    p.drawRect(QRectF(-3, -50, 6, 40));
    p.setBrush(Cylinder(anodised, -9, 9));
    p.drawRoundedRect(QRectF(-9, -14, 18, 62), 3, 3);
    p.setPen(QPen(QColor(0, 0, 0, 90), 0.6));
    for (double y = 24; y < 46; y += 1.6) p.drawLine(QPointF(-9, y), QPointF(9, y + 0.5));
    // Top seat, the spring's upper plate.
    auto seat = [&](double y, double rx, const Metal& m) {
        p.setPen(QPen(kEdge, 0.6));
        p.setBrush(CylinderY(m, y - 4, y + 4));
        p.drawRoundedRect(QRectF(-rx, y - 3, 2 * rx, 6), 2, 2);
    };
    seat(top - 4, 21, kBlackPaint);
    coil(true);
    // Lower seat and lock ring on the thread.
    seat(bottom + 4, 20, anodised);
    seat(bottom + 11, 13, Metal{QColor(0x0a, 0x1e, 0x50), QColor(0x2a, 0x5c, 0xd0), QColor(0xb0, 0xd0, 0xff)});
    // Top mount: a pillow-ball plate with the shaft nut.
    p.setPen(QPen(kEdge, 0.7));
    p.setBrush(CylinderY(kAluminium, -58, -48));
    p.drawRoundedRect(QRectF(-16, -56, 32, 7), 2.5, 2.5);
    for (double x : {-11.0, 11.0}) {
        QPainterPath stud;
        stud.moveTo(x, -56);
        stud.lineTo(x, -62);
        Tube(p, stud, 2.4, kSteel, false);
    }
    BoltHead(p, QPointF(0, -58), 3.2, kSteel);
    // Bottom eye with its bush.
    QRadialGradient eye(QPointF(-3, 53), 10);
    eye.setColorAt(0.0, anodised.light);
    eye.setColorAt(0.6, anodised.mid);
    eye.setColorAt(1.0, anodised.dark);
    p.setPen(QPen(kEdge, 0.7));
    p.setBrush(eye);
    p.drawEllipse(QPointF(0, 54), 8.5, 8.5);
    p.setBrush(QColor(0x14, 0x14, 0x16));
    p.drawEllipse(QPointF(0, 54), 5, 5);
    p.setBrush(Cylinder(kSteel, -2.5, 2.5));
    p.drawEllipse(QPointF(0, 54), 2.4, 2.4);
    p.restore();
}

}  // namespace tuning::parts

}  // namespace assetgen::art
