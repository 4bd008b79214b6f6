#pragma once
// The car dealer `Kauppa`: which cars are on the lot, buying, the trade-in
// quote, selling, and handing the bought car over to the hub when the dealer
// closes.
#include <array>
#include <bitset>
#include <memory>
#include <string>
#include <vector>

#include "cars/car_catalogue.h"
#include "state/career_state.h"

namespace kirivo {

struct CarBody;
struct GameContext;

// One hidden check box of the staged workshop options.
struct StagedOption {
    bool Checked = false;
    bool Enabled = false;
};

// The player's own edited car as the dealer sees it (the editor fills it in).
struct OwnCarOffer {
    bool HasPicture = false;       // `Oma` holds a picture
    std::string PictureFile;       // the name of the editor's body picture file
    std::shared_ptr<const CarBody> Body;  // the body as painted; none for a place left empty
    int ListPrice = 0;             // `Oma` tag
    std::string PriceLabel = "0";  // the editor's `Hinta`
    int Weight = 1000;             // the editor's `Paino`
    std::string Drive = "Etu";     // the editor's `Veto`: "Etu" or "Taka"
    OwnCarRatings Ratings;
};

struct DealerState {
    std::string NameLabel = "Ei autoa";  // the car (or button) under the pointer
    std::string PriceLabel = "0";        // its price, or the trade-in quote
    // The tag that follows the pointer: shown over a car or a button, with the
    // price only where there is one to tell.
    bool TagVisible = false;
    bool TagShowsPrice = false;
    CarId TagCar = CarId::None;  // the car the tag tells of; none over a button
    CarId StagedCar = CarId::None;       // "Omistamasi auto": the car bought here, handed over on closing
    int StagedWeight = 0;
    std::array<StagedOption, kWorkshopJobCount> StagedWorkshop{};  // by WorkshopJob
    UpgradeLists StagedUpgrades;         // the parts shop's six lists for the staged car
    bool StagedRearAxleList = true;      // the rear-axle list of the parts shop
    // Cars on the lot. Unlocked cars stay for the rest of the run.
    std::bitset<kCatalogueSize> Offered = AlwaysOffered();

    StagedOption& Staged(WorkshopJob job) { return StagedWorkshop[static_cast<int>(job)]; }
    const StagedOption& Staged(WorkshopJob job) const { return StagedWorkshop[static_cast<int>(job)]; }
    bool IsOffered(CarId id) const { return IsCatalogueCar(id) && Offered.test(static_cast<int>(id)); }

    static std::bitset<kCatalogueSize> AlwaysOffered();
};

class Dealer {
public:
    explicit Dealer(GameContext& context) : ctx_(context) {}
    const DealerState& State() const { return state_; }
    const OwnCarOffer& OwnCar() const { return ownCar_; }

    // The hub's dealer button.
    void Open();
    // The pointer over a car of the lot, or over the own car (CarId::Own).
    void HoverCar(CarId car);
    void ClickCar(CarId car);
    void HoverSell();  // the trade-in quote
    void Sell();
    void HoverClose();
    void HoverEditor();
    // The pointer over the bare lot, an empty bay or the counter: no tag.
    void HoverNothing();
    void OpenEditor();
    // "Sulje": the bought car goes to the hub with its stock parts and lists.
    void Close();

    // Puts a car on the lot for the rest of the run.
    void Offer(std::string_view key);
    // The won game puts the lawn mower, the tractor and the microcar on the lot.
    void OfferEndOfGameCars();
    // The player's own edited car, as the editor hands it over.
    void SetOwnCar(OwnCarOffer offer) { ownCar_ = std::move(offer); }
    // The car in use came back from a save or the garage: the dealer knows it as the player's.
    void TakeCarInUse();
    // No car any more: parked, or a career started over.
    void ForgetCar();

private:
    void BuyCatalogueCar(CarId car);
    void BuyOwnCar();
    // A second car costs the first one: the player says yes first.
    bool AgreesToLeaveOldCar();
    void ShowTag(std::string name, bool withPrice);
    void StageWorkshopForPurchase(bool propshaft, bool wastegate, bool rearAxleList);

    GameContext& ctx_;
    DealerState state_;
    OwnCarOffer ownCar_;
};

// The page's texts and tooltips.
inline constexpr std::string_view kDealerCaption = "Autokauppa";
inline constexpr std::string_view kOwnedCarCaption = "Omistamasi auto";
inline constexpr std::string_view kCloseText = "Sulje";
inline constexpr std::string_view kSellText = "Myy auto";
inline constexpr std::string_view kEditorText = "Editoidut";
inline constexpr std::string_view kCloseHover = "Sulje autokauppa";
inline constexpr std::string_view kEditorHover = "Voi liittää oman auton autokauppaan";
inline constexpr std::string_view kEditorTooltip = "Siirrä oma editoitu autosi autokauppaan";
// The three world-champion cars carry a tooltip; empty for the rest.
std::string_view CarTooltip(CarId id);

// The fourteen race cars of the race-car word and the cars unlocked by each condition.
inline constexpr std::array<std::string_view, 14> kRaceCarKeys = {
    "Picture33", "Picture35", "Picture36", "Picture62", "Picture65", "Picture67", "Picture68",
    "Picture69", "Picture70", "Picture72", "Picture73", "Picture74", "Picture75", "Picture88",
};

}  // namespace kirivo
