// The game's window around the canvas: in a window the canvas sits one to one
// as a plain child (so a repaint draws only what changed), clicks and keys go
// in through the window as the player gives them, and a key that finds no
// focus inside the canvas is still the canvas's; on the whole screen the
// canvas is scaled through the scene.
#include <QApplication>
#include <QGraphicsProxyWidget>
#include <QAbstractButton>
#include <QWindow>
#include <QtTest>
#include <memory>

#include "game.h"
#include "hub/hub_menu.h"
#include "shell/game_sound.h"
#include "ui/game_window.h"
#include "ui/hub/hub_screen.h"
#include "ui/picture_button.h"
#include "ui_test_support.h"

using namespace kirivo;

class GameWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        f_ = std::make_unique<testing::Canvas>();
        QVERIFY(f_->exposed);
        QVERIFY(f_->Hub()->isVisible());
    }
    void cleanup() { f_.reset(); }

    void theWindowHoldsTheCanvasOneToOneAndPassesClicksOn() {
        ui::GameCanvas* canvas = f_->canvas.release();
        const std::unique_ptr<ui::GameWindow> window(new ui::GameWindow(canvas, false));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        QVERIFY(canvas->graphicsProxyWidget() == nullptr);
        QCOMPARE(canvas->window(), window.get());
        QCOMPARE(window->size(), QSize(800, 600));
        QCOMPARE(QRect(canvas->mapTo(window.get(), QPoint(0, 0)), canvas->size()), QRect(0, 0, 800, 600));
        QVERIFY(canvas->isVisible());

        // A click given to the window at the dealer button's place opens the dealer.
        QAbstractButton* dealer = canvas->Get<ui::HubScreen>(Screen::Kirivo)->Button(HubButton::Kauppa);
        const QPoint at = dealer->mapTo(window.get(), dealer->rect().center());
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
        QTRY_VERIFY(f_->game->Screens().IsVisible(Screen::Kauppa));
    }

    void aKeyThatFindsNoFocusInTheCanvasIsTheCanvas_data() {
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<bool>("windowHasFocus");
        QTest::newRow("window, nothing focused") << false << false;
        QTest::newRow("window, the window focused") << false << true;
        QTest::newRow("whole screen") << true << false;
    }
    void aKeyThatFindsNoFocusInTheCanvasIsTheCanvas() {
        QFETCH(bool, fullScreen);
        QFETCH(bool, windowHasFocus);
        ui::GameCanvas* canvas = f_->canvas.release();
        const std::unique_ptr<ui::GameWindow> window(new ui::GameWindow(canvas, fullScreen));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        QTRY_VERIFY(window->isActiveWindow());
        // Only the whole screen scales the canvas through the scene.
        QCOMPARE(canvas->graphicsProxyWidget() != nullptr, fullScreen);

        if (QWidget* focused = QApplication::focusWidget(); focused && canvas->isAncestorOf(focused))
            focused->clearFocus();
        if (windowHasFocus) window->setFocus();

        // On the hub F2 changes the music.
        f_->game->Sound().SetSwitches({true, false});
        f_->random.Script({0.999});
        QTest::keyClick(window->windowHandle(), ui::kChangeTrackKey);
        QCOMPARE(f_->random.ScriptedLeft(), 0u);
        QVERIFY(QString::fromStdString(f_->menu.ModulePath()).endsWith(QStringLiteral("Musa/lyhyt5.mo3")));
        QVERIFY(f_->menu.ModulePlaying());
    }

    // A key nobody takes (Return on the hub, from the window or from a button
    // inside the canvas) goes up through the canvas's parents to the window,
    // which must not send it down again: that went round until the stack ran out.
    void aKeyNobodyTakesIsLetGo_data() {
        QTest::addColumn<bool>("fromInside");
        QTest::newRow("the window focused") << false;
        QTest::newRow("a button of the hub focused") << true;
    }
    void aKeyNobodyTakesIsLetGo() {
        QFETCH(bool, fromInside);
        ui::GameCanvas* canvas = f_->canvas.release();
        const std::unique_ptr<ui::GameWindow> window(new ui::GameWindow(canvas, false));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        QTRY_VERIFY(window->isActiveWindow());
        QAbstractButton* dealer = canvas->Get<ui::HubScreen>(Screen::Kirivo)->Button(HubButton::Kauppa);
        if (fromInside) {
            dealer->setFocus();
            QTRY_VERIFY(dealer->hasFocus());
        } else {
            window->setFocus();
        }
        for (Qt::Key key : {Qt::Key_F11, Qt::Key_Up, Qt::Key_A}) QTest::keyClick(window->windowHandle(), key);
        QVERIFY(f_->game->Screens().IsVisible(Screen::Kirivo));
        QVERIFY(!f_->game->Screens().IsVisible(Screen::Kauppa));
    }

private:
    std::unique_ptr<testing::Canvas> f_;
};

static kirivo::testing::RegisterUiTest registeredGameWindowTest("GameWindowTest", [] { return static_cast<QObject*>(new GameWindowTest); });
#include "game_window_test.moc"
