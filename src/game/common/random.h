#pragma once
// The one source of chance in the rules. The app seeds it from the clock;
// tests script the draws so every roll of a race or a season can be replayed.
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <random>
#include <stdexcept>

namespace kirivo {

// A scripted test asked for more draws than it gave.
class ScriptedDrawsRanOut : public std::logic_error {
public:
    ScriptedDrawsRanOut() : std::logic_error("Random: the scripted draws ran out") {}
};

class Random {
public:
    explicit Random(std::uint64_t seed = 1) : engine_(seed) {}

    void Seed(std::uint64_t seed) { engine_.seed(seed); }

    // Uniform in [0, 1). Scripted draws are used first, in order.
    double Rnd();

    // Queues draws that Rnd() returns before anything else. While a script is
    // in force, running out of it is an error (ScriptedDrawsRanOut), never a
    // quiet fall back to the engine; ClearScript ends the script and drops
    // what is left of it.
    void Script(std::initializer_list<double> draws) {
        scripted_.insert(scripted_.end(), draws);
        strict_ = true;
    }
    void ClearScript() {
        scripted_.clear();
        strict_ = false;
    }
    std::size_t ScriptedLeft() const { return scripted_.size(); }

private:
    std::mt19937_64 engine_;
    std::deque<double> scripted_;
    bool strict_ = false;
};

}  // namespace kirivo
