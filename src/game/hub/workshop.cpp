// The engine workshop panel `työstö`: sixteen jobs bought by a press on their
// check boxes, on credit if need be.
#include "hub/workshop.h"

#include <array>

#include "common/decimal.h"
#include "common/rounding.h"
#include "game.h"

namespace kirivo {
namespace {

struct JobRow {
    std::string_view Caption;  // the fixed caption, or the stem the price follows
    int Price;                 // marks, or per cylinder when PerCylinder
    bool PerCylinder;
    std::string_view Tooltip;
    std::string_view ShortOfMoney;
    int FirstYear;
};

constexpr std::string_view kCredit = "Jouduit ostamaan velaksi";

// In the order of WorkshopJob.
constexpr std::array<JobRow, kWorkshopJobCount> kJobs = {{
    {"Moottorin tasapainotus ", 400, true,
     "Alakerran kevennys ja tasapainotus, parantaa moottorin suorituskylyä.", kCredit, 0},
    {"Muotoile venttiilit ", 150, true,
     "Muotoilee venttiilit parhaiden mahdollisten virtausten saamiseksi, lisää hevosvoimia", kCredit, 0},
    {"Avarruta imu ja pako aukot ", 250, true,
     "Työstössä avarretaan imu ja pako aukot parhaiden imu ja pakovirtausten saamiseksi. Lisää hevosvoimia.",
     kCredit, 0},
    {"Laske kantta 500 mk", 500, false,
     "Nostaa moottorin tehoa, mutta saattaa olla syypäänä kiinni leikkaamiselle.", kCredit, 0},
    {"Kevennytä vauhtipyörä 300 mk", 300, false,
     "Mahdollistaa kierrosten nopean oton, mutta vähentää moottorin vääntöä", kCredit, 0},
    {"Kevennytä kartaani 500 mk", 500, false, "Pienentää pyörivien osien massaa.", kCredit, 0},
    {"Asennuta super-Sips piiri 800 mk", 800, false, "Vain ruiskumalleihin asennettava teholastu sarja.", kCredit,
     1980},
    {"Poista kierrosten rajoitin 50 mk", 50, false,
     "Riskiviritys, joka mahdollistaa suurten kierrosten saamisen, mutta hajoittaa moottoria herkästi",
     "Hah, jo on huonosti raha-asiat jos 50 joutuu ottaan velaksi", 0},
    {"Teetä lukkoperä 300 mk", 300, false, "Takavetoisille tehty lukkoperä, parantaa pitoa.", kCredit, 0},
    {"Kevennytä koria 1500 mk", 1500, false, "Kaiken ylimääräisen riisuminen korista. Parantaa kiihtyvyyttä.",
     kCredit, 0},
    {"Lisää tuplalevykytkin 900 mk", 900, false, "Nopeamman lähdön saamiseksi.", kCredit, 0},
    {"Vapaavirta suodatin 700 mk", 700, false,
     "Yleensä ruisku ja turbo moottoreihin asennettava vapaavirta tehofilter. Lisää hevosvoimia", "Rahat loppu.",
     0},
    {"Asenna Takomännät ", 500, true, "Parantaa moottorin kestävyyttä ja lisää hevosvoimia", kCredit, 0},
    {"Hukkaportin säätö  900mk", 900, false, "Mahdollistaa turbon ahtopaineiden säädön", kCredit, 1978},
    {"Vaihdelaatikon säätö 2000 mk", 2000, false, "", kCredit, 0},
    {"Ilokaasujärjestelmä 15.000 mk", 15000, false, "Tuo hetkellisesti paljon teho, mutta on erittäin riskialtis.",
     kCredit, 1985},
}};

const JobRow& RowOf(WorkshopJob job) { return kJobs[static_cast<std::size_t>(job)]; }

int CylinderCount(const CareerState& c) { return static_cast<int>(Floor(NumericValue(c.Cylinders))); }

}  // namespace

int WorkshopPrice(WorkshopJob job, int cylinders) {
    const JobRow& row = RowOf(job);
    return row.PerCylinder ? cylinders * row.Price : row.Price;
}

std::string WorkshopCaption(WorkshopJob job, int cylinders) {
    const JobRow& row = RowOf(job);
    std::string caption(row.Caption);
    if (row.PerCylinder) caption += std::to_string(cylinders * row.Price);
    return caption;
}

std::string_view WorkshopTooltip(WorkshopJob job) { return RowOf(job).Tooltip; }
std::string_view WorkshopShortOfMoney(WorkshopJob job) { return RowOf(job).ShortOfMoney; }
int WorkshopFirstYear(WorkshopJob job) { return RowOf(job).FirstYear; }
bool IsRepeatableJob(WorkshopJob job) { return job == WorkshopJob::rajoitin || job == WorkshopJob::putsari; }

int Game::WorkshopJobPrice(WorkshopJob job) const { return WorkshopPrice(job, CylinderCount(Career)); }

bool Game::WorkshopJobClickable(WorkshopJob job) const {
    if (IsRepeatableJob(job)) return true;
    return Career.Workshop.IsOffered(job) && !Career.Workshop.IsDone(job);
}

bool Game::WorkshopJobVisible(WorkshopJob job) const {
    const int first = WorkshopFirstYear(job);
    return first == 0 || Career.Year >= first;
}

void Game::OpenWorkshop() {
    PlayEffect(kClick);
    if (!HubShowsCar()) {
        host_.Message("Sinulla ei ole autoa...");
        return;
    }
    HideOverlappingScreens();
    auto& nitrous = Career.Workshop[WorkshopJob::ilokaasu];
    if (nitrous.Done == 0) nitrous.Offered = Career.Money >= 10000;
    if (Career.Money < 50) {
        host_.Message("Ei ole varaa..");
        return;
    }
    RequestRecalculation();
    ShowWorkshopPanel();
}

void Game::ShowWorkshopPanel() {
    Show(Screen::Tyosto);
    const int cylinders = CylinderCount(Career);
    for (int i = 0; i < kWorkshopJobCount; ++i) {
        const auto job = static_cast<WorkshopJob>(i);
        if (RowOf(job).PerCylinder) Hub.WorkshopCaptions[static_cast<std::size_t>(i)] = WorkshopCaption(job, cylinders);
    }
}

void Game::CloseWorkshop() {
    PlayEffect(kClick);
    Hide(Screen::Tyosto);
}

void Game::BuyWorkshopJob(WorkshopJob job) {
    if (!WorkshopJobClickable(job) || !WorkshopJobVisible(job)) return;
    CarryOutWorkshopJob(job);
}

void Game::CarryOutWorkshopJob(WorkshopJob job) {
    const int price = WorkshopJobPrice(job);
    if (Career.Money < price) {
        // The work is done all the same; the bill goes on credit.
        host_.Message(std::string(WorkshopShortOfMoney(job)));
        Hide(Screen::Tyosto);
    }
    Career.Money -= price;
    auto& option = Career.Workshop[job];
    if (IsRepeatableJob(job)) {
        option.Done = option.Done != 0 ? 0 : 1;
    } else {
        option.Done = 1;
        option.Offered = false;
        if (job == WorkshopJob::kori) Career.CarWeight -= 200;
        if (job == WorkshopJob::ilokaasu) Adjustments.NitrousCheckDue = false;
    }
    RequestRecalculation();
}

}  // namespace kirivo
