// The hub's rules: the refresh timer, the menu highlight, the menu buttons,
// the name field with its cheat words, and quitting.
#include "hub/hub.h"

#include "common/decimal.h"
#include "common/host.h"
#include "common/text_code_page.h"
#include "game.h"
#include "economy/betting.h"
#include "economy/magazine.h"
#include "economy/sponsors.h"
#include "hub/cheats.h"
#include "hub/loan_shark.h"
#include "racing/bracket.h"
#include "racing/class_competitions.h"
#include "racing/division_season.h"
#include "racing/long_race.h"
#include "racing/points_tables.h"
#include "cars/adjustments.h"
#include "cars/dealer.h"
#include "cars/parts_shop.h"
#include "hub/workshop.h"
#include "shell/game_sound.h"
#include "state/career_state.h"
#include "state/end_of_game.h"
#include "state/garage.h"
#include "state/save_dialog.h"

namespace kirivo {
namespace {

// Long enough for the longest cheat word, "vilppi mestarisponsori", which is exactly 22.
constexpr int kMaxNameLength = 22;

// Loppu and Visa are outside the menu group. Hovering them lights them without clearing the menu
// highlight, and hovering a menu button leaves their highlight alone.
bool IsMenuButton(HubButton b) { return b != HubButton::Loppu && b != HubButton::Visa; }

}  // namespace

// Does nothing while the timer is stopped by Freeze. The money caption is rewritten only when its
// number differs from Money. The horsepower text is also filled whenever it is empty, whatever
// NumericValue reads from it. The date is rebuilt on every running tick.
void Hub::Tick() {
    const CareerState& c = ctx_.Career;
    if (!state_.RefreshTimer.Running) return;
    if (NumericValue(state_.MoneyCaption) != c.Money) state_.MoneyCaption = std::to_string(c.Money);
    state_.DateCaption =
        std::to_string(c.Week) + "    " + std::to_string(c.Month) + "    " + std::to_string(c.Year);
    if (state_.HorsepowerText.empty() || NumericValue(state_.HorsepowerText) != c.Horsepower)
        state_.HorsepowerText = std::to_string(c.Horsepower);
    // The last trophy may come just as a race starts: the end waits for its close.
    const bool racing = ctx_.Screens.IsVisible(Screen::Tie) || ctx_.Screens.IsVisible(Screen::Pitka);
    // Checked on every running tick, so once all trophies are won the end runs at the first tick
    // with neither Tie nor Pitka visible.
    if (c.Trophies.AllWon() && !racing) ctx_.Game.EndOfGame().Run();
}

// The hover sound plays only when the button was not already lit, so repeated hover events over
// one button stay silent.
void Hub::Hover(HubButton button) {
    const int index = static_cast<int>(button);
    if (IsMenuButton(button)) {
        for (int i = 0; i < kHubButtonCount; ++i)
            if (i != index && IsMenuButton(static_cast<HubButton>(i))) state_.Highlighted[i] = false;
    }
    if (!state_.Highlighted[index]) {
        state_.Highlighted[index] = true;
        ctx_.Sound.PlayEffect(kHover);
    }
}

// Clears every highlight, Loppu and Visa included.
void Hub::HoverBackground() { state_.Highlighted.fill(false); }

// While the hub is frozen, clicks are dropped without even a sound. The default case only clicks
// for buttons that have no action.
void Hub::Click(HubButton button) {
    if (!state_.Enabled) return;
    Game& game = ctx_.Game;
    switch (button) {
        case HubButton::Tilanne: game.SaveDialog().Open(); break;
        case HubButton::Kauppa: game.Dealer().Open(); break;
        case HubButton::Tekniikka: game.PartsShop().Open(); break;
        case HubButton::Tyosto: game.Workshop().Open(); break;
        case HubButton::Saadot: game.Adjustments().Open(); break;
        case HubButton::Autotalli: game.Garage().Open(); break;
        case HubButton::Taulukko: game.PointsTables().Open(); break;
        case HubButton::Vartti: game.DivisionSeason().StartRace(); break;
        case HubButton::Loppu: Quit(); break;
        case HubButton::Sponsori: game.Sponsors().Open(); break;
        case HubButton::Lehti: game.Magazine().Open(); break;
        case HubButton::Visa: game.LoanShark().Open(); break;
        case HubButton::Veikkaus: game.Betting().Open(); break;
        case HubButton::Pitka: game.LongRace().Start(); break;
        case HubButton::Osa: game.ClassCompetitions().Open(); break;
        case HubButton::Cup: game.Bracket().EnterCup(); break;
        default:
            ctx_.Sound.PlayEffect(kClick);
            break;
    }
}

void Hub::SetDriverTeamName(const std::string& text) {
    std::string& name = ctx_.Career.DriverTeamName;
    // Only what a save can hold, so the name comes back from it as typed.
    const std::string storable = KeepStorableText(text);
    // The text is cut first to what a save can store, then to 22 characters counted by Utf8Length.
    // Because the cheat match uses the cut name, a paste that starts with the 22-character "vilppi
    // mestarisponsori" still sets it off.
    name = Utf8Length(storable) > kMaxNameLength ? Utf8Left(storable, kMaxNameLength) : storable;
    if (const CheatWord* cheat = FindCheat(name)) ctx_.Game.Cheats().Apply(*cheat);
}

void Hub::ClickShelfHeading() {
    // Ten trophies end the game, so the heading says ten.
    ctx_.Host.Message("Kun kaikki 10 pokaalia on voitettu pääsee pelin läpi.");
}

void Hub::AddLogLine(std::string line) { state_.CareerLog.push_back(std::move(line)); }

void Hub::SetCareerLog(std::vector<std::string> log) { state_.CareerLog = std::move(log); }

void Hub::ShowCupButton() { state_.CupButtonVisible = true; }

void Hub::HideCupButton() { state_.CupButtonVisible = false; }

// The defaults are copied from a freshly made HubState rather than repeated. The captions are not
// reset; the first running Tick rewrites them.
void Hub::StartCareer() {
    state_.CareerLog = HubState{}.CareerLog;
    state_.CupButtonVisible = false;  // the cup is earned by a season of this career
    state_.Highlighted.fill(false);
    state_.RefreshTimer.IntervalMs = HubState{}.RefreshTimer.IntervalMs;
    Reopen();
}

void Hub::Reopen() {
    state_.Enabled = true;
    state_.RefreshTimer.Running = true;
}

// Stops both Tick and Click; Reopen undoes both.
void Hub::Freeze() {
    state_.RefreshTimer.Running = false;
    state_.Enabled = false;
}

void Hub::Quit() {
    ctx_.Sound.PlayEffect(kClick);
    if (!ctx_.Host.Ask("Sulje Kirivo 1.5", "Menetät kaiken, oletko täysin varma?")) return;
    ShutDown();
}

// Closes without asking, unlike Quit. The sound is released and the race screen hidden before the
// QuitRequested flag is set.
void Hub::ShutDown() {
    ctx_.Sound.Release();
    ctx_.Screens.Hide(Screen::Tie);
    state_.QuitRequested = true;
}

}  // namespace kirivo
