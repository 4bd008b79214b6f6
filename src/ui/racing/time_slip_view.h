#pragma once
// The time slip as the strip's timing box prints it: a strip of thermal paper
// with the strip's name, the date and the race at the head, the two lanes'
// drivers and cars, and a column of figures for each lane.
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "racing/time_slip.h"

namespace kirivo::ui {

class Pictures;

// One printed row of figures: its caption and what each lane reads.
struct SlipRow {
    QString Caption;
    QString Left;   // the player's lane
    QString Right;  // the rival's
    bool Speed = false;  // a speed under the time it belongs to
};

// The rows of a slip: the reaction, every marker's time, and the speeds at
// the eighth and the trap ("—" for what was not run, blank for a lane nobody
// ran in).
std::vector<SlipRow> SlipRows(const TimeSlip& slip);
// A time in hundredths as the slip prints it, always with two decimals ("12,30").
QString SlipTime(int hundredths);
// The line under the figures: who won, the red light or the abort.
QString SlipVerdict(const TimeSlip& slip);

class TimeSlipView : public QWidget {
public:
    TimeSlipView(Pictures& pictures, QWidget* parent);

    // The slip to print; none leaves the paper blank.
    void ShowSlip(const TimeSlip* slip);
    const std::optional<TimeSlip>& Slip() const { return slip_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void PaintSlip(class QPainter& p, const TimeSlip& slip) const;

    Pictures& pictures_;
    QPixmap paper_;
    std::optional<TimeSlip> slip_;
};

}  // namespace kirivo::ui
