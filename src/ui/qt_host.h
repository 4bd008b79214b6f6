#pragma once
// The rules' way to the player in the real game: Qt message boxes. While a box
// is open the game's timers stand still, so no tick runs under a question, and
// the screens are brought in line with the rules before the box opens, so a
// box always stands over the screen it speaks about.
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

#include "common/host.h"

namespace kirivo::ui {

class QtHost : public Host {
public:
    explicit QtHost(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }
    // Timers that must pause while a box is open.
    void AddGameTimer(QTimer* timer) { timers_.emplace_back(timer); }
    // Runs before every box: the canvas syncs its screens.
    void SetBeforeBox(std::function<void()> beforeBox) { beforeBox_ = std::move(beforeBox); }

    void Message(const std::string& text) override;
    bool Ask(const std::string& title, const std::string& text) override;

    // A box opened in the middle of a race must not be closed by the Space the
    // player was pressing anyway: for this long after it opens, Space does nothing.
    static constexpr int kKeyGuardMs = 700;

private:
    std::vector<QTimer*> PauseTimers();
    static void ResumeTimers(const std::vector<QTimer*>& paused);
    void BeforeBox();

    QPointer<QWidget> parent_;
    std::vector<QPointer<QTimer>> timers_;
    std::function<void()> beforeBox_;
    bool syncing_ = false;
};

}  // namespace kirivo::ui
