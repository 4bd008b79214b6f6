// The points tables on the offscreen platform: both seasons' lines in order
// with the player's own in amber, the sabotage refused without money, and
// closing back to the hub.
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "game.h"
#include "racing/division_season.h"
#include "racing/points_tables.h"
#include "state/season_summary.h"
#include "ui/game_window.h"
#include "ui/hub/hub_screen.h"
#include "ui/racing/points_table_screen.h"
#include "ui/racing/race_screen.h"
#include "ui/racing/strip_view.h"
#include "ui/style.h"
#include "ui_test_support.h"

using namespace kirivo;

// Each slot gets a new canvas in init and loses it in cleanup, so the career points, money and
// sabotage orders one test sets never carry into the next.
class PointsTableScreenTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        f_ = std::make_unique<testing::Canvas>();
        // A canvas that never got exposed fails the test here, before any click is sent to a
        // window that is not shown.
        QVERIFY(f_->exposed);
    }
    void cleanup() { f_.reset(); }

    void tablesShowTheLinesInOrderWithThePlayersOwnLit() {
        auto& c = f_->game->Career();
        // The player ties with two rivals: the player's line is the first of the three.
        c.PlayerPoints = 3;
        c.RivalPoints = {0, 3, 0, 5, 1, 3, 0, 2, 0};
        c.DivisionRacesLeft = 4;
        c.PlayerLongPoints = 1;
        // In the long table the player's 1 comes after the 4 and the 2, so the player is row 2 and
        // row 3 is a rival with no points, which must stay unlit.
        c.LongRivalPoints = {2, 0, 0, 0, 4, 0, 0, 0, 0};
        QTest::mouseClick(f_->Hub()->Button(HubButton::Taulukko), Qt::LeftButton);
        auto* tables = f_->PointsTables();
        QVERIFY(tables->isVisible());

        // The division numbers and the long season's 10 races left are not set by this test, so
        // they come from the career the canvas starts with.
        QCOMPARE(tables->DivisionLabel()->text(), QStringLiteral("Divisioona: 5"));
        QCOMPARE(tables->RacesLeftLabel()->text(), QStringLiteral("Kisoja jäljellä: 4"));
        QCOMPARE(tables->LongDivisionLabel()->text(), QStringLiteral("Divisioona: 4"));
        QCOMPARE(tables->LongRacesLeftLabel()->text(), QStringLiteral("Kisoja jäljellä: 10"));

        // The expected rows come from the same line builders the screen uses, so the loop checks
        // that every row is shown in order; only the first two lines are checked by hand against
        // their format.
        const auto lines = DivisionTableLines(c);
        const auto longLines = LongTableLines(c);
        QCOMPARE(static_cast<int>(lines.size()), 10);
        const QString player = QString::fromStdString(c.DriverTeamName);
        QVERIFY(QString::fromStdString(lines[0]).startsWith(QStringLiteral("5 - ")));
        QCOMPARE(QString::fromStdString(lines[1]), QStringLiteral("3 - ") + player);
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(tables->DivisionRow(i)->text(), QString::fromStdString(lines[i]));
            QCOMPARE(tables->LongRow(i)->text(), QString::fromStdString(longLines[i]));
            // Rows are named by place, counting from one, so row i is Paikka(i + 1).
            QCOMPARE(tables->DivisionRow(i)->objectName(), QStringLiteral("Paikka%1").arg(i + 1));
            const bool own = i == 1;
            // Comparing the colour test with own checks both ways: row 1 must be amber and all
            // nine other rows must not be.
            QCOMPARE(tables->DivisionRow(i)->palette().color(QPalette::WindowText) == ui::style::kAmber, own);
        }
        QCOMPARE(tables->LongRow(2)->text(), QStringLiteral("1 - ") + player);
        QCOMPARE(tables->LongRow(2)->palette().color(QPalette::WindowText), ui::style::kAmber);
        QVERIFY(tables->LongRow(3)->palette().color(QPalette::WindowText) != ui::style::kAmber);

        QVERIFY(!tables->RivalPicture()->pixmap().isNull());
        QVERIFY(!tables->LongRivalPicture()->pixmap().isNull());
    }

    void sabotageWithoutMoneyIsRefusedAndCloseGoesBack() {
        auto& game = *f_->game;
        game.Career().Money = 0;
        QTest::mouseClick(f_->Hub()->Button(HubButton::Taulukko), Qt::LeftButton);
        auto* tables = f_->PointsTables();
        f_->host.messages.clear();
        // The button stays enabled with no money at all, so the refusal has to come as the message
        // on the click, with the money and the order left as they were.
        QVERIFY(tables->SabotageButton()->isEnabled());
        QTest::mouseClick(tables->SabotageButton(), Qt::LeftButton);
        QCOMPARE(f_->host.messages, QStringList{QStringLiteral("Ei sinulla ole varaa")});
        QCOMPARE(game.Career().Money, 0);
        QVERIFY(!game.PointsTables().State().SabotageOrdered);

        // An ordered sabotage greys the button until the race is run.
        game.Career().Money = 300;
        // The host's answer is set to yes before this click, and with 300 in hand the money check
        // no longer refuses, so the order goes through.
        f_->host.answer = true;
        QTest::mouseClick(tables->SabotageButton(), Qt::LeftButton);
        QVERIFY(game.PointsTables().State().SabotageOrdered);
        QVERIFY(!tables->SabotageButton()->isEnabled());

        // Closing the tables must bring the hub back into view.
        QTest::mouseClick(tables->CloseButton(), Qt::LeftButton);
        QVERIFY(!tables->isVisible());
        QVERIFY(f_->Hub()->isVisible());
    }

    void sabotageStaysGreyWhileTheOrderWaitsForItsRace() {
        auto& game = *f_->game;
        // A car is bought first because the race further down needs one; it costs 4000, and the
        // money is then set to 1000.
        QVERIFY(f_->BuyCar("Picture1", 4000));
        game.Career().Money = 1000;
        f_->host.answer = true;
        QTest::mouseClick(f_->Hub()->Button(HubButton::Taulukko), Qt::LeftButton);
        auto* tables = f_->PointsTables();
        QTest::mouseClick(tables->SabotageButton(), Qt::LeftButton);
        // 1000 less the 700 left puts the sabotage at 300, the same sum that was enough in the
        // test above.
        QCOMPARE(game.Career().Money, 700);
        QTest::mouseClick(tables->CloseButton(), Qt::LeftButton);

        // The race takes the order but a false start under the black lights
        // leaves it waiting for the next race: still nothing more to buy.
        QTest::mouseClick(f_->Hub()->Button(HubButton::Vartti), Qt::LeftButton);
        // Space pressed while the lights are still dark is the false start, and the result panel
        // is up at once, with no timer to wait on.
        QTest::keyClick(f_->Race()->Strip(), Qt::Key_Space);
        QVERIFY(f_->Race()->ResultPanel()->isVisible());
        QTest::mouseClick(f_->Race()->CloseButton(), Qt::LeftButton);
        QVERIFY(game.PointsTables().State().SabotageOrdered);
        QTest::mouseClick(f_->Hub()->Button(HubButton::Taulukko), Qt::LeftButton);
        QVERIFY(tables->isVisible());
        QVERIFY(!tables->SabotageButton()->isEnabled());
        const int money = game.Career().Money;
        // A click on the greyed button must not take any more money.
        QTest::mouseClick(tables->SabotageButton(), Qt::LeftButton);
        QCOMPARE(game.Career().Money, money);
    }

    void aFinishedSeasonShowsItsStandingsAndHowItEnded() {
        auto& game = *f_->game;
        auto& c = game.Career();
        c.PlayerPoints = 4;
        // With 6, 4 and 1 for the rivals, the player's 4 places second in the final standings.
        c.RivalPoints = {6, 4, 1, 0, 0, 0, 0, 0, 0};
        SeasonSummary season = FinalStandings(SeasonSeries::QuarterMile, c);
        season.Message = "Pysyit Divisioonassasi. Kannusturahaa 500 mk";
        c.LastSeasons[static_cast<std::size_t>(SeasonSeries::QuarterMile)] = season;
        // The live points are zeroed after the summary is taken, so any rows with points can only
        // come from the stored season and not from the one under way.
        c.PlayerPoints = 0;
        c.RivalPoints.fill(0);

        // The season's end opens the tables on it.
        game.PointsTables().ShowSeasonEnd();
        // SyncAll brings the widgets in line with the screens the game now shows before they are
        // read.
        f_->canvas->SyncAll();
        auto* tables = f_->PointsTables();
        QVERIFY(tables->isVisible());
        QCOMPARE(tables->RacesLeftLabel()->text(), QStringLiteral("Päättynyt kausi"));
        QCOMPARE(tables->DivisionRow(0)->text(), QString::fromStdString(SummaryLine(season.Rows[0])));
        // A finished season's row reads place, two spaces, points, then the name, so the player's
        // is "2.  4 - " and the name.
        QCOMPARE(tables->DivisionRow(1)->text(), QStringLiteral("2.  4 - ") + QString::fromStdString(c.DriverTeamName));
        QCOMPARE(tables->DivisionRow(1)->palette().color(QPalette::WindowText), ui::style::kAmber);
        QVERIFY(tables->DivisionRow(2)->palette().color(QPalette::WindowText) != ui::style::kAmber);
        QVERIFY(tables->SeasonEndText()->isVisible());
        QVERIFY(tables->SeasonEndText()->text().contains(QStringLiteral("Kannusturahaa 500 mk")));
        // No 1000 m season has ended yet.
        QCOMPARE(tables->LongRacesLeftLabel()->text(), QStringLiteral("Ei päättynyttä kautta"));
        QVERIFY(tables->LongRow(0)->text().isEmpty());
        QVERIFY(!tables->LongSeasonEndText()->isVisible());

        // Back to the season under way, and to the finished one again.
        QCOMPARE(tables->LastSeasonButton()->text(), QStringLiteral("Tämä kausi"));
        // The button swaps between the two views, and its text always names the view it would
        // switch to.
        QTest::mouseClick(tables->LastSeasonButton(), Qt::LeftButton);
        QCOMPARE(tables->RacesLeftLabel()->text(), QStringLiteral("Kisoja jäljellä: 10"));
        QVERIFY(!tables->SeasonEndText()->isVisible());
        QCOMPARE(tables->LastSeasonButton()->text(), QStringLiteral("Päättynyt kausi"));
        QTest::mouseClick(tables->LastSeasonButton(), Qt::LeftButton);
        QCOMPARE(tables->DivisionRow(1)->text(), QStringLiteral("2.  4 - ") + QString::fromStdString(c.DriverTeamName));
    }

    void withoutAFinishedSeasonThereIsNothingToTurnTo() {
        QTest::mouseClick(f_->Hub()->Button(HubButton::Taulukko), Qt::LeftButton);
        // With no finished season stored, the button that turns to one is greyed.
        QVERIFY(!f_->PointsTables()->LastSeasonButton()->isEnabled());
    }

private:
    std::unique_ptr<testing::Canvas> f_;
};

// The lambda hands the test runner a new PointsTableScreenTest, registered under its class name.
static kirivo::testing::RegisterUiTest registeredPointsTableScreenTest("PointsTableScreenTest", [] { return static_cast<QObject*>(new PointsTableScreenTest); });
#include "points_table_screen_test.moc"
