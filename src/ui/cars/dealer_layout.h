#pragma once
// Where things sit on the dealer's 800 × 600 page. The asphalt background
// paints its parking bays and counter from these, and the dealer screen puts
// its widgets on them.
#include <QRect>

namespace kirivo::ui::dealer_layout {

// Title strip along the top.
constexpr QRect kTitleStrip(0, 0, 800, 30);

// The lot: one parking bay per catalogue car, row by row in catalogue order.
constexpr int kColumns = 10;
constexpr int kRows = 11;
constexpr int kLotX = 0;
constexpr int kLotY = 32;
constexpr QSize kBay(80, 42);
constexpr QSize kCarPicture(76, 38);  // the small side view, centred in its bay

constexpr QRect BayRect(int row) {
    return QRect(kLotX + (row % kColumns) * kBay.width(), kLotY + (row / kColumns) * kBay.height(), kBay.width(),
                 kBay.height());
}
constexpr QRect CarRect(int row) {
    return QRect(BayRect(row).x() + (kBay.width() - kCarPicture.width()) / 2,
                 BayRect(row).y() + (kBay.height() - kCarPicture.height()) / 2, kCarPicture.width(),
                 kCarPicture.height());
}

// The counter along the bottom.
constexpr QRect kCounter(0, 498, 800, 102);
constexpr QRect kOwnedCar(12, 504, 176, 80);     // `Auto`
constexpr QRect kOwnedCaption(12, 582, 176, 16);  // "Omistamasi auto"
constexpr QRect kOwnCar(200, 504, 150, 80);      // `Oma`, the edited car's place
constexpr QRect kSellButton(372, 528, 130, 36);
constexpr QRect kEditorButton(512, 528, 130, 36);
constexpr QRect kCloseButton(652, 528, 130, 36);

}  // namespace kirivo::ui::dealer_layout
