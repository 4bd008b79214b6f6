#pragma once
// The quarter-mile duel on the race screen `tie`, and the strip's geometry.
// Everything is counted in ticks and in strip units (twips), so a race comes
// out the same however fast the timers fire.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "cars/car_id.h"
#include "common/rules_timer.h"
#include "racing/slip_trace.h"
#include "state/division.h"

namespace kirivo {

struct GameContext;
struct CareerState;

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

// The keys the strip listens to.
enum class RaceKey { Space, Up, Ctrl };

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

// A knockout heat brings what its competition fixed at the entry: the strip,
// the breakdown risk, the player's figures and the stickers. It pays no
// sponsor money and carries no bought sabotage; those belong to the season.
struct HeatSetup {
    int Background = 4;
    double RiskPoints = 0;
    int Horsepower = 0;
    double Ratio = 0;
    int RivalSticker = 0;
    bool PlayerSticker = false;
};

// Who the player races: the launcher's choice of rival and strip.
struct QuarterMileEntry {
    kirivo::Division Division = kirivo::Division::Fifth;  // how grand the strip is
    CarId RivalCar = CarId::None;
    int RivalHorsepower = 0;
    double RivalRatio = 0;
    std::optional<HeatSetup> Heat;  // a knockout heat, or none for a division race
};

// What the race screen shows and the race works with while it runs.
struct QuarterMileRaceState {
    RulesTimer StartTimer;  // the lights, until the launch
    RulesTimer RunTimer;    // the run

    int Background = 1;  // tietausta_1..6
    CarId PlayerCar = CarId::None;
    CarId RivalCar = CarId::None;
    int PlayerSticker = 0;  // sponsor index on the player's bonnet, 0 none
    int RivalSticker = 0;   // 1..15, 0 none

    // The light board.
    bool LightBoardVisible = false;
    std::array<Light, 3> Lights{Light::Black, Light::Black, Light::Black};
    int LightTicks = 0;  // ticks of the lights; the launch's reaction time in hundredths

    // The engine: the rev level, how much a press of the gas or a tick adds,
    // where the gearbox shifts up, and the gear's ticks.
    int Revs = 0;
    int RevStep = 0;
    int RevThreshold = 0;
    int GearTicks = 0;

    // Cars: the top edge and left edge of each picture, in strip units, and the
    // distance each moves in a tick.
    double PlayerTop = 0;
    double PlayerLeft = strip::kPlayerLeft;
    double RivalTop = 0;
    double RivalLeft = strip::kRivalLeft;
    float PlayerSpeed = 0;
    float RivalSpeed = 0;
    int RivalReleased = 0;

    // The player's power, gearing and grip for this race; a breakdown takes
    // power, the launch trades gearing against grip.
    double Power = 0;
    double Gearing = 0;
    double Grip = 0;
    // The rival's, as the launcher drew them; sabotage may take some.
    int RivalHorsepower = 0;
    double RivalRatio = 0;

    double RiskPoints = 0;
    double SabotageLevel = 0;
    int TicksSinceGas = 0;
    int ReactionHundredths = 0;  // LightTicks at the launch
    bool Launched = false;

    // The race clock: ticks while a car moves, unknown after an abort.
    int Clock = 0;
    bool ClockUnknown = false;

    // Tyre marks: 1 and 2 behind the player, 3 and 4 behind the rival.
    std::array<StripItem, 4> Marks{};
    StripItem OilSpill;
    int OilCounter = 0;
    StripItem Debris;
    StripItem Pipe;
    bool PipeOff = false;  // the exhaust has come off in this race

    bool HareOut = false;
    bool HareHit = false;  // the second picture

    // The nitrous bar: shown while the gas flows.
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
    QuarterMileRecords Records;  // kept from race to race

    bool Running() const { return StartTimer.Running || RunTimer.Running; }
};

// How a finished race counts: the result panel's verdict and what it is worth.
struct RaceVerdict {
    std::string Winner;
    LabelColour Colour = LabelColour::Normal;
    int Prize = 0;
    bool Cheer = false;  // the crowd cheers the winner
};

// What the competition that launched a race makes of it. The division season
// settles its races one way; a knockout heat settles another.
class QuarterMileSettlement {
public:
    virtual ~QuarterMileSettlement() = default;
    // The race card's heading ("Divisioona 5  ·  kisa 3/10").
    virtual std::string CardHeading(bool resultShown) const = 0;
    // The verdict of an ended race (not of an aborted one), with what it is
    // worth paid out and counted.
    virtual RaceVerdict Settle(RaceEnd end, bool playerAhead, bool deadHeat) = 0;
    // After the result panel's "Sulje": what the race leaves behind.
    virtual void Close() = 0;
};

// The quarter-mile duel: set-up on entry, the lights, the keys, the run tick
// by tick, what breaks on the way, and the result panel.
class QuarterMileRace {
public:
    explicit QuarterMileRace(GameContext& context) : ctx_(context) {}
    const QuarterMileRaceState& State() const { return state_; }
    QuarterMileRaceState& StateForTests() { return state_; }
    bool Running() const { return state_.Running(); }

    // Puts both cars on the line under black lights; `settlement` decides what the race counts for.
    void Start(const QuarterMileEntry& entry, QuarterMileSettlement& settlement);
    void StartTick();  // the lights' timer
    void RunTick();    // the run's timer
    void KeyDown(RaceKey key);
    void Abort();      // Keskeytä
    void Close();      // the result panel's "Sulje"
    std::string CardHeading() const;
    // The 1000 m launch: the panel's last time, top speed and prize go back to 0.
    void ClearLastFigures();

private:
    void SetEnginePitch();
    void StopEngine();
    void StopSounds();
    void Breakdown(int kind);
    void SabotageStrike();
    void WornTyres();
    void BurnFuel();
    void Finish();
    void RivalWinsAtLine();
    void RivalJumpsStart();
    void ApplyVerdict(const RaceVerdict& verdict);
    void OpenResultPanel();
    void SendNews(bool playerAhead, bool rivalAhead);
    // The time slip: each car's passing of the strip's markers, noted tick by
    // tick on the result's clock, and the slip printed when the result shows.
    void TraceRival(double from, int clockFrom, int startTime);
    void TraceRun(double playerFrom, double rivalFrom, int clockFrom);
    void AddSlip();

    GameContext& ctx_;
    QuarterMileRaceState state_;
    QuarterMileSettlement* settlement_ = nullptr;
    MarkerTrace playerTrace_;
    MarkerTrace rivalTrace_;
};

// Rev gauge: width of the digital bar for a rev level (0..28; others clamp).
int DigitalBarWidth(int revs);

// The engine loop for a car: "äänet/mopo.wav", "äänet/s4.wav", "äänet/s6.wav" or "äänet/v8.wav".
std::string EngineSampleFor(const std::string& cylinders, int horsepower);

// Pitch of the engine loop, as a playback rate in Hz.
inline double EnginePlaybackRate(int revs) { return revs * 1900.0 + 10000.0; }

// The breakdown risk of the car as it stands, before a race or a competition.
double BreakdownRisk(const CareerState& career, bool nitrousCheckDue);

// Strip background number 1..6 for a division and a roll 0..2.
int StripBackground(Division division, int roll);

}  // namespace kirivo
