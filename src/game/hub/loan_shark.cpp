/*
 * Keeps the career's single loan debt. Take adds a loan's cash to Money and its debt to LoanDebt,
 * but only while LoanDebt is zero or less. CollectDebt later takes the whole debt off Money at
 * once and clears it. Open and Leave swap the panel in and out over the hub, and leaving may post
 * a rumour and open the magazine. DebtText and CardTooltip read LoanDebt directly, so they follow
 * a loan or a collection with no extra bookkeeping.
 */
#include "hub/loan_shark.h"

#include "common/host.h"
#include "common/random.h"
#include "common/rounding.h"
#include "economy/magazine.h"
#include "economy/news.h"
#include "game.h"
#include "game_context.h"
#include "screens.h"
#include "shell/game_sound.h"
#include "state/career_state.h"

namespace kirivo {
namespace {

// Cash paid out, debt owed; in the order of Loan.
constexpr std::array<LoanTerms, kLoanCount> kLoans = {{
    {3000, 4000},
    {5000, 6000},
    {8000, 9000},
}};

// The screens a visit to the loan shark clears away. The save dialog and the
// class competitions stay where they are.
constexpr Screen kCleared[] = {Screen::Kauppa, Screen::Talli2, Screen::Tekniikka, Screen::Tyosto, Screen::Saadot,
                               Screen::Spon,   Screen::Taulukko, Screen::Lehti};

}  // namespace

const std::array<std::string_view, kLoanPhraseCount> kLoanPhrases = {
    "Käteistä : 3000", "Maksuaika 1 kausi", "Takaisinmaksu : 4000",  //
    "Käteistä : 5000", "Maksuaika 1 kausi", "Takaisinmaksu : 6000",  //
    "Käteistä 8000",   "Maksuaika 1 kausi", "Takaisinmaksu : 9000",  //
    "Lainasi :",
};

LoanTerms LoanTermsOf(Loan loan) { return kLoans[static_cast<std::size_t>(loan)]; }

void LoanShark::Open() {
    ctx_.Sound.PlayEffect(kClick2);
    // Hides the listed panels first so that none of them sits over the loan shark's panel; screens
    // not in kCleared stay open beneath it.
    for (Screen s : kCleared) ctx_.Screens.Hide(s);
    ctx_.Screens.Show(Screen::Kiskuri);
}

void LoanShark::Leave() {
    ctx_.Sound.PlayEffect(kClick);
    ctx_.Screens.Hide(Screen::Kiskuri);
    // Someone always sees who goes in there.
    if (1 + IntRnd(ctx_.Random, 4) == 1) {
        const std::string& k = ctx_.Career.DriverTeamName;
        ctx_.News.Post("Taas on huhuja liikkeellä että " + k + " olisi vararikossa. " + k +
                       " on nähty vierailevan koronkiskureiden luona todennäköisesti rahapulassa. Toivottavasti koko "
                       "kausi ei mene pilalle taloudellisista syistä.");
        ctx_.Game.Magazine().Show();
    }
}

void LoanShark::Take(Loan loan) {
    // Repeats the buttons' disabled state, so a stray call while a debt runs takes neither cash
    // nor debt.
    if (!LoansOpen()) return;
    ctx_.Sound.PlayEffect(kCash);
    const LoanTerms terms = LoanTermsOf(loan);
    ctx_.Career.Money += terms.Cash;
    ctx_.Career.LoanDebt += terms.Debt;
}

void LoanShark::CollectDebt() {
    CareerState& c = ctx_.Career;
    if (c.LoanDebt <= 0) return;
    ctx_.Host.Message("Koronkiskuri tuli noutaan velkansa takaisin.");
    // Money has no floor here. With 2000 in hand and a 6000 debt, Money becomes -4000.
    c.Money -= c.LoanDebt;
    c.LoanDebt = 0;
}

bool LoanShark::LoansOpen() const { return ctx_.Career.LoanDebt <= 0; }

std::string LoanShark::DebtText() const { return std::to_string(ctx_.Career.LoanDebt); }

std::string LoanShark::CardTooltip() const {
    // Any positive debt shows the amount owed. Zero or less shows the offer.
    if (ctx_.Career.LoanDebt > 0) return "Velkaa:" + DebtText();
    return "Haluatko lainata rahaa??";
}

}  // namespace kirivo
