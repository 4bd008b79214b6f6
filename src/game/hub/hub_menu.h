#pragma once
// The hub's picture buttons: the fifteen menu buttons top to bottom, then the
// loan shark's card. The asset generator paints the buttons from this table
// and the hub screen places them from it, so the two never disagree.
#include <array>
#include <string_view>

namespace kirivo {

enum class HubButton : int {
    Tilanne,    // saves
    Kauppa,     // car dealer
    Tekniikka,  // parts shop
    Tyosto,     // engine workshop
    Saadot,     // adjustments
    Sponsori,   // sponsors and fuel
    Autotalli,  // garage and trophies
    Taulukko,   // points tables
    Veikkaus,   // betting
    Lehti,      // magazine
    Osa,        // class competitions
    Pitka,      // 1000 m race
    Vartti,     // quarter-mile race
    Cup,        // cup
    Loppu,      // quit
    Visa,       // loan shark
};
inline constexpr int kHubButtonCount = 16;
inline constexpr int kHubMenuButtonCount = 15;  // all but the loan shark's card

struct HubButtonInfo {
    std::string_view Picture;  // picture stem; "1" is the normal picture, "2" the highlighted one
    std::string_view Caption;  // what the player reads on the button
    std::string_view Tooltip;  // empty: none
};

// In the order of HubButton.
inline constexpr std::array<HubButtonInfo, kHubButtonCount> kHubButtons = {{
    {"Tilanne", "Tilanteet", "Avaa, tallenna, uusi tilanne."},
    {"Kauppa", "Autokauppa", "Paikallinen autoliike."},
    {"Tekniikka", "Tekniikka", "Tilaa uutta tekniikkaa autoosi"},
    {"Työstö", "Työstö", "Työstä tekniikkasi loppuun"},
    {"Säädöt", "Säädöt", "Säädätä autosi parhaaseen iskuun"},
    {"Sponsori", "Sponsorit", "Sponsoreiden sopimukset"},
    {"Autotalli", "Autotalli", "Tilanne katsaus tallin puolelle."},
    {"Taulukko", "Pistetaulukko", "Pistetilasto kauden kisoista"},
    {"Veikkaus", "Veikkaus", "Kirivokisojen pitkäveto"},
    {"Lehti", "Lehti", "Rorazuzavozidu. Hinta 10"},
    {"Osa", "Osakilpailut", "Eri luokkien osakilpailut"},
    {"Pitkä", "1000 m kisa", "Pitkän matkan kilpailu"},
    {"Vartti", "Varttimaili", "Varttimailin kilpailu"},
    {"Cup", "Cup", "Viimekauden voittajien cup"},
    {"Loppu", "Lopeta", ""},
    {"Visa", "", "Vieraile koronkiskurilla"},
}};

constexpr const HubButtonInfo& HubButtonInfoOf(HubButton button) { return kHubButtons[static_cast<int>(button)]; }

}  // namespace kirivo
