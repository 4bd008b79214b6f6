// The world tour's map on the offscreen platform: the pointer on a flag tells
// that competition's name, limit and fee beside its enlarged flag, the bare
// map puts them away, and a click on a flag the car and the purse allow
// enters its bracket; with every country won only the world cup is left.
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "game.h"
#include "hub/hub_menu.h"
#include "racing/class_competitions.h"
#include "racing/world_tour.h"
#include "state/career_state.h"
#include "ui/hub/hub_screen.h"
#include "ui/racing/class_screen.h"
#include "ui/racing/world_tour_screen.h"
#include "ui_test_support.h"

using namespace kirivo;

class WorldTourScreenTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        f_ = std::make_unique<testing::Canvas>();
        QVERIFY(f_->exposed);
        QVERIFY(f_->BuyCar("Picture1", 4000));
        auto& trophies = f_->game->Career().Trophies;
        for (Trophy t : {Trophy::Pikkupokaali, Trophy::Tunepokaali, Trophy::Historicpokaali, Trophy::Etupokaali,
                         Trophy::Takapokaali})
            trophies.Win(t);
        f_->host.messages.clear();
    }
    void cleanup() { f_.reset(); }

    void thePointerOnAFlagTellsItsTermsAndAClickEntersIt() {
        auto* map = OpenTheMap();
        QVERIFY(map->isVisible());
        QCOMPARE(map->NameLabel()->text(), QStringLiteral("Valitse osallistumis maa"));
        QVERIFY(!map->LargeFlag()->isVisible());
        for (int i = 0; i < 5; ++i) QVERIFY(map->Place(static_cast<WorldPlace>(i))->isVisible());
        QVERIFY(!map->Place(WorldPlace::Maailmacup)->isVisible());

        QWidget* germany = map->Place(WorldPlace::Saksa);
        QTest::mouseMove(germany, germany->rect().center());
        QCOMPARE(map->NameLabel()->text(), QStringLiteral("Saksan osakilpailu"));
        QCOMPARE(map->LimitLabel()->text(), QStringLiteral("350"));
        QCOMPARE(map->FeeLabel()->text(), QStringLiteral("1000"));
        QVERIFY(map->LargeFlag()->isVisible());
        QVERIFY(!map->LargeFlag()->pixmap().isNull());

        // Out over the Indian Ocean: the name goes back and the flag away.
        QTest::mouseMove(map, QPoint(620, 440));
        QCOMPARE(map->NameLabel()->text(), QStringLiteral("Valitse osallistumis maa"));
        QVERIFY(!map->LargeFlag()->isVisible());

        // Too little money for the German fee: refused, nothing paid.
        f_->game->Career().Money = 999;
        QTest::mouseMove(germany, germany->rect().center());
        QTest::mouseClick(germany, Qt::LeftButton, {}, germany->rect().center());
        QCOMPARE(f_->host.messages, QStringList{QStringLiteral("Ei ole varaa osallistua!!")});
        QCOMPARE(f_->game->Career().Money, 999);
        QVERIFY(map->isVisible());

        f_->game->Career().Money = 5000;
        QTest::mouseClick(germany, Qt::LeftButton, {}, germany->rect().center());
        QVERIFY(!map->isVisible());
        QVERIFY(!f_->Classes()->isVisible());
        QVERIFY(f_->game->Screens().IsVisible(Screen::Cup));
        QCOMPARE(f_->game->Career().Money, 4000);
    }

    void withEveryCountryWonOnlyTheWorldCupIsOnTheMap() {
        auto& world = f_->game->Career().World;
        for (WorldMarker m : {WorldMarker::Saksa, WorldMarker::Venaja, WorldMarker::Ranska, WorldMarker::Englanti,
                              WorldMarker::USA})
            world[m].Won = true;
        auto* map = OpenTheMap();
        QVERIFY(map->isVisible());
        for (int i = 0; i < 5; ++i) QVERIFY(!map->Place(static_cast<WorldPlace>(i))->isVisible());
        QWidget* cup = map->Place(WorldPlace::Maailmacup);
        QVERIFY(cup->isVisible());
        QTest::mouseMove(cup, cup->rect().center());
        QCOMPARE(map->NameLabel()->text(), QStringLiteral("Maailmanmestaruus cup"));
        QCOMPARE(map->LimitLabel()->text(), QStringLiteral("800"));
        QCOMPARE(map->FeeLabel()->text(), QStringLiteral("5000"));
    }

private:
    // Through the class screen's "Maailma cup", as the player goes.
    ui::WorldTourScreen* OpenTheMap() {
        QTest::mouseClick(f_->Hub()->Button(HubButton::Osa), Qt::LeftButton);
        QTest::mouseClick(f_->Classes()->WorldCupButton(), Qt::LeftButton);
        return f_->WorldTour();
    }

    std::unique_ptr<testing::Canvas> f_;
};

static kirivo::testing::RegisterUiTest registeredWorldTourScreenTest("WorldTourScreenTest", [] { return static_cast<QObject*>(new WorldTourScreenTest); });
#include "world_tour_screen_test.moc"
