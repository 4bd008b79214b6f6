#include "shell/game_sound.h"

#include <vector>

#include "common/host.h"
#include "common/rounding.h"
#include "shell/sound_tables.h"
#include "state/game_files.h"

namespace kirivo {

void GameSound::SetPlayers(SoundPlayer* menu, SoundPlayer* race, SoundPlayer* intro) {
    menu_ = menu ? menu : &silent_[0];
    race_ = race ? race : &silent_[1];
    intro_ = intro ? intro : &silent_[2];
}

void GameSound::OpenOutput() {
    if (outputOpened_ || (!settings_.MusicOn && !settings_.EffectsOn)) return;
    outputOpened_ = true;
    SoundPlayer* players[] = {menu_, race_, intro_};
    bool ok = true;
    for (SoundPlayer* p : players) ok = ok && (p->IsOpen() || p->OpenOutput(kSampleRate));
    if (ok) return;
    for (SoundPlayer* p : players) p->Close();
    SetPlayers(nullptr, nullptr, nullptr);
    for (SoundPlayer* p : {menu_, race_, intro_}) p->OpenOutput(kSampleRate);
    if (noDevice_) noDevice_();
}

void GameSound::PlayEffect(int slot) {
    if (!settings_.EffectsOn) return;
    menu_->SelectSlot(slot);
    menu_->PlaySample(false);
}

void GameSound::PlayRaceEffect(int slot, bool repeat) {
    if (!settings_.EffectsOn) return;
    race_->SelectSlot(slot);
    race_->PlaySample(repeat);
}

void GameSound::LoadSamples() {
    if (!settings_.EffectsOn || samplesLoaded_) return;
    samplesLoaded_ = true;
    std::vector<std::string> missing;
    auto load = [&](SoundPlayer& player, const SampleFile& file) {
        std::string path = files_.AssetPath(file.Path);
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

bool GameSound::LoadRandomTrack() {
    auto track = kGameTracks[static_cast<std::size_t>(IntRnd(random_, 12))];
    std::string path = files_.AssetPath(std::string(kMusicFolder) + "/" + std::string(track));
    menu_->UnloadModule();
    return !path.empty() && menu_->LoadModule(path);
}

void GameSound::StartMusic() {
    if (settings_.MusicOn && LoadRandomTrack()) menu_->PlayModule();
}

void GameSound::Prepare() {
    OpenOutput();
    LoadSamples();
    if (settings_.MusicOn && !menu_->ModulePlaying()) StartMusic();
}

void GameSound::OnTrackEnded() {
    if (settings_.MusicOn) trackStartPending_ = LoadRandomTrack();
}

void GameSound::StartPendingTrack() {
    if (!trackStartPending_) return;
    trackStartPending_ = false;
    menu_->PlayModule();
}

void GameSound::Release() {
    if (settings_.MusicOn) {
        menu_->StopModule();
        menu_->Close();
    }
    if (settings_.EffectsOn) {
        for (const auto& f : kMenuSamples) {
            menu_->SelectSlot(f.Slot);
            menu_->FreeSample();
        }
        for (int slot = 1; slot <= SoundPlayer::kSlotCount; ++slot) {
            race_->SelectSlot(slot);
            race_->FreeSample();
        }
        samplesLoaded_ = false;
    }
}

}  // namespace kirivo
