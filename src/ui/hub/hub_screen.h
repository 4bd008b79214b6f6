#pragma once
// The hub `Kirivo`: the menu column, the money, date and car figures, the
// name field, the career log and the panels drawn over it.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QWidget>
#include <array>

#include "cars/car_id.h"
#include "hub/hub.h"
#include "ui/game_screen.h"
#include "ui/picture_button.h"

namespace kirivo::ui {

class CarGaugeView;

class HubScreen : public GameScreen {
    Q_OBJECT
public:
    HubScreen(const ScreenKit& kit, QWidget* parent);

    void Sync() override;

    PictureButton* Button(HubButton b) const { return buttons_[static_cast<int>(b)]; }
    QLabel* MoneyLabel() const { return money_; }
    QLabel* CarLabel() const { return car_; }
    QPushButton* EditPictureButton() const { return editPicture_; }
    QLabel* DateLabel() const { return date_; }
    QLineEdit* HorsepowerBox() const { return hp_; }
    QLineEdit* NameBox() const { return name_; }
    QLabel* LevelLabel() const { return level_; }
    QLabel* CheaterLabel() const { return cheater_; }
    QListWidget* CareerLog() const { return log_; }
    CarGaugeView* FuelGauge() const { return fuelGauge_; }
    CarGaugeView* TyreGauge() const { return tyreGauge_; }
    QTimer& RefreshTimer() { return refreshTimer_->Timer(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    QLineEdit* AddFigure(int row, const QString& caption, const QString& tooltip = {});

    QPixmap background_;
    std::array<PictureButton*, kHubButtonCount> buttons_{};
    QLabel* money_ = nullptr;
    QLabel* date_ = nullptr;
    QLabel* car_ = nullptr;
    CarId carShown_ = CarId::None;
    int stickerShown_ = 0;  // the sponsor's sticker `tarra` on the car shown
    QString carPictureShown_;  // the picture's name: its own, or one the player painted
    QPushButton* editPicture_ = nullptr;
    QLineEdit* hp_ = nullptr;
    QLineEdit* ratio_ = nullptr;
    QLineEdit* weight_ = nullptr;
    QLineEdit* grip_ = nullptr;
    QLineEdit* consumption_ = nullptr;
    QLineEdit* sponsor_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLabel* level_ = nullptr;
    QLabel* cheater_ = nullptr;
    QLabel* season_ = nullptr;
    QListWidget* log_ = nullptr;
    CarGaugeView* fuelGauge_ = nullptr;
    CarGaugeView* tyreGauge_ = nullptr;
    TimerBinding* refreshTimer_ = nullptr;
};

}  // namespace kirivo::ui
