#pragma once
// What the car carries besides its parts: the hi-fi set, the gauge cluster on
// the dashboard, the fuzzy dice, the sports steering wheel, and the width of
// the black lines its tyres leave on the strip. They come and go with the car.
#include <string>

namespace kirivo {

struct GameContext;

struct CarExtrasState {
    bool Stereo = false;         // the hi-fi set (the parts shop's label shows it)
    bool Gauges = false;         // the gauge cluster
    bool Dice = false;           // the fuzzy dice
    bool SteeringWheel = false;  // the sports steering wheel
    int TyreMarkWidth = 60;      // set by the tyres last fitted or bought
};

class CarExtras {
public:
    explicit CarExtras(GameContext& context) : ctx_(context) {}
    const CarExtrasState& State() const { return state_; }

    void FitStereo() { state_.Stereo = true; }
    // Takes the hi-fi set out (sold, stolen, into the stock); false when there was none.
    bool TakeOutStereo();
    void FitGauges() { state_.Gauges = true; }
    void RemoveGauges() { state_.Gauges = false; }
    void FitDice() { state_.Dice = true; }
    void FitSteeringWheel() { state_.SteeringWheel = true; }
    // A click on the dice hanging in the race car.
    void ThrowDice();
    // The car is sold: everything goes with it.
    void RemoveAll();

    void SetTyreMarkWidth(int width) { state_.TyreMarkWidth = width; }
    // The marks of a tyre by its name; a name that is no tyre leaves them as they are.
    void MarksOfTyres(const std::string& tyre);

private:
    GameContext& ctx_;
    CarExtrasState state_;
};

}  // namespace kirivo
