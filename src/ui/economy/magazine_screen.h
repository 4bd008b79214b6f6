/*
 * Declares the magazine screen, a GameScreen that shows the magazine's state and sends the
 * player's clicks to the game's magazine. The public getters hand out its widgets, namely the news
 * box, the page buttons, both paper panels and their lists, labels and buttons, so other code can
 * find and drive them. The constructor runs the private Build steps once. Sync runs the four
 * private Sync steps, each of which compares against what is shown.
 */
#pragma once
// The magazine `Lehti`: its cover, the news of the week, the sales column and
// the player's own adverts.
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTextEdit>

#include "ui/game_screen.h"

namespace kirivo::ui {

class MagazineScreen : public GameScreen {
    Q_OBJECT
public:
    MagazineScreen(const ScreenKit& kit, QWidget* parent);
    void Sync() override;

    QTextEdit* NewsBox() const { return news_; }
    // The cover now on the desk, 1..4.
    int CoverShown() const { return coverShown_; }
    QPushButton* SalesButton() const { return salesButton_; }
    QPushButton* OwnAdvertsButton() const { return ownButton_; }
    QPushButton* LeaveButton() const { return leave_; }

    QWidget* SalesPanel() const { return salesPanel_; }
    QListWidget* AdvertList() const { return adverts_; }
    QLabel* PartName() const { return partName_; }
    QLabel* Price() const { return price_; }
    QLabel* Postage() const { return postage_; }
    QLabel* Total() const { return total_; }
    QPushButton* OrderButton() const { return order_; }

    QWidget* OwnAdvertsPanel() const { return ownPanel_; }
    QListWidget* OwnAdvertList() const { return ownAdverts_; }
    QLabel* OwnAdvertTotal() const { return ownTotal_; }
    QPushButton* OwnAdvertsCloseButton() const { return ownClose_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void BuildSalesPanel();
    void BuildOwnPanel();
    void SyncCover();
    void SyncNews();
    void SyncSalesColumn();
    void SyncOwnAdverts();

    QPixmap cover_;  // the cover with its shadow on the desk, ready to draw
    // Compared against the state's cover so the picture is fetched only when the number changes.
    int coverShown_ = 0;

    QTextEdit* news_ = nullptr;
    QPushButton* salesButton_ = nullptr;
    QPushButton* ownButton_ = nullptr;
    QPushButton* leave_ = nullptr;

    // Built as a PaperPanel in the .cpp file and held here as a plain QWidget.
    QWidget* salesPanel_ = nullptr;
    QListWidget* adverts_ = nullptr;
    QLabel* partName_ = nullptr;
    QLabel* price_ = nullptr;
    QLabel* postage_ = nullptr;
    QLabel* total_ = nullptr;
    QPushButton* order_ = nullptr;

    QWidget* ownPanel_ = nullptr;
    QListWidget* ownAdverts_ = nullptr;
    QLabel* ownTotal_ = nullptr;
    QPushButton* ownClose_ = nullptr;
};

}  // namespace kirivo::ui
