// The magazine's four covers, each a different issue with its own car, scene
// and headlines, and the two sheets of paper of the magazine screen: the
// sales column's page of small ads and the card of the player's own adverts.
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>

#include "backdrops/backdrop_art.h"
#include "backdrops/magazine_art.h"
#include "cars/car_art.h"
#include "common/paint.h"
#include "ui/economy/magazine_layout.h"

namespace assetgen::art::backdrop {

using namespace paint;

namespace {

namespace layout = kirivo::ui::magazine_layout;

// Dark ink for the sales page's rules, emblem and scissors, usually redrawn with its own alpha by
// copying its red, green and blue into a new QColor.
const QColor kInk(0x2a, 0x26, 0x22);
const QColor kPrintRed(0xc8, 0x2a, 0x1c);

// Chooses which painter MagazineCover calls for the background; DuskStrip and NightFinal also get
// burnout smoke behind the car.
enum class Scene { DuskStrip, NightFinal, SunnyDay, ShowHall };

// One issue: its scene and car (a dealer key), the masthead's colour, and the
// cover lines. "\n" breaks a line.
struct Issue {
    Scene Where;
    std::string_view Car;
    QColor Masthead;
    const char* Number;
    const char* Headline;
    QColor HeadlineColour;
    // Exactly two smaller cover lines, each set on its own dark strip under the headline.
    const char* Lines[2];
    // A burst of more than two lines is set at 11 px instead of 14 so it fits inside the star.
    const char* Burst;
    QColor BurstColour;
};

// Indexed by issue number minus one. The fifth character of each Number ('1' in "NRO 1") seeds the
// bar code, and its last character ends the printed code.
const std::array<Issue, 4> kIssues = {{
    {Scene::DuskStrip, "Picture56", QColor(0xf5, 0xa6, 0x23), "NRO 1", "KAUSI\nALKAA!", QColor(0xff, 0xff, 0xff),
     {"V8-jenkit testissä", "Näin viritit kaasuttimen"}, "Myynti-\npalsta\nsisällä!", QColor(0xe8, 0x41, 0x2c)},
    {Scene::NightFinal, "Picture34", QColor(0xe8, 0x41, 0x2c), "NRO 2", "YÖN\nKUNINKAAT", QColor(0xff, 0xd8, 0x3a),
     {"Funny car -finaalit", "Ahtimet ja ilokaasu"}, "2000\nhv!", QColor(0xf5, 0xa6, 0x23)},
    {Scene::SunnyDay, "Picture23", QColor(0xf2, 0xf2, 0xee), "NRO 3", "ETUVETO\nISKEE", QColor(0xff, 0xe0, 0x20),
     {"Japanilaiset tulevat", "Turbon salaisuudet"}, "Testissä\n6 autoa", QColor(0x1f, 0x5f, 0xd0)},
    {Scene::ShowHall, "Picture16", QColor(0x4a, 0xd0, 0xe8), "NRO 4", "AMERICAN\nCAR SHOW", QColor(0xff, 0xff, 0xff),
     {"Kromia ja liekkejä", "Hot rod -erikoinen"}, "Juliste\nsisällä!", QColor(0xe8, 0x41, 0x2c)},
}};

constexpr int kCoverW = layout::kCoverPicture.width();
constexpr int kCoverH = layout::kCoverPicture.height();
constexpr double kGround = 372;  // where the car's wheels stand
// Every scene fills the sky above this line and the ground below it, and the strip's lines
// converge on it.
constexpr double kHorizon = 236;

// --- the scenes ---

void PaintCrowd(QPainter& p, const QRectF& stand, int lo, int hi, uint32_t seed) {
    Rng rng(seed);
    p.setPen(Qt::NoPen);
    // One dot per 9 square pixels of stand, so the density stays the same whatever the stand's
    // size: a 300 by 38 stand gets 1266 dots.
    for (int i = 0; i < int(stand.width() * stand.height() / 9); ++i) {
        p.setBrush(QColor::fromHsv(rng.Int(0, 359), rng.Int(30, 150), rng.Int(lo, hi)));
        p.drawEllipse(QPointF(rng.Uniform(stand.left(), stand.right()), rng.Uniform(stand.top() + 2, stand.bottom())),
                      1.1, 1.1);
    }
}

// The strip running away from the viewer: tarmac, lane lines, the rubber laid
// down by burnouts.
void PaintStrip(QPainter& p, const QColor& near, const QColor& far, int lineAlpha) {
    // The far colour sits at the horizon and the near colour at the foot, so the tarmac lightens
    // or darkens with distance.
    QLinearGradient tarmac(0, kHorizon, 0, kCoverH);
    tarmac.setColorAt(0.0, far);
    tarmac.setColorAt(1.0, near);
    p.fillRect(QRectF(0, kHorizon, kCoverW, kCoverH - kHorizon), tarmac);
    p.setPen(Qt::NoPen);
    // Black rubber in two lanes, darker nearer the line.
    for (double lane : {0.32, 0.68}) {
        QPainterPath band;
        // Each band is 6 px wide at the horizon, just off the centre (lane 0.32 sits 5.4 px left
        // of it), and 80 px wide at the foot, centred on lane times the cover width.
        band.moveTo(kCoverW * 0.5 + (lane - 0.5) * 30 - 3, kHorizon);
        band.lineTo(kCoverW * 0.5 + (lane - 0.5) * 30 + 3, kHorizon);
        band.lineTo(kCoverW * lane + 40, kCoverH);
        band.lineTo(kCoverW * lane - 40, kCoverH);
        band.closeSubpath();
        QLinearGradient rubber(0, kHorizon, 0, kCoverH);
        rubber.setColorAt(0.0, QColor(0, 0, 0, 20));
        rubber.setColorAt(1.0, QColor(0, 0, 0, 90));
        p.setBrush(rubber);
        p.drawPath(band);
    }
    // The centre line and the lane edges.
    p.setBrush(QColor(255, 255, 255, lineAlpha));
    // Offset 0 is the centre line and ±1 the two edges. Each line runs from 22 px off centre and
    // 0.8 px wide at the horizon to 190 px off centre and 5 px wide at the foot.
    for (double x : {0.0, -1.0, 1.0}) {
        QPainterPath line;
        const double top = kCoverW * 0.5 + x * 22, bottom = kCoverW * 0.5 + x * 190;
        line.moveTo(top - 0.4, kHorizon);
        line.lineTo(top + 0.4, kHorizon);
        line.lineTo(bottom + 2.5, kCoverH);
        line.lineTo(bottom - 2.5, kCoverH);
        line.closeSubpath();
        p.drawPath(line);
    }
}

void PaintSmoke(QPainter& p, QPointF at, double size, int alpha, uint32_t seed) {
    Rng rng(seed);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 26; ++i) {
        // Puffs spread only left of and above `at`, up to 1.6 times and 0.8 times `size`; with
        // size 64 that is 102 px left and 51 px up, with radii of 16 to 38 px.
        const QPointF c = at + QPointF(-rng.Uniform(0, size * 1.6), -rng.Uniform(0, size * 0.8));
        const double r = rng.Uniform(size * 0.25, size * 0.6);
        QRadialGradient puff(c, r);
        puff.setColorAt(0.0, QColor(0xe8, 0xe4, 0xe0, alpha));
        puff.setColorAt(1.0, QColor(0xe8, 0xe4, 0xe0, 0));
        p.setBrush(puff);
        p.drawEllipse(c, r, r);
    }
}

void PaintDuskStrip(QPainter& p) {
    QLinearGradient sky(0, 0, 0, kHorizon);
    sky.setColorAt(0.0, QColor(0x24, 0x1c, 0x48));
    sky.setColorAt(0.55, QColor(0xb0, 0x48, 0x4c));
    sky.setColorAt(1.0, QColor(0xf8, 0xa8, 0x4c));
    p.fillRect(QRectF(0, 0, kCoverW, kHorizon), sky);
    // The low sun behind the grandstand.
    QRadialGradient sun(QPointF(212, kHorizon - 30), 90);
    sun.setColorAt(0.0, QColor(0xff, 0xf0, 0xb0, 230));
    sun.setColorAt(0.2, QColor(0xff, 0xc0, 0x60, 140));
    sun.setColorAt(1.0, QColor(0xff, 0x90, 0x40, 0));
    p.fillRect(QRectF(0, 0, kCoverW, kHorizon), sun);
    // Grandstand in silhouette, its roof and floodlight masts.
    const QRectF stand(0, kHorizon - 46, kCoverW, 46);
    p.fillRect(stand, QColor(0x2a, 0x1a, 0x24));
    // The crowd starts 8 px below the stand's top, leaving a bare band under the roof drawn next.
    PaintCrowd(p, stand.adjusted(0, 8, 0, 0), 40, 110, 301);
    p.fillRect(QRectF(0, stand.top() - 6, kCoverW, 6), QColor(0x1a, 0x10, 0x16));
    for (double x : {34.0, 150.0, 266.0}) {
        // Each mast is a 3 px pole reaching 54 px above the stand, topped by an 18 by 7 px light
        // head.
        p.fillRect(QRectF(x - 1.5, stand.top() - 54, 3, 54), QColor(0x1a, 0x10, 0x16));
        p.fillRect(QRectF(x - 9, stand.top() - 60, 18, 7), QColor(0x1a, 0x10, 0x16));
    }
    PaintStrip(p, QColor(0x26, 0x20, 0x24), QColor(0x7a, 0x5a, 0x56), 120);
    // The sunset glints along the tarmac.
    QLinearGradient sheen(0, kHorizon, 0, kHorizon + 60);
    sheen.setColorAt(0.0, QColor(0xff, 0xb0, 0x60, 90));
    sheen.setColorAt(1.0, QColor(0xff, 0xb0, 0x60, 0));
    p.fillRect(QRectF(0, kHorizon, kCoverW, 60), sheen);
}

void PaintNightFinal(QPainter& p) {
    QLinearGradient sky(0, 0, 0, kHorizon);
    sky.setColorAt(0.0, QColor(0x05, 0x08, 0x16));
    sky.setColorAt(1.0, QColor(0x1a, 0x26, 0x48));
    p.fillRect(QRectF(0, 0, kCoverW, kHorizon), sky);
    // Stands lit from above, and the floodlights with their glare.
    const QRectF stand(0, kHorizon - 58, kCoverW, 58);
    p.fillRect(stand, QColor(0x20, 0x22, 0x2c));
    PaintCrowd(p, stand.adjusted(0, 6, 0, 0), 70, 170, 302);
    for (double x : {40.0, 150.0, 260.0}) {
        // Lamps hang at y 96. Each pole runs from the lamp down to the stand's top, and the glare
        // is painted over it.
        const QPointF lamp(x, 96);
        p.fillRect(QRectF(x - 2, lamp.y(), 4, stand.top() - lamp.y()), QColor(0x10, 0x12, 0x18));
        QRadialGradient glare(lamp, 62);
        glare.setColorAt(0.0, QColor(0xff, 0xff, 0xf0, 255));
        glare.setColorAt(0.12, QColor(0xf0, 0xf4, 0xff, 200));
        glare.setColorAt(1.0, QColor(0x80, 0x90, 0xc0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glare);
        p.drawEllipse(lamp, 62, 62);
        p.fillRect(QRectF(x - 13, lamp.y() - 6, 26, 10), QColor(0xff, 0xff, 0xf4));
    }
    PaintStrip(p, QColor(0x10, 0x12, 0x18), QColor(0x3a, 0x40, 0x52), 150);
    // The start lights' tree at the side, its ambers burning.
    const QRectF tree(20, kHorizon - 6, 16, 86);
    p.fillRect(QRectF(tree.center().x() - 2, tree.bottom(), 4, 30), QColor(0x2a, 0x2c, 0x34));
    p.setBrush(QColor(0x18, 0x1a, 0x20));
    p.drawRoundedRect(tree, 3, 3);
    for (int i = 0; i < 5; ++i) {
        // The first three bulbs are amber, the fourth green and the fifth a dim red.
        const QColor c = i < 3 ? QColor(0xff, 0xb0, 0x20) : i == 3 ? QColor(0x30, 0xe0, 0x50) : QColor(0x60, 0x10, 0x10);
        const QPointF at(tree.center().x(), tree.top() + 10 + i * 16);
        QRadialGradient bulb(at, 9);
        bulb.setColorAt(0.0, c.lighter(150));
        bulb.setColorAt(0.4, c);
        bulb.setColorAt(1.0, QColor(c.red(), c.green(), c.blue(), 0));
        p.setBrush(bulb);
        p.drawEllipse(at, 9, 9);
    }
    // The wet strip mirrors the floodlights.
    for (double x : {40.0, 150.0, 260.0}) {
        QLinearGradient streak(0, kHorizon + 10, 0, kCoverH);
        streak.setColorAt(0.0, QColor(0xe0, 0xe8, 0xff, 70));
        streak.setColorAt(1.0, QColor(0xe0, 0xe8, 0xff, 0));
        p.fillRect(QRectF(x - 7, kHorizon + 10, 14, kCoverH - kHorizon), streak);
    }
}

void PaintSunnyDay(QPainter& p) {
    QLinearGradient sky(0, 0, 0, kHorizon);
    sky.setColorAt(0.0, QColor(0x2a, 0x6c, 0xc8));
    sky.setColorAt(1.0, QColor(0xb8, 0xda, 0xf4));
    p.fillRect(QRectF(0, 0, kCoverW, kHorizon), sky);
    // A few fair-weather clouds.
    Rng rng(303);
    p.setPen(Qt::NoPen);
    // Nine puffs per cloud, scattered ±34 px across and ±8 px up and down round each centre.
    for (const QPointF& c : {QPointF(60, 120), QPointF(214, 96), QPointF(280, 160)}) {
        for (int i = 0; i < 9; ++i) {
            const QPointF at = c + QPointF(rng.Uniform(-34, 34), rng.Uniform(-8, 8));
            const double r = rng.Uniform(10, 20);
            QRadialGradient puff(at, r);
            puff.setColorAt(0.0, QColor(255, 255, 255, 220));
            puff.setColorAt(1.0, QColor(255, 255, 255, 0));
            p.setBrush(puff);
            p.drawEllipse(at, r, r);
        }
    }
    // A line of pines behind the fence, people along it.
    QPainterPath trees;
    trees.moveTo(0, kHorizon);
    for (double x = 0; x <= kCoverW; x += 9)
        trees.lineTo(x, kHorizon - 24 - 14 * std::fabs(std::sin(x * 0.37)) - 8 * std::fabs(std::sin(x * 0.11)));
    trees.lineTo(kCoverW, kHorizon);
    trees.closeSubpath();
    p.setBrush(QColor(0x1e, 0x4a, 0x2c));
    p.drawPath(trees);
    const QRectF fence(0, kHorizon - 16, kCoverW, 16);
    // The crowd fills the 16 px just above the horizon, in front of the pines, and a light 3 px
    // fence rail is laid over its foot.
    PaintCrowd(p, fence, 90, 220, 304);
    p.fillRect(QRectF(0, kHorizon - 3, kCoverW, 3), QColor(0xe8, 0xe8, 0xe0));
    PaintStrip(p, QColor(0x3c, 0x3c, 0x40), QColor(0x9a, 0x9a, 0x9c), 200);
}

void PaintShowHall(QPainter& p) {
    p.fillRect(QRectF(0, 0, kCoverW, kHorizon), QColor(0x0c, 0x0c, 0x14));
    // Panels of the hall's back wall in the dark, and the spotlights' cones from the roof.
    for (double x = 6; x < kCoverW; x += 48) {
        QLinearGradient panel(0, 150, 0, kHorizon);
        panel.setColorAt(0.0, QColor(0x1a, 0x1a, 0x26));
        panel.setColorAt(1.0, QColor(0x2a, 0x22, 0x30));
        p.fillRect(QRectF(x, 150, 44, kHorizon - 150), panel);
    }
    p.fillRect(QRectF(0, kHorizon - 8, kCoverW, 8), QColor(0x9a, 0x16, 0x1c));
    p.fillRect(QRectF(0, kHorizon - 8, kCoverW, 1.5), QColor(0xf0, 0xd0, 0x60));
    p.setPen(Qt::NoPen);
    for (double x : {60.0, 150.0, 240.0}) {
        QPainterPath cone;
        cone.moveTo(x - 4, 0);
        cone.lineTo(x + 4, 0);
        // The beam's foot is pulled towards the middle, at 0.6 of the lamp's distance from centre,
        // and is 92 px wide at kGround, so the three cones converge on the car.
        cone.lineTo(kCoverW * 0.5 + (x - kCoverW * 0.5) * 0.6 + 46, kGround);
        cone.lineTo(kCoverW * 0.5 + (x - kCoverW * 0.5) * 0.6 - 46, kGround);
        cone.closeSubpath();
        QLinearGradient beam(0, 0, 0, kGround);
        beam.setColorAt(0.0, QColor(0xff, 0xf4, 0xd8, 70));
        beam.setColorAt(1.0, QColor(0xff, 0xf4, 0xd8, 6));
        p.setBrush(beam);
        p.drawPath(cone);
    }
    // Chequered floor running away, and the turntable the car stands on.
    p.fillRect(QRectF(0, kHorizon, kCoverW, kCoverH - kHorizon), QColor(0xe8, 0xe6, 0xe0));
    p.setBrush(QColor(0x18, 0x18, 0x1c));
    const int rows = 9;
    for (int r = 0; r < rows; ++r) {
        // Raising the row fraction to the power 1.6 makes rows near the horizon thin and rows near
        // the foot deep. Row 0 spans only the first 3% of the floor's height.
        const double t0 = std::pow(double(r) / rows, 1.6), t1 = std::pow(double(r + 1) / rows, 1.6);
        const double y0 = kHorizon + t0 * (kCoverH - kHorizon), y1 = kHorizon + t1 * (kCoverH - kHorizon);
        // Tiles widen from 30 to 90 px as they come nearer; column c spans c to c+1 widths from
        // the centre at both edges.
        const double w0 = 30 + t0 * 60, w1 = 30 + t1 * 60;  // tile widths at the two edges
        for (int c = -6; c <= 6; ++c) {
            // Skipping even r+c leaves a chequerboard. With negative c the remainder is -1, not 0,
            // so odd sums are still drawn: r 0 and c -5 gives a tile.
            if ((r + c) % 2 == 0) continue;
            QPainterPath tile;
            tile.moveTo(kCoverW * 0.5 + c * w0, y0);
            tile.lineTo(kCoverW * 0.5 + (c + 1) * w0, y0);
            tile.lineTo(kCoverW * 0.5 + (c + 1) * w1, y1);
            tile.lineTo(kCoverW * 0.5 + c * w1, y1);
            tile.closeSubpath();
            p.drawPath(tile);
        }
    }
    // A warm centre fading to a dark edge over the floor, painted on top of the tiles, lights the
    // middle and darkens the corners.
    QRadialGradient pool(QPointF(kCoverW * 0.5, kGround), 190);
    pool.setColorAt(0.0, QColor(0xff, 0xf0, 0xd0, 90));
    pool.setColorAt(1.0, QColor(0, 0, 0, 120));
    p.fillRect(QRectF(0, kHorizon, kCoverW, kCoverH - kHorizon), pool);
    QLinearGradient disc(0, kGround - 16, 0, kGround + 16);
    disc.setColorAt(0.0, QColor(0xd8, 0xdc, 0xe4));
    disc.setColorAt(1.0, QColor(0x50, 0x54, 0x60));
    p.setBrush(disc);
    // The turntable is a 300 by 32 ellipse just below kGround, shaded light on top and dark below.
    p.drawEllipse(QPointF(kCoverW * 0.5, kGround + 2), 150, 16);
}

// --- the print ---

// A line of cover text: heavy italic letters with a dark outline and shadow,
// so they read over any photograph.
void CoverText(QPainter& p, const QString& text, QPointF baseline, int size, const QColor& fill, double outline = 2.4) {
    QPainterPath path;
    // The path is built at the baseline itself, so the letters' baseline lands on `baseline` and
    // any descenders hang below it.
    path.addText(baseline, UiFont(size, true, true), text);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 120));
    // The shadow is drawn first, 2 px right and 2.5 px down, so the outlined letters cover all of
    // it but that offset.
    p.drawPath(path.translated(2, 2.5));
    p.setPen(QPen(QColor(0x10, 0x0c, 0x0a), outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

void PaintMasthead(QPainter& p, const Issue& issue) {
    // A dark band fading down from the top so the masthead stands out of any sky.
    QLinearGradient band(0, 0, 0, 96);
    band.setColorAt(0.0, QColor(0, 0, 0, 150));
    band.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(0, 0, kCoverW, 96), band);
    // The logotype fills 12 px in from each side between y 8 and 64, inside the 96 px dark band.
    const QPainterPath word = MastheadPath(QRectF(12, 8, kCoverW - 24, 56));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(word.translated(2.6, 2.6), QColor(0, 0, 0, 200));
    p.setPen(QPen(QColor(0x10, 0x0c, 0x0a), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(issue.Masthead);
    p.drawPath(word);
    // The logotype's speed stripe through the letters.
    p.setClipPath(word);
    p.fillRect(QRectF(0, 38, kCoverW, 2.4), QColor(0x10, 0x0c, 0x0a, 200));
    p.restore();
    // The strap under it: the name, the issue and the price.
    p.setPen(QColor(0xf6, 0xf0, 0xe4));
    QFont strap = UiFont(10, true);
    strap.setLetterSpacing(QFont::AbsoluteSpacing, 1.6);
    p.setFont(strap);
    // The name and the issue with its price share one 14 px row at y 66, one aligned left and one
    // right.
    p.drawText(QRectF(14, 66, kCoverW - 28, 14), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("KIRIVO MAGAZINE"));
    p.drawText(QRectF(14, 66, kCoverW - 28, 14), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("%1 · 10 mk").arg(QString::fromUtf8(issue.Number)));
}

void PaintHeadlines(QPainter& p, const Issue& issue) {
    const QStringList big = QString::fromUtf8(issue.Headline).split(QLatin1Char('\n'));
    double y = 92;
    for (const QString& line : big) {
        // The big words as wide as the cover allows, up to 40 px high.
        int size = 40;
        // Starting at 40 px, the size drops one step at a time until the line's outline is no
        // wider than the cover less 34 px. It stops at 20 px even if the line is still too wide.
        while (size > 20) {
            QPainterPath probe;
            // The probe uses the same font CoverText will use, so the width measured is the width
            // drawn.
            probe.addText(0, 0, UiFont(size, true, true), line);
            if (probe.boundingRect().width() <= kCoverW - 34) break;
            --size;
        }
        // Each line's baseline sits one font size below the last line's bottom, with 6 px between
        // lines. Two 40 px lines from y 92 give baselines at 132 and 178 and leave y at 184.
        y += size;
        CoverText(p, line, QPointF(14, y), size, issue.HeadlineColour);
        y += 6;
    }
    // A bar of the masthead's colour, and the smaller cover lines under it,
    // each on its own dark strip.
    p.fillRect(QRectF(14, y + 2, 46, 4), issue.Masthead);
    // After the 4 px bar at y+2, the small lines begin 12 px down; from 184 the strips start at
    // 196 and 219.
    y += 12;
    const QFont small = UiFont(13, true, true);
    for (const char* text : issue.Lines) {
        const QString line = QString::fromUtf8(text);
        const double w = QFontMetricsF(small).horizontalAdvance(line);
        // Each strip is the text's advance plus 12 px wide, from x 10, and the text starts at 16,
        // leaving 6 px of dark margin on each side.
        p.fillRect(QRectF(10, y, w + 12, 19), QColor(0x10, 0x0c, 0x0a, 185));
        p.setPen(QColor(0xf6, 0xf0, 0xe4));
        p.setFont(small);
        p.drawText(QRectF(16, y, w + 4, 19), Qt::AlignLeft | Qt::AlignVCenter, line);
        y += 23;
    }
}

// The starburst in the corner with its shout.
void PaintBurst(QPainter& p, const Issue& issue) {
    const QPointF c(246, 214);
    QPainterPath star;
    const int points = 18;
    // 36 vertices alternate between radius 44 on even steps and 36 on odd, starting straight up,
    // giving 18 points.
    for (int i = 0; i < 2 * points; ++i) {
        const double a = M_PI * i / points - M_PI / 2;
        const double r = i % 2 ? 36 : 44;
        const QPointF at = c + QPointF(std::cos(a) * r, std::sin(a) * r);
        i == 0 ? star.moveTo(at) : star.lineTo(at);
    }
    star.closeSubpath();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Rotating about c tilts the star and its text 12 degrees in place instead of swinging them
    // round the image origin.
    p.translate(c);
    p.rotate(12);
    p.translate(-c);
    p.fillPath(star.translated(2, 3), QColor(0, 0, 0, 110));
    // The light spot is set up and left of the centre, so the burst looks lit from the top left.
    QRadialGradient fill(c - QPointF(10, 12), 56);
    fill.setColorAt(0.0, issue.BurstColour.lighter(135));
    fill.setColorAt(1.0, issue.BurstColour.darker(115));
    p.setPen(QPen(QColor(0xf6, 0xf0, 0xe4), 2));
    p.setBrush(fill);
    p.drawPath(star);
    const QStringList lines = QString::fromUtf8(issue.Burst).split(QLatin1Char('\n'));
    const int size = lines.size() > 2 ? 11 : 14;
    QFont f = UiFont(size, true);
    const double lineH = size + 2;
    // This centres the block of lines on c: three 11 px lines with 13 px spacing put the first
    // baseline at 214 − 19.5 + 9.35 = 203.85.
    double y = c.y() - lineH * lines.size() / 2.0 + size * 0.85;
    for (const QString& line : lines) {
        QPainterPath text;
        const double w = QFontMetricsF(f).horizontalAdvance(line);
        text.addText(QPointF(c.x() - w / 2, y), f, line);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xff, 0xff, 0xff));
        p.drawPath(text);
        y += lineH;
    }
    p.restore();
}

// The foot of the cover: what else is inside, and the bar code.
void PaintFoot(QPainter& p, const Issue& issue) {
    const QRectF strip(0, kCoverH - 26, kCoverW, 26);
    p.fillRect(strip, QColor(0x10, 0x0c, 0x0a, 215));
    p.fillRect(QRectF(0, strip.top(), kCoverW, 2), issue.Masthead);
    p.setPen(QColor(0xf6, 0xf0, 0xe4));
    p.setFont(UiFont(10, true));
    // The text box stops 70 px short of the right edge, leaving the bar code's corner free.
    p.drawText(strip.adjusted(10, 0, -70, 0), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Tulokset · Huhut · Myyntipalsta · Testit"));
    // The 52 by 34 code box rises 14 px above the 26 px strip, so it overlaps the photo.
    const QRectF code(kCoverW - 62, kCoverH - 40, 52, 34);
    p.fillRect(code, QColor(0xfa, 0xfa, 0xf6));
    // Seeded by the issue number's digit, so each cover's bars differ: '1' gives 310 + 49 = 359.
    Rng rng(310 + static_cast<uint32_t>(issue.Number[4]));
    for (double x = code.left() + 4; x < code.right() - 4;) {
        // Bars and gaps are each 0.8, 1.6 or 2.4 px wide. Bars stand 23 px tall from 3 px below
        // the top, leaving the bottom 8 px for the digits.
        const double w = rng.Int(1, 3) * 0.8;
        p.fillRect(QRectF(x, code.top() + 3, w, code.height() - 11), QColor(0x10, 0x10, 0x10));
        x += w + rng.Int(1, 3) * 0.8;
    }
    p.setFont(UiFont(6, false));
    p.setPen(QColor(0x10, 0x10, 0x10));
    p.drawText(QRectF(code.left(), code.bottom() - 8, code.width(), 8), Qt::AlignCenter,
               QStringLiteral("6 418000 %1").arg(QString::fromUtf8(issue.Number).right(1)));
}

// --- the sheets of paper ---

void Newsprint(QImage& img, const QColor& paper, uint32_t seed) {
    img.fill(paper);
    // Three terms, each centred on zero, are combined per pixel: broad blotches on a 40 px scale,
    // short streaks stretched four times taller than wide, and per-pixel speckle, weighted 10, 6
    // and 5.
    Modulate(img, img.rect(), [seed](int x, int y) {
        return (Fbm(x / 40.0f, y / 40.0f, 3, seed) - 0.5f) * 10.0f +
               (ValueNoise(x / 1.5f, y / 4.0f, seed + 1) - 0.5f) * 6.0f + (Rand01(x, y, seed + 2) - 0.5f) * 5.0f;
    });
}

// The paper's edge: a hairline, and the light falling off towards the bottom.
void SheetFinish(QPainter& p, const QRectF& r) {
    // Warm light at the top gives way to a brown shadow at the bottom, laid over everything
    // already on the sheet.
    QLinearGradient fall(0, 0, 0, r.height());
    fall.setColorAt(0.0, QColor(255, 250, 235, 30));
    fall.setColorAt(1.0, QColor(40, 30, 20, 40));
    p.fillRect(r, fall);
    p.setPen(QPen(QColor(0x60, 0x54, 0x44, 150), 1));
    p.setBrush(Qt::NoBrush);
    // Inset by half a pixel, the 1 px pen lands on the outermost row and column of pixels instead
    // of half falling outside the image.
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
}

}  // namespace

QImage MagazineCover(int issueNumber) {
    // Out-of-range numbers are clamped, so 0 gives issue 1 and 7 gives issue 4.
    const Issue& issue = kIssues[static_cast<std::size_t>(std::clamp(issueNumber, 1, 4) - 1)];
    QImage img(kCoverW, kCoverH, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    switch (issue.Where) {
        case Scene::DuskStrip: PaintDuskStrip(p); break;
        case Scene::NightFinal: PaintNightFinal(p); break;
        case Scene::SunnyDay: PaintSunnyDay(p); break;
        case Scene::ShowHall: PaintShowHall(p); break;
    }
    // The car, large and a little right of the middle, its wheels on the ground.
    const QSize carSize(288, 132);
    // The car is painted with its right edge 2 px from the cover's edge and the image's bottom at
    // kGround + 8, 8 px under the ground line.
    const QImage car = CarPicture(issue.Car, carSize);
    const QPointF carAt(kCoverW - carSize.width() - 2, kGround + 8 - carSize.height());
    // Smoke is painted before the car, so it billows out from behind it, thinner at night (alpha
    // 60) than at dusk (90).
    if (issue.Where == Scene::DuskStrip || issue.Where == Scene::NightFinal)
        PaintSmoke(p, carAt + QPointF(70, carSize.height() - 12), 64, issue.Where == Scene::NightFinal ? 60 : 90, 320);
    p.drawImage(carAt, car);
    // The painter is ended while Grain works on the image and begun again after, so only the
    // photograph gets grain and the print laid over it stays crisp. The grain seed uses the number
    // as passed, not the clamped one.
    p.end();
    // Printed on glossy stock: a touch of grain.
    Grain(img, img.rect(), 3.0f, 330 + static_cast<uint32_t>(issueNumber));
    p.begin(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The order sets the stacking: the masthead band under the headlines, the burst over both, the
    // foot last.
    PaintMasthead(p, issue);
    PaintHeadlines(p, issue);
    PaintBurst(p, issue);
    PaintFoot(p, issue);
    return img;
}

QImage SalesColumnPaper() {
    const QSize size = layout::kSalesPicture;
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    Newsprint(img, QColor(0xec, 0xe6, 0xd2), 340);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width();
    // The header: the column's name in heavy letters on black, a yellow strap.
    const double headerH = layout::kSalesHeaderHeight;
    // The black block fills the layout's header height less 18 px, and the yellow strap takes
    // those last 18 px.
    p.fillRect(QRectF(0, 0, w, headerH - 18), QColor(0x16, 0x14, 0x12));
    p.fillRect(QRectF(0, headerH - 18, w, 18), QColor(0xf5, 0xc6, 0x23));
    QPainterPath title;
    QFont titleFont = UiFont(30, true, true);
    titleFont.setLetterSpacing(QFont::PercentageSpacing, 96);
    title.addText(QPointF(14, 38), titleFont, QStringLiteral("MYYNTIPALSTA"));
    // The title is printed twice, first in red 2 px down and right, so a red shadow edges the
    // light letters.
    p.fillPath(title.translated(2, 2), QColor(0xc8, 0x2a, 0x1c));
    p.fillPath(title, QColor(0xf6, 0xf0, 0xe4));
    p.setPen(QColor(0x16, 0x14, 0x12));
    QFont strap = UiFont(10, true);
    strap.setLetterSpacing(QFont::AbsoluteSpacing, 1.4);
    p.setFont(strap);
    p.drawText(QRectF(12, headerH - 18, w - 24, 18), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("LUKIJOIDEN ILMOITUKSET"));
    p.drawText(QRectF(12, headerH - 18, w - 24, 18), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Rorazuzavozidu"));
    // A hairline under the heading of the list and at its foot.
    const QRectF list(layout::kAdvertList);
    // The rules sit 2 px above the list and 4 px below it, so they stay clear of the layout's
    // advert rows.
    p.fillRect(QRectF(list.left(), list.top() - 2, list.width(), 1.2), QColor(kInk.red(), kInk.green(), kInk.blue(), 170));
    p.fillRect(QRectF(list.left(), list.bottom() + 4, list.width(), 1.2), QColor(kInk.red(), kInk.green(), kInk.blue(), 170));

    // Under the adverts, faint in the paper, the column's emblem: two crossed
    // spanners over a piston, for a column that is not full.
    {
        p.save();
        // The emblem is centred 40 px below the list's middle, and every shape after the translate
        // is drawn about that point at 26 alpha.
        const QPointF c = list.center() + QPointF(0, 40);
        p.translate(c);
        const QColor faint(kInk.red(), kInk.green(), kInk.blue(), 26);
        p.setPen(QPen(faint, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        for (double turn : {40.0, -40.0}) {
            p.save();
            p.rotate(turn);
            // The handle, and an open jaw at each end facing away from it.
            p.drawLine(QPointF(0, -52), QPointF(0, 52));
            // Arc angles are in sixteenths of a degree, so each ring draws 280 degrees and leaves
            // an 80 degree opening.
            p.drawArc(QRectF(-15, -85, 30, 30), (270 + 40) * 16, 280 * 16);
            p.drawArc(QRectF(-15, 55, 30, 30), (90 + 40) * 16, 280 * 16);
            p.restore();
        }
        // The piston body is filled with the paper's colour, so it hides the spanner handles where
        // they cross behind it.
        p.setBrush(QColor(0xec, 0xe6, 0xd2));
        p.drawRoundedRect(QRectF(-26, -34, 52, 58), 6, 6);
        // Three ring grooves across the top of the body, then the gudgeon pin and the rod running
        // down from the pin's bottom at y 15.
        for (double y : {-24.0, -16.0, -8.0}) p.drawLine(QPointF(-26, y), QPointF(26, y));
        p.drawEllipse(QPointF(0, 8), 7, 7);
        p.drawLine(QPointF(0, 15), QPointF(0, 42));
        p.restore();
    }

    // The order coupon, cut along its dashes.
    const QRectF coupon(layout::kCoupon);
    p.fillRect(coupon, QColor(0xf8, 0xe8, 0xa8, 150));
    p.setPen(QPen(QColor(kInk.red(), kInk.green(), kInk.blue(), 200), 1.3, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(coupon);
    // The scissors on the top edge, on a patch of paper that breaks the dashes.
    p.fillRect(QRectF(coupon.left() + 14, coupon.top() - 8, 22, 16), QColor(0xec, 0xe6, 0xd2));
    p.setPen(QColor(kInk));
    p.setFont(UiFont(15, false));
    p.drawText(QRectF(coupon.left() + 14, coupon.top() - 10, 22, 20), Qt::AlignCenter, QStringLiteral("✂"));
    // Its title, set into the dashes on the right.
    QFont couponFont = UiFont(10, true);
    couponFont.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    p.setFont(couponFont);
    const QString couponTitle = QStringLiteral("TILAUSKUPONKI");
    // The title box is the text's advance plus 12 px, ends 14 px in from the coupon's right edge,
    // and straddles the top edge, 7 px above and below it.
    const double tw = QFontMetricsF(couponFont).horizontalAdvance(couponTitle) + 12;
    const QRectF titleBox(coupon.right() - tw - 14, coupon.top() - 7, tw, 14);
    p.fillRect(titleBox, QColor(0xec, 0xe6, 0xd2));
    p.setPen(kPrintRed);
    p.drawText(titleBox, Qt::AlignCenter, couponTitle);
    // The total's rule.
    const QRect totalRow = layout::CouponRow(2);
    p.fillRect(QRectF(totalRow.left(), totalRow.top() - 4, totalRow.width(), 1), QColor(kInk.red(), kInk.green(), kInk.blue(), 150));
    p.fillRect(QRectF(totalRow.left(), totalRow.bottom() + 2, totalRow.width(), 1), QColor(kInk.red(), kInk.green(), kInk.blue(), 150));
    p.fillRect(QRectF(totalRow.left(), totalRow.bottom() + 4, totalRow.width(), 1), QColor(kInk.red(), kInk.green(), kInk.blue(), 150));
    // The finish comes last, so its shading falls over the header, emblem and coupon alike.
    SheetFinish(p, QRectF(0, 0, w, size.height()));
    return img;
}

QImage OwnAdvertsCard() {
    const QSize size = layout::kOwnPicture;
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    Newsprint(img, QColor(0xf6, 0xe8, 0xa6), 350);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A red margin line under the heading, faint blue rules for the list.
    const QRectF heading(layout::kOwnHeading);
    p.fillRect(QRectF(0, heading.bottom() + 2, size.width(), 1.4), QColor(0xd0, 0x40, 0x40, 170));
    const QRectF list(layout::kOwnList);
    // Rules run every 18 px from 19 px below the list's top and stop before its bottom: a list
    // from 0 to 100 gets rules at 19, 37, 55, 73 and 91.
    for (double y = list.top() + 19; y < list.bottom(); y += 18)
        p.fillRect(QRectF(0, y, size.width(), 1), QColor(0x60, 0x90, 0xc8, 60));
    // A strip of tape holds the card on the page.
    p.save();
    // The tape's centre sits 46 px in from the right edge and 6 px down. Rotated 14 degrees, its
    // 60 by 20 strip hangs past the top edge.
    p.translate(size.width() - 46, 6);
    p.rotate(14);
    p.fillRect(QRectF(-30, -10, 60, 20), QColor(0xf4, 0xf0, 0xe4, 150));
    p.restore();
    // Shading comes after the tape, so the tape is shaded with the paper.
    SheetFinish(p, QRectF(0, 0, size.width(), size.height()));
    return img;
}

bool MakeMagazinePictures(const std::filesystem::path& kuvat) {
    const std::filesystem::path dir = kuvat / "lehti";
    std::error_code ec;
    // The error_code overload reports a failure through `ec` instead of throwing, and the saves
    // below are tried either way.
    std::filesystem::create_directories(dir, ec);
    bool ok = true;
    for (int issue = 1; issue <= static_cast<int>(kIssues.size()); ++issue)
        ok = Save(MagazineCover(issue), dir / ("kansi" + std::to_string(issue) + ".jpg"), 92) && ok;
    ok = Save(SalesColumnPaper(), dir / "myyntipalsta.jpg", 92) && ok;
    ok = Save(OwnAdvertsCard(), dir / "omatosat.jpg", 92) && ok;
    return ok;
}

}  // namespace assetgen::art::backdrop
