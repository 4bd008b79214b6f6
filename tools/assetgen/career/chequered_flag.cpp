// The chequered flag waving over the stadium at night: the class competitions'
// and the end screen's picture. The cloth is a height field of travelling
// waves, laid out with its slack, lit per facet and painted far facets first.
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <vector>

#include "career/career_art.h"
#include "tuning/tuning_art.h"

namespace assetgen::art::career {

using namespace paint;

namespace {

constexpr int kW = 800, kH = 600;
constexpr double kPi = tuning::kPi;

// The pole, leaning a little, and the flag hung from it.
const QPointF kPoleTop(146, 74);
const QPointF kPoleFoot(104, 640);
constexpr double kClothLength = 680;  // along the cloth, before the waves take up slack
constexpr double kClothHeight = 336;
constexpr int kSquaresU = 15, kSquaresV = 9;
constexpr int kSub = 18;  // facets per square each way

struct Vec3 {
    double x, y, z;
};
Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 Unit(Vec3 a) {
    const double l = std::sqrt(Dot(a, a));
    return l > 0 ? Vec3{a.x / l, a.y / l, a.z / l} : Vec3{0, 0, 1};
}

// How far the cloth stands out of its plane at (u, v), both 0..1 from the pole's top.
double Billow(double u, double v) {
    const double reach = 92 * std::pow(u, 0.7);
    const double main = std::sin(2 * kPi * (1.7 * u - 0.28 * v) - 1.95);
    const double ripple = std::sin(2 * kPi * (3.3 * u + 0.3 * v) + 1.7);
    const double flutter = std::sin(2 * kPi * (6.8 * u - 0.9 * v)) * u * u;
    return reach * (0.72 * main + 0.22 * ripple + 0.12 * flutter);
}

struct Cloth {
    int nu, nv;
    std::vector<Vec3> at;  // the cloth's points in its own frame: x along, y down, z out
    Vec3& operator()(int i, int j) { return at[j * (nu + 1) + i]; }
};

// Lays the cloth out row by row: every step along it keeps its length, so the
// waves pull the free end in, and the loose end sags.
Cloth LayOut() {
    Cloth c{kSquaresU * kSub, kSquaresV * kSub, {}};
    c.at.resize((c.nu + 1) * (c.nv + 1));
    for (int j = 0; j <= c.nv; ++j) {
        const double v = double(j) / c.nv;
        double x = 0;
        double zPrev = Billow(0, v);
        const double step = kClothLength / c.nu;
        for (int i = 0; i <= c.nu; ++i) {
            const double u = double(i) / c.nu;
            const double z = Billow(u, v);
            if (i > 0) {
                const double dz = z - zPrev;
                x += std::sqrt(std::max(step * step - dz * dz, 0.3 * step * step));
            }
            zPrev = z;
            const double sag = 34 * std::pow(u, 1.6) * (0.6 + 0.4 * v);
            const double squeeze = 1 - 0.05 * u * std::sin(kPi * v);  // the free end gathers a little
            c(i, j) = {x, (v - 0.5) * kClothHeight * squeeze + kClothHeight / 2 + sag, z};
        }
    }
    return c;
}

struct Frame {
    QPointF origin, along, down, out;  // where the cloth's frame lands on the picture
    // The free end is further from the eye than the pole: it draws smaller.
    QPointF Map(Vec3 p) const {
        const double t = p.x / kClothLength;
        const double k = 1 / (1 + 0.3 * t);
        return origin + along * (p.x * (1 - 0.12 * t)) + down * (p.y * k) + out * (p.z * k);
    }
};

Frame FlagFrame() {
    const QPointF pole = kPoleFoot - kPoleTop;
    const double len = std::hypot(pole.x(), pole.y());
    const QPointF down = pole / len;
    QPointF along(1.0, -0.1);
    along /= std::hypot(along.x(), along.y());
    return {kPoleTop + down * 14 + QPointF(3, 0), along, down, QPointF(0.2, 0.5)};
}

QColor Mix(double r, double g, double b) {
    return QColor(std::clamp(int(r), 0, 255), std::clamp(int(g), 0, 255), std::clamp(int(b), 0, 255));
}

// The cloth in satin: a cool key light from the stadium at the upper right,
// a warm amber bounce from below left, and a sheen where the folds face the key.
void PaintCloth(QPainter& p, const Frame& f) {
    Cloth c = LayOut();
    const Vec3 key = Unit({0.72, -0.4, 0.56});
    const Vec3 bounce = Unit({-0.7, 0.55, 0.3});
    const Vec3 half = Unit({key.x, key.y, key.z + 1});
    struct Facet {
        double depth;
        QPolygonF shape;
        QColor colour;
    };
    std::vector<Facet> facets;
    facets.reserve(size_t(c.nu) * c.nv);
    for (int j = 0; j < c.nv; ++j)
        for (int i = 0; i < c.nu; ++i) {
            const Vec3 a = c(i, j), b = c(i + 1, j), d = c(i, j + 1), e = c(i + 1, j + 1);
            Vec3 n = Unit(Cross(e - a, d - b));
            if (n.z < 0) n = {-n.x, -n.y, -n.z};
            const bool white = ((i / kSub) + (j / kSub)) % 2 == 0;
            const double diffuse = std::max(0.0, Dot(n, key));
            const double warm = std::max(0.0, Dot(n, bounce));
            const double sheen = std::pow(std::max(0.0, Dot(n, half)), white ? 24 : 14);
            // Valleys of the folds sit in their own shadow.
            const double hollow = std::clamp(0.82 + (a.z + e.z) / 2 / 150.0, 0.6, 1.1);
            double r, g, bl;
            if (white) {
                const double lit = (0.28 + 0.85 * diffuse) * hollow;
                r = 236 * lit + 150 * warm * 0.55 + 60 * sheen;
                g = 238 * lit + 96 * warm * 0.55 + 60 * sheen;
                bl = 246 * lit + 24 * warm * 0.55 + 64 * sheen;
                // Cool shade in the fold bottoms.
                r -= (1 - lit) * 40;
                g -= (1 - lit) * 28;
            } else {
                const double lit = (0.5 + 0.5 * diffuse) * hollow;
                r = 16 * lit + 110 * warm * 0.35 + 120 * sheen;
                g = 17 * lit + 70 * warm * 0.35 + 128 * sheen;
                bl = 22 * lit + 20 * warm * 0.35 + 150 * sheen;
            }
            QPolygonF shape;
            shape << f.Map(a) << f.Map(b) << f.Map(e) << f.Map(d);
            facets.push_back({(a.z + b.z + d.z + e.z) / 4, shape, Mix(r, g, bl)});
        }
    std::stable_sort(facets.begin(), facets.end(), [](const Facet& x, const Facet& y) { return x.depth < y.depth; });
    p.setPen(Qt::NoPen);
    for (const Facet& fc : facets) {
        p.setBrush(fc.colour);
        p.drawPolygon(fc.shape);
    }
    // The hem along the pole: a doubled white strip the pole runs through.
    QPainterPath sleeve;
    sleeve.moveTo(f.Map(c(0, 0)));
    for (int j = 1; j <= c.nv; ++j) sleeve.lineTo(f.Map(c(0, j)));
    for (int j = c.nv; j >= 0; --j) sleeve.lineTo(f.Map(c(kSub / 3, j)));
    sleeve.closeSubpath();
    QLinearGradient hem(f.Map(c(0, 0)), f.Map(c(kSub / 3, 0)));
    hem.setColorAt(0.0, QColor(0x9a, 0xa0, 0xac));
    hem.setColorAt(0.5, QColor(0xe8, 0xea, 0xf0));
    hem.setColorAt(1.0, QColor(0xb0, 0xb6, 0xc2));
    p.setBrush(hem);
    p.drawPath(sleeve);
    p.setPen(QPen(QColor(0x60, 0x66, 0x72), 0.8, Qt::DashLine));
    QPainterPath stitch;
    stitch.moveTo(f.Map(c(kSub / 3, 0)) - f.along * 1.5);
    for (int j = 1; j <= c.nv; ++j) stitch.lineTo(f.Map(c(kSub / 3, j)) - f.along * 1.5);
    p.setBrush(Qt::NoBrush);
    p.drawPath(stitch);
}

QPainterPath Outline(const Frame& f) {
    Cloth c = LayOut();
    QPainterPath path;
    path.moveTo(f.Map(c(0, 0)));
    for (int i = 1; i <= c.nu; ++i) path.lineTo(f.Map(c(i, 0)));
    for (int j = 1; j <= c.nv; ++j) path.lineTo(f.Map(c(c.nu, j)));
    for (int i = c.nu - 1; i >= 0; --i) path.lineTo(f.Map(c(i, c.nv)));
    path.closeSubpath();
    return path;
}

void PaintPole(QPainter& p) {
    const QPointF d = kPoleFoot - kPoleTop;
    const double len = std::hypot(d.x(), d.y());
    const QPointF along = d / len, across(-along.y(), along.x());
    const double r = 5.5;
    QPainterPath pole;
    pole.moveTo(kPoleTop + across * r);
    pole.lineTo(kPoleFoot + across * r);
    pole.lineTo(kPoleFoot - across * r);
    pole.lineTo(kPoleTop - across * r);
    pole.closeSubpath();
    QLinearGradient g(kPoleTop - across * r, kPoleTop + across * r);
    g.setColorAt(0.0, QColor(0x20, 0x24, 0x2e));
    g.setColorAt(0.25, QColor(0xc8, 0xd2, 0xe4));
    g.setColorAt(0.45, QColor(0x5a, 0x64, 0x78));
    g.setColorAt(0.8, QColor(0x14, 0x18, 0x20));
    g.setColorAt(1.0, QColor(0x8a, 0x5a, 0x20));  // amber light on the far edge
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(pole);
    // The gilded ball on top.
    const QPointF ball = kPoleTop - along * 8;
    QRadialGradient bg(ball + QPointF(3, -3), 12);
    bg.setColorAt(0.0, QColor(0xff, 0xf4, 0xc8));
    bg.setColorAt(0.35, kAmber);
    bg.setColorAt(1.0, QColor(0x5a, 0x2c, 0x04));
    p.setBrush(bg);
    p.drawEllipse(ball, 10, 10);
    p.setBrush(QColor(0x3a, 0x2a, 0x10));
    p.drawRect(QRectF(ball.x() - 4, ball.y() + 8, 8, 5));
}

void PaintBackdrop(QImage& img) {
    {
        QPainter p(&img);
        QLinearGradient sky(0, 0, 0, kH);
        sky.setColorAt(0.0, QColor(0x03, 0x05, 0x0b));
        sky.setColorAt(0.45, QColor(0x0a, 0x12, 0x26));
        sky.setColorAt(0.72, QColor(0x16, 0x26, 0x48));
        sky.setColorAt(0.8, QColor(0x0c, 0x10, 0x1c));
        sky.setColorAt(1.0, QColor(0x05, 0x06, 0x0a));
        p.fillRect(QRectF(0, 0, kW, kH), sky);
    }
    // Haze drifting through the lights.
    Modulate(img, QRect(0, 0, kW, 480), [](int x, int y) {
        return (Fbm(x / 150.0f, y / 60.0f, 4, 7501) - 0.45f) * 22.0f * (y / 480.0f);
    });
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The far side of the stadium: a roof edge curving round towards us, the
    // seating under it full of people, and a line of lamps under the roof.
    auto roofY = [](double x) { return 150 - 0.00025 * (x - 400) * (x - 400); };
    auto seatY = [](double x, double t) { return 150 - 0.00025 * (x - 400) * (x - 400) * (1 - t) + t * 290 + 14; };
    QPainterPath far;
    far.moveTo(0, roofY(0));
    for (int x = 0; x <= kW; x += 10) far.lineTo(x, roofY(x));
    far.lineTo(kW, 460);
    far.lineTo(0, 460);
    far.closeSubpath();
    QLinearGradient fg(0, 110, 0, 460);
    fg.setColorAt(0.0, QColor(0x0a, 0x0e, 0x1a));
    fg.setColorAt(0.5, QColor(0x12, 0x1a, 0x2e));
    fg.setColorAt(1.0, QColor(0x1a, 0x26, 0x42));
    p.fillPath(far, fg);
    for (int row = 1; row < 18; ++row) {
        const double t = row / 18.0;
        QPainterPath line;
        line.moveTo(0, seatY(0, t));
        for (int x = 10; x <= kW; x += 10) line.lineTo(x, seatY(x, t));
        p.setPen(QPen(QColor(0x60, 0x78, 0xa8, 18 + row), 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(line);
    }
    {
        Rng rng(7504);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 2200; ++i) {
            const double x = rng.Uniform(0, kW), t = rng.Uniform(0.02, 1.0);
            const double y = seatY(x, t) - 2;
            const int shade = rng.Int(0, 2);
            p.setBrush(shade == 0 ? QColor(0x9a, 0xa8, 0xc8, 30) : shade == 1 ? QColor(0xc0, 0x80, 0x50, 26)
                                                                          : QColor(0x30, 0x3a, 0x50, 60));
            p.drawEllipse(QPointF(x, y), 0.9 + t * 0.6, 1.1 + t * 0.7);
        }
    }
    QPainterPath roof;
    roof.moveTo(0, roofY(0) - 8);
    for (int x = 0; x <= kW; x += 10) roof.lineTo(x, roofY(x) - 8);
    for (int x = kW; x >= 0; x -= 10) roof.lineTo(x, roofY(x) + 12);
    roof.closeSubpath();
    QLinearGradient rg(0, 100, 0, 165);
    rg.setColorAt(0.0, QColor(0x2a, 0x34, 0x4a));
    rg.setColorAt(0.3, QColor(0x10, 0x14, 0x20));
    rg.setColorAt(1.0, QColor(0x06, 0x08, 0x0e));
    p.fillPath(roof, rg);
    for (int x = 8; x < kW; x += 22) {
        p.setBrush(QColor(0xff, 0xe8, 0xc0, 170));
        p.drawEllipse(QPointF(x, roofY(x) + 13), 1.4, 0.9);
    }
    // The stand across the foot: a dark mass with rows of seats and a railing.
    QPainterPath stand;
    stand.moveTo(0, 452);
    stand.cubicTo(260, 438, 540, 436, kW, 444);
    stand.lineTo(kW, kH);
    stand.lineTo(0, kH);
    stand.closeSubpath();
    QLinearGradient sg(0, 440, 0, kH);
    sg.setColorAt(0.0, QColor(0x14, 0x1a, 0x28));
    sg.setColorAt(1.0, QColor(0x06, 0x07, 0x0b));
    p.fillPath(stand, sg);
    for (int row = 0; row < 10; ++row) {
        const double y = 470 + row * 13.5 + row * row * 0.4;
        p.setPen(QPen(QColor(0x50, 0x60, 0x80, 40 - row * 3), 1));
        p.drawLine(QPointF(0, y), QPointF(kW, y - 4));
    }
    // The advertising band along the stand's front, lit amber, left blank.
    p.setPen(Qt::NoPen);
    QLinearGradient band(0, 456, 0, 466);
    band.setColorAt(0.0, QColor(0xf5, 0xa6, 0x23, 170));
    band.setColorAt(1.0, QColor(0xb0, 0x60, 0x10, 120));
    QPainterPath strip;
    strip.moveTo(0, 458);
    strip.cubicTo(260, 446, 540, 444, kW, 452);
    strip.lineTo(kW, 460);
    strip.cubicTo(540, 452, 260, 454, 0, 466);
    strip.closeSubpath();
    p.fillPath(strip, band);
}

void PaintBackdropLights(QImage& img) {
    struct Bank {
        QPointF at;
        double size;
    };
    const Bank banks[] = {{{770, 40}, 1.0}, {{40, 22}, 0.7}, {{560, 12}, 0.45}};
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        for (const Bank& b : banks) {
            const double k = b.size;
            // The mast down to the roof edge.
            const double roof = 150 - 0.00025 * (b.at.x() - 400) * (b.at.x() - 400) - 8;
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x0e, 0x12, 0x1c));
            p.drawRect(QRectF(b.at.x() - 2.5 * k, b.at.y(), 5 * k, roof - b.at.y()));
            p.setPen(QPen(QColor(0x04, 0x06, 0x0c), 1));
            p.setBrush(QColor(0x14, 0x1a, 0x28));
            const QRectF frame(b.at.x() - 28 * k, b.at.y() - 14 * k, 56 * k, 28 * k);
            p.drawRect(frame);
            for (int r = 0; r < 2; ++r)
                for (int c = 0; c < 4; ++c) {
                    const QPointF lc(frame.left() + (c + 0.5) * frame.width() / 4, frame.top() + (r + 0.5) * frame.height() / 2);
                    QRadialGradient lamp(lc, 6 * k);
                    lamp.setColorAt(0.0, Qt::white);
                    lamp.setColorAt(1.0, QColor(0xa0, 0xb8, 0xf0));
                    p.setPen(Qt::NoPen);
                    p.setBrush(lamp);
                    p.drawEllipse(lc, 5.5 * k, 5 * k);
                }
        }
    }
    AddLight(img, 2, 12, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        for (const Bank& b : banks) {
            QRadialGradient g(b.at, 200 * b.size);
            g.setColorAt(0.0, QColor(0xc0, 0xd4, 0xff, 210));
            g.setColorAt(0.2, QColor(0x70, 0x90, 0xd8, 70));
            g.setColorAt(1.0, QColor(0x30, 0x50, 0x90, 0));
            p.setBrush(g);
            p.drawEllipse(b.at, 200 * b.size, 200 * b.size);
        }
        // The field's glow rising behind the stand.
        QRadialGradient field(QPointF(400, 450), 420);
        field.setColorAt(0.0, QColor(0x50, 0x70, 0xb0, 90));
        field.setColorAt(1.0, QColor(0x50, 0x70, 0xb0, 0));
        p.save();
        p.translate(400, 450);
        p.scale(1.0, 0.3);
        p.translate(-400, -450);
        p.setBrush(field);
        p.drawEllipse(QPointF(400, 450), 420, 420);
        p.restore();
    });
    AddLight(img, 2, 3, [&](QPainter& p) {
        for (const Bank& b : banks)
            for (int i = 0; i < 4; ++i) {
                const double side = b.at.x() < 400 ? 1 : -1;
                const QPointF to(b.at.x() + side * (120 + i * 110) * b.size, 460);
                Beam(p, b.at, to, 10 * b.size, 50 * b.size + 20, QColor(0xa8, 0xc0, 0xf0, int(30 * b.size + 8)));
            }
    });
    // Out-of-focus lamps in the crowd: warm discs with brighter rims.
    AddLight(img, 1, 2, [](QPainter& p) {
        Rng rng(7502);
        for (int i = 0; i < 46; ++i) {
            const QPointF c(rng.Uniform(0, kW), rng.Uniform(478, 590));
            const double r = rng.Uniform(5, 15);
            const bool warm = rng.Uniform() < 0.7;
            const QColor col = warm ? QColor(0xf5, 0xa6, 0x23) : QColor(0xc8, 0xd8, 0xff);
            const int a = int(rng.Uniform(22, 60));
            QRadialGradient g(c, r);
            g.setColorAt(0.0, WithAlpha(col, a / 2));
            g.setColorAt(0.85, WithAlpha(col, a));
            g.setColorAt(1.0, WithAlpha(col, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawEllipse(c, r, r);
        }
    });
    // The amber band's own glow.
    AddLight(img, 2, 6, [](QPainter& p) {
        QPainterPath strip;
        strip.moveTo(0, 458);
        strip.cubicTo(260, 446, 540, 444, kW, 452);
        strip.lineTo(kW, 460);
        strip.cubicTo(540, 452, 260, 454, 0, 466);
        strip.closeSubpath();
        p.fillPath(strip, QColor(0xf5, 0x90, 0x20, 150));
    });
}

}  // namespace

QImage ChequeredFlagPicture() {
    QImage img(kW, kH, QImage::Format_ARGB32_Premultiplied);
    img.fill(kNight);
    PaintBackdrop(img);
    PaintBackdropLights(img);

    const Frame frame = FlagFrame();
    // The cloth is painted three times larger without antialiasing, so the
    // facets meet without seams, then brought down to size.
    constexpr int k = 3;
    QImage cloth = Canvas(kW * k, kH * k);
    {
        QPainter p(&cloth);
        p.scale(k, k);
        PaintCloth(p, frame);
    }
    cloth = cloth.scaled(kW, kH, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    Grain(cloth, cloth.rect(), 4, 7503);

    // A soft shadow behind the flag on the haze, and a faint bloom off the whites.
    QImage shadow = Canvas(kW, kH);
    {
        QPainter p(&shadow);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(14, 22);
        p.fillPath(Outline(frame), QColor(0, 0, 0, 120));
    }
    Blur(shadow, 14);
    {
        QPainter p(&img);
        p.drawImage(0, 0, shadow);
        p.setRenderHint(QPainter::Antialiasing);
        PaintPole(p);
        p.drawImage(0, 0, cloth);
    }
    AddLight(img, 2, 8, [&](QPainter& p) {
        p.fillPath(Outline(frame), QColor(0x50, 0x60, 0x80, 40));
    });
    {
        QPainter p(&img);
        QRadialGradient v(QPointF(kW * 0.5, kH * 0.45), kW * 0.72);
        v.setColorAt(0.0, QColor(0, 0, 0, 0));
        v.setColorAt(0.7, QColor(0, 0, 0, 40));
        v.setColorAt(1.0, QColor(0, 0, 0, 150));
        p.fillRect(img.rect(), v);
    }
    return img;
}

}  // namespace assetgen::art::career
