// The own-car editor's pictures: the design office page with its parts panel
// and blueprint drawing board, the hub's picture panel with a smaller board,
// and the own car's side view in plain grey-blue for a car whose painted body
// is not at hand.
#include "career/car_editor_art.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

#include "career/career_art.h"
#include "cars/car_draw.h"
#include "common/paint.h"
#include "ui/cars/dealer_layout.h"
#include "ui/cars/own_car_editor_layout.h"
#include "ui/hub/car_picture_panel_layout.h"

namespace assetgen::art {

using namespace paint;

namespace {

namespace editor = kirivo::ui::own_car_editor_layout;
namespace panel = kirivo::ui::car_picture_panel_layout;

constexpr int kW = 800, kH = 600;

// The player's own car: the plain grey-blue saloon of the view from above.
constexpr cars::CarLook kOwnLook{"Oma", cars::Style::Saloon, 0x6a7c96, 0x202020, cars::kChrome, cars::Rim::Steel,
                                 0, 100, 100};

const QColor kPaper{0x14, 0x3d, 0x6e};
const QColor kPaperDeep{0x0c, 0x27, 0x4a};
const QColor kInk{0xd8, 0xe8, 0xff};

// A dark recess a widget sits in: list boxes, text boxes, value slots.
void Recess(QPainter& p, const QRectF& r, double radius = 4) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF well = r.adjusted(-2.5, -2.5, 2.5, 2.5);
    QLinearGradient rim(0, well.top(), 0, well.bottom());
    rim.setColorAt(0.0, QColor(0, 0, 0, 170));
    rim.setColorAt(1.0, QColor(255, 255, 255, 30));
    p.setPen(QPen(QBrush(rim), 1));
    p.setBrush(QColor(0x08, 0x0a, 0x0e, 200));
    p.drawRoundedRect(well.adjusted(0.5, 0.5, -0.5, -0.5), radius + 2, radius + 2);
    p.restore();
}

// A blueprint sheet pinned on a board: blue paper with a fine and a coarse
// grid, a margin line, a title block, the floor line the body stands on and
// a dimension line under it, amber tape at the corners.
void Blueprint(QImage& img, const QRectF& r, double floorY, uint32_t seed) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The board's frame and its shadow.
    DrawSoftShadow(p, r, 6, 6, 120, 2);
    QLinearGradient frame(0, r.top(), 0, r.bottom());
    frame.setColorAt(0.0, QColor(0x3a, 0x42, 0x52));
    frame.setColorAt(1.0, QColor(0x1c, 0x21, 0x2b));
    p.setPen(QPen(kBorder, 1));
    p.setBrush(frame);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    const QRectF sheet = r.adjusted(6, 6, -6, -6);
    QLinearGradient paper(sheet.topLeft(), sheet.bottomRight());
    paper.setColorAt(0.0, kPaper.lighter(112));
    paper.setColorAt(0.6, kPaper);
    paper.setColorAt(1.0, kPaperDeep);
    p.setPen(Qt::NoPen);
    p.setBrush(paper);
    p.drawRect(sheet);
    p.end();
    // Paper fibre and a little unevenness in the print.
    Modulate(img, sheet.toRect(), [seed](int x, int y) { return (Fbm(x / 30.0f, y / 30.0f, 3, seed) - 0.5f) * 14.0f; });
    Grain(img, sheet.toRect(), 5, seed + 1);

    p.begin(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(sheet);
    for (double x = sheet.left() + 8; x < sheet.right(); x += 8) {
        const bool major = std::lround((x - sheet.left()) / 8) % 5 == 0;
        p.fillRect(QRectF(x, sheet.top(), 1, sheet.height()), WithAlpha(kInk, major ? 46 : 18));
    }
    for (double y = sheet.top() + 8; y < sheet.bottom(); y += 8) {
        const bool major = std::lround((y - sheet.top()) / 8) % 5 == 0;
        p.fillRect(QRectF(sheet.left(), y, sheet.width(), 1), WithAlpha(kInk, major ? 46 : 18));
    }
    // The drawing's margin and its title block in the lower right corner.
    const QRectF margin = sheet.adjusted(6, 6, -6, -6);
    p.setPen(QPen(WithAlpha(kInk, 150), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(margin);
    const QRectF block(margin.right() - 74, margin.bottom() - 22, 74, 22);
    p.setBrush(WithAlpha(kPaperDeep, 160));
    p.drawRect(block);
    p.drawLine(QPointF(block.left(), block.top() + 11), block.topRight() + QPointF(0, 11));
    p.drawLine(QPointF(block.left() + 30, block.top()), QPointF(block.left() + 30, block.bottom()));
    p.setPen(QPen(WithAlpha(kInk, 110), 1));
    for (int i = 0; i < 3; ++i) {
        const double y = block.top() + 4 + i * 2.5;
        p.drawLine(QPointF(block.left() + 35, y), QPointF(block.right() - 6 - i * 8, y));
    }
    p.drawLine(QPointF(block.left() + 4, block.top() + 16), QPointF(block.left() + 26, block.top() + 16));
    // The floor line, drawn heavier, and its hatching below like a section cut.
    p.setPen(QPen(WithAlpha(kInk, 200), 1.6));
    p.drawLine(QPointF(margin.left() + 14, floorY + 0.5), QPointF(margin.right() - 14, floorY + 0.5));
    p.setPen(QPen(WithAlpha(kInk, 70), 1));
    for (double x = margin.left() + 18; x < margin.right() - 14; x += 7)
        p.drawLine(QPointF(x, floorY + 2), QPointF(x - 4, floorY + 6));
    // A dimension line with its arrows and end ticks under the floor.
    const double dimY = floorY + 13;
    const double x0 = margin.left() + 40, x1 = block.left() - 16;
    if (dimY < margin.bottom() - 2) {
        p.setPen(QPen(WithAlpha(kInk, 150), 1));
        p.drawLine(QPointF(x0, dimY), QPointF(x1, dimY));
        p.drawLine(QPointF(x0, dimY - 5), QPointF(x0, dimY + 4));
        p.drawLine(QPointF(x1, dimY - 5), QPointF(x1, dimY + 4));
        p.setBrush(WithAlpha(kInk, 150));
        p.setPen(Qt::NoPen);
        QPainterPath arrows;
        arrows.moveTo(x0, dimY);
        arrows.lineTo(x0 + 7, dimY - 2.5);
        arrows.lineTo(x0 + 7, dimY + 2.5);
        arrows.closeSubpath();
        arrows.moveTo(x1, dimY);
        arrows.lineTo(x1 - 7, dimY - 2.5);
        arrows.lineTo(x1 - 7, dimY + 2.5);
        arrows.closeSubpath();
        p.drawPath(arrows);
        // The figure's place in the middle, left blank on a drawing still in the works.
        const QRectF gap((x0 + x1) / 2 - 18, dimY - 4, 36, 8);
        p.fillRect(gap, paper);
        p.setPen(QPen(WithAlpha(kInk, 120), 1, Qt::DashLine));
        p.drawLine(gap.topLeft() + QPointF(4, 4), gap.topRight() + QPointF(-4, 4));
    }
    // Construction lines: a faint centre line and the two wheel centres.
    p.setPen(QPen(WithAlpha(kInk, 60), 1, Qt::DashDotLine));
    const double cx = margin.center().x();
    p.drawLine(QPointF(cx, margin.top() + 10), QPointF(cx, floorY - 2));
    for (double dx : {-74.0, 78.0}) {
        p.drawLine(QPointF(cx + dx, floorY - 40), QPointF(cx + dx, floorY - 2));
        p.drawEllipse(QPointF(cx + dx, floorY - 16), 16, 16);
    }
    p.setClipping(false);
    // Amber tape holding the sheet at its corners.
    const QPointF corners[] = {sheet.topLeft(), sheet.topRight(), sheet.bottomLeft(), sheet.bottomRight()};
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.translate(corners[i]);
        p.rotate(i == 0 || i == 3 ? -45 : 45);
        const QRectF tape(-13, -5, 26, 10);
        QLinearGradient tg(0, tape.top(), 0, tape.bottom());
        tg.setColorAt(0.0, QColor(0xf8, 0xc2, 0x5a, 220));
        tg.setColorAt(1.0, QColor(0xd0, 0x8a, 0x18, 220));
        p.setPen(QPen(QColor(0x6a, 0x40, 0x08, 150), 0.6));
        p.setBrush(tg);
        p.drawRect(tape);
        p.restore();
    }
}

void TitleStrip(QImage& img, const QRectF& r, const QString& word) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, r.top(), 0, r.bottom());
    g.setColorAt(0.0, QColor(0x2a, 0x31, 0x40));
    g.setColorAt(0.5, QColor(0x1e, 0x24, 0x30));
    g.setColorAt(1.0, QColor(0x16, 0x1a, 0x23));
    p.fillRect(r, g);
    p.fillRect(QRectF(r.left(), r.bottom() + 1, r.width(), 1), kBorder);
    QLinearGradient under(r.left(), 0, r.right(), 0);
    under.setColorAt(0.0, WithAlpha(kAmber, 200));
    under.setColorAt(0.4, WithAlpha(kAmber, 90));
    under.setColorAt(1.0, WithAlpha(kAmber, 20));
    p.fillRect(QRectF(r.left(), r.bottom(), r.width(), 1), under);
    p.fillRect(QRectF(r.left(), r.top(), r.width(), 1), QColor(255, 255, 255, 20));
    // A draughtsman's rule along the right of the strip.
    const QRectF rule(380, r.top() + 7, r.width() - 392, 14);
    QLinearGradient rg(0, rule.top(), 0, rule.bottom());
    rg.setColorAt(0.0, QColor(0xe8, 0xe2, 0xcc, 200));
    rg.setColorAt(1.0, QColor(0xb8, 0xb0, 0x96, 200));
    p.setPen(QPen(QColor(0, 0, 0, 120), 0.8));
    p.setBrush(rg);
    p.drawRoundedRect(rule, 2, 2);
    p.setPen(QPen(QColor(0x20, 0x22, 0x28, 200), 0.8));
    for (int i = 0; rule.left() + 6 + i * 5 < rule.right() - 4; ++i) {
        const double x = rule.left() + 6 + i * 5;
        const double len = i % 10 == 0 ? 8 : i % 5 == 0 ? 6 : 3.5;
        p.drawLine(QPointF(x, rule.top() + 0.5), QPointF(x, rule.top() + 0.5 + len));
    }
    const QFont font = UiFont(22, true, true);
    QPainterPath text;
    text.addText(0, 0, font, word);
    const QRectF tb = text.boundingRect();
    text.translate(64 - tb.left(), r.center().y() - tb.center().y());
    p.end();
    const qreal starts[] = {18, 6, 26};
    DrawTitleWord(img, text, starts);
}

void Counter(QImage& img, const QRectF& r, std::initializer_list<QRect> buttons) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, r.top(), 0, r.bottom());
    g.setColorAt(0.0, QColor(0x2a, 0x31, 0x40));
    g.setColorAt(0.08, QColor(0x22, 0x28, 0x35));
    g.setColorAt(1.0, QColor(0x16, 0x1a, 0x22));
    p.fillRect(r, g);
    p.fillRect(QRectF(r.left(), r.top(), r.width(), 2), QColor(0x4a, 0x54, 0x6a));
    QLinearGradient edge(r.left(), 0, r.right(), 0);
    edge.setColorAt(0.0, WithAlpha(kAmber, 30));
    edge.setColorAt(0.25, WithAlpha(kAmber, 170));
    edge.setColorAt(0.75, WithAlpha(kAmber, 170));
    edge.setColorAt(1.0, WithAlpha(kAmber, 30));
    p.fillRect(QRectF(r.left(), r.top() + 2, r.width(), 1), edge);
    p.fillRect(QRectF(r.left(), r.top() + 3, r.width(), 3), QColor(0, 0, 0, 70));
    p.end();
    Brush(img, QRect(r.toRect()).adjusted(0, 6, 0, 0), 4, 91);
    p.begin(&img);
    for (const QRect& b : buttons) career::ButtonSocket(p, QRectF(b));
    // Rivets along the fascia between the buttons.
    p.setRenderHint(QPainter::Antialiasing);
    for (double x = 150; x < 340; x += 36) {
        for (double y : {r.top() + 14.0, r.bottom() - 10.0}) {
            QRadialGradient rv(QPointF(x - 0.6, y - 0.6), 2.2);
            rv.setColorAt(0.0, QColor(0x8a, 0x94, 0xa8));
            rv.setColorAt(1.0, QColor(0x20, 0x24, 0x2e));
            p.setPen(Qt::NoPen);
            p.setBrush(rv);
            p.drawEllipse(QPointF(x, y), 1.7, 1.7);
        }
    }
}

// The office wall behind the panels: dark, with a faint large grid like a
// cutting mat and a light falling from the upper left.
void OfficeWall(QImage& img) {
    img.fill(kNight);
    Modulate(img, img.rect(), [](int x, int y) { return (Fbm(x / 90.0f, y / 90.0f, 3, 81) - 0.5f) * 10.0f; });
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int x = 20; x < kW; x += 40) p.fillRect(QRectF(x, 0, 1, kH), QColor(0x3a, 0x44, 0x58, 26));
    for (int y = 20; y < kH; y += 40) p.fillRect(QRectF(0, y, kW, 1), QColor(0x3a, 0x44, 0x58, 26));
    QRadialGradient lamp(QPointF(120, 60), 700);
    lamp.setColorAt(0.0, QColor(0xff, 0xf0, 0xd0, 26));
    lamp.setColorAt(1.0, QColor(0xff, 0xf0, 0xd0, 0));
    p.fillRect(img.rect(), lamp);
    p.end();
    Grain(img, img.rect(), 4, 82);
}

}  // namespace

QImage OwnCarEditorBackground() {
    QImage img(kW, kH, QImage::Format_ARGB32_Premultiplied);
    OfficeWall(img);
    TitleStrip(img, QRectF(editor::kTitleStrip), QStringLiteral("Oman auton editointi"));
    Blueprint(img, QRectF(editor::kBoard), editor::kBoardFloorY, 83);

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    DrawPanel(p, QRectF(editor::kPartsPanel));
    // A plate per row: the button's socket and the slot its value shows in;
    // the six ratings, then the drive and the weight below a rule.
    for (int row = 0; row < 8; ++row) {
        const QRectF button(editor::RowButton(row));
        const QRectF value(editor::RowValue(row));
        const QRectF plate = button.united(value).adjusted(-8, -5, 8, 5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x10, 0x13, 0x1a, row % 2 == 0 ? 110 : 70));
        p.drawRoundedRect(plate, 5, 5);
        career::ButtonSocket(p, button);
        Recess(p, value);
    }
    const double ruleY = editor::RowButton(6).top() - editor::kDriveRowGap / 2.0 - 6;
    QLinearGradient rule(editor::kPartsPanel.left() + 16, 0, editor::kPartsPanel.right() - 16, 0);
    rule.setColorAt(0.0, WithAlpha(kAmber, 0));
    rule.setColorAt(0.5, WithAlpha(kAmber, 150));
    rule.setColorAt(1.0, WithAlpha(kAmber, 0));
    p.fillRect(QRectF(editor::kPartsPanel.left() + 16, ruleY, editor::kPartsPanel.width() - 32, 1), rule);

    // The price plate: the figure in a lit window.
    DrawPanel(p, QRectF(editor::kPricePlate));
    Recess(p, QRectF(editor::kPrice).adjusted(-6, 0, 50, 0));
    // A coin beside the price, stamped "mk" in the till's manner.
    const QPointF coin(editor::kPricePlate.right() - 26, editor::kPricePlate.center().y());
    QRadialGradient cg(coin - QPointF(4, 4), 18);
    cg.setColorAt(0.0, QColor(0xff, 0xd8, 0x80));
    cg.setColorAt(0.6, QColor(0xd8, 0x96, 0x20));
    cg.setColorAt(1.0, QColor(0x7a, 0x4c, 0x08));
    p.setPen(QPen(QColor(0x5a, 0x36, 0x04), 1));
    p.setBrush(cg);
    p.drawEllipse(coin, 13, 13);
    p.setPen(QPen(QColor(0x8a, 0x58, 0x10, 200), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(coin, 10, 10);

    DrawPanel(p, QRectF(editor::kFilesPanel));
    Recess(p, QRectF(editor::kFileList));
    Recess(p, QRectF(editor::kChosenFile));
    p.end();

    Counter(img, QRectF(editor::kCounter),
            {editor::kInfoButton, editor::kPutOnSaleButton, editor::kBackButton});
    return img;
}

QImage CarPicturePanelBackground() {
    const QSize size = panel::kCarPicturePanel.size();
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(kNight);
    {
        QPainter p(&img);
        QLinearGradient g(0, 0, 0, size.height());
        g.setColorAt(0.0, QColor(0x22, 0x28, 0x35));
        g.setColorAt(1.0, QColor(0x14, 0x17, 0x1e));
        p.fillRect(img.rect(), g);
    }
    Brush(img, img.rect(), 3, 84);
    Blueprint(img, QRectF(panel::kPreviewStage), panel::kPreviewFloorY, 85);

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The heading plate, as the loan shark's has.
    const QRectF heading(panel::kHeading);
    QLinearGradient hg(0, heading.top(), 0, heading.bottom());
    hg.setColorAt(0.0, QColor(0x3a, 0x24, 0x10));
    hg.setColorAt(1.0, QColor(0x1e, 0x12, 0x08));
    p.setPen(QPen(QColor(0x6a, 0x44, 0x18), 1));
    p.setBrush(hg);
    p.drawRoundedRect(heading.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    p.setFont(UiFont(18, true, true));
    p.setPen(QColor(0, 0, 0, 170));
    p.drawText(heading.adjusted(13, 1, 0, 1), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Auton ulkonäkö"));
    p.setPen(kAmber);
    p.drawText(heading.adjusted(12, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Auton ulkonäkö"));
    // A brush and a paint pot at the right of the heading: this is where cars are painted.
    const QPointF pot(heading.right() - 34, heading.center().y() + 3);
    QLinearGradient pg(pot.x() - 8, 0, pot.x() + 8, 0);
    pg.setColorAt(0.0, QColor(0x6a, 0x74, 0x88));
    pg.setColorAt(0.5, QColor(0xc8, 0xd0, 0xdc));
    pg.setColorAt(1.0, QColor(0x4a, 0x52, 0x62));
    p.setPen(QPen(QColor(0x20, 0x24, 0x2c), 0.8));
    p.setBrush(pg);
    p.drawRect(QRectF(pot.x() - 8, pot.y() - 7, 16, 12));
    p.setBrush(kRed);
    p.drawEllipse(QPointF(pot.x(), pot.y() - 7), 8, 2.2);
    p.save();
    p.translate(pot + QPointF(14, -2));
    p.rotate(-35);
    p.setBrush(QColor(0xb0, 0x6a, 0x2a));
    p.drawRoundedRect(QRectF(-1.6, -12, 3.2, 13), 1.2, 1.2);
    p.setBrush(QColor(0xb8, 0xbc, 0xc4));
    p.drawRect(QRectF(-2.2, 0, 4.4, 3));
    p.setBrush(kRed);
    p.drawRoundedRect(QRectF(-2.4, 3, 4.8, 5.5), 2, 2);
    p.restore();

    Recess(p, QRectF(panel::kNameBox));
    career::ButtonSocket(p, QRectF(panel::kMakeBmpButton));
    Recess(p, QRectF(panel::kFileList));
    for (const QRect& b : {panel::kOpenBmpButton, panel::kInfoButton, panel::kCloseButton})
        career::ButtonSocket(p, QRectF(b));
    // Frame in the hub's panel colours, an amber tab at the top left.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(kBorder, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
    p.setPen(QPen(QColor(0, 0, 0, 160), 1));
    p.drawRect(QRectF(1.5, 1.5, size.width() - 3, size.height() - 3));
    p.fillRect(QRectF(1, 1, 48, 2), kAmber);
    return img;
}

QImage OwnCarPicture(QSize size) {
    QImage img = Canvas(size.width(), size.height());
    const bool small = size.width() < 120;
    double scale = size.width() / 240.0;
    double centre = 0;
    if (small) {
        const QRectF extent = cars::Extent(kOwnLook);
        scale = std::min({(size.width() - 3.0) / extent.width(), (size.height() - 4.0) / extent.height(), 0.36});
        centre = extent.center().x();
    }
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.translate(size.width() / 2.0, small ? size.height() - 2.5 : size.height() - 8.0);
    p.scale(scale, scale);
    p.translate(-centre, 0);
    cars::Ctx c{p, scale, small};
    cars::PaintVehicle(c, kOwnLook);
    return img;
}

bool MakeCarEditorPictures(const std::filesystem::path& dir) {
    bool ok = Save(OwnCarEditorBackground(), dir / "editori.jpg", 92);
    ok = Save(CarPicturePanelBackground(), dir / "editoi.jpg", 92) && ok;
    ok = Save(OwnCarPicture(QSize(240, 110)), dir / "autot" / "Oma.png") && ok;
    ok = Save(OwnCarPicture(kirivo::ui::dealer_layout::kCarPicture), dir / "autot" / "pienet" / "Oma.png") && ok;
    return ok;
}

}  // namespace assetgen::art
