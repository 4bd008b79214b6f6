// The parts shop on the offscreen platform, driven through its widgets: an
// engine bought into the stock, refused while the old one sits in the car,
// the old one taken out and the new one fitted; the asking-price panel; and
// what every opening puts back in place.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QWheelEvent>
#include <QtTest>

#include "cars/car_catalogue.h"
#include "cars/car_extras.h"
#include "cars/parts_catalogue.h"
#include "cars/parts_shop.h"
#include "economy/magazine.h"
#include "game.h"
#include "ui/cars/parts_shop_screen.h"
#include "ui/game_window.h"
#include "ui/hub/hub_screen.h"
#include "ui_test_support.h"

using namespace kirivo;

namespace {

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

using testing::Choose;

void ClickRow(QListWidget* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

int RowOf(QListWidget* list, const QString& name) {
    for (int i = list->count() - 1; i >= 0; --i)
        if (list->item(i)->text() == name) return i;
    return -1;
}

}  // namespace

class PartsShopScreenTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        f_ = std::make_unique<testing::Canvas>();
        QVERIFY(f_->exposed);
        Game& game = *f_->game;
        QVERIFY(f_->BuyCar("Picture25", 50000));
        game.Career().Money = 50000;
        QTest::mouseClick(f_->Hub()->Button(HubButton::Tekniikka), Qt::LeftButton);
        f_->host.messages.clear();
        shop_ = f_->PartsShop();
        QVERIFY(shop_->isVisible());
    }
    void cleanup() { f_.reset(); }

    void buyIntoStockThenSwapTheEngine() {
        Game& game = *f_->game;
        auto& messages = f_->host.messages;
        QCOMPARE(shop_->Heading()->text(),
                 QStringLiteral("         Autossa       -      Myytävänä     -      Kuva        -       Omat osat tallissa"));
        QVERIFY(shop_->RefreshTimer().isActive());
        for (int code = 1; code <= kShopCategoryCount; ++code) {
            QComboBox* list = shop_->ShopList(code);
            QCOMPARE(list->currentIndex(), -1);
            QCOMPARE(list->placeholderText(), Q(ShopCategoryOf(code)->Title));
            QCOMPARE(list->toolTip(), Q(ShopCategoryOf(code)->Title));
            QCOMPARE(list->count(), static_cast<int>(game.PartsShop().List(code).size()));
        }
        const QString oldEngine = QString::fromStdString(game.Career().Part(PartKind::Engine));
        QVERIFY(FindCataloguePart(oldEngine.toStdString()));
        QCOMPARE(shop_->InstalledLabel(1)->text(), oldEngine);
        QCOMPARE(shop_->InstalledLabel(1)->toolTip(), QStringLiteral("Irroita Moottorisi"));

        // A different engine from the car's own list, bought with the box unticked.
        QString engine;
        for (const auto& name : game.PartsShop().List(1))
            if (QString::fromStdString(name) != oldEngine) engine = QString::fromStdString(name);
        QVERIFY(!engine.isEmpty());
        QVERIFY(Choose(shop_->ShopList(1), engine));
        QCOMPARE(shop_->ShopList(1)->currentText(), engine);
        const int price = FindCataloguePart(engine.toStdString())->Price;
        QCOMPARE(shop_->SelectedLabel()->text(), engine);
        QCOMPARE(shop_->PriceLabel()->text(), QString::number(price));
        QVERIFY(!shop_->PictureFrame()->pixmap().isNull());
        QVERIFY(!shop_->AutoInstallBox()->isChecked());
        const int money = game.Career().Money;
        QVERIFY(money >= price);
        QTest::mouseClick(shop_->BuyButton(), Qt::LeftButton);
        QCOMPARE(messages, QStringList{QStringLiteral("Osa ostettu")});
        QCOMPARE(game.Career().Money, money - price);
        QCOMPARE(shop_->StockList()->count(), 1);
        QCOMPARE(shop_->StockList()->item(0)->text(), engine);

        // Every click on the row, the selected one's too, makes a new resale offer.
        QSet<int> offers;
        for (int i = 0; i < 12; ++i) {
            ClickRow(shop_->StockList(), 0);
            QCOMPARE(game.PartsShop().State().StockIndex, 0);
            QCOMPARE(shop_->StockList()->currentRow(), 0);
            QCOMPARE(shop_->PriceLabel()->text(), QString::number(game.PartsShop().State().Price));
            offers.insert(game.PartsShop().State().Price);
        }
        QVERIFY2(offers.size() > 1, "the same row clicked again rolls the offer again");
        QCOMPARE(shop_->SelectedLabel()->text(), engine);

        messages.clear();
        QTest::mouseClick(shop_->InstallButton(), Qt::LeftButton);
        QCOMPARE(messages, QStringList{QStringLiteral("Irroita ensin vanha pannu")});

        messages.clear();
        QTest::mouseClick(shop_->InstalledLabel(1), Qt::LeftButton);
        QCOMPARE(messages, QStringList{QStringLiteral("Moottori irroitettu ja lisätty osiin")});
        QTRY_COMPARE(shop_->InstalledLabel(1)->text(), QString());  // the shop's timer catches up
        QCOMPARE(shop_->StockList()->count(), 2);
        QCOMPARE(shop_->StockList()->item(1)->text(), oldEngine);

        messages.clear();
        const int row = RowOf(shop_->StockList(), engine);
        ClickRow(shop_->StockList(), row);
        QTest::mouseClick(shop_->InstallButton(), Qt::LeftButton);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
        QTRY_COMPARE(shop_->InstalledLabel(1)->text(), engine);
        QCOMPARE(shop_->StockList()->count(), 1);
        QCOMPARE(shop_->StockList()->item(0)->text(), oldEngine);
        // The first entry left is selected, as if clicked.
        QCOMPARE(shop_->StockList()->currentRow(), 0);
        QCOMPARE(shop_->SelectedLabel()->text(), oldEngine);
    }

    void askingPricePanelTakesDigitsOnly() {
        Game& game = *f_->game;
        auto& messages = f_->host.messages;
        game.Career().PartsInventory = {"vakio kumet", "180 nokka"};
        f_->canvas->SyncAll();
        QCOMPARE(shop_->StockList()->count(), 2);
        QFrame* panel = shop_->AskingPanel();
        QVERIFY(!panel->isVisible());

        ClickRow(shop_->StockList(), 0);
        QTest::mouseClick(shop_->AdvertiseButton(), Qt::LeftButton);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
        QVERIFY(panel->isVisible());
        // Nothing of the shop covers it.
        QWidget* top = shop_->childAt(panel->geometry().center());
        QVERIFY(top == panel || panel->isAncestorOf(top));
        QLineEdit* box = shop_->AskingPriceBox();
        QCOMPARE(box->text(), QStringLiteral("50"));

        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("9x87-65"));
        QCOMPARE(box->text(), QStringLiteral("9876"));
        QCOMPARE(game.PartsShop().State().AskingPrice, std::string("9876"));
        QTest::mouseClick(shop_->ConfirmButton(), Qt::LeftButton);
        QCOMPARE(messages,
                 QStringList{QStringLiteral("Sinulla on aivan liian kova hinta, et saa koskaan myytyä osiasi")});
        QVERIFY(panel->isVisible());

        messages.clear();
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("40"));
        QTest::mouseClick(shop_->ConfirmButton(), Qt::LeftButton);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
        QVERIFY(!panel->isVisible());
        QCOMPARE(game.Magazine().State().Adverts, std::vector<std::string>{"vakio kumet"});
        QCOMPARE(game.Magazine().State().AdvertTotal, 40);
        QCOMPARE(shop_->StockList()->count(), 1);
        QCOMPARE(shop_->StockList()->item(0)->text(), QStringLiteral("180 nokka"));
    }

    void labelsTooltipsAndReopening() {
        Game& game = *f_->game;
        auto& messages = f_->host.messages;

        // The tyres' tooltip is made when it shows, with the wear of that moment.
        QLabel* tyres = shop_->InstalledLabel(12);
        game.Career().TyreWear = 7;
        QHelpEvent help(QEvent::ToolTip, tyres->rect().center(), tyres->mapToGlobal(tyres->rect().center()));
        QApplication::sendEvent(tyres, &help);
        QCOMPARE(tyres->toolTip(), QString::fromStdString(game.PartsShop().TyreLabelTooltip()));
        QVERIFY(tyres->toolTip().startsWith(QStringLiteral("Renkaat ovat kuluneet: 7")));

        // The pointer over a label shows its category's picture.
        QLabel* turbo = shop_->InstalledLabel(7);
        QTest::mouseMove(turbo, turbo->rect().center());
        QTRY_COMPARE(game.PartsShop().State().PictureCode, 7);
        QVERIFY(!shop_->PictureFrame()->pixmap().isNull());
        QCOMPARE(turbo->cursor().shape(), Qt::PointingHandCursor);

        // The stereo label shows only with a stereo, and a click takes it out.
        QVERIFY(!shop_->StereoLabel()->isVisible());
        game.CarExtras().FitStereo();
        f_->canvas->SyncAll();
        QVERIFY(shop_->StereoLabel()->isVisible());
        QCOMPARE(shop_->StereoLabel()->text(), QStringLiteral("Auto hi-fi laitteet"));
        QTest::mouseClick(shop_->StereoLabel(), Qt::LeftButton);
        QCOMPARE(messages, QStringList{QStringLiteral("Auto hi-fi laitteisto irroitettu ja lisätty osiin")});
        QVERIFY(!shop_->StereoLabel()->isVisible());
        QCOMPARE(shop_->StockList()->item(shop_->StockList()->count() - 1)->text(),
                 QStringLiteral("Auto hi-fi laitteet"));

        // A name chosen stays in its box until the shop is closed; the next
        // opening shows the titles again, and an early year shuts the turbos away.
        QComboBox* suspension = shop_->ShopList(14);
        QVERIFY(Choose(suspension, QStringLiteral("60 mm alusta")));
        QCOMPARE(suspension->currentText(), QStringLiteral("60 mm alusta"));
        QTest::mouseClick(shop_->AutoInstallBox(), Qt::LeftButton);
        QVERIFY(game.PartsShop().State().AutoInstall);
        QTest::mouseClick(shop_->CloseButton(), Qt::LeftButton);
        QVERIFY(!shop_->isVisible());
        QVERIFY(!shop_->RefreshTimer().isActive());

        game.Career().Year = 1974;
        game.Screens().HideOverlapping();
        game.Screens().Show(Screen::Kirivo);
        f_->canvas->SyncAll();
        QTest::mouseClick(f_->Hub()->Button(HubButton::Tekniikka), Qt::LeftButton);
        QVERIFY(shop_->isVisible());
        QCOMPARE(suspension->currentIndex(), -1);
        QVERIFY(shop_->AutoInstallBox()->isChecked());
        QVERIFY(!shop_->ShopList(7)->isEnabled());
        QVERIFY(shop_->ShopList(1)->isEnabled());
    }

    void everyPartOfEveryListIsInReach() {
        Game& game = *f_->game;
        // The longest lists the shop ever shows: every engine there is, the
        // sharp cams, the rally manifold and the light carbon rims.
        CareerState& c = game.Career();
        c.ShopEngines.clear();
        for (const CataloguePart& engine : CataloguePartsOf(1)) c.ShopEngines.emplace_back(engine.Name);
        c.Division = Division::First;
        c.Trophies.Win(Trophy::smpokaali);
        c.CompletedRuns = 1;
        QTest::mouseClick(shop_->CloseButton(), Qt::LeftButton);
        game.Screens().Show(Screen::Kirivo);
        f_->canvas->SyncAll();
        QTest::mouseClick(f_->Hub()->Button(HubButton::Tekniikka), Qt::LeftButton);
        QVERIFY(shop_->isVisible());

        // The wheel over a closed list picks nothing.
        QComboBox* engines = shop_->ShopList(1);
        QWheelEvent wheel(engines->rect().center(), engines->mapToGlobal(engines->rect().center()), QPoint(),
                          QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(engines, &wheel);
        QCOMPARE(engines->currentIndex(), -1);
        QVERIFY(game.PartsShop().State().Selected.empty());

        ReachTheLastPartOfEveryList(f_->canvas.get());
        if (QTest::currentTestFailed()) return;

        // The same in the game's window, where the canvas is drawn by a view
        // and the lists open inside it.
        ui::GameCanvas* canvas = f_->canvas.release();
        const std::unique_ptr<ui::GameWindow> window(new ui::GameWindow(canvas, false));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        ReachTheLastPartOfEveryList(canvas);
    }

private:
    // Opens every list and scrolls it with the wheel until its last part
    // shows, then clicks it: the open list stays inside the canvas all along.
    void ReachTheLastPartOfEveryList(QWidget* canvas) {
        Game& game = *f_->game;
        for (int code = 1; code <= kShopCategoryCount; ++code) {
            QComboBox* list = shop_->ShopList(code);
            QVERIFY2(list->isEnabled() && list->count() > 0, qPrintable(list->objectName()));
            list->showPopup();
            QAbstractItemView* view = list->view();
            QWidget* popup = view->window();
            QTRY_VERIFY(view->isVisible());
            const QRect onCanvas(popup->geometry().topLeft() - canvas->mapToGlobal(QPoint(0, 0)), popup->size());
            QVERIFY2(canvas->rect().contains(onCanvas),
                     qPrintable(QStringLiteral("%1 opens at %2,%3 %4x%5").arg(list->objectName()).arg(onCanvas.x())
                                    .arg(onCanvas.y()).arg(onCanvas.width()).arg(onCanvas.height())));
            // Either every row shows at once, or there is a scroll bar and the wheel turns the list.
            const QModelIndex last = view->model()->index(list->count() - 1, 0);
            view->scrollToTop();  // as the list may have been left on an earlier opening
            int turns = 0;
            while (!view->viewport()->rect().contains(view->visualRect(last)) && turns < 40) {
                QVERIFY2(view->verticalScrollBar()->isVisible(), qPrintable(list->objectName()));
                const QPoint middle = view->viewport()->rect().center();
                QWheelEvent turn(middle, view->viewport()->mapToGlobal(middle), QPoint(), QPoint(0, -120), Qt::NoButton,
                                 Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(view->viewport(), &turn);
                ++turns;
            }
            QVERIFY2(view->viewport()->rect().contains(view->visualRect(last)), qPrintable(list->objectName()));
            // Thirty-three engines do not fit in any column of the canvas.
            if (code == 1) QVERIFY(turns > 0);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(last).center());
            QTRY_VERIFY(!popup->isVisible());
            QCOMPARE(game.PartsShop().State().Selected, game.PartsShop().List(code).back());
        }
    }

    std::unique_ptr<testing::Canvas> f_;
    ui::PartsShopScreen* shop_ = nullptr;
};

static kirivo::testing::RegisterUiTest registeredPartsShopScreenTest("PartsShopScreenTest", [] { return static_cast<QObject*>(new PartsShopScreenTest); });
#include "parts_shop_screen_test.moc"
