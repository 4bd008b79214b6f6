#pragma once
// Where the records page of the garage panel puts its words, shared with the
// picture generator so the painted plates and wells sit under the labels.
// Coordinates are inside the 610 × 530 garage panel.
#include <QRect>

namespace kirivo::ui::records_layout {

constexpr QSize kPage(610, 530);
// The title plate across the top.
constexpr QRect kTitlePlate(18, 12, 574, 46);
// The well of the cars' bests: a header band and the rows under it.
constexpr QRect kTableWell(18, 68, 574, 258);
constexpr QRect kTableHeader(24, 72, 562, 26);
constexpr QRect kTableRows(24, 100, 562, 220);
constexpr int kRowHeight = 22;
// The columns of a row, as x and width inside the rows' area.
constexpr int kCarColumnX = 8, kCarColumnW = 212;
constexpr int kQuarterColumnX = 224, kQuarterColumnW = 96;
constexpr int kTrapColumnX = 324, kTrapColumnW = 120;
constexpr int kLongColumnX = 448, kLongColumnW = 106;
// The six totals of the career, three across and two down.
constexpr QRect kTotalsPlate(18, 336, 574, 132);
constexpr int kTotalCellW = 182, kTotalCellH = 56, kTotalGap = 8;
constexpr QRect TotalCell(int index) {
    return QRect(kTotalsPlate.x() + 8 + (index % 3) * (kTotalCellW + kTotalGap),
                 kTotalsPlate.y() + 8 + (index / 3) * (kTotalCellH + kTotalGap), kTotalCellW, kTotalCellH);
}
constexpr QRect kBackButton(490, 480, 100, 32);
constexpr QRect kCarsCount(22, 484, 440, 24);

}  // namespace kirivo::ui::records_layout
