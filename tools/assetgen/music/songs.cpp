// The game's music: twelve tracks for the career, five short ones for the
// hub's change-track button. They are XM modules under the names the game
// looks for; each plays once through and ends, because the game picks the
// next track when one finishes.
#include <functional>

#include "common/assetgen.h"
#include "music/compose.h"

namespace assetgen {

namespace {

namespace fs = std::filesystem;
using namespace tracker;
using synth::Voice;

// Channel plan shared by every tune.
constexpr int kChannels = 16;
// Drum parts keep to channels 0 to 4 and tuned parts to 5 to 15. End relies on this split and
// releases only from kBass upward, so a tuned part put on a drum channel would never be keyed off.
constexpr int kKick = 0, kSnare = 1, kHat = 2, kCym = 3, kPerc = 4, kBass = 5;
// Chord clips spread their notes over consecutive channels from here. ChordChannels(4) gives 6, 7,
// 8 and 9, and a count above 4 would run into kLead at 10.
constexpr int kChord0 = 6;  // 6..9
// kArp, kExtra, kExtra2 and kExtra3 take different roles in each song (bells, stabs, a second
// guitar, extra chord voices). Within one song, two parts that share one of these channels are
// laid out in bars that do not overlap.
constexpr int kLead = 10, kLead2 = 11, kArp = 12, kExtra = 13, kExtra2 = 14, kExtra3 = 15;

// Returns n consecutive channel numbers starting at kChord0; for n = 3 that is {6, 7, 8}. Zero or
// a negative n gives an empty list.
std::vector<int> ChordChannels(int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(kChord0 + i);
    return out;
}

// Turns a bar and a row within it into an absolute row, with bars counted from 0. Row(48) is the
// first row of bar 48, and Row(39, 8) is eight rows into bar 39. The row is not checked against
// kRowsPerBar, so a row past the end of the bar lands in the next bar.
int Row(int bar, int row = 0) { return bar * kRowsPerBar + row; }

// Places a single note. The default note 60 is middle C, the C-4 at which the drum samples sound
// as recorded, so drum hits pass only a volume and a row. One-off tuned notes, such as the closing
// bass hits, pass their own MIDI number as the last argument.
void Hit(Song& s, int bar, int channel, int ins, int volume = 56, int row = 0, int midi = 60) {
    s.Note(Row(bar, row), channel, midi, ins, volume);
}

// Closes the song: the tuned parts are released at `bar` (plus `row`) and the
// song stops `tailRows` rows later, once releases and cymbals have died away.
// Drums have no release, so a key-off would choke them; they ring on.
void End(Song& s, int bar, int row, int tailRows) {
    // Sends a key-off on every tuned channel at the same row, whether or not it is sounding, so no
    // held pad, bass or lead carries on past the end. The drum channels 0 to 4 are skipped.
    for (int c = kBass; c < kChannels; ++c) s.Off(Row(bar, row), c);
    // Length is counted from the release row, not from the start of the bar. End(s, 60, 4, 20)
    // releases at Row(60, 4) and stops 20 rows later. A tail that is too short cuts off release
    // and cymbal decay.
    s.SetLength(Row(bar, row) + tailRows);
}

// One-bar fill for the bar before a new section: two tom phrases on kPerc, the second quieter (67,
// then 62), plus snare at the start and near the end. It writes to kPerc, which in some grooves
// also carries open hats or shakers.
Clip TomFill(int tom, int snare) {
    return Drums(1, {{kPerc, tom, "........x.x.....", 67},
                     {kPerc, tom, "............x.x.", 62},
                     {kSnare, snare, "xoxo..........x."}});
}

// One-bar snare build on kSnare. The songs place it in the last bar of a section, just before the
// crash on the next downbeat.
Clip SnareRoll(int snare) { return Drums(1, {{kSnare, snare, "x.x.x.x.xxxxXXXX"}}); }

// Copies the arguments into a MelodyPlan and returns what Melody builds from it. low and high are
// MIDI bounds (64 to 81 is E4 up to A5). Every call in this file passes a different seed. staccato
// defaults to off, and leap, stored as leapiness, defaults to 0.2.
Clip Tune(const Scale& sc, const ChordTrack& chords, int bars, int low, int high, double density, int channel,
          int instrument, int volume, uint64_t seed, bool staccato = false, double leap = 0.2) {
    MelodyPlan m;
    m.scale = sc;
    m.chords = chords;
    m.bars = bars;
    m.low = low;
    m.high = high;
    m.density = density;
    m.leapiness = leap;
    m.staccato = staccato;
    m.channel = channel;
    m.instrument = instrument;
    m.volume = volume;
    m.seed = seed;
    return Melody(m);
}

// Starts from the voice's default patch, lets the lambda edit it, and returns the edited copy.
// Songs pass the result to Song::Add to get a second instrument of the same voice, for example a
// guitar panned to one side. An empty change throws std::bad_function_call because it is called
// unconditionally.
Patch With(Voice v, std::function<void(Patch&)> change) {
    Patch p = DefaultPatch(v);
    change(p);
    return p;
}

// --- tekno1: acid techno, A minor, 132 BPM ------------------------------------

Song Tekno1() {
    // Every song is built the same way. The Song takes a name, 16 channels and a tempo in BPM. Add
    // registers an instrument and returns the number that notes use. Clips are built first, then
    // laid out with Place (once at a bar) and Repeat (across a span of bars). End closes the song.
    Song s("tekno1", kChannels, 132);
    // Instrument numbers depend on the order of the Add calls, so notes must use these variables
    // rather than fixed numbers.
    int kick = s.Add(Voice::KickPunchy), clap = s.Add(Voice::Clap), hat = s.Add(Voice::HatClosed);
    int open = s.Add(Voice::HatOpen), crash = s.Add(Voice::Crash), acid = s.Add(Voice::BassAcid);
    int stab = s.Add(Voice::Stab), pad = s.Add(Voice::PadSaw), pluck = s.Add(Voice::Pluck);
    int lead = s.Add(Voice::LeadSaw);
    Scale sc = Minor(A);
    // home is a single chord, so acidA stays on A minor. prog moves through Am Am F G, and acidB,
    // the stabs, pads and arp follow it.
    ChordTrack home{Progression("Am"), 1};
    ChordTrack prog{Progression("Am Am F G"), 1};

    Clip kicks = Drums(1, {{kKick, kick, "X...X...X...X..."}});
    Clip offHats = Drums(1, {{kPerc, open, "..x...x...x...x."}});
    Clip groove = Drums(1, {{kSnare, clap, "....X.......X..."},
                            {kHat, hat, "x-.-x-.-x-.-x-.o"},
                            {kPerc, open, "..x...x...x...x."}});
    // 33 is MIDI A1, the key's root. acidA is a two-bar clip, so the four-bar Repeat at bar 4
    // plays it twice.
    Clip acidA = Bass(home, 2, "R-RO.RGRO.RF-ROGR.RO-RG.O.RF-RGO", kBass, acid, 33, 50);
    Clip acidB = Bass(prog, 4, "RRO.RGOR.RF-ROGR", kBass, acid, 33, 52);
    Clip stabs = Bass(prog, 1, "--R--R----R--R--", kExtra, stab, 57, 34);
    Clip pads = Chords(prog, 4, "H---------------", ChordChannels(4), pad, 64, 36);
    Clip arp = Arpeggio(prog, 4, {0, 1, 2, 3, 4, 3, 2, 1}, 2, kArp, pluck, 57, 36);
    Clip melody = Tune(sc, prog, 8, 64, 81, 0.55, kLead, lead, 44, 101);

    // Intro: kicks alone from bar 0; off-beat open hats and the acid line join at bar 4. A Repeat
    // covers bars start to start + span − 1, here 0 to 7.
    s.Repeat(kicks, 0, 8);
    s.Repeat(offHats, 4, 4);
    s.Repeat(acidA, 4, 4);
    Hit(s, 8, kCym, crash);
    // Kicks and groove cover bars 8 to 23 and stop where the break begins at 24. The acid line
    // switches from acidA (8–15) to acidB (16–23), and the stabs join for 16–23.
    s.Repeat(kicks, 8, 16);
    s.Repeat(groove, 8, 16);
    s.Repeat(acidA, 8, 8);
    s.Repeat(acidB, 16, 8);
    s.Repeat(stabs, 16, 8);
    s.Place(SnareRoll(clap), 23);
    // Break: the kick drops out and the chords open up.
    Hit(s, 24, kCym, crash);
    s.Repeat(pads, 24, 8);
    s.Repeat(arp, 24, 8);
    // Claps alone for bars 24 to 29, then a busier clap bar at 30 and the roll at 31, leading into
    // the drop.
    s.Repeat(Drums(1, {{kSnare, clap, "....x.......x..."}}), 24, 6);
    s.Place(Drums(1, {{kSnare, clap, "x...x...x...x.x."}}), 30);
    s.Place(SnareRoll(clap), 31);
    // Drop with the lead.
    Hit(s, 32, kCym, crash, 60);
    // The drop runs 24 bars, from 32 to 55. The eight-bar melody is placed twice to cover 32–47,
    // the same bars as the pads.
    s.Repeat(kicks, 32, 24);
    s.Repeat(groove, 32, 24);
    s.Repeat(acidB, 32, 16);
    s.Repeat(stabs, 32, 16);
    s.Repeat(pads, 32, 16);
    s.Place(melody, 32);
    s.Place(melody, 40);
    s.Place(SnareRoll(clap), 47);
    Hit(s, 48, kCym, crash);
    // The pads hold chords on channels 6 to 9 and stop repeating at bar 48. Nothing new starts on
    // those channels until the end, so they are released here.
    for (int c = kChord0; c < kChord0 + 4; ++c) s.Off(Row(48), c);
    s.Repeat(acidA, 48, 8);
    s.Repeat(arp, 48, 8);
    // Outro: kick and hats thin out.
    s.Repeat(kicks, 56, 4);
    s.Repeat(offHats, 56, 4);
    // A one-bar root line repeated for three bars (56–58). Bar 59 stays empty before the last hit
    // at 60.
    s.Repeat(Bass(home, 1, "R---------------", kBass, acid, 33, 40), 56, 3);
    // Last hit at bar 60: kick, crash and A1 on the bass. End releases the tuned channels four
    // rows later and leaves 20 rows to ring out.
    Hit(s, 60, kKick, kick, 64);
    Hit(s, 60, kCym, crash, 60);
    Hit(s, 60, kBass, acid, 50, 0, 33);
    End(s, 60, 4, 20);
    return s;
}

// --- tekno2: trance-leaning techno, F minor, 140 BPM ---------------------------

Song Tekno2() {
    // F minor at 140 BPM. The bass lines below use 29, MIDI F1.
    Song s("tekno2", kChannels, 140);
    int kick = s.Add(Voice::KickPunchy), clap = s.Add(Voice::Clap), hat = s.Add(Voice::HatClosed);
    int open = s.Add(Voice::HatOpen), crash = s.Add(Voice::Crash), ride = s.Add(Voice::Ride);
    int bass = s.Add(Voice::BassSynth), pad = s.Add(Voice::PadSaw), pluck = s.Add(Voice::Pluck);
    int lead = s.Add(Voice::LeadSquare), bell = s.Add(Voice::Bell);
    Scale sc = Minor(F);
    // Eight chord names with each chord written twice, matching the eight-bar roll, arp, pads,
    // bells and melody clips.
    ChordTrack prog{Progression("Fm Fm Db Db Ab Ab Eb Eb"), 1};

    Clip kicks = Drums(1, {{kKick, kick, "X...X...X...X..."}});
    Clip hats = Drums(1, {{kHat, hat, "x-x-x-x-x-x-x-x-"}, {kPerc, open, "..x...x...x...x."}});
    Clip full = Drums(1, {{kSnare, clap, "....X.......X..."},
                          {kHat, hat, "x-xox-x-x-xox-xx"},
                          {kPerc, open, "..x...x...x...x."},
                          {kCym, ride, "x...x...x...x..."}});
    Clip roll = Bass(prog, 8, "-RRR-RRR-RRR-RRO", kBass, bass, 29, 46);
    Clip arp = Arpeggio(prog, 8, {0, 2, 4, 2, 1, 3, 5, 3}, 1, kArp, pluck, 65, 30);
    Clip pads = Chords(prog, 8, "H---------------", ChordChannels(4), pad, 65, 36);
    Clip bells = Tune(sc, prog, 8, 72, 89, 0.25, kExtra, bell, 40, 202);
    Clip melody = Tune(sc, prog, 8, 65, 84, 0.6, kLead, lead, 46, 203);
    // A second line from the melody, two scale steps down on kLead2. The main section's comment
    // calls this thirds. It is placed only at bar 40, the melody's second pass.
    Clip harmony = Harmonize(melody, sc, -2, kLead2, -8);

    // Intro: kicks and arp from bar 0; closed and open hats join at 4. The arp is eight bars long,
    // so this Repeat plays it once.
    s.Repeat(kicks, 0, 8);
    s.Repeat(arp, 0, 8);
    s.Repeat(hats, 4, 4);
    Hit(s, 8, kCym, crash);
    s.Repeat(kicks, 8, 16);
    s.Repeat(full, 8, 16);
    s.Repeat(roll, 8, 16);
    // The roll and arp clips are eight bars long, so the 16-bar Repeats play them twice over bars
    // 8 to 23.
    s.Repeat(arp, 8, 16);
    s.Place(SnareRoll(clap), 23);
    // Breakdown: pads and bells, no drums.
    Hit(s, 24, kCym, crash);
    s.Repeat(pads, 24, 8);
    // bells is eight bars and fills the breakdown, 24 to 31, on kExtra. The arp comes back for its
    // last four bars, and a clap build sits in 31.
    s.Place(bells, 24);
    s.Repeat(arp, 28, 4);
    s.Place(Drums(1, {{kSnare, clap, "x...x...x.x.xxxx"}}), 31);
    // Main: lead in thirds.
    Hit(s, 32, kCym, crash, 60);
    s.Repeat(kicks, 32, 16);
    s.Repeat(full, 32, 16);
    s.Repeat(roll, 32, 16);
    s.Repeat(pads, 32, 16);
    // The melody plays at 32 and again at 40, and the harmony joins only the second time.
    s.Place(melody, 32);
    s.Place(melody, 40);
    s.Place(harmony, 40);
    s.Place(SnareRoll(clap), 47);
    Hit(s, 48, kCym, crash);
    // Releases the pads, which have held on channels 6 to 9 since bar 24.
    for (int c = kChord0; c < kChord0 + 4; ++c) s.Off(Row(48), c);
    s.Repeat(kicks, 48, 8);
    s.Repeat(full, 48, 8);
    s.Repeat(roll, 48, 8);
    // The arp spans 12 bars, 48 to 59, so it carries on through the kick-and-hats outro at 56.
    s.Repeat(arp, 48, 12);
    s.Place(bells, 48);
    s.Repeat(kicks, 56, 4);
    s.Repeat(hats, 56, 4);
    Hit(s, 60, kKick, kick, 64);
    Hit(s, 60, kCym, crash, 60);
    Hit(s, 60, kBass, bass, 50, 0, 29);
    // Releases at Row(60, 6) and leaves 18 rows of tail.
    End(s, 60, 6, 18);
    return s;
}

// --- teema: the game's anthem, D major, 120 BPM --------------------------------

Song Teema() {
    // D major at 120 BPM. The verse, chorus and bridge tracks have 4, 8 and 4 chords, matching the
    // bar counts of the clips built on them.
    Song s("teema", kChannels, 120);
    int kick = s.Add(Voice::KickRock), snare = s.Add(Voice::SnareRock), hat = s.Add(Voice::HatClosed);
    int crash = s.Add(Voice::Crash), tom = s.Add(Voice::Tom), bass = s.Add(Voice::BassPicked);
    int brass = s.Add(Voice::Brass), strings = s.Add(Voice::Strings), lead = s.Add(Voice::LeadSaw);
    int bell = s.Add(Voice::Bell), guitar = s.Add(Voice::GuitarPower), open = s.Add(Voice::HatOpen);
    Scale sc = Major(D);
    ChordTrack verse{Progression("D Bm G A"), 1};
    ChordTrack chorus{Progression("G A D Bm G A D D"), 1};
    ChordTrack bridge{Progression("Em G Bm A"), 1};

    // beat, with closed hats, drives the verses; drive, with open hats, drives the choruses.
    Clip beat = Drums(1, {{kKick, kick, "X.....x.X.x....."}, {kSnare, snare, "....X.......X..."},
                          {kHat, hat, "x-x-x-x-x-x-x-x-"}});
    Clip drive = Drums(1, {{kKick, kick, "X.....x.X.x...x."}, {kSnare, snare, "....X.......X..."},
                           {kHat, open, "x.x.x.x.x.x.x.x."}});
    Clip verseBass = Bass(verse, 4, "R.R.R.RrR.R.R.RA", kBass, bass, 33, 50);
    Clip chorusBass = Bass(chorus, 8, "R.RRR.RRR.RRO.RA", kBass, bass, 33, 52);
    Clip bridgeBass = Bass(bridge, 4, "R-------R---F---", kBass, bass, 33, 48);
    Clip fanfare = Chords(verse, 4, "X-----x-X-------", ChordChannels(3), brass, 62, 46);
    Clip verseStrings = Chords(verse, 4, "H---------------", ChordChannels(4), strings, 66, 40);
    Clip chorusBrass = Chords(chorus, 8, "X.....x.....x.x.", ChordChannels(3), brass, 64, 44);
    // Riff is given the same instrument twice, so every hit in this part uses the power guitar.
    Clip chorusGuitar = Riff(chorus, 8, "P-------P---P-P-", kExtra, guitar, guitar, 38, 38, 40);
    Clip bridgeStrings = Chords(bridge, 4, "H---------------", ChordChannels(4), strings, 64, 42);
    Clip verseTune = Tune(sc, verse, 8, 62, 78, 0.4, kLead, lead, 42, 301);
    Clip chorusTune = Tune(sc, chorus, 8, 66, 83, 0.55, kLead, lead, 48, 302);
    Clip chorusHarmony = Harmonize(chorusTune, sc, -2, kLead2, -8);
    Clip bells = Tune(sc, bridge, 4, 74, 90, 0.3, kArp, bell, 38, 303);

    // Intro fanfare.
    s.Place(fanfare, 0);
    // Intro, bars 0 to 3: the four-bar fanfare, with a crash on bar 0 and a tom fill in bar 3.
    Hit(s, 0, kCym, crash);
    s.Place(TomFill(tom, snare), 3);
    // Verse 1.
    Hit(s, 4, kCym, crash);
    s.Repeat(beat, 4, 8);
    s.Repeat(verseBass, 4, 8);
    s.Repeat(verseStrings, 4, 8);
    // verseTune is eight bars and covers the whole verse, 4 to 11.
    s.Place(verseTune, 4);
    s.Place(SnareRoll(snare), 11);
    // Chorus 1.
    Hit(s, 12, kCym, crash, 60);
    s.Repeat(drive, 12, 8);
    s.Repeat(chorusBass, 12, 8);
    // The chorus clips are eight bars and are placed once per chorus, over 12 to 19.
    s.Place(chorusBrass, 12);
    s.Place(chorusGuitar, 12);
    s.Place(chorusTune, 12);
    s.Place(TomFill(tom, snare), 19);
    // Verse 2.
    Hit(s, 20, kCym, crash);
    // The chorus brass used channels 6 to 8. The key-offs clear them as the verse strings take 6
    // to 9 again.
    for (int c = kChord0; c < kChord0 + 4; ++c) s.Off(Row(20), c);
    s.Repeat(beat, 20, 8);
    s.Repeat(verseBass, 20, 8);
    s.Repeat(verseStrings, 20, 8);
    s.Place(verseTune, 20);
    // From bar 24, halfway through verse 2, a second voice two scale steps above the tune, on
    // kLead2.
    s.Place(Harmonize(verseTune, sc, 2, kLead2, -10), 24);
    s.Place(SnareRoll(snare), 27);
    // Bridge: half-time, bells.
    Hit(s, 28, kCym, crash);
    s.Repeat(Drums(1, {{kKick, kick, "X.......X......."}, {kSnare, snare, "........X......."},
                       {kHat, hat, "x.x.x.x.x.x.x.x."}}), 28, 8);
    s.Repeat(bridgeBass, 28, 8);
    s.Repeat(bridgeStrings, 28, 8);
    // bells is four bars, placed twice to fill the bridge, 28 to 35.
    s.Place(bells, 28);
    s.Place(bells, 32);
    s.Place(TomFill(tom, snare), 35);
    // Chorus twice, the second in thirds.
    for (int k = 0; k < 2; ++k) {
        int b = 36 + 8 * k;
        Hit(s, b, kCym, crash, 60);
        for (int c = kChord0; c < kChord0 + 4; ++c) s.Off(Row(b), c);
        s.Repeat(drive, b, 8);
        s.Repeat(chorusBass, b, 8);
        s.Place(chorusBrass, b);
        s.Place(chorusGuitar, b);
        s.Place(chorusTune, b);
        // Only the second chorus (k == 1) adds the harmony line.
        if (k == 1) s.Place(chorusHarmony, b);
    }
    // The roll sits in bar 51, the last bar of the second chorus.
    s.Place(SnareRoll(snare), 51);
    // Final chord.
    Hit(s, 52, kCym, crash, 64);
    Hit(s, 52, kKick, kick, 64);
    // 38 is D2 on the bass and on the guitar, and 74 is D5 on the lead. The final chord uses three
    // brass voices.
    Hit(s, 52, kBass, bass, 54, 0, 38);
    s.Place(Chords(verse, 1, "X---------------", ChordChannels(3), brass, 64, 50), 52);
    s.Note(Row(52), kExtra, 38, guitar, 44);
    s.Note(Row(52), kLead, 74, lead, 48);
    // The final chord holds through bars 52 and 53. Everything is released at bar 54, with 14 rows
    // of tail.
    End(s, 54, 0, 14);
    return s;
}

// --- punk: fast three-chord punk, E major, 180 BPM -----------------------------

Song Punk() {
    // E major at 180 BPM. The bass lines use 28, MIDI E1.
    Song s("punk", kChannels, 180);
    int kick = s.Add(Voice::KickRock), snare = s.Add(Voice::SnareRock), hat = s.Add(Voice::HatClosed);
    int crash = s.Add(Voice::Crash), tom = s.Add(Voice::Tom), bass = s.Add(Voice::BassPicked);
    int power = s.Add(Voice::GuitarPower), mute = s.Add(Voice::GuitarMute), lead = s.Add(Voice::GuitarLead);
    // A second power guitar with panning 60 set on its patch. The doubled chorus part on kExtra2
    // uses it, so it sits apart from the first guitar.
    int power2 = s.Add(Voice::GuitarPower, With(Voice::GuitarPower, [](Patch& p) { p.panning = 60; }));
    Scale sc = Major(E);
    ChordTrack verse{Progression("E E A B"), 1};
    ChordTrack chorus{Progression("A B E C#m A B E E"), 1};
    ChordTrack bridge{Progression("C#m A E B"), 1};

    Clip beat = Drums(1, {{kKick, kick, "X...x.x.X...x..."}, {kSnare, snare, "....X.......X..."},
                          {kHat, hat, "x.x.x.x.x.x.x.x."}});
    Clip dbeat = Drums(1, {{kKick, kick, "X.xx..x.X.xx..x."}, {kSnare, snare, "....X.......X..."},
                           {kCym, crash, "x...x...x...x..."}});
    Clip verseBass = Bass(verse, 4, "R.R.R.R.R.R.R.R.", kBass, bass, 28, 52);
    Clip chorusBass = Bass(chorus, 8, "R.R.R.R.R.R.R.RA", kBass, bass, 28, 54);
    Clip verseGtr = Riff(verse, 4, "p.p.p.p.p.p.p.p.", kExtra, power, mute, 40, 40, 48);
    Clip chorusGtr = Riff(chorus, 8, "P-P-P-P-P-P-P-P-", kExtra, power, mute, 40, 40, 48);
    Clip chorusGtr2 = Riff(chorus, 8, "P-P-P-P-P-P-P-P-", kExtra2, power2, mute, 40, 52, 40);
    Clip bridgeGtr = Riff(bridge, 4, "P-------P---P---", kExtra, power, mute, 40, 40, 48);
    Clip tune = Tune(sc, chorus, 8, 64, 81, 0.5, kLead, lead, 46, 401, false, 0.1);
    Clip tuneHigh = Harmonize(tune, sc, 2, kLead2, -8);
    // The bridge lead uses C-sharp minor pentatonic instead of the song's scale. Its range starts
    // at 61, C#4.
    Clip bridgeTune = Tune(MinorPentatonic(Cs), bridge, 4, 61, 80, 0.7, kLead, lead, 44, 402);

    // Count-in on the hi-hat, then the guitar alone, then everyone.
    s.Place(Drums(1, {{kHat, hat, "X...X...X...X..."}}), 0);
    s.Repeat(Riff(verse, 1, "P-------P-P-P-P-", kExtra, power, mute, 40, 40, 50), 1, 2);
    s.Place(SnareRoll(snare), 3);
    // Lays out a verse of `bars` bars from bar b, with a tom fill in its last bar. verseAt(4, 16)
    // covers bars 4 to 19 with the fill at 19.
    auto verseAt = [&](int b, int bars) {
        Hit(s, b, kCym, crash);
        s.Repeat(beat, b, bars);
        s.Repeat(verseBass, b, bars);
        s.Repeat(verseGtr, b, bars);
        s.Place(TomFill(tom, snare), b + bars - 1);
    };
    // An eight-bar chorus from bar b. The tune is eight bars, so one Place covers it, and the roll
    // lands in b + 7, the last bar. harmony adds the line two scale steps above, on kLead2.
    auto chorusAt = [&](int b, bool harmony) {
        Hit(s, b, kCym, crash, 60);
        s.Repeat(dbeat, b, 8);
        s.Repeat(chorusBass, b, 8);
        s.Place(chorusGtr, b);
        s.Place(chorusGtr2, b);
        s.Place(tune, b);
        if (harmony) s.Place(tuneHigh, b);
        s.Place(SnareRoll(snare), b + 7);
    };
    // Plan: verse 4–19, chorus 20–27, verse 28–35, chorus 36–43, bridge 44–51, harmonised choruses
    // 52–59 and 60–67, stops at 68.
    verseAt(4, 16);
    chorusAt(20, false);
    verseAt(28, 8);
    chorusAt(36, false);
    // Bridge: half-time with a lead break.
    Hit(s, 44, kCym, crash);
    // The second guitar on kExtra2 plays only in the choruses. The bridge has nothing on that
    // channel, so it is released here.
    s.Off(Row(44), kExtra2);
    s.Repeat(Drums(1, {{kKick, kick, "X.......X.x....."}, {kSnare, snare, "........X......."},
                       {kCym, crash, "x...x...x...x..."}}), 44, 8);
    s.Repeat(Bass(bridge, 4, "R-------R---R---", kBass, bass, 28, 50), 44, 8);
    s.Repeat(bridgeGtr, 44, 8);
    // bridgeTune is four bars, so two Places fill the eight-bar bridge.
    s.Place(bridgeTune, 44);
    s.Place(bridgeTune, 48);
    s.Place(SnareRoll(snare), 51);
    chorusAt(52, true);
    chorusAt(60, true);
    // Stop hits and the last chord.
    Clip stops = Drums(1, {{kKick, kick, "X...X...X......."}, {kCym, crash, "X...X...X......."}});
    // Bar 68 is the stops: kick, crash, guitar and bass hit together. The leads and the second
    // guitar, still sounding from the last chorus, are keyed off.
    s.Place(stops, 68);
    s.Place(Riff(verse, 1, "P..-P..-P-------", kExtra, power, mute, 40, 40, 54), 68);
    s.Place(Bass(verse, 1, "R...R...R-------", kBass, bass, 28, 54), 68);
    s.Off(Row(68), kLead);
    s.Off(Row(68), kLead2);
    s.Off(Row(68), kExtra2);
    // Bar 69 is a tom and snare fill. The last chord lands on bar 70, and End gives it two bars
    // before releasing at 72.
    s.Place(Drums(1, {{kPerc, tom, "x.x.x.x.........", 67}, {kSnare, snare, "........xxxxXXXX"}}), 69);
    Hit(s, 70, kCym, crash, 64);
    Hit(s, 70, kKick, kick, 64);
    // The two guitars play 40 and 52 (E2 and E3), and the bass plays 28 (E1).
    s.Note(Row(70), kExtra, 40, power, 56);
    s.Note(Row(70), kExtra2, 52, power2, 44);
    s.Note(Row(70), kBass, 28, bass, 56);
    End(s, 72, 0, 16);
    return s;
}

// --- poppis: bright pop, C major, 112 BPM ---------------------------------------

Song Poppis() {
    // C major at 112 BPM. The bass clips use 36, MIDI C2.
    Song s("poppis", kChannels, 112);
    int kick = s.Add(Voice::KickSoft), clap = s.Add(Voice::Clap), hat = s.Add(Voice::HatClosed);
    int shaker = s.Add(Voice::Shaker), crash = s.Add(Voice::Crash), bass = s.Add(Voice::BassSynth);
    int ep = s.Add(Voice::EPiano), pad = s.Add(Voice::PadWarm), lead = s.Add(Voice::LeadSquare);
    int bell = s.Add(Voice::Bell), pluck = s.Add(Voice::Pluck), snare = s.Add(Voice::Snare);
    Scale sc = Major(C);
    ChordTrack verse{Progression("Am F C G"), 1};
    ChordTrack pre{Progression("F G F G"), 1};
    ChordTrack chorus{Progression("C G Am F"), 1};

    Clip beat = Drums(1, {{kKick, kick, "X.....x...x....."}, {kSnare, clap, "....X.......X..."},
                          {kHat, hat, "x.x.x.x.x.x.x.x."}, {kPerc, shaker, "-ox--ox--ox--ox-"}});
    Clip chorusBeat = Drums(1, {{kKick, kick, "X...X...X...X..."}, {kSnare, clap, "....X.......X..."},
                                {kHat, hat, "x-x-x-x-x-x-x-x-"}, {kPerc, shaker, "-ox--ox--ox--ox-"}});
    // Four-bar clips over four-chord tracks. An eight-bar Repeat plays each one twice.
    Clip verseBass = Bass(verse, 4, "R-----R-R-----RA", kBass, bass, 36, 48);
    Clip chorusBass = Bass(chorus, 4, "R-R-.RR-R-R-.ROA", kBass, bass, 36, 50);
    Clip verseKeys = Chords(verse, 4, "x-----x---x-----", ChordChannels(3), ep, 64, 40);
    Clip preKeys = Chords(pre, 4, "x-x-x-x-x-x-x-x-", ChordChannels(3), ep, 65, 36);
    Clip chorusPad = Chords(chorus, 4, "H---------------", ChordChannels(4), pad, 67, 38);
    Clip chorusArp = Arpeggio(chorus, 4, {0, 1, 2, 3, 2, 1, 2, 3}, 2, kArp, pluck, 60, 32);
    Clip verseTune = Tune(sc, verse, 8, 64, 79, 0.45, kLead, lead, 42, 501);
    Clip chorusTune = Tune(sc, chorus, 8, 67, 84, 0.6, kLead, lead, 48, 502);
    Clip chorusHarmony = Harmonize(chorusTune, sc, -2, kLead2, -8);
    // A four-bar bell line on C major pentatonic over the verse chords, used in the intro and in
    // the bridge.
    Clip bells = Tune(MajorPentatonic(C), verse, 4, 72, 88, 0.3, kExtra, bell, 38, 503);

    // An eight-bar chorus from bar b: crash, beat, bass, pad and arp. harmony adds the line two
    // scale steps below, on kLead2.
    auto chorusAt = [&](int b, bool harmony) {
        Hit(s, b, kCym, crash, 54);
        s.Repeat(chorusBeat, b, 8);
        s.Repeat(chorusBass, b, 8);
        s.Repeat(chorusPad, b, 8);
        s.Repeat(chorusArp, b, 8);
        s.Place(chorusTune, b);
        if (harmony) s.Place(chorusHarmony, b);
    };
    // Intro: keys and bells.
    s.Place(verseKeys, 0);
    s.Place(bells, 0);
    s.Place(Drums(1, {{kSnare, snare, "............xxXX"}}), 3);
    // Verse, pre-chorus, chorus, twice.
    for (int k = 0; k < 2; ++k) {
        int b = 4 + 20 * k;
        s.Repeat(beat, b, 8);
        s.Repeat(verseBass, b, 8);
        s.Repeat(verseKeys, b, 8);
        s.Place(verseTune, b);
        s.Repeat(beat, b + 8, 4);
        s.Repeat(Bass(pre, 4, "R-R-R-R-R-R-R-R-", kBass, bass, 36, 46), b + 8, 4);
        s.Place(preKeys, b + 8);
        s.Place(SnareRoll(snare), b + 11);
        chorusAt(b + 12, k == 1);
        // The chorus pad holds on channels 6 to 9. Releasing it at b + 20 stops it before the next
        // verse's keys (bar 24) or the bridge pad (bar 44).
        for (int c = kChord0; c < kChord0 + 4; ++c) s.Off(Row(b + 20), c);
    }
    // Bridge: pad and bells only, then the last chorus.
    s.Repeat(Chords(verse, 4, "H---------------", ChordChannels(4), pad, 65, 40), 44, 4);
    s.Place(bells, 44);
    s.Place(Drums(1, {{kSnare, snare, "x...x...x.x.xxxx"}}), 47);
    chorusAt(48, true);
    Hit(s, 56, kCym, crash, 58);
    Hit(s, 56, kKick, kick, 60);
    Hit(s, 56, kBass, bass, 50, 0, 36);
    s.Place(Chords(chorus, 1, "X---------------", ChordChannels(4), pad, 67, 44), 56);
    // The electric piano doubles the closing chord on the extra channels, because the pad is
    // already on 6 to 9.
    s.Place(Chords(chorus, 1, "X---------------", {kExtra, kExtra2, kExtra3}, ep, 64, 44), 56);
    s.Note(Row(56), kLead, 72, lead, 46);
    // Releases at Row(57, 8), eight rows into the bar after the final chord, with 16 rows of tail.
    End(s, 57, 8, 16);
    return s;
}

// --- ovela: sly, sneaking, swung, D minor, 100 BPM -------------------------------

Song Ovela() {
    Song s("ovela", kChannels, 100);
    s.Swing(8, 3);
    int kick = s.Add(Voice::KickSoft), brush = s.Add(Voice::SnareBrush), rim = s.Add(Voice::Rim);
    int ride = s.Add(Voice::Ride), shaker = s.Add(Voice::Shaker), bass = s.Add(Voice::BassUpright);
    // A LeadSquare variant with its own attack, release, vibrato depth and volume. Both the A and
    // B tunes use it.
    int clar = s.Add(Voice::LeadSquare, With(Voice::LeadSquare, [](Patch& p) {
        p.attack = 0.02; p.release = 0.08; p.vibratoDepth = 4; p.volume = 56;
    }));
    int organ = s.Add(Voice::Organ), pizz = s.Add(Voice::Pluck), bell = s.Add(Voice::Bell);
    int clav = s.Add(Voice::Clav);
    Scale sc = HarmonicMinor(D);
    // Track a drives the A sections and b drives the B section.
    ChordTrack a{Progression("Dm Dm Gm A7"), 1};
    ChordTrack b{Progression("Bb A7 Gm A7"), 1};

    Clip tiptoe = Drums(1, {{kKick, kick, "x.......x......."}, {kSnare, rim, "....x.......x..."},
                            {kCym, ride, "x...x.x.x...x.x."}});
    Clip brushes = Drums(1, {{kKick, kick, "x.......x.....o."}, {kSnare, brush, "o.o.x.o.o.o.x.o."},
                             {kCym, ride, "x...x.x.x...x.x."}, {kPerc, shaker, "..o...o...o...o."}});
    // Walking, tiptoeing bass: quarter notes with a chromatic step into each chord.
    Clip walk = Bass(a, 4, "R---F---O---A---", kBass, bass, 38, 60);
    // walkB uses 34 (B-flat 1) where walk uses 38 (D2), matching the first chord of each track.
    Clip walkB = Bass(b, 4, "R---T---F---A---", kBass, bass, 34, 60);
    Clip sneak = Bass(a, 4, "R.....R.F.....A.", kBass, bass, 38, 60);
    Clip stabs = Chords(a, 4, "..x.......x.....", ChordChannels(3), clav, 62, 40);
    Clip organB = Chords(b, 4, "H---------------", ChordChannels(3), organ, 62, 36);
    // Both tunes are staccato and use a leap of 0.3, against the default 0.2.
    Clip tuneA = Tune(sc, a, 8, 62, 77, 0.55, kLead, clar, 52, 601, true, 0.3);
    Clip tuneB = Tune(sc, b, 8, 65, 81, 0.45, kLead, clar, 50, 602, true, 0.3);
    // An answering line on kLead2 built from tuneA. It is placed only in the second A, at bar 12.
    Clip answer = Harmonize(tuneA, sc, -7, kLead2, -10);
    Clip plinks = Tune(sc, a, 4, 74, 86, 0.25, kArp, pizz, 36, 603, true);

    // Intro: the bass creeps in alone, then the rim.
    s.Repeat(sneak, 0, 4);
    s.Repeat(Drums(1, {{kSnare, rim, "....x.......x..."}}), 2, 2);
    s.Place(plinks, 0);
    // A, A.
    s.Repeat(tiptoe, 4, 8);
    s.Repeat(walk, 4, 16);
    s.Repeat(stabs, 4, 16);
    s.Place(tuneA, 4);
    s.Repeat(brushes, 12, 8);
    s.Place(tuneA, 12);
    s.Place(answer, 12);
    Hit(s, 12, kExtra, bell, 34, 0, 74);
    // B: the organ joins.
    s.Repeat(brushes, 20, 8);
    s.Repeat(walkB, 20, 8);
    s.Repeat(organB, 20, 8);
    s.Place(tuneB, 20);
    // The organ held on channels 6 to 8 during B. It is released before the clav stabs come back
    // at 28.
    for (int c = kChord0; c < kChord0 + 3; ++c) s.Off(Row(28), c);
    // A again, then tiptoe away.
    s.Repeat(brushes, 28, 8);
    s.Repeat(walk, 28, 8);
    s.Repeat(stabs, 28, 8);
    s.Place(tuneA, 28);
    // The outro, 36 to 38, mirrors the intro before the last note in bar 39.
    s.Repeat(sneak, 36, 3);
    s.Repeat(Drums(1, {{kSnare, rim, "....x.......x..."}}), 36, 3);
    s.Place(plinks, 36);
    // A sly last note: the bass up low, a rim click.
    Hit(s, 39, kBass, bass, 56, 0, 38);
    Hit(s, 39, kSnare, rim, 50, 4);
    s.Note(Row(39, 8), kLead, 74, clar, 40);
    End(s, 39, 10, 10);
    return s;
}

// --- metal: E phrygian riffing, 160 BPM -------------------------------------------

Song Metal() {
    Song s("metal", kChannels, 160);
    int kick = s.Add(Voice::KickRock), snare = s.Add(Voice::SnareRock), hat = s.Add(Voice::HatClosed);
    int crash = s.Add(Voice::Crash), ride = s.Add(Voice::Ride), tom = s.Add(Voice::Tom);
    int bass = s.Add(Voice::BassPicked);
    // Two copies each of the power and mute guitars, with panning 56 and 200, so `both` can give
    // each side its own pair.
    int powerL = s.Add(Voice::GuitarPower, With(Voice::GuitarPower, [](Patch& p) { p.panning = 56; }));
    int powerR = s.Add(Voice::GuitarPower, With(Voice::GuitarPower, [](Patch& p) { p.panning = 200; }));
    int muteL = s.Add(Voice::GuitarMute, With(Voice::GuitarMute, [](Patch& p) { p.panning = 56; }));
    int muteR = s.Add(Voice::GuitarMute, With(Voice::GuitarMute, [](Patch& p) { p.panning = 200; }));
    int lead = s.Add(Voice::GuitarLead);
    Scale sc = Phrygian(E);
    // 40 is MIDI E2.
    const int pedal = 40;  // low E
    ChordTrack riffChords{Progression("E5 E5 F5 E5 G5 F5 E5 D5"), 2};
    ChordTrack verse{Progression("E5 E5 E5 F5"), 1};
    ChordTrack chorus{Progression("C5 D5 E5 E5 C5 D5 G5 F5"), 1};
    ChordTrack solo{Progression("E5 C5 D5 E5"), 1};

    Clip blast = Drums(1, {{kKick, kick, "xxxxxxxxxxxxxxxx"}, {kSnare, snare, "....X.......X..."},
                           {kCym, ride, "x.x.x.x.x.x.x.x."}});
    Clip gallopBeat = Drums(1, {{kKick, kick, "X.xxX.xxX.xxX.xx"}, {kSnare, snare, "....X.......X..."},
                                {kHat, hat, "x.x.x.x.x.x.x.x."}});
    Clip chorusBeat = Drums(1, {{kKick, kick, "X.x.X.x.X.x.X.x."}, {kSnare, snare, "....X.......X..."},
                                {kCym, crash, "x.......x......."}});
    Clip halfBeat = Drums(1, {{kKick, kick, "X..x..x.....x..."}, {kSnare, snare, "........X......."},
                              {kCym, crash, "x..............."}});
    // Builds the same Riff twice, on kExtra with the left instruments and on kExtra2 with the
    // right ones. The two are merged into one clip, so a single Place or Repeat lays down both
    // guitars. vol defaults to 56.
    auto both = [&](const ChordTrack& ct, int bars, const std::string& rhythm, int vol = 56) {
        Clip l = Riff(ct, bars, rhythm, kExtra, powerL, muteL, pedal, 40, vol);
        Clip r = Riff(ct, bars, rhythm, kExtra2, powerR, muteR, pedal, 40, vol);
        // The right guitar plays a tick behind: two players, not one copied.
        for (Event& e : r.events)
            if (e.midi > 0) { e.effect = kFxExtended; e.param = 0xD1; }
        // The left guitar's events come first and the right guitar's follow. Nothing here sorts
        // them by row.
        l.events.insert(l.events.end(), r.events.begin(), r.events.end());
        return l;
    };
    Clip riff = both(riffChords, 2, "E.EEP-EEE.EEP-P-E.EEP-EEE.EEP-E.");
    Clip verseRiff = both(verse, 4, "E.EEE.EEE.EEP-EE");
    Clip chorusRiff = both(chorus, 8, "P-------P---P-P-");
    Clip breakRiff = both(verse, 4, "E..E..E.....E.e.");
    // The solo backing guitars play at 50, below the default 56.
    Clip soloRiff = both(solo, 4, "P-EEP-EEP-EEP-EE", 50);
    Clip riffBass = Bass(riffChords, 2, "R.RRR-RRR.RRR-R.", kBass, bass, 28, 52);
    Clip verseBass = Bass(verse, 4, "R.RRR.RRR.RRR-RR", kBass, bass, 28, 52);
    Clip chorusBass = Bass(chorus, 8, "R-------R---R-R-", kBass, bass, 28, 54);
    Clip soloBass = Bass(solo, 4, "R-RRR-RRR-RRR-RR", kBass, bass, 28, 50);
    // The solo uses E minor pentatonic over 64–88 with density 0.85, the highest in the file.
    // shredHarm shifts it one pentatonic step up, on kLead2.
    Clip shred = Tune(MinorPentatonic(E), solo, 8, 64, 88, 0.85, kLead, lead, 46, 701, false, 0.3);
    Clip shredHarm = Harmonize(shred, MinorPentatonic(E), 1, kLead2, -10);
    Clip chorusLead = Tune(sc, chorus, 8, 64, 83, 0.4, kLead, lead, 44, 702);

    // Intro: toms and chord hits.
    s.Place(both(riffChords, 1, "P-------P-------"), 0);
    s.Place(Drums(1, {{kPerc, tom, "x.x.x.x.x.x.x.x.", 60}, {kCym, crash, "x.......x......."}}), 0);
    s.Place(both(riffChords, 1, "P-------P---P-P-"), 1);
    s.Place(TomFill(tom, snare), 1);
    s.Place(Drums(1, {{kKick, kick, "x.x.x.x.x.x.x.x."}, {kSnare, snare, "xxxxxxxxXXXXXXXX"}}), 2);
    s.Place(both(riffChords, 1, "E.E.E.E.E.E.E.E."), 2);
    s.Place(both(riffChords, 1, "E.E.E.E.EEEEEEEE"), 3);
    s.Place(Drums(1, {{kKick, kick, "x.x.x.x.xxxxxxxx"}, {kSnare, snare, "xxxxXXXXxxxxXXXX"}}), 3);
    // Gallop beat, the two-bar riff and its bass from bar b, with a crash on the first bar.
    // riffAt(4, 8) plays the riff four times.
    auto riffAt = [&](int b, int bars) {
        Hit(s, b, kCym, crash, 60);
        s.Repeat(gallopBeat, b, bars);
        s.Repeat(riff, b, bars);
        s.Repeat(riffBass, b, bars);
    };
    auto verseAt = [&](int b) {
        Hit(s, b, kCym, crash);
        s.Repeat(blast, b, 8);
        s.Repeat(verseRiff, b, 8);
        s.Repeat(verseBass, b, 8);
        s.Place(TomFill(tom, snare), b + 7);
    };
    // An eight-bar chorus from bar b with a roll in its last bar. Unlike riffAt and verseAt, it
    // places no crash.
    auto chorusAt = [&](int b) {
        s.Repeat(chorusBeat, b, 8);
        s.Place(chorusRiff, b);
        s.Place(chorusBass, b);
        s.Place(chorusLead, b);
        s.Place(SnareRoll(snare), b + 7);
    };
    // Plan: riff 4–11, verse 12–19, chorus 20–27, riff 28–35, verse 36–43, breakdown 44–51, solo
    // 52–67, chorus 68–75, riff 76–79, stops at 80, final chord at 81.
    riffAt(4, 8);
    verseAt(12);
    chorusAt(20);
    riffAt(28, 8);
    verseAt(36);
    // Breakdown.
    Hit(s, 44, kCym, crash, 64);
    s.Repeat(halfBeat, 44, 8);
    s.Repeat(breakRiff, 44, 8);
    s.Repeat(Bass(verse, 4, "R..R..R.....R...", kBass, bass, 28, 54), 44, 8);
    s.Place(Drums(1, {{kSnare, snare, "x.x.x.x.xxxxXXXX"}, {kPerc, tom, "x...x...x...x...", 55}}), 51);
    // Solo.
    Hit(s, 52, kCym, crash, 64);
    s.Repeat(gallopBeat, 52, 16);
    s.Repeat(soloRiff, 52, 16);
    s.Repeat(soloBass, 52, 16);
    // shred is eight bars, placed at 52 and 60. The harmony joins the second pass.
    s.Place(shred, 52);
    s.Place(shred, 60);
    s.Place(shredHarm, 60);
    chorusAt(68);
    // Last riff and the end.
    s.Off(Row(76), kLead);
    s.Off(Row(76), kLead2);
    riffAt(76, 4);
    Clip stops = Drums(1, {{kKick, kick, "X..X..X........."}, {kCym, crash, "X..X..X........."}});
    // Stops and a fill in bar 80. The final chord lands on 81, and End at 83 gives it two bars.
    s.Place(stops, 80);
    s.Place(both(riffChords, 1, "P..P..P-P-P-P-P-"), 80);
    s.Place(Bass(riffChords, 1, "R..R..R---------", kBass, bass, 28, 54), 80);
    s.Place(Drums(1, {{kSnare, snare, "........xxxxXXXX"}, {kPerc, tom, "........x.x.x.x.", 58}}), 80);
    Hit(s, 81, kCym, crash, 64);
    Hit(s, 81, kKick, kick, 64);
    s.Note(Row(81), kExtra, pedal, powerL, 54);
    s.Note(Row(81), kExtra2, pedal, powerR, 54);
    s.Note(Row(81), kBass, 28, bass, 56);
    s.Note(Row(81), kLead, 76, lead, 46);
    End(s, 83, 0, 12);
    return s;
}

// --- hamy: dusky, dim lights, C minor, 84 BPM ------------------------------------

Song Hamy() {
    // C minor at 84 BPM. The bass uses 36, MIDI C2.
    Song s("hamy", kChannels, 84);
    int kick = s.Add(Voice::KickSoft), rim = s.Add(Voice::Rim), hat = s.Add(Voice::HatClosed);
    int shaker = s.Add(Voice::Shaker), bass = s.Add(Voice::BassSub), pad = s.Add(Voice::PadWarm);
    int ep = s.Add(Voice::EPiano), bell = s.Add(Voice::Bell), flute = s.Add(Voice::LeadFlute);
    int brush = s.Add(Voice::SnareBrush);
    Scale sc = Minor(C);
    ChordTrack prog{Progression("Cm9 Abmaj7 Fm9 G7sus4"), 1};
    // b has eight chords, so its eight-bar clips are placed once instead of repeated.
    ChordTrack b{Progression("Abmaj7 Bb Cm9 Cm9 Fm9 Abmaj7 G7sus4 G7"), 1};

    Clip beat = Drums(1, {{kKick, kick, "x.....x...x....."}, {kSnare, rim, "....x.......x.o."},
                          {kHat, hat, "o.o.-.o.o.o.-.o."}, {kPerc, shaker, "..o...o...o...o."}});
    Clip softBeat = Drums(1, {{kKick, kick, "x.........x....."}, {kSnare, brush, "....x.......x..."},
                              {kPerc, shaker, "..o...o...o...o."}});
    Clip pads = Chords(prog, 4, "H---------------", ChordChannels(4), pad, 62, 40);
    Clip padsB = Chords(b, 8, "H---------------", ChordChannels(4), pad, 62, 40);
    // The electric piano chords go on the three extra channels, because the pads hold 6 to 9 all
    // through the song.
    Clip keys = Chords(prog, 4, "x-------..x-----", {kExtra, kExtra2, kExtra3}, ep, 67, 32);
    Clip keysB = Chords(b, 8, "x-----x---------", {kExtra, kExtra2, kExtra3}, ep, 67, 32);
    Clip sub = Bass(prog, 4, "R-------.-R-----", kBass, bass, 36, 46);
    Clip subB = Bass(b, 8, "R-----------F---", kBass, bass, 36, 46);
    Clip bells = Tune(MinorPentatonic(C), prog, 8, 72, 87, 0.3, kArp, bell, 36, 801);
    Clip tune = Tune(sc, b, 8, 67, 82, 0.4, kLead, flute, 44, 802);

    // Plan: pads from 0 to 3 with keys from 2; A from 4 to 11 (soft beat 4–7, full beat 8–11); B
    // from 12 to 19; A from 20 to 27; outro from 28 to 30; final chord at 31.
    s.Repeat(pads, 0, 4);
    s.Repeat(keys, 2, 2);
    s.Repeat(pads, 4, 8);
    s.Repeat(keys, 4, 8);
    s.Repeat(sub, 4, 8);
    s.Repeat(softBeat, 4, 4);
    s.Repeat(beat, 8, 4);
    s.Place(bells, 4);
    s.Place(padsB, 12);
    s.Place(keysB, 12);
    s.Place(subB, 12);
    s.Repeat(beat, 12, 8);
    s.Place(tune, 12);
    s.Repeat(pads, 20, 8);
    s.Repeat(keys, 20, 8);
    s.Repeat(sub, 20, 8);
    s.Repeat(beat, 20, 8);
    s.Place(bells, 20);
    // A second bell line, two steps below the first. It goes on kLead, which the flute tune
    // (12–19) has left free by bar 24.
    s.Place(Harmonize(bells, MinorPentatonic(C), -2, kLead, -6), 24);
    s.Repeat(pads, 28, 3);
    s.Repeat(softBeat, 28, 2);
    s.Repeat(Bass(prog, 1, "R---------------", kBass, bass, 36, 46), 28, 3);
    s.Place(Chords(prog, 1, "X---------------", ChordChannels(4), pad, 62, 42), 31);
    s.Place(Chords(prog, 1, "x---------------", {kExtra, kExtra2, kExtra3}, ep, 67, 34), 31);
    // The bell plays 79 (G5) and the bass plays 36 (C2).
    Hit(s, 31, kArp, bell, 34, 0, 79);
    Hit(s, 31, kBass, bass, 50, 0, 36);
    End(s, 32, 0, 12);
    return s;
}

// --- funk: E dorian vamp with slap bass and clavinet, 104 BPM ----------------------

Song Funk() {
    Song s("funk", kChannels, 104);
    s.Swing(16, 1);
    int kick = s.Add(Voice::KickRock), snare = s.Add(Voice::Snare), hat = s.Add(Voice::HatClosed);
    int open = s.Add(Voice::HatOpen), crash = s.Add(Voice::Crash), cow = s.Add(Voice::Cowbell);
    int bass = s.Add(Voice::BassSlap), clav = s.Add(Voice::Clav), brass = s.Add(Voice::Brass);
    int organ = s.Add(Voice::Organ), lead = s.Add(Voice::LeadSaw);
    Scale sc = Dorian(E);
    // E dorian vamp at 104 BPM. The slap bass uses 28, MIDI E1.
    ChordTrack vamp{Progression("Em7 Em7 A7 A7"), 1};
    ChordTrack bridge{Progression("Cmaj7 Cmaj7 B7 B7"), 1};

    Clip groove = Drums(1, {{kKick, kick, "X..x..X...x..x.."}, {kSnare, snare, "....X..o.o..X..o"},
                            {kHat, hat, "x-x-x-x-x-x-x-.-"}, {kPerc, open, "..............x."}});
    Clip groove2 = Drums(1, {{kKick, kick, "X..x..X.x.x..x.."}, {kSnare, snare, "....X..o.o..X.oo"},
                             {kHat, hat, "x-x-x-x-x-x-x-x-"}, {kPerc, cow, "x...x...x...x..."}});
    // Two-bar slap lines. A 16-bar Repeat plays each one eight times.
    Clip slap = Bass(vamp, 2, "R..xO.xR..RrO.xRR..xO.xR.RR.OxFA", kBass, bass, 28, 62);
    Clip slapB = Bass(bridge, 2, "R..RO..R.RRxO.rAR..RO..R.RRxO.SA", kBass, bass, 28, 62);
    // Clav comping uses only channels 6 and 7, leaving 8 and 9 for the organ pad, so the two can
    // play together.
    Clip comp = Chords(vamp, 2, "..x.x..x.x..x.x...x.x..x.x.xx...", {kChord0, kChord0 + 1}, clav, 66, 38);
    Clip compB = Chords(bridge, 2, "..x.x..x.x..x.x.", {kChord0, kChord0 + 1}, clav, 66, 36);
    // The horns sit on the three extra channels, clear of the clav and the organ.
    Clip horns = Chords(vamp, 4, "X.....x.X.......", {kExtra, kExtra2, kExtra3}, brass, 68, 38);
    Clip hornsB = Chords(bridge, 4, "x-------x---x-x-", {kExtra, kExtra2, kExtra3}, brass, 66, 36);
    Clip organPad = Chords(vamp, 4, "H---------------", {kChord0 + 2, kChord0 + 3}, organ, 60, 32);
    Clip tune = Tune(sc, vamp, 8, 64, 81, 0.65, kLead, lead, 44, 901, true);
    Clip tune2 = Tune(Blues(E), vamp, 8, 64, 83, 0.7, kLead, lead, 44, 902, true);

    // Drum break intro.
    s.Repeat(groove, 0, 2);
    s.Repeat(groove, 2, 2);
    s.Repeat(slap, 2, 2);
    s.Place(Drums(1, {{kSnare, snare, "x.x.x.xxX.X.XXXX"}}), 3);
    // Groove.
    Hit(s, 4, kCym, crash);
    s.Repeat(groove, 4, 16);
    s.Repeat(slap, 4, 16);
    s.Repeat(comp, 4, 16);
    // The horns and organ join halfway through the groove, at bar 12.
    s.Repeat(horns, 12, 8);
    s.Repeat(organPad, 12, 8);
    // Bridge.
    Hit(s, 20, kCym, crash);
    // Only the organ pad's channels (8 and 9) are released. The clav keeps 6 and 7 into the
    // bridge's compB.
    for (int c = kChord0 + 2; c < kChord0 + 4; ++c) s.Off(Row(20), c);
    s.Repeat(groove2, 20, 8);
    s.Repeat(slapB, 20, 8);
    s.Repeat(compB, 20, 8);
    s.Repeat(hornsB, 20, 8);
    s.Place(SnareRoll(snare), 27);
    // Solo groove.
    Hit(s, 28, kCym, crash, 58);
    s.Repeat(groove2, 28, 16);
    s.Repeat(slap, 28, 16);
    s.Repeat(comp, 28, 16);
    s.Repeat(organPad, 28, 16);
    // tune and tune2 are eight bars each, over 28–35 and 36–43. tune2 switches to the E blues
    // scale as the horns return.
    s.Place(tune, 28);
    s.Place(tune2, 36);
    s.Repeat(horns, 36, 8);
    // Out on a hit.
    Hit(s, 44, kCym, crash, 64);
    Hit(s, 44, kKick, kick, 64);
    Hit(s, 44, kBass, bass, 58, 0, 28);
    s.Place(Chords(vamp, 1, "X---------------", {kExtra, kExtra2, kExtra3}, brass, 68, 50), 44);
    // The closing clav chord uses a one-chord E9 track instead of the vamp's first chord.
    s.Place(Chords(ChordTrack{Progression("E9"), 1}, 1, "x---------------", {kChord0, kChord0 + 1}, clav, 66, 40), 44);
    // Releases eight rows after the final hit, with 10 rows of tail.
    End(s, 44, 8, 10);
    return s;
}

// --- hidas: slow, A minor ballad, 70 BPM (also the intro's music) -----------------

Song Hidas() {
    // A minor at 70 BPM. The bass uses 33, MIDI A1.
    Song s("hidas", kChannels, 70);
    int piano = s.Add(Voice::Piano), pad = s.Add(Voice::PadWarm), strings = s.Add(Voice::Strings);
    int bass = s.Add(Voice::BassSub), flute = s.Add(Voice::LeadFlute), kick = s.Add(Voice::KickSoft);
    int brush = s.Add(Voice::SnareBrush), shaker = s.Add(Voice::Shaker), bell = s.Add(Voice::Bell);
    Scale sc = Minor(A);
    ChordTrack a{Progression("Am F C G"), 1};
    ChordTrack b{Progression("F G Em Am Dm G C E7"), 1};

    // The piano plays arpeggios on kArp, not block chords: four bars over track a, eight over
    // track b.
    Clip arp = Arpeggio(a, 4, {0, 2, 4, 2, 3, 2, 4, 2}, 2, kArp, piano, 48, 40);
    Clip arpB = Arpeggio(b, 8, {0, 2, 4, 2, 3, 2, 4, 2}, 2, kArp, piano, 48, 40);
    Clip pads = Chords(a, 4, "H---------------", ChordChannels(4), pad, 62, 38);
    Clip strB = Chords(b, 8, "H---------------", ChordChannels(4), strings, 64, 38);
    Clip bassA = Bass(a, 4, "R-------F-------", kBass, bass, 33, 48);
    Clip bassB = Bass(b, 8, "R-----------R---", kBass, bass, 33, 48);
    Clip beat = Drums(1, {{kKick, kick, "x.........x....."}, {kSnare, brush, "....x.......x..."},
                          {kPerc, shaker, "..o...o...o...o."}});
    Clip tune = Tune(sc, a, 8, 64, 79, 0.35, kLead, flute, 46, 1001);
    Clip tuneB = Tune(sc, b, 8, 67, 84, 0.4, kLead, flute, 46, 1002);
    Clip bells = Tune(sc, a, 4, 72, 84, 0.2, kExtra, bell, 32, 1003);

    // Piano alone for bars 0 to 3; pads and flute join at 4, and the bass at 8.
    s.Repeat(arp, 0, 4);
    s.Repeat(arp, 4, 8);
    s.Repeat(pads, 4, 8);
    s.Place(tune, 4);
    s.Repeat(bassA, 8, 4);
    // Releases the A-section pads before the B strings take the same channels. The same is done at
    // bar 20 for the return.
    for (int c = kChord0; c < kChord0 + 4; ++c) s.Off(Row(12), c);
    s.Place(arpB, 12);
    s.Place(strB, 12);
    s.Place(bassB, 12);
    s.Repeat(beat, 12, 8);
    s.Place(tuneB, 12);
    for (int c = kChord0; c < kChord0 + 4; ++c) s.Off(Row(20), c);
    s.Repeat(arp, 20, 8);
    s.Repeat(pads, 20, 8);
    s.Repeat(bassA, 20, 8);
    // The drums play only the first half of the last A, bars 20 to 23.
    s.Repeat(beat, 20, 4);
    s.Place(tune, 20);
    // The last A doubles the flute two scale steps below, on kLead2, and the bells enter at 24.
    s.Place(Harmonize(tune, sc, -2, kLead2, -10), 20);
    s.Place(bells, 24);
    // Close on a held A minor.
    s.Place(Chords(a, 1, "X---------------", ChordChannels(4), pad, 62, 40), 28);
    // A six-step arpeggio over one bar of the A-minor chord closes the piece.
    s.Place(Arpeggio(a, 1, {0, 1, 2, 3, 4, 5}, 2, kArp, piano, 45, 40), 28);
    s.Note(Row(28), kBass, 33, bass, 48);
    s.Note(Row(28), kLead, 69, flute, 42);
    // The flute's 69 (A4) is released eight rows into bar 29. End releases everything else at bar
    // 30, with 12 rows of tail.
    s.Off(Row(29, 8), kLead);
    End(s, 30, 0, 12);
    return s;
}

// --- lyhyt: short and bouncy, chip flavour, G major, 150 BPM -----------------------

Song Lyhyt() {
    // G major at 150 BPM. The bass uses 31, MIDI G1.
    Song s("lyhyt", kChannels, 150);
    int kick = s.Add(Voice::KickPunchy), snare = s.Add(Voice::Snare), hat = s.Add(Voice::HatClosed);
    int crash = s.Add(Voice::Crash), chip = s.Add(Voice::Chip), bass = s.Add(Voice::BassSynth);
    // A quieter Chip variant with no vibrato and panning 90, used for the arpeggios.
    int arpIns = s.Add(Voice::Chip, With(Voice::Chip, [](Patch& p) { p.vibratoDepth = 0; p.volume = 34; p.panning = 90; }));
    int bell = s.Add(Voice::Bell);
    Scale sc = Major(G);
    ChordTrack a{Progression("G Em C D"), 1};
    ChordTrack b{Progression("C D Bm Em C D G G"), 1};

    Clip beat = Drums(1, {{kKick, kick, "X.....x.X......."}, {kSnare, snare, "....X.......X..."},
                          {kHat, hat, "x.x.x.x.x.x.x.x."}});
    Clip bounce = Bass(a, 4, "R.O.R.O.R.O.R.OA", kBass, bass, 31, 50);
    Clip bounceB = Bass(b, 8, "R.O.R.O.R.O.R.OA", kBass, bass, 31, 50);
    Clip arp = Arpeggio(a, 4, {0, 1, 2, 3}, 1, kArp, arpIns, 67, 30, 1);
    Clip arpB = Arpeggio(b, 8, {0, 1, 2, 3, 2, 1}, 1, kArp, arpIns, 67, 30, 1);
    Clip tune = Tune(sc, a, 8, 67, 86, 0.6, kLead, chip, 46, 1101, true);
    Clip tuneB = Tune(sc, b, 8, 67, 86, 0.55, kLead, chip, 46, 1102, true);
    Clip echo = Harmonize(tune, sc, -2, kLead2, -12);

    s.Repeat(arp, 0, 4);
    s.Place(Drums(1, {{kSnare, snare, "x.x.x.x.xxxxXXXX"}}), 3);
    // Two 16-bar passes, at 4 and at 20. The beat runs all 16 bars, the A clips the first 8, and
    // the eight-bar B clips the next 8. The echo line joins only the second pass.
    for (int k = 0; k < 2; ++k) {
        int at = 4 + 16 * k;
        Hit(s, at, kCym, crash);
        s.Repeat(beat, at, 16);
        s.Repeat(bounce, at, 8);
        s.Place(tune, at);
        if (k == 1) s.Place(echo, at);
        s.Place(bounceB, at + 8);
        s.Place(arpB, at + 8);
        s.Place(tuneB, at + 8);
    }
    // A three-bar coda, 36 to 38, with a snare build in 38, then the final hit in bar 39.
    s.Repeat(beat, 36, 3);
    s.Repeat(bounce, 36, 3);
    s.Repeat(arp, 36, 3);
    s.Place(Drums(1, {{kSnare, snare, "x.x.x.x.xxxxXXXX"}}), 38);
    Hit(s, 39, kCym, crash, 60);
    Hit(s, 39, kKick, kick, 64);
    // The final notes: 79 (G5) and 74 (D5) on the two leads, G1 on the bass, and 91 (G6) on the
    // bell.
    s.Note(Row(39), kLead, 79, chip, 48);
    s.Note(Row(39), kLead2, 74, chip, 40);
    s.Note(Row(39), kBass, 31, bass, 50);
    Hit(s, 39, kExtra, bell, 36, 0, 91);
    End(s, 39, 8, 16);
    return s;
}

// --- funk2: organ funk, G minor, 96 BPM ---------------------------------------------

Song Funk2() {
    // G dorian at 96 BPM. The bass uses 31, MIDI G1.
    Song s("funk2", kChannels, 96);
    s.Swing(16, 2);
    int kick = s.Add(Voice::KickSoft), clap = s.Add(Voice::Clap), hat = s.Add(Voice::HatClosed);
    int shaker = s.Add(Voice::Shaker), crash = s.Add(Voice::Crash), cow = s.Add(Voice::Cowbell);
    int bass = s.Add(Voice::BassSynth), organ = s.Add(Voice::Organ), ep = s.Add(Voice::EPiano);
    int brass = s.Add(Voice::Brass), snare = s.Add(Voice::Snare), clav = s.Add(Voice::Clav);
    Scale sc = Dorian(G);
    ChordTrack vamp{Progression("Gm7 Gm7 C7 C7"), 1};
    ChordTrack turn{Progression("Ebmaj7 D7 Gm7 Gm7 Ebmaj7 F D7 D7"), 1};

    Clip groove = Drums(1, {{kKick, kick, "X.x.....X.x..x.."}, {kSnare, clap, "....X.......X..."},
                            {kHat, hat, "x-x-x-x-x-x-x-x-"}, {kPerc, shaker, "oxoxoxoxoxoxoxox"}});
    Clip groove2 = Drums(1, {{kKick, kick, "X.x...x.X.x..x.x"}, {kSnare, snare, "....X..o.o..X..o"},
                             {kHat, hat, "x-x-x-x-x-x-x-x-"}, {kPerc, cow, "x.....x.....x..."}});
    // line is a two-bar clip. lineB spans the eight-chord turnaround and is placed once.
    Clip line = Bass(vamp, 2, "R.ROR..FS.R..ROAR.ROR..FS.RrO.TA", kBass, bass, 31, 52);
    Clip lineB = Bass(turn, 8, "R..RO..R..R.OR.A", kBass, bass, 31, 52);
    Clip stabs = Chords(vamp, 2, "x..x.....x..x.....x.x...x..x....", ChordChannels(4), organ, 65, 36);
    Clip stabsB = Chords(turn, 8, "H---------------", ChordChannels(4), organ, 63, 34);
    // The clav uses kExtra2 and kExtra3, which the horns also use. The layout keeps them apart:
    // keys in 4–19 and 36–39, horns in 28–35.
    Clip keys = Chords(vamp, 2, "..x...x...x...x.", {kExtra2, kExtra3}, clav, 69, 32);
    Clip horns = Chords(vamp, 4, "X.....x.X.....x.", {kExtra, kExtra2, kExtra3}, brass, 67, 44);
    Clip tune = Tune(sc, vamp, 8, 67, 84, 0.55, kLead, ep, 48, 1201, true);
    // The B-section lead switches to G harmonic minor and to the brass.
    Clip tuneB = Tune(HarmonicMinor(G), turn, 8, 62, 81, 0.45, kLead, brass, 44, 1202);
    Clip lick = Harmonize(tune, sc, -2, kLead2, -8);

    // Groove from 0 to 3, the bass line joining at 2, and a snare fill in bar 3.
    s.Repeat(groove, 0, 4);
    s.Repeat(line, 2, 2);
    s.Place(Drums(1, {{kSnare, snare, "x.x.x.x.X.X.XXXX"}}), 3);
    Hit(s, 4, kCym, crash);
    s.Repeat(groove, 4, 16);
    s.Repeat(line, 4, 16);
    s.Repeat(stabs, 4, 16);
    s.Repeat(keys, 4, 16);
    // The eight-bar tune enters at 12, halfway through the first groove section.
    s.Place(tune, 12);
    Hit(s, 20, kCym, crash);
    // Releases the stab channels before the held stabsB chords start at 20. The same is done at
    // 28, after stabsB ends.
    for (int c = kChord0; c < kChord0 + 4; ++c) s.Off(Row(20), c);
    s.Repeat(groove2, 20, 8);
    s.Place(lineB, 20);
    s.Place(stabsB, 20);
    s.Place(tuneB, 20);
    s.Place(SnareRoll(snare), 27);
    for (int c = kChord0; c < kChord0 + 4; ++c) s.Off(Row(28), c);
    Hit(s, 28, kCym, crash, 58);
    s.Repeat(groove2, 28, 12);
    s.Repeat(line, 28, 12);
    s.Repeat(stabs, 28, 12);
    s.Repeat(horns, 28, 8);
    // tune and lick, each eight bars, run together over 28 to 35.
    s.Place(tune, 28);
    s.Place(lick, 28);
    // Bars 36 to 39 drop back to the first groove with the clav only. The leads, which ended at
    // 35, are released here.
    s.Repeat(groove, 36, 4);
    s.Repeat(keys, 36, 4);
    s.Off(Row(36), kLead);
    s.Off(Row(36), kLead2);
    Hit(s, 40, kCym, crash, 64);
    Hit(s, 40, kKick, kick, 64);
    Hit(s, 40, kBass, bass, 54, 0, 31);
    s.Place(Chords(vamp, 1, "X---------------", ChordChannels(4), organ, 65, 42), 40);
    s.Place(Chords(vamp, 1, "X---------------", {kExtra, kExtra2, kExtra3}, brass, 67, 48), 40);
    // End at bar 41 gives the closing chord one bar, with 8 rows of tail.
    End(s, 41, 0, 8);
    return s;
}

// --- the five short change-track tunes (20-40 s each) -------------------------------

// A rock jingle in A.
Song Lyhyt1() {
    // A major at 140 BPM. The bass uses 33 (A1) and the guitar 45 (A2).
    Song s("lyhyt1", kChannels, 140);
    int kick = s.Add(Voice::KickRock), snare = s.Add(Voice::SnareRock), hat = s.Add(Voice::HatClosed);
    int crash = s.Add(Voice::Crash), bass = s.Add(Voice::BassPicked), power = s.Add(Voice::GuitarPower);
    int lead = s.Add(Voice::GuitarLead), tom = s.Add(Voice::Tom);
    // An eight-chord track, so the eight-bar guitar, bass and tune clips are placed once per pass.
    ChordTrack prog{Progression("A D E A A D E E"), 1};
    Clip beat = Drums(1, {{kKick, kick, "X.....x.X.x....."}, {kSnare, snare, "....X.......X..."},
                          {kHat, hat, "x.x.x.x.x.x.x.x."}});
    Clip gtr = Riff(prog, 8, "P-----P-P---P-P-", kExtra, power, power, 45, 45, 48);
    Clip line = Bass(prog, 8, "R.R.R.R.R.R.R.RA", kBass, bass, 33, 52);
    Clip tune = Tune(MajorPentatonic(A), prog, 8, 64, 81, 0.55, kLead, lead, 44, 1301);
    s.Place(Riff(prog, 1, "P-------P-P-P-P-", kExtra, power, power, 45, 45, 50), 0);
    s.Place(TomFill(tom, snare), 1);
    // Two passes, over 2–9 and 10–17. The roll falls in bar 17 and the final chord on bar 18.
    for (int k = 0; k < 2; ++k) {
        Hit(s, 2 + 8 * k, kCym, crash, 58);
        s.Repeat(beat, 2 + 8 * k, 8);
        s.Place(gtr, 2 + 8 * k);
        s.Place(line, 2 + 8 * k);
        s.Place(tune, 2 + 8 * k);
    }
    s.Place(SnareRoll(snare), 17);
    Hit(s, 18, kCym, crash, 64);
    Hit(s, 18, kKick, kick, 64);
    s.Note(Row(18), kExtra, 45, power, 54);
    s.Note(Row(18), kBass, 33, bass, 54);
    s.Note(Row(18), kLead, 81, lead, 46);
    End(s, 19, 8, 12);
    return s;
}

// A techno sketch in E minor.
Song Lyhyt2() {
    // E minor at 128 BPM. The acid bass uses 28, MIDI E1.
    Song s("lyhyt2", kChannels, 128);
    int kick = s.Add(Voice::KickPunchy), clap = s.Add(Voice::Clap), hat = s.Add(Voice::HatClosed);
    int open = s.Add(Voice::HatOpen), acid = s.Add(Voice::BassAcid), stab = s.Add(Voice::Stab);
    int crash = s.Add(Voice::Crash), pluck = s.Add(Voice::Pluck);
    ChordTrack prog{Progression("Em Em C D"), 1};
    Clip kicks = Drums(1, {{kKick, kick, "X...X...X...X..."}, {kPerc, open, "..x...x...x...x."}});
    Clip full = Drums(1, {{kSnare, clap, "....X.......X..."}, {kHat, hat, "x-x-x-x-x-x-x-x-"}});
    Clip line = Bass(prog, 4, "R.RO.RGRO.RF-RGO", kBass, acid, 28, 52);
    Clip stabs = Bass(prog, 1, "---R--R----R-R--", kExtra, stab, 64, 34);
    Clip arp = Arpeggio(prog, 4, {0, 1, 2, 3, 4, 3, 2, 1}, 1, kArp, pluck, 64, 30);
    // Staggered entries: kicks from 0, bass from 2, claps and hats from 4, stabs from 6, arp from
    // 8. Each span ends at bar 13 (0+14, 2+12, 4+10, 6+8, 8+6), just before the hit at 14.
    s.Repeat(kicks, 0, 14);
    s.Repeat(line, 2, 12);
    s.Repeat(full, 4, 10);
    s.Repeat(stabs, 6, 8);
    s.Repeat(arp, 8, 6);
    Hit(s, 4, kCym, crash);
    Hit(s, 8, kCym, crash);
    Hit(s, 14, kCym, crash, 60);
    Hit(s, 14, kKick, kick, 64);
    Hit(s, 14, kBass, acid, 54, 0, 28);
    s.Note(Row(14), kExtra, 64, stab, 44);
    // Releases at Row(14, 8), with 16 rows of tail.
    End(s, 14, 8, 16);
    return s;
}

// Lounge jazz in F, swung.
Song Lyhyt3() {
    // F major, swung, at 116 BPM. The upright bass uses 29, MIDI F1.
    Song s("lyhyt3", kChannels, 116);
    s.Swing(8, 2);
    int kick = s.Add(Voice::KickSoft), brush = s.Add(Voice::SnareBrush), ride = s.Add(Voice::Ride);
    int bass = s.Add(Voice::BassUpright), ep = s.Add(Voice::EPiano), flute = s.Add(Voice::LeadFlute);
    ChordTrack prog{Progression("Fmaj7 Dm7 Gm7 C7"), 1};
    Clip beat = Drums(1, {{kKick, kick, "x.......x......."}, {kSnare, brush, "....x.......x..."},
                          {kCym, ride, "x...x.x.x...x.x."}});
    Clip walk = Bass(prog, 4, "R---T---F---A---", kBass, bass, 29, 54);
    Clip comp = Chords(prog, 4, "x-----x.......x.", ChordChannels(4), ep, 64, 36);
    // A 12-bar tune from bar 2 to 13, matching the 12 bars of beat, walk and comp.
    Clip tune = Tune(Major(F), prog, 12, 65, 81, 0.45, kLead, flute, 44, 1401);
    // Comp and bass alone in bars 0 and 1, the full band from 2 to 13, and the final Fmaj7 at 14.
    s.Repeat(comp, 0, 2);
    s.Repeat(walk, 0, 2);
    s.Repeat(beat, 2, 12);
    s.Repeat(walk, 2, 12);
    s.Repeat(comp, 2, 12);
    s.Place(tune, 2);
    s.Place(Chords(ChordTrack{Progression("Fmaj7"), 1}, 1, "X---------------", ChordChannels(4), ep, 64, 44), 14);
    Hit(s, 14, kBass, bass, 54, 0, 29);
    Hit(s, 14, kCym, ride, 44);
    // 77 on the lead is F5.
    s.Note(Row(14), kLead, 77, flute, 42);
    End(s, 14, 12, 16);
    return s;
}

// Funky electro in D minor.
Song Lyhyt4() {
    // D minor at 120 BPM. The slap bass uses 26, MIDI D1.
    Song s("lyhyt4", kChannels, 120);
    s.Swing(16, 1);
    int kick = s.Add(Voice::KickPunchy), clap = s.Add(Voice::Clap), hat = s.Add(Voice::HatClosed);
    int crash = s.Add(Voice::Crash), bass = s.Add(Voice::BassSlap), clav = s.Add(Voice::Clav);
    int lead = s.Add(Voice::LeadSquare), cow = s.Add(Voice::Cowbell);
    ChordTrack prog{Progression("Dm7 Dm7 G7 Am7"), 1};
    Clip beat = Drums(1, {{kKick, kick, "X..x..X...X..x.."}, {kSnare, clap, "....X.......X..."},
                          {kHat, hat, "x-x-x-xox-x-x-xo"}, {kPerc, cow, "x.......x...x..."}});
    Clip line = Bass(prog, 2, "R..xO.xR..RrO.xAR..xO.xR.RR.OxFA", kBass, bass, 26, 54);
    Clip comp = Chords(prog, 2, "..x.x..x.x..x.x.", ChordChannels(2), clav, 65, 36);
    Clip tune = Tune(Dorian(D), prog, 12, 62, 81, 0.6, kLead, lead, 44, 1501, true);
    // Beat and bass run 16 bars from bar 0. Clav and the 12-bar tune start at 4. All of them end
    // after bar 15, before the final hit at 16.
    s.Repeat(beat, 0, 16);
    s.Repeat(line, 0, 16);
    s.Repeat(comp, 4, 12);
    s.Place(tune, 4);
    Hit(s, 4, kCym, crash);
    Hit(s, 12, kCym, crash);
    Hit(s, 16, kCym, crash, 60);
    Hit(s, 16, kKick, kick, 64);
    Hit(s, 16, kBass, bass, 56, 0, 26);
    s.Place(Chords(prog, 1, "X---------------", ChordChannels(2), clav, 65, 44), 16);
    End(s, 16, 8, 16);
    return s;
}

// A quiet piano-and-strings ballad in C.
Song Lyhyt5() {
    // C major at 84 BPM. The sub bass uses 36, MIDI C2.
    Song s("lyhyt5", kChannels, 84);
    int piano = s.Add(Voice::Piano), strings = s.Add(Voice::Strings), bass = s.Add(Voice::BassSub);
    int bell = s.Add(Voice::Bell);
    ChordTrack prog{Progression("C G Am F C G F C"), 1};
    Clip arp = Arpeggio(prog, 8, {0, 1, 2, 3, 2, 1, 2, 1}, 2, kArp, piano, 48, 40);
    Clip pads = Chords(prog, 8, "H---------------", ChordChannels(4), strings, 64, 36);
    Clip line = Bass(prog, 8, "R---------------", kBass, bass, 36, 46);
    Clip tune = Tune(Major(C), prog, 8, 67, 84, 0.35, kLead, piano, 46, 1601);
    Clip bells = Tune(MajorPentatonic(C), prog, 8, 76, 91, 0.2, kExtra, bell, 30, 1602);
    // The eight-bar arpeggio starts two bars early, covering 0 to 7 as the intro. Pads, bass, tune
    // and bells run 2 to 9, so the last two bars have no arpeggio before the final chord at 10.
    s.Place(arp, 0);
    s.Place(pads, 2);
    s.Place(line, 2);
    s.Place(tune, 2);
    s.Place(bells, 2);
    s.Place(Chords(prog, 1, "X---------------", ChordChannels(4), strings, 64, 40), 10);
    s.Place(Arpeggio(prog, 1, {0, 1, 2, 3, 4, 5}, 2, kArp, piano, 48, 42), 10);
    s.Note(Row(10), kBass, 36, bass, 46);
    // 72 on the piano lead is C5.
    s.Note(Row(10), kLead, 72, piano, 46);
    End(s, 11, 0, 8);
    return s;
}

// Pairs an output file name with the function that builds that song.
struct Track {
    const char* file;
    Song (*make)();
};

// The twelve career tracks first, then lyhyt1 to lyhyt5. MakeMusic writes them in this order.
constexpr Track kTracks[] = {
    {"tekno1.mo3", Tekno1}, {"tekno2.mo3", Tekno2}, {"teema.mo3", Teema},   {"punk.mo3", Punk},
    {"poppis.mo3", Poppis}, {"ovela.mo3", Ovela},   {"metal.mo3", Metal},   {"hamy.mo3", Hamy},
    {"funk.mo3", Funk},     {"hidas.mo3", Hidas},   {"lyhyt.mo3", Lyhyt},   {"funk2.mo3", Funk2},
    {"lyhyt1.mo3", Lyhyt1}, {"lyhyt2.mo3", Lyhyt2}, {"lyhyt3.mo3", Lyhyt3}, {"lyhyt4.mo3", Lyhyt4},
    {"lyhyt5.mo3", Lyhyt5},
};

}  // namespace

// Writes every song into the Musa folder under gameDir. It returns true only when the folder could
// be made and every write succeeded.
bool MakeMusic(const std::filesystem::path& gameDir) {
    fs::path dir = gameDir / "Musa";
    // If the folder cannot be made, no song is built or written.
    if (!MakeFolder(dir)) return false;
    bool ok = true;
    // The write is on the left of &&, so one failed write does not stop the later ones. Each Song
    // is a temporary, built and destroyed within its own loop step.
    for (const Track& t : kTracks) ok = t.make().Write(dir / t.file) && ok;
    return ok;
}

}  // namespace assetgen
