#pragma once
// The one source of chance in the rules. The app seeds it from the clock;
// tests script the draws so every roll of a race or a season can be replayed.
#include <cstdint>
#include <deque>
#include <random>

namespace kirivo {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) : engine_(seed) {}

    void Seed(std::uint64_t seed) { engine_.seed(seed); }

    // Uniform in [0, 1). Scripted draws are used first, in order.
    double Rnd();

    // Queue draws that Rnd() returns before touching the engine.
    void Script(std::initializer_list<double> draws) { scripted_.insert(scripted_.end(), draws); }
    void ClearScript() { scripted_.clear(); }
    std::size_t ScriptedLeft() const { return scripted_.size(); }

private:
    std::mt19937_64 engine_;
    std::deque<double> scripted_;
};

}  // namespace kirivo
