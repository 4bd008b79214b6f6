// The class competitions' screen on the offscreen platform: opened from the
// hub, a class chosen by its button shows its description, fee and limit and
// lets a car of the class in; a car of another class is told why not; once
// every class is won only "Maailma cup" is left.
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include "game.h"
#include "hub/hub_menu.h"
#include "racing/class_competitions.h"
#include "state/career_state.h"
#include "ui/hub/hub_screen.h"
#include "ui/racing/class_screen.h"
#include "ui/racing/world_tour_screen.h"
#include "ui_test_support.h"

using namespace kirivo;

class ClassScreenTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        f_ = std::make_unique<testing::Canvas>();
        QVERIFY(f_->exposed);
        // A Golf: a small car with its drive at the front.
        QVERIFY(f_->BuyCar("Picture1", 4000));
        f_->game->Career().TankRoom = 0;
        f_->host.messages.clear();
    }
    void cleanup() { f_.reset(); }

    void aChosenClassShowsItsTermsAndLetsAFittingCarIn() {
        QTest::mouseClick(f_->Hub()->Button(HubButton::Osa), Qt::LeftButton);
        auto* screen = f_->Classes();
        QVERIFY(screen->isVisible());
        // Nothing chosen yet: no terms and no way in.
        QVERIFY(screen->Description()->toPlainText().isEmpty());
        QVERIFY(screen->FeeLabel()->text().isEmpty());
        QVERIFY(screen->LimitLabel()->text().isEmpty());
        QVERIFY(!screen->EnterButton()->isEnabled());
        QVERIFY(!screen->WorldCupButton()->isEnabled());
        for (int i = 0; i < kClassCount; ++i) {
            QCOMPARE(screen->ClassButton(i)->text(), QString::fromUtf8(ClassInfoOf(i).Button.data()));
            QVERIFY(screen->ClassButton(i)->isEnabled());
        }

        QTest::mouseClick(screen->ClassButton(0), Qt::LeftButton);
        QCOMPARE(screen->Description()->toPlainText(), QString::fromUtf8(ClassInfoOf(0).Description.data()));
        QCOMPARE(screen->FeeLabel()->text(), QStringLiteral("500"));
        QCOMPARE(screen->LimitLabel()->text(), QStringLiteral("200"));
        QVERIFY(!screen->ChosenTrophy()->pixmap().isNull());
        QVERIFY(screen->ClassButton(0)->property("chosen").toBool());
        QVERIFY(screen->EnterButton()->isEnabled());
        QVERIFY(f_->host.messages.isEmpty());

        // The historic class is for old cars: told so, its terms still shown, the way in shut.
        QTest::mouseClick(screen->ClassButton(2), Qt::LeftButton);
        QCOMPARE(f_->host.messages, QStringList{QStringLiteral("Autosi on liian uusi luokkaan")});
        QCOMPARE(screen->Description()->toPlainText(), QString::fromUtf8(ClassInfoOf(2).Description.data()));
        QCOMPARE(screen->FeeLabel()->text(), QStringLiteral("700"));
        QCOMPARE(screen->LimitLabel()->text(), QStringLiteral("300"));
        QVERIFY(!screen->ClassButton(0)->property("chosen").toBool());
        QVERIFY(screen->ClassButton(2)->property("chosen").toBool());
        QVERIFY(!screen->EnterButton()->isEnabled());

        // Back to the small cars, and in: the fee paid, the bracket up.
        QTest::mouseClick(screen->ClassButton(0), Qt::LeftButton);
        const int money = f_->game->Career().Money;
        QTest::mouseClick(screen->EnterButton(), Qt::LeftButton);
        QVERIFY(!screen->isVisible());
        QVERIFY(f_->game->Screens().IsVisible(Screen::Cup));
        QCOMPARE(f_->game->Career().Money, money - 500);
    }

    void withEveryClassWonOnlyTheWorldCupIsLeft() {
        auto& trophies = f_->game->Career().Trophies;
        for (Trophy t : {Trophy::Pikkupokaali, Trophy::Tunepokaali, Trophy::Historicpokaali, Trophy::Etupokaali,
                         Trophy::Takapokaali})
            trophies.Win(t);
        QTest::mouseClick(f_->Hub()->Button(HubButton::Osa), Qt::LeftButton);
        auto* screen = f_->Classes();
        for (int i = 0; i < kClassCount; ++i) QVERIFY(!screen->ClassButton(i)->isEnabled());
        QVERIFY(screen->WorldCupButton()->isEnabled());

        QTest::mouseClick(screen->WorldCupButton(), Qt::LeftButton);
        QVERIFY(f_->WorldTour()->isVisible());
        QTest::mouseClick(f_->WorldTour()->CloseButton(), Qt::LeftButton);
        QVERIFY(!f_->WorldTour()->isVisible());
        QVERIFY(screen->isVisible());
        QTest::mouseClick(screen->LeaveButton(), Qt::LeftButton);
        QVERIFY(!screen->isVisible());
        QVERIFY(f_->Hub()->isVisible());
    }

private:
    std::unique_ptr<testing::Canvas> f_;
};

static kirivo::testing::RegisterUiTest registeredClassScreenTest("ClassScreenTest", [] { return static_cast<QObject*>(new ClassScreenTest); });
#include "class_screen_test.moc"
