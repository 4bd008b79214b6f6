#pragma once
// The records page of the garage panel: the best passes of every car model
// the player has raced and the career's running totals, on a board of its own
// that covers the garage until "Takaisin" is pressed.
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "state/personal_records.h"
#include "ui/game_screen.h"

namespace kirivo::ui {

// "12,34 s" (and "12,30 s") for a time in hundredths of a second, as on the time slip.
QString RecordTimeText(int hundredths);
// "187 km/h".
QString RecordSpeedText(int kmh);
// The name the records show for a car: the catalogue's, or "Oma auto".
QString RecordCarName(CarId car);

class RecordsPage : public GameScreen {
    Q_OBJECT
public:
    // The columns of a car's row.
    enum Column { CarColumn, QuarterColumn, TrapColumn, LongColumn };
    // The six totals, in the order of the plates.
    enum Total { Races, Wins, Losses, Prizes, Parts, Machining };

    RecordsPage(const ScreenKit& kit, QWidget* parent);
    void Sync() override;

    QPushButton* BackButton() const { return back_; }
    int RowCount() const { return shownRows_; }
    QLabel* Cell(int row, Column column) const;
    QLabel* TotalFigure(Total total) const { return totals_[total]; }
    QLabel* NothingYet() const { return nothingYet_; }
    QLabel* CarsCount() const { return carsCount_; }

protected:
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SyncRows(const PersonalRecordsData& data);

    QPushButton* back_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QWidget* rowsHost_ = nullptr;
    std::vector<std::array<QLabel*, 4>> rows_;
    int shownRows_ = 0;
    std::array<QLabel*, 6> totals_{};
    QLabel* nothingYet_ = nullptr;
    QLabel* carsCount_ = nullptr;
    std::optional<PersonalRecordsData> shown_;  // what the rows show now
};

}  // namespace kirivo::ui
