// The car dealer: which cars are on the lot, buying, the trade-in quote,
// selling, and handing the bought car over to the hub when the dealer closes.
#include "cars/dealer.h"

#include "common/decimal.h"
#include "common/rounding.h"
#include "cars/adjustments.h"
#include "cars/car_extras.h"
#include "cars/own_car_editor.h"
#include "cars/parts_shop.h"
#include "common/host.h"
#include "economy/magazine.h"
#include "economy/news.h"
#include "game.h"
#include "shell/game_sound.h"

namespace kirivo {
namespace {

// Unlocked by the opening of the dealer, each condition on its own.
constexpr std::array<std::string_view, 7> kChampionshipCars = {"Picture35", "Picture62", "Picture65", "Picture67",
                                                               "Picture72", "Picture73", "Picture88"};
constexpr std::array<std::string_view, 4> kTopFuelCars = {"Picture36", "Picture68", "Picture69", "Picture70"};
// Picture35 is also on the championship list; setting a bit that is already set changes nothing,
// so the overlap is harmless.
constexpr std::array<std::string_view, 3> kCompletedRunCars = {"Picture35", "Picture74", "Picture75"};
constexpr std::array<std::string_view, 3> kWorldChampionCars = {"Picture57", "Picture58", "Picture59"};

// Workshop jobs in the order the dealer stages them; Välitys is the
// adjustments screen's and never passes through here.
constexpr std::array<WorkshopJob, 12> kHandedJobs = {
    WorkshopJob::tasapaino, WorkshopJob::venttiilit, WorkshopJob::avarrettu, WorkshopJob::laskettu,
    WorkshopJob::vauhtipyora, WorkshopJob::kytkin, WorkshopJob::kartaani, WorkshopJob::sips,
    WorkshopJob::rajoitin, WorkshopJob::lukko, WorkshopJob::kori, WorkshopJob::ahto,
};

// The ten parts a car cannot be driven without; one missing makes it scrap to the dealer.
constexpr std::array<PartKind, 10> kEssentialParts = {
    PartKind::Engine, PartKind::Head,    PartKind::Cam,         PartKind::Carburettor, PartKind::Gearbox,
    PartKind::ExhaustManifold, PartKind::Intake, PartKind::ExhaustPipe, PartKind::Rim, PartKind::Tyre,
};

// True as soon as one of the ten essential parts is an empty string; the turbo, cooler, final
// drive and suspension are not checked.
bool MissesAPart(const CareerState& c) {
    for (PartKind kind : kEssentialParts)
        if (c.Part(kind).empty()) return true;
    return false;
}

// Overwrites the career's fitted parts with a new car's stock set. The cam and tyres are always
// the stock ones and the cooler is emptied. The final drive is the stock one only when rearAxle is
// set, and empty otherwise. Suspension is left to Close.
void SetStockParts(CareerState& c, std::string_view engine, std::string_view carburettor, std::string_view gearbox,
                   std::string_view head, std::string_view intake, std::string_view manifold, std::string_view pipe,
                   std::string_view rims, std::string_view turbo, bool rearAxle) {
    c.Part(PartKind::Engine) = engine;
    c.Part(PartKind::Carburettor) = carburettor;
    c.Part(PartKind::Gearbox) = gearbox;
    c.Part(PartKind::Head) = head;
    c.Part(PartKind::Cam) = "vakio nokka";
    c.Part(PartKind::Intake) = intake;
    c.Part(PartKind::ExhaustManifold) = manifold;
    c.Part(PartKind::ExhaustPipe) = pipe;
    c.Part(PartKind::Tyre) = "vakio kumet";
    c.Part(PartKind::Rim) = rims;
    c.Part(PartKind::Turbo) = turbo;
    c.Part(PartKind::Cooler).clear();
    c.Part(PartKind::FinalDrive) = rearAxle ? "vakio perä" : "";
}

}  // namespace

// Collects every catalogue row marked CarOffer::Always; it seeds DealerState::Offered, so these
// cars are on the lot from the start of a run.
std::bitset<kCatalogueSize> DealerState::AlwaysOffered() {
    std::bitset<kCatalogueSize> offered;
    for (int i = 0; i < kCatalogueSize; ++i)
        if (Catalogue()[i].Offer == CarOffer::Always) offered.set(i);
    return offered;
}

// Only the three world-champion keys have a text; CarId::None, CarId::Own and every other car give
// an empty view.
std::string_view CarTooltip(CarId id) {
    if (!IsCatalogueCar(id)) return {};
    std::string_view key = CarModelOf(id).Key;
    if (key == "Picture57") return "+ Suurin moottori, - Painavin kori";
    if (key == "Picture58") return "+ Kevein kori, - pienin moottori";
    if (key == "Picture59") return "+ Isoin turbo, +- keskiverto";
    return {};
}

// A key FindCarByKey does not resolve to a catalogue car is ignored. The bit is only ever set
// here, never cleared, so an unlocked car stays.
void Dealer::Offer(std::string_view key) {
    CarId id = FindCarByKey(key);
    if (IsCatalogueCar(id)) state_.Offered.set(static_cast<int>(id));
}

// Each opening checks the unlock conditions against the career again, so a trophy won or a
// division reached since the last visit adds its cars now.
void Dealer::Open() {
    const CareerState& c = ctx_.Career;
    ctx_.Sound.PlayEffect(kClick);
    state_.TagVisible = false;
    ctx_.Screens.HideOverlapping();
    ctx_.Screens.Hide(Screen::Kirivo);
    ctx_.Screens.Show(Screen::Kauppa);

    const auto& shelf = c.Trophies;
    if (shelf[Trophy::smpokaali].Won)
        for (auto key : kChampionshipCars) Offer(key);
    if (c.Division == Division::TopFuel)
        for (auto key : kTopFuelCars) Offer(key);
    if (c.CompletedRuns > 0)
        for (auto key : kCompletedRunCars) Offer(key);
    if (shelf[Trophy::MMPokaali].Won)
        for (auto key : kWorldChampionCars) Offer(key);
    if (shelf[Trophy::Pikkupokaali].Won) Offer("Mopoauto");

    // The year decides the rest of the lot; the brackets add up.
    for (int i = 0; i < kCatalogueSize; ++i) {
        const CarModel& car = Catalogue()[i];
        if (car.Offer != CarOffer::FromYear) continue;
        // Unlike the unlock lists, this both sets and clears. A row with FromYear 1990 is off the
        // lot in 1989 and on from 1990.
        state_.Offered.set(i, c.Year >= car.FromYear);
    }
}

// Only adds to the lot; nothing is cleared.
void Dealer::OfferEndOfGameCars() {
    for (int i = 0; i < kCatalogueSize; ++i)
        if (Catalogue()[i].EndOfGame) state_.Offered.set(i);
}

// Every tag starts with no car; HoverCar sets TagCar after calling this, because this call resets
// it to none.
void Dealer::ShowTag(std::string name, bool withPrice) {
    state_.NameLabel = std::move(name);
    state_.TagVisible = true;
    state_.TagShowsPrice = withPrice;
    state_.TagCar = CarId::None;
}

void Dealer::HoverCar(CarId car) {
    if (car == CarId::Own) {
        state_.PriceLabel = ownCar_.PriceLabel;
        ShowTag("Oma editoitu auto", true);
        state_.TagCar = car;
        return;
    }
    // CarId::None or any other id outside the catalogue hides the tag instead.
    if (!IsCatalogueCar(car)) return HoverNothing();
    const CarModel& model = CarModelOf(car);
    state_.PriceLabel = std::to_string(model.Price);
    ShowTag(std::string(model.Name), true);
    state_.TagCar = car;
}

void Dealer::HoverClose() { ShowTag(std::string(kCloseHover), false); }
void Dealer::HoverEditor() { ShowTag(std::string(kEditorHover), false); }
void Dealer::HoverNothing() { state_.TagVisible = false; }

void Dealer::ClickCar(CarId car) {
    // The pointer is on the car, so its price is what the label shows.
    HoverCar(car);
    // The own car's place is always clickable, and BuyOwnCar refuses an empty one. A catalogue car
    // that is not on the lot ignores the click.
    if (car == CarId::Own) {
        BuyOwnCar();
    } else if (IsCatalogueCar(car) && state_.IsOffered(car)) {
        BuyCatalogueCar(car);
    }
}

// Prepares the staged workshop boxes for a new car. All fourteen jobs are unticked, eight are made
// available, and sips never is. kartaani, lukko and ahto follow the flags. putsari and mannat get
// no Enabled value here; Close gives mannat its own.
void Dealer::StageWorkshopForPurchase(bool propshaft, bool wastegate, bool rearAxleList) {
    using J = WorkshopJob;
    for (J job : {J::tasapaino, J::venttiilit, J::avarrettu, J::laskettu, J::vauhtipyora, J::kartaani, J::sips,
                  J::rajoitin, J::lukko, J::kori, J::ahto, J::kytkin, J::putsari, J::mannat})
        state_.Staged(job).Checked = false;
    for (J job : {J::tasapaino, J::venttiilit, J::avarrettu, J::laskettu, J::vauhtipyora, J::rajoitin, J::kori,
                  J::kytkin})
        state_.Staged(job).Enabled = true;
    state_.Staged(J::sips).Enabled = false;
    state_.Staged(J::kartaani).Enabled = propshaft;
    state_.Staged(J::lukko).Enabled = propshaft;
    state_.Staged(J::ahto).Enabled = wastegate;
    state_.StagedRearAxleList = rearAxleList;
}

bool Dealer::AgreesToLeaveOldCar() {
    // With nothing staged there is no old car to lose, so no question is asked.
    if (state_.StagedCar == CarId::None) return true;
    return ctx_.Host.Ask("Auton osto", "Sinulla on jo auto. Jos ostat uuden, vanha autosi jää kauppiaalle ilman "
                                       "maksua. Ostetaanko silti?");
}

// The checks run before anything changes: money, an empty parts inventory, then consent. Any
// refusal returns with money, parts and staging untouched.
void Dealer::BuyCatalogueCar(CarId car) {
    CareerState& c = ctx_.Career;
    const CarModel& model = CarModelOf(car);
    // The label holds the model's price as HoverCar wrote it from ClickCar; "12000" reads back as
    // 12000.
    const auto price = Floor(NumericValue(state_.PriceLabel));
    if (c.Money < price) {
        ctx_.Host.Message("Ei ole varaa..");
        return;
    }
    if (!c.PartsInventory.empty()) {
        ctx_.Host.Message("Myy ensin pois käytetyt osat varastostasi");
        return;
    }
    if (!AgreesToLeaveOldCar()) return;
    c.Money -= static_cast<std::int32_t>(price);
    // Staged only. The career's car, weight, workshop and shop lists change when Close hands the
    // car over, but money and fitted parts change now.
    state_.StagedCar = car;
    state_.StagedWeight = model.Weight;
    SetStockParts(c, model.Engine, model.FuelSystem, model.Gearbox, model.Head, model.Intake, model.ExhaustManifold,
                  model.ExhaustPipe, model.Rims, model.Turbo, model.HasFlag('A'));
    // A new car runs no boost until its own turbo is set.
    ctx_.Game.Adjustments().ResetBoost();
    // The model's flags choose what is available: 'P' gates kartaani and lukko, 'W' gates ahto,
    // and 'L' gates the rear-axle list. The 'A' flag above gives the stock final drive.
    StageWorkshopForPurchase(model.HasFlag('P'), model.HasFlag('W'), model.HasFlag('L'));
    ctx_.Host.Message("Kaupat tehty...");
    if (model.Key == "Mopo") ctx_.Host.Message("Tällä vehkeellä sitte sponsorit ja mustatraidat on missä sattuu...");
    // Kept in staging; Close copies its six lists into the career's shop lists.
    state_.StagedUpgrades = ExpandUpgrades(model);
}

void Dealer::BuyOwnCar() {
    CareerState& c = ctx_.Career;
    // The editor's figures arrive through SetOwnCar; without a chosen body picture the purchase
    // stops before money is even checked.
    if (!ownCar_.HasPicture) {
        ctx_.Host.Message("Et ole valinnut editoitua autoa");
        return;
    }
    // The label is the editor's price written from an int, such as "7000". The money check uses
    // its floor and the charge rounds it half to even, which gives the same value for such whole
    // numbers.
    const double price = NumericValue(state_.PriceLabel);
    if (c.Money < Floor(price)) {
        ctx_.Host.Message("Ei ole varaa..");
        return;
    }
    if (!AgreesToLeaveOldCar()) return;
    c.Money -= static_cast<std::int32_t>(RoundHalfEven(price));
    state_.StagedCar = CarId::Own;
    state_.StagedWeight = ownCar_.Weight;
    // Rear drive is the only switch in the own car's mechanicals. It gives the stock final drive,
    // the kartaani and lukko jobs and the rear-axle list. The turbo stays empty and ahto
    // unavailable.
    const bool rearDrive = ownCar_.Drive == "Taka";
    SetStockParts(c, "1.2s-4", "35mm 1-k Solex", "vakio laatikko", "vakio kansi", "vakio imusarja", "vakio sarja",
                  "vakio putkisto", "13´-Peltivanteet", "", rearDrive);
    // A new car runs no boost until its own turbo is set.
    ctx_.Game.Adjustments().ResetBoost();
    StageWorkshopForPurchase(rearDrive, false, rearDrive);
    ctx_.Host.Message("Kaupat tehty...");
    // The upgrade lists come from the editor's star ratings instead of a catalogue row.
    state_.StagedUpgrades = OwnCarUpgrades(ownCar_.Ratings);
}

// Builds the trade-in quote in PriceLabel. An own car starts from 80% of its list price, a
// catalogue car from its TradeInBase, and then twice the career's horsepower is added. TradeInBase
// 4000 with 150 hp quotes 4300; an own car listed at 10000 with 150 hp quotes 8300.
void Dealer::HoverSell() {
    CareerState& c = ctx_.Career;
    // With no car the tag says so and the label keeps its last value.
    if (state_.StagedCar == CarId::None) {
        ShowTag("Ei ole autoa...", false);
        return;
    }
    if (state_.StagedCar == CarId::Own) {
        state_.PriceLabel = std::to_string(Floor(ownCar_.ListPrice * 0.8));
        ShowTag("Editoitu auto", true);
    } else {
        const CarModel& model = CarModelOf(state_.StagedCar);
        state_.PriceLabel = std::to_string(model.TradeInBase);
        // The dealer doesn't deal in motorbikes, whatever he ends up paying.
        ShowTag(model.Key == "Mopo" ? "Tämä on autokauppa, ei pyöräkauppa!!" : std::string(model.TradeInLabel), true);
    }
    // A car missing an essential part is quoted at its base alone; this also writes zero into the
    // career's Horsepower.
    if (MissesAPart(c)) c.Horsepower = 0;
    state_.PriceLabel = std::to_string(Floor(NumericValue(state_.PriceLabel) + 2.0 * c.Horsepower));
}

// Order matters here. The quote is refreshed, and the missing-part and stereo checks are made,
// before the fitted parts are cleared and the extras removed below.
void Dealer::Sell() {
    CareerState& c = ctx_.Career;
    ctx_.Sound.PlayEffect(kClick);
    if (state_.StagedCar == CarId::None) {
        ctx_.Host.Message("Sinulla ei ole autoa..");
        return;
    }
    // The pointer is on the button, so the quote is what the label shows.
    HoverSell();
    double offer = NumericValue(state_.PriceLabel);
    if (MissesAPart(c)) {
        // Seventy percent of the quote, with each term floored. A quote of 4000 gives 4000 - 1200
        // = 2800; a quote of 4321 gives 4321 - 1296 = 3025.
        const auto bodyPrice = Floor(offer) - Floor(offer * 0.3);
        if (!ctx_.Host.Ask("Valittava autonostaja", "Autosta puuttuu osia valittaa ostaja, mutta ostan korin hintaan:" +
                                                        std::to_string(bodyPrice) + ", suostutko?"))
            return;
        offer = static_cast<double>(bodyPrice);
        // The 1500 for the stereo is paid only on this scrap path, and only after the body price
        // was accepted. The flag is read before RemoveAll clears it.
        if (ctx_.Game.CarExtras().State().Stereo) {
            ctx_.Host.Message(
                "Jaa, tuo on oikeen hi-fi auto. Jos kerran stereot tulee kaupan päälle, niin maksan 1500 lisää auton "
                "hintaan.");
            c.Money += 1500;
        }
    }
    c.Money += static_cast<std::int32_t>(Floor(offer));

    // From here the car is gone. Staging, sponsor, fitted parts, extras, both clearances (back to
    // 20) and the adjustments screen return to a carless state.
    state_.StagedCar = CarId::None;
    c.SponsorIndex = 0;  // the sticker goes with the car
    state_.StagedWeight = 0;
    for (auto& part : c.Parts) part.clear();
    ctx_.Game.CarExtras().RemoveAll();
    c.FrontClearance = 20;
    c.RearClearance = 20;
    ctx_.Game.Adjustments().ResetClearanceSliders();
    ctx_.Game.Adjustments().RandomiseIgnition();
    ctx_.Game.Adjustments().ResetBoost();
    // Staged jobs go back to unticked and unavailable. ilokaasu is outside kHandedJobs, so its
    // tick is cleared on its own.
    for (WorkshopJob job : kHandedJobs) state_.Staged(job) = StagedOption{};
    state_.Staged(WorkshopJob::ilokaasu).Checked = false;
    // Back to the value the staging starts with.
    state_.StagedRearAxleList = true;
    ctx_.Host.Message("Myit juuri autosi...");

    // Now and then the sale sets tongues wagging.
    const auto rumour = IntRnd(ctx_.Random, 5) + 1;
    // Only rolls of 1 and 2 post a story and open the magazine; any other value leaves the sale
    // unreported.
    const std::string& name = c.DriverTeamName;
    if (rumour == 1) {
        ctx_.News.Post(name + " vaihtamassa valmistajaa. Huhut lähtivät liikkeelle kun " + name +
                       " nähtiin paikallisessa autoliikkeessä myyvän autoansa. Seuraavaa merkkivalintaa "
                       "odotellaankin jo innoissaan.");
        ctx_.Game.Magazine().Show();
    } else if (rumour == 2) {
        ctx_.News.Post("Huhumylly lähti liikkeelle. Paikallisessa autokaupassa otettiin vastaan auto jolla ajaa " +
                       name +
                       ". Seuraavasta autovalinnastakin on liikkunut huhuja, mutta mitään varmaa ei ole tiedossa.");
        ctx_.Game.Magazine().Show();
    }
}

void Dealer::OpenEditor() { ctx_.Game.OwnCarEditor().Open(); }

// The staged car goes to the career only when it differs from the current one. Opening and closing
// with no purchase or sale copies nothing, but still asks for a recalculation.
void Dealer::Close() {
    CareerState& c = ctx_.Career;
    ctx_.Sound.PlayEffect(kClick);
    if (state_.StagedCar != c.Car) {
        c.Car = state_.StagedCar;
        c.CarWeight = state_.StagedWeight;
        // Every handover fits the stock suspension, which SetStockParts leaves alone.
        c.Part(PartKind::Suspension) = "vakio alusta";
        // The ticks and availability of the twelve handed jobs become the career's Done and
        // Offered.
        for (WorkshopJob job : kHandedJobs) {
            c.Workshop[job].Done = state_.Staged(job).Checked;
            c.Workshop[job].Offered = state_.Staged(job).Enabled;
        }
        // putsari and mannat carry only their tick. mannat's availability is set just below;
        // putsari's stays as the career had it.
        for (WorkshopJob job : {WorkshopJob::putsari, WorkshopJob::mannat})
            c.Workshop[job].Done = state_.Staged(job).Checked;
        // Forged pistons go with the engine: the new car can have its own.
        c.Workshop[WorkshopJob::mannat].Offered = true;
        // The staged lists replace the career's shop lists outright, so the previous car's
        // upgrades do not carry over.
        c.FinalDriveListOpen = state_.StagedRearAxleList;
        c.ShopEngines = state_.StagedUpgrades.Engines;
        c.ShopHeads = state_.StagedUpgrades.Heads;
        c.ShopCarburettors = state_.StagedUpgrades.FuelSystems;
        c.ShopGearboxes = state_.StagedUpgrades.Gearboxes;
        c.ShopTurbos = state_.StagedUpgrades.Turbos;
        c.ShopCoolers = state_.StagedUpgrades.Coolers;
    }
    // A new car, a sale or new stock parts: the hub's figures follow at once.
    ctx_.RequestRecalculation();
    ctx_.Screens.Hide(Screen::Kauppa);
    ctx_.Screens.Show(Screen::Kirivo);
}

// Matches staging to the career, so a following Close sees no difference and hands nothing over.
void Dealer::TakeCarInUse() {
    state_.StagedCar = ctx_.Career.Car;
    state_.StagedWeight = ctx_.Career.CarWeight;
    // The stock came back with the car: whatever was chosen in the shop is gone.
    ctx_.Game.PartsShop().ClearSelection();
}

// Clears staging only. The career's car is untouched, so a following Close hands CarId::None over
// if the career still has a car.
void Dealer::ForgetCar() {
    state_.StagedCar = CarId::None;
    state_.StagedWeight = 0;
}

}  // namespace kirivo
