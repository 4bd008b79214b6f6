#include "ui/racing/bracket_screen.h"

#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <algorithm>

#include "racing/bracket.h"
#include "ui/racing/bracket_layout.h"
#include "ui/style.h"
#include "ui/widgets.h"

namespace kirivo::ui {

using namespace bracket_layout;

namespace {

constexpr int kPlatePadding = 5;   // between a name and the plate's bezel
constexpr int kNameSize = 12;      // a name as it is set when it fits
constexpr int kWinnerNameSize = 15;
constexpr int kSmallestNameSize = 9;
constexpr int kTitleSize = 26;
const QColor kOnAmber(0x14, 0x16, 0x1c);  // a name on the lit plate of the next heat

}  // namespace

// One name plate's text. The plate itself is in the background; the screen
// paints the lights round it. A long name is set smaller until it fits; one
// that still does not fit goes on two lines, split at a blank; only a name too
// long even for that is cut, with the whole name as a tooltip.
class BracketPlate : public QLabel {
public:
    enum class Look { Plain, Players, NextHeat, Opponent };

    BracketPlate(int nameSize, QWidget* parent) : QLabel(parent), nameSize_(nameSize) {
        setTextFormat(Qt::PlainText);
    }

    void SetName(const QString& name) {
        if (text() == name) return;
        setText(name);
        UpdateToolTip();
    }
    void SetLook(Look look) {
        if (look_ == look) return;
        look_ = look;
        UpdateToolTip();
        update();
    }
    Look CurrentLook() const { return look_; }

protected:
    void paintEvent(QPaintEvent*) override {
        if (text().isEmpty()) return;
        const Fit fit = FitName();
        QPainter p(this);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setFont(fit.Font);
        const QRect room = Room();
        const QString shown = fit.Lines.join(QLatin1Char('\n'));
        if (look_ != Look::NextHeat) {
            // Engraved: a dark edge under the letters.
            p.setPen(QColor(0, 0, 0, 190));
            p.drawText(room.translated(0, 1), Qt::AlignCenter, shown);
        }
        p.setPen(look_ == Look::NextHeat ? kOnAmber : look_ == Look::Players ? style::kAmber : style::kText);
        p.drawText(room, Qt::AlignCenter, shown);
    }

private:
    struct Fit {
        QFont Font;
        QStringList Lines;
    };
    // A name cut short is there whole under the pointer.
    void UpdateToolTip() {
        const QString tip = FitName().Lines.join(QLatin1Char(' ')) != text() ? text() : QString();
        if (toolTip() != tip) setToolTip(tip);
    }
    QRect Room() const { return rect().adjusted(kPlatePadding, 1, -kPlatePadding, -1); }
    Fit FitName() const {
        // The player's plates are set in bold, the others in the regular type;
        // fractional widths, so a name that only just fits is not cut.
        const bool bold = look_ == Look::Players || look_ == Look::NextHeat;
        const QString name = text();
        const QRectF room = Room();
        const auto fits = [&](const QFont& font, const QString& line) {
            return QFontMetricsF(font).horizontalAdvance(line) <= room.width();
        };
        for (int size = nameSize_; size > kSmallestNameSize; --size) {
            const QFont font = style::Font(size, bold);
            if (fits(font, name)) return {font, {name}};
        }
        // Two lines, split at the blank that leaves the longer line shortest.
        for (int size = kSmallestNameSize + 1; size >= kSmallestNameSize; --size) {
            const QFont font = style::Font(size, bold);
            if (2 * QFontMetricsF(font).lineSpacing() > room.height()) continue;
            QStringList best;
            qreal bestWidth = 0;
            for (qsizetype at = name.indexOf(QLatin1Char(' ')); at > 0; at = name.indexOf(QLatin1Char(' '), at + 1)) {
                const QString first = name.left(at).trimmed(), second = name.mid(at + 1).trimmed();
                if (first.isEmpty() || second.isEmpty() || !fits(font, first) || !fits(font, second)) continue;
                const qreal width = std::max(QFontMetricsF(font).horizontalAdvance(first),
                                             QFontMetricsF(font).horizontalAdvance(second));
                if (best.isEmpty() || width < bestWidth) {
                    best = {first, second};
                    bestWidth = width;
                }
            }
            if (!best.isEmpty()) return {font, best};
        }
        const QFont font = style::Font(kSmallestNameSize, bold);
        return {font, {QFontMetricsF(font).elidedText(name, Qt::ElideRight, room.width())}};
    }

    int nameSize_;
    Look look_ = Look::Plain;
};

// The competition's caption as the screen's title, in the logo's manner:
// amber letters leaning forward with speed streaks trailing behind them.
class BracketTitle : public QLabel {
public:
    explicit BracketTitle(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

protected:
    void paintEvent(QPaintEvent*) override {
        if (text().isEmpty()) return;
        QFont font = style::Font(kTitleSize, true);
        font.setItalic(true);
        // Room for the streaks on the left.
        const int room = width() - 90;
        while (font.pixelSize() > 14 && QFontMetrics(font).horizontalAdvance(text()) > room)
            font.setPixelSize(font.pixelSize() - 1);
        const QFontMetrics fm(font);
        const int textWidth = fm.horizontalAdvance(text());
        const qreal x = (width() - textWidth) / 2.0 + 20;
        const qreal baseline = (height() + fm.ascent() - fm.descent()) / 2.0;

        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 3; ++i) {
            const qreal y = baseline - fm.ascent() * 0.62 + i * fm.ascent() * 0.28;
            const qreal length = 60 - i * 12 + (i % 2) * 18;
            QLinearGradient streak(x - length - 6, 0, x - 4, 0);
            streak.setColorAt(0, QColor(245, 166, 35, 0));
            streak.setColorAt(1, i == 1 ? style::kRed : style::kAmber);
            p.setBrush(streak);
            p.drawRoundedRect(QRectF(x - length - 6 - i * 4, y, length, 2.6), 1.3, 1.3);
        }

        QPainterPath path;
        path.addText(x, baseline, font, text());
        // A soft amber glow, a dark drop shadow, then the face from light to deep.
        p.setBrush(Qt::NoBrush);
        for (int w = 9; w >= 3; w -= 3) {
            p.setPen(QPen(QColor(255, 144, 16, 22), w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(path);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 190));
        p.drawPath(path.translated(1.5, 1.5));
        QLinearGradient face(0, baseline - fm.ascent(), 0, baseline);
        face.setColorAt(0.0, QColor(0xff, 0xe6, 0xa6));
        face.setColorAt(0.45, QColor(0xf7, 0xb0, 0x36));
        face.setColorAt(0.55, QColor(0xf0, 0x96, 0x1a));
        face.setColorAt(1.0, QColor(0xd0, 0x5c, 0x0c));
        p.setBrush(face);
        p.setPen(QPen(QColor(0x3a, 0x1a, 0x02), 0.9));
        p.drawPath(path);
    }
};

BracketScreen::BracketScreen(const ScreenKit& kit, QWidget* parent) : GameScreen(kit, parent) {
    setFixedSize(800, 600);
    setStyleSheet(style::WidgetSheet());
    setAttribute(Qt::WA_OpaquePaintEvent);

    title_ = new BracketTitle(this);
    title_->setObjectName(QStringLiteral("Otsikko"));
    title_->setGeometry(kTitle);

    for (int i = 0; i < kPlateCount; ++i) {
        auto* plate = new BracketPlate(i == 30 ? kWinnerNameSize : kNameSize, this);
        plate->setObjectName(QStringLiteral("Entrant%1").arg(i + 1));
        plate->setGeometry(PlateRect(i));
        plates_[static_cast<std::size_t>(i)] = plate;
    }

    trophy_ = new QLabel(this);
    trophy_->setObjectName(QStringLiteral("palkinto"));
    trophy_->setGeometry(kTrophyBox);
    // The trophy stands on the plinth's top.
    trophy_->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);

    heatCaption_ = AddLabel(this, QStringLiteral("Kirivo erä"), kHeatCaption, 14, true, "caption");
    heatCaption_->setAlignment(Qt::AlignCenter);
    heatNumber_ = AddLabel(this, QString(), kHeatNumber, 26, true, "figure");
    heatNumber_->setObjectName(QStringLiteral("ajo"));
    heatNumber_->setAlignment(Qt::AlignCenter);

    nextHeat_ = AddActionButton(QStringLiteral("Seuraava kisa"), kNextHeatButton,
                                [this] { game_.Bracket().RunNextHeat(); }, "NextHeat");
    refuel_ = AddActionButton(QStringLiteral("Tankkaa"), kRefuelButton, [this] { game_.Bracket().Refuel(); },
                              "Refuel");
    info_ = AddActionButton(QStringLiteral("Info"), kInfoButton, [this] { game_.Bracket().Info(); }, "Info");
    giveUp_ = AddActionButton(QStringLiteral("Keskeytä"), kGiveUpButton, [this] { game_.Bracket().GiveUp(); },
                              "GiveUp");

    Sync();
}

QLabel* BracketScreen::Plate(int index) const { return plates_[static_cast<std::size_t>(index)]; }
QLabel* BracketScreen::Title() const { return title_; }

bool BracketScreen::PlayersPlate(int index) const {
    return plates_[static_cast<std::size_t>(index)]->CurrentLook() != BracketPlate::Look::Plain &&
           plates_[static_cast<std::size_t>(index)]->CurrentLook() != BracketPlate::Look::Opponent;
}
bool BracketScreen::NextHeatPlate(int index) const {
    return plates_[static_cast<std::size_t>(index)]->CurrentLook() == BracketPlate::Look::NextHeat;
}
bool BracketScreen::NextOpponentPlate(int index) const {
    return plates_[static_cast<std::size_t>(index)]->CurrentLook() == BracketPlate::Look::Opponent;
}

void BracketScreen::ShowTrophy(const std::string& stem) {
    if (stem == trophyShown_) return;
    trophyShown_ = stem;
    if (stem.empty()) {
        trophy_->clear();
        return;
    }
    QPixmap picture = pictures_.Get(QStringLiteral("kuvat/%1.png").arg(Text(stem)), kTrophyBox.size());
    if (picture.width() > kTrophyBox.width() || picture.height() > kTrophyBox.height())
        picture = picture.scaled(kTrophyBox.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    trophy_->setPixmap(picture);
}

void BracketScreen::Sync() {
    const BracketState& s = game_.Bracket().State();
    const QString caption = Text(s.Caption);
    SetText(title_, caption);
    if (windowTitle() != caption) setWindowTitle(caption);

    // The player drives from the first plate of the round being run; the
    // other plate of that pair is the next opponent.
    const bool running = s.Heat >= 1 && s.Heat <= 4;
    const int next = running ? kRoundStart[static_cast<std::size_t>(s.Heat - 1)] : -1;
    const std::string& player = s.Entrants[0];
    bool changed = heatShown_ != s.Heat;
    for (int i = 0; i < kPlateCount; ++i) {
        BracketPlate* plate = plates_[static_cast<std::size_t>(i)];
        const std::string& name = s.Entrants[static_cast<std::size_t>(i)];
        plate->SetName(Text(name));
        BracketPlate::Look look = BracketPlate::Look::Plain;
        if (i == next) look = BracketPlate::Look::NextHeat;
        else if (!player.empty() && name == player) look = BracketPlate::Look::Players;
        else if (next >= 0 && i == next + 1) look = BracketPlate::Look::Opponent;
        changed = changed || plate->CurrentLook() != look;
        plate->SetLook(look);
    }
    heatShown_ = s.Heat;
    if (changed) update();

    SetText(heatNumber_, QString::number(s.Heat));
    ShowTrophy(s.TrophyPicture);
    const QString tooltip = Text(s.TrophyTooltip);
    if (trophy_->toolTip() != tooltip) trophy_->setToolTip(tooltip);
}

namespace {

QPainterPath WayPath(int plate) {
    const Way way = WayOut(plate);
    QPainterPath path;
    path.moveTo(way.Points[0]);
    for (int i = 1; i < way.Count; ++i) path.lineTo(way.Points[i]);
    return path;
}

// A way the player has driven: amber, lit from within.
void PaintDrivenWay(QPainter& p, int plate) {
    const QPainterPath path = WayPath(plate);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(245, 166, 35, 45), 8, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPath(path);
    p.setPen(QPen(QColor(245, 166, 35, 90), 5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPath(path);
    p.setPen(QPen(QColor(0xff, 0xc8, 0x5a), 2.4, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPath(path);
}

// The way of the heat about to be driven: dashed, in the driver's colour.
void PaintComingWay(QPainter& p, int plate, const QColor& colour) {
    QPen pen(colour, 2.4, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setDashPattern({2.0, 1.6});
    p.setBrush(Qt::NoBrush);
    p.setPen(pen);
    p.drawPath(WayPath(plate));
}

// A soft ring of light round a plate.
void PaintGlow(QPainter& p, const QRectF& r, const QColor& colour) {
    p.setBrush(Qt::NoBrush);
    for (int i = 4; i >= 1; --i) {
        QColor c = colour;
        c.setAlpha(22 * (5 - i));
        p.setPen(QPen(c, 1.6));
        p.drawRoundedRect(r.adjusted(-i, -i, i, i), 5 + i, 5 + i);
    }
    p.setPen(QPen(colour, 2));
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 5, 5);
}

}  // namespace

void BracketScreen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, pictures_.Get(QStringLiteral("kuvat/cup.jpg"), QSize(800, 600)));
    p.setRenderHint(QPainter::Antialiasing);

    // The heats the player has won: the way from each plate of the player's to the next.
    for (int i = 0; i < kPlateCount - 1; ++i) {
        const int into = HeatAt(HeatOf(i)).Winner;
        if (PlayersPlate(i) && PlayersPlate(into)) PaintDrivenWay(p, i);
    }
    // The heat about to be driven. The finalists' plates meet at the badge,
    // so the final needs no way drawn.
    for (int i = 0; i < 28; ++i) {
        if (NextHeatPlate(i)) PaintComingWay(p, i, style::kAmber);
        if (NextOpponentPlate(i)) PaintComingWay(p, i, style::kRed);
    }

    for (int i = 0; i < kPlateCount; ++i) {
        const QRectF r(PlateRect(i));
        if (NextHeatPlate(i)) {
            PaintGlow(p, r, style::kAmber);
            QLinearGradient face(r.topLeft(), r.bottomLeft());
            face.setColorAt(0.0, QColor(0xff, 0xe0, 0x9a));
            face.setColorAt(0.5, style::kAmber);
            face.setColorAt(1.0, QColor(0xc7, 0x6a, 0x05));
            p.setPen(Qt::NoPen);
            p.setBrush(face);
            p.drawRoundedRect(r.adjusted(2, 2, -2, -2), 3.5, 3.5);
        } else if (NextOpponentPlate(i)) {
            PaintGlow(p, r, style::kRed);
        } else if (PlayersPlate(i)) {
            PaintGlow(p, r, style::kAmber);
        }
    }
}

}  // namespace kirivo::ui
