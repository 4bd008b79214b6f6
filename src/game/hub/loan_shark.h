#pragma once
// The loan shark's panel `Kiskuri` over the hub: three loans, one debt at a
// time, collected at the end of the division season.
namespace kirivo {

struct GameContext;

struct LoanSharkState {};

class LoanShark {
public:
    explicit LoanShark(GameContext& context) : ctx_(context) {}
    const LoanSharkState& State() const { return state_; }

    // The hub's card button, and the panel's "Poistu".
    void Open();
    void Leave();

private:
    GameContext& ctx_;
    LoanSharkState state_;
};

}  // namespace kirivo
