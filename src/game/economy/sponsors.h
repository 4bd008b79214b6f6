#pragma once
// The sponsor screen `spon`: the sponsor whose sticker rides on the bonnet and
// pays with every race, the fuel tank and the fuel contract, and the nitrous
// bottles.
#include <array>
#include <string>

namespace kirivo {

struct GameContext;

// The sponsors, by their sticker number 1..26 (the save file's numbering).
inline constexpr int kSponsorCount = 26;
inline constexpr int kNeste = 2;
inline constexpr int kChampionSponsor = 26;  // "Mestari", only for those who know the word

// Who offers what, and from which division on a logo is shown.
enum class SponsorTier {
    Everyday,   // shown from the start
    HiFi,       // shown from the start; pays more for a car with a hi-fi set
    Middle,     // from division "4" on
    Top,        // from division "1" on
    Champion,   // only through the cheat word
};
SponsorTier TierOf(int sponsor);

// One litre of fuel in the gauge's units, and what it costs.
inline constexpr double kLitre = 48;
inline constexpr int kLitrePrice = 7;

struct SponsorsState {
    // The logos on show, by sticker number (0 unused). A logo that has once
    // appeared stays for the rest of the run, whatever the division.
    std::array<bool, kSponsorCount + 1> Shown{};
    // The offer being looked at: the sponsor's name (`logo`), the pay it
    // offers (`maksu`, decimal text) and the chosen logo (`Logokuva`, 0 none).
    std::string ChosenName;
    std::string OfferedPay = "0";
    int ChosenLogo = 0;
    bool AcceptEnabled = true;   // "Hyväksy"
    bool CancelEnabled = false;  // "Peru Edellinen"
    bool NitrousEnabled = false; // "Osta 5 x NOS = 1000": nitrous is sold after 1984
};

class Sponsors {
public:
    explicit Sponsors(GameContext& context) : ctx_(context) {}
    const SponsorsState& State() const { return state_; }

    // The hub's sponsor button, and the screen's "Sulje".
    void Open();
    void Close();

    // A click on a sponsor's logo: its offer is shown, nothing is signed yet.
    void ClickLogo(int sponsor);
    // "Hyväksy": the chosen sponsor's sticker goes on the bonnet.
    void Accept();
    // "Peru Edellinen": the sponsor is dropped against a penalty.
    void Cancel();
    // The pointer over "Peru Edellinen" shows what dropping would cost.
    void HoverCancel();

    // "Tankkaa": the tank filled up.
    void FillUp();
    // A click on the tank: one litre.
    void AddLitre();
    // "Tee bensasopimus": the tank stays full in the races from now on.
    void MakeContract();
    // "Osta 5 x NOS = 1000".
    void BuyNitrous();

    // The cheat word: the champions' sponsor joins the others and the screen opens.
    void AddChampionSponsor();

    // What the buttons' captions tell, as they stand now.
    int FillUpLitres() const;
    int FillUpPrice() const { return FillUpLitres() * kLitrePrice; }
    std::string FillUpCaption() const;
    int ContractPrice() const;
    std::string ContractCaption() const;
    bool ContractOpen() const;
    // What breaking the sponsor's contract costs in the current division.
    int CancelPenalty() const;

private:
    void ShowTiers();
    void ClearChoice();

    GameContext& ctx_;
    SponsorsState state_;
};

}  // namespace kirivo
