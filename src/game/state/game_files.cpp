#include "state/game_files.h"

#include <algorithm>
#include <system_error>

#include "common/asset_path.h"
#include "common/host.h"
#include "common/text_code_page.h"

namespace kirivo {

std::string GameFiles::AssetPath(std::string_view relative) const {
    auto found = FindAsset(gameDir_, relative);
    return found ? found->string() : std::string();
}

std::vector<ListedFile> GameFiles::SavedFiles(std::string_view extension) const {
    std::vector<ListedFile> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(saveDir_, ec)) {
        std::error_code typeError;
        if (!entry.is_regular_file(typeError)) continue;
        // The folder's own bytes open the file; a name that is not UTF-8 is
        // shown as the old code page would have shown it.
        const std::string name = DecodeDataText(entry.path().filename().native());
        if (name.size() >= extension.size() &&
            FoldCase(std::string_view(name).substr(name.size() - extension.size())) == extension)
            files.push_back(ListedFile{name, entry.path()});
    }
    std::sort(files.begin(), files.end(),
              [](const ListedFile& a, const ListedFile& b) { return FoldCase(a.Name) < FoldCase(b.Name); });
    return files;
}

std::vector<std::string> GameFiles::ReadRivalNames(std::string_view fileName) const {
    const std::string file(fileName);
    std::vector<std::string> names;
    auto path = FindAsset(gameDir_, "data/" + file);
    std::optional<std::vector<std::string>> lines;
    FileReadFailure failure = FileReadFailure::Missing;
    if (path) lines = ReadDataLines(*path, &failure);
    if (failure == FileReadFailure::TooLarge) {
        host_.Message("Tiedosto data/" + file +
                      " on liian suuri ollakseen nimilista. Kilpailijoiden nimet jäävät tyhjiksi.");
        return names;
    }
    if (!lines) {
        host_.Message("Tiedostoa data/" + file + " ei löydy. Kilpailijoiden nimet jäävät tyhjiksi.");
        return names;
    }
    for (const auto& l : *lines) {
        if (names.size() == 9) break;
        // A name keeps only what a save can hold, as the name boxes do, so the
        // rival the player sees is the rival that comes back from a save.
        names.push_back(KeepStorableText(l));
    }
    if (names.size() < 9)
        host_.Message("Tiedostossa data/" + file + " on alle yhdeksän nimeä. Puuttuvat nimet jäävät tyhjiksi.");
    return names;
}

}  // namespace kirivo
