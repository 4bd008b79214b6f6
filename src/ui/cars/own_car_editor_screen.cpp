/*
 * Builds the own-car editor's fixed 800 × 600 page on the rectangles of own_car_editor_layout and
 * wires each button to the game's OwnCarEditor. Sync then copies the editor's State back into the
 * widgets. The value boxes are read-only, so their text changes only through Sync. The body
 * picture is reloaded only when the body's Serial differs from the one last put on the board.
 */
#include "ui/cars/own_car_editor_screen.h"

#include <QPainter>
#include <QSignalBlocker>

#include "ui/cars/own_car_editor_layout.h"
#include "ui/cars/painted_bodies.h"
#include "ui/style.h"
#include "ui/widgets.h"

namespace kirivo::ui {
namespace {

using namespace own_car_editor_layout;

// The drive and weight rows come right after the ratings. RowButton sets rows from 6 on apart by
// kDriveRowGap.
constexpr int kDriveRow = kOwnCarRatingCount;
constexpr int kWeightRow = kOwnCarRatingCount + 1;

}  // namespace

OwnCarEditorScreen::OwnCarEditorScreen(const ScreenKit& kit, QWidget* parent) : GameScreen(kit, parent) {
    setFixedSize(800, 600);
    move(0, 0);
    setStyleSheet(style::WidgetSheet() +
                  QStringLiteral("QListWidget { outline: none; }"
                                 "QListWidget::item { padding: 2px 4px; }"
                                 "QListWidget::item:hover:!selected { background: #262d3b; }"));

    // Every button lambda holds this reference, so the editor must outlive the screen's buttons.
    OwnCarEditor& editor = game_.OwnCarEditor();
    for (int i = 0; i < kOwnCarRatingCount; ++i) {
        const auto rating = static_cast<OwnCarRating>(i);
        ratingButtons_[static_cast<std::size_t>(i)] =
            AddActionButton(Text(kOwnCarRatingTexts[static_cast<std::size_t>(i)]), RowButton(i),
                            [&editor, rating] { editor.PressRating(rating); });
        ratingBoxes_[static_cast<std::size_t>(i)] = AddValueBox(i);
    }
    driveButton_ = AddActionButton(Text(kDriveText), RowButton(kDriveRow), [&editor] { editor.ToggleDrive(); });
    drive_ = AddValueBox(kDriveRow);
    weightButton_ = AddActionButton(Text(kWeightText), RowButton(kWeightRow), [&editor] { editor.PressWeight(); });
    weight_ = AddValueBox(kWeightRow);
    weight_->setMaxLength(4);

    AddLabel(this, Text(kPriceCaptionText), kPriceCaption, 13, true, "caption");
    price_ = AddLabel(this, QString(), kPrice, 28, true, "figure");
    price_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    AddLabel(this, QStringLiteral("mk"), kPriceUnit, 16, true, "caption");

    body_ = new QLabel(this);
    body_->setGeometry(kBody);
    body_->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);

    AddLabel(this, Text(kBodyFilesText), kFilesCaption, 15, true);
    // A click on a file name asks the editor to choose that body and then reports it through
    // Changed(). The mark and the chosen-file box follow on the next Sync from the editor's
    // ChosenFile.
    files_ = new FileNameList(this, kFileList, 14, [this](const std::string& name) {
        game_.OwnCarEditor().ChooseBody(name);
        Changed();
    });
    AddLabel(this, QStringLiteral("Valittu:"), kChosenCaption, 13, true, "caption");
    chosen_ = new QLineEdit(this);
    chosen_->setGeometry(kChosenFile);
    chosen_->setReadOnly(true);
    chosen_->setFocusPolicy(Qt::NoFocus);
    chosen_->setFont(style::Font(14, true));

    info_ = AddActionButton(Text(kEditorInfoText), kInfoButton, [&editor] { editor.Info(); });
    putOnSale_ = AddActionButton(Text(kPutOnSaleText), kPutOnSaleButton, [&editor] { editor.PutOnSale(); });
    back_ = AddActionButton(Text(kBackToDealerText), kBackButton, [&editor] { editor.Close(); });
}

QLineEdit* OwnCarEditorScreen::AddValueBox(int row) {
    // The values change only by their buttons, so the price always fits the car.
    auto* box = new QLineEdit(this);
    box->setGeometry(RowValue(row));
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setAlignment(Qt::AlignCenter);
    // Rating rows get the larger 24 px figure; the drive and weight rows get 18.
    box->setFont(style::Font(row < kOwnCarRatingCount ? 24 : 18, true));
    return box;
}

void OwnCarEditorScreen::Sync() {
    const OwnCarEditor& editor = game_.OwnCarEditor();
    const OwnCarEditorState& s = editor.State();
    for (int i = 0; i < kOwnCarRatingCount; ++i)
        SetText(ratingBoxes_[static_cast<std::size_t>(i)], Text(editor.Rating(static_cast<OwnCarRating>(i))));
    SetText(drive_, Text(s.Drive));
    SetText(weight_, QString::number(s.Weight));
    SetText(price_, QString::number(s.Price));

    // With no body, the value 0 is compared. An unchanged Serial skips fetching and rescaling the
    // same picture on every Sync.
    const std::uint64_t shown = s.Body ? s.Body->Serial : 0;
    if (shown != bodyShown_) {
        bodyShown_ = shown;
        if (!s.Body) {
            body_->clear();
        } else {
            QPixmap pm = pictures_.Get(PaintedBodyName(*s.Body), kBody.size());
            // The picture is only shrunk, never enlarged. A smaller painting keeps its size and
            // stands bottom-centred on the board.
            if (pm.width() > body_->width() || pm.height() > body_->height())
                pm = pm.scaled(body_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
            body_->setPixmap(pm);
        }
    }

    // The whole list of names is handed to the list on every Sync.
    std::vector<std::string> names;
    for (const ListedFile& f : s.BodyFiles) names.push_back(f.Name);
    // The list's mark stays on the body on the board, also when a click found no picture.
    files_->Show(std::move(names), s.ChosenFile);
    SetText(chosen_, Text(s.ChosenFile));
}

void OwnCarEditorScreen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The background is drawn at the widget's size over the whole page.
    p.drawPixmap(rect(), pictures_.Get(QStringLiteral("kuvat/editori.jpg"), size()));
}

}  // namespace kirivo::ui
