#include "state/save_file.h"

#include <array>
#include <charconv>
#include <cmath>

#include "cars/car_catalogue.h"
#include "common/decimal.h"
#include "common/rounding.h"
#include "common/text_code_page.h"
#include "state/line_reader.h"

namespace kirivo {
namespace {

// CarTable: the save file's car numbers 1..100 by the dealer key of each car.
// The motorbike and the Dodge Challenger have two numbers each.
constexpr std::array<std::string_view, 100> kCarTable = {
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

std::vector<std::string> SaveLines(const CareerState& c) {
    std::vector<std::string> out;
    out.reserve(kFixedLines + 64);
    out.push_back(IntLine(c.Horsepower));                 // 1
    out.push_back(IntLine(c.Money));                      // 2
    out.push_back(IntLine(c.LoanDebt));                   // 3
    out.push_back(IndexLine(SaveIndexOfCar(c.Car)));      // 4
    out.push_back(c.DriverTeamName);                      // 5
    out.push_back(c.Division);                            // 6
    out.push_back(c.LongDivision);                        // 7
    out.push_back(FloatLine(c.DivisionRacesLeft));        // 8
    out.push_back(FloatLine(c.LongRacesLeft));            // 9
    out.push_back(IntLine(c.PlayerPoints));               // 10
    out.push_back(IntLine(c.PlayerLongPoints));           // 11
    out.push_back(IndexLine(c.SponsorIndex));             // 12
    out.push_back(TextNumberLine(c.SponsorPay));          // 13
    out.push_back(TextNumberLine(c.CarWeight));           // 14
    for (Trophy t : {Trophy::smpokaali, Trophy::tpokaali, Trophy::topfuelpokaali, Trophy::cuppokaali}) {
        out.push_back(FlagLine(c.Trophies[t].OnShelf));   // 15 .. 22
        out.push_back(c.Trophies[t].Mark);
    }
    for (Trophy t : kClassTrophies) out.push_back(FlagLine(c.Trophies[t].OnShelf));  // 23 .. 28
    for (Trophy t : kClassTrophies) out.push_back(c.Trophies[t].Mark);              // 29 .. 34
    out.push_back(c.Cylinders);                                                       // 35
    for (const auto& part : c.Parts) out.push_back(part);                             // 36 .. 49
    out.push_back(FloatLine(c.TyreWear));                                             // 50
    auto job = [&](WorkshopJob j, bool withOffered) {
        out.push_back(IntLine(c.Workshop[j].Done));
        if (withOffered) out.push_back(FlagLine(c.Workshop[j].Offered));
    };
    job(WorkshopJob::tasapaino, true);    // 51, 52
    job(WorkshopJob::venttiilit, true);   // 53, 54
    job(WorkshopJob::avarrettu, true);    // 55, 56
    job(WorkshopJob::laskettu, true);     // 57, 58
    job(WorkshopJob::vauhtipyora, true);  // 59, 60
    job(WorkshopJob::kartaani, true);     // 61, 62
    job(WorkshopJob::sips, true);         // 63, 64
    job(WorkshopJob::rajoitin, false);    // 65
    job(WorkshopJob::lukko, true);        // 66, 67
    job(WorkshopJob::kori, true);         // 68, 69
    job(WorkshopJob::kytkin, false);      // 70
    job(WorkshopJob::putsari, false);     // 71
    job(WorkshopJob::mannat, false);      // 72
    job(WorkshopJob::ahto, true);         // 73, 74
    job(WorkshopJob::Valitys, true);      // 75, 76
    out.push_back(FlagLine(c.FinalDriveListOpen));          // 77
    out.push_back(TextNumberLine(c.FrontClearance));        // 78
    out.push_back(TextNumberLine(c.RearClearance));         // 79
    out.push_back(TextNumberLine(c.BoostPressure));         // 80
    out.push_back(IntLine(c.RacesWon));                     // 81
    out.push_back(IntLine(c.RacesLost));                    // 82
    out.push_back(IntLine(c.Score));                        // 83
    for (auto p : c.RivalPoints) out.push_back(IntLine(p));       // 84 .. 92
    for (auto p : c.LongRivalPoints) out.push_back(IntLine(p));   // 93 .. 101
    for (const auto& n : c.RivalName) out.push_back(n);           // 102 .. 110
    for (const auto& n : c.LongRivalName) out.push_back(n);       // 111 .. 119
    out.push_back(TextNumberLine(c.RivalHorsepower));             // 120
    out.push_back(TextNumberLine(c.RivalRatio));                  // 121
    out.push_back(TextNumberLine(c.LongRivalHorsepower));         // 122
    out.push_back(TextNumberLine(c.LongRivalRatio));              // 123
    out.push_back(IntLine(c.Workshop[WorkshopJob::ilokaasu].Done));  // 124
    for (int m = 0; m < kWorldMarkerCount; ++m)
        out.push_back(FlagLine(c.World[static_cast<WorldMarker>(m)].Available));  // 125 .. 130
    for (int m = 0; m < kWorldMarkerCount; ++m) out.push_back(c.World[static_cast<WorldMarker>(m)].Mark);  // 131 .. 136
    // The file knows three levels; the fourth goes back in as the third.
    out.push_back(IntLine(c.Difficulty > 2 ? 2 : c.Difficulty));  // 137
    out.push_back(TextNumberLine(c.NitrousBottles));              // 138
    out.push_back(FloatLine(c.TankRoom));                         // 139
    out.push_back(FlagLine(c.FuelContractOpen));                  // 140
    out.push_back(FlagLine(c.CheatsUsed));                        // 141
    out.push_back(IntLine(c.Week));                               // 142
    out.push_back(IntLine(c.Month));                              // 143
    out.push_back(IntLine(c.Year));                               // 144
    for (const auto* list : {&c.PartsInventory, &c.ShopEngines, &c.ShopHeads, &c.ShopCarburettors, &c.ShopGearboxes,
                             &c.ShopTurbos, &c.ShopCoolers})
        AddListLines(out, *list);
    return out;
}

std::optional<std::string> ReadSaveLines(const std::vector<std::string>& lines, CareerState& c) {
    if (lines.size() < kFixedLines) return UnreadableFileMessage(kSaveFile, kSaveKeep, 0);
    LineReader in(lines);

    in.Int(c.Horsepower);
    in.Int(c.Money);
    in.Int(c.LoanDebt);
    if (auto car = in.Index()) c.Car = CarOfSaveIndex(static_cast<int>(*car));
    in.Text(c.DriverTeamName);
    c.DriverName = c.DriverTeamName;
    in.Text(c.Division);
    in.Text(c.LongDivision);
    in.Float(c.DivisionRacesLeft);
    in.Float(c.LongRacesLeft);
    in.Int(c.PlayerPoints);
    in.Int(c.PlayerLongPoints);
    int sponsorLine = in.Position();
    if (auto sponsor = in.Index()) {
        if (*sponsor < 0 || *sponsor > kStickerTableSize) in.Bad(sponsorLine);
        else c.SponsorIndex = static_cast<std::int16_t>(*sponsor);
    }
    in.TextNumber(c.SponsorPay);
    in.TextNumber(c.CarWeight);
    for (Trophy t : {Trophy::smpokaali, Trophy::tpokaali, Trophy::topfuelpokaali, Trophy::cuppokaali}) {
        in.Flag(c.Trophies[t].OnShelf);
        in.Text(c.Trophies[t].Mark);
    }
    for (Trophy t : kClassTrophies) in.Flag(c.Trophies[t].OnShelf);
    for (Trophy t : kClassTrophies) in.Text(c.Trophies[t].Mark);
    in.Text(c.Cylinders);
    for (auto& part : c.Parts) in.Text(part);
    in.Float(c.TyreWear);
    auto job = [&](WorkshopJob j, bool withOffered) {
        in.Int(c.Workshop[j].Done);
        if (withOffered) in.Flag(c.Workshop[j].Offered);
    };
    job(WorkshopJob::tasapaino, true);
    job(WorkshopJob::venttiilit, true);
    job(WorkshopJob::avarrettu, true);
    job(WorkshopJob::laskettu, true);
    job(WorkshopJob::vauhtipyora, true);
    job(WorkshopJob::kartaani, true);
    job(WorkshopJob::sips, true);
    job(WorkshopJob::rajoitin, false);
    job(WorkshopJob::lukko, true);
    job(WorkshopJob::kori, true);
    job(WorkshopJob::kytkin, false);
    job(WorkshopJob::putsari, false);
    job(WorkshopJob::mannat, false);
    job(WorkshopJob::ahto, true);
    job(WorkshopJob::Valitys, true);
    in.Flag(c.FinalDriveListOpen);
    in.TextNumber(c.FrontClearance);
    in.TextNumber(c.RearClearance);
    in.TextNumber(c.BoostPressure);
    in.Int(c.RacesWon);
    in.Int(c.RacesLost);
    in.Int(c.Score);
    for (auto& p : c.RivalPoints) in.Int(p);
    for (auto& p : c.LongRivalPoints) in.Int(p);
    for (auto& n : c.RivalName) in.Text(n);
    for (auto& n : c.LongRivalName) in.Text(n);
    in.TextNumber(c.RivalHorsepower);
    in.TextNumber(c.RivalRatio);
    in.TextNumber(c.LongRivalHorsepower);
    in.TextNumber(c.LongRivalRatio);
    in.Int(c.Workshop[WorkshopJob::ilokaasu].Done);
    for (int m = 0; m < kWorldMarkerCount; ++m) in.Flag(c.World[static_cast<WorldMarker>(m)].Available);
    for (int m = 0; m < kWorldMarkerCount; ++m) in.Text(c.World[static_cast<WorldMarker>(m)].Mark);
    int difficultyLine = in.Position();
    std::int16_t difficulty = 0;
    in.Int(difficulty);
    if (difficulty < 0 || difficulty > 3) in.Bad(difficultyLine);
    else if (in.Ok()) c.Difficulty = difficulty;
    in.TextNumber(c.NitrousBottles);
    in.Float(c.TankRoom);
    in.Flag(c.FuelContractOpen);
    in.Flag(c.CheatsUsed);
    in.Int(c.Week);
    in.Int(c.Month);
    in.Int(c.Year);
    for (auto* list : {&c.PartsInventory, &c.ShopEngines, &c.ShopHeads, &c.ShopCarburettors, &c.ShopGearboxes,
                       &c.ShopTurbos, &c.ShopCoolers})
        in.List(*list);

    // A class or world trophy that has been won is on the shelf whatever its flag says.
    for (Trophy t : kClassTrophies)
        if (NumericValue(c.Trophies[t].Mark) == 1) c.Trophies[t].OnShelf = true;
    return in.Message(kSaveFile, kSaveKeep);
}

std::optional<SavePreview> ReadSavePreview(const std::vector<std::string>& lines) {
    if (lines.size() < 6) return std::nullopt;
    auto hp = ReadIntLine(lines[0]);
    auto money = ReadIntLine(lines[1]);
    auto loan = ReadIntLine(lines[2]);
    std::optional<long long> car = IsBlankLine(lines[3]) ? std::optional<long long>(0) : ReadIntLine(lines[3]);
    if (!hp || !money || !loan || !car) return std::nullopt;
    SavePreview p;
    p.Horsepower = std::to_string(*hp);
    p.Money = std::to_string(*money);
    p.Car = *car >= 1 && *car <= 100 ? CarOfSaveIndex(static_cast<int>(*car)) : CarId::None;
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
