#include "ui/screenshots.h"

#include <QDir>
#include <QPixmap>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include <QImage>
#include <QSet>

#include "cars/adjustments.h"
#include "cars/car_catalogue.h"
#include "cars/car_extras.h"
#include "cars/dealer.h"
#include "cars/parts_shop.h"
#include "cars/own_car_editor.h"
#include "common/host.h"
#include "common/random.h"
#include "economy/betting.h"
#include "economy/magazine.h"
#include "economy/sponsors.h"
#include "game.h"
#include "hub/hub.h"
#include "hub/car_picture_files.h"
#include "hub/loan_shark.h"
#include "hub/workshop.h"
#include "racing/bracket.h"
#include "racing/class_competitions.h"
#include "racing/division_season.h"
#include "racing/long_race.h"
#include "racing/points_tables.h"
#include "state/season_summary.h"
#include "racing/quarter_mile.h"
#include "racing/world_tour.h"
#include "shell/game_sound.h"
// The rules' own start screen and save dialog, not the screens of the same names beside this file.
#include "game/shell/start_screen.h"
#include "game/shell/intro.h"
#include "state/career_state.h"
#include "state/garage.h"
#include "state/personal_records.h"
#include "game/state/save_dialog.h"
#include "state/top_ten.h"
#include "ui/cars/dealer_screen.h"
#include "ui/hub/car_picture_panel.h"
#include "ui/hub/garage_panel.h"
#include "ui/hub/records_page.h"
#include "ui/game_window.h"
#include "ui/qt_host.h"

namespace kirivo::ui {
namespace {

// Screenshots must not stop on a question; every box is answered and printed.
class PrintingHost : public Host {
public:
    void Message(const std::string& text) override { std::fprintf(stderr, "viesti: %s\n", text.c_str()); }
    bool Ask(const std::string&, const std::string&) override { return false; }
};

// A screen that drew nothing, or one plain colour, is a fault however it came about.
bool LooksBlank(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7) {
            colours.insert(image.pixel(x, y));
            if (colours.size() > 16) return false;
        }
    return true;
}

bool Save(QWidget* widget, const QString& dir, const QString& name) {
    QString path = QDir(dir).filePath(name);
    const QImage image = widget->grab().toImage();
    if (LooksBlank(image)) {
        std::fprintf(stderr, "Ruutu on tyhjä: %s\n", name.toLocal8Bit().constData());
        return false;
    }
    if (!image.save(path)) {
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
    bool ok = true;

    // The intro as the program opens on it: the quarter-mile slide with its
    // slogan half way up from black and a small picture in a corner. A key
    // then leads on to the start screen.
    {
        Intro& intro = game.Intro();
        intro.Start();
        for (int slide = 1; slide <= 4; ++slide) {
            intro.SlideTick();
            const int steps = slide < 4 ? 2 * 224 : 224 + 112;
            for (int i = 0; i < steps; ++i) intro.FadeStep();
        }
        random.Script({0.0, 0.8, 0.3});  // a corner picture at the lower left
        intro.CornerTick();
        random.ClearScript();
        canvas.SyncAll();
        ok = Save(&canvas, outDir, QStringLiteral("intro.png")) && ok;
        intro.KeyPressed();
        intro.LeaveTick();
    }
    game.StartScreen().Open();
    game.Sound().SetSwitches(SoundSettings{false, false});

    // The start screen with a name typed, the professional level and the seventies chosen.
    kirivo::StartScreen& start = game.StartScreen();
    start.SetName("Matti Meikäläinen");
    start.SetLevel(2);
    start.ClickYearRow(2);
    canvas.SyncAll();
    ok = Save(&canvas, outDir, QStringLiteral("alku.png")) && ok;

    // The loading bar half full, then the new career on the hub.
    start.SetLevel(1);
    start.ClickYearRow(4);
    start.SetName("Pelaaja");
    start.StartGame();
    for (int i = 0; i < 20; ++i) start.LoadingTick();
    canvas.SyncAll();
    ok = Save(&canvas, outDir, QStringLiteral("alku_lataus.png")) && ok;
    while (start.State().LoadingTimer.Running) start.LoadingTick();
    game.Hub().Tick();
    canvas.SyncAll();

    // The hub with the pointer over the dealer's button.
    game.Hub().Hover(HubButton::Kauppa);
    canvas.SyncAll();
    ok = Save(&canvas, outDir, QStringLiteral("hub.png")) && ok;

    // The garage panel with a few trophies won.
    game.Hub().HoverBackground();
    game.Career().Trophies.Win(Trophy::smpokaali);
    game.Career().Trophies.Win(Trophy::Etupokaali);
    game.Career().Trophies.Win(Trophy::tpokaali);
    game.Hub().Click(HubButton::Autotalli);
    canvas.SyncAll();
    ok = Save(&canvas, outDir, QStringLiteral("talli2.png")) && ok;

    // The dealer's lot with every car on it and a car bought, the pointer on a car.
    game.Garage().Close();
    game.Career().Money = 100000;
    game.Hub().Click(HubButton::Kauppa);
    for (const CarModel& car : Catalogue()) game.Dealer().Offer(car.Key);
    game.Dealer().ClickCar(FindCarByKey("Picture66"));
    game.Dealer().HoverCar(FindCarByKey("Picture25"));
    canvas.SyncAll();
    auto* dealer = canvas.Get<DealerScreen>(Screen::Kauppa);
    dealer->FollowPointer(dealer->CarWidget(FindCarByKey("Picture25"))->geometry().center());
    ok = Save(&canvas, outDir, QStringLiteral("dealer.png")) && ok;

    // Back on the hub with the car and its figures.
    game.Dealer().Close();
    game.Hub().Tick();
    canvas.SyncAll();
    ok = Save(&canvas, outDir, QStringLiteral("hub_car.png")) && ok;

    // The picture panel over the hub: the car written to a BMP to paint on,
    // and that file read back into the preview.
    {
        CarPictureFiles& files = game.CarPictureFiles();
        files.Open();
        files.SetName("Oma kori");
        canvas.SyncAll();
        canvas.Get<CarPicturePanel>(Screen::Editoi)->MakeBmpButton()->click();
        files.Choose("Oma kori.bmp");
        canvas.SyncAll();
        ok = Save(&canvas, outDir, QStringLiteral("editoi.png")) && ok;
        files.Close();
    }

    // The own-car editor from the dealer: that body on the drawing board, a
    // bigger engine and turbo, rear drive and a lighter car.
    {
        game.Hub().Click(HubButton::Kauppa);
        game.Dealer().OpenEditor();
        OwnCarEditor& editor = game.OwnCarEditor();
        editor.ChooseBody("Oma kori.bmp");
        for (OwnCarRating rating : {OwnCarRating::Engine, OwnCarRating::Engine, OwnCarRating::Turbo,
                                    OwnCarRating::Gearbox, OwnCarRating::Engine})
            editor.PressRating(rating);
        editor.ToggleDrive();
        for (int i = 0; i < 21; ++i) editor.PressWeight();
        canvas.SyncAll();
        ok = Save(&canvas, outDir, QStringLiteral("edit.png")) && ok;
        editor.Close();
        game.Dealer().Close();
        game.Hub().Tick();
    }

    // A division race half-way down the strip, the analogue gauge and every extra in the console.
    game.Adjustments().ClickAnalogueGauge();
    game.CarExtras().FitGauges();
    game.CarExtras().FitDice();
    game.CarExtras().FitSteeringWheel();
    QuarterMileRace& race = game.Race();
    game.DivisionSeason().StartRace();
    for (int i = 0; i < 10000 && race.State().StartTimer.Running && race.State().LightTicks < 70; ++i)
        race.StartTick();
    // Revs up at the line first, as a player would.
    for (int i = 0; i < 22; ++i) race.KeyDown(RaceKey::Up);
    race.KeyDown(RaceKey::Space);
    // Up to 120 ticks, stopping half-way down the strip so the picture shows the run.
    for (int i = 0; i < 120 && race.Running() && race.State().PlayerTop < strip::kFinish / 2; ++i) race.RunTick();
    canvas.SyncAll();
    ok = Save(&canvas, outDir, QStringLiteral("race.png")) && ok;

    // The same race run to its end, with the result panel.
    for (int i = 0; i < 100000 && race.Running(); ++i) {
        if (race.State().RunTimer.Running)
            race.RunTick();
        else
            race.StartTick();
    }
    canvas.SyncAll();
    ok = Save(&canvas, outDir, QStringLiteral("race_tulos.png")) && ok;
    // The finished race again, for its time slip beside the result.
    ok = Save(&canvas, outDir, QStringLiteral("slip.png")) && ok;

    race.Close();

    // The 1000 m race against a rival as quick off the line as the player's
    // car and a little down on power: mid-race with the rival alongside and a
    // board going by, then the result.
    {
        LongRace& longRace = game.LongRace();
        game.Career().LongRivalRatio = game.Career().Ratio;
        game.Career().LongRivalHorsepower = std::max(1, game.Career().Horsepower - 10);
        game.Career().TankRoom = 0;  // a full tank for the whole kilometre
        game.Hub().Click(HubButton::Pitka);
        if (!game.Screens().IsVisible(Screen::Pitka)) {
            std::fprintf(stderr, "1000 m kisa ei alkanut\n");
            ok = false;
        } else {
            // Off two ticks after the green, so the rival is just ahead.
            while (longRace.State().LightTimer.Running && longRace.State().LightTicks < 6) longRace.LightsTick();
            longRace.KeyDown(LongRaceKey::Space);
            const auto midRace = [&] {
                const LongRaceState& s = longRace.State();
                return s.Metres < 850 && s.Board.Top > 1500 && s.Board.Top < 6000 &&
                       std::abs(s.RivalTop - s.PlayerTop) < 700;
            };
            for (int i = 0; i < 5000 && longRace.State().RunTimer.Running && !midRace(); ++i) longRace.RunTick();
            canvas.SyncAll();
            ok = Save(&canvas, outDir, QStringLiteral("pitka.png")) && ok;
            for (int i = 0; i < 5000 && longRace.Running(); ++i) longRace.RunTick();
            canvas.SyncAll();
            ok = Save(&canvas, outDir, QStringLiteral("pitka_tulos.png")) && ok;
            longRace.Close();
        }
    }

    // The points tables after those races.
    game.PointsTables().Open();
    canvas.SyncAll();
    ok = Save(&canvas, outDir, QStringLiteral("taulukko.png")) && ok;
    // The same tables turned to the seasons just finished, with how they ended.
    {
        const std::pair<SeasonSeries, const char*> endings[] = {
            {SeasonSeries::QuarterMile, "Pysyit Divisioonassasi. Kannusturahaa 500 mk"},
            {SeasonSeries::LongRace, "Nousit Divisioonassasi!! Kannustusta 2000 mk"}};
        for (const auto& [series, message] : endings) {
            SeasonSummary season = FinalStandings(series, game.Career());
            season.Message = message;
            game.Career().LastSeasons[static_cast<std::size_t>(series)] = season;
        }
        game.PointsTables().ToggleLastSeason();
        canvas.SyncAll();
        ok = Save(&canvas, outDir, QStringLiteral("taulukko_kausi.png")) && ok;
        game.PointsTables().ToggleLastSeason();
    }

    // The parts shop: a bigger turbo fitted by the auto install, parts in stock
    // and one of them selected.
    game.PointsTables().Close();
    game.Career().Money = 100000;
    game.Hub().Click(HubButton::Tekniikka);
    PartsShop& shop = game.PartsShop();
    shop.SetAutoInstall(true);
    if (!shop.List(7).empty()) {
        shop.SelectItem(7, shop.List(7).back());
        shop.Buy();
    }
    shop.SetAutoInstall(false);
    for (int code : {3, 12, 10}) {
        shop.SelectItem(code, shop.List(code).back());
        shop.Buy();
    }
    shop.SelectStockItem(1);
    shop.HoverRemovalLabel(7);
    canvas.SyncAll();
    ok = Save(&canvas, outDir, QStringLiteral("tekniikka.png")) && ok;

    // The magazine bought from the hub: the week's news, the sales column open
    // with an advert picked, and two of the player's parts advertised.
    {
        for (int i = 0; i < 2 && !game.Career().PartsInventory.empty(); ++i) {
            shop.SelectStockItem(0);
            shop.Advertise();
            shop.SetAskingPrice("100");
            shop.ConfirmAdvert();
        }
        Magazine& magazine = game.Magazine();
        game.Hub().Click(HubButton::Lehti);
        magazine.ToggleSalesColumn();
        if (!magazine.State().Offers.empty()) magazine.ChooseAdvert(0);
        magazine.ShowOwnAdverts();
        canvas.SyncAll();
        ok = Save(&canvas, outDir, QStringLiteral("lehti.png")) && ok;
        magazine.Leave();
    }

    // The workshop panel with a few jobs done.
    shop.Close();
    game.Hub().Click(HubButton::Tyosto);
    for (WorkshopJob job : {WorkshopJob::tasapaino, WorkshopJob::venttiilit, WorkshopJob::kytkin})
        game.Workshop().BuyJob(job);
    canvas.SyncAll();
    ok = Save(&canvas, outDir, QStringLiteral("tyosto.png")) && ok;

    // The adjustments: boost and gearing on, an adjustable suspension with the nose down on
    // alloy rims, soft rear tyres, the nitrous system due for its check and the
    // analogue gauge.
    game.Workshop().Close();
    game.Workshop().BuyJob(WorkshopJob::ahto);
    game.Workshop().BuyJob(WorkshopJob::Valitys);
    game.Career().Part(PartKind::Suspension) = "Konin säädettävä";
    game.Career().Part(PartKind::Rim) = "15´-Aluvanteet";
    game.Career().Workshop[WorkshopJob::ilokaasu].Done = true;
    Adjustments& adjustments = game.Adjustments();
    adjustments.NitrousUsed();
    game.Hub().Click(HubButton::Saadot);
    adjustments.SetBoost(std::min(3, adjustments.Settings().BoostMax));
    adjustments.SetFrontClearance(24);
    adjustments.SetRearClearance(12);
    adjustments.SetRearPressure(6);
    adjustments.ClickAnalogueGauge();
    canvas.SyncAll();
    ok = Save(&canvas, outDir, QStringLiteral("saadot.png")) && ok;

    // The sponsors in division 4: a sponsor signed, the tank half full, nitrous in stock.
    adjustments.Close();
    {
        Sponsors& sponsors = game.Sponsors();
        const Division division = game.Career().Division;
        game.Career().Division = Division::Fourth;
        game.Career().TankRoom = 1110;
        game.Career().NitrousBottles = 3;
        game.Hub().Click(HubButton::Sponsori);
        sponsors.ClickLogo(16);
        sponsors.Accept();
        canvas.SyncAll();
        ok = Save(&canvas, outDir, QStringLiteral("spon.png")) && ok;
        sponsors.Close();
        game.Career().Division = division;
    }

    // The save dialog over the hub: three saves, one of them previewed.
    kirivo::SaveDialog& saves = game.SaveDialog();
    saves.Open();
    for (const char* name : {"Kausi1", "Ennen finaalia", "Testi"}) {
        saves.SetName(name);
        saves.Save();
    }
    saves.Preview("Kausi1.sav");
    canvas.SyncAll();
    ok = Save(&canvas, outDir, QStringLiteral("tilanteet.png")) && ok;

    // The garage with the car in the bay and another one parked.
    saves.Close();
    Garage& garage = game.Garage();
    game.Hub().Click(HubButton::Autotalli);
    garage.DriveIn();
    game.Career().Money = 100000;
    game.Hub().Click(HubButton::Kauppa);
    game.Dealer().ClickCar(FindCarByKey("Picture23"));
    game.Dealer().Close();
    game.Hub().Click(HubButton::Autotalli);
    garage.Choose(garage.State().Files.empty() ? std::string() : garage.State().Files.front());
    canvas.SyncAll();
    ok = Save(&canvas, outDir, QStringLiteral("talli2_autot.png")) && ok;

    // The records page: the passes of the races above and a few cars raced before them.
    {
        PersonalRecords& records = game.Records();
        records.QuarterMilePass(FindCarByKey("Picture66"), 1342, 171);
        records.LongRacePass(FindCarByKey("Picture66"), 4875);
        records.QuarterMilePass(FindCarByKey("Picture38"), 1718, 139);
        records.LongRacePass(FindCarByKey("Picture2"), 6210);
        auto* panel = canvas.Get<GaragePanel>(Screen::Talli2);
        panel->RecordsButton()->click();
        canvas.SyncAll();
        ok = Save(&canvas, outDir, QStringLiteral("records.png")) && ok;
        panel->RecordsPage()->BackButton()->click();
    }

    // The loan shark's panel with the middle loan running.
    game.Hub().Click(HubButton::Visa);
    game.LoanShark().Take(Loan::Middle);
    game.Hub().Tick();
    canvas.SyncAll();
    ok = Save(&canvas, outDir, QStringLiteral("kiskuri.png")) && ok;
    random.Script({0.9});  // out again, and nobody saw
    game.LoanShark().Leave();
    random.ClearScript();

    // The betting coupon with four picks and the stake raised, then, handed in
    // and settled, the narrow form half-way through turning the matches over.
    {
        Betting& betting = game.Betting();
        game.Hub().Click(HubButton::Veikkaus);
        for (int position : {0, 3, 5, 8}) betting.ClickCar(position);
        betting.RaiseStake();
        betting.RaiseStake();
        canvas.SyncAll();
        ok = Save(&canvas, outDir, QStringLiteral("veikkaus.png")) && ok;
        betting.HandIn();
        betting.SettleCoupon();
        betting.RevealTick();
        betting.RevealTick();
        canvas.SyncAll();
        ok = Save(&canvas, outDir, QStringLiteral("veikkaus_tulos.png")) && ok;
        while (betting.State().Settling) betting.RevealTick();
    }

    // The cup's bracket with two heats won: the player through to the
    // semi-final, the other heats of those rounds decided by the coin.
    garage.Close();
    {
        Bracket& bracket = game.Bracket();
        game.Career().TankRoom = 0;
        bracket.EnterCup();
        if (!game.Screens().IsVisible(Screen::Cup)) {
            std::fprintf(stderr, "Cup ei alkanut\n");
            ok = false;
        } else {
            bracket.AfterHeat(true);
            bracket.AfterHeat(true);
            canvas.SyncAll();
            ok = Save(&canvas, outDir, QStringLiteral("cup.png")) && ok;
            bracket.GiveUp();
        }
    }

    // The class competitions with the first class the car belongs in chosen
    // (the small cars and front drive are won already, from the garage's
    // picture), then the world map over it with the pointer on Germany.
    {
        ClassCompetitions& classes = game.ClassCompetitions();
        classes.Open();
        for (int i = 0; i < kClassCount; ++i) {
            if (classes.State().ClassEnabled[static_cast<std::size_t>(i)] && CarFitsClass(i, game.Career())) {
                classes.Choose(i);
                break;
            }
        }
        canvas.SyncAll();
        ok = Save(&canvas, outDir, QStringLiteral("osa.png")) && ok;
        game.WorldTour().Open();
        game.WorldTour().Point(WorldPlace::Saksa);
        canvas.SyncAll();
        ok = Save(&canvas, outDir, QStringLiteral("maailma.png")) && ok;
        game.WorldTour().Close();
        classes.Close();
    }

    // The honour board from the hub.
    game.TopTen().Open();
    canvas.SyncAll();
    ok = Save(&canvas, outDir, QStringLiteral("topten.png")) && ok;

    // The end of the game: every trophy won, the score on the board.
    game.TopTen().Close();
    for (int t = 0; t < kTrophyCount; ++t) game.Career().Trophies.Win(static_cast<Trophy>(t));
    game.Career().RacesWon = 14;
    game.Career().RacesLost = 3;
    game.Career().Score = 60;
    game.Hub().Tick();
    canvas.SyncAll();
    ok = Save(&canvas, outDir, QStringLiteral("loppu.png")) && ok;

    // A picture missing from the game folder is a fault of the build, so the run fails.
    for (const QString& missing : pictures.TakeMissing()) {
        std::fprintf(stderr, "Puuttuva kuva: %s\n", missing.toLocal8Bit().constData());
        ok = false;
    }
    return ok;
}

}  // namespace kirivo::ui
