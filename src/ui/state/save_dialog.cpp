/*
 * Builds the save dialog as a child widget placed at kDialog: a file list, a name box, a preview
 * of the chosen save (name, car picture, money, horsepower and division) and five buttons. Clicks
 * and typing go straight to the game's SaveDialog through Preview, SetName, Load, Save, Delete,
 * StartOver and Close, and the list and name-box handlers then call Changed. Sync reads the dialog
 * state back. It rebuilds the list only when the names differ, marks the row that the name box
 * names, and enables widgets from Usable and the Save and Close flags.
 */
#include "ui/state/save_dialog.h"

#include <QPainter>
#include <QSignalBlocker>
#include <algorithm>

#include "state/save_dialog.h"
#include "ui/cars/car_pictures.h"
#include "ui/state/saves_layout.h"
#include "ui/storable_text_validator.h"
#include "ui/style.h"
#include "ui/widgets.h"

namespace kirivo::ui {

using namespace saves_layout;

namespace {

constexpr int kPreviewCaptionWidth = 70;

// Extends the shared widget sheet with rules for list rows, the name box and disabled buttons,
// which take effect through Sync's setEnabled calls.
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

SaveDialog::SaveDialog(const ScreenKit& kit, QWidget* parent) : GameScreen(kit, parent) {
    setObjectName(QStringLiteral("Asetukset"));
    setFixedSize(kDialog.size());
    move(kDialog.topLeft());
    setStyleSheet(DialogSheet());
    setAttribute(Qt::WA_OpaquePaintEvent);

    // Inside the picture's header plate, clear of its frame.
    AddLabel(this, QStringLiteral("Kirivon tilanteet :"), kDialogHeader.adjusted(12, 0, -12, 0), 20, true)
        ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    files_ = new QListWidget(this);
    files_->setObjectName(QStringLiteral("Tiedostot"));
    files_->setGeometry(kFileList);
    files_->setFont(style::Font(14));
    files_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    files_->setCursor(Qt::PointingHandCursor);
    // The game's own list names the file, row by row: the text on the screen
    // is only how the name reads.
    const auto fileOf = [this](QListWidgetItem* item) -> const std::string* {
        const auto& names = game_.SaveDialog().State().Files;
        const int row = files_->row(item);
        // A row outside the game's list, such as -1 for an item no longer in files_, gives
        // nullptr, so the handlers then only call Changed.
        return row >= 0 && row < static_cast<int>(names.size()) ? &names[static_cast<std::size_t>(row)] : nullptr;
    };
    connect(files_, &QListWidget::itemClicked, this, [this, fileOf](QListWidgetItem* item) {
        if (const std::string* file = fileOf(item)) game_.SaveDialog().Preview(*file);
        Changed();
    });
    // A double click is a quicker way to open the file it points at.
    connect(files_, &QListWidget::itemDoubleClicked, this, [this, fileOf](QListWidgetItem* item) {
        if (const std::string* file = fileOf(item)) {
            // The name is copied into a new string, so Preview gets an argument independent of the
            // Files vector that file points into.
            game_.SaveDialog().Preview(std::string(*file));
            game_.SaveDialog().Load();
        }
        Changed();
    });

    AddLabel(this, QStringLiteral("Tilanteen nimi :"), kNameCaption, 13, true, "caption");
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("Nimi"));
    name_->setGeometry(kNameBox);
    name_->setFont(style::Font(15, true));
    name_->setValidator(new StorableTextValidator(name_));
    // textEdited fires only for user edits, not for setText, so the text set by Sync and
    // NameEdited is never fed back into the game.
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) { NameEdited(text); });

    previewName_ = AddLabel(this, QString(), kPreviewName, 16, true);
    previewCar_ = new QLabel(this);
    previewCar_->setGeometry(kPreviewCar);
    previewCar_->setAlignment(Qt::AlignCenter);
    previewMoney_ = AddLabel(this, QString(), kPreviewMoney, 18, true, "figure");
    AddLabel(this, QStringLiteral("HP:"), QRect(kPreviewHp.topLeft(), QSize(kPreviewCaptionWidth, kPreviewHp.height())), 14,
             true, "caption");
    previewHp_ = AddLabel(this, QString(), kPreviewHp.adjusted(kPreviewCaptionWidth, 0, 0, 0), 15, true, "figure");
    AddLabel(this, QStringLiteral("Divari:"),
             QRect(kPreviewDivision.topLeft(), QSize(kPreviewCaptionWidth, kPreviewDivision.height())), 14, true,
             "caption");
    previewDivision_ = AddLabel(this, QString(), kPreviewDivision.adjusted(kPreviewCaptionWidth, 0, 0, 0), 15, true,
                                "figure");

    kirivo::SaveDialog& dialog = game_.SaveDialog();
    // The lambdas hold a reference to the game's dialog, so that object must outlive these
    // buttons.
    open_ = AddActionButton(QStringLiteral("Avaa tilanne"), kOpenButton, [&dialog] { dialog.Load(); }, "Avaa");
    save_ = AddActionButton(QStringLiteral("Tallenna tilanne"), kSaveButton, [&dialog] { dialog.Save(); }, "Tallenna");
    delete_ = AddActionButton(QStringLiteral("Poista tilanne"), kDeleteButton, [&dialog] { dialog.Delete(); }, "Poista");
    new_ = AddActionButton(QStringLiteral("Aloita uusi tilanne"), kNewButton, [&dialog] { dialog.StartOver(); }, "Uusi");
    close_ = AddActionButton(QStringLiteral("Sulje"), kCloseButton, [&dialog] { dialog.Close(); }, "Sulje");

    // Fills every widget from the game's current state before the dialog is first shown.
    Sync();
}

void SaveDialog::NameEdited(const QString& typed) {
    // The box takes no more than its length from the keyboard, but the game
    // may put a longer name in it ("….sav"), which must show whole and can
    // still be shortened. So a full box refuses a keystroke and a paste is cut.
    QString text = typed;
    const QString before = Text(game_.SaveDialog().State().NameBox);
    // Only growth beyond the limit is handled, so a longer name set by the game can still be
    // shortened freely. Say the limit is 8 and the box holds 8: pasting 3 characters at position 6
    // leaves 11 characters with the cursor at 9. The text goes back to the old 8, and the cursor
    // becomes 9 − 3 = 6. If the old text was shorter than the limit, the typed text is cut to its
    // first 8 characters instead.
    if (text.size() > kSaveNameMaxLength && text.size() > before.size()) {
        const int cursor = name_->cursorPosition() - static_cast<int>(text.size() - before.size());
        text = before.size() >= kSaveNameMaxLength ? before : text.left(kSaveNameMaxLength);
        name_->setText(text);
        name_->setCursorPosition(std::clamp(cursor, 0, static_cast<int>(text.size())));
    }
    // The game receives the text after any cut, which always matches what the box shows.
    game_.SaveDialog().SetName(text.toStdString());
    Changed();
}

void SaveDialog::SyncList() {
    const SaveDialogState& s = game_.SaveDialog().State();
    const auto& names = s.Files;
    // Comparing by count and shown text lets an unchanged list keep its items, which clear() would
    // throw away.
    bool same = files_->count() == static_cast<int>(names.size());
    for (int i = 0; same && i < files_->count(); ++i) same = files_->item(i)->text() == Text(names[i]);
    // Signals from files_ stay blocked until the end of this method, so the clearing and selecting
    // done here are not reported as if the player had done them.
    const QSignalBlocker block(files_);
    if (!same) {
        files_->clear();
        for (const auto& n : names) files_->addItem(Text(n));
    }
    // The marked file is the one the name box names, whose preview is showing;
    // a name of no listed file marks none.
    const auto at = std::find(names.begin(), names.end(), s.NameBox);
    const int row = at == names.end() ? -1 : static_cast<int>(at - names.begin());
    if (row >= 0) {
        // The row is set only when the current row or its selection is wrong, which avoids
        // repeated selection updates on every Sync.
        if (files_->currentRow() != row || !files_->item(row)->isSelected()) files_->setCurrentRow(row);
    } else if (files_->currentRow() != -1 || !files_->selectedItems().isEmpty()) {
        files_->setCurrentRow(-1);
        files_->clearSelection();
    }
}

void SaveDialog::Sync() {
    const SaveDialogState& s = game_.SaveDialog().State();
    SyncList();
    SetText(name_, Text(s.NameBox));

    const SavePreview& preview = s.Preview;
    SetText(previewName_, Text(preview.Name));
    SetText(previewMoney_, Text(preview.Money) + QStringLiteral(" mk"));
    SetText(previewHp_, Text(preview.Horsepower));
    SetText(previewDivision_, Text(preview.Division));
    // previewCarDrawn_ forces the first drawing even if preview.Car equals the initial value of
    // previewCarShown_.
    if (!previewCarDrawn_ || previewCarShown_ != preview.Car) {
        previewCarDrawn_ = true;
        previewCarShown_ = preview.Car;
        QPixmap pm = CarPicture(game_, pictures_, preview.Car, false);
        // Only pictures larger than the slot are scaled down, keeping their aspect ratio; smaller
        // ones keep their own size and are centred by the label's alignment.
        if (!pm.isNull() && (pm.width() > kPreviewCar.width() || pm.height() > kPreviewCar.height()))
            pm = pm.scaled(kPreviewCar.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        previewCar_->setPixmap(pm);
    }

    // While the start screen's loading bar runs nothing here takes a click.
    const bool usable = game_.SaveDialog().Usable();
    // Each widget is paired with its wanted state; Save and Close also need their flags from the
    // dialog state.
    const std::pair<QWidget*, bool> enabled[] = {
        {files_, usable},  {name_, usable}, {open_, usable},  {save_, usable && s.SaveEnabled},
        {delete_, usable}, {new_, usable},  {close_, usable && s.CloseEnabled},
    };
    for (const auto& [widget, on] : enabled)
        if (widget->isEnabled() != on) widget->setEnabled(on);
}

void SaveDialog::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The picture is requested at kDialog's size, the same as the widget's fixed size, so it fills
    // the whole rect that WA_OpaquePaintEvent leaves to this method.
    p.drawPixmap(rect(), pictures_.Get(QStringLiteral("kuvat/tilanne.jpg"), kDialog.size()));
}

}  // namespace kirivo::ui
