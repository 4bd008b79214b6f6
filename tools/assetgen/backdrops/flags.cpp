// The world tour's flags: the five countries and the world cup's banner, each
// painted flat and then hung as cloth in a breeze, with the light rolling over
// its folds. One size serves the map's small flags, the enlarged flag beside
// the map and the bracket's trophy picture.
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

#include "backdrops/backdrop_art.h"
#include "common/assetgen.h"
#include "common/paint.h"
#include "ui/racing/world_layout.h"

namespace assetgen::art::backdrop {

using namespace paint;

namespace {

// The flat cloth is painted at this size, then waved into the picture.
constexpr int kFlatW = 600, kFlatH = 360;
// The picture's size, and its supersampling while the cloth is waved.
constexpr int kPicW = kirivo::ui::world_layout::kFlagPicture.width();
constexpr int kPicH = kirivo::ui::world_layout::kFlagPicture.height();
constexpr int kSuper = 2;

QPainterPath Star(QPointF centre, double outer, double inner, double turn = -M_PI / 2) {
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        const double a = turn + i * M_PI / 5;
        const QPointF pt = centre + QPointF(r * std::cos(a), r * std::sin(a));
        i == 0 ? star.moveTo(pt) : star.lineTo(pt);
    }
    star.closeSubpath();
    return star;
}

void Stripes(QPainter& p, std::initializer_list<QColor> colours, bool vertical) {
    const int n = static_cast<int>(colours.size());
    int i = 0;
    for (const QColor& c : colours) {
        if (vertical)
            p.fillRect(QRectF(kFlatW * i / double(n), 0, kFlatW / double(n) + 1, kFlatH), c);
        else
            p.fillRect(QRectF(0, kFlatH * i / double(n), kFlatW, kFlatH / double(n) + 1), c);
        ++i;
    }
}

void StGeorge(QPainter& p) {
    p.fillRect(QRectF(0, 0, kFlatW, kFlatH), QColor(0xf6, 0xf6, 0xf2));
    const double bar = kFlatH / 5.0;
    const QColor red(0xce, 0x11, 0x24);
    p.fillRect(QRectF(0, (kFlatH - bar) / 2, kFlatW, bar), red);
    p.fillRect(QRectF((kFlatW - bar) / 2, 0, bar, kFlatH), red);
}

void StarsAndStripes(QPainter& p) {
    const QColor red(0xb2, 0x22, 0x34), white(0xf6, 0xf6, 0xf2), blue(0x3c, 0x3b, 0x6e);
    const double stripe = kFlatH / 13.0;
    for (int i = 0; i < 13; ++i) p.fillRect(QRectF(0, i * stripe, kFlatW, stripe + 0.5), i % 2 == 0 ? red : white);
    const QRectF canton(0, 0, kFlatW * 0.4, stripe * 7);
    p.fillRect(canton, blue);
    // Fifty stars in nine rows, six and five in turn.
    const double dx = canton.width() / 12.0, dy = canton.height() / 10.0;
    const double outer = kFlatH * 0.0616 / 2 * 1.05;
    p.setPen(Qt::NoPen);
    p.setBrush(white);
    for (int row = 0; row < 9; ++row) {
        const bool six = row % 2 == 0;
        for (int col = 0; col < (six ? 6 : 5); ++col) {
            const double x = dx * (six ? 1 + 2 * col : 2 + 2 * col);
            const double y = dy * (row + 1);
            p.drawPath(Star(QPointF(x, y), outer, outer * 0.382));
        }
    }
}

// A laurel branch: leaves in pairs along an arc round `centre`, from angle a0 to a1 (radians).
void Laurel(QPainter& p, QPointF centre, double radius, double a0, double a1, const QBrush& brush) {
    const int leaves = 7;
    p.setPen(QPen(QColor(0x7a, 0x52, 0x0a), 4, Qt::SolidLine, Qt::RoundCap));
    QPainterPath stem;
    for (int i = 0; i <= 24; ++i) {
        const double a = a0 + (a1 - a0) * i / 24.0;
        const QPointF pt = centre + QPointF(radius * std::cos(a), radius * std::sin(a));
        i == 0 ? stem.moveTo(pt) : stem.lineTo(pt);
    }
    p.setBrush(Qt::NoBrush);
    p.drawPath(stem);
    p.setPen(QPen(QColor(0x5a, 0x3a, 0x04), 1.0));
    p.setBrush(brush);
    for (int i = 0; i < leaves; ++i) {
        const double t = (i + 0.5) / leaves;
        const double a = a0 + (a1 - a0) * t;
        const QPointF at = centre + QPointF(radius * std::cos(a), radius * std::sin(a));
        const double size = 34 - 10 * t;
        // Leaves lean along the branch, one to each side.
        for (int side : {-1, 1}) {
            p.save();
            p.translate(at);
            p.rotate((a1 > a0 ? a + M_PI / 2 : a - M_PI / 2) * 180 / M_PI + side * 38);
            QPainterPath leaf;
            leaf.moveTo(0, 0);
            leaf.cubicTo(size * 0.35, -size * 0.32, size * 0.8, -size * 0.22, size, 0);
            leaf.cubicTo(size * 0.8, size * 0.22, size * 0.35, size * 0.32, 0, 0);
            p.drawPath(leaf);
            p.restore();
        }
    }
}

// The world cup's banner: a gold globe in a laurel wreath on midnight blue,
// five stars for the five countries over it and a chequered hem.
void WorldCupBanner(QPainter& p) {
    QLinearGradient ground(0, 0, 0, kFlatH);
    ground.setColorAt(0.0, QColor(0x1c, 0x2a, 0x5c));
    ground.setColorAt(0.6, QColor(0x14, 0x1a, 0x44));
    ground.setColorAt(1.0, QColor(0x0e, 0x10, 0x2c));
    p.fillRect(QRectF(0, 0, kFlatW, kFlatH), ground);
    QRadialGradient halo(QPointF(kFlatW / 2.0, kFlatH * 0.47), kFlatH * 0.55);
    halo.setColorAt(0.0, QColor(0xff, 0xc8, 0x50, 90));
    halo.setColorAt(1.0, QColor(0xff, 0xc8, 0x50, 0));
    p.fillRect(QRectF(0, 0, kFlatW, kFlatH), halo);

    // Gold trim along the top and a chequered hem along the foot.
    const QRectF trim(0, 14, kFlatW, 7);
    QLinearGradient gold(0, trim.top(), 0, trim.bottom());
    gold.setColorAt(0.0, kGold.light);
    gold.setColorAt(0.5, kGold.mid);
    gold.setColorAt(1.0, kGold.dark);
    p.fillRect(trim, gold);
    const double cell = 15;
    const double hemTop = kFlatH - 2 * cell - 10;
    p.fillRect(QRectF(0, hemTop - 7, kFlatW, 6), gold);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col * cell < kFlatW; ++col)
            p.fillRect(QRectF(col * cell, hemTop + row * cell, cell, cell),
                       (row + col) % 2 == 0 ? QColor(0xf0, 0xf0, 0xea) : QColor(0x12, 0x12, 0x16));

    const QPointF centre(kFlatW / 2.0, kFlatH * 0.47);
    const double r = kFlatH * 0.23;
    QLinearGradient leafGold(centre.x() - 120, centre.y() - 100, centre.x() + 120, centre.y() + 100);
    leafGold.setColorAt(0.0, kGold.light);
    leafGold.setColorAt(0.5, kGold.mid);
    leafGold.setColorAt(1.0, kGold.dark.lighter(130));
    p.setRenderHint(QPainter::Antialiasing);
    Laurel(p, centre, r + 26, M_PI * 0.6, M_PI * 1.3, leafGold);
    Laurel(p, centre, r + 26, M_PI * 0.4, -M_PI * 0.3, leafGold);

    // The globe: a gold ball lit from the upper left, its meridians and
    // parallels cut in.
    QRadialGradient ball(centre - QPointF(r * 0.35, r * 0.4), r * 1.35);
    ball.setColorAt(0.0, QColor(0xff, 0xf6, 0xc8));
    ball.setColorAt(0.3, kGold.light);
    ball.setColorAt(0.65, kGold.mid);
    ball.setColorAt(1.0, kGold.dark);
    p.setPen(QPen(QColor(0x4a, 0x30, 0x04), 2));
    p.setBrush(ball);
    p.drawEllipse(centre, r, r);
    p.save();
    QPainterPath clip;
    clip.addEllipse(centre, r - 1, r - 1);
    p.setClipPath(clip);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x6a, 0x44, 0x06, 200), 2.2));
    for (double k : {-0.66, -0.33, 0.0, 0.33, 0.66}) {
        const double y = centre.y() + k * r;
        const double half = std::sqrt(std::max(0.0, 1 - k * k)) * r;
        p.drawEllipse(QPointF(centre.x(), y), half, half * 0.16);
    }
    for (double k : {0.2, 0.55, 0.85}) p.drawEllipse(centre, r * k, r);
    p.drawLine(QPointF(centre.x(), centre.y() - r), QPointF(centre.x(), centre.y() + r));
    p.restore();
    // A gleam on the ball.
    QRadialGradient gleam(centre - QPointF(r * 0.42, r * 0.45), r * 0.35);
    gleam.setColorAt(0.0, QColor(255, 255, 255, 200));
    gleam.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gleam);
    p.drawEllipse(centre - QPointF(r * 0.42, r * 0.45), r * 0.35, r * 0.35);

    // Five stars in an arc over the wreath.
    for (int i = 0; i < 5; ++i) {
        const double a = -M_PI / 2 + (i - 2) * 0.34;
        const QPointF at = centre + QPointF((r + 50) * std::cos(a), (r + 44) * std::sin(a));
        p.setPen(QPen(QColor(0x5a, 0x3a, 0x04), 1.2));
        p.setBrush(leafGold);
        p.drawPath(Star(at, i == 2 ? 22 : 17, i == 2 ? 9 : 7));
    }
}

QImage FlatFlag(FlagKind kind) {
    QImage flat(kFlatW, kFlatH, QImage::Format_ARGB32_Premultiplied);
    flat.fill(Qt::white);
    QPainter p(&flat);
    p.setRenderHint(QPainter::Antialiasing);
    switch (kind) {
        case FlagKind::Germany:
            Stripes(p, {QColor(0x18, 0x18, 0x18), QColor(0xdd, 0x00, 0x00), QColor(0xff, 0xce, 0x00)}, false);
            break;
        case FlagKind::Russia:
            Stripes(p, {QColor(0xf6, 0xf6, 0xf2), QColor(0x00, 0x39, 0xa6), QColor(0xd5, 0x2b, 0x1e)}, false);
            break;
        case FlagKind::France:
            Stripes(p, {QColor(0x00, 0x55, 0xa4), QColor(0xf6, 0xf6, 0xf2), QColor(0xef, 0x41, 0x35)}, true);
            break;
        case FlagKind::England: StGeorge(p); break;
        case FlagKind::Usa: StarsAndStripes(p); break;
        case FlagKind::WorldCup: WorldCupBanner(p); break;
    }
    return flat;
}

QRgb Sample(const QImage& img, double x, double y) {
    x = std::clamp(x, 0.0, img.width() - 1.001);
    y = std::clamp(y, 0.0, img.height() - 1.001);
    const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
    const double fx = x - x0, fy = y - y0;
    auto px = [&](int xx, int yy) { return reinterpret_cast<const QRgb*>(img.constScanLine(yy))[xx]; };
    const QRgb a = px(x0, y0), b = px(x0 + 1, y0), c = px(x0, y0 + 1), d = px(x0 + 1, y0 + 1);
    auto mix = [&](int (*ch)(QRgb)) {
        const double top = ch(a) + (ch(b) - ch(a)) * fx, bottom = ch(c) + (ch(d) - ch(c)) * fx;
        return static_cast<int>(std::lround(top + (bottom - top) * fy));
    };
    return qRgba(mix(qRed), mix(qGreen), mix(qBlue), 255);
}

// The cloth hangs from a sleeve at the left; the breeze lifts and drops it
// more the further it reaches from the sleeve.
struct Cloth {
    double left, top, width, height;
    double Lift(double u) const {
        return kSuper * ((0.8 + 5.0 * u) * std::sin(2 * M_PI * 1.3 * u + 0.5) + 1.2 * u * std::sin(2 * M_PI * 3.1 * u + 1.2));
    }
    // How squarely the cloth faces the light, -1..1, from the slope of the folds.
    double Facing(double u) const {
        return std::cos(2 * M_PI * 1.3 * u + 0.5) * (0.3 + 0.7 * u) + 0.25 * std::cos(2 * M_PI * 3.1 * u + 1.2) * u;
    }
    // The cloth looks a little taller where it faces the viewer.
    double Stretch(double u) const { return 1.0 + 0.035 * std::cos(2 * M_PI * 1.3 * u + 0.5 + 0.8); }
};

QImage Waved(const QImage& flat) {
    const int w = kPicW * kSuper, h = kPicH * kSuper;
    QImage out = Canvas(w, h);
    const Cloth cloth{10.0 * kSuper, 14.0 * kSuper, (kPicW - 20.0) * kSuper,
                      (kPicH - 30.0) * kSuper};
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const double u = (x + 0.5 - cloth.left) / cloth.width;
            if (u < 0 || u >= 1) continue;
            const double height = cloth.height * cloth.Stretch(u);
            const double top = cloth.top + cloth.Lift(u) - (height - cloth.height) / 2;
            const double v = (y + 0.5 - top) / height;
            // Soft top and bottom edges: the part of the pixel the cloth covers.
            const double cover = std::clamp(std::min(y + 1.0 - top, top + height - y), 0.0, 1.0);
            if (cover <= 0) continue;
            QRgb c = Sample(flat, u * (kFlatW - 1), std::clamp(v, 0.0, 1.0) * (kFlatH - 1));
            // Folds turned to the light shine, folds turned away fall into shade.
            const double facing = cloth.Facing(u);
            const double light = 0.84 + 0.24 * facing - 0.06 * v;
            const double gloss = 46 * std::pow(std::max(0.0, facing), 8);
            auto shade = [&](int ch) { return std::clamp(static_cast<int>(ch * light + gloss), 0, 255); };
            const int a = static_cast<int>(std::lround(255 * cover));
            const double k = a / 255.0;
            line[x] = qRgba(static_cast<int>(shade(qRed(c)) * k), static_cast<int>(shade(qGreen(c)) * k),
                            static_cast<int>(shade(qBlue(c)) * k), a);
        }
    }
    // The weave of the cloth.
    Grain(out, out.rect(), 5, 311);
    return out;
}

}  // namespace

QImage Flag(FlagKind kind) {
    const QImage cloth = Waved(FlatFlag(kind));
    const int w = cloth.width(), h = cloth.height();
    QImage big = Canvas(w, h);
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        // The shadow the cloth throws, a little below and to the right.
        QImage shadow = Canvas(w, h);
        {
            QPainter s(&shadow);
            s.drawImage(QPointF(3 * kSuper, 5 * kSuper), cloth);
            s.setCompositionMode(QPainter::CompositionMode_SourceIn);
            s.fillRect(shadow.rect(), QColor(0, 0, 0, 120));
        }
        Blur(shadow, 4 * kSuper);
        p.drawImage(0, 0, shadow);
        p.drawImage(0, 0, cloth);
        // The sleeve at the hoist, with two brass eyelets.
        const double top = 14.0 * kSuper, bottom = (kPicH - 16.0) * kSuper;
        const QRectF sleeve(5.0 * kSuper, top - 3 * kSuper, 8.0 * kSuper, bottom - top + 6 * kSuper);
        QLinearGradient sg(sleeve.left(), 0, sleeve.right(), 0);
        sg.setColorAt(0.0, QColor(0xa8, 0xa8, 0xa2));
        sg.setColorAt(0.45, QColor(0xfa, 0xfa, 0xf4));
        sg.setColorAt(1.0, QColor(0xb8, 0xb8, 0xb0));
        p.setPen(QPen(QColor(0x50, 0x50, 0x4c), 1.0 * kSuper));
        p.setBrush(sg);
        p.drawRoundedRect(sleeve, 2.5 * kSuper, 2.5 * kSuper);
        for (double y : {sleeve.top() + 8 * kSuper, sleeve.bottom() - 8 * kSuper}) {
            QRadialGradient ring(QPointF(sleeve.center().x() - kSuper, y - kSuper), 3.5 * kSuper);
            ring.setColorAt(0.0, kGold.light);
            ring.setColorAt(0.6, kGold.mid);
            ring.setColorAt(1.0, kGold.dark);
            p.setPen(QPen(QColor(0x3a, 0x28, 0x04), 0.8 * kSuper));
            p.setBrush(ring);
            p.drawEllipse(QPointF(sleeve.center().x(), y), 3.0 * kSuper, 3.0 * kSuper);
            p.setBrush(QColor(0x20, 0x20, 0x22));
            p.setPen(Qt::NoPen);
            p.drawEllipse(QPointF(sleeve.center().x(), y), 1.3 * kSuper, 1.3 * kSuper);
        }
    }
    return big.scaled(w / kSuper, h / kSuper, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool MakeFlagPictures(const std::filesystem::path& kuvat) {
    const std::filesystem::path dir = kuvat / "liput";
    if (!MakeFolder(dir)) return false;
    struct Named {
        FlagKind kind;
        const char* file;
    };
    // The names the rules give the places' pictures.
    constexpr Named kFlags[] = {
        {FlagKind::Germany, "Saksa.png"}, {FlagKind::Russia, "Venaja.png"},  {FlagKind::France, "Ranska.png"},
        {FlagKind::England, "Englanti.png"}, {FlagKind::Usa, "USA.png"}, {FlagKind::WorldCup, "Maailmacup.png"},
    };
    bool ok = true;
    for (const Named& f : kFlags) ok = Save(Flag(f.kind), dir / f.file) && ok;
    return ok;
}

}  // namespace assetgen::art::backdrop
