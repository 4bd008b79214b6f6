// The betting coupon: a printed slip of cream paper lying on the betting
// parlour's red velvet. Its left part, the stub, is printed with the five
// matches (a numbered row each, two framed places for the cars, their odds
// boxes and the pick box); a line of perforation parts it from the right part
// with the slip's name, the emblem, the stake and win boxes and the fine
// print. The settlement form is the stub alone, torn off along the
// perforation, on a strip of the velvet.
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

#include "backdrops/backdrop_art.h"
#include "common/paint.h"
#include "ui/economy/betting_layout.h"

namespace assetgen::art::backdrop {

using namespace paint;

namespace {

namespace layout = kirivo::ui::betting_layout;

// The slip's inks: the parlour's burgundy, a warm black for the fine print,
// the gold of its trim and the pale tint the boxes are printed in.
const QColor kPaper(0xf4, 0xec, 0xd6);
const QColor kBurgundy(0x7c, 0x12, 0x20);
const QColor kInk(0x2e, 0x26, 0x22);
const QColor kGilt(0xc8, 0x92, 0x2a);
const QColor kTint(0xea, 0xdc, 0xb8);
const QColor kBoxFill(0xfb, 0xf7, 0xea);

// Cream paper with its fibres and a little yellowing towards the edges,
// painted over `area` of `img` inside `shape`.
void PaintPaper(QImage& img, const QPainterPath& shape, QRect area) {
    QImage paper = Canvas(img.width(), img.height());
    {
        QPainter p(&paper);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient light(area.topLeft(), area.bottomRight());
        light.setColorAt(0.0, kPaper.lighter(104));
        light.setColorAt(0.6, kPaper);
        light.setColorAt(1.0, kPaper.darker(106));
        p.fillPath(shape, light);
    }
    Modulate(paper, area, [area](int x, int y) {
        // Long fibres lie along the paper's run, with a fine tooth between them.
        const float fibre = (Fbm(x / 3.0f, y / 40.0f, 2, 211) - 0.5f) * 7.0f;
        const float tooth = (Rand01(x, y, 212) - 0.5f) * 5.0f;
        const float edge = std::min({x - area.left(), area.right() - x, y - area.top(), area.bottom() - y}) / 26.0f;
        const float age = edge < 1.0f ? (1.0f - edge) * -9.0f : 0.0f;
        return fibre + tooth + age;
    });
    QPainter p(&img);
    p.drawImage(0, 0, paper);
}

QPainterPath SlipShape(const QRectF& r) {
    QPainterPath path;
    path.addRoundedRect(r, 5, 5);
    return path;
}

// The stub's right edge torn along the perforation: a half hole every few
// pixels and a ragged lip between them.
QPainterPath TornStubShape() {
    const QRectF r(layout::kStub);
    const double right = layout::kPerforationX + 3;
    QPainterPath path;
    path.moveTo(r.left() + 5, r.top());
    path.lineTo(right, r.top());
    Rng rng(231);
    for (double y = r.top() + 4; y < r.bottom() - 4; y += 8) {
        path.lineTo(right + rng.Uniform(-0.6, 0.6), y - 2);
        path.arcTo(QRectF(right - 2.5, y - 2.5, 5, 5), 90, 180);
        path.lineTo(right + rng.Uniform(-0.6, 0.6), y + 3);
    }
    path.lineTo(right, r.bottom());
    path.lineTo(r.left() + 5, r.bottom());
    path.quadTo(r.left(), r.bottom(), r.left(), r.bottom() - 5);
    path.lineTo(r.left(), r.top() + 5);
    path.quadTo(r.left(), r.top(), r.left() + 5, r.top());
    return path;
}

// A band of burgundy with a gold line inside it.
void PrintBand(QPainter& p, const QRectF& r) {
    QLinearGradient band(r.topLeft(), r.bottomLeft());
    band.setColorAt(0.0, kBurgundy.lighter(118));
    band.setColorAt(1.0, kBurgundy.darker(112));
    p.setPen(Qt::NoPen);
    p.setBrush(band);
    p.drawRoundedRect(r, 4, 4);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kGilt, 1.2));
    p.drawRoundedRect(r.adjusted(3.5, 3.5, -3.5, -3.5), 2.5, 2.5);
}

// A printed frame for a car: pale inside with a fine hatch, so a place whose
// car has gone still reads as an empty place on the slip.
void PrintCarFrame(QPainter& p, const QRectF& r) {
    p.setPen(Qt::NoPen);
    p.setBrush(kBoxFill);
    p.drawRoundedRect(r, 4, 4);
    p.save();
    QPainterPath clip;
    clip.addRoundedRect(r.adjusted(2, 2, -2, -2), 3, 3);
    p.setClipPath(clip);
    p.setPen(QPen(WithAlpha(kBurgundy, 26), 1));
    for (double d = -r.height(); d < r.width(); d += 7)
        p.drawLine(QPointF(r.left() + d, r.bottom()), QPointF(r.left() + d + r.height(), r.top()));
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(WithAlpha(kBurgundy, 170), 1.1));
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
}

void PrintMatches(QPainter& p) {
    const QRectF stub(layout::kStub);
    for (int m = 0; m < 5; ++m) {
        const double top = layout::MatchTop(m);
        // Every other row lies on a pale tint, as on a printed form.
        if (m % 2 == 1) {
            p.setPen(Qt::NoPen);
            p.setBrush(WithAlpha(kTint, 150));
            p.drawRect(QRectF(stub.left() + 8, top - 2, stub.width() - 16, layout::kMatchStep - 4));
        }
        // The match number in a burgundy ring in the margin.
        const QPointF c = layout::NumberCentre(m);
        p.setPen(Qt::NoPen);
        QRadialGradient ring(c - QPointF(3, 3), 16);
        ring.setColorAt(0.0, kBurgundy.lighter(130));
        ring.setColorAt(1.0, kBurgundy.darker(110));
        p.setBrush(ring);
        p.drawEllipse(c, 13, 13);
        p.setPen(QPen(kGilt, 1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 10.5, 10.5);
        DrawLabel(p, QRectF(c.x() - 12, c.y() - 12, 24, 24), QString::number(m + 1), UiFont(14, true), kPaper,
                  QColor(0, 0, 0, 0), 0);

        for (int side = 0; side < 2; ++side) {
            const int position = 2 * m + side;
            PrintCarFrame(p, QRectF(layout::CarRect(position)));
            // The odds box: a pale box with "x" printed small at its left.
            const QRectF odds(layout::OddsRect(position));
            p.setPen(QPen(WithAlpha(kBurgundy, 120), 1));
            p.setBrush(WithAlpha(kTint, 210));
            p.drawRoundedRect(odds.adjusted(18, 1.5, -18, -1.5), 3, 3);
            p.setPen(WithAlpha(kBurgundy, 170));
            p.setFont(UiFont(10, true, true));
            p.drawText(odds.adjusted(22, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("×"));
        }
        // "vs" between the two cars.
        const QPointF vs = layout::VersusCentre(m);
        DrawLabel(p, QRectF(vs.x() - 14, vs.y() - 12, 28, 24), QStringLiteral("vs"), UiFont(15, true, true),
                  kBurgundy, WithAlpha(kGilt, 160), 1);

        // The pick box: a heavy frame the pick's colour fills.
        const QRectF pick(layout::PickRect(m));
        p.setPen(QPen(kInk, 2));
        p.setBrush(kBoxFill);
        p.drawRoundedRect(pick.adjusted(-3, -3, 3, 3), 5, 5);
        p.setPen(WithAlpha(kInk, 150));
        p.setFont(UiFont(8, true));
        p.drawText(QRectF(pick.left() - 8, pick.bottom() + 4, pick.width() + 16, 12), Qt::AlignCenter,
                   QStringLiteral("VETO"));

        // A dashed rule under the row.
        if (m < 4) {
            p.setPen(QPen(WithAlpha(kBurgundy, 90), 1, Qt::DashLine));
            const double y = top + layout::kMatchStep - 4;
            p.drawLine(QPointF(stub.left() + 12, y), QPointF(stub.right() - 12, y));
        }
    }
}

void PrintStub(QPainter& p, const QString& heading) {
    PrintBand(p, QRectF(layout::kStubHeader));
    if (!heading.isEmpty())
        DrawLabel(p, QRectF(layout::kTitle), heading, UiFont(17, true), kPaper, QColor(0, 0, 0, 120), 1);
    PrintMatches(p);
}

// The perforation: a row of small punched holes with the scissors at the top.
void PrintPerforation(QPainter& p) {
    const QRectF slip(layout::kSlip);
    p.setPen(Qt::NoPen);
    for (double y = slip.top() + 12; y < slip.bottom() - 4; y += 8) {
        p.setBrush(QColor(0x5a, 0x10, 0x14, 200));
        p.drawEllipse(QPointF(layout::kPerforationX, y), 1.6, 1.6);
    }
    p.setPen(WithAlpha(kInk, 170));
    p.setFont(UiFont(13, false));
    p.drawText(QRectF(layout::kPerforationX - 9, slip.top() - 1, 18, 16), Qt::AlignCenter, QString(QChar(0x2702)));
}

// A chequered flag on a staff, leaning by `angle` degrees about its foot.
void PrintFlag(QPainter& p, QPointF foot, double angle, bool mirrored) {
    p.save();
    p.translate(foot);
    p.rotate(angle);
    if (mirrored) p.scale(-1, 1);
    p.setPen(QPen(kInk, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, 0), QPointF(0, -70));
    QPainterPath cloth;
    cloth.moveTo(0, -68);
    cloth.cubicTo(16, -76, 28, -60, 46, -66);
    cloth.lineTo(46, -40);
    cloth.cubicTo(28, -34, 16, -50, 0, -42);
    cloth.closeSubpath();
    p.save();
    p.setClipPath(cloth);
    p.fillPath(cloth, kPaper);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 8; ++col)
            if ((row + col) % 2 == 0) p.drawRect(QRectF(col * 6, -78 + row * 8 + col * 0.6, 6, 8));
    p.restore();
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cloth);
    p.restore();
}

// The slip's emblem: the word between two chequered flags waving outwards.
void PrintEmblem(QPainter& p) {
    const QRectF r(layout::kEmblem);
    PrintFlag(p, QPointF(r.left() + 26, r.bottom() - 4), -18, true);
    PrintFlag(p, QPointF(r.right() - 26, r.bottom() - 4), 18, false);
    DrawLabel(p, QRectF(r.left(), r.top() + 22, r.width(), 20), QStringLiteral("KIRIVOKISOJEN"), UiFont(13, true),
              kInk, QColor(0, 0, 0, 0), 0);
    DrawLabel(p, QRectF(r.left(), r.top() + 42, r.width(), 42), QStringLiteral("PITKÄVETO"), UiFont(30, true, true),
              kBurgundy, WithAlpha(kGilt, 200), 2);
    // A gold rule with a diamond under the word.
    const double y = r.top() + 94;
    p.setPen(QPen(kGilt, 1.6));
    p.drawLine(QPointF(r.center().x() - 70, y), QPointF(r.center().x() - 8, y));
    p.drawLine(QPointF(r.center().x() + 8, y), QPointF(r.center().x() + 70, y));
    p.setPen(Qt::NoPen);
    p.setBrush(kGilt);
    QPolygonF diamond;
    diamond << QPointF(r.center().x(), y - 5) << QPointF(r.center().x() + 5, y) << QPointF(r.center().x(), y + 5)
            << QPointF(r.center().x() - 5, y);
    p.drawPolygon(diamond);
}

void PrintBox(QPainter& p, const QRectF& r) {
    p.setPen(QPen(WithAlpha(kBurgundy, 150), 1.2));
    p.setBrush(WithAlpha(kTint, 200));
    p.drawRoundedRect(r, 5, 5);
}

// The fine print and the slip's barcode and serial number.
void PrintFinePrint(QPainter& p) {
    const QRectF r(layout::kFinePrint);
    p.setPen(WithAlpha(kInk, 200));
    p.setFont(UiFont(9, false));
    p.drawText(QRectF(r.left(), r.top(), r.width(), 40), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("Voitto maksetaan, kun jokainen veikkaus osuu oikein: panos kertaa valittujen "
                              "kertoimien summa. Kuponki ratkeaa oman kilpailusi jälkeen."));
    Rng rng(241);
    double x = r.left();
    const double top = r.bottom() - 18;
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    while (x < r.left() + 150) {
        const double w = rng.Int(1, 3) * 0.9;
        p.drawRect(QRectF(x, top, w, 16));
        x += w + rng.Int(1, 3) * 0.9;
    }
    p.setPen(WithAlpha(kInk, 190));
    p.setFont(UiFont(10, true));
    p.drawText(QRectF(r.right() - 150, top, 150, 16), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Nro 016 · 2473 · 58"));
}

void PrintRightPart(QPainter& p) {
    PrintBand(p, QRectF(layout::kCouponHeader));
    PrintEmblem(p);
    PrintBox(p, QRectF(layout::kStakeBox));
    PrintBox(p, QRectF(layout::kWinBox));
    PrintFinePrint(p);
}

}  // namespace

QImage BettingCoupon() {
    QImage img = BettingVelvet();
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        DrawSoftShadow(p, QRectF(layout::kSlip), 5, 14, 150, 7);
    }
    PaintPaper(img, SlipShape(QRectF(layout::kSlip)), layout::kSlip);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    PrintStub(p, QString());
    PrintPerforation(p);
    PrintRightPart(p);
    p.end();
    Grain(img, layout::kSlip, 1.2f, 251);
    return img;
}

QImage BettingSettlement() {
    const QRect form(QPoint(0, 0), layout::kNarrowForm);
    QImage img = BettingVelvet().copy(form).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QPainterPath torn = TornStubShape();
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // A gilt rail finishes the velvet where the form meets the hub.
        QLinearGradient rail(form.right() - 7, 0, form.right() + 1, 0);
        rail.setColorAt(0.0, QColor(0x4a, 0x2a, 0x04));
        rail.setColorAt(0.45, QColor(0xf0, 0xc8, 0x60));
        rail.setColorAt(1.0, QColor(0x5a, 0x36, 0x08));
        p.fillRect(QRectF(form.right() - 7, 0, 8, form.height()), rail);
        p.fillRect(QRectF(form.right() - 10, 0, 3, form.height()), QColor(0, 0, 0, 90));
        DrawSoftShadow(p, QRectF(layout::kStub), 5, 10, 90, 6);
    }
    PaintPaper(img, torn, layout::kStub.adjusted(0, 0, 6, 0));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    PrintStub(p, QStringLiteral("Kupongin tulokset"));
    p.end();
    Grain(img, layout::kStub, 1.2f, 252);
    return img;
}

}  // namespace assetgen::art::backdrop
