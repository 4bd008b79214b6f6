// The quarter-mile season: the race launcher on the hub, the close of every
// race, the season's end, the next rival and the points tables.
#include "racing/division.h"

#include <algorithm>
#include <array>

#include "cars/car_catalogue.h"
#include "common/decimal.h"
#include "common/rounding.h"
#include "game.h"
#include "hub/performance.h"

namespace kirivo {
namespace {

// A rival's car by its catalogue name; `nth` tells the cars of one name apart.
struct RivalSeed {
    int BaseHorsepower;
    double BaseRatio;
    std::string_view Car;
    int Nth;
};

// Rows k = 1..9; columns "5", "4", "3", "2", "1", "Funny", "TopFuel".
constexpr std::array<std::array<RivalSeed, 7>, 9> kRivalTable = {{
    {{{60, 3.4, "Renault Tipparellu 1.0l", 1}, {125, 3.5, "Mazda 323 1.5l", 1}, {210, 5.6, "Volvo farmari", 1},
      {300, 8.6, "Saab 9000 2,0i turbo", 1}, {430, 11.4, "Security auto 2.0i", 1}, {640, 12, "Riemukupla special", 1},
      {710, 12.5, "Top Fuel Car", 1}}},
    {{{65, 3.5, "Mosse 1.0l", 1}, {130, 3.6, "Toyota 1.6 lava-auto", 1},
      {220, 5.9, "Chevrolet ChevyVan 5.0 V8 automat", 1}, {310, 8.9, "BMW 323i M3(look)", 1},
      {450, 11.5, "Jaguar Roadster 5.5 V8", 1}, {645, 12.1, "FunnyCar 7.0l", 1}, {720, 12.6, "Top Fuel Car", 2}}},
    {{{70, 3.6, "Volkswagen kupla 1.0l", 1}, {140, 3.7, "Ford Orion 1.6l", 1},
      {230, 6.3, "Chevroler PickUp 4.6 V8 automat", 1}, {320, 9.3, "Audi A5 2.5i", 1},
      {480, 11.7, "Porche 911 RUF 4.2 V6", 1}, {650, 12.2, "Funnycar 8.0l V10", 1}, {730, 12.7, "Top Fuel Car", 3}}},
    {{{75, 3.7, "Saab 96 1.6", 1}, {150, 3.8, "VolksWagen Golf 1.3l", 1}, {240, 6.6, "Opel Manta 2.0", 1},
      {330, 9.6, "Peugeot 406 2.0i", 1}, {500, 11.9, "Nissan TouringCar", 1}, {660, 12.3, "Peugeot 406 RC Edition", 1},
      {740, 12.8, "Top Fuel Car", 4}}},
    {{{80, 3.8, "Datsun 100-A 1.2l", 1}, {160, 3.9, "Volvo 240 2.0l", 1}, {250, 6.9, "Opel kadett 2.0 Gsi", 1},
      {340, 9.9, "BMW Roadster 2.3i", 1}, {530, 12, "Ferrari Gto 6.0 V8", 1}, {670, 12.4, "Touring car", 1},
      {745, 12.9, "Top Fuel Car", 1}}},
    {{{90, 3.9, "Opel kadett-c 1.2l", 1}, {170, 4.3, "VolksWagen Jetta 1.6 Flair", 1},
      {260, 7.3, "Honda Prelude 2.0i", 1}, {350, 10.3, "Mercedes Benz sport 2.3i", 1},
      {550, 12.1, "Dodge Viper 6.0 V8", 1}, {675, 12.5, "Smart FunnyCar", 1}, {750, 13, "Top Fuel Car", 2}}},
    {{{100, 4, "Lada 1200Cu", 1}, {180, 4.6, "Toyota Celica 1.6", 1}, {270, 7.6, "Scania Rekka 4.6 V8 automat", 1},
      {360, 10.6, "Pontiac FireBird 4.6 V8 automat", 1}, {580, 12.2, "Lamborghini Diablo V8 turbo", 1},
      {670, 12.6, "Manta edition FunnyCar", 1}, {755, 13.1, "Top Fuel Car", 3}}},
    {{{110, 4.1, "Fiat Uno 1.3i", 1}, {190, 4.9, "Ford RS Escort 1.8i", 1},
      {280, 7.9, "Ford HotRod Model 4.6 V8 automat", 1}, {370, 10.9, "Dodge Challenger 6.0 V8", 1},
      {610, 12.3, "Austin Consept Car", 1}, {680, 12.7, "FunnyCar", 1}, {760, 13.2, "Top Fuel Car", 4}}},
    {{{120, 4.2, "Talbot 1.5", 1}, {200, 5.3, "Mercedes Benz 2.0l-s5", 1},
      {290, 8.3, "Ford Mercury 3.8 V8 automat", 1}, {400, 11, "Ford Mustang 5.8 v-8 automat", 1},
      {630, 12.4, "Riemukupla special", 1}, {690, 12.8, "Mustang edition FunnyCar", 1},
      {765, 13.3, "Top Fuel Car", 4}}},
}};

// The nth catalogue car of a name, in catalogue order.
CarId CarByName(std::string_view name, int nth) {
    int seen = 0;
    auto cars = Catalogue();
    for (std::size_t i = 0; i < cars.size(); ++i)
        if (cars[i].Name == name && ++seen == nth) return static_cast<CarId>(i);
    return CarId::None;
}

// Points grow by Floor(m × Rnd) each race, rival 1 to 9.
constexpr std::array<double, 9> kRivalGain = {1.8, 1.9, 1.95, 2, 2, 2.02, 2.06, 2.1, 2.15};

// The head must suit the engine: cylinders → the two heads that fit.
struct HeadFit {
    int Cylinders;
    std::string_view Heads[2];
};
constexpr std::array<HeadFit, 6> kHeadFits = {{
    {4, {"8-venttiilinen", "16-v twincam"}},
    {5, {"10-venttiilinen", "20-v twincam"}},
    {6, {"12-venttiilinen", "24-v twincam"}},
    {8, {"16-v twincam", "32-v twincam"}},
    {10, {"20-v twincam", "40-v twincam"}},
    {12, {"24-v twincam", "48-v twincam"}},
}};

bool HeadFitsEngine(const std::string& cylinders, const std::string& head) {
    if (head == "vakio kansi") return true;
    const auto n = ParseDecimal(cylinders);
    if (!n) return false;
    for (const auto& fit : kHeadFits)
        if (fit.Cylinders == *n && (head == fit.Heads[0] || head == fit.Heads[1])) return true;
    return false;
}

std::vector<std::string> TableLines(std::int16_t playerPoints, const std::string& player,
                                    const std::array<std::int16_t, 9>& points,
                                    const std::array<std::string, 9>& names) {
    struct Line {
        int Points;
        std::string Text;
    };
    std::vector<Line> lines;
    lines.push_back({playerPoints, std::to_string(playerPoints) + " - " + player});
    for (std::size_t k = 0; k < 9; ++k) lines.push_back({points[k], std::to_string(points[k]) + " - " + names[k]});
    std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.Points > b.Points; });
    std::vector<std::string> out;
    for (auto& l : lines) out.push_back(std::move(l.Text));
    return out;
}

}  // namespace

int DivisionColumn(const std::string& division) {
    if (division == "4") return 1;
    if (division == "3") return 2;
    if (division == "2") return 3;
    if (division == "Funny") return 5;
    if (division == "TopFuel") return 6;
    if (auto n = ParseDecimal(division); n && *n < 2) return 4;
    return 0;
}

RivalCarCell RivalCell(int column, int k) {
    const RivalSeed& seed =
        kRivalTable[static_cast<std::size_t>(std::clamp(k, 1, 9) - 1)][static_cast<std::size_t>(std::clamp(column, 0, 6))];
    return {seed.BaseHorsepower, seed.BaseRatio, CarByName(seed.Car, seed.Nth)};
}

std::string_view RivalNameFile(const std::string& division) {
    switch (DivisionColumn(division)) {
        case 1: return "divari4.div";
        case 2: return "divari3.div";
        case 3: return "divari2.div";
        case 4: return "divari1.div";
        case 5: return "funny.div";
        case 6: return "topfuel.div";
        default: return "divari5.div";
    }
}

std::vector<std::string> DivisionTableLines(const CareerState& c) {
    return TableLines(c.PlayerPoints, c.DriverTeamName, c.RivalPoints, c.RivalName);
}

std::vector<std::string> LongTableLines(const CareerState& c) {
    return TableLines(c.PlayerLongPoints, c.DriverTeamName, c.LongRivalPoints, c.LongRivalName);
}

// --- the launcher ---

void Game::StartDivisionRace() {
    auto& c = Career;
    PlayEffect(kClick);
    if (c.TankRoom >= 2220) {
        host_.Message("Ei sinulla ole bensaa osallistua kisoihin!!");
        return;
    }
    if (!c.HasCar()) {
        host_.Message("Sinulla ei ole autoa...");
        return;
    }
    if (Race.Running() || IsVisible(Screen::Pitka)) return;

    // Every part the car cannot run without, in the order the mechanic looks.
    const auto missing = [&](PartKind kind) { return c.Part(kind).empty(); };
    const char* refusal = nullptr;
    if (missing(PartKind::Engine)) refusal = "Sinulla ei ole moottoria..";
    else if (missing(PartKind::Head)) refusal = "Sinulla ei ole kantta..";
    else if (missing(PartKind::FinalDrive) && c.FinalDriveListOpen) refusal = "Peräsi on viallinen..";
    else if (missing(PartKind::Gearbox)) refusal = "Ei sinulla ole laatikkoa..";
    else if (missing(PartKind::Rim)) refusal = "Ei sinulla ole edes renkaita!!";
    else if (missing(PartKind::Cam)) refusal = "Mihis se nokka-akseli on unohtunu??";
    else if (missing(PartKind::Carburettor)) refusal = "Se on ikävä ajaa ilman kaasutinta..";
    else if (missing(PartKind::ExhaustManifold) && !missing(PartKind::Turbo))
        refusal = "Ilman pakosarjaa voi kyllä ajaa,mutta irrota edes se irrallinen turbo!!";
    else if (missing(PartKind::Tyre)) refusal = "Aika turha lähteä kiihdyttään pelkillä vanteilla, osta kumet!";
    if (refusal) {
        host_.Message(refusal);
        return;
    }

    RequestRecalculation();

    // The intake must suit the fuel system.
    const std::string& intake = c.Part(PartKind::Intake);
    const bool turbo = !missing(PartKind::Turbo);
    if (intake == "vakio imusarja" && c.FuelSystem != "vakio")
        refusal = "Sinulla on 1-k tai 2-k kaasutin. Imusarjasi ei ole yhteensopiva.";
    else if (intake == "imusarja tuplille" && c.FuelSystem != "tuplat")
        refusal = "Sinulla on tuplakaasuttimet, mutta imusarja ei ole yhteensopiva.";
    else if (intake == "turbon imusarja" && !turbo)
        refusal = "Sinulla on turbon imusarja, mutta ei turboa! Asenna toimiva yhdistelmä.";
    else if (intake == "ruiskun imusarja" && c.FuelSystem != "ruisku")
        refusal = "Sinulla on ruiskun imusarja, mutta ei ruiskua. Asenna toimiva yhdistelmä.";
    else if (intake == "ruiskuturbon imusarja" && c.FuelSystem != "ruisku" && !turbo)
        refusal = "Sinulla on ruiskuturbon imusarja, mutta tekniikkasi kokoonpano ei ole yhteensopiva.";
    else if (!HeadFitsEngine(c.Cylinders, c.Part(PartKind::Head)))
        refusal = "Kantesi ei täsmää moottoriin, vaihda kansi..";
    if (refusal) {
        host_.Message(refusal);
        return;
    }

    SetUpQuarterMile();
}

// --- the close ---

void Game::CloseRace() {
    auto& c = Career;
    if (!Race.Result.Visible) return;

    // 1.–2. Lights out; two weeks go by.
    StopRaceSounds();
    PlayEffect(kClick);
    Race.Result.Visible = false;
    Race.Clock = 0;
    c.Week += 2;
    if (c.Week > 4) {
        c.Week = 1;
        c.Month += 1;
    }
    if (c.Month > 12) {
        c.Month = 1;
        c.Year += 1;
    }

    // 4. Back to the hub.
    Hide(Screen::Tie);
    Show(Screen::Kirivo);

    // 5. A tyre loses some air over the fortnight.
    const auto pressure = IntRnd(random_, 8) + 1;
    if (pressure == 1) Adjustments.FrontPressureSlider = std::min(Adjustments.FrontPressureSlider + 1, 7);
    else if (pressure == 2) Adjustments.RearPressureSlider = std::min(Adjustments.RearPressureSlider + 1, 7);

    // 6. The night brings a thief, or a buyer for the advertised parts.
    const auto night = IntRnd(random_, 15) + 1;
    if (night == 1 && !Shop.Stereo.empty()) {
        host_.Message(
            "Auto hi-fi laitteistosi oli varastettu yön aikana, eikä sinulla ollut varkaus vakuutusta!!");
        Shop.Stereo.clear();
    } else if (night == 2 && !Magazine.Adverts.empty()) {
        host_.Message("Joku oli ostanut osasi myynti-ilmoituksestasi, Tienasit juuri : " +
                      std::to_string(Magazine.AdvertTotal));
        c.Money += Magazine.AdvertTotal;
        Magazine.Adverts.clear();
        Magazine.AdvertTotal = 0;
    }

    // 7. A division race moves the season on.
    DivisionStep();
    DrawNextRival();
}

void Game::DivisionStep() {
    auto& c = Career;
    for (std::size_t k = 0; k < 9; ++k)
        c.RivalPoints[k] = static_cast<std::int16_t>(c.RivalPoints[k] + IntRnd(random_, kRivalGain[k]));
    // Nobody has more points than races run.
    const auto cap = static_cast<std::int16_t>(Floor(10 - c.DivisionRacesLeft));
    for (auto& p : c.RivalPoints) p = std::min(p, cap);
    if (c.DivisionRacesLeft < 1) EndSeason();
}

void Game::EndSeason() {
    auto& c = Career;
    c.DivisionRacesLeft = 10;
    const int p = c.PlayerPoints;
    const bool first = std::all_of(c.RivalPoints.begin(), c.RivalPoints.end(), [p](int r) { return p > r; });
    const bool last = std::all_of(c.RivalPoints.begin(), c.RivalPoints.end(), [p](int r) { return p < r; });
    const std::string d = c.Division;
    const bool lower = d == "2" || d == "3" || d == "4" || d == "5";

    const auto loseSponsor = [&] {
        c.SponsorPay = 0;
        c.SponsorIndex = 0;
    };
    if (d == "Funny" && first) {
        host_.Message("Onneksi olkoon, FunnyCar sarjan voitto!!. 7000 mk!!");
        c.Score += 10;
        Hub.CupButtonVisible = true;
        Hub.CareerLog.emplace_back("FunnyCar Voitto");
        c.Division = "TopFuel";
        c.Money += 7000;
    } else if (d == "TopFuel" && first) {
        host_.Message(
            "Onneksi olkoon, TopFuel sarjan voitto!!. 10.000 mk!!. Aloitat uudestaan 5 divisioonasta, Muista katsoa "
            "TopTen sekä koodit");
        c.Score += 10;
        Hub.CupButtonVisible = true;
        Hub.CareerLog.emplace_back("TopFuel Voitto");
        c.Trophies[Trophy::topfuelpokaali].Mark = "1";
        c.Division = "5";
        c.Money += 10000;
    } else if (d == "Funny" && last) {
        host_.Message("Tipahdit alempaan Divisioonaan.Menetit sponsorisi..");
        c.Score -= 15;
        loseSponsor();
        c.Division = "1";
    } else if (d == "1" && first) {
        host_.Message("Onneksi olkoon, Olet Suomen mestari Divisioona taulukossa!! 5.000 mk!!");
        c.Score += 10;
        Hub.CupButtonVisible = true;
        Hub.CareerLog.emplace_back("SM Divari voitto");
        c.Trophies[Trophy::smpokaali].Mark = "1";
        c.Division = "Funny";
        c.Money += 5000;
    } else if (lower && first) {
        host_.Message("Nousit Divisioonassasi!! Kannustusta 1000 mk");
        c.Score += 10;
        Hub.CupButtonVisible = true;
        c.Division = std::to_string(static_cast<int>(NumericValue(d)) - 1);
        c.Money += 1000;
    } else if (d == "5" && last) {
        host_.Message("5 Divisioonan viimeinen, Menetit sponsorisi ja olet vielä surkea!!");
        c.Score -= 30;
        loseSponsor();
        c.FuelContractOpen = true;
    } else if ((d == "1" || d == "2" || d == "3" || d == "4") && last) {
        host_.Message("Tipahdit alempaan Divisioonaan.Menetit sponsorisi..");
        c.Score -= 12;
        loseSponsor();
        c.Division = std::to_string(static_cast<int>(NumericValue(d)) + 1);
        c.FuelContractOpen = true;
    } else {
        host_.Message("Pysyit Divisioonassasi. Kannusturahaa 500 mk");
        c.Money += 500;
        c.Score -= 1;
    }

    if (c.LoanDebt > 0) {
        host_.Message("Koronkiskuri tuli noutaan velkansa takaisin.");
        c.Money -= c.LoanDebt;
        c.LoanDebt = 0;
    }
    Hub.CareerLog.push_back("Divisioonassa " + c.Division);
    c.PlayerPoints = 0;
    c.RivalPoints.fill(0);
    const auto names = ReadRivalNames(std::string(RivalNameFile(c.Division)));
    for (std::size_t k = 0; k < 9; ++k) c.RivalName[k] = k < names.size() ? names[k] : std::string();
}

void Game::DrawNextRival() {
    auto& c = Career;
    const int k = 1 + static_cast<int>(IntRnd(random_, 9));
    const RivalCarCell cell = RivalCell(DivisionColumn(c.Division), k);
    c.RivalCar = cell.Car;
    c.RivalHorsepower = c.RivalPoints[static_cast<std::size_t>(k - 1)] + cell.BaseHorsepower;
    c.RivalRatio = cell.BaseRatio + c.Difficulty;
    c.RivalHorsepower = c.RivalHorsepower + c.Difficulty * 5;
}

// --- the points tables ---

void Game::OpenPointsTables() {
    PlayEffect(kClick);
    HideOverlappingScreens();
    Show(Screen::Taulukko);
}

void Game::OrderSabotage() {
    auto& c = Career;
    PlayEffect(kClick);
    if (!Tables.SabotageButtonEnabled) return;
    if (c.Money < 300) {
        host_.Message("Ei sinulla ole varaa");
        return;
    }
    if (!host_.Ask("Sabotoinnin ehdot",
                   "Seuraavan vastustajan sabotointi maksaa 300. Kiinnijäämisestä ja epäonnistumisesta on omat "
                   "riskinsä."))
        return;
    c.Money -= 300;
    Tables.SabotageOrdered = true;
    Tables.SabotageButtonEnabled = false;
}

void Game::BuyRivalInfo() {
    auto& c = Career;
    PlayEffect(kClick);
    if (c.Money < 50) {
        host_.Message("Ei ole varaa..");
        return;
    }
    c.Money -= 50;
    host_.Message("Lyhyen matkan auton : hevosvoimat :" + std::to_string(c.RivalHorsepower) +
                  " - välityssuhde :" + FormatDecimal(c.RivalRatio) + std::string(16, ' ') +
                  "Pitkänmatkan auton : " + std::to_string(c.LongRivalHorsepower) + " - välityssuhde :" +
                  FormatDecimal(c.LongRivalRatio));
}

void Game::ClosePointsTables() {
    PlayEffect(kClick);
    Hide(Screen::Taulukko);
}

}  // namespace kirivo
