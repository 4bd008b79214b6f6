#include "state/top_ten.h"

#include "common/asset_path.h"
#include "common/host.h"
#include "game_context.h"
#include "screens.h"
#include "shell/game_sound.h"
#include "state/game_files.h"
#include "state/save_file.h"

namespace kirivo {
namespace {

constexpr std::string_view kTopTenFile = "Topten.dat";

}  // namespace

void TopTen::Read() {
    state_.Table = TopTenTable::Defaults();
    if (auto bytes = ReadWholeFile(ctx_.Files.SavePath(std::string(kTopTenFile))))
        if (auto lines = DecodeStoredLines(*bytes))
            if (auto table = ReadTopTenLines(*lines)) state_.Table = *table;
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
    ctx_.Sound.PlayEffect(kClick);
    if (!ctx_.Host.Ask("Tyhjennä kunniataulu", "Menetät kaikki ennätykset, oletko täysin varma?")) return;
    state_.Table.Names.fill("");
    state_.Table.Scores.fill("");
    state_.HighlightedPlace = 0;
}

void TopTen::Close() {
    ctx_.Sound.PlayEffect(kClick);
    ctx_.Screens.Hide(Screen::Topten);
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
    const auto place = PlaceOf(state_.Table, score);
    if (!place) return false;
    EnterScore(state_.Table, *place, name, score);
    state_.HighlightedPlace = *place;
    return true;
}

}  // namespace kirivo
