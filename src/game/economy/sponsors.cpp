#include "economy/sponsors.h"

#include "game_context.h"
#include "screens.h"
#include "shell/game_sound.h"

namespace kirivo {

void Sponsors::Open() {
    ctx_.Sound.PlayEffect(kClick);
    ctx_.Screens.HideOverlapping();
    ctx_.RequestRecalculation();
    ctx_.Screens.Show(Screen::Spon);
}

void Sponsors::Close() {
    ctx_.Sound.PlayEffect(kClick);
    ctx_.Screens.Hide(Screen::Spon);
}

}  // namespace kirivo
