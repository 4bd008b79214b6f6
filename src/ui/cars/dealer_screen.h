#pragma once
// The car dealer `Kauppa` ("Autokauppa"): the lot of 106 cars on one page,
// the name and price tag that follows the pointer, the counter with the car
// the player owns, the own edited car's place and the three buttons.
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <functional>

#include "cars/car_catalogue.h"

#include "cars/car_id.h"
#include "ui/game_screen.h"

namespace kirivo::ui {

class LotCar;
class MoneyPlate;

class DealerScreen : public GameScreen {
    Q_OBJECT
public:
    DealerScreen(const ScreenKit& kit, QWidget* parent);

    void Sync() override;

    QWidget* CarWidget(CarId car) const;
    QLabel* NameLabel() const { return name_; }
    QLabel* PriceLabel() const { return price_; }
    // The name and price tag that follows the pointer.
    QWidget* Tag() const { return tag_; }
    QLabel* OwnedCar() const { return owned_; }
    QPushButton* CloseButton() const { return close_; }
    QPushButton* SellButton() const { return sell_; }
    QPushButton* EditorButton() const { return editor_; }
    // The tag's line of the car's power, weight and drive; the player's money.
    QLabel* FactsLabel() const { return facts_; }
    MoneyPlate* Money() const { return money_; }
    // The tag's line of the player's best times with the car, when he has raced it.
    QLabel* BestLabel() const { return best_; }

    // Moves the name and price tag next to the pointer (canvas coordinates).
    void FollowPointer(QPoint at);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* AddHoverButton(const QString& text, QRect geometry, std::function<void()> action);
    void Hovered(CarId car);
    void Clicked(CarId car);

    std::array<LotCar*, kCatalogueSize> cars_{};
    LotCar* own_ = nullptr;
    QLabel* owned_ = nullptr;
    CarId ownedShown_ = CarId::None;
    QString ownShown_;
    QWidget* tag_ = nullptr;
    QPoint pointer_;
    QLabel* name_ = nullptr;
    QLabel* price_ = nullptr;
    QLabel* priceUnit_ = nullptr;
    QLabel* facts_ = nullptr;
    MoneyPlate* money_ = nullptr;
    QLabel* best_ = nullptr;
    QPushButton* close_ = nullptr;
    QPushButton* sell_ = nullptr;
    QPushButton* editor_ = nullptr;
};

}  // namespace kirivo::ui
