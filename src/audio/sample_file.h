#pragma once
// Reads a sound file (WAV, or anything else libsndfile knows) into 16-bit PCM,
// the form OpenAL takes for its buffers.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kirivo::audio {

struct PcmSample {
    int channels = 0;    // 1 or 2
    int sampleRate = 0;  // frames per second
    std::vector<std::int16_t> frames;  // interleaved when stereo
};

// Nothing when the file is missing, unreadable, empty or has more than two
// channels. The path is UTF-8.
std::optional<PcmSample> ReadPcmSample(const std::string& path);

}  // namespace kirivo::audio
