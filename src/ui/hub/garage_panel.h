#pragma once
// The garage panel `talli2` over the hub: the trophy shelf, the win and loss
// counters and its own "Sulje".
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <functional>

#include "game.h"
#include "ui/pictures.h"

namespace kirivo::ui {

class GaragePanel : public QWidget {
    Q_OBJECT
public:
    GaragePanel(Game& game, Pictures& pictures, std::function<void()> changed, QWidget* parent);
    void Sync();

    QLabel* TrophyLabel(Trophy t) const { return trophies_[static_cast<int>(t)]; }
    QLabel* Wins() const { return voitto_; }
    QLabel* Losses() const { return tappio_; }
    QLabel* ShelfHeading() const { return heading_; }
    QPushButton* CloseButton() const { return close_; }

protected:
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Game& game_;
    std::function<void()> changed_;
    QPixmap background_;
    std::array<QLabel*, kTrophyCount> trophies_{};
    QLabel* heading_ = nullptr;
    QLabel* voitto_ = nullptr;
    QLabel* tappio_ = nullptr;
    QPushButton* close_ = nullptr;
};

}  // namespace kirivo::ui
