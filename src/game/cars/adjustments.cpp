// The adjustments screen `Säädöt`: the car's settings between races.
#include "cars/adjustments.h"

#include <algorithm>
#include <cmath>

#include "common/decimal.h"
#include "common/rounding.h"
#include "game.h"

namespace kirivo {
namespace {

struct BoostLimit {
    std::string_view Turbo;
    int Max;
};
constexpr BoostLimit kBoostLimits[] = {
    {"Japanilainen pikkuturbo", 3}, {"Saksalainen turbo", 4}, {"Katepillarin turbo", 5},
    {"GM:n remmiahto", 5},          {"Garret 1", 6},          {"Twinturbo", 7},
    {"Garretin twinturbo", 8},      {"Kisa TwinTurbo", 9},
};

struct SuspensionPreset {
    std::string_view Name;
    int Slider;
};
constexpr SuspensionPreset kPresets[] = {
    {"vakio alusta", 10}, {"40 mm alusta", 17}, {"60 mm alusta", 22}, {"80 mm alusta", 29}};

bool EndsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

}  // namespace

int BoostMaximumFor(std::string_view turbo) {
    for (const BoostLimit& limit : kBoostLimits)
        if (limit.Turbo == turbo) return limit.Max;
    return 1;
}

void Game::OpenAdjustments() {
    PlayEffect(kClick);
    if (!HubShowsCar()) {
        host_.Message("Sinulla ei ole autoa...");
        return;
    }
    HideOverlappingScreens();
    Show(Screen::Saadot);
    auto& a = Adjustments;
    a.GearSliderEnabled = Career.Workshop.IsDone(WorkshopJob::Valitys);
    a.BoostMax = BoostMaximumFor(Career.Part(PartKind::Turbo));
    if (a.BoostSlider > a.BoostMax) {
        // A smaller turbo than last time: the slider comes down to its end.
        a.BoostSlider = a.BoostMax;
        const bool wastegate = Career.Workshop.IsDone(WorkshopJob::ahto);
        Career.BoostPressure = wastegate ? kBoostBars[static_cast<std::size_t>(a.BoostSlider)] : 0;
        a.BoostReadout = FormatDecimal(Career.BoostPressure);
    }
    a.NitrousControlsEnabled = Career.Workshop.IsDone(WorkshopJob::ilokaasu);
    ApplySuspensionPreset();
    RedrawSideView();
    RequestRecalculation();
}

void Game::ApplySuspensionPreset() {
    const std::string& suspension = Career.Part(PartKind::Suspension);
    for (const SuspensionPreset& preset : kPresets) {
        if (preset.Name != suspension) continue;
        Adjustments.FrontClearanceSlider = preset.Slider;
        Adjustments.RearClearanceSlider = preset.Slider;
        Adjustments.ClearanceSlidersEnabled = false;
        return;
    }
    if (suspension == "Konin säädettävä") Adjustments.ClearanceSlidersEnabled = true;
}

void Game::RedrawSideView() {
    auto& a = Adjustments;
    const int front = a.FrontClearance();
    const int rear = a.RearClearance();
    Career.FrontClearance = front;
    Career.RearClearance = rear;
    a.BodyLift = static_cast<int>(Floor((front + rear) * 0.13));
    const std::string& rim = Career.Part(PartKind::Rim);
    if (EndsWith(rim, "Aluvanteet"))
        a.WheelArt = 1;
    else if (EndsWith(rim, "Hiilikuitu") && rim != "12´-Hiilikuitu")
        a.WheelArt = 5;
    else
        a.WheelArt = 3;
    a.BodyArt = front < rear ? 3 : front > rear ? 5 : 1;
}

void Game::SetGearSetting(int position) {
    if (!Adjustments.GearSliderEnabled) return;
    PlayEffect(kClick2);
    Adjustments.GearSetting = std::clamp(position, 0, 4);
    RequestRecalculation();
}

void Game::SetFrontPressure(int position) {
    PlayEffect(kClick3);
    Adjustments.FrontPressureSlider = std::clamp(position, 0, 7);
    RequestRecalculation();
}

void Game::SetRearPressure(int position) {
    PlayEffect(kClick3);
    Adjustments.RearPressureSlider = std::clamp(position, 0, 7);
    RequestRecalculation();
}

void Game::SetFrontClearance(int position) {
    if (!Adjustments.ClearanceSlidersEnabled) return;
    PlayEffect(kClick2);
    Adjustments.FrontClearanceSlider = std::clamp(position, 1, 30);
    RedrawSideView();
    RequestRecalculation();
}

void Game::SetRearClearance(int position) {
    if (!Adjustments.ClearanceSlidersEnabled) return;
    PlayEffect(kClick2);
    Adjustments.RearClearanceSlider = std::clamp(position, 1, 30);
    RedrawSideView();
    RequestRecalculation();
}

void Game::SetIgnitionTiming(int position) {
    PlayEffect(kClick2);
    Adjustments.IgnitionTiming = std::clamp(position, -6, 6);
    RequestRecalculation();
}

void Game::SetBoost(int position) {
    PlayEffect(kClick2);
    auto& a = Adjustments;
    a.BoostSlider = std::clamp(position, 0, a.BoostMax);
    a.BoostReadout = "0";
    Career.BoostPressure = 0;
    if (!Career.Workshop.IsDone(WorkshopJob::ahto)) {
        host_.Message("Sinulla ei ole hukkaportin säätöä asennettuna");
    } else {
        Career.BoostPressure = kBoostBars[static_cast<std::size_t>(a.BoostSlider)];
        a.BoostReadout = FormatDecimal(Career.BoostPressure);
    }
    RequestRecalculation();
}

void Game::SetNitrousMixture(int position) {
    if (!Adjustments.NitrousControlsEnabled) return;
    PlayEffect(kClick2);
    Adjustments.NitrousMixture = std::clamp(position, 0, 3);
}

void Game::SetNitrousNozzle(int position) {
    if (!Adjustments.NitrousControlsEnabled) return;
    PlayEffect(kClick3);
    Adjustments.NitrousNozzle = std::clamp(position, 0, 5);
}

void Game::BuyNitrousCheck() {
    PlayEffect(kClick);
    if (!Adjustments.NitrousCheckDue) return;
    if (Career.Money >= 100) {
        Career.Money -= 100;
        Adjustments.NitrousCheckDue = false;
    } else {
        host_.Message("Ei ole varaa tarkistuksiin");
    }
}

void Game::ClickDigitalGauge() {
    auto& a = Adjustments;
    a.DigitalChecked = !a.DigitalChecked;
    if (a.AnalogueChecked) {
        a.AnalogueChecked = false;
        a.ConstantRevs = false;
    }
    a.Gauge = GaugeType::Digital;
}

void Game::ClickAnalogueGauge() {
    auto& a = Adjustments;
    a.AnalogueChecked = !a.AnalogueChecked;
    if (a.DigitalChecked) {
        a.DigitalChecked = false;
        a.ConstantRevs = false;
    }
    a.Gauge = GaugeType::Analogue;
}

void Game::ClickConstantRevs() {
    auto& a = Adjustments;
    a.ConstantRevs = !a.ConstantRevs;
    if (a.ConstantRevs) {
        a.DigitalChecked = false;
        a.AnalogueChecked = false;
        a.Gauge = GaugeType::None;
    }
}

void Game::SetComputerSpeed(int position) {
    Adjustments.SpeedSlider = std::clamp(position, 0, 4);
    Adjustments.AnimationDelay = kSpeedDelays[static_cast<std::size_t>(Adjustments.SpeedSlider)];
}

void Game::AdjustmentsInfo() {
    PlayEffect(kClick);
    if (Career.Money <= 4) {
        host_.Message("No kyllä nyt taitaa mennä huonosti, ku ei edes vitosta löydy!!");
        return;
    }
    Career.Money -= 5;
    host_.Message(
        "Virranjakaja = Vasemmalle ennakkoon, Nostaa kierroksia, mutta vähentää vääntöä. Oikealle myöhäseen. Ei "
        "kierrä niin paljoa, mutta vääntö kasvaa");
    host_.Message(
        "Äkäinen alusta = Hyvän pidon saamiseksi laske keula maihin, mutta jätä perälle varaa lähdössä "
        "tapahtuvalle väännölle, joka vääntää perän maihin. Pitkille matkoilla on hyvä käyttää alustaa joka on "
        "sopivan matala edestä ja takaa, se varmistaa tasaisen kyydin.");
    if (!Career.Part(PartKind::Turbo).empty())
        host_.Message(
            "Ahtopaineet = Säädä itse mihin haluat, mutta omalla riskillä! Liian suuret paineet saattavat hajoittaa "
            "autosi. Mutta liian pienillä bar:eilla turbosi saattaa olla melko tehoton. Cooler ja takomännät "
            "auttavat kuitenkin tekniikkaa kestämään.");
    if (Career.Workshop.IsDone(WorkshopJob::ilokaasu))
        host_.Message(
            "Ilokaasusäädöissä kannattaa antaa seoksen olla pienellä. Suurella seoksella saatat pistää koko "
            "konehuoneen remonttiin. Suuttimella säädetään kuinka nopeaa ilokaasu kulutetaan.");
    if (Adjustments.GearSliderEnabled)
        host_.Message(
            "Vaihdelaatikon välityssäätö : Välityssäädöillä säädetään laatikkosi hammasrattaistoa. Eli saat "
            "vaihdettua pyörästön pitkävälitteisiin tai lyhytvälitteisiin rattaistoihin.");
}

void Game::AdjustmentsHelp(AdjustmentHelp topic) {
    switch (topic) {
        case AdjustmentHelp::Gauges:
            host_.Message(
                "Mittaristosta voi valita Viisarimittarin=Analogi, Pykälämittarin=Digitaali sekä "
                "Vakiokierrokset=Ilman mittaria ja kaasunkäyttöä. Vakiokierroksia kannattaa käyttää niillä koneilla, "
                "joilla ei mittaristot toimi. Voit myös valita Vakiokierrokset ja jonku mittarin samaa aikaa "
                "taustalle. Huom! Vakiokierrokset sakottavat jonkuverran auton tehoja lähdössä, koska kaasu ei ole "
                "pohjassa");
            break;
        case AdjustmentHelp::ComputerSpeed:
            host_.Message("Tämä hidastaa animaation kuvanopeutta. Säätö ei toimi kuitenkaan Windows xp:ssä.");
            break;
        case AdjustmentHelp::FrontClearance:
            host_.Message("Keulan maavara");
            break;
        case AdjustmentHelp::RearClearance:
            host_.Message("Perän maavara");
            break;
        case AdjustmentHelp::SideView:
            host_.Message("Vasen puoli = Keula. Oikea puoli = Perä");
            break;
    }
}

void Game::CloseAdjustments() {
    PlayEffect(kClick);
    Hide(Screen::Saadot);
    if (Career.BoostPressure == 1.5) host_.Message("1.5 Ahtopaineet saattavat hajoittaa tekniikkasi herkästi");
    Show(Screen::Kirivo);
}

void Game::LeaveAdjustments() {
    Hide(Screen::Saadot);
    if (Career.BoostPressure == 1.5) host_.Message("1.5 Bar Ahdot saattavat hajoittaa turbosi laakeriston herkästi");
    Show(Screen::Kirivo);
}

}  // namespace kirivo
