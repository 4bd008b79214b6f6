/*
 * Composes tracker songs from text patterns: chord names and scales supply pitches, clip makers
 * turn per-row rhythm strings into note events, and Song collects instruments and events into a
 * grid of XM cells. Instruments are added first, since Add returns the 1-based number that events
 * refer to and records the level that Put folds into every note's volume. Clips are built against
 * a ChordTrack, then Place or Repeat write them at bar offsets into the row grid, with later
 * writes overwriting earlier cells field by field. Build then pads or trims the grid, applies
 * swing and global volume, and cuts it into deduplicated 64-row patterns for WriteXm.
 */
#include "music/compose.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>

namespace assetgen::tracker {

using synth::Voice;

// --- harmony ----------------------------------------------------------------

bool Chord::Has(int pitchClass) const {
    // Both sides are reduced mod 12, and the pitch class is also made non-negative, so extended
    // intervals and negative input match: root 0 with interval 14 matches pitch class 2, as does
    // -10.
    for (int i : intervals)
        if ((root + i) % 12 == ((pitchClass % 12) + 12) % 12) return true;
    return false;
}

// Reads a letter A-G, an optional # or b, then looks up the rest as a chord quality; for "Bb7" the
// root is 11 + 11 = 22, reduced to 10, with intervals 0 4 7 10. An empty name or an unknown or
// lowercase letter gives C major, and an unknown suffix gives a major triad on the parsed root.
Chord ParseChord(const std::string& name) {
    static const std::map<char, int> kLetters{{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
    static const std::map<std::string, std::vector<int>> kKinds{
        {"", {0, 4, 7}},          {"m", {0, 3, 7}},          {"7", {0, 4, 7, 10}},     {"m7", {0, 3, 7, 10}},
        {"maj7", {0, 4, 7, 11}},  {"sus4", {0, 5, 7}},       {"sus2", {0, 2, 7}},      {"5", {0, 7}},
        {"dim", {0, 3, 6}},       {"add9", {0, 4, 7, 14}},   {"m9", {0, 3, 7, 10, 14}}, {"9", {0, 4, 7, 10, 14}},
        {"6", {0, 4, 7, 9}},      {"m6", {0, 3, 7, 9}},      {"madd9", {0, 3, 7, 14}}, {"7sus4", {0, 5, 7, 10}},
    };
    Chord c;
    if (name.empty() || !kLetters.count(name[0])) return {0, {0, 4, 7}};
    size_t pos = 1;
    c.root = kLetters.at(name[0]);
    if (pos < name.size() && name[pos] == '#') { c.root += 1; ++pos; }
    else if (pos < name.size() && name[pos] == 'b') { c.root += 11; ++pos; }
    c.root %= 12;
    auto it = kKinds.find(name.substr(pos));
    c.intervals = it != kKinds.end() ? it->second : std::vector<int>{0, 4, 7};
    return c;
}

// Splits on whitespace and parses each word, so "Am F C G" yields four chords and an empty string
// yields none.
std::vector<Chord> Progression(const std::string& names) {
    std::vector<Chord> out;
    std::istringstream in(names);
    std::string word;
    while (in >> word) out.push_back(ParseChord(word));
    return out;
}

// Maps a scale degree to MIDI, with degree 0 at note 60 plus root; negative degrees floor into
// lower octaves. In a seven-step major scale on 0, degree -1 gives oct -1 and index 6, so 60 - 12
// + 11 = 59. Requires non-empty steps.
int Scale::Midi(int degree) const {
    int n = int(steps.size());
    int oct = degree >= 0 ? degree / n : -((-degree + n - 1) / n);
    return 60 + root + 12 * oct + steps[size_t(degree - oct * n)];
}

// Inverts Midi: starts from a linear estimate and scans n + 2 degrees either side for the closest
// note, so a pitch outside the scale maps to its nearest degree and, on a tie, to the lower one,
// because only a strictly smaller distance replaces the best.
int Scale::DegreeOf(int midi) const {
    int n = int(steps.size());
    int guess = (midi - 60 - root) * n / 12;
    int best = guess, bestDist = 1000;
    for (int d = guess - n - 2; d <= guess + n + 2; ++d) {
        int dist = std::abs(Midi(d) - midi);
        if (dist < bestDist) { bestDist = dist; best = d; }
    }
    return best;
}

// Each maker gives semitone offsets within one octave above the root, with the root counted up
// from MIDI 60.
Scale Major(int r) { return {r, {0, 2, 4, 5, 7, 9, 11}}; }
Scale Minor(int r) { return {r, {0, 2, 3, 5, 7, 8, 10}}; }
Scale Dorian(int r) { return {r, {0, 2, 3, 5, 7, 9, 10}}; }
Scale Phrygian(int r) { return {r, {0, 1, 3, 5, 7, 8, 10}}; }
Scale Mixolydian(int r) { return {r, {0, 2, 4, 5, 7, 9, 10}}; }
Scale HarmonicMinor(int r) { return {r, {0, 2, 3, 5, 7, 8, 11}}; }
Scale MinorPentatonic(int r) { return {r, {0, 3, 5, 7, 10}}; }
Scale MajorPentatonic(int r) { return {r, {0, 2, 4, 7, 9}}; }
Scale Blues(int r) { return {r, {0, 3, 5, 6, 7, 10}}; }

// Maps a row to a chord by spreading perBar chord slots evenly across each bar; with 16 rows per
// bar and perBar 2, row 20 lies in bar 1 at position 4, so the slot is 2 + 4 * 2 / 16 = 2. Slots
// wrap around the chord list, so a short progression repeats; the list must not be empty.
const Chord& ChordTrack::At(int row) const {
    int slot = (row / kRowsPerBar) * perBar + (row % kRowsPerBar) * perBar / kRowsPerBar;
    return chords[size_t(slot) % chords.size()];
}

// Uses the same slot as At plus one, so the last chord's successor wraps to the first; Bass uses
// it to approach the coming harmony.
const Chord& ChordTrack::Next(int row) const {
    int slot = (row / kRowsPerBar) * perBar + (row % kRowsPerBar) * perBar / kRowsPerBar;
    return chords[size_t(slot + 1) % chords.size()];
}

namespace {

// A pattern string that is not whole 16ths of bars is a typing slip.
void CheckRhythm(const std::string& rhythm) {
    // Only warns: callers carry on and cycle through whatever pattern they were given.
    if (rhythm.empty() || rhythm.size() % 16 != 0)
        std::fprintf(stderr, "assetgen: rhythm \"%s\" is not whole bars\n", rhythm.c_str());
}

// The lowest note of pitch class `pc` at or above `low`.
int AtOrAbove(int pc, int low) {
    // Steps up a semitone at a time, at most eleven times, with both sides normalised to 0..11 so
    // negative notes and pitch classes work.
    int m = low;
    while (((m % 12) + 12) % 12 != ((pc % 12) + 12) % 12) ++m;
    return m;
}

// Returns the note of the pitch class nearest `around`, taking the upper one on a tie: pitch class
// 0 around 66 gives 72 rather than 60.
int Nearest(int pc, int around) {
    int up = AtOrAbove(pc, around);
    int down = up - 12;
    return (up - around) <= (around - down) ? up : down;
}

// Drum hit letters: X accents 12 above base, capped at 64; x is base; - is 12 below, at least 1; o
// is a ghost note at two fifths of base. Any other letter plays at base.
int Velocity(char c, int base) {
    switch (c) {
    case 'X': return std::min(64, base + 12);
    case 'x': return base;
    case '-': return std::max(1, base - 12);
    case 'o': return std::max(1, base * 2 / 5);
    default: return base;
    }
}

}  // namespace

// --- instruments --------------------------------------------------------------

Patch DefaultPatch(Voice v) {
    // Drums turn the volume envelope off, so their samples play out as rendered; pitched voices
    // set envelope times in seconds, which Song::Add converts to ticks. Fields a case leaves alone
    // keep Patch's defaults.
    Patch p;
    // A one-shot reaches full level at once and holds it, so only the release after a key-off
    // shapes the note.
    auto oneShot = [&](double release) { p.attack = 0; p.decay = 0; p.sustain = 1; p.release = release; };
    switch (v) {
    case Voice::KickPunchy: p.envelope = false; p.volume = 58; break;
    case Voice::KickRock: p.envelope = false; p.volume = 56; break;
    case Voice::KickSoft: p.envelope = false; p.volume = 60; break;
    case Voice::Snare: case Voice::SnareRock: case Voice::Clap: p.envelope = false; p.volume = 60; break;
    case Voice::SnareBrush: p.envelope = false; p.volume = 56; break;
    case Voice::HatClosed: p.envelope = false; p.volume = 52; p.panning = 160; break;
    case Voice::HatOpen: p.envelope = false; p.volume = 46; p.panning = 160; break;
    case Voice::Crash: p.envelope = false; p.volume = 52; p.panning = 100; break;
    case Voice::Ride: p.envelope = false; p.volume = 46; p.panning = 156; break;
    case Voice::Tom: p.envelope = false; p.volume = 60; break;
    case Voice::Shaker: p.envelope = false; p.volume = 46; p.panning = 176; break;
    case Voice::Rim: p.envelope = false; p.volume = 52; p.panning = 104; break;
    case Voice::Cowbell: p.envelope = false; p.volume = 40; p.panning = 150; break;
    case Voice::BassAcid: oneShot(0.05); p.volume = 60; break;
    case Voice::BassSub: p.attack = 0.005; p.release = 0.08; p.volume = 64; break;
    case Voice::BassPicked: p.decay = 1.4; p.sustain = 0.55; p.release = 0.06; p.volume = 60; break;
    case Voice::BassSlap: oneShot(0.06); p.volume = 60; break;
    case Voice::BassSynth: p.attack = 0.003; p.decay = 0.35; p.sustain = 0.7; p.release = 0.06; p.volume = 58; break;
    case Voice::BassUpright: oneShot(0.1); p.volume = 64; break;
    case Voice::PadSaw: p.attack = 0.35; p.decay = 0.6; p.sustain = 0.8; p.release = 0.7; p.volume = 50; break;
    case Voice::PadWarm: p.attack = 0.8; p.decay = 1.0; p.sustain = 0.85; p.release = 1.4; p.volume = 54; break;
    case Voice::Strings:
        p.attack = 0.3; p.decay = 0.4; p.sustain = 0.9; p.release = 0.5; p.volume = 52;
        p.vibratoDepth = 4; p.vibratoDelay = 0.4; p.vibratoHz = 5.0;
        break;
    case Voice::EPiano: oneShot(0.3); p.volume = 58; break;
    case Voice::Piano: oneShot(0.45); p.volume = 64; break;
    case Voice::Organ: p.attack = 0.004; p.release = 0.07; p.volume = 48; break;
    case Voice::Clav: oneShot(0.06); p.volume = 56; p.panning = 150; break;
    case Voice::Stab: oneShot(0.1); p.volume = 56; break;
    case Voice::Bell: oneShot(0.8); p.volume = 50; p.panning = 150; break;
    case Voice::GuitarPower: p.attack = 0.003; p.decay = 1.6; p.sustain = 0.6; p.release = 0.08; p.volume = 64; break;
    case Voice::GuitarMute: oneShot(0.04); p.volume = 64; break;
    case Voice::GuitarLead:
        p.attack = 0.01; p.decay = 1.2; p.sustain = 0.8; p.release = 0.15; p.volume = 64;
        p.vibratoDepth = 10; p.vibratoDelay = 0.25;
        break;
    case Voice::LeadSquare:
        p.attack = 0.01; p.decay = 0.4; p.sustain = 0.8; p.release = 0.15; p.volume = 60;
        p.vibratoDepth = 8; p.vibratoDelay = 0.3;
        break;
    case Voice::LeadSaw:
        p.attack = 0.01; p.decay = 0.5; p.sustain = 0.75; p.release = 0.2; p.volume = 58;
        p.vibratoDepth = 8; p.vibratoDelay = 0.3;
        break;
    case Voice::LeadFlute:
        p.attack = 0.06; p.decay = 0.3; p.sustain = 0.85; p.release = 0.2; p.volume = 64;
        p.vibratoDepth = 8; p.vibratoDelay = 0.35; p.vibratoHz = 5.0;
        break;
    case Voice::Pluck: oneShot(0.12); p.volume = 54; p.panning = 96; break;
    case Voice::Brass: p.attack = 0.04; p.decay = 0.3; p.sustain = 0.75; p.release = 0.15; p.volume = 56; break;
    case Voice::Chip:
        p.attack = 0; p.decay = 0.12; p.sustain = 0.8; p.release = 0.04; p.volume = 48;
        p.vibratoDepth = 6; p.vibratoDelay = 0.2; p.vibratoHz = 6.0;
        break;
    }
    return p;
}

namespace {

// Every tune draws on the same few dozen instruments; each is rendered once.
const synth::Tone& CachedTone(Voice v) {
    // The mutex makes concurrent Add calls render each voice only once, and the unique_ptr keeps
    // each Tone at a fixed address, so returned references stay valid as the map grows.
    static std::mutex lock;
    static std::map<Voice, std::unique_ptr<synth::Tone>> cache;
    std::lock_guard<std::mutex> guard(lock);
    auto& slot = cache[v];
    if (!slot) slot = std::make_unique<synth::Tone>(synth::Render(v));
    return *slot;
}

// XM runs bpm * 2 / 5 ticks per second, so 0.35 s at 125 bpm is 17.5 ticks, rounded to 18; results
// are clamped to 0..1000.
uint16_t Ticks(double seconds, int bpm) { return uint16_t(std::clamp(std::lround(seconds * bpm * 0.4), 0L, 1000L)); }

}  // namespace

Song::Song(std::string name, int channels, int bpm, int speed)
    : name_(std::move(name)), channels_(channels), bpm_(bpm), speed_(speed) {}

// Uses the voice's stock patch from DefaultPatch.
int Song::Add(Voice voice) { return Add(voice, DefaultPatch(voice)); }

// Converts the cached rendering into an XM instrument and returns its 1-based number, which is
// what Event::instrument expects; levels_ grows alongside instruments_, so Put finds an
// instrument's level at its number minus one.
int Song::Add(Voice voice, const Patch& patch) {
    const synth::Tone& tone = CachedTone(voice);
    Instrument ins;
    // Indexed by the Voice value, so the names must stay in the same order as Voice's enumerators.
    static const char* const kNames[] = {
        "kick", "kick rock", "kick soft", "snare", "snare rock", "brush", "clap", "hat", "open hat", "crash", "ride",
        "tom", "shaker", "rim", "cowbell", "acid bass", "sub bass", "picked bass", "slap bass", "synth bass",
        "upright bass", "saw pad", "warm pad", "strings", "e-piano", "piano", "organ", "clavinet", "stab", "bell",
        "power guitar", "muted guitar", "lead guitar", "square lead", "saw lead", "flute", "pluck", "brass", "chip"};
    ins.name = kNames[int(voice)];
    // Float samples are scaled to 16 bits and clamped symmetrically to plus or minus 32767.
    ins.sample.resize(tone.data.size());
    for (size_t i = 0; i < tone.data.size(); ++i)
        ins.sample[i] = int16_t(std::clamp(std::lround(tone.data[i] * 32767.0), -32767L, 32767L));
    ins.loopStart = uint32_t(tone.loopStart);
    ins.loopLength = uint32_t(tone.loopLength);
    ins.volume = uint8_t(std::clamp(patch.volume, 0, 64));
    ins.panning = uint8_t(std::clamp(patch.panning, 0, 255));
    // Drums play as recorded at C-4; pitched voices are tuned so C-4 is middle C.
    if (tone.hz > 0) ins.Tune(tone.rate, tone.hz, 261.6256);
    else ins.Tune(tone.rate, 1.0, 1.0);
    // Builds the envelope in ticks: with an attack the points are (0,0), (a,64), (a+d,
    // 64*sustain), (a+d+r, 0); without one the first point is (0,64). Decay and release last at
    // least one tick, so no two points share a time, and fadeout 0 leaves the release to the
    // envelope alone.
    if (patch.envelope) {
        uint16_t t = 0;
        auto& env = ins.volumeEnvelope;
        if (patch.attack > 0) {
            env.push_back({0, 0});
            t = std::max<uint16_t>(1, Ticks(patch.attack, bpm_));
        }
        env.push_back({t, 64});
        uint16_t d = std::max<uint16_t>(1, Ticks(patch.decay, bpm_));
        t = uint16_t(t + d);
        env.push_back({t, uint16_t(std::lround(64 * patch.sustain))});
        // Index of the sustain-level point, where the note holds until a key-off.
        ins.sustainPoint = int(env.size()) - 1;
        t = uint16_t(t + std::max<uint16_t>(1, Ticks(patch.release, bpm_)));
        env.push_back({t, 0});
        ins.fadeout = 0;
    }
    // Depth is clamped to 0..15, the delay becomes the sweep in ticks, and the rate is the
    // per-tick phase step out of 256 per cycle: 5 Hz at 125 bpm gives 5 * 256 / 50 = 25.6, stored
    // as 26 within 1..63.
    if (patch.vibratoDepth > 0) {
        ins.vibratoType = 0;
        ins.vibratoDepth = uint8_t(std::clamp(std::lround(patch.vibratoDepth), 0L, 15L));
        ins.vibratoSweep = uint8_t(std::clamp<long>(Ticks(patch.vibratoDelay, bpm_), 0L, 255L));
        ins.vibratoRate = uint8_t(std::clamp(std::lround(patch.vibratoHz * 256.0 / (bpm_ * 0.4)), 1L, 63L));
    }
    instruments_.push_back(std::move(ins));
    levels_.push_back(std::clamp(patch.volume, 0, 64));
    return int(instruments_.size());
}

// Writes one event into the row grid, growing it with empty rows as needed; negative rows and
// channels outside 0..channels-1 are dropped. Fields the event leaves unset keep what an earlier
// event wrote: midi 0 keeps the note, a negative volume keeps the volume, and a zero effect and
// param keep the effect.
void Song::Put(int row, const Event& e) {
    if (row < 0 || e.channel < 0 || e.channel >= channels_) return;
    if (size_t(row) >= rows_.size()) rows_.resize(size_t(row) + 1, std::vector<Cell>(size_t(channels_)));
    Cell& c = rows_[size_t(row)][size_t(e.channel)];
    if (e.midi == kOff) {
        c.note = kKeyOff;
        c.instrument = 0;
    } else if (e.midi > 0) {
        // XM note 1 is C-0, so MIDI 60 becomes note 49, C-4; anything outside notes 1..96 is
        // clamped to the ends.
        c.note = uint8_t(std::clamp(e.midi - 11, 1, 96));
        c.instrument = uint8_t(e.instrument);
    }
    if (e.volume >= 0) {
        // XM has no instrument level: a note's volume replaces the sample's,
        // so the instrument's level is folded into every note's velocity.
        int level = e.instrument >= 1 && size_t(e.instrument) <= levels_.size() ? levels_[size_t(e.instrument) - 1] : 64;
        // The volume column holds 0x10 plus a volume of 0..64; velocity 46 on an instrument at
        // level 58 gives (46 * 58 + 32) / 64 = 42. Instrument 0 or an unknown number counts as
        // level 64.
        c.volume = uint8_t(0x10 + std::clamp((e.volume * level + 32) / 64, 0, 64));
    }
    if (e.effect || e.param) {
        c.effect = e.effect;
        c.param = e.param;
    }
}

// Writes the clip once from the start of `bar`, adding transpose to every positive midi value;
// events beyond the clip's bars are written too.
void Song::Place(const Clip& clip, int bar, int transpose) {
    for (Event e : clip.events) {
        if (e.midi > 0) e.midi += transpose;
        Put(bar * kRowsPerBar + e.row, e);
    }
}

// Tiles the clip every clip.bars bars across `bars` bars from `bar`, dropping events at or past
// the end, so a 4-bar clip repeated over 6 bars plays once whole and then only its first 2 bars.
void Song::Repeat(const Clip& clip, int bar, int bars, int transpose) {
    int end = (bar + bars) * kRowsPerBar;
    for (int b = bar; b < bar + bars; b += clip.bars) {
        for (Event e : clip.events) {
            int row = b * kRowsPerBar + e.row;
            if (row >= end) continue;
            if (e.midi > 0) e.midi += transpose;
            Put(row, e);
        }
    }
}

// The event's own row field is unused here, because Put takes the row separately.
void Song::Note(int row, int channel, int midi, int instrument, int volume) {
    Put(row, Event{0, channel, midi, instrument, volume});
}

// Key-off with no instrument and volume -1, so the cell's volume stays as it was.
void Song::Off(int row, int channel) { Put(row, Event{0, channel, kOff, 0, -1}); }

// Works on a copy, so Build stays const and can be called repeatedly. The grid is padded with
// empty rows to length_ and, when length_ is positive, cut to exactly length_ rows.
Module Song::Build() const {
    Module m;
    m.name = name_;
    m.channels = channels_;
    m.speed = speed_;
    m.bpm = bpm_;
    m.instruments = instruments_;

    std::vector<std::vector<Cell>> rows = rows_;
    size_t total = std::max(size_t(length_), rows.size());
    rows.resize(total, std::vector<Cell>(size_t(channels_)));
    if (length_ > 0) rows.resize(size_t(length_));

    // Swing delays off-beat notes: on a 16th grid every odd row, otherwise rows 2, 6, 10 and so
    // on. The delay is capped at speed - 1 ticks so the note still falls inside its row, and cells
    // already carrying an effect stay on the grid.
    if (swingTicks_ > 0) {
        for (size_t r = 0; r < rows.size(); ++r) {
            bool late = swingGrid_ == 16 ? r % 2 == 1 : r % 4 == 2;
            if (!late) continue;
            // Key-offs stay on the grid: FT2 replays the old note when a
            // key-off is delayed.
            for (Cell& c : rows[r])
                if (c.note && c.note != kKeyOff && !c.effect && !c.param) {
                    c.effect = kFxExtended;
                    // 0xD0 plus a tick count is XM's note-delay subcommand of the extended effect.
                    c.param = uint8_t(0xD0 | std::min(swingTicks_, speed_ - 1));
                }
        }
    }
    // The global volume goes into the first cell of row 0 that has no effect; if every cell there
    // is taken, it is not set.
    if (globalVolume_ != 64 && !rows.empty()) {
        for (Cell& c : rows[0])
            if (!c.effect && !c.param) {
                c.effect = kFxGlobalVolume;
                c.param = uint8_t(std::clamp(globalVolume_, 0, 64));
                break;
            }
    }

    // Cuts the grid into 64-row patterns, the last one possibly shorter, and points the order list
    // at an earlier identical pattern instead of storing a second copy.
    constexpr size_t kPatternRows = 64;
    for (size_t start = 0; start < rows.size(); start += kPatternRows) {
        Pattern p;
        p.rows = int(std::min(kPatternRows, rows.size() - start));
        for (size_t r = start; r < start + size_t(p.rows); ++r)
            p.cells.insert(p.cells.end(), rows[r].begin(), rows[r].end());
        auto same = std::find(m.patterns.begin(), m.patterns.end(), p);
        if (same == m.patterns.end()) {
            m.order.push_back(uint8_t(m.patterns.size()));
            m.patterns.push_back(std::move(p));
        } else {
            m.order.push_back(uint8_t(same - m.patterns.begin()));
        }
    }
    return m;
}

// Builds a fresh module on each call and returns WriteXm's result.
bool Song::Write(const std::filesystem::path& file) const { return WriteXm(Build(), file); }

// --- clip makers ---------------------------------------------------------------

Clip Drums(int bars, const std::vector<Lane>& lanes) {
    // Each lane's hit string repeats over the clip, one character per row; '.' and space are
    // rests, and any other character is a hit at the velocity Velocity gives for base 46. Empty
    // lanes are warned about and skipped.
    Clip clip;
    clip.bars = bars;
    for (const Lane& lane : lanes) {
        CheckRhythm(lane.hits);
        if (lane.hits.empty()) continue;
        for (int r = 0; r < bars * kRowsPerBar; ++r) {
            char c = lane.hits[size_t(r) % lane.hits.size()];
            if (c == '.' || c == ' ') continue;
            clip.Add({r, lane.channel, lane.midi, lane.instrument, Velocity(c, 46)});
        }
    }
    return clip;
}

// For each row, reads one rhythm letter and builds the note from the chord at that row, with the
// root placed at or above `low`: R root, r soft root, O and o the octave loud or soft, F fifth, T
// third, S seventh, x muted root, A approach note, G glide, '.' key-off. Any other letter adds
// nothing and lets the note ring.
Clip Bass(const ChordTrack& chords, int bars, const std::string& rhythm, int channel, int instrument, int low,
          int volume) {
    Clip clip;
    clip.bars = bars;
    CheckRhythm(rhythm);
    for (int r = 0; r < bars * kRowsPerBar; ++r) {
        char c = rhythm[size_t(r) % rhythm.size()];
        const Chord& ch = chords.At(r);
        int root = AtOrAbove(ch.root, low);
        // T takes the chord's second interval, so sus4 gives the fourth and a triad the third; a
        // one-note chord falls back to a major third.
        int third = ch.intervals.size() > 1 ? ch.intervals[1] : 4;
        if (third == 7) third = 12;  // a power chord has no third
        // If the chord has no 10 or 11, S plays the octave.
        int seventh = 12;
        for (int i : ch.intervals)
            if (i == 10 || i == 11) seventh = i;
        Event e{r, channel, 0, instrument, volume};
        switch (c) {
        case 'R': e.midi = root; break;
        case 'O': e.midi = root + 12; e.volume = std::min(64, volume + 6); break;
        case 'o': e.midi = root + 12; e.volume = volume * 3 / 5; break;
        case 'F': e.midi = root + 7; break;
        case 'T': e.midi = root + third; break;
        case 'S': e.midi = root + seventh; break;
        case 'r': e.midi = root; e.volume = volume * 3 / 5; break;
        case 'x':
            e.midi = root;
            e.volume = volume / 3;
            // The extended effect with 0xC2 is XM's note cut two ticks in.
            e.effect = kFxExtended;
            e.param = 0xC2;  // a dead, muted pluck
            break;
        case 'A': {
            const Chord& next = chords.Next(r);
            int target = AtOrAbove(next.root, low);
            // If the next slot keeps the root, plays the fifth below, or above when that would
            // fall under `low`; otherwise plays a semitone below the next root if it lies above
            // this one, else a semitone above. C to F with low 36 has root 36 and target 41, so
            // the note is 40.
            if (next.root == ch.root) e.midi = root + 7 - 12 >= low ? root + 7 - 12 : root + 7;
            else e.midi = target > root ? target - 1 : target + 1;
            e.volume = volume - 6;
            break;
        }
        // Instrument 0 and volume -1 leave the playing sample and level alone, and tone portamento
        // at speed 0x18 slides to the root instead of striking it.
        case 'G': e.midi = root; e.instrument = 0; e.volume = -1; e.effect = kFxTonePorta; e.param = 0x18; break;
        case '.': e.midi = kOff; e.volume = -1; break;
        default: continue;
        }
        clip.Add(e);
    }
    return clip;
}

// Plays block chords with one voice per channel: X accented, x at volume, H only when the chord
// has changed, '.' a key-off on every channel; other letters let notes ring. A new voicing is
// worked out only when the chord differs from the last one voiced.
Clip Chords(const ChordTrack& chords, int bars, const std::string& rhythm, const std::vector<int>& channels,
            int instrument, int centre, int volume) {
    Clip clip;
    clip.bars = bars;
    CheckRhythm(rhythm);
    const size_t n = channels.size();
    std::vector<int> voicing;
    const Chord* voiced = nullptr;
    for (int r = 0; r < bars * kRowsPerBar; ++r) {
        char c = rhythm[size_t(r) % rhythm.size()];
        if (c == '.') {
            for (int ch : channels) clip.Add({r, ch, kOff, 0, -1});
            continue;
        }
        if (c != 'X' && c != 'x' && c != 'H') continue;
        const Chord& chord = chords.At(r);
        // Compared by root and intervals, so equal chords from different slots count as the same
        // and keep their voicing.
        bool same = voiced && voiced->root == chord.root && voiced->intervals == chord.intervals;
        if (c == 'H' && same) continue;
        if (!same) {
            // Pitch classes to sound: drop the fifth first when short of channels.
            std::vector<int> pcs;
            for (int i : chord.intervals) pcs.push_back((chord.root + i) % 12);
            // (then the root, which the bass has), so colour tones survive.
            while (pcs.size() > n) {
                // With three channels, Cm9 (pitch classes 0 3 7 10 2) loses the fifth 7 and then
                // the first entry 0, leaving 3 10 2.
                auto fifth = std::find(pcs.begin(), pcs.end(), (chord.root + 7) % 12);
                if (fifth != pcs.end() && pcs.size() > 2) pcs.erase(fifth);
                else if (pcs.size() > 2) pcs.erase(pcs.begin());
                else pcs.pop_back();
            }
            // With more channels than pitch classes, classes repeat from the front: a triad on
            // four channels doubles the root.
            for (size_t k = 0; pcs.size() < n; ++k) pcs.push_back(pcs[k % pcs.size()]);
            // Try each inversion in close position and keep the smoothest.
            std::vector<int> best;
            double bestCost = 1e9;
            // Each rotation starts on a different pitch class placed nearest centre - 5, tried an
            // octave down, as is and an octave up, and stacks the rest upward in close position.
            // Cost is 0.6 times the distance of the mean pitch from centre plus the total semitone
            // motion from the previous voicing; ties keep the earlier candidate.
            for (size_t rot = 0; rot < pcs.size(); ++rot) {
                for (int shift : {-12, 0, 12}) {
                    std::vector<int> v;
                    int prev = Nearest(pcs[rot], centre - 5) + shift;
                    v.push_back(prev);
                    for (size_t k = 1; k < pcs.size(); ++k) {
                        int next = AtOrAbove(pcs[(rot + k) % pcs.size()], prev + 1);
                        v.push_back(next);
                        prev = next;
                    }
                    double mean = 0;
                    for (int x : v) mean += x;
                    mean /= double(v.size());
                    double cost = 0.6 * std::fabs(mean - centre);
                    if (!voicing.empty())
                        for (size_t k = 0; k < v.size(); ++k) cost += std::abs(v[k] - voicing[k]);
                    if (cost < bestCost) { bestCost = cost; best = v; }
                }
            }
            voicing = best;
            voiced = &chord;
        }
        // X is 8 louder, capped at 64; x and H play at volume.
        int vol = c == 'X' ? std::min(64, volume + 8) : volume;
        if (c == 'H') vol = volume;
        for (size_t k = 0; k < n; ++k) clip.Add({r, channels[k], voicing[k], instrument, vol});
    }
    return clip;
}

// One guitar channel: P plays the power instrument on the chord root, p the muted instrument on
// the root 4 softer, E and e the fixed `pedal` note muted at 4 and 16 softer; '.' keys off, and
// other letters let the note ring.
Clip Riff(const ChordTrack& chords, int bars, const std::string& rhythm, int channel, int powerIns, int muteIns,
          int pedal, int low, int volume) {
    Clip clip;
    clip.bars = bars;
    CheckRhythm(rhythm);
    for (int r = 0; r < bars * kRowsPerBar; ++r) {
        char c = rhythm[size_t(r) % rhythm.size()];
        int root = AtOrAbove(chords.At(r).root, low);
        switch (c) {
        case 'P': clip.Add({r, channel, root, powerIns, volume}); break;
        case 'p': clip.Add({r, channel, root, muteIns, volume - 4}); break;
        case 'E': clip.Add({r, channel, pedal, muteIns, volume - 4}); break;
        case 'e': clip.Add({r, channel, pedal, muteIns, volume - 16}); break;
        case '.': clip.Add({r, channel, kOff, 0, -1}); break;
        default: break;
        }
    }
    return clip;
}

// Plays one note every `step` rows, cycling through `order`; each entry picks interval idx % n of
// the chord at that row, raised idx / n octaves, so with a triad entry 4 gives the third an octave
// up. Notes on rows divisible by 4 are 4 louder, others 2 softer, and a gate shorter than step
// keys the note off `gate` rows later.
Clip Arpeggio(const ChordTrack& chords, int bars, const std::vector<int>& order, int step, int channel,
              int instrument, int base, int volume, int gate) {
    Clip clip;
    clip.bars = bars;
    int k = 0;
    for (int r = 0; r < bars * kRowsPerBar; r += step, ++k) {
        const Chord& chord = chords.At(r);
        int root = AtOrAbove(chord.root, base);
        int n = int(chord.intervals.size());
        int idx = order[size_t(k) % order.size()];
        int note = root + chord.intervals[size_t(idx % n)] + 12 * (idx / n);
        int vol = r % 4 == 0 ? volume + 4 : volume - 2;
        clip.Add({r, channel, note, instrument, vol});
        if (gate > 0 && gate < step) clip.Add({r + gate, channel, kOff, 0, -1});
    }
    return clip;
}

namespace {

// A four-row rhythm cell in two spellings: legato holds with '-', staccato keys off with '.'. Its
// chance weight is interpolated between sparse and busy by density.
struct RhythmCell {
    const char* legato;
    const char* staccato;
    double sparse, busy;  // weights at density 0 and 1
};

constexpr RhythmCell kCells[] = {
    {"x---", "x-..", 1.0, 0.25}, {"x-x-", "x.x.", 0.55, 1.0}, {"x--x", "x..x", 0.3, 0.6},
    {"--x-", "..x.", 0.15, 0.35}, {"x-xx", "x.xx", 0.08, 0.55}, {"xx-x", "xx.x", 0.04, 0.4},
    {"xxxx", "xxxx", 0.0, 0.3},   {"----", "....", 0.5, 0.08},  {"x-..", "x...", 0.3, 0.15},
    {"....", "....", 0.25, 0.06},
};

// Weighted random choice: at density 0.5 the cell x-x- weighs 0.55 + 0.45 * 0.5 = 0.775. With
// mustStart, cells whose first row is not an onset get weight 0. If rounding leaves pick above
// zero after the loop, the first cell's legato form is returned.
std::string PickCell(synth::Rng& rng, double density, bool staccato, bool mustStart) {
    double total = 0;
    double w[std::size(kCells)];
    for (size_t i = 0; i < std::size(kCells); ++i) {
        bool starts = kCells[i].legato[0] == 'x';
        w[i] = (mustStart && !starts) ? 0.0 : kCells[i].sparse + (kCells[i].busy - kCells[i].sparse) * density;
        total += w[i];
    }
    double pick = rng.Uniform() * total;
    for (size_t i = 0; i < std::size(kCells); ++i) {
        pick -= w[i];
        if (pick <= 0) return staccato ? kCells[i].staccato : kCells[i].legato;
    }
    return kCells[0].legato;
}

// Eight cells of four rows make a 32-row motif whose first cell always starts with an onset.
std::string MotifRhythm(synth::Rng& rng, const MelodyPlan& s) {
    std::string r;
    for (int cell = 0; cell < 8; ++cell) r += PickCell(rng, s.density, s.staccato, cell == 0);
    return r;
}

// A closing phrase: the motif, its opening bar again, then a settling long note.
std::string Cadence(synth::Rng& rng, const MelodyPlan& s, const std::string& motif) {
    // Lengths add to 64 rows: the 32-row motif, its first 16 rows, one 4-row cell, an 8-row long
    // note and 4 rows of rest.
    std::string r = motif + motif.substr(0, 16);
    r += PickCell(rng, s.density * 0.7, s.staccato, true);
    r += rng.Chance(0.5) ? "x-------" : "--x-----";
    r += "....";
    return r;
}

// Searches outward up to three degrees for a chord tone, trying above before below at each
// distance, starting with degree itself; returns degree unchanged if none is found.
int SnapToChord(const Scale& sc, const Chord& chord, int degree) {
    for (int d = 0; d <= 3; ++d) {
        if (chord.Has(sc.PitchClass(degree + d))) return degree + d;
        if (chord.Has(sc.PitchClass(degree - d))) return degree - d;
    }
    return degree;
}

}  // namespace

// Builds a melody of 64-row phrases, four bars each, with random choices drawn from an Rng seeded
// by the plan. Degrees stay between the scale degrees of low and high, and a key-off goes before
// each rest that follows a sounding note.
Clip Melody(const MelodyPlan& s) {
    synth::Rng rng(s.seed * 7919 + 17);
    Clip clip;
    clip.bars = s.bars;
    const Scale& sc = s.scale;
    int lowDeg = sc.DegreeOf(s.low), highDeg = sc.DegreeOf(s.high);
    int centre = (lowDeg + highDeg) / 2;

    // Two motifs; phrases go A A' B A'' so the tune is recognisable.
    std::string motifs[2] = {MotifRhythm(rng, s), MotifRhythm(rng, s)};
    std::vector<int> steps[2];
    int degree = SnapToChord(sc, s.chords.At(0), centre - 1);
    bool sounding = false;

    // Phrases with p % 4 == 2 use the second motif, the others the first. Even phrases state the
    // motif over 64 rows (32 + 16 + 12 + 4 rest), while odd phrases and the last phrase end with a
    // cadence and count as answers.
    int phrases = std::max(1, s.bars / 4);
    for (int p = 0; p < phrases; ++p) {
        int m = (p % 4 == 2) ? 1 : 0;
        std::string rhythm = p % 2 == 0 ? motifs[m] + motifs[m].substr(0, 16) + motifs[m].substr(16, 12) + "...."
                                        : Cadence(rng, s, motifs[m]);
        if (p % 2 == 0 && p == phrases - 1) rhythm = Cadence(rng, s, motifs[m]);
        bool answer = p % 2 == 1 || p == phrases - 1;
        // The first phrase using a motif records its steps; later phrases replay them in order
        // and, once the record runs out, draw fresh steps that are not recorded.
        bool reuse = !steps[m].empty();
        size_t stepIndex = 0;
        // Count onsets so the last one can be steered home.
        int onsets = int(std::count(rhythm.begin(), rhythm.end(), 'x'));
        int onset = 0;
        for (int r = 0; r < 64; ++r) {
            int row = p * 64 + r;
            char c = rhythm[size_t(r)];
            if (c == '.') {
                if (sounding) clip.Add({row, s.channel, kOff, 0, -1});
                sounding = false;
                continue;
            }
            if (c != 'x') continue;
            ++onset;
            const Chord& chord = s.chords.At(row);
            int step;
            if (reuse && stepIndex < steps[m].size()) {
                step = steps[m][stepIndex++];
            } else {
                // The target follows a half sine up to 2.5 degrees above centre at mid-phrase and
                // sits one lower in answers. The step size is 0 with chance 0.12, otherwise 1, 2
                // or 3, and a four-degree leap replaces it with chance leapiness / 2. Direction
                // heads toward the target but flips with chance 0.3.
                double pos = double(r) / 64.0;
                int target = centre + int(std::lround(2.5 * std::sin(synth::kPi * pos))) - (answer ? 1 : 0);
                int size = rng.Chance(0.12) ? 0 : rng.Chance(0.62) ? 1 : rng.Chance(0.6) ? 2 : 3;
                if (rng.Chance(s.leapiness * 0.5)) size = 4;
                int dir = degree < target ? 1 : degree > target ? -1 : (rng.Chance(0.5) ? 1 : -1);
                if (rng.Chance(0.3)) dir = -dir;
                step = size * dir;
                if (!reuse) steps[m].push_back(step);
            }
            // A step past either end is mirrored back from the current degree, then clamped in
            // case the mirror also overshoots.
            int next = degree + step;
            if (next > highDeg) next = degree - std::abs(step);
            if (next < lowDeg) next = degree + std::abs(step);
            next = std::clamp(next, lowDeg, highDeg);
            // A bare tritone leap sounds like a mistake in a tune this plain.
            if (std::abs(sc.Midi(next) - sc.Midi(degree)) == 6) next += next > degree ? -1 : 1;
            // Notes on every eighth row, or followed by two held rows, are snapped to the chord.
            bool strong = r % 8 == 0 || (r + 4 < 64 && rhythm[size_t(r + 1)] == '-' && rhythm[size_t(r + 2)] == '-');
            if (strong) next = SnapToChord(sc, chord, next);
            // Searches within four degrees, inside the range, for the nearest degree that fits; if
            // none fits, the note stays.
            if (onset == onsets) {
                // Phrase end: the root of the key on an answer, another chord tone on a question.
                int best = next, bestDist = 100;
                for (int d = next - 4; d <= next + 4; ++d) {
                    if (d < lowDeg || d > highDeg) continue;
                    int pc = sc.PitchClass(d);
                    bool ok = answer ? pc == sc.root % 12 : (chord.Has(pc) && pc != sc.root % 12);
                    if (ok && std::abs(d - next) < bestDist) { bestDist = std::abs(d - next); best = d; }
                }
                next = best;
            }
            degree = next;
            // Accents: 6 up on bar starts, 2 up on other beats, 3 down elsewhere, plus a small
            // random spread, clamped to 1..64.
            int vol = s.volume + (r % 16 == 0 ? 6 : r % 4 == 0 ? 2 : -3) + rng.Below(5) - 2;
            clip.Add({row, s.channel, sc.Midi(degree), s.instrument, std::clamp(vol, 1, 64)});
            sounding = true;
        }
    }
    // Placed on the clip's last row so the final note does not ring into the next placement.
    if (sounding) clip.Add({s.bars * kRowsPerBar - 1, s.channel, kOff, 0, -1});
    return clip;
}

// Copies a line to `channel`, moving each note `degrees` scale steps through DegreeOf and then
// Midi, so notes outside the scale are first pulled to their nearest degree. Events without a
// positive midi value keep it, and set volumes are shifted and clamped to 1..64.
Clip Harmonize(const Clip& line, const Scale& scale, int degrees, int channel, int volumeDelta) {
    Clip out;
    out.bars = line.bars;
    for (Event e : line.events) {
        if (e.midi > 0) e.midi = scale.Midi(scale.DegreeOf(e.midi) + degrees);
        if (e.volume >= 0) e.volume = std::clamp(e.volume + volumeDelta, 1, 64);
        e.channel = channel;
        out.Add(e);
    }
    return out;
}

}  // namespace assetgen::tracker
