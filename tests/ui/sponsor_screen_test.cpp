// The sponsor screen on the offscreen platform, driven through its widgets: a
// logo's offer signed and its sticker on the hub's car, the pointer's penalty
// on "Peru Edellinen" and the cancelling, a litre by a click on the tank, the
// fill-up, the fuel contract, the nitrous button shut in 1980, and "Sulje".
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "economy/sponsors.h"
#include "game.h"
#include "ui/economy/sponsor_screen.h"
#include "ui/game_window.h"
#include "ui/hub/hub_screen.h"
#include "ui_test_support.h"

using namespace kirivo;

class SponsorScreenTest : public QObject {
    Q_OBJECT

private slots:
    // Each test gets a fresh canvas with a bought car, 5000 in money and 1110 of tank room. The
    // sponsor screen is opened through the hub's Sponsori button. The purchase price does not
    // touch the 5000, because money is set after buying. Messages are cleared so every comparison
    // sees only what the test itself caused.
    void init() {
        f_ = std::make_unique<testing::Canvas>();
        QVERIFY(f_->exposed);
        QVERIFY(f_->BuyCar("Picture25", 100000));
        f_->game->Career().Money = 5000;
        f_->game->Career().TankRoom = 1110;
        QTest::mouseClick(f_->Hub()->Button(HubButton::Sponsori), Qt::LeftButton);
        f_->host.messages.clear();
    }
    void cleanup() { f_.reset(); }

    void aSignedSponsorRidesOnTheHubsCarAndCostsToDrop() {
        auto* spon = f_->Sponsors();
        CareerState& c = f_->game->Career();
        QVERIFY(spon->isVisible());
        QCOMPARE(spon->windowTitle(), QStringLiteral("      Sponsorit ja Sopimukset"));
        QVERIFY(spon->LogoButton(15)->isVisible());
        QVERIFY(!spon->LogoButton(16)->isVisible());  // from division 4 on
        QVERIFY(spon->ChosenLogo()->pixmap().isNull());
        QCOMPARE(spon->PayBox()->text(), QStringLiteral("0"));
        // Fails if any picture the canvas could not find belongs to the sponsor, tank, nitrous or
        // sticker folders.
        for (const QString& missing : f_->pictures->TakeMissing())
            QVERIFY2(!missing.contains(QStringLiteral("sponsorit/")) && !missing.contains(QStringLiteral("tankki")) &&
                         !missing.contains(QStringLiteral("nos.png")) && !missing.contains(QStringLiteral("tarrat/")),
                     qPrintable(missing + QStringLiteral(": every picture of the screen is made at build time")));

        // With no logo chosen, accepting only shows a message and signs nothing.
        QTest::mouseClick(spon->AcceptButton(), Qt::LeftButton);
        QCOMPARE(f_->host.messages, QStringList{QStringLiteral("Valitse ensin Sponsori")});

        // A snapshot of the unsponsored car, used later to prove the sticker appears and then
        // leaves again.
        const QImage plainCar = f_->Hub()->CarLabel()->pixmap().toImage();
        QTest::mouseClick(spon->LogoButton(2), Qt::LeftButton);
        QCOMPARE(spon->NameBox()->text(), QStringLiteral("Neste"));
        QVERIFY(!spon->PayBox()->text().isEmpty() && spon->PayBox()->text() != QStringLiteral("0"));
        QVERIFY(!spon->ChosenLogo()->pixmap().isNull());
        const double offered = spon->PayBox()->text().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
        QTest::mouseClick(spon->AcceptButton(), Qt::LeftButton);
        QCOMPARE(c.SponsorIndex, 2);
        QCOMPARE(c.SponsorPay, offered);
        QVERIFY(!spon->AcceptButton()->isEnabled());
        QVERIFY(spon->CancelButton()->isEnabled());
        QVERIFY2(f_->Hub()->CarLabel()->pixmap().toImage() != plainCar, "the sticker is on the hub's car");

        // Hovering over the cancel button turns the name and pay boxes into a preview of the
        // penalty. QTRY_COMPARE polls because the hover reaches the screen through the event loop.
        QTest::mouseMove(spon->CancelButton(), spon->CancelButton()->rect().center());
        QTRY_COMPARE(spon->PayBox()->text(), QStringLiteral("100"));
        QCOMPARE(spon->NameBox()->text(), QStringLiteral("Peru sponsorisi"));
        f_->host.messages.clear();
        QTest::mouseClick(spon->CancelButton(), Qt::LeftButton);
        QCOMPARE(f_->host.messages,
                 QStringList{QStringLiteral("Edellinen sponsori peruttu. Jouduit maksamaan sopimuksen rikkomisesta:100")});
        // 5000 minus the 100 penalty shown on hover.
        QCOMPARE(c.Money, 4900);
        QCOMPARE(c.SponsorIndex, 0);
        QVERIFY(spon->AcceptButton()->isEnabled());
        QVERIFY(!spon->CancelButton()->isEnabled());
        // Dropping the sponsor restores the exact picture taken before signing.
        QCOMPARE(f_->Hub()->CarLabel()->pixmap().toImage(), plainCar);
    }

    void fuelByTheLitreByTheTankAndByContract() {
        auto* spon = f_->Sponsors();
        CareerState& c = f_->game->Career();
        QWidget* tank = spon->Tank();
        QCOMPARE(tank->toolTip(), QStringLiteral("Tankkaa litra kerralla"));
        // 1110 of room: 22 litres to the brim.
        QCOMPARE(spon->FillUpButton()->text(), QStringLiteral("Tankki täyteet 154"));

        // One click on the tank buys one litre. Money goes from 5000 to 4993, so a litre costs 7,
        // and room goes from 1110 to 1062, so a litre takes 48 of room. The fill-up price falls
        // from 154 to 147, which is one litre less at 7.
        QTest::mouseClick(tank, Qt::LeftButton, {}, tank->rect().center());
        QCOMPARE(c.Money, 4993);
        QCOMPARE(c.TankRoom, 1062.0f);
        QCOMPARE(spon->FillUpButton()->text(), QStringLiteral("Tankki täyteet 147"));

        // The fill-up charges the 147 it showed (4993 to 4846) and empties the room to 0.
        QTest::mouseClick(spon->FillUpButton(), Qt::LeftButton);
        QCOMPARE(c.Money, 4846);
        QCOMPARE(c.TankRoom, 0.0f);
        QCOMPARE(spon->FillUpButton()->text(), QStringLiteral("Tankki täyteet 0"));
        // With no room left, a tank click only shows the message and changes neither money nor
        // room.
        QTest::mouseClick(tank, Qt::LeftButton, {}, tank->rect().center());
        QCOMPARE(f_->host.messages, QStringList{QStringLiteral("Ei mahdu enempää bensiiniä!")});

        // The contract price comes from the model, so the test follows it whatever value it has.
        const int price = f_->game->Sponsors().ContractPrice();
        QCOMPARE(spon->ContractButton()->text(), QStringLiteral("Tee Bensasopimus %1").arg(price));
        // Buying the contract takes its price from the 4846 left after the fill-up. After that,
        // the flag reads false and the button is disabled.
        QTest::mouseClick(spon->ContractButton(), Qt::LeftButton);
        QCOMPARE(c.Money, 4846 - price);
        QVERIFY(!c.FuelContractOpen);
        QVERIFY(!spon->ContractButton()->isEnabled());

        // No nitrous for sale in 1980.
        QVERIFY(!spon->NitrousButton()->isEnabled());
        // The disabled nitrous button still shows its offer, and no bottles are held.
        QCOMPARE(spon->NitrousButton()->text(), QStringLiteral("Osta 5 x NOS = 1000"));
        QCOMPARE(spon->BottlesLabel()->text(), QStringLiteral("0"));

        // "Sulje" hides the sponsor screen and leaves the hub showing.
        QTest::mouseClick(spon->CloseButton(), Qt::LeftButton);
        QVERIFY(!spon->isVisible());
        QVERIFY(f_->Hub()->isVisible());
    }

private:
    // Recreated in init and destroyed in cleanup, so no state carries over between tests.
    std::unique_ptr<testing::Canvas> f_;
};

// Registers the test under its name with a factory, so the shared UI test runner can build and run
// it.
static kirivo::testing::RegisterUiTest registeredSponsorScreenTest("SponsorScreenTest", [] { return static_cast<QObject*>(new SponsorScreenTest); });
#include "sponsor_screen_test.moc"
