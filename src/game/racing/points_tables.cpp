/*
 * Runs the points-table screen's buttons: opening and closing it, switching between this season
 * and the last finished one, ordering a sabotage and buying rival figures. Open and Close always
 * drop back to this season, while ShowSeasonEnd opens on the finished one. A sabotage order only
 * sets flags in the shared state, which the race later spends and reopens.
 */
#include "racing/points_tables.h"

#include <algorithm>
#include <string>

#include "common/decimal.h"
#include "common/host.h"
#include "game_context.h"
#include "screens.h"
#include "shell/game_sound.h"
#include "state/career_state.h"

namespace kirivo {

void PointsTables::Open() {
    ctx_.Sound.PlayEffect(kClick);
    ctx_.Screens.HideOverlapping();
    ctx_.Screens.Show(Screen::Taulukko);
    state_.ShowingLastSeason = false;
}

void PointsTables::ShowSeasonEnd() {
    state_.ShowingLastSeason = true;
    ctx_.Screens.Show(Screen::Taulukko);
}

void PointsTables::ToggleLastSeason() {
    ctx_.Sound.PlayEffect(kClick);
    // Pressing from this season lands on the last season only if one exists; otherwise the view
    // stays put.
    state_.ShowingLastSeason = !state_.ShowingLastSeason && HasLastSeason();
}

bool PointsTables::HasLastSeason() const {
    const auto& last = ctx_.Career.LastSeasons;
    // LastSeasons holds one optional per series, so any finished series counts.
    return std::any_of(last.begin(), last.end(), [](const auto& season) { return season.has_value(); });
}

void PointsTables::OrderSabotage() {
    CareerState& c = ctx_.Career;
    ctx_.Sound.PlayEffect(kClick);
    // Checked before the money, so a waiting order is never paid twice.
    if (!CanOrderSabotage()) return;
    if (c.Money < 300) {
        ctx_.Host.Message("Ei sinulla ole varaa");
        return;
    }
    if (!ctx_.Host.Ask("Sabotoinnin ehdot",
                       "Seuraavan vastustajan sabotointi maksaa 300. Kiinnijäämisestä ja epäonnistumisesta on omat "
                       "riskinsä."))
        return;
    // Money goes only after the player agrees; the button stays off until the race reopens it.
    c.Money -= 300;
    state_.SabotageOrdered = true;
    state_.SabotageButtonEnabled = false;
}

void PointsTables::BuyRivalInfo() {
    CareerState& c = ctx_.Career;
    ctx_.Sound.PlayEffect(kClick);
    if (c.Money < 50) {
        ctx_.Host.Message("Ei ole varaa..");
        return;
    }
    c.Money -= 50;
    // Sixteen spaces separate the short-race car's figures from the long-race car's.
    ctx_.Host.Message("Lyhyen matkan auton : hevosvoimat :" + std::to_string(c.RivalHorsepower) +
                      " - välityssuhde :" + FormatDecimal(c.RivalRatio) + std::string(16, ' ') +
                      "Pitkänmatkan auton : " + std::to_string(c.LongRivalHorsepower) + " - välityssuhde :" +
                      FormatDecimal(c.LongRivalRatio));
}

void PointsTables::Close() {
    ctx_.Sound.PlayEffect(kClick);
    ctx_.Screens.Hide(Screen::Taulukko);
    state_.ShowingLastSeason = false;
}

}  // namespace kirivo
