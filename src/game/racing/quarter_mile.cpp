// The quarter-mile duel: set-up on entry, the lights, the keys, the run tick
// by tick, what breaks on the way, and the result panel.
#include "racing/quarter_mile.h"

#include <algorithm>
#include <array>

#include "common/decimal.h"
#include "common/rounding.h"
#include "cars/adjustments.h"
#include "cars/car_extras.h"
#include "common/host.h"
#include "economy/magazine.h"
#include "economy/news.h"
#include "game.h"
#include "racing/points_tables.h"
#include "racing/time_slip.h"
#include "shell/game_sound.h"
#include "state/career_state.h"
#include "state/game_files.h"
#include "state/personal_records.h"
#include "state/top_ten.h"

namespace kirivo {
namespace {

// Race-player slots.
enum RaceSound : int {
    kLight = 1, kGreen = 2, kBurnout = 3, kCrowd = 4, kEngineDies = 5, kFlatTyre = 6, kBang = 7,
    kBlowOff = 8, kTurbo = 9, kEngine = 10, kBackfire = 11,
};

constexpr int kLaunchTicks = 65;  // Space from here on is a launch, below it a false start
constexpr double kTankEmpty = 2220;

// Digital rev bar width for levels 11..28; 0..10 are 50 per level.
constexpr std::array<int, 18> kUpperBarWidths = {600,  650,  700,  850,  900,  950,  1000, 1050, 1100,
                                                 1200, 1300, 1400, 1500, 1600, 1700, 1800, 1900, 2000};

// Risk added by the boost pressure, bar → points.
struct BoostRisk {
    double Bar;
    int Points;
};
constexpr std::array<BoostRisk, 9> kBoostRisk = {{
    {0.8, 25}, {1, 50}, {1.2, 100}, {1.3, 250}, {1.5, 500}, {1.8, 700}, {2, 800}, {2.5, 900}, {3, 1000},
}};

// Nitrous push per tick by the mixture slider.
constexpr std::array<int, 4> kNitrousPush = {10, 25, 40, 60};

// What each breakdown kind writes into the list, and the part it takes.
struct BreakdownKind {
    std::string_view Text;
    bool TakesPart;
    PartKind Part;
};
constexpr std::array<BreakdownKind, 8> kBreakdowns = {{
    {"Alakerta", true, PartKind::Engine},
    {"Kansi kieroon", true, PartKind::Head},
    {"Nokka sileäksi", true, PartKind::Cam},
    {"Perä laukesi", true, PartKind::FinalDrive},
    {"Turbon laakerit", true, PartKind::Turbo},
    {"Laatikko remonttiin", true, PartKind::Gearbox},
    {"Putkisto poikki", false, PartKind::ExhaustPipe},
    {"Imusarja suli", true, PartKind::Intake},
}};

// Top speed factor by the final speed value.
double TopSpeedFactor(double v) {
    if (v < 101) return 1;
    if (v < 201) return 0.8;
    if (v < 301) return 0.6;
    if (v < 401) return 0.4;
    return 0.3;
}

std::string Hundredths(int h) { return FormatDecimal(h / 100.0, 2); }

// A car below its speed cap gains at least a unit a tick. The speed is floored
// before the gain is added, so a gain below one unit would be lost every tick
// and a weak car (a stock Mosse, a sabotaged rival) would crawl at walking pace
// until something broke.
float Accelerated(float speed, double gain) { return static_cast<float>(Floor(speed) + std::max(1.0, gain)); }

std::string NewsText(int r, const std::string& k) {
    switch (r) {
        case 1:
            return k + " hajotti taas tekniikan. Katsomo oli taas pettynyt keskeytykseen. Jotkut puhuvat että " + k +
                   " käyttää säälivirityksia, jotka hajottavat koneen lisäämättä tehoja.";
        case 2:
            return "Uusi keskeytys konerikkoon. " + k +
                   " otti jälleen keskeytyksen konerikkoon ja jäi pisteittä. Kausi on mennyt toistaiseksi hyvin, mutta "
                   "jatko alkaa meneen jo arveluksi, sanovat kriitikot.";
        case 3:
            return k + " menettää pisteitään konerikkoihin. Jälleen kerran kisa keskeytyi nolosti konerikkoon. " + k +
                   " kuitenkin varmasti pääsee jaloilleen konerikoista, vaikka kausi ei ole mennyt ihan putkeen, "
                   "Kertoo eräs fani.";
        default:
            return k + " säälipistein voittoon, kertoo eräs katsoja kirivokisoissa. " + k +
                   " ajoi hienosti kisan, mutta voitto ei tunnu samalle, kun vastustajan kisa päättyi konerikkoon. "
                   "Muuten hyvä, mutta jännitystä puuttui.";
    }
}

}  // namespace

int DigitalBarWidth(int revs) {
    if (revs <= 0) return 0;
    if (revs <= 10) return revs * 50;
    return kUpperBarWidths[static_cast<std::size_t>(std::min(revs, 28) - 11)];
}

std::string EngineSampleFor(const std::string& cylinders, int horsepower) {
    int n = static_cast<int>(NumericValue(cylinders));
    // The small engines and the four-pots share a note; five-pots sound
    // closest to a six, the big tens and twelves to a V8.
    if (n <= 4) return horsepower < 100 ? "äänet/mopo.wav" : "äänet/s4.wav";
    if (n <= 6) return "äänet/s6.wav";
    return "äänet/v8.wav";
}

int StripBackground(Division division, int roll) {
    return std::clamp(1 + roll + DivisionInfo(division).StripGrade, 1, 6);
}

// --- sound ---

void QuarterMileRace::SetEnginePitch() {
    if (!ctx_.Sound.EffectsOn()) return;
    SoundPlayer& player = ctx_.Sound.Race();
    const double rate = EnginePlaybackRate(state_.Revs);
    player.SelectSlot(kEngine);
    player.SetSamplePlaybackRate(rate);
    if (!ctx_.Career.Part(PartKind::Turbo).empty()) {
        player.SelectSlot(kTurbo);
        player.SetSamplePlaybackRate(rate);
    }
}

void QuarterMileRace::StopEngine() {
    for (int slot : {kEngine, kTurbo}) {
        ctx_.Sound.Race().SelectSlot(slot);
        ctx_.Sound.Race().StopSample();
    }
}

void QuarterMileRace::StopSounds() {
    for (int slot = 1; slot <= SoundPlayer::kSlotCount; ++slot) {
        ctx_.Sound.Race().SelectSlot(slot);
        ctx_.Sound.Race().StopSample();
    }
}

double BreakdownRisk(const CareerState& c, bool nitrousCheckDue) {
    double risk = c.Horsepower * 3.0;
    if (c.Workshop.IsDone(WorkshopJob::rajoitin)) risk += 200;
    if (c.Workshop.IsDone(WorkshopJob::lukko)) risk += 40;
    if (c.Workshop.IsDone(WorkshopJob::laskettu)) risk += 100;
    if (c.Workshop.IsDone(WorkshopJob::avarrettu)) risk += 50;
    for (const auto& b : kBoostRisk)
        if (std::abs(c.BoostPressure - b.Bar) < 1e-6) risk += b.Points;
    if (nitrousCheckDue) risk = Floor(risk) + 250;
    if (risk > 100 && c.Workshop.IsDone(WorkshopJob::mannat)) risk = Floor(risk) - 100;
    if (risk > 50 && !c.Part(PartKind::Cooler).empty()) risk = Floor(risk) - 50;
    if (c.Difficulty == 1) risk += 200;
    else if (c.Difficulty == 0) risk = Floor(Floor(risk) / 2.0);
    return risk;
}

// --- set-up ---

void QuarterMileRace::Start(const QuarterMileEntry& entry, QuarterMileSettlement& settlement) {
    CareerState& c = ctx_.Career;
    const AdjustmentSettings& settings = ctx_.Game.Adjustments().Settings();
    PointsTables& tables = ctx_.Game.PointsTables();
    auto& r = state_;
    const QuarterMileRecords records = r.Records;
    r = QuarterMileRaceState{};
    r.Records = records;
    settlement_ = &settlement;
    const std::vector<double> markers(kQuarterMileMarkers.begin(), kQuarterMileMarkers.end());
    playerTrace_ = MarkerTrace(markers, true);
    rivalTrace_ = MarkerTrace(markers, true);
    r.RivalCar = entry.RivalCar;
    r.RivalHorsepower = entry.RivalHorsepower;
    r.RivalRatio = entry.RivalRatio;

    // The strip, grander the higher the division.
    r.Background = entry.Heat ? entry.Heat->Background
                              : StripBackground(entry.Division, static_cast<int>(IntRnd(ctx_.Random, 3)));

    // The engine note.
    r.Revs = 1;
    if (ctx_.Sound.EffectsOn()) {
        SoundPlayer& player = ctx_.Sound.Race();
        player.SelectSlot(kEngine);
        player.FreeSample();
        std::string path = ctx_.Files.AssetPath(EngineSampleFor(c.Cylinders, c.Horsepower));
        if (!path.empty() && player.LoadSample(path)) player.PlaySample(true);
        if (!c.Part(PartKind::Turbo).empty()) {
            player.SelectSlot(kTurbo);
            player.PlaySample(true);
        }
        SetEnginePitch();
    }

    // The race screen takes over from the hub, and whatever lay over the hub
    // goes: the save dialog, left open, would lie over the race and could
    // save or load a career in the middle of it; the honour board opened from
    // the garage would cover the strip.
    r.GearTicks = 1;
    ctx_.Screens.HideOverlapping();
    if (ctx_.Screens.IsVisible(Screen::Topten)) ctx_.Game.TopTen().Close();
    ctx_.Screens.Show(Screen::Tie);
    ctx_.Screens.Hide(Screen::Kirivo);

    // Every race wears the tyres.
    c.TyreWear = static_cast<float>(Floor(c.TyreWear) - 1);

    // The lights' timer, both cars on the line under black lights.
    r.StartTimer.Start(static_cast<int>(Floor(settings.AnimationDelay)));
    r.LightBoardVisible = true;
    r.PlayerCar = c.Car;
    r.PlayerSpeed = 1;
    r.RivalSpeed = 1;
    r.OilSpill = StripItem{false, 0, 0, 200, 100};
    r.TicksSinceGas = 1000;

    // Now and then a hare sits on the strip.
    r.HareOut = IntRnd(ctx_.Random, 15) == 0;

    // Nitrous push by the mixture.
    r.NitrousPush = kNitrousPush[static_cast<std::size_t>(std::clamp(settings.NitrousMixture, 0, 3))];

    // Half the rivals carry a sponsor sticker; a heat's rival was dressed at the entry.
    if (entry.Heat) r.RivalSticker = entry.Heat->RivalSticker;
    else if (IntRnd(ctx_.Random, 2) + 1 != 1) r.RivalSticker = static_cast<int>(IntRnd(ctx_.Random, 15)) + 1;

    // Tyre marks: the rival's width by its power, the player's by the tyres.
    const int playerWidth = ctx_.Game.CarExtras().State().TyreMarkWidth;
    const int rivalHp = r.RivalHorsepower;
    const int rivalWidth = rivalHp < 110 ? 60 : rivalHp < 250 ? 75 : rivalHp < 400 ? 90 : 100;
    const double playerMarkTop = c.Workshop.IsOffered(WorkshopJob::lukko) ? 120 : 500;
    const double playerMarkLefts[2] = {r.PlayerLeft + 90, r.PlayerLeft + strip::kCarWidth - 90 - playerWidth};
    const double rivalMarkLefts[2] = {r.RivalLeft + 90, r.RivalLeft + strip::kCarWidth - 90 - rivalWidth};
    for (int i = 0; i < 2; ++i) {
        r.Marks[i] = StripItem{false, playerMarkLefts[i], playerMarkTop, static_cast<double>(playerWidth), 0};
        r.Marks[2 + i] = StripItem{false, rivalMarkLefts[i], 500, static_cast<double>(rivalWidth), 0};
    }
    if (c.Workshop.IsDone(WorkshopJob::lukko)) {
        r.Marks[0].Visible = r.Marks[1].Visible = true;
    } else {
        // An open differential leaves one black line.
        r.Marks[IntRnd(ctx_.Random, 2) == 0 ? 0 : 1].Visible = true;
    }
    switch (IntRnd(ctx_.Random, 4)) {
        case 0: r.Marks[3].Visible = true; break;
        case 1: r.Marks[2].Visible = true; break;
        default: r.Marks[2].Visible = r.Marks[3].Visible = true; break;
    }

    // What the engine is asked to take decides how likely it breaks.
    const double risk = BreakdownRisk(c, settings.NitrousCheckDue);
    r.RiskPoints = entry.Heat ? entry.Heat->RiskPoints : risk;

    // How fast the revs climb with a press and fall without one.
    const int horsepower = entry.Heat ? entry.Heat->Horsepower : c.Horsepower;
    r.RevStep = horsepower > 600 ? 3 : horsepower > 200 ? 2 : 1;
    if (c.Workshop.IsDone(WorkshopJob::laskettu) && c.Workshop.IsDone(WorkshopJob::avarrettu) &&
        c.Workshop.IsDone(WorkshopJob::venttiilit) && c.Workshop.IsDone(WorkshopJob::vauhtipyora))
        r.RevStep += 1;

    // The car's figures for this race, the sponsor's pay, the sticker.
    r.Power = horsepower;
    r.Gearing = entry.Heat ? entry.Heat->Ratio : c.Ratio;
    r.Grip = c.Grip;
    if (entry.Heat) {
        r.PlayerSticker = entry.Heat->PlayerSticker ? c.SponsorIndex : 0;
        return;
    }
    c.Money += static_cast<std::int32_t>(Floor(c.SponsorPay));
    r.PlayerSticker = c.SponsorIndex;

    // A bought sabotage: caught or not, the rival's car has been got at.
    if (tables.State().SabotageOrdered) {
        if (IntRnd(ctx_.Random, 4) == 0) {
            ctx_.Host.Message(
                "Jäit sabotoinnista kiinni. Menetit edelliset pisteesi, ja tämän kisan jälkeen moottorisi.Lisäksi sait "
                "2000 mk sakot!!");
            c.Money -= 2000;
            c.Part(PartKind::Engine).clear();
            c.PlayerPoints = 0;
        }
        r.RivalHorsepower = static_cast<int>(Floor(r.RivalHorsepower * 0.3));
        r.RivalRatio -= 0.2;
        r.SabotageLevel = 50;
        tables.ReopenSabotage();
    }
}

// --- the lights ---

void QuarterMileRace::StartTick() {
    const CareerState& c = ctx_.Career;
    const AdjustmentSettings& settings = ctx_.Game.Adjustments().Settings();
    auto& r = state_;
    if (!r.StartTimer.Running) return;

    // The engine follows the revs; a blip of the throttle may pop.
    SetEnginePitch();
    if (r.Revs > 5 && r.TicksSinceGas < 7) {
        // Drawn with the sound off too, so the switch never changes a race.
        if (IntRnd(ctx_.Random, 4) == 0) ctx_.Sound.PlayRaceEffect(kBackfire);
    }
    ++r.TicksSinceGas;

    // Revs at the line.
    const bool limiter = !c.Workshop.IsDone(WorkshopJob::rajoitin);
    if (settings.ConstantRevs) {
        r.Revs = 20;
    } else {
        if (settings.DigitalChecked) {
            if (limiter && r.Revs > 26) {
                r.RiskPoints = Floor(r.RiskPoints) + 1;
                r.Revs = 25;
            } else if (!limiter && r.Revs > 28) {
                r.RiskPoints = Floor(r.RiskPoints) + 4;
                r.Revs = 28;
            }
        } else {
            if (r.Revs > 24) r.RiskPoints = Floor(r.RiskPoints) + 1;
            if (limiter && r.Revs > 26) {
                r.RiskPoints = Floor(r.RiskPoints) + 2;
                r.Revs = 25;
            }
            if (r.Revs > 28) {
                r.RiskPoints = Floor(r.RiskPoints) + 5;
                r.Revs = 28;
            }
        }
        if (r.Revs >= 0) r.Revs -= r.RevStep;
    }

    // The tick, the rival's launch roll and its jump roll.
    r.LightTicks += 1;
    const int launchRoll = static_cast<int>(IntRnd(ctx_.Random, 5)) - c.Difficulty;
    const int jumpRoll = 1 + static_cast<int>(IntRnd(ctx_.Random, 30));

    // Three reds, a second apart.
    const int ticks = r.LightTicks;
    if (ticks == 20 || ticks == 40 || ticks == 60) {
        r.Lights[static_cast<std::size_t>(ticks / 20 - 1)] = Light::Red;
        ctx_.Sound.PlayRaceEffect(kLight);
        if (ticks == 60) ctx_.Game.PointsTables().SpendSabotageOrder();
    }

    // Green, unless the rival could not wait.
    if (ticks == 80) {
        if (r.Lights[2] == Light::Red && jumpRoll == 1) {
            RivalJumpsStart();
            return;
        }
        r.Lights = {Light::Green, Light::Green, Light::Green};
        ctx_.Sound.PlayRaceEffect(kGreen);
    }

    // The rival may be off before the player.
    if (r.Lights[0] == Light::Green && launchRoll == 1 && r.RivalReleased == 0) r.RivalReleased = 1;
    if (r.RivalReleased == 0 || r.Lights[0] != Light::Green) return;

    // The rival drives.
    const double rivalFrom = r.RivalTop;
    const int clockFrom = r.Clock;
    if (r.RivalSpeed <= Floor(r.RivalHorsepower * 1.5))
        r.RivalSpeed = Accelerated(r.RivalSpeed, r.RivalRatio * r.RivalHorsepower * 0.007);
    if (r.RivalTop < r.RivalRatio * r.RivalHorsepower * 0.5)
        for (int i = 2; i < 4; ++i) r.Marks[static_cast<std::size_t>(i)].Height += r.RivalSpeed;
    r.RivalTop += Floor(r.RivalSpeed);
    r.Clock += 1;
    TraceRival(rivalFrom, clockFrom, r.LightTicks);

    // Still on the line when the rival is home.
    if (r.RivalTop > strip::kRivalFirst) RivalWinsAtLine();
}

// --- keys ---

void QuarterMileRace::KeyDown(RaceKey key) {
    CareerState& c = ctx_.Career;
    const AdjustmentSettings& settings = ctx_.Game.Adjustments().Settings();
    auto& r = state_;
    switch (key) {
        case RaceKey::Space:
            if (!r.StartTimer.Running || !r.LightBoardVisible) return;
            if (r.LightTicks < kLaunchTicks) {
                // False start.
                r.StartTimer.Stop();
                r.RunTimer.Stop();
                r.LightTicks = 0;
                r.LightBoardVisible = false;
                r.End = RaceEnd::FalseStart;
                ApplyVerdict(settlement_->Settle(RaceEnd::FalseStart, r.PlayerTop > r.RivalTop,
                                                 r.PlayerTop == r.RivalTop));
                OpenResultPanel();
                return;
            }
            // Launch: the revs at the line trade acceleration against grip.
            ctx_.Sound.PlayRaceEffect(kBurnout);
            r.RevThreshold = static_cast<int>(RoundHalfEven(r.Power * 1.5 / std::max(1, c.GearCount)));
            if (r.Revs < 4) r.Revs = 4;
            r.LightBoardVisible = false;
            r.StartTimer.Stop();
            r.RunTimer.Start(settings.AnimationDelay);
            r.ReactionHundredths = r.LightTicks;
            r.Launched = true;
            r.Gearing = Floor(r.Gearing) * 0.05 * r.Revs;
            r.Grip = Floor(r.Grip) - r.Revs * 0.3;
            return;
        case RaceKey::Up:
            r.Revs += r.RevStep;
            r.TicksSinceGas = 0;
            return;
        case RaceKey::Ctrl:
            if (!r.Running()) return;
            if (c.NitrousBottles > 0 && c.Workshop.IsDone(WorkshopJob::ilokaasu) && !r.NitrousVisible &&
                r.LightTicks >= kLaunchTicks) {
                r.NitrousVisible = true;
                r.NitrousUsed = true;
                r.RiskPoints = Floor(r.RiskPoints + 100);
                ctx_.Game.Adjustments().NitrousUsed();
                c.NitrousBottles -= 1;
            }
            return;
    }
}

// --- the run ---

void QuarterMileRace::RunTick() {
    const CareerState& c = ctx_.Career;
    auto& r = state_;
    if (!r.RunTimer.Running) return;
    const double playerFrom = r.PlayerTop;
    const double rivalFrom = r.RivalTop;
    const int clockFrom = r.Clock;

    // What may break this tick.
    const double breakRoll = static_cast<double>(IntRnd(ctx_.Random, 1150000)) - r.RiskPoints * 3;
    const int kind = 1 + static_cast<int>(IntRnd(ctx_.Random, 8));
    const double sabotageRoll = static_cast<double>(IntRnd(ctx_.Random, 4000)) - r.SabotageLevel;
    if (breakRoll < 1) Breakdown(kind);

    // The gears. The engine note is the only part that listens to the sound switch.
    SetEnginePitch();
    r.Revs = static_cast<int>(RoundHalfEven(r.Revs + (r.Power * 0.6 + r.Gearing - r.GearTicks * 5) * 0.01));
    if (r.Revs > r.RevThreshold) {
        r.Revs = 5;
        r.GearTicks += 1;
        if (IntRnd(ctx_.Random, 4) == 0) {
            ctx_.Sound.PlayRaceEffect(kBackfire);
            r.Grip = Floor(r.Grip) - 1;
        }
        if (!c.Part(PartKind::Turbo).empty()) ctx_.Sound.PlayRaceEffect(kBlowOff);
    }

    // The rival is long gone: the player may give up.
    if (r.RivalTop > strip::kAbortShows) r.AbortVisible = true;

    // Sabotage, worn tyres and fuel.
    if (sabotageRoll < 1 && !r.OilSpill.Visible) SabotageStrike();
    WornTyres();
    BurnFuel();

    // The rival may go now.
    if (kind == 1) r.RivalReleased = 1;

    // Speeds.
    const double push = r.PlayerTop < r.Grip * 10 ? static_cast<double>(RoundHalfEven(r.Grip * 0.7)) : 0.0;
    if (r.PlayerSpeed <= Floor(r.Power * 1.5))
        r.PlayerSpeed = Accelerated(r.PlayerSpeed, r.Gearing * r.Power * 0.005 + push);
    if (r.RivalReleased == 1 && r.RivalSpeed <= Floor(r.RivalHorsepower * 1.5))
        r.RivalSpeed = Accelerated(r.RivalSpeed, r.RivalRatio * r.RivalHorsepower * 0.007);

    // The oil spreads for fifteen ticks.
    if (r.OilCounter > 0) {
        r.OilCounter += 1;
        r.OilSpill.Width += 15;
        r.OilSpill.Height += 15;
        r.OilSpill.Left -= 5;
        if (r.OilCounter > 15) r.OilCounter = 0;
    }

    // Rubber on the strip.
    if (r.PlayerTop < r.Gearing * r.Power * 0.5 - r.Grip * 20)
        for (int i = 0; i < 2; ++i) r.Marks[static_cast<std::size_t>(i)].Height += r.PlayerSpeed;
    if (r.RivalReleased == 1 && r.RivalTop < r.RivalRatio * r.RivalHorsepower * 0.5)
        for (int i = 2; i < 4; ++i) r.Marks[static_cast<std::size_t>(i)].Height += r.RivalSpeed;

    // Nitrous.
    const double nozzle = ctx_.Game.Adjustments().Settings().NitrousNozzle;
    if (r.NitrousVisible && r.NitrousWidth > nozzle * 6 + 25) {
        r.PlayerTop = Floor(r.PlayerTop) + r.NitrousPush + nozzle * 3;
        r.NitrousWidth -= nozzle * 6 + 25;
        r.RiskPoints = Floor(r.RiskPoints) + Floor(r.NitrousPush * 0.5);
    }

    // The hare jumps for its life.
    if (r.HareOut && !r.HareHit && r.PlayerTop + strip::kCarHeight > strip::kHareTop) {
        r.HareHit = true;
        ctx_.Sound.PlayRaceEffect(kBackfire);
    }

    // Both cars move; the clock runs.
    r.PlayerTop += Floor(r.PlayerSpeed);
    if (r.RivalReleased == 1) r.RivalTop += Floor(r.RivalSpeed);
    if (!r.ClockUnknown) r.Clock += 1;
    TraceRun(playerFrom, rivalFrom, clockFrom);

    // Over the line.
    if (r.PlayerTop > strip::kFinish) Finish();
}

// --- what goes wrong ---

void QuarterMileRace::Breakdown(int kind) {
    CareerState& c = ctx_.Career;
    auto& r = state_;
    bool happens = false;
    switch (kind) {
        case 1: happens = !c.Part(PartKind::Engine).empty(); break;
        case 2: happens = !c.Part(PartKind::Head).empty(); break;
        case 3: happens = !c.Part(PartKind::Cam).empty(); break;
        case 4:
            happens = c.Workshop.IsOffered(WorkshopJob::lukko) && !c.Part(PartKind::FinalDrive).empty();
            break;
        case 5: happens = !c.Part(PartKind::Turbo).empty(); break;
        case 6: happens = !c.Part(PartKind::Gearbox).empty(); break;
        case 7: happens = c.FrontClearance + c.RearClearance < 25 && !r.PipeOff; break;
        case 8: happens = !c.Part(PartKind::Intake).empty() && r.NitrousVisible; break;
        default: return;
    }
    if (!happens) return;

    const BreakdownKind& what = kBreakdowns[static_cast<std::size_t>(kind - 1)];
    r.Result.Breakdowns.emplace_back(what.Text);
    if (what.TakesPart) c.Part(what.Part).clear();
    switch (kind) {
        case 1: case 2: case 3: r.Power = 30; break;
        case 4: r.Power = 20; break;
        case 5: r.Power = Floor(r.Power * 0.4); break;
        case 6: r.Power = Floor(r.Power / 2); break;
        default: r.Power = Floor(r.Power * 0.7); break;
    }
    if (kind != 7) {
        r.RiskPoints = Floor(r.RiskPoints) - 1000;
        r.PlayerSpeed = 0;
        r.AbortVisible = true;
    }
    if (kind == 1 || kind == 2 || kind == 3 || kind == 6) ctx_.Sound.PlayRaceEffect(kEngineDies, true);

    const double spillTop = r.PlayerTop + strip::kCarHeight - 40;
    const double spillLeft = r.PlayerLeft + 50;
    if (kind == 7) {
        r.PipeOff = true;
        r.Pipe = StripItem{true, r.PlayerLeft + strip::kCarWidth / 2.0, r.PlayerTop, 210, 816};
    } else if (kind == 5 || kind == 8) {
        r.Debris = StripItem{true, spillLeft, spillTop, 600, 680};
    } else {
        r.OilSpill.Visible = true;
        r.OilSpill.Top = spillTop;
        r.OilSpill.Left = spillLeft;
        r.OilCounter = 1;
    }
}

void QuarterMileRace::SabotageStrike() {
    auto& r = state_;
    r.RivalHorsepower = static_cast<int>(Floor(r.RivalHorsepower * (1 + IntRnd(ctx_.Random, 9)) * 0.1));
    r.RivalSpeed = static_cast<float>(Floor(r.RivalSpeed * 0.9));
    r.RivalRatio = static_cast<double>(Floor(r.RivalRatio * 0.9));
    r.OilSpill.Visible = true;
    r.OilSpill.Top = r.RivalTop + strip::kCarHeight - 40;
    r.OilSpill.Left = r.RivalLeft + 50;
    r.OilCounter = 1;
    r.SabotageLevel = Floor(r.SabotageLevel) + 2000;
}

void QuarterMileRace::WornTyres() {
    const CareerState& c = ctx_.Career;
    auto& r = state_;
    if (!(c.TyreWear < 1 && r.PlayerTop > 500 && r.PlayerLeft > 0 && r.RivalLeft > r.PlayerLeft)) return;
    const double v = r.PlayerSpeed;
    r.PlayerLeft = Floor(r.PlayerLeft) + Floor(v * ctx_.Random.Rnd()) - Floor(v * 0.5);
    r.Power = Floor(r.Power * 0.9);
    r.AbortVisible = true;
    if (!r.TyresGone) {
        r.TyresGone = true;
        ctx_.Sound.PlayRaceEffect(kBang);
        StopEngine();
        ctx_.Sound.PlayRaceEffect(kFlatTyre, true);
    }
}

void QuarterMileRace::BurnFuel() {
    CareerState& c = ctx_.Career;
    auto& r = state_;
    if (c.TankRoom < kTankEmpty)
        c.TankRoom = static_cast<float>(Floor(c.TankRoom) + c.Consumption * 0.2 + Floor(r.Power * 0.02) + r.Gearing * 0.4);
    if (c.TankRoom >= kTankEmpty) {
        r.Power = Floor(r.Power * 0.8);
        r.AbortVisible = true;
        StopEngine();
    }
}

// --- the end ---

void QuarterMileRace::ApplyVerdict(const RaceVerdict& verdict) {
    auto& r = state_;
    r.Prize = verdict.Prize;
    r.Result.Winner = verdict.Winner;
    r.Result.WinnerColour = verdict.Colour;
    if (verdict.Cheer) ctx_.Sound.PlayRaceEffect(kCrowd);
}

void QuarterMileRace::Finish() {
    CareerState& c = ctx_.Career;
    auto& r = state_;
    ctx_.Game.PointsTables().SpendSabotageOrder();
    r.RunTimer.Stop();
    r.End = RaceEnd::Finish;

    const bool deadHeat = r.PlayerTop == r.RivalTop;
    const bool playerAhead = r.PlayerTop > r.RivalTop;
    const RaceVerdict verdict = settlement_->Settle(RaceEnd::Finish, playerAhead, deadHeat);

    if (c.TyreWear < 1) {
        r.Result.Breakdowns.emplace_back("Kumet räjähtivät");
        c.Part(PartKind::Tyre).clear();
    }
    if (c.TankRoom >= kTankEmpty) r.Result.Breakdowns.emplace_back("Bensa loppui");
    if (!c.FuelContractOpen) c.TankRoom = 0;
    r.AbortVisible = false;

    // Top speed from the last speed value, and the records in tenths.
    const double v = r.PlayerSpeed;
    r.TopSpeed = static_cast<int>(Floor(TopSpeedFactor(v) * v) + IntRnd(ctx_.Random, 4) - 2);
    if (r.NitrousUsed) r.TopSpeed += 15;
    if (r.TopSpeed * 10 > r.Records.Speed * 10) r.Records.Speed = r.TopSpeed;
    // Whole hundredths: ticks × 0,65 s plus the reaction, never a float's 12,3999.
    const int time = r.Clock * 65 + r.ReactionHundredths;
    if (time / 10 < r.Records.TimeHundredths / 10) r.Records.TimeHundredths = time;
    r.Result.Time = Hundredths(time);
    r.Result.TopSpeed = std::to_string(r.TopSpeed);

    ApplyVerdict(verdict);
    OpenResultPanel();
    SendNews(playerAhead, !playerAhead && !deadHeat);
}

void QuarterMileRace::SendNews(bool playerAhead, bool rivalAhead) {
    const int roll = 1 + static_cast<int>(IntRnd(ctx_.Random, 4));
    if (!state_.OilSpill.Visible) return;
    if ((rivalAhead && roll <= 3) || (playerAhead && roll == 4)) {
        ctx_.News.Post(NewsText(roll, ctx_.Career.DriverTeamName));
        // Under the race screen until the race is closed, then over the hub.
        ctx_.Game.Magazine().Show();
    }
}

void QuarterMileRace::RivalWinsAtLine() {
    auto& r = state_;
    ctx_.Game.PointsTables().SpendSabotageOrder();
    const RaceVerdict verdict = settlement_->Settle(RaceEnd::RivalFirst, false, false);
    const double v = r.PlayerSpeed;
    r.TopSpeed = static_cast<int>(Floor(TopSpeedFactor(v) * v));
    r.Result.Time = std::to_string(Floor(r.Clock * 0.65));
    r.Result.TopSpeed = std::to_string(r.TopSpeed);
    ApplyVerdict(verdict);
    r.LightBoardVisible = false;
    r.StartTimer.Stop();
    r.End = RaceEnd::RivalFirst;
    OpenResultPanel();
}

void QuarterMileRace::RivalJumpsStart() {
    auto& r = state_;
    ctx_.Host.Message("Vastustaja otti varaslähdön! Korjasit koko potin");
    r.RivalTop += 20;
    r.RivalHorsepower = 0;
    r.RivalSpeed = 0;
    r.PlayerTop = 8001;
    // The red lights stay up over the jumped start.
    r.StartTimer.Stop();
    r.RunTimer.Stop();
    r.PlayerSpeed = 0;
    r.Clock = 0;
    r.TopSpeed = 0;
    r.End = RaceEnd::RivalJumpStart;
    const RaceVerdict verdict = settlement_->Settle(RaceEnd::RivalJumpStart, true, false);
    r.Result.Time = "0";
    r.Result.TopSpeed = "0";
    ApplyVerdict(verdict);
    OpenResultPanel();
}

void QuarterMileRace::Abort() {
    auto& r = state_;
    if (!r.AbortVisible) return;
    r.StartTimer.Stop();
    r.RunTimer.Stop();
    r.ClockUnknown = true;
    r.Result.Time = "?";
    r.Result.TopSpeed = "?";
    r.Prize = 0;
    r.AbortVisible = false;
    r.End = RaceEnd::Aborted;
    OpenResultPanel();
}

void QuarterMileRace::OpenResultPanel() {
    auto& r = state_;
    // The car idles while the result is read; "Sulje" silences it.
    if (ctx_.Sound.EffectsOn()) {
        for (int slot : {kEngine, kTurbo}) {
            ctx_.Sound.Race().SelectSlot(slot);
            ctx_.Sound.Race().SetSamplePlaybackRate(EnginePlaybackRate(1));
        }
    }
    r.Result.Visible = true;
    r.Result.Prize = std::to_string(r.Prize);
    r.Result.Reaction = Hundredths(r.ReactionHundredths);
    if (r.Result.Time.empty()) r.Result.Time = std::to_string(r.Clock);
    if (r.Result.TopSpeed.empty()) r.Result.TopSpeed = std::to_string(r.TopSpeed);
    r.Result.RecordTime = Hundredths(r.Records.TimeHundredths);
    r.Result.RecordSpeed = std::to_string(r.Records.Speed);
    AddSlip();
}

void QuarterMileRace::Close() {
    if (!state_.Result.Visible) return;
    StopSounds();
    ctx_.Sound.PlayEffect(kClick);
    state_.Result.Visible = false;
    state_.Clock = 0;
    if (settlement_) settlement_->Close();
}

void QuarterMileRace::ClearLastFigures() {
    state_.Result.Time = "0";
    state_.Result.TopSpeed = "0";
    state_.Result.Prize = "0";
    state_.Prize = 0;
}

// --- the time slip ---

// The clock of the slip is the result's: a tick of the race is 0,65 s, and
// the time so far is the ticks plus the reaction, so the finish reads what the
// panel reads. Before the player's launch the lights' ticks stand in for the
// reaction, as they are what the reaction will be read from.
void QuarterMileRace::TraceRival(double from, int clockFrom, int startTime) {
    const double timeFrom = startTime + clockFrom * 65.0;
    rivalTrace_.MarkStart(timeFrom);
    rivalTrace_.Moved(from, state_.RivalTop, timeFrom, startTime + state_.Clock * 65.0, state_.RivalSpeed);
}

void QuarterMileRace::TraceRun(double playerFrom, double rivalFrom, int clockFrom) {
    const auto& r = state_;
    if (r.ClockUnknown) return;
    const double timeFrom = r.ReactionHundredths + clockFrom * 65.0;
    const double timeTo = r.ReactionHundredths + r.Clock * 65.0;
    playerTrace_.MarkStart(r.ReactionHundredths);
    playerTrace_.Moved(playerFrom, r.PlayerTop, timeFrom, timeTo, r.PlayerSpeed);
    if (r.RivalReleased == 1) {
        rivalTrace_.MarkStart(timeFrom);
        rivalTrace_.Moved(rivalFrom, r.RivalTop, timeFrom, timeTo, r.RivalSpeed);
    }
}

namespace {

// A speed figure of the run as the panel's top speed reads it.
int SpeedOnPanelScale(double v) { return static_cast<int>(Floor(TopSpeedFactor(v) * v)); }

// The times at the markers, and the speeds through the eighth and the trap:
// the trap as given, the eighth on the same scale in proportion to the
// speeds the car passed the two at.
void FillSlipLane(SlipLane& lane, const MarkerTrace& trace, std::optional<int> trap) {
    lane.SplitHundredths = trace.SplitHundredths();
    const std::size_t eighth = 2, line = trace.Count() - 1;
    if (!trap && trace.At(line)) trap = SpeedOnPanelScale(trace.At(line)->Speed);
    lane.TrapSpeed = trap;
    if (!trace.At(eighth)) return;
    const double v = trace.At(eighth)->Speed;
    if (trap && trace.At(line) && trace.At(line)->Speed > 0)
        lane.EighthSpeed = static_cast<int>(RoundHalfEven(*trap * v / trace.At(line)->Speed));
    else
        lane.EighthSpeed = SpeedOnPanelScale(v);
}

}  // namespace

void QuarterMileRace::AddSlip() {
    const CareerState& c = ctx_.Career;
    const auto& r = state_;
    TimeSlip slip = NewSlip(SlipKind::QuarterMile, CardHeading(), c, r.PlayerCar);
    SlipLane& me = slip.Lane1;
    me.FalseStart = r.End == RaceEnd::FalseStart;
    me.Aborted = r.End == RaceEnd::Aborted;
    if (r.Launched) me.ReactionHundredths = r.ReactionHundredths;
    FillSlipLane(me, playerTrace_, r.End == RaceEnd::Finish ? std::optional<int>(r.TopSpeed) : std::nullopt);

    SlipLane& rival = slip.Lane2;
    rival.Ran = true;
    rival.Driver = "Vastustaja";
    rival.Car = r.RivalCar;
    rival.CarName = SlipCarName(r.RivalCar);
    rival.FalseStart = r.End == RaceEnd::RivalJumpStart;
    if (rivalTrace_.Start()) rival.ReactionHundredths = static_cast<int>(RoundHalfEven(*rivalTrace_.Start()));
    FillSlipLane(rival, rivalTrace_, std::nullopt);

    slip.Won = r.Result.WinnerColour == LabelColour::Green;
    slip.RivalWon = !slip.Won && r.End != RaceEnd::Aborted && r.Result.WinnerColour == LabelColour::Red;
    // A pass run to the line counts for the car's own records.
    if (r.End == RaceEnd::Finish)
        slip.NewPersonalBest = ctx_.Game.Records().QuarterMilePass(r.PlayerCar, r.Clock * 65 + r.ReactionHundredths, r.TopSpeed);
    ctx_.Game.TimeSlips().Add(std::move(slip));
}

std::string QuarterMileRace::CardHeading() const {
    return settlement_ ? settlement_->CardHeading(state_.Result.Visible) : std::string();
}

}  // namespace kirivo
