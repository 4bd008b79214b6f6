// The world tour's map: what the pointer shows and what a click enters.
#include "racing/world_tour.h"

#include <algorithm>

#include "common/host.h"
#include "game.h"
#include "racing/launch_checks.h"
#include "shell/game_sound.h"
#include "state/career_state.h"

namespace kirivo {
namespace {

// Entries must stay in WorldPlace order, because Index turns the enum value straight into a
// position here and in PlaceVisible. Each row gives the place, its competition, the name shown,
// the horsepower limit, the fee and the flag stem; Saksa, for example, allows 350 hp and costs
// 1000.
constexpr std::array<WorldPlaceInfo, kWorldPlaceCount> kPlaces = {{
    {WorldPlace::Saksa, Competition::Germany, "Saksan osakilpailu", 350, 1000, "liput/Saksa"},
    {WorldPlace::Venaja, Competition::Russia, "Venäjän osakilpailu", 150, 300, "liput/Venaja"},
    {WorldPlace::Ranska, Competition::France, "Ranskan osakilpailu", 150, 500, "liput/Ranska"},
    {WorldPlace::Englanti, Competition::England, "Englannin osakilpailu", 200, 700, "liput/Englanti"},
    {WorldPlace::Usa, Competition::Usa, "U.S.A:n osakilpailu", 500, 1500, "liput/USA"},
    {WorldPlace::Maailmacup, Competition::WorldCup, "Maailmanmestaruus cup", 800, 5000, "liput/Maailmacup"},
}};

// The career's mark for each place.
constexpr std::array<WorldMarker, kWorldPlaceCount> kMarkers = {WorldMarker::Saksa,    WorldMarker::Venaja,
                                                                WorldMarker::Ranska,   WorldMarker::Englanti,
                                                                WorldMarker::USA,      WorldMarker::Maailmacup};

// The enum's value is the position in kPlaces, kMarkers and PlaceVisible.
std::size_t Index(WorldPlace place) { return static_cast<std::size_t>(place); }

}  // namespace

// An out-of-range place is clamped to the last entry, the world cup, rather than read past the
// table.
const WorldPlaceInfo& WorldPlaceInfoOf(WorldPlace place) {
    return kPlaces[std::min<std::size_t>(Index(place), kPlaces.size() - 1)];
}

// Each opening resets the pointer's name and hides the flag, then recomputes visibility from the
// career's won marks.
void WorldTour::Open() {
    const CareerState& c = ctx_.Career;
    ctx_.Screens.Show(Screen::Maailma);
    state_.Name = WorldTourState{}.Name;
    state_.FlagShown = false;
    bool anyCountry = false;
    // The first five entries are the countries; a country stays on the map until it is won.
    for (std::size_t k = 0; k < 5; ++k) {
        state_.PlaceVisible[k] = !c.World[kMarkers[k]].Won;
        anyCountry = anyCountry || state_.PlaceVisible[k];
    }
    // The world cup waits for the five countries, and is flown only once.
    state_.PlaceVisible[Index(WorldPlace::Maailmacup)] = !anyCountry && !c.World[WorldMarker::Maailmacup].Won;
}

// The texts set here are what Click later reads its fee and limit from.
void WorldTour::Point(WorldPlace place) {
    const WorldPlaceInfo& info = WorldPlaceInfoOf(place);
    state_.Pointed = place;
    state_.Name = std::string(info.Name);
    state_.LimitText = std::to_string(info.HorsepowerLimit);
    state_.FeeText = std::to_string(info.Fee);
    state_.FlagShown = true;
}

void WorldTour::PointAway() {
    state_.FlagShown = false;
    state_.Name = WorldTourState{}.Name;
}

// Places that are out of range or hidden ignore the click. The checks run in order (money,
// horsepower, then the world cup's readiness), and the first one that fails stops the entry.
// Example: 900 money against Saksa's fee of 1000 shows the message and nothing is spent.
void WorldTour::Click(WorldPlace place) {
    CareerState& c = ctx_.Career;
    if (Index(place) >= kPlaces.size() || !state_.PlaceVisible[Index(place)]) return;
    ctx_.Sound.PlayEffect(kClick);
    // The pointer is on the place clicked: its fee and limit are the ones showing.
    Point(place);
    const int fee = std::stoi(state_.FeeText);
    const int limit = std::stoi(state_.LimitText);
    if (c.Money < fee) {
        ctx_.Host.Message("Ei ole varaa osallistua!!");
        return;
    }
    if (c.Horsepower > limit) {
        ctx_.Host.Message("Autosi hevosvoimat ylittävät sallitun rajan");
        return;
    }
    // Only the world cup goes through CarReadyToRace; the countries skip it.
    if (place == WorldPlace::Maailmacup && !CarReadyToRace(ctx_)) return;
    ctx_.Screens.Hide(Screen::Osa);
    // The fee is taken only after every check has passed, so a refused entry costs nothing; one
    // week passes before the bracket takes over.
    c.Money -= fee;
    ctx_.Screens.Hide(Screen::Maailma);
    PassWeeks(c, 1);
    ctx_.Game.Bracket().EnterCompetition(WorldPlaceInfoOf(place).Which);
}

// Closing only hides the map; its state is rebuilt by the next Open.
void WorldTour::Close() {
    ctx_.Sound.PlayEffect(kClick);
    ctx_.Screens.Hide(Screen::Maailma);
}

}  // namespace kirivo
