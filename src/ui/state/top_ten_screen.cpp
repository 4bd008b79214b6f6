#include "ui/state/top_ten_screen.h"

namespace kirivo::ui {

TopTenScreen::TopTenScreen(Game& game, Pictures& pictures, std::function<void()> changed, QWidget* parent)
    : QWidget(parent), game_(game), pictures_(pictures), changed_(std::move(changed)) {}

void TopTenScreen::Sync() {}

}  // namespace kirivo::ui
