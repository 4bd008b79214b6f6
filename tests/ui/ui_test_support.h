#pragma once
// What the screen tests share: a host that writes down the messages and the
// questions, and a game with its canvas on the offscreen platform.
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdint>
#include <memory>
#include <string_view>

#include "cars/car_catalogue.h"

#include "game.h"
#include "ui/game_window.h"
#include "ui/pictures.h"
#include "ui/qt_host.h"

namespace kirivo::testing {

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
        game->NewCareer("Pelaaja", difficulty, 1980);
        AttachSound();
        MakeCanvas();
        Show();
    }
    explicit Canvas(AtStartScreen, std::uint64_t seed = 3) : random{seed} {
        MakeGame();
        AttachSound();
        MakeCanvas();
        game->OpenStartScreen();
        canvas->SyncAll();
        Show();
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Buys a car at the dealer with `money` marks in the till and takes it to the hub.
    bool BuyCar(std::string_view key, int money) {
        game->Career.Money = money;
        game->HubClick(HubButton::Kauppa);
        game->DealerClickCar(FindCarByKey(key));
        game->CloseDealer();
        canvas->SyncAll();
        return game->Career.HasCar();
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
        game->SetSoundPlayers(&menu, &race, &intro);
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
