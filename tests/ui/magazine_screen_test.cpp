// The magazine on the offscreen platform, driven through its widgets: an
// issue bought from the hub, the sales column opened and a part ordered, the
// player's own adverts, leaving; and a report another screen posts showing
// over the hub once the race screen above it is gone.
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

#include "economy/magazine.h"
#include "economy/news.h"
#include "game.h"
#include "ui/economy/magazine_screen.h"
#include "ui/game_window.h"
#include "ui/hub/hub_screen.h"
#include "ui/racing/race_screen.h"
#include "ui_test_support.h"

using namespace kirivo;

namespace {

// The roll that makes IntRnd(n) + 1 come out as `k`.
double Roll(int n, int k) { return (k - 0.5) / n; }

void ClickRow(QListWidget* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

// Whether the widget the player sees at `at` on the canvas belongs to `screen`.
bool OnTop(ui::GameCanvas* canvas, QWidget* screen, QPoint at) {
    QWidget* w = canvas->childAt(at);
    while (w && w != screen) w = w->parentWidget();
    return w == screen;
}

}  // namespace

class MagazineScreenTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        f_ = std::make_unique<testing::Canvas>();
        QVERIFY(f_->exposed);
        QVERIFY(f_->BuyCar("Picture25", 50000));
        f_->game->Career().Money = 5000;
        f_->game->Career().PartsInventory.clear();
        f_->host.messages.clear();
    }
    void cleanup() { f_.reset(); }

    void buyAnIssueOrderAPartAndLeave() {
        Game& game = *f_->game;
        auto* magazine = f_->Magazine();
        game.Magazine().Advertise("Garret 1", 700);
        game.Magazine().Advertise("vakio kumet", 80);

        // Cover 2, the division's news, postage 50 and two adverts: kittens and an engine.
        f_->random.Script({Roll(4, 2), Roll(30, 17), Roll(6, 1), Roll(3, 2), Roll(29, 24), Roll(6, 3), Roll(29, 13),
                           Roll(6, 1)});
        QTest::mouseClick(f_->Hub()->Button(HubButton::Lehti), Qt::LeftButton);
        f_->random.ClearScript();
        QVERIFY(magazine->isVisible());
        QCOMPARE(game.Career().Money, 4990);
        QCOMPARE(magazine->CoverShown(), 2);
        QCOMPARE(magazine->NewsBox()->toPlainText(),
                 QStringLiteral("5 sarjassa seurataan suorastaan jännitystaistelua. Pistejakautuma on ollut todella "
                                "tasaista ja mestaruudesta saa taistella toden teolla."));
        QVERIFY(magazine->NewsBox()->isReadOnly());
        QVERIFY(!magazine->SalesPanel()->isVisible());
        QVERIFY(!magazine->OwnAdvertsPanel()->isVisible());

        // The sales column with its two adverts, nothing picked yet.
        QTest::mouseClick(magazine->SalesButton(), Qt::LeftButton);
        QVERIFY(magazine->SalesPanel()->isVisible());
        QListWidget* adverts = magazine->AdvertList();
        QCOMPARE(adverts->toolTip(), QStringLiteral("Kirivo Magazinen osien myyntipalstan ilmoitukset"));
        QCOMPARE(adverts->count(), 2);
        QCOMPARE(adverts->item(0)->text(), QStringLiteral("Annetaan kissanpentuja. Hinta 0"));
        QCOMPARE(adverts->item(1)->text(), QStringLiteral("1.6l tekniikka, ei revitelty. Hinta 600"));
        QCOMPARE(magazine->PartName()->text(), QStringLiteral("??"));
        QCOMPARE(magazine->Price()->text(), QStringLiteral("0"));
        QCOMPARE(magazine->Postage()->text(), QStringLiteral("50"));

        ClickRow(adverts, 1);
        QCOMPARE(magazine->PartName()->text(), QStringLiteral("1.6s-4"));
        QCOMPARE(magazine->Price()->text(), QStringLiteral("600"));
        QCOMPARE(magazine->Total()->text(), QStringLiteral("650"));
        QTest::mouseClick(magazine->OrderButton(), Qt::LeftButton);
        QCOMPARE(f_->host.messages, QStringList{QStringLiteral("Tilasit juuri osat...")});
        QCOMPARE(game.Career().Money, 4340);
        QCOMPARE(game.Career().PartsInventory, std::vector<std::string>{"1.6s-4"});
        QCOMPARE(magazine->PartName()->text(), QString());
        QCOMPARE(magazine->Price()->text(), QStringLiteral("0"));
        QVERIFY(adverts->selectedItems().isEmpty());

        // The player's own adverts and what they ask for them, over the page.
        QTest::mouseClick(magazine->OwnAdvertsButton(), Qt::LeftButton);
        QVERIFY(magazine->OwnAdvertsPanel()->isVisible());
        QCOMPARE(magazine->OwnAdvertList()->count(), 2);
        QCOMPARE(magazine->OwnAdvertList()->item(0)->text(), QStringLiteral("Garret 1"));
        QCOMPARE(magazine->OwnAdvertTotal()->text(), QStringLiteral("780"));
        QTest::mouseClick(magazine->OwnAdvertsCloseButton(), Qt::LeftButton);
        QVERIFY(!magazine->OwnAdvertsPanel()->isVisible());

        QTest::mouseClick(magazine->SalesButton(), Qt::LeftButton);
        QVERIFY(!magazine->SalesPanel()->isVisible());
        QTest::mouseClick(magazine->SalesButton(), Qt::LeftButton);
        QTest::mouseClick(magazine->LeaveButton(), Qt::LeftButton);
        QVERIFY(!magazine->isVisible());
        QVERIFY(!game.Magazine().State().SalesColumnShown);
        QVERIFY(f_->Hub()->isVisible());
        QCOMPARE(game.Career().Money, 4340);
    }

    void aReportWaitsUnderTheRaceScreen() {
        Game& game = *f_->game;
        auto* magazine = f_->Magazine();
        // A report comes in while the race runs: the race stays in view.
        game.Screens().Hide(Screen::Kirivo);
        game.Screens().Show(Screen::Tie);
        f_->canvas->SyncAll();
        game.Magazine().Show();
        f_->canvas->SyncAll();
        const QPoint onThePage = QRect(520, 120, 1, 1).center();
        QVERIFY(OnTop(f_->canvas.get(), f_->Race(), onThePage));

        // The race closes and the hub comes back: the report lies over it, free.
        game.Screens().Hide(Screen::Tie);
        game.Screens().Show(Screen::Kirivo);
        f_->canvas->SyncAll();
        QVERIFY(OnTop(f_->canvas.get(), magazine, onThePage));
        QCOMPARE(game.Career().Money, 5000);
    }

private:
    std::unique_ptr<testing::Canvas> f_;
};

static kirivo::testing::RegisterUiTest registeredMagazineScreenTest("MagazineScreenTest", [] { return static_cast<QObject*>(new MagazineScreenTest); });
#include "magazine_screen_test.moc"
