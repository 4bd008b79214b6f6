#pragma once
// The intro `Anim`: the slide `Kuva` over the whole black screen, the corner
// picture `Kuva2`, and the slogan printed straight onto the picture in the
// fade's colour. Any key goes on to the start screen.
#include <QFont>
#include <QRect>
#include <QTimer>

#include "ui/game_screen.h"

namespace kirivo::ui {

class IntroScreen : public GameScreen {
    Q_OBJECT
public:
    IntroScreen(const ScreenKit& kit, QWidget* parent);
    void Sync() override;

    QTimer& SlideTimer() { return slideTimer_->Timer(); }
    QTimer& FadeTimer() { return fadeTimer_->Timer(); }
    QTimer& LeaveTimer() { return leaveTimer_->Timer(); }
    // Where the slogan is printed now, as large as its letters reach.
    QRect SloganRect() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void FadeStep();

    QFont sloganFont_;
    TimerBinding* slideTimer_ = nullptr;
    TimerBinding* cornerTimer_ = nullptr;
    TimerBinding* fadeTimer_ = nullptr;
    TimerBinding* leaveTimer_ = nullptr;
};

}  // namespace kirivo::ui
