#pragma once
// A FastTracker 2 (XM) module writer: 16-bit sampled instruments with volume
// envelopes, packed patterns and an order list. The game's player recognises
// the format from the data, whatever the file is called.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace assetgen::tracker {

// XM effect numbers used by the composer.
enum Effect : uint8_t {
    kFxNone = 0x0,
    kFxPortaUp = 0x1,
    kFxPortaDown = 0x2,
    kFxTonePorta = 0x3,
    kFxVibrato = 0x4,
    kFxVolSlide = 0xA,
    kFxSetVolume = 0xC,
    kFxExtended = 0xE,  // param 0xDx: delay the note by x ticks; 0xCx: cut after x ticks
    kFxSpeed = 0xF,
    kFxGlobalVolume = 0x10,
    kFxGlobalVolSlide = 0x11,
};

constexpr uint8_t kKeyOff = 97;

struct Cell {
    uint8_t note = 0;    // 1..96 (C-0..B-7), kKeyOff, or 0 for none
    uint8_t instrument = 0;  // 1-based, 0 for none
    uint8_t volume = 0;  // raw volume column: 0x10+v sets volume v (0..64), 0 for none
    uint8_t effect = 0;
    uint8_t param = 0;
    bool Empty() const { return note == 0 && instrument == 0 && volume == 0 && effect == 0 && param == 0; }
    bool operator==(const Cell&) const = default;
};

struct Pattern {
    int rows = 64;
    std::vector<Cell> cells;  // rows * channels, row-major
    bool operator==(const Pattern&) const = default;
};

struct EnvelopePoint {
    uint16_t tick;
    uint16_t value;  // 0..64
};

struct Instrument {
    std::string name;
    std::vector<int16_t> sample;
    uint32_t loopStart = 0;   // in samples
    uint32_t loopLength = 0;  // 0: no loop
    uint8_t volume = 64;
    uint8_t panning = 128;
    int8_t relativeNote = 0;
    int8_t finetune = 0;
    std::vector<EnvelopePoint> volumeEnvelope;  // empty: no envelope
    int sustainPoint = -1;
    uint16_t fadeout = 0;
    uint8_t vibratoType = 0, vibratoSweep = 0, vibratoDepth = 0, vibratoRate = 0;

    // Tunes the instrument so that XM note C-4 sounds `targetHz` when the
    // sample, recorded at `sampleRate`, holds a tone of `sampleHz`.
    void Tune(double sampleRate, double sampleHz, double targetHz);
};

struct Module {
    std::string name;
    int channels = 8;
    int speed = 6;  // ticks per row
    int bpm = 125;
    std::vector<Pattern> patterns;
    std::vector<uint8_t> order;
    std::vector<Instrument> instruments;
};

std::vector<uint8_t> EncodeXm(const Module& module);
bool WriteXm(const Module& module, const std::filesystem::path& file);

}  // namespace assetgen::tracker
