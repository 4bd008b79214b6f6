#pragma once
// The game's canvas: every screen on one 800 × 600 surface, the game's timers,
// and the window around it (a plain window, or the whole screen with the
// canvas scaled and the aspect kept).
#include <QGraphicsView>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "game.h"
#include "ui/pictures.h"
#include "ui/qt_host.h"

namespace kirivo::ui {

class HubScreen;
class DealerScreen;
class RaceScreen;
class PointsTableScreen;
class PartsShopScreen;
class AdjustmentsScreen;
class StartScreen;
class SaveDialog;
class TopTenScreen;
class EndScreen;

class GameCanvas : public QWidget {
    Q_OBJECT
public:
    GameCanvas(Game& game, Pictures& pictures, QtHost& host, QWidget* parent = nullptr);

    // Brings every screen in line with the game and reacts to what the last
    // event asked for (quitting, the next music track, the refresh interval).
    void SyncAll();
    HubScreen* Hub() const { return hub_; }
    DealerScreen* Dealer() const { return dealer_; }
    RaceScreen* Race() const { return race_; }
    PointsTableScreen* PointsTables() const { return tables_; }
    PartsShopScreen* PartsShop() const { return shop_; }
    AdjustmentsScreen* Adjustments() const { return adjustments_; }
    StartScreen* Start() const { return start_; }
    SaveDialog* Saves() const { return saves_; }
    TopTenScreen* TopTen() const { return topTen_; }
    EndScreen* End() const { return end_; }
    QTimer& HubTimer() { return hubTimer_; }

signals:
    void QuitRequested();

private:
    Game& game_;
    HubScreen* hub_ = nullptr;
    DealerScreen* dealer_ = nullptr;
    RaceScreen* race_ = nullptr;
    PointsTableScreen* tables_ = nullptr;
    PartsShopScreen* shop_ = nullptr;
    AdjustmentsScreen* adjustments_ = nullptr;
    StartScreen* start_ = nullptr;
    SaveDialog* saves_ = nullptr;
    TopTenScreen* topTen_ = nullptr;
    EndScreen* end_ = nullptr;
    QTimer hubTimer_;
    QTimer soundTimer_;
    QTimer trackStartTimer_;
};

// A top-level window that shows the canvas either at its own size or scaled to
// fill the screen with black bars.
class GameWindow : public QGraphicsView {
    Q_OBJECT
public:
    GameWindow(GameCanvas* canvas, bool fullScreen);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void Fit();
    GameCanvas* canvas_;
};

}  // namespace kirivo::ui
