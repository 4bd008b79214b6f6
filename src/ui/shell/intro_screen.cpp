#include "ui/shell/intro_screen.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>

#include "game/shell/intro.h"
#include "ui/widgets.h"

namespace kirivo::ui {
namespace {

constexpr QSize kScreenSize(800, 600);
constexpr QSize kCornerSize(kCornerPictureSize, kCornerPictureSize);
// The slogans are large, bold and serif, so they read as a film's titles
// rather than as the game's menus. The longest of them still ends inside the
// screen when printed from x 250.
constexpr int kSloganPixelSize = 36;

QColor ColourOf(const FadeColour& c) { return QColor(c.Red, c.Green, c.Blue); }

}  // namespace

IntroScreen::IntroScreen(const ScreenKit& kit, QWidget* parent) : GameScreen(kit, parent) {
    setFixedSize(kScreenSize);
    move(0, 0);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Any key ends the intro, so the screen takes the keys while it shows.
    setFocusPolicy(Qt::StrongFocus);

    sloganFont_ = QFont(QStringLiteral("DejaVu Serif"));
    sloganFont_.setStyleHint(QFont::Serif);
    sloganFont_.setPixelSize(kSloganPixelSize);
    sloganFont_.setBold(true);

    Intro& intro = game_.Intro();
    slideTimer_ = &BindTimer(intro.State().SlideTimer, Act([&intro] { intro.SlideTick(); }), Qt::PreciseTimer);
    cornerTimer_ = &BindTimer(intro.State().CornerTimer, Act([&intro] { intro.CornerTick(); }));
    // A fade steps every millisecond; each step repaints only the slogan.
    fadeTimer_ = &BindTimer(intro.State().FadeTimer, [this] { FadeStep(); }, Qt::PreciseTimer);
    leaveTimer_ = &BindTimer(intro.State().LeaveTimer, Act([&intro] { intro.LeaveTick(); }), Qt::PreciseTimer);
}

void IntroScreen::Sync() {
    // The keys are the intro's while it shows; once it goes, they go back to
    // the screens and the canvas (the hub's music key), not to a hidden intro.
    if (!game_.Screens().IsVisible(Screen::Anim)) {
        clearFocus();
        return;
    }
    if (isVisible() && !hasFocus()) setFocus(Qt::OtherFocusReason);
    update();
}

QRect IntroScreen::SloganRect() const {
    const IntroState& s = game_.Intro().State();
    const QFontMetrics metrics(sloganFont_);
    const QString slogan = Text(s.Slogan);
    // A little room either side for the antialiased edges of the letters.
    return QRect(s.TextX - 2, s.TextY - 2, metrics.horizontalAdvance(slogan) + 8, metrics.height() + 4);
}

void IntroScreen::FadeStep() {
    const IntroState& s = game_.Intro().State();
    const int slide = s.Slide;
    const Fade fading = s.Fading;
    const QRect before = SloganRect();
    game_.Intro().FadeStep();
    // A new slide, or a fade that ended or turned, is the whole canvas's
    // business; between those only the slogan's letters change.
    if (s.Slide != slide || s.Fading != fading) {
        Changed();
        return;
    }
    update(before.united(SloganRect()));
}

void IntroScreen::keyPressEvent(QKeyEvent* e) {
    if (!game_.Screens().IsVisible(Screen::Anim)) {
        e->ignore();
        return;
    }
    e->accept();
    Act([this] { game_.Intro().KeyPressed(); })();
}

void IntroScreen::paintEvent(QPaintEvent*) {
    const IntroState& s = game_.Intro().State();
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    if (!s.Picture.empty()) p.drawPixmap(rect(), pictures_.Get(Text(s.Picture), kScreenSize));
    if (s.CornerShown && s.CornerPlace >= 0 && s.CornerPlace < static_cast<int>(kCornerPlaces.size())) {
        const CornerPlace& at = kCornerPlaces[static_cast<std::size_t>(s.CornerPlace)];
        p.drawPixmap(QRect(QPoint(at.X, at.Y), kCornerSize), pictures_.Get(Text(s.CornerPicture), kCornerSize));
    }
    if (s.SloganShown && !s.Slogan.empty()) {
        // Printed straight onto the picture in the fade's colour, with no box round it.
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setFont(sloganFont_);
        p.setPen(ColourOf(s.Colour));
        p.drawText(QPoint(s.TextX, s.TextY + QFontMetrics(sloganFont_).ascent()), Text(s.Slogan));
    }
}

}  // namespace kirivo::ui
