// The hub on the offscreen platform: what the player sees and what the
// pointer and the keyboard do to it.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "game.h"
#include "ui/game_window.h"
#include "ui/hub/garage_panel.h"
#include "ui/hub/hub_screen.h"
#include "ui/pictures.h"
#include "ui/qt_host.h"
#include "ui_test_support.h"

using namespace kirivo;

// Each slot gets a fresh Canvas showing the hub, so money, name and trophies changed in one slot
// do not carry into the next.
class HubScreenTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        f_ = std::make_unique<testing::Canvas>();
        QVERIFY(f_->exposed);
    }
    void cleanup() { f_.reset(); }

    void picturesAreAllThere() {
        // Checked on a fresh hub, so only pictures the hub itself asked for can be missing.
        QVERIFY2(f_->pictures->TakeMissing().isEmpty(), "the hub's pictures are made at build time");
    }

    void displaysFollowTheCareerWithinATick() {
        auto* hub = f_->Hub();
        // The 700 ms wait allows for the hub's refresh tick: the labels are filled by that timer,
        // not at once.
        QTRY_COMPARE_WITH_TIMEOUT(hub->DateLabel()->text(), QStringLiteral("1    1    1980"), 700);
        QCOMPARE(hub->MoneyLabel()->text(), QStringLiteral("4000"));
        QCOMPARE(hub->LevelLabel()->text(), QStringLiteral("Normaali"));
        QCOMPARE(hub->NameBox()->text(), QStringLiteral("Pelaaja"));
        QVERIFY(!hub->CheaterLabel()->isVisible());
        QCOMPARE(hub->CareerLog()->item(0)->text(), QStringLiteral("Alku,Divisioona 5"));

        // The career fields are set directly with no notification, so the labels catch up only on
        // the next refresh, hence the wait.
        f_->game->Career().Money = 12345;
        f_->game->Career().Horsepower = 77;
        QTRY_COMPARE_WITH_TIMEOUT(hub->MoneyLabel()->text(), QStringLiteral("12345"), 700);
        // Checked without waiting, since it should arrive with the same refresh that updated the
        // money.
        QCOMPARE(hub->HorsepowerBox()->text(), QStringLiteral("77"));
    }

    void hoverLightsOneMenuButtonWithOneSound() {
        auto* hub = f_->Hub();
        auto* kauppa = hub->Button(HubButton::Kauppa);
        auto* lehti = hub->Button(HubButton::Lehti);
        QTest::mouseMove(kauppa, kauppa->rect().center());
        QTRY_VERIFY(kauppa->IsHighlighted());
        // One sound for each newly lit button: entering Kauppa plays once, and moving to Lehti
        // plays a second time.
        QCOMPARE(f_->menu.PlayCount(), 1);
        QTest::mouseMove(lehti, lehti->rect().center());
        QTRY_VERIFY(lehti->IsHighlighted());
        QVERIFY(!kauppa->IsHighlighted());
        QCOMPARE(f_->menu.PlayCount(), 2);
        // A point near the bottom edge of the 800x600 hub, where the test expects no button, so
        // nothing should stay lit.
        QTest::mouseMove(hub, QPoint(400, 595));
        QTRY_VERIFY(!lehti->IsHighlighted());
        QCOMPARE(hub->Button(HubButton::Kauppa)->toolTip(), QStringLiteral("Paikallinen autoliike."));
        QVERIFY(!hub->Button(HubButton::Cup)->isVisible());
    }

    void cheatTypedInTheNameField() {
        auto* hub = f_->Hub();
        // Selecting first makes the typed word replace the default name instead of being added
        // after it.
        hub->NameBox()->selectAll();
        QTest::keyClicks(hub->NameBox(), QStringLiteral("vilppiraha"));
        QCOMPARE(f_->host.messages, QStringList{QStringLiteral("Kirivoajojen toiminta kassa nostettu...")});
        QVERIFY(hub->CheaterLabel()->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(hub->MoneyLabel()->text(), QStringLiteral("100000"), 700);
        QTest::keyClicks(hub->NameBox(), QStringLiteral("xxxxxxxxxxxxxxxxxxxxxxxxx"));
        // Whatever the box holds after the cheat, 25 more characters are cut so that the box ends
        // at exactly 22.
        QCOMPARE(hub->NameBox()->text().size(), 22);
    }

    void garagePanelShowsShelfAndCounters() {
        auto* hub = f_->Hub();
        // One trophy is marked won by setting its flag and another through Win(); the shelf must
        // show both.
        f_->game->Career().Trophies[Trophy::smpokaali].Won = true;
        f_->game->Career().Trophies.Win(Trophy::Pikkupokaali);
        f_->game->Career().RacesWon = 7;
        f_->game->Career().RacesLost = 3;
        QTest::mouseClick(hub->Button(HubButton::Autotalli), Qt::LeftButton);
        auto* garage = f_->GaragePanel();
        QVERIFY(garage->isVisible());
        QVERIFY(garage->TrophyLabel(Trophy::smpokaali)->isVisible());
        QVERIFY(garage->TrophyLabel(Trophy::Pikkupokaali)->isVisible());
        QVERIFY(!garage->TrophyLabel(Trophy::MMPokaali)->isVisible());
        QCOMPARE(garage->TrophyLabel(Trophy::smpokaali)->toolTip(), QStringLiteral("SM Voitto pokaali"));
        QCOMPARE(garage->Wins()->text(), QStringLiteral("7"));
        QCOMPARE(garage->Losses()->text(), QStringLiteral("3"));
        // The shelf heading takes clicks, and a click on it explains how the game is finished.
        QTest::mouseClick(garage->ShelfHeading(), Qt::LeftButton);
        QCOMPARE(f_->host.messages.last(), QStringLiteral("Kun kaikki 10 pokaalia on voitettu pääsee pelin läpi."));
        QTest::mouseClick(garage->CloseButton(), Qt::LeftButton);
        QVERIFY(!garage->isVisible());
    }

    void tenthTrophyStopsTheRefreshAndTheHub() {
        // Winning all kTrophyCount trophies finishes the career.
        for (int t = 0; t < kTrophyCount; ++t) f_->game->Career().Trophies.Win(static_cast<Trophy>(t));
        // Within one 700 ms tick the hub must stop its own refresh timer.
        QTRY_VERIFY_WITH_TIMEOUT(!f_->Hub()->RefreshTimer().isActive(), 700);
        QVERIFY(!f_->Hub()->isEnabled());
    }

private:
    std::unique_ptr<testing::Canvas> f_;
};

// A static registrar hands the test runner a factory under this name; the moc include is needed
// because this Q_OBJECT class is defined in the .cpp.
static kirivo::testing::RegisterUiTest registeredHubScreenTest("HubScreenTest", [] { return static_cast<QObject*>(new HubScreenTest); });
#include "hub_screen_test.moc"
