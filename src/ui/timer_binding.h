#pragma once
// A rules timer ({Running, IntervalMs}) mirrored into a real QTimer whose tick
// calls back into the rules. Every game timer stands still while a message box
// is open, so no tick runs under a question.
#include <QObject>
#include <QTimer>
#include <functional>

#include "common/rules_timer.h"

namespace kirivo::ui {

class QtHost;

class TimerBinding : public QObject {
public:
    // `tick` runs on each timeout while the rules timer runs.
    TimerBinding(QObject* owner, const RulesTimer& rules, QtHost& host, std::function<void()> tick,
                 Qt::TimerType type = Qt::CoarseTimer);

    // Starts, stops or retunes the QTimer to match the rules.
    void Sync();
    QTimer& Timer() { return timer_; }

private:
    const RulesTimer& rules_;
    QTimer timer_;
};

}  // namespace kirivo::ui
