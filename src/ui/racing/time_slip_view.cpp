/*
 * Turns a TimeSlip into rows of text and draws it as a printed strip of paper. The free functions
 * SlipRows, SlipTime and SlipVerdict build the text, and only PaintSlip lays it out. TimeSlipView
 * keeps its own copy of the slip set by ShowSlip, caches the paper picture at the widget's size,
 * and paints top to bottom with a running y: head, lanes, figure columns, verdict, the optional
 * record stamp and the sign-off. All positions are computed from the widget's size, so the same
 * code serves any size.
 */
#include "ui/racing/time_slip_view.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStringList>
#include <string>

#include "cars/car_catalogue.h"
#include "common/decimal.h"
#include "ui/pictures.h"
#include "ui/widgets.h"

namespace kirivo::ui {
namespace {

const QString kDash = QStringLiteral("\u2014");

// The paper fills this much of its picture; the rest is its shadow.
constexpr double kPaperShareX = 192.0 / 200.0;
constexpr double kPaperShareY = 490.0 / 500.0;
constexpr int kMargin = 10;

// Thermal print: a dark, slightly violet grey, never quite black.
const QColor kInk(0x2c, 0x29, 0x33, 235);
const QColor kFaintInk(0x2c, 0x29, 0x33, 150);
const QColor kStampRed(0xc8, 0x1e, 0x1e);

QFont SlipFont(int pixelSize, bool bold = false) {
    QFont f(QStringLiteral("DejaVu Sans Mono"));
    f.setStyleHint(QFont::Monospace);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

// Blank for a lane nobody ran in; a dash for a lane that ran but has no value.
QString LaneTime(const SlipLane& lane, const std::optional<int>& hundredths) {
    if (!lane.Ran) return QString();
    return hundredths ? SlipTime(*hundredths) : kDash;
}

QString LaneSpeed(const SlipLane& lane, const std::optional<int>& speed) {
    if (!lane.Ran) return QString();
    return speed ? QString::number(*speed) : kDash;
}

// The reaction of a red-lit lane is the lamp itself, drawn in its place.
QString LaneReaction(const SlipLane& lane) {
    // A false start in a lane that ran yields a blank, leaving room for the lamp PaintSlip draws
    // at that spot.
    if (lane.Ran && lane.FalseStart) return QString();
    return LaneTime(lane, lane.ReactionHundredths);
}

QString DateLine(const TimeSlip& slip) {
    return QStringLiteral("vk %1  \u00b7  %2/%3").arg(slip.Week).arg(slip.Month).arg(slip.Year);
}

void DashedRule(QPainter& p, int x0, int x1, int y) {
    p.setPen(QPen(kFaintInk, 1, Qt::DashLine));
    p.drawLine(x0, y, x1, y);
}

void RedLamp(QPainter& p, const QPointF& centre) {
    QRadialGradient glow(centre, 9);
    glow.setColorAt(0, QColor(0xff, 0x50, 0x30, 140));
    glow.setColorAt(1, QColor(0xff, 0x50, 0x30, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, 9, 9);
    QRadialGradient lamp(centre - QPointF(1.5, 1.5), 5);
    lamp.setColorAt(0, QColor(0xff, 0x9a, 0x80));
    lamp.setColorAt(0.5, QColor(0xe8, 0x2a, 0x1c));
    lamp.setColorAt(1, QColor(0x8a, 0x10, 0x08));
    p.setBrush(lamp);
    p.setPen(QPen(QColor(0x40, 0x10, 0x10), 0.8));
    p.drawEllipse(centre, 4.5, 4.5);
}

}  // namespace

// The code pads to exactly two digits after the comma: a text such as "12,3" becomes "12,30", and
// a text with no comma, such as "12", becomes "12,00".
QString SlipTime(int hundredths) {
    QString text = QString::fromStdString(FormatDecimal(hundredths / 100.0, 2));
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    if (comma < 0) return text + QStringLiteral(",00");
    while (text.size() - comma < 3) text += QLatin1Char('0');
    return text;
}

std::vector<SlipRow> SlipRows(const TimeSlip& slip) {
    std::vector<SlipRow> rows;
    rows.push_back({QStringLiteral("Reaktio"), LaneReaction(slip.Lane1), LaneReaction(slip.Lane2), false});
    const std::vector<std::string>& markers = SlipMarkers(slip.Kind);
    // A slip may hold fewer splits than the kind has markers; the missing ones become an empty
    // optional, which LaneTime prints as a dash.
    const auto split = [](const SlipLane& lane, std::size_t i) {
        return i < lane.SplitHundredths.size() ? lane.SplitHundredths[i] : std::optional<int>();
    };
    const QString speedCaption = QStringLiteral("  km/h");
    for (std::size_t i = 0; i < markers.size(); ++i) {
        rows.push_back({QString::fromStdString(markers[i]), LaneTime(slip.Lane1, split(slip.Lane1, i)),
                        LaneTime(slip.Lane2, split(slip.Lane2, i)), false});
        // The quarter mile prints the speed through the eighth under it.
        if (slip.Kind == SlipKind::QuarterMile && markers[i] == "1/8 mailia")
            rows.push_back({speedCaption, LaneSpeed(slip.Lane1, slip.Lane1.EighthSpeed),
                            LaneSpeed(slip.Lane2, slip.Lane2.EighthSpeed), true});
    }
    // The trap speed row always comes last, after every marker row.
    rows.push_back({speedCaption, LaneSpeed(slip.Lane1, slip.Lane1.TrapSpeed), LaneSpeed(slip.Lane2, slip.Lane2.TrapSpeed),
                    true});
    return rows;
}

QString SlipVerdict(const TimeSlip& slip) {
    // The checks run in this order, so a false start in either lane outranks the abort and the
    // result, and only the left lane's abort is reported.
    if (slip.Lane1.FalseStart) return QStringLiteral("Punainen valo: vasen rata");
    if (slip.Lane2.FalseStart) return QStringLiteral("Punainen valo: oikea rata");
    if (slip.Lane1.Aborted) return QStringLiteral("Vasen rata keskeytti");
    if (slip.Won) return QStringLiteral("Voittaja: vasen rata");
    if (slip.RivalWon) return QStringLiteral("Voittaja: oikea rata");
    return QStringLiteral("Tasapeli");
}

TimeSlipView::TimeSlipView(Pictures& pictures, QWidget* parent) : QWidget(parent), pictures_(pictures) {
    setObjectName(QStringLiteral("Aikakortti"));
    // The view ignores the mouse, so clicks on the slip fall through to the browser beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TimeSlipView::ShowSlip(const TimeSlip* slip) {
    // The slip is copied into the optional, so later changes to the source list show only after
    // the next ShowSlip.
    if (slip) slip_ = *slip;
    else slip_.reset();
    update();
}

// Dropping the cached paper makes the next paint fetch it again at the new size.
void TimeSlipView::resizeEvent(QResizeEvent*) { paper_ = QPixmap(); }

void TimeSlipView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (paper_.isNull() || paper_.size() != size()) {
        paper_ = pictures_.Get(QStringLiteral("kuvat/aikakortti.png"), size());
        // Pictures may return a picture of another size; stretching it to fill the widget keeps
        // the paper edge-to-edge.
        if (paper_.size() != size())
            paper_ = paper_.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    p.drawPixmap(0, 0, paper_);
    if (slip_) PaintSlip(p, *slip_);
}

void TimeSlipView::PaintSlip(QPainter& p, const TimeSlip& slip) const {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Example: a 204 × 476 view gives paperWidth 195 and paperHeight 466, so left is 10, right 185
    // and inner 175.
    const int paperWidth = static_cast<int>(width() * kPaperShareX);
    const int paperHeight = static_cast<int>(height() * kPaperShareY);
    const int left = kMargin, right = paperWidth - kMargin, inner = right - left;
    int y = 12;

    // Draws one centred (or aligned) line, elided on the right to the paper's inner width, then
    // moves y down by the line's height.
    const auto line = [&](const QString& text, const QFont& font, int height, Qt::Alignment align = Qt::AlignHCenter) {
        p.setFont(font);
        p.setPen(kInk);
        const QString shown = QFontMetrics(font).elidedText(text, Qt::ElideRight, inner);
        p.drawText(QRect(left, y, inner, height), align | Qt::AlignVCenter, shown);
        y += height;
    };

    // The head: the strip, the day and the race.
    line(slip.Kind == SlipKind::QuarterMile ? QStringLiteral("KIRIVO SUORA") : QStringLiteral("KIRIVO 1000 m"),
         SlipFont(14, true), 18);
    line(slip.Kind == SlipKind::QuarterMile ? QStringLiteral("varttimaili") : QStringLiteral("pitkän matkan kisa"),
         SlipFont(10), 13);
    line(DateLine(slip), SlipFont(10), 13);
    // The race's heading on one line if it fits, else its parts packed on two.
    {
        const QFont font = SlipFont(10, true);
        const QFontMetrics metrics(font);
        const QString heading = QString::fromStdString(slip.Heading);
        QStringList lines;
        // Parts split at the middle dot are packed greedily: each part is joined to the previous
        // line while the joined text fits the inner width, otherwise it starts a new line.
        for (const QString& part : heading.split(QChar(0x00B7), Qt::SkipEmptyParts)) {
            const QString piece = part.trimmed();
            const QString joined = lines.isEmpty() ? piece : lines.back() + QStringLiteral(" \u00b7 ") + piece;
            if (!lines.isEmpty() && metrics.horizontalAdvance(joined) <= inner) lines.back() = joined;
            else lines << piece;
        }
        // A heading that fits whole replaces the packed lines, keeping its original spacing.
        if (metrics.horizontalAdvance(heading) <= inner) lines = QStringList{heading};
        for (const QString& text : lines) line(text, font, 14);
    }
    y += 3;
    DashedRule(p, left, right, y);
    y += 5;

    // Who ran in which lane.
    const auto lane = [&](const QString& side, const SlipLane& l) {
        line(side, SlipFont(10, true), 13, Qt::AlignLeft);
        if (!l.Ran) {
            line(QStringLiteral("  ") + kDash, SlipFont(10), 13, Qt::AlignLeft);
            return;
        }
        line(QStringLiteral("  ") + QString::fromStdString(l.Driver), SlipFont(10), 13, Qt::AlignLeft);
        line(QStringLiteral("  ") + QString::fromStdString(l.CarName), SlipFont(10), 13, Qt::AlignLeft);
    };
    lane(QStringLiteral("VASEN RATA"), slip.Lane1);
    lane(QStringLiteral("OIKEA RATA"), slip.Lane2);
    y += 3;
    DashedRule(p, left, right, y);
    y += 4;

    // The figures: the caption, then each lane's column, right-aligned.
    const int rightColumn = right;
    // With inner 175: leftColumn is 185 - 63 = 122 and columnWidth 59, so the left lane's figures
    // end at x 122 and the right lane's at 185, both right-aligned.
    const int leftColumn = right - inner * 36 / 100;
    const int columnWidth = inner * 34 / 100;
    const QFont head = SlipFont(10, true);
    p.setFont(head);
    p.setPen(kInk);
    p.drawText(QRect(leftColumn - columnWidth, y, columnWidth, 14), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("VASEN"));
    p.drawText(QRect(rightColumn - columnWidth, y, columnWidth, 14), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("OIKEA"));
    y += 16;

    // Taller views get 17-pixel rows, shorter ones 15, so the rows fit on a smaller slip.
    const int rowHeight = height() > 440 ? 17 : 15;
    const QFont figures = SlipFont(11);
    const QFont speeds = SlipFont(10);
    const std::vector<SlipRow> rows = SlipRows(slip);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SlipRow& row = rows[i];
        p.setFont(row.Speed ? speeds : figures);
        p.setPen(row.Speed ? kFaintInk : kInk);
        const QRect band(left, y, inner, rowHeight);
        p.drawText(band, Qt::AlignLeft | Qt::AlignVCenter, row.Caption);
        p.setPen(kInk);
        p.drawText(QRect(leftColumn - columnWidth, y, columnWidth, rowHeight), Qt::AlignRight | Qt::AlignVCenter,
                   row.Left);
        p.drawText(QRect(rightColumn - columnWidth, y, columnWidth, rowHeight), Qt::AlignRight | Qt::AlignVCenter,
                   row.Right);
        // The red light sits where the reaction would be printed.
        if (i == 0) {
            const double lampY = y + rowHeight / 2.0;
            // The lamp is centred 6 pixels left of the column's right edge, where the
            // right-aligned reaction would have ended; only a lane that ran gets one, as in
            // LaneReaction.
            if (slip.Lane1.Ran && slip.Lane1.FalseStart) RedLamp(p, QPointF(leftColumn - 6, lampY));
            if (slip.Lane2.Ran && slip.Lane2.FalseStart) RedLamp(p, QPointF(rightColumn - 6, lampY));
        }
        y += rowHeight;
    }
    y += 3;
    DashedRule(p, left, right, y);
    y += 5;
    line(SlipVerdict(slip), SlipFont(10, true), 15);
    y += 4;

    // The stamp of a new best, pressed on a little askew.
    if (slip.NewPersonalBest) {
        const QString text = QStringLiteral("UUSI OMA ENNÄTYS!");
        QFont stampFont = SlipFont(12, true);
        // The stamp is as wide as its text plus 14 pixels, but never wider than the paper's inner
        // width.
        const int stampWidth = std::min(inner, QFontMetrics(stampFont).horizontalAdvance(text) + 14);
        const QRectF stamp(-stampWidth / 2.0, -13, stampWidth, 26);
        // The translation and rotation stay between save and restore, so the sign-off below is
        // drawn unrotated.
        p.save();
        p.translate(left + inner / 2.0, y + 18);
        p.rotate(-7);
        p.setPen(QPen(QColor(kStampRed.red(), kStampRed.green(), kStampRed.blue(), 200), 2.2));
        p.setBrush(QColor(kStampRed.red(), kStampRed.green(), kStampRed.blue(), 22));
        p.drawRoundedRect(stamp, 4, 4);
        p.setPen(QPen(QColor(kStampRed.red(), kStampRed.green(), kStampRed.blue(), 120), 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(stamp.adjusted(3, 3, -3, -3), 2, 2);
        p.setFont(stampFont);
        p.setPen(QColor(kStampRed.red(), kStampRed.green(), kStampRed.blue(), 215));
        p.drawText(stamp, Qt::AlignCenter, text);
        p.restore();
        y += 40;
    }

    // The box's sign-off near the torn end, where there is room for it.
    if (y + 30 < paperHeight) {
        // Only when at least 30 pixels remain below the content does the sign-off jump to 34
        // pixels above the paper's lower edge; otherwise it is left out.
        y = paperHeight - 34;
        line(QStringLiteral("Kiitos ja hyvää kotimatkaa!"), SlipFont(9), 12);
    }
}

}  // namespace kirivo::ui
