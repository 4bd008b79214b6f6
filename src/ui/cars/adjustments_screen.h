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

#include "game.h"
#include "ui/pictures.h"

namespace kirivo::ui {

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

class AdjustmentsScreen : public QWidget {
    Q_OBJECT
public:
    AdjustmentsScreen(Game& game, Pictures& pictures, std::function<void()> changed, QWidget* parent = nullptr);
    void Sync();

    ChassisSideView* SideView() const { return tausta_; }
    QSlider* FrontClearanceSlider() const { return saato1_; }
    QSlider* RearClearanceSlider() const { return saato2_; }
    QLabel* FrontClearance() const { return maavara1_; }
    QLabel* RearClearance() const { return maavara2_; }
    QSlider* FrontPressureSlider() const { return etupaineSaato_; }
    QSlider* RearPressureSlider() const { return takapaineSaato_; }
    QLabel* FrontPressure() const { return etupaine_; }
    QLabel* RearPressure() const { return takapaine_; }
    QLabel* FrontTyre() const { return eturengas_; }
    QLabel* RearTyre() const { return takarengas_; }
    QSlider* GearSlider() const { return valitykset_; }
    QLabel* GearReadout() const { return valitys_; }
    QSlider* IgnitionSlider() const { return jakaja_; }
    QSlider* BoostSlider() const { return bsaato_; }
    QLabel* BoostReadout() const { return bar_; }
    QSlider* MixtureSlider() const { return seos_; }
    QLineEdit* MixtureReadout() const { return text1_; }
    QSlider* NozzleSlider() const { return suutin_; }
    QPushButton* NitrousCheckButton() const { return ilovarmuus_; }
    QCheckBox* DigitalBox() const { return check1_; }
    QCheckBox* AnalogueBox() const { return check2_; }
    QCheckBox* ConstantRevsBox() const { return check3_; }
    QLabel* GaugeHeading() const { return label9_; }
    QSlider* SpeedSlider() const { return nopeus_; }
    QLabel* SpeedReadout() const { return teksti_; }
    QPushButton* InfoButton() const { return info_; }
    QPushButton* CloseButton() const { return close_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* AddLabel(const QString& text, QRect geometry, int pixelSize, bool bold, const char* role = nullptr);
    QSlider* AddSlider(const char* name, Qt::Orientation orientation, QRect geometry, int min, int max,
                       void (Game::*set)(int));
    QPushButton* AddButton(const QString& text, QRect geometry, std::function<void()> action);
    QCheckBox* AddCheck(const char* name, const QString& text, QRect geometry, void (Game::*click)());
    // The label's text laid over the gap of `caption` after `before`.
    QLabel* AddGapReadout(QLabel* caption, const QString& before, int width);
    void ShowTyre(QLabel* picture, int& shown, int slider);

    Game& game_;
    Pictures& pictures_;
    std::function<void()> changed_;
    QPixmap background_;

    ChassisSideView* tausta_ = nullptr;
    QSlider* saato1_ = nullptr;
    QSlider* saato2_ = nullptr;
    QLabel* maavara1_ = nullptr;
    QLabel* maavara2_ = nullptr;

    QSlider* etupaineSaato_ = nullptr;
    QSlider* takapaineSaato_ = nullptr;
    QLabel* etupaine_ = nullptr;
    QLabel* takapaine_ = nullptr;
    QLabel* eturengas_ = nullptr;
    QLabel* takarengas_ = nullptr;
    int frontTyreShown_ = 0;
    int rearTyreShown_ = 0;

    QSlider* valitykset_ = nullptr;
    QLabel* valitys_ = nullptr;
    QSlider* jakaja_ = nullptr;
    QSlider* bsaato_ = nullptr;
    QLabel* bar_ = nullptr;

    QSlider* seos_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QSlider* suutin_ = nullptr;
    QPushButton* ilovarmuus_ = nullptr;

    QLabel* label9_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QCheckBox* check2_ = nullptr;
    QCheckBox* check3_ = nullptr;
    QSlider* nopeus_ = nullptr;
    QLabel* teksti_ = nullptr;

    QPushButton* info_ = nullptr;
    QPushButton* close_ = nullptr;
};

}  // namespace kirivo::ui
