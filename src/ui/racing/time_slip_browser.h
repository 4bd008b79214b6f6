#pragma once
// The last ten time slips of the run, one at a time, over the points tables:
// the newest first, "Edellinen" back to the races before it and "Seuraava"
// forward again.
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace kirivo {
class TimeSlips;
}

namespace kirivo::ui {

class Pictures;
class TimeSlipView;

class TimeSlipBrowser : public QWidget {
public:
    TimeSlipBrowser(const TimeSlips& slips, Pictures& pictures, QWidget* parent);

    // Opens on the newest slip.
    void Open();
    // Follows the slips as they are now (a race may have added one).
    void Refresh();

    int Index() const { return index_; }  // 0 is the newest
    TimeSlipView* View() const { return view_; }
    QLabel* Counter() const { return counter_; }
    QPushButton* EarlierButton() const { return earlier_; }
    QPushButton* LaterButton() const { return later_; }
    QPushButton* CloseButton() const { return close_; }

protected:
    void paintEvent(QPaintEvent*) override;
    // The browser closes with the tables, so they open again on the tables.
    void hideEvent(QHideEvent*) override;

private:
    const TimeSlips& slips_;
    int index_ = 0;
    TimeSlipView* view_ = nullptr;
    QLabel* counter_ = nullptr;
    QLabel* race_ = nullptr;
    QPushButton* earlier_ = nullptr;
    QPushButton* later_ = nullptr;
    QPushButton* close_ = nullptr;
};

}  // namespace kirivo::ui
