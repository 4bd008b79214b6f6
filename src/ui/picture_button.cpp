#include "ui/picture_button.h"

#include <QMouseEvent>
#include <QPainter>

namespace kirivo::ui {

PictureButton::PictureButton(QPixmap normal, QPixmap highlighted, QWidget* parent)
    : QAbstractButton(parent), normal_(std::move(normal)), lit_(std::move(highlighted)) {
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    resize(normal_.size());
}

void PictureButton::SetHighlighted(bool on) {
    if (on == highlighted_) return;
    highlighted_ = on;
    update();
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPixmap& pm = highlighted_ ? lit_ : normal_;
    // A pressed button sinks by a pixel.
    QPoint offset = isDown() ? QPoint(1, 1) : QPoint(0, 0);
    // A button put out of use on its own shows faded; one that is only out of
    // use with its whole screen keeps its look.
    if (parentWidget() && !isEnabledTo(parentWidget())) p.setOpacity(0.4);
    p.drawPixmap(QRect(offset, size()), pm);
}

void PictureButton::enterEvent(QEnterEvent*) {
    // A button out of use neither lights up nor sounds under the pointer.
    if (isEnabled()) emit Hovered();
}

void PictureButton::mouseMoveEvent(QMouseEvent* e) {
    emit Hovered();
    QAbstractButton::mouseMoveEvent(e);
}

}  // namespace kirivo::ui
