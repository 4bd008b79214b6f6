/*
 * Paints the player's money on a dark rounded plate with an amber tab on the top edge, a caption
 * on the left and the figure "<money> mk" on the right. Show stores the figure and repaints only
 * when it differs from the one shown. The first call always repaints because shown_ starts false.
 */
#include "ui/cars/money_plate.h"

#include <QPainter>

#include "ui/style.h"

namespace kirivo::ui {

MoneyPlate::MoneyPlate(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    setObjectName(QStringLiteral("Rahatilanne"));
    setToolTip(QStringLiteral("Rahatilanne"));
}

void MoneyPlate::Show(int money) {
    // A repeat of the shown figure returns early without a repaint.
    if (shown_ && money == money_) return;
    shown_ = true;
    money_ = money;
    update();
}

QString MoneyPlate::Figure() const { return QStringLiteral("%1 mk").arg(money_); }

void MoneyPlate::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF plate = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient fill(0, 0, 0, height());
    fill.setColorAt(0, QColor(0x22, 0x28, 0x35, 240));
    fill.setColorAt(1, QColor(0x12, 0x15, 0x1c, 240));
    p.setPen(QPen(style::kBorder, 1));
    p.setBrush(fill);
    p.drawRoundedRect(plate, 5, 5);
    // The amber tab the hub's panels carry on their top edge.
    p.setPen(Qt::NoPen);
    p.setBrush(style::kAmber);
    // The tab is 26 px wide at x 8, hugging the top edge.
    p.drawRoundedRect(QRectF(8, 0.5, 26, 2.5), 1, 1);

    // Caption and figure share one box 10 px inside each side, one aligned left and the other
    // right.
    const QRect inside = rect().adjusted(10, 0, -10, 0);
    p.setFont(style::Font(11));
    p.setPen(style::kDim);
    p.drawText(inside, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Rahatilanne"));
    p.setFont(style::Font(16, true));
    // In the red, the figure says so in red.
    p.setPen(money_ < 0 ? style::kRed : style::kAmber);
    p.drawText(inside, Qt::AlignRight | Qt::AlignVCenter, Figure());
}

}  // namespace kirivo::ui
