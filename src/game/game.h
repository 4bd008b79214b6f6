#pragma once
// Game: owns the career record, the run-long state of every screen and which
// screens are showing. The Qt layer only mirrors this; a whole career can be
// played (and tested) through these calls.
#include <bitset>
#include <filesystem>
#include <string>
#include <vector>

#include "cars/adjustments.h"
#include "cars/dealer.h"
#include "cars/parts_shop.h"
#include "common/host.h"
#include "common/random.h"
#include "economy/magazine.h"
#include "hub/cheats.h"
#include "hub/hub_state.h"
#include "racing/division.h"
#include "racing/quarter_mile.h"
#include "racing/race_accessories.h"
#include "shell/sound_player.h"
#include "shell/start_screen.h"
#include "state/saves_state.h"
#include "state/career_state.h"

namespace kirivo {

// Screens and the panels drawn over the hub, by their names in the game.
enum class Screen : int {
    Kirivo,     // the hub
    Talli2,     // garage panel
    Tyosto,     // engine workshop panel
    Kiskuri,    // loan panel
    Kauppa,     // car dealer
    Tekniikka,  // parts shop
    Saadot,     // adjustments
    Spon,       // sponsors
    Taulukko,   // points tables
    Veikkaus,   // betting
    Asetukset,  // save dialog "Tilanteet"
    Osa,        // class competitions
    Lehti,      // magazine
    Edit,       // own-car editor
    Tie,        // quarter-mile race
    Pitka,      // 1000 m race
    Cup,        // cup
    Alku,       // start screen
    Loppu,      // end of the game
    Topten,     // top-ten table
    Count,
};

// The start screen's sound switches.
struct SoundSettings {
    bool MusicOn = true;
    bool EffectsOn = true;
};

// What a click on the adjustments screen's help spots explains.
enum class AdjustmentHelp { Gauges, ComputerSpeed, FrontClearance, RearClearance, SideView };

// The menu player's sample slots.
enum MenuSound : int { kClick = 1, kClick2 = 2, kClick3 = 3, kCash = 4, kHover = 5 };

class Game {
public:
    // `gameDir` holds the pictures, sounds and data; `saveDir` is where saves,
    // garage files and the top ten go.
    Game(Host& host, Random& random, std::filesystem::path gameDir, std::filesystem::path saveDir);

    CareerState Career;
    AdjustmentSettings Adjustments;
    HubState Hub;
    SoundSettings Sound;
    DealerState Dealer;
    OwnCarOffer OwnCar;
    PartsShopState Shop;
    MagazineState Magazine;
    RaceAccessories RaceExtras;
    // The quarter-mile screen: the race in progress, the records of this run,
    // and the width of the player's tyre marks (the fitted tyres set it).
    QuarterMileRace Race;
    QuarterMileRecords Records;
    int PlayerMarkWidth = 60;
    PointsTableState Tables;
    StartScreenState Start;
    SaveDialogState Saves;
    GarageState Garage;
    TopTenState TopTen;
    EndScreenState End;

    Host& GetHost() { return host_; }
    Random& GetRandom() { return random_; }
    const std::filesystem::path& GameDir() const { return gameDir_; }
    const std::filesystem::path& SaveDir() const { return saveDir_; }

    // --- screens ---
    bool IsVisible(Screen s) const { return visible_.test(static_cast<int>(s)); }
    void Show(Screen s) { visible_.set(static_cast<int>(s)); }
    void Hide(Screen s) { visible_.reset(static_cast<int>(s)); }
    // The menu handlers' first step: hide every screen and panel a menu target could overlap.
    void HideOverlappingScreens();

    // --- sound ---
    // Players for the start screen (music and menu sounds), the race and the intro.
    void SetSoundPlayers(SoundPlayer* menu, SoundPlayer* race, SoundPlayer* intro);
    SoundPlayer& MenuPlayer() { return *menu_; }
    SoundPlayer& RacePlayer() { return *race_; }
    SoundPlayer& IntroPlayer() { return *intro_; }
    // Plays a menu sound once, only while effects are on.
    void PlayEffect(int slot);
    // Loads the menu and race samples (only while effects are on). A missing
    // file is named to the player once and the game goes on without it.
    void LoadSamples();
    // Music: a random game track, one after another while music is on.
    void StartMusic();
    // The end of a track: the next track is chosen and loaded now and started
    // after a short pause (TrackStartPending; the app calls StartPendingTrack).
    void OnTrackEnded();
    bool TrackStartPending() const { return trackStartPending_; }
    void StartPendingTrack();
    static constexpr int kTrackStartDelayMs = 150;

    // --- careers ---
    // Lines of a rival-name file of data/ (nine names); a missing or short file
    // is reported to the player and the missing names stay empty.
    std::vector<std::string> ReadRivalNames(const std::string& fileName);
    void NewCareer(const std::string& name, int difficulty, int startYear);
    // The end screen's "Jatka pelaamista eri tasolla".
    void ContinueAtHarderLevel();

    // --- start screen (Alku) ---
    // The start screen as the program opens on it: hub hidden, sound switches
    // read from data/musiikki.dat.
    void OpenStartScreen();
    void SetStartName(const std::string& text);  // Nimi, cut to 22 characters
    void SetStartLevel(int level);               // Taso
    void ClickStartYearRow(int row);             // Vuosilista
    void SetMusicOn(bool on);                    // Musiikit
    void SetEffectsOn(bool on);                  // Tehosteet
    void StartInfo();                            // Info
    void StartOpenSaves();                       // Avaa tilanne
    void StartGame();                            // Aloita peli
    void LoadingTick();                          // the loading timer

    // --- save dialog (Tilanteet) ---
    void OpenSaveDialog();  // the hub's Command22
    void RefreshSaveList();
    void PreviewSave(const std::string& fileName);  // a click in the list
    void SetSaveName(const std::string& text);      // typing in the name box
    void SaveCareer();                              // Tallenna tilanne
    void LoadCareer();                              // Avaa tilanne
    void DeleteSave();                              // Poista tilanne
    void StartOverFromSaves();                      // Aloita uusi tilanne
    void CloseSaveDialog();                         // Sulje

    // --- garage (talli2) ---
    void RefreshGarageList();
    void ChooseGarageFile(const std::string& fileName);  // a click in "Autotallin autot"
    void DriveIntoGarage();                              // Aja talliin   >
    void DriveOutOfGarage();                             // <    Ulos tallista

    // --- top ten and the end of the game ---
    void OpenTopTen();   // "Top 10 Pisteet"
    void ClearTopTen();  // Tyhjennä
    void CloseTopTen();  // Sulje: the board is written to Topten.dat
    void EndQuit();      // the end screen's "Lopeta peli"

    // --- hub ---
    void HubTick();
    void HubHover(HubButton button);
    void HubHoverBackground();
    void HubClick(HubButton button);
    // Every change of the name field (Kuski).
    void SetDriverTeamName(const std::string& text);
    void ClickShelfHeading();  // Label8
    void CloseGarage();        // Command8
    void CloseWorkshop();      // Command11
    // Any screen that changes the car asks for new figures this way.
    void RequestRecalculation();
    // The hub's quit button asked and the player said yes.
    bool QuitRequested() const { return quitRequested_; }

    // Whether the hub shows a car picture (the car is absent when `auto` shows the empty picture).
    bool HubShowsCar() const { return Career.HasCar(); }

    // --- car dealer ---
    void OpenDealer();
    // The pointer over a car of the lot, or over `Oma` (CarId::Own).
    void DealerHoverCar(CarId car);
    void DealerClickCar(CarId car);
    void DealerHoverSell();   // the trade-in quote
    void DealerSell();
    void DealerHoverClose();
    void DealerHoverEditor();
    void DealerOpenEditor();
    void CloseDealer();
    // The won game puts the lawn mower, the tractor and the microcar on the lot.
    void OfferEndOfGameCars();

    // --- quarter-mile races (the division race, Command5) ---
    void StartDivisionRace();
    void RaceStartTick();  // Timer2, the lights
    void RaceRunTick();    // Timer1, the run
    void RaceKeyDown(RaceKey key);
    void RaceAbort();      // Keskeytä
    void CloseRace();      // the result panel's "Sulje"
    void ThrowDice();      // a click on the fuzzy dice
    // The next quarter-mile rival from the division's table.
    void DrawNextRival();
    // The next 1000 m rival from the series division's table.
    void DrawNextLongRival();

    // --- points tables (Taulukko) ---
    void OpenPointsTables();   // Command12
    void OrderSabotage();      // Sabo
    void BuyRivalInfo();       // Command16
    void ClosePointsTables();  // Command13

    // --- parts shop (Tekniikka) ---
    void OpenPartsShop();  // the hub's Command2
    // A shop list by category code 1..14, and whether it can be used.
    const std::vector<std::string>& ShopList(int code) const;
    bool ShopListEnabled(int code) const;
    void SelectShopItem(int code, const std::string& name);
    void SelectStockItem(int index);
    // The pointer over a removal label shows the category's picture.
    void HoverRemovalLabel(int code);
    // The tyre label's tooltip, with the wear.
    std::string TyreLabelTooltip() const;
    void BuyPart();                      // Osta
    void InstallFromStock();             // Asenna osa
    void RemoveInstalledPart(int code);  // a click on a removal label
    void RemoveStereo();                 // a click on Stereot
    void SellPart();                     // Myy
    void AdvertisePart();                // Lehteen myyntiin
    void ConfirmAdvert();                // Valmis: the asking price is Shop.AskingPrice
    void ClosePartsShop();               // Sulje
    void PartsShopTick();                // Timer1

    // --- engine workshop panel (työstö) ---
    void OpenWorkshop();  // the hub's Command3
    // A press on a job's check box.
    void BuyWorkshopJob(WorkshopJob job);
    // Whether a job's check box takes a press, and whether the year shows it.
    bool WorkshopJobClickable(WorkshopJob job) const;
    bool WorkshopJobVisible(WorkshopJob job) const;
    int WorkshopJobPrice(WorkshopJob job) const;

    // --- adjustments (Säädöt) ---
    void OpenAdjustments();  // the hub's Command26
    void SetGearSetting(int position);       // Välitykset
    void SetFrontPressure(int position);     // Etupainesäätö
    void SetRearPressure(int position);      // Takapainesäätö
    void SetFrontClearance(int position);    // säätö1
    void SetRearClearance(int position);     // säätö2
    void SetIgnitionTiming(int position);    // jakaja
    void SetBoost(int position);             // bsäätö
    void SetNitrousMixture(int position);    // Seos
    void SetNitrousNozzle(int position);     // Suutin
    void BuyNitrousCheck();                  // Ilovarmuus
    // A click on a gauge check box; the box toggles here.
    void ClickDigitalGauge();   // Check1
    void ClickAnalogueGauge();  // Check2
    void ClickConstantRevs();   // Check3
    void SetComputerSpeed(int position);     // Nopeus
    void AdjustmentsInfo();                  // Info 5 mk
    void AdjustmentsHelp(AdjustmentHelp topic);
    void CloseAdjustments();  // Sulje
    // The window closed some other way than "Sulje" (Escape).
    void LeaveAdjustments();

private:
    void ClearDealerCar();
    // The race screen's set-up on entry, shared by every quarter-mile race.
    void SetUpQuarterMile();
    void PlayRaceEffect(int slot, bool repeat = false);
    void StopRaceEngine();
    void StopRaceSounds();
    void SetEnginePitch();
    void Breakdown(int kind);
    void SabotageStrike();
    void WornTyres();
    void BurnFuel();
    void FinishRace();
    void SettleOutcome(bool playerAhead, bool deadHeat);
    void RivalWinsAtLine();
    void RivalJumpsStart();
    void OpenResultPanel();
    void SendRaceNews(bool playerAhead, bool rivalAhead);
    void DivisionStep();
    void InstallPart(int code, const std::string& name);
    // The first compatibility rule that refuses `name`, shown; true when one did.
    bool RefusedAsIncompatible(const std::string& name);
    void SelectFirstStockEntry();
    void ClearShopSelection();
    void RebuildFixedShopLists();
    void FillShopListsByCheat();
    void ShowWorkshopPanel();
    // Charges a job (on credit if need be) and carries it out.
    void CarryOutWorkshopJob(WorkshopJob job);
    void RandomiseIgnition();
    void RedrawSideView();
    void ApplySuspensionPreset();
    void EndSeason();
    bool InBracket() const { return IsVisible(Screen::Cup); }
    void BuyCatalogueCar(CarId car);
    void BuyOwnCar();
    void StageWorkshopForPurchase(bool p, bool w, bool l);
    void ApplyCheat(const CheatWord& cheat);
    // Draws one of the twelve game tracks and loads it in place of the old one.
    bool LoadRandomTrack();
    void RunEndOfGame();
    void Quit();
    // Music and samples released, the race screens hidden, the program asked to end.
    void ShutDown();
    void ReadTopTen();
    // Brings in the loading sequence's sounds when they are not yet there.
    void PrepareSounds();
    void ShowCarInUse();
    std::filesystem::path SavePath(const std::string& fileName) const { return saveDir_ / fileName; }
    std::string AssetPath(std::string_view relative) const;

    Host& host_;
    Random& random_;
    std::filesystem::path gameDir_;
    std::filesystem::path saveDir_;
    std::bitset<static_cast<int>(Screen::Count)> visible_;
    SilentSoundPlayer silent_[3];
    SoundPlayer* menu_ = &silent_[0];
    SoundPlayer* race_ = &silent_[1];
    SoundPlayer* intro_ = &silent_[2];
    bool samplesLoaded_ = false;
    bool trackStartPending_ = false;
    bool quitRequested_ = false;
};

}  // namespace kirivo
