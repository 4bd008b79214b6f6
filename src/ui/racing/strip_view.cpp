/*
 * Paints the quarter-mile race from `game_.Race().State()` on every repaint and turns the player's
 * keys into race keys. The constructor loads the road items' and hare's source pictures once;
 * backgrounds, stickers and car sprites are loaded on first use and cached by number, and
 * `ScaledTo` rescales a picture only when it is wanted at a new size. Key presses go to `keyDown_`
 * once per physical press, while `gasHeld_` records whether Up is down between its press and its
 * release or a loss of focus.
 */
#include "ui/racing/strip_view.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QTransform>
#include <cmath>

#include "cars/car_catalogue.h"
#include "common/asset_path.h"
#include "state/game_files.h"
#include "ui/cars/car_pictures.h"
#include "ui/cars/dealer_layout.h"
#include "ui/racing/race_layout.h"

namespace kirivo::ui {

using namespace race_layout;

StripView::StripView(Game& game, Pictures& pictures, std::function<void(RaceKey)> keyDown, QWidget* parent)
    : QWidget(parent), game_(game), pictures_(pictures), keyDown_(std::move(keyDown)) {
    setObjectName(QStringLiteral("katu"));
    setFixedSize(kStrip.size());
    setFocusPolicy(Qt::StrongFocus);
    // The tarmac covers every pixel; nothing needs clearing under it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Only the sources are loaded here; each `Picture` stays empty until `ScaledTo` first sizes it
    // while painting.
    spill_.Source = pictures_.Get(QStringLiteral("kuvat/läikkä.png"), QSize(96, 72));
    debris_.Source = pictures_.Get(QStringLiteral("kuvat/Palaset.png"), QSize(40, 40));
    pipe_.Source = pictures_.Get(QStringLiteral("kuvat/Putki.png"), QSize(14, 48));
    hare_[0].Source = pictures_.Get(QStringLiteral("kuvat/Jänis1.png"), QSize(36, 40));
    hare_[1].Source = pictures_.Get(QStringLiteral("kuvat/Jänis2.png"), QSize(36, 40));
}

const QPixmap& StripView::Background(int number) {
    auto it = backgrounds_.find(number);
    if (it == backgrounds_.end()) {
        QPixmap pm = pictures_.Get(QStringLiteral("kuvat/tietausta_%1.jpg").arg(number), kStrip.size());
        if (pm.size() != kStrip.size()) pm = pm.scaled(kStrip.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // A race runs on one strip: the one of an earlier race need not stay decoded.
        backgrounds_.clear();
        it = backgrounds_.insert(number, pm);
    }
    return *it;
}

const QPixmap& StripView::Sticker(int sponsor) {
    auto it = stickers_.find(sponsor);
    if (it == stickers_.end()) {
        QPixmap pm = pictures_.Get(QStringLiteral("kuvat/tarrat/tarra%1.png").arg(sponsor), QSize(40, 20));
        // Loaded at 40 by 20 and then scaled to `kSticker`, so the cached picture is already at
        // the size drawn.
        it = stickers_.insert(sponsor, pm.scaled(kSticker, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    return *it;
}

// Unlike `Sticker`, this returns a pixmap rather than a reference. A car whose pictures fail to
// load caches a null pixmap, so later calls find it and do not try again, and `DrawCar` then skips
// that car.
QPixmap StripView::CarSprite(CarId car) {
    const int key = static_cast<int>(car);
    auto it = sprites_.find(key);
    if (it != sprites_.end()) return *it;

    QPixmap sprite;
    const auto carKey = CarKeyOf(car);
    const QString file =
        QStringLiteral("kuvat/autot/ylhaalta/") + QString::fromUtf8(carKey.data(), carKey.size()) + QStringLiteral(".png");
    // The top view is used only when the car has a key and that file is found under the game
    // directory; any other case falls back to the side view.
    if (!carKey.empty() && FindAsset(game_.Files().GameDir(), file.toStdString())) {
        sprite = pictures_.Get(file, kCarSprite);
    } else {
        // No view from above: the small side view stood on its tail, nose down.
        const QString side = CarPictureFile(game_, car, true);
        QPixmap view = side.isEmpty() ? QPixmap() : pictures_.Get(side, dealer_layout::kCarPicture);
        if (!view.isNull()) sprite = view.transformed(QTransform().rotate(90), Qt::SmoothTransformation);
    }
    if (!sprite.isNull() && sprite.size() != kCarSprite)
        sprite = sprite.scaled(kCarSprite, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    sprites_.insert(key, sprite);
    return sprite;
}

// Scales only when the size asked for differs from the last one, so an item drawn at the same size
// on every tick is scaled once. A size equal to the source's uses the source itself.
const QPixmap& StripView::ScaledTo(Scaled& s, QSize size) {
    if (s.Picture.size() != size) {
        s.Picture = size == s.Source.size() ? s.Source
                                            : s.Source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return s.Picture;
}

void StripView::DrawItem(QPainter& p, const StripItem& item, Scaled& picture) {
    if (!item.Visible) return;
    QRectF r = StripRect(item.Left, item.Top, item.Width, item.Height);
    QSize size = r.size().toSize();
    if (size.width() <= 0 || size.height() <= 0) size = picture.Source.size();  // unsized: as drawn
    // Rounded to whole pixels so the pixmap is not drawn at fractional offsets.
    p.drawPixmap(QPointF(std::round(r.x()), std::round(r.y())), ScaledTo(picture, size));
}

void StripView::DrawMark(QPainter& p, const StripItem& mark) {
    // Unlike road items, a mark with no width or height is not drawn at all.
    if (!mark.Visible || mark.Width <= 0 || mark.Height <= 0) return;
    QRectF r = StripRect(mark.Left, mark.Top, mark.Width, mark.Height);
    // Rubber laid on thickest where the tyre first bit, thinning out down the strip.
    QLinearGradient fade(r.topLeft(), r.bottomLeft());
    fade.setColorAt(0, QColor(8, 8, 10, 165));
    fade.setColorAt(0.3, QColor(10, 10, 12, 120));
    fade.setColorAt(1, QColor(14, 14, 16, 35));
    p.fillRect(r, fade);
    // Soft edges, and the tread's grooves leave a paler line inside the streak.
    QColor edge(10, 10, 12, 45);
    p.fillRect(QRectF(r.left() - 1, r.top(), 1, r.height()), edge);
    p.fillRect(QRectF(r.right(), r.top(), 1, r.height()), edge);
    // The paler groove line goes in only when the streak is at least 3 pixels wide, so a thin mark
    // does not turn into a pale line.
    if (r.width() >= 3) p.fillRect(QRectF(r.center().x() - 0.5, r.top(), 1, r.height()), QColor(70, 70, 74, 40));
}

void StripView::DrawCar(QPainter& p, CarId car, double left, double top, int sticker) {
    if (car == CarId::None) return;
    QPixmap sprite = CarSprite(car);
    if (sprite.isNull()) return;
    QPoint at(static_cast<int>(std::round(StripX(left))), static_cast<int>(std::round(StripY(top))));
    p.drawPixmap(at, sprite);
    // The sticker's offset is a fraction of the sprite's size: with a fraction of 0.25 across, a
    // 40-pixel-wide sprite puts it 10 pixels in.
    if (sticker > 0) {
        p.drawPixmap(at + QPoint(static_cast<int>(sprite.width() * kStickerAcross),
                                 static_cast<int>(sprite.height() * kStickerDown)),
                     Sticker(sticker));
    }
}

// Drawn back to front: tarmac, tyre marks, items, the hare, then the player's car, and the rival
// last, so the rival covers the player wherever the two overlap.
void StripView::paintEvent(QPaintEvent*) {
    const QuarterMileRaceState& race = game_.Race().State();
    QPainter p(this);
    p.drawPixmap(0, 0, Background(race.Background));
    for (const auto& mark : race.Marks) DrawMark(p, mark);
    DrawItem(p, race.OilSpill, spill_);
    DrawItem(p, race.Debris, debris_);
    DrawItem(p, race.Pipe, pipe_);
    if (race.HareOut) {
        // The hare has two pictures, and `HareHit` picks the second.
        Scaled& hare = hare_[race.HareHit ? 1 : 0];
        QRectF r = StripRect(strip::kHareLeft, strip::kHareTop, strip::kHareWidth, strip::kHareHeight);
        // Fitted inside its box with its shape kept: a 36 by 40 source in a 30 by 30 box becomes
        // 27 by 30, and is then drawn centred across the box with its bottom on the box's bottom
        // edge.
        QSize fit = hare.Source.size().scaled(r.size().toSize(), Qt::KeepAspectRatio);
        const QPixmap& pm = ScaledTo(hare, fit);
        p.drawPixmap(QPointF(std::round(r.center().x() - pm.width() / 2.0), std::round(r.bottom() - pm.height())), pm);
    }
    DrawCar(p, race.PlayerCar, race.PlayerLeft, race.PlayerTop, race.PlayerSticker);
    DrawCar(p, race.RivalCar, race.RivalLeft, race.RivalTop, race.RivalSticker);
}

void StripView::keyPressEvent(QKeyEvent* e) {
    RaceKey key;
    switch (e->key()) {
        case Qt::Key_Space: key = RaceKey::Space; break;
        case Qt::Key_Up: key = RaceKey::Up; break;
        case Qt::Key_Control: key = RaceKey::Ctrl; break;
        // Any other key is left to the default handling, and nothing is sent to the race.
        default: QWidget::keyPressEvent(e); return;
    }
    e->accept();
    // A held key is one press; the race screen turns a held Up into gas of
    // its own on every tick of the lights.
    if (e->isAutoRepeat()) return;
    if (key == RaceKey::Up) gasHeld_ = true;
    keyDown_(key);
}

void StripView::keyReleaseEvent(QKeyEvent* e) {
    // Auto-repeat sends release and press pairs while a key stays down, so only a real release
    // clears the gas.
    if (e->key() == Qt::Key_Up && !e->isAutoRepeat()) gasHeld_ = false;
    QWidget::keyReleaseEvent(e);
}

void StripView::focusOutEvent(QFocusEvent* e) {
    // A release that goes to another widget must not leave the gas stuck down.
    gasHeld_ = false;
    QWidget::focusOutEvent(e);
}

}  // namespace kirivo::ui
