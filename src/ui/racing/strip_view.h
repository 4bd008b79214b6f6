#pragma once
// The strip `katu`: the tarmac seen from above with the two cars, their tyre
// marks and whatever lies on the road. It holds the keyboard while a race runs
// and repaints on every tick, so every picture it draws is scaled only once.
#include <QHash>
#include <QPixmap>
#include <QWidget>
#include <functional>

#include "game.h"
#include "racing/quarter_mile.h"
#include "ui/pictures.h"

namespace kirivo::ui {

class StripView : public QWidget {
public:
    // `keyDown` gets the race keys the player presses on the strip.
    StripView(Game& game, Pictures& pictures, std::function<void(RaceKey)> keyDown, QWidget* parent = nullptr);

    // Whether the player holds the gas (Up) down right now.
    bool GasHeld() const { return gasHeld_; }

    // The car seen from above, nose down, at the strip's car size.
    QPixmap CarSprite(CarId car);

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    const QPixmap& Background(int number);
    const QPixmap& Sticker(int sponsor);
    // A picture scaled to `size`, kept until it is needed at another size.
    struct Scaled {
        QPixmap Source;
        QPixmap Picture;
    };
    const QPixmap& ScaledTo(Scaled& s, QSize size);
    void DrawItem(QPainter& p, const StripItem& item, Scaled& picture);
    void DrawMark(QPainter& p, const StripItem& mark);
    void DrawCar(QPainter& p, CarId car, double left, double top, int sticker);

    Game& game_;
    Pictures& pictures_;
    std::function<void(RaceKey)> keyDown_;
    QHash<int, QPixmap> backgrounds_;
    QHash<int, QPixmap> sprites_;
    QHash<int, QPixmap> stickers_;
    Scaled spill_;
    Scaled debris_;
    Scaled pipe_;
    Scaled hare_[2];
    bool gasHeld_ = false;
};

}  // namespace kirivo::ui
