#pragma once
// Where things sit on the betting coupon `veikkaus` (800 × 600): a printed
// betting slip lying on red velvet. The slip's left part, the stub, holds the
// five matches; a perforation parts it from the right part with the stake, the
// potential win and the buttons. When the coupon is settled only the stub
// shows, torn off, in the narrow settlement form at the left of the canvas.
// The pictures kuvat/veikkaus.jpg and kuvat/veikkaus_tulos.jpg are painted to
// these places.
#include <QRect>
#include <QSize>

namespace kirivo::ui::betting_layout {

// The whole slip, and its stub with the matches.
constexpr QRect kSlip(28, 22, 744, 556);
constexpr QRect kStub(28, 22, 372, 556);
constexpr int kPerforationX = 400;

// The narrow settlement form: the stub torn off along the perforation, on a
// strip of the same velvet.
constexpr QSize kNarrowForm(424, 600);

// The stub's printed header band, with the title over it.
constexpr QRect kStubHeader(40, 34, 348, 42);
constexpr QRect kTitle(48, 38, 332, 34);

// One row per match. Inside a row (canvas coordinates, from the row's top):
// the match number printed in the margin, the first car and its odds, "vs",
// the second car and its odds, and the pick box.
constexpr int kMatchTop = 88;
constexpr int kMatchStep = 96;
constexpr QSize kCarPicture(116, 54);
constexpr int kFirstCarX = 74;
constexpr int kSecondCarX = 218;
constexpr int kCarTop = 6;
constexpr int kOddsTop = 62;
constexpr int kOddsHeight = 22;
constexpr QRect kPickInRow(346, 20, 42, 42);
constexpr QPoint kNumberInRow(54, 34);  // the centre of the match number's ring

constexpr int MatchTop(int match) { return kMatchTop + match * kMatchStep; }
// Car 2m and car 2m+1 meet in match m.
constexpr QRect CarRect(int position) {
    return QRect(position % 2 == 0 ? kFirstCarX : kSecondCarX, MatchTop(position / 2) + kCarTop,
                 kCarPicture.width(), kCarPicture.height());
}
constexpr QRect OddsRect(int position) {
    return QRect(position % 2 == 0 ? kFirstCarX : kSecondCarX, MatchTop(position / 2) + kOddsTop,
                 kCarPicture.width(), kOddsHeight);
}
constexpr QRect PickRect(int match) { return kPickInRow.translated(0, MatchTop(match)); }
constexpr QPoint NumberCentre(int match) { return kNumberInRow + QPoint(0, MatchTop(match)); }
constexpr QPoint VersusCentre(int match) {
    return QPoint((kFirstCarX + kCarPicture.width() + kSecondCarX) / 2, MatchTop(match) + kCarTop + 27);
}

// The right part: its printed header with the coupon's name, the emblem,
// "Info?", the stake with "<" and ">", the potential win, the two buttons
// and the fine print at the foot.
constexpr QRect kCouponHeader(416, 34, 344, 58);
constexpr QRect kCouponName(428, 40, 320, 46);
constexpr QRect kEmblem(470, 104, 236, 120);
constexpr QRect kInfoButton(668, 246, 80, 30);
constexpr QRect kStakeCaption(430, 250, 200, 22);
constexpr QRect kStakeBox(430, 280, 318, 52);  // the printed frame round the stake row
constexpr QRect kLowerButton(438, 286, 44, 40);
constexpr QRect kStake(490, 286, 198, 40);
constexpr QRect kRaiseButton(696, 286, 44, 40);
constexpr QRect kWinCaption(430, 346, 318, 22);
constexpr QRect kWinBox(430, 374, 318, 52);
constexpr QRect kWin(438, 380, 302, 40);
constexpr QRect kHandInButton(430, 446, 180, 42);
constexpr QRect kCancelButton(618, 446, 130, 42);
constexpr QRect kFinePrint(430, 500, 318, 64);

}  // namespace kirivo::ui::betting_layout
