#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "shell/game_sound.h"
#include "shell/intro.h"
#include "shell/start_screen.h"
#include "test_support.h"

namespace kirivo {
namespace {

struct IntroFixture : testing::GameFixture {
    IntroFixture() {
        dir.Write("Musa/hidas.mo3", "mod");
        game.Sound().SetPlayers(&menu, &race, &intro);
    }
    // Steps the fade under way until it is over; how many steps it took.
    int RunFade() {
        int steps = 0;
        while (game.Intro().State().Fading != Fade::None && steps < 10000) {
            game.Intro().FadeStep();
            ++steps;
        }
        return steps;
    }
    SilentSoundPlayer menu, race, intro;
};

TEST(Intro, TwoPassesOfSlidesThenTheEndPicture) {
    IntroFixture f;
    Intro& intro = f.game.Intro();
    const IntroState& s = intro.State();
    f.random.Script({});  // the first pass draws nothing
    intro.Start();
    EXPECT_TRUE(f.game.Screens().IsVisible(Screen::Anim));
    EXPECT_TRUE(s.SlideTimer.Running);
    EXPECT_EQ(s.SlideTimer.IntervalMs, 2000);
    EXPECT_FALSE(s.SloganShown);
    EXPECT_FALSE(s.CornerTimer.Running);

    std::vector<std::string> firstPass, secondPass;
    for (int tick = 1; tick <= 67; ++tick) {
        SCOPED_TRACE(tick);
        // The second pass draws a brand word for each slide: here words 1, 2, 3 … in turn.
        if (tick == 34)
            for (int word = 0; word < 33; ++word) f.random.Script({(word + 0.5) / 43});
        intro.SlideTick();
        EXPECT_EQ(f.RunFade(), 2 * 224) << "out to black and in again";
        EXPECT_EQ(s.SlideTimer.IntervalMs, tick == 1 ? 605 : 605 - 2 * (tick - 1));
        if (tick >= 2 && tick <= 33) firstPass.push_back(s.Picture);
        if (tick >= 35 && tick <= 66) secondPass.push_back(s.Picture);

        switch (tick) {
            case 1:
                EXPECT_EQ(s.Slogan, "Täydellinen kokemus");
                EXPECT_EQ(s.Picture, "");
                EXPECT_EQ(std::pair(s.TextX, s.TextY), std::pair(250, 300));
                break;
            case 2:
                EXPECT_EQ(s.Slogan, "Lähtöviivalla");
                EXPECT_EQ(s.Picture, "anim/alku.jpg");
                EXPECT_EQ(std::pair(s.TextX, s.TextY), std::pair(250, 20));
                EXPECT_TRUE(s.CornerTimer.Running);
                EXPECT_EQ(s.CornerTimer.IntervalMs, 1000);
                break;
            case 5: EXPECT_EQ(s.Slogan, "    Osta autoja"); break;
            case 30:
                EXPECT_EQ(s.Slogan, "Voita Funnycarit");
                EXPECT_EQ(s.Picture, "anim/kuva23.jpg");
                break;
            case 33:
                EXPECT_EQ(s.Slogan, "Ole voittamaton");
                EXPECT_EQ(s.Picture, "anim/kuva24.jpg");
                break;
            case 34:
                // The pass ends on the last picture, already with a brand word.
                EXPECT_EQ(s.Pass, 1);
                EXPECT_EQ(s.Picture, "anim/kuva24.jpg");
                EXPECT_EQ(s.Slogan, "    BMW");
                break;
            case 35:
                EXPECT_EQ(s.Picture, "anim/alku.jpg");
                EXPECT_EQ(s.Slogan, "    Opel");
                break;
            case 66: EXPECT_EQ(s.Slogan, "   TopFuels"); break;
            case 67:
                EXPECT_EQ(s.Picture, "anim/loppu.jpg");
                EXPECT_EQ(s.Slogan, "Paina välilyöntiä");
                EXPECT_FALSE(s.SlideTimer.Running);
                EXPECT_EQ(s.SlideTimer.IntervalMs, 473);
                break;
            default: break;
        }
    }
    EXPECT_EQ(secondPass, firstPass) << "the second pass shows the same pictures in the same order";
    EXPECT_EQ(f.random.ScriptedLeft(), 0u);

    // The end picture waits for the key.
    intro.SlideTick();
    EXPECT_EQ(s.Fading, Fade::None);
    EXPECT_EQ(s.Slogan, "Paina välilyöntiä");
    EXPECT_TRUE(f.game.Screens().IsVisible(Screen::Anim));
}

TEST(Intro, AFadeReachesItsColourIn224StepsAndASlideWaitsForIt) {
    IntroFixture f;
    Intro& intro = f.game.Intro();
    const IntroState& s = intro.State();
    intro.Start();
    intro.SlideTick();
    ASSERT_EQ(s.Fading, Fade::Out);
    EXPECT_TRUE(s.FadeTimer.Running);
    EXPECT_EQ(s.FadeTimer.IntervalMs, 1);
    for (int step = 1; step < 224; ++step) intro.FadeStep();
    EXPECT_EQ(s.Colour, (FadeColour{1, 1, 1}));
    EXPECT_EQ(s.Slide, 0) << "the slogan is not yet at the background's black";
    intro.FadeStep();
    EXPECT_EQ(s.Slide, 1);
    EXPECT_EQ(s.Colour, kIntroBackground);
    EXPECT_EQ(s.Fading, Fade::In);

    for (int step = 1; step < 224; ++step) intro.FadeStep();
    EXPECT_EQ(s.Colour, (FadeColour{0xDF, 0xDF, 0xDF}));
    // The next slide comes due before the fade is done: it waits, then runs at once.
    intro.SlideTick();
    EXPECT_EQ(s.SlideTimer.IntervalMs, 605);
    EXPECT_EQ(s.Fading, Fade::In);
    intro.FadeStep();
    EXPECT_EQ(s.Colour, kSloganColour);
    EXPECT_EQ(s.Fading, Fade::Out);
    EXPECT_EQ(s.SlideTimer.IntervalMs, 603);
}

TEST(Intro, AKeyOnTheFirstSlideGoesStraightToTheStartScreen) {
    IntroFixture f;
    f.game.Sound().SetSwitches({true, false});
    // A track of a career given up would still sit in the start screen's player.
    f.menu.OpenOutput(44100);
    f.menu.LoadModule("tekno1.mo3");
    f.menu.PlayModule();

    Intro& intro = f.game.Intro();
    const IntroState& s = intro.State();
    intro.Start();
    EXPECT_TRUE(f.intro.ModulePlaying());
    EXPECT_NE(f.intro.ModulePath().find("Musa/hidas.mo3"), std::string::npos);

    intro.KeyPressed();
    EXPECT_EQ(s.Picture, "anim/loppu.jpg");
    EXPECT_EQ(s.Slogan, "Paina Välilyöntiä");
    EXPECT_FALSE(s.SlideTimer.Running || s.CornerTimer.Running || s.FadeTimer.Running);
    EXPECT_TRUE(s.LeaveTimer.Running);
    EXPECT_EQ(s.LeaveTimer.IntervalMs, 1000);
    EXPECT_FALSE(f.menu.IsOpen() || f.menu.ModulePlaying()) << "the start screen's player is stopped and closed";
    EXPECT_TRUE(f.intro.ModulePlaying()) << "the intro's own track plays on";
    EXPECT_TRUE(f.game.Screens().IsVisible(Screen::Anim)) << "the end picture shows for a second";

    intro.KeyPressed();  // a second key in that second changes nothing
    intro.LeaveTick();
    EXPECT_FALSE(f.game.Screens().IsVisible(Screen::Anim));
    EXPECT_TRUE(f.game.Screens().IsVisible(Screen::Alku));
    EXPECT_FALSE(s.LeaveTimer.Running);

    // The start screen's "Intro" shows it again from the beginning.
    f.game.StartScreen().ShowIntro();
    EXPECT_TRUE(f.game.Screens().IsVisible(Screen::Anim));
    EXPECT_FALSE(f.game.Screens().IsVisible(Screen::Alku));
    EXPECT_EQ(s.Slide, 0);
    EXPECT_EQ(s.SlideTimer.IntervalMs, 2000);
    EXPECT_FALSE(s.Leaving);
    intro.KeyPressed();
    intro.LeaveTick();

    // A career's own music takes over from the intro's track.
    f.game.StartScreen().StartGame();
    EXPECT_FALSE(f.intro.ModulePlaying());
    EXPECT_TRUE(f.menu.IsOpen()) << "the closed player opens again for the career";
}

TEST(Intro, WithMusicOffTheIntroIsSilent) {
    IntroFixture f;
    f.game.Intro().Start();
    EXPECT_FALSE(f.intro.IsOpen());
    EXPECT_TRUE(f.intro.ModulePath().empty());
}

TEST(Intro, CornerPicturesPopUpAndGo) {
    IntroFixture f;
    Intro& intro = f.game.Intro();
    const IntroState& s = intro.State();
    intro.Start();
    for (int tick = 0; tick < 2; ++tick) {
        intro.SlideTick();
        f.RunFade();
    }
    ASSERT_TRUE(s.CornerTimer.Running);

    // A one in eight, the third place, the last picture.
    f.random.Script({0.0, 0.5, 0.999});
    intro.CornerTick();
    EXPECT_TRUE(s.CornerShown);
    EXPECT_EQ(s.CornerPlace, 2);
    EXPECT_EQ(kCornerPlaces[2].X, 584);
    EXPECT_EQ(kCornerPlaces[2].Y, 407);
    EXPECT_EQ(s.CornerPicture, "anim/pikku28.jpg");
    // Another one in eight while it shows, then a two and a three, keep it.
    f.random.Script({0.0, 0.13, 0.26});
    for (int i = 0; i < 3; ++i) intro.CornerTick();
    EXPECT_TRUE(s.CornerShown);
    // A four hides it.
    f.random.Script({0.38});
    intro.CornerTick();
    EXPECT_FALSE(s.CornerShown);

    // A new slide puts a shown corner picture away too.
    f.random.Script({0.0, 0.0, 0.0});
    intro.CornerTick();
    EXPECT_EQ(s.CornerPicture, "anim/pikku1.jpg");
    intro.SlideTick();
    f.RunFade();
    EXPECT_FALSE(s.CornerShown);
    EXPECT_EQ(f.random.ScriptedLeft(), 0u);
}

}  // namespace
}  // namespace kirivo
