#pragma once
// The pieces every round gauge is drawn from: the chrome ring, the dark face,
// the glass's glint, a coloured band along the scale.
#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

namespace assetgen::dial {

// The point at radius `r` from `c`, `deg` degrees anticlockwise from three o'clock.
QPointF Polar(QPointF c, double r, double deg);

// A slice of a ring round `c` between two radii, from angle `from` to `to`
// in degrees (anticlockwise, as Qt's arcs run).
QPainterPath ArcBand(QPointF c, double outer, double inner, double from, double to);

// A chrome ring round a gauge face.
void ChromeBezel(QPainter& p, QPointF c, double outer, double inner);

// The face, lit from above; `centre` is its lightest shade.
void Face(QPainter& p, QPointF c, double r, const QColor& centre);

// The glass's reflection over the top of the face.
void GlassGlint(QPainter& p, QPointF c, double r, int alpha);

}  // namespace assetgen::dial
