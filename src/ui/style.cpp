/*
 * Implements the shared look. Font builds DejaVu Sans at a pixel size, bold or regular.
 * WidgetSheet and DialogSheet return Qt style sheets for the widgets on the panels and for
 * QMessageBox, and DrawTick strokes a check mark scaled to a box. The sheets' colours are the same
 * values as the kText, kDim, kAmber, kRed, kBase, kPanel and kBorder constants.
 */
#include "ui/style.h"

#include <QPainter>
#include <QPainterPath>

namespace kirivo::ui::style {

QFont Font(int pixelSize, bool bold) {
    // The family is asked for by name; Qt substitutes another family when it is not installed.
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QString WidgetSheet() {
    return QStringLiteral(
        "QLabel { color: #f0f0f0; background: transparent; }"
        "QLabel[role=\"caption\"] { color: #9aa3b5; }"
        "QLabel[role=\"figure\"] { color: #f5a623; }"
        "QLabel[role=\"warning\"] { color: #e8412c; }"
        "QLineEdit { color: #f0f0f0; background: #10131a; border: 1px solid #3a4458; border-radius: 3px;"
        "  padding: 1px 4px; selection-background-color: #f5a623; selection-color: #14161c; }"
        "QLineEdit[readOnly=\"true\"] { color: #f5a623; background: #161a22; }"
        "QListWidget { color: #f0f0f0; background: #10131a; border: 1px solid #3a4458; border-radius: 3px; }"
        "QListWidget::item:selected { background: #f5a623; color: #14161c; }"
        "QPushButton { color: #f0f0f0; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3a4458,"
        "  stop:1 #232a38); border: 1px solid #56637d; border-radius: 4px; padding: 4px 10px; font-weight: bold; }"
        "QPushButton:hover { border-color: #f5a623; }"
        "QPushButton:pressed { background: #f5a623; color: #14161c; }"
        "QToolTip { color: #14161c; background: #f5e6c8; border: 1px solid #f5a623; }"
        "QScrollBar:vertical { background: #161a22; width: 12px; }"
        "QScrollBar::handle:vertical { background: #3a4458; border-radius: 4px; min-height: 20px; }");
}

void DrawTick(QPainter& p, const QRectF& box) {
    const qreal w = box.width();
    QPainterPath tick;
    // All offsets scale with the box's width. For a 20 px box at the origin, the tick runs from
    // (4.7, 10) down to (8.8, 15.3) and up to (16, 4.7), stroked 2.84 px wide.
    tick.moveTo(box.left() + 0.235 * w, box.center().y());
    tick.lineTo(box.left() + 0.44 * w, box.bottom() - 0.235 * w);
    tick.lineTo(box.right() - 0.2 * w, box.top() + 0.235 * w);
    // save and restore leave the caller's pen and brush as they were after the tick is drawn.
    p.save();
    p.setPen(QPen(kBase, 0.142 * w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
    p.restore();
}

QString DialogSheet() {
    return QStringLiteral(
        "QMessageBox { background: #1e2430; }"
        "QMessageBox QLabel { color: #f0f0f0; font-size: 14px; }"
        "QMessageBox QPushButton { color: #f0f0f0; min-width: 70px; background: qlineargradient(x1:0, y1:0, x2:0,"
        "  y2:1, stop:0 #3a4458, stop:1 #232a38); border: 1px solid #56637d; border-radius: 4px; padding: 5px 12px;"
        "  font-weight: bold; }"
        "QMessageBox QPushButton:hover, QMessageBox QPushButton:focus { border-color: #f5a623; }"
        "QMessageBox QPushButton:pressed { background: #f5a623; color: #14161c; }"
        "QToolTip { color: #14161c; background: #f5e6c8; border: 1px solid #f5a623; }");
}

}  // namespace kirivo::ui::style
