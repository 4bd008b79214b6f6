#include "audio/music_stream.h"

#include <AL/al.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <libopenmpt/libopenmpt.hpp>
#include <ostream>
#include <streambuf>

#include "audio/openal_runtime.h"

namespace kirivo::audio {

namespace {

static_assert(sizeof(ALuint) == sizeof(unsigned int));

// libopenmpt reports loader warnings to a stream; the game has no use for them.
class NullBuffer : public std::streambuf {
protected:
    int_type overflow(int_type ch) override { return traits_type::not_eof(ch); }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

class NullStream : public std::ostream {
public:
    NullStream() : std::ostream(&buffer_) {}

private:
    NullBuffer buffer_;
};

// Music files are a few hundred kilobytes; refuse anything absurd before reading it.
constexpr std::streamoff kMaxModuleBytes = std::streamoff{64} * 1024 * 1024;

bool ReadWholeFile(const std::string& path, std::vector<char>& bytes) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    const std::streamoff size = in.tellg();
    if (size <= 0 || size > kMaxModuleBytes) return false;
    bytes.resize(static_cast<std::size_t>(size));
    in.seekg(0);
    return static_cast<bool>(in.read(bytes.data(), size));
}

}  // namespace

std::unique_ptr<MusicStream> MusicStream::Create(OpenAlRuntime& runtime) {
    ALuint source = 0;
    std::array<BufferId, kBufferCount> buffers{};
    {
        std::lock_guard al(runtime.AlMutex());
        alGetError();
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) return nullptr;
        alGenBuffers(kBufferCount, buffers.data());
        if (alGetError() != AL_NO_ERROR) {
            alDeleteSources(1, &source);
            return nullptr;
        }
        // Music is not placed anywhere: it sits on the listener.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
    }
    return std::unique_ptr<MusicStream>(new MusicStream(runtime, source, buffers));
}

MusicStream::MusicStream(OpenAlRuntime& runtime, unsigned int source,
                         const std::array<BufferId, kBufferCount>& buffers)
    : runtime_(runtime),
      source_(source),
      buffers_(buffers),
      log_(std::make_unique<NullStream>()),
      free_(buffers.begin(), buffers.end()),
      scratch_(static_cast<std::size_t>(kBufferFrames) * 2) {}

MusicStream::~MusicStream() {
    std::lock_guard lock(mutex_);
    std::lock_guard al(runtime_.AlMutex());
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);
    alDeleteSources(1, &source_);
    alDeleteBuffers(kBufferCount, buffers_.data());
}

bool MusicStream::Load(const std::string& path) {
    Unload();
    std::vector<char> bytes;
    if (!ReadWholeFile(path, bytes)) return false;
    std::unique_ptr<openmpt::module> module;
    try {
        // The loader goes by the content, not the file name's ending.
        module = std::make_unique<openmpt::module>(bytes.data(), bytes.size(), *log_);
        module->set_repeat_count(0);  // a track plays once; the game picks the next
    } catch (...) {
        return false;
    }
    std::lock_guard lock(mutex_);
    module_ = std::move(module);
    renderedToEnd_ = false;
    loaded_ = true;
    return true;
}

void MusicStream::Unload() {
    std::lock_guard lock(mutex_);
    StopLocked();
    module_.reset();
    loaded_ = false;
}

bool MusicStream::Play() {
    {
        std::lock_guard lock(mutex_);
        if (!module_) return false;
        if (playing_) return true;
        if (renderedToEnd_) {
            module_->set_position_seconds(0.0);
            renderedToEnd_ = false;
        }
        ended_ = false;
        if (FillFreeBuffers().empty()) {
            // A track with nothing in it is over at once; the game moves on to the next.
            ended_ = true;
            return false;
        }
        {
            std::lock_guard al(runtime_.AlMutex());
            alSourcePlay(source_);
        }
        playing_ = true;
    }
    runtime_.Wake();
    return true;
}

void MusicStream::Stop() {
    std::lock_guard lock(mutex_);
    StopLocked();
}

void MusicStream::StopLocked() {
    {
        std::lock_guard al(runtime_.AlMutex());
        alSourceStop(source_);
        alSourcei(source_, AL_BUFFER, 0);  // empties the queue
    }
    free_.assign(buffers_.begin(), buffers_.end());
    if (module_) module_->set_position_seconds(0.0);
    renderedToEnd_ = false;
    playing_ = false;
    ended_ = false;
}

std::vector<MusicStream::BufferId> MusicStream::FillFreeBuffers() {
    std::vector<BufferId> fresh;
    while (module_ && !renderedToEnd_ && !free_.empty()) {
        std::size_t frames = 0;
        try {
            frames = module_->read_interleaved_stereo(kRate, kBufferFrames, scratch_.data());
        } catch (...) {
            frames = 0;
        }
        if (frames == 0) {
            renderedToEnd_ = true;
            break;
        }
        const BufferId buffer = free_.back();
        free_.pop_back();
        std::lock_guard al(runtime_.AlMutex());
        alBufferData(buffer, AL_FORMAT_STEREO16, scratch_.data(),
                     static_cast<ALsizei>(frames * 2 * sizeof(std::int16_t)), kRate);
        alSourceQueueBuffers(source_, 1, &buffer);
        fresh.push_back(buffer);
    }
    return fresh;
}

void MusicStream::ReclaimProcessed() {
    ALint processed = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    while (processed-- > 0) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        free_.push_back(buffer);
    }
}

bool MusicStream::Service() {
    std::lock_guard lock(mutex_);
    if (!playing_) return false;

    ALint state = AL_STOPPED;
    {
        std::lock_guard al(runtime_.AlMutex());
        alGetSourcei(source_, AL_SOURCE_STATE, &state);
        // A stopped source counts its whole queue as played.
        ReclaimProcessed();
    }
    const std::vector<BufferId> fresh = FillFreeBuffers();

    std::lock_guard al(runtime_.AlMutex());
    if (state == AL_PLAYING) {
        ALint now = AL_PLAYING;
        alGetSourcei(source_, AL_SOURCE_STATE, &now);
        if (now == AL_PLAYING) return true;
        // It ran dry while we rendered: everything queued before this pass has
        // played, so keep only what was just added and start again from there.
        ReclaimProcessed();
        for (BufferId buffer : fresh) {
            free_.erase(std::remove(free_.begin(), free_.end(), buffer), free_.end());
        }
        if (!fresh.empty()) alSourceQueueBuffers(source_, static_cast<ALsizei>(fresh.size()), fresh.data());
    }
    if (!fresh.empty()) {
        // Starved (the thread came late), or just refilled after running dry.
        alSourcePlay(source_);
        return true;
    }
    if (renderedToEnd_) {
        playing_ = false;
        ended_ = true;
        return false;
    }
    return true;
}

}  // namespace kirivo::audio
