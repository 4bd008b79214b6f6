#pragma once
// The settings of the adjustments screen that live for the whole run: slider
// positions and the read-outs derived from them. The ground clearances and the
// boost are career fields (they go into the save file); the rest is here.
#include <array>
#include <string>
#include <string_view>

namespace kirivo {

// Read-out of a tyre-pressure slider position 0..7.
constexpr std::array<std::string_view, 8> kTyrePressureReadouts = {"3,3", "3,0", "2,6", "2,3",
                                                                   "2,0", "1,6", "1,3", "1,0"};

enum class GaugeType { None, Digital, Analogue };

struct AdjustmentSettings {
    int GearSetting = 2;            // slider Välitykset: 0 "Tosi pitkä" .. 4 "Tosi lyhyt"
    int RearPressureSlider = 3;     // Takapainesäätö 0..7
    int FrontPressureSlider = 3;    // Etupainesäätö 0..7
    int FrontClearanceSlider = 10;  // säätö1 1..30; the read-out is 31 − position
    int RearClearanceSlider = 10;   // säätö2 1..30
    int IgnitionTiming = 0;         // jakaja −6..6
    int BoostSlider = 0;            // bsäätö
    int NitrousMixture = 1;         // Seos 0..3
    int NitrousNozzle = 2;          // Suutin 0..5
    bool NitrousCheckDue = false;   // Ilovarmuus enabled
    GaugeType Gauge = GaugeType::None;
    bool ConstantRevs = false;      // Check3
    int SpeedSlider = 1;            // Nopeus 0..4
    int AnimationDelay = 11;        // ms, the race timers' interval

    std::string RearTyrePressure() const { return std::string(kTyrePressureReadouts[Clamp(RearPressureSlider)]); }
    std::string FrontTyrePressure() const { return std::string(kTyrePressureReadouts[Clamp(FrontPressureSlider)]); }

private:
    static int Clamp(int p) { return p < 0 ? 0 : p > 7 ? 7 : p; }
};

}  // namespace kirivo
