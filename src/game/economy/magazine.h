#pragma once
// The magazine's classified adverts: parts the player offers for sale and
// what they would bring in all.
#include <string>
#include <vector>

namespace kirivo {

struct GameContext;

struct MagazineState {
    std::vector<std::string> Adverts;
    int AdvertTotal = 0;
};

class Magazine {
public:
    static constexpr std::size_t kMaxAdverts = 6;

    explicit Magazine(GameContext& context) : ctx_(context) {}
    const MagazineState& State() const { return state_; }
    bool AdvertsFull() const { return state_.Adverts.size() >= kMaxAdverts; }
    void Advertise(std::string part, int askingPrice) {
        state_.Adverts.push_back(std::move(part));
        state_.AdvertTotal += askingPrice;
    }
    bool HasAdverts() const { return !state_.Adverts.empty(); }
    // A buyer took every advertised part: what they paid, and the adverts gone.
    int SellAdverts() {
        const int total = state_.AdvertTotal;
        state_ = MagazineState{};
        return total;
    }

private:
    [[maybe_unused]] GameContext& ctx_;
    MagazineState state_;
};

}  // namespace kirivo
