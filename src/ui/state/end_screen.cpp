/*
 * Builds the fixed 800×600 end screen: a title, the closing text, a warning line and two buttons
 * that pass quitting, or carrying on at a harder level, to the game's EndOfGame. Sync copies the
 * text and the missed flag from EndOfGame's state and refits the type only when the text changes.
 * The constructor calls Sync once so the screen starts filled, and paintEvent draws the flag
 * picture with translucent plates under the labels.
 */
#include "ui/state/end_screen.h"

#include <QFontMetrics>
#include <QPainter>

#include "state/end_of_game.h"
#include "ui/state/saves_layout.h"
#include "ui/style.h"
#include "ui/widgets.h"

namespace kirivo::ui {

using namespace saves_layout;

namespace {

// The closing texts differ a lot in length (the hardest level's lists every
// cheat word), so the type shrinks until the text fits its panel.
constexpr int kTextLargest = 16;
constexpr int kTextSmallest = 10;
constexpr int kPanelAlpha = 217;  // about 85 %, so the flag shows through a little
constexpr int kTitlePadding = 18;

// The half-pixel inset keeps the 1px antialiased border on whole pixels inside r.
void PaintPanel(QPainter& p, const QRectF& r) {
    QColor fill = style::kPanel;
    fill.setAlpha(kPanelAlpha);
    p.setBrush(fill);
    p.setPen(QPen(style::kBorder, 1));
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
}

}  // namespace

EndScreen::EndScreen(const ScreenKit& kit, QWidget* parent) : GameScreen(kit, parent) {
    setFixedSize(800, 600);
    setStyleSheet(style::WidgetSheet());
    // paintEvent covers the whole rect with the pixmap, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);

    title_ = new QLabel(QStringLiteral("Olet läpäissyt kaikki kilpailut"), this);
    title_->setGeometry(kEndTitle);
    title_->setFont(style::Font(26, true));
    title_->setAlignment(Qt::AlignCenter);
    title_->setProperty("role", QStringLiteral("figure"));

    text_ = new QLabel(this);
    text_->setGeometry(kEndText);
    // Plain text, so characters in the closing text are never read as rich-text markup.
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text_->setFont(style::Font(kTextLargest));

    missed_ = new QLabel(QStringLiteral("Harmi, et päässyt kunnialistalle.."), this);
    missed_->setGeometry(kMissed);
    missed_->setWordWrap(true);
    missed_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    missed_->setFont(style::Font(15, true));
    missed_->setProperty("role", QStringLiteral("warning"));
    missed_->hide();

    quit_ = AddActionButton(QStringLiteral("Lopeta peli"), kQuitButton, [this] { game_.EndOfGame().Quit(); });
    continue_ = AddActionButton(QStringLiteral("Jatka pelaamista eri tasolla"), kContinueButton,
                                [this] { game_.EndOfGame().ContinueAtHarderLevel(); });

    Sync();
}

// Sizes are tried from 16 downward; each is measured word-wrapped in a column as wide as kEndText
// and practically unbounded in height, and the first one that fits kEndText's height is used. If
// size 11 still does not fit, the loop stops at 10 without measuring, so 10 is used whatever the
// length.
void EndScreen::FitText() {
    const QString text = text_->text();
    const QRect room(0, 0, kEndText.width(), 100000);
    int size = kTextLargest;
    for (; size > kTextSmallest; --size) {
        const QRect needed = QFontMetrics(style::Font(size)).boundingRect(room, Qt::TextWordWrap, text);
        if (needed.height() <= kEndText.height()) break;
    }
    // The font is reset only when the size differs, which avoids a needless relayout.
    if (text_->font().pixelSize() != size) text_->setFont(style::Font(size));
}

void EndScreen::Sync() {
    const QString text = QString::fromStdString(game_.EndOfGame().State().Text);
    if (text_->text() != text) {
        text_->setText(text);
        FitText();
    }
    missed_->setVisible(game_.EndOfGame().State().MissedTheBoard);
}

void EndScreen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(rect(), pictures_.Get(QStringLiteral("kuvat/ruutulippu.jpg"), QSize(800, 600)));
    p.setRenderHint(QPainter::Antialiasing);
    // A plate under the title so it reads on the chequers, as wide as the words.
    const int titleWidth = QFontMetrics(title_->font()).horizontalAdvance(title_->text()) + 2 * kTitlePadding;
    QRect plate(0, 0, qMin(titleWidth, kEndTitle.width()), kEndTitle.height());
    plate.moveCenter(kEndTitle.center());
    PaintPanel(p, plate);
    PaintPanel(p, kEndPanel);
}

}  // namespace kirivo::ui
