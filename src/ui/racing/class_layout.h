#pragma once
// Where things sit on the class competitions' screen `Osa` (800 × 600). The
// hall kuvat/osa.jpg paints the title, the panels, the trophy niches and the
// read-out wells from these figures, and the screen puts its widgets on them.
#include <QRect>
#include <QSize>

namespace kirivo::ui::class_layout {

// The title painted by the hall at the top left.
constexpr QRect kTitle(12, 4, 520, 40);

// The five classes down the left, each a row of its trophy in a niche and
// its button.
constexpr QRect kClassPanel(14, 58, 278, 432);
constexpr int kClassRowTop = 70;
constexpr int kClassRowStep = 83;
constexpr QSize kTrophyIcon(45, 58);  // the shelf's 56 × 72 trophies, four fifths
constexpr QRect ClassRow(int i) { return QRect(24, kClassRowTop + i * kClassRowStep, 258, 74); }
constexpr QRect TrophyNiche(int i) { return QRect(30, kClassRowTop + i * kClassRowStep + 4, 54, 66); }
constexpr QRect TrophyIcon(int i) {
    return QRect(TrophyNiche(i).x() + (TrophyNiche(i).width() - kTrophyIcon.width()) / 2,
                 TrophyNiche(i).y() + (TrophyNiche(i).height() - kTrophyIcon.height()) / 2, kTrophyIcon.width(),
                 kTrophyIcon.height());
}
constexpr QRect ClassButton(int i) { return QRect(94, kClassRowTop + i * kClassRowStep + 13, 182, 48); }

// The chosen class: its trophy twice the shelf's size on a lit plinth, and
// its description beside it.
constexpr QRect kDescriptionPanel(304, 58, 482, 304);
constexpr QRect kTrophyStage(316, 72, 128, 276);
constexpr QRect kChosenTrophy(324, 118, 112, 144);
constexpr QRect kDescription(454, 72, 320, 276);

// The fee `maksaa` and the limit `hpraja`, each a caption and a well.
constexpr QRect kFigurePanel(304, 374, 482, 116);
constexpr QRect kFeeCaption(322, 392, 214, 34);
constexpr QRect kFee(540, 392, 180, 34);
constexpr QRect kFeeUnit(726, 392, 46, 34);
constexpr QRect kLimitCaption(322, 438, 214, 34);
constexpr QRect kLimit(540, 438, 180, 34);
constexpr QRect kLimitUnit(726, 438, 46, 34);

// The buttons along the foot of the hall.
constexpr QRect kButtonBar(14, 502, 772, 86);
constexpr QRect kEnterButton(30, 520, 246, 50);
constexpr QRect kWorldCupButton(304, 520, 200, 50);
constexpr QRect kInfoButton(522, 520, 118, 50);
constexpr QRect kLeaveButton(658, 520, 112, 50);

}  // namespace kirivo::ui::class_layout
