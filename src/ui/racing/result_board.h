#pragma once
// The result panel `Tulos` both race screens show at the end of a race: the
// verdict, six figures in the gaps of their captions, the problems of the race
// and "Sulje".
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "racing/quarter_mile.h"

namespace kirivo::ui {

// A row of the panel: the caption as the game writes it, the unit word whose
// blank gap before it holds the figure (none: after the colon), and the name
// of the figure's label.
struct ResultRow {
    const char* Caption;
    const char* Unit;
    const char* Name;
};
inline constexpr int kResultRowCount = 6;

class ResultBoard : public QWidget {
public:
    // Laid out for its size: the list of problems takes what the rows and the
    // button leave.
    ResultBoard(QWidget* parent, const QRect& geometry, std::span<const ResultRow, kResultRowCount> rows);

    QLabel* Winner() const { return winner_; }
    QLabel* Figure(int row) const { return figures_[static_cast<std::size_t>(row)]; }
    QListWidget* Breakdowns() const { return breakdowns_; }
    QPushButton* CloseButton() const { return close_; }

    // The verdict, the figures in the order of the rows, and the problems.
    void Fill(const std::string& winner, LabelColour colour,
              const std::array<const std::string*, kResultRowCount>& figures, const std::vector<std::string>& problems);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QLabel* winner_ = nullptr;
    LabelColour winnerColour_ = LabelColour::Normal;
    std::array<QLabel*, kResultRowCount> figures_{};
    QListWidget* breakdowns_ = nullptr;
    QPushButton* close_ = nullptr;
};

}  // namespace kirivo::ui
