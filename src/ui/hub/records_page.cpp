/*
 * Builds the records page over the garage panel. The constructor makes the fixed labels once:
 * column headings, six total plates, the empty-book card and the Back button. The rows of car
 * bests live in a scroll area and are made only as they are needed. Sync reads the game's records
 * each time, rebuilds the rows only when the data differs from the copy kept in shown_, and always
 * refreshes the totals. Row labels are reused and hidden rather than deleted. The page hides
 * itself on Back, and whenever its parent hides through the event filter it puts on the parent.
 */
#include "ui/hub/records_page.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "cars/car_catalogue.h"
#include "common/decimal.h"
#include "ui/hub/records_layout.h"
#include "ui/style.h"
#include "ui/widgets.h"

namespace kirivo::ui {
namespace {

using namespace records_layout;

// The order must match the Total enum, because the constructor fills totals_[i] from caption i and
// Sync indexes totals_ by Total.
constexpr std::array<const char*, 6> kTotalCaptions = {"Kisoja", "Voittoja", "Tappioita",
                                                       "Palkintorahat", "Osiin käytetty", "Työstöön käytetty"};
// Shown in a cell whose best the car has not set yet.
const QString kNone = QStringLiteral("—");

// The rows of the cars' bests: every other row a shade lighter, so a long
// line of figures is easy to follow across.
class StripedRows : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // Stripes go every kRowHeight pixels from the top, as the row labels do, so they fall exactly
    // under rows 2, 4, 6 (y = 22, 66, 110…) and cover the host's whole height.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        for (int y = 0, row = 0; y < height(); y += kRowHeight, ++row)
            if (row % 2 == 1) p.fillRect(QRect(0, y, width(), kRowHeight), QColor(255, 255, 255, 14));
    }
};

// Plain digits with no grouping: 15000 becomes "15000 mk".
QString Money(std::int64_t amount) { return QString::number(amount) + QStringLiteral(" mk"); }

}  // namespace

// The figure is divided by 100 and formatted with at most two decimals, then padded: a text of
// "12,3" has its comma at 2 and size 4, so one '0' is added for "12,30 s"; a text of "12" with no
// comma becomes "12,00 s".
QString RecordTimeText(int hundredths) {
    // Always two decimals, as on the time slip, so the column lines up.
    QString text = Text(FormatDecimal(hundredths / 100.0, 2));
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    if (comma < 0) {
        text += QStringLiteral(",00");
    } else {
        while (text.size() - comma < 3) text += QLatin1Char('0');
    }
    return text + QStringLiteral(" s");
}

QString RecordSpeedText(int kmh) { return QString::number(kmh) + QStringLiteral(" km/h"); }

// Any car that is neither the player's own nor in the catalogue gets an empty name, which sorts
// ahead of named cars in SyncRows.
QString RecordCarName(CarId car) {
    if (car == CarId::Own) return QStringLiteral("Oma auto");
    if (IsCatalogueCar(car)) return Text(CarModelOf(car).Name);
    return {};
}

RecordsPage::RecordsPage(const ScreenKit& kit, QWidget* parent) : GameScreen(kit, parent) {
    // A fixed page of 610 × 530 at the parent's origin covers the garage panel exactly.
    setFixedSize(kPage);
    move(0, 0);
    // The rows sit in a scroll area, which would otherwise paint them on its own grey.
    setStyleSheet(style::WidgetSheet() +
                  QStringLiteral("QScrollArea, QWidget#qt_scrollarea_viewport { background: transparent; }"
                                 "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; border: none; }"
                                 "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }"));
    // Without a parent there is no filter, and the page no longer closes with the garage.
    if (parent) parent->installEventFilter(this);

    auto* title = AddLabel(this, QStringLiteral("Ennätykset"), kTitlePlate.adjusted(130, 0, -16, 0), 22, true,
                           "figure");
    title->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);

    const QRect head = kTableHeader;
    // Headings sit in the header band at their column's x. The figure columns are 8 px narrower,
    // as their row cells are, so right-aligned headings end where the figures end.
    const auto heading = [&](const QString& text, int x, int w, Qt::Alignment align) {
        auto* label = AddLabel(this, text, QRect(head.x() + x, head.y(), w, head.height()), 13, true);
        label->setAlignment(align | Qt::AlignVCenter);
        return label;
    };
    heading(QStringLiteral("Auto"), kCarColumnX + 22, kCarColumnW - 22, Qt::AlignLeft);
    heading(QStringLiteral("1/4 mailia"), kQuarterColumnX, kQuarterColumnW - 8, Qt::AlignRight);
    heading(QStringLiteral("Loppunopeus"), kTrapColumnX, kTrapColumnW - 8, Qt::AlignRight);
    heading(QStringLiteral("1000 m"), kLongColumnX, kLongColumnW - 8, Qt::AlignRight);

    scroll_ = new QScrollArea(this);
    scroll_->setGeometry(kTableRows);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->viewport()->setAutoFillBackground(false);
    // One step of the bar moves exactly one row.
    scroll_->verticalScrollBar()->setSingleStep(kRowHeight);
    // The scroll area takes the host over with setWidget. The host starts at the full width;
    // SyncRows narrows it when the bar is needed.
    rowsHost_ = new StripedRows;
    rowsHost_->setFixedWidth(kTableRows.width());
    scroll_->setWidget(rowsHost_);
    // The scroll area fills its widget's background; the well's glass must show through.
    rowsHost_->setAutoFillBackground(false);

    // The card is inset 71 px on each side, which leaves it 420 px wide and centred in the 562 px
    // rows area, 80 px below their top.
    nothingYet_ = AddLabel(this, QStringLiteral("Ei vielä ennätyksiä. Aja ensimmäinen kisasi!"),
                           QRect(kTableRows.x() + 71, kTableRows.y() + 80, kTableRows.width() - 142, 34), 15, true,
                           "caption");
    nothingYet_->setAlignment(Qt::AlignCenter);
    // A dark card of its own, so the column lines of the empty well do not run through the words.
    nothingYet_->setStyleSheet(QStringLiteral("QLabel { background: rgba(14, 16, 22, 235); border: 1px solid #3a4458;"
                                              " border-radius: 5px; }"));

    // TotalCell fills three across and then wraps: i = 4 is column 1, row 1, at x = 18 + 8 + 190 =
    // 216 and y = 336 + 8 + 64 = 408. Caption and figure both start 54 px into the cell.
    for (int i = 0; i < 6; ++i) {
        const QRect cell = TotalCell(i);
        AddLabel(this, QString::fromUtf8(kTotalCaptions[static_cast<std::size_t>(i)]),
                 QRect(cell.x() + 54, cell.y() + 5, cell.width() - 60, 20), 12, true, "caption");
        auto* figure = AddLabel(this, QStringLiteral("0"), QRect(cell.x() + 54, cell.y() + 27, cell.width() - 62, 26),
                                18, true, "figure");
        figure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        totals_[static_cast<std::size_t>(i)] = figure;
    }
    carsCount_ = AddLabel(this, QString(), kCarsCount, 13, true, "caption");
    // Back only hides the page and changes no game state.
    back_ = AddActionButton(QStringLiteral("Takaisin"), kBackButton, [this] { hide(); });
    hide();
}

// rows_ may hold more labels than shownRows_, left hidden from an earlier and longer list. Those
// rows report nullptr here, as if they did not exist.
QLabel* RecordsPage::Cell(int row, Column column) const {
    if (row < 0 || row >= shownRows_) return nullptr;
    return rows_[static_cast<std::size_t>(row)][column];
}

// On the first call shown_ is empty, so the rows are always built once. After that they are
// re-sorted only when the records compare unequal to the copy. The totals are set on every call.
void RecordsPage::Sync() {
    const PersonalRecordsData& data = game_.Records().Data();
    if (!shown_ || *shown_ != data) {
        SyncRows(data);
        shown_ = data;
    }
    const CareerTotals& t = data.Totals;
    SetText(totals_[Races], QString::number(t.Races));
    SetText(totals_[Wins], QString::number(t.Wins));
    SetText(totals_[Losses], QString::number(t.Losses));
    SetText(totals_[Prizes], Money(t.PrizeMoney));
    SetText(totals_[Parts], Money(t.PartsSpending));
    SetText(totals_[Machining], Money(t.MachiningSpending));
}

void RecordsPage::SyncRows(const PersonalRecordsData& data) {
    // The fastest car over the quarter mile heads the book; cars with only a
    // 1000 m time follow by name.
    std::vector<std::pair<CarId, CarBests>> cars(data.Bests.begin(), data.Bests.end());
    // Cars with a quarter-mile time come first, fastest first. Ties, and cars without one, are
    // ordered by locale-aware name. Times of A 12,34, B none and C 11,90 give C, A, B. stable_sort
    // keeps the map's order for equal names.
    std::stable_sort(cars.begin(), cars.end(), [](const auto& a, const auto& b) {
        const auto& qa = a.second.QuarterMileHundredths;
        const auto& qb = b.second.QuarterMileHundredths;
        if (qa.has_value() != qb.has_value()) return qa.has_value();
        if (qa && *qa != *qb) return *qa < *qb;
        return RecordCarName(a.first).localeAwareCompare(RecordCarName(b.first)) < 0;
    });
    // rows_ only grows. Each new row is placed at index × 22 px inside the host, so row 3 starts
    // at y = 66.
    while (rows_.size() < cars.size()) {
        const int y = static_cast<int>(rows_.size()) * kRowHeight;
        const auto cell = [&](int x, int w, Qt::Alignment align, const char* role) {
            auto* label = AddLabel(rowsHost_, QString(), QRect(x, y, w, kRowHeight), 13, role != nullptr, role);
            label->setAlignment(align | Qt::AlignVCenter);
            return label;
        };
        rows_.push_back({cell(kCarColumnX, kCarColumnW, Qt::AlignLeft, nullptr),
                         cell(kQuarterColumnX, kQuarterColumnW - 8, Qt::AlignRight, "figure"),
                         cell(kTrapColumnX, kTrapColumnW - 8, Qt::AlignRight, "figure"),
                         cell(kLongColumnX, kLongColumnW - 8, Qt::AlignRight, "figure")});
    }
    // Rows past the current car count are hidden, not destroyed, and come back into use when the
    // list grows again.
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        auto& row = rows_[i];
        const bool used = i < cars.size();
        for (QLabel* label : row) label->setVisible(used);
        if (!used) continue;
        const CarBests& b = cars[i].second;
        // A long model name is cut short rather than run into the times.
        const QString name = RecordCarName(cars[i].first);
        // The cut text gets an ellipsis; the tooltip keeps the full name.
        SetText(row[CarColumn], row[CarColumn]->fontMetrics().elidedText(name, Qt::ElideRight, kCarColumnW));
        row[CarColumn]->setToolTip(name);
        SetText(row[QuarterColumn], b.QuarterMileHundredths ? RecordTimeText(*b.QuarterMileHundredths) : kNone);
        SetText(row[TrapColumn], b.TrapSpeed ? RecordSpeedText(*b.TrapSpeed) : kNone);
        SetText(row[LongColumn], b.LongRaceHundredths ? RecordTimeText(*b.LongRaceHundredths) : kNone);
    }
    shownRows_ = static_cast<int>(cars.size());
    // The host's height is the rows' total, but never zero: 3 rows give 66 px, and no rows give 1.
    rowsHost_->setFixedHeight(std::max(shownRows_ * kRowHeight, 1));
    // The scroll bar takes room only when the rows need it.
    const bool scrolls = shownRows_ * kRowHeight > kTableRows.height();
    rowsHost_->setFixedWidth(kTableRows.width() - (scrolls ? scroll_->verticalScrollBar()->sizeHint().width() : 0));
    // With no cars the card shows and the count line is blank.
    nothingYet_->setVisible(cars.empty());
    SetText(carsCount_, cars.empty() ? QString() : QStringLiteral("Autoja ajettu: ") + QString::number(shownRows_));
}

void RecordsPage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The background comes from the shared picture cache on every paint. kPage is the size of the
    // plain plate drawn if the file is missing.
    p.drawPixmap(rect(), pictures_.Get(QStringLiteral("kuvat/ennatykset.jpg"), kPage));
}

bool RecordsPage::eventFilter(QObject* watched, QEvent* event) {
    // Closing the garage closes the book too: it opens on the shelf next time.
    if (watched == parent() && event->type() == QEvent::Hide) hide();
    return GameScreen::eventFilter(watched, event);
}

}  // namespace kirivo::ui
