#include "state/career_reset.h"

#include "cars/car_catalogue.h"
#include "common/host.h"
#include "state/save_file.h"

namespace kirivo {
namespace {

void ClearPartNames(CareerState& c) {
    c.Cylinders.clear();
    // The intake and the suspension stay as they were.
    for (int k = 0; k < kPartKindCount; ++k) {
        auto kind = static_cast<PartKind>(k);
        if (kind != PartKind::Intake && kind != PartKind::Suspension) c.Part(kind).clear();
    }
}

}  // namespace

void ClearCarAndRacing(CareerState& c) {
    c.Car = CarId::None;
    c.Division = "5";
    c.LongDivision = "4";
    c.DivisionRacesLeft = 10;
    c.LongRacesLeft = 10;
    c.PlayerPoints = 0;
    c.PlayerLongPoints = 0;
    c.SponsorIndex = 0;
    c.SponsorPay = 0;
    c.CarWeight = 0;
    c.Trophies.ClearAll();
    c.World.ResetAll();
    ClearPartNames(c);
    c.FrontClearance = 20;
    c.RearClearance = 20;
    c.BoostPressure = 0;
    c.RivalPoints.fill(0);
    c.Workshop[WorkshopJob::ilokaasu].Done = 0;
    c.PartsInventory.clear();
}

void ApplyNewCareerStep(CareerState& c, NewCareerStep step, const NewCareerChoice& choice,
                        const std::vector<std::string>& rivalNames) {
    switch (step) {
        case NewCareerStep::Calendar:
            c.Year = choice.StartYear;
            c.Month = 1;
            c.Week = 1;
            c.Difficulty = static_cast<std::int16_t>(choice.Difficulty);
            c.LoanDebt = 0;
            break;
        case NewCareerStep::Seasons:
            c.Car = CarId::None;
            c.DriverTeamName = choice.Name;
            c.Division = "5";
            c.LongDivision = "4";
            c.DivisionRacesLeft = 10;
            c.LongRacesLeft = 10;
            c.PlayerPoints = 0;
            c.PlayerLongPoints = 0;
            c.CheatsUsed = false;
            c.SponsorIndex = 0;
            c.SponsorPay = 0;
            break;
        case NewCareerStep::Championships:
            c.CarWeight = 0;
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
            c.FrontClearance = 20;
            c.RearClearance = 20;
            c.BoostPressure = 0;
            c.RacesWon = 0;
            c.RacesLost = 0;
            c.Score = 0;
            c.PlayerPoints = 0;
            c.RivalPoints.fill(0);
            c.Workshop[WorkshopJob::ilokaasu].Done = 0;
            c.PartsInventory.clear();
            c.TankRoom = 0;
            c.FuelContractOpen = true;
            c.NitrousBottles = 0;
            break;
        case NewCareerStep::Division:
            c.HubRefreshMark = "0";
            c.Division = "5";
            c.TyreWear = 10;
            for (std::size_t i = 0; i < c.RivalName.size(); ++i)
                c.RivalName[i] = i < rivalNames.size() ? rivalNames[i] : std::string();
            break;
        case NewCareerStep::Rivals:
            c.DriverName = choice.Name;
            for (std::size_t i = 0; i < c.LongRivalName.size(); ++i)
                c.LongRivalName[i] = std::string(kDefaultLongRivalNames[i]);
            c.RivalCar = CarOfSaveIndex(kFirstRivalCarIndex);
            c.LongRivalCar = c.RivalCar;
            c.RivalHorsepower = 48;
            c.RivalRatio = 4;
            c.LongRivalHorsepower = 55;
            c.LongRivalRatio = 3.5;
            c.HubRefreshMark = "1";
            break;
        case NewCareerStep::Money:
            c.Money = choice.Difficulty == 0 ? 6000 : choice.Difficulty == 1 ? 4000 : 3000;
            break;
    }
}

void ResetForNewCareer(CareerState& c, const std::string& playerName, int difficulty, int startYear,
                       const std::vector<std::string>& rivalNames) {
    const NewCareerChoice choice{playerName, difficulty, startYear};
    for (NewCareerStep step : kNewCareerSteps) ApplyNewCareerStep(c, step, choice, rivalNames);
}

void ContinueAtHarderLevel(CareerState& c, Host& host) {
    host.Message("Peli alkoi muuten alusta, mutta menestyksesi ja keräämäsi pisteet jäävät muistiin");
    c.CompletedRuns += 1;
    switch (c.Difficulty) {
        case 0: c.Difficulty = 1; c.Money = 4000; break;
        case 1: c.Difficulty = 2; c.Money = 3000; break;
        case 2: c.Difficulty = 3; c.Money = 2000; break;
        default: break;  // at "Mahdoton" the level and the money stay
    }
    ClearCarAndRacing(c);
    c.HubRefreshMark = "0";
    c.TyreWear = 10;
    for (std::size_t i = 0; i < c.RivalName.size(); ++i) c.RivalName[i] = std::string(kDefaultLongRivalNames[i]);
    c.RivalHorsepower = 45;
    c.RivalRatio = 3.5;
}

}  // namespace kirivo
