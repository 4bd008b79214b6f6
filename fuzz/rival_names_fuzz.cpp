// A rival-name file of data/ read as a new career starts (data/Divari5.div;
// the other divisions' files go through the same reader at a season's end).
//
// The first nine lines are the nine rivals, in order; a file of fewer lines
// leaves the rest empty and says so, as does a missing or oversized file.
// Nothing else of the new career depends on the file, and the names go into a
// save and come back from it as the player saw them.
#include <cstdint>
#include <string>

#include "common/asset_path.h"
#include "common/text_code_page.h"
#include "harness.h"
#include "hub/hub.h"
#include "shell/start_screen.h"
#include "state/save_file.h"

namespace kirivo::fuzz {
namespace {

constexpr char kFile[] = "divari5.div";

// The shipped file comes back whatever the input did, so the next game starts as ever.
struct ShippedNamesBack {
    ~ShippedNamesBack() {
        for (const auto& [name, text] : ShippedRivalNameFiles())
            if (name == kFile) WriteFile(WorkFolder() / "game" / "data" / name, text);
    }
};

const CareerState& CareerFromShippedNames() {
    static const CareerState career = [] {
        FuzzGame g;
        g.game.StartScreen().NewCareer("Testi - Kuski", 1, 1980);
        return g.game.Career();
    }();
    return career;
}

int FuzzRivalNames(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const CareerState& usual = CareerFromShippedNames();
    FuzzGame g;
    Game& game = g.game;
    ShippedNamesBack restore;
    WriteFile(g.GameDir() / "data" / kFile, bytes);

    game.StartScreen().NewCareer("Testi - Kuski", 1, 1980);
    const CareerState& c = game.Career();

    std::vector<std::string> lines;
    const bool readable = bytes.size() <= kMaxGameFileBytes;
    if (readable) lines = SplitLines(DataText(bytes));
    for (std::size_t i = 0; i < 9; ++i) {
        // A name keeps what a save can hold: the line without control characters
        // and characters outside the code page.
        const std::string want = i < lines.size() ? KeepStorableText(lines[i]) : std::string();
        Expect(c.RivalName[i] == want, "rival " + std::to_string(i + 1) + " is not line " + std::to_string(i + 1));
        Expect(Cp1252ToUtf8(Utf8ToCp1252(c.RivalName[i])) == c.RivalName[i],
               "rival " + std::to_string(i + 1) + "'s name does not fit the files' code page");
    }
    const bool complete = readable && lines.size() >= 9;
    Expect(complete == g.host.Messages.empty(), complete ? "a file of nine names was reported: " + g.host.Transcript()
                                                         : "a short or oversized name file was not reported");
    NoteOutcome(complete ? Outcome::Applied : Outcome::Refused);

    CareerState rest = c;
    rest.RivalName = usual.RivalName;
    const auto diff = CareerDiff(rest, usual);
    Expect(diff.empty(), "the rival names changed more of the new career: " + Joined(diff));

    // Saved and opened again, the career has the names the player saw.
    const auto stored =
        EncodeStoredLines(SaveLines(c, SaveExtras{game.Adjustments().Setup(), game.Hub().State().CareerLog}));
    Expect(stored.size() <= kMaxGameFileBytes, "a new career's save is too large for the game to open again");
    const auto back = DecodeStoredLines(stored);
    Expect(back.has_value(), "a new career's save cannot be decoded");
    CareerState loaded = usual;
    const auto error = ReadSaveLines(*back, loaded);
    Expect(!error, "a new career's save is refused: " + error.value_or(""));
    for (std::size_t i = 0; i < 9; ++i)
        Expect(loaded.RivalName[i] == c.RivalName[i], "rival " + std::to_string(i + 1) + "'s name changes in a save");
    return 0;
}

}  // namespace
}  // namespace kirivo::fuzz

KIRIVO_FUZZ_TARGET("rival_names", ::kirivo::fuzz::InputKind::PlainLines, ::kirivo::fuzz::FuzzRivalNames)
