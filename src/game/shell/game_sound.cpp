/*
 * GameSound routes every sound through three player pointers (menu, race and intro), which fall
 * back to its own silent players when no player is given or the output cannot be opened. The
 * switches in settings_ gate every call: the effects switch covers samples and the music switch
 * covers modules. A career's sound goes through StopIntroMusic, then OpenOutput, then LoadSamples,
 * then music. When a track ends, OnTrackEnded loads the next one and the app later calls
 * StartPendingTrack to play it. samplesLoaded_ stops a second load until CloseMenuPlayer or
 * Release clears it.
 */
#include "shell/game_sound.h"

#include <vector>

#include "common/host.h"
#include "common/rounding.h"
#include "shell/sound_tables.h"
#include "state/game_files.h"

namespace kirivo {

// Each null is replaced by the silent player of the same role, so menu_, race_ and intro_ are
// never null and the other methods use them without checks.
void GameSound::SetPlayers(SoundPlayer* menu, SoundPlayer* race, SoundPlayer* intro) {
    menu_ = menu ? menu : &silent_[0];
    race_ = race ? race : &silent_[1];
    intro_ = intro ? intro : &silent_[2];
}

void GameSound::OpenOutput() {
    if (!settings_.MusicOn && !settings_.EffectsOn) return;
    SoundPlayer* players[] = {menu_, race_, intro_};
    bool ok = true;
    // The && short-circuits, so after the first failure the later players are not tried. IsOpen
    // comes first so that a player that is already open is not opened twice.
    for (SoundPlayer* p : players) ok = ok && (p->IsOpen() || p->OpenOutput(kSampleRate));
    if (ok) return;
    // No sound card: the game goes on with silent players, and says so once.
    for (SoundPlayer* p : players) p->Close();
    // One failure makes all three players silent, including those that opened. The silent ones are
    // opened next so that IsOpen holds for them.
    SetPlayers(nullptr, nullptr, nullptr);
    for (SoundPlayer* p : {menu_, race_, intro_}) p->OpenOutput(kSampleRate);
    TellNoDevice();
}

// No code here resets noDeviceTold_, so the notice runs at most once for each GameSound.
void GameSound::TellNoDevice() {
    if (noDeviceTold_) return;
    noDeviceTold_ = true;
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
    // The flag is set before loading, so files that failed are not tried again until
    // CloseMenuPlayer or Release clears it.
    if (!settings_.EffectsOn || samplesLoaded_) return;
    samplesLoaded_ = true;
    std::vector<std::string> missing;
    auto load = [&](SoundPlayer& player, const SampleFile& file) {
        std::string path = files_.AssetPath(file.Path);
        player.SelectSlot(file.Slot);
        // An empty path from AssetPath counts as missing without a load being attempted.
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
    // The old module goes even when the new path is empty or fails to load, which leaves no module
    // and returns false.
    menu_->UnloadModule();
    return !path.empty() && menu_->LoadModule(path);
}

void GameSound::StartMusic() {
    if (settings_.MusicOn && LoadRandomTrack()) menu_->PlayModule();
}

void GameSound::Prepare() {
    // The career's own music takes over from the intro's track.
    StopIntroMusic();
    OpenOutput();
    LoadSamples();
    // A track that is already playing is kept rather than restarted.
    if (settings_.MusicOn && !menu_->ModulePlaying()) StartMusic();
}

void GameSound::OnTrackEnded() {
    // The pending flag is set only when the load worked, so a failed draw leaves the music
    // stopped.
    if (settings_.MusicOn) trackStartPending_ = LoadRandomTrack();
}

void GameSound::StartPendingTrack() {
    if (!trackStartPending_) return;
    // The flag is cleared before playing, so a repeated call does nothing.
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
        // The race player frees every slot from 1 to 11, including slot 10, which is not in
        // kRaceSamples.
        for (int slot = 1; slot <= SoundPlayer::kSlotCount; ++slot) {
            race_->SelectSlot(slot);
            race_->FreeSample();
        }
        samplesLoaded_ = false;
    }
}

void GameSound::CloseMenuPlayer() {
    menu_->StopModule();
    menu_->Close();
    // A track queued before closing must not start on the closed player, and Close drops the
    // samples, so both flags are cleared.
    trackStartPending_ = false;
    samplesLoaded_ = false;
}

void GameSound::PlayIntroMusic() {
    if (!settings_.MusicOn) return;
    // Only the intro player falls back to silence here; menu_ and race_ are left as they were.
    if (!intro_->IsOpen() && !intro_->OpenOutput(kSampleRate)) {
        intro_ = &silent_[2];
        TellNoDevice();
        return;
    }
    const std::string path = files_.AssetPath(std::string(kMusicFolder) + "/" + std::string(kIntroTrack));
    if (!path.empty() && intro_->LoadModule(path)) intro_->PlayModule();
}

void GameSound::StopIntroMusic() {
    if (!intro_->IsOpen()) return;
    intro_->StopModule();
    intro_->UnloadModule();
}

void GameSound::ChangeTrack() {
    if (!settings_.MusicOn) return;
    auto track = kShortTracks[static_cast<std::size_t>(IntRnd(random_, static_cast<int>(kShortTracks.size())))];
    // This is cleared first so that a game track queued by OnTrackEnded cannot replace the short
    // track.
    trackStartPending_ = false;
    menu_->StopModule();
    menu_->UnloadModule();
    const std::string path = files_.AssetPath(std::string(kMusicFolder) + "/" + std::string(track));
    if (!path.empty() && menu_->LoadModule(path)) menu_->PlayModule();
}

}  // namespace kirivo
