#include "ui/hub/loan_shark_panel.h"

#include <QPainter>

#include "hub/loan_shark.h"
#include "ui/hub/hub_layout.h"
#include "ui/style.h"
#include "ui/widgets.h"

namespace kirivo::ui {

LoanSharkPanel::LoanSharkPanel(const ScreenKit& kit, QWidget* parent) : GameScreen(kit, parent) {
    setFixedSize(380, 300);
    move(300, 150);
    setStyleSheet(style::WidgetSheet());
    leave_ = AddActionButton(QStringLiteral("Poistu"), QRect(240, 250, 120, 32), [this] { game_.LoanShark().Leave(); });
}

void LoanSharkPanel::Sync() {}

void LoanSharkPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), style::kPanel);
}

}  // namespace kirivo::ui
