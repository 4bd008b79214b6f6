/*
 * Builds and runs the 1000 m race screen. The constructor loads the light housing, lamps and
 * nitrous bar pictures, creates the road view, metres label, abort button, result board and time
 * slip, and binds the race's light and run timers. Every timer tick runs the road's BeforeTick,
 * the race rules' tick, the road's AfterTick with the tick's interval, then this screen's
 * AfterTick. AfterTick either calls Changed() for a whole-screen resync or repaints only the road,
 * metres, lamps and nitrous bar through Refresh. Sync is the full update that shows the result
 * panel and moves focus, and paintEvent draws only what the damaged rectangle touches.
 */
#include "ui/racing/long_race_screen.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "cars/car_catalogue.h"
#include "racing/season_standing.h"
#include "racing/time_slip.h"
#include "state/career_state.h"
#include "ui/cars/car_pictures.h"
#include "ui/racing/long_race_layout.h"
#include "ui/racing/race_layout.h"
#include "ui/racing/result_board.h"
#include "ui/racing/road_view.h"
#include "ui/racing/time_slip_view.h"
#include "ui/style.h"
#include "ui/widgets.h"

namespace kirivo::ui {

using namespace long_race_layout;

namespace {

// The race card.
constexpr int kCardMargin = 12;
// A row's caption is 14 pixels high and its value 18 below it, so 34 leaves a 2-pixel gap before
// the next caption.
constexpr int kCardRowStep = 34;  // a caption and its value

// The rows of the result panel.
constexpr std::array<ResultRow, kResultRowCount> kResultRows = {{
    {"Pitkänkisan aika:          sek", "sek", "Loppuaika"},
    {"Huippunopeus :          km/h", "km/h", "Huippunopeus"},
    {"Palkintosumma :", nullptr, "Palkinto"},
    {"Reaktio aika  :         sek", "sek", "Reaktio"},
    {"Ennätys aika :           sek", "sek", "Ennätysaika"},
    {"Ennätysnopeus:        km/h", "km/h", "Ennätysnopeus"},
}};

// The player's own car gets a fixed name and a catalogue car its model name; any other id gives an
// empty string, so the card row shows a blank value.
QString CarName(CarId car) {
    if (car == CarId::Own) return QStringLiteral("Oma auto");
    return IsCatalogueCar(car) ? Text(CarModelOf(car).Name) : QString();
}

}  // namespace

LongRaceScreen::LongRaceScreen(const ScreenKit& kit, QWidget* parent) : GameScreen(kit, parent) {
    setFixedSize(800, 600);
    setStyleSheet(style::WidgetSheet());
    setWindowTitle(QStringLiteral("Pitkän matkan kilpailu"));
    // With an opaque paint event nothing is cleared first, so paintEvent must cover every damaged
    // pixel; it does so by drawing the background over the whole event rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);

    lightBoard_ = pictures_.Get(QStringLiteral("kuvat/taulu.png"), kLightBoard.size());
    lamps_[static_cast<int>(Light::Black)] = pictures_.Get(QStringLiteral("kuvat/musta.png"), kLamp);
    lamps_[static_cast<int>(Light::Red)] = pictures_.Get(QStringLiteral("kuvat/punanen.png"), kLamp);
    lamps_[static_cast<int>(Light::Green)] = pictures_.Get(QStringLiteral("kuvat/vihree.png"), kLamp);
    nitrous_ = pictures_.Get(QStringLiteral("kuvat/Kaasua.png"), kNitrous.size());
    // Stretched to exactly the bar's 140 × 14, ignoring aspect, so NitrousPixels' width maps one
    // to one onto the picture's columns.
    if (nitrous_.size() != kNitrous.size())
        nitrous_ = nitrous_.scaled(kNitrous.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    // Keys pressed on the road go straight to the race rules, then Changed() resyncs the whole
    // screen, since a key can start the race or fire nitrous.
    road_ = new RoadView(game_, pictures_, [this](LongRaceKey key) {
        game_.LongRace().KeyDown(key);
        Changed();
    }, this);
    road_->move(kRoad.topLeft());

    metres_ = AddLabel(this, QString(), kMetres, 34, true, "figure");
    metres_->setObjectName(QStringLiteral("matka"));
    metres_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    abort_ = AddActionButton(QStringLiteral("Keskeytä"), kAbortButton, [this] { game_.LongRace().Abort(); });
    abort_->setFocusPolicy(Qt::NoFocus);  // the keys belong to the road
    abort_->hide();

    panel_ = new ResultBoard(this, kResultPanel, kResultRows);
    connect(panel_->CloseButton(), &QPushButton::clicked, this, Act([this] { game_.LongRace().Close(); }));
    slip_ = new TimeSlipView(pictures_, this);
    slip_->setGeometry(kTimeSlip);
    slip_->hide();

    const LongRaceState& race = game_.LongRace().State();
    // BindTimer returns a reference that is kept as a pointer for the LightTimer() and RunTimer()
    // accessors; the interval handed to the road is read after the rules' tick, so it is the one
    // the rules left in force.
    lightTimer_ = &BindTimer(race.LightTimer, [this] {
        road_->BeforeTick();
        game_.LongRace().LightsTick();
        road_->AfterTick(game_.LongRace().State().LightTimer.IntervalMs);
        AfterTick();
    }, Qt::PreciseTimer);
    runTimer_ = &BindTimer(race.RunTimer, [this] {
        road_->BeforeTick();
        // A held arrow steers on every tick of the run, as if pressed again:
        // the desktop's own key repeat (its rate, or none at all) would make
        // the same race steer differently from one machine to the next.
        if (road_->LeftHeld()) game_.LongRace().KeyDown(LongRaceKey::Left);
        if (road_->RightHeld()) game_.LongRace().KeyDown(LongRaceKey::Right);
        // The held arrows are fed in before RunTick, so their steering counts in this very tick.
        game_.LongRace().RunTick();
        road_->AfterTick(game_.LongRace().State().RunTimer.IntervalMs);
        AfterTick();
    }, Qt::PreciseTimer);
}

QWidget* LongRaceScreen::ResultPanel() const { return panel_; }
QLabel* LongRaceScreen::WinnerLabel() const { return panel_->Winner(); }
// Figure indices follow the order of kResultRows: 0 time, 1 top speed, 2 prize, 3 reaction, 4
// record time, 5 record speed.
QLabel* LongRaceScreen::TimeLabel() const { return panel_->Figure(0); }
QLabel* LongRaceScreen::TopSpeedLabel() const { return panel_->Figure(1); }
QLabel* LongRaceScreen::PrizeLabel() const { return panel_->Figure(2); }
QLabel* LongRaceScreen::ReactionLabel() const { return panel_->Figure(3); }
QLabel* LongRaceScreen::RecordTimeLabel() const { return panel_->Figure(4); }
QLabel* LongRaceScreen::RecordSpeedLabel() const { return panel_->Figure(5); }
QListWidget* LongRaceScreen::BreakdownList() const { return panel_->Breakdowns(); }
QPushButton* LongRaceScreen::CloseButton() const { return panel_->CloseButton(); }

QStringList LongRaceScreen::CardHeading() const {
    const CareerState& c = game_.Career();
    const LongRaceState& race = game_.LongRace().State();
    // A finished race or a false start has already taken its race off the season.
    const bool counted = race.End == LongRaceEnd::Finish || race.End == LongRaceEnd::FalseStart;
    const int left = static_cast<int>(c.LongRacesLeft);
    // The race number counts the races already run. With 7 left and the race still on, 10 − 7 + 1
    // gives "kisa 4/10"; after a finish the count is already 6, so 10 − 6 + 0 also gives 4. The
    // clamp keeps it in 1..10, turning 0 left and uncounted (11) into 10.
    const int number = std::clamp(10 - left + (counted ? 0 : 1), 1, 10);
    return {QStringLiteral("1000 m sarja"), QStringLiteral("Divisioona %1").arg(c.LongDivision),
            QStringLiteral("kisa %1/10").arg(number), Text(RacesLeftText(left)), Text(PlaceText(LongPlace(c)))};
}

void LongRaceScreen::AfterTick() {
    const LongRaceState& race = game_.LongRace().State();
    // The end of a race, the result panel or a screen change is an event for
    // the whole canvas; an ordinary tick only moves the pictures.
    if (!game_.Screens().IsVisible(Screen::Pitka) || !race.Running() || race.Result.Visible != resultShowing_) {
        Changed();
        return;
    }
    SyncTimers();
    // isHidden() equal to AbortShown() means the button disagrees with the rules, so setVisible is
    // called only when the state changes, not on every tick.
    if (abort_->isHidden() == AbortShown()) abort_->setVisible(AbortShown());
    Refresh();
}

bool LongRaceScreen::AbortShown() const {
    // Once the result shows there is nothing left to abort.
    const LongRaceState& race = game_.LongRace().State();
    return race.AbortVisible && !race.Result.Visible;
}

int LongRaceScreen::NitrousPixels() const {
    const double full = road::kNitrousFull;
    const double w = std::clamp(game_.LongRace().State().NitrousWidth, 0.0, full);
    // The width is clamped to 0..kNitrousFull and scaled to the bar's 140 pixels; if kNitrousFull
    // is 900, a width of 450 gives lround(450 × 140 / 900) = 70.
    return static_cast<int>(std::lround(w * kNitrous.width() / full));
}

// Compares what the rules show now with shown_ and invalidates only the lamp housing or the bar's
// rectangle; the road and metres label are refreshed on every call.
void LongRaceScreen::Refresh() {
    const LongRaceState& race = game_.LongRace().State();
    road_->update();
    SetText(metres_, QString::fromStdString(race.MetresText()));

    Shown now;
    now.Lights = race.LightsVisible;
    now.Lamps = race.Lights;
    now.Nitrous = race.NitrousVisible;
    // A hidden bar counts as 0 pixels, so showing it again with a width of 0 still differs from
    // the reset value −1 and repaints.
    now.NitrousPixels = race.NitrousVisible ? NitrousPixels() : 0;
    if (now.Lights != shown_.Lights || now.Lamps != shown_.Lamps) update(kLightBoard);
    if (now.Nitrous != shown_.Nitrous || now.NitrousPixels != shown_.NitrousPixels) update(kNitrous);
    shown_ = now;
}

// Clearing showing_ makes the next Sync treat the screen as newly shown; clearing resultShowing_
// makes a result still up on return raise the panel and focus its close button again.
void LongRaceScreen::hideEvent(QHideEvent* e) {
    showing_ = false;
    resultShowing_ = false;
    GameScreen::hideEvent(e);
}

void LongRaceScreen::Sync() {
    const LongRaceState& race = game_.LongRace().State();
    // On the first Sync after a show the whole screen is repainted, shown_ forgets the last paint,
    // the road settles and takes the keys.
    if (!showing_) {
        showing_ = true;
        shown_ = Shown{};
        update();
        road_->Settle();
        road_->setFocus();
    }
    abort_->setVisible(AbortShown());
    Refresh();
    // The card's bottle count may have changed with a press of Ctrl.
    update(kRaceCard);

    panel_->setVisible(race.Result.Visible);
    slip_->setVisible(race.Result.Visible);
    if (race.Result.Visible) {
        FillResult();
        // Only on the change to a visible result are the panel and slip raised, the last time slip
        // loaded and focus given to Close, so later Syncs neither reload the slip nor steal focus
        // back.
        if (!resultShowing_) {
            panel_->raise();
            slip_->ShowSlip(game_.TimeSlips().Last());
            slip_->raise();
            panel_->CloseButton()->setFocus();
        }
    } else if (resultShowing_) {
        // When the result closes, focus returns to the road so the arrows, space and Ctrl reach it
        // again.
        road_->setFocus();
    }
    resultShowing_ = race.Result.Visible;
}

void LongRaceScreen::FillResult() {
    const LongRaceResultPanel& r = game_.LongRace().State().Result;
    // The six figures are passed in the order of kResultRows, which the Figure(0..5) accessors
    // rely on.
    panel_->Fill(r.Winner, r.WinnerColour, {&r.Time, &r.TopSpeed, &r.Prize, &r.Reaction, &r.RecordTime, &r.RecordSpeed},
                 r.Breakdowns);
}

// Each car's card picture is made once and kept in cardCars_ by its id, scaled to fit 150 × 69
// keeping its aspect; a null picture is cached too, so a missing one is not looked up again.
const QPixmap& LongRaceScreen::CardCarPicture(CarId car) {
    const int key = static_cast<int>(car);
    auto it = cardCars_.find(key);
    if (it == cardCars_.end()) {
        QPixmap pm = CarPicture(game_, pictures_, car, false);
        if (!pm.isNull())
            pm = pm.scaled(kCardCarPicture, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        it = cardCars_.insert(key, pm);
    }
    return *it;
}

void LongRaceScreen::DrawRaceCard(QPainter& p) {
    const CareerState& c = game_.Career();
    const LongRaceState& race = game_.LongRace().State();
    // The card's inner area is 634, 26, 142 × 548, so its bottom() is 573.
    const QRect r = kRaceCard.adjusted(kCardMargin, kCardMargin, -kCardMargin, -kCardMargin);

    int y = r.y();
    const QStringList heading = CardHeading();
    p.setPen(style::kAmber);
    p.setFont(style::Font(15, true));
    p.drawText(QRect(r.x(), y, r.width(), 20), Qt::AlignLeft | Qt::AlignVCenter, heading[0]);
    y += 22;
    p.setFont(style::Font(13, true));
    for (int i = 1; i < heading.size(); ++i, y += 18)
        p.drawText(QRect(r.x(), y, r.width(), 18), Qt::AlignLeft | Qt::AlignVCenter, heading[i]);
    y += 12;

    const auto row = [&](const QString& caption, const QString& value) {
        p.setPen(style::kDim);
        p.setFont(style::Font(11));
        p.drawText(QRect(r.x(), y, r.width(), 14), Qt::AlignLeft | Qt::AlignVCenter, caption);
        p.setPen(style::kText);
        p.setFont(style::Font(12, true));
        p.drawText(QRect(r.x(), y + 14, r.width(), 18), Qt::AlignLeft | Qt::AlignVCenter,
                   p.fontMetrics().elidedText(value, Qt::ElideRight, r.width()));
        y += kCardRowStep;
    };
    const auto picture = [&](CarId car) {
        const QPixmap& pm = CardCarPicture(car);
        if (pm.isNull()) return;
        // Each car picture is centred across the card and followed by a 6-pixel gap before the
        // next row.
        p.drawPixmap(r.x() + (r.width() - pm.width()) / 2, y, pm);
        y += pm.height() + 6;
    };
    row(QStringLiteral("Sinä"), QString::fromStdString(c.DriverTeamName));
    row(QStringLiteral("Autosi"), CarName(race.PlayerCar));
    picture(race.PlayerCar);
    row(QStringLiteral("Vastustajan auto"), CarName(race.RivalCar));
    picture(race.RivalCar);
    // The nitrous row appears only once the ilokaasu workshop job is done.
    if (c.Workshop.IsDone(WorkshopJob::ilokaasu))
        row(QStringLiteral("Ilokaasu"), QStringLiteral("%1 pulloa").arg(static_cast<int>(c.NitrousBottles)));

    p.setPen(style::kDim);
    p.setFont(style::Font(11));
    // The key help is pinned to the card's bottom 48 pixels, wherever the rows above ended.
    p.drawText(QRect(r.x(), r.bottom() - 46, r.width(), 48), Qt::AlignLeft | Qt::AlignBottom,
               QStringLiteral("Nuolet: ohjaus\nVälilyönti: lähtö\nCtrl: ilokaasu"));
}

void LongRaceScreen::paintEvent(QPaintEvent* e) {
    const LongRaceState& race = game_.LongRace().State();
    QPainter p(this);
    // The background is as big as the screen, so the damaged rectangle serves as both target and
    // source.
    p.drawPixmap(e->rect(), pictures_.Get(QStringLiteral("kuvat/pitka/tausta.jpg"), QSize(800, 600)), e->rect());

    // The housing stays on its mounting; the lamps go out of sight at the launch.
    if (e->rect().intersects(kLightBoard)) {
        p.drawPixmap(kLightBoard.topLeft(), lightBoard_);
        if (race.LightsVisible)
            for (int i = 0; i < 3; ++i)
                p.drawPixmap(kLightBoard.topLeft() + kLampSockets[i], lamps_[static_cast<int>(race.Lights[i])]);
    }

    // The bar is drawn whenever it is visible; the painter's clip limits it to the damaged area.
    if (race.NitrousVisible) {
        const int w = NitrousPixels();
        if (w > 0) p.drawPixmap(kNitrous.topLeft(), nitrous_, QRect(0, 0, w, nitrous_.height()));
    }

    // The read-outs' captions and the card change only between races; a
    // tick's repaint of the lights or the bar leaves them be.
    if (e->rect().intersects(kMetresWell) || e->rect().intersects(kNitrousWell)) {
        p.setPen(style::kDim);
        p.setFont(style::Font(11));
        p.drawText(kMetresCaption, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Matkaa jäljellä"));
        p.drawText(kNitrousCaption, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Ilokaasu"));
        p.setPen(style::kAmber);
        p.setFont(style::Font(20, true));
        p.drawText(kMetresUnit, Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("m"));
    }
    // The card is redrawn only when the damage reaches it, as after Sync's update(kRaceCard).
    if (e->rect().intersects(kRaceCard)) DrawRaceCard(p);
}

}  // namespace kirivo::ui
