#include "ui/game_window.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QScreen>

#include "ui/cars/adjustments_screen.h"
#include "ui/cars/dealer_screen.h"
#include "ui/cars/parts_shop_screen.h"
#include "ui/hub/hub_screen.h"
#include "ui/racing/points_table_screen.h"
#include "ui/racing/race_screen.h"
#include "ui/shell/start_screen.h"
#include "ui/state/end_screen.h"
#include "ui/state/save_dialog.h"
#include "ui/state/saves_layout.h"
#include "ui/state/top_ten_screen.h"

namespace kirivo::ui {
namespace {
constexpr int kSoundUpdateMs = 50;
}

GameCanvas::GameCanvas(Game& game, Pictures& pictures, QtHost& host, QWidget* parent)
    : QWidget(parent), game_(game) {
    setFixedSize(800, 600);
    setWindowTitle(QStringLiteral("Kirivo"));
    hub_ = new HubScreen(game_, pictures, [this] { SyncAll(); }, this);
    dealer_ = new DealerScreen(game_, pictures, [this] { SyncAll(); }, this);
    dealer_->hide();
    tables_ = new PointsTableScreen(game_, pictures, [this] { SyncAll(); }, this);
    tables_->hide();
    shop_ = new PartsShopScreen(game_, pictures, [this] { SyncAll(); }, this);
    shop_->hide();
    adjustments_ = new AdjustmentsScreen(game_, pictures, [this] { SyncAll(); }, this);
    adjustments_->hide();
    race_ = new RaceScreen(game_, pictures, host, [this] { SyncAll(); }, this);
    race_->hide();
    end_ = new EndScreen(game_, pictures, [this] { SyncAll(); }, this);
    end_->hide();
    topTen_ = new TopTenScreen(game_, pictures, [this] { SyncAll(); }, this);
    topTen_->move(saves_layout::kBoard.topLeft());
    topTen_->hide();
    start_ = new StartScreen(game_, pictures, [this] { SyncAll(); }, this);
    start_->hide();
    // A box opened by a loading step (a missing rival file) holds the bar, so no step runs twice.
    host.AddGameTimer(&start_->LoadingTimer());
    saves_ = new SaveDialog(game_, pictures, [this] { SyncAll(); }, this);
    saves_->move(saves_layout::kDialog.topLeft());
    saves_->hide();

    hubTimer_.setInterval(game_.Hub.RefreshIntervalMs);
    connect(&hubTimer_, &QTimer::timeout, this, [this] {
        game_.HubTick();
        SyncAll();
    });
    host.AddGameTimer(&hubTimer_);

    // The music streams on its own; this only passes on "the track ended".
    soundTimer_.setInterval(kSoundUpdateMs);
    connect(&soundTimer_, &QTimer::timeout, this, [this] {
        game_.MenuPlayer().Update();
        game_.RacePlayer().Update();
        game_.IntroPlayer().Update();
        if (game_.TrackStartPending() && !trackStartTimer_.isActive()) trackStartTimer_.start();
    });
    soundTimer_.start();

    trackStartTimer_.setSingleShot(true);
    trackStartTimer_.setInterval(Game::kTrackStartDelayMs);
    connect(&trackStartTimer_, &QTimer::timeout, this, [this] { game_.StartPendingTrack(); });

    SyncAll();
}

void GameCanvas::SyncAll() {
    hub_->setVisible(game_.IsVisible(Screen::Kirivo));
    hub_->Sync();
    dealer_->setVisible(game_.IsVisible(Screen::Kauppa));
    if (game_.IsVisible(Screen::Kauppa)) {
        dealer_->raise();
        dealer_->Sync();
    }
    tables_->setVisible(game_.IsVisible(Screen::Taulukko));
    if (game_.IsVisible(Screen::Taulukko)) {
        tables_->raise();
        tables_->Sync();
    }
    // The parts shop keeps its refresh timer in step while hidden.
    shop_->setVisible(game_.IsVisible(Screen::Tekniikka));
    if (game_.IsVisible(Screen::Tekniikka)) shop_->raise();
    shop_->Sync();
    adjustments_->setVisible(game_.IsVisible(Screen::Saadot));
    if (game_.IsVisible(Screen::Saadot)) {
        adjustments_->raise();
        adjustments_->Sync();
    }
    // The race screen also keeps its timers in step while hidden.
    race_->setVisible(game_.IsVisible(Screen::Tie));
    if (game_.IsVisible(Screen::Tie)) race_->raise();
    race_->Sync();
    // The end of the game, the honour board, the start screen and the save
    // dialog lie over everything else, in this order.
    auto syncOnTop = [this](auto* screen, Screen which) {
        screen->setVisible(game_.IsVisible(which));
        if (game_.IsVisible(which)) screen->raise();
        screen->Sync();
    };
    syncOnTop(end_, Screen::Loppu);
    syncOnTop(topTen_, Screen::Topten);
    syncOnTop(start_, Screen::Alku);
    syncOnTop(saves_, Screen::Asetukset);
    if (game_.Hub.RefreshRunning) {
        if (hubTimer_.interval() != game_.Hub.RefreshIntervalMs) hubTimer_.setInterval(game_.Hub.RefreshIntervalMs);
        if (!hubTimer_.isActive()) hubTimer_.start();
    } else {
        hubTimer_.stop();
    }
    if (game_.QuitRequested()) emit QuitRequested();
}

GameWindow::GameWindow(GameCanvas* canvas, bool fullScreen) : canvas_(canvas) {
    auto* scene = new QGraphicsScene(this);
    scene->addWidget(canvas_);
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

void GameWindow::Fit() {
    // Whole window at 800 × 600 is drawn one to one; bigger ones scale with the aspect kept.
    fitInView(QRectF(0, 0, 800, 600), Qt::KeepAspectRatio);
}

}  // namespace kirivo::ui
