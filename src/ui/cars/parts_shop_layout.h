#pragma once
// Where things sit on the parts shop `Tekniikka` (800 × 600). The background
// kuvat/tekniikka.jpg paints the four column panels from these, and the shop
// screen puts its widgets on them.
#include <QRect>

namespace kirivo::ui::parts_shop_layout {

// Title "Tekniikka" painted by the background at the top left.
constexpr QRect kTitle(12, 4, 300, 34);
// The heading line (installed - for sale - picture - own stock) right below it.
constexpr QRect kHeading(10, 42, 780, 18);

// Four columns: installed parts, the shop's lists, the picture with the
// buttons, and the player's own stock.
constexpr QRect kInstalledPanel(10, 64, 190, 526);
constexpr QRect kListsPanel(206, 64, 190, 526);
constexpr QRect kPicturePanel(402, 64, 190, 526);
constexpr QRect kStockPanel(598, 64, 192, 526);

// Fourteen rows, one per category in code order; a removal label and the
// shop list of the same category share a row. The stereo label is row 14.
constexpr int kRowTop = 74;
constexpr int kRowStep = 34;
constexpr int kRowHeight = 28;
constexpr QRect RowIn(QRect panel, int row) {
    return QRect(panel.x() + 8, kRowTop + row * kRowStep, panel.width() - 16, kRowHeight);
}

// The picture frame `Kuva`; category pictures are drawn at this size.
constexpr QRect kPictureFrame(412, 74, 170, 130);
constexpr QSize kCategoryPicture(170, 130);

// The stock list `osat` inside its panel, under a small heading.
constexpr QRect kStockList(606, 100, 176, 482);

// The asking-price panel `Kysymys`, over the middle of the screen.
constexpr QRect kAskingPanel(290, 220, 240, 140);

}  // namespace kirivo::ui::parts_shop_layout
