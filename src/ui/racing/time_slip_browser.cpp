/*
 * Shows the run's recent time slips one at a time in a panel over the points tables, beside a
 * printed slip from TimeSlipView. The constructor builds the widgets and starts hidden, and Open
 * resets to the newest slip and shows the panel. Both buttons only move index_ and call Refresh,
 * which clamps index_ to the current list, passes the chosen slip (or none) to the view, rewrites
 * the counter and heading, and enables only the buttons that lead to an existing slip.
 */
#include "ui/racing/time_slip_browser.h"

#include <QPainter>
#include <algorithm>

#include "racing/time_slip.h"
#include "ui/racing/time_slip_view.h"
#include "ui/style.h"
#include "ui/widgets.h"

namespace kirivo::ui {
namespace {

// Laid out inside the browser's panel.
constexpr QRect kPanel(150, 40, 500, 548);  // on the points-table screen
// These rectangles are relative to the panel itself, because they become geometries of its
// children; only kPanel is in the parent's coordinates.
constexpr QRect kSlip(22, 52, 204, 476);
constexpr QRect kTitle(248, 18, 236, 30);
constexpr QRect kSubtitle(248, 52, 236, 40);
constexpr QRect kCounter(248, 110, 236, 26);
constexpr QRect kRace(248, 140, 236, 60);
constexpr QRect kEarlier(248, 396, 112, 36);
constexpr QRect kLater(372, 396, 112, 36);
constexpr QRect kClose(248, 492, 236, 36);

}  // namespace

TimeSlipBrowser::TimeSlipBrowser(const TimeSlips& slips, Pictures& pictures, QWidget* parent)
    : QWidget(parent), slips_(slips) {
    setObjectName(QStringLiteral("Aikakortit"));
    setGeometry(kPanel);

    view_ = new TimeSlipView(pictures, this);
    view_->setGeometry(kSlip);

    auto* title = AddLabel(this, QStringLiteral("Aikakortit"), kTitle, 20, true, "figure");
    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* subtitle = AddLabel(this, QStringLiteral("Kymmenen viimeisintä kisaa, uusin ensin."), kSubtitle, 13);
    subtitle->setWordWrap(true);
    counter_ = AddLabel(this, QString(), kCounter, 15, true);
    counter_->setObjectName(QStringLiteral("KorttiNumero"));
    race_ = AddLabel(this, QString(), kRace, 13, false, "caption");
    race_->setWordWrap(true);
    race_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    earlier_ = AddButton(this, QStringLiteral("Edellinen"), kEarlier, "Edellinen");
    later_ = AddButton(this, QStringLiteral("Seuraava"), kLater, "Seuraava");
    close_ = AddButton(this, QStringLiteral("Sulje"), kClose, "SuljeKortit");
    // The list runs newest first, so "Edellinen" (an older slip) raises the index; Refresh clamps
    // it if it runs past the oldest.
    QObject::connect(earlier_, &QPushButton::clicked, this, [this] {
        index_ += 1;
        Refresh();
    });
    QObject::connect(later_, &QPushButton::clicked, this, [this] {
        index_ -= 1;
        Refresh();
    });
    QObject::connect(close_, &QPushButton::clicked, this, [this] { hide(); });
    // The panel starts hidden, so it only appears through Open.
    hide();
}

void TimeSlipBrowser::Open() {
    index_ = 0;
    Refresh();
    show();
    raise();
}

void TimeSlipBrowser::Refresh() {
    const auto& recent = slips_.Recent();
    const int count = static_cast<int>(recent.size());
    // Example: with 3 slips and index_ 5 the clamp gives 2; with no slips the upper bound is
    // max(0, -1) = 0, so index_ becomes 0 and the null branch below is taken.
    index_ = std::clamp(index_, 0, std::max(0, count - 1));
    const TimeSlip* slip = count > 0 ? &recent[static_cast<std::size_t>(index_)] : nullptr;
    view_->ShowSlip(slip);
    if (!slip) {
        SetText(counter_, QStringLiteral("Ei vielä aikakortteja"));
        SetText(race_, QStringLiteral("Jokaisesta kisasta saat aikakortin, kun tulos on selvillä."));
    } else {
        SetText(counter_, index_ == 0 ? QStringLiteral("Kortti %1/%2 (uusin)").arg(index_ + 1).arg(count)
                                      : QStringLiteral("Kortti %1/%2").arg(index_ + 1).arg(count));
        SetText(race_, QString::fromStdString(slip->Heading));
    }
    // With 3 slips at index 2, "Edellinen" is disabled (3 < 3 fails) and "Seuraava" enabled; with
    // no slips both are disabled.
    earlier_->setEnabled(index_ + 1 < count);
    later_->setEnabled(index_ > 0);
}

void TimeSlipBrowser::hideEvent(QHideEvent*) {
    // When the parent is hidden, this widget gets a hide event but isHidden() stays false; hiding
    // it explicitly keeps it closed when the parent is shown again.
    if (!isHidden()) hide();
}

// The game's rounded panel, opaque: the tables behind would only get in the way.
void TimeSlipBrowser::paintEvent(QPaintEvent*) {
    QPainter p(this);
    PaintPanelFace(p, *this, 0.25);
}

}  // namespace kirivo::ui
