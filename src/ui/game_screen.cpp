/*
 * The base that every screen shares. It keeps the kit's references and wraps each action so the
 * changed callback runs after it. It also wires action buttons through one double-click filter,
 * made only when first needed, and keeps the timer bindings that SyncTimers walks.
 */
#include "ui/game_screen.h"

#include <QEvent>

#include "ui/widgets.h"

namespace kirivo::ui {
namespace {

// A double click on a button is one press: its second press would otherwise
// buy, sell or pay again at a price the player never saw.
class OnePressPerDoubleClick : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Returning true swallows the event. The second press of a double click then never reaches
        // the button, and only the first press's click is emitted.
        if (event->type() == QEvent::MouseButtonDblClick) return true;
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

GameScreen::GameScreen(const ScreenKit& kit, QWidget* parent)
    : QWidget(parent), game_(kit.game), pictures_(kit.pictures), host_(kit.host), changed_(kit.changed) {}

void GameScreen::SyncTimers() {
    for (TimerBinding* t : timers_) t->Sync();
}

std::function<void()> GameScreen::Act(std::function<void()> action) {
    // The wrapper captures this, so it must not be called once the screen is gone.
    return [this, action = std::move(action)] {
        action();
        changed_();
    };
}

QPushButton* GameScreen::AddActionButton(const QString& text, QRect geometry, std::function<void()> action,
                                         const char* objectName) {
    QPushButton* b = AddButton(this, text, geometry, objectName);
    IgnoreDoubleClicks(b);
    connect(b, &QPushButton::clicked, this, Act(std::move(action)));
    return b;
}

void GameScreen::IgnoreDoubleClicks(QWidget* widget) {
    // One filter per screen, made on first use with the screen as its parent and shared by every
    // widget it is installed on.
    if (!doubleClickFilter_) doubleClickFilter_ = new OnePressPerDoubleClick(this);
    widget->installEventFilter(doubleClickFilter_);
}

TimerBinding& GameScreen::BindTimer(const RulesTimer& timer, std::function<void()> tick, Qt::TimerType type) {
    // timers_ keeps the binding so that SyncTimers reaches it on every sync.
    auto* binding = new TimerBinding(this, timer, host_, std::move(tick), type);
    timers_.push_back(binding);
    return *binding;
}

}  // namespace kirivo::ui
