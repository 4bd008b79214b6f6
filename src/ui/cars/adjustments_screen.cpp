#include "ui/cars/adjustments_screen.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSignalBlocker>
#include <algorithm>

#include "ui/cars/adjustments_layout.h"
#include "ui/style.h"

namespace kirivo::ui {

using namespace adjustments_layout;

namespace {

QString Text(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

template <typename Table>
QString Entry(const Table& table, int index) {
    return Text(table[std::clamp(index, 0, static_cast<int>(table.size()) - 1)]);
}

// Sliders and read-outs sit on the painted panels in the same colours as the
// rest of the game; the handle is amber so a setting reads at a glance.
QString ScreenSheet() {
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
    GaugeBox(const QString& text, QWidget* parent) : QCheckBox(text, parent) { setAttribute(Qt::WA_Hover); }

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF box(1.5, (height() - 16) / 2.0 + 0.5, 15, 15);
        const bool on = isChecked();
        p.setPen(QPen(on ? style::kAmber : (underMouse() && isEnabled() ? style::kAmber : QColor(0x56, 0x63, 0x7d)),
                      1));
        p.setBrush(on ? style::kAmber : QColor(0x10, 0x13, 0x1a));
        p.drawRoundedRect(box, 3, 3);
        if (on) style::DrawTick(p, box);
        p.setFont(font());
        p.setPen(isEnabled() ? style::kText : style::kDim);
        p.drawText(QRect(24, 0, width() - 24, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
    }
};

// Layout inside the panels. Each row of the engine panel is a small caption
// with its slider under it and the read-out at the right.
constexpr int kPanelInset = 12;
constexpr QRect kFrontSlider(27, 64, 26, 262);
constexpr QRect kRearSlider(352, 64, 26, 262);
constexpr int kClearanceReadoutY = 334;
constexpr QSize kClearanceReadout(52, 26);

constexpr int kTyreColumnStep = 186;
constexpr int kTyreCaptionY = 90;
constexpr int kTyrePictureY = 128;
constexpr int kTyreSliderX = 110;

constexpr int kEngineRowY = 262;
constexpr int kEngineRowStep = 42;
constexpr int kEngineSliderWidth = 220;

constexpr int kNitrousSliderX = 70;
constexpr int kNitrousSliderWidth = 170;

constexpr int kGaugeRightX = 610;

}  // namespace

// ---------------------------------------------------------------------------
// The side view

ChassisSideView::ChassisSideView(Pictures& pictures, std::function<void()> clicked, QWidget* parent)
    : QWidget(parent), pictures_(pictures), clicked_(std::move(clicked)) {
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::PointingHandCursor);
}

void ChassisSideView::Show(int wheelArt, int bodyArt, int bodyLift) {
    if (wheelArt == wheelArt_ && bodyArt == bodyArt_ && bodyLift == bodyLift_) return;
    wheelArt_ = wheelArt;
    bodyArt_ = bodyArt;
    bodyLift_ = bodyLift;
    update();
}

const QImage& ChassisSideView::Masked(const QString& stem, int art, QSize size) {
    const QString key = stem + QString::number(art);
    auto it = masked_.find(key);
    if (it != masked_.end()) return *it;

    QImage image = pictures_.Get(QStringLiteral("kuvat/alusta/%1%2.png").arg(stem).arg(art + 1), size)
                       .toImage()
                       .convertToFormat(QImage::Format_ARGB32);
    QImage mask = pictures_.Get(QStringLiteral("kuvat/alusta/%1%2.png").arg(stem).arg(art), size)
                      .toImage()
                      .convertToFormat(QImage::Format_RGB32);
    if (mask.size() != image.size()) mask = mask.scaled(image.size());
    // White in the mask is empty, black is solid: the grey between is the edge.
    for (int y = 0; y < image.height(); ++y) {
        auto* px = reinterpret_cast<QRgb*>(image.scanLine(y));
        const auto* m = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            px[x] = qRgba(qRed(px[x]), qGreen(px[x]), qBlue(px[x]), 255 - qGray(m[x]));
    }
    return *masked_.insert(key, image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

void ChassisSideView::paintEvent(QPaintEvent*) {
    if (wheelArt_ <= 0 || bodyArt_ <= 0) return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(QPoint(20, 65), kWheelArt), Masked(QStringLiteral("Alusta"), wheelArt_, kWheelArt));
    p.drawImage(QRect(QPoint(13, 53 - bodyLift_), kBodyArt), Masked(QStringLiteral("Kori"), bodyArt_, kBodyArt));
}

void ChassisSideView::mousePressEvent(QMouseEvent* e) { e->accept(); }  // so the release comes back here

void ChassisSideView::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) clicked_();
}

// ---------------------------------------------------------------------------
// The screen

AdjustmentsScreen::AdjustmentsScreen(Game& game, Pictures& pictures, std::function<void()> changed, QWidget* parent)
    : QWidget(parent), game_(game), pictures_(pictures), changed_(std::move(changed)) {
    setFixedSize(800, 600);
    setStyleSheet(ScreenSheet());
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setWindowTitle(QStringLiteral("Autosi säädöt"));
    background_ = pictures_.Get(QStringLiteral("kuvat/säädöt.jpg"), QSize(800, 600));

    // --- chassis: the side view between the front and rear clearance sliders
    tausta_ = new ChassisSideView(pictures_, [this] {
        game_.AdjustmentsHelp(AdjustmentHelp::SideView);
        changed_();
    }, this);
    tausta_->setObjectName(QStringLiteral("Tausta"));
    tausta_->setGeometry(kSideView);
    // Position 1 is the highest body, so the sliders read like scroll bars: 1 at the top.
    saato1_ = AddSlider("säätö1", Qt::Vertical, kFrontSlider, 1, 30, &Game::SetFrontClearance);
    saato2_ = AddSlider("säätö2", Qt::Vertical, kRearSlider, 1, 30, &Game::SetRearClearance);
    auto addClearance = [&](const char* name, const QRect& slider, const QString& end) {
        QRect box(QPoint(slider.center().x() - kClearanceReadout.width() / 2 + 1, kClearanceReadoutY),
                  kClearanceReadout);
        auto* label = AddLabel(QString(), box, 16, true, "readout");
        label->setObjectName(QString::fromUtf8(name));
        label->setAlignment(Qt::AlignCenter);
        label->setCursor(Qt::PointingHandCursor);
        label->installEventFilter(this);
        auto* caption = AddLabel(end, box.translated(0, box.height() + 2).adjusted(-6, 0, 6, -8), 11, false, "caption");
        caption->setAlignment(Qt::AlignCenter);
        return label;
    };
    maavara1_ = addClearance("maavara1", kFrontSlider, QStringLiteral("Keula"));
    maavara2_ = addClearance("maavara2", kRearSlider, QStringLiteral("Perä"));

    // --- tyre pressures: a column per axle, the read-out in the gap of its caption
    const int px = kPressurePanel.x() + kPanelInset;
    AddLabel(QStringLiteral("ILMANPAINE"), QRect(px, kPressurePanel.y() + 8, 356, 20), 15, true)
        ->setObjectName(QStringLiteral("Label10"));
    auto addTyre = [&](int column, const char* captionName, const QString& caption, const char* readoutName,
                       const char* pictureName, const char* sliderName, void (Game::*set)(int), QLabel*& readout,
                       QLabel*& picture) {
        const int x = px + column * kTyreColumnStep;
        auto* label = AddLabel(caption, QRect(x, kTyreCaptionY, kTyreColumnStep - 6, 20), 12, true);
        label->setObjectName(QString::fromUtf8(captionName));
        readout = AddGapReadout(label, caption.left(caption.indexOf(QLatin1Char(' '))), 56);
        readout->setObjectName(QString::fromUtf8(readoutName));
        picture = new QLabel(this);
        picture->setObjectName(QString::fromUtf8(pictureName));
        picture->setGeometry(QRect(QPoint(x + 16, kTyrePictureY), kTyrePicture));
        picture->setAlignment(Qt::AlignCenter);
        return AddSlider(sliderName, Qt::Vertical, QRect(x + kTyreSliderX, kTyrePictureY - 6, 26, 102), 0, 7, set);
    };
    etupaineSaato_ = addTyre(0, "Label11", QStringLiteral("Eturenkaat                  bar"), "Etupaine", "Eturengas",
                             "Etupainesäätö", &Game::SetFrontPressure, etupaine_, eturengas_);
    takapaineSaato_ = addTyre(1, "Label12", QStringLiteral("Takarenkaat                bar"), "Takapaine",
                              "Takarengas", "Takapainesäätö", &Game::SetRearPressure, takapaine_, takarengas_);

    // --- engine: gearing, ignition timing, boost
    const int ex = kEnginePanel.x() + kPanelInset;
    const int readoutX = ex + kEngineSliderWidth + 14;
    auto engineRow = [&](int row, const QString& caption) {
        const int y = kEngineRowY + row * kEngineRowStep;
        AddLabel(caption, QRect(ex, y, 200, 14), 11, true, "caption");
        return QRect(ex, y + 16, kEngineSliderWidth, 22);
    };
    valitykset_ = AddSlider("Välitykset", Qt::Horizontal, engineRow(0, QStringLiteral("Välitykset")), 0, 4,
                            &Game::SetGearSetting);
    valitys_ = AddLabel(QString(), QRect(readoutX, kEngineRowY + 14, kEnginePanel.right() - readoutX - 10, 24), 14,
                        true, "readout");
    valitys_->setObjectName(QStringLiteral("Välitys"));
    valitys_->setAlignment(Qt::AlignCenter);
    jakaja_ = AddSlider("jakaja", Qt::Horizontal, engineRow(1, QStringLiteral("Virranjakaja")), -6, 6,
                        &Game::SetIgnitionTiming);
    jakaja_->setToolTip(QStringLiteral("Virranjakajan säätö: Vasemmalle=Ennakkoon. Oikealle=Myöhäseen"));
    bsaato_ = AddSlider("bsäätö", Qt::Horizontal, engineRow(2, QStringLiteral("Ahtopaine")), 0, 1, &Game::SetBoost);
    const int boostY = kEngineRowY + 2 * kEngineRowStep + 14;
    bar_ = AddLabel(QString(), QRect(readoutX, boostY, 64, 24), 14, true, "readout");
    bar_->setObjectName(QStringLiteral("bar"));
    bar_->setAlignment(Qt::AlignCenter);
    AddLabel(QStringLiteral("Bar"), QRect(readoutX + 70, boostY, 50, 24), 14, true)
        ->setObjectName(QStringLiteral("Label6"));

    // --- nitrous: mixture, nozzle and the system check
    const int nx = kNitrousPanel.x() + kPanelInset;
    const int ny = kNitrousPanel.y();
    AddLabel(QStringLiteral("Ilokaasujärjestelmän Säädöt"), QRect(nx, ny + 4, 366, 20), 15, true)
        ->setObjectName(QStringLiteral("Label1"));
    auto nitrousRow = [&](int y, const char* captionName, const QString& caption, const QString& low,
                          const QString& high, const char* sliderName, int max, void (Game::*set)(int)) {
        AddLabel(caption, QRect(nx, y, 200, 14), 11, true, "caption")->setObjectName(QString::fromUtf8(captionName));
        AddLabel(low, QRect(nx, y + 16, kNitrousSliderX - nx - 4, 22), 12, false);
        AddLabel(high, QRect(kNitrousSliderX + kNitrousSliderWidth + 6, y + 16, 60, 22), 12, false);
        return AddSlider(sliderName, Qt::Horizontal, QRect(kNitrousSliderX, y + 16, kNitrousSliderWidth, 22), 0,
                         max, set);
    };
    seos_ = nitrousRow(ny + 26, "Label2", QStringLiteral("Kaasun seos"), QStringLiteral("Ilmaa"),
                       QStringLiteral("Kaasua"), "Seos", 3, &Game::SetNitrousMixture);
    text1_ = new QLineEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setGeometry(kNitrousPanel.right() - 12 - 64, ny + 41, 64, 24);
    text1_->setReadOnly(true);
    text1_->setFocusPolicy(Qt::NoFocus);
    text1_->setAlignment(Qt::AlignCenter);
    text1_->setFont(style::Font(14, true));
    text1_->setToolTip(QStringLiteral("Ilman suhde kaasuseokseen"));
    suutin_ = nitrousRow(ny + 68, "Label5", QStringLiteral("Suutinventtiili"), QStringLiteral("Kiinni"),
                         QStringLiteral("Auki"), "Suutin", 5, &Game::SetNitrousNozzle);
    ilovarmuus_ = AddButton(QStringLiteral("Tarkastuta järjestelmä 100 mk"), QRect(nx, ny + 112, 280, 28), [this] {
        game_.BuyNitrousCheck();
    });
    ilovarmuus_->setObjectName(QStringLiteral("Ilovarmuus"));

    // --- gauges and the computer speed
    const int gx = kGaugePanel.x() + kPanelInset;
    const int gy = kGaugePanel.y();
    label9_ = AddLabel(QStringLiteral("Mittaristo"), QRect(gx, gy + 4, 120, 20), 15, true);
    label9_->setObjectName(QStringLiteral("Label9"));
    label9_->setCursor(Qt::PointingHandCursor);
    label9_->installEventFilter(this);
    check1_ = AddCheck("Check1", QStringLiteral("Digitaali mittari"), QRect(gx, gy + 32, 180, 24),
                       &Game::ClickDigitalGauge);
    check2_ = AddCheck("Check2", QStringLiteral("Analogi mittari"), QRect(gx, gy + 60, 180, 24),
                       &Game::ClickAnalogueGauge);
    check3_ = AddCheck("Check3", QStringLiteral("Vakio kierrokset"), QRect(gx, gy + 88, 180, 24),
                       &Game::ClickConstantRevs);
    const int speedWidth = kGaugePanel.right() - 12 - kGaugeRightX;
    AddLabel(QStringLiteral("Tietokoneen nopeus"), QRect(kGaugeRightX, gy + 32, speedWidth, 14), 11, true, "caption");
    nopeus_ = AddSlider("Nopeus", Qt::Horizontal, QRect(kGaugeRightX, gy + 48, speedWidth, 22), 0, 4,
                        &Game::SetComputerSpeed);
    teksti_ = AddLabel(QString(), QRect(kGaugeRightX, gy + 78, speedWidth, 26), 14, true, "readout");
    teksti_->setObjectName(QStringLiteral("teksti"));
    teksti_->setAlignment(Qt::AlignCenter);
    teksti_->setToolTip(QStringLiteral("Tietokoneesi nopeus"));
    teksti_->setCursor(Qt::PointingHandCursor);
    teksti_->installEventFilter(this);

    info_ = AddButton(QStringLiteral("Info 5 mk"), kInfoButton, [this] { game_.AdjustmentsInfo(); });
    info_->setObjectName(QStringLiteral("Command30"));
    close_ = AddButton(QStringLiteral("Sulje"), kCloseButton, [this] { game_.CloseAdjustments(); });
    close_->setObjectName(QStringLiteral("Command1"));

    Sync();
}

QLabel* AdjustmentsScreen::AddLabel(const QString& text, QRect geometry, int pixelSize, bool bold, const char* role) {
    auto* label = new QLabel(text, this);
    label->setGeometry(geometry);
    label->setFont(style::Font(pixelSize, bold));
    if (role) label->setProperty("role", QString::fromLatin1(role));
    return label;
}

QSlider* AdjustmentsScreen::AddSlider(const char* name, Qt::Orientation orientation, QRect geometry, int min, int max,
                                      void (Game::*set)(int)) {
    auto* slider = new QSlider(orientation, this);
    slider->setObjectName(QString::fromUtf8(name));
    slider->setGeometry(geometry);
    slider->setRange(min, max);
    slider->setPageStep(1);
    slider->setCursor(Qt::PointingHandCursor);
    if (orientation == Qt::Vertical) slider->setInvertedAppearance(true);
    // Only the player's moves reach here: Sync blocks the signals while it sets the sliders.
    connect(slider, &QSlider::valueChanged, this, [this, set](int value) {
        (game_.*set)(value);
        changed_();
    });
    return slider;
}

QPushButton* AdjustmentsScreen::AddButton(const QString& text, QRect geometry, std::function<void()> action) {
    auto* b = new QPushButton(text, this);
    b->setGeometry(geometry);
    b->setFont(style::Font(14, true));
    b->setCursor(Qt::PointingHandCursor);
    connect(b, &QPushButton::clicked, this, [this, action = std::move(action)] {
        action();
        changed_();
    });
    return b;
}

QCheckBox* AdjustmentsScreen::AddCheck(const char* name, const QString& text, QRect geometry, void (Game::*click)()) {
    auto* box = new GaugeBox(text, this);
    box->setObjectName(QString::fromUtf8(name));
    box->setGeometry(geometry);
    box->setFont(style::Font(13, true));
    box->setCursor(Qt::PointingHandCursor);
    // The box has toggled itself; the rules toggle their own copy and may clear
    // the other boxes, and Sync then sets all three from the rules.
    connect(box, &QCheckBox::clicked, this, [this, click] {
        (game_.*click)();
        changed_();
    });
    return box;
}

QLabel* AdjustmentsScreen::AddGapReadout(QLabel* caption, const QString& before, int width) {
    const QFontMetrics metrics(caption->font());
    const QString text = caption->text();
    const int gapStart = metrics.horizontalAdvance(before);
    const int gapEnd = metrics.horizontalAdvance(text.left(text.lastIndexOf(QLatin1Char(' ')) + 1));
    const int x = caption->x() + (gapStart + gapEnd - width) / 2;
    auto* readout = AddLabel(QString(), QRect(x, caption->y() - 2, width, caption->height() + 4), 14, true, "figure");
    readout->setAlignment(Qt::AlignCenter);
    return readout;
}

void AdjustmentsScreen::ShowTyre(QLabel* picture, int& shown, int slider) {
    const int n = kTyrePressurePictures[std::clamp(slider, 0, static_cast<int>(kTyrePressurePictures.size()) - 1)];
    if (n == shown) return;
    shown = n;
    picture->setPixmap(pictures_.Get(QStringLiteral("kuvat/alusta/Paine%1.png").arg(n), kTyrePicture));
}

void AdjustmentsScreen::Sync() {
    const auto& a = game_.Adjustments;
    auto setText = [](auto* w, const QString& text) {
        if (w->text() != text) w->setText(text);
    };
    auto setSlider = [](QSlider* s, int value, int min, int max, bool enabled) {
        if (s->minimum() != min || s->maximum() != max || s->value() != value) {
            const QSignalBlocker block(s);
            s->setRange(min, max);
            s->setValue(value);
        }
        if (s->isEnabled() != enabled) s->setEnabled(enabled);
    };
    auto setChecked = [](QCheckBox* box, bool on) {
        if (box->isChecked() != on) {
            const QSignalBlocker block(box);
            box->setChecked(on);
        }
    };

    setSlider(saato1_, a.FrontClearanceSlider, 1, 30, a.ClearanceSlidersEnabled);
    setSlider(saato2_, a.RearClearanceSlider, 1, 30, a.ClearanceSlidersEnabled);
    setText(maavara1_, QString::number(a.FrontClearance()));
    setText(maavara2_, QString::number(a.RearClearance()));
    tausta_->Show(a.WheelArt, a.BodyArt, a.BodyLift);

    setSlider(etupaineSaato_, a.FrontPressureSlider, 0, 7, true);
    setSlider(takapaineSaato_, a.RearPressureSlider, 0, 7, true);
    setText(etupaine_, QString::fromStdString(a.FrontTyrePressure()));
    setText(takapaine_, QString::fromStdString(a.RearTyrePressure()));
    ShowTyre(eturengas_, frontTyreShown_, a.FrontPressureSlider);
    ShowTyre(takarengas_, rearTyreShown_, a.RearPressureSlider);

    setSlider(valitykset_, a.GearSetting, 0, 4, a.GearSliderEnabled);
    setText(valitys_, Entry(kGearReadouts, a.GearSetting));
    setSlider(jakaja_, a.IgnitionTiming, -6, 6, true);
    setSlider(bsaato_, a.BoostSlider, 0, std::max(a.BoostMax, 0), true);
    setText(bar_, QString::fromStdString(a.BoostReadout));

    setSlider(seos_, a.NitrousMixture, 0, 3, a.NitrousControlsEnabled);
    setText(text1_, Entry(kMixtureReadouts, a.NitrousMixture));
    setSlider(suutin_, a.NitrousNozzle, 0, 5, a.NitrousControlsEnabled);
    const bool checkOpen = a.NitrousControlsEnabled && a.NitrousCheckDue;
    if (ilovarmuus_->isEnabled() != checkOpen) ilovarmuus_->setEnabled(checkOpen);

    setChecked(check1_, a.DigitalChecked);
    setChecked(check2_, a.AnalogueChecked);
    setChecked(check3_, a.ConstantRevs);
    setSlider(nopeus_, a.SpeedSlider, 0, 4, true);
    setText(teksti_, Entry(kSpeedReadouts, a.SpeedSlider));
}

void AdjustmentsScreen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(rect(), background_);
}

void AdjustmentsScreen::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        game_.LeaveAdjustments();
        changed_();
        return;
    }
    QWidget::keyPressEvent(e);
}

void AdjustmentsScreen::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    setFocus(Qt::OtherFocusReason);  // so Escape reaches the screen straight away
}

bool AdjustmentsScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        AdjustmentHelp topic;
        if (watched == maavara1_)
            topic = AdjustmentHelp::FrontClearance;
        else if (watched == maavara2_)
            topic = AdjustmentHelp::RearClearance;
        else if (watched == label9_)
            topic = AdjustmentHelp::Gauges;
        else if (watched == teksti_)
            topic = AdjustmentHelp::ComputerSpeed;
        else
            return QWidget::eventFilter(watched, event);
        game_.AdjustmentsHelp(topic);
        changed_();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace kirivo::ui
