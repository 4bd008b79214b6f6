#pragma once
// Composing on a bar grid: a song is a long list of rows (16 per 4/4 bar) that
// is cut into patterns when written. Parts are made as clips (drum grooves,
// bass lines, chord hits, arpeggios, melodies) from chord progressions and
// scales, then placed bar by bar.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "common/synth_dsp.h"
#include "music/instruments.h"
#include "music/xm_writer.h"

namespace assetgen::tracker {

constexpr int kRowsPerBar = 16;

// Pitch classes, for writing keys readably.
enum Pc { C = 0, Cs = 1, Db = 1, D = 2, Ds = 3, Eb = 3, E = 4, F = 5, Fs = 6, Gb = 6, G = 7, Gs = 8, Ab = 8, A = 9, As = 10, Bb = 10, B = 11 };

struct Chord {
    int root = 0;                 // pitch class
    std::vector<int> intervals;   // semitones above the root, starting with 0
    bool Has(int pitchClass) const;
};

// "Am", "F", "G7", "Cmaj7", "Dm7", "Esus4", "E5", "Bdim" …
Chord ParseChord(const std::string& name);
// Space-separated chord names.
std::vector<Chord> Progression(const std::string& names);

struct Scale {
    int root = 0;  // pitch class
    std::vector<int> steps;
    // Degree 0 is the root in octave 4 (MIDI 60 + root); any integer works.
    int Midi(int degree) const;
    // The degree whose pitch is nearest `midi` (ties go down).
    int DegreeOf(int midi) const;
    int PitchClass(int degree) const { return ((Midi(degree) % 12) + 12) % 12; }
};
Scale Major(int root);
Scale Minor(int root);
Scale Dorian(int root);
Scale Phrygian(int root);
Scale Mixolydian(int root);
Scale HarmonicMinor(int root);
Scale MinorPentatonic(int root);
Scale MajorPentatonic(int root);
Scale Blues(int root);

struct Event {
    int row = 0;      // from the clip's start
    int channel = 0;
    int midi = 0;     // MIDI note; kOff for a key-off; 0 for none
    int instrument = 0;
    int volume = -1;  // 0..64, -1 for none
    uint8_t effect = 0;
    uint8_t param = 0;
};
constexpr int kOff = -1;

struct Clip {
    int bars = 1;
    std::vector<Event> events;
    void Add(const Event& e) { events.push_back(e); }
};

// Chords laid on bars: `perBar` chords in every bar, the list repeating.
struct ChordTrack {
    std::vector<Chord> chords;
    int perBar = 1;
    const Chord& At(int row) const;
    const Chord& Next(int row) const;  // the chord after the one at `row`
};

// Per-instrument mixer and envelope settings.
struct Patch {
    int volume = 64;  // the instrument's level; scales every note's velocity
    int panning = 128;
    double attack = 0, decay = 0, sustain = 1, release = 0.06;  // seconds; sustain 0..1
    bool envelope = true;
    double vibratoDepth = 0;  // 0..15
    double vibratoDelay = 0.3;  // seconds to full depth
    double vibratoHz = 5.5;
};
Patch DefaultPatch(synth::Voice voice);

class Song {
public:
    Song(std::string name, int channels, int bpm, int speed = 6);

    int Add(synth::Voice voice);
    int Add(synth::Voice voice, const Patch& patch);

    void Place(const Clip& clip, int bar, int transpose = 0);
    // Places `clip` back to back from `bar` for `bars` bars (cut to fit).
    void Repeat(const Clip& clip, int bar, int bars, int transpose = 0);
    void Put(int row, const Event& e);
    void Note(int row, int channel, int midi, int instrument, int volume = -1);
    void Off(int row, int channel);

    // Swing: notes on the off-beat eighths (grid 8) or sixteenths (grid 16)
    // start `ticks` ticks late.
    void Swing(int grid, int ticks) { swingGrid_ = grid; swingTicks_ = ticks; }
    void SetGlobalVolume(int v) { globalVolume_ = v; }
    // The song ends after `rows` rows.
    void SetLength(int rows) { length_ = rows; }

    int Bpm() const { return bpm_; }
    Module Build() const;
    bool Write(const std::filesystem::path& file) const;

private:
    std::string name_;
    int channels_, bpm_, speed_;
    int swingGrid_ = 0, swingTicks_ = 0;
    int globalVolume_ = 64;
    int length_ = 0;
    std::vector<Instrument> instruments_;
    std::vector<int> levels_;  // per instrument, 0..64
    std::vector<std::vector<Cell>> rows_;
};

// --- clip makers ------------------------------------------------------------

// One drum lane: a pattern string per bar or longer. 'X' accent, 'x' normal,
// '-' medium, 'o' ghost, '.' nothing; `midi` picks the pitch (toms).
struct Lane {
    int channel;
    int instrument;
    std::string hits;
    int midi = 60;
};
Clip Drums(int bars, const std::vector<Lane>& lanes);

// Bass from a rhythm over the chords. Per row: 'R' root, 'O' octave, 'F' fifth,
// 'T' third, 'S' seventh (or octave), 'A' approach to the next chord's root,
// 'r' ghost root, 'x' dead ghost note, 'G' root glided into (tone portamento),
// '-' hold, '.' key-off, ' ' nothing.
Clip Bass(const ChordTrack& chords, int bars, const std::string& rhythm, int channel, int instrument, int low,
          int volume = 52);

// Chord hits, voice-led around `centre`: 'X'/'x' strike, 'H' strike only when the
// chord changes (pads), '-' hold, '.' release.
// Uses as many channels as listed (extra chord tones dropped, missing doubled).
Clip Chords(const ChordTrack& chords, int bars, const std::string& rhythm, const std::vector<int>& channels,
            int instrument, int centre, int volume = 40);

// One-channel chord part: 'P' the chord's root as a sustained power chord,
// 'p' a palm-muted chug on the chord root, 'E' a chug on `pedal`, '-' hold,
// '.' release.
Clip Riff(const ChordTrack& chords, int bars, const std::string& rhythm, int channel, int powerIns, int muteIns,
          int pedal, int low, int volume = 48);

// Arpeggio: `order` lists chord-tone indices (extending upward by octaves),
// one every `step` rows.
Clip Arpeggio(const ChordTrack& chords, int bars, const std::vector<int>& order, int step, int channel,
              int instrument, int base, int volume = 36, int gate = 0);

struct MelodyPlan {
    Scale scale;
    ChordTrack chords;
    int bars = 8;
    int low = 60, high = 79;
    double density = 0.5;   // 0 sparse … 1 busy
    double leapiness = 0.2;
    bool staccato = false;
    int channel = 0, instrument = 0;
    int volume = 48;
    uint64_t seed = 1;
};
Clip Melody(const MelodyPlan& plan);

// The same line `degrees` scale steps away (a harmony part) on another channel.
Clip Harmonize(const Clip& line, const Scale& scale, int degrees, int channel, int volumeDelta = -6);

}  // namespace assetgen::tracker
