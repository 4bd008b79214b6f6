#pragma once
// The engine workshop panel `työstö` over the hub: sixteen jobs as check
// boxes with their prices, and its own "Sulje".
#include <QAbstractButton>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <functional>

#include "state/career_state.h"
#include "ui/game_screen.h"

namespace kirivo::ui {

// One job's check box on its plate. A press buys the job; the box never
// toggles itself, its tick is whatever the career says.
class WorkshopJobBox : public QAbstractButton {
    Q_OBJECT
public:
    WorkshopJobBox(std::function<void()> pressed, QWidget* parent);
    void SetCaption(const QString& caption);
    // A line the tooltip shows under the job's own words, asked for when it shows.
    void SetGainSource(std::function<QString()> gain) { gain_ = std::move(gain); }

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    std::function<void()> pressed_;
    std::function<QString()> gain_;
    QFont captionFont_;
    bool wrapped_ = false;
};

class WorkshopPanel : public GameScreen {
    Q_OBJECT
public:
    WorkshopPanel(const ScreenKit& kit, QWidget* parent);
    void Sync() override;

    QAbstractButton* JobBox(WorkshopJob job) const { return jobs_[static_cast<int>(job)]; }
    QPushButton* CloseButton() const { return close_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::array<WorkshopJobBox*, kWorkshopJobCount> jobs_{};
    QPushButton* close_ = nullptr;
};

}  // namespace kirivo::ui
