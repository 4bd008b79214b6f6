#pragma once
// What the save dialog, the garage list, the top-ten screen and the end screen
// hold between events.
#include <string>
#include <vector>

#include "state/save_file.h"
#include "state/top_ten.h"

namespace kirivo {

// The dialog "Tilanteet" (`Asetukset`).
struct SaveDialogState {
    std::vector<std::string> Files;  // the *.sav files of the save folder, sorted
    std::string NameBox;             // "Tilanteen nimi :", 15 characters at most
    SavePreview Preview;             // empty picture, no name, money and HP "0"
    bool SaveEnabled = true;         // "Tallenna tilanne"
    bool CloseEnabled = true;        // "Sulje"
};
inline constexpr int kSaveNameMaxLength = 15;

// The garage panel's list of parked cars.
struct GarageState {
    std::vector<std::string> Files;  // the *.tal files, sorted
    std::string Chosen;              // "Valittu:"
};

// The top-ten screen: the board as it stands on the screen, and the career
// shown under "Tilanteessa:".
struct TopTenState {
    TopTenTable Table = TopTenTable::Defaults();
    std::string CurrentName;
    std::string CurrentScore = "0";
    int HighlightedPlace = 0;  // 1..10: the row the finished career took; 0 none
};

// The end screen `Loppu`.
struct EndScreenState {
    std::string Text;             // the closing text for the level
    bool MissedTheBoard = false;  // shows "Harmi, et päässyt kunnialistalle.."
};

}  // namespace kirivo
