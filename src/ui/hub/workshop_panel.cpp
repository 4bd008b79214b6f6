/*
 * Shows each workshop job as a WorkshopJobBox, a checkable button that paints its own plate, box
 * and caption and never toggles itself. A left press only calls the buy action it was given. Its
 * tick, enabled state and visibility are set from outside by WorkshopPanel::Sync, from the
 * workshop and the career. The panel lays the boxes out in columns of eight and wires each one to
 * buying its job. It also gives each box a gain source that previews the job's effect in the
 * tooltip, but only while the job is clickable. A bought job shows its tick only once Sync has
 * run.
 */
#include "ui/hub/workshop_panel.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include "cars/tuning_preview.h"
#include "hub/workshop.h"
#include "ui/hub/hub_layout.h"
#include "ui/style.h"
#include "ui/widgets.h"

namespace kirivo::ui {
namespace {

using namespace hub_layout;

// Jobs fill a column top to bottom before the next column starts: job 9 is column 1, row 1.
constexpr int kJobsPerColumn = 8;
constexpr int kBoxSize = 18;
constexpr int kBoxX = 10;
// The caption starts 38 px in, past the 10 px margin, the 18 px box and a 10 px gap.
constexpr int kCaptionX = kBoxX + kBoxSize + 10;
constexpr int kCaptionRightMargin = 8;
// Captions shrink a little before they wrap: a one-line caption reads best.
constexpr int kCaptionLargest = 13;
constexpr int kCaptionSmallest = 12;

}  // namespace

WorkshopJobBox::WorkshopJobBox(std::function<void()> pressed, QWidget* parent)
    : QAbstractButton(parent), pressed_(std::move(pressed)) {
    // Checkable only so that isChecked can carry the done state that Sync sets.
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
}

void WorkshopJobBox::SetCaption(const QString& caption) {
    // A default QFont has no pixel size, so the first call always measures, even for an empty
    // caption.
    if (caption == text() && captionFont_.pixelSize() > 0) return;
    setText(caption);
    // The room depends on the current width, so the box must have its geometry before its first
    // caption; the panel sets geometry before it calls Sync.
    const int room = width() - kCaptionX - kCaptionRightMargin;
    wrapped_ = true;
    // The caption is tried at 13 px, then at 12. If neither fits on one line, the font stays at 12
    // and wrapped_ makes paintEvent word-wrap it.
    for (int size = kCaptionLargest; size >= kCaptionSmallest; --size) {
        QFont f = style::Font(size, true);
        captionFont_ = f;
        if (QFontMetrics(f).horizontalAdvance(caption) <= room) {
            wrapped_ = false;
            break;
        }
    }
    update();
}

bool WorkshopJobBox::event(QEvent* e) {
    // Only tooltip events are handled here, and only when a gain source is set; every other event
    // goes to the base class.
    if (e->type() != QEvent::ToolTip || !gain_) return QAbstractButton::event(e);
    // The job's own words stay as they are; the gain goes on a line of its own.
    QString text = toolTip();
    const QString gain = gain_();
    if (!gain.isEmpty()) text = text.isEmpty() ? gain : text + QLatin1Char('\n') + gain;
    // If there is nothing to show, any open tip is hidden. The event is still reported as handled.
    if (text.isEmpty()) {
        QToolTip::hideText();
        e->ignore();
    } else {
        QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), text, this);
    }
    return true;
}

void WorkshopJobBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool done = isChecked();
    const bool open = isEnabled();
    const bool hot = open && underMouse();
    // Half-pixel insets put 1 px pen lines on pixel centres, so they draw sharp under
    // antialiasing.
    const QRectF plate = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);

    // The plate itself is painted in the background; a done job glows amber on it.
    if (done || hot) {
        QColor fill = style::kAmber;
        // A done job is filled a little stronger (alpha 38) than a merely hovered one (alpha 20).
        fill.setAlpha(done ? 38 : 20);
        p.setPen(hot ? QPen(style::kAmber, 1) : QPen(QColor(245, 166, 35, 110), 1));
        p.setBrush(fill);
        p.drawRoundedRect(plate, 5, 5);
    }

    // The box is centred vertically on the plate.
    const QRectF box(kBoxX + 0.5, (height() - kBoxSize) / 2.0 + 0.5, kBoxSize - 1, kBoxSize - 1);
    if (done) {
        p.setPen(QPen(style::kAmber, 1));
        p.setBrush(style::kAmber);
    } else if (open) {
        p.setPen(QPen(hot ? style::kAmber : QColor(0x56, 0x63, 0x7d), 1));
        p.setBrush(QColor(0x10, 0x13, 0x1a));
    } else {
        p.setPen(QPen(QColor(0x2e, 0x36, 0x46), 1));
        p.setBrush(QColor(0x16, 0x1a, 0x22, 200));
    }
    p.drawRoundedRect(box, 3, 3);
    if (done) style::DrawTick(p, box);

    QColor ink = done ? style::kAmber : open ? style::kText : style::kDim;
    if (!done && !open) ink.setAlpha(150);  // withdrawn: still readable, clearly not for sale
    p.setPen(ink);
    p.setFont(captionFont_);
    const QRect captionRect(kCaptionX, 2, width() - kCaptionX - kCaptionRightMargin, height() - 4);
    p.drawText(captionRect, Qt::AlignLeft | Qt::AlignVCenter | (wrapped_ ? Qt::TextWordWrap : 0), text());
}

void WorkshopJobBox::mousePressEvent(QMouseEvent* e) {
    e->accept();
    // The base press handler is not called, so the button is never set down and never clicks or
    // toggles. Only pressed_ runs, and only for the left button.
    if (e->button() == Qt::LeftButton) pressed_();
}

// The press did the buying; the release and the pointer's moves must not toggle the box.
void WorkshopJobBox::mouseReleaseEvent(QMouseEvent* e) { e->accept(); }
void WorkshopJobBox::mouseMoveEvent(QMouseEvent* e) { e->accept(); }
// A double click is one press: the second would buy the job again, or toggle
// and charge a repeatable one once more.
void WorkshopJobBox::mouseDoubleClickEvent(QMouseEvent* e) { e->accept(); }

WorkshopPanel::WorkshopPanel(const ScreenKit& kit, QWidget* parent) : GameScreen(kit, parent) {
    setFixedSize(kWorkshopPanel.size());
    move(kWorkshopPanel.topLeft());
    setStyleSheet(style::WidgetSheet());

    for (int i = 0; i < kWorkshopJobCount; ++i) {
        const auto job = static_cast<WorkshopJob>(i);
        // The box is handed the call that buys its job; the box itself changes no game state.
        auto* box = new WorkshopJobBox(Act([this, job] { game_.Workshop().BuyJob(job); }), this);
        // Job i sits at column i / 8 and row i % 8, stepped from the jobs' top-left corner.
        const QPoint at = kWorkshopJobsTopLeft +
                          QPoint(i / kJobsPerColumn * kWorkshopColumnStep, i % kJobsPerColumn * kWorkshopRowStep);
        box->setGeometry(QRect(at, kWorkshopJobPlate));
        box->setObjectName(Text(WorkshopJobName(job)));
        if (auto tip = WorkshopTooltip(job); !tip.empty()) box->setToolTip(Text(tip));
        // What the job would do to the car's figures, while it can still be bought.
        box->SetGainSource([this, job] {
            if (!game_.Workshop().JobClickable(job)) return QString();
            const FigureChange gain = PreviewWorkshopJob(game_.Career(), game_.Adjustments().Settings(), job);
            return QStringLiteral("Vaikutus: ") + Text(DifferenceSummary(gain));
        });
        jobs_[i] = box;
    }

    close_ = AddActionButton(QStringLiteral("Sulje"), kWorkshopClose, [this] { game_.Workshop().Close(); });

    // Syncing at the end means the boxes start with the right captions, ticks and states.
    Sync();
}

void WorkshopPanel::Sync() {
    const Workshop& workshop = game_.Workshop();
    for (int i = 0; i < kWorkshopJobCount; ++i) {
        const auto job = static_cast<WorkshopJob>(i);
        auto* box = jobs_[i];
        box->SetCaption(QString::fromStdString(workshop.State().Captions[static_cast<std::size_t>(i)]));
        const bool done = game_.Career().Workshop.IsDone(job);
        // Each state is set only when it differs, which avoids needless repaints on every sync.
        if (box->isChecked() != done) box->setChecked(done);
        const bool clickable = workshop.JobClickable(job);
        if (box->isEnabled() != clickable) box->setEnabled(clickable);
        const bool shown = workshop.JobVisible(job);
        // isVisibleTo(this) ignores whether the panel itself is shown, so the boxes stay correct
        // while the panel is hidden.
        if (box->isVisibleTo(this) != shown) box->setVisible(shown);
    }
}

void WorkshopPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(rect(), pictures_.Get(QStringLiteral("kuvat/konehuone.jpg"), kWorkshopPanel.size()));
}

}  // namespace kirivo::ui
