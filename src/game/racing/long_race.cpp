// The 1000 m series race: launch checks and set-up on the hub's button, the
// lights with the rival's flying start, the keys, the run tick by tick with
// its breakdowns, fuel, nitrous and the two cars pushing each other about,
// and the result panel.
#include "racing/long_race.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "cars/adjustments.h"
#include "cars/car_catalogue.h"
#include "common/decimal.h"
#include "common/host.h"
#include "common/rounding.h"
#include "economy/betting.h"
#include "economy/magazine.h"
#include "economy/news.h"
#include "game.h"
#include "game_context.h"
#include "racing/launch_checks.h"
#include "racing/long_season.h"
#include "racing/time_slip.h"
#include "screens.h"
#include "shell/game_sound.h"
#include "state/career_state.h"
#include "state/personal_records.h"
#include "state/top_ten.h"

namespace kirivo {
namespace {

// Breakdown risk added by the boost pressure, bar → points.
struct BoostRisk {
    double Bar;
    int Points;
};
constexpr std::array<BoostRisk, 5> kBoostRisk = {{{0.8, 15}, {1, 50}, {1.2, 100}, {1.3, 200}, {1.5, 400}}};

// The nitrous charge by the mixture slider.
constexpr std::array<int, 4> kNitrousCharge = {10, 25, 40, 60};

// How far the road turns and how long the next tick lasts, by the player's
// speed: the first row the speed passes decides.
struct TickRow {
    double Above;  // the speed must be above this
    int FrameStep;
    double DelayFactor;  // × AnimationDelay
};
constexpr std::array<TickRow, 11> kTickRows = {{
    {1000, 5, 0.1}, {900, 4, 0.3}, {800, 4, 0.6}, {700, 3, 1}, {600, 3, 1.3}, {500, 2, 1.6},
    {400, 2, 1.9},  {300, 1, 2.1}, {240, 1, 2.3}, {160, 1, 2.6}, {99, 1, 2.9},
}};
constexpr TickRow kCrawl = {0, 1, 3.1};  // below 100

// The roadside adverts: text, its colour and the board's colour.
struct AdvertRow {
    std::string_view Text;
    std::uint32_t TextColour;
    std::uint32_t BackColour;
};
constexpr std::uint32_t kBoardGrey = 0x404040;
constexpr std::array<AdvertRow, 10> kAdverts = {{
    {"+ Battery +", 0xFFFF00, kBoardGrey},
    {"Mobil 1", 0x0000FF, kBoardGrey},
    {"ILTALEHTI", 0xFF0000, kBoardGrey},
    {"Play Station", 0xFFFFFF, kBoardGrey},
    {"Outokumpu", 0xFFC080, kBoardGrey},
    {"Neste", 0x00C000, kBoardGrey},
    {"Esso", 0xFFFFFF, 0xFF0000},
    {"Shell", 0xFF0000, 0xFFFF00},
    {"Finnair", 0xFFFFFF, 0x0000FF},
    {"N.B.K", 0xFF0000, 0x00C000},
}};

// The top-fuel dragsters may not enter the series.
constexpr std::array<std::string_view, 4> kTopFuelCars = {"Picture36", "Picture68", "Picture69", "Picture70"};

// The prize of a win by series division. Division 5 has no prize of its own;
// a win there pays a little, so it ends like any other win.
int LongPrize(int longDivision) {
    switch (longDivision) {
        case 4: return 200;
        case 3: return 400;
        case 2: return 800;
        case 1: return 1200;
        default: return longDivision < 1 ? 2000 : 100;
    }
}

// km/h shown for a speed value.
double KmhFactor(double v) {
    if (v > 1000) return 0.3;
    if (v > 600) return 0.4;
    if (v > 400) return 0.5;
    if (v > 250) return 0.6;
    return 0.7;
}

// What a player's car gains in a tick below its cap. A working car gains at
// least a unit: the gain is floored, and with the longest gearing (0,8) it
// would come to nothing, so the car would never leave the line. A broken car
// (no acceleration left) gains nothing.
double PlayerGain(double raceValue) {
    const double gain = static_cast<double>(Floor(raceValue * 1.2));
    return raceValue > 0 ? std::max(1.0, gain) : gain;
}

std::string FalseStartNews(const std::string& team) {
    return "Aivan käsittämätöntä sanoo pitkänmatkan kisan katsojat. Katsojat odottivat että " + team +
           " olisi menestynyt kilpailussa, tai että varaslähtöä ei mitenkään voisi tulla. Lähdöthän eivät muutenkaan "
           "ole tärkeitä pitkissä matkoissa.";
}

}  // namespace

std::string LongRaceState::MetresText() const { return FormatDecimal(Metres); }

AdvertBoard Advert(int roll) {
    const AdvertRow& row = kAdverts[static_cast<std::size_t>(std::clamp(roll, 1, 10) - 1)];
    AdvertBoard board;
    board.Text = std::string(row.Text);
    board.TextColour = row.TextColour;
    board.BackColour = row.BackColour;
    return board;
}

// --- launch ---

void LongRace::Start() {
    ctx_.Sound.PlayEffect(kClick);
    if (LaunchRefused()) return;
    SetUp();
}

bool LongRace::LaunchRefused() {
    CareerState& c = ctx_.Career;
    const auto refuse = [&](std::string_view text) {
        ctx_.Host.Message(std::string(text));
        return true;
    };
    if (!c.HasCar()) return refuse("Sinulla ei ole autoa...");
    if (ctx_.Screens.IsVisible(Screen::Pitka)) return true;
    if (c.TankRoom >= road::kTankEmpty) return refuse("Ei sinulla ole bensaa osallistua kisoihin!!");
    if (auto refusal = MissingPartRefusal(c)) return refuse(*refusal);
    // The fit of the parts is judged on the car's figures as they stand now.
    ctx_.RequestRecalculation();
    if (auto refusal = MismatchRefusal(c)) return refuse(*refusal);
    const bool topFuel = std::any_of(kTopFuelCars.begin(), kTopFuelCars.end(),
                                     [&](std::string_view key) { return c.Car == FindCarByKey(key); });
    if (topFuel) return refuse("Top-Fuel autoilla osallistuminen kielletty yhdistetyssä sarjassa");
    return false;
}

void LongRace::SetUp() {
    CareerState& c = ctx_.Career;
    Adjustments& adjustments = ctx_.Game.Adjustments();
    const AdjustmentSettings& settings = adjustments.Settings();

    // The next visit to the betting screen draws a new coupon.
    ctx_.Game.Betting().ClearRaceMark();

    // Two weeks go by.
    PassWeeks(c, 2);

    // The quarter mile's panel forgets its last race.
    ctx_.Game.Race().ClearLastFigures();

    // The road under black lights, both cars on the line. The result panel's
    // prize and reaction, and the records, stay from the race before.
    auto& r = state_;
    LongRaceState fresh;
    fresh.Records = r.Records;
    fresh.Prize = r.Prize;
    fresh.Reaction = r.Reaction;
    fresh.Result.Winner = r.Result.Winner;
    fresh.Result.WinnerColour = r.Result.WinnerColour;
    r = fresh;
    trace_ = MarkerTrace(std::vector<double>(kLongRaceMarkers.begin(), kLongRaceMarkers.end()), false);
    // Whatever lay over the hub goes, the save dialog and the honour board
    // too, as for the quarter mile.
    ctx_.Screens.HideOverlapping();
    if (ctx_.Screens.IsVisible(Screen::Topten)) ctx_.Game.TopTen().Close();
    ctx_.Screens.Show(Screen::Pitka);
    ctx_.Screens.Hide(Screen::Kirivo);
    r.LightsVisible = true;

    // The nitrous bar, full and out of sight.
    r.NitrousCharge = kNitrousCharge[static_cast<std::size_t>(std::clamp(settings.NitrousMixture, 0, 3))];

    // Half the rivals carry a sponsor's sticker.
    if (IntRnd(ctx_.Random, 2) + 1 != 1) r.RivalSticker = static_cast<int>(IntRnd(ctx_.Random, 15)) + 1;

    // What the car is asked to take decides how likely it breaks.
    double risk = c.Horsepower * 3.0;
    if (c.Workshop.IsDone(WorkshopJob::rajoitin)) risk += 150;
    if (c.Workshop.IsDone(WorkshopJob::lukko)) risk += 30;
    if (c.Workshop.IsDone(WorkshopJob::laskettu)) risk += 60;
    if (c.Workshop.IsDone(WorkshopJob::avarrettu)) risk += 50;
    for (const auto& b : kBoostRisk)
        if (std::abs(c.BoostPressure - b.Bar) < 1e-6) risk += b.Points;
    if (risk > 100 && c.Workshop.IsDone(WorkshopJob::mannat)) risk = static_cast<double>(Floor(risk) - 100);
    if (risk > 20 && !c.Part(PartKind::Cooler).empty()) risk = static_cast<double>(Floor(risk) - 30);
    if (c.Difficulty == 1) risk = static_cast<double>(Floor(risk) + 200);
    else if (c.Difficulty == 0) risk = static_cast<double>(Floor(static_cast<double>(Floor(risk)) / 2));
    r.Risk = static_cast<double>(Floor(risk));

    // The cars' figures for this race.
    r.SteerStep = 40 - static_cast<int>(Floor(c.CarWeight * 0.01));
    r.Power = c.Horsepower;
    r.RivalPower = c.LongRivalHorsepower;
    r.PlayerRaceValue = c.Ratio;
    r.RivalRaceValue = c.LongRivalRatio;
    r.PlayerCar = c.Car;
    r.RivalCar = c.LongRivalCar;

    // The lights' timer; the run waits for the launch.
    r.RunTimer = RulesTimer{};
    r.LightTimer.Start(static_cast<int>(Floor(600 + settings.AnimationDelay * 10.0)));

    // The sponsor pays for the start, and its sticker rides along.
    c.Money += static_cast<std::int32_t>(Floor(c.SponsorPay));
    r.PlayerSticker = c.SponsorIndex;
}

// --- the lights ---

void LongRace::LightsTick() {
    const AdjustmentSettings& settings = ctx_.Game.Adjustments().Settings();
    auto& r = state_;
    if (!r.LightTimer.Running) return;
    r.LightTicks += 1;
    if (r.Result.Visible) {
        r.LightTimer.Stop();
        r.RunTimer.Stop();
        return;
    }
    // The reaction counts from the green.
    if (r.Lights[0] == Light::Green && !r.ClockUnknown) r.Clock += 1;

    if (r.LightTicks >= 1 && r.LightTicks <= 3) {
        r.Lights[static_cast<std::size_t>(r.LightTicks - 1)] = Light::Red;
    } else if (r.LightTicks == 4) {
        r.LightTimer.IntervalMs = settings.AnimationDelay;
        r.Lights = {Light::Green, Light::Green, Light::Green};
    }

    // Green, and the player still at the line: the rival is off already.
    if (r.LightTicks > 4 && !r.RunTimer.Running) {
        if (r.RivalSpeed <= r.RivalPower * 2)
            r.RivalSpeed = static_cast<double>(Floor(r.RivalSpeed) + Floor(r.RivalRaceValue));
        r.RivalTop += r.RivalSpeed;
    }
}

// --- keys ---

void LongRace::KeyDown(LongRaceKey key) {
    CareerState& c = ctx_.Career;
    auto& r = state_;
    if (r.Result.Visible || !ctx_.Screens.IsVisible(Screen::Pitka)) return;
    switch (key) {
        case LongRaceKey::Left:
            if (-r.SteerStep < r.SideSpeed) {
                r.SideSpeed -= r.SteerStep;
                r.PlayerLeft -= 3;
            }
            return;
        case LongRaceKey::Right:
            if (r.SideSpeed < r.SteerStep) {
                r.SideSpeed += r.SteerStep;
                r.PlayerLeft += 3;
            }
            return;
        case LongRaceKey::Space:
            if (r.LightTicks >= 4) Launch();
            else FalseStart();
            return;
        case LongRaceKey::Ctrl:
            if (c.NitrousBottles > 0 && c.Workshop.IsDone(WorkshopJob::ilokaasu) && !r.NitrousVisible) {
                r.NitrousVisible = true;
                r.Risk = static_cast<double>(Floor(r.Risk + 100));
                ctx_.Game.Adjustments().NitrousUsed();
                c.NitrousBottles -= 1;
            }
            return;
    }
}

void LongRace::Launch() {
    // Every press after the green restarts the run and reads the reaction
    // again: the ticks counted so far.
    auto& r = state_;
    r.RunTimer.Start(ctx_.Game.Adjustments().Settings().AnimationDelay * 4);
    r.LightsVisible = false;
    r.Reaction = r.Clock / 10.0;
    r.LightTimer.Stop();
    r.Launched = true;
}

void LongRace::FalseStart() {
    CareerState& c = ctx_.Career;
    auto& r = state_;
    r.LightTimer.Stop();
    r.RunTimer.Stop();
    c.LongRacesLeft -= 1;
    if (IntRnd(ctx_.Random, 5) + 1 == 1) {
        ctx_.News.Post(FalseStartNews(c.DriverTeamName));
        // Under the race screen until the race is closed, then over the hub.
        ctx_.Game.Magazine().Show();
    }
    r.Result.Winner = "Varaslähtö!";
    r.Result.WinnerColour = LabelColour::Red;
    r.End = LongRaceEnd::FalseStart;
    ShowResult();
}

// --- the run ---

void LongRace::RunTick() {
    auto& r = state_;
    if (!r.RunTimer.Running) return;

    // What may break this tick.
    const double a = std::max<double>(1, static_cast<double>(IntRnd(ctx_.Random, 15000 - r.Risk)));
    const int row = static_cast<int>(IntRnd(ctx_.Random, 7)) + 1;
    if (a == 1) Breakdown(row);

    const double v = r.PlayerSpeed;
    RoadAndTickLength(v);
    MoveBoard(v);

    // Metres and the clock.
    const double metresFrom = r.Metres;
    const int clockFrom = r.Clock;
    r.Metres = r.Metres - 2 - static_cast<double>(Floor(v * 0.003));
    if (!r.ClockUnknown) r.Clock += 1;

    // The speedometer.
    const int kmh = static_cast<int>(Floor(v * KmhFactor(v)));
    if (!r.TopSpeedUnknown && kmh > r.TopSpeed) r.TopSpeed = kmh;

    // The slip's markers, on the clock the result's seconds are read from.
    if (!r.ClockUnknown) {
        trace_.Moved(road::kMetres - metresFrom, road::kMetres - r.Metres, clockFrom * 65.0, r.Clock * 65.0, kmh);
        // Less than a metre left is the line, crossed in this tick.
        if (r.Metres < 1) trace_.Pass(kLongRaceMarkers.size() - 1, r.Clock * 65.0, kmh);
    }

    if (r.Metres < 1) {
        Finish();
        EndOfRace();
        return;
    }

    // Both cars gain speed below their caps.
    if (v <= Floor(r.Power * 2)) r.PlayerSpeed = static_cast<double>(Floor(v)) + PlayerGain(r.PlayerRaceValue);
    if (r.RivalSpeed <= Floor(r.RivalPower * 2))
        r.RivalSpeed = static_cast<double>(Floor(r.RivalSpeed) + Floor(r.RivalRaceValue * 1.2));

    RelativeMotion();
    Drift();
    BurnFuel();
    WornTyres();
    BurnNitrous();

    // A rival far ahead is left to drive alone.
    if (r.RivalTop <= Floor(r.PlayerTop) + 8000) Contact();

    // The steering settles.
    if (r.SideSpeed > 1) r.SideSpeed -= 2;
    else if (r.SideSpeed < -1) r.SideSpeed += 2;
}

void LongRace::Breakdown(int row) {
    CareerState& c = ctx_.Career;
    auto& r = state_;
    const auto breaks = [&](std::string_view text, PartKind part) {
        r.Result.Breakdowns.emplace_back(text);
        c.Part(part).clear();
        r.PlayerRaceValue = 0;
        r.AbortVisible = true;
    };
    const auto halveSpeed = [&] { r.PlayerSpeed = static_cast<double>(Floor(r.PlayerSpeed * 0.5)); };
    switch (row) {
        case 1:
            breaks("Moottorin alakerta", PartKind::Engine);
            r.Power = static_cast<double>(Floor(r.Power * 0.4));
            r.PlayerSpeed = static_cast<double>(Floor(r.PlayerSpeed * 0.4));
            return;
        case 2:
        case 3:
            breaks(row == 2 ? "Kierrätit kantesi" : "Nokka-akseli", row == 2 ? PartKind::Head : PartKind::Cam);
            r.Power = static_cast<double>(Floor(r.Power * 0.6));
            halveSpeed();
            return;
        case 4:
            if (!c.FinalDriveListOpen || c.Part(PartKind::FinalDrive).empty()) return;
            breaks("Perä laukesi", PartKind::FinalDrive);
            r.Power = static_cast<double>(Floor(r.Power * 0.5));
            halveSpeed();
            return;
        case 5:
            if (c.Part(PartKind::Turbo).empty()) return;
            breaks("Turbon laakerit", PartKind::Turbo);
            r.Power = 16;
            halveSpeed();
            return;
        default:
            c.TyreWear = static_cast<float>(Floor(c.TyreWear) - 1);
            return;
    }
}

void LongRace::RoadAndTickLength(double v) {
    auto& r = state_;
    TickRow row = kCrawl;
    if (v >= 100) {
        for (const TickRow& t : kTickRows) {
            if (v > t.Above) {
                row = t;
                break;
            }
        }
    }
    const int delay = ctx_.Game.Adjustments().Settings().AnimationDelay;
    r.RunTimer.IntervalMs = std::max(1, static_cast<int>(Floor(row.DelayFactor * delay)));
    r.Frame += row.FrameStep;
    if (r.Frame > road::kFrames) r.Frame = 1;
}

void LongRace::MoveBoard(double v) {
    auto& r = state_;
    r.Board.Top -= v * 0.68;
    if (r.Board.Top < -100) {
        const double top = 30000 + static_cast<double>(IntRnd(ctx_.Random, 10000)) + 1;
        r.Board = Advert(static_cast<int>(IntRnd(ctx_.Random, 10)) + 1);
        r.Board.Top = top;
    }
}

void LongRace::RelativeMotion() {
    // The player's car holds its place on the screen; the rival moves by the
    // difference of the speeds, the more the further apart they are.
    auto& r = state_;
    const double v = r.PlayerSpeed;
    const double s = r.RivalSpeed;
    if (v > Floor(s * 0.5)) r.RivalTop -= (v - s) * 0.05;
    if (v > Floor(s)) r.RivalTop -= (v - s) * 0.1;
    if (v > Floor(s * 2)) r.RivalTop -= (v - s) * 0.2;
    if (s > Floor(v * 0.5)) r.RivalTop += (s - v) * 0.05;
    if (s > Floor(v)) r.RivalTop += (s - v) * 0.1;
    if (s > Floor(v * 2)) r.RivalTop += (s - v) * 0.2;
}

void LongRace::Drift() {
    auto& r = state_;
    if (r.SideSpeed != 0) r.PlayerLeft += r.SideSpeed;
    // The road's edges throw the car back.
    if (r.PlayerLeft < -10) {
        r.SideSpeed = -r.SideSpeed;
        r.PlayerLeft += 5;
    }
    if (r.PlayerLeft > road::kWidth) {
        r.SideSpeed = -r.SideSpeed;
        r.PlayerLeft -= 5;
    }
}

void LongRace::BurnFuel() {
    CareerState& c = ctx_.Career;
    auto& r = state_;
    if (c.TankRoom < road::kTankEmpty)
        c.TankRoom = static_cast<float>(Floor(c.TankRoom) + Floor(c.Consumption * 0.2) + Floor(r.Power * 0.005));
    // Running dry: the engine coughs, every tick while the tank is empty.
    if (c.TankRoom >= road::kTankEmpty && r.Power > 5) {
        r.Power = static_cast<double>(Floor(r.Power * 0.95));
        r.PlayerSpeed = static_cast<double>(Floor(r.PlayerSpeed)) * 0.95;
        r.RivalTop += r.RivalSpeed * 0.5;
        r.RivalSpeed = static_cast<double>(Floor(r.RivalSpeed) + 4);
        r.AbortVisible = true;
    }
}

void LongRace::WornTyres() {
    const CareerState& c = ctx_.Career;
    auto& r = state_;
    if (!(c.TyreWear < 1 && r.Power > 10 && r.PlayerLeft > 0 && r.RivalLeft > r.PlayerLeft)) return;
    const double value = r.PlayerRaceValue;
    r.PlayerLeft = static_cast<double>(Floor(r.PlayerLeft) + Floor(value * ctx_.Random.Rnd()) - Floor(value * 0.5));
    r.Power = static_cast<double>(Floor(r.Power) - 1);
    r.AbortVisible = true;
}

void LongRace::BurnNitrous() {
    auto& r = state_;
    const int nozzle = ctx_.Game.Adjustments().Settings().NitrousNozzle;
    const int burn = nozzle * 6 + 25;
    if (!r.NitrousVisible || r.NitrousWidth <= burn) return;
    r.RivalTop = static_cast<double>(Floor(r.RivalTop) - r.NitrousCharge + nozzle * 3);
    r.NitrousWidth = static_cast<double>(Floor(r.NitrousWidth) - burn);
    r.Risk = static_cast<double>(Floor(r.Risk) + Floor(r.NitrousCharge * 0.5));
    r.PlayerSpeed = static_cast<double>(Floor(r.PlayerSpeed) + nozzle * 6);
    r.Metres = static_cast<double>(Floor(r.Metres) - nozzle * 2);
}

void LongRace::Contact() {
    // Each rule sees the cars where the rules before it left them.
    const CareerState& c = ctx_.Career;
    auto& r = state_;
    double& pt = r.PlayerTop;
    double& pl = r.PlayerLeft;
    double& rt = r.RivalTop;
    double& rl = r.RivalLeft;
    const auto sideBySide = [&] { return pl + road::kCarWidth > rl && rl + road::kCarWidth > pl; };

    // The rival keeps to the road.
    if (rl > road::kWidth) rl -= 10;
    if (rl < 0) rl += 10;

    // The cars crash into each other: the player bounces off, the rival is
    // shoved aside and back by the player's weight.
    if (pt + road::kCarLength > rt && rt + road::kCarLength > pt && pl + road::kCarWidth > rl &&
        pl < rl + road::kCarWidth) {
        const double shove = static_cast<double>(Floor(c.CarWeight * 0.03));
        r.SideSpeed = -r.SideSpeed;
        pl += r.SideSpeed * 2;
        rl = static_cast<double>(Floor(rl)) + shove;
        rt = static_cast<double>(Floor(rt)) - shove;
    }

    // Side by side off the line: the cars push apart and the rival gets ahead.
    const auto atTheLine = [&] { return pt < 200 && pt + 800 > rt && pt < rt + 800 && sideBySide(); };
    if (atTheLine() && pl < 960) {
        pt -= 1;
        rt += 50;
        pl += 30;
        rl -= 30;
    }
    if (atTheLine() && pl > 959) {
        pt -= 1;
        rt += 50;
        pl -= 30;
        rl += 30;
    }

    // The rival comes up from behind and pushes past.
    if (pt > 99 && pt + 800 > rt && rt + 100 > pt && sideBySide()) {
        pt -= 3;
        rt += 35;
        pl += r.SideSpeed * 2;
    }

    // The player runs into the rival just ahead and gets a nudge forward.
    if (pt + 200 > rt && rt + 800 > pt && sideBySide()) {
        pt += 5;
        rt -= 40;
        pl -= r.SideSpeed * 2;
        rl = rl + static_cast<double>(IntRnd(ctx_.Random, 10)) - 8;
    }

    // A rival ahead moves across in front of the player.
    if (rt > pt && rl > pl) rl -= 8;
    if (rt > pt && pl > rl) rl += 8;

    // A rival behind moves away from the player's line.
    if (rl < 1500 && pt > rt && rl + 100 > pl) rl += 10;
    if (rl > 300 && pt > rt && pl > rl + 100) rl -= 10;
}

// --- the end ---

void LongRace::Finish() {
    CareerState& c = ctx_.Career;
    auto& r = state_;
    r.End = LongRaceEnd::Finish;
    // Level at the line is a win.
    if (r.PlayerTop >= r.RivalTop) {
        r.Prize = LongPrize(c.LongDivision);
        c.Money += r.Prize;
        ctx_.Game.Records().PrizeWon(r.Prize);
        c.PlayerLongPoints += 1;
        c.RacesWon += 1;
        ctx_.Game.Records().RaceCounted(true);
    } else {
        r.Prize = 0;
        c.RacesLost += 1;
        ctx_.Game.Records().RaceCounted(false);
    }
    r.LightTimer.Stop();
    r.RunTimer.Stop();
}

void LongRace::EndOfRace() {
    CareerState& c = ctx_.Career;
    auto& r = state_;
    r.Metres = 0;
    // The records, compared in tenths.
    if (!r.TopSpeedUnknown && r.TopSpeed * 10 > r.Records.Speed * 10) r.Records.Speed = r.TopSpeed;
    if (!r.ClockUnknown) {
        // The clock's ticks become the seconds shown.
        r.Clock = static_cast<int>(Floor(r.Clock * 0.65));
        if (r.Clock * 10 < r.Records.TimeSeconds * 10) r.Records.TimeSeconds = r.Clock;
        // The slip's line reads the seconds the panel shows.
        const std::size_t line = kLongRaceMarkers.size() - 1;
        if (trace_.At(line)) trace_.Pass(line, r.Clock * 100.0, trace_.At(line)->Speed);
    }
    if (c.TyreWear < 1) {
        r.Result.Breakdowns.emplace_back("Renkaasi räjähtivät");
        c.Part(PartKind::Tyre).clear();
    }
    if (c.TankRoom >= road::kTankEmpty) r.Result.Breakdowns.emplace_back("Bensa loppui");
    c.LongRacesLeft -= 1;
    // The fuel company fills the tank after every race, even a dry one.
    if (!c.FuelContractOpen) c.TankRoom = 0;
    if (r.Prize > 0) {
        r.Result.Winner = "Voittaja : " + c.DriverTeamName;
        r.Result.WinnerColour = LabelColour::Green;
    } else {
        r.Result.Winner = "Hävisit kilpailun!";
        r.Result.WinnerColour = LabelColour::Red;
    }
    ShowResult();
}

void LongRace::Abort() {
    auto& r = state_;
    if (!r.AbortVisible || r.Result.Visible) return;
    r.Result.Winner = "Keskeytit kilpailun";
    r.Metres = 0;
    r.AbortVisible = false;
    r.ClockUnknown = true;
    r.TopSpeedUnknown = true;
    r.LightTimer.Stop();
    r.RunTimer.Stop();
    r.End = LongRaceEnd::Aborted;
    ShowResult();
}

void LongRace::ShowResult() {
    auto& r = state_;
    r.Result.Visible = true;
    r.Result.Time = r.ClockUnknown ? "?" : std::to_string(r.Clock);
    r.Result.TopSpeed = r.TopSpeedUnknown ? "?" : std::to_string(r.TopSpeed);
    r.Result.Reaction = FormatDecimal(r.Reaction, 1);
    r.Result.RecordTime = std::to_string(r.Records.TimeSeconds);
    r.Result.RecordSpeed = std::to_string(r.Records.Speed);
    r.Result.Prize = std::to_string(r.Prize);
    AddSlip();
}

void LongRace::AddSlip() {
    const CareerState& c = ctx_.Career;
    const auto& r = state_;
    // The race's number as its card gives it: a finished race or a false
    // start has already been taken off the season.
    const bool counted = r.End == LongRaceEnd::Finish || r.End == LongRaceEnd::FalseStart;
    const int number = std::clamp(10 - static_cast<int>(c.LongRacesLeft) + (counted ? 0 : 1), 1, 10);
    std::string heading =
        "1000 m sarja  ·  Divisioona " + std::to_string(c.LongDivision) + "  ·  kisa " + std::to_string(number) + "/10";
    TimeSlip slip = NewSlip(SlipKind::LongRace, std::move(heading), c, r.PlayerCar);
    SlipLane& me = slip.Lane1;
    me.FalseStart = r.End == LongRaceEnd::FalseStart;
    me.Aborted = r.End == LongRaceEnd::Aborted;
    if (r.Launched) me.ReactionHundredths = static_cast<int>(RoundHalfEven(r.Reaction * 100));
    me.SplitHundredths = trace_.SplitHundredths();
    const std::size_t line = trace_.Count() - 1;
    if (r.End == LongRaceEnd::Finish && trace_.At(line)) me.TrapSpeed = static_cast<int>(trace_.At(line)->Speed);

    // The series rival ran beside, but the road times only the player.
    SlipLane& rival = slip.Lane2;
    rival.Ran = true;
    rival.Driver = "Vastustaja";
    rival.Car = r.RivalCar;
    rival.CarName = SlipCarName(r.RivalCar);
    rival.SplitHundredths.assign(trace_.Count(), std::nullopt);

    slip.Won = r.End == LongRaceEnd::Finish && r.Result.WinnerColour == LabelColour::Green;
    slip.RivalWon = !slip.Won && r.End != LongRaceEnd::Aborted;
    // A race run to the line counts for the car's own records.
    if (r.End == LongRaceEnd::Finish && me.SplitHundredths.back())
        slip.NewPersonalBest = ctx_.Game.Records().LongRacePass(r.PlayerCar, *me.SplitHundredths.back());
    ctx_.Game.TimeSlips().Add(std::move(slip));
}

void LongRace::Close() {
    if (!state_.Result.Visible) return;
    ctx_.Sound.PlayEffect(kClick);
    state_.LightTimer.Stop();
    state_.RunTimer.Stop();
    state_.Result.Visible = false;
    // A handed-in coupon is decided before anything else of the close.
    ctx_.Game.Betting().SettleCoupon();
    ctx_.Screens.Hide(Screen::Pitka);
    ctx_.Screens.Show(Screen::Kirivo);
    ctx_.Game.LongSeason().AfterRace();
    // The race may have broken parts: the hub's figures follow the car as it now stands.
    ctx_.RequestRecalculation();
}

}  // namespace kirivo
