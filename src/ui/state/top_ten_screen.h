#pragma once
// The honour board "Kunniataulukko Top 10 Kuljettajat".
#include <QWidget>
#include <functional>

#include "game.h"
#include "ui/pictures.h"

namespace kirivo::ui {

class TopTenScreen : public QWidget {
    Q_OBJECT
public:
    // `changed` runs after every event that may have changed the game.
    TopTenScreen(Game& game, Pictures& pictures, std::function<void()> changed, QWidget* parent = nullptr);
    // Makes every widget show what the game holds.
    void Sync();

private:
    Game& game_;
    Pictures& pictures_;
    std::function<void()> changed_;
};

}  // namespace kirivo::ui
