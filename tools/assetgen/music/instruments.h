#pragma once
// The instruments of the game's tunes: drums, basses, keys, guitars, pads and
// leads, each rendered once as a sample the tracker modules carry.
#include <cstddef>

#include "common/synth_dsp.h"

namespace assetgen::synth {

enum class Voice {
    // drums (unpitched: played at C-4 they sound as recorded)
    KickPunchy, KickRock, KickSoft, Snare, SnareRock, SnareBrush, Clap, HatClosed, HatOpen,
    Crash, Ride, Tom, Shaker, Rim, Cowbell,
    // basses
    BassAcid, BassSub, BassPicked, BassSlap, BassSynth, BassUpright,
    // chords and keys
    PadSaw, PadWarm, Strings, EPiano, Piano, Organ, Clav, Stab, Bell,
    // guitars
    GuitarPower, GuitarMute, GuitarLead,
    // leads
    LeadSquare, LeadSaw, LeadFlute, Pluck, Brass, Chip,
};

struct Tone {
    Buffer data;
    double rate = 44100.0;
    double hz = 0.0;  // pitch of the recording; 0 for drums
    size_t loopStart = 0;
    size_t loopLength = 0;  // 0: one-shot
};

// Renders one instrument. Deterministic: the same voice gives the same sample.
Tone Render(Voice voice);

bool IsDrum(Voice voice);

}  // namespace assetgen::synth
