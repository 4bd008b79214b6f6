#pragma once
// The loan shark's panel `Kiskuri` over the hub.
#include <QPushButton>

#include "ui/game_screen.h"

namespace kirivo::ui {

class LoanSharkPanel : public GameScreen {
    Q_OBJECT
public:
    LoanSharkPanel(const ScreenKit& kit, QWidget* parent);
    void Sync() override;

    QPushButton* LeaveButton() const { return leave_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPushButton* leave_ = nullptr;
};

}  // namespace kirivo::ui
