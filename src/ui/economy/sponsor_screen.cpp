/*
 * Builds the sponsor screen. On the left is a board of sponsor logo buttons with the offer being
 * looked at below it; on the right are a clickable fuel gauge, two priced fuel buttons and a
 * nitrous rack. Clicks go to game_.Sponsors(). Sync then reads SponsorsState, the Sponsors
 * captions and the career's TankRoom and NitrousBottles, and writes into the widgets only what
 * differs. Pointing at the cancel button is caught by an event filter, which tells Sponsors and
 * syncs again. Panels and title come from the background picture, and only the widgets are drawn
 * over it.
 */
#include "ui/economy/sponsor_screen.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <utility>

#include "state/career_state.h"
#include "ui/economy/sponsor_layout.h"
#include "ui/style.h"
#include "ui/widgets.h"

namespace kirivo::ui {

using namespace sponsor_layout;

// A sponsor's logo on the board: lifted and lit under the pointer, ringed in
// amber while it is the one on offer.
class SponsorLogoButton : public QAbstractButton {
public:
    // The logo, fetched at kLogoLarge, is scaled once to the board's kLogo size, ignoring its
    // aspect. WA_Hover makes Qt repaint on enter and leave, and underMouse() needs that to light
    // the plate.
    SponsorLogoButton(const QPixmap& logo, QWidget* parent) : QAbstractButton(parent) {
        logo_ = logo.scaled(kLogo, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_Hover);
    }
    // Repaints only when the chosen flag actually changes.
    void SetChosen(bool chosen) {
        if (chosen_ == chosen) return;
        chosen_ = chosen;
        update();
    }
    bool IsChosen() const { return chosen_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // A plate is lit by the pointer or by being chosen. The chosen one gets a stronger fill
        // (alpha 70 against 40) and a solid 2 px amber ring instead of a 1.2 px translucent one.
        // The rect is pulled in half a pixel so antialiased strokes land on whole pixels.
        const bool lit = underMouse() || chosen_;
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        if (lit) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(245, 166, 35, chosen_ ? 70 : 40));
            p.drawRoundedRect(r, 6, 6);
        }
        // Pressed in: the plate sinks a pixel.
        const QPoint at = isDown() ? QPoint(1, 1) : QPoint(0, 0);
        p.drawPixmap(at, logo_);
        if (lit) {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(chosen_ ? style::kAmber : QColor(245, 166, 35, 150), chosen_ ? 2.0 : 1.2));
            p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
        }
    }

private:
    QPixmap logo_;
    bool chosen_ = false;
};

// The tank as a fuel gauge: the fuel column, covered from the top by the empty
// glass as far as `TankRoom` reaches. A click buys one litre.
class FuelGauge : public QWidget {
public:
    FuelGauge(const QPixmap& full, const QPixmap& empty, std::function<void()> clicked, QWidget* parent)
        : QWidget(parent), full_(full), empty_(empty), clicked_(std::move(clicked)) {
        setCursor(Qt::PointingHandCursor);
        setToolTip(QStringLiteral("Tankkaa litra kerralla"));
    }
    // Repaints only when the rounded pixel height changes. cover_ starts at -1, so the first call
    // always repaints.
    void SetRoom(double room) {
        const int cover = CoverHeight(room);
        if (cover == cover_) return;
        cover_ = cover;
        update();
    }
    int Cover() const { return cover_; }

protected:
    // The full tank is drawn whole, then the empty picture is clipped to the top cover_ pixels of
    // the glass window. Both pictures must share kTank's size, since kTankWindow is given in
    // picture coordinates.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawPixmap(0, 0, full_);
        if (cover_ > 0) {
            p.setClipRect(QRect(kTankWindow.topLeft(), QSize(kTankWindow.width(), cover_)));
            p.drawPixmap(0, 0, empty_);
            p.setClipping(false);
        }
        // The fuel's surface catches the light.
        if (cover_ > 0 && cover_ < kTankWindow.height()) {
            const int y = kTankWindow.top() + cover_;
            p.fillRect(QRect(kTankWindow.left() + 1, y, kTankWindow.width() - 2, 2), QColor(255, 228, 160, 210));
            p.fillRect(QRect(kTankWindow.left() + 1, y - 1, kTankWindow.width() - 2, 1), QColor(0, 0, 0, 120));
        }
    }
    // Only the left button buys fuel; the other buttons are ignored.
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) clicked_();
    }
    // Litre after litre is bought as fast as the player clicks.
    void mouseDoubleClickEvent(QMouseEvent* e) override { mousePressEvent(e); }

private:
    // Divides room by 10, clamps the result to 0 to 222 and rounds it. Example: a room of 1000
    // covers 100 px, 2500 clamps to 222 (empty), and any negative room gives 0 (full).
    static int CoverHeight(double room) {
        const double h = std::clamp(room / kTankRoomPerPixel, 0.0, static_cast<double>(kTankWindow.height()));
        return static_cast<int>(std::lround(h));
    }

    QPixmap full_;
    QPixmap empty_;
    std::function<void()> clicked_;
    int cover_ = -1;
};

namespace {

const char kTitleText[] = "      Sponsorit ja Sopimukset";
const char kHeadingText[] = "Konepellin sponsori tarra            Bensiini ja kaasu sopimukset";
const char kUsesText[] = "Käyttökertoja             kertaa";

// Adds a grey look for disabled buttons, and rules found by object name: "logo" is the chosen
// sponsor's name box and "Logokuva" is the chosen logo picture.
QString ScreenSheet() {
    return style::WidgetSheet() + QStringLiteral(
        "QPushButton:disabled { color: #5c6475; background: #171b23; border-color: #272d3a; }"
        "QLineEdit#logo { color: #f0f0f0; font-weight: bold; }"
        "QLabel#Logokuva { background: transparent; }");
}

// The heading line's blanks stand each half's name over its half; proportional
// letters would drift, so each name is centred over its panel.
class HeadingLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    // Splits the trimmed text at runs of two or more blanks. With exactly two parts, each is
    // centred over its panel, drawn in amber over a 1 px dark shadow; the panel's x is moved into
    // label coordinates by subtracting the label's x. Example: the fuel panel at 504, minus the
    // heading's 10, gives a 286 px box from 494. Any other split draws the text plainly at the
    // left.
    void paintEvent(QPaintEvent*) override {
        static const QRegularExpression kGap(QStringLiteral("\\s{2,}"));
        const QStringList parts = text().trimmed().split(kGap);
        QPainter p(this);
        p.setFont(font());
        if (parts.size() != 2) {
            p.setPen(style::kAmber);
            p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, text());
            return;
        }
        const QRect halves[2] = {kSponsorPanel, kFuelPanel};
        for (int i = 0; i < 2; ++i) {
            const QRect box(halves[i].x() - x(), 0, halves[i].width(), height());
            p.setPen(QColor(0, 0, 0, 200));
            p.drawText(box.translated(1, 1), Qt::AlignCenter, parts[i]);
            p.setPen(style::kAmber);
            p.drawText(box, Qt::AlignCenter, parts[i]);
        }
    }
};

QString LogoFile(int sponsor) { return QStringLiteral("kuvat/sponsorit/logo%1.png").arg(sponsor); }

// Captions whose figures change, set side by side in one type: the largest
// that keeps each of them whole.
void SetPriceCaptions(std::initializer_list<std::pair<QPushButton*, QString>> captions) {
    bool changed = false;
    for (const auto& [button, text] : captions) changed = changed || button->text() != text;
    if (!changed) return;
    int size = 13;
    for (const auto& [button, text] : captions) {
        const int room = button->width() - 14;
        while (size > 9 && QFontMetrics(style::Font(size, true)).horizontalAdvance(text) > room) --size;
    }
    for (const auto& [button, text] : captions) {
        button->setText(text);
        button->setFont(style::Font(size, true));
    }
}

}  // namespace

// The window title carries the title text, while the visible title is part of the background
// picture.
SponsorScreen::SponsorScreen(const ScreenKit& kit, QWidget* parent) : GameScreen(kit, parent) {
    setFixedSize(800, 600);
    setStyleSheet(ScreenSheet());
    setAttribute(Qt::WA_OpaquePaintEvent);
    setWindowTitle(QString::fromUtf8(kTitleText));

    auto* heading = new HeadingLabel(QString::fromUtf8(kHeadingText), this);
    heading->setGeometry(kHeading);
    heading->setTextFormat(Qt::PlainText);
    heading->setFont(style::Font(14, true));

    BuildSponsorSide();
    BuildFuelSide();
    close_ = AddActionButton(QStringLiteral("Sulje"), kCloseButton, [this] { game_.Sponsors().Close(); }, "Sulje");

    Sync();
}

// Makes one button per sponsor from 1 to kSponsorCount, each placed by LogoRect and hidden until
// Sync finds it in Shown. Each lambda captures s by value and the game's Sponsors by reference, so
// that object must outlive the screen.
void SponsorScreen::BuildSponsorSide() {
    Sponsors& sponsors = game_.Sponsors();
    for (int s = 1; s <= kSponsorCount; ++s) {
        auto* logo = new SponsorLogoButton(pictures_.Get(LogoFile(s), kLogoLarge), this);
        logo->setGeometry(LogoRect(s));
        logo->setObjectName(QStringLiteral("logo%1").arg(s));
        IgnoreDoubleClicks(logo);
        connect(logo, &QAbstractButton::clicked, this, Act([&sponsors, s] { sponsors.ClickLogo(s); }));
        logo->hide();
        logos_[static_cast<std::size_t>(s - 1)] = logo;
    }

    // Sync gives this label the chosen sponsor's large logo, or an empty pixmap when none is
    // chosen.
    chosenLogo_ = new QLabel(this);
    chosenLogo_->setObjectName(QStringLiteral("Logokuva"));
    chosenLogo_->setGeometry(kChosenLogo);
    chosenLogo_->setAlignment(Qt::AlignCenter);

    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("logo"));
    name_->setGeometry(kChosenName);
    name_->setReadOnly(true);
    name_->setFocusPolicy(Qt::NoFocus);
    name_->setFont(style::Font(16, true));

    AddLabel(this, QStringLiteral("Maksaa"), kPayCaption, 15, true, "caption")
        ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    pay_ = new QLineEdit(this);
    pay_->setObjectName(QStringLiteral("maksu"));
    pay_->setGeometry(kPay);
    pay_->setReadOnly(true);
    pay_->setFocusPolicy(Qt::NoFocus);
    pay_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pay_->setFont(style::Font(17, true));
    AddLabel(this, QStringLiteral("mk"), kPayUnit, 14, true, "caption");

    accept_ = AddActionButton(QStringLiteral("Hyväksy"), kAcceptButton, [&sponsors] { sponsors.Accept(); }, "Hyvaksy");
    cancel_ = AddActionButton(QStringLiteral("Peru Edellinen"), kCancelButton, [&sponsors] { sponsors.Cancel(); },
                              "PeruEdellinen");
    // The pointer on "Peru Edellinen" tells what dropping the sponsor costs.
    cancel_->installEventFilter(this);
}

void SponsorScreen::BuildFuelSide() {
    Sponsors& sponsors = game_.Sponsors();
    // Both tank pictures are fetched at kTank's size, which FuelGauge's clipping relies on.
    const QSize tankSize = kTank.size();
    tank_ = new FuelGauge(pictures_.Get(QStringLiteral("kuvat/tankki.png"), tankSize),
                          pictures_.Get(QStringLiteral("kuvat/tankki_tyhja.png"), tankSize),
                          Act([&sponsors] { sponsors.AddLitre(); }), this);
    tank_->setObjectName(QStringLiteral("tankki"));
    tank_->setGeometry(kTank);

    // The two price captions are set, and fitted, by Sync.
    fillUp_ = AddActionButton(QString(), kFillUpButton,
                              [&sponsors] { sponsors.FillUp(); }, "Tankkaa");
    contract_ = AddActionButton(QString(), kContractButton,
                                [&sponsors] { sponsors.MakeContract(); }, "Bensasopimus");
    // Narrow padding leaves SetPriceCaptions as much room as possible for the price text.
    for (QPushButton* b : {fillUp_, contract_}) b->setStyleSheet(QStringLiteral("padding: 4px 5px;"));

    auto* rack = new QLabel(this);
    rack->setObjectName(QStringLiteral("kaasupullot"));
    rack->setGeometry(kBottles);
    rack->setPixmap(pictures_.Get(QStringLiteral("kuvat/nos.png"), kBottles.size()));
    nitrous_ = AddActionButton(QStringLiteral("Osta 5 x NOS = 1000"), kNitrousButton,
                               [&sponsors] { sponsors.BuyNitrous(); }, "OstaNOS");

    // The caption is a word, a run of blanks and a closing word. The count label is laid over the
    // blanks, from the end of the first word to the last blank, measured in the caption's own
    // font. Example: if the first word measures 90 px and the text through the last blank 190 px,
    // the figure label is 100 px wide, starts 90 px in, and is 2 px taller at top and bottom.
    const QString uses = QString::fromUtf8(kUsesText);
    auto* usesLabel = AddLabel(this, uses, kUsesLabel, 13, true, "caption");
    // The count stands in the gap the caption leaves for it.
    const QFontMetrics metrics(usesLabel->font());
    const QString word = uses.section(QLatin1Char(' '), 0, 0);
    const int gapStart = metrics.horizontalAdvance(word);
    const int gapEnd = metrics.horizontalAdvance(uses.left(uses.lastIndexOf(QLatin1Char(' ')) + 1));
    bottles_ = AddLabel(this, QString(), QRect(kUsesLabel.x() + gapStart, kUsesLabel.y() - 2, gapEnd - gapStart,
                                               kUsesLabel.height() + 4),
                        15, true, "figure");
    bottles_->setObjectName(QStringLiteral("Kaasut"));
    bottles_->setAlignment(Qt::AlignCenter);
}

// Returns null for any number outside 1 to kSponsorCount.
QAbstractButton* SponsorScreen::LogoButton(int sponsor) const {
    return sponsor >= 1 && sponsor <= kSponsorCount ? logos_[static_cast<std::size_t>(sponsor - 1)] : nullptr;
}

QWidget* SponsorScreen::Tank() const { return tank_; }

// A disabled cancel button gives no hover reaction. The event is always handed on to
// GameScreen::eventFilter afterwards.
bool SponsorScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cancel_ && event->type() == QEvent::Enter && cancel_->isEnabled()) {
        game_.Sponsors().HoverCancel();
        Sync();
    }
    return GameScreen::eventFilter(watched, event);
}

void SponsorScreen::Sync() {
    const SponsorsState& s = game_.Sponsors().State();
    const Sponsors& sponsors = game_.Sponsors();
    const CareerState& c = game_.Career();

    // Shown is indexed by sponsor number, 1-based, so it needs at least kSponsorCount + 1 entries;
    // logos_ is 0-based.
    for (int n = 1; n <= kSponsorCount; ++n) {
        SponsorLogoButton* logo = logos_[static_cast<std::size_t>(n - 1)];
        const bool shown = s.Shown[static_cast<std::size_t>(n)];
        if (logo->isVisible() != shown) logo->setVisible(shown);
        logo->SetChosen(s.ChosenLogo == n);
    }
    // chosenShown_ caches the logo shown, so the large picture is fetched only when the choice
    // changes. A ChosenLogo of 0 or less clears it.
    if (chosenShown_ != s.ChosenLogo) {
        chosenShown_ = s.ChosenLogo;
        chosenLogo_->setPixmap(s.ChosenLogo > 0 ? pictures_.Get(LogoFile(s.ChosenLogo), kLogoLarge) : QPixmap());
    }
    SetText(name_, QString::fromStdString(s.ChosenName));
    SetText(pay_, QString::fromStdString(s.OfferedPay));
    if (accept_->isEnabled() != s.AcceptEnabled) accept_->setEnabled(s.AcceptEnabled);
    if (cancel_->isEnabled() != s.CancelEnabled) cancel_->setEnabled(s.CancelEnabled);

    // The captions are fitted as a pair so both fuel buttons share one font size. The contract
    // button follows ContractOpen rather than a flag in the state.
    tank_->SetRoom(c.TankRoom);
    SetPriceCaptions({{fillUp_, QString::fromStdString(sponsors.FillUpCaption())},
                      {contract_, QString::fromStdString(sponsors.ContractCaption())}});
    if (contract_->isEnabled() != sponsors.ContractOpen()) contract_->setEnabled(sponsors.ContractOpen());
    if (nitrous_->isEnabled() != s.NitrousEnabled) nitrous_->setEnabled(s.NitrousEnabled);
    SetText(bottles_, QString::number(c.NitrousBottles));
}

// Only the background is painted here; the widgets draw everything else.
void SponsorScreen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(rect(), pictures_.Get(QStringLiteral("kuvat/spontausta.jpg"), QSize(800, 600)));
}

}  // namespace kirivo::ui
