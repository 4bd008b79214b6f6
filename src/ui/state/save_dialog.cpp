#include "ui/state/save_dialog.h"

#include <QPainter>
#include <QSignalBlocker>
#include <algorithm>

#include "state/saves_state.h"
#include "ui/cars/car_pictures.h"
#include "ui/state/saves_layout.h"
#include "ui/style.h"

namespace kirivo::ui {

using namespace saves_layout;

namespace {

constexpr int kPreviewCaptionWidth = 70;

QString Text(const std::string& s) { return QString::fromStdString(s); }

void SetText(QLabel* label, const QString& text) {
    if (label->text() != text) label->setText(text);
}

QString DialogSheet() {
    return style::WidgetSheet() + QStringLiteral(
        "QListWidget { outline: none; }"
        "QListWidget::item { padding: 3px 6px; border: none; background: transparent; }"
        "QListWidget::item:hover { background: #283142; }"
        "QListWidget::item:selected { background: #f5a623; color: #14161c; }"
        "QLineEdit { font-size: 15px; }"
        "QPushButton:disabled { color: #6b7385; background: #232a38; border-color: #2e3646; }");
}

}  // namespace

SaveDialog::SaveDialog(Game& game, Pictures& pictures, std::function<void()> changed, QWidget* parent)
    : QWidget(parent), game_(game), pictures_(pictures), changed_(std::move(changed)) {
    setObjectName(QStringLiteral("Asetukset"));
    setFixedSize(kDialog.size());
    setStyleSheet(DialogSheet());
    setAttribute(Qt::WA_OpaquePaintEvent);
    background_ = pictures_.Get(QStringLiteral("kuvat/tilanne.jpg"), kDialog.size());

    // Inside the picture's header plate, clear of its frame.
    AddLabel(QStringLiteral("Kirivon tilanteet :"), kDialogHeader.adjusted(12, 0, -12, 0), 20, true)
        ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    files_ = new QListWidget(this);
    files_->setObjectName(QStringLiteral("Tiedostot"));
    files_->setGeometry(kFileList);
    files_->setFont(style::Font(14));
    files_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    files_->setCursor(Qt::PointingHandCursor);
    connect(files_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        game_.PreviewSave(item->text().toStdString());
        changed_();
    });
    // A double click is a quicker way to open the file it points at.
    connect(files_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        game_.PreviewSave(item->text().toStdString());
        game_.LoadCareer();
        changed_();
    });

    AddLabel(QStringLiteral("Tilanteen nimi :"), kNameCaption, 13, true, "caption");
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("Nimi"));
    name_->setGeometry(kNameBox);
    name_->setFont(style::Font(15, true));
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) { NameEdited(text); });

    previewName_ = AddLabel(QString(), kPreviewName, 16, true);
    previewName_->setTextFormat(Qt::PlainText);
    previewCar_ = new QLabel(this);
    previewCar_->setGeometry(kPreviewCar);
    previewCar_->setAlignment(Qt::AlignCenter);
    previewMoney_ = AddLabel(QString(), kPreviewMoney, 18, true, "figure");
    AddLabel(QStringLiteral("HP:"), QRect(kPreviewHp.topLeft(), QSize(kPreviewCaptionWidth, kPreviewHp.height())), 14,
             true, "caption");
    previewHp_ = AddLabel(QString(), kPreviewHp.adjusted(kPreviewCaptionWidth, 0, 0, 0), 15, true, "figure");
    AddLabel(QStringLiteral("Divari:"),
             QRect(kPreviewDivision.topLeft(), QSize(kPreviewCaptionWidth, kPreviewDivision.height())), 14, true,
             "caption");
    previewDivision_ = AddLabel(QString(), kPreviewDivision.adjusted(kPreviewCaptionWidth, 0, 0, 0), 15, true,
                                "figure");

    open_ = AddButton(QStringLiteral("Avaa tilanne"), "Avaa", kOpenButton, &Game::LoadCareer);
    save_ = AddButton(QStringLiteral("Tallenna tilanne"), "Tallenna", kSaveButton, &Game::SaveCareer);
    delete_ = AddButton(QStringLiteral("Poista tilanne"), "Poista", kDeleteButton, &Game::DeleteSave);
    new_ = AddButton(QStringLiteral("Aloita uusi tilanne"), "Uusi", kNewButton, &Game::StartOverFromSaves);
    close_ = AddButton(QStringLiteral("Sulje"), "Sulje", kCloseButton, &Game::CloseSaveDialog);

    Sync();
}

QLabel* SaveDialog::AddLabel(const QString& text, QRect geometry, int pixelSize, bool bold, const char* role) {
    auto* label = new QLabel(text, this);
    label->setGeometry(geometry);
    label->setFont(style::Font(pixelSize, bold));
    if (role) label->setProperty("role", QString::fromLatin1(role));
    return label;
}

QPushButton* SaveDialog::AddButton(const QString& text, const char* name, QRect geometry, void (Game::*click)()) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(geometry);
    b->setFont(style::Font(14, true));
    b->setCursor(Qt::PointingHandCursor);
    connect(b, &QPushButton::clicked, this, [this, click] {
        (game_.*click)();
        changed_();
    });
    return b;
}

void SaveDialog::NameEdited(const QString& typed) {
    // The box takes no more than its length from the keyboard, but the game
    // may put a longer name in it ("….sav"), which must show whole and can
    // still be shortened. So a full box refuses a keystroke and a paste is cut.
    QString text = typed;
    const QString before = Text(game_.Saves.NameBox);
    if (text.size() > kSaveNameMaxLength && text.size() > before.size()) {
        const int cursor = name_->cursorPosition() - static_cast<int>(text.size() - before.size());
        text = before.size() >= kSaveNameMaxLength ? before : text.left(kSaveNameMaxLength);
        name_->setText(text);
        name_->setCursorPosition(std::clamp(cursor, 0, static_cast<int>(text.size())));
    }
    game_.SetSaveName(text.toStdString());
    changed_();
}

void SaveDialog::SyncList() {
    const auto& names = game_.Saves.Files;
    bool same = files_->count() == static_cast<int>(names.size());
    for (int i = 0; same && i < files_->count(); ++i) same = files_->item(i)->text() == Text(names[i]);
    const QString boxName = Text(game_.Saves.NameBox);
    if (!same) {
        const QSignalBlocker block(files_);
        files_->clear();
        for (const auto& n : names) files_->addItem(Text(n));
    } else if (name_->text() == boxName) {
        // The player's own selection stands while the game's name agrees with the box.
        return;
    }
    // A new list, or a name the game put in the box: show that file as chosen.
    const QSignalBlocker block(files_);
    const auto found = files_->findItems(boxName, Qt::MatchExactly);
    if (!found.isEmpty()) {
        files_->setCurrentItem(found.first());
    } else if (!same) {
        files_->setCurrentRow(-1);
        files_->clearSelection();
    }
}

void SaveDialog::Sync() {
    const SaveDialogState& s = game_.Saves;
    SyncList();
    const QString boxName = Text(s.NameBox);
    if (name_->text() != boxName) name_->setText(boxName);

    const SavePreview& preview = s.Preview;
    SetText(previewName_, Text(preview.Name));
    SetText(previewMoney_, Text(preview.Money) + QStringLiteral(" mk"));
    SetText(previewHp_, Text(preview.Horsepower));
    SetText(previewDivision_, Text(preview.Division));
    if (!previewCarDrawn_ || previewCarShown_ != preview.Car) {
        previewCarDrawn_ = true;
        previewCarShown_ = preview.Car;
        QPixmap pm = CarPicture(game_, pictures_, preview.Car, false);
        if (!pm.isNull() && (pm.width() > kPreviewCar.width() || pm.height() > kPreviewCar.height()))
            pm = pm.scaled(kPreviewCar.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        previewCar_->setPixmap(pm);
    }

    if (save_->isEnabled() != s.SaveEnabled) save_->setEnabled(s.SaveEnabled);
    if (close_->isEnabled() != s.CloseEnabled) close_->setEnabled(s.CloseEnabled);
}

void SaveDialog::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(rect(), background_);
}

}  // namespace kirivo::ui
