#pragma once
// A career with a car bought from the dealer, ready for the quarter mile, and
// ticks with scripted rolls.
#include <string_view>

#include "cars/car_catalogue.h"
#include "test_support.h"

namespace kirivo::testing {

struct RaceFixture : GameFixture {
    explicit RaceFixture(std::string_view car = "Picture1", int difficulty = 1) {
        game.NewCareer("Pelaaja", difficulty, 1980);
        game.Career.DriverTeamName = "Kuski - Tiimi";
        CarId id = FindCarByKey(car);
        game.Career.Money = CarModelOf(id).Price;
        game.OpenDealer();
        game.DealerClickCar(id);
        game.CloseDealer();
        game.Career.Money = 10000;
        host.Messages.clear();
    }
    CareerState& c() { return game.Career; }
    QuarterMileRace& race() { return game.Race; }

    // Starts a division race with a quiet set-up: first background, no hare,
    // no rival sticker; the rolls the car does not use are dropped.
    void Start() {
        random.Script({0.0, 0.5, 0.0, 0.0, 0.9, 0.9});
        game.StartDivisionRace();
        random.ClearScript();
    }
    // One tick of the lights with the rival neither leaving early nor jumping.
    void Light(double launch = 0.99, double jump = 0.5) {
        random.Script({launch, jump});
        game.RaceStartTick();
        random.ClearScript();
    }
    void LightsTo(int ticks) {
        while (c().LightTicks < ticks && race().StartTimerRunning) Light();
    }
    void Launch(int atTicks = 70) {
        LightsTo(atTicks);
        game.RaceKeyDown(RaceKey::Space);
    }
    // One tick of the run: breakdown roll, breakdown kind, sabotage roll, then `more`.
    void Run(double breakRoll = 0.9, double kind = 0.9, double sabotage = 0.9, std::initializer_list<double> more = {}) {
        random.Script({breakRoll, kind, sabotage});
        random.Script(more);
        game.RaceRunTick();
        random.ClearScript();
    }
    void RunToEnd(int limit = 5000) {
        for (int i = 0; i < limit && race().RunTimerRunning; ++i) Run();
    }
};

}  // namespace kirivo::testing
