#include "ui/hub/garage_panel.h"

#include <QFontMetrics>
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
constexpr QPoint kCountersPos(20, 170);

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

    // The counters sit in the gaps of the caption, after each colon.
    const QString caption = QStringLiteral("Voitot :     Tappiot :");
    const QFont countersFont = style::Font(15, true);
    const QFontMetrics metrics(countersFont);
    auto* counters = new QLabel(caption, this);
    counters->setGeometry(kCountersPos.x(), kCountersPos.y(), metrics.horizontalAdvance(caption) + 8, 24);
    counters->setFont(countersFont);
    auto addCounter = [&](const QString& before) {
        auto* label = new QLabel(QStringLiteral("0"), this);
        label->setGeometry(kCountersPos.x() + metrics.horizontalAdvance(before), kCountersPos.y(), 48, 24);
        label->setFont(countersFont);
        label->setProperty("role", QStringLiteral("figure"));
        return label;
    };
    voitto_ = addCounter(QStringLiteral("Voitot : "));
    tappio_ = addCounter(caption + QStringLiteral(" "));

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
