/*
 * Paints a dark rounded plate that reads out how a FigureChange moves the car's figures, in one of
 * two looks, and keeps a tooltip that matches it. ShowChange and ShowNote switch the widget
 * between a change and a plain note. Each returns early when the content is already shown;
 * otherwise it stores the new content, rebuilds the tooltip and schedules a repaint. Lines and
 * paintEvent both take their rows from DifferenceLines, so the tooltip and the plate list the rows
 * in the same order. FigureText pairs a row's position with a figure of the After values.
 */
#include "ui/cars/figure_change_view.h"

#include <QPainter>
#include <QPainterPath>

#include "common/decimal.h"
#include "ui/style.h"
#include "ui/widgets.h"

namespace kirivo::ui {
namespace {

constexpr int kInset = 8;
constexpr int kHeadingHeight = 18;
const QColor kBetter(0x5c, 0xd6, 0x5c);
const QColor kWorse(0xe8, 0x56, 0x3c);

// Same, and any value outside the three listed moods, falls out of the switch to the dim colour.
QColor MoodColour(ChangeMood mood) {
    switch (mood) {
        case ChangeMood::Better: return kBetter;
        case ChangeMood::Worse: return kWorse;
        case ChangeMood::Neutral: return style::kAmber;
        case ChangeMood::Same: break;
    }
    return style::kDim;
}

// The row is the position in DifferenceLines' rows: 0 horsepower, 1 ratio, 2 grip, and every
// higher index consumption. A horsepower of 124 reads "124 hv"; the others get two decimals.
QString FigureText(const CarFigures& f, int row) {
    switch (row) {
        case 0: return QStringLiteral("%1 hv").arg(f.Horsepower);
        case 1: return Text(FormatDecimal(f.Ratio, 2));
        case 2: return Text(FormatDecimal(f.Grip, 2));
        default: return Text(FormatDecimal(f.Consumption, 2));
    }
}

// The change without its unit, for a cell that already shows the figure's.
QString Bare(const std::string& value) {
    QString text = Text(value);
    // Only a trailing " hv" is cut: "+12 hv" becomes "+12", and a value without it passes through
    // unchanged.
    if (text.endsWith(QStringLiteral(" hv"))) text.chop(3);
    return text;
}

void PaintPlate(QPainter& p, const QRect& r) {
    // The half-pixel inset puts the 1 px border on pixel centres, so the antialiased edge stays
    // sharp and inside the widget.
    const QRectF plate = QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient fill(0, 0, 0, r.height());
    fill.setColorAt(0, QColor(0x1b, 0x20, 0x2b, 235));
    fill.setColorAt(1, QColor(0x10, 0x13, 0x1a, 235));
    p.setPen(QPen(style::kBorder, 1));
    p.setBrush(fill);
    p.drawRoundedRect(plate, 5, 5);
}

}  // namespace

FigureChangeView::FigureChangeView(const QString& heading, Look look, QWidget* parent)
    : QWidget(parent), heading_(heading), look_(look) {
    // Without a filled background, the plate's rounded corners show what lies behind the widget.
    setAttribute(Qt::WA_TranslucentBackground);
}

void FigureChangeView::ShowChange(const FigureChange& change) {
    // A change with the same Before and After as the one shown costs no tooltip rebuild and no
    // repaint. The first call always gets through because hasChange_ starts false.
    if (hasChange_ && change.Before == change_.Before && change.After == change_.After) return;
    hasChange_ = true;
    change_ = change;
    // Clearing the note keeps Note() from reporting an old note while a change is on the plate.
    note_.clear();
    QStringList tip = Lines();
    // FiguresInRow never paints the heading, so the tooltip carries it as its first line.
    if (look_ == Look::FiguresInRow) tip.prepend(heading_);
    setToolTip(tip.join(QLatin1Char('\n')));
    update();
}

void FigureChangeView::ShowNote(const QString& note) {
    // This returns early only when a note with the same text is already shown; a change on the
    // plate is always replaced, and its tooltip is emptied.
    if (!hasChange_ && note == note_) return;
    hasChange_ = false;
    note_ = note;
    setToolTip(QString());
    update();
}

QStringList FigureChangeView::Lines() const {
    QStringList lines;
    // In note mode there are no rows.
    if (!hasChange_) return lines;
    const auto rows = DifferenceLines(change_);
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const FigureLine& row = rows[static_cast<std::size_t>(i)];
        QString line = Text(row.Caption) + QLatin1Char(' ');
        // FiguresInRow gives caption, figure after the change and bare change, e.g. "Teho 124 hv
        // (+12)"; Changes gives caption and change, e.g. "Teho +12 hv".
        if (look_ == Look::FiguresInRow)
            line += FigureText(change_.After, i) + QStringLiteral(" (") + Bare(row.Value) + QLatin1Char(')');
        else
            line += Text(row.Value);
        lines << line;
    }
    return lines;
}

void FigureChangeView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    PaintPlate(p, rect());

    if (look_ == Look::FiguresInRow) {
        // This look paints neither heading nor note, so a note leaves only the empty plate here.
        if (!hasChange_) return;
        const auto rows = DifferenceLines(change_);
        const int cells = static_cast<int>(rows.size());
        // The width inside the insets is shared evenly: width 400 with four rows gives (400 - 16)
        // / 4 = 96 px a cell.
        const int cellWidth = (width() - 2 * kInset) / cells;
        for (int i = 0; i < cells; ++i) {
            const FigureLine& row = rows[static_cast<std::size_t>(i)];
            // Each cell is 6 px narrower than its share, and the divider is drawn 3.5 px left of
            // every cell after the first, in that gap.
            const QRect cell(kInset + i * cellWidth, 2, cellWidth - 6, height() - 4);
            if (i > 0) {
                p.setPen(QPen(style::kBorder, 1));
                p.drawLine(QPointF(cell.left() - 3.5, 7), QPointF(cell.left() - 3.5, height() - 7));
            }
            p.setFont(style::Font(10, true));
            p.setPen(style::kDim);
            p.drawText(QRect(cell.x(), cell.y(), cell.width(), 14), Qt::AlignLeft | Qt::AlignVCenter,
                       Text(row.Caption).toUpper());
            // The caption takes the cell's top 14 px; below it, the figure is drawn left-aligned
            // and the bare change right-aligned in the same box.
            const QRect figures(cell.x(), cell.y() + 14, cell.width(), cell.height() - 14);
            p.setFont(style::Font(13, true));
            p.setPen(style::kText);
            const QString figure = FigureText(change_.After, i);
            p.drawText(figures, Qt::AlignLeft | Qt::AlignVCenter, figure);
            p.setFont(style::Font(11, true));
            p.setPen(MoodColour(row.Mood));
            p.drawText(figures, Qt::AlignRight | Qt::AlignVCenter, Bare(row.Value));
        }
        return;
    }

    // An amber rule under the heading, as on the game's other panels.
    p.setPen(QPen(QColor(245, 166, 35, 150), 1));
    // The rule lies at y 20.5, just under the heading box, which spans y 3 to 19.
    p.drawLine(QPointF(kInset, kHeadingHeight + 2.5), QPointF(width() - kInset, kHeadingHeight + 2.5));
    p.setFont(style::Font(11, true));
    p.setPen(style::kAmber);
    p.drawText(QRect(kInset, 3, width() - 2 * kInset, kHeadingHeight - 2), Qt::AlignLeft | Qt::AlignVCenter, heading_);

    // Rows or the note start 6 px below the heading strip.
    const int top = kHeadingHeight + 6;
    if (!hasChange_) {
        p.setFont(style::Font(12));
        p.setPen(style::kDim);
        p.drawText(QRect(kInset, top, width() - 2 * kInset, height() - top - 4),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, note_);
        return;
    }
    const auto rows = DifferenceLines(change_);
    // The height left after the heading is shared evenly. The parts shop's 94 px preview gives top
    // 24 and (94 - 24 - 4) / 4 = 16 px a row.
    const int rowHeight = (height() - top - 4) / static_cast<int>(rows.size());
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const FigureLine& row = rows[static_cast<std::size_t>(i)];
        const QRect line(kInset, top + i * rowHeight, width() - 2 * kInset, rowHeight);
        p.setFont(style::Font(12));
        p.setPen(style::kText);
        p.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, Text(row.Caption));
        p.setFont(style::Font(12, true));
        p.setPen(MoodColour(row.Mood));
        p.drawText(line, Qt::AlignRight | Qt::AlignVCenter, Text(row.Value));
    }
}

}  // namespace kirivo::ui
