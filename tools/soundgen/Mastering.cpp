// Levels and edges of finished sounds.
#include "Mastering.h"

#include <algorithm>
#include <cmath>
#include <deque>

double Peak(const std::vector<float>& samples)
{
    double peak = 0.0;
    for (const float s : samples) peak = std::max(peak, static_cast<double>(std::abs(s)));
    return peak;
}

void TrimAndFade(TMono& sound, double fadeInSeconds, double fadeOutSeconds)
{
    // The threshold is relative to the sound's own peak: -66 dB is about 0.0005 of it. Only
    // trailing samples at or below it are cut; quiet samples at the start stay.
    const double peak = Peak(sound);
    const double floor = peak * DbToGain(-66.0);
    std::size_t end = sound.size();
    while (end > 0 && std::abs(sound[end - 1]) <= floor) --end;
    sound.resize(end);
    // The fades are sized after trimming and clamped to the trimmed length. On a short sound the
    // two may overlap and both apply.
    const std::size_t fadeIn = std::min(sound.size(), static_cast<std::size_t>(fadeInSeconds * kSampleRate));
    const std::size_t fadeOut = std::min(sound.size(), static_cast<std::size_t>(fadeOutSeconds * kSampleRate));
    // Fade-in is linear from 0. Fade-out below is quadratic, so the last sample becomes 0.
    for (std::size_t i = 0; i < fadeIn; ++i) sound[i] *= static_cast<float>(static_cast<double>(i) / fadeIn);
    for (std::size_t i = 0; i < fadeOut; ++i) {
        const double f = static_cast<double>(i) / fadeOut;
        sound[sound.size() - 1 - i] *= static_cast<float>(f * f);
    }
}

void FoldLoopTail(TStereo& music, std::int64_t loopFrames)
{
    const std::size_t loop = static_cast<std::size_t>(loopFrames) * 2;
    // Everything past the loop point is added back onto the start, wrapping again if the tail is
    // longer than the loop. Because `loop` counts interleaved samples and is even, left stays on
    // left and right on right.
    for (std::size_t i = loop; i < music.samples.size(); ++i) music.samples[(i - loop) % loop] += music.samples[i];
    music.samples.resize(loop);
}

void EndOneShot(TStereo& music, double fadeOutSeconds)
{
    const double floor = Peak(music.samples) * DbToGain(-66.0);
    std::size_t end = music.samples.size() / 2;
    while (end > 0 && std::abs(music.samples[end * 2 - 1]) <= floor && std::abs(music.samples[end * 2 - 2]) <= floor) --end;
    music.samples.resize(end * 2);
    // The fade is clamped to what remains, then applied to both channels of each frame with the
    // same quadratic curve.
    const std::size_t fade = std::min(end, static_cast<std::size_t>(fadeOutSeconds * kSampleRate));
    for (std::size_t i = 0; i < fade; ++i) {
        const double f = static_cast<double>(i) / fade;
        music.samples[(end - 1 - i) * 2] *= static_cast<float>(f * f);
        music.samples[(end - 1 - i) * 2 + 1] *= static_cast<float>(f * f);
    }
}

TMono ToMono(const TStereo& stereo)
{
    TMono mono(static_cast<std::size_t>(stereo.Frames()));
    // Plain average of left and right, so audio present in only one channel comes out 6 dB lower.
    for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = 0.5f * (stereo.samples[i * 2] + stereo.samples[i * 2 + 1]);
    return mono;
}

void Limit(std::vector<float>& samples, int channels, double ceilingDb)
{
    const double ceiling = DbToGain(ceilingDb);
    const std::size_t stride = static_cast<std::size_t>(channels);
    const std::size_t frames = samples.size() / stride;
    // 0.002 s is 88 frames on each side of a frame.
    const std::size_t reach = static_cast<std::size_t>(0.002 * kSampleRate);
    // The gain each frame needs on its own.
    std::vector<double> needed(frames, 1.0);
    for (std::size_t f = 0; f < frames; ++f) {
        double peak = 0.0;
        for (std::size_t c = 0; c < stride; ++c) peak = std::max(peak, static_cast<double>(std::abs(samples[f * stride + c])));
        if (peak > ceiling) needed[f] = ceiling / peak;
    }
    // The least of it within `reach` on either side (a sliding minimum) ...
    std::vector<double> least(frames, 1.0);
    std::deque<std::size_t> window;
    for (std::size_t f = 0; f < frames + reach; ++f) {
        if (f < frames) {
            while (!window.empty() && needed[window.back()] >= needed[f]) window.pop_back();
            window.push_back(f);
        }
        if (f < reach) continue;
        const std::size_t centre = f - reach;
        while (window.front() + reach < centre) window.pop_front();
        least[centre] = needed[window.front()];
    }
    // ... averaged over `reach` on either side, which never rises above what any frame it
    // covers needs, then released slowly.
    const double release = 1.0 - std::exp(-1.0 / (0.06 * kSampleRate));
    double sum = 0.0;
    std::size_t count = 0;
    double gain = 1.0;
    for (std::size_t f = 0; f < frames + reach; ++f) {
        if (f < frames) {
            sum += least[f];
            ++count;
        }
        // The running sum covers at most 2*reach+1 = 177 frames. Near the edges `count` is
        // smaller, so the average is over fewer frames.
        if (f >= 2 * reach + 1) {
            sum -= least[f - 2 * reach - 1];
            --count;
        }
        if (f < reach) continue;
        const std::size_t centre = f - reach;
        const double smooth = sum / static_cast<double>(count);
        // The gain drops at once to the smoothed value but only recovers toward 1 at the release
        // rate.
        gain = std::min(smooth, gain + (1.0 - gain) * release);
        for (std::size_t c = 0; c < stride; ++c) samples[centre * stride + c] = static_cast<float>(samples[centre * stride + c] * gain);
    }
}

TLoudness SetLoudness(std::vector<float>& samples, int channels, TLevelBy measure, double lufs, double ceilingDbtp)
{
    // The limiter works on samples; what passes between them (true peak) is measured after
    // each round, and the next round aims lower by what was over.
    constexpr double kMargin = 0.7;
    // The limiter's target starts 0.7 dB under the ceiling and is lowered on each round where the
    // true peak still lands above the goal.
    double limitAt = ceilingDbtp - kMargin;
    TLoudness level = MeasureLoudness(samples, channels);
    // At most 16 rounds. The loop stops early once loudness is within 0.05 LU of the goal and the
    // true peak is within 0.05 dB of its goal.
    for (int round = 0; round < 16; ++round) {
        const double now = measure == TLevelBy::Loudest400ms ? level.MomentaryMax : level.Integrated;
        const double gainDb = lufs - now;
        const bool underCeiling = level.TruePeak <= ceilingDbtp - kMargin + 0.05;
        if (std::abs(gainDb) < 0.05 && underCeiling) break;
        const double gain = DbToGain(gainDb);
        for (float& s : samples) s = static_cast<float>(s * gain);
        // Limiting is done only when the scaled true peak is predicted to pass the goal. The sound
        // is then measured again, because limiting changes every measure.
        if (level.TruePeak + gainDb > ceilingDbtp - kMargin) {
            Limit(samples, channels, limitAt);
            level = MeasureLoudness(samples, channels);
            // The next round's limit is lowered by the overshoot plus 0.05 dB.
            if (level.TruePeak > ceilingDbtp - kMargin) limitAt -= level.TruePeak - (ceilingDbtp - kMargin) + 0.05;
        } else {
            // Plain scaling moves every measure by the gain.
            level.MomentaryMax += gainDb;
            level.Integrated += gainDb;
            level.TruePeak += gainDb;
            level.SamplePeak += gainDb;
        }
    }
    // The measures returned are those after the last round. They are the tracked values, not a
    // fresh measurement.
    return level;
}

void HighPassChannels(std::vector<float>& samples, int channels, double hz)
{
    for (int c = 0; c < channels; ++c) {
        // Fresh filter state for each channel, stepping through the interleaved samples with the
        // channel stride.
        TFilter filter;
        for (std::size_t i = static_cast<std::size_t>(c); i < samples.size(); i += static_cast<std::size_t>(channels)) {
            samples[i] = static_cast<float>(filter.High(samples[i], hz));
        }
    }
}
