#pragma once
// The dialog "Tilanteet" (`Asetukset`): the saves of the save folder with a
// preview, saving, opening and deleting a career, and starting over.
#include <filesystem>
#include <string>
#include <vector>

#include "state/save_file.h"

namespace kirivo {

struct GameContext;

struct SaveDialogState {
    std::vector<std::string> Files;  // the *.sav files of the save folder as the list shows them, sorted
    std::string NameBox;             // "Tilanteen nimi :", 15 characters at most
    SavePreview Preview;             // empty picture, no name, money and HP "0"
    // The preview is of the file the name box names, and that file read well:
    // only then can it be opened. The list marks the file the box names.
    bool Previewed = false;
    bool SaveEnabled = true;         // "Tallenna tilanne"
    bool CloseEnabled = true;        // "Sulje"
};
inline constexpr int kSaveNameMaxLength = 15;

class SaveDialog {
public:
    explicit SaveDialog(GameContext& context) : ctx_(context) {}
    const SaveDialogState& State() const { return state_; }
    // False while the start screen's loading bar sets a new career up: that
    // cannot be interrupted, so the dialog takes no clicks until it is done.
    bool Usable() const;

    // The hub's saves button.
    void Open();
    // From the start screen: the player must open a save or start a new career.
    void OpenFromStart();
    // Reads the folder again; the preview follows the name box.
    void RefreshList();
    void Preview(const std::string& fileName);  // a click in the list
    // Typing in the name box: only what a file name can hold is kept. A name
    // of the list is previewed; any other leaves no preview.
    void SetName(const std::string& text);
    void Save();                                // Tallenna tilanne
    void Load();                                // Avaa tilanne
    void Delete();                              // Poista tilanne
    void StartOver();                           // Aloita uusi tilanne
    void Close();                               // Sulje
    // The loading bar has set a career up: the dialog may be closed again.
    void EnableClose() { state_.CloseEnabled = true; }

private:
    // Index of a shown name in the list, or -1.
    int ListedIndex(const std::string& fileName) const;
    std::filesystem::path PathOf(const std::string& fileName) const;
    // Reads the first lines of the file the name box names into the preview;
    // `tell` says whether a file that cannot be previewed is reported.
    void PreviewNamedFile(bool tell);
    void ClearPreview();
    // The preview, the list's mark and the name box always tell of the same
    // file: a name of the list is previewed, any other leaves no preview.
    void FollowNameBox();

    GameContext& ctx_;
    SaveDialogState state_;
    std::vector<std::filesystem::path> paths_;  // the listed files' paths, in the order of Files
};

}  // namespace kirivo
