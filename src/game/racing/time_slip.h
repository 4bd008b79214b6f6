#pragma once
// The time slip: the paper a strip hands the driver after a pass, with the
// reaction, the split times at the strip's markers and the speeds. The times
// come from the race's own clock, on the same scale as the result panel's
// time, and the speeds from the race's own speed figures, on the scale of the
// top speed, so the slip and the panel never disagree.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "cars/car_id.h"

namespace kirivo {

enum class SlipKind { QuarterMile, LongRace };

// One lane of the slip.
struct SlipLane {
    bool Ran = false;  // a lane nobody ran in is left blank
    std::string Driver;
    CarId Car = CarId::None;
    std::string CarName;
    bool FalseStart = false;  // the red light
    bool Aborted = false;     // the pass was given up: the times read "—"
    std::optional<int> ReactionHundredths;
    // One entry per marker of the slip's kind (SlipMarkers): the time in
    // hundredths of a second on the result panel's clock (the last marker's
    // is the result's time), none for a marker the car never reached.
    std::vector<std::optional<int>> SplitHundredths;
    // The speed through the eighth and through the trap at the line, km/h.
    std::optional<int> EighthSpeed;
    std::optional<int> TrapSpeed;
};

struct TimeSlip {
    SlipKind Kind = SlipKind::QuarterMile;
    std::string Heading;  // the race card's heading: which race this was
    int Week = 0, Month = 0, Year = 0;
    SlipLane Lane1;  // the player's lane
    SlipLane Lane2;  // the rival's
    bool Won = false;
    bool RivalWon = false;  // neither won after a dead heat or an abort
    bool NewPersonalBest = false;  // announced on the slip
};

// The markers of a slip, in the order they are passed: "60 ft", "330 ft",
// "1/8 mailia", "1000 ft", "1/4 mailia" for the quarter mile; "250 m",
// "500 m", "750 m", "1000 m" for the 1000 m race.
const std::vector<std::string>& SlipMarkers(SlipKind kind);

struct CareerState;

// The name a slip gives a car: the catalogue's, "Oma auto" for the player's own.
std::string SlipCarName(CarId car);

// A slip as every race begins it: its head, dated now, and the player's lane
// with the driver and the car; the race fills in the rest.
TimeSlip NewSlip(SlipKind kind, std::string heading, const CareerState& career, CarId playerCar);

// The slips of this run of the program, newest first, ten at most.
class TimeSlips {
public:
    static constexpr std::size_t kKept = 10;
    void Add(TimeSlip slip);
    const std::deque<TimeSlip>& Recent() const { return recent_; }
    const TimeSlip* Last() const { return recent_.empty() ? nullptr : &recent_.front(); }

private:
    std::deque<TimeSlip> recent_;
};

}  // namespace kirivo
