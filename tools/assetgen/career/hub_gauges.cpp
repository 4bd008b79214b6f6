// The hub's two small gauges, fuel and tyres: chrome-ringed dials like the
// race dashboard's, with their marks, a red zone at the empty end and a
// little symbol of what they measure. The needle and the warning lamp are the
// screen's, drawn over the face.
#include <QConicalGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <filesystem>

#include "common/assetgen.h"
#include "common/dial_paint.h"
#include "common/paint.h"
#include "ui/hub/hub_gauge_layout.h"

namespace assetgen {

using namespace paint;
using namespace dial;
namespace gauge = kirivo::ui::hub_gauge_layout;

namespace {

constexpr int kSS = 4;

double AngleAt(double fraction) { return gauge::kEmptyAngle + (gauge::kFullAngle - gauge::kEmptyAngle) * fraction; }





// A petrol pump: the body, its little window and the hose.
void PumpSymbol(QPainter& p, QPointF at) {
    p.setPen(Qt::NoPen);
    p.setBrush(kDimText);
    p.drawRoundedRect(QRectF(at.x() - 5, at.y() - 6, 8, 12), 1.2, 1.2);
    p.setBrush(QColor(0x12, 0x14, 0x1a));
    p.drawRect(QRectF(at.x() - 3.5, at.y() - 4.5, 5, 3));
    p.setPen(QPen(kDimText, 1.1, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath hose;
    hose.moveTo(at.x() + 3, at.y() - 3);
    hose.cubicTo(at.x() + 7, at.y() - 3, at.x() + 7, at.y() + 4, at.x() + 5.5, at.y() + 5);
    p.drawPath(hose);
}

// A tyre seen from the side: the rubber with its tread blocks and the rim.
void TyreSymbol(QPainter& p, QPointF at) {
    p.setPen(Qt::NoPen);
    p.setBrush(kDimText);
    p.drawEllipse(at, 6.5, 6.5);
    p.setBrush(QColor(0x12, 0x14, 0x1a));
    p.drawEllipse(at, 3.6, 3.6);
    p.setBrush(kDimText);
    p.drawEllipse(at, 1.4, 1.4);
    p.setPen(QPen(QColor(0x12, 0x14, 0x1a), 0.8));
    for (int i = 0; i < 12; ++i) p.drawLine(Polar(at, 6.6, i * 30.0), Polar(at, 5.2, i * 30.0));
}

QImage GaugeFace(const QString& label, const QString (&marks)[3], double redUpTo, bool fuel) {
    return Supersampled(gauge::kGauge.width(), gauge::kGauge.height(), kSS, [&](QPainter& p) {
        const QPointF c = gauge::kCentre;
        // A soft shadow under the ring so the dial sits on the panel.
        QRadialGradient shadow(c + QPointF(0, 2.5), gauge::kBezelRadius + 3);
        shadow.setColorAt(0.85, QColor(0, 0, 0, 120));
        shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(shadow);
        p.drawEllipse(c + QPointF(0, 2.5), gauge::kBezelRadius + 3, gauge::kBezelRadius + 3);
        ChromeBezel(p, c, gauge::kBezelRadius, gauge::kFaceRadius);
        Face(p, c, gauge::kFaceRadius, QColor(0x26, 0x2b, 0x36));

        const double r = gauge::kFaceRadius;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xe0, 0x30, 0x20));
        p.drawPath(ArcBand(c, r - 3, r - 7, AngleAt(redUpTo), AngleAt(0)));
        // A thin amber arc along the rest of the scale.
        p.setBrush(WithAlpha(kAmber, 150));
        p.drawPath(ArcBand(c, r - 3, r - 4.6, AngleAt(1), AngleAt(redUpTo)));
        for (int i = 0; i <= 8; ++i) {
            const bool major = i % 4 == 0;
            const double a = AngleAt(i / 8.0);
            p.setPen(QPen(kText, major ? 1.5 : 0.8, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(Polar(c, r - 3, a), Polar(c, r - (major ? 10 : 7), a));
        }
        p.setFont(UiFont(8, true));
        // The end marks sit under the ends of the scale, out of the needle's way.
        for (int i = 0; i < 3; i += 2) {
            const QPointF at = c + QPointF(i == 0 ? -27 : 27, 9);
            p.setPen(i == 0 ? QColor(0xff, 0x6a, 0x50) : kText);
            p.drawText(QRectF(at.x() - 12, at.y() - 6, 24, 12), Qt::AlignCenter, marks[i]);
        }
        if (fuel)
            PumpSymbol(p, c + QPointF(0, -14));
        else
            TyreSymbol(p, c + QPointF(0, -14));
        p.setFont(UiFont(8, true));
        p.setPen(kAmber);
        p.drawText(QRectF(c.x() - 30, c.y() + 12, 60, 11), Qt::AlignCenter, label);
        // The unlit lamp: a dark red glass in a chrome cup.
        const QPointF lamp = gauge::kLamp;
        p.setPen(QPen(QColor(0x8a, 0x94, 0xa4), 0.8));
        QRadialGradient glass(lamp - QPointF(1, 1), gauge::kLampRadius);
        glass.setColorAt(0.0, QColor(0x6a, 0x20, 0x18));
        glass.setColorAt(1.0, QColor(0x28, 0x08, 0x06));
        p.setBrush(glass);
        p.drawEllipse(lamp, gauge::kLampRadius, gauge::kLampRadius);
        GlassGlint(p, c, gauge::kFaceRadius, 40);
    });
}

}  // namespace

bool MakeHubGaugePictures(const std::filesystem::path& dir) {
    // The half-way mark is a tick only: its figure would sit on the symbol.
    const QString fuelMarks[3] = {QStringLiteral("E"), QString(), QStringLiteral("F")};
    const QString tyreMarks[3] = {QStringLiteral("0"), QString(), QStringLiteral("100")};
    bool ok = Save(GaugeFace(QStringLiteral("BENSA"), fuelMarks, 0.25, true), dir / "mittari_bensa.png");
    ok = Save(GaugeFace(QStringLiteral("RENKAAT"), tyreMarks, 0.15, false), dir / "mittari_renkaat.png") && ok;
    return ok;
}

}  // namespace assetgen
