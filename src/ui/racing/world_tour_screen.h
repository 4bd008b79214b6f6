#pragma once
// The world tour's map `Maailma`: a flag over each country still to be won
// and, once they all are, the world cup's banner. The pointer on a flag tells
// its competition's name, limit and fee beside the enlarged flag; a click
// enters it.
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <array>

#include "racing/world_tour.h"
#include "ui/game_screen.h"

namespace kirivo::ui {

class PlaceFlag;

class WorldTourScreen : public GameScreen {
    Q_OBJECT
public:
    WorldTourScreen(const ScreenKit& kit, QWidget* parent);
    void Sync() override;

    QWidget* Place(WorldPlace place) const;
    QLabel* NameLabel() const { return name_; }
    QLabel* LimitLabel() const { return limit_; }
    QLabel* FeeLabel() const { return fee_; }
    QLabel* LargeFlag() const { return largeFlag_; }
    QPushButton* CloseButton() const { return close_; }

    // The pointer over a place, or over the bare map.
    void PointAt(WorldPlace place);
    void PointAway();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    std::array<PlaceFlag*, kWorldPlaceCount> places_{};
    std::array<QPixmap, kWorldPlaceCount> largeFlags_{};
    QLabel* name_ = nullptr;
    QLabel* limit_ = nullptr;
    QLabel* fee_ = nullptr;
    QLabel* largeFlag_ = nullptr;
    int largeFlagShown_ = -1;
    QPushButton* close_ = nullptr;
};

}  // namespace kirivo::ui
