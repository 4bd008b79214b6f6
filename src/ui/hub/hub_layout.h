#pragma once
// Where things sit on the hub's 800 × 600 canvas. The background picture
// paints its panels from these, and the hub screen puts its widgets on them,
// so the two can never drift apart.
#include <QRect>

namespace kirivo::ui::hub_layout {

constexpr int kMenuX = 10;
constexpr int kMenuY = 42;
constexpr int kMenuStep = 36;
constexpr QSize kMenuButton(160, 34);
constexpr QRect kVisa(640, 10, 140, 46);
constexpr QRect kMoneyPanel(190, 8, 200, 50);
constexpr QRect kDatePanel(400, 8, 220, 50);
constexpr QRect kShowroom(190, 70, 370, 190);
constexpr QRect kEditPictureButton(482, 78, 70, 24);  // "Editoi", in the showroom's corner
constexpr QRect kFiguresPanel(575, 70, 215, 260);
constexpr QRect kDriverPanel(190, 270, 370, 60);
constexpr QRect kLogPanel(190, 340, 370, 250);
constexpr QRect kInfoPanel(575, 340, 215, 250);
constexpr QRect kGaragePanel(185, 65, 610, 530);
// Inside the garage panel (panel coordinates): the car in use standing in
// the parking bay, the two drive buttons under it, the list of parked cars
// with the chosen file, and the honour-board button.
constexpr QRect kGarageCar(130, 300, 240, 110);
constexpr QRect kGarageCarName(110, 414, 280, 22);
constexpr QRect kDriveInButton(110, 440, 136, 32);   // "Aja talliin   >"
constexpr QRect kDriveOutButton(254, 440, 136, 32);  // "<    Ulos tallista"
constexpr QRect kGarageListPanel(410, 262, 186, 206);
constexpr QRect kGarageListCaption(420, 268, 170, 20);  // "Autotallin autot"
constexpr QRect kGarageList(420, 290, 166, 126);
constexpr QRect kChosenCaption(420, 420, 60, 20);       // "Valittu:"
constexpr QRect kChosenName(420, 440, 166, 20);
constexpr QRect kTopTenButton(20, 480, 150, 32);        // "Top 10 Pisteet"
constexpr QRect kRecordsButton(180, 480, 130, 32);      // "Ennätykset"
// The engine workshop panel `työstö` takes the same place as the garage.
// Inside it (panel coordinates): the sixteen jobs in two columns of eight
// plates, and "Sulje" at the bottom right.
constexpr QRect kWorkshopPanel(185, 65, 610, 530);
constexpr QPoint kWorkshopJobsTopLeft(16, 64);
constexpr QSize kWorkshopJobPlate(282, 46);
constexpr int kWorkshopColumnStep = 296;
constexpr int kWorkshopRowStep = 52;
constexpr QRect kWorkshopClose(490, 484, 100, 32);
// The loan shark's panel `Kiskuri` hangs under the card button. Inside it
// (panel coordinates): the heading, the back room, one plate per loan with the
// offer's lines and its button, the plate with the debt, and "Poistu".
constexpr QRect kLoanSharkPanel(380, 66, 410, 526);
constexpr QRect kLoanHeadingBox(14, 8, 382, 36);
constexpr QRect kLoanDen(12, 48, 386, 150);
constexpr QRect kLoanPlate(12, 208, 386, 70);  // the first loan's; the others follow below
constexpr int kLoanPlateStep = 78;
constexpr QPoint kLoanLinesInset(16, 7);       // the first line of a plate's lines
constexpr int kLoanLineStep = 19;
constexpr QRect kLoanButton(270, 19, 104, 32);  // in its plate
constexpr QRect kLoanDebtPlate(12, 442, 250, 72);
constexpr QRect kLoanDebt(28, 470, 170, 36);
constexpr QRect kLoanLeave(282, 474, 116, 36);

}  // namespace kirivo::ui::hub_layout
