#pragma once
// The loan shark's panel `Kiskuri` over the hub: the three offers with their
// buttons, the debt and "Poistu", in the shark's back room.
#include <QLabel>
#include <QPushButton>
#include <array>

#include "hub/loan_shark.h"
#include "ui/game_screen.h"

namespace kirivo::ui {

class LoanSharkPanel : public GameScreen {
    Q_OBJECT
public:
    LoanSharkPanel(const ScreenKit& kit, QWidget* parent);
    void Sync() override;

    QLabel* Heading() const { return heading_; }
    // The offers, one phrase a line, beside the loan buttons.
    QLabel* Offers() const { return offers_; }
    // `Laina`: what is owed.
    QLabel* Debt() const { return debt_; }
    QPushButton* LoanButton(Loan loan) const { return loans_[static_cast<std::size_t>(loan)]; }
    QPushButton* LeaveButton() const { return leave_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QLabel* heading_ = nullptr;
    QLabel* offers_ = nullptr;
    QLabel* debt_ = nullptr;
    std::array<QPushButton*, kLoanCount> loans_{};
    QPushButton* leave_ = nullptr;
};

}  // namespace kirivo::ui
