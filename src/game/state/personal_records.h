#pragma once
// The player's own records: the best passes of every car model raced and the
// career's running totals. They belong to the career: a new career starts
// them afresh, a save keeps them, a loaded career brings its own back.
#include <cstdint>
#include <map>
#include <optional>

#include "cars/car_id.h"

namespace kirivo {

struct CarBests {
    std::optional<int> QuarterMileHundredths;  // best quarter-mile time
    std::optional<int> TrapSpeed;               // best trap speed, km/h
    std::optional<int> LongRaceHundredths;     // best 1000 m time
    bool operator==(const CarBests&) const = default;
};

struct CareerTotals {
    std::int64_t Races = 0;
    std::int64_t Wins = 0;
    std::int64_t Losses = 0;
    std::int64_t PrizeMoney = 0;       // prize money won in races and competitions
    std::int64_t PartsSpending = 0;    // paid for parts
    std::int64_t MachiningSpending = 0;  // paid for the workshop's jobs
    bool operator==(const CareerTotals&) const = default;
};

// The most a record or a total can hold: what the save file keeps.
inline constexpr int kMaxRecordHundredths = 999'999;
inline constexpr int kMaxTrapSpeed = 9'999;
inline constexpr std::int64_t kMaxRecordTotal = 999'999'999;

struct PersonalRecordsData {
    std::map<CarId, CarBests> Bests;
    CareerTotals Totals;
    bool operator==(const PersonalRecordsData&) const = default;
};

struct GameContext;

// Keeps the records of the career in play (CareerState::Records).
class PersonalRecords {
public:
    explicit PersonalRecords(GameContext& context) : ctx_(context) {}
    const PersonalRecordsData& Data() const;
    // The car's bests, or none for a car never raced to the line.
    const CarBests* BestsOf(CarId car) const;

    // A pass run to the line (no false start, no abort): true when its time
    // beats the car's best time (the first pass of a car is a best too).
    bool QuarterMilePass(CarId car, int hundredths, int trapSpeed);
    bool LongRacePass(CarId car, int hundredths);

    // The totals, counted where the money and the verdicts change hands.
    void RaceCounted(bool won);
    void PrizeWon(std::int64_t amount);
    void PaidForParts(std::int64_t amount);
    void PaidForMachining(std::int64_t amount);

private:
    GameContext& ctx_;
};

}  // namespace kirivo
