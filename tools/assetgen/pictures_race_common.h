#pragma once
// Small helpers the race pictures share: the strip, the screens around it and
// the parts laid over them all shade, blend and letter things the same way.
#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QString>

namespace assetgen::art::race {

inline constexpr double kPi = 3.14159265358979323846;

inline QColor Shade(const QColor& c, double k) {
    // k > 0 towards white, k < 0 towards black.
    if (k >= 0)
        return QColor::fromRgbF(c.redF() + (1 - c.redF()) * k, c.greenF() + (1 - c.greenF()) * k, c.blueF() + (1 - c.blueF()) * k, c.alphaF());
    return QColor::fromRgbF(c.redF() * (1 + k), c.greenF() * (1 + k), c.blueF() * (1 + k), c.alphaF());
}

inline QColor Blend(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

// The outline of `text` in `font`, centred on `centre`.
inline QPainterPath TextPath(const QString& text, const QFont& font, QPointF centre) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF b = path.boundingRect();
    path.translate(centre - b.center());
    return path;
}

}  // namespace assetgen::art::race
