#pragma once
// The intro's pictures (anim/): 33 slides of 800 x 600, each showing what its
// slogan says, the 28 small corner pictures and the closing picture. The
// slides are scenes put together from the game's own painters (cars, parts,
// trophies, the strip's lights) on a few shared sets: the track side at
// night, the studio, the workshop. The slogan is printed over the top of a
// slide in light grey from x 250, so every slide keeps a dark band there.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <functional>
#include <string_view>

namespace assetgen::art::intro {

constexpr int kW = 800, kH = 600;
// The corner pictures' size; the screen shows them at four fixed places.
constexpr int kCorner = 136;

// --- The sets ----------------------------------------------------------------

// The drag strip seen from the side at night: sky, floodlight masts, the
// grandstand full of people, the wall with its boards and the tarmac, whose
// near lane has its floor at `groundY`.
QImage TrackSide(uint32_t seed, double groundY = 500);
// A dark studio: a cyclorama under a spotlight cone round `spotX`, and a
// glossy floor from `floorY` down, tinted by `tint`.
QImage Studio(uint32_t seed, double floorY, double spotX = kW / 2.0, QColor tint = QColor(0x26, 0x2d, 0x3b));
// The workshop: pegboard with tools, shelves of part boxes and a concrete
// floor from `floorY`, under hanging lamps.
QImage Workshop(uint32_t seed, double floorY);
// A sky from `top` colour down to `horizon` colour at `horizonY`, with a few stars.
void Sky(QImage& img, QColor top, QColor horizon, double horizonY, int stars, uint32_t seed);

// --- Things to put on them -----------------------------------------------------

// A dealer car's side view, `width` px long, standing with its wheels on `groundY`
// and centred on `centreX`; facing right unless `faceLeft`. `reflection` (0..1)
// mirrors it faintly in a glossy floor.
void PlaceCar(QImage& img, std::string_view key, double centreX, double groundY, double width, bool faceLeft = false,
              double reflection = 0.0);
// The same car alone on a transparent picture of the slide's size.
QImage CarLayer(std::string_view key, double centreX, double groundY, double width, bool faceLeft = false);
// The same car going fast: smeared back along its length and trailed by streaks.
void PlaceSpeedingCar(QImage& img, std::string_view key, double centreX, double groundY, double width,
                      bool faceLeft = false);
// Tyre smoke billowing from round `at` back over `length` px (negative: to the left).
void Smoke(QImage& img, QPointF at, double length, double height, uint32_t seed, int strength = 200);
// A tongue of exhaust flame from `at` pointing along `angle` degrees (0 right, 90 up).
void Flame(QImage& img, QPointF at, double angle, double length, double width);
// Light added onto the picture (a glow, a beam), painted in `paintFn`.
void Glow(QImage& img, const std::function<void(QPainter&)>& paintFn, int blurRadius = 6);

// A part of the shop, as the shop paints it, `scale` times its 170 x 130 size
// and centred on `centre`, with its contact shadow.
enum class Part {
    Engine, Head, Camshaft, Carburettor, Gearbox, RearAxle, Turbo, Intercooler, Headers, Exhaust, Rim, Tyre, Intake,
    Suspension,
};
void PlacePart(QImage& img, Part part, QPointF centre, double scale);
// One of the shelf's trophies `scale` times its size, standing on `base` (bottom centre).
enum class Cup { QuarterMile, Kilometre, TopFuel, Cup, SmallCar, Historic, RearDrive, FrontDrive, NoTurbo, World };
void PlaceTrophy(QImage& img, Cup which, QPointF base, int scale);

// A timing board: amber digits glowing on a black plate in a steel frame,
// with a small caption above them.
void TimingBoard(QImage& img, const QRectF& r, const QString& caption, const QString& digits);
// The start light tree as the strip has it, `scale` times its size, with its
// three lamps red, green or off, the post standing on `foot`.
enum class Lamp { Off, Red, Green };
void LightTree(QImage& img, QPointF foot, double scale, Lamp top, Lamp middle, Lamp bottom);
// A big rev counter face with its needle at `revs` (0..9 thousands).
void RevCounter(QImage& img, QPointF centre, double radius, double revs);

// A cloth flag waving from a pole at the left edge of `r` (the pole runs on
// down to `poleFoot`); `colourAt(u, v)` gives the printed colour at (u, v),
// both 0..1 across and down the cloth.
void WavingFlag(QImage& img, const QRectF& r, double poleFoot, const std::function<QColor(double, double)>& colourAt,
                double phase);
// Paper confetti in the game's colours falling over `area`.
void Confetti(QImage& img, const QRectF& area, int count, uint32_t seed);

// --- Finishing -----------------------------------------------------------------

// What every slide gets last: the dark band for the slogan at the top, the
// corners darkened and a fine grain, so the slides look like one set.
void Finish(QImage& img, uint32_t seed);

// The slides, by file name below anim/ ("alku.jpg" …); an unknown name gives a null image.
QImage Slide(std::string_view file);
// Corner picture 1..28.
QImage CornerPicture(int number);
// anim/loppu.jpg: the game's name over the strip, waiting for the key.
QImage ClosingPicture();

}  // namespace assetgen::art::intro
