/*
 * The hub's panel over the car picture files. The name box, the file list and the four buttons
 * each pass the player's act to CarPictureFiles, and then the whole canvas syncs. Sync reads the
 * files' state back into the box, the list and the preview. The preview picture loads again only
 * when the state's preview serial changes.
 */
#include "ui/hub/car_picture_panel.h"

#include <QPainter>
#include <QSignalBlocker>

#include "hub/car_picture_files.h"
#include "state/career_state.h"
#include "ui/cars/car_pictures.h"
#include "ui/cars/painted_bodies.h"
#include "ui/hub/car_picture_panel_layout.h"
#include "ui/style.h"
#include "ui/widgets.h"

namespace kirivo::ui {
namespace {

using namespace car_picture_panel_layout;

}  // namespace

CarPicturePanel::CarPicturePanel(const ScreenKit& kit, QWidget* parent) : GameScreen(kit, parent) {
    setFixedSize(kCarPicturePanel.size());
    move(kCarPicturePanel.topLeft());
    // The list rules are added after the shared sheet: no focus outline, padded rows, and a hover
    // shade only on rows that are not selected.
    setStyleSheet(style::WidgetSheet() +
                  QStringLiteral("QListWidget { outline: none; }"
                                 "QListWidget::item { padding: 1px 4px; }"
                                 "QListWidget::item:hover:!selected { background: #262d3b; }"));

    CarPictureFiles& files = game_.CarPictureFiles();
    name_ = new QLineEdit(this);
    name_->setGeometry(kNameBox);
    name_->setFont(style::Font(14, true));
    // textEdited fires only on the player's typing, so the SetText in Sync does not loop back into
    // SetName.
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
        game_.CarPictureFiles().SetName(text.toStdString());
        Changed();
    });
    // The bmp is made from the picture the hub shows now; see HubCarPicture.
    makeBmp_ = AddActionButton(Text(kMakeBmpText), kMakeBmpButton,
                               [this, &files] { files.MakeBmpFile(FromImage(HubCarPicture())); });

    // These picks do not go through Act, so Changed is called by hand after Choose.
    files_ = new FileNameList(this, kFileList, 13, [this](const std::string& name) {
        game_.CarPictureFiles().Choose(name);
        Changed();
    });

    preview_ = new QLabel(this);
    preview_->setGeometry(kPreview);
    preview_->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);

    openBmp_ = AddActionButton(Text(kOpenBmpText), kOpenBmpButton, [&files] { files.PutOnCar(); });
    openBmp_->setToolTip(Text(kOpenBmpTooltip));
    info_ = AddActionButton(Text(kPictureInfoText), kInfoButton, [&files] { files.Info(); });
    close_ = AddActionButton(Text(kClosePictureText), kCloseButton, [&files] { files.Close(); });
}

// A painted body that CarPictureFiles holds comes first; without one, the career car's own picture
// is drawn.
QImage CarPicturePanel::HubCarPicture() {
    if (const CarBody* painted = game_.CarPictureFiles().HubPicture()) return ToImage(painted->Image);
    return CarPicture(game_, pictures_, game_.Career().Car, false).toImage();
}

void CarPicturePanel::Sync() {
    const CarPictureFilesState& s = game_.CarPictureFiles().State();
    SetText(name_, Text(s.NameBox));

    std::vector<std::string> names;
    for (const ListedFile& f : s.Files) names.push_back(f.Name);
    // The mark stays on the file in the preview, also when a click found no picture.
    files_->Show(std::move(names), s.Preview ? s.Preview->FileName : std::string());

    // A serial of 0 stands for no preview, so going from a preview to none also clears the label.
    const std::uint64_t shown = s.Preview ? s.Preview->Serial : 0;
    if (shown != previewShown_) {
        previewShown_ = shown;
        if (!s.Preview) {
            preview_->clear();
        } else {
            // The picture is asked for at the preview's size, but it is scaled down, with its
            // aspect kept, only when it comes back larger. A smaller one keeps its own size and
            // sits at the bottom centre of the label.
            QPixmap pm = pictures_.Get(PaintedBodyName(*s.Preview), kPreview.size());
            if (pm.width() > preview_->width() || pm.height() > preview_->height())
                pm = pm.scaled(preview_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
            preview_->setPixmap(pm);
        }
    }
}

void CarPicturePanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The background is drawn at the panel's own size on every paint.
    p.drawPixmap(rect(), pictures_.Get(QStringLiteral("kuvat/editoi.jpg"), size()));
}

}  // namespace kirivo::ui
