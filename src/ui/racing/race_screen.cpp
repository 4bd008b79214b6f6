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
#include "state/career_state.h"
#include "ui/racing/race_layout.h"
#include "ui/racing/strip_view.h"
#include "ui/style.h"
#include "ui/widgets.h"

namespace kirivo::ui {

using namespace race_layout;

namespace {

// Inside the result panel.
constexpr int kPanelMargin = 12;
constexpr QRect kHeading(kPanelMargin, 10, 286, 24);
constexpr QRect kWinner(kPanelMargin, 40, 286, 50);
constexpr int kRowsY = 98;
constexpr int kRowStep = 24;
constexpr int kRowHeight = 22;
constexpr QRect kProblemsCaption(kPanelMargin, 244, 286, 18);
constexpr QRect kProblems(kPanelMargin, 264, 286, 62);
constexpr QRect kCloseButton(95, 332, 120, 30);
constexpr int kRowFontSize = 14;

// The race card's heading: its type, and the smallest it shrinks to.
constexpr int kCardHeadingSize = 13;
constexpr int kCardHeadingMinSize = 9;
constexpr int kCardRowStep = 34;  // a caption and its value

// The rows of the result panel: the caption as the game writes it, and the
// unit word whose blank gap before it holds the figure (none: after the colon).
struct ResultRow {
    const char* Caption;
    const char* Unit;
};
constexpr std::array<ResultRow, 6> kResultRows = {{
    {"Varttimailin aika:           sek", "sek"},
    {"Palkintosumma :", nullptr},
    {"Reaktio aika  :         sek", "sek"},
    {"Huippunopeus :          km/h", "km/h"},
    {"Ennätys aika :           sek", "sek"},
    {"Ennätysnopeus:        km/h", "km/h"},
}};

QFont MonoFont(bool bold) {
    QFont f(QStringLiteral("DejaVu Sans Mono"));
    f.setStyleHint(QFont::Monospace);
    f.setPixelSize(kRowFontSize);
    f.setBold(bold);
    return f;
}

QString WinnerSheet(LabelColour colour) {
    const QColor back = colour == LabelColour::Green ? kWinnerGreen
                        : colour == LabelColour::Red ? kWinnerRed
                                                     : style::kPanel;
    return QStringLiteral("QLabel { color: #f0f0f0; background: %1; border: 1px solid #3a4458; border-radius: 6px; }")
        .arg(back.name());
}

}  // namespace

// The panel `Tulos`: the palette's rounded panel with a soft light from above.
class RacePanel : public QWidget {
public:
    explicit RacePanel(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient shade(0, 0, 0, height());
        QColor top = style::kPanel.lighter(125);
        QColor bottom = style::kPanel;
        top.setAlpha(225);
        bottom.setAlpha(217);
        shade.setColorAt(0, top);
        shade.setColorAt(0.3, bottom);
        shade.setColorAt(1, bottom);
        p.setPen(QPen(style::kBorder, 1));
        p.setBrush(shade);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    }
};

RaceScreen::RaceScreen(const ScreenKit& kit, QWidget* parent) : GameScreen(kit, parent) {
    setFixedSize(800, 600);
    setStyleSheet(style::WidgetSheet());
    setWindowTitle(QStringLiteral("Kirivo Suora"));
    setAttribute(Qt::WA_OpaquePaintEvent);

    background_ = pictures_.Get(QStringLiteral("kuvat/tie.jpg"), QSize(800, 600));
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

    panel_ = new RacePanel(this);
    panel_->setObjectName(QStringLiteral("Tulos"));
    panel_->setGeometry(kResultPanel);
    auto* heading = new QLabel(QStringLiteral("Kilpailun lopputulos"), panel_);
    heading->setGeometry(kHeading);
    heading->setFont(style::Font(17, true));
    heading->setAlignment(Qt::AlignCenter);
    heading->setProperty("role", QStringLiteral("figure"));

    winner_ = new QLabel(panel_);
    winner_->setObjectName(QStringLiteral("Voittaja"));
    winner_->setGeometry(kWinner);
    winner_->setFont(style::Font(18, true));
    winner_->setAlignment(Qt::AlignCenter);
    winner_->setWordWrap(true);
    winner_->setStyleSheet(WinnerSheet(winnerColour_));

    const QFont captionFont = MonoFont(false);
    const QFontMetrics metrics(captionFont);
    for (int i = 0; i < static_cast<int>(kResultRows.size()); ++i) {
        const QString caption = QString::fromUtf8(kResultRows[i].Caption);
        const int y = kRowsY + i * kRowStep;
        auto* label = new QLabel(caption, panel_);
        label->setTextFormat(Qt::PlainText);
        label->setFont(captionFont);
        label->setGeometry(kPanelMargin, y, metrics.horizontalAdvance(caption) + 2, kRowHeight);

        // The figure fills the blanks between the colon and the unit word.
        const int gapStart = metrics.horizontalAdvance(caption.left(caption.indexOf(QLatin1Char(':')) + 1));
        auto* value = new QLabel(panel_);
        value->setTextFormat(Qt::PlainText);
        value->setFont(MonoFont(true));
        value->setProperty("role", QStringLiteral("figure"));
        if (kResultRows[i].Unit) {
            const int unitAt = caption.lastIndexOf(QString::fromUtf8(kResultRows[i].Unit));
            const int gapEnd = metrics.horizontalAdvance(caption.left(unitAt - 1));
            value->setGeometry(kPanelMargin + gapStart, y, gapEnd - gapStart, kRowHeight);
            value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        } else {
            const int x = kPanelMargin + gapStart + metrics.horizontalAdvance(QLatin1Char(' '));
            value->setGeometry(x, y, kResultPanel.width() - kPanelMargin - x, kRowHeight);
            value->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        }
        values_[i] = value;
    }
    values_[0]->setObjectName(QStringLiteral("Loppuaika"));
    values_[1]->setObjectName(QStringLiteral("Palkinto"));
    values_[2]->setObjectName(QStringLiteral("Reaktio"));
    values_[3]->setObjectName(QStringLiteral("Huippunopeus"));

    auto* problems = new QLabel(QStringLiteral("Ongelmat:"), panel_);
    problems->setTextFormat(Qt::PlainText);
    problems->setFont(captionFont);
    problems->setGeometry(kProblemsCaption);
    breakdowns_ = new QListWidget(panel_);
    breakdowns_->setObjectName(QStringLiteral("Rikki"));
    breakdowns_->setGeometry(kProblems);
    breakdowns_->setFont(style::Font(12));
    breakdowns_->setFocusPolicy(Qt::NoFocus);

    close_ = AddButton(panel_, QStringLiteral("Sulje"), kCloseButton);
    close_->setAutoDefault(true);  // Enter closes as well as Space
    close_->setStyleSheet(QStringLiteral("QPushButton:focus { border-color: #f5a623; }"));
    connect(close_, &QPushButton::clicked, this, Act([this] { game_.Race().Close(); }));
    panel_->hide();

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
    layout.Height = static_cast<int>(layout.Lines.size()) * QFontMetrics(layout.Font).height();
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
    if (race.Result.Visible) {
        FillResult();
        if (!resultShowing_) {
            panel_->raise();
            close_->setFocus();
        }
    } else if (resultShowing_) {
        strip_->setFocus();
    }
    resultShowing_ = race.Result.Visible;
}

void RaceScreen::FillResult() {
    const RaceResultPanel& r = game_.Race().State().Result;
    SetText(winner_, QString::fromStdString(r.Winner));
    if (r.WinnerColour != winnerColour_) {
        winnerColour_ = r.WinnerColour;
        winner_->setStyleSheet(WinnerSheet(winnerColour_));
    }
    const std::array<const std::string*, 6> figures = {&r.Time,     &r.Prize,      &r.Reaction,
                                                       &r.TopSpeed, &r.RecordTime, &r.RecordSpeed};
    for (int i = 0; i < static_cast<int>(figures.size()); ++i) SetText(values_[i], QString::fromStdString(*figures[i]));

    bool same = breakdowns_->count() == static_cast<int>(r.Breakdowns.size());
    for (int i = 0; same && i < breakdowns_->count(); ++i)
        same = breakdowns_->item(i)->text() == QString::fromStdString(r.Breakdowns[i]);
    if (!same) {
        breakdowns_->clear();
        for (const auto& line : r.Breakdowns) breakdowns_->addItem(QString::fromStdString(line));
    }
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
    p.drawPixmap(0, 0, background_);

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
