#include "ui/hub/hub_screen.h"

#include <QMouseEvent>
#include <QPainter>

#include "common/decimal.h"
#include "ui/cars/car_pictures.h"
#include "ui/hub/garage_panel.h"
#include "ui/hub/hub_layout.h"
#include "ui/hub/workshop_panel.h"
#include "ui/style.h"

namespace kirivo::ui {
namespace {

using namespace hub_layout;

constexpr int kFigureRowStep = 40;
constexpr int kFigureBoxX = 700;

}  // namespace

HubScreen::HubScreen(Game& game, Pictures& pictures, std::function<void()> changed, QWidget* parent)
    : QWidget(parent), game_(game), pictures_(pictures), changed_(std::move(changed)) {
    setFixedSize(800, 600);
    setMouseTracking(true);
    setStyleSheet(style::WidgetSheet());
    background_ = pictures_.Get(QStringLiteral("kuvat/tausta.jpg"), QSize(800, 600));

    for (int i = 0; i < kHubButtonCount; ++i) {
        auto b = static_cast<HubButton>(i);
        const auto& info = HubButtonInfoOf(b);
        QString stem = QStringLiteral("kuvat/") + QString::fromUtf8(info.Picture.data(), info.Picture.size());
        QSize size = b == HubButton::Visa ? kVisa.size() : kMenuButton;
        auto* button = new PictureButton(pictures_.Get(stem + "1.png", size), pictures_.Get(stem + "2.png", size), this);
        button->setGeometry(b == HubButton::Visa ? kVisa : QRect(QPoint(kMenuX, kMenuY + i * kMenuStep), kMenuButton));
        if (!info.Tooltip.empty()) button->setToolTip(QString::fromUtf8(info.Tooltip.data(), info.Tooltip.size()));
        connect(button, &PictureButton::Hovered, this, [this, b] {
            game_.HubHover(b);
            Sync();
        });
        connect(button, &PictureButton::clicked, this, [this, b] {
            game_.HubClick(b);
            changed_();
        });
        buttons_[i] = button;
    }

    AddLabel(QStringLiteral("Rahatilanne"), QRect(kMoneyPanel.x() + 10, kMoneyPanel.y() + 4, 180, 14), 11, false,
             "caption");
    money_ = AddLabel(QString(), QRect(kMoneyPanel.x() + 10, kMoneyPanel.y() + 18, 140, 28), 24, true, "figure");
    money_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    AddLabel(QStringLiteral("mk"), QRect(kMoneyPanel.x() + 156, kMoneyPanel.y() + 24, 34, 20), 14, true, "caption");

    AddLabel(QStringLiteral("Päivämäärä"),
             QRect(kDatePanel.x() + 10, kDatePanel.y() + 4, 200, 14), 11, false, "caption");
    date_ = AddLabel(QString(), QRect(kDatePanel.x() + 10, kDatePanel.y() + 18, 200, 28), 20, true);

    car_ = new QLabel(this);
    car_->setGeometry(kShowroom.adjusted(10, 22, -10, -18));  // wheels on the turntable
    car_->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);

    hp_ = AddFigure(0, QStringLiteral("Hevosvoimat"));
    ratio_ = AddFigure(1, QStringLiteral("Välitys"), QStringLiteral("Auton Välitys-Suhde"));
    weight_ = AddFigure(2, QStringLiteral("Paino"));
    grip_ = AddFigure(3, QStringLiteral("Pito"));
    consumption_ = AddFigure(4, QStringLiteral("Kulutus"));
    sponsor_ = AddFigure(5, QStringLiteral("Sponsori"));

    AddLabel(QStringLiteral("Kuski ja talli"), QRect(kDriverPanel.x() + 10, kDriverPanel.y() + 2, 200, 14), 11, false,
             "caption");
    kuski_ = new QLineEdit(this);
    kuski_->setGeometry(200, 286, 230, 26);
    kuski_->setMaxLength(22);
    kuski_->setFont(style::Font(14, true));
    kuski_->setToolTip(QStringLiteral("Sinun ja tallisi nimet"));
    connect(kuski_, &QLineEdit::textEdited, this, [this](const QString& text) {
        game_.SetDriverTeamName(text.toStdString());
        changed_();
    });
    AddLabel(QStringLiteral("Taso"), QRect(440, kDriverPanel.y() + 2, 110, 14), 11, false, "caption");
    taso_ = AddLabel(QString(), QRect(440, 288, 115, 22), 15, true, "figure");

    AddLabel(QStringLiteral("Kirjanpito"), QRect(kLogPanel.x() + 10, kLogPanel.y() + 6, 200, 18), 13, true);
    kirja_ = new QListWidget(this);
    kirja_->setGeometry(kLogPanel.adjusted(10, 28, -10, -10));
    kirja_->setToolTip(QStringLiteral("MenestysKirjanpito"));
    kirja_->setFont(style::Font(13));
    kirja_->setFocusPolicy(Qt::NoFocus);

    AddLabel(QStringLiteral("Kausi"), QRect(kInfoPanel.x() + 10, kInfoPanel.y() + 6, 190, 18), 13, true);
    division_ = AddLabel(QString(), QRect(kInfoPanel.x() + 10, kInfoPanel.y() + 30, 195, 110), 13, false);
    division_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    division_->setWordWrap(true);
    huijari_ = AddLabel(QStringLiteral("Olet käyttänyt huijauksia!"),
                        QRect(kInfoPanel.x() + 10, kInfoPanel.bottom() - 40, 195, 30), 13, true, "warning");

    garage_ = new GaragePanel(game_, pictures_, changed_, this);
    garage_->move(kGaragePanel.topLeft());
    garage_->hide();
    workshop_ = new WorkshopPanel(game_, pictures_, changed_, this);
    workshop_->move(kWorkshopPanel.topLeft());
    workshop_->hide();

    Sync();
}

QLabel* HubScreen::AddLabel(const QString& text, QRect geometry, int pixelSize, bool bold, const char* role) {
    auto* label = new QLabel(text, this);
    label->setGeometry(geometry);
    label->setFont(style::Font(pixelSize, bold));
    if (role) label->setProperty("role", QString::fromLatin1(role));
    return label;
}

QLineEdit* HubScreen::AddFigure(int row, const QString& caption, const QString& tooltip) {
    int y = kFiguresPanel.y() + 14 + row * kFigureRowStep;
    AddLabel(caption, QRect(kFiguresPanel.x() + 12, y, 110, 24), 13, true, "caption");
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
    const auto& c = game_.Career;
    const auto& hub = game_.Hub;
    auto setText = [](auto* w, const QString& text) {
        if (w->text() != text) w->setText(text);
    };
    for (int i = 0; i < kHubButtonCount; ++i) buttons_[i]->SetHighlighted(hub.Highlighted[i]);
    buttons_[static_cast<int>(HubButton::Cup)]->setVisible(hub.CupButtonVisible);

    setText(money_, QString::fromStdString(hub.MoneyCaption));
    setText(date_, QString::fromStdString(hub.DateCaption));
    setText(hp_, QString::fromStdString(hub.HorsepowerText));
    setText(ratio_, QString::fromStdString(FormatDecimal(c.Ratio)));
    setText(weight_, QString::number(c.CarWeight));
    setText(grip_, QString::fromStdString(FormatDecimal(c.Grip)));
    setText(consumption_, QString::fromStdString(FormatDecimal(c.Consumption)));
    setText(sponsor_, QString::number(c.SponsorPay));
    setText(kuski_, QString::fromStdString(c.DriverTeamName));
    auto level = DifficultyName(c.Difficulty);
    setText(taso_, QString::fromUtf8(level.data(), level.size()));
    huijari_->setVisible(c.CheatsUsed);

    QString season = QStringLiteral("Divisioona: %1\nKisoja jäljellä: %2\nPisteet: %3\n\nVoitot: %4   Tappiot: %5")
                         .arg(QString::fromStdString(c.Division))
                         .arg(static_cast<int>(c.DivisionRacesLeft))
                         .arg(c.PlayerPoints)
                         .arg(c.RacesWon)
                         .arg(c.RacesLost);
    setText(division_, season);

    if (kirja_->count() != static_cast<int>(hub.CareerLog.size()) ||
        (kirja_->count() > 0 && kirja_->item(kirja_->count() - 1)->text().toStdString() != hub.CareerLog.back())) {
        kirja_->clear();
        for (const auto& line : hub.CareerLog) kirja_->addItem(QString::fromStdString(line));
    }

    if (car_->pixmap().isNull() || carShown_ != c.Car) {
        carShown_ = c.Car;
        car_->setPixmap(CarPicture(game_, pictures_, c.Car, false));
    }

    setEnabled(hub.Enabled);
    garage_->setVisible(game_.IsVisible(Screen::Talli2));
    garage_->Sync();
    workshop_->setVisible(game_.IsVisible(Screen::Tyosto));
    if (game_.IsVisible(Screen::Tyosto)) workshop_->Sync();
}

void HubScreen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(rect(), background_);
}

void HubScreen::mouseMoveEvent(QMouseEvent* e) {
    // Only the bare background puts every button back to its normal picture.
    if (!childAt(e->position().toPoint())) {
        bool any = false;
        for (bool h : game_.Hub.Highlighted) any = any || h;
        if (any) {
            game_.HubHoverBackground();
            Sync();
        }
    }
    QWidget::mouseMoveEvent(e);
}

}  // namespace kirivo::ui
