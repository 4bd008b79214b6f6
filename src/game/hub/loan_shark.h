#pragma once
// The loan shark's panel `Kiskuri` over the hub: three loans, one debt at a
// time, collected whole at the end of the division season.
#include <array>
#include <string>
#include <string_view>

namespace kirivo {

struct GameContext;

// The three loans, in the order of their buttons.
enum class Loan : int { Small, Middle, Large };
inline constexpr int kLoanCount = 3;

struct LoanTerms {
    int Cash;  // paid out at once
    int Debt;  // owed at the season end
};
LoanTerms LoanTermsOf(Loan loan);

// The offers as the panel lists them beside the loan buttons, one phrase a
// line, three to a loan; the last line heads the debt shown under it.
inline constexpr int kLoanPhraseCount = 10;
extern const std::array<std::string_view, kLoanPhraseCount> kLoanPhrases;

inline constexpr std::string_view kLoanHeading = "    Lainaa koronkiskurilta rahaa";
inline constexpr std::string_view kLoanOffersTooltip = "Eri lainavaihtoehdot";
inline constexpr std::string_view kLoanButtonCaption = "Lainaa";

class LoanShark {
public:
    explicit LoanShark(GameContext& context) : ctx_(context) {}

    // The hub's card button, and the panel's "Poistu". Leaving is free, but
    // now and then the visit gets talked about in the magazine.
    void Open();
    void Leave();
    // A loan button: the cash now, the debt for the season end. Nothing while
    // a debt runs (the buttons are disabled then).
    void Take(Loan loan);
    // At every end of a division season: the whole debt goes at once, money
    // or no money.
    void CollectDebt();

    // The loan buttons take a click only while nothing is owed.
    bool LoansOpen() const;
    // What the panel's `Laina` shows.
    std::string DebtText() const;
    // The hub's card button's tooltip: an offer, or what is owed.
    std::string CardTooltip() const;

private:
    GameContext& ctx_;
};

}  // namespace kirivo
