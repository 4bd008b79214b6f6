#include "ui/shell/start_screen.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSignalBlocker>
#include <algorithm>

#include "shell/start_screen.h"
#include "state/career_state.h"
#include "ui/shell/start_layout.h"
#include "ui/style.h"

namespace kirivo::ui {

using namespace start_layout;

namespace {

QString Text(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

constexpr int kPanelRadius = 6;
constexpr int kPanelAlpha = 217;  // the blue scene shows faintly through the panels
constexpr int kYearRowHeight = 24;
constexpr int kNotesInset = 16;
constexpr int kNotesGap = 24;

// The notes under the buttons. The game is shared freely, so the brand names
// need their word of explanation next to the warning.
const QString kWarningText = QStringLiteral(
    "Varoitus: Kirivo on peli. Älä kokeile kiihdytyskisoja yleisillä teillä – liikenteessä ajetaan aina "
    "sääntöjen mukaan.");
const QString kCreditsText = QStringLiteral("Ohjelmointi, grafiikka, äänet ja musiikki: Kirivon tekijät.");
const QString kSharingText = QStringLiteral(
    "Kirivoa saa jakaa ja kopioida vapaasti, kunhan se pysyy muuttamattomana. Oikeat automerkit esiintyvät "
    "pelissä vain niminä; pelillä ei ole mitään yhteyttä merkkien omistajiin.");

QString ScreenSheet() {
    return style::WidgetSheet() + QStringLiteral(
        "QLineEdit { font-size: 16px; }"
        "QListWidget { outline: none; }"
        "QListWidget::item { padding: 0px 6px; border: none; background: transparent; }"
        "QListWidget::item:hover { background: #283142; }"
        "QListWidget::item:selected { background: #f5a623; color: #14161c; }"
        "QListWidget:disabled, QLineEdit:disabled { color: #6b7385; }"
        "QScrollBar:horizontal { background: #10131a; border: 1px solid #3a4458; border-radius: 3px;"
        "  height: 22px; margin: 0px 22px; }"
        "QScrollBar::handle:horizontal { min-width: 40px; border-radius: 3px; border: 1px solid #6b4a12;"
        "  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffd27a, stop:1 #c77d0a); }"
        "QScrollBar::handle:horizontal:hover { border-color: #f0f0f0; }"
        "QScrollBar::handle:horizontal:disabled { background: #3a4458; border-color: #2e3646; }"
        "QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal { width: 20px; border: 1px solid #56637d;"
        "  border-radius: 3px; subcontrol-origin: margin;"
        "  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3a4458, stop:1 #232a38); }"
        "QScrollBar::add-line:horizontal { subcontrol-position: right; }"
        "QScrollBar::sub-line:horizontal { subcontrol-position: left; }"
        "QScrollBar::add-line:horizontal:hover, QScrollBar::sub-line:horizontal:hover { border-color: #f5a623; }"
        "QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal { background: none; }"
        "QPushButton:disabled { color: #6b7385; background: #232a38; border-color: #2e3646; }"
        "QPushButton#AloitaPeli { color: #14161c; border: 1px solid #ffd27a; border-radius: 6px;"
        "  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffc75a, stop:0.5 #f5a623, stop:1 #c77d0a); }"
        "QPushButton#AloitaPeli:hover { border-color: #f0f0f0; }"
        "QPushButton#AloitaPeli:pressed { background: #c77d0a; }"
        "QPushButton#AloitaPeli:disabled { color: #6b5a3a; border-color: #6b4a12;"
        "  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #7a5a26, stop:1 #5a3f12); }");
}

// A sound switch: a box with a tick and its caption, in the game's colours.
class SwitchBox : public QCheckBox {
public:
    SwitchBox(const QString& text, QWidget* parent) : QCheckBox(text, parent) {
        setAttribute(Qt::WA_Hover);
        setCursor(Qt::PointingHandCursor);
        setFont(style::Font(15, true));
    }

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF box(1.5, (height() - 18) / 2.0 + 0.5, 17, 17);
        const bool on = isChecked();
        const bool hot = underMouse() && isEnabled();
        p.setPen(QPen(on || hot ? style::kAmber : QColor(0x56, 0x63, 0x7d), 1));
        p.setBrush(on ? (isEnabled() ? style::kAmber : QColor(0x7a, 0x5a, 0x26)) : QColor(0x10, 0x13, 0x1a));
        p.drawRoundedRect(box, 3, 3);
        if (on) style::DrawTick(p, box);
        p.setFont(font());
        p.setPen(isEnabled() ? style::kText : style::kDim);
        p.drawText(QRect(28, 0, width() - 28, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
    }
};

// `Taso`: the style sheet draws the trough and the step buttons; the buttons' arrows are painted here.
class LevelScrollBar : public QScrollBar {
public:
    explicit LevelScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {}

protected:
    void paintEvent(QPaintEvent* e) override {
        QScrollBar::paintEvent(e);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        const double mid = height() / 2.0;
        auto arrow = [&](double centreX, double dir, bool open) {
            p.setBrush(open ? style::kText : style::kDim);
            const QPointF tip(centreX + dir * 4, mid);
            const QPointF points[] = {tip, QPointF(centreX - dir * 3, mid - 5), QPointF(centreX - dir * 3, mid + 5)};
            p.drawPolygon(points, 3);
        };
        arrow(kArrowWidth / 2.0, -1, isEnabled() && value() > minimum());
        arrow(width() - kArrowWidth / 2.0, 1, isEnabled() && value() < maximum());
    }

private:
    static constexpr int kArrowWidth = 22;
};

// `Lataa`: the loading picture, with the status line and the bar on it.
class LoadingPicture : public QWidget {
public:
    LoadingPicture(QPixmap picture, QWidget* parent) : QWidget(parent), picture_(std::move(picture)) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(rect(), picture_);
    }

private:
    QPixmap picture_;
};

// `Palkki`: the amber fill of the bar's trough, as wide as the loading has got.
class BarFill : public QWidget {
public:
    explicit BarFill(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TranslucentBackground); }

protected:
    void paintEvent(QPaintEvent*) override {
        if (width() < 2) return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient fill(0, 0, 0, height());
        fill.setColorAt(0, QColor(0xff, 0xd2, 0x7a));
        fill.setColorAt(0.45, style::kAmber);
        fill.setColorAt(1, QColor(0xb8, 0x6e, 0x08));
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 3, 3);
        // A light edge at the front makes the bar read as moving.
        p.setBrush(QColor(255, 240, 200, 150));
        p.drawRect(QRectF(width() - 3, 2, 2, height() - 4));
    }
};

void PaintPanel(QPainter& p, const QRect& r) {
    QColor fill = style::kPanel;
    fill.setAlpha(kPanelAlpha);
    p.setPen(QPen(style::kBorder, 1));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), kPanelRadius, kPanelRadius);
}

void PaintLogo(QPainter& p, const QRect& title) {
    QFont logoFont = style::Font(50, true);
    logoFont.setItalic(true);
    logoFont.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    const QString logo = QStringLiteral("KIRIVO");
    const QFontMetrics fm(logoFont);
    const int logoWidth = fm.horizontalAdvance(logo);
    const int x = title.x() + 70;
    const int baseline = title.y() + (title.height() + fm.ascent() - fm.descent()) / 2;

    // Speed streaks trailing behind the word, thinning out to the left.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        const int y = baseline - fm.ascent() / 2 - 14 + i * 9;
        const int len = 46 - i * 8 + (i % 2) * 14;
        QLinearGradient streak(x - len - 8, 0, x - 6, 0);
        streak.setColorAt(0, QColor(245, 166, 35, 0));
        streak.setColorAt(1, QColor(245, 166, 35, 200));
        p.setBrush(streak);
        p.drawRoundedRect(QRectF(x - len - 8 - i * 3, y, len, 3), 1.5, 1.5);
    }

    QPainterPath path;
    path.addText(x, baseline, logoFont, logo);
    // A dark drop shadow, then the amber face from light to deep.
    p.setBrush(QColor(0, 0, 0, 140));
    p.drawPath(path.translated(3, 3));
    QLinearGradient face(0, baseline - fm.ascent(), 0, baseline);
    face.setColorAt(0, QColor(0xff, 0xe0, 0x9a));
    face.setColorAt(0.5, style::kAmber);
    face.setColorAt(1, QColor(0xc7, 0x6a, 0x05));
    p.setBrush(face);
    p.setPen(QPen(QColor(0x6b, 0x3a, 0x05), 1));
    p.drawPath(path);

    // The screen's own caption beside the logo.
    p.setPen(style::kText);
    p.setFont(style::Font(22, true));
    const QRect caption(x + logoWidth + 36, title.y(), title.right() - (x + logoWidth + 36) - 16, title.height());
    p.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Uuden Duzudiduder aloitus"));
    p.setPen(QPen(style::kAmber, 2));
    p.drawLine(caption.left() - 18, title.y() + 16, caption.left() - 18, title.bottom() - 16);
}

}  // namespace

StartScreen::StartScreen(Game& game, Pictures& pictures, std::function<void()> changed, QWidget* parent)
    : QWidget(parent), game_(game), pictures_(pictures), changed_(std::move(changed)) {
    setFixedSize(800, 600);
    setStyleSheet(ScreenSheet());
    setAttribute(Qt::WA_OpaquePaintEvent);
    background_ = pictures_.Get(QStringLiteral("kuvat/sinitausta.jpg"), QSize(800, 600));

    // The player and the level.
    AddLabel(QStringLiteral("Nimesi"), kNameCaption, 13, true, "caption");
    nimi_ = new QLineEdit(this);
    nimi_->setObjectName(QStringLiteral("Nimi"));
    nimi_->setGeometry(kNameBox);
    nimi_->setMaxLength(kNameMaxLength);
    nimi_->setFont(style::Font(16, true));
    connect(nimi_, &QLineEdit::textEdited, this, [this](const QString& text) {
        game_.SetStartName(text.toStdString());
        changed_();
    });

    AddLabel(QStringLiteral("Vaikeustaso"), kLevelCaption, 13, true, "caption");
    taso_ = new LevelScrollBar(this);
    taso_->setObjectName(QStringLiteral("Taso"));
    taso_->setGeometry(kLevelBar);
    taso_->setRange(0, 2);
    taso_->setPageStep(1);
    taso_->setSingleStep(1);
    taso_->setCursor(Qt::PointingHandCursor);
    connect(taso_, &QScrollBar::valueChanged, this, [this](int level) {
        game_.SetStartLevel(level);
        changed_();
    });
    vaikeus_ = AddLabel(QString(), kLevelName, 14, true);
    vaikeus_->setObjectName(QStringLiteral("Vaikeus"));
    vaikeus_->setAlignment(Qt::AlignCenter);

    // The decade.
    AddLabel(QStringLiteral("Valitse vuosi"), kYearCaption, 13, true, "caption");
    vuosilista_ = new QListWidget(this);
    vuosilista_->setObjectName(QStringLiteral("Vuosilista"));
    vuosilista_->setGeometry(kYearList);
    vuosilista_->setFont(style::Font(15));
    vuosilista_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vuosilista_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vuosilista_->setCursor(Qt::PointingHandCursor);
    for (auto row : kStartYearRows) {
        auto* item = new QListWidgetItem(Text(row), vuosilista_);
        // The empty first row is a row like the others, not a sliver.
        item->setSizeHint(QSize(kYearList.width() - 4, kYearRowHeight));
    }
    connect(vuosilista_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        game_.ClickStartYearRow(vuosilista_->row(item));
        changed_();
    });
    // "Aloitusvuosi :         - luku", with the year in the gap on the line below.
    const QRect yearLine = kYearLine;
    AddLabel(QStringLiteral("Aloitusvuosi :"), QRect(yearLine.x(), yearLine.y(), yearLine.width(), 20), 14, true,
             "caption");
    vuosiluku_ = AddLabel(QString(), QRect(yearLine.x(), yearLine.y() + 22, 76, 36), 28, true, "figure");
    vuosiluku_->setObjectName(QStringLiteral("Vuosiluku"));
    vuosiluku_->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    auto* decade = AddLabel(QStringLiteral("- luku"), QRect(yearLine.x() + 82, yearLine.y() + 22, 88, 32), 16, true);
    decade->setAlignment(Qt::AlignLeft | Qt::AlignBottom);

    // Sound and music.
    AddLabel(QStringLiteral("Ääni ja musiikki asetukset"), kSoundCaption, 13, true, "caption");
    musiikit_ = new SwitchBox(QStringLiteral("Peli musiikit"), this);
    musiikit_->setObjectName(QStringLiteral("Musiikit"));
    musiikit_->setGeometry(kMusicBox);
    connect(musiikit_, &QCheckBox::clicked, this, [this](bool on) {
        game_.SetMusicOn(on);
        changed_();
    });
    tehosteet_ = new SwitchBox(QStringLiteral("Äänitehosteet"), this);
    tehosteet_->setObjectName(QStringLiteral("Tehosteet"));
    tehosteet_->setGeometry(kEffectsBox);
    connect(tehosteet_, &QCheckBox::clicked, this, [this](bool on) {
        game_.SetEffectsOn(on);
        changed_();
    });

    start_ = AddButton(QStringLiteral("Aloita peli"), "AloitaPeli", kStartButton, &Game::StartGame);
    start_->setFont(style::Font(22, true));
    open_ = AddButton(QStringLiteral("Avaa tilanne"), "AvaaTilanne", kOpenButton, &Game::StartOpenSaves);
    info_ = AddButton(QStringLiteral("Info"), "Info", kInfoButton, &Game::StartInfo);
    // The intro animation is not in the game yet; the button says so rather than doing something else.
    intro_ = AddButton(QStringLiteral("Intro"), "Intro", kIntroButton, nullptr);
    intro_->setEnabled(false);
    intro_->setToolTip(QStringLiteral("Intro tulee myöhemmin."));

    // The warning and credits at the left, the note on sharing and brand names at the right.
    const QRect notes = kNotesPanel.adjusted(kNotesInset, 12, -kNotesInset, -12);
    const int column = (notes.width() - kNotesGap) / 2;
    auto* warning = AddLabel(kWarningText + QStringLiteral("\n\n") + kCreditsText,
                             QRect(notes.x(), notes.y(), column, notes.height()), 13, false, "caption");
    warning->setWordWrap(true);
    warning->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* sharing = AddLabel(kSharingText, QRect(notes.x() + column + kNotesGap, notes.y(), column, notes.height()),
                             13, false, "caption");
    sharing->setWordWrap(true);
    sharing->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    controls_ = {nimi_, taso_, vuosilista_, musiikit_, tehosteet_, start_, open_, info_};

    // The loading panel lies over everything and is shown only while a career is set up.
    lataa_ = new LoadingPicture(pictures_.Get(QStringLiteral("kuvat/ladataan.jpg"), kLoadingPanel.size()), this);
    lataa_->setObjectName(QStringLiteral("Lataa"));
    lataa_->setGeometry(kLoadingPanel);
    status_ = new QLabel(lataa_);
    status_->setGeometry(kLoadingStatus);
    status_->setFont(style::Font(14, true));
    status_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    palkki_ = new BarFill(lataa_);
    palkki_->setObjectName(QStringLiteral("Palkki"));
    palkki_->setGeometry(kLoadingBar.x(), kLoadingBar.y(), 0, kLoadingBar.height());
    lataa_->hide();

    // Not one of the timers a message box pauses: no box opens while the bar runs.
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(kLoadingIntervalMs);
    connect(&timer_, &QTimer::timeout, this, [this] {
        game_.LoadingTick();
        changed_();
    });

    Sync();
}

QLabel* StartScreen::AddLabel(const QString& text, QRect geometry, int pixelSize, bool bold, const char* role) {
    auto* label = new QLabel(text, this);
    label->setGeometry(geometry);
    label->setFont(style::Font(pixelSize, bold));
    if (role) label->setProperty("role", QString::fromLatin1(role));
    return label;
}

QPushButton* StartScreen::AddButton(const QString& text, const char* name, QRect geometry, void (Game::*click)()) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(geometry);
    b->setFont(style::Font(14, true));
    b->setCursor(Qt::PointingHandCursor);
    if (click) {
        connect(b, &QPushButton::clicked, this, [this, click] {
            (game_.*click)();
            changed_();
        });
    }
    return b;
}

void StartScreen::Sync() {
    const StartScreenState& s = game_.Start;

    const QString name = QString::fromStdString(s.Name);
    if (nimi_->text() != name) nimi_->setText(name);

    const int level = std::clamp(s.Level, 0, 2);
    if (taso_->value() != level) {
        const QSignalBlocker block(taso_);
        taso_->setValue(level);
    }
    if (shownLevel_ != level) {
        shownLevel_ = level;
        vaikeus_->setText(Text(DifficultyName(level)));
        const QColor colour = QColor::fromRgb(static_cast<QRgb>(LevelColour(level)));
        vaikeus_->setStyleSheet(QStringLiteral("QLabel { color: #14161c; background: %1; border: 1px solid %2;"
                                               " border-radius: 4px; }")
                                    .arg(colour.name(), colour.darker(170).name()));
    }

    if (vuosilista_->currentRow() != s.YearRow) {
        const QSignalBlocker block(vuosilista_);
        if (s.YearRow >= 0 && s.YearRow < vuosilista_->count()) {
            vuosilista_->setCurrentRow(s.YearRow);
        } else {
            vuosilista_->setCurrentRow(-1);
            vuosilista_->clearSelection();
        }
    }
    const QString year = QString::number(s.Year);
    if (vuosiluku_->text() != year) vuosiluku_->setText(year);

    if (musiikit_->isChecked() != game_.Sound.MusicOn) musiikit_->setChecked(game_.Sound.MusicOn);
    if (tehosteet_->isChecked() != game_.Sound.EffectsOn) tehosteet_->setChecked(game_.Sound.EffectsOn);

    // The sequence cannot be interrupted, so nothing takes a click while it runs.
    const bool idle = !s.LoadingShown && !s.TimerRunning;
    for (QWidget* w : controls_) {
        if (w->isEnabled() != idle) w->setEnabled(idle);
    }

    lataa_->setVisible(s.LoadingShown);
    if (s.LoadingShown) lataa_->raise();
    const QString status = QString::fromStdString(s.LoadingStatus);
    if (status_->text() != status) status_->setText(status);
    const int ticks = std::clamp(s.Ticks, 0, kLoadingTickCount);
    const int barWidth = kLoadingBar.width() * ticks / kLoadingTickCount;
    if (palkki_->width() != barWidth) palkki_->resize(barWidth, kLoadingBar.height());

    if (s.TimerRunning && !timer_.isActive()) timer_.start();
    if (!s.TimerRunning && timer_.isActive()) timer_.stop();
}

void StartScreen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(rect(), background_);
    p.setRenderHint(QPainter::Antialiasing);
    for (const QRect& panel : {kTitle, kPlayerPanel, kYearPanel, kSoundPanel, kNotesPanel}) PaintPanel(p, panel);
    PaintLogo(p, kTitle);
    // A faint divider between the two columns of notes.
    p.setPen(QPen(QColor(0x3a, 0x44, 0x58, 180), 1));
    const int rule = kNotesPanel.x() + kNotesInset + (kNotesPanel.width() - 2 * kNotesInset - kNotesGap) / 2 +
                     kNotesGap / 2;
    p.drawLine(rule, kNotesPanel.y() + 14, rule, kNotesPanel.bottom() - 14);
}

}  // namespace kirivo::ui
