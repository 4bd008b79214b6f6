#pragma once
// The class competitions `Osa`: the five classes with their trophies, the
// chosen class's description, fee and horsepower limit, and the way into its
// bracket or on to the world tour.
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>

#include "racing/class_competitions.h"
#include "ui/game_screen.h"

namespace kirivo::ui {

class ClassScreen : public GameScreen {
    Q_OBJECT
public:
    ClassScreen(const ScreenKit& kit, QWidget* parent);
    void Sync() override;

    // The class buttons in their order, 0..4.
    QPushButton* ClassButton(int i) const { return classes_[static_cast<std::size_t>(i)]; }
    QLabel* TrophyIcon(int i) const { return icons_[static_cast<std::size_t>(i)]; }
    QPlainTextEdit* Description() const { return description_; }
    QLabel* ChosenTrophy() const { return chosenTrophy_; }
    QLabel* FeeLabel() const { return fee_; }
    QLabel* LimitLabel() const { return limit_; }
    QPushButton* EnterButton() const { return enter_; }
    QPushButton* LeaveButton() const { return leave_; }
    QPushButton* WorldCupButton() const { return worldCup_; }
    QPushButton* InfoButton() const { return info_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::array<QPushButton*, kClassCount> classes_{};
    std::array<QLabel*, kClassCount> icons_{};
    // Each class's trophy as it stands on the shelf, and greyed while still to be won.
    std::array<QPixmap, kClassCount> wonIcons_{};
    std::array<QPixmap, kClassCount> openIcons_{};
    std::array<int, kClassCount> iconShown_{-1, -1, -1, -1, -1};
    int chosenShown_ = -2;
    QPlainTextEdit* description_ = nullptr;
    QLabel* chosenTrophy_ = nullptr;
    QLabel* fee_ = nullptr;
    QLabel* limit_ = nullptr;
    QLabel* feeUnit_ = nullptr;
    QLabel* limitUnit_ = nullptr;
    QPushButton* enter_ = nullptr;
    QPushButton* leave_ = nullptr;
    QPushButton* worldCup_ = nullptr;
    QPushButton* info_ = nullptr;
};

}  // namespace kirivo::ui
