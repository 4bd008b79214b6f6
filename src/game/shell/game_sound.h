#pragma once
// The game's sound: three players (the menus and music, the race, the intro),
// the player's two switches, the samples and the endless random music.
#include <functional>
#include <string>

#include "shell/sound_player.h"

namespace kirivo {

class GameFiles;
class Host;
class Random;

// The start screen's sound switches.
struct SoundSettings {
    bool MusicOn = true;
    bool EffectsOn = true;
};

// The menu player's sample slots.
enum MenuSound : int { kClick = 1, kClick2 = 2, kClick3 = 3, kCash = 4, kHover = 5 };

class GameSound {
public:
    GameSound(Host& host, Random& random, const GameFiles& files) : host_(host), random_(random), files_(files) {}

    // Players for the start screen (music and menu sounds), the race and the
    // intro; a null player stays silent. Their output is opened only when a
    // career starts with music or effects on.
    void SetPlayers(SoundPlayer* menu, SoundPlayer* race, SoundPlayer* intro);
    // Told once when the sound card cannot be opened; the game goes on silently.
    void SetNoDeviceNotice(std::function<void()> notice) { noDevice_ = std::move(notice); }
    // Opens the players' output at 44100 Hz if music or effects are on; a
    // player that was closed (the music of a career given up) opens again.
    void OpenOutput();
    static constexpr int kSampleRate = 44100;
    SoundPlayer& Menu() { return *menu_; }
    SoundPlayer& Race() { return *race_; }
    SoundPlayer& Intro() { return *intro_; }

    const SoundSettings& Settings() const { return settings_; }
    void SetSwitches(SoundSettings settings) { settings_ = settings; }
    bool EffectsOn() const { return settings_.EffectsOn; }
    bool MusicOn() const { return settings_.MusicOn; }

    // Plays a menu sound once, or a race sound, only while effects are on.
    void PlayEffect(int slot);
    void PlayRaceEffect(int slot, bool repeat = false);

    // Loads the menu and race samples (only while effects are on). A missing
    // file is named to the player once and the game goes on without it.
    void LoadSamples();
    // Draws one of the twelve game tracks and loads it in place of the old one.
    bool LoadRandomTrack();
    // Music: a random game track, one after another while music is on.
    void StartMusic();
    // The samples and the music a career needs, when they are not there yet.
    void Prepare();
    // The end of a track: the next track is chosen and loaded now and started
    // after a short pause (TrackStartPending; the app calls StartPendingTrack).
    void OnTrackEnded();
    bool TrackStartPending() const { return trackStartPending_; }
    void StartPendingTrack();
    static constexpr int kTrackStartDelayMs = 150;
    // Music and samples released before the program ends.
    void Release();
    // The start screen's player stops its track and lets go of the sound card.
    // Closing drops its samples too, so the next career loads them again.
    void CloseMenuPlayer();

    // The intro plays its own slow track on its own player, when music is on.
    void PlayIntroMusic();
    void StopIntroMusic();
    // The hub's change of music: one of the five short tracks drawn at random
    // in place of the track that plays. Nothing happens with music off.
    void ChangeTrack();

private:
    void TellNoDevice();

    Host& host_;
    Random& random_;
    const GameFiles& files_;
    SoundSettings settings_;
    SilentSoundPlayer silent_[3];
    SoundPlayer* menu_ = &silent_[0];
    SoundPlayer* race_ = &silent_[1];
    SoundPlayer* intro_ = &silent_[2];
    std::function<void()> noDevice_;
    bool noDeviceTold_ = false;
    bool samplesLoaded_ = false;
    bool trackStartPending_ = false;
};

}  // namespace kirivo
