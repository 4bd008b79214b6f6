// The quarter-mile season: the race launcher on the hub, what a division race
// counts for, the close of every race, the season's end and the next rival.
#include "racing/division_season.h"

#include <algorithm>
#include <array>

#include "cars/car_catalogue.h"
#include "common/decimal.h"
#include "common/rounding.h"
#include "cars/adjustments.h"
#include "cars/car_extras.h"
#include "common/host.h"
#include "economy/betting.h"
#include "economy/magazine.h"
#include "game.h"
#include "hub/hub.h"
#include "hub/loan_shark.h"
#include "racing/launch_checks.h"
#include "racing/points_tables.h"
#include "racing/season_standing.h"
#include "shell/game_sound.h"
#include "shell/start_screen.h"
#include "state/game_files.h"
#include "state/personal_records.h"

namespace kirivo {
namespace {

// A rival's car by its catalogue name; `nth` tells the cars of one name apart.
struct RivalSeed {
    // BaseHorsepower and BaseRatio are the rival's starting figures; DrawNextRival adds the
    // rival's season points and the difficulty to them.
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
    // Counts only the entries whose name matches, so nth 2 skips the first car of that name
    // however far apart the two lie in the catalogue.
    int seen = 0;
    auto cars = Catalogue();
    for (std::size_t i = 0; i < cars.size(); ++i)
        if (cars[i].Name == name && ++seen == nth) return static_cast<CarId>(i);
    // Reached when the name is absent or there are fewer than nth cars of it, for example nth 4
    // with three cars of that name.
    return CarId::None;
}

// Points grow by Floor(m × Rnd) each race, rival 1 to 9.
constexpr std::array<double, 9> kRivalGain = {1.8, 1.9, 1.95, 2, 2, 2.02, 2.06, 2.1, 2.15};

// The player is pushed before the rivals so that, under the stable sort, the player stays above
// any rival with equal points.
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
    // Sorts descending by points: with the player on 3 and rivals on 5 and 3, the lines come out
    // 5, the player's 3, then the rival's 3.
    std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.Points > b.Points; });
    std::vector<std::string> out;
    for (auto& l : lines) out.push_back(std::move(l.Text));
    return out;
}

// The number of the season's race about to be run, 1..10.
int RaceOfSeason(float racesLeft) { return std::clamp(11 - static_cast<int>(racesLeft), 1, 10); }

}  // namespace

RivalCarCell RivalCell(Division division, int k) {
    // k outside 1..9 is clamped, so 0 reads row 1 and 12 reads row 9; the column comes from the
    // division's RivalColumn.
    const RivalSeed& seed = kRivalTable[static_cast<std::size_t>(std::clamp(k, 1, 9) - 1)]
                                       [static_cast<std::size_t>(DivisionInfo(division).RivalColumn)];
    // The car may be CarId::None when the table's name or count finds no catalogue entry.
    return {seed.BaseHorsepower, seed.BaseRatio, CarByName(seed.Car, seed.Nth)};
}

// The quarter-mile table; LongTableLines builds the 1000 m table from the long-series fields in
// the same way.
std::vector<std::string> DivisionTableLines(const CareerState& c) {
    return TableLines(c.PlayerPoints, c.DriverTeamName, c.RivalPoints, c.RivalName);
}

std::vector<std::string> LongTableLines(const CareerState& c) {
    return TableLines(c.PlayerLongPoints, c.DriverTeamName, c.LongRivalPoints, c.LongRivalName);
}

// --- the launcher ---

void DivisionSeason::StartRace() {
    // The click plays even when a check below turns the race down.
    CareerState& c = ctx_.Career;
    ctx_.Sound.PlayEffect(kClick);
    // Each refusal here shows its message and starts nothing.
    if (c.TankRoom >= 2220) {
        ctx_.Host.Message("Ei sinulla ole bensaa osallistua kisoihin!!");
        return;
    }
    if (!c.HasCar()) {
        ctx_.Host.Message("Sinulla ei ole autoa...");
        return;
    }
    // A race already on the strip is neither restarted nor told to the player.
    if (ctx_.Game.Race().Running()) return;
    // CarReadyToRace shows its own refusal, so none is shown here.
    if (!CarReadyToRace(ctx_)) return;
    // The next visit to the betting screen draws a new coupon.
    ctx_.Game.Betting().ClearRaceMark();
    // The start screen keeps the level the career runs at.
    StartScreen& start = ctx_.Game.StartScreen();
    // The level is set only when it differs from the career's difficulty.
    if (start.State().Level != c.Difficulty) start.SetLevel(c.Difficulty);
    // Taken before Settle lowers DivisionRacesLeft. With 10 races left this is race 1, and with 1
    // left it is race 10. A fraction is cut off, so 9.5 left gives 11 − 9 = race 2.
    raceOnStrip_ = RaceOfSeason(c.DivisionRacesLeft);
    ctx_.Game.Race().Start(QuarterMileEntry{c.Division, c.RivalCar, c.RivalHorsepower, c.RivalRatio, std::nullopt}, *this);
}

// --- what a division race counts for ---

std::string DivisionSeason::CardHeading(bool /*resultShown*/) const {
    // The race keeps its number to the end, counted or not (an abort uses up no race).
    const CareerState& c = ctx_.Career;
    // Between races the number is worked out again from the races left.
    const int race = raceOnStrip_ > 0 ? raceOnStrip_ : RaceOfSeason(c.DivisionRacesLeft);
    return "Divisioona " + std::string(DivisionText(c.Division)) + "  ·  kisa " + std::to_string(race) + "/10" +
           "  ·  " + RacesLeftText(static_cast<int>(c.DivisionRacesLeft)) + "  ·  " + PlaceText(DivisionPlace(c));
}

RaceVerdict DivisionSeason::Settle(RaceEnd end, bool playerAhead, bool deadHeat) {
    CareerState& c = ctx_.Career;
    // Shared by both ways of winning. It adds one point, one win and the division's prize to money
    // and records, and returns the prize for the verdict.
    const auto won = [&] {
        const int prize = DivisionInfo(c.Division).Prize;
        c.PlayerPoints += 1;
        c.RacesWon += 1;
        ctx_.Game.Records().RaceCounted(true);
        c.Money += prize;
        ctx_.Game.Records().PrizeWon(prize);
        return prize;
    };
    const std::string winner = "Voittaja : " + c.DriverTeamName;
    RaceVerdict verdict;
    switch (end) {
        case RaceEnd::FalseStart:
            // Uses up a race and counts a loss, with no prize and no point.
            c.DivisionRacesLeft -= 1;
            c.RacesLost += 1;
            ctx_.Game.Records().RaceCounted(false);
            return {"Varaslähtö", LabelColour::Red, 0, false};
        case RaceEnd::RivalFirst:
            if (c.Division == Division::Funny || c.Division == Division::TopFuel) ctx_.Host.Message("Hävisit");
            // Unlike the other ends, this drops any fraction of the races left before taking one
            // off: 9.5 becomes 8.
            c.DivisionRacesLeft = static_cast<float>(Floor(c.DivisionRacesLeft) - 1);
            c.RacesLost += 1;
            ctx_.Game.Records().RaceCounted(false);
            return {"Hävisit kilpailun!", LabelColour::Red, 0, false};
        // The rival jumped the start, so the player is paid as for a win.
        case RaceEnd::RivalJumpStart: {
            const int prize = won();
            c.DivisionRacesLeft -= 1;
            return {winner, LabelColour::Green, prize, true};
        }
        case RaceEnd::Finish:
            // The race is used up before the dead-heat test, so a tie costs a race but adds no
            // point, win or loss.
            c.DivisionRacesLeft -= 1;
            if (deadHeat) {
                ctx_.Host.Message("Tasapeli, kumpikaan ei pisteille.");
                return {"Tasapeli", LabelColour::Normal, 0, false};
            }
            if (playerAhead) {
                const int prize = won();
                if (prize > 0) return {winner, LabelColour::Green, prize, true};
                return {"Hävisit kilpailun!", LabelColour::Red, 0, false};
            }
            c.RacesLost += 1;
            ctx_.Game.Records().RaceCounted(false);
            return {"Hävisit kilpailun!", LabelColour::Red, 0, false};
        // None and Aborted change no count, so an aborted race uses up no race, and they return
        // the default verdict.
        case RaceEnd::None:
        case RaceEnd::Aborted:
            break;
    }
    return verdict;
}

// --- the close ---

void DivisionSeason::Close() {
    // RaceNight must run first, because it passes the weeks and settles the coupon that every race
    // close brings.
    RaceNight();
    MoveSeasonOn();
    // Drawn after MoveSeasonOn. After a season's end the rival therefore comes from the new
    // division, with points already set back to zero.
    DrawNextRival();
    // Back to 0 so that CardHeading falls back to the races left.
    raceOnStrip_ = 0;

    // The race may have broken parts and the night let a tyre down: the hub's
    // figures follow the car as it now stands.
    ctx_.RequestRecalculation();
}

void DivisionSeason::RaceNight() {
    CareerState& c = ctx_.Career;
    Game& game = ctx_.Game;

    // Two weeks go by.
    PassWeeks(c, 2);

    // A handed-in coupon is decided now.
    game.Betting().SettleCoupon();

    // Back to the hub.
    ctx_.Screens.Hide(Screen::Tie);
    // Tie is hidden and the hub shown before any night message is given.
    ctx_.Screens.Show(Screen::Kirivo);

    // A tyre loses some air over the fortnight.
    const auto pressure = IntRnd(ctx_.Random, 8) + 1;
    // Only rolls 1 and 2 let air out; every other roll leaves both tyres alone.
    if (pressure == 1) game.Adjustments().LoseFrontPressure();
    else if (pressure == 2) game.Adjustments().LoseRearPressure();

    // The night brings a thief, or a buyer for the advertised parts.
    const auto night = IntRnd(ctx_.Random, 15) + 1;
    // A theft needs roll 1 and a fitted stereo. Roll 2 sells the adverts only if there are any,
    // and every other roll brings nothing.
    if (night == 1 && game.CarExtras().State().Stereo) {
        ctx_.Host.Message(
            "Auto hi-fi laitteistosi oli varastettu yön aikana, eikä sinulla ollut varkaus vakuutusta!!");
        game.CarExtras().TakeOutStereo();
    } else if (night == 2 && game.Magazine().HasAdverts()) {
        // The amount shown is read before SellAdverts; the money added is what SellAdverts
        // returns.
        const int paid = game.Magazine().State().AdvertTotal;
        ctx_.Host.Message("Joku oli ostanut osasi myynti-ilmoituksestasi, Tienasit juuri : " + std::to_string(paid));
        c.Money += game.Magazine().SellAdverts();
    }
}

void DivisionSeason::MoveSeasonOn() {
    CareerState& c = ctx_.Career;
    // Each rival has its own multiplier, so rival 9 tends to gain most per race.
    for (std::size_t k = 0; k < 9; ++k)
        c.RivalPoints[k] = static_cast<std::int16_t>(c.RivalPoints[k] + IntRnd(ctx_.Random, kRivalGain[k]));
    // Nobody has more points than races run.
    const auto cap = static_cast<std::int16_t>(Floor(10 - c.DivisionRacesLeft));
    for (auto& p : c.RivalPoints) p = std::min(p, cap);
    // Ends the season when fewer than one race is left, after the cap has been applied to this
    // race's points.
    if (c.DivisionRacesLeft < 1) EndSeason();
}

void DivisionSeason::EndSeason() {
    CareerState& c = ctx_.Career;
    // The final standings, before the season's end changes anything; what the
    // end says to the player goes with them.
    SeasonSummary summary = FinalStandings(SeasonSeries::QuarterMile, c);
    // Each message goes both to the player and into the saved summary, so the last message spoken
    // is the one kept.
    const auto say = [&](const std::string& text) {
        ctx_.Host.Message(text);
        summary.Message = text;
    };
    Hub& hub = ctx_.Game.Hub();
    // The count is set back at once, so the next season starts with race 1.
    c.DivisionRacesLeft = 10;
    const int p = c.PlayerPoints;
    // Strictly above every rival; a tie with any rival makes this false.
    const bool first = std::all_of(c.RivalPoints.begin(), c.RivalPoints.end(), [p](int r) { return p > r; });
    // Strictly below every rival. A tied player is neither first nor last and falls to the
    // stay-in-division branch.
    const bool last = std::all_of(c.RivalPoints.begin(), c.RivalPoints.end(), [p](int r) { return p < r; });
    const Division d = c.Division;
    const DivisionRow& row = DivisionInfo(d);
    // Funny and TopFuel fall outside this, so the numbered branches below never catch them. A
    // TopFuel player finishing last therefore only stays, taking 500 mk.
    const bool numbered = d != Division::Funny && d != Division::TopFuel;

    const auto loseSponsor = [&] {
        c.SponsorPay = 0;
        c.SponsorIndex = 0;
    };
    // The branches are tested in order, so the Funny and TopFuel wins and the First-division win
    // are taken before the general promotion.
    if (d == Division::Funny && first) {
        say("Onneksi olkoon, FunnyCar sarjan voitto!!. 7000 mk!!");
        c.Score += 10;
        hub.ShowCupButton();
        hub.AddLogLine("FunnyCar Voitto");
        c.Division = row.Promotion;
        c.Money += 7000;
        ctx_.Game.Records().PrizeWon(7000);
    } else if (d == Division::TopFuel && first) {
        say(
            "Onneksi olkoon, TopFuel sarjan voitto!!. 10.000 mk!!. Aloitat uudestaan 5 divisioonasta, Muista katsoa "
            "TopTen sekä koodit");
        c.Score += 10;
        hub.ShowCupButton();
        hub.AddLogLine("TopFuel Voitto");
        c.Trophies[Trophy::topfuelpokaali].Won = true;
        c.Division = row.Promotion;
        c.Money += 10000;
        ctx_.Game.Records().PrizeWon(10000);
    } else if (d == Division::Funny && last) {
        say("Tipahdit alempaan Divisioonaan.Menetit sponsorisi..");
        c.Score -= 15;
        loseSponsor();
        c.Division = row.Relegation;
        // A drop ends the fuel contract from any division, this one included.
        c.FuelContractOpen = true;
    } else if (d == Division::First && first) {
        say("Onneksi olkoon, Olet Suomen mestari Divisioona taulukossa!! 5.000 mk!!");
        c.Score += 10;
        hub.ShowCupButton();
        hub.AddLogLine("SM Divari voitto");
        c.Trophies[Trophy::smpokaali].Won = true;
        c.Division = row.Promotion;
        c.Money += 5000;
        ctx_.Game.Records().PrizeWon(5000);
    } else if (numbered && first) {
        say("Nousit Divisioonassasi!! Kannustusta 1000 mk");
        c.Score += 10;
        hub.ShowCupButton();
        c.Division = row.Promotion;
        c.Money += 1000;
        ctx_.Game.Records().PrizeWon(1000);
    } else if (d == Division::Fifth && last) {
        say("5 Divisioonan viimeinen, Menetit sponsorisi ja olet vielä surkea!!");
        c.Score -= 30;
        loseSponsor();
        c.FuelContractOpen = true;
    } else if (numbered && last) {
        say("Tipahdit alempaan Divisioonaan.Menetit sponsorisi..");
        c.Score -= 12;
        loseSponsor();
        c.Division = row.Relegation;
        c.FuelContractOpen = true;
    } else {
        say("Pysyit Divisioonassasi. Kannusturahaa 500 mk");
        c.Money += 500;
        ctx_.Game.Records().PrizeWon(500);
        c.Score -= 1;
    }

    // The loan shark comes after the season's own news, before the log line.
    ctx_.Game.LoanShark().CollectDebt();
    // The log names the division after any promotion or relegation above.
    hub.AddLogLine("Divisioonassa " + std::string(DivisionText(c.Division)));
    // The summary holds the standings taken before the changes, plus the last message given.
    c.LastSeasons[static_cast<std::size_t>(SeasonSeries::QuarterMile)] = std::move(summary);
    ctx_.Game.PointsTables().ShowSeasonEnd();
    // Points are cleared only after the season-end table has been asked for.
    c.PlayerPoints = 0;
    c.RivalPoints.fill(0);
    const auto names = ctx_.Files.ReadRivalNames(DivisionInfo(c.Division).RivalFile);
    // When the new division's file has fewer than nine names, the remaining rivals get empty
    // names.
    for (std::size_t k = 0; k < 9; ++k) c.RivalName[k] = k < names.size() ? names[k] : std::string();
}

void DivisionSeason::DrawNextRival() {
    CareerState& c = ctx_.Career;
    const int k = 1 + static_cast<int>(IntRnd(ctx_.Random, 9));
    const RivalCarCell cell = RivalCell(c.Division, k);
    c.RivalCar = cell.Car;
    // The rival's current points raise its horsepower. A cell with base 230 and 6.3, a rival on 4
    // points and difficulty 1 gives 230 + 4 + 5 = 239 horsepower and a ratio of 7.3.
    c.RivalHorsepower = c.RivalPoints[static_cast<std::size_t>(k - 1)] + cell.BaseHorsepower;
    c.RivalRatio = cell.BaseRatio + c.Difficulty;
    c.RivalHorsepower = c.RivalHorsepower + c.Difficulty * 5;
}

}  // namespace kirivo
