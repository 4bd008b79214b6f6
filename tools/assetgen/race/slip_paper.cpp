// The time slip's paper: thermal paper torn off the timing box's roll.
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "common/paint.h"
#include "race/slip_art.h"

namespace assetgen::art {
namespace {

using namespace paint;

constexpr int kWidth = 200, kHeight = 500;
constexpr double kPaperRight = 192, kPaperBottom = 490;

// The outline of the paper: a fine saw tooth along the top where the cutter
// went through, and a ragged tear at the bottom where it was pulled off.
QPainterPath PaperOutline() {
    QPainterPath path;
    path.moveTo(0, 2);
    for (double x = 0; x < kPaperRight; x += 4) {
        path.lineTo(x + 2, 0);
        path.lineTo(std::min(x + 4, kPaperRight), 2);
    }
    path.lineTo(kPaperRight, kPaperBottom - 10);
    Rng rng(4711);
    for (double x = kPaperRight; x > 0;) {
        const double step = rng.Uniform(3, 9);
        x = std::max(0.0, x - step);
        const double wave = std::sin(x / 23.0) * 3.0 + std::sin(x / 7.0) * 1.2;
        path.lineTo(x, kPaperBottom - 6 + wave + rng.Uniform(-3, 3));
    }
    path.lineTo(0, 2);
    path.closeSubpath();
    return path;
}

}  // namespace

QImage SlipPaper() {
    QImage img = Canvas(kWidth, kHeight);
    const QPainterPath outline = PaperOutline();
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);

        // The shadow the slip throws on whatever it lies on.
        QImage shadow = Canvas(kWidth, kHeight);
        {
            QPainter s(&shadow);
            s.setRenderHint(QPainter::Antialiasing);
            s.translate(4, 5);
            s.fillPath(outline, QColor(0, 0, 0, 120));
        }
        Blur(shadow, 3);
        p.drawImage(0, 0, shadow);

        // Warm white, a touch greyer towards the torn end.
        QLinearGradient down(0, 0, 0, kPaperBottom);
        down.setColorAt(0.0, QColor(0xf7, 0xf4, 0xec));
        down.setColorAt(0.6, QColor(0xf2, 0xee, 0xe3));
        down.setColorAt(1.0, QColor(0xe9, 0xe4, 0xd6));
        p.fillPath(outline, down);

        p.setClipPath(outline);
        // The curl: the paper's edges turn away from the light.
        QLinearGradient across(0, 0, kPaperRight, 0);
        across.setColorAt(0.0, QColor(0x6a, 0x60, 0x50, 60));
        across.setColorAt(0.07, QColor(0x6a, 0x60, 0x50, 0));
        across.setColorAt(0.55, QColor(0xff, 0xff, 0xff, 30));
        across.setColorAt(0.9, QColor(0x6a, 0x60, 0x50, 0));
        across.setColorAt(1.0, QColor(0x6a, 0x60, 0x50, 70));
        p.fillRect(QRectF(0, 0, kPaperRight, kPaperBottom), across);

        // The printer's pre-printed band at the head and the faint guide
        // lines the timing box prints between its rows.
        QLinearGradient band(0, 8, 0, 40);
        band.setColorAt(0, QColor(0xf5, 0xa6, 0x23, 70));
        band.setColorAt(1, QColor(0xf5, 0xa6, 0x23, 0));
        p.fillRect(QRectF(0, 4, kPaperRight, 36), band);
        p.setPen(QPen(QColor(0xc8, 0x7c, 0x10, 110), 1));
        p.drawLine(QPointF(10, 4.5), QPointF(kPaperRight - 10, 4.5));

        // A chequered flag watermark, faint, low on the slip below the figures.
        const double sq = 9;
        for (int row = 0; row < 6; ++row)
            for (int col = 0; col < 8; ++col)
                if ((row + col) % 2 == 0)
                    p.fillRect(QRectF(kPaperRight / 2 - 4 * sq + col * sq, 392 + row * sq, sq, sq),
                               QColor(0x50, 0x48, 0x3c, 10));

        // Where the slip was folded once in a pocket.
        QLinearGradient fold(0, 300, 0, 312);
        fold.setColorAt(0, QColor(0, 0, 0, 0));
        fold.setColorAt(0.5, QColor(0x50, 0x48, 0x3c, 22));
        fold.setColorAt(0.55, QColor(0xff, 0xff, 0xff, 40));
        fold.setColorAt(1, QColor(0, 0, 0, 0));
        p.fillRect(QRectF(0, 300, kPaperRight, 12), fold);
    }

    // The fibres of the paper and the thermal head's faint streaks.
    Modulate(img, QRect(0, 0, static_cast<int>(kPaperRight), static_cast<int>(kPaperBottom)), [](int x, int y) {
        const float fibre = (Fbm(x / 2.5f, y / 9.0f, 3, 91) - 0.5f) * 10.0f;
        const float streak = (ValueNoise(x / 1.5f, 0.5f, 92) - 0.5f) * 4.0f;
        return fibre + streak;
    });
    Grain(img, QRect(0, 0, static_cast<int>(kPaperRight), static_cast<int>(kPaperBottom)), 3.0f, 93);

    // The torn edge shows the paper's lighter core.
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0xff, 0xff, 0xfa, 200), 1.2));
        p.setBrush(Qt::NoBrush);
        QPainterPath tear;
        const QPainterPath whole = PaperOutline();
        for (int i = 0; i < whole.elementCount(); ++i) {
            const QPainterPath::Element e = whole.elementAt(i);
            if (e.y < kPaperBottom - 20) continue;
            if (tear.elementCount() == 0) tear.moveTo(e.x, e.y - 0.8);
            else tear.lineTo(e.x, e.y - 0.8);
        }
        p.drawPath(tear);
    }
    return img;
}

}  // namespace assetgen::art
