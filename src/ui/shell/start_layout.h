#pragma once
// Where things sit on the start screen `Alku` (800 × 600). The background
// kuvat/sinitausta.jpg is a plain blue scene shared with the cup, so the start
// screen paints its own panels over it from these rectangles. The loading
// panel's picture kuvat/ladataan.jpg is drawn for kLoadingPanel's size, with
// the bar's trough at kLoadingBar.
#include <QRect>

namespace kirivo::ui::start_layout {

// The logo and the screen's caption "Uuden Duzudiduder aloitus" at the top.
constexpr QRect kTitle(20, 12, 760, 70);

// Left panel: the player and the level.
constexpr QRect kPlayerPanel(20, 96, 370, 170);
constexpr QRect kNameCaption(36, 108, 200, 18);     // "Nimesi"
constexpr QRect kNameBox(36, 128, 338, 30);         // Nimi
constexpr QRect kLevelCaption(36, 170, 200, 18);    // "Vaikeustaso"
constexpr QRect kLevelBar(36, 192, 200, 22);        // Taso
constexpr QRect kLevelName(250, 190, 124, 26);      // Vaikeus, on its colour
// Right panel: the decade.
constexpr QRect kYearPanel(410, 96, 370, 240);
constexpr QRect kYearCaption(426, 108, 200, 18);    // "Valitse vuosi"
constexpr QRect kYearList(426, 130, 160, 190);      // Vuosilista
constexpr QRect kYearLine(600, 150, 170, 60);       // "Aloitusvuosi :         - luku" with Vuosiluku
// Left panel below: sound and music.
constexpr QRect kSoundPanel(20, 276, 370, 100);
constexpr QRect kSoundCaption(36, 288, 340, 18);    // "Ääni ja musiikki asetukset"
constexpr QRect kMusicBox(36, 312, 300, 24);        // Musiikit "Peli musiikit"
constexpr QRect kEffectsBox(36, 340, 300, 24);      // Tehosteet "Äänitehosteet"
// Buttons: the big start button and three smaller ones.
constexpr QRect kStartButton(410, 346, 370, 52);    // "Aloita peli"
constexpr QRect kOpenButton(410, 406, 120, 34);     // "Avaa tilanne"
constexpr QRect kInfoButton(535, 406, 120, 34);     // "Info"
constexpr QRect kIntroButton(660, 406, 120, 34);    // "Intro"
// The warning and credits, and the note on free distribution and brand names.
constexpr QRect kNotesPanel(20, 452, 760, 136);

// The loading panel `Lataa`, centred over the screen.
constexpr QRect kLoadingPanel(200, 190, 400, 220);
// Inside the panel: the status text and the bar `Palkki`'s trough.
constexpr QRect kLoadingStatus(24, 132, 352, 22);
constexpr QRect kLoadingBar(24, 164, 352, 22);

}  // namespace kirivo::ui::start_layout
