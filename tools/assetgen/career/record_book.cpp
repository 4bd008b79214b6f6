// The records page: the garage's own timing board. It is painted in the steel
// and amber of the rest of the garage, with the darker timing well of a strip's
// scoreboard behind the figures, so the page reads as part of the same wall.
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

#include "career/career_art.h"
#include "career/record_book_art.h"
#include "common/paint.h"
#include "ui/hub/records_layout.h"

namespace assetgen::art::career {

using namespace paint;

namespace {

namespace layout = kirivo::ui::records_layout;

// Taking the board's size from layout::kPage keeps the painted page and the widget layout at one
// size, and every plate and well below is placed by the same layout namespace.
constexpr int kW = layout::kPage.width(), kH = layout::kPage.height();

// Blue-grey powder-coated steel under a warm lamp from the upper right.
void BoardSteel(QImage& img) {
    {
        // The painter lives in its own block, so it has ended before Modulate and Grain work on
        // img's pixels below.
        QPainter p(&img);
        QLinearGradient fill(0, 0, 0, kH);
        fill.setColorAt(0.0, QColor(0x2b, 0x33, 0x43));
        fill.setColorAt(0.55, QColor(0x22, 0x29, 0x36));
        fill.setColorAt(1.0, QColor(0x17, 0x1b, 0x24));
        p.fillRect(QRect(0, 0, kW, kH), fill);
        // The lamp's centre sits 40 px above the top edge at x 470 with a 520 px reach, so its
        // warmth (alpha 40 at the centre, 0 at the rim) is strongest along the upper edge around
        // that point.
        QRadialGradient lamp(QPointF(470, -40), 520);
        lamp.setColorAt(0.0, QColor(0xff, 0xd8, 0xa0, 40));
        lamp.setColorAt(1.0, QColor(0xff, 0xd8, 0xa0, 0));
        p.fillRect(QRect(0, 0, kW, kH), lamp);
    }
    const QRect all(0, 0, kW, kH);
    // Two passes at very different scales, x/4 for fine texture and x/90 for broad blotches, each
    // with its own seed; subtracting 0.5 before scaling makes the offset fall on both sides of
    // zero when Fbm's value sits around 0.5.
    Modulate(img, all, [](int x, int y) { return (Fbm(x / 4.0f, y / 4.0f, 2, 8101) - 0.5f) * 7.0f; });
    Modulate(img, all, [](int x, int y) { return (Fbm(x / 90.0f, y / 90.0f, 3, 8102) - 0.5f) * 10.0f; });
    Grain(img, all, 3, 8103);
}

// A chequered band along the top edge, in the shade of the board.
void ChequeredLintel(QPainter& p) {
    // Two rows of 6 px cells make a 12 px band; the column loop runs while a cell still starts
    // inside the board, so the last cell may overhang the right edge and is cut off by the image.
    const qreal cell = 6;
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col * cell < kW; ++col) {
            // (row + col) % 2 alternates along each row and flips between the two rows: row 0 is
            // dark at even columns, row 1 at odd ones.
            const bool dark = (row + col) % 2 == 0;
            p.fillRect(QRectF(col * cell, row * cell, cell, cell),
                       dark ? QColor(0x0c, 0x0d, 0x11) : QColor(0xc8, 0xcc, 0xd4, 150));
        }
    // The shadow starts at y 12, the band's foot, and fades out over 8 px onto the steel.
    QLinearGradient shade(0, 2 * cell, 0, 2 * cell + 8);
    shade.setColorAt(0.0, QColor(0, 0, 0, 110));
    shade.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(0, 2 * cell, kW, 8), shade);
}

// A recess pressed into the steel: dark inside, a shadow under the top lip and
// a lit lower edge.
void Recess(QPainter& p, const QRectF& r, int fillAlpha, qreal radius) {
    p.setPen(Qt::NoPen);
    // fillAlpha sets how dark the recess reads: the timing well passes 235, the totals plate 150.
    p.setBrush(QColor(0x06, 0x07, 0x0a, fillAlpha));
    p.drawRoundedRect(r, radius, radius);
    // The same rounded rectangle is painted a second time with this gradient, which is 120 alpha
    // black at the top and transparent from 10 px down, so only the upper lip darkens.
    QLinearGradient lip(0, r.top(), 0, r.top() + 10);
    lip.setColorAt(0.0, QColor(0, 0, 0, 120));
    lip.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setBrush(lip);
    p.drawRoundedRect(r, radius, radius);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 30), 1));
    // The lit edge is inset by the radius so it stays on the straight part of the bottom and does
    // not cross the rounded corners; the +0.5 centres the 1 px pen on one pixel row.
    p.drawLine(QPointF(r.left() + radius, r.bottom() + 0.5), QPointF(r.right() - radius, r.bottom() + 0.5));
    p.setPen(QPen(QColor(0, 0, 0, 170), 1));
    // The outline is grown by half a pixel so the dark line falls just outside the fill.
    p.drawRoundedRect(r.adjusted(-0.5, -0.5, 0.5, 0.5), radius, radius);
}

// The title plate: brushed amber-anodised aluminium, lit from above, held by
// four screws.
void TitlePlate(QImage& img) {
    const QRectF r(layout::kTitlePlate);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        DrawSoftShadow(p, r, 5, 6, 90, 3);
        QLinearGradient face(0, r.top(), 0, r.bottom());
        face.setColorAt(0.0, QColor(0x4a, 0x36, 0x14));
        face.setColorAt(0.45, QColor(0x33, 0x24, 0x0c));
        face.setColorAt(1.0, QColor(0x22, 0x17, 0x07));
        p.setPen(QPen(QColor(0x0a, 0x07, 0x02), 1));
        p.setBrush(face);
        p.drawRoundedRect(r, 5, 5);
    }
    // The brushing pass covers the plate inset by 2 px, so the dark outline drawn above stays
    // unbrushed.
    Brush(img, r.toRect().adjusted(2, 2, -2, -2), 5, 8111);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(WithAlpha(kAmber, 170), 1.2));
    p.drawRoundedRect(r.adjusted(4, 4, -4, -4), 3, 3);
    p.setPen(QPen(QColor(255, 236, 200, 60), 1));
    p.drawLine(QPointF(r.left() + 6, r.top() + 1.5), QPointF(r.right() - 6, r.top() + 1.5));
    // Speed streaks run in from the left like the logo's.
    for (int i = 0; i < 3; ++i) {
        // The gradient spans left+18 to left+120 for every streak, while each line starts later
        // and ends sooner: i=0 runs 18–120, i=1 28–114, i=2 38–108. The shorter lines therefore
        // begin part-way into the fade, and they sit 7 px apart around the plate's centre line.
        QLinearGradient streak(r.left() + 18, 0, r.left() + 120, 0);
        streak.setColorAt(0.0, WithAlpha(kAmber, 0));
        streak.setColorAt(1.0, WithAlpha(kAmber, 140));
        p.setPen(QPen(QBrush(streak), 2, Qt::SolidLine, Qt::RoundCap));
        const qreal y = r.center().y() - 7 + i * 7;
        p.drawLine(QPointF(r.left() + 18 + i * 10, y), QPointF(r.left() + 120 - i * 6, y));
    }
    // One screw 10 px in from each corner of the plate.
    for (QPointF c : {r.topLeft() + QPointF(10, 10), r.topRight() + QPointF(-10, 10), r.bottomLeft() + QPointF(10, -10),
                      r.bottomRight() + QPointF(-10, -10)}) {
        // The gradient's centre is moved 1 px up and left of the screw's centre, so each head is
        // brightest on its upper-left side.
        QRadialGradient g(c - QPointF(1, 1), 4);
        g.setColorAt(0.0, QColor(0xe0, 0xe4, 0xea));
        g.setColorAt(1.0, QColor(0x4a, 0x50, 0x5c));
        p.setPen(QPen(QColor(0, 0, 0, 160), 0.8));
        p.setBrush(g);
        p.drawEllipse(c, 3, 3);
        // Every slot has the same slant, from (-2, 1.5) to (2, -1.5) about the screw's centre.
        p.drawLine(c + QPointF(-2, 1.5), c + QPointF(2, -1.5));
    }
}

// The timing well: the dark glass of a scoreboard with faint scan lines, a
// lit header band and hairlines between the columns.
void TimingWell(QImage& img) {
    const QRectF well(layout::kTableWell);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        Recess(p, well, 235, 6);
    }
    // The glass: a cool sheen and scan lines.
    {
        QPainter p(&img);
        // The glass is inset 3 px so the recess's dark rim and lip stay visible round it.
        const QRectF glass = well.adjusted(3, 3, -3, -3);
        QLinearGradient sheen(glass.topLeft(), glass.bottomRight());
        sheen.setColorAt(0.0, QColor(0x60, 0x80, 0xa0, 26));
        sheen.setColorAt(0.4, QColor(0x60, 0x80, 0xa0, 6));
        sheen.setColorAt(1.0, QColor(0x60, 0x80, 0xa0, 0));
        p.fillRect(glass, sheen);
        // One dark 1 px line every 3 px; the last line starts above glass.bottom() and may reach
        // just under a pixel past it.
        for (qreal y = glass.top(); y < glass.bottom(); y += 3)
            p.fillRect(QRectF(glass.left(), y, glass.width(), 1), QColor(0, 0, 0, 34));
    }
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF head(layout::kTableHeader);
    QLinearGradient band(0, head.top(), 0, head.bottom());
    band.setColorAt(0.0, QColor(0x5c, 0x40, 0x12));
    band.setColorAt(0.5, QColor(0x3c, 0x29, 0x0a));
    band.setColorAt(1.0, QColor(0x26, 0x1a, 0x06));
    p.setPen(Qt::NoPen);
    p.setBrush(band);
    p.drawRoundedRect(head, 3, 3);
    p.setPen(QPen(WithAlpha(kAmber, 200), 1));
    p.drawLine(QPointF(head.left() + 2, head.bottom() + 0.5), QPointF(head.right() - 2, head.bottom() + 0.5));
    p.setPen(QPen(QColor(255, 230, 190, 50), 1));
    p.drawLine(QPointF(head.left() + 3, head.top() + 0.5), QPointF(head.right() - 3, head.top() + 0.5));
    // Hairlines between the columns, down the header and the rows.
    const QRectF rows(layout::kTableRows);
    for (int x : {layout::kQuarterColumnX, layout::kTrapColumnX, layout::kLongColumnX}) {
        // The column x values are offsets from the rows' left edge. The dark line sits 3.5 px
        // before the column starts and the light one a pixel after it. Example: rows.left() 20 and
        // x 100 give at = 116.5, so the dark line covers pixel 116 and the light line pixel 117.
        const qreal at = rows.left() + x - 3.5;
        p.setPen(QPen(QColor(0, 0, 0, 150), 1));
        p.drawLine(QPointF(at, head.top() + 4), QPointF(at, rows.bottom()));
        p.setPen(QPen(WithAlpha(kBorder, 120), 1));
        p.drawLine(QPointF(at + 1, head.top() + 4), QPointF(at + 1, rows.bottom()));
    }
    // A stopwatch at the head of the car column.
    const QPointF c(head.left() + 14, head.center().y() + 1);
    // The stopwatch is a 7 px ring, a stem from 7 to 10 px above it, a 5 px crown bar and an amber
    // hand pointing up and right.
    p.setPen(QPen(QColor(0xf0, 0xd8, 0xa8), 1.4));
    p.setBrush(QColor(0x1a, 0x12, 0x04));
    p.drawEllipse(c, 7, 7);
    p.drawLine(c + QPointF(0, -7), c + QPointF(0, -10));
    p.drawLine(c + QPointF(-2.5, -10), c + QPointF(2.5, -10));
    p.setPen(QPen(kAmber, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(3.5, -3.5));
}

// The small emblems of the totals, each about 34 px square round `c`.
void ChequeredFlag(QPainter& p, QPointF c) {
    p.setPen(QPen(QColor(0xb0, 0xb6, 0xc2), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-12, -15), c + QPointF(-12, 16));
    QPainterPath flag;
    flag.moveTo(c + QPointF(-11, -14));
    flag.cubicTo(c + QPointF(-2, -18), c + QPointF(4, -10), c + QPointF(14, -14));
    flag.lineTo(c + QPointF(14, 2));
    flag.cubicTo(c + QPointF(4, 6), c + QPointF(-2, -2), c + QPointF(-11, 2));
    flag.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xee, 0xee, 0xee));
    p.drawPath(flag);
    // save/restore scopes the clip to the flag, so the chequer cells cannot spill outside the
    // cloth.
    p.save();
    p.setClipPath(flag);
    // The 7 × 5 grid of 4 × 4.4 cells covers x −11…17 and y −18…4 round c, which takes in the
    // whole flag; the clip trims it to the cloth.
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 7; ++col)
            if ((row + col) % 2 == 0) p.fillRect(QRectF(c.x() - 11 + col * 4, c.y() - 18 + row * 4.4, 4, 4.4), QColor(0x10, 0x10, 0x14));
    p.restore();
}

void StackOfCoins(QPainter& p, QPointF c) {
    // Coins are drawn from the bottom (y +12) upward in 5.5 px steps, so each one covers the one
    // under it; the x offset alternates −3/−1 so the stack is not perfectly straight.
    for (int i = 0; i < 5; ++i) {
        const QPointF at = c + QPointF(i % 2 == 0 ? -3 : -1, 12 - i * 5.5);
        QLinearGradient side(at.x() - 11, 0, at.x() + 11, 0);
        side.setColorAt(0.0, kGold.dark);
        side.setColorAt(0.4, kGold.light);
        side.setColorAt(1.0, kGold.dark);
        p.setPen(QPen(QColor(0x3a, 0x26, 0x04), 0.8));
        p.setBrush(side);
        p.drawRect(QRectF(at.x() - 11, at.y() - 1, 22, 4));
        p.drawEllipse(QRectF(at.x() - 11, at.y() + 0.5, 22, 5));
        p.setBrush(kGold.mid);
        p.drawEllipse(QRectF(at.x() - 11, at.y() - 3.5, 22, 5));
    }
    // A loose coin on its edge beside the stack.
    QRadialGradient face(c + QPointF(11, 6), 8);
    face.setColorAt(0.0, kGold.light);
    face.setColorAt(1.0, kGold.dark);
    p.setPen(QPen(QColor(0x3a, 0x26, 0x04), 0.8));
    p.setBrush(face);
    p.drawEllipse(c + QPointF(12, 8), 6.5, 7.5);
}

void RedLight(QPainter& p, QPointF c) {
    QLinearGradient box(c.x() - 9, 0, c.x() + 9, 0);
    box.setColorAt(0.0, QColor(0x2a, 0x2e, 0x36));
    box.setColorAt(0.5, QColor(0x4a, 0x50, 0x5c));
    box.setColorAt(1.0, QColor(0x1a, 0x1c, 0x22));
    p.setPen(QPen(QColor(0, 0, 0, 200), 1));
    p.setBrush(box);
    p.drawRoundedRect(QRectF(c.x() - 9, c.y() - 17, 18, 34), 4, 4);
    for (int i = 0; i < 3; ++i) {
        const QPointF lamp = c + QPointF(0, -10 + i * 10);
        QRadialGradient g(lamp - QPointF(1, 1), 5);
        // Only the top lamp, i == 0, is lit; the middle and bottom lamps get the dark gradient.
        if (i == 0) {
            g.setColorAt(0.0, QColor(0xff, 0xc0, 0xa0));
            g.setColorAt(0.5, kRed);
            g.setColorAt(1.0, QColor(0x60, 0x10, 0x08));
        } else {
            g.setColorAt(0.0, QColor(0x40, 0x40, 0x40));
            g.setColorAt(1.0, QColor(0x10, 0x10, 0x10));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(lamp, 4, 4);
    }
    // The glow is drawn with the NoPen left from the lamp loop, so only its soft fill shows,
    // centred on the lit lamp.
    QRadialGradient glow(c + QPointF(0, -10), 14);
    glow.setColorAt(0.0, WithAlpha(kRed, 90));
    glow.setColorAt(1.0, WithAlpha(kRed, 0));
    p.setBrush(glow);
    p.drawEllipse(c + QPointF(0, -10), 14, 14);
}

void Gear(QPainter& p, QPointF c, qreal r, int teeth) {
    QPainterPath gear;
    // Each tooth takes four vertices: positions 1 and 2 lie on the outer radius and 0 and 3 on
    // 0.78 r, so every tooth has a flat top. Example: 9 teeth give 36 points 10° apart.
    for (int i = 0; i < teeth * 4; ++i) {
        const double a = i * M_PI * 2 / (teeth * 4);
        const qreal rr = (i % 4 == 1 || i % 4 == 2) ? r : r * 0.78;
        const QPointF pt = c + QPointF(std::cos(a) * rr, std::sin(a) * rr);
        if (i == 0)
            gear.moveTo(pt);
        else
            gear.lineTo(pt);
    }
    gear.closeSubpath();
    QPainterPath hole;
    // Subtracting the 0.3 r hole from the outline leaves a bore in the gear's centre.
    hole.addEllipse(c, r * 0.3, r * 0.3);
    p.setPen(QPen(QColor(0x10, 0x12, 0x16), 1));
    p.setBrush(Sheen(kSilver, QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r)));
    p.drawPath(gear.subtracted(hole));
}

void Wrench(QPainter& p, QPointF c) {
    p.save();
    // The wrench is built upright about its own origin and turned −45° to lie on the diagonal;
    // restore() undoes the transform for the caller.
    p.translate(c);
    p.rotate(-45);
    QPainterPath w;
    w.addRoundedRect(QRectF(-3, -8, 6, 24), 2.5, 2.5);
    QPainterPath jaw;
    jaw.addEllipse(QPointF(0, -12), 7.5, 7.5);
    QPainterPath mouth;
    mouth.addRect(QRectF(-2.8, -22, 5.6, 10));
    // The rectangular mouth cut from the round jaw's top forms the open end; the ring at y 18 with
    // its hole forms the ring end.
    w = w.united(jaw).subtracted(mouth);
    QPainterPath ring;
    ring.addEllipse(QPointF(0, 18), 5.5, 5.5);
    QPainterPath ringHole;
    ringHole.addEllipse(QPointF(0, 18), 2.8, 2.8);
    w = w.united(ring).subtracted(ringHole);
    p.setPen(QPen(QColor(0x10, 0x12, 0x16), 1));
    p.setBrush(Cylinder(kChrome, -7, 7));
    p.drawPath(w);
    p.restore();
}

// The six totals plates, with their emblems on the left.
void TotalsPlates(QImage& img) {
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        Recess(p, QRectF(layout::kTotalsPlate), 150, 6);
    }
    // TotalCell(i) places each plate; the switch below gives each of the six indices its own
    // emblem.
    for (int i = 0; i < 6; ++i) {
        const QRectF cell(layout::TotalCell(i));
        {
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            DrawSoftShadow(p, cell, 4, 3, 70, 2);
            QLinearGradient face(0, cell.top(), 0, cell.bottom());
            face.setColorAt(0.0, QColor(0x34, 0x3c, 0x4c));
            face.setColorAt(1.0, QColor(0x20, 0x25, 0x30));
            p.setPen(QPen(QColor(0x0c, 0x0e, 0x12), 1));
            p.setBrush(face);
            p.drawRoundedRect(cell, 4, 4);
        }
        // Each plate's brushing takes its own seed, 8120 + i.
        Brush(img, cell.toRect().adjusted(2, 2, -2, -2), 3, 8120 + i);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(255, 255, 255, 40), 1));
        p.drawLine(QPointF(cell.left() + 4, cell.top() + 1.5), QPointF(cell.right() - 4, cell.top() + 1.5));
        // The emblem's round socket.
        const QPointF c(cell.left() + 26, cell.center().y());
        QRadialGradient socket(c, 22);
        socket.setColorAt(0.0, QColor(0x0a, 0x0c, 0x10, 220));
        socket.setColorAt(1.0, QColor(0x0a, 0x0c, 0x10, 90));
        p.setPen(QPen(WithAlpha(kBorder, 200), 1));
        p.setBrush(socket);
        p.drawEllipse(c, 21, 21);
        switch (i) {
            case 0: ChequeredFlag(p, c); break;
            case 1: {
                // KeepAspectRatio fits the trophy inside 30 × 38 without stretching, and the
                // offset centres it on the socket.
                const QImage cup = TrophyPicture(Trophy::Cup).scaled(30, 38, Qt::KeepAspectRatio, Qt::SmoothTransformation);
                p.drawImage(QPointF(c.x() - cup.width() / 2.0, c.y() - cup.height() / 2.0), cup);
                break;
            }
            case 2: RedLight(p, c); break;
            case 3: StackOfCoins(p, c); break;
            case 4:
                Gear(p, c + QPointF(-4, 3), 12, 9);
                Gear(p, c + QPointF(9, -8), 7.5, 7);
                break;
            case 5: Wrench(p, c); break;
        }
        // An amber tick line under the caption's place.
        p.setPen(QPen(WithAlpha(kAmber, 110), 1));
        p.drawLine(QPointF(cell.left() + 54, cell.top() + 25.5), QPointF(cell.right() - 10, cell.top() + 25.5));
    }
}

}  // namespace

QImage RecordBookPicture() {
    // Layers go down in order, each over the last: steel, lintel and edge, title plate, timing
    // well, totals, the back button's socket, tape. The block painter below closes before
    // TitlePlate opens its own painters on img.
    QImage img(kW, kH, QImage::Format_ARGB32_Premultiplied);
    img.fill(kNight);
    BoardSteel(img);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        ChequeredLintel(p);
        // The board's folded edge.
        p.setPen(QPen(QColor(0x05, 0x06, 0x09), 2));
        p.setBrush(Qt::NoBrush);
        // A 2 px pen on a rectangle inset by 1 px darkens the board's outer two pixels.
        p.drawRect(QRectF(1, 1, kW - 2, kH - 2));
        p.setPen(QPen(QColor(255, 255, 255, 24), 1));
        // This highlight sits at y 14.5, just under the 12 px chequered band and within its
        // shadow.
        p.drawLine(QPointF(3, 14.5), QPointF(kW - 3, 14.5));
    }
    TitlePlate(img);
    TimingWell(img);
    TotalsPlates(img);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    ButtonSocket(p, QRectF(layout::kBackButton));
    // A strip of hazard tape along the foot, as on the garage floor.
    const QRectF tape(20, kH - 12, 420, 6);
    p.save();
    p.setClipRect(tape);
    p.fillRect(tape, QColor(0x1a, 0x18, 0x12));
    // Stripes repeat every 14 px, each 7 px wide and leaning 6 px to the right; starting 10 px
    // before the tape fills its left end, and the clip trims the overhang at both ends.
    for (qreal x = tape.left() - 10; x < tape.right(); x += 14) {
        QPainterPath stripe;
        stripe.moveTo(x, tape.bottom());
        stripe.lineTo(x + 7, tape.bottom());
        stripe.lineTo(x + 13, tape.top());
        stripe.lineTo(x + 6, tape.top());
        stripe.closeSubpath();
        p.fillPath(stripe, WithAlpha(kAmber, 170));
    }
    // restore() lifts the tape's clip before the painter is destroyed.
    p.restore();
    return img;
}

}  // namespace assetgen::art::career
