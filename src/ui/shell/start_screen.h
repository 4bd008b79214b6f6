/*
 * Declares the start screen as a GameScreen that keeps its controls, loading panel and loading
 * timer as raw pointers and hands each one out through a getter, so code outside the class can
 * read and drive every widget directly. Sync is the override that refreshes the widgets, and
 * paintEvent is overridden for the screen's own drawing.
 */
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
#include <vector>

#include "ui/game_screen.h"

namespace kirivo::ui {

class StartScreen : public GameScreen {
    Q_OBJECT
public:
    StartScreen(const ScreenKit& kit, QWidget* parent);
    void Sync() override;

    // Each getter returns the stored pointer as it stands, which is nullptr until the widget has
    // been built and assigned.
    QLineEdit* NameBox() const { return name_; }
    QScrollBar* LevelBar() const { return levelBar_; }
    QLabel* LevelName() const { return levelName_; }
    QListWidget* YearList() const { return yearList_; }
    QLabel* YearLabel() const { return year_; }
    QCheckBox* MusicBox() const { return musicBox_; }
    QCheckBox* EffectsBox() const { return effectsBox_; }
    QPushButton* StartButton() const { return start_; }
    QPushButton* OpenButton() const { return open_; }
    QPushButton* InfoButton() const { return info_; }
    QPushButton* IntroButton() const { return intro_; }
    QWidget* LoadingPanel() const { return loadingPanel_; }
    QLabel* LoadingStatus() const { return status_; }
    QWidget* LoadingBar() const { return loadingBar_; }
    // Dereferences loadingTimer_ without a check, so it may only be called once the binding has
    // been set; it returns the QTimer the binding hands out by reference.
    QTimer& LoadingTimer() { return loadingTimer_->Timer(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QLineEdit* name_ = nullptr;
    QScrollBar* levelBar_ = nullptr;
    QLabel* levelName_ = nullptr;
    QListWidget* yearList_ = nullptr;
    QLabel* year_ = nullptr;
    QCheckBox* musicBox_ = nullptr;
    QCheckBox* effectsBox_ = nullptr;
    QPushButton* start_ = nullptr;
    QPushButton* open_ = nullptr;
    QPushButton* info_ = nullptr;
    QPushButton* intro_ = nullptr;
    QWidget* loadingPanel_ = nullptr;
    QLabel* status_ = nullptr;
    QWidget* loadingBar_ = nullptr;
    // Everything the player could touch; all of it waits while the loading runs.
    std::vector<QWidget*> controls_;
    TimerBinding* loadingTimer_ = nullptr;
    int shownLevel_ = -1;
};

}  // namespace kirivo::ui
