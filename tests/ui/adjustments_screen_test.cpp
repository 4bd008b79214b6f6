// The adjustments screen on the offscreen platform: the sliders move the
// car's settings and the side view, refused moves spring back, the gauge
// boxes follow each other, and the ways off the screen.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

#include "cars/car_catalogue.h"
#include "game.h"
#include "ui/cars/adjustments_screen.h"
#include "ui/game_window.h"
#include "ui/hub/hub_screen.h"
#include "ui_test_support.h"

using namespace kirivo;

class AdjustmentsScreenTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        f_ = std::make_unique<testing::Canvas>();
        QVERIFY(f_->exposed);
        QVERIFY(f_->BuyCar("Picture25", 100000));  // a Mustang with a blower
        QTest::mouseClick(f_->Hub()->Button(HubButton::Saadot), Qt::LeftButton);
        f_->host.messages.clear();
    }
    void cleanup() { f_.reset(); }

    void clearanceSliderMovesTheReadoutAndTheSideView() {
        auto* screen = f_->Adjustments();
        Game& game = *f_->game;
        QVERIFY(screen->isVisible());
        QCOMPARE(screen->windowTitle(), QStringLiteral("Autosi säädöt"));
        QCOMPARE(screen->FrontClearance()->text(), QString::number(game.Adjustments().Settings().FrontClearance()));
        QCOMPARE(screen->FrontClearanceSlider()->value(), game.Adjustments().Settings().FrontClearanceSlider);
        QCOMPARE(screen->FrontClearanceSlider()->isEnabled(), game.Adjustments().Settings().ClearanceSlidersEnabled);
        QVERIFY(screen->FrontClearanceSlider()->invertedAppearance());
        QCOMPARE(screen->SideView()->BodyArt(), game.Adjustments().Settings().BodyArt);
        QCOMPARE(screen->SideView()->WheelArt(), game.Adjustments().Settings().WheelArt);

        // The sliders follow the suspension; open them to move the nose.
        game.Adjustments().SettingsForTests().ClearanceSlidersEnabled = true;
        game.Adjustments().SetFrontClearance(10);
        game.Adjustments().SetRearClearance(10);
        f_->canvas->SyncAll();
        QCOMPARE(screen->SideView()->BodyArt(), 1);  // level
        const int levelLift = screen->SideView()->BodyLift();

        screen->FrontClearanceSlider()->setValue(25);
        QCOMPARE(game.Adjustments().Settings().FrontClearanceSlider, 25);
        QCOMPARE(screen->FrontClearance()->text(), QStringLiteral("6"));
        QCOMPARE(screen->SideView()->BodyArt(), 3);  // nose down
        QVERIFY(screen->SideView()->BodyLift() < levelLift);
        screen->FrontClearanceSlider()->setValue(2);
        QCOMPARE(screen->FrontClearance()->text(), QStringLiteral("29"));
        QCOMPARE(screen->SideView()->BodyArt(), 5);  // nose up
        QCOMPARE(screen->SideView()->BodyLift(), game.Adjustments().Settings().BodyLift);
        screen->SideView()->grab();  // paints: every wheel and body picture it asks for is made at build time
        QVERIFY2(f_->pictures->TakeMissing().isEmpty(), "the side view's pictures are made at build time");

        // The read-outs and the side view explain themselves when clicked.
        QTest::mouseClick(screen->FrontClearance(), Qt::LeftButton);
        QTest::mouseClick(screen->RearClearance(), Qt::LeftButton);
        QTest::mouseClick(screen->SideView(), Qt::LeftButton);
        QCOMPARE(f_->host.messages, (QStringList{QStringLiteral("Keulan maavara"), QStringLiteral("Perän maavara"),
                                                 QStringLiteral("Vasen puoli = Keula. Oikea puoli = Perä")}));
    }

    void boostWithoutTheWastegateStaysAtZero() {
        auto* screen = f_->Adjustments();
        Game& game = *f_->game;
        QCOMPARE(screen->BoostSlider()->maximum(), game.Adjustments().Settings().BoostMax);
        QVERIFY(screen->BoostSlider()->maximum() > 1);
        screen->BoostSlider()->setValue(3);
        QCOMPARE(f_->host.messages, QStringList{QStringLiteral("Sinulla ei ole hukkaportin säätöä asennettuna")});
        QCOMPARE(screen->BoostReadout()->text(), QStringLiteral("0"));
        QCOMPARE(screen->BoostSlider()->value(), game.Adjustments().Settings().BoostSlider);
    }

    void gaugeBoxesFollowEachOther() {
        auto* screen = f_->Adjustments();
        Game& game = *f_->game;
        auto boxes = [&] {
            return QList<bool>{screen->DigitalBox()->isChecked(), screen->AnalogueBox()->isChecked(),
                               screen->ConstantRevsBox()->isChecked()};
        };
        QTest::mouseClick(screen->ConstantRevsBox(), Qt::LeftButton);
        QCOMPARE(boxes(), (QList<bool>{false, false, true}));
        QCOMPARE(game.Adjustments().Settings().Gauge, GaugeType::None);
        // A gauge chosen afterwards shows while constant revs stays on.
        QTest::mouseClick(screen->AnalogueBox(), Qt::LeftButton);
        QCOMPARE(boxes(), (QList<bool>{false, true, true}));
        QCOMPARE(game.Adjustments().Settings().Gauge, GaugeType::Analogue);
        // Going digital from analogue clears the others.
        QTest::mouseClick(screen->DigitalBox(), Qt::LeftButton);
        QCOMPARE(boxes(), (QList<bool>{true, false, false}));
        QCOMPARE(game.Adjustments().Settings().Gauge, GaugeType::Digital);
        QCOMPARE(boxes(), (QList<bool>{game.Adjustments().Settings().DigitalChecked, game.Adjustments().Settings().AnalogueChecked,
                                       game.Adjustments().Settings().ConstantRevs}));
    }

    void pressuresSpeedAndTheWaysOut() {
        auto* screen = f_->Adjustments();
        Game& game = *f_->game;
        screen->RearPressureSlider()->setValue(7);
        QCOMPARE(game.Adjustments().Settings().RearPressureSlider, 7);
        QCOMPARE(screen->RearPressure()->text(), QStringLiteral("1,0"));
        QVERIFY(!screen->RearTyre()->pixmap().isNull());
        screen->SpeedSlider()->setValue(4);
        QCOMPARE(screen->SpeedReadout()->text(), QStringLiteral("Yli 1000 Mhz"));
        QCOMPARE(game.Adjustments().Settings().AnimationDelay, 400);
        QVERIFY(f_->host.messages.isEmpty());

        // Escape leaves like "Sulje" does.
        QTest::keyClick(screen, Qt::Key_Escape);
        QVERIFY(!screen->isVisible());
        QVERIFY(f_->Hub()->isVisible());
        QTest::mouseClick(f_->Hub()->Button(HubButton::Saadot), Qt::LeftButton);
        QVERIFY(screen->isVisible());
        QCOMPARE(screen->RearPressureSlider()->value(), 7);  // the settings live on
        QTest::mouseClick(screen->CloseButton(), Qt::LeftButton);
        QVERIFY(!screen->isVisible());
        QVERIFY(f_->Hub()->isVisible());
    }

private:
    std::unique_ptr<testing::Canvas> f_;
};

static kirivo::testing::RegisterUiTest registeredAdjustmentsScreenTest("AdjustmentsScreenTest", [] { return static_cast<QObject*>(new AdjustmentsScreenTest); });
#include "adjustments_screen_test.moc"
