#include "racing/slip_trace.h"

#include <algorithm>

#include "common/rounding.h"

namespace kirivo {

void MarkerTrace::Moved(double from, double to, double timeFrom, double timeTo, double speed) {
    for (std::size_t i = 0; i < markers_.size(); ++i) {
        if (passed_[i] || !(to > markers_[i])) continue;
        // A car already past the marker before the tick (a jump of the
        // nitrous between ticks) passed it when the tick began.
        double share = to > from ? std::clamp((markers_[i] - from) / (to - from), 0.0, 1.0) : 0.0;
        if (finishOnTick_ && i + 1 == markers_.size()) share = 1;
        passed_[i] = Passing{timeFrom + share * (timeTo - timeFrom), speed};
    }
}

void MarkerTrace::Pass(std::size_t marker, double time, double speed) {
    if (marker < passed_.size()) passed_[marker] = Passing{time, speed};
}

std::vector<std::optional<int>> MarkerTrace::SplitHundredths() const {
    std::vector<std::optional<int>> out;
    for (const auto& passing : passed_)
        out.push_back(passing ? std::optional<int>(static_cast<int>(RoundHalfEven(passing->Time))) : std::nullopt);
    return out;
}

}  // namespace kirivo
