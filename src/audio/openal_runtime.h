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

private:
    OpenAlRuntime(ALCdevice* device, ALCcontext* context);
    void Run();

    ALCdevice* device_;
    ALCcontext* context_;
    std::mutex alMutex_;

    std::mutex streamsMutex_;  // guards the fields below; taken before a stream's lock
    std::condition_variable wake_;
    std::vector<MusicStream*> streams_;
    bool wakeRequested_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace kirivo::audio
