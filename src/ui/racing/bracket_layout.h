#pragma once
// Where things sit on the bracket screen `cup` (800 × 600). The background
// kuvat/cup.jpg paints the name plates, the lines between them, the trophy's
// stand and the bottom console from these figures, and the screen puts its
// names, the trophy, the heat counter and the buttons on the same spots.
//
// The tree is two halves facing each other: entrants 1–8 down the left edge,
// 9–16 down the right, each round one column further in. The two finalists
// meet in the middle, and one line climbs from their meeting to the winner's
// plate under the trophy at the top.
#include <QPoint>
#include <QRect>
#include <array>

namespace kirivo::ui::bracket_layout {

constexpr int kPlateCount = 31;

// The competition's caption, set as the screen's title.
constexpr QRect kTitle(16, 2, 768, 38);

// --- the name plates ---
constexpr int kPlateHeight = 28;
// Round one sits at this pitch; each later plate is half-way between the two
// it follows, so the rounds come out evenly spaced too.
constexpr int kFirstRowCentre = 77;
constexpr int kRowPitch = 64;

struct Column {
    int Left;
    int Width;
};
// Left half, from the edge inwards; the right half mirrors it.
constexpr Column kRoundOne{8, 118};
constexpr Column kRoundTwo{142, 110};
constexpr Column kSemiFinal{268, 104};
// The finalists, shifted in so the two plates meet in the middle.
constexpr Column kFinalist{286, 108};
constexpr int kCanvasWidth = 800;

constexpr QRect Mirrored(const QRect& r) { return QRect(kCanvasWidth - r.x() - r.width(), r.y(), r.width(), r.height()); }

constexpr QRect PlateAt(Column c, int centreY) {
    return QRect(c.Left, centreY - kPlateHeight / 2, c.Width, kPlateHeight);
}

// The winner's plate: wider than the others, right under the trophy.
constexpr QRect kWinnerPlate(310, 116, 180, 32);
// `palkinto`: the trophy (or, on the world tour, the country's flag) stands in
// this box on its plinth; a picture larger than the box is scaled down into it.
constexpr QRect kTrophyBox(340, 40, 120, 74);

// The plate of each entrant by index: round one 0..15 (the player first),
// round two 16..23, the semi-finals 24..27, the final 28 and 29, the winner 30.
constexpr QRect PlateRect(int index) {
    // Round one: four pairs a side.
    if (index < 16) {
        const int row = index % 8;
        const QRect left = PlateAt(kRoundOne, kFirstRowCentre + row * kRowPitch);
        return index < 8 ? left : Mirrored(left);
    }
    if (index < 24) {
        const int row = (index - 16) % 4;
        const QRect left = PlateAt(kRoundTwo, kFirstRowCentre + kRowPitch / 2 + row * 2 * kRowPitch);
        return index < 20 ? left : Mirrored(left);
    }
    if (index < 28) {
        const int row = (index - 24) % 2;
        const QRect left = PlateAt(kSemiFinal, kFirstRowCentre + 3 * kRowPitch / 2 + row * 4 * kRowPitch);
        return index < 26 ? left : Mirrored(left);
    }
    if (index < 30) {
        const QRect left = PlateAt(kFinalist, kFirstRowCentre + 7 * kRowPitch / 2);
        return index == 28 ? left : Mirrored(left);
    }
    return kWinnerPlate;
}

// --- the heats and the lines between the plates ---
// Every heat joins two plates into the next round's plate. Plates are indices 0..30.
struct Heat {
    int Upper;
    int Lower;
    int Winner;
};
constexpr int kHeatCount = 15;
constexpr Heat HeatAt(int heat) {
    if (heat < 8) return {2 * heat, 2 * heat + 1, 16 + heat};
    if (heat < 12) return {16 + 2 * (heat - 8), 17 + 2 * (heat - 8), 24 + (heat - 8)};
    if (heat < 14) return {24 + 2 * (heat - 12), 25 + 2 * (heat - 12), 28 + (heat - 12)};
    return {28, 29, 30};
}
// The heat a plate (0..29) races in.
constexpr int HeatOf(int plate) {
    for (int h = 0; h < kHeatCount; ++h)
        if (HeatAt(h).Upper == plate || HeatAt(h).Lower == plate) return h;
    return -1;
}

// The first plate of each round (round one to four, then the winner). The
// player always drives from the first plate of a round.
constexpr std::array<int, 5> kRoundStart = {0, 16, 24, 28, 30};

constexpr bool OnLeft(int plate) { return PlateRect(plate).center().x() < kCanvasWidth / 2; }

// The inner end of a plate, where its line leaves it for the next round.
constexpr QPoint InnerEnd(int plate) {
    const QRect r = PlateRect(plate);
    return OnLeft(plate) ? QPoint(r.x() + r.width(), r.y() + r.height() / 2) : QPoint(r.x(), r.y() + r.height() / 2);
}

// Where the two lines of a side heat turn towards each other: half-way to the
// next column, or, for a semi-final, down through the finalist's plate.
constexpr int ElbowX(int heat) {
    const Heat h = HeatAt(heat);
    const int from = InnerEnd(h.Upper).x();
    if (h.Winner >= 28) return OnLeft(h.Upper) ? from + 12 : from - 12;
    const QRect to = PlateRect(h.Winner);
    return OnLeft(h.Upper) ? (from + to.x()) / 2 : (from + to.x() + to.width()) / 2;
}

// The final's two plates meet at this badge, and the line to the winner
// climbs from its top.
constexpr QPoint kFinalBadge(400, kFirstRowCentre + 7 * kRowPitch / 2);
constexpr int kFinalBadgeRadius = 17;

// The lines of one entrant's way through a heat, as a polyline: from the
// plate's inner end to the elbow, along to the height of the next plate, and
// in to it. A finalist's way runs into the badge and up to the winner.
struct Way {
    std::array<QPoint, 4> Points;
    int Count;
};
constexpr Way WayOut(int plate) {
    const int heat = HeatOf(plate);
    const Heat h = HeatAt(heat);
    const QPoint start = InnerEnd(plate);
    if (h.Winner == 30) {
        const QRect winner = PlateRect(30);
        return {{start, kFinalBadge, QPoint(kFinalBadge.x(), winner.y() + winner.height()), QPoint()}, 3};
    }
    const int elbow = ElbowX(heat);
    const QRect to = PlateRect(h.Winner);
    const int toY = to.y() + to.height() / 2;
    if (h.Winner >= 28) {
        // The semi-final's line drops straight onto the finalist's plate.
        const int edge = start.y() < toY ? to.y() : to.y() + to.height();
        return {{start, QPoint(elbow, start.y()), QPoint(elbow, edge), QPoint()}, 3};
    }
    const int toX = OnLeft(plate) ? to.x() : to.x() + to.width();
    return {{start, QPoint(elbow, start.y()), QPoint(elbow, toY), QPoint(toX, toY)}, 4};
}

// No two plates overlap, and the tree stays between the title and the console.
constexpr QRect kConsole(0, 546, 800, 54);
constexpr bool TreeFits() {
    for (int i = 0; i < kPlateCount; ++i) {
        const QRect a = PlateRect(i);
        if (a.top() <= kTitle.bottom() || a.bottom() >= kConsole.top() || a.left() < 0 || a.right() >= kCanvasWidth)
            return false;
        for (int j = i + 1; j < kPlateCount; ++j) {
            const QRect b = PlateRect(j);
            if (a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom())
                return false;
        }
    }
    return true;
}
static_assert(TreeFits(), "the name plates must neither overlap nor leave the board");

// --- the console along the bottom ---
constexpr QRect kNextHeatButton(16, 556, 172, 36);  // "Seuraava kisa"
constexpr QRect kRefuelButton(198, 556, 112, 36);   // "Tankkaa"
constexpr QRect kInfoButton(490, 556, 112, 36);     // "Info"
constexpr QRect kGiveUpButton(612, 556, 172, 36);   // "Keskeytä"
// The heat counter's plaque between the buttons: "Kirivo erä" and `ajo`.
constexpr QRect kHeatPlaque(322, 551, 156, 46);
constexpr QRect kHeatCaption(332, 555, 92, 38);
constexpr QRect kHeatNumber(424, 555, 46, 38);

}  // namespace kirivo::ui::bracket_layout
