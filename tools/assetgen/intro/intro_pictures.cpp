// Writes the intro's pictures into anim/: the slides by the names the intro
// shows them by, the small corner pictures and the closing picture.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <string>

#include "career/career_art.h"
#include "common/assetgen.h"
#include "common/paint.h"
#include "common/picture_groups.h"
#include "intro/intro_art.h"
#include "intro/intro_slides.h"
#include "race/race_art.h"

namespace assetgen::art::intro {

using namespace paint;

namespace {

struct SlideFile {
    std::string_view File;
    QImage (*Paint)();
};

// In the order the intro shows them.
constexpr std::array<SlideFile, 32> kSlides = {{
    {"alku.jpg", AtTheStartLine},
    {"alku2.jpg", ReactionTime},
    {"alku1.jpg", NineSecondPass},
    {"alku3.jpg", BuyCars},
    {"alku4.jpg", ChangeTheParts},
    {"alku5.jpg", MachineTheEngine},
    {"alku6.jpg", TuneTheChassis},
    {"kuva1.jpg", WinRaces},
    {"kuva2.jpg", FeelTheDrive},
    {"kuva3.jpg", NewTechnology},
    {"kuva4.jpg", WinHeats},
    {"kuva5.jpg", LightenTheBody},
    {"kuva6.jpg", WinCars},
    {"kuva7.jpg", TuneToTheLimit},
    {"kuva8.jpg", FeelThePower},
    {"kuva9.jpg", WinTechnology},
    {"kuva10.jpg", WinMachining},
    {"kuva11.jpg", NewCars},
    {"kuva12.jpg", FeelTheAcceleration},
    {"kuva13.jpg", WinTheCup},
    {"kuva14.jpg", AmericanCars},
    {"kuva15.jpg", SeeNewParts},
    {"kuva16.jpg", FeelTheExtras},
    {"kuva17.jpg", TheBestSucceed},
    {"kuva18.jpg", HoursOfWork},
    {"kuva19.jpg", AroundTheWorld},
    {"kuva20.jpg", MercilessRacing},
    {"kuva21.jpg", FinnishChampion},
    {"kuva23.jpg", FunnyCars},
    {"kuva25.jpg", EnginePower},
    {"kuva22.jpg", TopFuels},
    {"kuva24.jpg", Invincible},
}};

// The small picture's frame: a dark tile with the panels' border and an amber
// tab, lit from above, that the thing sits in.
QImage CornerTile(uint32_t seed) {
    QImage img(kCorner, kCorner, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::black);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QRadialGradient g(QPointF(kCorner / 2.0, kCorner * 0.35), kCorner * 0.8);
        g.setColorAt(0.0, QColor(0x2e, 0x36, 0x48));
        g.setColorAt(1.0, QColor(0x0a, 0x0c, 0x12));
        p.fillRect(img.rect(), g);
    }
    Grain(img, img.rect(), 3, seed);
    return img;
}

void FrameTile(QImage& img) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(img.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(kBorder, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
    p.setPen(QPen(QColor(0, 0, 0, 200), 1));
    p.drawRect(r.adjusted(1, 1, -1, -1));
    p.fillRect(QRectF(6, 0, 26, 3), kAmber);
}

// A thing in the middle of a tile, drawn by `paintOn` onto a working canvas
// that is then scaled into the tile.
QImage Tile(uint32_t seed, const std::function<void(QImage&)>& paintOn, QRectF from) {
    QImage work = paint::Canvas(kW, kH);
    paintOn(work);
    QImage tile = CornerTile(seed);
    {
        QPainter p(&tile);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setRenderHint(QPainter::Antialiasing);
        const double k = std::min((kCorner - 16) / from.width(), (kCorner - 16) / from.height());
        const QSizeF size(from.width() * k, from.height() * k);
        p.drawImage(QRectF(QPointF((kCorner - size.width()) / 2, (kCorner - size.height()) / 2), size), work, from);
    }
    FrameTile(tile);
    return tile;
}

QImage ImageTile(uint32_t seed, const QImage& picture) {
    QImage tile = CornerTile(seed);
    {
        QPainter p(&tile);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const double k = std::min((kCorner - 20.0) / picture.width(), (kCorner - 20.0) / picture.height());
        const QSizeF size(picture.width() * k, picture.height() * k);
        p.drawImage(QRectF(QPointF((kCorner - size.width()) / 2, (kCorner - size.height()) / 2), size), picture);
    }
    FrameTile(tile);
    return tile;
}

}  // namespace

QImage Slide(std::string_view file) {
    for (const SlideFile& s : kSlides)
        if (s.File == file) return s.Paint();
    return {};
}

QImage CornerPicture(int number) {
    const auto seed = static_cast<uint32_t>(900 + number);
    // 1..14: the parts of the shop, 15..24: the trophies, then the lights, the
    // dial, the wheel and a car from the lot.
    if (number >= 1 && number <= 14) {
        const Part part = static_cast<Part>(number - 1);
        return Tile(seed, [&](QImage& work) { PlacePart(work, part, QPointF(400, 300), 2.0); },
                    QRectF(400 - 175, 300 - 140, 350, 280));
    }
    if (number >= 15 && number <= 24) {
        const Cup cup = static_cast<Cup>(number - 15);
        return Tile(seed, [&](QImage& work) { PlaceTrophy(work, cup, QPointF(400, 460), 3); },
                    QRectF(400 - 110, 460 - 230, 220, 236));
    }
    switch (number) {
        case 25:
            return Tile(seed, [](QImage& work) { LightTree(work, QPointF(400, 560), 1.0, Lamp::Green, Lamp::Green, Lamp::Green); },
                        QRectF(300, 200, 200, 240));
        case 26: return ImageTile(seed, RevCounterDial());
        case 27: return ImageTile(seed, SteeringWheel());
        default:
            return Tile(seed, [](QImage& work) { PlaceCar(work, "Picture32", 400, 340, 300); },
                        QRectF(240, 190, 320, 170));
    }
}

QImage ClosingPicture() {
    QImage img = career::StartBackground();
    {
        QPainter p(&img);
        p.fillRect(img.rect(), QColor(0, 0, 0, 90));
        // The intro prints its last words either at the top or, when a key
        // cut the first slide short, across the middle; both places stay dark.
        QLinearGradient band(0, 250, 0, 390);
        band.setColorAt(0.0, QColor(0, 0, 0, 0));
        band.setColorAt(0.4, QColor(0, 0, 0, 150));
        band.setColorAt(0.6, QColor(0, 0, 0, 150));
        band.setColorAt(1.0, QColor(0, 0, 0, 0));
        p.fillRect(QRectF(0, 250, kW, 140), band);
    }
    // The game's name large over the strip, below the words.
    QPainterPath word;
    word.addText(0, 0, UiFont(110, true, true), QStringLiteral("KIRIVO"));
    const QRectF b = word.boundingRect();
    word.translate(kW / 2.0 - b.center().x() + 20, 470 - b.center().y());
    const QRectF placed = word.boundingRect();
    const qreal starts[] = {placed.left() - 220, placed.left() - 180, placed.left() - 240};
    DrawTitleWord(img, word, starts, 110 / 22.0);
    Finish(img, 41);
    return img;
}

}  // namespace assetgen::art::intro

namespace assetgen {

bool MakeIntroPictures(const std::filesystem::path& animDir) {
    using namespace art::intro;
    if (!MakeFolder(animDir)) return false;
    bool ok = true;
    for (const SlideFile& s : kSlides) ok = paint::Save(s.Paint(), animDir / std::string(s.File), 90) && ok;
    for (int i = 1; i <= 28; ++i)
        ok = paint::Save(CornerPicture(i), animDir / ("pikku" + std::to_string(i) + ".jpg"), 92) && ok;
    ok = paint::Save(ClosingPicture(), animDir / "loppu.jpg", 92) && ok;
    return ok;
}

}  // namespace assetgen
