// The intro on the offscreen platform: the slogan printed over the slide in
// the fade's colour, and a key that leads on to the start screen, whose
// "Intro" brings the intro back; after it the keys are the game's again.
#include <QPushButton>
#include <QWindow>
#include <QtTest>
#include <memory>

#include "game.h"
#include "shell/game_sound.h"
#include "shell/intro.h"
#include "shell/start_screen.h"
#include "ui/game_window.h"
#include "ui/hub/hub_screen.h"
#include "ui/shell/intro_screen.h"
#include "ui/shell/start_screen.h"
#include "ui_test_support.h"

using namespace kirivo;

namespace {

// How many pixels of `area` are exactly `colour`, and the brightest grey of the area.
struct Greys {
    int exact = 0;
    int brightest = 0;
};
Greys CountGreys(const QImage& image, const QRect& area, QRgb colour) {
    Greys g;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb px = image.pixel(x, y);
            if ((px & 0xFFFFFF) == (colour & 0xFFFFFF)) ++g.exact;
            if (qRed(px) == qGreen(px) && qGreen(px) == qBlue(px)) g.brightest = std::max(g.brightest, qRed(px));
        }
    return g;
}

}  // namespace

class IntroScreenTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        f_ = std::make_unique<testing::Canvas>(testing::AtStartScreen{}, 5);
        QVERIFY(f_->exposed);
        f_->game->Intro().Start();
        f_->canvas->SyncAll();
        screen_ = f_->Intro();
    }
    void cleanup() { f_.reset(); }

    void theSloganIsPrintedInTheFadesColour() {
        QVERIFY(screen_->isVisible());
        QVERIFY(!f_->Start()->isVisible());
        QVERIFY(screen_->SlideTimer().isActive());
        QCOMPARE(screen_->SlideTimer().interval(), 2000);

        // The first slide, half way up from black: its letters are that grey
        // and nothing of the black screen under them is brighter.
        Intro& intro = f_->game->Intro();
        intro.SlideTick();
        for (int i = 0; i < 224 + 112; ++i) intro.FadeStep();
        QCOMPARE(intro.State().Colour, (FadeColour{0x70, 0x70, 0x70}));
        f_->canvas->SyncAll();
        QVERIFY(screen_->FadeTimer().isActive());
        const QRect slogan = screen_->SloganRect();
        QCOMPARE(slogan.topLeft(), QPoint(248, 298));
        Greys half = CountGreys(screen_->grab().toImage(), slogan, qRgb(0x70, 0x70, 0x70));
        QVERIFY2(half.exact > 100, qPrintable(QString::number(half.exact)));
        QCOMPARE(half.brightest, 0x70);

        // All the way up, and on a picture at the top of the screen from the second slide on.
        for (int i = 0; i < 112; ++i) intro.FadeStep();
        intro.SlideTick();
        for (int i = 0; i < 2 * 224; ++i) intro.FadeStep();
        f_->canvas->SyncAll();
        QCOMPARE(screen_->SloganRect().topLeft(), QPoint(248, 18));
        Greys full = CountGreys(screen_->grab().toImage(), screen_->SloganRect(), qRgb(0xE0, 0xE0, 0xE0));
        QVERIFY2(full.exact > 100, qPrintable(QString::number(full.exact)));
        QVERIFY(!screen_->FadeTimer().isActive());
    }

    void aKeyLeadsToTheStartScreenAndIntroBringsItBack() {
        // Keys go in through the window, to whatever has the focus there.
        QWindow* window = f_->canvas->windowHandle();
        f_->canvas->activateWindow();
        QTRY_VERIFY(screen_->hasFocus());
        QTest::keyClick(window, Qt::Key_Space);
        QVERIFY(!screen_->SlideTimer().isActive());
        QVERIFY(screen_->LeaveTimer().isActive());
        QVERIFY(screen_->isVisible());  // the end picture for a second
        QTRY_VERIFY_WITH_TIMEOUT(f_->Start()->isVisible(), 3000);
        QVERIFY(!screen_->isVisible());

        QTest::mouseClick(f_->Start()->IntroButton(), Qt::LeftButton);
        QVERIFY(screen_->isVisible());
        QVERIFY(!f_->Start()->isVisible());
        QCOMPARE(f_->game->Intro().State().Slide, 0);
        QVERIFY(screen_->SlideTimer().isActive());
        QTRY_VERIFY(screen_->hasFocus());
        QTest::keyClick(window, Qt::Key_A);
        QTRY_VERIFY_WITH_TIMEOUT(f_->Start()->isVisible(), 3000);

        // The intro gone, its keys are the game's again: on the hub F2 changes the music.
        f_->game->Sound().SetSwitches({true, false});
        f_->game->StartScreen().NewCareer("Pelaaja", 1, 1980);
        f_->canvas->SyncAll();
        QVERIFY(f_->Hub()->isVisible());
        f_->random.Script({0.999});
        QTest::keyClick(window, ui::kChangeTrackKey);
        QCOMPARE(f_->random.ScriptedLeft(), 0u);
        QVERIFY(QString::fromStdString(f_->menu.ModulePath()).endsWith(QStringLiteral("Musa/lyhyt5.mo3")));
        QVERIFY(f_->menu.ModulePlaying());
        QVERIFY(f_->host.messages.isEmpty());
    }

private:
    std::unique_ptr<testing::Canvas> f_;
    ui::IntroScreen* screen_ = nullptr;
};

static kirivo::testing::RegisterUiTest registeredIntroScreenTest("IntroScreenTest", [] { return static_cast<QObject*>(new IntroScreenTest); });
#include "intro_screen_test.moc"
