// The garage's car files on the offscreen platform: the car in use stands in
// the bay, driving it in empties the bay and lists its file, and a chosen file
// drives out again.
#include <QtTest>
#include <filesystem>
#include <memory>

#include "cars/car_catalogue.h"
#include "game.h"
#include "state/game_files.h"
#include "state/garage.h"
#include "ui/game_window.h"
#include "ui/hub/garage_panel.h"
#include "ui/hub/hub_screen.h"
#include "ui/state/top_ten_screen.h"
#include "ui_test_support.h"

using namespace kirivo;

namespace {

// A new career with a bought Mustang and the garage open.
struct GarageFixture : testing::Canvas {
    // Passes difficulty 0 to Canvas and buys the car before opening the garage, so the bay starts
    // out full; messages are then emptied so each check sees only the test's own.
    GarageFixture() : Canvas(0) {
        BuyCar("Picture25", 100000);
        QTest::mouseClick(Hub()->Button(HubButton::Autotalli), Qt::LeftButton);
        host.messages.clear();
    }
    ui::GaragePanel* Panel() const { return GaragePanel(); }
    // An empty bay may still hold a pixmap that is all gray, so a car counts only when the pixmap
    // is non-null and has at least one pixel that is not gray.
    bool BayShowsACar() const {
        const QPixmap pm = Panel()->BayCar()->pixmap();
        return !pm.isNull() && !pm.toImage().convertToFormat(QImage::Format_ARGB32).allGray();
    }
    // Clicks the centre of the row's visual rectangle on the viewport, so the selection goes
    // through the list's own mouse handling as a player's click would.
    void ClickFile(int row) {
        auto* list = Panel()->FileList();
        const QRect r = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    }
};

// Row texts in list order; an empty list gives an empty QStringList.
QStringList Items(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
}

}  // namespace

class GaragePanelTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        g_ = std::make_unique<GarageFixture>();
        QVERIFY(g_->saves.isValid());
        QVERIFY(g_->exposed);
        QVERIFY(g_->game->Career().HasCar());
        QVERIFY(g_->Panel()->isVisible());
    }
    void cleanup() { g_.reset(); }

    void carDrivesInAndOutAgain() {
        auto* panel = g_->Panel();
        Game& game = *g_->game;
        const CarId mustang = game.Career().Car;
        const QString name = QString::fromUtf8(CarModelOf(mustang).Name.data(), CarModelOf(mustang).Name.size());
        QVERIFY(g_->BayShowsACar());
        QCOMPARE(panel->BayCarName()->text(), name);
        QCOMPARE(panel->DriveInButton()->text(), QStringLiteral("Aja talliin   >"));
        QCOMPARE(panel->DriveOutButton()->text(), QStringLiteral("<    Ulos tallista"));
        // With the car out in the bay, no file is listed.
        QCOMPARE(panel->FileList()->count(), 0);

        QTest::mouseClick(panel->DriveInButton(), Qt::LeftButton);
        QCOMPARE(g_->host.messages, QStringList{QStringLiteral("Auto ajettu talliin")});
        QVERIFY(!game.Career().HasCar());
        QVERIFY(!g_->BayShowsACar());
        QCOMPARE(panel->BayCarName()->text(), QString());
        const QStringList files = Items(panel->FileList());
        // The panel mirrors the garage state's file list, here the one file that driving in
        // created.
        QCOMPARE(files, QStringList{QString::fromStdString(game.Garage().State().Files.at(0))});
        QVERIFY(files.first().endsWith(QStringLiteral(".tal")));

        g_->ClickFile(0);
        QCOMPARE(panel->ChosenFile()->text(), files.first());
        // A refresh with the same files leaves the list as the player left it.
        g_->canvas->SyncAll();
        // SyncAll pushes the same file list again, and the row chosen above must stay selected
        // rather than be rebuilt and cleared.
        QVERIFY(panel->FileList()->item(0)->isSelected());

        QTest::mouseClick(panel->DriveOutButton(), Qt::LeftButton);
        QCOMPARE(g_->host.messages.last(), QStringLiteral("Auto ajettu tallista"));
        QCOMPARE(game.Career().Car, mustang);
        QVERIFY(g_->BayShowsACar());
        QCOMPARE(panel->BayCarName()->text(), name);
        // Driving out removes the car's file, so the list empties and the chosen-file label is
        // cleared.
        QCOMPARE(panel->FileList()->count(), 0);
        QCOMPARE(panel->ChosenFile()->text(), QString());
    }

    void aFileNamedInTheOldCodePageIsListedAndDrivesOut() {
        auto* panel = g_->Panel();
        Game& game = *g_->game;
        const CarId mustang = game.Career().Car;
        QTest::mouseClick(panel->DriveInButton(), Qt::LeftButton);
        // Renamed as a file brought from an older system would be: "Mökki.tal" in Windows-1252.
        const std::filesystem::path folder = game.Files().SaveDir();
        // The file is renamed on disk behind the garage's back; RefreshList rereads the folder, so
        // the panel must decode a name that is not valid UTF-8.
        std::filesystem::rename(folder / game.Garage().State().Files.at(0), folder / "M\xF6kki.tal");
        game.Garage().RefreshList();
        // The refreshed state reaches the panel only through SyncAll.
        g_->canvas->SyncAll();
        QCOMPARE(Items(panel->FileList()), QStringList{QStringLiteral("Mökki.tal")});
        g_->ClickFile(0);
        QCOMPARE(panel->ChosenFile()->text(), QStringLiteral("Mökki.tal"));
        // The odd name must also work when it is used to open the file, not just when it is shown.
        QTest::mouseClick(panel->DriveOutButton(), Qt::LeftButton);
        QCOMPARE(g_->host.messages.last(), QStringLiteral("Auto ajettu tallista"));
        QCOMPARE(game.Career().Car, mustang);
        QCOMPARE(panel->FileList()->count(), 0);
    }

    void topTenButtonOpensTheBoard() {
        auto* panel = g_->Panel();
        QCOMPARE(panel->TopTenButton()->text(), QStringLiteral("Top 10 Pisteet"));
        QTest::mouseClick(panel->TopTenButton(), Qt::LeftButton);
        // The board opens over the garage without the panel closing it.
        QVERIFY(g_->TopTen()->isVisible());
    }

private:
    std::unique_ptr<GarageFixture> g_;
};

static kirivo::testing::RegisterUiTest registeredGaragePanelTest("GaragePanelTest", [] { return static_cast<QObject*>(new GaragePanelTest); });
#include "garage_panel_test.moc"
