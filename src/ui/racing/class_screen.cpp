/*
 * Builds the class competitions screen and keeps it in step with the rules' ClassScreenState. The
 * constructor lays five class rows over the hall picture, each with a trophy icon and a button,
 * and adds the chosen class's large trophy, its description, the fee and limit wells and four
 * action buttons. Each button calls straight into ClassCompetitions. Sync then reads the state and
 * touches a widget only when its value differs, caching which icon and which large trophy are
 * shown so pictures are not set again on every call.
 */
#include "ui/racing/class_screen.h"

#include <QPainter>
#include <QStyle>

#include "racing/bracket.h"
#include "ui/racing/class_layout.h"
#include "ui/style.h"
#include "ui/widgets.h"

namespace kirivo::ui {

using namespace class_layout;

namespace {

// The buttons' names: each class by its own name.
constexpr const char* kClassButtonNames[kClassCount] = {"PikkuautojenLuokka", "VapaastiHengittavat",
                                                        "HistoricLuokka", "Etuvetoiset", "Takavetoiset"};

// The rule keyed on the `chosen` property only takes effect because SetChosen repolishes the
// button after changing it; the `kuvaus` rule matches the object name given to the description box
// in the constructor.
QString ScreenSheet() {
    return style::WidgetSheet() + QStringLiteral(
        "QPushButton:disabled { color: #5c6475; background: #171b23; border-color: #272d3a; }"
        // The class being looked at stays lit.
        "QPushButton[chosen=\"true\"] { color: #f5a623; border: 2px solid #f5a623;"
        "  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4a4030, stop:1 #2a2418); }"
        // The way into the bracket is the one amber button.
        "QPushButton#Osallistu:enabled { color: #14161c; border-color: #ffd27a;"
        "  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffc24a, stop:1 #d9860f); }"
        "QPushButton#Osallistu:hover { border-color: #fff0c8; }"
        "QPlainTextEdit#kuvaus { color: #f0f0f0; background: transparent; border: none;"
        "  selection-background-color: #f5a623; selection-color: #14161c; }");
}

// Goes from the class index to its ClassInfoOf entry, then to that entry's trophy picture stem,
// giving a path such as kuvat/<stem>.png; the small icons and the large chosen trophy both load
// through it.
QString TrophyFile(int classIndex) {
    return QStringLiteral("kuvat/%1.png").arg(Text(TrophyPictureOf(ClassInfoOf(classIndex).Which)));
}

// A trophy still to be won: in grey, half in the dark of its niche.
QPixmap Greyed(const QPixmap& picture) {
    // Converted to ARGB32 so every scan line can be read and written as a plain QRgb array,
    // whatever format the picture was loaded in.
    QImage img = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // Darkens as well as greys, and fades the alpha too: a pixel of grey level 200 and
            // alpha 255 becomes level 140 and alpha 178, integer division dropping the half.
            const int grey = qGray(line[x]) * 7 / 10;
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) * 7 / 10);
        }
    }
    return QPixmap::fromImage(img);
}

void SetChosen(QPushButton* button, bool chosen) {
    // Returning early when nothing changed spares a repolish on every Sync.
    if (button->property("chosen").toBool() == chosen) return;
    button->setProperty("chosen", chosen);
    // The style sheet reads the property only when it is polished again.
    button->style()->unpolish(button);
    button->style()->polish(button);
}

}  // namespace

ClassScreen::ClassScreen(const ScreenKit& kit, QWidget* parent) : GameScreen(kit, parent) {
    setFixedSize(800, 600);
    setStyleSheet(ScreenSheet());
    // Qt does not clear the widget before painting, so paintEvent must cover all 800 × 600 pixels,
    // which the hall picture does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setWindowTitle(QStringLiteral("Osakilpailujen eri luokat"));

    ClassCompetitions& classes = game_.ClassCompetitions();
    for (int i = 0; i < kClassCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // Both pictures are made once here, so Sync only swaps between them. The scale keeps the
        // trophy's proportions inside 45 × 58.
        const QPixmap trophy =
            pictures_.Get(TrophyFile(i), kTrophyIcon).scaled(kTrophyIcon, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        wonIcons_[at] = trophy;
        openIcons_[at] = Greyed(trophy);
        icons_[at] = new QLabel(this);
        icons_[at]->setGeometry(class_layout::TrophyIcon(i));
        icons_[at]->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        icons_[at]->setObjectName(QStringLiteral("%1Pokaali").arg(QString::fromLatin1(kClassButtonNames[i])));
        classes_[at] = AddActionButton(Text(ClassInfoOf(i).Button), class_layout::ClassButton(i),
                                       [&classes, i] { classes.Choose(i); }, kClassButtonNames[i]);
    }

    chosenTrophy_ = new QLabel(this);
    chosenTrophy_->setObjectName(QStringLiteral("ValittuPokaali"));
    chosenTrophy_->setGeometry(kChosenTrophy);
    chosenTrophy_->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);

    description_ = new QPlainTextEdit(this);
    description_->setObjectName(QStringLiteral("kuvaus"));
    description_->setGeometry(kDescription.adjusted(6, 6, -6, -6));
    description_->setReadOnly(true);
    description_->setFocusPolicy(Qt::NoFocus);
    description_->setFrameShape(QFrame::NoFrame);
    description_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    description_->viewport()->setAutoFillBackground(false);
    description_->setFont(style::Font(15));

    auto addCaption = [this](const QString& text, QRect geometry) {
        AddLabel(this, text, geometry, 16, true, "caption")->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    };
    auto addFigure = [this](const char* name, QRect geometry) {
        // The well is inset 8 pixels on the left and 10 on the right, so the right-aligned figure
        // does not touch the well's edge.
        QLabel* figure = AddLabel(this, QString(), geometry.adjusted(8, 0, -10, 0), 20, true, "figure");
        figure->setObjectName(QString::fromLatin1(name));
        figure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return figure;
    };
    addCaption(QStringLiteral("Osallistumis maksu:"), kFeeCaption);
    fee_ = addFigure("maksaa", kFee);
    feeUnit_ = AddLabel(this, QStringLiteral("mk"), kFeeUnit, 15, true, "caption");
    addCaption(QStringLiteral("Hevosvoima rajoitus:"), kLimitCaption);
    limit_ = addFigure("hpraja", kLimit);
    limitUnit_ = AddLabel(this, QStringLiteral("hp"), kLimitUnit, 15, true, "caption");

    enter_ = AddActionButton(QStringLiteral("Osallistu"), kEnterButton, [&classes] { classes.Enter(); }, "Osallistu");
    enter_->setFont(style::Font(17, true));
    worldCup_ = AddActionButton(QStringLiteral("Maailma cup"), kWorldCupButton, [&classes] { classes.OpenWorldTour(); },
                                "MaailmaCup");
    info_ = AddActionButton(QStringLiteral("Info?"), kInfoButton, [&classes] { classes.Info(); }, "Info");
    leave_ = AddActionButton(QStringLiteral("Poistu"), kLeaveButton, [&classes] { classes.Close(); }, "Poistu");

    Sync();
}

void ClassScreen::Sync() {
    const ClassScreenState& s = game_.ClassCompetitions().State();
    for (int i = 0; i < kClassCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const bool open = s.ClassEnabled[at];
        if (classes_[at]->isEnabled() != open) classes_[at]->setEnabled(open);
        SetChosen(classes_[at], s.Chosen == i);
        // A class shut for good is a class won: its trophy shines in its niche.
        if (iconShown_[at] != (open ? 0 : 1)) {
            iconShown_[at] = open ? 0 : 1;
            icons_[at]->setPixmap(open ? openIcons_[at] : wonIcons_[at]);
        }
    }

    // A chosen class needs an index in 0..kClassCount-1 and a description. With Chosen at -1, or
    // with an empty description, there is no large trophy, the wells are empty and the units are
    // hidden.
    const bool chosen = s.Chosen >= 0 && s.Chosen < kClassCount && !s.Description.empty();
    const QString description = Text(s.Description);
    if (description_->toPlainText() != description) description_->setPlainText(description);
    const int trophy = chosen ? s.Chosen : -1;
    // chosenShown_ holds -1 when no trophy is shown, so the large picture is loaded and scaled
    // only when the choice changes.
    if (chosenShown_ != trophy) {
        chosenShown_ = trophy;
        chosenTrophy_->setPixmap(chosen ? pictures_.Get(TrophyFile(trophy), kChosenTrophy.size())
                                              .scaled(kChosenTrophy.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                        : QPixmap());
    }
    SetText(fee_, chosen ? QString::number(s.Fee) : QString());
    SetText(limit_, chosen ? QString::number(s.HorsepowerLimit) : QString());
    // The units stand beside a figure only.
    if (feeUnit_->isHidden() == chosen) feeUnit_->setVisible(chosen);
    if (limitUnit_->isHidden() == chosen) limitUnit_->setVisible(chosen);

    if (enter_->isEnabled() != s.EnterEnabled) enter_->setEnabled(s.EnterEnabled);
    if (worldCup_->isEnabled() != s.WorldCupEnabled) worldCup_->setEnabled(s.WorldCupEnabled);
}

void ClassScreen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, pictures_.Get(QStringLiteral("kuvat/osa.jpg"), QSize(800, 600)));
}

}  // namespace kirivo::ui
