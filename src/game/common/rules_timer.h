#pragma once
// A timer as the rules see it: whether it runs and how often it ticks. The
// screens mirror it into a real timer whose tick calls back into the rules.
namespace kirivo {

struct RulesTimer {
    bool Running = false;
    int IntervalMs = 0;

    void Start(int intervalMs) {
        IntervalMs = intervalMs;
        Running = true;
    }
    void Stop() { Running = false; }
};

}  // namespace kirivo
