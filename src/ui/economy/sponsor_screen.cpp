#include "ui/economy/sponsor_screen.h"

#include <QPainter>

#include "economy/sponsors.h"
#include "ui/style.h"
#include "ui/widgets.h"

namespace kirivo::ui {

SponsorScreen::SponsorScreen(const ScreenKit& kit, QWidget* parent) : GameScreen(kit, parent) {
    setFixedSize(800, 600);
    setStyleSheet(style::WidgetSheet());
    setAttribute(Qt::WA_OpaquePaintEvent);
    background_ = pictures_.Get(QStringLiteral("kuvat/spontausta.jpg"), QSize(800, 600));
    close_ = AddActionButton(QStringLiteral("Sulje"), QRect(650, 550, 130, 34), [this] { game_.Sponsors().Close(); });
}

void SponsorScreen::Sync() {}

void SponsorScreen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(rect(), background_);
}

}  // namespace kirivo::ui
