/*
 * Exercises the hub screen through a game fixture that starts a fresh career and records the
 * host's messages and questions. Tests call Tick, Hover, HoverBackground, Click and
 * SetDriverTeamName, then read the hub state, the visible screens and the career fields. Captions
 * and the end of the game change only on a Tick. Sounds are counted on a silent menu player whose
 * slots the fixture fills. Cheat words are typed into the driver-team name, since that setter is
 * where they take effect.
 */
#include <gtest/gtest.h>

#include "common/text_code_page.h"
#include "hub/cheats.h"
#include "hub/hub.h"
#include "shell/start_screen.h"
#include "state/garage.h"
#include "test_support.h"

namespace kirivo {
namespace {

// A new career that the first Tick shows as 4000 money and the date 1 1 1980, with three silent
// players wired into the game's sound.
struct HubFixture : testing::GameFixture {
    HubFixture() {
        game.StartScreen().NewCareer("Pelaaja", 1, 1980);
        game.Sound().SetPlayers(&menu, &race, &intro);
        // Default switches let effect sounds play; the hover test turns them off by passing false
        // as the second field.
        game.Sound().SetSwitches({});
        // LoadSample fills the slot selected last, so each SelectSlot has to come before its
        // sample: the hover sound first, then the click sound.
        menu.SelectSlot(kHover);
        menu.LoadSample("selaus.wav");
        menu.SelectSlot(kClick);
        menu.LoadSample("ääni1.wav");
    }
    // The game keeps their addresses from SetPlayers; tests read PlayCount and SampleLoaded on
    // menu to see what the hub played or freed.
    SilentSoundPlayer menu, race, intro;
};

TEST(HubRefresh, MoneyDateAndHorsepowerShowWithinOneTick) {
    HubFixture f;
    f.game.Hub().Tick();
    EXPECT_EQ(f.game.Hub().State().MoneyCaption, "4000");
    EXPECT_EQ(f.game.Hub().State().DateCaption, "1    1    1980");
    // Writes go straight to the career; the captions show them only after the next Tick, and a
    // negative balance keeps its minus sign.
    f.game.Career().Money = -250;
    f.game.Career().Horsepower = 131;
    f.game.Career().Week = 3;
    f.game.Career().Month = 11;
    f.game.Hub().Tick();
    EXPECT_EQ(f.game.Hub().State().MoneyCaption, "-250");
    EXPECT_EQ(f.game.Hub().State().HorsepowerText, "131");
    EXPECT_EQ(f.game.Hub().State().DateCaption, "3    11    1980");
}

TEST(HubRefresh, TenTrophiesEndTheGameOnTheNextTickNineNever) {
    HubFixture f;
    auto& shelf = f.game.Career().Trophies;
    // Wins every trophy but the last; the loop casts indexes 0 to kTrophyCount − 2 to Trophy, so
    // it depends on the enum's order.
    for (int t = 0; t < kTrophyCount - 1; ++t) shelf.Win(static_cast<Trophy>(t));
    // Ticks with one win missing keep the refresh timer running and never show the end screen.
    for (int i = 0; i < 3; ++i) f.game.Hub().Tick();
    EXPECT_TRUE(f.game.Hub().State().RefreshTimer.Running);
    EXPECT_FALSE(f.game.Screens().IsVisible(Screen::Loppu));

    // A trophy on the shelf that was never won does not count.
    shelf[Trophy::MMPokaali].OnShelf = true;
    f.game.Hub().Tick();
    EXPECT_TRUE(f.game.Hub().State().RefreshTimer.Running);

    // The garage is opened before the last win so the test can see the end hide it.
    f.game.Hub().Click(HubButton::Autotalli);
    shelf[Trophy::MMPokaali].Won = true;
    // With every trophy Won, this single Tick stops the refresh timer, disables the hub, hides the
    // garage and shows Loppu.
    f.game.Hub().Tick();
    EXPECT_FALSE(f.game.Hub().State().RefreshTimer.Running);
    EXPECT_FALSE(f.game.Hub().State().Enabled);
    EXPECT_FALSE(f.game.Screens().IsVisible(Screen::Talli2));
    EXPECT_TRUE(f.game.Screens().IsVisible(Screen::Loppu));
    // A disabled hub ignores its buttons.
    f.game.Hub().Click(HubButton::Autotalli);
    EXPECT_FALSE(f.game.Screens().IsVisible(Screen::Talli2));
}

TEST(HubHighlight, HoverRules) {
    HubFixture f;
    auto lit = [&](HubButton b) { return f.game.Hub().State().Highlighted[static_cast<int>(b)]; };

    f.game.Hub().Hover(HubButton::Kauppa);
    EXPECT_TRUE(lit(HubButton::Kauppa));
    // A new highlight adds one hover sound on the menu player.
    EXPECT_EQ(f.menu.PlayCount(), 1);
    f.game.Hub().Hover(HubButton::Kauppa);  // still over it: no second sound
    EXPECT_EQ(f.menu.PlayCount(), 1);

    f.game.Hub().Hover(HubButton::Visa);  // Visa lights up beside the menu button
    EXPECT_TRUE(lit(HubButton::Visa));
    EXPECT_TRUE(lit(HubButton::Kauppa));
    // Lighting Visa is a change of hover, so it plays the second sound even though Kauppa stays
    // lit.
    EXPECT_EQ(f.menu.PlayCount(), 2);

    f.game.Hub().Hover(HubButton::Tekniikka);  // another menu button puts out the rest of the menu
    EXPECT_TRUE(lit(HubButton::Tekniikka));
    EXPECT_FALSE(lit(HubButton::Kauppa));
    EXPECT_TRUE(lit(HubButton::Visa)) << "a menu button leaves Visa and Lopeta alone";
    EXPECT_EQ(f.menu.PlayCount(), 3);

    // Loppu lights beside the lit menu button and makes the fourth hover sound, which the count at
    // the end relies on.
    f.game.Hub().Hover(HubButton::Loppu);
    EXPECT_TRUE(lit(HubButton::Loppu));
    EXPECT_TRUE(lit(HubButton::Tekniikka));

    f.game.Hub().HoverBackground();
    for (bool h : f.game.Hub().State().Highlighted) EXPECT_FALSE(h);

    // Keeps music as it is and turns effects off; the count must stay at 4 from the Loppu hover.
    f.game.Sound().SetSwitches({f.game.Sound().MusicOn(), false});
    f.game.Hub().Hover(HubButton::Lehti);
    EXPECT_TRUE(lit(HubButton::Lehti));
    EXPECT_EQ(f.menu.PlayCount(), 4) << "effects off: highlight without sound";
}

TEST(HubGarage, OpeningShowsTheChampionshipTrophiesWonAndCloses) {
    HubFixture f;
    auto& shelf = f.game.Career().Trophies;
    shelf[Trophy::smpokaali].Won = true;
    shelf[Trophy::cuppokaali].Won = true;
    shelf[Trophy::Etupokaali].Won = true;  // class trophies go up where they are won
    // Tekniikka is open first to show that opening the garage hides it.
    f.game.Screens().Show(Screen::Tekniikka);
    // Opening the garage shelves only the won championship trophies: smpokaali and cuppokaali go
    // up, while the unwon tpokaali and the won class trophy Etupokaali stay off.
    f.game.Hub().Click(HubButton::Autotalli);
    EXPECT_TRUE(f.game.Screens().IsVisible(Screen::Talli2));
    EXPECT_FALSE(f.game.Screens().IsVisible(Screen::Tekniikka));
    EXPECT_TRUE(shelf[Trophy::smpokaali].OnShelf);
    EXPECT_TRUE(shelf[Trophy::cuppokaali].OnShelf);
    EXPECT_FALSE(shelf[Trophy::tpokaali].OnShelf);
    EXPECT_FALSE(shelf[Trophy::Etupokaali].OnShelf);
    f.game.Garage().Close();
    EXPECT_FALSE(f.game.Screens().IsVisible(Screen::Talli2));
}

TEST(HubMessages, ShelfHeadingSaysTenAndQuitAsksFirst) {
    HubFixture f;
    f.game.Hub().ClickShelfHeading();
    EXPECT_EQ(f.host.Messages.back(), "Kun kaikki 10 pokaalia on voitettu pääsee pelin läpi.");

    // Answers scripts the host's reply to the next question; false keeps the game running.
    f.host.Answers = {false};
    f.game.Hub().Click(HubButton::Loppu);
    EXPECT_EQ(f.host.Questions.back(), "Sulje Kirivo 1.5|Menetät kaiken, oletko täysin varma?");
    EXPECT_FALSE(f.game.Hub().State().QuitRequested);

    f.host.Answers = {true};
    f.game.Hub().Click(HubButton::Loppu);
    EXPECT_TRUE(f.game.Hub().State().QuitRequested);
    // SampleLoaded is read with the click slot selected, the slot the fixture filled last.
    f.menu.SelectSlot(kClick);
    EXPECT_FALSE(f.menu.SampleLoaded()) << "samples are freed on the way out";
}

TEST(HubName, LongNamesAreCutAt22Characters) {
    HubFixture f;
    // The cut counts characters, not bytes: the kept text is 22 characters but 25 bytes in UTF-8,
    // since Ä, ä and Ö take two bytes each.
    f.game.Hub().SetDriverTeamName("Äijä Öljynen - Kaasuveikot Oy");
    EXPECT_EQ(f.game.Career().DriverTeamName, "Äijä Öljynen - Kaasuve");
}

TEST(Cheats, WordsShareThePrefixFitTheFieldAndNoneStartsAnother) {
    // Every cheat word starts with kCheatPrefix and fits the 22-character name field, measured
    // with Utf8Length.
    for (const auto& c : CheatWords()) {
        EXPECT_EQ(c.Word.substr(0, kCheatPrefix.size()), kCheatPrefix) << c.Word;
        EXPECT_LE(Utf8Length(c.Word), 22u) << c.Word;
        for (const auto& other : CheatWords())
            if (&other != &c && c.Effect != CheatEffect::PrefixAtHardest) {
                // substr stops at the end of a shorter word, so a candidate longer than other
                // never matches it.
                EXPECT_NE(other.Word.substr(0, c.Word.size()), c.Word) << c.Word << " starts " << other.Word;
            }
    }
}

TEST(Cheats, RecordEffectsAndMessages) {
    struct Case {
        CheatEffect effect;
        std::string message;
    };
    const Case cases[] = {
        {CheatEffect::Money, "Kirivoajojen toiminta kassa nostettu..."},
        {CheatEffect::Points, "Sadan pisteen johto lisätty"},
        {CheatEffect::ShelfTrophies,
         "Kaikki muut pokaalit, paitsi Cup, MM ja Osakilpailupokaalit lisätty palkintohyllyyn."},
        {CheatEffect::ClassTrophies, "Osakilpailupokaalit lisätty"},
        {CheatEffect::CupTrophy, ""},
        {CheatEffect::WorldTrophy, ""},
        {CheatEffect::CupEntry, "Osallistuminen Cup kisoihin lisätty"},
    };
    for (const auto& tc : cases) {
        // Each case gets a fresh fixture, so one cheat's effect never reaches the next.
        HubFixture f;
        // If several words share an effect, the last one found is used.
        const CheatWord* word = nullptr;
        for (const auto& c : CheatWords())
            if (c.Effect == tc.effect) word = &c;
        ASSERT_NE(word, nullptr);
        f.game.Hub().SetDriverTeamName(std::string(word->Word));
        EXPECT_TRUE(f.game.Career().CheatsUsed) << word->Word;
        // An empty expected message means the host must record nothing at all.
        if (tc.message.empty())
            EXPECT_TRUE(f.host.Messages.empty()) << word->Word;
        else
            EXPECT_EQ(f.host.Messages, std::vector<std::string>{tc.message}) << word->Word;

        const auto& c = f.game.Career();
        switch (tc.effect) {
            // The money cheat sets 100000 outright; adding to the starting 4000 would give 104000.
            case CheatEffect::Money: EXPECT_EQ(c.Money, 100000); break;
            case CheatEffect::Points: EXPECT_EQ(c.PlayerPoints, 100); break;
            case CheatEffect::ShelfTrophies:
                EXPECT_EQ(c.Trophies.WonCount(), 3);
                for (Trophy t : {Trophy::smpokaali, Trophy::tpokaali, Trophy::topfuelpokaali})
                    EXPECT_TRUE(c.Trophies[t].OnShelf && c.Trophies[t].Won);
                break;
            case CheatEffect::ClassTrophies:
                EXPECT_EQ(c.Trophies.WonCount(), 5);
                EXPECT_TRUE(c.Trophies[Trophy::Historicpokaali].Won);
                break;
            case CheatEffect::CupTrophy: EXPECT_TRUE(c.Trophies[Trophy::cuppokaali].Won); break;
            case CheatEffect::WorldTrophy: EXPECT_TRUE(c.Trophies[Trophy::MMPokaali].OnShelf); break;
            case CheatEffect::CupEntry: EXPECT_TRUE(f.game.Hub().State().CupButtonVisible); break;
            default: break;
        }
    }
}

TEST(Cheats, AllTrophyCheatsTogetherEndTheGame) {
    HubFixture f;
    // Applies every trophy cheat in turn through the name field, with no Tick between them.
    for (auto effect : {CheatEffect::ShelfTrophies, CheatEffect::ClassTrophies, CheatEffect::CupTrophy,
                        CheatEffect::WorldTrophy})
        for (const auto& c : CheatWords())
            if (c.Effect == effect) f.game.Hub().SetDriverTeamName(std::string(c.Word));
    // The end check runs on the Tick, so one tick after the cheats shows Loppu and disables the
    // hub.
    f.game.Hub().Tick();
    EXPECT_TRUE(f.game.Screens().IsVisible(Screen::Loppu));
    EXPECT_FALSE(f.game.Hub().State().Enabled);
}

TEST(Cheats, PrefixEmptiesTheFieldOnlyAtTheTwoHardestLevels) {
    HubFixture f;
    // At the fixture's starting difficulty the bare prefix is just a name: kept, silent and not a
    // cheat.
    f.game.Hub().SetDriverTeamName(std::string(kCheatPrefix));
    EXPECT_EQ(f.game.Career().DriverTeamName, kCheatPrefix);
    EXPECT_TRUE(f.host.Messages.empty());
    EXPECT_FALSE(f.game.Career().CheatsUsed);

    // "Ammattilainen", and the "Mahdoton" a finished professional career carries on at.
    for (int level : {2, 3}) {
        // Messages are cleared so each level's single warning can be compared whole.
        f.host.Messages.clear();
        f.game.Career().Difficulty = static_cast<std::int16_t>(level);
        f.game.Hub().SetDriverTeamName(std::string(kCheatPrefix));
        EXPECT_EQ(f.game.Career().DriverTeamName, "") << level;
        EXPECT_EQ(f.host.Messages, std::vector<std::string>{"Vaikeimmalla tasolla eivät huijaukset toimi"}) << level;
        // A full cheat word typed afterwards does nothing either.
        f.game.Hub().SetDriverTeamName("vilppiraha");
        EXPECT_NE(f.game.Career().Money, 100000) << level;
        EXPECT_FALSE(f.game.Career().CheatsUsed) << level;
    }
}

TEST(Cheats, ComparedWholeAndWithCase) {
    HubFixture f;
    // Both differ from the money cheat only by case or a trailing space, and both miss: the match
    // is exact and whole, so money stays at the starting 4000.
    f.game.Hub().SetDriverTeamName("Vilppiraha");
    f.game.Hub().SetDriverTeamName("vilppiraha ");
    EXPECT_FALSE(f.game.Career().CheatsUsed);
    EXPECT_EQ(f.game.Career().Money, 4000);
}

}  // namespace
}  // namespace kirivo
