#pragma once
// The start screen `Alku`: name, level, decade, sound switches, and the loading panel with its bar.
#include <QWidget>
#include <functional>

#include "game.h"
#include "ui/pictures.h"

namespace kirivo::ui {

class StartScreen : public QWidget {
    Q_OBJECT
public:
    // `changed` runs after every event that may have changed the game.
    StartScreen(Game& game, Pictures& pictures, std::function<void()> changed, QWidget* parent = nullptr);
    // Makes every widget show what the game holds.
    void Sync();

private:
    Game& game_;
    Pictures& pictures_;
    std::function<void()> changed_;
};

}  // namespace kirivo::ui
