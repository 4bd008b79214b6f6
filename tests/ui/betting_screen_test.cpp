// The betting coupon on the offscreen platform, driven through its widgets:
// the drawn cars with their odds, picks made and cleared, the stake with "<"
// and ">", the refusals and "Info?", "Peru kuponki", the hand-in that shuts
// the hub's betting button, and the settlement in the narrow form turning the
// matches over on its timer until the outcome is told.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "economy/betting.h"
#include "game.h"
#include "ui/economy/betting_layout.h"
#include "ui/economy/betting_screen.h"
#include "ui/game_window.h"
#include "ui/hub/hub_screen.h"
#include "ui/picture_button.h"
#include "ui_test_support.h"

using namespace kirivo;

class BettingScreenTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        f_ = std::make_unique<testing::Canvas>();
        QVERIFY(f_->exposed);
        f_->game->Career().Money = 5000;
        // Ten cars of entry 20 (odds 1,00 to 3,99): odds 1,00 for all but the
        // first car, which gets 2,50.
        for (int p = 0; p < kCouponCars; ++p) f_->random.Script({19.5 / 36, p == 0 ? 150.5 / 300 : 0.5 / 300});
        QTest::mouseClick(f_->Hub()->Button(HubButton::Veikkaus), Qt::LeftButton);
        f_->random.ClearScript();
        f_->host.messages.clear();
    }
    void cleanup() { f_.reset(); }

    void aCouponIsFilledHandedInAndSettled() {
        auto* coupon = f_->Betting();
        Game& game = *f_->game;
        QVERIFY(coupon->isVisible());
        QCOMPARE(coupon->size(), QSize(800, 600));
        QCOMPARE(coupon->Title()->text(), QStringLiteral("Veikkaa 3-5 voittaja autoa"));
        QCOMPARE(coupon->windowTitle(), QStringLiteral("Veikkaus kuponki"));
        for (const QString& missing : f_->pictures->TakeMissing())
            QVERIFY2(!missing.contains(QStringLiteral("veikkaus")) && !missing.contains(QStringLiteral("autot/")),
                     qPrintable(missing + QStringLiteral(": every picture of the coupon is made at build time")));
        for (int p = 0; p < kCouponCars; ++p) {
            QVERIFY(coupon->CarButton(p)->isVisible());
            QCOMPARE(coupon->Odds(p)->text(), p == 0 ? QStringLiteral("2,50") : QStringLiteral("1,00"));
        }
        QCOMPARE(coupon->Stake()->text(), QStringLiteral("100"));
        QCOMPARE(coupon->Win()->text(), QStringLiteral("0"));

        // Picks by the cars' pictures, one cleared by its number.
        for (int p : {0, 3, 4, 7}) QTest::mouseClick(coupon->CarButton(p), Qt::LeftButton);
        QCOMPARE(coupon->Pick(0)->text(), QStringLiteral("1"));
        QCOMPARE(coupon->Pick(1)->text(), QStringLiteral("2"));
        QCOMPARE(coupon->Pick(4)->text(), QString());
        QCOMPARE(coupon->PickColour(0), QColor(0xc0, 0xc0, 0xff));
        QCOMPARE(coupon->Win()->text(), QStringLiteral("550"));
        QTest::mouseClick(coupon->Pick(2), Qt::LeftButton);
        QTest::mouseClick(coupon->Pick(3), Qt::LeftButton);
        QCOMPARE(coupon->Pick(2)->text(), QString());
        QCOMPARE(coupon->Win()->text(), QStringLiteral("350"));

        // The stake, in the lowest division up to 500.
        QTest::mouseClick(coupon->LowerButton(), Qt::LeftButton);
        QCOMPARE(coupon->Stake()->text(), QStringLiteral("100"));
        for (int i = 0; i < 12; ++i) QTest::mouseClick(coupon->RaiseButton(), Qt::LeftButton);
        QCOMPARE(coupon->Stake()->text(), QStringLiteral("500"));
        QTest::mouseClick(coupon->LowerButton(), Qt::LeftButton);
        QCOMPARE(coupon->Stake()->text(), QStringLiteral("450"));
        QCOMPARE(coupon->Win()->text(), QStringLiteral("1575"));

        QTest::mouseClick(coupon->HandInButton(), Qt::LeftButton);
        QTest::mouseClick(coupon->InfoButton(), Qt::LeftButton);
        QCOMPARE(f_->host.messages.size(), 2);
        QCOMPARE(f_->host.messages[0], QStringLiteral("Täytyy olla vähintään 3 veikkausta kupongissa"));
        QVERIFY(f_->host.messages[1].startsWith(QStringLiteral("Sinun täytyy valita vähintään 3 veikkauskohdetta")));
        f_->host.messages.clear();

        // "Peru kuponki" keeps the coupon as it is.
        QTest::mouseClick(coupon->CancelButton(), Qt::LeftButton);
        QVERIFY(!coupon->isVisible());
        QTest::mouseClick(f_->Hub()->Button(HubButton::Veikkaus), Qt::LeftButton);
        QVERIFY(coupon->isVisible());
        QCOMPARE(coupon->Pick(0)->text(), QStringLiteral("1"));
        QCOMPARE(coupon->Stake()->text(), QStringLiteral("450"));

        // Handed in: paid, put away, and the hub's button shut.
        QTest::mouseClick(coupon->CarButton(9), Qt::LeftButton);
        QCOMPARE(coupon->Win()->text(), QStringLiteral("2025"));
        QTest::mouseClick(coupon->HandInButton(), Qt::LeftButton);
        QVERIFY(f_->host.messages.isEmpty());
        QVERIFY(!coupon->isVisible());
        QCOMPARE(game.Career().Money, 4550);
        QVERIFY(!f_->Hub()->Button(HubButton::Veikkaus)->isEnabled());
        QTest::mouseClick(f_->Hub()->Button(HubButton::Veikkaus), Qt::LeftButton);
        QVERIFY(!coupon->isVisible());

        // The next race's close settles it: matches 1, 2 and 5, each won by
        // the car picked, are turned over one by one in the narrow form.
        f_->random.Script({0.5, 0.0, 0.1, 0.9, 0.0, 0.0, 0.9, 0.1, 0.0, 0.0, 0.9, 0.1});
        game.Betting().SettleCoupon();
        f_->random.ClearScript();
        f_->canvas->SyncAll();
        QVERIFY(coupon->isVisible());
        QCOMPARE(coupon->size(), ui::betting_layout::kNarrowForm);
        QVERIFY(!coupon->HandInButton()->isVisible());
        QVERIFY(!coupon->Stake()->isVisible());
        QVERIFY(!coupon->CarButton(0)->isEnabled());
        QCOMPARE(game.Career().Money, 4550 + 2025);

        QTRY_COMPARE_WITH_TIMEOUT(coupon->PickColour(0), QColor(0x00, 0xc0, 0x00), 3000);
        QVERIFY(!coupon->CarButton(1)->isVisible());
        QVERIFY(coupon->CarButton(2)->isVisible());
        QCOMPARE(coupon->PickColour(1), QColor(0xc0, 0xc0, 0xff));
        QVERIFY(f_->host.messages.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!coupon->isVisible(), 5000);
        QCOMPARE(f_->host.messages, QStringList{QStringLiteral("Sait koko veikkausrivisi oikein!! Voitit juuri:2025")});
        QVERIFY(f_->Hub()->Button(HubButton::Veikkaus)->isEnabled());

        // A fresh coupon at the next visit after a launch, the stake as it was.
        game.Betting().ClearRaceMark();
        for (int p = 0; p < kCouponCars; ++p) f_->random.Script({0.0, 0.0});
        QTest::mouseClick(f_->Hub()->Button(HubButton::Veikkaus), Qt::LeftButton);
        f_->random.ClearScript();
        QVERIFY(coupon->isVisible());
        QCOMPARE(coupon->size(), QSize(800, 600));
        for (int p = 0; p < kCouponCars; ++p) QVERIFY(coupon->CarButton(p)->isVisible());
        QCOMPARE(coupon->Odds(0)->text(), QStringLiteral("1,95"));
        QCOMPARE(coupon->Pick(0)->text(), QString());
        QCOMPARE(coupon->Stake()->text(), QStringLiteral("450"));
        QCOMPARE(coupon->Win()->text(), QStringLiteral("0"));
    }

private:
    std::unique_ptr<testing::Canvas> f_;
};

static kirivo::testing::RegisterUiTest registeredBettingScreenTest("BettingScreenTest", [] { return static_cast<QObject*>(new BettingScreenTest); });
#include "betting_screen_test.moc"
