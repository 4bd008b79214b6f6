// The cup's bracket on the offscreen platform: entered from the hub's cup
// button, a heat put on the strip with "Seuraava kisa", driven to its end and
// closed on the result panel; a won heat brings the bracket back with the
// player a round further, a lost one the hub.
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "game.h"
#include "hub/hub.h"
#include "racing/bracket.h"
#include "racing/quarter_mile.h"
#include "ui/hub/hub_screen.h"
#include "ui/economy/sponsor_screen.h"
#include "ui/racing/bracket_screen.h"
#include "ui/racing/race_screen.h"
#include "ui/racing/strip_view.h"
#include "ui_test_support.h"

using namespace kirivo;

class BracketScreenTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        f_ = std::make_unique<testing::Canvas>();
        QVERIFY(f_->exposed);
        QVERIFY(f_->BuyCar("Picture1", 4000));
        f_->game->Hub().ShowCupButton();
        f_->canvas->SyncAll();
        f_->host.messages.clear();
    }
    void cleanup() { f_.reset(); }

    void aWonHeatBringsTheBracketBackWithThePlayerInTheNextRound() {
        EnterTheCup();
        StartTheHeat();
        auto* bracket = f_->Bracket();
        const QStringList roundOne = Names(0, 16);

        DriveTheHeat(true);
        QVERIFY(bracket->isVisible());
        QVERIFY(!f_->Race()->isVisible());
        QCOMPARE(bracket->HeatNumber()->text(), QStringLiteral("2"));
        QCOMPARE(Names(0, 16), roundOne);
        // The player's heat went to the player, every other heat of the round to one of its pair.
        QCOMPARE(bracket->Plate(16)->text(), Player());
        for (int pair = 1; pair < 8; ++pair) {
            const QString winner = bracket->Plate(16 + pair)->text();
            QVERIFY2(winner == roundOne[2 * pair] || winner == roundOne[2 * pair + 1], qPrintable(winner));
        }
        for (const QString& name : Names(24, 31)) QVERIFY(name.isEmpty());
        // The way driven is lit, and the next heat is the second round's first.
        QVERIFY(bracket->PlayersPlate(0));
        QVERIFY(bracket->NextHeatPlate(16));
        QVERIFY(!bracket->NextHeatPlate(0));
        QVERIFY(bracket->NextOpponentPlate(17));
    }

    void aLostHeatEndsTheCupOnTheHub() {
        EnterTheCup();
        StartTheHeat();
        DriveTheHeat(false);
        QVERIFY(!f_->Bracket()->isVisible());
        QVERIFY(!f_->Race()->isVisible());
        QVERIFY(f_->Hub()->isVisible());
        // One cup a qualifying season.
        QVERIFY(!f_->Hub()->Button(HubButton::Cup)->isVisible());
    }

    // Fuel between heats: the sponsor and fuel screen over the bracket, and
    // the bracket as it was when it closes.
    void refuellingOpensTheFuelScreenOverTheBracket() {
        EnterTheCup();
        QTest::mouseClick(f_->Bracket()->RefuelButton(), Qt::LeftButton);
        QVERIFY(f_->Sponsors()->isVisible());
        QCOMPARE(ScreenOnTop(), static_cast<QWidget*>(f_->Sponsors()));
        QTest::mouseClick(f_->Sponsors()->CloseButton(), Qt::LeftButton);
        QVERIFY(!f_->Sponsors()->isVisible());
        QCOMPARE(ScreenOnTop(), static_cast<QWidget*>(f_->Bracket()));
        QCOMPARE(f_->Bracket()->Plate(0)->text(), Player());
        QCOMPARE(f_->Bracket()->HeatNumber()->text(), QStringLiteral("1"));
    }

private:
    QString Player() const { return QString::fromStdString(f_->game->Career().DriverTeamName); }

    QStringList Names(int from, int to) const {
        QStringList names;
        for (int i = from; i < to; ++i) names << f_->Bracket()->Plate(i)->text();
        return names;
    }

    // The hub's cup button opens the bracket: the player on the first plate
    // against fifteen drawn names, the later rounds still empty.
    void EnterTheCup() {
        auto* hub = f_->Hub();
        auto* bracket = f_->Bracket();
        QWidget* cup = hub->Button(HubButton::Cup);
        QVERIFY(cup->isVisible());
        QTest::mouseClick(cup, Qt::LeftButton);
        QVERIFY2(f_->host.messages.isEmpty(), qPrintable(f_->host.messages.join('\n')));
        QVERIFY(bracket->isVisible());
        QVERIFY(!hub->isVisible());
        QCOMPARE(bracket->Title()->text(), QStringLiteral("KirivoCup sijoitustaulukko"));
        QCOMPARE(bracket->HeatCaption()->text(), QStringLiteral("Kirivo erä"));
        QCOMPARE(bracket->HeatNumber()->text(), QStringLiteral("1"));
        QVERIFY(!bracket->Trophy()->pixmap().isNull());
        QCOMPARE(bracket->Trophy()->toolTip(), QStringLiteral("Voittona 10.000 rahaa ja cuppokaali"));
        QCOMPARE(bracket->Plate(0)->text(), Player());
        for (const QString& name : Names(1, 16)) QVERIFY(!name.isEmpty());
        for (const QString& name : Names(16, 31)) QVERIFY(name.isEmpty());
        QVERIFY(bracket->NextHeatPlate(0));
        QVERIFY(bracket->NextOpponentPlate(1));
    }

    // "Seuraava kisa" puts the heat on the strip, over the bracket.
    void StartTheHeat() {
        QTest::mouseClick(f_->Bracket()->NextHeatButton(), Qt::LeftButton);
        QVERIFY2(f_->host.messages.isEmpty(), qPrintable(f_->host.messages.join('\n')));
        QVERIFY(f_->Race()->isVisible());
        QCOMPARE(ScreenOnTop(), static_cast<QWidget*>(f_->Race()));
        QVERIFY(f_->game->Race().State().StartTimer.Running);
    }

    // The screen the player sees in the middle of the canvas.
    QWidget* ScreenOnTop() const {
        QWidget* w = f_->canvas->childAt(400, 300);
        while (w && w->parentWidget() != f_->canvas.get()) w = w->parentWidget();
        return w;
    }

    // Runs the heat on the strip to its result and closes it with the panel's
    // button. A win: the player launches after the reds and crosses the line
    // with the rival still at it. A loss: the player sits at the green while
    // the rival is already home.
    void DriveTheHeat(bool win) {
        Game& game = *f_->game;
        QuarterMileRace& race = game.Race();
        auto* screen = f_->Race();
        if (win) {
            while (race.State().StartTimer.Running && race.State().LightTicks < 70) race.StartTick();
            QTest::keyClick(screen->Strip(), Qt::Key_Space);
            QVERIFY(race.State().Launched);
            QuarterMileRaceState& r = race.StateForTests();
            r.RiskPoints = 0;
            r.RivalTop = 0;
            r.PlayerTop = strip::kFinish + 1;
            race.RunTick();
        } else {
            QuarterMileRaceState& r = race.StateForTests();
            r.Lights = {Light::Green, Light::Green, Light::Green};
            r.LightTicks = 80;
            r.RivalReleased = 1;
            r.RivalTop = strip::kRivalFirst + 1;
            race.StartTick();
        }
        f_->canvas->SyncAll();
        QVERIFY(screen->ResultPanel()->isVisible());
        QCOMPARE(game.Race().State().End, win ? RaceEnd::Finish : RaceEnd::RivalFirst);
        f_->host.messages.clear();
        QTest::mouseClick(screen->CloseButton(), Qt::LeftButton);
    }

    std::unique_ptr<testing::Canvas> f_;
};

static kirivo::testing::RegisterUiTest registeredBracketScreenTest("BracketScreenTest", [] { return static_cast<QObject*>(new BracketScreenTest); });
#include "bracket_screen_test.moc"
