/*
 * Builds the dealer page: one LotCar per catalogue car in its bay, a LotCar for the own car's
 * place, a label for the staged car, three counter buttons and a tag that rides beside the
 * pointer. Entering a car, a button or the staged car's label becomes a hover call on the Dealer
 * model, and clicks become ClickCar, Sell, OpenEditor or Close. Sync then reads the Dealer state
 * back into which cars show, the tag's lines, the money and the two large pictures. Each change to
 * the tag's text or visible lines re-runs FollowPointer with the last pointer position, because
 * the tag's size decides where it fits inside the page edges.
 */
#include "ui/cars/dealer_screen.h"

#include <QEnterEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "ui/cars/car_pictures.h"
#include "ui/cars/dealer_layout.h"
#include "cars/dealer.h"
#include "cars/tuning_preview.h"
#include "ui/cars/money_plate.h"
#include "state/personal_records.h"
#include "ui/hub/records_page.h"
#include "ui/style.h"
#include "ui/widgets.h"

namespace kirivo::ui {

using namespace dealer_layout;

// One car of the lot (or the own car's place): its picture, lifted a little
// and lit while the pointer is on it.
class LotCar : public QWidget {
public:
    // Mouse tracking lets mouseMoveEvent fire without a held button, so the tag keeps following
    // the pointer across the car.
    LotCar(DealerScreen* screen, std::function<void()> hovered, std::function<void()> clicked)
        : QWidget(screen), screen_(screen), hovered_(std::move(hovered)), clicked_(std::move(clicked)) {
        setMouseTracking(true);
        setCursor(Qt::PointingHandCursor);
    }
    void SetPicture(const QPixmap& picture) {
        picture_ = picture;
        update();
    }

protected:
    // The picture is fitted into the widget keeping its aspect, centred across and standing on the
    // bottom edge. A 240 × 110 picture in the own car's 150 × 80 place scales to 150 × 68 and is
    // drawn at (0, 12), or at (0, 11) while lit.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        if (lit_) {
            // A spotlight on the tarmac under the car.
            QRadialGradient glow(QPointF(width() / 2.0, height() * 0.8), width() * 0.6);
            glow.setColorAt(0, QColor(245, 166, 35, 110));
            glow.setColorAt(1, QColor(245, 166, 35, 0));
            p.fillRect(rect(), glow);
        }
        if (picture_.isNull()) return;
        QSize fit = picture_.size().scaled(size(), Qt::KeepAspectRatio);
        QRect target(QPoint((width() - fit.width()) / 2, height() - fit.height()), fit);
        if (lit_) target.translate(0, -1);
        p.drawPixmap(target, picture_);
    }
    // hovered_ runs first so Sync has set the tag's text for this car. The tag is then placed at
    // the new pointer point, mapped into the screen's coordinates.
    void enterEvent(QEnterEvent* e) override {
        lit_ = true;
        update();
        hovered_();
        screen_->FollowPointer(mapTo(screen_, e->position().toPoint()));
    }
    // Leaving only turns the light off. The hover in the Dealer is cleared by the screen's own
    // mouseMoveEvent once the pointer reaches bare lot.
    void leaveEvent(QEvent*) override {
        lit_ = false;
        update();
    }
    void mouseMoveEvent(QMouseEvent* e) override { screen_->FollowPointer(mapTo(screen_, e->position().toPoint())); }
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }  // so the release comes back here
    // A release outside the car cancels the click, so pressing and dragging off does nothing.
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) clicked_();
    }

private:
    DealerScreen* screen_;
    std::function<void()> hovered_;
    std::function<void()> clicked_;
    QPixmap picture_;
    bool lit_ = false;
};

DealerScreen::DealerScreen(const ScreenKit& kit, QWidget* parent) : GameScreen(kit, parent) {
    setFixedSize(800, 600);
    setMouseTracking(true);
    setStyleSheet(style::WidgetSheet());
    setWindowTitle(Text(kDealerCaption));

    // cars_ is filled by row. CarWidget later indexes it with the car id's integer value.
    for (int row = 0; row < kCatalogueSize; ++row) {
        CarId id = CarAt(row);
        auto* car = new LotCar(this, [this, id] { Hovered(id); }, [this, id] { Clicked(id); });
        car->setGeometry(CarRect(row));
        // The lot uses the small pictures. A car gets a tooltip only when its tooltip text is not
        // empty.
        car->SetPicture(CarPicture(game_, pictures_, id, true));
        if (auto tip = CarTooltip(id); !tip.empty()) car->setToolTip(Text(tip));
        cars_[row] = car;
    }

    owned_ = new QLabel(this);
    owned_->setGeometry(kOwnedCar);
    owned_->setAlignment(Qt::AlignCenter);
    owned_->setMouseTracking(true);
    // Entering the staged car's picture clears the hover through eventFilter.
    owned_->installEventFilter(this);
    auto* ownedCaption = new QLabel(Text(kOwnedCarCaption), this);
    ownedCaption->setGeometry(kOwnedCaption);
    ownedCaption->setAlignment(Qt::AlignCenter);
    ownedCaption->setFont(style::Font(11, true));
    ownedCaption->setProperty("role", QStringLiteral("caption"));

    // The own car's picture is left empty here and set by Sync once the offer has one.
    own_ = new LotCar(this, [this] { Hovered(CarId::Own); }, [this] { Clicked(CarId::Own); });
    own_->setGeometry(kOwnCar);

    sell_ = AddHoverButton(Text(kSellText), kSellButton, [this] { game_.Dealer().Sell(); });
    editor_ = AddHoverButton(Text(kEditorText), kEditorButton, [this] { game_.Dealer().OpenEditor(); });
    editor_->setToolTip(Text(kEditorTooltip));
    close_ = AddHoverButton(Text(kCloseText), kCloseButton, [this] { game_.Dealer().Close(); });

    // The tag with the name and the price that rides along with the pointer.
    tag_ = new QWidget(this);
    // Mouse-transparent, so the tag never takes an enter, move or press from the car or button
    // beneath it.
    tag_->setAttribute(Qt::WA_TransparentForMouseEvents);
    tag_->setObjectName(QStringLiteral("tag"));
    tag_->setStyleSheet(QStringLiteral("#tag { background: rgba(20, 22, 28, 225); border: 1px solid #f5a623;"
                                       " border-radius: 5px; }"));
    auto* tagLayout = new QVBoxLayout(tag_);
    tagLayout->setContentsMargins(8, 4, 8, 5);
    tagLayout->setSpacing(1);
    name_ = new QLabel(tag_);
    name_->setFont(style::Font(13, true));
    price_ = new QLabel(tag_);
    price_->setFont(style::Font(13, true));
    price_->setProperty("role", QStringLiteral("figure"));
    auto* priceRow = new QHBoxLayout;
    priceRow->setSpacing(4);
    priceRow->addWidget(price_);
    priceUnit_ = new QLabel(QStringLiteral("mk"), tag_);
    priceUnit_->setFont(style::Font(11, true));
    priceUnit_->setProperty("role", QStringLiteral("caption"));
    priceRow->addWidget(priceUnit_);
    priceRow->addStretch();
    tagLayout->addWidget(name_);
    tagLayout->addLayout(priceRow);
    facts_ = new QLabel(tag_);
    facts_->setFont(style::Font(11, true));
    facts_->setProperty("role", QStringLiteral("caption"));
    // The facts and best-time lines stay hidden until Sync has text for them.
    facts_->hide();
    tagLayout->addWidget(facts_);
    best_ = new QLabel(tag_);
    best_->setFont(style::Font(11, true));
    best_->setProperty("role", QStringLiteral("figure"));
    best_->hide();
    tagLayout->addWidget(best_);
    // Under the buttons on the counter: what there is to spend.
    money_ = new MoneyPlate(this);
    // The plate's right edge lines up with the close button's. With that button at (652, 528, 130
    // × 36), the plate sits at x 582, y 568.
    money_->setGeometry(kCloseButton.right() - 199, kCloseButton.bottom() + 5, 200, 26);
    // Gives pointer_ a start point above the counter, (352, 468), before the first Sync sizes the
    // tag.
    FollowPointer(QPoint(kSellButton.x() - 20, kCounter.y() - 30));

    Sync();
}

// The dealer's buttons tell the tag what they do while the pointer is on them.
QPushButton* DealerScreen::AddHoverButton(const QString& text, QRect geometry, std::function<void()> action) {
    auto* b = AddActionButton(text, geometry, std::move(action));
    b->setMouseTracking(true);
    b->installEventFilter(this);
    return b;
}

// The event is always passed on to the base filter, so the buttons still get their own events.
bool DealerScreen::eventFilter(QObject* watched, QEvent* event) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::Enter) {
        if (watched == sell_) game_.Dealer().HoverSell();
        if (watched == close_) game_.Dealer().HoverClose();
        if (watched == editor_) game_.Dealer().HoverEditor();
        if (watched == owned_) game_.Dealer().HoverNothing();
        if (w) FollowPointer(w->mapTo(this, static_cast<QEnterEvent*>(event)->position().toPoint()));
        Sync();
    } else if (event->type() == QEvent::MouseMove && w) {
        FollowPointer(w->mapTo(this, static_cast<QMouseEvent*>(event)->position().toPoint()));
    }
    return GameScreen::eventFilter(watched, event);
}

void DealerScreen::mouseMoveEvent(QMouseEvent* e) {
    // The bare lot, an empty bay or the counter: nothing to tell. (A button
    // passes its pointer moves on to here; over a button its own words stay.)
    QWidget* under = childAt(e->position().toPoint());
    const bool overButton = under == sell_ || under == close_ || under == editor_;
    // Sync runs only while the tag is showing, so moves over bare lot do not rebuild the screen on
    // every step.
    if (!overButton && game_.Dealer().State().TagVisible) {
        game_.Dealer().HoverNothing();
        Sync();
    }
    FollowPointer(e->position().toPoint());
    GameScreen::mouseMoveEvent(e);
}

// adjustSize comes first so the edge checks use the tag's current size. With a tag 150 wide and
// the pointer at x 700, x 716 would reach 866, past 796, so the tag flips to x 540. raise keeps it
// above the money plate, which is created after it.
void DealerScreen::FollowPointer(QPoint at) {
    pointer_ = at;
    tag_->adjustSize();
    // Beside and below the pointer, turned back in at the edges of the page.
    QPoint pos = at + QPoint(16, 18);
    if (pos.x() + tag_->width() > width() - 4) pos.setX(at.x() - tag_->width() - 10);
    if (pos.y() + tag_->height() > height() - 4) pos.setY(at.y() - tag_->height() - 10);
    tag_->move(pos);
    tag_->raise();
}

void DealerScreen::Hovered(CarId car) {
    game_.Dealer().HoverCar(car);
    Sync();
}

// A click goes through Changed() instead of a bare Sync.
void DealerScreen::Clicked(CarId car) {
    game_.Dealer().ClickCar(car);
    Changed();
}

QWidget* DealerScreen::CarWidget(CarId car) const {
    if (car == CarId::Own) return own_;
    // Ids outside the catalogue and not the own car have no widget.
    return IsCatalogueCar(car) ? cars_[static_cast<int>(car)] : nullptr;
}

void DealerScreen::Sync() {
    const DealerState& d = game_.Dealer().State();
    const OwnCarOffer& ownCar = game_.Dealer().OwnCar();
    // Each lot car shows only while its row's bit is set in Offered.
    for (int row = 0; row < kCatalogueSize; ++row) cars_[row]->setVisible(d.Offered.test(row));

    const QString name = QString::fromStdString(d.NameLabel);
    const QString price = QString::fromStdString(d.PriceLabel);
    const bool priceShown = !price_->isHidden();
    // The tag is rewritten only when its name, price or price visibility differ from what is
    // shown.
    if (name_->text() != name || price_->text() != price || priceShown != d.TagShowsPrice) {
        SetText(name_, name);
        SetText(price_, price);
        price_->setVisible(d.TagShowsPrice);
        priceUnit_->setVisible(d.TagShowsPrice);
        FollowPointer(pointer_);  // the tag's size changed with its text
    }
    // setVisible is called only when the shown state disagrees with TagVisible.
    if (tag_->isHidden() == d.TagVisible) tag_->setVisible(d.TagVisible);
    // A line of the tag shows only with something to say; the tag follows its size.
    const auto showTagLine = [this](QLabel* line, const QString& text) {
        // Nothing is done when the line already has this text and its visibility matches.
        if (line->text() == text && line->isHidden() == text.isEmpty()) return;
        SetText(line, text);
        line->setVisible(!text.isEmpty());
        FollowPointer(pointer_);
    };
    // A car's power as it leaves the lot, its weight and its drive beside the price.
    QString facts;
    if (IsCatalogueCar(d.TagCar)) {
        facts = Text(DealerFactsLine(d.TagCar));
    } else if (d.TagCar == CarId::Own) {
        // For example "1200 kg  ·  takaveto" when Drive is "Taka". Any other drive reads as
        // etuveto.
        facts = QStringLiteral("%1 kg  ·  %2")
                    .arg(ownCar.Weight)
                    .arg(ownCar.Drive == "Taka" ? QStringLiteral("takaveto") : QStringLiteral("etuveto"));
    }
    showTagLine(facts_, facts);
    money_->Show(game_.Career().Money);
    // A car the player has raced shows his best times with it.
    QStringList bests;
    // Best times show only while the tag shows a price, with one line per recorded distance.
    if (d.TagShowsPrice) {
        if (const CarBests* b = game_.Records().BestsOf(d.TagCar)) {
            if (b->QuarterMileHundredths)
                bests << QStringLiteral("Paras 1/4 mailia: ") + RecordTimeText(*b->QuarterMileHundredths);
            if (b->LongRaceHundredths) bests << QStringLiteral("Paras 1000 m: ") + RecordTimeText(*b->LongRaceHundredths);
        }
    }
    const QString best = bests.join(QLatin1Char('\n'));
    showTagLine(best_, best);

    // The staged car's picture is reloaded when the label is still empty or the staged car has
    // changed, and is scaled into 176 × 80 keeping its aspect.
    if (owned_->pixmap().isNull() || ownedShown_ != d.StagedCar) {
        ownedShown_ = d.StagedCar;
        QPixmap pm = CarPicture(game_, pictures_, d.StagedCar, false);
        owned_->setPixmap(pm.scaled(kOwnedCar.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    // The file name serves as the key for the own car's picture. An empty name, when the offer has
    // no picture, clears the picture.
    const QString own = ownCar.HasPicture ? CarPictureFile(game_, CarId::Own, false) : QString();
    if (own != ownShown_) {
        ownShown_ = own;
        own_->SetPicture(own.isEmpty() ? QPixmap() : CarPicture(game_, pictures_, CarId::Own, false));
    }
}

void DealerScreen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The asphalt backdrop is stretched over the whole 800 × 600 page.
    p.drawPixmap(rect(), pictures_.Get(QStringLiteral("kuvat/asfaltti.jpg"), QSize(800, 600)));
}

}  // namespace kirivo::ui
