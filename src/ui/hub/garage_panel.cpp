#include "ui/hub/garage_panel.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/style.h"

namespace kirivo::ui {
namespace {

constexpr QSize kPanelSize(610, 530);
constexpr int kShelfX = 22;
constexpr int kShelfStep = 58;
constexpr int kShelfY = 78;
constexpr QSize kTrophySize(56, 72);

// Left to right on the shelf: the class trophies first, then the championships.
constexpr std::array<Trophy, kTrophyCount> kShelfOrder = {
    Trophy::Etupokaali, Trophy::Takapokaali,    Trophy::Tunepokaali, Trophy::Pikkupokaali, Trophy::Historicpokaali,
    Trophy::smpokaali,  Trophy::topfuelpokaali, Trophy::tpokaali,    Trophy::cuppokaali,   Trophy::MMPokaali,
};

}  // namespace

GaragePanel::GaragePanel(Game& game, Pictures& pictures, std::function<void()> changed, QWidget* parent)
    : QWidget(parent), game_(game), changed_(std::move(changed)) {
    setFixedSize(kPanelSize);
    setAttribute(Qt::WA_StyledBackground, false);
    background_ = pictures.Get(QStringLiteral("kuvat/tallitausta.jpg"), kPanelSize);

    heading_ = new QLabel(QStringLiteral("Voittopokaalit Hyllyssä"), this);
    heading_->setGeometry(20, 14, 360, 26);
    heading_->setFont(style::Font(18, true));
    heading_->setProperty("role", QStringLiteral("figure"));
    heading_->setCursor(Qt::PointingHandCursor);
    heading_->installEventFilter(this);

    for (int i = 0; i < kTrophyCount; ++i) {
        Trophy t = kShelfOrder[i];
        const auto& info = TrophyInfoOf(t);
        auto* label = new QLabel(this);
        label->setGeometry(QRect(QPoint(kShelfX + i * kShelfStep, kShelfY), kTrophySize));
        label->setPixmap(pictures.Get(QStringLiteral("kuvat/") + QString::fromUtf8(info.Name.data(), info.Name.size()) +
                                          QStringLiteral(".png"),
                                      kTrophySize));
        label->setToolTip(QString::fromUtf8(info.Tooltip.data(), info.Tooltip.size()));
        trophies_[static_cast<int>(t)] = label;
    }

    auto* counters = new QLabel(QStringLiteral("Voitot :     Tappiot :"), this);
    counters->setGeometry(20, 170, 260, 24);
    counters->setFont(style::Font(15, true));
    voitto_ = new QLabel(QStringLiteral("0"), this);
    voitto_->setGeometry(92, 170, 40, 24);
    voitto_->setFont(style::Font(15, true));
    voitto_->setProperty("role", QStringLiteral("figure"));
    tappio_ = new QLabel(QStringLiteral("0"), this);
    tappio_->setGeometry(228, 170, 50, 24);
    tappio_->setFont(style::Font(15, true));
    tappio_->setProperty("role", QStringLiteral("figure"));

    close_ = new QPushButton(QStringLiteral("Sulje"), this);
    close_->setGeometry(490, 480, 100, 32);
    connect(close_, &QPushButton::clicked, this, [this] {
        game_.CloseGarage();
        changed_();
    });
}

void GaragePanel::Sync() {
    const auto& c = game_.Career;
    for (int i = 0; i < kTrophyCount; ++i) trophies_[i]->setVisible(c.Trophies[static_cast<Trophy>(i)].OnShelf);
    voitto_->setText(QString::number(c.RacesWon));
    tappio_->setText(QString::number(c.RacesLost));
}

void GaragePanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(rect(), background_);
}

bool GaragePanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == heading_ && event->type() == QEvent::MouseButtonRelease) {
        game_.ClickShelfHeading();
        changed_();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace kirivo::ui
