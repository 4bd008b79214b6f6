#include "audio/openal_runtime.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "audio/music_stream.h"

namespace kirivo::audio {

namespace {

// How often a playing stream is topped up. Its queue holds several times this.
constexpr auto kServicePeriod = std::chrono::milliseconds(20);

std::mutex& RegistryMutex() {
    static std::mutex mutex;
    return mutex;
}

std::weak_ptr<OpenAlRuntime>& Registry() {
    static std::weak_ptr<OpenAlRuntime> runtime;
    return runtime;
}

// On a machine without a sound card the ALSA library behind OpenAL Soft prints
// a screenful of its own complaints while the device is probed. The game says
// in one line that it plays silently, so those are kept off the terminal for
// the moment of the probe -- unless the user asked OpenAL for its log.
ALCdevice* OpenDefaultDevice() {
    // Looked at once, before our own setting below is in the environment.
    static const bool userWantsLog = std::getenv("ALSOFT_LOGLEVEL") != nullptr;
    if (userWantsLog) return alcOpenDevice(nullptr);
    setenv("ALSOFT_LOGLEVEL", "0", 0);  // OpenAL reads it on its first use

    std::fflush(stderr);
    const int savedErr = dup(STDERR_FILENO);
    const int devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);
    const bool muted = savedErr >= 0 && devNull >= 0 && dup2(devNull, STDERR_FILENO) >= 0;
    ALCdevice* device = alcOpenDevice(nullptr);
    if (muted) {
        std::fflush(stderr);
        dup2(savedErr, STDERR_FILENO);
    }
    if (devNull >= 0) close(devNull);
    if (savedErr >= 0) close(savedErr);
    return device;
}

}  // namespace

std::shared_ptr<OpenAlRuntime> OpenAlRuntime::Acquire(int sampleRate) {
    std::lock_guard lock(RegistryMutex());
    if (auto alive = Registry().lock()) return alive;

    ALCdevice* device = OpenDefaultDevice();
    if (device == nullptr) return nullptr;
    const ALCint attributes[] = {ALC_FREQUENCY, sampleRate, 0};
    ALCcontext* context = alcCreateContext(device, sampleRate > 0 ? attributes : nullptr);
    if (context == nullptr || alcMakeContextCurrent(context) != ALC_TRUE) {
        if (context != nullptr) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    std::shared_ptr<OpenAlRuntime> runtime(new OpenAlRuntime(device, context));
    Registry() = runtime;
    return runtime;
}

bool OpenAlRuntime::Alive() {
    std::lock_guard lock(RegistryMutex());
    return !Registry().expired();
}

OpenAlRuntime::OpenAlRuntime(ALCdevice* device, ALCcontext* context)
    : device_(device), context_(context), thread_([this] { Run(); }) {
    if (alcIsExtensionPresent(device_, "ALC_SOFT_pause_device") == ALC_TRUE) {
        pauseDevice_ = reinterpret_cast<DeviceCall>(alcGetProcAddress(device_, "alcDevicePauseSOFT"));
        resumeDevice_ = reinterpret_cast<DeviceCall>(alcGetProcAddress(device_, "alcDeviceResumeSOFT"));
    }
    if (pauseDevice_ == nullptr || resumeDevice_ == nullptr) pauseDevice_ = resumeDevice_ = nullptr;
}

void OpenAlRuntime::Forget(const void* holder) {
    std::lock_guard lock(soundingMutex_);
    sounding_.erase(std::remove(sounding_.begin(), sounding_.end(), holder), sounding_.end());
}

void OpenAlRuntime::SetSounding(const void* holder, bool sounding) {
    std::lock_guard lock(soundingMutex_);
    const auto at = std::find(sounding_.begin(), sounding_.end(), holder);
    if (sounding && at == sounding_.end()) sounding_.push_back(holder);
    if (!sounding && at != sounding_.end()) sounding_.erase(at);
    if (pauseDevice_ == nullptr) return;
    if (!sounding_.empty() && paused_) {
        resumeDevice_(device_);
        paused_ = false;
    } else if (sounding_.empty() && !paused_) {
        pauseDevice_(device_);
        paused_ = true;
    }
}

bool OpenAlRuntime::Paused() {
    std::lock_guard registry(RegistryMutex());
    auto runtime = Registry().lock();
    if (!runtime) return false;
    std::lock_guard lock(runtime->soundingMutex_);
    return runtime->paused_;
}

OpenAlRuntime::~OpenAlRuntime() {
    {
        std::lock_guard lock(streamsMutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();

    // Under the registry lock, so a new runtime cannot make its context current
    // between our check and our release.
    std::lock_guard lock(RegistryMutex());
    if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

void OpenAlRuntime::AddStream(MusicStream* stream) {
    std::lock_guard lock(streamsMutex_);
    streams_.push_back(stream);
}

void OpenAlRuntime::RemoveStream(MusicStream* stream) {
    std::lock_guard lock(streamsMutex_);
    streams_.erase(std::remove(streams_.begin(), streams_.end(), stream), streams_.end());
}

void OpenAlRuntime::Wake() {
    {
        std::lock_guard lock(streamsMutex_);
        wakeRequested_ = true;
    }
    wake_.notify_all();
}

void OpenAlRuntime::Run() {
    std::unique_lock lock(streamsMutex_);
    while (!stopping_) {
        bool anyPlaying = false;
        for (MusicStream* stream : streams_) anyPlaying = stream->Service() || anyPlaying;
        // Nothing to stream: sleep until a stream starts rather than tick idly.
        auto woken = [this] { return stopping_ || wakeRequested_; };
        if (anyPlaying) {
            wake_.wait_for(lock, kServicePeriod, woken);
        } else {
            wake_.wait(lock, woken);
        }
        wakeRequested_ = false;
    }
}

}  // namespace kirivo::audio
