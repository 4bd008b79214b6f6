#pragma once
// The intro `Anim` before the start screen: slides with their slogans that fade
// in from the black background and out again, the small pictures popping up in
// the corners, the intro's own music, and any key to go on.
#include <array>
#include <string>
#include <string_view>

#include "common/rules_timer.h"

namespace kirivo {

struct GameContext;

// A colour as the fades count it, one step of one component at a time.
struct FadeColour {
    int Red = 0;
    int Green = 0;
    int Blue = 0;
    friend bool operator==(const FadeColour&, const FadeColour&) = default;
};

// The slogans' light grey, and the black the screen is painted in.
inline constexpr FadeColour kSloganColour{0xE0, 0xE0, 0xE0};
inline constexpr FadeColour kIntroBackground{0, 0, 0};

// One slide: its picture below the game folder (empty: the picture stays as it
// was) and its slogan, with the blanks it is printed with.
struct IntroSlide {
    std::string_view Picture;
    std::string_view Slogan;
};

// Slides 1..33 in the order they show.
inline constexpr int kIntroSlideCount = 33;
extern const std::array<IntroSlide, kIntroSlideCount> kIntroSlides;
// The second pass prints a brand word drawn at random in place of the slogan.
inline constexpr int kBrandWordCount = 43;
extern const std::array<std::string_view, kBrandWordCount> kBrandWords;

inline constexpr std::string_view kIntroEndPicture = "anim/loppu.jpg";
// The last slide waits with this; a key shows the capitalised one on the way out.
inline constexpr std::string_view kIntroEndSlogan = "Paina välilyöntiä";
inline constexpr std::string_view kIntroLeavingSlogan = "Paina Välilyöntiä";

// The corner pictures anim/pikku1.jpg .. pikku28.jpg and the four places they
// pop up at, in pixels of the 800 × 600 screen (top left corners).
inline constexpr int kCornerPictureCount = 28;
inline constexpr int kCornerPictureSize = 136;
struct CornerPlace {
    int X;
    int Y;
};
inline constexpr std::array<CornerPlace, 4> kCornerPlaces = {{{80, 57}, {584, 57}, {584, 407}, {80, 407}}};

inline constexpr int kFirstSlideIntervalMs = 2000;
inline constexpr int kSlideIntervalMs = 605;  // after the first slide, 2 ms less at every slide
inline constexpr int kCornerIntervalMs = 1000;
inline constexpr int kFadeStepMs = 1;
inline constexpr int kLeaveDelayMs = 1000;  // the end picture stays this long after a key

enum class Fade { None, Out, In };

struct IntroState {
    int Slide = 0;  // the slide counter; 34 closes a pass, 35 is the end picture
    int Pass = 0;   // 0 the slogans, 1 the brand words, 2 done
    int TextX = 250;
    int TextY = 300;
    std::string Picture;  // the large picture `Kuva`; empty shows the black screen
    std::string Slogan;
    bool SloganShown = false;
    FadeColour Colour = kSloganColour;  // what the slogan is drawn in now
    FadeColour Target = kSloganColour;  // where the next fade in goes
    Fade Fading = Fade::None;
    // A slide tick that came while a fade was still running; it runs when the fade is done.
    bool SlideWaiting = false;
    bool CornerShown = false;  // the corner picture `Kuva2`
    int CornerPlace = 0;       // 0..3 of kCornerPlaces
    std::string CornerPicture;
    bool Leaving = false;  // a key was pressed; the end picture shows until the start screen
    RulesTimer SlideTimer{false, kFirstSlideIntervalMs};
    RulesTimer CornerTimer{false, kCornerIntervalMs};
    RulesTimer FadeTimer{false, kFadeStepMs};
    RulesTimer LeaveTimer{false, kLeaveDelayMs};
};

class Intro {
public:
    explicit Intro(GameContext& context) : ctx_(context) {}
    const IntroState& State() const { return state_; }

    // The program's first screen, and the start screen's "Intro" button: the
    // slides from the beginning, with the intro's music when music is on.
    void Start();
    // The slide timer: the slogan fades out, the next slide comes and its slogan fades in.
    void SlideTick();
    // The corner timer: now and then a small picture pops up in a corner, or goes.
    void CornerTick();
    // One step of the running fade: each colour component one step nearer its goal.
    void FadeStep();
    // Any key: the end picture at once, a second's pause, then the start screen.
    void KeyPressed();
    // The pause after the key is over.
    void LeaveTick();

private:
    void BeginFade(Fade direction);
    void ShowNextSlide();

    GameContext& ctx_;
    IntroState state_;
};

}  // namespace kirivo
