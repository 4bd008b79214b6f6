// The honour board on the offscreen platform: opened from the garage it shows
// the stored rows, "Tyhjennä" empties them only on a yes, "Sulje" puts the
// board away and keeps it, and a finished career's place is lit.
#include <QFile>
#include <QtTest>
#include <memory>

#include "game.h"
#include "ui/game_window.h"
#include "ui/hub/garage_panel.h"
#include "ui/hub/hub_screen.h"
#include "ui/state/top_ten_screen.h"
#include "ui_test_support.h"

using namespace kirivo;

namespace {

// A new career on the hub.
struct Board : testing::Canvas {
    // Difficulty 0 with the default seed 3 gives a new 1980 career on the hub; Canvas makes the
    // save folder before the game, so every test writes Topten.dat into a folder of its own.
    Board() : Canvas(0) {}
    ui::TopTenScreen* Screen() const { return TopTen(); }
    // The board as the hub's garage opens it.
    void OpenFromGarage() {
        // The garage goes first and the board's button is clicked inside it, which is the path a
        // player takes to the board.
        QTest::mouseClick(Hub()->Button(HubButton::Autotalli), Qt::LeftButton);
        QTest::mouseClick(GaragePanel()->TopTenButton(), Qt::LeftButton);
    }
};

// Reads one column of the board by calling the given label getter for rows 0 to 9. Passing
// &TopTenScreen::ScoreLabel on a fresh board gives kDefaultScores. The loop takes the board to
// have exactly ten rows.
QStringList Column(ui::TopTenScreen* s, QLabel* (ui::TopTenScreen::*label)(int) const) {
    QStringList texts;
    for (int i = 0; i < 10; ++i) texts << (s->*label)(i)->text();
    return texts;
}

// Highest first, ten apart. The finished-career test relies on these: a score of 85 falls between
// 90 and 80.
const QStringList kDefaultScores = {"100", "90", "80", "70", "60", "50", "40", "30", "20", "10"};

}  // namespace

class TopTenScreenTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init before each test function, so each test gets a fresh career, save folder
    // and host log. The checks stop a test early if the folder could not be made or the window
    // never showed.
    void init() {
        b_ = std::make_unique<Board>();
        QVERIFY(b_->saves.isValid());
        QVERIFY(b_->exposed);
    }
    // Dropping the Board destroys the canvas and game before the save folder, the reverse of the
    // order Canvas declares them.
    void cleanup() { b_.reset(); }

    // The geometry is compared exactly, so any change to the board's placement or size must also
    // be made here.
    void opensWithTheDefaultRows() {
        auto* s = b_->Screen();
        QVERIFY(!s->isVisible());
        b_->OpenFromGarage();
        QVERIFY(s->isVisible());
        QCOMPARE(s->geometry(), QRect(370, 60, 420, 480));
        QCOMPARE(s->Title()->text(), QStringLiteral("Kunniataulukko Top 10 Kuljettajat"));
        QCOMPARE(s->Heading()->text(), QStringLiteral("  Sija         Kuljettajan nimi            Pisteet"));
        QCOMPARE(Column(s, &ui::TopTenScreen::PlaceLabel),
                 QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
        QCOMPARE(Column(s, &ui::TopTenScreen::NameLabel), QStringList(10, QStringLiteral("Ei nimeä")));
        QCOMPARE(Column(s, &ui::TopTenScreen::ScoreLabel), kDefaultScores);
        // No career has finished yet, so the player's own line is blank with a zero score, and
        // LitRow's -1 means no row is lit.
        QCOMPARE(s->CurrentName()->text(), QString());
        QCOMPARE(s->CurrentScore()->text(), QStringLiteral("0"));
        QCOMPARE(s->Legend()->text(), QStringLiteral("* = Huijannut pelissä"));
        QCOMPARE(s->LitRow(), -1);
        QVERIFY(s->ClearButton()->isVisible());
        QCOMPARE(s->ClearButton()->text(), QStringLiteral("Tyhjennä"));
    }

    // Qt Test runs clearEmptiesOnlyOnYes once for each row here, with `answer` fetched from the
    // row.
    void clearEmptiesOnlyOnYes_data() {
        QTest::addColumn<bool>("answer");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void clearEmptiesOnlyOnYes() {
        QFETCH(bool, answer);
        auto* s = b_->Screen();
        b_->OpenFromGarage();
        // ScriptHost gives this answer to every question, so it must be set before the click that
        // asks.
        b_->host.answer = answer;
        QTest::mouseClick(s->ClearButton(), Qt::LeftButton);
        // Exactly one question is asked, whatever the answer.
        QCOMPARE(b_->host.questions, QStringList{QStringLiteral("Menetät kaikki ennätykset, oletko täysin varma?")});
        // After a yes, names and scores become empty strings rather than "Ei nimeä". After a no,
        // both columns keep their defaults.
        QCOMPARE(Column(s, &ui::TopTenScreen::NameLabel),
                 QStringList(10, answer ? QString() : QStringLiteral("Ei nimeä")));
        QCOMPARE(Column(s, &ui::TopTenScreen::ScoreLabel), answer ? QStringList(10, QString()) : kDefaultScores);
        // Emptying leaves the place numbers as they are.
        QCOMPARE(Column(s, &ui::TopTenScreen::PlaceLabel).first(), QStringLiteral("1"));
        QVERIFY(s->isVisible());
    }

    void closeHidesAndKeepsTheBoard() {
        auto* s = b_->Screen();
        b_->OpenFromGarage();
        b_->host.answer = true;
        QTest::mouseClick(s->ClearButton(), Qt::LeftButton);
        QTest::mouseClick(s->CloseButton(), Qt::LeftButton);
        QVERIFY(!s->isVisible());
        QVERIFY(!b_->game->Screens().IsVisible(Screen::Topten));
        // The file is looked up in the test's own save folder, so its presence comes from this run
        // alone.
        QVERIFY(QFile::exists(b_->saves.filePath(QStringLiteral("Topten.dat"))));

        // The emptied board is what the next opening reads back.
        QTest::mouseClick(b_->GaragePanel()->TopTenButton(), Qt::LeftButton);
        QVERIFY(s->isVisible());
        // The reopened board still has blank names, so the cleared rows survived the close and
        // were read back.
        QCOMPARE(Column(s, &ui::TopTenScreen::NameLabel), QStringList(10, QString()));
    }

    void finishedCareerIsLitAtItsPlace() {
        Game& game = *b_->game;
        auto& c = game.Career();
        // Each trophy index from 0 to kTrophyCount - 1 is won, so the career counts as finished.
        for (int i = 0; i < kTrophyCount; ++i) c.Trophies.Win(static_cast<Trophy>(i));
        c.DriverTeamName = "Kalle - Kaasu";
        // With cheats used, the stored name gets the " *" that the legend explains.
        c.CheatsUsed = true;
        c.Score = 85;
        // Money, horsepower and race counts are given fixed values, so the board's outcome does
        // not depend on the new career's starting figures.
        c.Money = 0;
        c.Horsepower = 0;
        c.RacesWon = c.RacesLost = 0;
        // One hub tick followed by a sync brings up the board without any click, with the career
        // already entered.
        game.Hub().Tick();
        b_->canvas->SyncAll();

        auto* s = b_->Screen();
        QVERIFY(s->isVisible());
        // 85 beats 80: third place, the rows below move down and the old tenth drops out.
        QCOMPARE(s->LitRow(), 2);
        QCOMPARE(s->NameLabel(2)->text(), QStringLiteral("Kalle - Kaasu *"));
        QCOMPARE(s->ScoreLabel(2)->text(), QStringLiteral("85"));
        // Tracing the insert: 100, 90 stay; 85 goes at index 2; 80 to 20 shift down one; 10 falls
        // off. Index 9 now holds 20.
        QCOMPARE(s->ScoreLabel(9)->text(), QStringLiteral("20"));
        QCOMPARE(s->CurrentName()->text(), QStringLiteral("Kalle - Kaasu *"));
        QCOMPARE(s->CurrentScore()->text(), QStringLiteral("85"));
        // Only the lit row's labels carry role "figure"; every other row's property reads back as
        // an empty string.
        for (int i = 0; i < 10; ++i) {
            const QString role = i == 2 ? QStringLiteral("figure") : QString();
            QCOMPARE(s->NameLabel(i)->property("role").toString(), role);
            QCOMPARE(s->ScoreLabel(i)->property("role").toString(), role);
        }
        // Lit in amber, the others in the plain text colour.
        QCOMPARE(s->NameLabel(2)->palette().color(QPalette::WindowText), QColor(0xf5, 0xa6, 0x23));
        QCOMPARE(s->NameLabel(3)->palette().color(QPalette::WindowText), QColor(0xf0, 0xf0, 0xf0));
    }

private:
    std::unique_ptr<Board> b_;
};

// This static object is built before main runs and adds the class to UiTests; the name given here
// is the one main matches against its first argument.
static kirivo::testing::RegisterUiTest registeredTopTenScreenTest("TopTenScreenTest", [] { return static_cast<QObject*>(new TopTenScreenTest); });
#include "top_ten_screen_test.moc"
