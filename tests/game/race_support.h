#pragma once
// A career with a car bought from the dealer, ready for the quarter mile, and
// ticks with scripted rolls.
#include <string_view>

#include "cars/car_catalogue.h"
#include "cars/dealer.h"
#include "racing/division_season.h"
#include "racing/quarter_mile.h"
#include "shell/start_screen.h"
#include "test_support.h"

namespace kirivo::testing {

struct RaceFixture : GameFixture {
    explicit RaceFixture(std::string_view car = "Picture1", int difficulty = 1) {
        game.StartScreen().NewCareer("Pelaaja", difficulty, 1980);
        game.Career().DriverTeamName = "Kuski - Tiimi";
        CarId id = FindCarByKey(car);
        game.Career().Money = CarModelOf(id).Price;
        game.Dealer().Open();
        game.Dealer().ClickCar(id);
        game.Dealer().Close();
        game.Career().Money = 10000;
        host.Messages.clear();
    }
    CareerState& c() { return game.Career(); }
    const QuarterMileRaceState& race() { return game.Race().State(); }
    QuarterMileRaceState& setRace() { return game.Race().StateForTests(); }

    // Starts a division race with a quiet set-up: first background, no hare,
    // no rival sticker; the rolls the car does not use are dropped.
    void Start() {
        random.Script({0.0, 0.5, 0.0, 0.0, 0.9, 0.9});
        game.DivisionSeason().StartRace();
        random.ClearScript();
    }
    // One tick of the lights with the rival neither leaving early nor jumping.
    // A blip of the gas in the last few ticks rolls for a pop first (`pop`;
    // the default makes none).
    void Light(double launch = 0.99, double jump = 0.5, double pop = 0.99) {
        if (race().Revs > 5 && race().TicksSinceGas < 7) random.Script({pop});
        random.Script({launch, jump});
        game.Race().StartTick();
        random.ClearScript();
    }
    void LightsTo(int ticks) {
        while (race().LightTicks < ticks && race().StartTimer.Running) Light();
    }
    void Launch(int atTicks = 70) {
        LightsTo(atTicks);
        game.Race().KeyDown(RaceKey::Space);
    }
    // One tick of the run: breakdown roll, breakdown kind, sabotage roll, then `more`.
    void Run(double breakRoll = 0.9, double kind = 0.9, double sabotage = 0.9, std::initializer_list<double> more = {}) {
        random.Script({breakRoll, kind, sabotage});
        random.Script(more);
        game.Race().RunTick();
        random.ClearScript();
    }
    // Quiet ticks to the end. Whatever else a tick rolls for (a gear change's
    // pop, a thrown car's slide, the top speed and the news at the line) comes
    // out in the middle of its range; what is left over is dropped.
    void RunToEnd(int limit = 5000) {
        for (int i = 0; i < limit && race().RunTimer.Running; ++i) Run(0.9, 0.9, 0.9, {0.5, 0.5, 0.5, 0.5});
    }
};

}  // namespace kirivo::testing
