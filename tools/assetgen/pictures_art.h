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

// The drag strip from straight above (340 x 600), cars driving down the two
// lanes of the road at x 85..255; `grade` 1 is a village strip, 6 a world
// final, and everything around the road grows grander in between.
QImage StripBackground(int grade);
// The race screen behind the strip (800 x 600): title and result panel on the
// left, the gauge console on the right.
QImage RaceScreenBackground();
// The points-table screen (800 x 600): two table panels and two picture frames.
QImage PointsTableBackground();

enum class StartLamp { Off, Red, Green };
// A 44 x 44 lamp for the light tree.
QImage StartLampPicture(StartLamp lamp);
// The 100 x 190 light tree housing with three empty lamp sockets.
QImage LightTreeHousing();

// The hare on the road (36 x 40): sitting, or leaping away in a puff of dust.
QImage HarePicture(bool leaping);
// Things lying on the strip: an oil spill (96 x 72), debris (40 x 40) and a
// lost exhaust pipe (14 x 48).
QImage OilSpill();
QImage DebrisPicture();
QImage LoosePipe();

// The dashboard: a rev-counter dial without its needle (180 x 180), the LED
// bar housing (200 x 44) and its lit bar (134 x 20), a decorative cluster of
// small gauges (190 x 90), the nitrous bar (180 x 16), fuzzy dice (64 x 80)
// and a steering wheel (150 x 150).
QImage RevCounterDial();
QImage DigitalGaugeHousing();
QImage DigitalGaugeBar();
QImage GaugeCluster();
QImage NitrousBar();
QImage FuzzyDice();
QImage SteeringWheel();

// A vehicle seen from straight above for the strip (38 x 76), nose down, by
// its dealer key; "Oma" is the player's own saloon. Unknown keys give an
// empty picture.
QImage CarTopView(std::string_view key);

// A 40 x 20 bonnet sticker of sponsor `number` (1..26).
QImage SponsorSticker(int number);
// How many sponsors have a sticker.
inline constexpr int kStickerCount = 26;

// The parts shop page (800 x 600): the shop mood behind four empty column
// panels, their row plates, the picture frame and the stock heading.
QImage PartsShopBackground();

// The parts shop's category pictures, one per category in shop order.
enum class PartKind {
    Engine,        // Moottorik
    Head,          // Kansik
    Camshaft,      // Nokkak
    Carburettor,   // Kaasarik
    Gearbox,       // Lootak
    RearAxle,      // Peräk
    Turbo,         // Turbok
    Intercooler,   // Coolerk
    Headers,       // Pakosarjak
    Exhaust,       // Putkik
    Rim,           // Vanteetk
    Tyre,          // Kumetk
    Intake,        // Imusarjak
    Suspension,    // Alustak
};
// A 170 x 130 studio picture of one part on a transparent ground.
QImage PartPicture(PartKind kind);

// The adjustments page (800 x 600): a setup bay behind the panels, with a
// clean studio backdrop where the chassis side view is drawn.
QImage AdjustmentsBackground();

// Side-view pieces of the player's car, facing left, for the chassis view.
enum class RimStyle { Alloy, Steel, Carbon };
// The 200 x 200 wheel pair standing on the floor line.
QImage WheelPairPicture(RimStyle rims);
enum class BodyPose { Level, NoseDown, NoseUp };
// The 228 x 200 body without wheels.
QImage BodyPicture(BodyPose pose);
// A tyre seen from the front, 70 x 90: 1 hard, 2 normal, 3 soft.
QImage TyrePressurePicture(int softness);

// The workshop panel background (610 x 530): a machine shop with the job plates.
QImage WorkshopBackground();

}  // namespace assetgen::art
