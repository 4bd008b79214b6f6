/*
 * Builds and refreshes the magazine screen: a read-only news box on the page, three action buttons
 * along its foot, and two paper panels, the sales column and the player's own adverts, which start
 * hidden. Each panel is a PaperPanel that paints its picture over its whole rect, with labels and
 * lists styled by PaperSheet so they read as print. Clicks call into game_.Magazine(). Sync then
 * copies the magazine state, the latest news and the cover number back into the widgets, skipping
 * work where the shown value already matches. paintEvent draws the desk background and the tilted
 * cover with a layered shadow and a gloss.
 */
#include "ui/economy/magazine_screen.h"

#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>

#include "economy/magazine.h"
#include "economy/news.h"
#include "ui/economy/magazine_layout.h"
#include "ui/style.h"
#include "ui/widgets.h"

namespace kirivo::ui {

using namespace magazine_layout;

namespace {

// Printer's ink on the magazine's paper, and the red of its headings.
const QColor kInk(0x2a, 0x26, 0x22);
// PaperSheet repeats these two colours as hex literals, so a change here must also be made there.
const QColor kPrintRed(0xb8, 0x24, 0x18);

// Pixel size, not point size, so the text fits the fixed pixel rects of magazine_layout whatever
// the screen's DPI.
QFont PrintFont(int pixelSize, bool bold = false) {
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// Everything printed on paper: dark ink, no dark boxes; lists read like a
// column of small ads, and the picked one is marked with a highlighter.
QString PaperSheet() {
    // Labels turn red only through the role property "heading", which the build methods set. The
    // selected-item rule is the highlighter that marks the chosen advert. The list viewports and
    // the news box leave their backgrounds transparent so the paper shows through.
    return QStringLiteral(
        "QLabel { color: #2a2622; background: transparent; }"
        "QLabel[role=\"heading\"] { color: #b82418; }"
        "QListWidget { color: #2a2622; background: transparent; border: none; outline: none; }"
        "QListWidget::item { border-bottom: 1px dotted #a89c88; padding: 3px 0px; }"
        "QListWidget::item:hover { background: rgba(60, 40, 20, 22); }"
        "QListWidget::item:selected { background: rgba(250, 214, 60, 170); color: #1a1612; }"
        "QTextEdit { color: #2a2622; background: transparent; border: none; }"
        "QScrollBar:vertical { background: rgba(60, 40, 20, 30); width: 10px; border-radius: 4px; }"
        "QScrollBar::handle:vertical { background: rgba(60, 40, 20, 110); border-radius: 4px; min-height: 20px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0px; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }");
}

// A sheet of paper from the game folder with widgets printed on it.
class PaperPanel : public QWidget {
public:
    // The paper is drawn scaled to rect() and so covers the whole widget, which is why the
    // opaque-paint attribute is set and Qt need not clear the background first.
    PaperPanel(QWidget* parent, QPixmap paper) : QWidget(parent), paper_(std::move(paper)) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setStyleSheet(PaperSheet());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawPixmap(rect(), paper_);
    }

private:
    QPixmap paper_;
};

// Plain text format keeps advert and part names from being read as rich text. A given name becomes
// the label's object name; labels without one are fixed captions.
QLabel* AddPrint(QWidget* parent, const QString& text, QRect geometry, int pixelSize, bool bold,
                 Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter, const char* name = nullptr) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setFont(PrintFont(pixelSize, bold));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(align);
    if (name) label->setObjectName(QString::fromLatin1(name));
    return label;
}

// With ElideNone, Adjust and no horizontal scroll bar, rows are laid out again to the list's width
// and wrap instead of scrolling sideways. Per-pixel scrolling keeps tall wrapped rows from jumping
// a whole item at a time.
QListWidget* AddPrintedList(QWidget* parent, QRect geometry, int pixelSize, const char* name) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setGeometry(geometry);
    list->setFont(PrintFont(pixelSize));
    // Long adverts wrap onto a second line instead of losing their price.
    list->setWordWrap(true);
    list->setTextElideMode(Qt::ElideNone);
    list->setResizeMode(QListView::Adjust);
    list->setFrameShape(QFrame::NoFrame);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->viewport()->setAutoFillBackground(false);
    return list;
}

// Refills a list only when its rows differ from `rows`, so a sync never
// throws away the row the player has just picked or the place scrolled to.
bool FillList(QListWidget* list, const QStringList& rows) {
    // Checks the count first, then each row's text in order, and returns true only when it rebuilt
    // the list. Example: [A, B] shown and [A, C] given differ at index 1, so the list is cleared
    // and refilled.
    bool same = list->count() == rows.size();
    for (int i = 0; same && i < rows.size(); ++i) same = list->item(i)->text() == rows[i];
    if (same) return false;
    list->clear();
    list->addItems(rows);
    return true;
}

// How much of an article's start reads as its headline: the first sentence,
// when it is short enough to be one.
int HeadlineLength(const QString& text) {
    // Matches, from the start, 1 to 90 characters without a sentence mark, then one or more of . !
    // ?, provided a space, a capital letter or the end follows. Example: "Prices rise! The..."
    // gives 12. A first sentence longer than 90 characters, text that opens with a mark, or a dot
    // inside the first sentence followed by a digit gives 0, and nothing is set bold.
    static const QRegularExpression sentence(QStringLiteral("^[^.!?]{1,90}?[.!?]+(?=\\s|\\p{Lu}|$)"));
    const QRegularExpressionMatch m = sentence.match(text);
    return m.hasMatch() ? static_cast<int>(m.capturedLength()) : 0;
}

}  // namespace

// Sync runs last, so the first paint already shows the magazine's state rather than empty widgets.
MagazineScreen::MagazineScreen(const ScreenKit& kit, QWidget* parent) : GameScreen(kit, parent) {
    setFixedSize(800, 600);
    setStyleSheet(style::WidgetSheet());
    setAttribute(Qt::WA_OpaquePaintEvent);

    // The box is read-only and takes no focus, yet the reader can still select its text with the
    // mouse.
    news_ = new QTextEdit(this);
    news_->setObjectName(QStringLiteral("news"));
    news_->setGeometry(kNews);
    news_->setReadOnly(true);
    news_->setFocusPolicy(Qt::NoFocus);
    news_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    news_->setFrameShape(QFrame::NoFrame);
    news_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    news_->setStyleSheet(PaperSheet());
    news_->viewport()->setAutoFillBackground(false);
    news_->setFont(PrintFont(16));

    salesButton_ = AddActionButton(QStringLiteral("Myyntipalsta"), kSalesButton,
                                   [this] { game_.Magazine().ToggleSalesColumn(); }, "Myyntipalsta");
    ownButton_ = AddActionButton(QStringLiteral("Omat osat"), kOwnAdvertsButton,
                                 [this] { game_.Magazine().ShowOwnAdverts(); }, "OmatOsat");
    leave_ = AddActionButton(QStringLiteral("Poistu"), kLeaveButton, [this] { game_.Magazine().Leave(); }, "Poistu");

    BuildSalesPanel();
    BuildOwnPanel();
    Sync();
}

void MagazineScreen::BuildSalesPanel() {
    // The picture is fetched at kSalesPicture, the same size as kSalesPanel, so the paper is not
    // stretched. All child rects below are relative to the panel.
    salesPanel_ = new PaperPanel(this, pictures_.Get(QStringLiteral("kuvat/lehti/myyntipalsta.jpg"), kSalesPicture));
    salesPanel_->setObjectName(QStringLiteral("SalesColumn"));
    salesPanel_->setGeometry(kSalesPanel);

    auto* heading = AddPrint(salesPanel_, QStringLiteral("Myytävänä:"), kSalesHeading, 16, true);
    heading->setProperty("role", QStringLiteral("heading"));
    adverts_ = AddPrintedList(salesPanel_, kAdvertList, 13, "Adverts");
    adverts_->setToolTip(QStringLiteral("Kirivo Magazinen osien myyntipalstan ilmoitukset"));
    // The clicked row goes to the magazine as an index into Offers. This holds because
    // SyncSalesColumn fills the list in Offers order.
    connect(adverts_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        game_.Magazine().ChooseAdvert(adverts_->row(item));
        Changed();
    });

    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    // The part name shares coupon row 0 with the price, so its rect is cut short by the figure
    // width. Example: row 0 spans x 26 to 312 at y 406; the name gets 26 to 222 and the price 222
    // to 312.
    partName_ = AddPrint(salesPanel_, QString(), CouponRow(0).adjusted(0, 0, -kCouponFigureWidth, 0), 14, true,
                         Qt::AlignLeft | Qt::AlignVCenter, "PartName");
    price_ = AddPrint(salesPanel_, QString(), CouponFigure(0), 14, true, right, "Price");
    AddPrint(salesPanel_, QStringLiteral("Postimaksu :"), CouponRow(1), 14, false);
    postage_ = AddPrint(salesPanel_, QString(), CouponFigure(1), 14, false, right, "Postage");
    AddPrint(salesPanel_, QStringLiteral("Yhteensä :"), CouponRow(2), 14, true);
    total_ = AddPrint(salesPanel_, QString(), CouponFigure(2), 15, true, right, "Total");
    total_->setProperty("role", QStringLiteral("heading"));

    // kOrderButton is relative to the panel, so the button sits at the foot of the coupon paper.
    order_ = AddButton(salesPanel_, QStringLiteral("Tilaa osa"), kOrderButton, "TilaaOsa");
    order_->setStyleSheet(style::WidgetSheet());
    IgnoreDoubleClicks(order_);
    connect(order_, &QPushButton::clicked, this, Act([this] { game_.Magazine().Order(); }));
    // It stays hidden until SyncSalesColumn sees SalesColumnShown.
    salesPanel_->hide();
}

void MagazineScreen::BuildOwnPanel() {
    // Built like the sales panel, but its list takes neither selection nor focus: the player's own
    // adverts are only listed, never chosen.
    ownPanel_ = new PaperPanel(this, pictures_.Get(QStringLiteral("kuvat/lehti/omatosat.jpg"), kOwnPicture));
    ownPanel_->setObjectName(QStringLiteral("OwnAdverts"));
    ownPanel_->setGeometry(kOwnPanel);

    auto* heading = AddPrint(ownPanel_, QStringLiteral("Myynnissä olevat osasi"), kOwnHeading, 16, true);
    heading->setProperty("role", QStringLiteral("heading"));
    ownAdverts_ = AddPrintedList(ownPanel_, kOwnList, 13, "OwnAdvertList");
    ownAdverts_->setSelectionMode(QAbstractItemView::NoSelection);
    ownAdverts_->setFocusPolicy(Qt::NoFocus);
    AddPrint(ownPanel_, QStringLiteral("Osien hinta yhteensä :"), kOwnTotalCaption, 14, true);
    ownTotal_ = AddPrint(ownPanel_, QString(), kOwnTotal, 15, true, Qt::AlignRight | Qt::AlignVCenter, "OwnTotal");
    ownTotal_->setProperty("role", QStringLiteral("heading"));

    ownClose_ = AddButton(ownPanel_, QStringLiteral("Sulje"), kOwnCloseButton, "Sulje");
    ownClose_->setStyleSheet(style::WidgetSheet());
    IgnoreDoubleClicks(ownClose_);
    connect(ownClose_, &QPushButton::clicked, this, Act([this] { game_.Magazine().CloseOwnAdverts(); }));
    // It stays hidden until SyncOwnAdverts sees OwnAdvertsShown.
    ownPanel_->hide();
}

// The cover and news steps return early when nothing changed, and the lists refill only when their
// rows differ. Sync can therefore run after every action without losing the reader's place.
void MagazineScreen::Sync() {
    SyncCover();
    SyncNews();
    SyncSalesColumn();
    SyncOwnAdverts();
}

void MagazineScreen::SyncCover() {
    // coverShown_ starts at 0, so the first Sync loads a picture for any cover other than 0.
    // Example: cover 3 loads kuvat/lehti/kansi3.jpg. update() is needed because the cover is
    // painted by paintEvent, not by a child widget.
    const int cover = game_.Magazine().State().Cover;
    if (cover == coverShown_) return;
    coverShown_ = cover;
    cover_ = pictures_.Get(QStringLiteral("kuvat/lehti/kansi%1.jpg").arg(cover), kCoverPicture);
    update();
}

void MagazineScreen::SyncNews() {
    // When the same news comes again the box is neither rebuilt nor scrolled back to the top.
    const QString text = Text(game_.News().Latest());
    if (news_->toPlainText() == text) return;
    news_->clear();
    // Set as the page prints it: the first short sentence run in bold as the
    // article's headline, ragged right so a long word leaves no gaps.
    QTextCursor cursor(news_->document());
    QTextBlockFormat block;
    block.setAlignment(Qt::AlignLeft);
    // Lines are set at 118 percent of their normal height.
    block.setLineHeight(118, QTextBlockFormat::ProportionalHeight);
    cursor.setBlockFormat(block);
    QTextCharFormat body;
    body.setFont(PrintFont(16));
    body.setForeground(kInk);
    // The headline copies the body format, then takes a bold face one pixel larger and the print
    // red, whose brightness darker(130) divides by 1.3.
    QTextCharFormat headline = body;
    headline.setFont(PrintFont(17, true));
    headline.setForeground(kPrintRed.darker(130));
    // With a lead of 0 the first insert is empty, and the whole article is body text.
    const int lead = HeadlineLength(text);
    cursor.insertText(text.left(lead), headline);
    cursor.insertText(text.mid(lead), body);
    // A new article always opens at its headline.
    news_->verticalScrollBar()->setValue(0);
}

void MagazineScreen::SyncSalesColumn() {
    // Visibility is set only when it differs. Each number in Offers must name an advert, because
    // SalesAdvertOf's result is dereferenced without a check.
    const MagazineState& m = game_.Magazine().State();
    if (salesPanel_->isVisible() != m.SalesColumnShown) salesPanel_->setVisible(m.SalesColumnShown);
    QStringList rows;
    for (int number : m.Offers) rows << Text(SalesAdvertOf(number)->Text);
    // The list scrolls to the top only when it was refilled, so a repeat sync keeps the player's
    // scroll position.
    if (FillList(adverts_, rows)) adverts_->scrollToTop();
    // The picked advert is marked; a new issue or an order leaves none.
    if (adverts_->currentRow() != m.ChosenRow) adverts_->setCurrentRow(m.ChosenRow);
    // When nothing is chosen the selection is cleared as well, so no row keeps the highlighter
    // colour.
    if (m.ChosenRow < 0) adverts_->clearSelection();
    // The figures are printed as bare numbers without a unit.
    SetText(partName_, Text(m.ChosenPart));
    SetText(price_, QString::number(m.ChosenPrice));
    SetText(postage_, QString::number(m.Postage));
    SetText(total_, QString::number(m.Total));
}

// FillList's result is ignored here, so a refill of own adverts does not reset the scroll
// position.
void MagazineScreen::SyncOwnAdverts() {
    const MagazineState& m = game_.Magazine().State();
    if (ownPanel_->isVisible() != m.OwnAdvertsShown) ownPanel_->setVisible(m.OwnAdvertsShown);
    QStringList rows;
    for (const std::string& part : m.Adverts) rows << Text(part);
    FillList(ownAdverts_, rows);
    SetText(ownTotal_, QString::number(m.AdvertTotal));
}

// Paints the whole background, then sets up a coordinate system centred on kCover and turned by
// kCoverTilt degrees. In it, sheet is the cover's rect around the origin.
void MagazineScreen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(rect(), pictures_.Get(QStringLiteral("kuvat/lehti.jpg"), QSize(800, 600)));

    // The cover lies on the desk, turned a little, with its shadow under it
    // and the lamp's light glancing off the glossy paper.
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.save();
    p.translate(QRectF(kCover).center());
    p.rotate(kCoverTilt);
    // Example: kCover, 300 × 408 with its centre at (184, 284), gives a sheet of (-150, -204, 300,
    // 408).
    const QRectF sheet(-kCover.width() / 2.0, -kCover.height() / 2.0, kCover.width(), kCover.height());
    p.setPen(Qt::NoPen);
    // Ten rounded rects, shifted 6 right and 9 down, go from the widest (grown 9 px, alpha 12) to
    // the exact size (alpha 39). Their alphas add up, so the shadow darkens toward the cover's
    // edge.
    for (int i = 9; i >= 0; --i) {
        p.setBrush(QColor(0, 0, 0, 12 + (9 - i) * 3));
        p.drawRoundedRect(sheet.translated(6, 9).adjusted(-i, -i, i, i), 2 + i, 2 + i);
    }
    p.drawPixmap(sheet.topLeft(), cover_);
    // The gloss runs diagonally from the top-left corner: a highlight of alpha 60 at the corner
    // fades out by 35 percent, and a faint band peaks at 70 percent.
    QLinearGradient gloss(sheet.topLeft(), sheet.bottomRight());
    gloss.setColorAt(0.0, QColor(255, 250, 235, 60));
    gloss.setColorAt(0.35, QColor(255, 250, 235, 0));
    gloss.setColorAt(0.62, QColor(255, 250, 235, 0));
    gloss.setColorAt(0.7, QColor(255, 250, 235, 26));
    gloss.setColorAt(0.8, QColor(255, 250, 235, 0));
    p.fillRect(sheet, gloss);
    p.setPen(QPen(QColor(0, 0, 0, 70), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(sheet);
    p.restore();
}

}  // namespace kirivo::ui
