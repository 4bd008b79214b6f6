// The intro's slides in the studio: cars for sale and to be won, the podium,
// the cups and the whole shelf of trophies.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

#include "common/paint.h"
#include "intro/intro_art.h"
#include "intro/intro_slides.h"

namespace assetgen::art::intro {

using namespace paint;

namespace {

// Paints ten of the intro's studio slides, each begun on a Studio backdrop made from a seed, a
// floor height and sometimes a further number and a tint, then layered with cars, trophies, parts,
// boards and confetti, and closed by Finish with its own number from 21 to 30. Three local helpers
// draw what the shared art lacks: a hanging price tag, a numbered podium block and a ribbon bow.
// Each slide opens its own QPainter only inside a scoped block and ends it before calling helpers
// that take the image itself, since Qt lets one painter at a time work on a device. kFloor is the
// floor line most slides share.
constexpr double kFloor = 470;

// A price tag on a string: an amber card with a punched hole and the price.
void PriceTag(QImage& img, QPointF hangFrom, const QString& price, double tilt) {
    // Opens its own painter on img, so the caller must not hold one open on the same image.
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xd0, 0xd4, 0xdc, 160), 1));
    p.drawLine(hangFrom, hangFrom + QPointF(0, 30));
    // The card is moved to the string's lower end before rotating, so `tilt` (degrees) swings the
    // card about the point where the string meets it and the two stay joined; hanging from (175,
    // 270) puts the card's top centre at (175, 300).
    p.translate(hangFrom + QPointF(0, 30));
    p.rotate(tilt);
    const QRectF card(-44, 0, 88, 34);
    QPainterPath tag;
    // An 88 by 34 card whose two top corners are cut off diagonally by 10 px.
    tag.moveTo(card.left() + 10, card.top());
    tag.lineTo(card.right() - 10, card.top());
    tag.lineTo(card.right(), card.top() + 10);
    tag.lineTo(card.right(), card.bottom());
    tag.lineTo(card.left(), card.bottom());
    tag.lineTo(card.left(), card.top() + 10);
    tag.closeSubpath();
    QLinearGradient g(0, card.top(), 0, card.bottom());
    g.setColorAt(0.0, QColor(0xff, 0xd2, 0x7a));
    g.setColorAt(1.0, QColor(0xd8, 0x88, 0x10));
    p.setPen(QPen(QColor(0x6b, 0x3a, 0x05), 1));
    p.setBrush(g);
    p.drawPath(tag);
    p.setBrush(QColor(0x14, 0x16, 0x1c));
    p.drawEllipse(QPointF(0, 6), 2.5, 2.5);
    p.setFont(UiFont(15, true));
    p.setPen(kNight);
    // The text box starts 10 px down, so the price centres in the lower 24 px, clear of the hole.
    p.drawText(card.adjusted(0, 10, 0, 0), Qt::AlignCenter, price);
}

// A podium block with its place number on the front.
void PodiumBlock(QPainter& p, const QRectF& r, int place) {
    // Horizontal gradient, lightest at the middle, so the block's front reads as lit from the
    // front.
    QLinearGradient front(r.left(), 0, r.right(), 0);
    front.setColorAt(0.0, QColor(0x2a, 0x30, 0x3e));
    front.setColorAt(0.5, QColor(0x3a, 0x42, 0x54));
    front.setColorAt(1.0, QColor(0x1e, 0x22, 0x2c));
    p.setPen(QPen(QColor(0, 0, 0, 180), 1));
    p.setBrush(front);
    p.drawRect(r);
    p.fillRect(QRectF(r.left(), r.top(), r.width(), 4), kAmber);
    // Number size is the smaller of 40% of the width and 62% of the height: a 180x160 block gives
    // min(72, 99.2) = 72, a 180x90 block gives min(72, 55.8) = 55.
    p.setFont(UiFont(static_cast<int>(std::min(r.width() * 0.4, r.height() * 0.62)), true, true));
    p.setPen(place == 1 ? kAmber : kText);
    p.drawText(r.adjusted(0, 8, 0, 0), Qt::AlignHCenter | Qt::AlignTop, QString::number(place));
}

// A bow of red ribbon, its two loops and tails, centred on `c`.
void RibbonBow(QPainter& p, QPointF c, double size) {
    const QColor ribbon(0xd0, 0x20, 0x28);
    // Each piece shades diagonally across its own bounding box, light at top left to dark at
    // bottom right, with an outline darker still.
    auto shaded = [&](const QPainterPath& path) {
        const QRectF b = path.boundingRect();
        QLinearGradient g(b.topLeft(), b.bottomRight());
        g.setColorAt(0.0, ribbon.lighter(150));
        g.setColorAt(0.5, ribbon);
        g.setColorAt(1.0, ribbon.darker(180));
        p.setPen(QPen(ribbon.darker(250), 1));
        p.setBrush(g);
        p.drawPath(path);
    };
    // side = -1 and 1 mirror each tail and loop to the left and right of the centre.
    for (int side : {-1, 1}) {
        QPainterPath tail;
        tail.moveTo(c);
        // A tail runs from the centre down to a tip 0.7 size out and 1.1 size down, cuts across to
        // (0.5, 1.15) and curves back, giving a strip with a slanted end.
        tail.cubicTo(c + QPointF(side * size * 0.3, size * 0.5), c + QPointF(side * size * 0.5, size * 0.7),
                     c + QPointF(side * size * 0.7, size * 1.1));
        tail.lineTo(c + QPointF(side * size * 0.5, size * 1.15));
        tail.cubicTo(c + QPointF(side * size * 0.35, size * 0.7), c + QPointF(side * size * 0.15, size * 0.4), c);
        shaded(tail);
        QPainterPath loop;
        loop.moveTo(c);
        // The loop leaves and returns to the centre; its control points pull it up and out into a
        // closed petal.
        loop.cubicTo(c + QPointF(side * size * 0.9, -size * 0.9), c + QPointF(side * size * 1.3, size * 0.1), c);
        shaded(loop);
    }
    // The knot is drawn last so it covers the point where every loop and tail meets.
    QPainterPath knot;
    knot.addEllipse(c, size * 0.16, size * 0.14);
    shaded(knot);
}

}  // namespace

QImage BuyCars() {
    QImage img = Studio(201, kFloor, 420);
    // The dealer's best: three cars on the floor, each with its price on a tag.
    PlaceCar(img, "Picture24", 175, kFloor + 14, 300, false, 0.2);
    PlaceCar(img, "Picture61", 630, kFloor + 14, 300, true, 0.2);
    PlaceCar(img, "Picture29", 400, kFloor + 85, 420, false, 0.25);
    // Tags hang from y 270 over the side cars and 330 over the centre car, tilted a few degrees in
    // different directions.
    PriceTag(img, QPointF(175, 270), QStringLiteral("8 900 mk"), -6);
    PriceTag(img, QPointF(630, 270), QStringLiteral("5 400 mk"), 5);
    PriceTag(img, QPointF(400, 330), QStringLiteral("24 000 mk"), -3);
    Finish(img, 21);
    return img;
}

QImage WinHeats() {
    QImage img = Studio(202, 500, 540);
    // The series' table after a round, the player on top, and the round's trophy.
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF board(70, 140, 380, 330);
        DrawPanel(p, board);
        p.setFont(UiFont(17, true));
        p.setPen(kText);
        // The board names the seventh round out of ten.
        p.drawText(board.adjusted(16, 10, -16, 0), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Osakilpailu 7 / 10"));
        p.fillRect(QRectF(board.left() + 16, board.top() + 38, board.width() - 32, 1), WithAlpha(kAmber, 150));
        const char* names[] = {"Sinun tallisi", "Sisu Racing", "Turbo-Veljet", "Kaahari Oy", "Mäen Motor",
                               "Pohjolan Nitro", "Kiihdytin"};
        const int points[] = {58, 51, 47, 40, 33, 29, 22};
        for (int i = 0; i < 7; ++i) {
            // Rows are 32 tall on a 38 px pitch from 50 px below the board's top; the seventh ends
            // at 50 + 6*38 + 32 = 310, inside the 330 high board.
            const QRectF row(board.left() + 16, board.top() + 50 + i * 38, board.width() - 32, 32);
            // Only the first row gets the amber highlight, bold font and amber text.
            if (i == 0) {
                p.setPen(Qt::NoPen);
                p.setBrush(WithAlpha(kAmber, 60));
                p.drawRoundedRect(row, 4, 4);
            }
            p.setFont(UiFont(16, i == 0));
            p.setPen(i == 0 ? kAmber : kText);
            p.drawText(row.adjusted(8, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                       QStringLiteral("%1.  %2").arg(i + 1).arg(QString::fromUtf8(names[i])));
            p.drawText(row.adjusted(0, 0, -8, 0), Qt::AlignRight | Qt::AlignVCenter, QString::number(points[i]));
        }
    }
    PlaceTrophy(img, Cup::QuarterMile, QPointF(600, 520), 3);
    Confetti(img, QRectF(470, 130, 290, 300), 60, 202);
    Finish(img, 22);
    return img;
}

QImage LightenTheBody() {
    QImage img = Studio(203, kFloor);
    // The car rises off its shadow as the weight goes: arrows up and the figure.
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // save/restore bound the squash: scale(1, 0.1) turns the 200 radius circle into a 400 by
        // 40 ellipse centred at (330, kFloor + 60).
        p.save();
        p.translate(330, kFloor + 60);
        p.scale(1.0, 0.1);
        QRadialGradient shadow(QPointF(0, 0), 200);
        shadow.setColorAt(0.0, QColor(0, 0, 0, 190));
        shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(shadow);
        p.drawEllipse(QPointF(0, 0), 200, 200);
        p.restore();
    }
    // Drawn after the shadow so the car covers it; its ground, kFloor + 20, sits 40 px above the
    // shadow's centre.
    PlaceCar(img, "Picture92", 330, kFloor + 20, 380);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        for (double x : {170.0, 330.0, 490.0}) {
            // Arrow head from a tip at y 150 down to 182, 44 px wide, then an 18 px shaft down to
            // 232.
            QPainterPath arrow;
            arrow.moveTo(x, 150);
            arrow.lineTo(x + 22, 182);
            arrow.lineTo(x + 9, 182);
            arrow.lineTo(x + 9, 232);
            arrow.lineTo(x - 9, 232);
            arrow.lineTo(x - 9, 182);
            arrow.lineTo(x - 22, 182);
            arrow.closeSubpath();
            // The fill fades from nearly opaque amber at the tip to clear at the shaft's foot.
            QLinearGradient g(0, 150, 0, 232);
            g.setColorAt(0.0, WithAlpha(kAmber, 230));
            g.setColorAt(1.0, WithAlpha(kAmber, 0));
            p.fillPath(arrow, g);
        }
    }
    TimingBoard(img, QRectF(540, 190, 230, 100), QStringLiteral("PAINO"), QStringLiteral("-200 kg"));
    Finish(img, 23);
    return img;
}

QImage WinCars() {
    QImage img = Studio(204, kFloor, 400, QColor(0x30, 0x22, 0x2a));
    // The prize car with a ribbon round it and a bow on its roof.
    const double ground = kFloor + 45, ribbonX = 410;
    // The car alone, made with the same car, point and width passed to PlaceCar below, serves as
    // both the ribbon's mask and the roof finder.
    const QImage car = CarLayer("Picture79", 400, ground, 540);
    PlaceCar(img, "Picture79", 400, ground, 540, false, 0.25);
    // Walks down column ribbonX to the first pixel with alpha of at least 128; if the column has
    // none, roof ends at kH.
    int roof = 0;
    while (roof < kH && qAlpha(car.pixel(static_cast<int>(ribbonX), roof)) < 128) ++roof;
    // The ribbon lies over the body only: painted on its own and cut to the car's shape.
    QImage ribbon = paint::Canvas(kW, kH);
    {
        QPainter p(&ribbon);
        QLinearGradient band(ribbonX - 10, 0, ribbonX + 10, 0);
        band.setColorAt(0.0, QColor(0x90, 0x10, 0x18));
        band.setColorAt(0.35, QColor(0xe8, 0x30, 0x38));
        band.setColorAt(1.0, QColor(0x80, 0x0c, 0x14));
        p.fillRect(QRectF(ribbonX - 10, 0, 20, kH), band);
        // DestinationIn keeps the band only where the car layer is opaque, weighted by its alpha,
        // so the ribbon stops at the body's outline.
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.drawImage(0, 0, car);
    }
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.drawImage(0, 0, ribbon);
        // The bow sits 4 px below the roof pixel found above.
        RibbonBow(p, QPointF(ribbonX, roof + 4), 66);
    }
    Confetti(img, QRectF(40, 120, 720, 360), 200, 204);
    Finish(img, 24);
    return img;
}

QImage WinTechnology() {
    QImage img = Studio(205, kFloor);
    // Parts as prizes on a plinth, under a rosette.
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF plinth(150, 420, 500, 90);
        PodiumBlock(p, plinth, 1);
    }
    PlacePart(img, Part::Turbo, QPointF(230, 358), 1.2);
    PlacePart(img, Part::Carburettor, QPointF(575, 362), 1.2);
    PlacePart(img, Part::Rim, QPointF(400, 330), 1.45);
    Confetti(img, QRectF(80, 120, 640, 300), 90, 205);
    Finish(img, 25);
    return img;
}

QImage NewCars() {
    constexpr double kNewCarsFloor = 430;
    QImage img = Studio(206, kNewCarsFloor, 400, QColor(0x20, 0x2a, 0x3a));
    // The nineties have arrived: the newest models side by side.
    PlaceCar(img, "Picture93", 170, kNewCarsFloor + 14, 310, false, 0.25);
    PlaceCar(img, "Picture94", 630, kNewCarsFloor + 14, 320, true, 0.25);
    PlaceCar(img, "Picture75", 400, kNewCarsFloor + 100, 450, false, 0.3);
    Finish(img, 26);
    return img;
}

QImage WinTheCup() {
    QImage img = Studio(207, 520, 400, QColor(0x1a, 0x26, 0x40));
    // The cup's bracket behind it, faint, leading in to the final.
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(WithAlpha(kAmber, 70), 2));
        for (int side : {-1, 1})
            for (int level = 0; level < 3; ++level) {
                // 8 >> level gives 8, 4 and 2 lines per side; each level is 90 px nearer the
                // centre, so level 0 on the left runs from x 20 to 110.
                const int lines = 8 >> level;
                const double x0 = 400 + side * (380 - level * 90), x1 = 400 + side * (290 - level * 90);
                for (int i = 0; i < lines; ++i) {
                    const double span = 360.0 / lines;
                    // Lines spread evenly over 360 px from y 150: with 8 lines the span is 45 and
                    // the first sits at 172.5; each even line gets a vertical down to the next,
                    // pairing them as a bracket does.
                    const double y = 150 + span * (i + 0.5);
                    p.drawLine(QPointF(x0, y), QPointF(x1, y));
                    if (i % 2 == 0) p.drawLine(QPointF(x1, y), QPointF(x1, y + span));
                }
            }
    }
    PlaceTrophy(img, Cup::Cup, QPointF(400, 540), 5);
    Confetti(img, QRectF(60, 120, 680, 400), 150, 207);
    Finish(img, 27);
    return img;
}

QImage TheBestSucceed() {
    QImage img = Studio(208, 520);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        PodiumBlock(p, QRectF(310, 400, 180, 160), 1);
        PodiumBlock(p, QRectF(130, 440, 180, 120), 2);
        PodiumBlock(p, QRectF(490, 470, 180, 90), 3);
    }
    PlaceTrophy(img, Cup::TopFuel, QPointF(400, 400), 3);
    PlaceTrophy(img, Cup::Kilometre, QPointF(220, 440), 3);
    PlaceTrophy(img, Cup::SmallCar, QPointF(580, 470), 3);
    Confetti(img, QRectF(80, 120, 640, 320), 140, 208);
    Finish(img, 28);
    return img;
}

QImage FinnishChampion() {
    QImage img = Studio(209, 520, 400, QColor(0x1e, 0x2a, 0x44));
    // The blue cross flying behind the national champion's trophy.
    WavingFlag(img, QRectF(130, 130, 540, 330), 560,
               [](double u, double v) {
                   // A point is blue when u lies between 0.28 and 0.42 or v between 0.39 and 0.61,
                   // otherwise near white; the narrow off-centre u band and the wider v band form
                   // the cross.
                   const bool cross = (u > 0.28 && u < 0.42) || (v > 0.39 && v < 0.61);
                   return cross ? QColor(0x00, 0x35, 0x80) : QColor(0xe8, 0xec, 0xf0);
               },
               0.35);
    {
        QPainter p(&img);
        // Dims the whole slide, flag included, before the trophy is placed, so only the trophy
        // keeps full brightness.
        p.fillRect(img.rect(), QColor(0, 0, 0, 70));
    }
    PlaceTrophy(img, Cup::QuarterMile, QPointF(430, 560), 5);
    Confetti(img, QRectF(60, 120, 680, 420), 120, 209);
    Finish(img, 29);
    return img;
}

QImage Invincible() {
    QImage img = Studio(210, 520, 400, QColor(0x2a, 0x24, 0x1a));
    // Every trophy of the game on two steps, in a warm gold light.
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        for (int row = 0; row < 2; ++row) {
            // Two steps 16 px thick: the upper at y 330 from x 90 and 620 wide, the lower at y 480
            // from x 130 and 540 wide.
            const QRectF step(90 + row * 40, 330 + row * 150, 620 - row * 80, 16);
            QLinearGradient g(0, step.top(), 0, step.bottom());
            g.setColorAt(0.0, QColor(0x6a, 0x50, 0x30));
            g.setColorAt(1.0, QColor(0x2a, 0x1e, 0x10));
            p.setPen(QPen(QColor(0, 0, 0, 160), 1));
            p.setBrush(g);
            p.drawRect(step);
        }
    }
    const Cup top[] = {Cup::Historic, Cup::RearDrive, Cup::World, Cup::FrontDrive, Cup::NoTurbo};
    const Cup bottom[] = {Cup::SmallCar, Cup::Kilometre, Cup::QuarterMile, Cup::TopFuel, Cup::Cup};
    // Upper row at x 160 to 640 in steps of 120 with its base at y 332, just on the upper step;
    // lower row at x 190 to 610 in steps of 105 at y 482.
    for (int i = 0; i < 5; ++i) PlaceTrophy(img, top[i], QPointF(160 + i * 120, 332), 2);
    for (int i = 0; i < 5; ++i) PlaceTrophy(img, bottom[i], QPointF(190 + i * 105, 482), 2);
    Glow(img, [](QPainter& p) {
        // Gold light fading from alpha 50 at (400, 330) to nothing at radius 380.
        QRadialGradient gold(QPointF(400, 330), 380);
        gold.setColorAt(0.0, QColor(0xff, 0xc0, 0x50, 50));
        gold.setColorAt(1.0, QColor(0xff, 0xc0, 0x50, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(gold);
        p.drawEllipse(QPointF(400, 330), 380, 380);
    }, 10);
    Confetti(img, QRectF(60, 120, 680, 380), 110, 210);
    Finish(img, 30);
    return img;
}

}  // namespace assetgen::art::intro
