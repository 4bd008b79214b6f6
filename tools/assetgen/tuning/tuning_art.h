#pragma once
// The tuning pictures (the parts shop, the adjustments screen with its chassis
// view, the workshop) and the helpers they share: the parts' studio lighting,
// tubes and bolts, the side view's mask convention and the screens' row plates.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

#include <functional>
#include <initializer_list>

#include "common/paint.h"

namespace assetgen::art {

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

namespace assetgen::art::tuning {

inline constexpr double kPi = 3.14159265358979323846;

// A closed outline through the points, in order.
QPainterPath Polygon(std::initializer_list<QPointF> pts);


// A part lit in the studio: a soft contact shadow on the (invisible) floor
// round `shadowCentre`, the part painted over it, a touch of grain at the end.
QImage StudioPicture(int w, int h, QPointF shadowCentre, double shadowRx, double shadowRy,
                     const std::function<void(QPainter&)>& paintFn, uint32_t grainSeed);

// The side view's masks: fully opaque, white where the picture is empty and
// black where it is opaque; its antialiased edge goes grey with the alpha.
QImage MaskOf(const QImage& picture);

// k > 0 towards white, k < 0 towards black.
QColor Shade(const QColor& c, double k);

// Materials of the parts.
extern const paint::Metal kAluminium;  // cast and machined alloy
extern const paint::Metal kCastIron;   // dark, slightly warm iron
extern const paint::Metal kSteel;      // bright machined steel
extern const paint::Metal kHotSteel;   // heat-tinted stainless: straw and blue

// The metal's roll-off across a round object lying along x, from y0 to y1.
QLinearGradient CylinderY(const paint::Metal& m, qreal y0, qreal y1);
// A painted or cast surface lit from above: lighter at y0, darker at y1.
QLinearGradient TopLit(const QColor& c, qreal y0, qreal y1, double light = 0.35, double dark = 0.45);

// A round tube along `path`, lit from the upper left: a dark edge, the body,
// a broad sheen and a thin hot line.
void Tube(QPainter& p, const QPainterPath& path, double width, const paint::Metal& m, bool roundCaps = true);
// A hex bolt head seen from the front.
void BoltHead(QPainter& p, QPointF c, double r, const paint::Metal& m = kSteel);
// A dark hole with a lit lower lip (ports, bores).
void Bore(QPainter& p, QPointF c, double rx, double ry);

// The painters of the parts shop's category pictures, in 170 x 130 units.
namespace parts {
void Engine(QPainter& p);
void Head(QPainter& p);
void Camshaft(QPainter& p);
void Carburettor(QPainter& p);
void Turbo(QPainter& p);
void Intercooler(QPainter& p);
void Headers(QPainter& p);
void Intake(QPainter& p);
void Gearbox(QPainter& p);
void RearAxle(QPainter& p);
void Exhaust(QPainter& p);
void Rim(QPainter& p);
void Tyre(QPainter& p);
void Suspension(QPainter& p);
}  // namespace parts

// Workshop furniture for the screens' backgrounds, at any size.
namespace props {
// Brown hardboard full of holes, lit a little from `light`.
void Pegboard(QImage& img, QRect area, QPointF light, uint32_t seed);
// Spanners, a hammer, screwdrivers, pliers and a socket rail hung along a
// pegboard strip starting at x, pegs at y.
void HungTools(QImage& img, double x, double y, double scale);
// A hanging enamel shade with a warm bulb, its glow and a cone of light down
// to `floorY`.
void WorkLamp(QPainter& p, QPointF at, double floorY, double spread, int strength);
// A steel shelf plank from x0 to x1 with its top at y, and what stands on it.
void Shelf(QPainter& p, double x0, double x1, double y);
void PartBoxes(QPainter& p, double x0, double x1, double shelfY, uint32_t seed);
// An open-ended spanner hanging head up: jaw at the top, ring at the bottom.
QPainterPath Spanner(double cx, double top, double length, double size);
// Tyres stacked flat, seen a little from above, the lowest standing at `base`.
void TyreStack(QPainter& p, double cx, double base, int count, double rx);
// A red roll cab with drawers.
void ToolTrolley(QPainter& p, const QRectF& body);
// Troweled concrete with a sealed sheen, darker at the far wall.
void ConcreteFloor(QImage& img, QRect area, uint32_t seed);
// An engine on a rotating stand, the stand's foot at `foot`.
void EngineStand(QPainter& p, QPointF foot, double scale);
// A pillar drill standing on the floor at `foot`, `height` tall.
void DrillPress(QPainter& p, QPointF foot, double height);
// A small lathe on its cabinet stand within `r`.
void Lathe(QPainter& p, const QRectF& r);
}  // namespace props

// A faint row plate on a screen panel: a slightly lighter, inset strip.
void RowPlate(QPainter& p, const QRectF& r);
// A recessed frame: dark inset with a thin bevel (darker above, lit below).
void RecessedFrame(QPainter& p, const QRectF& r);
// A dark, slightly translucent bevelled plate in the hub's manner.
void BevelPlate(QPainter& p, const QRectF& r);
// A small heading in the panels' manner: bold, light, with a faint amber rule under it.
void PanelHeading(QPainter& p, const QRectF& r, const QString& text);

}  // namespace assetgen::art::tuning
