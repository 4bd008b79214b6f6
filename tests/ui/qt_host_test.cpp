// The message boxes of the real game: they stand over the screens as the
// rules left them, and a race key the player is still pressing does not close
// them unread.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include "hub/hub.h"
#include "ui/hub/hub_screen.h"
#include "ui/qt_host.h"
#include "ui_test_support.h"

using namespace kirivo;

namespace {

// Runs `inspect` on the box once it is open, then closes it.
void WhenTheBoxOpens(std::function<void(QMessageBox*)> inspect) {
    QTimer::singleShot(50, [inspect] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        inspect(box);
        box->accept();
    });
}

// Where a key press goes: the box's focused button.
QWidget* FocusIn(QMessageBox* box) {
    QWidget* focus = QApplication::focusWidget();
    return focus && box->isAncestorOf(focus) ? focus : box;
}

}  // namespace

class QtHostTest : public QObject {
    Q_OBJECT

private slots:
    void theScreensFollowTheRulesBeforeABoxOpens() {
        testing::Canvas c;
        QVERIFY(c.exposed);
        c.canvas->SyncAll();
        QVERIFY(c.Hub()->isVisible());
        // The rules leave the hub and then speak: the box must not stand over the hub.
        c.game->Screens().Hide(Screen::Kirivo);
        c.game->Screens().Show(Screen::Topten);
        bool hubShown = true;
        WhenTheBoxOpens([&](QMessageBox*) { hubShown = c.Hub()->isVisible(); });
        c.qtHost.Message("Tilanne talletettu");
        QVERIFY(!hubShown);
    }

    void spaceThePlayerIsPressingDoesNotCloseTheBox() {
        testing::Canvas c;
        QVERIFY(c.exposed);
        bool stayed = false;
        WhenTheBoxOpens([&](QMessageBox* box) {
            QTest::keyClick(FocusIn(box), Qt::Key_Space);
            stayed = box->isVisible();
        });
        c.qtHost.Message("Vastustaja otti varaslähdön! Korjasit koko potin");
        QVERIFY(stayed);

        // Once the box has been up a moment, Space is the player's answer again.
        bool closed = false;
        QTimer::singleShot(ui::QtHost::kKeyGuardMs + 200, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            QTest::keyClick(FocusIn(box), Qt::Key_Space);
            closed = !box->isVisible();
            if (!closed) box->accept();
        });
        c.qtHost.Message("Hävisit");
        QVERIFY(closed);
    }
};

static kirivo::testing::RegisterUiTest registeredQtHostTest("QtHostTest", [] { return static_cast<QObject*>(new QtHostTest); });
#include "qt_host_test.moc"
