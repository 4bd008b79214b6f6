#include "shell/intro.h"

#include "common/random.h"
#include "common/rounding.h"
#include "game.h"
#include "game_context.h"
#include "screens.h"
#include "shell/game_sound.h"
#include "shell/start_screen.h"

namespace kirivo {

// Picture, slogan. The first slide keeps whatever is on the screen.
const std::array<IntroSlide, kIntroSlideCount> kIntroSlides = {{
    {"", "Täydellinen kokemus"},
    {"anim/alku.jpg", "Lähtöviivalla"},
    {"anim/alku2.jpg", "Reaktioaika 0,5 sek"},
    {"anim/alku1.jpg", "Varttimaili 9 sek"},
    {"anim/alku3.jpg", "    Osta autoja"},
    {"anim/alku4.jpg", "Vaihda tekniikka"},
    {"anim/alku5.jpg", "Työstä moottori"},
    {"anim/alku6.jpg", "Säädätä alusta"},
    {"anim/kuva1.jpg", "Voita kisoja"},
    {"anim/kuva2.jpg", "Tunne ajonautinto"},
    {"anim/kuva3.jpg", "Uutta tekniikkaa"},
    {"anim/kuva4.jpg", "Voita osakilpailuja"},
    {"anim/kuva5.jpg", "Kevennä koria"},
    {"anim/kuva6.jpg", "Voita autoja"},
    {"anim/kuva7.jpg", "Viritä loppuun"},
    {"anim/kuva8.jpg", "Tunne voima"},
    {"anim/kuva9.jpg", "Voita tekniikkaa"},
    {"anim/kuva10.jpg", "Voita työstöjä"},
    {"anim/kuva11.jpg", "Koe uudet autot"},
    {"anim/kuva12.jpg", "Tunne kiihtyvyys"},
    {"anim/kuva13.jpg", "Voita Cupkisat"},
    {"anim/kuva14.jpg", "Koe Jenkkiautot"},
    {"anim/kuva15.jpg", "Näe uudet osat"},
    {"anim/kuva16.jpg", "Tunne lisälaitteet"},
    {"anim/kuva17.jpg", "Parhaat menestyvät"},
    {"anim/kuva18.jpg", "Satoja työtunteja"},
    {"anim/kuva19.jpg", "Kierrä maailmaa"},
    {"anim/kuva20.jpg", "Armotonta kilpailua"},
    {"anim/kuva21.jpg", "Tule Suomenmestariksi"},
    {"anim/kuva23.jpg", "Voita Funnycarit"},
    {"anim/kuva25.jpg", "Tunne moottorin voima"},
    {"anim/kuva22.jpg", "Voita TopFuelit"},
    {"anim/kuva24.jpg", "Ole voittamaton"},
}};

// Numbered 1..43 for the draw, each with its leading blanks.
const std::array<std::string_view, kBrandWordCount> kBrandWords = {
    "    BMW",       "    Opel",     "  Mercedes Benz", "   Nissan",      "   Peugeot",  "   Chevrolet",
    "    Lada",      "   Ferrari",   "    Audi",        "   VolksWagen",  "   Lamborghini", "   MacLaren",
    "   Talbot",     "   Mitsubishi", "   Toyota",      "   Volvo",       "   Renault",  "    Ford",
    "    Seat",      "   Mazda",     "   Dodge",        "   Porsche",     "   Honda",    "   Koni",
    "  Motorsport",  "  General Motors", "   Nismo",    "    RUF",        "   Garret",   "   Dellorto",
    "   Simons",     "   Funnycars", "   TopFuels",     "   Burnout",     "  Varttimaili", "   Cupkisat",
    "   Tuning",     "   Historic",  "    NOS",         "   Sports",      "   Racing",   "    GTI",
    "   Getrac",
};

namespace {

constexpr int kPassEndSlide = kIntroSlideCount + 1;  // the counter that closes a pass
constexpr int kSloganTopAfterFirstSlide = 20;

// One step of each component that is not there yet.
int StepToward(int value, int goal) { return value < goal ? value + 1 : value > goal ? value - 1 : value; }

}  // namespace

void Intro::Start() {
    state_ = IntroState{};
    // The whole screen is the intro's; the start screen opens afresh when it ends.
    ctx_.Screens.HideAll();
    ctx_.Screens.Show(Screen::Anim);
    // The music switch is the player's even before the start screen has been seen.
    ctx_.Game.StartScreen().ReadSoundSwitches();
    ctx_.Sound.PlayIntroMusic();
    state_.SlideTimer.Start(kFirstSlideIntervalMs);
}

void Intro::SlideTick() {
    if (!state_.SlideTimer.Running || state_.Leaving) return;
    // The fades are stepped by their own timer; a slide that comes due in the
    // middle of one waits for it instead of cutting it short.
    if (state_.Fading != Fade::None) {
        state_.SlideWaiting = true;
        return;
    }
    state_.SlideTimer.IntervalMs -= 2;
    BeginFade(Fade::Out);
}

void Intro::BeginFade(Fade direction) {
    if (direction == Fade::Out) {
        // The slogan goes down to the background and comes back up to its own colour.
        state_.Colour = kSloganColour;
        state_.Target = kSloganColour;
    }
    state_.Fading = direction;
    state_.FadeTimer.Start(kFadeStepMs);
}

void Intro::FadeStep() {
    if (state_.Fading == Fade::None) return;
    const FadeColour goal = state_.Fading == Fade::Out ? kIntroBackground : state_.Target;
    FadeColour& c = state_.Colour;
    c = {StepToward(c.Red, goal.Red), StepToward(c.Green, goal.Green), StepToward(c.Blue, goal.Blue)};
    if (c != goal) return;

    if (state_.Fading == Fade::Out) {
        ShowNextSlide();
        BeginFade(Fade::In);
        return;
    }
    state_.Fading = Fade::None;
    state_.FadeTimer.Stop();
    if (state_.SlideWaiting) {
        state_.SlideWaiting = false;
        SlideTick();
    }
}

void Intro::ShowNextSlide() {
    ++state_.Slide;
    if (state_.Slide == 1 && state_.Pass == 0) state_.SlideTimer.IntervalMs = kSlideIntervalMs;

    if (state_.Slide <= kIntroSlideCount) {
        const IntroSlide& slide = kIntroSlides[static_cast<std::size_t>(state_.Slide - 1)];
        if (!slide.Picture.empty()) state_.Picture = slide.Picture;
        state_.Slogan = slide.Slogan;
        state_.SloganShown = true;
        if (state_.Slide == 2) {
            state_.TextX = 250;
            state_.TextY = kSloganTopAfterFirstSlide;
            state_.CornerTimer.Start(kCornerIntervalMs);
        }
    }

    if (state_.Slide == kPassEndSlide) {
        ++state_.Pass;
        state_.Slide = state_.Pass == 2 ? kPassEndSlide + 1 : 1;
    }
    if (state_.Slide > kPassEndSlide) {
        state_.Slogan = kIntroEndSlogan;
        state_.Picture = kIntroEndPicture;
        state_.SlideTimer.Stop();
    }

    if (state_.Slogan != kIntroEndSlogan) {
        state_.CornerShown = false;
        if (state_.Pass == 1) state_.Slogan = kBrandWords[static_cast<std::size_t>(IntRnd(ctx_.Random, kBrandWordCount))];
    }
}

void Intro::CornerTick() {
    if (!state_.CornerTimer.Running || state_.Leaving) return;
    const int draw = IntRnd(ctx_.Random, 8) + 1;
    if (draw == 1 && !state_.CornerShown) {
        state_.CornerPlace = IntRnd(ctx_.Random, 4);
        state_.CornerShown = true;
        state_.CornerPicture = "anim/pikku" + std::to_string(IntRnd(ctx_.Random, kCornerPictureCount) + 1) + ".jpg";
    } else if (draw > 3) {
        state_.CornerShown = false;
    }
}

void Intro::KeyPressed() {
    if (state_.Leaving || !ctx_.Screens.IsVisible(Screen::Anim)) return;
    state_.Leaving = true;
    state_.Picture = kIntroEndPicture;
    state_.SlideTimer.Stop();
    state_.CornerTimer.Stop();
    state_.FadeTimer.Stop();
    state_.Fading = Fade::None;
    state_.SlideWaiting = false;
    state_.Slogan = kIntroLeavingSlogan;
    state_.SloganShown = true;
    state_.Colour = kSloganColour;
    // The start screen's player, not the intro's: the intro's track plays on
    // under the start screen until a career starts.
    ctx_.Sound.CloseMenuPlayer();
    state_.LeaveTimer.Start(kLeaveDelayMs);
}

void Intro::LeaveTick() {
    if (!state_.LeaveTimer.Running) return;
    state_.LeaveTimer.Stop();
    state_.Leaving = false;
    ctx_.Screens.Hide(Screen::Anim);
    ctx_.Game.StartScreen().Open();
}

}  // namespace kirivo
