#include "game.h"

#include "common/asset_path.h"
#include "common/rounding.h"
#include "shell/sound_tables.h"
#include "state/career_reset.h"

namespace kirivo {

Game::Game(Host& host, Random& random, std::filesystem::path gameDir, std::filesystem::path saveDir)
    : host_(host), random_(random), gameDir_(std::move(gameDir)), saveDir_(std::move(saveDir)) {
    Show(Screen::Kirivo);
}

void Game::HideOverlappingScreens() {
    for (Screen s : {Screen::Kauppa, Screen::Talli2, Screen::Tekniikka, Screen::Tyosto, Screen::Saadot, Screen::Spon,
                     Screen::Taulukko, Screen::Veikkaus, Screen::Asetukset, Screen::Osa, Screen::Lehti})
        Hide(s);
}

// --- sound ---

void Game::SetSoundPlayers(SoundPlayer* menu, SoundPlayer* race, SoundPlayer* intro) {
    menu_ = menu ? menu : &silent_[0];
    race_ = race ? race : &silent_[1];
    intro_ = intro ? intro : &silent_[2];
}

void Game::PlayEffect(int slot) {
    if (!Sound.EffectsOn) return;
    menu_->SelectSlot(slot);
    menu_->PlaySample(false);
}

std::string Game::AssetPath(std::string_view relative) const {
    auto found = FindAsset(gameDir_, relative);
    return found ? found->string() : std::string();
}

void Game::LoadSamples() {
    if (!Sound.EffectsOn || samplesLoaded_) return;
    samplesLoaded_ = true;
    std::vector<std::string> missing;
    auto load = [&](SoundPlayer& player, const SampleFile& file) {
        std::string path = AssetPath(file.Path);
        player.SelectSlot(file.Slot);
        if (path.empty() || !player.LoadSample(path)) missing.emplace_back(file.Path);
    };
    for (const auto& f : kMenuSamples) load(*menu_, f);
    for (const auto& f : kRaceSamples) load(*race_, f);
    if (!missing.empty()) {
        std::string list;
        for (const auto& m : missing) list += "\n" + m;
        host_.Message("Äänitiedostoja puuttuu tai ne ovat vioittuneet, peli jatkuu ilman niitä:" + list);
    }
}

bool Game::LoadRandomTrack() {
    auto track = kGameTracks[static_cast<std::size_t>(IntRnd(random_, 12))];
    std::string path = AssetPath(std::string(kMusicFolder) + "/" + std::string(track));
    menu_->UnloadModule();
    return !path.empty() && menu_->LoadModule(path);
}

void Game::StartMusic() {
    if (Sound.MusicOn && LoadRandomTrack()) menu_->PlayModule();
}

void Game::OnTrackEnded() {
    if (Sound.MusicOn) trackStartPending_ = LoadRandomTrack();
}

void Game::StartPendingTrack() {
    if (!trackStartPending_) return;
    trackStartPending_ = false;
    menu_->PlayModule();
}

// --- careers ---

std::vector<std::string> Game::ReadRivalNames(const std::string& fileName) {
    std::vector<std::string> names;
    auto path = FindAsset(gameDir_, "data/" + fileName);
    std::optional<std::vector<std::string>> lines;
    if (path) lines = ReadDataLines(*path);
    if (!lines) {
        host_.Message("Tiedostoa data/" + fileName + " ei löydy. Kilpailijoiden nimet jäävät tyhjiksi.");
        return names;
    }
    for (const auto& l : *lines) {
        if (names.size() == 9) break;
        names.push_back(l);
    }
    if (names.size() < 9)
        host_.Message("Tiedostossa data/" + fileName + " on alle yhdeksän nimeä. Puuttuvat nimet jäävät tyhjiksi.");
    return names;
}

void Game::ClearDealerCar() {
    Dealer.StagedCar = CarId::None;
    Dealer.StagedWeight = 0;
}

void Game::ContinueAtHarderLevel() {
    kirivo::ContinueAtHarderLevel(Career, host_);
    ClearDealerCar();
    Hub.Enabled = true;
    Hub.RefreshRunning = true;
    Hub.RefreshIntervalMs = 100;
    Hub.EndOfGameRun = false;
    Hide(Screen::Loppu);
    // A board still on the screen is kept, as its own "Sulje" would keep it.
    if (IsVisible(Screen::Topten)) CloseTopTen();
    RequestRecalculation();
}

}  // namespace kirivo
