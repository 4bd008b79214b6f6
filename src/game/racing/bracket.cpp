// The knockout bracket: the cup's entry, the common entry of every
// competition, the heats, the coin flips of the other heats and the prizes.
#include "racing/bracket.h"

#include <span>

#include "cars/car_catalogue.h"
#include "common/decimal.h"
#include "common/host.h"
#include "common/random.h"
#include "common/rounding.h"
#include "economy/magazine.h"
#include "economy/news.h"
#include "economy/sponsors.h"
#include "game.h"
#include "hub/hub.h"
#include "racing/class_competitions.h"
#include "racing/division_season.h"
#include "racing/launch_checks.h"
#include "shell/game_sound.h"
#include "state/career_state.h"
#include "state/personal_records.h"

namespace kirivo {
namespace {

// --- the competitions ---

struct CompetitionRow {
    // Caption, win message and prize money together; other screens read these through
    // CompetitionInfoOf.
    CompetitionInfo Info;
    std::string_view Name;     // on the race card
    std::string_view Picture;  // the trophy, or the country's flag
};

// Rows follow the order of Competition, the index RowOf uses. The abroad rows must stay from
// Germany onward for IsWorld to hold.
constexpr std::array<CompetitionRow, kCompetitionCount> kCompetitions = {{
    {{"KirivoCup sijoitustaulukko",
      "Onneksi olkoon, voitit koko cup:in, Voittosumma : 10.000 ja cup pokaali.", 10000},
     "KirivoCup", "cuppokaali"},
    {{"Pikkuautojen sijoitustaulukko",
      "Onneksi olkoon, voitit pikkuautojen luokan, Voittosumma : 5000 ja autokauppaan uuden auton", 5000},
     "Pikkuautojen luokka", "Pikkupokaali"},
    {{"Vapaasti hengittävien sijoitustaulukko",
      "Onneksi olkoon, voitit vapaasti hengittävien luokan, Voittosumma : 10.000", 10000},
     "Vapaasti hengittävät", "Tunepokaali"},
    {{"Historic luokan sijoitustaulukko", "Onneksi olkoon, voitit historic luokan, Voittosumma : 7000", 7000},
     "Historic luokka", "Historicpokaali"},
    {{"Etuvetoisten luokan sijoitustaulukko",
      "Onneksi olkoon, voitit etuvetoisten luokan. Voittosumma : 7000", 7000},
     "Etuvetoiset", "Etupokaali"},
    {{"Takavetoisten luokan sijoitustaulukko",
      "Onneksi olkoon, voitit takavetoisten luokan. Voittosumma : 7000", 7000},
     "Takavetoiset", "Takapokaali"},
    {{"Saksan osakilpailun sijoitustaulukko",
      "Onneksi olkoon, voitit Saksan cupin osakilpailun. Voittosumma : 5000", 5000},
     "Saksan osakilpailu", "liput/Saksa"},
    {{"Venäjän osakilpailun sijoitustaulukko",
      "Onneksi olkoon, voitit Venäjän cupin osakilpailun. Voittosumma : 5000", 5000},
     "Venäjän osakilpailu", "liput/Venaja"},
    {{"Ranskan osakilpailun sijoitustaulukko",
      "Onneksi olkoon, voitit Ranskan cupin osakilpailun. Voittosumma : 5000", 5000},
     "Ranskan osakilpailu", "liput/Ranska"},
    {{"Englannin osakilpailun sijoitustaulukko",
      "Onneksi olkoon, voitit Englannin cupin osakilpailun. Voittosumma : 5000", 5000},
     "Englannin osakilpailu", "liput/Englanti"},
    {{"U.S.A:n osakilpailun sijoitustaulukko",
      "Onneksi olkoon, voitit Yhdysvaltojen cupin osakilpailun. Voittosumma : 5000", 5000},
     "U.S.A:n osakilpailu", "liput/USA"},
    {{"Maailmanmestaruus cupin sijoitustaulukko",
      "Onneksi olkoon todella paljon, voitit kirivokilpailun maailmanmestaruuden. Voittosumma : 50000 ja RC autojen "
      "avaus. Olet vuoden kuuluisin kirivokuljettaja!!",
      50000},
     "Maailmanmestaruus cup", "liput/Maailmacup"},
}};

const CompetitionRow& RowOf(Competition which) { return kCompetitions[static_cast<std::size_t>(which)]; }

// Relies on enum order: Germany and every competition declared after it count as abroad.
bool IsWorld(Competition which) { return which >= Competition::Germany; }

// --- the drivers ---

// First names end in a blank, so first name and surname read as one.
constexpr std::string_view kFinnishFirst[] = {
    "Kari ",  "Mikko ", "Ville ", "Jussi ", "Jarmo ", "Jani ",  "Tomi ",  "Teemu ",  "Sakari ",
    "Janne ", "Reijo ", "Arto ",  "Ossi ",  "Tommi ", "Lasse ", "Lauri ", "Perttu ", "Pasi ",
    "Antti ", "Kalle ", "Risto ", "Raimo ", "Ari ",   "Iiro ",  "Pertti ", "Ossi "};
constexpr std::string_view kFinnishLast[] = {
    "Jokinen",   "Koskinen", "Lahtinen", "Tuominen", "Virtanen", "Mäkinen",   "Nieminen", "Heikkinen",
    "Hämäläinen", "Laine",   "Korhonen", "Salminen", "Järvinen", "Lehtonen",  "Saarinen", "Niemi",
    "Kettunen",  "Rantanen", "Hiltunen", "Karjalainen", "Pitkänen", "Lindqvist", "Seppälä"};

constexpr std::string_view kGermanFirst[] = {
    "Hans ",  "Jürgen ", "Klaus ", "Dieter ", "Uwe ",    "Wolfgang ", "Helmut ", "Günter ", "Stefan ", "Michael ",
    "Ralf ",  "Jörg ",   "Frank ", "Thomas ", "Matthias ", "Karl ",   "Heinz ",  "Rainer ", "Manfred ", "Bernd ",
    "Lothar "};
constexpr std::string_view kGermanLast[] = {
    "Müller", "Schmidt", "Schneider", "Fischer", "Weber",   "Meyer",  "Wagner",  "Becker",   "Schulz", "Hoffmann",
    "Koch",   "Richter", "Klein",     "Wolf",    "Schröder", "Neumann", "Schwarz", "Zimmermann", "Braun", "Krüger"};

constexpr std::string_view kRussianFirst[] = {
    "Ivan ",  "Sergei ", "Dmitri ", "Aleksei ", "Vladimir ", "Nikolai ", "Mihail ", "Andrei ", "Juri ", "Boris ",
    "Oleg ",  "Viktor ", "Pavel ",  "Igor ",    "Anatoli ",  "Grigori ", "Konstantin ", "Leonid ", "Jevgeni ",
    "Vasili "};
constexpr std::string_view kRussianLast[] = {
    "Ivanov",   "Smirnov", "Kuznetsov", "Popov",    "Vasiljev", "Petrov",  "Sokolov",  "Mihailov", "Novikov",
    "Fjodorov", "Morozov", "Volkov",    "Aleksejev", "Lebedev", "Semjonov", "Jegorov", "Pavlov",   "Kozlov",
    "Stepanov", "Nikolajev"};

constexpr std::string_view kFrenchFirst[] = {
    "Jean ",   "Pierre ", "Michel ", "Philippe ", "Alain ",  "Jacques ", "Bernard ", "Christophe ", "Patrick ",
    "Nicolas ", "Olivier ", "Thierry ", "Laurent ", "Didier ", "Gilles ", "Marcel ", "Henri ", "Claude ",
    "Yves ",   "Francois ", "Sebastien "};
constexpr std::string_view kFrenchLast[] = {
    "Martin",  "Bernard", "Dubois",  "Thomas",  "Robert",   "Richard", "Petit",  "Durand",
    "Leroy",   "Moreau",  "Simon",   "Laurent", "Lefebvre", "Michel",  "Garcia", "David",
    "Bertrand", "Roux",   "Vincent", "Fournier", "Morel",   "Girard",  "Andre",  "Mercier"};

constexpr std::string_view kEnglishFirst[] = {
    "John ",  "Paul ",  "George ", "Richard ", "David ",  "Michael ", "Peter ", "James ", "Robert ",
    "William ", "Mark ", "Steve ", "Andrew ", "Tony ",  "Chris ",  "Simon ", "Nigel ", "Graham ",
    "Colin ", "Martin ", "Kevin ", "Gary ",  "Derek ",  "Ian ",   "Neil ",  "Brian "};
constexpr std::string_view kEnglishLast[] = {
    "Smith",  "Jones",  "Taylor", "Brown",  "Williams", "Wilson", "Johnson", "Davies", "Robinson", "Wright", "Thompson",
    "Evans",  "Walker", "White",  "Roberts", "Green",   "Hall",   "Wood",    "Jackson", "Clarke",  "Hughes", "Turner",
    "Baker"};

// Views over the fixed name arrays, so a competition picks its pair of pools without copying them.
struct NamePools {
    std::span<const std::string_view> First;
    std::span<const std::string_view> Last;
};

// England, the USA and the world cup share the English pools. Every home competition, and anything
// unlisted, gets the Finnish ones.
NamePools PoolsOf(Competition which) {
    switch (which) {
        case Competition::Germany: return {kGermanFirst, kGermanLast};
        case Competition::Russia: return {kRussianFirst, kRussianLast};
        case Competition::France: return {kFrenchFirst, kFrenchLast};
        case Competition::England:
        case Competition::Usa:
        case Competition::WorldCup: return {kEnglishFirst, kEnglishLast};
        default: return {kFinnishFirst, kFinnishLast};
    }
}

// --- the opponents ---

struct OpponentRow {
    // Looked up with FindCarByKey when the heat is drawn. Horsepower and Ratio are base values
    // that FromRow adjusts.
    std::string_view Car;  // catalogue key
    int Horsepower;
    double Ratio;
};

// The cup's table, rows 1..62.
constexpr OpponentRow kCupRows[] = {
    {"Picture71", 60, 3.2},   {"Picture2", 65, 3.3},    {"Picture3", 70, 3.5},    {"Picture4", 75, 3.6},
    {"Picture5", 80, 3.8},    {"Picture6", 90, 3.9},    {"Picture7", 100, 4},     {"Picture1", 110, 4.1},
    {"Picture83", 120, 4.2},  {"Picture8", 125, 3.5},   {"Picture76", 130, 3.6},  {"Picture11", 140, 3.7},
    {"Picture10", 150, 3.8},  {"Picture12", 160, 3.9},  {"Picture82", 170, 4.3},  {"Picture80", 180, 4.6},
    {"Picture14", 190, 4.9},  {"Picture15", 200, 5.3},  {"Picture63", 210, 5.6},  {"Picture13", 220, 5.9},
    {"Picture21", 230, 6.3},  {"Picture19", 240, 6.6},  {"Picture20", 250, 6.9},  {"Picture18", 260, 7.3},
    {"Picture22", 270, 7.6},  {"Picture16", 280, 7.9},  {"Picture17", 290, 8.3},  {"Picture77", 300, 8.6},
    {"Picture23", 310, 8.9},  {"Picture30", 320, 9.3},  {"Picture26", 330, 9.6},  {"Picture27", 340, 9.9},
    {"Picture64", 350, 10.3}, {"Picture24", 360, 10.6}, {"Picture66", 370, 10.9}, {"Picture25", 400, 11},
    {"Picture33", 430, 11.4}, {"Picture85", 450, 11.5}, {"Picture28", 480, 11.7}, {"Picture84", 500, 11.9},
    {"Picture29", 530, 12},   {"Picture31", 550, 12.1}, {"Picture79", 580, 12.2}, {"Picture75", 610, 12.3},
    {"Picture74", 630, 12.4}, {"Picture74", 640, 12},   {"Picture32", 645, 12.1}, {"Picture34", 650, 12.2},
    {"Picture35", 660, 12.3}, {"Picture62", 670, 12.4}, {"Picture65", 675, 12.5}, {"Picture67", 670, 12.6},
    {"Picture73", 680, 12.7}, {"Picture72", 690, 12.8}, {"Picture36", 710, 12.5}, {"Picture68", 720, 12.6},
    {"Picture69", 730, 12.7}, {"Picture70", 740, 12.8}, {"Picture36", 745, 12.9}, {"Picture68", 750, 13},
    {"Picture69", 755, 13.1}, {"Picture70", 760, 13.2},
};

// The small cars, rows 0..16.
constexpr OpponentRow kSmallCarRows[] = {
    {"Picture42", 70, 3.2},  {"Picture71", 80, 3.2},  {"Picture2", 90, 3.3},   {"Picture3", 100, 3.5},
    {"Picture4", 110, 3.6},  {"Picture5", 115, 3.8},  {"Picture6", 110, 3.9},  {"Picture7", 95, 4.2},
    {"Picture8", 98, 4},     {"Picture89", 120, 3.8}, {"Picture1", 130, 3.6},  {"Picture10", 128, 3.8},
    {"Picture87", 130, 4},   {"Picture20", 140, 4.2}, {"Picture27", 150, 4.4}, {"Picture93", 175, 4.6},
    {"Picture92", 190, 4.8},
};

// The historic cars, rows 1..12.
constexpr OpponentRow kHistoricRows[] = {
    {"Picture4", 90, 3.5},   {"Picture2", 100, 3.7},  {"Picture90", 150, 3.9}, {"Picture85", 250, 4.5},
    {"Picture89", 110, 3.7}, {"Picture3", 120, 4.3},  {"Picture50", 200, 4},   {"Picture16", 260, 4.8},
    {"Picture17", 220, 4.5}, {"Picture21", 200, 5},   {"Picture25", 280, 5.5}, {"Picture91", 300, 6},
};

// Front-wheel drive, rows 0..21.
constexpr OpponentRow kFrontDriveRows[] = {
    {"Picture42", 70, 3.2},  {"Picture71", 80, 3.2},  {"Picture89", 85, 3.3},  {"Picture4", 90, 3.5},
    {"Picture5", 95, 3.6},   {"Picture1", 100, 3.8},  {"Picture83", 105, 3.9}, {"Picture10", 110, 4},
    {"Picture11", 115, 4.1}, {"Picture9", 120, 4.2},  {"Picture82", 125, 4.5}, {"Picture14", 130, 4.3},
    {"Picture18", 140, 4.4}, {"Picture87", 150, 4.5}, {"Picture20", 160, 4.6}, {"Picture77", 170, 4.7},
    {"Picture30", 180, 4.8}, {"Picture26", 190, 4.9}, {"Picture86", 200, 5.3}, {"Picture93", 200, 5.6},
    {"Picture92", 200, 5.9}, {"Picture61", 200, 6.3},
};

// Rear-wheel drive, rows 1..35.
constexpr OpponentRow kRearDriveRows[] = {
    {"Picture3", 60, 3.2},   {"Picture2", 65, 3.3},   {"Picture6", 70, 3.5},   {"Picture7", 75, 3.6},
    {"Picture8", 80, 3.8},   {"Picture76", 90, 3.9},  {"Picture80", 100, 4},   {"Picture12", 110, 4.1},
    {"Picture15", 120, 4.2}, {"Picture16", 125, 3.5}, {"Picture17", 130, 3.6}, {"Picture63", 140, 3.7},
    {"Picture19", 150, 3.8}, {"Picture13", 160, 3.9}, {"Picture21", 170, 4.3}, {"Picture23", 180, 4.6},
    {"Picture27", 190, 4.9}, {"Picture64", 200, 5.3}, {"Picture24", 210, 5.6}, {"Picture25", 220, 5.9},
    {"Picture66", 230, 6.3}, {"Picture24", 240, 6.6}, {"Picture25", 250, 6.9}, {"Picture66", 260, 7.3},
    {"Picture90", 270, 7.6}, {"Picture46", 280, 7.9}, {"Picture52", 290, 8.3}, {"Picture38", 300, 8.6},
    {"Picture85", 310, 8.9}, {"Picture28", 320, 9.3}, {"Picture91", 330, 9.6}, {"Picture84", 340, 9.9},
    {"Picture39", 350, 10.3}, {"Picture29", 330, 9.6}, {"Picture31", 340, 9.9},
};

// The world tour's car lists.
constexpr std::string_view kGermanCars[] = {
    "Picture3",  "Picture6",  "Picture10", "Picture82", "Picture15", "Picture19", "Picture20", "Picture23", "Picture30",
    "Picture27", "Picture64", "Picture92", "Picture46", "Picture47", "Picture61", "Picture38", "Picture28", "Picture52"};
constexpr std::string_view kUsaCars[] = {
    "Picture16", "Picture17", "Picture13", "Picture21", "Picture24", "Picture25", "Picture66", "Picture41", "Picture45",
    "Picture31", "Picture50", "Picture54", "Picture53", "Picture49", "Picture55", "Picture78", "Picture56"};
constexpr std::string_view kFrenchCars[] = {"Picture71", "Picture26", "Picture35", "Picture93", "Picture81", "Picture58"};
constexpr std::string_view kRussianCars[] = {"Picture2", "Picture7", "Picture32"};
constexpr std::string_view kEnglishCars[] = {"Picture89", "Picture85", "Picture75", "Picture60", "Picture51"};

// The world tour's field: a car list, base horsepower, base ratio and the bound of the random
// ratio extra.
struct WorldField {
    std::span<const std::string_view> Cars;  // empty: the cup's cars and one more
    int Horsepower;
    double Ratio;
    int RatioSpread;
};

// The default row, with its empty car list, serves the world cup. Home competitions never reach
// this function, because DrawHeatOpponent returns before calling it.
WorldField WorldFieldOf(Competition which) {
    switch (which) {
        case Competition::Germany: return {kGermanCars, 250, 3.5, 5};
        case Competition::Usa: return {kUsaCars, 400, 4, 5};
        case Competition::France: return {kFrenchCars, 50, 3.5, 5};
        case Competition::Russia: return {kRussianCars, 50, 3.5, 5};
        case Competition::England: return {kEnglishCars, 100, 3.5, 5};
        default: return {{}, 600, 5, 6};
    }
}

// The cup's rows drawn for heat 1..4: a span of rows from a first row.
int CupRow(int heat, Random& random) {
    // Returns a one-based row, and the window moves up the table heat by heat, starting at rows 1,
    // 10, 18 and 33. In heat 4 a draw of 29 gives row 62, the table's last.
    switch (heat) {
        case 1: return static_cast<int>(IntRnd(random, 20)) + 1;
        case 2: return static_cast<int>(IntRnd(random, 23)) + 10;
        case 3: return static_cast<int>(IntRnd(random, 30)) + 18;
        default: return static_cast<int>(IntRnd(random, 30)) + 33;
    }
}

// Unlike the cup and rear-drive tables, this one is indexed from zero. In heat 4 a draw of 7 gives
// 21, the last of the 22 rows.
int FrontDriveRow(int heat, Random& random) {
    switch (heat) {
        case 1: return static_cast<int>(IntRnd(random, 22));
        case 2: return static_cast<int>(IntRnd(random, 18)) + 4;
        case 3: return static_cast<int>(IntRnd(random, 14)) + 8;
        default: return static_cast<int>(IntRnd(random, 8)) + 14;
    }
}

// One-based like CupRow. In heat 4 a draw of 9 gives row 35, the last of the table.
int RearDriveRow(int heat, Random& random) {
    switch (heat) {
        case 1: return static_cast<int>(IntRnd(random, 30)) + 1;
        case 2: return static_cast<int>(IntRnd(random, 20)) + 16;
        case 3: return static_cast<int>(IntRnd(random, 16)) + 20;
        default: return static_cast<int>(IntRnd(random, 10)) + 26;
    }
}

// Horsepower is moved by the difficulty offset, and the ratio grows by one for each completed run.
// For example, {"Picture5", 80, 3.8} at offset 10 after 2 runs becomes 90 hp and 5.8.
HeatOpponent FromRow(const OpponentRow& row, int offset, int completedRuns) {
    return {FindCarByKey(row.Car), row.Horsepower + offset, row.Ratio + completedRuns};
}

// Heads that fit the smallest engines as well, on top of the race's own rows.
struct SmallHeadFit {
    int Cylinders;
    std::string_view Head;
};
// Cylinder counts are compared with the parsed number, so "1" and "2" take these heads.
constexpr SmallHeadFit kSmallHeadFits[] = {
    {1, "2-venttiilinen"}, {1, "4-venttiilinen twincam"}, {2, "4-venttiilinen twincam"}, {2, "8-venttiilinen twincam"}};

}  // namespace


const CompetitionInfo& CompetitionInfoOf(Competition which) { return RowOf(which).Info; }

std::string_view TrophyPictureOf(Competition which) { return RowOf(which).Picture; }

// First and last names are drawn independently from the same nationality. The blank ending each
// first name gives, for example, "Kari Jokinen".
std::string DriverName(Competition which, Random& random) {
    const NamePools pools = PoolsOf(which);
    const auto first = IntRnd(random, static_cast<double>(pools.First.size()));
    const auto last = IntRnd(random, static_cast<double>(pools.Last.size()));
    return std::string(pools.First[static_cast<std::size_t>(first)]) +
           std::string(pools.Last[static_cast<std::size_t>(last)]);
}

// Difficulty 1, and any value other than 0, 2 or 3, adds nothing. Difficulty 3 lifts every home
// rival by 20 hp.
int DifficultyOffset(int difficulty) {
    switch (difficulty) {
        case 0: return -5;
        case 2: return 10;
        case 3: return 20;
        default: return 0;
    }
}

// At home the rival's row depends on the competition and, for the cup, free-breathing, front and
// rear drive tables, on the heat. Small cars and historic draw from the whole table in every heat.
HeatOpponent DrawHeatOpponent(Competition which, int heat, const CareerState& c, Random& random) {
    const int d = DifficultyOffset(c.Difficulty);
    const int runs = c.CompletedRuns;
    switch (which) {
        case Competition::Cup:
            return FromRow(kCupRows[CupRow(heat, random) - 1], d, runs);
        case Competition::FreeBreathing: {
            // No turbos here: the strongest, blown cars of the cup's table stay at home.
            int row = CupRow(heat, random);
            while (row > 47) row = CupRow(heat, random);
            return FromRow(kCupRows[row - 1], d, runs);
        }
        case Competition::SmallCars:
            return FromRow(kSmallCarRows[IntRnd(random, 17)], d, runs);
        case Competition::Historic:
            return FromRow(kHistoricRows[IntRnd(random, 12)], d, runs);
        case Competition::FrontDrive:
            return FromRow(kFrontDriveRows[FrontDriveRow(heat, random)], d, runs);
        case Competition::RearDrive:
            // RearDriveRow is one-based, hence the minus one. FrontDriveRow above is used as it
            // is.
            return FromRow(kRearDriveRows[RearDriveRow(heat, random) - 1], d, runs);
        default: break;
    }
    // Abroad the field is the same in every heat and ignores the level; it
    // grows with the career's completed runs.
    const WorldField field = WorldFieldOf(which);
    CarId car;
    if (field.Cars.empty()) {
        // The draw runs over the 62 cup rows plus one. The extra index falls to Picture70.
        const auto k = static_cast<std::size_t>(IntRnd(random, static_cast<double>(std::size(kCupRows) + 1)));
        car = k < std::size(kCupRows) ? FindCarByKey(kCupRows[k].Car) : FindCarByKey("Picture70");
    } else {
        car = FindCarByKey(field.Cars[IntRnd(random, static_cast<double>(field.Cars.size()))]);
    }
    // Germany's base of 250 with a draw of 0 gives 251 hp. The difficulty offset plays no part
    // abroad.
    const int hp = field.Horsepower + static_cast<int>(IntRnd(random, 100)) + 1;
    // For the USA after 3 completed runs, a draw of 0 gives 3 + 4 + 1 = 8.
    const double ratio = runs + field.Ratio + static_cast<double>(IntRnd(random, field.RatioSpread) + 1);
    return {car, hp, ratio};
}

// Tries the engine's own rule first. If that fails, a cylinder count that does not parse is
// refused, and a parsed count passes only through kSmallHeadFits; "1" with "2-venttiilinen" passes
// even if HeadFitsEngine says no.
bool HeadFitsForHeat(const std::string& cylinders, const std::string& head) {
    if (HeadFitsEngine(cylinders, head)) return true;
    const auto n = ParseDecimal(cylinders);
    if (!n) return false;
    for (const SmallHeadFit& fit : kSmallHeadFits)
        if (fit.Cylinders == *n && fit.Head == head) return true;
    return false;
}

// --- entries ---

void Bracket::EnterCup() {
    CareerState& c = ctx_.Career;
    ctx_.Sound.PlayEffect(kClick);
    // The click sound plays, but a race in progress blocks any new entry.
    if (ctx_.Game.Race().Running()) return;
    if (auto refusal = MissingPartRefusal(c)) {
        ctx_.Host.Message(std::string(*refusal));
        return;
    }
    // The fuel refusal comes before the mismatch check, so an empty tank is reported first.
    if (c.TankRoom >= 2220) {
        ctx_.Host.Message("Ei sinulla ole bensaa osallistua kisoihin!!");
        return;
    }
    ctx_.RequestRecalculation();
    if (auto refusal = MismatchRefusal(c)) {
        ctx_.Host.Message(std::string(*refusal));
        return;
    }
    ctx_.Screens.HideOverlapping();
    // The bonus is twice SponsorPay, floored when added. A SponsorPay of 150.5 shows 301 and adds
    // 301.
    if (c.SponsorPay > 0) {
        ctx_.Host.Message("Sponsori avustaa sinua cup osallistumisesta summalla:" + FormatDecimal(c.SponsorPay * 2));
        c.Money += static_cast<std::int32_t>(Floor(c.SponsorPay * 2));
    }
    // EnterCompetition resets PlayerStickerShown to false, so the cup must set it afterwards.
    EnterCompetition(Competition::Cup);
    // The cup is the player's own: the sponsor's sticker rides along.
    state_.PlayerStickerShown = true;
}

void Bracket::EnterCompetition(Competition which) {
    CareerState& c = ctx_.Career;
    // A fresh BracketState wipes the previous competition's heat, names and outcome before
    // anything is filled in.
    state_ = BracketState{};
    state_.Which = which;
    state_.Caption = std::string(CompetitionInfoOf(which).Caption);
    state_.TrophyPicture = std::string(TrophyPictureOf(which));
    // A class prize of 7000 gives "Voittona 7000 rahaa". The cup's text is fixed.
    state_.TrophyTooltip = which == Competition::Cup ? "Voittona 10.000 rahaa ja cuppokaali"
                                                     : "Voittona " + std::to_string(CompetitionInfoOf(which).Prize) +
                                                           " rahaa";
    ctx_.Screens.Show(Screen::Cup);
    // Slot 0 is always the player, slots 1–15 the drawn drivers, and slots 16–30 the winners of
    // rounds 1–4.
    state_.Entrants[0] = c.DriverTeamName;
    FillNames(which);
    state_.Heat = 1;
    ctx_.Screens.Hide(Screen::Kirivo);

    // Abroad the strips are the grand ones.
    state_.Background = IsWorld(which) ? static_cast<int>(IntRnd(ctx_.Random, 2)) + 3
                                       : static_cast<int>(IntRnd(ctx_.Random, 3)) + 4;
    // Taken once at entry and copied into every heat, so the car is not repaired between heats.
    state_.RiskPoints = BreakdownRisk(c, false);
    // The 35 hp floor is written back into the career record, not just into the bracket's copy.
    if (c.Horsepower < 35) c.Horsepower = 35;
    state_.Horsepower = c.Horsepower;
    // A ratio below 1 is replaced by 0.8 for the whole bracket; the career's own ratio is left
    // unchanged.
    state_.Ratio = c.Ratio < 1 ? 0.8 : c.Ratio;
    // Only a draw whose value plus one is not 1 gives the rival a sticker. Otherwise RivalSticker
    // keeps its reset value.
    if (IntRnd(ctx_.Random, 2) + 1 != 1) state_.RivalSticker = static_cast<int>(IntRnd(ctx_.Random, 15)) + 1;
    state_.PlayerStickerShown = false;
}

void Bracket::FillNames(Competition which) {
    // Clearing from 16 onward removes winners left in the winner slots so empty rounds show blank.
    for (std::size_t i = 1; i < 16; ++i) state_.Entrants[i] = DriverName(which, ctx_.Random);
    for (std::size_t i = 16; i < state_.Entrants.size(); ++i) state_.Entrants[i].clear();
}

// --- the heats ---

void Bracket::RunNextHeat() {
    CareerState& c = ctx_.Career;
    Game& game = ctx_.Game;
    ctx_.Sound.PlayEffect(kClick);
    // Closed card, running race, or a bracket already won after four heats: the click does
    // nothing.
    if (!ctx_.Screens.IsVisible(Screen::Cup) || game.Race().Running() || state_.Heat > 4) return;
    if (auto refusal = MissingPartRefusal(c)) {
        ctx_.Host.Message(std::string(*refusal));
        return;
    }
    // Checked before each heat, because the head may have been changed since entry.
    if (!HeadFitsForHeat(c.Cylinders, c.Part(PartKind::Head))) {
        ctx_.Host.Message("Kantesi ei täsmää moottoriin, vaihda kansi..");
        return;
    }
    // A week passes before the race starts, and it passes even if the heat is then lost or drawn.
    PassWeeks(c, 1);
    ctx_.Screens.Hide(Screen::Spon);
    state_.LastHeat = BracketState::HeatOutcome::None;
    // Remembered so that AfterHeat can tell whether the heat produced news of its own.
    newsBeforeHeat_ = ctx_.News.Latest();

    const HeatOpponent rival = DrawHeatOpponent(state_.Which, state_.Heat, c, ctx_.Random);
    QuarterMileEntry entry{c.Division, rival.Car, rival.Horsepower, rival.Ratio, std::nullopt};
    // Every heat gets the same strip, risk, horsepower, ratio and stickers fixed at entry. Only
    // the rival changes.
    entry.Heat = HeatSetup{state_.Background, state_.RiskPoints,   state_.Horsepower,
                           state_.Ratio,      state_.RivalSticker, state_.PlayerStickerShown};
    game.Race().Start(entry, *this);
}

std::string Bracket::CardHeading(bool /*resultShown*/) const {
    // Heat reaches 5 once the final is won, so the heading is clamped at 4/4.
    return std::string(RowOf(state_.Which).Name) + "  ·  erä " + std::to_string(std::min(state_.Heat, 4)) + "/4";
}

RaceVerdict Bracket::Settle(RaceEnd end, bool playerAhead, bool deadHeat) {
    CareerState& c = ctx_.Career;
    using Outcome = BracketState::HeatOutcome;
    // Both results update the career's counters and the records, and set LastHeat for Close to act
    // on. The verdict carries no money.
    const auto through = [&] {
        c.RacesWon += 1;
        ctx_.Game.Records().RaceCounted(true);
        state_.LastHeat = Outcome::Won;
        return RaceVerdict{"Pääsit jatkoon", LabelColour::Green, 0, false};
    };
    const auto out = [&] {
        c.RacesLost += 1;
        ctx_.Game.Records().RaceCounted(false);
        state_.LastHeat = Outcome::Lost;
        return RaceVerdict{"Tipahdit cupista", LabelColour::Red, 0, false};
    };
    switch (end) {
        case RaceEnd::FalseStart:
            if (!playerAhead && !deadHeat) return out();
            // A jumped light with both cars on the line decides nothing: the heat is run again.
            state_.LastHeat = Outcome::Level;
            return {"Varaslähtö", LabelColour::Red, 0, false};
        case RaceEnd::RivalFirst: return out();
        // The rival's jumped light puts the player through, whoever was ahead.
        case RaceEnd::RivalJumpStart: return through();
        case RaceEnd::Finish:
            if (deadHeat) {
                ctx_.Host.Message("Tasapeli, kumpikaan ei pisteille.");
                state_.LastHeat = Outcome::Level;
                return {"Tasapeli", LabelColour::Normal, 0, false};
            }
            return playerAhead ? through() : out();
        case RaceEnd::None:
        case RaceEnd::Aborted: break;
    }
    // None and Aborted return an empty verdict and leave LastHeat untouched. Close treats an
    // aborted heat as lost by reading the race's end itself.
    return {};
}

void Bracket::Close() {
    using Outcome = BracketState::HeatOutcome;
    Game& game = ctx_.Game;
    // A heat given up on the strip is a heat lost; nothing is counted for it.
    const Outcome outcome = game.Race().State().End == RaceEnd::Aborted ? Outcome::Lost : state_.LastHeat;
    // Runs after every heat, whatever its outcome, before the bracket moves on.
    game.DivisionSeason().RaceNight();
    switch (outcome) {
        case Outcome::Won: AfterHeat(true); break;
        case Outcome::Lost:
            AfterHeat(false);
            // Only a lost heat draws the division season's next rival.
            game.DivisionSeason().DrawNextRival();
            break;
        case Outcome::Level:
        case Outcome::None:
            // Neither through nor out: the bracket waits for the heat to be run again.
            break;
    }
    // Cleared so that a later Close without a new heat cannot repeat this outcome.
    state_.LastHeat = Outcome::None;
    ctx_.RequestRecalculation();
}

void Bracket::AfterHeat(bool won) {
    if (!won) {
        ctx_.Screens.Show(Screen::Kirivo);
        ctx_.Screens.Hide(Screen::Tie);
        EndCompetition();
        // The heat's own news is read at once; yesterday's paper stays shut.
        const std::string& news = ctx_.News.Latest();
        if (!news.empty() && news != newsBeforeHeat_) ctx_.Game.Magazine().Show();
        return;
    }
    // Heat is raised first, so winning heat 1 makes Heat 2 and completes round 1. Winning heat 4
    // makes Heat 5, which triggers Win.
    state_.Heat += 1;
    CompleteRound(state_.Heat - 1);
    ctx_.Screens.Hide(Screen::Tie);
    ctx_.Screens.Show(Screen::Cup);
    if (state_.Heat == 5) Win();
}

void Bracket::CompleteRound(int round) {
    // Where each round's entrants sit and where their winners go.
    struct Round {
        std::size_t From, Count, To;
    };
    // Slots 0–15 send winners to 16–23, 16–23 to 24–27, 24–27 to 28–29, and 28–29 to 30: 31 names
    // in all.
    constexpr Round kRounds[] = {{0, 16, 16}, {16, 8, 24}, {24, 4, 28}, {28, 2, 30}};
    if (round < 1 || round > 4) return;
    const Round& r = kRounds[round - 1];
    auto& names = state_.Entrants;
    for (std::size_t pair = 0; pair < r.Count / 2; ++pair) {
        const bool upper = IntRnd(ctx_.Random, 2) + 1 == 1;
        // In round 1, pair 3 weighs slots 6 and 7 and writes the winner into slot 19.
        names[r.To + pair] = names[r.From + 2 * pair + (upper ? 0 : 1)];
    }
    // The player's own heat was driven, not flipped.
    if (round < 4) names[r.To] = ctx_.Career.DriverTeamName;
}

void Bracket::Win() {
    CareerState& c = ctx_.Career;
    Game& game = ctx_.Game;
    const Competition which = state_.Which;
    ctx_.News.Post({});
    state_.Entrants[30] = c.DriverTeamName;
    ctx_.Host.Message(std::string(CompetitionInfoOf(which).WinMessage));
    // The prize is added to Money and recorded in one step, whatever the competition.
    c.Money += CompetitionInfoOf(which).Prize;
    ctx_.Game.Records().PrizeWon(CompetitionInfoOf(which).Prize);
    const auto winAbroad = [&](WorldMarker marker) {
        c.World[marker].Available = false;
        c.World[marker].Won = true;
    };
    // Home wins give a trophy, abroad wins mark the country won and no longer available, and the
    // world cup does both and closes itself in the class competitions.
    switch (which) {
        case Competition::Cup: {
            c.Trophies.Win(Trophy::cuppokaali);
            const std::string& k = c.DriverTeamName;
            ctx_.News.Post("Loistavaa menestystä cup kisoissa. " + k +
                           " voitti viikonvaihteessa kirivocupin kilpailut ja keräsi koko potin itselleen. " + k +
                           " tuntuu nyt niittävän mainetta ja menestystä ympäri Suomea. Onkohan tästä kuljettajasta "
                           "tulossa uusin menestyvä lupaus. Fanit ovat ainakin ottaneet voiton iloisin mielin vastaan.");
            break;
        }
        case Competition::SmallCars: c.Trophies.Win(Trophy::Pikkupokaali); break;
        case Competition::FreeBreathing: c.Trophies.Win(Trophy::Tunepokaali); break;
        case Competition::Historic: c.Trophies.Win(Trophy::Historicpokaali); break;
        case Competition::FrontDrive: c.Trophies.Win(Trophy::Etupokaali); break;
        case Competition::RearDrive: c.Trophies.Win(Trophy::Takapokaali); break;
        case Competition::England: winAbroad(WorldMarker::Englanti); break;
        case Competition::Usa: winAbroad(WorldMarker::USA); break;
        case Competition::Germany: winAbroad(WorldMarker::Saksa); break;
        case Competition::France: winAbroad(WorldMarker::Ranska); break;
        case Competition::Russia: winAbroad(WorldMarker::Venaja); break;
        case Competition::WorldCup:
            winAbroad(WorldMarker::Maailmacup);
            game.ClassCompetitions().DisableWorldCup();
            c.Trophies.Win(Trophy::MMPokaali);
            break;
    }
    // Called after every win, whatever the competition, including the cup.
    game.ClassCompetitions().DisableClass(which);
    ctx_.Screens.Show(Screen::Kirivo);
    ctx_.Screens.Hide(Screen::Tie);
    EndCompetition();
}

void Bracket::EndCompetition() {
    // Shared by a lost heat, a win and giving up, so the card always closes the same way.
    ctx_.Screens.Hide(Screen::Cup);
    // The cup is entered once a qualifying season; the other competitions
    // leave the cup's invitation where it was.
    if (state_.Which == Competition::Cup) ctx_.Game.Hub().HideCupButton();
}

// Nothing is counted or paid. Once the race is over, the hub returns and the bracket ends.
void Bracket::GiveUp() {
    ctx_.Sound.PlayEffect(kClick);
    if (ctx_.Game.Race().Running()) return;
    ctx_.Screens.Show(Screen::Kirivo);
    ctx_.Host.Message("Keskeytit Cup:in, parempaa onnea ensikerralle.");
    EndCompetition();
}

void Bracket::Info() {
    ctx_.Sound.PlayEffect(kClick2);
    ctx_.Host.Message(
        "Kirivo Cup:issa osallistuu kaikki divisioonavoittajat ympäri maata, Osallistujat saattavat olla niin "
        "huonoista kuin hyvistä sarjoista, joten taso vaihtelee. Cup:issa on pudotustaulukko, josta 1 häviöllä "
        "tipahtaa heti, 4 voitolla voittaa cup mestaruuden. Kaikki lähdöt ovat samana päivänä, joten autoa ei ehdi "
        "korjata lähtöjen välissä. Voittopalkinto on 10.000 ja cuppokaali.");
}

// Fuel is bought in the sponsors' panel, which can only be opened while no race is running.
void Bracket::Refuel() {
    if (ctx_.Game.Race().Running()) return;
    ctx_.Game.Sponsors().Open();
}

}  // namespace kirivo
