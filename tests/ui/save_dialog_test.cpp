// The save dialog on the offscreen platform: a career saved under a typed name
// shows in the list, previews, loads back and is deleted; the name box's limit
// holds only for typing; opened from the start screen it cannot save or close.
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "cars/car_catalogue.h"
#include "cars/dealer.h"
#include "game.h"
#include "shell/start_screen.h"
#include "state/save_dialog.h"
#include "ui/cars/car_pictures.h"
#include "ui/game_window.h"
#include "ui/hub/hub_screen.h"
#include "ui/shell/start_screen.h"
#include "ui/state/save_dialog.h"
#include "ui_test_support.h"

using namespace kirivo;

namespace {

// A career on the hub with its own, empty save folder.
struct SavesFixture : testing::Canvas {
    SavesFixture() : Canvas(1, 7) {}
    // The same dialog widget serves whether it was opened from the hub or from the start screen.
    ui::SaveDialog* Dialog() const { return Saves(); }
    void OpenFromHub() { QTest::mouseClick(Hub()->Button(HubButton::Tilanne), Qt::LeftButton); }
    // Clicks the list row whose text equals name exactly; a missing row fails the test with the
    // name in the message.
    void ClickFile(const QString& name, bool twice = false) {
        QListWidget* list = Dialog()->FileList();
        const auto found = list->findItems(name, Qt::MatchExactly);
        QVERIFY2(!found.isEmpty(), qPrintable(name));
        // The row's centre comes from visualItemRect and is clicked on the viewport, where a
        // list's items take their mouse events.
        const QPoint at = list->visualItemRect(found.first()).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        if (twice) {
            // As the window system sends it: the second press comes as a double click.
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
        }
    }
    // Types `text` into the name box in place of what it holds.
    void TypeName(const QString& text) {
        // Select-all then Backspace clears the box by a key, so the clearing goes through the same
        // key handling as the letters typed after it.
        QLineEdit* box = Dialog()->NameBox();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        // keyClicks sends one key per character, so the box's length limit and letter filter apply
        // to each one.
        QTest::keyClicks(box, text);
    }
    // The texts of the list's rows, in the order the list shows them.
    QStringList ListNames() const {
        QStringList names;
        for (int i = 0; i < Dialog()->FileList()->count(); ++i) names << Dialog()->FileList()->item(i)->text();
        return names;
    }
};

}  // namespace

// Drives the save dialog by clicks and keys, checking the widgets, the rules' SaveDialog state,
// the files in the fixture's save folder and the messages and questions the host records.
class SaveDialogTest : public QObject {
    Q_OBJECT

private slots:
    // A new fixture for each test: its save folder must be valid and the canvas shown, or the
    // clicks and file checks below would prove nothing.
    void init() {
        f_ = std::make_unique<SavesFixture>();
        QVERIFY(f_->saves.isValid());
        QVERIFY(f_->exposed);
    }
    void cleanup() { f_.reset(); }

    void aSavedCareerListsPreviewsLoadsAndIsDeleted() {
        auto& game = *f_->game;
        // A car, so the preview has a picture to show.
        game.Career().Money = 50000;
        game.Hub().Click(HubButton::Kauppa);
        const CarId car = FindCarByKey("Picture1");
        game.Dealer().ClickCar(car);
        game.Dealer().Close();
        QVERIFY(game.Career().HasCar());
        game.Hub().SetDriverTeamName("Ville - Vauhtitalli");
        // Money and horsepower are taken before saving, to compare with the preview and the load
        // once the running career has moved on.
        const int savedMoney = game.Career().Money;
        const int savedHp = game.Career().Horsepower;

        f_->OpenFromHub();
        ui::SaveDialog* dialog = f_->Dialog();
        QVERIFY(dialog->isVisible());
        QVERIFY(dialog->SaveButton()->isEnabled());
        QVERIFY(dialog->CloseButton()->isEnabled());
        // The fixture's folder starts empty, so no file is listed.
        QCOMPARE(dialog->FileList()->count(), 0);

        f_->TypeName(QStringLiteral("Kausi1"));
        // Each key reaches the rules' NameBox, which holds the name without the extension.
        QCOMPARE(QString::fromStdString(game.SaveDialog().State().NameBox), QStringLiteral("Kausi1"));
        f_->host.messages.clear();
        QTest::mouseClick(dialog->SaveButton(), Qt::LeftButton);
        QCOMPARE(f_->host.messages, QStringList{QStringLiteral("Tilanne talletettu")});
        // The file is written as the typed name plus ".sav" in the save folder, and the box then
        // shows that whole file name.
        QVERIFY(QFile::exists(f_->saves.filePath(QStringLiteral("Kausi1.sav"))));
        QCOMPARE(f_->ListNames(), QStringList{QStringLiteral("Kausi1.sav")});
        QCOMPARE(dialog->NameBox()->text(), QStringLiteral("Kausi1.sav"));
        // The saved file is the chosen one: marked in the list and previewed.
        QVERIFY(dialog->FileList()->currentItem());
        QCOMPARE(dialog->FileList()->currentItem()->text(), QStringLiteral("Kausi1.sav"));
        QVERIFY(dialog->FileList()->currentItem()->isSelected());
        QCOMPARE(dialog->PreviewName()->text(), QStringLiteral("Ville - Vauhtitalli"));

        // The running career moves on; the preview shows the file's.
        game.Career().Money = 12;
        game.Hub().SetDriverTeamName("Joku muu");
        // A single click only previews: the running money stays 12 until Open is clicked.
        f_->ClickFile(QStringLiteral("Kausi1.sav"));
        QCOMPARE(dialog->PreviewName()->text(), QStringLiteral("Ville - Vauhtitalli"));
        QCOMPARE(dialog->PreviewMoney()->text(), QStringLiteral("%1 mk").arg(savedMoney));
        QCOMPARE(dialog->PreviewHp()->text(), QString::number(savedHp));
        QCOMPARE(dialog->PreviewDivision()->text(), QStringLiteral("5"));
        // The preview picture must equal the car's picture drawn through CarPicture with the same
        // arguments.
        QCOMPARE(dialog->PreviewCar()->pixmap().toImage(),
                 ui::CarPicture(game, *f_->pictures, car, false).toImage());
        QCOMPARE(game.Career().Money, 12);

        f_->host.messages.clear();
        // Open loads the chosen file over the running career, reports "Tilanne avattu", closes the
        // dialog and leaves the hub showing.
        QTest::mouseClick(dialog->OpenButton(), Qt::LeftButton);
        QCOMPARE(f_->host.messages, QStringList{QStringLiteral("Tilanne avattu")});
        QCOMPARE(game.Career().Money, savedMoney);
        QCOMPARE(game.Career().DriverTeamName, std::string("Ville - Vauhtitalli"));
        QVERIFY(!dialog->isVisible());
        QVERIFY(f_->Hub()->isVisible());

        f_->OpenFromHub();
        f_->ClickFile(QStringLiteral("Kausi1.sav"));
        // Deleting asks first; No keeps the file.
        f_->host.answer = false;
        QTest::mouseClick(dialog->DeleteButton(), Qt::LeftButton);
        // The fixture's host records each question's text, which must name the file, and gives
        // host.answer as the reply.
        QCOMPARE(f_->host.questions, QStringList{QStringLiteral("Poistetaanko tilanne Kausi1.sav?")});
        QVERIFY(QFile::exists(f_->saves.filePath(QStringLiteral("Kausi1.sav"))));
        f_->host.answer = true;
        // With Yes the file is removed and the dialog falls back to its empty state: no rows,
        // empty box and name, "0 mk", "0" horsepower and the picture for CarId::None.
        QTest::mouseClick(dialog->DeleteButton(), Qt::LeftButton);
        QVERIFY(!QFile::exists(f_->saves.filePath(QStringLiteral("Kausi1.sav"))));
        QCOMPARE(dialog->FileList()->count(), 0);
        QCOMPARE(dialog->NameBox()->text(), QString());
        QCOMPARE(dialog->PreviewName()->text(), QString());
        QCOMPARE(dialog->PreviewMoney()->text(), QStringLiteral("0 mk"));
        QCOMPARE(dialog->PreviewHp()->text(), QStringLiteral("0"));
        QCOMPARE(dialog->PreviewCar()->pixmap().toImage(),
                 ui::CarPicture(game, *f_->pictures, CarId::None, false).toImage());
    }

    void theNameBoxLimitsTypingOnly() {
        f_->OpenFromHub();
        ui::SaveDialog* dialog = f_->Dialog();
        QLineEdit* box = dialog->NameBox();
        // Twenty letters are typed and fifteen kept: the box refuses each key past its limit.
        f_->TypeName(QStringLiteral("abcdefghijklmnopqrst"));
        QCOMPARE(box->text(), QStringLiteral("abcdefghijklmno"));
        // The rules hold the same fifteen letters, so the box and the game agree.
        QCOMPARE(QString::fromStdString(f_->game->SaveDialog().State().NameBox), QStringLiteral("abcdefghijklmno"));

        // The saved name is longer than a player may type, and shows whole.
        QTest::mouseClick(dialog->SaveButton(), Qt::LeftButton);
        // Fifteen letters plus ".sav" make 19 characters, more than typing allows, yet the box
        // holds them all.
        QCOMPARE(box->text(), QStringLiteral("abcdefghijklmno.sav"));
        QCOMPARE(dialog->FileList()->currentItem()->text(), QStringLiteral("abcdefghijklmno.sav"));

        // Shortening it goes through the game like any typing, and a full box takes no more letters.
        box->setCursorPosition(box->text().size());
        QTest::keyClick(box, Qt::Key_Backspace);
        const QString shortened = box->text();
        // The check accepts any prefix of "abcdefghijklmno.sa" at least kSaveNameMaxLength long,
        // so how much one Backspace removes is not pinned here.
        QVERIFY(QStringLiteral("abcdefghijklmno.sa").startsWith(shortened));
        QVERIFY(shortened.size() >= kSaveNameMaxLength);
        QCOMPARE(QString::fromStdString(f_->game->SaveDialog().State().NameBox), shortened);
        QTest::keyClick(box, Qt::Key_X);
        QCOMPARE(box->text(), shortened);
        QCOMPARE(QString::fromStdString(f_->game->SaveDialog().State().NameBox), shortened);
        // The box names no listed file now: none is marked, nothing is previewed, and nothing opens.
        QVERIFY(dialog->FileList()->selectedItems().isEmpty());
        QCOMPARE(dialog->PreviewName()->text(), QString());
        QCOMPARE(dialog->PreviewMoney()->text(), QStringLiteral("0 mk"));
        f_->host.messages.clear();
        QTest::mouseClick(dialog->OpenButton(), Qt::LeftButton);
        // Open with no listed file chosen reports this message instead of loading.
        QCOMPARE(f_->host.messages, QStringList{QStringLiteral("Ei ole valittuna mitään!")});
    }

    void theNameBoxTakesOnlyWhatAFileNameCanHold() {
        f_->OpenFromHub();
        QLineEdit* box = f_->Dialog()->NameBox();
        // Typing an empty string only clears the box.
        f_->TypeName(QString());
        // Key by key, as a keyboard with these letters sends them.
        for (const QString& key : {QStringLiteral("Ä"), QStringLiteral("Ł"), QStringLiteral("😀"), QStringLiteral("ö")})
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, key, Qt::NoModifier);
        // Of the four letters sent, only Ä and ö are taken; Ł and the emoji are refused in the box
        // and in the rules alike.
        QCOMPARE(box->text(), QStringLiteral("Äö"));
        QCOMPARE(QString::fromStdString(f_->game->SaveDialog().State().NameBox), QStringLiteral("Äö"));
    }

    void nothingInTheDialogTakesAClickWhileTheLoadingBarRuns() {
        auto& game = *f_->game;
        f_->OpenFromHub();
        f_->TypeName(QStringLiteral("Vanha"));
        QTest::mouseClick(f_->Dialog()->SaveButton(), Qt::LeftButton);
        // The rules open the start screen and SyncAll shows it; its Open button then brings the
        // same dialog over it.
        game.StartScreen().Open();
        f_->canvas->SyncAll();
        ui::StartScreen* start = f_->Start();
        QTest::mouseClick(start->OpenButton(), Qt::LeftButton);
        ui::SaveDialog* dialog = f_->Dialog();
        f_->ClickFile(QStringLiteral("Vanha.sav"));
        QVERIFY(dialog->OpenButton()->isEnabled());

        // Start begins the loading bar; while Loading() is true each of the dialog's seven
        // controls must be disabled, named by objectName in a failure.
        QTest::mouseClick(start->StartButton(), Qt::LeftButton);
        QVERIFY(game.StartScreen().Loading());
        for (QWidget* w : std::initializer_list<QWidget*>{dialog->FileList(), dialog->NameBox(), dialog->OpenButton(),
                                                          dialog->SaveButton(), dialog->DeleteButton(),
                                                          dialog->NewButton(), dialog->CloseButton()})
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        f_->host.messages.clear();
        // A click on the disabled Open reaches no handler, so no message is added.
        QTest::mouseClick(dialog->OpenButton(), Qt::LeftButton);
        QVERIFY(f_->host.messages.isEmpty());

        // The loading bar runs on real timers, so the test waits up to ten seconds for the start
        // screen to go; the career's year is then 1980 and Vanha.sav is still in the folder.
        QTRY_VERIFY_WITH_TIMEOUT(!start->isVisible(), 10000);
        QVERIFY(f_->Hub()->isVisible());
        QVERIFY(!dialog->isVisible());
        QCOMPARE(game.Career().Year, 1980);
        QVERIFY(QFile::exists(f_->saves.filePath(QStringLiteral("Vanha.sav"))));
    }

    void fromTheStartScreenOnlyALoadLeads() {
        auto& game = *f_->game;
        // The saved file holds this name, which the double click below must bring back.
        game.Hub().SetDriverTeamName("Tallennettu");
        f_->OpenFromHub();
        f_->TypeName(QStringLiteral("Vanha"));
        QTest::mouseClick(f_->Dialog()->SaveButton(), Qt::LeftButton);

        game.StartScreen().Open();
        f_->canvas->SyncAll();
        ui::StartScreen* start = f_->Start();
        QVERIFY(start->isVisible());
        // Opened from the start screen, the dialog lies over it with Save and Close disabled and
        // Open and New enabled; the file saved from the hub is listed.
        QTest::mouseClick(start->OpenButton(), Qt::LeftButton);
        ui::SaveDialog* dialog = f_->Dialog();
        QVERIFY(dialog->isVisible());
        QVERIFY(start->isVisible());
        QVERIFY(!dialog->SaveButton()->isEnabled());
        QVERIFY(!dialog->CloseButton()->isEnabled());
        QVERIFY(dialog->OpenButton()->isEnabled());
        QVERIFY(dialog->NewButton()->isEnabled());
        QCOMPARE(f_->ListNames(), QStringList{QStringLiteral("Vanha.sav")});

        // A double click opens the file at once.
        game.Hub().SetDriverTeamName("Uusi");
        f_->ClickFile(QStringLiteral("Vanha.sav"), true);
        QCOMPARE(game.Career().DriverTeamName, std::string("Tallennettu"));
        QVERIFY(!dialog->isVisible());
        QVERIFY(!start->isVisible());
        QVERIFY(f_->Hub()->isVisible());

        // Opened from the hub again, Save and Close are enabled once more, and Close just hides
        // the dialog.
        f_->OpenFromHub();
        QVERIFY(dialog->SaveButton()->isEnabled());
        QVERIFY(dialog->CloseButton()->isEnabled());
        QTest::mouseClick(dialog->CloseButton(), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
    }

private:
    // The per-test fixture, made in init and dropped in cleanup.
    std::unique_ptr<SavesFixture> f_;
};

// Registers the test under its name; the factory makes a new test object on each call.
static kirivo::testing::RegisterUiTest registeredSaveDialogTest("SaveDialogTest", [] { return static_cast<QObject*>(new SaveDialogTest); });
#include "save_dialog_test.moc"
