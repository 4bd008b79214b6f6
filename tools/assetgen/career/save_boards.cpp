// The save dialog's steel office cabinet and the lacquered honour board. Both
// paint only frames, plates and wells: the widgets bring every word.
#include <QRadialGradient>

#include <cmath>

#include "career/career_art.h"
#include "tuning/tuning_art.h"
#include "ui/state/saves_layout.h"

namespace assetgen::art::career {

using namespace paint;

namespace {

namespace saves = kirivo::ui::saves_layout;

// A countersunk cross-head screw.
void Screw(QPainter& p, QPointF c, double r, double turn) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawEllipse(c + QPointF(0.6, 0.8), r + 0.6, r + 0.6);
    QRadialGradient g(c - QPointF(r * 0.4, r * 0.4), r * 1.6);
    g.setColorAt(0.0, QColor(0xd0, 0xd8, 0xe4));
    g.setColorAt(0.5, QColor(0x70, 0x7a, 0x8c));
    g.setColorAt(1.0, QColor(0x20, 0x24, 0x2e));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.setPen(QPen(QColor(0x10, 0x12, 0x18, 200), std::max(0.7, r * 0.28)));
    const QPointF d(std::cos(turn) * r * 0.65, std::sin(turn) * r * 0.65);
    const QPointF n(-d.y(), d.x());
    p.drawLine(c - d, c + d);
    p.drawLine(c - n, c + n);
    p.restore();
}

// ---------------------------------------------------------------------------
// The save dialog: a grey-blue steel cabinet, two drawer fronts.

constexpr int kDialogW = 580, kDialogH = 460;
constexpr double kDrawerSplit = 363;  // the groove between the upper and the lower drawer

// Powder-coated steel: a faint orange peel and grain under a light from the upper left.
void CabinetSteel(QImage& img) {
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient fill(0, 0, 0, kDialogH);
        fill.setColorAt(0.0, QColor(0x2a, 0x32, 0x42));
        fill.setColorAt(0.5, QColor(0x22, 0x29, 0x36));
        fill.setColorAt(1.0, QColor(0x1a, 0x1f, 0x2a));
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(QRectF(0, 0, kDialogW, kDialogH), 6, 6);
        QRadialGradient lamp(QPointF(140, -60), 520);
        lamp.setColorAt(0.0, QColor(0xff, 0xf2, 0xdc, 34));
        lamp.setColorAt(1.0, QColor(0xff, 0xf2, 0xdc, 0));
        p.setBrush(lamp);
        p.drawRoundedRect(QRectF(0, 0, kDialogW, kDialogH), 6, 6);
    }
    const QRect all(0, 0, kDialogW, kDialogH);
    Modulate(img, all, [](int x, int y) { return (Fbm(x / 3.0f, y / 3.0f, 2, 7301) - 0.5f) * 7.0f; });
    Grain(img, all, 3, 7302);
}

// Where the upper drawer ends and the lower begins, and the cabinet's edges.
void CabinetJoints(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(6, kDrawerSplit - 1, kDialogW - 12, 2), QColor(0x05, 0x06, 0x09, 220));
    p.fillRect(QRectF(6, kDrawerSplit + 1, kDialogW - 12, 1), QColor(255, 255, 255, 26));
    p.fillRect(QRectF(6, kDrawerSplit - 2, kDialogW - 12, 1), QColor(255, 255, 255, 10));
    // The lower drawer stands a touch proud: a shadow under the groove.
    QLinearGradient shade(0, kDrawerSplit + 2, 0, kDrawerSplit + 10);
    shade.setColorAt(0.0, QColor(0, 0, 0, 60));
    shade.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(6, kDrawerSplit + 2, kDialogW - 12, 8), shade);
    // The cabinet's folded edge: a lit lip on top, dark at the foot, and the border.
    const QRectF box(0.5, 0.5, kDialogW - 1, kDialogH - 1);
    p.setPen(QPen(kBorder, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(box, 6, 6);
    p.setPen(QPen(QColor(255, 255, 255, 30), 1));
    p.drawLine(QPointF(7, 1.5), QPointF(kDialogW - 7, 1.5));
    p.setPen(QPen(QColor(0, 0, 0, 110), 1));
    p.drawRoundedRect(box.adjusted(3, 3, -3, -3), 4, 4);
    p.setPen(QPen(QColor(255, 255, 255, 14), 1));
    p.drawRoundedRect(box.adjusted(4, 4, -4, -4), 3.5, 3.5);
    for (QPointF c : {QPointF(10, 10), QPointF(kDialogW - 10, 10), QPointF(10, kDialogH - 10),
                      QPointF(kDialogW - 10, kDialogH - 10), QPointF(10, kDrawerSplit + 10),
                      QPointF(kDialogW - 10, kDrawerSplit + 10)})
        Screw(p, c, 2.6, 0.4 + c.x() * 0.013);
}

// The drawer's label holder: a pressed steel frame round a dark card.
void LabelHolder(QPainter& p, const QRectF& card) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = card.adjusted(-4, -3, 4, 3);
    DrawSoftShadow(p, frame, 4, 3, 90, 1.5);
    QLinearGradient rim(0, frame.top(), 0, frame.bottom());
    rim.setColorAt(0.0, QColor(0xc8, 0xd0, 0xdc));
    rim.setColorAt(0.45, QColor(0x7a, 0x84, 0x96));
    rim.setColorAt(0.55, QColor(0x4a, 0x52, 0x62));
    rim.setColorAt(1.0, QColor(0x9a, 0xa4, 0xb4));
    p.setPen(QPen(QColor(0x0a, 0x0c, 0x10), 1));
    p.setBrush(rim);
    p.drawRoundedRect(frame, 4, 4);
    QLinearGradient inside(0, card.top(), 0, card.bottom());
    inside.setColorAt(0.0, QColor(0x0a, 0x0c, 0x11));
    inside.setColorAt(1.0, QColor(0x16, 0x1a, 0x22));
    p.setPen(QPen(QColor(0, 0, 0, 200), 1));
    p.setBrush(inside);
    p.drawRoundedRect(card, 2, 2);
    p.setPen(Qt::NoPen);
    // Glass over the card: a soft diagonal reflection.
    QLinearGradient glass(card.topLeft(), card.bottomRight());
    glass.setColorAt(0.0, QColor(255, 255, 255, 22));
    glass.setColorAt(0.3, QColor(255, 255, 255, 4));
    glass.setColorAt(0.31, QColor(255, 255, 255, 0));
    p.setBrush(glass);
    p.drawRoundedRect(card, 2, 2);
    for (double x : {frame.left() - 5, frame.right() + 5}) Screw(p, QPointF(x, frame.center().y()), 2.4, 0.9);
    p.restore();
}

// A cup-shaped drawer pull in brushed steel.
void DrawerPull(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    DrawSoftShadow(p, r, r.height() / 2.5, 4, 120, 2.5);
    // The shadowed hollow behind the cup, where the fingers go.
    QLinearGradient hollow(0, r.top(), 0, r.bottom());
    hollow.setColorAt(0.0, QColor(0x02, 0x03, 0x05));
    hollow.setColorAt(1.0, QColor(0x1a, 0x1e, 0x28));
    p.setPen(QPen(QColor(0, 0, 0, 200), 1));
    p.setBrush(hollow);
    p.drawRoundedRect(r, r.height() / 2.5, r.height() / 2.5);
    // The cup: a lip along the bottom half, bright where the lamp catches it.
    QPainterPath cup;
    cup.moveTo(r.left(), r.center().y() - 2);
    cup.cubicTo(r.left() + 4, r.bottom() + 1, r.right() - 4, r.bottom() + 1, r.right(), r.center().y() - 2);
    cup.lineTo(r.right(), r.bottom() - r.height() / 2.5);
    cup.arcTo(QRectF(r.right() - 2 * r.height() / 2.5, r.bottom() - 2 * r.height() / 2.5, 2 * r.height() / 2.5,
                     2 * r.height() / 2.5), 0, -90);
    cup.lineTo(r.left() + r.height() / 2.5, r.bottom());
    cup.arcTo(QRectF(r.left(), r.bottom() - 2 * r.height() / 2.5, 2 * r.height() / 2.5, 2 * r.height() / 2.5),
              -90, -90);
    cup.closeSubpath();
    QLinearGradient metal(0, r.center().y(), 0, r.bottom());
    metal.setColorAt(0.0, QColor(0xe8, 0xee, 0xf6));
    metal.setColorAt(0.35, QColor(0x9a, 0xa4, 0xb4));
    metal.setColorAt(1.0, QColor(0x3a, 0x42, 0x50));
    p.setPen(QPen(QColor(0x14, 0x18, 0x20), 0.8));
    p.setBrush(metal);
    p.drawPath(cup);
    // The two lugs it is screwed on by.
    for (double x : {r.left() - 7, r.right() + 7}) {
        const QRectF lug(x - 5, r.center().y() - 8, 10, 16);
        QLinearGradient lg(lug.left(), 0, lug.right(), 0);
        lg.setColorAt(0.0, QColor(0x5a, 0x64, 0x74));
        lg.setColorAt(0.4, QColor(0xd8, 0xe0, 0xea));
        lg.setColorAt(1.0, QColor(0x3a, 0x42, 0x50));
        p.setPen(QPen(QColor(0x0a, 0x0c, 0x10), 0.8));
        p.setBrush(lg);
        p.drawRoundedRect(lug, 3, 3);
        Screw(p, lug.center(), 2.2, 0.3);
    }
    p.restore();
}

// A file card standing proud of the drawer: lighter steel with a fold shadow.
void PreviewCard(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    DrawSoftShadow(p, r, 6, 7, 150, 3);
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    fill.setColorAt(0.0, QColor(0x2c, 0x34, 0x45));
    fill.setColorAt(0.3, QColor(0x24, 0x2b, 0x39));
    fill.setColorAt(1.0, QColor(0x1b, 0x20, 0x2b));
    p.setPen(QPen(kBorder, 1));
    p.setBrush(fill);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    p.setPen(QPen(QColor(255, 255, 255, 28), 1));
    p.drawLine(QPointF(r.left() + 6, r.top() + 1.5), QPointF(r.right() - 6, r.top() + 1.5));
    p.restore();
    DrawPanelFrame(p, r);
}

// A rubber stamp's faded ring on the card, a chequered flag in its middle.
void Stamp(QPainter& p, QPointF c, double r, double angle) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(c);
    p.rotate(angle);
    const QColor ink = WithAlpha(kAmber, 60);
    p.setPen(QPen(ink, 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 0), r, r);
    p.setPen(QPen(ink, 1.0));
    p.drawEllipse(QPointF(0, 0), r - 4, r - 4);
    p.drawEllipse(QPointF(0, 0), r * 0.55, r * 0.55);
    // Dots round the band where a stamp's lettering would run.
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    for (int i = 0; i < 28; ++i) {
        const double a = i * 2 * tuning::kPi / 28;
        const double rr = (r - 2 + r * 0.55) / 2;
        p.drawEllipse(QPointF(std::cos(a) * rr, std::sin(a) * rr), 1.1, 1.1);
    }
    const double q = r * 0.16;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            if ((row + col) % 2 == 0) p.drawRect(QRectF(-2 * q + col * q, -2 * q + row * q, q, q));
    p.restore();
}

}  // namespace

QImage SaveDialogPicture() {
    QImage img(kDialogW, kDialogH, QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(0x0e, 0x11, 0x18));
    CabinetSteel(img);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    CabinetJoints(p);
    LabelHolder(p, saves::kDialogHeader);

    // The open drawer of files and the name box: wells the widgets fill.
    tuning::RecessedFrame(p, saves::kFileList);
    tuning::RecessedFrame(p, saves::kNameBox);
    // The preview card and what is on it.
    PreviewCard(p, saves::kPreviewFrame);
    tuning::RowPlate(p, saves::kPreviewName);
    const QRectF stage(saves::kPreviewCar);
    tuning::RecessedFrame(p, stage.adjusted(-2, -2, 2, 2));
    // The car pictures stand their wheels 8 px above their foot.
    CarStage(p, stage, stage.bottom() + 1 - 8);
    for (const QRect& row : {saves::kPreviewMoney, saves::kPreviewHp, saves::kPreviewDivision})
        tuning::RowPlate(p, row);
    Stamp(p, QPointF(saves::kPreviewFrame.right() - 36, saves::kPreviewFrame.bottom() - 26), 19, -14);
    // The lower drawer: sockets for the buttons and the pull between them.
    for (const QRect& b : {saves::kOpenButton, saves::kSaveButton, saves::kDeleteButton, saves::kNewButton,
                           saves::kCloseButton})
        ButtonSocket(p, b);
    const double gapL = saves::kNewButton.right() + 1, gapR = saves::kCloseButton.left();
    DrawerPull(p, QRectF((gapL + gapR) / 2 - 46, saves::kNewButton.top() + 6, 92, 22));
    return img;
}

// ---------------------------------------------------------------------------
// The honour board: dark lacquered wood in a brass frame, ten plates.

namespace {

constexpr int kBoardW = 420, kBoardH = 480;
constexpr double kTrim = 7;                     // the brass frame's width
constexpr double kFootTop = 370;                // where the plainer foot begins

const Metal kBrass{QColor(0x4a, 0x32, 0x0c), QColor(0xb8, 0x8a, 0x30), QColor(0xff, 0xe6, 0xa0)};

// Mahogany under deep lacquer: long grain with darker figure, lit from above.
void LacqueredWood(QImage& img, QRect area, uint32_t seed) {
    {
        QPainter p(&img);
        QLinearGradient g(0, area.top(), 0, area.bottom());
        g.setColorAt(0.0, QColor(0x3a, 0x1c, 0x12));
        g.setColorAt(0.5, QColor(0x2c, 0x14, 0x0d));
        g.setColorAt(1.0, QColor(0x1e, 0x0d, 0x08));
        p.fillRect(area, g);
    }
    Modulate(img, area, [&](int x, int y) {
        const float warp = Fbm(x / 90.0f, y / 26.0f, 4, seed) * 9.0f;
        const float grain = std::sin((y + warp * 3.0f) * 0.9f + Fbm(x / 30.0f, y / 6.0f, 2, seed + 1) * 4.0f);
        const float figure = (Fbm(x / 140.0f, y / 12.0f, 3, seed + 2) - 0.5f) * 16.0f;
        return grain * 5.5f + figure * 1.5f + (Rand01(x, y, seed + 3) - 0.5f) * 3.0f;
    });
    QPainter p(&img);
    // The lacquer's sheen: a broad soft band and a bright edge at the top.
    QLinearGradient sheen(area.left(), area.top(), area.right(), area.bottom());
    sheen.setColorAt(0.0, QColor(255, 230, 200, 0));
    sheen.setColorAt(0.26, QColor(255, 230, 200, 34));
    sheen.setColorAt(0.34, QColor(255, 230, 200, 8));
    sheen.setColorAt(0.5, QColor(255, 230, 200, 0));
    p.fillRect(area, sheen);
}

// The brass frame round the board, with square corner caps.
void BrassFrame(QPainter& p) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outer(0, 0, kBoardW, kBoardH);
    const QRectF inner = outer.adjusted(kTrim, kTrim, -kTrim, -kTrim);
    // Each side a moulding: bright on the ridge, dark in the hollows.
    auto side = [&](QPointF a, QPointF b, QPointF c, QPointF d, QPointF from, QPointF to) {
        QPainterPath s;
        s.moveTo(a);
        s.lineTo(b);
        s.lineTo(c);
        s.lineTo(d);
        s.closeSubpath();
        QLinearGradient g(from, to);
        g.setColorAt(0.0, kBrass.dark);
        g.setColorAt(0.3, kBrass.light);
        g.setColorAt(0.55, kBrass.mid);
        g.setColorAt(0.85, kBrass.dark);
        g.setColorAt(1.0, QColor(0x20, 0x14, 0x04));
        p.fillPath(s, g);
    };
    side(outer.topLeft(), outer.topRight(), inner.topRight(), inner.topLeft(), QPointF(0, 0), QPointF(0, kTrim));
    side(outer.bottomLeft(), outer.bottomRight(), inner.bottomRight(), inner.bottomLeft(), QPointF(0, kBoardH),
         QPointF(0, kBoardH - kTrim));
    side(outer.topLeft(), outer.bottomLeft(), inner.bottomLeft(), inner.topLeft(), QPointF(0, 0), QPointF(kTrim, 0));
    side(outer.topRight(), outer.bottomRight(), inner.bottomRight(), inner.topRight(), QPointF(kBoardW, 0),
         QPointF(kBoardW - kTrim, 0));
    // Mitre lines and the shadow the frame throws onto the wood.
    p.setPen(QPen(QColor(0x20, 0x14, 0x04, 160), 0.8));
    p.drawLine(outer.topLeft(), inner.topLeft());
    p.drawLine(outer.topRight(), inner.topRight());
    p.drawLine(outer.bottomLeft(), inner.bottomLeft());
    p.drawLine(outer.bottomRight(), inner.bottomRight());
    QLinearGradient drop(0, inner.top(), 0, inner.top() + 8);
    drop.setColorAt(0.0, QColor(0, 0, 0, 150));
    drop.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(inner.left(), inner.top(), inner.width(), 8), drop);
    QLinearGradient dropL(inner.left(), 0, inner.left() + 6, 0);
    dropL.setColorAt(0.0, QColor(0, 0, 0, 110));
    dropL.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(inner.left(), inner.top(), 6, inner.height()), dropL);
    p.setPen(QPen(QColor(0, 0, 0, 200), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(outer.adjusted(0.5, 0.5, -0.5, -0.5));
    // Corner caps: a small brass square with a domed rivet.
    for (QPointF c : {QPointF(kTrim / 2 + 1, kTrim / 2 + 1), QPointF(kBoardW - kTrim / 2 - 1, kTrim / 2 + 1),
                      QPointF(kTrim / 2 + 1, kBoardH - kTrim / 2 - 1),
                      QPointF(kBoardW - kTrim / 2 - 1, kBoardH - kTrim / 2 - 1)}) {
        const QRectF cap(c.x() - 7, c.y() - 7, 14, 14);
        p.setPen(QPen(QColor(0x20, 0x14, 0x04), 0.8));
        p.setBrush(Sheen(kBrass, cap));
        p.drawRect(cap);
        QRadialGradient dome(c - QPointF(1, 1), 3.5);
        dome.setColorAt(0.0, kBrass.light);
        dome.setColorAt(1.0, kBrass.dark);
        p.setBrush(dome);
        p.drawEllipse(c, 2.6, 2.6);
    }
    p.restore();
}

// A thin inlaid brass line.
void BrassRule(QPainter& p, double x0, double x1, double y) {
    QLinearGradient g(x0, 0, x1, 0);
    g.setColorAt(0.0, WithAlpha(kBrass.mid, 0));
    g.setColorAt(0.08, kBrass.mid);
    g.setColorAt(0.5, kBrass.light);
    g.setColorAt(0.92, kBrass.mid);
    g.setColorAt(1.0, WithAlpha(kBrass.mid, 0));
    p.fillRect(QRectF(x0, y, x1 - x0, 1), g);
    p.fillRect(QRectF(x0, y + 1, x1 - x0, 1), QColor(0, 0, 0, 120));
}

// A brass diamond, the inlay's end ornament.
void BrassDiamond(QPainter& p, QPointF c, double r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x20, 0x14, 0x04), 0.6));
    p.setBrush(Sheen(kBrass, QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r)));
    p.drawPolygon(QPolygonF({c + QPointF(0, -r), c + QPointF(r, 0), c + QPointF(0, r), c + QPointF(-r, 0)}));
    p.restore();
}

// The title's black inlay, the text's ground.
void TitleInlay(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, r.top(), 0, r.bottom());
    g.setColorAt(0.0, QColor(0x08, 0x06, 0x06, 235));
    g.setColorAt(1.0, QColor(0x14, 0x0e, 0x0c, 235));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(r, 3, 3);
    p.setPen(QPen(kBrass.mid, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(0.6, 0.6, -0.6, -0.6), 3, 3);
    p.setPen(QPen(WithAlpha(kBrass.light, 110), 0.6));
    p.drawRoundedRect(r.adjusted(2.5, 2.5, -2.5, -2.5), 2, 2);
    p.restore();
    for (double x : {r.left() + 9, r.right() - 9}) BrassDiamond(p, QPointF(x, r.center().y()), 4);
}

struct PlateLook {
    QColor top, bottom;  // the plate's face
    Metal rim;           // its bevelled edge and the place's medallion
    bool medal;
};

// An engraved plate screwed to the board.
void EngravedPlate(QImage& img, const QRectF& r, const PlateLook& look, uint32_t seed) {
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        DrawSoftShadow(p, r, 3, 3, 130, 1.5);
        // Bevelled rim, then the brushed face.
        QLinearGradient rim(0, r.top(), 0, r.bottom());
        rim.setColorAt(0.0, look.rim.light);
        rim.setColorAt(0.5, look.rim.mid);
        rim.setColorAt(1.0, look.rim.dark);
        p.setPen(Qt::NoPen);
        p.setBrush(rim);
        p.drawRoundedRect(r, 3, 3);
        QLinearGradient face(0, r.top(), 0, r.bottom());
        face.setColorAt(0.0, look.top);
        face.setColorAt(1.0, look.bottom);
        p.setBrush(face);
        p.drawRoundedRect(r.adjusted(1.5, 1.5, -1.5, -1.5), 2, 2);
    }
    Brush(img, r.toRect().adjusted(2, 2, -2, -2), 4, seed);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The place's cell: a medallion of the metal for the podium, else a darker field.
    const QRectF place(r.left() + 2, r.top() + 2, saves::kPlaceWidth - 3, r.height() - 4);
    if (look.medal) {
        QLinearGradient m(place.topLeft(), place.bottomRight());
        m.setColorAt(0.0, look.rim.mid.darker(190));
        m.setColorAt(0.35, look.rim.mid.darker(135));
        m.setColorAt(0.5, look.rim.mid.darker(200));
        m.setColorAt(1.0, look.rim.dark.darker(150));
        p.setPen(Qt::NoPen);
        p.setBrush(m);
        p.drawRoundedRect(place, 2, 2);
        p.setPen(QPen(WithAlpha(look.rim.light, 140), 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(place.adjusted(1.5, 1.5, -1.5, -1.5), 1.5, 1.5);
    } else {
        p.fillRect(place, QColor(0, 0, 0, 60));
    }
    // Engraved column cuts: dark groove, lit lower lip.
    for (double x : {r.left() + saves::kPlaceWidth, r.right() + 1 - saves::kScoreWidth}) {
        p.fillRect(QRectF(x - 0.5, r.top() + 4, 1, r.height() - 8), QColor(0, 0, 0, 150));
        p.fillRect(QRectF(x + 0.5, r.top() + 4, 1, r.height() - 8), QColor(255, 255, 255, 26));
    }
    // The face's top highlight.
    p.setPen(QPen(QColor(255, 255, 255, 40), 1));
    p.drawLine(QPointF(r.left() + 4, r.top() + 2.5), QPointF(r.right() - 4, r.top() + 2.5));
}

// Two chequered flags crossed under a star, in brass relief.
void CrossedFlags(QPainter& p, QPointF c, double k) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(c);
    p.scale(k, k);
    for (int side : {-1, 1}) {
        p.save();
        p.scale(side, 1);
        p.rotate(30);
        // Staff.
        p.setPen(QPen(QColor(0x20, 0x14, 0x04), 0.6));
        p.setBrush(Cylinder(kBrass, -1.2, 1.2));
        p.drawRect(QRectF(-1.2, -16, 2.4, 32));
        // Cloth with a wave in it, chequered in brass and dark.
        QPainterPath cloth;
        cloth.moveTo(1.2, -16);
        cloth.cubicTo(8, -19, 14, -12, 22, -15);
        cloth.lineTo(22, -3);
        cloth.cubicTo(14, 0, 8, -7, 1.2, -4);
        cloth.closeSubpath();
        p.setBrush(Sheen(kBrass, cloth.boundingRect()));
        p.drawPath(cloth);
        p.setClipPath(cloth);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x1a, 0x0e, 0x06, 200));
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 6; ++col)
                if ((row + col) % 2 == 0) {
                    const double wave = std::sin(col * 0.9) * 2.0;
                    p.drawRect(QRectF(1.2 + col * 3.5, -17 + row * 3.4 + wave, 3.5, 3.4));
                }
        p.restore();
    }
    // The star above the crossing.
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const double a = -tuning::kPi / 2 + i * tuning::kPi / 5;
        const double rr = i % 2 ? 2.4 : 6;
        const QPointF pt(std::cos(a) * rr, -20 + std::sin(a) * rr);
        if (i == 0) star.moveTo(pt);
        else star.lineTo(pt);
    }
    star.closeSubpath();
    p.setPen(QPen(QColor(0x20, 0x14, 0x04), 0.5));
    p.setBrush(Sheen(kBrass, star.boundingRect()));
    p.drawPath(star);
    p.restore();
}

}  // namespace

QImage HonourBoardPicture() {
    QImage img(kBoardW, kBoardH, QImage::Format_ARGB32_Premultiplied);
    img.fill(kNight);
    const QRect wood{int(kTrim), int(kTrim), int(kBoardW - 2 * kTrim), int(kBoardH - 2 * kTrim)};
    LacqueredWood(img, wood, 7401);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // The foot: a plainer, darker panel of the same wood behind a brass rule.
        QLinearGradient foot(0, kFootTop, 0, kBoardH);
        foot.setColorAt(0.0, QColor(0, 0, 0, 90));
        foot.setColorAt(1.0, QColor(0, 0, 0, 60));
        p.fillRect(QRectF(kTrim, kFootTop, kBoardW - 2 * kTrim, kBoardH - kFootTop - kTrim), foot);
        BrassRule(p, 14, kBoardW - 14, kFootTop);
        TitleInlay(p, saves::kBoardTitle);
        // The column heading: a dark strip between two brass lines.
        const QRectF heading(saves::kBoardHeading);
        p.fillRect(heading.adjusted(0, -1, 0, 1), QColor(0, 0, 0, 110));
        BrassRule(p, heading.left(), heading.right(), heading.top() - 2);
        BrassRule(p, heading.left(), heading.right(), heading.bottom() + 1);
        // The current line: a quiet recessed strip.
        const QRectF current(saves::kCurrentLine);
        p.setPen(QPen(QColor(0, 0, 0, 140), 1));
        p.setBrush(QColor(0, 0, 0, 70));
        p.drawRoundedRect(current.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        p.setPen(QPen(QColor(255, 220, 180, 22), 1));
        p.drawLine(QPointF(current.left() + 3, current.bottom() + 0.5), QPointF(current.right() - 3, current.bottom() + 0.5));
        for (const QRect& b : {saves::kClearButton, saves::kBoardClose}) ButtonSocket(p, b);
        CrossedFlags(p, QPointF(64, 453), 1.05);
    }
    const PlateLook gold{QColor(0x5a, 0x40, 0x12), QColor(0x30, 0x20, 0x06), kGold, true};
    const PlateLook silver{QColor(0x40, 0x46, 0x52), QColor(0x24, 0x28, 0x30), kSilver, true};
    const PlateLook bronze{QColor(0x46, 0x2a, 0x16), QColor(0x28, 0x16, 0x0a), kBronze, true};
    const Metal pewter{QColor(0x1a, 0x1c, 0x22), QColor(0x50, 0x56, 0x62), QColor(0x9a, 0xa2, 0xb0)};
    const PlateLook plain{QColor(0x24, 0x26, 0x2c), QColor(0x16, 0x17, 0x1c), pewter, false};
    for (int i = 0; i < 10; ++i) {
        const QRectF row(saves::kRowLeft, saves::kRowTop + i * saves::kRowStep, saves::kRowWidth, saves::kRowHeight);
        EngravedPlate(img, row, i == 0 ? gold : i == 1 ? silver : i == 2 ? bronze : plain, 7410 + i);
    }
    QPainter p(&img);
    BrassFrame(p);
    return img;
}

}  // namespace assetgen::art::career
