#pragma once
// The hub's picture panel `editoi`: the car's picture written to a BMP file,
// and a painted BMP looked at and put on the car.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/file_name_list.h"
#include "ui/game_screen.h"

namespace kirivo::ui {

class CarPicturePanel : public GameScreen {
    Q_OBJECT
public:
    CarPicturePanel(const ScreenKit& kit, QWidget* parent);
    void Sync() override;

    QLineEdit* NameBox() const { return name_; }
    QListWidget* Files() const { return files_; }
    QLabel* Preview() const { return preview_; }
    QPushButton* MakeBmpButton() const { return makeBmp_; }
    QPushButton* OpenBmpButton() const { return openBmp_; }
    QPushButton* InfoButton() const { return info_; }
    QPushButton* CloseButton() const { return close_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    // The car as the hub shows it, without the sponsor's sticker, which is a
    // picture of its own on top of it.
    QImage HubCarPicture();

    QLineEdit* name_ = nullptr;
    FileNameList* files_ = nullptr;
    QLabel* preview_ = nullptr;
    std::uint64_t previewShown_ = 0;
    QPushButton* makeBmp_ = nullptr;
    QPushButton* openBmp_ = nullptr;
    QPushButton* info_ = nullptr;
    QPushButton* close_ = nullptr;
};

}  // namespace kirivo::ui
