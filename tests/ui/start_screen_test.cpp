// The start screen on the offscreen platform: the name box's length, the level
// bar's name and colour, the decade rows, the sound switches, and "Aloita peli"
// running the loading bar through to the hub.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>
#include <memory>

#include "game.h"
#include "shell/game_sound.h"
#include "shell/start_screen.h"
#include "ui/game_window.h"
#include "ui/hub/hub_screen.h"
#include "ui/shell/start_layout.h"
#include "ui/shell/start_screen.h"
#include "ui_test_support.h"

using namespace kirivo;

namespace {

// The sound switch file goes to the save folder, so each test gets its own.
struct StartFixture : testing::Canvas {
    // The AtStartScreen tag makes the canvas open on the start screen; init confirms this by
    // finding the hub hidden.
    StartFixture() : Canvas(testing::AtStartScreen{}, 5) {}
};

// Key by key, with the letters QTest's own typing does not know (ä, ö).
void Type(QWidget* w, const QString& text) {
    // Key_unknown with the character as the event's text makes the line edit insert that text, so
    // every character reaches the box's own filtering. Iterating by QChar would split a character
    // outside the basic plane into two surrogate halves, which is why the emoji case below sends
    // its whole string in one event.
    for (QChar ch : text) QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

void ClickRow(QListWidget* list, int row) {
    // Clicks land on the viewport, which takes the list's mouse events, at the centre of the row's
    // on-screen rectangle.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

}  // namespace

class StartScreenTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        f_ = std::make_unique<StartFixture>();
        // The fixture's own save folder must exist, since the sound switch file is written there.
        QVERIFY(f_->saves.isValid());
        QVERIFY(f_->exposed);
        screen_ = f_->Start();
        // screen_ points into the canvas and is valid only while f_ lives.
        QVERIFY(screen_->isVisible());
        QVERIFY(!f_->Hub()->isVisible());
    }
    void cleanup() { f_.reset(); }

    void aLongNameIsCutToTwentyTwo() {
        QLineEdit* box = screen_->NameBox();
        QCOMPARE(box->text(), QStringLiteral("Pelaaja"));
        box->selectAll();
        // The typed text replaces the selected "Pelaaja". Of its 25 characters, the first 22 are
        // kept: "Mäkelän" is 7, the space makes 8, and "Kiihdytystalli" is 14 more.
        Type(box, QStringLiteral("Mäkelän Kiihdytystalli Oy"));  // 25 characters
        QCOMPARE(box->text(), QStringLiteral("Mäkelän Kiihdytystalli"));
        // The model holds the same cut name, so the limit applies to the game state and not only
        // to the widget.
        QCOMPARE(QString::fromStdString(f_->game->StartScreen().State().Name), QStringLiteral("Mäkelän Kiihdytystalli"));
    }

    void theNameBoxTakesOnlyWhatASaveCanHold() {
        QLineEdit* box = screen_->NameBox();
        box->selectAll();
        // "Ł" and an emoji have no place in the saves' code page: the box does not take them.
        for (const QString& key : {QStringLiteral("Ł"), QStringLiteral("ä"), QStringLiteral("😀"), QStringLiteral("€")})
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, key, Qt::NoModifier);
        // Of the four keys, only ä and € are taken, in the order typed.
        QCOMPARE(box->text(), QStringLiteral("ä€"));
        QCOMPARE(QString::fromStdString(f_->game->StartScreen().State().Name), QStringLiteral("ä€"));
    }

    void theLevelBarNamesAndColoursTheLevel() {
        QScrollBar* bar = screen_->LevelBar();
        QLabel* name = screen_->LevelName();
        // The bar opens on level 1.
        QCOMPARE(bar->value(), 1);
        QCOMPARE(name->text(), QStringLiteral("Normaali"));
        // Points 10 pixels in from each end, meant to hit the bar's arrows.
        const QPoint left(10, bar->height() / 2);
        const QPoint right(bar->width() - 10, bar->height() / 2);
        struct Case {
            QPoint arrow;
            int level;
            QString name;
            QRgb colour;
        };
        // The cases run in order, each click starting where the last left off: left from 1 gives
        // 0, then right twice reaches 2, and a third right stays at 2.
        const Case cases[] = {
            {left, 0, QStringLiteral("Aloittelija"), 0x80FF80},
            {right, 1, QStringLiteral("Normaali"), 0xFFFF80},
            {right, 2, QStringLiteral("Ammattilainen"), 0xFF8080},
            {right, 2, QStringLiteral("Ammattilainen"), 0xFF8080},  // the bar stops at its end
        };
        for (const Case& c : cases) {
            QTest::mouseClick(bar, Qt::LeftButton, {}, c.arrow);
            QCOMPARE(f_->game->StartScreen().State().Level, c.level);
            QCOMPARE(bar->value(), c.level);
            QCOMPARE(name->text(), c.name);
            // The label's face, away from its text and its rounded border.
            const QImage face = name->grab().toImage();
            // Pixel (6, 6) lies inside the label's face, and its colour must match the level.
            QCOMPARE(face.pixelColor(6, 6), QColor::fromRgb(c.colour));
        }
    }

    void aDecadeRowSetsTheYearLine() {
        QListWidget* list = screen_->YearList();
        // Row 0 has no text, yet the years table maps it to 1990, the same as row 6. The year line
        // starts at 1980.
        QCOMPARE(list->count(), 7);
        QCOMPARE(list->item(0)->text(), QString());
        QCOMPARE(list->item(6)->text(), QStringLiteral("1990 - luku"));
        QCOMPARE(screen_->YearLabel()->text(), QStringLiteral("1980"));
        const int years[] = {1990, 1960, 1970, 1975, 1980, 1985, 1990};
        // The rows are visited out of order, so each click moves away from the row before it.
        for (int row : {1, 3, 0, 5, 2, 6, 4}) {
            ClickRow(list, row);
            QCOMPARE(f_->game->StartScreen().State().Year, years[row]);
            QCOMPARE(screen_->YearLabel()->text(), QString::number(years[row]));
            QCOMPARE(list->currentRow(), row);
        }
    }

    void theSoundSwitchesFollowTheGame() {
        GameSound& sound = f_->game->Sound();
        // For each check box, the lambda reads the matching switch from GameSound. Two clicks flip
        // the switch and then restore it, so the second box starts from the default state.
        for (QCheckBox* box : {screen_->MusicBox(), screen_->EffectsBox()}) {
            const auto on = [&] { return box == screen_->MusicBox() ? sound.MusicOn() : sound.EffectsOn(); };
            QCOMPARE(box->isChecked(), on());
            const bool before = on();
            QTest::mouseClick(box, Qt::LeftButton);
            QCOMPARE(on(), !before);
            QCOMPARE(box->isChecked(), !before);
            QTest::mouseClick(box, Qt::LeftButton);
            QCOMPARE(on(), before);
        }
        // A switch the game changes on its own shows on the next sync.
        sound.SetSwitches(SoundSettings{!sound.MusicOn(), sound.EffectsOn()});
        f_->canvas->SyncAll();
        QCOMPARE(screen_->MusicBox()->isChecked(), sound.MusicOn());
        QVERIFY(f_->host.messages.isEmpty());
    }

    void infoExplains() {
        QTest::mouseClick(screen_->InfoButton(), Qt::LeftButton);
        // The text is built from data() and size(), so the whole info text is compared without
        // relying on a terminating null.
        QCOMPARE(f_->host.messages, QStringList{QString::fromUtf8(kStartInfoText.data(), kStartInfoText.size())});
    }

    void aloitaPeliRunsTheLoadingToTheHub() {
        QTest::mouseClick(screen_->StartButton(), Qt::LeftButton);
        QWidget* panel = screen_->LoadingPanel();
        QVERIFY(panel->isVisible());
        QCOMPARE(screen_->LoadingStatus()->text(), QStringLiteral("Aloitetaan lataus.."));
        // Right after the click the bar is empty and the timer drives the ticks.
        QCOMPARE(screen_->LoadingBar()->width(), 0);
        QVERIFY(screen_->LoadingTimer().isActive());
        // The sequence cannot be interrupted.
        for (QWidget* w : std::initializer_list<QWidget*>{screen_->NameBox(), screen_->LevelBar(), screen_->YearList(),
                                                          screen_->MusicBox(), screen_->EffectsBox(),
                                                          screen_->StartButton(), screen_->OpenButton(),
                                                          screen_->InfoButton(), screen_->IntroButton()})
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));

        // Half way the bar is as full as the counter says.
        QTRY_VERIFY_WITH_TIMEOUT(f_->game->StartScreen().State().Ticks >= 20, 10000);
        // No events are processed between this read and the checks below, so the tick count and
        // the widgets describe the same moment.
        const int ticks = f_->game->StartScreen().State().Ticks;
        // Integer division: for example, a bar 300 wide out of 40 ticks at tick 21 gives 6300 / 40
        // = 157.
        QCOMPARE(screen_->LoadingBar()->width(), ui::start_layout::kLoadingBar.width() * ticks / kLoadingTickCount);
        QCOMPARE(screen_->LoadingStatus()->text(), QString::fromStdString(f_->game->StartScreen().State().LoadingStatus));
        QVERIFY(!screen_->LoadingStatus()->text().isEmpty());

        // Waits up to 10 seconds for the whole sequence to end by hiding the start screen.
        QTRY_VERIFY_WITH_TIMEOUT(!screen_->isVisible(), 10000);
        QVERIFY(f_->Hub()->isVisible());
        QVERIFY(!screen_->LoadingTimer().isActive());
        // isVisibleTo is needed because the screen itself is now hidden, so isVisible would be
        // false whatever the panel's own state.
        QVERIFY(!panel->isVisibleTo(screen_));
        // The untouched defaults become the career: year 1980 and the name "Pelaaja".
        QCOMPARE(f_->game->Career().Year, 1980);
        QCOMPARE(f_->game->Career().DriverName, std::string("Pelaaja"));
        // The controls disabled during loading are usable again.
        QVERIFY(screen_->StartButton()->isEnabled());
    }

private:
    std::unique_ptr<StartFixture> f_;
    ui::StartScreen* screen_ = nullptr;
};

// Registers the test under its name with a factory, so the shared UI test runner can build and run
// it.
static kirivo::testing::RegisterUiTest registeredStartScreenTest("StartScreenTest", [] { return static_cast<QObject*>(new StartScreenTest); });
#include "start_screen_test.moc"
