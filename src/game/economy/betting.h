#pragma once
// The betting coupon `veikkaus`: five matches between drawn cars with their
// odds, three to five picks and a stake, decided at the close of the player's
// next race.
//
// Nothing of the coupon goes into a save: it lives as long as the program.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "cars/car_id.h"
#include "common/rules_timer.h"

namespace kirivo {

struct GameContext;

inline constexpr int kCouponMatches = 5;
inline constexpr int kCouponCars = 2 * kCouponMatches;
inline constexpr int kCouponEntries = 36;  // the cars a coupon is drawn from
inline constexpr int kFirstStake = 100;
inline constexpr int kStakeStep = 50;
// How long the settlement lingers before the first match and after each one.
inline constexpr int kRevealPauseMs = 650;

// One row of the cars a coupon is drawn from: the car by its dealer picture,
// and its odds in hundredths drawn as IntRnd(Range) + Base, at least 100.
struct CouponEntry {
    std::string_view Key;
    int Range;
    int Base;
};
const CouponEntry& CouponEntryAt(int entry);  // 1 … kCouponEntries

// Which car of a match a pick backs.
enum class BetPick : std::uint8_t { None, First, Second };
// The colour of a pick: open while the coupon waits, then right or wrong.
enum class PickState : std::uint8_t { Open, Right, Wrong };

struct CouponCar {
    CarId Car = CarId::None;
    int Entry = 0;       // its row of the draw table, 0 before the first draw
    int OddsCents = 100; // the odds in hundredths: 195 is 1,95
    bool Shown = true;   // the loser of a decided match leaves the coupon
};

struct BettingState {
    // Car 2m and car 2m+1 meet in match m (both counted from 0).
    std::array<CouponCar, kCouponCars> Cars{};
    std::array<BetPick, kCouponMatches> Picks{};       // `veto1` … `veto5`
    std::array<PickState, kCouponMatches> Colours{};
    int Stake = kFirstStake;        // `veto`
    std::int64_t PotentialWin = 0;  // `voitto`
    // The betting button's mark: a coupon has been drawn since the last race
    // launch, so the next opening shows it again instead of drawing anew.
    bool Drawn = false;
    // The stake is paid and the coupon waits for the next race close; the
    // betting button stays disabled meanwhile.
    bool HandedIn = false;
    // The narrow settlement form is showing the matches being decided.
    bool Settling = false;
    int MatchesRevealed = 0;  // of the picked matches, in order
    RulesTimer RevealTimer;
};

class Betting {
public:
    explicit Betting(GameContext& context) : ctx_(context) {}
    const BettingState& State() const { return state_; }

    // The hub's betting button: disabled while a handed-in coupon waits.
    bool ButtonEnabled() const { return !state_.HandedIn; }
    void Open();
    // "Peru kuponki": the coupon stays as it is.
    void Close();
    // A click on a car's picture backs it; a click on a pick clears it.
    void ClickCar(int position);  // 0 … kCouponCars − 1
    void ClearPick(int match);    // 0 … kCouponMatches − 1
    // "<" and ">".
    void LowerStake();
    void RaiseStake();
    // The highest stake ">" reaches in the player's division with his trophies.
    int StakeLimit() const;
    // "Kuponki valmis".
    void HandIn();
    // "Info?".
    void Info();

    // First thing when the player closes a race result, quarter mile or 1000 m.
    // A handed-in coupon is decided and paid at once; the settlement form then
    // turns the matches over one by one on its timer and tells the outcome.
    void SettleCoupon();
    // The settlement form's timer.
    void RevealTick();
    // A race launch: the next opening draws a new coupon.
    void ClearRaceMark();

    // The odds as the coupon prints them: "1,95".
    static std::string OddsText(int cents);
    // The sum of the picked odds in hundredths, and how many picks there are.
    int PickedOddsCents() const;
    int PickCount() const;

private:
    void Draw();
    void Recount();
    // Which car of a match wins: the lower score, a tie is raced again.
    BetPick DecideMatch(int match);
    void RevealNext();
    // The outcome told, the form put away, the button usable and the picks gone.
    void FinishSettlement();
    void Reset();

    GameContext& ctx_;
    BettingState state_;
    // The settled matches' winners, turned over on the form one at a time.
    std::array<BetPick, kCouponMatches> winners_{};
    std::string outcomeMessage_;
};

}  // namespace kirivo
