/*
 * Builds the betting coupon screen and keeps it in step with the game's betting state. The
 * constructor places each widget at its spot from betting_layout and connects every click to a
 * Betting action wrapped in Act. Sync then reads BettingState and writes it into the widgets, and
 * paintEvent draws the background picture. Sync keeps two pieces of state between calls:
 * carsShown_, so a car picture is reloaded only when the car in that place changes, and narrow_,
 * which tells paintEvent which picture to draw. The constructor runs Sync last, so the first paint
 * already matches the state.
 */
#include "ui/economy/betting_screen.h"

#include <QPainter>
#include <QPainterPath>
#include <initializer_list>

#include "cars/car_catalogue.h"

#include "ui/cars/car_pictures.h"
#include "ui/economy/betting_layout.h"
#include "ui/style.h"
#include "ui/widgets.h"

namespace kirivo::ui {

using namespace betting_layout;

namespace {

// The slip's inks, as printed on the paper (the picture has them too).
const QColor kBurgundy(0x7c, 0x12, 0x20);
const QColor kInk(0x2e, 0x26, 0x22);
const QColor kGilt(0xc8, 0x92, 0x2a);
// The pick's colours: open, right, wrong.
const QColor kPickOpen(0xc0, 0xc0, 0xff);
// PickBox picks its ink by comparing its colour with kPickOpen, so kPickOpen must stay different
// from both the right and the wrong colour.
const QColor kPickRight(0x00, 0xc0, 0x00);
const QColor kPickWrong(0xc0, 0x00, 0x00);

// Adds the slip's own rules after the shared widget sheet. The Otsikko and Kuponki selectors match
// object names that the constructor gives the title and the coupon name.
QString SlipSheet() {
    return style::WidgetSheet() + QStringLiteral(
        "QLabel { color: #2e2622; }"
        "QLabel#Otsikko { color: #f4ecd6; }"
        "QLabel#Kuponki { color: #f4ecd6; }"
        "QLabel[role=\"caption\"] { color: #7c1220; }"
        "QLabel[role=\"odds\"] { color: #2e2622; }"
        "QLineEdit[readOnly=\"true\"] { color: #7c1220; background: #fbf7ea; border: 1px solid #a06a48;"
        "  border-radius: 4px; padding: 0 10px; }"
        "QPushButton { color: #f4ecd6; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #9a2234,"
        "  stop:1 #5e0e18); border: 1px solid #c8922a; border-radius: 5px; padding: 4px 8px; }"
        "QPushButton:hover { border: 2px solid #f0c860; }"
        "QPushButton:pressed { background: #c8922a; color: #2e2622; }"
        "QPushButton:disabled { color: #c9b9a0; background: #8a6e66; border-color: #a08a70; }"
        "QPushButton#Valmis { font-size: 15px; }");
}

// BetPick::None falls out of the switch to an empty string, and PickBox::paintEvent takes empty
// text to mean "draw no digit".
QString PickText(BetPick pick) {
    switch (pick) {
        case BetPick::First: return QStringLiteral("1");
        case BetPick::Second: return QStringLiteral("2");
        case BetPick::None: break;
    }
    return {};
}

}  // namespace

// A car on the slip: a click backs it. The backed car stands in a gold ring;
// the one under the pointer is lifted in a faint glow.
class CouponCarButton : public QAbstractButton {
public:
    explicit CouponCarButton(QWidget* parent) : QAbstractButton(parent) {
        setCursor(Qt::PointingHandCursor);
        // Without WA_Hover, entering or leaving the button would not repaint it, and the
        // underMouse glow in paintEvent would lag behind the pointer.
        setAttribute(Qt::WA_Hover);
        setFocusPolicy(Qt::NoFocus);
    }
    void SetPicture(const QPixmap& picture) {
        picture_ = picture;
        update();
    }
    void SetBacked(bool backed) {
        // Sync calls this on every pass, so an unchanged value returns early and triggers no
        // repaint.
        if (backed_ == backed) return;
        backed_ = backed;
        update();
    }
    bool IsBacked() const { return backed_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // The fill is inset by one pixel so that the 2.4-pixel gold ring, drawn half a pixel
        // further in, stays inside the widget.
        const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
        const bool lit = isEnabled() && underMouse();
        if (backed_ || lit) {
            p.setPen(Qt::NoPen);
            // A backed car gets double the glow strength of a hovered one (alpha 90 against 45),
            // and a backed car keeps its glow even when the pointer is not over it.
            p.setBrush(backed_ ? QColor(0xf0, 0xc8, 0x60, 90) : QColor(0xf0, 0xc8, 0x60, 45));
            p.drawRoundedRect(r, 5, 5);
        }
        // Centres the picture and lowers it one pixel while the button is held down. For example,
        // a 110×41 picture in a 116×54 button is drawn at (3, 6), or at (3, 7) while pressed.
        const QPoint at((width() - picture_.width()) / 2, (height() - picture_.height()) / 2 + (isDown() ? 1 : 0));
        p.drawPixmap(at, picture_);
        if (backed_) {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(kGilt, 2.4));
            p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
        }
    }

private:
    QPixmap picture_;
    bool backed_ = false;
};

// The pick of a match: "1", "2" or empty on its colour; a click clears it.
class PickBox : public QAbstractButton {
public:
    explicit PickBox(QWidget* parent) : QAbstractButton(parent) {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::NoFocus);
    }
    void SetColour(const QColor& colour) {
        // Sync sets the colour on every pass, so the early return avoids repainting when nothing
        // changed.
        if (colour_ == colour) return;
        colour_ = colour;
        update();
    }
    const QColor& Colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QLinearGradient fill(r.topLeft(), r.bottomLeft());
        fill.setColorAt(0.0, colour_.lighter(112));
        fill.setColorAt(1.0, colour_.darker(108));
        p.setPen(QPen(colour_.darker(150), 1));
        p.setBrush(fill);
        p.drawRoundedRect(r, 3, 3);
        if (text().isEmpty()) return;
        // Dark ink on the open colour, white on a decided one.
        const bool open = colour_ == kPickOpen;
        p.setFont(style::Font(26, true));
        p.setPen(open ? QColor(0, 0, 0, 60) : QColor(0, 0, 0, 110));
        // Draws the digit twice: first a faint shadow one pixel down and to the right, then the
        // digit itself on top.
        p.drawText(rect().translated(1, 1), Qt::AlignCenter, text());
        p.setPen(open ? kInk : QColor(0xff, 0xff, 0xff));
        p.drawText(rect(), Qt::AlignCenter, text());
    }

private:
    QColor colour_ = kPickOpen;
};

BettingScreen::BettingScreen(const ScreenKit& kit, QWidget* parent) : GameScreen(kit, parent) {
    // The fixed size matches the coupon picture. Sync later shrinks the screen to kNarrowForm
    // during settlement.
    setFixedSize(800, 600);
    move(0, 0);
    setStyleSheet(SlipSheet());
    // paintEvent covers the whole widget with a picture, so Qt does not need to clear the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setWindowTitle(QStringLiteral("Veikkaus kuponki"));
    coupon_ = pictures_.Get(QStringLiteral("kuvat/veikkaus.jpg"), QSize(800, 600));
    settlement_ = pictures_.Get(QStringLiteral("kuvat/veikkaus_tulos.jpg"), kNarrowForm);
    // All the click lambdas capture this reference, so the Betting object must outlive the screen.
    Betting& betting = game_.Betting();

    title_ = AddLabel(this, QStringLiteral("Veikkaa 3-5 voittaja autoa"), kTitle, 17, true);
    title_->setObjectName(QStringLiteral("Otsikko"));
    title_->setAlignment(Qt::AlignCenter);

    // Position i goes into match i/2: even positions sit in the left column and odd ones in the
    // right. For example, i = 3 lands at x 218, y 88 + 96 + 6 = 190.
    for (int i = 0; i < kCouponCars; ++i) {
        auto* car = new CouponCarButton(this);
        car->setGeometry(CarRect(i));
        car->setObjectName(QStringLiteral("auto%1").arg(i + 1));
        IgnoreDoubleClicks(car);
        connect(car, &QAbstractButton::clicked, this, Act([&betting, i] { betting.ClickCar(i); }));
        cars_[static_cast<std::size_t>(i)] = car;
        // Starting the cache at None means Sync loads a picture for every place that holds a real
        // car on its first pass.
        carsShown_[static_cast<std::size_t>(i)] = CarId::None;

        QLabel* odds = AddLabel(this, QString(), OddsRect(i), 14, true, "odds");
        odds->setObjectName(QStringLiteral("kerroin%1").arg(i + 1));
        odds->setAlignment(Qt::AlignCenter);
        odds_[static_cast<std::size_t>(i)] = odds;
    }
    for (int m = 0; m < kCouponMatches; ++m) {
        auto* pick = new PickBox(this);
        pick->setGeometry(PickRect(m));
        pick->setObjectName(QStringLiteral("veto%1").arg(m + 1));
        connect(pick, &QAbstractButton::clicked, this, Act([&betting, m] { betting.ClearPick(m); }));
        picks_[static_cast<std::size_t>(m)] = pick;
    }

    couponName_ = AddLabel(this, QStringLiteral("Veikkaus kuponki"), kCouponName, 24, true);
    couponName_->setObjectName(QStringLiteral("Kuponki"));
    couponName_->setAlignment(Qt::AlignCenter);
    info_ = AddActionButton(QStringLiteral("Info?"), kInfoButton, [&betting] { betting.Info(); }, "Info");

    stakeCaption_ = AddLabel(this, QStringLiteral("Panos"), kStakeCaption, 15, true, "caption");
    lower_ = AddActionButton(QStringLiteral("<"), kLowerButton, [&betting] { betting.LowerStake(); }, "Pienemmin");
    stake_ = new QLineEdit(this);
    stake_->setObjectName(QStringLiteral("veto"));
    stake_->setGeometry(kStake);
    stake_->setReadOnly(true);
    stake_->setFocusPolicy(Qt::NoFocus);
    stake_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    stake_->setFont(style::Font(22, true));
    raise_ = AddActionButton(QStringLiteral(">"), kRaiseButton, [&betting] { betting.RaiseStake(); }, "Suuremmin");
    // Gives the two arrow buttons a larger font, which the constructor sets directly on each
    // button.
    for (QPushButton* b : {lower_, raise_}) b->setFont(style::Font(20, true));

    winCaption_ = AddLabel(this, QStringLiteral("Mahdollinen voitto"), kWinCaption, 15, true, "caption");
    win_ = new QLineEdit(this);
    win_->setObjectName(QStringLiteral("voitto"));
    win_->setGeometry(kWin);
    win_->setReadOnly(true);
    win_->setFocusPolicy(Qt::NoFocus);
    win_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    win_->setFont(style::Font(22, true));

    handIn_ = AddActionButton(QStringLiteral("Kuponki valmis"), kHandInButton, [&betting] { betting.HandIn(); },
                              "Valmis");
    cancel_ = AddActionButton(QStringLiteral("Peru kuponki"), kCancelButton, [&betting] { betting.Close(); }, "Peru");

    // The settlement turns the matches over on this timer.
    revealTimer_ = &BindTimer(betting.State().RevealTimer, Act([&betting] { betting.RevealTick(); }));

    // Fills in pictures, odds, picks and amounts before the screen is first shown.
    Sync();
}

// None of these accessors checks its index. Position must be in 0..kCouponCars-1 and match in
// 0..kCouponMatches-1.
QAbstractButton* BettingScreen::CarButton(int position) const { return cars_[static_cast<std::size_t>(position)]; }

QAbstractButton* BettingScreen::Pick(int match) const { return picks_[static_cast<std::size_t>(match)]; }

QColor BettingScreen::PickColour(int match) const { return picks_[static_cast<std::size_t>(match)]->Colour(); }

// Returns a null pixmap when the car has no picture file. Otherwise it loads the large picture and
// shrinks it, keeping its proportions, to fit within 6×4 pixels less than the button. That margin
// leaves room for the glow and the ring.
QPixmap BettingScreen::CarPixmap(CarId car) {
    const QString file = CarPictureFile(game_, car, false);
    if (file.isEmpty()) return {};
    return pictures_.Get(file, kLargeCarPicture)
        .scaled(kCarPicture - QSize(6, 4), Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void BettingScreen::Sync() {
    const BettingState& s = game_.Betting().State();

    // The settlement shows the stub alone, in the narrow form.
    if (narrow_ != s.Settling) {
        narrow_ = s.Settling;
        setFixedSize(narrow_ ? kNarrowForm : QSize(800, 600));
        update();
    }
    title_->setVisible(!narrow_);
    for (QWidget* w : std::initializer_list<QWidget*>{couponName_, info_, stakeCaption_, lower_, stake_, raise_,
                                                      winCaption_, win_, handIn_, cancel_})
        w->setVisible(!narrow_);

    // Nothing on a handed-in coupon can be changed any more.
    const bool open = !s.HandedIn;
    for (int i = 0; i < kCouponCars; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const CouponCar& car = s.Cars[k];
        CouponCarButton* button = cars_[k];
        // Compares against the cached car, so the picture is loaded and scaled only when a
        // different car takes this place.
        if (carsShown_[k] != car.Car) {
            carsShown_[k] = car.Car;
            button->SetPicture(CarPixmap(car.Car));
        }
        button->setVisible(car.Shown && car.Car != CarId::None);
        button->setEnabled(open);
        // A car is backed when its match's pick names its side. For example, position 5 belongs to
        // match 2 and is odd, so it is backed when Picks[2] is Second.
        button->SetBacked(s.Picks[k / 2] == (i % 2 == 0 ? BetPick::First : BetPick::Second));
        // isVisibleTo(this) looks only at the button's own visibility flag, so the tooltip stays
        // current even while the screen itself is hidden. The tooltip is set only when its text
        // changes.
        if (button->isVisibleTo(this)) {
            const QString tip = Text(CarModelOf(car.Car).Name);
            if (button->toolTip() != tip) button->setToolTip(tip);
        }
        // Odds are shown only for a car with a positive Entry. Any other car gets a blank label.
        SetText(odds_[k], car.Entry > 0 ? Text(Betting::OddsText(car.OddsCents)) : QString());
    }
    for (int m = 0; m < kCouponMatches; ++m) {
        const auto k = static_cast<std::size_t>(m);
        PickBox* pick = picks_[k];
        SetText(pick, PickText(s.Picks[k]));
        // Any pick state other than Right or Wrong is drawn in the open colour.
        pick->SetColour(s.Colours[k] == PickState::Right   ? kPickRight
                        : s.Colours[k] == PickState::Wrong ? kPickWrong
                                                           : kPickOpen);
        pick->setEnabled(open);
        // The hand cursor appears only when clicking would actually clear a pick. An empty box or
        // a handed-in coupon shows the arrow.
        pick->setCursor(open && s.Picks[k] != BetPick::None ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }

    // Both amounts are written as plain integers, right-aligned inside their read-only boxes.
    SetText(stake_, QString::number(s.Stake));
    SetText(win_, QString::number(s.PotentialWin));
    lower_->setEnabled(open);
    raise_->setEnabled(open);
}

void BettingScreen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The settlement picture was loaded at kNarrowForm, so it exactly fills the narrowed screen.
    p.drawPixmap(0, 0, narrow_ ? settlement_ : coupon_);
}

}  // namespace kirivo::ui
