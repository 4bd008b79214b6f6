// Helpers shared by the tuning pictures: the parts shop, the adjustments
// screen and the workshop.
#include "tuning/tuning_art.h"


#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace assetgen::art::tuning {

using namespace paint;

// Each metal lists three tones running from darkest to lightest; Tube and BoltHead read them as
// dark, mid and light.
const Metal kAluminium{QColor(0x4e, 0x55, 0x60), QColor(0xa8, 0xb0, 0xbc), QColor(0xf4, 0xf6, 0xfa)};
const Metal kCastIron{QColor(0x1c, 0x1c, 0x1e), QColor(0x4a, 0x48, 0x48), QColor(0x8e, 0x8a, 0x86)};
const Metal kSteel{QColor(0x3a, 0x40, 0x4a), QColor(0x8c, 0x94, 0xa2), QColor(0xf0, 0xf4, 0xfa)};
const Metal kHotSteel{QColor(0x3a, 0x2c, 0x40), QColor(0xa8, 0x86, 0x58), QColor(0xf4, 0xe4, 0xc0)};

// The first point starts the subpath and closeSubpath adds the last edge back to it, so callers
// need not repeat the first point at the end.
QPainterPath Polygon(std::initializer_list<QPointF> pts) {
    QPainterPath path;
    bool first = true;
    for (QPointF q : pts) {
        if (first) path.moveTo(q);
        else path.lineTo(q);
        first = false;
    }
    path.closeSubpath();
    return path;
}


QImage StudioPicture(int w, int h, QPointF shadowCentre, double shadowRx, double shadowRy,
                     const std::function<void(QPainter&)>& paintFn, uint32_t grainSeed) {
    // The factor handed to Supersampled for the part layer; the shadow layer is painted at the
    // picture's own size.
    constexpr int kSS = 3;
    // The shadow is blurred on its own so its softness does not depend on the part.
    QImage shadow = Canvas(w, h);
    {
        // The painter lives in its own scope so it has ended before Blur changes the image.
        QPainter p(&shadow);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        QRadialGradient g(shadowCentre, shadowRx);
        g.setColorAt(0.0, QColor(0, 0, 0, 150));
        g.setColorAt(0.6, QColor(0, 0, 0, 90));
        g.setColorAt(1.0, QColor(0, 0, 0, 0));
        // Scaling y by ry/rx about the centre squashes the circle and its radial gradient into an
        // ellipse: for the engine, rx 70 and ry 7 give a scale of 0.1, so the 70-radius disc
        // becomes 70 wide by 7 tall, still centred on shadowCentre.
        p.translate(shadowCentre);
        p.scale(1.0, shadowRy / shadowRx);
        p.translate(-shadowCentre);
        p.setBrush(g);
        p.drawEllipse(shadowCentre, shadowRx, shadowRx);
        // A tighter, darker core right where the part touches down.
        QRadialGradient core(shadowCentre, shadowRx * 0.6);
        core.setColorAt(0.0, QColor(0, 0, 0, 110));
        core.setColorAt(1.0, QColor(0, 0, 0, 0));
        p.setBrush(core);
        p.drawEllipse(shadowCentre, shadowRx * 0.6, shadowRx * 0.6);
    }
    Blur(shadow, 2);
    QImage part = Supersampled(w, h, kSS, paintFn);
    // Grain goes onto the part layer only, seeded per part, so the blurred shadow stays smooth.
    Grain(part, part.rect(), 3.0f, grainSeed);
    // The part is composited over the shadow, and the painter is ended before the image is
    // returned.
    QPainter p(&shadow);
    p.drawImage(0, 0, part);
    p.end();
    return shadow;
}

QImage MaskOf(const QImage& picture) {
    // Converting to ARGB32 lets each scanline be read as QRgb whatever format the picture came in.
    const QImage src = picture.convertToFormat(QImage::Format_ARGB32);
    QImage mask(src.size(), QImage::Format_RGB32);
    for (int y = 0; y < src.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(mask.scanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            // Alpha is inverted: opaque 255 gives 0 (black), empty 0 gives 255 (white), and a
            // half-covered edge pixel at 128 gives grey 127.
            const int v = 255 - qAlpha(in[x]);
            out[x] = qRgb(v, v, v);
        }
    }
    return mask;
}

QColor Shade(const QColor& c, double k) {
    if (k >= 0)
        return QColor::fromRgbF(c.redF() + (1 - c.redF()) * k, c.greenF() + (1 - c.greenF()) * k,
                                c.blueF() + (1 - c.blueF()) * k, c.alphaF());
    return QColor::fromRgbF(c.redF() * (1 + k), c.greenF() * (1 + k), c.blueF() * (1 + k), c.alphaF());
}

// Takes the colour stops of paint::Cylinder and re-aims the gradient from (0, y0) to (0, y1), so
// it shades along y at every x.
QLinearGradient CylinderY(const Metal& m, qreal y0, qreal y1) {
    QLinearGradient g = Cylinder(m, 0, 1);
    g.setStart(0, y0);
    g.setFinalStop(0, y1);
    return g;
}

// Lightened at the top edge, the plain colour at 30 % down, darkened at the bottom; the defaults
// lighten by 0.35 and darken by 0.45.
QLinearGradient TopLit(const QColor& c, qreal y0, qreal y1, double light, double dark) {
    QLinearGradient g(0, y0, 0, y1);
    g.setColorAt(0.0, Shade(c, light));
    g.setColorAt(0.3, c);
    g.setColorAt(1.0, Shade(c, -dark));
    return g;
}

namespace {
QColor Halfway(const QColor& a, const QColor& b) {
    // Integer average per channel, alpha included, rounding down.
    return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2, (a.alpha() + b.alpha()) / 2);
}
}  // namespace

// The pen and brush are saved and restored, so the caller's state survives.
void Tube(QPainter& p, const QPainterPath& path, double width, const Metal& m, bool roundCaps) {
    p.save();
    p.setBrush(Qt::NoBrush);
    const Qt::PenCapStyle cap = roundCaps ? Qt::RoundCap : Qt::FlatCap;
    auto stroke = [&](const QColor& c, double wdt, QPointF offset) {
        p.save();
        p.translate(offset);
        p.setPen(QPen(c, wdt, Qt::SolidLine, cap, Qt::RoundJoin));
        p.drawPath(path);
        p.restore();
    };
    // Five strokes, each narrower and pushed further up and left by a fraction of the width, so
    // the later ones cover the middle of the earlier ones and the sheen sits towards the upper
    // left. At width 10: 10 and 8.6 centred, then 6.6 at (-0.6, -0.6), 4.2 at (-1.2, -1.2) and 1.6
    // at (-1.8, -1.8).
    stroke(Shade(m.dark, -0.5), width, {});
    stroke(m.dark, width * 0.86, {});
    stroke(Halfway(m.dark, m.mid), width * 0.66, QPointF(-width * 0.06, -width * 0.06));
    stroke(m.mid, width * 0.42, QPointF(-width * 0.12, -width * 0.12));
    stroke(WithAlpha(m.light, 200), width * 0.16, QPointF(-width * 0.18, -width * 0.18));
    p.restore();
}

void BoltHead(QPainter& p, QPointF c, double r, const Metal& m) {
    p.save();
    QPainterPath hex;
    for (int i = 0; i < 6; ++i) {
        // Corners at 30, 90, ... 330 degrees put points at top and bottom and flat faces at left
        // and right.
        const double a = (30 + i * 60) * kPi / 180;
        const QPointF q = c + QPointF(std::cos(a), std::sin(a)) * r;
        if (i == 0) hex.moveTo(q);
        else hex.lineTo(q);
    }
    hex.closeSubpath();
    // The diagonal runs from the light upper-left corner of the bolt's square to its dark
    // lower-right corner.
    QLinearGradient g(c - QPointF(r, r), c + QPointF(r, r));
    g.setColorAt(0.0, m.light);
    g.setColorAt(0.5, m.mid);
    g.setColorAt(1.0, m.dark);
    // The outline never goes below 0.3 wide, so a bolt of radius 2 gets 0.3 rather than 0.28.
    p.setPen(QPen(QColor(0, 0, 0, 170), std::max(0.3, r * 0.14)));
    p.setBrush(g);
    p.drawPath(hex);
    p.setPen(Qt::NoPen);
    p.setBrush(WithAlpha(m.dark, 160));
    p.drawEllipse(c, r * 0.45, r * 0.45);
    p.restore();
}

void Bore(QPainter& p, QPointF c, double rx, double ry) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 60));
    // A faint disc 4 % larger and pushed down by 12 % of ry shows only below the dark hole, as its
    // lit lower lip.
    p.drawEllipse(c + QPointF(0, ry * 0.12), rx * 1.04, ry * 1.04);
    // Raising the gradient centre by 0.3 ry puts the darkest part above the middle; the radius is
    // the larger half-axis, so the whole ellipse is covered.
    QRadialGradient g(c - QPointF(0, ry * 0.3), std::max(rx, ry));
    g.setColorAt(0.0, QColor(0x02, 0x02, 0x03));
    g.setColorAt(0.7, QColor(0x0c, 0x0c, 0x0e));
    g.setColorAt(1.0, QColor(0x2a, 0x2a, 0x2e));
    p.setBrush(g);
    p.drawEllipse(c, rx, ry);
    p.restore();
}

void RowPlate(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, r.top(), 0, r.bottom());
    g.setColorAt(0.0, QColor(255, 255, 255, 14));
    g.setColorAt(1.0, QColor(255, 255, 255, 6));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(r, 3, 3);
    // A hairline shadow above and a lit edge below: the plate sits a touch into the panel.
    p.setPen(QPen(QColor(0, 0, 0, 70), 1));
    // The lines stop 3 short of each end to clear the rounded corners; the half-pixel offset keeps
    // a 1-wide line on pixel centres.
    p.drawLine(QPointF(r.left() + 3, r.top() + 0.5), QPointF(r.right() - 3, r.top() + 0.5));
    p.setPen(QPen(QColor(255, 255, 255, 16), 1));
    p.drawLine(QPointF(r.left() + 3, r.bottom() - 0.5), QPointF(r.right() - 3, r.bottom() - 0.5));
    p.restore();
}

void RecessedFrame(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The bevel plate is 3 larger on every side; the inset painted over it leaves a 3-wide ring,
    // dark along the top and lit along the bottom.
    const QRectF outer = r.adjusted(-3, -3, 3, 3);
    QLinearGradient bevel(0, outer.top(), 0, outer.bottom());
    bevel.setColorAt(0.0, QColor(0x05, 0x06, 0x09));
    bevel.setColorAt(1.0, QColor(0x4a, 0x54, 0x6a));
    p.setPen(Qt::NoPen);
    p.setBrush(bevel);
    p.drawRoundedRect(outer, 4, 4);
    QLinearGradient inset(0, r.top(), 0, r.bottom());
    inset.setColorAt(0.0, QColor(0x07, 0x08, 0x0b));
    inset.setColorAt(0.5, QColor(0x0e, 0x10, 0x15));
    inset.setColorAt(1.0, QColor(0x12, 0x15, 0x1c));
    p.setBrush(inset);
    p.drawRoundedRect(r, 2.5, 2.5);
    // Shadow the upper rim throws into the recess.
    QLinearGradient lip(0, r.top(), 0, r.top() + 10);
    lip.setColorAt(0.0, QColor(0, 0, 0, 170));
    lip.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setBrush(lip);
    p.drawRect(QRectF(r.left(), r.top(), r.width(), 10));
    p.restore();
}

void BevelPlate(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    DrawSoftShadow(p, r, 5, 4, 90, 2);
    QLinearGradient fill(0, r.top(), 0, r.bottom());
    fill.setColorAt(0.0, QColor(0x26, 0x2d, 0x3b, 215));
    fill.setColorAt(0.45, QColor(0x1e, 0x24, 0x30, 215));
    fill.setColorAt(1.0, QColor(0x16, 0x1a, 0x23, 215));
    p.setPen(QPen(kBorder, 1));
    p.setBrush(fill);
    // The half-pixel inset keeps the 1-wide border crisp and inside r.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    p.setPen(QPen(QColor(255, 255, 255, 30), 1));
    p.drawLine(QPointF(r.left() + 5, r.top() + 1.5), QPointF(r.right() - 5, r.top() + 1.5));
    p.setPen(QPen(QColor(0, 0, 0, 120), 1));
    p.drawLine(QPointF(r.left() + 5, r.bottom() - 1.5), QPointF(r.right() - 5, r.bottom() - 1.5));
    p.restore();
}

void PanelHeading(QPainter& p, const QRectF& r, const QString& text) {
    p.save();
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(UiFont(13, true));
    p.setPen(QColor(0, 0, 0, 170));
    // The shadow copy is drawn 1 down and 1 right first, so the main text lands on top of it.
    p.drawText(r.translated(1, 1), Qt::AlignLeft | Qt::AlignVCenter, text);
    p.setPen(kText);
    p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, text);
    QLinearGradient rule(r.left(), 0, r.right(), 0);
    rule.setColorAt(0.0, WithAlpha(kAmber, 150));
    rule.setColorAt(1.0, WithAlpha(kBorder, 0));
    // The rule lies on the bottom pixel row of r, amber at the left and fading to clear at the
    // right.
    p.fillRect(QRectF(r.left(), r.bottom() - 1, r.width(), 1), rule);
    p.restore();
}

}  // namespace assetgen::art::tuning

namespace assetgen::art {

QImage PartPicture(PartKind kind) {
    using namespace tuning;
    struct Studio {
        void (*paint)(QPainter&);
        QPointF shadow;  // where the part stands on the studio floor
        double rx, ry;
    };
    // Each kind picks its painter and the floor ellipse its shadow stands on.
    auto studio = [](PartKind k) -> Studio {
        switch (k) {
        case PartKind::Engine: return {parts::Engine, {82, 110}, 70, 7};
        case PartKind::Head: return {parts::Head, {90, 100}, 72, 10};
        case PartKind::Camshaft: return {parts::Camshaft, {92, 104}, 70, 12};
        case PartKind::Carburettor: return {parts::Carburettor, {92, 106}, 66, 8};
        case PartKind::Turbo: return {parts::Turbo, {86, 112}, 64, 8};
        case PartKind::Intercooler: return {parts::Intercooler, {85, 108}, 74, 7};
        case PartKind::Headers: return {parts::Headers, {88, 112}, 68, 7};
        case PartKind::Intake: return {parts::Intake, {85, 110}, 70, 7};
        case PartKind::Gearbox: return {parts::Gearbox, {86, 112}, 74, 7};
        case PartKind::RearAxle: return {parts::RearAxle, {85, 108}, 78, 7};
        case PartKind::Exhaust: return {parts::Exhaust, {88, 110}, 76, 7};
        case PartKind::Rim: return {parts::Rim, {90, 118}, 54, 6};
        case PartKind::Tyre: return {parts::Tyre, {90, 118}, 58, 6};
        case PartKind::Suspension: return {parts::Suspension, {88, 118}, 40, 6};
        }
        // Reached only for a value outside the enum: no painter, so just the shadow is drawn.
        return {nullptr, {85, 110}, 60, 7};
    };
    const Studio s = studio(kind);
    // The grain seed is 7000 plus the kind's position in the enum, for example 7004 for the
    // gearbox.
    const auto seed = 7000u + static_cast<uint32_t>(kind);
    return StudioPicture(170, 130, s.shadow, s.rx, s.ry, [&](QPainter& p) { if (s.paint) s.paint(p); }, seed);
}

}  // namespace assetgen::art
