// The adjustments screen on the offscreen platform: the sliders move the
// car's settings and the side view, refused moves spring back, the gauge
// boxes follow each other, and the ways off the screen.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QtTest>

#include "cars/car_catalogue.h"
#include "game.h"
#include "state/career_state.h"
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
        QCOMPARE(screen->BoostSlider()->value(), game.Adjustments().BoostPosition());
    }

    void boostAnswersOncePerMoveOfThePlayer() {
        auto* screen = f_->Adjustments();
        Game& game = *f_->game;
        auto& messages = f_->host.messages;
        QSlider* slider = screen->BoostSlider();
        QVERIFY(slider->maximum() >= 4);
        const int y = slider->height() / 2;
        auto at = [&](int value) {
            return QPoint(QStyle::sliderPositionFromValue(slider->minimum(), slider->maximum(), value,
                                                          slider->width() - 12) + 6, y);
        };
        const QString refusal = QStringLiteral("Sinulla ei ole hukkaportin säätöä asennettuna");

        // A drag without the wastegate: the slider follows the pointer to the
        // end, and only the release brings the refusal, once.
        QTest::mousePress(slider, Qt::LeftButton, {}, at(0));
        QVERIFY(slider->isSliderDown());
        for (int value = 1; value <= 4; ++value) {
            QTest::mouseMove(slider, at(value));
            QCOMPARE(slider->value(), value);
            f_->canvas->SyncAll();  // whatever else happens meanwhile leaves the held slider alone
            QCOMPARE(slider->sliderPosition(), value);
        }
        QVERIFY(messages.isEmpty());
        QTest::mouseRelease(slider, Qt::LeftButton, {}, at(4));
        QCOMPARE(messages, QStringList{refusal});
        QVERIFY(!slider->isSliderDown());
        // The car runs no boost, and the slider and read-out say so.
        QCOMPARE(game.Career().BoostPressure, 0.0);
        QCOMPARE(slider->value(), 0);
        QCOMPARE(screen->BoostReadout()->text(), QStringLiteral("0"));

        // A drag back to where it began moved nothing.
        messages.clear();
        QTest::mousePress(slider, Qt::LeftButton, {}, at(0));
        QTest::mouseMove(slider, at(3));
        QTest::mouseMove(slider, at(0));
        QTest::mouseRelease(slider, Qt::LeftButton, {}, at(0));
        QVERIFY(messages.isEmpty());

        // Each key step is a move of its own.
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_Right);
        QTest::keyClick(slider, Qt::Key_Right);
        QCOMPARE(messages, (QStringList{refusal, refusal}));

        // With the wastegate the release sets the boost the drag ended at.
        messages.clear();
        game.Career().Workshop[WorkshopJob::ahto].Done = true;
        f_->canvas->SyncAll();
        QTest::mousePress(slider, Qt::LeftButton, {}, at(0));
        QTest::mouseMove(slider, at(2));
        QTest::mouseMove(slider, at(3));
        QCOMPARE(game.Career().BoostPressure, 0.0);
        QTest::mouseRelease(slider, Qt::LeftButton, {}, at(3));
        QVERIFY(messages.isEmpty());
        QCOMPARE(game.Career().BoostPressure, 1.2);
        QCOMPARE(slider->value(), 3);
        QCOMPARE(screen->BoostReadout()->text(), QStringLiteral("1,2"));
    }

    void boostShowsWhatTheCareerRuns() {
        auto* screen = f_->Adjustments();
        Game& game = *f_->game;
        // A save brought in 1.5 bar behind the screen's back.
        game.Career().BoostPressure = 1.5;
        f_->canvas->SyncAll();
        QCOMPARE(screen->BoostSlider()->value(), 5);
        QCOMPARE(screen->BoostReadout()->text(), QStringLiteral("1,5"));
        game.Career().BoostPressure = 0;
        f_->canvas->SyncAll();
        QCOMPARE(screen->BoostSlider()->value(), 0);
        QCOMPARE(screen->BoostReadout()->text(), QStringLiteral("0"));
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
