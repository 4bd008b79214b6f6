#pragma once
// The magazine `Lehti`: the news of the week, the sales column with parts to
// order, and the player's own adverts with what they would bring in all.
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

    // The hub's magazine button (the player buys an issue), and "Poistu".
    void Open();
    void Leave();
    // Another screen opens the magazine on the news it has just posted (a
    // rumour, a race report): free, and without drawing new news.
    void Show();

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
    GameContext& ctx_;
    MagazineState state_;
};

}  // namespace kirivo
