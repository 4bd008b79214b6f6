/*
 * Builds the parts shop page on its 800 × 600 background in four columns: labels for installed
 * parts, one drop-down shop list per category, the picture column with buttons, preview and money,
 * and the player's stock list. A hidden asking-price panel goes over them. Every player action
 * calls into game_.PartsShop() and then Changed() or Sync(). Sync reads the shop state, the career
 * and the car extras back into the widgets, touching a widget only when its value differs and
 * blocking signals where a write-back could look like the player's own choice. open_ tells whether
 * the screen has been synced since it was last hidden. A timer bound to the shop's LabelTimer
 * ticks the shop while the screen is visible.
 */
#include "ui/cars/parts_shop_screen.h"

#include <QAbstractItemView>
#include <QEnterEvent>
#include <QGraphicsDropShadowEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QWheelEvent>
#include <algorithm>

#include "ui/cars/parts_shop_layout.h"
#include "cars/car_extras.h"
#include "cars/parts_shop.h"
#include "cars/tuning_preview.h"
#include "state/career_state.h"
#include "ui/cars/figure_change_view.h"
#include "ui/cars/money_plate.h"
#include "ui/style.h"
#include "ui/widgets.h"

namespace kirivo::ui {

using namespace parts_shop_layout;

// An installed part's label: the part's name, lit while the pointer is on it
// so it reads as something to click (a click takes the part out).
class RemovalLabel : public QLabel {
public:
    // hovered runs on each entry of the pointer and clicked on each completed left click.
    RemovalLabel(QWidget* parent, std::function<void()> hovered, std::function<void()> clicked)
        : QLabel(parent), hovered_(std::move(hovered)), clicked_(std::move(clicked)) {
        setCursor(Qt::PointingHandCursor);
        setTextFormat(Qt::PlainText);
    }
    // For a tooltip that must be current when it shows.
    void SetTooltipSource(std::function<QString()> source) { tooltip_ = std::move(source); }

protected:
    bool event(QEvent* e) override {
        // The tooltip text is fetched just before QLabel handles the tooltip event, so it is
        // current when it shows.
        if (e->type() == QEvent::ToolTip && tooltip_) setToolTip(tooltip_());
        return QLabel::event(e);
    }
    void enterEvent(QEnterEvent* e) override {
        lit_ = true;
        update();
        hovered_();
        QLabel::enterEvent(e);
    }
    void leaveEvent(QEvent* e) override {
        lit_ = false;
        update();
        QLabel::leaveEvent(e);
    }
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }  // so the release comes back here
    void mouseReleaseEvent(QMouseEvent* e) override {
        // The release must fall inside the label, so a press dragged off it and let go removes
        // nothing.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) clicked_();
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (lit_) {
            QLinearGradient glow(0, 0, width(), 0);
            glow.setColorAt(0, QColor(245, 166, 35, 70));
            glow.setColorAt(1, QColor(245, 166, 35, 18));
            p.setPen(QPen(QColor(245, 166, 35, 170), 1));
            p.setBrush(glow);
            p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        }
        p.setFont(font());
        p.setPen(lit_ ? style::kAmber : style::kText);
        // The text is drawn here, replacing QLabel's own drawing, with 7 px on the left to clear
        // the glow's rounded edge.
        p.drawText(rect().adjusted(7, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter, text());
    }

private:
    std::function<void()> hovered_;
    std::function<void()> clicked_;
    std::function<QString()> tooltip_;
    bool lit_ = false;
};

namespace {

// Keep a drop-down list this far inside the canvas's edge; the list's frame
// and padding take this much height besides the rows.
constexpr int kPopupMargin = 4;
constexpr int kPopupChrome = 10;

// A shop list whose face shows the list's title while nothing is chosen, and
// takes a size smaller for the few names that would not fit at the usual one.
// Its list drops down under the box, or opens upwards where the canvas has
// more room above, never past the canvas's edge: as many rows as fit, and a
// scroll bar that the wheel turns for the rest.
class ShopListBox : public QComboBox {
public:
    using QComboBox::QComboBox;

    void showPopup() override {
        // Canvas height 600 and row 14's box (top 516, bottom 543) give 52 px below and 512 above.
        // At 22 px a row that is 1 row below and 22 above, so a five-name list opens upwards.
        QWidget* canvas = window();
        const QRect box(mapTo(canvas, QPoint(0, 0)), size());
        const int roomBelow = canvas->height() - box.bottom() - 1 - kPopupMargin;
        const int roomAbove = box.top() - kPopupMargin;
        // At least 1, so the divisions below never divide by zero when the view gives no row
        // height, as for an empty list.
        const int row = std::max(1, view()->sizeHintForRow(0));
        const int rowsBelow = (roomBelow - kPopupChrome) / row;
        const int rowsAbove = (roomAbove - kPopupChrome) / row;
        // The list opens upwards only when its names don't all fit below and there is more room
        // above; a list that fits stays below.
        const bool upwards = count() > rowsBelow && rowsAbove > rowsBelow;
        const int room = upwards ? roomAbove : roomBelow;
        // At least one row is offered even where no room is left.
        setMaxVisibleItems(std::max(1, upwards ? rowsAbove : rowsBelow));
        QComboBox::showPopup();
        // Qt fits the list to the screen, which may reach past the canvas:
        // fit it to the canvas and hang it from the box.
        QWidget* popup = view()->window();
        // After Qt has shown the list, it is cut to the chosen room and moved so that its bottom
        // meets the box's top, or its top meets the box's bottom.
        if (popup->height() > room) popup->resize(popup->width(), room);
        popup->move(mapToGlobal(upwards ? QPoint(0, -popup->height()) : QPoint(0, height())));
    }

protected:
    // The wheel over a closed list would pick part after part unasked; it
    // turns the list only when the list is open.
    void wheelEvent(QWheelEvent* e) override { e->ignore(); }

    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        QStyleOptionComboBox opt;
        initStyleOption(&opt);
        // Index -1 means nothing is chosen, and the category title shows instead, in bold and dim.
        const bool title = currentIndex() < 0;
        const QString text = title ? placeholderText() : currentText();
        // With the text cleared, the style paints only the box, and the text is drawn over it
        // below.
        opt.currentText.clear();
        p.drawComplexControl(QStyle::CC_ComboBox, opt);
        // The arrow is drawn here: a style sheet can only give it as a picture file.
        const QRect arrow = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, this);
        const QPointF c = QRectF(arrow).center();
        const QPointF tip[] = {{c.x() - 4.5, c.y() - 2.5}, {c.x() + 4.5, c.y() - 2.5}, {c.x(), c.y() + 3}};
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(isEnabled() ? style::kAmber : QColor(0x4a, 0x52, 0x62));
        p.drawPolygon(tip, 3);
        const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
        QFont f = font();
        f.setBold(title);
        while (f.pixelSize() > 9 && QFontMetrics(f).horizontalAdvance(text) > field.width()) f.setPixelSize(f.pixelSize() - 1);
        p.setFont(f);
        QColor colour = title ? style::kDim : style::kText;
        // A disabled list greys its text whether it shows the title or a name.
        if (!isEnabled()) colour = QColor(0x5c, 0x64, 0x75);
        p.setPen(colour);
        p.drawText(field, Qt::AlignLeft | Qt::AlignVCenter, text);
    }
};

// HeadingLabel splits this line on runs of two or more blanks into seven parts: four titles with
// three dashes between them.
const char kHeadingText[] =
    "         Autossa       -      Myytävänä     -      Kuva        -       Omat osat tallissa";

// The picture column below the frame: the selected name, its price, the
// auto-install box and the buttons, with "Sulje" at the foot of the panel.
constexpr QRect kSelected(410, 210, 174, 40);
constexpr QRect kPrice(410, 252, 118, 30);
constexpr QRect kPriceUnit(532, 258, 48, 22);
constexpr QRect kAutoInstall(408, 292, 180, 24);
constexpr QRect kBuyButton(412, 326, 82, 32);
constexpr QRect kSellButton(500, 326, 82, 32);
constexpr QRect kInstallButton(412, 366, 170, 32);
constexpr QRect kAdvertiseButton(412, 406, 170, 32);
// The panel's bottom is 64 + 526 - 1 = 589, so "Sulje" spans y 548 to 579, 10 px above the panel's
// last row.
constexpr QRect kCloseButton(412, kPicturePanel.bottom() - 41, 170, 32);
// What the chosen part would do, between the buttons and "Sulje"; the money
// on the tool wall at the top right.
constexpr QRect kPreview(410, 446, 174, 94);
// The money plate takes the width of the stock column it sits above.
constexpr QRect kMoneyPlate(598, 7, 192, 30);

// Inside the asking-price panel.
constexpr QRect kAskTitle(14, 10, 212, 22);
constexpr int kAskRuleY = 38;
constexpr QRect kAskCaption(14, 52, 56, 28);
constexpr QRect kAskPrice(72, 52, 76, 28);
constexpr QRect kAskUnit(154, 56, 40, 22);
constexpr QRect kAskConfirm(128, 96, 98, 32);

// These rules follow the shared widget sheet in the same string, so for equal selectors these win.
QString ScreenSheet() {
    return style::WidgetSheet() + QStringLiteral(
        "QComboBox { color: #f0f0f0; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #2b3343,"
        "  stop:1 #1b2029); border: 1px solid #3a4458; border-radius: 4px; padding: 1px 18px 1px 6px; }"
        "QComboBox:hover, QComboBox:on { border-color: #f5a623; }"
        // A plain drop-down list with a scroll bar, not the style's list laid over the box.
        "QComboBox { combobox-popup: 0; }"
        "QComboBox:disabled { color: #5c6475; background: #171b23; border-color: #272d3a; }"
        "QComboBox::drop-down { subcontrol-origin: padding; subcontrol-position: center right; width: 16px;"
        "  border: none; }"
        "QComboBox::down-arrow { image: none; border: none; width: 9px; height: 6px; }"
        "QComboBox QAbstractItemView { color: #f0f0f0; background: #10131a; border: 1px solid #f5a623; padding: 2px;"
        "  selection-background-color: #f5a623; selection-color: #14161c; outline: 0px; }"
        "QComboBox QAbstractItemView::item { min-height: 20px; }"
        "QComboBox QAbstractItemView::item:hover { background: #3a4458; }"
        "QComboBox QAbstractItemView::item:selected { background: #f5a623; color: #14161c; }"
        "QComboBox QAbstractItemView QScrollBar:vertical { background: #161a22; width: 10px; margin: 0px; }"
        "QComboBox QAbstractItemView QScrollBar::handle:vertical { background: #56637d; border-radius: 4px;"
        "  min-height: 24px; margin: 1px; }"
        "QComboBox QAbstractItemView QScrollBar::handle:vertical:hover { background: #f5a623; }"
        "QComboBox QAbstractItemView QScrollBar::add-line:vertical,"
        "QComboBox QAbstractItemView QScrollBar::sub-line:vertical { height: 0px; border: none; background: none; }"
        "QComboBox QAbstractItemView QScrollBar::add-page:vertical,"
        "QComboBox QAbstractItemView QScrollBar::sub-page:vertical { background: none; }"
        "QCheckBox { color: #f0f0f0; spacing: 6px; background: transparent; }"
        "QCheckBox::indicator { width: 13px; height: 13px; border: 1px solid #56637d; border-radius: 3px;"
        "  background: #10131a; }"
        "QCheckBox::indicator:hover { border-color: #f5a623; }"
        "QCheckBox::indicator:checked { border-color: #f5a623; background: qradialgradient(cx:0.5, cy:0.5,"
        "  radius:0.5, fx:0.5, fy:0.5, stop:0 #ffd27a, stop:0.55 #f5a623, stop:0.62 #10131a, stop:1 #10131a); }"
        "QListWidget::item { padding: 1px 2px; }"
        "QListWidget::item:hover:!selected { background: #262d3b; }"
        "QFrame#Kysymys { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #273041, stop:1 #1a1f29);"
        "  border: 1px solid #f5a623; border-radius: 6px; }");
}

// The heading line's blanks are there to stand each word over its column;
// proportional letters would drift, so the words are placed over the
// columns' middles and the dashes in the gaps between the panels. The label
// keeps the line as it is.
class HeadingLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override {
        static const QRegularExpression kGap(QStringLiteral("\\s{2,}"));
        // Runs of two or more blanks separate the parts, so single blanks inside a title such as
        // "Omat osat tallissa" stay.
        const QStringList parts = text().trimmed().split(kGap);
        const std::array<QRect, 4> columns = {kInstalledPanel, kListsPanel, kPicturePanel, kStockPanel};
        QPainter p(this);
        p.setFont(font());
        p.setPen(style::kAmber);
        // Any other number of parts falls back to the line as one left-aligned text.
        if (parts.size() != 2 * static_cast<int>(columns.size()) - 1) {
            p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, text());
            return;
        }
        const QFontMetrics metrics(font());
        for (int i = 0; i < parts.size(); ++i) {
            // Even parts are titles over column i / 2; odd parts are dashes between that column
            // and the next.
            const QRect& column = columns[static_cast<size_t>(i / 2)];
            // A word's middle over its column, a dash half-way to the next column.
            const int middle = i % 2 == 0 ? column.center().x()
                                          : (column.right() + columns[static_cast<size_t>(i / 2 + 1)].left()) / 2;
            const int w = metrics.horizontalAdvance(parts[i]);
            // middle is in page coordinates and x() makes it local to the label. The first title's
            // middle, (10 + 199) / 2 = 104, lands at 94 in a label at x 10; the first dash lands
            // at (199 + 206) / 2 - 10 = 192.
            const QRect box(middle - x() - w / 2 - 1, 0, w + 2, height());
            // A dark edge under the letters keeps them clear of the tools behind.
            p.setPen(QColor(0, 0, 0, 200));
            p.drawText(box.translated(1, 1), Qt::AlignCenter, parts[i]);
            p.setPen(style::kAmber);
            p.drawText(box, Qt::AlignCenter, parts[i]);
        }
    }
};

}  // namespace

PartsShopScreen::PartsShopScreen(const ScreenKit& kit, QWidget* parent) : GameScreen(kit, parent) {
    setFixedSize(800, 600);
    setStyleSheet(ScreenSheet());
    // paintEvent covers the whole page with the background, so Qt does not clear it before
    // painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setWindowTitle(QStringLiteral("Tekniikka"));

    BuildHeading();
    BuildInstalledColumn();
    BuildListsColumn();
    BuildPictureColumn();
    BuildStockColumn();
    // Built last among the page's widgets, the asking panel starts above the others;
    // SyncAskingPanel raises it again when it shows.
    BuildAskingPanel();

    // Each tick of the shop's LabelTimer calls Tick().
    labelTimer_ = &BindTimer(game_.PartsShop().State().LabelTimer, [this] { Tick(); });

    Sync();
}

void PartsShopScreen::BuildHeading() {
    heading_ = new HeadingLabel(QString::fromUtf8(kHeadingText), this);
    heading_->setGeometry(kHeading);
    heading_->setTextFormat(Qt::PlainText);
    heading_->setFont(style::Font(13, true));
}

void PartsShopScreen::BuildInstalledColumn() {
    // Category codes run 1 to kShopCategoryCount; the widget arrays are indexed by code - 1, and
    // the code also picks the row.
    for (int code = 1; code <= kShopCategoryCount; ++code) {
        const ShopCategory* category = ShopCategoryOf(code);
        auto* label = new RemovalLabel(
            this,
            [this, code] {
                // A hover only tells the shop and resyncs the page at once.
                game_.PartsShop().HoverRemovalLabel(code);
                Sync();
            },
            [this, code] {
                // A click takes the part out and reports the change through Changed().
                game_.PartsShop().RemoveInstalledPart(code);
                Changed();
            });
        label->setObjectName(Text(category->RemovalLabel));
        label->setGeometry(RowIn(kInstalledPanel, code - 1));
        label->setFont(style::Font(13));
        if (!category->RemovalTooltip.empty()) label->setToolTip(Text(category->RemovalTooltip));
        installed_[code - 1] = label;
    }
    // The tyres' tooltip tells their wear, which changes with every race.
    installed_[CategoryCodeOf(PartKind::Tyre) - 1]->SetTooltipSource(
        [this] { return QString::fromStdString(game_.PartsShop().TyreLabelTooltip()); });

    // The stereo label sits in the row after the last category and stays hidden until Sync finds a
    // stereo in the car.
    stereo_ = new RemovalLabel(this, [] {}, Act([this] { game_.PartsShop().RemoveStereo(); }));
    stereo_->setObjectName(QStringLiteral("Stereot"));
    stereo_->setGeometry(RowIn(kInstalledPanel, kShopCategoryCount));
    stereo_->setFont(style::Font(13));
    stereo_->hide();
}

void PartsShopScreen::BuildListsColumn() {
    for (int code = 1; code <= kShopCategoryCount; ++code) {
        const ShopCategory* category = ShopCategoryOf(code);
        auto* list = new ShopListBox(this);
        list->setObjectName(Text(category->Title));
        list->setGeometry(RowIn(kListsPanel, code - 1));
        list->setFont(style::Font(12));
        // The plain item painter, so the popup takes the rows' look from the style sheet.
        list->setItemDelegate(new QStyledItemDelegate(list));
        list->view()->setFont(style::Font(12));
        list->setPlaceholderText(Text(category->Title));
        list->setToolTip(Text(category->Title));
        list->setCursor(Qt::PointingHandCursor);
        // Index -1 leaves the face showing the category title.
        list->setCurrentIndex(-1);
        // The chosen index is mapped through listsShown_, the names last put into this box. An
        // index outside them is ignored, and the shop gets the name as it was shown.
        connect(list, &QComboBox::activated, this, [this, code](int index) {
            const auto& shown = listsShown_[code - 1];
            if (index < 0 || index >= static_cast<int>(shown.size())) return;
            game_.PartsShop().SelectItem(code, shown[index]);
            Changed();
        });
        lists_[code - 1] = list;
    }
}

void PartsShopScreen::BuildPictureColumn() {
    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("Kuva"));
    picture_->setGeometry(kPictureFrame);
    picture_->setAlignment(Qt::AlignCenter);

    selected_ = new QLabel(this);
    selected_->setObjectName(QStringLiteral("Valittu"));
    selected_->setGeometry(kSelected);
    selected_->setFont(style::Font(14, true));
    selected_->setAlignment(Qt::AlignCenter);
    selected_->setWordWrap(true);
    selected_->setTextFormat(Qt::PlainText);

    price_ = new QLabel(this);
    price_->setObjectName(QStringLiteral("hinta"));
    price_->setGeometry(kPrice);
    price_->setFont(style::Font(22, true));
    price_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    price_->setProperty("role", QStringLiteral("figure"));
    auto* unit = new QLabel(QStringLiteral("mk"), this);
    unit->setGeometry(kPriceUnit);
    unit->setFont(style::Font(14, true));
    unit->setProperty("role", QStringLiteral("caption"));

    auto_ = new QCheckBox(QStringLiteral("Autom. asennus ja irrotus"), this);
    auto_->setObjectName(QStringLiteral("automaatti"));
    auto_->setGeometry(kAutoInstall);
    auto_->setFont(style::Font(12));
    auto_->setToolTip(QStringLiteral("Asentaa osat suoraan oston yhteydessä."));
    auto_->setCursor(Qt::PointingHandCursor);
    // clicked comes only from the player, not from setChecked, so Sync's write-back never reaches
    // the shop.
    connect(auto_, &QCheckBox::clicked, this, [this](bool on) {
        game_.PartsShop().SetAutoInstall(on);
        Changed();
    });

    PartsShop& shop = game_.PartsShop();
    // The buttons hold the shop by reference and call it directly.
    buy_ = AddActionButton(QStringLiteral("Osta"), kBuyButton, [&shop] { shop.Buy(); }, "Osta");
    sell_ = AddActionButton(QStringLiteral("Myy"), kSellButton, [&shop] { shop.Sell(); }, "Myy");
    install_ = AddActionButton(QStringLiteral("Asenna osa"), kInstallButton, [&shop] { shop.InstallFromStock(); },
                               "AsennaOsa");
    advertise_ = AddActionButton(QStringLiteral("Lehteen myyntiin"), kAdvertiseButton, [&shop] { shop.Advertise(); },
                                 "Lehteen");
    close_ = AddActionButton(QStringLiteral("Sulje"), kCloseButton, [&shop] { shop.Close(); }, "Sulje");

    // The Changes look keeps the heading on the plate itself.
    preview_ = new FigureChangeView(QStringLiteral("Asennettuna autoon"), FigureChangeView::Look::Changes, this);
    preview_->setObjectName(QStringLiteral("Vaikutus"));
    preview_->setGeometry(kPreview);
    money_ = new MoneyPlate(this);
    money_->setGeometry(kMoneyPlate);
}

void PartsShopScreen::BuildStockColumn() {
    stock_ = new QListWidget(this);
    stock_->setObjectName(QStringLiteral("osat"));
    stock_->setGeometry(kStockList);
    stock_->setFont(style::Font(12));
    stock_->setSelectionMode(QAbstractItemView::SingleSelection);
    stock_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    stock_->setUniformItemSizes(true);
    // The game owns the selection: the keyboard must not move it behind the game's back.
    stock_->setFocusPolicy(Qt::NoFocus);
    stock_->setCursor(Qt::PointingHandCursor);
    // Every click counts, the selected row's too: each one makes the shop a new offer.
    connect(stock_, &QListWidget::itemPressed, this, [this](QListWidgetItem* item) {
        game_.PartsShop().SelectStockItem(stock_->row(item));
        Changed();
    });
}

void PartsShopScreen::BuildAskingPanel() {
    asking_ = new QFrame(this);
    asking_->setObjectName(QStringLiteral("Kysymys"));
    asking_->setGeometry(kAskingPanel);
    auto* shadow = new QGraphicsDropShadowEffect(asking_);
    shadow->setBlurRadius(24);
    shadow->setOffset(0, 6);
    shadow->setColor(QColor(0, 0, 0, 190));
    asking_->setGraphicsEffect(shadow);

    auto* title = new QLabel(QStringLiteral("Paljonko pyydät osasta?"), asking_);
    title->setObjectName(QStringLiteral("AskTitle"));
    title->setGeometry(kAskTitle);
    title->setFont(style::Font(14, true));
    title->setProperty("role", QStringLiteral("figure"));
    auto* rule = new QFrame(asking_);
    rule->setGeometry(kAskTitle.x(), kAskRuleY, kAskingPanel.width() - 2 * kAskTitle.x(), 1);
    rule->setStyleSheet(QStringLiteral("background: #3a4458; border: none;"));

    auto* caption = new QLabel(QStringLiteral("Hinta:"), asking_);
    caption->setObjectName(QStringLiteral("AskCaption"));
    caption->setGeometry(kAskCaption);
    caption->setFont(style::Font(14, true));

    askingPrice_ = new QLineEdit(asking_);
    askingPrice_->setObjectName(QStringLiteral("Hinnalla"));
    askingPrice_->setGeometry(kAskPrice);
    askingPrice_->setFont(style::Font(15, true));
    // Up to four digits, or none, are accepted, so the price travels as text of 0 to 9999 or
    // empty.
    askingPrice_->setMaxLength(4);
    askingPrice_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    askingPrice_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), askingPrice_));
    // textEdited fires only on the player's typing, so Sync's SetText of the same box does not
    // echo back to the shop.
    connect(askingPrice_, &QLineEdit::textEdited, this, [this](const QString& text) {
        game_.PartsShop().SetAskingPrice(text.toStdString());
        Changed();
    });

    auto* unit = new QLabel(QStringLiteral("mk"), asking_);
    unit->setGeometry(kAskUnit);
    unit->setFont(style::Font(14, true));
    unit->setProperty("role", QStringLiteral("caption"));

    confirm_ = AddButton(asking_, QStringLiteral("Valmis"), kAskConfirm, "Valmis");
    IgnoreDoubleClicks(confirm_);
    // The button and Enter in the price box both confirm the advert through the same action.
    auto done = Act([this] { game_.PartsShop().ConfirmAdvert(); });
    connect(confirm_, &QPushButton::clicked, this, done);
    connect(askingPrice_, &QLineEdit::returnPressed, this, done);

    // The panel stays hidden until the shop's state asks for it.
    asking_->hide();
}

QLabel* PartsShopScreen::InstalledLabel(int code) const {
    // A code outside 1 to kShopCategoryCount gives nullptr.
    return code >= 1 && code <= kShopCategoryCount ? installed_[code - 1] : nullptr;
}

QComboBox* PartsShopScreen::ShopList(int code) const {
    return code >= 1 && code <= kShopCategoryCount ? lists_[code - 1] : nullptr;
}

QLabel* PartsShopScreen::StereoLabel() const { return stereo_; }

void PartsShopScreen::hideEvent(QHideEvent* e) {
    // The next Sync after hiding counts as an opening.
    open_ = false;
    GameScreen::hideEvent(e);
}

void PartsShopScreen::Sync() {
    // This is true on the first Sync after a hide, when SyncLists drops leftover choices.
    const bool opening = !open_;
    open_ = true;

    const PartsShopState& shop = game_.PartsShop().State();
    SyncLabels();
    const bool hasStereo = game_.CarExtras().State().Stereo;
    SetText(stereo_, hasStereo ? Text(kStereoName) : QString());
    // Visibility is set only when it changes.
    if (stereo_->isVisible() != hasStereo) stereo_->setVisible(hasStereo);
    SyncLists(opening);
    SyncPicture();
    SetText(selected_, QString::fromStdString(shop.Selected));
    SetText(price_, QString::number(shop.Price));
    if (auto_->isChecked() != shop.AutoInstall) {
        // Blocking keeps setChecked's toggled signal from reaching any handler while the box
        // follows the shop.
        const QSignalBlocker block(auto_);
        auto_->setChecked(shop.AutoInstall);
    }
    SyncStock();
    SyncAskingPanel();
    SyncPreview();
    // The plate repaints only when the money differs from the figure shown.
    money_->Show(game_.Career().Money);
}

void PartsShopScreen::SyncPreview() {
    const PartsShopState& shop = game_.PartsShop().State();
    // The checks run in order: nothing selected, no car, a part outside the shop's categories, a
    // refused preview. Only when all pass is the change shown.
    if (shop.Selected.empty()) {
        preview_->ShowNote(QStringLiteral("Valitse osa, niin näet mitä se tekee autollesi."));
        return;
    }
    if (!game_.Career().HasCar()) {
        preview_->ShowNote(QStringLiteral("Ei autoa, johon osan voisi asentaa."));
        return;
    }
    if (ShopCategoryOf(CategoryOfPart(shop.Selected)) == nullptr) {
        preview_->ShowNote(QStringLiteral("Ei vaikuta auton lukemiin."));
        return;
    }
    const FigureChange change =
        PreviewPart(game_.Career(), game_.Adjustments().Settings(), shop.Selected, !shop.SelectedFromStock);
    if (change.Refused()) {
        preview_->ShowNote(Text(change.Refusal));
        return;
    }
    preview_->ShowChange(change);
}

void PartsShopScreen::SyncLabels() {
    // Each installed label takes its text from the shop state's Labels in category order.
    for (int i = 0; i < kShopCategoryCount; ++i) SetText(installed_[i], QString::fromStdString(game_.PartsShop().State().Labels[static_cast<std::size_t>(i)]));
}

void PartsShopScreen::SyncLists(bool opening) {
    for (int code = 1; code <= kShopCategoryCount; ++code) {
        QComboBox* list = lists_[code - 1];
        const auto& items = game_.PartsShop().List(code);
        auto& shown = listsShown_[code - 1];
        // A box is rebuilt only when its names differ from those shown. The blocker keeps clearing
        // and refilling from emitting index changes.
        if (items != shown) {
            const QSignalBlocker block(list);
            list->clear();
            int widest = 0;
            const QFontMetrics metrics(list->view()->font());
            for (const auto& name : items) {
                const QString text = QString::fromStdString(name);
                list->addItem(text);
                widest = std::max(widest, metrics.horizontalAdvance(text));
            }
            list->setCurrentIndex(-1);
            // The drop-down may be wider than the box, so no name is cut.
            list->view()->setMinimumWidth(std::max(list->width(), widest + 28));
            shown = items;
        } else if (opening && list->currentIndex() != -1) {
            const QSignalBlocker block(list);
            list->setCurrentIndex(-1);
        }
        const bool enabled = game_.PartsShop().ListEnabled(code);
        // Enabled state is set only when it changes.
        if (list->isEnabled() != enabled) list->setEnabled(enabled);
    }
}

void PartsShopScreen::SyncPicture() {
    const int code = game_.PartsShop().State().PictureCode;
    // The picture is touched only when PictureCode changes; a code with no category clears the
    // frame.
    if (code == pictureShown_) return;
    pictureShown_ = code;
    const ShopCategory* category = ShopCategoryOf(code);
    if (!category) {
        picture_->setPixmap(QPixmap());
        return;
    }
    QPixmap pm = pictures_.Get(QStringLiteral("kuvat/osat/") + Text(category->Picture) + QStringLiteral(".png"),
                               kCategoryPicture);
    // Any picture whose size is not the frame's is scaled to fit it, keeping its aspect.
    if (pm.size() != kPictureFrame.size())
        pm = pm.scaled(kPictureFrame.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    picture_->setPixmap(pm);
}

void PartsShopScreen::SyncStock() {
    const auto& inventory = game_.Career().PartsInventory;
    const int selected = game_.PartsShop().State().StockIndex;
    // The blocker holds for the whole function, so clearing, refilling and selecting raise no
    // selection signals.
    const QSignalBlocker block(stock_);
    if (inventory != stockShown_) {
        stock_->clear();
        for (const auto& name : inventory) stock_->addItem(QString::fromStdString(name));
        stockShown_ = inventory;
    }
    // An index outside the list means no row: StockIndex 5 with three parts gives -1.
    const int row = selected >= 0 && selected < stock_->count() ? selected : -1;
    if (stock_->currentRow() != row || (row < 0 && !stock_->selectedItems().isEmpty())) {
        stock_->setCurrentRow(row);
        // setCurrentRow(-1) can leave a row selected, so the selection is cleared too.
        if (row < 0) stock_->clearSelection();
    }
    // The current row is also marked selected, in case it is current without the mark.
    if (row >= 0 && !stock_->item(row)->isSelected()) stock_->item(row)->setSelected(true);
}

void PartsShopScreen::SyncAskingPanel() {
    const PartsShopState& shop = game_.PartsShop().State();
    const bool shown = shop.AskingPanelShown;
    // The price text is written on every Sync, before the visibility check.
    SetText(askingPrice_, QString::fromStdString(shop.AskingPrice));
    // Focus and selection happen only when the panel newly appears, so a player's half-typed
    // figure is not reselected on each Sync.
    if (asking_->isVisible() == shown) return;
    asking_->setVisible(shown);
    if (shown) {
        asking_->raise();
        // Ready for the player's figure straight away.
        askingPrice_->setFocus();
        askingPrice_->selectAll();
    }
}

void PartsShopScreen::Tick() {
    // The timer also fires while another screen is shown; then nothing happens.
    if (!game_.Screens().IsVisible(Screen::Tekniikka)) return;
    game_.PartsShop().Tick();
    // Only the installed labels are refreshed on a tick, not the whole page.
    SyncLabels();
}

void PartsShopScreen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The background picture is fetched at the page's full 800 × 600 size.
    p.drawPixmap(rect(), pictures_.Get(QStringLiteral("kuvat/tekniikka.jpg"), QSize(800, 600)));
}

}  // namespace kirivo::ui
