// data/musiikki.dat read by the start screen as it opens: line 1 the game
// music, line 2 the sound effects, each a whole number (0 off, anything else on).
//
// A file whose two lines are numbers sets both switches; any other file
// leaves them as they were. A switch clicked on the screen is written to the
// file, and the next start reads back what was clicked.
#include <cmath>
#include <cstdint>
#include <string>

#include "common/asset_path.h"
#include "harness.h"
#include "shell/game_sound.h"
#include "shell/start_screen.h"

namespace kirivo::fuzz {
namespace {

std::optional<bool> SwitchLine(const std::string& line) {
    const auto v = PlainNumber(line);
    if (!v || !(std::fabs(*v) < 9.0e18)) return std::nullopt;
    return Whole(*v) != 0;
}

int FuzzSoundSwitches(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    FuzzGame g;
    Game& game = g.game;
    // What the player had before: the music on, the effects off.
    const SoundSettings before{true, false};
    game.Sound().SetSwitches(before);
    WriteFile(g.SaveDir() / "data" / "musiikki.dat", bytes);

    game.StartScreen().Open();
    const SoundSettings read = game.Sound().Settings();

    std::optional<bool> music, effects;
    if (bytes.size() <= kMaxGameFileBytes) {
        const auto lines = SplitLines(DataText(bytes));
        if (lines.size() >= 2) {
            music = SwitchLine(lines[0]);
            effects = SwitchLine(lines[1]);
        }
    }
    if (music && effects) {
        Expect(read.MusicOn == *music && read.EffectsOn == *effects, "the switches are not what the file says");
        NoteOutcome(Outcome::Applied);
    } else {
        Expect(read.MusicOn == before.MusicOn && read.EffectsOn == before.EffectsOn,
               "a file without two numbers changed the switches");
        NoteOutcome(Outcome::Refused);
    }
    Expect(g.host.Messages.empty(), "reading the switches spoke to the player: " + g.host.Transcript());

    // Both switches clicked over: the file follows, and the next start reads the clicks.
    game.StartScreen().SetMusicOn(!read.MusicOn);
    game.StartScreen().SetEffectsOn(!read.EffectsOn);
    game.Sound().SetSwitches(before);
    game.StartScreen().Open();
    Expect(game.Sound().Settings().MusicOn == !read.MusicOn && game.Sound().Settings().EffectsOn == !read.EffectsOn,
           "the switches written by the start screen do not come back");
    return 0;
}

}  // namespace
}  // namespace kirivo::fuzz

KIRIVO_FUZZ_TARGET("sound_switches", ::kirivo::fuzz::InputKind::PlainLines, ::kirivo::fuzz::FuzzSoundSwitches)
