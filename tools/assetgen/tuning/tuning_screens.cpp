// The tuning screens' backgrounds: the parts shop, the adjustments bay with
// its studio backdrop for the chassis view, and the workshop panel. Each is a
// dim workshop scene under the empty panels the screens fill in.
#include <QRadialGradient>

#include <cmath>

#include "tuning/tuning_art.h"
#include "ui/cars/adjustments_layout.h"
#include "ui/cars/parts_shop_layout.h"
#include "ui/hub/hub_layout.h"

namespace assetgen::art {

using namespace paint;
using namespace tuning;

namespace {

constexpr int kW = 800, kH = 600;

// A title word in the logo's manner, starting `indent` in from the box's
// left so its streaks have room to run in.
void PaintTitle(QImage& img, const QRectF& box, const QString& word, int pixelSize, double indent) {
    QPainterPath text;
    text.addText(0, 0, UiFont(pixelSize, true, true), word);
    const QRectF tb = text.boundingRect();
    text.translate(box.left() + indent - tb.left(), box.center().y() - tb.center().y());
    const qreal starts[] = {box.left() + indent * 0.45, box.left() + 2, box.left() + indent * 0.65};
    DrawTitleWord(img, text, starts, pixelSize / 22.0);
}

// A dark band behind the title and the heading line, so both read over the scene.
void ShadeBand(QPainter& p, const QRectF& r, int alpha) {
    QLinearGradient band(0, r.top(), 0, r.bottom());
    band.setColorAt(0.0, QColor(0x06, 0x07, 0x0a, alpha));
    band.setColorAt(0.8, QColor(0x06, 0x07, 0x0a, alpha * 3 / 4));
    band.setColorAt(1.0, QColor(0x06, 0x07, 0x0a, 0));
    p.fillRect(r, band);
}

void Vignette(QPainter& p, const QRectF& r, QPointF centre, int edgeAlpha) {
    QRadialGradient v(centre, r.width() * 0.75);
    v.setColorAt(0.0, QColor(0, 0, 0, 0));
    v.setColorAt(0.6, QColor(0, 0, 0, edgeAlpha / 4));
    v.setColorAt(1.0, QColor(0, 0, 0, edgeAlpha));
    p.fillRect(r, v);
}

// Painted block wall, cool and dim.
void BlockWall(QImage& img, QRect area, uint32_t seed) {
    {
        QPainter p(&img);
        QLinearGradient g(0, area.top(), 0, area.bottom());
        g.setColorAt(0.0, QColor(0x1a, 0x1e, 0x26));
        g.setColorAt(1.0, QColor(0x24, 0x29, 0x33));
        p.fillRect(area, g);
        p.setPen(QPen(QColor(0x0e, 0x10, 0x15), 1));
        for (int row = 0; area.top() + row * 24 < area.bottom(); ++row) {
            const double y = area.top() + row * 24 + 0.5;
            p.drawLine(QPointF(area.left(), y), QPointF(area.right() + 1, y));
            for (double x = area.left() + (row % 2) * 30 - 30; x < area.right(); x += 60)
                p.drawLine(QPointF(x + 0.5, y), QPointF(x + 0.5, y + 24));
        }
    }
    Modulate(img, area, [&](int x, int y) { return (Fbm(x / 40.0f, y / 40.0f, 3, seed) - 0.5f) * 9.0f; });
    Grain(img, area, 4, seed + 1);
}

// ---------------------------------------------------------------------------
// The parts shop.

namespace shop = kirivo::ui::parts_shop_layout;

void PaintShopScene(QImage& img) {
    // Back wall: pegboard along the top, block wall under the shelves.
    BlockWall(img, QRect(0, 0, kW, 470), 9101);
    props::Pegboard(img, QRect(300, 0, 500, 190), QPointF(600, 30), 9103);
    props::HungTools(img, 334, 8, 1.15);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // The pegboard's frame batten.
        p.fillRect(QRectF(296, 0, 4, 190), QColor(0x4a, 0x3a, 0x28));
        p.fillRect(QRectF(296, 190, 504, 4), QColor(0x3a, 0x2c, 0x1e));
        // Shelves of boxed parts on both sides.
        for (double y : {150.0, 250.0, 350.0}) {
            props::Shelf(p, 0, 290, y);
            props::PartBoxes(p, 4, 288, y, 9110 + int(y));
        }
        for (double y : {280.0, 380.0}) {
            props::Shelf(p, 310, 620, y);
            props::PartBoxes(p, 314, 618, y, 9120 + int(y));
        }
    }
    // The parts counter across the front.
    props::ConcreteFloor(img, QRect(0, 470, kW, kH - 470), 9130);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    props::TyreStack(p, 497, 585, 7, 62);
    props::TyreStack(p, 700, 575, 4, 48);
    props::ToolTrolley(p, QRectF(240, 420, 110, 80));
    QLinearGradient counter(0, 500, 0, kH);
    counter.setColorAt(0.0, QColor(0x4a, 0x3a, 0x2a));
    counter.setColorAt(0.06, QColor(0x2e, 0x24, 0x1a));
    counter.setColorAt(1.0, QColor(0x14, 0x10, 0x0c));
    p.fillRect(QRectF(0, 500, 420, kH - 500), counter);
    p.fillRect(QRectF(0, 500, 420, 1.5), QColor(0xff, 0xd8, 0xa0, 80));
    // Warm work lights over the counter and the shelves.
    for (double x : {318.0, 740.0}) props::WorkLamp(p, QPointF(x, 14), 560, 150, 46);
    // Darken the whole scene so the panels' text reads, and close in the edges.
    p.fillRect(QRectF(0, 0, kW, kH), QColor(0x06, 0x07, 0x0a, 80));
    Vignette(p, QRectF(0, 0, kW, kH), QPointF(kW * 0.6, kH * 0.3), 150);
}

void PaintShopPanels(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    for (const QRect& r : {shop::kInstalledPanel, shop::kListsPanel, shop::kPicturePanel, shop::kStockPanel}) DrawPanel(p, r);
    // Row plates: a removal label on the left and the shop list beside it; the
    // installed column has one more row for the stereo.
    for (int i = 0; i < 15; ++i) RowPlate(p, shop::RowIn(shop::kInstalledPanel, i));
    for (int i = 0; i < 14; ++i) RowPlate(p, shop::RowIn(shop::kListsPanel, i));
    RecessedFrame(p, shop::kPictureFrame);
    // The stock column: its heading and the plain well the list covers.
    const QRect stock = shop::kStockPanel;
    PanelHeading(p, QRectF(stock.left() + 10, 70, stock.width() - 20, 26), QStringLiteral("Omat osat"));
    const QRectF list(shop::kStockList);
    p.setPen(QPen(QColor(0x10, 0x13, 0x19), 1));
    p.setBrush(QColor(0x12, 0x15, 0x1c, 230));
    p.drawRoundedRect(list.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
}

// ---------------------------------------------------------------------------
// The adjustments bay.

namespace adj = kirivo::ui::adjustments_layout;

void PaintBayScene(QImage& img) {
    constexpr int kWallFoot = 250;
    BlockWall(img, QRect(0, 0, kW, kWallFoot), 9201);
    props::ConcreteFloor(img, QRect(0, kWallFoot, kW, kH - kWallFoot), 9203);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Epoxy-painted bay: a lighter grey apron with amber edge lines in perspective.
    const QPointF vanish(400, -120);
    auto onFloor = [&](double xAtWall, double y) {
        const QPointF a(xAtWall, kWallFoot);
        const QPointF d = a - vanish;
        return a + d * ((y - kWallFoot) / d.y());
    };
    QPainterPath apron;
    apron.moveTo(onFloor(230, kWallFoot));
    apron.lineTo(onFloor(570, kWallFoot));
    apron.lineTo(onFloor(570, kH));
    apron.lineTo(onFloor(230, kH));
    apron.closeSubpath();
    p.fillPath(apron, QColor(0x50, 0x58, 0x66, 60));
    for (double x : {230.0, 570.0}) {
        p.setPen(QPen(QColor(0xf5, 0xa6, 0x23, 110), 3));
        p.drawLine(onFloor(x, kWallFoot), onFloor(x, kH));
    }
    // Alignment rig: two runways with turntables at the front wheels.
    const Metal rig{QColor(0x1a, 0x1e, 0x26), QColor(0x4a, 0x54, 0x66), QColor(0xa0, 0xac, 0xc0)};
    for (double x : {300.0, 500.0}) {
        QPainterPath runway;
        runway.moveTo(onFloor(x - 26, kWallFoot + 40));
        runway.lineTo(onFloor(x + 26, kWallFoot + 40));
        runway.lineTo(onFloor(x + 26, kH));
        runway.lineTo(onFloor(x - 26, kH));
        runway.closeSubpath();
        p.setPen(QPen(QColor(0, 0, 0, 180), 1));
        p.setBrush(Sheen(rig, runway.boundingRect()));
        p.drawPath(runway);
        // Tread-plate diamonds along it.
        p.setPen(QPen(QColor(255, 255, 255, 24), 1));
        for (double y = kWallFoot + 50; y < kH; y += 14) p.drawLine(onFloor(x - 20, y), onFloor(x + 20, y));
        const QPointF turntable = onFloor(x, 470);
        QRadialGradient tt(turntable - QPointF(8, 4), 40);
        tt.setColorAt(0.0, kSteel.light);
        tt.setColorAt(0.5, kSteel.mid);
        tt.setColorAt(1.0, kSteel.dark);
        p.setBrush(tt);
        p.drawEllipse(turntable, 38, 12);
        p.setPen(QPen(QColor(0, 0, 0, 120), 1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(turntable, 26, 8);
        p.drawLine(turntable - QPointF(38, 0), turntable + QPointF(38, 0));
    }
    // The camera beam of the aligner across the back wall, with its two heads.
    const QRectF beam(180, 40, 440, 14);
    p.setPen(QPen(QColor(0, 0, 0, 180), 1));
    p.setBrush(CylinderY(rig, beam.top(), beam.bottom()));
    p.drawRoundedRect(beam, 3, 3);
    for (double x : {196.0, 604.0}) {
        const QRectF cam(x - 16, 30, 32, 34);
        p.setBrush(TopLit(QColor(0x2a, 0x30, 0x3c), cam.top(), cam.bottom(), 0.3, 0.5));
        p.drawRoundedRect(cam, 4, 4);
        QRadialGradient lens(QPointF(x, 48), 9);
        lens.setColorAt(0.0, QColor(0x60, 0xc0, 0xff));
        lens.setColorAt(0.5, QColor(0x10, 0x30, 0x60));
        lens.setColorAt(1.0, QColor(0x04, 0x08, 0x10));
        p.setBrush(lens);
        p.drawEllipse(QPointF(x, 48), 8, 8);
    }
    // Its column down to the floor at the right, and a tool trolley by the wall.
    QPainterPath column;
    column.moveTo(640, 54);
    column.lineTo(640, kWallFoot + 60);
    Tube(p, column, 14, rig, false);
    props::ToolTrolley(p, QRectF(680, 180, 96, 74));
    props::TyreStack(p, 80, 300, 5, 48);
    // Strip lights along the top of the wall.
    for (double x : {120.0, 400.0, 680.0}) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xe8, 0xf0, 0xff));
        p.drawRoundedRect(QRectF(x - 60, 4, 120, 4), 2, 2);
        QLinearGradient wash(0, 8, 0, 200);
        wash.setColorAt(0.0, QColor(0xc8, 0xd8, 0xff, 60));
        wash.setColorAt(1.0, QColor(0xc8, 0xd8, 0xff, 0));
        QPainterPath cone;
        cone.moveTo(x - 60, 8);
        cone.lineTo(x + 60, 8);
        cone.lineTo(x + 140, 200);
        cone.lineTo(x - 140, 200);
        cone.closeSubpath();
        p.fillPath(cone, wash);
    }
    p.fillRect(QRectF(0, 0, kW, kH), QColor(0x06, 0x07, 0x0a, 80));
    Vignette(p, QRectF(0, 0, kW, kH), QPointF(kW * 0.5, kH * 0.4), 150);
    // The buttons' row along the bottom stands on a plain dark strip.
    QLinearGradient foot(0, adj::kInfoButton.top() - 8, 0, kH);
    foot.setColorAt(0.0, QColor(0x06, 0x07, 0x0a, 0));
    foot.setColorAt(0.25, QColor(0x06, 0x07, 0x0a, 210));
    foot.setColorAt(1.0, QColor(0x06, 0x07, 0x0a, 230));
    p.fillRect(QRectF(0, adj::kInfoButton.top() - 8, kW, kH - adj::kInfoButton.top() + 8), foot);
}

// The clean studio backdrop where the screen stands the car: a soft gradient,
// the floor line, the contact shadows under the tyres and a glossy reflection.
void PaintSideView(QPainter& p) {
    const QRectF r(adj::kSideView);
    const double floorY = r.top() + adj::kSideViewFloorY;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(r, 4, 4);
    p.setClipPath(clip);
    QLinearGradient back(0, r.top(), 0, floorY);
    back.setColorAt(0.0, QColor(0x0c, 0x0e, 0x13));
    back.setColorAt(0.6, QColor(0x1a, 0x1f, 0x29));
    back.setColorAt(1.0, QColor(0x2c, 0x33, 0x41));
    p.fillRect(QRectF(r.left(), r.top(), r.width(), floorY - r.top()), back);
    // A soft key light from above, centred over the car.
    QRadialGradient key(QPointF(r.center().x(), r.top() + 60), 170);
    key.setColorAt(0.0, QColor(0xe8, 0xf0, 0xff, 34));
    key.setColorAt(1.0, QColor(0xe8, 0xf0, 0xff, 0));
    p.fillRect(r, key);
    // The floor: glossy, fading to dark at the front edge.
    QLinearGradient floor(0, floorY, 0, r.bottom());
    floor.setColorAt(0.0, QColor(0x34, 0x3c, 0x4c));
    floor.setColorAt(0.3, QColor(0x1e, 0x23, 0x2d));
    floor.setColorAt(1.0, QColor(0x0e, 0x10, 0x15));
    p.fillRect(QRectF(r.left(), floorY, r.width(), r.bottom() - floorY), floor);
    // Reflection of the key light and the car's underside on the floor.
    const double frontX = r.left() + 20 + 42, rearX = r.left() + 20 + 158;
    p.setPen(Qt::NoPen);
    p.save();
    p.translate((frontX + rearX) / 2, floorY);
    p.scale(1.0, 0.22);
    QRadialGradient mirror(QPointF(0, 0), 130);
    mirror.setColorAt(0.0, QColor(0xc0, 0xcc, 0xe0, 46));
    mirror.setColorAt(0.6, QColor(0xc0, 0xcc, 0xe0, 16));
    mirror.setColorAt(1.0, QColor(0xc0, 0xcc, 0xe0, 0));
    p.setBrush(mirror);
    p.drawEllipse(QPointF(0, 0), 130, 130);
    p.restore();
    // Shadow under the car's body between the wheels, and under each tyre.
    p.save();
    p.translate((frontX + rearX) / 2, floorY);
    p.scale(1.0, 0.07);
    QRadialGradient body(QPointF(0, 0), 110);
    body.setColorAt(0.0, QColor(0, 0, 0, 160));
    body.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawEllipse(QPointF(0, 0), 110, 110);
    p.restore();
    for (double x : {frontX, rearX}) {
        QRadialGradient contact(QPointF(x, floorY), 26);
        contact.setColorAt(0.0, QColor(0, 0, 0, 220));
        contact.setColorAt(1.0, QColor(0, 0, 0, 0));
        p.save();
        p.translate(x, floorY);
        p.scale(1.0, 0.16);
        p.translate(-x, -floorY);
        p.setPen(Qt::NoPen);
        p.setBrush(contact);
        p.drawEllipse(QPointF(x, floorY), 26, 26);
        p.restore();
    }
    // The floor line itself: a lit edge, brightest in the middle.
    QLinearGradient line(r.left(), 0, r.right(), 0);
    line.setColorAt(0.0, QColor(0x8a, 0x94, 0xa8, 30));
    line.setColorAt(0.5, QColor(0xb0, 0xbc, 0xd0, 120));
    line.setColorAt(1.0, QColor(0x8a, 0x94, 0xa8, 30));
    p.fillRect(QRectF(r.left(), floorY, r.width(), 1), line);
    p.restore();
    p.setPen(QPen(QColor(0x0a, 0x0c, 0x10), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(-0.5, -0.5, 0.5, 0.5), 4, 4);
    p.setPen(QPen(QColor(255, 255, 255, 22), 1));
    p.drawLine(QPointF(r.left() + 4, r.bottom() + 1.5), QPointF(r.right() - 4, r.bottom() + 1.5));
}

// ---------------------------------------------------------------------------
// The workshop panel.

namespace hub = kirivo::ui::hub_layout;

void PaintMachineShop(QImage& img, int w, int h) {
    constexpr int kWallFoot = 300;
    BlockWall(img, QRect(0, 0, w, kWallFoot), 9301);
    props::Pegboard(img, QRect(0, 60, 300, 170), QPointF(150, 70), 9303);
    props::HungTools(img, 12, 70, 1.0);
    props::ConcreteFloor(img, QRect(0, kWallFoot, w, h - kWallFoot), 9305);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Oil stains on the floor round the machines.
    for (QPointF c : {QPointF(160, 420), QPointF(420, 380), QPointF(520, 470)}) {
        QRadialGradient stain(c, 40);
        stain.setColorAt(0.0, QColor(0, 0, 0, 90));
        stain.setColorAt(1.0, QColor(0, 0, 0, 0));
        p.save();
        p.translate(c);
        p.scale(1.0, 0.3);
        p.translate(-c);
        p.setPen(Qt::NoPen);
        p.setBrush(stain);
        p.drawEllipse(c, 40, 40);
        p.restore();
    }
    props::Lathe(p, QRectF(320, 200, 220, 110));
    props::Shelf(p, 320, 600, 120);
    props::PartBoxes(p, 324, 598, 120, 9310);
    props::EngineStand(p, QPointF(170, 470), 1.5);
    props::DrillPress(p, QPointF(410, 505), 230);
    for (double x : {150.0, 430.0}) props::WorkLamp(p, QPointF(x, 30), 480, 170, 50);
    p.fillRect(QRectF(0, 0, w, h), QColor(0x06, 0x07, 0x0a, 90));
    Vignette(p, QRectF(0, 0, w, h), QPointF(w * 0.5, h * 0.4), 170);
}

}  // namespace

QImage PartsShopBackground() {
    QImage img(kW, kH, QImage::Format_ARGB32_Premultiplied);
    img.fill(kNight);
    PaintShopScene(img);
    {
        QPainter p(&img);
        // Title corner and the heading line both on a calm dark ground.
        ShadeBand(p, QRectF(0, 0, 340, 40), 200);
        QLinearGradient line(0, shop::kHeading.top() - 3, 0, shop::kHeading.bottom() + 4);
        line.setColorAt(0.0, QColor(0x06, 0x07, 0x0a, 0));
        line.setColorAt(0.2, QColor(0x06, 0x07, 0x0a, 170));
        line.setColorAt(0.8, QColor(0x06, 0x07, 0x0a, 170));
        line.setColorAt(1.0, QColor(0x06, 0x07, 0x0a, 0));
        p.fillRect(QRectF(0, shop::kHeading.top() - 3, kW, shop::kHeading.height() + 7), line);
        PaintShopPanels(p);
    }
    PaintTitle(img, shop::kTitle, QStringLiteral("Tekniikka"), 26, 44);
    return img;
}

QImage AdjustmentsBackground() {
    QImage img(kW, kH, QImage::Format_ARGB32_Premultiplied);
    img.fill(kNight);
    PaintBayScene(img);
    {
        QPainter p(&img);
        ShadeBand(p, QRectF(0, 0, 440, 46), 200);
        p.setRenderHint(QPainter::Antialiasing);
        for (const QRect& r : {adj::kChassisPanel, adj::kPressurePanel, adj::kEnginePanel, adj::kNitrousPanel, adj::kGaugePanel})
            DrawPanel(p, r);
        PaintSideView(p);
    }
    PaintTitle(img, adj::kTitle, QStringLiteral("Autosi säädöt"), 26, 44);
    return img;
}

QImage WorkshopBackground() {
    const int w = hub::kWorkshopPanel.width(), h = hub::kWorkshopPanel.height();
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(kNight);
    PaintMachineShop(img, w, h);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        ShadeBand(p, QRectF(0, 0, w, 56), 190);
        for (int col = 0; col < 2; ++col)
            for (int row = 0; row < 8; ++row) {
                const QPointF at = hub::kWorkshopJobsTopLeft + QPointF(col * hub::kWorkshopColumnStep, row * hub::kWorkshopRowStep);
                BevelPlate(p, QRectF(at, QSizeF(hub::kWorkshopJobPlate)));
            }
        // Frame in the hub's panel colours, as the garage panel has.
        p.setPen(QPen(kBorder, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
        p.setPen(QPen(QColor(0, 0, 0, 160), 1));
        p.drawRect(QRectF(1.5, 1.5, w - 3, h - 3));
    }
    // The word's top left corner at (16, 10); its streaks run in from the panel's edge.
    QPainterPath text;
    text.addText(0, 0, UiFont(24, true, true), QStringLiteral("Työstö"));
    text.translate(QPointF(16, 10) - text.boundingRect().topLeft());
    const qreal starts[] = {3, 0, 6};
    DrawTitleWord(img, text, starts, 24 / 22.0);
    return img;
}

}  // namespace assetgen::art
