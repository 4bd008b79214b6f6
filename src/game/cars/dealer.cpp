// The car dealer: which cars are on the lot, buying, the trade-in quote,
// selling, and handing the bought car over to the hub when the dealer closes.
#include "cars/dealer.h"

#include "common/decimal.h"
#include "common/rounding.h"
#include "game.h"

namespace kirivo {
namespace {

// Unlocked by the opening of the dealer, each condition on its own.
constexpr std::array<std::string_view, 7> kChampionshipCars = {"Picture35", "Picture62", "Picture65", "Picture67",
                                                               "Picture72", "Picture73", "Picture88"};
constexpr std::array<std::string_view, 4> kTopFuelCars = {"Picture36", "Picture68", "Picture69", "Picture70"};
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

bool MissesAPart(const CareerState& c) {
    for (PartKind kind : kEssentialParts)
        if (c.Part(kind).empty()) return true;
    return false;
}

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

std::bitset<kCatalogueSize> DealerState::AlwaysOffered() {
    std::bitset<kCatalogueSize> offered;
    for (int i = 0; i < kCatalogueSize; ++i)
        if (Catalogue()[i].Offer == CarOffer::Always) offered.set(i);
    return offered;
}

void DealerState::Offer(std::string_view key) {
    CarId id = FindCarByKey(key);
    if (IsCatalogueCar(id)) Offered.set(static_cast<int>(id));
}

std::string_view CarTooltip(CarId id) {
    if (!IsCatalogueCar(id)) return {};
    std::string_view key = CarModelOf(id).Key;
    if (key == "Picture57") return "+ Suurin moottori, - Painavin kori";
    if (key == "Picture58") return "+ Kevein kori, - pienin moottori";
    if (key == "Picture59") return "+ Isoin turbo, +- keskiverto";
    return {};
}

void Game::OpenDealer() {
    PlayEffect(kClick);
    HideOverlappingScreens();
    Hide(Screen::Kirivo);
    Show(Screen::Kauppa);

    const auto& shelf = Career.Trophies;
    if (shelf[Trophy::smpokaali].Mark == "1")
        for (auto key : kChampionshipCars) Dealer.Offer(key);
    if (Career.Division == "TopFuel")
        for (auto key : kTopFuelCars) Dealer.Offer(key);
    if (Career.CompletedRuns > 0)
        for (auto key : kCompletedRunCars) Dealer.Offer(key);
    if (shelf[Trophy::MMPokaali].Mark == "1")
        for (auto key : kWorldChampionCars) Dealer.Offer(key);
    if (shelf[Trophy::Pikkupokaali].Mark == "1") Dealer.Offer("Mopoauto");

    // The year decides the rest of the lot; the brackets add up.
    for (int i = 0; i < kCatalogueSize; ++i) {
        const CarModel& car = Catalogue()[i];
        if (car.Offer != CarOffer::FromYear) continue;
        Dealer.Offered.set(i, Career.Year >= car.FromYear);
    }
}

void Game::OfferEndOfGameCars() {
    for (int i = 0; i < kCatalogueSize; ++i)
        if (Catalogue()[i].EndOfGame) Dealer.Offered.set(i);
}

void Game::DealerHoverCar(CarId car) {
    if (car == CarId::Own) {
        Dealer.NameLabel = "Oma editoitu auto";
        Dealer.PriceLabel = OwnCar.PriceLabel;
        return;
    }
    if (!IsCatalogueCar(car)) return;
    const CarModel& model = CarModelOf(car);
    Dealer.NameLabel = std::string(model.Name);
    Dealer.PriceLabel = std::to_string(model.Price);
}

void Game::DealerHoverClose() { Dealer.NameLabel = std::string(kCloseHover); }
void Game::DealerHoverEditor() { Dealer.NameLabel = std::string(kEditorHover); }

void Game::DealerClickCar(CarId car) {
    // The pointer is on the car, so its price is what the label shows.
    DealerHoverCar(car);
    if (car == CarId::Own) {
        BuyOwnCar();
    } else if (IsCatalogueCar(car) && Dealer.IsOffered(car)) {
        BuyCatalogueCar(car);
    }
}

void Game::StageWorkshopForPurchase(bool p, bool w, bool l) {
    using J = WorkshopJob;
    for (J job : {J::tasapaino, J::venttiilit, J::avarrettu, J::laskettu, J::vauhtipyora, J::kartaani, J::sips,
                  J::rajoitin, J::lukko, J::kori, J::ahto, J::kytkin, J::putsari, J::mannat})
        Dealer.Staged(job).Checked = false;
    for (J job : {J::tasapaino, J::venttiilit, J::avarrettu, J::laskettu, J::vauhtipyora, J::rajoitin, J::kori,
                  J::kytkin})
        Dealer.Staged(job).Enabled = true;
    Dealer.Staged(J::sips).Enabled = false;
    Dealer.Staged(J::kartaani).Enabled = p;
    Dealer.Staged(J::lukko).Enabled = p;
    Dealer.Staged(J::ahto).Enabled = w;
    Dealer.StagedRearAxleList = l;
}

void Game::BuyCatalogueCar(CarId car) {
    const CarModel& model = CarModelOf(car);
    const auto price = Floor(NumericValue(Dealer.PriceLabel));
    if (Career.Money < price) {
        host_.Message("Ei ole varaa..");
        return;
    }
    if (!Career.PartsInventory.empty()) {
        host_.Message("Myy ensin pois käytetyt osat varastostasi");
        return;
    }
    Career.Money -= static_cast<std::int32_t>(price);
    Dealer.StagedCar = car;
    Dealer.StagedWeight = model.Weight;
    SetStockParts(Career, model.Engine, model.FuelSystem, model.Gearbox, model.Head, model.Intake,
                  model.ExhaustManifold, model.ExhaustPipe, model.Rims, model.Turbo, model.HasFlag('A'));
    StageWorkshopForPurchase(model.HasFlag('P'), model.HasFlag('W'), model.HasFlag('L'));
    host_.Message("Kaupat tehty...");
    if (model.Key == "Mopo") host_.Message("Tällä vehkeellä sitte sponsorit ja mustatraidat on missä sattuu...");
    Dealer.StagedUpgrades = ExpandUpgrades(model);
}

void Game::BuyOwnCar() {
    if (!OwnCar.HasPicture) {
        host_.Message("Et ole valinnut editoitua autoa");
        return;
    }
    const double price = NumericValue(Dealer.PriceLabel);
    if (Career.Money < Floor(price)) {
        host_.Message("Ei ole varaa..");
        return;
    }
    Career.Money -= static_cast<std::int32_t>(RoundHalfEven(price));
    Dealer.StagedCar = CarId::Own;
    Dealer.StagedWeight = OwnCar.Weight;
    const bool rearDrive = OwnCar.Drive == "Taka";
    SetStockParts(Career, "1.2s-4", "35mm 1-k Solex", "vakio laatikko", "vakio kansi", "vakio imusarja", "vakio sarja",
                  "vakio putkisto", "13´-Peltivanteet", "", rearDrive);
    StageWorkshopForPurchase(rearDrive, false, rearDrive);
    host_.Message("Kaupat tehty...");
    Dealer.StagedUpgrades = OwnCarUpgrades(OwnCar.Ratings);
}

void Game::DealerHoverSell() {
    if (Dealer.StagedCar == CarId::None) {
        Dealer.NameLabel = "Ei ole autoa...";
        return;
    }
    if (Dealer.StagedCar == CarId::Own) {
        Dealer.NameLabel = "Editoitu auto";
        Dealer.PriceLabel = std::to_string(Floor(OwnCar.ListPrice * 0.8));
    } else {
        const CarModel& model = CarModelOf(Dealer.StagedCar);
        // The dealer doesn't deal in motorbikes, whatever he ends up paying.
        Dealer.NameLabel =
            model.Key == "Mopo" ? "Tämä on autokauppa, ei pyöräkauppa!!" : std::string(model.TradeInLabel);
        Dealer.PriceLabel = std::to_string(model.TradeInBase);
    }
    if (MissesAPart(Career)) Career.Horsepower = 0;
    Dealer.PriceLabel = std::to_string(Floor(NumericValue(Dealer.PriceLabel) + 2.0 * Career.Horsepower));
}

void Game::DealerSell() {
    PlayEffect(kClick);
    if (Dealer.StagedCar == CarId::None) {
        host_.Message("Sinulla ei ole autoa..");
        return;
    }
    // The pointer is on the button, so the quote is what the label shows.
    DealerHoverSell();
    Career.ScratchA = 0;
    double offer = NumericValue(Dealer.PriceLabel);
    if (MissesAPart(Career)) {
        const auto bodyPrice = Floor(offer) - Floor(offer * 0.3);
        if (!host_.Ask("Valittava autonostaja", "Autosta puuttuu osia valittaa ostaja, mutta ostan korin hintaan:" +
                                                    std::to_string(bodyPrice) + ", suostutko?"))
            return;
        offer = static_cast<double>(bodyPrice);
        if (!Shop.Stereo.empty()) {
            host_.Message(
                "Jaa, tuo on oikeen hi-fi auto. Jos kerran stereot tulee kaupan päälle, niin maksan 1500 lisää auton "
                "hintaan.");
            Career.Money += 1500;
        }
    }
    Career.Money += static_cast<std::int32_t>(Floor(offer));

    Dealer.StagedCar = CarId::None;
    Career.SponsorIndex = 0;  // the sticker goes with the car
    Dealer.StagedWeight = 0;
    for (auto& part : Career.Parts) part.clear();
    RaceExtras.Gauges = false;
    RaceExtras.Dice = false;
    RaceExtras.SteeringWheel = 0;
    Shop.Stereo.clear();
    Career.FrontClearance = 20;
    Career.RearClearance = 20;
    Adjustments.FrontClearanceSlider = 10;
    Adjustments.RearClearanceSlider = 10;
    Adjustments.IgnitionTiming = static_cast<int>(IntRnd(random_, 10)) - 5;
    for (WorkshopJob job : kHandedJobs) Dealer.Staged(job) = StagedOption{};
    Dealer.Staged(WorkshopJob::ilokaasu).Checked = false;
    Dealer.StagedRearAxleList = true;
    host_.Message("Myit juuri autosi...");

    Career.ScratchA = static_cast<std::int32_t>(IntRnd(random_, 5)) + 1;
    const std::string& name = Career.DriverTeamName;
    if (Career.ScratchA == 1) {
        Magazine.Text = name + " vaihtamassa valmistajaa. Huhut lähtivät liikkeelle kun " + name +
                        " nähtiin paikallisessa autoliikkeessä myyvän autoansa. Seuraavaa merkkivalintaa "
                        "odotellaankin jo innoissaan.";
        Show(Screen::Lehti);
    } else if (Career.ScratchA == 2) {
        Magazine.Text = "Huhumylly lähti liikkeelle. Paikallisessa autokaupassa otettiin vastaan auto jolla ajaa " +
                        name + ". Seuraavasta autovalinnastakin on liikkunut huhuja, mutta mitään varmaa ei ole tiedossa.";
        Show(Screen::Lehti);
    }
}

void Game::DealerOpenEditor() {
    PlayEffect(kClick);
    Show(Screen::Edit);
}

void Game::CloseDealer() {
    PlayEffect(kClick);
    if (Dealer.StagedCar != Career.Car) {
        Career.Car = Dealer.StagedCar;
        Career.CarWeight = Dealer.StagedWeight;
        Career.Part(PartKind::Suspension) = "vakio alusta";
        for (WorkshopJob job : kHandedJobs) {
            Career.Workshop[job].Done = Dealer.Staged(job).Checked ? 1 : 0;
            Career.Workshop[job].Offered = Dealer.Staged(job).Enabled;
        }
        for (WorkshopJob job : {WorkshopJob::putsari, WorkshopJob::mannat})
            Career.Workshop[job].Done = Dealer.Staged(job).Checked ? 1 : 0;
        // Forged pistons go with the engine: the new car can have its own.
        Career.Workshop[WorkshopJob::mannat].Offered = true;
        Career.FinalDriveListOpen = Dealer.StagedRearAxleList;
        Career.ShopEngines = Dealer.StagedUpgrades.Engines;
        Career.ShopHeads = Dealer.StagedUpgrades.Heads;
        Career.ShopCarburettors = Dealer.StagedUpgrades.FuelSystems;
        Career.ShopGearboxes = Dealer.StagedUpgrades.Gearboxes;
        Career.ShopTurbos = Dealer.StagedUpgrades.Turbos;
        Career.ShopCoolers = Dealer.StagedUpgrades.Coolers;
    }
    // A new car, a sale or new stock parts: the hub's figures follow at once.
    RequestRecalculation();
    Hide(Screen::Kauppa);
    Show(Screen::Kirivo);
}

}  // namespace kirivo
