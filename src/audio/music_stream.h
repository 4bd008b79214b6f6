#pragma once
// One player's music: a tracker module rendered by libopenmpt into a short
// queue of OpenAL buffers on one streaming source. The UI thread loads, plays
// and stops; the runtime's music thread tops the queue up (Service) and notices
// when the track has run out.
#include <array>
#include <atomic>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace openmpt {
class module;
}

namespace kirivo::audio {

class OpenAlRuntime;

class MusicStream {
public:
    static constexpr int kRate = 44100;
    static constexpr int kBufferCount = 4;
    // ~93 ms per buffer: with four of them the thread can be late by a good
    // quarter of a second before the music drops out.
    static constexpr int kBufferFrames = 4096;

    // Null when OpenAL cannot give a source and buffers.
    static std::unique_ptr<MusicStream> Create(OpenAlRuntime& runtime);
    // The stream must already be removed from the runtime's music thread.
    ~MusicStream();
    MusicStream(const MusicStream&) = delete;
    MusicStream& operator=(const MusicStream&) = delete;

    // Drops the current track first. False when the file cannot be read as a module.
    bool Load(const std::string& path);
    void Unload();
    // Starts the loaded track (from the top, unless it was already playing).
    // False when nothing could be started; a track that renders nothing at all
    // counts as ended.
    bool Play();
    // Stops and rewinds; a pending end-of-track is forgotten.
    void Stop();
    bool Loaded() const { return loaded_; }
    bool Playing() const { return playing_; }
    // True once after the track has played to its end.
    bool TakeEnded() { return ended_.exchange(false); }

    // Music thread: refill what has played, restart a starved source, notice
    // the end. False when the stream has nothing to do.
    bool Service();

private:
    using BufferId = unsigned int;  // ALuint

    MusicStream(OpenAlRuntime& runtime, unsigned int source, const std::array<BufferId, kBufferCount>& buffers);
    // The calls below need mutex_ held.
    void StopLocked();
    std::vector<BufferId> FillFreeBuffers();
    void ReclaimProcessed();

    OpenAlRuntime& runtime_;
    const unsigned int source_;
    const std::array<BufferId, kBufferCount> buffers_;

    std::mutex mutex_;  // guards everything below; taken before the runtime's AL lock
    std::unique_ptr<std::ostream> log_;  // libopenmpt talks to it; outlives module_
    std::unique_ptr<openmpt::module> module_;
    std::vector<BufferId> free_;
    std::vector<std::int16_t> scratch_;
    bool renderedToEnd_ = false;

    std::atomic<bool> loaded_{false};
    std::atomic<bool> playing_{false};
    std::atomic<bool> ended_{false};
};

}  // namespace kirivo::audio
