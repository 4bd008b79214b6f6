// The class competitions' backdrop: a dark hall of slatted walls under
// spotlights, the five classes' pennants hanging from a rail beside the
// title, and the panels for the class buttons with a lit niche for each
// class's trophy, the chosen trophy's plinth, the description and the fee and
// limit wells (class_layout).
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

#include "backdrops/backdrop_art.h"
#include "common/paint.h"
#include "ui/racing/class_layout.h"

namespace assetgen::art::backdrop {

using namespace paint;
namespace layout = kirivo::ui::class_layout;

namespace {

// Each class's colour, in button order: the small cars, the free breathers,
// the historic cars, front drive and rear drive.
const QColor kClassColours[] = {QColor(0xe8, 0x41, 0x2c), QColor(0x2f, 0x8e, 0xd8), QColor(0x4e, 0x9a, 0x48),
                                QColor(0xf5, 0xa6, 0x23), QColor(0x95, 0x5c, 0xd6)};

void PaintWall(QImage& img) {
    {
        QPainter p(&img);
        QLinearGradient g(0, 0, 0, kH);
        g.setColorAt(0.0, QColor(0x1c, 0x21, 0x2c));
        g.setColorAt(0.5, QColor(0x16, 0x1a, 0x23));
        g.setColorAt(1.0, QColor(0x0c, 0x0e, 0x13));
        p.fillRect(img.rect(), g);
        // Tall slats of the hall's wall, each a little rounded to the light.
        constexpr int kSlat = 34;
        for (int x = 0; x < kW; x += kSlat) {
            QLinearGradient s(x, 0, x + kSlat, 0);
            s.setColorAt(0.0, QColor(0, 0, 0, 70));
            s.setColorAt(0.12, QColor(255, 255, 255, 10));
            s.setColorAt(0.5, QColor(255, 255, 255, 4));
            s.setColorAt(0.92, QColor(0, 0, 0, 30));
            s.setColorAt(1.0, QColor(0, 0, 0, 90));
            p.fillRect(QRect(x, 0, kSlat, kH), s);
        }
    }
    Brush(img, img.rect(), 4, 401);
    Grain(img, img.rect(), 3, 402);
}

// Cones of light from the ceiling, strongest at the top, spread over the wall.
void PaintSpotlights(QImage& img) {
    QImage light = Canvas(kW, kH);
    {
        QPainter p(&light);
        p.setRenderHint(QPainter::Antialiasing);
        for (double x : {150.0, 400.0, 650.0}) {
            QPainterPath cone;
            cone.moveTo(x - 14, 0);
            cone.lineTo(x + 14, 0);
            cone.lineTo(x + 170, kH);
            cone.lineTo(x - 170, kH);
            cone.closeSubpath();
            QLinearGradient g(0, 0, 0, kH);
            g.setColorAt(0.0, QColor(0xff, 0xe2, 0xa8, 70));
            g.setColorAt(0.5, QColor(0xff, 0xe2, 0xa8, 22));
            g.setColorAt(1.0, QColor(0xff, 0xe2, 0xa8, 0));
            p.fillPath(cone, g);
        }
    }
    Blur(light, 10);
    QPainter p(&img);
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    p.drawImage(0, 0, light);
}

// A pennant with a swallowtail, hung from the rail at its top centre.
void PaintPennant(QPainter& p, QPointF top, const QColor& colour, double sway) {
    const double w = 34, h = 44;
    QPainterPath cloth;
    cloth.moveTo(top + QPointF(-w / 2, 0));
    cloth.lineTo(top + QPointF(w / 2, 0));
    cloth.cubicTo(top + QPointF(w / 2 + sway, h * 0.4), top + QPointF(w / 2 + sway, h * 0.7),
                  top + QPointF(w / 2 + sway * 1.4, h));
    cloth.lineTo(top + QPointF(sway, h * 0.74));
    cloth.lineTo(top + QPointF(-w / 2 + sway * 1.4, h));
    cloth.cubicTo(top + QPointF(-w / 2 + sway, h * 0.7), top + QPointF(-w / 2 + sway, h * 0.4),
                  top + QPointF(-w / 2, 0));
    cloth.closeSubpath();
    QLinearGradient g(top.x() - w / 2, 0, top.x() + w / 2, 0);
    g.setColorAt(0.0, colour.darker(160));
    g.setColorAt(0.35, colour.lighter(115));
    g.setColorAt(0.7, colour);
    g.setColorAt(1.0, colour.darker(150));
    p.setPen(QPen(colour.darker(250), 1));
    p.setBrush(g);
    p.drawPath(cloth);
    // A gold cup on each, the prize of its class.
    const QPointF c = top + QPointF(sway * 0.5, h * 0.36);
    QPainterPath cup;
    cup.moveTo(c + QPointF(-7, -7));
    cup.lineTo(c + QPointF(7, -7));
    cup.cubicTo(c + QPointF(7, 1), c + QPointF(3, 3), c + QPointF(1.2, 3.5));
    cup.lineTo(c + QPointF(1.2, 7));
    cup.lineTo(c + QPointF(4.5, 9));
    cup.lineTo(c + QPointF(-4.5, 9));
    cup.lineTo(c + QPointF(-1.2, 7));
    cup.lineTo(c + QPointF(-1.2, 3.5));
    cup.cubicTo(c + QPointF(-3, 3), c + QPointF(-7, 1), c + QPointF(-7, -7));
    cup.closeSubpath();
    p.setPen(QPen(QColor(0x4a, 0x30, 0x04), 0.8));
    p.setBrush(Cylinder(kGold, c.x() - 7, c.x() + 7));
    p.drawPath(cup);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kGold.mid, 1.4));
    p.drawArc(QRectF(c.x() - 11, c.y() - 6, 6, 7), 90 * 16, 180 * 16);
    p.drawArc(QRectF(c.x() + 5, c.y() - 6, 6, 7), 270 * 16, 180 * 16);
}

void PaintPennants(QPainter& p) {
    const double railY = 8, x0 = 572, step = 44;
    // The rail, a chromed tube on two brackets.
    const QRectF rail(x0 - 28, railY - 2.5, step * 4 + 56, 5);
    QLinearGradient rg(0, rail.top(), 0, rail.bottom());
    rg.setColorAt(0.0, kChrome.light);
    rg.setColorAt(0.5, kChrome.mid);
    rg.setColorAt(1.0, kChrome.dark);
    p.setPen(Qt::NoPen);
    p.setBrush(rg);
    p.drawRoundedRect(rail, 2.5, 2.5);
    for (int i = 0; i < 5; ++i) {
        const QPointF top(x0 + i * step, railY + 2);
        // Rings round the rail.
        p.setPen(QPen(kChrome.mid, 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(top.x() - 3, railY - 4, 6, 8));
        PaintPennant(p, top + QPointF(0, 2), kClassColours[i], (i % 2 == 0 ? 2.5 : -2.0));
    }
}

// A recess in a panel: darker inside, its upper edge in shadow and its lower lip lit.
void PaintWell(QPainter& p, const QRectF& r, double radius, int alpha = 210) {
    QLinearGradient g(0, r.top(), 0, r.bottom());
    g.setColorAt(0.0, QColor(0x07, 0x09, 0x0d, alpha));
    g.setColorAt(0.15, QColor(0x0e, 0x11, 0x17, alpha));
    g.setColorAt(1.0, QColor(0x12, 0x16, 0x1e, alpha));
    p.setPen(QPen(QColor(0x3a, 0x44, 0x58), 1));
    p.setBrush(g);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    p.setPen(QPen(QColor(255, 255, 255, 22), 1));
    p.drawLine(QPointF(r.left() + radius, r.bottom() + 0.5), QPointF(r.right() - radius, r.bottom() + 0.5));
}

// A trophy niche: a small lamp at its top lights a pool on its shelf.
void PaintNiche(QPainter& p, const QRectF& r, const QColor& colour) {
    PaintWell(p, r, 5, 235);
    p.save();
    QPainterPath clip;
    clip.addRoundedRect(r.adjusted(1, 1, -1, -1), 4, 4);
    p.setClipPath(clip);
    QPainterPath cone;
    cone.moveTo(r.center().x() - 6, r.top());
    cone.lineTo(r.center().x() + 6, r.top());
    cone.lineTo(r.right() + 4, r.bottom());
    cone.lineTo(r.left() - 4, r.bottom());
    cone.closeSubpath();
    QLinearGradient g(0, r.top(), 0, r.bottom());
    g.setColorAt(0.0, QColor(0xff, 0xe6, 0xb0, 60));
    g.setColorAt(1.0, QColor(0xff, 0xe6, 0xb0, 8));
    p.fillPath(cone, g);
    // The shelf's lit edge in the class's colour.
    QRadialGradient pool(QPointF(r.center().x(), r.bottom() - 2), r.width() * 0.55);
    pool.setColorAt(0.0, WithAlpha(colour, 120));
    pool.setColorAt(1.0, WithAlpha(colour, 0));
    p.fillRect(QRectF(r.left(), r.bottom() - 12, r.width(), 12), pool);
    p.restore();
    // The lamp.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xf2, 0xd0, 220));
    p.drawRoundedRect(QRectF(r.center().x() - 7, r.top() + 1.5, 14, 2.5), 1, 1);
}

void PaintClassRows(QPainter& p) {
    for (int i = 0; i < 5; ++i) {
        const QRectF row(layout::ClassRow(i));
        QLinearGradient g(row.left(), 0, row.right(), 0);
        g.setColorAt(0.0, QColor(0x10, 0x13, 0x1a, 170));
        g.setColorAt(1.0, QColor(0x10, 0x13, 0x1a, 60));
        p.setPen(QPen(QColor(0x2c, 0x34, 0x44), 1));
        p.setBrush(g);
        p.drawRoundedRect(row.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
        // The class's colour as a strip down the row's left edge.
        p.setPen(Qt::NoPen);
        QLinearGradient strip(0, row.top(), 0, row.bottom());
        strip.setColorAt(0.0, kClassColours[i].lighter(120));
        strip.setColorAt(1.0, kClassColours[i].darker(140));
        p.setBrush(strip);
        p.drawRoundedRect(QRectF(row.left() + 1, row.top() + 6, 3, row.height() - 12), 1.5, 1.5);
        PaintNiche(p, QRectF(layout::TrophyNiche(i)), kClassColours[i]);
    }
}

// The chosen trophy's stage: a spotlight from above onto a black marble
// plinth with a gold band.
void PaintTrophyStage(QPainter& p) {
    const QRectF stage(layout::kTrophyStage);
    PaintWell(p, stage, 6, 235);
    p.save();
    QPainterPath clip;
    clip.addRoundedRect(stage.adjusted(1, 1, -1, -1), 5, 5);
    p.setClipPath(clip);
    const QRectF trophy(layout::kChosenTrophy);
    const double plinthTop = trophy.bottom() - 4;
    // Nested cones give the beam a soft edge.
    for (int k = 0; k < 5; ++k) {
        const double spread = 1.0 - k * 0.16;
        QPainterPath cone;
        cone.moveTo(stage.center().x() - 8 * spread, stage.top());
        cone.lineTo(stage.center().x() + 8 * spread, stage.top());
        cone.lineTo(stage.center().x() + (stage.width() / 2 + 6) * spread, plinthTop + 8);
        cone.lineTo(stage.center().x() - (stage.width() / 2 + 6) * spread, plinthTop + 8);
        cone.closeSubpath();
        QLinearGradient g(0, stage.top(), 0, plinthTop);
        g.setColorAt(0.0, QColor(0xff, 0xe6, 0xb0, 22));
        g.setColorAt(1.0, QColor(0xff, 0xe6, 0xb0, 6));
        p.fillPath(cone, g);
    }
    p.restore();

    // The plinth: an oval top and a short drum.
    const double cx = stage.center().x(), halfW = 46, drum = 36;
    const QRectF topOval(cx - halfW, plinthTop - 8, 2 * halfW, 16);
    QPainterPath body;
    body.moveTo(cx - halfW, plinthTop);
    body.lineTo(cx - halfW, plinthTop + drum);
    body.arcTo(QRectF(cx - halfW, plinthTop + drum - 8, 2 * halfW, 16), 180, 180);
    body.lineTo(cx + halfW, plinthTop);
    body.closeSubpath();
    QLinearGradient marble(cx - halfW, 0, cx + halfW, 0);
    marble.setColorAt(0.0, QColor(0x08, 0x09, 0x0c));
    marble.setColorAt(0.3, QColor(0x3a, 0x3e, 0x48));
    marble.setColorAt(0.55, QColor(0x1a, 0x1c, 0x22));
    marble.setColorAt(1.0, QColor(0x06, 0x07, 0x09));
    p.setPen(QPen(QColor(0, 0, 0, 160), 1));
    p.setBrush(marble);
    p.drawPath(body);
    // The gold band round the drum.
    QPainterPath band;
    band.moveTo(cx - halfW, plinthTop + 12);
    band.arcTo(QRectF(cx - halfW, plinthTop + 4, 2 * halfW, 16), 180, 180);
    band.lineTo(cx + halfW, plinthTop + 18);
    band.arcTo(QRectF(cx - halfW, plinthTop + 10, 2 * halfW, 16), 0, -180);
    band.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Cylinder(kGold, cx - halfW, cx + halfW));
    p.drawPath(band);
    QRadialGradient lit(QPointF(cx, plinthTop), halfW);
    lit.setColorAt(0.0, QColor(0x5a, 0x5e, 0x6a));
    lit.setColorAt(1.0, QColor(0x22, 0x24, 0x2c));
    p.setPen(QPen(QColor(0x70, 0x74, 0x80), 1));
    p.setBrush(lit);
    p.drawEllipse(topOval);
}

void PaintFurniture(QImage& img) {
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // A dark band behind the title and the pennants.
        QLinearGradient band(0, 0, 0, layout::kClassPanel.top());
        band.setColorAt(0.0, QColor(0x06, 0x07, 0x0a, 210));
        band.setColorAt(0.8, QColor(0x06, 0x07, 0x0a, 150));
        band.setColorAt(1.0, QColor(0x06, 0x07, 0x0a, 0));
        p.fillRect(QRectF(0, 0, kW, layout::kClassPanel.top()), band);
        PaintPennants(p);

        DrawPanel(p, QRectF(layout::kClassPanel));
        DrawPanel(p, QRectF(layout::kDescriptionPanel));
        DrawPanel(p, QRectF(layout::kFigurePanel));
        DrawPanel(p, QRectF(layout::kButtonBar), false);
        PaintClassRows(p);
        PaintTrophyStage(p);
        PaintWell(p, QRectF(layout::kDescription), 5);
        for (const QRect& well : {layout::kFee, layout::kLimit}) PaintWell(p, QRectF(well), 4);
        // A rule between the fee and the limit.
        const double ruleY = (layout::kFee.bottom() + layout::kLimit.top()) / 2.0 + 0.5;
        QLinearGradient rule(layout::kFigurePanel.left() + 14, 0, layout::kFigurePanel.right() - 14, 0);
        rule.setColorAt(0.0, WithAlpha(kAmber, 0));
        rule.setColorAt(0.5, WithAlpha(kAmber, 90));
        rule.setColorAt(1.0, WithAlpha(kAmber, 0));
        p.fillRect(QRectF(layout::kFigurePanel.left() + 14, ruleY, layout::kFigurePanel.width() - 28, 1), rule);
    }
    // The title in the logo's manner, its streaks running in from the left.
    const QRectF box(layout::kTitle);
    QPainterPath text;
    text.addText(0, 0, UiFont(26, true, true), QStringLiteral("Osakilpailujen eri luokat"));
    const QRectF tb = text.boundingRect();
    const double indent = 44;
    text.translate(box.left() + indent - tb.left(), box.center().y() - tb.center().y());
    const qreal starts[] = {box.left() + indent * 0.45, box.left() + 2, box.left() + indent * 0.65};
    DrawTitleWord(img, text, starts, 26 / 22.0);
}

void PaintVignette(QImage& img) {
    QPainter p(&img);
    QRadialGradient v(QPointF(kW / 2.0, kH * 0.42), kW * 0.75);
    v.setColorAt(0.0, QColor(0, 0, 0, 0));
    v.setColorAt(0.7, QColor(0, 0, 0, 40));
    v.setColorAt(1.0, QColor(0, 0, 0, 160));
    p.fillRect(img.rect(), v);
}

}  // namespace

QImage ClassHall() {
    QImage img(kW, kH, QImage::Format_ARGB32_Premultiplied);
    img.fill(kNight);
    PaintWall(img);
    PaintSpotlights(img);
    PaintVignette(img);
    PaintFurniture(img);
    return img;
}

}  // namespace assetgen::art::backdrop
