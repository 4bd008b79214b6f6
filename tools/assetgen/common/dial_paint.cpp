/*
 * Draws the parts of a round gauge with Qt painting. Polar and ArcBand turn angles, measured
 * anticlockwise from three o'clock, into points and ring slices. ChromeBezel, Face and GlassGlint
 * each paint one layer around a shared centre. ChromeBezel and Face set the painter's pen and
 * brush and leave them set, and the caller stacks the layers by the order in which it calls them.
 */
#include "common/dial_paint.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

namespace assetgen::dial {

namespace {
constexpr double kPi = 3.14159265358979323846;
}  // namespace

QPointF Polar(QPointF c, double r, double deg) {
    const double a = deg * kPi / 180;
    // Screen y grows downward, so the sine is negated: deg 90 with r 10 gives c + (0, -10),
    // straight above the centre.
    return c + QPointF(std::cos(a) * r, -std::sin(a) * r);
}

QPainterPath ArcBand(QPointF c, double outer, double inner, double from, double to) {
    const QRectF o(c.x() - outer, c.y() - outer, 2 * outer, 2 * outer);
    const QRectF i(c.x() - inner, c.y() - inner, 2 * inner, 2 * inner);
    QPainterPath band;
    // Starts on the outer circle at `from`. The second arcTo first draws a straight edge in to the
    // inner circle at `to`, then sweeps back to `from`, and closeSubpath adds the other straight
    // edge.
    band.arcMoveTo(o, from);
    band.arcTo(o, from, to - from);
    band.arcTo(i, to, from - to);
    band.closeSubpath();
    return band;
}

void ChromeBezel(QPainter& p, QPointF c, double outer, double inner) {
    // The conical sweep starts at 120 degrees. Stops 0.0 and 1.0 are the same white, so there is
    // no seam where the sweep wraps round.
    QConicalGradient g(c, 120);
    g.setColorAt(0.0, QColor(0xff, 0xff, 0xff));
    g.setColorAt(0.12, QColor(0x8a, 0x94, 0xa4));
    g.setColorAt(0.3, QColor(0x2a, 0x30, 0x3a));
    g.setColorAt(0.5, QColor(0xc8, 0xd0, 0xdc));
    g.setColorAt(0.62, QColor(0x40, 0x46, 0x52));
    g.setColorAt(0.8, QColor(0x9a, 0xa4, 0xb4));
    g.setColorAt(1.0, QColor(0xff, 0xff, 0xff));
    QPainterPath ring;
    ring.addEllipse(c, outer, outer);
    // Under the path's default odd-even fill, the inner disc counts twice and stays unfilled, so
    // only the ring is painted.
    ring.addEllipse(c, inner, inner);
    p.setPen(QPen(QColor(0x10, 0x12, 0x16), 0.8));
    p.setBrush(g);
    p.drawPath(ring);
}

void Face(QPainter& p, QPointF c, double r, const QColor& centre) {
    // The gradient's centre sits 0.35 r above the middle and reaches out 1.3 r, so the lightest
    // shade falls high on the face.
    QRadialGradient face(c - QPointF(0, r * 0.35), r * 1.3);
    face.setColorAt(0.0, centre);
    face.setColorAt(0.6, QColor(0x12, 0x14, 0x1a));
    face.setColorAt(1.0, QColor(0x05, 0x06, 0x08));
    p.setPen(Qt::NoPen);
    p.setBrush(face);
    p.drawEllipse(c, r, r);
}

void GlassGlint(QPainter& p, QPointF c, double r, int alpha) {
    QPainterPath glint;
    glint.addEllipse(QRectF(c.x() - r * 0.85, c.y() - r * 0.92, r * 1.5, r * 0.9));
    QPainterPath face;
    face.addEllipse(c, r, r);
    QLinearGradient g(0, c.y() - r, 0, c.y() - r * 0.1);
    g.setColorAt(0.0, QColor(255, 255, 255, alpha));
    g.setColorAt(1.0, QColor(255, 255, 255, 0));
    // Intersecting with the face keeps the offset ellipse inside the dial. The gradient fades to
    // clear at 0.1 r above the centre.
    p.fillPath(glint.intersected(face), g);
}

}  // namespace assetgen::dial
