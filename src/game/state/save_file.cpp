#include "state/save_file.h"

#include <array>
#include <charconv>
#include <cmath>

#include "cars/car_catalogue.h"
#include "common/decimal.h"
#include "common/rounding.h"
#include "common/text_code_page.h"
#include "state/car_record.h"
#include "state/record_lines.h"

namespace kirivo {
namespace {

// CarTable: the save file's car numbers by the dealer key of each car. The
// motorbike and the Dodge Challenger have two numbers each. The cheap cars of
// every year and the own car came later and took the numbers after 100.
constexpr std::array<std::string_view, kCarTableSize> kCarTable = {
    "Mopo",      "Picture38", "Picture39", "Picture71", "Picture46",  // 1..5
    "Picture47", "Picture52", "Picture61", "Picture94", "Picture87",  // 6..10
    "Picture91", "Picture89", "Picture86", "Picture1",  "Picture2",   // 11..15
    "Picture3",  "Picture4",  "Picture5",  "Picture6",  "Picture7",   // 16..20
    "Picture8",  "Picture9",  "Picture10", "Picture11", "Picture12",  // 21..25
    "Picture13", "Picture14", "Picture15", "Picture16", "Picture17",  // 26..30
    "Picture18", "Picture19", "Picture20", "Picture21", "Picture22",  // 31..35
    "Picture23", "Picture24", "Picture25", "Picture26", "Picture27",  // 36..40
    "Picture28", "Picture29", "Picture30", "Picture31", "Picture79",  // 41..45
    "Picture33", "Picture70", "Picture36", "Picture68", "Picture69",  // 46..50
    "Picture76", "Picture77", "Picture80", "Picture66", "Picture82",  // 51..55
    "Picture90", "Picture92", "Picture93", "Picture64", "Picture63",  // 56..60
    "Picture83", "Picture84", "Picture85", "Picture32", "Picture34",  // 61..65
    "Picture62", "Picture65", "Picture66", "Picture67", "Picture72",  // 66..70
    "Picture73", "Picture74", "Picture75", "Picture88", "Picture40",  // 71..75
    "Picture41", "Picture44", "Picture45", "Picture37", "Picture43",  // 76..80
    "Picture60", "Picture42", "Picture50", "Picture54", "Picture48",  // 81..85
    "Picture53", "Picture49", "Picture55", "Picture78", "Picture56",  // 86..90
    "Picture51", "Picture81", "Picture95", "Picture57", "Picture58",  // 91..95
    "Picture59", "Murre",     "Traktori",  "Mopo",      "Mopoauto",   // 96..100
    "Picture96", "Picture97", "Picture98", "Picture99", "Picture100",  // 101..105
    "Picture101", "Picture102", "Oma",                                // 106..108
};

// StickerTable: the sponsors by sticker number 1..26.
constexpr std::array<std::string_view, kStickerTableSize> kStickers = {
    "Esso",     "Neste",       "Tikkurila", "Finnair",  "SONY",           "Defa",     // 1..6
    "Cerwin Vega", "Hi-Fi Clubi", "Pioneer", "V8 Magazine", "Nokia",       "Valvoline",  // 7..12
    "L&M",      "Koff",        "ELF",       "JBL",      "Champion",       "Olvi CXX",  // 13..18
    "Osaset",   "Camel",       "N.B.K",     "Taffel",   "West",           "Marlboro",  // 19..24
    "Carlsberg Beer", "Mestari",                                                       // 25, 26
};

// The six trophies whose shelf place a load takes from the mark.
constexpr std::array<Trophy, 6> kClassTrophies = {Trophy::Pikkupokaali, Trophy::Historicpokaali,
                                                  Trophy::Takapokaali,  Trophy::Etupokaali,
                                                  Trophy::Tunepokaali,  Trophy::MMPokaali};

bool IsControl(unsigned char b) { return b < 32 || b == 127; }

constexpr int kFixedLines = 144;

// What the game can make of the career's numbers. Money stays far enough from
// the edge of its type that no prize or bill can carry it over.
constexpr ValueRange kMoneyRange{-99'999'999, 99'999'999};
constexpr ValueRange kCountRange{0, 9'999'999};
// A sponsor's pay; a weak car in a low division can be offered less than nothing.
constexpr ValueRange kPayRange{-9'999'999, 9'999'999};
constexpr ValueRange kPointsRange{0, 999};
// A season has ten races: more left would cap the rivals' points below nothing.
constexpr ValueRange kRacesLeftRange{-99, 10};
constexpr ValueRange kLongDivisionRange{-9, 5};
constexpr ValueRange kRivalHorsepowerRange{0, 99'999};
constexpr ValueRange kRatioRange{0, 100};
constexpr ValueRange kBottlesRange{0, 9'999};
constexpr ValueRange kWeekRange{1, 4};
constexpr ValueRange kMonthRange{1, 12};
constexpr ValueRange kYearRange{1900, 9999};
constexpr ValueRange kCompletedRunsRange{0, 999};
constexpr ValueRange kVersionRange{1, 9999};
constexpr std::string_view kSaveFile = "Tilannetiedosto";
constexpr std::string_view kSaveKeep = "Nykyinen tilanne säilyy ennallaan.";

}  // namespace

std::string EncodeStoredLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) {
        for (char c : Utf8ToCp1252(line)) {
            auto b = static_cast<unsigned char>(c);
            // A control character would make the file unreadable; a blank keeps it whole.
            if (IsControl(b)) b = ' ';
            out += static_cast<char>(static_cast<unsigned char>(b + kStoredShift));
        }
        out += "\r\n";
    }
    return out;
}

std::optional<std::vector<std::string>> DecodeStoredLines(std::string_view bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        std::size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view stored = bytes.substr(start, end - start);
        if (!stored.empty() && stored.back() == '\r') stored.remove_suffix(1);
        std::string plain;
        plain.reserve(stored.size());
        for (char c : stored) {
            auto b = static_cast<unsigned char>(static_cast<unsigned char>(c) - kStoredShift);
            if (IsControl(b)) return std::nullopt;
            plain += static_cast<char>(b);
        }
        lines.push_back(Cp1252ToUtf8(plain));
        start = next;
    }
    return lines;
}

int SaveIndexOfCar(CarId car) {
    std::string_view key = CarKeyOf(car);
    if (key.empty()) return 0;
    for (int i = static_cast<int>(kCarTable.size()); i >= 1; --i)
        if (kCarTable[i - 1] == key) return i;
    return 0;
}

CarId CarOfSaveIndex(int index) {
    if (index < 1 || index > static_cast<int>(kCarTable.size())) return CarId::None;
    return FindCarByKey(kCarTable[index - 1]);
}

std::string_view StickerName(int index) {
    if (index < 1 || index > kStickerTableSize) return {};
    return kStickers[index - 1];
}

std::string NormaliseSaveName(std::string_view typed) {
    std::string name(typed);
    if (Utf8Length(name) > 4) {
        auto dot = name.find('.');
        if (dot != std::string::npos) name.erase(dot);
    }
    return name + ".sav";
}

std::string SaveNameRefusal(std::string_view name) {
    if (name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos)
        return "Tilanteen nimessä ei voi olla merkkejä / tai \\.";
    if (name.find("..") != std::string_view::npos) return "Tilanteen nimessä ei voi olla kahta pistettä peräkkäin.";
    for (char c : name)
        if (IsControl(static_cast<unsigned char>(c)))
            return "Tilanteen nimessä on merkki, jota ei voi käyttää tiedoston nimessä.";
    return {};
}

namespace {

// The jobs the save file carries, in file order; the nitrous comes later, on its own.
constexpr std::array<JobLine, 15> kSaveJobs = {{
    {WorkshopJob::tasapaino, true},   {WorkshopJob::venttiilit, true}, {WorkshopJob::avarrettu, true},
    {WorkshopJob::laskettu, true},    {WorkshopJob::vauhtipyora, true}, {WorkshopJob::kartaani, true},
    {WorkshopJob::sips, true},        {WorkshopJob::rajoitin, false},  {WorkshopJob::lukko, true},
    {WorkshopJob::kori, true},        {WorkshopJob::kytkin, false},    {WorkshopJob::putsari, false},
    {WorkshopJob::mannat, false},     {WorkshopJob::ahto, true},       {WorkshopJob::Valitys, true},
}};

// The car by its number in the save file's car table; empty for none. A
// number the table does not have is no car the game ever saved.
constexpr LineCodec<CarId> kCarLine{
    [](const CarId& car) { return IndexLine(SaveIndexOfCar(car)); },
    [](std::string_view line) -> std::optional<CarId> {
        auto index = ReadIndexLine(line);
        if (!index || *index < 0 || *index > kCarTableSize) return std::nullopt;
        return CarOfSaveIndex(static_cast<int>(*index));
    },
};

constexpr LineCodec<Division> kDivisionLine{
    [](const Division& d) { return std::string(DivisionText(d)); },
    [](std::string_view line) { return DivisionFromText(line); },
};

// The sticker on the bonnet by its number in the sticker table; empty for none.
constexpr LineCodec<std::int16_t> kStickerLine{
    [](const std::int16_t& sticker) { return IndexLine(sticker); },
    [](std::string_view line) -> std::optional<std::int16_t> {
        auto index = ReadIndexLine(line);
        if (!index || *index < 0 || *index > kStickerTableSize) return std::nullopt;
        return static_cast<std::int16_t>(*index);
    },
};

// A trophy or a world-tour country: "1" once won, "0" before.
constexpr LineCodec<bool> kMarkLine{
    [](const bool& won) { return std::string(won ? "1" : "0"); },
    [](std::string_view line) -> std::optional<bool> { return NumericValue(line) == 1; },
};

// The file knows three levels; the fourth goes back in as the third.
constexpr LineCodec<std::int16_t> kLevelLine{
    [](const std::int16_t& level) { return IntLine(level > 2 ? 2 : level); },
    [](std::string_view line) -> std::optional<std::int16_t> {
        auto level = ReadIntLine(line);
        if (!level || *level < 0 || *level > 3) return std::nullopt;
        return static_cast<std::int16_t>(*level);
    },
};

// The whole level, "Mahdoton" too, in the extension.
constexpr LineCodec<std::int16_t> kTrueLevelLine{
    [](const std::int16_t& level) { return IntLine(level); },
    [](std::string_view line) -> std::optional<std::int16_t> {
        auto level = ReadIntLine(line);
        if (!level || *level < 0 || *level > 3) return std::nullopt;
        return static_cast<std::int16_t>(*level);
    },
};

constexpr LineCodec<GaugeType> kGaugeLine{
    [](const GaugeType& gauge) { return IntLine(static_cast<int>(gauge)); },
    [](std::string_view line) -> std::optional<GaugeType> {
        auto gauge = ReadIntLine(line);
        if (!gauge || *gauge < 0 || *gauge > 2) return std::nullopt;
        return static_cast<GaugeType>(*gauge);
    },
};

// A personal record: empty for none, else a whole number from 1 up.
constexpr LineCodec<std::optional<int>> kRecordTimeLine{
    [](const std::optional<int>& value) { return value ? IntLine(*value) : std::string(); },
    [](std::string_view line) -> std::optional<std::optional<int>> {
        if (IsBlankLine(line)) return std::optional<int>();
        auto v = ReadIntLine(line);
        if (!v || *v < 1 || *v > kMaxRecordHundredths) return std::nullopt;
        return std::optional<int>(static_cast<int>(*v));
    },
};
constexpr LineCodec<std::optional<int>> kTrapSpeedLine{
    [](const std::optional<int>& value) { return value ? IntLine(*value) : std::string(); },
    [](std::string_view line) -> std::optional<std::optional<int>> {
        if (IsBlankLine(line)) return std::optional<int>();
        auto v = ReadIntLine(line);
        if (!v || *v < 1 || *v > kMaxTrapSpeed) return std::nullopt;
        return std::optional<int>(static_cast<int>(*v));
    },
};
// A raced car by its dealer key, so every car has one: the rally edition has
// no number in the car table.
constexpr LineCodec<CarId> kRecordCarLine{
    [](const CarId& car) { return std::string(CarKeyOf(car)); },
    [](std::string_view line) -> std::optional<CarId> {
        const CarId car = FindCarByKey(line);
        if (car == CarId::None) return std::nullopt;
        return car;
    },
};
constexpr ValueRange kRecordCarsRange{0, kCatalogueSize + 1};
constexpr ValueRange kRecordTotalRange{0, static_cast<double>(kMaxRecordTotal)};

// The personal records: the count of cars, each car's key and its three
// bests, then the six totals. A car named twice keeps its last lines.
template <class Lines, class Records>
void RecordFields(Lines& io, Records& r) {
    std::vector<std::pair<CarId, CarBests>> cars(r.Bests.begin(), r.Bests.end());
    int count = static_cast<int>(cars.size());
    io.Int(count, kRecordCarsRange);
    if constexpr (!std::is_const_v<Records>) cars.assign(static_cast<std::size_t>(count), {CarId::None, CarBests{}});
    for (auto& [car, bests] : cars) {
        io.Coded(car, kRecordCarLine);
        io.Coded(bests.QuarterMileHundredths, kRecordTimeLine);
        io.Coded(bests.TrapSpeed, kTrapSpeedLine);
        io.Coded(bests.LongRaceHundredths, kRecordTimeLine);
    }
    auto& t = r.Totals;
    for (auto* total : {&t.Races, &t.Wins, &t.Losses, &t.PrizeMoney, &t.PartsSpending, &t.MachiningSpending})
        io.Int(*total, kRecordTotalRange);
    if constexpr (!std::is_const_v<Records>) {
        r.Bests.clear();
        for (const auto& [car, bests] : cars)
            if (car != CarId::None) r.Bests[car] = bests;
    }
}

// The last finished season of each series: a flag for whether there is one,
// then its division, its ten rows (place, name, points, the player's mark),
// the season's end message and its date.
constexpr ValueRange kSummaryPlaceRange{1, 10};
template <class Lines, class Seasons>
void SeasonSummaryFields(Lines& io, Seasons& seasons) {
    for (auto& season : seasons) {
        bool held = season.has_value();
        io.Flag(held);
        if (!held) continue;
        if constexpr (!std::is_const_v<Seasons>) {
            season.emplace();
            season->Rows.resize(10);
        }
        auto& s = *season;
        io.Text(s.Division);
        for (auto& row : s.Rows) {
            io.Int(row.Place, kSummaryPlaceRange);
            io.Text(row.Name);
            io.Int(row.Points, kPointsRange);
            io.Flag(row.Player);
        }
        io.Text(s.Message);
        io.Int(s.Week, kWeekRange);
        io.Int(s.Month, kMonthRange);
        io.Int(s.Year, kYearRange);
    }
}

// The save file, field by field: 144 fixed lines, then the seven lists.
template <class Lines, class Record>
void SaveFields(Lines& io, Record& c) {
    io.Int(c.Horsepower, kHorsepowerRange);
    io.Int(c.Money, kMoneyRange);
    io.Int(c.LoanDebt, kMoneyRange);
    io.Coded(c.Car, kCarLine);
    io.Text(c.DriverTeamName);
    io.Coded(c.Division, kDivisionLine);
    io.TextNumber(c.LongDivision, kLongDivisionRange);
    io.Float(c.DivisionRacesLeft, kRacesLeftRange);
    io.Float(c.LongRacesLeft, kRacesLeftRange);
    io.Int(c.PlayerPoints, kPointsRange);
    io.Int(c.PlayerLongPoints, kPointsRange);
    io.Coded(c.SponsorIndex, kStickerLine);
    io.TextNumber(c.SponsorPay, kPayRange);
    io.TextNumber(c.CarWeight, kCarWeightRange);
    for (Trophy t : {Trophy::smpokaali, Trophy::tpokaali, Trophy::topfuelpokaali, Trophy::cuppokaali}) {
        io.Flag(c.Trophies[t].OnShelf);
        io.Coded(c.Trophies[t].Won, kMarkLine);
    }
    for (Trophy t : kClassTrophies) io.Flag(c.Trophies[t].OnShelf);
    for (Trophy t : kClassTrophies) io.Coded(c.Trophies[t].Won, kMarkLine);
    CarPartLines(io, c);
    CarJobLines(io, c, kSaveJobs);
    CarChassisLines(io, c);
    io.Int(c.RacesWon, kCountRange);
    io.Int(c.RacesLost, kCountRange);
    io.Int(c.Score, kMoneyRange);
    for (auto& p : c.RivalPoints) io.Int(p, kPointsRange);
    for (auto& p : c.LongRivalPoints) io.Int(p, kPointsRange);
    for (auto& n : c.RivalName) io.Text(n);
    for (auto& n : c.LongRivalName) io.Text(n);
    io.TextNumber(c.RivalHorsepower, kRivalHorsepowerRange);
    io.TextNumber(c.RivalRatio, kRatioRange);
    io.TextNumber(c.LongRivalHorsepower, kRivalHorsepowerRange);
    io.TextNumber(c.LongRivalRatio, kRatioRange);
    io.Bit(c.Workshop[WorkshopJob::ilokaasu].Done);
    for (int m = 0; m < kWorldMarkerCount; ++m) io.Flag(c.World[static_cast<WorldMarker>(m)].Available);
    for (int m = 0; m < kWorldMarkerCount; ++m) io.Coded(c.World[static_cast<WorldMarker>(m)].Won, kMarkLine);
    io.Coded(c.Difficulty, kLevelLine);
    io.TextNumber(c.NitrousBottles, kBottlesRange);
    io.Float(c.TankRoom, kTankRange);
    io.Flag(c.FuelContractOpen);
    io.Flag(c.CheatsUsed);
    io.Int(c.Week, kWeekRange);
    io.Int(c.Month, kMonthRange);
    io.Int(c.Year, kYearRange);
    CarListLines(io, c);
}

// The extension after the lists. The writer writes the newest version; the
// reader takes the file's and reads the fields up to it.
template <class Lines, class Record, class Extras>
void ExtensionFields(Lines& io, Record& c, Extras& x) {
    int version = kSaveExtensionVersion;
    io.Int(version, kVersionRange);
    io.Coded(c.Difficulty, kTrueLevelLine);
    io.Int(c.CompletedRuns, kCompletedRunsRange);
    auto& s = x.Setup;
    io.Int(s.GearSetting, ValueRange{0, 4});
    io.Int(s.FrontPressureSlider, ValueRange{0, 7});
    io.Int(s.RearPressureSlider, ValueRange{0, 7});
    io.Int(s.FrontClearanceSlider, ValueRange{1, 30});
    io.Int(s.RearClearanceSlider, ValueRange{1, 30});
    io.Int(s.IgnitionTiming, ValueRange{-6, 6});
    io.Int(s.BoostSlider, ValueRange{0, static_cast<double>(kBoostBars.size() - 1)});
    io.Int(s.NitrousMixture, ValueRange{0, 3});
    io.Int(s.NitrousNozzle, ValueRange{0, 5});
    io.Flag(s.DigitalChecked);
    io.Flag(s.AnalogueChecked);
    io.Flag(s.ConstantRevs);
    io.Coded(s.Gauge, kGaugeLine);
    io.Int(s.SpeedSlider, ValueRange{0, 4});
    io.List(x.CareerLog);
    if (version >= 2) {
        RecordFields(io, c.Records);
        SeasonSummaryFields(io, c.LastSeasons);
    }
    // A later version adds its fields here, each behind `if (version >= N)`.
}

// The jobs whose "offered" a save does not keep.
constexpr std::array<WorkshopJob, 4> kJobsWithoutOffered = {WorkshopJob::rajoitin, WorkshopJob::kytkin,
                                                            WorkshopJob::putsari, WorkshopJob::mannat};

}  // namespace

std::vector<std::string> SaveLines(const CareerState& c, const SaveExtras& extras) {
    LineWriter out;
    SaveFields(out, c);
    out.Tag(kSaveExtensionTag);
    ExtensionFields(out, c, extras);
    return out.Lines();
}

std::optional<std::string> ReadSaveLines(const std::vector<std::string>& lines, CareerState& c,
                                         std::optional<SaveExtras>* extras) {
    if (lines.size() < kFixedLines) return UnreadableFileMessage(kSaveFile, kSaveKeep, 0);
    LineReader in(lines);
    SaveFields(in, c);
    SaveExtras read;
    const bool extended = in.Tag(kSaveExtensionTag);
    // The records belong to the saved career: a file from before them has none.
    c.Records = {};
    if (extended) ExtensionFields(in, c, read);
    if (auto message = in.Message(kSaveFile, kSaveKeep)) return message;

    c.DriverName = c.DriverTeamName;
    // A class or world trophy that has been won is on the shelf whatever its flag says.
    for (Trophy t : kClassTrophies)
        if (c.Trophies[t].Won) c.Trophies[t].OnShelf = true;
    // Whether these jobs could still be bought is not in the file; one not
    // done can be, whatever the career before the load said.
    for (WorkshopJob job : kJobsWithoutOffered) c.Workshop[job].Offered = !c.Workshop[job].Done;
    if (extras) {
        if (extended)
            *extras = std::move(read);
        else
            extras->reset();
    }
    return std::nullopt;
}

std::optional<SavePreview> ReadSavePreview(const std::vector<std::string>& lines) {
    if (lines.size() < 6) return std::nullopt;
    // The first four lines as a load reads them.
    std::int32_t hp = 0, money = 0, loan = 0;
    CarId car = CarId::None;
    LineReader in(lines);
    in.Int(hp, kHorsepowerRange);
    in.Int(money, kMoneyRange);
    in.Int(loan, kMoneyRange);
    in.Coded(car, kCarLine);
    if (!in.Ok()) return std::nullopt;
    SavePreview p;
    p.Horsepower = std::to_string(hp);
    p.Money = std::to_string(money);
    p.Car = car;
    p.Name = lines[4];
    p.Division = lines[5];
    return p;
}

std::string IntLine(long long value) {
    std::string digits = std::to_string(value);
    return value >= 0 ? " " + digits : digits;
}

std::string FloatLine(double value) {
    // Single precision, as the field holds it: 9.4f is " 9,4", not " 9,3999996".
    auto f = static_cast<float>(value);
    if (!std::isfinite(f) || f == 0) return " 0";
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f, std::chars_format::fixed);
    if (ec != std::errc()) return " 0";
    std::string s(buf, end);
    for (char& ch : s)
        if (ch == '.') ch = ',';
    return f > 0 ? " " + s : s;
}

std::string FlagLine(bool value) { return value ? "True" : "False"; }

std::optional<long long> ReadIntLine(std::string_view line) {
    auto v = ParseDecimal(line);
    // A fraction in a whole-number line is rounded the way the game stores a figure into a whole number.
    if (!v || !(std::abs(*v) < 9.0e18)) return std::nullopt;
    return static_cast<long long>(RoundHalfEven(*v));
}

std::optional<double> ReadFloatLine(std::string_view line) {
    auto v = ParseDecimal(line);
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return v;
}

std::optional<bool> ReadFlagLine(std::string_view line) {
    std::size_t b = 0, e = line.size();
    while (b < e && (line[b] == ' ' || line[b] == '\t')) ++b;
    while (e > b && (line[e - 1] == ' ' || line[e - 1] == '\t' || line[e - 1] == '\r')) --e;
    std::string word(line.substr(b, e - b));
    for (char& ch : word)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    if (word == "true") return true;
    if (word == "false") return false;
    // A number stands for a flag too: anything but 0 is set.
    if (auto n = ParseDecimal(word)) return *n != 0;
    return std::nullopt;
}

}  // namespace kirivo
