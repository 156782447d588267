// Levels and edges of finished sounds.
#include "Mastering.h"

#include <algorithm>
#include <cmath>

double DbToGain(double db)
{
    return std::pow(10.0, db / 20.0);
}

double Peak(const std::vector<float>& samples)
{
    double peak = 0.0;
    for (const float s : samples) peak = std::max(peak, static_cast<double>(std::abs(s)));
    return peak;
}

double Rms(const std::vector<float>& samples)
{
    if (samples.empty()) return 0.0;
    double sum = 0.0;
    for (const float s : samples) sum += static_cast<double>(s) * s;
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

double LoudestRms(const std::vector<float>& samples, int channels)
{
    const std::size_t window = static_cast<std::size_t>(0.05 * kSampleRate) * static_cast<std::size_t>(channels);
    if (samples.size() <= window) return Rms(samples);
    double sum = 0.0;
    for (std::size_t i = 0; i < window; ++i) sum += static_cast<double>(samples[i]) * samples[i];
    double loudest = sum;
    for (std::size_t i = window; i < samples.size(); ++i) {
        sum += static_cast<double>(samples[i]) * samples[i] - static_cast<double>(samples[i - window]) * samples[i - window];
        loudest = std::max(loudest, sum);
    }
    return std::sqrt(std::max(loudest, 0.0) / static_cast<double>(window));
}

void TrimAndFade(TMono& sound, double fadeInSeconds, double fadeOutSeconds)
{
    const double peak = Peak(sound);
    const double floor = peak * DbToGain(-66.0);
    std::size_t end = sound.size();
    while (end > 0 && std::abs(sound[end - 1]) <= floor) --end;
    sound.resize(end);
    const std::size_t fadeIn = std::min(sound.size(), static_cast<std::size_t>(fadeInSeconds * kSampleRate));
    const std::size_t fadeOut = std::min(sound.size(), static_cast<std::size_t>(fadeOutSeconds * kSampleRate));
    for (std::size_t i = 0; i < fadeIn; ++i) sound[i] *= static_cast<float>(static_cast<double>(i) / fadeIn);
    for (std::size_t i = 0; i < fadeOut; ++i) {
        const double f = static_cast<double>(i) / fadeOut;
        sound[sound.size() - 1 - i] *= static_cast<float>(f * f);
    }
}

void NormaliseEffect(TMono& sound, double loudestDb)
{
    const double loudest = LoudestRms(sound, 1);
    const double peak = Peak(sound);
    if (loudest <= 0.0 || peak <= 0.0) return;
    const double gain = std::min(DbToGain(loudestDb) / loudest, kPeakCeiling / peak);
    for (float& s : sound) s = static_cast<float>(s * gain);
}

void FoldLoopTail(TStereo& music, std::int64_t loopFrames)
{
    const std::size_t loop = static_cast<std::size_t>(loopFrames) * 2;
    for (std::size_t i = loop; i < music.samples.size(); ++i) music.samples[(i - loop) % loop] += music.samples[i];
    music.samples.resize(loop);
}

void NormaliseMusic(TStereo& music, double rmsDb)
{
    const double rms = Rms(music.samples);
    const double peak = Peak(music.samples);
    if (rms <= 0.0 || peak <= 0.0) return;
    const double gain = std::min(DbToGain(rmsDb) / rms, kPeakCeiling / peak);
    for (float& s : music.samples) s = static_cast<float>(s * gain);
}

void EndOneShot(TStereo& music, double fadeOutSeconds)
{
    const double floor = Peak(music.samples) * DbToGain(-66.0);
    std::size_t end = music.samples.size() / 2;
    while (end > 0 && std::abs(music.samples[end * 2 - 1]) <= floor && std::abs(music.samples[end * 2 - 2]) <= floor) --end;
    music.samples.resize(end * 2);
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
    for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = 0.5f * (stereo.samples[i * 2] + stereo.samples[i * 2 + 1]);
    return mono;
}
