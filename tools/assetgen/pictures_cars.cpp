// Side views of the dealer's cars. Every ordinary car is one parametric
// outline (a list of rounded corners per body style) painted by one routine:
// paint with a sky reflection, glass, pillars, shut lines, lamps, bumpers,
// wheels, and the extras of its row (stripes, wings, scoops, livery …).
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>

#include "paint_common.h"
#include "pictures_art.h"
#include "pictures_cars.h"
#include "pictures_cars_draw.h"

namespace assetgen::art {

namespace cars {
namespace {

// Chrome and Black bumpers are drawn as a rounded bar with their own gradient; Body draws only a
// crease line in the paint colour; None makes Bumpers return at once.
enum class Bumper { None, Chrome, Black, Body };

// A gap in the side glass: x where it meets the window line, x at the roof, width.
struct Pillar {
    // low and high are x positions, so a pillar with low equal to high stands upright and one with
    // high behind low leans back; PaintCar turns each into a slanted band `width` wide and cuts it
    // out of the side glass.
    double low, high, width;
};

// Coordinates are design units with x running from the tail (negative) to the nose (positive) and
// heights measured up from the ground at 0; only head and tail are stored already flipped to Qt's
// downward y, everything else is flipped by Box, Poly or At when it is drawn.
struct Shape {
    // The outline's corners in drawing order, each with x, height and the corner's rounding;
    // Rounded turns the list into the closed body path.
    std::vector<Pt> body;
    std::vector<std::vector<Pt>> fenders;  // separate rounded wings (beetle, retro, 911)
    double beltRear = 45, beltFront = 45;  // window line at the tail and the nose
    // How far the glass keeps inside the body outline; Inset removes a stroke twice this wide, so
    // 2.8 leaves 2.8 units of paint round the windows.
    double glassInset = 2.8;
    // The ±1e4 defaults mean no limit: Stretch and the glass clip only act on a value past ±1e3,
    // so a style that sets neither keeps all the glass above the belt.
    double glassFrom = -1e4, glassTo = 1e4;
    std::vector<Pillar> pillars;
    bool openTop = false;           // roadster: a windscreen and no roof
    QPointF screenBase, screenTop;  // roadster windscreen (x, h)
    // Roof and sill heights bound the paint gradient and place roof-mounted extras; sill is the
    // lowest edge of the flank, used for skirts, rockers and the splitter.
    double roof = 64, sill = 12;
    // The outline's rearmost and frontmost x, used to span stripes, bands, bumpers and lamps;
    // every style here overrides the defaults.
    double rear = -100, front = 100;
    // Wheel centres along x and their radii before the row's WheelSize is applied; each wheel
    // centre sits at the height of its radius so the tyre touches the ground line.
    double rearX = -64, frontX = 64, rearR = 15, frontR = 15;
    // Passed on to DrawWheel as the rim's share of the wheel; PaintCar overrides it to 0.6 for the
    // funny car's front wheel.
    double rimFrac = 0.58;
    // Clearance between tyre and arch cut-out; PaintCar uses 1.6 instead whenever the splitter or
    // wing option is set.
    double archGap = 2.5;
    // x of each shut line, drawn from just above the sill up to doorTop; every entry after the
    // first also gets a door handle, and the first two place the number roundel.
    std::vector<double> doors;
    double doorTop = 45;
    QRectF head, tail;  // lamps, already in (x, -h)
    Bumper bumper = Bumper::Black;
    // bumperH is the height of the bumper bar's middle and bumperT its thickness; both also place
    // the side marker lamps and the lower edge of the top stripes' clip.
    double bumperH = 18, bumperT = 6;
    QPointF deckEnd;       // the tail's top corner: spoilers and wings sit here
    bool roofWing = false; // hatchbacks carry theirs on the roof edge
    QPointF roofEnd;
    QPointF cowl, noseTop;  // the bonnet line, for scoops and blowers
    // The ends of the roof: LightBar centres itself between them and RoofRack spans them, each
    // kept 6 units inside.
    double roofFrontX = 0, roofRearX = -50;
    bool rubStrip = false;  // black side protection strip
    bool skirtRear = false; // rear wheel behind a spat
    // Height of the spare wheel's centre on the tail when the spare option is set.
    double spareH = 40;
    // Added to the downward translation of the body and the top extras but not the wheels, so a
    // positive value lowers the body over its tyres.
    double drop = 0;        // race cars sit lower
    bool pickupBed = false;
    // The load bed's x range and rail height: the bed is cut out of the glass, gets shut lines at
    // both ends and a lit top rail.
    double bedFrom = 0, bedTo = 0, bedH = 0;
};

// Turns a span of x and a span of heights into a Qt rectangle with y = -height; Box(94, 29, 98.8,
// 37) gives x 94..98.8 and y -37..-29.
QRectF Box(double x0, double h0, double x1, double h1) { return QRectF(QPointF(x0, -h1), QPointF(x1, -h0)); }

// Linear blend: t 0 gives a, t 1 gives b; Scoop uses t 0.38 to sit 38% of the way from the cowl to
// the nose.
double Lerp(double a, double b, double t) { return a + (b - a) * t; }

// ---------------------------------------------------------------------------
// Body styles. Coordinates are for the style's normal length; Stretch() applies
// the row's length afterwards.

Shape SmallSaloon70() {
    // Each style starts from the Shape defaults and sets the outline, wheels, glass and anchor
    // points for its normal length; MakeShape picks one by the row's Body.
    Shape s;
    s.body = {{-97, 12, 3}, {-99, 39, 3}, {-96, 41.5, 3}, {-72, 43, 4}, {-50, 65, 5},  {6, 66, 6},
              {30, 45, 4},  {95, 41.5, 3}, {98, 37, 2},  {98.5, 15, 3}, {96, 12, 2}};
    s.rear = -99, s.front = 98.5, s.roof = 66, s.sill = 12;
    s.beltRear = 45.5, s.beltFront = 46;
    // One B-pillar leaning 2 units forward from the window line to the roof.
    s.pillars = {{-13, -11, 4.5}};
    s.rearX = -63, s.frontX = 63, s.rearR = 14.5, s.frontR = 14.5, s.rimFrac = 0.56;
    s.doors = {37, -13, -52};
    s.doorTop = 45;
    s.head = Box(94, 29, 98.8, 37), s.tail = Box(-99.4, 28, -96, 37);
    s.bumper = Bumper::Chrome, s.bumperH = 18, s.bumperT = 5;
    s.deckEnd = QPointF(-97, 42), s.cowl = QPointF(30, 45), s.noseTop = QPointF(95, 41.5);
    s.roofFrontX = 6, s.roofRearX = -50;
    return s;
}

Shape SmallHatch70() {
    Shape s;
    s.body = {{-88, 12, 3}, {-90, 42, 3}, {-86, 48, 3}, {-72, 64, 6}, {8, 66, 6}, {30, 46, 4}, {86, 41, 4}, {89, 35, 2}, {89.5, 14, 3}, {87, 12, 2}};
    s.rear = -90, s.front = 89.5, s.roof = 66, s.sill = 12;
    s.beltRear = 47, s.beltFront = 47;
    // The second pillar is the wide, strongly raked tailgate pillar, 12 units further forward at
    // the roof than at the window line.
    s.pillars = {{-28, -27, 5}, {-80, -68, 10}};
    s.rearX = -58, s.frontX = 58, s.rearR = 14, s.frontR = 14, s.rimFrac = 0.56;
    s.doors = {36, -28};
    s.doorTop = 46;
    s.head = Box(85, 29, 89.8, 37), s.tail = Box(-90.3, 30, -87, 40);
    s.bumper = Bumper::Chrome, s.bumperH = 18, s.bumperT = 5;
    // roofWing moves spoilers and wings from deckEnd to roofEnd, the top of the tailgate.
    s.deckEnd = QPointF(-88, 42), s.roofWing = true, s.roofEnd = QPointF(-72, 64);
    s.cowl = QPointF(30, 46), s.noseTop = QPointF(86, 41);
    s.roofFrontX = 8, s.roofRearX = -72;
    return s;
}

Shape SmallBox70() {
    Shape s;
    s.body = {{-88, 12, 3}, {-90, 42, 3}, {-85, 65, 6}, {8, 67, 6}, {30, 46, 4}, {86, 41, 4}, {89, 35, 2}, {89.5, 14, 3}, {87, 12, 2}};
    s.rear = -90, s.front = 89.5, s.roof = 67, s.sill = 12;
    s.beltRear = 47, s.beltFront = 47;
    // An upright second pillar (low equals high) splits the rear side glass of the box body.
    s.pillars = {{-14, -13, 4.5}, {-56, -56, 5}};
    // glassFrom stops the side glass before the tail so the rearmost panel stays paint.
    s.glassFrom = -82;
    s.rearX = -58, s.frontX = 58, s.rearR = 14, s.frontR = 14, s.rimFrac = 0.56;
    s.doors = {36, -14, -52};
    s.doorTop = 46;
    s.head = Box(85, 29, 89.8, 37), s.tail = Box(-90.3, 30, -87, 40);
    s.bumper = Bumper::Chrome, s.bumperH = 18, s.bumperT = 5;
    s.deckEnd = QPointF(-88, 42), s.roofWing = true, s.roofEnd = QPointF(-85, 65);
    s.cowl = QPointF(30, 46), s.noseTop = QPointF(86, 41);
    s.roofFrontX = 8, s.roofRearX = -85;
    return s;
}

Shape Mini() {
    Shape s;
    s.body = {{-75, 11, 3}, {-77, 40, 4}, {-73, 42.5, 2}, {-67, 67, 5}, {28, 68, 5}, {39, 45, 3}, {72, 42, 6}, {76, 33, 4}, {76.5, 13, 3}, {74, 11, 2}};
    s.rear = -77, s.front = 76.5, s.roof = 68, s.sill = 11;
    s.beltRear = 45.5, s.beltFront = 46;
    s.pillars = {{-18, -18, 4}};
    s.glassInset = 2.5;
    // Smaller wheels set wider apart relative to the short body, with a larger rim share.
    s.rearX = -57, s.frontX = 56, s.rearR = 11.5, s.frontR = 11.5, s.rimFrac = 0.62;
    s.archGap = 2.2;
    s.doors = {38, -18};
    s.doorTop = 45;
    s.head = Box(72, 31, 76.8, 40), s.tail = Box(-77.3, 28, -74, 37);
    s.bumper = Bumper::Chrome, s.bumperH = 17, s.bumperT = 4.5;
    s.deckEnd = QPointF(-75, 42), s.cowl = QPointF(39, 45), s.noseTop = QPointF(72, 42);
    s.roofFrontX = 28, s.roofRearX = -67;
    return s;
}

Shape RoundTiny() {
    Shape s;
    s.body = {{-74, 12, 6}, {-78, 30, 14}, {-70, 52, 22}, {-42, 68, 20}, {14, 69, 16}, {30, 50, 10}, {64, 40, 24}, {76, 24, 12}, {76.5, 14, 4}, {71, 12, 2}};
    s.rear = -78, s.front = 76.5, s.roof = 69, s.sill = 12;
    s.beltRear = 49, s.beltFront = 50;
    s.pillars = {{-16, -14, 4.5}};
    s.rearX = -50, s.frontX = 50, s.rearR = 12.5, s.frontR = 12.5, s.rimFrac = 0.6;
    s.doors = {30, -16};
    s.doorTop = 49;
    s.head = Box(70, 30, 76, 37), s.tail = Box(-78, 26, -74, 34);
    s.bumper = Bumper::Chrome, s.bumperH = 17, s.bumperT = 3;
    s.deckEnd = QPointF(-74, 40), s.cowl = QPointF(30, 50), s.noseTop = QPointF(64, 40);
    s.roofFrontX = 14, s.roofRearX = -42;
    return s;
}

Shape Beetle() {
    Shape s;
    s.body = {{-84, 17, 6}, {-91, 30, 14}, {-82, 50, 26}, {-48, 73, 26}, {-4, 76, 22}, {20, 67, 10}, {34, 50, 8}, {72, 43, 20}, {90, 28, 10}, {90, 18, 5}, {84, 16, 3}};
    // Separate wings: PaintCar unites them with the body for clipping and glass, paints them with
    // their own stronger roll-off and draws a crease where they meet the body.
    s.fenders = {
        {{36, 17, 2}, {40, 36, 12}, {60, 45, 14}, {84, 40, 12}, {94, 26, 8}, {95, 17, 3}},      // front
        {{-95, 17, 3}, {-97, 30, 10}, {-84, 44, 14}, {-60, 47, 14}, {-38, 36, 12}, {-34, 17, 2}},  // rear
    };
    s.rear = -97, s.front = 95, s.roof = 76, s.sill = 16;
    s.beltRear = 51, s.beltFront = 51;
    s.pillars = {{-22, -20, 5}};
    s.glassInset = 3.4;
    s.rearX = -61, s.frontX = 63, s.rearR = 15.5, s.frontR = 15.5, s.rimFrac = 0.5;
    s.archGap = 3;
    s.doors = {33, -24};
    s.doorTop = 50;
    s.head = Box(84, 34, 93, 41), s.tail = Box(-97, 32, -91, 40);
    s.bumper = Bumper::Chrome, s.bumperH = 20, s.bumperT = 3.5;
    s.deckEnd = QPointF(-88, 40), s.cowl = QPointF(34, 50), s.noseTop = QPointF(72, 43);
    s.roofFrontX = -4, s.roofRearX = -48;
    return s;
}

Shape RoundFastback() {
    Shape s;
    s.body = {{-93, 13, 4}, {-96, 34, 10}, {-86, 48, 18}, {-52, 64, 22}, {-10, 67, 16}, {18, 62, 8}, {32, 47, 6}, {74, 41, 16}, {94, 30, 10}, {95, 15, 4}, {90, 13, 2}};
    s.rear = -96, s.front = 95, s.roof = 67, s.sill = 13;
    s.beltRear = 47, s.beltFront = 48;
    s.pillars = {{-25, -23, 5}};
    s.rearX = -60, s.frontX = 62, s.rearR = 14.5, s.frontR = 14.5, s.rimFrac = 0.55;
    s.doors = {34, -26};
    s.doorTop = 47;
    s.head = Box(88, 28, 95, 36), s.tail = Box(-96.4, 26, -92, 36);
    s.bumper = Bumper::Chrome, s.bumperH = 18, s.bumperT = 4;
    s.deckEnd = QPointF(-90, 44), s.cowl = QPointF(32, 47), s.noseTop = QPointF(80, 40);
    s.roofFrontX = -10, s.roofRearX = -52;
    return s;
}

Shape Hatch() {
    Shape s;
    s.body = {{-94, 12, 3}, {-96, 44, 3}, {-92, 48, 3}, {-78, 63, 5}, {6, 65, 7}, {33, 45, 4}, {92, 39, 4}, {95, 33, 3}, {96, 15, 3}, {93, 12, 2}};
    s.rear = -96, s.front = 96, s.roof = 65, s.sill = 12;
    s.beltRear = 47, s.beltFront = 45.5;
    s.pillars = {{-24, -22, 5}, {-84, -72, 12}};
    s.rearX = -61, s.frontX = 62, s.rearR = 15, s.frontR = 15, s.rimFrac = 0.58;
    s.doors = {35, -24};
    s.doorTop = 45;
    s.head = Box(91, 31, 95.5, 38), s.tail = Box(-96.4, 30, -93, 42);
    s.bumper = Bumper::Black, s.bumperH = 19, s.bumperT = 7;
    s.deckEnd = QPointF(-93, 46), s.roofWing = true, s.roofEnd = QPointF(-78, 63);
    s.cowl = QPointF(33, 45), s.noseTop = QPointF(92, 39);
    s.roofFrontX = 6, s.roofRearX = -78;
    s.rubStrip = true;
    return s;
}

Shape Hatch90() {
    Shape s;
    s.body = {{-93, 13, 5}, {-95, 42, 8}, {-90, 52, 10}, {-80, 64, 12}, {0, 66, 14}, {32, 46, 6}, {88, 37, 12}, {94, 27, 8}, {94, 14, 4}, {90, 13, 2}};
    s.rear = -95, s.front = 94, s.roof = 66, s.sill = 13;
    s.beltRear = 49, s.beltFront = 46;
    s.pillars = {{-18, -16, 5}, {-86, -74, 11}};
    s.rearX = -60, s.frontX = 61, s.rearR = 15.5, s.frontR = 15.5, s.rimFrac = 0.62;
    s.doors = {34, -19};
    s.doorTop = 46;
    s.head = Box(84, 30, 93, 37), s.tail = Box(-95, 36, -89, 47);
    s.bumper = Bumper::Body, s.bumperH = 20, s.bumperT = 6;
    s.deckEnd = QPointF(-92, 48), s.roofWing = true, s.roofEnd = QPointF(-81, 64);
    s.cowl = QPointF(32, 46), s.noseTop = QPointF(88, 37);
    s.roofFrontX = 0, s.roofRearX = -80;
    s.rubStrip = true;
    return s;
}

Shape Saloon() {
    Shape s;
    s.body = {{-106, 12, 3}, {-108, 40, 3}, {-104, 43, 3}, {-78, 44, 4}, {-52, 64, 6}, {8, 65, 7},
              {36, 45, 4},   {104, 40, 4}, {107, 34, 3}, {107.5, 15, 3}, {104, 12, 2}};
    s.rear = -108, s.front = 107.5, s.roof = 65, s.sill = 12;
    s.beltRear = 46.5, s.beltFront = 46.5;
    s.pillars = {{-14, -12, 5}};
    s.rearX = -67, s.frontX = 68, s.rearR = 15.5, s.frontR = 15.5, s.rimFrac = 0.58;
    s.doors = {38, -14, -55};
    s.doorTop = 46;
    s.head = Box(102, 31, 107.8, 38), s.tail = Box(-108.4, 29, -104, 39);
    s.bumper = Bumper::Black, s.bumperH = 19, s.bumperT = 6;
    s.deckEnd = QPointF(-104, 43), s.cowl = QPointF(36, 45), s.noseTop = QPointF(104, 40);
    s.roofFrontX = 8, s.roofRearX = -52;
    s.rubStrip = true;
    return s;
}

Shape Saloon90() {
    Shape s;
    s.body = {{-105, 14, 5}, {-107, 44, 8}, {-100, 50, 8}, {-78, 52, 10}, {-50, 67, 16}, {6, 68, 18},
              {40, 47, 8},   {100, 38, 12}, {106, 28, 8}, {106, 15, 4}, {102, 13, 2}};
    s.rear = -107, s.front = 106, s.roof = 68, s.sill = 13;
    s.beltRear = 52, s.beltFront = 48;
    s.pillars = {{-12, -10, 5}};
    s.rearX = -66, s.frontX = 67, s.rearR = 16, s.frontR = 16, s.rimFrac = 0.64;
    s.doors = {40, -12, -52};
    s.doorTop = 48;
    s.head = Box(96, 31, 105, 38), s.tail = Box(-107, 38, -100, 48);
    s.bumper = Bumper::Body, s.bumperH = 21, s.bumperT = 6;
    s.deckEnd = QPointF(-100, 50), s.cowl = QPointF(40, 47), s.noseTop = QPointF(100, 38);
    s.roofFrontX = 6, s.roofRearX = -50;
    s.rubStrip = true;
    return s;
}

Shape BigSaloon() {
    Shape s;
    s.body = {{-110, 13, 3}, {-112, 41, 4}, {-108, 44, 3}, {-80, 45, 4}, {-54, 66, 6}, {8, 67, 7},
              {38, 46, 4},   {107, 43, 4}, {111, 37, 3}, {111.5, 16, 3}, {108, 13, 2}};
    s.rear = -112, s.front = 111.5, s.roof = 67, s.sill = 13;
    s.beltRear = 47.5, s.beltFront = 47.5;
    s.pillars = {{-14, -12, 5}};
    s.rearX = -70, s.frontX = 71, s.rearR = 16, s.frontR = 16, s.rimFrac = 0.6;
    s.doors = {40, -14, -56};
    s.doorTop = 47;
    s.head = Box(106, 30, 111.8, 40), s.tail = Box(-112.4, 28, -108, 41);
    s.bumper = Bumper::Chrome, s.bumperH = 20, s.bumperT = 6;
    s.deckEnd = QPointF(-108, 44), s.cowl = QPointF(38, 46), s.noseTop = QPointF(107, 43);
    s.roofFrontX = 8, s.roofRearX = -54;
    s.rubStrip = true;
    return s;
}

Shape Estate() {
    Shape s;
    s.body = {{-109, 12, 3}, {-110.5, 44, 3}, {-108, 65, 4}, {8, 66, 7}, {36, 45, 4}, {107, 40, 4}, {110, 34, 3}, {110.5, 15, 3}, {107, 12, 2}};
    s.rear = -110.5, s.front = 110.5, s.roof = 66, s.sill = 12;
    s.beltRear = 46.5, s.beltFront = 46.5;
    s.pillars = {{-14, -12, 5}, {-62, -62, 6}};
    s.glassFrom = -105;
    s.rearX = -69, s.frontX = 70, s.rearR = 15.5, s.frontR = 15.5, s.rimFrac = 0.58;
    s.doors = {38, -14, -58};
    s.doorTop = 46;
    s.head = Box(105, 31, 110.8, 38), s.tail = Box(-110.9, 30, -107, 48);
    s.bumper = Bumper::Chrome, s.bumperH = 19, s.bumperT = 6;
    s.deckEnd = QPointF(-108, 46), s.roofWing = true, s.roofEnd = QPointF(-108, 65);
    s.cowl = QPointF(36, 45), s.noseTop = QPointF(107, 40);
    s.roofFrontX = 8, s.roofRearX = -108;
    s.rubStrip = true;
    return s;
}

Shape Coupe() {
    Shape s;
    s.body = {{-101, 13, 3}, {-103, 40, 4}, {-98, 44, 4}, {-76, 46, 6}, {-38, 60, 12}, {2, 60, 8},
              {32, 44, 4},   {99, 38, 6},  {102, 31, 3}, {102.5, 15, 3}, {99, 13, 2}};
    s.rear = -103, s.front = 102.5, s.roof = 60, s.sill = 13;
    s.beltRear = 47, s.beltFront = 45;
    s.pillars = {{-30, -32, 3}};
    s.rearX = -64, s.frontX = 66, s.rearR = 15.5, s.frontR = 15.5, s.rimFrac = 0.6;
    s.doors = {34, -32};
    s.doorTop = 45;
    s.head = Box(97, 30, 102.8, 36), s.tail = Box(-103.4, 30, -99, 40);
    s.bumper = Bumper::Black, s.bumperH = 19, s.bumperT = 6;
    s.deckEnd = QPointF(-99, 44), s.cowl = QPointF(32, 44), s.noseTop = QPointF(99, 38);
    s.roofFrontX = 2, s.roofRearX = -38;
    s.rubStrip = true;
    return s;
}

Shape Classic60() {
    Shape s;
    s.body = {{-101, 14, 4}, {-104, 38, 8}, {-98, 45, 6}, {-76, 46, 6}, {-50, 66, 14}, {4, 67, 12},
              {30, 48, 6},   {80, 46, 14}, {101, 38, 10}, {103.5, 18, 4}, {99, 14, 2}};
    s.rear = -104, s.front = 103.5, s.roof = 67, s.sill = 14;
    s.beltRear = 48, s.beltFront = 49;
    s.pillars = {{-16, -14, 4.5}};
    s.rearX = -64, s.frontX = 66, s.rearR = 15, s.frontR = 15, s.rimFrac = 0.52;
    s.doors = {32, -16, -52};
    s.doorTop = 48;
    s.head = Box(97, 32, 103, 41), s.tail = Box(-104, 32, -99, 43);
    s.bumper = Bumper::Chrome, s.bumperH = 19, s.bumperT = 5;
    s.deckEnd = QPointF(-99, 45), s.cowl = QPointF(30, 48), s.noseTop = QPointF(90, 44);
    s.roofFrontX = 4, s.roofRearX = -50;
    return s;
}

Shape Classic50() {
    Shape s;
    s.body = {{-114, 14, 3}, {-117, 40, 3}, {-113, 48, 1.5}, {-84, 45, 4}, {-58, 63, 8}, {2, 64, 8},
              {26, 47, 5},   {110, 45, 6}, {116, 37, 4}, {116.5, 17, 3}, {112, 14, 2}};
    s.rear = -117, s.front = 116.5, s.roof = 64, s.sill = 14;
    s.beltRear = 47, s.beltFront = 48;
    s.pillars = {{-30, -30, 3}};
    s.rearX = -72, s.frontX = 76, s.rearR = 15.5, s.frontR = 15.5, s.rimFrac = 0.5;
    s.doors = {30, -32};
    s.doorTop = 47;
    s.head = Box(110, 33, 116.8, 43), s.tail = Box(-117.4, 30, -112, 47);
    s.bumper = Bumper::Chrome, s.bumperH = 19, s.bumperT = 7;
    s.deckEnd = QPointF(-113, 47), s.cowl = QPointF(26, 47), s.noseTop = QPointF(110, 45);
    s.roofFrontX = 2, s.roofRearX = -58;
    return s;
}

Shape LeadSled() {
    Shape s;
    s.body = {{-112, 15, 6}, {-116, 34, 14}, {-100, 46, 16}, {-70, 49, 10}, {-48, 59, 14}, {-4, 60, 10},
              {22, 48, 6},   {100, 45, 18}, {114, 32, 10}, {114.5, 18, 5}, {110, 15, 3}};
    s.rear = -116, s.front = 114.5, s.roof = 60, s.sill = 15;
    s.beltRear = 48.5, s.beltFront = 49;
    s.pillars = {{-28, -26, 3}};
    s.glassInset = 3.2;
    s.rearX = -70, s.frontX = 74, s.rearR = 15, s.frontR = 15, s.rimFrac = 0.5;
    s.doors = {26, -44};
    s.doorTop = 48;
    s.head = Box(106, 30, 114, 38), s.tail = Box(-116, 28, -110, 36);
    s.bumper = Bumper::Chrome, s.bumperH = 20, s.bumperT = 6;
    s.deckEnd = QPointF(-110, 44), s.cowl = QPointF(22, 48), s.noseTop = QPointF(100, 45);
    s.roofFrontX = -4, s.roofRearX = -48;
    // skirtRear leaves the rear arch uncut, so the body covers the rear wheel and only a groove
    // marks the spat.
    s.skirtRear = true;
    return s;
}

Shape LandYacht() {
    Shape s;
    s.body = {{-117, 14, 3}, {-118.5, 40, 3}, {-113, 43.5, 3}, {-86, 44.5, 4}, {-62, 60, 5}, {-2, 61, 6},
              {28, 45, 4},   {114, 42, 4},   {118, 36, 3},   {118.5, 16, 3}, {114, 14, 2}};
    s.rear = -118.5, s.front = 118.5, s.roof = 61, s.sill = 14;
    s.beltRear = 46, s.beltFront = 46;
    s.pillars = {{-36, -34, 4}};
    s.glassFrom = -60;
    s.rearX = -72, s.frontX = 76, s.rearR = 15.5, s.frontR = 15.5, s.rimFrac = 0.55;
    s.doors = {30, -40};
    s.doorTop = 46;
    s.head = Box(112, 31, 118.8, 39), s.tail = Box(-118.9, 26, -114, 40);
    s.bumper = Bumper::Chrome, s.bumperH = 19, s.bumperT = 6;
    s.deckEnd = QPointF(-113, 43.5), s.cowl = QPointF(28, 45), s.noseTop = QPointF(114, 42);
    s.roofFrontX = -2, s.roofRearX = -62;
    return s;
}

Shape Muscle() {
    Shape s;
    s.body = {{-111, 13, 3}, {-113, 38, 4}, {-108, 42, 3}, {-82, 43, 4}, {-54, 59, 8}, {0, 60, 8},
              {28, 44, 4},   {108, 40, 4}, {112, 34, 3}, {112.5, 15, 3}, {108, 13, 2}};
    s.rear = -113, s.front = 112.5, s.roof = 60, s.sill = 13;
    s.beltRear = 45, s.beltFront = 45;
    s.pillars = {{-32, -32, 3}};
    s.rearX = -70, s.frontX = 72, s.rearR = 16.5, s.frontR = 15.5, s.rimFrac = 0.6;
    s.doors = {32, -34};
    s.doorTop = 44;
    s.head = Box(106, 31, 112.8, 38), s.tail = Box(-113.4, 29, -108, 38);
    s.bumper = Bumper::Chrome, s.bumperH = 18, s.bumperT = 5;
    s.deckEnd = QPointF(-108, 42), s.cowl = QPointF(28, 44), s.noseTop = QPointF(108, 40);
    s.roofFrontX = 0, s.roofRearX = -54;
    return s;
}

Shape MuscleFastback() {
    Shape s;
    s.body = {{-109, 13, 3}, {-111, 38, 4}, {-106, 44, 3}, {-54, 58, 10}, {-4, 59, 8}, {26, 44, 4},
              {106, 40, 4},  {110, 33, 3}, {110.5, 15, 3}, {106, 13, 2}};
    s.rear = -111, s.front = 110.5, s.roof = 59, s.sill = 13;
    s.beltRear = 45, s.beltFront = 45;
    s.pillars = {{-32, -34, 3.5}};
    s.glassFrom = -60;
    s.rearX = -68, s.frontX = 70, s.rearR = 16.5, s.frontR = 15.5, s.rimFrac = 0.6;
    s.doors = {30, -34};
    s.doorTop = 44;
    s.head = Box(104, 31, 110.8, 38), s.tail = Box(-111.4, 30, -106, 40);
    s.bumper = Bumper::Chrome, s.bumperH = 18, s.bumperT = 5;
    s.deckEnd = QPointF(-106, 44), s.cowl = QPointF(26, 44), s.noseTop = QPointF(106, 40);
    s.roofFrontX = -4, s.roofRearX = -54;
    return s;
}

Shape Pickup() {
    Shape s;
    // The corners at x -36 and -35 step the outline from the bed rail at height 46 up to the cab
    // roof.
    s.body = {{-110, 16, 3}, {-111, 46, 2}, {-36, 46, 2}, {-35, 73, 5}, {6, 74, 6}, {30, 51, 4},
              {106, 48, 4},  {111, 41, 3}, {111.5, 18, 3}, {108, 16, 2}};
    s.rear = -111, s.front = 111.5, s.roof = 74, s.sill = 16;
    s.beltRear = 52, s.beltFront = 52;
    s.glassFrom = -32;
    s.rearX = -68, s.frontX = 70, s.rearR = 17, s.frontR = 17, s.rimFrac = 0.56;
    s.doors = {32, -30};
    s.doorTop = 51;
    s.head = Box(106, 36, 111.8, 44), s.tail = Box(-111.4, 30, -108, 42);
    s.bumper = Bumper::Chrome, s.bumperH = 20, s.bumperT = 6;
    s.deckEnd = QPointF(-109, 46), s.cowl = QPointF(30, 51), s.noseTop = QPointF(106, 48);
    s.roofFrontX = 6, s.roofRearX = -35;
    // The bed spans x -110..-38 at the rail height 46, matching the body's step.
    s.pickupBed = true, s.bedFrom = -110, s.bedTo = -38, s.bedH = 46;
    return s;
}

Shape KeiPickup() {
    Shape s;
    // A cab-forward outline: the cab sits between x 9 and 56 with the flat bed behind it.
    s.body = {{-81, 15, 2}, {-82, 41, 2}, {8, 41, 2}, {9, 74, 5}, {56, 75, 6}, {74, 52, 6}, {81, 45, 6}, {82, 17, 3}, {79, 15, 2}};
    s.rear = -82, s.front = 82, s.roof = 75, s.sill = 15;
    s.beltRear = 51, s.beltFront = 52;
    s.glassFrom = 12;
    s.glassInset = 2.6;
    s.rearX = -50, s.frontX = 55, s.rearR = 12.5, s.frontR = 12.5, s.rimFrac = 0.56;
    // Both shut lines lie on the cab, ahead of the bed, so the handle goes on the door at x 74.
    s.doors = {14, 74};
    s.doorTop = 51;
    s.head = Box(78, 34, 82.3, 43), s.tail = Box(-82.4, 28, -79, 38);
    s.bumper = Bumper::Black, s.bumperH = 20, s.bumperT = 5;
    s.deckEnd = QPointF(-80, 41), s.cowl = QPointF(74, 52), s.noseTop = QPointF(81, 45);
    // roofFrontX is ahead of roofRearX as on every style, here both on the short forward cab.
    s.roofFrontX = 56, s.roofRearX = 9;
    s.pickupBed = true, s.bedFrom = -81, s.bedTo = 6, s.bedH = 41;
    return s;
}

Shape CarPickup() {
    Shape s;
    s.body = {{-97, 13, 3}, {-98, 45, 2}, {-18, 45, 2}, {-17, 64, 5}, {10, 65, 6}, {35, 45.5, 4},
              {94, 40, 4},  {97, 34, 3}, {97.5, 15, 3}, {94, 13, 2}};
    s.rear = -98, s.front = 97.5, s.roof = 65, s.sill = 13;
    s.beltRear = 47, s.beltFront = 46.5;
    s.glassFrom = -15;
    s.rearX = -63, s.frontX = 62, s.rearR = 15, s.frontR = 15, s.rimFrac = 0.58;
    s.doors = {36, -16};
    s.doorTop = 46;
    s.head = Box(93, 31, 97.8, 38), s.tail = Box(-98.4, 28, -95, 40);
    s.bumper = Bumper::Black, s.bumperH = 19, s.bumperT = 7;
    s.deckEnd = QPointF(-96, 45), s.cowl = QPointF(35, 45.5), s.noseTop = QPointF(94, 40);
    s.roofFrontX = 10, s.roofRearX = -17;
    s.rubStrip = true;
    s.pickupBed = true, s.bedFrom = -97, s.bedTo = -20, s.bedH = 45;
    return s;
}

Shape CoupeUtility() {
    Shape s;
    s.body = {{-114, 14, 3}, {-115.5, 41, 3}, {-40, 42, 2}, {-26, 58, 6}, {4, 59, 8}, {28, 44.5, 4},
              {110, 40, 4},  {115, 34, 3},   {115.5, 15, 3}, {111, 14, 2}};
    s.rear = -115.5, s.front = 115.5, s.roof = 59, s.sill = 14;
    s.beltRear = 45, s.beltFront = 45;
    s.glassFrom = -26;
    s.rearX = -72, s.frontX = 74, s.rearR = 16, s.frontR = 15.5, s.rimFrac = 0.6;
    s.doors = {30, -24};
    s.doorTop = 44;
    s.head = Box(108, 31, 115.8, 38), s.tail = Box(-115.9, 28, -111, 39);
    s.bumper = Bumper::Chrome, s.bumperH = 18, s.bumperT = 5;
    s.deckEnd = QPointF(-113, 41), s.cowl = QPointF(28, 44.5), s.noseTop = QPointF(110, 40);
    s.roofFrontX = 4, s.roofRearX = -26;
    s.pickupBed = true, s.bedFrom = -114, s.bedTo = -42, s.bedH = 42;
    return s;
}

Shape Van() {
    Shape s;
    // A tall box: the roof runs from the tail at height 90 to x 40, where the screen slopes down
    // to the bonnet.
    s.body = {{-106, 15, 3}, {-107.5, 90, 6}, {40, 91, 8}, {62, 60, 6}, {102, 51, 6}, {107, 43, 4}, {107.5, 17, 3}, {104, 15, 2}};
    s.rear = -107.5, s.front = 107.5, s.roof = 91, s.sill = 15;
    s.beltRear = 60, s.beltFront = 60;
    // A wide upright pillar at x 14 separates the cab glass from the load area glass, which
    // glassFrom ends at x -66.
    s.pillars = {{14, 14, 10}};
    s.glassFrom = -66;
    s.glassInset = 3.5;
    s.rearX = -66, s.frontX = 70, s.rearR = 16.5, s.frontR = 16.5, s.rimFrac = 0.58;
    // Four shut lines, three of them handled: the cab door, the sliding door front edge and the
    // rear doors' seam.
    s.doors = {60, 14, 2, -52};
    s.doorTop = 88;
    s.head = Box(103, 38, 107.8, 47), s.tail = Box(-107.9, 30, -104, 50);
    s.bumper = Bumper::Chrome, s.bumperH = 20, s.bumperT = 6;
    s.deckEnd = QPointF(-106, 90), s.roofWing = true, s.roofEnd = QPointF(-106, 90);
    s.cowl = QPointF(62, 60), s.noseTop = QPointF(102, 51);
    s.roofFrontX = 40, s.roofRearX = -106;
    return s;
}

Shape Suv() {
    Shape s;
    s.body = {{-99, 18, 3}, {-100.5, 88, 5}, {20, 89, 6}, {34, 61, 4}, {96, 57, 4}, {100, 51, 3}, {100.5, 20, 3}, {97, 18, 2}};
    s.rear = -100.5, s.front = 100.5, s.roof = 89, s.sill = 18;
    s.beltRear = 61, s.beltFront = 61;
    s.pillars = {{-10, -10, 5}, {-62, -62, 6}};
    s.glassFrom = -95;
    s.rearX = -62, s.frontX = 64, s.rearR = 18.5, s.frontR = 18.5, s.rimFrac = 0.56;
    s.archGap = 3.5;
    s.doors = {36, -10, -56};
    s.doorTop = 60;
    s.head = Box(96, 44, 100.8, 53), s.tail = Box(-100.9, 36, -97, 52);
    s.bumper = Bumper::Black, s.bumperH = 24, s.bumperT = 7;
    s.deckEnd = QPointF(-99, 88), s.roofWing = true, s.roofEnd = QPointF(-99, 88);
    s.cowl = QPointF(34, 61), s.noseTop = QPointF(96, 57);
    s.roofFrontX = 20, s.roofRearX = -99;
    s.spareH = 50;
    return s;
}

Shape Roadster() {
    Shape s;
    s.body = {{-97, 14, 4}, {-99, 36, 8}, {-88, 45, 10}, {-40, 46, 6}, {24, 45, 4}, {96, 38, 8}, {98.5, 30, 4}, {98.5, 15, 3}, {95, 14, 2}};
    s.rear = -99, s.front = 98.5, s.roof = 64, s.sill = 14;
    s.beltRear = 46, s.beltFront = 45;
    // openTop skips the glass pass; PaintCar draws the Roadster cockpit and windscreen from
    // screenBase to screenTop instead.
    s.openTop = true;
    s.screenBase = QPointF(26, 45), s.screenTop = QPointF(8, 64);
    s.rearX = -62, s.frontX = 64, s.rearR = 15.5, s.frontR = 15.5, s.rimFrac = 0.62;
    s.doors = {30, -28};
    s.doorTop = 45;
    s.head = Box(92, 31, 98.5, 38), s.tail = Box(-99.4, 30, -95, 38);
    s.bumper = Bumper::Body, s.bumperH = 19, s.bumperT = 5;
    s.deckEnd = QPointF(-94, 42), s.cowl = QPointF(24, 45), s.noseTop = QPointF(96, 38);
    s.roofFrontX = 8, s.roofRearX = -40;
    return s;
}

// Three outlines share one wheel, door and tail layout; the options choose the outline.
Shape Supercar(std::uint32_t options) {
    Shape s;
    // kWedge is tested first, so a row with both kWedge and kBubble gets the wedge.
    if (options & kWedge) {
        s.body = {{-104, 14, 3}, {-106, 40, 3}, {-100, 44, 2}, {-66, 45, 4}, {-40, 49, 10}, {-12, 50, 8},
                  {46, 30, 4},   {100, 18, 3}, {108, 14, 2}, {107, 10, 2}, {100, 9, 2}};
        s.beltRear = 41, s.beltFront = 33;
        s.front = 108, s.roof = 50;
        s.roofFrontX = -12, s.roofRearX = -40;
        s.head = Box(94, 15, 106, 19);
        s.cowl = QPointF(46, 30), s.noseTop = QPointF(100, 18);
    } else if (options & kBubble) {
        s.body = {{-104, 14, 6}, {-106, 36, 8}, {-98, 42, 8}, {-60, 46, 12}, {-30, 54, 18}, {0, 54, 16},
                  {36, 36, 10},  {98, 24, 12}, {106, 18, 6}, {106, 12, 3}, {100, 10, 2}};
        s.beltRear = 40, s.beltFront = 35;
        s.front = 106, s.roof = 54;
        s.glassInset = 2;
        s.roofFrontX = 0, s.roofRearX = -30;
        s.head = Box(94, 20, 104, 24);
        s.cowl = QPointF(36, 36), s.noseTop = QPointF(98, 24);
    } else {
        s.body = {{-104, 13, 4}, {-106, 36, 4}, {-102, 41, 3}, {-70, 44, 6}, {-40, 50, 12}, {-8, 51, 10},
                  {40, 34, 6},   {98, 24, 6},  {106, 18, 4}, {106, 11, 3}, {100, 10, 2}};
        s.beltRear = 40, s.beltFront = 35;
        s.front = 106, s.roof = 51;
        s.roofFrontX = -8, s.roofRearX = -40;
        s.head = Box(94, 19, 104, 23);
        s.cowl = QPointF(40, 34), s.noseTop = QPointF(98, 24);
    }
    // From here on the values are shared by all three outlines.
    s.rear = -106, s.sill = 10;
    s.rearX = -65, s.frontX = 68, s.rearR = 16.5, s.frontR = 15.5, s.rimFrac = 0.66;
    s.archGap = 2;
    s.doors = {36, -32};
    s.doorTop = 38;
    s.tail = Box(-106.4, 30, -102, 38);
    s.bumper = Bumper::Body, s.bumperH = 15, s.bumperT = 5;
    s.deckEnd = QPointF(-102, 42);
    return s;
}

Shape FrontGT() {
    Shape s;
    s.body = {{-104, 13, 4}, {-106, 36, 6}, {-98, 42, 6}, {-76, 44, 8}, {-50, 55, 12}, {-18, 56, 10},
              {8, 41, 4},    {96, 34, 8},  {106, 26, 6}, {106, 13, 3}, {100, 11, 2}};
    s.rear = -106, s.front = 106, s.roof = 56, s.sill = 11;
    s.beltRear = 43, s.beltFront = 41;
    s.rearX = -67, s.frontX = 68, s.rearR = 16.5, s.frontR = 16, s.rimFrac = 0.66;
    s.archGap = 2;
    s.doors = {10, -50};
    s.doorTop = 41;
    s.head = Box(92, 28, 104, 33), s.tail = Box(-106.4, 28, -102, 36);
    s.bumper = Bumper::Body, s.bumperH = 17, s.bumperT = 5;
    s.deckEnd = QPointF(-100, 42), s.cowl = QPointF(8, 41), s.noseTop = QPointF(96, 34);
    s.roofFrontX = -18, s.roofRearX = -50;
    return s;
}

Shape Porsche911() {
    Shape s;
    s.body = {{-92, 15, 5}, {-95, 30, 14}, {-70, 50, 30}, {-30, 60, 20}, {-8, 60, 10}, {20, 47, 4},
              {30, 43, 4},  {80, 38, 8},   {92, 30, 8},   {93, 17, 4},   {89, 15, 2}};
    s.fenders = {{{40, 15, 2}, {43, 30, 10}, {60, 44, 12}, {80, 43, 10}, {95, 30, 8}, {95, 15, 2}}};
    s.rear = -95, s.front = 95, s.roof = 60, s.sill = 15;
    s.beltRear = 43, s.beltFront = 44;
    s.pillars = {{-26, -26, 4}};
    s.rearX = -58, s.frontX = 61, s.rearR = 15.5, s.frontR = 15, s.rimFrac = 0.62;
    s.doors = {30, -30};
    s.doorTop = 43;
    s.head = Box(84, 34, 94, 41), s.tail = Box(-95, 28, -90, 36);
    s.bumper = Bumper::Body, s.bumperH = 19, s.bumperT = 5;
    s.deckEnd = QPointF(-78, 45), s.cowl = QPointF(30, 43), s.noseTop = QPointF(80, 38);
    s.roofFrontX = -8, s.roofRearX = -40;
    return s;
}

Shape Concept() {
    Shape s;
    s.body = {{-102, 18, 8}, {-105, 34, 14}, {-86, 46, 20}, {-32, 61, 28}, {12, 61, 22}, {44, 44, 14}, {96, 31, 16}, {104, 20, 8}, {100, 16, 4}};
    s.rear = -105, s.front = 104, s.roof = 61, s.sill = 16;
    s.beltRear = 44, s.beltFront = 43;
    s.glassInset = 1.6;
    s.rearX = -62, s.frontX = 66, s.rearR = 15, s.frontR = 15, s.rimFrac = 0.7;
    s.doors = {};
    s.doorTop = 43;
    s.head = Box(92, 26, 103, 30), s.tail = Box(-105, 28, -99, 33);
    s.bumper = Bumper::None;
    s.deckEnd = QPointF(-100, 40), s.cowl = QPointF(44, 44), s.noseTop = QPointF(96, 31);
    s.roofFrontX = 12, s.roofRearX = -32;
    s.skirtRear = true;
    return s;
}

Shape EggMpv() {
    Shape s;
    s.body = {{-82, 14, 5}, {-83.5, 50, 10}, {-74, 76, 18}, {-20, 81, 20}, {12, 77, 16}, {52, 51, 12}, {80, 39, 16}, {83.5, 18, 5}, {80, 14, 2}};
    s.rear = -83.5, s.front = 83.5, s.roof = 81, s.sill = 14;
    s.beltRear = 53, s.beltFront = 50;
    s.pillars = {{-24, -22, 5}, {-62, -60, 4}};
    s.rearX = -52, s.frontX = 54, s.rearR = 14.5, s.frontR = 14.5, s.rimFrac = 0.62;
    s.doors = {42, -24, -58};
    s.doorTop = 50;
    s.head = Box(74, 36, 82, 43), s.tail = Box(-83.8, 40, -80, 54);
    s.bumper = Bumper::Body, s.bumperH = 21, s.bumperT = 6;
    s.deckEnd = QPointF(-82, 60), s.roofWing = true, s.roofEnd = QPointF(-76, 75);
    s.cowl = QPointF(52, 51), s.noseTop = QPointF(80, 39);
    s.roofFrontX = 12, s.roofRearX = -74;
    s.rubStrip = true;
    return s;
}

Shape RetroCruiser() {
    Shape s;
    s.body = {{-97, 15, 4}, {-98.5, 52, 8}, {-88, 76, 14}, {-10, 78, 14}, {20, 68, 8}, {34, 54, 6}, {82, 53, 12}, {96, 47, 6}, {98, 20, 4}, {94, 15, 2}};
    s.fenders = {
        {{30, 15, 2}, {33, 32, 12}, {52, 46, 14}, {84, 45, 12}, {101, 30, 8}, {101, 15, 2}},
        {{-98, 15, 2}, {-99, 28, 8}, {-86, 42, 14}, {-60, 44, 14}, {-40, 32, 10}, {-36, 15, 2}},
    };
    s.rear = -99, s.front = 100, s.roof = 78, s.sill = 15;
    s.beltRear = 53, s.beltFront = 53;
    s.pillars = {{-18, -18, 5}, {-64, -66, 6}};
    s.rearX = -62, s.frontX = 64, s.rearR = 16, s.frontR = 16, s.rimFrac = 0.62;
    s.doors = {32, -18, -56};
    s.doorTop = 52;
    s.head = Box(92, 34, 101, 42), s.tail = Box(-99, 34, -95, 46);
    s.bumper = Bumper::Body, s.bumperH = 19, s.bumperT = 6;
    s.deckEnd = QPointF(-96, 60), s.roofWing = true, s.roofEnd = QPointF(-88, 76);
    s.cowl = QPointF(34, 54), s.noseTop = QPointF(82, 53);
    s.roofFrontX = -10, s.roofRearX = -88;
    return s;
}

Shape Microcar() {
    Shape s;
    s.body = {{-69, 14, 4}, {-70.5, 58, 6}, {-64, 79, 10}, {8, 80, 10}, {36, 58, 6}, {66, 45, 10}, {70.5, 30, 6}, {70.5, 16, 3}, {67, 14, 2}};
    s.rear = -70.5, s.front = 70.5, s.roof = 80, s.sill = 14;
    s.beltRear = 51, s.beltFront = 51;
    s.pillars = {{-20, -20, 5}};
    s.glassFrom = -62;
    s.rearX = -45, s.frontX = 45, s.rearR = 11.5, s.frontR = 11.5, s.rimFrac = 0.58;
    s.doors = {38, -20};
    s.doorTop = 51;
    s.head = Box(64, 38, 70, 45), s.tail = Box(-70.8, 40, -67, 52);
    s.bumper = Bumper::Black, s.bumperH = 20, s.bumperT = 6;
    s.deckEnd = QPointF(-69, 58), s.roofWing = true, s.roofEnd = QPointF(-64, 79);
    s.cowl = QPointF(36, 58), s.noseTop = QPointF(66, 45);
    s.roofFrontX = 8, s.roofRearX = -64;
    return s;
}

// A long drag body with a huge rear wheel (radius 25) and a tiny front one (11); the outline ends
// with a corner under the rear at x -58 so the closed shape tucks in ahead of the big wheel.
Shape FunnyCar(std::uint32_t options) {
    Shape s;
    if (options & kBubble)  // a tall little city-car cabin on the drag chassis
        s.body = {{-117, 22, 4}, {-119, 56, 8}, {-110, 76, 14}, {-40, 80, 14}, {-10, 62, 8},
                  {70, 32, 26},  {112, 14, 10}, {118, 9, 4},  {110, 6, 2},  {-58, 21, 8}};
    else
        s.body = {{-117, 22, 4}, {-119, 50, 4}, {-112, 57, 3}, {-84, 57, 6}, {-60, 68, 12}, {-26, 69, 10},
                  {-2, 52, 6},   {70, 31, 26},  {112, 14, 10}, {118, 9, 4}, {110, 6, 2}, {-58, 21, 8}};
    // The bubble cabin raises roof and belt heights and starts the glass much further back (x -108
    // instead of -66).
    s.rear = -119, s.front = 118, s.roof = (options & kBubble) ? 80 : 69, s.sill = 14;
    s.beltRear = (options & kBubble) ? 60 : 56, s.beltFront = (options & kBubble) ? 58 : 52;
    s.glassFrom = (options & kBubble) ? -108 : -66;
    s.glassInset = 3.2;
    s.rearX = -76, s.frontX = 92, s.rearR = 25, s.frontR = 11, s.rimFrac = 0.46;
    s.archGap = 3;
    // No doors: the body is one piece, so no shut lines or handles are drawn.
    s.doors = {};
    s.doorTop = 52;
    s.head = Box(100, 12, 116, 16), s.tail = Box(-119.4, 40, -115, 50);
    s.bumper = Bumper::None;
    s.deckEnd = QPointF(-116, 57), s.cowl = QPointF(-2, 52), s.noseTop = QPointF(112, 14);
    s.roofFrontX = -26, s.roofRearX = -60;
    return s;
}

Shape Jeep() {
    Shape s;
    // The tub: a cut-out instead of a door.
    s.body = {{-87, 20, 2}, {-88.5, 55, 3}, {-42, 55, 3}, {-36, 41, 8}, {10, 41, 8}, {16, 55, 3}, {84, 55, 3}, {88, 51, 2}, {88.5, 23, 3}, {85, 20, 2}};
    // One flat front wing reaching x 97, ahead of the tub's nose at 88.5, so front is taken from
    // the wing.
    s.fenders = {{{40, 50, 1}, {44, 56, 2}, {96, 56, 2}, {97, 51, 1}}};
    // roof is the windscreen's top, not part of the body outline, since the Jeep is open.
    s.rear = -88.5, s.front = 97, s.roof = 86, s.sill = 20;
    s.beltRear = 55, s.beltFront = 55;
    s.openTop = true;
    s.screenBase = QPointF(20, 55), s.screenTop = QPointF(14, 86);
    s.rearX = -56, s.frontX = 60, s.rearR = 21, s.frontR = 21, s.rimFrac = 0.5;
    s.archGap = 3;
    s.doors = {};
    s.doorTop = 55;
    s.head = Box(84, 42, 89, 50), s.tail = Box(-88.8, 36, -86, 46);
    s.bumper = Bumper::Black, s.bumperH = 23, s.bumperT = 6;
    s.deckEnd = QPointF(-86, 55), s.cowl = QPointF(20, 55), s.noseTop = QPointF(84, 55);
    s.roofFrontX = 14, s.roofRearX = -40;
    s.spareH = 46;
    return s;
}

// Any Style without a case here, falls back to the Saloon outline; PaintVehicle sends the
// motorbike, mower, tractor, dragster, lorry and hot rod to their own painters before this is
// reached.
Shape MakeShape(const CarLook& look) {
    switch (look.Body) {
    case Style::SmallSaloon70: return SmallSaloon70();
    case Style::SmallHatch70: return SmallHatch70();
    case Style::SmallBox70: return SmallBox70();
    case Style::Mini: return Mini();
    case Style::RoundTiny: return RoundTiny();
    case Style::Beetle: return Beetle();
    case Style::RoundFastback: return RoundFastback();
    case Style::Hatch: return Hatch();
    case Style::Hatch90: return Hatch90();
    case Style::Saloon: return Saloon();
    case Style::Saloon90: return Saloon90();
    case Style::BigSaloon: return BigSaloon();
    case Style::Estate: return Estate();
    case Style::Coupe: return Coupe();
    case Style::Classic60: return Classic60();
    case Style::Classic50: return Classic50();
    case Style::LeadSled: return LeadSled();
    case Style::LandYacht: return LandYacht();
    case Style::Muscle: return Muscle();
    case Style::MuscleFastback: return MuscleFastback();
    case Style::Pickup: return Pickup();
    case Style::KeiPickup: return KeiPickup();
    case Style::CarPickup: return CarPickup();
    case Style::CoupeUtility: return CoupeUtility();
    case Style::Van: return Van();
    case Style::Jeep: return Jeep();
    case Style::Suv: return Suv();
    case Style::Roadster: return Roadster();
    case Style::Supercar: return Supercar(look.Options);
    case Style::FrontGT: return FrontGT();
    case Style::Porsche911: return Porsche911();
    case Style::Concept: return Concept();
    case Style::EggMpv: return EggMpv();
    case Style::RetroCruiser: return RetroCruiser();
    case Style::Microcar: return Microcar();
    case Style::FunnyCar: return FunnyCar(look.Options);
    default: return Saloon();
    }
}

// Lengthens or shortens the car about its middle. A long-bonnet roadster
// keeps its cockpit where it is and grows forwards.
void Stretch(Shape& s, double k, bool bonnetOnly) {
    // k equal to 1 (Length 100) leaves every value untouched.
    if (std::abs(k - 1.0) < 1e-6) return;
    // Normally x is scaled about 0, so k 1.1 moves x 100 to 110. In bonnet mode points up to the
    // cowl only shift back by (k-1)*40 and points ahead of it also spread from the cowl by
    // 1+(k-1)*2.2: with k 1.12 and the roadster's cowl at 24, the tail x -99 goes to -103.8 and
    // the nose 98.5 to 24 + 74.5*1.264 - 4.8 = 113.4.
    auto sx = [&](double x) { return bonnetOnly ? (x > s.cowl.x() ? s.cowl.x() + (x - s.cowl.x()) * (1 + (k - 1) * 2.2) - (k - 1) * 40 : x - (k - 1) * 40) : x * k; };
    for (Pt& p : s.body) p.x = sx(p.x);
    for (auto& f : s.fenders)
        for (Pt& p : f) p.x = sx(p.x);
    for (Pillar& p : s.pillars) p.low = sx(p.low), p.high = sx(p.high);
    // Unset glass limits stay at ±1e4 instead of being stretched.
    if (s.glassFrom > -1e3) s.glassFrom = sx(s.glassFrom);
    if (s.glassTo < 1e3) s.glassTo = sx(s.glassTo);
    for (double& d : s.doors) d = sx(d);
    // Only the x edges move; the rectangles' y already holds flipped heights, and sx keeps left
    // before right because it only grows with x.
    auto mapRect = [&](QRectF r) { return QRectF(QPointF(sx(r.left()), r.top()), QPointF(sx(r.right()), r.bottom())); };
    s.head = mapRect(s.head), s.tail = mapRect(s.tail);
    // Only x is mapped; heights and radii (roof, sill, wheel size, door tops) keep their design
    // values.
    auto mapPt = [&](QPointF q) { return QPointF(sx(q.x()), q.y()); };
    s.screenBase = mapPt(s.screenBase), s.screenTop = mapPt(s.screenTop);
    s.deckEnd = mapPt(s.deckEnd), s.roofEnd = mapPt(s.roofEnd), s.cowl = mapPt(s.cowl), s.noseTop = mapPt(s.noseTop);
    s.rear = sx(s.rear), s.front = sx(s.front), s.rearX = sx(s.rearX), s.frontX = sx(s.frontX);
    s.roofFrontX = sx(s.roofFrontX), s.roofRearX = sx(s.roofRearX);
    s.bedFrom = sx(s.bedFrom), s.bedTo = sx(s.bedTo);
}

// ---------------------------------------------------------------------------

double BeltAt(const Shape& s, double x) { return Lerp(s.beltRear, s.beltFront, (x - s.rear) / (s.front - s.rear)); }

// Everything from the sloped window line (raised by `lift`) up to height 300, reaching 20 past
// both ends; intersected with the body it gives roof and glass, subtracted it gives the flank.
QPainterPath AboveBelt(const Shape& s, double lift) {
    return Poly({{s.rear - 20, s.beltRear + lift}, {s.rear - 20, 300}, {s.front + 20, 300}, {s.front + 20, s.beltFront + lift}});
}
// Everything below a line from hRear at x0 to hFront at x1, down to height -50, again 20 past each
// end.
QPainterPath BelowHeight(double x0, double x1, double hRear, double hFront) {
    return Poly({{x0 - 20, hRear}, {x1 + 20, hFront}, {x1 + 20, -50}, {x0 - 20, -50}});
}

// Shrinks `area` where it meets `outline` by subtracting a stroke of width 2*by centred on the
// outline, so `by` is removed on the inside; round joins keep corners from leaving spikes.
QPainterPath Inset(const QPainterPath& area, const QPainterPath& outline, double by) {
    QPainterPathStroker st;
    st.setWidth(by * 2);
    st.setJoinStyle(Qt::RoundJoin);
    st.setCapStyle(Qt::RoundCap);
    return area.subtracted(st.createStroke(outline));
}

// Fills without a pen; the three heights are handed to PaintGradient so the panel's light follows
// the car's roof, window line and sill.
void PaintPanel(Ctx& c, const QPainterPath& path, const QColor& paint, double top, double belt, double bottom) {
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(PaintGradient(paint, top, belt, bottom));
    c.p.drawPath(path);
}

// A dark tint of the paint at alpha 235 with a width given in output pixels through c.Px, so the
// outline stays thin at any scale.
void Outline(Ctx& c, const QPainterPath& path, const QColor& paint, double width = 1.0) {
    c.p.setPen(QPen(Alpha(Tint(paint, -0.72), 235), c.Px(width), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    c.p.setBrush(Qt::NoBrush);
    c.p.drawPath(path);
}

// A groove pressed into the paint: a dark line with a lit lip below it.
void Groove(Ctx& c, const QPainterPath& line, const QColor& paint, int strength = 170) {
    QPainter& p = c.p;
    p.setBrush(Qt::NoBrush);
    // Thumbnails get a thinner dark line and no lit lip, which would blur into it at that size.
    p.setPen(QPen(Alpha(Tint(paint, -0.7), strength), c.Px(c.small ? 0.6 : 0.9)));
    p.drawPath(line);
    if (!c.small) {
        p.setPen(QPen(QColor(255, 255, 255, strength / 3), c.Px(0.7)));
        // The lip is offset right and down and drawn at a third of the strength, e.g. 170 gives
        // alpha 56.
        p.drawPath(line.translated(c.Px(0.9), c.Px(0.6)));
    }
}

// Both bars are 18 units long: the front one ends 2 past the nose, the rear one starts 2 behind
// the tail; Saloon (bumperH 19, bumperT 6) gives bars between heights 16 and 22.
void Bumpers(Ctx& c, const Shape& s, const QColor& paint) {
    if (s.bumper == Bumper::None) return;
    QPainter& p = c.p;
    const double t = s.bumperT, h = s.bumperH;
    const QRectF fr(s.front - 16, -(h + t / 2), 18, t), rr(s.rear - 2, -(h + t / 2), 18, t);
    for (const QRectF& r : {fr, rr}) {
        if (s.bumper == Bumper::Chrome) {
            p.setPen(QPen(QColor(0x30, 0x36, 0x40), c.Px(0.6)));
            p.setBrush(ChromeGradient(h + t / 2, h - t / 2));
        } else if (s.bumper == Bumper::Black) {
            p.setPen(QPen(QColor(0x08, 0x08, 0x0a), c.Px(0.6)));
            p.setBrush(PartGradient(QColor(0x26, 0x28, 0x2e), h + t / 2, h - t / 2, 0.25, 0.4));
        } else {
            // Body-coloured bumper: only a crease line shows where it meets the wing.
            Groove(c, Poly({{r.left() + 2, h + t / 2}, {r.right() - 2, h + t / 2}}), paint, 110);
            // A body-coloured bumper has no bar to draw, so the loop moves on after its crease.
            continue;
        }
        p.drawRoundedRect(r, t * 0.45, t * 0.45);
    }
}

void Mirror(Ctx& c, const Shape& s, const QColor& paint, bool black) {
    // The mirror sits 2 units behind the cowl, or behind glassTo if that is further back; with
    // glassTo at its 1e4 default the cowl always wins.
    const double x = std::min(s.cowl.x(), s.glassTo) - 2;
    const double h = BeltAt(s, x) + 1;
    QPainterPath m = Rounded({{x - 5, h, 1.5}, {x - 4, h + 5.5, 2}, {x + 3, h + 5, 2}, {x + 2.5, h, 1}});
    c.p.setPen(QPen(QColor(0x0a, 0x0a, 0x0c), c.Px(0.6)));
    c.p.setBrush(black ? PartGradient(QColor(0x24, 0x26, 0x2c), h + 5.5, h) : PartGradient(paint, h + 5.5, h));
    c.p.drawPath(m);
}

void Wing(Ctx& c, QPointF anchor, bool onRoof, const QColor& plate) {
    QPainter& p = c.p;
    const double x = anchor.x(), h = anchor.y();
    // A roof wing sits 3 units above its anchor with no struts; a deck wing stands 15 units up on
    // two slanted struts.
    const double up = onRoof ? 3 : 15;
    p.setPen(QPen(QColor(0x0a, 0x0a, 0x0c), c.Px(0.6)));
    p.setBrush(QColor(0x2a, 0x2c, 0x32));
    if (!onRoof) {
        p.drawPath(Poly({{x + 10, h}, {x + 13, h}, {x + 9, h + up}, {x + 6, h + up}}));
        p.drawPath(Poly({{x + 22, h - 1}, {x + 25, h - 1}, {x + 21, h + up}, {x + 18, h + up}}));
    }
    // End plate with the aerofoil's profile on it.
    const double x0 = onRoof ? x - 14 : x - 8, x1 = onRoof ? x + 16 : x + 26;
    QPainterPath endPlate = Rounded({{x0, h + up - 2, 2}, {x0 + 2, h + up + 11, 2}, {x1, h + up + 11, 2}, {x1 - 2, h + up - 1, 2}});
    p.setPen(QPen(Tint(plate, -0.7), c.Px(0.7)));
    p.setBrush(PartGradient(plate, h + up + 11, h + up - 2));
    p.drawPath(endPlate);
    // The aerofoil is a closed curve of two cubics across the plate, filled near black.
    QPainterPath foil;
    foil.moveTo(At(x0 + 1, h + up + 6));
    foil.cubicTo(At(x0 + 8, h + up + 10.5), At(x1 - 8, h + up + 10), At(x1 - 1, h + up + 8));
    foil.cubicTo(At(x1 - 10, h + up + 6.5), At(x0 + 8, h + up + 5), At(x0 + 1, h + up + 6));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x14, 0x14, 0x18));
    p.drawPath(foil);
}

void Spoiler(Ctx& c, const Shape& s, const QColor& paint) {
    QPainter& p = c.p;
    QPainterPath sp;
    // Hatchbacks get a lip over the tailgate top at roofEnd, other bodies a ducktail along the
    // boot from deckEnd.
    if (s.roofWing) {
        const double x = s.roofEnd.x(), h = s.roofEnd.y();
        sp = Rounded({{x + 14, h + 0.5, 1}, {x - 2, h + 3.5, 2}, {x - 7, h + 2, 1}, {x - 4, h - 4, 1}, {x + 6, h - 1.5, 1}});
    } else {
        const double x = s.deckEnd.x(), h = s.deckEnd.y();
        sp = Rounded({{x - 0.5, h - 1, 1}, {x + 24, h - 1, 2}, {x + 22, h + 1.5, 1}, {x + 1, h + 5.5, 1.5}, {x - 2, h + 4, 1}});
    }
    const QRectF b = sp.boundingRect();
    p.setPen(QPen(Alpha(Tint(paint, -0.72), 235), c.Px(0.8)));
    // The path's bounding rect is in Qt's flipped y, so -top and -bottom turn it back into the
    // heights PaintGradient expects.
    p.setBrush(PartGradient(paint, -b.top(), -b.bottom(), 0.4, 0.3));
    p.drawPath(sp);
}

void Scoop(Ctx& c, const Shape& s, const QColor& paint) {
    const double t = 0.38;
    // The scoop sits 38% of the way along the bonnet line from cowl to noseTop; the dark
    // quadrilateral at its front end is the opening.
    const double x = Lerp(s.cowl.x(), s.noseTop.x(), t), h = Lerp(s.cowl.y(), s.noseTop.y(), t);
    QPainterPath sc = Rounded({{x - 16, h - 1, 1}, {x - 12, h + 5.5, 3}, {x + 9, h + 6, 1}, {x + 12, h - 1, 1}});
    QPainter& p = c.p;
    p.setPen(QPen(Alpha(Tint(paint, -0.72), 235), c.Px(0.8)));
    p.setBrush(PartGradient(paint, h + 6, h, 0.45, 0.2));
    p.drawPath(sc);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x06, 0x06, 0x08));
    p.drawPath(Poly({{x + 7.5, h + 0.5}, {x + 8.5, h + 5}, {x + 10.5, h + 4.5}, {x + 11, h + 0.5}}));
}

void LightBar(Ctx& c, const Shape& s, const QColor& lens) {
    QPainter& p = c.p;
    // Centred 4 units ahead of the middle of the roof and resting on the roof height.
    const double cx = (s.roofFrontX + s.roofRearX) / 2 + 4, h = s.roof;
    p.setPen(QPen(QColor(0x08, 0x08, 0x0a), c.Px(0.6)));
    p.setBrush(QColor(0x22, 0x24, 0x2a));
    p.drawRect(Box(cx - 12, h - 0.5, cx + 12, h + 2));
    for (int i = 0; i < 3; ++i) {
        // Three lenses 12.5 units apart; the middle one is white, the outer two take the `lens`
        // colour.
        const QRectF r = Box(cx - 18 + i * 12.5, h + 2, cx - 7 + i * 12.5, h + 7);
        const QColor col = i == 1 ? QColor(0xf0, 0xf0, 0xf0) : lens;
        p.setBrush(PartGradient(col, h + 7, h + 2, 0.6, 0.25));
        p.drawRoundedRect(r, 1.5, 1.5);
    }
}

void RoofRack(Ctx& c, const Shape& s) {
    QPainter& p = c.p;
    // Three feet at the rack's ends and middle, 6 units inside the roof ends, carrying one chrome
    // rail 4 units longer at each end.
    const double x0 = s.roofRearX + 6, x1 = s.roofFrontX - 6, h = s.roof;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1a, 0x1c, 0x20));
    for (double x : {x0, (x0 + x1) / 2, x1}) p.drawRect(Box(x - 1.5, h - 1, x + 1.5, h + 4));
    p.setBrush(ChromeGradient(h + 5.5, h + 3));
    p.setPen(QPen(QColor(0x20, 0x22, 0x28), c.Px(0.6)));
    p.drawRoundedRect(Box(x0 - 4, h + 3, x1 + 4, h + 5.5), 1.2, 1.2);
}

void Spare(Ctx& c, const Shape& s, double r) {
    QPainter& p = c.p;
    // A tyre 8.5 units deep standing just behind the tail, centred at spareH with height 2r;
    // PaintCar passes 0.95 of the rear wheel radius.
    const QRectF t = Box(s.rear - 8, s.spareH - r, s.rear + 0.5, s.spareH + r);
    p.setPen(QPen(QColor(0x04, 0x04, 0x05), c.Px(0.7)));
    QLinearGradient g(t.left(), 0, t.right(), 0);
    g.setColorAt(0.0, QColor(0x14, 0x14, 0x16));
    g.setColorAt(0.4, QColor(0x34, 0x36, 0x3c));
    g.setColorAt(1.0, QColor(0x0c, 0x0c, 0x0e));
    p.setBrush(g);
    p.drawRoundedRect(t, 3.5, 4.5);
    if (!c.small) {
        p.setPen(QPen(QColor(0x08, 0x08, 0x0a), c.Px(0.8)));
        // Tread lines every 3 units, only on the large picture.
        for (double y = t.top() + 3; y < t.bottom() - 2; y += 3) p.drawLine(QPointF(t.left() + 1, y), QPointF(t.right() - 1, y));
    }
}

void SideExhaust(Ctx& c, const Shape& s) {
    // The pipe runs along the sill between the arches, from 5 behind the rear tyre's leading edge
    // to 6 short of the front tyre's trailing edge, using the unscaled shape radii.
    const double x0 = s.rearX + s.rearR + 5, x1 = s.frontX - s.frontR - 6, h = s.sill + 1;
    c.p.setPen(QPen(QColor(0x30, 0x34, 0x3c), c.Px(0.6)));
    c.p.setBrush(ChromeGradient(h + 2.5, h - 2.5));
    c.p.drawRoundedRect(Box(x0, h - 2.5, x1, h + 2.5), 2.5, 2.5);
}

void Livery(Ctx& c, const QPainterPath& clip, const Shape& s, const QColor& accent) {
    QPainter& p = c.p;
    p.save();
    p.setClipPath(clip, Qt::IntersectClip);
    // The band starts low at the nose, crosses the window line mid-car and leaves at the tail
    // above the roof; clipping to the flank keeps only the part on the paint.
    const double mid = (s.rear + s.front) / 2;
    QPainterPath band = Poly({{s.front + 6, s.sill - 2}, {s.front + 6, s.sill + 16}, {mid + 10, BeltAt(s, mid) - 2},
                              {s.rear - 6, s.roof + 10}, {s.rear - 6, s.beltRear - 8}, {mid - 20, s.sill + 4}});
    // A white edge strip runs along the band's upper side from the same mid-car point.
    QPainterPath edge = Poly({{s.front + 6, s.sill + 16}, {s.front + 6, s.sill + 21}, {mid + 14, BeltAt(s, mid) + 3},
                              {s.rear - 6, s.roof + 15}, {s.rear - 6, s.roof + 10}, {mid + 10, BeltAt(s, mid) - 2}});
    p.setPen(Qt::NoPen);
    p.setBrush(PaintGradient(accent, s.roof, (s.beltRear + s.beltFront) / 2, s.sill));
    p.drawPath(band);
    p.setBrush(QColor(0xf4, 0xf4, 0xf0, 230));
    p.drawPath(edge);
    p.restore();
}

void Checkers(Ctx& c, const QPainterPath& clip, const Shape& s, double h0) {
    QPainter& p = c.p;
    p.save();
    p.setClipPath(clip, Qt::IntersectClip);
    // Squares are 4 units, 5 on thumbnails so each stays more than a pixel wide.
    const double q = c.small ? 5.0 : 4.0;
    p.setPen(Qt::NoPen);
    for (int row = 0; row < 2; ++row)
        for (int i = 0; s.rear + i * q < s.front; ++i) {
            p.setBrush((i + row) % 2 ? QColor(0xf2, 0xf2, 0xee) : QColor(0x12, 0x12, 0x14));
            p.drawRect(Box(s.rear + i * q, h0 + row * q, s.rear + (i + 1) * q, h0 + (row + 1) * q));
        }
    p.restore();
}

// A band that follows the outline's edge between depth0 and depth1 inside it: a stroke 2*depth1
// wide, cut by the clip, minus a stroke 2*depth0 wide; with depth0 0 the band reaches the edge.
QPainterPath TopBand(const QPainterPath& body, const QPainterPath& clip, double depth0, double depth1) {
    QPainterPathStroker outer, inner;
    outer.setWidth(depth1 * 2);
    outer.setJoinStyle(Qt::RoundJoin);
    QPainterPath band = outer.createStroke(body).intersected(clip);
    if (depth0 > 0) {
        inner.setWidth(depth0 * 2);
        inner.setJoinStyle(Qt::RoundJoin);
        band = band.subtracted(inner.createStroke(body));
    }
    return band;
}

void Roadster(Ctx& c, const Shape& s, const CarLook& look) {
    QPainter& p = c.p;
    // The cockpit is measured from doorTop, the height of the open sides.
    const double belt = s.doorTop;
    // Headrests and the top of the seats inside the cockpit.
    p.setPen(QPen(QColor(0x06, 0x06, 0x08), c.Px(0.6)));
    p.setBrush(PartGradient(QColor(0x2c, 0x28, 0x26), belt + 14, belt));
    // Seat back 46 units behind the windscreen base.
    const double seat = s.screenBase.x() - 46;
    p.drawPath(Rounded({{seat - 6, belt - 1, 2}, {seat - 5, belt + 13, 4}, {seat + 4, belt + 14, 4}, {seat + 5, belt - 1, 2}}));
    // Steering wheel rim.
    p.setPen(QPen(QColor(0x10, 0x10, 0x12), c.Px(c.small ? 1.2 : 1.8)));
    p.drawLine(At(s.screenBase.x() - 18, belt + 1), At(s.screenBase.x() - 14, belt + 7));
    // With kSoftTop a closed hood runs from the screen top back to just ahead of the deck, with
    // its own side window; otherwise large pictures show the folded hood behind the seat.
    if (look.Options & kSoftTop) {
        const QPointF t = s.screenTop;
        QPainterPath top = Rounded({{t.x() + 1, t.y() - 1, 1}, {t.x() - 2, t.y() + 1, 3}, {seat - 14, t.y() - 1, 10},
                                    {s.deckEnd.x() + 28, belt + 1, 6}, {s.screenBase.x() - 4, belt + 1, 1}});
        p.setPen(QPen(QColor(0x05, 0x05, 0x06), c.Px(0.7)));
        p.setBrush(PartGradient(QColor(0x2a, 0x2c, 0x30), t.y() + 1, belt, 0.25, 0.4));
        p.drawPath(top);
        QPainterPath side = Rounded({{t.x() - 6, t.y() - 3.5, 2}, {seat - 10, t.y() - 4, 6}, {seat - 4, belt + 2, 2}, {s.screenBase.x() - 8, belt + 2, 1}});
        PaintGlass(c, side, t.y(), belt, true);
    } else if (!c.small) {
        // The folded hood behind the seats.
        p.setPen(QPen(QColor(0x05, 0x05, 0x06), c.Px(0.6)));
        p.setBrush(PartGradient(QColor(0x24, 0x24, 0x28), belt + 4, belt - 1));
        p.drawRoundedRect(Box(seat - 24, belt - 1, seat - 8, belt + 3.5), 2, 2);
    }
    // Windscreen: frame, glass and the sky in it.
    const QPointF b = s.screenBase, t = s.screenTop;
    QPainterPath glass = Poly({{b.x() - 1.5, b.y()}, {t.x() - 1.5, t.y()}, {t.x() + 4, t.y()}, {b.x() + 8, b.y()}});
    PaintGlass(c, glass, t.y(), b.y(), false);
    // A chrome frame with kChrome, a black one otherwise, thicker on the large picture.
    p.setPen(QPen((look.Options & kChrome) ? QColor(0xc8, 0xd0, 0xdc) : QColor(0x12, 0x12, 0x14), c.Px(c.small ? 1.0 : 1.4)));
    p.setBrush(Qt::NoBrush);
    p.drawLine(At(b.x() - 1.5, b.y()), At(t.x() - 1.5, t.y()));
    p.drawLine(At(t.x() - 2, t.y()), At(t.x() + 4.5, t.y()));
}

void JeepTop(Ctx& c, const Shape& s) {
    QPainter& p = c.p;
    // Seats in the tub and the roll bar over them.
    p.setPen(QPen(QColor(0x06, 0x06, 0x08), c.Px(0.6)));
    // Seats and roll bar use fixed design coordinates, not values from the shape, so they sit
    // where the Jeep outline's tub cut-out and rear deck are at normal length.
    p.setBrush(PartGradient(QColor(0x30, 0x2a, 0x24), 70, 41));
    p.drawPath(Rounded({{-34, 41, 2}, {-33, 68, 4}, {-24, 69, 4}, {-22, 41, 2}}));
    p.drawPath(Rounded({{-80, 54, 2}, {-79, 64, 3}, {-62, 64, 3}, {-60, 54, 2}}));
    p.setPen(QPen(QColor(0x14, 0x15, 0x18), c.Px(c.small ? 2.0 : 3.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath bar;
    bar.moveTo(At(-48, 55));
    bar.lineTo(At(-44, 84));
    bar.lineTo(At(-34, 84));
    bar.lineTo(At(-30, 55));
    p.drawPath(bar);
    // Upright windscreen frame.
    const QPointF b = s.screenBase, t = s.screenTop;
    QPainterPath glass = Poly({{b.x() - 2, b.y() + 2}, {t.x() - 2, t.y()}, {t.x() + 2, t.y()}, {b.x() + 2, b.y() + 2}});
    PaintGlass(c, glass, t.y(), b.y(), false);
    p.setPen(QPen(QColor(0x14, 0x15, 0x18), c.Px(c.small ? 1.2 : 2.0)));
    p.drawLine(At(b.x() - 2, b.y()), At(t.x() - 2, t.y()));
    p.drawLine(At(t.x() - 3, t.y()), At(t.x() + 3, t.y()));
    p.drawLine(At(b.x() - 3, b.y() + 1.5), At(b.x() + 3, b.y() + 1.5));
}

void FunnyCarExtras(Ctx& c, const Shape& s) {
    QPainter& p = c.p;
    // Zoomie headers leaving the flank behind the front wheel, pointing up and back.
    const double x0 = s.frontX - 34, h0 = 24;
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.translate(At(x0 - i * 7, h0 + i * 0.8));
        // The rotation tips each pipe up and back before it is drawn as a small upright tube with
        // a dark mouth.
        p.rotate(-35);
        p.setPen(QPen(QColor(0x30, 0x34, 0x3c), c.Px(0.6)));
        p.setBrush(ChromeGradient(2, -2));
        p.drawRoundedRect(QRectF(-2, -14, 4, 15), 1.5, 1.5);
        p.setBrush(QColor(0x10, 0x10, 0x12));
        p.drawEllipse(QPointF(0, -14), 2, 1);
        p.restore();
    }
}

}  // namespace

void PaintCar(Ctx& c, const CarLook& look) {
    Shape s = MakeShape(look);
    // Length and WheelSize are percentages: Length 120 stretches by 1.2, and a roadster longer
    // than 108 lengthens its bonnet instead of scaling about the middle.
    Stretch(s, look.Length / 100.0, look.Body == Style::Roadster && look.Length > 108);
    const QColor paint = Rgb(look.Paint), accent = Rgb(look.Accent);
    const std::uint32_t o = look.Options;
    const double wk = look.WheelSize / 100.0;
    const double rearR = s.rearR * wk, frontR = s.frontR * wk;
    // With a splitter or wing the arches close round the tyres (gap 1.6) and the body drops 1.5
    // units lower.
    const double gap = (o & (kSplitter | kWing)) ? 1.6 : s.archGap;
    QPainter& p = c.p;
    p.setRenderHint(QPainter::Antialiasing);

    // The shadow goes first so every later layer covers it; it reaches 4 units in from both ends
    // and gets darker patches under the wheels.
    GroundShadow(c, s.rear + 4, s.front - 4, {{s.rearX, rearR}, {s.frontX, frontR}});

    QPainterPath body = Rounded(s.body);
    QPainterPath fenders;
    for (const auto& f : s.fenders) fenders = fenders.united(Rounded(f));
    QPainterPath arches;
    // Arch cut-outs are circles round each wheel centre (at the wheel's radius above ground) grown
    // by the gap.
    arches.addEllipse(QPointF(s.frontX, -s.frontR * wk), frontR + gap, frontR + gap);
    QPainterPath rearArch;
    rearArch.addEllipse(QPointF(s.rearX, -s.rearR * wk), rearR + gap, rearR + gap);
    // A skirted rear arch is left out of the cuts, so the body covers that wheel.
    if (!s.skirtRear) arches = arches.united(rearArch);
    // whole is the full silhouette for clipping and glass; shell, wingShell and allShell are the
    // painted surfaces with the arches removed.
    const QPainterPath whole = body.united(fenders);
    const QPainterPath shell = body.subtracted(arches);
    const QPainterPath wingShell = fenders.subtracted(arches);
    const QPainterPath allShell = whole.subtracted(arches);

    WheelLook wl;
    wl.rim = look.Wheels;
    wl.paint = accent;
    wl.rimFrac = s.rimFrac;
    wl.whitewall = o & kWhitewalls;
    WheelLook rearWl = wl, frontWl = wl;
    // The funny car's rear runs on a slick and its front rim fills 0.6 of the wheel.
    if (look.Body == Style::FunnyCar) rearWl.slick = true, frontWl.rimFrac = 0.6;
    // The skirted rear wheel is drawn before the body so the spat paints over it; all other wheels
    // come after the body.
    if (s.skirtRear) DrawWheel(c, s.rearX, rearR, rearWl);

    p.save();
    // Rake turns the body 1.4 degrees about the front wheel centre, lifting the tail: 100 units
    // behind the front wheel rises about 2.4 units.
    if (o & kRake) {
        p.translate(s.frontX, -frontR);
        p.rotate(1.4);
        p.translate(-s.frontX, frontR);
    }
    // Rake and drop shift only what is drawn until the matching restore; the wheels are drawn
    // afterwards and stay on the ground.
    p.translate(0, s.drop + ((o & (kSplitter | kWing)) ? 1.5 : 0));

    // Wheel wells.
    p.setPen(Qt::NoPen);
    {
        // A dark radial fill shows inside the arch cut-outs wherever they overlap the silhouette.
        QRadialGradient well(QPointF(s.frontX, -frontR), frontR + gap);
        well.setColorAt(0.0, QColor(0x02, 0x02, 0x03));
        well.setColorAt(1.0, QColor(0x18, 0x1a, 0x1f));
        p.setBrush(well);
        p.drawPath(whole.intersected(arches));
    }

    const double beltMid = (s.beltRear + s.beltFront) / 2;
    PaintPanel(c, shell, paint, s.roof, beltMid, s.sill);
    if (!fenders.isEmpty()) {
        // The crease where a separate wing meets the body.
        p.save();
        // The crease is clipped to the body outside the wings, so only its shadow on the body side
        // of each wing edge shows.
        p.setClipPath(shell.subtracted(fenders), Qt::IntersectClip);
        p.setPen(QPen(QColor(0, 0, 0, 70), c.Px(c.small ? 1.4 : 3.0)));
        p.setBrush(Qt::NoBrush);
        p.drawPath(fenders);
        p.restore();
        // Separate wings: rounder, so a stronger roll-off than the body.
        const QRectF fb = fenders.boundingRect();
        // The wing gradient peaks 6 units below the wing's top, so rounded wings fall off faster
        // than the body.
        PaintPanel(c, wingShell, paint, -fb.top(), -fb.top() - 6, s.sill);
    }

    // Roof area sits 0.8 units above the window line so roof colours leave a thin body-coloured
    // line at the belt.
    const QPainterPath above = AboveBelt(s, 0.8);
    const QPainterPath roofArea = shell.intersected(above);
    if (o & kTwoTone) PaintPanel(c, roofArea, accent, s.roof, beltMid + 6, beltMid);
    if (o & kVinylTop) {
        // The vinyl top is accent with its light near the roof edge, and on large pictures a faint
        // dotted pattern over it for texture.
        PaintPanel(c, roofArea, accent, s.roof + 10, s.roof - 4, beltMid);
        if (!c.small) {
            p.save();
            p.setClipPath(roofArea, Qt::IntersectClip);
            p.setBrush(QBrush(QColor(255, 255, 255, 18), Qt::Dense6Pattern));
            p.drawRect(roofArea.boundingRect());
            p.restore();
        }
    }
    if (o & kTwoToneLow) {
        // The split is 48% of the way from sill to mid window line; Saloon (sill 12, belt 46.5)
        // gives 28.6, drawn as a line sloping from 25.6 at the tail to 30.6 at the nose.
        const double split = s.sill + (beltMid - s.sill) * 0.48;
        const QPainterPath low = allShell.intersected(BelowHeight(s.rear, s.front, split - 3, split + 2));
        PaintPanel(c, low, accent, split + 2, split - 2, s.sill);
        p.setPen(QPen((o & kChrome) ? QColor(0xe4, 0xe8, 0xf0) : QColor(0xf0, 0xf0, 0xf0, 160), c.Px(c.small ? 0.8 : 1.2)));
        p.save();
        p.setClipPath(allShell, Qt::IntersectClip);
        p.drawLine(At(s.rear, split - 3), At(s.front, split + 2));
        p.restore();
    }
    // Livery, flames and checkers are clipped to the flank below the window line, so none reaches
    // the glass or roof.
    if (o & kLivery) Livery(c, allShell.subtracted(above), s, accent);
    if (o & kFlames) {
        // Flames run 62% of the car's length from 2 units behind the nose (75% on the funny car);
        // a Saloon's 215.5 units give about 134.
        const double len = (s.front - s.rear) * (look.Body == Style::FunnyCar ? 0.75 : 0.62);
        PaintFlames(c, allShell.subtracted(above), FlamePath(s.front - 2, len, s.sill + 3, beltMid - 1, 5), accent);
    }
    // The funny car's checkers run high at height 38, others just above the sill.
    if (o & kCheckers) Checkers(c, allShell.subtracted(above), s, look.Body == Style::FunnyCar ? 38 : s.sill + 2);
    if (o & kRocker) {
        p.save();
        p.setClipPath(allShell, Qt::IntersectClip);
        // The rocker band covers 7 units above the sill, 11 on the van.
        const double h0 = s.sill + 1, h1 = s.sill + (look.Body == Style::Van ? 12 : 8);
        p.setPen(Qt::NoPen);
        p.setBrush(PartGradient(accent, h1, h0, 0.25, 0.3));
        p.drawRect(Box(s.rear - 2, h0, s.front + 2, h1));
        p.restore();
    }
    if (o & kSideStripe) {
        p.save();
        p.setClipPath(allShell, Qt::IntersectClip);
        const double off = look.Body == Style::Van ? 14 : 6;
        const double w = c.small ? 3.2 : 2.4;
        p.setPen(Qt::NoPen);
        p.setBrush(accent);
        p.drawPath(Poly({{s.rear + 3, s.beltRear - off}, {s.front - 8, s.beltFront - off}, {s.front - 8, s.beltFront - off - w},
                         {s.rear + 3, s.beltRear - off - w}}));
        if (!c.small)
            p.drawPath(Poly({{s.rear + 3, s.beltRear - off - 4}, {s.front - 16, s.beltFront - off - 4},
                             {s.front - 16, s.beltFront - off - 5}, {s.rear + 3, s.beltRear - off - 5}}));
        p.restore();
    }
    if (o & kTopStripes) {
        // Stripes keep to the part of the body more than 5 units above the bumper line and 1 unit
        // inside each end.
        const QPainterPath clip = allShell.intersected(Poly({{s.rear + 1, s.bumperH + 5}, {s.rear + 1, 300}, {s.front - 1, 300}, {s.front - 1, s.bumperH + 5}}));
        p.setPen(Qt::NoPen);
        p.setBrush(PartGradient(accent, s.roof, s.sill, 0.3, 0.3));
        // The first band runs from 0.8 px inside the outline to 3.2 units (4.5 on thumbnails);
        // large pictures add a second band from 4.6 to 7 units in.
        p.drawPath(TopBand(whole, clip, c.Px(0.8), c.small ? 4.5 : 3.2));
        if (!c.small) p.drawPath(TopBand(whole, clip, 4.6, 7.0));
    }

    // Roundness at the ends and a sheen on the flank from the light at the upper left.
    ShadeEnds(c, allShell, s.rear, s.front, s.roof, s.sill);
    {
        p.save();
        p.setClipPath(allShell.subtracted(above), Qt::IntersectClip);
        // A highlight 3.5 units under the window line, brightest a quarter of the way from the
        // tail and fading out at both ends.
        QLinearGradient hg(s.rear, 0, s.front, 0);
        hg.setColorAt(0.0, QColor(255, 255, 255, 0));
        hg.setColorAt(0.25, QColor(255, 255, 255, 110));
        hg.setColorAt(0.6, QColor(255, 255, 255, 40));
        hg.setColorAt(1.0, QColor(255, 255, 255, 0));
        p.setPen(QPen(QBrush(hg), c.Px(c.small ? 0.8 : 1.1)));
        p.drawLine(At(s.rear, s.beltRear - 3.5), At(s.front, s.beltFront - 3.5));
        p.restore();
    }

    // Shut lines, handles, trim.
    {
        p.save();
        p.setClipPath(allShell.subtracted(above), Qt::IntersectClip);
        QPainterPath lines;
        for (double x : s.doors) {
            lines.moveTo(At(x, s.sill + 1));
            // Each shut line leans 0.6 units forward at its top.
            lines.lineTo(At(x + 0.6, s.doorTop + 0.5));
        }
        // A bed gets one line at its front end against the cab and one near the tailgate.
        if (s.pickupBed) {
            lines.moveTo(At(s.bedTo + 1.5, s.sill));
            lines.lineTo(At(s.bedTo + 1.5, s.bedH + 1));
            lines.moveTo(At(s.bedFrom + 5, s.sill + 6));
            lines.lineTo(At(s.bedFrom + 5, s.bedH - 1));
        }
        Groove(c, lines, paint);
        if (s.pickupBed) {
            // The bed's top rail catches the light; the open bed is dark behind it.
            p.setPen(QPen(QColor(255, 255, 255, 90), c.Px(1.0)));
            p.drawLine(At(s.bedFrom + 1, s.bedH - 1.2), At(s.bedTo, s.bedH - 1.2));
        }
        // Handles go 4 units ahead of each shut line after the first and 6 units under the window
        // line, only on the large picture.
        if (!c.small && s.doors.size() >= 2) {
            p.setPen(Qt::NoPen);
            for (size_t i = 1; i < s.doors.size(); ++i) {
                const double x = s.doors[i] + 4;
                const double h = BeltAt(s, x) - 6;
                p.setBrush(QColor(0x10, 0x10, 0x12, 200));
                p.drawRoundedRect(Box(x, h - 1.2, x + 6, h + 0.8), 0.8, 0.8);
                p.setBrush(QColor(255, 255, 255, 70));
                p.drawRect(Box(x + 0.5, h + 0.3, x + 5.5, h + 0.8));
            }
        }
        // The rub strip is skipped when livery, rocker or skirts would cover that band; it sits
        // 36% of the way from sill to mid window line.
        if (s.rubStrip && !(o & (kLivery | kRocker | kSkirts))) {
            p.setPen(Qt::NoPen);
            const double h = s.sill + (beltMid - s.sill) * 0.36;
            p.setBrush(PartGradient(QColor(0x22, 0x24, 0x28), h + 1.6, h - 1.6, 0.3, 0.3));
            p.drawRect(Box(s.rear, h - 1.6, s.front, h + 1.6));
        }
        // The chrome trim line only appears on a flank with no rub strip, lower two-tone, flames
        // or rocker, and never on the Beetle.
        if ((o & kChrome) && !s.rubStrip && !(o & (kTwoToneLow | kFlames | kRocker)) && look.Body != Style::Beetle) {
            p.setPen(QPen(QColor(0xe0, 0xe6, 0xee, 200), c.Px(c.small ? 0.7 : 1.0)));
            const double h = s.sill + (beltMid - s.sill) * 0.55;
            p.drawLine(At(s.rear + 4, h), At(s.front - 4, h + 0.5));
        }
        p.restore();
    }
    if (look.Body == Style::Supercar) {
        // Air intake ahead of the engine, cut into the door's trailing edge.
        const double x0 = s.rearX + rearR + gap + 1;
        QPainterPath vent = Poly({{x0, s.sill + 9}, {x0 + 3, s.beltRear - 5}, {x0 + 24, s.beltRear - 3}, {x0 + 14, s.sill + 9}});
        p.save();
        p.setClipPath(allShell, Qt::IntersectClip);
        QLinearGradient vg(x0 + 24, 0, x0, 0);
        vg.setColorAt(0.0, QColor(0x2a, 0x2c, 0x32));
        vg.setColorAt(1.0, QColor(0x04, 0x04, 0x06));
        p.setPen(QPen(Alpha(Tint(paint, -0.75), 220), c.Px(0.7)));
        p.setBrush(vg);
        p.drawPath(vent);
        if (!c.small) {
            p.setPen(QPen(QColor(0x40, 0x42, 0x4a), c.Px(0.8)));
            for (int i = 1; i < 4; ++i) {
                // Three slats at quarter steps between the intake's bottom (sill + 9) and top.
                const double h = s.sill + 9 + (s.beltRear - 14 - s.sill) * i / 4.0;
                p.drawLine(At(x0 + 1 + i * 0.8, h), At(x0 + 14 + i * 2.6, h + 0.5));
            }
        }
        p.restore();
    }
    if (o & kNumber) {
        double cx = s.doors.size() >= 2 ? (s.doors[0] + s.doors[1]) / 2 : (s.rearX + s.frontX) / 2;
        double rad = std::min(10.5, (beltMid - s.sill) * 0.34);
        double ch = s.sill + (beltMid - s.sill) * 0.5;
        if (look.Body == Style::FunnyCar) cx = -20, ch = 40, rad = 9;
        if (look.Body == Style::Beetle) cx = 6;
        // Thumbnails enlarge the roundel by a quarter so the number stays legible.
        NumberRoundel(c, At(cx, ch), c.small ? rad * 1.25 : rad, look.Number, Tint(accent, -0.2));
    }

    // Glass.
    if (!s.openTop) {
        // Glass is the silhouette above the window line, cut to glassFrom..glassTo when set,
        // shrunk by glassInset, with pillars and any bed removed.
        QPainterPath glass = whole.intersected(AboveBelt(s, 0.6));
        if (s.glassFrom > -1e3 || s.glassTo < 1e3) {
            QPainterPath range;
            // The rectangle covers heights 0 to 300 and is clamped to 10 units past the body ends.
            range.addRect(QRectF(QPointF(std::max(s.glassFrom, s.rear - 10), -300), QPointF(std::min(s.glassTo, s.front + 10), 0)));
            glass = glass.intersected(range);
        }
        glass = Inset(glass, whole, s.glassInset);
        for (const Pillar& pl : s.pillars) {
            // The pillar runs from the window line at `low` to the roof at `high`.
            const double hb = BeltAt(s, pl.low), slope = (pl.high - pl.low) / std::max(1.0, s.roof - hb);
            // The band is extended to height 0 and 150 so it cuts straight through the glass; in
            // the SmallSaloon70 example it runs from x -17.5 at height 0 to -2.7 at 150.
            const double xb = pl.low - slope * hb, xt = pl.low + slope * (150 - hb);
            glass = glass.subtracted(Poly({{xb - pl.width / 2, 0}, {xb + pl.width / 2, 0}, {xt + pl.width / 2, 150}, {xt - pl.width / 2, 150}}));
        }
        // The bed area is removed from the glass with 5 units to spare behind and 4 ahead.
        if (s.pickupBed) glass = glass.subtracted(Poly({{s.bedFrom - 5, 0}, {s.bedTo + 4, 0}, {s.bedTo + 4, 300}, {s.bedFrom - 5, 300}}));
        // Glass is tinted with kTint and always on the funny car.
        PaintGlass(c, glass, s.roof, beltMid, (o & kTint) || look.Body == Style::FunnyCar);
        if ((o & kChrome) && !c.small) {
            p.setPen(QPen(QColor(0xd8, 0xde, 0xe8, 200), c.Px(0.8)));
            p.setBrush(Qt::NoBrush);
            p.drawPath(glass);
        }
    } else if (look.Body == Style::Jeep) {
        JeepTop(c, s);
    } else {
        Roadster(c, s, look);
    }

    // Lamps and bumpers.
    p.save();
    // Clipping to the silhouette trims lamp rectangles that stick out past the rounded ends.
    p.setClipPath(allShell.united(whole), Qt::IntersectClip);
    Lamp(c, s.head, QColor(0xf2, 0xee, 0xd8), true);
    Lamp(c, s.tail, QColor(0xc8, 0x16, 0x18), false);
    // Side markers sit 2 units above the bumper bar: amber near the nose, red near the tail.
    if (!c.small && look.Body != Style::FunnyCar && look.Body != Style::Concept) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xf0, 0x90, 0x10, 220));
        p.drawRoundedRect(Box(s.front - 14, s.bumperH + s.bumperT / 2 + 2, s.front - 10, s.bumperH + s.bumperT / 2 + 4), 0.8, 0.8);
        p.setBrush(QColor(0xc0, 0x18, 0x14, 220));
        p.drawRoundedRect(Box(s.rear + 8, s.bumperH + s.bumperT / 2 + 2, s.rear + 12, s.bumperH + s.bumperT / 2 + 4), 0.8, 0.8);
    }
    p.restore();
    if (look.Body == Style::Concept) {
        // A light strip running the length of the flank.
        p.save();
        p.setClipPath(allShell, Qt::IntersectClip);
        QLinearGradient g(s.rear, 0, s.front, 0);
        g.setColorAt(0.0, Alpha(accent, 0));
        g.setColorAt(0.3, accent);
        g.setColorAt(1.0, Alpha(accent, 60));
        p.setPen(QPen(QBrush(g), c.Px(c.small ? 1.2 : 1.6)));
        // The concept's light strip uses fixed heights 30 at the tail and 26 at the nose.
        p.drawLine(At(s.rear, 30), At(s.front, 26));
        p.restore();
    }
    Bumpers(c, s, paint);
    // Flares cover where the running board would go, so it is only drawn without them.
    if (look.Body == Style::Beetle && !(o & kFlares)) {
        // Running board between the wings.
        p.setPen(QPen(QColor(0x06, 0x06, 0x08), c.Px(0.6)));
        p.setBrush(PartGradient(QColor(0x2a, 0x2c, 0x32), s.sill + 2, s.sill - 3, 0.4, 0.3));
        p.drawRoundedRect(Box(s.rearX + rearR + 2, s.sill - 3, s.frontX - frontR - 4, s.sill + 2), 1.5, 1.5);
    }

    // Outlines are drawn after the flank details so they sit on top of stripes, bands and trim.
    Outline(c, shell, paint);
    if (!fenders.isEmpty()) Outline(c, wingShell, paint);
    if (s.skirtRear && look.Body != Style::Concept) {
        // The spat's seam over the hidden wheel.
        p.save();
        p.setClipPath(body, Qt::IntersectClip);
        // The rear arch circle is grooved into the body to mark where the spat ends, except on the
        // Concept.
        Groove(c, rearArch, paint, 150);
        p.restore();
    }
    if (o & kSkirts) {
        const double h0 = s.sill - 3, h1 = s.sill + 3;
        p.setPen(QPen(Alpha(Tint(paint, -0.72), 235), c.Px(0.7)));
        p.setBrush(PartGradient(paint, h1, h0, 0.2, 0.45));
        // Skirts fill the sill between the arches, 3 units above and below the sill line.
        p.drawRect(Box(s.rearX + rearR + gap - 1, h0, s.frontX - frontR - gap + 1, h1));
    }
    if (o & kFlares) {
        for (auto [x, r] : {std::pair{s.rearX, rearR}, std::pair{s.frontX, frontR}}) {
            QPainterPath outer, inner;
            outer.addEllipse(QPointF(x, -r), r + gap + 4.5, r + gap + 4.5);
            inner.addEllipse(QPointF(x, -r), r + gap, r + gap);
            // Each flare is a 4.5-unit ring outside the arch, kept within 40 units of the wheel
            // centre and above sill - 3.
            QPainterPath flare = outer.subtracted(inner).intersected(Poly({{x - 40, s.sill - 3}, {x - 40, 120}, {x + 40, 120}, {x + 40, s.sill - 3}}));
            PaintPanel(c, flare, paint, 2 * r + gap + 4.5, 2 * r, s.sill);
            Outline(c, flare, paint, 0.8);
        }
    }
    if (o & kSplitter) {
        p.setPen(QPen(QColor(0x04, 0x04, 0x05), c.Px(0.6)));
        p.setBrush(QColor(0x1a, 0x1b, 0x1f));
        // The splitter is a dark blade under the nose, 26 units long and 1 unit past it.
        p.drawPath(Poly({{s.front - 26, s.sill - 0.5}, {s.front + 1, s.sill - 0.5}, {s.front + 4, s.sill - 3.5}, {s.front - 26, s.sill - 3.5}}));
    }
    // Ends the rake and drop transform, so the wheels below are drawn in ground coordinates.
    p.restore();

    // Wheels and what stands on top of everything.
    if (!s.skirtRear) DrawWheel(c, s.rearX, rearR, rearWl);
    DrawWheel(c, s.frontX, frontR, frontWl);

    p.save();
    // The same rake and drop are set again so mirror, wings and other top pieces line up with the
    // body.
    if (o & kRake) {
        p.translate(s.frontX, -frontR);
        p.rotate(1.4);
        p.translate(-s.frontX, frontR);
    }
    p.translate(0, s.drop + ((o & (kSplitter | kWing)) ? 1.5 : 0));
    if (!s.openTop && look.Body != Style::FunnyCar && look.Body != Style::Concept)
        Mirror(c, s, paint, s.bumper == Bumper::Black || (o & kRace) == kRace);
    if (o & kScoop) Scoop(c, s, paint);
    if (o & kSpoiler) Spoiler(c, s, paint);
    // The wing's end plates take the accent colour with livery and a slightly darker paint
    // otherwise.
    if (o & kWing) Wing(c, s.roofWing ? s.roofEnd : s.deckEnd, s.roofWing, (o & kLivery) ? accent : Tint(paint, -0.1));
    if (o & kLightBar) LightBar(c, s, accent);
    if (o & kRoofRack) RoofRack(c, s);
    if (o & kSpare) Spare(c, s, rearR * 0.95);
    if (o & kSideExhaust) SideExhaust(c, s);
    if (look.Body == Style::FunnyCar) FunnyCarExtras(c, s);
    if (o & kBlower) {
        // The blower sits 30% of the way from cowl to nose (22% and larger, 22 against 16, on the
        // funny car).
        const double t = look.Body == Style::FunnyCar ? 0.22 : 0.3;
        Blower(c, Lerp(s.cowl.x(), s.noseTop.x(), t), Lerp(s.cowl.y(), s.noseTop.y(), t) - 1, look.Body == Style::FunnyCar ? 22 : 16);
    }
    // tail is stored in flipped y, so multiplying its centre by -1 gives back a height; the chute
    // pack sits 8 below it.
    if (o & kChute) ChutePack(c, s.rear + 3, s.tail.center().y() * -1 - 8, Tint(accent, -0.1));
    p.restore();
}

}  // namespace cars

QImage CarPicture(std::string_view key, QSize size) {
    QImage img = paint::Canvas(size.width(), size.height());
    const cars::CarLook* look = cars::FindLook(key);
    // An unknown key returns the canvas without painting on it.
    if (look == nullptr) return img;
    // Below 120 px wide is the thumbnail path; the 76 px dealer thumbnail always takes it, the 240
    // px stage never.
    const bool small = size.width() < 120;
    // The stage scale maps the 240-unit design width onto the picture, so a 240 px picture draws
    // at scale 1.
    double scale = size.width() / 240.0;
    double centre = 0;
    if (small) {
        // The thumbnail shows the vehicle as large as the bay allows, but a
        // small one stays a little smaller than a long one.
        const QRectF extent = cars::Extent(*look);
        // The thumbnail fits the measured extent within 3 px of width and 4 px of height but never
        // above 0.36: at 76 x 38, a vehicle 230 x 80 units gets min(0.317, 0.425, 0.36) = 0.317,
        // while one 150 wide is held at 0.36.
        scale = std::min({(size.width() - 3.0) / extent.width(), (size.height() - 4.0) / extent.height(), 0.36});
        // Shifting by the extent's centre puts a vehicle that is not symmetric about x 0 in the
        // middle of the thumbnail.
        centre = extent.center().x();
    }
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Design units: 240 wide, ground 8 px above the bottom edge of the big picture.
    p.translate(size.width() / 2.0, small ? size.height() - 2.5 : size.height() - 8.0);
    p.scale(scale, scale);
    p.translate(-centre, 0);
    // The painters read the scale for pixel-sized pens and the small flag to drop fine details.
    cars::Ctx c{p, scale, small};
    cars::PaintVehicle(c, *look);
    return img;
}

namespace cars {

// The non-car styles have their own painters; every other style goes through the parametric
// PaintCar.
void PaintVehicle(Ctx& c, const CarLook& look) {
    switch (look.Body) {
    case Style::Motorbike: PaintMotorbike(c, look); break;
    case Style::Mower: PaintMower(c, look); break;
    case Style::Tractor: PaintTractor(c, look); break;
    case Style::Dragster: PaintDragster(c, look); break;
    case Style::Lorry: PaintLorry(c, look); break;
    case Style::HotRod: PaintHotRod(c, look); break;
    default: PaintCar(c, look); break;
    }
}

QRectF Extent(const CarLook& look) {
    // Draw once at full size and see where the vehicle (not its faint shadow) lands.
    constexpr int kW = 300, kH = 130, kGround = 118;
    QImage probe = paint::Canvas(kW, kH);
    {
        QPainter p(&probe);
        p.translate(kW / 2.0, kGround);
        Ctx c{p, 1.0, false};
        // The probe is painted at full size with small off, so the thumbnail's fit is measured
        // from the detailed drawing.
        PaintVehicle(c, look);
    }
    int x0 = kW, x1 = -1, y0 = kH;
    for (int y = 0; y < kH; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(probe.constScanLine(y));
        for (int x = 0; x < kW; ++x)
            if (qAlpha(line[x]) > 160) {
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y);
            }
    }
    // A probe with nothing above the threshold falls back to a 240 x 100 box standing on the
    // ground.
    if (x1 < 0) return QRectF(-120, -100, 240, 100);
    // The box is returned in design units about the ground origin: its bottom is always the ground
    // line, and a leftmost pixel at 30 gives x -120.
    return QRectF(QPointF(x0 - kW / 2.0, y0 - kGround), QPointF(x1 + 1 - kW / 2.0, 0));
}

}  // namespace cars

}  // namespace assetgen::art
