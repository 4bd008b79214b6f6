// The engine workshop panel `työstö`: sixteen jobs bought by a press on their
// check boxes, on credit if need be.
#include "hub/workshop.h"

#include <array>

#include "common/decimal.h"
#include "common/rounding.h"
#include "cars/adjustments.h"
#include "common/host.h"
#include "game.h"
#include "shell/game_sound.h"
#include "state/personal_records.h"

namespace kirivo {
namespace {

// One price-list row, stored in the order of WorkshopJob. RowOf reaches the row by the enum's
// integer value.
struct JobRow {
    std::string_view Name;            // the job's own name
    std::string_view InitialCaption;  // the check box before the panel first opens
    std::string_view Caption;         // the fixed caption, or the stem the price follows
    // When PerCylinder is set, the real price is Price times the cylinder count, and Caption is
    // only the stem that the figure is appended to.
    int Price;                        // marks, or per cylinder when PerCylinder
    bool PerCylinder;
    std::string_view Tooltip;
    std::string_view ShortOfMoney;
    // Zero means the job is shown in every year; any other value is the first career year that
    // shows it.
    int FirstYear;
};

// The default short-of-money message. rajoitin and putsari have their own.
constexpr std::string_view kCredit = "Jouduit ostamaan velaksi";

// In the order of WorkshopJob.
constexpr std::array<JobRow, kWorkshopJobCount> kJobs = {{
    {"tasapaino", "Moottorin tasapainoitus", "Moottorin tasapainotus ", 400, true,
     "Alakerran kevennys ja tasapainotus, parantaa moottorin suorituskylyä.", kCredit, 0},
    {"venttiilit", "Muotoile venttiilit", "Muotoile venttiilit ", 150, true,
     "Muotoilee venttiilit parhaiden mahdollisten virtausten saamiseksi, lisää hevosvoimia", kCredit, 0},
    {"avarrettu", "Avarruta imu ja pako aukot", "Avarruta imu ja pako aukot ", 250, true,
     "Työstössä avarretaan imu ja pako aukot parhaiden imu ja pakovirtausten saamiseksi. Lisää hevosvoimia.",
     kCredit, 0},
    {"laskettu", "Laske kantta 500 mk", "Laske kantta 500 mk", 500, false,
     "Nostaa moottorin tehoa, mutta saattaa olla syypäänä kiinni leikkaamiselle.", kCredit, 0},
    {"vauhtipyörä", "Kevennytä vauhtipyörä 300 mk", "Kevennytä vauhtipyörä 300 mk", 300, false,
     "Mahdollistaa kierrosten nopean oton, mutta vähentää moottorin vääntöä", kCredit, 0},
    {"kartaani", "Kevennytä kartaani 500 mk", "Kevennytä kartaani 500 mk", 500, false,
     "Pienentää pyörivien osien massaa.", kCredit, 0},
    {"sips", "Asennuta super-Sips piiri 800 mk", "Asennuta super-Sips piiri 800 mk", 800, false,
     "Vain ruiskumalleihin asennettava teholastu sarja.", kCredit, 1980},
    {"rajoitin", "Poista kierrosten rajoitin 50 mk", "Poista kierrosten rajoitin 50 mk", 50, false,
     "Riskiviritys, joka mahdollistaa suurten kierrosten saamisen, mutta hajoittaa moottoria herkästi",
     "Hah, jo on huonosti raha-asiat jos 50 joutuu ottaan velaksi", 0},
    {"lukko", "Teetä lukkoperä 300 mk", "Teetä lukkoperä 300 mk", 300, false,
     "Takavetoisille tehty lukkoperä, parantaa pitoa.", kCredit, 0},
    {"kori", "Kevennytä koria 1500 mk", "Kevennytä koria 1500 mk", 1500, false,
     "Kaiken ylimääräisen riisuminen korista. Parantaa kiihtyvyyttä.", kCredit, 0},
    {"kytkin", "Lisää tuplalevykytkin 900 mk", "Lisää tuplalevykytkin 900 mk", 900, false,
     "Nopeamman lähdön saamiseksi.", kCredit, 0},
    {"putsari", "Vapaavirta suodatin 700 mk", "Vapaavirta suodatin 700 mk", 700, false,
     "Yleensä ruisku ja turbo moottoreihin asennettava vapaavirta tehofilter. Lisää hevosvoimia", "Rahat loppu.",
     0},
    {"männät", "Asenna Takomännät", "Asenna Takomännät ", 500, true,
     "Parantaa moottorin kestävyyttä ja lisää hevosvoimia", kCredit, 0},
    {"ahto", "Hukkaportin säätö  900mk", "Hukkaportin säätö  900mk", 900, false,
     "Mahdollistaa turbon ahtopaineiden säädön", kCredit, 1978},
    {"Välitys", "Vaihdelaatikon säätö 2000 mk", "Vaihdelaatikon säätö 2000 mk", 2000, false, "", kCredit, 0},
    {"ilokaasu", "Ilokaasujärjestelmä 15.000 mk", "Ilokaasujärjestelmä 15.000 mk", 15000, false,
     "Tuo hetkellisesti paljon teho, mutta on erittäin riskialtis.", kCredit, 1985},
}};

const JobRow& RowOf(WorkshopJob job) { return kJobs[static_cast<std::size_t>(job)]; }

// Floor drops any fraction of the value NumericValue reads from the career's Cylinders, so prices
// and captions always multiply by a whole number.
int CylinderCount(const CareerState& c) { return static_cast<int>(Floor(NumericValue(c.Cylinders))); }

}  // namespace

std::string_view WorkshopJobName(WorkshopJob job) { return RowOf(job).Name; }

// For example, tasapaino costs 400 per cylinder, so 4 cylinders give 1600. laskettu is fixed at
// 500 whatever the engine.
int WorkshopPrice(WorkshopJob job, int cylinders) {
    const JobRow& row = RowOf(job);
    return row.PerCylinder ? cylinders * row.Price : row.Price;
}

// With 4 cylinders, venttiilit reads "Muotoile venttiilit 600". Fixed-price jobs return their
// Caption unchanged, because it already names the price.
std::string WorkshopCaption(WorkshopJob job, int cylinders) {
    const JobRow& row = RowOf(job);
    std::string caption(row.Caption);
    if (row.PerCylinder) caption += std::to_string(cylinders * row.Price);
    return caption;
}

std::string_view WorkshopTooltip(WorkshopJob job) { return RowOf(job).Tooltip; }
std::string_view WorkshopShortOfMoney(WorkshopJob job) { return RowOf(job).ShortOfMoney; }
int WorkshopFirstYear(WorkshopJob job) { return RowOf(job).FirstYear; }
// These two skip the offered/done checks and are flipped, not finished, by ApplyWorkshopJob.
bool IsRepeatableJob(WorkshopJob job) { return job == WorkshopJob::rajoitin || job == WorkshopJob::putsari; }

// Uses InitialCaption, which for the per-cylinder jobs carries no price and can differ in wording
// (tasapainoitus vs tasapainotus). ShowPanel replaces those captions on the first open.
std::array<std::string, kWorkshopJobCount> WorkshopState::InitialCaptions() {
    std::array<std::string, kWorkshopJobCount> captions;
    for (std::size_t i = 0; i < captions.size(); ++i) captions[i] = std::string(kJobs[i].InitialCaption);
    return captions;
}

// The price follows the engine at the moment of asking, so a changed engine reprices the
// per-cylinder jobs.
int Workshop::JobPrice(WorkshopJob job) const { return WorkshopPrice(job, CylinderCount(ctx_.Career)); }

// A one-off job takes a press only while it is both offered and not yet done. After it is bought,
// ApplyWorkshopJob clears Offered and sets Done, which disables it.
bool Workshop::JobClickable(WorkshopJob job) const {
    if (IsRepeatableJob(job)) return true;
    return ctx_.Career.Workshop.IsOffered(job) && !ctx_.Career.Workshop.IsDone(job);
}

// sips has FirstYear 1980, so it is hidden in 1979 and shown from 1980 on.
bool Workshop::JobVisible(WorkshopJob job) const {
    const int first = WorkshopFirstYear(job);
    return first == 0 || ctx_.Career.Year >= first;
}

void Workshop::Open() {
    CareerState& c = ctx_.Career;
    ctx_.Sound.PlayEffect(kClick);
    if (!c.HasCar()) {
        ctx_.Host.Message("Sinulla ei ole autoa...");
        return;
    }
    // Runs only after the car check, so a player with no car keeps whatever panels were open.
    ctx_.Screens.HideOverlapping();
    auto& nitrous = c.Workshop[WorkshopJob::ilokaasu];
    // The nitrous offer is re-decided at every opening from the money held then, 10000 or more. It
    // is set even if the 50-mark check below then refuses entry. Once the job is done, the flag is
    // left as ApplyWorkshopJob set it.
    if (!nitrous.Done) nitrous.Offered = c.Money >= 10000;
    // Fifty is the price of rajoitin, the cheapest job. Below it the panel does not open at all.
    if (c.Money < 50) {
        ctx_.Host.Message("Ei ole varaa..");
        return;
    }
    ctx_.RequestRecalculation();
    ShowPanel();
}

void Workshop::ShowPanel() {
    ctx_.Screens.Show(Screen::Tyosto);
    const int cylinders = CylinderCount(ctx_.Career);
    for (int i = 0; i < kWorkshopJobCount; ++i) {
        const auto job = static_cast<WorkshopJob>(i);
        // Only the four per-cylinder captions are rewritten, because the fixed ones already carry
        // their price.
        if (RowOf(job).PerCylinder) state_.Captions[static_cast<std::size_t>(i)] = WorkshopCaption(job, cylinders);
    }
}

void Workshop::Close() {
    ctx_.Sound.PlayEffect(kClick);
    ctx_.Screens.Hide(Screen::Tyosto);
}

void Workshop::BuyJob(WorkshopJob job) {
    // Repeats the check box's enabled and visible state, so a press on a hidden or finished job
    // does nothing.
    if (!JobClickable(job) || !JobVisible(job)) return;
    CarryOut(job);
}

// Has none of BuyJob's checks, so any job can be billed through it. Each call charges again.
void Workshop::CarryOut(WorkshopJob job) {
    CareerState& c = ctx_.Career;
    const int price = JobPrice(job);
    // Being short does not stop the purchase. The message is shown and the panel closed, then the
    // full price is taken anyway; 300 in hand against kori's 1500 leaves -1200.
    if (c.Money < price) {
        // The work is done all the same; the bill goes on credit.
        ctx_.Host.Message(std::string(WorkshopShortOfMoney(job)));
        ctx_.Screens.Hide(Screen::Tyosto);
    }
    c.Money -= price;
    // The records get the whole price, including any part bought on credit.
    ctx_.Game.Records().PaidForMachining(price);
    ApplyWorkshopJob(c, job);
    // Adjustments are told only after ApplyWorkshopJob has marked the nitrous system done.
    if (job == WorkshopJob::ilokaasu) ctx_.Game.Adjustments().NitrousChecked();
    ctx_.RequestRecalculation();
}

void ApplyWorkshopJob(CareerState& c, WorkshopJob job) {
    auto& option = c.Workshop[job];
    if (IsRepeatableJob(job)) {
        // Offered is left alone, so the job stays clickable. A second press switches it back yet
        // still charges the price again.
        option.Done = !option.Done;
        return;
    }
    option.Done = true;
    option.Offered = false;
    // kori is a one-off job, so the 200 comes off CarWeight once per purchase. After that its
    // check box no longer takes a press.
    if (job == WorkshopJob::kori) c.CarWeight -= 200;
}

}  // namespace kirivo
