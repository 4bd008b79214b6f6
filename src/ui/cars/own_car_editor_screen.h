/*
 * Declares the screen that mirrors the OwnCarEditor's state on the editor page: a button and a
 * read-only value box per row, the price, the body picture with its file list, and the counter's
 * buttons. The accessors hand out these widgets, Sync refreshes them from the editor, and
 * bodyShown_ remembers which body's picture is on the board.
 */
#pragma once
// The own-car editor `Edit`: the player's car rated, weighed and given a
// painted body, then put on sale at the dealer.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <array>
#include <cstdint>

#include "cars/own_car_editor.h"
#include "ui/file_name_list.h"
#include "ui/game_screen.h"

namespace kirivo::ui {

class OwnCarEditorScreen : public GameScreen {
    Q_OBJECT
public:
    OwnCarEditorScreen(const ScreenKit& kit, QWidget* parent);
    void Sync() override;

    // The rating is used as an array index without a check, so its value must lie below
    // kOwnCarRatingCount; the same holds for RatingBox.
    QPushButton* RatingButton(OwnCarRating rating) const { return ratingButtons_[static_cast<std::size_t>(rating)]; }
    QLineEdit* RatingBox(OwnCarRating rating) const { return ratingBoxes_[static_cast<std::size_t>(rating)]; }
    QPushButton* DriveButton() const { return driveButton_; }
    QLineEdit* DriveBox() const { return drive_; }
    QPushButton* WeightButton() const { return weightButton_; }
    QLineEdit* WeightBox() const { return weight_; }
    QLabel* PriceLabel() const { return price_; }
    QLabel* BodyPicture() const { return body_; }
    QListWidget* BodyFiles() const { return files_; }
    QLineEdit* ChosenFile() const { return chosen_; }
    QPushButton* PutOnSaleButton() const { return putOnSale_; }
    QPushButton* BackButton() const { return back_; }
    QPushButton* InfoButton() const { return info_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QLineEdit* AddValueBox(int row);

    std::array<QPushButton*, kOwnCarRatingCount> ratingButtons_{};
    std::array<QLineEdit*, kOwnCarRatingCount> ratingBoxes_{};
    QPushButton* driveButton_ = nullptr;
    QLineEdit* drive_ = nullptr;
    QPushButton* weightButton_ = nullptr;
    QLineEdit* weight_ = nullptr;
    QLabel* price_ = nullptr;
    QLabel* body_ = nullptr;
    std::uint64_t bodyShown_ = 0;  // the painted body on the board, by its reading
    FileNameList* files_ = nullptr;
    QLineEdit* chosen_ = nullptr;
    QPushButton* putOnSale_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* info_ = nullptr;
};

}  // namespace kirivo::ui
