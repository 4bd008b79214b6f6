/*
 * Tests the loan shark panel, Kiskuri, opened from the hub's Visa button. The panel pays one of
 * three loans, keeps the loans closed while a debt stands, and opens them again once CollectDebt
 * takes the debt, also when a season ends on closing a race. Leaving rolls once, and a low draw
 * puts a rumour in the magazine. Each test scripts the draws a call makes and clears the script
 * afterwards, so no leftover draw reaches a later call. SlotRecorder logs which menu sound slot
 * each play used.
 */
#include <gtest/gtest.h>

#include <vector>

#include "economy/news.h"
#include "hub/hub.h"
#include "hub/loan_shark.h"
#include "race_support.h"
#include "shell/start_screen.h"
#include "test_support.h"

namespace kirivo {
namespace {

// Which menu sounds were played, in order.
struct SlotRecorder : SilentSoundPlayer {
    // Forwards the selection to the base player, then remembers it for PlaySample.
    void SelectSlot(int slot) override {
        SilentSoundPlayer::SelectSlot(slot);
        selected = slot;
    }
    // Each play logs the slot selected last, so played gives the order of sounds; the argument is
    // ignored.
    void PlaySample(bool) override { played.push_back(selected); }
    int selected = 0;
    std::vector<int> played;
};

struct LoanFixture : testing::GameFixture {
    LoanFixture() {
        game.StartScreen().NewCareer("Pelaaja", 1, 1980);
        // A fixed team name, which the magazine rumour text quotes.
        game.Career().DriverTeamName = "Kuski - Tiimi";
        // Clears what starting the career recorded, so tests see only their own messages.
        host.Messages.clear();
    }
    CareerState& c() { return game.Career(); }
    LoanShark& shark() { return game.LoanShark(); }
    bool showing(Screen s) const { return game.Screens().IsVisible(s); }
};

TEST(LoanShark, EachLoanPaysItsCashAndNothingMoreWhileTheDebtRuns) {
    const struct {
        Loan loan;
        int cash, debt;
        const char* tooltip;
    } cases[] = {
        {Loan::Small, 3000, 4000, "Velkaa:4000"},
        {Loan::Middle, 5000, 6000, "Velkaa:6000"},
        {Loan::Large, 8000, 9000, "Velkaa:9000"},
    };
    // Each loan pays 1000 less than the debt it leaves: Small gives 3000 and owes 4000.
    for (const auto& k : cases) {
        LoanFixture f;
        f.c().Money = 1000;
        f.game.Hub().Click(HubButton::Visa);
        ASSERT_TRUE(f.showing(Screen::Kiskuri));
        EXPECT_TRUE(f.shark().LoansOpen());
        EXPECT_EQ(f.shark().DebtText(), "0");
        EXPECT_EQ(f.shark().CardTooltip(), "Haluatko lainata rahaa??");

        f.shark().Take(k.loan);
        EXPECT_EQ(f.c().Money, 1000 + k.cash);
        EXPECT_EQ(f.c().LoanDebt, k.debt);
        EXPECT_EQ(f.shark().DebtText(), std::to_string(k.debt));
        EXPECT_EQ(f.shark().CardTooltip(), k.tooltip);

        // However often the panel is opened again, no second loan is had.
        for (int visit = 0; visit < 3; ++visit) {
            // A draw of 0.99 keeps each Leave out of the magazine; clearing the script afterwards
            // keeps it from reaching the next click.
            f.random.Script({0.99});
            f.shark().Leave();
            f.random.ClearScript();
            f.game.Hub().Click(HubButton::Visa);
            // While a debt stands the loans stay closed and each Take is ignored.
            EXPECT_FALSE(f.shark().LoansOpen());
            for (Loan other : {Loan::Small, Loan::Middle, Loan::Large}) f.shark().Take(other);
        }
        // After three visits and nine refused Takes, money and debt are as the first loan left
        // them and nothing was said.
        EXPECT_EQ(f.c().Money, 1000 + k.cash);
        EXPECT_EQ(f.c().LoanDebt, k.debt);
        EXPECT_TRUE(f.host.Messages.empty());
    }
}

TEST(LoanShark, CollectionTakesTheWholeDebtEvenIntoTheRed) {
    LoanFixture f;
    f.shark().CollectDebt();
    EXPECT_TRUE(f.host.Messages.empty()) << "nothing owed, nobody comes";

    f.c().Money = 2000;
    f.c().LoanDebt = 9000;
    // Collection takes the whole 9000 from 2000, leaving −7000, clears the debt and opens the
    // loans again.
    f.shark().CollectDebt();
    EXPECT_EQ(f.c().Money, -7000);
    EXPECT_EQ(f.c().LoanDebt, 0);
    EXPECT_EQ(f.host.Messages, std::vector<std::string>{"Koronkiskuri tuli noutaan velkansa takaisin."});
    EXPECT_TRUE(f.shark().LoansOpen());
    EXPECT_EQ(f.shark().CardTooltip(), "Haluatko lainata rahaa??");
}

TEST(LoanShark, LeavingIsFreeAndOneVisitInFourIsTalkedAboutInTheMagazine) {
    const std::string rumour =
        "Taas on huhuja liikkeellä että Kuski - Tiimi olisi vararikossa. Kuski - Tiimi on nähty vierailevan "
        "koronkiskureiden luona todennäköisesti rahapulassa. Toivottavasti koko kausi ei mene pilalle taloudellisista "
        "syistä.";
    const struct {
        double draw;
        bool talkedAbout;
    } cases[] = {{0.0, true}, {0.2499, true}, {0.25, false}, {0.5, false}, {0.9999, false}};
    // The cut lies between 0.2499 and 0.25: draws below 0.25 print the rumour and open Lehti.
    for (const auto& k : cases) {
        LoanFixture f;
        f.c().Money = 123;
        f.game.Hub().Click(HubButton::Visa);
        f.random.Script({k.draw});
        f.shark().Leave();
        f.random.ClearScript();
        EXPECT_FALSE(f.showing(Screen::Kiskuri));
        // Leaving closes Kiskuri and costs nothing.
        EXPECT_EQ(f.c().Money, 123) << k.draw;
        EXPECT_EQ(f.showing(Screen::Lehti), k.talkedAbout) << k.draw;
        // Without a rumour the latest news is empty.
        EXPECT_EQ(f.game.News().Latest(), k.talkedAbout ? rumour : std::string()) << k.draw;
        EXPECT_TRUE(f.host.Messages.empty());
    }
}

TEST(LoanShark, VisitClearsTheOtherPanelsWithItsOwnSounds) {
    LoanFixture f;
    SlotRecorder menu;
    SilentSoundPlayer race, intro;
    // Puts the recorder in place of the menu player.
    f.game.Sound().SetPlayers(&menu, &race, &intro);
    f.game.Sound().SetSwitches({});
    f.game.Screens().Show(Screen::Talli2);
    f.game.Screens().Show(Screen::Tyosto);
    f.game.Screens().Show(Screen::Kauppa);

    f.game.Hub().Click(HubButton::Visa);
    EXPECT_TRUE(f.showing(Screen::Kiskuri));
    for (Screen s : {Screen::Talli2, Screen::Tyosto, Screen::Kauppa}) EXPECT_FALSE(f.showing(s));
    f.shark().Take(Loan::Small);
    // A draw of 0.9 keeps Leave from opening the magazine.
    f.random.Script({0.9});
    f.shark().Leave();
    // Three actions, three plays in order: the visit, the loan and leaving each play their own
    // slot.
    EXPECT_EQ(menu.played, (std::vector<int>{kClick2, kCash, kClick}));
}

// A division race closed at the end of the season, the player last in division 5.
TEST(LoanShark, SeasonEndCollectsAfterTheSeasonsOwnNews) {
    testing::RaceFixture f;
    // The large loan is taken before the race, so its 9000 debt is owed when the season ends.
    f.game.LoanShark().Take(Loan::Large);
    f.Start();
    f.setRace().StartTimer.Stop();
    f.host.Messages.clear();
    // No division races left and the player at 0 against rivals at 1 puts the player last, so
    // closing ends the season.
    f.c().DivisionRacesLeft = 0;
    f.c().PlayerPoints = 0;
    f.c().RivalPoints.fill(1);
    // Money is set after the loan's payout, so the collection leaves exactly 2000 − 9000.
    f.c().Money = 2000;

    f.setRace().Result.Visible = true;
    f.random.Script({0.99, 0.99});                      // no flat tyre, no night visitor
    f.random.Script({0, 0, 0, 0, 0, 0, 0, 0, 0, 0.0});  // the rivals gain nothing; the next rival
    f.game.Race().Close();
    f.random.ClearScript();

    // The season's own message comes before the collection's.
    EXPECT_EQ(f.host.Messages, (std::vector<std::string>{
                                   "5 Divisioonan viimeinen, Menetit sponsorisi ja olet vielä surkea!!",
                                   "Koronkiskuri tuli noutaan velkansa takaisin.",
                               }));
    EXPECT_EQ(f.c().Money, -7000);
    EXPECT_EQ(f.c().LoanDebt, 0);
    EXPECT_EQ(f.game.Hub().State().CareerLog.back(), "Divisioonassa 5");
    EXPECT_TRUE(f.game.LoanShark().LoansOpen());
}

}  // namespace
}  // namespace kirivo
