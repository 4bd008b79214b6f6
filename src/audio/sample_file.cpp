#include "audio/sample_file.h"

#include <sndfile.h>

namespace kirivo::audio {

namespace {

// Samples are short effects and engine loops; anything longer than this is a
// broken or wrong file, not something to pull into memory.
constexpr sf_count_t kMaxFrames = sf_count_t{44100} * 60 * 10;

}  // namespace

std::optional<PcmSample> ReadPcmSample(const std::string& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (file == nullptr) return std::nullopt;

    std::optional<PcmSample> result;
    if (info.channels >= 1 && info.channels <= 2 && info.samplerate > 0 && info.frames > 0 &&
        info.frames <= kMaxFrames) {
        PcmSample pcm;
        pcm.channels = info.channels;
        pcm.sampleRate = info.samplerate;
        pcm.frames.resize(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
        // libsndfile turns 8-bit, 24-bit and float data into 16-bit on the way.
        const sf_count_t got = sf_readf_short(file, pcm.frames.data(), info.frames);
        if (got > 0) {
            pcm.frames.resize(static_cast<std::size_t>(got) * static_cast<std::size_t>(info.channels));
            result = std::move(pcm);
        }
    }
    sf_close(file);
    return result;
}

}  // namespace kirivo::audio
