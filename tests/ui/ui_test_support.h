#pragma once
// What the screen tests share: a host that writes down the messages, and a
// game with its canvas on the offscreen platform.
#include <QDir>
#include <QStringList>
#include <QtTest>
#include <memory>
#include <string_view>

#include "cars/car_catalogue.h"

#include "game.h"
#include "ui/game_window.h"
#include "ui/pictures.h"
#include "ui/qt_host.h"

namespace kirivo::testing {

class ScriptHost : public Host {
public:
    void Message(const std::string& text) override { messages << QString::fromStdString(text); }
    bool Ask(const std::string&, const std::string&) override { return false; }
    QStringList messages;
};

// A new 1980 career on a shown canvas; the sound players are silent ones.
struct Canvas {
    Canvas() {
        game = std::make_unique<Game>(host, random, KIRIVO_GAME_DIR, QDir::tempPath().toStdString());
        // The career is set up first, so its loading click is not counted.
        game->NewCareer("Pelaaja", 1, 1980);
        game->SetSoundPlayers(&menu, &race, &intro);
        menu.SelectSlot(kHover);
        menu.LoadSample("selaus.wav");
        pictures = std::make_unique<ui::Pictures>(KIRIVO_GAME_DIR);
        canvas = std::make_unique<ui::GameCanvas>(*game, *pictures, qtHost);
        canvas->show();
        exposed = QTest::qWaitForWindowExposed(canvas.get());
        host.messages.clear();
    }
    // Buys a car at the dealer with `money` marks in the till and takes it to the hub.
    bool BuyCar(std::string_view key, int money) {
        game->Career.Money = money;
        game->HubClick(HubButton::Kauppa);
        game->DealerClickCar(FindCarByKey(key));
        game->CloseDealer();
        canvas->SyncAll();
        return game->Career.HasCar();
    }

    ScriptHost host;
    ui::QtHost qtHost;
    SilentSoundPlayer menu, race, intro;
    Random random{3};
    std::unique_ptr<Game> game;
    std::unique_ptr<ui::Pictures> pictures;
    std::unique_ptr<ui::GameCanvas> canvas;
    bool exposed = false;
};

}  // namespace kirivo::testing
