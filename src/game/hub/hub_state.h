#pragma once
// What the hub screen holds between events: its captions, the highlighted menu
// picture of each button, the career log and whether the hub can be used.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "hub/hub_menu.h"
#include "state/career_state.h"

namespace kirivo {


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
