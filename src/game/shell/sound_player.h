#pragma once
// What the game needs of a sound player: tracker-module music and WAV samples in
// numbered slots. The game runs three of them (start screen, race, intro). The
// real one plays through the sound card; the silent one stands in when there is
// no sound device and in tests.
#include <functional>
#include <memory>
#include <string>

namespace kirivo {

class SoundPlayer {
public:
    static constexpr int kSlotCount = 11;  // slots 1..11

    virtual ~SoundPlayer() = default;

    // Opens the output; done once before use. False when no output could be had
    // (the player then stays silent, and every other call is harmless).
    virtual bool OpenOutput(int sampleRate) = 0;
    // Releases the output, the loaded module and every sample.
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;

    // Music. LoadModule drops any loaded module first; false if the file cannot
    // be read as a module.
    virtual bool LoadModule(const std::string& path) = 0;
    virtual void PlayModule() = 0;
    virtual void StopModule() = 0;
    virtual void UnloadModule() = 0;
    virtual bool ModulePlaying() const = 0;

    // Samples: SelectSlot chooses the slot (1..11) that the next sample call
    // means; other numbers select nothing and the calls that follow do nothing.
    virtual void SelectSlot(int slot) = 0;
    virtual bool LoadSample(const std::string& path) = 0;
    virtual void PlaySample(bool repeat) = 0;
    virtual void StopSample() = 0;
    virtual void FreeSample() = 0;
    // Playback rate of the selected slot's voice in Hz (the race engine's pitch).
    // 0 restores the sample's own rate.
    virtual void SetSamplePlaybackRate(double hz) = 0;
    virtual bool SampleLoaded() const = 0;

    // Raised (from Update, on the caller's thread) when the module played to its end.
    void SetEndOfTrackHandler(std::function<void()> handler) { endOfTrack_ = std::move(handler); }
    // Called regularly by the app's event loop: delivers pending end-of-track events.
    virtual void Update() = 0;
    // Whether music or a sample is sounding now; while none is, nobody needs to call Update.
    virtual bool Sounding() const { return false; }

protected:
    void RaiseEndOfTrack() {
        if (endOfTrack_) endOfTrack_();
    }

private:
    std::function<void()> endOfTrack_;
};

// A player that accepts every call and makes no sound. It still remembers what
// was loaded, so the rules can be tested without a sound card.
class SilentSoundPlayer : public SoundPlayer {
public:
    bool OpenOutput(int) override { open_ = true; return true; }
    void Close() override { open_ = false; module_.clear(); playing_ = false; for (auto& s : samples_) s.clear(); }
    bool IsOpen() const override { return open_; }
    bool LoadModule(const std::string& path) override { module_ = path; playing_ = false; return true; }
    void PlayModule() override { playing_ = !module_.empty(); }
    void StopModule() override { playing_ = false; }
    void UnloadModule() override { module_.clear(); playing_ = false; }
    bool ModulePlaying() const override { return playing_; }
    void SelectSlot(int slot) override { slot_ = slot; }
    bool LoadSample(const std::string& path) override { if (Valid()) samples_[slot_ - 1] = path; return Valid(); }
    void PlaySample(bool) override { if (Valid() && !samples_[slot_ - 1].empty()) ++playCount_; }
    void StopSample() override {}
    void FreeSample() override { if (Valid()) samples_[slot_ - 1].clear(); }
    void SetSamplePlaybackRate(double) override {}
    bool SampleLoaded() const override { return Valid() && !samples_[slot_ - 1].empty(); }
    void Update() override {}

    int PlayCount() const { return playCount_; }
    const std::string& ModulePath() const { return module_; }
    // Lets tests pretend the track ran out.
    void FinishTrack() { playing_ = false; RaiseEndOfTrack(); }

private:
    bool Valid() const { return slot_ >= 1 && slot_ <= kSlotCount; }
    bool open_ = false;
    bool playing_ = false;
    int slot_ = 0;
    int playCount_ = 0;
    std::string module_;
    std::string samples_[kSlotCount];
};

}  // namespace kirivo
