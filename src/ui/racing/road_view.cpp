#include "ui/racing/road_view.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "cars/car_catalogue.h"
#include "common/asset_path.h"
#include "state/game_files.h"
#include "ui/cars/car_pictures.h"
#include "ui/cars/dealer_layout.h"
#include "ui/racing/long_race_layout.h"
#include "ui/style.h"

namespace kirivo::ui {

using namespace long_race_layout;

namespace {

// How close, in road units, two cars count as touching: a pixel or two apart.
constexpr double kTouchAcross = 2 * kUnitsPerPixelX;
constexpr double kTouchAlong = 2 * kUnitsPerPixelY;

// A board that jumps further than this between ticks has been moved on, not driven past.
constexpr double kBoardJump = 5000;
// How often the in-between pictures are drawn.
constexpr int kTweenMs = 15;
// The start line's chequers, in pixels.
constexpr int kStartSquare = 6;

QColor Rgb(std::uint32_t rgb) { return QColor((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff); }

}  // namespace

RoadView::RoadView(Game& game, Pictures& pictures, std::function<void(LongRaceKey)> keyDown, QWidget* parent)
    : QWidget(parent), game_(game), pictures_(pictures), keyDown_(std::move(keyDown)) {
    setObjectName(QStringLiteral("tie"));
    setFixedSize(kRoad.size());
    setFocusPolicy(Qt::StrongFocus);
    // The road frame covers every pixel; nothing needs clearing under it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    tween_.setTimerType(Qt::PreciseTimer);
    tween_.setInterval(kTweenMs);
    connect(&tween_, &QTimer::timeout, this, [this] {
        if (Progress() >= 1) tween_.stop();
        update();
    });
}

void RoadView::FollowFrame() {
    const int frame = game_.LongRace().State().Frame;
    if (frame == frameAtScroll_) return;
    // The road only ever runs forward: frame 9 runs on into frame 1.
    const int steps = ((frame - frameAtScroll_) % road::kFrames + road::kFrames) % road::kFrames;
    scroll_ += steps * kFrameStep;
    frameAtScroll_ = frame;
}

RoadView::Placement RoadView::Live() {
    FollowFrame();
    const LongRaceState& r = game_.LongRace().State();
    return Placement{r.PlayerLeft, r.PlayerTop, r.RivalLeft, r.RivalTop, r.Board.Top, scroll_};
}

double RoadView::Progress() const {
    if (!sinceTick_.isValid() || tickMs_ <= 0) return 1;
    return std::min(1.0, static_cast<double>(sinceTick_.elapsed()) / tickMs_);
}

RoadView::Placement RoadView::Shown() {
    const Placement to = Live();
    const double t = Progress();
    if (t >= 1) return to;
    const auto between = [t](double a, double b) { return a + (b - a) * t; };
    Placement at;
    at.PlayerLeft = between(from_.PlayerLeft, to.PlayerLeft);
    at.PlayerTop = between(from_.PlayerTop, to.PlayerTop);
    at.RivalLeft = between(from_.RivalLeft, to.RivalLeft);
    at.RivalTop = between(from_.RivalTop, to.RivalTop);
    at.BoardTop = std::abs(to.BoardTop - from_.BoardTop) > kBoardJump ? to.BoardTop : between(from_.BoardTop, to.BoardTop);
    at.Scroll = between(from_.Scroll, to.Scroll);
    return at;
}

void RoadView::BeforeTick() { from_ = Shown(); }

void RoadView::AfterTick(int intervalMs) {
    const Placement to = Live();
    const bool moved = to.PlayerLeft != from_.PlayerLeft || to.PlayerTop != from_.PlayerTop ||
                       to.RivalLeft != from_.RivalLeft || to.RivalTop != from_.RivalTop ||
                       to.BoardTop != from_.BoardTop || to.Scroll != from_.Scroll;
    tickMs_ = intervalMs;
    sinceTick_.start();
    // Ticks that come quicker than the screen is drawn, and the lights' ticks
    // while everything stands still, need nothing in between.
    if (moved && intervalMs > kTweenMs && !tween_.isActive()) tween_.start();
    update();
}

void RoadView::Settle() {
    sinceTick_.invalidate();
    tween_.stop();
    FollowFrame();
    from_ = Live();
    update();
}

void RoadView::DrawRoad(QPainter& p, double scroll) {
    // The frames are one strip of scenery a step apart, so a scroll between two
    // of them is the earlier frame moved up by the rest; the rows it leaves
    // bare at the bottom are the same scenery a period further up the frame.
    const int step = static_cast<int>(std::floor(scroll / kFrameStep));
    const int frame = (step % road::kFrames + road::kFrames) % road::kFrames + 1;
    const int rest = static_cast<int>(std::lround(scroll - step * double(kFrameStep)));
    const QPixmap& pm = Frame(frame);
    p.drawPixmap(0, -rest, pm);
    if (rest > 0) p.drawPixmap(QPoint(0, height() - rest), pm, QRect(0, height() - kScenePeriod, width(), rest));
}

const QPixmap& RoadView::Frame(int number) {
    const int i = std::clamp(number, 1, road::kFrames) - 1;
    QPixmap& pm = frames_[static_cast<std::size_t>(i)];
    if (pm.isNull()) {
        pm = pictures_.Get(QStringLiteral("kuvat/pitka/t%1.jpg").arg(i + 1), kRoad.size());
        if (pm.size() != kRoad.size()) pm = pm.scaled(kRoad.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return pm;
}

const QPixmap& RoadView::Sticker(int sponsor) {
    auto it = stickers_.find(sponsor);
    if (it == stickers_.end()) {
        QPixmap pm = pictures_.Get(QStringLiteral("kuvat/tarrat/tarra%1.png").arg(sponsor), QSize(40, 20));
        it = stickers_.insert(sponsor, pm.scaled(kSticker, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    return *it;
}

const QPixmap& RoadView::CarSprite(CarId car) {
    const int key = static_cast<int>(car);
    auto it = sprites_.find(key);
    if (it != sprites_.end()) return *it;

    QPixmap sprite;
    const auto carKey = CarKeyOf(car);
    const QString file = QStringLiteral("kuvat/autot/ylhaalta/") +
                         QString::fromUtf8(carKey.data(), static_cast<qsizetype>(carKey.size())) +
                         QStringLiteral(".png");
    if (!carKey.empty() && FindAsset(game_.Files().GameDir(), file.toStdString())) {
        sprite = pictures_.Get(file, kCarSprite);
    } else {
        // No view from above: the small side view stood on its tail, nose down.
        const QString side = CarPictureFile(game_, car, true);
        const QPixmap view = side.isEmpty() ? QPixmap() : pictures_.Get(side, dealer_layout::kCarPicture);
        if (!view.isNull()) sprite = view.transformed(QTransform().rotate(90), Qt::SmoothTransformation);
    }
    if (!sprite.isNull() && sprite.size() != kCarSprite)
        sprite = sprite.scaled(kCarSprite, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return *sprites_.insert(key, sprite);
}

const QFont& RoadView::AdvertFont(const QString& text) {
    auto it = advertFonts_.find(text);
    if (it != advertFonts_.end()) return *it;
    // As big as the face allows: narrower letters first, then smaller ones.
    const double room = kBoardFace.width() - 8;
    QFont f = style::Font(17, true);
    for (int stretch : {100, 92, 84}) {
        f.setStretch(stretch);
        if (QFontMetricsF(f).horizontalAdvance(text) <= room) return *advertFonts_.insert(text, f);
    }
    while (f.pixelSize() > 8 && QFontMetricsF(f).horizontalAdvance(text) > room) f.setPixelSize(f.pixelSize() - 1);
    return *advertFonts_.insert(text, f);
}

bool RoadView::CarsTouch() const {
    const LongRaceState& r = game_.LongRace().State();
    if (r.PlayerCar == CarId::None || r.RivalCar == CarId::None) return false;
    return r.PlayerLeft + road::kCarWidth + kTouchAcross > r.RivalLeft &&
           r.RivalLeft + road::kCarWidth + kTouchAcross > r.PlayerLeft &&
           r.PlayerTop + road::kCarLength + kTouchAlong > r.RivalTop &&
           r.RivalTop + road::kCarLength + kTouchAlong > r.PlayerTop;
}

void RoadView::DrawBoard(QPainter& p, double top) {
    const AdvertBoard& board = game_.LongRace().State().Board;
    // The board stands on its Top: its picture reaches up from there.
    const int bottom = static_cast<int>(std::lround(RoadY(top)));
    const QPoint at(kBoardLeft, bottom - kBoardPicture.height());
    if (at.y() >= height() || bottom <= 0) return;
    if (board_.isNull()) board_ = pictures_.Get(QStringLiteral("kuvat/pitka/mainos.png"), kBoardPicture);

    // The advert under the board's frame, which shades and glosses it.
    const QRect face = kBoardFace.translated(at);
    p.fillRect(face, Rgb(board.BackColour));
    if (!board.Text.empty()) {
        const QString text = QString::fromStdString(board.Text);
        p.setFont(AdvertFont(text));
        p.setPen(QColor(0, 0, 0, 110));
        p.drawText(face.translated(1, 1), Qt::AlignCenter, text);
        p.setPen(Rgb(board.TextColour));
        p.drawText(face, Qt::AlignCenter, text);
    }
    p.drawPixmap(at, board_);
}

void RoadView::DrawStartLine(QPainter& p, double top) {
    const int y = static_cast<int>(std::lround(RoadY(top)));
    if (y >= height() || y + 2 * kStartSquare <= 0) return;
    // Two rows of worn chequers from one edge line to the other.
    for (int x = kLeftEdgeLine + 4, i = 0; x < kRightEdgeLine; x += kStartSquare, ++i) {
        const int w = std::min(kStartSquare, kRightEdgeLine - x);
        for (int row = 0; row < 2; ++row)
            p.fillRect(QRect(x, y + row * kStartSquare, w, kStartSquare),
                       (i + row) % 2 ? QColor(0x16, 0x17, 0x1a, 200) : QColor(0xea, 0xe8, 0xde, 215));
    }
}

void RoadView::DrawCar(QPainter& p, CarId car, double left, double top, int sticker, QPoint shake) {
    if (car == CarId::None) return;
    const QPixmap& sprite = CarSprite(car);
    if (sprite.isNull()) return;
    const QPoint at(static_cast<int>(std::lround(RoadX(left))), static_cast<int>(std::lround(RoadY(top))));
    if (at.y() >= height() || at.y() + sprite.height() <= 0) return;
    p.drawPixmap(at + shake, sprite);
    if (sticker > 0) {
        p.drawPixmap(at + shake + QPoint(static_cast<int>(sprite.width() * kStickerAcross),
                                         static_cast<int>(sprite.height() * kStickerDown)),
                     Sticker(sticker));
    }
}

void RoadView::DrawContact(QPainter& p, const Placement& c) {
    const LongRaceState& r = game_.LongRace().State();
    // Where the bodywork meets: between the cars' facing sides when they run
    // side by side, between nose and tail when one is on the other's bumper.
    const double overlapAcross =
        std::min(c.PlayerLeft, c.RivalLeft) + road::kCarWidth - std::max(c.PlayerLeft, c.RivalLeft);
    const double overlapAlong =
        std::min(c.PlayerTop, c.RivalTop) + road::kCarLength - std::max(c.PlayerTop, c.RivalTop);
    QPointF at;
    if (overlapAcross / road::kCarWidth < overlapAlong / road::kCarLength) {
        const double x = std::max(c.PlayerLeft, c.RivalLeft);
        const double y = (std::max(c.PlayerTop, c.RivalTop) + std::min(c.PlayerTop, c.RivalTop) + road::kCarLength) / 2;
        at = QPointF(RoadX(x), RoadY(y));
    } else {
        // The car further down the road shows its tail at its Top.
        const double x = (std::max(c.PlayerLeft, c.RivalLeft) + std::min(c.PlayerLeft, c.RivalLeft) + road::kCarWidth) / 2;
        at = QPointF(RoadX(x), RoadY(std::max(c.PlayerTop, c.RivalTop)));
    }
    const QPointF away(0, -1);  // the sparks fly back up the screen, the way the road goes by

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient glow(at, 9);
    glow.setColorAt(0.0, QColor(0xff, 0xf0, 0xb0, 200));
    glow.setColorAt(0.4, QColor(0xff, 0xa0, 0x30, 110));
    glow.setColorAt(1.0, QColor(0xff, 0x60, 0x10, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(at, 9, 9);
    // A fan of sparks thrown back up the road; its shape turns with the road frame.
    const int seed = r.Frame;
    for (int i = 0; i < 7; ++i) {
        const double spread = ((i * 37 + seed * 53) % 100) / 100.0 - 0.5;  // -0.5..0.5
        const double length = 6 + ((i * 29 + seed * 17) % 9);
        const QPointF dir(spread * 1.6 + away.x(), away.y() - std::abs(spread) * 0.3);
        const double norm = std::hypot(dir.x(), dir.y());
        const QPointF end = at + dir / norm * length;
        QLinearGradient streak(at, end);
        streak.setColorAt(0.0, QColor(0xff, 0xff, 0xe0, 240));
        streak.setColorAt(1.0, QColor(0xff, 0x80, 0x20, 0));
        p.setPen(QPen(QBrush(streak), 1.3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(at, end);
    }
    p.restore();
}

void RoadView::DrawRivalMarker(QPainter& p, const Placement& c) {
    const LongRaceState& r = game_.LongRace().State();
    if (r.RivalCar == CarId::None) return;
    const double top = RoadY(c.RivalTop);
    const bool behind = top + kCarSprite.height() <= 0;
    const bool ahead = top >= height();
    if (!behind && !ahead) return;
    const double x = std::clamp(RoadX(c.RivalLeft) + kCarSprite.width() / 2.0, 20.0, width() - 20.0);
    const QRectF tab(x - 14, behind ? 4 : height() - 20, 28, 16);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(style::kBorder, 1));
    p.setBrush(QColor(0x14, 0x16, 0x1c, 200));
    p.drawRoundedRect(tab, 5, 5);
    // A chevron pointing to where the rival is.
    const double cy = tab.center().y(), d = behind ? -1 : 1;
    QPainterPath chevron;
    chevron.moveTo(x - 6, cy - 2.5 * d);
    chevron.lineTo(x, cy + 3 * d);
    chevron.lineTo(x + 6, cy - 2.5 * d);
    p.setPen(QPen(style::kAmber, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(chevron);
    p.restore();
}

void RoadView::paintEvent(QPaintEvent*) {
    const LongRaceState& r = game_.LongRace().State();
    const Placement at = Shown();
    QPainter p(this);
    DrawRoad(p, at.Scroll);
    // The start line lies across the road under the cars' noses, level with
    // the race's first board, which goes by with the scenery until it is
    // moved on with an advert.
    if (r.Board.Text.empty()) DrawStartLine(p, at.BoardTop);
    DrawBoard(p, at.BoardTop);
    // Cars rubbing together shake a pixel, one way and the other from tick to tick.
    const bool touching = r.Launched && r.End == LongRaceEnd::None && CarsTouch();
    const QPoint shake = touching ? QPoint(r.Frame % 2 ? 1 : -1, 0) : QPoint();
    DrawCar(p, r.RivalCar, at.RivalLeft, at.RivalTop, r.RivalSticker, -shake);
    DrawCar(p, r.PlayerCar, at.PlayerLeft, at.PlayerTop, r.PlayerSticker, shake);
    if (touching) DrawContact(p, at);
    DrawRivalMarker(p, at);
}

void RoadView::keyPressEvent(QKeyEvent* e) {
    LongRaceKey key;
    switch (e->key()) {
        case Qt::Key_Left: key = LongRaceKey::Left; break;
        case Qt::Key_Right: key = LongRaceKey::Right; break;
        case Qt::Key_Space: key = LongRaceKey::Space; break;
        case Qt::Key_Control: key = LongRaceKey::Ctrl; break;
        default: QWidget::keyPressEvent(e); return;
    }
    e->accept();
    // A held key is one press; the race screen presses a held arrow again on
    // every tick of the run, whatever the desktop's key repeat.
    if (e->isAutoRepeat()) return;
    if (key == LongRaceKey::Left) leftHeld_ = true;
    if (key == LongRaceKey::Right) rightHeld_ = true;
    keyDown_(key);
}

void RoadView::keyReleaseEvent(QKeyEvent* e) {
    if (!e->isAutoRepeat()) {
        if (e->key() == Qt::Key_Left) leftHeld_ = false;
        if (e->key() == Qt::Key_Right) rightHeld_ = false;
    }
    QWidget::keyReleaseEvent(e);
}

void RoadView::focusOutEvent(QFocusEvent* e) {
    // A release that goes to another widget must not leave the car steering.
    leftHeld_ = false;
    rightHeld_ = false;
    QWidget::focusOutEvent(e);
}

}  // namespace kirivo::ui
