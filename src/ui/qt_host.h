#pragma once
// The rules' way to the player in the real game: Qt message boxes. While a box
// is open the game's timers stand still, so no tick runs under a question.
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "common/host.h"

namespace kirivo::ui {

class QtHost : public Host {
public:
    explicit QtHost(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }
    // Timers that must pause while a box is open.
    void AddGameTimer(QTimer* timer) { timers_.emplace_back(timer); }

    void Message(const std::string& text) override;
    bool Ask(const std::string& title, const std::string& text) override;

private:
    std::vector<QTimer*> PauseTimers();
    static void ResumeTimers(const std::vector<QTimer*>& paused);

    QPointer<QWidget> parent_;
    std::vector<QPointer<QTimer>> timers_;
};

}  // namespace kirivo::ui
