#include "state/career_state.h"

namespace kirivo {
namespace {

// Name, hub caption, has an "offered" flag — in the order of WorkshopJob.
constexpr std::array<WorkshopJobInfo, kWorkshopJobCount> kWorkshopJobs = {{
    {"tasapaino", "Moottorin tasapainoitus", true},
    {"venttiilit", "Muotoile venttiilit", true},
    {"avarrettu", "Avarruta imu ja pako aukot", true},
    {"laskettu", "Laske kantta 500 mk", true},
    {"vauhtipyörä", "Kevennytä vauhtipyörä 300 mk", true},
    {"kartaani", "Kevennytä kartaani 500 mk", true},
    {"sips", "Asennuta super-Sips piiri 800 mk", true},
    {"rajoitin", "Poista kierrosten rajoitin 50 mk", false},
    {"lukko", "Teetä lukkoperä 300 mk", true},
    {"kori", "Kevennytä koria 1500 mk", true},
    {"kytkin", "Lisää tuplalevykytkin 900 mk", false},
    {"putsari", "Vapaavirta suodatin 700 mk", false},
    {"männät", "Asenna Takomännät", false},
    {"ahto", "Hukkaportin säätö  900mk", true},
    {"Välitys", "Vaihdelaatikon säätö 2000 mk", true},
    {"ilokaasu", "Ilokaasujärjestelmä 15.000 mk", false},
}};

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
    if (difficulty < 0 || difficulty > 3) return {};
    return kDifficultyNames[difficulty];
}

const WorkshopJobInfo& WorkshopJobInfoOf(WorkshopJob job) { return kWorkshopJobs[static_cast<int>(job)]; }

const TrophyInfo& TrophyInfoOf(Trophy trophy) { return kTrophies[static_cast<int>(trophy)]; }

std::string_view WorldMarkerName(WorldMarker marker) { return kWorldMarkerNames[static_cast<int>(marker)]; }

bool TrophyShelf::AllWon() const {
    // The end test reads each mark as a number.
    for (const auto& s : slots_)
        if (s.Mark != "1") return false;
    return true;
}

int TrophyShelf::WonCount() const {
    int n = 0;
    for (const auto& s : slots_)
        if (s.Mark == "1") ++n;
    return n;
}

}  // namespace kirivo
