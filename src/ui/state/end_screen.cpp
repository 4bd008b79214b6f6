#include "ui/state/end_screen.h"

namespace kirivo::ui {

EndScreen::EndScreen(Game& game, Pictures& pictures, std::function<void()> changed, QWidget* parent)
    : QWidget(parent), game_(game), pictures_(pictures), changed_(std::move(changed)) {}

void EndScreen::Sync() {}

}  // namespace kirivo::ui
