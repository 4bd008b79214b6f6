#pragma once
// The game's canvas: every screen on one 800 × 600 surface, made from the
// screen table and kept in line with the rules after every event; the sound
// updates; and the window around it (a plain window, or the whole screen with
// the canvas scaled and the aspect kept).
#include <QGraphicsView>
#include <QTimer>
#include <QWidget>
#include <array>

#include "game.h"
#include "ui/game_screen.h"
#include "ui/pictures.h"
#include "ui/qt_host.h"

namespace kirivo::ui {

// On the hub this key changes the music to a short track; the hub's tooltip
// and the README name it.
inline constexpr Qt::Key kChangeTrackKey = Qt::Key_F2;

class GameCanvas : public QWidget {
    Q_OBJECT
public:
    GameCanvas(Game& game, Pictures& pictures, QtHost& host, QWidget* parent = nullptr);
    ~GameCanvas() override;

    // Brings every screen in line with the game and reacts to what the last
    // event asked for (quitting).
    void SyncAll();

    // The screen's widget, made the first time it is asked for: a screen the
    // player never opens costs neither time at start nor its pictures' memory.
    GameScreen* ScreenWidget(Screen which) const;
    template <class T>
    T* Get(Screen which) const {
        return static_cast<T*>(ScreenWidget(which));
    }

signals:
    void QuitRequested();

protected:
    // Keys no screen took: on the hub, F2 changes the music.
    void keyPressEvent(QKeyEvent* e) override;

private:
    Game& game_;
    QtHost& host_;
    // Runs the sound players' upkeep only while something sounds.
    void KeepSoundUpkeep();

    ScreenKit kit_;
    mutable std::array<GameScreen*, kScreenCount> screens_{};
    std::array<GameScreen* (*)(const ScreenKit&, QWidget*), kScreenCount> makers_{};
    std::array<Screen, kScreenCount> order_{};  // bottom to top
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
    // A key that finds no focus inside the canvas comes to the window (in the
    // window the canvas is no item of the scene; on the whole screen the scene
    // may have nothing focused): it is the canvas's, the hub's F2 among them.
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Fit();
    GameCanvas* canvas_;
    bool forwardingKey_ = false;  // a key is on its way to the canvas
};

}  // namespace kirivo::ui
