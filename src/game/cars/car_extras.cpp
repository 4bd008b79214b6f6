/*
 * Keeps the car's four extra fittings and its tyre-mark width in one CarExtrasState, and takes
 * that width from the parts catalogue's tyre figures.
 */
#include "cars/car_extras.h"

#include "cars/parts_catalogue.h"
#include "common/host.h"
#include "game_context.h"

namespace kirivo {

bool CarExtras::TakeOutStereo() {
    // Reads the flag before clearing it, so the caller learns whether a set was actually taken
    // out.
    const bool had = state_.Stereo;
    state_.Stereo = false;
    return had;
}

void CarExtras::ThrowDice() {
    // Without dice the click does nothing, so the message shows once for each set fitted.
    if (!state_.Dice) return;
    ctx_.Host.Message(
        "Heitit karvanopat ja Wunderbaumit pihalle!! Eipä noitten takaa oikeen mitään nähnykkään...");
    state_.Dice = false;
}

void CarExtras::RemoveAll() {
    state_.Stereo = false;
    state_.Gauges = false;
    state_.Dice = false;
    state_.SteeringWheel = false;
}

void CarExtras::MarksOfTyres(const std::string& tyre) {
    if (const TyreFigures* figures = TyreFiguresOf(tyre)) state_.TyreMarkWidth = figures->MarkWidth;
}

}  // namespace kirivo
