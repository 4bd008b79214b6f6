#pragma once
// Where things sit on the magazine `Lehti` (800 × 600): the cover
// lying on the desk at the left, the open news page at the right, and the two
// panels of paper that come over them. The background kuvat/lehti.jpg and the
// panel pictures in kuvat/lehti/ are painted to these places.
#include <QRect>
#include <QSize>

namespace kirivo::ui::magazine_layout {

// The cover, turned a little on the desk; the cover pictures are drawn at its size.
constexpr QRect kCover(34, 80, 300, 408);
constexpr QSize kCoverPicture(300, 408);
constexpr double kCoverTilt = -3.0;  // degrees

// The open news page, and the news text printed on it under the page's header.
constexpr QRect kPage(372, 16, 412, 568);
constexpr QRect kPageHeader(392, 28, 372, 44);
constexpr QRect kNews(392, 86, 372, 232);
// Below the news the page prints a photograph and a column; the own adverts
// panel comes over them.
constexpr QRect kPagePhoto(392, 334, 180, 126);
constexpr QRect kPageColumn(584, 334, 180, 184);

// The buttons along the foot of the page.
constexpr QRect kSalesButton(392, 536, 138, 34);
constexpr QRect kOwnAdvertsButton(538, 536, 112, 34);
constexpr QRect kLeaveButton(658, 536, 106, 34);

// The sales column: a page of readers' adverts over the cover. Inside it,
// relative to the panel: the printed header, the list, and the order coupon
// with the picked part, its price, the postage and the total.
constexpr QRect kSalesPanel(18, 18, 338, 566);
constexpr QSize kSalesPicture(338, 566);
constexpr int kSalesHeaderHeight = 66;
constexpr QRect kSalesHeading(18, 74, 302, 22);
constexpr QRect kAdvertList(14, 98, 310, 282);
constexpr QRect kCoupon(12, 392, 314, 160);
constexpr int kCouponRowX = 26;
constexpr int kCouponRowWidth = 286;
constexpr int kCouponFigureWidth = 90;  // the figures sit at the right end of their rows
constexpr int kCouponRowTop = 406;
constexpr int kCouponRowStep = 28;
constexpr int kCouponRowHeight = 22;
constexpr QRect CouponRow(int row) {
    return QRect(kCouponRowX, kCouponRowTop + row * kCouponRowStep, kCouponRowWidth, kCouponRowHeight);
}
constexpr QRect CouponFigure(int row) {
    return QRect(kCouponRowX + kCouponRowWidth - kCouponFigureWidth, kCouponRowTop + row * kCouponRowStep,
                 kCouponFigureWidth, kCouponRowHeight);
}
constexpr QRect kOrderButton(172, 504, 140, 34);

// The player's own adverts: a card over the foot of the news page.
constexpr QRect kOwnPanel(382, 324, 392, 200);
constexpr QSize kOwnPicture(392, 200);
constexpr QRect kOwnHeading(20, 14, 352, 24);
constexpr QRect kOwnList(20, 42, 352, 110);
constexpr QRect kOwnTotalCaption(20, 158, 190, 30);
constexpr QRect kOwnTotal(210, 158, 70, 30);
constexpr QRect kOwnCloseButton(282, 156, 90, 32);

}  // namespace kirivo::ui::magazine_layout
