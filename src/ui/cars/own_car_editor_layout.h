#pragma once
// Where things sit on the own-car editor's 800 × 600 page. The background
// picture paints its panels, the drawing board and the counter from these,
// and the editor screen puts its widgets on them.
#include <QRect>

namespace kirivo::ui::own_car_editor_layout {

// Title strip along the top, as on the dealer's page.
constexpr QRect kTitleStrip(0, 0, 800, 30);

// The parts panel: a row per rating, then the drive and the weight, each a
// button with its value beside it.
constexpr QRect kPartsPanel(12, 40, 330, 408);
constexpr int kRowX = 28;
constexpr int kRowTop = 56;
constexpr int kRowStep = 46;
constexpr int kDriveRowGap = 12;  // between the six ratings and the drive
constexpr QSize kRowButton(150, 34);
constexpr int kValueX = 190;
constexpr QSize kValueBox(136, 34);

constexpr QRect RowButton(int row) {
    return QRect(QPoint(kRowX, kRowTop + row * kRowStep + (row >= 6 ? kDriveRowGap : 0)), kRowButton);
}
constexpr QRect RowValue(int row) {
    return QRect(QPoint(kValueX, RowButton(row).y()), kValueBox);
}

// The price plate under the parts: "Auton hinta:" and the price.
constexpr QRect kPricePlate(12, 458, 330, 64);
constexpr QRect kPriceCaption(28, 464, 200, 18);
constexpr QRect kPrice(28, 482, 230, 34);
constexpr QRect kPriceUnit(262, 490, 40, 22);

// The drawing board where the chosen body stands; its floor line.
constexpr QRect kBoard(356, 40, 432, 216);
constexpr int kBoardFloorY = 230;
constexpr QRect kBody(366, 54, 412, 184);  // `omaauto`: the picture's bottom 8 px under the floor line

// The body files: heading, list and the chosen file.
constexpr QRect kFilesPanel(356, 266, 432, 256);
constexpr QRect kFilesCaption(372, 272, 300, 22);
constexpr QRect kFileList(372, 298, 400, 178);
constexpr QRect kChosenCaption(372, 488, 70, 24);
constexpr QRect kChosenFile(446, 486, 326, 28);

// The counter along the bottom with the three buttons.
constexpr QRect kCounter(0, 532, 800, 68);
constexpr QRect kInfoButton(20, 546, 110, 40);
constexpr QRect kPutOnSaleButton(358, 546, 236, 40);
constexpr QRect kBackButton(606, 546, 180, 40);

}  // namespace kirivo::ui::own_car_editor_layout
