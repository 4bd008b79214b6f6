#pragma once
// The hub `Kirivo`: the menu column, the money, date and car figures, the
// name field, the career log and the panels drawn over it.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QWidget>
#include <array>
#include <functional>

#include "game.h"
#include "ui/picture_button.h"
#include "ui/pictures.h"

namespace kirivo::ui {

class GaragePanel;
class WorkshopPanel;

class HubScreen : public QWidget {
    Q_OBJECT
public:
    // `changed` runs after every event that may have changed the game.
    HubScreen(Game& game, Pictures& pictures, std::function<void()> changed, QWidget* parent = nullptr);

    // Makes every widget show what the game holds.
    void Sync();

    PictureButton* Button(HubButton b) const { return buttons_[static_cast<int>(b)]; }
    QLabel* MoneyLabel() const { return money_; }
    QLabel* CarLabel() const { return car_; }
    QLabel* DateLabel() const { return date_; }
    QLineEdit* HorsepowerBox() const { return hp_; }
    QLineEdit* NameBox() const { return kuski_; }
    QLabel* LevelLabel() const { return taso_; }
    QLabel* CheaterLabel() const { return huijari_; }
    QListWidget* CareerLog() const { return kirja_; }
    GaragePanel* Garage() const { return garage_; }
    WorkshopPanel* Workshop() const { return workshop_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    QLineEdit* AddFigure(int row, const QString& caption, const QString& tooltip = {});
    QLabel* AddLabel(const QString& text, QRect geometry, int pixelSize, bool bold, const char* role = nullptr);

    Game& game_;
    Pictures& pictures_;
    std::function<void()> changed_;
    QPixmap background_;
    std::array<PictureButton*, kHubButtonCount> buttons_{};
    QLabel* money_ = nullptr;
    QLabel* date_ = nullptr;
    QLabel* car_ = nullptr;
    CarId carShown_ = CarId::None;
    QLineEdit* hp_ = nullptr;
    QLineEdit* ratio_ = nullptr;
    QLineEdit* weight_ = nullptr;
    QLineEdit* grip_ = nullptr;
    QLineEdit* consumption_ = nullptr;
    QLineEdit* sponsor_ = nullptr;
    QLineEdit* kuski_ = nullptr;
    QLabel* taso_ = nullptr;
    QLabel* huijari_ = nullptr;
    QLabel* division_ = nullptr;
    QListWidget* kirja_ = nullptr;
    GaragePanel* garage_ = nullptr;
    WorkshopPanel* workshop_ = nullptr;
};

}  // namespace kirivo::ui
