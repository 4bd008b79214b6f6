// The dealer page: a car lot at night with a painted bay for every car, the
// title strip with its pennants, and the sales counter along the bottom.
#include <QPainter>
#include <QRadialGradient>

#include <cmath>

#include "career/career_art.h"
#include "common/paint.h"
#include "ui/cars/dealer_layout.h"

namespace assetgen::art {

using namespace paint;

namespace {

namespace layout = kirivo::ui::dealer_layout;

constexpr int kW = 800, kH = 600;
constexpr int kBays = layout::kColumns * layout::kRows;
constexpr int kCars = 106;  // bays after these are painted over as a no-parking area
const QRect kLot(0, layout::kLotY, kW, layout::kRows * layout::kBay.height());

void PaintAsphalt(QImage& img) {
    {
        QPainter p(&img);
        QLinearGradient g(0, kLot.top(), 0, kLot.bottom());
        g.setColorAt(0.0, QColor(0x1d, 0x20, 0x28));
        g.setColorAt(1.0, QColor(0x17, 0x19, 0x20));
        p.fillRect(kLot, g);
    }
    // Patched, weathered surface: broad mottling, then the stone grain.
    Modulate(img, kLot, [](int x, int y) {
        return (Fbm(x / 46.0f, y / 46.0f, 4, 31) - 0.5f) * 16.0f + (Fbm(x / 7.0f, y / 7.0f, 2, 32) - 0.5f) * 6.0f;
    });
    Grain(img, kLot, 8, 33);
    // A few lighter aggregate flecks.
    Modulate(img, kLot, [](int x, int y) { return Rand01(x, y, 34) > 0.985f ? 14.0f : 0.0f; });

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Oil drips where engines have stood, most of them in the bays.
    Rng rng(35);
    for (int i = 0; i < 46; ++i) {
        const QRect bay = layout::BayRect(rng.Int(0, kCars - 1));
        const QPointF c(bay.left() + rng.Uniform(18, 62), bay.top() + rng.Uniform(24, 38));
        const double r = rng.Uniform(3, 9);
        p.save();
        p.translate(c);
        p.scale(1.0, rng.Uniform(0.45, 0.7));
        QRadialGradient g(QPointF(0, 0), r);
        g.setColorAt(0.0, QColor(0x05, 0x06, 0x08, int(rng.Uniform(70, 130))));
        g.setColorAt(0.7, QColor(0x05, 0x06, 0x08, 40));
        g.setColorAt(1.0, QColor(0x05, 0x06, 0x08, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QPointF(0, 0), r, r);
        p.restore();
    }
    // Tar-sealed cracks wandering across the lot.
    p.setPen(QPen(QColor(0x0a, 0x0b, 0x0e, 150), 1.2));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 5; ++i) {
        QPainterPath crack;
        QPointF at(rng.Uniform(0, kW), rng.Uniform(kLot.top(), kLot.bottom()));
        crack.moveTo(at);
        double dir = rng.Uniform(0, 6.28);
        for (int k = 0; k < 12; ++k) {
            dir += rng.Uniform(-0.7, 0.7);
            at += QPointF(std::cos(dir), std::sin(dir)) * rng.Uniform(6, 14);
            crack.lineTo(at);
        }
        p.drawPath(crack);
    }
}

void PaintBayLines(QImage& img) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor line(0xe8, 0xe6, 0xdc, 150);
    const QColor yellow(0xf2, 0xc2, 0x2a, 170);
    // Worn white box round every bay; a yellow line marks each row's kerb side.
    for (int row = 0; row < kCars; ++row) {
        const QRectF b = QRectF(layout::BayRect(row)).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(QPen(line, 1.4));
        p.setBrush(Qt::NoBrush);
        p.drawLine(b.topLeft(), b.bottomLeft());
        p.drawLine(b.topRight(), b.bottomRight());
        p.drawLine(b.topLeft(), b.topRight());
        p.setPen(QPen(yellow, 1.6));
        p.drawLine(b.bottomLeft() + QPointF(3, 0), b.bottomRight() - QPointF(3, 0));
    }
    // Spare bays past the last car: painted hatching, no parking.
    QRectF spare;
    for (int row = kCars; row < kBays; ++row) spare = spare.united(QRectF(layout::BayRect(row)));
    const QRectF box = spare.adjusted(4, 4, -4, -4);
    p.save();
    p.setClipRect(box);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf2, 0xc2, 0x2a, 120));
    for (double x = box.left() - box.height(); x < box.right(); x += 14) {
        QPainterPath s;
        s.moveTo(x, box.bottom());
        s.lineTo(x + 6, box.bottom());
        s.lineTo(x + 6 + box.height(), box.top());
        s.lineTo(x + box.height(), box.top());
        s.closeSubpath();
        p.drawPath(s);
    }
    p.restore();
    p.setPen(QPen(QColor(0xf2, 0xc2, 0x2a, 170), 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box);
    // Wear on the paint: grain scuffs it back towards the asphalt.
    p.end();
    Modulate(img, kLot, [](int x, int y) {
        const float wear = Fbm(x / 5.0f, y / 5.0f, 2, 36);
        return wear > 0.62f ? -(wear - 0.62f) * 60.0f : 0.0f;
    });
}

void PaintLighting(QImage& img) {
    QPainter p(&img);
    // Floodlight pools from the masts along the lot, and a dark fall-off at the sides.
    for (QPointF c : {QPointF(130, 120), QPointF(400, 90), QPointF(670, 120), QPointF(260, 360), QPointF(560, 380)}) {
        QRadialGradient g(c, 230);
        g.setColorAt(0.0, QColor(0xff, 0xf0, 0xd8, 34));
        g.setColorAt(0.6, QColor(0xff, 0xf0, 0xd8, 10));
        g.setColorAt(1.0, QColor(0xff, 0xf0, 0xd8, 0));
        p.fillRect(kLot, g);
    }
    QRadialGradient v(QPointF(kW / 2.0, 260), 560);
    v.setColorAt(0.0, QColor(0, 0, 0, 0));
    v.setColorAt(0.7, QColor(0, 0, 0, 40));
    v.setColorAt(1.0, QColor(0, 0, 0, 130));
    p.fillRect(kLot, v);
}

void PaintTitleStrip(QImage& img) {
    const QRectF r(layout::kTitleStrip);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, r.top(), 0, r.bottom());
    g.setColorAt(0.0, QColor(0x2a, 0x31, 0x40));
    g.setColorAt(0.5, QColor(0x1e, 0x24, 0x30));
    g.setColorAt(1.0, QColor(0x16, 0x1a, 0x23));
    p.fillRect(r, g);
    p.fillRect(QRectF(r.left(), r.bottom() + 1, r.width(), 1), kBorder);
    QLinearGradient under(r.left(), 0, r.right(), 0);
    under.setColorAt(0.0, WithAlpha(kAmber, 200));
    under.setColorAt(0.4, WithAlpha(kAmber, 90));
    under.setColorAt(1.0, WithAlpha(kAmber, 20));
    p.fillRect(QRectF(r.left(), r.bottom(), r.width(), 1), under);
    p.fillRect(QRectF(r.left(), r.top(), r.width(), 1), QColor(255, 255, 255, 20));

    // Pennant string of a car lot, strung along the right of the strip.
    QPainterPath wire;
    const double x0 = 250, x1 = kW - 6;
    wire.moveTo(x0, 4);
    wire.quadTo((x0 + x1) / 2, 13, x1, 4);
    p.setPen(QPen(QColor(0x8a, 0x94, 0xa8, 160), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(wire);
    const QColor flags[] = {kRed, kAmber, QColor(0xf0, 0xf0, 0xf0), QColor(0x3a, 0x8a, 0xe0)};
    int k = 0;
    for (double x = x0 + 8; x < x1 - 8; x += 17, ++k) {
        const double t = (x - x0) / (x1 - x0);
        const double y = 4 + 9 * 4 * t * (1 - t) * 0.5 + 0.2;
        QPainterPath f;
        f.moveTo(x - 5, y);
        f.lineTo(x + 5, y + 0.4);
        f.lineTo(x + 0.5, y + 12);
        f.closeSubpath();
        QColor c = flags[k % 4];
        QLinearGradient fg(x - 5, y, x + 5, y + 12);
        fg.setColorAt(0.0, c.lighter(125));
        fg.setColorAt(1.0, c.darker(150));
        p.setPen(QPen(QColor(0, 0, 0, 120), 0.6));
        p.setBrush(fg);
        p.drawPath(f);
    }

    // The word, in the hub logo's manner: amber, bold italic, with speed streaks.
    const QFont font = UiFont(22, true, true);
    QPainterPath text;
    text.addText(0, 0, font, QStringLiteral("Autokauppa"));
    const QRectF tb = text.boundingRect();
    text.translate(64 - tb.left(), r.center().y() - tb.center().y());
    p.end();  // the word paints the picture itself
    const qreal starts[] = {18, 6, 26};
    DrawTitleWord(img, text, starts);
}

// A framed, lit display place on the counter, where a car picture stands.
void PaintDisplay(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = r.adjusted(-3, -3, 3, 3);
    p.setPen(QPen(QColor(0x4a, 0x54, 0x6a), 1));
    QLinearGradient fg(0, frame.top(), 0, frame.bottom());
    fg.setColorAt(0.0, QColor(0x2e, 0x35, 0x44));
    fg.setColorAt(1.0, QColor(0x14, 0x17, 0x1e));
    p.setBrush(fg);
    p.drawRoundedRect(frame.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    QPainterPath inside;
    inside.addRoundedRect(r, 3, 3);
    p.setClipPath(inside);
    const double floor = r.top() + r.height() * 0.68;
    QLinearGradient back(0, r.top(), 0, floor);
    back.setColorAt(0.0, QColor(0x0a, 0x0c, 0x11));
    back.setColorAt(1.0, QColor(0x1c, 0x21, 0x2c));
    p.fillRect(QRectF(r.left(), r.top(), r.width(), floor - r.top()), back);
    QLinearGradient fl(0, floor, 0, r.bottom());
    fl.setColorAt(0.0, QColor(0x2c, 0x32, 0x40));
    fl.setColorAt(1.0, QColor(0x10, 0x12, 0x18));
    p.fillRect(QRectF(r.left(), floor, r.width(), r.bottom() - floor), fl);
    QRadialGradient spot(QPointF(r.center().x(), r.top()), r.width() * 0.7);
    spot.setColorAt(0.0, QColor(0xff, 0xf0, 0xd0, 60));
    spot.setColorAt(1.0, QColor(0xff, 0xf0, 0xd0, 0));
    p.fillRect(r, spot);
    QRadialGradient pool(QPointF(r.center().x(), floor + 10), r.width() * 0.45);
    pool.setColorAt(0.0, QColor(0xff, 0xe8, 0xc0, 45));
    pool.setColorAt(1.0, QColor(0xff, 0xe8, 0xc0, 0));
    p.save();
    p.translate(0, floor + 10);
    p.scale(1.0, 0.25);
    p.fillRect(QRectF(r.left(), -r.width(), r.width(), 2 * r.width()), pool);
    p.restore();
    p.fillRect(QRectF(r.left(), floor, r.width(), 1), QColor(255, 255, 255, 26));
    // Inner shadow along the top, so the place reads as set into the counter.
    QLinearGradient lip(0, r.top(), 0, r.top() + 6);
    lip.setColorAt(0.0, QColor(0, 0, 0, 150));
    lip.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.fillRect(r, lip);
    p.restore();
}

void PaintCounter(QImage& img) {
    const QRectF r(layout::kCounter);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Kerb between the lot and the counter.
    p.fillRect(QRectF(0, layout::kLotY + kLot.height(), kW, r.top() - layout::kLotY - kLot.height()), QColor(0x3a, 0x40, 0x4c));
    // Counter front: the panel look, with a lit top edge like a desk's.
    QLinearGradient g(0, r.top(), 0, r.bottom());
    g.setColorAt(0.0, QColor(0x2a, 0x31, 0x40));
    g.setColorAt(0.08, QColor(0x22, 0x28, 0x35));
    g.setColorAt(1.0, QColor(0x16, 0x1a, 0x22));
    p.fillRect(r, g);
    p.fillRect(QRectF(r.left(), r.top(), r.width(), 2), QColor(0x4a, 0x54, 0x6a));
    QLinearGradient edge(r.left(), 0, r.right(), 0);
    edge.setColorAt(0.0, WithAlpha(kAmber, 30));
    edge.setColorAt(0.25, WithAlpha(kAmber, 170));
    edge.setColorAt(0.75, WithAlpha(kAmber, 170));
    edge.setColorAt(1.0, WithAlpha(kAmber, 30));
    p.fillRect(QRectF(r.left(), r.top() + 2, r.width(), 1), edge);
    p.fillRect(QRectF(r.left(), r.top() + 3, r.width(), 3), QColor(0, 0, 0, 70));
    p.end();
    // Brushed-metal fascia.
    Brush(img, QRect(r.toRect()).adjusted(0, 6, 0, 0), 4, 37);

    p.begin(&img);
    p.setRenderHint(QPainter::Antialiasing);
    PaintDisplay(p, QRectF(layout::kOwnedCar));
    PaintDisplay(p, QRectF(layout::kOwnCar));
    // The plate under the owned car, where its caption is written.
    const QRectF cap(layout::kOwnedCaption);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x0c, 0x0e, 0x13, 150));
    p.drawRoundedRect(cap.adjusted(10, 1, -10, 0), 3, 3);
    // Recesses for the three buttons.
    for (const QRect& b : {layout::kSellButton, layout::kEditorButton, layout::kCloseButton}) {
        const QRectF well = QRectF(b).adjusted(-3, -3, 3, 3);
        p.setPen(QPen(QColor(0x3a, 0x44, 0x58, 200), 1));
        QLinearGradient wg(0, well.top(), 0, well.bottom());
        wg.setColorAt(0.0, QColor(0x05, 0x06, 0x09, 220));
        wg.setColorAt(1.0, QColor(0x12, 0x15, 0x1c, 200));
        p.setBrush(wg);
        p.drawRoundedRect(well.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
        p.setPen(QPen(QColor(255, 255, 255, 24), 1));
        p.drawLine(QPointF(well.left() + 6, well.bottom() + 1.5), QPointF(well.right() - 6, well.bottom() + 1.5));
    }
    // Rivets along the fascia.
    for (double x = 364; x < kW - 6; x += 36) {
        for (double y : {r.top() + 14.0, r.bottom() - 10.0}) {
            QRadialGradient rv(QPointF(x - 0.6, y - 0.6), 2.2);
            rv.setColorAt(0.0, QColor(0x8a, 0x94, 0xa8));
            rv.setColorAt(1.0, QColor(0x20, 0x24, 0x2e));
            p.setPen(Qt::NoPen);
            p.setBrush(rv);
            p.drawEllipse(QPointF(x, y), 1.7, 1.7);
        }
    }
}

}  // namespace

QImage DealerBackground() {
    QImage img(kW, kH, QImage::Format_ARGB32_Premultiplied);
    img.fill(kNight);
    PaintAsphalt(img);
    PaintBayLines(img);
    PaintLighting(img);
    PaintTitleStrip(img);
    PaintCounter(img);
    return img;
}

}  // namespace assetgen::art
