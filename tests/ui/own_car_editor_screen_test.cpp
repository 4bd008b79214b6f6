// The hub's picture panel and the own-car editor on the offscreen platform:
// the car written to a BMP and a painted body put on it, then an own car
// priced, put on sale with that body and bought at the dealer.
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <memory>

#include "cars/dealer.h"
#include "common/bmp_picture.h"
#include "game.h"
#include "hub/car_picture_files.h"
#include "ui/cars/dealer_screen.h"
#include "ui/cars/own_car_editor_screen.h"
#include "ui/hub/car_picture_panel.h"
#include "ui/hub/hub_screen.h"
#include "ui_test_support.h"

using namespace kirivo;

namespace {

// Opaque green in ARGB form, written into the test body and compared against pictures.
constexpr std::uint32_t kGreen = 0xff20c040;

// A green body on the game's see-through ground, as a player might paint one.
void WriteGreenBody(const std::filesystem::path& file) {
    // A 120×50 picture filled with the game's see-through colour, with a green block from x 6 to
    // 113 and y 10 to 43.
    Picture p{120, 50, std::vector<std::uint32_t>(120 * 50, kBmpBackground)};
    for (int y = 10; y < 44; ++y)
        for (int x = 6; x < 114; ++x) p.At(x, y) = kGreen;
    // The encoded BMP is written in binary through a temporary stream that closes the file at the
    // end of the statement.
    std::ofstream(file, std::ios::binary) << EncodeBmp(p);
}

QRgb CentreOf(const QLabel* label) {
    const QImage image = label->pixmap().toImage();
    // The sample is taken at mid width, 30 pixels above the bottom; on the unscaled 120×50 body
    // that is (60, 20), inside the green block. A label with no pixmap gives 0, which never equals
    // kGreen.
    return image.isNull() ? 0 : image.pixel(image.width() / 2, image.height() - 30);
}

void ClickRow(QListWidget* list, int row) {
    // The click lands in the middle of the row's rectangle on the viewport, so it selects the row
    // as a player would.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

QStringList Items(const QListWidget* list) {
    QStringList texts;
    // Texts are collected in row order, so comparisons check the order as well as the names.
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
}

}  // namespace

class OwnCarEditorScreenTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        c_ = std::make_unique<testing::Canvas>(0);
        QVERIFY(c_->exposed);
        QVERIFY(c_->BuyCar("Picture25", 100000));
        // The green body is written into the saves folder before the test, so the picture panel
        // lists it when it opens.
        WriteGreenBody(std::filesystem::path(c_->saves.path().toStdString()) / "Vihreä.bmp");
        c_->host.messages.clear();
    }
    void cleanup() { c_.reset(); }

    void pictureIsWrittenPaintedOneGoesOnTheCarAndAnOwnCarIsBought() {
        Game& game = *c_->game;
        ui::HubScreen* hub = c_->Hub();
        ui::CarPicturePanel* panel = c_->CarPictures();

        // "Editoi" opens the panel, and again closes it.
        QCOMPARE(hub->EditPictureButton()->text(), QStringLiteral("Editoi"));
        QTest::mouseClick(hub->EditPictureButton(), Qt::LeftButton);
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->NameBox()->text(), QStringLiteral("Kirjoita tähän nimi"));
        QCOMPARE(panel->OpenBmpButton()->toolTip(), QStringLiteral("Tämä avaa .bmp tiedoston autosi tilalle"));
        // At the start the saves folder holds only the green body.
        QCOMPARE(Items(panel->Files()), QStringList{QStringLiteral("Vihreä.bmp")});

        // The Mustang as a file to paint on; a name that is a path is refused first.
        panel->NameBox()->selectAll();
        // selectAll first, so the typed name replaces the placeholder text instead of being added
        // to it.
        QTest::keyClicks(panel->NameBox(), QStringLiteral("../Mustang"));
        QTest::mouseClick(panel->MakeBmpButton(), Qt::LeftButton);
        // A name containing a slash is refused with a message and no file is written; the file
        // list shows only Mustang.bmp added after the valid name.
        QCOMPARE(c_->host.messages, QStringList{QStringLiteral("Tiedoston nimessä ei voi olla merkkejä / tai \\.")});
        panel->NameBox()->selectAll();
        QTest::keyClicks(panel->NameBox(), QStringLiteral("Mustang"));
        QTest::mouseClick(panel->MakeBmpButton(), Qt::LeftButton);
        // ".bmp" is added to the name, and the new file appears ahead of the green body in the
        // list.
        QCOMPARE(panel->NameBox()->text(), QStringLiteral("Mustang.bmp"));
        QCOMPARE(Items(panel->Files()), (QStringList{QStringLiteral("Mustang.bmp"), QStringLiteral("Vihreä.bmp")}));
        QImage written(c_->saves.filePath(QStringLiteral("Mustang.bmp")));
        // The written car picture is 240×110, twice the size of the painted body in both
        // directions.
        QCOMPARE(written.size(), QSize(240, 110));

        // The green body into the preview and onto the hub's car.
        ClickRow(panel->Files(), 1);
        QCOMPARE(panel->NameBox()->text(), QStringLiteral("Vihreä.bmp"));
        QCOMPARE(CentreOf(panel->Preview()), kGreen);
        // Choosing a file only changes the preview; the hub's car turns green only after the open
        // button is pressed.
        QVERIFY(CentreOf(hub->CarLabel()) != kGreen);
        QTest::mouseClick(panel->OpenBmpButton(), Qt::LeftButton);
        QCOMPARE(CentreOf(hub->CarLabel()), kGreen);
        QTest::mouseClick(hub->EditPictureButton(), Qt::LeftButton);
        QVERIFY(!panel->isVisible());

        // The editor from the dealer: nothing priced until a button is pressed.
        QTest::mouseClick(hub->Button(HubButton::Kauppa), Qt::LeftButton);
        ui::DealerScreen* dealer = c_->Dealer();
        QTest::mouseClick(dealer->EditorButton(), Qt::LeftButton);
        ui::OwnCarEditorScreen* editor = c_->OwnCarEditor();
        QVERIFY(editor->isVisible());
        // The price stays 0 and the weight at its default of 1000 until one of the editor's
        // buttons is pressed.
        QCOMPARE(editor->PriceLabel()->text(), QStringLiteral("0"));
        QCOMPARE(editor->WeightBox()->text(), QStringLiteral("1000"));
        QCOMPARE(editor->DriveBox()->text(), QStringLiteral("Etu"));
        QCOMPARE(editor->RatingButton(OwnCarRating::Gearbox)->text(), QStringLiteral("Vaihteisto"));
        QVERIFY(editor->WeightBox()->isReadOnly());
        QTest::mouseClick(editor->WeightButton(), Qt::LeftButton);
        QCOMPARE(editor->WeightBox()->text(), QStringLiteral("1100"));
        // One weight press takes the weight from 1000 to 1100 and gives the first price of 6800.
        QCOMPARE(editor->PriceLabel()->text(), QStringLiteral("6800"));
        for (int press = 0; press < 4; ++press)
            QTest::mouseClick(editor->RatingButton(OwnCarRating::Turbo), Qt::LeftButton);
        // The turbo rating starts at one star, so four presses bring it to five and the price to
        // 26300.
        QCOMPARE(editor->RatingBox(OwnCarRating::Turbo)->text(), QStringLiteral("*****"));
        QCOMPARE(editor->PriceLabel()->text(), QStringLiteral("26300"));
        QTest::mouseClick(editor->RatingButton(OwnCarRating::Turbo), Qt::LeftButton);
        // A fifth press wraps the rating back to one star, and the price returns to 6800.
        QCOMPARE(editor->RatingBox(OwnCarRating::Turbo)->text(), QStringLiteral("*"));
        QCOMPARE(editor->PriceLabel()->text(), QStringLiteral("6800"));
        // The drive button switches the drive from front ("Etu") to rear ("Taka").
        QTest::mouseClick(editor->DriveButton(), Qt::LeftButton);
        QCOMPARE(editor->DriveBox()->text(), QStringLiteral("Taka"));

        c_->host.messages.clear();
        QTest::mouseClick(editor->InfoButton(), Qt::LeftButton);
        QCOMPARE(c_->host.messages.size(), 1);
        QVERIFY(c_->host.messages[0].startsWith(QStringLiteral("Tällä editorilla voit editoida itse auton")));

        // The green body on the drawing board, and the car on sale.
        QCOMPARE(Items(editor->BodyFiles()),
                 (QStringList{QStringLiteral("Mustang.bmp"), QStringLiteral("Vihreä.bmp")}));
        ClickRow(editor->BodyFiles(), 1);
        QCOMPARE(editor->ChosenFile()->text(), QStringLiteral("Vihreä.bmp"));
        QCOMPARE(CentreOf(editor->BodyPicture()), kGreen);
        c_->host.messages.clear();
        // Putting the car on sale confirms with a message, closes the editor and leaves the dealer
        // in view.
        QTest::mouseClick(editor->PutOnSaleButton(), Qt::LeftButton);
        QCOMPARE(c_->host.messages, QStringList{QStringLiteral("Auto lisätty myyntilistalle")});
        QVERIFY(!editor->isVisible());
        QVERIFY(dealer->isVisible());

        // Bought in place of the Mustang, and on the hub in its green.
        c_->host.answer = true;
        c_->host.messages.clear();
        QTest::mouseClick(dealer->CarWidget(CarId::Own), Qt::LeftButton);
        QCOMPARE(c_->host.messages, QStringList{QStringLiteral("Kaupat tehty...")});
        // The expected money is 100000, less 45000 and the editor's price of 6800, which comes to
        // 48200.
        QCOMPARE(game.Career().Money, 100000 - 45000 - 6800);
        QTest::mouseClick(dealer->CloseButton(), Qt::LeftButton);
        // Once the dealer is closed, the own car is the career's car and the hub shows it in the
        // green body.
        QCOMPARE(game.Career().Car, CarId::Own);
        QCOMPARE(CentreOf(hub->CarLabel()), kGreen);
    }

private:
    std::unique_ptr<testing::Canvas> c_;
};

// The test is registered by name with a factory that creates it when the runner asks.
static kirivo::testing::RegisterUiTest registeredOwnCarEditorScreenTest("OwnCarEditorScreenTest", [] {
    return static_cast<QObject*>(new OwnCarEditorScreenTest);
});

#include "own_car_editor_screen_test.moc"
