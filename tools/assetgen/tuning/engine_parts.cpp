// The parts shop's category pictures, engine side: the engine, its head,
// camshaft, carburettor, turbo, intercooler and exhaust manifold. Each is a
// studio shot lit from the upper left on a transparent ground.
#include <QConicalGradient>
#include <QRadialGradient>

#include <cmath>
#include <vector>

#include "tuning/tuning_art.h"

namespace assetgen::art {

using namespace paint;
using namespace tuning;

namespace {

const QColor kEnamel(0xb0, 0x22, 0x16);  // engine red
const QColor kRubber(0x16, 0x16, 0x18);
const QColor kEdge(0, 0, 0, 170);

// A pulley seen face on: a dark rim, its V-groove ring and a bright hub.
void Pulley(QPainter& p, QPointF c, double r) {
    QRadialGradient g(c - QPointF(r * 0.4, r * 0.4), r * 1.3);
    g.setColorAt(0.0, QColor(0x5a, 0x5c, 0x62));
    g.setColorAt(1.0, QColor(0x0e, 0x0e, 0x10));
    p.setPen(QPen(kEdge, 0.6));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 40), 0.6));
    p.drawEllipse(c, r * 0.78, r * 0.78);
    p.setPen(QPen(QColor(0, 0, 0, 150), 0.6));
    p.drawEllipse(c, r * 0.72, r * 0.72);
    QRadialGradient hub(c - QPointF(r * 0.15, r * 0.15), r * 0.4);
    hub.setColorAt(0.0, kSteel.light);
    hub.setColorAt(1.0, kSteel.dark);
    p.setPen(QPen(kEdge, 0.5));
    p.setBrush(hub);
    p.drawEllipse(c, r * 0.34, r * 0.34);
}

}  // namespace

namespace tuning::parts {

// An inline four from the exhaust side: sump, red block, alloy head and rocker
// cover, the timing end with its belt drive at the front (left), the flywheel
// at the back and a cast manifold over the block.
void Engine(QPainter& p) {
    // Flywheel behind the block's back face, seen edge on.
    p.setPen(QPen(kEdge, 0.7));
    p.setBrush(Cylinder(kSteel, 136, 146));
    p.drawRoundedRect(QRectF(136, 36, 10, 72), 3, 3);
    p.setPen(QPen(QColor(0, 0, 0, 90), 0.5));
    for (double y = 40; y < 106; y += 2.2) p.drawLine(QPointF(143.5, y), QPointF(146, y));

    // Sump.
    QPainterPath sump = Polygon({{40, 92}, {132, 92}, {128, 104}, {112, 110}, {48, 110}, {42, 104}});
    p.setPen(QPen(kEdge, 0.8));
    p.setBrush(TopLit(QColor(0x26, 0x28, 0x2c), 92, 110, 0.25, 0.5));
    p.drawPath(sump);
    p.setPen(QPen(QColor(255, 255, 255, 50), 0.6));
    p.drawLine(QPointF(46, 101), QPointF(126, 101));
    BoltHead(p, QPointF(80, 108), 1.6);
    p.fillRect(QRectF(38, 90, 98, 3), QColor(0x3a, 0x3c, 0x42));

    // Block.
    const QRectF block(34, 50, 102, 41);
    p.setPen(QPen(kEdge, 0.8));
    p.setBrush(TopLit(kEnamel, block.top(), block.bottom(), 0.3, 0.55));
    p.drawRoundedRect(block, 2, 2);
    // Cast ribs between the cylinders and the core plugs.
    for (int i = 0; i < 5; ++i) {
        const double x = 40 + i * 23.5;
        QLinearGradient rib(x - 2, 0, x + 2, 0);
        rib.setColorAt(0.0, Shade(kEnamel, 0.35));
        rib.setColorAt(1.0, Shade(kEnamel, -0.5));
        p.setPen(Qt::NoPen);
        p.setBrush(rib);
        p.drawRoundedRect(QRectF(x - 2, 62, 4, 28), 1.5, 1.5);
    }
    for (int i = 0; i < 3; ++i) {
        const QPointF c(63.5 + i * 23.5, 80);
        QRadialGradient plug(c - QPointF(1.5, 1.5), 5);
        plug.setColorAt(0.0, kSteel.light);
        plug.setColorAt(1.0, kSteel.dark);
        p.setPen(QPen(kEdge, 0.5));
        p.setBrush(plug);
        p.drawEllipse(c, 3.8, 3.8);
    }
    // Gasket line and the head.
    p.fillRect(QRectF(36, 48.5, 98, 2), QColor(0x20, 0x14, 0x0c));
    const QRectF head(38, 36, 96, 13);
    p.setPen(QPen(kEdge, 0.8));
    p.setBrush(CylinderY(kAluminium, head.top() - 4, head.bottom() + 4));
    p.drawRect(head);
    // Spark plugs with their boots.
    for (int i = 0; i < 4; ++i) {
        const double x = 52 + i * 23.5;
        p.setPen(QPen(kEdge, 0.5));
        p.setBrush(Cylinder(Metal{QColor(0x70, 0x50, 0x40), QColor(0xe8, 0xe0, 0xd4), QColor(0xff, 0xff, 0xff)}, x - 2, x + 2));
        p.drawRoundedRect(QRectF(x - 2, 38, 4, 8), 1.5, 1.5);
    }
    // Rocker cover: polished, with fins and an oil filler cap.
    QPainterPath cover;
    cover.moveTo(42, 37);
    cover.lineTo(42, 27);
    cover.quadTo(42, 20, 50, 20);
    cover.lineTo(122, 20);
    cover.quadTo(130, 20, 130, 27);
    cover.lineTo(130, 37);
    cover.closeSubpath();
    p.setPen(QPen(kEdge, 0.8));
    p.setBrush(CylinderY(kAluminium, 18, 38));
    p.drawPath(cover);
    p.setPen(QPen(QColor(0, 0, 0, 110), 0.7));
    for (double y = 24; y < 34; y += 3) p.drawLine(QPointF(62, y), QPointF(122, y));
    p.setPen(QPen(QColor(255, 255, 255, 110), 0.5));
    for (double y = 24.8; y < 34; y += 3) p.drawLine(QPointF(62, y), QPointF(122, y));
    p.setPen(QPen(kEdge, 0.6));
    p.setBrush(TopLit(kRubber, 12, 20, 0.3, 0.2));
    p.drawRoundedRect(QRectF(47, 13, 12, 8), 2, 2);
    p.setBrush(TopLit(QColor(0xe0, 0xa0, 0x20), 14, 19));
    p.drawRoundedRect(QRectF(49.5, 14.5, 7, 3), 1, 1);
    for (double x : {45.0, 127.0}) BoltHead(p, QPointF(x, 34), 1.7);

    // Cast exhaust manifold: four stubs into a log that turns down to the flange.
    QPainterPath log;
    log.moveTo(52, 44);
    log.cubicTo(52, 58, 60, 60, 70, 60);
    log.lineTo(118, 60);
    log.cubicTo(132, 60, 140, 66, 142, 80);
    const Metal iron{QColor(0x24, 0x1e, 0x1a), QColor(0x6a, 0x5a, 0x50), QColor(0xc0, 0xa8, 0x98)};
    Tube(p, log, 10, iron);
    for (int i = 1; i < 4; ++i) {
        QPainterPath stub;
        const double x = 52 + i * 23.5;
        stub.moveTo(x, 44);
        stub.lineTo(x, 58);
        Tube(p, stub, 8, iron);
    }
    // Rust bloom on the hot iron.
    QRadialGradient rust(QPointF(98, 62), 30);
    rust.setColorAt(0.0, QColor(0x8a, 0x40, 0x18, 60));
    rust.setColorAt(1.0, QColor(0x8a, 0x40, 0x18, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(rust);
    p.drawEllipse(QPointF(98, 62), 30, 8);
    p.setPen(QPen(kEdge, 0.6));
    p.setBrush(Sheen(kCastIron, QRectF(134, 78, 16, 6)));
    p.drawRoundedRect(QRectF(134, 78, 16, 5), 1.5, 1.5);
    for (int i = 0; i < 4; ++i) BoltHead(p, QPointF(52 + i * 23.5, 44), 2.0, kCastIron);

    // Timing end at the front: cover, belt, pulleys and the alternator.
    QPainterPath timing;
    timing.moveTo(38, 32);
    timing.cubicTo(24, 32, 22, 40, 22, 52);
    timing.lineTo(22, 92);
    timing.cubicTo(22, 100, 28, 104, 38, 104);
    timing.closeSubpath();
    p.setPen(QPen(kEdge, 0.8));
    p.setBrush(Sheen(kAluminium, QRectF(20, 30, 20, 76)));
    p.drawPath(timing);
    QPainterPath belt;
    belt.moveTo(12, 58);
    belt.lineTo(22, 46);
    belt.lineTo(34, 86);
    belt.lineTo(18, 96);
    belt.closeSubpath();
    p.setPen(QPen(QColor(0x0c, 0x0c, 0x0e), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(belt);
    Pulley(p, QPointF(28, 90), 11);
    Pulley(p, QPointF(26, 50), 8);
    // Alternator, hung out front.
    QRadialGradient alt(QPointF(10, 58), 14);
    alt.setColorAt(0.0, kAluminium.light);
    alt.setColorAt(0.6, kAluminium.mid);
    alt.setColorAt(1.0, kAluminium.dark);
    p.setPen(QPen(kEdge, 0.7));
    p.setBrush(alt);
    p.drawEllipse(QPointF(13, 64), 10, 10);
    p.setPen(QPen(QColor(0, 0, 0, 120), 0.8));
    for (int i = 0; i < 6; ++i) {
        const double a = i * kPi / 3;
        p.drawLine(QPointF(13, 64) + QPointF(std::cos(a), std::sin(a)) * 4, QPointF(13, 64) + QPointF(std::cos(a), std::sin(a)) * 8.5);
    }
    Pulley(p, QPointF(13, 64), 4);
    // Dipstick with its yellow loop.
    p.setPen(QPen(kSteel.mid, 1.2));
    p.drawLine(QPointF(126, 92), QPointF(128, 60));
    p.setPen(QPen(QColor(0xf0, 0xc0, 0x20), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(125, 53, 6, 7));
}

// The head upside up, valve gear exposed: springs and rockers on the top face,
// the exhaust ports along the side, all in machined alloy.
void Head(QPainter& p) {
    // Corners of the top face, near-left going clockwise from the far left.
    const QPointF tl(22, 40), tr(146, 30), br(156, 58), bl(32, 70);
    const double depth = 28;  // height of the side face
    auto top = [&](double u, double v) { return tl + (tr - tl) * u + (bl - tl) * v; };
    const QPointF down(0, depth);

    // Side face with the ports.
    QPainterPath side = Polygon({bl, br, br + down, bl + down});
    p.setPen(QPen(kEdge, 0.8));
    QLinearGradient sg(0, bl.y(), 0, bl.y() + depth);
    sg.setColorAt(0.0, kAluminium.mid);
    sg.setColorAt(0.5, Shade(kAluminium.mid, -0.2));
    sg.setColorAt(1.0, kAluminium.dark);
    p.setBrush(sg);
    p.drawPath(side);
    // End face at the left.
    QPainterPath end = Polygon({tl, bl, bl + down, tl + down});
    p.setBrush(Sheen(kAluminium, QRectF(tl, bl + down)));
    p.drawPath(end);
    // Ports: oval openings with their studs.
    for (int i = 0; i < 4; ++i) {
        const double u = 0.14 + i * 0.24;
        const QPointF c = bl + (br - bl) * u + QPointF(0, depth * 0.5);
        p.save();
        p.translate(c);
        p.rotate(-4.6);
        Bore(p, QPointF(0, 0), 7.5, 6);
        p.restore();
        for (double dx : {-11.0, 11.0}) BoltHead(p, c + QPointF(dx, -dx * 0.08 + 1), 1.6, kSteel);
    }
    // Head gasket face along the bottom.
    p.setPen(QPen(QColor(0, 0, 0, 160), 1));
    p.drawLine(bl + down, br + down);

    // Top face: a raised rail round a recessed valley.
    QPainterPath face = Polygon({tl, tr, br, bl});
    p.setPen(QPen(kEdge, 0.8));
    p.setBrush(Sheen(kAluminium, QRectF(tl, br)));
    p.drawPath(face);
    QPainterPath valley = Polygon({top(0.04, 0.18), top(0.96, 0.18), top(0.96, 0.82), top(0.04, 0.82)});
    QLinearGradient vg(top(0, 0.2), top(0, 0.8));
    vg.setColorAt(0.0, QColor(0x30, 0x34, 0x3c));
    vg.setColorAt(1.0, QColor(0x60, 0x66, 0x72));
    p.setPen(QPen(QColor(255, 255, 255, 90), 0.6));
    p.setBrush(vg);
    p.drawPath(valley);
    // Head bolts along both rails.
    for (int i = 0; i < 5; ++i) {
        const double u = 0.06 + i * 0.22;
        for (double v : {0.09, 0.91}) BoltHead(p, top(u, v), 2.1, kSteel);
    }
    // The rocker shaft along the far side, on its pedestals.
    for (int i = 0; i < 5; ++i) {
        const QPointF c = top(0.06 + i * 0.22, 0.32);
        p.setPen(QPen(kEdge, 0.5));
        p.setBrush(Sheen(kAluminium, QRectF(c - QPointF(3, 4), c + QPointF(3, 4))));
        p.drawRect(QRectF(c.x() - 3, c.y() - 4, 6, 6));
    }
    QPainterPath shaft;
    shaft.moveTo(top(0.03, 0.32) - QPointF(0, 3));
    shaft.lineTo(top(0.97, 0.32) - QPointF(0, 3));
    Tube(p, shaft, 4, kSteel);
    // Springs, retainers and the rocker arms reaching over them.
    for (int i = 0; i < 8; ++i) {
        const double u = 0.09 + i * 0.118;
        const QPointF base = top(u, 0.62);
        for (int k = 0; k < 5; ++k) {
            const QPointF c = base - QPointF(0, k * 1.8);
            p.setPen(QPen(k % 2 ? QColor(0x20, 0x22, 0x28) : QColor(0x9a, 0xa2, 0xb0), 1.1));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(c, 5.2, 2.6);
        }
        const QPointF cap = base - QPointF(0, 9.5);
        p.setPen(QPen(kEdge, 0.5));
        p.setBrush(CylinderY(kSteel, cap.y() - 2.5, cap.y() + 2.5));
        p.drawEllipse(cap, 4.2, 2.1);
        // Rocker: from the shaft down onto the valve tip.
        const QPointF pivot = top(u, 0.32) - QPointF(0, 3);
        QPainterPath arm;
        arm.moveTo(pivot);
        arm.quadTo(QPointF((pivot.x() + cap.x()) / 2, std::min(pivot.y(), cap.y()) - 4), cap - QPointF(0, 1.5));
        Tube(p, arm, 3.2, Metal{QColor(0x2a, 0x2e, 0x36), QColor(0x7c, 0x84, 0x92), QColor(0xe8, 0xec, 0xf4)});
        // The adjuster screw on the pushrod end.
        p.setPen(QPen(QColor(0x20, 0x22, 0x28), 1.0));
        p.drawLine(pivot + QPointF(-2, -2), pivot + QPointF(-2.5, -6));
    }
}

// A camshaft lying diagonally, the far end up and to the right: bearing
// journals and lobes along the shaft, the timing gear on the near end.
void Camshaft(QPainter& p) {
    const QPointF nearEnd(30, 92), farEnd(152, 40);
    const QPointF axis = farEnd - nearEnd;
    const double len = std::hypot(axis.x(), axis.y());
    const QPointF d = axis / len;
    const double angle = std::atan2(d.y(), d.x()) * 180 / kPi;
    constexpr double kTilt = 0.62;  // how far round the discs face the viewer

    // The disc plane is seen edge-on along the axis: map (a, b) in the disc to the screen.
    auto discTransform = [&](QPointF c) {
        QTransform t;
        t.translate(c.x(), c.y());
        t.rotate(angle);
        return QTransform(0, 1, kTilt, 0, 0, 0) * t;
    };
    auto egg = [&](double base, double lift, double phase) {
        QPainterPath path;
        for (int i = 0; i <= 64; ++i) {
            const double a = i * 2 * kPi / 64;
            const double rel = std::remainder(a - phase, 2 * kPi);
            const double nose = std::max(0.0, std::cos(rel * 1.35));
            const double r = base + lift * std::pow(nose, 2.2);
            const QPointF q(std::cos(a) * r, std::sin(a) * r);
            if (i == 0) path.moveTo(q);
            else path.lineTo(q);
        }
        path.closeSubpath();
        return path;
    };
    auto circle = [](double r) {
        QPainterPath path;
        path.addEllipse(QPointF(0, 0), r, r);
        return path;
    };

    struct Piece {
        double at;  // along the axis, 0 near .. 1 far
        double width;
        QPainterPath shape;
        bool journal;
    };
    std::vector<Piece> pieces;
    const double phases[] = {0.3, 2.1, 4.0, 5.4, 1.2, 3.0, 4.8, 0.7};
    int lobe = 0;
    for (int cyl = 0; cyl < 4; ++cyl) {
        const double base = 0.17 + cyl * 0.205;
        pieces.push_back({base - 0.04, 9, circle(11.5), true});
        pieces.push_back({base + 0.035, 7, egg(9.5, 6.5, phases[lobe++]), false});
        pieces.push_back({base + 0.115, 7, egg(9.5, 6.5, phases[lobe++]), false});
    }
    pieces.push_back({0.985, 9, circle(11.5), true});

    // From the far end to the near end, so nearer pieces cover the ones behind.
    double prev = 1.02;
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
        const double farEdge = it->at + it->width / len / 2, nearEdge = it->at - it->width / len / 2;
        QPainterPath seg;
        seg.moveTo(nearEnd + axis * std::min(prev, 1.0));
        seg.lineTo(nearEnd + axis * farEdge);
        Tube(p, seg, 8, kSteel, false);
        prev = nearEdge;
        // The piece's thickness: its outline stepped from the far face to the near one.
        const QPainterPath bandShape = it->shape;
        const int steps = 10;
        for (int s = 0; s <= steps; ++s) {
            const double t = farEdge + (nearEdge - farEdge) * s / steps;
            const QTransform tr = discTransform(nearEnd + axis * t);
            // The running surface rolls from lit (upper left) to shade across the axis.
            const QPointF centre = nearEnd + axis * t, n(d.y(), -d.x());
            QLinearGradient roll(centre + n * 16, centre - n * 16);
            const double k = it->journal ? 0.0 : -0.25;
            roll.setColorAt(0.0, Shade(kSteel.light, k - 0.1));
            roll.setColorAt(0.35, Shade(kSteel.mid, k));
            roll.setColorAt(1.0, Shade(kSteel.dark, k - 0.3));
            p.setPen(Qt::NoPen);
            p.setBrush(roll);
            p.drawPath(tr.map(bandShape));
        }
        // Edge light on the ground surface where it turns to the viewer.
        const QTransform nearT = discTransform(nearEnd + axis * nearEdge);
        const QPainterPath face = nearT.map(bandShape);
        QLinearGradient fg(face.boundingRect().topLeft(), face.boundingRect().bottomRight());
        if (it->journal) {
            fg.setColorAt(0.0, kSteel.light);
            fg.setColorAt(0.5, kSteel.mid);
            fg.setColorAt(1.0, kSteel.dark);
        } else {
            fg.setColorAt(0.0, QColor(0xc8, 0xcc, 0xd4));
            fg.setColorAt(0.55, QColor(0x6a, 0x6e, 0x78));
            fg.setColorAt(1.0, QColor(0x2a, 0x2c, 0x32));
        }
        p.setPen(QPen(kEdge, 0.5));
        p.setBrush(fg);
        p.drawPath(face);
        if (it->journal) {
            p.setPen(QPen(QColor(255, 255, 255, 140), 0.6));
            p.setBrush(Qt::NoBrush);
            p.drawPath(nearT.map(circle(9.5)));
        }
    }
    QPainterPath seg;
    seg.moveTo(nearEnd + axis * prev);
    seg.lineTo(nearEnd + axis * 0.0);
    Tube(p, seg, 8, kSteel, false);

    // Timing gear on the near end.
    QPainterPath gear;
    const int teeth = 28;
    for (int i = 0; i <= teeth * 4; ++i) {
        const double a = i * 2 * kPi / (teeth * 4);
        const int phase = i % 4;
        const double r = (phase == 1 || phase == 2) ? 24.5 : 22.0;
        const QPointF q(std::cos(a) * r, std::sin(a) * r);
        if (i == 0) gear.moveTo(q);
        else gear.lineTo(q);
    }
    gear.closeSubpath();
    for (int s = 0; s <= 6; ++s) {
        const QTransform tr = discTransform(nearEnd + axis * (-0.01 - s * 0.006));
        p.setPen(Qt::NoPen);
        p.setBrush(s < 6 ? QColor(0x4a, 0x3a, 0x2c) : QColor(0x5a, 0x48, 0x36));
        p.drawPath(tr.map(gear));
    }
    const QTransform gearT = discTransform(nearEnd + axis * -0.046);
    const QPainterPath gearFace = gearT.map(gear);
    QLinearGradient gg(gearFace.boundingRect().topLeft(), gearFace.boundingRect().bottomRight());
    gg.setColorAt(0.0, QColor(0xf0, 0xd8, 0xb0));
    gg.setColorAt(0.45, QColor(0xb0, 0x86, 0x50));
    gg.setColorAt(1.0, QColor(0x4a, 0x30, 0x18));
    p.setPen(QPen(kEdge, 0.5));
    p.setBrush(gg);
    p.drawPath(gearFace);
    // Lightening holes and the centre bolt.
    for (int i = 0; i < 4; ++i) {
        const double a = i * kPi / 2 + 0.4;
        QPainterPath hole;
        hole.addEllipse(QPointF(std::cos(a) * 13, std::sin(a) * 13), 4, 4);
        p.setPen(QPen(QColor(255, 255, 255, 60), 0.4));
        p.setBrush(QColor(0x1a, 0x12, 0x0c, 220));
        p.drawPath(gearT.map(hole));
    }
    QPainterPath hub;
    hub.addEllipse(QPointF(0, 0), 6, 6);
    p.setBrush(Sheen(kSteel, gearT.map(hub).boundingRect()));
    p.setPen(QPen(kEdge, 0.5));
    p.drawPath(gearT.map(hub));
    QPainterPath boltHex;
    for (int i = 0; i < 6; ++i) {
        const QPointF q(std::cos(i * kPi / 3) * 3.4, std::sin(i * kPi / 3) * 3.4);
        if (i == 0) boltHex.moveTo(q);
        else boltHex.lineTo(q);
    }
    boltHex.closeSubpath();
    p.setBrush(QColor(0x9a, 0xa2, 0xb0));
    p.drawPath(gearT.map(boltHex));
}

// A twin-choke downdraught carburettor in die-cast zinc, seen from above the
// front: both chokes with their venturis, the float bowl, the pump and the
// throttle linkage.
void Carburettor(QPainter& p) {
    const Metal zinc{QColor(0x5a, 0x4c, 0x2c), QColor(0xc4, 0xae, 0x70), QColor(0xfa, 0xf2, 0xcc)};
    // Base flange, a thick plate under the body.
    QPainterPath base = Polygon({{32, 96}, {138, 96}, {150, 88}, {150, 96}, {138, 106}, {32, 106}});
    p.setPen(QPen(kEdge, 0.8));
    p.setBrush(TopLit(QColor(0x6a, 0x6e, 0x76), 88, 106));
    p.drawPath(base);
    p.setBrush(TopLit(QColor(0x8a, 0x8e, 0x98), 88, 97, 0.3, 0.2));
    p.drawPath(Polygon({{32, 96}, {44, 88}, {150, 88}, {138, 96}}));
    for (double x : {40.0, 130.0}) BoltHead(p, QPointF(x, 100.5), 2.2, kSteel);

    // Body: front face and top face.
    const QRectF front(44, 52, 86, 44);
    p.setBrush(Sheen(zinc, front));
    p.drawRect(front);
    QPainterPath topFace = Polygon({{44, 52}, {58, 38}, {144, 38}, {130, 52}});
    QLinearGradient tg(0, 38, 0, 52);
    tg.setColorAt(0.0, zinc.light);
    tg.setColorAt(1.0, zinc.mid);
    p.setBrush(tg);
    p.drawPath(topFace);
    QPainterPath rightFace = Polygon({{130, 52}, {144, 38}, {144, 82}, {130, 96}});
    p.setBrush(TopLit(zinc.dark, 38, 96, 0.3, 0.3));
    p.drawPath(rightFace);
    // Chokes: air-horn lips, the bores, the venturis and the choke flap shaft.
    for (double cx : {74.0, 112.0}) {
        const QPointF c(cx, 45);
        p.setPen(QPen(kEdge, 0.6));
        p.setBrush(CylinderY(kAluminium, c.y() - 9, c.y() + 3));
        p.drawEllipse(c - QPointF(0, 2.5), 16.5, 7.5);
        Bore(p, c - QPointF(0, 2.5), 13.5, 5.8);
        p.setPen(QPen(QColor(0xa0, 0x90, 0x60), 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c - QPointF(0, 1.5), 5, 2.2);
        p.setPen(QPen(QColor(0x60, 0x58, 0x40), 1.1));
        p.drawLine(c + QPointF(-5, -1.5), c + QPointF(-12, -2));
    }
    // Top-cover screws.
    for (QPointF s : {QPointF(58, 47), QPointF(93, 41.5), QPointF(130, 47), QPointF(93, 49)}) BoltHead(p, s, 1.6, kSteel);

    // Float bowl bolted to the left of the body.
    QPainterPath bowl;
    bowl.addRoundedRect(QRectF(22, 58, 28, 36), 6, 6);
    p.setPen(QPen(kEdge, 0.8));
    p.setBrush(Sheen(zinc, QRectF(22, 58, 28, 36)));
    p.drawPath(bowl);
    p.setPen(QPen(QColor(0, 0, 0, 110), 0.7));
    p.drawLine(QPointF(24, 66), QPointF(48, 66));
    for (QPointF s : {QPointF(27, 62), QPointF(45, 62), QPointF(27, 89), QPointF(45, 89)}) BoltHead(p, s, 1.5, kSteel);
    // Fuel inlet banjo and its hose.
    QPainterPath hose;
    hose.moveTo(30, 60);
    hose.cubicTo(24, 44, 14, 44, 8, 30);
    Tube(p, hose, 5, Metal{QColor(0x0a, 0x0a, 0x0c), QColor(0x2c, 0x2e, 0x34), QColor(0x7a, 0x80, 0x8c)});
    p.setPen(QPen(kEdge, 0.5));
    p.setBrush(Cylinder(kSteel, 25, 35));
    p.drawRoundedRect(QRectF(25, 55, 10, 6), 2, 2);
    BoltHead(p, QPointF(30, 58), 2.0);

    // Accelerator pump cover on the front face.
    const QPointF pump(104, 76);
    QRadialGradient pg(pump - QPointF(3, 3), 12);
    pg.setColorAt(0.0, zinc.light);
    pg.setColorAt(1.0, zinc.dark);
    p.setPen(QPen(kEdge, 0.6));
    p.setBrush(pg);
    p.drawEllipse(pump, 10, 10);
    for (int i = 0; i < 4; ++i) {
        const double a = kPi / 4 + i * kPi / 2;
        BoltHead(p, pump + QPointF(std::cos(a), std::sin(a)) * 7, 1.3, kSteel);
    }
    // Idle mixture screws.
    for (double x : {62.0, 78.0}) {
        p.setPen(QPen(kEdge, 0.5));
        p.setBrush(Cylinder(kSteel, x - 2, x + 2));
        p.drawRoundedRect(QRectF(x - 2, 84, 4, 9), 1, 1);
    }
    // Throttle linkage on the right: spindle, lever, return spring.
    p.setPen(QPen(kEdge, 0.6));
    p.setBrush(Cylinder(kSteel, 144, 152));
    p.drawRoundedRect(QRectF(144, 80, 8, 6), 2, 2);
    QPainterPath lever = Polygon({{150, 81}, {164, 64}, {167, 66}, {153, 86}});
    p.setBrush(Sheen(kSteel, QRectF(148, 62, 20, 26)));
    p.drawPath(lever);
    p.setBrush(QColor(0x1a, 0x1a, 0x1c));
    p.drawEllipse(QPointF(165, 65), 2.2, 2.2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xc8, 0xcc, 0xd4), 0.9));
    for (int i = 0; i < 7; ++i) p.drawEllipse(QPointF(158 - i * 0.4, 72 + i * 2.2), 2.2, 1.1);
}

}  // namespace tuning::parts

namespace {

// A snail housing: a spiral whose radius grows from r0 to r1 once round `c`,
// running out into a straight outlet along the last tangent.
QPainterPath Snail(QPointF c, double r0, double r1, double startDeg, double outletLen, double outletWidth) {
    QPainterPath path;
    const int n = 96;
    const double a0 = startDeg * kPi / 180;
    for (int i = 0; i <= n; ++i) {
        const double t = double(i) / n;
        const double a = a0 + t * 2 * kPi;
        const double r = r0 + (r1 - r0) * t;
        const QPointF q = c + QPointF(std::cos(a), std::sin(a)) * r;
        if (i == 0) path.moveTo(q);
        else path.lineTo(q);
    }
    // The outlet leaves along the tangent at the widest point.
    const double a1 = a0 + 2 * kPi;
    const QPointF tangent(-std::sin(a1), std::cos(a1));
    const QPointF radial(std::cos(a1), std::sin(a1));
    const QPointF outer = c + radial * r1;
    const QPointF inner = outer - radial * outletWidth;
    path.lineTo(outer + tangent * outletLen);
    path.lineTo(inner + tangent * outletLen);
    path.lineTo(inner);
    path.closeSubpath();
    return path;
}

}  // namespace

namespace tuning::parts {

// A turbocharger: the iron turbine snail at the back right, the alloy
// compressor snail in front with its wheel showing in the inlet, the bearing
// housing between them and the wastegate can on top.
void Turbo(QPainter& p) {
    const Metal hotIron{QColor(0x22, 0x1a, 0x16), QColor(0x5e, 0x4a, 0x3e), QColor(0xb0, 0x94, 0x80)};
    // Turbine housing and its square inlet flange at the bottom.
    const QPointF tc(114, 62);
    const QPainterPath turbine = Snail(tc, 28, 40, 200, 26, 22);
    QRadialGradient tg(tc - QPointF(16, 18), 60);
    tg.setColorAt(0.0, hotIron.light);
    tg.setColorAt(0.45, hotIron.mid);
    tg.setColorAt(1.0, hotIron.dark);
    p.setPen(QPen(kEdge, 0.8));
    p.setBrush(tg);
    p.drawPath(turbine);
    // Heat colour and rust on the iron.
    QRadialGradient heat(tc + QPointF(10, 14), 34);
    heat.setColorAt(0.0, QColor(0xa0, 0x48, 0x18, 80));
    heat.setColorAt(1.0, QColor(0xa0, 0x48, 0x18, 0));
    p.save();
    p.setClipPath(turbine);
    p.setPen(Qt::NoPen);
    p.setBrush(heat);
    p.drawEllipse(tc + QPointF(10, 14), 34, 34);
    p.restore();
    p.setPen(QPen(QColor(0, 0, 0, 120), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(Snail(tc, 16, 26, 200, 0, 0));
    // Exhaust outlet at the turbine's centre, with its flange.
    p.setPen(QPen(kEdge, 0.7));
    p.setBrush(Sheen(kCastIron, QRectF(tc.x() - 6, tc.y() - 20, 36, 40)));
    p.drawEllipse(tc + QPointF(12, 0), 17, 19);
    Bore(p, tc + QPointF(13, 0), 11, 13);
    // Inlet flange.
    const QRectF flange(104, 96, 36, 12);
    p.setPen(QPen(kEdge, 0.8));
    p.setBrush(Sheen(hotIron, flange));
    p.drawRoundedRect(flange, 2, 2);
    for (double x : {109.0, 135.0}) BoltHead(p, QPointF(x, 102), 2.2, kSteel);

    // Bearing housing between the snails, with the oil feed line.
    const QRectF centre(76, 48, 22, 30);
    p.setBrush(CylinderY(kCastIron, centre.top(), centre.bottom()));
    p.drawRoundedRect(centre, 4, 4);
    QPainterPath oil;
    oil.moveTo(88, 48);
    oil.cubicTo(88, 30, 100, 22, 116, 14);
    Tube(p, oil, 3.5, kSteel);
    BoltHead(p, QPointF(88, 47), 2.6, kSteel);

    // Compressor housing in front.
    const QPointF cc(62, 64);
    const QPainterPath comp = Snail(cc, 30, 44, 10, 30, 22);
    QRadialGradient cg(cc - QPointF(22, 24), 80);
    cg.setColorAt(0.0, kAluminium.light);
    cg.setColorAt(0.35, kAluminium.mid);
    cg.setColorAt(0.8, kAluminium.dark);
    cg.setColorAt(1.0, Shade(kAluminium.dark, -0.4));
    p.setPen(QPen(kEdge, 0.8));
    p.setBrush(cg);
    p.drawPath(comp);
    p.setPen(QPen(QColor(255, 255, 255, 110), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(Snail(cc, 31, 40, 10, 0, 0));
    p.setPen(QPen(QColor(0, 0, 0, 90), 0.8));
    p.drawPath(Snail(cc, 29, 38.5, 10, 0, 0));
    // The outlet's hose bead and open end.
    {
        const double a1 = (10 + 360) * kPi / 180;
        const QPointF tangent(-std::sin(a1), std::cos(a1)), radial(std::cos(a1), std::sin(a1));
        const QPointF mouth = cc + radial * 33 + tangent * 30;
        p.save();
        p.translate(mouth);
        p.rotate(std::atan2(tangent.y(), tangent.x()) * 180 / kPi);
        p.setPen(QPen(kEdge, 0.6));
        p.setBrush(Cylinder(kAluminium, -11, 11));
        p.drawRoundedRect(QRectF(-3, -11.5, 4, 23), 1.5, 1.5);
        p.restore();
    }
    // Inlet: a thick lip round the dark throat, the compressor wheel inside.
    QRadialGradient lip(cc - QPointF(6, 6), 26);
    lip.setColorAt(0.0, kAluminium.light);
    lip.setColorAt(0.75, kAluminium.mid);
    lip.setColorAt(1.0, kAluminium.dark);
    p.setPen(QPen(kEdge, 0.8));
    p.setBrush(lip);
    p.drawEllipse(cc, 23, 23);
    Bore(p, cc, 18, 18);
    for (int i = 0; i < 10; ++i) {
        const double a = i * 2 * kPi / 10;
        QPainterPath blade;
        blade.moveTo(cc + QPointF(std::cos(a), std::sin(a)) * 4);
        blade.quadTo(cc + QPointF(std::cos(a + 0.5), std::sin(a + 0.5)) * 11, cc + QPointF(std::cos(a + 0.35), std::sin(a + 0.35)) * 17);
        p.setPen(QPen(QColor(0xc8, 0xce, 0xd8, 200), 1.3, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(blade);
    }
    QRadialGradient nut(cc - QPointF(1, 1), 4.5);
    nut.setColorAt(0.0, kSteel.light);
    nut.setColorAt(1.0, kSteel.dark);
    p.setPen(QPen(kEdge, 0.5));
    p.setBrush(nut);
    p.drawEllipse(cc, 3.8, 3.8);
    // Clamp bolts round the housing's back plate.
    for (int i = 0; i < 5; ++i) {
        const double a = (200 + i * 34) * kPi / 180;
        BoltHead(p, cc + QPointF(std::cos(a), std::sin(a)) * 27, 1.7, kSteel);
    }

    // Wastegate actuator on its bracket, rod down to the turbine.
    p.setPen(QPen(kSteel.mid, 1.4));
    p.drawLine(QPointF(140, 34), QPointF(140, 52));
    const QRectF can(128, 12, 26, 22);
    p.setPen(QPen(kEdge, 0.7));
    p.setBrush(Cylinder(Metal{QColor(0x40, 0x10, 0x0a), QColor(0xc0, 0x30, 0x20), QColor(0xff, 0xa0, 0x90)}, can.left(), can.right()));
    p.drawRoundedRect(can, 5, 5);
    p.setPen(QPen(QColor(0, 0, 0, 120), 0.8));
    p.drawLine(QPointF(can.left() + 1, can.center().y()), QPointF(can.right() - 1, can.center().y()));
}

// An intercooler: a wide finned core between two cast end tanks, the boost
// pipe in at the top left and out at the bottom right, each with a blue
// silicone hose and clamp.
void Intercooler(QPainter& p) {
    const QRectF core(40, 34, 90, 64);
    const double depth = 7;  // the top edge of the core, seen a little from above
    // Core top edge.
    QPainterPath topEdge = Polygon({core.topLeft(), core.topLeft() + QPointF(depth, -depth), core.topRight() + QPointF(depth, -depth), core.topRight()});
    p.setPen(QPen(kEdge, 0.6));
    p.setBrush(TopLit(kAluminium.mid, core.top() - depth, core.top(), 0.2, 0.1));
    p.drawPath(topEdge);
    // Core face: fine fins behind the flat tubes.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2a, 0x2e, 0x36));
    p.drawRect(core);
    p.save();
    p.setClipRect(core);
    for (double x = core.left(); x < core.right(); x += 1.25) {
        p.setPen(QPen(QColor(0xb4, 0xbc, 0xc8, 150), 0.45));
        p.drawLine(QPointF(x, core.top()), QPointF(x + 0.6, core.bottom()));
    }
    for (double y = core.top() + 2; y < core.bottom(); y += 6.4) {
        QLinearGradient tube(0, y, 0, y + 2.6);
        tube.setColorAt(0.0, kAluminium.light);
        tube.setColorAt(0.5, kAluminium.mid);
        tube.setColorAt(1.0, kAluminium.dark);
        p.setPen(Qt::NoPen);
        p.setBrush(tube);
        p.drawRect(QRectF(core.left(), y, core.width(), 2.6));
    }
    // The light falls across the core from the upper left.
    QLinearGradient light(core.topLeft(), core.bottomRight());
    light.setColorAt(0.0, QColor(255, 255, 255, 50));
    light.setColorAt(0.5, QColor(255, 255, 255, 0));
    light.setColorAt(1.0, QColor(0, 0, 0, 90));
    p.setBrush(light);
    p.drawRect(core);
    p.restore();
    p.setPen(QPen(kEdge, 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(core);
    // Side plates top and bottom.
    for (double y : {core.top() - 1.5, core.bottom() - 1.5}) {
        p.setBrush(CylinderY(kAluminium, y, y + 3));
        p.drawRect(QRectF(core.left(), y, core.width(), 3));
    }

    // End tanks: tapered alloy castings with a pipe stub each.
    auto tank = [&](bool left) {
        const double x0 = left ? core.left() : core.right();
        const double s = left ? -1 : 1;
        QPainterPath t;
        t.moveTo(x0, core.top() - 2);
        t.lineTo(x0 + s * 10, core.top() + 4);
        t.cubicTo(x0 + s * 16, core.top() + 12, x0 + s * 16, core.bottom() - 12, x0 + s * 10, core.bottom() - 4);
        t.lineTo(x0, core.bottom() + 2);
        t.closeSubpath();
        p.setPen(QPen(kEdge, 0.8));
        p.setBrush(Sheen(kAluminium, t.boundingRect()));
        p.drawPath(t);
        p.setPen(QPen(QColor(0, 0, 0, 100), 0.6));
        p.drawLine(QPointF(x0 + s * 1.5, core.top()), QPointF(x0 + s * 1.5, core.bottom()));
        // Weld bead along the seam.
        p.setPen(QPen(QColor(0xe0, 0xe4, 0xea, 120), 0.6, Qt::DotLine));
        p.drawLine(QPointF(x0 + s * 0.5, core.top()), QPointF(x0 + s * 0.5, core.bottom()));
        // The pipe stub with its hose.
        const double y = left ? core.top() + 14 : core.bottom() - 14;
        QPainterPath stub;
        stub.moveTo(x0 + s * 12, y);
        stub.lineTo(x0 + s * 22, y);
        Tube(p, stub, 13, kAluminium, false);
        QRectF hose = left ? QRectF(x0 - 34, y - 7.5, 14, 15) : QRectF(x0 + 20, y - 7.5, 14, 15);
        p.setPen(QPen(kEdge, 0.7));
        p.setBrush(CylinderY(Metal{QColor(0x0a, 0x20, 0x50), QColor(0x24, 0x62, 0xc8), QColor(0xa8, 0xcc, 0xff)}, hose.top(), hose.bottom()));
        p.drawRoundedRect(hose, 2, 2);
        const double cx = hose.center().x() + s * 2;
        p.setBrush(CylinderY(kSteel, hose.top() - 1, hose.bottom() + 1));
        p.drawRect(QRectF(cx - 1.6, hose.top() - 0.8, 3.2, hose.height() + 1.6));
        BoltHead(p, QPointF(cx, hose.top() - 1.5), 1.6, kSteel);
        // Open end of the hose.
        const QPointF mouth(left ? hose.left() : hose.right(), y);
        p.setPen(QPen(kEdge, 0.6));
        p.setBrush(QColor(0x12, 0x2a, 0x60));
        p.drawEllipse(mouth, 3, 7.5);
        p.setBrush(QColor(0x04, 0x06, 0x0c));
        p.drawEllipse(mouth, 1.8, 5.6);
        // Mounting lug under the tank.
        const QRectF lug(x0 + (left ? -9 : 3), core.bottom() + 1, 6, 9);
        p.setBrush(Sheen(kAluminium, lug));
        p.drawRoundedRect(lug, 1.5, 1.5);
        Bore(p, lug.center() + QPointF(0, 1.5), 1.5, 1.5);
    };
    tank(true);
    tank(false);
}

// Tubular headers: a thick flange plate at the top, four primaries in
// heat-coloured stainless curling down into the collector at the right.
void Headers(QPainter& p) {
    const Metal tints[] = {
        {QColor(0x2c, 0x24, 0x44), QColor(0x8a, 0x70, 0xa8), QColor(0xf0, 0xe0, 0xff)},
        {QColor(0x3a, 0x28, 0x1a), QColor(0xb8, 0x8a, 0x50), QColor(0xfc, 0xe8, 0xc4)},
        {QColor(0x1e, 0x2c, 0x48), QColor(0x5a, 0x80, 0xb8), QColor(0xe0, 0xec, 0xff)},
        {QColor(0x3a, 0x2a, 0x20), QColor(0xc0, 0x96, 0x62), QColor(0xff, 0xf0, 0xd8)},
    };
    const double ports[] = {30, 60, 90, 120};
    const QPointF merge(128, 92);
    // Primaries, the far ones first: each drops from its port, sweeps back and
    // runs into the collector.
    for (int i = 3; i >= 0; --i) {
        const double x = ports[i];
        QPainterPath tube;
        tube.moveTo(x, 30);
        const double bend = 62 + i * 4;
        tube.cubicTo(QPointF(x - 6, bend - 6), QPointF(x + 4 + i * 3, bend + 22 - i * 4),
                     QPointF(merge.x() - 16 + i * 2, merge.y() - 10 + i * 4));
        tube.lineTo(merge + QPointF(-4, -7 + i * 4.5));
        Tube(p, tube, 11, tints[i]);
    }
    // Collector cone and the outlet flange.
    // The cone narrows along its axis from the merge to the outlet.
    const QPointF c0(120, 90), c1(150, 103);
    const QPointF ax = (c1 - c0) / std::hypot(c1.x() - c0.x(), c1.y() - c0.y()), nx(-ax.y(), ax.x());
    QPainterPath cone = Polygon({c0 + nx * 15, c1 + nx * 6.5, c1 - nx * 6.5, c0 - nx * 15});
    QPainterPath mouth;
    mouth.addEllipse(c0, 8, 15);
    cone = cone.united(mouth);
    QLinearGradient cg(c0 - nx * 15, c0 + nx * 15);
    cg.setColorAt(0.0, tints[1].light);
    cg.setColorAt(0.35, tints[1].mid);
    cg.setColorAt(1.0, tints[0].dark);
    p.setPen(QPen(kEdge, 0.8));
    p.setBrush(cg);
    p.drawPath(cone);
    p.setPen(QPen(QColor(0xff, 0xf0, 0xd8, 120), 0.8));
    p.drawLine(c0 - nx * 10, c1 - nx * 4.5);
    QPainterPath outlet;
    outlet.moveTo(148, 103);
    outlet.lineTo(158, 103);
    Tube(p, outlet, 13, tints[3], false);
    const QRectF ring(155, 92, 7, 22);
    p.setPen(QPen(kEdge, 0.7));
    p.setBrush(Cylinder(kSteel, ring.left(), ring.right()));
    p.drawRoundedRect(ring, 2, 2);
    for (double y : {95.0, 111.0}) BoltHead(p, QPointF(158.5, y), 1.8, kSteel);

    // Flange plate along the head, with the primaries welded into it.
    const QRectF plate(14, 14, 130, 18);
    QPainterPath plateTop = Polygon({plate.topLeft(), plate.topLeft() + QPointF(6, -5), plate.topRight() + QPointF(6, -5), plate.topRight()});
    p.setPen(QPen(kEdge, 0.7));
    p.setBrush(TopLit(kSteel.mid, plate.top() - 5, plate.top(), 0.35, 0.1));
    p.drawPath(plateTop);
    p.setBrush(Sheen(kSteel, plate));
    p.drawRoundedRect(plate, 2, 2);
    for (int i = 0; i < 4; ++i) {
        // Weld bead round each primary where it meets the plate.
        p.setPen(QPen(QColor(0x8a, 0x6a, 0x4a), 1.2, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(ports[i], 31), 6.5, 2);
    }
    for (int i = 0; i < 5; ++i) BoltHead(p, QPointF(15 + i * 30, 23), 2.8, kSteel);
}

}  // namespace tuning::parts

}  // namespace assetgen::art
