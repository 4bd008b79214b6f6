/*
 * Shows the two season points tables, the quarter-mile division and the 1000 m series, with each
 * rival's car and buttons for sabotage, rival info, closing, the time slips and the finished
 * season. The constructor lays labels over a painted background and calls Sync once. Sync then
 * fills either the current tables from the career's table lines or the finished seasons from
 * Career().LastSeasons, chosen by the tables' ShowingLastSeason, and sets the buttons' text and
 * enabled state. The player's row is picked out by a "role" property and bold font that MarkRow
 * keeps in step. The buttons call PointsTables actions, except the time slips button, which opens
 * the slip browser over the tables.
 */
#include "ui/racing/points_table_screen.h"

#include <QPainter>
#include <QStyle>
#include <algorithm>
#include <cstdlib>

#include "ui/cars/car_pictures.h"
#include "ui/racing/race_layout.h"
#include "ui/racing/time_slip_browser.h"
#include "racing/division_season.h"
#include "racing/points_tables.h"
#include "racing/time_slip.h"
#include "ui/style.h"
#include "ui/widgets.h"

namespace kirivo::ui {

using namespace race_layout;

namespace {

constexpr int kCaptionY = 8;  // the division and races-left captions, inside a panel
constexpr int kCaptionHeight = 26;
const QColor kHeaderFill(0x20, 0x26, 0x32);  // the panel's face under the captions

// A table line starts with its points ("12 - name").
int LinePoints(const std::string& line) { return std::atoi(line.c_str()); }

}  // namespace

PointsTableScreen::PointsTableScreen(const ScreenKit& kit, QWidget* parent) : GameScreen(kit, parent) {
    setFixedSize(800, 600);
    setStyleSheet(style::WidgetSheet());
    setAttribute(Qt::WA_OpaquePaintEvent);

    // The object name is set only when one is given; row labels get numbered names later instead.
    auto addLabel = [this](const QString& text, const char* name, QRect geometry, int size, bool bold,
                           const char* role = nullptr) {
        auto* label = AddLabel(this, text, geometry, size, bold, role);
        if (name) label->setObjectName(QString::fromLatin1(name));
        return label;
    };
    // The panels, their headings, the row bands and the frames' captions are in the background.
    auto addTable = [&](const QRect& panel, const char* divisionName, const char* racesName, const char* rowName,
                        QLabel*& division, QLabel*& racesLeft, std::array<QLabel*, 10>& rows) {
        // The caption strip is inset kTableRowX on both sides, starts kCaptionY below the panel's
        // top and is 26 high.
        const QRect captions(panel.x() + kTableRowX, panel.y() + kCaptionY, panel.width() - 2 * kTableRowX,
                             kCaptionHeight);
        racesLeft = addLabel(QString(), racesName, captions, 15, true, "caption");
        racesLeft->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // On the panel's own colour, so it stands in for the background's bare caption.
        division = addLabel(QString(), divisionName, captions.adjusted(-4, 0, -captions.width() / 2, 0), 15, true);
        division->setStyleSheet(QStringLiteral("QLabel { background: %1; padding: 0px 0px 0px 3px; }").arg(kHeaderFill.name()));
        for (int i = 0; i < kTableRows; ++i) {
            rows[i] = addLabel(QString(), nullptr, TableRow(panel, i), 15, false);
            // Rows are named after their place, for example Paikka1..Paikka10 and
            // Taikka1..Taikka10.
            rows[i]->setObjectName(QStringLiteral("%1%2").arg(QString::fromLatin1(rowName)).arg(i + 1));
        }
    };
    addTable(kDivisionPanel, "divisioona", "aika", "Paikka", division_, racesLeft_, rows_);
    addTable(kLongPanel, "divisioonat", "aikat", "Taikka", longDivision_, longRacesLeft_, longRows_);

    // The frames start empty and centred; ShowCar puts the rival pictures in them.
    auto addFrame = [&](const QRect& frame, const char* name) {
        auto* picture = new QLabel(this);
        picture->setObjectName(QString::fromLatin1(name));
        picture->setGeometry(frame);
        picture->setAlignment(Qt::AlignCenter);
        return picture;
    };
    rival_ = addFrame(kRivalFrame, "vastus");
    longRival_ = addFrame(kLongRivalFrame, "Vastus2");

    sabotage_ = AddActionButton(QStringLiteral("Sabotoi 300"), kSabotageButton,
                                [this] { game_.PointsTables().OrderSabotage(); }, "Sabo");
    info_ = AddActionButton(QStringLiteral("Tiedot 50"), kInfoButton, [this] { game_.PointsTables().BuyRivalInfo(); },
                            "RivalInfo");
    close_ = AddActionButton(QStringLiteral("Sulje"), kTablesCloseButton, [this] { game_.PointsTables().Close(); },
                             "Close");

    // The time slips of the run, over the tables.
    slipBrowser_ = new TimeSlipBrowser(game_.TimeSlips(), pictures_, this);
    slips_ = AddButton(this, QStringLiteral("Aikakortit"), kTimeSlipsButton, "Aikakortit");
    // Opens the browser directly; the other buttons go through game actions.
    connect(slips_, &QPushButton::clicked, this, [this] { slipBrowser_->Open(); });

    // The last finished season of each series, and how it ended.
    lastSeason_ = AddActionButton(QStringLiteral("Päättynyt kausi"), kLastSeasonButton,
                                  [this] { game_.PointsTables().ToggleLastSeason(); }, "EdellinenKausi");
    // The season-end panels are rich-text labels kept hidden until ShowFinishedSeason has a season
    // to show.
    auto addEnding = [&](const QRect& panel, const char* name) {
        auto* label = addLabel(QString(), name, panel, 14, false);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setTextFormat(Qt::RichText);
        label->setStyleSheet(QStringLiteral("QLabel { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #2a3142, "
                                            "stop:1 #1a1f2a); border: 1px solid #4a5368; border-radius: 6px; "
                                            "padding: 8px 10px; }"));
        label->hide();
        return label;
    };
    seasonEnd_ = addEnding(kSeasonEndPanel, "Kaudenloppu");
    longSeasonEnd_ = addEnding(kLongSeasonEndPanel, "Kaudenloppu2");

    // picturesShown_ is still false here, so this first Sync loads both rival pictures whatever
    // the initial ids hold.
    Sync();
}

void PointsTableScreen::FillTable(std::array<QLabel*, 10>& rows, const std::vector<std::string>& lines, int points) {
    // Equal points keep the order the lines were made in and the player's is
    // made first, so the player's line is the first one with the player's points.
    bool playerFound = false;
    for (int i = 0; i < kTableRows; ++i) {
        const bool has = i < static_cast<int>(lines.size());
        SetText(rows[i], has ? QString::fromStdString(lines[i]) : QString());
        // atoi reads a line without a leading number as 0. With 12 points and lines "15 - …", "12
        // - …", "12 - …", only the second row is marked; rows past the end of lines are cleared
        // and unmarked.
        const bool player = has && !playerFound && LinePoints(lines[i]) == points;
        playerFound = playerFound || player;
        MarkRow(rows[i], player);
    }
}

void PointsTableScreen::MarkRow(QLabel* row, bool player) {
    const QString role = player ? QStringLiteral("figure") : QString();
    // Returning early when the role is unchanged spares the style a repolish on every Sync.
    if (row->property("role").toString() == role) return;
    row->setProperty("role", role);
    QFont f = row->font();
    f.setBold(player);
    row->setFont(f);
    // The style sheet reads the property only when it is polished again.
    row->style()->unpolish(row);
    row->style()->polish(row);
}

void PointsTableScreen::ShowFinishedSeason(SeasonSeries series, QLabel* division, QLabel* racesLeft,
                                           std::array<QLabel*, 10>& rows, QLabel* ending) {
    // The season is optional; without one the division shows "–", the caption says there is no
    // finished season, the rows are cleared and the ending panel hides.
    const auto& season = game_.Career().LastSeasons[static_cast<std::size_t>(series)];
    SetText(division, QStringLiteral("Divisioona: %1").arg(season ? Text(season->Division) : QStringLiteral("–")));
    SetText(racesLeft, season ? QStringLiteral("Päättynyt kausi") : QStringLiteral("Ei päättynyttä kautta"));
    for (int i = 0; i < kTableRows; ++i) {
        const bool has = season && i < static_cast<int>(season->Rows.size());
        // Here the player's row is taken from the row's Player flag, not from matching points.
        SetText(rows[i], has ? Text(SummaryLine(season->Rows[i])) : QString());
        MarkRow(rows[i], has && season->Rows[i].Player);
    }
    QString text;
    if (season) {
        const auto own = std::find_if(season->Rows.begin(), season->Rows.end(), [](const auto& row) { return row.Player; });
        text = QStringLiteral("<p style='color:#f5a623; font-weight:bold;'>Kausi päättyi · vk %1 · %2/%3</p><p>%4</p>")
                   .arg(season->Week)
                   .arg(season->Month)
                   .arg(season->Year)
                   .arg(Text(season->Message).toHtmlEscaped());
        if (own != season->Rows.end())
            text += QStringLiteral("<p>Sijoituksesi: <b>%1.</b> (%2 %3)</p>")
                        .arg(own->Place)
                        .arg(own->Points)
                        .arg(own->Points == 1 ? QStringLiteral("piste") : QStringLiteral("pistettä"));
    }
    SetText(ending, text);
    ending->setVisible(season.has_value());
}

void PointsTableScreen::ShowCar(QLabel* label, CarId car, CarId& shown) {
    // After the first Sync a car already in the frame is not loaded again.
    if (picturesShown_ && shown == car) return;
    shown = car;
    QPixmap pm = CarPicture(game_, pictures_, car, false);
    // Only a picture larger than its frame is scaled down, keeping its aspect; a smaller one stays
    // its own size, centred.
    if (!pm.isNull() && (pm.width() > label->width() || pm.height() > label->height()))
        pm = pm.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    label->setPixmap(pm);
}

void PointsTableScreen::Sync() {
    const CareerState& c = game_.Career();
    SetText(division_, QStringLiteral("Divisioona: %1").arg(Text(DivisionText(c.Division))));
    SetText(racesLeft_, QStringLiteral("Kisoja jäljellä: %1").arg(static_cast<int>(c.DivisionRacesLeft)));
    SetText(longDivision_, QStringLiteral("Divisioona: %1").arg(c.LongDivision));
    SetText(longRacesLeft_, QStringLiteral("Kisoja jäljellä: %1").arg(static_cast<int>(c.LongRacesLeft)));
    const PointsTables& tables = game_.PointsTables();
    // In last-season mode ShowFinishedSeason overwrites the division and races-left captions just
    // set above, so this order matters.
    if (tables.State().ShowingLastSeason) {
        ShowFinishedSeason(SeasonSeries::QuarterMile, division_, racesLeft_, rows_, seasonEnd_);
        ShowFinishedSeason(SeasonSeries::LongRace, longDivision_, longRacesLeft_, longRows_, longSeasonEnd_);
    } else {
        FillTable(rows_, DivisionTableLines(c), c.PlayerPoints);
        FillTable(longRows_, LongTableLines(c), c.PlayerLongPoints);
        seasonEnd_->hide();
        longSeasonEnd_->hide();
    }
    // The button names the view it switches to.
    SetText(lastSeason_, tables.State().ShowingLastSeason ? QStringLiteral("Tämä kausi") : QStringLiteral("Päättynyt kausi"));
    // Kept enabled while the last season shows, so the current one can be toggled back, or
    // whenever a finished season exists.
    lastSeason_->setEnabled(tables.State().ShowingLastSeason || tables.HasLastSeason());
    ShowCar(rival_, c.RivalCar, rivalShown_);
    ShowCar(longRival_, c.LongRivalCar, longRivalShown_);
    picturesShown_ = true;
    sabotage_->setEnabled(game_.PointsTables().CanOrderSabotage());
    // The browser is refreshed only while open; Open presumably loads it when shown.
    if (slipBrowser_->isVisible()) slipBrowser_->Refresh();
}

// The whole 800 × 600 background is drawn every time, which covers any damaged area under the
// opaque paint attribute.
void PointsTableScreen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, pictures_.Get(QStringLiteral("kuvat/taulukko.jpg"), QSize(800, 600)));
}

}  // namespace kirivo::ui
