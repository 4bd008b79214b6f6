#pragma once
// What a part, a setting or a workshop job would do to the car's figures,
// worked out before the player pays or commits. The real performance
// calculation runs on a copy of the career, so the preview and the car as it
// then stands cannot disagree. Nothing here touches the running career, draws
// a random number or plays a sound.
//
// Where fitting draws something (the ignition timing after a new engine, head
// or cam, the pressures of new tyres), the preview keeps the setting the car
// has now: what the fitter leaves is anyone's guess until it is done.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "cars/adjustments.h"
#include "cars/car_id.h"
#include "state/career_state.h"

namespace kirivo {

struct CarFigures {
    std::int32_t Horsepower = 0;
    double Ratio = 0;
    double Grip = 0;
    double Consumption = 0;
    std::int32_t Weight = 0;
    bool operator==(const CarFigures&) const = default;
};

// The figures as the last calculation left them in a career record.
CarFigures FiguresOf(const CareerState& career);
// The figures worked out afresh for `career` (a copy) with `settings`.
CarFigures CalculatedFigures(CareerState career, const AdjustmentSettings& settings);

struct FigureChange {
    CarFigures Before;
    CarFigures After;
    // The shop's refusal, in its own words, when it would not fit the part.
    std::string Refusal;
    bool Refused() const { return !Refusal.empty(); }
    bool Changes() const { return !Refused() && Before != After; }
};

// A part fitted: bought new from a shop list (`fromShop`; new tyres come with
// their whole life) or taken from the stock.
FigureChange PreviewPart(const CareerState& career, const AdjustmentSettings& settings, const std::string& name,
                         bool fromShop);
// The boost slider let go at `position`: it is the one slider that only
// counts once released, so the screen asks here while it is held.
FigureChange PreviewBoost(const CareerState& career, const AdjustmentSettings& settings, int position);
// A workshop job carried out (a repeatable one switched the other way).
FigureChange PreviewWorkshopJob(const CareerState& career, const AdjustmentSettings& settings, WorkshopJob job);

// A dealer's car as it leaves the lot: stock parts, no machining, the
// standard settings of a new car.
CarFigures DeliveredFigures(CarId car);
// The driven wheels of a catalogue car: "takaveto" or "etuveto".
std::string_view DriveOf(CarId car);
// The dealer tag's line of a catalogue car: "122 hv  ·  1100 kg  ·  takaveto".
std::string DealerFactsLine(CarId car);

// One figure's change as the screens show it.
enum class ChangeMood { Same, Better, Worse, Neutral };
struct FigureLine {
    std::string_view Caption;  // "Teho", "Välitys", "Pito", "Kulutus"
    std::string Value;         // "+12 hv", "-0,5", "±0"
    ChangeMood Mood;
};
std::array<FigureLine, 4> DifferenceLines(const FigureChange& change);
// The figures that change, on one line for a tooltip: "teho +12 hv, pito +1,
// paino -200 kg"; "ei muuta auton lukemia" when none does.
std::string DifferenceSummary(const FigureChange& change);

}  // namespace kirivo
