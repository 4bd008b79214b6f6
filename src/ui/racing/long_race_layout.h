#pragma once
// Where things sit on the 1000 m race screen `pitkä` (800 × 600), and how the
// road's own units become pixels of the road view. The asset generator paints
// the road frames and the panels around them from the same figures.
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>

#include "racing/long_race.h"

namespace kirivo::ui::long_race_layout {

// The road view `tie`, down the middle of the screen.
constexpr QRect kRoad(190, 0, 420, 600);

// Road units to road-view pixels. Across the road a pixel is 15 units, as on
// the quarter mile, so a car's 570 units are its picture's 38 pixels; along
// the road a pixel is 11 units, so the 840 units where two cars touch are the
// 76 pixels of the picture. The cars' Left runs from -10 to 1800, so their
// pictures cover 131..289 and the road's middle falls on the view's middle.
constexpr double kOriginX = 131;  // Left 0
constexpr double kOriginY = 0;    // Top 0: the player's car near the top, the road ahead below it
constexpr double kUnitsPerPixelX = 15;
constexpr double kUnitsPerPixelY = 11;
constexpr double RoadX(double units) { return kOriginX + units / kUnitsPerPixelX; }
constexpr double RoadY(double units) { return kOriginY + units / kUnitsPerPixelY; }
constexpr QSize kCarSprite(38, 76);  // a car from above, nose down
constexpr QSize kSticker(20, 10);    // on the bonnet at 27 % across, 60 % down
constexpr double kStickerAcross = 0.27;
constexpr double kStickerDown = 0.60;

// The painted road. Each frame shows the scenery a few pixels further on than
// the one before, and the ninth runs on into the first, so everything painted
// on the road repeats every nine steps.
constexpr int kFrameStep = 14;
constexpr int kScenePeriod = kFrameStep * road::kFrames;
constexpr int kAsphaltLeft = 112;
constexpr int kAsphaltRight = 308;
constexpr int kLeftEdgeLine = 124;   // the white line's left side; the line is 4 wide
constexpr int kRightEdgeLine = 292;
constexpr int kCentreLine = 210;     // the middle of the dashed line
constexpr int kDashLength = 54;      // of every kScenePeriod

// The advertising board `mainos` on the right verge. Its picture stands on its
// Top, so the board has left the view before it is moved on; the advert fills
// the face.
constexpr int kBoardLeft = 312;
constexpr QSize kBoardPicture(104, 58);
constexpr QRect kBoardFace(6, 5, 92, 30);

// --- the left column ---
constexpr QRect kTitleBand(0, 0, 190, 76);
// Start lights `valo1`..`valo3` in their housing.
constexpr QRect kLightBoard(45, 86, 100, 190);
constexpr QSize kLamp(44, 44);
constexpr QPoint kLampSockets[3] = {QPoint(28, 18), QPoint(28, 73), QPoint(28, 128)};
// Metres left `matka`.
constexpr QRect kMetresWell(14, 292, 162, 78);
constexpr QRect kMetresCaption(26, 298, 140, 16);
constexpr QRect kMetres(22, 318, 118, 44);
constexpr QRect kMetresUnit(142, 326, 26, 34);
// The nitrous bar `Kaasua`, its full width the bar's 900 units.
constexpr QRect kNitrousWell(14, 382, 162, 52);
constexpr QRect kNitrousCaption(26, 388, 140, 16);
constexpr QRect kNitrous(25, 410, 140, 14);
constexpr QRect kAbortButton(20, 448, 150, 34);  // "Keskeytä"

// --- the right column: who races whom, and the keys ---
constexpr QRect kRaceCard(622, 14, 166, 572);
constexpr QSize kCardCarPicture(150, 69);

// The result panel `Tulos`, over the road.
constexpr QRect kResultPanel(245, 104, 310, 392);
// The time slip beside it, over the spent lights and metres of the left column.
constexpr QRect kTimeSlip(2, 80, 186, 480);

}  // namespace kirivo::ui::long_race_layout
