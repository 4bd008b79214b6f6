#pragma once
// What the screen tests share: a host that writes down the messages and the
// questions, and a game with its canvas on the offscreen platform.
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "common/host.h"
#include "common/random.h"
#include "game.h"
#include "hub/hub_menu.h"
#include "shell/sound_player.h"
#include "state/career_state.h"
#include "ui/game_window.h"
#include "ui/pictures.h"
#include "ui/qt_host.h"

namespace kirivo::ui {
class AdjustmentsScreen;
class BettingScreen;
class BracketScreen;
class CarPicturePanel;
class ClassScreen;
class IntroScreen;
class OwnCarEditorScreen;
class DealerScreen;
class EndScreen;
class GaragePanel;
class LoanSharkPanel;
class LongRaceScreen;
class MagazineScreen;
class HubScreen;
class PartsShopScreen;
class PointsTableScreen;
class RaceScreen;
class SaveDialog;
class SponsorScreen;
class StartScreen;
class TopTenScreen;
class WorldTourScreen;
class WorkshopPanel;
}  // namespace kirivo::ui

class QComboBox;

namespace kirivo::testing {

// Picks a name from a drop-down list the way a player does: open the list
// and click the row. False when the list has no such name.
bool Choose(QComboBox* list, const QString& name);

// Every screen test class of the one screen-test program, by name.
struct UiTestEntry {
    const char* Name;
    QObject* (*Make)();
};
std::vector<UiTestEntry>& UiTests();
struct RegisterUiTest {
    RegisterUiTest(const char* name, QObject* (*make)()) { UiTests().push_back({name, make}); }
};

// Writes down what it is told and asked; every question gets `answer`.
class ScriptHost : public Host {
public:
    void Message(const std::string& text) override { messages << QString::fromStdString(text); }
    bool Ask(const std::string&, const std::string& text) override {
        questions << QString::fromStdString(text);
        return answer;
    }
    bool answer = false;
    QStringList messages;
    QStringList questions;
};

// Asks a Canvas to open on the start screen, before any career is set up.
struct AtStartScreen {};

// A game on a shown canvas; the sound players are silent ones, and the saves
// go to a folder of the canvas's own that goes away with it.
struct Canvas {
    // A new 1980 career at `difficulty`, on the hub.
    explicit Canvas(int difficulty = 1, std::uint64_t seed = 3);
    explicit Canvas(AtStartScreen, std::uint64_t seed = 3);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // The screens of the canvas.
    ui::HubScreen* Hub() const;
    ui::GaragePanel* GaragePanel() const;
    ui::WorkshopPanel* WorkshopPanel() const;
    ui::DealerScreen* Dealer() const;
    ui::PartsShopScreen* PartsShop() const;
    ui::AdjustmentsScreen* Adjustments() const;
    ui::PointsTableScreen* PointsTables() const;
    ui::RaceScreen* Race() const;
    ui::StartScreen* Start() const;
    ui::SaveDialog* Saves() const;
    ui::TopTenScreen* TopTen() const;
    ui::EndScreen* End() const;
    ui::SponsorScreen* Sponsors() const;
    ui::MagazineScreen* Magazine() const;
    ui::LoanSharkPanel* LoanShark() const;
    ui::LongRaceScreen* LongRace() const;
    ui::BettingScreen* Betting() const;
    ui::BracketScreen* Bracket() const;
    ui::ClassScreen* Classes() const;
    ui::WorldTourScreen* WorldTour() const;
    ui::IntroScreen* Intro() const;
    ui::OwnCarEditorScreen* OwnCarEditor() const;
    ui::CarPicturePanel* CarPictures() const;

    // Buys a car at the dealer with `money` marks in the till and takes it to the hub.
    bool BuyCar(std::string_view key, int money);

    // Before the game, so the folder outlives everything the game writes there.
    QTemporaryDir saves;
    ScriptHost host;
    ui::QtHost qtHost;
    SilentSoundPlayer menu, race, intro;
    Random random;
    std::unique_ptr<Game> game;
    std::unique_ptr<ui::Pictures> pictures;
    std::unique_ptr<ui::GameCanvas> canvas;
    bool exposed = false;

private:
    void MakeGame();
    void AttachSound();
    void MakeCanvas();
    void Show();
};

}  // namespace kirivo::testing
