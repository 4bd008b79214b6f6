/*
 * Builds and refreshes the ten-row honour board. The constructor lays out a title, a heading, ten
 * rows of place, name and score labels, a current-career line, a legend and two buttons, then
 * calls Sync once. Sync copies names and scores from game_.TopTen().State() into the labels and
 * moves the highlight. Light switches a row's style role, and paintEvent draws the board picture
 * with a translucent amber plate behind the lit row. litRow_ is the state Sync and paintEvent
 * share, with -1 meaning no row.
 */
#include "ui/state/top_ten_screen.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

#include "state/top_ten.h"
#include "ui/state/saves_layout.h"
#include "ui/style.h"
#include "ui/widgets.h"

namespace kirivo::ui {

using namespace saves_layout;

namespace {

constexpr int kRowFont = 15;
constexpr int kTitleLargest = 19;
constexpr int kTitleMargin = 40;
constexpr int kColumnPadding = 8;  // keeps the name and the score off the plate's edges

// Row i's plate in board coordinates: row 0 sits at y 72 and each next row 30 px lower, so row 9
// spans y 342 to 368 and ends above the current line at y 378. paintEvent reuses it for the glow.
QRect RowRect(int i) { return QRect(kRowLeft, kRowTop + i * kRowStep, kRowWidth, kRowHeight); }

}  // namespace

TopTenScreen::TopTenScreen(const ScreenKit& kit, QWidget* parent) : GameScreen(kit, parent) {
    // The widget is exactly the board rectangle, so its own coordinates are the layout's inner
    // coordinates and paintEvent can stretch the picture over rect().
    setFixedSize(kBoard.size());
    move(kBoard.topLeft());
    setStyleSheet(style::WidgetSheet());

    title_ = AddLabel(this, QStringLiteral("Kunniataulukko Top 10 Kuljettajat"), kBoardTitle, kTitleLargest, true, "figure");
    title_->setAlignment(Qt::AlignCenter);
    // The title stays inside the picture's frame, clear of its corner ornaments.
    for (int size = kTitleLargest; size > 12; --size) {
        title_->setFont(style::Font(size, true));
        // Stops at the first size whose text is at most 388 − 40 = 348 px wide. If even 13 px is
        // wider, the loop ends with 13 px set, the smallest size it tries.
        if (QFontMetrics(title_->font()).horizontalAdvance(title_->text()) <= kBoardTitle.width() - kTitleMargin) break;
    }
    // One label for the whole heading: its spaces are the game's own.
    heading_ = AddLabel(this, QStringLiteral("  Sija         Kuljettajan nimi            Pisteet"), kBoardHeading, 13, true,
                        "caption");

    for (int i = 0; i < 10; ++i) {
        const QRect r = RowRect(i);
        Row& row = rows_[i];
        // Columns, the same for every row: the place takes x 16 to 59, the name starts at 16 + 44
        // + 8 = 68 and is 388 − 44 − 80 − 16 = 248 wide, and the score starts at r.right() + 1 −
        // 80 = 404 − 80 = 324 and is 72 wide, which leaves 8 px before the plate's right edge.
        row.Place = AddLabel(this, QString::number(i + 1), QRect(r.x(), r.y(), kPlaceWidth, r.height()), kRowFont, true);
        row.Place->setAlignment(Qt::AlignCenter);
        row.Name = AddLabel(this, QString(),
                            QRect(r.x() + kPlaceWidth + kColumnPadding, r.y(),
                                  r.width() - kPlaceWidth - kScoreWidth - 2 * kColumnPadding, r.height()),
                            kRowFont, false);
        row.Score = AddLabel(this, QString(),
                             QRect(r.right() + 1 - kScoreWidth, r.y(), kScoreWidth - kColumnPadding, r.height()),
                             kRowFont, true);
        row.Score->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    const QString caption = QStringLiteral("Tilanteessa:");
    const QFont currentFont = style::Font(14, true);
    // The caption label is as wide as its text in the 14 px bold font plus 6 px, so the name can
    // start 4 px after it whatever the caption measures.
    const int captionWidth = QFontMetrics(currentFont).horizontalAdvance(caption) + 6;
    auto* current = AddLabel(this, caption, QRect(kCurrentLine.topLeft(), QSize(captionWidth, kCurrentLine.height())), 14,
                             true, "caption");
    current->setFont(currentFont);
    // 324 is the same x as each row's score column, so the current score lines up under the
    // table's scores and the name fills the space between caption and score.
    const int scoreLeft = kRowLeft + kRowWidth - kScoreWidth;
    currentName_ = AddLabel(this, QString(),
                            QRect(kCurrentLine.x() + captionWidth + 4, kCurrentLine.y(),
                                  scoreLeft - kCurrentLine.x() - captionWidth - 4, kCurrentLine.height()),
                            14, true);
    currentScore_ = AddLabel(this, QString(),
                             QRect(scoreLeft, kCurrentLine.y(), kScoreWidth - kColumnPadding, kCurrentLine.height()),
                             14, true, "figure");
    currentScore_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    legend_ = AddLabel(this, QStringLiteral("* = Huijannut pelissä"), kLegend, 12, false, "caption");

    // Both buttons only call into game_.TopTen(); nothing on the screen is changed here.
    clear_ = AddActionButton(QStringLiteral("Tyhjennä"), kClearButton, [this] { game_.TopTen().Clear(); });
    close_ = AddActionButton(QStringLiteral("Sulje"), kBoardClose, [this] { game_.TopTen().Close(); });

    Sync();
}

// Gives a row's three labels the "figure" role, or an empty role so they fall back to the plain
// QLabel rule. row must be 0..9, because rows_ is indexed without a check.
void TopTenScreen::Light(int row, bool lit) {
    const QString role = lit ? QStringLiteral("figure") : QString();
    for (QLabel* label : {rows_[row].Place, rows_[row].Name, rows_[row].Score}) {
        label->setProperty("role", role);
        // The style sheet reads the property only when it is polished again.
        label->style()->unpolish(label);
        label->style()->polish(label);
    }
}

void TopTenScreen::Sync() {
    const TopTenState& board = game_.TopTen().State();
    for (int i = 0; i < 10; ++i) {
        SetText(rows_[i].Name, Text(board.Table.Names[i]));
        SetText(rows_[i].Score, Text(board.Table.Scores[i]));
    }
    // HighlightedPlace is 1-based: place 3 lights row 2, while 0, negatives or anything above 10
    // light nothing (-1).
    const int lit = board.HighlightedPlace >= 1 && board.HighlightedPlace <= 10 ? board.HighlightedPlace - 1 : -1;
    // Re-polishing and repainting happen only when the lit row changes. The old row is dimmed
    // first, so at most one row carries the role, and update() redraws the plate in paintEvent.
    if (lit != litRow_) {
        if (litRow_ >= 0) Light(litRow_, false);
        if (lit >= 0) Light(lit, true);
        litRow_ = lit;
        update();
    }
    SetText(currentName_, Text(board.CurrentName));
    SetText(currentScore_, Text(board.CurrentScore));
}

void TopTenScreen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The picture is asked for at the board's size and drawn over the whole widget; with no lit
    // row nothing more is painted.
    p.drawPixmap(rect(), pictures_.Get(QStringLiteral("kuvat/kunniataulu.jpg"), kBoard.size()));
    if (litRow_ < 0) return;
    // The new place glows on its plate, so the player finds himself at a glance.
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by half a pixel so the 1.5 px outline and its rounded corners stay inside the row's
    // plate.
    const QRectF plate = QRectF(RowRect(litRow_)).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor glow = style::kAmber;
    // 46 of 255 is about 18 % opacity, so the picture's plate still shows through the amber.
    glow.setAlpha(46);
    p.setBrush(glow);
    p.setPen(QPen(style::kAmber, 1.5));
    p.drawRoundedRect(plate, 5, 5);
}

}  // namespace kirivo::ui
