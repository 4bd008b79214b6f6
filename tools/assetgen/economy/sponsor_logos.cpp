// The sponsors' logos on the sponsor screen's board: the brands of the bonnet
// stickers in the same colours and shapes, but as enamelled sign plates with a
// bevelled rim, a gloss, and each brand's own mark beside or behind its name.
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <iterator>

#include "common/paint.h"
#include "common/sponsor_brands.h"
#include "economy/sponsor_art.h"
#include "ui/economy/sponsor_layout.h"

namespace assetgen::art::sponsor {

namespace {

using namespace paint;

// The logo's size, read from the layout's large logo as doubles so the plate's geometry stays
// fractional; Logo casts both back to int for the canvas.
constexpr double kW = kirivo::ui::sponsor_layout::kLogoLarge.width();
constexpr double kH = kirivo::ui::sponsor_layout::kLogoLarge.height();
constexpr int kSS = 3;

using Shape = BrandShape;

// What stands beside or behind the name.
enum class Mark {
    // One value per kind of mark; kMarks assigns them to sponsors, and PaintMark draws each one
    // and decides where the name goes.
    None, Flame, PaintDrops, Swoosh, SilverRule, Bolt, Cone, Equaliser, CornerTriangle, Chequers, Wave, Vee,
    SplitGround, Stars, Slash, Exclaim, BowTie, Laurels, Cog, Dunes, Rivets, CrispWave, Underline, Roof, Crown,
    Wreath,
};

// A sponsor's brand with the mark its logo carries.
struct Brand : SponsorBrand {
    // Filled from kMarks at the same index as the brand's entry in kSponsorBrands; Logo builds a
    // Brand with the base part first and the mark second.
    Mark mark;
};

// The mark of each sponsor's logo, in the sponsors' order.
constexpr Mark kMarks[] = {
    Mark::None,
    Mark::Flame,
    Mark::PaintDrops,
    Mark::Swoosh,
    Mark::SilverRule,
    Mark::Bolt,
    Mark::Cone,
    Mark::Equaliser,
    Mark::CornerTriangle,
    Mark::Chequers,
    Mark::Wave,
    Mark::Vee,
    Mark::SplitGround,
    Mark::Stars,
    Mark::Slash,
    Mark::Exclaim,
    Mark::BowTie,
    Mark::Laurels,
    Mark::Cog,
    Mark::Dunes,
    Mark::Rivets,
    Mark::CrispWave,
    Mark::Underline,
    Mark::Roof,
    Mark::Crown,
    Mark::Wreath,
};
// Keeps the two tables and the logo count in step, so that indexing both with number - 1 stays in
// range for every number from 1 to kLogoCount.
static_assert(std::size(kMarks) == kLogoCount && kLogoCount == kSponsorBrandCount, "one logo per sponsor");

// The plate, with room round it for its shadow.
const QRectF kPlate(7, 6, kW - 14, kH - 15);

// Joins the points in order with straight lines and closes the outline back to the first. Every
// caller in this file passes at least three points.
QPainterPath Polygon(std::initializer_list<QPointF> pts) {
    QPainterPath path;
    auto it = pts.begin();
    path.moveTo(*it);
    for (++it; it != pts.end(); ++it) path.lineTo(*it);
    path.closeSubpath();
    return path;
}

// The corner cuts, insets and radii are fixed pixel sizes rather than fractions of r, so a plate
// of another size keeps the same corners.
QPainterPath ShapePath(Shape shape, const QRectF& r) {
    QPainterPath path;
    const double l = r.left(), t = r.top(), rr = r.right(), b = r.bottom(), cx = r.center().x(), cy = r.center().y();
    switch (shape) {
    case Shape::Oval:
        path.addEllipse(r);
        break;
    case Shape::Rect:
    case Shape::Banner:  // a sticker's shape only; a plate stays a plate
        path.addRoundedRect(r, 4, 4);
        break;
    case Shape::Round:
        path.addRoundedRect(r, 14, 14);
        break;
    case Shape::Pill:
        // A radius of half the height makes both ends full semicircles.
        path.addRoundedRect(r, r.height() / 2, r.height() / 2);
        break;
    case Shape::Shield:
        // Rounded top corners of radius 8 and straight sides down to just below mid-height, then
        // two curves meet in a point at the bottom centre.
        path.moveTo(l, t + 8);
        path.quadTo(l, t, l + 8, t);
        path.lineTo(rr - 8, t);
        path.quadTo(rr, t, rr, t + 8);
        path.lineTo(rr, cy + 4);
        path.quadTo(rr - 10, b - 4, cx, b);
        path.quadTo(l + 10, b - 4, l, cy + 4);
        path.closeSubpath();
        break;
    case Shape::Slant:
        // A parallelogram whose top edge is shifted 16 to the right of its bottom edge.
        path = Polygon({{l + 16, t}, {rr, t}, {rr - 16, b}, {l, b}});
        break;
    case Shape::Hexagon:
        // Points at mid-height on both sides, with the top and bottom edges 16 in from each side.
        path = Polygon({{l + 16, t}, {rr - 16, t}, {rr, cy}, {rr - 16, b}, {l + 16, b}, {l, cy}});
        break;
    case Shape::Badge:
        // An octagon: the rectangle with an 11 by 11 corner cut from each of its four corners.
        path = Polygon({{l + 11, t}, {rr - 11, t}, {rr, t + 11}, {rr, b - 11}, {rr - 11, b}, {l + 11, b}, {l, b - 11},
                        {l, t + 11}});
        break;
    }
    return path;
}

// The same outline drawn `by` inside its edge, for the trim line.
QPainterPath Inset(const QPainterPath& path, const QRectF& r, double by) {
    // The three steps together scale about r's centre, which stays where it is. The outline's
    // bounding box shrinks by `by` on each side; along slanted or curved edges the gap is only
    // roughly `by`. For r 200 by 80 and by 4.5, the scale is 191/200 = 0.955 across and 71/80 =
    // 0.8875 down.
    QTransform t;
    t.translate(r.center().x(), r.center().y());
    t.scale((r.width() - 2 * by) / r.width(), (r.height() - 2 * by) / r.height());
    t.translate(-r.center().x(), -r.center().y());
    return t.map(path);
}

// How far in from the plate's sides its letters may go.
double SideRoom(Shape shape) {
    // Shapes whose sides slope or curve inward get more room, so the letters keep clear of the
    // narrowing edge. PaintMark uses this both for the default name box and for the column at the
    // left that holds a mark.
    switch (shape) {
    case Shape::Oval: return 26;
    case Shape::Slant:
    case Shape::Hexagon: return 22;
    case Shape::Pill: return 18;
    case Shape::Shield: return 14;
    default: return 12;
    }
}

QFont BrandFont(const Brand& b, double size, int stretch) {
    // The family follows the serif flag, and the size is rounded because setPixelSize takes whole
    // pixels.
    QFont f(QString::fromLatin1(b.serif ? "DejaVu Serif" : "DejaVu Sans"));
    f.setPixelSize(static_cast<int>(std::round(size)));
    f.setBold(true);
    f.setItalic(b.italic);
    f.setStretch(stretch);
    return f;
}

// The largest font up to `size` that sets `text` within `width`, narrowed first.
QFont Fit(const Brand& b, const QString& text, double size, double width) {
    // Goes down one pixel at a time from `size`, and at each size tries stretch 100, then 90, then
    // 80, so narrower letters win over smaller ones. If 30 px is too wide at 100 and 90 but fits
    // at 80, it returns 30 px at 80, not 29 px at 100. Below 7 px it stops and returns 7 px at 80,
    // whether or not that fits.
    for (double px = size; px >= 7; px -= 1) {
        for (int stretch : {100, 90, 80}) {
            QFont f = BrandFont(b, px, stretch);
            if (QFontMetricsF(f).horizontalAdvance(text) <= width) return f;
        }
    }
    return BrandFont(b, 7, 80);
}

// Letters with a soft dark (or light) edge under them, so they stand off the ground.
void Letters(QPainter& p, const QRectF& box, const QString& text, const QFont& font, const QColor& colour,
             const QColor& halo) {
    // The halo is drawn first, 0.8 to the right and 1.1 down, and the letters on top of it. Both
    // are centred in the same box.
    p.setFont(font);
    p.setPen(halo);
    p.drawText(box.translated(0.8, 1.1), Qt::AlignCenter, text);
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, text);
}

// The brand's mark. Marks that stand beside the name take the plate's left
// part and leave the name the rest: the box it may use is returned.
QRectF PaintMark(QPainter& p, const Brand& b, const QRectF& r, const QPainterPath& shape) {
    // The default box is r less SideRoom on each side and 6 at top and bottom. The left column is
    // 34 wide, starting 2 left of that margin and 12 in from top and bottom. besideName runs from
    // 6 past that column to the box's right edge. For an Oval at r.left 7, the box starts at 33,
    // the column spans 31 to 65 and the name starts at 71.
    const QColor trim = QColor::fromRgb(b.trim);
    const double side = SideRoom(b.shape);
    QRectF box(r.left() + side, r.top() + 6, r.width() - 2 * side, r.height() - 12);
    const QRectF left(r.left() + side - 2, r.top() + 12, 34, r.height() - 24);
    auto besideName = [&] { return QRectF(left.right() + 6, box.top(), box.right() - left.right() - 6, box.height()); };
    // Each mark is clipped to the plate's outline, so bands and shapes that overrun r are cut to
    // the plate. The restore at the end removes the clip, and any pen a case has set, before the
    // trim line and the name are drawn.
    p.save();
    p.setClipPath(shape);
    p.setPen(Qt::NoPen);
    switch (b.mark) {
    case Mark::None:
        break;
    case Mark::Flame: {
        // A yellow flame over a yellow band: the fuel company's own sign.
        p.setBrush(trim);
        // A band 6 high across the whole width, 24 above r's bottom; the clip trims its ends to
        // the plate.
        p.drawRect(QRectF(r.left(), r.bottom() - 24, r.width(), 6));
        QPainterPath flame;
        // The flame is centred in the left column, nudged 2 right and 2 up, and stands from 18
        // above to 14 below that point.
        const QPointF c(left.center().x() + 2, left.center().y() - 2);
        flame.moveTo(c.x(), c.y() - 18);
        flame.cubicTo(c.x() + 14, c.y() - 4, c.x() + 10, c.y() + 12, c.x(), c.y() + 14);
        flame.cubicTo(c.x() - 10, c.y() + 12, c.x() - 13, c.y() - 2, c.x() - 3, c.y() - 8);
        flame.cubicTo(c.x() - 2, c.y() - 2, c.x() + 1, c.y() - 2, c.x(), c.y() - 18);
        QLinearGradient g(0, c.y() - 18, 0, c.y() + 14);
        g.setColorAt(0, trim.lighter(125));
        g.setColorAt(1, QColor(0xf0, 0x7a, 0x10));
        p.setBrush(g);
        p.drawPath(flame);
        // Moves the name's top up by 4 and its bottom up by 8, so the box loses 4 of its height.
        box = besideName().adjusted(0, -4, 0, -8);
        break;
    }
    case Mark::PaintDrops: {
        const QColor drops[] = {QColor(0xd8, 0x26, 0x1c), QColor(0xf5, 0xc5, 0x18), QColor(0x1c, 0x6a, 0xd8)};
        for (int i = 0; i < 3; ++i) {
            // Three drops 11 apart from 7 into the column. The middle drop sits 4 higher and the
            // outer two sit 4 lower, and each gets a small white highlight.
            const QPointF c(left.left() + 7 + i * 11, left.center().y() + (i == 1 ? -4 : 4));
            QPainterPath d;
            d.moveTo(c.x(), c.y() - 11);
            d.cubicTo(c.x() + 3, c.y() - 5, c.x() + 6, c.y() - 1, c.x() + 6, c.y() + 3);
            d.cubicTo(c.x() + 6, c.y() + 7, c.x() + 3, c.y() + 9, c.x(), c.y() + 9);
            d.cubicTo(c.x() - 3, c.y() + 9, c.x() - 6, c.y() + 7, c.x() - 6, c.y() + 3);
            d.cubicTo(c.x() - 6, c.y() - 1, c.x() - 3, c.y() - 5, c.x(), c.y() - 11);
            p.setBrush(drops[i]);
            p.drawPath(d);
            p.setBrush(QColor(255, 255, 255, 120));
            p.drawEllipse(QPointF(c.x() - 2, c.y() + 1), 1.4, 2.2);
        }
        box = besideName();
        break;
    }
    case Mark::Swoosh: {
        QPainterPath s;
        // The two curves share their ends but bow apart in the middle, which makes a tapered
        // ribbon low across the plate.
        s.moveTo(r.left() + 18, r.bottom() - 14);
        s.cubicTo(r.left() + 60, r.bottom() - 30, r.right() - 40, r.bottom() - 8, r.right() - 14, r.bottom() - 26);
        s.cubicTo(r.right() - 40, r.bottom() - 2, r.left() + 60, r.bottom() - 22, r.left() + 18, r.bottom() - 14);
        p.setBrush(trim);
        p.drawPath(s);
        // Moves the name's top up 6 and its bottom up 10, shifting it above the ribbon.
        box.adjust(0, -6, 0, -10);
        break;
    }
    case Mark::SilverRule: {
        QLinearGradient g(r.left(), 0, r.right(), 0);
        g.setColorAt(0, QColor(0x50, 0x54, 0x5c));
        g.setColorAt(0.5, QColor(0xe8, 0xea, 0xee));
        g.setColorAt(1, QColor(0x50, 0x54, 0x5c));
        p.setBrush(g);
        // A rule 1.6 high, inset 20 from each side and 18 above the bottom, grey at its ends and
        // bright in the middle.
        p.drawRect(QRectF(r.left() + 20, r.bottom() - 18, r.width() - 40, 1.6));
        box.adjust(0, -4, 0, -8);
        break;
    }
    case Mark::Bolt: {
        const QPointF c = left.center();
        p.setBrush(QColor(0x14, 0x14, 0x14));
        // A six-point zigzag centred on the left column, 40 tall.
        p.drawPath(Polygon({{c.x() + 6, c.y() - 20}, {c.x() - 9, c.y() + 3}, {c.x() - 1, c.y() + 3},
                            {c.x() - 6, c.y() + 20}, {c.x() + 10, c.y() - 4}, {c.x() + 2, c.y() - 4}}));
        box = besideName();
        break;
    }
    case Mark::Cone: {
        // A speaker: frame, cone and dust cap.
        const QPointF c(left.center().x() + 2, r.center().y());
        QRadialGradient cone(c, 19);
        cone.setColorAt(0.0, QColor(0x60, 0x60, 0x66));
        cone.setColorAt(0.3, QColor(0x22, 0x22, 0x26));
        cone.setColorAt(0.85, QColor(0x3a, 0x3a, 0x40));
        cone.setColorAt(1.0, QColor(0x10, 0x10, 0x12));
        p.setPen(QPen(QColor(0xb0, 0xb4, 0xbc), 1.6));
        p.setBrush(cone);
        p.drawEllipse(c, 18, 18);
        p.setPen(Qt::NoPen);
        p.setBrush(trim);
        p.drawEllipse(c, 5, 5);
        p.setBrush(QColor(0xf0, 0x4a, 0x1c));
        p.drawEllipse(c, 3.2, 3.2);
        box = besideName();
        break;
    }
    case Mark::Equaliser: {
        // Six bars whose bottoms all sit 13 below the centre. They start 4 into the column at 5.5
        // apart, so the last 3.6-wide bar ends 35.1 from the column's left.
        const double heights[] = {10, 18, 26, 16, 22, 12};
        for (int i = 0; i < 6; ++i) {
            const double h = heights[i], x = left.left() + 4 + i * 5.5;
            // Each bar's gradient runs over that bar's own height, so every bar is trim at its top
            // and red at its base.
            QLinearGradient g(0, r.center().y() + 13 - h, 0, r.center().y() + 13);
            g.setColorAt(0, trim);
            g.setColorAt(1, QColor(0xe8, 0x41, 0x2c));
            p.setBrush(g);
            p.drawRoundedRect(QRectF(x, r.center().y() + 13 - h, 3.6, h), 1, 1);
        }
        box = besideName();
        break;
    }
    case Mark::CornerTriangle:
        p.setBrush(trim);
        // A right triangle 26 on a side in the top right corner, cut by the clip on shapes without
        // a square corner there.
        p.drawPath(Polygon({{r.right() - 26, r.top()}, {r.right(), r.top()}, {r.right(), r.top() + 26}}));
        p.drawRect(QRectF(r.left() + 16, r.bottom() - 16, r.width() - 32, 1.8));
        box.adjust(0, -2, 0, -6);
        break;
    case Mark::Chequers: {
        // A chequered band along the top of the plate.
        const double cell = 6;
        // Two rows of 6-pixel cells, from 8 to 20 below the top. Columns go on while a cell starts
        // inside r's width, so the last cell can overrun and is clipped. The (row + col) parity
        // makes the two rows alternate.
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col * cell < r.width(); ++col) {
                p.setBrush((row + col) % 2 == 0 ? QColor(0x14, 0x14, 0x14) : QColor(0xf4, 0xf4, 0xf0));
                p.drawRect(QRectF(r.left() + col * cell, r.top() + 8 + row * cell, cell, cell));
            }
        box.adjust(0, 12, 0, 0);
        break;
    }
    case Mark::Wave: {
        QPainterPath w;
        // The curve runs from side to side, and the area under it down to r's bottom is filled
        // with the trim colour at alpha 80.
        w.moveTo(r.left(), r.bottom() - 16);
        w.cubicTo(r.left() + 50, r.bottom() - 28, r.right() - 60, r.bottom() - 4, r.right(), r.bottom() - 20);
        w.lineTo(r.right(), r.bottom());
        w.lineTo(r.left(), r.bottom());
        w.closeSubpath();
        p.setBrush(QColor(trim.red(), trim.green(), trim.blue(), 80));
        p.drawPath(w);
        box.adjust(0, -6, 0, -10);
        break;
    }
    case Mark::Vee: {
        const QPointF c = left.center();
        p.setBrush(trim);
        p.drawPath(Polygon({{c.x() - 16, c.y() - 16}, {c.x() - 6, c.y() - 16}, {c.x() + 1, c.y() + 6},
                            {c.x() + 8, c.y() - 16}, {c.x() + 16, c.y() - 16}, {c.x() + 4, c.y() + 18},
                            {c.x() - 3, c.y() + 18}}));
        box = besideName();
        break;
    }
    case Mark::SplitGround:
        p.setBrush(QColor(0xf6, 0xf2, 0xe6));
        // The cream lower part starts 10 below the centre. It is drawn a full r.height tall, and
        // the clip cuts it off at the plate's bottom edge.
        p.drawRect(QRectF(r.left(), r.center().y() + 10, r.width(), r.height()));
        p.setBrush(QColor(0x14, 0x14, 0x14, 60));
        p.drawRect(QRectF(r.left(), r.center().y() + 10, r.width(), 1.2));
        box.adjust(0, -6, 0, -18);
        break;
    case Mark::Stars:
        p.setBrush(trim);
        // Two five-pointed stars 40 either side of the centre, 18 below the top. Ten points
        // alternate between radius 6.5 and 2.7, starting straight up at -π/2.
        for (double x : {r.center().x() - 40, r.center().x() + 40}) {
            QPainterPath star;
            for (int i = 0; i < 10; ++i) {
                const double a = -M_PI / 2 + i * M_PI / 5, rad = i % 2 == 0 ? 6.5 : 2.7;
                const QPointF pt(x + rad * std::cos(a), r.top() + 18 + rad * std::sin(a));
                i == 0 ? star.moveTo(pt) : star.lineTo(pt);
            }
            star.closeSubpath();
            p.drawPath(star);
        }
        box.adjust(0, 10, 0, 0);
        break;
    case Mark::Slash:
        p.setBrush(trim);
        // A band leaning left from top to bottom just right of the centre. The box is left as it
        // is, so the name is drawn across it.
        p.drawPath(Polygon({{r.center().x() + 14, r.top()}, {r.center().x() + 30, r.top()},
                            {r.center().x() + 6, r.bottom()}, {r.center().x() - 10, r.bottom()}}));
        break;
    case Mark::Exclaim: {
        const QPointF c = left.center();
        p.setBrush(QColor(0x14, 0x14, 0x14));
        // A tapered bar from 20 above to 6 below the column centre, with a dot of radius 5 centred
        // 14 below it.
        p.drawPath(Polygon({{c.x() - 6, c.y() - 20}, {c.x() + 6, c.y() - 20}, {c.x() + 3, c.y() + 6},
                            {c.x() - 3, c.y() + 6}}));
        p.drawEllipse(QPointF(c.x(), c.y() + 14), 5, 5);
        box = besideName();
        break;
    }
    case Mark::BowTie: {
        // The spark-plug maker's bow tie: two wings and a broad knot that
        // carries the name, edged in white.
        const QPointF c = r.center();
        // w and h are the tie's half-width and half-height inside r, and the knot's edges sit at
        // 70% of w and 74% of h. For r 200 by 80, w is 90, h is 31, kw is 63 and kh is about 22.9.
        const double w = r.width() / 2 - 10, h = r.height() / 2 - 9;
        const double kw = w * 0.7, kh = h * 0.74;
        // The outer corners lie at ±w, ±h and the waist at ±kw, ±kh, so the top and bottom edges
        // dip in towards the knot and run straight across it.
        QPainterPath tie = Polygon({{c.x() - w, c.y() - h}, {c.x() - kw, c.y() - kh}, {c.x() + kw, c.y() - kh},
                                    {c.x() + w, c.y() - h}, {c.x() + w, c.y() + h}, {c.x() + kw, c.y() + kh},
                                    {c.x() - kw, c.y() + kh}, {c.x() - w, c.y() + h}});
        QLinearGradient g(0, c.y() - h, 0, c.y() + h);
        g.setColorAt(0, QColor(0xf0, 0x3a, 0x2c));
        g.setColorAt(1, QColor(0xa8, 0x14, 0x0c));
        p.setBrush(g);
        p.setPen(QPen(QColor(0xff, 0xff, 0xff, 230), 2.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.drawPath(tie);
        p.setPen(Qt::NoPen);
        // The name box is the knot, less 3 at each side and 1 at top and bottom, and it takes no
        // account of SideRoom. In the example above it is 120 by about 43.9.
        box = QRectF(c.x() - kw + 3, c.y() - kh + 1, 2 * kw - 6, 2 * kh - 2);
        break;
    }
    case Mark::Laurels:
    case Mark::Wreath: {
        // Two branches of leaves cupping the name from below.
        const QPointF c(r.center().x(), r.center().y() + 4);
        // On an Oval the branches are pulled in 8 more, because its sides curve inward.
        const double spread = r.width() / 2 - (b.shape == Shape::Oval ? 24 : 16);
        QColor leaf = b.mark == Mark::Wreath ? QColor(0xd8, 0xa0, 0x30) : trim;
        for (int sideSign : {-1, 1}) {
            for (int i = 0; i < 7; ++i) {
                const double t = i / 6.0;
                // The champions' wreath climbs higher up the sides.
                const double a = b.mark == Mark::Wreath ? M_PI * (-0.12 + 0.56 * t) : M_PI * (0.06 + 0.38 * t);
                // The - 6 lifts the whole arc. With the laurels' last leaf at sin ≈ 0.982, it
                // lands about 19.5 below c.
                const QPointF at(c.x() + sideSign * spread * std::cos(a), c.y() + 26 * std::sin(a) - 6);
                p.save();
                p.translate(at);
                // Leaves turn from -20 to +60 degrees along the branch, and sideSign mirrors both
                // position and turn for the right branch.
                p.rotate(sideSign * (-20 + t * 80));
                QLinearGradient g(-5, 0, 5, 0);
                g.setColorAt(0, leaf.darker(130));
                g.setColorAt(1, leaf.lighter(120));
                p.setBrush(g);
                p.drawEllipse(QPointF(0, 0), 3.0, 6.5);
                p.restore();
            }
        }
        if (b.mark == Mark::Wreath) {
            // A star over the champions' name.
            QPainterPath star;
            for (int i = 0; i < 10; ++i) {
                // The wreath's star is larger than the Stars mark, with radii 8 and 3.4, and it
                // sits centred 16 below the top.
                const double a = -M_PI / 2 + i * M_PI / 5, rad = i % 2 == 0 ? 8 : 3.4;
                const QPointF pt(c.x() + rad * std::cos(a), r.top() + 16 + rad * std::sin(a));
                i == 0 ? star.moveTo(pt) : star.lineTo(pt);
            }
            star.closeSubpath();
            QLinearGradient g(0, r.top() + 8, 0, r.top() + 24);
            g.setColorAt(0, QColor(0xff, 0xe0, 0x90));
            g.setColorAt(1, QColor(0xd8, 0x8a, 0x10));
            p.setBrush(g);
            p.drawPath(star);
            // The wreath's name starts 22 below the top, under the star, ends 8 below c and keeps
            // 14 inside the branches on each side.
            box = QRectF(c.x() - spread + 14, r.top() + 22, 2 * spread - 28, c.y() + 8 - (r.top() + 22));
        } else {
            // The laurels' name runs from 8 below the top to 12 below c, 10 inside the branches on
            // each side.
            box = QRectF(c.x() - spread + 10, r.top() + 8, 2 * spread - 20, c.y() + 12 - (r.top() + 8));
        }
        break;
    }
    case Mark::Cog: {
        const QPointF c = left.center();
        QPainterPath cog;
        // Sixteen steps of π/8 alternate between radius 17 and 13. Each step adds two points 0.17
        // rad either side of its angle, so tooth tops and valleys are short flat arcs, and the
        // outline has eight teeth.
        for (int i = 0; i < 16; ++i) {
            const double a0 = i * M_PI / 8, rad = i % 2 == 0 ? 17 : 13;
            const QPointF p0(c.x() + rad * std::cos(a0 - 0.17), c.y() + rad * std::sin(a0 - 0.17));
            const QPointF p1(c.x() + rad * std::cos(a0 + 0.17), c.y() + rad * std::sin(a0 + 0.17));
            i == 0 ? cog.moveTo(p0) : cog.lineTo(p0);
            cog.lineTo(p1);
        }
        cog.closeSubpath();
        QPainterPath hole;
        hole.addEllipse(c, 6, 6);
        p.setBrush(QColor(0x14, 0x14, 0x14));
        // Subtracting the hole lets the plate's ground show through the cog's middle.
        p.drawPath(cog.subtracted(hole));
        box = besideName();
        break;
    }
    case Mark::Dunes: {
        p.setBrush(QColor(0xf8, 0xe8, 0xa8));
        // A sun of radius 9, 30 in from the right and 20 below the top.
        p.drawEllipse(QPointF(r.right() - 30, r.top() + 20), 9, 9);
        QPainterPath d;
        d.moveTo(r.left(), r.bottom());
        d.lineTo(r.left(), r.bottom() - 14);
        // Two curves make the dune line, and the ground is closed down to r's bottom on both
        // sides.
        d.cubicTo(r.left() + 40, r.bottom() - 30, r.left() + 70, r.bottom() - 6, r.center().x() + 10, r.bottom() - 18);
        d.cubicTo(r.right() - 40, r.bottom() - 30, r.right() - 20, r.bottom() - 12, r.right(), r.bottom() - 16);
        d.lineTo(r.right(), r.bottom());
        d.closeSubpath();
        p.setBrush(QColor(0xb8, 0x88, 0x40, 200));
        p.drawPath(d);
        box.adjust(0, -8, 0, -12);
        break;
    }
    case Mark::Rivets: {
        // Brushed steel with a bolt at each end.
        for (int i = 0; i < 30; ++i) {
            const double y = r.top() + 4 + i * 2.6;
            p.setBrush(QColor(255, 255, 255, i % 3 == 0 ? 26 : 10));
            p.drawRect(QRectF(r.left(), y, r.width(), 0.7));
        }
        for (double x : {r.left() + 12.0, r.right() - 12.0}) {
            QRadialGradient g(QPointF(x - 1, r.center().y() - 1), 5);
            g.setColorAt(0, QColor(0xf0, 0xf2, 0xf6));
            g.setColorAt(1, QColor(0x50, 0x54, 0x5e));
            p.setBrush(g);
            p.drawEllipse(QPointF(x, r.center().y()), 4, 4);
        }
        // Pulls the name 6 further in on each side, away from the bolts.
        box.adjust(6, 0, -6, 0);
        break;
    }
    case Mark::CrispWave: {
        QPainterPath w;
        w.moveTo(r.left() + 30, r.bottom() - 20);
        for (int i = 0; i < 6; ++i) {
            // Six quadratic segments share the width less 60, starting 30 in from the left. Their
            // control points alternate between 28 and 12 above the bottom, and their ends sit on
            // 20 above it, so the line rises and falls. At width 200 each segment is about 23.3
            // wide.
            const double x = r.left() + 30 + i * (r.width() - 60) / 6;
            w.quadTo(x + (r.width() - 60) / 12, r.bottom() - (i % 2 == 0 ? 28 : 12), x + (r.width() - 60) / 6,
                     r.bottom() - 20);
        }
        p.setBrush(Qt::NoBrush);
        // Stroked rather than filled; the pen is cleared again afterwards for the cases that
        // follow.
        p.setPen(QPen(trim, 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(w);
        p.setPen(Qt::NoPen);
        box.adjust(0, -6, 0, -12);
        break;
    }
    case Mark::Underline:
        p.setBrush(trim);
        // A bar 80 wide and 2.4 high, centred, 20 above the bottom.
        p.drawRect(QRectF(r.center().x() - 40, r.bottom() - 20, 80, 2.4));
        box.adjust(0, -4, 0, -10);
        break;
    case Mark::Roof: {
        // The red roof over the upper half, the name on the white below.
        p.setBrush(QColor(0xf6, 0xf6, 0xf2));
        // The whole plate is painted white first, covering the enamel ground.
        p.drawRect(r);
        p.setBrush(trim);
        // The red covers the plate down to 2 above the centre, except for a white gable that rises
        // from the centre ±22 to a point 12 below the top.
        p.drawPath(Polygon({{r.left(), r.top()}, {r.right(), r.top()}, {r.right(), r.center().y() - 2},
                            {r.center().x() + 22, r.center().y() - 2}, {r.center().x(), r.top() + 12},
                            {r.center().x() - 22, r.center().y() - 2}, {r.left(), r.center().y() - 2}}));
        // The name takes the white lower half, from 2 below the centre, 12 in from each side.
        box = QRectF(r.left() + 12, r.center().y() + 2, r.width() - 24, r.height() / 2 - 8);
        break;
    }
    case Mark::Crown: {
        const QPointF c(r.center().x(), r.top() + 16);
        p.setBrush(trim);
        // Three peaks on a seven-point outline centred 16 below the top, with a band 2.4 high
        // under it. The box then starts 12 lower to make room.
        p.drawPath(Polygon({{c.x() - 14, c.y() + 6}, {c.x() - 16, c.y() - 6}, {c.x() - 8, c.y()},
                            {c.x(), c.y() - 9}, {c.x() + 8, c.y()}, {c.x() + 16, c.y() - 6}, {c.x() + 14, c.y() + 6}}));
        p.drawRect(QRectF(c.x() - 14, c.y() + 7, 28, 2.4));
        box.adjust(0, 12, 0, 0);
        break;
    }
    }
    // The box is returned in plate coordinates; a None mark leaves the default box.
    p.restore();
    return box;
}

}  // namespace

QImage Logo(int number) {
    const int w = static_cast<int>(kW), h = static_cast<int>(kH);
    // A number outside 1..kLogoCount gives Canvas(w, h) with nothing painted on it.
    if (number < 1 || number > kLogoCount) return Canvas(w, h);
    // number is 1-based and both tables are 0-based, hence number - 1.
    const Brand b{kSponsorBrands[number - 1], kMarks[number - 1]};
    const QColor back = QColor::fromRgb(b.back), back2 = QColor::fromRgb(b.back2);
    const QColor trim = QColor::fromRgb(b.trim);
    const QRectF r = kPlate;
    // The outline is built once and used for the shadow, the ground, the mark's clip, the trim
    // line, the gloss clip and the rim.
    const QPainterPath shape = ShapePath(b.shape, r);

    return Supersampled(w, h, kSS, [&](QPainter& p) {
        // Shadow on the board under the plate.
        p.setPen(Qt::NoPen);
        // Four copies stepped 0.6 right and 1.1 down, each at alpha 26 and drawn farthest first.
        // They build up darkest near the plate, where the most copies overlap.
        for (int i = 4; i >= 1; --i) {
            p.setBrush(QColor(0, 0, 0, 26));
            p.drawPath(shape.translated(0.6 * i, 1.1 * i));
        }
        // The enamel ground, with the light falling from above.
        QLinearGradient g(0, r.top(), 0, r.bottom());
        // Lighter than the brand's ground at the top, the ground itself just below the middle, and
        // back2 at the bottom.
        g.setColorAt(0.0, back.lighter(112));
        g.setColorAt(0.45, back);
        g.setColorAt(1.0, back2);
        p.setBrush(g);
        p.drawPath(shape);
        // The brand's mark, and where that leaves the name.
        const QRectF nameBox = PaintMark(p, b, r, shape);
        // A fine trim line inside the rim.
        p.setBrush(Qt::NoBrush);
        // Inset by 4.5, the line sits inside the rim drawn last.
        p.setPen(QPen(trim, 1.3));
        p.drawPath(Inset(shape, r, 4.5));
        // The name, and its second line.
        // Under the red roof the name stands on white, so it is printed black.
        const QColor text = b.mark == Mark::Roof ? QColor(0x14, 0x14, 0x16) : QColor::fromRgb(b.text);
        // The text counts as light when it is greyer-bright than its ground. Under the roof that
        // ground is 0xf6f6f2, the white painted there. Light text gets a dark halo at alpha 140,
        // and dark text a white one at alpha 110.
        const bool lightText = qGray(text.rgb()) > qGray(b.mark == Mark::Roof ? 0xf6f6f2 : b.back);
        const QColor halo = lightText ? QColor(0, 0, 0, 140) : QColor(255, 255, 255, 110);
        const QString bigText = QString::fromUtf8(b.big), smallText = QString::fromUtf8(b.small);
        if (smallText.isEmpty()) {
            // A name with no second line may use up to 78% of the box's height.
            const QFont f = Fit(b, bigText, nameBox.height() * 0.78, nameBox.width());
            Letters(p, nameBox, bigText, f, text, halo);
        } else {
            const double small = nameBox.height() * 0.3;
            // The small line takes the smaller part of the box: the top 34% when it comes first,
            // otherwise the bottom 34% under a 66% name. For a box 50 high and smallFirst false,
            // the name's part is 33 high with fonts up to 31 px, and the tag's part is 17 high.
            const QRectF top(nameBox.left(), nameBox.top(), nameBox.width(), nameBox.height() * (b.smallFirst ? 0.34 : 0.66));
            const QRectF bottom(nameBox.left(), top.bottom(), nameBox.width(), nameBox.bottom() - top.bottom());
            const QRectF nameRect = b.smallFirst ? bottom : top;
            const QRectF tagRect = b.smallFirst ? top : bottom;
            Letters(p, nameRect, bigText, Fit(b, bigText, nameRect.height() * 0.95, nameBox.width()), text, halo);
            // The tag's size is capped at 30% of the whole box's height, not of its own part.
            QFont tag = Fit(b, smallText, small, nameBox.width());
            // Spreads the tag's letters to 112% of their normal spacing.
            tag.setLetterSpacing(QFont::PercentageSpacing, 112);
            // Sponsors 7, 8 and 18 print their tag in the trim colour; all others use the text
            // colour.
            const QColor tagColour = number == 7 || number == 8 || number == 18 ? trim : text;
            Letters(p, tagRect, smallText, tag, tagColour, halo);
        }
        // Gloss over the top of the enamel.
        p.save();
        p.setClipPath(shape);
        // The gradient fades from alpha 80 at the top to none at the centre.
        QLinearGradient gloss(0, r.top(), 0, r.center().y());
        gloss.setColorAt(0.0, QColor(255, 255, 255, 80));
        gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(gloss);
        QPainterPath sheen;
        // The ellipse reaches from 0.9 of the plate's height above it down to 0.4 below its top,
        // and 10% past each side. Its lower edge cuts the gloss at about alpha 16, since the
        // gradient runs on to the centre at 0.5.
        sheen.addEllipse(QRectF(r.left() - r.width() * 0.1, r.top() - r.height() * 0.9, r.width() * 1.2, r.height() * 1.3));
        p.drawPath(sheen);
        p.restore();
        // The bevelled rim: chrome light above, shade below.
        QLinearGradient rim(0, r.top(), 0, r.bottom());
        rim.setColorAt(0.0, QColor(0xff, 0xff, 0xff, 230));
        rim.setColorAt(0.5, QColor(0xb8, 0xbc, 0xc6, 220));
        rim.setColorAt(1.0, QColor(0x4a, 0x50, 0x5c, 230));
        p.setBrush(Qt::NoBrush);
        // The rim is stroked 2.2 wide on the outline, half inside and half outside, and is drawn
        // last so it lies over the mark, name and gloss.
        p.setPen(QPen(QBrush(rim), 2.2));
        p.drawPath(shape);
    });
}

}  // namespace assetgen::art::sponsor
