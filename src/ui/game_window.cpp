#include "ui/game_window.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include "hub/hub.h"
#include "shell/game_sound.h"
#include "ui/screen_table.h"

namespace kirivo::ui {
namespace {
constexpr int kSoundUpdateMs = 50;
}

GameCanvas::GameCanvas(Game& game, Pictures& pictures, QtHost& host, QWidget* parent)
    : QWidget(parent), game_(game), host_(host), kit_{game, pictures, host, [this] { SyncAll(); }} {
    setFixedSize(800, 600);
    setWindowTitle(QStringLiteral("Kirivo"));
    if (auto missing = ScreenWithoutWidget(ScreenTable()))
        qFatal("Kirivo: screen %d has no widget in the screen table", static_cast<int>(*missing));
    std::size_t layer = 0;
    for (const ScreenEntry& entry : ScreenTable()) {
        makers_[static_cast<std::size_t>(entry.Which)] = entry.Make;
        order_[layer++] = entry.Which;
    }

    // A box the rules open stands over the screens as the rules left them.
    host_.SetBeforeBox([this] { SyncAll(); });

    // The music streams on its own; this only passes on "the track ended".
    soundTimer_.setInterval(kSoundUpdateMs);
    connect(&soundTimer_, &QTimer::timeout, this, [this] {
        GameSound& sound = game_.Sound();
        sound.Menu().Update();
        sound.Race().Update();
        sound.Intro().Update();
        if (sound.TrackStartPending() && !trackStartTimer_.isActive()) trackStartTimer_.start();
        KeepSoundUpkeep();
    });

    trackStartTimer_.setSingleShot(true);
    trackStartTimer_.setInterval(GameSound::kTrackStartDelayMs);
    connect(&trackStartTimer_, &QTimer::timeout, this, [this] { game_.Sound().StartPendingTrack(); });

    SyncAll();
}

GameCanvas::~GameCanvas() { host_.SetBeforeBox({}); }

GameScreen* GameCanvas::ScreenWidget(Screen which) const {
    GameScreen*& screen = screens_[static_cast<std::size_t>(which)];
    if (screen == nullptr) {
        auto* self = const_cast<GameCanvas*>(this);
        screen = makers_[static_cast<std::size_t>(which)](self->kit_, self);
        screen->hide();
    }
    return screen;
}

void GameCanvas::KeepSoundUpkeep() {
    GameSound& sound = game_.Sound();
    const bool needed = sound.Menu().Sounding() || sound.Race().Sounding() || sound.Intro().Sounding() ||
                        sound.TrackStartPending() || trackStartTimer_.isActive();
    if (needed && !soundTimer_.isActive()) soundTimer_.start();
    if (needed) return;
    soundTimer_.stop();
    // One last look lets a silent device rest (and hears of a track that just ended).
    sound.Menu().Update();
    sound.Race().Update();
    sound.Intro().Update();
    if (sound.TrackStartPending()) soundTimer_.start();
}

void GameCanvas::SyncAll() {
    bool hidden = false;
    for (Screen which : order_) {
        // A screen not made yet is made when it first shows.
        if (screens_[static_cast<std::size_t>(which)] == nullptr && !game_.Screens().IsVisible(which)) continue;
        GameScreen* screen = ScreenWidget(which);
        screen->SyncTimers();
        if (game_.Screens().IsVisible(which)) {
            screen->setVisible(true);
            screen->raise();
            screen->Sync();
        } else if (!screen->isHidden()) {
            // A screen going away is brought in line once more, so it never
            // comes back showing what it showed when it left.
            screen->Sync();
            screen->hide();
            hidden = true;
        }
    }
    if (hidden) kit_.pictures.ForgetUnheld();
    KeepSoundUpkeep();
    if (game_.Hub().State().QuitRequested) emit QuitRequested();
}

void GameCanvas::keyPressEvent(QKeyEvent* e) {
    if (e->key() == kChangeTrackKey && game_.Screens().IsVisible(Screen::Kirivo) && game_.Hub().State().Enabled) {
        game_.Sound().ChangeTrack();
        return;
    }
    QWidget::keyPressEvent(e);
}

GameWindow::GameWindow(GameCanvas* canvas, bool fullScreen) : canvas_(canvas) {
    auto* scene = new QGraphicsScene(this);
    // Only the whole screen needs the scene to scale the canvas. In the window
    // the canvas sits one to one as a plain child: drawn through the scene,
    // every repaint walked all the widgets of every screen made so far and
    // painted the canvas's layers under the strip, and a race tick cost ten
    // times what it does drawn straight.
    if (fullScreen) {
        scene->addWidget(canvas_);
    } else {
        canvas_->setParent(viewport());
        canvas_->move(0, 0);
        canvas_->show();
    }
    scene->setSceneRect(0, 0, 800, 600);
    setScene(scene);
    setWindowTitle(QStringLiteral("Kirivo"));
    setFrameShape(QFrame::NoFrame);
    setBackgroundBrush(Qt::black);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
    setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    if (fullScreen) {
        // Without a window manager the full-screen request alone leaves the
        // window at its first size, so take the screen's size ourselves too.
        if (QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->geometry());
        showFullScreen();
    } else {
        setFixedSize(800, 600);
    }
}

void GameWindow::resizeEvent(QResizeEvent* e) {
    QGraphicsView::resizeEvent(e);
    Fit();
}

void GameWindow::keyPressEvent(QKeyEvent* e) {
    // A key the canvas let go of comes back up here through its parents, the
    // one sent below among them: nobody wants it, and sending it again would
    // go round for ever.
    if (forwardingKey_) {
        e->ignore();
        return;
    }
    if (canvas_->graphicsProxyWidget() != nullptr) {
        QGraphicsView::keyPressEvent(e);
        if (e->isAccepted()) return;
    }
    forwardingKey_ = true;
    QCoreApplication::sendEvent(canvas_, e);
    forwardingKey_ = false;
}

void GameWindow::Fit() {
    // Whole window at 800 × 600 is drawn one to one; bigger ones scale with the aspect kept.
    fitInView(QRectF(0, 0, 800, 600), Qt::KeepAspectRatio);
}

}  // namespace kirivo::ui
