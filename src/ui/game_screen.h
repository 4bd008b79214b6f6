#pragma once
// What every screen and panel of the game is: a widget over the rules that
// makes itself match them in Sync(), and hands every event of the player to
// the rules and then to the canvas, which brings all screens in line.
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "game.h"
#include "ui/pictures.h"
#include "ui/timer_binding.h"

namespace kirivo::ui {

class QtHost;

// What a screen is made with.
struct ScreenKit {
    Game& game;
    Pictures& pictures;
    QtHost& host;
    // Runs after every event that may have changed the game: the whole canvas syncs.
    std::function<void()> changed;
};

class GameScreen : public QWidget {
    Q_OBJECT
public:
    GameScreen(const ScreenKit& kit, QWidget* parent);

    // Makes every widget show what the rules hold (while the screen shows).
    virtual void Sync() = 0;
    // Brings the screen's timers in line with the rules, shown or not.
    void SyncTimers();

protected:
    // A rules action for a widget's signal: the action, then the canvas follows.
    std::function<void()> Act(std::function<void()> action);
    // A button that runs `action` when clicked.
    QPushButton* AddActionButton(const QString& text, QRect geometry, std::function<void()> action,
                                 const char* objectName = nullptr);
    // The second press of a double click does nothing (every action button has this).
    void IgnoreDoubleClicks(QWidget* widget);
    // Mirrors a rules timer into a real one whose timeout runs `tick` (wrap it
    // in Act when every tick should bring the whole canvas in line).
    TimerBinding& BindTimer(const RulesTimer& timer, std::function<void()> tick,
                            Qt::TimerType type = Qt::CoarseTimer);
    void Changed() { changed_(); }

    Game& game_;
    Pictures& pictures_;
    QtHost& host_;

private:
    std::function<void()> changed_;
    std::vector<TimerBinding*> timers_;
    QObject* doubleClickFilter_ = nullptr;
};

}  // namespace kirivo::ui
