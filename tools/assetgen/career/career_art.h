#pragma once
// The career's pictures: the hub, the garage, the menu buttons, the trophies,
// the dealer's lot, the start screen and the career screens, and the few
// painting helpers they share: additive light, soft beams and the socket a
// button sits in.
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <functional>

#include "common/paint.h"

namespace assetgen::art {

// The hub screen background (800 x 600) with its empty panels and the logo.
QImage HubBackground();
// The garage panel background (610 x 530): pegboard, trophy shelf and parking bay.
QImage GarageBackground();
// The loan shark's panel background: his back room, and plates for the loans and the debt.
QImage LoanSharkBackground();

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
// The same trophy painted `scale` times larger, for pictures where it is the
// main thing (the globe of the world trophy is only enlarged).
QImage TrophyPicture(Trophy which, int scale);

// The dealer page (800 x 600): the lot with a parking bay per car, the title
// strip and the counter.
QImage DealerBackground();

}  // namespace assetgen::art

namespace assetgen::art::career {

// sinitausta.jpg: the blue evening over the strip, no panels.
QImage StartBackground();
// ladataan.jpg: the loading panel with the logo, a rev counter and the bar's trough.
QImage LoadingPanel();
// tilanne.jpg: the save dialog's office cabinet with the widgets' frames.
QImage SaveDialogPicture();
// kunniataulu.jpg: the lacquered honour board with its ten plates.
QImage HonourBoardPicture();
// ruutulippu.jpg: the waving chequered flag over the stadium at night.
QImage ChequeredFlagPicture();
// kuvake.png: the program's 256 × 256 icon for the desktop.
QImage ProgramIcon();

// Light that is painted at 1/`shrink` scale, blurred and added onto `img`, so
// glows and beams stay soft without costing a full-size blur.
void AddLight(QImage& img, int shrink, int blurRadius, const std::function<void(QPainter&)>& paintFn);

// A soft wedge of light from `from` spreading to `halfWidth` either side of `to`.
void Beam(QPainter& p, QPointF from, QPointF to, double startHalfWidth, double halfWidth, QColor colour);

// The dark recess a push button sits in, a little larger than the button.
void ButtonSocket(QPainter& p, const QRectF& button);

// A stage where a car picture stands: dark backdrop, a spotlight from above,
// a glossy floor with the pool of light and the floor line at `floorY`.
void CarStage(QPainter& p, const QRectF& r, double floorY);

}  // namespace assetgen::art::career
