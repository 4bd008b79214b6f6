#pragma once
// The car dealer's run-long state: the page's two pointer labels, the staged
// copy of the player's car that the dealer hands to the hub when it closes,
// and which cars are on the lot.
#include <array>
#include <bitset>
#include <string>
#include <vector>

#include "cars/car_catalogue.h"
#include "state/career_state.h"

namespace kirivo {

// One hidden check box of the staged workshop options.
struct StagedOption {
    bool Checked = false;
    bool Enabled = false;
};

// The player's own edited car as the dealer sees it (the editor fills it in).
struct OwnCarOffer {
    bool HasPicture = false;       // `Oma` holds a picture
    std::string PictureFile;       // the editor's body picture, below the game folder
    int ListPrice = 0;             // `Oma` tag
    std::string PriceLabel = "0";  // the editor's `Hinta`
    int Weight = 1000;             // the editor's `Paino`
    std::string Drive = "Etu";     // the editor's `Veto`: "Etu" or "Taka"
    OwnCarRatings Ratings;
};

struct DealerState {
    std::string NameLabel = "Ei autoa";  // text1
    std::string PriceLabel = "0";        // maksaa
    CarId StagedCar = CarId::None;       // Auto, "Omistamasi auto"
    int StagedWeight = 0;                // Paino
    std::array<StagedOption, kWorkshopJobCount> StagedWorkshop{};  // by WorkshopJob
    UpgradeLists StagedUpgrades;         // Combo1, 2, 4, 5, 7, 8
    bool StagedRearAxleList = true;      // Combo6 enabled
    // Cars on the lot. Unlocked cars stay for the rest of the run.
    std::bitset<kCatalogueSize> Offered = AlwaysOffered();

    StagedOption& Staged(WorkshopJob job) { return StagedWorkshop[static_cast<int>(job)]; }
    const StagedOption& Staged(WorkshopJob job) const { return StagedWorkshop[static_cast<int>(job)]; }
    bool IsOffered(CarId id) const { return IsCatalogueCar(id) && Offered.test(static_cast<int>(id)); }
    void Offer(std::string_view key);

    static std::bitset<kCatalogueSize> AlwaysOffered();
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
