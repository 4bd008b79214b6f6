// The quarter-mile duel: set-up on entry, the lights, the keys, the run tick
// by tick, what breaks on the way, and the result panel.
#include "racing/quarter_mile.h"

#include <algorithm>
#include <array>

#include "common/decimal.h"
#include "common/rounding.h"
#include "game.h"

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

// Prize for a won division race.
int DivisionPrize(const std::string& division) {
    if (division == "Funny") return 1300;
    if (division == "TopFuel") return 1500;
    if (division == "5") return 100;
    if (division == "4") return 200;
    if (division == "3") return 300;
    if (division == "2") return 600;
    return NumericValue(division) < 2 ? 1000 : 0;
}

// Top speed factor by the final speed value.
double TopSpeedFactor(double v) {
    if (v < 101) return 1;
    if (v < 201) return 0.8;
    if (v < 301) return 0.6;
    if (v < 401) return 0.4;
    return 0.3;
}

std::string Hundredths(int h) { return FormatDecimal(h / 100.0, 2); }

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

int StripBackground(const std::string& division, int roll) {
    int offset = 0;
    if (division == "4" || division == "3") offset = 1;
    else if (division == "2") offset = 2;
    else if (division == "1" || division == "Funny") offset = 3;
    else if (division == "TopFuel") offset = 4;
    int n = 1 + roll + offset;
    return std::clamp(n, 1, 6);
}

// --- sound ---

void Game::PlayRaceEffect(int slot, bool repeat) {
    if (!Sound.EffectsOn) return;
    race_->SelectSlot(slot);
    race_->PlaySample(repeat);
}

void Game::SetEnginePitch() {
    if (!Sound.EffectsOn) return;
    double rate = EnginePlaybackRate(Career.RaceRevs);
    race_->SelectSlot(kEngine);
    race_->SetSamplePlaybackRate(rate);
    if (!Career.Part(PartKind::Turbo).empty()) {
        race_->SelectSlot(kTurbo);
        race_->SetSamplePlaybackRate(rate);
    }
}

void Game::StopRaceEngine() {
    for (int slot : {kEngine, kTurbo}) {
        race_->SelectSlot(slot);
        race_->StopSample();
    }
}

void Game::StopRaceSounds() {
    for (int slot = 1; slot <= SoundPlayer::kSlotCount; ++slot) {
        race_->SelectSlot(slot);
        race_->StopSample();
    }
}

// --- set-up ---

void Game::SetUpQuarterMile() {
    auto& c = Career;
    auto& r = Race;
    r = QuarterMileRace{};

    // 1. The strip, grander the higher the division.
    r.Background = StripBackground(c.Division, static_cast<int>(IntRnd(random_, 3)));

    // 2. The engine note.
    c.RaceRevs = 1;
    if (Sound.EffectsOn) {
        race_->SelectSlot(kEngine);
        race_->FreeSample();
        std::string path = AssetPath(EngineSampleFor(c.Cylinders, c.Horsepower));
        if (!path.empty() && race_->LoadSample(path)) race_->PlaySample(true);
        if (!c.Part(PartKind::Turbo).empty()) {
            race_->SelectSlot(kTurbo);
            race_->PlaySample(true);
        }
        SetEnginePitch();
    }

    // 3. The race screen takes over from the hub.
    c.GearTicks = 1;
    Show(Screen::Tie);
    Hide(Screen::Kirivo);

    // 4. Every race wears the tyres.
    c.TyreWear = static_cast<float>(Floor(c.TyreWear) - 1);

    // 5.–6. A clean result and the lights' timer.
    r.Clock = 0;
    r.TopSpeed = 0;
    r.Prize = 0;
    r.RivalReleased = 0;
    r.IntervalMs = static_cast<int>(Floor(Adjustments.AnimationDelay));
    r.StartTimerRunning = true;
    r.RunTimerRunning = false;

    // 7. Both cars on the line under black lights.
    r.Lights = {Light::Black, Light::Black, Light::Black};
    r.LightBoardVisible = true;
    r.PlayerCar = c.Car;
    c.PlayerRaceValue = 1;
    c.RivalRaceValue = 1;
    c.LightTicks = 0;
    r.PlayerTop = 0;
    r.RivalTop = 0;
    r.PlayerLeft = strip::kPlayerLeft;
    r.RivalLeft = strip::kRivalLeft;
    r.OilSpill = StripItem{false, 0, 0, 200, 100};
    r.OilCounter = 0;
    r.NitrousWidth = strip::kNitrousFull;
    r.NitrousVisible = false;
    r.AbortVisible = false;
    r.RivalCar = c.RivalCar;
    r.TicksSinceGas = 1000;

    // 8. Now and then a hare sits on the strip.
    r.HareOut = IntRnd(random_, 15) == 0;

    // 9. Nitrous push by the mixture.
    r.NitrousPush = kNitrousPush[static_cast<std::size_t>(std::clamp(Adjustments.NitrousMixture, 0, 3))];

    // 10. Half the rivals carry a sponsor sticker.
    if (IntRnd(random_, 2) + 1 != 1) r.RivalSticker = static_cast<int>(IntRnd(random_, 15)) + 1;

    // 11. Tyre marks: the rival's width by its power, the player's by the tyres.
    int rivalWidth = c.RivalHorsepower < 110 ? 60 : c.RivalHorsepower < 250 ? 75 : c.RivalHorsepower < 400 ? 90 : 100;
    double playerMarkTop = c.Workshop.IsOffered(WorkshopJob::lukko) ? 120 : 500;
    const double playerMarkLefts[2] = {r.PlayerLeft + 90, r.PlayerLeft + strip::kCarWidth - 90 - PlayerMarkWidth};
    const double rivalMarkLefts[2] = {r.RivalLeft + 90, r.RivalLeft + strip::kCarWidth - 90 - rivalWidth};
    for (int i = 0; i < 2; ++i) {
        r.Marks[i] = StripItem{false, playerMarkLefts[i], playerMarkTop, static_cast<double>(PlayerMarkWidth), 0};
        r.Marks[2 + i] = StripItem{false, rivalMarkLefts[i], 500, static_cast<double>(rivalWidth), 0};
    }
    if (c.Workshop.IsDone(WorkshopJob::lukko)) {
        r.Marks[0].Visible = r.Marks[1].Visible = true;
    } else {
        // An open differential leaves one black line.
        r.Marks[IntRnd(random_, 2) == 0 ? 0 : 1].Visible = true;
    }
    switch (IntRnd(random_, 4)) {
        case 0: r.Marks[3].Visible = true; break;
        case 1: r.Marks[2].Visible = true; break;
        default: r.Marks[2].Visible = r.Marks[3].Visible = true; break;
    }

    // 12. What the engine is asked to take decides how likely it breaks.
    double risk = c.Horsepower * 3.0;
    if (c.Workshop.IsDone(WorkshopJob::rajoitin)) risk += 200;
    if (c.Workshop.IsDone(WorkshopJob::lukko)) risk += 40;
    if (c.Workshop.IsDone(WorkshopJob::laskettu)) risk += 100;
    if (c.Workshop.IsDone(WorkshopJob::avarrettu)) risk += 50;
    for (const auto& b : kBoostRisk)
        if (std::abs(c.BoostPressure - b.Bar) < 1e-6) risk += b.Points;
    if (Adjustments.NitrousCheckDue) risk = Floor(risk) + 250;
    if (risk > 100 && c.Workshop.IsDone(WorkshopJob::mannat)) risk = Floor(risk) - 100;
    if (risk > 50 && !c.Part(PartKind::Cooler).empty()) risk = Floor(risk) - 50;
    if (c.Difficulty == 1) risk += 200;
    else if (c.Difficulty == 0) risk = Floor(Floor(risk) / 2.0);
    r.RiskPoints = risk;

    // 13. How fast the revs climb with a press and fall without one.
    c.RevStep = c.Horsepower > 600 ? 3 : c.Horsepower > 200 ? 2 : 1;
    if (c.Workshop.IsDone(WorkshopJob::laskettu) && c.Workshop.IsDone(WorkshopJob::avarrettu) &&
        c.Workshop.IsDone(WorkshopJob::venttiilit) && c.Workshop.IsDone(WorkshopJob::vauhtipyora))
        c.RevStep += 1;

    // 14.–16. The car's figures for this race, the sponsor's pay, the sticker.
    r.Hp = c.Horsepower;
    r.Vali = c.Ratio;
    r.Pito = c.Grip;
    c.Money += static_cast<std::int32_t>(Floor(c.SponsorPay));
    r.PlayerSticker = c.SponsorIndex;

    // 17. A bought sabotage: caught or not, the rival's car has been got at.
    if (Tables.SabotageOrdered) {
        if (IntRnd(random_, 4) == 0) {
            host_.Message(
                "Jäit sabotoinnista kiinni. Menetit edelliset pisteesi, ja tämän kisan jälkeen moottorisi.Lisäksi sait "
                "2000 mk sakot!!");
            c.Money -= 2000;
            c.Part(PartKind::Engine).clear();
            c.PlayerPoints = 0;
        }
        c.RivalHorsepower = static_cast<std::int32_t>(Floor(c.RivalHorsepower * 0.3));
        c.RivalRatio -= 0.2;
        r.SabotageLevel = 50;
        Tables.SabotageButtonEnabled = true;
    } else {
        r.SabotageLevel = 0;
    }
}

// --- the lights ---

void Game::RaceStartTick() {
    auto& c = Career;
    auto& r = Race;
    if (!r.StartTimerRunning) return;

    // 1. The engine follows the revs; a blip of the throttle may pop.
    SetEnginePitch();
    if (c.RaceRevs > 5 && r.TicksSinceGas < 7) {
        // Drawn with the sound off too, so the switch never changes a race.
        if (IntRnd(random_, 4) == 0) PlayRaceEffect(kBackfire);
    }
    ++r.TicksSinceGas;

    // 2. Revs at the line.
    const bool limiter = !c.Workshop.IsDone(WorkshopJob::rajoitin);
    if (Adjustments.ConstantRevs) {
        c.RaceRevs = 20;
    } else {
        if (Adjustments.DigitalChecked) {
            if (limiter && c.RaceRevs > 26) {
                r.RiskPoints = Floor(r.RiskPoints) + 1;
                c.RaceRevs = 25;
            } else if (!limiter && c.RaceRevs > 28) {
                r.RiskPoints = Floor(r.RiskPoints) + 4;
                c.RaceRevs = 28;
            }
        } else {
            if (c.RaceRevs > 24) r.RiskPoints = Floor(r.RiskPoints) + 1;
            if (limiter && c.RaceRevs > 26) {
                r.RiskPoints = Floor(r.RiskPoints) + 2;
                c.RaceRevs = 25;
            }
            if (c.RaceRevs > 28) {
                r.RiskPoints = Floor(r.RiskPoints) + 5;
                c.RaceRevs = 28;
            }
        }
        if (c.RaceRevs >= 0) c.RaceRevs -= c.RevStep;
    }

    // 3.–4. The tick, the rival's launch roll and its jump roll.
    c.LightTicks = static_cast<float>(Floor(c.LightTicks) + 1);
    const int launchRoll = static_cast<int>(IntRnd(random_, 5)) - c.Difficulty;
    const int jumpRoll = 1 + static_cast<int>(IntRnd(random_, 30));

    // 5. Three reds, a second apart.
    const int ticks = static_cast<int>(c.LightTicks);
    if (ticks == 20 || ticks == 40 || ticks == 60) {
        r.Lights[static_cast<std::size_t>(ticks / 20 - 1)] = Light::Red;
        PlayRaceEffect(kLight);
        if (ticks == 60) Tables.SabotageOrdered = false;
    }

    // 6.–7. Green, unless the rival could not wait.
    if (ticks == 80) {
        if (r.Lights[2] == Light::Red && jumpRoll == 1) {
            RivalJumpsStart();
            return;
        }
        r.Lights = {Light::Green, Light::Green, Light::Green};
        PlayRaceEffect(kGreen);
    }

    // 8. The rival may be off before the player.
    if (r.Lights[0] == Light::Green && launchRoll == 1 && r.RivalReleased == 0) r.RivalReleased = 1;
    if (r.RivalReleased == 0 || r.Lights[0] != Light::Green) return;

    // 9. The rival drives.
    if (c.RivalRaceValue <= Floor(c.RivalHorsepower * 1.5))
        c.RivalRaceValue = static_cast<float>(Floor(c.RivalRaceValue) + c.RivalRatio * c.RivalHorsepower * 0.007);
    if (r.RivalTop < c.RivalRatio * c.RivalHorsepower * 0.5)
        for (int i = 2; i < 4; ++i) r.Marks[static_cast<std::size_t>(i)].Height += c.RivalRaceValue;
    r.RivalTop += Floor(c.RivalRaceValue);
    r.Clock += 1;

    // 10. Still on the line when the rival is home.
    if (r.RivalTop > strip::kRivalFirst) {
        if (c.Division == "Funny" || c.Division == "TopFuel") host_.Message("Hävisit");
        RivalWinsAtLine();
    }
}

// --- keys ---

void Game::RaceKeyDown(RaceKey key) {
    auto& c = Career;
    auto& r = Race;
    switch (key) {
        case RaceKey::Space:
            if (!r.StartTimerRunning || !r.LightBoardVisible) return;
            if (c.LightTicks < kLaunchTicks) {
                // False start.
                r.StartTimerRunning = false;
                r.RunTimerRunning = false;
                c.LightTicks = 0;
                r.LightBoardVisible = false;
                if (InBracket() && r.RivalTop > r.PlayerTop) {
                    r.Result.Winner = "Tipahdit cupista";
                } else {
                    r.Result.Winner = "Varaslähtö";
                    c.DivisionRacesLeft -= 1;
                }
                r.Result.WinnerColour = LabelColour::Red;
                r.End = RaceEnd::FalseStart;
                OpenResultPanel();
                return;
            }
            // Launch: the revs at the line trade acceleration against grip.
            PlayRaceEffect(kBurnout);
            c.RevThreshold = static_cast<std::int32_t>(RoundHalfEven(r.Hp * 1.5 / std::max(1, c.GearCount)));
            if (c.RaceRevs < 4) c.RaceRevs = 4;
            r.LightBoardVisible = false;
            r.StartTimerRunning = false;
            r.RunTimerRunning = true;
            r.IntervalMs = Adjustments.AnimationDelay;
            r.ReactionHundredths = static_cast<int>(c.LightTicks);
            r.Launched = true;
            r.Vali = Floor(r.Vali) * 0.05 * c.RaceRevs;
            r.Pito = Floor(r.Pito) - c.RaceRevs * 0.3;
            return;
        case RaceKey::Up:
            c.RaceRevs += c.RevStep;
            r.TicksSinceGas = 0;
            return;
        case RaceKey::Ctrl:
            if (!r.Running()) return;
            if (c.NitrousBottles > 0 && c.Workshop.IsDone(WorkshopJob::ilokaasu) && !r.NitrousVisible &&
                c.LightTicks >= kLaunchTicks) {
                r.NitrousVisible = true;
                r.NitrousUsed = true;
                r.RiskPoints = Floor(r.RiskPoints + 100);
                Adjustments.NitrousCheckDue = true;
                c.NitrousBottles -= 1;
            }
            return;
    }
}

// --- the run ---

void Game::RaceRunTick() {
    auto& c = Career;
    auto& r = Race;
    if (!r.RunTimerRunning) return;

    // 1. What may break this tick.
    const double breakRoll = static_cast<double>(IntRnd(random_, 1150000)) - r.RiskPoints * 3;
    const int kind = 1 + static_cast<int>(IntRnd(random_, 8));
    const double sabotageRoll = static_cast<double>(IntRnd(random_, 4000)) - r.SabotageLevel;
    if (breakRoll < 1) Breakdown(kind);

    // 2. The gears. The engine note is the only part that listens to the sound switch.
    SetEnginePitch();
    c.RaceRevs = static_cast<std::int32_t>(RoundHalfEven(c.RaceRevs + (r.Hp * 0.6 + r.Vali - c.GearTicks * 5) * 0.01));
    if (c.RaceRevs > c.RevThreshold) {
        c.RaceRevs = 5;
        c.GearTicks += 1;
        if (IntRnd(random_, 4) == 0) {
            PlayRaceEffect(kBackfire);
            r.Pito = Floor(r.Pito) - 1;
        }
        if (!c.Part(PartKind::Turbo).empty()) PlayRaceEffect(kBlowOff);
    }

    // 3. The rival is long gone: the player may give up.
    if (r.RivalTop > strip::kAbortShows) r.AbortVisible = true;

    // 4. Sabotage, worn tyres and fuel.
    if (sabotageRoll < 1 && !r.OilSpill.Visible) SabotageStrike();
    WornTyres();
    BurnFuel();

    // 5. The rival may go now.
    if (kind == 1) r.RivalReleased = 1;

    // 6.–8. Speeds.
    const double push = r.PlayerTop < r.Pito * 10 ? static_cast<double>(RoundHalfEven(r.Pito * 0.7)) : 0.0;
    if (c.PlayerRaceValue <= Floor(r.Hp * 1.5))
        c.PlayerRaceValue = static_cast<float>(Floor(c.PlayerRaceValue) + r.Vali * r.Hp * 0.005 + push);
    if (r.RivalReleased == 1 && c.RivalRaceValue <= Floor(c.RivalHorsepower * 1.5))
        c.RivalRaceValue = static_cast<float>(Floor(c.RivalRaceValue) + c.RivalRatio * c.RivalHorsepower * 0.007);

    // 9. The oil spreads for fifteen ticks.
    if (r.OilCounter > 0) {
        r.OilCounter += 1;
        r.OilSpill.Width += 15;
        r.OilSpill.Height += 15;
        r.OilSpill.Left -= 5;
        if (r.OilCounter > 15) r.OilCounter = 0;
    }

    // 10. Rubber on the strip.
    if (r.PlayerTop < r.Vali * r.Hp * 0.5 - r.Pito * 20)
        for (int i = 0; i < 2; ++i) r.Marks[static_cast<std::size_t>(i)].Height += c.PlayerRaceValue;
    if (r.RivalReleased == 1 && r.RivalTop < c.RivalRatio * c.RivalHorsepower * 0.5)
        for (int i = 2; i < 4; ++i) r.Marks[static_cast<std::size_t>(i)].Height += c.RivalRaceValue;

    // 11. Nitrous.
    const double nozzle = Adjustments.NitrousNozzle;
    if (r.NitrousVisible && r.NitrousWidth > nozzle * 6 + 25) {
        r.PlayerTop = Floor(r.PlayerTop) + r.NitrousPush + nozzle * 3;
        r.NitrousWidth -= nozzle * 6 + 25;
        r.RiskPoints = Floor(r.RiskPoints) + Floor(r.NitrousPush * 0.5);
    }

    // 12. The hare jumps for its life.
    if (r.HareOut && !r.HareHit && r.PlayerTop + strip::kCarHeight > strip::kHareTop) {
        r.HareHit = true;
        PlayRaceEffect(kBackfire);
    }

    // 13.–14. Both cars move; the clock runs.
    r.PlayerTop += Floor(c.PlayerRaceValue);
    if (r.RivalReleased == 1) r.RivalTop += Floor(c.RivalRaceValue);
    if (!r.ClockUnknown) r.Clock += 1;

    // 15. Over the line.
    if (r.PlayerTop > strip::kFinish) FinishRace();
}

// --- what goes wrong ---

void Game::Breakdown(int kind) {
    auto& c = Career;
    auto& r = Race;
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
        case 1: case 2: case 3: r.Hp = 30; break;
        case 4: r.Hp = 20; break;
        case 5: r.Hp = Floor(r.Hp * 0.4); break;
        case 6: r.Hp = Floor(r.Hp / 2); break;
        default: r.Hp = Floor(r.Hp * 0.7); break;
    }
    if (kind != 7) {
        r.RiskPoints = Floor(r.RiskPoints) - 1000;
        c.PlayerRaceValue = 0;
        r.AbortVisible = true;
    }
    if (kind == 1 || kind == 2 || kind == 3 || kind == 6) PlayRaceEffect(kEngineDies, true);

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

void Game::SabotageStrike() {
    auto& c = Career;
    auto& r = Race;
    c.RivalHorsepower = static_cast<std::int32_t>(Floor(c.RivalHorsepower * (1 + IntRnd(random_, 9)) * 0.1));
    c.RivalRaceValue = static_cast<float>(Floor(c.RivalRaceValue * 0.9));
    c.RivalRatio = static_cast<double>(Floor(c.RivalRatio * 0.9));
    r.OilSpill.Visible = true;
    r.OilSpill.Top = r.RivalTop + strip::kCarHeight - 40;
    r.OilSpill.Left = r.RivalLeft + 50;
    r.OilCounter = 1;
    r.SabotageLevel = Floor(r.SabotageLevel) + 2000;
}

void Game::WornTyres() {
    auto& c = Career;
    auto& r = Race;
    if (!(c.TyreWear < 1 && r.PlayerTop > 500 && r.PlayerLeft > 0 && r.RivalLeft > r.PlayerLeft)) return;
    const double v = c.PlayerRaceValue;
    r.PlayerLeft = Floor(r.PlayerLeft) + Floor(v * random_.Rnd()) - Floor(v * 0.5);
    r.Hp = Floor(r.Hp * 0.9);
    r.AbortVisible = true;
    if (!r.TyresGone) {
        r.TyresGone = true;
        PlayRaceEffect(kBang);
        StopRaceEngine();
        PlayRaceEffect(kFlatTyre, true);
    }
}

void Game::BurnFuel() {
    auto& c = Career;
    auto& r = Race;
    if (c.TankRoom < kTankEmpty)
        c.TankRoom = static_cast<float>(Floor(c.TankRoom) + c.Consumption * 0.2 + Floor(r.Hp * 0.02) + r.Vali * 0.4);
    if (c.TankRoom >= kTankEmpty) {
        r.Hp = Floor(r.Hp * 0.8);
        r.AbortVisible = true;
        StopRaceEngine();
    }
}

// --- the end ---

void Game::SettleOutcome(bool playerAhead, bool deadHeat) {
    auto& c = Career;
    auto& r = Race;
    if (InBracket() && !deadHeat) {
        if (playerAhead) c.RacesWon += 1;
        else c.RacesLost += 1;
        return;
    }
    if (deadHeat) {
        host_.Message("Tasapeli, kumpikaan ei pisteille.");
        return;
    }
    if (playerAhead) {
        int prize = DivisionPrize(c.Division);
        r.Prize = prize;
        c.PlayerPoints += 1;
        c.RacesWon += 1;
        c.Money += prize;
    } else {
        c.RacesLost += 1;
    }
}

void Game::FinishRace() {
    auto& c = Career;
    auto& r = Race;
    Tables.SabotageOrdered = false;
    r.RunTimerRunning = false;
    r.End = RaceEnd::Finish;

    const bool deadHeat = r.PlayerTop == r.RivalTop;
    const bool playerAhead = r.PlayerTop > r.RivalTop;
    SettleOutcome(playerAhead, deadHeat);

    if (c.TyreWear < 1) {
        r.Result.Breakdowns.emplace_back("Kumet räjähtivät");
        c.Part(PartKind::Tyre).clear();
    }
    if (c.TankRoom >= kTankEmpty) r.Result.Breakdowns.emplace_back("Bensa loppui");
    if (!c.FuelContractOpen) c.TankRoom = 0;
    r.AbortVisible = false;

    // Top speed from the last speed value, and the records in tenths.
    const double v = c.PlayerRaceValue;
    r.TopSpeed = static_cast<int>(Floor(TopSpeedFactor(v) * v) + IntRnd(random_, 4) - 2);
    if (r.NitrousUsed) r.TopSpeed += 15;
    if (r.TopSpeed * 10 > Records.Speed * 10) Records.Speed = r.TopSpeed;
    // Whole hundredths: ticks × 0,65 s plus the reaction, never a float's 12,3999.
    const int time = r.Clock * 65 + r.ReactionHundredths;
    if (time / 10 < Records.TimeHundredths / 10) Records.TimeHundredths = time;
    r.Result.Time = Hundredths(time);
    r.Result.TopSpeed = std::to_string(r.TopSpeed);

    if (InBracket() && !deadHeat) {
        r.Result.Winner = playerAhead ? "Pääsit jatkoon" : "Tipahdit cupista";
        r.Result.WinnerColour = playerAhead ? LabelColour::Green : LabelColour::Red;
        r.StartTimerRunning = false;
    } else {
        if (deadHeat) {
            r.Result.Winner = "Tasapeli";
            r.Result.WinnerColour = LabelColour::Normal;
        } else if (r.Prize > 0) {
            r.Result.Winner = "Voittaja : " + c.DriverTeamName;
            r.Result.WinnerColour = LabelColour::Green;
            PlayRaceEffect(kCrowd);
        } else {
            r.Result.Winner = "Hävisit kilpailun!";
            r.Result.WinnerColour = LabelColour::Red;
        }
        c.DivisionRacesLeft -= 1;
    }
    OpenResultPanel();
    SendRaceNews(playerAhead, !playerAhead && !deadHeat);
}

void Game::SendRaceNews(bool playerAhead, bool rivalAhead) {
    const int roll = 1 + static_cast<int>(IntRnd(random_, 4));
    if (!Race.OilSpill.Visible) return;
    if ((rivalAhead && roll <= 3) || (playerAhead && roll == 4)) {
        Magazine.Text = NewsText(roll, Career.DriverTeamName);
        Show(Screen::Lehti);
    }
}

void Game::RivalWinsAtLine() {
    auto& c = Career;
    auto& r = Race;
    Tables.SabotageOrdered = false;
    const double v = c.PlayerRaceValue;
    r.TopSpeed = static_cast<int>(Floor(TopSpeedFactor(v) * v));
    r.Result.Time = std::to_string(Floor(r.Clock * 0.65));
    r.Result.TopSpeed = std::to_string(r.TopSpeed);
    r.Result.WinnerColour = LabelColour::Red;
    if (InBracket()) {
        r.Result.Winner = "Tipahdit cupista";
    } else {
        r.Result.Winner = "Hävisit kilpailun!";
        c.DivisionRacesLeft = static_cast<float>(Floor(c.DivisionRacesLeft) - 1);
    }
    r.LightBoardVisible = false;
    r.StartTimerRunning = false;
    r.End = RaceEnd::RivalFirst;
    OpenResultPanel();
}

void Game::RivalJumpsStart() {
    auto& c = Career;
    auto& r = Race;
    host_.Message("Vastustaja otti varaslähdön! Korjasit koko potin");
    r.RivalTop += 20;
    c.RivalHorsepower = 0;
    c.RivalRaceValue = 0;
    r.PlayerTop = 8001;
    // The red lights stay up over the jumped start.
    r.StartTimerRunning = false;
    r.RunTimerRunning = false;
    c.PlayerRaceValue = 0;
    r.Clock = 0;
    r.TopSpeed = 0;
    r.End = RaceEnd::RivalJumpStart;
    SettleOutcome(true, false);
    r.Result.Time = "0";
    r.Result.TopSpeed = "0";
    if (InBracket()) {
        r.Result.Winner = "Pääsit jatkoon";
        r.Result.WinnerColour = LabelColour::Green;
    } else {
        r.Result.Winner = "Voittaja : " + c.DriverTeamName;
        r.Result.WinnerColour = LabelColour::Green;
        PlayRaceEffect(kCrowd);
        c.DivisionRacesLeft -= 1;
    }
    OpenResultPanel();
}

void Game::RaceAbort() {
    auto& r = Race;
    if (!r.AbortVisible) return;
    r.StartTimerRunning = false;
    r.RunTimerRunning = false;
    r.ClockUnknown = true;
    r.Result.Time = "?";
    r.Result.TopSpeed = "?";
    r.Prize = 0;
    r.AbortVisible = false;
    r.End = RaceEnd::Aborted;
    OpenResultPanel();
}

void Game::OpenResultPanel() {
    auto& r = Race;
    // The car idles while the result is read; "Sulje" silences it.
    if (Sound.EffectsOn) {
        for (int slot : {kEngine, kTurbo}) {
            race_->SelectSlot(slot);
            race_->SetSamplePlaybackRate(EnginePlaybackRate(1));
        }
    }
    r.Result.Visible = true;
    r.Result.Prize = std::to_string(r.Prize);
    r.Result.Reaction = Hundredths(r.ReactionHundredths);
    if (r.Result.Time.empty()) r.Result.Time = std::to_string(r.Clock);
    if (r.Result.TopSpeed.empty()) r.Result.TopSpeed = std::to_string(r.TopSpeed);
    r.Result.RecordTime = Hundredths(Records.TimeHundredths);
    r.Result.RecordSpeed = std::to_string(Records.Speed);
}

void Game::ThrowDice() {
    if (!RaceExtras.Dice) return;
    host_.Message(
        "Heitit karvanopat ja Wunderbaumit pihalle!! Eipä noitten takaa oikeen mitään nähnykkään...");
    RaceExtras.Dice = false;
}

}  // namespace kirivo
