#pragma once
// The points tables `Taulukko`: the quarter-mile division and the 1000 m
// season side by side, the next two rivals' cars, and the buttons to sabotage
// the next rival or buy word of him.
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "cars/car_id.h"
#include "state/season_summary.h"
#include "ui/game_screen.h"

namespace kirivo::ui {

class TimeSlipBrowser;

class PointsTableScreen : public GameScreen {
    Q_OBJECT
public:
    PointsTableScreen(const ScreenKit& kit, QWidget* parent);

    void Sync() override;

    // Row i (0 at the top) of the division table (`Paikka1`..) or the 1000 m table (`Taikka1`..).
    QLabel* DivisionRow(int i) const { return rows_[i]; }
    QLabel* LongRow(int i) const { return longRows_[i]; }
    QLabel* DivisionLabel() const { return division_; }
    QLabel* RacesLeftLabel() const { return racesLeft_; }
    QLabel* LongDivisionLabel() const { return longDivision_; }
    QLabel* LongRacesLeftLabel() const { return longRacesLeft_; }
    QLabel* RivalPicture() const { return rival_; }
    QLabel* LongRivalPicture() const { return longRival_; }
    QPushButton* SabotageButton() const { return sabotage_; }
    QPushButton* InfoButton() const { return info_; }
    QPushButton* CloseButton() const { return close_; }
    QPushButton* SlipsButton() const { return slips_; }
    TimeSlipBrowser* SlipBrowser() const { return slipBrowser_; }
    QPushButton* LastSeasonButton() const { return lastSeason_; }
    QLabel* SeasonEndText() const { return seasonEnd_; }
    QLabel* LongSeasonEndText() const { return longSeasonEnd_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void FillTable(std::array<QLabel*, 10>& rows, const std::vector<std::string>& lines, int points);
    void ShowCar(QLabel* label, CarId car, CarId& shown);
    // A finished season in a table's place, with how it ended over its rival's frame.
    void ShowFinishedSeason(SeasonSeries series, QLabel* division, QLabel* racesLeft, std::array<QLabel*, 10>& rows,
                            QLabel* ending);
    void MarkRow(QLabel* row, bool player);

    QLabel* division_ = nullptr;
    QLabel* racesLeft_ = nullptr;
    QLabel* longDivision_ = nullptr;
    QLabel* longRacesLeft_ = nullptr;
    std::array<QLabel*, 10> rows_{};
    std::array<QLabel*, 10> longRows_{};
    QLabel* rival_ = nullptr;
    QLabel* longRival_ = nullptr;
    CarId rivalShown_ = CarId::None;
    CarId longRivalShown_ = CarId::None;
    bool picturesShown_ = false;
    QPushButton* sabotage_ = nullptr;
    QPushButton* info_ = nullptr;
    QPushButton* close_ = nullptr;
    QPushButton* slips_ = nullptr;  // "Aikakortit": the last slips of the run
    TimeSlipBrowser* slipBrowser_ = nullptr;
    QPushButton* lastSeason_ = nullptr;  // "Päättynyt kausi" / "Tämä kausi"
    QLabel* seasonEnd_ = nullptr;
    QLabel* longSeasonEnd_ = nullptr;
};

}  // namespace kirivo::ui
