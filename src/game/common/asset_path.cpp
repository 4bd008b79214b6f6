#include "common/asset_path.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <random>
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

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, FileReadFailure* why) {
    auto fail = [why](FileReadFailure failure) -> std::optional<std::string> {
        if (why) *why = failure;
        return std::nullopt;
    };
    if (why) *why = FileReadFailure::None;
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail(FileReadFailure::Missing);
    // Read in pieces and stop one byte past the limit: the size the folder
    // reports is not to be trusted for every kind of file.
    std::string bytes;
    char buffer[64 * 1024];
    while (in) {
        in.read(buffer, sizeof buffer);
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (bytes.size() > kMaxGameFileBytes) return fail(FileReadFailure::TooLarge);
    }
    if (in.bad()) return fail(FileReadFailure::Missing);
    return bytes;
}

namespace {

// A name for the temporary file beside `path` that no other write uses.
std::filesystem::path TemporarySibling(const std::filesystem::path& path, unsigned attempt) {
    static std::atomic<unsigned> counter{0};
    static const unsigned long long seed = [] {
        std::random_device device;
        return (static_cast<unsigned long long>(device()) << 32) ^ device() ^
               static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    }();
    std::mt19937_64 mix(seed ^ (static_cast<unsigned long long>(::getpid()) << 20) ^ counter.fetch_add(1) ^
                        (static_cast<unsigned long long>(attempt) << 48));
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string suffix;
    for (int i = 0; i < 10; ++i) suffix += kLetters[mix() % (sizeof kLetters - 1)];
    std::filesystem::path temp = path.parent_path();
    // A leading dot and a suffix of its own keep it out of the lists of saves and parked cars.
    temp /= "." + path.filename().native() + "." + suffix + ".uusi";
    return temp;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The rename is on the disk only once the folder itself is.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::path temp;
    int fd = -1;
    // Created exclusively: a file or a link already under the name makes the
    // open fail, and the next name is tried.
    for (unsigned attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp = TemporarySibling(path, attempt);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    std::error_code ec;
    if (!written || !closed) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    SyncFolder(path.parent_path());
    return true;
}

std::optional<std::vector<std::string>> ReadDataLines(const std::filesystem::path& path, FileReadFailure* why) {
    auto bytes = ReadWholeFile(path, why);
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
