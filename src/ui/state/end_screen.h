#pragma once
// The end screen `Loppu`: the closing text, and quitting or carrying on a level up.
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

#include "ui/game_screen.h"

namespace kirivo::ui {

class EndScreen : public GameScreen {
    Q_OBJECT
public:
    EndScreen(const ScreenKit& kit, QWidget* parent);
    void Sync() override;

    QLabel* Title() const { return title_; }
    QLabel* ClosingText() const { return text_; }
    QLabel* MissedLine() const { return missed_; }
    QPushButton* QuitButton() const { return quit_; }
    QPushButton* ContinueButton() const { return continue_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    // The largest type in which the whole text fits its panel.
    void FitText();

    QLabel* title_ = nullptr;
    QLabel* text_ = nullptr;
    QLabel* missed_ = nullptr;
    QPushButton* quit_ = nullptr;
    QPushButton* continue_ = nullptr;
};

}  // namespace kirivo::ui
