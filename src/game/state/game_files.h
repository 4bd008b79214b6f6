#pragma once
// Where the game finds its own files (pictures, sounds, data beside the
// program) and where it keeps the player's (saves, parked cars, the board).
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kirivo {

class Host;

// A file of the save folder as a list shows it: its name as the player reads
// it, and the path the folder knows it by. The two differ when the name on
// the disk is not UTF-8 (a file brought from an older system), and only the
// path opens the file.
struct ListedFile {
    std::string Name;
    std::filesystem::path Path;
};

class GameFiles {
public:
    GameFiles(Host& host, std::filesystem::path gameDir, std::filesystem::path saveDir)
        : host_(host), gameDir_(std::move(gameDir)), saveDir_(std::move(saveDir)) {}

    const std::filesystem::path& GameDir() const { return gameDir_; }
    const std::filesystem::path& SaveDir() const { return saveDir_; }
    std::filesystem::path SavePath(const std::string& fileName) const { return saveDir_ / fileName; }
    // A file below the game folder, found without regard to case; empty when missing.
    std::string AssetPath(std::string_view relative) const;
    // The files of the save folder whose names end in `extension` (any case), sorted.
    std::vector<ListedFile> SavedFiles(std::string_view extension) const;

    // Lines of a rival-name file of data/ (nine names), each without the
    // characters a save cannot hold; a missing or short file is reported to
    // the player and the missing names stay empty.
    std::vector<std::string> ReadRivalNames(std::string_view fileName) const;

private:
    Host& host_;
    std::filesystem::path gameDir_;
    std::filesystem::path saveDir_;
};

}  // namespace kirivo
