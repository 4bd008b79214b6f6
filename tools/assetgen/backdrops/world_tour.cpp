// The world tour backdrop: a night map in dots of light on a dark ocean, the
// tour's countries lit amber and the flights between them drawn as arcs.
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "common/paint.h"
#include "backdrops/backdrop_art.h"
#include "ui/racing/world_layout.h"

namespace assetgen::art::backdrop {

using namespace paint;
namespace layout = kirivo::ui::world_layout;

namespace {

// Coastlines as (longitude, latitude) pairs, coarse enough to stay a sketch
// but close enough that every continent reads at a glance.
using Coast = std::span<const double[2]>;

// Each ring lists its points in order, and Outline joins the last point back to the first, so no
// ring repeats its starting point. Negative longitudes lie west of Greenwich. The point {-77.3,
// 8.6} in this ring is also where kSouthAmerica starts, so the two continents touch there and
// merge into one shape when LandPath simplifies the union.
constexpr double kNorthAmerica[][2] = {
    {-168, 65.5}, {-166, 68.8}, {-156.5, 71.3}, {-141, 69.7}, {-128, 70}, {-115, 68.5}, {-106, 68.3},
    {-95, 68.5}, {-88, 68.8}, {-82, 67.5}, {-85, 65.5}, {-87, 64}, {-94, 61}, {-94, 58.7}, {-92, 57},
    {-88, 56}, {-82.5, 55}, {-82, 52.5}, {-79.5, 51.5}, {-79, 54.5}, {-77, 56}, {-77.5, 60}, {-78, 62.5},
    {-73, 62}, {-70, 61}, {-65, 60.3}, {-64, 58}, {-61.5, 56}, {-57.5, 54}, {-56, 52}, {-60, 50.2},
    {-66, 50}, {-71, 47}, {-65, 48.8}, {-64.5, 46.2}, {-61, 45.5}, {-60, 46}, {-66, 43.5}, {-66, 45},
    {-70, 43.8}, {-70.5, 41.8}, {-74, 40.5}, {-75, 38.5}, {-76, 37}, {-75.5, 35.2}, {-78, 33.8},
    {-81, 31.5}, {-80.5, 28}, {-80.1, 26}, {-80.8, 25.2}, {-81.8, 26.5}, {-82.8, 28}, {-84, 30},
    {-86, 30.4}, {-89, 30.2}, {-89.5, 29}, {-91, 29.5}, {-94, 29.6}, {-97.2, 27.8}, {-97.5, 25.8},
    {-97.8, 22.5}, {-96, 19}, {-94.5, 18.2}, {-91, 18.8}, {-90.5, 21}, {-87, 21.5}, {-87.6, 18.5},
    {-88.3, 16}, {-84, 15.8}, {-83.3, 14}, {-83.8, 11}, {-82, 9}, {-79.5, 9.5}, {-77.3, 8.6},
    {-78.2, 7.5}, {-80, 7.3}, {-81.5, 7.6}, {-85.7, 10}, {-85.9, 11.2}, {-87.5, 13}, {-91.5, 14},
    {-94.5, 16.1}, {-96.5, 15.7}, {-101, 17.5}, {-105.5, 20}, {-105.5, 22.8}, {-109, 25.5}, {-112, 29},
    {-114.8, 31.8}, {-113, 28}, {-110, 23}, {-112, 24.8}, {-114, 27.8}, {-115.8, 30.3}, {-117.1, 32.5},
    {-118.5, 34}, {-120.6, 34.6}, {-122.5, 37.8}, {-124, 40.4}, {-124.3, 43}, {-124, 46.2},
    {-124.7, 48.4}, {-123, 49}, {-127.5, 50.8}, {-130.5, 54.5}, {-134, 58}, {-137, 59}, {-141, 60},
    {-146, 60.8}, {-150, 59.5}, {-152, 60.5}, {-154, 58}, {-158, 56.5}, {-163, 55}, {-158.5, 58},
    {-162, 58.6}, {-164.5, 60.5}, {-165.5, 62.5}, {-161, 64.5}, {-166, 64.6}};
// Islands are separate rings in kLand. WindingFill and simplified() in LandPath merge any ring
// that overlaps its neighbour.
constexpr double kGreenland[][2] = {
    {-73, 78.2}, {-60, 82}, {-40, 83.5}, {-22, 82.5}, {-18, 80}, {-19, 75}, {-22, 70.5}, {-26, 68.5},
    {-32, 68}, {-40, 65}, {-43, 60}, {-48, 61}, {-52, 64.5}, {-54, 67}, {-53, 70}, {-56, 73}, {-60, 76},
    {-68, 77}};
// A ring needs only enough points to read as a closed shape. Every ring must have at least one
// point, because Outline reads ring[0] unconditionally.
constexpr double kBaffin[][2] = {{-80, 73.5}, {-73, 71.5}, {-67, 69.5}, {-62, 66.6}, {-64, 63.5},
                                 {-66, 62},   {-71.5, 63.5}, {-75, 65}, {-73, 67.5}, {-78, 70},
                                 {-87, 70},   {-89, 73.5}};
// Small arctic islands are kept as rings of four to six points; at the map's scale more detail
// would fall under the dot grid's 5 px step.
constexpr double kVictoria[][2] = {{-118, 69}, {-101, 69}, {-100, 72}, {-110, 73}, {-118, 72.5}};
// Ellesmere's northern points reach 83 N. That lies above 80 N, so they project above the 80 N
// line the map is stretched to fill.
constexpr double kEllesmere[][2] = {{-90, 76.5}, {-80, 76}, {-75, 79}, {-65, 82}, {-75, 83}, {-90, 81}};
constexpr double kDevon[][2] = {{-92, 74.5}, {-81, 74.5}, {-80, 76}, {-92, 76.5}};
constexpr double kBanks[][2] = {{-125, 71.5}, {-121, 71.5}, {-116, 73.5}, {-120, 74.5}, {-125, 74}};
// Newfoundland is its own ring rather than part of kNorthAmerica, so the strait between them stays
// open.
constexpr double kNewfoundland[][2] = {{-59.4, 47.6}, {-53, 46.6}, {-52.6, 47.8}, {-55.5, 51.6}, {-56.5, 51.5}};
constexpr double kCuba[][2] = {{-85, 21.8}, {-82, 23.2}, {-77.5, 22}, {-74.2, 20.2}, {-77.5, 19.8}, {-80, 21.8}};
// Hispaniola is kept apart from kCuba so the water between them stays visible.
constexpr double kHispaniola[][2] = {{-74.4, 18.5}, {-72.8, 19.9}, {-69.9, 19.6}, {-68.4, 18.6}, {-71.5, 17.6}};

// The ring starts on the point it shares with kNorthAmerica and ends just short of it at {-77.9,
// 7.3}; closeSubpath closes the gap.
constexpr double kSouthAmerica[][2] = {
    {-77.3, 8.6},  {-76, 9.4},     {-75.5, 10.7}, {-73, 11.5},    {-71.5, 12.4}, {-71, 11},
    {-70, 12.2},   {-68, 10.6},    {-64, 10.7},   {-61.8, 10.7},  {-60.5, 8.5},  {-57.5, 6},
    {-54, 5.8},    {-51.5, 4.3},   {-50, 1.8},    {-49.5, -0.5},  {-48, -1},     {-44.5, -2.5},
    {-41, -2.9},   {-37.5, -4.8},  {-35.2, -5.5}, {-34.8, -7.8},  {-35.5, -9.7}, {-37, -11.5},
    {-38.7, -13.5}, {-39, -17.5},  {-40.5, -20.5}, {-42, -23},    {-44.5, -23.3}, {-47.5, -25},
    {-48.6, -28},  {-50.2, -30.5}, {-52.6, -33.5}, {-54.5, -34.8}, {-58.3, -34}, {-57.3, -36},
    {-57, -37.5},  {-58.5, -38.7}, {-62, -38.9},  {-62.3, -40.7}, {-65, -41},    {-64, -42.5},
    {-65.3, -44.5}, {-67.5, -46.3}, {-65.8, -47.8}, {-68.5, -50.3}, {-68.4, -52.3}, {-67, -55},
    {-70, -55},    {-72.5, -53.5}, {-75, -51},    {-75.5, -47},   {-74, -44},    {-73.5, -41.5},
    {-73.6, -37.5}, {-72, -34},    {-71.5, -30},  {-70.6, -25},   {-70.2, -19},  {-71.4, -17.5},
    {-76, -14.3},  {-78, -10.5},   {-79.9, -7},   {-81.2, -5.5},  {-80.3, -3.4}, {-80.9, -1.5},
    {-80, 1},      {-78.8, 1.8},   {-77.3, 3.8},  {-77.5, 7},     {-77.9, 7.3}};

// The ring runs anticlockwise round the continent from the western Sahara coast. Direction does
// not matter, because the land is filled with WindingFill and then simplified.
constexpr double kAfrica[][2] = {
    {-17.1, 21},  {-16, 23.8},   {-13, 27.7},   {-9.8, 29.7},  {-9.5, 32.5},  {-6.8, 34},    {-5.9, 35.8},
    {-2, 35.1},   {3, 36.8},     {10, 37.3},    {10.1, 34.2},  {11.2, 33.2},  {15.3, 32.3},  {19.5, 30.3},
    {20.3, 32.2}, {23, 32.7},    {25.2, 31.6},  {29.5, 31},    {32, 31.2},    {32.5, 29.9},  {34.5, 26},
    {37.2, 21},   {38.5, 18},    {39.7, 15.5},  {41.5, 13.6},  {43.3, 11.8},  {45, 10.4},    {51.2, 11.9},
    {51, 10.4},   {49.5, 6},     {47.5, 4},     {45, 1.8},     {42, -1},      {40.3, -2.8},  {39.2, -4.7},
    {39.3, -8},   {40.4, -10.5}, {40.6, -15},   {37, -17.5},   {35.3, -22},   {35.5, -24},   {32.7, -26},
    {32.4, -28.6}, {30.8, -30.5}, {27.5, -33.5}, {25, -34},    {20, -34.8},   {18.4, -34.2}, {18, -32},
    {16.5, -28.6}, {15.2, -27},  {14.5, -22.5}, {11.8, -17.5}, {12.5, -13.5}, {13.5, -11},   {12.2, -6},
    {11.8, -3.5}, {9.3, -1},     {9.5, 1},      {9.8, 3.5},    {8.6, 4.5},    {6, 4.3},      {4, 6.4},
    {1.5, 6.2},   {-2, 4.8},     {-4.5, 5.2},   {-7.5, 4.4},   {-9.5, 5.5},   {-12.5, 7.5},  {-13.3, 9},
    {-15, 10.9},  {-16.8, 12.4}, {-17.5, 14.7}, {-16.5, 16.2}, {-16.2, 19.5}};
// Madagascar is separate from kAfrica, so the Mozambique Channel shows as sea.
constexpr double kMadagascar[][2] = {{49.3, -12}, {50.5, -15.5}, {49.5, -17.5}, {47.5, -24.5}, {45.2, -25.5},
                                     {43.7, -23.5}, {43.3, -21.5}, {44.4, -17}, {46.5, -15.7}, {48, -13.5}};

// Europe and Asia as one ring, from Gibraltar round Scandinavia, the Arctic,
// the Pacific, India and Arabia and back along the Mediterranean.
constexpr double kEurasia[][2] = {
    {-5.6, 36},   {-7.4, 37.2},  {-8.9, 37},    {-8.8, 38.7},  {-9.5, 39.3},  {-8.8, 42},    {-9.3, 43},
    {-8, 43.7},   {-4, 43.4},    {-1.8, 43.4},  {-1.3, 44.5},  {-1.2, 46.2},  {-2.2, 47.2},  {-4.7, 48},
    {-4.5, 48.6}, {-1.6, 48.7},  {-1.3, 49.7},  {0.2, 49.5},   {1.6, 50.3},   {2.5, 51.1},   {4.2, 51.8},
    {4.7, 52.9},  {6.8, 53.4},   {8.6, 53.9},   {8.6, 55.5},   {8.1, 56.8},   {10.5, 57.7},  {10.5, 56.2},
    {10, 55},     {11, 54.2},    {12, 54.2},    {14.2, 53.9},  {16.5, 54.6},  {19, 54.4},    {21, 55},
    {21, 56.8},   {23.5, 57.1},  {24.3, 57.8},  {23.5, 59.2},  {28, 59.5},    {30, 59.9},    {29, 60.2},
    {22.9, 59.9}, {21.4, 61},    {21.5, 63},    {25.5, 65},    {24.5, 65.8},  {22, 65.6},    {21.2, 64.2},
    {19, 63.3},   {17.5, 62.2},  {17.2, 60.6},  {18.7, 59.8},  {16.8, 58.5},  {16.4, 56.5},  {14.3, 55.5},
    {12.8, 55.7}, {12.2, 56.2},  {11.8, 58},    {11, 59},      {10.5, 59.5},  {9.6, 59},     {7, 58},
    {5.6, 58.9},  {5, 60.3},     {5, 62},       {7, 62.7},     {10, 64},      {12.5, 66},    {14, 68},
    {16, 69},     {19, 70},      {23.5, 71},    {28, 71.1},    {31, 70},      {33, 69.4},    {36, 69},
    {41, 67.7},   {40.5, 66.5},  {38, 64.5},    {35, 64.3},    {34.7, 65.8},  {33, 66.5},    {35, 66.8},
    {40, 66.3},   {44, 66},      {43.7, 68.2},  {46, 68.5},    {53, 68.5},    {59, 69},      {60.5, 69.8},
    {66, 69.2},   {68.5, 68.2},  {69, 72.8},    {72, 72.8},    {72.5, 71},    {73.5, 68.5},  {75, 72.5},
    {80, 73.5},   {87, 75},      {100, 76.5},   {104, 77.7},   {113, 75.8},   {113, 73.5},   {119, 73},
    {127, 73.4},  {131, 71},     {139, 71.5},   {150, 71.5},   {159, 70.8},   {170, 70},     {178, 69.4},
    {183, 68.5},  {190, 66},     {186, 64.5},   {182, 65},     {179, 62.5},   {174, 61.8},   {170, 60},
    {166, 60},    {163.5, 58},   {162, 56},     {160, 53},     {158, 51.5},   {156.6, 51},   {156, 53},
    {156, 57.5},  {155, 59.2},   {152, 59},     {148, 59.3},   {143, 59.3},   {137.5, 56.5}, {135, 54.7},
    {137.5, 54},  {141, 53.5},   {140.5, 50},   {138, 46.5},   {135, 43.5},   {132, 43},     {130.7, 42.3},
    {129.7, 41},  {128, 39.5},   {129.4, 37},   {129.4, 35.4}, {127, 34.6},   {126.3, 34.6}, {126.5, 37.5},
    {125, 37.8},  {124.5, 39.8}, {121.8, 39},   {122, 40.5},   {119.5, 39.9}, {117.8, 39},   {118.8, 37.5},
    {119.5, 37.2}, {122.6, 37.4}, {120.5, 36},  {119.3, 35},   {120.8, 32.3}, {121.9, 30.9}, {121.8, 29},
    {120.5, 27},  {119.5, 25.5}, {117, 23.5},   {114, 22.3},   {111, 21.4},   {110.3, 20.4}, {109.7, 21.5},
    {108, 21.5},  {106.7, 20.7}, {105.7, 19},   {107, 17},     {108.8, 15.4}, {109.3, 12},   {107.5, 10.5},
    {105.1, 8.7}, {104.8, 10.3}, {103, 11},     {100.9, 12.7}, {100, 13.5},   {99.2, 10.5},  {100.3, 8.3},
    {100.5, 7},   {102.2, 6.1},  {103.4, 4.5},  {104.2, 1.4},  {103.5, 1.3},  {101.3, 2.8},  {100.3, 5},
    {98.3, 8},    {98.5, 10},    {97.7, 16},    {97.2, 16.9},  {94.3, 16},    {94.5, 19},    {92.3, 20.7},
    {91.8, 22.5}, {90.5, 22},    {88.3, 21.7},  {86.9, 20.8},  {85, 19.3},    {82.3, 16.6},  {80.3, 15.5},
    {80.3, 13},   {79.9, 10.3},  {78.2, 8.9},   {77.5, 8.1},   {76.3, 9.9},   {75, 12.5},    {74, 15},
    {72.8, 19},   {72.6, 21.5},  {70.3, 20.8},  {69, 22.3},    {67.5, 24},    {66.6, 25.4},  {61.6, 25.2},
    {57.3, 25.8}, {56.3, 27.1},  {54.7, 26.5},  {51.5, 27.9},  {50, 30.1},    {48.6, 29.9},  {50, 26.5},
    {50.8, 24.7}, {51.6, 25.9},  {52, 24},      {54.5, 24.2},  {56.3, 26.2},  {56.4, 24.8},  {58.8, 22.4},
    {59.8, 22.5}, {57.8, 19},    {55.5, 17.5},  {52.2, 15.6},  {48.7, 14},    {45, 12.8},    {43.5, 12.7},
    {42.8, 15},   {42.5, 16.5},  {40.7, 19.8},  {39, 21.7},    {38, 24},      {35.2, 28},    {34.9, 29.5},
    {34.3, 28},   {33.8, 27.8},  {32.5, 29.9},  {32.3, 31.3},  {34.2, 31.3},  {35, 33},      {35.9, 35},
    {36, 36.6},   {34.5, 36.8},  {32.5, 36.1},  {30.5, 36.5},  {28, 36.7},    {26.5, 38},    {26.2, 39.5},
    {26.5, 40.4}, {25.5, 40.8},  {23.5, 40.3},  {22.6, 40.5},  {23, 39},      {24, 38.2},    {22.9, 36.5},
    {21.7, 36.8}, {21.2, 38.3},  {20.2, 39.5},  {19.4, 40.4},  {19.5, 41.9},  {18.5, 42.5},  {16, 43.5},
    {13.7, 45.6}, {12.3, 45.3},  {12.5, 44.2},  {13.6, 43.6},  {15, 42},      {16.2, 41.4},  {18.5, 40.1},
    {17.2, 39.4}, {16.5, 39.7},  {17.1, 39},    {16.1, 38},    {15.6, 38.2},  {15.8, 39.6},  {14.8, 40.6},
    {12.5, 41.5}, {11, 42.4},    {10.2, 43.9},  {8.8, 44.4},   {7, 43.6},     {5, 43.4},     {3.2, 43.1},
    {3.2, 42},    {0.8, 41},     {-0.3, 39.5},  {0.2, 38.8},   {-0.8, 37.6},  {-2.1, 36.7},  {-4.4, 36.7}};
// The inland seas are not land rings. LandPath subtracts them from the merged land after
// simplifying it, so they cut holes where the Eurasia ring alone would fill solid.
constexpr double kBlackSea[][2] = {
    {27.5, 42.5}, {29, 41.1},  {31.3, 41.1}, {35.1, 42},  {38.3, 40.9},  {41.5, 41.5}, {41.6, 42.6},
    {39.5, 44},   {38, 44.6},  {36.5, 45.2}, {35, 45},    {33.5, 44.4},  {32.5, 45.4}, {33.6, 46},
    {31.5, 46.6}, {30.6, 46.4}, {29.6, 45.2}, {28.7, 44.3}, {27.9, 43.3}};
// Azov overlaps the Black Sea ring's north-east corner. Both are added to one seas path and
// subtracted together, so the overlap is harmless.
constexpr double kAzov[][2] = {{35, 45.3}, {37.5, 47}, {39.2, 47.2}, {38, 46}, {36.6, 45.4}};
// The Caspian lies wholly inside the Eurasia ring, so subtracting it leaves a closed hole in the
// land.
constexpr double kCaspian[][2] = {{47, 44.6},   {47.5, 43},   {48.6, 41.8}, {49.5, 40.2}, {49, 38.5},
                                  {49.5, 37.5}, {51, 36.7},   {53.9, 37},   {53.8, 39},   {53, 40},
                                  {54.5, 41},   {53, 42.2},   {51.3, 44.4}, {53, 45.3},   {53, 46.8},
                                  {51, 47},     {49, 46.4}};
// Great Britain and Ireland are kept separate from the Eurasia ring; the Channel and the Irish Sea
// stay open between them.
constexpr double kGreatBritain[][2] = {
    {-5.7, 50.05}, {-3, 50.7},  {1.4, 51.2},  {1.7, 52.6},  {0.3, 53.4},  {-0.1, 54.5}, {-1.6, 55.6},
    {-2.1, 57},    {-1.8, 57.6}, {-4, 57.6},  {-3, 58.6},   {-5, 58.6},   {-5.6, 57.5}, {-6.2, 56.6},
    {-5.5, 55.5},  {-4.9, 54.8}, {-3.3, 54.9}, {-3.4, 54.3}, {-3, 53.4},  {-4.6, 53.3}, {-4.2, 52.3},
    {-5.3, 51.8},  {-3.2, 51.4}, {-4.5, 51.1}};
constexpr double kIreland[][2] = {{-6, 52.2},   {-6.1, 53.5}, {-5.5, 54.5}, {-6.2, 55.3}, {-7.3, 55.4}, {-8.5, 54.6},
                                  {-10, 54.2},  {-9.8, 53.4}, {-9.5, 52.6}, {-10.3, 51.9}, {-9.5, 51.5}, {-8, 51.8}};
// Iceland sits far from every other ring and stands alone in the Atlantic.
constexpr double kIceland[][2] = {{-22.5, 64}, {-24, 65.5}, {-22, 66.4}, {-18, 66.2}, {-14.5, 66.3},
                                  {-13.5, 65}, {-15, 64.3}, {-18, 63.4}, {-22.5, 63.8}};
// Japan is split into Honshu and Hokkaido so the strait between them reads as water.
constexpr double kHonshu[][2] = {{130.9, 34.3}, {132.5, 35.5}, {135.5, 35.7}, {136.8, 37.3}, {138.5, 37.8},
                                 {140, 39.5},   {140, 41.3},   {141.5, 41.3}, {142, 39.5},   {141, 38.2},
                                 {140.8, 36},   {140, 35},     {139, 34.7},   {137, 34.6},   {135.2, 33.6},
                                 {133, 33.8},   {131.2, 31.3}, {129.8, 32.8}};
constexpr double kHokkaido[][2] = {{140, 41.5}, {141.7, 42.6}, {143.3, 42}, {145.5, 43.3}, {144.5, 44.1},
                                   {141.9, 45.5}, {141.5, 43.5}, {140, 42.8}};
// Sakhalin lies close to the Eurasia coast but does not overlap it, so a thin channel remains.
constexpr double kSakhalin[][2] = {{142, 46}, {143.5, 46.5}, {143, 49.5}, {144.7, 49}, {143.2, 52},
                                   {142.7, 54.3}, {142.2, 54.3}, {141.7, 52}, {142.1, 49}, {141.8, 46.8}};
constexpr double kTaiwan[][2] = {{120.1, 23}, {121, 25.2}, {122, 25}, {121.5, 22.7}, {120.8, 21.9}};
constexpr double kHainan[][2] = {{108.6, 19.2}, {110.5, 20.1}, {111, 19.6}, {109.5, 18.2}};
constexpr double kSriLanka[][2] = {{79.8, 6.5}, {80, 9.8}, {81.3, 8.5}, {81.8, 7}, {80.6, 5.9}};
// The large Indonesian islands are separate rings; overlaps between them would only be merged by
// simplified().
constexpr double kSumatra[][2] = {{95.3, 5.6}, {97.5, 5.2}, {100.3, 2.2}, {103.8, -1}, {106, -3},
                                  {105.8, -5.8}, {104.5, -5.9}, {102.3, -4}, {100.3, -0.7}, {98.7, 1.7}};
constexpr double kJava[][2] = {{105.2, -6.8}, {106.5, -6}, {108.5, -6.4}, {111, -6.4}, {112.8, -6.9},
                               {114.5, -7.8}, {114.4, -8.7}, {111, -8.2}, {108, -7.8}, {106, -7.4}};
constexpr double kBorneo[][2] = {{109, 1.5},   {109.6, -1}, {110.2, -3}, {114.5, -4}, {116.5, -2.5},
                                 {118, 0.8},   {117.8, 2},  {119.2, 5.3}, {117, 7},   {115.5, 5.2},
                                 {113.8, 4.5}, {111.5, 2.5}, {109.6, 2}};
constexpr double kSulawesi[][2] = {{119.5, -5.5}, {120.5, -2.6}, {121.5, -4.8}, {123, -4.5}, {122, -1.5},
                                   {125, 1.5},    {124.5, 0.4},  {120, 0.8},    {119.5, -1}, {119, -3.5}};
constexpr double kNewGuinea[][2] = {{131, -1.3},  {134, -0.9},   {137.5, -1.5}, {141, -2.6}, {145.7, -4.6},
                                    {147.7, -6.3}, {147.5, -8},  {150.3, -10.5}, {146, -8.6}, {143.5, -9},
                                    {142.6, -9.3}, {141, -9.1},  {139, -8.1},   {138, -7.5}, {138.8, -6.8},
                                    {137.8, -5.2}, {134.5, -4},  {132.8, -4.1}, {132, -2.9}, {133.5, -2.3}};
// The Philippines are drawn as three coarse rings: Luzon, the Visayas and Mindanao.
constexpr double kLuzon[][2] = {{120, 16}, {120.6, 18.5}, {122.2, 18.5}, {122.2, 16.3}, {124, 13}, {121.5, 13.8}, {120.6, 14.5}};
constexpr double kVisayas[][2] = {{122, 11}, {124, 12.5}, {125.7, 11}, {124, 9.7}, {122.5, 9.5}};
constexpr double kMindanao[][2] = {{122, 7}, {125.5, 9.8}, {126.5, 7.2}, {125.4, 5.6}, {124, 6.3}};
// Novaya Zemlya reaches 76.8 N and Svalbard 80.2 N, close to the top of the map.
constexpr double kNovayaZemlya[][2] = {{52, 71.5}, {57, 70.7}, {60, 74}, {69, 76.8}, {66, 77}, {55.5, 74.5}};
constexpr double kSvalbard[][2] = {{11, 78.5}, {16, 80}, {27, 80.2}, {22, 77.5}, {16.5, 76.6}};
// Rings with three points, such as Sicily, Crete and Cyprus, draw as triangles. At this scale that
// is enough for them to show as a few dots.
constexpr double kSicily[][2] = {{12.4, 38.1}, {15.6, 38.3}, {15.1, 36.7}};
constexpr double kSardinia[][2] = {{8.4, 39}, {9.8, 39.2}, {9.6, 41}, {8.2, 41}};
constexpr double kCorsica[][2] = {{8.6, 41.4}, {9.5, 42.1}, {9.4, 43}, {8.6, 42.3}};
constexpr double kCrete[][2] = {{23.5, 35.3}, {26.3, 35.2}, {25, 34.9}};
constexpr double kCyprus[][2] = {{32.3, 34.7}, {34.6, 35.6}, {33, 35.4}};
// Australia's ring starts on the west coast and runs north and then round. Like every ring here,
// it is closed by Outline.
constexpr double kAustralia[][2] = {
    {113.2, -22},  {114, -21.8},   {116.7, -20.6}, {121, -19.5},   {122.2, -17},  {125, -14.5},
    {127, -13.8},  {129.5, -14.9}, {130.3, -12.5}, {132.5, -11.5}, {136.8, -12.2}, {135.9, -13.7},
    {135.5, -15},  {139.3, -17.4}, {140.8, -17.4}, {141.6, -12.6}, {142.5, -10.7}, {143.5, -14},
    {145.3, -15},  {146.2, -19},   {149, -21},     {150.8, -22.5}, {153.1, -25.5}, {153.6, -28.5},
    {152.5, -32.5}, {150.9, -34.5}, {149.9, -37.5}, {147.5, -38},  {146.3, -39},  {144.5, -38.2},
    {140.7, -38},  {139.5, -36.5}, {138.1, -34.5}, {137.7, -33},  {135.8, -34.8}, {134.2, -32.8},
    {131.2, -31.5}, {128, -32.2},  {124, -33},     {121.8, -33.9}, {118, -35},    {115, -34.3},
    {115.7, -32},  {114.9, -29},   {113.5, -26.5}, {113.9, -24.7}};
constexpr double kTasmania[][2] = {{144.6, -40.7}, {148.3, -40.9}, {148.2, -42.2}, {147, -43.6}, {145.2, -42.2}};
// New Zealand has one ring per island, so Cook Strait stays open.
constexpr double kNewZealandNorth[][2] = {{172.7, -34.4}, {174.5, -36.5}, {178.5, -37.7}, {177, -39.3}, {174.8, -41.4}, {173.8, -39.2}};
constexpr double kNewZealandSouth[][2] = {{172.7, -40.5}, {174.2, -41.7}, {173, -43.8}, {171, -44.5},
                                          {168.3, -46.6}, {166.5, -46}, {168.5, -44}, {171.3, -41.8}};

// Each array converts to a Coast span whose length is deduced from its array, so a ring can gain
// or lose points without a count to update. Order in this list does not matter, because the rings
// are unioned.
const Coast kLand[] = {kNorthAmerica, kGreenland,   kBaffin,    kVictoria,   kEllesmere,   kDevon,
                       kBanks,        kNewfoundland, kCuba,     kHispaniola, kSouthAmerica, kAfrica,
                       kMadagascar,   kEurasia,     kGreatBritain, kIreland, kIceland,     kHonshu,
                       kHokkaido,     kSakhalin,    kTaiwan,    kHainan,     kSriLanka,    kSumatra,
                       kJava,         kBorneo,      kSulawesi,  kNewGuinea,  kLuzon,       kVisayas,
                       kMindanao,     kNovayaZemlya, kSvalbard, kSicily,     kSardinia,    kCorsica,
                       kCrete,        kCyprus,      kAustralia, kTasmania,   kNewZealandNorth, kNewZealandSouth};
// These rings are subtracted from land rather than added, and they play no part in TourPath.
const Coast kInlandSeas[] = {kBlackSea, kAzov, kCaspian};

// The tour's countries, drawn loosely: they are only ever used together with
// the coastline, so their sea edges may run wide.
constexpr double kUsa[][2] = {{-130, 49},   {-95, 49},    {-89, 48.3},  {-83, 46},    {-82.5, 42},
                              {-79, 43.3},  {-75, 45},    {-71, 45},    {-69, 47.5},  {-66, 44.5},
                              {-60, 40},    {-75, 20},    {-97.2, 25.9}, {-99.5, 27.5}, {-101.4, 29.8},
                              {-103, 29},   {-106.5, 31.8}, {-111, 31.3}, {-114.8, 32.5}, {-117.1, 32.5},
                              {-125, 30}};
// Alaska's ring runs well out to sea. TourPath's result is only used after intersecting with the
// land, so only the coast shows.
constexpr double kAlaska[][2] = {{-141, 72}, {-141, 60.3}, {-130, 55.5}, {-135, 52}, {-175, 50}, {-175, 72}};
// The England shape overlaps parts of the Great Britain coastline loosely; the intersection with
// land trims it.
constexpr double kEngland[][2] = {{-6.5, 49.8}, {2.5, 50.8}, {2, 53}, {-1.8, 55.9}, {-3.2, 55.0},
                                  {-3.1, 53.4}, {-2.8, 51.6}, {-6, 51}};
constexpr double kFrance[][2] = {{-5.5, 48.7}, {-1.8, 49.8}, {1.6, 50.2}, {2.5, 51.1}, {4.2, 49.9},
                                 {5.9, 49.5},  {8.2, 49},    {7.6, 47.6}, {6, 46.2},   {7, 45.9},
                                 {6.6, 45.1},  {7.6, 43.8},  {7, 42},     {3.2, 42.4}, {1.7, 42.5},
                                 {-1.8, 43.3}, {-2, 46},     {-5.5, 47.5}};
constexpr double kGermany[][2] = {{6, 53.6},   {8.6, 55.05}, {10, 55},   {14.2, 54},  {14.3, 53.3},
                                  {14.7, 52},  {15, 51},     {12.2, 50.3}, {13.8, 48.8}, {13, 47.5},
                                  {10, 47.3},  {7.6, 47.6},  {8.2, 49},  {6.4, 49.5}, {6, 50.7},
                                  {6.1, 51.8}, {7, 52.3},    {7.2, 53.3}};
// Russia's eastern points at 190 and 200 degrees run past 180 instead of wrapping round. Project
// is linear in longitude, so they simply fall far off the right edge of the screen.
constexpr double kRussia[][2] = {
    {30.5, 78},  {30.5, 69.8}, {29, 69.1},    {30, 67.5},    {29.5, 63},   {31.5, 62.5}, {27.8, 60.5},
    {27.7, 57.5}, {28.2, 56.1}, {31.8, 52.1}, {34.4, 51.2},  {35.6, 50.3}, {38, 49.9},   {40.1, 49.6},
    {39.7, 47.9}, {38.2, 47.1}, {37.5, 46},   {37, 45},      {40, 43.4},   {42.5, 43.2}, {46.5, 41.9},
    {48, 41.5},   {47, 44},     {47.5, 45.6}, {49, 46.4},    {50, 48},     {47, 49.5},   {48.7, 50.6},
    {54.5, 50.5}, {61, 51},     {61.5, 53.5}, {69, 55.4},    {73.5, 54},   {76.5, 54.2}, {80.5, 50.8},
    {87.3, 49.1}, {92, 50.7},   {98, 50.3},   {102, 51.3},   {108, 49.5},  {116, 49.9},  {120, 52.5},
    {124, 53.3},  {127.5, 49.7}, {131, 47.7}, {135, 48.4},   {133, 45},    {131, 43},    {130.6, 42.4},
    {140, 44},    {165, 55},    {200, 65},    {190, 80}};
// The Kaliningrad pocket belongs with its country too.
constexpr double kKaliningrad[][2] = {{19.6, 54.4}, {22.8, 54.4}, {22.8, 55.3}, {21, 55.3}};
// The USA, England, France, Germany and Russia are the tour's lit countries. Alaska and
// Kaliningrad are added as extra rings of the USA and Russia.
const Coast kTourLand[] = {kUsa, kAlaska, kEngland, kFrance, kGermany, kRussia, kKaliningrad};

// Where each flight lands, in the order the tour is flown: the USA, England,
// France, Germany and Russia. The screen's flags point at these same spots, so
// they come from its layout (their places there are in the rules' order).
constexpr int kFlightOrder[] = {4, 3, 2, 0, 1};
// This turns a flight index into the layout's place index through kFlightOrder; for example,
// flight 0 reads kPlaces[4].Stop. The flight index must lie in 0 to kFlights − 1, since neither
// array is bounds-checked.
QPointF StopPoint(int flight) { return QPointF(layout::kPlaces[kFlightOrder[flight]].Stop); }
// This counts the stops, five here; PaintRoutes draws one fewer flight than that, one between each
// consecutive pair.
constexpr int kFlights = static_cast<int>(std::size(kFlightOrder));

// Map projection: a cylindrical map with the poles drawn out a little (as on
// wall maps), stretched to fill the screen from 80 N to the Southern Ocean.
constexpr double kLonCentre = 1.0;
// 312 degrees of longitude span the screen's width. With kLonCentre at 1, the visible range runs
// from −155 to 157, so any longitude beyond those projects outside the image.
constexpr double kPxPerDeg = kW / 312.0;
// kStretch scales only the vertical axis, drawing latitudes out so the map fills the screen's
// height.
constexpr double kStretch = 1.26;
// kEquatorY is the screen y of latitude 0; Project measures northern latitudes upwards from it.
constexpr double kEquatorY = 372.0;

// This is the Miller cylindrical formula, y = 1.25·ln(tan(π/4 + 0.4·φ)). It returns 0 at the
// equator, a positive value north and a negative one south. Example: at 45 N, 0.4·45° = 18°, and
// tan 63° ≈ 1.963, whose log is 0.674, times 1.25 gives 0.843.
double Miller(double latDeg) {
    const double lat = latDeg * M_PI / 180.0;
    return 1.25 * std::log(std::tan(M_PI / 4 + 0.4 * lat));
}

// x is linear in longitude, so lon 1 lands at kW / 2. For y, the Miller value in radians is turned
// into degrees (×180/π), then into pixels and stretched. Example: 45 N gives 0.843 × 57.3 × 1.26 ≈
// 60.8 degrees' worth of kPxPerDeg above kEquatorY. Subtracting from kEquatorY puts north up.
QPointF Project(double lon, double lat) {
    return QPointF(kW / 2.0 + (lon - kLonCentre) * kPxPerDeg,
                   kEquatorY - Miller(lat) * kPxPerDeg * 180.0 / M_PI * kStretch);
}

// This builds one closed polygon in screen coordinates from a ring. It has no smoothing: each
// point becomes a corner.
QPainterPath Outline(Coast ring) {
    QPainterPath path;
    path.moveTo(Project(ring[0][0], ring[0][1]));
    for (size_t i = 1; i < ring.size(); ++i) path.lineTo(Project(ring[i][0], ring[i][1]));
    path.closeSubpath();
    return path;
}

// WindingFill makes overlapping rings add up rather than cancel under even-odd filling, and
// simplified() then flattens them into one outline. The inland seas are cut out only after that,
// so the land's merging cannot refill them.
QPainterPath LandPath() {
    QPainterPath land;
    land.setFillRule(Qt::WindingFill);
    for (Coast c : kLand) land.addPath(Outline(c));
    QPainterPath seas;
    for (Coast c : kInlandSeas) seas.addPath(Outline(c));
    return land.simplified().subtracted(seas);
}

// This is the same union as LandPath, without the seas. The result still spills over the sea, so
// callers intersect it with the land before use.
QPainterPath TourPath() {
    QPainterPath tour;
    tour.setFillRule(Qt::WindingFill);
    for (Coast c : kTourLand) tour.addPath(Outline(c));
    return tour.simplified();
}

// Coverage of `path` as an 8-bit mask the size of the screen.
QImage Mask(const QPainterPath& path) {
    // The mask is 0 outside the path, 255 fully inside, and holds intermediate values along
    // antialiased edges.
    QImage mask(kW, kH, QImage::Format_Grayscale8);
    mask.fill(0);
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(path, Qt::white);
    return mask;
}

// The coordinates are truncated and clamped to the edge pixels, so a point off-screen reads the
// nearest border pixel; x = −3 reads column 0. It does not interpolate between pixels, and it
// returns 0 to 1.
float Coverage(const QImage& mask, double x, double y) {
    const int ix = std::clamp(static_cast<int>(x), 0, kW - 1), iy = std::clamp(static_cast<int>(y), 0, kH - 1);
    return mask.constScanLine(iy)[ix] / 255.0f;
}

// The ocean is painted as a base gradient, then the glow, then a per-pixel swell and finally
// grain, so the grain lies over everything beneath it.
void PaintOcean(QImage& img) {
    {
        QPainter p(&img);
        QLinearGradient g(0, 0, 0, kH);
        g.setColorAt(0.0, QColor(0x0a, 0x10, 0x1c));
        g.setColorAt(0.45, QColor(0x0e, 0x16, 0x24));
        g.setColorAt(1.0, QColor(0x09, 0x0c, 0x13));
        // The vertical gradient is darkest at the bottom and lightest near the middle.
        p.fillRect(img.rect(), g);
        // The map is lit from above the Atlantic, where the tour flies.
        QRadialGradient glow(QPointF(330, 190), 430);
        glow.setColorAt(0.0, QColor(0x30, 0x4a, 0x70, 60));
        glow.setColorAt(1.0, QColor(0x30, 0x4a, 0x70, 0));
        p.fillRect(img.rect(), glow);
    }
    // Slow swells in the deep water, then the fine grain of the print.
    Modulate(img, img.rect(), [](int x, int y) { return (Fbm(x / 90.0f, y / 60.0f, 4, 71) - 0.5f) * 10.0f; });
    // Grain is applied after Modulate so the fine noise sits on top of the swells and is not
    // smoothed by them.
    Grain(img, img.rect(), 3, 72);
}

// The meridians and parallels are drawn straight across the whole screen. This works because in
// this cylindrical projection meridians are vertical and parallels horizontal.
void PaintGraticule(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    // Meridians are drawn every 15 degrees from −180 to 180. Those beyond the ±156 degrees that
    // fit the width project outside the image.
    for (int lon = -180; lon <= 180; lon += 15) {
        // Only the prime meridian here, and the equator in the next loop, get the stronger alpha
        // (60 against 32) and the thicker pen.
        const bool main = lon == 0;
        p.setPen(QPen(QColor(0x6a, 0x86, 0xb0, main ? 60 : 32), main ? 1.0 : 0.8));
        // Latitude does not affect x in Project, so projecting at lat 0 gives each meridian's x.
        const double x = Project(lon, 0).x();
        p.drawLine(QPointF(x, 0), QPointF(x, kH));
    }
    // Stepping 15 degrees from −75, the last parallel drawn is 75; the bound of 85 only stops the
    // loop before 90.
    for (int lat = -75; lat <= 85; lat += 15) {
        const bool main = lat == 0;
        p.setPen(QPen(QColor(0x6a, 0x86, 0xb0, main ? 60 : 32), main ? 1.0 : 0.8));
        const double y = Project(0, lat).y();
        p.drawLine(QPointF(0, y), QPointF(kW, y));
    }
    // Tropics and polar circles as dashed lines, as on a printed chart.
    QPen dashed(QColor(0x6a, 0x86, 0xb0, 34), 0.8, Qt::CustomDashLine);
    dashed.setDashPattern({6, 5});
    p.setPen(dashed);
    // Only the two tropics and the Arctic circle are drawn; no southern polar circle is among
    // them.
    for (double lat : {23.44, -23.44, 66.56}) {
        const double y = Project(0, lat).y();
        p.drawLine(QPointF(0, y), QPointF(kW, y));
    }
    // Degree ticks along the top and bottom edges.
    p.setPen(QPen(QColor(0x8a, 0xa4, 0xcc, 70), 1));
    // There is a tick every 5 degrees. In C++ a negative multiple of 15 also gives remainder 0, so
    // both −45 and 45 get the 7 px tick, while −40 gets 3 px.
    for (int lon = -180; lon <= 180; lon += 5) {
        const double x = Project(lon, 0).x();
        const double len = lon % 15 == 0 ? 7 : 3;
        p.drawLine(QPointF(x, 0), QPointF(x, len));
        p.drawLine(QPointF(x, kH), QPointF(x, kH - len));
    }
}

// Land as a soft glow under a halftone of dots: fuller where the land is, amber
// over the tour's countries.
void PaintLand(QImage& img, const QPainterPath& land, const QPainterPath& tour) {
    // The land mask decides where dots go and how large they are.
    const QImage landMask = Mask(land);
    // The tour mask is taken from the intersection, so the loose country rings count only where
    // there is land.
    const QImage tourMask = Mask(land.intersected(tour));

    QImage glow = Canvas(kW / 2, kH / 2);
    {
        QPainter g(&glow);
        g.setRenderHint(QPainter::Antialiasing);
        // Scaling by 0.5 lets the full-resolution paths be drawn into the half-size canvas
        // unchanged.
        g.scale(0.5, 0.5);
        g.fillPath(land, QColor(0x3a, 0x5a, 0x8a, 90));
        // The amber is drawn over the blue, so tour countries glow with both.
        g.fillPath(land.intersected(tour), QColor(0xf5, 0xa6, 0x23, 70));
    }
    Blur(glow, 5);

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Plus adds the glow's light onto the ocean instead of covering it.
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    p.drawImage(QRectF(0, 0, kW, kH), glow);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // A faint wash over the land itself so the dots sit on a shape, not on air.
    p.fillPath(land, QColor(0x1c, 0x28, 0x3c, 90));
    p.fillPath(land.intersected(tour), QColor(0x3a, 0x28, 0x10, 90));

    // Dots sit on a 5 px grid. Rows run one step past kH so the bottom edge is covered.
    constexpr double kStep = 5.0;
    p.setPen(Qt::NoPen);
    for (int row = 0; row * kStep < kH + kStep; ++row) {
        const double y = row * kStep + 2.5;
        // Odd rows shift by half a step, which staggers the dots into a halftone.
        const double shift = (row % 2) * kStep / 2;
        for (double x = 1.5 + shift; x < kW; x += kStep) {
            const float c = Coverage(landMask, x, y);
            // Pixels with less than 20 % land coverage get no dot, which keeps the thin
            // antialiased coastline fringe free of dots.
            if (c < 0.2f) continue;
            const float t = Coverage(tourMask, x, y);
            // Relief: some regions shine brighter, like city lights seen from orbit.
            const float relief = Fbm(x / 26.0f, y / 26.0f, 3, 73);
            // The radius grows with coverage, from 0.75 px at the threshold's low end up to 1.5 px
            // on solid land.
            const double r = 0.75 + 0.75 * c;
            QColor col;
            // A dot turns amber only where tour coverage exceeds 0.3; otherwise it takes the blue
            // land colour.
            if (t > 0.3f) {
                // The lit countries burn brightest round the tour's stops and
                // fade out across the rest of their land.
                double nearest = 1e9;
                // For each amber dot, this finds the straight distance in pixels to the nearest of
                // the stops.
                for (int f = 0; f < kFlights; ++f) {
                    const QPointF at = StopPoint(f);
                    nearest = std::min(nearest, std::hypot(at.x() - x, at.y() - y));
                }
                // Heat is 1 at a stop, about 0.37 at 150 px and about 0.14 at 300 px.
                const double heat = std::exp(-nearest / 150.0);
                // Example: with relief 0.5 at a stop, the alpha is 55 + 45 + 120 = 220; the clamp
                // caps higher sums at 255.
                col = QColor(0xff, 0xb4, 0x3c, std::clamp(int(55 + relief * 90 + heat * 120), 0, 255));
            } else {
                // With relief 0.5, a blue dot gets alpha 40 + 60 = 100.
                const int a = std::clamp(int(40 + relief * 120), 0, 255);
                col = QColor(0x84, 0xa4, 0xd4, a);
            }
            p.setBrush(col);
            p.drawEllipse(QPointF(x, y), r, r);
        }
    }
    // A thin lit coastline.
    p.setBrush(Qt::NoBrush);
    // The whole coastline is drawn first in blue. The tour part is then redrawn over it in amber,
    // so those coasts end up amber.
    p.setPen(QPen(QColor(0x9c, 0xbc, 0xe8, 60), 0.8));
    p.drawPath(land);
    p.setPen(QPen(QColor(0xff, 0xc0, 0x60, 120), 0.8));
    p.drawPath(land.intersected(tour));
}

// Long flights bow northwards, as great circles do on a flat map; the short
// hops inside Europe bow outwards from the middle of the European legs so the
// little loop they make stays open and readable.
QPainterPath Flight(QPointF a, QPointF b, QPointF hub) {
    // The curve's control point is placed off the chord's midpoint, along the unit normal.
    const QPointF mid = (a + b) / 2;
    const double len = std::hypot(b.x() - a.x(), b.y() - a.y());
    // Rotating the chord b − a by a right angle gives a normal; dividing by len makes it unit
    // length. That requires a and b to differ.
    QPointF normal(b.y() - a.y(), a.x() - b.x());
    normal /= len;
    // Chords longer than 55 px count as long hauls; shorter ones are hops inside Europe.
    const bool longHaul = len > 55;
    const QPointF away = mid - hub;
    // A long haul flips its normal so that its y is not positive, which points it up the screen,
    // north. A short hop flips it whenever it points towards the hub, so the hop bows away from
    // the European middle.
    if (longHaul ? normal.y() > 0 : normal.x() * away.x() + normal.y() * away.y() < 0) normal = -normal;
    QPainterPath path(a);
    // A quadratic curve's midpoint lies halfway to its control point, so a long haul bows by
    // 0.15·len. A hop uses the larger of 0.45·len and 12: a 40 px hop offsets 18, and a 20 px hop
    // offsets 12 rather than 9.
    path.quadTo(mid + normal * (longHaul ? len * 0.3 : std::max(len * 0.45, 12.0)), b);
    return path;
}

// Each flight is drawn three times, in order: a thick blurred glow added to the image, then a
// crisp dashed line with an arrowhead, then the stop markers on top.
void PaintRoutes(QImage& img) {
    // Every stop but the first, across the Atlantic, is in Europe.
    std::vector<QPointF> stops;
    QPointF hub;
    for (int f = 0; f < kFlights; ++f) {
        stops.push_back(StopPoint(f));
        if (f > 0) hub += stops.back();
    }
    hub /= kFlights - 1;

    // This glow canvas is full size, so the strokes are drawn without scaling before Blur softens
    // them.
    QImage glow = Canvas(kW, kH);
    {
        QPainter g(&glow);
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(QPen(QColor(0xf5, 0xa6, 0x23, 190), 4, Qt::SolidLine, Qt::RoundCap));
        // Flights join consecutive stops in the tour order, from stop i − 1 to stop i.
        for (size_t i = 1; i < stops.size(); ++i) g.drawPath(Flight(stops[i - 1], stops[i], hub));
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(0xff, 0xc8, 0x60, 230));
        for (QPointF s : stops) g.drawEllipse(s, 5, 5);
    }
    Blur(glow, 4);

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    p.drawImage(0, 0, glow);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);

    // Flight is deterministic, so the crisp dashes follow exactly the same curves as the glow
    // drawn under them.
    for (size_t i = 1; i < stops.size(); ++i) {
        const QPainterPath path = Flight(stops[i - 1], stops[i], hub);
        QPen dash(QColor(0xff, 0xcf, 0x70, 230), 1.4, Qt::CustomDashLine, Qt::RoundCap);
        dash.setDashPattern({3, 2.5});
        p.setPen(dash);
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        // A small arrowhead along each longer flight shows which way the tour goes.
        if (path.length() < 45) continue;
        const double at = 0.62;
        const QPointF tip = path.pointAtPercent(at);
        // angleAtPercent gives degrees counterclockwise with y pointing up. Negating it and
        // converting to radians gives the direction in the screen's y-down coordinates.
        const double angle = -path.angleAtPercent(at) * M_PI / 180.0;
        const QPointF d(std::cos(angle), std::sin(angle)), n(-d.y(), d.x());
        QPainterPath head;
        // The point sits 4.5 px ahead of the tip and the wings 3 px behind it and 3.2 px either
        // side. The notch at 1.2 px behind gives the head a swept-back tail.
        head.moveTo(tip + d * 4.5);
        head.lineTo(tip - d * 3 + n * 3.2);
        head.lineTo(tip - d * 1.2);
        head.lineTo(tip - d * 3 - n * 3.2);
        head.closeSubpath();
        p.setPen(Qt::NoPen);
        p.fillPath(head, QColor(0xff, 0xd8, 0x88));
    }
    for (size_t i = 0; i < stops.size(); ++i) {
        const QPointF s = stops[i];
        // Rings radiating from each stop, as on a radar screen.
        const int rings = i == 0 || i + 1 == stops.size() ? 3 : 1;
        for (int k = 0; k < rings; ++k) {
            // Ring alphas fall 130, 90, 50 and ring radii grow 5.5, 10, 14.5 as k rises.
            p.setPen(QPen(QColor(0xf5, 0xa6, 0x23, 130 - k * 40), 0.8));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(s, 5.5 + k * 4.5, 5.5 + k * 4.5);
        }
        QRadialGradient dot(s - QPointF(0.8, 0.8), 4.2);
        dot.setColorAt(0.0, QColor(0xff, 0xf4, 0xd8));
        // Only the first stop, which comes from kFlightOrder[0], is red; every other stop is
        // amber.
        dot.setColorAt(0.5, i == 0 ? kRed.lighter(120) : kAmber);
        dot.setColorAt(1.0, i == 0 ? kRed.darker(140) : QColor(0xa0, 0x60, 0x08));
        p.setPen(QPen(QColor(0x10, 0x0c, 0x06, 200), 0.8));
        p.setBrush(dot);
        p.drawEllipse(s, 3.4, 3.4);
    }
}

// PaintShade runs after the land and before the routes and the cup spot, so it dims land and water
// alike while the lit routes stay at full strength.
void PaintShade(QImage& img) {
    QPainter p(&img);
    // Calmer, darker water over the middle and the bottom, where the tour's
    // tables will stand; the map stays bright along the top.
    QLinearGradient down(0, 0, 0, kH);
    down.setColorAt(0.0, QColor(0, 0, 0, 0));
    down.setColorAt(0.30, QColor(0, 0, 0, 20));
    down.setColorAt(0.55, QColor(4, 6, 10, 95));
    down.setColorAt(1.0, QColor(4, 6, 10, 130));
    p.fillRect(img.rect(), down);
    QRadialGradient v(QPointF(kW / 2.0, kH * 0.45), kW * 0.72);
    v.setColorAt(0.0, QColor(0, 0, 0, 0));
    v.setColorAt(0.65, QColor(0, 0, 0, 30));
    v.setColorAt(1.0, QColor(0, 0, 0, 170));
    p.fillRect(img.rect(), v);
}

// The world cup's spot out in the South Atlantic: a gold globe in rings of
// light, waiting under the cup's banner until every country is won.
void PaintWorldCupSpot(QImage& img) {
    // The spot reads the same layout places table as the stops, at the index the layout names for
    // the world cup.
    const QPointF at(layout::kPlaces[layout::kWorldCupPlace].Stop);
    QImage glow = Canvas(kW, kH);
    {
        QPainter g(&glow);
        g.setRenderHint(QPainter::Antialiasing);
        QRadialGradient halo(at, 60);
        halo.setColorAt(0.0, QColor(0xff, 0xc8, 0x50, 110));
        halo.setColorAt(0.5, QColor(0xff, 0xb0, 0x30, 40));
        halo.setColorAt(1.0, QColor(0xff, 0xb0, 0x30, 0));
        g.setPen(Qt::NoPen);
        g.setBrush(halo);
        g.drawEllipse(at, 60, 60);
    }
    // This is a lighter blur than the routes get; the halo is already a smooth radial gradient.
    Blur(glow, 3);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    p.drawImage(0, 0, glow);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Rings as round the stops, wider: they show round the banner.
    for (int k = 0; k < 3; ++k) {
        // The innermost ring is solid and 1.2 px wide; the outer two are dashed. Alphas fall 150,
        // 105, 60 and radii run 38, 45, 52.
        QPen ring(QColor(0xf5, 0xa6, 0x23, 150 - k * 45), k == 0 ? 1.2 : 0.8);
        if (k > 0) {
            ring.setStyle(Qt::CustomDashLine);
            ring.setDashPattern({4, 3});
        }
        p.setPen(ring);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(at, 38.0 + k * 7, 38.0 + k * 7);
    }
    // The globe itself in gold line work.
    const double r = 17;
    // Shifting the gradient's centre up and left puts the globe's highlight there.
    QRadialGradient ball(at - QPointF(r * 0.4, r * 0.4), r * 1.4);
    ball.setColorAt(0.0, QColor(0xff, 0xe8, 0xa0, 120));
    ball.setColorAt(1.0, QColor(0x80, 0x50, 0x08, 60));
    p.setPen(QPen(QColor(0xff, 0xcf, 0x70, 220), 1.2));
    p.setBrush(ball);
    p.drawEllipse(at, r, r);
    p.setPen(QPen(QColor(0xff, 0xcf, 0x70, 150), 0.8));
    p.setBrush(Qt::NoBrush);
    // Two narrowed ellipses of full height stand for meridians, and the vertical line is the
    // central one.
    for (double k : {0.35, 0.75}) p.drawEllipse(at, r * k, r);
    p.drawLine(at - QPointF(0, r), at + QPointF(0, r));
    for (double k : {-0.5, 0.0, 0.5}) {
        // Each parallel's half-width is √(1 − k²)·r, so it ends on the circle; for k = 0.5 that is
        // 0.866 × 17 ≈ 14.7.
        const double half = std::sqrt(1 - k * k) * r;
        p.drawLine(QPointF(at.x() - half, at.y() + k * r), QPointF(at.x() + half, at.y() + k * r));
    }
}

// The title along the top over a dark band, and the read-out panel in the
// South Pacific with a frame for the enlarged flag and wells for the figures.
void PaintScreenFurniture(QImage& img) {
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient band(0, 0, 0, 54);
        band.setColorAt(0.0, QColor(0x05, 0x07, 0x0b, 220));
        band.setColorAt(0.7, QColor(0x05, 0x07, 0x0b, 150));
        band.setColorAt(1.0, QColor(0x05, 0x07, 0x0b, 0));
        // The dark band covers the top 54 px and fades to clear at its foot.
        p.fillRect(QRectF(0, 0, kW, 54), band);

        DrawPanel(p, QRectF(layout::kInfoPanel));
        // The frame reaches 3 px outside the flag's rectangle on every side.
        const QRectF frame = QRectF(layout::kLargeFlag).adjusted(-3, -3, 3, 3);
        QLinearGradient fg(0, frame.top(), 0, frame.bottom());
        fg.setColorAt(0.0, QColor(0x07, 0x09, 0x0d, 220));
        fg.setColorAt(1.0, QColor(0x12, 0x16, 0x1e, 220));
        p.setPen(QPen(QColor(0x2a, 0x31, 0x40), 1));
        p.setBrush(fg);
        // Insetting by half a pixel centres the 1 px pen on pixel rows, so the edge draws sharp.
        p.drawRoundedRect(frame.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
        // Both figure wells share one style, looped over their two layout rectangles.
        for (const QRect& well : {layout::kLimit, layout::kFee}) {
            const QRectF r = QRectF(well).adjusted(0.5, 0.5, -0.5, -0.5);
            QLinearGradient wg(0, r.top(), 0, r.bottom());
            wg.setColorAt(0.0, QColor(0x07, 0x09, 0x0d, 230));
            wg.setColorAt(1.0, QColor(0x12, 0x16, 0x1e, 230));
            p.setPen(QPen(kBorder, 1));
            p.setBrush(wg);
            p.drawRoundedRect(r, 3, 3);
        }
    }
    const QRectF box(layout::kTitle);
    QPainterPath text;
    text.addText(0, 0, UiFont(26, true, true), QStringLiteral("Osakilpailut maailman eri maissa"));
    const QRectF tb = text.boundingRect();
    const double indent = 44;
    // Subtracting the text's own bounds moves its left edge to 44 px inside the box and centres it
    // vertically there.
    text.translate(box.left() + indent - tb.left(), box.center().y() - tb.center().y());
    // These starts and the 26 / 22 scale are the same as the sponsor screen passes for its title,
    // which keeps the two titles alike.
    const qreal starts[] = {box.left() + indent * 0.45, box.left() + 2, box.left() + indent * 0.65};
    DrawTitleWord(img, text, starts, 26 / 22.0);
}

}  // namespace

// The layers are composed bottom to top: ocean, graticule, land, shade, cup spot, routes and
// furniture. Each later step paints over the results of the earlier ones.
QImage WorldTour() {
    QImage img(kW, kH, QImage::Format_ARGB32_Premultiplied);
    img.fill(kNight);
    PaintOcean(img);
    {
        // The graticule's painter lives in its own scope so it ends before PaintLand opens another
        // painter on the same image; Qt allows one active painter per device.
        QPainter p(&img);
        PaintGraticule(p);
    }
    // LandPath and TourPath are built once here and passed in; PaintLand then derives its
    // intersections from them.
    PaintLand(img, LandPath(), TourPath());
    PaintShade(img);
    PaintWorldCupSpot(img);
    PaintRoutes(img);
    PaintScreenFurniture(img);
    return img;
}

}  // namespace assetgen::art::backdrop
