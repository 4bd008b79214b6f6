// Topten.dat read by the honour board as the hub's "Top 10 Pisteet" opens it,
// and by the end of the game when a finished career looks for its place.
//
// A board that reads shows its twenty lines as they are (names, then scores);
// a damaged one is reported and the default rows show instead. The career is
// never touched. What the board writes when closed it reads back the same,
// and a finished career goes in at the place its score earns.
#include <cmath>
#include <cstdint>
#include <string>

#include "common/asset_path.h"
#include "harness.h"
#include "state/top_ten.h"

namespace kirivo::fuzz {
namespace {

constexpr double kMaxScore = 999'999'999;  // the board's own limit, short of the edge of an int

bool SameTable(const TopTenTable& a, const TopTenTable& b) { return a.Names == b.Names && a.Scores == b.Scores; }

// A score on the board as the placing compares it: a number (rounded), or 0.
long long BoardValue(const std::string& text) {
    const auto v = PlainNumber(text);
    if (!v || !(std::fabs(*v) <= kMaxScore)) return 0;
    return Whole(*v);
}

void ReopensTheSame(FuzzGame& g, const TopTenTable& shown, const char* when) {
    g.game.TopTen().Close();
    g.host.Messages.clear();
    g.game.TopTen().Open();
    Expect(g.host.Messages.empty(),
           std::string(when) + ": the board cannot read what it wrote: " + g.host.Transcript());
    Expect(SameTable(g.game.TopTen().State().Table, shown),
           std::string(when) + ": the board changed on the way to the file");
}

int FuzzTopTen(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    FuzzGame g;
    Game& game = g.game;
    g.StartCareerInProgress(true);
    WriteFile(g.SaveDir() / "Topten.dat", bytes);
    const CareerState before = game.Career();

    game.TopTen().Open();
    const TopTenTable shown = game.TopTen().State().Table;
    const bool read = g.host.Messages.empty();

    std::optional<std::vector<std::string>> lines;
    if (bytes.size() <= kMaxGameFileBytes) lines = UnshiftLines(bytes);
    bool good = lines && lines->size() >= 20;
    for (int i = 0; good && i < 10; ++i)
        if (auto v = PlainNumber((*lines)[10 + i]); v && !(std::fabs(*v) <= kMaxScore)) good = false;

    if (read) {
        Expect(good, "a damaged board was shown without a word");
        for (int i = 0; i < 10; ++i) {
            Expect(shown.Names[i] == (*lines)[i], "place " + std::to_string(i + 1) + "'s name is not the file's");
            Expect(shown.Scores[i] == (*lines)[10 + i],
                   "place " + std::to_string(i + 1) + "'s score is not the file's");
        }
        NoteOutcome(Outcome::Applied);
    } else {
        Expect(!good, "a whole board was refused: " + g.host.Transcript());
        Expect(SameTable(shown, TopTenTable::Defaults()), "a refused board did not start from the default rows");
        NoteOutcome(Outcome::Refused);
    }
    const auto diff = CareerDiff(before, game.Career());
    Expect(diff.empty(), "opening the board changed the career: " + Joined(diff));
    ReopensTheSame(g, shown, "closed and opened");

    // Finished careers of a few scores find their places on the board.
    for (int score : {95, -3, 999'999'999}) {
        const TopTenTable old = game.TopTen().State().Table;
        const std::string name = "Testi - Kuski *";
        int place = 0;
        for (int i = 0; i < 10 && place == 0; ++i)
            if (BoardValue(old.Scores[i]) < score) place = i + 1;
        g.host.Messages.clear();
        const bool placed = game.TopTen().ShowFinishedCareer(name, score);
        const TopTenTable& now = game.TopTen().State().Table;
        Expect(placed == (place != 0), "the score " + std::to_string(score) + " was placed wrongly");
        if (!placed) {
            Expect(SameTable(now, old), "a score that missed the board changed it");
            continue;
        }
        Expect(game.TopTen().State().HighlightedPlace == place, "the new row is not the one marked");
        for (int i = 0; i < 10; ++i) {
            const int from = i + 1 < place ? i : i + 1 == place ? -1 : i - 1;
            const std::string wantName = from < 0 ? name : old.Names[from];
            const std::string wantScore = from < 0 ? std::to_string(score) : old.Scores[from];
            Expect(now.Names[i] == wantName && now.Scores[i] == wantScore,
                   "after placing " + std::to_string(score) + ", row " + std::to_string(i + 1) + " is wrong");
        }
        ReopensTheSame(g, now, "after a finished career");
    }
    const auto after = CareerDiff(before, game.Career());
    Expect(after.empty(), "the board changed the career: " + Joined(after));
    return 0;
}

}  // namespace
}  // namespace kirivo::fuzz

KIRIVO_FUZZ_TARGET("topten", ::kirivo::fuzz::InputKind::StoredLines, ::kirivo::fuzz::FuzzTopTen)
