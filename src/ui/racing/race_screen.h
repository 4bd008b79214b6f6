#pragma once
// The quarter-mile race screen `tie`: the strip, the light board, the rev
// gauges and extras of the car's console, the nitrous bar, the abort button
// and the result panel `Tulos`. Two precise timers drive the rules' ticks;
// a tick repaints only what moved.
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>

#include "cars/adjustments.h"
#include "racing/quarter_mile.h"
#include "ui/game_screen.h"

namespace kirivo::ui {

class StripView;
class ResultBoard;
class TimeSlipView;

class RaceScreen : public GameScreen {
    Q_OBJECT
public:
    RaceScreen(const ScreenKit& kit, QWidget* parent);

    void Sync() override;

    StripView* Strip() const { return strip_; }
    QWidget* ResultPanel() const;
    QLabel* WinnerLabel() const;
    QLabel* TimeLabel() const;
    QLabel* PrizeLabel() const;
    QLabel* ReactionLabel() const;
    QLabel* TopSpeedLabel() const;
    QLabel* RecordTimeLabel() const;
    QLabel* RecordSpeedLabel() const;
    QListWidget* BreakdownList() const;
    QPushButton* CloseButton() const;
    QPushButton* AbortButton() const { return abort_; }
    TimeSlipView* SlipView() const { return slip_; }
    QTimer& StartTimer() { return startTimer_->Timer(); }
    QTimer& RunTimer() { return runTimer_->Timer(); }

    // The race card's heading as it is drawn: the lines and the type that make
    // it fit the card's width.
    struct CardHeadingLayout {
        QFont Font;
        QStringList Lines;
        int Height = 0;  // pixels, all lines
    };
    static CardHeadingLayout LayOutCardHeading(const QString& heading);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    // What the last paint showed, so a tick repaints only what changed.
    struct Shown {
        bool LightBoard = false;
        std::array<Light, 3> Lights{};
        int Revs = -1;
        GaugeType Gauge = GaugeType::None;
        bool NitrousVisible = false;
        int NitrousPixels = -1;
        bool Cluster = false;
        bool Dice = false;
        bool Wheel = false;
    };

    void AfterTick();
    // The per-tick path: the strip, and the lights, gauges and nitrous bar when they changed.
    void Refresh();
    void FillResult();
    int Revs() const;
    int NitrousPixels() const;
    void DrawNeedle(QPainter& p, int revs) const;
    // The race card: the division and race, both cars, the bottles, the keys.
    void DrawRaceCard(QPainter& p) const;

    QPixmap lightBoard_;
    std::array<QPixmap, 3> lamps_;  // black, red, green
    QPixmap analogue_;
    QPixmap digital_;
    QPixmap digitalBar_;
    QPixmap cluster_;
    QPixmap nitrous_;
    QPixmap dice_;
    QPixmap wheel_;

    StripView* strip_ = nullptr;
    QPushButton* abort_ = nullptr;
    ResultBoard* panel_ = nullptr;
    TimeSlipView* slip_ = nullptr;  // the race's time slip, beside the result

    TimerBinding* startTimer_ = nullptr;  // the lights
    TimerBinding* runTimer_ = nullptr;    // the run
    Shown shown_;
    bool showing_ = false;
    bool resultShowing_ = false;
};

}  // namespace kirivo::ui
