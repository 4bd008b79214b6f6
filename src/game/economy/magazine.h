#pragma once
// The magazine `Lehti`: the news of the week, the sales column with parts to
// order, and the player's own adverts with what they would bring in all.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kirivo {

struct GameContext;

// When a reader's advert makes it into the sales column.
enum class AdvertCondition {
    Always,
    FinalDriveList,  // the car has a rear axle to sell parts for
    TurboList,       // the shop's turbo list is open
    CoolerList,      // the shop's cooler list is open
};

// One advert of the sales column: its text, when it appears, the part it
// delivers and its price.
struct SalesAdvert {
    std::string_view Text;
    AdvertCondition Condition;
    std::string_view Part;
    int Price;
};

// The adverts by number 1..29; null for any other number.
const SalesAdvert* SalesAdvertOf(int number);
std::span<const SalesAdvert> SalesAdverts();
// Who comments the news of an issue, by number 1..6 ("fanit" … "toiset kilpailijat").
std::string_view CommentGroupName(int group);

struct MagazineState {
    static constexpr int kCoverCount = 4;
    int Cover = 1;             // the cover picture, 1..4
    std::string CommentGroup;  // `ScratchText`: who comments this news

    bool SalesColumnShown = false;  // "Myyntipalsta"
    bool OwnAdvertsShown = false;   // "Omat osat"

    // The sales column: advert numbers in the order drawn (one may come twice),
    // the postage of this issue, and the advert the player picked.
    std::vector<int> Offers;
    int Postage = 0;
    int ChosenRow = -1;  // the advert picked in the list; −1: none
    std::string ChosenPart = "??";
    int ChosenPrice = 0;
    int Total = 0;  // postage and price of the picked advert

    // The player's own parts on sale (the parts shop puts them here), and what
    // the player asks for them all.
    std::vector<std::string> Adverts;
    int AdvertTotal = 0;
};

class Magazine {
public:
    static constexpr std::size_t kMaxAdverts = 6;
    static constexpr int kPrice = 10;

    explicit Magazine(GameContext& context) : ctx_(context) {}
    const MagazineState& State() const { return state_; }

    // The hub's magazine button: the player buys a new issue.
    void Open();
    // "Poistu".
    void Leave();
    // Another screen opens the magazine on the news it has just posted (a
    // rumour, a race report): free, and without drawing new news.
    void Show();

    // "Myyntipalsta" shows the sales column, or puts it away again.
    void ToggleSalesColumn();
    // A click on a row of the sales column.
    void ChooseAdvert(int row);
    // "Tilaa osa".
    void Order();
    // "Omat osat", and the "Sulje" of its panel.
    void ShowOwnAdverts();
    void CloseOwnAdverts();

    // The text of news item `item` (1..30) for this commenting group,
    // or empty when the item's condition does not hold now.
    std::string NewsItem(int item) const;

    bool AdvertsFull() const { return state_.Adverts.size() >= kMaxAdverts; }
    void Advertise(std::string part, int askingPrice) {
        state_.Adverts.push_back(std::move(part));
        state_.AdvertTotal += askingPrice;
    }
    bool HasAdverts() const { return !state_.Adverts.empty(); }
    // A buyer took every advertised part: what they paid, and the adverts gone.
    int SellAdverts() {
        const int total = state_.AdvertTotal;
        state_.Adverts.clear();
        state_.AdvertTotal = 0;
        return total;
    }

private:
    bool AdvertAppears(const SalesAdvert& advert) const;
    void DrawNews();
    void DrawSalesColumn();
    void Deliver(std::string_view part);

    GameContext& ctx_;
    MagazineState state_;
};

}  // namespace kirivo
