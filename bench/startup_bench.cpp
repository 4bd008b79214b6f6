// How the game feels beside a bare Qt window, measured in one run on the same
// display: the time to the first frame, the CPU and the wakeups while the
// game sits idle, the memory at the hub after a season, and what a race tick
// with its repaint costs.
//
// The tool starts copies of itself (a bare 800 × 600 window, or the game set
// up as the program sets itself up) and the game program itself, so every
// figure comes from a process that started cold the same way, and reads the
// children's CPU time, context switches and memory from /proc.
//
//   kirivo_startup_bench [--runs N] [--idle-seconds S] [--threads]
//
// Run it on a display (Xvfb is fine) with ALSOFT_DRIVERS=null.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QIcon>
#include <QKeyEvent>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTimer>
#include <QTranslator>
#include <QWidget>
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "audio/sound_output.h"
#include "cars/car_catalogue.h"
#include "cars/dealer.h"
#include "cars/parts_catalogue.h"
#include "cars/parts_shop.h"
#include "common/host.h"
#include "common/random.h"
#include "economy/sponsors.h"
#include "game.h"
#include "hub/hub.h"
#include "hub/hub_menu.h"
#include "racing/points_tables.h"
#include "racing/quarter_mile.h"
#include "shell/game_sound.h"
#include "shell/intro.h"
#include "shell/start_screen.h"
#include "state/career_state.h"
#include "ui/application_look.h"
#include "ui/game_window.h"
#include "ui/pictures.h"
#include "ui/qt_host.h"
#include "ui/racing/race_screen.h"
#include "ui/racing/strip_view.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double MsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// ---------------------------------------------------------------------------
// The children's side.
// ---------------------------------------------------------------------------

// What the children tell the tool, one line at a time on standard output.
void Say(const std::string& line) {
    std::fprintf(stdout, "%s\n", line.c_str());
    std::fflush(stdout);
}

// Marks the first paint of a widget with a line; the tool times its arrival.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(std::function<void()> onPaint) : onPaint_(std::move(onPaint)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            onPaint_();
        }
        return false;
    }

private:
    std::function<void()> onPaint_;
};

// Counts paints, so a tick can wait for the repaint it asked for.
class PaintCounter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
    long count = 0;
};

// Runs the event loop until `done` holds or `timeoutMs` has passed.
bool RunUntil(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs) return false;
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

// Commands from the tool on standard input, one a line.
class Commands : public QObject {
public:
    explicit Commands(std::function<void(const std::string&)> handle)
        : handle_(std::move(handle)), notifier_(STDIN_FILENO, QSocketNotifier::Read) {
        connect(&notifier_, &QSocketNotifier::activated, this, [this] { Read(); });
    }

private:
    void Read() {
        char chunk[256];
        const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (n <= 0) {
            // The tool has gone: so does the child.
            QCoreApplication::exit(0);
            notifier_.setEnabled(false);
            return;
        }
        buffer_.append(chunk, static_cast<std::size_t>(n));
        notifier_.setEnabled(false);  // a long command runs the event loop itself
        for (std::size_t end; (end = buffer_.find('\n')) != std::string::npos;) {
            const std::string line = buffer_.substr(0, end);
            buffer_.erase(0, end + 1);
            handle_(line);
        }
        notifier_.setEnabled(true);
    }

    std::function<void(const std::string&)> handle_;
    QSocketNotifier notifier_;
    std::string buffer_;
};

// A bare Qt window of the game's size: the yardstick.
int RunBareWindow(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.setFixedSize(800, 600);
    FirstPaint firstPaint([] { Say("first-frame"); });
    window.installEventFilter(&firstPaint);
    window.show();
    return app.exec();
}

// The game's boxes are answered at once with "No", so a season runs unattended.
class QuietHost : public kirivo::Host {
public:
    void Message(const std::string& text) override { last = text; }
    bool Ask(const std::string&, const std::string& text) override {
        last = text;
        return false;
    }
    std::string last;
};

// Tick plus repaint times of the quarter-mile race, in microseconds: the time
// on the clock, and the CPU time of the whole process (every thread that
// helped draw), which a busy machine does not inflate.
struct TickTimes {
    std::vector<double> Wall;
    std::vector<double> Cpu;

    static double CpuNow() {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
    }
    // Mean, 99th percentile and worst.
    static std::string Figures(std::vector<double> v) {
        std::sort(v.begin(), v.end());
        double sum = 0;
        for (double s : v) sum += s;
        const std::size_t p99 = static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(v.size()))) - 1;
        std::ostringstream out;
        out << sum / static_cast<double>(v.size()) << ' ' << v[p99] << ' ' << v.back();
        return out.str();
    }
    std::string Summary() const {
        if (Wall.empty()) return "tick 0 0 0 0 0 0 0";
        return "tick " + std::to_string(Wall.size()) + ' ' + Figures(Wall) + ' ' + Figures(Cpu);
    }
};

// The game on a real canvas in a real window, set up the way the program sets
// itself up, driven by the tool's commands: to the start screen with the music
// off, on to the hub, through a season of quarter-mile races.
class GameChild {
public:
    GameChild(const std::filesystem::path& saveDir)
        : random_(20240611),
          game_(host_, random_, KIRIVO_GAME_DIR, saveDir),
          pictures_(std::filesystem::path(KIRIVO_GAME_DIR)) {
        for (auto& p : players_) p = kirivo::CreateSoundPlayer();
        game_.Sound().SetPlayers(players_[0].get(), players_[1].get(), players_[2].get());
        game_.Sound().SetNoDeviceNotice(
            [] { std::fprintf(stderr, "startup bench: no sound device, the game runs silently\n"); });
        players_[0]->SetEndOfTrackHandler([this] { game_.Sound().OnTrackEnded(); });

        game_.Intro().Start();
        canvas_ = new kirivo::ui::GameCanvas(game_, pictures_, qtHost_);
        window_ = std::make_unique<kirivo::ui::GameWindow>(canvas_, false);
        qtHost_.SetParent(window_.get());
        // Every paint of the window, whichever widget of it draws.
        qApp->installEventFilter(&paints_);
        window_->show();
        canvas_->SyncAll();
    }
    ~GameChild() {
        for (auto& p : players_) p->Close();
    }

    // The intro, left with a key as the player leaves it, then the start
    // screen's music switch turned off.
    bool ToStartScreen() {
        if (!RunUntil([this] { return paints_.count > 0; }, 10000)) return false;
        game_.Intro().KeyPressed();
        canvas_->SyncAll();
        if (!RunUntil([this] { return Visible(kirivo::Screen::Alku); }, 5000)) return false;
        game_.StartScreen().SetMusicOn(false);
        canvas_->SyncAll();
        return true;
    }

    // "Aloita peli" and the loading bar on its own timer, as far as the hub.
    bool ToHub() {
        game_.StartScreen().StartGame();
        canvas_->SyncAll();
        return RunUntil([this] { return !game_.StartScreen().Loading() && Visible(kirivo::Screen::Kirivo); }, 20000);
    }

    // A car from the dealer, then ten quarter-mile races with the tank filled
    // before each, then a look at the points tables and back to the hub.
    bool Season(TickTimes& times) {
        kirivo::CareerState& career = game_.Career();
        const kirivo::CarId car = kirivo::FindCarByKey("Picture1");
        Click(kirivo::HubButton::Kauppa);
        // The bench's season is about the screens, not the savings: the car is always affordable.
        career.Money = std::max(career.Money, kirivo::CarModelOf(car).Price + 2000);
        Act([&] { game_.Dealer().ClickCar(car); });
        Act([&] { game_.Dealer().Close(); });
        if (!career.HasCar()) return Fail("no car from the dealer");

        std::array<std::string, kirivo::kPartKindCount> fitted;
        for (int k = 0; k < kirivo::kPartKindCount; ++k) fitted[k] = career.Part(static_cast<kirivo::PartKind>(k));

        for (int race = 0; race < 10; ++race) {
            Repair(fitted);
            if (career.TankRoom > 0) {
                Click(kirivo::HubButton::Sponsori);
                Act([&] { game_.Sponsors().FillUp(); });
                Act([&] { game_.Sponsors().Close(); });
            }
            Click(kirivo::HubButton::Vartti);
            if (!game_.Race().Running())
                return Fail("race " + std::to_string(race + 1) + " did not start: " + host_.last);
            if (!RunRace(times)) return false;
        }
        Click(kirivo::HubButton::Taulukko);
        Act([&] { game_.PointsTables().Close(); });
        return Visible(kirivo::Screen::Kirivo) || Fail("not back on the hub");
    }

private:
    bool Visible(kirivo::Screen s) const { return game_.Screens().IsVisible(s); }
    bool Fail(const std::string& why) {
        std::fprintf(stderr, "startup bench: %s\n", why.c_str());
        return false;
    }

    // A rules action as a screen's button runs it: the action, then the canvas follows.
    void Act(const std::function<void()>& action) {
        action();
        canvas_->SyncAll();
        QCoreApplication::processEvents();
    }
    void Click(kirivo::HubButton button) {
        Act([&] { game_.Hub().Click(button); });
    }

    // A breakdown takes a part for good: the parts shop sells the same one
    // again, fitted at once, before the next race.
    void Repair(const std::array<std::string, kirivo::kPartKindCount>& fitted) {
        kirivo::CareerState& career = game_.Career();
        bool opened = false;
        for (int k = 0; k < kirivo::kPartKindCount; ++k) {
            const std::string& part = fitted[static_cast<std::size_t>(k)];
            if (part.empty() || !career.Part(static_cast<kirivo::PartKind>(k)).empty()) continue;
            if (!opened) {
                Click(kirivo::HubButton::Tekniikka);
                game_.PartsShop().SetAutoInstall(true);
                opened = true;
            }
            Act([&] { game_.PartsShop().SelectItem(kirivo::CategoryOfPart(part), part); });
            Act([&] { game_.PartsShop().Buy(); });
        }
        if (opened) Act([&] { game_.PartsShop().Close(); });
    }

    // One timeout of a race timer, with the repaint it leads to.
    void Tick(QTimer& timer) {
        // The real timer waits while the bench ticks; the tick restarts it, a
        // whole interval away, so it never fires between the bench's ticks.
        timer.stop();
        const long before = paints_.count;
        QMetaObject::invokeMethod(&timer, "timeout", Qt::DirectConnection);
        for (int round = 0; round < 8 && paints_.count == before; ++round) QCoreApplication::processEvents();
    }

    void Key(QWidget* target, Qt::Key key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &release);
    }

    // The lights with the revs held near 20 and the launch at the first allowed
    // tick, the run to the end with every tick timed, then "Sulje".
    bool RunRace(TickTimes& times) {
        auto* screen = canvas_->Get<kirivo::ui::RaceScreen>(kirivo::Screen::Tie);
        kirivo::QuarterMileRace& race = game_.Race();
        const kirivo::QuarterMileRaceState& state = race.State();
        QCoreApplication::processEvents();
        int ticks = 0;
        while (state.StartTimer.Running && ticks < 2000) {
            while (state.Revs < 20) race.KeyDown(kirivo::RaceKey::Up);
            Tick(screen->StartTimer());
            ++ticks;
            if (state.LightTicks >= 65 && state.StartTimer.Running) Key(screen->Strip(), Qt::Key_Space);
        }
        while (state.RunTimer.Running && ticks < 20000) {
            const auto start = Clock::now();
            const double cpuStart = TickTimes::CpuNow();
            Tick(screen->RunTimer());
            times.Cpu.push_back(TickTimes::CpuNow() - cpuStart);
            times.Wall.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
            ++ticks;
            // A car that broke down and stands still is given up, as a player would.
            if (state.AbortVisible && state.PlayerSpeed < 1) screen->AbortButton()->click();
        }
        if (race.Running()) screen->AbortButton()->click();
        if (!state.Result.Visible) return Fail("the race ended without its result panel");
        screen->CloseButton()->click();
        QCoreApplication::processEvents();
        return Visible(kirivo::Screen::Kirivo) || Fail("the race did not go back to the hub: " + host_.last);
    }

    QuietHost host_;
    kirivo::ui::QtHost qtHost_;
    kirivo::Random random_;
    kirivo::Game game_;
    kirivo::ui::Pictures pictures_;
    std::unique_ptr<kirivo::SoundPlayer> players_[3];
    kirivo::ui::GameCanvas* canvas_ = nullptr;
    std::unique_ptr<kirivo::ui::GameWindow> window_;
    PaintCounter paints_;
};

int RunGame(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kirivo"));
    QTranslator qtFinnish;
    kirivo::ui::GiveApplicationItsLook(app, qtFinnish);
    QApplication::setWindowIcon(QIcon(QStringLiteral(KIRIVO_GAME_DIR "/kuvat/kuvake.png")));

    char saveTemplate[] = "/tmp/kirivo-startup-bench-XXXXXX";
    if (!::mkdtemp(saveTemplate)) return 1;
    const std::filesystem::path saveDir = saveTemplate;
    int rc = 1;
    if (GameChild child(saveDir); child.ToStartScreen()) {
        Say("ready start");
        TickTimes times;
        Commands commands([&](const std::string& command) {
            if (command == "hub") {
                Say(child.ToHub() ? "ready hub" : "failed hub");
            } else if (command == "season") {
                const bool ok = child.Season(times);
                Say(times.Summary());
                Say(ok ? "ready season" : "failed season");
            } else if (command == "quit") {
                QCoreApplication::exit(0);
            }
        });
        rc = app.exec();
    }
    std::error_code ec;
    std::filesystem::remove_all(saveDir, ec);
    return rc;
}

// ---------------------------------------------------------------------------
// The tool's side: starting the children and reading them from /proc.
// ---------------------------------------------------------------------------

struct Child {
    pid_t Pid = -1;
    int Output = -1;  // what the child writes (standard output, and standard error when asked)
    int Input = -1;   // the child's standard input
    std::string Buffer;

    void Send(const std::string& line) const {
        const std::string text = line + "\n";
        if (::write(Input, text.data(), text.size()) < 0) std::perror("startup bench: write");
    }
    // Waits up to `graceMs` for the child to end by itself, then ends it.
    void Stop(int graceMs = 0) {
        if (Pid <= 0) return;
        const auto deadline = Clock::now() + std::chrono::milliseconds(graceMs);
        while (::waitpid(Pid, nullptr, WNOHANG) == 0) {
            if (Clock::now() >= deadline) {
                ::kill(Pid, SIGKILL);
                ::waitpid(Pid, nullptr, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        Pid = -1;
        if (Output >= 0) ::close(Output);
        if (Input >= 0) ::close(Input);
        Output = Input = -1;
    }
};

Child Spawn(const std::vector<std::string>& args, bool captureErrors) {
    int out[2];
    int in[2];
    if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(in, O_CLOEXEC) != 0) {
        std::perror("startup bench: pipe");
        std::exit(2);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    if (captureErrors) posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    Child child;
    if (posix_spawn(&child.Pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        std::perror("startup bench: spawn");
        std::exit(2);
    }
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    child.Output = out[0];
    child.Input = in[1];
    return child;
}

// The next line from the child that contains `marker`, with the moment it came.
struct Line {
    std::string Text;
    Clock::time_point At;
};
std::optional<Line> WaitForLine(Child& child, const std::string& marker, int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        for (std::size_t end; (end = child.Buffer.find('\n')) != std::string::npos;) {
            std::string line = child.Buffer.substr(0, end);
            child.Buffer.erase(0, end + 1);
            if (line.find(marker) != std::string::npos) return Line{line, Clock::now()};
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return std::nullopt;
        pollfd fd{child.Output, POLLIN, 0};
        if (::poll(&fd, 1, static_cast<int>(left)) <= 0) continue;
        char chunk[4096];
        const ssize_t n = ::read(child.Output, chunk, sizeof chunk);
        if (n <= 0) return std::nullopt;  // the child has ended
        child.Buffer.append(chunk, static_cast<std::size_t>(n));
    }
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A field of /proc/<pid>/status ("VmRSS", "voluntary_ctxt_switches"), as a number.
long StatusField(const std::string& status, const std::string& name) {
    std::istringstream lines(status);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(name + ":", 0) == 0) return std::strtol(line.c_str() + name.size() + 1, nullptr, 10);
    return 0;
}

// Every thread of a process at one moment: its CPU time and its sleeps.
struct ThreadSample {
    std::string Name;
    double CpuNs = 0;
    long Wakeups = 0;  // voluntary context switches: each is a sleep ended by a wakeup
};
std::map<long, ThreadSample> SampleThreads(pid_t pid) {
    std::map<long, ThreadSample> threads;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(tasks, ec)) {
        const std::string dir = entry.path().string();
        ThreadSample t;
        t.Name = ReadFile(dir + "/comm");
        if (!t.Name.empty() && t.Name.back() == '\n') t.Name.pop_back();
        // schedstat's first figure is the time on the CPU in nanoseconds.
        std::istringstream sched(ReadFile(dir + "/schedstat"));
        sched >> t.CpuNs;
        t.Wakeups = StatusField(ReadFile(dir + "/status"), "voluntary_ctxt_switches");
        threads[std::strtol(entry.path().filename().c_str(), nullptr, 10)] = t;
    }
    return threads;
}

struct Idle {
    double CpuPercent = 0;     // of one core
    double WakeupsPerSecond = 0;
    std::vector<std::pair<std::string, double>> ByThread;  // wakeups a second, busiest first
};

// The child's CPU time and wakeups over `seconds` of doing nothing.
Idle MeasureIdle(pid_t pid, double seconds) {
    const auto before = SampleThreads(pid);
    const auto start = Clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const auto after = SampleThreads(pid);
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    Idle idle;
    double cpuNs = 0;
    long wakeups = 0;
    for (const auto& [tid, now] : after) {
        auto was = before.find(tid);
        const double cpu = now.CpuNs - (was == before.end() ? 0 : was->second.CpuNs);
        const long woke = now.Wakeups - (was == before.end() ? 0 : was->second.Wakeups);
        cpuNs += cpu;
        wakeups += woke;
        if (woke > 0) idle.ByThread.emplace_back(now.Name + " (" + std::to_string(tid) + ")", woke / wall);
    }
    std::sort(idle.ByThread.begin(), idle.ByThread.end(),
              [](const auto& a, const auto& b) { return a.second > b.second; });
    idle.CpuPercent = 100.0 * cpuNs / (wall * 1e9);
    idle.WakeupsPerSecond = wakeups / wall;
    return idle;
}

double RssMb(pid_t pid) {
    return StatusField(ReadFile("/proc/" + std::to_string(pid) + "/status"), "VmRSS") / 1024.0;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Options {
    int Runs = 9;
    double IdleSeconds = 10;
    bool Threads = false;
};

// From the spawn to the child's first-paint line.
std::optional<double> TimeFirstFrame(const std::vector<std::string>& args, const std::string& marker,
                                     std::string* line = nullptr) {
    const auto start = Clock::now();
    Child child = Spawn(args, true);
    auto seen = WaitForLine(child, marker, 30000);
    child.Stop();
    if (!seen) return std::nullopt;
    if (line) *line = seen->Text;
    return MsBetween(start, seen->At);
}

void PrintThreads(const Options& options, const Idle& idle) {
    if (!options.Threads) return;
    for (const auto& [name, rate] : idle.ByThread) std::printf("      %-32s %7.2f wakeups/s\n", name.c_str(), rate);
}

const char* Verdict(bool met) { return met ? "ok" : "OVER"; }

int RunTool(const std::string& self, const Options& options) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "startup bench: no display (run it under Xvfb, e.g. DISPLAY=:98)\n");
        return 2;
    }
    if (!std::getenv("ALSOFT_DRIVERS"))
        std::fprintf(stderr, "startup bench: ALSOFT_DRIVERS is not set; the sound card's own driver is measured\n");
    // The game program writes its first-frame line when this is set.
    ::setenv("KIRIVO_STARTUP_TIME", "1", 1);
    char saveTemplate[] = "/tmp/kirivo-startup-bench-XXXXXX";
    if (!::mkdtemp(saveTemplate)) return 2;
    const std::vector<std::string> bareArgs{self, "--bare"};
    const std::vector<std::string> gameArgs{KIRIVO_GAME_BINARY, "--windowed", "--dir", saveTemplate};

    std::printf("Kirivo against a bare Qt 800 x 600 window, on DISPLAY=%s\n\n",
                std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "(wayland)");

    // The first frame: alternate runs, after one of each that is not counted.
    std::vector<double> bareTimes;
    std::vector<double> gameTimes;
    std::vector<double> gameOwnTimes;
    TimeFirstFrame(bareArgs, "first-frame");
    TimeFirstFrame(gameArgs, "ensimmäinen ruutu");
    for (int run = 0; run < options.Runs; ++run) {
        auto bare = TimeFirstFrame(bareArgs, "first-frame");
        std::string line;
        auto game = TimeFirstFrame(gameArgs, "ensimmäinen ruutu", &line);
        if (!bare || !game) {
            std::fprintf(stderr, "startup bench: a child drew no first frame\n");
            return 1;
        }
        bareTimes.push_back(*bare);
        gameTimes.push_back(*game);
        // "... piirretty N ms käynnistyksestä": the game's own clock, from main().
        const auto ms = line.find(" ms");
        const auto space = line.rfind(' ', ms - 1);
        if (ms != std::string::npos && space != std::string::npos)
            gameOwnTimes.push_back(std::strtod(line.c_str() + space + 1, nullptr));
    }
    std::filesystem::remove_all(saveTemplate);
    const double bareFirst = Median(bareTimes);
    const double gameFirst = Median(gameTimes);
    const double firstRatio = gameFirst / bareFirst;
    std::printf("1. First frame, from process start (median of %d runs)\n", options.Runs);
    std::printf("   bare window   %7.1f ms   (%.1f .. %.1f)\n", bareFirst,
                *std::min_element(bareTimes.begin(), bareTimes.end()),
                *std::max_element(bareTimes.begin(), bareTimes.end()));
    std::printf("   game          %7.1f ms   (%.1f .. %.1f; %.0f ms of it after main() began)\n", gameFirst,
                *std::min_element(gameTimes.begin(), gameTimes.end()),
                *std::max_element(gameTimes.begin(), gameTimes.end()), Median(gameOwnTimes));
    std::printf("   ratio         %7.2f x    target <= 3 x   %s\n\n", firstRatio, Verdict(firstRatio <= 3));

    // The bare window's idle and memory, once it has drawn and settled.
    Child bare = Spawn(bareArgs, false);
    if (!WaitForLine(bare, "first-frame", 30000)) return 1;
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const Idle bareIdle = MeasureIdle(bare.Pid, options.IdleSeconds);
    const double bareRss = RssMb(bare.Pid);
    bare.Stop();

    // The game idle at the start screen and at the hub, the music off.
    Child game = Spawn({self, "--game"}, false);
    if (!WaitForLine(game, "ready start", 60000)) {
        std::fprintf(stderr, "startup bench: the game did not reach the start screen\n");
        return 1;
    }
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const Idle startIdle = MeasureIdle(game.Pid, options.IdleSeconds);
    game.Send("hub");
    if (auto hub = WaitForLine(game, " hub", 60000); !hub || hub->Text != "ready hub") {
        std::fprintf(stderr, "startup bench: the game did not reach the hub\n");
        return 1;
    }
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const Idle hubIdle = MeasureIdle(game.Pid, options.IdleSeconds);
    const double freshHubRss = RssMb(game.Pid);
    std::printf("2. Idle with the music off, over %.0f s (CPU as %% of one core; wakeups: voluntary context "
                "switches of all threads)\n",
                options.IdleSeconds);
    std::printf("   bare window   %6.3f %%   %6.1f wakeups/s\n", bareIdle.CpuPercent, bareIdle.WakeupsPerSecond);
    PrintThreads(options, bareIdle);
    std::printf("   start screen  %6.3f %%   %6.1f wakeups/s   target <= 0.5 %%   %s\n", startIdle.CpuPercent,
                startIdle.WakeupsPerSecond, Verdict(startIdle.CpuPercent <= 0.5));
    PrintThreads(options, startIdle);
    std::printf("   hub           %6.3f %%   %6.1f wakeups/s   target <= 0.5 %%   %s\n", hubIdle.CpuPercent,
                hubIdle.WakeupsPerSecond, Verdict(hubIdle.CpuPercent <= 0.5));
    PrintThreads(options, hubIdle);
    std::printf("\n");

    // A season of races, every run tick timed; then the memory at the hub.
    game.Send("season");
    auto ticks = WaitForLine(game, "tick ", 600000);
    if (auto season = WaitForLine(game, " season", 60000); !ticks || !season || season->Text != "ready season") {
        std::fprintf(stderr, "startup bench: the season did not finish\n");
        return 1;
    }
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const double seasonRss = RssMb(game.Pid);
    game.Send("quit");
    game.Stop(5000);
    const double rssRatio = seasonRss / bareRss;
    std::printf("3. Memory (RSS)\n");
    std::printf("   bare window                %6.1f MB\n", bareRss);
    std::printf("   game, fresh hub            %6.1f MB\n", freshHubRss);
    std::printf("   game, hub after a season   %6.1f MB\n", seasonRss);
    std::printf("   ratio                      %6.2f x    target <= 2.5 x   %s\n\n", rssRatio,
                Verdict(rssRatio <= 2.5));

    long count = 0;
    double wall[3] = {};
    double cpu[3] = {};
    std::istringstream(ticks->Text.substr(ticks->Text.find("tick ") + 5)) >> count >> wall[0] >> wall[1] >> wall[2] >>
        cpu[0] >> cpu[1] >> cpu[2];
    std::printf("4. Quarter-mile race tick plus repaint at 800 x 600 (%ld run ticks of a season)\n", count);
    std::printf("   clock time    mean %6.3f ms   99th percentile %6.3f ms   worst %7.3f ms   target <= 2 ms   %s\n",
                wall[0] / 1000, wall[1] / 1000, wall[2] / 1000, Verdict(wall[1] / 1000 <= 2));
    std::printf("   CPU time      mean %6.3f ms   99th percentile %6.3f ms   worst %7.3f ms   (all threads)\n",
                cpu[0] / 1000, cpu[1] / 1000, cpu[2] / 1000);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--bare") == 0) return RunBareWindow(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--game") == 0) return RunGame(argc, argv);

    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc) options.Runs = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--idle-seconds" && i + 1 < argc) options.IdleSeconds = std::max(1.0, std::atof(argv[++i]));
        else if (arg == "--threads") options.Threads = true;
        else {
            std::fprintf(stderr,
                         "usage: %s [--runs N] [--idle-seconds S] [--threads]\n"
                         "  --threads  also lists the wakeups of every thread that woke\n",
                         argv[0]);
            return 2;
        }
    }
    // The children are started from this very program; /proc knows where it is.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    return RunTool(self, options);
}
