// The class competitions: choosing a class, the car it admits, the entry,
// and the way on to the world tour.
#include "racing/class_competitions.h"

#include <algorithm>
#include <span>

#include "cars/car_catalogue.h"
#include "common/host.h"
#include "common/rounding.h"
#include "game.h"
#include "racing/launch_checks.h"
#include "racing/world_tour.h"
#include "shell/game_sound.h"
#include "state/career_state.h"

namespace kirivo {
namespace {

// The cars each class admits, by their place on the dealer's page.
constexpr std::string_view kSmallCars[] = {
    "Picture71", "Picture2",  "Picture3",  "Picture4",  "Picture5",  "Picture6",  "Picture7",
    "Picture8",  "Picture89", "Picture1",  "Picture10", "Picture87", "Picture20", "Picture27",
    "Picture93", "Picture92", "Picture47", "Picture40", "Picture42"};
// The historic class admits only the dealer-page keys listed here; CarFitsClass matches the car
// model's Key against these strings exactly.
constexpr std::string_view kHistoricCars[] = {
    "Picture4",  "Picture2",  "Picture90", "Picture85", "Picture89", "Picture3",  "Picture16", "Picture17", "Picture21",
    "Picture25", "Picture91", "Picture41", "Picture45", "Picture50", "Picture53", "Picture49", "Picture56"};
constexpr std::string_view kFrontDriveCars[] = {
    "Picture71", "Picture89", "Picture4",  "Picture5",  "Picture1",  "Picture83", "Picture10", "Picture11", "Picture9",
    "Picture82", "Picture14", "Picture18", "Picture87", "Picture20", "Picture77", "Picture30", "Picture26", "Picture86",
    "Picture93", "Picture92", "Picture61", "Picture94", "Picture40", "Picture42", "Picture81"};
constexpr std::string_view kRearDriveCars[] = {
    "Picture91", "Picture3",  "Picture2",  "Picture6",  "Picture7",  "Picture8",  "Picture76", "Picture80", "Picture12",
    "Picture15", "Picture16", "Picture17", "Picture63", "Picture19", "Picture13", "Picture21", "Picture23", "Picture27",
    "Picture64", "Picture24", "Picture25", "Picture66", "Picture90", "Picture46", "Picture52", "Picture38", "Picture85",
    "Picture28", "Picture84", "Picture39", "Picture29", "Picture31", "Picture79", "Picture41", "Picture44", "Picture45",
    "Picture37", "Picture43", "Picture60", "Picture50", "Picture54", "Picture48", "Picture53", "Picture49", "Picture55",
    "Picture78", "Picture56", "Picture51", "Picture95"};

// Entries follow the button order, so the index into this array is the class index that Choose,
// Enter and ClassInfoOf use; each row is class, button caption, description, fee, horsepower limit
// and refusal text, e.g. the small cars cost 500 and allow up to 200 hp.
constexpr std::array<ClassInfo, kClassCount> kClasses = {{
    {Competition::SmallCars, "Pikkuautojen luokka",
     "Pikkuautojen luokassa kisaillaan 40 hp-200 hp pikkuautoilla. Rajoituksena on painoraja, joka on 1100 Kg. "
     "Autoilla on myös kokoraja. Luokaan kuuluu 5 ajoa, joista kaikki on voitettava. Osallistuminen maksaa 500 ja "
     "voittopalkintona on 5000. Luokkaan voi osallistua ainakin seuraavilla autoilla : Renault, Mosse, Mini, Kadett "
     "c & gsi, Kupla, Lada, A-Mersu, Clio, BMW roadster, Golf 2 & 3, Fiesta, Fiat.",
     500, 200, "Autosi on liian suurikokoinen kyseiseen luokkaan"},
    {Competition::FreeBreathing, "Vapaasti hengittävät",
     "Vapaasti hengittävien luokassa kisaillaan ilman turboahtimia, luokassa on 600 hevosvoiman rajoitus. Sarjaan "
     "kuuluu 5 tipautus ajoa. Luokkaan osallistuminen maksaa 1000 ja voittopalkintona on 10.000. Voit osallistua "
     "kaikilla automalleilla",
     1000, 600, "Sinulla on turbo asennettuna, Tämä on vapaasti hengittävä luokka!!"},
    {Competition::Historic, "Historic luokka",
     "Historic luokassa ei ole muita rajoitteita, kuin auton ikä. Auton vuosimallin tulee olla alle 70-luvun. "
     "Sarjassa on 5 ajoa, jotka kaikki on voitettava. Luokkaan osallistuminen maksaa 700 ja voittopalkintona on "
     "7000. Historic luokkaan voit osallistua ainakin seuraavilla malleilla : Mosse, Amazoni, Jaguar, Mini, Kupla, "
     "96, Mercury & HotRod, Chevy pickup, Mustang, Shelby.",
     700, 300, "Autosi on liian uusi luokkaan"},
    {Competition::FrontDrive, "Etuvetoiset",
     "Etuvetoisten luokassa on etuveto rajoitus, alle 200 hp:n raja sekä kielto top-fuel sekä funnycar koreilta.  "
     "Sarjassa on 5 ajoa, jotka kaikki on voitettava. Luokkaan osallistuminen maksaa 700 ja voittopalkintona on 7000",
     700, 200, "Autosi on takavetoinen! Tämä on etuvetoisten luokka."},
    {Competition::RearDrive, "Takavetoiset",
     "Takavetoisten luokassa on takaveto rajoitus, alle 300 hp:n raja sekä kielto top-fuel ja funnycar koreilta.  "
     "Sarjassa on 5 ajoa, jotka kaikki on voitettava. Luokkaan osallistuminen maksaa 700 ja voittopalkintona on "
     "7000. Luokkaan voit osallistua kaikilla niillä joiden voimansiirto on takana",
     700, 300,
     "Autosi on etuvetoinen, Funny Car tai Top Fuel. Luokka on tarkoitettu takavetoisille normaalikorisille autoille."},
}};

// Aligned by position with kClasses: the trophy at index k marks class k as won, which Open reads
// to switch that class's button off.
constexpr std::array<Trophy, kClassCount> kClassTrophies = {Trophy::Pikkupokaali, Trophy::Tunepokaali,
                                                            Trophy::Historicpokaali, Trophy::Etupokaali,
                                                            Trophy::Takapokaali};

// Only the four list-based classes have a car list; the free-breathing class gets an empty span,
// but CarFitsClass returns before reaching here for it, since its rule is the turbo.
std::span<const std::string_view> CarsOf(Competition which) {
    switch (which) {
        case Competition::SmallCars: return kSmallCars;
        case Competition::Historic: return kHistoricCars;
        case Competition::FrontDrive: return kFrontDriveCars;
        case Competition::RearDrive: return kRearDriveCars;
        default: return {};
    }
}

// Guards callers against indexes outside 0..4 before they reach ClassInfoOf or the per-class
// arrays.
bool ValidClass(int index) { return index >= 0 && index < kClassCount; }

}  // namespace

// Out-of-range indexes are clamped rather than rejected, so -1 yields the small cars and 9 yields
// the rear-drive class; callers that must refuse such indexes check ValidClass first.
const ClassInfo& ClassInfoOf(int index) { return kClasses[static_cast<std::size_t>(std::clamp(index, 0, 4))]; }

bool CarFitsClass(int index, const CareerState& c) {
    if (!ValidClass(index)) return false;
    const Competition which = ClassInfoOf(index).Which;
    // For the free-breathing class the car itself does not matter: it fits exactly when no turbo
    // part is fitted.
    if (which == Competition::FreeBreathing) return c.Part(PartKind::Turbo).empty();
    // The own edited car, and no car at all, belong to no list.
    if (!IsCatalogueCar(c.Car)) return false;
    // The car fits when its model Key appears anywhere in the class list, e.g. "Picture4" is in
    // both the historic and front-drive lists.
    const auto cars = CarsOf(which);
    return std::find(cars.begin(), cars.end(), CarModelOf(c.Car).Key) != cars.end();
}

void ClassCompetitions::Open() {
    const CareerState& c = ctx_.Career;
    ctx_.Sound.PlayEffect(kClick);
    ctx_.Screens.HideOverlapping();
    // Clearing the choice leaves Enter disabled and Description empty until Choose is called
    // again, so a choice made on an earlier visit cannot carry over.
    state_.Chosen = -1;
    state_.Description.clear();
    state_.Fee = 0;
    state_.HorsepowerLimit = 0;
    ctx_.RequestRecalculation();
    state_.EnterEnabled = false;
    ctx_.Screens.Show(Screen::Osa);
    // "Maailma cup" opens once every class is won, and stays shut once the world is won too.
    state_.WorldCupEnabled = !c.Trophies[Trophy::MMPokaali].Won && !c.World[WorldMarker::Maailmacup].Won;
    // Each class button is on only while its trophy is unwon, and a single unwon class keeps the
    // world cup shut even if it passed the check above.
    for (int k = 0; k < kClassCount; ++k) {
        const bool won = c.Trophies[kClassTrophies[static_cast<std::size_t>(k)]].Won;
        state_.ClassEnabled[static_cast<std::size_t>(k)] = !won;
        if (!won) state_.WorldCupEnabled = false;
    }
}

void ClassCompetitions::Choose(int index) {
    // Choosing a disabled or out-of-range class does nothing, not even the click sound.
    if (!ValidClass(index) || !state_.ClassEnabled[static_cast<std::size_t>(index)]) return;
    ctx_.Sound.PlayEffect(kClick3);
    const ClassInfo& info = ClassInfoOf(index);
    state_.Chosen = index;
    state_.Description = std::string(info.Description);
    state_.Fee = info.Fee;
    state_.HorsepowerLimit = info.HorsepowerLimit;
    // Enter becomes possible only when the owned car fits the class; otherwise the class is still
    // shown as chosen, with its fee and limit, and the refusal message explains why.
    state_.EnterEnabled = CarFitsClass(index, ctx_.Career);
    if (!state_.EnterEnabled) ctx_.Host.Message(std::string(info.Refusal));
}

void ClassCompetitions::Enter() {
    CareerState& c = ctx_.Career;
    ctx_.Sound.PlayEffect(kClick);
    // A click while a race is running, or before a fitting class is chosen, is ignored without a
    // message.
    if (!state_.EnterEnabled || ctx_.Game.Race().Running()) return;
    // The tank check runs first, so with too little fuel the player hears about the fuel even when
    // other checks would also fail.
    if (c.TankRoom >= 2220) {
        ctx_.Host.Message("Ei sinulla ole bensaa osallistua kisoihin!!");
        return;
    }
    if (c.Money < state_.Fee) {
        ctx_.Host.Message("Ei ole varaa osallistus!!");
        return;
    }
    // The limit is inclusive: with a limit of 200, a 200 hp car passes and a 201 hp car is
    // refused.
    if (c.Horsepower > state_.HorsepowerLimit) {
        ctx_.Host.Message("Autosi hevosvoimat ylittävät sallitun rajan");
        return;
    }
    if (state_.Description.empty() || !ValidClass(state_.Chosen)) {
        ctx_.Host.Message("Valitse ensin luokka");
        return;
    }
    // Every refusal above and CarReadyToRace come before any cost, so a refused entry takes
    // neither the fee nor a week.
    if (!CarReadyToRace(ctx_)) return;
    ctx_.Screens.Hide(Screen::Osa);
    // The fee is paid, one week passes, and only then does the bracket start for the chosen class.
    c.Money -= state_.Fee;
    PassWeeks(c, 1);
    ctx_.Game.Bracket().EnterCompetition(ClassInfoOf(state_.Chosen).Which);
}

void ClassCompetitions::Close() {
    ctx_.Sound.PlayEffect(kClick);
    ctx_.Screens.Hide(Screen::Osa);
    // Both the class screen and the world screen are hidden, so closing works whichever of the two
    // is showing.
    ctx_.Screens.Hide(Screen::Maailma);
}

void ClassCompetitions::Info() {
    ctx_.Sound.PlayEffect(kClick2);
    ctx_.Host.Message(
        "Osakilpailut eivät tuo sinulle pisteitä. Maailma cup:in aukaisemiseksi on sinun voitettava kaikki muut "
        "osakilpailut. Pelin läpi pääsemiseksi on kaikki osakilpailut voitettava.");
}

void ClassCompetitions::OpenWorldTour() {
    CareerState& c = ctx_.Career;
    ctx_.Sound.PlayEffect(kClick3);
    // No fee is charged here; once the world cup is enabled and the car is ready, one week passes
    // before the world tour opens.
    if (!state_.WorldCupEnabled) return;
    if (!CarReadyToRace(ctx_)) return;
    PassWeeks(c, 1);
    ctx_.Game.WorldTour().Open();
}

// Every class whose competition matches is switched off; in the shown table each competition
// appears once, so this turns off a single button.
void ClassCompetitions::DisableClass(Competition which) {
    for (int k = 0; k < kClassCount; ++k)
        if (ClassInfoOf(k).Which == which) state_.ClassEnabled[static_cast<std::size_t>(k)] = false;
}

// The flag is cleared only until the next Open, which recomputes it from the trophies and the
// world marker.
void ClassCompetitions::DisableWorldCup() { state_.WorldCupEnabled = false; }

}  // namespace kirivo
