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

#include "state/career_state.h"
#include "ui/game_screen.h"

namespace kirivo::ui {

class RecordsPage;

class GaragePanel : public GameScreen {
    Q_OBJECT
public:
    GaragePanel(const ScreenKit& kit, QWidget* parent);
    void Sync() override;

    QLabel* TrophyLabel(Trophy t) const { return trophies_[static_cast<int>(t)]; }
    QLabel* Wins() const { return wins_; }
    QLabel* Losses() const { return losses_; }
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
    // "Ennätykset" opens the records page over the panel.
    QPushButton* RecordsButton() const { return recordsButton_; }
    ui::RecordsPage* RecordsPage() const { return records_; }

protected:
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SyncBay();
    void SyncFiles();

    std::array<QLabel*, kTrophyCount> trophies_{};
    QLabel* heading_ = nullptr;
    QLabel* wins_ = nullptr;
    QLabel* losses_ = nullptr;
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
    QPushButton* recordsButton_ = nullptr;
    ui::RecordsPage* records_ = nullptr;
};

}  // namespace kirivo::ui
