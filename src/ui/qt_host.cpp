/*
 * Shows the game's blocking message boxes and yes/no boxes. Before each box it runs the beforeBox_
 * hook, stops the timers in timers_ that are running, and restarts only those after the box
 * closes. Each box and its children get a key guard against a leftover Space.
 */
#include "ui/qt_host.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMessageBox>

namespace kirivo::ui {
namespace {

// Swallows the Space the player is still pressing when a box opens, and a
// held Space's repeats, so the box is read before it goes.
class RaceKeyGuard : public QObject {
public:
    // The clock starts when the guard is made, which is when the box is being set up.
    explicit RaceKeyGuard(QObject* parent) : QObject(parent) { opened_.start(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease ||
            event->type() == QEvent::ShortcutOverride) {
            auto* key = static_cast<QKeyEvent*>(event);
            // Space is swallowed while it repeats or within kKeyGuardMs of opening; every other
            // key passes through.
            if (key->key() == Qt::Key_Space && (key->isAutoRepeat() || opened_.elapsed() < QtHost::kKeyGuardMs))
                return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QElapsedTimer opened_;
};

void GuardKeys(QMessageBox& box) {
    auto* guard = new RaceKeyGuard(&box);
    box.installEventFilter(guard);
    // The children are filtered too, because key presses go to the focused button inside the box.
    for (QWidget* child : box.findChildren<QWidget*>()) child->installEventFilter(guard);
}

}  // namespace

// Only timers that are running are stopped and returned, so a timer that was already stopped stays
// stopped after the box.
std::vector<QTimer*> QtHost::PauseTimers() {
    std::vector<QTimer*> paused;
    for (auto& t : timers_) {
        if (t && t->isActive()) {
            t->stop();
            paused.push_back(t);
        }
    }
    return paused;
}

void QtHost::ResumeTimers(const std::vector<QTimer*>& paused) {
    for (QTimer* t : paused) t->start();
}

void QtHost::BeforeBox() {
    // syncing_ stops the hook from running again if it leads to another box while it runs.
    if (!beforeBox_ || syncing_) return;
    syncing_ = true;
    beforeBox_();
    syncing_ = false;
}

void QtHost::Message(const std::string& text) {
    BeforeBox();
    auto paused = PauseTimers();
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Kirivo"), QString::fromStdString(text), QMessageBox::Ok,
                    parent_);
    GuardKeys(box);
    box.exec();
    ResumeTimers(paused);
}

bool QtHost::Ask(const std::string& title, const std::string& text) {
    BeforeBox();
    auto paused = PauseTimers();
    QMessageBox box(QMessageBox::Question, QString::fromStdString(title), QString::fromStdString(text),
                    QMessageBox::Yes | QMessageBox::No, parent_);
    // No is the default, so Enter alone does not agree.
    box.setDefaultButton(QMessageBox::No);
    GuardKeys(box);
    const bool yes = box.exec() == QMessageBox::Yes;
    ResumeTimers(paused);
    return yes;
}

}  // namespace kirivo::ui
