// The workshop panel over the hub on the offscreen platform: a press on a
// job's box buys it, the boxes show what is done, withdrawn or not yet on
// offer, and the panel closes.
#include <QAbstractButton>
#include <QPushButton>
#include <QtTest>

#include "cars/car_catalogue.h"
#include "game.h"
#include "hub/workshop.h"
#include "ui/game_window.h"
#include "ui/hub/hub_screen.h"
#include "ui/hub/workshop_panel.h"
#include "ui_test_support.h"

using namespace kirivo;

class WorkshopPanelTest : public QObject {
    Q_OBJECT

private slots:
    // Each test starts with Picture25 bought with 100000, the workshop opened from the hub, and
    // the message log emptied.
    void init() {
        f_ = std::make_unique<testing::Canvas>();
        QVERIFY(f_->exposed);
        QVERIFY(f_->BuyCar("Picture25", 100000));
        QTest::mouseClick(f_->Hub()->Button(HubButton::Tyosto), Qt::LeftButton);
        f_->host.messages.clear();
    }
    void cleanup() { f_.reset(); }

    void pressBuysAndTheBoxShowsIt() {
        auto* panel = f_->WorkshopPanel();
        Game& game = *f_->game;
        QVERIFY(panel->isVisible());
        auto* box = panel->JobBox(WorkshopJob::tasapaino);
        // The balancing box's caption is the first entry of the workshop's caption list; the check
        // pins the job to that index.
        QCOMPARE(box->text(), QString::fromStdString(game.Workshop().State().Captions[0]));
        QVERIFY(box->text().startsWith(QStringLiteral("Moottorin tasapainotus ")));
        QVERIFY(!box->isChecked());
        QVERIFY(box->isEnabled());

        const int before = game.Career().Money;
        const int price = game.Workshop().JobPrice(WorkshopJob::tasapaino);
        // The money is checked between press and release: the job is paid for on the press, and
        // the release takes nothing more.
        QTest::mousePress(box, Qt::LeftButton);
        // Paid on the press itself, before the button comes up.
        QCOMPARE(game.Career().Money, before - price);
        QTest::mouseRelease(box, Qt::LeftButton);
        QCOMPARE(game.Career().Money, before - price);
        QVERIFY(box->isChecked());
        // A bought balancing job stays checked and can no longer be pressed.
        QVERIFY(!box->isEnabled());
        QVERIFY(game.Career().Workshop.IsDone(WorkshopJob::tasapaino));
        QVERIFY(f_->host.messages.isEmpty());
    }

    // The limiter box stays enabled and toggles. Each click costs 50 mk, so two clicks take 100 mk
    // and leave the box unchecked.
    void limiterTwiceCostsTwiceAndComesBackOff() {
        auto* panel = f_->WorkshopPanel();
        Game& game = *f_->game;
        auto* box = panel->JobBox(WorkshopJob::rajoitin);
        QCOMPARE(box->text(), QStringLiteral("Poista kierrosten rajoitin 50 mk"));
        const int before = game.Career().Money;
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(box->isChecked());
        QVERIFY(box->isEnabled());
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(game.Career().Money, before - 100);
        QVERIFY(!box->isChecked());
        QVERIFY(box->isEnabled());
    }

    void withdrawnAndFutureJobsTakeNoMoney() {
        auto* panel = f_->WorkshopPanel();
        Game& game = *f_->game;
        // A car purchase withdraws the chip job; the 1980 panel has no nitrous yet.
        auto* sips = panel->JobBox(WorkshopJob::sips);
        QVERIFY(sips->isVisible());
        // The withdrawn chip box is still shown but disabled, and a click on it takes no money and
        // leaves it unchecked.
        QVERIFY(!sips->isEnabled());
        QVERIFY(!panel->JobBox(WorkshopJob::ilokaasu)->isVisible());
        const int before = game.Career().Money;
        QTest::mouseClick(sips, Qt::LeftButton);
        QCOMPARE(game.Career().Money, before);
        QVERIFY(!sips->isChecked());
        // The nitrous box has its tooltip even while hidden, and the Valitys box has none.
        QCOMPARE(panel->JobBox(WorkshopJob::ilokaasu)->toolTip(),
                 QStringLiteral("Tuo hetkellisesti paljon teho, mutta on erittäin riskialtis."));
        QVERIFY(panel->JobBox(WorkshopJob::Valitys)->toolTip().isEmpty());
    }

    // With 1000 mk, the body job leaves the till at -500, which traces to a price of 1500. The
    // purchase goes through on debt, with the debt message, and the panel closes.
    void shortOfMoneyClosesThePanel() {
        auto* panel = f_->WorkshopPanel();
        Game& game = *f_->game;
        game.Career().Money = 1000;
        QTest::mouseClick(panel->JobBox(WorkshopJob::kori), Qt::LeftButton);
        QCOMPARE(f_->host.messages, QStringList{QStringLiteral("Jouduit ostamaan velaksi")});
        QCOMPARE(game.Career().Money, -500);
        QVERIFY(!panel->isVisible());

        // With the till below zero, the hub's workshop button refuses with "Ei ole varaa.." and
        // the panel stays hidden.
        QTest::mouseClick(f_->Hub()->Button(HubButton::Tyosto), Qt::LeftButton);
        QCOMPARE(f_->host.messages.last(), QStringLiteral("Ei ole varaa.."));
        QVERIFY(!panel->isVisible());
    }

    void closeButtonPutsThePanelAway() {
        auto* panel = f_->WorkshopPanel();
        QTest::mouseClick(panel->CloseButton(), Qt::LeftButton);
        QVERIFY(!panel->isVisible());
        // Closing hides the widget, clears the game's own visibility record for the workshop
        // screen, and leaves the hub showing.
        QVERIFY(!f_->game->Screens().IsVisible(Screen::Tyosto));
        QVERIFY(f_->Hub()->isVisible());
    }

private:
    std::unique_ptr<testing::Canvas> f_;
};

// This registers the class under the name that main matches against its first argument.
static kirivo::testing::RegisterUiTest registeredWorkshopPanelTest("WorkshopPanelTest", [] { return static_cast<QObject*>(new WorkshopPanelTest); });
#include "workshop_panel_test.moc"
