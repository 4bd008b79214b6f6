#pragma once
// The time slip's paper.
#include <QImage>

namespace assetgen::art {

// The thermal paper a strip's timing box prints its slips on (200 x 500):
// warm white, a little curled at the sides, the tear of the cutter along the
// top and a hand-torn bottom edge, with a soft shadow to the lower right. The
// paper itself covers 0..192 across and 0..490 down; the rest is shadow.
QImage SlipPaper();

}  // namespace assetgen::art
