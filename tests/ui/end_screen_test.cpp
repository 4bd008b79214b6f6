// The end screen on the offscreen platform: the closing text of the level,
// the line for a career that missed the board, quitting only on a yes, and
// carrying on a level up.
#include <QSignalSpy>
#include <QtTest>

#include "game.h"
#include "hub/hub.h"
#include "state/end_of_game.h"
#include "ui/game_window.h"
#include "ui/state/end_screen.h"
#include "ui/state/top_ten_screen.h"
#include "ui_test_support.h"

using namespace kirivo;

namespace {

// A career at `difficulty` that has just won its tenth trophy with `score`
// points and nothing else.
struct Finish : testing::Canvas {
    Finish(int difficulty, int score) : Canvas(difficulty) {
        auto& c = game->Career();
        for (int i = 0; i < kTrophyCount; ++i) c.Trophies.Win(static_cast<Trophy>(i));
        c.Score = score;
        c.Money = 0;
        c.Horsepower = 0;
        c.RacesWon = c.RacesLost = 0;
        game->Hub().Tick();
        canvas->SyncAll();
    }
    ui::EndScreen* Screen() const { return End(); }
};

}  // namespace

class EndScreenTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheLevelsTextAndWhetherTheBoardWasMissed_data() {
        QTest::addColumn<int>("difficulty");
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<bool>("missed");
        const QString easiest = QStringLiteral("Onneksi olkoon. Olet läpäissyt kirivopelin helpoimman tason.");
        // The default board's last place holds 10.
        QTest::newRow("Aloittelija, below the board") << 0 << 5 << easiest << true;
        QTest::newRow("Normaali, on the board") << 1 << 95 << QStringLiteral("Onneksi olkoon erittäin paljon!!") << false;
        QTest::newRow("Ammattilainen, top") << 2 << 500 << QStringLiteral("Todella mahtavaa!!!") << false;
        QTest::newRow("Mahdoton, equal to the last") << 3 << 10 << easiest << true;
    }
    void showsTheLevelsTextAndWhetherTheBoardWasMissed() {
        QFETCH(int, difficulty);
        QFETCH(int, score);
        QFETCH(QString, opening);
        QFETCH(bool, missed);
        Finish f(difficulty, score);
        QVERIFY(f.saves.isValid());
        QVERIFY(f.exposed);
        auto* s = f.Screen();
        QVERIFY(s->isVisible());
        QCOMPARE(s->geometry(), QRect(0, 0, 800, 600));
        QCOMPARE(s->Title()->text(), QStringLiteral("Olet läpäissyt kaikki kilpailut"));
        QCOMPARE(s->ClosingText()->text(), QString::fromStdString(f.game->EndOfGame().State().Text));
        QVERIFY2(s->ClosingText()->text().startsWith(opening), qPrintable(s->ClosingText()->text()));
        QCOMPARE(s->MissedLine()->isVisible(), missed);
        QCOMPARE(s->MissedLine()->text(), QStringLiteral("Harmi, et päässyt kunnialistalle.."));
        // The whole text fits its panel, however long the level's words are.
        const QLabel* text = s->ClosingText();
        QVERIFY(text->heightForWidth(text->width()) <= text->height());
        // The board stands beside the text, over the end screen.
        auto* board = f.TopTen();
        QVERIFY(board->isVisible());
        QWidget* atCentre = f.canvas->childAt(board->geometry().center());
        QVERIFY(atCentre == board || board->isAncestorOf(atCentre));
    }

    void quitAsksAndEndsOnlyOnYes() {
        Finish f(0, 5);
        auto* s = f.Screen();
        QSignalSpy quit(f.canvas.get(), &ui::GameCanvas::QuitRequested);
        f.host.answer = false;
        QTest::mouseClick(s->QuitButton(), Qt::LeftButton);
        QCOMPARE(f.host.questions, QStringList{QStringLiteral("Menetät kaiken, oletko täysin varma?")});
        QCOMPARE(quit.count(), 0);
        QVERIFY(s->isVisible());

        f.host.answer = true;
        QTest::mouseClick(s->QuitButton(), Qt::LeftButton);
        QCOMPARE(quit.count(), 1);
    }

    void continueGoesBackToTheHubALevelUp() {
        Finish f(0, 5);
        auto* s = f.Screen();
        QCOMPARE(s->ContinueButton()->text(), QStringLiteral("Jatka pelaamista eri tasolla"));
        QTest::mouseClick(s->ContinueButton(), Qt::LeftButton);
        QVERIFY(!s->isVisible());
        QVERIFY(!f.TopTen()->isVisible());
        QCOMPARE(f.game->Career().Difficulty, 1);
        QVERIFY(f.game->Hub().State().Enabled);
    }
};

static kirivo::testing::RegisterUiTest registeredEndScreenTest("EndScreenTest", [] { return static_cast<QObject*>(new EndScreenTest); });
#include "end_screen_test.moc"
