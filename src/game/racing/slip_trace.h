#pragma once
// Watches a car go down the strip or the road, tick by tick, and notes when it
// passed each marker of its time slip. A car moves in whole ticks; inside the
// tick the passing time is found from where the car stood before and after it,
// so the splits are finer than the tick.
#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace kirivo {

// Where the markers lie on the quarter mile, in strip units from the start
// line: a car is on the line with its top at 0 and over the finish once its
// top is past the quarter mile's 8500 units.
inline constexpr double kStripUnitsPerFoot = 8500.0 / 1320.0;
inline constexpr std::array<double, 5> kQuarterMileMarkers = {
    60 * kStripUnitsPerFoot, 330 * kStripUnitsPerFoot, 660 * kStripUnitsPerFoot, 1000 * kStripUnitsPerFoot, 8500};
// The 1000 m race's markers, in metres run.
inline constexpr std::array<double, 4> kLongRaceMarkers = {250, 500, 750, 1000};

class MarkerTrace {
public:
    struct Passing {
        double Time = 0;   // hundredths on the race's clock
        double Speed = 0;  // the race's own speed figure while passing
    };

    MarkerTrace() = default;
    // `finishOnTick`: the last marker is the finish, and a race's result is
    // timed at the end of the tick that crossed it, so the slip times it so too.
    MarkerTrace(std::vector<double> markers, bool finishOnTick)
        : markers_(std::move(markers)), passed_(markers_.size()), finishOnTick_(finishOnTick) {}

    // The car went from `from` to `to` while the clock went from `timeFrom`
    // to `timeTo`, at `speed`. A marker counts as passed once the car is past
    // it; the time is where the marker falls between the two positions.
    void Moved(double from, double to, double timeFrom, double timeTo, double speed);
    // The marker passed at exactly this time: the finish, whose time the
    // result panel already gives.
    void Pass(std::size_t marker, double time, double speed);

    const std::optional<Passing>& At(std::size_t marker) const { return passed_[marker]; }
    // Every marker's time in whole hundredths, none for one not passed: a slip lane's splits.
    std::vector<std::optional<int>> SplitHundredths() const;
    std::size_t Count() const { return markers_.size(); }
    bool Started() const { return started_.has_value(); }
    // When the car left the line, on the same clock.
    const std::optional<double>& Start() const { return started_; }
    void MarkStart(double time) {
        if (!started_) started_ = time;
    }

private:
    std::vector<double> markers_;
    std::vector<std::optional<Passing>> passed_;
    std::optional<double> started_;
    bool finishOnTick_ = false;
};

}  // namespace kirivo
