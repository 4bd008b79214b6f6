#include "state/garage_file.h"

#include <array>

#include "cars/car_catalogue.h"
#include "common/asset_path.h"
#include "state/car_record.h"
#include "state/record_lines.h"
#include "state/save_file.h"

namespace kirivo {
namespace {

struct GarageRow {
    std::string_view Key;   // the dealer's key of the car
    std::string_view Stem;  // the parked file's name without ".tal"
};

// GarageTable: the garage's own numbers, one row per number. Numbered apart
// from the save file's cars; "BMW" and "Volvo" serve two models each. The
// cheap cars of every year came later and took the numbers after 102.
constexpr std::array<GarageRow, kGarageTableSize> kGarageTable = {{
    {"Mopo", "Moottoripyörä"},  // 1
    {"Picture38", "Mercedes Kompressor"},  // 2
    {"Picture39", "Celica Rally edition"},  // 3
    {"Picture71", "Tippa Rellu"},  // 4
    {"Picture46", "BMW 500 mallinen"},  // 5
    {"Picture47", "Mercedes A"},  // 6
    {"Picture52", "Porche avo"},  // 7
    {"Picture61", "WV Bora"},  // 8
    {"Picture94", "Skoda Octavia"},  // 9
    {"Picture87", "Ford Fiesta"},  // 10
    {"Picture91", "Shelby GT-500"},  // 11
    {"Picture89", "Mini"},  // 12
    {"Picture86", "Alfa Romeo"},  // 13
    {"Picture1", "Fiat Uno"},  // 14
    {"Picture2", "Mosse"},  // 15
    {"Picture3", "Kupla"},  // 16
    {"Picture4", "Saab"},  // 17
    {"Picture5", "Datsun"},  // 18
    {"Picture6", "Kadett"},  // 19
    {"Picture7", "Lada"},  // 20
    {"Picture8", "Mazda 323"},  // 21
    {"Picture9", "Mazda 626"},  // 22
    {"Picture10", "Golf"},  // 23
    {"Picture11", "Orion"},  // 24
    {"Picture12", "Volvo"},  // 25
    {"Picture13", "ChevyVan"},  // 26
    {"Picture14", "Escort"},  // 27
    {"Picture15", "Mersu"},  // 28
    {"Picture16", "HotRod"},  // 29
    {"Picture17", "Mercury"},  // 30
    {"Picture18", "Honda"},  // 31
    {"Picture19", "Manta"},  // 32
    {"Picture20", "Gsi Kadett"},  // 33
    {"Picture21", "Chevrolet"},  // 34
    {"Picture22", "Scania"},  // 35
    {"Picture23", "BMW"},  // 36
    {"Picture24", "Pontiac"},  // 37
    {"Picture25", "Mustang"},  // 38
    {"Picture26", "Peugeot"},  // 39
    {"Picture27", "BMW"},  // 40
    {"Picture28", "Porche"},  // 41
    {"Picture29", "Ferrari"},  // 42
    {"Picture30", "Audi"},  // 43
    {"Picture31", "Viper"},  // 44
    {"Picture79", "Lamborghini"},  // 45
    {"Picture33", "Security"},  // 46
    {"Picture70", "TopFuel1"},  // 47
    {"Picture36", "TopFuel2"},  // 48
    {"Picture68", "TopFuel3"},  // 49
    {"Picture69", "TopFuel4"},  // 50
    {"Picture76", "Toyota Lava-auto"},  // 51
    {"Picture77", "Saab 9000"},  // 52
    {"Picture80", "Toyota Celica"},  // 53
    {"Picture66", "Dodge"},  // 54
    {"Picture82", "Jetta"},  // 55
    {"Picture90", "Volvo Amazon"},  // 56
    {"Picture92", "Golf III"},  // 57
    {"Picture93", "Clio"},  // 58
    {"Picture64", "Mersu Sport"},  // 59
    {"Picture63", "Volvo"},  // 60
    {"Picture83", "Talbot"},  // 61
    {"Picture84", "Nismo"},  // 62
    {"Picture85", "Jaguar"},  // 63
    {"Picture32", "FunnyCar1"},  // 64
    {"Picture34", "FunnyCar2"},  // 65
    {"Picture62", "FunnyCar3"},  // 66
    {"Picture65", "FunnyCar4"},  // 67
    {"Picture66", "FunnyCar5"},  // 68
    {"Picture67", "FunnyCar6"},  // 69
    {"Picture72", "FunnyCar7"},  // 70
    {"Picture73", "FunnyCar8"},  // 71
    {"Picture35", "Rc Edition"},  // 72
    {"Picture74", "Special Edition1"},  // 73
    {"Picture75", "Special Edition2"},  // 74
    {"Picture88", "Special Edition3"},  // 75
    {"Oma", "Editoitu"},  // 76
    {"Picture40", "Fiat 127"},  // 77
    {"Picture41", "Pontiac Firebird"},  // 78
    {"Picture44", "Escort MK1"},  // 79
    {"Picture45", "Chevy Coupe"},  // 80
    {"Picture37", "Ascona"},  // 81
    {"Picture43", "Caddy"},  // 82
    {"Picture60", "Marina"},  // 83
    {"Picture42", "Suzuki"},  // 84
    {"Picture50", "Jeep"},  // 85
    {"Picture54", "Chevelle"},  // 86
    {"Picture48", "Rover"},  // 87
    {"Picture53", "StarChief"},  // 88
    {"Picture49", "MercuryCoupe"},  // 89
    {"Picture55", "ElCamino"},  // 90
    {"Picture78", "PTCruiser"},  // 91
    {"Picture56", "PontiacGTO"},  // 92
    {"Picture51", "MacLaren"},  // 93
    {"Picture81", "PeugeotLava"},  // 94
    {"Picture95", "BmwE30"},  // 95
    {"Picture57", "RCMitsu"},  // 96
    {"Picture58", "RCPeugeot"},  // 97
    {"Picture59", "RCSubaru"},  // 98
    {"Murre", "Murray"},  // 99
    {"Traktori", "Traktori"},  // 100
    {"Mopo", "Moottoripyörä"},  // 101
    {"Mopoauto", "Mopoauto"},  // 102
    {"Picture96", "Fiat 600"},  // 103
    {"Picture97", "Peugeot 205"},  // 104
    {"Picture98", "Corolla twincam"},  // 105
    {"Picture99", "Saab 900"},  // 106
    {"Picture100", "Audi 1.8"},  // 107
    {"Picture101", "Camaro"},  // 108
    {"Picture102", "Corolla DX"},  // 109
}};

constexpr int kGarageFixedLines = 49;
constexpr std::string_view kGarageFile = "Tallin tiedosto";
constexpr std::string_view kGarageKeep = "Auto jää talliin.";

// The jobs a garage file carries, in file order, and whether each keeps its
// "offered" flag there. The gearbox job and the nitrous stay with the career.
constexpr std::array<JobLine, 14> kGarageJobs = {{
    {WorkshopJob::tasapaino, true},   {WorkshopJob::venttiilit, true}, {WorkshopJob::avarrettu, true},
    {WorkshopJob::laskettu, true},    {WorkshopJob::vauhtipyora, true}, {WorkshopJob::kartaani, true},
    {WorkshopJob::sips, true},        {WorkshopJob::rajoitin, false},  {WorkshopJob::lukko, true},
    {WorkshopJob::kori, true},        {WorkshopJob::kytkin, true},     {WorkshopJob::putsari, false},
    {WorkshopJob::mannat, false},     {WorkshopJob::ahto, true},
}};

// The jobs parking takes off the car.
constexpr std::array<WorkshopJob, 12> kJobsClearedOnParking = {
    WorkshopJob::tasapaino, WorkshopJob::venttiilit, WorkshopJob::avarrettu, WorkshopJob::laskettu,
    WorkshopJob::vauhtipyora, WorkshopJob::kartaani, WorkshopJob::sips, WorkshopJob::rajoitin,
    WorkshopJob::lukko, WorkshopJob::kori, WorkshopJob::ahto, WorkshopJob::kytkin,
};

// An empty tank, as the fuel gauge's cover bar measures it.
constexpr float kEmptyTank = 2220;

}  // namespace

int GarageIndexOfCar(CarId car) {
    std::string_view key = CarKeyOf(car);
    if (key.empty()) return 0;
    for (int i = static_cast<int>(kGarageTable.size()); i >= 1; --i)
        if (kGarageTable[i - 1].Key == key) return i;
    return 0;
}

CarId CarOfGarageIndex(int index) {
    if (index < 1 || index > static_cast<int>(kGarageTable.size())) return CarId::None;
    return FindCarByKey(kGarageTable[index - 1].Key);
}

std::string GarageStemOfCar(CarId car) {
    int index = GarageIndexOfCar(car);
    return index == 0 ? std::string("Auto") : std::string(kGarageTable[index - 1].Stem);
}

std::string FreeGarageFileName(std::string_view stem, const std::vector<std::string>& taken) {
    // Two models with one stem, or one model parked twice, must not overwrite
    // each other's file: the later one gets a number.
    auto isTaken = [&](const std::string& name) {
        std::string folded = FoldCase(name);
        for (const auto& t : taken)
            if (FoldCase(t) == folded) return true;
        return false;
    };
    std::string name = std::string(stem) + ".tal";
    for (int n = 2; isTaken(name); ++n) name = std::string(stem) + " (" + std::to_string(n) + ").tal";
    return name;
}

namespace {

// The car by its number in the garage's own table; empty for none. A number
// the table does not have is a damaged line, not a car to lose.
constexpr LineCodec<CarId> kGarageCarLine{
    [](const CarId& car) { return IndexLine(GarageIndexOfCar(car)); },
    [](std::string_view line) -> std::optional<CarId> {
        auto index = ReadIndexLine(line);
        if (!index || *index < 0 || *index > kGarageTableSize) return std::nullopt;
        return CarOfGarageIndex(static_cast<int>(*index));
    },
};

// A parked car's file, field by field: 49 fixed lines, then the seven lists.
template <class Lines, class Record>
void GarageFields(Lines& io, Record& c) {
    io.Int(c.Horsepower, kHorsepowerRange);
    io.Coded(c.Car, kGarageCarLine);
    io.TextNumber(c.CarWeight, kCarWeightRange);
    CarPartLines(io, c);
    CarJobLines(io, c, kGarageJobs);
    CarChassisLines(io, c);
    io.Float(c.TankRoom, kTankRange);
    CarListLines(io, c);
}

}  // namespace

std::vector<std::string> GarageLines(const CareerState& c) {
    LineWriter out;
    GarageFields(out, c);
    return out.Lines();
}

std::optional<std::string> ReadGarageLines(const std::vector<std::string>& lines, CareerState& c) {
    if (lines.size() < kGarageFixedLines) return UnreadableFileMessage(kGarageFile, kGarageKeep, 0);
    LineReader in(lines);
    GarageFields(in, c);
    // The file has no place for the limiter's flag: out of the garage it can be bought again.
    c.Workshop[WorkshopJob::rajoitin].Offered = true;
    // Nor for the forged pistons': pistons not fitted can be.
    c.Workshop[WorkshopJob::mannat].Offered = !c.Workshop[WorkshopJob::mannat].Done;
    return in.Message(kGarageFile, kGarageKeep);
}

void ClearParkedCar(CareerState& c) {
    c.Car = CarId::None;
    c.CarWeight = 0;
    // Every part goes with the car, the cooler and the suspension too: the
    // file holds them, and a copy left in the career could be taken off and
    // sold while the car waits in the garage to bring them back.
    for (auto& part : c.Parts) part.clear();
    c.FrontClearance = 20;
    c.RearClearance = 20;
    for (WorkshopJob j : kJobsClearedOnParking) {
        c.Workshop[j].Done = false;
        c.Workshop[j].Offered = false;
    }
    c.FinalDriveListOpen = true;
    c.TankRoom = kEmptyTank;
    c.PartsInventory.clear();
}

}  // namespace kirivo
