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

#include "cars/car_catalogue.h"

#include "cars/adjustments.h"
#include "cars/car_extras.h"
#include "cars/dealer.h"
#include "cars/parts_shop.h"
#include "common/host.h"
#include "common/random.h"
#include "economy/magazine.h"
#include "economy/news.h"
#include "game.h"
#include "hub/hub.h"
#include "hub/workshop.h"
#include "racing/division_season.h"
#include "racing/points_tables.h"
#include "racing/quarter_mile.h"
#include "shell/game_sound.h"
#include "shell/start_screen.h"
#include "state/career_state.h"
#include "state/end_of_game.h"
#include "state/garage.h"
#include "state/save_dialog.h"
#include "state/top_ten.h"
#include "ui/cars/adjustments_screen.h"
#include "ui/cars/dealer_screen.h"
#include "ui/cars/parts_shop_screen.h"
#include "ui/game_window.h"
#include "ui/hub/garage_panel.h"
#include "ui/hub/hub_screen.h"
#include "ui/hub/workshop_panel.h"
#include "ui/pictures.h"
#include "ui/qt_host.h"
#include "ui/racing/points_table_screen.h"
#include "ui/racing/race_screen.h"
#include "ui/shell/start_screen.h"
#include "ui/state/end_screen.h"
#include "ui/state/save_dialog.h"
#include "ui/state/top_ten_screen.h"

namespace kirivo::testing {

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
    explicit Canvas(int difficulty = 1, std::uint64_t seed = 3) : random{seed} {
        MakeGame();
        // The career is set up first, so its loading click is not counted.
        game->StartScreen().NewCareer("Pelaaja", difficulty, 1980);
        AttachSound();
        MakeCanvas();
        Show();
    }
    explicit Canvas(AtStartScreen, std::uint64_t seed = 3) : random{seed} {
        MakeGame();
        AttachSound();
        MakeCanvas();
        game->StartScreen().Open();
        canvas->SyncAll();
        Show();
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // The screens of the canvas.
    ui::HubScreen* Hub() const { return canvas->Get<ui::HubScreen>(Screen::Kirivo); }
    ui::GaragePanel* GaragePanel() const { return canvas->Get<ui::GaragePanel>(Screen::Talli2); }
    ui::WorkshopPanel* WorkshopPanel() const { return canvas->Get<ui::WorkshopPanel>(Screen::Tyosto); }
    ui::DealerScreen* Dealer() const { return canvas->Get<ui::DealerScreen>(Screen::Kauppa); }
    ui::PartsShopScreen* PartsShop() const { return canvas->Get<ui::PartsShopScreen>(Screen::Tekniikka); }
    ui::AdjustmentsScreen* Adjustments() const { return canvas->Get<ui::AdjustmentsScreen>(Screen::Saadot); }
    ui::PointsTableScreen* PointsTables() const { return canvas->Get<ui::PointsTableScreen>(Screen::Taulukko); }
    ui::RaceScreen* Race() const { return canvas->Get<ui::RaceScreen>(Screen::Tie); }
    ui::StartScreen* Start() const { return canvas->Get<ui::StartScreen>(Screen::Alku); }
    ui::SaveDialog* Saves() const { return canvas->Get<ui::SaveDialog>(Screen::Asetukset); }
    ui::TopTenScreen* TopTen() const { return canvas->Get<ui::TopTenScreen>(Screen::Topten); }
    ui::EndScreen* End() const { return canvas->Get<ui::EndScreen>(Screen::Loppu); }

    // Buys a car at the dealer with `money` marks in the till and takes it to the hub.
    bool BuyCar(std::string_view key, int money) {
        game->Career().Money = money;
        game->Hub().Click(HubButton::Kauppa);
        game->Dealer().ClickCar(FindCarByKey(key));
        game->Dealer().Close();
        canvas->SyncAll();
        return game->Career().HasCar();
    }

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
    void MakeGame() { game = std::make_unique<Game>(host, random, KIRIVO_GAME_DIR, saves.path().toStdString()); }
    void AttachSound() {
        game->Sound().SetPlayers(&menu, &race, &intro);
        menu.SelectSlot(kHover);
        menu.LoadSample("selaus.wav");
    }
    void MakeCanvas() {
        pictures = std::make_unique<ui::Pictures>(KIRIVO_GAME_DIR);
        canvas = std::make_unique<ui::GameCanvas>(*game, *pictures, qtHost);
    }
    void Show() {
        canvas->show();
        exposed = QTest::qWaitForWindowExposed(canvas.get());
        host.messages.clear();
        host.questions.clear();
    }
};

}  // namespace kirivo::testing
