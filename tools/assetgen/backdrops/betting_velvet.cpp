// The betting screen's backdrop: deep red quilted velvet, as on the walls of
// an old betting parlour, with gilt buttons catching the light here and there.
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

#include "common/paint.h"
#include "backdrops/backdrop_art.h"

namespace assetgen::art::backdrop {

using namespace paint;

namespace {

// The quilting's diamond lattice: lines x/kCellW ± y/kCellH = whole numbers.
constexpr double kCellW = 128, kCellH = 92;
const QPointF kLight(300, 120);  // where the room's light falls warmest

double Lerp(double a, double b, double t) { return a + (b - a) * t; }

// Height of the padded cushion at (x, y): 1 in the middle of a diamond, 0 in
// the stitched seams, rounded like a pillow.
double Cushion(double x, double y) {
    const double u = x / kCellW + y / kCellH, v = x / kCellW - y / kCellH;
    const double fu = u - std::floor(u), fv = v - std::floor(v);
    return std::pow(std::sin(M_PI * fu) * std::sin(M_PI * fv), 0.45);
}

void PaintVelvet(QImage& img) {
    const double diag = std::hypot(kW / 2.0, kH / 2.0);
    for (int y = 0; y < kH; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < kW; ++x) {
            // Base dye: richest near the light, near black in the corners.
            const double d = std::hypot(x - kLight.x(), (y - kLight.y()) * 1.15) / (diag * 1.25);
            const double t = std::clamp(d, 0.0, 1.0);
            double r = Lerp(0x86, 0x2a, t), g = Lerp(0x14, 0x04, t), b = Lerp(0x12, 0x05, t);

            // The cushions, lit from the upper left; the middle of the screen is
            // quilted more shallowly so whatever stands there reads cleanly.
            const double cx = (x - kW / 2.0) / (kW / 2.0), cy = (y - kH * 0.55) / (kH / 2.0);
            const double depth = 0.55 + 0.45 * std::clamp(cx * cx + cy * cy, 0.0, 1.0);
            const double h = Cushion(x, y);
            const double hx = Cushion(x + 1.5, y) - Cushion(x - 1.5, y);
            const double hy = Cushion(x, y + 1.5) - Cushion(x, y - 1.5);
            const double lit = std::clamp(-(hx * 0.7 + hy * 0.7) * 9.0, -1.0, 1.0);
            const double slope = std::min(1.0, std::hypot(hx, hy) * 8.0);

            // Crushed velvet: the pile lies in patches that shine differently,
            // and it glows where the cushion turns away (velvet's grazing sheen).
            const double crush = Fbm(x / 58.0f, y / 40.0f, 4, 121);
            const double sheen = slope * (0.35 + 0.9 * crush) * depth;
            double k = 0.82 + (0.28 * lit + 0.18 * (h - 0.5)) * depth + (crush - 0.5) * 0.35;
            k *= 1.0 - 0.55 * std::pow(1.0 - h, 6.0) * depth;  // the seams sink into shadow
            k = std::max(k, 0.05);
            r = r * k + 70 * sheen;
            g = g * k + 18 * sheen;
            b = b * k + 16 * sheen;

            // Pile: fine speckle, a touch stronger than the image grain.
            const double n = (Rand01(x, y, 122) - 0.5) * 0.16 + 1.0;
            line[x] = qRgb(std::clamp(int(r * n), 0, 255), std::clamp(int(g * n), 0, 255), std::clamp(int(b * n), 0, 255));
        }
    }
}

// The gilt buttons in the quilting's crossings, sunk into the velvet.
void PaintButtons(QPainter& p) {
    p.setPen(Qt::NoPen);
    for (int i = -2; i < 20; ++i) {
        for (int j = -12; j < 12; ++j) {
            const QPointF c(kCellW * (i + j) / 2.0, kCellH * (i - j) / 2.0);
            if (c.x() < -10 || c.x() > kW + 10 || c.y() < -10 || c.y() > kH + 10) continue;
            const double near = std::hypot(c.x() - kLight.x(), c.y() - kLight.y());
            const double glow = std::clamp(1.0 - near / 700.0, 0.15, 1.0);
            QRadialGradient dimple(c, 15);
            dimple.setColorAt(0.0, QColor(0x10, 0, 0, 170));
            dimple.setColorAt(0.4, QColor(0x10, 0, 0, 60));
            dimple.setColorAt(1.0, QColor(0x10, 0, 0, 0));
            p.setBrush(dimple);
            p.drawEllipse(c, 15, 15);
            QRadialGradient gilt(c - QPointF(1.2, 1.2), 4.2);
            gilt.setColorAt(0.0, QColor(0xff, 0xf0, 0xb0, int(255 * glow)));
            gilt.setColorAt(0.45, QColor(0xd8, 0xa2, 0x26, int(255 * glow)));
            gilt.setColorAt(1.0, QColor(0x4a, 0x2a, 0x04, 255));
            p.setBrush(gilt);
            p.drawEllipse(c, 3.4, 3.4);
        }
    }
}

// A star of light on a polished button: two crossed rays and a soft halo.
void PaintGlint(QPainter& p, QPointF c, double size) {
    QRadialGradient halo(c, size * 0.8);
    halo.setColorAt(0.0, QColor(0xff, 0xe8, 0xa8, 150));
    halo.setColorAt(0.3, QColor(0xf5, 0xa6, 0x23, 50));
    halo.setColorAt(1.0, QColor(0xf5, 0xa6, 0x23, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(c, size * 0.8, size * 0.8);
    for (int k = 0; k < 2; ++k) {
        const bool longRay = k == 0;
        const double len = longRay ? size : size * 0.6;
        QLinearGradient ray(c.x() - len, 0, c.x() + len, 0);
        ray.setColorAt(0.0, QColor(0xff, 0xf4, 0xd0, 0));
        ray.setColorAt(0.5, QColor(0xff, 0xf8, 0xe0, 230));
        ray.setColorAt(1.0, QColor(0xff, 0xf4, 0xd0, 0));
        p.save();
        p.translate(c);
        p.rotate(longRay ? 0 : 90);
        p.translate(-c);
        QPainterPath spike;
        spike.moveTo(c.x() - len, c.y());
        spike.lineTo(c.x(), c.y() - 1.3);
        spike.lineTo(c.x() + len, c.y());
        spike.lineTo(c.x(), c.y() + 1.3);
        spike.closeSubpath();
        p.fillPath(spike, ray);
        p.restore();
    }
    p.setBrush(QColor(0xff, 0xff, 0xf0));
    p.drawEllipse(c, 1.6, 1.6);
}

}  // namespace

QImage BettingVelvet() {
    QImage img(kW, kH, QImage::Format_ARGB32_Premultiplied);
    PaintVelvet(img);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    PaintButtons(p);
    // Only the buttons nearest the light catch it hard enough to sparkle.
    const struct {
        int i, j;
        double size;
    } glints[] = {{2, 0, 28}, {4, -1, 18}, {3, 2, 14}, {9, 2, 12}, {5, -3, 22}, {8, 3, 11}};
    for (const auto& g : glints) PaintGlint(p, QPointF(kCellW * (g.i + g.j) / 2.0, kCellH * (g.i - g.j) / 2.0), g.size);

    QRadialGradient v(QPointF(kW / 2.0, kH * 0.5), kW * 0.72);
    v.setColorAt(0.0, QColor(0, 0, 0, 0));
    v.setColorAt(0.6, QColor(0x10, 0, 0, 40));
    v.setColorAt(1.0, QColor(0x08, 0, 0, 190));
    p.fillRect(img.rect(), v);
    p.end();
    Grain(img, img.rect(), 2.0f, 123);
    return img;
}

}  // namespace assetgen::art::backdrop
