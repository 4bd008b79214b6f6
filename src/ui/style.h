#pragma once
// The game's one look: colours and fonts shared by every screen.
#include <QColor>
#include <QFont>
#include <QString>

class QPainter;
class QRectF;

namespace kirivo::ui::style {

inline const QColor kBase(0x14, 0x16, 0x1c);
inline const QColor kPanel(0x1e, 0x24, 0x30);
inline const QColor kBorder(0x3a, 0x44, 0x58);
inline const QColor kAmber(0xf5, 0xa6, 0x23);
inline const QColor kRed(0xe8, 0x41, 0x2c);
inline const QColor kText(0xf0, 0xf0, 0xf0);
inline const QColor kDim(0x9a, 0xa3, 0xb5);

QFont Font(int pixelSize, bool bold = false);

// Style sheet for the widgets that sit on the painted panels.
QString WidgetSheet();

// The tick of a checked box, drawn in the base colour inside `box`.
void DrawTick(QPainter& p, const QRectF& box);

// Style sheet for the message and question boxes, in the game's colours.
QString DialogSheet();

}  // namespace kirivo::ui::style
