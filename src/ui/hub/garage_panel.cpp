/*
 * Builds the garage panel over the hub and keeps it in step with the career and garage state. The
 * constructor creates every widget once and wires its clicks straight to the game's garage, hub
 * and top-ten objects. Sync then copies state into the widgets, handing the bay and the file list
 * to SyncBay and SyncFiles; each of these rebuilds its widgets only when what it shows has
 * changed. The records page shares this panel's change callback and is synced only while it is
 * visible, and a click on the shelf heading reaches the hub through the event filter.
 */
#include "ui/hub/garage_panel.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "cars/car_catalogue.h"
#include "hub/hub.h"
#include "state/career_state.h"
#include "state/garage.h"
#include "state/top_ten.h"
#include "ui/cars/car_pictures.h"
#include "ui/hub/hub_layout.h"
#include "ui/hub/records_page.h"
#include "ui/style.h"
#include "ui/widgets.h"

namespace kirivo::ui {
namespace {

using namespace hub_layout;

constexpr QSize kPanelSize(610, 530);
constexpr int kShelfX = 22;
constexpr int kShelfStep = 58;
constexpr int kShelfY = 78;
constexpr QSize kTrophySize(56, 72);
constexpr QPoint kCountersPos(20, 170);
constexpr int kListPanelAlpha = 217;  // about 85 %: the floor shows through a little

// Left to right on the shelf: the class trophies first, then the championships.
constexpr std::array<Trophy, kTrophyCount> kShelfOrder = {
    Trophy::Etupokaali, Trophy::Takapokaali,    Trophy::Tunepokaali, Trophy::Pikkupokaali, Trophy::Historicpokaali,
    Trophy::smpokaali,  Trophy::topfuelpokaali, Trophy::tpokaali,    Trophy::cuppokaali,   Trophy::MMPokaali,
};

}  // namespace

// The panel takes the garage's place on the hub; with the styled background off, paintEvent alone
// draws the floor picture and the list's plate.
GaragePanel::GaragePanel(const ScreenKit& kit, QWidget* parent) : GameScreen(kit, parent) {
    setFixedSize(kPanelSize);
    move(kGaragePanel.topLeft());
    setAttribute(Qt::WA_StyledBackground, false);

    heading_ = new QLabel(QStringLiteral("Voittopokaalit Hyllyssä"), this);
    heading_->setGeometry(20, 14, 360, 26);
    heading_->setFont(style::Font(18, true));
    heading_->setProperty("role", QStringLiteral("figure"));
    heading_->setCursor(Qt::PointingHandCursor);
    heading_->installEventFilter(this);

    // Slot i on the shelf starts at x = 22 + 58·i, so the tenth trophy starts at 544 and ends at
    // 600, inside the 610-pixel panel; the label is stored under the trophy's enum value, not its
    // slot, and that is what Sync and TrophyLabel index by.
    for (int i = 0; i < kTrophyCount; ++i) {
        Trophy t = kShelfOrder[i];
        const auto& info = TrophyInfoOf(t);
        auto* label = new QLabel(this);
        label->setGeometry(QRect(QPoint(kShelfX + i * kShelfStep, kShelfY), kTrophySize));
        label->setPixmap(pictures_.Get(QStringLiteral("kuvat/") + Text(info.Name) + QStringLiteral(".png"), kTrophySize));
        label->setToolTip(Text(info.Tooltip));
        trophies_[static_cast<int>(t)] = label;
    }

    // The counters sit in the gaps of the caption, after each colon.
    const QString caption = QStringLiteral("Voitot :     Tappiot :");
    const QFont countersFont = style::Font(15, true);
    const QFontMetrics metrics(countersFont);
    auto* counters = new QLabel(caption, this);
    // The caption label is the caption's measured width plus 8 pixels, and the counter labels
    // created after it lie on top of it.
    counters->setGeometry(kCountersPos.x(), kCountersPos.y(), metrics.horizontalAdvance(caption) + 8, 24);
    counters->setFont(countersFont);
    auto addCounter = [&](const QString& before) {
        auto* label = new QLabel(QStringLiteral("0"), this);
        // Each counter starts where the given prefix ends in the counters' font, so the wins
        // figure lands just after "Voitot : " and the losses figure one space after the whole
        // caption.
        label->setGeometry(kCountersPos.x() + metrics.horizontalAdvance(before), kCountersPos.y(), 48, 24);
        label->setFont(countersFont);
        label->setProperty("role", QStringLiteral("figure"));
        return label;
    };
    wins_ = addCounter(QStringLiteral("Voitot : "));
    losses_ = addCounter(caption + QStringLiteral(" "));

    close_ = AddActionButton(QStringLiteral("Sulje"), QRect(490, 480, 100, 32), [this] { game_.Garage().Close(); });

    // The parking bay: the car in use stands on the floor, its name under it.
    car_ = new QLabel(this);
    car_->setGeometry(kGarageCar);
    // Bottom alignment keeps the car on the label's lower edge whatever the picture's height.
    car_->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    carName_ = new QLabel(this);
    carName_->setGeometry(kGarageCarName);
    carName_->setAlignment(Qt::AlignCenter);
    carName_->setFont(style::Font(14, true));
    carName_->setTextFormat(Qt::PlainText);
    driveIn_ = AddActionButton(QStringLiteral("Aja talliin   >"), kDriveInButton, [this] { game_.Garage().DriveIn(); });
    driveOut_ =
        AddActionButton(QStringLiteral("<    Ulos tallista"), kDriveOutButton, [this] { game_.Garage().DriveOut(); });
    // The pair reads as one control, so both take the smaller type.
    const int pairSize = std::min(driveIn_->font().pixelSize(), driveOut_->font().pixelSize());
    driveIn_->setFont(style::Font(pairSize, true));
    driveOut_->setFont(style::Font(pairSize, true));

    auto* listCaption = new QLabel(QStringLiteral("Autotallin autot"), this);
    listCaption->setGeometry(kGarageListCaption);
    listCaption->setFont(style::Font(13, true));
    files_ = new QListWidget(this);
    files_->setGeometry(kGarageList);
    files_->setFont(style::Font(13));
    // Only a click chooses a file, so the keyboard must not move the selection.
    files_->setFocusPolicy(Qt::NoFocus);
    files_->setCursor(Qt::PointingHandCursor);
    // The choice goes to the garage by the item's text and Changed is called; the list is not
    // rebuilt by this, since SyncFiles compares file names only.
    connect(files_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        game_.Garage().Choose(item->text().toStdString());
        Changed();
    });
    auto* chosenCaption = new QLabel(QStringLiteral("Valittu:"), this);
    chosenCaption->setGeometry(kChosenCaption);
    chosenCaption->setFont(style::Font(12, true));
    chosenCaption->setProperty("role", QStringLiteral("caption"));
    chosen_ = new QLabel(this);
    chosen_->setGeometry(kChosenName);
    chosen_->setFont(style::Font(13, true));
    chosen_->setTextFormat(Qt::PlainText);
    chosen_->setProperty("role", QStringLiteral("figure"));

    topTen_ = AddActionButton(QStringLiteral("Top 10 Pisteet"), kTopTenButton, [this] { game_.TopTen().Open(); });

    // The records page gets a kit whose change callback is this panel's Changed, so its edits take
    // the same path as the panel's own.
    records_ = new ui::RecordsPage(ScreenKit{game_, pictures_, host_, [this] { Changed(); }}, this);
    recordsButton_ = AddActionButton(QStringLiteral("Ennätykset"), kRecordsButton, [this] {
        // raise keeps the page above the panel's other children once it is shown.
        records_->show();
        records_->raise();
    });
}

void GaragePanel::Sync() {
    const CareerState& c = game_.Career();
    // trophies_ is indexed by enum value, matching the Trophies table, so the shelf order plays no
    // part here.
    for (int i = 0; i < kTrophyCount; ++i) trophies_[i]->setVisible(c.Trophies[static_cast<Trophy>(i)].OnShelf);
    SetText(wins_, QString::number(c.RacesWon));
    SetText(losses_, QString::number(c.RacesLost));
    SyncBay();
    SyncFiles();
    // A hidden records page is not synced; it catches up only while it is open.
    if (!records_->isHidden()) records_->Sync();
}

void GaragePanel::SyncBay() {
    const CarId car = game_.Career().Car;
    // Without a car the file name is empty, which clears the bay below.
    const QString file = game_.Career().HasCar() ? CarPictureFile(game_, car, false) : QString();
    // bayShown_ makes the first Sync set the label even when the first file is empty; after that
    // the picture is reloaded only when the file name changes.
    if (!bayShown_ || file != bayPicture_) {
        bayShown_ = true;
        bayPicture_ = file;
        if (file.isEmpty()) {
            car_->clear();
        } else {
            QPixmap pm = CarPicture(game_, pictures_, car, false);
            // Only larger pictures are shrunk, keeping their shape: a 300×120 picture in the
            // 240×110 bay scales by 0.8 to 240×96, while smaller ones keep their own size.
            if (pm.width() > car_->width() || pm.height() > car_->height())
                pm = pm.scaled(car_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
            car_->setPixmap(pm);
        }
    }
    // A car that is neither the own car nor a catalogue model gets an empty name.
    QString name;
    if (car == CarId::Own) {
        name = QStringLiteral("Oma auto");
    } else if (IsCatalogueCar(car)) {
        name = Text(CarModelOf(car).Name);
    }
    SetText(carName_, name);
}

void GaragePanel::SyncFiles() {
    const GarageState& garage = game_.Garage().State();
    // Comparing the whole file vector leaves an unchanged list, and with it the clicked selection,
    // untouched.
    if (garage.Files != listed_) {
        listed_ = garage.Files;
        files_->clear();
        for (const auto& f : listed_) files_->addItem(QString::fromStdString(f));
        const auto items = files_->findItems(QString::fromStdString(garage.Chosen), Qt::MatchExactly);
        // After a rebuild the chosen file is selected again if it is still listed; otherwise
        // nothing is selected.
        if (!garage.Chosen.empty() && !items.isEmpty()) files_->setCurrentItem(items.first());
    }
    // The chosen name is updated on every Sync, even when the list is not rebuilt.
    SetText(chosen_, QString::fromStdString(garage.Chosen));
}

void GaragePanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(rect(), pictures_.Get(QStringLiteral("kuvat/tallitausta.jpg"), kPanelSize));
    // The list of parked cars gets a panel of its own so it reads on the floor.
    p.setRenderHint(QPainter::Antialiasing);
    QColor fill = style::kPanel;
    fill.setAlpha(kListPanelAlpha);
    p.setBrush(fill);
    p.setPen(QPen(style::kBorder, 1));
    // The half-pixel inset puts the 1-pixel border on pixel centres, so it stays sharp with
    // antialiasing on.
    p.drawRoundedRect(QRectF(kGarageListPanel).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
}

bool GaragePanel::eventFilter(QObject* watched, QEvent* event) {
    // Only a mouse release on the heading counts, and it is consumed; every other event goes on to
    // GameScreen.
    if (watched == heading_ && event->type() == QEvent::MouseButtonRelease) {
        game_.Hub().ClickShelfHeading();
        Changed();
        return true;
    }
    return GameScreen::eventFilter(watched, event);
}

}  // namespace kirivo::ui
