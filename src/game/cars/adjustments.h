#pragma once
// The adjustments screen `Säädöt`: the car's settings between races, which
// live for the whole run: slider positions, what the screen has opened or
// locked, and the read-outs derived from them. The ground clearances and the
// boost are also career fields (they go into the save file); the screen keeps
// both in step.
#include <array>
#include <string>
#include <string_view>

namespace kirivo {

// Read-out of a tyre-pressure slider position 0..7.
constexpr std::array<std::string_view, 8> kTyrePressureReadouts = {"3,3", "3,0", "2,6", "2,3",
                                                                   "2,0", "1,6", "1,3", "1,0"};
// Tyre picture (Paine1..Paine3) of a pressure slider position 0..7.
constexpr std::array<int, 8> kTyrePressurePictures = {1, 1, 2, 2, 2, 2, 3, 3};
// `Välitys` read-out of the gear-ratio slider 0..4.
constexpr std::array<std::string_view, 5> kGearReadouts = {"Tosi pitkä", "Pitkä", "Normaali", "Lyhyt",
                                                           "Tosi lyhyt"};
// `bar` of the boost slider 0..9.
constexpr std::array<double, 10> kBoostBars = {0.7, 0.8, 1, 1.2, 1.3, 1.5, 1.8, 2, 2.5, 3};
// Read-out of the nitrous mixture slider 0..3.
constexpr std::array<std::string_view, 4> kMixtureReadouts = {"1/4", "2/4", "3/4", "4/4"};
// Read-out and race-timer interval (ms) of the computer-speed slider 0..4.
constexpr std::array<std::string_view, 5> kSpeedReadouts = {"386-486 50 Mhz", "100-300 Mhz", "300-600 Mhz",
                                                            "600-1000 Mhz", "Yli 1000 Mhz"};
constexpr std::array<int, 5> kSpeedDelays = {1, 11, 40, 150, 400};
// A new career starts on "300-600 Mhz": on today's machines 11 ms ticks would
// run the lights and the whole quarter mile in about two seconds, quicker than
// anyone can react, while 40 ms gives lights about a second apart.
constexpr int kDefaultSpeedSlider = 2;

// The race screen's rev gauge picture that is showing.
enum class GaugeType { None, Digital, Analogue };

struct AdjustmentSettings {
    int GearSetting = 2;            // slider Välitykset: 0 "Tosi pitkä" .. 4 "Tosi lyhyt"
    bool GearSliderEnabled = false;
    int RearPressureSlider = 3;     // Takapainesäätö 0..7
    int FrontPressureSlider = 3;    // Etupainesäätö 0..7
    int FrontClearanceSlider = 10;  // säätö1 1..30; the read-out is 31 − position
    int RearClearanceSlider = 10;   // säätö2 1..30
    bool ClearanceSlidersEnabled = true;
    int IgnitionTiming = 0;         // jakaja −6..6
    // The boost itself is the career's BoostPressure, the one value the car
    // runs on; the slider and its read-out are drawn from it (Adjustments::
    // BoostPosition and BoostReadout), so they cannot tell another story.
    int BoostMax = 1;               // bsäätö's end, by the fitted turbo, set when the screen opens
    int NitrousMixture = 1;         // Seos 0..3
    int NitrousNozzle = 2;          // Suutin 0..5
    bool NitrousControlsEnabled = false;  // Seos, Suutin and Ilovarmuus follow the nitrous job
    bool NitrousCheckDue = false;   // Ilovarmuus enabled: the system was used and awaits its check
    // The three check boxes, and the gauge picture the race screen shows
    // (clicks set the picture; it need not match the boxes).
    bool DigitalChecked = false;    // "Digitaali mittari"
    bool AnalogueChecked = false;   // "Analogi mittari"
    bool ConstantRevs = false;      // "Vakio kierrokset"
    GaugeType Gauge = GaugeType::None;
    int SpeedSlider = kDefaultSpeedSlider;                     // Nopeus 0..4
    int AnimationDelay = kSpeedDelays[kDefaultSpeedSlider];  // ms: the race timers' interval

    // The side view: `Korkeus` and which wheel pair (1, 3, 5) and body (1, 3, 5)
    // artwork it draws; each number is the mask, the next one the image.
    int BodyLift = 5;
    int WheelArt = 3;
    int BodyArt = 1;

    std::string RearTyrePressure() const { return std::string(kTyrePressureReadouts[Clamp(RearPressureSlider)]); }
    std::string FrontTyrePressure() const { return std::string(kTyrePressureReadouts[Clamp(FrontPressureSlider)]); }
    int FrontClearance() const { return 31 - FrontClearanceSlider; }  // `maavara1`
    int RearClearance() const { return 31 - RearClearanceSlider; }    // `maavara2`

private:
    static int Clamp(int p) { return p < 0 ? 0 : p > 7 ? 7 : p; }
};

// The car's set-up as a save keeps it: the slider positions and gauge choices
// the figures and the races are worked out from. What the screen derives
// (limits, read-outs, the side view) is derived again.
struct CarSetup {
    int GearSetting = 2;
    int FrontPressureSlider = 3;
    int RearPressureSlider = 3;
    int FrontClearanceSlider = 10;
    int RearClearanceSlider = 10;
    int IgnitionTiming = 0;
    int BoostSlider = 0;  // written for the file; on loading, the career's BoostPressure sets the slider
    int NitrousMixture = 1;
    int NitrousNozzle = 2;
    bool DigitalChecked = false;
    bool AnalogueChecked = false;
    bool ConstantRevs = false;
    GaugeType Gauge = GaugeType::None;
    int SpeedSlider = kDefaultSpeedSlider;
};

// The boost slider's maximum for a fitted turbo ("" : none).
int BoostMaximumFor(std::string_view turbo);

struct CareerState;
struct GameContext;

// The boost the car runs with the boost slider at `position`: none until the
// wastegate job is done.
double BoostAtPosition(const CareerState& career, const AdjustmentSettings& settings, int position);

// What a click on the screen's help spots explains.
enum class AdjustmentHelp { Gauges, ComputerSpeed, FrontClearance, RearClearance, SideView };

class Adjustments {
public:
    explicit Adjustments(GameContext& context) : ctx_(context) {}
    const AdjustmentSettings& Settings() const { return settings_; }
    AdjustmentSettings& SettingsForTests() { return settings_; }

    // The hub's adjustments button.
    void Open();
    void SetGearSetting(int position);
    void SetFrontPressure(int position);
    void SetRearPressure(int position);
    void SetFrontClearance(int position);
    void SetRearClearance(int position);
    void SetIgnitionTiming(int position);
    void SetBoost(int position);
    // The boost slider's position and its `bar` read-out for the boost the car runs.
    int BoostPosition() const;
    std::string BoostReadout() const;
    void SetNitrousMixture(int position);
    void SetNitrousNozzle(int position);
    void BuyNitrousCheck();
    // A click on a gauge check box; the box toggles here.
    void ClickDigitalGauge();
    void ClickAnalogueGauge();
    void ClickConstantRevs();
    void SetComputerSpeed(int position);
    void Info();  // "Info 5 mk"
    void Help(AdjustmentHelp topic);
    void Close();  // "Sulje"
    // The window closed some other way than "Sulje" (Escape).
    void Leave();

    // The set-up a save keeps, and putting a saved one back.
    CarSetup Setup() const;
    void RestoreSetup(const CarSetup& setup);

    // What the rest of the game changes here.
    void ResetClearanceSliders();
    // The turbo came off, or the car was sold or bought: no boost is set until
    // the player sets it again for the turbo that is fitted.
    void ResetBoost();
    // A new engine, head or cam, or another car: the timing is anyone's guess.
    void RandomiseIgnition();
    // New tyres come with whatever pressures the fitter left.
    void RandomiseTyrePressures();
    // A tyre that lost some air between races.
    void LoseFrontPressure();
    void LoseRearPressure();
    // The nitrous was fired in a race, or the system was just fitted.
    void NitrousUsed() { settings_.NitrousCheckDue = true; }
    void NitrousChecked() { settings_.NitrousCheckDue = false; }

private:
    void ApplySuspensionPreset();
    void RedrawSideView();

    GameContext& ctx_;
    AdjustmentSettings settings_;
};

}  // namespace kirivo
