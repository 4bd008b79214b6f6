// The start screen's blue evening over the strip (shared with the cup), the
// loading panel, and the writing of all the career screens' pictures.
#include <QRadialGradient>

#include <cmath>

#include "career/career_art.h"
#include "career/record_book_art.h"
#include "common/picture_groups.h"
#include "tuning/tuning_art.h"
#include "ui/shell/start_layout.h"

namespace assetgen::art::career {

using namespace paint;

// Paints light at a reduced size, blurs it and adds it back at full size. Small scale keeps the
// blur cheap, and the additive blend means light only ever brightens. The size rounds up, so the
// scaled-back copy covers the whole image: an 801-wide image at shrink 2 gives a 401-wide layer,
// drawn 802 wide. Each call opens its own painter on `img`, so a caller's painter on the same
// image has to be ended first.
void AddLight(QImage& img, int shrink, int blurRadius, const std::function<void(QPainter&)>& paintFn) {
    QImage light = Canvas((img.width() + shrink - 1) / shrink, (img.height() + shrink - 1) / shrink);
    {
        // The painter is scoped so it finishes before the blur reads the layer. The 1/shrink scale
        // lets `paintFn` draw in full-size picture coordinates.
        QPainter p(&light);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(1.0 / shrink, 1.0 / shrink);
        paintFn(p);
    }
    Blur(light, blurRadius);
    QPainter p(&img);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    // The Plus mode adds the blurred colours onto what is there, so overlapping lights add up.
    // Smooth scaling hides the low resolution of the layer.
    p.drawImage(QRectF(0, 0, light.width() * shrink, light.height() * shrink), light);
}

// A four-cornered wedge from `from` to `to`, `startHalfWidth` wide at its start and `halfWidth` at
// its end, filled along its length with `colour` fading out.
void Beam(QPainter& p, QPointF from, QPointF to, double startHalfWidth, double halfWidth, QColor colour) {
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    // A zero-length beam would divide by zero in the normal below, so nothing is drawn.
    if (len <= 0) return;
    // Unit normal to the beam's direction; the corners sit this far out on either side.
    const QPointF n(-d.y() / len, d.x() / len);
    QPainterPath wedge;
    wedge.moveTo(from + n * startHalfWidth);
    wedge.lineTo(to + n * halfWidth);
    wedge.lineTo(to - n * halfWidth);
    wedge.lineTo(from - n * startHalfWidth);
    wedge.closeSubpath();
    QLinearGradient g(from, to);
    g.setColorAt(0.0, colour);
    // Opacity halves by 35% of the length and reaches zero at `to`, so the beam is brightest at
    // its source.
    g.setColorAt(0.35, WithAlpha(colour, colour.alpha() / 2));
    g.setColorAt(1.0, WithAlpha(colour, 0));
    p.fillPath(wedge, g);
}

// The socket is 2.5 px larger than the button on each side. Its rim is dark at the top and faintly
// light at the bottom, so it reads as sunk into the panel.
void ButtonSocket(QPainter& p, const QRectF& button) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF socket = button.adjusted(-2.5, -2.5, 2.5, 2.5);
    QLinearGradient rim(0, socket.top(), 0, socket.bottom());
    rim.setColorAt(0.0, QColor(0, 0, 0, 150));
    rim.setColorAt(1.0, QColor(255, 255, 255, 34));
    p.setPen(QPen(QBrush(rim), 1));
    p.setBrush(QColor(0x06, 0x07, 0x0a, 170));
    // The half-pixel inset puts the 1 px pen on pixel centres so the edge stays crisp.
    // save/restore keeps the caller's pen, brush and hints.
    p.drawRoundedRect(socket.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    p.restore();
}

// Fills `r` as a lit stage. Backdrop above `floorY`, floor below it, all clipped to a rounded
// rectangle. The save/restore pair drops the clip and every pen and brush change on return.
void CarStage(QPainter& p, const QRectF& r, double floorY) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(r, 4, 4);
    p.setClipPath(clip);
    QLinearGradient back(0, r.top(), 0, floorY);
    back.setColorAt(0.0, QColor(0x08, 0x0a, 0x0f));
    back.setColorAt(0.7, QColor(0x16, 0x1b, 0x25));
    back.setColorAt(1.0, QColor(0x26, 0x2d, 0x3b));
    // The backdrop gradient runs only down to the floor line, lightening towards it as if lit from
    // above.
    p.fillRect(QRectF(r.left(), r.top(), r.width(), floorY - r.top()), back);
    // Faint cyclorama seams behind the car.
    for (double x = r.left() + r.width() / 8; x < r.right(); x += r.width() / 4) {
        p.fillRect(QRectF(x, r.top(), 1, floorY - r.top()), QColor(0, 0, 0, 60));
        p.fillRect(QRectF(x + 1, r.top(), 1, floorY - r.top()), QColor(255, 255, 255, 7));
    }
    // The spotlight's cone from the rig above and the haze round it.
    const double cx = r.center().x();
    // The cone is 20 px wide at the rig and 92% of the stage's width at the floor.
    QPainterPath cone;
    cone.moveTo(cx - 10, r.top());
    cone.lineTo(cx + 10, r.top());
    cone.lineTo(cx + r.width() * 0.46, floorY);
    cone.lineTo(cx - r.width() * 0.46, floorY);
    cone.closeSubpath();
    QLinearGradient beam(0, r.top(), 0, floorY);
    beam.setColorAt(0.0, QColor(0xff, 0xf0, 0xd0, 60));
    beam.setColorAt(1.0, QColor(0xff, 0xf0, 0xd0, 10));
    p.fillPath(cone, beam);
    QRadialGradient haze(QPointF(cx, r.top()), r.width() * 0.4);
    haze.setColorAt(0.0, QColor(0xff, 0xf4, 0xe0, 56));
    haze.setColorAt(1.0, QColor(0xff, 0xf4, 0xe0, 0));
    p.fillRect(r, haze);
    // The pen stays off from here to the end, so the rig, its lamp and the pool on the floor below
    // are all drawn without outlines.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x30, 0x36, 0x44));
    p.drawRoundedRect(QRectF(cx - 16, r.top() - 3, 32, 7), 3, 3);
    p.setBrush(QColor(0xff, 0xf8, 0xe8));
    p.drawEllipse(QPointF(cx, r.top() + 3.5), 9, 1.5);
    // Glossy floor with the pool of light and the spot's reflection.
    QLinearGradient floor(0, floorY, 0, r.bottom());
    floor.setColorAt(0.0, QColor(0x34, 0x3b, 0x4b));
    floor.setColorAt(0.4, QColor(0x1c, 0x21, 0x2b));
    floor.setColorAt(1.0, QColor(0x0c, 0x0e, 0x13));
    p.fillRect(QRectF(r.left(), floorY, r.width(), r.bottom() - floorY), floor);
    p.save();
    p.translate(cx, floorY + 2);
    // A circle squashed to 16% of its height becomes the flat pool on the floor. With a 400 px
    // stage its radius of 180 px gives an ellipse about 29 px tall.
    p.scale(1.0, 0.16);
    QRadialGradient pool(QPointF(0, 0), r.width() * 0.45);
    pool.setColorAt(0.0, QColor(0xff, 0xf0, 0xd0, 80));
    pool.setColorAt(0.6, QColor(0xff, 0xe8, 0xc0, 30));
    pool.setColorAt(1.0, QColor(0xff, 0xe8, 0xc0, 0));
    p.setBrush(pool);
    p.drawEllipse(QPointF(0, 0), r.width() * 0.45, r.width() * 0.45);
    p.restore();
    QLinearGradient lip(r.left(), 0, r.right(), 0);
    lip.setColorAt(0.0, QColor(255, 255, 255, 0));
    lip.setColorAt(0.5, QColor(255, 255, 255, 50));
    lip.setColorAt(1.0, QColor(255, 255, 255, 0));
    // One-pixel highlight along the floor line, strongest in the middle.
    p.fillRect(QRectF(r.left(), floorY, r.width(), 1), lip);
    p.restore();
}

namespace {

// ---------------------------------------------------------------------------
// The blue evening over the strip.

constexpr int kW = 800, kH = 600;
// The vanishing point, which is also the horizon's height; `Ground` maps everything relative to
// it.
constexpr double kVanishX = 400, kHorizon = 300;

// The strip seen from behind the start line: X across (the camera's height is
// one unit, the track is ±1.13 wide), H up, s the nearness (1 at the picture's
// foot, 0 at the horizon).
QPointF Ground(double X, double H, double s) { return {kVanishX + 300 * s * X, kHorizon + 300 * s * (1 - H)}; }

// A band along the strip between two heights or two widths, from nearness s0 to s1.
QPainterPath Strip(QPointF a0, QPointF a1, double s0, double s1,
                   const std::function<QPointF(QPointF, double)>& at) {
    // Corners go a0 near-far, then a1 far-near, so the outline closes as one quadrilateral. `at`
    // decides what a0 and a1 mean: `flat` reads them as (X, 0), `XH` as (X, H).
    QPainterPath path;
    path.moveTo(at(a0, s0));
    path.lineTo(at(a0, s1));
    path.lineTo(at(a1, s1));
    path.lineTo(at(a1, s0));
    path.closeSubpath();
    return path;
}

// Adapter so `Strip` can take points given as (X, H) pairs.
QPointF XH(QPointF xh, double s) { return Ground(xh.x(), xh.y(), s); }

// A floodlight mast; `head` is in picture pixels, not strip units.
struct Mast {
    QPointF head;  // centre of the lamp bank
    double size;   // 1 for the nearest
    double tilt;   // the bank leans towards the track
};
// Two masts sit left of the vanishing point's x of 400 and two right of it. The left ones tilt
// positive and the right ones negative.
constexpr Mast kMasts[] = {
    {{112, 122}, 1.0, 0.16}, {{268, 212}, 0.52, 0.12}, {{690, 134}, 0.9, -0.16}, {{540, 218}, 0.46, -0.12}};

// Sky gradient above the horizon, banded cloud, stars and a dusk line. Drawn first, because
// everything else paints over it.
void PaintSky(QImage& img) {
    {
        // This painter is scoped so it ends before `Modulate` works on the image's pixels.
        QPainter p(&img);
        QLinearGradient sky(0, 0, 0, kHorizon);
        sky.setColorAt(0.0, QColor(0x04, 0x07, 0x12));
        sky.setColorAt(0.3, QColor(0x08, 0x11, 0x2a));
        sky.setColorAt(0.7, QColor(0x10, 0x26, 0x55));
        sky.setColorAt(0.93, QColor(0x1c, 0x3e, 0x7c));
        sky.setColorAt(1.0, QColor(0x2a, 0x50, 0x8e));
        p.fillRect(QRectF(0, 0, kW, kHorizon), sky);
    }
    // Thin evening cloud in long bands, lit from below by the town and the track.
    Modulate(img, QRect(0, 60, kW, int(kHorizon) - 60), [](int x, int y) {
        const float band = Fbm(x / 160.0f, y / 18.0f, 5, 7101);
        // Only where the noise passes 0.5 is there cloud, reaching full strength at about 0.83.
        // That leaves long bands with clear sky between them.
        const float c = std::clamp((band - 0.5f) * 3.0f, 0.0f, 1.0f);
        // Cloud is absent at y 60 and grows to full by y 260, so it is brightest just above the
        // horizon: at most 20.
        const float lift = std::clamp((y - 60.0f) / 200.0f, 0.0f, 1.0f);
        return c * 20.0f * lift;
    });
    // Stars, thinning towards the glow; the band under the logo is left quieter.
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng(7102);
    for (int i = 0; i < 170; ++i) {
        // Raising the draw to the power 1.6 packs stars towards the top. Their brightness falls
        // with height: at y 130 it is half of what it is at the top.
        const double x = rng.Uniform(0, kW), y = std::pow(rng.Uniform(), 1.6) * 230;
        // Stars inside this box, the area the logo covers, get 45% of their brightness.
        const bool underLogo = y > 8 && y < 86 && x > 16 && x < 784;
        double a = rng.Uniform(30, 150) * (1 - y / 260);
        if (underLogo) a *= 0.45;
        // About 8% of the stars are drawn larger.
        const double r = rng.Uniform() < 0.08 ? 1.1 : 0.6;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xd8, 0xe4, 0xff, int(a)));
        p.drawEllipse(QPointF(x, y), r, r);
    }
    // A last warm line of dusk right on the horizon, and the town's glow.
    QLinearGradient dusk(0, kHorizon - 40, 0, kHorizon);
    dusk.setColorAt(0.0, QColor(0xf5, 0xa6, 0x23, 0));
    dusk.setColorAt(1.0, QColor(0xf5, 0x90, 0x40, 40));
    p.fillRect(QRectF(0, kHorizon - 40, kW, 40), dusk);
}

// Draws onto the caller's painter; `StartBackground` calls it after the masts, so the treeline
// hides their feet.
void PaintHorizon(QPainter& p) {
    // Far treeline and low buildings at the strip's end.
    QPainterPath trees;
    trees.moveTo(0, kHorizon + 2);
    for (int x = 0; x <= kW; x += 4) {
        // A height sample every 4 px; within 60 px of the centre the line rises 2 px more, for the
        // buildings at the strip's end.
        const double h = 4 + Fbm(x / 30.0f, 0.5f, 3, 7103) * 12 + (std::abs(x - 400) < 60 ? 2 : 0);
        trees.lineTo(x, kHorizon - h);
    }
    // The outline closes 2 px below the horizon so no gap shows where the track begins.
    trees.lineTo(kW, kHorizon + 2);
    trees.closeSubpath();
    p.fillPath(trees, QColor(0x08, 0x0e, 0x1e));
    // Little windows and road lights along it.
    Rng rng(7104);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 60; ++i) {
        // The lights are scattered only across the middle half, from x 200 to 600, and 1 to 6 px
        // above the horizon.
        const double x = rng.Uniform(200, 600), y = kHorizon - rng.Uniform(1, 6);
        const bool warm = rng.Uniform() < 0.6;
        p.setBrush(warm ? QColor(0xff, 0xc0, 0x60, rng.Int(60, 160)) : QColor(0xc8, 0xd8, 0xff, rng.Int(40, 120)));
        p.drawRect(QRectF(x, y, 1.2, 1));
    }
}

// A grandstand along one side of the strip (side -1 left, +1 right).
void PaintStand(QImage& img, int side, double sFar, double rearH, uint32_t seed) {
    // Strip units: the seating starts 1.34 out from the centre line, just beyond the apron's 1.2
    // edge, and reaches 3.6. `side` flips both.
    const double front = 1.34 * side, rear = 3.6 * side;
    // A nearness past 1 runs the stand off the picture's foot, so its near end is never seen.
    const double sNear = 1.6;
    // `t` goes across the stand from front (0) to rear (1). The height climbs from the 0.16 front
    // wall to `rearH`, giving the raked seating.
    auto face = [&](double t, double s) { return Ground(front + (rear - front) * t, 0.16 + (rearH - 0.16) * t, s); };
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The seating's face, lighter at the front rows where the floodlights fall.
    QPainterPath seats;
    seats.moveTo(face(0, sFar));
    seats.lineTo(face(1, sFar));
    seats.lineTo(face(1, sNear));
    seats.lineTo(face(0, sNear));
    seats.closeSubpath();
    QLinearGradient g(face(0, 0.5), face(1, 0.5));
    g.setColorAt(0.0, QColor(0x26, 0x30, 0x46));
    g.setColorAt(1.0, QColor(0x10, 0x16, 0x26));
    p.fillPath(seats, g);
    // The low front wall under the first row, where the seating meets the apron.
    p.fillPath(Strip(QPointF(front, 0), QPointF(front, 0.16), sFar, sNear, XH), QColor(0x0a, 0x0e, 0x18));
    p.setPen(QPen(QColor(0x8a, 0xa4, 0xd8, 60), 1.0));
    p.drawLine(face(0, sFar), face(1, sFar));
    // Rows of seats: lines running to the vanishing point.
    for (int row = 1; row < 22; ++row) {
        const double t = row / 22.0;
        p.setPen(QPen(QColor(0, 0, 0, 90), 1.0));
        p.drawLine(face(t, sFar), face(t, sNear));
        p.setPen(QPen(QColor(0x9a, 0xb0, 0xe0, 20), 1.0));
        p.drawLine(face(t + 0.012, sFar), face(t + 0.012, sNear));
    }
    // Aisles down the stand.
    for (double s = sFar + 0.06; s < sNear; s *= 1.45) {
        // The pen widens with nearness, never under 1 px.
        p.setPen(QPen(QColor(0x0a, 0x0e, 0x18, 150), std::max(1.0, 4 * s)));
        p.drawLine(face(0, s), face(1, s));
    }
    // The crowd: tiny dots of shirts and faces.
    Rng rng(seed);
    p.setPen(Qt::NoPen);
    const QColor shirts[] = {QColor(0x8a, 0x90, 0xa0), QColor(0xa0, 0x40, 0x30), QColor(0x40, 0x60, 0xa0),
                             QColor(0xc0, 0xa0, 0x60), QColor(0x60, 0x66, 0x70), QColor(0xd0, 0xd0, 0xd0)};
    for (int i = 0; i < 1800; ++i) {
        const double t = rng.Uniform(0.02, 0.98);
        // The power 1.8 puts more people towards the far end, where they are small and crowd
        // together.
        const double s = sFar + std::pow(rng.Uniform(), 1.8) * (sNear - sFar);
        const QPointF at = face(t, s);
        // Dots off either side of the picture are skipped, though they still take their draws from
        // the generator.
        if (at.x() < -4 || at.x() > kW + 4) continue;
        const double r = std::max(0.4, 1.8 * s);
        const QColor c = shirts[rng.Int(0, 5)];
        // Faces fade towards the rear rows and with distance. At t 0 and nearness 0.4 the alpha is
        // 70; far away it is scaled down by 2.5 × nearness.
        p.setBrush(WithAlpha(c, int((25 + 45 * (1 - t)) * std::min(1.0, s * 2.5))));
        p.drawEllipse(at, r, r * 1.3);
    }
    // The roof over the back rows and the lamps under its front edge.
    const double roofFront = front + (rear - front) * 0.45, roofH = rearH + 0.5;
    QPainterPath roof;
    roof.moveTo(Ground(roofFront, roofH, sFar));
    roof.lineTo(Ground(rear * 1.05, roofH + 0.15, sFar));
    roof.lineTo(Ground(rear * 1.05, roofH + 0.15, sNear));
    roof.lineTo(Ground(roofFront, roofH, sNear));
    roof.closeSubpath();
    QLinearGradient rg(Ground(roofFront, roofH, 0.3), Ground(rear, roofH + 0.15, 0.3));
    rg.setColorAt(0.0, QColor(0x1a, 0x22, 0x34));
    rg.setColorAt(1.0, QColor(0x0a, 0x0e, 0x18));
    p.fillPath(roof, rg);
    p.setPen(QPen(QColor(0x6a, 0x80, 0xb0, 110), 1.0));
    p.drawLine(Ground(roofFront, roofH, sFar), Ground(roofFront, roofH, sNear));
    // Columns holding the roof up.
    for (double s = sFar + 0.03; s < sNear; s *= 1.6) {
        p.setPen(QPen(QColor(0x0a, 0x0e, 0x18), std::max(1.0, 3 * s)));
        p.drawLine(Ground(roofFront, roofH, s), face(0.45, s));
    }
    p.setPen(Qt::NoPen);
    // A lamp every factor of 1.22 under the roof's front edge, growing with nearness but kept at
    // least 0.8 by 0.6 px.
    for (double s = sFar + 0.02; s < sNear; s *= 1.22) {
        const QPointF at = Ground(roofFront, roofH - 0.02, s);
        p.setBrush(QColor(0xff, 0xe8, 0xc0, 200));
        p.drawEllipse(at, std::max(0.8, 3.0 * s), std::max(0.6, 1.6 * s));
    }
}

// For each mast, a tapering lattice tower and a tilted bank of twelve lamps. `k` scales it all, so
// the far masts are smaller.
void PaintMastStructure(QPainter& p) {
    for (const Mast& m : kMasts) {
        const double k = m.size;
        // Lattice mast down behind the stand.
        const QPointF top = m.head + QPointF(0, 16 * k);
        // The foot leans outward, away from the centre line, and ends 40 px below the horizon; the
        // stands painted later cover it.
        const QPointF foot(m.head.x() + (m.head.x() < 400 ? -30 : 30) * k, kHorizon + 40);
        QLinearGradient mg(top.x() - 4 * k, 0, top.x() + 4 * k, 0);
        mg.setColorAt(0.0, QColor(0x10, 0x16, 0x24));
        mg.setColorAt(0.5, QColor(0x30, 0x3a, 0x50));
        mg.setColorAt(1.0, QColor(0x0a, 0x0e, 0x18));
        QPainterPath mast;
        mast.moveTo(top + QPointF(-2.5 * k, 0));
        mast.lineTo(top + QPointF(2.5 * k, 0));
        mast.lineTo(foot + QPointF(5 * k, 0));
        mast.lineTo(foot + QPointF(-5 * k, 0));
        mast.closeSubpath();
        p.fillPath(mast, mg);
        p.setPen(QPen(QColor(0x06, 0x09, 0x12, 150), 0.8));
        const double len = foot.y() - top.y();
        // The step and each brace's span are given in pixels (14k and 7k) and turned into
        // fractions of the mast's length.
        for (double t = 0.05; t < 1; t += 14 * k / len) {
            const QPointF a = top + (foot - top) * t, b = top + (foot - top) * (t + 7 * k / len);
            // The half-width grows from 2.5k at the top to 5k at the foot, following the tower's
            // taper.
            const double w0 = 2.5 * k + 2.5 * k * t, w1 = 2.5 * k + 2.5 * k * (t + 7 * k / len);
            p.drawLine(a - QPointF(w0, 0), b + QPointF(w1, 0));
            p.drawLine(a + QPointF(w0, 0), b - QPointF(w1, 0));
        }
        // The lamp bank: a frame of four by three lamps, leaning to the track.
        p.save();
        p.translate(m.head);
        // 57.3 turns the radian tilt into the degrees `rotate` takes: a tilt of 0.16 is about 9.2
        // degrees.
        p.rotate(m.tilt * 57.3);
        const QRectF bank(-26 * k, -14 * k, 52 * k, 28 * k);
        p.setPen(QPen(QColor(0x04, 0x06, 0x0c), 1.2 * k));
        p.setBrush(QColor(0x14, 0x1a, 0x28));
        p.drawRect(bank.adjusted(-2 * k, -2 * k, 2 * k, 2 * k));
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c) {
                // Lamp centres sit in the middles of a 4 × 3 grid over the bank.
                const QPointF lc(bank.left() + (c + 0.5) * bank.width() / 4, bank.top() + (r + 0.5) * bank.height() / 3);
                QRadialGradient lamp(lc, 5.5 * k);
                lamp.setColorAt(0.0, QColor(0xff, 0xff, 0xff));
                lamp.setColorAt(0.5, QColor(0xe8, 0xf0, 0xff));
                lamp.setColorAt(1.0, QColor(0x90, 0xa8, 0xe0));
                p.setPen(Qt::NoPen);
                p.setBrush(lamp);
                p.drawEllipse(lc, 5.2 * k, 3.8 * k);
            }
        p.restore();
    }
}

// Everything here is placed with `Ground` in strip units, so the lanes, lines and walls all meet
// at the vanishing point.
void PaintTrack(QImage& img) {
    const QRect ground(0, int(kHorizon), kW, kH - int(kHorizon));
    {
        QPainter p(&img);
        QLinearGradient g(0, kHorizon, 0, kH);
        g.setColorAt(0.0, QColor(0x22, 0x2e, 0x48));
        g.setColorAt(0.25, QColor(0x16, 0x1c, 0x2c));
        g.setColorAt(1.0, QColor(0x0e, 0x11, 0x19));
        p.fillRect(ground, g);
    }
    // Asphalt grain, growing with nearness.
    Modulate(img, ground, [](int x, int y) {
        // Inverts `Ground` at H 0: y = 300 + 300s, so s = (y − 300)/300. The floor of 0.02 keeps
        // the divisions below finite at the horizon.
        const float s = std::max(0.02f, float((y - kHorizon) / 300.0));
        // Turning x back into track units makes the grain's pattern stretch with perspective,
        // coarse near and fine far away.
        const float X = float((x - kVanishX) / (300.0 * s));
        return (Fbm(X * 4.0f, 12.0f / s, 4, 7105) - 0.5f) * 14.0f + (Rand01(x, y, 7106) - 0.5f) * 9.0f * s;
    });
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // sNear past 1 carries the bands past the picture's foot. sFar is nearly 0, so they run almost
    // to the vanishing point.
    const double sNear = 1.1, sFar = 0.002;
    auto flat = [](QPointF xy, double s) { return Ground(xy.x(), 0, s); };
    // The concrete launch pad nearest the start, lighter than the asphalt.
    QPainterPath pad = Strip(QPointF(-1.13, 0), QPointF(1.13, 0), 0.55, sNear, flat);
    QLinearGradient pg(0, Ground(0, 0, 0.55).y(), 0, kH);
    pg.setColorAt(0.0, QColor(0x8a, 0x9a, 0xb8, 30));
    pg.setColorAt(1.0, QColor(0x8a, 0x9a, 0xb8, 18));
    p.fillPath(pad, pg);
    // Rubber laid down in each lane's launch groove.
    for (double lane : {-0.57, 0.57})
        for (double wheel : {-0.2, 0.2}) {
            const double c = lane + wheel;
            QPainterPath groove = Strip(QPointF(c - 0.09, 0), QPointF(c + 0.09, 0), 0.12, sNear, flat);
            QLinearGradient rg(0, Ground(0, 0, 0.12).y(), 0, kH);
            rg.setColorAt(0.0, QColor(0, 0, 0, 0));
            rg.setColorAt(0.5, QColor(0, 0, 0, 70));
            rg.setColorAt(1.0, QColor(0, 0, 0, 110));
            p.fillPath(groove, rg);
        }
    // Lane edge lines, white and fading into the distance.
    for (double x : {-1.1, -0.06, 0.06, 1.1}) {
        QPainterPath line = Strip(QPointF(x - 0.012, 0), QPointF(x + 0.012, 0), sFar, sNear, flat);
        QLinearGradient lg(0, kHorizon, 0, kH);
        lg.setColorAt(0.0, QColor(0xd8, 0xe0, 0xf0, 30));
        lg.setColorAt(1.0, QColor(0xd8, 0xe0, 0xf0, 110));
        p.fillPath(line, lg);
    }
    // The chequered start band across both lanes.
    const double s0 = 0.6, s1 = 0.64;
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 24; ++col) {
            // Only squares whose row and column sum is even are filled, so the two rows of 24 give
            // 24 white squares in a chequer.
            if ((row + col) % 2) continue;
            // Each column is 2.2/24 wide, spanning −1.1 to 1.1; column 0 runs from −1.1 to about
            // −1.008.
            const double xa = -1.1 + col * 2.2 / 24, xb = xa + 2.2 / 24;
            const double sa = s0 + (s1 - s0) * row / 2, sb = s0 + (s1 - s0) * (row + 1) / 2;
            QPainterPath sq;
            sq.moveTo(Ground(xa, 0, sa));
            sq.lineTo(Ground(xb, 0, sa));
            sq.lineTo(Ground(xb, 0, sb));
            sq.lineTo(Ground(xa, 0, sb));
            sq.closeSubpath();
            p.fillPath(sq, QColor(0xe0, 0xe6, 0xf0, 95));
        }
    // Concrete walls along both sides and the low barrier between the lanes.
    auto wall = [&](double x0, double x1, double h, QColor face, QColor top) {
        auto side = [&](QPointF xh, double s) { return Ground(xh.x(), xh.y(), s); };
        // The face nearer the centre line is the one seen from the track. For the left wall, −1.2
        // to −1.15, that is −1.15.
        const double inner = std::abs(x0) < std::abs(x1) ? x0 : x1;
        // Fills the inner face from the ground to height `h`, then the top across both x values,
        // then a thin light lip along the top edge of the face.
        p.fillPath(Strip(QPointF(inner, 0), QPointF(inner, h), sFar, sNear, side), face);
        p.fillPath(Strip(QPointF(x0, h), QPointF(x1, h), sFar, sNear, side), top);
        QPainterPath lip = Strip(QPointF(inner, h), QPointF(inner, h - 0.012), sFar, sNear, side);
        p.fillPath(lip, QColor(0xff, 0xff, 0xff, 40));
    };
    wall(-1.2, -1.15, 0.14, QColor(0x3a, 0x46, 0x60), QColor(0x5a, 0x66, 0x80));
    wall(1.15, 1.2, 0.14, QColor(0x32, 0x3e, 0x58), QColor(0x5a, 0x66, 0x80));
    // An amber band painted along the walls.
    for (double x : {-1.15, 1.15}) {
        QPainterPath band = Strip(QPointF(x, 0.09), QPointF(x, 0.115), sFar, sNear, XH);
        p.fillPath(band, QColor(0xf5, 0xa6, 0x23, 120));
    }
    // The centre barrier: faces at −0.02 and +0.02 in different shades, then the top between them
    // at 0.08.
    p.fillPath(Strip(QPointF(-0.02, 0), QPointF(-0.02, 0.08), sFar, sNear, XH), QColor(0x48, 0x54, 0x6e));
    p.fillPath(Strip(QPointF(0.02, 0), QPointF(0.02, 0.08), sFar, sNear, XH), QColor(0x30, 0x3a, 0x52));
    p.fillPath(Strip(QPointF(-0.02, 0.08), QPointF(0.02, 0.08), sFar, sNear, XH), QColor(0x6a, 0x76, 0x90));
    // Ground beyond the walls, under the stands.
    for (int side : {-1, 1}) {
        // Dark ground from the wall's outer side at 1.2 out to 1.36. This passes under the stands'
        // front at 1.34, which `StartBackground` paints afterwards.
        QPainterPath apron = Strip(QPointF(1.2 * side, 0), QPointF(1.36 * side, 0), sFar, sNear, flat);
        p.fillPath(apron, QColor(0x0c, 0x10, 0x1a));
    }
}

// Four additive passes over the finished scene, so the glows also brighten the stands and the
// track.
void PaintLights(QImage& img) {
    // Glow round every lamp bank, the town's haze on the horizon and the light on the track.
    AddLight(img, 2, 10, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        QRadialGradient town(QPointF(kVanishX, kHorizon), 380);
        town.setColorAt(0.0, QColor(0x70, 0x90, 0xd0, 120));
        town.setColorAt(0.4, QColor(0x30, 0x50, 0x90, 50));
        town.setColorAt(1.0, QColor(0x10, 0x20, 0x40, 0));
        p.save();
        // Translating to the centre, scaling and translating back squashes the circle to 35% of
        // its height without moving its centre.
        p.translate(kVanishX, kHorizon);
        p.scale(1.0, 0.35);
        p.translate(-kVanishX, -kHorizon);
        p.setBrush(town);
        p.drawEllipse(QPointF(kVanishX, kHorizon), 380, 380);
        p.restore();
        for (const Mast& m : kMasts) {
            // The glow's radius is 120 px for the nearest mast and shrinks with `size`.
            QRadialGradient g(m.head, 120 * m.size);
            g.setColorAt(0.0, QColor(0xc0, 0xd4, 0xff, 200));
            g.setColorAt(0.2, QColor(0x80, 0xa0, 0xe0, 70));
            g.setColorAt(1.0, QColor(0x40, 0x60, 0xa0, 0));
            p.setBrush(g);
            p.drawEllipse(m.head, 120 * m.size, 120 * m.size);
        }
        // The light pooled on the track surface.
        const QPointF poolAt(kVanishX, kHorizon + 110);
        QRadialGradient pool(poolAt, 260);
        pool.setColorAt(0.0, QColor(0x60, 0x78, 0xb0, 50));
        pool.setColorAt(1.0, QColor(0x60, 0x78, 0xb0, 0));
        p.save();
        p.translate(poolAt);
        p.scale(1.0, 0.4);
        p.translate(-poolAt);
        p.setBrush(pool);
        p.drawEllipse(poolAt, 260, 260);
        p.restore();
    });
    // Shafts of light through the evening haze, fanning down onto the strip.
    AddLight(img, 2, 3, [](QPainter& p) {
        for (const Mast& m : kMasts) {
            // Beams from a mast left of the centre fan towards the right, and the other way round.
            const double dir = m.head.x() < kVanishX ? 1 : -1;
            for (int i = 0; i < 5; ++i) {
                // Five targets per mast, 70 px × size × 1.4 apart across and 40 px × size apart
                // down. A mast of size 1 aims at points from 168 px on one side of the centre to
                // 224 px on the other.
                const QPointF to(kVanishX + dir * (-120 + i * 70) * m.size * 1.4, kHorizon + 80 + i * 40 * m.size);
                // Nearer masts give wider, stronger beams. The alpha is 34 × size + 10: 44 at size
                // 1, 25 at 0.46.
                Beam(p, m.head, to, 10 * m.size, 40 + 26 * m.size, QColor(0xa8, 0xc0, 0xf0, int(34 * m.size + 10)));
            }
        }
    });
    // Long flares across the brightest banks, as a lens draws them.
    AddLight(img, 1, 1, [](QPainter& p) {
        for (const Mast& m : kMasts) {
            QLinearGradient flare(m.head.x() - 180 * m.size, 0, m.head.x() + 180 * m.size, 0);
            flare.setColorAt(0.0, QColor(0x80, 0xa0, 0xff, 0));
            flare.setColorAt(0.5, QColor(0xc0, 0xd8, 0xff, 110));
            flare.setColorAt(1.0, QColor(0x80, 0xa0, 0xff, 0));
            p.fillRect(QRectF(m.head.x() - 180 * m.size, m.head.y() - 0.8, 360 * m.size, 1.6), flare);
        }
    });
    // The trails of a run's tail lights down both lanes, long exposed.
    AddLight(img, 1, 1, [](QPainter& p) {
        struct Trail { double x; QColor c; };
        const Trail trails[] = {{-0.74, QColor(0xe8, 0x41, 0x2c, 70)}, {-0.42, QColor(0xe8, 0x41, 0x2c, 70)},
                                {0.42, QColor(0xf5, 0xa6, 0x23, 64)}, {0.74, QColor(0xf5, 0xa6, 0x23, 64)}};
        for (const Trail& t : trails) {
            QPainterPath path;
            // Each trail is a thin quad at tail-light height 0.09, from nearness 0.03 to 1.1. Its
            // half-width grows from 0.01 to 0.04 units towards the viewer.
            const double sa = 0.03, sb = 1.1, h = 0.09, half = 0.01;
            path.moveTo(Ground(t.x - half, h, sa));
            path.lineTo(Ground(t.x - half * 4, h, sb));
            path.lineTo(Ground(t.x + half * 4, h, sb));
            path.lineTo(Ground(t.x + half, h, sa));
            path.closeSubpath();
            QLinearGradient g(Ground(t.x, h, sa), Ground(t.x, h, sb));
            g.setColorAt(0.0, WithAlpha(t.c, 0));
            g.setColorAt(0.4, t.c);
            // Invisible at the far end, full at 40% of the way and a third of full at the near
            // end.
            g.setColorAt(1.0, WithAlpha(t.c, t.c.alpha() / 3));
            p.fillPath(path, g);
        }
    });
}

void PaintHaze(QImage& img) {
    // Only rows 170 to 400 are touched, around the horizon.
    Modulate(img, QRect(0, 170, kW, 230), [](int x, int y) {
        // Weight 1 on the horizon, falling to 0 at 115 px above or below it. Squaring it below
        // keeps the haze tight to the line.
        const float band = 1.0f - std::min(1.0f, std::abs(y - float(kHorizon)) / 115.0f);
        const float f = Fbm(x / 120.0f, y / 30.0f, 4, 7107);
        // Subtracting 0.35 leaves the noise mostly above zero, so the haze mostly lightens.
        return band * band * (f - 0.35f) * 26.0f;
    });
}

void PaintFoot(QImage& img) {
    QPainter p(&img);
    // Darker towards the foot so the widgets read, and the corners closed in.
    QLinearGradient foot(0, kHorizon + 40, 0, kH);
    foot.setColorAt(0.0, QColor(0x02, 0x04, 0x0a, 0));
    foot.setColorAt(0.6, QColor(0x02, 0x04, 0x0a, 120));
    foot.setColorAt(1.0, QColor(0x02, 0x04, 0x0a, 200));
    p.fillRect(QRectF(0, kHorizon + 40, kW, kH - kHorizon - 40), foot);
    // The vignette is centred a little above the middle and reaches 72% of the width, so only the
    // corners get the full darkening.
    QRadialGradient v(QPointF(kW * 0.5, kH * 0.42), kW * 0.72);
    v.setColorAt(0.0, QColor(0, 0, 0, 0));
    v.setColorAt(0.65, QColor(0, 0, 0, 30));
    v.setColorAt(1.0, QColor(0, 0, 0, 150));
    p.fillRect(img.rect(), v);
}

// ---------------------------------------------------------------------------
// The loading panel.

namespace start = kirivo::ui::start_layout;

// A tachometer face of radius `r` centred on `c`, with bezel, 0–9 scale, red zone, shift lamp,
// needle and glass. It saves and restores the painter.
void PaintRevCounter(QPainter& p, QPointF c, double r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    DrawSoftShadow(p, QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), r, 5, 120, 2);
    // Chrome bezel and the black face.
    QLinearGradient bezel(c.x() - r, c.y() - r, c.x() + r, c.y() + r);
    bezel.setColorAt(0.0, QColor(0xe8, 0xee, 0xf8));
    bezel.setColorAt(0.35, QColor(0x70, 0x7a, 0x8c));
    bezel.setColorAt(0.6, QColor(0x2a, 0x30, 0x3c));
    bezel.setColorAt(1.0, QColor(0xa0, 0xaa, 0xbc));
    p.setPen(Qt::NoPen);
    p.setBrush(bezel);
    p.drawEllipse(c, r, r);
    // The face sits 4 px inside the bezel.
    const double face = r - 4;
    QRadialGradient fg(c - QPointF(0, face * 0.4), face * 1.3);
    fg.setColorAt(0.0, QColor(0x22, 0x28, 0x34));
    fg.setColorAt(1.0, QColor(0x06, 0x07, 0x0a));
    p.setBrush(fg);
    p.drawEllipse(c, face, face);
    // Scale from 0 to 9 over 270 degrees, the top of it in red.
    const double a0 = 225, sweep = 270;
    auto at = [&](double value, double rad) {
        // Maps 0–9 to 225° down to −45°, clockwise. 0 is lower left, 4.5 straight up, 9 lower
        // right; y is negated because screen y runs down.
        const double a = (a0 - sweep * value / 9.0) * tuning::kPi / 180;
        return c + QPointF(std::cos(a) * rad, -std::sin(a) * rad);
    };
    QPen redArc(QColor(0xe8, 0x41, 0x2c), 4, Qt::SolidLine, Qt::FlatCap);
    p.setPen(redArc);
    p.setBrush(Qt::NoBrush);
    const QRectF arcBox(c.x() - face + 6, c.y() - face + 6, 2 * (face - 6), 2 * (face - 6));
    // `drawArc` takes 1/16 degrees, counter-clockwise. It starts at −45° (value 9) and spans 60°,
    // two ninths of 270, up to 15°, which is value 7: the same zone the red ticks and numbers use.
    p.drawArc(arcBox, int((a0 - sweep * 9.0 / 9.0) * 16), int(sweep * 2.0 / 9.0 * 16));
    // Thirty-seven ticks at quarter steps from 0 to 9; every fourth, the whole numbers, is longer
    // and heavier.
    for (int i = 0; i <= 36; ++i) {
        const double v = i / 4.0;
        const bool major = i % 4 == 0;
        p.setPen(QPen(v >= 7 ? kRed : kText, major ? 1.6 : 0.8));
        p.drawLine(at(v, face - 3), at(v, face - (major ? 10 : 6)));
    }
    // The number font scales with the gauge, giving size 10 at `r` 50.
    p.setFont(UiFont(int(r * 0.2), true));
    for (int i = 0; i <= 9; ++i) {
        const QPointF t = at(i, face - 18);
        p.setPen(i >= 7 ? kRed : kDimText);
        p.drawText(QRectF(t.x() - 8, t.y() - 6, 16, 12), Qt::AlignCenter, QString::number(i));
    }
    // A shift light in the face, lit amber.
    const QPointF lamp = c + QPointF(0, face * 0.42);
    QRadialGradient lg(lamp, 6);
    lg.setColorAt(0.0, QColor(0xff, 0xf0, 0xb0));
    lg.setColorAt(0.5, kAmber);
    lg.setColorAt(1.0, QColor(0x80, 0x40, 0x00));
    p.setPen(QPen(QColor(0, 0, 0, 200), 0.8));
    p.setBrush(lg);
    p.drawEllipse(lamp, 4.5, 4.5);
    // The needle near the red line, and its hub.
    const QPointF tip = at(6.6, face - 6);
    const QPointF dir = (tip - c) / std::hypot(tip.x() - c.x(), tip.y() - c.y());
    const QPointF n(-dir.y(), dir.x());
    QPainterPath needle;
    // The tail runs 10 px back past the hub. The needle tapers from 4.4 px there to 1.2 px at the
    // tip, and its shadow is the same path moved 1.5 px.
    needle.moveTo(c - dir * 10 + n * 2.2);
    needle.lineTo(tip + n * 0.6);
    needle.lineTo(tip - n * 0.6);
    needle.lineTo(c - dir * 10 - n * 2.2);
    needle.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 120));
    p.drawPath(needle.translated(1.5, 1.5));
    QLinearGradient ng(c, tip);
    ng.setColorAt(0.0, QColor(0xc0, 0x30, 0x18));
    ng.setColorAt(1.0, QColor(0xff, 0x70, 0x40));
    p.setBrush(ng);
    p.drawPath(needle);
    QRadialGradient hub(c - QPointF(1.5, 1.5), 7);
    hub.setColorAt(0.0, QColor(0x9a, 0xa4, 0xb8));
    hub.setColorAt(1.0, QColor(0x14, 0x18, 0x20));
    p.setBrush(hub);
    p.drawEllipse(c, 5.5, 5.5);
    // Glass: a soft reflection over the upper half.
    QPainterPath glass;
    glass.addEllipse(c, face, face);
    QPainterPath cut;
    // Cutting a larger ellipse, pushed down and right, from the face leaves a crescent on the
    // upper left for the reflection.
    cut.addEllipse(c + QPointF(face * 0.25, face * 0.55), face * 1.25, face * 1.05);
    QLinearGradient gl(c.x(), c.y() - face, c.x(), c.y());
    gl.setColorAt(0.0, QColor(255, 255, 255, 46));
    gl.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillPath(glass.subtracted(cut), gl);
    p.restore();
}

// Five start lamps in a black housing: three ambers lit and waiting.
void PaintStartLamps(QImage& img, const QRectF& r) {
    const int count = 5;
    // Lamp centres sit one pitch apart. Their radius is 36% of the smaller of pitch and height, so
    // the 150 × 20 housing `LoadingPanel` uses gives a pitch of 30 and a radius of 7.2.
    const double pitch = r.width() / count, rad = std::min(pitch, r.height()) * 0.36;
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        DrawSoftShadow(p, r, r.height() / 2, 4, 110, 2);
        QLinearGradient housing(0, r.top(), 0, r.bottom());
        housing.setColorAt(0.0, QColor(0x2a, 0x30, 0x3c));
        housing.setColorAt(0.5, QColor(0x0e, 0x10, 0x15));
        housing.setColorAt(1.0, QColor(0x1a, 0x1e, 0x26));
        p.setPen(QPen(QColor(0x4a, 0x54, 0x6a), 1));
        p.setBrush(housing);
        p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
        for (int i = 0; i < count; ++i) {
            const QPointF c(r.left() + (i + 0.5) * pitch, r.center().y());
            const bool lit = i < 3;
            QRadialGradient g(c - QPointF(rad * 0.3, rad * 0.3), rad * 1.2);
            if (lit) {
                g.setColorAt(0.0, QColor(0xff, 0xf4, 0xc8));
                g.setColorAt(0.4, kAmber);
                g.setColorAt(1.0, QColor(0x8a, 0x44, 0x04));
            } else {
                g.setColorAt(0.0, QColor(0x40, 0x30, 0x20));
                g.setColorAt(1.0, QColor(0x10, 0x0c, 0x08));
            }
            p.setPen(QPen(QColor(0, 0, 0, 220), 1.2));
            p.setBrush(g);
            p.drawEllipse(c, rad, rad);
        }
    }
    // The added glow goes only round the three lit lamps, at 1.5 times their radius.
    AddLight(img, 1, 3, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 3; ++i) {
            const QPointF c(r.left() + (i + 0.5) * pitch, r.center().y());
            p.setBrush(QColor(0xf5, 0x90, 0x10, 120));
            p.drawEllipse(c, rad * 1.5, rad * 1.5);
        }
    });
}

}  // namespace

// The order sets what covers what. Sky first, then masts behind the treeline, then the track. The
// stands go over the track's edges and the mast feet. Haze, added light and the darkened foot come
// last, over everything.
QImage StartBackground() {
    QImage img(kW, kH, QImage::Format_ARGB32_Premultiplied);
    img.fill(kNight);
    PaintSky(img);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        PaintMastStructure(p);
        PaintHorizon(p);
    }
    PaintTrack(img);
    // The two stands differ in where they start and how high their rear is, so the view is not
    // mirror-even.
    PaintStand(img, -1, 0.13, 1.45, 7110);
    PaintStand(img, 1, 0.16, 1.25, 7111);
    PaintHaze(img);
    PaintLights(img);
    PaintFoot(img);
    return img;
}

QImage LoadingPanel() {
    // The size comes from the start screen's layout, with the panel drawn at the origin.
    const QRectF r(QPointF(0, 0), QSizeF(start::kLoadingPanel.size()));
    QImage img(r.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(0x0b, 0x10, 0x1c));
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF box = r.adjusted(0.5, 0.5, -0.5, -0.5);
        QLinearGradient fill(0, 0, 0, r.height());
        fill.setColorAt(0.0, QColor(0x28, 0x30, 0x40));
        fill.setColorAt(0.4, QColor(0x1e, 0x24, 0x30));
        fill.setColorAt(1.0, QColor(0x15, 0x19, 0x22));
        p.setPen(QPen(kBorder, 1));
        p.setBrush(fill);
        p.drawRoundedRect(box, 6, 6);
    }
    // Fine diagonal weave over the panel, as carbon under lacquer.
    Modulate(img, r.toRect().adjusted(2, 2, -2, -2), [](int x, int y) {
        // The two diagonals give cells 3 px wide. The + 600 keeps x − y from going negative as
        // long as y stays under x + 600, so the division and remainder do not turn over at zero.
        const int u = (x + y) / 3, v = (x - y + 600) / 3;
        const float weave = ((u + v / 2) % 2) ? 3.0f : -3.0f;
        return weave + (Rand01(x, y, 7201) - 0.5f) * 3.0f;
    });
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A sheen across the upper half and the panel's lit lip and amber tab.
    QLinearGradient sheen(0, 0, r.width(), r.height() * 0.8);
    sheen.setColorAt(0.0, QColor(255, 255, 255, 18));
    sheen.setColorAt(0.45, QColor(255, 255, 255, 6));
    sheen.setColorAt(0.5, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sheen);
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 6, 6);
    DrawPanelFrame(p, r);
    // An amber rule under the heading area, fading out both ways.
    QLinearGradient rule(20, 0, r.width() - 20, 0);
    rule.setColorAt(0.0, WithAlpha(kAmber, 0));
    rule.setColorAt(0.5, WithAlpha(kAmber, 150));
    rule.setColorAt(1.0, WithAlpha(kAmber, 0));
    // The rule lies at y 120, below the gauge, and a black line under it makes a groove.
    p.fillRect(QRectF(20, 120, r.width() - 40, 1), rule);
    p.fillRect(QRectF(20, 121, r.width() - 40, 1), QColor(0, 0, 0, 120));

    PaintRevCounter(p, QPointF(72, 62), 50);
    // The status line's quiet plate and the bar's trough.
    tuning::RowPlate(p, start::kLoadingStatus);
    tuning::RecessedFrame(p, start::kLoadingBar);
    // Ticks under the trough at each tenth.
    const QRectF bar(start::kLoadingBar);
    // Eleven ticks under the bar, at 0% to 100%. The 0, 50 and 100% ticks are amber and longer.
    for (int i = 0; i <= 10; ++i) {
        const double x = bar.left() + bar.width() * i / 10.0;
        p.setPen(QPen(i % 5 == 0 ? WithAlpha(kAmber, 170) : WithAlpha(kDimText, 110), 1));
        p.drawLine(QPointF(x, bar.bottom() + 6), QPointF(x, bar.bottom() + (i % 5 == 0 ? 12 : 9)));
    }
    // Screws in the corners.
    for (QPointF c : {QPointF(10, 10), QPointF(r.width() - 10, 10), QPointF(10, r.height() - 10),
                      QPointF(r.width() - 10, r.height() - 10)}) {
        QRadialGradient s(c - QPointF(0.8, 0.8), 3.2);
        s.setColorAt(0.0, QColor(0xa0, 0xaa, 0xbc));
        s.setColorAt(1.0, QColor(0x20, 0x24, 0x2e));
        p.setBrush(s);
        p.setPen(QPen(QColor(0, 0, 0, 160), 0.6));
        p.drawEllipse(c, 2.6, 2.6);
        p.setPen(QPen(QColor(0, 0, 0, 170), 0.8));
        p.drawLine(c + QPointF(-1.6, 1.0), c + QPointF(1.6, -1.0));
    }
    // The painter has to end here, because `DrawTitleWord` and `PaintStartLamps` work on the image
    // themselves.
    p.end();

    // The word, right of the gauge, with its streaks running in from the dial.
    QPainterPath text;
    text.addText(0, 0, UiFont(50, true, true), QStringLiteral("KIRIVO"));
    const QRectF tb = text.boundingRect();
    // Right-aligned 22 px from the panel's edge and centred on y 56, level with the gauge at y 62.
    text.translate(r.width() - 22 - tb.right(), 56 - tb.center().y());
    const qreal starts[] = {128, 124, 136};
    // The last argument is this 50 px font's size over the 22 px of the editor's title strip.
    DrawTitleWord(img, text, starts, 50 / 22.0);
    // The lamps sit under the word at y 92, starting 20 px in from its left.
    PaintStartLamps(img, QRectF(text.boundingRect().left() + 20, 92, 150, 20));
    return img;
}

}  // namespace assetgen::art::career

namespace assetgen {

bool MakeCareerScreenPictures(const std::filesystem::path& dir) {
    using namespace art::career;
    // Each later line calls `Save` before `&& ok`, so every picture is still written after an
    // earlier one fails. The result is false if any failed.
    bool ok = paint::Save(StartBackground(), dir / "sinitausta.jpg", 92);
    ok = paint::Save(LoadingPanel(), dir / "ladataan.jpg", 92) && ok;
    ok = paint::Save(SaveDialogPicture(), dir / "tilanne.jpg", 92) && ok;
    ok = paint::Save(HonourBoardPicture(), dir / "kunniataulu.jpg", 92) && ok;
    ok = paint::Save(ChequeredFlagPicture(), dir / "ruutulippu.jpg", 92) && ok;
    // The icon alone is written as PNG, without the quality argument.
    ok = paint::Save(ProgramIcon(), dir / "kuvake.png") && ok;
    ok = paint::Save(RecordBookPicture(), dir / "ennatykset.jpg", 92) && ok;
    return ok;
}

}  // namespace assetgen
