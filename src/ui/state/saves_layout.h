#pragma once
// Where things sit on the save dialog "Tilanteet", the top-ten board and the
// end screen. The dialog's picture kuvat/tilanne.jpg and the board's picture
// kuvat/kunniataulu.jpg paint their frames from these; the end screen lies on
// the class competitions' chequered picture kuvat/ruutulippu.jpg and paints
// its own panel.
#include <QRect>

namespace kirivo::ui::saves_layout {

// --- the save dialog, centred over the hub or the start screen ---
constexpr QRect kDialog(110, 70, 580, 460);
// Inside the dialog:
constexpr QRect kDialogHeader(20, 12, 540, 28);      // "Kirivon tilanteet :"
constexpr QRect kFileList(20, 48, 260, 250);         // the *.sav files
constexpr QRect kNameCaption(20, 308, 260, 18);      // "Tilanteen nimi :"
constexpr QRect kNameBox(20, 328, 260, 28);
constexpr QRect kPreviewFrame(300, 48, 260, 308);    // the preview card
constexpr QRect kPreviewName(312, 58, 236, 24);      // driver and team
constexpr QRect kPreviewCar(310, 90, 240, 110);      // the car picture
constexpr QRect kPreviewMoney(312, 214, 236, 24);    // money, mk
constexpr QRect kPreviewHp(312, 246, 236, 24);       // "HP:"
constexpr QRect kPreviewDivision(312, 278, 236, 24); // "Divari:"
// Two rows of buttons at the bottom.
constexpr QRect kOpenButton(20, 372, 170, 34);       // "Avaa tilanne"
constexpr QRect kSaveButton(205, 372, 170, 34);      // "Tallenna tilanne"
constexpr QRect kDeleteButton(390, 372, 170, 34);    // "Poista tilanne"
constexpr QRect kNewButton(20, 414, 250, 34);        // "Aloita uusi tilanne"
constexpr QRect kCloseButton(440, 414, 120, 34);     // "Sulje"

// --- the top-ten board, on the right of the screen ---
constexpr QRect kBoard(370, 60, 420, 480);
// Inside the board:
constexpr QRect kBoardTitle(16, 10, 388, 30);        // "Kunniataulukko Top 10 Kuljettajat"
constexpr QRect kBoardHeading(16, 46, 388, 20);      // "  Sija         Kuljettajan nimi            Pisteet"
constexpr int kRowTop = 72;                          // row i (0..9) at kRowTop + i * kRowStep
constexpr int kRowStep = 30;
constexpr int kRowHeight = 27;
constexpr int kRowLeft = 16;
constexpr int kRowWidth = 388;
constexpr int kPlaceWidth = 44;                      // columns inside a row: place, name, score
constexpr int kScoreWidth = 80;
constexpr QRect kCurrentLine(16, 378, 388, 24);      // "Tilanteessa:" name score
constexpr QRect kLegend(16, 404, 388, 20);           // "* = Huijannut pelissä"
constexpr QRect kClearButton(178, 434, 110, 32);     // "Tyhjennä"
constexpr QRect kBoardClose(294, 434, 110, 32);      // "Sulje"

// --- the end screen Loppu (800 × 600) ---
constexpr QRect kEndTitle(20, 12, 760, 40);          // "Olet läpäissyt kaikki kilpailut"
constexpr QRect kEndPanel(20, 60, 336, 480);         // the closing text's panel
constexpr QRect kEndText(36, 76, 304, 390);
constexpr QRect kMissed(36, 472, 304, 48);           // "Harmi, et päässyt kunnialistalle.."
constexpr QRect kQuitButton(20, 552, 130, 38);       // "Lopeta peli"
constexpr QRect kContinueButton(160, 552, 196, 38);  // "Jatka pelaamista eri tasolla"

}  // namespace kirivo::ui::saves_layout
