#pragma once
// The one record of everything the game remembers about the running career.
// Every feature reads and writes it; the save file stores it.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cars/car_id.h"
#include "state/division.h"
#include "state/personal_records.h"
#include "state/season_summary.h"

namespace kirivo {

enum class Difficulty : std::int16_t { Aloittelija = 0, Normaali = 1, Ammattilainen = 2, Mahdoton = 3 };

// "Aloittelija", "Normaali", "Ammattilainen", "Mahdoton".
std::string_view DifficultyName(int difficulty);

// The sixteen engine-workshop jobs, in the order of the hub panel.
enum class WorkshopJob : int {
    tasapaino, venttiilit, avarrettu, laskettu, vauhtipyora, kartaani, sips, rajoitin,
    lukko, kori, kytkin, putsari, mannat, ahto, Valitys, ilokaasu,
};
constexpr int kWorkshopJobCount = 16;

struct WorkshopOption {
    bool Done = false;  // carried out
    // Can still be bought. Every check box of the panel starts clickable; the
    // save file keeps the flag only for the jobs that have it.
    bool Offered = true;
};

class WorkshopOptions {
public:
    WorkshopOption& operator[](WorkshopJob job) { return jobs_[static_cast<int>(job)]; }
    const WorkshopOption& operator[](WorkshopJob job) const { return jobs_[static_cast<int>(job)]; }
    bool IsDone(WorkshopJob job) const { return (*this)[job].Done; }
    bool IsOffered(WorkshopJob job) const { return (*this)[job].Offered; }

private:
    std::array<WorkshopOption, kWorkshopJobCount> jobs_{};
};

// The ten trophies of the hub shelf, in the order of the career record's table.
enum class Trophy : int {
    smpokaali, tpokaali, topfuelpokaali, cuppokaali, Pikkupokaali, Historicpokaali,
    Takapokaali, Etupokaali, Tunepokaali, MMPokaali,
};
constexpr int kTrophyCount = 10;

struct TrophyInfo {
    std::string_view Name;
    std::string_view Tooltip;
};
const TrophyInfo& TrophyInfoOf(Trophy trophy);

struct TrophySlot {
    bool OnShelf = false;  // standing on the garage shelf
    bool Won = false;      // won in this career, whether on the shelf yet or not
};

class TrophyShelf {
public:
    TrophySlot& operator[](Trophy t) { return slots_[static_cast<int>(t)]; }
    const TrophySlot& operator[](Trophy t) const { return slots_[static_cast<int>(t)]; }
    // Puts a won trophy on the shelf.
    void Win(Trophy t) {
        (*this)[t].OnShelf = true;
        (*this)[t].Won = true;
    }
    void ClearAll() {
        for (auto& s : slots_) s = TrophySlot{};
    }
    bool AllWon() const;
    int WonCount() const;

private:
    std::array<TrophySlot, kTrophyCount> slots_{};
};

enum class WorldMarker : int { USA, Englanti, Saksa, Ranska, Venaja, Maailmacup };
constexpr int kWorldMarkerCount = 6;
std::string_view WorldMarkerName(WorldMarker marker);

struct WorldMarkerSlot {
    bool Available = true;
    bool Won = false;
};

class WorldMarkers {
public:
    WorldMarkerSlot& operator[](WorldMarker m) { return slots_[static_cast<int>(m)]; }
    const WorldMarkerSlot& operator[](WorldMarker m) const { return slots_[static_cast<int>(m)]; }
    void ResetAll() {
        for (auto& s : slots_) s = WorldMarkerSlot{};
    }

private:
    std::array<WorldMarkerSlot, kWorldMarkerCount> slots_{};
};

// Fourteen installed part names, in save-file order.
enum class PartKind : int {
    Engine, Head, Cam, Carburettor, Gearbox, FinalDrive, Turbo, Cooler, Intake,
    ExhaustManifold, ExhaustPipe, Rim, Tyre, Suspension,
};
constexpr int kPartKindCount = 14;

constexpr std::array<std::string_view, 9> kDefaultLongRivalNames = {
    "V.Huono - Renault Sport", "T.Surkea - Mosse team", "P.Asko - VW racing",
    "M.Hidas - Saab Power",    "S.Läjä - Datsun Racing", "R.Mopo - Kadett Racing",
    "M.Saha - Lada Tuning",    "P.Hukassa - Mazda Sports", "E.I.Kule- Fiat Tuning",
};

// Everything the game remembers about the running career: what the save file
// stores, and the few run-long values that more than one screen reads.
struct CareerState {
    // Money, date and progress
    std::int32_t Money = 0;
    std::int32_t LoanDebt = 0;
    std::int32_t Score = 0;
    std::int32_t Year = 0;
    std::int32_t Month = 1;
    std::int32_t Week = 1;
    std::int16_t Difficulty = 1;
    bool CheatsUsed = false;
    std::int32_t RacesWon = 0;
    std::int32_t RacesLost = 0;
    // Careers finished and carried on at a harder level (not in the save file).
    std::int16_t CompletedRuns = 0;

    // Divisions, seasons and rivals
    kirivo::Division Division = kirivo::Division::Fifth;
    // The 1000 m series: 5 (reached only by relegation), 4 at the start, up to
    // 1, and 0 and below for the top class.
    std::int32_t LongDivision = 4;
    float DivisionRacesLeft = 10;
    float LongRacesLeft = 10;
    std::int16_t PlayerPoints = 0;
    std::array<std::int16_t, 9> RivalPoints{};
    std::int16_t PlayerLongPoints = 0;
    std::array<std::int16_t, 9> LongRivalPoints{};
    std::array<std::string, 9> RivalName{};
    std::array<std::string, 9> LongRivalName{};
    // The next rivals: their power, gearing and car as the points tables show them.
    std::int32_t RivalHorsepower = 48;
    double RivalRatio = 4;
    std::int32_t LongRivalHorsepower = 55;
    double LongRivalRatio = 3.5;
    CarId RivalCar = CarId::None;
    CarId LongRivalCar = CarId::None;

    // The player and the car
    std::string DriverName;
    std::string DriverTeamName = "Sinä - Racing team";
    CarId Car = CarId::None;
    std::int32_t Horsepower = 0;
    std::int32_t CarWeight = 0;
    std::string Cylinders;  // empty until an engine is counted
    std::int32_t GearCount = 4;
    std::string FuelSystem;
    float TyreWear = 10;
    std::array<std::string, kPartKindCount> Parts{};

    std::string& Part(PartKind kind) { return Parts[static_cast<int>(kind)]; }
    const std::string& Part(PartKind kind) const { return Parts[static_cast<int>(kind)]; }

    // Figures of the performance calculation, held as the hub shows them.
    double Ratio = 0;
    double Grip = 0;
    double Consumption = 0;

    // Adjustments kept in the career
    std::int32_t FrontClearance = 20;
    std::int32_t RearClearance = 20;
    double BoostPressure = 0;

    WorkshopOptions Workshop;
    TrophyShelf Trophies;
    WorldMarkers World;

    // Sponsor, fuel and nitrous
    std::int16_t SponsorIndex = 0;
    double SponsorPay = 0;  // kept as the offer read, so it may have decimals
    float TankRoom = 0;  // 0 is a full tank
    bool FuelContractOpen = true;
    std::int16_t NitrousBottles = 0;

    // The stock of loose parts, and the six upgrade lists the parts shop
    // carries for this car.
    std::vector<std::string> PartsInventory;
    std::vector<std::string> ShopEngines;
    std::vector<std::string> ShopHeads;
    std::vector<std::string> ShopCarburettors;
    std::vector<std::string> ShopGearboxes;
    std::vector<std::string> ShopTurbos;
    std::vector<std::string> ShopCoolers;
    bool FinalDriveListOpen = true;

    // The player's best passes by car and the career's running totals.
    PersonalRecordsData Records;
    // The final standings of the last finished season of each series.
    kirivo::LastSeasons LastSeasons{};

    bool HasCar() const { return Car != CarId::None; }
};

// The calendar goes on by `weeks`: past week 4 comes week 1 of the next
// month (the weeks left over are not carried), past month 12 a new year.
void PassWeeks(CareerState& career, int weeks);

}  // namespace kirivo
