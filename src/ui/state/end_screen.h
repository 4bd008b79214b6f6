#pragma once
// The end screen `Loppu`: the closing text, and quitting or carrying on a level up.
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>
#include <functional>

#include "game.h"
#include "ui/pictures.h"

namespace kirivo::ui {

class EndScreen : public QWidget {
    Q_OBJECT
public:
    // `changed` runs after every event that may have changed the game.
    EndScreen(Game& game, Pictures& pictures, std::function<void()> changed, QWidget* parent = nullptr);
    // Makes every widget show what the game holds.
    void Sync();

    QLabel* Title() const { return title_; }
    QLabel* ClosingText() const { return text_; }
    QLabel* MissedLine() const { return missed_; }
    QPushButton* QuitButton() const { return quit_; }
    QPushButton* ContinueButton() const { return continue_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPushButton* AddButton(const QString& text, QRect geometry);
    // The largest type in which the whole text fits its panel.
    void FitText();

    Game& game_;
    Pictures& pictures_;
    std::function<void()> changed_;
    QPixmap background_;
    QLabel* title_ = nullptr;
    QLabel* text_ = nullptr;
    QLabel* missed_ = nullptr;
    QPushButton* quit_ = nullptr;
    QPushButton* continue_ = nullptr;
};

}  // namespace kirivo::ui
