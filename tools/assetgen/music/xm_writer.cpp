/*
 * Turns a Module into FastTracker 2 XM bytes and saves them to a file. EncodeXm builds the whole
 * file in one Writer: the fixed song header, the 256-byte order table, each pattern packed by
 * WritePattern, then each instrument and its single 16-bit sample from WriteInstrument. Patterns
 * must come before instruments, because that is the order the XM layout defines. WriteXm checks
 * the module against the format's limits before encoding. Instrument::Tune sets relativeNote and
 * finetune so that the sample plays at the pitch the caller wants.
 */
#include "music/xm_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace assetgen::tracker {

namespace {

// Byte buffer that stores multi-byte values low byte first, the order XM uses.
class Writer {
public:
    void U8(unsigned v) { bytes.push_back(uint8_t(v)); }
    void U16(unsigned v) { U8(v & 0xFF); U8((v >> 8) & 0xFF); }
    void U32(uint32_t v) { U16(v & 0xFFFF); U16(v >> 16); }
    // Always writes exactly width bytes: a longer string is cut off and a shorter one is padded
    // with zero bytes, so "abc" at width 5 gives a, b, c, 0, 0.
    void Text(const std::string& s, size_t width) {
        for (size_t i = 0; i < width; ++i) U8(i < s.size() ? uint8_t(s[i]) : 0);
    }
    void Zeros(size_t n) { bytes.insert(bytes.end(), n, 0); }
    std::vector<uint8_t> bytes;
};

// FT2 asks for this much instrument header whenever the instrument has samples.
constexpr uint32_t kInstrumentHeaderSize = 263;
// Size of the sample header that WriteInstrument writes: three 32-bit fields, six single bytes and
// the 22-byte name, so 12 + 6 + 22 = 40.
constexpr uint32_t kSampleHeaderSize = 40;

// Walks the cells in row-major order. Bit 0x80 marks a packed cell, and bits 0x01..0x10 say which
// of note, instrument, volume, effect and param follow; fields that are zero are left out. A cell
// with only note 49 and instrument 1 gets mask 0x83 and takes three bytes instead of five, and an
// empty cell takes the single byte 0x80.
void WritePattern(Writer& w, const Pattern& p, int channels) {
    Writer data;
    for (int r = 0; r < p.rows; ++r) {
        for (int c = 0; c < channels; ++c) {
            const Cell& cell = p.cells[size_t(r) * channels + c];
            uint8_t mask = 0x80;
            if (cell.note) mask |= 0x01;
            if (cell.instrument) mask |= 0x02;
            if (cell.volume) mask |= 0x04;
            if (cell.effect) mask |= 0x08;
            if (cell.param) mask |= 0x10;
            // When all five fields are set, packing would take six bytes, so the cell is stored as
            // its five raw bytes instead; a first byte below 0x80 marks it as unpacked.
            if (mask == 0x9F) {
                data.U8(cell.note);
                data.U8(cell.instrument);
                data.U8(cell.volume);
                data.U8(cell.effect);
                data.U8(cell.param);
                continue;
            }
            data.U8(mask);
            if (cell.note) data.U8(cell.note);
            if (cell.instrument) data.U8(cell.instrument);
            if (cell.volume) data.U8(cell.volume);
            if (cell.effect) data.U8(cell.effect);
            if (cell.param) data.U8(cell.param);
        }
    }
    // Writes the header length 9 (4 + 1 + 2 + 2), packing type 0, the row count and the packed
    // size. The data is built in a separate Writer first because its size has to be written before
    // it.
    w.U32(9);
    w.U8(0);
    w.U16(unsigned(p.rows));
    w.U16(unsigned(data.bytes.size()));
    w.bytes.insert(w.bytes.end(), data.bytes.begin(), data.bytes.end());
}

// Always writes 12 points of 4 bytes each: points after the twelfth are dropped, missing ones are
// written as zero, and values above 64 are clamped to 64.
void WriteEnvelope(Writer& w, const std::vector<EnvelopePoint>& env) {
    for (size_t i = 0; i < 12; ++i) {
        if (i < env.size()) {
            w.U16(env[i].tick);
            w.U16(std::min<unsigned>(env[i].value, 64));
        } else {
            w.U16(0);
            w.U16(0);
        }
    }
}

void WriteInstrument(Writer& w, const Instrument& ins) {
    size_t start = w.bytes.size();
    w.U32(kInstrumentHeaderSize);
    w.Text(ins.name, 22);
    w.U8(0);
    w.U16(1);  // one sample
    w.U32(kSampleHeaderSize);
    w.Zeros(96);  // every key plays sample 0
    WriteEnvelope(w, ins.volumeEnvelope);
    // The panning envelope gets 12 zeroed points.
    WriteEnvelope(w, {});
    // Matches the number of points WriteEnvelope actually wrote, so an envelope with 15 points
    // reports 12.
    w.U8(unsigned(std::min<size_t>(ins.volumeEnvelope.size(), 12)));
    w.U8(0);
    w.U8(ins.sustainPoint >= 0 ? unsigned(ins.sustainPoint) : 0);
    w.U8(0);  // volume loop start
    w.U8(0);  // volume loop end
    w.U8(0);
    w.U8(0);
    w.U8(0);
    unsigned volType = 0;
    if (!ins.volumeEnvelope.empty()) volType |= 1;
    // Bit 1 turns the volume envelope on; sustain is enabled only when there is an envelope and a
    // sustain point.
    if (!ins.volumeEnvelope.empty() && ins.sustainPoint >= 0) volType |= 2;
    w.U8(volType);
    w.U8(0);  // panning envelope off
    w.U8(ins.vibratoType);
    w.U8(ins.vibratoSweep);
    w.U8(ins.vibratoDepth);
    w.U8(ins.vibratoRate);
    w.U16(ins.fadeout);
    // The fields above take 241 bytes, so 22 zero bytes pad the header, counted from start, to
    // 263.
    w.Zeros(kInstrumentHeaderSize - (w.bytes.size() - start));

    uint32_t len = uint32_t(ins.sample.size());
    // Loop bounds are clamped into the sample: with 1000 samples and loopStart 1200, loopStart
    // becomes 1000, loopLen becomes 0, and no loop flag or loop start is written.
    uint32_t loopStart = std::min(ins.loopStart, len);
    uint32_t loopLen = std::min(ins.loopLength, len - loopStart);
    // Lengths and offsets are in bytes, which is twice the sample count for 16-bit data.
    w.U32(len * 2);
    w.U32(loopLen ? loopStart * 2 : 0);
    w.U32(loopLen * 2);
    w.U8(std::min<unsigned>(ins.volume, 64));
    w.U8(uint8_t(ins.finetune));
    w.U8((loopLen ? 0x01 : 0x00) | 0x10);  // forward loop, 16-bit
    w.U8(ins.panning);
    w.U8(uint8_t(ins.relativeNote));
    w.U8(0);
    w.Text(ins.name, 22);

    // Sample data is stored as differences from the previous sample.
    int16_t prev = 0;
    // Each delta is computed and wrapped in int16, so the samples 100, 90 are stored as 100, -10.
    for (int16_t s : ins.sample) {
        w.U16(uint16_t(int16_t(s - prev)));
        prev = s;
    }
}

}  // namespace

// Finds how many semitones separate the wanted pitch from the pitch C-4 plays untuned. If
// targetHz*sampleRate is twice sampleHz*8363, semis is 12, which gives relativeNote 12 and
// finetune 0. The leftover fraction becomes finetune in 1/128-semitone steps: semis 19.78 gives
// whole 20 and fine round(-0.22*128) = -28.
void Instrument::Tune(double sampleRate, double sampleHz, double targetHz) {
    // At C-4 an untuned XM sample plays at 8363 Hz.
    double semis = 12.0 * std::log2(targetHz * sampleRate / (sampleHz * 8363.0));
    int whole = int(std::lround(semis));
    int fine = int(std::lround((semis - whole) * 128.0));
    fine = std::clamp(fine, -128, 127);
    relativeNote = int8_t(std::clamp(whole, -96, 95));
    finetune = int8_t(fine);
}

std::vector<uint8_t> EncodeXm(const Module& m) {
    Writer w;
    w.Text("Extended Module: ", 17);
    w.Text(m.name, 20);
    w.U8(0x1A);
    w.Text("Kirivo assetgen", 20);
    w.U16(0x0104);
    // Header size counted from this field through the order table: 4 bytes for this field, 8
    // 16-bit fields and 256 order bytes make 276.
    w.U32(276);
    w.U16(unsigned(m.order.size()));
    w.U16(0);  // restart position; the song is never looped
    w.U16(unsigned(m.channels));
    w.U16(unsigned(m.patterns.size()));
    w.U16(unsigned(m.instruments.size()));
    w.U16(1);  // linear frequency table
    w.U16(unsigned(m.speed));
    w.U16(unsigned(m.bpm));
    // The order table is always 256 bytes, and unused entries are zero.
    for (size_t i = 0; i < 256; ++i) w.U8(i < m.order.size() ? m.order[i] : 0);
    for (const Pattern& p : m.patterns) WritePattern(w, p, m.channels);
    for (const Instrument& ins : m.instruments) WriteInstrument(w, ins);
    return std::move(w.bytes);
}

// Limits are checked before the file is opened, so a module that cannot fit never truncates an
// existing file.
bool WriteXm(const Module& module, const std::filesystem::path& file) {
    if (module.order.empty() || module.order.size() > 256 || module.patterns.size() > 256 ||
        module.instruments.size() > 128 || module.channels < 1 || module.channels > 32) {
        std::fprintf(stderr, "assetgen: module %s does not fit the XM format\n", module.name.c_str());
        return false;
    }
    std::vector<uint8_t> bytes = EncodeXm(module);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    out.close();
    // The stream state is tested after close, so a failure to open, write or flush all report
    // through this one path.
    if (!out) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", file.string().c_str());
        return false;
    }
    return true;
}

}  // namespace assetgen::tracker
