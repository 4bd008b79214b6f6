#pragma once
// One of the hub's small gauges: the painted dial with its needle, and the
// warning lamp lit when the tank is dry or low, or the tyres are done.
#include <QPixmap>
#include <QString>
#include <QWidget>

#include "hub/car_gauges.h"

namespace kirivo::ui {

class CarGaugeView : public QWidget {
    Q_OBJECT
public:
    CarGaugeView(const QPixmap& face, QWidget* parent);
    void Show(const GaugeReading& reading);
    double Fraction() const { return fraction_; }
    bool LampLit() const { return warning_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPixmap face_;
    double fraction_ = -1;
    bool warning_ = false;
};

}  // namespace kirivo::ui
