#include "common/asset_path.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "common/text_code_page.h"

namespace kirivo {

std::string FoldCase(std::string_view text) {
    std::string out(text);
    for (std::size_t i = 0; i < out.size(); ++i) {
        char& c = out[i];
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        } else if (static_cast<unsigned char>(c) == 0xC3 && i + 1 < out.size()) {
            // Ä (C3 84), Ö (C3 96), Å (C3 85) -> ä (C3 A4), ö (C3 B6), å (C3 A5)
            auto& n = reinterpret_cast<unsigned char&>(out[i + 1]);
            if (n == 0x84 || n == 0x85 || n == 0x96) n = static_cast<unsigned char>(n + 0x20);
            ++i;
        }
    }
    return out;
}

std::optional<std::filesystem::path> FindAsset(const std::filesystem::path& root, std::string_view relative) {
    namespace fs = std::filesystem;
    std::string rel(relative);
    while (!rel.empty() && (rel.front() == '/' || rel.front() == '\\')) rel.erase(rel.begin());
    for (char& c : rel)
        if (c == '\\') c = '/';
    std::error_code ec;
    fs::path exact = root / fs::path(rel);
    if (fs::exists(exact, ec)) return exact;

    fs::path current = root;
    std::stringstream parts(rel);
    std::string part;
    while (std::getline(parts, part, '/')) {
        if (part.empty() || part == ".") continue;
        if (part == "..") return std::nullopt;  // assets never live above the game folder
        fs::path next = current / fs::path(part);
        if (fs::exists(next, ec)) {
            current = next;
            continue;
        }
        std::string want = FoldCase(part);
        bool found = false;
        for (const auto& entry : fs::directory_iterator(current, ec)) {
            if (FoldCase(entry.path().filename().string()) == want) {
                current = entry.path();
                found = true;
                break;
            }
        }
        if (!found) return std::nullopt;
    }
    return current;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::path temp = path;
    temp += ".uusi";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            std::error_code ec;
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

std::optional<std::vector<std::string>> ReadDataLines(const std::filesystem::path& path) {
    auto bytes = ReadWholeFile(path);
    if (!bytes) return std::nullopt;
    std::string text = DecodeDataText(*bytes);
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        if (c == '\n') {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty()) {
        if (line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

}  // namespace kirivo
