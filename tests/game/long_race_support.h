#pragma once
// A career with a car bought from the dealer, ready for the 1000 m series,
// and ticks of the lights and the run with scripted rolls.
#include <initializer_list>
#include <string_view>

#include "cars/adjustments.h"
#include "race_support.h"
#include "racing/long_race.h"
#include "racing/long_season.h"

namespace kirivo::testing {

struct LongRaceFixture : RaceFixture {
    explicit LongRaceFixture(std::string_view car = "Picture1", int difficulty = 1) : RaceFixture(car, difficulty) {}
    const LongRaceState& lr() { return game.LongRace().State(); }
    LongRaceState& setLr() { return game.LongRace().StateForTests(); }
    AdjustmentSettings& settings() { return game.Adjustments().SettingsForTests(); }

    // The hub's 1000 m button; `sticker` rolls for the rival's sticker (the
    // default gives none), `logo` picks it when there is one.
    void Start(double sticker = 0.0, double logo = 0.0) {
        random.Script({sticker, logo});
        game.LongRace().Start();
        random.ClearScript();
    }
    void LightsTo(int ticks) {
        while (lr().LightTicks < ticks && lr().LightTimer.Running) game.LongRace().LightsTick();
    }
    // Green, and Space at once.
    void Launch() {
        LightsTo(4);
        game.LongRace().KeyDown(LongRaceKey::Space);
    }
    // One tick of the run: the breakdown roll and its row, then `more`
    // (the board's new place and advert, a thrown car, the rival's wobble).
    void Run(double breakRoll = 0.9, double row = 0.9, std::initializer_list<double> more = {}) {
        random.Script({breakRoll, row});
        random.Script(more);
        game.LongRace().RunTick();
        random.ClearScript();
    }
    // The run to its end with nothing breaking; whatever else a tick rolls for
    // comes out in the middle of its range.
    void RunToEnd(int limit = 5000) {
        for (int i = 0; i < limit && lr().RunTimer.Running; ++i) Run(0.9, 0.9, {0.5, 0.5, 0.5, 0.5});
    }
    // Both cars placed on the road, rolling at the same speed with no power to
    // gain more, so only the rules of the tick under test move them.
    void Place(double playerTop, double playerLeft, double rivalTop, double rivalLeft, int sideSpeed) {
        LongRaceState& r = setLr();
        r.PlayerTop = playerTop;
        r.PlayerLeft = playerLeft;
        r.RivalTop = rivalTop;
        r.RivalLeft = rivalLeft;
        r.SideSpeed = sideSpeed;
        r.PlayerSpeed = r.RivalSpeed = 10;
        r.Power = r.RivalPower = 0;
        r.PlayerRaceValue = r.RivalRaceValue = 0;
    }
    // The result panel's "Sulje": the rivals gain `gains`, rival k is drawn next.
    void Close(std::initializer_list<double> gains = {0, 0, 0, 0, 0, 0, 0, 0, 0}, double next = 0.0) {
        setLr().Result.Visible = true;
        random.Script(gains);
        random.Script({next});
        game.LongRace().Close();
        random.ClearScript();
    }
};

}  // namespace kirivo::testing
