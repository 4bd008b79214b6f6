// Menu buttons: brushed steel with an amber label at rest, glowing amber when lit.
#include <QFontMetricsF>
#include <QPainter>
#include <QRadialGradient>

#include "career/career_art.h"
#include "common/paint.h"

namespace assetgen::art {

using namespace paint;

namespace {

// Largest bold size (up to `preferred`) at which `text` fits `width`.
QFont FittedFont(const QString& text, int preferred, qreal width) {
    // Tries each pixel size from preferred down to 9 and returns the first that is no wider than
    // width; if none fits, or preferred is 8 or less, it falls back to 8 px even though the text
    // may still overflow. For example, with preferred 14 and width 128, a label 140 px wide at 14
    // px is retried at 13, 12 and so on.
    for (int px = preferred; px > 8; --px) {
        const QFont f = UiFont(px);
        if (QFontMetricsF(f).horizontalAdvance(text) <= width) return f;
    }
    return UiFont(8);
}

// Seed per label so that no two buttons show identical brushing.
uint32_t SeedOf(const QString& s) {
    // Starts from a fixed basis, then XORs in each UTF-16 code unit and multiplies by a fixed odd
    // constant. uint32_t arithmetic wraps modulo 2^32, so the same label always yields the same
    // seed, while distinct labels can still collide.
    uint32_t h = 2166136261u;
    for (QChar c : s) h = (h ^ c.unicode()) * 16777619u;
    return h;
}

void DrawSteelBody(QImage& img, const QRectF& r, qreal radius, uint32_t seed) {
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0.0, QColor(0x4a, 0x52, 0x62));
        g.setColorAt(0.08, QColor(0x3b, 0x42, 0x50));
        g.setColorAt(0.5, QColor(0x2b, 0x31, 0x3c));
        g.setColorAt(0.92, QColor(0x1f, 0x24, 0x2d));
        g.setColorAt(1.0, QColor(0x17, 0x1a, 0x21));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(r, radius, radius);
    }
    // Brushing is applied after the gradient, so it texturizes the fill instead of being painted
    // over.
    Brush(img, img.rect(), 9, seed);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A soft band of reflected light across the upper third, as on a polished plate.
    QLinearGradient band(r.topLeft(), r.bottomLeft());
    band.setColorAt(0.0, QColor(255, 255, 255, 0));
    band.setColorAt(0.22, QColor(255, 255, 255, 22));
    band.setColorAt(0.45, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(band);
    p.drawRoundedRect(r, radius, radius);
    // Bevel: lit top edge, dark rim.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x0a, 0x0c, 0x10, 230), 1));
    // The half-pixel inset centres the 1 px pen on pixel rows, so the dark rim stays sharp and
    // inside the image.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    QLinearGradient rim(r.topLeft(), r.bottomLeft());
    rim.setColorAt(0.0, QColor(0x8a, 0x95, 0xaa, 200));
    rim.setColorAt(0.25, QColor(0x5a, 0x64, 0x78, 90));
    rim.setColorAt(1.0, QColor(0x00, 0x00, 0x00, 0));
    p.setPen(QPen(QBrush(rim), 1));
    // The second ring sits 1 px inside the first; shrinking the radius by the same amount keeps
    // its corners roughly concentric with the outer rim.
    p.drawRoundedRect(r.adjusted(1.5, 1.5, -1.5, -1.5), radius - 1, radius - 1);
}

void DrawAmberBody(QImage& img, const QRectF& r, qreal radius, uint32_t seed) {
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0.0, QColor(0xff, 0xdc, 0x8a));
        g.setColorAt(0.45, QColor(0xf7, 0xae, 0x2e));
        g.setColorAt(0.55, QColor(0xf5, 0xa0, 0x1e));
        g.setColorAt(1.0, QColor(0xd8, 0x6a, 0x0c));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(r, radius, radius);
        // Heat in the middle, as if lit from within.
        QRadialGradient glow(r.center() + QPointF(0, 4), r.width() * 0.55);
        glow.setColorAt(0.0, QColor(255, 250, 220, 110));
        glow.setColorAt(1.0, QColor(255, 250, 220, 0));
        p.save();
        // Scaling by 0.45 about the centre squashes the circular glow into a flat ellipse. For a
        // 160 px body the 88 px radius spans only about 39.6 px vertically, and the 4 px downward
        // offset becomes 1.8 px.
        p.translate(r.center());
        p.scale(1.0, 0.45);
        p.translate(-r.center());
        p.setBrush(glow);
        p.drawEllipse(r.center() + QPointF(0, 4), r.width() * 0.55, r.width() * 0.55);
        p.restore();
    }
    Grain(img, img.rect(), 3, seed);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Glassy gloss over the upper half.
    QPainterPath gloss;
    // For a 34 px body the gloss runs from y 2 to y 17, inset 2 px at the sides. Its gradient ends
    // at the centre line, so it fades out exactly where the gloss ends.
    gloss.addRoundedRect(r.adjusted(2, 2, -2, -r.height() * 0.5), radius - 2, radius - 2);
    QLinearGradient gl(r.topLeft(), QPointF(r.left(), r.center().y()));
    gl.setColorAt(0.0, QColor(255, 255, 255, 120));
    gl.setColorAt(1.0, QColor(255, 255, 255, 10));
    p.setPen(Qt::NoPen);
    p.fillPath(gloss, gl);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x7a, 0x3a, 0x02), 1));
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    p.setPen(QPen(QColor(255, 246, 210, 170), 1));
    // The highlight only spans the straight part of the top edge, from x 6 to x 154 when the
    // radius is 6, so it never cuts across the rounded corners.
    p.drawLine(QPointF(r.left() + radius, r.top() + 1.5), QPointF(r.right() - radius, r.top() + 1.5));
}

// Status lamp at the left end of a menu button.
void DrawLamp(QPainter& p, QPointF c, bool lit) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, lit ? 90 : 160));
    p.drawEllipse(c, 4.5, 4.5);
    // Offsetting the gradient centre up and left puts the brightest point off-centre, like a lens
    // lit from the upper left; the small dot drawn last is the specular spot.
    QRadialGradient g(c - QPointF(1, 1), 4);
    if (lit) {
        g.setColorAt(0.0, QColor(0xff, 0xff, 0xf0));
        g.setColorAt(0.5, QColor(0xff, 0x6a, 0x3a));
        g.setColorAt(1.0, QColor(0xb0, 0x20, 0x10));
    } else {
        g.setColorAt(0.0, QColor(0xa8, 0x78, 0x30));
        g.setColorAt(0.6, QColor(0x5a, 0x3c, 0x12));
        g.setColorAt(1.0, QColor(0x2a, 0x1a, 0x08));
    }
    p.setBrush(g);
    p.drawEllipse(c, 3.2, 3.2);
    p.setBrush(QColor(255, 255, 255, lit ? 220 : 90));
    p.drawEllipse(c - QPointF(1.1, 1.1), 0.9, 0.9);
    p.restore();
}

}  // namespace

QImage MenuButton(const QString& label, bool lit) {
    // The body rectangle matches the canvas exactly, so the outline and gloss use the full 160×34
    // area.
    QImage img = Canvas(160, 34);
    const QRectF body(0, 0, 160, 34);
    // The brushing and grain seed depends only on the label, so one label renders identically in
    // both states and on every run.
    const uint32_t seed = SeedOf(label);
    if (lit)
        DrawAmberBody(img, body, 6, seed);
    else
        DrawSteelBody(img, body, 6, seed);

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The lamp sits at the vertical middle of the 34 px button. Its 4.5 px shadow reaches x 18.5,
    // so the text box starts at 24 and ends at 152, leaving an 8 px right margin.
    DrawLamp(p, QPointF(14, 17), lit);
    const QRectF textBox(24, 0, 128, 33);
    const QFont font = FittedFont(label, 14, textBox.width());
    if (lit)
        DrawLabel(p, textBox, label, font, QColor(0x24, 0x14, 0x04), QColor(255, 240, 200, 150), 1);
    else
        DrawLabel(p, textBox, label, font, kAmber, QColor(0, 0, 0, 200), 1);
    return img;
}

QImage CardButton(const QString& label, bool lit) {
    QImage img = Canvas(140, 46);
    // The card is inset by half a pixel inside the 140×46 canvas, so the 1 px outline drawn at the
    // end falls on pixel centres.
    const QRectF card(0.5, 0.5, 139, 45);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(card.topLeft(), card.bottomRight());
        if (lit) {
            g.setColorAt(0.0, QColor(0xff, 0xd8, 0x80));
            g.setColorAt(0.5, QColor(0xf6, 0xa6, 0x26));
            g.setColorAt(1.0, QColor(0xd4, 0x5c, 0x10));
        } else {
            g.setColorAt(0.0, QColor(0x33, 0x3e, 0x56));
            g.setColorAt(0.55, QColor(0x1f, 0x27, 0x38));
            g.setColorAt(1.0, QColor(0x12, 0x16, 0x20));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(card, 7, 7);
        // Printed guilloche swirls that every bank card seems to have.
        QPainterPath clip;
        clip.addRoundedRect(card, 7, 7);
        // The clip limits the swirls and sheen to the rounded card. It is dropped when this
        // painter is destroyed at the end of the scope.
        p.setClipPath(clip);
        p.setBrush(Qt::NoBrush);
        const QColor ink = lit ? QColor(255, 255, 255, 40) : QColor(0x7a, 0x90, 0xc0, 34);
        p.setPen(QPen(ink, 0.8));
        // The ellipses are centred at y 52, below the card's bottom edge of 45.5, so only their
        // upper arcs show. Their radii grow from 26×20 up to 74×60.
        for (int i = 0; i < 9; ++i) p.drawEllipse(QPointF(118, 52), 26.0 + i * 6, 20.0 + i * 5);
        // Diagonal sheen of the plastic.
        QLinearGradient sheen(QPointF(30, 0), QPointF(70, 46));
        sheen.setColorAt(0.0, QColor(255, 255, 255, 0));
        sheen.setColorAt(0.45, QColor(255, 255, 255, lit ? 60 : 30));
        sheen.setColorAt(0.55, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(sheen);
        p.drawRect(card);
    }
    // Unlike menu buttons, the grain seed here is fixed per state, so every card in the same state
    // gets the same grain.
    Grain(img, img.rect(), 2.5, lit ? 91 : 90);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // The chip: gold contacts separated by engraved lines.
    const QRectF chip(10, 7, 19, 14);
    QLinearGradient cg(chip.topLeft(), chip.bottomRight());
    cg.setColorAt(0.0, QColor(0xff, 0xec, 0xa8));
    cg.setColorAt(0.5, QColor(0xd6, 0xa5, 0x3c));
    cg.setColorAt(1.0, QColor(0x94, 0x68, 0x18));
    p.setPen(QPen(QColor(0x5a, 0x3c, 0x08), 0.8));
    p.setBrush(cg);
    p.drawRoundedRect(chip, 2.5, 2.5);
    p.setPen(QPen(QColor(0x6e, 0x4a, 0x0c, 200), 0.7));
    // The chip is 10 to 29 wide. The contact lines run 6 px in from each side, and the centre pad
    // spans x 16 to 23, so each line meets the pad edge. At 4.7 and 9.3 the lines split the 14 px
    // height into rough thirds.
    p.drawLine(QPointF(chip.left(), chip.top() + 4.7), QPointF(chip.left() + 6, chip.top() + 4.7));
    p.drawLine(QPointF(chip.left(), chip.top() + 9.3), QPointF(chip.left() + 6, chip.top() + 9.3));
    p.drawLine(QPointF(chip.right() - 6, chip.top() + 4.7), QPointF(chip.right(), chip.top() + 4.7));
    p.drawLine(QPointF(chip.right() - 6, chip.top() + 9.3), QPointF(chip.right(), chip.top() + 9.3));
    p.drawRoundedRect(QRectF(chip.left() + 6, chip.top() + 2.5, 7, 9), 1.5, 1.5);

    // Contactless waves next to the chip.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(lit ? QColor(0x3a, 0x20, 0x04, 170) : QColor(0xc8, 0xd0, 0xe0, 150), 1.1, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) {
        const qreal rr = 3.0 + i * 2.6;
        // Angles are in sixteenths of a degree, so each arc covers −40° to +40° and faces right.
        // The arcs are centred at (30, 14), just past the chip's right edge and level with its
        // middle, with radii of 3, 5.6 and 8.2.
        p.drawArc(QRectF(30 - rr, 14 - rr, rr * 2, rr * 2), -40 * 16, 80 * 16);
    }

    // Issuer mark, top right.
    QFont small = UiFont(8, true, true);
    p.setFont(small);
    p.setPen(lit ? QColor(0x3a, 0x20, 0x04, 200) : QColor(0xb4, 0xbe, 0xd2, 190));
    p.drawText(QRectF(60, 4, 74, 14), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("KIRIVO PANKKI"));
    // Two overlapping discs, the card network's mark.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe8, 0x41, 0x2c, lit ? 200 : 170));
    // The two discs are 6 px apart with a 4.5 px radius, so they overlap by 3 px.
    p.drawEllipse(QPointF(121, 22), 4.5, 4.5);
    p.setBrush(QColor(0xf5, 0xc0, 0x23, lit ? 200 : 170));
    p.drawEllipse(QPointF(127, 22), 4.5, 4.5);

    // The label band starts at y 25, below the chip and the network mark, and keeps 6 px side
    // margins.
    const QRectF textBox(6, 25, 128, 19);
    const QFont font = FittedFont(label, 14, textBox.width());
    if (lit)
        DrawLabel(p, textBox, label, font, QColor(0x24, 0x14, 0x04), QColor(255, 240, 200, 150), 1);
    else
        DrawLabel(p, textBox, label, font, kAmber, QColor(0, 0, 0, 210), 1);

    // Card edge: a thin lit rim on top, a dark outline around.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(lit ? QColor(0x7a, 0x3a, 0x02) : QColor(0x08, 0x0a, 0x0f), 1));
    p.drawRoundedRect(card, 7, 7);
    p.setPen(QPen(QColor(255, 255, 255, lit ? 150 : 60), 1));
    // The top rim highlight stays between x 8 and x 132, clear of the 7 px corner curves.
    p.drawLine(QPointF(8, 1.5), QPointF(132, 1.5));
    return img;
}

}  // namespace assetgen::art
