#pragma once
// The player's money on a small plate, for the shops: what there is to spend
// while choosing, without going back to the hub.
#include <QWidget>

namespace kirivo::ui {

class MoneyPlate : public QWidget {
    Q_OBJECT
public:
    explicit MoneyPlate(QWidget* parent);
    void Show(int money);
    int Money() const { return money_; }
    // The figure as the plate writes it: "50000 mk".
    QString Figure() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int money_ = 0;
    bool shown_ = false;
};

}  // namespace kirivo::ui
