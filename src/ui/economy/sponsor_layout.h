#pragma once
// Where things sit on the sponsor screen `spon` (800 × 600). The background
// kuvat/spontausta.jpg paints the two panels and the title from these, the
// asset generator draws the logos, the tank and the bottles at these sizes,
// and the screen puts its widgets on them.
#include <QRect>

namespace kirivo::ui::sponsor_layout {

// Title painted by the background at the top left, and the heading line that
// names the two halves right below it.
constexpr QRect kTitle(12, 4, 440, 36);
constexpr QRect kHeading(10, 44, 780, 18);

// The sponsors on the left, fuel and nitrous on the right.
constexpr QRect kSponsorPanel(10, 66, 486, 524);
constexpr QRect kFuelPanel(504, 66, 286, 524);

// The sponsors' logos: five a row in the order of their sticker numbers, so
// each row of the board is one tier of sponsors and the champions' logo sits
// alone in the middle of the last row.
constexpr QSize kLogo(88, 46);
constexpr int kLogoColumns = 5;
constexpr QPoint kLogoTopLeft(22, 80);
constexpr int kLogoColumnStep = 94;
constexpr int kLogoRowStep = 54;
constexpr QRect LogoRect(int sponsor) {
    const int i = sponsor - 1;
    const int row = i / kLogoColumns;
    // The lone last logo stands in the middle column.
    const int column = row == 5 ? 2 : i % kLogoColumns;
    return QRect(kLogoTopLeft.x() + column * kLogoColumnStep, kLogoTopLeft.y() + row * kLogoRowStep, kLogo.width(),
                 kLogo.height());
}
// The band under the board with the offer being looked at.
constexpr QRect kOfferBand(18, 408, 470, 176);
// The chosen logo `Logokuva`, twice the board's size; the pictures are drawn at this size.
constexpr QSize kLogoLarge(176, 92);
constexpr QRect kChosenLogo(28, 420, 176, 92);
constexpr QRect kChosenName(220, 424, 262, 30);
constexpr QRect kPayCaption(220, 470, 76, 30);
constexpr QRect kPay(298, 470, 132, 30);
constexpr QRect kPayUnit(438, 474, 44, 22);
constexpr QRect kAcceptButton(28, 534, 220, 38);
constexpr QRect kCancelButton(262, 534, 220, 38);

// The fuel gauge: a glass column in a steel frame. The bar that covers the
// fuel from the top is as high as `TankRoom` tenths: 222 pixels is empty.
constexpr QRect kTank(520, 78, 104, 300);
constexpr QRect kTankWindow(30, 52, 58, 222);  // inside the tank picture
constexpr double kTankRoomPerPixel = 10;
// The fuel buttons beside the gauge, each at the foot of a plate whose top
// the background fills with a picture of what it buys: the pump's nozzle and
// the fuel company's contract.
constexpr QRect kFillUpPlate(630, 78, 156, 136);
constexpr QRect kFillUpButton(636, 172, 144, 34);
constexpr QRect kContractPlate(630, 224, 156, 154);
constexpr QRect kContractButton(636, 336, 144, 34);

// Nitrous: five bottles in their rack, the button and the bottles left.
constexpr QRect kBottles(520, 390, 262, 96);
constexpr QRect kNitrousButton(520, 494, 262, 34);
constexpr QRect kUsesLabel(526, 530, 250, 18);
constexpr QRect kCloseButton(652, 552, 130, 32);

}  // namespace kirivo::ui::sponsor_layout
