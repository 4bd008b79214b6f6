#include "ui/screenshots.h"

#include <QDir>
#include <QPixmap>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "game.h"
#include "ui/game_window.h"
#include "ui/cars/dealer_screen.h"
#include "ui/hub/hub_screen.h"
#include "ui/qt_host.h"

namespace kirivo::ui {
namespace {

// Screenshots must not stop on a question; every box is answered and printed.
class PrintingHost : public Host {
public:
    void Message(const std::string& text) override { std::fprintf(stderr, "viesti: %s\n", text.c_str()); }
    bool Ask(const std::string&, const std::string&) override { return false; }
};

bool Save(QWidget* widget, const QString& dir, const QString& name) {
    QString path = QDir(dir).filePath(name);
    if (!widget->grab().save(path)) {
        std::fprintf(stderr, "Kuvaa ei voitu tallentaa: %s\n", path.toLocal8Bit().constData());
        return false;
    }
    std::printf("%s\n", path.toLocal8Bit().constData());
    return true;
}

}  // namespace

bool WriteScreenshots(const std::filesystem::path& gameDir, const QString& outDir) {
    if (!QDir().mkpath(outDir)) {
        std::fprintf(stderr, "Kansiota ei voitu luoda: %s\n", outDir.toLocal8Bit().constData());
        return false;
    }
    PrintingHost host;
    QtHost qtHost;  // only its timer list is used by the canvas
    Random random(1980);
    // Saves, parked cars and the honour board of the pictures go to a folder of their own.
    QTemporaryDir saveDir;
    Game game(host, random, gameDir, saveDir.path().toStdString());
    Pictures pictures(gameDir);
    GameCanvas canvas(game, pictures, qtHost);
    game.OpenStartScreen();
    game.Sound.EffectsOn = false;
    game.Sound.MusicOn = false;

    bool ok = true;
    // The start screen with a name typed, the professional level and the seventies chosen.
    game.SetStartName("Matti Meikäläinen");
    game.SetStartLevel(2);
    game.ClickStartYearRow(2);
    canvas.SyncAll();
    ok = Save(&canvas, outDir, QStringLiteral("alku.png")) && ok;

    // The loading bar half full, then the new career on the hub.
    game.SetStartLevel(1);
    game.ClickStartYearRow(4);
    game.SetStartName("Pelaaja");
    game.StartGame();
    for (int i = 0; i < 20; ++i) game.LoadingTick();
    canvas.SyncAll();
    ok = Save(&canvas, outDir, QStringLiteral("alku_lataus.png")) && ok;
    while (game.Start.TimerRunning) game.LoadingTick();
    game.HubTick();
    canvas.SyncAll();

    // The hub with the pointer over the dealer's button.
    game.HubHover(HubButton::Kauppa);
    canvas.SyncAll();
    ok = Save(&canvas, outDir, QStringLiteral("hub.png")) && ok;

    // The garage panel with a few trophies won.
    game.HubHoverBackground();
    game.Career.Trophies.Win(Trophy::smpokaali);
    game.Career.Trophies.Win(Trophy::Etupokaali);
    game.Career.Trophies.Win(Trophy::tpokaali);
    game.HubClick(HubButton::Autotalli);
    canvas.SyncAll();
    ok = Save(&canvas, outDir, QStringLiteral("talli2.png")) && ok;

    // The dealer's lot with every car on it and a car bought, the pointer on a car.
    game.CloseGarage();
    game.Career.Money = 100000;
    game.HubClick(HubButton::Kauppa);
    game.Dealer.Offered.set();
    game.DealerClickCar(FindCarByKey("Picture66"));
    game.DealerHoverCar(FindCarByKey("Picture25"));
    canvas.SyncAll();
    canvas.Dealer()->FollowPointer(canvas.Dealer()->CarWidget(FindCarByKey("Picture25"))->geometry().center());
    ok = Save(&canvas, outDir, QStringLiteral("dealer.png")) && ok;

    // Back on the hub with the car and its figures.
    game.CloseDealer();
    game.HubTick();
    canvas.SyncAll();
    ok = Save(&canvas, outDir, QStringLiteral("hub_car.png")) && ok;

    // A division race half-way down the strip, the analogue gauge and every extra in the console.
    game.Adjustments.Gauge = GaugeType::Analogue;
    game.RaceExtras.Gauges = true;
    game.RaceExtras.Dice = true;
    game.RaceExtras.SteeringWheel = 1;
    game.StartDivisionRace();
    for (int i = 0; i < 10000 && game.Race.StartTimerRunning && game.Career.LightTicks < 70; ++i) game.RaceStartTick();
    // Revs up at the line first, as a player would.
    for (int i = 0; i < 22; ++i) game.RaceKeyDown(RaceKey::Up);
    game.RaceKeyDown(RaceKey::Space);
    // Up to 120 ticks, stopping half-way down the strip so the picture shows the run.
    for (int i = 0; i < 120 && game.Race.Running() && game.Race.PlayerTop < strip::kFinish / 2; ++i)
        game.RaceRunTick();
    canvas.SyncAll();
    ok = Save(&canvas, outDir, QStringLiteral("race.png")) && ok;

    // The same race run to its end, with the result panel.
    for (int i = 0; i < 100000 && game.Race.Running(); ++i) {
        if (game.Race.RunTimerRunning)
            game.RaceRunTick();
        else
            game.RaceStartTick();
    }
    canvas.SyncAll();
    ok = Save(&canvas, outDir, QStringLiteral("race_tulos.png")) && ok;

    // The points tables after that race.
    game.CloseRace();
    game.OpenPointsTables();
    canvas.SyncAll();
    ok = Save(&canvas, outDir, QStringLiteral("taulukko.png")) && ok;

    // The parts shop: a bigger turbo fitted by the auto install, parts in stock
    // and one of them selected.
    game.ClosePointsTables();
    game.Career.Money = 100000;
    game.HubClick(HubButton::Tekniikka);
    game.Shop.AutoInstall = true;
    if (!game.ShopList(7).empty()) {
        game.SelectShopItem(7, game.ShopList(7).back());
        game.BuyPart();
    }
    game.Shop.AutoInstall = false;
    for (int code : {3, 12, 10}) {
        game.SelectShopItem(code, game.ShopList(code).back());
        game.BuyPart();
    }
    game.SelectStockItem(1);
    game.HoverRemovalLabel(7);
    canvas.SyncAll();
    ok = Save(&canvas, outDir, QStringLiteral("tekniikka.png")) && ok;

    // The workshop panel with a few jobs done.
    game.ClosePartsShop();
    game.HubClick(HubButton::Tyosto);
    for (WorkshopJob job : {WorkshopJob::tasapaino, WorkshopJob::venttiilit, WorkshopJob::kytkin})
        game.BuyWorkshopJob(job);
    canvas.SyncAll();
    ok = Save(&canvas, outDir, QStringLiteral("tyosto.png")) && ok;

    // The adjustments: boost and gearing on, an adjustable suspension with the nose down on
    // alloy rims, soft rear tyres, the nitrous system due for its check and the
    // analogue gauge.
    game.CloseWorkshop();
    game.BuyWorkshopJob(WorkshopJob::ahto);
    game.BuyWorkshopJob(WorkshopJob::Valitys);
    game.Career.Part(PartKind::Suspension) = "Konin säädettävä";
    game.Career.Part(PartKind::Rim) = "15´-Aluvanteet";
    game.Career.Workshop[WorkshopJob::ilokaasu].Done = 1;
    game.Adjustments.NitrousCheckDue = true;
    game.HubClick(HubButton::Saadot);
    game.SetBoost(std::min(3, game.Adjustments.BoostMax));
    game.SetFrontClearance(24);
    game.SetRearClearance(12);
    game.SetRearPressure(6);
    game.ClickAnalogueGauge();
    canvas.SyncAll();
    ok = Save(&canvas, outDir, QStringLiteral("saadot.png")) && ok;

    // The save dialog over the hub: three saves, one of them previewed.
    game.CloseAdjustments();
    game.OpenSaveDialog();
    for (const char* name : {"Kausi1", "Ennen finaalia", "Testi"}) {
        game.SetSaveName(name);
        game.SaveCareer();
    }
    game.PreviewSave("Kausi1.sav");
    canvas.SyncAll();
    ok = Save(&canvas, outDir, QStringLiteral("tilanteet.png")) && ok;

    // The garage with the car in the bay and another one parked.
    game.CloseSaveDialog();
    game.HubClick(HubButton::Autotalli);
    game.DriveIntoGarage();
    game.Career.Money = 100000;
    game.HubClick(HubButton::Kauppa);
    game.DealerClickCar(FindCarByKey("Picture23"));
    game.CloseDealer();
    game.HubClick(HubButton::Autotalli);
    game.ChooseGarageFile(game.Garage.Files.empty() ? std::string() : game.Garage.Files.front());
    canvas.SyncAll();
    ok = Save(&canvas, outDir, QStringLiteral("talli2_autot.png")) && ok;

    // The honour board from the hub.
    game.CloseGarage();
    game.OpenTopTen();
    canvas.SyncAll();
    ok = Save(&canvas, outDir, QStringLiteral("topten.png")) && ok;

    // The end of the game: every trophy won, the score on the board.
    game.CloseTopTen();
    for (int t = 0; t < kTrophyCount; ++t) game.Career.Trophies.Win(static_cast<Trophy>(t));
    game.Career.RacesWon = 14;
    game.Career.RacesLost = 3;
    game.Career.Score = 60;
    game.HubTick();
    canvas.SyncAll();
    ok = Save(&canvas, outDir, QStringLiteral("loppu.png")) && ok;

    for (const QString& missing : pictures.TakeMissing())
        std::fprintf(stderr, "Puuttuva kuva: %s\n", missing.toLocal8Bit().constData());
    return ok;
}

}  // namespace kirivo::ui
