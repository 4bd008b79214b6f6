/*
 * A GameScreen for the sponsor screen, built in two halves by the private builders and brought in
 * line with the rules by Sync. The getters hand out each widget by its role, and the logo buttons
 * by sticker number. paintEvent draws the screen itself, and eventFilter sees the events of
 * whatever widgets it is installed on.
 */
#pragma once
// The sponsor screen `spon`: sponsor logos on the left, the fuel tank, the fuel
// contract and the nitrous bottles on the right.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <array>

#include "economy/sponsors.h"
#include "ui/game_screen.h"

namespace kirivo::ui {

class SponsorLogoButton;
class FuelGauge;

class SponsorScreen : public GameScreen {
    Q_OBJECT
public:
    SponsorScreen(const ScreenKit& kit, QWidget* parent);
    void Sync() override;

    // By sticker number 1..26.
    QAbstractButton* LogoButton(int sponsor) const;
    QLabel* ChosenLogo() const { return chosenLogo_; }
    QLineEdit* NameBox() const { return name_; }
    QLineEdit* PayBox() const { return pay_; }
    QPushButton* AcceptButton() const { return accept_; }
    QPushButton* CancelButton() const { return cancel_; }
    QWidget* Tank() const;
    QPushButton* FillUpButton() const { return fillUp_; }
    QPushButton* ContractButton() const { return contract_; }
    QPushButton* NitrousButton() const { return nitrous_; }
    QLabel* BottlesLabel() const { return bottles_; }
    QPushButton* CloseButton() const { return close_; }

protected:
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildSponsorSide();
    void BuildFuelSide();

    // One logo button per sponsor, filled in by the builder; the empty braces start every slot at
    // nullptr.
    std::array<SponsorLogoButton*, kSponsorCount> logos_{};
    QLabel* chosenLogo_ = nullptr;
    // Starts at -1, which lies outside the sticker numbers 1..26 that LogoButton takes.
    int chosenShown_ = -1;
    QLineEdit* name_ = nullptr;
    QLineEdit* pay_ = nullptr;
    QPushButton* accept_ = nullptr;
    QPushButton* cancel_ = nullptr;
    // Tank() hands this out only as a QWidget and is defined out of line, so FuelGauge can stay
    // forward-declared here.
    FuelGauge* tank_ = nullptr;
    QPushButton* fillUp_ = nullptr;
    QPushButton* contract_ = nullptr;
    QPushButton* nitrous_ = nullptr;
    QLabel* bottles_ = nullptr;
    QPushButton* close_ = nullptr;
};

}  // namespace kirivo::ui
