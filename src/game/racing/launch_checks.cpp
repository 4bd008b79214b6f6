#include "racing/launch_checks.h"

#include <algorithm>
#include <array>
#include <string>

#include "cars/car_catalogue.h"
#include "cars/performance.h"
#include "common/decimal.h"
#include "common/host.h"
#include "game_context.h"

namespace kirivo {
namespace {

// The head must suit the engine: cylinders and the heads that fit them. Beside
// the heads with two and four valves a cylinder, the dealer sells fours with
// ten- and twelve-valve heads and sixes with the 16-valve twincam, so those
// fit as well.
struct HeadFit {
    int Cylinders;
    std::string_view Head;
};
constexpr std::array<HeadFit, 15> kHeadFits = {{
    {4, "8-venttiilinen"},  {4, "10-venttiilinen"}, {4, "12-venttiilinen"}, {4, "16-v twincam"},
    {5, "10-venttiilinen"}, {5, "20-v twincam"},
    {6, "12-venttiilinen"}, {6, "16-v twincam"},    {6, "24-v twincam"},
    {8, "16-v twincam"},    {8, "32-v twincam"},
    {10, "20-v twincam"},   {10, "40-v twincam"},
    {12, "24-v twincam"},   {12, "48-v twincam"},
}};

// The car in use as the dealer sold it, or none for the own edited car.
const CarModel* FactoryModel(const CareerState& c) { return IsCatalogueCar(c.Car) ? &CarModelOf(c.Car) : nullptr; }

// Some cars leave the dealer with an intake made for another kind of fuel feed
// (an injection intake on carburettors, a stock intake on twin carburettors).
// The maker's pairing works: the car's own intake suits the kind of feed it
// came with, whichever carburettor of that kind is fitted now.
bool FactoryIntake(const CareerState& c) {
    const CarModel* model = FactoryModel(c);
    return model != nullptr && c.Part(PartKind::Intake) == model->Intake &&
           FuelSystemOf(model->FuelSystem) == c.FuelSystem;
}

// A car whose rear axle broke must have another before it races. A few cars
// leave the dealer with the shop's axle list open but no axle under them; they
// race as they were sold.
bool SoldWithoutRearAxle(const CareerState& c) {
    const CarModel* model = FactoryModel(c);
    return model != nullptr && model->HasFlag('L') && !model->HasFlag('A');
}

}  // namespace

bool HeadFitsEngine(const std::string& cylinders, const std::string& head) {
    if (head == "vakio kansi") return true;
    const auto n = ParseDecimal(cylinders);
    if (!n) return false;
    return std::any_of(kHeadFits.begin(), kHeadFits.end(),
                       [&](const HeadFit& fit) { return fit.Cylinders == *n && fit.Head == head; });
}

std::optional<std::string_view> MissingPartRefusal(const CareerState& c) {
    const auto missing = [&](PartKind kind) { return c.Part(kind).empty(); };
    if (missing(PartKind::Engine)) return "Sinulla ei ole moottoria..";
    if (missing(PartKind::Head)) return "Sinulla ei ole kantta..";
    if (missing(PartKind::FinalDrive) && c.FinalDriveListOpen && !SoldWithoutRearAxle(c))
        return "Peräsi on viallinen..";
    if (missing(PartKind::Gearbox)) return "Ei sinulla ole laatikkoa..";
    if (missing(PartKind::Rim)) return "Ei sinulla ole edes renkaita!!";
    if (missing(PartKind::Cam)) return "Mihis se nokka-akseli on unohtunu??";
    if (missing(PartKind::Carburettor)) return "Se on ikävä ajaa ilman kaasutinta..";
    if (missing(PartKind::ExhaustManifold) && !missing(PartKind::Turbo))
        return "Ilman pakosarjaa voi kyllä ajaa,mutta irrota edes se irrallinen turbo!!";
    if (missing(PartKind::Tyre)) return "Aika turha lähteä kiihdyttään pelkillä vanteilla, osta kumet!";
    return std::nullopt;
}

std::optional<std::string_view> MismatchRefusal(const CareerState& c) {
    // The intake must suit the fuel system, and the head the engine.
    const std::string& intake = c.Part(PartKind::Intake);
    const bool turbo = !c.Part(PartKind::Turbo).empty();
    const bool factoryIntake = FactoryIntake(c);
    const auto feedIsNot = [&](std::string_view system) { return !factoryIntake && c.FuelSystem != system; };
    if (intake == "vakio imusarja" && feedIsNot("vakio"))
        return "Sinulla on 1-k tai 2-k kaasutin. Imusarjasi ei ole yhteensopiva.";
    if (intake == "imusarja tuplille" && feedIsNot("tuplat"))
        return "Sinulla on tuplakaasuttimet, mutta imusarja ei ole yhteensopiva.";
    if (intake == "turbon imusarja" && !turbo)
        return "Sinulla on turbon imusarja, mutta ei turboa! Asenna toimiva yhdistelmä.";
    if (intake == "ruiskun imusarja" && feedIsNot("ruisku"))
        return "Sinulla on ruiskun imusarja, mutta ei ruiskua. Asenna toimiva yhdistelmä.";
    if (intake == "ruiskuturbon imusarja" && feedIsNot("ruisku") && !turbo)
        return "Sinulla on ruiskuturbon imusarja, mutta tekniikkasi kokoonpano ei ole yhteensopiva.";
    if (!HeadFitsEngine(c.Cylinders, c.Part(PartKind::Head))) return "Kantesi ei täsmää moottoriin, vaihda kansi..";
    return std::nullopt;
}

bool CarReadyToRace(GameContext& ctx) {
    auto refusal = MissingPartRefusal(ctx.Career);
    if (!refusal) {
        ctx.RequestRecalculation();
        refusal = MismatchRefusal(ctx.Career);
    }
    if (refusal) ctx.Host.Message(std::string(*refusal));
    return !refusal;
}

}  // namespace kirivo
