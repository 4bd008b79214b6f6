#pragma once
// The one OpenAL device and context the whole game plays through, shared by
// every player instance. The first instance to open its output creates it; it
// is closed when the last one lets go, so a later open starts from scratch.
//
// It also runs the music thread: every registered music stream is topped up
// from here, so the music keeps going while the UI thread sits in a modal box.
#include <AL/alc.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace kirivo::audio {

class MusicStream;

class OpenAlRuntime {
public:
    // The shared runtime, created when none is alive. Null when no output
    // device can be opened.
    static std::shared_ptr<OpenAlRuntime> Acquire(int sampleRate);
    // Whether a runtime is alive right now (for tests).
    static bool Alive();

    ~OpenAlRuntime();
    OpenAlRuntime(const OpenAlRuntime&) = delete;
    OpenAlRuntime& operator=(const OpenAlRuntime&) = delete;

    // Held around every AL call, from any thread: the music thread and the UI
    // thread share the context and its error state.
    std::mutex& AlMutex() { return alMutex_; }

    // The music thread services the stream until RemoveStream returns. Neither
    // may be called while holding the stream's own lock.
    void AddStream(MusicStream* stream);
    void RemoveStream(MusicStream* stream);
    // A stream has started playing; the music thread may be asleep.
    void Wake();

    // Whether `holder` (a player) has anything sounding. While nobody has,
    // the device is paused, so its mixer does not wake the machine for silence.
    void SetSounding(const void* holder, bool sounding);
    // A player closing: it no longer counts, and the device is left as it is
    // (closing it finishes what it wrote).
    void Forget(const void* holder);
    // For tests: whether the shared device is alive and paused now.
    static bool Paused();

private:
    OpenAlRuntime(ALCdevice* device, ALCcontext* context);
    void Run();

    using DeviceCall = void (*)(ALCdevice*);

    ALCdevice* device_;
    ALCcontext* context_;
    std::mutex alMutex_;

    // The device pause, when the driver offers it.
    DeviceCall pauseDevice_ = nullptr;
    DeviceCall resumeDevice_ = nullptr;
    mutable std::mutex soundingMutex_;  // guards the two fields below
    std::vector<const void*> sounding_;
    bool paused_ = false;

    std::mutex streamsMutex_;  // guards the fields below; taken before a stream's lock
    std::condition_variable wake_;
    std::vector<MusicStream*> streams_;
    bool wakeRequested_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace kirivo::audio
