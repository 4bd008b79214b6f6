// The loan shark's panel: a smoky back room where the man in the hat sits
// behind his desk under a green banker's lamp, his cash and ledger before him,
// and below it the desk's leather top with a plate for each loan, one for the
// debt and a socket for "Poistu".
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

#include "career/career_art.h"
#include "cars/car_art.h"
#include "common/paint.h"
#include "ui/hub/hub_layout.h"

namespace assetgen::art {

using namespace paint;

namespace {

namespace layout = kirivo::ui::hub_layout;

const int kW = layout::kLoanSharkPanel.width();
const int kH = layout::kLoanSharkPanel.height();
const QRectF kDen(layout::kLoanDen);
const QRectF kHeadingBand(0, 0, kW, layout::kLoanDen.top() - 3);
const qreal kDeskBack = kDen.top() + 112;  // where the desk top meets the wall
const QPointF kLamp(kDen.left() + 112, kDen.top() + 34);  // the bottom of the lamp's shade
const QPointF kHead(kDen.left() + 238, kDen.top() + 66);
const QPointF kEmber(kHead.x() - 33, kHead.y() + 22);

// The leather top of the desk that fills the panel, with a tooled gilt line
// round its edge and the mahogany strip the heading sits on.
void PaintDeskTop(QImage& img) {
    {
        QPainter p(&img);
        QLinearGradient g(0, 0, 0, kH);
        g.setColorAt(0.0, QColor(0x16, 0x2a, 0x22));
        g.setColorAt(0.6, QColor(0x10, 0x20, 0x1a));
        g.setColorAt(1.0, QColor(0x0a, 0x14, 0x11));
        p.fillRect(img.rect(), g);
    }
    Modulate(img, img.rect(), [](int x, int y) { return (Fbm(x / 36.0f, y / 36.0f, 4, 311) - 0.5f) * 16.0f; });
    Grain(img, img.rect(), 3.5f, 312);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // The lamp's light spills over the top of the leather.
        QRadialGradient spill(QPointF(kLamp.x() + 60, kDen.bottom()), 300);
        spill.setColorAt(0.0, QColor(0xff, 0xd8, 0x90, 34));
        spill.setColorAt(1.0, QColor(0xff, 0xd8, 0x90, 0));
        p.fillRect(img.rect(), spill);
        // Tooled gilt border.
        const QRectF tooled = QRectF(img.rect()).adjusted(6.5, kHeadingBand.bottom() + 4.5, -6.5, -6.5);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0xc8, 0x94, 0x3c, 70), 1));
        p.drawRect(tooled);
        p.setPen(QPen(QColor(0xc8, 0x94, 0x3c, 40), 1, Qt::DotLine));
        p.drawRect(tooled.adjusted(3, 3, -3, -3));
        for (QPointF c : {tooled.topLeft(), tooled.topRight(), tooled.bottomLeft(), tooled.bottomRight()}) {
            QPainterPath diamond;
            diamond.moveTo(c + QPointF(0, -3.5));
            diamond.lineTo(c + QPointF(3.5, 0));
            diamond.lineTo(c + QPointF(0, 3.5));
            diamond.lineTo(c + QPointF(-3.5, 0));
            diamond.closeSubpath();
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xe0, 0xb0, 0x50, 130));
            p.drawPath(diamond);
        }
    }
    // The heading's mahogany strip with a brass rule under it.
    {
        QPainter p(&img);
        QLinearGradient wood(0, 0, 0, kHeadingBand.bottom());
        wood.setColorAt(0.0, QColor(0x3a, 0x1c, 0x14));
        wood.setColorAt(0.5, QColor(0x2a, 0x12, 0x0c));
        wood.setColorAt(1.0, QColor(0x18, 0x0a, 0x07));
        p.fillRect(kHeadingBand, wood);
    }
    const QRect band = kHeadingBand.toRect();
    Modulate(img, band, [](int x, int y) {
        return (Fbm(x / 90.0f, y / 3.0f, 3, 313) - 0.5f) * 22.0f + (Rand01(x / 3, y, 314) - 0.5f) * 4.0f;
    });
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient brass(0, 0, kW, 0);
    brass.setColorAt(0.0, QColor(0x6a, 0x48, 0x14));
    brass.setColorAt(0.3, QColor(0xf5, 0xc8, 0x6a));
    brass.setColorAt(0.6, QColor(0xb0, 0x7a, 0x24));
    brass.setColorAt(1.0, QColor(0x5a, 0x3c, 0x10));
    p.fillRect(QRectF(0, kHeadingBand.bottom() - 2, kW, 2), brass);
    p.fillRect(QRectF(0, kHeadingBand.bottom(), kW, 3), QColor(0, 0, 0, 120));
}

// Dark burgundy damask on the back wall, the lamp's light on it.
void PaintWall(QPainter& p) {
    const QRectF wall(kDen.left(), kDen.top(), kDen.width(), kDeskBack - kDen.top());
    QLinearGradient g(0, wall.top(), 0, wall.bottom());
    g.setColorAt(0.0, QColor(0x2c, 0x10, 0x14));
    g.setColorAt(1.0, QColor(0x40, 0x18, 0x1a));
    p.fillRect(wall, g);
    // The damask: a lily between four dots, in offset rows.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xc0, 0x60, 0x50, 20));
    for (int row = 0; row * 22 < wall.height() + 22; ++row)
        for (int col = -1; col * 24 < wall.width() + 24; ++col) {
            const QPointF c(wall.left() + col * 24 + (row % 2) * 12, wall.top() + row * 22 + 6);
            QPainterPath lily;
            lily.moveTo(c + QPointF(0, -7));
            lily.cubicTo(c + QPointF(5, -3), c + QPointF(5, 3), c + QPointF(0, 7));
            lily.cubicTo(c + QPointF(-5, 3), c + QPointF(-5, -3), c + QPointF(0, -7));
            p.drawPath(lily);
            for (QPointF d : {QPointF(-6, 0), QPointF(6, 0)}) p.drawEllipse(c + d, 1.3, 1.3);
        }
    // Warm light round the lamp, shadow into the corners.
    QRadialGradient light(kLamp + QPointF(10, 30), 230);
    light.setColorAt(0.0, QColor(0xff, 0xc0, 0x70, 70));
    light.setColorAt(0.5, QColor(0xff, 0xb0, 0x60, 22));
    light.setColorAt(1.0, QColor(0xff, 0xb0, 0x60, 0));
    p.fillRect(wall, light);
    // A dado rail where the paper ends.
    p.fillRect(QRectF(wall.left(), kDeskBack - 16, wall.width(), 3), QColor(0x1a, 0x08, 0x06, 200));
    p.fillRect(QRectF(wall.left(), kDeskBack - 16, wall.width(), 1), QColor(0xff, 0xc0, 0x80, 40));
}

// Sepia from any picture: how the shark keeps the car a client once lost to him.
QImage Sepia(QImage img) {
    img = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb px = line[x];
            const int a = qAlpha(px);
            if (a == 0) continue;
            const int grey = (qRed(px) * 30 + qGreen(px) * 59 + qBlue(px) * 11) / 100;
            line[x] = qRgba(std::min(a, grey * 112 / 100), std::min(a, grey * 94 / 100), std::min(a, grey * 70 / 100), a);
        }
    }
    return img;
}

// A framed photo of a car on the wall and the safe in the corner.
void PaintWallThings(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF frame(kDen.left() + 14, kDen.top() + 16, 66, 46);
    DrawSoftShadow(p, frame, 2, 4, 120, 2);
    QLinearGradient gilt(frame.topLeft(), frame.bottomRight());
    gilt.setColorAt(0.0, QColor(0xf0, 0xc8, 0x70));
    gilt.setColorAt(0.5, QColor(0x9a, 0x6a, 0x20));
    gilt.setColorAt(1.0, QColor(0x5a, 0x38, 0x0c));
    p.setPen(QPen(QColor(0x2a, 0x16, 0x04), 0.8));
    p.setBrush(gilt);
    p.drawRect(frame);
    const QRectF photo = frame.adjusted(4, 4, -4, -4);
    QLinearGradient paper(photo.topLeft(), photo.bottomLeft());
    paper.setColorAt(0.0, QColor(0xd8, 0xc4, 0x98));
    paper.setColorAt(1.0, QColor(0x9a, 0x84, 0x5c));
    p.setPen(Qt::NoPen);
    p.setBrush(paper);
    p.drawRect(photo);
    p.drawImage(QRectF(photo.left() + 1, photo.top() + 8, photo.width() - 2, 27),
                Sepia(CarPicture("Picture25", QSize(116, 53))));

    // The safe, half in shadow.
    const QRectF safe(kDen.right() - 60, kDen.top() + 30, 50, kDeskBack - kDen.top() - 30);
    QLinearGradient steel(safe.topLeft(), safe.topRight());
    steel.setColorAt(0.0, QColor(0x4a, 0x50, 0x5a));
    steel.setColorAt(0.4, QColor(0x30, 0x34, 0x3c));
    steel.setColorAt(1.0, QColor(0x14, 0x16, 0x1a));
    p.setPen(QPen(QColor(0x08, 0x08, 0x0a), 1));
    p.setBrush(steel);
    p.drawRoundedRect(safe, 3, 3);
    p.setPen(QPen(QColor(0, 0, 0, 160), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(safe.adjusted(5, 5, -5, -5), 2, 2);
    const QPointF dial(safe.center().x() + 2, safe.top() + 26);
    QRadialGradient knob(dial - QPointF(3, 3), 12);
    knob.setColorAt(0.0, QColor(0xe8, 0xec, 0xf4));
    knob.setColorAt(0.5, QColor(0x80, 0x88, 0x98));
    knob.setColorAt(1.0, QColor(0x26, 0x2a, 0x32));
    p.setPen(QPen(QColor(0, 0, 0, 180), 0.8));
    p.setBrush(knob);
    p.drawEllipse(dial, 9, 9);
    p.setPen(QPen(QColor(0x14, 0x16, 0x1a), 0.8));
    for (int i = 0; i < 12; ++i) {
        const qreal a = i * M_PI / 6;
        p.drawLine(dial + QPointF(std::cos(a) * 6.5, std::sin(a) * 6.5), dial + QPointF(std::cos(a) * 8.5, std::sin(a) * 8.5));
    }
    p.setPen(QPen(QColor(0xb0, 0xb8, 0xc8), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(safe.center().x() - 9, safe.top() + 50), QPointF(safe.center().x() + 11, safe.top() + 50));
    for (qreal y : {safe.top() + 10, safe.bottom() - 12}) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x60, 0x66, 0x72));
        p.drawRoundedRect(QRectF(safe.left() - 2, y, 4, 8), 1, 1);
    }
}

// The man himself: hat, shoulders and cigar against the lamp, a rim of warm
// light down his near side and two glints under the brim.
QPainterPath Silhouette() {
    const QPointF h = kHead;
    QPainterPath s;
    // Shoulders and arms resting towards the desk.
    s.moveTo(h.x() - 84, kDeskBack + 2);
    s.cubicTo(h.x() - 80, h.y() + 40, h.x() - 56, h.y() + 30, h.x() - 22, h.y() + 26);
    s.lineTo(h.x() - 10, h.y() + 16);
    s.lineTo(h.x() + 10, h.y() + 16);
    s.lineTo(h.x() + 22, h.y() + 26);
    s.cubicTo(h.x() + 56, h.y() + 30, h.x() + 80, h.y() + 40, h.x() + 84, kDeskBack + 2);
    s.closeSubpath();
    // The head.
    QPainterPath head;
    head.addEllipse(QPointF(h.x(), h.y() + 2), 17, 20);
    s = s.united(head);
    // The fedora: a wide brim and a pinched crown.
    QPainterPath brim;
    brim.addEllipse(QPointF(h.x(), h.y() - 12), 36, 7.5);
    s = s.united(brim);
    QPainterPath crown;
    crown.moveTo(h.x() - 21, h.y() - 12);
    crown.cubicTo(h.x() - 23, h.y() - 30, h.x() - 18, h.y() - 38, h.x() - 6, h.y() - 36);
    crown.quadTo(h.x(), h.y() - 31, h.x() + 6, h.y() - 36);
    crown.cubicTo(h.x() + 18, h.y() - 38, h.x() + 23, h.y() - 30, h.x() + 21, h.y() - 12);
    crown.closeSubpath();
    return s.united(crown);
}

void PaintMan(QImage& img) {
    const QPainterPath man = Silhouette();
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // His shadow on the wall, cast away from the lamp.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 70));
        p.drawPath(man.translated(14, -4));
        // The rim light: the shape in warm light, then the dark over it a little to the right.
        p.setBrush(QColor(0xff, 0xb8, 0x60, 210));
        p.drawPath(man.translated(-1.8, -0.8));
        QLinearGradient cloth(kHead.x() - 84, 0, kHead.x() + 84, 0);
        cloth.setColorAt(0.0, QColor(0x1c, 0x1a, 0x1c));
        cloth.setColorAt(0.5, QColor(0x0c, 0x0c, 0x0e));
        cloth.setColorAt(1.0, QColor(0x06, 0x06, 0x08));
        p.setBrush(cloth);
        p.drawPath(man);
        const QPointF h = kHead;
        // Pinstripes catch a little light.
        p.save();
        p.setClipPath(man);
        p.setPen(QPen(QColor(0x9a, 0xa3, 0xb5, 26), 0.7));
        for (int i = -9; i <= 9; ++i) {
            const qreal x = h.x() + i * 8.5;
            p.drawLine(QPointF(x, h.y() + 24), QPointF(x + i * 1.6, kDeskBack));
        }
        p.restore();
        // The hat band and the crease of the crown.
        p.save();
        p.setClipPath(man);
        p.fillRect(QRectF(h.x() - 24, h.y() - 19, 48, 5), QColor(0x3a, 0x14, 0x10));
        p.fillRect(QRectF(h.x() - 24, h.y() - 19, 48, 1), QColor(0xff, 0xb0, 0x60, 50));
        p.restore();
        // Shirt, lapels and a red tie under the chin.
        QPainterPath shirt;
        shirt.moveTo(h.x() - 10, h.y() + 18);
        shirt.lineTo(h.x() + 10, h.y() + 18);
        shirt.lineTo(h.x(), kDeskBack - 6);
        shirt.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x8a, 0x86, 0x80));
        p.drawPath(shirt);
        QPainterPath tie;
        tie.moveTo(h.x() - 3.5, h.y() + 20);
        tie.lineTo(h.x() + 3.5, h.y() + 20);
        tie.lineTo(h.x() + 5.5, h.y() + 40);
        tie.lineTo(h.x(), kDeskBack - 8);
        tie.lineTo(h.x() - 5.5, h.y() + 40);
        tie.closeSubpath();
        QLinearGradient red(h.x() - 5, 0, h.x() + 5, 0);
        red.setColorAt(0.0, QColor(0xe8, 0x41, 0x2c));
        red.setColorAt(1.0, QColor(0x5a, 0x10, 0x08));
        p.setBrush(red);
        p.drawPath(tie);
        p.setPen(QPen(QColor(0xff, 0xc0, 0x80, 60), 1));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(h.x() - 12, h.y() + 20), QPointF(h.x() - 4, kDeskBack - 10));
        p.setPen(QPen(QColor(0, 0, 0, 200), 1));
        p.drawLine(QPointF(h.x() + 12, h.y() + 20), QPointF(h.x() + 4, kDeskBack - 10));
        // A gold ring on the hand that holds the cigar, and the cigar.
        p.setPen(Qt::NoPen);
        QLinearGradient leaf(0, kEmber.y() - 3, 0, kEmber.y() + 3);
        leaf.setColorAt(0.0, QColor(0x8a, 0x5a, 0x30));
        leaf.setColorAt(1.0, QColor(0x3a, 0x20, 0x0c));
        p.setBrush(leaf);
        QPainterPath cigar;
        cigar.moveTo(kEmber + QPointF(0, -2.4));
        cigar.lineTo(kHead + QPointF(-8, 20));
        cigar.lineTo(kHead + QPointF(-8, 24.5));
        cigar.lineTo(kEmber + QPointF(0, 2.4));
        cigar.closeSubpath();
        p.drawPath(cigar);
        p.setBrush(QColor(0x6a, 0x6a, 0x66));
        p.drawEllipse(kEmber + QPointF(-1.2, 0), 2.6, 2.6);
        p.setBrush(QColor(0xff, 0x8a, 0x30));
        p.drawEllipse(kEmber + QPointF(-0.6, 0), 1.7, 2.2);
        // Eyes in the shade of the brim.
        p.setBrush(QColor(0xff, 0xe0, 0xa0, 200));
        for (qreal dx : {-6.5, 6.5}) p.drawEllipse(QPointF(h.x() + dx, h.y() - 1), 1.6, 0.9);
    }
    // The ember glows, and its smoke curls up into the lamp light.
    career::AddLight(img, 2, 3, [](QPainter& p) {
        QRadialGradient g(kEmber, 16);
        g.setColorAt(0.0, QColor(0xff, 0x70, 0x20, 220));
        g.setColorAt(1.0, QColor(0xff, 0x40, 0x10, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(kEmber, 16, 16);
    });
    QImage smoke = Canvas(kW, kH);
    {
        QPainter s(&smoke);
        s.setRenderHint(QPainter::Antialiasing);
        QPainterPath curl;
        curl.moveTo(kEmber + QPointF(-2, -2));
        curl.cubicTo(kEmber + QPointF(-14, -16), kEmber + QPointF(8, -26), kEmber + QPointF(-6, -40));
        curl.cubicTo(kEmber + QPointF(-20, -54), kEmber + QPointF(4, -64), kEmber + QPointF(-16, -78));
        curl.cubicTo(kEmber + QPointF(-30, -88), kEmber + QPointF(-40, -84), kEmber + QPointF(-52, -96));
        s.setBrush(Qt::NoBrush);
        s.setPen(QPen(QColor(0xd8, 0xd8, 0xe0, 90), 2.2, Qt::SolidLine, Qt::RoundCap));
        s.drawPath(curl);
        s.setPen(QPen(QColor(0xd8, 0xd8, 0xe0, 40), 6, Qt::SolidLine, Qt::RoundCap));
        s.drawPath(curl.translated(-3, -4));
        // The haze that hangs under the ceiling.
        s.setPen(Qt::NoPen);
        Rng rng(315);
        for (int i = 0; i < 14; ++i) {
            const QPointF c(kDen.left() + rng.Uniform(20, kDen.width() - 20), kDen.top() + rng.Uniform(4, 40));
            QRadialGradient puff(c, rng.Uniform(18, 36));
            puff.setColorAt(0.0, QColor(0xc0, 0xc0, 0xc8, 24));
            puff.setColorAt(1.0, QColor(0xc0, 0xc0, 0xc8, 0));
            s.setBrush(puff);
            s.drawEllipse(c, 36, 36);
        }
    }
    Blur(smoke, 2);
    QPainter p(&img);
    p.drawImage(0, 0, smoke);
}

// The green banker's lamp on its cord, and its cone of light down onto the desk.
void PaintLamp(QImage& img) {
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        career::Beam(p, kLamp, QPointF(kLamp.x() + 8, kDen.bottom()), 26, 110, QColor(0xff, 0xe0, 0xa0, 60));
        p.setPen(QPen(QColor(0x08, 0x08, 0x08), 1.4));
        p.drawLine(QPointF(kLamp.x(), kDen.top()), QPointF(kLamp.x(), kLamp.y() - 18));
        QPainterPath shade;
        shade.moveTo(kLamp + QPointF(-8, -19));
        shade.lineTo(kLamp + QPointF(8, -19));
        shade.cubicTo(kLamp + QPointF(20, -16), kLamp + QPointF(30, -6), kLamp + QPointF(32, 0));
        shade.lineTo(kLamp + QPointF(-32, 0));
        shade.cubicTo(kLamp + QPointF(-30, -6), kLamp + QPointF(-20, -16), kLamp + QPointF(-8, -19));
        shade.closeSubpath();
        QLinearGradient glass(kLamp.x() - 32, 0, kLamp.x() + 32, 0);
        glass.setColorAt(0.0, QColor(0x0a, 0x3a, 0x22));
        glass.setColorAt(0.35, QColor(0x3a, 0xb0, 0x6a));
        glass.setColorAt(0.55, QColor(0x18, 0x6a, 0x3c));
        glass.setColorAt(1.0, QColor(0x06, 0x22, 0x14));
        p.setPen(QPen(QColor(0x04, 0x14, 0x0a), 0.8));
        p.setBrush(glass);
        p.drawPath(shade);
        // Brass cap and rim.
        p.setPen(Qt::NoPen);
        p.setBrush(Cylinder(kGold, kLamp.x() - 8, kLamp.x() + 8));
        p.drawRoundedRect(QRectF(kLamp.x() - 7, kLamp.y() - 23, 14, 6), 2, 2);
        p.setBrush(Cylinder(kGold, kLamp.x() - 32, kLamp.x() + 32));
        p.drawRoundedRect(QRectF(kLamp.x() - 33, kLamp.y() - 1.5, 66, 3), 1.5, 1.5);
    }
    career::AddLight(img, 2, 4, [](QPainter& p) {
        QRadialGradient bulb(kLamp + QPointF(0, 4), 40);
        bulb.setColorAt(0.0, QColor(0xff, 0xf0, 0xc0, 220));
        bulb.setColorAt(0.3, QColor(0xff, 0xd0, 0x80, 90));
        bulb.setColorAt(1.0, QColor(0xff, 0xc0, 0x60, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(bulb);
        p.drawEllipse(kLamp + QPointF(0, 4), 40, 40);
    });
}

// One bundle of notes with its paper band, seen from a little above.
void Bundle(QPainter& p, QPointF at, qreal w, qreal h, int sheets) {
    for (int i = sheets - 1; i >= 0; --i) {
        const QRectF note(at.x() + (i % 2) * 0.6, at.y() + i * 1.4, w, h);
        QLinearGradient g(note.topLeft(), note.bottomRight());
        g.setColorAt(0.0, QColor(0xb8, 0xd0, 0xa8));
        g.setColorAt(1.0, QColor(0x6a, 0x8a, 0x64));
        p.setPen(QPen(QColor(0x2a, 0x3a, 0x26), 0.6));
        p.setBrush(g);
        p.drawRect(note);
    }
    const QRectF top(at.x(), at.y(), w, h);
    p.setPen(QPen(QColor(0x3a, 0x5a, 0x36, 160), 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(top.center().x() + w * 0.22, top.center().y()), h * 0.28, h * 0.28);
    p.drawRect(top.adjusted(2, 2, -2, -2));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf0, 0xe4, 0xc8));
    p.drawRect(QRectF(top.left() + w * 0.38, top.top() - 0.5, w * 0.14, h + sheets * 1.4));
    p.setBrush(QColor(0xe8, 0x41, 0x2c));
    p.drawRect(QRectF(top.left() + w * 0.43, top.top() - 0.5, w * 0.04, h + sheets * 1.4));
}

// The desk in the room: its top under the lamp, the cash, coins and the ledger.
void PaintDesk(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF top(kDen.left(), kDeskBack, kDen.width(), kDen.bottom() - kDeskBack);
    QLinearGradient wood(0, top.top(), 0, top.bottom());
    wood.setColorAt(0.0, QColor(0x4a, 0x24, 0x16));
    wood.setColorAt(0.12, QColor(0x2a, 0x12, 0x0a));
    wood.setColorAt(1.0, QColor(0x1e, 0x0c, 0x06));
    p.fillRect(top, wood);
    const QRectF leather = top.adjusted(10, 6, -10, 0);
    QLinearGradient green(0, leather.top(), 0, leather.bottom());
    green.setColorAt(0.0, QColor(0x1c, 0x40, 0x2c));
    green.setColorAt(1.0, QColor(0x10, 0x28, 0x1c));
    p.fillRect(leather, green);
    p.fillRect(QRectF(top.left(), top.top(), top.width(), 1), QColor(0xff, 0xc8, 0x90, 70));
    QRadialGradient pool(QPointF(kLamp.x() + 10, leather.center().y()), 120);
    pool.setColorAt(0.0, QColor(0xff, 0xe0, 0xa0, 70));
    pool.setColorAt(1.0, QColor(0xff, 0xe0, 0xa0, 0));
    p.fillRect(top, pool);

    // Bundles of cash in the light.
    Bundle(p, QPointF(kLamp.x() - 44, kDeskBack + 12), 34, 15, 5);
    Bundle(p, QPointF(kLamp.x() - 8, kDeskBack + 9), 34, 15, 7);
    Bundle(p, QPointF(kLamp.x() + 22, kDeskBack + 18), 34, 15, 4);
    // A little pile of coins.
    Rng rng(316);
    for (int i = 0; i < 9; ++i) {
        const QPointF c(kLamp.x() + 70 + rng.Uniform(-8, 8), kDeskBack + 26 + rng.Uniform(-4, 4) - (i / 3) * 2.0);
        p.setPen(QPen(QColor(0x5a, 0x3c, 0x08), 0.6));
        p.setBrush(Cylinder(kGold, c.x() - 5, c.x() + 5));
        p.drawEllipse(c, 5, 2.4);
    }
    // The ledger, open at the page of names.
    const QRectF book(kDen.right() - 96, kDeskBack + 8, 80, 26);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3a, 0x0c, 0x08));
    p.drawRoundedRect(book.adjusted(-3, -2, 3, 3), 2, 2);
    for (int side = 0; side < 2; ++side) {
        const QRectF page(book.left() + side * book.width() / 2, book.top(), book.width() / 2, book.height());
        QLinearGradient g(page.topLeft(), page.topRight());
        g.setColorAt(side == 0 ? 0.0 : 1.0, QColor(0x9a, 0x8c, 0x6c));
        g.setColorAt(side == 0 ? 1.0 : 0.0, QColor(0x5a, 0x50, 0x3c));
        p.setBrush(g);
        p.drawRect(page);
        p.setPen(QPen(QColor(0x3a, 0x30, 0x24, 150), 0.5));
        for (qreal y = page.top() + 5; y < page.bottom() - 2; y += 3.6)
            p.drawLine(QPointF(page.left() + 4, y), QPointF(page.left() + 4 + rng.Uniform(14, page.width() - 8), y));
        p.setPen(Qt::NoPen);
    }
    p.setPen(QPen(QColor(0xe8, 0x41, 0x2c, 180), 0.8));
    p.drawLine(QPointF(book.left() + 46, book.top() + 12), QPointF(book.left() + 72, book.top() + 12));
    // His pen across it.
    p.setPen(QPen(QColor(0x0a, 0x0a, 0x0c), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(book.left() + 20, book.bottom() + 4), QPointF(book.right() - 6, book.top() + 6));
    p.setPen(QPen(Cylinder(kGold, 0, 1), 0.8));
    p.drawLine(QPointF(book.left() + 22, book.bottom() + 3), QPointF(book.left() + 40, book.bottom() - 5));
}

void PaintDen(QImage& img) {
    QImage room = Canvas(kW, kH);
    {
        QPainter p(&room);
        PaintWall(p);
        PaintWallThings(p);
    }
    Grain(room, kDen.toRect(), 3, 317);
    PaintLamp(room);
    PaintMan(room);
    {
        QPainter p(&room);
        PaintDesk(p);
        // The room's corners fall away into the dark.
        QRadialGradient v(kDen.center() + QPointF(-20, 10), kDen.width() * 0.62);
        v.setColorAt(0.0, QColor(0, 0, 0, 0));
        v.setColorAt(0.7, QColor(0, 0, 0, 50));
        v.setColorAt(1.0, QColor(0, 0, 0, 170));
        p.fillRect(kDen, v);
    }
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    DrawSoftShadow(p, kDen, 6, 6, 140, 3);
    QPainterPath clip;
    clip.addRoundedRect(kDen, 6, 6);
    p.setClipPath(clip);
    p.drawImage(0, 0, room);
    p.setClipping(false);
    DrawPanelFrame(p, kDen);
}

// A plate for one loan: the panel look, faint engraving like a banknote's
// behind it, bundles showing what the loan is worth and the button's socket.
void PaintLoanPlate(QPainter& p, int loan) {
    const QRectF plate(layout::kLoanPlate.translated(0, loan * layout::kLoanPlateStep));
    DrawPanel(p, plate);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(plate, 6, 6);
    p.setClipPath(clip);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x8a, 0xb0, 0x90, 22), 0.8));
    for (int i = 0; i < 10; ++i) p.drawEllipse(QPointF(plate.right() - 20, plate.center().y()), 30.0 + i * 7, 18.0 + i * 5);
    p.setClipping(false);
    const QRectF button = QRectF(layout::kLoanButton).translated(plate.topLeft());
    // More bundles for the bigger loans, stacked between the terms and the button.
    const int bundles = loan + 1;
    for (int i = 0; i < bundles; ++i)
        Bundle(p, QPointF(button.left() - 48 + i * 3, plate.center().y() + 6 - i * 8), 34, 12, 3);
    career::ButtonSocket(p, button);
    p.restore();
}

void PaintDebtPlate(QPainter& p) {
    const QRectF plate(layout::kLoanDebtPlate);
    DrawPanel(p, plate, false);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // A red tab instead of the amber one: this is what is owed.
    QLinearGradient tab(plate.left() + 10, 0, plate.left() + 46, 0);
    tab.setColorAt(0.0, kRed);
    tab.setColorAt(1.0, WithAlpha(kRed, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(tab);
    p.drawRoundedRect(QRectF(plate.left() + 10, plate.top() - 0.5, 36, 2.5), 1.2, 1.2);
    // The readout's recess.
    const QRectF well = QRectF(layout::kLoanDebt).adjusted(-8, -1, 8, 1);
    QLinearGradient rim(0, well.top(), 0, well.bottom());
    rim.setColorAt(0.0, QColor(0, 0, 0, 160));
    rim.setColorAt(1.0, QColor(255, 255, 255, 30));
    p.setPen(QPen(QBrush(rim), 1));
    p.setBrush(QColor(0x0c, 0x0e, 0x13, 220));
    p.drawRoundedRect(well.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    // The shark's red ink stamp in the corner.
    const QPointF stamp(plate.right() - 24, plate.center().y() + 4);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(WithAlpha(kRed, 110), 2));
    p.drawEllipse(stamp, 15, 15);
    p.setPen(QPen(WithAlpha(kRed, 90), 1));
    p.drawEllipse(stamp, 11, 11);
    p.setFont(UiFont(13, true));
    p.setPen(WithAlpha(kRed, 130));
    p.drawText(QRectF(stamp.x() - 11, stamp.y() - 10, 22, 20), Qt::AlignCenter, QStringLiteral("mk"));
    p.restore();
}

}  // namespace

QImage LoanSharkBackground() {
    QImage img(kW, kH, QImage::Format_ARGB32_Premultiplied);
    img.fill(kNight);
    PaintDeskTop(img);
    PaintDen(img);
    QPainter p(&img);
    for (int loan = 0; loan < 3; ++loan) PaintLoanPlate(p, loan);
    PaintDebtPlate(p);
    career::ButtonSocket(p, QRectF(layout::kLoanLeave));
    // Frame in the hub's panel colours.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(kBorder, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, kW - 1, kH - 1));
    p.setPen(QPen(QColor(0, 0, 0, 160), 1));
    p.drawRect(QRectF(1.5, 1.5, kW - 3, kH - 3));
    return img;
}

}  // namespace assetgen::art
