// The side views' body styles as one table, a row per style, and the walk
// that turns a car's row into the Shape the painter works from.
#include "cars/side_shapes.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace assetgen::art::cars {
namespace {

// A short list with room for N, so that a constant row can hold an outline or
// a car's door lines without a vector.
template <class T, std::size_t N>
struct Few {
    std::array<T, N> items{};
    // How many of items are in use, from 0 to N. A row that writes a list as {} leaves it at 0, so
    // loops over that list do nothing, as with the jeep's pillars and doors.
    std::size_t count = 0;

    // The empty list, for rows that write {} and for Extras members a row leaves out.
    constexpr Few() = default;
    // count is set from the list size before the check below. The items are then copied, in order,
    // into the front of the array.
    constexpr Few(std::initializer_list<T> list) : count(list.size()) {
        // In the constant table a throw cannot be evaluated, so a row with more items than N stops
        // the build instead of failing at run time. For example, a thirteenth outline corner or a
        // fifth door line would do this.
        if (list.size() > N) throw "a table row has more items than room for them";
        std::size_t i = 0;
        // The check above keeps i below N for the whole copy.
        for (const T& item : list) items[i++] = item;
    }
    // begin and end are plain pointers, so a Few can be used in range-for loops and in FromRow's
    // assign calls. end stops at count, so unused slots are never visited.
    constexpr const T* begin() const { return items.data(); }
    constexpr const T* end() const { return items.data() + count; }
};

// A point on the side view. x runs from the tail at negative values to the nose at positive ones,
// and h is a height that rises from the sill to the roof.
struct Point {
    double x, h;
};
// Two opposite corners of a lamp. FromRow passes them to Box, and Stretch later moves only their x
// values.
struct Corners {
    double x0, h0, x1, h1;
};
// rear and front are x values, so Stretch rescales them. roof and sill are heights and are left
// alone, so a longer car is never a taller one.
struct Extent {
    double rear, front, roof, sill;
};
// All three are heights, so no length change moves the window line or the tops of the shut lines.
struct WindowLine {
    double rear, front, doorTop;
};
// Stretch moves rearX and frontX but keeps both radii and rimFrac, so a longer car gets a longer
// wheelbase on the same wheels. The two radii may differ, as with the funny cars' 25 at the rear
// and 11 at the front.
struct Axles {
    double rearX, frontX, rearR, frontR, rimFrac;
};
// height and thickness are sizes that Stretch never touches; only kind picks the look.
struct BumperSize {
    Bumper kind;
    double height, thickness;
};
// Both x values are stretched with the rest of the car.
struct RoofSpan {
    double frontX, rearX;
};
// from and to are x values that Stretch rescales. h is a height and stays as written.
struct Bed {
    double from, to, h;
};

// What only some bodies have; their rows give it by name.
struct Extras {
    double glassInset = 2.8;       // how far the glass sits inside the outline
    // The default lies far behind every row's rear. Stretch only remaps values above -1e3, so rows
    // that leave this out keep -1e4 at any length.
    double glassFrom = -1e4;       // the side glass starts here (vans, estates, pick-ups)
    double archGap = 2.5;          // between the tyre and its arch
    // Up to two wings of up to six corners each, in the outline's {x, h, roundness} form. FromRow
    // keeps their order.
    Few<Few<Pt, 6>, 2> fenders{};  // separate rounded wings, each an outline
    bool roofWing = false;         // the spoiler or wing sits on the roof edge at roofEnd
    // Read with roofWing. SmallHatch70, for instance, puts it at {-72, 64}, which is also a corner
    // of its outline.
    Point roofEnd{};
    bool rubStrip = false;         // black side protection strip
    bool skirtRear = false;        // rear wheel behind a spat
    // Rows override this where the tail stands higher: 46 on the jeep and 50 on the SUV.
    double spareH = 40;            // where a spare wheel hangs on the tail
    bool openTop = false;          // no roof: a windscreen from screenBase to screenTop
    // Only the open cars set these. On every other row both points stay at {0, 0}.
    Point screenBase{}, screenTop{};
    bool pickupBed = false;        // an open load bed from the tail
    Bed bed{};
};

// One body style. Lengths are for the style's normal length: ShapeFor
// stretches them to the car's own.
struct BodyStyle {
    // Several rows can share a style: Supercar has three and FunnyCar two. Their when values tell
    // them apart.
    Style style;
    // FindBody takes the first row of the style whose when shares a bit with the options, so table
    // order settles ties. A Supercar asked for with both kWedge and kBubble gets the wedge body,
    // because that row comes first.
    std::uint32_t when;  // the option that picks this body instead of the style's plain one; 0 for that one
    // At most 12 corners, listed round the body from the foot of the tail. FromRow copies only
    // those in use into the Shape's body.
    Few<Pt, 12> outline;
    Extent extent;
    WindowLine belt;
    Axles wheels;
    // Each pillar is its x at the window line, its x at the roof and a width. Stretch moves both x
    // values but not the width. Rows with {}, such as the pick-ups and the open cars, get no
    // pillars.
    Few<Pillar, 2> pillars;
    // Up to four shut-line x positions. Stretch remaps each of them.
    Few<double, 4> doors;
    Corners head, tail;
    BumperSize bumper;
    // The cowl's x is also the pivot of Stretch's bonnet-only mode.
    Point deckEnd, cowl, noseTop;
    RoofSpan roof;
    // Anything a row does not name keeps the default written in Extras.
    Extras extras;
};

// Columns of a row:
//   style, the option that picks it (a style's option rows come before its plain one);
//   outline corners {x, h, roundness}, round the body from the tail's foot;
//   {rear, front, roof, sill}: how far the body reaches;
//   window line {height at the tail, at the nose, top of the door shut lines};
//   wheels {rear x, front x, rear radius, front radius, rim radius / tyre radius};
//   pillars {x at the window line, x at the roof, width}; door shut lines at x;
//   head lamp, tail lamp {x0, h0, x1, h1};
//   bumpers {kind, height of the middle, thickness};
//   deck end (spoilers, wings), cowl and nose top (scoops, blowers) {x, h};
//   roof {front x, rear x} (light bar, rack);
//   the extras by name.
constexpr BodyStyle kBodies[] = {
    {Style::SmallSaloon70, 0,
     {{-97, 12, 3}, {-99, 39, 3}, {-96, 41.5, 3}, {-72, 43, 4}, {-50, 65, 5}, {6, 66, 6}, {30, 45, 4}, {95, 41.5, 3}, {98, 37, 2},
      {98.5, 15, 3}, {96, 12, 2}},
     {-99, 98.5, 66, 12}, {45.5, 46, 45}, {-63, 63, 14.5, 14.5, 0.56}, {{-13, -11, 4.5}}, {37, -13, -52},
     {94, 29, 98.8, 37}, {-99.4, 28, -96, 37}, {Bumper::Chrome, 18, 5}, {-97, 42}, {30, 45}, {95, 41.5}, {6, -50},
     {}},
    {Style::SmallHatch70, 0,
     {{-88, 12, 3}, {-90, 42, 3}, {-86, 48, 3}, {-72, 64, 6}, {8, 66, 6}, {30, 46, 4}, {86, 41, 4}, {89, 35, 2}, {89.5, 14, 3},
      {87, 12, 2}},
     {-90, 89.5, 66, 12}, {47, 47, 46}, {-58, 58, 14, 14, 0.56}, {{-28, -27, 5}, {-80, -68, 10}}, {36, -28},
     {85, 29, 89.8, 37}, {-90.3, 30, -87, 40}, {Bumper::Chrome, 18, 5}, {-88, 42}, {30, 46}, {86, 41}, {8, -72},
     {.roofWing = true, .roofEnd = {-72, 64}}},
    {Style::SmallBox70, 0,
     {{-88, 12, 3}, {-90, 42, 3}, {-85, 65, 6}, {8, 67, 6}, {30, 46, 4}, {86, 41, 4}, {89, 35, 2}, {89.5, 14, 3}, {87, 12, 2}},
     {-90, 89.5, 67, 12}, {47, 47, 46}, {-58, 58, 14, 14, 0.56}, {{-14, -13, 4.5}, {-56, -56, 5}}, {36, -14, -52},
     {85, 29, 89.8, 37}, {-90.3, 30, -87, 40}, {Bumper::Chrome, 18, 5}, {-88, 42}, {30, 46}, {86, 41}, {8, -85},
     {.glassFrom = -82, .roofWing = true, .roofEnd = {-85, 65}}},
    {Style::Mini, 0,
     {{-75, 11, 3}, {-77, 40, 4}, {-73, 42.5, 2}, {-67, 67, 5}, {28, 68, 5}, {39, 45, 3}, {72, 42, 6}, {76, 33, 4}, {76.5, 13, 3},
      {74, 11, 2}},
     {-77, 76.5, 68, 11}, {45.5, 46, 45}, {-57, 56, 11.5, 11.5, 0.62}, {{-18, -18, 4}}, {38, -18},
     {72, 31, 76.8, 40}, {-77.3, 28, -74, 37}, {Bumper::Chrome, 17, 4.5}, {-75, 42}, {39, 45}, {72, 42}, {28, -67},
     {.glassInset = 2.5, .archGap = 2.2}},
    {Style::RoundTiny, 0,
     {{-74, 12, 6}, {-78, 30, 14}, {-70, 52, 22}, {-42, 68, 20}, {14, 69, 16}, {30, 50, 10}, {64, 40, 24}, {76, 24, 12},
      {76.5, 14, 4}, {71, 12, 2}},
     {-78, 76.5, 69, 12}, {49, 50, 49}, {-50, 50, 12.5, 12.5, 0.6}, {{-16, -14, 4.5}}, {30, -16},
     {70, 30, 76, 37}, {-78, 26, -74, 34}, {Bumper::Chrome, 17, 3}, {-74, 40}, {30, 50}, {64, 40}, {14, -42},
     {}},
    // The beetle's wings: front, then rear.
    {Style::Beetle, 0,
     {{-84, 17, 6}, {-91, 30, 14}, {-82, 50, 26}, {-48, 73, 26}, {-4, 76, 22}, {20, 67, 10}, {34, 50, 8}, {72, 43, 20},
      {90, 28, 10}, {90, 18, 5}, {84, 16, 3}},
     {-97, 95, 76, 16}, {51, 51, 50}, {-61, 63, 15.5, 15.5, 0.5}, {{-22, -20, 5}}, {33, -24},
     {84, 34, 93, 41}, {-97, 32, -91, 40}, {Bumper::Chrome, 20, 3.5}, {-88, 40}, {34, 50}, {72, 43}, {-4, -48},
     {.glassInset = 3.4, .archGap = 3,
      .fenders = {{{36, 17, 2}, {40, 36, 12}, {60, 45, 14}, {84, 40, 12}, {94, 26, 8}, {95, 17, 3}},
                  {{-95, 17, 3}, {-97, 30, 10}, {-84, 44, 14}, {-60, 47, 14}, {-38, 36, 12}, {-34, 17, 2}}}}},
    {Style::RoundFastback, 0,
     {{-93, 13, 4}, {-96, 34, 10}, {-86, 48, 18}, {-52, 64, 22}, {-10, 67, 16}, {18, 62, 8}, {32, 47, 6}, {74, 41, 16},
      {94, 30, 10}, {95, 15, 4}, {90, 13, 2}},
     {-96, 95, 67, 13}, {47, 48, 47}, {-60, 62, 14.5, 14.5, 0.55}, {{-25, -23, 5}}, {34, -26},
     {88, 28, 95, 36}, {-96.4, 26, -92, 36}, {Bumper::Chrome, 18, 4}, {-90, 44}, {32, 47}, {80, 40}, {-10, -52},
     {}},
    {Style::Hatch, 0,
     {{-94, 12, 3}, {-96, 44, 3}, {-92, 48, 3}, {-78, 63, 5}, {6, 65, 7}, {33, 45, 4}, {92, 39, 4}, {95, 33, 3}, {96, 15, 3},
      {93, 12, 2}},
     {-96, 96, 65, 12}, {47, 45.5, 45}, {-61, 62, 15, 15, 0.58}, {{-24, -22, 5}, {-84, -72, 12}}, {35, -24},
     {91, 31, 95.5, 38}, {-96.4, 30, -93, 42}, {Bumper::Black, 19, 7}, {-93, 46}, {33, 45}, {92, 39}, {6, -78},
     {.roofWing = true, .roofEnd = {-78, 63}, .rubStrip = true}},
    {Style::Hatch90, 0,
     {{-93, 13, 5}, {-95, 42, 8}, {-90, 52, 10}, {-80, 64, 12}, {0, 66, 14}, {32, 46, 6}, {88, 37, 12}, {94, 27, 8}, {94, 14, 4},
      {90, 13, 2}},
     {-95, 94, 66, 13}, {49, 46, 46}, {-60, 61, 15.5, 15.5, 0.62}, {{-18, -16, 5}, {-86, -74, 11}}, {34, -19},
     {84, 30, 93, 37}, {-95, 36, -89, 47}, {Bumper::Body, 20, 6}, {-92, 48}, {32, 46}, {88, 37}, {0, -80},
     {.roofWing = true, .roofEnd = {-81, 64}, .rubStrip = true}},
    {Style::Saloon, 0,
     {{-106, 12, 3}, {-108, 40, 3}, {-104, 43, 3}, {-78, 44, 4}, {-52, 64, 6}, {8, 65, 7}, {36, 45, 4}, {104, 40, 4}, {107, 34, 3},
      {107.5, 15, 3}, {104, 12, 2}},
     {-108, 107.5, 65, 12}, {46.5, 46.5, 46}, {-67, 68, 15.5, 15.5, 0.58}, {{-14, -12, 5}}, {38, -14, -55},
     {102, 31, 107.8, 38}, {-108.4, 29, -104, 39}, {Bumper::Black, 19, 6}, {-104, 43}, {36, 45}, {104, 40}, {8, -52},
     {.rubStrip = true}},
    {Style::Saloon90, 0,
     {{-105, 14, 5}, {-107, 44, 8}, {-100, 50, 8}, {-78, 52, 10}, {-50, 67, 16}, {6, 68, 18}, {40, 47, 8}, {100, 38, 12},
      {106, 28, 8}, {106, 15, 4}, {102, 13, 2}},
     {-107, 106, 68, 13}, {52, 48, 48}, {-66, 67, 16, 16, 0.64}, {{-12, -10, 5}}, {40, -12, -52},
     {96, 31, 105, 38}, {-107, 38, -100, 48}, {Bumper::Body, 21, 6}, {-100, 50}, {40, 47}, {100, 38}, {6, -50},
     {.rubStrip = true}},
    {Style::BigSaloon, 0,
     {{-110, 13, 3}, {-112, 41, 4}, {-108, 44, 3}, {-80, 45, 4}, {-54, 66, 6}, {8, 67, 7}, {38, 46, 4}, {107, 43, 4}, {111, 37, 3},
      {111.5, 16, 3}, {108, 13, 2}},
     {-112, 111.5, 67, 13}, {47.5, 47.5, 47}, {-70, 71, 16, 16, 0.6}, {{-14, -12, 5}}, {40, -14, -56},
     {106, 30, 111.8, 40}, {-112.4, 28, -108, 41}, {Bumper::Chrome, 20, 6}, {-108, 44}, {38, 46}, {107, 43}, {8, -54},
     {.rubStrip = true}},
    {Style::Estate, 0,
     {{-109, 12, 3}, {-110.5, 44, 3}, {-108, 65, 4}, {8, 66, 7}, {36, 45, 4}, {107, 40, 4}, {110, 34, 3}, {110.5, 15, 3},
      {107, 12, 2}},
     {-110.5, 110.5, 66, 12}, {46.5, 46.5, 46}, {-69, 70, 15.5, 15.5, 0.58}, {{-14, -12, 5}, {-62, -62, 6}}, {38, -14, -58},
     {105, 31, 110.8, 38}, {-110.9, 30, -107, 48}, {Bumper::Chrome, 19, 6}, {-108, 46}, {36, 45}, {107, 40}, {8, -108},
     {.glassFrom = -105, .roofWing = true, .roofEnd = {-108, 65}, .rubStrip = true}},
    {Style::Coupe, 0,
     {{-101, 13, 3}, {-103, 40, 4}, {-98, 44, 4}, {-76, 46, 6}, {-38, 60, 12}, {2, 60, 8}, {32, 44, 4}, {99, 38, 6}, {102, 31, 3},
      {102.5, 15, 3}, {99, 13, 2}},
     {-103, 102.5, 60, 13}, {47, 45, 45}, {-64, 66, 15.5, 15.5, 0.6}, {{-30, -32, 3}}, {34, -32},
     {97, 30, 102.8, 36}, {-103.4, 30, -99, 40}, {Bumper::Black, 19, 6}, {-99, 44}, {32, 44}, {99, 38}, {2, -38},
     {.rubStrip = true}},
    {Style::Classic60, 0,
     {{-101, 14, 4}, {-104, 38, 8}, {-98, 45, 6}, {-76, 46, 6}, {-50, 66, 14}, {4, 67, 12}, {30, 48, 6}, {80, 46, 14},
      {101, 38, 10}, {103.5, 18, 4}, {99, 14, 2}},
     {-104, 103.5, 67, 14}, {48, 49, 48}, {-64, 66, 15, 15, 0.52}, {{-16, -14, 4.5}}, {32, -16, -52},
     {97, 32, 103, 41}, {-104, 32, -99, 43}, {Bumper::Chrome, 19, 5}, {-99, 45}, {30, 48}, {90, 44}, {4, -50},
     {}},
    {Style::Classic50, 0,
     {{-114, 14, 3}, {-117, 40, 3}, {-113, 48, 1.5}, {-84, 45, 4}, {-58, 63, 8}, {2, 64, 8}, {26, 47, 5}, {110, 45, 6},
      {116, 37, 4}, {116.5, 17, 3}, {112, 14, 2}},
     {-117, 116.5, 64, 14}, {47, 48, 47}, {-72, 76, 15.5, 15.5, 0.5}, {{-30, -30, 3}}, {30, -32},
     {110, 33, 116.8, 43}, {-117.4, 30, -112, 47}, {Bumper::Chrome, 19, 7}, {-113, 47}, {26, 47}, {110, 45}, {2, -58},
     {}},
    {Style::LeadSled, 0,
     {{-112, 15, 6}, {-116, 34, 14}, {-100, 46, 16}, {-70, 49, 10}, {-48, 59, 14}, {-4, 60, 10}, {22, 48, 6}, {100, 45, 18},
      {114, 32, 10}, {114.5, 18, 5}, {110, 15, 3}},
     {-116, 114.5, 60, 15}, {48.5, 49, 48}, {-70, 74, 15, 15, 0.5}, {{-28, -26, 3}}, {26, -44},
     {106, 30, 114, 38}, {-116, 28, -110, 36}, {Bumper::Chrome, 20, 6}, {-110, 44}, {22, 48}, {100, 45}, {-4, -48},
     {.glassInset = 3.2, .skirtRear = true}},
    {Style::LandYacht, 0,
     {{-117, 14, 3}, {-118.5, 40, 3}, {-113, 43.5, 3}, {-86, 44.5, 4}, {-62, 60, 5}, {-2, 61, 6}, {28, 45, 4}, {114, 42, 4},
      {118, 36, 3}, {118.5, 16, 3}, {114, 14, 2}},
     {-118.5, 118.5, 61, 14}, {46, 46, 46}, {-72, 76, 15.5, 15.5, 0.55}, {{-36, -34, 4}}, {30, -40},
     {112, 31, 118.8, 39}, {-118.9, 26, -114, 40}, {Bumper::Chrome, 19, 6}, {-113, 43.5}, {28, 45}, {114, 42}, {-2, -62},
     {.glassFrom = -60}},
    {Style::Muscle, 0,
     {{-111, 13, 3}, {-113, 38, 4}, {-108, 42, 3}, {-82, 43, 4}, {-54, 59, 8}, {0, 60, 8}, {28, 44, 4}, {108, 40, 4}, {112, 34, 3},
      {112.5, 15, 3}, {108, 13, 2}},
     {-113, 112.5, 60, 13}, {45, 45, 44}, {-70, 72, 16.5, 15.5, 0.6}, {{-32, -32, 3}}, {32, -34},
     {106, 31, 112.8, 38}, {-113.4, 29, -108, 38}, {Bumper::Chrome, 18, 5}, {-108, 42}, {28, 44}, {108, 40}, {0, -54},
     {}},
    {Style::MuscleFastback, 0,
     {{-109, 13, 3}, {-111, 38, 4}, {-106, 44, 3}, {-54, 58, 10}, {-4, 59, 8}, {26, 44, 4}, {106, 40, 4}, {110, 33, 3},
      {110.5, 15, 3}, {106, 13, 2}},
     {-111, 110.5, 59, 13}, {45, 45, 44}, {-68, 70, 16.5, 15.5, 0.6}, {{-32, -34, 3.5}}, {30, -34},
     {104, 31, 110.8, 38}, {-111.4, 30, -106, 40}, {Bumper::Chrome, 18, 5}, {-106, 44}, {26, 44}, {106, 40}, {-4, -54},
     {.glassFrom = -60}},
    {Style::Pickup, 0,
     {{-110, 16, 3}, {-111, 46, 2}, {-36, 46, 2}, {-35, 73, 5}, {6, 74, 6}, {30, 51, 4}, {106, 48, 4}, {111, 41, 3}, {111.5, 18, 3},
      {108, 16, 2}},
     {-111, 111.5, 74, 16}, {52, 52, 51}, {-68, 70, 17, 17, 0.56}, {}, {32, -30},
     {106, 36, 111.8, 44}, {-111.4, 30, -108, 42}, {Bumper::Chrome, 20, 6}, {-109, 46}, {30, 51}, {106, 48}, {6, -35},
     {.glassFrom = -32, .pickupBed = true, .bed = {-110, -38, 46}}},
    {Style::KeiPickup, 0,
     {{-81, 15, 2}, {-82, 41, 2}, {8, 41, 2}, {9, 74, 5}, {56, 75, 6}, {74, 52, 6}, {81, 45, 6}, {82, 17, 3}, {79, 15, 2}},
     {-82, 82, 75, 15}, {51, 52, 51}, {-50, 55, 12.5, 12.5, 0.56}, {}, {14, 74},
     {78, 34, 82.3, 43}, {-82.4, 28, -79, 38}, {Bumper::Black, 20, 5}, {-80, 41}, {74, 52}, {81, 45}, {56, 9},
     {.glassInset = 2.6, .glassFrom = 12, .pickupBed = true, .bed = {-81, 6, 41}}},
    {Style::CarPickup, 0,
     {{-97, 13, 3}, {-98, 45, 2}, {-18, 45, 2}, {-17, 64, 5}, {10, 65, 6}, {35, 45.5, 4}, {94, 40, 4}, {97, 34, 3}, {97.5, 15, 3},
      {94, 13, 2}},
     {-98, 97.5, 65, 13}, {47, 46.5, 46}, {-63, 62, 15, 15, 0.58}, {}, {36, -16},
     {93, 31, 97.8, 38}, {-98.4, 28, -95, 40}, {Bumper::Black, 19, 7}, {-96, 45}, {35, 45.5}, {94, 40}, {10, -17},
     {.glassFrom = -15, .rubStrip = true, .pickupBed = true, .bed = {-97, -20, 45}}},
    {Style::CoupeUtility, 0,
     {{-114, 14, 3}, {-115.5, 41, 3}, {-40, 42, 2}, {-26, 58, 6}, {4, 59, 8}, {28, 44.5, 4}, {110, 40, 4}, {115, 34, 3},
      {115.5, 15, 3}, {111, 14, 2}},
     {-115.5, 115.5, 59, 14}, {45, 45, 44}, {-72, 74, 16, 15.5, 0.6}, {}, {30, -24},
     {108, 31, 115.8, 38}, {-115.9, 28, -111, 39}, {Bumper::Chrome, 18, 5}, {-113, 41}, {28, 44.5}, {110, 40}, {4, -26},
     {.glassFrom = -26, .pickupBed = true, .bed = {-114, -42, 42}}},
    {Style::Van, 0,
     {{-106, 15, 3}, {-107.5, 90, 6}, {40, 91, 8}, {62, 60, 6}, {102, 51, 6}, {107, 43, 4}, {107.5, 17, 3}, {104, 15, 2}},
     {-107.5, 107.5, 91, 15}, {60, 60, 88}, {-66, 70, 16.5, 16.5, 0.58}, {{14, 14, 10}}, {60, 14, 2, -52},
     {103, 38, 107.8, 47}, {-107.9, 30, -104, 50}, {Bumper::Chrome, 20, 6}, {-106, 90}, {62, 60}, {102, 51}, {40, -106},
     {.glassInset = 3.5, .glassFrom = -66, .roofWing = true, .roofEnd = {-106, 90}}},
    // The jeep's tub has a cut-out instead of a door; its one wing is the flat front one.
    {Style::Jeep, 0,
     {{-87, 20, 2}, {-88.5, 55, 3}, {-42, 55, 3}, {-36, 41, 8}, {10, 41, 8}, {16, 55, 3}, {84, 55, 3}, {88, 51, 2}, {88.5, 23, 3},
      {85, 20, 2}},
     {-88.5, 97, 86, 20}, {55, 55, 55}, {-56, 60, 21, 21, 0.5}, {}, {},
     {84, 42, 89, 50}, {-88.8, 36, -86, 46}, {Bumper::Black, 23, 6}, {-86, 55}, {20, 55}, {84, 55}, {14, -40},
     {.archGap = 3,
      .fenders = {{{40, 50, 1}, {44, 56, 2}, {96, 56, 2}, {97, 51, 1}}},
      .spareH = 46, .openTop = true, .screenBase = {20, 55}, .screenTop = {14, 86}}},
    {Style::Suv, 0,
     {{-99, 18, 3}, {-100.5, 88, 5}, {20, 89, 6}, {34, 61, 4}, {96, 57, 4}, {100, 51, 3}, {100.5, 20, 3}, {97, 18, 2}},
     {-100.5, 100.5, 89, 18}, {61, 61, 60}, {-62, 64, 18.5, 18.5, 0.56}, {{-10, -10, 5}, {-62, -62, 6}}, {36, -10, -56},
     {96, 44, 100.8, 53}, {-100.9, 36, -97, 52}, {Bumper::Black, 24, 7}, {-99, 88}, {34, 61}, {96, 57}, {20, -99},
     {.glassFrom = -95, .archGap = 3.5, .roofWing = true, .roofEnd = {-99, 88}, .spareH = 50}},
    {Style::Roadster, 0,
     {{-97, 14, 4}, {-99, 36, 8}, {-88, 45, 10}, {-40, 46, 6}, {24, 45, 4}, {96, 38, 8}, {98.5, 30, 4}, {98.5, 15, 3}, {95, 14, 2}},
     {-99, 98.5, 64, 14}, {46, 45, 45}, {-62, 64, 15.5, 15.5, 0.62}, {}, {30, -28},
     {92, 31, 98.5, 38}, {-99.4, 30, -95, 38}, {Bumper::Body, 19, 5}, {-94, 42}, {24, 45}, {96, 38}, {8, -40},
     {.openTop = true, .screenBase = {26, 45}, .screenTop = {8, 64}}},
    {Style::Supercar, kWedge,
     {{-104, 14, 3}, {-106, 40, 3}, {-100, 44, 2}, {-66, 45, 4}, {-40, 49, 10}, {-12, 50, 8}, {46, 30, 4}, {100, 18, 3},
      {108, 14, 2}, {107, 10, 2}, {100, 9, 2}},
     {-106, 108, 50, 10}, {41, 33, 38}, {-65, 68, 16.5, 15.5, 0.66}, {}, {36, -32},
     {94, 15, 106, 19}, {-106.4, 30, -102, 38}, {Bumper::Body, 15, 5}, {-102, 42}, {46, 30}, {100, 18}, {-12, -40},
     {.archGap = 2}},
    {Style::Supercar, kBubble,
     {{-104, 14, 6}, {-106, 36, 8}, {-98, 42, 8}, {-60, 46, 12}, {-30, 54, 18}, {0, 54, 16}, {36, 36, 10}, {98, 24, 12},
      {106, 18, 6}, {106, 12, 3}, {100, 10, 2}},
     {-106, 106, 54, 10}, {40, 35, 38}, {-65, 68, 16.5, 15.5, 0.66}, {}, {36, -32},
     {94, 20, 104, 24}, {-106.4, 30, -102, 38}, {Bumper::Body, 15, 5}, {-102, 42}, {36, 36}, {98, 24}, {0, -30},
     {.glassInset = 2, .archGap = 2}},
    {Style::Supercar, 0,
     {{-104, 13, 4}, {-106, 36, 4}, {-102, 41, 3}, {-70, 44, 6}, {-40, 50, 12}, {-8, 51, 10}, {40, 34, 6}, {98, 24, 6},
      {106, 18, 4}, {106, 11, 3}, {100, 10, 2}},
     {-106, 106, 51, 10}, {40, 35, 38}, {-65, 68, 16.5, 15.5, 0.66}, {}, {36, -32},
     {94, 19, 104, 23}, {-106.4, 30, -102, 38}, {Bumper::Body, 15, 5}, {-102, 42}, {40, 34}, {98, 24}, {-8, -40},
     {.archGap = 2}},
    {Style::FrontGT, 0,
     {{-104, 13, 4}, {-106, 36, 6}, {-98, 42, 6}, {-76, 44, 8}, {-50, 55, 12}, {-18, 56, 10}, {8, 41, 4}, {96, 34, 8}, {106, 26, 6},
      {106, 13, 3}, {100, 11, 2}},
     {-106, 106, 56, 11}, {43, 41, 41}, {-67, 68, 16.5, 16, 0.66}, {}, {10, -50},
     {92, 28, 104, 33}, {-106.4, 28, -102, 36}, {Bumper::Body, 17, 5}, {-100, 42}, {8, 41}, {96, 34}, {-18, -50},
     {.archGap = 2}},
    {Style::Porsche911, 0,
     {{-92, 15, 5}, {-95, 30, 14}, {-70, 50, 30}, {-30, 60, 20}, {-8, 60, 10}, {20, 47, 4}, {30, 43, 4}, {80, 38, 8}, {92, 30, 8},
      {93, 17, 4}, {89, 15, 2}},
     {-95, 95, 60, 15}, {43, 44, 43}, {-58, 61, 15.5, 15, 0.62}, {{-26, -26, 4}}, {30, -30},
     {84, 34, 94, 41}, {-95, 28, -90, 36}, {Bumper::Body, 19, 5}, {-78, 45}, {30, 43}, {80, 38}, {-8, -40},
     {.fenders = {{{40, 15, 2}, {43, 30, 10}, {60, 44, 12}, {80, 43, 10}, {95, 30, 8}, {95, 15, 2}}}}},
    {Style::Concept, 0,
     {{-102, 18, 8}, {-105, 34, 14}, {-86, 46, 20}, {-32, 61, 28}, {12, 61, 22}, {44, 44, 14}, {96, 31, 16}, {104, 20, 8},
      {100, 16, 4}},
     {-105, 104, 61, 16}, {44, 43, 43}, {-62, 66, 15, 15, 0.7}, {}, {},
     {92, 26, 103, 30}, {-105, 28, -99, 33}, {Bumper::None, 18, 6}, {-100, 40}, {44, 44}, {96, 31}, {12, -32},
     {.glassInset = 1.6, .skirtRear = true}},
    {Style::EggMpv, 0,
     {{-82, 14, 5}, {-83.5, 50, 10}, {-74, 76, 18}, {-20, 81, 20}, {12, 77, 16}, {52, 51, 12}, {80, 39, 16}, {83.5, 18, 5},
      {80, 14, 2}},
     {-83.5, 83.5, 81, 14}, {53, 50, 50}, {-52, 54, 14.5, 14.5, 0.62}, {{-24, -22, 5}, {-62, -60, 4}}, {42, -24, -58},
     {74, 36, 82, 43}, {-83.8, 40, -80, 54}, {Bumper::Body, 21, 6}, {-82, 60}, {52, 51}, {80, 39}, {12, -74},
     {.roofWing = true, .roofEnd = {-76, 75}, .rubStrip = true}},
    {Style::RetroCruiser, 0,
     {{-97, 15, 4}, {-98.5, 52, 8}, {-88, 76, 14}, {-10, 78, 14}, {20, 68, 8}, {34, 54, 6}, {82, 53, 12}, {96, 47, 6}, {98, 20, 4},
      {94, 15, 2}},
     {-99, 100, 78, 15}, {53, 53, 52}, {-62, 64, 16, 16, 0.62}, {{-18, -18, 5}, {-64, -66, 6}}, {32, -18, -56},
     {92, 34, 101, 42}, {-99, 34, -95, 46}, {Bumper::Body, 19, 6}, {-96, 60}, {34, 54}, {82, 53}, {-10, -88},
     {.fenders = {{{30, 15, 2}, {33, 32, 12}, {52, 46, 14}, {84, 45, 12}, {101, 30, 8}, {101, 15, 2}},
                  {{-98, 15, 2}, {-99, 28, 8}, {-86, 42, 14}, {-60, 44, 14}, {-40, 32, 10}, {-36, 15, 2}}},
      .roofWing = true, .roofEnd = {-88, 76}}},
    {Style::Microcar, 0,
     {{-69, 14, 4}, {-70.5, 58, 6}, {-64, 79, 10}, {8, 80, 10}, {36, 58, 6}, {66, 45, 10}, {70.5, 30, 6}, {70.5, 16, 3}, {67, 14, 2}},
     {-70.5, 70.5, 80, 14}, {51, 51, 51}, {-45, 45, 11.5, 11.5, 0.58}, {{-20, -20, 5}}, {38, -20},
     {64, 38, 70, 45}, {-70.8, 40, -67, 52}, {Bumper::Black, 20, 6}, {-69, 58}, {36, 58}, {66, 45}, {8, -64},
     {.glassFrom = -62, .roofWing = true, .roofEnd = {-64, 79}}},
    // The bubble funny car: a tall little city-car cabin on the drag chassis.
    {Style::FunnyCar, kBubble,
     {{-117, 22, 4}, {-119, 56, 8}, {-110, 76, 14}, {-40, 80, 14}, {-10, 62, 8}, {70, 32, 26}, {112, 14, 10}, {118, 9, 4},
      {110, 6, 2}, {-58, 21, 8}},
     {-119, 118, 80, 14}, {60, 58, 52}, {-76, 92, 25, 11, 0.46}, {}, {},
     {100, 12, 116, 16}, {-119.4, 40, -115, 50}, {Bumper::None, 18, 6}, {-116, 57}, {-2, 52}, {112, 14}, {-26, -60},
     {.glassInset = 3.2, .glassFrom = -108, .archGap = 3}},
    {Style::FunnyCar, 0,
     {{-117, 22, 4}, {-119, 50, 4}, {-112, 57, 3}, {-84, 57, 6}, {-60, 68, 12}, {-26, 69, 10}, {-2, 52, 6}, {70, 31, 26},
      {112, 14, 10}, {118, 9, 4}, {110, 6, 2}, {-58, 21, 8}},
     {-119, 118, 69, 14}, {56, 52, 52}, {-76, 92, 25, 11, 0.46}, {}, {},
     {100, 12, 116, 16}, {-119.4, 40, -115, 50}, {Bumper::None, 18, 6}, {-116, 57}, {-2, 52}, {112, 14}, {-26, -60},
     {.glassInset = 3.2, .glassFrom = -66, .archGap = 3}},
};

// Copies one table row into a fresh Shape at the row's own length. Each Few becomes a container
// holding only its used items, each Point becomes a QPointF, and every height and size comes
// across as written. The length change happens afterwards, in Stretch, called from ShapeFor.
Shape FromRow(const BodyStyle& row) {
    // Maps {x, h} to a QPointF with x as x and h as y. Stretch reads the pair back the same way,
    // through x() and y().
    auto xh = [](Point p) { return QPointF(p.x, p.h); };
    const Extras& e = row.extras;
    Shape s;
    s.body.assign(row.outline.begin(), row.outline.end());
    // Each wing becomes its own outline, in row order, so the beetle's front wing comes before its
    // rear one.
    for (const auto& f : e.fenders) s.fenders.emplace_back(f.begin(), f.end());
    s.rear = row.extent.rear, s.front = row.extent.front, s.roof = row.extent.roof, s.sill = row.extent.sill;
    s.beltRear = row.belt.rear, s.beltFront = row.belt.front, s.doorTop = row.belt.doorTop;
    s.rearX = row.wheels.rearX, s.frontX = row.wheels.frontX, s.rearR = row.wheels.rearR, s.frontR = row.wheels.frontR;
    s.rimFrac = row.wheels.rimFrac;
    s.pillars.assign(row.pillars.begin(), row.pillars.end());
    s.doors.assign(row.doors.begin(), row.doors.end());
    // Box receives the row's corners in the order x0, h0, x1, h1. Stretch later treats the result
    // as a rectangle with left, top, right and bottom.
    s.head = Box(row.head.x0, row.head.h0, row.head.x1, row.head.h1);
    s.tail = Box(row.tail.x0, row.tail.h0, row.tail.x1, row.tail.h1);
    s.bumper = row.bumper.kind, s.bumperH = row.bumper.height, s.bumperT = row.bumper.thickness;
    s.deckEnd = xh(row.deckEnd), s.cowl = xh(row.cowl), s.noseTop = xh(row.noseTop);
    s.roofFrontX = row.roof.frontX, s.roofRearX = row.roof.rearX;
    // Extras values are copied whether or not the row named them, so unnamed ones arrive as
    // Extras' defaults.
    s.glassInset = e.glassInset, s.glassFrom = e.glassFrom, s.archGap = e.archGap;
    s.roofWing = e.roofWing, s.roofEnd = xh(e.roofEnd);
    s.rubStrip = e.rubStrip, s.skirtRear = e.skirtRear, s.spareH = e.spareH;
    // Screen points are copied for closed cars too, where both are {0, 0}.
    s.openTop = e.openTop, s.screenBase = xh(e.screenBase), s.screenTop = xh(e.screenTop);
    // Bed values are copied even when pickupBed is false, in which case they are the zeros of an
    // empty Bed.
    s.pickupBed = e.pickupBed, s.bedFrom = e.bed.from, s.bedTo = e.bed.to, s.bedH = e.bed.h;
    return s;
}

// Scans kBodies in table order and returns the first match. With options set to 0, only rows whose
// when is 0 can match, because 0 & when is always 0. So a Supercar with no options gets the third
// Supercar row.
const BodyStyle* FindBody(Style style, std::uint32_t options) {
    for (const BodyStyle& row : kBodies)
        if (row.style == style && (row.when == 0 || (options & row.when))) return &row;
    // The style has no row in the table. ShapeFor handles this case.
    return nullptr;
}

// Lengthens or shortens the car about its middle. A long-bonnet roadster
// keeps its cockpit where it is and grows forwards.
void Stretch(Shape& s, double k, bool bonnetOnly) {
    // A factor within 1e-6 of 1 counts as no change, so a Length of 100 returns the row exactly as
    // it is in the table.
    if (std::abs(k - 1.0) < 1e-6) return;
    // Normal mode scales x about 0; at k 0.9, a Saloon corner at x 104 goes to 93.6. Bonnet-only
    // mode shifts every x at or behind the cowl back by (k - 1) * 40 without scaling it. Anything
    // ahead of the cowl is scaled about the cowl by 1 + 2.2 * (k - 1) and then given the same
    // shift.
    auto sx = [&](double x) { return bonnetOnly ? (x > s.cowl.x() ? s.cowl.x() + (x - s.cowl.x()) * (1 + (k - 1) * 2.2) - (k - 1) * 40 : x - (k - 1) * 40) : x * k; };
    // Both branches give cowl.x - (k - 1) * 40 at the cowl, so the outline does not break there.
    // For the roadster at k 1.2, with its cowl at 24, the corner {96, 38} goes to 24 + 72 * 1.44 -
    // 8 = 119.68, and {-97, 14} goes to -105.
    for (Pt& p : s.body) p.x = sx(p.x);
    // Wings follow the same mapping as the body, so they stay over the wheels they belonged to.
    for (auto& f : s.fenders)
        for (Pt& p : f) p.x = sx(p.x);
    // Only the two x values move; the pillar's width is kept.
    for (Pillar& p : s.pillars) p.low = sx(p.low), p.high = sx(p.high);
    // The threshold leaves the Extras default of -1e4 as it is, so rows that never set a glass
    // start keep that value.
    if (s.glassFrom > -1e3) s.glassFrom = sx(s.glassFrom);
    // Shut lines are plain x values, mapped one by one.
    for (double& d : s.doors) d = sx(d);
    // Only the left and right edges are remapped. The lamps keep their top and bottom heights.
    auto mapRect = [&](QRectF r) { return QRectF(QPointF(sx(r.left()), r.top()), QPointF(sx(r.right()), r.bottom())); };
    s.head = mapRect(s.head), s.tail = mapRect(s.tail);
    // Keeps y, which is the height from xh, and remaps only x.
    auto mapPt = [&](QPointF q) { return QPointF(sx(q.x()), q.y()); };
    s.screenBase = mapPt(s.screenBase), s.screenTop = mapPt(s.screenTop);
    s.deckEnd = mapPt(s.deckEnd), s.roofEnd = mapPt(s.roofEnd), s.cowl = mapPt(s.cowl), s.noseTop = mapPt(s.noseTop);
    // The wheel centres move but the radii stay. The roof and sill heights are not touched.
    s.rear = sx(s.rear), s.front = sx(s.front), s.rearX = sx(s.rearX), s.frontX = sx(s.frontX);
    s.roofFrontX = sx(s.roofFrontX), s.roofRearX = sx(s.roofRearX);
    // Only the bed's ends move; bedH stays as the row gave it.
    s.bedFrom = sx(s.bedFrom), s.bedTo = sx(s.bedTo);
}

}  // namespace

// Builds the side Shape for one car. It picks a body row by style and options, copies it with
// FromRow, then stretches it to look.Length, where 100 is the table's own length.
Shape ShapeFor(const CarLook& look) {
    // The machines have painters of their own; anything else without a row is drawn as a saloon.
    const BodyStyle* row = FindBody(look.Body, look.Options);
    // The fallback lookup uses the plain Saloon row. That row is in the table with when 0, so this
    // second lookup does not return null.
    Shape s = FromRow(row != nullptr ? *row : *FindBody(Style::Saloon, 0));
    // k is Length / 100, so 110 makes the car 10% longer and 90 makes it 10% shorter. Only a
    // Roadster longer than 108, which means k above 1.08, uses the bonnet-only mode. Every other
    // car scales about x = 0.
    Stretch(s, look.Length / 100.0, look.Body == Style::Roadster && look.Length > 108);
    return s;
}

}  // namespace assetgen::art::cars
