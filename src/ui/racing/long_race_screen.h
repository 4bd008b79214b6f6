#pragma once
// The 1000 m race screen `pitkä`: the road view down the middle, the start
// lights, the metres left and the nitrous bar on the left, the race card on
// the right, the abort button and the result panel `Tulos`. Two precise
// timers drive the rules' ticks; a tick repaints only what moved.
#include <QHash>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <array>

#include "racing/long_race.h"
#include "ui/game_screen.h"

namespace kirivo::ui {

class RoadView;
class ResultBoard;
class TimeSlipView;

class LongRaceScreen : public GameScreen {
    Q_OBJECT
public:
    LongRaceScreen(const ScreenKit& kit, QWidget* parent);
    void Sync() override;

    RoadView* Road() const { return road_; }
    QLabel* MetresLabel() const { return metres_; }
    QWidget* ResultPanel() const;
    QLabel* WinnerLabel() const;
    QLabel* TimeLabel() const;
    QLabel* TopSpeedLabel() const;
    QLabel* PrizeLabel() const;
    QLabel* ReactionLabel() const;
    QLabel* RecordTimeLabel() const;
    QLabel* RecordSpeedLabel() const;
    QListWidget* BreakdownList() const;
    QPushButton* CloseButton() const;
    QPushButton* AbortButton() const { return abort_; }
    TimeSlipView* SlipView() const { return slip_; }
    QTimer& LightTimer() { return lightTimer_->Timer(); }
    QTimer& RunTimer() { return runTimer_->Timer(); }

    // The race card's heading, line by line: the series, the division, the race.
    QStringList CardHeading() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    // What the last paint showed, so a tick repaints only what changed.
    struct Shown {
        bool Lights = false;
        std::array<Light, 3> Lamps{};
        bool Nitrous = false;
        int NitrousPixels = -1;
    };

    void AfterTick();
    // The per-tick path: the road, the metres, and the lights and nitrous bar when they changed.
    void Refresh();
    void FillResult();
    bool AbortShown() const;
    int NitrousPixels() const;
    const QPixmap& CardCarPicture(CarId car);
    void DrawRaceCard(QPainter& p);

    QPixmap lightBoard_;
    std::array<QPixmap, 3> lamps_;  // black, red, green
    QPixmap nitrous_;
    QHash<int, QPixmap> cardCars_;

    RoadView* road_ = nullptr;
    QLabel* metres_ = nullptr;
    QPushButton* abort_ = nullptr;
    ResultBoard* panel_ = nullptr;
    TimeSlipView* slip_ = nullptr;  // the race's time slip, beside the result

    TimerBinding* lightTimer_ = nullptr;  // the lights and the rival's flying start
    TimerBinding* runTimer_ = nullptr;    // the run
    Shown shown_;
    bool showing_ = false;
    bool resultShowing_ = false;
};

}  // namespace kirivo::ui
