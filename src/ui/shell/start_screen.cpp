#include "ui/shell/start_screen.h"

namespace kirivo::ui {

StartScreen::StartScreen(Game& game, Pictures& pictures, std::function<void()> changed, QWidget* parent)
    : QWidget(parent), game_(game), pictures_(pictures), changed_(std::move(changed)) {}

void StartScreen::Sync() {}

}  // namespace kirivo::ui
