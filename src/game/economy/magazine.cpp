#include "economy/magazine.h"

#include "game_context.h"
#include "screens.h"
#include "shell/game_sound.h"

namespace kirivo {

void Magazine::Open() {
    ctx_.Sound.PlayEffect(kClick);
    ctx_.Screens.HideOverlapping();
    ctx_.Screens.Show(Screen::Lehti);
}

void Magazine::Show() { ctx_.Screens.Show(Screen::Lehti); }

void Magazine::Leave() {
    ctx_.Sound.PlayEffect(kClick);
    ctx_.Screens.Hide(Screen::Lehti);
}

}  // namespace kirivo
