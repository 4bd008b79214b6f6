#pragma once
// Starting a career, and carrying a finished one on at a harder level. The
// values a career starts with are CareerState's own defaults; these steps
// only say which of them each step puts back.
#include <string>
#include <vector>

#include "state/career_state.h"

namespace kirivo {

// The CarTable index of the car that both race screens show as the first rival.
constexpr int kFirstRivalCarIndex = 15;

// What the start screen chose for a new career.
struct NewCareerChoice {
    std::string Name;
    int Difficulty = 1;
    int StartYear = 1980;
};

// The new-career reset in the steps the start screen's loading bar runs them.
enum class NewCareerStep {
    Calendar,        // the date, the level, no debt
    Seasons,         // no car, the name, both seasons from the start, no sponsor
    Championships,   // no weight; the championship and world trophies off
    ClassTrophies,   // the class trophies off, every world-tour country open
    Parts,           // no engine or parts (the intake and suspension stay)
    Points,          // adjustments, counters, points, stock, tank
    Division,        // the lowest division with its rivals' names
    Rivals,          // the driver, the 1000 m rivals and both next rival cars
    Money,           // the starting money by level
};
void ApplyNewCareerStep(CareerState& career, NewCareerStep step, const NewCareerChoice& choice,
                        const std::vector<std::string>& rivalNames);

// A finished career carried on one level harder: the car and the racing start
// over, the score and the completed runs are kept.
void ResetForHarderLevel(CareerState& career);

}  // namespace kirivo
