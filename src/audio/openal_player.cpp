/*
 * Implements the sound player on the shared OpenAL runtime. OpenOutput acquires the runtime, makes
 * one source per slot and a music stream, then registers the stream with the runtime's music
 * thread; Close undoes these steps in reverse. Sample calls act on the voice picked by SelectSlot
 * and hold the runtime's AL lock around their AL calls, while music calls pass through to the
 * stream. Play calls mark this player as sounding so the shared device resumes, and Update clears
 * that mark once nothing plays, which lets the runtime pause the device.
 */
#include "audio/openal_player.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "audio/music_stream.h"
#include "audio/openal_runtime.h"
#include "audio/sample_file.h"
#include "audio/sound_output.h"

namespace kirivo {

// The player starts closed, so every call does nothing until OpenOutput succeeds.
std::unique_ptr<SoundPlayer> CreateSoundPlayer() { return std::make_unique<audio::OpenAlSoundPlayer>(); }

}  // namespace kirivo

namespace kirivo::audio {

OpenAlSoundPlayer::OpenAlSoundPlayer() = default;

// Close removes the music stream from the runtime's thread before music_ is destroyed, as
// MusicStream's destructor requires; the members alone would destroy music_ while it is still
// registered.
OpenAlSoundPlayer::~OpenAlSoundPlayer() { Close(); }

bool OpenAlSoundPlayer::OpenOutput(int sampleRate) {
    // A second open while already open keeps the existing voices and stream and reports success.
    if (runtime_) return true;
    runtime_ = OpenAlRuntime::Acquire(sampleRate);
    if (!runtime_) return false;

    bool ok = true;
    {
        std::lock_guard al(runtime_->AlMutex());
        // Clears any error left by an earlier call, so the check after alGenSources sees only its
        // own result.
        alGetError();
        for (Voice& voice : voices_) {
            alGenSources(1, &voice.source);
            if (alGetError() != AL_NO_ERROR) {
                // The failed source is zeroed so Close skips it; the sources made before it are
                // deleted there.
                voice.source = 0;
                ok = false;
                break;
            }
            // Effects play straight at the listener, with no 3D placement.
            alSourcei(voice.source, AL_SOURCE_RELATIVE, AL_TRUE);
            alSourcef(voice.source, AL_ROLLOFF_FACTOR, 0.0f);
        }
    }
    if (ok) {
        music_ = MusicStream::Create(*runtime_);
        ok = music_ != nullptr;
    }
    if (!ok) {
        // Close tears down whatever was made so far and drops the runtime reference; if no other
        // player holds the runtime, the device closes with it.
        Close();
        return false;
    }
    // Registered only once every source and the stream exist, so the music thread never services a
    // half-built player.
    runtime_->AddStream(music_.get());
    return true;
}

void OpenAlSoundPlayer::Close() {
    if (!runtime_) return;
    if (music_) {
        // RemoveStream comes first because the thread services the stream until that call returns.
        runtime_->RemoveStream(music_.get());
        music_.reset();
    }
    {
        std::lock_guard al(runtime_->AlMutex());
        for (Voice& voice : voices_) {
            if (voice.source != 0) {
                alSourceStop(voice.source);
                // The buffer is detached before the source and buffer are deleted, since AL
                // refuses to delete a buffer still attached to a source.
                alSourcei(voice.source, AL_BUFFER, 0);
                alDeleteSources(1, &voice.source);
            }
            if (voice.buffer != 0) alDeleteBuffers(1, &voice.buffer);
            // Resets the slot so a later OpenOutput starts from empty voices.
            voice = Voice{};
        }
    }
    // The last instance to let go closes the device.
    runtime_->Forget(this);
    runtime_.reset();
}

bool OpenAlSoundPlayer::IsOpen() const { return runtime_ != nullptr; }

bool OpenAlSoundPlayer::LoadModule(const std::string& path) { return music_ && music_->Load(path); }

void OpenAlSoundPlayer::PlayModule() {
    if (!music_) return;
    runtime_->SetSounding(this, true);
    music_->Play();
}

void OpenAlSoundPlayer::StopModule() {
    if (music_) music_->Stop();
}

void OpenAlSoundPlayer::UnloadModule() {
    if (music_) music_->Unload();
}

bool OpenAlSoundPlayer::ModulePlaying() const { return music_ && music_->Playing(); }

bool OpenAlSoundPlayer::ModuleLoaded() const { return music_ && music_->Loaded(); }

void OpenAlSoundPlayer::SelectSlot(int slot) { slot_ = slot; }

OpenAlSoundPlayer::Voice* OpenAlSoundPlayer::SelectedVoice() {
    // Slots count from 1. Slot 0, which is the initial value, and anything past kSlotCount select
    // nothing, and so does a closed player. For example, slot 3 gives voices_[2].
    if (!runtime_ || slot_ < 1 || slot_ > kSlotCount) return nullptr;
    return &voices_[static_cast<std::size_t>(slot_ - 1)];
}

const OpenAlSoundPlayer::Voice* OpenAlSoundPlayer::SelectedVoice() const {
    // Reuses the non-const lookup so the range rules live in one place.
    return const_cast<OpenAlSoundPlayer*>(this)->SelectedVoice();
}

// Needs the AL lock held.
void OpenAlSoundPlayer::ReleaseBuffer(Voice& voice) {
    // Stops and detaches first so the buffer is no longer in use when it is deleted; the source
    // stays for the next sample. Pitch goes back to 1 on both the cache and the source.
    alSourceStop(voice.source);
    alSourcei(voice.source, AL_BUFFER, 0);
    if (voice.buffer != 0) alDeleteBuffers(1, &voice.buffer);
    voice.buffer = 0;
    voice.sampleRate = 0;
    voice.pitch = 1.0f;
    alSourcef(voice.source, AL_PITCH, 1.0f);
}

bool OpenAlSoundPlayer::LoadSample(const std::string& path) {
    Voice* voice = SelectedVoice();
    if (voice == nullptr) return false;
    // Read before touching the slot: a bad file leaves the old sample in place.
    const std::optional<PcmSample> pcm = ReadPcmSample(path);
    if (!pcm) return false;

    std::lock_guard al(runtime_->AlMutex());
    // The old sample is dropped before the new buffer is made, so a failure below leaves the slot
    // empty rather than holding the old sample.
    ReleaseBuffer(*voice);
    // Clears stale errors so the checks below see only alGenBuffers and alBufferData.
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) return false;
    // Two channels give a stereo buffer and anything else is mono. The size is the count of
    // interleaved 16-bit values times two: 1000 stereo frames are 2000 values, or 4000 bytes.
    alBufferData(buffer, pcm->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm->frames.data(),
                 static_cast<ALsizei>(pcm->frames.size() * sizeof(std::int16_t)), pcm->sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        return false;
    }
    alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(buffer));
    voice->buffer = buffer;
    // The rate is kept so SetSamplePlaybackRate can turn hertz into a pitch ratio.
    voice->sampleRate = pcm->sampleRate;
    return true;
}

void OpenAlSoundPlayer::PlaySample(bool repeat) {
    Voice* voice = SelectedVoice();
    if (voice == nullptr || voice->buffer == 0) return;
    // Marked sounding before playing so a paused device is resumed first.
    runtime_->SetSounding(this, true);
    std::lock_guard al(runtime_->AlMutex());
    alSourcei(voice->source, AL_LOOPING, repeat ? AL_TRUE : AL_FALSE);
    // Playing a voice that is already sounding starts it again from the top,
    // which is what a repeated click should do.
    alSourcePlay(voice->source);
}

void OpenAlSoundPlayer::StopSample() {
    Voice* voice = SelectedVoice();
    if (voice == nullptr || voice->buffer == 0) return;
    std::lock_guard al(runtime_->AlMutex());
    alSourceStop(voice->source);
}

void OpenAlSoundPlayer::FreeSample() {
    Voice* voice = SelectedVoice();
    if (voice == nullptr || voice->buffer == 0) return;
    std::lock_guard al(runtime_->AlMutex());
    ReleaseBuffer(*voice);
}

void OpenAlSoundPlayer::SetSamplePlaybackRate(double hz) {
    Voice* voice = SelectedVoice();
    if (voice == nullptr || voice->buffer == 0) return;
    float pitch = 1.0f;
    // The rate becomes a pitch relative to the sample's own rate: 22050 Hz on an 11025 Hz sample
    // gives 2.0. A zero, negative, NaN or infinite request falls back to 1, and any result is held
    // between kMinPitch and kMaxPitch.
    if (hz > 0.0 && std::isfinite(hz)) {
        pitch = std::clamp(static_cast<float>(hz / voice->sampleRate), kMinPitch, kMaxPitch);
    }
    // The race sets this every tick, mostly to the value it already has.
    if (pitch == voice->pitch) return;
    voice->pitch = pitch;
    std::lock_guard al(runtime_->AlMutex());
    alSourcef(voice->source, AL_PITCH, pitch);
}

bool OpenAlSoundPlayer::SampleLoaded() const {
    const Voice* voice = SelectedVoice();
    return voice != nullptr && voice->buffer != 0;
}

bool OpenAlSoundPlayer::SampleVoicePlaying() const {
    const Voice* voice = SelectedVoice();
    if (voice == nullptr || voice->buffer == 0) return false;
    ALint state = AL_STOPPED;
    std::lock_guard al(runtime_->AlMutex());
    alGetSourcei(voice->source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

bool OpenAlSoundPlayer::SampleVoiceLooping() const {
    const Voice* voice = SelectedVoice();
    if (voice == nullptr || voice->buffer == 0) return false;
    ALint looping = AL_FALSE;
    std::lock_guard al(runtime_->AlMutex());
    alGetSourcei(voice->source, AL_LOOPING, &looping);
    return looping == AL_TRUE;
}

float OpenAlSoundPlayer::SampleVoicePitch() const {
    const Voice* voice = SelectedVoice();
    // Unlike the other queries, this one reads the source even for an empty slot, which
    // ReleaseBuffer leaves at pitch 1.
    if (voice == nullptr) return 1.0f;
    ALfloat pitch = 1.0f;
    std::lock_guard al(runtime_->AlMutex());
    alGetSourcef(voice->source, AL_PITCH, &pitch);
    return pitch;
}

bool OpenAlSoundPlayer::OutputDeviceOpen() { return OpenAlRuntime::Alive(); }

bool OpenAlSoundPlayer::OutputDevicePaused() { return OpenAlRuntime::Paused(); }

bool OpenAlSoundPlayer::Sounding() const {
    if (!runtime_) return false;
    // Music is checked first and needs no AL lock; only the sample voices need their source state
    // read.
    if (ModulePlaying()) return true;
    std::lock_guard al(runtime_->AlMutex());
    for (const Voice& voice : voices_) {
        if (voice.buffer == 0) continue;
        ALint state = AL_STOPPED;
        alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
        if (state == AL_PLAYING) return true;
    }
    return false;
}

void OpenAlSoundPlayer::Update() {
    // TakeEnded clears the flag as it reads it, so each finished track raises its end only once.
    if (music_ && music_->TakeEnded()) RaiseEndOfTrack();
    // Silence lets the device rest until something plays again.
    if (runtime_ && !Sounding()) runtime_->SetSounding(this, false);
}

}  // namespace kirivo::audio
