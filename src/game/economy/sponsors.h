#pragma once
// The sponsor screen `spon`: the sponsor whose sticker rides on the bonnet and
// pays with every race, the fuel tank and the fuel contract, and the nitrous
// bottles.
namespace kirivo {

struct GameContext;

struct SponsorsState {};

class Sponsors {
public:
    explicit Sponsors(GameContext& context) : ctx_(context) {}
    const SponsorsState& State() const { return state_; }

    // The hub's sponsor button, and the screen's "Sulje".
    void Open();
    void Close();

private:
    GameContext& ctx_;
    SponsorsState state_;
};

}  // namespace kirivo
