#pragma once
// The adjustments screen `Säädöt` ("Autosi säädöt"): sliders, read-outs, the
// side view, the nitrous settings, the gauge boxes and the computer speed.
#include <QCheckBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QWidget>
#include <functional>

#include "cars/adjustments.h"
#include "cars/tuning_preview.h"
#include "ui/game_screen.h"

namespace kirivo::ui {

class FigureChangeView;

// The side view `Tausta`: the wheel pair and the body over the backdrop the
// background paints, the body raised by the clearance.
class ChassisSideView : public QWidget {
    Q_OBJECT
public:
    ChassisSideView(Pictures& pictures, std::function<void()> clicked, QWidget* parent);
    // The artwork numbers are the masks; the picture after each is the image.
    void Show(int wheelArt, int bodyArt, int bodyLift);
    int WheelArt() const { return wheelArt_; }
    int BodyArt() const { return bodyArt_; }
    int BodyLift() const { return bodyLift_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    // The image with its alpha taken from the mask, made once per picture.
    const QImage& Masked(const QString& stem, int art, QSize size);

    Pictures& pictures_;
    std::function<void()> clicked_;
    QHash<QString, QImage> masked_;
    int wheelArt_ = 0;
    int bodyArt_ = 0;
    int bodyLift_ = 0;
};

// A slider that reports a move once the player has made it: a drag, or a
// press held on the groove, when the button comes up; each key or wheel step
// at once. What a move sets may answer with a message box, and a box opened
// in the middle of a drag would take the release and leave the slider
// following the pointer.
class OneMoveSlider : public QSlider {
    Q_OBJECT
public:
    OneMoveSlider(Qt::Orientation orientation, std::function<void(int)> moved, QWidget* parent);
    // Whether the player holds the slider now: what it shows is theirs until the release.
    bool Held() const { return held_; }

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    std::function<void(int)> moved_;
    bool held_ = false;
    int valueAtPress_ = 0;
};

class AdjustmentsScreen : public GameScreen {
    Q_OBJECT
public:
    AdjustmentsScreen(const ScreenKit& kit, QWidget* parent);
    void Sync() override;

    ChassisSideView* SideView() const { return sideView_; }
    QSlider* FrontClearanceSlider() const { return frontClearanceSlider_; }
    QSlider* RearClearanceSlider() const { return rearClearanceSlider_; }
    QLabel* FrontClearance() const { return frontClearance_; }
    QLabel* RearClearance() const { return rearClearance_; }
    QSlider* FrontPressureSlider() const { return frontPressureSlider_; }
    QSlider* RearPressureSlider() const { return rearPressureSlider_; }
    QLabel* FrontPressure() const { return frontPressure_; }
    QLabel* RearPressure() const { return rearPressure_; }
    QLabel* FrontTyre() const { return frontTyre_; }
    QLabel* RearTyre() const { return rearTyre_; }
    QSlider* GearSlider() const { return gearSlider_; }
    QLabel* GearReadout() const { return gearReadout_; }
    QSlider* IgnitionSlider() const { return ignitionSlider_; }
    QSlider* BoostSlider() const { return boostSlider_; }
    QLabel* BoostReadout() const { return boostReadout_; }
    QSlider* MixtureSlider() const { return mixtureSlider_; }
    QLineEdit* MixtureReadout() const { return mixtureReadout_; }
    QSlider* NozzleSlider() const { return nozzleSlider_; }
    QPushButton* NitrousCheckButton() const { return nitrousCheck_; }
    QCheckBox* DigitalBox() const { return digitalBox_; }
    QCheckBox* AnalogueBox() const { return analogueBox_; }
    QCheckBox* ConstantRevsBox() const { return constantRevsBox_; }
    QLabel* GaugeHeading() const { return gaugeHeading_; }
    QSlider* SpeedSlider() const { return speedSlider_; }
    QLabel* SpeedReadout() const { return speedReadout_; }
    QPushButton* InfoButton() const { return info_; }
    QPushButton* CloseButton() const { return close_; }
    // The car's figures as the sliders leave them, with the change since the screen opened.
    FigureChangeView* Figures() const { return figures_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSlider* AddSlider(const char* name, Qt::Orientation orientation, QRect geometry, int min, int max,
                       void (Adjustments::*set)(int));
    void PlaceSlider(QSlider* slider, const char* name, QRect geometry, int min, int max);
    QCheckBox* AddCheck(const char* name, const QString& text, QRect geometry, void (Adjustments::*click)());
    // The label's text laid over the gap of `caption` after `before`.
    QLabel* AddGapReadout(QLabel* caption, const QString& before, int width);
    void ShowTyre(QLabel* picture, int& shown, int slider);
    void SyncFigures();

    ChassisSideView* sideView_ = nullptr;
    QSlider* frontClearanceSlider_ = nullptr;
    QSlider* rearClearanceSlider_ = nullptr;
    QLabel* frontClearance_ = nullptr;
    QLabel* rearClearance_ = nullptr;

    QSlider* frontPressureSlider_ = nullptr;
    QSlider* rearPressureSlider_ = nullptr;
    QLabel* frontPressure_ = nullptr;
    QLabel* rearPressure_ = nullptr;
    QLabel* frontTyre_ = nullptr;
    QLabel* rearTyre_ = nullptr;
    int frontTyreShown_ = 0;
    int rearTyreShown_ = 0;

    QSlider* gearSlider_ = nullptr;
    QLabel* gearReadout_ = nullptr;
    QSlider* ignitionSlider_ = nullptr;
    OneMoveSlider* boostSlider_ = nullptr;
    QLabel* boostReadout_ = nullptr;

    QSlider* mixtureSlider_ = nullptr;
    QLineEdit* mixtureReadout_ = nullptr;
    QSlider* nozzleSlider_ = nullptr;
    QPushButton* nitrousCheck_ = nullptr;

    QLabel* gaugeHeading_ = nullptr;
    QCheckBox* digitalBox_ = nullptr;
    QCheckBox* analogueBox_ = nullptr;
    QCheckBox* constantRevsBox_ = nullptr;
    QSlider* speedSlider_ = nullptr;
    QLabel* speedReadout_ = nullptr;

    QPushButton* info_ = nullptr;
    QPushButton* close_ = nullptr;

    FigureChangeView* figures_ = nullptr;
    CarFigures opened_;       // the figures when the screen last opened
    bool openedKnown_ = false;
};

}  // namespace kirivo::ui
