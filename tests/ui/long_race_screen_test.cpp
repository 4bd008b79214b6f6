// The 1000 m race on the offscreen platform, driven by its real timers and
// the keys on the road view: the lights, the launch, steering, the metres
// running down, the result panel and back to the hub; and a start under red.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "cars/adjustments.h"
#include "game.h"
#include "racing/long_race.h"
#include "state/career_state.h"
#include "ui/game_window.h"
#include "ui/hub/hub_screen.h"
#include "ui/racing/long_race_layout.h"
#include "ui/racing/long_race_screen.h"
#include "ui/racing/road_view.h"
#include "ui_test_support.h"

using namespace kirivo;
namespace layout = kirivo::ui::long_race_layout;

namespace {

// Unlit lamps and any colour between red and green count as Other.
enum class Lamp { Red, Green, Other };

// What the player sees in the middle of start light `i` (0..2).
Lamp SeenLamp(QWidget* screen, int i) {
    // The sample point is the board's corner plus the socket offset for lamp `i`, plus half the
    // lamp's size to reach its middle.
    const QPoint centre = layout::kLightBoard.topLeft() + layout::kLampSockets[i] +
                          QPoint(layout::kLamp.width() / 2, layout::kLamp.height() / 2);
    // Only a 1×1 area is grabbed, so the colour is exactly what is painted at that point.
    const QColor c = screen->grab(QRect(centre, QSize(1, 1))).toImage().pixelColor(0, 0);
    // One channel must beat the others by a margin: a colour like (200, 40, 40) is Red, while (40,
    // 200, 150) is Green because blue only needs to trail green by 30.
    if (c.red() > c.green() + 60 && c.red() > c.blue() + 60) return Lamp::Red;
    if (c.green() > c.red() + 60 && c.green() > c.blue() + 30) return Lamp::Green;
    return Lamp::Other;
}

}  // namespace

class LongRaceScreenTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        f_ = std::make_unique<testing::Canvas>();
        QVERIFY(f_->exposed);
        // BuyCar reports success, so a failed purchase stops the slot here rather than in the
        // race.
        QVERIFY(f_->BuyCar("Picture1", 4000));
        // The fastest computer-speed setting, so the race takes a second or two.
        f_->game->Adjustments().SetComputerSpeed(0);
        QCOMPARE(f_->game->Adjustments().Settings().AnimationDelay, 1);
        // Messages from the purchase are cleared so the race's own checks start from an empty
        // list.
        f_->host.messages.clear();
    }
    void cleanup() { f_.reset(); }

    void wholeRaceFromTheLightsToTheHub() {
        auto* screen = f_->LongRace();
        auto* hub = f_->Hub();
        Game& game = *f_->game;
        const LongRaceState& race = game.LongRace().State();
        // The ilokaasu job marked done and one bottle in stock are needed for the Ctrl key to have
        // nitrous to burn.
        game.Career().Workshop[WorkshopJob::ilokaasu].Done = true;
        game.Career().NitrousBottles = 1;
        QTest::mouseClick(hub->Button(HubButton::Pitka), Qt::LeftButton);
        QVERIFY2(f_->host.messages.isEmpty(), qPrintable(f_->host.messages.join('\n')));
        QVERIFY(screen->isVisible());
        QVERIFY(!hub->isVisible());
        QCOMPARE(screen->windowTitle(), QStringLiteral("Pitkän matkan kilpailu"));
        QVERIFY(screen->Road()->hasFocus());
        // Only the light timer runs before the start; the run timer starts at the launch, and the
        // lamps are read against the tick count.
        QVERIFY(screen->LightTimer().isActive());
        QCOMPARE(screen->LightTimer().timerType(), Qt::PreciseTimer);
        QVERIFY(!screen->RunTimer().isActive());
        QVERIFY(!screen->ResultPanel()->isVisible());
        QVERIFY(!screen->AbortButton()->isVisible());
        QCOMPARE(screen->MetresLabel()->text(), QStringLiteral("1000"));
        // Before the first light tick none of the three lamps shows red or green.
        for (int i = 0; i < 3; ++i) QCOMPARE(SeenLamp(screen, i), Lamp::Other);

        // Two reds, then all three green.
        QTRY_VERIFY_WITH_TIMEOUT(race.LightTicks >= 2, 5000);
        QCOMPARE(SeenLamp(screen, 0), Lamp::Red);
        QCOMPARE(SeenLamp(screen, 1), Lamp::Red);
        // After two ticks the first two lamps are red; from the fourth tick all three are green,
        // which makes a Space press a real start.
        QTRY_VERIFY_WITH_TIMEOUT(race.LightTicks >= 4, 5000);
        for (int i = 0; i < 3; ++i) QCOMPARE(SeenLamp(screen, i), Lamp::Green);

        // Go: the lights go out and the run's timer takes over.
        QTest::keyClick(screen->Road(), Qt::Key_Space);
        // The launch hands control from the light timer to the run timer and puts the lamps out.
        QVERIFY(race.Launched);
        QVERIFY(!screen->LightTimer().isActive());
        QVERIFY(screen->RunTimer().isActive());
        QCOMPARE(SeenLamp(screen, 0), Lamp::Other);

        // Ctrl fills the nitrous bar, which then burns down from its right end.
        const auto barLit = [&](int x) {
            // The bar is sampled at mid height, `x` pixels in from its left edge, and counts as
            // lit when blue is above 120.
            const QPoint at(layout::kNitrous.x() + x, layout::kNitrous.center().y());
            return screen->grab(QRect(at, QSize(1, 1))).toImage().pixelColor(0, 0).blue() > 120;
        };
        QVERIFY(!barLit(10));
        QTest::keyClick(screen->Road(), Qt::Key_Control);
        QVERIFY(race.NitrousVisible);
        // Ctrl uses up the single bottle, taking the count from 1 to 0.
        QCOMPARE(static_cast<int>(game.Career().NitrousBottles), 0);
        QVERIFY(barLit(10));
        QVERIFY(barLit(layout::kNitrous.width() - 4));
        // The burn is checked at the bar's right end, which goes dark first; the alternative of a
        // finished race keeps the wait from failing when the fast setting ends the run early.
        QTRY_VERIFY_WITH_TIMEOUT(!barLit(layout::kNitrous.width() - 4) || race.Result.Visible, 20000);

        // A press of an arrow sets the car drifting; a held one keeps steering
        // on every tick until it is let go.
        const double left = race.PlayerLeft;
        QTest::keyClick(screen->Road(), Qt::Key_Right);
        // A single click sets the side speed to one steering step and moves the car 3 to the right
        // at once.
        QCOMPARE(race.SideSpeed, race.SteerStep);
        QCOMPARE(race.PlayerLeft, left + 3);
        QTest::keyPress(screen->Road(), Qt::Key_Left);
        QVERIFY(screen->Road()->LeftHeld());
        // A held arrow keeps steering on each tick, so moving more than 200 to the left proves it
        // repeated across many ticks.
        QTRY_VERIFY_WITH_TIMEOUT(race.PlayerLeft < left - 200 || race.Result.Visible, 20000);
        QTest::keyRelease(screen->Road(), Qt::Key_Left);
        QVERIFY(!screen->Road()->LeftHeld());

        // The metres run down on the screen as the race goes.
        QTRY_VERIFY_WITH_TIMEOUT(screen->MetresLabel()->text().toInt() < 900 || race.Result.Visible, 20000);

        // The long timeout covers the whole run on real timers; the metres label must then read
        // exactly 0.
        QTRY_VERIFY_WITH_TIMEOUT(screen->ResultPanel()->isVisible(), 60000);
        QCOMPARE(screen->MetresLabel()->text(), QStringLiteral("0"));
        const QString team = QString::fromStdString(game.Career().DriverTeamName);
        const QString winner = screen->WinnerLabel()->text();
        // Only two verdicts are possible after a finished run: a win naming the player's team, or
        // a loss.
        QVERIFY2(winner == QStringLiteral("Voittaja : ") + team || winner == QStringLiteral("Hävisit kilpailun!"),
                 qPrintable(winner));
        // The verdict on green for a win, on red for a loss.
        const QImage verdict = screen->WinnerLabel()->grab().toImage();
        // Six pixels in from the left at mid height lands on the label's background rather than on
        // its text.
        const QColor back = verdict.pixelColor(6, verdict.height() / 2);
        if (winner.startsWith(QStringLiteral("Voittaja")))
            QVERIFY2(back.green() > back.red() + 60, qPrintable(back.name()));
        else
            QVERIFY2(back.red() > back.green() + 60, qPrintable(back.name()));

        // Every caption of the panel, letter for letter, and the figures beside them.
        QStringList captions;
        // Hidden labels are skipped, so only the captions the player can see are matched.
        for (const QLabel* label : screen->ResultPanel()->findChildren<QLabel*>())
            if (label->isVisible()) captions << label->text();
        for (const char* caption :
             {"Kilpailun lopputulos", "Ongelmat:", "Pitkänkisan aika:          sek", "Huippunopeus :          km/h",
              "Palkintosumma :", "Reaktio aika  :         sek", "Ennätys aika :           sek",
              "Ennätysnopeus:        km/h"})
            QVERIFY2(captions.contains(QString::fromUtf8(caption)), caption);
        const LongRaceResultPanel& result = race.Result;
        QCOMPARE(screen->TimeLabel()->text(), QString::fromStdString(result.Time));
        QVERIFY(screen->TimeLabel()->text().toInt() > 0);
        QCOMPARE(screen->TopSpeedLabel()->text(), QString::fromStdString(result.TopSpeed));
        QVERIFY(screen->TopSpeedLabel()->text().toInt() > 0);
        QCOMPARE(screen->PrizeLabel()->text(), QString::fromStdString(result.Prize));
        // The prize reads "0" exactly when the race was lost.
        QCOMPARE(screen->PrizeLabel()->text() == QStringLiteral("0"), !winner.startsWith(QStringLiteral("Voittaja")));
        QCOMPARE(screen->ReactionLabel()->text(), QString::fromStdString(result.Reaction));
        QCOMPARE(screen->RecordTimeLabel()->text(), QString::fromStdString(result.RecordTime));
        QCOMPARE(screen->RecordSpeedLabel()->text(), QString::fromStdString(result.RecordSpeed));
        QCOMPARE(screen->BreakdownList()->count(), static_cast<int>(result.Breakdowns.size()));
        QVERIFY(!screen->LightTimer().isActive());
        QVERIFY(!screen->RunTimer().isActive());
        // Focus moves to the close button, so Return or Space on it leaves the screen.
        QVERIFY(screen->CloseButton()->hasFocus());

        // The keys do nothing more once the result shows.
        const double leftAtEnd = race.PlayerLeft;
        // Once the result is showing, an arrow press no longer moves the car.
        QTest::keyClick(screen->Road(), Qt::Key_Left);
        QCOMPARE(race.PlayerLeft, leftAtEnd);

        QTest::keyClick(screen->CloseButton(), Qt::Key_Return);
        QVERIFY(!screen->isVisible());
        QVERIFY(hub->isVisible());
        // After one finished race, 9 long races are left in the career.
        QCOMPARE(static_cast<int>(game.Career().LongRacesLeft), 9);
    }

    void spaceUnderRedLightsIsAFalseStart() {
        auto* screen = f_->LongRace();
        const LongRaceState& race = f_->game->LongRace().State();
        QTest::mouseClick(f_->Hub()->Button(HubButton::Pitka), Qt::LeftButton);
        // One tick is enough to light the first lamp red; Space at that point is the false start.
        QTRY_VERIFY_WITH_TIMEOUT(race.LightTicks >= 1, 5000);
        QCOMPARE(SeenLamp(screen, 0), Lamp::Red);
        QTest::keyClick(screen->Road(), Qt::Key_Space);

        // A false start shows the result panel straight away, with its verdict on red and both
        // timers stopped.
        QVERIFY(screen->ResultPanel()->isVisible());
        QCOMPARE(screen->WinnerLabel()->text(), QStringLiteral("Varaslähtö!"));
        const QImage verdict = screen->WinnerLabel()->grab().toImage();
        const QColor back = verdict.pixelColor(6, verdict.height() / 2);
        QVERIFY2(back.red() > back.green() + 60, qPrintable(back.name()));
        QVERIFY(!screen->LightTimer().isActive());
        QVERIFY(!screen->RunTimer().isActive());
        QVERIFY(screen->CloseButton()->hasFocus());

        // Space on the focused close button leaves as well, and the false start still leaves 9
        // races.
        QTest::keyClick(screen->CloseButton(), Qt::Key_Space);
        QVERIFY(!screen->isVisible());
        QCOMPARE(static_cast<int>(f_->game->Career().LongRacesLeft), 9);
    }

private:
    std::unique_ptr<testing::Canvas> f_;
};

// The test is registered by name with a factory that creates it when the runner asks.
static kirivo::testing::RegisterUiTest registeredLongRaceScreenTest("LongRaceScreenTest", [] {
    return static_cast<QObject*>(new LongRaceScreenTest);
});
#include "long_race_screen_test.moc"
