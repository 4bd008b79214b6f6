#pragma once
// The real sound player: samples in eleven slots, each with its own OpenAL
// voice, and one streamed music track. All instances play through the shared
// OpenAL runtime; when there is no output device the player stays silent and
// shrugs off every call.
//
// Meant for the UI thread: an instance is not to be called from two threads at
// once. The music keeps streaming on the runtime's own thread.
#include <array>
#include <memory>
#include <string>

#include "game/shell/sound_player.h"

namespace kirivo::audio {

class MusicStream;
class OpenAlRuntime;

class OpenAlSoundPlayer final : public SoundPlayer {
public:
    // How far a voice's pitch may move from the sample's own rate. The race
    // asks for at most a few times the rate; this keeps a wild value from
    // stalling a voice or tearing through it.
    static constexpr float kMinPitch = 0.01f;
    static constexpr float kMaxPitch = 10.0f;

    OpenAlSoundPlayer();
    ~OpenAlSoundPlayer() override;
    OpenAlSoundPlayer(const OpenAlSoundPlayer&) = delete;
    OpenAlSoundPlayer& operator=(const OpenAlSoundPlayer&) = delete;

    bool OpenOutput(int sampleRate) override;
    void Close() override;
    bool IsOpen() const override;

    bool LoadModule(const std::string& path) override;
    void PlayModule() override;
    void StopModule() override;
    void UnloadModule() override;
    bool ModulePlaying() const override;

    void SelectSlot(int slot) override;
    // Also puts the voice back to the sample's own rate.
    bool LoadSample(const std::string& path) override;
    void PlaySample(bool repeat) override;
    void StopSample() override;
    void FreeSample() override;
    void SetSamplePlaybackRate(double hz) override;
    bool SampleLoaded() const override;

    void Update() override;
    bool Sounding() const override;

    // What the selected slot's voice is doing, for tests and diagnostics.
    bool SampleVoicePlaying() const;
    bool SampleVoiceLooping() const;
    float SampleVoicePitch() const;
    bool ModuleLoaded() const;
    // Whether any instance holds the shared output device right now.
    static bool OutputDeviceOpen();
    // Whether the shared device rests (paused while nothing sounds).
    static bool OutputDevicePaused();

private:
    struct Voice {
        unsigned int source = 0;  // ALuint
        unsigned int buffer = 0;  // 0 while the slot is empty
        int sampleRate = 0;
        float pitch = 1.0f;
    };

    Voice* SelectedVoice();
    const Voice* SelectedVoice() const;
    void ReleaseBuffer(Voice& voice);

    std::shared_ptr<OpenAlRuntime> runtime_;
    std::unique_ptr<MusicStream> music_;
    std::array<Voice, kSlotCount> voices_{};
    int slot_ = 0;
};

}  // namespace kirivo::audio
