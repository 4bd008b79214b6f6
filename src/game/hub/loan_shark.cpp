#include "hub/loan_shark.h"

#include "game_context.h"
#include "screens.h"
#include "shell/game_sound.h"

namespace kirivo {

void LoanShark::Open() {
    ctx_.Sound.PlayEffect(kClick);
    ctx_.Screens.Show(Screen::Kiskuri);
}

void LoanShark::Leave() {
    ctx_.Sound.PlayEffect(kClick);
    ctx_.Screens.Hide(Screen::Kiskuri);
}

}  // namespace kirivo
