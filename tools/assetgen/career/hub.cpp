// The hub background: a pit lane at night behind the screen's empty panels.
#include <QPainter>
#include <QRadialGradient>

#include "career/career_art.h"
#include "common/paint.h"
#include "ui/hub/hub_layout.h"

namespace assetgen::art {

using namespace paint;

namespace {

// Canvas size in pixels; HubBackground creates the image at this size and every full-width or
// full-height fill uses these two values.
constexpr int kW = 800, kH = 600;
constexpr int kFloorY = 330;   // where the pit building meets the asphalt
constexpr int kRailW = 180;    // the menu rail on the left
constexpr int kBayPitch = 172; // garage bays along the pit building
// X of the pillar to the left of bay 0; pillar i sits at kBayX0 + i * kBayPitch, so at 150, 322,
// 494, 666 and 838.
constexpr int kBayX0 = 150;

// Hub panels; the screen places its widgets on the same rectangles.
namespace layout = kirivo::ui::hub_layout;
const QRectF kMoney(layout::kMoneyPanel);
const QRectF kDate(layout::kDatePanel);
const QRectF kCard(layout::kVisa);
const QRectF kShowroom(layout::kShowroom);
const QRectF kFigures(layout::kFiguresPanel);
const QRectF kDriver(layout::kDriverPanel);
const QRectF kLog(layout::kLogPanel);
const QRectF kInfo(layout::kInfoPanel);

enum class Door { Closed, Half, Open };
// One door state per bay index 0 to 4. Every bay loop runs i < 5 and indexes this array, so it
// must keep at least five entries.
constexpr Door kDoors[] = {Door::Closed, Door::Open, Door::Half, Door::Closed, Door::Open};

// Insets the bay 18 px from the pillar on each side and runs it from y 112 down to the floor. For
// example, bay 0 is x 168, y 112, 136 wide and 218 tall, so its centre x is 236.
QRectF BayRect(int i) { return QRectF(kBayX0 + i * kBayPitch + 18, 112, kBayPitch - 36, kFloorY - 112); }

// Paints from back to front in overlapping bands: sky over y 0 to 60, canopy over 52 to 84
// (covering the sky's lower edge), wall over 84 to kFloorY, then pillars, lamps, bays and kerb.
void PaintSkyAndBuilding(QPainter& p) {
    QLinearGradient sky(0, 0, 0, 60);
    sky.setColorAt(0.0, QColor(0x06, 0x08, 0x0e));
    sky.setColorAt(1.0, QColor(0x12, 0x17, 0x22));
    p.fillRect(QRectF(0, 0, kW, 60), sky);
    // Floodlight masts somewhere behind the paddock.
    for (QPointF c : {QPointF(720, 8), QPointF(430, -6), QPointF(250, 4)}) {
        // Each glow fills a 180 by 90 box centred on the mast's x. The mast at y -6 still lights
        // the top rows even though its lamp ellipse is mostly above the canvas.
        QRadialGradient g(c, 90);
        g.setColorAt(0.0, QColor(0xc8, 0xd8, 0xff, 90));
        g.setColorAt(0.15, QColor(0x90, 0xa8, 0xe0, 40));
        g.setColorAt(1.0, QColor(0x60, 0x80, 0xc0, 0));
        p.fillRect(QRectF(c.x() - 90, 0, 180, 90), g);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xf0, 0xf4, 0xff, 220));
        p.drawEllipse(c, 3.5, 2.2);
    }

    // Canopy over the pit garages, lit from below.
    QLinearGradient canopy(0, 52, 0, 84);
    canopy.setColorAt(0.0, QColor(0x2a, 0x30, 0x3d));
    canopy.setColorAt(0.2, QColor(0x1c, 0x21, 0x2b));
    canopy.setColorAt(1.0, QColor(0x10, 0x13, 0x19));
    p.fillRect(QRectF(0, 52, kW, 32), canopy);
    p.fillRect(QRectF(0, 52, kW, 1), QColor(0x55, 0x60, 0x78));

    QLinearGradient wall(0, 84, 0, kFloorY);
    wall.setColorAt(0.0, QColor(0x12, 0x15, 0x1d));
    wall.setColorAt(1.0, QColor(0x1c, 0x21, 0x2c));
    p.fillRect(QRectF(0, 84, kW, kFloorY - 84), wall);

    // Runs from -1 so that a pillar also stands left of bay 0. Each lamp is centred at px +
    // kBayPitch / 2, which is the centre of the bay to the pillar's right. For example, px 150
    // puts the lamp at 236, over bay 0. Each beam widens from 28 px at y 85 to 140 px at y 200.
    for (int i = -1; i < 5; ++i) {
        const qreal px = kBayX0 + i * kBayPitch;
        // Concrete pillar between bays.
        QLinearGradient pillar(px - 12, 0, px + 12, 0);
        pillar.setColorAt(0.0, QColor(0x2a, 0x30, 0x3c));
        pillar.setColorAt(0.4, QColor(0x22, 0x27, 0x32));
        pillar.setColorAt(1.0, QColor(0x15, 0x18, 0x1f));
        p.fillRect(QRectF(px - 12, 84, 24, kFloorY - 84), pillar);
        // Lamp under the canopy and its cone of light down the pillar.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xe6, 0xee, 0xff));
        p.drawRoundedRect(QRectF(px + kBayPitch / 2.0 - 14, 82, 28, 3), 1.5, 1.5);
        QLinearGradient cone(0, 84, 0, 200);
        cone.setColorAt(0.0, QColor(0xb8, 0xc8, 0xf0, 70));
        cone.setColorAt(1.0, QColor(0xb8, 0xc8, 0xf0, 0));
        QPainterPath beam;
        const qreal cx = px + kBayPitch / 2.0;
        beam.moveTo(cx - 14, 85);
        beam.lineTo(cx + 14, 85);
        beam.lineTo(cx + 70, 200);
        beam.lineTo(cx - 70, 200);
        beam.closeSubpath();
        p.fillPath(beam, cone);
    }

    for (int i = 0; i < 5; ++i) {
        const QRectF bay = BayRect(i);
        // Bay number board above the door.
        const QRectF board(bay.center().x() - 18, 92, 36, 14);
        p.setPen(QPen(QColor(0x3a, 0x44, 0x58), 1));
        p.setBrush(QColor(0x0e, 0x11, 0x17));
        p.drawRoundedRect(board, 2, 2);
        p.setFont(UiFont(10));
        p.setPen(i == 1 ? kAmber : kDimText);
        // The board shows the bay index plus 3, padded to two digits, so bay 0 reads "03" and bay
        // 4 reads "07". Bay 1's number is amber and the others are dim.
        p.drawText(board, Qt::AlignCenter, QStringLiteral("%1").arg(i + 3, 2, 10, QLatin1Char('0')));

        // A closed door reaches the floor (218 px tall), a half door stops at top + 92 and an open
        // door at top + 14. The door rectangle below takes its height from this value.
        const qreal doorBottom = kDoors[i] == Door::Closed ? bay.bottom() : kDoors[i] == Door::Half ? bay.top() + 92 : bay.top() + 14;
        // The lit interior is painted only when the door is not fully closed. The door is then
        // drawn over it, so only the part below doorBottom stays visible.
        if (kDoors[i] != Door::Closed) {
            // Warm workshop light inside.
            QLinearGradient inside(0, bay.top(), 0, bay.bottom());
            inside.setColorAt(0.0, QColor(0x2a, 0x20, 0x12));
            inside.setColorAt(0.6, QColor(0x5e, 0x42, 0x1a));
            inside.setColorAt(1.0, QColor(0x86, 0x5c, 0x24));
            p.fillRect(bay, inside);
            // The warm glow is centred 4 px below the door's lower edge, with a radius of 0.7 of
            // the bay width (about 95 px), so light appears to pour out under the door.
            QRadialGradient bulb(QPointF(bay.center().x(), doorBottom + 4), bay.width() * 0.7);
            bulb.setColorAt(0.0, QColor(0xff, 0xe0, 0xa0, 70));
            bulb.setColorAt(1.0, QColor(0xff, 0xe0, 0xa0, 0));
            p.fillRect(bay, bulb);
            // A workbench and a tyre rack in silhouette.
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x1a, 0x12, 0x0a, 110));
            p.drawRect(QRectF(bay.left() + 8, bay.bottom() - 44, 46, 6));
            p.drawRect(QRectF(bay.left() + 12, bay.bottom() - 38, 4, 38));
            p.drawRect(QRectF(bay.left() + 46, bay.bottom() - 38, 4, 38));
            // Three tyres are stacked 16 px apart, rising from the bay floor at its right side.
            for (int t = 0; t < 3; ++t)
                p.drawRoundedRect(QRectF(bay.right() - 36, bay.bottom() - 20 - t * 16, 30, 14), 5, 5);
        }
        // Roll-up door slats.
        const QRectF door(bay.left(), bay.top(), bay.width(), doorBottom - bay.top());
        QLinearGradient dg(door.left(), 0, door.right(), 0);
        dg.setColorAt(0.0, QColor(0x2c, 0x33, 0x40));
        dg.setColorAt(0.5, QColor(0x35, 0x3d, 0x4c));
        dg.setColorAt(1.0, QColor(0x22, 0x28, 0x33));
        p.fillRect(door, dg);
        p.setPen(QPen(QColor(0x10, 0x13, 0x19, 200), 1));
        // Dark slat seams every 6 px. The +0.5 centres each 1 px pen on a pixel row, so
        // antialiasing does not smear it across two rows.
        for (qreal y = door.top() + 6; y < door.bottom() - 1; y += 6) p.drawLine(QPointF(door.left(), y + 0.5), QPointF(door.right(), y + 0.5));
        p.setPen(QPen(QColor(0x4a, 0x54, 0x68, 120), 1));
        // A light line one pixel below each dark seam gives each slat a ridged edge.
        for (qreal y = door.top() + 7; y < door.bottom() - 1; y += 6) p.drawLine(QPointF(door.left(), y + 0.5), QPointF(door.right(), y + 0.5));
        // The 3 px bottom bar follows doorBottom, so on an open door it sits just under the top of
        // the bay.
        p.fillRect(QRectF(door.left(), door.bottom() - 3, door.width(), 3), QColor(0x44, 0x4c, 0x5c));
        p.setPen(QPen(QColor(0x08, 0x0a, 0x0e), 2));
        p.setBrush(Qt::NoBrush);
        // The outline is grown by 1 px left, top and right but not at the bottom, so the frame
        // ends at the floor line.
        p.drawRect(bay.adjusted(-1, -1, 1, 0));
    }
    // Kerb where the building meets the lane.
    p.fillRect(QRectF(0, kFloorY, kW, 3), QColor(0x3a, 0x40, 0x4c));
    // The kerb is 3 light rows and 3 dark rows. That is why the asphalt code starts at kFloorY +
    // 6.
    p.fillRect(QRectF(0, kFloorY + 3, kW, 3), QColor(0x0c, 0x0e, 0x12));
}

// Fills the ground below the kerb, adds noise, then draws lane markings and the spill of light.
// The first painter is scoped so it has ended before Modulate and Grain work on pixels directly.
void PaintAsphalt(QImage& img) {
    {
        QPainter p(&img);
        QLinearGradient g(0, kFloorY + 6, 0, kH);
        g.setColorAt(0.0, QColor(0x1c, 0x1f, 0x28));
        g.setColorAt(1.0, QColor(0x10, 0x12, 0x17));
        p.fillRect(QRectF(0, kFloorY + 6, kW, kH - kFloorY - 6), g);
    }
    const QRect area(0, kFloorY + 6, kW, kH - kFloorY - 6);
    // Coarse patches, then the stone grain of the surface.
    Modulate(img, area, [](int x, int y) {
        // Depth is 1.1 just under the kerb (y 336) and 5.5 at the bottom edge (y 600). Dividing
        // the coordinates by it stretches the noise about five times larger near the viewer.
        const float depth = 1.0f + (y - kFloorY) / 60.0f;  // patches grow towards the viewer
        return (Fbm(x / (18.0f * depth), y / (6.0f * depth), 4, 5) - 0.5f) * 18.0f;
    });
    Grain(img, area, 9, 6);

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The vanishing point (400, 190) lies above the floor line, so lines from points along the
    // kerb fan outwards as they come down.
    const QPointF vanish(400, kFloorY - 140);
    // Box lines in front of each bay, running towards the viewer.
    for (int i = -1; i < 6; ++i) {
        const qreal x = kBayX0 + i * kBayPitch;
        const QPointF a(x, kFloorY + 6);
        const QPointF dir = a - vanish;
        // Extends the line from a, away from the vanishing point, until it reaches y = kH. For x
        // 150: dir is (-250, 146), the factor is 264 / 146 ≈ 1.81, so b is about (-302, 600),
        // beyond the left edge.
        const QPointF b = a + dir * ((kH - a.y()) / dir.y());
        QLinearGradient fade(a, b);
        fade.setColorAt(0.0, QColor(0xd8, 0xdc, 0xe4, 70));
        fade.setColorAt(1.0, QColor(0xd8, 0xdc, 0xe4, 30));
        p.setPen(QPen(QBrush(fade), 2.0));
        p.drawLine(a, b);
    }
    // Pit-lane lines along the building: solid amber, then a dashed white one.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf5, 0xa6, 0x23, 90));
    p.drawRect(QRectF(0, kFloorY + 20, kW, 2.5));
    p.setBrush(QColor(0xe0, 0xe4, 0xec, 70));
    // Dashes are 40 px long with 30 px gaps. Starting at -20 leaves the first dash half
    // off-canvas.
    for (qreal x = -20; x < kW; x += 70) p.drawRect(QRectF(x, 440, 40, 5));

    // Light spilling out of the open bays, and its blurred reflections on the damp asphalt.
    for (int i = 0; i < 5; ++i) {
        // Only open and half-open bays spill light. Each spill is a trapezoid that widens by 60 px
        // on each side by the bottom edge, and a half door gives about half the alpha.
        if (kDoors[i] == Door::Closed) continue;
        const QRectF bay = BayRect(i);
        QPainterPath spill;
        spill.moveTo(bay.left(), kFloorY + 6);
        spill.lineTo(bay.right(), kFloorY + 6);
        spill.lineTo(bay.right() + 60, kH);
        spill.lineTo(bay.left() - 60, kH);
        spill.closeSubpath();
        QLinearGradient warm(0, kFloorY, 0, kH);
        const int strength = kDoors[i] == Door::Open ? 60 : 34;
        warm.setColorAt(0.0, QColor(0xf5, 0xa6, 0x23, strength));
        warm.setColorAt(1.0, QColor(0xf5, 0xa6, 0x23, 0));
        p.fillPath(spill, warm);
    }
}

void PaintReflections(QImage& img) {
    // Glows are drawn into a half-size image, so every x and width below is halved. The image is
    // blurred there and scaled back up when composited.
    QImage glow = Canvas(kW / 2, (kH - kFloorY) / 2);
    {
        QPainter p(&glow);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 5; ++i) {
            const QRectF bay = BayRect(i);
            // Bay centres are halved to match the half-size glow image. The strip width,
            // bay.width() / 3 in half scale, covers two thirds of the bay once scaled back up.
            const qreal cx = bay.center().x() / 2;
            if (kDoors[i] != Door::Closed) {
                p.setBrush(QColor(0xff, 0xb8, 0x50, kDoors[i] == Door::Open ? 120 : 70));
                p.drawRect(QRectF(cx - bay.width() / 6, 4, bay.width() / 3, 60));
            }
            p.setBrush(QColor(0xb0, 0xc4, 0xff, 70));
            // kBayX0 + (i - 0.5) * kBayPitch is the lamp centre of the pillar loop's index i - 1.
            // Each thin bluish streak therefore lies under a canopy lamp, the first being the one
            // at x 64.
            p.drawRect(QRectF((kBayX0 + (i - 0.5) * kBayPitch) / 2 - 2, 2, 4, 40));
        }
    }
    Blur(glow, 6);
    QPainter p(&img);
    // Plus mode adds the blurred glow to the asphalt, so it can only brighten the surface.
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The target is twice the glow's size in each direction, which undoes the half-scale drawing.
    // SmoothPixmapTransform smooths the upscaling.
    p.drawImage(QRectF(0, kFloorY + 6, kW, kH - kFloorY), glow);
}

void PaintRail(QImage& img) {
    {
        QPainter p(&img);
        QLinearGradient g(0, 0, kRailW, 0);
        g.setColorAt(0.0, QColor(0x10, 0x12, 0x18));
        g.setColorAt(0.5, QColor(0x1a, 0x1e, 0x27));
        g.setColorAt(1.0, QColor(0x13, 0x16, 0x1d));
        p.fillRect(QRectF(0, 0, kRailW, kH), g);
    }
    // Vertical brushing down the rail.
    Modulate(img, QRect(0, 0, kRailW, kH), [](int x, int y) {
        // x is used at full rate and y is divided by 40, so the noise changes quickly across the
        // rail and slowly down it, giving vertical streaks. Per-pixel random noise is added on
        // top.
        return (ValueNoise(x * 1.0f, y / 40.0f, 12) - 0.5f) * 10.0f + (Rand01(x, y, 13) - 0.5f) * 4.0f;
    });
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Shadow the rail throws on the scene, and its lit edge.
    QLinearGradient shade(kRailW, 0, kRailW + 18, 0);
    shade.setColorAt(0.0, QColor(0, 0, 0, 150));
    shade.setColorAt(1.0, QColor(0, 0, 0, 0));
    // The shadow falls 18 px onto the scene to the right of the rail and fades to clear.
    p.fillRect(QRectF(kRailW, 0, 18, kH), shade);
    p.fillRect(QRectF(kRailW - 2, 0, 1, kH), QColor(0x3a, 0x44, 0x58));
    QLinearGradient edge(0, 0, 0, kH);
    edge.setColorAt(0.0, WithAlpha(kAmber, 30));
    edge.setColorAt(0.35, WithAlpha(kAmber, 150));
    edge.setColorAt(1.0, WithAlpha(kAmber, 20));
    // The amber edge occupies the rail's last column, just right of the steel line at kRailW - 2.
    // It is brightest about a third of the way down.
    p.fillRect(QRectF(kRailW - 1, 0, 1, kH), edge);

    // Sockets the menu buttons sit in, with a rivet each side.
    for (int i = 0; i < 15; ++i) {
        // Each of the 15 sockets tracks the menu layout: its top follows kMenuY + i * kMenuStep,
        // and it extends 1.5 px beyond the button on every side.
        const qreal top = layout::kMenuY + i * layout::kMenuStep;
        const QRectF slot(layout::kMenuX - 1.5, top - 1.5, layout::kMenuButton.width() + 3, layout::kMenuButton.height() + 3);
        p.setPen(QPen(QColor(0x2e, 0x35, 0x44), 1));
        p.setBrush(QColor(0x06, 0x07, 0x0a, 200));
        p.drawRoundedRect(slot, 7, 7);
        // The rivets at x 4.5 and 175 sit near the two edges of the 180 px rail, centred
        // vertically on the button.
        for (qreal x : {4.5, 175.0}) {
            const QPointF c(x, top + layout::kMenuButton.height() / 2.0);
            // The gradient centre is shifted 0.6 px up and left, so each rivet looks lit from the
            // top left.
            QRadialGradient r(c - QPointF(0.6, 0.6), 2.2);
            r.setColorAt(0.0, QColor(0x8a, 0x94, 0xa8));
            r.setColorAt(1.0, QColor(0x20, 0x24, 0x2e));
            p.setPen(Qt::NoPen);
            p.setBrush(r);
            p.drawEllipse(c, 1.8, 1.8);
        }
    }
    // Hazard stripes at the foot of the rail.
    p.save();
    // Each stripe is a 6 px wide parallelogram repeated every 12 px. Starting at k = -2 and
    // running past x 172 fills the clipped strip to both ends.
    p.setClipRect(QRectF(8, 584, 164, 10));
    for (int k = -2; k < 20; ++k) {
        QPainterPath s;
        s.moveTo(8 + k * 12, 594);
        s.lineTo(14 + k * 12, 584);
        s.lineTo(20 + k * 12, 584);
        s.lineTo(14 + k * 12, 594);
        s.closeSubpath();
        p.fillPath(s, QColor(0xf5, 0xa6, 0x23, 150));
    }
    p.restore();
    p.setPen(QPen(QColor(0, 0, 0, 160), 1));
    p.setBrush(Qt::NoBrush);
    // The half-pixel offsets put the 1 px outline on whole pixels around the 164 by 10 stripe
    // strip.
    p.drawRoundedRect(QRectF(8.5, 584.5, 163, 9), 2, 2);
}

void PaintLogo(QImage& img) {
    const QRectF box(10, 4, 160, 34);
    const QFont font = UiFont(30, true, true);
    QPainterPath text;
    text.addText(0, 0, font, QStringLiteral("KIRIVO"));
    const QRectF tb = text.boundingRect();
    // Right-aligned so the speed streaks trail off to the left.
    text.translate(box.right() - tb.right() - 4, box.center().y() - tb.center().y());

    // Three x positions inside the box's left part, to the left of the right-aligned word.
    // DrawTitleWord takes them with the outline and a factor of 1.2.
    const qreal starts[] = {box.left() + 16, box.left() + 2, box.left() + 24};
    DrawTitleWord(img, text, starts, 1.2);
}

void PaintShowroom(QImage& img) {
    const QRectF r = kShowroom;
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The shadow is drawn before clipping so it can fall outside the panel. Everything after it is
    // clipped to the rounded frame until clipping is turned off.
    DrawSoftShadow(p, r, 6, 6, 120, 2);
    QPainterPath frame;
    frame.addRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    p.setClipPath(frame);

    // The horizon is 118 px below the panel top, and the turntable centre is 28 px below that on
    // the floor.
    const qreal horizon = r.top() + 118;
    const QPointF spot(r.center().x(), r.top() + 146);
    // Backdrop: dark cyclorama with faint vertical panels.
    QLinearGradient back(0, r.top(), 0, horizon);
    back.setColorAt(0.0, QColor(0x0c, 0x0e, 0x14));
    back.setColorAt(1.0, QColor(0x1c, 0x21, 0x2d));
    p.fillRect(QRectF(r.left(), r.top(), r.width(), horizon - r.top()), back);
    // Vertical panel seams every 46 px, starting 23 px in. Each is a dark column with a faint
    // light column beside it.
    for (qreal x = r.left() + 23; x < r.right(); x += 46) {
        p.fillRect(QRectF(x, r.top(), 1, horizon - r.top()), QColor(0, 0, 0, 70));
        p.fillRect(QRectF(x + 1, r.top(), 1, horizon - r.top()), QColor(255, 255, 255, 8));
    }
    // Floor: glossy, darkening towards the front edge.
    QLinearGradient floor(0, horizon, 0, r.bottom());
    floor.setColorAt(0.0, QColor(0x2a, 0x30, 0x3e));
    floor.setColorAt(0.35, QColor(0x1a, 0x1e, 0x28));
    floor.setColorAt(1.0, QColor(0x0c, 0x0e, 0x13));
    p.fillRect(QRectF(r.left(), horizon, r.width(), r.bottom() - horizon), floor);

    // Spotlight cone from the rig above.
    QPainterPath cone;
    // The cone is 32 px wide at the rig and 330 px wide at the turntable centre.
    cone.moveTo(spot.x() - 16, r.top());
    cone.lineTo(spot.x() + 16, r.top());
    cone.lineTo(spot.x() + 165, spot.y());
    cone.lineTo(spot.x() - 165, spot.y());
    cone.closeSubpath();
    QLinearGradient beam(0, r.top(), 0, spot.y());
    beam.setColorAt(0.0, QColor(0xff, 0xf0, 0xd0, 70));
    beam.setColorAt(0.7, QColor(0xff, 0xf0, 0xd0, 22));
    beam.setColorAt(1.0, QColor(0xff, 0xf0, 0xd0, 8));
    p.fillPath(cone, beam);
    QRadialGradient haze(QPointF(spot.x(), r.top()), 110);
    haze.setColorAt(0.0, QColor(0xff, 0xf4, 0xe0, 60));
    haze.setColorAt(1.0, QColor(0xff, 0xf4, 0xe0, 0));
    p.fillRect(r, haze);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x30, 0x36, 0x44));
    // The rig housing starts 3 px above the panel top; the clip path trims that part.
    p.drawRoundedRect(QRectF(spot.x() - 20, r.top() - 3, 40, 8), 3, 3);
    p.setBrush(QColor(0xff, 0xf8, 0xe8));
    p.drawEllipse(QPointF(spot.x(), r.top() + 4.5), 12, 1.8);

    // Turntable the car stands on, with the pool of light on it.
    p.save();
    p.translate(spot);
    // Squashing y by 0.13 turns the radius-160 circle into an ellipse 160 wide and 20.8 tall. The
    // 6 px rim pen is squashed too, so the rim looks thick at the sides and thin at the front and
    // back.
    p.scale(1.0, 0.13);
    QRadialGradient disc(QPointF(0, -30), 170);
    disc.setColorAt(0.0, QColor(0x3c, 0x43, 0x54));
    disc.setColorAt(1.0, QColor(0x1a, 0x1e, 0x28));
    p.setBrush(disc);
    p.setPen(QPen(QColor(0x46, 0x50, 0x66), 6.0));
    p.drawEllipse(QPointF(0, 0), 160, 160);
    QRadialGradient pool(QPointF(0, 0), 150);
    pool.setColorAt(0.0, QColor(0xff, 0xf0, 0xd0, 90));
    pool.setColorAt(0.6, QColor(0xff, 0xe8, 0xc0, 40));
    pool.setColorAt(1.0, QColor(0xff, 0xe8, 0xc0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(pool);
    p.drawEllipse(QPointF(0, 0), 150, 150);
    p.restore();
    // Amber edge light along the turntable's front rim.
    QLinearGradient rimLight(spot.x() - 160, 0, spot.x() + 160, 0);
    rimLight.setColorAt(0.0, WithAlpha(kAmber, 0));
    rimLight.setColorAt(0.5, WithAlpha(kAmber, 200));
    rimLight.setColorAt(1.0, WithAlpha(kAmber, 0));
    p.setPen(QPen(QBrush(rimLight), 1.2));
    p.setBrush(Qt::NoBrush);
    // The rectangle matches the squashed disc (41.6 = 2 × 20.8). Qt angles are in sixteenths of a
    // degree, counted anticlockwise from three o'clock, so 200° to 340° traces the front half of
    // the rim.
    p.drawArc(QRectF(spot.x() - 160, spot.y() - 20.8, 320, 41.6), 200 * 16, 140 * 16);
    // Reflection of the spotlight in the polished floor.
    QLinearGradient mirror(0, spot.y(), 0, r.bottom());
    mirror.setColorAt(0.0, QColor(0xff, 0xf0, 0xd0, 30));
    mirror.setColorAt(1.0, QColor(0xff, 0xf0, 0xd0, 0));
    // The reflection begins 21 px below the turntable centre, just past the disc's lower edge at
    // 20.8 px.
    p.fillRect(QRectF(spot.x() - 70, spot.y() + 21, 140, r.bottom() - spot.y() - 21), mirror);
    // Stage lip at the horizon.
    QLinearGradient lip(r.left(), 0, r.right(), 0);
    lip.setColorAt(0.0, QColor(255, 255, 255, 0));
    lip.setColorAt(0.5, QColor(255, 255, 255, 40));
    lip.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(r.left(), horizon, r.width(), 1), lip);

    // Clipping is switched off first so the frame's outer edge is not cut by the clip path.
    p.setClipping(false);
    DrawPanelFrame(p, r);
}

void PaintVignette(QImage& img) {
    QPainter p(&img);
    // The centre is (480, 270) with a radius of 600. The bottom-left corner lies about 582 px
    // away, nearly at the radius, so it darkens almost to the full alpha of 150.
    QRadialGradient v(QPointF(kW * 0.6, kH * 0.45), kW * 0.75);
    v.setColorAt(0.0, QColor(0, 0, 0, 0));
    v.setColorAt(0.6, QColor(0, 0, 0, 40));
    v.setColorAt(1.0, QColor(0, 0, 0, 150));
    p.fillRect(img.rect(), v);
}

}  // namespace

// Paints the layers in a fixed order. The building comes first, with concrete noise applied once
// its painter has ended. Then come asphalt, reflections and the vignette. The rail and logo
// follow, so the vignette does not darken them. Then the panels and card shadow, and the showroom
// goes on top last.
QImage HubBackground() {
    QImage img(kW, kH, QImage::Format_ARGB32_Premultiplied);
    img.fill(kNight);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        PaintSkyAndBuilding(p);
    }
    // Weathered concrete on the building.
    Modulate(img, QRect(0, 52, kW, kFloorY - 52), [](int x, int y) {
        // Applied to y 52 to kFloorY, so the noise covers the canopy, lamp beams, pillars and bay
        // doors as well as the wall.
        return (Fbm(x / 30.0f, y / 30.0f, 3, 3) - 0.5f) * 10.0f + (Rand01(x, y, 4) - 0.5f) * 5.0f;
    });
    PaintAsphalt(img);
    PaintReflections(img);
    PaintVignette(img);
    PaintRail(img);
    PaintLogo(img);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // Six panels get a standard panel. The showroom is drawn separately by PaintShowroom, and
        // the card area gets only a soft shadow here.
        for (const QRectF& r : {kMoney, kDate, kFigures, kDriver, kLog, kInfo}) DrawPanel(p, r);
        DrawSoftShadow(p, kCard, 7, 5, 140, 3);
    }
    PaintShowroom(img);
    return img;
}

}  // namespace assetgen::art
