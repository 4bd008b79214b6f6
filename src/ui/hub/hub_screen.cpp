/*
 * Builds the 800 × 600 hub and mirrors the career and hub state into it. The constructor lays
 * every widget out from hub_layout and wires the buttons, the name field and the refresh timer to
 * the game's hub, car-picture and other objects. Sync reads the state back into labels, gauges,
 * the log and the car picture, skipping work wherever the shown value has not changed. Hovering a
 * button or the bare background goes to the hub and is followed by an immediate Sync rather than a
 * change notice. Sync also runs once at the end of construction, so the first showing already has
 * its figures.
 */
#include "ui/hub/hub_screen.h"

#include <QMouseEvent>
#include <QPainter>

#include "common/decimal.h"
#include "economy/betting.h"
#include "hub/car_gauges.h"
#include "hub/car_picture_files.h"
#include "hub/loan_shark.h"
#include "state/career_state.h"
#include "ui/cars/car_pictures.h"
#include "ui/cars/painted_bodies.h"
#include "ui/hub/car_gauge_view.h"
#include "ui/hub/hub_gauge_layout.h"
#include "ui/hub/hub_layout.h"
#include "ui/storable_text_validator.h"
#include "ui/style.h"
#include "ui/widgets.h"

namespace kirivo::ui {
namespace {

using namespace hub_layout;

constexpr int kFigureRowStep = 40;
constexpr int kFigureBoxX = 700;

}  // namespace

HubScreen::HubScreen(const ScreenKit& kit, QWidget* parent) : GameScreen(kit, parent) {
    setFixedSize(800, 600);
    // Mouse tracking delivers move events without a pressed button, which mouseMoveEvent needs in
    // order to see the pointer leave the buttons.
    setMouseTracking(true);
    setStyleSheet(style::WidgetSheet());
    background_ = pictures_.Get(QStringLiteral("kuvat/tausta.jpg"), QSize(800, 600));
    // The key that changes the music has no button; the hub tells of it here.
    setToolTip(QStringLiteral("F2: vaihda taustamusiikki"));

    for (int i = 0; i < kHubButtonCount; ++i) {
        auto b = static_cast<HubButton>(i);
        const auto& info = HubButtonInfoOf(b);
        QString stem = QStringLiteral("kuvat/") + Text(info.Picture);
        // Every button but the card goes in the menu column at y = 42 + 36·i by its enum index, so
        // the card's index still takes up a row's place; index 3, for example, sits at y = 150.
        QSize size = b == HubButton::Visa ? kVisa.size() : kMenuButton;
        // Each button gets two pictures from the same stem, "1.png" and "2.png", both at the
        // button's size.
        auto* button = new PictureButton(pictures_.Get(stem + "1.png", size), pictures_.Get(stem + "2.png", size), this);
        button->setGeometry(b == HubButton::Visa ? kVisa : QRect(QPoint(kMenuX, kMenuY + i * kMenuStep), kMenuButton));
        if (!info.Tooltip.empty()) button->setToolTip(Text(info.Tooltip));
        // A hover goes to the hub and is shown at once by Sync, unlike clicks, which go through
        // Act.
        connect(button, &PictureButton::Hovered, this, [this, b] {
            game_.Hub().Hover(b);
            Sync();
        });
        connect(button, &PictureButton::clicked, this, Act([this, b] { game_.Hub().Click(b); }));
        buttons_[i] = button;
    }

    AddLabel(this, QStringLiteral("Rahatilanne"), QRect(kMoneyPanel.x() + 10, kMoneyPanel.y() + 4, 180, 14), 11, false,
             "caption");
    money_ = AddLabel(this, QString(), QRect(kMoneyPanel.x() + 10, kMoneyPanel.y() + 18, 140, 28), 24, true, "figure");
    money_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    AddLabel(this, QStringLiteral("mk"), QRect(kMoneyPanel.x() + 156, kMoneyPanel.y() + 24, 34, 20), 14, true, "caption");

    AddLabel(this, QStringLiteral("Päivämäärä"),
             QRect(kDatePanel.x() + 10, kDatePanel.y() + 4, 200, 14), 11, false, "caption");
    date_ = AddLabel(this, QString(), QRect(kDatePanel.x() + 10, kDatePanel.y() + 18, 200, 28), 20, true);

    car_ = new QLabel(this);
    // With the showroom at (190, 70, 370, 190), the label becomes (200, 92, 350, 150).
    car_->setGeometry(kShowroom.adjusted(10, 22, -10, -18));  // wheels on the turntable
    car_->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    // The car's picture to paint on, and a painted one back on the car.
    editPicture_ = AddActionButton(Text(kEditPictureText), kEditPictureButton,
                                   [this] { game_.CarPictureFiles().Toggle(); });

    hp_ = AddFigure(0, QStringLiteral("Hevosvoimat"));
    ratio_ = AddFigure(1, QStringLiteral("Välitys"), QStringLiteral("Auton Välitys-Suhde"));
    weight_ = AddFigure(2, QStringLiteral("Paino"));
    grip_ = AddFigure(3, QStringLiteral("Pito"));
    consumption_ = AddFigure(4, QStringLiteral("Kulutus"));
    sponsor_ = AddFigure(5, QStringLiteral("Sponsori"));

    AddLabel(this, QStringLiteral("Kuski ja talli"), QRect(kDriverPanel.x() + 10, kDriverPanel.y() + 2, 200, 14), 11, false,
             "caption");
    name_ = new QLineEdit(this);
    name_->setGeometry(200, 286, 230, 26);
    name_->setMaxLength(22);
    name_->setValidator(new StorableTextValidator(name_));
    name_->setFont(style::Font(14, true));
    name_->setToolTip(QStringLiteral("Sinun ja tallisi nimet"));
    // textEdited fires only for the player's typing, not for the SetText in Sync, so writing the
    // name back does not loop into SetDriverTeamName.
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
        game_.Hub().SetDriverTeamName(text.toStdString());
        Changed();
    });
    AddLabel(this, QStringLiteral("Taso"), QRect(440, kDriverPanel.y() + 2, 110, 14), 11, false, "caption");
    level_ = AddLabel(this, QString(), QRect(440, 288, 115, 22), 15, true, "figure");

    AddLabel(this, QStringLiteral("Kirjanpito"), QRect(kLogPanel.x() + 10, kLogPanel.y() + 6, 200, 18), 13, true);
    log_ = new QListWidget(this);
    log_->setGeometry(kLogPanel.adjusted(10, 28, -10, -10));
    log_->setToolTip(QStringLiteral("MenestysKirjanpito"));
    log_->setFont(style::Font(13));
    log_->setFocusPolicy(Qt::NoFocus);

    AddLabel(this, QStringLiteral("Kausi"), QRect(kInfoPanel.x() + 10, kInfoPanel.y() + 6, 190, 18), 13, true);
    season_ = AddLabel(this, QString(), QRect(kInfoPanel.x() + 10, kInfoPanel.y() + 30, 195, 110), 13, false);
    season_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    season_->setWordWrap(true);
    // The warning's top is 40 pixels above the info panel's last row: bottom() is 589, so the top
    // is 549.
    cheater_ = AddLabel(this, QStringLiteral("Olet käyttänyt huijauksia!"),
                        QRect(kInfoPanel.x() + 10, kInfoPanel.bottom() - 40, 195, 30), 13, true, "warning");
    // The fuel and the tyres at a glance, under the season.
    fuelGauge_ = new CarGaugeView(pictures_.Get(QStringLiteral("kuvat/mittari_bensa.png"), hub_gauge_layout::kGauge), this);
    fuelGauge_->setObjectName(QStringLiteral("Bensamittari"));
    fuelGauge_->move(hub_gauge_layout::kFuelGauge.topLeft());
    tyreGauge_ =
        new CarGaugeView(pictures_.Get(QStringLiteral("kuvat/mittari_renkaat.png"), hub_gauge_layout::kGauge), this);
    tyreGauge_->setObjectName(QStringLiteral("Rengasmittari"));
    tyreGauge_->move(hub_gauge_layout::kTyreGauge.topLeft());

    // The refresh keeps the money, the date and the power up with the career.
    refreshTimer_ = &BindTimer(game_.Hub().State().RefreshTimer, Act([this] { game_.Hub().Tick(); }));

    // The first Sync fills every label before the screen is shown.
    Sync();
}

QLineEdit* HubScreen::AddFigure(int row, const QString& caption, const QString& tooltip) {
    // Row r of the figures stands at y = 84 + 40·r, so the sponsor row 5 is at 284, inside the
    // figures panel.
    int y = kFiguresPanel.y() + 14 + row * kFigureRowStep;
    AddLabel(this, caption, QRect(kFiguresPanel.x() + 12, y, 110, 24), 13, true, "caption");
    auto* box = new QLineEdit(this);
    box->setGeometry(kFigureBoxX, y, 80, 24);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setAlignment(Qt::AlignRight);
    box->setFont(style::Font(14, true));
    if (!tooltip.isEmpty()) box->setToolTip(tooltip);
    return box;
}

void HubScreen::Sync() {
    const CareerState& c = game_.Career();
    const HubState& hub = game_.Hub().State();
    for (int i = 0; i < kHubButtonCount; ++i) buttons_[i]->SetHighlighted(hub.Highlighted[i]);
    // The Cup button is shown only while the hub state asks for it.
    buttons_[static_cast<int>(HubButton::Cup)]->setVisible(hub.CupButtonVisible);
    // A handed-in coupon waits for the next race; no new one until it is settled.
    buttons_[static_cast<int>(HubButton::Veikkaus)]->setEnabled(game_.Betting().ButtonEnabled());
    // The card offers money, or reminds of what is owed.
    const QString cardTip = QString::fromStdString(game_.LoanShark().CardTooltip());
    // The tooltip is reassigned only when its text differs.
    if (buttons_[static_cast<int>(HubButton::Visa)]->toolTip() != cardTip)
        buttons_[static_cast<int>(HubButton::Visa)]->setToolTip(cardTip);

    SetText(money_, QString::fromStdString(hub.MoneyCaption));
    SetText(date_, QString::fromStdString(hub.DateCaption));
    SetText(hp_, QString::fromStdString(hub.HorsepowerText));
    SetText(ratio_, QString::fromStdString(FormatDecimal(c.Ratio)));
    SetText(weight_, QString::number(c.CarWeight));
    SetText(grip_, QString::fromStdString(FormatDecimal(c.Grip)));
    SetText(consumption_, QString::fromStdString(FormatDecimal(c.Consumption)));
    SetText(sponsor_, QString::fromStdString(FormatDecimal(c.SponsorPay)));
    SetText(name_, QString::fromStdString(c.DriverTeamName));
    SetText(level_, Text(DifficultyName(c.Difficulty)));
    cheater_->setVisible(c.CheatsUsed);
    fuelGauge_->Show(kirivo::FuelGauge(c));
    tyreGauge_->Show(kirivo::TyreGauge(c));

    QString season = QStringLiteral("Divisioona: %1\nKisoja jäljellä: %2\nPisteet: %3\n\nVoitot: %4   Tappiot: %5")
                         .arg(Text(DivisionText(c.Division)))
                         .arg(static_cast<int>(c.DivisionRacesLeft))
                         .arg(c.PlayerPoints)
                         .arg(c.RacesWon)
                         .arg(c.RacesLost);
    SetText(season_, season);

    // The log is rebuilt when its length differs or, at equal length, when its last line differs,
    // which catches a log that drops its oldest entry as it grows; the count check also keeps
    // back() off an empty log.
    if (log_->count() != static_cast<int>(hub.CareerLog.size()) ||
        (log_->count() > 0 && log_->item(log_->count() - 1)->text().toStdString() != hub.CareerLog.back())) {
        log_->clear();
        for (const auto& line : hub.CareerLog) log_->addItem(QString::fromStdString(line));
    }

    const CarBody* painted = game_.CarPictureFiles().HubPicture();
    // A painted body chosen for the hub replaces the car's own picture file.
    const QString pictureName = painted ? PaintedBodyName(*painted) : CarPictureFile(game_, c.Car, false);
    // The picture is rebuilt on the first pass, when there is no pixmap yet, and whenever the car,
    // the sticker or the picture's name changes; otherwise the label keeps what it has.
    if (car_->pixmap().isNull() || carShown_ != c.Car || stickerShown_ != c.SponsorIndex ||
        carPictureShown_ != pictureName) {
        carShown_ = c.Car;
        stickerShown_ = c.SponsorIndex;
        carPictureShown_ = pictureName;
        QPixmap picture =
            painted ? pictures_.Get(pictureName, kLargeCarPicture) : CarPicture(game_, pictures_, c.Car, false);
        // There is no sticker without a car or for sponsor index 0.
        if (c.HasCar() && c.SponsorIndex > 0) {
            // The sponsor's sticker on the car's flank, over the front door.
            const QPixmap sticker =
                pictures_.Get(QStringLiteral("kuvat/tarrat/tarra%1.png").arg(c.SponsorIndex), QSize(40, 20));
            QPainter p(&picture);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            // The sticker, fetched at 40×20, is drawn at 34×17 with its corner at half the width
            // and three fifths of the height; on a 300×120 picture that corner is (150, 72).
            p.drawPixmap(QRect(picture.width() / 2, picture.height() * 3 / 5, 34, 17), sticker);
        }
        car_->setPixmap(picture);
    }

    // Disabling the hub disables all its child widgets with it.
    setEnabled(hub.Enabled);
}

void HubScreen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(rect(), background_);
}

void HubScreen::mouseMoveEvent(QMouseEvent* e) {
    // Only the bare background puts every button back to its normal picture.
    if (!childAt(e->position().toPoint())) {
        bool any = false;
        for (bool h : game_.Hub().State().Highlighted) any = any || h;
        // HoverBackground and Sync run only when some button is highlighted, not on every move
        // across the background.
        if (any) {
            game_.Hub().HoverBackground();
            Sync();
        }
    }
    QWidget::mouseMoveEvent(e);
}

}  // namespace kirivo::ui
