/*
 * Declares the save dialog as a GameScreen: a file list, a name box, five preview labels and five
 * buttons. Each is held as a pointer that starts as nullptr and is handed out unchanged by its
 * getter. Sync overrides the GameScreen refresh and paintEvent does the drawing, while NameEdited
 * and SyncList are private helpers.
 */
#pragma once
// The dialog "Tilanteet" (`Asetukset`): the save files, their preview, and saving, loading, deleting and starting over.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

#include "cars/car_id.h"
#include "ui/game_screen.h"

namespace kirivo::ui {

class SaveDialog : public GameScreen {
    Q_OBJECT
public:
    SaveDialog(const ScreenKit& kit, QWidget* parent);
    void Sync() override;

    // Each getter returns the stored pointer as it is, so it reads nullptr until the widget has
    // been assigned.
    QListWidget* FileList() const { return files_; }
    QLineEdit* NameBox() const { return name_; }
    QLabel* PreviewName() const { return previewName_; }
    QLabel* PreviewCar() const { return previewCar_; }
    QLabel* PreviewMoney() const { return previewMoney_; }
    QLabel* PreviewHp() const { return previewHp_; }
    QLabel* PreviewDivision() const { return previewDivision_; }
    QPushButton* OpenButton() const { return open_; }
    QPushButton* SaveButton() const { return save_; }
    QPushButton* DeleteButton() const { return delete_; }
    QPushButton* NewButton() const { return new_; }
    QPushButton* CloseButton() const { return close_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void NameEdited(const QString& text);
    void SyncList();

    QListWidget* files_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLabel* previewName_ = nullptr;
    QLabel* previewCar_ = nullptr;
    QLabel* previewMoney_ = nullptr;
    QLabel* previewHp_ = nullptr;
    QLabel* previewDivision_ = nullptr;
    CarId previewCarShown_ = CarId::None;
    bool previewCarDrawn_ = false;
    QPushButton* open_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* new_ = nullptr;
    QPushButton* close_ = nullptr;
};

}  // namespace kirivo::ui
