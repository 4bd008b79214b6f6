// Previews of the tuning: the performance calculation on a copy of the career.
#include "cars/tuning_preview.h"

#include <cmath>

#include "cars/car_catalogue.h"
#include "cars/parts_catalogue.h"
#include "cars/parts_shop.h"
#include "cars/performance.h"
#include "common/decimal.h"
#include "hub/workshop.h"

namespace kirivo {
namespace {

FigureChange Compare(const CareerState& career, const AdjustmentSettings& settings, const CareerState& changed,
                     const AdjustmentSettings& changedSettings) {
    return FigureChange{CalculatedFigures(career, settings), CalculatedFigures(changed, changedSettings), {}};
}

// A difference written with its sign, "±0" when there is none. Decimal
// figures are compared in hundredths: the calculation works in tenths and
// halves, and 0,24 steps of consumption.
std::string Signed(double difference, std::string_view unit) {
    const double hundredths = std::round(difference * 100);
    std::string text;
    if (hundredths == 0) {
        text = "±0";
    } else {
        text = (hundredths > 0 ? "+" : "") + FormatDecimal(hundredths / 100, 2);
    }
    if (!unit.empty()) text += " " + std::string(unit);
    return text;
}

ChangeMood MoodOf(double difference, bool moreIsBetter) {
    if (std::round(difference * 100) == 0) return ChangeMood::Same;
    return (difference > 0) == moreIsBetter ? ChangeMood::Better : ChangeMood::Worse;
}

// The stock parts of a car as the dealer hands it over.
struct StockCar {
    std::string_view Engine, Carburettor, Gearbox, Head, Intake, Manifold, Pipe, Rims, Turbo;
    bool RearAxle;
    int Weight;
    bool WastegateOffered;
};

CarFigures Delivered(const StockCar& stock) {
    CareerState c;
    c.Car = CarAt(0);  // any car: the calculation only asks whether there is one
    c.CarWeight = stock.Weight;
    c.Part(PartKind::Engine) = stock.Engine;
    c.Part(PartKind::Carburettor) = stock.Carburettor;
    c.Part(PartKind::Gearbox) = stock.Gearbox;
    c.Part(PartKind::Head) = stock.Head;
    c.Part(PartKind::Cam) = "vakio nokka";
    c.Part(PartKind::Intake) = stock.Intake;
    c.Part(PartKind::ExhaustManifold) = stock.Manifold;
    c.Part(PartKind::ExhaustPipe) = stock.Pipe;
    c.Part(PartKind::Tyre) = "vakio kumet";
    c.Part(PartKind::Rim) = stock.Rims;
    c.Part(PartKind::Turbo) = stock.Turbo;
    c.Part(PartKind::FinalDrive) = stock.RearAxle ? "vakio perä" : "";
    c.Part(PartKind::Suspension) = "vakio alusta";
    // Of the jobs a car comes with, only whether the chip and the wastegate
    // are still for sale moves a figure (through the manifolds); the dealer
    // never offers the chip with a car.
    c.Workshop[WorkshopJob::sips].Offered = false;
    c.Workshop[WorkshopJob::ahto].Offered = stock.WastegateOffered;
    return CalculatedFigures(c, AdjustmentSettings{});
}

}  // namespace

CarFigures FiguresOf(const CareerState& career) {
    return CarFigures{career.Horsepower, career.Ratio, career.Grip, career.Consumption, career.CarWeight};
}

CarFigures CalculatedFigures(CareerState career, const AdjustmentSettings& settings) {
    RecalculatePerformance(career, settings);
    return FiguresOf(career);
}

FigureChange PreviewPart(const CareerState& career, const AdjustmentSettings& settings, const std::string& name,
                         bool fromShop) {
    const ShopCategory* category = ShopCategoryOf(CategoryOfPart(name));
    if (category == nullptr || !career.HasCar()) {
        // Oddities from the magazine and parts with no car to go in change no figure.
        const CarFigures now = CalculatedFigures(career, settings);
        return FigureChange{now, now, {}};
    }
    if (const std::string_view refusal = IncompatibilityOf(career, name); !refusal.empty()) {
        const CarFigures now = CalculatedFigures(career, settings);
        return FigureChange{now, now, std::string(refusal)};
    }
    CareerState fitted = career;
    if (fromShop)
        if (const TyreFigures* tyre = TyreFiguresOf(name)) fitted.TyreWear = static_cast<float>(tyre->Life);
    FitPartInCareer(fitted, category->Field, name);
    return Compare(career, settings, fitted, settings);
}

FigureChange PreviewBoost(const CareerState& career, const AdjustmentSettings& settings, int position) {
    CareerState boosted = career;
    boosted.BoostPressure = BoostAtPosition(career, settings, position);
    return Compare(career, settings, boosted, settings);
}

FigureChange PreviewWorkshopJob(const CareerState& career, const AdjustmentSettings& settings, WorkshopJob job) {
    CareerState machined = career;
    ApplyWorkshopJob(machined, job);
    return Compare(career, settings, machined, settings);
}

CarFigures DeliveredFigures(CarId car) {
    if (!IsCatalogueCar(car)) return CarFigures{};
    const CarModel& m = CarModelOf(car);
    return Delivered(StockCar{m.Engine, m.FuelSystem, m.Gearbox, m.Head, m.Intake, m.ExhaustManifold, m.ExhaustPipe,
                              m.Rims, m.Turbo, m.HasFlag('A'), m.Weight, m.HasFlag('W')});
}

std::string_view DriveOf(CarId car) {
    if (!IsCatalogueCar(car)) return {};
    // The cars with a rear axle of their own are the rear-wheel drives.
    return CarModelOf(car).HasFlag('A') ? "takaveto" : "etuveto";
}

std::string DealerFactsLine(CarId car) {
    if (!IsCatalogueCar(car)) return {};
    const CarFigures f = DeliveredFigures(car);
    return std::to_string(f.Horsepower) + " hv  ·  " + std::to_string(f.Weight) + " kg  ·  " +
           std::string(DriveOf(car));
}

std::array<FigureLine, 4> DifferenceLines(const FigureChange& change) {
    const CarFigures& a = change.Before;
    const CarFigures& b = change.After;
    const double hp = static_cast<double>(b.Horsepower) - a.Horsepower;
    return {{
        {"Teho", Signed(hp, "hv"), MoodOf(hp, true)},
        {"Välitys", Signed(b.Ratio - a.Ratio, ""),
         MoodOf(b.Ratio - a.Ratio, true) == ChangeMood::Same ? ChangeMood::Same : ChangeMood::Neutral},
        {"Pito", Signed(b.Grip - a.Grip, ""), MoodOf(b.Grip - a.Grip, true)},
        {"Kulutus", Signed(b.Consumption - a.Consumption, ""), MoodOf(b.Consumption - a.Consumption, false)},
    }};
}

std::string DifferenceSummary(const FigureChange& change) {
    std::string text;
    const auto add = [&text](std::string_view caption, const std::string& value) {
        if (!text.empty()) text += ", ";
        text += std::string(caption) + " " + value;
    };
    constexpr std::string_view kCaptions[] = {"teho", "välitys", "pito", "kulutus"};
    const auto lines = DifferenceLines(change);
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].Mood != ChangeMood::Same) add(kCaptions[i], lines[i].Value);
    const int weight = change.After.Weight - change.Before.Weight;
    if (weight != 0) add("paino", Signed(weight, "kg"));
    return text.empty() ? "ei muuta auton lukemia" : text;
}

}  // namespace kirivo
