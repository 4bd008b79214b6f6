/*
 * Implements the shared picture helpers: a lattice hash feeding value noise and its octave sum, a
 * fixed-seed generator, pixel passes for grain, brushing and box blur, metal gradients, and the
 * hub's panel, label, title-word and supersampling painters. Noise and Rng keep no global state,
 * so a pixel's value depends only on its coordinates and seed. The public QPainter helpers wrap
 * their work in save and restore. The pixel passes write straight into a premultiplied QImage such
 * as one from Canvas.
 */
#include "common/paint.h"

#include <QPainter>
#include <QString>

#include <cmath>
#include <cstdio>
#include <vector>

namespace assetgen::paint {

QFont UiFont(int pixelSize, bool bold, bool italic) {
    // A pixel size, not a point size, keeps text the same height in the image whatever the
    // screen's resolution.
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setItalic(italic);
    f.setStyleStrategy(QFont::PreferAntialias);
    f.setHintingPreference(QFont::PreferVerticalHinting);
    return f;
}

// Pure function of x, y and seed, so the same lattice point always gives the same value; the
// shifts and multiplies spread each input bit across the result.
uint32_t Hash(int x, int y, uint32_t seed) {
    uint32_t h = seed * 0x9E3779B1u ^ static_cast<uint32_t>(x) * 0x85EBCA77u ^
                 static_cast<uint32_t>(y) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

// The low 24 bits are divided by their largest value, so the result lies in 0..1 with both ends
// reachable.
float Rand01(int x, int y, uint32_t seed) { return (Hash(x, y, seed) & 0xFFFFFF) / float(0xFFFFFF); }

float ValueNoise(float x, float y, uint32_t seed) {
    // floor, not truncation, keeps negative coordinates on the correct cell: x = -0.25 gives ix =
    // -1 and tx = 0.75.
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    float tx = x - fx, ty = y - fy;
    // Smoothstep easing; at tx = 0.5 it stays 0.5, and it flattens to zero slope at the cell edges
    // so the cells join without creases.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    const float a = Rand01(ix, iy, seed), b = Rand01(ix + 1, iy, seed);
    const float c = Rand01(ix, iy + 1, seed), d = Rand01(ix + 1, iy + 1, seed);
    // Bilinear blend of the four corner values: first along x on both rows, then between the rows
    // along y.
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

float Fbm(float x, float y, int octaves, uint32_t seed) {
    float sum = 0, amp = 0.5f, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        // Each octave offsets the seed by 101, so its lattice does not line up with the previous
        // one.
        sum += amp * ValueNoise(x, y, seed + 101u * i);
        norm += amp;
        x *= 2.03f;
        y *= 2.03f;
        amp *= 0.5f;
    }
    // norm is the sum of the amplitudes used, 0.875 for three octaves, so the result stays in
    // 0..1; octaves must be at least 1.
    return sum / norm;
}

uint64_t Rng::Next() {
    // The state advances by a fixed step on each call, and the mixing below turns that counter
    // into well-spread bits (the splitmix64 step).
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The top 53 bits are scaled into [0, 1), so hi itself is never returned.
double Rng::Uniform(double lo, double hi) { return lo + (hi - lo) * ((Next() >> 11) * (1.0 / 9007199254740992.0)); }

// Both ends are included: Int(1, 6) takes the remainder by 6 and adds 1.
int Rng::Int(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<uint64_t>(hi - lo + 1)); }

void Grain(QImage& img, QRect area, float amount, uint32_t seed) {
    // The field gives a value from -amount to +amount, and Modulate scales it by each pixel's
    // alpha.
    Modulate(img, area, [&](int x, int y) { return (Rand01(x, y, seed) * 2 - 1) * amount; });
}

void Brush(QImage& img, QRect area, float amount, uint32_t seed) {
    Modulate(img, area, [&](int x, int y) {
        // Long in x, one pixel in y: the look of a fine abrasive pulled sideways.
        const float streak = ValueNoise(x / 37.0f, y * 1.0f, seed) * 0.65f + ValueNoise(x / 9.0f, y * 1.0f, seed + 7) * 0.35f;
        // The noise's 0..1 is shifted to -amount..amount, and a per-pixel jitter of a quarter
        // amount either way keeps the streaks from looking smooth.
        return (streak * 2 - 1) * amount + (Rand01(x, y, seed + 3) - 0.5f) * amount * 0.5f;
    });
}

namespace {
void BlurLine(QRgb* data, int count, int stride, int radius, std::vector<QRgb>& tmp) {
    // The line is copied out first, so the running sum reads the original values while the line is
    // overwritten in place.
    tmp.resize(count);
    for (int i = 0; i < count; ++i) tmp[i] = data[i * stride];
    const int window = 2 * radius + 1;
    int sa = 0, sr = 0, sg = 0, sb = 0;
    // Reads past either end repeat the edge pixel, so borders do not darken toward transparent.
    auto at = [&](int i) { return tmp[std::clamp(i, 0, count - 1)]; };
    for (int i = -radius; i <= radius; ++i) {
        const QRgb c = at(i);
        sa += qAlpha(c), sr += qRed(c), sg += qGreen(c), sb += qBlue(c);
    }
    for (int i = 0; i < count; ++i) {
        // With radius 2 the window is 5, and each output is the truncated mean of five pixels; the
        // sum then slides one pixel by adding the incoming pixel and dropping the outgoing one.
        data[i * stride] = qRgba(sr / window, sg / window, sb / window, sa / window);
        const QRgb out = at(i - radius), in = at(i + radius + 1);
        sa += qAlpha(in) - qAlpha(out);
        sr += qRed(in) - qRed(out);
        sg += qGreen(in) - qGreen(out);
        sb += qBlue(in) - qBlue(out);
    }
}
}  // namespace

void Blur(QImage& img, int radius) {
    if (radius <= 0) return;
    const int w = img.width(), h = img.height();
    auto* bits = reinterpret_cast<QRgb*>(img.bits());
    // Stride is counted in 32-bit pixels, which holds only for four-byte formats.
    const int stride = img.bytesPerLine() / 4;
    std::vector<QRgb> tmp;
    // Each pass blurs every row and then every column.
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) BlurLine(bits + y * stride, w, 1, radius, tmp);
        for (int x = 0; x < w; ++x) BlurLine(bits + x, h, stride, radius, tmp);
    }
}

QImage Canvas(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

const Metal kGold{QColor(0x6a, 0x45, 0x05), QColor(0xd8, 0xa2, 0x26), QColor(0xff, 0xf0, 0xb0)};
const Metal kSilver{QColor(0x55, 0x5c, 0x6a), QColor(0xbc, 0xc3, 0xcf), QColor(0xff, 0xff, 0xff)};
const Metal kBronze{QColor(0x52, 0x2a, 0x10), QColor(0xb0, 0x68, 0x33), QColor(0xff, 0xcf, 0x9c)};
// Only chrome sets mirror, which switches Cylinder to its banded stops.
const Metal kChrome{QColor(0x26, 0x2d, 0x3a), QColor(0x8e, 0x9b, 0xb0), QColor(0xff, 0xff, 0xff), true};

QLinearGradient Cylinder(const Metal& m, qreal x0, qreal x1) {
    QLinearGradient g(x0, 0, x1, 0);
    // Mirror stops alternate light and dark bands across the width instead of a single highlight.
    if (m.mirror) {
        g.setColorAt(0.0, m.dark);
        g.setColorAt(0.16, m.light);
        g.setColorAt(0.30, m.mid);
        g.setColorAt(0.48, m.dark);
        g.setColorAt(0.62, m.mid);
        g.setColorAt(0.86, m.light.darker(115));
        g.setColorAt(1.0, m.dark);
        return g;
    }
    g.setColorAt(0.0, m.dark);
    g.setColorAt(0.14, m.mid);
    // The highlight sits at 0.32, left of centre, and the far edge is darkened past `dark`.
    g.setColorAt(0.32, m.light);
    g.setColorAt(0.50, m.mid);
    g.setColorAt(0.82, m.dark);
    g.setColorAt(1.0, m.dark.darker(130));
    return g;
}

QLinearGradient Sheen(const Metal& m, const QRectF& r) {
    // Runs top-left to bottom-right of `r`, with the bright stop a third of the way along.
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0.0, m.mid);
    g.setColorAt(0.30, m.light);
    g.setColorAt(0.45, m.mid);
    g.setColorAt(0.80, m.dark);
    g.setColorAt(1.0, m.mid.darker(140));
    return g;
}

void DrawSoftShadow(QPainter& p, const QRectF& r, qreal radius, int spread, int alpha, qreal dy) {
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = spread; i >= 1; --i) {
        // Outer rings are drawn first and faintest. With spread 6 and alpha 110 the divisor is 22,
        // so alpha runs from 5 at i = 6 up to 30 at i = 1, and the overlapping rings stack toward
        // the middle.
        const int a = alpha * (spread - i + 1) / (spread * (spread + 1) / 2 + 1);
        p.setBrush(QColor(0, 0, 0, a));
        p.drawRoundedRect(r.adjusted(-i, -i + dy, i, i + dy), radius + i, radius + i);
    }
    p.restore();
}

namespace {

// The short amber tab on a panel's top edge, fading out to the right.
void DrawPanelTab(QPainter& p, const QRectF& r) {
    // The gradient spans x + 10 to x + 46, the same 36 px as the tab, so the tab fades to clear
    // exactly at its right end.
    p.setPen(Qt::NoPen);
    QLinearGradient tab(r.left() + 10, 0, r.left() + 46, 0);
    tab.setColorAt(0.0, kAmber);
    tab.setColorAt(1.0, WithAlpha(kAmber, 0));
    p.setBrush(tab);
    p.drawRoundedRect(QRectF(r.left() + 10, r.top() - 0.5, 36, 2.5), 1.2, 1.2);
}

}  // namespace

void DrawPanel(QPainter& p, const QRectF& r, bool accent) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The shadow is painted first so the panel body covers its inner part.
    DrawSoftShadow(p, r, 6, 6, 110, 2);
    // The half-pixel inset centres the 1 px border on pixel centres, so it stays sharp.
    const QRectF box = r.adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    // Alpha 217 of 255 gives the roughly 85% opacity the header describes.
    fill.setColorAt(0.0, QColor(0x24, 0x2b, 0x39, 217));
    fill.setColorAt(0.35, QColor(0x1f, 0x25, 0x31, 217));
    fill.setColorAt(1.0, QColor(0x1a, 0x1f, 0x2a, 217));
    p.setPen(QPen(kBorder, 1));
    p.setBrush(fill);
    p.drawRoundedRect(box, 6, 6);
    // A faint lit lip along the top edge.
    QLinearGradient lip(r.left(), 0, r.right(), 0);
    lip.setColorAt(0.0, QColor(255, 255, 255, 0));
    lip.setColorAt(0.2, QColor(255, 255, 255, 26));
    lip.setColorAt(0.8, QColor(255, 255, 255, 26));
    lip.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(QPen(QBrush(lip), 1));
    p.drawLine(QPointF(r.left() + 6, r.top() + 1.5), QPointF(r.right() - 6, r.top() + 1.5));
    if (accent) DrawPanelTab(p, r);
    p.restore();
}

void DrawPanelFrame(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kBorder, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    DrawPanelTab(p, r);
    p.restore();
}

void DrawLabel(QPainter& p, const QRectF& box, const QString& text, const QFont& font, const QColor& color,
               const QColor& emboss, qreal embossDy) {
    p.save();
    p.setFont(font);
    // The emboss copy goes underneath, offset by embossDy; a fully transparent emboss colour skips
    // it.
    if (emboss.alpha() > 0) {
        p.setPen(emboss);
        p.drawText(box.translated(0, embossDy), Qt::AlignCenter, text);
    }
    p.setPen(color);
    p.drawText(box, Qt::AlignCenter, text);
    p.restore();
}

bool Save(const QImage& img, const std::filesystem::path& file, int jpegQuality) {
    const QString name = QString::fromStdString(file.string());
    // Only a lowercase ".jpg" extension picks JPEG; every other name is written as PNG.
    const bool jpeg = file.extension() == ".jpg";
    // Converting to RGB32 drops alpha before JPEG encoding, since that format keeps none.
    const bool ok = jpeg ? img.convertToFormat(QImage::Format_RGB32).save(name, "JPG", jpegQuality)
                         : img.save(name, "PNG");
    if (!ok) std::fprintf(stderr, "kuvan tallennus epäonnistui: %s\n", file.string().c_str());
    return ok;
}


void DrawTitleWord(QImage& img, const QPainterPath& text, const qreal (&streakStarts)[3], qreal scale) {
    const QRectF placed = text.boundingRect();
    const qreal k = scale;
    // The glow is painted on its own canvas so the blur spreads only the letters' colour, before
    // the glow goes under the streaks and letters.
    QImage glow = Canvas(img.width(), img.height());
    {
        QPainter g(&glow);
        g.setRenderHint(QPainter::Antialiasing);
        // Scales above 1.1 get a denser glow and a wider blur radius.
        g.fillPath(text, QColor(0xff, 0x90, 0x10, k > 1.1 ? 200 : 170));
    }
    Blur(glow, k > 1.1 ? 4 : 3);

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawImage(0, 0, glow);
    // Streaks: thick where they meet the letters, fading into nothing.
    const qreal inset = 5 * k;
    // Streaks run at the word's top, middle and bottom, inset by 5 px times the scale.
    const qreal ys[] = {placed.top() + inset, placed.center().y() + 0.5, placed.bottom() - inset};
    for (int i = 0; i < 3; ++i) {
        const qreal y = ys[i];
        // The end x moves left by 0.2 px for each pixel down from the top, following the letters'
        // slant.
        const qreal xe = placed.left() + inset + 1 - (y - placed.top()) * 0.2;
        QPainterPath s;
        s.moveTo(streakStarts[i], y);
        s.lineTo(xe, y - 1.3 * k);
        s.lineTo(xe, y + 1.3 * k);
        s.closeSubpath();
        QLinearGradient sg(streakStarts[i], 0, xe, 0);
        sg.setColorAt(0.0, WithAlpha(kAmber, 0));
        // The middle streak ends in red and the outer two in amber.
        sg.setColorAt(1.0, i == 1 ? kRed : kAmber);
        p.fillPath(s, sg);
    }
    const qreal drop = 1.2 * k;
    // The translate is undone before the gradient fill, so only the black shadow sits offset.
    p.translate(drop, drop);
    p.fillPath(text, QColor(0, 0, 0, 200));
    p.translate(-drop, -drop);
    QLinearGradient fill(0, placed.top(), 0, placed.bottom());
    fill.setColorAt(0.0, QColor(0xff, 0xe6, 0xa6));
    fill.setColorAt(0.45, QColor(0xf7, 0xb0, 0x36));
    fill.setColorAt(0.55, QColor(0xf0, 0x96, 0x1a));
    fill.setColorAt(1.0, QColor(0xd0, 0x5c, 0x0c));
    p.setPen(QPen(QColor(0x3a, 0x1a, 0x02), 0.9 * k));
    p.setBrush(fill);
    p.drawPath(text);
}

QImage Supersampled(int w, int h, int k, const std::function<void(QPainter&)>& paintFn) {
    QImage big = Canvas(w * k, h * k);
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // After scaling, paintFn draws in w by h coordinates: w 60, h 40 and k 4 paint a 240 by
        // 160 image that is smoothed back down to 60 by 40.
        p.scale(k, k);
        paintFn(p);
    }
    return big.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace assetgen::paint
