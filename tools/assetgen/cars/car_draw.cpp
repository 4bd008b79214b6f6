// Paint, glass, chrome, lamps and wheels shared by every car picture.
#include "cars/car_draw.h"

#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

#include "common/paint.h"

namespace assetgen::art::cars {

namespace {
constexpr double kPi = 3.14159265358979323846;
// Tint darkens toward this deep blue-grey rather than pure black, so shaded paint keeps a cool
// cast.
const QColor kShadowTone(0x12, 0x15, 0x1e);
}  // namespace

// Unpacks a 0xRRGGBB value into an opaque colour; any bits above the low 24 are ignored. For
// example, 0x3a7bd5 gives red 0x3a, green 0x7b and blue 0xd5.
QColor Rgb(std::uint32_t rgb) { return QColor((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff); }

// Blends every channel, alpha included, in a straight line from a to b. Because t is clamped
// first, t = 1.5 gives exactly b and a negative t gives a.
QColor Mix(const QColor& a, const QColor& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

// A positive k moves c toward white and a negative k moves it toward kShadowTone. Both targets
// take c's own alpha, so tinting never changes how transparent a colour is. Because Mix clamps its
// weight, |k| above 1 acts as 1. For example, Tint(c, -0.5) lands halfway between c and the shadow
// tone.
QColor Tint(const QColor& c, double k) {
    if (k >= 0) return Mix(c, QColor(255, 255, 255, c.alpha()), k);
    QColor dark = kShadowTone;
    dark.setAlpha(c.alpha());
    return Mix(c, dark, -k);
}

QColor Alpha(QColor c, int alpha) {
    c.setAlpha(alpha);
    return c;
}

// Builds a closed outline from (x, h) points, each passed through At. Each corner is cut by a
// quadratic curve whose control point is the corner itself. The cut length is the smallest of the
// point's r and half of each adjacent edge, so cuts from neighbouring corners never overlap. For
// example, r = 6 with edges of 8 and 20 gives min(6, 4, 10) = 4. Indices wrap, so the first and
// last corners are rounded too.
QPainterPath Rounded(const std::vector<Pt>& pts) {
    QPainterPath path;
    const size_t n = pts.size();
    for (size_t i = 0; i < n; ++i) {
        const Pt& prev = pts[(i + n - 1) % n];
        const Pt& cur = pts[i];
        const Pt& next = pts[(i + 1) % n];
        const QPointF c = At(cur.x, cur.h);
        const QPointF a0 = At(prev.x, prev.h) - c;
        const QPointF b0 = At(next.x, next.h) - c;
        const double la = std::hypot(a0.x(), a0.y()), lb = std::hypot(b0.x(), b0.y());
        const double r = std::min({cur.r, la * 0.5, lb * 0.5});
        // A repeated point makes an edge zero long. The corner itself is then used instead of
        // dividing by zero, and that corner stays sharp.
        const QPointF a = la > 0 ? c + a0 * (r / la) : c;
        const QPointF b = lb > 0 ? c + b0 * (r / lb) : c;
        // The first corner opens the path at its entry point. Each later corner joins the previous
        // corner's exit with a straight edge.
        if (i == 0)
            path.moveTo(a);
        else
            path.lineTo(a);
        path.quadTo(c, b);
    }
    // Closing adds the last straight edge, from the final corner's exit back to the first corner's
    // entry.
    path.closeSubpath();
    return path;
}

// Makes a straight-edged closed polygon from the same (x, h) pairs Rounded takes, with the height
// carried in each point's y. An empty list gives an empty path.
QPainterPath Poly(std::initializer_list<QPointF> xh) {
    QPainterPath path;
    bool first = true;
    for (const QPointF& q : xh) {
        const QPointF v = At(q.x(), q.y());
        if (first)
            path.moveTo(v);
        else
            path.lineTo(v);
        first = false;
    }
    path.closeSubpath();
    return path;
}

// Builds the vertical body-paint ramp between the heights top and bottom; heights are negated into
// y. at() maps a height to a stop position, from 0 at top to 1 at bottom, and the span is floored
// at 1 so top <= bottom cannot divide by zero. A bright band sits just under the belt line, and a
// horizon step sits 52% of the way from bottom to belt. For example, top 40, belt 25, bottom 5
// gives horizon 15.4 and stops near 0.39, 0.47, 0.56, 0.69, 0.73 and 0.88.
QLinearGradient PaintGradient(const QColor& c, double top, double belt, double bottom) {
    QLinearGradient g(0, -top, 0, -bottom);
    const double span = std::max(1.0, top - bottom);
    auto at = [&](double h) { return std::clamp((top - h) / span, 0.0, 1.0); };
    const double horizon = bottom + (belt - bottom) * 0.52;
    g.setColorAt(0.0, Tint(c, 0.34));
    // Across 3 units around the belt, the lightening jumps from 0.16 to 0.42, which gives a crisp
    // highlight line rather than a soft ramp.
    g.setColorAt(at(belt + 1.5), Tint(c, 0.16));
    g.setColorAt(at(belt - 1.5), Tint(c, 0.42));
    g.setColorAt(at(belt - 4.5), Tint(c, 0.08));
    g.setColorAt(at(horizon + 0.5), Tint(c, -0.04));
    // Just below the horizon the tone drops from -0.04 to -0.22, like a reflected horizon in
    // glossy paint.
    g.setColorAt(at(horizon - 0.8), Tint(c, -0.22));
    g.setColorAt(at(bottom + (horizon - bottom) * 0.4), Tint(c, -0.32));
    g.setColorAt(1.0, Tint(c, -0.52));
    return g;
}

// Runs a three-stop ramp from top to bottom: the colour lightened by light, the plain colour at
// 45%, then the colour darkened by dark.
QLinearGradient PartGradient(const QColor& c, double top, double bottom, double light, double dark) {
    QLinearGradient g(0, -top, 0, -bottom);
    g.setColorAt(0.0, Tint(c, light));
    g.setColorAt(0.45, c);
    g.setColorAt(1.0, Tint(c, -dark));
    return g;
}

// Gives a fixed chrome look: near white at the top, a dark band at mid height, and mid greys below
// it.
QLinearGradient ChromeGradient(double top, double bottom) {
    QLinearGradient g(0, -top, 0, -bottom);
    g.setColorAt(0.0, QColor(0xf4, 0xf6, 0xfa));
    g.setColorAt(0.35, QColor(0xb8, 0xc2, 0xd0));
    g.setColorAt(0.5, QColor(0x4a, 0x52, 0x60));
    g.setColorAt(0.7, QColor(0x9a, 0xa4, 0xb4));
    g.setColorAt(1.0, QColor(0x5a, 0x62, 0x70));
    return g;
}

// Fills the glass with a dark tint or a blue ramp that gets lighter downward. It then clips to the
// glass to add glints and a top shade, and strokes the outline last. IntersectClip keeps any clip
// the caller already set.
void PaintGlass(Ctx& c, const QPainterPath& glass, double top, double bottom, bool tint) {
    QPainter& p = c.p;
    p.save();
    QLinearGradient g(0, -top, 0, -bottom);
    if (tint) {
        g.setColorAt(0.0, QColor(0x0c, 0x0e, 0x14));
        g.setColorAt(1.0, QColor(0x26, 0x2e, 0x3c));
    } else {
        g.setColorAt(0.0, QColor(0x1a, 0x22, 0x30));
        g.setColorAt(0.55, QColor(0x3a, 0x4a, 0x60));
        g.setColorAt(1.0, QColor(0x6e, 0x84, 0xa0));
    }
    p.setPen(Qt::NoPen);
    p.fillPath(glass, g);
    p.setClipPath(glass, Qt::IntersectClip);
    // The sky's glint: two slanted bands across the windows.
    const QRectF box = glass.boundingRect();
    const double hgt = box.height();
    // Each band is a parallelogram whose top is shifted 0.45 × height right and whose bottom is
    // shifted 0.2 × height left, so it leans forward. Band 0 starts at 22% of the width and is
    // 0.55 × height wide; band 1 starts at 62% and is 0.3 × height wide. Tinted glass gets fainter
    // glints.
    for (int band = 0; band < 2; ++band) {
        const double x0 = box.left() + box.width() * (band == 0 ? 0.22 : 0.62);
        const double w = band == 0 ? hgt * 0.55 : hgt * 0.3;
        QPainterPath s;
        s.moveTo(x0 + hgt * 0.45, box.top());
        s.lineTo(x0 + hgt * 0.45 + w, box.top());
        s.lineTo(x0 + w - hgt * 0.2, box.bottom());
        s.lineTo(x0 - hgt * 0.2, box.bottom());
        s.closeSubpath();
        p.fillPath(s, QColor(255, 255, 255, tint ? (band == 0 ? 38 : 22) : (band == 0 ? 70 : 40)));
    }
    // A bright rim along the top edge where the glass meets the roof.
    QLinearGradient edge(0, box.top(), 0, box.top() + c.Px(3));
    // This band is black, fading from alpha 120 to nothing over c.Px(3), so it darkens the top
    // edge of the glass. Filling the whole box is fine because the gradient pads with transparent
    // below its end.
    edge.setColorAt(0.0, QColor(0, 0, 0, 120));
    edge.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.fillRect(box, edge);
    // Restoring here drops the clip before the outline is stroked. Otherwise the clip would cut
    // off the outer half of the pen.
    p.restore();
    p.save();
    p.setPen(QPen(QColor(0x0a, 0x0c, 0x10, 220), c.Px(c.small ? 0.7 : 1.0)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(glass);
    p.restore();
}

// Shades across a body panel from x0 to x1, inside clip. The ends darken over fixed distances, 9
// units at the left and 7 at the right, with a faint white sheen between 30% and 55%. For w = 100
// the fades end at 0.09 and 0.93. For w = 15 they are capped at 0.4 and floored at 0.6.
void ShadeEnds(Ctx& c, const QPainterPath& clip, double x0, double x1, double top, double bottom) {
    QPainter& p = c.p;
    p.save();
    p.setClipPath(clip, Qt::IntersectClip);
    QLinearGradient g(x0, 0, x1, 0);
    const double w = std::max(1.0, x1 - x0);
    g.setColorAt(0.0, QColor(0, 0, 0, 110));
    g.setColorAt(std::min(0.4, 9.0 / w), QColor(0, 0, 0, 0));
    g.setColorAt(0.3, QColor(255, 255, 255, 22));
    g.setColorAt(0.55, QColor(255, 255, 255, 0));
    g.setColorAt(std::max(0.6, 1.0 - 7.0 / w), QColor(0, 0, 0, 0));
    g.setColorAt(1.0, QColor(0, 0, 0, 120));
    // The rectangle reaches 2 units past each side so the clip's anti-aliased edges are covered.
    p.fillRect(QRectF(x0 - 2, -top - 2, w + 4, top - bottom + 4), g);
    p.restore();
}

// Sets the corner radius to 35% of the shorter side, so a thin lamp reads as a pill. A lit lamp
// gets a brighter top, and full-size pictures add a white glint dot at the upper left.
void Lamp(Ctx& c, const QRectF& r, const QColor& colour, bool lit) {
    QPainter& p = c.p;
    p.save();
    const double rad = std::min(r.width(), r.height()) * 0.35;
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, Tint(colour, lit ? 0.75 : 0.35));
    g.setColorAt(0.5, colour);
    g.setColorAt(1.0, Tint(colour, -0.35));
    p.setPen(QPen(Tint(colour, -0.6), c.Px(0.6)));
    p.setBrush(g);
    p.drawRoundedRect(r, rad, rad);
    if (!c.small) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 170));
        p.drawEllipse(QPointF(r.left() + r.width() * 0.35, r.top() + r.height() * 0.3), r.width() * 0.18, r.height() * 0.14);
    }
    p.restore();
}

// Draws an off-white disc with a ring in the given colour. The digit is drawn only when radius ×
// c.scale reaches 3.2.
void NumberRoundel(Ctx& c, QPointF centre, double radius, int number, const QColor& ring) {
    QPainter& p = c.p;
    p.save();
    p.setPen(QPen(ring, c.Px(c.small ? 0.8 : 1.4)));
    p.setBrush(QColor(0xf6, 0xf6, 0xf2));
    p.drawEllipse(centre, radius, radius);
    if (radius * c.scale >= 3.2) {
        QFont f = paint::UiFont(100, true, false);
        QPainterPath text;
        text.addText(0, 0, f, QString::number(number));
        const QRectF tb = text.boundingRect();
        // The text is built as a path at font size 100, then scaled so its larger side is 1.25 ×
        // radius. For example, radius 10 with a 60 × 72 box gives k ≈ 0.174, so the glyph is 12.5
        // tall.
        const double k = radius * 1.25 / std::max(tb.width(), tb.height());
        // The transform is applied right to left: the text's centre moves to the origin, is
        // scaled, then moves to centre.
        QTransform t;
        t.translate(centre.x(), centre.y());
        t.scale(k, k);
        t.translate(-tb.center().x(), -tb.center().y());
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x10, 0x10, 0x12));
        p.drawPath(t.map(text));
    }
    p.restore();
}

// Unites `tongues` flame shapes, each centred in an equal slice of the heights from lo to hi. Each
// tongue has its root 4 units right of x0 and reaches left by len. The length factor is 0.55 +
// 0.45·sin²(1.7 + 2.1i), so it stays between 55% and 100%: i = 0 gives about 0.99 and i = 1 about
// 0.72. A non-positive count gives an empty path.
QPainterPath FlamePath(double x0, double length, double lo, double hi, int tongues) {
    QPainterPath all;
    const double band = (hi - lo) / tongues;
    for (int i = 0; i < tongues; ++i) {
        const double mid = lo + band * (i + 0.5);
        const double len = length * (0.55 + 0.45 * std::sin(1.7 + i * 2.1) * std::sin(1.7 + i * 2.1));
        // A half width of 0.75 × band is more than half the slice, so neighbouring tongues
        // overlap.
        const double half = band * 0.75;
        QPainterPath t;
        t.moveTo(At(x0 + 4, mid + half));
        t.cubicTo(At(x0 - len * 0.35, mid + half * 1.1), At(x0 - len * 0.55, mid - half * 0.9),
                  At(x0 - len * 0.75, mid + half * 0.15));
        t.cubicTo(At(x0 - len * 0.85, mid + half * 0.6), At(x0 - len * 0.95, mid + half * 0.9), At(x0 - len, mid + half * 0.6));
        t.cubicTo(At(x0 - len * 0.8, mid - half * 0.2), At(x0 - len * 0.6, mid - half * 1.2), At(x0 - len * 0.3, mid - half * 0.7));
        t.cubicTo(At(x0 - len * 0.15, mid - half * 0.5), At(x0, mid - half), At(x0 + 4, mid - half));
        t.closeSubpath();
        // Merging the tongues means PaintFlames strokes only the outer edge, not each tongue's
        // hidden outline.
        all = all.united(t);
    }
    return all;
}

void PaintFlames(Ctx& c, const QPainterPath& clip, const QPainterPath& flames, const QColor& base) {
    QPainter& p = c.p;
    p.save();
    p.setClipPath(clip, Qt::IntersectClip);
    const QRectF b = flames.boundingRect();
    // The gradient runs right to left: pale yellow at the roots turns to the base colour and ends
    // red at the tips. The clip keeps the flames on the panel.
    QLinearGradient g(b.right(), 0, b.left(), 0);
    g.setColorAt(0.0, QColor(0xff, 0xf2, 0x9a));
    g.setColorAt(0.3, Tint(base, 0.35));
    g.setColorAt(0.7, base);
    g.setColorAt(1.0, QColor(0xc8, 0x20, 0x10));
    p.setPen(QPen(QColor(0x8a, 0x10, 0x08, 220), c.Px(c.small ? 0.6 : 0.9)));
    p.setBrush(g);
    p.drawPath(flames);
    p.restore();
}

// Draws a supercharger standing on height h at x, scaled by size. The ribbed case spans h to h +
// 0.55·size and is 1.1·size wide, and the hat rises to h + 1.12·size.
void Blower(Ctx& c, double x, double h, double size) {
    QPainter& p = c.p;
    p.save();
    const double s = size;
    // Blower case with its ribs.
    const QRectF cas(x - s * 0.55, -(h + s * 0.55), s * 1.1, s * 0.55);
    p.setPen(QPen(QColor(0x30, 0x34, 0x3c), c.Px(0.7)));
    p.setBrush(ChromeGradient(h + s * 0.55, h));
    p.drawRoundedRect(cas, s * 0.08, s * 0.08);
    if (!c.small) {
        p.setPen(QPen(QColor(0x40, 0x46, 0x52, 160), c.Px(0.6)));
        // Five ribs sit at the inner sixths of the case and are left out in small pictures.
        for (int i = 1; i < 6; ++i) {
            const double xx = cas.left() + cas.width() * i / 6.0;
            p.drawLine(QPointF(xx, cas.top() + 1), QPointF(xx, cas.bottom() - 1));
        }
    }
    // Injector hat: black scoop opening forward.
    QPainterPath hat = Poly({{x - s * 0.4, h + s * 0.55}, {x - s * 0.34, h + s * 1.05}, {x + s * 0.42, h + s * 1.12},
                             {x + s * 0.42, h + s * 0.74}, {x + s * 0.3, h + s * 0.55}});
    p.setPen(QPen(QColor(0x05, 0x05, 0x06), c.Px(0.6)));
    p.setBrush(PartGradient(QColor(0x2a, 0x2c, 0x32), h + s * 1.12, h + s * 0.55, 0.3, 0.5));
    p.drawPath(hat);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x02, 0x02, 0x03));
    // This black slot at the hat's right end is the scoop opening. It faces forward because cars
    // face right.
    p.drawRect(QRectF(x + s * 0.34, -(h + s * 1.08), s * 0.08, s * 0.32));
    p.restore();
}

void ChutePack(Ctx& c, double x, double h, const QColor& colour) {
    QPainter& p = c.p;
    p.save();
    // The pack is a fixed 12 × 10 units, ending 2 units right of x and centred on h, so it does
    // not scale with size.
    const QRectF r(x - 10, -(h + 5), 12, 10);
    p.setPen(QPen(Tint(colour, -0.6), c.Px(0.6)));
    p.setBrush(PartGradient(colour, h + 5, h - 5));
    p.drawRoundedRect(r, 4, 4);
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), c.Px(0.8)));
    p.drawLine(QPointF(r.left() + 3, r.top() + 1), QPointF(r.left() + 3, r.bottom() - 1));
    p.restore();
}

namespace {

// Draws count tapered quads from radius r0 to r1, with half-width w0 inside and w1 outside. They
// are evenly spaced, starting at phase radians.
void Spokes(QPainter& p, QPointF o, int count, double r0, double r1, double w0, double w1, double phase, const QBrush& brush,
            const QPen& pen) {
    for (int i = 0; i < count; ++i) {
        const double a = phase + 2 * kPi * i / count;
        const QPointF d(std::cos(a), std::sin(a));
        const QPointF n(-d.y(), d.x());
        QPainterPath s;
        s.moveTo(o + d * r0 + n * w0);
        s.lineTo(o + d * r1 + n * w1);
        s.lineTo(o + d * r1 - n * w1);
        s.lineTo(o + d * r0 - n * w0);
        s.closeSubpath();
        p.setPen(pen);
        p.setBrush(brush);
        p.drawPath(s);
    }
}

// Shifting the focal point up-left by about half a radius, with a radius of 1.5r, puts the
// highlight at the upper left. The lower-right edge, about 1.5r away, reaches the darkest stop.
QRadialGradient MetalDisc(QPointF o, double r, const QColor& mid) {
    QRadialGradient g(o + QPointF(-r * 0.35, -r * 0.4), r * 1.5);
    g.setColorAt(0.0, Tint(mid, 0.6));
    g.setColorAt(0.45, mid);
    g.setColorAt(1.0, Tint(mid, -0.55));
    return g;
}

// A round metal face at the wheel's centre: a rim's disc or its hub cap.
void MetalFace(QPainter& p, QPointF o, double r, const QColor& metal, const QPen& edge) {
    p.setPen(edge);
    p.setBrush(MetalDisc(o, r, metal));
    p.drawEllipse(o, r, r);
}

}  // namespace

void DrawWheel(Ctx& c, double x, double R, const WheelLook& w, double groundH) {
    QPainter& p = c.p;
    p.save();
    // y grows downward, so the centre sits R above groundH at a negative y. r is the rim radius, R
    // × rimFrac, and the band between r and R is the sidewall.
    const QPointF o(x, -(groundH + R));
    const double r = R * w.rimFrac;
    const bool small = c.small;

    // Tyre.
    QRadialGradient tg(o + QPointF(-R * 0.2, -R * 0.25), R * 1.15);
    tg.setColorAt(0.0, QColor(0x3a, 0x3c, 0x42));
    tg.setColorAt(0.7, QColor(0x1d, 0x1e, 0x22));
    tg.setColorAt(1.0, QColor(0x08, 0x08, 0x0a));
    p.setPen(QPen(QColor(0x04, 0x04, 0x05), c.Px(small ? 0.6 : 0.8)));
    p.setBrush(tg);
    p.drawEllipse(o, R, R);
    if (w.tread) {
        // Lugs standing out around the tyre.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x16, 0x17, 0x1a));
        // Lugs run from 0.93R to 1.05R, so they stand 5% past the tyre. Their uneven half-widths
        // make them look slanted. Grooves then sit half a step between the lugs.
        const int lugs = small ? 14 : 22;
        for (int i = 0; i < lugs; ++i) {
            const double a = 2 * kPi * i / lugs;
            const QPointF d(std::cos(a), std::sin(a)), n(-d.y(), d.x());
            QPainterPath lug;
            lug.moveTo(o + d * (R * 0.93) + n * (R * 0.06));
            lug.lineTo(o + d * (R * 1.05) + n * (R * 0.09));
            lug.lineTo(o + d * (R * 1.05) - n * (R * 0.04));
            lug.lineTo(o + d * (R * 0.93) - n * (R * 0.07));
            lug.closeSubpath();
            p.drawPath(lug);
        }
        p.setPen(QPen(QColor(0x30, 0x32, 0x38), c.Px(small ? 0.6 : 1.0)));
        for (int i = 0; i < lugs; ++i) {
            const double a = 2 * kPi * (i + 0.5) / lugs;
            const QPointF d(std::cos(a), std::sin(a));
            p.drawLine(o + d * (R * 0.72), o + d * (R * 0.9));
        }
    }
    // Sidewall bulge: a faint lighter ring, lit from the upper left.
    QConicalGradient side(o, 135);
    side.setColorAt(0.0, QColor(255, 255, 255, 60));
    side.setColorAt(0.25, QColor(255, 255, 255, 8));
    side.setColorAt(0.5, QColor(255, 255, 255, 0));
    side.setColorAt(0.75, QColor(255, 255, 255, 8));
    side.setColorAt(1.0, QColor(255, 255, 255, 60));
    // The pen is 45% of the sidewall's width and is drawn at its middle.
    p.setPen(QPen(QBrush(side), (R - r) * 0.45));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(o, r + (R - r) * 0.5, r + (R - r) * 0.5);
    // The whitewall ring is centred 38% across the sidewall and is 55% wide, so it covers from
    // about 10% to 66% of the band.
    if (w.whitewall) {
        p.setPen(QPen(QColor(0xf0, 0xee, 0xe6), (R - r) * 0.55));
        p.drawEllipse(o, r + (R - r) * 0.38, r + (R - r) * 0.38);
    }
    if (w.slick && !small) {
        // A lettering band on the sidewall.
        p.setPen(QPen(QColor(0xe8, 0xe8, 0xe8, 150), c.Px(1.2), Qt::DashLine));
        // Qt arc angles are in sixteenths of a degree: the dashes start at 40° and sweep 100°,
        // across the top.
        p.drawArc(QRectF(o.x() - (r + (R - r) * 0.55), o.y() - (r + (R - r) * 0.55), 2 * (r + (R - r) * 0.55),
                         2 * (r + (R - r) * 0.55)),
                  40 * 16, 100 * 16);
    }

    // Rim.
    const QPen edge(QColor(0x10, 0x12, 0x16, 200), c.Px(0.6));
    const QColor silver(0xb8, 0xbe, 0xc8);
    switch (w.rim) {
    case Rim::Steel:
    case Rim::Painted: {
        // Steel uses silver and Painted uses w.paint. Both get a ring at 0.74r, six holes at 0.55r
        // turned 0.3 rad, and a cap of 0.3r.
        const QColor base = w.rim == Rim::Painted ? w.paint : silver;
        MetalFace(p, o, r, base, edge);
        p.setPen(QPen(Tint(base, -0.45), c.Px(small ? 0.6 : 0.9)));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(o, r * 0.74, r * 0.74);
        if (!small) {
            p.setPen(Qt::NoPen);
            p.setBrush(Tint(base, -0.6));
            for (int i = 0; i < 6; ++i) {
                const double a = 2 * kPi * i / 6 + 0.3;
                p.drawEllipse(o + QPointF(std::cos(a), std::sin(a)) * r * 0.55, r * 0.09, r * 0.09);
            }
        }
        MetalFace(p, o, r * 0.3, QColor(0xd8, 0xdc, 0xe4), edge);
        break;
    }
    case Rim::Hubcap: {
        p.setPen(edge);
        // A diagonal chrome ramp with a dark middle band makes the cap look domed.
        QLinearGradient g(o + QPointF(-r, -r), o + QPointF(r, r));
        g.setColorAt(0.0, QColor(0xfa, 0xfb, 0xfd));
        g.setColorAt(0.35, QColor(0xa8, 0xb2, 0xc0));
        g.setColorAt(0.5, QColor(0x4a, 0x52, 0x60));
        g.setColorAt(0.65, QColor(0xc8, 0xd0, 0xdc));
        g.setColorAt(1.0, QColor(0x5a, 0x62, 0x70));
        p.setBrush(g);
        p.drawEllipse(o, r, r);
        p.setPen(QPen(QColor(0x30, 0x36, 0x42, 170), c.Px(small ? 0.5 : 0.8)));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(o, r * 0.78, r * 0.78);
        if (!small) p.drawEllipse(o, r * 0.5, r * 0.5);
        MetalFace(p, o, r * 0.28, QColor(0xe0, 0xe6, 0xf0), QPen(Qt::NoPen));
        break;
    }
    case Rim::Alloy:
    case Rim::Black:
    case Rim::Gold:
    case Rim::Mesh: {
        const QColor metal = w.rim == Rim::Black ? QColor(0x40, 0x44, 0x4c)
                             : w.rim == Rim::Gold ? QColor(0xd8, 0xaa, 0x3a)
                                                  : silver;
        // Brake disc behind the spokes.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x22, 0x24, 0x2a));
        p.drawEllipse(o, r, r);
        p.setBrush(QColor(0x52, 0x56, 0x5e));
        p.drawEllipse(o, r * 0.7, r * 0.7);
        const QBrush spokeBrush(MetalDisc(o, r, metal));
        const QPen spokePen(Tint(metal, -0.55), c.Px(0.5));
        // Gold and Mesh get thin spokes. Large pictures add a second set, offset by half a step
        // (π/n), so there are twice as many. Small pictures draw one set of 8.
        if (w.rim == Rim::Mesh || w.rim == Rim::Gold) {
            const int n = small ? 8 : (w.rim == Rim::Gold ? 10 : 14);
            Spokes(p, o, n, r * 0.25, r * 0.95, r * 0.07, r * 0.05, 0.2, spokeBrush, spokePen);
            if (!small) Spokes(p, o, n, r * 0.25, r * 0.95, r * 0.05, r * 0.03, 0.2 + kPi / n, spokeBrush, spokePen);
        } else {
            // Alloy gets 5 spokes and Black 6. They widen outward, and since y points down, -π/2
            // starts one spoke straight up.
            const int n = w.rim == Rim::Black ? 6 : 5;
            Spokes(p, o, n, r * 0.25, r * 0.95, r * 0.16, r * 0.2, -kPi / 2, spokeBrush, spokePen);
        }
        // A pen 0.14r wide at 0.93r draws a lip whose outer edge meets the rim's edge at r.
        p.setPen(QPen(QBrush(MetalDisc(o, r, Tint(metal, 0.1))), r * 0.14));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(o, r * 0.93, r * 0.93);
        MetalFace(p, o, r * 0.28, metal, edge);
        break;
    }
    case Rim::Slot:
    case Rim::Dish: {
        MetalFace(p, o, r, QColor(0xc8, 0xce, 0xd8), edge);
        if (w.rim == Rim::Dish) {
            p.setBrush(QColor(0x2a, 0x2c, 0x32));
            p.drawEllipse(o, r * 0.68, r * 0.68);
            Spokes(p, o, 5, r * 0.2, r * 0.68, r * 0.13, r * 0.13, -kPi / 2, QBrush(MetalDisc(o, r, QColor(0xa8, 0xae, 0xb8))),
                   QPen(Qt::NoPen));
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x16, 0x18, 0x1c));
            for (int i = 0; i < 5; ++i) {
                // The offset of π/5 puts each slot halfway between the straight-up directions a
                // five-spoke layout would use.
                const double a = -kPi / 2 + 2 * kPi * i / 5 + kPi / 5;
                p.save();
                p.translate(o + QPointF(std::cos(a), std::sin(a)) * r * 0.58);
                // Converting radians to degrees turns each slot's long side along its radius.
                p.rotate(a * 180 / kPi);
                p.drawRoundedRect(QRectF(-r * 0.22, -r * 0.1, r * 0.44, r * 0.2), r * 0.1, r * 0.1);
                p.restore();
            }
        }
        MetalFace(p, o, r * 0.25, QColor(0xe0, 0xe6, 0xf0), edge);
        break;
    }
    case Rim::Wire: {
        p.setPen(edge);
        p.setBrush(QColor(0x30, 0x34, 0x3a));
        p.drawEllipse(o, r, r);
        // Each spoke's outer end is turned alternately by +0.5 and -0.5 rad, so neighbouring
        // spokes cross like a laced wheel. spokedBike raises the count from 24 to 28.
        const int n = small ? 10 : (w.spokedBike ? 28 : 24);
        p.setPen(QPen(QColor(0xd8, 0xdc, 0xe4, small ? 160 : 220), c.Px(small ? 0.45 : 0.55)));
        for (int i = 0; i < n; ++i) {
            const double a = 2 * kPi * i / n;
            const double b = a + (i % 2 ? 0.5 : -0.5);
            p.drawLine(o + QPointF(std::cos(a), std::sin(a)) * r * 0.2, o + QPointF(std::cos(b), std::sin(b)) * r * 0.92);
        }
        p.setPen(QPen(QBrush(MetalDisc(o, r, silver)), r * 0.12));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(o, r * 0.94, r * 0.94);
        MetalFace(p, o, r * 0.22, QColor(0xe8, 0xec, 0xf2), edge);
        break;
    }
    case Rim::Turbine: {
        MetalFace(p, o, r, QColor(0xb0, 0xb6, 0xc0), edge);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x26, 0x28, 0x2e));
        const int holes = small ? 5 : 8;
        for (int i = 0; i < holes; ++i) {
            const double a = 2 * kPi * i / holes;
            p.drawEllipse(o + QPointF(std::cos(a), std::sin(a)) * r * 0.64, r * 0.17, r * 0.17);
        }
        MetalFace(p, o, r * 0.3, QColor(0xd0, 0xd6, 0xde), edge);
        break;
    }
    }
    // Lug nuts are drawn only on full-size pictures of these rim types. Five sit at 0.17r, and the
    // added 0.3 keeps them visible on small rims.
    if (!small && (w.rim == Rim::Alloy || w.rim == Rim::Black || w.rim == Rim::Gold || w.rim == Rim::Mesh ||
                   w.rim == Rim::Steel || w.rim == Rim::Painted)) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x1a, 0x1a, 0x1e));
        for (int i = 0; i < 5; ++i) {
            const double a = 2 * kPi * i / 5 + 0.6;
            p.drawEllipse(o + QPointF(std::cos(a), std::sin(a)) * r * 0.17, r * 0.035 + 0.3, r * 0.035 + 0.3);
        }
    }
    // Shade the lower right of the wheel: the body's shadow falls on it from above.
    QLinearGradient shade(0, o.y() - R, 0, o.y() + R);
    shade.setColorAt(0.0, QColor(0, 0, 0, 120));
    shade.setColorAt(0.3, QColor(0, 0, 0, 0));
    shade.setColorAt(1.0, QColor(0, 0, 0, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawEllipse(o, R, R);
    p.restore();
}

// Draws a soft ellipse from x0 to x1, reaching 6 units past each end and 5.5 units high, centred
// just below y = 0. Each (x, r) in tyres then adds a darker contact patch 1.1r wide and 3 high.
// Scaling a unit radial gradient turns it into an elliptical one. For example, x0 = 20 and x1 =
// 220 give a centre of 120 and a half-width of 106.
void GroundShadow(Ctx& c, double x0, double x1, std::initializer_list<std::pair<double, double>> tyres) {
    QPainter& p = c.p;
    p.save();
    p.setPen(Qt::NoPen);
    const double cx = (x0 + x1) / 2, half = (x1 - x0) / 2 + 6;
    p.save();
    p.translate(cx, 1.2);
    p.scale(half, 5.5);
    QRadialGradient g(QPointF(0, 0), 1.0);
    g.setColorAt(0.0, QColor(0, 0, 0, 150));
    g.setColorAt(0.7, QColor(0, 0, 0, 90));
    g.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), 1.0, 1.0);
    p.restore();
    for (const auto& [x, r] : tyres) {
        p.save();
        p.translate(x, 0.8);
        p.scale(r * 1.1, 3.0);
        QRadialGradient t(QPointF(0, 0), 1.0);
        t.setColorAt(0.0, QColor(0, 0, 0, 200));
        t.setColorAt(1.0, QColor(0, 0, 0, 0));
        p.setBrush(t);
        p.drawEllipse(QPointF(0, 0), 1.0, 1.0);
        p.restore();
    }
    p.restore();
}

}  // namespace assetgen::art::cars
