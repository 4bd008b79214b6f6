#pragma once
// The honour board "Kunniataulukko Top 10 Kuljettajat".
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>
#include <array>

#include "ui/game_screen.h"

namespace kirivo::ui {

class TopTenScreen : public GameScreen {
    Q_OBJECT
public:
    TopTenScreen(const ScreenKit& kit, QWidget* parent);
    void Sync() override;

    QLabel* Title() const { return title_; }
    QLabel* Heading() const { return heading_; }
    // Row i (0 = place 1): its place number, name and score.
    QLabel* PlaceLabel(int i) const { return rows_[i].Place; }
    QLabel* NameLabel(int i) const { return rows_[i].Name; }
    QLabel* ScoreLabel(int i) const { return rows_[i].Score; }
    // The row lit for the career that just took a place; -1 none.
    int LitRow() const { return litRow_; }
    QLabel* CurrentName() const { return currentName_; }
    QLabel* CurrentScore() const { return currentScore_; }
    QLabel* Legend() const { return legend_; }
    QPushButton* ClearButton() const { return clear_; }
    QPushButton* CloseButton() const { return close_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    struct Row {
        QLabel* Place = nullptr;
        QLabel* Name = nullptr;
        QLabel* Score = nullptr;
    };
    void Light(int row, bool lit);

    QLabel* title_ = nullptr;
    QLabel* heading_ = nullptr;
    std::array<Row, 10> rows_{};
    int litRow_ = -1;
    QLabel* currentName_ = nullptr;
    QLabel* currentScore_ = nullptr;
    QLabel* legend_ = nullptr;
    QPushButton* clear_ = nullptr;
    QPushButton* close_ = nullptr;
};

}  // namespace kirivo::ui
