// The quarter mile on the offscreen platform, driven by its real timers and
// keys: a whole race from the lights to the result panel and back to the hub,
// and a false start.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "cars/car_catalogue.h"
#include "cars/car_extras.h"
#include "game.h"
#include "ui/game_window.h"
#include "ui/hub/hub_screen.h"
#include "state/division.h"
#include "ui/racing/race_layout.h"
#include "ui/racing/race_screen.h"
#include "ui/racing/strip_view.h"
#include "ui_test_support.h"

using namespace kirivo;

class RaceScreenTest : public QObject {
    Q_OBJECT

private slots:
    // Every race test needs a car, so init buys the cheapest one, then clears the purchase
    // messages so that later checks see only what the race itself says.
    void init() {
        f_ = std::make_unique<testing::Canvas>();
        QVERIFY(f_->exposed);
        QVERIFY(f_->BuyCar("Picture1", 4000));
        f_->host.messages.clear();
    }
    void cleanup() { f_.reset(); }

    void wholeRaceFromTheLightsToTheHub() {
        auto* race = f_->Race();
        auto* hub = f_->Hub();
        Game& game = *f_->game;
        QTest::mouseClick(hub->Button(HubButton::Vartti), Qt::LeftButton);
        QVERIFY2(f_->host.messages.isEmpty(), qPrintable(f_->host.messages.join('\n')));
        QVERIFY(race->isVisible());
        QVERIFY(!hub->isVisible());
        QCOMPARE(race->windowTitle(), QStringLiteral("Kirivo Suora"));
        // The strip holds the focus, so the key presses below reach the race without a click
        // first.
        QVERIFY(race->Strip()->hasFocus());
        QVERIFY(race->StartTimer().isActive());
        QCOMPARE(race->StartTimer().timerType(), Qt::PreciseTimer);
        QVERIFY(!race->ResultPanel()->isVisible());

        // Floor the gas under the lights: a held Up climbs a step a tick, then
        // let go and go.
        QTest::keyPress(race->Strip(), Qt::Key_Up);
        // Up stays held while up to ten seconds of real time pass, until the light ticks reach 66;
        // by then the revs must have climbed at least 20, one step a tick.
        QTRY_VERIFY_WITH_TIMEOUT(game.Race().State().LightTicks >= 66, 10000);
        QVERIFY(game.Race().State().LightBoardVisible);
        QVERIFY2(game.Race().State().Revs >= 20, qPrintable(QString::number(game.Race().State().Revs)));
        QTest::keyRelease(race->Strip(), Qt::Key_Up);
        QVERIFY(!race->Strip()->GasHeld());
        // Space after Up is released is the launch, which stops the start timer and starts the run
        // timer in the same step.
        QTest::keyClick(race->Strip(), Qt::Key_Space);
        QVERIFY(game.Race().State().Launched);
        QVERIFY(!race->StartTimer().isActive());
        QVERIFY(race->RunTimer().isActive());
        const int revs = game.Race().State().Revs;
        QTest::keyClick(race->Strip(), Qt::Key_Up);
        // One click raises the revs by exactly one RevStep from the launch value.
        QCOMPARE(game.Race().State().Revs, revs + game.Race().State().RevStep);
        // The desktop's repeats of a held key are not presses of their own.
        QKeyEvent held(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, QString(), true);
        // The last constructor argument marks this press as an auto-repeat, and the revs must not
        // move for it.
        QApplication::sendEvent(race->Strip(), &held);
        QCOMPARE(game.Race().State().Revs, revs + game.Race().State().RevStep);

        // The race runs on its real timers, so the wait for the result panel is allowed up to two
        // minutes.
        QTRY_VERIFY_WITH_TIMEOUT(race->ResultPanel()->isVisible(), 120000);
        const QString winner = race->WinnerLabel()->text();
        // The outcome depends on how the run goes, so a win, a loss and a tie are all accepted.
        QVERIFY2(winner == QStringLiteral("Voittaja : ") + QString::fromStdString(game.Career().DriverTeamName) ||
                     winner == QStringLiteral("Hävisit kilpailun!") || winner == QStringLiteral("Tasapeli"),
                 qPrintable(winner));
        QVERIFY(!race->TimeLabel()->text().isEmpty());
        QCOMPARE(race->TimeLabel()->text(), QString::fromStdString(game.Race().State().Result.Time));
        QCOMPARE(race->ReactionLabel()->text(), QString::fromStdString(game.Race().State().Result.Reaction));
        QCOMPARE(race->BreakdownList()->count(), static_cast<int>(game.Race().State().Result.Breakdowns.size()));
        QVERIFY(!race->StartTimer().isActive());
        QVERIFY(!race->RunTimer().isActive());
        // Focus moves to the close button, so Return there closes the race and the hub comes back.
        QVERIFY(race->CloseButton()->hasFocus());

        QTest::keyClick(race->CloseButton(), Qt::Key_Return);
        QVERIFY(!race->isVisible());
        QVERIFY(hub->isVisible());
    }

    void spaceUnderBlackLightsIsAFalseStart() {
        auto* race = f_->Race();
        f_->game->CarExtras().FitDice();
        QTest::mouseClick(f_->Hub()->Button(HubButton::Vartti), Qt::LeftButton);
        QVERIFY(race->Strip()->hasFocus());
        // Throwing the dice out of the window leaves the keys with the strip.
        QTest::mouseClick(race, Qt::LeftButton, {}, QPoint(737, 450));
        QCOMPARE(f_->host.messages.size(), 1);
        QVERIFY(f_->host.messages[0].startsWith(QStringLiteral("Heitit karvanopat")));
        QVERIFY(!f_->game->CarExtras().State().Dice);
        QVERIFY(race->Strip()->hasFocus());
        QTest::keyClick(race->Strip(), Qt::Key_Space);

        QVERIFY(race->ResultPanel()->isVisible());
        QCOMPARE(race->WinnerLabel()->text(), QStringLiteral("Varaslähtö"));
        // What the player sees: the winner's label on red.
        const QImage label = race->WinnerLabel()->grab().toImage();
        // The pixel six columns in, halfway down the grabbed label, must be that red.
        QCOMPARE(label.pixelColor(6, label.height() / 2), QColor(0xc0, 0x39, 0x2b));
        QVERIFY(!race->StartTimer().isActive());
        QVERIFY(!race->RunTimer().isActive());
        QVERIFY(race->CloseButton()->hasFocus());

        // Space on the focused close button shuts the race at once.
        QTest::keyClick(race->CloseButton(), Qt::Key_Space);
        QVERIFY(!race->isVisible());
        QVERIFY(f_->Hub()->isVisible());
    }

    void theRaceCardsHeadingFitsTheCardInEveryDivision() {
        Game& game = *f_->game;
        game.Career().DivisionRacesLeft = 1;  // the season's last race: the longest number
        QTest::mouseClick(f_->Hub()->Button(HubButton::Vartti), Qt::LeftButton);
        QVERIFY(f_->Race()->isVisible());
        // Each division's heading goes through the same layout the card uses, and the checks run
        // on the lines it returns.
        for (const DivisionRow& row : kDivisions) {
            game.Career().Division = row.Id;
            const QString heading = QString::fromStdString(game.Race().CardHeading());
            const auto layout = ui::RaceScreen::LayOutCardHeading(heading);
            // Joining the lines with spaces lets the division and "kisa 10/10" be found even when
            // the layout splits them across lines.
            const QString shown = layout.Lines.join(QLatin1Char(' '));
            const QString division = QString::fromUtf8(row.Text.data(), row.Text.size());
            QVERIFY2(shown.contains(QStringLiteral("Divisioona ") + division), qPrintable(shown));
            QVERIFY2(shown.contains(QStringLiteral("kisa 10/10")), qPrintable(shown));
            QVERIFY(layout.Font.pixelSize() >= 11);  // still read at a glance
            const QFontMetrics metrics(layout.Font);
            for (const QString& line : layout.Lines)
                QVERIFY2(metrics.horizontalAdvance(line) <= ui::race_layout::kRaceCard.width(), qPrintable(line));
            // Every line gets its whole height, descenders and all.
            QVERIFY(layout.Height >= static_cast<int>(layout.Lines.size()) * metrics.height());
        }
    }

private:
    std::unique_ptr<testing::Canvas> f_;
};

// The lambda hands the test runner a new RaceScreenTest, registered under its class name.
static kirivo::testing::RegisterUiTest registeredRaceScreenTest("RaceScreenTest", [] { return static_cast<QObject*>(new RaceScreenTest); });
#include "race_screen_test.moc"
