#include "state/game_files.h"

#include <algorithm>
#include <system_error>

#include "common/asset_path.h"
#include "common/host.h"

namespace kirivo {

std::string GameFiles::AssetPath(std::string_view relative) const {
    auto found = FindAsset(gameDir_, relative);
    return found ? found->string() : std::string();
}

std::vector<std::string> GameFiles::SavedFiles(std::string_view extension) const {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(saveDir_, ec)) {
        std::error_code typeError;
        if (!entry.is_regular_file(typeError)) continue;
        const std::string name = entry.path().filename().string();
        if (name.size() >= extension.size() &&
            FoldCase(std::string_view(name).substr(name.size() - extension.size())) == extension)
            names.push_back(name);
    }
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return FoldCase(a) < FoldCase(b); });
    return names;
}

std::vector<std::string> GameFiles::ReadRivalNames(std::string_view fileName) const {
    const std::string file(fileName);
    std::vector<std::string> names;
    auto path = FindAsset(gameDir_, "data/" + file);
    std::optional<std::vector<std::string>> lines;
    if (path) lines = ReadDataLines(*path);
    if (!lines) {
        host_.Message("Tiedostoa data/" + file + " ei löydy. Kilpailijoiden nimet jäävät tyhjiksi.");
        return names;
    }
    for (const auto& l : *lines) {
        if (names.size() == 9) break;
        names.push_back(l);
    }
    if (names.size() < 9)
        host_.Message("Tiedostossa data/" + file + " on alle yhdeksän nimeä. Puuttuvat nimet jäävät tyhjiksi.");
    return names;
}

}  // namespace kirivo
