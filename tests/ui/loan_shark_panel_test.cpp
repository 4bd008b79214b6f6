// The loan shark's panel over the hub on the offscreen platform: the offers
// one to a line, a loan taken by its button, the buttons and the card's
// tooltip while the debt runs, and "Poistu" with and without the rumour.
#include <QPushButton>
#include <QtTest>

#include "economy/news.h"
#include "game.h"
#include "hub/loan_shark.h"
#include "ui/game_window.h"
#include "ui/hub/garage_panel.h"
#include "ui/hub/hub_screen.h"
#include "ui/hub/loan_shark_panel.h"
#include "ui/picture_button.h"
#include "ui_test_support.h"

using namespace kirivo;

class LoanSharkPanelTest : public QObject {
    Q_OBJECT

private slots:
    // Money is set before the Visa click, so every slot starts with 1500 and the panel open, and
    // the sums checked later (6500, 1500) are measured from it.
    void init() {
        f_ = std::make_unique<testing::Canvas>();
        QVERIFY(f_->exposed);
        f_->game->Career().Money = 1500;
        QTest::mouseClick(f_->Hub()->Button(HubButton::Visa), Qt::LeftButton);
    }
    void cleanup() { f_.reset(); }

    void offersReadOneToALine() {
        auto* panel = f_->LoanShark();
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->Heading()->text(), QStringLiteral("    Lainaa koronkiskurilta rahaa"));
        const QStringList lines = panel->Offers()->text().split(QLatin1Char('\n'));
        // The offers are a single label, so its text is split on newlines: three lines for each of
        // the three offers plus the closing "Lainasi :" caption, ten in all, compared word for
        // word.
        QCOMPARE(lines, (QStringList{"Käteistä : 3000", "Maksuaika 1 kausi", "Takaisinmaksu : 4000", "Käteistä : 5000",
                                     "Maksuaika 1 kausi", "Takaisinmaksu : 6000", "Käteistä 8000", "Maksuaika 1 kausi",
                                     "Takaisinmaksu : 9000", "Lainasi :"}));
        QCOMPARE(panel->Offers()->toolTip(), QStringLiteral("Eri lainavaihtoehdot"));
        QCOMPARE(panel->Debt()->text(), QStringLiteral("0"));
        // The debt stands under the offers' last line.
        QVERIFY(panel->Debt()->geometry().top() >= panel->Offers()->geometry().bottom() - 20);
        for (Loan loan : {Loan::Small, Loan::Middle, Loan::Large}) {
            QCOMPARE(panel->LoanButton(loan)->text(), QStringLiteral("Lainaa"));
            QVERIFY(panel->LoanButton(loan)->isEnabled());
        }
        // The hub's Visa button carries the debt state in its tooltip; with no debt it asks the
        // question, and with a debt it shows the amount.
        QCOMPARE(f_->Hub()->Button(HubButton::Visa)->toolTip(), QStringLiteral("Haluatko lainata rahaa??"));
        // Everything stays inside the panel.
        for (QWidget* w : panel->findChildren<QWidget*>()) QVERIFY(panel->rect().contains(w->geometry()));
    }

    void aLoanTakenShutsTheOthersUntilItIsCollected() {
        auto* panel = f_->LoanShark();
        Game& game = *f_->game;
        // The middle offer pays 5000 in cash and asks 6000 back, so 1500 becomes 6500 and the debt
        // label reads 6000.
        QTest::mouseClick(panel->LoanButton(Loan::Middle), Qt::LeftButton);
        QCOMPARE(game.Career().Money, 6500);
        QCOMPARE(panel->Debt()->text(), QStringLiteral("6000"));
        for (Loan loan : {Loan::Small, Loan::Middle, Loan::Large}) QVERIFY(!panel->LoanButton(loan)->isEnabled());
        QCOMPARE(f_->Hub()->Button(HubButton::Visa)->toolTip(), QStringLiteral("Velkaa:6000"));
        // While the debt runs every loan button is disabled, so this click on the large offer
        // leaves the money at 6500.
        QTest::mouseClick(panel->LoanButton(Loan::Large), Qt::LeftButton);
        QCOMPARE(game.Career().Money, 6500);

        // The garage takes the panel's place and covers it; the panel is still
        // there, its debt unchanged, when the garage closes.
        QTest::mouseClick(f_->Hub()->Button(HubButton::Autotalli), Qt::LeftButton);
        auto* garage = f_->GaragePanel();
        QVERIFY(garage->isVisible());
        QVERIFY(garage->geometry().contains(panel->geometry()));
        // childAt returns the deepest widget under the point, so the loop climbs to the canvas's
        // direct child to find which screen actually covers the panel's centre.
        QWidget* onTop = f_->canvas->childAt(panel->geometry().center());
        while (onTop && onTop->parentWidget() != f_->canvas.get()) onTop = onTop->parentWidget();
        QCOMPARE(onTop, static_cast<QWidget*>(garage));
        QTest::mouseClick(garage->CloseButton(), Qt::LeftButton);
        QVERIFY(panel->isVisible());
        QVERIFY(!panel->LoanButton(Loan::Small)->isEnabled());

        // The debt is collected in the model directly, not through a widget, so SyncAll is needed
        // before the labels, buttons and tooltip show the change.
        game.LoanShark().CollectDebt();
        f_->canvas->SyncAll();
        QCOMPARE(panel->Debt()->text(), QStringLiteral("0"));
        QVERIFY(panel->LoanButton(Loan::Small)->isEnabled());
        QCOMPARE(f_->Hub()->Button(HubButton::Visa)->toolTip(), QStringLiteral("Haluatko lainata rahaa??"));
    }

    void leavingCostsNothingAndMayStartARumour() {
        auto* panel = f_->LoanShark();
        Game& game = *f_->game;
        // With the roll scripted at 0.6 leaving starts no rumour, while 0.1 below opens the Lehti
        // screen with one; ClearScript keeps later rolls off the script.
        f_->random.Script({0.6});
        QTest::mouseClick(panel->LeaveButton(), Qt::LeftButton);
        f_->random.ClearScript();
        QVERIFY(!panel->isVisible());
        QVERIFY(!game.Screens().IsVisible(Screen::Lehti));
        QCOMPARE(game.Career().Money, 1500);

        QTest::mouseClick(f_->Hub()->Button(HubButton::Visa), Qt::LeftButton);
        QVERIFY(panel->isVisible());
        f_->random.Script({0.1});
        QTest::mouseClick(panel->LeaveButton(), Qt::LeftButton);
        f_->random.ClearScript();
        QVERIFY(!panel->isVisible());
        QVERIFY(game.Screens().IsVisible(Screen::Lehti));
        QVERIFY(QString::fromStdString(game.News().Latest()).startsWith(QStringLiteral("Taas on huhuja liikkeellä että ")));
        QCOMPARE(game.Career().Money, 1500);
        // No message box was raised on either path through "Poistu".
        QVERIFY(f_->host.messages.isEmpty());
    }

private:
    std::unique_ptr<testing::Canvas> f_;
};

// The test is registered by name with a factory that creates the object only when the runner asks
// for it.
static kirivo::testing::RegisterUiTest registeredLoanSharkPanelTest("LoanSharkPanelTest", [] { return static_cast<QObject*>(new LoanSharkPanelTest); });
#include "loan_shark_panel_test.moc"
