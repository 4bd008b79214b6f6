// Kirivo: starts the game, or writes the screens to pictures.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFontDatabase>
#include <QIcon>
#include <QStandardPaths>
#include <QTranslator>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "audio/sound_output.h"
#include "common/random.h"
#include "game.h"
#include "shell/game_sound.h"
#include "shell/intro.h"
#include "state/settings_files.h"
#include "ui/application_look.h"
#include "ui/game_window.h"
#include "ui/pictures.h"
#include "ui/qt_host.h"
#include "ui/screenshots.h"

namespace {

// With KIRIVO_STARTUP_TIME set, prints how long it took from the start of the
// program to the first picture on the screen (the intro).
class FirstPaintClock : public QObject {
public:
    explicit FirstPaintClock(const QElapsedTimer& clock) : clock_(clock) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            QCoreApplication::instance()->removeEventFilter(this);
            std::fprintf(stderr, "Kirivo: ensimmäinen ruutu piirretty %lld ms käynnistyksestä\n",
                         static_cast<long long>(clock_.elapsed()));
        }
        return false;
    }

private:
    const QElapsedTimer& clock_;
    bool done_ = false;
};

bool HasArg(int argc, char** argv, const char* name) {
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == name) return true;
    return false;
}

// The game's pictures, sounds and data: beside the program in the build
// folder, or in the installed data folder it was installed with.
QString GameDataDir(const QString& programDir) {
    if (QFileInfo(programDir + QStringLiteral("/kuvat")).isDir()) return programDir;
    const QString installed =
        QDir::cleanPath(programDir + QStringLiteral("/") + QStringLiteral(KIRIVO_DATA_FROM_PROGRAM));
    if (QFileInfo(installed + QStringLiteral("/kuvat")).isDir()) return installed;
    return programDir;
}

// Saves go beside the program when it runs from its own writable folder,
// else (installed, or a read-only folder) to the user's data folder.
QString DefaultSaveDir(const QString& programDir, const QString& dataDir) {
    QFileInfo info(programDir);
    if (dataDir == programDir && info.isDir() && info.isWritable()) return programDir;
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/kirivo");
}

}  // namespace

int main(int argc, char** argv) {
    QElapsedTimer startClock;
    startClock.start();
    // Pictures of the screens need no display.
    if (HasArg(argc, argv, "--screenshot")) qputenv("QT_QPA_PLATFORM", "offscreen");

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Kirivo – kiihdytysautoilun urapeli"));
    parser.addHelpOption();
    parser.addVersionOption();
    QCommandLineOption windowed(QStringLiteral("windowed"), QStringLiteral("Peli ikkunassa (800 × 600)."));
    QCommandLineOption fullscreen(QStringLiteral("fullscreen"),
                                  QStringLiteral("Peli koko näytöllä, kuva skaalattuna kuvasuhde säilyttäen."));
    QCommandLineOption dirOption(QStringLiteral("dir"), QStringLiteral("Kansio tallennuksille ja asetuksille."),
                                 QStringLiteral("KANSIO"));
    QCommandLineOption shotOption(QStringLiteral("screenshot"),
                                  QStringLiteral("Piirtää jokaisen ruudun PNG-kuvaksi kansioon ja lopettaa."),
                                  QStringLiteral("KANSIO"));
    parser.addOption(windowed);
    parser.addOption(fullscreen);
    parser.addOption(dirOption);
    parser.addOption(shotOption);

    // Help, version and bad options are answered without opening a window.
    {
        QCoreApplication probe(argc, argv);
        QCoreApplication::setApplicationVersion(QStringLiteral(KIRIVO_VERSION));
        parser.process(probe);
        if (!parser.isSet(shotOption) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
            qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
            std::fprintf(stderr, "Kirivo: näyttöä ei löydy (DISPLAY puuttuu). Pelin ruudut saa kuviksi valitsimella "
                                 "--screenshot KANSIO.\n");
            return 1;
        }
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kirivo"));
    QApplication::setApplicationVersion(QStringLiteral(KIRIVO_VERSION));
    QTranslator qtFinnish;
    kirivo::ui::GiveApplicationItsLook(app, qtFinnish);

    const QString programDir = QCoreApplication::applicationDirPath();
    const QString dataDir = GameDataDir(programDir);
    const std::filesystem::path gameDir = dataDir.toStdString();
    // The window and the task bar show the desktop entry's icon.
    QApplication::setWindowIcon(QIcon(dataDir + QStringLiteral("/kuvat/kuvake.png")));
    QGuiApplication::setDesktopFileName(QStringLiteral("kirivo"));

    if (parser.isSet(shotOption)) return kirivo::ui::WriteScreenshots(gameDir, parser.value(shotOption)) ? 0 : 1;

    QString saveDir = parser.isSet(dirOption) ? parser.value(dirOption) : DefaultSaveDir(programDir, dataDir);
    if (!QDir().mkpath(saveDir)) {
        std::fprintf(stderr, "Kansiota %s ei voitu luoda.\n", saveDir.toLocal8Bit().constData());
        return 1;
    }

    kirivo::ui::QtHost host;
    kirivo::Random random(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    kirivo::Game game(host, random, gameDir, saveDir.toStdString());

    // Three players share the sound card: menus and music, the race, the intro.
    // The card is opened when a career starts with music or effects on.
    std::unique_ptr<kirivo::SoundPlayer> players[3];
    for (auto& p : players) p = kirivo::CreateSoundPlayer();
    game.Sound().SetPlayers(players[0].get(), players[1].get(), players[2].get());
    game.Sound().SetNoDeviceNotice(
        [] { std::fprintf(stderr, "Kirivo: äänilaitetta ei löytynyt, peli jatkuu ilman ääniä.\n"); });
    players[0]->SetEndOfTrackHandler([&game] { game.Sound().OnTrackEnded(); });

    // The display setting beside the program: 1 plays on the whole screen (the
    // canvas scaled with its aspect kept), anything else in a window. The
    // command line has the last word.
    std::filesystem::path iniFile = gameDir / "setup.ini";
    if (!std::filesystem::exists(iniFile)) iniFile = std::filesystem::path(saveDir.toStdString()) / "setup.ini";
    bool full = kirivo::ReadIniInt(iniFile, "Kirivo", "Ruudun koko", 0) == 1;
    if (parser.isSet(fullscreen)) full = true;
    if (parser.isSet(windowed)) full = false;

    // The game opens on the intro; a key leads on to the start screen.
    game.Intro().Start();

    kirivo::ui::Pictures pictures(gameDir);
    auto* canvas = new kirivo::ui::GameCanvas(game, pictures, host);
    kirivo::ui::GameWindow window(canvas, full);
    host.SetParent(&window);
    QObject::connect(
        canvas, &kirivo::ui::GameCanvas::QuitRequested, &app,
        [&window] {
            // The desktop gets its screen back before the program ends.
            if (window.isFullScreen()) window.showNormal();
            QApplication::quit();
        },
        Qt::QueuedConnection);
    FirstPaintClock firstPaint(startClock);
    // The first paint of whichever widget draws first: in a window the canvas's
    // own screens cover the view and paint in its place.
    if (qEnvironmentVariableIsSet("KIRIVO_STARTUP_TIME")) app.installEventFilter(&firstPaint);
    window.show();

    canvas->SyncAll();

    // Missing files are told over the game's own window.
    QStringList missing = pictures.TakeMissing();
    if (!missing.isEmpty())
        host.Message(("Kuvatiedostoja puuttuu, ruudut näytetään ilman niitä:\n" + missing.join('\n')).toStdString());
    int rc = app.exec();
    for (auto& p : players) p->Close();
    return rc;
}
