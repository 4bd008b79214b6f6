/*
 * Draws the world tour's map with one clickable flag per place, leader lines from each stop to its
 * flag, and a read-out panel for the place pointed at. PlaceFlag widgets forward pointing and
 * clicks to the WorldTour model through WorldTourScreen; moving over the bare map points away.
 * Sync reads the model's state and updates flag visibility, the pointed highlight, the name, the
 * limit, the fee and the enlarged flag, repainting the map only when a flag changed. paintEvent
 * draws the map and then, for every visible flag, its leader line, so it depends on the flags'
 * visibility and pointed state that Sync sets.
 */
#include "ui/racing/world_tour_screen.h"

#include <QMouseEvent>
#include <QPainter>
#include <QFontMetrics>
#include <algorithm>
#include <functional>

#include "ui/racing/world_layout.h"
#include "ui/style.h"
#include "ui/widgets.h"

namespace kirivo::ui {

using namespace world_layout;

namespace {

// The names the flags go by: each place's own.
constexpr const char* kPlaceNames[kWorldPlaceCount] = {"Saksa", "Venaja", "Ranska", "Englanti", "USA", "Maailmacup"};

// The file name comes from the place's Picture text, under kuvat/.
QString FlagFile(WorldPlace place) { return QStringLiteral("kuvat/%1.png").arg(Text(WorldPlaceInfoOf(place).Picture)); }

WorldPlace PlaceAt(int i) { return static_cast<WorldPlace>(i); }

// The name may take two lines but no word may be cut: the largest type in
// which its longest word fits ("Maailmanmestaruus" is a long one).
int NameSize(const QString& name, int width) {
    // The size carries over between words, so it ends at the largest size in which every word fits
    // 4 pixels inside the width, but never goes below 10 even if a word still does not fit.
    int size = 15;
    for (const QString& word : name.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        while (size > 10 && QFontMetrics(style::Font(size, true)).horizontalAdvance(word) > width - 4) --size;
    return size;
}

// Where the leader line from a stop meets its flag: the nearest point of the
// flag's edge, so the line never crosses the cloth.
QPointF LeaderEnd(QPointF stop, const QRectF& flag) {
    // Example: Germany's stop (424, 191) against its flag 398..458 × 88..128 clamps to (424, 124),
    // 4 pixels inside the flag's lower edge, straight above the stop.
    return QPointF(std::clamp(stop.x(), flag.left() + 4, flag.right() - 4),
                   std::clamp(stop.y(), flag.top() + 4, flag.bottom() - 4));
}

}  // namespace

// One place on the map: its flag, lifted and ringed in amber while the
// pointer is on it.
class PlaceFlag : public QWidget {
public:
    PlaceFlag(WorldPlace place, const QPixmap& flag, WorldTourScreen* screen)
        : QWidget(screen), place_(place), screen_(screen) {
        // The large 240 × 160 picture is shrunk to the 60 × 40 map flag, keeping its aspect ratio.
        flag_ = flag.scaled(kPlaceFlag, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        setCursor(Qt::PointingHandCursor);
        setMouseTracking(true);
    }
    void SetPointed(bool pointed) {
        // Repaints only on a real change, since Sync calls this for every flag on each pass.
        if (pointed_ == pointed) return;
        pointed_ = pointed;
        update();
    }
    bool Pointed() const { return pointed_; }
    std::function<void()> clicked;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        if (pointed_) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(245, 166, 35, 60));
            p.drawRoundedRect(r, 5, 5);
        }
        // Pressed in, the flag sinks a pixel.
        const QPoint at = pressed_ ? QPoint(1, 1) : QPoint(0, 0);
        p.drawPixmap(at + QPoint((width() - flag_.width()) / 2, (height() - flag_.height()) / 2), flag_);
        if (pointed_) {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(style::kAmber, 1.6));
            p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
        }
    }
    void enterEvent(QEnterEvent*) override { screen_->PointAt(place_); }
    void mouseMoveEvent(QMouseEvent*) override {
        // Moves over the flag re-point its place when it is not lit, for example after the model
        // pointed away while the pointer stayed on the flag.
        if (!pointed_) screen_->PointAt(place_);
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) return;
        pressed_ = true;
        update();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton || !pressed_) return;
        pressed_ = false;
        update();
        // A click fires only when the left button is released inside the flag after being pressed
        // on it; dragging off and releasing cancels it.
        if (rect().contains(e->position().toPoint()) && clicked) clicked();
    }

private:
    WorldPlace place_;
    WorldTourScreen* screen_;
    QPixmap flag_;
    bool pointed_ = false;
    bool pressed_ = false;
};

WorldTourScreen::WorldTourScreen(const ScreenKit& kit, QWidget* parent) : GameScreen(kit, parent) {
    setFixedSize(800, 600);
    setStyleSheet(style::WidgetSheet());
    // The map picture covers the whole 800 × 600 widget on every paint, so Qt need not clear the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setWindowTitle(QStringLiteral("Osakilpailut maailman eri maissa"));
    // The pointer on the bare map puts the read-outs back.
    setMouseTracking(true);

    WorldTour& tour = game_.WorldTour();
    for (int i = 0; i < kWorldPlaceCount; ++i) {
        const WorldPlace place = PlaceAt(i);
        const auto at = static_cast<std::size_t>(i);
        // Each flag is loaded once at full size and kept: the map flag is scaled from it here, and
        // Sync scales it again for the enlarged read-out.
        largeFlags_[at] = pictures_.Get(FlagFile(place), kFlagPicture);
        auto* flag = new PlaceFlag(place, largeFlags_[at], this);
        flag->setObjectName(QString::fromLatin1(kPlaceNames[i]));
        flag->setGeometry(kPlaces[at].Flag);
        flag->clicked = Act([&tour, place] { tour.Click(place); });
        places_[at] = flag;
    }

    name_ = AddLabel(this, QString(), kName, 15, true, "figure");
    name_->setObjectName(QStringLiteral("Nimi"));
    name_->setAlignment(Qt::AlignCenter);
    name_->setWordWrap(true);

    largeFlag_ = new QLabel(this);
    largeFlag_->setObjectName(QStringLiteral("Lippu"));
    largeFlag_->setGeometry(kLargeFlag);
    largeFlag_->setAlignment(Qt::AlignCenter);

    auto addReadout = [this](const QString& caption, QRect captionBox, const char* name, QRect box) {
        AddLabel(this, caption, captionBox, 14, true, "caption")->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        QLabel* value = AddLabel(this, QString(), box.adjusted(4, 0, -6, 0), 15, true, "figure");
        value->setObjectName(QString::fromLatin1(name));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return value;
    };
    limit_ = addReadout(QStringLiteral("HP Raja ="), kLimitCaption, "HPRaja", kLimit);
    fee_ = addReadout(QStringLiteral("Maksaa :"), kFeeCaption, "Maksaa", kFee);

    close_ = AddActionButton(QStringLiteral("Sulje"), kCloseButton, [&tour] { tour.Close(); }, "Sulje");

    // Runs once so the flags and read-outs match the model's state before the first paint.
    Sync();
}

QWidget* WorldTourScreen::Place(WorldPlace place) const {
    const auto i = static_cast<std::size_t>(place);
    return i < places_.size() ? places_[i] : nullptr;
}

void WorldTourScreen::PointAt(WorldPlace place) {
    game_.WorldTour().Point(place);
    Changed();
}

void WorldTourScreen::PointAway() {
    // Returns early when no flag is shown, so moving over the bare map does not call Changed on
    // every mouse move.
    if (!game_.WorldTour().State().FlagShown) return;
    game_.WorldTour().PointAway();
    Changed();
}

void WorldTourScreen::mouseMoveEvent(QMouseEvent* event) {
    // Only moves over the screen itself land here; moves over a flag go to that child PlaceFlag
    // instead.
    PointAway();
    GameScreen::mouseMoveEvent(event);
}

void WorldTourScreen::Sync() {
    const WorldTourState& s = game_.WorldTour().State();
    bool mapChanged = false;
    for (int i = 0; i < kWorldPlaceCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        PlaceFlag* flag = places_[at];
        const bool visible = s.PlaceVisible[at];
        // isHidden() equal to visible means the flag's visibility disagrees with the state, so
        // only then is it changed and the map marked for repainting.
        if (flag->isHidden() == visible) {
            flag->setVisible(visible);
            mapChanged = true;
        }
        // A place counts as pointed only while it is visible and the model shows a flag for it.
        const bool pointed = visible && s.FlagShown && s.Pointed == PlaceAt(i);
        if (flag->Pointed() != pointed) {
            flag->SetPointed(pointed);
            mapChanged = true;
        }
    }
    // The leader lines follow the flags and the one pointed at.
    if (mapChanged) update();

    const QString name = Text(s.Name);
    if (name_->text() != name) {
        name_->setText(name);
        // The font is recomputed only when the name text changes, since NameSize measures each
        // word.
        name_->setFont(style::Font(NameSize(name, name_->width()), true));
    }
    SetText(limit_, Text(s.LimitText));
    SetText(fee_, Text(s.FeeText));
    // largeFlagShown_ holds the index of the flag now scaled into the label, or -1 for none, so
    // the picture is rescaled only when the pointed place changes.
    const int shown = s.FlagShown ? static_cast<int>(s.Pointed) : -1;
    if (largeFlagShown_ != shown) {
        largeFlagShown_ = shown;
        largeFlag_->setPixmap(shown >= 0 ? largeFlags_[static_cast<std::size_t>(shown)].scaled(
                                               kLargeFlag.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                         : QPixmap());
    }
    // The enlarged flag shows exactly while the state has a flag shown, and setVisible is called
    // only when that differs.
    if (largeFlag_->isHidden() == s.FlagShown) largeFlag_->setVisible(s.FlagShown);
}

void WorldTourScreen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The map is drawn first, so the leader lines lie on top of it.
    p.drawPixmap(0, 0, pictures_.Get(QStringLiteral("kuvat/maailma.jpg"), QSize(800, 600)));
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < kWorldPlaceCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (places_[at]->isHidden()) continue;
        const QPointF stop(kPlaces[at].Stop);
        // The world cup's stop (352, 430) lies inside its flag 322..382 × 410..450, so it gets no
        // leader line.
        const QRectF flag(kPlaces[at].Flag);
        if (flag.contains(stop)) continue;  // the world cup stands on its own spot
        const QPointF end = LeaderEnd(stop, flag);
        const bool lit = places_[at]->Pointed();
        // A soft glow under a fine line, and a pin head on the stop.
        p.setPen(QPen(QColor(245, 166, 35, lit ? 110 : 45), lit ? 5 : 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(stop, end);
        p.setPen(QPen(lit ? QColor(0xff, 0xe0, 0xa0) : QColor(0xff, 0xcf, 0x70, 200), lit ? 1.6 : 1.1,
                      Qt::SolidLine, Qt::RoundCap));
        p.drawLine(stop, end);
        p.setPen(QPen(QColor(0x10, 0x0c, 0x06, 200), 0.8));
        p.setBrush(lit ? QColor(0xff, 0xf4, 0xd8) : style::kAmber);
        p.drawEllipse(end, 2.2, 2.2);
    }
}

}  // namespace kirivo::ui
