#pragma once
// The hub's fuel and tyre gauges (in the season panel): where they sit, and
// the dial's geometry that both the painted face (tools/assetgen) and the
// needle the screen draws over it follow.
#include <QPointF>
#include <QRect>

namespace kirivo::ui::hub_gauge_layout {

constexpr QSize kGauge(86, 86);
constexpr QRect kFuelGauge(594, 458, 86, 86);
constexpr QRect kTyreGauge(690, 458, 86, 86);

// Inside a gauge: the dial's centre and face radius, the chrome ring round
// it, and the needle's sweep in degrees (0 to the right, anticlockwise) from
// empty or worn out to full or new.
constexpr QPointF kCentre(43, 43);
constexpr double kFaceRadius = 37;
constexpr double kBezelRadius = 41;
constexpr double kEmptyAngle = 180;
constexpr double kFullAngle = 0;
// The warning lamp under the needle's hub.
constexpr QPointF kLamp(43, 70);
constexpr double kLampRadius = 4;

}  // namespace kirivo::ui::hub_gauge_layout
