#pragma once
// The start screen `Alku`: name, level, decade, sound switches, and the loading panel with its bar.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

#include "game.h"
#include "ui/pictures.h"

namespace kirivo::ui {

class StartScreen : public QWidget {
    Q_OBJECT
public:
    // `changed` runs after every event that may have changed the game.
    StartScreen(Game& game, Pictures& pictures, std::function<void()> changed, QWidget* parent = nullptr);
    // Makes every widget show what the game holds.
    void Sync();

    // The loading sequence's pace; one tick per timeout.
    static constexpr int kLoadingIntervalMs = 40;

    QLineEdit* NameBox() const { return nimi_; }
    QScrollBar* LevelBar() const { return taso_; }
    QLabel* LevelName() const { return vaikeus_; }
    QListWidget* YearList() const { return vuosilista_; }
    QLabel* YearLabel() const { return vuosiluku_; }
    QCheckBox* MusicBox() const { return musiikit_; }
    QCheckBox* EffectsBox() const { return tehosteet_; }
    QPushButton* StartButton() const { return start_; }
    QPushButton* OpenButton() const { return open_; }
    QPushButton* InfoButton() const { return info_; }
    QPushButton* IntroButton() const { return intro_; }
    QWidget* LoadingPanel() const { return lataa_; }
    QLabel* LoadingStatus() const { return status_; }
    QWidget* LoadingBar() const { return palkki_; }
    QTimer& LoadingTimer() { return timer_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QLabel* AddLabel(const QString& text, QRect geometry, int pixelSize, bool bold, const char* role = nullptr);
    QPushButton* AddButton(const QString& text, const char* name, QRect geometry, void (Game::*click)());

    Game& game_;
    Pictures& pictures_;
    std::function<void()> changed_;
    QPixmap background_;
    QLineEdit* nimi_ = nullptr;
    QScrollBar* taso_ = nullptr;
    QLabel* vaikeus_ = nullptr;
    QListWidget* vuosilista_ = nullptr;
    QLabel* vuosiluku_ = nullptr;
    QCheckBox* musiikit_ = nullptr;
    QCheckBox* tehosteet_ = nullptr;
    QPushButton* start_ = nullptr;
    QPushButton* open_ = nullptr;
    QPushButton* info_ = nullptr;
    QPushButton* intro_ = nullptr;
    QWidget* lataa_ = nullptr;
    QLabel* status_ = nullptr;
    QWidget* palkki_ = nullptr;
    // Everything the player could touch; all of it waits while the loading runs.
    std::vector<QWidget*> controls_;
    QTimer timer_;
    int shownLevel_ = -1;
};

}  // namespace kirivo::ui
