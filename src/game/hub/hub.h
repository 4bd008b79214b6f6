#pragma once
// The hub `Kirivo`: the money, date and power read-outs its refresh timer
// keeps up, the highlighted menu picture, the menu buttons, the driver and team
// name with its cheat words, the career log, and quitting the game.
#include <array>
#include <string>
#include <vector>

#include "common/rules_timer.h"
#include "hub/hub_menu.h"

namespace kirivo {

struct GameContext;

struct HubState {
    std::string MoneyCaption = "4000";            // Rahatilanne
    std::string DateCaption = "5    55    5555";  // Päivämäärä
    std::string HorsepowerText;                   // the horsepower figure
    std::array<bool, kHubButtonCount> Highlighted{};  // showing the picture ending in 2
    std::vector<std::string> CareerLog{"Alku,Divisioona 5"};  // kirja
    bool CupButtonVisible = false;  // the cup opens to the winners of a season
    bool Enabled = true;            // false once the game is won
    RulesTimer RefreshTimer{true, 500};
    bool QuitRequested = false;     // the player said yes to quitting
};

class Hub {
public:
    explicit Hub(GameContext& context) : ctx_(context) {}
    const HubState& State() const { return state_; }

    // The refresh timer: the read-outs follow the career; ten trophies end the game.
    void Tick();
    void Hover(HubButton button);
    void HoverBackground();
    void Click(HubButton button);
    // Every change of the name field `Kuski`.
    void SetDriverTeamName(const std::string& text);
    void ClickShelfHeading();

    // What other screens tell the hub.
    void AddLogLine(std::string line);
    // A loaded career brings its own log.
    void SetCareerLog(std::vector<std::string> log);
    void ShowCupButton();
    void HideCupButton();
    // A new career: a fresh log, the hub usable, the refresh at its pace.
    void StartCareer();
    // A loaded or continued career: the hub usable and refreshing again.
    void Reopen();
    void SetRefreshInterval(int ms) { state_.RefreshTimer.IntervalMs = ms; }
    // The game is won: the hub stands still under the end screen.
    void Freeze();
    // Music and samples released, the race put away, the program asked to end.
    void ShutDown();

private:
    void Quit();

    GameContext& ctx_;
    HubState state_;
};

}  // namespace kirivo
