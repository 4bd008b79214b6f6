#pragma once
// The dialog "Tilanteet" (`Asetukset`): the saves of the save folder with a
// preview, saving, opening and deleting a career, and starting over.
#include <string>
#include <vector>

#include "state/save_file.h"

namespace kirivo {

struct GameContext;

struct SaveDialogState {
    std::vector<std::string> Files;  // the *.sav files of the save folder, sorted
    std::string NameBox;             // "Tilanteen nimi :", 15 characters at most
    SavePreview Preview;             // empty picture, no name, money and HP "0"
    bool SaveEnabled = true;         // "Tallenna tilanne"
    bool CloseEnabled = true;        // "Sulje"
};
inline constexpr int kSaveNameMaxLength = 15;

class SaveDialog {
public:
    explicit SaveDialog(GameContext& context) : ctx_(context) {}
    const SaveDialogState& State() const { return state_; }

    // The hub's saves button.
    void Open();
    // From the start screen: the player must open a save or start a new career.
    void OpenFromStart();
    void RefreshList();
    void Preview(const std::string& fileName);  // a click in the list
    void SetName(const std::string& text);      // typing in the name box
    void Save();                                // Tallenna tilanne
    void Load();                                // Avaa tilanne
    void Delete();                              // Poista tilanne
    void StartOver();                           // Aloita uusi tilanne
    void Close();                               // Sulje
    // The loading bar has set a career up: the dialog may be closed again.
    void EnableClose() { state_.CloseEnabled = true; }

private:
    GameContext& ctx_;
    SaveDialogState state_;
};

}  // namespace kirivo
