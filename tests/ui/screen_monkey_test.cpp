// The screen monkey: random clicks, hovers and keys on the real canvas on the
// offscreen platform — held gas and arrows, Space, Ctrl, text typed into the
// fields, the questions answered by a coin toss — for a few thousand events
// across every screen. The hub's menu takes it most places (it is curious:
// screens and controls it has not seen yet come first); now and then the
// rules are driven straight into the late screens (a competition, the end of
// the game). After every event each screen's widget must be showing exactly
// when the rules show the screen, and a race must have the canvas to itself;
// a crash fails the program, and an event that never comes back stops it
// with the seed and the last events.
//
// To replay one run: KIRIVO_SCREEN_MONKEY_SEED=<seed> [KIRIVO_SCREEN_MONKEY_EVENTS=<count>]
//   [KIRIVO_SCREEN_MONKEY_TRACE=1] kirivo_ui_tests ScreenMonkeyTest
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTimer>
#include <QtTest>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "cars/adjustments.h"
#include "game.h"
#include "hub/hub.h"
#include "progress_watchdog.h"
#include "racing/bracket.h"
#include "racing/class_competitions.h"
#include "racing/launch_checks.h"
#include "racing/long_race.h"
#include "racing/quarter_mile.h"
#include "racing/world_tour.h"
#include "shell/start_screen.h"
#include "state/end_of_game.h"
#include "ui/game_screen.h"
#include "ui/game_window.h"
#include "ui/hub/hub_screen.h"
#include "ui/racing/long_race_screen.h"
#include "ui/racing/race_screen.h"
#include "ui/screen_table.h"
#include "ui/state/save_dialog.h"
#include "ui/timer_binding.h"
#include "ui_test_support.h"

using namespace kirivo;

namespace {

constexpr const char* kScreenNames[] = {
    "Kirivo", "Talli2", "Tyosto",  "Kauppa", "Edit",     "Tekniikka", "Saadot",  "Taulukko",
    "Spon",   "Lehti",  "Kiskuri", "Editoi", "Veikkaus", "Asetukset", "Tie",     "Pitka",
    "Anim",   "Alku",   "Loppu",   "Topten", "Cup",      "Osa",       "Maailma",
};
static_assert(std::size(kScreenNames) == static_cast<std::size_t>(kScreenCount));

// Stops the program when one event never comes back: a loop without end
// fails loudly instead of holding ctest up until its timeout.
struct Watchdog : testing::ProgressWatchdog {
    explicit Watchdog(std::chrono::seconds limit) : ProgressWatchdog(limit, "screen monkey: no event came back for") {}
    void Doing(const QString& what) { ProgressWatchdog::Doing(what.toStdString()); }
};

class ScreenMonkey {
public:
    ScreenMonkey(std::uint64_t seed, Watchdog& watchdog) : seed_(seed), rng_(seed), watchdog_(watchdog) { Start(); }
    ScreenMonkey(const ScreenMonkey&) = delete;
    ScreenMonkey& operator=(const ScreenMonkey&) = delete;
    ~ScreenMonkey() { LeaveWindow(); }

    // Plays `events` events; the first broken promise comes back as text.
    QString Run(int events) {
        for (int i = 0; i < events; ++i) {
            ++event_;
            if (canvas_->game->Hub().State().QuitRequested) {
                Note(QStringLiteral("(the program is started again)"));
                Start();
            }
            canvas_->host.answer = Chance(0.5);
            Event();
            QCoreApplication::processEvents();
            const QString broken = Mismatch();
            if (!broken.isEmpty()) return broken + QStringLiteral("\n") + Trail();
            for (int s = 0; s < kScreenCount; ++s)
                if (canvas_->game->Screens().IsVisible(static_cast<Screen>(s))) seen_.insert(s);
        }
        ReleaseHeldKeys();
        return {};
    }

    const std::set<int>& Seen() const { return seen_; }

private:
    Game& G() { return *canvas_->game; }
    ui::GameCanvas* Canvas() { return canvas_->canvas.get(); }

    // The program starts on the start screen, races shown at the quickest speed.
    void Start() {
        held_.clear();
        LeaveWindow();
        canvas_.reset();
        canvas_ = std::make_unique<testing::Canvas>(testing::AtStartScreen{}, seed_ + ++runs_);
        // Without a shown window the clicks would reach nothing.
        if (!canvas_->exposed) qFatal("screen monkey: the canvas was never shown");
        // In the game's own window, as the player has it: a key nobody takes
        // goes on up through the window.
        window_ = std::make_unique<ui::GameWindow>(Canvas(), false);
        window_->show();
        if (!QTest::qWaitForWindowExposed(window_.get())) qFatal("screen monkey: the window was never shown");
        window_->activateWindow();
        G().Adjustments().SetComputerSpeed(0);
    }

    // The window gives the canvas back before it goes: the fixture owns it.
    void LeaveWindow() {
        if (!window_) return;
        Canvas()->setParent(nullptr);
        window_.reset();
    }

    int Roll(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }

    void Note(const QString& what) {
        trail_.push_back(QStringLiteral("#%1 %2").arg(event_).arg(what));
        if (trail_.size() > 40) trail_.pop_front();
        watchdog_.Doing(QStringLiteral("seed %1, %2").arg(seed_).arg(trail_.back()));
        if (trace_) {
            QStringList shown;
            for (int s = 0; s < kScreenCount; ++s)
                if (G().Screens().IsVisible(static_cast<Screen>(s))) shown << QString::fromLatin1(kScreenNames[s]);
            std::printf("%s  [%s]\n", qPrintable(trail_.back()), qPrintable(shown.join(' ')));
        }
    }

    QString Trail() const {
        QString out = QStringLiteral("seed %1 (replay: KIRIVO_SCREEN_MONKEY_SEED=%1), the last events:\n").arg(seed_);
        for (const QString& line : trail_) out += QStringLiteral("  ") + line + QStringLiteral("\n");
        return out;
    }

    static QString Describe(QWidget* w) {
        QString name = QString::fromLatin1(w->metaObject()->className());
        if (!w->objectName().isEmpty()) name += QStringLiteral("/") + w->objectName();
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty())
            name += QStringLiteral(" '") + b->text() + QStringLiteral("'");
        return name;
    }

    // Everything the player can see on the canvas, the canvas itself too.
    QList<QWidget*> VisibleWidgets() {
        QList<QWidget*> shown{Canvas()};
        for (QWidget* w : Canvas()->findChildren<QWidget*>())
            if (w->isVisible() && w->window() == Canvas()->window() && !w->rect().isEmpty()) shown.push_back(w);
        return shown;
    }

    // The widget a real click at a canvas point reaches.
    QWidget* At(QPoint point) {
        QWidget* w = Canvas()->childAt(point);
        return w ? w : Canvas();
    }

    // A point inside a widget the player can see, in the canvas's coordinates.
    QPoint PointIn(QWidget* w) {
        const QRect r = w->rect();
        const QPoint local(r.left() + Roll(r.width()), r.top() + Roll(r.height()));
        return w->mapTo(Canvas(), local);
    }

    void Event() {
        // While the timers carry the game on, the monkey mostly waits and presses keys.
        const bool racing = Busy();
        const double weights[] = {
            racing ? 6.0 : 40.0,   // click a widget
            6,                     // click anywhere
            8,                     // hover
            racing ? 25.0 : 12.0,  // a key
            6,                     // type into a field
            racing ? 45.0 : 8.0,   // let the timers run
            1.2,                   // drive the rules on
            racing ? 0.0 : 10.0,   // the hub's menu, where it can be reached
        };
        double total = 0;
        for (double w : weights) total += w;
        double at = std::uniform_real_distribution<double>(0, total)(rng_);
        int kind = 0;
        while (kind + 1 < static_cast<int>(std::size(weights)) && at >= weights[kind]) at -= weights[kind++];
        switch (kind) {
            case 0:
                return ClickWidget();
            case 1:
                return Click(QPoint(Roll(800), Roll(600)));
            case 2:
                return Hover();
            case 3:
                return Key();
            case 4:
                return Type();
            case 5:
                return Wait();
            case 6:
                return DriveRules();
            default:
                return Menu();
        }
    }

    // Mostly a control (a button, a list, a slider, a field), now and then
    // anything at all: a picture, a label, the bare background.
    void ClickWidget() {
        // An open drop-down list takes the next click: on one of its rows, or
        // outside it, which closes it.
        if (QWidget* popup = QApplication::activePopupWidget()) {
            if (Chance(0.2)) {
                Note(QStringLiteral("click outside the open list"));
                popup->close();
                return;
            }
            QList<QWidget*> inside{popup};
            for (QWidget* w : popup->findChildren<QWidget*>())
                if (w->isVisible() && !w->rect().isEmpty()) inside.push_back(w);
            QWidget* chosen = inside[Roll(static_cast<int>(inside.size()))];
            const QPoint point = chosen->mapTo(popup, QPoint(Roll(chosen->width()), Roll(chosen->height())));
            QWidget* target = popup->childAt(point);
            if (!target) target = popup;
            Note(QStringLiteral("click (%1,%2) in the open list on %3")
                     .arg(point.x())
                     .arg(point.y())
                     .arg(Describe(target)));
            QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(popup, point));
            return;
        }
        const QList<QWidget*> shown = VisibleWidgets();
        QList<QWidget*> controls;
        for (QWidget* w : shown)
            if (w->isEnabled() && (qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractSlider*>(w) ||
                                   qobject_cast<QListWidget*>(w) || qobject_cast<QLineEdit*>(w)))
                controls.push_back(w);
        // Curious: a control never clicked before comes first half the time.
        QList<QWidget*> fresh;
        for (QWidget* w : controls)
            if (!clicked_.count(Describe(w))) fresh.push_back(w);
        const QList<QWidget*>& from = !fresh.isEmpty() && Chance(0.5)       ? fresh
                                      : !controls.isEmpty() && Chance(0.75) ? controls
                                                                            : shown;
        Click(PointIn(from[Roll(static_cast<int>(from.size()))]));
    }

    void Click(QPoint point) {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            // A click outside an open list closes it and goes no further.
            Note(QStringLiteral("click outside the open list"));
            popup->close();
            return;
        }
        QWidget* target = At(point);
        clicked_.insert(Describe(target));
        const QPoint local = target->mapFrom(Canvas(), point);
        // The game has no right-click menus of its own; a text field's would
        // only grab the keyboard away from the game.
        const int how = Roll(10);
        Note(QStringLiteral("%1 (%2,%3) on %4")
                 .arg(how == 0 ? QStringLiteral("double click") : QStringLiteral("click"))
                 .arg(point.x())
                 .arg(point.y())
                 .arg(Describe(target)));
        if (how == 0)
            QTest::mouseDClick(target, Qt::LeftButton, {}, local);
        else
            QTest::mouseClick(target, Qt::LeftButton, {}, local);
    }

    void Hover() {
        if (QApplication::activePopupWidget()) return ClickWidget();
        const QList<QWidget*> shown = VisibleWidgets();
        const QPoint point = PointIn(shown[Roll(static_cast<int>(shown.size()))]);
        QWidget* target = At(point);
        Note(QStringLiteral("hover (%1,%2) on %3").arg(point.x()).arg(point.y()).arg(Describe(target)));
        QTest::mouseMove(target, target->mapFrom(Canvas(), point));
    }

    QWidget* KeyTarget() {
        // An open drop-down list has the keyboard.
        if (QWidget* popup = QApplication::activePopupWidget())
            return popup->focusWidget() ? popup->focusWidget() : popup;
        // The window's own focus widget, whether or not the offscreen
        // platform counts the window as the active one.
        QWidget* focus = QApplication::focusWidget();
        if (!focus || focus->window() != Canvas()->window()) focus = Canvas()->window()->focusWidget();
        if (focus && focus->isVisible()) return focus;
        // Nothing focused: the window has the key, as on a real desktop.
        return Canvas()->window();
    }

    void Key() {
        // The race keys are held and let go; the others are struck.
        static const Qt::Key holdable[] = {Qt::Key_Up, Qt::Key_Left, Qt::Key_Right, Qt::Key_Control};
        static const Qt::Key struck[] = {Qt::Key_Space, Qt::Key_Space, Qt::Key_Control,  Qt::Key_Up,     Qt::Key_Down,
                                         Qt::Key_Left,  Qt::Key_Right, Qt::Key_Escape,   Qt::Key_Return, Qt::Key_F2,
                                         Qt::Key_Tab,   Qt::Key_A,     Qt::Key_Backspace};
        QWidget* target = KeyTarget();
        if (!held_.empty() && Chance(0.4)) {
            const Qt::Key key = *std::next(held_.begin(), Roll(static_cast<int>(held_.size())));
            held_.erase(key);
            Note(QStringLiteral("let go of key %1 on %2").arg(key, 0, 16).arg(Describe(target)));
            QTest::keyRelease(target, key);
            return;
        }
        if (Chance(0.35)) {
            const Qt::Key key = holdable[Roll(static_cast<int>(std::size(holdable)))];
            if (held_.insert(key).second) {
                Note(QStringLiteral("hold key %1 on %2").arg(key, 0, 16).arg(Describe(target)));
                QTest::keyPress(target, key);
                return;
            }
        }
        const Qt::Key key = struck[Roll(static_cast<int>(std::size(struck)))];
        Note(QStringLiteral("key %1 on %2").arg(key, 0, 16).arg(Describe(target)));
        QTest::keyClick(target, key);
    }

    void ReleaseHeldKeys() {
        for (Qt::Key key : held_) QTest::keyRelease(KeyTarget(), key);
        held_.clear();
    }

    void Type() {
        QList<QLineEdit*> fields;
        for (QWidget* w : VisibleWidgets())
            if (auto* edit = qobject_cast<QLineEdit*>(w); edit && edit->isEnabled() && !edit->isReadOnly())
                fields.push_back(edit);
        if (fields.isEmpty()) return Key();
        QLineEdit* field = fields[Roll(static_cast<int>(fields.size()))];
        static const QStringList texts = {
            QStringLiteral("vilppiraha"),
            QStringLiteral("vilppiluokat"),
            QStringLiteral("vilppipokaalit"),
            QStringLiteral("vilppikutsu"),
            QStringLiteral("vilppi osat"),
            QStringLiteral("vilppimaailma"),
            QStringLiteral("Kausi1"),
            QStringLiteral("Äijä - Ässät"),
            QStringLiteral("../ulos"),
            QStringLiteral("12a3"),
            QStringLiteral("9999"),
            QStringLiteral("x y z"),
            QStringLiteral("pitkä pitkä pitkä pitkä nimi"),
            QStringLiteral("oma.bmp"),
        };
        const QString text = texts[Roll(static_cast<int>(texts.size()))];
        Note(QStringLiteral("type '%1' into %2").arg(text, Describe(field)));
        QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
        if (Chance(0.7)) field->selectAll();
        TypeText(field, text);
    }

    // Key by key, as a keyboard types it; the letters past ASCII come with their text.
    static void TypeText(QWidget* field, const QString& text) {
        for (QChar c : text) {
            if (c.unicode() < 0x80) {
                QTest::keyClick(field, c.toLatin1());
                continue;
            }
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(field, &press);
            QApplication::sendEvent(field, &release);
        }
    }

    // Time passes: mostly every running timer of the screens comes due at
    // once (a race or the loading bar would take whole seconds of real
    // waiting), now and then a few real milliseconds go by.
    void Wait() {
        if (Chance(0.2)) {
            const int ms = 1 + Roll(8);
            Note(QStringLiteral("wait %1 ms").arg(ms));
            QTest::qWait(ms);
            return;
        }
        // A race goes by a stretch of ticks at a time, between the keys.
        const int ticks = Busy() ? 1 + Roll(12) : 1;
        Note(QStringLiteral("the timers tick %1 times").arg(ticks));
        for (int tick = 0; tick < ticks; ++tick) {
            QList<QPointer<QTimer>> due;
            for (QObject* o : Canvas()->findChildren<QObject*>())
                if (auto* binding = dynamic_cast<ui::TimerBinding*>(o); binding && binding->Timer().isActive())
                    due.push_back(&binding->Timer());
            for (const QPointer<QTimer>& timer : due)
                if (timer && timer->isActive()) QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
        }
    }

    // A race runs, the loading bar fills or the intro plays: the timers carry the game on.
    bool Busy() {
        return G().Race().Running() || G().LongRace().Running() || G().StartScreen().Loading() ||
               G().Screens().IsVisible(Screen::Anim);
    }

    // A button of the hub's menu, clicked where the pointer reaches it: the
    // player's way to every screen.
    // A curious monkey: mostly it goes for a screen it has not seen
    // yet, with a car fit to race (from the rules) when that screen wants one.
    void Menu() {
        if (!G().Screens().IsVisible(Screen::Kirivo)) return ClickWidget();
        struct Way {
            HubButton Button;
            Screen Opens;
            bool WantsCar;
        };
        static const Way ways[] = {
            {HubButton::Tilanne, Screen::Asetukset, false},
            {HubButton::Kauppa, Screen::Kauppa, false},
            {HubButton::Tekniikka, Screen::Tekniikka, true},
            {HubButton::Tyosto, Screen::Tyosto, true},
            {HubButton::Saadot, Screen::Saadot, true},
            {HubButton::Sponsori, Screen::Spon, false},
            {HubButton::Autotalli, Screen::Talli2, false},
            {HubButton::Taulukko, Screen::Taulukko, false},
            {HubButton::Veikkaus, Screen::Veikkaus, false},
            {HubButton::Lehti, Screen::Lehti, false},
            {HubButton::Osa, Screen::Osa, false},
            {HubButton::Pitka, Screen::Pitka, true},
            {HubButton::Vartti, Screen::Tie, true},
            {HubButton::Cup, Screen::Cup, true},
            {HubButton::Visa, Screen::Kiskuri, false},
        };
        std::vector<const Way*> unseen;
        for (const Way& way : ways)
            if (!seen_.count(static_cast<int>(way.Opens))) unseen.push_back(&way);
        QAbstractButton* button = nullptr;
        if (!seen_.count(static_cast<int>(Screen::Editoi)) && Chance(0.1)) {
            button = canvas_->Hub()->EditPictureButton();
        } else if (!unseen.empty() && Chance(0.8)) {
            const Way& way = *unseen[static_cast<std::size_t>(Roll(static_cast<int>(unseen.size())))];
            if (way.WantsCar &&
                (!G().Career().HasCar() || MissingPartRefusal(G().Career()) || G().Career().TankRoom >= 2220))
                return GiveACar();
            button = canvas_->Hub()->Button(way.Button);
        } else {
            button = canvas_->Hub()->Button(static_cast<HubButton>(Roll(kHubButtonCount)));
        }
        const QPoint point = button->mapTo(Canvas(), button->rect().center());
        if (!button->isVisible() || At(point) != button) return ClickWidget();
        Click(point);
    }

    // From the rules: a stock car with a full tank, and the money to run it.
    void GiveACar() {
        static const char* cars[] = {"Picture1", "Picture3", "Picture40", "Picture22", "Picture89"};
        const char* car = cars[Roll(static_cast<int>(std::size(cars)))];
        Note(QStringLiteral("rules: a car %1 and money").arg(QLatin1String(car)));
        G().Career().PartsInventory.clear();
        canvas_->BuyCar(car, 200000);
        G().Career().TankRoom = 0;
        Canvas()->SyncAll();
    }

    // The late screens are far for a monkey: now and then the rules are set
    // going straight to one, as a long career would get there.
    void DriveRules() {
        Game& game = G();
        const bool atHub = game.Screens().IsVisible(Screen::Kirivo) && game.Hub().State().Enabled &&
                           !game.Race().Running() && !game.LongRace().Running() &&
                           !game.Screens().IsVisible(Screen::Alku) && !game.Screens().IsVisible(Screen::Cup);
        if (!atHub) return Wait();
        // Curious here too: the late screens not seen yet come first.
        int drive = Roll(6);
        if (!seen_.count(static_cast<int>(Screen::Maailma)) && Chance(0.4))
            drive = 4;
        else if (!seen_.count(static_cast<int>(Screen::Cup)) && Chance(0.4))
            drive = 1;
        else if (!seen_.count(static_cast<int>(Screen::Loppu)) && Chance(0.4))
            drive = 3;
        switch (drive) {
            case 0:
                return GiveACar();
            case 1: {
                const auto which = static_cast<Competition>(Roll(kCompetitionCount));
                Note(QStringLiteral("rules: into competition %1").arg(static_cast<int>(which)));
                game.Screens().HideOverlapping();
                game.Bracket().EnterCompetition(which);
                break;
            }
            case 2:
                Note(QStringLiteral("rules: the cup opens"));
                game.Hub().ShowCupButton();
                break;
            case 3:
                Note(QStringLiteral("rules: every trophy won"));
                for (int t = 0; t < kTrophyCount; ++t) game.Career().Trophies.Win(static_cast<Trophy>(t));
                break;
            case 4:
                // The classes won open the world tour's map.
                Note(QStringLiteral("rules: the classes won, the map open"));
                for (Trophy t : {Trophy::Pikkupokaali, Trophy::Historicpokaali, Trophy::Takapokaali, Trophy::Etupokaali,
                                 Trophy::Tunepokaali})
                    game.Career().Trophies.Win(t);
                game.ClassCompetitions().Open();
                game.WorldTour().Open();
                break;
            default:
                Note(QStringLiteral("rules: a season nearly over"));
                game.Career().DivisionRacesLeft = 1;
                game.Career().LongRacesLeft = 1;
                break;
        }
        Canvas()->SyncAll();
    }

    // A screen whose widget shows while the rules hide it, or the other way round.
    QString Mismatch() {
        std::set<QWidget*> expected;
        QString out;
        for (int s = 0; s < kScreenCount; ++s) {
            const auto which = static_cast<Screen>(s);
            if (!G().Screens().IsVisible(which)) continue;
            QWidget* w = Canvas()->ScreenWidget(which);
            expected.insert(w);
            if (!w->isVisible())
                out += QStringLiteral("the rules show %1 but its widget is hidden\n").arg(kScreenNames[s]);
        }
        for (ui::GameScreen* w : Canvas()->findChildren<ui::GameScreen*>(Qt::FindDirectChildrenOnly))
            if (w->isVisible() && !expected.count(w))
                out += QStringLiteral("%1 shows though the rules hide its screen\n").arg(Describe(w));
        // A race has the canvas to itself: no screen lies over it to be clicked.
        bool raceBelow = false;
        for (const ui::ScreenEntry& entry : ui::ScreenTable()) {
            const bool shown = G().Screens().IsVisible(entry.Which);
            if (raceBelow && shown)
                out += QStringLiteral("%1 lies over the race\n").arg(kScreenNames[static_cast<int>(entry.Which)]);
            raceBelow = raceBelow || ((entry.Which == Screen::Tie || entry.Which == Screen::Pitka) && shown);
        }
        return out;
    }

    std::uint64_t seed_;
    std::mt19937_64 rng_;
    Watchdog& watchdog_;
    std::unique_ptr<testing::Canvas> canvas_;
    std::unique_ptr<ui::GameWindow> window_;
    int runs_ = 0;
    long event_ = 0;
    std::set<Qt::Key> held_;
    std::deque<QString> trail_;
    std::set<int> seen_;
    std::set<QString> clicked_;  // every control clicked so far, by its description
    // KIRIVO_SCREEN_MONKEY_TRACE=1: every event as it goes, with the screens showing.
    bool trace_ = qEnvironmentVariableIsSet("KIRIVO_SCREEN_MONKEY_TRACE");
};

}  // namespace

class ScreenMonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void randomEventsKeepTheScreensInLineWithTheRules() {
        std::vector<std::uint64_t> seeds = {101, 202, 303, 404};
        int events = 900;
        const QByteArray seed = qgetenv("KIRIVO_SCREEN_MONKEY_SEED");
        const QByteArray count = qgetenv("KIRIVO_SCREEN_MONKEY_EVENTS");
        if (!seed.isEmpty()) seeds = {seed.toULongLong()};
        if (!count.isEmpty()) events = count.toInt();

        // The offscreen platform cannot raise a drop-down list or grab the
        // keyboard for it, and says so every time one opens.
        static QtMessageHandler passOn = nullptr;
        passOn = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (type == QtWarningMsg && text.startsWith(QStringLiteral("This plugin does not support"))) return;
            passOn(type, context, text);
        });
        struct Restore {
            ~Restore() { qInstallMessageHandler(passOn); }
        } restore;

        Watchdog watchdog(std::chrono::seconds(30));
        std::set<int> seen;
        for (std::uint64_t s : seeds) {
            ScreenMonkey monkey(s, watchdog);
            const QString broken = monkey.Run(events);
            QVERIFY2(broken.isEmpty(), qPrintable(broken));
            seen.insert(monkey.Seen().begin(), monkey.Seen().end());
        }
        if (!seed.isEmpty()) return;
        QStringList missed;
        for (int s = 0; s < kScreenCount; ++s)
            if (!seen.count(s)) missed << QString::fromLatin1(kScreenNames[s]);
        QVERIFY2(missed.isEmpty(), qPrintable(QStringLiteral("the monkey never saw ") + missed.join(", ")));
    }

    // What the monkey found, shown on its own: the save dialog lies over every
    // screen, and the hub's race buttons beside it stay within reach. A race
    // that starts there puts the dialog away instead of running under it.
    void aRaceStartedBesideTheSaveDialogPutsItAway() {
        for (HubButton race : {HubButton::Vartti, HubButton::Pitka}) {
            testing::Canvas f;
            QVERIFY(f.exposed);
            QVERIFY(f.BuyCar("Picture1", 4000));
            QTest::mouseClick(f.Hub()->Button(HubButton::Tilanne), Qt::LeftButton);
            QVERIFY(f.Saves()->isVisible());
            auto* button = f.Hub()->Button(race);
            const QPoint at = button->mapTo(f.canvas.get(), button->rect().center());
            QCOMPARE(f.canvas->childAt(at), static_cast<QWidget*>(button));
            QTest::mouseClick(button, Qt::LeftButton);
            QWidget* raceScreen =
                race == HubButton::Vartti ? static_cast<QWidget*>(f.Race()) : static_cast<QWidget*>(f.LongRace());
            QVERIFY(raceScreen->isVisible());
            QVERIFY(!f.Saves()->isVisible());
        }
    }
};

static kirivo::testing::RegisterUiTest registeredScreenMonkeyTest("ScreenMonkeyTest", [] {
    return static_cast<QObject*>(new ScreenMonkeyTest);
});
#include "screen_monkey_test.moc"
