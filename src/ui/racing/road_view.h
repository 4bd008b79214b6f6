#pragma once
// The road view `tie` of the 1000 m race: the road frame of the moment, the
// advertising board going by, and both cars from above with their stickers.
// It holds the keyboard while the race runs and repaints on every tick, so
// every picture it draws is loaded and scaled only once.
#include <QElapsedTimer>
#include <QFont>
#include <QHash>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>

#include "game.h"
#include "racing/long_race.h"
#include "ui/pictures.h"

namespace kirivo::ui {

class RoadView : public QWidget {
public:
    // `keyDown` gets the race keys the player presses on the road.
    RoadView(Game& game, Pictures& pictures, std::function<void(LongRaceKey)> keyDown, QWidget* parent = nullptr);

    // Whether the player holds an arrow down right now.
    bool LeftHeld() const { return leftHeld_; }
    bool RightHeld() const { return rightHeld_; }

    // Whether the two cars are touching, as the player sees it.
    bool CarsTouch() const;

    // Around each tick of the rules' timers: between two ticks the view moves
    // the road, the board and the cars smoothly from where they were shown to
    // where the tick put them, over the `intervalMs` until the next tick. At
    // rest it shows the rules' road frame and places exactly.
    void BeforeTick();
    void AfterTick(int intervalMs);
    // Shows the rules' places as they are, with nothing in between (a new race).
    void Settle();

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    // Where things are drawn: the cars and the board in road units, and how
    // far the scenery has scrolled, in pixels.
    struct Placement {
        double PlayerLeft = 0;
        double PlayerTop = 0;
        double RivalLeft = 0;
        double RivalTop = 0;
        double BoardTop = 0;
        double Scroll = 0;
    };
    Placement Live();
    Placement Shown();
    // 0 just after a tick, 1 when the next one is due (or none is).
    double Progress() const;
    // Scrolls on by the frames the rules moved the road since the last look.
    void FollowFrame();
    void DrawRoad(QPainter& p, double scroll);

    const QPixmap& Frame(int number);
    const QPixmap& Sticker(int sponsor);
    const QPixmap& CarSprite(CarId car);
    const QFont& AdvertFont(const QString& text);
    void DrawStartLine(QPainter& p, double top);
    void DrawBoard(QPainter& p, double top);
    void DrawCar(QPainter& p, CarId car, double left, double top, int sticker, QPoint shake);
    void DrawContact(QPainter& p, const Placement& at);
    // A tab at the top or bottom edge where the rival is, when it is out of sight.
    void DrawRivalMarker(QPainter& p, const Placement& at);

    Game& game_;
    Pictures& pictures_;
    std::function<void(LongRaceKey)> keyDown_;
    std::array<QPixmap, road::kFrames> frames_;
    QPixmap board_;
    QHash<int, QPixmap> sprites_;
    QHash<int, QPixmap> stickers_;
    QHash<QString, QFont> advertFonts_;
    bool leftHeld_ = false;
    bool rightHeld_ = false;

    Placement from_;            // where things were shown when the last tick came
    double scroll_ = 0;         // the scenery's scroll after the last tick
    int frameAtScroll_ = 1;     // the rules' road frame that scroll stands for
    QElapsedTimer sinceTick_;   // not started: nothing in between to show
    int tickMs_ = 0;
    QTimer tween_;              // repaints between ticks that are far apart
};

}  // namespace kirivo::ui
