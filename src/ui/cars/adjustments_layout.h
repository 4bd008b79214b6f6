#pragma once
// Where things sit on the adjustments screen `Säädöt` (800 × 600). The
// background kuvat/säädöt.jpg paints the panels from these, and the screen
// puts its sliders, read-outs and boxes on them.
#include <QRect>

namespace kirivo::ui::adjustments_layout {

// Title "Autosi säädöt" painted by the background at the top left.
constexpr QRect kTitle(12, 4, 400, 36);

// The chassis: the side view `Tausta` between the front (left) and rear
// (right) clearance sliders, with their read-outs under them.
constexpr QRect kChassisPanel(10, 48, 390, 342);
constexpr QRect kSideView(70, 60, 260, 280);
// In the side view: the wheel pair goes at (20, 65) and the body at
// (13, 53 − lift); the floor under the tyres is at this height.
constexpr QSize kWheelArt(200, 200);
constexpr QSize kBodyArt(228, 200);
constexpr int kSideViewFloorY = 255;

// Tyre pressures: "ILMANPAINE", both tyres with their pictures and sliders.
constexpr QRect kPressurePanel(410, 48, 380, 200);
constexpr QSize kTyrePicture(70, 90);

// Gearing, ignition timing and boost.
constexpr QRect kEnginePanel(410, 256, 380, 134);

// Nitrous: mixture, nozzle and the system check.
constexpr QRect kNitrousPanel(10, 398, 390, 146);

// Gauges and computer speed.
constexpr QRect kGaugePanel(410, 398, 380, 146);

// "Info 5 mk" and "Sulje" along the bottom.
constexpr QRect kInfoButton(410, 552, 180, 38);
constexpr QRect kCloseButton(610, 552, 180, 38);

}  // namespace kirivo::ui::adjustments_layout
