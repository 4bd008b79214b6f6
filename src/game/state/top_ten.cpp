/*
 * Drives the honour board: it loads Topten.dat into the board state, opens, empties and closes the
 * screen, and places a finished career. Read always starts from the default rows. A missing file
 * therefore leaves the defaults silently, while an undecodable or rejected one leaves them with a
 * message. Edits from Clear and ShowFinishedCareer stay in the state until Close writes the whole
 * board back. Open and ShowFinishedCareer reread the file first.
 */
#include "state/top_ten.h"

#include "common/asset_path.h"
#include "common/host.h"
#include "game_context.h"
#include "screens.h"
#include "shell/game_sound.h"
#include "state/game_files.h"
#include "state/record_lines.h"
#include "state/save_file.h"

namespace kirivo {
namespace {

constexpr std::string_view kTopTenFile = "Topten.dat";
constexpr std::string_view kStartsAfresh = "Kunniataulukko alkaa alusta.";

}  // namespace

void TopTen::Read() {
    // Resetting first means every early return below leaves the default rows.
    state_.Table = TopTenTable::Defaults();
    FileReadFailure failure = FileReadFailure::None;
    auto bytes = ReadWholeFile(ctx_.Files.SavePath(std::string(kTopTenFile)), &failure);
    // No board yet: the default rows.
    if (failure == FileReadFailure::Missing) return;
    std::optional<std::vector<std::string>> lines;
    // A read that fails for any reason other than Missing leaves lines empty, and that ends in the
    // corruption message.
    if (bytes) lines = DecodeStoredLines(*bytes);
    if (!lines) {
        ctx_.Host.Message(std::string(kTopTenFile) + " on vioittunut, eikä sitä voi avata. " +
                          std::string(kStartsAfresh));
        return;
    }
    // ReadTopTenLines sets this to 11..20 for an out-of-range score and to 0 for a short file.
    int badLine = 0;
    if (auto table = ReadTopTenLines(*lines, &badLine))
        state_.Table = *table;
    else
        ctx_.Host.Message(UnreadableFileMessage(kTopTenFile, kStartsAfresh, badLine));
}

void TopTen::Open() {
    ctx_.Sound.PlayEffect(kClick);
    state_.CurrentName.clear();
    state_.CurrentScore = "0";
    state_.HighlightedPlace = 0;
    Read();
    ctx_.Screens.Show(Screen::Topten);
}

void TopTen::Clear() {
    ctx_.Sound.PlayEffect(kClick3);
    // Declining keeps the board. The emptied rows only reach the file when Close writes it, and
    // placement reads them as score 0.
    if (!ctx_.Host.Ask("Tyhjennä kunniataulu", "Menetät kaikki ennätykset, oletko täysin varma?")) return;
    state_.Table.Names.fill("");
    state_.Table.Scores.fill("");
    state_.HighlightedPlace = 0;
}

void TopTen::Close() {
    ctx_.Sound.PlayEffect(kClick);
    ctx_.Screens.Hide(Screen::Topten);
    // The screen is hidden before the write. A failed write only shows a message, and the board
    // stays in the state.
    if (!WriteFileAtomically(ctx_.Files.SavePath(std::string(kTopTenFile)),
                             EncodeStoredLines(TopTenLines(state_.Table))))
        ctx_.Host.Message("Kunniataulukkoa ei voitu tallentaa tiedostoon Topten.dat.");
}

bool TopTen::ShowFinishedCareer(const std::string& name, int score) {
    ctx_.Screens.Show(Screen::Topten);
    Read();
    state_.CurrentName = name;
    state_.CurrentScore = std::to_string(score);
    state_.HighlightedPlace = 0;
    // PlaceOf returns the first row scoring below. On a board of 100, 90, 80, a score of 90 takes
    // place 3, below the equal entry.
    const auto place = PlaceOf(state_.Table, score);
    if (!place) return false;
    EnterScore(state_.Table, *place, name, score);
    // When there is no place, HighlightedPlace stays 0 from above.
    state_.HighlightedPlace = *place;
    return true;
}

}  // namespace kirivo
