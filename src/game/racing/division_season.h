#pragma once
// The quarter-mile season: the race launcher on the hub, what a division race
// counts for, the close of every race, the season's end, the nine rivals of
// each division and the draw of the next one.
#include <string>
#include <vector>

#include "cars/car_id.h"
#include "racing/quarter_mile.h"
#include "state/career_state.h"

namespace kirivo {

struct GameContext;

// One cell of the rival table: base horsepower, base ratio and the car shown.
struct RivalCarCell {
    int BaseHorsepower;
    double BaseRatio;
    CarId Car;
};

// Rival k (1..9) of a division.
RivalCarCell RivalCell(Division division, int k);

// The points tables' ten lines, "points - name", the player's first in the
// making. Highest points first; equal points keep the order they were made in.
std::vector<std::string> DivisionTableLines(const CareerState& career);
std::vector<std::string> LongTableLines(const CareerState& career);

class DivisionSeason : public QuarterMileSettlement {
public:
    explicit DivisionSeason(GameContext& context) : ctx_(context) {}

    // The hub's quarter-mile button: the checks, then the race.
    void StartRace();
    // The next quarter-mile rival from the division's table.
    void DrawNextRival();

    std::string CardHeading(bool resultShown) const override;
    RaceVerdict Settle(RaceEnd end, bool playerAhead, bool deadHeat) override;
    // Two weeks go by, the night brings what it brings, and the season moves on.
    void Close() override;
    // What the close of any quarter-mile race brings before it is counted:
    // two weeks, the coupon, the hub again, the tyres' air and the night.
    void RaceNight();

private:
    void MoveSeasonOn();
    void EndSeason();

    GameContext& ctx_;
    int raceOnStrip_ = 0;  // the season's race on the strip, 1..10; 0 between races
};

}  // namespace kirivo
