#pragma once
// The body of an ordinary car seen from the side: its outline of rounded
// corners and the places the side-view painter hangs things on (window line,
// pillars, doors, lamps, bumpers, where a spoiler or a scoop sits).
#include <QPointF>
#include <QRectF>

#include <vector>

#include "cars/car_draw.h"
#include "cars/car_looks.h"

namespace assetgen::art::cars {

enum class Bumper { None, Chrome, Black, Body };

// A gap in the side glass: x where it meets the window line, x at the roof, width.
struct Pillar {
    double low, high, width;
};

// Points are (x, h): along the car, and height above the ground.
struct Shape {
    std::vector<Pt> body;
    std::vector<std::vector<Pt>> fenders;  // separate rounded wings (beetle, retro, 911)
    double beltRear = 0, beltFront = 0;    // window line at the tail and the nose
    double glassInset = 0;
    double glassFrom = 0;                  // the side glass starts here; below -1e3, no limit
    std::vector<Pillar> pillars;
    bool openTop = false;           // roadster: a windscreen and no roof
    QPointF screenBase, screenTop;  // roadster windscreen (x, h)
    double roof = 0, sill = 0;
    double rear = 0, front = 0;
    double rearX = 0, frontX = 0, rearR = 0, frontR = 0;
    double rimFrac = 0;
    double archGap = 0;
    std::vector<double> doors;
    double doorTop = 0;
    QRectF head, tail;  // lamps, already in (x, -h)
    Bumper bumper = Bumper::None;
    double bumperH = 0, bumperT = 0;
    QPointF deckEnd;       // the tail's top corner: spoilers and wings sit here
    bool roofWing = false; // hatchbacks carry theirs on the roof edge
    QPointF roofEnd;
    QPointF cowl, noseTop;  // the bonnet line, for scoops and blowers
    double roofFrontX = 0, roofRearX = 0;
    bool rubStrip = false;  // black side protection strip
    bool skirtRear = false; // rear wheel behind a spat
    double spareH = 0;      // where a spare wheel hangs on the tail
    bool pickupBed = false;
    double bedFrom = 0, bedTo = 0, bedH = 0;
};

// The body of `look`'s style (or of its option's variant), at the row's length.
Shape ShapeFor(const CarLook& look);

}  // namespace assetgen::art::cars
