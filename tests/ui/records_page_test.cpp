// The records page of the garage panel on the offscreen platform: the cars'
// bests fastest first, "—" where a car has no time, the career's totals, and
// the way back to the shelf; and the dealer's tag of a car raced.
#include <QtTest>
#include <memory>

#include "cars/car_catalogue.h"
#include "cars/dealer.h"
#include "game.h"
#include "hub/hub.h"
#include "state/garage.h"
#include "state/personal_records.h"
#include "ui/cars/dealer_screen.h"
#include "ui/hub/garage_panel.h"
#include "ui/hub/hub_screen.h"
#include "ui/hub/records_page.h"
#include "ui_test_support.h"

using namespace kirivo;

// Checks the garage panel's records page and the dealer's best-time tag by feeding the rules'
// PersonalRecords directly, then reading the texts the widgets show.
class RecordsPageTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // Every test starts from a new canvas that must be shown on screen and must have bought
        // the car keyed Picture25, so a failed buy stops the test before any check.
        c_ = std::make_unique<testing::Canvas>(1);
        QVERIFY(c_->exposed);
        QVERIFY(c_->BuyCar("Picture25", 100000));
    }
    // Dropping the canvas after each test keeps records, money and open screens from one test out
    // of the next.
    void cleanup() { c_.reset(); }

    void showsTheBestsAndTheTotals() {
        Game& game = *c_->game;
        PersonalRecords& records = game.Records();
        const CarId mustang = FindCarByKey("Picture25"), beetle = FindCarByKey("Picture1");
        // Times are hundredths of a second and trap speeds km/h; the Picture25 row below must show
        // 1490 as "14,90 s" beside 172 km/h, which comes from this earlier pass.
        records.QuarterMilePass(mustang, 1530, 172);
        records.QuarterMilePass(mustang, 1490, 168);  // a better time, not a better trap speed
        records.LongRacePass(beetle, 5210);
        // The CarId::Own row is labelled "Oma auto" instead of a catalogue name.
        records.QuarterMilePass(CarId::Own, 1105, 230);
        // Two counted wins and one loss: the totals must read 3 races, 2 wins and 1 loss.
        records.RaceCounted(true);
        records.RaceCounted(false);
        records.RaceCounted(true);
        records.PrizeWon(2500);
        records.PaidForParts(6600);
        records.PaidForMachining(1200);

        // The Autotalli hub button opens the garage panel, whose records page stays hidden until
        // Ennätykset is clicked.
        QTest::mouseClick(c_->Hub()->Button(HubButton::Autotalli), Qt::LeftButton);
        ui::GaragePanel* panel = c_->GaragePanel();
        QVERIFY(panel->isVisible());
        ui::RecordsPage* page = panel->RecordsPage();
        QVERIFY(!page->isVisible());
        QCOMPARE(panel->RecordsButton()->text(), QStringLiteral("Ennätykset"));
        QTest::mouseClick(panel->RecordsButton(), Qt::LeftButton);
        QVERIFY(page->isVisible());

        using Column = ui::RecordsPage::Column;
        // Three rows, one for each car with any best; the car bought in init adds none by itself,
        // as the next test's empty page shows.
        QCOMPARE(page->RowCount(), 3);
        QVERIFY(page->NothingYet()->isHidden());
        // Gathers one row's four cell texts so a whole row is checked in one comparison.
        const auto row = [&](int r) {
            return QStringList{page->Cell(r, Column::CarColumn)->text(), page->Cell(r, Column::QuarterColumn)->text(),
                               page->Cell(r, Column::TrapColumn)->text(), page->Cell(r, Column::LongColumn)->text()};
        };
        // Catalogue names are read as UTF-8 instead of written out, so the rows match whatever the
        // catalogue holds.
        const QString mustangName = QString::fromUtf8(CarModelOf(mustang).Name.data());
        const QString beetleName = QString::fromUtf8(CarModelOf(beetle).Name.data());
        // Fastest over the quarter mile first; a car with only a 1000 m time last.
        QCOMPARE(row(0), (QStringList{QStringLiteral("Oma auto"), QStringLiteral("11,05 s"), QStringLiteral("230 km/h"),
                                      QStringLiteral("—")}));
        QCOMPARE(row(1), (QStringList{mustangName, QStringLiteral("14,90 s"), QStringLiteral("172 km/h"),
                                      QStringLiteral("—")}));
        // With no quarter-mile pass both quarter cells read "—", and 5210 reads "52,10 s" in the
        // 1000 m column.
        QCOMPARE(row(2), (QStringList{beetleName, QStringLiteral("—"), QStringLiteral("—"), QStringLiteral("52,10 s")}));

        using Total = ui::RecordsPage::Total;
        QCOMPARE(page->TotalFigure(Total::Races)->text(), QStringLiteral("3"));
        QCOMPARE(page->TotalFigure(Total::Wins)->text(), QStringLiteral("2"));
        QCOMPARE(page->TotalFigure(Total::Losses)->text(), QStringLiteral("1"));
        // Money totals are a bare number with " mk": 2500 gives "2500 mk", with no thousands
        // separator.
        QCOMPARE(page->TotalFigure(Total::Prizes)->text(), QStringLiteral("2500 mk"));
        QCOMPARE(page->TotalFigure(Total::Parts)->text(), QStringLiteral("6600 mk"));
        QCOMPARE(page->TotalFigure(Total::Machining)->text(), QStringLiteral("1200 mk"));

        // A new best shows at the next sync, in its place in the order.
        records.QuarterMilePass(mustang, 1000, 250);
        c_->canvas->SyncAll();
        // 1000 beats the own car's 1105, so the Picture25 car moves up to row 0 with "10,00 s".
        QCOMPARE(page->Cell(0, Column::CarColumn)->text(), mustangName);
        QCOMPARE(page->Cell(0, Column::QuarterColumn)->text(), QStringLiteral("10,00 s"));

        // Back hides only the records page; the garage panel stays open behind it.
        QTest::mouseClick(page->BackButton(), Qt::LeftButton);
        QVERIFY(!page->isVisible());
        QVERIFY(panel->isVisible());
    }

    // The init's car has no passes, so the page has no rows, shows its NothingYet label and counts
    // 0 races.
    void aCareerWithoutRacesSaysSoAndTheBookClosesWithTheGarage() {
        QTest::mouseClick(c_->Hub()->Button(HubButton::Autotalli), Qt::LeftButton);
        ui::GaragePanel* panel = c_->GaragePanel();
        QTest::mouseClick(panel->RecordsButton(), Qt::LeftButton);
        ui::RecordsPage* page = panel->RecordsPage();
        QVERIFY(page->isVisible());
        QCOMPARE(page->RowCount(), 0);
        QVERIFY(page->NothingYet()->isVisible());
        QCOMPARE(page->TotalFigure(ui::RecordsPage::Total::Races)->text(), QStringLiteral("0"));
        // The garage closed and opened again shows its shelf, not the book.
        c_->game->Garage().Close();
        // Garage().Close() goes through the rules; the panel hides only once SyncAll has carried
        // the change to the widgets.
        c_->canvas->SyncAll();
        QVERIFY(!panel->isVisible());
        QTest::mouseClick(c_->Hub()->Button(HubButton::Autotalli), Qt::LeftButton);
        QVERIFY(panel->isVisible());
        QVERIFY(!page->isVisible());
    }

    // The dealer's BestLabel puts the quarter-mile and 1000 m bests on two lines in the page's
    // hundredths format: 1490 gives "14,90 s", 5021 gives "50,21 s".
    void theDealersTagShowsTheBestTimesOfACarRaced() {
        Game& game = *c_->game;
        const CarId mustang = FindCarByKey("Picture25"), beetle = FindCarByKey("Picture1");
        game.Records().QuarterMilePass(mustang, 1490, 168);
        game.Records().LongRacePass(mustang, 5021);
        QTest::mouseClick(c_->Hub()->Button(HubButton::Kauppa), Qt::LeftButton);
        ui::DealerScreen* dealer = c_->Dealer();
        // Hovering goes through the rules' Dealer; SyncAll carries it to the DealerScreen widget.
        game.Dealer().HoverCar(mustang);
        c_->canvas->SyncAll();
        QVERIFY(dealer->BestLabel()->isVisible());
        QCOMPARE(dealer->BestLabel()->text(), QStringLiteral("Paras 1/4 mailia: 14,90 s\nParas 1000 m: 50,21 s"));
        // A car never raced, and the dealer's own buttons, have no times.
        game.Dealer().HoverCar(beetle);
        c_->canvas->SyncAll();
        QVERIFY(!dealer->BestLabel()->isVisible());
        game.Dealer().HoverCar(mustang);
        // Hovering the close button after a raced car hides the tag again, so the tag follows the
        // latest hover.
        game.Dealer().HoverClose();
        c_->canvas->SyncAll();
        QVERIFY(!dealer->BestLabel()->isVisible());
    }

private:
    // The per-test canvas, made in init and dropped in cleanup.
    std::unique_ptr<testing::Canvas> c_;
};

// Registers the test with the UI test runner under its name; the factory makes a new test object
// on each call.
static kirivo::testing::RegisterUiTest registeredRecordsPageTest("RecordsPageTest", [] { return static_cast<QObject*>(new RecordsPageTest); });
#include "records_page_test.moc"
