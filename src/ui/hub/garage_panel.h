#pragma once
// The garage panel `talli2` over the hub: the trophy shelf, the win and loss
// counters, the car in use in the parking bay, the parked cars' files, the way
// to the honour board and its own "Sulje".
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game.h"
#include "ui/pictures.h"

namespace kirivo::ui {

class GaragePanel : public QWidget {
    Q_OBJECT
public:
    GaragePanel(Game& game, Pictures& pictures, std::function<void()> changed, QWidget* parent);
    void Sync();

    QLabel* TrophyLabel(Trophy t) const { return trophies_[static_cast<int>(t)]; }
    QLabel* Wins() const { return voitto_; }
    QLabel* Losses() const { return tappio_; }
    QLabel* ShelfHeading() const { return heading_; }
    QPushButton* CloseButton() const { return close_; }
    // The car standing in the bay (no picture when there is no car) and its name.
    QLabel* BayCar() const { return car_; }
    QLabel* BayCarName() const { return carName_; }
    QPushButton* DriveInButton() const { return driveIn_; }
    QPushButton* DriveOutButton() const { return driveOut_; }
    QListWidget* FileList() const { return files_; }
    QLabel* ChosenFile() const { return chosen_; }
    QPushButton* TopTenButton() const { return topTen_; }

protected:
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* AddButton(const QString& text, QRect geometry);
    void SyncBay();
    void SyncFiles();

    Game& game_;
    Pictures& pictures_;
    std::function<void()> changed_;
    QPixmap background_;
    std::array<QLabel*, kTrophyCount> trophies_{};
    QLabel* heading_ = nullptr;
    QLabel* voitto_ = nullptr;
    QLabel* tappio_ = nullptr;
    QPushButton* close_ = nullptr;
    QLabel* car_ = nullptr;
    QLabel* carName_ = nullptr;
    QString bayPicture_;  // the picture file standing in the bay now
    bool bayShown_ = false;
    QPushButton* driveIn_ = nullptr;
    QPushButton* driveOut_ = nullptr;
    QListWidget* files_ = nullptr;
    std::vector<std::string> listed_;  // what the list shows, so an unchanged list keeps its selection
    QLabel* chosen_ = nullptr;
    QPushButton* topTen_ = nullptr;
};

}  // namespace kirivo::ui
