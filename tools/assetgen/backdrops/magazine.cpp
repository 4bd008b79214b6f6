// The magazine screen's backdrop: a dark wooden desk under a lamp with the
// issue's news page open on it at the right, a place at the left where the
// cover lies, back issues under it, a pencil and an old coffee ring.
#include <QPainter>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>

#include "common/paint.h"
#include "backdrops/backdrop_art.h"
#include "backdrops/magazine_art.h"
#include "ui/economy/magazine_layout.h"

namespace assetgen::art::backdrop {

using namespace paint;

namespace {

namespace layout = kirivo::ui::magazine_layout;

// The lamp stands behind the desk, a little right of the middle, so that the
// news page is read in its best light.
const QPointF kLamp(470, -80);
constexpr double kLampReach = 1050;
// Room round the news page for the block of pages under it.
constexpr int kPageMargin = 10;
const QColor kInk(0x2a, 0x26, 0x22);
const QColor kPrintRed(0xc8, 0x2a, 0x1c);

void PaintDesk(QImage& img) {
    img.fill(QColor(0x24, 0x16, 0x0e));
    // Walnut: long wavy grain along x, a few darker figure bands, fine pores.
    Modulate(img, img.rect(), [](int x, int y) {
        const float warp = Fbm(x / 260.0f, y / 40.0f, 3, 91) * 24.0f;
        const float grain = std::sin((y + warp) * 0.55f + Fbm(x / 90.0f, y / 9.0f, 2, 92) * 6.0f);
        const float figure = (Fbm(x / 180.0f, (y + warp) / 14.0f, 4, 93) - 0.5f) * 26.0f;
        return grain * 4.0f + figure + (Rand01(x, y, 94) - 0.5f) * 5.0f;
    });
    // Two boards meet in a fine joint.
    QPainter p(&img);
    p.fillRect(QRectF(0, 214, kW, 1), QColor(0x08, 0x04, 0x02, 170));
    p.fillRect(QRectF(0, 215, kW, 1), QColor(0x6a, 0x46, 0x2a, 50));
}

// Film grain and the slight softness of a printed photograph.
void PrintFinish(QImage& photo, uint32_t seed) {
    Blur(photo, 1);
    Grain(photo, photo.rect(), 7, seed);
}

// Smears `img` sideways only, as a panning camera does to the background.
QImage PanBlur(const QImage& img, int factor) {
    const QImage small = img.scaled(std::max(1, img.width() / factor), img.height(), Qt::IgnoreAspectRatio,
                                    Qt::SmoothTransformation);
    return small.scaled(img.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

// A printed photograph of a car at speed, panned: grandstand and fence smeared
// into streaks behind a sharp car.
QImage PhotoCar(QSize size, bool dusk, uint32_t seed) {
    const double w = size.width(), h = size.height();
    QImage back(size, QImage::Format_ARGB32_Premultiplied);
    const double horizon = h * 0.5;
    {
        QPainter p(&back);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient sky(0, 0, 0, horizon);
        sky.setColorAt(0.0, dusk ? QColor(0x2c, 0x38, 0x5c) : QColor(0x5a, 0x7c, 0xa4));
        sky.setColorAt(0.7, dusk ? QColor(0xc8, 0x6a, 0x3a) : QColor(0xac, 0xc0, 0xd0));
        sky.setColorAt(1.0, dusk ? QColor(0xf0, 0xa8, 0x58) : QColor(0xd4, 0xd6, 0xcc));
        p.fillRect(QRectF(0, 0, w, horizon), sky);
        // Grandstand full of people: a dark mass speckled with colour.
        const QRectF stand(0, horizon - h * 0.2, w, h * 0.2);
        p.fillRect(stand, dusk ? QColor(0x2a, 0x20, 0x24) : QColor(0x4a, 0x4e, 0x56));
        Rng rng(seed);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < int(w * h / 40); ++i) {
            const QColor c = QColor::fromHsv(rng.Int(0, 359), rng.Int(40, 160), rng.Int(dusk ? 60 : 90, dusk ? 150 : 210));
            p.setBrush(c);
            p.drawRect(QRectF(rng.Uniform(0, w), rng.Uniform(stand.top() + 2, stand.bottom()), 1.4, 1.4));
        }
        p.fillRect(QRectF(0, stand.top() - 3, w, 3), dusk ? QColor(0x1a, 0x14, 0x16) : QColor(0x38, 0x3a, 0x40));
        // Fence posts and the tarmac.
        QLinearGradient ground(0, horizon, 0, h);
        ground.setColorAt(0.0, QColor(0x5a, 0x56, 0x54));
        ground.setColorAt(1.0, QColor(0x26, 0x24, 0x24));
        p.fillRect(QRectF(0, horizon, w, h - horizon), ground);
        for (double x = 4; x < w; x += 9) p.fillRect(QRectF(x, horizon - h * 0.08, 1.5, h * 0.08), QColor(0x20, 0x20, 0x22));
        p.fillRect(QRectF(0, horizon - h * 0.08, w, 1.2), QColor(0xb8, 0xb8, 0xb8));
        p.fillRect(QRectF(0, h * 0.86, w, 2), QColor(0xe8, 0xe0, 0xd0, 160));
    }
    QImage photo = PanBlur(back, 6);
    Modulate(photo, photo.rect(), [&](int x, int y) { return (ValueNoise(x / 40.0f, y * 1.0f, seed + 1) - 0.5f) * 14.0f; });

    QPainter p(&photo);
    p.setRenderHint(QPainter::Antialiasing);
    // The car, side on, sharp against the smeared background.
    const double cw = w * 0.56, ch = cw * 0.27;
    const QPointF base(w * 0.5, h * 0.8);
    QRadialGradient shade(base + QPointF(0, 2), cw * 0.55);
    shade.setColorAt(0.0, QColor(0, 0, 0, 150));
    shade.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.save();
    p.translate(base);
    p.scale(1.0, 0.12);
    p.translate(-base);
    p.fillRect(QRectF(base.x() - cw, base.y() - cw, 2 * cw, 2 * cw), shade);
    p.restore();
    QPainterPath body;
    body.moveTo(base + QPointF(-cw / 2, -ch * 0.1));
    body.lineTo(base + QPointF(-cw / 2, -ch * 0.55));
    body.cubicTo(base + QPointF(-cw * 0.32, -ch * 0.68), base + QPointF(-cw * 0.2, -ch * 1.1), base + QPointF(-cw * 0.02, -ch * 1.1));
    body.cubicTo(base + QPointF(cw * 0.14, -ch * 1.1), base + QPointF(cw * 0.2, -ch * 0.64), base + QPointF(cw * 0.5, -ch * 0.5));
    body.lineTo(base + QPointF(cw * 0.5, -ch * 0.1));
    body.closeSubpath();
    const QColor paint = dusk ? QColor(0xc0, 0x26, 0x1a) : QColor(0xe0, 0xa0, 0x22);
    QLinearGradient bodyShade(0, base.y() - ch * 1.1, 0, base.y());
    bodyShade.setColorAt(0.0, paint.lighter(150));
    bodyShade.setColorAt(0.45, paint);
    bodyShade.setColorAt(0.5, paint.darker(130));
    bodyShade.setColorAt(1.0, paint.darker(220));
    p.fillPath(body, bodyShade);
    // Side windows and a sky reflection along the flank.
    QPainterPath glass;
    glass.moveTo(base + QPointF(-cw * 0.24, -ch * 0.66));
    glass.cubicTo(base + QPointF(-cw * 0.17, -ch * 0.98), base + QPointF(cw * 0.08, -ch * 1.0), base + QPointF(cw * 0.17, -ch * 0.66));
    glass.closeSubpath();
    QLinearGradient tint(0, base.y() - ch, 0, base.y() - ch * 0.66);
    tint.setColorAt(0.0, QColor(0x70, 0x80, 0x98));
    tint.setColorAt(1.0, QColor(0x14, 0x18, 0x20));
    p.fillPath(glass, tint);
    p.fillRect(QRectF(base.x() - cw * 0.46, base.y() - ch * 0.47, cw * 0.92, 1.0), QColor(255, 255, 255, 110));
    // Wheels: tyres, and rims blurred into discs by their spin.
    for (double wx : {-0.31, 0.31}) {
        const QPointF c = base + QPointF(cw * wx, -ch * 0.05);
        const double r = ch * 0.32;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x12, 0x12, 0x14));
        p.drawEllipse(c, r, r);
        QRadialGradient rim(c, r * 0.68);
        rim.setColorAt(0.0, QColor(0x2a, 0x2c, 0x30));
        rim.setColorAt(0.25, QColor(0x50, 0x52, 0x58));
        rim.setColorAt(0.85, QColor(0x8a, 0x8e, 0x96));
        rim.setColorAt(1.0, QColor(0x30, 0x32, 0x36));
        p.setBrush(rim);
        p.drawEllipse(c, r * 0.68, r * 0.68);
    }
    // Speed streaks off the tail.
    for (int i = 0; i < 6; ++i) {
        const double y = base.y() - ch * (0.15 + i * 0.15);
        QLinearGradient streak(0, 0, base.x() - cw * 0.5, 0);
        streak.setColorAt(0.0, QColor(255, 255, 255, 0));
        streak.setColorAt(1.0, QColor(255, 255, 255, 60));
        p.fillRect(QRectF(base.x() - cw * 0.5 - w * 0.25 - i * 4, y, w * 0.25, 1), streak);
    }
    p.end();
    PrintFinish(photo, seed + 2);
    return photo;
}

namespace {

// A printed close-up of an engine under the flash: chrome trumpets, a ribbed
// red rocker cover and hoses in a dark bay.
QImage PhotoEngine(QSize size, uint32_t seed) {
    const double w = size.width(), h = size.height();
    QImage photo(size, QImage::Format_ARGB32_Premultiplied);
    photo.fill(QColor(0x16, 0x16, 0x1a));
    Modulate(photo, photo.rect(), [&](int x, int y) { return (Fbm(x / 12.0f, y / 12.0f, 3, seed) - 0.5f) * 18.0f; });
    QPainter p(&photo);
    p.setRenderHint(QPainter::Antialiasing);
    // Hoses looping across the back of the bay.
    for (int i = 0; i < 2; ++i) {
        QPainterPath hose;
        hose.moveTo(-10, h * (0.12 + i * 0.1));
        hose.cubicTo(w * 0.3, h * (0.02 + i * 0.2), w * 0.6, h * (0.3 - i * 0.1), w + 10, h * (0.1 + i * 0.12));
        p.setPen(QPen(QColor(0x08, 0x08, 0x0a), 9 - i * 2, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(hose);
        p.setPen(QPen(QColor(0x5a, 0x5a, 0x62), 1.5));
        p.drawPath(hose.translated(0, -2.5));
    }
    p.setPen(Qt::NoPen);
    // The rocker cover, ribbed, with its bolts.
    const QRectF cover(w * 0.07, h * 0.58, w * 0.86, h * 0.3);
    QLinearGradient red(0, cover.top(), 0, cover.bottom());
    red.setColorAt(0.0, QColor(0xf0, 0x68, 0x50));
    red.setColorAt(0.25, QColor(0xc8, 0x2c, 0x1c));
    red.setColorAt(1.0, QColor(0x48, 0x0c, 0x08));
    p.setBrush(red);
    p.drawRoundedRect(cover, 6, 6);
    for (double x = cover.left() + 10; x < cover.right() - 8; x += 7) {
        p.fillRect(QRectF(x, cover.top() + 5, 2.2, cover.height() - 10), QColor(0x30, 0x06, 0x04, 120));
        p.fillRect(QRectF(x + 2.2, cover.top() + 5, 1, cover.height() - 10), QColor(255, 200, 180, 70));
    }
    for (double fx : {0.05, 0.95}) {
        const QPointF c(cover.left() + cover.width() * fx, cover.center().y());
        QRadialGradient bolt(c - QPointF(1, 1), 4);
        bolt.setColorAt(0.0, QColor(0xff, 0xff, 0xff));
        bolt.setColorAt(1.0, QColor(0x50, 0x52, 0x58));
        p.setBrush(bolt);
        p.drawEllipse(c, 3.2, 3.2);
    }
    // Intake trumpets in a row above it.
    for (int i = 0; i < 4; ++i) {
        const QPointF c(w * (0.2 + i * 0.2), h * 0.4);
        const double rad = w * 0.078;
        QRadialGradient chrome(c - QPointF(rad * 0.45, rad * 0.45), rad * 1.3);
        chrome.setColorAt(0.0, QColor(0xff, 0xff, 0xfa));
        chrome.setColorAt(0.35, QColor(0xa8, 0xac, 0xb4));
        chrome.setColorAt(0.7, QColor(0x3a, 0x3c, 0x42));
        chrome.setColorAt(1.0, QColor(0x8a, 0x8e, 0x96));
        p.setBrush(chrome);
        p.drawEllipse(c, rad, rad * 0.9);
        QRadialGradient mouth(c + QPointF(0, rad * 0.1), rad * 0.6);
        mouth.setColorAt(0.0, QColor(0x02, 0x02, 0x03));
        mouth.setColorAt(1.0, QColor(0x22, 0x22, 0x26));
        p.setBrush(mouth);
        p.drawEllipse(c + QPointF(0, rad * 0.06), rad * 0.58, rad * 0.5);
    }
    // The flash: bright in the middle, falling away to the corners.
    QRadialGradient flash(QPointF(w * 0.42, h * 0.35), w * 0.8);
    flash.setColorAt(0.0, QColor(255, 255, 255, 40));
    flash.setColorAt(0.5, QColor(0, 0, 0, 0));
    flash.setColorAt(1.0, QColor(0, 0, 0, 140));
    p.fillRect(photo.rect(), flash);
    p.end();
    PrintFinish(photo, seed + 1);
    return photo;
}

// Lines of body text too small to read: grey bars with ragged ends, and a
// paragraph break now and then.
void PaintColumn(QPainter& p, const QRectF& r, uint32_t seed, int alpha) {
    Rng rng(seed);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(kInk.red(), kInk.green(), kInk.blue(), alpha));
    int sinceBreak = 0;
    for (double y = r.top(); y + 2.2 <= r.bottom(); y += 6.4) {
        const bool last = sinceBreak > 4 && rng.Uniform() < 0.16;
        const double indent = sinceBreak == 0 ? 6 : 0;
        const double len = last ? r.width() * rng.Uniform(0.25, 0.7) : r.width() - rng.Uniform(0, 3);
        // Words: short gaps break each line into pieces.
        double x = r.left() + indent;
        while (x < r.left() + len - 2) {
            const double w = std::min(rng.Uniform(6, 22), r.left() + len - x);
            p.drawRect(QRectF(x, y, w, 2.2));
            x += w + 2.4;
        }
        sinceBreak = last ? 0 : sinceBreak + 1;
        if (last) y += 3;
    }
}

// A headline: two lines of heavy words, printed too soft to make out a letter.
void PaintHeadline(QPainter& p, const QRectF& r, double firstLen, double secondLen, uint32_t seed) {
    Rng rng(seed);
    p.setPen(Qt::NoPen);
    const double h = r.height() * 0.36;
    for (int line = 0; line < 2; ++line) {
        const double y = r.top() + line * h * 1.4;
        const double end = r.left() + r.width() * (line == 0 ? firstLen : secondLen);
        double x = r.left();
        while (x < end - 4) {
            const double wordW = std::min(rng.Uniform(h * 1.6, h * 4.2), end - x);
            // Letters rise and fall a little inside each word.
            for (double lx = x; lx < x + wordW - 0.5; lx += h * 0.42) {
                const double lw = std::min(h * 0.36, x + wordW - lx);
                const double rise = rng.Uniform() < 0.25 ? h * 0.22 : 0;
                p.setBrush(QColor(kInk.red(), kInk.green(), kInk.blue(), 120));
                p.drawRoundedRect(QRectF(lx, y + h * 0.2 - rise, lw, h * 0.8 + rise), 1.2, 1.2);
            }
            x += wordW + h * 0.55;
        }
    }
}

void PaintMasthead(QPainter& p, const QRectF& box) {
    const QPainterPath word = MastheadPath(box);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Printed as a red word with a black offset shadow.
    p.fillPath(word.translated(2.2, 2.2), kInk);
    p.setPen(QPen(kPrintRed, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kPrintRed);
    p.drawPath(word);
    // A thin paper-white line through the letters, the logotype's speed stripe.
    p.setClipPath(word);
    p.fillRect(QRectF(box.left() - 10, box.center().y() + 2, box.width() + 20, 2.2), QColor(0xf2, 0xec, 0xe0));
    p.restore();
}

void PaintCoffeeRing(QImage& img, QPointF c, double radius) {
    QImage stain = Canvas(kW, kH);
    {
        QPainter p(&stain);
        p.setRenderHint(QPainter::Antialiasing);
        // The dried rim is darkest, the inside barely tinted; the ring is not
        // quite closed where the cup was lifted at an angle.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x7a, 0x4a, 0x20, 26));
        p.drawEllipse(c, radius, radius);
        QPen rim(QColor(0x6a, 0x36, 0x12, 130), 2.6, Qt::SolidLine, Qt::RoundCap);
        p.setPen(rim);
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius), 70 * 16, 300 * 16);
        rim.setWidthF(1.2);
        rim.setColor(QColor(0x6a, 0x36, 0x12, 90));
        p.setPen(rim);
        p.drawArc(QRectF(c.x() - radius + 1.8, c.y() - radius + 1.2, 2 * radius - 3, 2 * radius - 3), 120 * 16, 200 * 16);
        // A second, fainter ring where the cup was set down before.
        const QPointF c2 = c + QPointF(-radius * 0.55, radius * 0.35);
        rim.setWidthF(1.8);
        rim.setColor(QColor(0x6a, 0x36, 0x12, 60));
        p.setPen(rim);
        p.drawArc(QRectF(c2.x() - radius, c2.y() - radius, 2 * radius, 2 * radius), 150 * 16, 150 * 16);
    }
    Blur(stain, 1);
    QPainter p(&img);
    p.setCompositionMode(QPainter::CompositionMode_Multiply);
    // Multiply keeps the paper's fibres showing through the stain.
    QImage tinted = Canvas(kW, kH);
    tinted.fill(Qt::white);
    {
        QPainter t(&tinted);
        t.drawImage(0, 0, stain);
    }
    p.drawImage(0, 0, tinted);
}

void PaintLampLight(QImage& img) {
    QPainter p(&img);
    // Warm pool from the desk lamp behind the desk; the far corners sink into dark.
    // Multiplying by the lamp's colour tints the paper warm and lets it fall
    // off into shadow away from the lamp.
    QRadialGradient lamp(kLamp, kLampReach);
    lamp.setColorAt(0.0, QColor(0xff, 0xf4, 0xe0));
    lamp.setColorAt(0.4, QColor(0xf6, 0xe6, 0xcc));
    lamp.setColorAt(0.75, QColor(0xc4, 0xac, 0x90));
    lamp.setColorAt(1.0, QColor(0x6a, 0x58, 0x48));
    p.setCompositionMode(QPainter::CompositionMode_Multiply);
    p.fillRect(img.rect(), lamp);
    // The hot spot right under the shade.
    p.setCompositionMode(QPainter::CompositionMode_Screen);
    QRadialGradient hot(kLamp + QPointF(60, 80), 300);
    hot.setColorAt(0.0, QColor(0x40, 0x30, 0x18));
    hot.setColorAt(1.0, QColor(0, 0, 0));
    p.fillRect(img.rect(), hot);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    QRadialGradient vignette(QPointF(kW / 2.0, kH / 2.0), kW * 0.7);
    vignette.setColorAt(0.0, QColor(0, 0, 0, 0));
    vignette.setColorAt(0.75, QColor(0x08, 0x04, 0x02, 40));
    vignette.setColorAt(1.0, QColor(0x08, 0x04, 0x02, 150));
    p.fillRect(img.rect(), vignette);
}

// The news page lying open on the desk: a right-hand page, its binding at the
// left edge, with the section's header, room for the news, a photograph and
// a column below it, and a blank foot where the buttons sit.
QImage PaintNewsPage() {
    const QRect page = layout::kPage;
    const int m = kPageMargin;
    QImage img = Canvas(page.width() + 2 * m, page.height() + 2 * m);
    const QRectF sheet(m, m, page.width(), page.height());
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // The block of pages under the open one shows along the outer edges.
        for (int i = 4; i >= 1; --i) {
            const QRectF under = sheet.translated(i * 0.9, i * 0.8);
            p.fillRect(under, QColor(0xc8, 0xc0, 0xb0));
            p.setPen(QPen(QColor(0x80, 0x78, 0x6a, 120), 0.6));
            p.drawRect(under);
        }
        p.fillRect(sheet, QColor(0xf0, 0xea, 0xdd));
    }
    // Paper: fibres and a faint cloudiness of cheap magazine stock.
    Modulate(img, sheet.toRect(), [](int x, int y) {
        return (Fbm(x / 50.0f, y / 50.0f, 3, 95) - 0.5f) * 8.0f + (ValueNoise(x / 1.5f, y / 5.0f, 96) - 0.5f) * 5.0f +
               (Rand01(x, y, 97) - 0.5f) * 4.0f;
    });

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // From the page's own corner to the desk's places.
    const QPointF origin(m - page.x(), m - page.y());
    auto at = [&](const QRect& r) { return QRectF(r).translated(origin); };

    // Header: the masthead, the red section tab and a double rule.
    const QRectF header = at(layout::kPageHeader);
    PaintMasthead(p, QRectF(header.left(), header.top() + 2, 176, 28));
    const QRectF tab(header.right() - 112, header.top() + 2, 112, 26);
    p.fillRect(tab, kPrintRed);
    p.setPen(QColor(0xf6, 0xf0, 0xe4));
    QFont tabFont = UiFont(15, true);
    tabFont.setLetterSpacing(QFont::AbsoluteSpacing, 2.5);
    p.setFont(tabFont);
    p.drawText(tab, Qt::AlignCenter, QStringLiteral("UUTISET"));
    p.fillRect(QRectF(header.left(), header.bottom() - 8, header.width(), 3), kInk);
    p.fillRect(QRectF(header.left(), header.bottom() - 3, header.width(), 1), kInk);

    // Under the news: a rule, then the photograph with its caption and the column.
    const QRectF news = at(layout::kNews);
    p.fillRect(QRectF(news.left(), news.bottom() + 6, news.width(), 1.2), QColor(kInk.red(), kInk.green(), kInk.blue(), 150));
    const QRectF photo = at(layout::kPagePhoto);
    p.drawImage(photo.topLeft(), PhotoCar(photo.size().toSize(), false, 121));
    p.setPen(QPen(QColor(0x20, 0x1c, 0x18, 90), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(photo);
    const double footTop = at(layout::kSalesButton).top() - 10;
    PaintColumn(p, QRectF(photo.left(), photo.bottom() + 8, photo.width(), 16), 122, 90);
    PaintColumn(p, QRectF(photo.left(), photo.bottom() + 30, photo.width(), footTop - photo.bottom() - 36), 123, 62);
    const QRectF column = at(layout::kPageColumn);
    PaintHeadline(p, QRectF(column.left(), column.top(), column.width(), 26), 0.95, 0.55, 124);
    const QRectF engine(column.left(), column.top() + 40, column.width(), 74);
    p.drawImage(engine.topLeft(), PhotoEngine(engine.size().toSize(), 125));
    PaintColumn(p, QRectF(column.left(), engine.bottom() + 8, column.width(), footTop - engine.bottom() - 14), 126, 62);
    p.fillRect(QRectF(column.left() - 6.5, column.top(), 0.8, footTop - column.top() - 6),
               QColor(kInk.red(), kInk.green(), kInk.blue(), 70));
    // The foot: a hairline, and the folio at the outer corner.
    p.fillRect(QRectF(news.left(), footTop, news.width(), 0.8), QColor(kInk.red(), kInk.green(), kInk.blue(), 90));
    p.fillRect(QRectF(news.right() - 12, sheet.bottom() - 10, 12, 3), QColor(kInk.red(), kInk.green(), kInk.blue(), 120));

    // The binding: the page rises out of a shadow at its left edge and curls
    // down a little at the outer one.
    QLinearGradient fold(sheet.left(), 0, sheet.right(), 0);
    fold.setColorAt(0.0, QColor(0, 0, 0, 120));
    fold.setColorAt(0.012, QColor(0, 0, 0, 60));
    fold.setColorAt(0.05, QColor(0, 0, 0, 0));
    fold.setColorAt(0.1, QColor(255, 250, 240, 24));
    fold.setColorAt(0.18, QColor(255, 250, 240, 0));
    fold.setColorAt(0.96, QColor(0, 0, 0, 0));
    fold.setColorAt(1.0, QColor(0, 0, 0, 50));
    p.fillRect(sheet, fold);
    return img;
}

// Last weeks' issues under the new one: only their edges and a corner show.
void PaintBackIssues(QImage& img) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF cover(layout::kCover);
    const struct {
        double turn, dx, dy;
        QColor paper, band;
    } issues[] = {
        {7.0, 10, 6, QColor(0xd8, 0xd2, 0xc4), QColor(0x1c, 0x4e, 0x9a)},
        {-9.5, -6, 14, QColor(0xe4, 0xde, 0xd0), QColor(0xd0, 0x8a, 0x16)},
    };
    for (const auto& issue : issues) {
        p.save();
        p.translate(cover.center() + QPointF(issue.dx, issue.dy));
        p.rotate(issue.turn);
        const QRectF sheet(-cover.width() / 2, -cover.height() / 2, cover.width(), cover.height());
        DrawSoftShadow(p, sheet, 2, 8, 90, 5);
        p.fillRect(sheet, issue.paper);
        // The top of a cover: its masthead band, and a photograph's dark edge.
        p.fillRect(QRectF(sheet.left(), sheet.top(), sheet.width(), 54), issue.band);
        p.fillRect(QRectF(sheet.left(), sheet.top() + 54, sheet.width(), sheet.height() - 54),
                   QColor(0x3a, 0x40, 0x4c));
        QLinearGradient light(sheet.topLeft(), sheet.bottomRight());
        light.setColorAt(0.0, QColor(255, 255, 255, 40));
        light.setColorAt(1.0, QColor(0, 0, 0, 60));
        p.fillRect(sheet, light);
        p.restore();
    }
}

// A yellow pencil lying on the desk below the cover, its point to the page.
void PaintPencil(QImage& img) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(70, 548);
    p.rotate(-6);
    const double len = 210, r = 5.5;
    // Shadow on the desk.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRoundedRect(QRectF(4, -r + 6, len + 26, 2 * r), r, r);
    // The painted body with its facets, the brass ferrule and the rubber.
    QLinearGradient body(0, -r, 0, r);
    body.setColorAt(0.0, QColor(0xff, 0xe0, 0x6a));
    body.setColorAt(0.35, QColor(0xf2, 0xb8, 0x1c));
    body.setColorAt(0.5, QColor(0xc8, 0x8a, 0x0c));
    body.setColorAt(0.65, QColor(0xf0, 0xb0, 0x18));
    body.setColorAt(1.0, QColor(0x8a, 0x5a, 0x06));
    p.fillRect(QRectF(0, -r, len, 2 * r), body);
    QLinearGradient brass(0, -r, 0, r);
    brass.setColorAt(0.0, QColor(0xf8, 0xec, 0xb0));
    brass.setColorAt(0.5, QColor(0xb0, 0x90, 0x40));
    brass.setColorAt(1.0, QColor(0x60, 0x48, 0x18));
    p.fillRect(QRectF(-16, -r, 16, 2 * r), brass);
    for (int i = 1; i < 4; ++i) p.fillRect(QRectF(-16 + i * 4, -r, 1, 2 * r), QColor(0x50, 0x3c, 0x10, 120));
    QLinearGradient rubber(0, -r, 0, r);
    rubber.setColorAt(0.0, QColor(0xf0, 0x8a, 0x88));
    rubber.setColorAt(1.0, QColor(0x90, 0x3a, 0x3a));
    p.setBrush(rubber);
    p.drawRoundedRect(QRectF(-30, -r, 16, 2 * r), 3, 3);
    // The sharpened end: bare wood, then the lead.
    QPainterPath wood;
    wood.moveTo(len, -r);
    wood.lineTo(len + 24, -1.2);
    wood.lineTo(len + 24, 1.2);
    wood.lineTo(len, r);
    wood.closeSubpath();
    QLinearGradient cut(0, -r, 0, r);
    cut.setColorAt(0.0, QColor(0xf4, 0xd8, 0xa8));
    cut.setColorAt(1.0, QColor(0xa8, 0x80, 0x50));
    p.setBrush(cut);
    p.drawPath(wood);
    QPainterPath lead;
    lead.moveTo(len + 17, -1.7);
    lead.lineTo(len + 27, 0);
    lead.lineTo(len + 17, 1.7);
    lead.closeSubpath();
    p.setBrush(QColor(0x2a, 0x2a, 0x2e));
    p.drawPath(lead);
}

}  // namespace

QPainterPath MastheadPath(const QRectF& box) {
    QFont font = UiFont(48, true, true);
    font.setLetterSpacing(QFont::PercentageSpacing, 94);
    QPainterPath word;
    word.addText(0, 0, font, QStringLiteral("Rorazuzavozidu"));
    // Heavier slant and tighter set than the plain face, like a magazine logotype.
    word = QTransform().shear(-0.16, 0).map(word);
    const QRectF wb = word.boundingRect();
    const double scale = std::min(box.width() / wb.width(), box.height() / wb.height());
    return QTransform()
        .translate(box.left(), box.center().y())
        .scale(scale * 1.0, scale * 1.08)
        .translate(-wb.left(), -wb.center().y())
        .map(word);
}

QImage Magazine() {
    QImage img(kW, kH, QImage::Format_ARGB32_Premultiplied);
    PaintDesk(img);
    PaintCoffeeRing(img, QPointF(58, 36), 34);
    PaintBackIssues(img);
    PaintPencil(img);

    const QImage page = PaintNewsPage();
    const QPoint at = layout::kPage.topLeft() - QPoint(kPageMargin, kPageMargin);
    {
        // Soft shadow of the page on the desk, thrown away from the lamp.
        QImage shadow = Canvas(kW, kH);
        {
            QPainter s(&shadow);
            s.drawImage(at + QPoint(6, 10), page);
            s.setCompositionMode(QPainter::CompositionMode_SourceIn);
            s.fillRect(shadow.rect(), QColor(0, 0, 0, 190));
        }
        Blur(shadow, 6);
        QPainter p(&img);
        p.drawImage(0, 0, shadow);
        p.drawImage(at, page);
    }
    PaintLampLight(img);
    Grain(img, img.rect(), 2.0f, 98);
    return img;
}

}  // namespace assetgen::art::backdrop
