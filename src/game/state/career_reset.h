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
