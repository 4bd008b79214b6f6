#include "state/personal_records.h"

#include <algorithm>

#include "game_context.h"
#include "state/career_state.h"

namespace kirivo {
namespace {

// A total stops at the most the save file keeps, so a career always reads
// back what it wrote.
void AddTo(std::int64_t& total, std::int64_t amount) {
    if (amount <= 0) return;
    total = std::min(total + std::min(amount, kMaxRecordTotal), kMaxRecordTotal);
}

bool Recordable(CarId car, int hundredths) {
    return car != CarId::None && hundredths >= 1 && hundredths <= kMaxRecordHundredths;
}

}  // namespace

const PersonalRecordsData& PersonalRecords::Data() const { return ctx_.Career.Records; }

const CarBests* PersonalRecords::BestsOf(CarId car) const {
    const auto& bests = ctx_.Career.Records.Bests;
    auto it = bests.find(car);
    return it == bests.end() ? nullptr : &it->second;
}

bool PersonalRecords::QuarterMilePass(CarId car, int hundredths, int trapSpeed) {
    if (!Recordable(car, hundredths)) return false;
    CarBests& best = ctx_.Career.Records.Bests[car];
    // The time and the trap speed are records of their own: a slower pass
    // can still be the fastest through the trap.
    if (trapSpeed >= 1 && trapSpeed <= kMaxTrapSpeed && (!best.TrapSpeed || trapSpeed > *best.TrapSpeed))
        best.TrapSpeed = trapSpeed;
    if (best.QuarterMileHundredths && hundredths >= *best.QuarterMileHundredths) return false;
    best.QuarterMileHundredths = hundredths;
    return true;
}

bool PersonalRecords::LongRacePass(CarId car, int hundredths) {
    if (!Recordable(car, hundredths)) return false;
    CarBests& best = ctx_.Career.Records.Bests[car];
    if (best.LongRaceHundredths && hundredths >= *best.LongRaceHundredths) return false;
    best.LongRaceHundredths = hundredths;
    return true;
}

void PersonalRecords::RaceCounted(bool won) {
    CareerTotals& t = ctx_.Career.Records.Totals;
    AddTo(t.Races, 1);
    AddTo(won ? t.Wins : t.Losses, 1);
}

void PersonalRecords::PrizeWon(std::int64_t amount) { AddTo(ctx_.Career.Records.Totals.PrizeMoney, amount); }

void PersonalRecords::PaidForParts(std::int64_t amount) { AddTo(ctx_.Career.Records.Totals.PartsSpending, amount); }

void PersonalRecords::PaidForMachining(std::int64_t amount) {
    AddTo(ctx_.Career.Records.Totals.MachiningSpending, amount);
}

}  // namespace kirivo
