// The adjustments screen `Säädöt`: the car's settings between races.
#include "cars/adjustments.h"

#include <algorithm>
#include <cmath>

#include "common/decimal.h"
#include "common/rounding.h"
#include "common/host.h"
#include "game_context.h"
#include "screens.h"
#include "shell/game_sound.h"
#include "state/career_state.h"

namespace kirivo {
namespace {

// The highest boost slider position each turbo allows, matched on the turbo part's exact name.
struct BoostLimit {
    std::string_view Turbo;
    int Max;
};
constexpr BoostLimit kBoostLimits[] = {
    {"Japanilainen pikkuturbo", 3}, {"Saksalainen turbo", 4}, {"Katepillarin turbo", 5},
    {"GM:n remmiahto", 5},          {"Garret 1", 6},          {"Twinturbo", 7},
    {"Garretin twinturbo", 8},      {"Kisa TwinTurbo", 9},
};

// A fixed clearance slider value for each suspension in the list; the value goes to both front and
// rear, and the sliders are locked.
struct SuspensionPreset {
    std::string_view Name;
    int Slider;
};
constexpr SuspensionPreset kPresets[] = {
    {"vakio alusta", 10}, {"40 mm alusta", 17}, {"60 mm alusta", 22}, {"80 mm alusta", 29}};

// True when text ends with tail; an empty tail always matches.
bool EndsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

}  // namespace

// A turbo name that is not in the table gives 1.
int BoostMaximumFor(std::string_view turbo) {
    for (const BoostLimit& limit : kBoostLimits)
        if (limit.Turbo == turbo) return limit.Max;
    return 1;
}

// Refreshes the settings from the career: which controls are enabled, the turbo's boost limit, the
// suspension preset and the side view, then asks for a recalculation. Without a car it shows only
// a message and leaves the screens as they are.
void Adjustments::Open() {
    ctx_.Sound.PlayEffect(kClick);
    if (!ctx_.Career.HasCar()) {
        ctx_.Host.Message("Sinulla ei ole autoa...");
        return;
    }
    ctx_.Screens.HideOverlapping();
    ctx_.Screens.Show(Screen::Saadot);
    auto& a = settings_;
    a.GearSliderEnabled = ctx_.Career.Workshop.IsDone(WorkshopJob::Valitys);
    a.BoostMax = BoostMaximumFor(ctx_.Career.Part(PartKind::Turbo));
    if (BoostPosition() > a.BoostMax) {
        // A boost the fitted turbo cannot give: it comes down to the slider's end.
        const bool wastegate = ctx_.Career.Workshop.IsDone(WorkshopJob::ahto);
        // With the ahto job done, boost drops to the table's entry at BoostMax (BoostMax 3 gives
        // kBoostBars[3]); without that job it becomes 0.
        ctx_.Career.BoostPressure = wastegate ? kBoostBars[static_cast<std::size_t>(a.BoostMax)] : 0;
    }
    a.NitrousControlsEnabled = ctx_.Career.Workshop.IsDone(WorkshopJob::ilokaasu);
    // This must come before RedrawSideView, which reads the clearance sliders the preset may just
    // have set.
    ApplySuspensionPreset();
    RedrawSideView();
    ctx_.RequestRecalculation();
}

void Adjustments::ApplySuspensionPreset() {
    // A suspension in the preset list fixes both sliders and disables them. The adjustable one
    // enables them and keeps their current values, and any other part leaves the enabled flag as
    // it was.
    const std::string& suspension = ctx_.Career.Part(PartKind::Suspension);
    for (const SuspensionPreset& preset : kPresets) {
        if (preset.Name != suspension) continue;
        settings_.FrontClearanceSlider = preset.Slider;
        settings_.RearClearanceSlider = preset.Slider;
        settings_.ClearanceSlidersEnabled = false;
        return;
    }
    if (suspension == "Konin säädettävä") settings_.ClearanceSlidersEnabled = true;
}

void Adjustments::RedrawSideView() {
    auto& a = settings_;
    // The clearances derived from the sliders are copied into the career.
    const int front = a.FrontClearance();
    const int rear = a.RearClearance();
    ctx_.Career.FrontClearance = front;
    ctx_.Career.RearClearance = rear;
    // Body lift is 13% of the summed clearance, rounded down: front 22 and rear 29 give 51 × 0.13
    // = 6.63, so 6.
    a.BodyLift = static_cast<int>(Floor((front + rear) * 0.13));
    const std::string& rim = ctx_.Career.Part(PartKind::Rim);
    // The wheel picture is chosen by how the rim name ends; the one carbon rim named here takes
    // the default picture.
    if (EndsWith(rim, "Aluvanteet"))
        a.WheelArt = 1;
    else if (EndsWith(rim, "Hiilikuitu") && rim != "12´-Hiilikuitu")
        a.WheelArt = 5;
    else
        a.WheelArt = 3;
    // The body picture follows the tilt: 3 when the front clearance is lower than the rear, 5 when
    // it is higher, and 1 when they are level.
    a.BodyArt = front < rear ? 3 : front > rear ? 5 : 1;
}

// Ignored, with no click, until the Valitys job is done.
void Adjustments::SetGearSetting(int position) {
    if (!settings_.GearSliderEnabled) return;
    ctx_.Sound.PlayEffect(kClick2);
    settings_.GearSetting = std::clamp(position, 0, 4);
    ctx_.RequestRecalculation();
}

// The pressure sliders run 0..7 and, unlike gear and clearance, are always enabled.
void Adjustments::SetFrontPressure(int position) {
    ctx_.Sound.PlayEffect(kClick3);
    settings_.FrontPressureSlider = std::clamp(position, 0, 7);
    ctx_.RequestRecalculation();
}

void Adjustments::SetRearPressure(int position) {
    ctx_.Sound.PlayEffect(kClick3);
    settings_.RearPressureSlider = std::clamp(position, 0, 7);
    ctx_.RequestRecalculation();
}

// A clearance change redraws the side view, which also updates the career's clearances, before the
// recalculation.
void Adjustments::SetFrontClearance(int position) {
    if (!settings_.ClearanceSlidersEnabled) return;
    ctx_.Sound.PlayEffect(kClick2);
    settings_.FrontClearanceSlider = std::clamp(position, 1, 30);
    RedrawSideView();
    ctx_.RequestRecalculation();
}

void Adjustments::SetRearClearance(int position) {
    if (!settings_.ClearanceSlidersEnabled) return;
    ctx_.Sound.PlayEffect(kClick2);
    settings_.RearClearanceSlider = std::clamp(position, 1, 30);
    RedrawSideView();
    ctx_.RequestRecalculation();
}

void Adjustments::SetIgnitionTiming(int position) {
    ctx_.Sound.PlayEffect(kClick2);
    settings_.IgnitionTiming = std::clamp(position, -6, 6);
    ctx_.RequestRecalculation();
}

// Without the ahto job, boost is always 0. Otherwise the position is held to 0..BoostMax, and
// BoostMax itself is kept inside the table: BoostMax 5 with position 8 gives kBoostBars[5].
double BoostAtPosition(const CareerState& career, const AdjustmentSettings& settings, int position) {
    if (!career.Workshop.IsDone(WorkshopJob::ahto)) return 0;
    const int end = std::clamp(settings.BoostMax, 0, static_cast<int>(kBoostBars.size()) - 1);
    return kBoostBars[static_cast<std::size_t>(std::clamp(position, 0, end))];
}

// The result is stored even without the wastegate, as 0, and the message explains why the boost
// did not change.
void Adjustments::SetBoost(int position) {
    ctx_.Sound.PlayEffect(kClick2);
    ctx_.Career.BoostPressure = BoostAtPosition(ctx_.Career, settings_, position);
    if (!ctx_.Career.Workshop.IsDone(WorkshopJob::ahto))
        ctx_.Host.Message("Sinulla ei ole hukkaportin säätöä asennettuna");
    ctx_.RequestRecalculation();
}

// A pressure that matches no table entry reads as position 0.
int Adjustments::BoostPosition() const {
    // A boost read back from a file may be a hair off the table's figure.
    for (std::size_t i = 0; i < kBoostBars.size(); ++i)
        if (std::fabs(ctx_.Career.BoostPressure - kBoostBars[i]) < 1e-6) return static_cast<int>(i);
    return 0;
}

// Shows the table's exact figure when the pressure matches its position's entry, and the stored
// value otherwise, so an off-table pressure is not shown as the figure for position 0.
std::string Adjustments::BoostReadout() const {
    const int position = BoostPosition();
    const double bar = kBoostBars[static_cast<std::size_t>(position)];
    return FormatDecimal(std::fabs(ctx_.Career.BoostPressure - bar) < 1e-6 ? bar : ctx_.Career.BoostPressure);
}

void Adjustments::ResetBoost() {
    ctx_.Career.BoostPressure = 0;
    ctx_.RequestRecalculation();
}

// Nitrous controls do nothing until the ilokaasu job is done. The mixture runs 0..3 and the nozzle
// 0..5, and neither asks for a recalculation.
void Adjustments::SetNitrousMixture(int position) {
    if (!settings_.NitrousControlsEnabled) return;
    ctx_.Sound.PlayEffect(kClick2);
    settings_.NitrousMixture = std::clamp(position, 0, 3);
}

void Adjustments::SetNitrousNozzle(int position) {
    if (!settings_.NitrousControlsEnabled) return;
    ctx_.Sound.PlayEffect(kClick3);
    settings_.NitrousNozzle = std::clamp(position, 0, 5);
}

// The click plays in every case, but money is taken only when a check is due; exactly 100 in hand
// is enough.
void Adjustments::BuyNitrousCheck() {
    ctx_.Sound.PlayEffect(kClick);
    if (!settings_.NitrousCheckDue) return;
    if (ctx_.Career.Money >= 100) {
        ctx_.Career.Money -= 100;
        settings_.NitrousCheckDue = false;
    } else {
        ctx_.Host.Message("Ei ole varaa tarkistuksiin");
    }
}

// Digital and analogue exclude each other: ticking one clears the other and, if the other was on,
// constant revs as well. Gauge takes this type even when the click unticks the box.
void Adjustments::ClickDigitalGauge() {
    auto& a = settings_;
    a.DigitalChecked = !a.DigitalChecked;
    if (a.AnalogueChecked) {
        a.AnalogueChecked = false;
        a.ConstantRevs = false;
    }
    a.Gauge = GaugeType::Digital;
}

void Adjustments::ClickAnalogueGauge() {
    auto& a = settings_;
    a.AnalogueChecked = !a.AnalogueChecked;
    if (a.DigitalChecked) {
        a.DigitalChecked = false;
        a.ConstantRevs = false;
    }
    a.Gauge = GaugeType::Analogue;
}

// Turning constant revs on clears both gauges and sets Gauge to None; turning it off leaves the
// gauge choice as it was.
void Adjustments::ClickConstantRevs() {
    auto& a = settings_;
    a.ConstantRevs = !a.ConstantRevs;
    if (a.ConstantRevs) {
        a.DigitalChecked = false;
        a.AnalogueChecked = false;
        a.Gauge = GaugeType::None;
    }
}

// The slider position picks the animation delay, so position 2 uses kSpeedDelays[2].
void Adjustments::SetComputerSpeed(int position) {
    settings_.SpeedSlider = std::clamp(position, 0, 4);
    settings_.AnimationDelay = kSpeedDelays[static_cast<std::size_t>(settings_.SpeedSlider)];
}

void Adjustments::Info() {
    ctx_.Sound.PlayEffect(kClick);
    // Needs at least 5 in hand and costs 5. The later tips appear only with a fitted turbo, the
    // ilokaasu job done, or the gear slider enabled.
    if (ctx_.Career.Money <= 4) {
        ctx_.Host.Message("No kyllä nyt taitaa mennä huonosti, ku ei edes vitosta löydy!!");
        return;
    }
    ctx_.Career.Money -= 5;
    ctx_.Host.Message(
        "Virranjakaja = Vasemmalle ennakkoon, Nostaa kierroksia, mutta vähentää vääntöä. Oikealle myöhäseen. Ei "
        "kierrä niin paljoa, mutta vääntö kasvaa");
    ctx_.Host.Message(
        "Äkäinen alusta = Hyvän pidon saamiseksi laske keula maihin, mutta jätä perälle varaa lähdössä "
        "tapahtuvalle väännölle, joka vääntää perän maihin. Pitkille matkoilla on hyvä käyttää alustaa joka on "
        "sopivan matala edestä ja takaa, se varmistaa tasaisen kyydin.");
    if (!ctx_.Career.Part(PartKind::Turbo).empty())
        ctx_.Host.Message(
            "Ahtopaineet = Säädä itse mihin haluat, mutta omalla riskillä! Liian suuret paineet saattavat hajoittaa "
            "autosi. Mutta liian pienillä bar:eilla turbosi saattaa olla melko tehoton. Cooler ja takomännät "
            "auttavat kuitenkin tekniikkaa kestämään.");
    if (ctx_.Career.Workshop.IsDone(WorkshopJob::ilokaasu))
        ctx_.Host.Message(
            "Ilokaasusäädöissä kannattaa antaa seoksen olla pienellä. Suurella seoksella saatat pistää koko "
            "konehuoneen remonttiin. Suuttimella säädetään kuinka nopeaa ilokaasu kulutetaan.");
    if (settings_.GearSliderEnabled)
        ctx_.Host.Message(
            "Vaihdelaatikon välityssäätö : Välityssäädöillä säädetään laatikkosi hammasrattaistoa. Eli saat "
            "vaihdettua pyörästön pitkävälitteisiin tai lyhytvälitteisiin rattaistoihin.");
}

void Adjustments::Help(AdjustmentHelp topic) {
    switch (topic) {
        case AdjustmentHelp::Gauges:
            ctx_.Host.Message(
                "Mittaristosta voi valita Viisarimittarin=Analogi, Pykälämittarin=Digitaali sekä "
                "Vakiokierrokset=Ilman mittaria ja kaasunkäyttöä. Vakiokierroksia kannattaa käyttää niillä koneilla, "
                "joilla ei mittaristot toimi. Voit myös valita Vakiokierrokset ja jonku mittarin samaa aikaa "
                "taustalle. Huom! Vakiokierrokset sakottavat jonkuverran auton tehoja lähdössä, koska kaasu ei ole "
                "pohjassa");
            break;
        case AdjustmentHelp::ComputerSpeed:
            ctx_.Host.Message("Tämä hidastaa animaation kuvanopeutta. Säätö ei toimi kuitenkaan Windows xp:ssä.");
            break;
        case AdjustmentHelp::FrontClearance:
            ctx_.Host.Message("Keulan maavara");
            break;
        case AdjustmentHelp::RearClearance:
            ctx_.Host.Message("Perän maavara");
            break;
        case AdjustmentHelp::SideView:
            ctx_.Host.Message("Vasen puoli = Keula. Oikea puoli = Perä");
            break;
    }
}

// Close plays a click, while Leave below switches screens silently; both warn when the boost is
// exactly 1.5.
void Adjustments::Close() {
    ctx_.Sound.PlayEffect(kClick);
    ctx_.Screens.Hide(Screen::Saadot);
    if (ctx_.Career.BoostPressure == 1.5) ctx_.Host.Message("1.5 Ahtopaineet saattavat hajoittaa tekniikkasi herkästi");
    ctx_.Screens.Show(Screen::Kirivo);
}

void Adjustments::Leave() {
    ctx_.Screens.Hide(Screen::Saadot);
    if (ctx_.Career.BoostPressure == 1.5) ctx_.Host.Message("1.5 Bar Ahdot saattavat hajoittaa turbosi laakeriston herkästi");
    ctx_.Screens.Show(Screen::Kirivo);
}

// Boost is saved as the slider position found from the career's pressure.
CarSetup Adjustments::Setup() const {
    const auto& a = settings_;
    return CarSetup{a.GearSetting,    a.FrontPressureSlider, a.RearPressureSlider, a.FrontClearanceSlider,
                    a.RearClearanceSlider, a.IgnitionTiming, BoostPosition(),      a.NitrousMixture,
                    a.NitrousNozzle,  a.DigitalChecked,      a.AnalogueChecked,    a.ConstantRevs,
                    a.Gauge,          a.SpeedSlider};
}

// Each value is held to its slider range, so a save from outside cannot put a slider beyond its
// ends. Speed goes through SetComputerSpeed so the animation delay follows it.
void Adjustments::RestoreSetup(const CarSetup& setup) {
    auto& a = settings_;
    a.GearSetting = std::clamp(setup.GearSetting, 0, 4);
    a.FrontPressureSlider = std::clamp(setup.FrontPressureSlider, 0, 7);
    a.RearPressureSlider = std::clamp(setup.RearPressureSlider, 0, 7);
    a.FrontClearanceSlider = std::clamp(setup.FrontClearanceSlider, 1, 30);
    a.RearClearanceSlider = std::clamp(setup.RearClearanceSlider, 1, 30);
    a.IgnitionTiming = std::clamp(setup.IgnitionTiming, -6, 6);
    // The boost slider and read-out follow the career's BoostPressure, loaded
    // with the rest of the career; the position kept in the save is not needed.
    a.NitrousMixture = std::clamp(setup.NitrousMixture, 0, 3);
    a.NitrousNozzle = std::clamp(setup.NitrousNozzle, 0, 5);
    a.DigitalChecked = setup.DigitalChecked;
    a.AnalogueChecked = setup.AnalogueChecked;
    a.ConstantRevs = setup.ConstantRevs;
    a.Gauge = setup.Gauge;
    SetComputerSpeed(setup.SpeedSlider);
}

// Returns both sliders to the values of default-constructed settings.
void Adjustments::ResetClearanceSliders() {
    settings_.FrontClearanceSlider = AdjustmentSettings{}.FrontClearanceSlider;
    settings_.RearClearanceSlider = AdjustmentSettings{}.RearClearanceSlider;
}

// Randomised values are written directly, without a click or a recalculation.
void Adjustments::RandomiseIgnition() { settings_.IgnitionTiming = static_cast<int>(IntRnd(ctx_.Random, 10)) - 5; }

void Adjustments::RandomiseTyrePressures() {
    settings_.FrontPressureSlider = static_cast<int>(IntRnd(ctx_.Random, 7));
    settings_.RearPressureSlider = static_cast<int>(IntRnd(ctx_.Random, 7));
}

// Losing pressure moves the slider one step up, stopping at 7.
void Adjustments::LoseFrontPressure() { settings_.FrontPressureSlider = std::min(settings_.FrontPressureSlider + 1, 7); }
void Adjustments::LoseRearPressure() { settings_.RearPressureSlider = std::min(settings_.RearPressureSlider + 1, 7); }

}  // namespace kirivo
