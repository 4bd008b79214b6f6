#pragma once
// Shared palette, fonts, noise and small drawing helpers for the game's pictures.
// Everything here is deterministic: the same build always draws the same pixels.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRectF>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>

class QPainter;

namespace assetgen::paint {

// The one palette every screen is drawn in.
inline const QColor kNight{0x14, 0x16, 0x1c};
inline const QColor kPanel{0x1e, 0x24, 0x30};
inline const QColor kBorder{0x3a, 0x44, 0x58};
inline const QColor kAmber{0xf5, 0xa6, 0x23};
inline const QColor kRed{0xe8, 0x41, 0x2c};
inline const QColor kText{0xf0, 0xf0, 0xf0};
inline const QColor kDimText{0x9a, 0xa3, 0xb5};

inline QColor WithAlpha(QColor c, int alpha) {
    c.setAlpha(alpha);
    return c;
}

QFont UiFont(int pixelSize, bool bold = true, bool italic = false);

// Integer lattice hash and smooth value noise (0..1) used for grain, mottling and brushing.
uint32_t Hash(int x, int y, uint32_t seed);
float Rand01(int x, int y, uint32_t seed);
float ValueNoise(float x, float y, uint32_t seed);
float Fbm(float x, float y, int octaves, uint32_t seed);

// A tiny fixed-seed generator for scattering things (stains, rivets, leaves).
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    uint64_t Next();
    double Uniform(double lo = 0.0, double hi = 1.0);
    int Int(int lo, int hi);  // inclusive

private:
    uint64_t state_;
};

// Adds a brightness offset (in 0..255 units, usually small) to each pixel of `area`.
// Works on premultiplied images; transparent pixels stay transparent.
template <class Field>
void Modulate(QImage& img, QRect area, Field field) {
    area = area.intersected(img.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb px = line[x];
            const int a = qAlpha(px);
            if (a == 0) continue;
            const int d = static_cast<int>(field(x, y) * a / 255.0f);
            const int r = std::clamp(qRed(px) + d, 0, a);
            const int g = std::clamp(qGreen(px) + d, 0, a);
            const int b = std::clamp(qBlue(px) + d, 0, a);
            line[x] = qRgba(r, g, b, a);
        }
    }
}

// Fine per-pixel grain of +-amount.
void Grain(QImage& img, QRect area, float amount, uint32_t seed);
// Horizontal brushing streaks, as on machined steel.
void Brush(QImage& img, QRect area, float amount, uint32_t seed);
// Separable box blur (three passes approximate a gaussian). Premultiplied ARGB only.
void Blur(QImage& img, int radius);

// A transparent premultiplied canvas.
QImage Canvas(int w, int h);

// A word in the logo's manner on `img`: amber letters in bold italic with a
// glow and a drop shadow, and three speed streaks that start at the given x
// positions and run into the letters. `text` is already placed; `scale` 1
// suits letters of about 22 px.
void DrawTitleWord(QImage& img, const QPainterPath& text, const qreal (&streakStarts)[3], qreal scale = 1.0);

// Metals for trophies and trim.
struct Metal {
    QColor dark, mid, light;
    bool mirror = false;  // chrome: hard reflected bands instead of a smooth roll-off
};
extern const Metal kGold, kSilver, kBronze, kChrome;
// Shading across a round object from x0 to x1, light falling from the upper left.
QLinearGradient Cylinder(const Metal& m, qreal x0, qreal x1);
// Shading for flat relief pieces: a diagonal sheen.
QLinearGradient Sheen(const Metal& m, const QRectF& r);

// Empty rounded panel of the hub look (~85% opaque, 1 px border, 6 px corners).
void DrawPanel(QPainter& p, const QRectF& r, bool accent = true);
// Just the panel's 1 px border and amber tab, round a box whose inside is
// painted otherwise (a lit stage, a picture frame).
void DrawPanelFrame(QPainter& p, const QRectF& r);
// Soft drop shadow under a rounded rectangle, drawn in steps.
void DrawSoftShadow(QPainter& p, const QRectF& r, qreal radius, int spread, int alpha, qreal dy);

// Text centred in a box with an optional offset shadow/emboss colour.
void DrawLabel(QPainter& p, const QRectF& box, const QString& text, const QFont& font,
               const QColor& color, const QColor& emboss, qreal embossDy);

bool Save(const QImage& img, const std::filesystem::path& file, int jpegQuality = 90);

// Small pictures are painted k times larger and scaled down, so thin lines,
// fins, springs and small text keep their shape instead of smearing into the
// pixel grid.
QImage Supersampled(int w, int h, int k, const std::function<void(QPainter&)>& paintFn);

}  // namespace assetgen::paint
