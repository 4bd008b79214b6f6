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
    setStyleSheet(style::WidgetSheet() +
                  QStringLiteral("QListWidget { outline: none; }"
                                 "QListWidget::item { padding: 1px 4px; }"
                                 "QListWidget::item:hover:!selected { background: #262d3b; }"));
    background_ = pictures_.Get(QStringLiteral("kuvat/editoi.jpg"), size());

    CarPictureFiles& files = game_.CarPictureFiles();
    name_ = new QLineEdit(this);
    name_->setGeometry(kNameBox);
    name_->setFont(style::Font(14, true));
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
        game_.CarPictureFiles().SetName(text.toStdString());
        Changed();
    });
    makeBmp_ = AddActionButton(Text(kMakeBmpText), kMakeBmpButton,
                               [this, &files] { files.MakeBmpFile(FromImage(HubCarPicture())); });

    files_ = new QListWidget(this);
    files_->setGeometry(kFileList);
    files_->setFont(style::Font(13));
    files_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Only a click chooses a file, so the keyboard must not move the selection.
    files_->setFocusPolicy(Qt::NoFocus);
    files_->setCursor(Qt::PointingHandCursor);
    connect(files_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int row = files_->row(item);
        if (row >= 0 && row < static_cast<int>(listed_.size()))
            game_.CarPictureFiles().Choose(listed_[static_cast<std::size_t>(row)]);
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

QImage CarPicturePanel::HubCarPicture() {
    if (const CarBody* painted = game_.CarPictureFiles().HubPicture()) return ToImage(painted->Image);
    return CarPicture(game_, pictures_, game_.Career().Car, false).toImage();
}

void CarPicturePanel::Sync() {
    const CarPictureFilesState& s = game_.CarPictureFiles().State();
    SetText(name_, Text(s.NameBox));

    std::vector<std::string> names;
    for (const ListedFile& f : s.Files) names.push_back(f.Name);
    if (names != listed_) {
        listed_ = std::move(names);
        const QSignalBlocker block(files_);
        files_->clear();
        for (const auto& name : listed_) files_->addItem(Text(name));
    }
    // The mark stays on the file in the preview, also when a click found no picture.
    const std::string previewed = s.Preview ? s.Preview->FileName : std::string();
    int row = -1;
    for (std::size_t i = 0; i < listed_.size(); ++i)
        if (listed_[i] == previewed) row = static_cast<int>(i);
    const QSignalBlocker block(files_);
    if (files_->currentRow() != row) files_->setCurrentRow(row);
    if (row < 0) files_->clearSelection();

    const std::uint64_t shown = s.Preview ? s.Preview->Serial : 0;
    if (shown != previewShown_) {
        previewShown_ = shown;
        if (!s.Preview) {
            preview_->clear();
        } else {
            QPixmap pm = pictures_.Get(PaintedBodyName(*s.Preview), kPreview.size());
            if (pm.width() > preview_->width() || pm.height() > preview_->height())
                pm = pm.scaled(preview_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
            preview_->setPixmap(pm);
        }
    }
}

void CarPicturePanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(rect(), background_);
}

}  // namespace kirivo::ui
