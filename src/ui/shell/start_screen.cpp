/*
 * Builds the start screen `Alku` from the rectangles in start_layout and keeps it in step with the
 * rules' start screen. Each control passes what the user does to game_.StartScreen() and then
 * calls Changed(). Sync reads StartScreenState and the sound settings back into the widgets,
 * blocking or avoiding signals so that setting a value does not echo back. While a career loads,
 * the loading panel is raised over everything and every control is disabled. paintEvent draws only
 * the background, the translucent panels, the logo and the notes' divider; the child widgets paint
 * themselves.
 */
#include "ui/shell/start_screen.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSignalBlocker>
#include <algorithm>

#include "shell/game_sound.h"
#include "shell/start_screen.h"
#include "state/career_state.h"
#include "ui/shell/start_layout.h"
#include "ui/storable_text_validator.h"
#include "ui/style.h"
#include "ui/widgets.h"

namespace kirivo::ui {

using namespace start_layout;

namespace {


constexpr int kPanelRadius = 6;
constexpr int kPanelAlpha = 217;  // the blue scene shows faintly through the panels
// Each row of the year list is this tall, so the empty first row gets the same height as the
// others.
constexpr int kYearRowHeight = 24;
// The constructor's two note columns and paintEvent's divider are both derived from kNotesInset
// and kNotesGap, so changing either one keeps the divider centred in the gap.
constexpr int kNotesInset = 16;
constexpr int kNotesGap = 24;

// The notes under the buttons. The game is shared freely, so the brand names
// need their word of explanation next to the warning.
const QString kWarningText = QStringLiteral(
    "Varoitus: Kirivo on peli. Älä kokeile kiihdytyskisoja yleisillä teillä – liikenteessä ajetaan aina "
    "sääntöjen mukaan.");
// Joined to the warning by a blank line in the left notes column.
const QString kCreditsText = QStringLiteral("Ohjelmointi, grafiikka, äänet ja musiikki: Kirivon tekijät.");
const QString kSharingText = QStringLiteral(
    "Kirivoa saa jakaa ja kopioida vapaasti, kunhan se pysyy muuttamattomana. Oikeat automerkit esiintyvät "
    "pelissä vain niminä; pelillä ei ole mitään yhteyttä merkkien omistajiin.");

// Appended after the shared widget sheet, so these rules win over shared rules of equal
// specificity. The scroll bar's 22 px side margins leave room for the step buttons, whose arrows
// LevelScrollBar paints at kArrowWidth. The #AloitaPeli rules match the object name the
// constructor passes for the start button.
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
    // WA_Hover gives the box paint events on entering and leaving, which paintEvent needs for its
    // underMouse highlight.
    SwitchBox(const QString& text, QWidget* parent) : QCheckBox(text, parent) {
        setAttribute(Qt::WA_Hover);
        setCursor(Qt::PointingHandCursor);
        setFont(style::Font(15, true));
    }

protected:
    // The whole widget takes the click, caption included, because paintEvent draws its own layout
    // rather than the style's.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // A 17 px box centred vertically; for a height of 24 it starts at y 3.5, and the half
        // pixels keep the 1 px pen sharp.
        const QRectF box(1.5, (height() - 18) / 2.0 + 0.5, 17, 17);
        const bool on = isChecked();
        const bool hot = underMouse() && isEnabled();
        p.setPen(QPen(on || hot ? style::kAmber : QColor(0x56, 0x63, 0x7d), 1));
        // A ticked box that is disabled keeps a dulled amber, so the setting stays readable while
        // loading.
        p.setBrush(on ? (isEnabled() ? style::kAmber : QColor(0x7a, 0x5a, 0x26)) : QColor(0x10, 0x13, 0x1a));
        p.drawRoundedRect(box, 3, 3);
        if (on) style::DrawTick(p, box);
        p.setFont(font());
        p.setPen(isEnabled() ? style::kText : style::kDim);
        // The caption starts at x 28, clear of the box, which ends at about 18.5.
        p.drawText(QRect(28, 0, width() - 28, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
    }
};

// `Taso`: the style sheet draws the trough and the step buttons; the buttons' arrows are painted here.
class LevelScrollBar : public QScrollBar {
public:
    explicit LevelScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {}

protected:
    void paintEvent(QPaintEvent* e) override {
        // The base class paints the trough, handle and step buttons from the style sheet first;
        // the arrows go on top.
        QScrollBar::paintEvent(e);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        const double mid = height() / 2.0;
        // Each arrow's tip lies 4 px toward `dir` from the centre and its base 3 px back, 10 px
        // tall.
        auto arrow = [&](double centreX, double dir, bool open) {
            p.setBrush(open ? style::kText : style::kDim);
            const QPointF tip(centreX + dir * 4, mid);
            const QPointF points[] = {tip, QPointF(centreX - dir * 3, mid - 5), QPointF(centreX - dir * 3, mid + 5)};
            p.drawPolygon(points, 3);
        };
        // An arrow is bright only when a step that way is possible; with the range 0 to 2, the
        // left arrow is dim at level 0.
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
        // The picture is scaled over the whole rectangle, so nothing below needs painting first.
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
    // A translucent background lets the trough show past the fill's rounded corners.
    explicit BarFill(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TranslucentBackground); }

protected:
    void paintEvent(QPaintEvent*) override {
        // At zero ticks Sync gives the fill a width of 0, and a width of 1 leaves no room for the
        // rounded shape.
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

// The rectangle is drawn half a pixel inside `r`, so the 1 px border falls on whole pixels within
// it.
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
    // Centres the letters' ascent above the baseline in the title; with an ascent of 50 and a
    // descent of 12 in the 70 px title at y 12, the baseline is 12 + (70 + 38) / 2 = 66.
    const int baseline = title.y() + (title.height() + fm.ascent() - fm.descent()) / 2;

    // Speed streaks trailing behind the word, thinning out to the left.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        const int y = baseline - fm.ascent() / 2 - 14 + i * 9;
        // The lengths run 46, 52, 30 and 36, so the streaks alternate long and short rather than
        // just shrinking.
        const int len = 46 - i * 8 + (i % 2) * 14;
        QLinearGradient streak(x - len - 8, 0, x - 6, 0);
        streak.setColorAt(0, QColor(245, 166, 35, 0));
        streak.setColorAt(1, QColor(245, 166, 35, 200));
        p.setBrush(streak);
        // Each streak also starts 3 px further left than the one above it, and its gradient fades
        // to transparent at the far end.
        p.drawRoundedRect(QRectF(x - len - 8 - i * 3, y, len, 3), 1.5, 1.5);
    }

    QPainterPath path;
    path.addText(x, baseline, logoFont, logo);
    // A dark drop shadow, then the amber face from light to deep.
    p.setBrush(QColor(0, 0, 0, 140));
    // The same path, offset by 3 px, is drawn first so that the face covers all of it but the
    // lower-right edge.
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
    // The caption begins 36 px right of the logo and stops 16 px short of the title panel's right
    // edge.
    const QRect caption(x + logoWidth + 36, title.y(), title.right() - (x + logoWidth + 36) - 16, title.height());
    p.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Uuden Duzudiduder aloitus"));
    p.setPen(QPen(style::kAmber, 2));
    // The amber rule sits 18 px left of the caption, between it and the logo.
    p.drawLine(caption.left() - 18, title.y() + 16, caption.left() - 18, title.bottom() - 16);
}

}  // namespace

StartScreen::StartScreen(const ScreenKit& kit, QWidget* parent) : GameScreen(kit, parent) {
    setFixedSize(800, 600);
    setStyleSheet(ScreenSheet());
    setAttribute(Qt::WA_OpaquePaintEvent);

    // The player and the level.
    AddLabel(this, QStringLiteral("Nimesi"), kNameCaption, 13, true, "caption");
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("Nimi"));
    name_->setGeometry(kNameBox);
    name_->setMaxLength(kNameMaxLength);
    name_->setFont(style::Font(16, true));
    name_->setValidator(new StorableTextValidator(name_));
    // textEdited fires only for the user's typing, not for Sync's SetText, so the rules' name is
    // never written back to them.
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
        game_.StartScreen().SetName(text.toStdString());
        Changed();
    });

    AddLabel(this, QStringLiteral("Vaikeustaso"), kLevelCaption, 13, true, "caption");
    levelBar_ = new LevelScrollBar(this);
    levelBar_->setObjectName(QStringLiteral("Taso"));
    levelBar_->setGeometry(kLevelBar);
    levelBar_->setRange(0, 2);
    levelBar_->setPageStep(1);
    levelBar_->setSingleStep(1);
    levelBar_->setCursor(Qt::PointingHandCursor);
    // valueChanged also fires on setValue, which is why Sync blocks this bar's signals when it
    // moves it.
    connect(levelBar_, &QScrollBar::valueChanged, this, [this](int level) {
        game_.StartScreen().SetLevel(level);
        Changed();
    });
    levelName_ = AddLabel(this, QString(), kLevelName, 14, true);
    levelName_->setObjectName(QStringLiteral("Vaikeus"));
    levelName_->setAlignment(Qt::AlignCenter);

    // The decade.
    AddLabel(this, QStringLiteral("Valitse vuosi"), kYearCaption, 13, true, "caption");
    yearList_ = new QListWidget(this);
    yearList_->setObjectName(QStringLiteral("Vuosilista"));
    yearList_->setGeometry(kYearList);
    yearList_->setFont(style::Font(15));
    yearList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    yearList_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    yearList_->setCursor(Qt::PointingHandCursor);
    // One item per kStartYearRows entry, in order; the clicked item's row index is what
    // ClickYearRow receives.
    for (auto row : kStartYearRows) {
        auto* item = new QListWidgetItem(Text(row), yearList_);
        // The empty first row is a row like the others, not a sliver.
        item->setSizeHint(QSize(kYearList.width() - 4, kYearRowHeight));
    }
    connect(yearList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        game_.StartScreen().ClickYearRow(yearList_->row(item));
        Changed();
    });
    // "Aloitusvuosi :         - luku", with the year in the gap on the line below.
    const QRect yearLine = kYearLine;
    AddLabel(this, QStringLiteral("Aloitusvuosi :"), QRect(yearLine.x(), yearLine.y(), yearLine.width(), 20), 14, true,
             "caption");
    // The year label is 76 px wide, and the "- luku" label starts 6 px after it at x + 82.
    year_ = AddLabel(this, QString(), QRect(yearLine.x(), yearLine.y() + 22, 76, 36), 28, true, "figure");
    year_->setObjectName(QStringLiteral("Vuosiluku"));
    year_->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    auto* decade = AddLabel(this, QStringLiteral("- luku"), QRect(yearLine.x() + 82, yearLine.y() + 22, 88, 32), 16, true);
    decade->setAlignment(Qt::AlignLeft | Qt::AlignBottom);

    // Sound and music.
    AddLabel(this, QStringLiteral("Ääni ja musiikki asetukset"), kSoundCaption, 13, true, "caption");
    musicBox_ = new SwitchBox(QStringLiteral("Peli musiikit"), this);
    musicBox_->setObjectName(QStringLiteral("Musiikit"));
    musicBox_->setGeometry(kMusicBox);
    // clicked, unlike toggled, is not emitted by setChecked, so Sync can set the box without a
    // call back into the rules.
    connect(musicBox_, &QCheckBox::clicked, this, [this](bool on) {
        game_.StartScreen().SetMusicOn(on);
        Changed();
    });
    effectsBox_ = new SwitchBox(QStringLiteral("Äänitehosteet"), this);
    effectsBox_->setObjectName(QStringLiteral("Tehosteet"));
    effectsBox_->setGeometry(kEffectsBox);
    connect(effectsBox_, &QCheckBox::clicked, this, [this](bool on) {
        game_.StartScreen().SetEffectsOn(on);
        Changed();
    });

    start_ = AddActionButton(QStringLiteral("Aloita peli"), kStartButton, [this] { game_.StartScreen().StartGame(); },
                             "AloitaPeli");
    start_->setFont(style::Font(22, true));
    open_ = AddActionButton(QStringLiteral("Avaa tilanne"), kOpenButton, [this] { game_.StartScreen().OpenSaves(); },
                            "AvaaTilanne");
    info_ = AddActionButton(QStringLiteral("Info"), kInfoButton, [this] { game_.StartScreen().Info(); }, "Info");
    intro_ = AddActionButton(QStringLiteral("Intro"), kIntroButton, [this] { game_.StartScreen().ShowIntro(); },
                             "Intro");

    // The warning and credits at the left, the note on sharing and brand names at the right.
    const QRect notes = kNotesPanel.adjusted(kNotesInset, 12, -kNotesInset, -12);
    // The notes area is 728 px wide after the insets, so each column is (728 - 24) / 2 = 352 px
    // and the second starts at x 412.
    const int column = (notes.width() - kNotesGap) / 2;
    auto* warning = AddLabel(this, kWarningText + QStringLiteral("\n\n") + kCreditsText,
                             QRect(notes.x(), notes.y(), column, notes.height()), 13, false, "caption");
    warning->setWordWrap(true);
    warning->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* sharing = AddLabel(this, kSharingText, QRect(notes.x() + column + kNotesGap, notes.y(), column, notes.height()),
                             13, false, "caption");
    sharing->setWordWrap(true);
    sharing->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Sync enables or disables exactly these widgets together.
    controls_ = {name_, levelBar_, yearList_, musicBox_, effectsBox_, start_, open_, info_, intro_};

    // The loading panel lies over everything and is shown only while a career is set up.
    loadingPanel_ = new LoadingPicture(pictures_.Get(QStringLiteral("kuvat/ladataan.jpg"), kLoadingPanel.size()), this);
    loadingPanel_->setObjectName(QStringLiteral("Lataa"));
    loadingPanel_->setGeometry(kLoadingPanel);
    status_ = new QLabel(loadingPanel_);
    status_->setGeometry(kLoadingStatus);
    status_->setFont(style::Font(14, true));
    status_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    loadingBar_ = new BarFill(loadingPanel_);
    loadingBar_->setObjectName(QStringLiteral("Palkki"));
    // The fill starts with no width; Sync sets its width from the loading ticks.
    loadingBar_->setGeometry(kLoadingBar.x(), kLoadingBar.y(), 0, kLoadingBar.height());
    loadingPanel_->hide();

    // A box opened by a loading step (a missing rival file) holds the bar, so no step runs twice.
    loadingTimer_ = &BindTimer(game_.StartScreen().State().LoadingTimer, Act([this] { game_.StartScreen().LoadingTick(); }),
                               Qt::PreciseTimer);

    // Runs once here so that the widgets show the rules' state before the first Changed().
    Sync();
}

void StartScreen::Sync() {
    const StartScreenState& s = game_.StartScreen().State();
    const SoundSettings& sound = game_.Sound().Settings();

    SetText(name_, QString::fromStdString(s.Name));

    // Kept inside the bar's range 0 to 2 so that an odd level from the rules cannot push the bar
    // or the name past their ends.
    const int level = std::clamp(s.Level, 0, 2);
    if (levelBar_->value() != level) {
        const QSignalBlocker block(levelBar_);
        levelBar_->setValue(level);
    }
    // The label's text and colours are rebuilt only when the level changes, not on every Sync.
    if (shownLevel_ != level) {
        shownLevel_ = level;
        levelName_->setText(Text(DifficultyName(level)));
        const QColor colour = QColor::fromRgb(static_cast<QRgb>(LevelColour(level)));
        levelName_->setStyleSheet(QStringLiteral("QLabel { color: #14161c; background: %1; border: 1px solid %2;"
                                               " border-radius: 4px; }")
                                    .arg(colour.name(), colour.darker(170).name()));
    }

    if (yearList_->currentRow() != s.YearRow) {
        const QSignalBlocker block(yearList_);
        // A row outside the list leaves nothing selected rather than keeping the old highlight.
        if (s.YearRow >= 0 && s.YearRow < yearList_->count()) {
            yearList_->setCurrentRow(s.YearRow);
        } else {
            yearList_->setCurrentRow(-1);
            yearList_->clearSelection();
        }
    }
    SetText(year_, QString::number(s.Year));

    // Compared first so a box that already matches is not touched.
    if (musicBox_->isChecked() != sound.MusicOn) musicBox_->setChecked(sound.MusicOn);
    if (effectsBox_->isChecked() != sound.EffectsOn) effectsBox_->setChecked(sound.EffectsOn);

    // The sequence cannot be interrupted, so nothing takes a click while it runs.
    const bool idle = !s.LoadingShown && !s.LoadingTimer.Running;
    for (QWidget* w : controls_) {
        if (w->isEnabled() != idle) w->setEnabled(idle);
    }

    loadingPanel_->setVisible(s.LoadingShown);
    if (s.LoadingShown) loadingPanel_->raise();
    SetText(status_, QString::fromStdString(s.LoadingStatus));
    const int ticks = std::clamp(s.Ticks, 0, kLoadingTickCount);
    // Multiplies before dividing so the fill grows in whole pixels; when Ticks is half of
    // kLoadingTickCount it is 176 of the trough's 352 px.
    const int barWidth = kLoadingBar.width() * ticks / kLoadingTickCount;
    if (loadingBar_->width() != barWidth) loadingBar_->resize(barWidth, kLoadingBar.height());
}

void StartScreen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The background fills the whole screen, which the opaque paint attribute set in the
    // constructor relies on.
    p.drawPixmap(rect(), pictures_.Get(QStringLiteral("kuvat/sinitausta.jpg"), QSize(800, 600)));
    p.setRenderHint(QPainter::Antialiasing);
    for (const QRect& panel : {kTitle, kPlayerPanel, kYearPanel, kSoundPanel, kNotesPanel}) PaintPanel(p, panel);
    PaintLogo(p, kTitle);
    // A faint divider between the two columns of notes.
    p.setPen(QPen(QColor(0x3a, 0x44, 0x58, 180), 1));
    // Works out to 20 + 16 + 352 + 12 = 400, the middle of the 24 px gap between the columns at
    // 388 and 412.
    const int rule = kNotesPanel.x() + kNotesInset + (kNotesPanel.width() - 2 * kNotesInset - kNotesGap) / 2 +
                     kNotesGap / 2;
    p.drawLine(rule, kNotesPanel.y() + 14, rule, kNotesPanel.bottom() - 14);
}

}  // namespace kirivo::ui
