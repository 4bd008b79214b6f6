// What the tuning screens tell before the player pays or commits: the parts
// shop's preview of a chosen part and the money, the adjustments' figures
// following the sliders, the workshop's gains in the tooltips, the dealer's
// facts on the tag, and the hub's fuel and tyre gauges.
#include <QAbstractItemView>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QSlider>
#include <QToolTip>
#include <QtTest>

#include "cars/adjustments.h"
#include "cars/car_catalogue.h"
#include "cars/parts_shop.h"
#include "cars/tuning_preview.h"
#include "game.h"
#include "hub/car_gauges.h"
#include "hub/workshop.h"
#include "ui/cars/adjustments_screen.h"
#include "ui/cars/dealer_screen.h"
#include "ui/cars/figure_change_view.h"
#include "ui/cars/money_plate.h"
#include "ui/cars/parts_shop_screen.h"
#include "ui/game_window.h"
#include "ui/hub/car_gauge_view.h"
#include "ui/hub/hub_screen.h"
#include "ui/hub/workshop_panel.h"
#include "ui_test_support.h"

using namespace kirivo;

namespace {

// Builds from UTF-8 with an explicit length, so the view needs no terminating null and non-ASCII
// names like "12´-Peltivanteet" survive.
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

using testing::Choose;

// Gives the lines the preview widget should show: each FigureLine's caption, one space, then its
// value. The test compares both Lines() and the tooltip, which is these lines joined by newlines.
QStringList Expected(const FigureChange& change) {
    QStringList lines;
    for (const FigureLine& line : DifferenceLines(change)) lines << Q(line.Caption) + QLatin1Char(' ') + Q(line.Value);
    return lines;
}

// The tooltip a widget shows when the pointer rests on it.
QString ShownTooltip(QWidget* widget) {
    // Sends a tooltip help event at the widget's centre, in local and global coordinates, the same
    // event a resting pointer triggers. The result is an empty string if no tooltip appeared. The
    // tooltip is hidden again so the next call starts from a closed one.
    QHelpEvent help(QEvent::ToolTip, widget->rect().center(), widget->mapToGlobal(widget->rect().center()));
    QCoreApplication::sendEvent(widget, &help);
    const QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return text;
}

}  // namespace

class TuningFeedbackScreenTest : public QObject {
    Q_OBJECT

private slots:
    // The default Canvas is difficulty 1. The car is bought through the game model with 100000 in
    // the till, and the purchase's messages are cleared so each test sees only its own.
    void init() {
        f_ = std::make_unique<testing::Canvas>();
        QVERIFY(f_->exposed);
        QVERIFY(f_->BuyCar("Picture25", 100000));  // a Mustang with a blower
        f_->host.messages.clear();
    }
    void cleanup() { f_.reset(); }

    // Before any choice the preview has no lines, only a note.
    void theShopPreviewsThreeRimsBeforeOneIsBought() {
        Game& game = *f_->game;
        game.Career().Money = 20000;
        QTest::mouseClick(f_->Hub()->Button(HubButton::Tekniikka), Qt::LeftButton);
        auto* shop = f_->PartsShop();
        QVERIFY(shop->isVisible());
        QCOMPARE(shop->Money()->Figure(), QStringLiteral("20000 mk"));
        QVERIFY(shop->Preview()->Lines().isEmpty());
        QVERIFY(!shop->Preview()->Note().isEmpty());

        // The category code picks which of the shop's drop-down lists holds the rims.
        const int rims = CategoryCodeOf(PartKind::Rim);
        FigureChange last;
        for (const char* name : {"12´-Peltivanteet", "15´-Aluvanteet", "17´-Aluvanteet"}) {
            QVERIFY(Choose(shop->ShopList(rims), Q(name)));
            // Each rim is previewed against the current career and settings, and the last one is
            // kept to check the car after the purchase.
            last = PreviewPart(game.Career(), game.Adjustments().Settings(), name, true);
            QCOMPARE(shop->Preview()->Lines(), Expected(last));
            QCOMPARE(shop->Preview()->toolTip(), Expected(last).join(QLatin1Char('\n')));
        }
        // The preview sits beside the buttons, clear of them and of "Sulje".
        for (QWidget* w : {static_cast<QWidget*>(shop->AdvertiseButton()), static_cast<QWidget*>(shop->CloseButton()),
                           static_cast<QWidget*>(shop->PriceLabel())})
            QVERIFY(!shop->Preview()->geometry().intersects(w->geometry()));

        // Bought and fitted, the car has what the preview said; the money follows.
        shop->AutoInstallBox()->click();
        // Auto-install was ticked just before, so the buy both pays and fits the 17´ rims.
        QTest::mouseClick(shop->BuyButton(), Qt::LeftButton);
        QCOMPARE(Q(game.Career().Part(PartKind::Rim)), QStringLiteral("17´-Aluvanteet"));
        // The fitted car's figures match the preview's After exactly, and the money plate follows
        // the new balance.
        QCOMPARE(FiguresOf(game.Career()), last.After);
        QCOMPARE(shop->Money()->Figure(), QStringLiteral("%1 mk").arg(game.Career().Money));

        // A cooler on a car without a turbo: the shop's own refusal, before any money goes.
        game.Career().Part(PartKind::Turbo).clear();
        QVERIFY(Choose(shop->ShopList(CategoryCodeOf(PartKind::Cooler)), shop->ShopList(8)->itemText(0)));
        // With the turbo part cleared, the cooler's preview shows the shop's refusal note; nothing
        // is bought here, so the money is untouched.
        QCOMPARE(shop->Preview()->Note(), QStringLiteral("Mitä sinä coolerilla ilman turboa???"));
    }

    void theAdjustmentFiguresFollowTheSliders() {
        Game& game = *f_->game;
        QTest::mouseClick(f_->Hub()->Button(HubButton::Saadot), Qt::LeftButton);
        auto* screen = f_->Adjustments();
        const CarFigures opened = FiguresOf(game.Career());
        // An unchanged figure is written with "±0"; the first line is the power line.
        const QString unchanged = QStringLiteral("Teho %1 hv (±0)").arg(opened.Horsepower);
        QCOMPARE(screen->Figures()->Lines().value(0), unchanged);

        // Timing 2 is worth five horsepower more than any other.
        screen->IgnitionSlider()->setValue(game.Adjustments().Settings().IgnitionTiming == 2 ? 0 : 2);
        // The career's horsepower is read right after setValue, so the slider acts on the career
        // at once.
        const int hp = game.Career().Horsepower;
        QVERIFY(hp != opened.Horsepower);
        QCOMPARE(screen->Figures()->Lines().value(0),
                 QStringLiteral("Teho %1 hv (%2%3)").arg(hp).arg(hp > opened.Horsepower ? "+" : "").arg(hp - opened.Horsepower));
        QVERIFY(!screen->Figures()->geometry().intersects(screen->InfoButton()->geometry()));

        // The boost slider only counts once let go; while held, the figures show what it would give.
        game.Career().Workshop[WorkshopJob::ahto].Done = true;
        // The boost job is marked done beforehand; the test needs the slider to respond before it
        // is moved.
        auto* boost = screen->BoostSlider();
        const QPoint handle = boost->rect().center();
        // Pressing near the left end holds the slider down. setValue then moves it to the maximum
        // while it is still held, as a drag would.
        QTest::mousePress(boost, Qt::LeftButton, {}, QPoint(4, handle.y()));
        boost->setValue(boost->maximum());
        const FigureChange held = PreviewBoost(game.Career(), game.Adjustments().Settings(), boost->maximum());
        // section(' ', 1, 2) keeps the second and third words, so "Teho 180 hv (+30)" becomes "180
        // hv". This compares the held preview's power without its difference.
        QCOMPARE(screen->Figures()->Lines().value(0).section(QLatin1Char(' '), 1, 2),
                 QStringLiteral("%1 hv").arg(held.After.Horsepower));
        QTest::mouseRelease(boost, Qt::LeftButton, {}, QPoint(boost->width() - 4, handle.y()));
        // Once released, the career takes the power the held preview showed.
        QCOMPARE(game.Career().Horsepower, held.After.Horsepower);
    }

    void theWorkshopTooltipsTellTheGainUnderTheirOwnWords() {
        Game& game = *f_->game;
        QTest::mouseClick(f_->Hub()->Button(HubButton::Tyosto), Qt::LeftButton);
        auto* panel = f_->WorkshopPanel();
        QAbstractButton* body = panel->JobBox(WorkshopJob::kori);
        const QString own = Q(WorkshopTooltip(WorkshopJob::kori));
        // The box's own toolTip property holds only the job's own words.
        QCOMPARE(body->toolTip(), own);
        const FigureChange gain = PreviewWorkshopJob(game.Career(), game.Adjustments().Settings(), WorkshopJob::kori);
        // The shown tooltip is built when it appears: own words, a newline, "Vaikutus: ", then the
        // summary of the job's preview. The gain therefore follows the career's state at the
        // moment of hovering.
        QCOMPARE(ShownTooltip(body), own + QStringLiteral("\nVaikutus: ") + Q(DifferenceSummary(gain)));
        // For this car, the body job's summary includes a weight change of 200 kg off.
        QVERIFY(ShownTooltip(body).contains(QStringLiteral("paino -200 kg")));
    }

    void theDealersTagTellsPowerWeightAndDrive() {
        Game& game = *f_->game;
        QTest::mouseClick(f_->Hub()->Button(HubButton::Kauppa), Qt::LeftButton);
        auto* dealer = f_->Dealer();
        QCOMPARE(dealer->Money()->Figure(), QStringLiteral("%1 mk").arg(game.Career().Money));
        const CarId uno = FindCarByKey("Picture1");
        QWidget* car = dealer->CarWidget(uno);
        // QTRY_COMPARE polls until the label matches or Qt Test's timeout runs out, so the facts
        // may arrive after the move event.
        QTest::mouseMove(car, car->rect().center());
        QTRY_COMPARE(dealer->FactsLabel()->text(), Q(DealerFactsLine(uno)));
        QVERIFY(dealer->FactsLabel()->isVisible());
        QVERIFY(dealer->FactsLabel()->text().endsWith(QStringLiteral("etuveto")));
        // Over a button the tag tells what the button does, and no car's facts.
        QTest::mouseMove(dealer->CloseButton(), dealer->CloseButton()->rect().center());
        // Moving onto the close button hides the facts tag rather than showing anything about a
        // car.
        QTRY_VERIFY(!dealer->FactsLabel()->isVisible());
    }

    void theHubGaugesShowFuelAndTyres() {
        Game& game = *f_->game;
        CareerState& c = game.Career();
        auto* hub = f_->Hub();
        struct Case {
            float room;
            float wear;
        } cases[] = {{0, 14}, {2220, 1}};
        for (const Case& k : cases) {
            c.TankRoom = k.room;
            c.TyreWear = k.wear;
            // The gauge tooltips are compared with the model's FuelGauge and TyreGauge results
            // after a sync.
            f_->canvas->SyncAll();
            QCOMPARE(hub->FuelGauge()->toolTip(), Q(FuelGauge(c).Tooltip));
            QCOMPARE(hub->TyreGauge()->toolTip(), Q(TyreGauge(c).Tooltip));
            // The fuel lamp lights whenever TankRoom is above zero, and the tyre lamp below a wear
            // of 2. The fraction here is 1.0 for room 0 and 0.0 for room 2220.
            QCOMPARE(hub->FuelGauge()->LampLit(), k.room > 0);
            QCOMPARE(hub->TyreGauge()->LampLit(), k.wear < 2);
            QCOMPARE(hub->FuelGauge()->Fraction(), k.room > 0 ? 0.0 : 1.0);
        }
        QVERIFY(hub->FuelGauge()->isVisible());
        QVERIFY(!hub->FuelGauge()->geometry().intersects(hub->TyreGauge()->geometry()));
        QVERIFY(!hub->FuelGauge()->geometry().intersects(hub->CheaterLabel()->geometry()));
        // grab() paints the gauge, and TakeMissing then returns any pictures that painting asked
        // for but could not find.
        hub->FuelGauge()->grab();
        QVERIFY2(f_->pictures->TakeMissing().isEmpty(), "the gauges' faces are made at build time");
    }

private:
    std::unique_ptr<testing::Canvas> f_;
};

// This registers the class under the name that main matches against its first argument.
static kirivo::testing::RegisterUiTest registeredTuningFeedbackScreenTest(
    "TuningFeedbackScreenTest", [] { return static_cast<QObject*>(new TuningFeedbackScreenTest); });
#include "tuning_feedback_screen_test.moc"
