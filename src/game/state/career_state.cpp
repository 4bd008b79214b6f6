/*
 * Looks up display names for levels, trophies and world markers, counts the trophy shelf, and
 * moves the calendar on.
 */
#include "state/career_state.h"

namespace kirivo {
namespace {

// Name, hub tooltip — in the order of Trophy.
constexpr std::array<TrophyInfo, kTrophyCount> kTrophies = {{
    {"smpokaali", "SM Voitto pokaali"},
    {"tpokaali", "1000m pokaali"},
    {"topfuelpokaali", "Top Fuel Pokaali"},
    {"cuppokaali", "Cuppokaali"},
    {"Pikkupokaali", "Pikkuautojen luokan pokaali"},
    {"Historicpokaali", "Historic pokaali"},
    {"Takapokaali", "Takavetoisten luokkapokaali"},
    {"Etupokaali", "Etuvetoisten luokkapokaali"},
    {"Tunepokaali", "Vapaasti hengittävien luokan pokaali"},
    {"MMPokaali", "Maailmanmestaruus pokaali"},
}};

constexpr std::array<std::string_view, kWorldMarkerCount> kWorldMarkerNames = {
    "USA", "Englanti", "Saksa", "Ranska", "Venäjä", "Maailmacup"};

constexpr std::array<std::string_view, 4> kDifficultyNames = {"Aloittelija", "Normaali", "Ammattilainen",
                                                              "Mahdoton"};

}  // namespace

std::string_view DifficultyName(int difficulty) {
    // Values outside 0..3 give an empty view instead of reading past the table.
    if (difficulty < 0 || difficulty > 3) return {};
    return kDifficultyNames[difficulty];
}


// Indexed straight by the enum value, so the table must stay in the enum's order.
const TrophyInfo& TrophyInfoOf(Trophy trophy) { return kTrophies[static_cast<int>(trophy)]; }

std::string_view WorldMarkerName(WorldMarker marker) { return kWorldMarkerNames[static_cast<int>(marker)]; }

bool TrophyShelf::AllWon() const {
    for (const auto& s : slots_)
        if (!s.Won) return false;
    return true;
}

void PassWeeks(CareerState& c, int weeks) {
    c.Week = static_cast<decltype(c.Week)>(c.Week + weeks);
    // There is only one rollover per call: week 3 plus 2 gives 5, which becomes week 1 of the next
    // month, and week 1 plus 9 also lands on week 1 one month on.
    if (c.Week > 4) {
        c.Week = 1;
        c.Month += 1;
    }
    // A rollover from month 12 gives 13, which becomes month 1 of the next year.
    if (c.Month > 12) {
        c.Month = 1;
        c.Year += 1;
    }
}

int TrophyShelf::WonCount() const {
    int n = 0;
    // Trophies count as won whether or not they stand on the shelf.
    for (const auto& s : slots_)
        if (s.Won) ++n;
    return n;
}

}  // namespace kirivo
