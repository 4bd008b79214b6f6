#pragma once
// Where things sit on the race screen `tie` and the points tables `Taulukko`,
// both 800 × 600, and how the strip's own units become pixels.
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QRectF>

#include "racing/quarter_mile.h"

namespace kirivo::ui::race_layout {

// --- the race screen ---
constexpr QRect kStrip(230, 0, 340, 600);  // `katu`

// Strip units to strip pixels: the painted tarmac starts a little in from the
// strip's left edge and below its top.
constexpr double kStripOriginX = 85;
constexpr double kStripOriginY = 8;
constexpr double kUnitsPerPixelX = 15;
constexpr double kUnitsPerPixelY = 17;
constexpr double StripX(double units) { return kStripOriginX + units / kUnitsPerPixelX; }
constexpr double StripY(double units) { return kStripOriginY + units / kUnitsPerPixelY; }
constexpr double StripWidth(double units) { return units / kUnitsPerPixelX; }
constexpr double StripHeight(double units) { return units / kUnitsPerPixelY; }
inline QRectF StripRect(double left, double top, double width, double height) {
    return QRectF(StripX(left), StripY(top), StripWidth(width), StripHeight(height));
}
constexpr QSize kCarSprite(38, 76);  // strip::kCarWidth × kCarHeight in pixels, nose down
constexpr QSize kSticker(20, 10);    // drawn on the bonnet at 27 % across, 60 % down
constexpr double kStickerAcross = 0.27;
constexpr double kStickerDown = 0.60;

// Light board `taulu` and its three lamps.
constexpr QRect kLightBoard(65, 70, 100, 190);
constexpr QSize kLamp(44, 44);
constexpr QPoint kLampSockets[3] = {QPoint(28, 18), QPoint(28, 73), QPoint(28, 128)};

// The right console.
constexpr QRect kAnalogue(595, 30, 180, 180);
constexpr int kNeedleLength = 68;
constexpr int kMaxRevs = 28;
constexpr double kZeroRevsAngle = 225;  // degrees, counter-clockwise from three o'clock
constexpr double kFullRevsAngle = -45;
constexpr QRect kDigital(585, 238, 200, 44);
constexpr QRect kDigitalWindow(8, 12, 134, 20);  // inside kDigital
constexpr QRect kCluster(590, 305, 190, 90);     // Mittaristo
constexpr QRect kDice(705, 410, 64, 80);         // Nopat
constexpr QRect kWheel(600, 430, 150, 150);      // ratti1

// Nitrous bar `Kaasua`: its full picture is the full bar.
constexpr QRect kNitrous(25, 300, 180, 16);

constexpr QRect kAbortButton(40, 260, 150, 32);  // "Keskeytä"

// The race card on the left panel: who races whom, and the keys.
constexpr QRect kRaceCard(26, 342, 178, 226);

// The result panel `Tulos`, over the strip.
constexpr QRect kResultPanel(245, 110, 310, 370);
// The time slip beside it, over the console, whose gauges have nothing to say once the race is run.
constexpr QRect kTimeSlip(584, 10, 208, 500);
inline const QColor kWinnerGreen(0x2e, 0x9e, 0x4f);
inline const QColor kWinnerRed(0xc0, 0x39, 0x2b);

// --- the points tables ---
constexpr QRect kDivisionPanel(20, 60, 370, 360);
constexpr QRect kLongPanel(410, 60, 370, 360);
constexpr int kTableRows = 10;
constexpr int kTableRowY = 50;  // the first row below the panel's top
constexpr int kTableRowStep = 30;
constexpr int kTableRowHeight = 26;
constexpr int kTableRowX = 16;
constexpr QRect TableRow(const QRect& panel, int i) {
    return QRect(panel.x() + kTableRowX, panel.y() + kTableRowY + i * kTableRowStep, panel.width() - 2 * kTableRowX,
                 kTableRowHeight);
}
constexpr QRect kRivalFrame(20, 440, 250, 140);      // `vastus`
constexpr QRect kLongRivalFrame(290, 440, 250, 140);  // `Vastus2`
constexpr QRect kSabotageButton(580, 450, 190, 36);   // `Sabo`
constexpr QRect kInfoButton(580, 494, 190, 36);       // the rivals' figures for 50
constexpr QRect kTablesCloseButton(580, 538, 190, 36);
constexpr QRect kTimeSlipsButton(650, 6, 130, 28);  // "Aikakortit", in the corner by the title
constexpr QRect kLastSeasonButton(20, 6, 150, 28);  // the last finished season, in the other corner
// Over the rival frames while the tables show a finished season: how it ended.
constexpr QRect kSeasonEndPanel(20, 420, 250, 160);
constexpr QRect kLongSeasonEndPanel(290, 420, 250, 160);

}  // namespace kirivo::ui::race_layout
