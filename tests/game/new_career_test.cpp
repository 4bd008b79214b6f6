/*
 * Tests for starting a new career: the start screen's year, level and name choices, the loading
 * bar that resets the career tick by tick and ends on the hub, the sound switches read from and
 * written back to data/musiikki.dat, and the save dialog and start-screen controls that are
 * ignored while loading runs. Each test builds its own GameFixture. The loading tests either call
 * LoadingTick by hand until the timer stops, or call NewCareer, which finishes without any ticks.
 */
#include <gtest/gtest.h>

#include "cars/car_catalogue.h"
#include "common/text_code_page.h"
#include "hub/hub.h"
#include "shell/start_screen.h"
#include "state/save_dialog.h"
#include "state/settings_files.h"
#include "test_support.h"

namespace kirivo {
namespace {

using testing::GameFixture;

// Runs the loading bar tick by tick and records when the money and the year change.
TEST(NewCareer, LoadingBarRunsTheStepsInOrderAndEndsOnTheHub) {
    // Each difficulty level with the starting money it must give: 0 gives 6000, 1 gives 4000, 2
    // gives 3000.
    struct Case {
        int level;
        int money;
    };
    for (Case c : {Case{0, 6000}, Case{1, 4000}, Case{2, 3000}}) {
        GameFixture f;
        f.game.StartScreen().Open();
        // Money, score, a workshop job and a rival's points are set to odd values first, so the
        // test can tell which ones loading resets and which it leaves alone.
        f.game.Career().Money = 123;
        f.game.Career().Score = 77;
        f.game.Career().Workshop[WorkshopJob::kori].Done = true;
        f.game.Career().LongRivalPoints[3] = 5;
        f.game.StartScreen().SetName("Matti - Team");
        f.game.StartScreen().SetLevel(c.level);
        // Row 2 must end as 1970, which is the year yearAt waits for.
        f.game.StartScreen().ClickYearRow(2);
        f.game.StartScreen().StartGame();
        EXPECT_TRUE(f.game.StartScreen().State().LoadingShown);
        EXPECT_EQ(f.game.StartScreen().State().LoadingStatus, "Aloitetaan lataus..");
        EXPECT_FALSE(f.game.Screens().IsVisible(Screen::Kirivo));
        // A zero in moneyAt or yearAt means "not seen yet". This works because ticks is already 1
        // when the first check runs.
        int ticks = 0, moneyAt = 0, yearAt = 0;
        std::vector<std::string> statuses;
        while (f.game.StartScreen().State().LoadingTimer.Running) {
            f.game.StartScreen().LoadingTick();
            ++ticks;
            if (!moneyAt && f.game.Career().Money != 123) moneyAt = ticks;
            if (!yearAt && f.game.Career().Year == 1970) yearAt = ticks;
            // Each status is stored once, when it changes, so the list is the order of the steps
            // and not the number of ticks each one took.
            if (statuses.empty() || statuses.back() != f.game.StartScreen().State().LoadingStatus)
                statuses.push_back(f.game.StartScreen().State().LoadingStatus);
        }
        const auto& k = f.game.Career();
        EXPECT_EQ(ticks, kLoadingTickCount);
        // The year is set on tick 6 and the money on tick 35. The money check works only because
        // 123 differs from every starting amount.
        EXPECT_EQ(moneyAt, 35);
        EXPECT_EQ(yearAt, 6);
        EXPECT_EQ(statuses, (std::vector<std::string>{"Aloitetaan lataus..", "Ladataan alkumääritykset", "Ladataan osat",
                                                      "Määritetään pisteet", "Divisioonat ja nimet", "Ladataan kuvat",
                                                      "Avataan Kirivo"}));
        EXPECT_EQ(k.Money, c.money);
        EXPECT_EQ(k.Difficulty, c.level);
        EXPECT_EQ(k.Year, 1970);
        EXPECT_EQ(k.DriverTeamName, "Matti - Team");
        EXPECT_EQ(k.DriverName, "Matti - Team");
        EXPECT_EQ(k.Score, 0);
        EXPECT_EQ(k.RivalName[0], "A.Yksi - Tiimi1");
        EXPECT_EQ(k.RivalCar, FindCarByKey("Picture2"));
        EXPECT_TRUE(k.Workshop[WorkshopJob::kori].Done) << "workshop jobs are not touched";
        EXPECT_EQ(k.LongRivalPoints[3], 5);
        EXPECT_TRUE(f.game.Hub().State().RefreshTimer.Running);
        EXPECT_TRUE(f.game.Screens().IsVisible(Screen::Kirivo));
        EXPECT_FALSE(f.game.Screens().IsVisible(Screen::Alku));
        EXPECT_FALSE(f.game.StartScreen().State().LoadingShown);
        // The start screen's tick counter is back at 0 once the bar has run to the end.
        EXPECT_EQ(f.game.StartScreen().State().Ticks, 0);
        EXPECT_TRUE(f.host.Messages.empty());
    }
}

TEST(NewCareer, StartScreenChoices) {
    GameFixture f;
    EXPECT_EQ(f.game.StartScreen().State().Year, 1980);
    EXPECT_EQ(f.game.StartScreen().State().Level, 1);
    struct Row {
        int row;
        int year;
    };
    // Rows 0 and 6 both give 1990, so the row is not an ordered index of years.
    for (Row r : {Row{0, 1990}, Row{1, 1960}, Row{3, 1975}, Row{6, 1990}}) {
        f.game.StartScreen().ClickYearRow(r.row);
        EXPECT_EQ(f.game.StartScreen().State().Year, r.year) << r.row;
    }
    f.game.StartScreen().SetName("Äijä Öljynen - Superteam 2000 X");
    // The name is cut to 22 characters as Utf8Length counts them, not to 22 bytes. Ä, ä and Ö take
    // two bytes each in UTF-8, so the kept text is longer than 22 bytes.
    EXPECT_EQ(Utf8Length(f.game.StartScreen().State().Name), 22u);
    EXPECT_EQ(f.game.StartScreen().State().Name, "Äijä Öljynen - Superte");
    EXPECT_EQ(LevelColour(0), 0x80FF80u);
    EXPECT_EQ(LevelColour(1), 0xFFFF80u);
    EXPECT_EQ(LevelColour(2), 0xFF8080u);
    EXPECT_EQ(Utf8Length(kStartInfoText), 751u);
    EXPECT_TRUE(kStartInfoText.starts_with("Aikakymmenet: 1950-luku, kaikki autot vanhoja museoautoja ja takavetoisia,"));
    EXPECT_TRUE(kStartInfoText.ends_with("Vaikeustaso: Vaikeustaso vaikuttaa vastuksen reaktioon, tasoon ja muihin "
                                         "ominaisuuksiin."));
}

TEST(NewCareer, SoundSwitchesComeFromTheFileAndGoBackToIt) {
    GameFixture f;
    // Two CRLF lines, " 0" then " 1": music off, effects on. Open reads them.
    f.dir.Write("data/musiikki.dat", " 0\r\n 1\r\n");
    f.game.StartScreen().Open();
    EXPECT_FALSE(f.game.Sound().MusicOn());
    EXPECT_TRUE(f.game.Sound().EffectsOn());
    EXPECT_TRUE(f.game.Screens().IsVisible(Screen::Alku));
    EXPECT_FALSE(f.game.Screens().IsVisible(Screen::Kirivo));
    f.game.StartScreen().SetMusicOn(true);
    f.game.StartScreen().SetEffectsOn(false);
    // Each setter writes the file at once, and reading it back shows both changes.
    auto back = ReadSoundSwitches(f.dir.Path / "data/musiikki.dat");
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->Music);
    EXPECT_FALSE(back->Effects);
}

TEST(NewCareer, BothSwitchesOffStillCompletesWithoutTouchingTheSoundCard) {
    GameFixture f;
    SilentSoundPlayer menu, race, intro;
    f.game.Sound().SetPlayers(&menu, &race, &intro);
    f.game.Sound().SetSwitches({false, false});
    // NewCareer runs straight through: the hub and level 0's 6000 marks are there as soon as the
    // call returns.
    f.game.StartScreen().NewCareer("Pelaaja", 0, 1980);
    EXPECT_TRUE(f.game.Screens().IsVisible(Screen::Kirivo));
    EXPECT_EQ(f.game.Career().Money, 6000);
    EXPECT_EQ(menu.ModulePath(), "");
    // A click with both switches off loads no sample, just as no music module was set.
    menu.SelectSlot(kClick);
    EXPECT_FALSE(menu.SampleLoaded());
}

// The loading bar cannot be interrupted: a save opened half way would be
// overwritten by the steps still to come, so the dialog and the start screen's
// choices wait until the hub shows.
TEST(NewCareer, NothingInterruptsTheLoadingBar) {
    GameFixture f;
    // Setup: a saved "vanha.sav", a confirmed StartOver, and the start screen's save list with
    // that file previewed.
    f.game.StartScreen().NewCareer("Vanha", 2, 1960);
    f.game.SaveDialog().Open();
    f.game.SaveDialog().SetName("vanha");
    f.game.SaveDialog().Save();
    f.host.Answers = {true};
    f.game.SaveDialog().StartOver();
    f.game.StartScreen().OpenSaves();
    f.game.SaveDialog().Preview("vanha.sav");
    ASSERT_TRUE(f.game.SaveDialog().State().Previewed);

    auto& start = f.game.StartScreen();
    start.SetName("Uusi");
    start.StartGame();
    // Ten ticks leave the bar well short of its end, so loading is still running.
    for (int i = 0; i < 10; ++i) start.LoadingTick();
    ASSERT_TRUE(start.Loading());
    EXPECT_FALSE(f.game.SaveDialog().Usable());
    f.host.Messages.clear();
    // Two answers are queued. If both are still there afterwards, nothing asked a question.
    f.host.Answers = {true, true};
    f.game.SaveDialog().Load();
    f.game.SaveDialog().Save();
    f.game.SaveDialog().Delete();
    f.game.SaveDialog().StartOver();
    f.game.SaveDialog().Close();
    f.game.SaveDialog().Preview("vanha.sav");
    f.game.SaveDialog().SetName("toinen");
    start.OpenSaves();
    start.SetName("Kolmas");
    start.SetLevel(0);
    start.ClickYearRow(6);
    EXPECT_TRUE(f.host.Messages.empty());
    EXPECT_EQ(f.host.Answers.size(), 2u) << "nothing was asked";
    // The name box still holds the previewed file, so SetName("toinen") was ignored.
    EXPECT_EQ(f.game.SaveDialog().State().NameBox, "vanha.sav");

    while (start.Loading()) start.LoadingTick();
    const CareerState& c = f.game.Career();
    EXPECT_EQ(c.DriverTeamName, "Uusi");
    EXPECT_EQ(c.DriverName, "Uusi");
    EXPECT_EQ(c.Year, 1960);
    EXPECT_EQ(c.Difficulty, 2);
    EXPECT_EQ(c.Money, 3000);
    // The Delete pressed during loading left the save file in place.
    EXPECT_TRUE(std::filesystem::exists(f.dir.Path / "vanha.sav"));
    EXPECT_TRUE(f.game.Screens().IsVisible(Screen::Kirivo));
    EXPECT_FALSE(f.game.Screens().IsVisible(Screen::Asetukset));
    EXPECT_TRUE(f.game.SaveDialog().Usable());
}

}  // namespace
}  // namespace kirivo
