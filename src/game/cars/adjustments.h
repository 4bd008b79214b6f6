#pragma once
// The settings of the adjustments screen `Säädöt` that live for the whole
// run: slider positions, what the screen has opened or locked, and the
// read-outs derived from them. The ground clearances and the boost are also
// career fields (they go into the save file); the game keeps both in step.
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
// `Text1` of the nitrous mixture slider 0..3.
constexpr std::array<std::string_view, 4> kMixtureReadouts = {"1/4", "2/4", "3/4", "4/4"};
// `teksti` and `speed` of the computer-speed slider 0..4.
constexpr std::array<std::string_view, 5> kSpeedReadouts = {"386-486 50 Mhz", "100-300 Mhz", "300-600 Mhz",
                                                            "600-1000 Mhz", "Yli 1000 Mhz"};
constexpr std::array<int, 5> kSpeedDelays = {1, 11, 40, 150, 400};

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
    int BoostSlider = 0;            // bsäätö
    int BoostMax = 1;               // by the fitted turbo, set when the screen opens
    std::string BoostReadout = "0"; // `bar`
    int NitrousMixture = 1;         // Seos 0..3
    int NitrousNozzle = 2;          // Suutin 0..5
    bool NitrousControlsEnabled = false;  // Seos, Suutin and Ilovarmuus follow the nitrous job
    bool NitrousCheckDue = false;   // Ilovarmuus enabled: the system was used and awaits its check
    // The three check boxes, and the gauge picture the race screen shows
    // (clicks set the picture; it need not match the boxes).
    bool DigitalChecked = false;    // Check1 "Digitaali mittari"
    bool AnalogueChecked = false;   // Check2 "Analogi mittari"
    bool ConstantRevs = false;      // Check3 "Vakio kierrokset"
    GaugeType Gauge = GaugeType::None;
    int SpeedSlider = 1;            // Nopeus 0..4
    int AnimationDelay = 11;        // `speed`, ms: the race timers' interval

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

// The boost slider's maximum for a fitted turbo ("" : none).
int BoostMaximumFor(std::string_view turbo);

}  // namespace kirivo
