#include "ui/economy/magazine_screen.h"

#include <QPainter>

#include "economy/magazine.h"
#include "ui/style.h"
#include "ui/widgets.h"

namespace kirivo::ui {

MagazineScreen::MagazineScreen(const ScreenKit& kit, QWidget* parent) : GameScreen(kit, parent) {
    setFixedSize(800, 600);
    setStyleSheet(style::WidgetSheet());
    setAttribute(Qt::WA_OpaquePaintEvent);
    background_ = pictures_.Get(QStringLiteral("kuvat/lehti.jpg"), QSize(800, 600));
    leave_ = AddActionButton(QStringLiteral("Poistu"), QRect(650, 550, 130, 34), [this] { game_.Magazine().Leave(); });
}

void MagazineScreen::Sync() {}

void MagazineScreen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(rect(), background_);
}

}  // namespace kirivo::ui
