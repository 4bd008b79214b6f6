/*
 * Draws one hub gauge. Show takes a reading, keeps the tooltip current and asks for a repaint only
 * when the fraction or the warning changed. paintEvent then stacks the face pixmap, the lamp with
 * its glow when warning_ is set, the needle with its shadow turned to the clamped fraction, and
 * the hub cap on top.
 */
#include "ui/hub/car_gauge_view.h"

#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "ui/hub/hub_gauge_layout.h"

namespace kirivo::ui {

using namespace hub_gauge_layout;

CarGaugeView::CarGaugeView(const QPixmap& face, QWidget* parent) : QWidget(parent), face_(face) {
    // Leaves the widget's corners outside the painted face showing what lies beneath.
    setAttribute(Qt::WA_TranslucentBackground);
    resize(kGauge);
}

void CarGaugeView::Show(const GaugeReading& reading) {
    if (toolTip() != QString::fromStdString(reading.Tooltip)) setToolTip(QString::fromStdString(reading.Tooltip));
    // fraction_ starts at -1, so the first reading with any other fraction repaints.
    if (reading.Fraction == fraction_ && reading.Warning == warning_) return;
    fraction_ = reading.Fraction;
    warning_ = reading.Warning;
    update();
}

void CarGaugeView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(QRect(QPoint(0, 0), kGauge), face_);

    if (warning_) {
        // The glow spreads to three lamp radii and fades from half-opaque red to fully transparent
        // at its rim.
        QRadialGradient glow(kLamp, kLampRadius * 3);
        glow.setColorAt(0.0, QColor(255, 80, 50, 150));
        glow.setColorAt(1.0, QColor(255, 80, 50, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(kLamp, kLampRadius * 3, kLampRadius * 3);
        QRadialGradient lit(kLamp - QPointF(1, 1), kLampRadius);
        lit.setColorAt(0.0, QColor(0xff, 0xd0, 0xb0));
        lit.setColorAt(0.5, QColor(0xff, 0x40, 0x28));
        lit.setColorAt(1.0, QColor(0xb0, 0x18, 0x10));
        p.setBrush(lit);
        // The lit lamp sits 0.6 px inside the lamp radius, and its highlight is set 1 px up and
        // left of centre.
        p.drawEllipse(kLamp, kLampRadius - 0.6, kLampRadius - 0.6);
    }

    // The needle from the hub towards the figure, with a shadow under it.
    const double fraction = std::clamp(fraction_, 0.0, 1.0);
    // A fraction of 0.5 gives the angle halfway between kEmptyAngle and kFullAngle; 0 and 1 give
    // the two ends.
    const double degrees = kEmptyAngle + (kFullAngle - kEmptyAngle) * fraction;
    const double length = kFaceRadius - 6;
    p.save();
    p.translate(kCentre);
    // The needle is drawn along +x. With y pointing down, Qt rotates clockwise, so the negated
    // angle turns the needle counter-clockwise as degrees grow.
    p.rotate(-degrees);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    // The shadow is the needle's shape moved down about 2.5 px, widest at its tail 0.2 lengths
    // behind the hub and narrowing to the tip.
    p.drawPolygon(QPolygonF({QPointF(-length * 0.2, 1.6), QPointF(length, 0.9), QPointF(length, 1.9),
                             QPointF(-length * 0.2, 3.2)}));
    p.setBrush(QColor(0xff, 0x6a, 0x20));
    p.drawPolygon(QPolygonF({QPointF(-length * 0.2, -1.4), QPointF(length, -0.4), QPointF(length, 0.4),
                             QPointF(-length * 0.2, 1.4)}));
    // Restoring before the cap keeps the cap unrotated, so its highlight stays up and to the left
    // whatever the needle's angle.
    p.restore();
    QRadialGradient hub(kCentre - QPointF(0.8, 0.8), 4);
    hub.setColorAt(0.0, QColor(0x9a, 0xa2, 0xb0));
    hub.setColorAt(1.0, QColor(0x10, 0x12, 0x16));
    p.setBrush(hub);
    p.drawEllipse(kCentre, 3.4, 3.4);
}

}  // namespace kirivo::ui
