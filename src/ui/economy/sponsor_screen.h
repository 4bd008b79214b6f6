#pragma once
// The sponsor screen `spon`: sponsor logos on the left, the fuel tank, the fuel
// contract and the nitrous bottles on the right.
#include <QPixmap>
#include <QPushButton>

#include "ui/game_screen.h"

namespace kirivo::ui {

class SponsorScreen : public GameScreen {
    Q_OBJECT
public:
    SponsorScreen(const ScreenKit& kit, QWidget* parent);
    void Sync() override;

    QPushButton* CloseButton() const { return close_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPixmap background_;
    QPushButton* close_ = nullptr;
};

}  // namespace kirivo::ui
