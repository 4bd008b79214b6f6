// The hub's rules: the 500 ms refresh, the menu highlight, the menu buttons,
// the name field with its cheat words, and the end of the game.
#include <array>

#include "common/decimal.h"
#include "common/text_code_page.h"
#include "game.h"
#include "hub/performance.h"

namespace kirivo {
namespace {


constexpr int kMaxNameLength = 22;

bool IsMenuButton(HubButton b) { return b != HubButton::Loppu && b != HubButton::Visa; }

}  // namespace

void Game::RequestRecalculation() {
    Hub.Recalculate = !Hub.Recalculate;
    RecalculatePerformance(Career, Adjustments);
}

void Game::HubTick() {
    if (!Hub.RefreshRunning) return;
    if (NumericValue(Hub.MoneyCaption) != Career.Money) Hub.MoneyCaption = std::to_string(Career.Money);
    Hub.DateCaption = std::to_string(Career.Week) + "    " + std::to_string(Career.Month) + "    " +
                      std::to_string(Career.Year);
    if (Hub.HorsepowerText.empty() || NumericValue(Hub.HorsepowerText) != Career.Horsepower)
        Hub.HorsepowerText = std::to_string(Career.Horsepower);
    if (Career.Trophies.AllWon()) RunEndOfGame();
}

void Game::HubHover(HubButton button) {
    int index = static_cast<int>(button);
    if (IsMenuButton(button)) {
        for (int i = 0; i < kHubButtonCount; ++i)
            if (i != index && IsMenuButton(static_cast<HubButton>(i))) Hub.Highlighted[i] = false;
    }
    if (!Hub.Highlighted[index]) {
        Hub.Highlighted[index] = true;
        PlayEffect(kHover);
    }
}

void Game::HubHoverBackground() { Hub.Highlighted.fill(false); }

void Game::HubClick(HubButton button) {
    if (!Hub.Enabled) return;
    switch (button) {
        case HubButton::Autotalli:
            PlayEffect(kClick);
            HideOverlappingScreens();
            RequestRecalculation();
            // The championship trophies come out when the panel opens; the
            // class and world trophies are put up where they are won.
            for (Trophy t : {Trophy::smpokaali, Trophy::topfuelpokaali, Trophy::tpokaali, Trophy::cuppokaali})
                if (Career.Trophies[t].Mark == "1") Career.Trophies[t].OnShelf = true;
            RefreshGarageList();
            Show(Screen::Talli2);
            break;
        case HubButton::Loppu:
            Quit();
            break;
        case HubButton::Kauppa:
            OpenDealer();
            break;
        case HubButton::Vartti:
            StartDivisionRace();
            break;
        case HubButton::Taulukko:
            OpenPointsTables();
            break;
        case HubButton::Tekniikka:
            OpenPartsShop();
            break;
        case HubButton::Tyosto:
            OpenWorkshop();
            break;
        case HubButton::Saadot:
            OpenAdjustments();
            break;
        case HubButton::Tilanne:
            OpenSaveDialog();
            break;
        case HubButton::Sponsori:
        case HubButton::Osa:
        case HubButton::Pitka:
        case HubButton::Cup:
            // These screens recount the car when they open.
            PlayEffect(kClick);
            RequestRecalculation();
            break;
        default:
            PlayEffect(kClick);
            break;
    }
}

void Game::Quit() {
    PlayEffect(kClick);
    if (!host_.Ask("Sulje Kirivo 1.5", "Menetät kaiken, oletko täysin varma?")) return;
    ShutDown();
}

void Game::ShutDown() {
    if (Sound.MusicOn) {
        menu_->StopModule();
        menu_->Close();
    }
    if (Sound.EffectsOn) {
        for (int slot = 1; slot <= 5; ++slot) {
            menu_->SelectSlot(slot);
            menu_->FreeSample();
        }
        for (int slot = 1; slot <= 11; ++slot) {
            race_->SelectSlot(slot);
            race_->FreeSample();
        }
        samplesLoaded_ = false;
    }
    Hide(Screen::Pitka);
    Hide(Screen::Tie);
    quitRequested_ = true;
}

void Game::ClickShelfHeading() {
    // Ten trophies end the game, so the heading says ten.
    host_.Message("Kun kaikki 10 pokaalia on voitettu pääsee pelin läpi.");
}

void Game::CloseGarage() {
    PlayEffect(kClick);
    Hide(Screen::Talli2);
}

void Game::SetDriverTeamName(const std::string& text) {
    Career.DriverTeamName = Utf8Length(text) > kMaxNameLength ? Utf8Left(text, kMaxNameLength) : text;
    if (const CheatWord* cheat = FindCheat(Career.DriverTeamName)) ApplyCheat(*cheat);
}

void Game::ApplyCheat(const CheatWord& cheat) {
    auto& c = Career;
    switch (cheat.Effect) {
        case CheatEffect::PrefixAtHardest:
            if (c.Difficulty != 2) return;  // only the hardest level shuts the door
            c.DriverTeamName.clear();
            host_.Message(std::string(cheat.Message));
            return;
        case CheatEffect::Money:
            c.Money = 100000;
            break;
        case CheatEffect::Points:
            c.PlayerPoints = 100;
            break;
        case CheatEffect::ShelfTrophies:
            for (Trophy t : {Trophy::smpokaali, Trophy::tpokaali, Trophy::topfuelpokaali}) c.Trophies.Win(t);
            break;
        case CheatEffect::ClassTrophies:
            for (Trophy t : {Trophy::Pikkupokaali, Trophy::Historicpokaali, Trophy::Takapokaali, Trophy::Etupokaali,
                             Trophy::Tunepokaali})
                c.Trophies.Win(t);
            break;
        case CheatEffect::CupTrophy:
            c.Trophies.Win(Trophy::cuppokaali);
            break;
        case CheatEffect::WorldTrophy:
            c.Trophies.Win(Trophy::MMPokaali);
            break;
        case CheatEffect::CupEntry:
            Hub.CupButtonVisible = true;
            break;
        case CheatEffect::Motorbike:
            Dealer.Offer("Mopo");
            OpenDealer();
            break;
        case CheatEffect::Tractor:
            Dealer.Offer("Traktori");
            break;
        case CheatEffect::LawnMower:
            Dealer.Offer("Murre");
            break;
        case CheatEffect::RaceCars:
            for (std::string_view key : kRaceCarKeys) Dealer.Offer(key);
            OpenDealer();
            break;
        case CheatEffect::Stereo:
            Shop.Stereo = std::string(kStereoName);
            break;
        case CheatEffect::Accessories:
            RaceExtras.Dice = true;
            RaceExtras.Gauges = true;
            RaceExtras.SteeringWheel = 1;
            break;
        case CheatEffect::Workshop: {
            c.Money += 14250;
            for (int i = 0; i < kWorkshopJobCount; ++i) {
                auto job = static_cast<WorkshopJob>(i);
                if (job == WorkshopJob::ilokaasu) continue;
                c.Workshop[job].Done = 1;
                c.Workshop[job].Offered = false;
            }
            // The nitrous system is bought the ordinary way, bill and all,
            // whatever the year.
            CarryOutWorkshopJob(WorkshopJob::ilokaasu);
            HideOverlappingScreens();
            ShowWorkshopPanel();
            break;
        }
        case CheatEffect::Parts:
            FillShopListsByCheat();
            HideOverlappingScreens();
            Show(Screen::Tekniikka);
            Shop.TimerRunning = true;
            PartsShopTick();
            break;
        case CheatEffect::Sponsor:
            // The sponsor screen takes this word when it comes; until then the
            // word is not taken, so nothing is claimed falsely.
            return;
    }
    c.CheatsUsed = true;
    if (!cheat.Message.empty()) host_.Message(std::string(cheat.Message));
}

}  // namespace kirivo
