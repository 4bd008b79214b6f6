#pragma once
// Starting a career and carrying one on at a harder level.
#include <array>
#include <string>
#include <vector>

#include "state/career_state.h"

namespace kirivo {

class Host;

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
inline constexpr NewCareerStep kNewCareerSteps[] = {
    NewCareerStep::Calendar, NewCareerStep::Seasons, NewCareerStep::Championships, NewCareerStep::ClassTrophies,
    NewCareerStep::Parts,    NewCareerStep::Points,  NewCareerStep::Division,      NewCareerStep::Rivals,
    NewCareerStep::Money,
};
void ApplyNewCareerStep(CareerState& career, NewCareerStep step, const NewCareerChoice& choice,
                        const std::vector<std::string>& rivalNames);

// Puts the record into the state of a new career. `rivalNames` are the lines of
// the lowest division's rival file; the first nine become the rivals.
void ResetForNewCareer(CareerState& career, const std::string& playerName, int difficulty, int startYear,
                       const std::vector<std::string>& rivalNames);

// The end screen's "Jatka pelaamista eri tasolla": tells the player what carries
// over, raises the level and starts the racing over with the score kept.
void ContinueAtHarderLevel(CareerState& career, Host& host);

// What both resets clear about the car and the racing.
void ClearCarAndRacing(CareerState& career);

}  // namespace kirivo
