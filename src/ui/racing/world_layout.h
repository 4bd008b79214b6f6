#pragma once
// Where things sit on the world tour's map `Maailma` (800 × 600). The map
// kuvat/maailma.jpg lights the tour's stops at these points and paints the
// title, the world cup's spot and the read-out panel from these figures; the
// screen puts the flags, the leader lines and the read-outs on them.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>

namespace kirivo::ui::world_layout {

// The title painted by the map along its top edge.
constexpr QRect kTitle(12, 4, 520, 40);

// The flags as drawn (kuvat/liput/*.png); the map shows them a quarter of that.
constexpr QSize kFlagPicture(240, 160);
constexpr QSize kPlaceFlag(60, 40);

// Each place of the map: where its stop is lit on the map and where its flag
// stands. The European stops lie too close together for their flags, so
// every flag stands out over the sea or the empty north and a leader line
// runs from it to its stop. In the order of the rules' places: Saksa,
// Venäjä, Ranska, Englanti, USA and the world cup.
struct Place {
    QPoint Stop;
    QRect Flag;
};
constexpr std::array<Place, 6> kPlaces = {{
    {{424, 191}, {398, 88, 60, 40}},   // Germany: up over the Baltic and Sweden
    {{494, 170}, {502, 96, 60, 40}},   // Russia: up over the White Sea
    {{404, 209}, {304, 222, 60, 40}},  // France: out in the Bay of Biscay
    {{394, 186}, {300, 140, 60, 40}},  // England: out in the North Atlantic
    {{153, 241}, {96, 150, 60, 40}},   // the USA: up over the Great Lakes
    {{352, 430}, {322, 410, 60, 40}},  // the world cup: its own spot in the South Atlantic
}};
constexpr int kWorldCupPlace = 5;

// The read-outs in the empty South Pacific, clear of Central America:
// `Nimi`, the enlarged flag `Lippu`, the limit and the fee, and the close button.
constexpr QRect kInfoPanel(8, 332, 176, 258);
constexpr QRect kName(16, 340, 160, 40);
constexpr QRect kLargeFlag(21, 384, 150, 100);
constexpr QRect kLimitCaption(16, 492, 86, 24);
constexpr QRect kLimit(102, 492, 74, 24);
constexpr QRect kFeeCaption(16, 518, 86, 24);
constexpr QRect kFee(102, 518, 74, 24);
constexpr QRect kCloseButton(16, 548, 160, 36);

}  // namespace kirivo::ui::world_layout
