#pragma once
// A caption-less button drawn with one of two pictures: the normal one or the
// highlighted one. Which one shows is the game's state, not the pointer's.
#include <QAbstractButton>
#include <QPixmap>

namespace kirivo::ui {

class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    PictureButton(QPixmap normal, QPixmap highlighted, QWidget* parent = nullptr);
    void SetHighlighted(bool on);
    bool IsHighlighted() const { return highlighted_; }
    QSize sizeHint() const override { return normal_.size(); }

signals:
    void Hovered();

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    QPixmap normal_;
    QPixmap lit_;
    bool highlighted_ = false;
};

}  // namespace kirivo::ui
