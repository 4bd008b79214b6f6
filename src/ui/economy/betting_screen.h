#pragma once
// The betting coupon `veikkaus`: the printed slip with the five matches, the
// stake and the potential win; when a handed-in coupon is settled, the narrow
// form with the matches alone, turned over one by one.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <array>

#include "cars/car_id.h"
#include "economy/betting.h"
#include "ui/game_screen.h"

namespace kirivo::ui {

class CouponCarButton;
class PickBox;

class BettingScreen : public GameScreen {
    Q_OBJECT
public:
    BettingScreen(const ScreenKit& kit, QWidget* parent);
    void Sync() override;

    QAbstractButton* CarButton(int position) const;
    QLabel* Odds(int position) const { return odds_[static_cast<std::size_t>(position)]; }
    QAbstractButton* Pick(int match) const;
    QLabel* Title() const { return title_; }
    QLineEdit* Stake() const { return stake_; }
    QLineEdit* Win() const { return win_; }
    QPushButton* LowerButton() const { return lower_; }
    QPushButton* RaiseButton() const { return raise_; }
    QPushButton* HandInButton() const { return handIn_; }
    QPushButton* CancelButton() const { return cancel_; }
    QPushButton* InfoButton() const { return info_; }
    QTimer& RevealTimer() { return revealTimer_->Timer(); }
    // The colour a pick box shows.
    QColor PickColour(int match) const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPixmap CarPixmap(CarId car);

    QPixmap coupon_;
    QPixmap settlement_;
    QLabel* title_ = nullptr;
    QLabel* couponName_ = nullptr;
    std::array<CouponCarButton*, kCouponCars> cars_{};
    std::array<CarId, kCouponCars> carsShown_{};
    std::array<QLabel*, kCouponCars> odds_{};
    std::array<PickBox*, kCouponMatches> picks_{};
    QLabel* stakeCaption_ = nullptr;
    QLineEdit* stake_ = nullptr;
    QPushButton* lower_ = nullptr;
    QPushButton* raise_ = nullptr;
    QLabel* winCaption_ = nullptr;
    QLineEdit* win_ = nullptr;
    QPushButton* handIn_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* info_ = nullptr;
    TimerBinding* revealTimer_ = nullptr;
    bool narrow_ = false;
};

}  // namespace kirivo::ui
