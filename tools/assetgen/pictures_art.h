#pragma once
// The individual picture painters; pictures.cpp names and saves what they draw.
#include <QImage>
#include <QString>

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

}  // namespace assetgen::art
