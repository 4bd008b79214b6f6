#pragma once
// The parts shop `Tekniikka`: buying, fitting, taking off, selling and
// advertising parts, and the lists the shop offers. The stock list `osat` and
// the six per-car upgrade lists are the career's; the rest is the shop's own.
#include <array>
#include <string>
#include <vector>

#include "cars/parts_catalogue.h"
#include "common/rules_timer.h"

namespace kirivo {

struct GameContext;
struct CareerState;

// What fitting a part does to the career record itself: the part in its
// place, the machining done on the part it replaces offered again, and a new
// turbo's boost back to none. The shop adds what fitting does to the
// adjustments (the ignition, the tyre marks) on its own.
void FitPartInCareer(CareerState& career, PartKind field, const std::string& name);
// The shop's refusal to fit `name` to this car, in its own words; empty when it fits.
std::string_view IncompatibilityOf(const CareerState& career, std::string_view name);

struct PartsShopState {
    // The eight lists every car gets, by category code (3, 6, 9, 10, 11, 12,
    // 13, 14); rebuilt at each opening. The other codes stay empty here.
    std::array<std::vector<std::string>, kShopCategoryCount + 1> FixedLists{};
    bool TurboListEnabled = true;   // era rule: turbos from 1975
    bool CoolerListEnabled = true;  // era rule: coolers from 1977

    // The removal labels as the shop's timer last refreshed them, by code − 1.
    std::array<std::string, kShopCategoryCount> Labels{};

    // The selected part, and whether it came from the stock list. A stock
    // selection is the entry at StockIndex only while that entry is still the
    // part named in Selected.
    std::string Selected;
    bool SelectedFromStock = false;
    int StockIndex = -1;       // the selected entry of the stock list; −1: none
    int Price = 0;             // `hinta`: what buying costs or selling brings
    bool AutoInstall = false;  // "Autom. asennus ja irrotus"
    int CategoryTag = 0;       // code of the shop list last used; 0 after an install
    int PictureCode = 0;       // the category picture shown, 0 for none

    // The asking-price panel of an advert.
    bool AskingPanelShown = false;
    std::string AskingPrice = "50";  // at most 4 characters

    RulesTimer LabelTimer{false, kLabelIntervalMs};  // refreshes the removal labels while the shop is open
    static constexpr int kLabelIntervalMs = 10;
};

class PartsShop {
public:
    explicit PartsShop(GameContext& context) : ctx_(context) {}
    const PartsShopState& State() const { return state_; }
    PartsShopState& StateForTests() { return state_; }

    // The hub's parts button, and the shop's "Sulje".
    void Open();
    void Close();
    // The label timer.
    void Tick();

    // A shop list by category code 1..14, and whether it can be used.
    const std::vector<std::string>& List(int code) const;
    bool ListEnabled(int code) const;
    void SelectItem(int code, const std::string& name);
    void SelectStockItem(int index);
    // The pointer over a removal label shows the category's picture.
    void HoverRemovalLabel(int code);
    // The tyre label's tooltip, with the wear.
    std::string TyreLabelTooltip() const;
    void SetAutoInstall(bool on) { state_.AutoInstall = on; }
    void SetAskingPrice(const std::string& text);

    void Buy();                          // Osta
    void InstallFromStock();             // Asenna osa
    void RemoveInstalledPart(int code);  // a click on a removal label
    void RemoveStereo();                 // a click on the stereo label
    void Sell();                         // Myy
    void Advertise();                    // Lehteen myyntiin
    void ConfirmAdvert();                // Valmis: the asking price is the panel's

    // The parts cheat: every part on the lists, and the shop open.
    void OpenWithEveryPart();

    // The stock list was replaced (a save loaded, a car out of the garage):
    // nothing stays selected and no offer stands.
    void ClearSelection();

private:
    void InstallPart(int code, const std::string& name);
    // The first compatibility rule that refuses `name`, shown; true when one did.
    bool RefusedAsIncompatible(const std::string& name);
    void SelectFirstStockEntry();
    void DropSelection();
    // Whether the player has a stock entry selected that is still there; a
    // selection the stock has moved away from is cleared on the way.
    bool StockEntrySelected();
    // Fits a magazine oddity; true when one of the same kind was fitted
    // already, which then goes back to the stock in its place.
    bool FitExtraSwapping(ExtraInstall install);
    void RebuildFixedLists();
    void FillListsByCheat();

    GameContext& ctx_;
    PartsShopState state_;
};

}  // namespace kirivo
