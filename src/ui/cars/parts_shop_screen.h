#pragma once
// The parts shop `Tekniikka`: installed parts with their removal labels, the
// fourteen shop lists, the picture frame, the stock list `osat` and the
// asking-price panel.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "cars/parts_catalogue.h"
#include "ui/game_screen.h"

namespace kirivo::ui {

class FigureChangeView;
class MoneyPlate;
class RemovalLabel;

class PartsShopScreen : public GameScreen {
    Q_OBJECT
public:
    PartsShopScreen(const ScreenKit& kit, QWidget* parent);
    void Sync() override;

    // By category code 1..14.
    QLabel* InstalledLabel(int code) const;
    QComboBox* ShopList(int code) const;
    QLabel* StereoLabel() const;
    QLabel* Heading() const { return heading_; }
    QLabel* PictureFrame() const { return picture_; }
    QLabel* SelectedLabel() const { return selected_; }
    QLabel* PriceLabel() const { return price_; }
    QCheckBox* AutoInstallBox() const { return auto_; }
    QPushButton* BuyButton() const { return buy_; }
    QPushButton* SellButton() const { return sell_; }
    QPushButton* InstallButton() const { return install_; }
    QPushButton* AdvertiseButton() const { return advertise_; }
    QPushButton* CloseButton() const { return close_; }
    QListWidget* StockList() const { return stock_; }
    QFrame* AskingPanel() const { return asking_; }
    QLineEdit* AskingPriceBox() const { return askingPrice_; }
    QPushButton* ConfirmButton() const { return confirm_; }
    // What the chosen part would do to the car, and the money there is.
    FigureChangeView* Preview() const { return preview_; }
    MoneyPlate* Money() const { return money_; }
    QTimer& RefreshTimer() { return labelTimer_->Timer(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void hideEvent(QHideEvent* e) override;

private:
    void BuildHeading();
    void BuildInstalledColumn();
    void BuildListsColumn();
    void BuildPictureColumn();
    void BuildStockColumn();
    void BuildAskingPanel();
    void SyncLabels();
    void SyncLists(bool opening);
    void SyncPicture();
    void SyncStock();
    void SyncAskingPanel();
    void SyncPreview();
    void Tick();

    TimerBinding* labelTimer_ = nullptr;
    bool open_ = false;  // whether the last sync saw the shop open

    QLabel* heading_ = nullptr;
    std::array<RemovalLabel*, kShopCategoryCount> installed_{};
    RemovalLabel* stereo_ = nullptr;
    std::array<QComboBox*, kShopCategoryCount> lists_{};
    // What each shop list was last filled with, so it is rebuilt only on a change.
    std::array<std::vector<std::string>, kShopCategoryCount> listsShown_{};

    QLabel* picture_ = nullptr;
    int pictureShown_ = -1;
    QLabel* selected_ = nullptr;
    QLabel* price_ = nullptr;
    QCheckBox* auto_ = nullptr;
    QPushButton* buy_ = nullptr;
    QPushButton* sell_ = nullptr;
    QPushButton* install_ = nullptr;
    QPushButton* advertise_ = nullptr;
    QPushButton* close_ = nullptr;

    QListWidget* stock_ = nullptr;
    std::vector<std::string> stockShown_;

    QFrame* asking_ = nullptr;
    QLineEdit* askingPrice_ = nullptr;
    QPushButton* confirm_ = nullptr;

    FigureChangeView* preview_ = nullptr;
    MoneyPlate* money_ = nullptr;
};

}  // namespace kirivo::ui
