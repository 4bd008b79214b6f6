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

using namespace kirivo;

namespace {

class ScriptHost : public Host {
public:
    void Message(const std::string& text) override { messages << QString::fromStdString(text); }
    bool Ask(const std::string&, const std::string&) override { return false; }
    QStringList messages;
};

}  // namespace

class HubScreenTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        random_ = std::make_unique<Random>(3);
        game_ = std::make_unique<Game>(host_, *random_, KIRIVO_GAME_DIR, QDir::tempPath().toStdString());
        game_->SetSoundPlayers(&menu_, &race_, &intro_);
        menu_.SelectSlot(kHover);
        menu_.LoadSample("selaus.wav");
        game_->NewCareer("Pelaaja", 1, 1980);
        pictures_ = std::make_unique<ui::Pictures>(KIRIVO_GAME_DIR);
        canvas_ = std::make_unique<ui::GameCanvas>(*game_, *pictures_, qtHost_);
        canvas_->show();
        QVERIFY(QTest::qWaitForWindowExposed(canvas_.get()));
        host_.messages.clear();
    }
    void cleanup() {
        canvas_.reset();
        game_.reset();
    }

    void picturesAreAllThere() {
        QVERIFY2(pictures_->TakeMissing().isEmpty(), "the hub's pictures are made at build time");
    }

    void displaysFollowTheCareerWithinATick() {
        auto* hub = canvas_->Hub();
        QTRY_COMPARE_WITH_TIMEOUT(hub->DateLabel()->text(), QStringLiteral("1    1    1980"), 700);
        QCOMPARE(hub->MoneyLabel()->text(), QStringLiteral("4000"));
        QCOMPARE(hub->LevelLabel()->text(), QStringLiteral("Normaali"));
        QCOMPARE(hub->NameBox()->text(), QStringLiteral("Pelaaja"));
        QVERIFY(!hub->CheaterLabel()->isVisible());
        QCOMPARE(hub->CareerLog()->item(0)->text(), QStringLiteral("Alku,Divisioona 5"));

        game_->Career.Money = 12345;
        game_->Career.Horsepower = 77;
        QTRY_COMPARE_WITH_TIMEOUT(hub->MoneyLabel()->text(), QStringLiteral("12345"), 700);
        QCOMPARE(hub->HorsepowerBox()->text(), QStringLiteral("77"));
    }

    void hoverLightsOneMenuButtonWithOneSound() {
        auto* hub = canvas_->Hub();
        auto* kauppa = hub->Button(HubButton::Kauppa);
        auto* lehti = hub->Button(HubButton::Lehti);
        QTest::mouseMove(kauppa, kauppa->rect().center());
        QTRY_VERIFY(kauppa->IsHighlighted());
        QCOMPARE(menu_.PlayCount(), 1);
        QTest::mouseMove(lehti, lehti->rect().center());
        QTRY_VERIFY(lehti->IsHighlighted());
        QVERIFY(!kauppa->IsHighlighted());
        QCOMPARE(menu_.PlayCount(), 2);
        QTest::mouseMove(hub, QPoint(400, 595));
        QTRY_VERIFY(!lehti->IsHighlighted());
        QCOMPARE(hub->Button(HubButton::Kauppa)->toolTip(), QStringLiteral("Paikallinen autoliike."));
        QVERIFY(!hub->Button(HubButton::Cup)->isVisible());
    }

    void cheatTypedInTheNameField() {
        auto* hub = canvas_->Hub();
        hub->NameBox()->selectAll();
        QTest::keyClicks(hub->NameBox(), QStringLiteral("vilppiraha"));
        QCOMPARE(host_.messages, QStringList{QStringLiteral("Kirivoajojen toiminta kassa nostettu...")});
        QVERIFY(hub->CheaterLabel()->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(hub->MoneyLabel()->text(), QStringLiteral("100000"), 700);
        QTest::keyClicks(hub->NameBox(), QStringLiteral("xxxxxxxxxxxxxxxxxxxxxxxxx"));
        QCOMPARE(hub->NameBox()->text().size(), 22);
    }

    void garagePanelShowsShelfAndCounters() {
        auto* hub = canvas_->Hub();
        game_->Career.Trophies[Trophy::smpokaali].Mark = "1";
        game_->Career.Trophies.Win(Trophy::Pikkupokaali);
        game_->Career.RacesWon = 7;
        game_->Career.RacesLost = 3;
        QTest::mouseClick(hub->Button(HubButton::Autotalli), Qt::LeftButton);
        auto* garage = hub->Garage();
        QVERIFY(garage->isVisible());
        QVERIFY(garage->TrophyLabel(Trophy::smpokaali)->isVisible());
        QVERIFY(garage->TrophyLabel(Trophy::Pikkupokaali)->isVisible());
        QVERIFY(!garage->TrophyLabel(Trophy::MMPokaali)->isVisible());
        QCOMPARE(garage->TrophyLabel(Trophy::smpokaali)->toolTip(), QStringLiteral("SM Voitto pokaali"));
        QCOMPARE(garage->Wins()->text(), QStringLiteral("7"));
        QCOMPARE(garage->Losses()->text(), QStringLiteral("3"));
        QTest::mouseClick(garage->ShelfHeading(), Qt::LeftButton);
        QCOMPARE(host_.messages.last(), QStringLiteral("Kun kaikki 10 pokaalia on voitettu pääsee pelin läpi."));
        QTest::mouseClick(garage->CloseButton(), Qt::LeftButton);
        QVERIFY(!garage->isVisible());
    }

    void tenthTrophyStopsTheRefreshAndTheHub() {
        for (int t = 0; t < kTrophyCount; ++t) game_->Career.Trophies.Win(static_cast<Trophy>(t));
        QTRY_VERIFY_WITH_TIMEOUT(!canvas_->HubTimer().isActive(), 700);
        QVERIFY(!canvas_->Hub()->isEnabled());
    }

private:
    ScriptHost host_;
    ui::QtHost qtHost_;
    SilentSoundPlayer menu_, race_, intro_;
    std::unique_ptr<Random> random_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<ui::Pictures> pictures_;
    std::unique_ptr<ui::GameCanvas> canvas_;
};

QTEST_MAIN(HubScreenTest)
#include "hub_screen_test.moc"
