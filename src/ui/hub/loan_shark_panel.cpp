/*
 * Builds the loan shark's panel: a plate per loan with its terms and button, the debt's plate and
 * "Poistu". The offer lines are one OffersLabel whose text is split on newlines and placed row by
 * row with LineTop, so they follow the painted plates. The constructor wires each button to the
 * game's loan shark. Sync shows the debt, switches its role between "figure" and "warning", and
 * enables the loan buttons only while LoansOpen holds.
 */
#include "ui/hub/loan_shark_panel.h"

#include <QPainter>
#include <QStringList>
#include <QStyle>

#include "ui/hub/hub_layout.h"
#include "ui/style.h"
#include "ui/widgets.h"

namespace kirivo::ui {
namespace {

using namespace hub_layout;

constexpr int kLinesPerLoan = 3;
constexpr int kLineSize = 15;
constexpr int kDebtSize = 28;

// Where a line of the offers stands, from the top of the offers label: three
// lines on each loan's plate, the last one on the debt's plate.
int LineTop(int line) {
    const int firstLine = kLoanPlate.y() + kLoanLinesInset.y();
    // Every line past the loans' own goes on the debt plate: 442 + 7 − (208 + 7) = 234.
    if (line >= kLoanCount * kLinesPerLoan) return kLoanDebtPlate.y() + kLoanLinesInset.y() - firstLine;
    return (line / kLinesPerLoan) * kLoanPlateStep + (line % kLinesPerLoan) * kLoanLineStep;
}

// The offers are one label whose lines are set out on the painted plates, so
// each loan's terms stand beside its button however the font measures.
class OffersLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::TextAntialiasing);
        const QStringList lines = text().split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            const bool debtLine = i >= kLoanCount * kLinesPerLoan;
            const int kind = i % kLinesPerLoan;
            // The cash stands out; what it costs is in red; the term reads quietly.
            QColor colour = style::kText;
            if (debtLine) {
                colour = style::kDim;
            } else if (kind == 0) {
                colour = style::kAmber;
            } else if (kind == 2) {
                colour = QColor(0xff, 0x8a, 0x70);
            }
            // Every line but each plate's middle one is bold, the debt line included.
            p.setFont(style::Font(kLineSize, debtLine || kind != 1));
            p.setPen(colour);
            p.drawText(QRect(0, LineTop(i), width(), kLoanLineStep), Qt::AlignLeft | Qt::AlignVCenter, lines[i]);
        }
    }
};

}  // namespace

LoanSharkPanel::LoanSharkPanel(const ScreenKit& kit, QWidget* parent) : GameScreen(kit, parent) {
    setFixedSize(kLoanSharkPanel.size());
    move(kLoanSharkPanel.topLeft());
    // The extra rule greys out the loan buttons while Sync has them disabled.
    setStyleSheet(style::WidgetSheet() +
                  QStringLiteral("QPushButton:disabled { color: #5a6478; background: #1a1f29; border-color: #2a3140; }"));

    heading_ = AddLabel(this, Text(kLoanHeading), kLoanHeadingBox, 20, true, "figure");
    heading_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont headingFont = heading_->font();
    headingFont.setItalic(true);
    heading_->setFont(headingFont);

    QStringList phrases;
    for (std::string_view phrase : kLoanPhrases) phrases << Text(phrase);
    offers_ = new OffersLabel(phrases.join(QLatin1Char('\n')), this);
    const QPoint firstLine = kLoanPlate.topLeft() + kLoanLinesInset;
    // The label starts at the first line, (28, 215), and is 270 − 16 − 6 = 248 wide so its text
    // ends before the buttons; its height reaches the bottom of the last phrase's row.
    offers_->setGeometry(firstLine.x(), firstLine.y(), kLoanButton.x() - kLoanLinesInset.x() - 6,
                         LineTop(kLoanPhraseCount - 1) + kLoanLineStep);
    offers_->setTextFormat(Qt::PlainText);
    offers_->setToolTip(Text(kLoanOffersTooltip));

    debt_ = AddLabel(this, QStringLiteral("0"), kLoanDebt, kDebtSize, true, "figure");
    debt_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    for (int i = 0; i < kLoanCount; ++i) {
        const auto loan = static_cast<Loan>(i);
        // Loan i's button is kLoanButton moved into its plate: loan 0's is at (282, 227), and each
        // next one is 78 lower.
        const QRect button = kLoanButton.translated(kLoanPlate.topLeft() + QPoint(0, i * kLoanPlateStep));
        loans_[static_cast<std::size_t>(i)] =
            AddActionButton(Text(kLoanButtonCaption), button, [this, loan] { game_.LoanShark().Take(loan); });
    }
    leave_ = AddActionButton(QStringLiteral("Poistu"), kLoanLeave, [this] { game_.LoanShark().Leave(); });
}

void LoanSharkPanel::Sync() {
    const LoanShark& shark = game_.LoanShark();
    SetText(debt_, QString::fromStdString(shark.DebtText()));
    // Owing money shows in red.
    const QString role = shark.LoansOpen() ? QStringLiteral("figure") : QStringLiteral("warning");
    // A changed dynamic property does not restyle a widget by itself; unpolish and polish make the
    // stylesheet's role rules apply again, and this runs only when the role changed.
    if (debt_->property("role").toString() != role) {
        debt_->setProperty("role", role);
        debt_->style()->unpolish(debt_);
        debt_->style()->polish(debt_);
    }
    // All the loan buttons are enabled together, exactly while LoansOpen holds.
    for (QPushButton* b : loans_) b->setEnabled(shark.LoansOpen());
}

void LoanSharkPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(rect(), pictures_.Get(QStringLiteral("kuvat/kiskuri.jpg"), kLoanSharkPanel.size()));
}

}  // namespace kirivo::ui
