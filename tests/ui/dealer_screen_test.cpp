// The dealer on the offscreen platform: the pointer over a car shows its name
// and price beside it, a click buys it, and closing puts it on the hub.
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "game.h"
#include "ui/cars/dealer_screen.h"
#include "ui/game_window.h"
#include "ui/hub/hub_screen.h"
#include "ui/pictures.h"
#include "ui/qt_host.h"
#include "ui_test_support.h"

using namespace kirivo;

// Each slot gets a fresh Canvas whose hub has already opened the dealer and whose host messages
// were then emptied, so every message check sees only what that slot itself triggered.
class DealerScreenTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        f_ = std::make_unique<testing::Canvas>();
        QVERIFY(f_->exposed);
        // The dealer is reached by clicking the hub's Kauppa button, as a player would, rather
        // than by showing it directly.
        QTest::mouseClick(f_->Hub()->Button(HubButton::Kauppa), Qt::LeftButton);
        f_->host.messages.clear();
    }
    void cleanup() { f_.reset(); }

    // The lot is judged at the career's starting date, so a car can be hidden while its widget
    // still exists.
    void lotFollowsTheYearAndEveryPictureIsThere() {
        auto* dealer = f_->Dealer();
        QVERIFY(dealer->isVisible());
        QVERIFY(!f_->Hub()->isVisible());
        QVERIFY(dealer->CarWidget(FindCarByKey("Picture42"))->isVisible());  // from 1980
        QVERIFY(!dealer->CarWidget(FindCarByKey("Picture93"))->isVisible());  // from 1990
        QVERIFY(!dealer->CarWidget(FindCarByKey("Mopo"))->isVisible());
        QCOMPARE(dealer->CarWidget(FindCarByKey("Picture58"))->toolTip(),
                 QStringLiteral("+ Kevein kori, - pienin moottori"));
        QCOMPARE(dealer->EditorButton()->toolTip(), QStringLiteral("Siirrä oma editoitu autosi autokauppaan"));
        // Checked after the lot has been built and shown, so any picture the lot asked for and
        // lacked would be listed here.
        QVERIFY2(f_->pictures->TakeMissing().isEmpty(), "every car's picture is made at build time");
    }

    void hoverShowsTheTagAtThePointerAndAClickBuys() {
        auto* dealer = f_->Dealer();
        QWidget* uno = dealer->CarWidget(FindCarByKey("Picture1"));
        QTest::mouseMove(uno, uno->rect().center());
        // Hover updates arrive through the event loop, so QTRY_COMPARE retries until the tag text
        // matches or the wait times out.
        QTRY_COMPARE(dealer->NameLabel()->text(), QStringLiteral("Fiat Uno 1.3i"));
        QCOMPARE(dealer->PriceLabel()->text(), QStringLiteral("3000"));
        // The tag sits next to the pointer.
        QPoint pointer = uno->mapTo(dealer, uno->rect().center());
        QRect tag = dealer->NameLabel()->parentWidget()->geometry();
        // This is a tolerance, not an exact position: the x and y distances between the tag's
        // centre and the pointer must add up to under 200 pixels.
        QVERIFY2((tag.center() - pointer).manhattanLength() < 200, "the tag follows the pointer");

        QTest::mouseClick(uno, Qt::LeftButton, {}, uno->rect().center());
        QCOMPARE(f_->host.messages, QStringList{QStringLiteral("Kaupat tehty...")});
        // The career starts with 4000 and this car's tag showed 3000, so 4000 - 3000 leaves 1000.
        QCOMPARE(f_->game->Career().Money, 1000);
        QVERIFY(!dealer->OwnedCar()->pixmap().isNull());

        QTest::mouseMove(dealer->SellButton(), dealer->SellButton()->rect().center());
        // The sell button's tag names the car now owned, with a shorter name than the lot's tag
        // used.
        QTRY_COMPARE(dealer->NameLabel()->text(), QStringLiteral("Fiat Uno"));

        QTest::mouseClick(dealer->CloseButton(), Qt::LeftButton);
        QVERIFY(!dealer->isVisible());
        QVERIFY(f_->Hub()->isVisible());
        // Closing the dealer leaves the bought car as the career's car, and the hub shows its
        // picture.
        QCOMPARE(f_->game->Career().Car, FindCarByKey("Picture1"));
        QVERIFY(!f_->Hub()->CarLabel()->pixmap().isNull());
    }

    void theTagShowsOnlyWhatThePointerIsOn() {
        auto* dealer = f_->Dealer();
        QWidget* uno = dealer->CarWidget(FindCarByKey("Picture1"));
        QTest::mouseMove(uno, uno->rect().center());
        QTRY_VERIFY(dealer->Tag()->isVisible());
        QVERIFY(dealer->PriceLabel()->isVisible());

        // An empty bay of the lot: no tag for the last car.
        QWidget* hidden = dealer->CarWidget(FindCarByKey("Picture93"));  // not on the lot in 1980
        QVERIFY(!hidden->isVisible());
        // The point where the hidden car's widget would sit is now bare lot, so the tag must go
        // rather than keep the last car's name.
        QTest::mouseMove(dealer, hidden->geometry().center());
        QTRY_VERIFY(!dealer->Tag()->isVisible());

        // A button: its own words and no price.
        QTest::mouseMove(dealer->CloseButton(), dealer->CloseButton()->rect().center());
        QTRY_VERIFY(dealer->Tag()->isVisible());
        QCOMPARE(dealer->NameLabel()->text(), QStringLiteral("Sulje autokauppa"));
        // A button's tag carries only its own words, so the price label is hidden, not left with
        // the car's old price.
        QVERIFY(!dealer->PriceLabel()->isVisible());
    }

    void tooLittleMoneyRefuses() {
        auto* dealer = f_->Dealer();
        QWidget* jeep = dealer->CarWidget(FindCarByKey("Picture50"));
        // The hover comes first, as it would for a player, so the refusal happens with the tag
        // already showing this car.
        QTest::mouseMove(jeep, jeep->rect().center());
        QTest::mouseClick(jeep, Qt::LeftButton, {}, jeep->rect().center());
        QCOMPARE(f_->host.messages, QStringList{QStringLiteral("Ei ole varaa..")});
        // A refused purchase leaves the starting 4000 untouched.
        QCOMPARE(f_->game->Career().Money, 4000);
    }

private:
    std::unique_ptr<testing::Canvas> f_;
};

static kirivo::testing::RegisterUiTest registeredDealerScreenTest("DealerScreenTest", [] { return static_cast<QObject*>(new DealerScreenTest); });
#include "dealer_screen_test.moc"
