#include "ui/racing/race_screen.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "cars/car_catalogue.h"
#include "cars/car_extras.h"
#include "racing/time_slip.h"
#include "state/career_state.h"
#include "ui/racing/race_layout.h"
#include "ui/racing/result_board.h"
#include "ui/racing/strip_view.h"
#include "ui/racing/time_slip_view.h"
#include "ui/style.h"
#include "ui/widgets.h"

namespace kirivo::ui {

using namespace race_layout;

namespace {

// The race card's heading: its type, and the smallest it shrinks to.
constexpr int kCardHeadingSize = 13;
constexpr int kCardHeadingMinSize = 9;
constexpr int kCardRowStep = 34;  // a caption and its value

// The rows of the result panel.
constexpr std::array<ResultRow, kResultRowCount> kResultRows = {{
    {"Varttimailin aika:           sek", "sek", "Loppuaika"},
    {"Palkintosumma :", nullptr, "Palkinto"},
    {"Reaktio aika  :         sek", "sek", "Reaktio"},
    {"Huippunopeus :          km/h", "km/h", "Huippunopeus"},
    {"Ennätys aika :           sek", "sek", "Ennätysaika"},
    {"Ennätysnopeus:        km/h", "km/h", "Ennätysnopeus"},
}};

}  // namespace

RaceScreen::RaceScreen(const ScreenKit& kit, QWidget* parent) : GameScreen(kit, parent) {
    setFixedSize(800, 600);
    setStyleSheet(style::WidgetSheet());
    setWindowTitle(QStringLiteral("Kirivo Suora"));
    setAttribute(Qt::WA_OpaquePaintEvent);

    lightBoard_ = pictures_.Get(QStringLiteral("kuvat/taulu.png"), kLightBoard.size());
    lamps_[static_cast<int>(Light::Black)] = pictures_.Get(QStringLiteral("kuvat/musta.png"), kLamp);
    lamps_[static_cast<int>(Light::Red)] = pictures_.Get(QStringLiteral("kuvat/punanen.png"), kLamp);
    lamps_[static_cast<int>(Light::Green)] = pictures_.Get(QStringLiteral("kuvat/vihree.png"), kLamp);
    analogue_ = pictures_.Get(QStringLiteral("kuvat/analogi.png"), kAnalogue.size());
    digital_ = pictures_.Get(QStringLiteral("kuvat/digitaali.png"), kDigital.size());
    digitalBar_ = pictures_.Get(QStringLiteral("kuvat/digitaali_palkki.png"), kDigitalWindow.size());
    cluster_ = pictures_.Get(QStringLiteral("kuvat/Mittaristo.png"), kCluster.size());
    nitrous_ = pictures_.Get(QStringLiteral("kuvat/Kaasua.png"), kNitrous.size());
    dice_ = pictures_.Get(QStringLiteral("kuvat/Nopat.png"), kDice.size());
    wheel_ = pictures_.Get(QStringLiteral("kuvat/ratti1.png"), kWheel.size());

    strip_ = new StripView(game_, pictures_, [this](RaceKey key) {
        game_.Race().KeyDown(key);
        Changed();
    }, this);
    strip_->move(kStrip.topLeft());

    abort_ = AddActionButton(QStringLiteral("Keskeytä"), kAbortButton, [this] { game_.Race().Abort(); });
    abort_->setFocusPolicy(Qt::NoFocus);  // Space belongs to the strip
    abort_->hide();

    panel_ = new ResultBoard(this, kResultPanel, kResultRows);
    connect(panel_->CloseButton(), &QPushButton::clicked, this, Act([this] { game_.Race().Close(); }));
    slip_ = new TimeSlipView(pictures_, this);
    slip_->setGeometry(kTimeSlip);
    slip_->hide();

    const QuarterMileRaceState& race = game_.Race().State();
    startTimer_ = &BindTimer(race.StartTimer, [this] {
        // Every press of Up is a blip of the gas, but the desktop's repeats of a
        // held key are not presses: their rate is the desktop's own setting
        // (some 25 a second, or none at all) while the revs fall on every tick,
        // 90 times a second, so counting them would make the same race go
        // differently from one machine to the next. A held Up is the pedal
        // floored instead: two presses a tick against the tick's one step
        // down, so the revs climb a step a tick wherever the game runs.
        if (strip_->GasHeld()) {
            game_.Race().KeyDown(RaceKey::Up);
            game_.Race().KeyDown(RaceKey::Up);
        }
        game_.Race().StartTick();
        AfterTick();
    }, Qt::PreciseTimer);
    runTimer_ = &BindTimer(race.RunTimer, [this] {
        game_.Race().RunTick();
        AfterTick();
    }, Qt::PreciseTimer);
}

QWidget* RaceScreen::ResultPanel() const { return panel_; }
QLabel* RaceScreen::WinnerLabel() const { return panel_->Winner(); }
QLabel* RaceScreen::TimeLabel() const { return panel_->Figure(0); }
QLabel* RaceScreen::PrizeLabel() const { return panel_->Figure(1); }
QLabel* RaceScreen::ReactionLabel() const { return panel_->Figure(2); }
QLabel* RaceScreen::TopSpeedLabel() const { return panel_->Figure(3); }
QLabel* RaceScreen::RecordTimeLabel() const { return panel_->Figure(4); }
QLabel* RaceScreen::RecordSpeedLabel() const { return panel_->Figure(5); }
QListWidget* RaceScreen::BreakdownList() const { return panel_->Breakdowns(); }
QPushButton* RaceScreen::CloseButton() const { return panel_->CloseButton(); }

RaceScreen::CardHeadingLayout RaceScreen::LayOutCardHeading(const QString& heading) {
    // One line when it fits the card; otherwise each part of it ("Divisioona
    // TopFuel", "kisa 10/10") on a line of its own, and the type a little
    // smaller should a part still be too wide.
    CardHeadingLayout layout;
    layout.Font = style::Font(kCardHeadingSize, true);
    const auto widest = [&] {
        const QFontMetrics metrics(layout.Font);
        int w = 0;
        for (const QString& line : layout.Lines) w = std::max(w, metrics.horizontalAdvance(line));
        return w;
    };
    layout.Lines = QStringList{heading};
    if (widest() > kRaceCard.width()) {
        layout.Lines.clear();
        for (const QString& part : heading.split(QChar(0x00B7)))  // the middle dot between the parts
            if (!part.trimmed().isEmpty()) layout.Lines << part.trimmed();
    }
    while (widest() > kRaceCard.width() && layout.Font.pixelSize() > kCardHeadingMinSize)
        layout.Font.setPixelSize(layout.Font.pixelSize() - 1);
    // The height the lines take as they are drawn: whole-pixel line heights
    // added up fall short of it, and the last line's descenders (the j of
    // "sija") would be cut off.
    layout.Height = QFontMetrics(layout.Font)
                        .boundingRect(QRect(0, 0, kRaceCard.width(), 1000), Qt::AlignLeft | Qt::AlignTop,
                                      layout.Lines.join(QLatin1Char('\n')))
                        .height();
    return layout;
}

void RaceScreen::AfterTick() {
    const QuarterMileRaceState& race = game_.Race().State();
    // The end of a race, the result panel or a screen change is an event for
    // the whole canvas; an ordinary tick only moves the pictures.
    if (!game_.Screens().IsVisible(Screen::Tie) || !race.Running() || race.Result.Visible != resultShowing_) {
        Changed();
        return;
    }
    SyncTimers();
    if (abort_->isHidden() == race.AbortVisible) abort_->setVisible(race.AbortVisible);
    Refresh();
}

int RaceScreen::Revs() const { return std::clamp(game_.Race().State().Revs, 0, kMaxRevs); }

int RaceScreen::NitrousPixels() const {
    const double full = strip::kNitrousFull;
    const double w = std::clamp(game_.Race().State().NitrousWidth, 0.0, full);
    return static_cast<int>(std::lround(w * kNitrous.width() / full));
}

void RaceScreen::Refresh() {
    const QuarterMileRaceState& race = game_.Race().State();
    const CarExtrasState& extras = game_.CarExtras().State();
    strip_->update();

    Shown now;
    now.LightBoard = race.LightBoardVisible;
    now.Lights = race.Lights;
    now.Gauge = game_.Adjustments().Settings().Gauge;
    now.Revs = now.Gauge == GaugeType::None ? 0 : Revs();
    now.NitrousVisible = race.NitrousVisible;
    now.NitrousPixels = race.NitrousVisible ? NitrousPixels() : 0;
    now.Cluster = extras.Gauges;
    now.Dice = extras.Dice;
    now.Wheel = extras.SteeringWheel;

    if (now.LightBoard != shown_.LightBoard || now.Lights != shown_.Lights) update(kLightBoard);
    if (now.Gauge != shown_.Gauge) {
        update(kAnalogue);
        update(kDigital);
    } else if (now.Revs != shown_.Revs) {
        update(now.Gauge == GaugeType::Analogue ? kAnalogue : kDigital);
    }
    if (now.NitrousVisible != shown_.NitrousVisible || now.NitrousPixels != shown_.NitrousPixels) update(kNitrous);
    if (now.Cluster != shown_.Cluster) update(kCluster);
    if (now.Dice != shown_.Dice || now.Wheel != shown_.Wheel) update(kWheel.united(kDice));
    shown_ = now;
}

void RaceScreen::hideEvent(QHideEvent* e) {
    showing_ = false;
    resultShowing_ = false;
    GameScreen::hideEvent(e);
}

void RaceScreen::Sync() {
    const QuarterMileRaceState& race = game_.Race().State();
    if (!showing_) {
        showing_ = true;
        shown_ = Shown{};
        update();
        strip_->setFocus();
    }
    abort_->setVisible(race.AbortVisible);
    Refresh();

    panel_->setVisible(race.Result.Visible);
    slip_->setVisible(race.Result.Visible);
    if (race.Result.Visible) {
        FillResult();
        if (!resultShowing_) {
            panel_->raise();
            slip_->ShowSlip(game_.TimeSlips().Last());
            slip_->raise();
            panel_->CloseButton()->setFocus();
        }
    } else if (resultShowing_) {
        strip_->setFocus();
    }
    resultShowing_ = race.Result.Visible;
}

void RaceScreen::FillResult() {
    const RaceResultPanel& r = game_.Race().State().Result;
    panel_->Fill(r.Winner, r.WinnerColour, {&r.Time, &r.Prize, &r.Reaction, &r.TopSpeed, &r.RecordTime, &r.RecordSpeed},
                 r.Breakdowns);
}

void RaceScreen::DrawNeedle(QPainter& p, int revs) const {
    const double degrees = kZeroRevsAngle + (kFullRevsAngle - kZeroRevsAngle) * revs / kMaxRevs;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(QRectF(kAnalogue).center());
    p.rotate(-degrees);  // the painter turns clockwise on the screen, the gauge's angle counter-clockwise
    const QPolygonF needle({QPointF(-14, -3.2), QPointF(kNeedleLength, -0.8), QPointF(kNeedleLength, 0.8),
                            QPointF(-14, 3.2)});
    // A soft shadow a little below the needle, then the needle itself.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawPolygon(needle.translated(1.5, 2.0));
    QLinearGradient red(0, -3, 0, 3);
    red.setColorAt(0, QColor(0xff, 0x6a, 0x4d));
    red.setColorAt(1, QColor(0xb0, 0x22, 0x12));
    p.setBrush(red);
    p.drawPolygon(needle);
    p.restore();

    // The hub cap over the pivot.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = QRectF(kAnalogue).center();
    QRadialGradient cap(c - QPointF(2, 2), 9);
    cap.setColorAt(0, QColor(0x8a, 0x92, 0xa3));
    cap.setColorAt(1, QColor(0x22, 0x26, 0x2e));
    p.setPen(QPen(QColor(0x10, 0x12, 0x16), 1));
    p.setBrush(cap);
    p.drawEllipse(c, 7.5, 7.5);
    p.restore();
}

void RaceScreen::paintEvent(QPaintEvent* e) {
    const QuarterMileRaceState& race = game_.Race().State();
    const CarExtrasState& extras = game_.CarExtras().State();
    QPainter p(this);
    p.drawPixmap(0, 0, pictures_.Get(QStringLiteral("kuvat/tie.jpg"), QSize(800, 600)));

    if (race.LightBoardVisible) {
        p.drawPixmap(kLightBoard.topLeft(), lightBoard_);
        for (int i = 0; i < 3; ++i)
            p.drawPixmap(kLightBoard.topLeft() + kLampSockets[i], lamps_[static_cast<int>(race.Lights[i])]);
    }

    // The card only changes between races; a tick's repaint of the gauges leaves it be.
    if (e->rect().intersects(kRaceCard)) DrawRaceCard(p);

    if (race.NitrousVisible) {
        const int w = NitrousPixels();
        if (w > 0) p.drawPixmap(kNitrous.topLeft(), nitrous_, QRect(0, 0, w, nitrous_.height()));
    }

    switch (game_.Adjustments().Settings().Gauge) {
        case GaugeType::Analogue:
            p.drawPixmap(kAnalogue.topLeft(), analogue_);
            DrawNeedle(p, Revs());
            break;
        case GaugeType::Digital: {
            p.drawPixmap(kDigital.topLeft(), digital_);
            const int w = std::clamp(DigitalBarWidth(race.Revs) / 15, 0, kDigitalWindow.width());
            if (w > 0)
                p.drawPixmap(kDigital.topLeft() + kDigitalWindow.topLeft(), digitalBar_,
                             QRect(0, 0, w, digitalBar_.height()));
            break;
        }
        case GaugeType::None: break;
    }
    if (extras.Gauges) p.drawPixmap(kCluster.topLeft(), cluster_);
    if (extras.SteeringWheel) p.drawPixmap(kWheel.topLeft(), wheel_);
    if (extras.Dice) p.drawPixmap(kDice.topLeft(), dice_);
}

void RaceScreen::DrawRaceCard(QPainter& p) const {
    const CareerState& c = game_.Career();
    const QuarterMileRaceState& race = game_.Race().State();
    const auto carName = [](CarId car) {
        if (car == CarId::Own) return QStringLiteral("Oma auto");
        return IsCatalogueCar(car) ? Text(CarModelOf(car).Name) : QString();
    };
    const CardHeadingLayout heading = LayOutCardHeading(QString::fromStdString(game_.Race().CardHeading()));

    QRect r = kRaceCard;
    p.setPen(style::kAmber);
    p.setFont(heading.Font);
    p.drawText(QRect(r.x(), r.y(), r.width(), heading.Height), Qt::AlignLeft | Qt::AlignTop,
               heading.Lines.join(QLatin1Char('\n')));

    // The rows follow the heading, however many lines it took.
    const int rowsTop = std::max(heading.Height, 20) + 8;
    const auto row = [&](int index, const QString& caption, const QString& value) {
        const int y = rowsTop + index * kCardRowStep;
        p.setPen(style::kDim);
        p.setFont(style::Font(11));
        p.drawText(QRect(r.x(), r.y() + y, r.width(), 14), Qt::AlignLeft | Qt::AlignVCenter, caption);
        p.setPen(style::kText);
        p.setFont(style::Font(12, true));
        p.drawText(QRect(r.x(), r.y() + y + 14, r.width(), 18), Qt::AlignLeft | Qt::AlignVCenter,
                   p.fontMetrics().elidedText(value, Qt::ElideRight, r.width()));
    };
    row(0, QStringLiteral("Sinä"), QString::fromStdString(c.DriverTeamName));
    row(1, QStringLiteral("Autosi"), carName(race.PlayerCar));
    row(2, QStringLiteral("Vastustajan auto"), carName(race.RivalCar));
    if (c.Workshop.IsDone(WorkshopJob::ilokaasu))
        row(3, QStringLiteral("Ilokaasu"), QStringLiteral("%1 pulloa").arg(c.NitrousBottles));

    p.setPen(style::kDim);
    p.setFont(style::Font(11));
    p.drawText(QRect(r.x(), r.bottom() - 44, r.width(), 46), Qt::AlignLeft | Qt::AlignBottom,
               QStringLiteral("Ylänuoli: kaasu (pidä pohjassa)\nVälilyönti: lähtö\nCtrl: ilokaasu"));
}

void RaceScreen::mousePressEvent(QMouseEvent* e) {
    if (game_.CarExtras().State().Dice && kDice.contains(e->position().toPoint())) {
        game_.CarExtras().ThrowDice();
        Changed();
        return;
    }
    GameScreen::mousePressEvent(e);
}

}  // namespace kirivo::ui
