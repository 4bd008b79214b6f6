#pragma once
// What the fuzz targets of the game's file readers share.
//
// Every target feeds one file to the game through the same calls the screens
// make (the save dialog's open, the garage's drive-out, the honour board, the
// start screen, the picture panel) and then checks what the game promises the
// player: a file that reads is applied, and the career (the board, the
// settings) holds exactly what the file said, within the ranges the game can
// work with; a damaged file is refused with a message and leaves everything
// exactly as it was. A broken promise throws PromiseBroken; under libFuzzer
// that ends the run with the input saved, in the ctest pass it fails the test.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cars/adjustments.h"
#include "common/host.h"
#include "common/random.h"
#include "game.h"
#include "state/career_state.h"

namespace kirivo::fuzz {

class PromiseBroken : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws PromiseBroken with `what` unless `holds`.
void Expect(bool holds, const std::string& what);

// What a target is fed, so the mutation pass knows which changes make sense:
// lines shifted as the save file stores them, plain lines, or a picture.
enum class InputKind { StoredLines, PlainLines, Picture };

using TargetFunction = int (*)(const std::uint8_t* data, std::size_t size);

struct TargetInfo {
    std::string Name;  // the corpus folder's name too
    InputKind Kind;
    TargetFunction Run;
};

// The targets linked into this program, in the order they registered.
const std::vector<TargetInfo>& Targets();
struct RegisterTarget {
    RegisterTarget(std::string name, InputKind kind, TargetFunction run);
};

// How the game took the last input: applied, or refused with a message. The
// ctest pass reads it to hold the known bad inputs to their refusal.
enum class Outcome { None, Applied, Refused };
void NoteOutcome(Outcome outcome);
Outcome LastOutcome();

// One input under libFuzzer: a broken promise is printed and aborts, which
// libFuzzer reports as a crash and keeps the input of.
int RunUnderLibFuzzer(TargetFunction run, const std::uint8_t* data, std::size_t size);

}  // namespace kirivo::fuzz

// Each target file ends with this line. Built as a libFuzzer program it is the
// program's LLVMFuzzerTestOneInput; built into the ctest pass it puts the
// target on the pass's list.
#ifdef KIRIVO_LIBFUZZER
#define KIRIVO_FUZZ_TARGET(name, kind, function)                                        \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
        return ::kirivo::fuzz::RunUnderLibFuzzer(function, data, size);                 \
    }
#else
#define KIRIVO_FUZZ_TARGET(name, kind, function)                                 \
    namespace {                                                                  \
    const ::kirivo::fuzz::RegisterTarget registeredTarget{name, kind, function}; \
    }
#endif

namespace kirivo::fuzz {

// Writes every message down and answers questions from a queue (No when it is empty).
class FuzzHost : public Host {
public:
    void Message(const std::string& text) override { Messages.push_back(text); }
    bool Ask(const std::string& title, const std::string& text) override;
    bool Said(std::string_view text) const;
    // The messages, one a line, for a report.
    std::string Transcript() const;

    std::vector<std::string> Messages;
    std::deque<bool> Answers;
};

// A folder of the game's own files (`game/`, with the rival names of data/)
// and one for the player's (`save/`), made once for the process in a fast
// temporary place and emptied for every game.
std::filesystem::path WorkFolder();

// Writes a whole file, making its folder.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// The rival-name files as the game ships them (data/*.div), name and text.
const std::vector<std::pair<std::string, std::string>>& ShippedRivalNameFiles();

// A fresh game with fixed chance, over an emptied save folder and the game's
// shipped data files. Sounds are off: the folders hold no samples.
struct FuzzGame {
    FuzzGame();
    FuzzGame(const FuzzGame&) = delete;
    FuzzGame& operator=(const FuzzGame&) = delete;

    std::filesystem::path GameDir() const { return WorkFolder() / "game"; }
    std::filesystem::path SaveDir() const { return WorkFolder() / "save"; }

    // A career as a player has it some seasons in: a car (or none, parked)
    // with bought parts, a stock of loose parts, money, a date, points,
    // trophies, a sponsor, an adjusted set-up and a log. Made by playing once
    // for the process; every game gets a copy through the calls a load makes.
    void StartCareerInProgress(bool withCar);

    FuzzHost host;
    Random random{19};
    Game game;
};

// Names of the career's fields whose values differ, for a report; empty when
// the two careers are the same.
std::vector<std::string> CareerDiff(const CareerState& a, const CareerState& b);
std::string Joined(const std::vector<std::string>& items);
bool SameSetup(const CarSetup& a, const CarSetup& b, bool withBoost = true);

// The ranges every career keeps, whatever file it came from; a value outside
// them would upset the game's arithmetic. Names the first one that does not hold.
std::optional<std::string> OutOfRange(const CareerState& c);

// Plays on from the loaded career as a player would: every screen of the hub
// menu opened and closed, a division race run to its result and closed, the
// hub refreshed; the career must keep its ranges all the way.
void PlayOn(FuzzGame& g);

// --- Plain readings of the files, for the checks to compare the game with. ---

// Lines split at LF, a CR before it dropped; what follows the last LF is a
// line when there is anything there (a lone CR too).
std::vector<std::string> SplitLines(std::string_view text);
// The stored form of the save file and the board undone: every byte lowered
// by the shift; no value when a byte becomes a control character. UTF-8 out.
std::optional<std::vector<std::string>> UnshiftLines(std::string_view bytes);
// A data file's text as UTF-8: valid UTF-8 as it is, anything else as Windows-1252.
std::string DataText(std::string_view bytes);

// A number as the files write it: blanks, an optional sign, digits with at
// most one decimal separator (comma or full stop), blanks. No value otherwise.
std::optional<double> PlainNumber(std::string_view line);
// "True"/"False" in any case, or a number (anything but 0 is set).
std::optional<bool> PlainFlag(std::string_view line);
// Halves to the even neighbour, as the game makes a number whole.
long long Whole(double v);

}  // namespace kirivo::fuzz
