// The game's sound effects: menu clicks and the cash register for the start
// screen, and the race's lights, tyres, crowd, mishaps, turbo and engines.
// Everything is 16-bit mono 44.1 kHz WAV, synthesised here.
#include <cstdio>
#include <fstream>
#include <functional>

#include "common/assetgen.h"
#include "common/synth_dsp.h"

namespace assetgen {

namespace {

namespace fs = std::filesystem;
using namespace synth;

// Sample rate behind every time-to-sample conversion here; WriteWav writes 44100 as a literal, so
// changing this alone would make rendered timing disagree with the file header.
constexpr double kSr = 44100.0;

// Truncates toward zero: 0.045 s gives 1984.5, so 1984 samples.
size_t Samples(double seconds) { return size_t(seconds * kSr); }

// Builds the whole file in memory (a 44-byte header plus 2 bytes per sample) before opening it,
// and reports failure with the path on stderr.
bool WriteWav(const fs::path& file, const Buffer& b) {
    std::vector<uint8_t> out;
    // Low byte first, the little-endian order RIFF needs; u32 reuses it as two halves.
    auto u16 = [&](unsigned v) { out.push_back(uint8_t(v)); out.push_back(uint8_t(v >> 8)); };
    auto u32 = [&](uint32_t v) { u16(v & 0xFFFF); u16(v >> 16); };
    auto tag = [&](const char* t) { for (int k = 0; k < 4; ++k) out.push_back(uint8_t(t[k])); };
    // Two bytes per 16-bit sample: a 1.5 s buffer of 66150 samples gives 132300 bytes.
    uint32_t dataBytes = uint32_t(b.size() * 2);
    tag("RIFF");
    // Counts everything after this field: 4 bytes of "WAVE", 24 of the fmt chunk with its header,
    // 8 of the data header, then the samples.
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    // A plain PCM fmt chunk body is 16 bytes.
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(44100);
    // Byte rate is samples per second times 2 bytes per mono frame; block align and bit depth
    // follow.
    u32(44100 * 2);
    u16(2);
    u16(16);
    tag("data");
    u32(dataBytes);
    // Scaling by 32767 with clamping maps -1 and +1 symmetrically and saturates overshoot instead
    // of wrapping: 1.2 rounds to 39320 and clamps to 32767. The int16-to-uint16 cast keeps the
    // two's-complement bits for u16.
    for (float v : b) u16(uint16_t(int16_t(std::clamp(std::lround(double(v) * 32767.0), -32767L, 32767L))));
    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
    f.close();
    // Checked after close so a failed flush is caught as well as a failed write.
    if (!f) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", file.string().c_str());
        return false;
    }
    return true;
}

// Calls fn once per sample, in order from t = 0, so lambdas may keep running state (phases,
// filters, indexes) that advances one step per call.
Buffer Render(double seconds, const std::function<double(double)>& fn) {
    Buffer b(Samples(seconds));
    for (size_t i = 0; i < b.size(); ++i) b[i] = float(fn(double(i) / kSr));
    return b;
}

// Every effect ends the same way: no offset, no step at either end, a set peak.
Buffer Finish(Buffer b, double peak, double fadeInSeconds = 0.0005, double fadeOutSeconds = 0.005) {
    // Offset goes first so it does not count toward the peak that Normalize sets.
    DcBlock(b, kSr, 20.0);
    Normalize(b, peak);
    // With the defaults, the fade-in covers 22 samples and the fade-out 220; the fades come after
    // Normalize, so they only lower samples near the ends.
    FadeIn(b, Samples(fadeInSeconds));
    FadeOut(b, Samples(fadeOutSeconds));
    return b;
}

// Zero before t = 0, so shifted events such as Decay(t - 0.013, ...) stay silent until their
// start; at t = tau it has fallen to about 37%.
double Decay(double t, double tau) { return t < 0 ? 0.0 : std::exp(-t / tau); }

// Linear rise to 1 over attack, then exponential fall from 1, continuous at the joint: with attack
// 0.001 and tau 0.03, t = 0.0005 gives 0.5 and t = 0.031 gives about 0.37.
double Ramp(double t, double attack, double tau) {
    if (t < 0) return 0.0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / tau);
}

// A struck piece of metal: inharmonic partials that die away, the high ones first.
double Clank(double t, double base, const std::vector<double>& ratios, double tau) {
    // Silent before the strike, so callers delay a clank by passing t minus its start time.
    if (t < 0) return 0.0;
    double s = 0;
    // Partial k sounds at base times ratios[k], starts at phase k radians, decays with time
    // constant tau / (1 + 0.8k) and has weight 1 / (1 + 0.5k); for k = 2 that is tau / 2.6 at half
    // strength.
    for (size_t k = 0; k < ratios.size(); ++k)
        s += std::sin(kTwoPi * base * ratios[k] * t + double(k)) * std::exp(-t * (1.0 + k * 0.8) / tau) / (1.0 + 0.5 * k);
    return s;
}

// --- start-screen sounds -----------------------------------------------------------

Buffer Click1() {
    // A fixed seed per effect makes every build produce identical files.
    Rng rng(101);
    Svf hp;
    hp.Set(kSr, 3000, 0.7);
    // 45 ms long, finished to peak 0.7 with a 0.2 ms fade-in and an 8 ms fade-out.
    return Finish(Render(0.045, [&](double t) {
        return 0.6 * std::sin(kTwoPi * 2200 * t) * Decay(t, 0.006) + 0.3 * std::sin(kTwoPi * 1150 * t) * Decay(t, 0.01) +
               0.5 * hp.Highpass(rng.Bipolar()) * Decay(t, 0.0015);
    }), 0.7, 0.0002, 0.008);
}

Buffer Click2() {
    // A lighter two-part "ti-tick" for lists and panels.
    Rng rng(102);
    Svf hp;
    hp.Set(kSr, 4000, 0.7);
    return Finish(Render(0.06, [&](double t) {
        double first = 0.6 * std::sin(kTwoPi * 3000 * t) * Decay(t, 0.004) + 0.4 * hp.Highpass(rng.Bipolar()) * Decay(t, 0.001);
        // The second tick starts at 13 ms; until then Decay returns 0, which mutes this term even
        // though its sine argument is negative.
        double second = 0.45 * std::sin(kTwoPi * 1800 * (t - 0.013)) * Decay(t - 0.013, 0.006);
        return first + second;
    }), 0.6, 0.0002, 0.01);
}

Buffer Click3() {
    // Chunkier: a low thump under a wooden clack.
    Rng rng(103);
    Svf bp, hp;
    bp.Set(kSr, 1500, 1.5);
    hp.Set(kSr, 2500, 0.7);
    // Phase is accumulated per sample rather than computed from t because the frequency changes,
    // and summing keeps the sweep continuous.
    double phase = 0;
    return Finish(Render(0.11, [&](double t) {
        // Pitch starts at 300 Hz and falls toward 140 Hz with a 15 ms time constant.
        phase += kTwoPi * (140 + 160 * Decay(t, 0.015)) / kSr;
        double thump = std::sin(phase) * Ramp(t, 0.001, 0.03);
        double clack = bp.Bandpass(rng.Bipolar()) * Decay(t, 0.008);
        double click = hp.Highpass(rng.Bipolar()) * Decay(t, 0.0012);
        // tanh soft-clips the summed parts before Finish rescales them.
        return std::tanh(1.4 * (0.8 * thump + 0.9 * clack + 0.4 * click));
    }), 0.75, 0.0002, 0.015);
}

Buffer CashRegister() {
    Rng rng(104);
    Svf clunk, slide, strike, tick;
    clunk.Set(kSr, 800, 1.5);
    slide.Set(kSr, 1400, 0.8);
    strike.Set(kSr, 5000, 0.7);
    tick.Set(kSr, 3000, 0.7);
    // The coins: a few small metallic ticks after the bell.
    struct Coin { double at, f; };
    std::vector<Coin> coins;
    // Seven coins land between 0.16 and 0.56 s at 4.2 to 7.5 kHz; they are drawn before Render,
    // and the same rng then supplies the lambda's noise.
    for (int k = 0; k < 7; ++k) coins.push_back({0.16 + rng.Range(0.0, 0.4), rng.Range(4200, 7500)});
    const std::vector<double> bell{1.0, 2.32, 4.25, 6.63};
    return Finish(Render(1.5, [&](double t) {
        // "Ka": the key and the drawer's latch, then the drawer rolling out.
        double ka = clunk.Bandpass(rng.Bipolar()) * (Decay(t, 0.02) + 0.6 * Decay(t - 0.05, 0.012)) +
                    0.7 * std::sin(kTwoPi * 120 * t) * Ramp(t, 0.001, 0.04);
        // Half-sine window from 0.06 to 0.22 s that peaks at 0.14 s.
        double roll = t > 0.06 && t < 0.22 ? std::sin(kPi * (t - 0.06) / 0.16) : 0.0;
        // The 45 Hz sine swings the drawer noise between 50% and 150% of its level.
        ka += 0.35 * slide.Lowpass(rng.Bipolar()) * roll * (1.0 + 0.5 * std::sin(kTwoPi * 45 * t));
        // "Ching": the bell, struck at 0.12 s, with a faint beating second bell.
        double tb = t - 0.12;
        double ching = 0;
        if (tb >= 0) {
            for (size_t k = 0; k < bell.size(); ++k) {
                // Partials sit above a 2093 Hz fundamental.
                double f = 2093.0 * bell[k];
                // Higher partials fade faster: 0.9 s for k = 0, 0.3 s for k = 1, 0.18 s for k = 2.
                double tau = 0.9 / (1.0 + 2.0 * k);
                // The second copy is 0.4% sharp, so at the fundamental the two beat about 8.4
                // times a second.
                ching += (std::sin(kTwoPi * f * tb) + 0.6 * std::sin(kTwoPi * f * 1.004 * tb)) * std::exp(-tb / tau) /
                         (1.0 + 1.2 * k);
            }
            // A 0.8 ms linear attack keeps the strike from starting with a step.
            ching *= std::min(1.0, tb / 0.0008);
            ching += 0.5 * strike.Highpass(rng.Bipolar()) * Decay(tb, 0.003);
        }
        double jingle = 0;
        // Each coin rings as a sine from its own start time with a 12 ms decay.
        for (const Coin& c : coins)
            if (t >= c.at) jingle += std::sin(kTwoPi * c.f * (t - c.at)) * Decay(t - c.at, 0.012);
        // The summed coins pass through the 3 kHz highpass.
        return 0.8 * ka + 0.55 * ching + 0.12 * tick.Highpass(jingle);
    }), 0.8, 0.0003, 0.05);
}

Buffer Hover() {
    Rng rng(105);
    Svf bp;
    return Finish(Render(0.04, [&](double t) {
        // Re-set every sample, so the band centre sweeps from 2 kHz to 5 kHz across the 40 ms.
        bp.Set(kSr, 2000 + 3000 * t / 0.04, 1.2);
        // 6 ms linear rise, then a decay that starts from 1, so the envelope has no jump.
        double env = t < 0.006 ? t / 0.006 : Decay(t - 0.006, 0.01);
        return (bp.Bandpass(rng.Bipolar()) + 0.3 * std::sin(kTwoPi * 1500 * t)) * env;
    }), 0.22, 0.001, 0.01);
}

// --- race sounds ------------------------------------------------------------------

Buffer Beep(double hz, double seconds) {
    // Adds odd harmonics (3rd at 0.25, 5th at 0.1) for a hollow tone; the table uses it at 880 Hz
    // for 0.25 s and 1760 Hz for 0.5 s.
    return Finish(Render(seconds, [&](double t) {
        double y = std::sin(kTwoPi * hz * t) + 0.25 * std::sin(kTwoPi * 3 * hz * t) + 0.1 * std::sin(kTwoPi * 5 * hz * t);
        // 4 ms linear attack.
        return y * std::min(1.0, t / 0.004);
    }), 0.45, 0.004, 0.03);
}

// Slowly wandering random value: smoothed noise for pitch and level drift.
class Drift {
public:
    // Noise passed through two one-pole lowpasses in series at hz; scale_ is public so callers set
    // it after construction.
    Drift(uint64_t seed, double hz) : rng_(seed) { lp_.Set(kSr, hz); lp2_.Set(kSr, hz); }
    // Each call advances the filters by one sample, so it is meant to be called once per rendered
    // sample.
    double Next() { return lp2_.Lowpass(lp_.Lowpass(rng_.Bipolar())) * scale_; }
    double scale_ = 1.0;

private:
    Rng rng_;
    OnePole lp_, lp2_;
};

Buffer Burnout() {
    Rng rng(201);
    Drift pitch(202, 3.0), jitter(203, 40.0), rough(204, 25.0);
    pitch.scale_ = 6.0;
    jitter.scale_ = 12.0;
    rough.scale_ = 8.0;
    Svf hiss, rumble, body;
    hiss.Set(kSr, 2600, 1.0);
    rumble.Set(kSr, 260, 0.7);
    body.Set(kSr, 1300, 2.0);
    double phase = 0;
    const double len = 2.6;
    return Finish(Render(len, [&](double t) {
        // About 1150 Hz, moved by a slow and a fast drift, plus a 120 Hz rise over the first 0.5
        // s.
        double f = 1150 * (1.0 + 0.08 * pitch.Next() + 0.02 * jitter.Next()) + 120 * std::min(1.0, t / 0.5);
        phase += kTwoPi * f / kSr;
        double squeal = std::sin(phase) + 0.35 * std::sin(2 * phase + 0.3) + 0.15 * std::sin(3 * phase);
        // tanh stays within (-1, 1), so the level wanders between 0.5 and 1.0.
        squeal *= 0.75 + 0.25 * std::tanh(rough.Next());
        double noise = rng.Bipolar();
        // One noise sample feeds both hiss and rumble, and body resonates the squeal itself at 1.3
        // kHz.
        double y = 0.55 * squeal + 0.5 * hiss.Bandpass(noise) + 0.6 * rumble.Lowpass(noise) + 0.3 * body.Bandpass(squeal);
        // 0.15 s fade-in; over the last 0.6 s the level falls to zero at len.
        double env = std::min(1.0, t / 0.15) * std::min(1.0, (len - t) / 0.6);
        return std::tanh(1.3 * y) * env;
    }), 0.6, 0.01, 0.05);
}

Buffer Crowd() {
    const double len = 3.6;
    size_t n = Samples(len);
    Buffer out(n, 0.0f);
    Rng rng(301);
    // Formant pairs for "aa", "ee", "oo", "ei".
    const double formants[4][2] = {{750, 1200}, {320, 2300}, {330, 880}, {500, 1800}};
    // Each of the 56 voices is added straight into out; all their parameters come from one rng in
    // a fixed order, so changing the count or order reshuffles every later voice.
    for (int v = 0; v < 56; ++v) {
        // Half the voices are low (120 to 190 Hz), half high (210 to 340 Hz).
        double f0 = rng.Chance(0.5) ? rng.Range(120, 190) : rng.Range(210, 340);
        double start = rng.Range(0.0, 0.7);
        double dur = rng.Range(1.2, 2.8);
        double rise = rng.Range(0.08, 0.25);
        double vibHz = rng.Range(4.5, 6.5);
        double gain = rng.Range(0.4, 1.0);
        // Below(4) picks one of the four vowel rows.
        const double* fm = formants[rng.Below(4)];
        Svf f1, f2;
        f1.Set(kSr, fm[0] * rng.Range(0.9, 1.1), 5.0);
        f2.Set(kSr, fm[1] * rng.Range(0.9, 1.1), 6.0);
        double phase = 0;
        // Voices end by 3.5 s at the latest, inside the 3.6 s buffer; min keeps the index in range
        // if the ranges grow.
        size_t s0 = Samples(start), s1 = std::min(n, Samples(start + dur));
        for (size_t i = s0; i < s1; ++i) {
            double t = double(i - s0) / kSr;
            // Pitch rises by up to 18% over about 0.25 s, then sags by 6% by the end.
            double glide = 1.0 + 0.18 * (1.0 - std::exp(-t / 0.25)) - 0.06 * t / dur;
            double f = f0 * glide * (1.0 + 0.015 * std::sin(kTwoPi * vibHz * t));
            // Phase counts cycles and is wrapped to [0, 1), which turns into a sawtooth from -1 to
            // 1.
            phase += f / kSr;
            phase -= std::floor(phase);
            double saw = 2.0 * phase - 1.0;
            double voice = f1.Bandpass(saw) + 0.6 * f2.Bandpass(saw);
            // Reaches zero exactly at dur, with a 0.4 s release.
            double env = std::min(1.0, t / rise) * std::min(1.0, (dur - t) / 0.4);
            // The 0.15 factor keeps 56 summed voices in range.
            out[i] += float(voice * env * gain * 0.15);
        }
    }
    // The murmur underneath, handclaps, and a couple of whistles.
    Svf murmur, clapBp;
    murmur.Set(kSr, 900, 0.5);
    clapBp.Set(kSr, 1500, 1.2);
    Drift swell(302, 2.0);
    swell.scale_ = 4.0;
    std::vector<double> claps;
    // 140 claps land between 0.05 and 3.1 s.
    for (int k = 0; k < 140; ++k) claps.push_back(rng.Range(0.05, len - 0.5));
    struct Whistle { double at, f, dur; };
    std::vector<Whistle> whistles{{0.35, 2400, 0.5}, {1.3, 2750, 0.7}};
    Buffer clapTrack(n, 0.0f);
    for (double at : claps) {
        size_t s0 = Samples(at);
        // Each clap is 30 ms (1323 samples) of noise with a 5 ms decay, cut off at n.
        for (size_t i = s0; i < std::min(n, s0 + Samples(0.03)); ++i)
            clapTrack[i] += float(rng.Bipolar() * std::exp(-double(i - s0) / kSr / 0.005));
    }
    for (size_t i = 0; i < n; ++i) {
        double t = double(i) / kSr;
        double m = murmur.Bandpass(rng.Bipolar()) * (0.6 + 0.2 * std::tanh(swell.Next()));
        double w = 0;
        for (const Whistle& wh : whistles) {
            double tw = t - wh.at;
            if (tw < 0 || tw > wh.dur) continue;
            // Each whistle's pitch bends up 12% at its middle and back, under a half-sine
            // amplitude.
            double f = wh.f * (1.0 + 0.12 * std::sin(kPi * tw / wh.dur));
            w += std::sin(kTwoPi * f * tw) * std::sin(kPi * tw / wh.dur);
        }
        // 0.35 s fade-in and a 1.2 s fade-out.
        double env = std::min(1.0, t / 0.35) * std::min(1.0, (len - t) / 1.2);
        // out[i] already holds the voices; the mix replaces it with voices plus murmur, claps and
        // whistles, all under env.
        out[i] = float((out[i] + 0.35 * m + 0.25 * clapBp.Bandpass(clapTrack[i]) + 0.06 * w) * env);
    }
    return Finish(out, 0.7, 0.01, 0.1);
}

Buffer EngineCut() {
    Rng rng(401);
    Svf thud;
    thud.Set(kSr, 400, 0.8);
    // Dying firing pulses, slowing down and missing.
    std::vector<double> pulses;
    // Pulses start 38 a second and each gap is 7% longer than the last (26.3 ms, then 28.3 ms);
    // about 80% are kept, which leaves gaps.
    for (double t = 0.0, rate = 38.0; t < 0.9; t += 1.0 / rate, rate *= 0.93)
        if (rng.Chance(0.8)) pulses.push_back(t);
    const std::vector<double> metal{1.0, 2.69, 4.45, 6.31, 9.29};
    // Pulses stop before 0.9 s, so their 60 ms tails fit well inside 1.8 s.
    Buffer pulseTrack(Samples(1.8), 0.0f);
    for (double at : pulses) {
        // Strength falls linearly from 1 and is held at 0.15 from 0.85 s.
        double a = std::max(0.15, 1.0 - at / 1.0);
        size_t s0 = Samples(at);
        for (size_t i = s0; i < std::min(pulseTrack.size(), s0 + Samples(0.06)); ++i) {
            double tt = double(i - s0) / kSr;
            pulseTrack[i] += float(a * (std::sin(kTwoPi * 85 * tt) + 0.6 * rng.Bipolar()) * std::exp(-tt / 0.015));
        }
    }
    // Indexes pulseTrack in step with Render's per-sample calls; both lengths come from
    // Samples(1.8), so they match.
    size_t i = 0;
    return Finish(Render(1.8, [&](double t) {
        double p = thud.Lowpass(pulseTrack[i++]);
        // Three clanks, at 0.04, 0.33 and 0.61 s, each shorter than the last.
        double clank = Clank(t - 0.04, 430, metal, 0.22) + 0.6 * Clank(t - 0.33, 560, metal, 0.14) +
                       0.35 * Clank(t - 0.61, 380, metal, 0.1);
        double hit = rng.Bipolar() * (Decay(t - 0.04, 0.004) + 0.5 * Decay(t - 0.33, 0.003));
        return std::tanh(1.2 * (0.9 * p + 0.45 * clank + 0.3 * hit));
    }), 0.8, 0.0005, 0.2);
}

Buffer Blowout() {
    Rng rng(501);
    Svf crack, whoosh, slap;
    crack.Set(kSr, 2500, 0.5);
    slap.Set(kSr, 1100, 0.8);
    double boomPhase = 0;
    // The shredded tyre slaps the road, slower and slower.
    std::vector<double> slaps;
    // Slaps start at 0.15 s, 14 a second; each step lowers the rate by 8.1 / rate (14 becomes
    // about 13.42) down to 4.5, and each slap is jittered by up to 4 ms.
    for (double t = 0.15, rate = 14.0; t < 2.5; t += 1.0 / rate, rate = std::max(4.5, rate - 0.9 / rate * 9.0))
        slaps.push_back(t + rng.Range(-0.004, 0.004));
    Buffer slapTrack(Samples(2.6), 0.0f);
    for (double at : slaps) {
        // Falls linearly to zero at 2.6 s, scaled by a random 0.75 to 1.1.
        double a = std::max(0.0, 1.0 - at / 2.6) * rng.Range(0.75, 1.1);
        size_t s0 = Samples(at);
        for (size_t i = s0; i < std::min(slapTrack.size(), s0 + Samples(0.05)); ++i) {
            double tt = double(i - s0) / kSr;
            slapTrack[i] += float(a * (rng.Bipolar() * std::exp(-tt / 0.01) + 0.8 * std::sin(kTwoPi * 150 * tt) * std::exp(-tt / 0.02)));
        }
    }
    size_t i = 0;
    return Finish(Render(2.6, [&](double t) {
        // Boom pitch glides from 85 Hz to 45 Hz.
        boomPhase += kTwoPi * (45 + 40 * Decay(t, 0.05)) / kSr;
        double bang = crack.Bandpass(rng.Bipolar()) * Ramp(t, 0.0005, 0.03) * 1.6 + 1.2 * std::sin(boomPhase) * Ramp(t, 0.001, 0.12);
        // The whoosh centre falls from 2000 Hz toward 400 Hz with a 0.15 s time constant.
        whoosh.Set(kSr, 400 + 1600 * Decay(t, 0.15), 1.0);
        double air = whoosh.Bandpass(rng.Bipolar()) * Ramp(t, 0.005, 0.25) * 0.7;
        double flap = slap.Lowpass(slapTrack[i++]) * 1.1;
        return std::tanh(1.3 * (bang + air + flap));
    }), 0.85, 0.0003, 0.15);
}

Buffer Explosion() {
    Rng rng(601);
    Svf boomLp, rumbleLp, blastHp;
    boomLp.Set(kSr, 180, 0.7);
    rumbleLp.Set(kSr, 120, 0.6);
    blastHp.Set(kSr, 300, 0.6);
    const double len = 3.2;
    size_t n = Samples(len);
    // Debris: short crackles, thick at first, then sparse.
    Buffer debris(n, 0.0f);
    for (int k = 0; k < 260; ++k) {
        // Squaring-like bunching toward the start: u = 0.5 gives 0.218, so a crackle at about 0.54
        // s; all crackles fall between 0.05 and 2.29 s.
        double at = 0.05 + len * 0.7 * std::pow(rng.Uniform(), 2.2);
        double f = rng.Range(900, 5000);
        // Later crackles are also weaker, by e to the minus their start time.
        double a = rng.Range(0.2, 1.0) * std::exp(-at / 1.0);
        size_t s0 = Samples(at);
        for (size_t i = s0; i < std::min(n, s0 + Samples(0.02)); ++i) {
            double tt = double(i - s0) / kSr;
            debris[i] += float(a * std::sin(kTwoPi * f * tt) * rng.Bipolar() * std::exp(-tt / 0.004));
        }
    }
    const std::vector<double> metal{1.0, 2.41, 3.87, 5.66};
    double phase = 0, brown = 0;
    size_t i = 0;
    return Finish(Render(len, [&](double t) {
        double white = rng.Bipolar();
        // Leaky sum of white noise; the 0.995 leak keeps it bounded while tilting it toward lows.
        brown = 0.995 * brown + 0.1 * white;
        // Boom pitch glides from 82 Hz to 32 Hz.
        phase += kTwoPi * (32 + 50 * Decay(t, 0.08)) / kSr;
        double boom = std::sin(phase) * Ramp(t, 0.002, 0.5) + boomLp.Lowpass(white) * Ramp(t, 0.001, 0.3) * 3.0;
        double blast = blastHp.Highpass(white) * Ramp(t, 0.0005, 0.07);
        // Rumble swells over 50 ms and lingers with a 1 s decay.
        double rumble = rumbleLp.Lowpass(brown) * Ramp(t, 0.05, 1.0) * 2.5;
        double clatter = 0.25 * (Clank(t - 0.42, 610, metal, 0.12) + Clank(t - 0.9, 820, metal, 0.08) +
                                 Clank(t - 1.35, 520, metal, 0.1));
        // A single tanh with drive 1.5 glues all the parts.
        return std::tanh(1.5 * (boom + 1.2 * blast + rumble + 0.5 * debris[i++] + clatter));
    }), 0.9, 0.0003, 0.4);
}

Buffer BlowOff() {
    Rng rng(701);
    Svf bp, hp;
    hp.Set(kSr, 6000, 0.7);
    const double len = 0.75;
    return Finish(Render(len, [&](double t) {
        // The band centre glides from 4700 Hz to 2500 Hz.
        bp.Set(kSr, 2500 + 2200 * Decay(t, 0.18), 1.3);
        double n = rng.Bipolar();
        // 8 ms attack, 0.22 s decay, and a fade to zero over the last 0.15 s.
        double env = Ramp(t, 0.008, 0.22) * std::min(1.0, (len - t) / 0.15);
        double tone = 0.08 * std::sin(kTwoPi * 3300 * t) * Decay(t, 0.1);
        return (bp.Bandpass(n) + 0.35 * hp.Highpass(n) + tone) * env;
    }), 0.7, 0.004, 0.05);
}

// Filters a looping buffer as if it had always been looping: the chain runs
// over the loop a few times and the last pass is kept, so the output's end
// flows into its start.
Buffer LoopFilter(const Buffer& in, const std::function<double(double)>& chain, int passes = 3) {
    Buffer out(in.size());
    // Runs the chain passes times the buffer length; the earlier passes only advance the state the
    // chain carries in its captured filters, so with passes = 1 there is no warm-up.
    for (int p = 0; p < passes; ++p)
        for (size_t i = 0; i < in.size(); ++i) {
            double y = chain(in[i]);
            if (p == passes - 1) out[i] = float(y);
        }
    return out;
}

// Turns a loop so it starts where it is quietest and flattest: the first
// play then begins softly, and rotating keeps the loop whole.
void StartQuietly(Buffer& loop) {
    size_t best = 0;
    // Larger than any score, so the first sample always sets best.
    float quiet = 1e9f;
    // Scores each sample by its size plus four times the step to the next one; the lowest wins and
    // ties keep the earliest.
    for (size_t i = 0; i + 1 < loop.size(); ++i) {
        float v = std::fabs(loop[i]) + std::fabs(loop[i + 1] - loop[i]) * 4.0f;
        if (v < quiet) { quiet = v; best = i; }
    }
    // With fewer than two samples best stays 0 and nothing moves.
    std::rotate(loop.begin(), loop.begin() + long(best), loop.end());
}

Buffer TurboWhistle() {
    // One second: 2900 Hz and its wobble complete whole cycles, so it loops.
    size_t n = Samples(1.0);
    Rng rng(801);
    Buffer noise(n);
    for (float& v : noise) v = float(rng.Bipolar());
    Svf airBp, airLp;
    airBp.Set(kSr, 3000, 1.5);
    airLp.Set(kSr, 9000, 0.7);
    // The noise is filtered as a loop, so the air joins seamlessly too.
    Buffer air = LoopFilter(noise, [&](double x) { return airBp.Bandpass(x) + 0.2 * airLp.Lowpass(x); });
    Buffer b(n);
    for (size_t i = 0; i < n; ++i) {
        double t = double(i) / kSr;
        // Phase of 2900 Hz with a 7 Hz, 12 Hz-deep wobble: both whole in one second.
        double ph = kTwoPi * 2900 * t + (12.0 / 7.0) * std::sin(kTwoPi * 7 * t);
        double whistle = std::sin(ph) + 0.15 * std::sin(2 * ph);
        // ±10% level wobble at 3 Hz, also whole within one second.
        double level = 1.0 + 0.1 * std::sin(kTwoPi * 3 * t);
        b[i] = float((0.5 * whistle + 0.45 * air[i]) * level);
    }
    // Skips Finish: fades at the ends would put a dip at the loop seam, so the loop is only
    // rotated and normalized.
    StartQuietly(b);
    Normalize(b, 0.5);
    return b;
}

Buffer Backfire() {
    Rng rng(901);
    Svf body, crackHp;
    body.Set(kSr, 420, 1.0);
    crackHp.Set(kSr, 1500, 0.7);
    double phase = 0;
    return Finish(Render(0.6, [&](double t) {
        // Body pitch falls from 100 Hz to 50 Hz.
        phase += kTwoPi * (50 + 50 * Decay(t, 0.02)) / kSr;
        double n = rng.Bipolar();
        auto pop = [&](double tt, double a) {
            return a * (1.4 * crackHp.Highpass(n) * Ramp(tt, 0.0003, 0.006) + body.Bandpass(n) * Ramp(tt, 0.001, 0.04) * 1.5);
        };
        // A second pop follows 85 ms later at 60% strength.
        double y = pop(t, 1.0) + pop(t - 0.085, 0.6) + std::sin(phase) * Ramp(t, 0.001, 0.07) * 1.2;
        // Drive 2 makes this the most saturated effect.
        return std::tanh(2.0 * y);
    }), 0.9, 0.0003, 0.08);
}

// --- engines ------------------------------------------------------------------------

// An engine as its exhaust hears it: one pressure pulse per firing, shaped by
// the pipes' resonances. The loop holds whole engine cycles (two crank turns)
// and is built circularly, so it repeats without a seam at any playback rate.
struct Engine {
    // Also the number of entries read from offsets, bank and amps.
    int cylinders;
    double firingHz;                // at the file's own rate
    std::vector<double> offsets;    // firing times within the cycle, as fractions of a firing interval
    std::vector<int> bank;          // which exhaust each firing goes to
    std::vector<double> amps;       // per cylinder strength
    double pulseWidth;              // of a firing interval
    double res1[2], res2[2];        // resonance centres per bank, Hz
    // Q of each resonance, and the weight of the second.
    double q1, q2, mix2;
    // Weight of the rough noise, which goes to bank 0 only.
    double noise;
    // Gain into tanh before the muffler.
    double drive;
    double muffler;                 // lowpass, Hz
    double sub;                     // weight of the unfiltered low pulse
    int bankDelay;                  // samples between the two tailpipes
    // Seeds the jitter and noise, so each engine renders the same every build.
    uint64_t seed;
};

Buffer RenderEngine(const Engine& e) {
    const int cyl = e.cylinders;
    // Samples per engine cycle: the Moped's 4 × 44100 / 420 gives 420.
    const int cycle = int(std::lround(kSr * cyl / e.firingHz));
    // Roughly 0.75 s of whole cycles: 0.75 × 44100 / 420 = 78.75, so 79, making n = 33180.
    const int cycles = int(std::lround(0.75 * kSr / cycle));
    const size_t n = size_t(cycle) * size_t(cycles);
    // Moped: 105 samples per firing.
    const double interval = double(cycle) / cyl;
    Rng rng(e.seed);
    Buffer excite[2] = {Buffer(n, 0.0f), Buffer(n, 0.0f)};
    Buffer rough(n, 0.0f);
    for (int c = 0; c < cycles; ++c) {
        for (int k = 0; k < cyl; ++k) {
            // Firing k lands k + offsets[k] intervals into cycle c, then is jittered by up to 0.6%
            // of an interval.
            double at = c * double(cycle) + (k + e.offsets[size_t(k)]) * interval;
            at += rng.Range(-0.006, 0.006) * interval;
            double amp = e.amps[size_t(k)] * rng.Range(0.94, 1.06);
            // Moped: 0.32 × 105 = 33.6 samples.
            double width = e.pulseWidth * interval;
            int b = e.bank[size_t(k)];
            int first = int(std::floor(at));
            // Reaches about 2.5 widths past the start: the pulse body covers x from 0 to 1, and
            // the noise tail keeps decaying beyond.
            for (int j = 0; j <= int(width * 2.5) + 1; ++j) {
                double x = (first + j - at) / width;
                if (x < 0) continue;
                // Adding n before the second modulo wraps negative positions (a first firing moved
                // early by jitter or offset) to the end of the loop.
                long wrapped = (long(first + j) % long(n) + long(n)) % long(n);
                size_t idx = size_t(wrapped);
                if (x <= 1.0) {
                    double s = std::sin(kPi * x);
                    // Squared-sine bump, tilted so its tail is weaker than its head.
                    excite[b][idx] += float(amp * s * s * (1.0 - 0.55 * x));
                }
                rough[idx] += float(amp * rng.Bipolar() * std::exp(-x * 1.8));
            }
        }
    }
    Buffer sum(n, 0.0f);
    for (int b = 0; b < 2; ++b) {
        Svf r1, r2, lowp;
        r1.Set(kSr, e.res1[b], e.q1);
        r2.Set(kSr, e.res2[b], e.q2);
        // Keeps only the low pulse, at 2.5 times the firing rate.
        lowp.Set(kSr, 2.5 * e.firingHz, 0.7);
        Buffer mixed(n);
        for (size_t i = 0; i < n; ++i) mixed[i] = excite[b][i] + float(e.noise) * rough[i] * (b == 0 ? 1.0f : 0.0f);
        Buffer shaped = LoopFilter(mixed, [&](double x) {
            return r1.Bandpass(x) + e.mix2 * r2.Bandpass(x) + e.sub * lowp.Lowpass(x);
        });
        // Bank 1 lands bankDelay samples later, wrapping around n; when every firing is on bank 0,
        // bank 1 adds only filtered silence.
        for (size_t i = 0; i < n; ++i) sum[(i + size_t(b * e.bankDelay)) % n] += shaped[i];
    }
    // Brings the sum to a common level so drive has a comparable effect across engines.
    Normalize(sum, 1.0);
    Svf muffle, dc;
    muffle.Set(kSr, e.muffler, 0.7);
    dc.Set(kSr, 30, 0.7);
    // Saturation, muffler and a 30 Hz highpass, applied circularly like the resonances.
    Buffer out = LoopFilter(sum, [&](double x) { return dc.Highpass(muffle.Lowpass(std::tanh(e.drive * x))); });
    StartQuietly(out);
    Normalize(out, 0.7);
    return out;
}

// Fields follow Engine's order: cylinders, firing rate, offsets, banks, amps, pulse width, res1,
// res2, q1, q2, mix2, noise, drive, muffler, sub, bankDelay, seed.
Buffer Moped() {
    // Small four: narrow pulses and a high, raspy pipe.
    return RenderEngine({4, 420, {0, 0, 0, 0}, {0, 0, 0, 0}, {1.0, 0.9, 0.97, 0.88}, 0.32,
                         {1450, 1450}, {3300, 3300}, 3.0, 2.0, 0.6, 0.35, 2.6, 7500, 0.4, 0, 1001});
}

// Small timing offsets make the firing slightly uneven.
Buffer StrongFour() {
    return RenderEngine({4, 360, {0, 0.02, -0.01, 0.015}, {0, 0, 0, 0}, {1.0, 0.8, 0.95, 0.84}, 0.45,
                         {720, 720}, {1900, 1900}, 2.5, 2.0, 0.5, 0.25, 2.0, 5200, 0.9, 0, 1002});
}

// Six cylinders at 480 Hz give a cycle of 551.25, rounded to 551 samples.
Buffer SmoothSix() {
    return RenderEngine({6, 480, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {1.0, 0.93, 0.98, 0.94, 1.0, 0.95}, 0.55,
                         {950, 950}, {2600, 2600}, 2.0, 1.5, 0.4, 0.12, 1.4, 4600, 0.8, 0, 1003});
}

// bankDelay 22 puts the second tailpipe 0.5 ms behind the first.
Buffer BurblyEight() {
    // Cross-plane crank: each bank fires unevenly (L R R L R L L R), which is
    // where the burble comes from; a lumpy cam makes it uneven in time too.
    return RenderEngine({8, 400, {0, 0.03, -0.02, 0.035, 0, -0.025, 0.02, -0.015}, {0, 1, 1, 0, 1, 0, 0, 1},
                         {1.0, 0.84, 0.95, 0.78, 1.0, 0.88, 0.8, 0.96}, 0.5,
                         {600, 660}, {1500, 1680}, 3.0, 2.0, 0.45, 0.2, 1.8, 3800, 1.2, 22, 1004});
}

// An output file name paired with the function that renders it.
struct Effect {
    const char* file;
    Buffer (*make)();
};

// Menu sounds first: the start screen needs them.
const Effect kEffects[] = {
    {"ääni1.wav", Click1},       {"ääni2.wav", Click2},         {"ääni3.wav", Click3},
    {"Kassa.wav", CashRegister}, {"selaus.wav", Hover},         {"valo1.wav", [] { return Beep(880, 0.25); }},
    {"valo2.wav", [] { return Beep(1760, 0.5); }},              {"burnout2.wav", Burnout},
    {"yleisö.wav", Crowd},       {"leikkaa.wav", EngineCut},    {"tyhjäkumi.wav", Blowout},
    {"räjähdys.wav", Explosion}, {"ahto.wav", BlowOff},         {"turbo.wav", TurboWhistle},
    {"paukku.wav", Backfire},    {"mopo.wav", Moped},           {"s4.wav", StrongFour},
    {"s6.wav", SmoothSix},       {"v8.wav", BurblyEight},
};

// char8_t makes the path read the bytes as UTF-8, so the non-ASCII names come out the same on
// every platform.
fs::path Utf8(const char* name) { return fs::path(reinterpret_cast<const char8_t*>(name)); }

}  // namespace

bool MakeSounds(const std::filesystem::path& gameDir) {
    fs::path dir = gameDir / Utf8("äänet");
    // Without the folder nothing is written.
    if (!MakeFolder(dir)) return false;
    bool ok = true;
    // The call comes before && ok, so every effect is still attempted after a failure; ok ends
    // false if any write failed.
    for (const Effect& e : kEffects) ok = WriteWav(dir / Utf8(e.file), e.make()) && ok;
    return ok;
}

}  // namespace assetgen
