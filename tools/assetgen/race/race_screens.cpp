// The race screen around the strip, with its pit lane and dashboard, and the
// points-table screen.
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

#include "common/paint.h"
#include "race/race_art.h"

namespace assetgen::art {

using namespace paint;
using namespace race;

// Draws a sunken panel: a dark vertical fill, then a shadow falling 10 px from the top edge, then
// a dark outline, then a faint lit line under the bottom edge. The save/restore pair hands the
// caller's pen, brush, clip and hints back unchanged.
void race::DrawWell(QPainter& p, const QRectF& r, double radius) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the 1 px outline on pixel centres, so it stays sharp.
    const QRectF box = r.adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    fill.setColorAt(0.0, QColor(0x07, 0x08, 0x0b));
    fill.setColorAt(1.0, QColor(0x12, 0x15, 0x1c));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(box, radius, radius);
    QPainterPath clip;
    clip.addRoundedRect(box, radius, radius);
    // The top shadow is clipped to the rounded shape so it cannot spill past the corners. Clipping
    // is switched off again before the outline, so the outline is not cut.
    p.setClipPath(clip);
    QLinearGradient inner(0, r.top(), 0, r.top() + 10);
    inner.setColorAt(0.0, QColor(0, 0, 0, 170));
    inner.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.fillRect(r, inner);
    p.setClipping(false);
    p.setPen(QPen(QColor(0x05, 0x06, 0x08), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(box, radius, radius);
    // The lit lip along the bottom edge.
    p.setPen(QPen(QColor(255, 255, 255, 30), 1));
    // The line stops one radius short of each end, so it does not run under the rounded corners.
    p.drawLine(QPointF(r.left() + radius, r.bottom() + 0.5), QPointF(r.right() - radius, r.bottom() + 0.5));
    p.restore();
}

namespace {

// Both screens are 800 x 600. The pit lane takes x 0..230, the strip window 230..570 and the
// console 570..800.
constexpr int kW = 800, kH = 600;

// Carbon-fibre weave: the dashboard's surface.
void CarbonWeave(QImage& img, QRect area, float amount) {
    // Cells are 4 x 4 px and alternate in a checkerboard. The sheen peaks mid-cell, across x in
    // warp cells and across y in the others. For x%4 = 0,1,2,3, sheen is 0, 0.67, 0.67, 0. With
    // amount 9 that gives -4.5, +1.5, +1.5, -4.5, before the ±1.5 offset that sets warp cells
    // apart.
    Modulate(img, area, [amount](int x, int y) {
        const int cx = x / 4, cy = y / 4;
        const bool warp = (cx + cy) % 2 == 0;
        const float fx = (x % 4) / 3.0f, fy = (y % 4) / 3.0f;
        const float t = warp ? fx : fy;
        const float sheen = 1.0f - std::abs(t - 0.5f) * 2.0f;
        return (sheen - 0.5f) * amount + (warp ? 1.5f : -1.5f);
    });
}

// Top-down tarmac of the pit lane on the left of the race screen.
void PaintPitLane(QImage& img) {
    // The painter lives in its own block so it is destroyed before Modulate reads the image.
    const QRect area(0, 0, 230, kH);
    {
        QPainter p(&img);
        QLinearGradient g(0, 0, 0, kH);
        g.setColorAt(0.0, QColor(0x22, 0x25, 0x2c));
        g.setColorAt(1.0, QColor(0x16, 0x18, 0x1e));
        p.fillRect(area, g);
    }
    Modulate(img, area, [](int x, int y) {
        // Three layers are summed: coarse Fbm mottling up to ±7, per-pixel noise up to ±4.5, and
        // +10 specks on pixels where Rand01 exceeds 0.985.
        return (Fbm(x / 26.0f, y / 26.0f, 4, 501) - 0.5f) * 14.0f + (Rand01(x, y, 502) - 0.5f) * 9.0f +
               (Rand01(x, y, 503) > 0.985f ? 10.0f : 0.0f);
    });
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The pit wall along the strip, and the pit-lane line in front of it.
    QLinearGradient wall(206, 0, 224, 0);
    wall.setColorAt(0.0, QColor(0x3a, 0x3e, 0x46));
    wall.setColorAt(0.3, QColor(0x5a, 0x5e, 0x66));
    wall.setColorAt(1.0, QColor(0x2a, 0x2d, 0x34));
    p.fillRect(QRectF(206, 0, 18, kH), wall);
    // A 12 px amber-tinted block repeats every 24 px. Each block has a dark hairline along its
    // top.
    for (double y = 0; y < kH; y += 24) {
        p.fillRect(QRectF(206, y, 18, 12), QColor(0xf5, 0xa6, 0x23, 40));
        p.fillRect(QRectF(206, y, 18, 0.8), QColor(0, 0, 0, 90));
    }
    // A shadow strip sits at the wall's foot (198..206), and the yellow pit-lane line at 188..191.
    p.fillRect(QRectF(198, 0, 8, kH), QColor(0, 0, 0, 60));
    p.fillRect(QRectF(188, 0, 3, kH), QColor(0xf2, 0xc2, 0x2a, 120));
    // A pit box painted on the tarmac, its corner marks, and the lollipop spot.
    p.setPen(QPen(QColor(0xe8, 0xe6, 0xdc, 60), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(24, 64, 150, 250));
    p.setPen(QPen(QColor(0xf5, 0xa6, 0x23, 70), 2));
    for (QPointF c : {QPointF(24, 64), QPointF(174, 64), QPointF(24, 314), QPointF(174, 314)}) {
        // The signs point each tick into the box. For the corner (174, 314), x ≥ 100 gives sx = -1
        // and y ≥ 200 gives sy = -1, so its ticks run left and up.
        const double sx = c.x() < 100 ? 1 : -1, sy = c.y() < 200 ? 1 : -1;
        p.drawLine(c, c + QPointF(16 * sx, 0));
        p.drawLine(c, c + QPointF(0, 16 * sy));
    }
    // Oil stains where cars have stood.
    Rng rng(504);
    // All ten stains draw from the one generator in a fixed order. Adding or reordering a Uniform
    // call moves every later stain.
    for (int i = 0; i < 10; ++i) {
        const QPointF c(rng.Uniform(40, 170), rng.Uniform(90, 320));
        const double r = rng.Uniform(4, 12);
        QRadialGradient g(c, r);
        g.setColorAt(0.0, QColor(0x05, 0x06, 0x08, int(rng.Uniform(50, 110))));
        g.setColorAt(1.0, QColor(0x05, 0x06, 0x08, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        // Each stain is squashed to 0.5–0.9 of its width in height.
        p.drawEllipse(c, r, r * rng.Uniform(0.5, 0.9));
    }
    // A stack of tyres from above in the corner, and a second one lying flat.
    auto tyre = [&](QPointF c, double r) {
        DrawSoftShadow(p, QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), r, 4, 90, 3);
        QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.4);
        g.setColorAt(0.0, QColor(0x3a, 0x3c, 0x42));
        g.setColorAt(1.0, QColor(0x0c, 0x0c, 0x0e));
        p.setBrush(g);
        p.drawEllipse(c, r, r);
        p.setPen(QPen(QColor(0x4a, 0x4c, 0x52, 120), 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, r * 0.82, r * 0.82);
        p.setPen(Qt::NoPen);
        QRadialGradient rim(c, r * 0.55);
        rim.setColorAt(0.0, QColor(0x05, 0x05, 0x06));
        rim.setColorAt(0.8, QColor(0x1a, 0x1b, 0x20));
        rim.setColorAt(1.0, QColor(0x8a, 0x90, 0x9c));
        p.setBrush(rim);
        p.drawEllipse(c, r * 0.55, r * 0.55);
    };
    // The centre x of 14 is less than the radius of 20, so this tyre runs off the image's left
    // edge. The later tyres are drawn over the earlier ones.
    tyre(QPointF(14, 92), 20);
    tyre(QPointF(10, 136), 17);
    tyre(QPointF(30, 124), 15);
    // Light from the strip's floodlights spilling over the wall.
    QLinearGradient spill(230, 0, 80, 0);
    spill.setColorAt(0.0, QColor(0xd0, 0xdc, 0xff, 40));
    spill.setColorAt(1.0, QColor(0xd0, 0xdc, 0xff, 0));
    p.fillRect(area, spill);
}

// The console on the right of the race screen: pods for the gauges, a hook
// for the dice to hang from, and the steering column.
void PaintConsole(QImage& img) {
    // The console spans x 570..800 at full height.
    const QRect area(570, 0, 230, kH);
    {
        QPainter p(&img);
        QLinearGradient g(0, 0, 0, kH);
        g.setColorAt(0.0, QColor(0x1e, 0x21, 0x28));
        g.setColorAt(0.68, QColor(0x17, 0x19, 0x1f));
        // The sharp step from 0.68 to 0.70 lands at y 408..420. This matches the padded roll
        // below, which ends the carbon weave at 414 and begins the cloth noise at 416.
        g.setColorAt(0.70, QColor(0x10, 0x11, 0x15));
        g.setColorAt(1.0, QColor(0x09, 0x0a, 0x0d));
        p.fillRect(area, g);
    }
    CarbonWeave(img, QRect(570, 0, 230, 414), 9);
    // The lower part is the cockpit's dark cloth.
    Modulate(img, QRect(570, 416, 230, kH - 416), [](int x, int y) { return (Rand01(x, y, 505) - 0.5f) * 7.0f; });

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The dash's lower edge: a padded roll with a stitched seam.
    QLinearGradient roll(0, 404, 0, 420);
    roll.setColorAt(0.0, QColor(0x2a, 0x2d, 0x35));
    roll.setColorAt(0.4, QColor(0x1a, 0x1c, 0x22));
    roll.setColorAt(1.0, QColor(0x08, 0x09, 0x0b));
    p.fillRect(QRectF(570, 404, 230, 16), roll);
    p.setPen(QPen(QColor(0xf5, 0xa6, 0x23, 150), 0.8, Qt::DashLine));
    p.drawLine(QPointF(572, 408.5), QPointF(800, 408.5));
    // Light from above across the console.
    QRadialGradient top(QPointF(685, -40), 260);
    top.setColorAt(0.0, QColor(0xff, 0xf0, 0xd8, 30));
    top.setColorAt(1.0, QColor(0xff, 0xf0, 0xd8, 0));
    p.fillRect(QRectF(570, 0, 230, 410), top);

    // The rev counter's pod: a round cowl in a square panel.
    const QRectF pod(585, 20, 200, 200);
    // The pod's centre is (685, 120). The cowl has radius 96 and its gradient has radius 100, so
    // the 0.90–1.0 stops put a light lip at about 90–100 px, at the cowl's rim.
    DrawWell(p, pod, 10);
    const QPointF c = pod.center();
    {
        QRadialGradient cowl(c, 100);
        cowl.setColorAt(0.0, QColor(0x02, 0x02, 0x03));
        cowl.setColorAt(0.90, QColor(0x0a, 0x0b, 0x0e));
        cowl.setColorAt(0.95, QColor(0x30, 0x34, 0x3c));
        cowl.setColorAt(1.0, QColor(0x10, 0x12, 0x16));
        p.setPen(Qt::NoPen);
        p.setBrush(cowl);
        p.drawEllipse(c, 96, 96);
        p.setPen(QPen(QColor(0xf5, 0xa6, 0x23, 60), 1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 94, 94);
    }
    // Two more wells sit under the pod, at y 230..290 and 300..400, with 10 px gaps. The lower
    // well ends at 400, just above the roll at 404.
    DrawWell(p, QRectF(585, 230, 200, 60), 6);
    DrawWell(p, QRectF(585, 300, 200, 100), 8);

    // A chrome hook on the dash's roll for the dice's string.
    {
        const QPointF hook(732, 404);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 120));
        p.drawEllipse(hook + QPointF(1, 2), 4.5, 3);
        QRadialGradient base(hook - QPointF(1.2, 1.2), 5);
        base.setColorAt(0.0, QColor(0xf0, 0xf2, 0xf6));
        base.setColorAt(0.6, QColor(0x7a, 0x82, 0x90));
        base.setColorAt(1.0, QColor(0x2a, 0x2e, 0x36));
        p.setBrush(base);
        p.drawEllipse(hook, 4, 2.6);
        p.setPen(QPen(QColor(0xc8, 0xcc, 0xd4), 1.2));
        p.setBrush(Qt::NoBrush);
        // Qt arc angles are in sixteenths of a degree, and a negative span runs clockwise. So 0 to
        // -180×16 draws the lower half of the rect, a U hanging below the hook's base.
        p.drawArc(QRectF(hook.x() - 2, hook.y(), 4, 4), 0, -180 * 16);
    }

    // The steering column behind the wheel.
    const QPointF hub(675, 505);
    DrawSoftShadow(p, QRectF(hub.x() - 34, hub.y() - 30, 68, 96), 30, 10, 170, 6);
    QLinearGradient col(hub.x() - 30, 0, hub.x() + 30, 0);
    col.setColorAt(0.0, QColor(0x0c, 0x0d, 0x10));
    col.setColorAt(0.35, QColor(0x2a, 0x2d, 0x34));
    col.setColorAt(1.0, QColor(0x08, 0x09, 0x0b));
    p.setBrush(col);
    // The column is 115 px tall from y 495, so it ends at 610. Its lower rounded corners fall
    // outside the 600 px image.
    p.drawRoundedRect(QRectF(hub.x() - 28, hub.y() - 10, 56, kH - hub.y() + 20), 20, 20);
    QRadialGradient boss(hub - QPointF(6, 6), 34);
    boss.setColorAt(0.0, QColor(0x3a, 0x3e, 0x46));
    boss.setColorAt(1.0, QColor(0x0a, 0x0b, 0x0e));
    p.setBrush(boss);
    p.drawEllipse(hub, 30, 30);

    // The console's trim against the strip.
    QLinearGradient trim(570, 0, 578, 0);
    trim.setColorAt(0.0, QColor(0, 0, 0, 200));
    trim.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(570, 0, 8, kH), trim);
}

// Rails framing the strip's window in the middle.
void PaintStripFrame(QPainter& p) {
    // The rails are 6 px wide. The left one fills 224..230, up to the window. The right one starts
    // at 570, inside the console. The 1 px amber line sits on each rail's inner edge (x 229 and x
    // 570) and is brightest at 40% of the height.
    p.fillRect(QRectF(230, 0, 340, kH), QColor(0x0b, 0x0c, 0x10));
    for (double x : {224.0, 570.0}) {
        QLinearGradient g(x, 0, x + 6, 0);
        g.setColorAt(0.0, QColor(0x3a, 0x40, 0x4c));
        g.setColorAt(0.5, QColor(0x6a, 0x72, 0x80));
        g.setColorAt(1.0, QColor(0x22, 0x26, 0x2e));
        p.fillRect(QRectF(x, 0, 6, kH), g);
        QLinearGradient amber(0, 0, 0, kH);
        amber.setColorAt(0.0, WithAlpha(kAmber, 20));
        amber.setColorAt(0.4, WithAlpha(kAmber, 140));
        amber.setColorAt(1.0, WithAlpha(kAmber, 20));
        p.fillRect(QRectF(x == 224.0 ? x + 5 : x, 0, 1, kH), amber);
    }
}

}  // namespace

// Order matters here. The pit lane and the console are painted first. The frame, the result panel
// and the title band then go over their edges.
QImage RaceScreenBackground() {
    QImage img(kW, kH, QImage::Format_ARGB32_Premultiplied);
    img.fill(kNight);
    PaintPitLane(img);
    PaintConsole(img);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        PaintStripFrame(p);
        // Where the result is shown when the race is over.
        DrawPanel(p, QRectF(14, 330, 202, 250));
        // A dark band behind the title, so it reads over the tarmac.
        QLinearGradient band(0, 0, 0, 56);
        band.setColorAt(0.0, QColor(0x08, 0x09, 0x0c, 230));
        band.setColorAt(0.8, QColor(0x08, 0x09, 0x0c, 170));
        band.setColorAt(1.0, QColor(0x08, 0x09, 0x0c, 0));
        p.fillRect(QRectF(0, 0, 224, 56), band);
    }
    // The painter's block has already closed at this point, so DrawTitleWord receives an image
    // with no active painter on it.
    const QPainterPath title = TextPath(QStringLiteral("Kirivo Suora"), UiFont(26, true, true), QPointF(124, 24));
    const qreal starts[] = {6, 2, 14};
    DrawTitleWord(img, title, starts, 1.1);
    return img;
}

QImage PointsTableBackground() {
    QImage img(kW, kH, QImage::Format_ARGB32_Premultiplied);
    img.fill(kNight);
    {
        QPainter p(&img);
        QLinearGradient g(0, 0, 0, kH);
        g.setColorAt(0.0, QColor(0x1a, 0x1e, 0x27));
        g.setColorAt(1.0, QColor(0x0e, 0x10, 0x15));
        p.fillRect(img.rect(), g);
    }
    // Timing-sheet paper: a faint ruled grid under a brushed sheen.
    Modulate(img, img.rect(), [](int x, int y) {
        // Every 20th column and row gets +4, which draws the ruled grid.
        const float grid = (x % 20 == 0 || y % 20 == 0) ? 4.0f : 0.0f;
        return grid + (Fbm(x / 60.0f, y / 60.0f, 3, 510) - 0.5f) * 10.0f + (Rand01(x, y, 511) - 0.5f) * 4.0f;
    });
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // A chequered flag fading in from the top corners.
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < 14; ++i)
            for (int j = 0; j < 5; ++j) {
                if ((i + j) % 2) continue;
                const double x = side == 0 ? i * 10 : kW - (i + 1) * 10;
                const int a = std::max(0, 30 - i * 2 - j * 5);
                p.fillRect(QRectF(x, j * 10, 10, 10), QColor(0xf0, 0xf0, 0xf0, a));
            }
    }
    // The vignette is centred at y 270 with a radius of 600, so only the corners darken strongly.
    QRadialGradient vignette(QPointF(kW / 2.0, kH * 0.45), kW * 0.75);
    vignette.setColorAt(0.0, QColor(0, 0, 0, 0));
    vignette.setColorAt(0.7, QColor(0, 0, 0, 40));
    vignette.setColorAt(1.0, QColor(0, 0, 0, 140));
    p.fillRect(img.rect(), vignette);

    struct Table {
        QRectF box;
        const char* heading;
    };
    // The two panels are 370 wide with 20 px margins, spanning x 20..390 and 410..780.
    const Table tables[] = {{QRectF(20, 60, 370, 360), "Varttimailin divisioona"}, {QRectF(410, 60, 370, 360), "1000 m sarja"}};
    for (const Table& t : tables) {
        // The heading rides on a tab above its panel.
        const QRectF tab(t.box.left() + 8, t.box.top() - 22, 214, 24);
        p.save();
        p.setPen(QPen(kBorder, 1));
        QLinearGradient tg(0, tab.top(), 0, tab.bottom());
        tg.setColorAt(0.0, QColor(0x2c, 0x34, 0x44, 235));
        tg.setColorAt(1.0, QColor(0x1e, 0x24, 0x30, 235));
        p.setBrush(tg);
        QPainterPath tabPath;
        tabPath.moveTo(tab.bottomLeft());
        tabPath.lineTo(tab.left(), tab.top() + 5);
        // The top-left corner is rounded with a 5 px curve. The top-right runs into a slant down
        // to the bottom-right corner.
        tabPath.quadTo(tab.topLeft(), tab.topLeft() + QPointF(5, 0));
        tabPath.lineTo(tab.right() - 14, tab.top());
        tabPath.quadTo(tab.right() - 9, tab.top(), tab.right() - 6, tab.top() + 5);
        tabPath.lineTo(tab.right(), tab.bottom());
        p.drawPath(tabPath);
        p.restore();
        DrawPanel(p, t.box);
        p.setFont(UiFont(13, true));
        // A dark copy is drawn 1 px right and 1 px down, then the amber heading is drawn over it
        // as a drop shadow.
        p.setPen(QColor(0, 0, 0, 160));
        p.drawText(tab.adjusted(13, 2, 0, 1), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(t.heading));
        p.setPen(kAmber);
        p.drawText(tab.adjusted(12, 1, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(t.heading));
        // The division line: its caption, the figures come from the screen.
        p.setFont(UiFont(11, false));
        p.setPen(kDimText);
        p.drawText(QRectF(t.box.left() + 14, t.box.top() + 12, 200, 16), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Divisioona"));
        QLinearGradient rule(t.box.left() + 12, 0, t.box.right() - 12, 0);
        rule.setColorAt(0.0, WithAlpha(kAmber, 120));
        rule.setColorAt(1.0, WithAlpha(kBorder, 60));
        p.fillRect(QRectF(t.box.left() + 12, t.box.top() + 38, t.box.width() - 24, 1), rule);
        // There are ten rows, 26 tall on a 30 px pitch. The last row starts at top + 320 and ends
        // at top + 346, inside the 360 px panel. Even rows get the brighter alpha of 14.
        for (int i = 0; i < 10; ++i) {
            const QRectF row(t.box.left() + 8, t.box.top() + 50 + i * 30, t.box.width() - 16, 26);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, i % 2 ? 8 : 14));
            p.drawRoundedRect(row, 3, 3);
            if (i == 0) {
                // The leader's row carries a thin amber mark.
                p.setBrush(WithAlpha(kAmber, 170));
                p.drawRoundedRect(QRectF(row.left(), row.top() + 4, 2.5, row.height() - 8), 1, 1);
            }
        }
    }
    // Frames for the next opponents' cars, captioned above.
    struct Frame {
        QRectF box;
        const char* caption;
    };
    // The two frames are 250 × 140 at y 440..580. Their captions go in the 17 px strip starting at
    // y 421.
    const Frame frames[] = {{QRectF(20, 440, 250, 140), "Seuraava vastustaja"}, {QRectF(290, 440, 250, 140), "Seuraava 1000 m vastustaja"}};
    for (const Frame& f : frames) {
        p.setFont(UiFont(12, true));
        p.setPen(kText);
        p.drawText(QRectF(f.box.left() + 4, 421, f.box.width(), 17), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(f.caption));
        // The shadow is drawn before the clip is set, so it can fall outside the rounded frame.
        DrawSoftShadow(p, f.box, 6, 6, 120, 2);
        const QRectF r = f.box;
        p.save();
        QPainterPath clip;
        clip.addRoundedRect(r, 6, 6);
        p.setClipPath(clip);
        // The floor line sits at 70% of the height: 440 + 98 = 538.
        const double floor = r.top() + r.height() * 0.7;
        QLinearGradient back(0, r.top(), 0, floor);
        back.setColorAt(0.0, QColor(0x0a, 0x0c, 0x11));
        back.setColorAt(1.0, QColor(0x1c, 0x21, 0x2c));
        p.fillRect(QRectF(r.left(), r.top(), r.width(), floor - r.top()), back);
        QLinearGradient fl(0, floor, 0, r.bottom());
        fl.setColorAt(0.0, QColor(0x2a, 0x30, 0x3e));
        fl.setColorAt(1.0, QColor(0x0e, 0x10, 0x15));
        p.fillRect(QRectF(r.left(), floor, r.width(), r.bottom() - floor), fl);
        QRadialGradient spot(QPointF(r.center().x(), r.top()), r.width() * 0.6);
        spot.setColorAt(0.0, QColor(0xff, 0xf0, 0xd0, 50));
        spot.setColorAt(1.0, QColor(0xff, 0xf0, 0xd0, 0));
        p.fillRect(r, spot);
        p.fillRect(QRectF(r.left(), floor, r.width(), 1), QColor(255, 255, 255, 24));
        // Restoring drops the clip before DrawPanelFrame, so the frame is drawn in full.
        p.restore();
        DrawPanelFrame(p, r);
    }
    // The painter is ended before the title is built and DrawTitleWord works on img directly.
    p.end();
    const QPainterPath title = TextPath(QStringLiteral("Pistetaulukot"), UiFont(28, true, true), QPointF(kW / 2.0, 22));
    // The three starts are offsets from the title's measured left edge, so they follow the title's
    // width.
    const qreal starts[] = {title.boundingRect().left() - 90, title.boundingRect().left() - 120, title.boundingRect().left() - 70};
    DrawTitleWord(img, title, starts, 1.2);
    return img;
}

}  // namespace assetgen::art
