#pragma once
// The 1000 m series race on the screen `pitkä`: the launch checks, the set-up,
// the lights, the keys, the run tick by tick and the result panel.
// The race is counted in ticks and in road units (twips); the timers'
// intervals only set how fast it is shown, never how it comes out.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "cars/car_id.h"
#include "common/rules_timer.h"
#include "racing/quarter_mile.h"  // Light, LabelColour
#include "racing/slip_trace.h"

namespace kirivo {

struct GameContext;

// The road's geometry in its own units. The road runs down the screen: a
// larger Top is further along. The screen maps the units to pixels.
namespace road {
constexpr int kWidth = 1800;         // the road spans Left 0..1800
constexpr int kCarWidth = 570;       // both cars, seen from above
constexpr int kCarLength = 840;      // how long a car is where the cars touch
constexpr int kPlayerStartLeft = 360;
constexpr int kRivalStartLeft = 1560;
constexpr int kStartTop = 360;       // both cars at the launch; the player's car keeps it
constexpr int kBoardStartTop = 1200;  // the advertising board at the launch
constexpr int kNitrousFull = 900;    // width of a full nitrous bar
constexpr int kMetres = 1000;        // the length of the race
constexpr int kFrames = 9;           // road frames t1..t9
constexpr int kTankEmpty = 2220;     // TankRoom from here on: the tank is dry
}  // namespace road

// The keys the road listens to.
enum class LongRaceKey { Left, Right, Space, Ctrl };

// How the race ended.
enum class LongRaceEnd {
    None,        // still running
    Finish,      // the distance ran out
    FalseStart,  // Space before the green
    Aborted,     // Keskeytä
};

// The roadside advertising board `mainos` and its label.
struct AdvertBoard {
    double Top = road::kBoardStartTop;
    std::string Text;                      // empty until the board comes round again
    std::uint32_t TextColour = 0xFFFFFF;   // 0xRRGGBB
    std::uint32_t BackColour = 0x404040;   // 0xRRGGBB
};

// The result panel `Tulos` as the player reads it.
struct LongRaceResultPanel {
    bool Visible = false;
    std::string Winner = "Kumpi voittaa kilpailun??";  // Voittaja
    LabelColour WinnerColour = LabelColour::Normal;
    std::string Time;         // Loppuaika, seconds ("?" after an abort)
    std::string TopSpeed;     // Huippunopeus, km/h ("?" after an abort)
    std::string Reaction;     // Reaktio, seconds
    std::string RecordTime;   // Ennätysaika, seconds
    std::string RecordSpeed;  // Ennätysnopeus, km/h
    std::string Prize;        // Palkinto, marks
    std::vector<std::string> Breakdowns;  // Rikki ("Ongelmat:")
};

// The two records live for the whole run of the program and are not saved.
struct LongRaceRecords {
    int TimeSeconds = 400;  // Ennätysaika
    int Speed = 0;          // Ennätysnopeus, km/h
};

// What the race screen shows and the race works with while it runs.
struct LongRaceState {
    RulesTimer LightTimer;  // the lights and the rival's flying start, until the launch
    RulesTimer RunTimer;    // the run; its interval follows the player's speed

    CarId PlayerCar = CarId::None;  // the hub's car picture
    CarId RivalCar = CarId::None;   // the series rival's catalogue car
    int PlayerSticker = 0;  // sponsor index on the player's bonnet, 0 none
    int RivalSticker = 0;   // 1..15 among the sponsor logos, 0 none

    // The start lights.
    bool LightsVisible = false;
    std::array<Light, 3> Lights{Light::Black, Light::Black, Light::Black};
    int LightTicks = 0;  // 1, 2, 3 red, 4 green

    // The road frame t1..t9 and the board passing by.
    int Frame = 1;  // kuva
    AdvertBoard Board;

    // Cars: the top and left edge of each picture in road units.
    double PlayerTop = road::kStartTop;
    double PlayerLeft = road::kPlayerStartLeft;
    double RivalTop = road::kStartTop;
    double RivalLeft = road::kRivalStartLeft;

    // Speeds in speed units (vauhti1, vauhti2), power (hp, hp2), and how much
    // each car gains a tick below its cap (a breakdown stops the player's).
    double PlayerSpeed = 0;
    double RivalSpeed = 0;
    double Power = 0;
    double RivalPower = 0;
    double PlayerRaceValue = 0;
    double RivalRaceValue = 0;
    int SideSpeed = 0;  // sideways drift of the player's car a tick
    int SteerStep = 0;  // what one arrow press changes it by

    double Metres = road::kMetres;  // matka, metres left
    double Risk = 0;                // Maksu, the breakdown risk

    // The nitrous bar `Kaasua`: shown while the gas flows, its width burns down.
    bool NitrousVisible = false;
    double NitrousWidth = road::kNitrousFull;
    int NitrousCharge = 25;  // the bar's Tag, by the mixture

    // The race clock (Loppuaika): ticks from the green while the race runs,
    // the seconds shown once it is over. The race's top speed in km/h
    // (Huippunopeus). Both are unknown after an abort.
    int Clock = 0;
    bool ClockUnknown = false;
    int TopSpeed = 0;
    bool TopSpeedUnknown = false;
    double Reaction = 0;  // Reaktio, seconds

    bool Launched = false;      // Space after the green
    bool AbortVisible = false;  // Keskeytä
    int Prize = 0;              // Palkinto; kept from the last race by a false start
    LongRaceEnd End = LongRaceEnd::None;
    LongRaceResultPanel Result;
    LongRaceRecords Records;  // kept from race to race

    bool Running() const { return LightTimer.Running || RunTimer.Running; }
    // The metres-left label `matka`.
    std::string MetresText() const;
};

// An advert on the board: text and colours, for a roll 1..10.
AdvertBoard Advert(int roll);

// The 1000 m race: launch checks and set-up on the hub's button, the lights,
// the keys, the run tick by tick, and the result panel.
class LongRace {
public:
    explicit LongRace(GameContext& context) : ctx_(context) {}
    const LongRaceState& State() const { return state_; }
    LongRaceState& StateForTests() { return state_; }
    bool Running() const { return state_.Running(); }

    // The hub's 1000 m button.
    void Start();
    void LightsTick();  // the lights' timer
    void RunTick();     // the run's timer
    void KeyDown(LongRaceKey key);
    void Abort();  // Keskeytä
    // The result panel's "Sulje".
    void Close();

private:
    bool LaunchRefused();
    void SetUp();
    void Launch();
    void FalseStart();
    void Breakdown(int row);
    void RoadAndTickLength(double v);
    void MoveBoard(double v);
    void RelativeMotion();
    void Drift();
    void BurnFuel();
    void WornTyres();
    void BurnNitrous();
    void Contact();
    void Finish();
    void EndOfRace();
    void ShowResult();
    // The time slip: when the car passed each marker, and the slip printed
    // when the result shows.
    void AddSlip();

    GameContext& ctx_;
    LongRaceState state_;
    MarkerTrace trace_;
};

}  // namespace kirivo
