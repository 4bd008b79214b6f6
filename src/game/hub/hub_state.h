#pragma once
// What the hub screen holds between events: its captions, the highlighted menu
// picture of each button, the career log and whether the hub can be used.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "state/career_state.h"

namespace kirivo {

// The hub's picture buttons: the fifteen menu buttons in column order, then Visa.
enum class HubButton : int {
    Tilanne,    // Command22
    Kauppa,     // Command1
    Tekniikka,  // Command2
    Tyosto,     // Command3
    Saadot,     // Command26
    Sponsori,   // Command4
    Autotalli,  // Command7
    Taulukko,   // Command12
    Veikkaus,   // Command29
    Lehti,      // Command19
    Osa,        // command
    Pitka,      // Command23
    Vartti,     // Command5
    Cup,        // Cuppi
    Loppu,      // Lopeta
    Visa,
};
constexpr int kHubButtonCount = 16;

struct HubButtonInfo {
    std::string_view Control;  // the button's own name on the hub
    std::string_view Picture;  // picture stem; "1" is the normal picture, "2" the highlighted one
    std::string_view Tooltip;  // empty: none
};
const HubButtonInfo& HubButtonInfoOf(HubButton button);

struct HubState {
    std::string MoneyCaption = "4000";          // Rahatilanne
    std::string DateCaption = "5    55    5555";  // Päivämäärä
    std::string HorsepowerText;                  // HPp
    std::array<bool, kHubButtonCount> Highlighted{};  // showing the picture ending in 2
    std::vector<std::string> CareerLog{"Alku,Divisioona 5"};  // kirja
    bool CupButtonVisible = false;               // Cuppi stays hidden until earned
    bool Enabled = true;                         // false after the end of the game
    bool RefreshRunning = true;                  // Timer1
    int RefreshIntervalMs = 500;
    bool Recalculate = false;                    // Laskuri: its value means nothing, a change does
    bool EndOfGameRun = false;
    // The workshop panel's check box captions; the priced ones are written
    // from the cylinder count each time the panel opens.
    std::array<std::string, kWorkshopJobCount> WorkshopCaptions = DefaultWorkshopCaptions();

    static std::array<std::string, kWorkshopJobCount> DefaultWorkshopCaptions() {
        std::array<std::string, kWorkshopJobCount> captions;
        for (int i = 0; i < kWorkshopJobCount; ++i)
            captions[i] = std::string(WorkshopJobInfoOf(static_cast<WorkshopJob>(i)).Caption);
        return captions;
    }
};

}  // namespace kirivo
