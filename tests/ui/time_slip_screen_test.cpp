// The time slip beside the result panel on both race screens, and the
// browser of the last slips over the points tables.
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "common/decimal.h"
#include "game.h"
#include "hub/hub.h"
#include "racing/division_season.h"
#include "racing/long_race.h"
#include "racing/points_tables.h"
#include "racing/quarter_mile.h"
#include "racing/time_slip.h"
#include "ui/game_window.h"
#include "ui/racing/long_race_screen.h"
#include "ui/racing/points_table_screen.h"
#include "ui/racing/race_screen.h"
#include "ui/racing/time_slip_browser.h"
#include "ui/racing/time_slip_view.h"
#include "ui_test_support.h"

using namespace kirivo;

class TimeSlipScreenTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        f_ = std::make_unique<testing::Canvas>();
        QVERIFY(f_->exposed);
        // Buys a car for 4000 so the race can start, then clears messages so the tests see only
        // their own.
        QVERIFY(f_->BuyCar("Picture1", 4000));
        f_->host.messages.clear();
    }
    void cleanup() { f_.reset(); }

    void theSlipLiesBesideTheResultOfBothRaces() {
        Game& game = *f_->game;
        QuarterMileRace& race = game.Race();
        game.DivisionSeason().StartRace();
        while (race.State().StartTimer.Running && race.State().LightTicks < 70) race.StartTick();
        // Space is pressed once the start timer stops or its lights reach 70 ticks, whichever
        // comes first.
        race.KeyDown(RaceKey::Space);
        // Drives the model directly: RunTick while the run timer runs, StartTick before that. The
        // 100000 cap ends the loop even if the race never stops.
        for (int i = 0; i < 100000 && race.Running(); ++i) {
            if (race.State().RunTimer.Running) race.RunTick();
            else race.StartTick();
        }
        // The model was driven without the event loop, so the widgets are brought up to date by
        // hand.
        f_->canvas->SyncAll();
        auto* screen = f_->Race();
        QVERIFY(screen->ResultPanel()->isVisible());
        QVERIFY(screen->SlipView()->isVisible());
        // The slip must not cover the result panel and must lie wholly inside the 800 by 600
        // window.
        QVERIFY(!screen->SlipView()->geometry().intersects(screen->ResultPanel()->geometry()));
        QVERIFY(QRect(0, 0, 800, 600).contains(screen->SlipView()->geometry()));
        const auto& shown = screen->SlipView()->Slip();
        QVERIFY(shown.has_value());
        // The last split exists only for a finished run, so the time is compared only then. The
        // slip's hundredths divided by 100 and formatted to two places must match the panel's
        // text.
        if (race.State().End == RaceEnd::Finish) {
            QVERIFY(shown->Lane1.SplitHundredths.back().has_value());
            // The panel writes the same time, without the slip's trailing zero.
            QCOMPARE(QString::fromStdString(FormatDecimal(*shown->Lane1.SplitHundredths.back() / 100.0, 2)),
                     screen->TimeLabel()->text());
        }
        // Closing the race and syncing hides the quarter-mile screen before the hub's long race
        // button is clicked.
        race.Close();
        f_->canvas->SyncAll();
        QVERIFY(!screen->isVisible());

        // The 1000 m race prints its own slip.
        game.Career().TankRoom = 0;
        game.Hub().Click(HubButton::Pitka);
        QVERIFY(game.Screens().IsVisible(Screen::Pitka));
        LongRace& longRace = game.LongRace();
        while (longRace.State().LightTimer.Running && longRace.State().LightTicks < 5) longRace.LightsTick();
        // Space follows the lights stopping or reaching 5 ticks, and then up to 5000 run ticks
        // finish the run.
        longRace.KeyDown(LongRaceKey::Space);
        for (int i = 0; i < 5000 && longRace.Running(); ++i) longRace.RunTick();
        f_->canvas->SyncAll();
        auto* longScreen = f_->LongRace();
        QVERIFY(longScreen->ResultPanel()->isVisible());
        QVERIFY(longScreen->SlipView()->isVisible());
        QVERIFY(!longScreen->SlipView()->geometry().intersects(longScreen->ResultPanel()->geometry()));
        QVERIFY(longScreen->SlipView()->Slip().has_value());
        // The slip shown is marked as a long-race slip, not a quarter-mile one.
        QCOMPARE(longScreen->SlipView()->Slip()->Kind, SlipKind::LongRace);
    }

    void theBrowserPagesThroughTheSlips() {
        Game& game = *f_->game;
        game.PointsTables().Open();
        f_->canvas->SyncAll();
        auto* tables = f_->PointsTables();
        ui::TimeSlipBrowser* browser = tables->SlipBrowser();
        // The browser stays hidden until its button on the points tables is clicked.
        QVERIFY(!browser->isVisible());

        // None yet: the browser says so and has nowhere to go.
        QTest::mouseClick(tables->SlipsButton(), Qt::LeftButton);
        QVERIFY(browser->isVisible());
        // With no slips stored, no slip is shown and neither direction can be taken.
        QVERIFY(!browser->View()->Slip().has_value());
        QVERIFY(!browser->EarlierButton()->isEnabled());
        QVERIFY(!browser->LaterButton()->isEnabled());
        QTest::mouseClick(browser->CloseButton(), Qt::LeftButton);
        QVERIFY(!browser->isVisible());

        // Three slips are stored, oldest first, each with a lane 1 run and five splits.
        for (const char* heading : {"ensimmäinen", "toinen", "kolmas"}) {
            TimeSlip slip;
            slip.Heading = heading;
            slip.Lane1.Ran = true;
            slip.Lane1.SplitHundredths = {100, 200, 300, 400, 500};
            game.TimeSlips().Add(slip);
        }
        // Reopening shows the newest slip, "kolmas", as card 1 of 3, with Later disabled since
        // nothing is newer. Earlier steps back toward "ensimmäinen", where Earlier is disabled in
        // turn.
        QTest::mouseClick(tables->SlipsButton(), Qt::LeftButton);
        const auto heading = [&] { return browser->View()->Slip()->Heading; };
        QCOMPARE(heading(), std::string("kolmas"));
        // Only the start of the counter is checked here; after one step back the full text is
        // compared.
        QVERIFY(browser->Counter()->text().startsWith(QStringLiteral("Kortti 1/3")));
        QVERIFY(!browser->LaterButton()->isEnabled());
        QTest::mouseClick(browser->EarlierButton(), Qt::LeftButton);
        QCOMPARE(heading(), std::string("toinen"));
        QTest::mouseClick(browser->EarlierButton(), Qt::LeftButton);
        QCOMPARE(heading(), std::string("ensimmäinen"));
        QVERIFY(!browser->EarlierButton()->isEnabled());
        QTest::mouseClick(browser->LaterButton(), Qt::LeftButton);
        QCOMPARE(heading(), std::string("toinen"));
        QCOMPARE(browser->Counter()->text(), QStringLiteral("Kortti 2/3"));
    }

private:
    // Recreated in init and destroyed in cleanup, so stored slips never carry over between tests.
    std::unique_ptr<testing::Canvas> f_;
};

// Registers the test under its name with a factory, so the shared UI test runner can build and run
// it.
static kirivo::testing::RegisterUiTest registeredTimeSlipScreenTest("TimeSlipScreenTest", [] {
    return static_cast<QObject*>(new TimeSlipScreenTest);
});
#include "time_slip_screen_test.moc"
