#pragma once
// Where things sit on the hub's picture panel `editoi`, which lies over the
// career log and the season box. The panel's picture paints its plates from
// these and the panel puts its widgets on them (panel coordinates).
#include <QRect>

namespace kirivo::ui::car_picture_panel_layout {

constexpr QRect kCarPicturePanel(188, 336, 604, 258);  // on the hub
constexpr QRect kHeading(16, 6, 572, 28);
constexpr QRect kNameBox(16, 42, 200, 28);             // `valittu2`
constexpr QRect kMakeBmpButton(16, 76, 200, 32);
constexpr QRect kFileList(16, 116, 200, 128);
constexpr QRect kPreviewStage(230, 40, 360, 156);
constexpr int kPreviewFloorY = 178;                    // the stage's floor line
constexpr QRect kPreview(236, 72, 348, 114);           // `autokuva`: bottom 8 px under the floor line
constexpr QRect kOpenBmpButton(230, 206, 154, 36);
constexpr QRect kInfoButton(392, 206, 70, 36);
constexpr QRect kCloseButton(470, 206, 120, 36);

}  // namespace kirivo::ui::car_picture_panel_layout
