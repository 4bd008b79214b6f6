/*
 * Implements the widget helpers: each creates its widget as a child of the given parent at a fixed
 * rectangle, in a font from style::Font, and PaintPanelFace paints a shaded, bordered panel with
 * an amber tab over a widget.
 */
#include "ui/widgets.h"

#include <QFontMetrics>
#include <QLinearGradient>

#include "ui/style.h"

namespace kirivo::ui {

QLabel* AddLabel(QWidget* parent, const QString& text, QRect geometry, int pixelSize, bool bold, const char* role) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setFont(style::Font(pixelSize, bold));
    // Plain text, so a name containing < or & shows as typed instead of being read as rich text.
    label->setTextFormat(Qt::PlainText);
    if (role) label->setProperty("role", QString::fromLatin1(role));
    return label;
}

QPushButton* AddButton(QWidget* parent, const QString& text, QRect geometry, const char* objectName) {
    auto* b = new QPushButton(text, parent);
    if (objectName) b->setObjectName(QString::fromLatin1(objectName));
    b->setGeometry(geometry);
    const int room = geometry.width() - 24;  // the style sheet's padding and border
    int size = 14;
    while (size > 10 && QFontMetrics(style::Font(size, true)).horizontalAdvance(text) > room) --size;
    b->setFont(style::Font(size, true));
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

void PaintPanelFace(QPainter& p, const QWidget& widget, double lightTo, int topAlpha, int bottomAlpha) {
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient shade(0, 0, 0, widget.height());
    QColor top = style::kPanel.lighter(125);
    QColor bottom = style::kPanel;
    top.setAlpha(topAlpha);
    bottom.setAlpha(bottomAlpha);
    shade.setColorAt(0, top);
    shade.setColorAt(lightTo, bottom);
    shade.setColorAt(1, bottom);
    p.setPen(QPen(style::kBorder, 1));
    p.setBrush(shade);
    p.drawRoundedRect(QRectF(widget.rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    p.fillRect(QRectF(10, 0.5, 40, 2), style::kAmber);
}

}  // namespace kirivo::ui
