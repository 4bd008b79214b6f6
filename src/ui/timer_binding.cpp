#include "ui/timer_binding.h"

#include "ui/qt_host.h"

namespace kirivo::ui {

TimerBinding::TimerBinding(QObject* owner, const RulesTimer& rules, QtHost& host, std::function<void()> tick,
                           Qt::TimerType type)
    : QObject(owner), rules_(rules) {
    timer_.setTimerType(type);
    host.AddGameTimer(&timer_);
    connect(&timer_, &QTimer::timeout, this, [this, tick = std::move(tick)] {
        // A timeout left over from before a box closed, after the rules stopped the timer.
        if (!rules_.Running) return Sync();
        tick();
    });
}

void TimerBinding::Sync() {
    if (rules_.Running) {
        if (timer_.interval() != rules_.IntervalMs) timer_.setInterval(rules_.IntervalMs);
        if (!timer_.isActive()) timer_.start();
    } else if (timer_.isActive()) {
        timer_.stop();
    }
}

}  // namespace kirivo::ui
