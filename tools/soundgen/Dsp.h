// Building blocks for effects made from code: a repeatable noise source, oscillators kept
// as phases, a filter whose cutoff may move every sample, and envelope shapes.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Mono samples at 44100 Hz.
using TMono = std::vector<float>;

// White noise from a fixed seed: the same effect always gets the same noise.
class TNoise {
public:
    explicit TNoise(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    // Uniform in -1..1.
    double Next()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_ / 2147483647.5 - 1.0;
    }
    // Uniform in 0..1.
    double Unit() { return (Next() + 1.0) * 0.5; }

private:
    std::uint32_t state_;
};

// An oscillator that follows a changing frequency without jumps.
class TPhase {
public:
    // Advances by one sample at the given frequency and returns the phase in 0..1.
    double Step(double hz)
    {
        const double now = phase_;
        phase_ += hz / 44100.0;
        phase_ -= std::floor(phase_);
        return now;
    }
    double Sine(double hz) { return std::sin(kTwoPi * Step(hz)); }
    double Triangle(double hz) { return 1.0 - 4.0 * std::abs(Step(hz) - 0.5); }
    // Softened edges: a square through a gentle curve, so it buzzes without aliasing hard.
    double Square(double hz) { return std::tanh(4.0 * std::sin(kTwoPi * Step(hz))); }
    double Saw(double hz)
    {
        // A band-limited sawtooth from its first harmonics.
        const double p = Step(hz);
        double sum = 0.0;
        const int harmonics = std::max(1, std::min(24, static_cast<int>(16000.0 / std::max(hz, 1.0))));
        for (int h = 1; h <= harmonics; ++h) sum += std::sin(kTwoPi * p * h) / h;
        return sum * 0.6;
    }

private:
    double phase_ = 0.0;
};

// A state-variable filter (trapezoidal) giving low-, band- and high-pass at once.
class TFilter {
public:
    struct Out {
        double low, band, high;
    };
    Out Step(double input, double cutoffHz, double resonance = 0.7)
    {
        const double g = std::tan(std::numbers::pi * std::clamp(cutoffHz, 20.0, 20000.0) / 44100.0);
        const double k = 1.0 / resonance;
        const double a1 = 1.0 / (1.0 + g * (g + k));
        const double a2 = g * a1;
        const double a3 = g * a2;
        const double v3 = input - ic2_;
        const double v1 = a1 * ic1_ + a2 * v3;
        const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
        ic1_ = 2.0 * v1 - ic1_;
        ic2_ = 2.0 * v2 - ic2_;
        return {v2, v1, input - k * v1 - v2};
    }
    double Low(double input, double cutoffHz, double resonance = 0.7) { return Step(input, cutoffHz, resonance).low; }
    double Band(double input, double cutoffHz, double resonance = 0.7) { return Step(input, cutoffHz, resonance).band; }
    double High(double input, double cutoffHz, double resonance = 0.7) { return Step(input, cutoffHz, resonance).high; }

private:
    double ic1_ = 0.0;
    double ic2_ = 0.0;
};

// Rises over `attack` seconds, then falls exponentially with the given time constant.
inline double Percussive(double t, double attack, double decay)
{
    if (t < 0.0) return 0.0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// Smooth rise, hold and fall (raised-cosine edges), zero outside 0..length.
inline double Swell(double t, double rise, double length, double fall)
{
    if (t <= 0.0 || t >= length) return 0.0;
    if (t < rise) return 0.5 - 0.5 * std::cos(std::numbers::pi * t / rise);
    if (t > length - fall) return 0.5 - 0.5 * std::cos(std::numbers::pi * (length - t) / fall);
    return 1.0;
}

// Linear travel from a to b over 0..length, held outside it.
inline double Glide(double t, double length, double a, double b)
{
    const double f = std::clamp(t / length, 0.0, 1.0);
    return a + (b - a) * f;
}

// Exponential travel (even in pitch) from a to b over 0..length.
inline double GlideExp(double t, double length, double a, double b)
{
    const double f = std::clamp(t / length, 0.0, 1.0);
    return a * std::pow(b / a, f);
}

// Samples of a sound `seconds` long, each from f(t, i).
template <typename F>
TMono Synthesise(double seconds, F f)
{
    const int count = static_cast<int>(seconds * 44100.0);
    TMono out(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) out[static_cast<std::size_t>(i)] = static_cast<float>(f(i / 44100.0, i));
    return out;
}

// Adds `part` into `into` starting at the given time, growing `into` when needed.
inline void MixAt(TMono& into, const TMono& part, double startSeconds, double gain = 1.0)
{
    const std::size_t start = static_cast<std::size_t>(startSeconds * 44100.0);
    if (into.size() < start + part.size()) into.resize(start + part.size(), 0.0f);
    for (std::size_t i = 0; i < part.size(); ++i) into[start + i] += static_cast<float>(part[i] * gain);
}

inline double NoteHz(double midiNote)
{
    return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0);
}

// Takes away what lies below `hz` (rumble no speaker of a laptop plays, and that only eats
// headroom), gently: 12 dB an octave.
inline void HighPass(TMono& sound, double hz)
{
    TFilter filter;
    for (float& s : sound) s = static_cast<float>(filter.High(s, hz));
}

// Sparse crackle: grains of a millisecond or two, each a burst of noise ringing at its own
// pitch between `lowHz` and `highHz`, more of them early than late.
inline TMono Crackle(double seconds, std::uint32_t seed, double grainsPerSecond, double lowHz, double highHz, double fade)
{
    TNoise noise(seed);
    TMono out(static_cast<std::size_t>(seconds * 44100.0), 0.0f);
    const std::size_t grainLength = 44100 / 250;
    double t = 0.0;
    while (t < seconds) {
        t += -std::log(std::max(1e-6, noise.Unit())) / grainsPerSecond;
        const double density = std::exp(-t / fade);
        if (noise.Unit() > density) continue;
        const double centre = lowHz * std::pow(highHz / lowHz, noise.Unit());
        const double gain = 0.4 + 0.6 * noise.Unit();
        TFilter ring;
        const std::size_t start = static_cast<std::size_t>(t * 44100.0);
        for (std::size_t i = 0; i < grainLength && start + i < out.size(); ++i) {
            const double local = static_cast<double>(i) / 44100.0;
            const double excite = i < 22 ? noise.Next() : 0.0;
            out[start + i] += static_cast<float>(gain * ring.Band(excite, centre, 6.0) * std::exp(-local / 0.0012) * 4.0);
        }
    }
    return out;
}
