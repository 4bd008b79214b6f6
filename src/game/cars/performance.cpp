#include "cars/performance.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "common/find_by_name.h"
#include "common/rounding.h"

namespace kirivo {

namespace {

// Ratio moves in tenths everywhere, so every ratio column is written in tenths
// and the running figure is a whole count of them: summing 0.1 steps in binary
// would drift, and floor(3.9999…) = 3 is a wrong gear ratio, not a rounding nit.
// Grip moves in halves, which binary holds exactly, so it stays a double.

// A step that may set Grip to floor(Grip) + Add. Rows that leave Grip alone
// must not take the floor either, hence the flag.
struct GripStep {
    bool Applies;
    double Add;
};
constexpr GripStep kNoGrip{false, 0.0};
constexpr GripStep FloorPlus(double add) { return GripStep{true, add}; }

// A part whose row adds to horsepower, ratio and consumption points.
struct PartEffect {
    std::string_view Name;
    int Hp;
    int RatioTenths;
    int Cp;
};

// Engine | base horsepower (set, not added) | cylinders | ratio in tenths | consumption points
struct EngineRow {
    std::string_view Name;
    int BaseHp;
    int Cylinders;
    int RatioTenths;
    int Cp;
};
constexpr EngineRow kEngines[] = {
    {"1.0s-4", 45, 4, 0, 0},
    {"1.2s-4", 50, 4, 0, 1},
    {"1.3s-4", 55, 4, 0, 2},
    {"1.5s-4", 60, 4, 0, 3},
    {"1.6s-4", 65, 4, 1, 4},
    {"1.7s-4", 70, 4, 1, 5},
    {"1.8s-4", 75, 4, 1, 6},
    {"2.0s-4", 85, 4, 2, 7},
    {"2.0s-5", 95, 5, 2, 9},
    {"2.0s-6", 100, 6, 2, 11},
    {"2.2s-4", 110, 4, 3, 8},
    {"2.2s-6", 125, 6, 3, 12},
    {"2.3s-6", 130, 6, 3, 13},
    {"2.5s-5", 145, 5, 4, 12},
    {"2.5s-6", 150, 6, 4, 14},
    {"2.5v-6", 170, 6, 4, 15},
    {"2.8s-6", 180, 6, 5, 17},
    {"3.0s-6", 190, 6, 5, 19},
    {"3.0v-6", 200, 6, 5, 21},
    {"3.5s-6", 230, 6, 6, 23},
    {"3.5v-6", 240, 6, 6, 25},
    {"3.8s-6", 260, 6, 6, 27},
    {"4.0v-6", 280, 6, 7, 29},
    {"4.2v-6", 290, 6, 7, 30},
    {"4.6v-8", 320, 8, 7, 33},
    {"5.0v-8", 350, 8, 8, 35},
    {"5.5v-8", 370, 8, 8, 37},
    {"5.8v-8", 390, 8, 8, 39},
    {"6.0v-8", 400, 8, 9, 41},
    {"7.0v-10", 430, 10, 9, 45},
    {"8.0v-10", 460, 10, 9, 50},
    {"10.0v-12", 500, 12, 10, 55},
    {"10.5v-12", 550, 12, 11, 60},
};

// Cylinder head | horsepower | ratio in tenths | consumption points
constexpr PartEffect kHeads[] = {
    {"vakio kansi", 0, 0, 0},
    {"8-venttiilinen", 2, 0, 0},
    {"10-venttiilinen", 4, 0, 0},
    {"12-venttiilinen", 6, 0, 0},
    {"16-v twincam", 9, 0, 2},
    {"20-v twincam", 11, 0, 2},
    {"24-v twincam", 13, 0, 2},
    {"32-v twincam", 17, 0, 2},
    {"40-v twincam", 25, 1, 3},
    {"48-v twincam", 35, 1, 3},
};

// Camshaft | horsepower | ratio in tenths | consumption points
constexpr PartEffect kCams[] = {
    {"vakio nokka", 0, 0, 0},
    {"180 nokka", 2, 0, 1},
    {"200 nokka", 4, 0, 2},
    {"230 sports nokka", 7, 0, 3},
    {"260 sports nokka", 9, 0, 4},
    {"290 ralli nokka", 12, 0, 5},
    {"320 ralli nokka", 14, 0, 6},
    {"350 ralli nokka", 25, 0, 7},
    {"400 super nokka", 50, 0, 8},
};

// Carburettor or injection | horsepower | consumption points | fuel system class
struct CarburettorRow {
    std::string_view Name;
    int Hp;
    int Cp;
    std::string_view FuelSystem;
};
constexpr CarburettorRow kCarburettors[] = {
    {"vakio kaasari", 0, 0, "vakio"},
    {"30mm 1-k Ping", 1, 0, "vakio"},
    {"35mm 1-k Solex", 2, 1, "vakio"},
    {"40mm 1-k Vajert", 4, 2, "vakio"},
    {"45mm 1-k Weber", 6, 3, "vakio"},
    {"50mm 1-k Dellorto", 8, 4, "vakio"},
    {"30mm/30mm 2-k Solex", 7, 5, "vakio"},
    {"35mm/35mm 2-k Solex", 9, 6, "vakio"},
    {"38mm/38mm 2-k Weber", 11, 7, "vakio"},
    {"35mm/45mm 2-k Vajert", 13, 8, "vakio"},
    {"40mm/40mm 2-k Dellorto", 15, 9, "vakio"},
    {"2x35mm Solexin tuplat", 16, 13, "tuplat"},
    {"2x45mm Weberin tuplat", 18, 14, "tuplat"},
    {"2x50mm Dellorton tuplat", 20, 15, "tuplat"},
    {"vakio ruisku", 15, -1, "ruisku"},
    {"1-piste ruisku", 18, 0, "ruisku"},
    {"2-piste ruisku", 20, 0, "ruisku"},
    {"4-piste ruisku", 22, 1, "ruisku"},
    {"Kisa viritys ruisku", 30, 2, "ruisku"},
};

// Gearbox | gears | horsepower | ratio in tenths | consumption points
struct GearboxRow {
    std::string_view Name;
    int Gears;
    int Hp;
    int RatioTenths;
    int Cp;
};
constexpr GearboxRow kGearboxes[] = {
    {"vakio laatikko", 4, 0, 0, 1},
    {"automaatti", 4, 0, 0, 5},
    {"3-v", 3, 5, 0, 2},
    {"4-v", 4, 0, 5, 0},
    {"4-v Getrac", 4, 0, 10, 0},
    {"5-v", 5, 0, 20, 0},
    {"5-v Getrac", 5, 0, 30, 0},
    {"5-v Sports", 5, 0, 40, 0},
    {"6-v", 6, 0, 50, 0},
    {"6-v Rally", 6, 0, 60, 0},
};

// Final drive | horsepower | ratio in tenths | consumption points
constexpr PartEffect kFinalDrives[] = {
    {"vakio perä", 0, 0, 0},
    {"pitkävälitteinen", 10, -10, 1},
    {"lyhytvälitteinen", 0, 5, 0},
    {"superlyhyt", -10, 10, 0},
};

// Turbo | horsepower | ratio in tenths | consumption points
constexpr PartEffect kTurbos[] = {
    {"Japanilainen pikkuturbo", 10, 0, 3},
    {"Saksalainen turbo", 20, 0, 7},
    {"Katepillarin turbo", 30, 0, 10},
    {"GM:n remmiahto", 50, 0, 13},
    {"Garret 1", 60, 0, 16},
    {"Twinturbo", 90, 0, 20},
    {"Garretin twinturbo", 110, 1, 25},
    {"Kisa TwinTurbo", 150, 1, 30},
};

// Intercooler | horsepower | ratio in tenths | consumption points
constexpr PartEffect kCoolers[] = {
    {"Pieni cooler", 4, 0, 0},
    {"Normaali cooler", 8, 0, 0},
    {"Sports cooler", 12, 0, 0},
    {"Iso cooler", 16, 0, 0},
    {"Rally cooler", 20, 0, 0},
    {"Tupla kisa Cooler", 35, 0, 0},
};

// Exhaust pipe (empty = none fitted) | horsepower | ratio in tenths | consumption points
constexpr PartEffect kExhaustPipes[] = {
    {"", -1, 0, 0},
    {"vakio putkisto", 0, 0, 0},
    {"3´ Walker putkisto", 1, 0, 0},
    {"3.5´ Martelius putkisto", 2, 0, 0},
    {"4´ Simons putkisto", 4, 0, 1},
    {"4.5´ Remus putkisto", 6, 0, 2},
    {"2.5´x2 Walker", 3, 0, 3},
    {"3´x2 Martelius", 5, 0, 4},
    {"3.5´x2 Simons", 7, 0, 5},
    {"4´x2 Remus", 9, 0, 6},
};

// When a manifold row counts, and when it earns its bonus.
enum class ManifoldRule {
    Plain,                    // the row always counts; no bonus
    BonusWhileSipsOffered,    // bonus while the chip is still for sale
    BonusWhileAhtoOffered,    // bonus while the wastegate job is still for sale
    OnlyWhileAhtoNotOffered,  // the row counts only once the wastegate job is off the list
};

// Exhaust manifold (empty = none fitted) | horsepower | consumption points | rule | bonus horsepower | bonus consumption points
struct ManifoldRow {
    std::string_view Name;
    int Hp;
    int Cp;
    ManifoldRule Rule;
    int BonusHp;
    int BonusCp;
};
constexpr ManifoldRow kExhaustManifolds[] = {
    {"", -5, 10, ManifoldRule::Plain, 0, 0},
    {"vakio sarja", 0, 0, ManifoldRule::Plain, 0, 0},
    {"Ruiskun pakosarja", 1, 0, ManifoldRule::BonusWhileSipsOffered, 4, 0},
    {"Turbon pakosarja", 1, 1, ManifoldRule::BonusWhileAhtoOffered, 3, 1},
    {"Amis Peltisarja", 3, 0, ManifoldRule::OnlyWhileAhtoNotOffered, 0, 0},
    {"Tehdas Peltisarja", 6, 0, ManifoldRule::OnlyWhileAhtoNotOffered, 0, 0},
    {"Sports Peltisarja", 9, 1, ManifoldRule::OnlyWhileAhtoNotOffered, 0, 0},
    {"Ralli Peltisarja", 12, 2, ManifoldRule::OnlyWhileAhtoNotOffered, 0, 0},
};

// Rims | horsepower | ratio in tenths | consumption points
constexpr PartEffect kRims[] = {
    {"12´-Peltivanteet", -10, 8, 0},
    {"13´-Peltivanteet", -5, 3, 0},
    {"13´-Aluvanteet", -2, 2, 0},
    {"14´-Peltivanteet", 0, 0, 0},
    {"14´-Aluvanteet", 1, 0, 0},
    {"15´-Peltivanteet", 2, -5, 0},
    {"15´-Aluvanteet", 2, -3, 0},
    {"16´-Aluvanteet", 3, -6, 0},
    {"17´-Aluvanteet", 5, -10, 0},
    {"12´-Hiilikuitu", -10, 10, 0},
    {"13´-Hiilikuitu", -1, 8, 0},
    {"14´-Hiilikuitu", 0, 5, 0},
    {"15´-Hiilikuitu", 7, 3, 0},
    {"16´-Hiilikuitu", 8, 0, 0},
};

// Tyres | grip (set, not added)
struct TyreRow {
    std::string_view Name;
    int Grip;
};
constexpr TyreRow kTyres[] = {
    {"Elokuva Renkaat", -10},
    {"vakio kumet", -5},
    {"145 Normaalikumet", -4},
    {"145 Slicksikumet", -3},
    {"165 Normaalikumet", -2},
    {"165 Slicksikumet", -1},
    {"185 Normaalikumet", 0},
    {"185 Slicksikumet", 1},
    {"205 Normaalikumet", 2},
    {"205 Slicksikumet", 3},
    {"225 Normaalikumet", 4},
    {"225 Slicksikumet", 5},
    {"255 Normaalikumet", 6},
    {"255 Slicksikumet", 7},
    {"285 Slicksikumet", 8},
    {"285 Pehmeäseos", 9},
    {"305 Slicksikumet", 10},
    {"305 Pehmeäseos", 11},
};

// Intake | horsepower | ratio in tenths | consumption points
constexpr PartEffect kIntakes[] = {
    {"vakio imusarja", 0, 0, 0},
    {"imusarja tuplille", 1, 0, 0},
    {"turbon imusarja", 2, 0, 0},
    {"ruiskun imusarja", 2, 0, 0},
    {"ruiskuturbon imusarja", 4, 0, 2},
};

// Workshop job (when done) | horsepower | ratio in tenths | consumption points | grip
struct WorkshopRow {
    WorkshopJob Job;
    int Hp;
    int RatioTenths;
    int Cp;
    GripStep Grip;
};
constexpr WorkshopRow kWorkshopEffects[] = {
    {WorkshopJob::tasapaino, 10, 0, 0, kNoGrip},
    {WorkshopJob::venttiilit, 8, 0, 2, kNoGrip},
    {WorkshopJob::avarrettu, 5, 0, 7, kNoGrip},
    {WorkshopJob::laskettu, 4, 0, 1, kNoGrip},
    {WorkshopJob::vauhtipyora, -8, 3, 0, kNoGrip},
    {WorkshopJob::kartaani, -8, 3, 0, kNoGrip},
    {WorkshopJob::sips, 8, 0, 2, kNoGrip},
    {WorkshopJob::rajoitin, 1, 0, 0, kNoGrip},
    {WorkshopJob::lukko, 1, 3, 0, kNoGrip},
    {WorkshopJob::kori, 2, 10, -1, FloorPlus(-0.5)},
    {WorkshopJob::kytkin, 0, 2, 0, FloorPlus(1)},
    {WorkshopJob::putsari, 2, 0, 0, kNoGrip},
    {WorkshopJob::mannat, 2, 0, 0, kNoGrip},
};

// Ignition timing from | to | horsepower | ratio in tenths | consumption points
struct IgnitionRow {
    int From;
    int To;
    int Hp;
    int RatioTenths;
    int Cp;
};
constexpr int kMinInt = std::numeric_limits<int>::min();
constexpr int kMaxInt = std::numeric_limits<int>::max();
constexpr IgnitionRow kIgnitionTimings[] = {
    {kMinInt, -4, -10, -3, 6},
    {-3, -3, -5, 4, 3},
    {-2, -2, 0, 5, 2},
    {-1, -1, 0, 3, 1},
    {0, 0, 0, 0, 0},
    {1, 1, 2, 0, 0},
    {2, 2, 5, 0, 2},
    {3, 3, 3, -2, 3},
    {4, kMaxInt, -5, -5, 6},
};

// Clearance test on front F and rear Rr | ratio in tenths | grip | horsepower
// Every test that holds applies, in this order.
struct ClearanceRow {
    bool (*Holds)(int f, int rr);
    int RatioTenths;
    GripStep Grip;
    int Hp;
};
constexpr ClearanceRow kClearanceTests[] = {
    {[](int f, int rr) { return f > rr; }, -1, FloorPlus(-0.5), 0},
    {[](int f, int rr) { return f > 2 * rr; }, -2, FloorPlus(-1), 0},
    {[](int f, int rr) { return f > 3 * rr; }, -3, FloorPlus(-1.5), 0},
    {[](int f, int rr) { return f < rr; }, 1, FloorPlus(0.5), 0},
    {[](int f, int rr) { return f < 2 * rr; }, 2, FloorPlus(1), 0},
    {[](int f, int rr) { return f < 3 * rr; }, 3, FloorPlus(1.5), 0},
    {[](int f, int rr) { return f == rr; }, 0, kNoGrip, 5},
    {[](int f, int rr) { return f + rr > 30; }, -2, FloorPlus(-0.5), 0},
    {[](int f, int rr) { return f + rr < 10; }, 0, kNoGrip, 2},
};

// What one tyre's pressure does: grip, then horsepower either added or, where
// RoundShift is not 0, replaced by round(horsepower + RoundShift).
struct PressureEffect {
    GripStep Grip;
    int HpAdd;
    double RoundShift;
};
// Pressure | rear tyres | front tyres
struct PressureRow {
    std::string_view Pressure;
    PressureEffect Rear;
    PressureEffect Front;
};
constexpr PressureRow kTyrePressures[] = {
    {"1,0", {FloorPlus(2), -4, 0}, {FloorPlus(2), -3, 0}},
    {"1,3", {FloorPlus(1.5), -3, 0}, {FloorPlus(1.5), -2, 0}},
    {"1,6", {FloorPlus(1), -2, 0}, {FloorPlus(1), -1, 0}},
    {"2,0", {kNoGrip, 0, 0}, {kNoGrip, 0, 0}},
    {"2,3", {FloorPlus(-0.5), 0, -0.5}, {FloorPlus(-0.5), 0, 0.5}},
    {"2,6", {FloorPlus(-1), 1, 0}, {FloorPlus(-1), 1, 0}},
    {"3,0", {FloorPlus(-2), 2, 0}, {FloorPlus(-2), 2, 0}},
    {"3,3", {FloorPlus(-3), 0, 2.5}, {FloorPlus(-3), 0, 2.5}},
};

// Gear setting | sets Ratio to floor(Ratio) + RatioAdd | whole ratio added | horsepower
struct GearSettingRow {
    int Setting;
    bool FloorsRatio;
    int RatioAdd;
    int Hp;
};
constexpr GearSettingRow kGearSettings[] = {
    {0, true, -2, 5},   // "Tosi pitkä"
    {1, true, -1, 1},   // "Pitkä"
    {2, false, 0, 0},   // "Normaali"
    {3, true, 1, -1},   // "Lyhyt"
    {4, true, 2, -5},   // "Tosi lyhyt"
};

// Boost in bar | horsepower | consumption points
struct BoostRow {
    double Bar;
    int Hp;
    int Cp;
};
constexpr BoostRow kBoosts[] = {
    {0.8, 1, 0},
    {1.0, 3, 1},
    {1.2, 6, 3},
    {1.3, 10, 6},
    {1.5, 13, 10},
    {1.8, 16, 13},
    {2.0, 20, 16},
    {2.5, 25, 20},
    {3.0, 30, 25},
};

// The running figures of one pass.
struct Tally {
    std::int64_t Hp = 0;
    int RatioTenths = 0;
    double Grip = 0;
    int Cp = 11;

    void Add(const PartEffect* part) {
        if (part == nullptr) return;
        Hp += part->Hp;
        RatioTenths += part->RatioTenths;
        Cp += part->Cp;
    }
    void Apply(GripStep step) {
        if (step.Applies) Grip = static_cast<double>(Floor(Grip)) + step.Add;
    }
    void Apply(const PressureEffect& effect) {
        Apply(effect.Grip);
        if (effect.RoundShift != 0) Hp = RoundHalfEven(static_cast<double>(Hp) + effect.RoundShift);
        Hp += effect.HpAdd;
    }
    std::int64_t WholeRatio() const { return Floor(RatioTenths / 10.0); }
};

}  // namespace

bool HasPerformanceRow(PartKind kind, std::string_view name) {
    switch (kind) {
        case PartKind::Engine: return FindByName(kEngines, name) != nullptr;
        case PartKind::Head: return FindByName(kHeads, name) != nullptr;
        case PartKind::Cam: return FindByName(kCams, name) != nullptr;
        case PartKind::Carburettor: return FindByName(kCarburettors, name) != nullptr;
        case PartKind::Gearbox: return FindByName(kGearboxes, name) != nullptr;
        case PartKind::FinalDrive: return FindByName(kFinalDrives, name) != nullptr;
        case PartKind::Turbo: return FindByName(kTurbos, name) != nullptr;
        case PartKind::Cooler: return FindByName(kCoolers, name) != nullptr;
        case PartKind::Intake: return FindByName(kIntakes, name) != nullptr;
        case PartKind::ExhaustManifold: return FindByName(kExhaustManifolds, name) != nullptr;
        case PartKind::ExhaustPipe: return FindByName(kExhaustPipes, name) != nullptr;
        case PartKind::Rim: return FindByName(kRims, name) != nullptr;
        case PartKind::Tyre: return FindByName(kTyres, name) != nullptr;
        case PartKind::Suspension: return false;
    }
    return false;
}

std::string_view FuelSystemOf(std::string_view carburettor) {
    const CarburettorRow* row = FindByName(kCarburettors, carburettor);
    return row != nullptr ? row->FuelSystem : std::string_view();
}

void RecalculatePerformance(CareerState& career, const AdjustmentSettings& adjustments) {
    const WorkshopOptions& workshop = career.Workshop;
    Tally t;

    // Heavier cars start from a taller ratio; the very light get a bonus. 0.002
    // as a double is a hair above 1/500, so whole multiples of 500 kg floor exactly.
    t.RatioTenths = static_cast<int>(5 - Floor(career.CarWeight * 0.002)) * 10;
    if (career.CarWeight < 600) t.RatioTenths += 10;

    // The engine sets the base horsepower rather than adding to it.
    if (const EngineRow* engine = FindByName(kEngines, career.Part(PartKind::Engine))) {
        t.Hp = engine->BaseHp;
        career.Cylinders = std::to_string(engine->Cylinders);
        t.RatioTenths += engine->RatioTenths;
        t.Cp += engine->Cp;
    }

    t.Add(FindByName(kHeads, career.Part(PartKind::Head)));
    t.Add(FindByName(kCams, career.Part(PartKind::Cam)));
    const CarburettorRow* carburettor = FindByName(kCarburettors, career.Part(PartKind::Carburettor));
    if (carburettor != nullptr) {
        t.Hp += carburettor->Hp;
        t.Cp += carburettor->Cp;
    }

    // An unknown gearbox keeps the gear count the race already uses.
    if (const GearboxRow* gearbox = FindByName(kGearboxes, career.Part(PartKind::Gearbox))) {
        career.GearCount = gearbox->Gears;
        t.Hp += gearbox->Hp;
        t.RatioTenths += gearbox->RatioTenths;
        t.Cp += gearbox->Cp;
    }

    t.Add(FindByName(kFinalDrives, career.Part(PartKind::FinalDrive)));
    t.Add(FindByName(kTurbos, career.Part(PartKind::Turbo)));
    t.Add(FindByName(kCoolers, career.Part(PartKind::Cooler)));
    t.Add(FindByName(kExhaustPipes, career.Part(PartKind::ExhaustPipe)));

    // A manifold's worth depends on which workshop jobs are still for sale.
    if (const ManifoldRow* manifold = FindByName(kExhaustManifolds, career.Part(PartKind::ExhaustManifold))) {
        bool counts = true;
        bool bonus = false;
        switch (manifold->Rule) {
            case ManifoldRule::Plain: break;
            case ManifoldRule::BonusWhileSipsOffered: bonus = workshop.IsOffered(WorkshopJob::sips); break;
            case ManifoldRule::BonusWhileAhtoOffered: bonus = workshop.IsOffered(WorkshopJob::ahto); break;
            case ManifoldRule::OnlyWhileAhtoNotOffered: counts = !workshop.IsOffered(WorkshopJob::ahto); break;
        }
        if (counts) {
            t.Hp += manifold->Hp;
            t.Cp += manifold->Cp;
        }
        if (bonus) {
            t.Hp += manifold->BonusHp;
            t.Cp += manifold->BonusCp;
        }
    }

    t.Add(FindByName(kRims, career.Part(PartKind::Rim)));

    // The tyres set the grip from scratch.
    t.Grip = 0;
    if (const TyreRow* tyre = FindByName(kTyres, career.Part(PartKind::Tyre))) t.Grip = tyre->Grip;

    t.Add(FindByName(kIntakes, career.Part(PartKind::Intake)));

    // Every grip step from here on takes the floor first, so a half
    // point earned earlier survives only until the next one.
    if (workshop.IsDone(WorkshopJob::lukko)) t.Apply(FloorPlus(2));
    if (career.TyreWear > 7) t.Apply(FloorPlus(0.5));
    if (career.TyreWear < 3) t.Apply(FloorPlus(-0.5));

    for (const WorkshopRow& row : kWorkshopEffects) {
        if (!workshop.IsDone(row.Job)) continue;
        t.Hp += row.Hp;
        t.RatioTenths += row.RatioTenths;
        t.Cp += row.Cp;
        t.Apply(row.Grip);
    }

    for (const IgnitionRow& row : kIgnitionTimings) {
        if (adjustments.IgnitionTiming < row.From || adjustments.IgnitionTiming > row.To) continue;
        t.Hp += row.Hp;
        t.RatioTenths += row.RatioTenths;
        t.Cp += row.Cp;
        break;
    }

    for (const ClearanceRow& row : kClearanceTests) {
        if (!row.Holds(career.FrontClearance, career.RearClearance)) continue;
        t.RatioTenths += row.RatioTenths;
        t.Apply(row.Grip);
        t.Hp += row.Hp;
    }

    // Rear before front: the rounding rows make the order matter.
    const std::string rear = adjustments.RearTyrePressure();
    const std::string front = adjustments.FrontTyrePressure();
    for (const PressureRow& row : kTyrePressures)
        if (row.Pressure == rear) t.Apply(row.Rear);
    for (const PressureRow& row : kTyrePressures)
        if (row.Pressure == front) t.Apply(row.Front);

    for (const GearSettingRow& row : kGearSettings) {
        if (row.Setting != adjustments.GearSetting) continue;
        if (row.FloorsRatio) t.RatioTenths = static_cast<int>(t.WholeRatio() + row.RatioAdd) * 10;
        t.Hp += row.Hp;
    }

    // The boost read-out is a decimal text, so compare with some slack.
    for (const BoostRow& row : kBoosts) {
        if (std::fabs(career.BoostPressure - row.Bar) > 1e-6) continue;
        t.Hp += row.Hp;
        t.Cp += row.Cp;
    }

    // Computed from whole hundredths so 12 points reads back as exactly 2,88.
    career.Consumption = static_cast<double>(t.Cp) * 24 / 100.0;

    // Floors that keep the race maths sane.
    if (t.RatioTenths < 10) t.RatioTenths = 8;
    if (t.Hp < 35) t.Hp = 35;

    career.Horsepower = static_cast<std::int32_t>(t.Hp);
    career.Ratio = t.RatioTenths / 10.0;
    career.Grip = t.Grip;

    if (!career.HasCar()) {
        career.Horsepower = 0;
        career.Ratio = 0;
        career.Consumption = 0;
        career.Grip = 0;
        career.CarWeight = 0;
    }

    // An unknown carburettor keeps the fuel system the car had.
    if (carburettor != nullptr) career.FuelSystem = std::string(carburettor->FuelSystem);
}

}  // namespace kirivo
