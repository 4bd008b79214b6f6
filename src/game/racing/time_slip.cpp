// The time slip's markers and the run's last slips.
#include "racing/time_slip.h"

#include "cars/car_catalogue.h"
#include "state/career_state.h"

namespace kirivo {

// Both lists are built once and returned by reference; any kind other than QuarterMile gets the
// 1000 m markers.
const std::vector<std::string>& SlipMarkers(SlipKind kind) {
    static const std::vector<std::string> quarterMile = {"60 ft", "330 ft", "1/8 mailia", "1000 ft", "1/4 mailia"};
    static const std::vector<std::string> longRace = {"250 m", "500 m", "750 m", "1000 m"};
    return kind == SlipKind::QuarterMile ? quarterMile : longRace;
}

// A car that is neither the player's own nor in the catalogue gets an empty name.
std::string SlipCarName(CarId car) {
    if (car == CarId::Own) return "Oma auto";
    return IsCatalogueCar(car) ? std::string(CarModelOf(car).Name) : std::string();
}

// Only Lane1 is filled here; Lane2 keeps its defaults with Ran false, so it prints blank unless
// the race fills it in.
TimeSlip NewSlip(SlipKind kind, std::string heading, const CareerState& c, CarId playerCar) {
    TimeSlip slip;
    slip.Kind = kind;
    slip.Heading = std::move(heading);
    slip.Week = c.Week;
    slip.Month = c.Month;
    slip.Year = c.Year;
    slip.Lane1.Ran = true;
    slip.Lane1.Driver = c.DriverTeamName;
    slip.Lane1.Car = playerCar;
    slip.Lane1.CarName = SlipCarName(playerCar);
    return slip;
}

// Newest goes to the front, and the oldest are dropped from the back once more than kKept are
// held, so Last() is always the slip just added.
void TimeSlips::Add(TimeSlip slip) {
    recent_.push_front(std::move(slip));
    while (recent_.size() > kKept) recent_.pop_back();
}

}  // namespace kirivo
