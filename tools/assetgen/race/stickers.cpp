// Sponsors' bonnet stickers: 40 x 20 text logos, each sponsor in its own
// colours and shape. The shapes are painted large and scaled down; the names
// are set at their final size so the small letters stay crisp.
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <iterator>

#include "common/paint.h"
#include "common/sponsor_brands.h"
#include "race/race_art.h"

namespace assetgen::art {

namespace {

using namespace paint;

// Each sticker is 40 x 20 pixels. The ground and shapes are painted kSS = 4 times larger, at 160 x
// 80, and then scaled down to that size.
constexpr int kW = 40, kH = 20, kSS = 4;

using Shape = BrandShape;
using Sticker = SponsorBrand;

// The big line's pixel size before it is fitted, by sponsor.
constexpr int kStickerTextSizes[] = {11, 9, 9, 10, 10, 11, 9, 9, 8, 10, 9, 8, 11, 10, 12, 12, 8, 9, 9, 10, 10, 10, 11, 9, 9, 9};
// SponsorSticker indexes both kSponsorBrands and this table with number - 1, so all three counts
// must agree. A sponsor added without a text size fails to compile.
static_assert(std::size(kStickerTextSizes) == kStickerCount && kStickerCount == kSponsorBrandCount,
              "one sticker per sponsor");

// The outline is built in sticker pixels inside r. Corner cuts, notches and points use fixed
// offsets of 2, 3 or 4 pixels, so they do not grow with r. A shape missing from the switch gets an
// empty path.
QPainterPath ShapePath(Shape shape, const QRectF& r) {
    QPainterPath path;
    const double l = r.left(), t = r.top(), rr = r.right(), b = r.bottom(), cy = r.center().y();
    switch (shape) {
    case Shape::Oval:
        path.addEllipse(r);
        break;
    case Shape::Rect:
        path.addRoundedRect(r, 1.2, 1.2);
        break;
    case Shape::Round:
        path.addRoundedRect(r, 4, 4);
        break;
    case Shape::Pill:
        // A radius of half the height gives fully round ends. With r 18 high, the radius is 9.
        path.addRoundedRect(r, r.height() / 2, r.height() / 2);
        break;
    case Shape::Shield:
        path.moveTo(l, t + 2);
        path.quadTo(l, t, l + 2, t);
        path.lineTo(rr - 2, t);
        path.quadTo(rr, t, rr, t + 2);
        // The sides run straight to one pixel below the middle, then two curves meet in a point at
        // the bottom centre.
        path.lineTo(rr, cy + 1);
        path.quadTo(rr - 3, b - 1, r.center().x(), b);
        path.quadTo(l + 3, b - 1, l, cy + 1);
        path.closeSubpath();
        break;
    case Shape::Banner:
        // A ribbon with notched tails.
        path.moveTo(l, t + 2);
        path.lineTo(rr, t + 2);
        // The ribbon is inset 2 pixels top and bottom, and each tail is notched 3 pixels deep at
        // mid-height.
        path.lineTo(rr - 3, cy);
        path.lineTo(rr, b - 2);
        path.lineTo(l, b - 2);
        path.lineTo(l + 3, cy);
        path.closeSubpath();
        break;
    case Shape::Slant:
        // The top edge is shifted 4 pixels right of the bottom edge, giving a parallelogram that
        // leans right.
        path.moveTo(l + 4, t);
        path.lineTo(rr, t);
        path.lineTo(rr - 4, b);
        path.lineTo(l, b);
        path.closeSubpath();
        break;
    case Shape::Hexagon:
        path.moveTo(l + 4, t);
        path.lineTo(rr - 4, t);
        path.lineTo(rr, cy);
        path.lineTo(rr - 4, b);
        path.lineTo(l + 4, b);
        path.lineTo(l, cy);
        path.closeSubpath();
        break;
    case Shape::Badge:
        // Clipped corners, like a stamped plate.
        path.moveTo(l + 3, t);
        path.lineTo(rr - 3, t);
        path.lineTo(rr, t + 3);
        path.lineTo(rr, b - 3);
        path.lineTo(rr - 3, b);
        path.lineTo(l + 3, b);
        path.lineTo(l, b - 3);
        path.lineTo(l, t + 3);
        path.closeSubpath();
        break;
    }
    return path;
}

// How much of the sticker's width its name may use.
double TextWidth(Shape shape) {
    // Shapes whose sides narrow or are cut into get less room, so the name stays inside the
    // outline at mid-height.
    switch (shape) {
    case Shape::Oval: return 29;
    case Shape::Banner: return 30;
    case Shape::Slant:
    case Shape::Hexagon: return 30;
    case Shape::Shield: return 33;
    default: return 35;
    }
}

QFont StickerFont(const Sticker& s, int size) {
    // Every sticker is bold. Only the serif and italic flags vary per sponsor.
    QFont f(QString::fromLatin1(s.serif ? "DejaVu Serif" : "DejaVu Sans"));
    f.setPixelSize(size);
    f.setBold(true);
    f.setItalic(s.italic);
    f.setStyleStrategy(QFont::PreferAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

// The font at the largest size up to `size`, and narrowed if needed, that fits `width`.
QFont Fit(const Sticker& s, const QString& text, int size, double width) {
    // Sizes step down from `size` to 5 pixels, and each size tries widths 100, 88 and 76 before
    // shrinking, so width is given up before height. The first fit is returned.
    for (int px = size; px >= 5; --px) {
        QFont f = StickerFont(s, px);
        for (int stretch : {100, 88, 76}) {
            f.setStretch(stretch);
            if (QFontMetricsF(f).horizontalAdvance(text) <= width) return f;
        }
    }
    // If nothing fits even at 5 pixels and stretch 76, that font is returned anyway and the text
    // may run past `width`.
    QFont f = StickerFont(s, 5);
    f.setStretch(76);
    return f;
}

}  // namespace

QImage SponsorSticker(int number) {
    // Numbers are 1-based. An out-of-range number gives an empty canvas.
    if (number < 1 || number > kStickerCount) return Canvas(kW, kH);
    const Sticker& s = kSponsorBrands[number - 1];
    const int textSize = kStickerTextSizes[number - 1];
    const QColor back = QColor::fromRgb(s.back), back2 = QColor::fromRgb(s.back2);
    const QColor text = QColor::fromRgb(s.text), trim = QColor::fromRgb(s.trim);
    // The inset leaves room for the 0.9 pixel white margin and the shadow offset. r is 38.4 x 18
    // starting at (0.8, 1.0).
    const QRectF r(0.8, 1.0, kW - 1.6, kH - 2.0);
    const QPainterPath shape = ShapePath(s.shape, r);

    // The printed vinyl: gradient ground, a trim line inside the edge, a gloss.
    QImage big = Canvas(kW * kSS, kH * kSS);
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        // After this scale, everything below is given in sticker pixels but rendered at four times
        // the resolution.
        p.scale(kSS, kSS);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 70));
        // The shadow is drawn first, nudged down and right, so the sticker covers all but its
        // lower-right rim.
        p.drawPath(shape.translated(0.4, 0.6));
        QLinearGradient g(0, r.top(), 0, r.bottom());
        g.setColorAt(0.0, back);
        g.setColorAt(1.0, back2);
        p.setPen(QPen(QColor(0xf6, 0xf6, 0xf2), 0.9));  // the white die-cut margin
        p.setBrush(g);
        p.drawPath(shape);
        QTransform inset;
        inset.translate(r.center().x(), r.center().y());
        // The shape is scaled about its centre to lose 3 pixels in each direction. For width 38.4
        // the factor is 35.4 / 38.4, about 0.92, so the trim sits about 1.5 pixels inside the
        // edge.
        inset.scale((r.width() - 3) / r.width(), (r.height() - 3) / r.height());
        inset.translate(-r.center().x(), -r.center().y());
        p.setPen(QPen(trim, 0.55));
        p.setBrush(Qt::NoBrush);
        p.drawPath(inset.map(shape));
        // The clip stays on for the gloss and the marks below, so none of them spill past the
        // die-cut edge.
        p.setClipPath(shape);
        QLinearGradient gloss(0, r.top(), 0, r.center().y());
        gloss.setColorAt(0.0, QColor(255, 255, 255, 70));
        gloss.setColorAt(1.0, QColor(255, 255, 255, 8));
        // The gloss covers the top 45 % of the shape: 0.45 x 18 = 8.1 pixels.
        p.fillRect(QRectF(r.left(), r.top(), r.width(), r.height() * 0.45), gloss);
        // A few sponsors carry a small mark of their own.
        p.setPen(Qt::NoPen);
        switch (number) {
        case 4:  // a swoosh under the name
            p.setBrush(trim);
            p.drawEllipse(QRectF(6, 14.2, 28, 2.4));
            p.setBrush(back);
            // The ground-coloured ellipse, 0.8 pixels higher, covers most of the trim one and
            // leaves only a thin crescent below it.
            p.drawEllipse(QRectF(6, 13.4, 28, 2.2));
            break;
        case 9:  // a red corner triangle
            p.setBrush(trim);
            p.drawPolygon(QPolygonF({QPointF(r.right() - 6, r.top()), QPointF(r.right(), r.top()), QPointF(r.right(), r.top() + 6)}));
            break;
        case 13:  // split ground
            p.setBrush(QColor(0xf6, 0xf2, 0xe6));
            // The rectangle starts at y = 10 + 2.5 = 12.5 and overruns the bottom. The clip trims
            // it to the shape.
            p.drawRect(QRectF(r.left(), r.center().y() + 2.5, r.width(), r.height()));
            break;
        case 15:  // a slash behind the name
            p.setBrush(trim);
            p.drawPolygon(QPolygonF({QPointF(24, r.top()), QPointF(30, r.top()), QPointF(22, r.bottom()), QPointF(16, r.bottom())}));
            break;
        case 23:  // a grey underline
            p.setBrush(trim);
            p.drawRect(QRectF(9, 14.6, 22, 1.2));
            break;
        default:
            break;
        }
    }
    // Smooth scaling blends each 4 x 4 block into one pixel, which softens all the edges.
    QImage img = big.scaled(kW, kH, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    // The text is drawn on the scaled image, so glyphs are hinted at their real pixel size.
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QString bigText = QString::fromUtf8(s.big), smallText = QString::fromUtf8(s.small);
    const double width = TextWidth(s.shape);
    // A dark or light halo behind the letters, whichever the ground needs.
    const bool lightText = qGray(s.text) > qGray(s.back);
    const QColor halo = lightText ? QColor(0, 0, 0, 120) : QColor(255, 255, 255, 90);
    if (smallText.isEmpty()) {
        const QFont f = Fit(s, bigText, textSize, width);
        p.setFont(f);
        // The box is 19 pixels high and centred. It starts half a pixel lower for every sticker
        // except 13.
        const QRectF box(0, number == 13 ? 0 : 0.5, kW, kH - 1);
        p.setPen(halo);
        // The halo is drawn first at a (0.5, 0.6) offset, and the text is drawn over it, giving a
        // drop shadow.
        p.drawText(box.translated(0.5, 0.6), Qt::AlignCenter, bigText);
        p.setPen(text);
        p.drawText(box, Qt::AlignCenter, bigText);
    } else {
        const QFont fs = Fit(s, smallText, 6, width);
        const QFont fb = Fit(s, bigText, textSize, width);
        const bool kicker = s.smallFirst;
        // With smallFirst, the tag sits at 2.2 to 9.2 and the name at 8.2 to 18.2. Otherwise the
        // name sits at 1.6 to 12.6 and the tag at 11.6 to 17.6. Either way the boxes overlap by
        // one pixel.
        const QRectF top(0, 2.2, kW, 7), bottom(0, 8.2, kW, 10);
        const QRectF nameBox = kicker ? bottom : QRectF(0, 1.6, kW, 11);
        const QRectF tagBox = kicker ? top : QRectF(0, 11.6, kW, 6);
        p.setFont(fb);
        p.setPen(halo);
        p.drawText(nameBox.translated(0.5, 0.6), Qt::AlignCenter, bigText);
        p.setPen(text);
        p.drawText(nameBox, Qt::AlignCenter, bigText);
        p.setFont(fs);
        // The tag line gets no halo. Stickers 7, 8 and 18 set it in the trim colour.
        p.setPen(number == 7 || number == 8 || number == 18 ? trim : text);
        p.drawText(tagBox, Qt::AlignCenter, smallText);
    }
    return img;
}

}  // namespace assetgen::art
