#include "economy/sponsors.h"

#include "cars/car_extras.h"
#include "common/decimal.h"
#include "common/host.h"
#include "common/rounding.h"
#include "game.h"
#include "game_context.h"
#include "screens.h"
#include "shell/game_sound.h"
#include "state/career_state.h"
#include "state/save_file.h"

namespace kirivo {
namespace {

// Tier of each sponsor, by sticker number 1..26. The rows follow the save
// file's sticker table, whose names the screen shows.
constexpr std::array<SponsorTier, kSponsorCount> kTiers = {
    SponsorTier::Everyday, SponsorTier::Everyday, SponsorTier::Everyday, SponsorTier::Everyday,  // Esso .. Finnair
    SponsorTier::HiFi,     SponsorTier::Everyday, SponsorTier::Everyday,                         // SONY, Defa, Cerwin Vega
    SponsorTier::HiFi,     SponsorTier::HiFi,                                                    // Hi-Fi Clubi, Pioneer
    SponsorTier::Everyday, SponsorTier::Everyday, SponsorTier::Everyday, SponsorTier::Everyday,  // V8 Magazine .. L&M
    SponsorTier::Everyday, SponsorTier::Everyday,                                                // Koff, ELF
    SponsorTier::Middle,   SponsorTier::Middle,   SponsorTier::Middle,   SponsorTier::Middle,    // JBL .. Osaset
    SponsorTier::Middle,                                                                         // Camel
    SponsorTier::Top,      SponsorTier::Top,      SponsorTier::Top,      SponsorTier::Top,       // N.B.K .. Marlboro
    SponsorTier::Top,                                                                            // Carlsberg Beer
    SponsorTier::Champion,                                                                       // Mestari
};
static_assert(kTiers.size() == static_cast<std::size_t>(kStickerTableSize), "one tier per sticker");

// The division number the pay formulas count with: 5 .. 1, 0 for the funny
// cars and −1 for top fuel, so the higher classes pay more.
int DivisionNumber(const CareerState& c) { return DivisionInfo(c.Division).Number; }

bool IsSponsor(int sponsor) { return sponsor >= 1 && sponsor <= kSponsorCount; }

}  // namespace

SponsorTier TierOf(int sponsor) {
    return IsSponsor(sponsor) ? kTiers[static_cast<std::size_t>(sponsor - 1)] : SponsorTier::Champion;
}

void Sponsors::Open() {
    ctx_.Sound.PlayEffect(kClick);
    if (!ctx_.Career.HasCar()) {
        ctx_.Host.Message("Osta ensin auto..");
        return;
    }
    ClearChoice();
    ctx_.Screens.HideOverlapping();
    ShowTiers();
    ctx_.Screens.Show(Screen::Spon);
    // A sponsor who pays keeps the door shut to another until it is dropped.
    const bool paid = ctx_.Career.SponsorPay > 0;
    state_.AcceptEnabled = !paid;
    state_.CancelEnabled = paid;
    ctx_.RequestRecalculation();
    state_.NitrousEnabled = ctx_.Career.Year > 1984;
}

void Sponsors::Close() {
    ctx_.Sound.PlayEffect(kClick);
    ctx_.Screens.Hide(Screen::Spon);
}

void Sponsors::ClearChoice() {
    state_.ChosenName.clear();
    state_.OfferedPay = "0";
    state_.ChosenLogo = 0;
}

void Sponsors::ShowTiers() {
    const int a = DivisionNumber(ctx_.Career);
    for (int s = 1; s <= kSponsorCount; ++s) {
        const SponsorTier tier = TierOf(s);
        const bool due = tier == SponsorTier::Everyday || tier == SponsorTier::HiFi ||
                         (tier == SponsorTier::Middle && a <= 4) || (tier == SponsorTier::Top && a <= 1);
        if (due) state_.Shown[static_cast<std::size_t>(s)] = true;
    }
}

void Sponsors::AddChampionSponsor() {
    state_.Shown[kChampionSponsor] = true;
    Open();
}

void Sponsors::ClickLogo(int sponsor) {
    if (!IsSponsor(sponsor) || !state_.Shown[static_cast<std::size_t>(sponsor)]) return;
    const CareerState& c = ctx_.Career;
    const double hp = c.Horsepower;
    const int a = DivisionNumber(c);
    double pay = 0;
    switch (TierOf(sponsor)) {
        case SponsorTier::Everyday:
            pay = hp * 0.8 + IntRnd(ctx_.Random, 5) - 8 * a;
            break;
        case SponsorTier::HiFi:
            if (ctx_.Game.CarExtras().State().Stereo) {
                ctx_.Host.Message(
                    "Siistit stereot sulla autossa. Me maksetaan sulle kunnolla, kuhan mainostat vielä meijän hi-fi "
                    "laitteita, ok.");
                pay = hp + IntRnd(ctx_.Random, 5) - 7 * a;
            } else {
                pay = hp * 0.8 + IntRnd(ctx_.Random, 5) - 8 * a;
            }
            break;
        case SponsorTier::Middle:
            pay = hp * 0.8 + IntRnd(ctx_.Random, 6) - 8 * a;
            break;
        case SponsorTier::Top:
            pay = hp * 0.8 + IntRnd(ctx_.Random, 7) - 8 * a;
            break;
        case SponsorTier::Champion:
            pay = hp * 2 + IntRnd(ctx_.Random, 9) - 8 * a;
            break;
    }
    state_.ChosenName = std::string(StickerName(sponsor));
    state_.OfferedPay = FormatDecimal(pay);
    state_.ChosenLogo = sponsor;
}

void Sponsors::Accept() {
    if (!state_.AcceptEnabled) return;
    ctx_.Sound.PlayEffect(kClick);
    if (state_.ChosenLogo == 0) {
        ctx_.Host.Message("Valitse ensin Sponsori");
        return;
    }
    CareerState& c = ctx_.Career;
    c.SponsorIndex = static_cast<std::int16_t>(state_.ChosenLogo);
    // The pay is signed as the offer reads, decimals and all.
    c.SponsorPay = NumericValue(state_.OfferedPay);
    ctx_.Host.Message(
        "Sinulla on uusi tarra sponsori konepellissä. Maksu joka kisan yhteydessä riippumatta voitosta.");
    state_.CancelEnabled = true;
    state_.AcceptEnabled = false;
}

int Sponsors::CancelPenalty() const {
    // 100 in division "5", 100 more for each step up to 700 in top fuel.
    return (6 - DivisionNumber(ctx_.Career)) * 100;
}

void Sponsors::HoverCancel() {
    if (!state_.CancelEnabled) return;
    state_.OfferedPay = std::to_string(CancelPenalty());
    if (DivisionNumber(ctx_.Career) >= 1) state_.ChosenName = "Peru sponsorisi";
}

void Sponsors::Cancel() {
    if (!state_.CancelEnabled) return;
    ctx_.Sound.PlayEffect(kCash);
    CareerState& c = ctx_.Career;
    if (c.Money < 100) {
        ctx_.Host.Message("Ei ole varaa rikkoa sopimusta");
        return;
    }
    const int penalty = CancelPenalty();
    c.SponsorPay = 0;
    c.SponsorIndex = 0;
    ctx_.Host.Message("Edellinen sponsori peruttu. Jouduit maksamaan sopimuksen rikkomisesta:" +
                      std::to_string(penalty));
    c.Money -= penalty;
    state_.AcceptEnabled = true;
    state_.CancelEnabled = false;
    // The offer that was on show went with the old contract: a new sponsor is
    // chosen afresh, so "Hyväksy" cannot sign an old logo for nothing.
    ClearChoice();
}

int Sponsors::FillUpLitres() const {
    return static_cast<int>(Floor(static_cast<double>(Floor(ctx_.Career.TankRoom)) * 0.02));
}

std::string Sponsors::FillUpCaption() const { return "Tankki täyteet " + std::to_string(FillUpPrice()); }

void Sponsors::FillUp() {
    ctx_.Sound.PlayEffect(kCash);
    CareerState& c = ctx_.Career;
    const int litres = FillUpLitres();
    if (c.Money < kLitrePrice * litres) {
        ctx_.Host.Message(
            "Ei ole varaa tankata täyttä tankkia, mutta voit tankata litran kerrallaan painamalla tankkiin.");
        return;
    }
    if (c.SponsorIndex == kNeste) {
        ctx_.Host.Message("Sponsorisi kustansi puolet bensanhinnasta.");
        c.Money -= 4 * litres;
    } else {
        c.Money -= kLitrePrice * litres;
    }
    c.TankRoom = 0;
}

void Sponsors::AddLitre() {
    ctx_.Sound.PlayEffect(kClick3);
    CareerState& c = ctx_.Career;
    if (c.Money <= 6) {
        ctx_.Host.Message("Ei ole varaa tankata");
        return;
    }
    if (c.TankRoom < kLitre) {
        ctx_.Host.Message("Ei mahdu enempää bensiiniä!");
        return;
    }
    c.Money -= kLitrePrice;
    c.TankRoom = static_cast<float>(c.TankRoom - kLitre);
}

int Sponsors::ContractPrice() const {
    // The fuel company's share grows with the power and the class: 2 marks a
    // step from division "5" up to 14 in top fuel, plus what the car drinks.
    const CareerState& c = ctx_.Career;
    const int step = 2 * (6 - DivisionNumber(c));
    return 1000 + static_cast<int>(Floor(c.Horsepower * 0.3 * step + c.Consumption));
}

std::string Sponsors::ContractCaption() const { return "Tee Bensasopimus " + std::to_string(ContractPrice()); }

bool Sponsors::ContractOpen() const { return ctx_.Career.FuelContractOpen; }

void Sponsors::MakeContract() {
    CareerState& c = ctx_.Career;
    if (!c.FuelContractOpen) return;
    ctx_.Sound.PlayEffect(kCash);
    // The price on the button is what the contract costs; a strong car is
    // never paid for signing.
    const int price = ContractPrice();
    if (c.Money < price) {
        ctx_.Host.Message("Ei ole varaa sopimuksiin");
        return;
    }
    c.Money -= price;
    c.FuelContractOpen = false;
    ctx_.Host.Message("Muista että bensasopimus on niin kauan voimassa, kunnes tipahdat divisioonasta.");
}

void Sponsors::BuyNitrous() {
    if (!state_.NitrousEnabled) return;
    ctx_.Sound.PlayEffect(kCash);
    CareerState& c = ctx_.Career;
    if (c.Money >= 1000) {
        c.Money -= 1000;
        c.NitrousBottles = static_cast<std::int16_t>(c.NitrousBottles + 5);
    } else {
        ctx_.Host.Message("Ei sinulla ole varaa kaasuihin");
    }
}

}  // namespace kirivo
