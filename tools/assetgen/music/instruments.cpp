/*
 * Renders each synth voice as a Tone: a float buffer at 44.1 kHz with the pitch it sounds at and,
 * for sustained voices, a loop region. Render picks one recipe per Voice and passes each a fixed
 * seed. Recipes go through one of two builders. OneShot samples a lambda for a set time, then
 * DC-blocks, normalises, trims and fades the result. Sustained renders an onset plus one span of
 * wavetable oscillators that holds only whole periods, shapes it, crossfades the loop and
 * normalises. The filters, RNGs and counters captured in the lambdas advance once per call, so
 * output depends on samples being rendered strictly in order.
 */
#include "music/instruments.h"

#include <functional>

namespace assetgen::synth {

namespace {

// Every time-to-sample conversion, filter setting and derived pitch below uses this rate.
constexpr double kSr = 44100.0;

// Truncates, so 0.45 s gives 19845 samples.
size_t Samples(double seconds) { return size_t(seconds * kSr); }

// Pitched material is built on exact periods so loops close without a seam:
// a span of 16800 samples holds exactly 100 periods of 262.5 Hz (near C4),
// 13500 samples hold 20 periods of 65.33 Hz (near C2).
constexpr int64_t kMidSpan = 16800;
// One mid period is 16800 / 100 = 168 samples, which Chip reuses.
constexpr int64_t kMidCycles = 100;
constexpr double kMidHz = kSr * kMidCycles / kMidSpan;  // 262.5
// One bass period is 13500 / 20 = 675 samples, which BassSub and the sine tables in BassSlap and
// BassUpright reuse.
constexpr int64_t kBassSpan = 13500;
constexpr int64_t kBassCycles = 20;
constexpr double kBassHz = kSr * kBassCycles / kBassSpan;  // 65.33

// An oscillator's pitch is cycles * kSr / span for the span it is summed over. For example, 200
// cycles over 2 * kMidSpan gives 262.5 Hz, and 201 gives about 263.8 Hz for detuning.
struct Osc {
    const WaveTable* table;
    int64_t cycles;  // per span
    double gain;
};

// Every oscillator in the list is read at a phase set by the sample index, its cycle count and the
// shared span, so none carries phase state between calls.
double SumOsc(const std::vector<Osc>& voices, int64_t i, int64_t span) {
    double s = 0;
    for (const Osc& o : voices) s += o.gain * o.table->At(ExactPhase(i, o.cycles, span));
    return s;
}

// A sustained tone: `attack` samples of onset, then one exactly periodic span
// that loops. `shape` gets the raw oscillator sum and the time in seconds and
// must settle to a fixed behaviour well before the loop starts.
Tone Sustained(double hz, int64_t span, const std::vector<Osc>& voices, size_t attack,
               const std::function<double(double, double)>& shape, size_t xfade = 1024) {
    Tone t;
    t.hz = hz;
    // The buffer holds the onset plus exactly one span. For BassSynth that is Samples(0.35) =
    // 15435 plus 27000 = 42435 samples.
    size_t total = attack + size_t(span);
    t.data.resize(total);
    // Time runs from sample 0 through the loop, so a sweeping filter inside `shape` keeps moving
    // into the looped part unless it has settled.
    for (size_t i = 0; i < total; ++i) t.data[i] = float(shape(SumOsc(voices, int64_t(i), span), double(i) / kSr));
    DcBlock(t.data, kSr, 10.0);
    FadeIn(t.data, 32);
    // The crossfade uses the loop start and length that are also stored below; Normalize follows
    // it, so the peak is set on the data as it will be played.
    CrossfadeLoop(t.data, attack, size_t(span), xfade);
    Normalize(t.data, 0.9);
    // The loop begins right after the onset and runs to the end of the buffer.
    t.loopStart = attack;
    t.loopLength = size_t(span);
    return t;
}

// A one-shot: rendered sample by sample, trimmed, faded and normalised.
Tone OneShot(double hz, double seconds, const std::function<double(size_t, double)>& fn) {
    Tone t;
    t.hz = hz;
    // Length is fixed up front; TrimTail may shorten it afterwards.
    size_t n = Samples(seconds);
    t.data.resize(n);
    for (size_t i = 0; i < n; ++i) t.data[i] = float(fn(i, double(i) / kSr));
    DcBlock(t.data, kSr, 10.0);
    // Normalising before the trim means the 0.0006 threshold is measured against a peak of 0.9,
    // whatever the raw level was.
    Normalize(t.data, 0.9);
    TrimTail(t.data, 0.0006f, Samples(0.01));
    // The fade is applied after the trim so it acts on the new end of the sound.
    FadeOut(t.data, Samples(0.004));
    return t;
}

// Rises linearly from 0 to 1 over `attack` seconds, then decays with time constant `decay`. At t =
// attack + decay the value is 1/e, about 0.37.
double Env(double t, double attack, double decay) {
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// --- drums ---------------------------------------------------------------

Tone Kick(double fStart, double fEnd, double sweep, double decay, double click, double drive, double seconds,
          uint64_t seed) {
    // Pitch glides from fStart toward fEnd with time constant `sweep`. For KickPunchy at 35 ms, f
    // = 48 + 122 / e ≈ 92.9 Hz.
    Rng rng(seed);
    Svf clickHp;
    clickHp.Set(kSr, 1500, 0.7);
    double phase = 0;
    // The RNG, filter and phase are captured by reference and updated in place. OneShot calls the
    // lambda before this function returns, so these locals are still alive.
    return OneShot(0, seconds, [=, &rng, &clickHp, &phase](size_t, double t) mutable {
        double f = fEnd + (fStart - fEnd) * std::exp(-t / sweep);
        // Phase is accumulated per sample rather than computed as f * t, so the sweeping pitch
        // stays continuous.
        phase += kTwoPi * f / kSr;
        double body = std::sin(phase) * Env(t, 0.0015, decay);
        double c = clickHp.Highpass(rng.Bipolar()) * std::exp(-t / 0.0012) +
                   0.6 * std::sin(kTwoPi * 1300 * t) * std::exp(-t / 0.004);
        double y = body + click * c;
        // Dividing by tanh(drive) maps y = 1 back to 1. With drive 1.6, tanh is 0.9217.
        return std::tanh(drive * y) / std::tanh(drive);
    });
}

Tone Snare(double bodyGain, double noiseDecay, double bright, uint64_t seed) {
    Rng rng(seed);
    Svf hp, lp;
    hp.Set(kSr, 1100, 0.7);
    lp.Set(kSr, 7000 + 3000 * bright, 0.7);
    return OneShot(0, 0.45, [=, &rng, &hp, &lp](size_t, double t) mutable {
        // Bend starts at 1.25 and falls to 1, so the 185 and 330 Hz body partials begin 25% sharp.
        double bend = 1.0 + 0.25 * std::exp(-t / 0.012);
        double body = (0.65 * std::sin(kTwoPi * 185 * bend * t) + 0.4 * std::sin(kTwoPi * 330 * bend * t)) *
                      Env(t, 0.001, 0.055);
        // The lowpass sits at 7000 + 3000 * bright: 8500 Hz for Snare (bright 0.5) and 10000 Hz
        // for SnareRock (bright 1).
        double noise = lp.Lowpass(hp.Highpass(rng.Bipolar())) * Env(t, 0.0015, noiseDecay);
        return std::tanh(1.6 * (bodyGain * body + 0.9 * noise));
    });
}

Tone Brush(uint64_t seed) {
    Rng rng(seed);
    Svf bp;
    bp.Set(kSr, 3500, 0.5);
    return OneShot(0, 0.35, [=, &rng, &bp](size_t, double t) mutable {
        // A squared rise over 12 ms, then a 90 ms decay. Both pieces equal 1 at 12 ms, so the
        // envelope has no step.
        double env = t < 0.012 ? (t / 0.012) * (t / 0.012) : std::exp(-(t - 0.012) / 0.09);
        return bp.Bandpass(rng.Bipolar()) * env;
    });
}

Tone Clap(uint64_t seed) {
    Rng rng(seed);
    Svf bp, hp;
    bp.Set(kSr, 1200, 1.1);
    hp.Set(kSr, 500, 0.7);
    return OneShot(0, 0.5, [=, &rng, &bp, &hp](size_t, double t) mutable {
        double env = 0;
        // Four short bursts at 0, 10, 21 and 31 ms, each decaying over 4.5 ms, imitate several
        // hands clapping.
        for (double at : {0.0, 0.010, 0.021, 0.031})
            if (t >= at) env += std::exp(-(t - at) / 0.0045);
        // A longer 120 ms tail starts with the last burst.
        if (t >= 0.031) env += 0.7 * std::exp(-(t - 0.031) / 0.12);
        return hp.Highpass(bp.Bandpass(rng.Bipolar())) * env;
    });
}

double Metal(double t, double scale) {
    // Six detuned square waves: a cymbal's clangorous partial cluster.
    static constexpr double kF[] = {205.3, 304.4, 369.6, 522.7, 540.0, 800.0};
    double s = 0;
    // The sign of each sine makes a square wave. `scale` shifts all six together: Hat uses 1.6,
    // Crash 2.3, Ride 2.7.
    for (double f : kF) s += std::sin(kTwoPi * f * scale * t) >= 0 ? 1.0 : -1.0;
    // Dividing the sum by 6 keeps the result in -1..1.
    return s / 6.0;
}

Tone Hat(double decay, double seconds, uint64_t seed) {
    Rng rng(seed);
    Svf bp, hp, hp2;
    bp.Set(kSr, 9500, 0.9);
    hp.Set(kSr, 7000, 0.7);
    hp2.Set(kSr, 8000, 0.7);
    return OneShot(0, seconds, [=, &rng, &bp, &hp, &hp2](size_t, double t) mutable {
        // The metallic cluster is narrowed by a 9.5 kHz bandpass and a 7 kHz highpass, then mixed
        // with separately highpassed noise.
        double m = hp.Highpass(bp.Bandpass(Metal(t, 1.6)));
        double n = hp2.Highpass(rng.Bipolar());
        return (0.8 * m + 0.45 * n) * Env(t, 0.0008, decay);
    });
}

Tone Crash(uint64_t seed) {
    Rng rng(seed);
    Svf hp, lp, hpm;
    hp.Set(kSr, 3800, 0.7);
    lp.Set(kSr, 13000, 0.7);
    hpm.Set(kSr, 5000, 0.7);
    return OneShot(0, 2.0, [=, &rng, &hp, &lp, &hpm](size_t, double t) mutable {
        double n = lp.Lowpass(hp.Highpass(rng.Bipolar()));
        double m = hpm.Highpass(Metal(t, 2.3));
        // A slow 0.55 s body scaled by 0.75, plus a 60 ms transient of 0.5. The peak passes 1 near
        // the start, which Normalize rescales anyway.
        double env = Env(t, 0.002, 0.55) * 0.75 + 0.5 * std::exp(-t / 0.06);
        return (n + 0.5 * m) * env;
    });
}

Tone Ride(uint64_t seed) {
    Rng rng(seed);
    Svf hp;
    hp.Set(kSr, 5000, 0.7);
    static constexpr double kPartials[] = {1.0, 1.47, 2.09, 2.56, 3.27, 4.1};
    return OneShot(0, 1.4, [=, &rng, &hp](size_t, double t) mutable {
        double ping = 0;
        // Six partials at non-integer multiples of 1180 Hz. Each has a phase offset of k radians
        // and amplitude 1 / (1 + 0.4k).
        for (size_t k = 0; k < 6; ++k) ping += std::sin(kTwoPi * 1180 * kPartials[k] * t + k) / (1.0 + 0.4 * k);
        ping *= 0.25 * Env(t, 0.001, 0.35);
        double wash = hp.Highpass(rng.Bipolar() + 0.6 * Metal(t, 2.7)) * Env(t, 0.001, 0.7) * 0.45;
        return ping + wash;
    });
}

Tone Tom(uint64_t seed) {
    Rng rng(seed);
    Svf lp;
    lp.Set(kSr, 2500, 0.7);
    double phase = 0;
    return OneShot(0, 0.7, [=, &rng, &lp, &phase](size_t, double t) mutable {
        // Pitch starts at 1.45 * 120 = 174 Hz and falls to 120 Hz with a 50 ms time constant. The
        // phase is accumulated so the glide stays smooth.
        phase += kTwoPi * 120 * (1.0 + 0.45 * std::exp(-t / 0.05)) / kSr;
        double body = std::sin(phase) * Env(t, 0.001, 0.26);
        double hit = lp.Lowpass(rng.Bipolar()) * std::exp(-t / 0.012) * 0.35;
        return std::tanh(1.4 * (body + hit));
    });
}

Tone Shaker(uint64_t seed) {
    Rng rng(seed);
    Svf bp;
    bp.Set(kSr, 6500, 1.4);
    return OneShot(0, 0.2, [=, &rng, &bp](size_t, double t) mutable {
        // The same envelope shape as Brush, with a 14 ms rise and a 45 ms decay.
        double env = t < 0.014 ? (t / 0.014) * (t / 0.014) : std::exp(-(t - 0.014) / 0.045);
        return bp.Bandpass(rng.Bipolar()) * env;
    });
}

Tone Rim(uint64_t seed) {
    Rng rng(seed);
    Svf hp;
    hp.Set(kSr, 2000, 0.7);
    return OneShot(0, 0.12, [=, &rng, &hp](size_t, double t) mutable {
        // Two tones at 1700 and 820 Hz decay over 12 ms; highpassed noise over 4 ms gives the
        // click.
        double tone = (std::sin(kTwoPi * 1700 * t) + 0.7 * std::sin(kTwoPi * 820 * t)) * std::exp(-t / 0.012);
        return tone + hp.Highpass(rng.Bipolar()) * std::exp(-t / 0.004) * 0.8;
    });
}

Tone Cowbell() {
    Svf bp;
    bp.Set(kSr, 1100, 0.9);
    return OneShot(0, 0.4, [=, &bp](size_t, double t) mutable {
        // Two square waves at 562 and 845 Hz sum to the range -2..2 before the 1100 Hz bandpass.
        // There is no noise, so no seed is needed.
        double sq = (std::sin(kTwoPi * 562 * t) >= 0 ? 1.0 : -1.0) + (std::sin(kTwoPi * 845 * t) >= 0 ? 1.0 : -1.0);
        double env = 0.65 * Env(t, 0.001, 0.09) + 0.35 * std::exp(-t / 0.012);
        return bp.Bandpass(sq) * env;
    });
}

// --- basses --------------------------------------------------------------

const WaveTable& SawTable(int harmonics) {
    // The three tables are function statics, built once on first use and shared by every recipe.
    // The returned references stay valid for the rest of the program.
    static const WaveTable saw40 = WaveTable::Saw(40);
    static const WaveTable saw80 = WaveTable::Saw(80);
    static const WaveTable saw160 = WaveTable::Saw(160);
    // The request rounds up to 40, 80 or 160 harmonics; anything above 80 gets the 160 table.
    return harmonics <= 40 ? saw40 : harmonics <= 80 ? saw80 : saw160;
}

Tone BassAcid() {
    const WaveTable& saw = SawTable(160);
    Svf lp;
    // The filter is copied into the lambda and retuned every sample. Cutoff falls from 2770 Hz
    // toward 170 Hz with an 85 ms constant, and the resonance is 6.5.
    return OneShot(kBassHz, 0.45, [&, lp](size_t i, double t) mutable {
        lp.Set(kSr, 170 + 2600 * std::exp(-t / 0.085), 6.5);
        double y = lp.Lowpass(saw.At(ExactPhase(int64_t(i), kBassCycles, kBassSpan)));
        double env = t < 0.003 ? t / 0.003 : std::exp(-(t - 0.003) / 0.6);
        // A linear fade from 0.38 s reaches zero at 0.45 s, exactly where the 0.45 s buffer ends.
        if (t > 0.38) env *= std::max(0.0, 1.0 - (t - 0.38) / 0.07);
        return std::tanh(2.2 * y) * env;
    });
}

Tone BassSub() {
    static const WaveTable sub = WaveTable::FromHarmonics({1.0, 0.22, 0.08, 0.03});
    // 4 cycles over 2700 samples is 65.33 Hz, the same as kBassHz. The onset is also 2700 samples,
    // and the loop crossfade is only 256.
    std::vector<Osc> v{{&sub, 4, 1.0}};  // four 675-sample periods
    return Sustained(kBassHz, 4 * 675, v, 4 * 675, [](double x, double) { return std::tanh(1.3 * x); }, 256);
}

Tone BassPicked(uint64_t seed) {
    static const WaveTable square = WaveTable::Square(80, 0.3);
    const WaveTable& saw = SawTable(80);
    // 40 and 41 cycles over 27000 samples give 65.33 and 66.97 Hz, so the two saws beat against
    // each other. The square sits on the fundamental.
    std::vector<Osc> v{{&saw, 2 * kBassCycles, 0.55}, {&saw, 2 * kBassCycles + 1, 0.35}, {&square, 2 * kBassCycles, 0.4}};
    Rng rng(seed);
    Svf lp, pick;
    pick.Set(kSr, 2500, 1.0);
    return Sustained(kBassHz, 2 * kBassSpan, v, Samples(0.45), [&, lp, pick](double x, double t) mutable {
        lp.Set(kSr, 650 + 2600 * std::exp(-t / 0.07), 0.9);
        // A 2.5 kHz noise burst decaying over 6 ms adds the pick attack.
        double p = pick.Bandpass(rng.Bipolar()) * std::exp(-t / 0.006) * 0.5;
        return std::tanh(1.4 * (lp.Lowpass(x) + p));
    });
}

Tone BassSlap(uint64_t seed) {
    Rng rng(seed);
    Svf lp;
    lp.Set(kSr, 900, 0.7);
    std::vector<float> sine(675);
    // One 675-sample sine period is exactly one kBassHz cycle. Reading it at (n * i) % 675 gives
    // exact harmonic n without a phase accumulator.
    for (int i = 0; i < 675; ++i) sine[size_t(i)] = float(std::sin(kTwoPi * i / 675.0));
    return OneShot(kBassHz, 1.3, [&, lp](size_t i, double t) mutable {
        double s = 0;
        double pop = 1.0 + 2.5 * std::exp(-t / 0.012);
        // 12000 / 65.33 is about 183, so with these numbers the limit of 40 harmonics is the one
        // that applies.
        for (int n = 1; n <= 40 && n * kBassHz < 12000; ++n) {
            double a = n == 1 ? 1.0 : 0.85 / std::pow(n, 0.75);
            double rate = 1.1 + 0.9 * n;
            // Harmonics above the second are boosted by `pop`, which starts at 3.5 and settles to
            // 1 with a 12 ms constant.
            if (n > 2) a *= pop;
            // Higher harmonics die faster: the decay rate is 1.1 + 0.9n per second.
            s += a * std::exp(-t * rate) * sine[size_t((int64_t(n) * int64_t(i)) % 675)];
        }
        double thump = lp.Lowpass(rng.Bipolar()) * std::exp(-t / 0.01) * 0.6;
        return std::tanh(1.2 * (0.5 * s + thump)) * (t < 0.002 ? t / 0.002 : 1.0);
    });
}

Tone BassSynth() {
    static const WaveTable square = WaveTable::Square(80, 0.5);
    const WaveTable& saw = SawTable(80);
    // The saws run at 40 and 41 cycles over 27000 samples. The square's 20 cycles over the same
    // span give 32.67 Hz, an octave below.
    std::vector<Osc> v{{&saw, 2 * kBassCycles, 0.45}, {&saw, 2 * kBassCycles + 1, 0.45}, {&square, kBassCycles, 0.35}};
    Svf lp;
    return Sustained(kBassHz, 2 * kBassSpan, v, Samples(0.35), [lp](double x, double t) mutable {
        lp.Set(kSr, 750 + 1800 * std::exp(-t / 0.05), 1.4);
        return std::tanh(1.5 * lp.Lowpass(x));
    });
}

Tone BassUpright(uint64_t seed) {
    Rng rng(seed);
    Svf lp;
    lp.Set(kSr, 320, 0.7);
    std::vector<float> sine(675);
    for (int i = 0; i < 675; ++i) sine[size_t(i)] = float(std::sin(kTwoPi * i / 675.0));
    return OneShot(kBassHz, 1.2, [&, lp](size_t i, double t) mutable {
        double s = 0;
        for (int n = 1; n <= 24; ++n) {
            double a = 1.0 / std::pow(n, 1.5);
            // The amplitude 1 / n^1.5 and the decay rate 2.2 + 2.6n per second make the upper
            // harmonics fade quickly.
            s += a * std::exp(-t * (2.2 + 2.6 * n)) * sine[size_t((int64_t(n) * int64_t(i)) % 675)];
        }
        double thump = lp.Lowpass(rng.Bipolar()) * std::exp(-t / 0.02) * 1.2;
        return (s + thump) * (t < 0.004 ? t / 0.004 : 1.0);
    });
}

// --- chords and keys -----------------------------------------------------

Tone PadSaw() {
    const WaveTable& saw = SawTable(80);
    // Over 16800 samples, 99, 100 and 101 cycles give 259.9, 262.5 and 265.1 Hz; 50 cycles adds
    // the octave below at 131.25 Hz.
    std::vector<Osc> v{{&saw, 99, 0.33}, {&saw, 100, 0.33}, {&saw, 101, 0.33}, {&saw, 50, 0.25}};
    Svf lp;
    lp.Set(kSr, 2100, 0.8);
    return Sustained(kMidHz, kMidSpan, v, Samples(0.12), [lp](double x, double) mutable {
        return std::tanh(1.2 * lp.Lowpass(x));
    });
}

Tone PadWarm() {
    static const WaveTable tri = WaveTable::Triangle(40);
    static const WaveTable sine = WaveTable::FromHarmonics({1.0});
    const WaveTable& saw = SawTable(40);
    // Over the doubled span, the 199 and 201 cycle triangles sit either side of 262.5 Hz, the saw
    // is on it, and the sine at 400 cycles is an octave above.
    std::vector<Osc> v{{&tri, 199, 0.45}, {&tri, 201, 0.45}, {&saw, 200, 0.3}, {&sine, 400, 0.08}};
    Svf lp;
    lp.Set(kSr, 1200, 0.7);
    return Sustained(kMidHz, 2 * kMidSpan, v, Samples(0.12), [lp](double x, double) mutable { return lp.Lowpass(x); });
}

Tone Strings() {
    const WaveTable& saw = SawTable(80);
    // Five saws at 198 to 202 cycles over 33600 samples are spaced about 1.3 Hz apart, which gives
    // an ensemble spread.
    std::vector<Osc> v{{&saw, 198, 0.2}, {&saw, 199, 0.2}, {&saw, 200, 0.2}, {&saw, 201, 0.2}, {&saw, 202, 0.2}};
    Svf lp, hp, body;
    lp.Set(kSr, 3300, 0.7);
    hp.Set(kSr, 220, 0.7);
    body.Set(kSr, 1100, 1.2);
    return Sustained(kMidHz, 2 * kMidSpan, v, Samples(0.12), [lp, hp, body](double x, double) mutable {
        double y = hp.Highpass(lp.Lowpass(x));
        return y + 0.4 * body.Bandpass(y);
    });
}

Tone EPiano() {
    return OneShot(kMidHz, 2.4, [](size_t, double t) {
        double f = kMidHz;
        // The modulation index falls from 1.95 toward 0.25 with a 0.45 s constant, so the tone
        // brightens at the attack and mellows as it sustains.
        double index = 1.7 * std::exp(-t / 0.45) + 0.25;
        double y = std::sin(kTwoPi * f * t + index * std::sin(kTwoPi * f * t));
        // A tine partial at 14 * 262.5 = 3675 Hz lasts about 30 ms.
        double tine = 0.18 * std::sin(kTwoPi * 14.0 * f * t) * std::exp(-t / 0.03);
        double env = (t < 0.002 ? t / 0.002 : 1.0) * (0.55 * std::exp(-t / 0.35) + 0.45 * std::exp(-t / 1.7));
        return (y + tine) * env;
    });
}

Tone Piano(uint64_t seed) {
    Rng rng(seed);
    Svf lp;
    lp.Set(kSr, 2200, 0.7);
    struct Partial { double f, a, tau; };
    std::vector<Partial> parts;
    for (int n = 1; n <= 30; ++n) {
        // Partials are stretched by sqrt(1 + 0.00035 n^2). At n = 30 that is 1.147, giving about
        // 9030 Hz, so with these constants all 30 partials stay under the 15 kHz break.
        double fn = n * kMidHz * std::sqrt(1.0 + 0.00035 * n * n);
        if (fn > 15000) break;
        double a = (std::fabs(std::sin(kPi * n / 7.3)) + 0.12) / std::pow(n, 1.05);
        // Decay time is 3.2 / (1 + 0.32n), so the fundamental rings for about 2.42 s and higher
        // partials die sooner.
        parts.push_back({fn, a, 3.2 / (1.0 + 0.32 * n)});
    }
    return OneShot(kMidHz, 3.2, [&, lp, parts](size_t, double t) mutable {
        double s = 0;
        for (const Partial& p : parts) {
            double env = 0.55 * std::exp(-t / (0.22 * p.tau)) + 0.45 * std::exp(-t / p.tau);
            // Two strings per key, a hair apart, give the slow beating.
            s += p.a * env * (std::sin(kTwoPi * p.f * 0.9993 * t) + std::sin(kTwoPi * p.f * 1.0007 * t + 0.4)) * 0.5;
        }
        double hammer = lp.Lowpass(rng.Bipolar()) * std::exp(-t / 0.006) * 0.5;
        return (s + hammer) * (t < 0.0015 ? t / 0.0015 : 1.0);
    });
}

Tone Organ(uint64_t seed) {
    // Drawbar mix on a 131.25 Hz base, heard at 262.5 Hz (the 8' rank).
    static const WaveTable drawbars = WaveTable::FromHarmonics(
        {0.45, 1.0, 0.55, 0.6, 0, 0.35, 0, 0.35, 0, 0.12, 0, 0.15, 0, 0, 0, 0.12});
    // 100 cycles over 2 * kMidSpan gives the 131.25 Hz base, and its second harmonic lands on
    // kMidHz.
    std::vector<Osc> v{{&drawbars, 100, 1.0}};
    Rng rng(seed);
    Svf hp;
    hp.Set(kSr, 2500, 0.7);
    constexpr int64_t span = 2 * kMidSpan;
    size_t attack = Samples(0.6);
    int64_t counter = 0;
    return Sustained(kMidHz, span, v, attack, [&, hp, counter](double x, double t) mutable {
        // `shape` receives only the time, so this by-value counter recovers the sample index. It
        // matches the index because Sustained calls `shape` once per sample, in order.
        int64_t i = counter++;
        // Tremolo at 5 cycles per span is 6.56 Hz. Percussion at 300 cycles is 393.75 Hz, the
        // base's third harmonic, and decays over 100 ms.
        double trem = 1.0 + 0.1 * std::sin(kTwoPi * ExactPhase(i, 5, span));
        double perc = 0.5 * std::exp(-t / 0.1) * std::sin(kTwoPi * ExactPhase(i, 300, span));
        double click = hp.Highpass(rng.Bipolar()) * std::exp(-t / 0.003) * 0.4;
        return std::tanh(1.1 * (x * trem + perc + click));
    }, 2048);
}

Tone Clav() {
    static const WaveTable pulse = WaveTable::Square(60, 0.22);
    Svf lp, hp;
    hp.Set(kSr, 260, 0.7);
    return OneShot(kMidHz, 0.8, [&, lp, hp](size_t i, double t) mutable {
        lp.Set(kSr, 1300 + 5200 * std::exp(-t / 0.06), 2.6);
        // The pulse plays at kMidHz through a lowpass that falls from 6500 toward 1300 Hz with
        // resonance 2.6, then a 260 Hz highpass.
        double y = hp.Highpass(lp.Lowpass(pulse.At(ExactPhase(int64_t(i), kMidCycles, kMidSpan))));
        return y * (t < 0.001 ? t / 0.001 : std::exp(-(t - 0.001) / 0.28));
    });
}

Tone Stab() {
    // A minor-seventh chord in just intonation: 1, 6/5, 3/2, 9/5 keep one common period.
    const WaveTable& saw = SawTable(80);
    std::vector<Osc> v{{&saw, 100, 0.35}, {&saw, 120, 0.3}, {&saw, 150, 0.3}, {&saw, 180, 0.25}, {&saw, 200, 0.15}};
    Svf lp;
    return OneShot(kMidHz, 0.7, [&, lp, v](size_t i, double t) mutable {
        // The cutoff sweeps from 5450 Hz down toward 650 Hz with an 80 ms constant, giving the
        // stab its bite.
        lp.Set(kSr, 650 + 4800 * std::exp(-t / 0.08), 2.0);
        double x = SumOsc(v, int64_t(i), kMidSpan);
        return std::tanh(1.3 * lp.Lowpass(x)) * (t < 0.002 ? t / 0.002 : std::exp(-(t - 0.002) / 0.3));
    });
}

Tone Bell() {
    return OneShot(kMidHz, 2.4, [](size_t, double t) {
        double f = kMidHz;
        double index = 2.2 * std::exp(-t / 0.5);
        // The modulator runs at 3.5 times the carrier with an index falling from 2.2. The 2.76 f
        // partial adds a further inharmonic ring.
        double y = std::sin(kTwoPi * f * t + index * std::sin(kTwoPi * 3.5 * f * t));
        double glock = 0.22 * std::sin(kTwoPi * 2.76 * f * t) * std::exp(-t / 0.35);
        return (y + glock) * (t < 0.001 ? t / 0.001 : std::exp(-t / 1.0));
    });
}

// --- guitars -------------------------------------------------------------

// Root, fifth and octave on a 110.25 Hz base; the second root string sits a
// few cents off so the chord breathes.
constexpr int64_t kGtrSpan = 48000;
constexpr int64_t kGtrCycles = 120;
// 48000 samples hold 120 periods, which is 110.25 Hz with 400 samples per period.
constexpr double kGtrHz = kSr * kGtrCycles / kGtrSpan;

double Amp(double x, double gain) {
    double y = std::tanh(gain * x);
    // The 0.25 bias makes the second stage asymmetric. Subtracting tanh(0.25) keeps Amp(0) = 0, so
    // silence stays silent.
    return std::tanh(1.6 * y + 0.25) - std::tanh(0.25);
}

Tone GuitarPower() {
    const WaveTable& saw = SawTable(80);
    // 120 and 121 cycles put the two roots about 14 cents apart. 180 cycles is the fifth (3/2) and
    // 240 the octave.
    std::vector<Osc> v{{&saw, kGtrCycles, 0.5},
                       {&saw, kGtrCycles + 1, 0.4},
                       {&saw, kGtrCycles * 3 / 2, 0.45},
                       {&saw, kGtrCycles * 2, 0.2}};
    Svf hp, cab1, cab2, lowcut, mid;
    hp.Set(kSr, 130, 0.7);
    cab1.Set(kSr, 3600, 0.9);
    cab2.Set(kSr, 5200, 0.6);
    lowcut.Set(kSr, 85, 0.7);
    mid.Set(kSr, 900, 1.0);
    return Sustained(kGtrHz, kGtrSpan, v, Samples(0.25), [hp, cab1, cab2, lowcut, mid](double x, double t) mutable {
        // Drive starts at 13.5 and settles to 9 with a 40 ms constant, so the attack is harder.
        double drive = 9.0 * (1.0 + 0.5 * std::exp(-t / 0.04));
        double y = Amp(hp.Highpass(x), drive);
        y = cab2.Lowpass(cab1.Lowpass(y));
        y -= 0.35 * mid.Bandpass(y);  // the scooped middle of a heavy amp
        return lowcut.Highpass(y);
    }, 2048);
}

Tone GuitarMute() {
    const WaveTable& saw = SawTable(80);
    std::vector<Osc> v{{&saw, kGtrCycles, 0.6}, {&saw, kGtrCycles * 3 / 2, 0.45}};
    Svf hp, pre, cab, lowcut;
    hp.Set(kSr, 110, 0.7);
    pre.Set(kSr, 1100, 0.7);
    cab.Set(kSr, 2600, 0.8);
    lowcut.Set(kSr, 70, 0.7);
    return OneShot(kGtrHz, 0.4, [&, v, hp, pre, cab, lowcut](size_t i, double t) mutable {
        // The note envelope is applied before the amp, so the distortion follows the decaying
        // input. The 0.14 s decay afterwards shortens the output further.
        double x = SumOsc(v, int64_t(i), kGtrSpan) * (t < 0.002 ? t / 0.002 : std::exp(-(t - 0.002) / 0.05));
        double y = Amp(pre.Lowpass(hp.Highpass(x)), 14.0);
        return lowcut.Highpass(cab.Lowpass(y)) * std::exp(-t / 0.14);
    });
}

Tone GuitarLead() {
    static const WaveTable square = WaveTable::Square(80, 0.5);
    const WaveTable& saw = SawTable(80);
    constexpr int64_t span = 24000;
    std::vector<Osc> v{{&saw, 120, 0.6}, {&square, 120, 0.3}};
    Svf hp, cab, lowcut;
    hp.Set(kSr, 200, 0.7);
    cab.Set(kSr, 3400, 0.9);
    lowcut.Set(kSr, 150, 0.7);
    // 120 cycles over 24000 samples is 220.5 Hz, an octave above kGtrHz.
    return Sustained(kSr * 120 / span, span, v, Samples(0.2), [hp, cab, lowcut](double x, double) mutable {
        return lowcut.Highpass(cab.Lowpass(Amp(hp.Highpass(x), 12.0)));
    });
}

// --- leads ---------------------------------------------------------------

Tone LeadSquare() {
    static const WaveTable square = WaveTable::Square(60, 0.5);
    // Over 33600 samples, 200 and 201 cycles give 262.5 and about 263.8 Hz, a slow beating pair.
    std::vector<Osc> v{{&square, 200, 0.55}, {&square, 201, 0.35}};
    Svf lp;
    lp.Set(kSr, 4200, 0.7);
    return Sustained(kMidHz, 2 * kMidSpan, v, Samples(0.08), [lp](double x, double) mutable { return lp.Lowpass(x); });
}

Tone LeadSaw() {
    const WaveTable& saw = SawTable(60);
    // Three saws spread by one cycle around 200, plus an octave at 400 cycles.
    std::vector<Osc> v{{&saw, 199, 0.3}, {&saw, 200, 0.4}, {&saw, 201, 0.3}, {&saw, 400, 0.12}};
    Svf lp;
    lp.Set(kSr, 5200, 1.0);
    return Sustained(kMidHz, 2 * kMidSpan, v, Samples(0.08), [lp](double x, double) mutable {
        return std::tanh(1.2 * lp.Lowpass(x));
    });
}

Tone LeadFlute(uint64_t seed) {
    static const WaveTable body = WaveTable::FromHarmonics({1.0, 0.14, 0.07, 0.025});
    std::vector<Osc> v{{&body, 200, 1.0}};
    Rng rng(seed);
    Svf breath, air;
    // The breath band centres on 525 Hz, twice kMidHz, with a narrow Q of 3.
    breath.Set(kSr, 2 * kMidHz, 3.0);
    air.Set(kSr, 6000, 0.7);
    return Sustained(kMidHz, 2 * kMidSpan, v, Samples(0.15), [&, breath, air](double x, double t) mutable {
        double n = rng.Bipolar();
        // The chiff starts at 0.27 and settles to a floor of 0.05 by the loop, so some breath
        // noise stays in the sustain.
        double chiff = 0.22 * std::exp(-t / 0.05) + 0.05;
        return x + chiff * breath.Bandpass(n) + 0.02 * air.Highpass(n);
    }, 4096);
}

Tone Pluck() {
    static const WaveTable square = WaveTable::Square(60, 0.5);
    const WaveTable& saw = SawTable(60);
    // The square at 200 cycles over kMidSpan sounds an octave above the saw.
    std::vector<Osc> v{{&saw, 100, 0.6}, {&square, 200, 0.25}};
    Svf lp;
    return OneShot(kMidHz, 0.7, [&, lp, v](size_t i, double t) mutable {
        lp.Set(kSr, 450 + 5500 * std::exp(-t / 0.09), 1.6);
        double x = SumOsc(v, int64_t(i), kMidSpan);
        return lp.Lowpass(x) * (t < 0.002 ? t / 0.002 : std::exp(-(t - 0.002) / 0.22));
    });
}

Tone Brass() {
    static const WaveTable square = WaveTable::Square(60, 0.5);
    const WaveTable& saw = SawTable(60);
    std::vector<Osc> v{{&saw, 99, 0.3}, {&saw, 100, 0.35}, {&saw, 101, 0.3}, {&square, 100, 0.15}};
    Svf lp;
    return Sustained(kMidHz, kMidSpan, v, Samples(0.3), [lp](double x, double t) mutable {
        // The cutoff rises linearly from 300 to 3700 Hz over 50 ms, then relaxes toward 2000 Hz.
        // Both pieces give 3700 at 0.05 s, so the filter moves without a jump.
        double cutoff = t < 0.05 ? 300 + 3400 * (t / 0.05) : 2000 + 1700 * std::exp(-(t - 0.05) / 0.05);
        lp.Set(kSr, cutoff, 1.1);
        return std::tanh(1.5 * lp.Lowpass(x));
    });
}

Tone Chip() {
    static const WaveTable pulse = WaveTable::Square(48, 0.25);
    // 8 cycles over 1344 samples is 262.5 Hz. The onset is also one span, and `shape` passes the
    // oscillator through unchanged.
    std::vector<Osc> v{{&pulse, 8, 1.0}};  // eight 168-sample periods
    return Sustained(kMidHz, 8 * 168, v, 8 * 168, [](double x, double) { return x; }, 128);
}

}  // namespace

// Relies on enum order: every Voice declared at or before Cowbell counts as a drum.
bool IsDrum(Voice voice) { return int(voice) <= int(Voice::Cowbell); }

// Each call renders the tone afresh from the fixed parameters and seed listed for that voice.
Tone Render(Voice voice) {
    switch (voice) {
    case Voice::KickPunchy: return Kick(170, 48, 0.035, 0.3, 0.4, 1.6, 0.55, 11);
    case Voice::KickRock: return Kick(140, 57, 0.024, 0.19, 0.8, 2.0, 0.42, 12);
    case Voice::KickSoft: return Kick(110, 52, 0.03, 0.22, 0.15, 1.1, 0.45, 13);
    case Voice::Snare: return Snare(0.55, 0.12, 0.5, 21);
    case Voice::SnareRock: return Snare(0.8, 0.2, 1.0, 22);
    case Voice::SnareBrush: return Brush(23);
    case Voice::Clap: return Clap(24);
    case Voice::HatClosed: return Hat(0.035, 0.15, 31);
    case Voice::HatOpen: return Hat(0.3, 0.9, 32);
    case Voice::Crash: return Crash(33);
    case Voice::Ride: return Ride(34);
    case Voice::Tom: return Tom(35);
    case Voice::Shaker: return Shaker(36);
    case Voice::Rim: return Rim(37);
    case Voice::Cowbell: return Cowbell();
    case Voice::BassAcid: return BassAcid();
    case Voice::BassSub: return BassSub();
    case Voice::BassPicked: return BassPicked(41);
    case Voice::BassSlap: return BassSlap(42);
    case Voice::BassSynth: return BassSynth();
    case Voice::BassUpright: return BassUpright(43);
    case Voice::PadSaw: return PadSaw();
    case Voice::PadWarm: return PadWarm();
    case Voice::Strings: return Strings();
    case Voice::EPiano: return EPiano();
    case Voice::Piano: return Piano(51);
    case Voice::Organ: return Organ(52);
    case Voice::Clav: return Clav();
    case Voice::Stab: return Stab();
    case Voice::Bell: return Bell();
    case Voice::GuitarPower: return GuitarPower();
    case Voice::GuitarMute: return GuitarMute();
    case Voice::GuitarLead: return GuitarLead();
    case Voice::LeadSquare: return LeadSquare();
    case Voice::LeadSaw: return LeadSaw();
    case Voice::LeadFlute: return LeadFlute(61);
    case Voice::Pluck: return Pluck();
    case Voice::Brass: return Brass();
    case Voice::Chip: return Chip();
    }
    // A Voice value outside the listed cases yields a default-constructed, empty Tone.
    return {};
}

}  // namespace assetgen::synth
