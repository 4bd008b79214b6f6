#pragma once
// The dialog "Tilanteet" (`Asetukset`): the save files, their preview, and saving, loading, deleting and starting over.
#include <QWidget>
#include <functional>

#include "game.h"
#include "ui/pictures.h"

namespace kirivo::ui {

class SaveDialog : public QWidget {
    Q_OBJECT
public:
    // `changed` runs after every event that may have changed the game.
    SaveDialog(Game& game, Pictures& pictures, std::function<void()> changed, QWidget* parent = nullptr);
    // Makes every widget show what the game holds.
    void Sync();

private:
    Game& game_;
    Pictures& pictures_;
    std::function<void()> changed_;
};

}  // namespace kirivo::ui
