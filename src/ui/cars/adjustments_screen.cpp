/*
 * Builds and runs the 800 × 600 adjustments screen, with sliders, read-outs, gauge boxes and
 * buttons placed over the painted panels, plus a chassis side view and a row of figures. Input
 * flows one way: a widget's signal calls a setter on game_.Adjustments() and then Changed().
 * Display flows back through Sync, which reads AdjustmentSettings and sets every widget with its
 * signals blocked, so no setter runs again. The boost slider reports only on release, and while it
 * is held Sync leaves it alone and the figures preview its value. The figures count their changes
 * from when the screen was last shown.
 */
#include "ui/cars/adjustments_screen.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSignalBlocker>
#include <algorithm>

#include "ui/cars/adjustments_layout.h"
#include "ui/cars/figure_change_view.h"
#include "ui/style.h"
#include "ui/widgets.h"

namespace kirivo::ui {

using namespace adjustments_layout;

namespace {


template <typename Table>
QString Entry(const Table& table, int index) {
    // The index is clamped into the table, so index 7 on a five-entry table shows the last entry
    // and -1 shows the first.
    return Text(table[std::clamp(index, 0, static_cast<int>(table.size()) - 1)]);
}

// Sliders and read-outs sit on the painted panels in the same colours as the
// rest of the game; the handle is amber so a setting reads at a glance.
QString ScreenSheet() {
    // These rules come after the shared sheet, so where selectors are equal they take effect over
    // it. The readout rule matches labels whose role property is "readout".
    return style::WidgetSheet() + QStringLiteral(
        "QLabel[role=\"readout\"] { color: #f5a623; background: #161a22; border: 1px solid #3a4458;"
        "  border-radius: 3px; }"
        "QSlider::groove:horizontal { height: 6px; background: #10131a; border: 1px solid #3a4458;"
        "  border-radius: 3px; }"
        "QSlider::handle:horizontal { width: 12px; margin: -7px 0; border-radius: 4px; border: 1px solid #6b4a12;"
        "  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffd27a, stop:1 #c77d0a); }"
        "QSlider::groove:vertical { width: 6px; background: #10131a; border: 1px solid #3a4458;"
        "  border-radius: 3px; }"
        "QSlider::handle:vertical { height: 12px; margin: 0 -7px; border-radius: 4px; border: 1px solid #6b4a12;"
        "  background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #ffd27a, stop:1 #c77d0a); }"
        "QSlider::handle:hover { border-color: #f0f0f0; }"
        "QSlider::handle:disabled { background: #3a4458; border-color: #2a3140; }"
        "QPushButton:disabled { color: #6b7385; background: #232a38; border-color: #2e3646; }");
}

// A gauge choice: a box with a tick and its caption, drawn in the screen's colours.
class GaugeBox : public QCheckBox {
public:
    // WA_Hover makes the box repaint as the mouse enters and leaves, which the hover border below
    // depends on.
    GaugeBox(const QString& text, QWidget* parent) : QCheckBox(text, parent) { setAttribute(Qt::WA_Hover); }

protected:
    // The whole widget is the hit area, so clicking the caption toggles the box too.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The 15-pixel box is centred vertically, and the half-pixel offsets keep its one-pixel
        // border sharp under antialiasing.
        const QRectF box(1.5, (height() - 16) / 2.0 + 0.5, 15, 15);
        const bool on = isChecked();
        // The border is amber when the box is checked, or when it is hovered and enabled;
        // otherwise it is grey.
        p.setPen(QPen(on ? style::kAmber : (underMouse() && isEnabled() ? style::kAmber : QColor(0x56, 0x63, 0x7d)),
                      1));
        p.setBrush(on ? style::kAmber : QColor(0x10, 0x13, 0x1a));
        p.drawRoundedRect(box, 3, 3);
        if (on) style::DrawTick(p, box);
        p.setFont(font());
        p.setPen(isEnabled() ? style::kText : style::kDim);
        // The caption starts 24 pixels in, just right of the box.
        p.drawText(QRect(24, 0, width() - 24, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
    }
};

// Layout inside the panels. Each row of the engine panel is a small caption
// with its slider under it and the read-out at the right.
constexpr int kPanelInset = 12;
// These rectangles are in screen coordinates. The front slider (x 27..52) sits left of the side
// view, which starts at x 70, and the rear one (x 352..377) sits right of its end at x 329.
constexpr QRect kFrontSlider(27, 64, 26, 262);
constexpr QRect kRearSlider(352, 64, 26, 262);
// The clearance read-outs sit just under the 262-high sliders, which end at y 325.
constexpr int kClearanceReadoutY = 334;
constexpr QSize kClearanceReadout(52, 26);

// The two tyre columns start at x 422 and 608.
constexpr int kTyreColumnStep = 186;
constexpr int kTyreCaptionY = 90;
constexpr int kTyrePictureY = 128;
constexpr int kTyreSliderX = 110;

// Engine captions sit at y 262, 304 and 346, each with its slider 16 pixels lower.
constexpr int kEngineRowY = 262;
constexpr int kEngineRowStep = 42;
constexpr int kEngineSliderWidth = 220;

// With the panel inset at x 22, the low-end label gets 70 − 22 − 4 = 44 pixels before the slider.
constexpr int kNitrousSliderX = 70;
constexpr int kNitrousSliderWidth = 170;

// The speed column runs from here to the panel's right inset, 167 pixels wide.
constexpr int kGaugeRightX = 610;

// The car's figures along the bottom, beside "Info 5 mk".
constexpr QRect kFigures(10, 552, 390, 38);

}  // namespace

// ---------------------------------------------------------------------------
// The side view

ChassisSideView::ChassisSideView(Pictures& pictures, std::function<void()> clicked, QWidget* parent)
    : QWidget(parent), pictures_(pictures), clicked_(std::move(clicked)) {
    // The background is translucent so the screen's painted panel shows around the car pictures.
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::PointingHandCursor);
}

void ChassisSideView::Show(int wheelArt, int bodyArt, int bodyLift) {
    // Sync calls this on every pass, so the view repaints only when a value really changes.
    if (wheelArt == wheelArt_ && bodyArt == bodyArt_ && bodyLift == bodyLift_) return;
    wheelArt_ = wheelArt;
    bodyArt_ = bodyArt;
    bodyLift_ = bodyLift;
    update();
}

// The cache key is stem plus art number with no size, and paintEvent asks for each stem at one
// size only.
const QImage& ChassisSideView::Masked(const QString& stem, int art, QSize size) {
    const QString key = stem + QString::number(art);
    auto it = masked_.find(key);
    if (it != masked_.end()) return *it;

    // The colour picture is file art + 1 and its mask is file art, so art 3 pairs Kori4.png with
    // Kori3.png.
    QImage image = pictures_.Get(QStringLiteral("kuvat/alusta/%1%2.png").arg(stem).arg(art + 1), size)
                       .toImage()
                       .convertToFormat(QImage::Format_ARGB32);
    QImage mask = pictures_.Get(QStringLiteral("kuvat/alusta/%1%2.png").arg(stem).arg(art), size)
                      .toImage()
                      .convertToFormat(QImage::Format_RGB32);
    // The mask is scaled to the picture so the two scanlines match pixel for pixel.
    if (mask.size() != image.size()) mask = mask.scaled(image.size());
    // White in the mask is empty, black is solid: the grey between is the edge.
    for (int y = 0; y < image.height(); ++y) {
        auto* px = reinterpret_cast<QRgb*>(image.scanLine(y));
        const auto* m = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            px[x] = qRgba(qRed(px[x]), qGreen(px[x]), qBlue(px[x]), 255 - qGray(m[x]));
    }
    // The image is kept premultiplied, the format QPainter draws fastest.
    return *masked_.insert(key, image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

void ChassisSideView::paintEvent(QPaintEvent*) {
    // Nothing is drawn until Show has given both art numbers above zero.
    if (wheelArt_ <= 0 || bodyArt_ <= 0) return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(QPoint(20, 65), kWheelArt), Masked(QStringLiteral("Alusta"), wheelArt_, kWheelArt));
    // The lift raises the body, so a lift of 5 puts its top at y 48.
    p.drawImage(QRect(QPoint(13, 53 - bodyLift_), kBodyArt), Masked(QStringLiteral("Kori"), bodyArt_, kBodyArt));
}

// Accepting the press makes Qt send the matching release to this widget.
void ChassisSideView::mousePressEvent(QMouseEvent* e) { e->accept(); }  // so the release comes back here

void ChassisSideView::mouseReleaseEvent(QMouseEvent* e) {
    // A click counts only when it is released inside, so dragging off the view cancels it.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) clicked_();
}

// ---------------------------------------------------------------------------
// The boost slider

OneMoveSlider::OneMoveSlider(Qt::Orientation orientation, std::function<void(int)> moved, QWidget* parent)
    : QSlider(orientation, parent), moved_(std::move(moved)) {
    // Keys and the wheel change the value with no button held: each step is a move of its own.
    connect(this, &QSlider::valueChanged, this, [this](int value) {
        // During a drag each step is swallowed here, and the release reports the move once.
        if (!held_) moved_(value);
    });
}

void OneMoveSlider::mousePressEvent(QMouseEvent* e) {
    // Only the first button down records the starting value, so a second button pressed mid-drag
    // does not reset it.
    if (!held_) {
        held_ = true;
        valueAtPress_ = value();
    }
    QSlider::mousePressEvent(e);
}

void OneMoveSlider::mouseReleaseEvent(QMouseEvent* e) {
    QSlider::mouseReleaseEvent(e);
    // A release while another button is still down keeps the drag going.
    if (!held_ || e->buttons() != Qt::NoButton) return;
    held_ = false;
    // A drag that ends where it began moved nothing.
    if (value() != valueAtPress_) moved_(value());
}

void OneMoveSlider::hideEvent(QHideEvent* e) {
    held_ = false;  // a release that never came must not hold the slider for good
    QSlider::hideEvent(e);
}

// ---------------------------------------------------------------------------
// The screen

AdjustmentsScreen::AdjustmentsScreen(const ScreenKit& kit, QWidget* parent) : GameScreen(kit, parent) {
    // The fixed size matches the 800 × 600 background, which paintEvent draws over the whole
    // rectangle, so Qt need not clear it first.
    setFixedSize(800, 600);
    setStyleSheet(ScreenSheet());
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Strong focus lets the screen take the Escape key.
    setFocusPolicy(Qt::StrongFocus);
    setWindowTitle(QStringLiteral("Autosi säädöt"));

    // --- chassis: the side view between the front and rear clearance sliders
    sideView_ = new ChassisSideView(pictures_, Act([this] { game_.Adjustments().Help(AdjustmentHelp::SideView); }), this);
    // The side view's click opens the side-view help.
    sideView_->setObjectName(QStringLiteral("Tausta"));
    sideView_->setGeometry(kSideView);
    // Position 1 is the highest body, so the sliders read like scroll bars: 1 at the top.
    frontClearanceSlider_ = AddSlider("säätö1", Qt::Vertical, kFrontSlider, 1, 30, &Adjustments::SetFrontClearance);
    // The clearance range is fixed at 1..30, and Sync repeats the same range.
    rearClearanceSlider_ = AddSlider("säätö2", Qt::Vertical, kRearSlider, 1, 30, &Adjustments::SetRearClearance);
    // Each read-out is centred under its slider: the front slider's centre x of 39 gives a box at
    // x 14..65. The caption below it is 2 pixels lower, 6 pixels wider on each side and 8 pixels
    // shorter.
    auto addClearance = [&](const char* name, const QRect& slider, const QString& end) {
        QRect box(QPoint(slider.center().x() - kClearanceReadout.width() / 2 + 1, kClearanceReadoutY),
                  kClearanceReadout);
        auto* label = AddLabel(this, QString(), box, 16, true, "readout");
        label->setObjectName(QString::fromUtf8(name));
        label->setAlignment(Qt::AlignCenter);
        label->setCursor(Qt::PointingHandCursor);
        // The filter routes clicks on the read-out to eventFilter, which opens that clearance's
        // help.
        label->installEventFilter(this);
        auto* caption = AddLabel(this, end, box.translated(0, box.height() + 2).adjusted(-6, 0, 6, -8), 11, false, "caption");
        caption->setAlignment(Qt::AlignCenter);
        return label;
    };
    frontClearance_ = addClearance("maavara1", kFrontSlider, QStringLiteral("Keula"));
    rearClearance_ = addClearance("maavara2", kRearSlider, QStringLiteral("Perä"));

    // --- tyre pressures: a column per axle, the read-out in the gap of its caption
    const int px = kPressurePanel.x() + kPanelInset;
    AddLabel(this, QStringLiteral("ILMANPAINE"), QRect(px, kPressurePanel.y() + 8, 356, 20), 15, true)
        ->setObjectName(QStringLiteral("PressureHeading"));
    // Each caption holds a run of spaces, and AddGapReadout places the bar read-out in that gap.
    auto addTyre = [&](int column, const char* captionName, const QString& caption, const char* readoutName,
                       const char* pictureName, const char* sliderName, void (Adjustments::*set)(int), QLabel*& readout,
                       QLabel*& picture) {
        const int x = px + column * kTyreColumnStep;
        auto* label = AddLabel(this, caption, QRect(x, kTyreCaptionY, kTyreColumnStep - 6, 20), 12, true);
        label->setObjectName(QString::fromUtf8(captionName));
        // The text before the first space, "Eturenkaat" or "Takarenkaat", marks where the gap
        // begins.
        readout = AddGapReadout(label, caption.left(caption.indexOf(QLatin1Char(' '))), 56);
        readout->setObjectName(QString::fromUtf8(readoutName));
        picture = new QLabel(this);
        picture->setObjectName(QString::fromUtf8(pictureName));
        picture->setGeometry(QRect(QPoint(x + 16, kTyrePictureY), kTyrePicture));
        picture->setAlignment(Qt::AlignCenter);
        // The pressure slider runs 0..7 beside the tyre picture, six pixels above it.
        return AddSlider(sliderName, Qt::Vertical, QRect(x + kTyreSliderX, kTyrePictureY - 6, 26, 102), 0, 7, set);
    };
    frontPressureSlider_ = addTyre(0, "FrontTyreCaption", QStringLiteral("Eturenkaat                  bar"), "Etupaine", "Eturengas",
                             "Etupainesäätö", &Adjustments::SetFrontPressure, frontPressure_, frontTyre_);
    rearPressureSlider_ = addTyre(1, "RearTyreCaption", QStringLiteral("Takarenkaat                bar"), "Takapaine",
                              "Takarengas", "Takapainesäätö", &Adjustments::SetRearPressure, rearPressure_, rearTyre_);

    // --- engine: gearing, ignition timing, boost
    const int ex = kEnginePanel.x() + kPanelInset;
    // With ex at 422, the read-outs start at x 656.
    const int readoutX = ex + kEngineSliderWidth + 14;
    auto engineRow = [&](int row, const QString& caption) {
        const int y = kEngineRowY + row * kEngineRowStep;
        AddLabel(this, caption, QRect(ex, y, 200, 14), 11, true, "caption");
        // The returned slider rectangle lies 16 pixels below the caption.
        return QRect(ex, y + 16, kEngineSliderWidth, 22);
    };
    gearSlider_ = AddSlider("Välitykset", Qt::Horizontal, engineRow(0, QStringLiteral("Välitykset")), 0, 4,
                            &Adjustments::SetGearSetting);
    // The gear read-out is 789 − 656 − 10 = 123 pixels wide.
    gearReadout_ = AddLabel(this, QString(), QRect(readoutX, kEngineRowY + 14, kEnginePanel.right() - readoutX - 10, 24), 14,
                        true, "readout");
    gearReadout_->setObjectName(QStringLiteral("Välitys"));
    gearReadout_->setAlignment(Qt::AlignCenter);
    ignitionSlider_ = AddSlider("jakaja", Qt::Horizontal, engineRow(1, QStringLiteral("Virranjakaja")), -6, 6,
                        &Adjustments::SetIgnitionTiming);
    ignitionSlider_->setToolTip(QStringLiteral("Virranjakajan säätö: Vasemmalle=Ennakkoon. Oikealle=Myöhäseen"));
    // The boost is set once per drag through OneMoveSlider rather than on each step, and it is
    // followed by Changed like the other sliders.
    boostSlider_ = new OneMoveSlider(
        Qt::Horizontal,
        [this](int value) {
            game_.Adjustments().SetBoost(value);
            Changed();
        },
        this);
    // The range 0..1 is only a start; Sync sets the real 0..BoostMax.
    PlaceSlider(boostSlider_, "bsäätö", engineRow(2, QStringLiteral("Ahtopaine")), 0, 1);
    // This is 262 + 84 + 14 = 360, the boost row's slider height.
    const int boostY = kEngineRowY + 2 * kEngineRowStep + 14;
    boostReadout_ = AddLabel(this, QString(), QRect(readoutX, boostY, 64, 24), 14, true, "readout");
    boostReadout_->setObjectName(QStringLiteral("bar"));
    boostReadout_->setAlignment(Qt::AlignCenter);
    AddLabel(this, QStringLiteral("Bar"), QRect(readoutX + 70, boostY, 50, 24), 14, true)
        ->setObjectName(QStringLiteral("BarUnit"));

    // --- nitrous: mixture, nozzle and the system check
    const int nx = kNitrousPanel.x() + kPanelInset;
    const int ny = kNitrousPanel.y();
    AddLabel(this, QStringLiteral("Ilokaasujärjestelmän Säädöt"), QRect(nx, ny + 4, 366, 20), 15, true)
        ->setObjectName(QStringLiteral("NitrousHeading"));
    auto nitrousRow = [&](int y, const char* captionName, const QString& caption, const QString& low,
                          const QString& high, const char* sliderName, int max, void (Adjustments::*set)(int)) {
        AddLabel(this, caption, QRect(nx, y, 200, 14), 11, true, "caption")->setObjectName(QString::fromUtf8(captionName));
        AddLabel(this, low, QRect(nx, y + 16, kNitrousSliderX - nx - 4, 22), 12, false);
        AddLabel(this, high, QRect(kNitrousSliderX + kNitrousSliderWidth + 6, y + 16, 60, 22), 12, false);
        return AddSlider(sliderName, Qt::Horizontal, QRect(kNitrousSliderX, y + 16, kNitrousSliderWidth, 22), 0,
                         max, set);
    };
    mixtureSlider_ = nitrousRow(ny + 26, "MixtureCaption", QStringLiteral("Kaasun seos"), QStringLiteral("Ilmaa"),
                       QStringLiteral("Kaasua"), "Seos", 3, &Adjustments::SetNitrousMixture);
    // The mixture read-out is a read-only line edit that takes no focus, at x 399 − 76 = 323.
    mixtureReadout_ = new QLineEdit(this);
    mixtureReadout_->setObjectName(QStringLiteral("MixtureReadout"));
    mixtureReadout_->setGeometry(kNitrousPanel.right() - 12 - 64, ny + 41, 64, 24);
    mixtureReadout_->setReadOnly(true);
    mixtureReadout_->setFocusPolicy(Qt::NoFocus);
    mixtureReadout_->setAlignment(Qt::AlignCenter);
    mixtureReadout_->setFont(style::Font(14, true));
    mixtureReadout_->setToolTip(QStringLiteral("Ilman suhde kaasuseokseen"));
    nozzleSlider_ = nitrousRow(ny + 68, "NozzleCaption", QStringLiteral("Suutinventtiili"), QStringLiteral("Kiinni"),
                         QStringLiteral("Auki"), "Suutin", 5, &Adjustments::SetNitrousNozzle);
    // The check's enabled state is left to Sync.
    nitrousCheck_ = AddActionButton(QStringLiteral("Tarkastuta järjestelmä 100 mk"), QRect(nx, ny + 112, 280, 28),
                                    [this] { game_.Adjustments().BuyNitrousCheck(); });
    nitrousCheck_->setObjectName(QStringLiteral("Ilovarmuus"));

    // --- gauges and the computer speed
    const int gx = kGaugePanel.x() + kPanelInset;
    const int gy = kGaugePanel.y();
    gaugeHeading_ = AddLabel(this, QStringLiteral("Mittaristo"), QRect(gx, gy + 4, 120, 20), 15, true);
    gaugeHeading_->setObjectName(QStringLiteral("GaugeHeading"));
    gaugeHeading_->setCursor(Qt::PointingHandCursor);
    // Clicking the heading opens the gauge help through eventFilter.
    gaugeHeading_->installEventFilter(this);
    digitalBox_ = AddCheck("DigitalGauge", QStringLiteral("Digitaali mittari"), QRect(gx, gy + 32, 180, 24),
                       &Adjustments::ClickDigitalGauge);
    analogueBox_ = AddCheck("AnalogueGauge", QStringLiteral("Analogi mittari"), QRect(gx, gy + 60, 180, 24),
                       &Adjustments::ClickAnalogueGauge);
    constantRevsBox_ = AddCheck("ConstantRevs", QStringLiteral("Vakio kierrokset"), QRect(gx, gy + 88, 180, 24),
                       &Adjustments::ClickConstantRevs);
    // 789 − 12 − 610 = 167.
    const int speedWidth = kGaugePanel.right() - 12 - kGaugeRightX;
    AddLabel(this, QStringLiteral("Tietokoneen nopeus"), QRect(kGaugeRightX, gy + 32, speedWidth, 14), 11, true, "caption");
    speedSlider_ = AddSlider("Nopeus", Qt::Horizontal, QRect(kGaugeRightX, gy + 48, speedWidth, 22), 0, 4,
                        &Adjustments::SetComputerSpeed);
    speedReadout_ = AddLabel(this, QString(), QRect(kGaugeRightX, gy + 78, speedWidth, 26), 14, true, "readout");
    speedReadout_->setObjectName(QStringLiteral("teksti"));
    speedReadout_->setAlignment(Qt::AlignCenter);
    speedReadout_->setToolTip(QStringLiteral("Tietokoneesi nopeus"));
    speedReadout_->setCursor(Qt::PointingHandCursor);
    speedReadout_->installEventFilter(this);

    info_ = AddActionButton(QStringLiteral("Info 5 mk"), kInfoButton, [this] { game_.Adjustments().Info(); });
    info_->setObjectName(QStringLiteral("InfoButton"));
    close_ = AddActionButton(QStringLiteral("Sulje"), kCloseButton, [this] { game_.Adjustments().Close(); });
    close_->setObjectName(QStringLiteral("CloseButton"));

    figures_ = new FigureChangeView(QStringLiteral("Lukemat nyt, suluissa muutos säätöjen avaamisesta"),
                                    FigureChangeView::Look::FiguresInRow, this);
    figures_->setObjectName(QStringLiteral("Lukemat"));
    figures_->setGeometry(kFigures);
    // The boost counts only once let go; while it is held the figures show what it would give.
    connect(boostSlider_, &QSlider::valueChanged, this, [this] {
        // Only a held slider needs this preview; any other change arrives through the setter and
        // Changed.
        if (boostSlider_->Held()) SyncFigures();
    });

    // The first Sync gives every widget the rules' values before the screen is shown.
    Sync();
}

void AdjustmentsScreen::PlaceSlider(QSlider* slider, const char* name, QRect geometry, int min, int max) {
    slider->setObjectName(QString::fromUtf8(name));
    slider->setGeometry(geometry);
    slider->setRange(min, max);
    // A page step of 1 makes a click on the groove move one notch.
    slider->setPageStep(1);
    slider->setCursor(Qt::PointingHandCursor);
    // Inverted vertical sliders put the minimum at the top, so clearance 1 and pressure 0 sit
    // uppermost.
    if (slider->orientation() == Qt::Vertical) slider->setInvertedAppearance(true);
}

QSlider* AdjustmentsScreen::AddSlider(const char* name, Qt::Orientation orientation, QRect geometry, int min, int max,
                                      void (Adjustments::*set)(int)) {
    auto* slider = new QSlider(orientation, this);
    PlaceSlider(slider, name, geometry, min, max);
    // Only the player's moves reach here: Sync blocks the signals while it sets the sliders.
    connect(slider, &QSlider::valueChanged, this, [this, set](int value) {
        (game_.Adjustments().*set)(value);
        Changed();
    });
    return slider;
}

// GaugeBox replaces QCheckBox's look; the click still goes through QCheckBox.
QCheckBox* AdjustmentsScreen::AddCheck(const char* name, const QString& text, QRect geometry, void (Adjustments::*click)()) {
    auto* box = new GaugeBox(text, this);
    box->setObjectName(QString::fromUtf8(name));
    box->setGeometry(geometry);
    box->setFont(style::Font(13, true));
    box->setCursor(Qt::PointingHandCursor);
    // The box has toggled itself; the rules toggle their own copy and may clear
    // the other boxes, and Sync then sets all three from the rules.
    connect(box, &QCheckBox::clicked, this, Act([this, click] { (game_.Adjustments().*click)(); }));
    return box;
}

QLabel* AdjustmentsScreen::AddGapReadout(QLabel* caption, const QString& before, int width) {
    const QFontMetrics metrics(caption->font());
    const QString text = caption->text();
    const int gapStart = metrics.horizontalAdvance(before);
    // The gap ends where the last word begins, after the last space. The read-out is centred
    // between that point and the end of the first word.
    const int gapEnd = metrics.horizontalAdvance(text.left(text.lastIndexOf(QLatin1Char(' ')) + 1));
    // With a gap from 80 to 200 and a width of 56, the read-out starts 112 pixels into the
    // caption.
    const int x = caption->x() + (gapStart + gapEnd - width) / 2;
    auto* readout = AddLabel(this, QString(), QRect(x, caption->y() - 2, width, caption->height() + 4), 14, true, "figure");
    readout->setAlignment(Qt::AlignCenter);
    return readout;
}

void AdjustmentsScreen::ShowTyre(QLabel* picture, int& shown, int slider) {
    // The slider is clamped into the picture table, and the stored number skips reloading when the
    // picture has not changed.
    const int n = kTyrePressurePictures[std::clamp(slider, 0, static_cast<int>(kTyrePressurePictures.size()) - 1)];
    if (n == shown) return;
    shown = n;
    picture->setPixmap(pictures_.Get(QStringLiteral("kuvat/alusta/Paine%1.png").arg(n), kTyrePicture));
}

void AdjustmentsScreen::Sync() {
    const AdjustmentSettings& a = game_.Adjustments().Settings();
    // The range is set before the value, so the value is not clamped to the old range. A boost of
    // 3 with the maximum rising from 1 would otherwise land on 1.
    auto setSlider = [](QSlider* s, int value, int min, int max, bool enabled) {
        if (s->minimum() != min || s->maximum() != max || s->value() != value) {
            const QSignalBlocker block(s);
            s->setRange(min, max);
            s->setValue(value);
        }
        // The enabled state is touched only when it differs, which avoids needless restyling.
        if (s->isEnabled() != enabled) s->setEnabled(enabled);
    };
    auto setChecked = [](QCheckBox* box, bool on) {
        if (box->isChecked() != on) {
            const QSignalBlocker block(box);
            box->setChecked(on);
        }
    };

    setSlider(frontClearanceSlider_, a.FrontClearanceSlider, 1, 30, a.ClearanceSlidersEnabled);
    setSlider(rearClearanceSlider_, a.RearClearanceSlider, 1, 30, a.ClearanceSlidersEnabled);
    SetText(frontClearance_, QString::number(a.FrontClearance()));
    SetText(rearClearance_, QString::number(a.RearClearance()));
    sideView_->Show(a.WheelArt, a.BodyArt, a.BodyLift);

    setSlider(frontPressureSlider_, a.FrontPressureSlider, 0, 7, true);
    setSlider(rearPressureSlider_, a.RearPressureSlider, 0, 7, true);
    SetText(frontPressure_, QString::fromStdString(a.FrontTyrePressure()));
    SetText(rearPressure_, QString::fromStdString(a.RearTyrePressure()));
    ShowTyre(frontTyre_, frontTyreShown_, a.FrontPressureSlider);
    ShowTyre(rearTyre_, rearTyreShown_, a.RearPressureSlider);

    setSlider(gearSlider_, a.GearSetting, 0, 4, a.GearSliderEnabled);
    SetText(gearReadout_, Entry(kGearReadouts, a.GearSetting));
    setSlider(ignitionSlider_, a.IgnitionTiming, -6, 6, true);
    // The slider and its read-out show the boost the car runs; while the
    // player holds the slider, its place is theirs until the release.
    if (!boostSlider_->Held())
        setSlider(boostSlider_, game_.Adjustments().BoostPosition(), 0, std::max(a.BoostMax, 0), true);
    SetText(boostReadout_, QString::fromStdString(game_.Adjustments().BoostReadout()));

    setSlider(mixtureSlider_, a.NitrousMixture, 0, 3, a.NitrousControlsEnabled);
    SetText(mixtureReadout_, Entry(kMixtureReadouts, a.NitrousMixture));
    setSlider(nozzleSlider_, a.NitrousNozzle, 0, 5, a.NitrousControlsEnabled);
    // The check can be bought only when the nitrous controls are open and a check is due.
    const bool checkOpen = a.NitrousControlsEnabled && a.NitrousCheckDue;
    if (nitrousCheck_->isEnabled() != checkOpen) nitrousCheck_->setEnabled(checkOpen);

    setChecked(digitalBox_, a.DigitalChecked);
    setChecked(analogueBox_, a.AnalogueChecked);
    setChecked(constantRevsBox_, a.ConstantRevs);
    setSlider(speedSlider_, a.SpeedSlider, 0, 4, true);
    SetText(speedReadout_, Entry(kSpeedReadouts, a.SpeedSlider));
    SyncFigures();
}

void AdjustmentsScreen::SyncFigures() {
    const CareerState& c = game_.Career();
    // Before the screen has been shown, the opening figures are the current ones, so no change is
    // shown.
    FigureChange change{openedKnown_ ? opened_ : FiguresOf(c), FiguresOf(c), {}};
    // While the slider is held, the after-figures come from a preview at the slider's value, not
    // from the car.
    if (boostSlider_->Held()) change.After = PreviewBoost(c, game_.Adjustments().Settings(), boostSlider_->value()).After;
    figures_->ShowChange(change);
}

void AdjustmentsScreen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // This covers the whole screen, as the opaque-paint attribute requires.
    p.drawPixmap(rect(), pictures_.Get(QStringLiteral("kuvat/säädöt.jpg"), QSize(800, 600)));
}

void AdjustmentsScreen::keyPressEvent(QKeyEvent* e) {
    // Escape leaves through the rules rather than closing the widget, and then reports the change.
    if (e->key() == Qt::Key_Escape) {
        game_.Adjustments().Leave();
        Changed();
        return;
    }
    GameScreen::keyPressEvent(e);
}

void AdjustmentsScreen::showEvent(QShowEvent* e) {
    // Opening has set the car up and worked out its figures: the changes count from here.
    opened_ = FiguresOf(game_.Career());
    openedKnown_ = true;
    SyncFigures();
    GameScreen::showEvent(e);
    setFocus(Qt::OtherFocusReason);  // so Escape reaches the screen straight away
}

void AdjustmentsScreen::hideEvent(QHideEvent* e) {
    // Forgetting the opening figures makes the next show take them afresh.
    openedKnown_ = false;
    GameScreen::hideEvent(e);
}

bool AdjustmentsScreen::eventFilter(QObject* watched, QEvent* event) {
    // A left release on one of the four help labels opens its topic and is consumed, while every
    // other event goes on to the base class.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        AdjustmentHelp topic;
        if (watched == frontClearance_)
            topic = AdjustmentHelp::FrontClearance;
        else if (watched == rearClearance_)
            topic = AdjustmentHelp::RearClearance;
        else if (watched == gaugeHeading_)
            topic = AdjustmentHelp::Gauges;
        else if (watched == speedReadout_)
            topic = AdjustmentHelp::ComputerSpeed;
        else
            return GameScreen::eventFilter(watched, event);
        game_.Adjustments().Help(topic);
        Changed();
        return true;
    }
    return GameScreen::eventFilter(watched, event);
}

}  // namespace kirivo::ui
