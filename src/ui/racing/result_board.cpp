/*
 * Builds the race result panel: a heading, a coloured winner banner, six monospace caption rows
 * whose figures sit in labels laid over the blanks of each caption, a list of breakdowns and a
 * close button. The constructor places every child once and leaves the board hidden. Fill then
 * writes the race's texts and may run again and again, since it restyles the banner and rebuilds
 * the list only when they differ. paintEvent draws the panel face behind the children.
 */
#include "ui/racing/result_board.h"

#include <QFontMetrics>
#include <QPainter>

#include "ui/racing/race_layout.h"
#include "ui/style.h"
#include "ui/widgets.h"

namespace kirivo::ui {
namespace {

constexpr int kMargin = 12;
constexpr int kHeadingTop = 10;
constexpr int kHeadingHeight = 24;
constexpr int kWinnerTop = 40;
constexpr int kWinnerHeight = 50;
// Six rows at a step of 24 put the last one at 218 to 240 pixels, just above the problems caption
// at 244.
constexpr int kRowsTop = 98;
constexpr int kRowStep = 24;
constexpr int kRowHeight = 22;
constexpr int kRowFontSize = 14;
constexpr int kProblemsCaptionTop = 244;
constexpr int kProblemsCaptionHeight = 18;
constexpr int kProblemsTop = 264;
constexpr QSize kCloseSize(120, 30);
constexpr int kCloseBottomMargin = 8;
constexpr int kGapAboveClose = 6;

// A fixed-width face makes a caption's pixel widths follow its character counts, which the figure
// placement below relies on.
QFont MonoFont(bool bold) {
    QFont f(QStringLiteral("DejaVu Sans Mono"));
    f.setStyleHint(QFont::Monospace);
    f.setPixelSize(kRowFontSize);
    f.setBold(bold);
    return f;
}

// Green and Red get the winner colours; any other value falls back to the panel colour.
QString WinnerSheet(LabelColour colour) {
    const QColor back = colour == LabelColour::Green ? race_layout::kWinnerGreen
                        : colour == LabelColour::Red ? race_layout::kWinnerRed
                                                     : style::kPanel;
    return QStringLiteral("QLabel { color: #f0f0f0; background: %1; border: 1px solid #3a4458; border-radius: 6px; }")
        .arg(back.name());
}

}  // namespace

ResultBoard::ResultBoard(QWidget* parent, const QRect& geometry, std::span<const ResultRow, kResultRowCount> rows)
    : QWidget(parent) {
    setObjectName(QStringLiteral("Tulos"));
    setGeometry(geometry);
    const int inner = geometry.width() - 2 * kMargin;

    auto* heading = new QLabel(QStringLiteral("Kilpailun lopputulos"), this);
    heading->setGeometry(kMargin, kHeadingTop, inner, kHeadingHeight);
    heading->setFont(style::Font(17, true));
    heading->setAlignment(Qt::AlignCenter);
    heading->setProperty("role", QStringLiteral("figure"));

    winner_ = new QLabel(this);
    winner_->setObjectName(QStringLiteral("Voittaja"));
    winner_->setGeometry(kMargin, kWinnerTop, inner, kWinnerHeight);
    winner_->setFont(style::Font(18, true));
    winner_->setAlignment(Qt::AlignCenter);
    winner_->setWordWrap(true);
    winner_->setStyleSheet(WinnerSheet(winnerColour_));

    const QFont captionFont = MonoFont(false);
    const QFontMetrics metrics(captionFont);
    for (int i = 0; i < kResultRowCount; ++i) {
        const ResultRow& row = rows[static_cast<std::size_t>(i)];
        const QString caption = QString::fromUtf8(row.Caption);
        const int y = kRowsTop + i * kRowStep;
        auto* label = new QLabel(caption, this);
        label->setTextFormat(Qt::PlainText);
        label->setFont(captionFont);
        label->setGeometry(kMargin, y, metrics.horizontalAdvance(caption) + 2, kRowHeight);

        // The figure fills the blanks between the colon and the unit word.
        const int gapStart = metrics.horizontalAdvance(caption.left(caption.indexOf(QLatin1Char(':')) + 1));
        auto* figure = new QLabel(this);
        figure->setObjectName(QString::fromUtf8(row.Name));
        figure->setTextFormat(Qt::PlainText);
        figure->setFont(MonoFont(true));
        figure->setProperty("role", QStringLiteral("figure"));
        if (row.Unit) {
            const int unitAt = caption.lastIndexOf(QString::fromUtf8(row.Unit));
            const int gapEnd = metrics.horizontalAdvance(caption.left(unitAt - 1));
            figure->setGeometry(kMargin + gapStart, y, gapEnd - gapStart, kRowHeight);
            figure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        } else {
            // A row with no unit word gets a left-aligned figure that starts one blank past the
            // colon and runs to the right margin.
            const int x = kMargin + gapStart + metrics.horizontalAdvance(QLatin1Char(' '));
            figure->setGeometry(x, y, geometry.width() - kMargin - x, kRowHeight);
            figure->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        }
        figures_[static_cast<std::size_t>(i)] = figure;
    }

    auto* problems = new QLabel(QStringLiteral("Ongelmat:"), this);
    problems->setTextFormat(Qt::PlainText);
    problems->setFont(captionFont);
    problems->setGeometry(kMargin, kProblemsCaptionTop, inner, kProblemsCaptionHeight);

    // For the race screen's 310 × 370 panel, the close button's top is 370 − 8 − 30 = 332. The
    // list gets 332 − 6 − 264 = 62 pixels, and the button is centred at x = 95.
    const int closeTop = geometry.height() - kCloseBottomMargin - kCloseSize.height();
    breakdowns_ = new QListWidget(this);
    breakdowns_->setObjectName(QStringLiteral("Rikki"));
    breakdowns_->setGeometry(kMargin, kProblemsTop, inner, closeTop - kGapAboveClose - kProblemsTop);
    breakdowns_->setFont(style::Font(12));
    breakdowns_->setFocusPolicy(Qt::NoFocus);

    close_ = AddButton(this, QStringLiteral("Sulje"),
                       QRect(QPoint((geometry.width() - kCloseSize.width()) / 2, closeTop), kCloseSize));
    close_->setAutoDefault(true);  // Enter closes as well as Space
    close_->setStyleSheet(QStringLiteral("QPushButton:focus { border-color: #f5a623; }"));
    // The board stays hidden until its owner shows it.
    hide();
}

void ResultBoard::Fill(const std::string& winner, LabelColour colour,
                       const std::array<const std::string*, kResultRowCount>& figures,
                       const std::vector<std::string>& problems) {
    SetText(winner_, QString::fromStdString(winner));
    // Setting a style sheet re-polishes the label, so this happens only when the colour actually
    // changes.
    if (colour != winnerColour_) {
        winnerColour_ = colour;
        winner_->setStyleSheet(WinnerSheet(winnerColour_));
    }
    // Every pointer must be non-null, and they follow the order of the rows given to the
    // constructor.
    for (std::size_t i = 0; i < figures.size(); ++i) SetText(figures_[i], QString::fromStdString(*figures[i]));

    // Compares the count and then each line. A Fill with the same lines as before leaves the
    // list's items untouched instead of clearing and re-adding them.
    bool same = breakdowns_->count() == static_cast<int>(problems.size());
    for (int i = 0; same && i < breakdowns_->count(); ++i)
        same = breakdowns_->item(i)->text() == QString::fromStdString(problems[static_cast<std::size_t>(i)]);
    if (!same) {
        breakdowns_->clear();
        for (const auto& line : problems) breakdowns_->addItem(QString::fromStdString(line));
    }
}

// The palette's rounded panel with a soft light from above and the amber tab
// of the game's panels.
void ResultBoard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    PaintPanelFace(p, *this, 0.3, 228, 220);
}

}  // namespace kirivo::ui
