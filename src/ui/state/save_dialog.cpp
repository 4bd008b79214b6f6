#include "ui/state/save_dialog.h"

namespace kirivo::ui {

SaveDialog::SaveDialog(Game& game, Pictures& pictures, std::function<void()> changed, QWidget* parent)
    : QWidget(parent), game_(game), pictures_(pictures), changed_(std::move(changed)) {}

void SaveDialog::Sync() {}

}  // namespace kirivo::ui
