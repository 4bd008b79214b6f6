#pragma once
// The bracket screen `cup` of every knockout competition: the competition's
// caption as the title, the sixteen entrants and the later rounds on the name
// plates of the tree, the trophy on its plinth, the heat counter and the four
// buttons. The player's plates are lit and the way already driven glows
// amber; the plate of the player's next heat is filled in amber and its
// opponent ringed in red.
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <array>
#include <string>

#include "ui/game_screen.h"

namespace kirivo::ui {

class BracketPlate;
class BracketTitle;

class BracketScreen : public GameScreen {
    Q_OBJECT
public:
    BracketScreen(const ScreenKit& kit, QWidget* parent);
    void Sync() override;

    // Plate 0..30: round one 0..15 (the player first), then the later rounds
    // in their order, the winner last.
    QLabel* Plate(int index) const;
    // Whether a plate is lit as the player's, and which one is the next heat's.
    bool PlayersPlate(int index) const;
    bool NextHeatPlate(int index) const;
    bool NextOpponentPlate(int index) const;
    QLabel* Title() const;
    QLabel* Trophy() const { return trophy_; }
    QLabel* HeatCaption() const { return heatCaption_; }
    QLabel* HeatNumber() const { return heatNumber_; }
    QPushButton* NextHeatButton() const { return nextHeat_; }
    QPushButton* GiveUpButton() const { return giveUp_; }
    QPushButton* InfoButton() const { return info_; }
    QPushButton* RefuelButton() const { return refuel_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void ShowTrophy(const std::string& stem);

    BracketTitle* title_ = nullptr;
    std::array<BracketPlate*, 31> plates_{};
    QLabel* trophy_ = nullptr;
    std::string trophyShown_;
    QLabel* heatCaption_ = nullptr;
    QLabel* heatNumber_ = nullptr;
    QPushButton* nextHeat_ = nullptr;
    QPushButton* giveUp_ = nullptr;
    QPushButton* info_ = nullptr;
    QPushButton* refuel_ = nullptr;
    int heatShown_ = 0;  // the heat the lit ways were painted for
};

}  // namespace kirivo::ui
