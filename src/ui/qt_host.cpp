#include "ui/qt_host.h"

#include <QMessageBox>

namespace kirivo::ui {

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

void QtHost::Message(const std::string& text) {
    auto paused = PauseTimers();
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Kirivo"), QString::fromStdString(text), QMessageBox::Ok,
                    parent_);
    box.exec();
    ResumeTimers(paused);
}

bool QtHost::Ask(const std::string& title, const std::string& text) {
    auto paused = PauseTimers();
    QMessageBox box(QMessageBox::Question, QString::fromStdString(title), QString::fromStdString(text),
                    QMessageBox::Yes | QMessageBox::No, parent_);
    box.setDefaultButton(QMessageBox::No);
    bool yes = box.exec() == QMessageBox::Yes;
    ResumeTimers(paused);
    return yes;
}

}  // namespace kirivo::ui
