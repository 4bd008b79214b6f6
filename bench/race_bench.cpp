// The headless races, the quarter mile and the 1000 m series: how many race
// ticks, and how many whole races, the rules run per second. A quarter mile
// is driven the way a player drives it: revs held near 20 at the line, the
// launch at the first allowed tick, then the run to the finish, or the abort
// once a breakdown leaves the car standing.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "cars/adjustments.h"
#include "cars/car_catalogue.h"
#include "cars/dealer.h"
#include "common/host.h"
#include "common/random.h"
#include "game.h"
#include "racing/division_season.h"
#include "racing/long_race.h"
#include "racing/quarter_mile.h"
#include "shell/game_sound.h"
#include "shell/start_screen.h"
#include "state/career_state.h"

namespace {

class QuietHost : public kirivo::Host {
public:
    void Message(const std::string&) override {}
    bool Ask(const std::string&, const std::string&) override { return false; }
};

struct Bench {
    QuietHost host;
    kirivo::Random random{2024};
    kirivo::Game game{host, random, std::filesystem::temp_directory_path(), std::filesystem::temp_directory_path()};
    kirivo::CareerState ready;
    kirivo::AdjustmentSettings readyAdjustments;

    explicit Bench(std::string_view car) {
        game.Sound().SetSwitches({game.Sound().MusicOn(), false});
        game.StartScreen().NewCareer("Penkki", 1, 1980);
        const kirivo::CarId id = kirivo::FindCarByKey(car);
        game.Career().Money = kirivo::CarModelOf(id).Price;
        game.Dealer().Open();
        game.Dealer().ClickCar(id);
        game.Dealer().Close();
        ready = game.Career();
        readyAdjustments = game.Adjustments().Settings();
    }

    // One race from the launcher to the result panel; returns the ticks it took.
    long Race() {
        // Every race from the same car and settings (the close lets air out of the tyres).
        game.Career() = ready;
        game.Adjustments().SettingsForTests() = readyAdjustments;
        game.DivisionSeason().StartRace();
        long ticks = 0;
        kirivo::QuarterMileRace& race = game.Race();
        const kirivo::QuarterMileRaceState& state = race.State();
        while (state.StartTimer.Running) {
            while (state.Revs < 20) race.KeyDown(kirivo::RaceKey::Up);
            race.StartTick();
            ++ticks;
            if (state.LightTicks >= 65) race.KeyDown(kirivo::RaceKey::Space);
        }
        while (state.RunTimer.Running && ticks < 20000) {
            race.RunTick();
            ++ticks;
            // A car that broke down and stands still is given up, as a player would.
            if (state.AbortVisible && state.PlayerSpeed < 1) race.Abort();
        }
        if (race.Running()) race.Abort();
        race.Close();
        return ticks;
    }

    // One 1000 m race from the hub's button to "Sulje": the launch at the
    // green, a touch of the arrows now and then, and the run to the line (a
    // broken or dry car still rolls home).
    long LongRace() {
        game.Career() = ready;
        game.Adjustments().SettingsForTests() = readyAdjustments;
        kirivo::LongRace& race = game.LongRace();
        const kirivo::LongRaceState& state = race.State();
        race.Start();
        long ticks = 0;
        while (state.LightTimer.Running) {
            race.LightsTick();
            ++ticks;
            if (state.LightTicks >= 4) race.KeyDown(kirivo::LongRaceKey::Space);
        }
        while (state.RunTimer.Running && ticks < 20000) {
            if (ticks % 30 == 0) race.KeyDown(ticks % 60 == 0 ? kirivo::LongRaceKey::Left : kirivo::LongRaceKey::Right);
            race.RunTick();
            ++ticks;
        }
        if (race.Running()) race.Abort();
        race.Close();
        return ticks;
    }
};

void WholeRaces(benchmark::State& state, const char* car) {
    Bench bench(car);
    long ticks = 0;
    for (auto _ : state) ticks += bench.Race();
    state.SetItemsProcessed(state.iterations());
    state.counters["ticks/s"] = benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kIsRate);
    state.counters["ticks/race"] = static_cast<double>(ticks) / static_cast<double>(state.iterations());
}

BENCHMARK_CAPTURE(WholeRaces, fiat_uno, "Picture1");
BENCHMARK_CAPTURE(WholeRaces, dodge_challenger, "Picture66");

void WholeLongRaces(benchmark::State& state, const char* car) {
    Bench bench(car);
    long ticks = 0;
    for (auto _ : state) ticks += bench.LongRace();
    state.SetItemsProcessed(state.iterations());
    state.counters["ticks/s"] = benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kIsRate);
    state.counters["ticks/race"] = static_cast<double>(ticks) / static_cast<double>(state.iterations());
}

BENCHMARK_CAPTURE(WholeLongRaces, fiat_uno, "Picture1");
BENCHMARK_CAPTURE(WholeLongRaces, dodge_challenger, "Picture66");

}  // namespace
