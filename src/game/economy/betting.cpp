#include "economy/betting.h"

#include <array>

#include "cars/car_catalogue.h"
#include "common/host.h"
#include "common/rounding.h"
#include "game_context.h"
#include "screens.h"
#include "shell/game_sound.h"
#include "state/career_state.h"
#include "state/division.h"

namespace kirivo {
namespace {

// The cars a coupon is drawn from, one row per entry 1 … 36: the dealer
// picture, the range and the base of its odds in hundredths. The higher the
// entry, the lower its odds: entry 1 pays 1,95 to 5,94, entry 36 only 1,00 to 2,39.
constexpr std::array<CouponEntry, kCouponEntries> kCouponEntryTable = {{
    {"Picture1", 400, 195},
    {"Picture2", 395, 190},
    {"Picture3", 390, 185},
    {"Picture4", 385, 180},
    {"Picture5", 380, 175},
    {"Picture6", 375, 170},
    {"Picture7", 370, 165},
    {"Picture8", 365, 160},
    {"Picture9", 360, 155},
    {"Picture10", 355, 150},
    {"Picture11", 350, 145},
    {"Picture12", 345, 140},
    {"Picture13", 340, 135},
    {"Picture14", 335, 130},
    {"Picture15", 330, 125},
    {"Picture16", 325, 120},
    {"Picture17", 320, 115},
    {"Picture18", 315, 110},
    {"Picture19", 310, 105},
    {"Picture20", 300, 100},
    {"Picture21", 295, 95},
    {"Picture22", 290, 90},
    {"Picture23", 285, 85},
    {"Picture24", 280, 80},
    {"Picture25", 275, 75},
    {"Picture26", 270, 70},
    {"Picture27", 265, 65},
    {"Picture28", 260, 60},
    {"Picture47", 255, 55},
    {"Picture93", 250, 50},
    {"Picture83", 245, 45},
    {"Picture76", 240, 40},
    {"Picture80", 235, 35},
    {"Picture82", 230, 30},
    {"Picture87", 225, 25},
    {"Picture63", 220, 20},
}};

constexpr int kLowestOdds = 100;  // 1,00: a bet never pays back less than its stake
constexpr int kFewestPicks = 3;
constexpr int kMatchScoreSpread = 7;

// The stake a division allows before the trophies raise it, and how far above
// it ">" may still go.
constexpr int kStakeAboveCap = 500;
constexpr int DivisionStakeCap(Division d) {
    switch (d) {
        case Division::Fifth: return 0;
        case Division::Fourth: return 200;
        case Division::Third: return 400;
        case Division::Second: return 600;
        case Division::First: return 1000;
        case Division::Funny:
        case Division::TopFuel: return 1500;
    }
    return 0;
}
constexpr int kChampionStakeCap = 1500;
constexpr int kTopFuelStakeCap = 2500;

}  // namespace

const CouponEntry& CouponEntryAt(int entry) { return kCouponEntryTable[static_cast<std::size_t>(entry - 1)]; }

// --- the coupon on the screen ---

void Betting::Open() {
    // The button is disabled while a handed-in coupon waits: no click at all.
    if (!ButtonEnabled()) return;
    ctx_.Sound.PlayEffect(kClick);
    ctx_.Screens.HideOverlapping();
    if (!state_.Drawn) {
        state_.Drawn = true;
        state_.Colours.fill(PickState::Open);
        Draw();
    }
    ctx_.Screens.Show(Screen::Veikkaus);
}

void Betting::Draw() {
    for (CouponCar& car : state_.Cars) {
        // The same car may come up twice, even on both sides of one match.
        const int entry = static_cast<int>(IntRnd(ctx_.Random, kCouponEntries)) + 1;
        const CouponEntry& row = CouponEntryAt(entry);
        int odds = static_cast<int>(IntRnd(ctx_.Random, row.Range)) + row.Base;
        if (odds < kLowestOdds) odds = kLowestOdds;
        car = CouponCar{FindCarByKey(row.Key), entry, odds, true};
    }
    // Picks kept from before stand on new odds now.
    Recount();
}

void Betting::Close() {
    ctx_.Sound.PlayEffect(kClick);
    ctx_.Screens.Hide(Screen::Veikkaus);
    ctx_.Screens.Show(Screen::Kirivo);
}

void Betting::ClickCar(int position) {
    // A handed-in coupon is the bookmaker's now.
    if (state_.HandedIn || position < 0 || position >= kCouponCars) return;
    state_.Picks[static_cast<std::size_t>(position / 2)] = position % 2 == 0 ? BetPick::First : BetPick::Second;
    Recount();
}

void Betting::ClearPick(int match) {
    if (state_.HandedIn || match < 0 || match >= kCouponMatches) return;
    state_.Picks[static_cast<std::size_t>(match)] = BetPick::None;
    Recount();
}

int Betting::StakeLimit() const {
    const CareerState& c = ctx_.Career;
    int cap = DivisionStakeCap(c.Division);
    // A champion bets bigger wherever he races now.
    if (c.Trophies[Trophy::smpokaali].Won) cap = kChampionStakeCap;
    if (c.Trophies[Trophy::topfuelpokaali].Won) cap = kTopFuelStakeCap;
    return cap + kStakeAboveCap;
}

void Betting::LowerStake() {
    if (state_.HandedIn) return;
    if (state_.Stake > kFirstStake) state_.Stake -= kStakeStep;
    Recount();
}

void Betting::RaiseStake() {
    if (state_.HandedIn) return;
    if (state_.Stake < StakeLimit()) state_.Stake += kStakeStep;
    Recount();
}

int Betting::PickedOddsCents() const {
    int sum = 0;
    for (int m = 0; m < kCouponMatches; ++m) {
        const BetPick pick = state_.Picks[static_cast<std::size_t>(m)];
        if (pick == BetPick::None) continue;
        sum += state_.Cars[static_cast<std::size_t>(2 * m + (pick == BetPick::Second ? 1 : 0))].OddsCents;
    }
    return sum;
}

int Betting::PickCount() const {
    int count = 0;
    for (BetPick pick : state_.Picks) count += pick != BetPick::None ? 1 : 0;
    return count;
}

void Betting::Recount() {
    // In whole hundredths, so that three picks of 1,00 on 100 make exactly 300.
    state_.PotentialWin = static_cast<std::int64_t>(PickedOddsCents()) * state_.Stake / 100;
}

void Betting::HandIn() {
    if (state_.HandedIn) return;
    // The till rings at the press, as at the other counters of the game.
    ctx_.Sound.PlayEffect(kCash);
    CareerState& c = ctx_.Career;
    if (c.Money < state_.Stake) {
        ctx_.Host.Message("Sinulla ei ole varaa noin suureen panokseen");
        return;
    }
    Recount();
    if (PickCount() < kFewestPicks) {
        ctx_.Host.Message("Täytyy olla vähintään 3 veikkausta kupongissa");
        return;
    }
    state_.HandedIn = true;
    ctx_.Screens.Hide(Screen::Veikkaus);
    // The next opening after the race draws a fresh coupon.
    state_.Drawn = false;
    c.Money -= state_.Stake;
}

void Betting::Info() {
    ctx_.Sound.PlayEffect(kClick2);
    ctx_.Host.Message(
        "Sinun täytyy valita vähintään 3 veikkauskohdetta, enintään 5. Kohde valitaan painamalla auton kuvaa jota "
        "veikataan. Kohteen voi perua painamalla numeroa jota on veikattu. Panos vaihtelee riippuen siitä missä "
        "divisioonassa olet. Alkudivisioonissa panos on 200, kun ylemmillä sarjoilla panos voi olla 3000.");
}

// --- the settlement ---

void Betting::SettleCoupon() {
    // A settlement still on show ends before the next one begins.
    if (state_.Settling) FinishSettlement();
    if (state_.PotentialWin == 0 || !state_.HandedIn) {
        // Nothing was handed in: a coupon only filled in loses its picks.
        Reset();
        return;
    }

    // Every picked match is decided now and the money changes hands at once,
    // so a save, a load or a quit while the form is still turning the matches
    // over finds the career already settled.
    bool allRight = true;
    winners_.fill(BetPick::None);
    for (int m = 0; m < kCouponMatches; ++m) {
        const BetPick pick = state_.Picks[static_cast<std::size_t>(m)];
        if (pick == BetPick::None) continue;
        const BetPick winner = DecideMatch(m);
        winners_[static_cast<std::size_t>(m)] = winner;
        allRight = allRight && winner == pick;
    }
    if (allRight) {
        ctx_.Career.Money += static_cast<std::int32_t>(state_.PotentialWin);
        outcomeMessage_ = "Sait koko veikkausrivisi oikein!! Voitit juuri:" + std::to_string(state_.PotentialWin);
    } else {
        outcomeMessage_ = "Veikkauksesi ei tärpännyt. Onnea ensikerralle.";
    }

    state_.Settling = true;
    state_.MatchesRevealed = 0;
    state_.RevealTimer.Start(kRevealPauseMs);
    ctx_.Screens.Show(Screen::Veikkaus);
}

BetPick Betting::DecideMatch(int match) {
    const double first = state_.Cars[static_cast<std::size_t>(2 * match)].OddsCents / 100.0;
    const double second = state_.Cars[static_cast<std::size_t>(2 * match + 1)].OddsCents / 100.0;
    // The first match weighs its second car's odds only once, which gives that
    // car a better chance than its odds tell.
    const double secondWeight = match == 0 ? second : 2 * second;
    for (;;) {
        const auto x = IntRnd(ctx_.Random, kMatchScoreSpread);
        const auto y = IntRnd(ctx_.Random, kMatchScoreSpread);
        const auto a = IntRnd(ctx_.Random, static_cast<double>(y) + 2 * first);
        const auto b = IntRnd(ctx_.Random, static_cast<double>(x) + secondWeight);
        // The lower score wins; a tie is raced again.
        if (a != b) return a < b ? BetPick::First : BetPick::Second;
    }
}

void Betting::RevealTick() {
    if (!state_.Settling) {
        state_.RevealTimer.Stop();
        return;
    }
    // Put away under another screen: the rest is told at once.
    if (!ctx_.Screens.IsVisible(Screen::Veikkaus)) {
        FinishSettlement();
        return;
    }
    if (state_.MatchesRevealed < PickCount())
        RevealNext();
    else
        FinishSettlement();
}

void Betting::RevealNext() {
    int seen = 0;
    for (int m = 0; m < kCouponMatches; ++m) {
        const auto i = static_cast<std::size_t>(m);
        if (state_.Picks[i] == BetPick::None) continue;
        if (seen++ < state_.MatchesRevealed) continue;
        const BetPick winner = winners_[i];
        state_.Cars[static_cast<std::size_t>(2 * m + (winner == BetPick::First ? 1 : 0))].Shown = false;
        state_.Colours[i] = winner == state_.Picks[i] ? PickState::Right : PickState::Wrong;
        ++state_.MatchesRevealed;
        return;
    }
}

void Betting::FinishSettlement() {
    while (state_.MatchesRevealed < PickCount()) RevealNext();
    state_.RevealTimer.Stop();
    const std::string message = std::move(outcomeMessage_);
    outcomeMessage_.clear();
    // The verdict is read over the turned-over matches, still on the narrow form.
    ctx_.Host.Message(message);
    state_.Settling = false;
    Reset();
}

void Betting::Reset() {
    ctx_.Screens.Hide(Screen::Veikkaus);
    state_.HandedIn = false;
    state_.Settling = false;
    state_.RevealTimer.Stop();
    state_.MatchesRevealed = 0;
    state_.Picks.fill(BetPick::None);
    state_.PotentialWin = 0;
}

void Betting::ClearRaceMark() {
    // A race can only be launched over a settlement still on show by putting
    // it away first; it ends now rather than under the race.
    if (state_.Settling) FinishSettlement();
    state_.Drawn = false;
}

std::string Betting::OddsText(int cents) {
    const int hundredths = cents % 100;
    return std::to_string(cents / 100) + (hundredths < 10 ? ",0" : ",") + std::to_string(hundredths);
}

}  // namespace kirivo
