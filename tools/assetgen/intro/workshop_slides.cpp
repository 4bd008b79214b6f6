// The intro's slides in the workshop and behind the wheel: the parts, the
// machining, the chassis, the gauges and the hours spent on it all.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

#include "career/career_art.h"
#include "common/paint.h"
#include "intro/intro_art.h"
#include "intro/intro_slides.h"
#include "race/race_art.h"
#include "tuning/tuning_art.h"

namespace assetgen::art::intro {

using namespace paint;

namespace {

constexpr double kPi = 3.14159265358979323846;
// The floor line handed to Workshop by every workshop slide below; the axle stands and engine
// stand are placed lower, near 560, so they sit in front of it.
constexpr double kShopFloor = 430;

// A steel workbench top from x0 to x1 at `y`, legs down to the floor.
void Workbench(QPainter& p, double x0, double x1, double y) {
    // Saves and restores the painter so the caller's pen, brush and render hint are unchanged
    // after the bench is drawn with the caller's painter.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The legs are inset 14 from the left end and 24 from the right, and each is 10 wide, so both
    // outer edges sit 14 in from the ends. For x0 = 60 and x1 = 740, the legs span 74..84 and
    // 716..726.
    for (double x : {x0 + 14, x1 - 24}) {
        // A horizontal dark-light-dark gradient across the 10-pixel width makes each flat leg read
        // as a rounded tube.
        QLinearGradient leg(x, 0, x + 10, 0);
        leg.setColorAt(0.0, QColor(0x20, 0x24, 0x2c));
        leg.setColorAt(0.5, QColor(0x50, 0x58, 0x68));
        leg.setColorAt(1.0, QColor(0x18, 0x1a, 0x20));
        // The legs are drawn before the top, so the top covers their upper ends; they run from y
        // down to the bottom edge of the image.
        p.fillRect(QRectF(x, y, 10, kH - y), leg);
    }
    QLinearGradient top(0, y - 10, 0, y + 12);
    top.setColorAt(0.0, QColor(0x8a, 0x6a, 0x48));
    top.setColorAt(0.4, QColor(0x6a, 0x4e, 0x32));
    top.setColorAt(1.0, QColor(0x2a, 0x1e, 0x12));
    p.setPen(QPen(QColor(0, 0, 0, 160), 1));
    p.setBrush(top);
    // The top is 22 tall, from y - 10 to y + 12, so y is close to the working surface. With y =
    // 380 it spans 370..392.
    p.drawRect(QRectF(x0, y - 10, x1 - x0, 22));
    p.fillRect(QRectF(x0, y - 10, x1 - x0, 1), QColor(255, 230, 190, 60));
    p.restore();
}

// Sparks flying off a tool at `from`, up and away to one side.
void Sparks(QImage& img, QPointF from, double direction, uint32_t seed) {
    Glow(img, [&](QPainter& p) {
        // The Rng is seeded from the argument, so a given seed redraws the same 40 sparks every
        // time.
        Rng rng(seed);
        for (int i = 0; i < 40; ++i) {
            // The direction is in degrees and gets ±35 of spread, then converts to radians. The y
            // offset is negated because screen y grows downward, so 90 points straight up. With
            // direction 120, sparks fly between 85° and 155°, upward and to the left.
            const double a = (direction + rng.Uniform(-35, 35)) * kPi / 180.0;
            const double len = rng.Uniform(20, 90);
            const QPointF to = from + QPointF(std::cos(a) * len, -std::sin(a) * len);
            p.setPen(QPen(QColor(0xff, 0xc0, 0x50, rng.Int(120, 255)), rng.Uniform(1.0, 2.2), Qt::SolidLine, Qt::RoundCap));
            // Only the outer 40% of each ray is drawn, which leaves a gap at the tool. A spark of
            // length 50 is stroked from 30 to 50 along its ray.
            p.drawLine(from + (to - from) * 0.6, to);
        }
    }, 2);
}

// A workshop wall clock.
void WallClock(QPainter& p, QPointF c, double r, double hour, double minute) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient centre is moved up and to the left of the clock centre, so the bezel looks lit
    // from the top left.
    QRadialGradient rim(c - QPointF(r * 0.3, r * 0.3), r * 1.3);
    rim.setColorAt(0.0, QColor(0xd0, 0xd6, 0xe0));
    rim.setColorAt(1.0, QColor(0x30, 0x34, 0x3c));
    p.setPen(Qt::NoPen);
    p.setBrush(rim);
    p.drawEllipse(c, r, r);
    p.setBrush(QColor(0xf2, 0xee, 0xe2));
    // The face has radius 0.88 r, which leaves the outer 12% as the visible rim.
    p.drawEllipse(c, r * 0.88, r * 0.88);
    // There are 60 ticks, 6° apart. Every fifth one, the hour mark, starts further in (0.7 r
    // instead of 0.78 r) and is drawn thicker. All ticks end at 0.84 r, inside the face.
    for (int i = 0; i < 60; ++i) {
        const double a = i * 6 * kPi / 180;
        const double r0 = r * (i % 5 == 0 ? 0.7 : 0.78);
        p.setPen(QPen(QColor(0x20, 0x20, 0x24), i % 5 == 0 ? r * 0.05 : r * 0.015));
        // x uses sin and y uses -cos, so angle 0 points to twelve o'clock and angles increase
        // clockwise.
        p.drawLine(c + QPointF(std::sin(a) * r0, -std::cos(a) * r0), c + QPointF(std::sin(a) * r * 0.84, -std::cos(a) * r * 0.84));
    }
    // Each hand takes a fraction of a full turn, so 0.25 points to three o'clock.
    auto hand = [&](double turns, double length, double width, const QColor& colour) {
        const double a = turns * 2 * kPi;
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c, c + QPointF(std::sin(a) * length, -std::cos(a) * length));
    };
    // The hour hand is placed from the hour alone. A call with 3 and 12 therefore puts it exactly
    // on three rather than a little past.
    hand(hour / 12.0, r * 0.45, r * 0.08, QColor(0x14, 0x16, 0x1c));
    hand(minute / 60.0, r * 0.7, r * 0.05, QColor(0x14, 0x16, 0x1c));
    // The red second hand is fixed at 0.62 of a turn whatever time is passed in.
    hand(0.62, r * 0.75, r * 0.02, kRed);
    p.setBrush(kRed);
    p.setPen(Qt::NoPen);
    p.drawEllipse(c, r * 0.05, r * 0.05);
    // The glass.
    QLinearGradient glass(0, c.y() - r, 0, c.y());
    glass.setColorAt(0.0, QColor(255, 255, 255, 70));
    glass.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(glass);
    // The glare ellipse sits in the upper half of the face, under the fading white gradient.
    p.drawEllipse(QPointF(c.x() - r * 0.1, c.y() - r * 0.35), r * 0.7, r * 0.45);
    p.restore();
}

// An axle stand holding the car up: a red pyramid of tube with a saddle.
void AxleStand(QPainter& p, double x, double floor, double height) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const paint::Metal red{QColor(0x50, 0x08, 0x08), QColor(0xc0, 0x20, 0x20), QColor(0xff, 0x90, 0x80)};
    QPainterPath legs;
    // The two legs splay from ±0.45·height at the floor to ±4 at 0.7·height. With height 70, the
    // feet are 31.5 either side of x and the legs meet 49 above the floor.
    legs.moveTo(x - height * 0.45, floor);
    legs.lineTo(x - 4, floor - height * 0.7);
    legs.moveTo(x + height * 0.45, floor);
    legs.lineTo(x + 4, floor - height * 0.7);
    tuning::Tube(p, legs, 5, red);
    QPainterPath post;
    // The steel post runs from 0.6 to 1.0 of the height, overlapping the tops of the legs so it
    // appears seated in them. With floor 560 and height 70, it spans y 518 to 490.
    post.moveTo(x, floor - height * 0.6);
    post.lineTo(x, floor - height);
    tuning::Tube(p, post, 7, tuning::kSteel);
    p.restore();
}

// A dimension line with arrow heads at both ends and its figure beside it.
void Dimension(QPainter& p, QPointF a, QPointF b, const QString& figure) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kAmber, 1.6));
    p.drawLine(a, b);
    // d is the unit vector from a to b, and n is d turned a quarter turn, used for the arrow-head
    // width and for offsetting the label.
    const QPointF d = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
    const QPointF n(-d.y(), d.x());
    // Each head has its point on an end of the line and its base 10 back along the line. At a it
    // steps toward b with d, and at b it steps toward a with -d.
    for (const auto& [tip, dir] : {std::pair{a, d}, std::pair{b, -d}}) {
        const QPointF head[] = {tip, tip + dir * 10 + n * 5, tip + dir * 10 - n * 5};
        p.setBrush(kAmber);
        p.drawPolygon(head, 3);
    }
    p.setFont(UiFont(18, true));
    p.setPen(kAmber);
    // The label is centred 14 along n from the midpoint. For the line from (620,505) down to
    // (620,560), d = (0,1), n = (-1,0), and the anchor is (606, 532.5).
    const QPointF mid = (a + b) / 2 + n * 14;
    p.drawText(QRectF(mid.x() - 10, mid.y() - 14, 120, 28), Qt::AlignLeft | Qt::AlignVCenter, figure);
    p.restore();
}

// A blueprint ground: deep blue with a fine grid and a coarser one.
QImage Blueprint(uint32_t seed) {
    QImage img(kW, kH, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&img);
        // The radial gradient covers the whole rect, so the image needs no fill first.
        QRadialGradient g(QPointF(kW / 2.0, kH * 0.55), kW * 0.7);
        g.setColorAt(0.0, QColor(0x14, 0x3a, 0x70));
        g.setColorAt(1.0, QColor(0x06, 0x12, 0x28));
        p.fillRect(img.rect(), g);
        // Grid lines fall every 16 pixels. Every fifth one, where x or y is a multiple of 80, is
        // brighter (alpha 50 instead of 18), which gives the coarser grid.
        for (int x = 0; x < kW; x += 16) p.fillRect(QRectF(x, 0, 1, kH), QColor(0x80, 0xb0, 0xff, x % 80 == 0 ? 50 : 18));
        for (int y = 0; y < kH; y += 16) p.fillRect(QRectF(0, y, kW, 1), QColor(0x80, 0xb0, 0xff, y % 80 == 0 ? 50 : 18));
    }
    // Grain is applied after the grid so the lines take the same texture as the ground.
    Grain(img, img.rect(), 3, seed);
    return img;
}

}  // namespace

QImage ChangeTheParts() {
    QImage img = Workshop(301, kShopFloor);
    {
        // The painter lives in its own block, so it has ended before PlacePart and Finish are
        // handed the image itself.
        QPainter p(&img);
        tuning::props::WorkLamp(p, QPointF(400, 130), 380, 260, 60);
        // The bench top at 380 carries the three parts placed near y 320. The two placed near
        // 505–510 stand on the floor in front of it.
        Workbench(p, 60, 740, 380);
    }
    // Out with the old, in with the new: parts laid out on the bench and the
    // next ones waiting on the floor in front of it.
    PlacePart(img, Part::Turbo, QPointF(170, 318), 1.1);
    PlacePart(img, Part::Camshaft, QPointF(400, 326), 1.2);
    PlacePart(img, Part::Carburettor, QPointF(625, 318), 1.1);
    PlacePart(img, Part::Headers, QPointF(270, 505), 1.2);
    PlacePart(img, Part::Intake, QPointF(540, 510), 1.2);
    Finish(img, 31);
    return img;
}

QImage MachineTheEngine() {
    QImage img = Workshop(302, kShopFloor);
    {
        QPainter p(&img);
        tuning::props::WorkLamp(p, QPointF(280, 130), 560, 220, 70);
        tuning::props::WorkLamp(p, QPointF(620, 140), 560, 180, 50);
        tuning::props::Lathe(p, QRectF(470, 300, 300, 230));
        tuning::props::EngineStand(p, QPointF(250, 560), 1.6);
    }
    // Sparks fly up and to the left off the lathe. The seed 302 matches the slide's Workshop seed.
    Sparks(img, QPointF(600, 368), 120, 302);
    Finish(img, 32);
    return img;
}

QImage TuneTheChassis() {
    QImage img = Workshop(303, kShopFloor);
    {
        QPainter p(&img);
        tuning::props::WorkLamp(p, QPointF(470, 130), 560, 260, 60);
        // The two stands are drawn before PlaceCar, so the car appears to rest on them.
        AxleStand(p, 430, 560, 70);
        AxleStand(p, 690, 560, 70);
    }
    // The car up on stands with its ride height marked, the coil-over and a
    // wheel waiting in front.
    PlaceCar(img, "Picture58", 560, 505, 360);
    {
        QPainter p(&img);
        // The dimension runs from the car's line at 505 to the stands' floor at 560. The painter
        // is opened only after PlaceCar has finished with the image.
        Dimension(p, QPointF(620, 505), QPointF(620, 560), QStringLiteral("20 mm"));
    }
    PlacePart(img, Part::Suspension, QPointF(130, 420), 2.0);
    PlacePart(img, Part::Rim, QPointF(250, 500), 1.3);
    Finish(img, 33);
    return img;
}

QImage NewTechnology() {
    QImage img = Blueprint(304);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // Construction lines and circles round the parts, as on the drawing board.
        p.setPen(QPen(QColor(0xb0, 0xd0, 0xff, 110), 1, Qt::DashLine));
        // The circles are centred near the two parts placed below, and the vertical lines pass
        // through x 270 and 560, the same x as those PlacePart calls.
        p.drawEllipse(QPointF(270, 330), 150, 150);
        p.drawEllipse(QPointF(560, 350), 120, 120);
        p.drawLine(QPointF(60, 330), QPointF(740, 330));
        p.drawLine(QPointF(270, 150), QPointF(270, 540));
        p.drawLine(QPointF(560, 170), QPointF(560, 540));
        p.setFont(UiFont(13, true));
        p.setPen(QColor(0xc8, 0xdc, 0xff, 200));
        p.drawText(QRectF(120, 500, 300, 20), Qt::AlignCenter, QStringLiteral("TURBOAHDIN  T3 / 0,8 bar"));
        p.drawText(QRectF(420, 500, 280, 20), Qt::AlignCenter, QStringLiteral("VÄLIJÄÄHDYTIN"));
    }
    // The glow is added before the parts, so they sit on top of its light.
    Glow(img, [](QPainter& p) {
        QRadialGradient g(QPointF(400, 340), 300);
        g.setColorAt(0.0, QColor(0x60, 0xa0, 0xff, 70));
        g.setColorAt(1.0, QColor(0x60, 0xa0, 0xff, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QPointF(400, 340), 300, 300);
    }, 10);
    PlacePart(img, Part::Turbo, QPointF(270, 320), 2.1);
    PlacePart(img, Part::Intercooler, QPointF(560, 340), 1.6);
    Finish(img, 34);
    return img;
}

QImage TuneToTheLimit() {
    // The vertical gradient fills the whole rect, so the image needs no fill first.
    QImage img(kW, kH, QImage::Format_ARGB32_Premultiplied);
    {
        // The dashboard's carbon round the big dial.
        QPainter p(&img);
        QLinearGradient g(0, 0, 0, kH);
        g.setColorAt(0.0, QColor(0x08, 0x09, 0x0c));
        g.setColorAt(1.0, QColor(0x1a, 0x1c, 0x22));
        p.fillRect(img.rect(), g);
    }
    // The returned ±5 is a per-pixel offset that makes a diagonal weave. The +800 keeps x - y from
    // going negative wherever y ≤ x + 800, so the division stays on one side of zero. At (0,0), u
    // = 0 and v = 200, giving 100, which is even, so -5. At (4,0), u = 1 and v = 201, giving 101,
    // which is odd, so +5.
    Modulate(img, img.rect(), [](int x, int y) {
        const int u = (x + y) / 4, v = (x - y + 800) / 4;
        return ((u + v / 2) % 2) ? 5.0f : -5.0f;
    });
    Glow(img, [](QPainter& p) {
        QRadialGradient red(QPointF(470, 330), 260);
        red.setColorAt(0.0, QColor(0xff, 0x30, 0x10, 60));
        red.setColorAt(1.0, QColor(0xff, 0x30, 0x10, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(red);
        p.drawEllipse(QPointF(470, 330), 260, 260);
    }, 10);
    // The red glow is centred at (470,330), off the dial's centre at (420,350), so the light falls
    // toward the right.
    RevCounter(img, QPointF(420, 350), 210, 8.7);
    Finish(img, 35);
    return img;
}

QImage FeelThePower() {
    QImage img = Studio(306, 500, 400, QColor(0x2a, 0x1a, 0x14));
    // The big engine on its own, hot from a run: its glow and the air
    // shimmering over it.
    Glow(img, [](QPainter& p) {
        QRadialGradient heat(QPointF(400, 330), 260);
        heat.setColorAt(0.0, QColor(0xff, 0x60, 0x10, 90));
        heat.setColorAt(1.0, QColor(0xff, 0x60, 0x10, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(heat);
        p.drawEllipse(QPointF(400, 330), 260, 260);
    }, 10);
    PlacePart(img, Part::Engine, QPointF(400, 340), 2.9);
    Glow(img, [](QPainter& p) {
        // The manifold glows, and the heat rises off it in wavering lines.
        QRadialGradient hot(QPointF(420, 260), 130);
        hot.setColorAt(0.0, QColor(0xff, 0x70, 0x20, 90));
        hot.setColorAt(1.0, QColor(0xff, 0x70, 0x20, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(hot);
        // The ellipse is squashed to 130 by 60 even though the gradient radius is 130, which
        // flattens the hot spot along the manifold.
        p.drawEllipse(QPointF(420, 260), 130, 60);
        for (int i = 0; i < 7; ++i) {
            QPainterPath wave;
            const double x0 = 300 + i * 34;
            wave.moveTo(x0, 220);
            // Each wave climbs from y 220 to 130 in steps of 10. Its phase is shifted by i, so the
            // seven lines, spaced 34 apart from x 300 to 504, do not move in step.
            for (double y = 220; y > 120; y -= 10) wave.lineTo(x0 + 6 * std::sin(y / 12.0 + i), y);
            p.setPen(QPen(QColor(0xff, 0xc0, 0x80, 50), 3));
            p.setBrush(Qt::NoBrush);
            p.drawPath(wave);
        }
    }, 3);
    Finish(img, 36);
    return img;
}

QImage WinMachining() {
    QImage img = Workshop(307, kShopFloor);
    {
        QPainter p(&img);
        tuning::props::WorkLamp(p, QPointF(400, 130), 420, 240, 70);
        Workbench(p, 80, 720, 440);
        tuning::props::DrillPress(p, QPointF(660, 430), 260);
    }
    // The machined head and cam as the prize, with a winner's rosette.
    PlacePart(img, Part::Head, QPointF(330, 370), 1.9);
    PlacePart(img, Part::Camshaft, QPointF(360, 510), 1.3);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        const QPointF c(560, 300);
        // There are 24 petals, one every 15°. Each is a triangle from two base points at radius
        // 34, ±0.14 rad apart, to a tip at radius 46. Odd and even petals alternate between two
        // ambers.
        for (int i = 0; i < 24; ++i) {
            const double a = i * 15 * kPi / 180;
            const QPointF tip = c + QPointF(std::cos(a), std::sin(a)) * 46;
            const QPointF l = c + QPointF(std::cos(a - 0.14), std::sin(a - 0.14)) * 34;
            const QPointF r = c + QPointF(std::cos(a + 0.14), std::sin(a + 0.14)) * 34;
            const QPointF petal[] = {l, tip, r};
            p.setPen(Qt::NoPen);
            p.setBrush(i % 2 ? QColor(0xd8, 0x88, 0x10) : kAmber);
            p.drawPolygon(petal, 3);
        }
        // The ribbon tails are mirrored by side. The point at (18,100) between the two bottom
        // corners cuts the notch into each tail's end.
        for (int side : {-1, 1}) {
            QPainterPath tail;
            tail.moveTo(c + QPointF(side * 10, 20));
            tail.lineTo(c + QPointF(side * 30, 110));
            tail.lineTo(c + QPointF(side * 18, 100));
            tail.lineTo(c + QPointF(side * 8, 112));
            tail.lineTo(c + QPointF(side * -6, 24));
            tail.closeSubpath();
            p.fillPath(tail, QColor(0x1e, 0x40, 0x90));
        }
        QRadialGradient disc(c - QPointF(8, 8), 40);
        disc.setColorAt(0.0, QColor(0xff, 0xe6, 0xa6));
        disc.setColorAt(1.0, QColor(0xc0, 0x70, 0x08));
        p.setBrush(disc);
        p.setPen(QPen(QColor(0x6b, 0x3a, 0x05), 1.5));
        // The disc's radius of 32 is just short of the petals' base radius of 34, so a thin ring
        // of petal shows around it.
        p.drawEllipse(c, 32, 32);
        p.setFont(UiFont(30, true, true));
        p.setPen(kNight);
        p.drawText(QRectF(c.x() - 30, c.y() - 22, 60, 44), Qt::AlignCenter, QStringLiteral("1."));
    }
    Finish(img, 37);
    return img;
}

QImage SeeNewParts() {
    QImage img = Studio(308, 540, 400, QColor(0x1c, 0x22, 0x30));
    // The shop's display: two shelves of the newest parts, each under its own light.
    {
        QPainter p(&img);
        // The shelves are at 300 and 500, and each row of parts is placed 52 above its shelf, at
        // 248 and 448.
        for (double y : {300.0, 500.0}) tuning::props::Shelf(p, 40, 760, y);
    }
    const Part top[] = {Part::Turbo, Part::Carburettor, Part::Head, Part::Intercooler};
    const Part bottom[] = {Part::Rim, Part::Gearbox, Part::Exhaust, Part::Suspension};
    Glow(img, [](QPainter& p) {
        for (int row = 0; row < 2; ++row)
            for (int i = 0; i < 4; ++i) {
                // The light centres use the same x = 130 + 180·i as the PlacePart loops below, and
                // sit 8 pixels above each part.
                const QPointF c(130 + i * 180, 240 + row * 200);
                QRadialGradient g(c, 90);
                g.setColorAt(0.0, QColor(0xff, 0xf0, 0xd0, 50));
                g.setColorAt(1.0, QColor(0xff, 0xf0, 0xd0, 0));
                p.setPen(Qt::NoPen);
                p.setBrush(g);
                p.drawEllipse(c, 90, 90);
            }
    }, 6);
    for (int i = 0; i < 4; ++i) PlacePart(img, top[i], QPointF(130 + i * 180, 248), 0.95);
    for (int i = 0; i < 4; ++i) PlacePart(img, bottom[i], QPointF(130 + i * 180, 448), 0.95);
    Finish(img, 38);
    return img;
}

QImage FeelTheExtras() {
    QImage img(kW, kH, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::black);
    // From the driver's seat at night: the strip's lights through the screen,
    // the dash with its gauges, the wheel and the dice on the mirror.
    {
        // The same track-side set as the strip slides is blurred and drawn 120 higher, so the
        // strip's lights show through the screen above the dash.
        QImage outside = TrackSide(309, 505);
        Blur(outside, 5);
        QPainter p(&img);
        p.drawImage(0, -120, outside);
        p.fillRect(img.rect(), QColor(0, 0, 0, 80));
        // The dashboard and the screen's pillars.
        QPainterPath dash;
        dash.moveTo(0, 380);
        // Both control points are at 340, so the dash top arches above 380 toward the middle.
        dash.cubicTo(250, 340, 550, 340, kW, 380);
        dash.lineTo(kW, kH);
        dash.lineTo(0, kH);
        dash.closeSubpath();
        QLinearGradient dg(0, 340, 0, kH);
        dg.setColorAt(0.0, QColor(0x2a, 0x2e, 0x36));
        dg.setColorAt(0.08, QColor(0x16, 0x18, 0x1e));
        dg.setColorAt(1.0, QColor(0x08, 0x09, 0x0c));
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(dash, dg);
        for (int side : {-1, 1}) {
            QPainterPath pillar;
            // The left pillar hugs x = 0 and the right one kW. Each runs from 90 wide at the top
            // to 20 wide at the dash line, 380.
            const double x = side < 0 ? 0 : kW;
            pillar.moveTo(x, 0);
            pillar.lineTo(x + side * -90, 0);
            pillar.lineTo(x + side * -20, 380);
            pillar.lineTo(x, 380);
            pillar.closeSubpath();
            p.fillPath(pillar, QColor(0x0c, 0x0d, 0x10));
        }
        // The mirror at the top of the screen.
        p.setBrush(QColor(0x10, 0x12, 0x16));
        p.setPen(QPen(QColor(0x40, 0x46, 0x52), 2));
        p.drawRoundedRect(QRectF(330, 112, 140, 34), 10, 10);
    }
    // The second painter opens only after the first block has closed it.
    QPainter p(&img);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QPointF(372, 140), FuzzyDice());
    p.drawImage(QPointF(560, 370), GaugeCluster());
    // The rev dial is drawn before the wheel, and the two rects overlap between x 250 and 310, so
    // the wheel covers that edge of the dial.
    p.drawImage(QRectF(90, 300, 220, 220), RevCounterDial());
    p.drawImage(QRectF(250, 330, 270, 270), SteeringWheel());
    // The painter is ended explicitly so Finish receives the image with no painter still active on
    // it.
    p.end();
    Finish(img, 39);
    return img;
}

QImage HoursOfWork() {
    QImage img = Workshop(310, kShopFloor);
    {
        QPainter p(&img);
        tuning::props::WorkLamp(p, QPointF(300, 140), 560, 240, 60);
        // The clock is set to 3 hours 12 minutes, matching the "past three" of the slide.
        WallClock(p, QPointF(640, 220), 62, 3, 12);
        tuning::props::TyreStack(p, 690, 560, 4, 60);
        tuning::props::ToolTrolley(p, QRectF(40, 420, 120, 130));
    }
    // Past three in the night, and the car still waits for its new tyres.
    PlaceCar(img, "Picture25", 370, 520, 400);
    PlacePart(img, Part::Tyre, QPointF(560, 520), 1.0);
    Finish(img, 40);
    return img;
}

}  // namespace assetgen::art::intro
