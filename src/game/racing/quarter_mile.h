#pragma once
// The quarter-mile duel: what the race screen `tie` holds while a race runs,
// and the strip's geometry. Everything is counted in ticks and in strip units
// (twips), so a race comes out the same however fast the timers fire.
#include <array>
#include <string>
#include <vector>

#include "cars/car_id.h"

namespace kirivo {

// The strip's geometry in its own units. The screen maps them to pixels.
namespace strip {
constexpr int kPlayerLeft = 240;      // the player's car from the strip's left edge
constexpr int kRivalLeft = 1560;      // the rival's car
constexpr int kCarWidth = 570;        // a car seen from above, nose down
constexpr int kCarHeight = 1292;
constexpr int kFinish = 8500;         // the player finishes once the car's top is past this
constexpr int kRivalFirst = 8000;     // the rival wins before the launch past this
constexpr int kAbortShows = 9000;     // past this the rival is long gone
constexpr int kNitrousFull = 900;     // width of a full nitrous bar
constexpr int kHareTop = 5100;        // where the hare sits when it is out
constexpr int kHareLeft = 300;
constexpr int kHareWidth = 480;
constexpr int kHareHeight = 544;
}  // namespace strip

enum class Light { Black, Red, Green };

// How the last race ended.
enum class RaceEnd {
    None,            // still running
    FalseStart,      // Space before the lights allowed it
    RivalFirst,      // the rival crossed while the player was still at the line
    RivalJumpStart,  // the rival jumped the green; the pot is the player's
    Finish,          // the player crossed the line
    Aborted,         // Keskeytä
};

enum class LabelColour { Normal, Green, Red };

// A picture placed on the strip (oil spill, debris, the loose pipe, a tyre mark).
struct StripItem {
    bool Visible = false;
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
};

// The result panel `Tulos` as the player reads it.
struct RaceResultPanel {
    bool Visible = false;
    std::string Winner = "Kumpi voittaa kilpailun??";  // Voittaja
    LabelColour WinnerColour = LabelColour::Normal;
    std::string Time;       // Loppuaika, seconds ("?" after an abort)
    std::string Prize;      // Palkinto, marks
    std::string Reaction;   // Reaktio, seconds
    std::string TopSpeed;   // Huippunopeus, km/h ("?" after an abort)
    std::string RecordTime;
    std::string RecordSpeed;
    std::vector<std::string> Breakdowns;  // Rikki
};

// The two records live for the whole run of the program and are not saved.
struct QuarterMileRecords {
    int TimeHundredths = 10000;  // Ennätysaika, 100 s until beaten
    int Speed = 0;               // Ennätysnopeus, km/h
};

struct QuarterMileRace {
    // Timers: Timer2 runs the start phase, Timer1 the run.
    bool StartTimerRunning = false;
    bool RunTimerRunning = false;
    int IntervalMs = 11;

    int Background = 1;  // tietausta_1..6
    CarId PlayerCar = CarId::None;
    CarId RivalCar = CarId::None;
    int PlayerSticker = 0;  // sponsor index on the player's bonnet, 0 none
    int RivalSticker = 0;   // 1..15, 0 none

    // The light board `taulu`.
    bool LightBoardVisible = false;
    std::array<Light, 3> Lights{Light::Black, Light::Black, Light::Black};

    // Cars: the top edge and left edge of each picture, in strip units.
    double PlayerTop = 0;
    double PlayerLeft = strip::kPlayerLeft;
    double RivalTop = 0;
    double RivalLeft = strip::kRivalLeft;
    int RivalReleased = 0;

    // The player's race fields hp, väli and pito.
    double Hp = 0;
    double Vali = 0;
    double Pito = 0;

    double RiskPoints = 0;
    double SabotageLevel = 0;
    int TicksSinceGas = 0;
    int ReactionHundredths = 0;  // LightTicks at the launch
    bool Launched = false;

    // The race clock `Loppuaika`: ticks while a car moves, "?" after an abort.
    int Clock = 0;
    bool ClockUnknown = false;

    // Tyre marks raita1..raita4: 1 and 2 behind the player, 3 and 4 behind the rival.
    std::array<StripItem, 4> Marks{};
    StripItem OilSpill;
    int OilCounter = 0;
    StripItem Debris;
    StripItem Pipe;
    bool PipeOff = false;  // the exhaust has come off in this race

    bool HareOut = false;
    bool HareHit = false;  // the second picture

    // Nitrous bar `Kaasua`: shown while the gas flows.
    bool NitrousVisible = false;
    double NitrousWidth = strip::kNitrousFull;
    int NitrousPush = 25;
    bool NitrousUsed = false;

    bool TyresGone = false;  // the worn tyres have thrown the car once
    bool AbortVisible = false;
    int Prize = 0;
    int TopSpeed = 0;
    RaceEnd End = RaceEnd::None;
    RaceResultPanel Result;

    bool Running() const { return StartTimerRunning || RunTimerRunning; }
};

// Rev gauge: width of the digital bar for a rev level (0..28; others clamp).
int DigitalBarWidth(int revs);

// The engine loop for a car: "äänet/mopo.wav", "äänet/s4.wav", "äänet/s6.wav" or "äänet/v8.wav".
std::string EngineSampleFor(const std::string& cylinders, int horsepower);

// Pitch of the engine loop, as a playback rate in Hz.
inline double EnginePlaybackRate(int revs) { return revs * 1900.0 + 10000.0; }

// The keys the strip listens to.
enum class RaceKey { Space, Up, Ctrl };

// Strip background number 1..6 for a division and a roll 0..2.
int StripBackground(const std::string& division, int roll);

}  // namespace kirivo
