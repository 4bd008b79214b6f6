/*
 * Resets a CareerState, either for a new career or for a harder run, by copying chosen fields from
 * one default-constructed CareerState. ApplyNewCareerStep handles one NewCareerStep per call, and
 * ResetForHarderLevel runs the shared helpers in one go. The steps overlap: Parts sets the tyre
 * wear to 0, and Division later restores the default 10, so the final values depend on running the
 * steps in the enum's order.
 */
#include "state/career_reset.h"

#include "state/save_file.h"

namespace kirivo {
namespace {

// A career as it starts: the defaults every reset takes its values from.
const CareerState& Fresh() {
    // Built once on first use and never changed, so every helper reads the same reference
    // defaults.
    static const CareerState fresh;
    return fresh;
}

void ClearPartNames(CareerState& c) {
    c.Cylinders.clear();
    // The intake and the suspension stay as they were.
    for (int k = 0; k < kPartKindCount; ++k) {
        auto kind = static_cast<PartKind>(k);
        // The cylinder text and 12 of the 14 part names are emptied; the Intake and Suspension
        // names are kept.
        if (kind != PartKind::Intake && kind != PartKind::Suspension) c.Part(kind).clear();
    }
}

void StartSeasons(CareerState& c) {
    const CareerState& f = Fresh();
    // Puts back no car, both divisions with their races left, the player's points in both series
    // and the sponsor.
    c.Car = f.Car;
    c.Division = f.Division;
    c.LongDivision = f.LongDivision;
    c.DivisionRacesLeft = f.DivisionRacesLeft;
    c.LongRacesLeft = f.LongRacesLeft;
    c.PlayerPoints = f.PlayerPoints;
    c.PlayerLongPoints = f.PlayerLongPoints;
    c.SponsorIndex = f.SponsorIndex;
    c.SponsorPay = f.SponsorPay;
}

void ClearSettingsAndStock(CareerState& c) {
    const CareerState& f = Fresh();
    c.FrontClearance = f.FrontClearance;
    c.RearClearance = f.RearClearance;
    c.BoostPressure = f.BoostPressure;
    c.RivalPoints = f.RivalPoints;
    // Only the ilokaasu job's Done flag is cleared; the other jobs and every Offered flag keep
    // their values.
    c.Workshop[WorkshopJob::ilokaasu].Done = false;
    c.PartsInventory.clear();
}

void TheLowestDivision(CareerState& c) {
    c.Division = Fresh().Division;
    // This restores the default tyre wear of 10, which replaces the 0 that the Parts step sets.
    c.TyreWear = Fresh().TyreWear;
}

}  // namespace

void ApplyNewCareerStep(CareerState& c, NewCareerStep step, const NewCareerChoice& choice,
                        const std::vector<std::string>& rivalNames) {
    const CareerState& f = Fresh();
    switch (step) {
        case NewCareerStep::Calendar:
            c.Year = choice.StartYear;
            c.Month = f.Month;
            c.Week = f.Week;
            c.Difficulty = static_cast<std::int16_t>(choice.Difficulty);
            c.LoanDebt = f.LoanDebt;
            break;
        case NewCareerStep::Seasons:
            StartSeasons(c);
            c.DriverTeamName = choice.Name;
            c.CheatsUsed = false;
            break;
        case NewCareerStep::Championships:
            c.CarWeight = f.CarWeight;
            for (Trophy t : {Trophy::smpokaali, Trophy::tpokaali, Trophy::topfuelpokaali, Trophy::cuppokaali,
                             Trophy::MMPokaali})
                c.Trophies[t] = TrophySlot{};
            break;
        case NewCareerStep::ClassTrophies:
            for (Trophy t : {Trophy::Pikkupokaali, Trophy::Historicpokaali, Trophy::Takapokaali, Trophy::Etupokaali,
                             Trophy::Tunepokaali})
                c.Trophies[t] = TrophySlot{};
            c.World.ResetAll();
            break;
        case NewCareerStep::Parts:
            ClearPartNames(c);
            c.TyreWear = 0;
            break;
        case NewCareerStep::Points:
            ClearSettingsAndStock(c);
            c.RacesWon = f.RacesWon;
            c.RacesLost = f.RacesLost;
            c.Records = f.Records;
            c.LastSeasons = f.LastSeasons;
            c.Score = f.Score;
            c.PlayerPoints = f.PlayerPoints;
            c.TankRoom = f.TankRoom;
            c.FuelContractOpen = f.FuelContractOpen;
            c.NitrousBottles = f.NitrousBottles;
            break;
        case NewCareerStep::Division:
            TheLowestDivision(c);
            // Rows past the end of rivalNames become empty and extra names are ignored: with three
            // names, rows 3 to 8 are blank.
            for (std::size_t i = 0; i < c.RivalName.size(); ++i)
                c.RivalName[i] = i < rivalNames.size() ? rivalNames[i] : std::string();
            break;
        case NewCareerStep::Rivals:
            c.DriverName = choice.Name;
            // Both arrays hold nine entries, so every row gets a default name.
            for (std::size_t i = 0; i < c.LongRivalName.size(); ++i)
                c.LongRivalName[i] = std::string(kDefaultLongRivalNames[i]);
            // The next rival and the next 1000 m rival both start with the same car.
            c.RivalCar = CarOfSaveIndex(kFirstRivalCarIndex);
            c.LongRivalCar = c.RivalCar;
            c.RivalHorsepower = f.RivalHorsepower;
            c.RivalRatio = f.RivalRatio;
            c.LongRivalHorsepower = f.LongRivalHorsepower;
            c.LongRivalRatio = f.LongRivalRatio;
            break;
        case NewCareerStep::Money:
            // Level 0 gets 6000 and level 1 gets 4000; any other value, 3 included, gets 3000.
            c.Money = choice.Difficulty == 0 ? 6000 : choice.Difficulty == 1 ? 4000 : 3000;
            break;
    }
}

void ResetForHarderLevel(CareerState& c) {
    c.CompletedRuns += 1;
    // Each step up also sets that level's starting money: a career at level 1 moves to 2 with
    // 3000.
    switch (c.Difficulty) {
        case 0: c.Difficulty = 1; c.Money = 4000; break;
        case 1: c.Difficulty = 2; c.Money = 3000; break;
        case 2: c.Difficulty = 3; c.Money = 2000; break;
        default: break;  // at "Mahdoton" the level and the money stay
    }
    StartSeasons(c);
    c.CarWeight = Fresh().CarWeight;
    c.Trophies.ClearAll();
    c.World.ResetAll();
    ClearPartNames(c);
    ClearSettingsAndStock(c);
    TheLowestDivision(c);
    // The old rivals are gone; the 1000 m series' names stand in until the
    // season's end brings the division's own.
    for (std::size_t i = 0; i < c.RivalName.size(); ++i) c.RivalName[i] = std::string(kDefaultLongRivalNames[i]);
    // These are set directly rather than taken from the defaults, which hold 48 and 4.
    c.RivalHorsepower = 45;
    c.RivalRatio = 3.5;
}

}  // namespace kirivo
