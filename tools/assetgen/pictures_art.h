#pragma once
// The individual picture painters; pictures.cpp names and saves what they draw.
#include <QImage>
#include <QSize>
#include <QString>

#include <string_view>

namespace assetgen::art {

// The hub screen background (800 x 600) with its empty panels and the logo.
QImage HubBackground();
// The garage panel background (610 x 530): pegboard, trophy shelf and parking bay.
QImage GarageBackground();

// A 160 x 34 menu button; `lit` is the highlighted (hovered) state.
QImage MenuButton(const QString& label, bool lit);
// The 140 x 46 bank card button.
QImage CardButton(const QString& label, bool lit);

enum class Trophy {
    QuarterMile,   // smpokaali
    Kilometre,     // tpokaali
    TopFuel,       // topfuelpokaali
    Cup,           // cuppokaali
    SmallCar,      // Pikkupokaali
    Historic,      // Historicpokaali
    RearDrive,     // Takapokaali
    FrontDrive,    // Etupokaali
    NoTurbo,       // Tunepokaali
    World,         // MMPokaali
};
// A 56 x 72 trophy standing on the bottom edge of the picture.
QImage TrophyPicture(Trophy which);

// A dealer car's side view facing right, by its dealer key, on a transparent
// picture of `size`: 240 x 110 for the showroom stage (wheels 8 px above the
// bottom edge, a soft shadow under them) or the dealer's 76 x 38 thumbnail,
// drawn at that size with fewer, bolder details. Unknown keys give an empty picture.
QImage CarPicture(std::string_view key, QSize size);
// The dealer page (800 x 600): the lot with a parking bay per car, the title
// strip and the counter.
QImage DealerBackground();

}  // namespace assetgen::art
