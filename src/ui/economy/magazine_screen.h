#pragma once
// The magazine `Lehti`: its cover, the news of the week, the sales column and
// the player's own adverts.
#include <QPixmap>
#include <QPushButton>

#include "ui/game_screen.h"

namespace kirivo::ui {

class MagazineScreen : public GameScreen {
    Q_OBJECT
public:
    MagazineScreen(const ScreenKit& kit, QWidget* parent);
    void Sync() override;

    QPushButton* LeaveButton() const { return leave_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPixmap background_;
    QPushButton* leave_ = nullptr;
};

}  // namespace kirivo::ui
