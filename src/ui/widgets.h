#pragma once
// The small widget helpers every screen uses: the rules' texts as QStrings,
// setting a text only when it changed, and labels and buttons placed at fixed
// spots of the 800 × 600 canvas in the game's own look.
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <string_view>

namespace kirivo::ui {

// A text of the rules (UTF-8) for a widget.
inline QString Text(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Sets a label's, box's or button's text only when it differs, so a sync
// neither repaints for nothing nor moves a cursor.
template <class Widget>
void SetText(Widget* widget, const QString& text) {
    if (widget->text() != text) widget->setText(text);
}

// A plain-text label in the game's font; `role` picks its colour in the style
// sheet ("caption", "figure", "readout", "warning").
QLabel* AddLabel(QWidget* parent, const QString& text, QRect geometry, int pixelSize, bool bold = false,
                 const char* role = nullptr);

// A push button with the hand pointer; a caption too long for the button is set
// in a smaller type rather than cut (the spaces in some captions are the
// game's own).
QPushButton* AddButton(QWidget* parent, const QString& text, QRect geometry, const char* objectName = nullptr);

// The game's rounded panel over a widget's whole face: a soft light from
// above down to `lightTo` of its height, and the amber tab of the game's
// panels. `alpha` 255 for an opaque panel.
void PaintPanelFace(QPainter& p, const QWidget& widget, double lightTo, int topAlpha = 255, int bottomAlpha = 255);

}  // namespace kirivo::ui
