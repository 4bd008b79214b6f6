#pragma once
// Small building blocks for making sounds: a repeatable random source, filters
// that can be swept sample by sample, band-limited single-cycle tables and the
// level and loop fix-ups every finished sample goes through.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace assetgen::synth {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

using Buffer = std::vector<float>;

// Same seed, same sound: the generator must write identical files every build.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double Uniform() { return double(Next() >> 11) * (1.0 / 9007199254740992.0); }
    double Bipolar() { return Uniform() * 2.0 - 1.0; }
    double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
    int Below(int n) { return n <= 0 ? 0 : int(Uniform() * n) % n; }
    bool Chance(double p) { return Uniform() < p; }

private:
    uint64_t state_;
};

// Zavalishin's trapezoidal state-variable filter: stays stable while its cutoff
// is moved every sample, which the filter sweeps of basses and whooshes need.
class Svf {
public:
    void Set(double sampleRate, double cutoff, double q) {
        cutoff = std::clamp(cutoff, 5.0, sampleRate * 0.49);
        g_ = std::tan(kPi * cutoff / sampleRate);
        k_ = 1.0 / std::max(q, 0.05);
        a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
        a2_ = g_ * a1_;
        a3_ = g_ * a2_;
    }
    void Process(double x) {
        double v3 = x - ic2_;
        double v1 = a1_ * ic1_ + a2_ * v3;
        double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2.0 * v1 - ic1_;
        ic2_ = 2.0 * v2 - ic2_;
        low_ = v2;
        band_ = v1;
        high_ = x - k_ * v1 - v2;
    }
    double Low() const { return low_; }
    double Band() const { return band_; }
    double High() const { return high_; }
    // Band output scaled to unity gain at the centre.
    double BandNorm() const { return band_ * k_; }
    void Reset() { ic1_ = ic2_ = low_ = band_ = high_ = 0.0; }

    double Lowpass(double x) { Process(x); return low_; }
    double Highpass(double x) { Process(x); return high_; }
    double Bandpass(double x) { Process(x); return band_ * k_; }

private:
    double g_ = 0.1, k_ = 1.0, a1_ = 0, a2_ = 0, a3_ = 0;
    double ic1_ = 0, ic2_ = 0, low_ = 0, band_ = 0, high_ = 0;
};

// One-pole smoother / lowpass.
class OnePole {
public:
    void Set(double sampleRate, double cutoff) { a_ = 1.0 - std::exp(-kTwoPi * cutoff / sampleRate); }
    double Lowpass(double x) { y_ += a_ * (x - y_); return y_; }
    double Highpass(double x) { return x - Lowpass(x); }
    void Reset(double v = 0.0) { y_ = v; }

private:
    double a_ = 0.1, y_ = 0.0;
};

// Phase of a voice that runs exactly `cycles` periods in every `span` samples;
// integer arithmetic keeps loops seamless however long the sample gets.
inline double ExactPhase(int64_t i, int64_t cycles, int64_t span) {
    return double((i * cycles) % span) / double(span);
}

// A band-limited single cycle (sum of sines) read with linear interpolation.
class WaveTable {
public:
    static constexpr int kSize = 4096;
    WaveTable() : data_(kSize + 1, 0.0f) {}
    // amps[h] is the amplitude of harmonic h+1 (sine phase).
    static WaveTable FromHarmonics(const std::vector<double>& amps, const std::vector<double>& phases = {}) {
        WaveTable t;
        std::vector<double> acc(kSize, 0.0);
        for (size_t h = 0; h < amps.size(); ++h) {
            if (amps[h] == 0.0) continue;
            double ph = h < phases.size() ? phases[h] : 0.0;
            for (int i = 0; i < kSize; ++i)
                acc[i] += amps[h] * std::sin(kTwoPi * double((h + 1) * i % kSize) / kSize + ph);
        }
        for (int i = 0; i < kSize; ++i) t.data_[i] = float(acc[i]);
        t.data_[kSize] = t.data_[0];
        return t;
    }
    static WaveTable Saw(int harmonics) {
        std::vector<double> a(harmonics);
        for (int h = 0; h < harmonics; ++h) a[h] = (2.0 / kPi) / (h + 1) * Taper(h, harmonics);
        return FromHarmonics(a);
    }
    static WaveTable Square(int harmonics, double pulseWidth = 0.5) {
        // Pulse wave: harmonic n has amplitude sin(pi n w) / n (cosine phase).
        std::vector<double> a(harmonics), p(harmonics);
        for (int h = 0; h < harmonics; ++h) {
            int n = h + 1;
            a[h] = (4.0 / kPi) / n * std::sin(kPi * n * pulseWidth) * Taper(h, harmonics);
            p[h] = kPi / 2;
        }
        return FromHarmonics(a, p);
    }
    static WaveTable Triangle(int harmonics) {
        std::vector<double> a(harmonics);
        for (int h = 0; h < harmonics; h += 2) {
            int n = h + 1;
            a[h] = (8.0 / (kPi * kPi)) / (n * n) * ((h / 2) % 2 ? -1.0 : 1.0);
        }
        return FromHarmonics(a);
    }
    float At(double phase) const {
        double p = (phase - std::floor(phase)) * kSize;
        int i = int(p);
        double f = p - i;
        if (i >= kSize) { i = 0; f = 0; }
        return float(data_[i] + (data_[i + 1] - data_[i]) * f);
    }

private:
    // Rolls the top harmonics off gently so the table has no hard ringing edge.
    static double Taper(int h, int count) {
        double x = double(h) / std::max(1, count);
        return x < 0.6 ? 1.0 : std::max(0.0, std::cos((x - 0.6) / 0.4 * kPi / 2));
    }
    std::vector<float> data_;
};

inline double SoftClip(double x) { return std::tanh(x); }

inline float Peak(const Buffer& b) {
    float p = 0;
    for (float v : b) p = std::max(p, std::fabs(v));
    return p;
}

inline double Rms(const Buffer& b, size_t from = 0, size_t to = SIZE_MAX) {
    to = std::min(to, b.size());
    if (to <= from) return 0.0;
    double s = 0;
    for (size_t i = from; i < to; ++i) s += double(b[i]) * b[i];
    return std::sqrt(s / double(to - from));
}

inline void Normalize(Buffer& b, double peak) {
    float p = Peak(b);
    if (p <= 0) return;
    float g = float(peak / p);
    for (float& v : b) v *= g;
}

inline void Gain(Buffer& b, double g) {
    for (float& v : b) v = float(v * g);
}

// Raised-cosine fades so nothing starts or stops with a step.
inline void FadeIn(Buffer& b, size_t n) {
    n = std::min(n, b.size());
    for (size_t i = 0; i < n; ++i) b[i] *= float(0.5 - 0.5 * std::cos(kPi * double(i) / double(n)));
}
inline void FadeOut(Buffer& b, size_t n) {
    n = std::min(n, b.size());
    size_t start = b.size() - n;
    for (size_t i = 0; i < n; ++i) b[start + i] *= float(0.5 + 0.5 * std::cos(kPi * double(i + 1) / double(n)));
}

// Removes a DC offset (and the lowest rumble) with a gentle highpass.
inline void DcBlock(Buffer& b, double sampleRate, double cutoff = 15.0) {
    double r = std::exp(-kTwoPi * cutoff / sampleRate);
    double x1 = 0, y1 = 0;
    for (float& v : b) {
        double y = v - x1 + r * y1;
        x1 = v;
        y1 = y;
        v = float(y);
    }
}

// Trims trailing near-silence, keeping a short fade at the new end.
inline void TrimTail(Buffer& b, double threshold, size_t fade) {
    size_t end = b.size();
    while (end > 0 && std::fabs(b[end - 1]) < threshold) --end;
    end = std::min(b.size(), end + fade);
    b.resize(end);
    FadeOut(b, std::min(fade, b.size()));
}

// Makes [loopStart, loopStart+loopLen) play on from its end into its start
// without a seam: the last `xfade` samples of the loop are blended with the
// material just before the loop start (which is what follows the loop end
// musically). Content after the loop is dropped.
inline void CrossfadeLoop(Buffer& b, size_t loopStart, size_t loopLen, size_t xfade) {
    xfade = std::min({xfade, loopStart, loopLen});
    size_t end = loopStart + loopLen;
    for (size_t j = 0; j < xfade; ++j) {
        double w = 0.5 - 0.5 * std::cos(kPi * double(j + 1) / double(xfade + 1));
        size_t dst = end - xfade + j;
        size_t src = loopStart - xfade + j;
        b[dst] = float(b[dst] * (1.0 - w) + b[src] * w);
    }
    b.resize(end);
}

}  // namespace assetgen::synth
