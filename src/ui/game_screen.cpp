#include "ui/game_screen.h"

#include "ui/widgets.h"

namespace kirivo::ui {

GameScreen::GameScreen(const ScreenKit& kit, QWidget* parent)
    : QWidget(parent), game_(kit.game), pictures_(kit.pictures), host_(kit.host), changed_(kit.changed) {}

void GameScreen::SyncTimers() {
    for (TimerBinding* t : timers_) t->Sync();
}

std::function<void()> GameScreen::Act(std::function<void()> action) {
    return [this, action = std::move(action)] {
        action();
        changed_();
    };
}

QPushButton* GameScreen::AddActionButton(const QString& text, QRect geometry, std::function<void()> action,
                                         const char* objectName) {
    QPushButton* b = AddButton(this, text, geometry, objectName);
    connect(b, &QPushButton::clicked, this, Act(std::move(action)));
    return b;
}

TimerBinding& GameScreen::BindTimer(const RulesTimer& timer, std::function<void()> tick, Qt::TimerType type) {
    auto* binding = new TimerBinding(this, timer, host_, std::move(tick), type);
    timers_.push_back(binding);
    return *binding;
}

}  // namespace kirivo::ui
