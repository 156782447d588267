// BS.1770 through libebur128.
#include "Loudness.h"

#include "Dsp.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

// The meter is opened at this fixed rate, which must match the rate the samples were made at. The
// hop is 441 frames.
constexpr unsigned long kRate = 44100;
// The momentary meter is read every 10 ms.
constexpr std::size_t kHopFrames = kRate / 100;

// The meter can report non-finite values, such as negative infinity for silence. These are
// replaced by the given floor.
double finiteOr(double value, double fallback)
{
    return std::isfinite(value) ? value : fallback;
}

}  // namespace

double DbToGain(double db)
{
    return std::pow(10.0, db / 20.0);
}

double GainToDb(double gain)
{
    // Gain is clamped at 1e-9, so zero gives -180 dB. A silent file therefore reports peaks of
    // -180 dBFS, not the struct's -70 default.
    return 20.0 * std::log10(std::max(gain, 1e-9));
}

TLoudness MeasureLoudness(const std::vector<float>& samples, int channels)
{
    const auto destroy = [](ebur128_state* state) { ebur128_destroy(&state); };
    std::unique_ptr<ebur128_state, decltype(destroy)> meter(
        ebur128_init(static_cast<unsigned>(channels), kRate, EBUR128_MODE_I | EBUR128_MODE_LRA | EBUR128_MODE_TRUE_PEAK),
        destroy);
    // The unique_ptr's deleter frees the meter on every path, including the exceptions thrown
    // below.
    if (!meter) throw std::runtime_error("cannot start the loudness meter for " + std::to_string(channels) + " channels, " + std::to_string(samples.size()) + " samples");

    TLoudness result;
    // Integer division, so a trailing partial frame is ignored.
    const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
    // A short sound is followed by silence, so its last 400 ms are measured whole.
    std::vector<float> padded = samples;
    // 0.4 s of silence is 17640 frames. For example, 1 s of mono (44100 frames) becomes 61740
    // frames, fed as 140 hops.
    padded.resize((frames + kRate * 4 / 10) * static_cast<std::size_t>(channels), 0.0f);
    const std::size_t total = padded.size() / static_cast<std::size_t>(channels);
    for (std::size_t done = 0; done < total; done += kHopFrames) {
        const std::size_t count = std::min(kHopFrames, total - done);
        ebur128_add_frames_float(meter.get(), padded.data() + done * static_cast<std::size_t>(channels), count);
        // If the read fails, the value stays at -HUGE_VAL and finiteOr turns it into -70, which
        // never raises the maximum.
        double momentary = -HUGE_VAL;
        ebur128_loudness_momentary(meter.get(), &momentary);
        result.MomentaryMax = std::max(result.MomentaryMax, finiteOr(momentary, -70.0));
    }
    double value = 0.0;
    // When a read fails, the field keeps its default from TLoudness.
    if (ebur128_loudness_global(meter.get(), &value) == EBUR128_SUCCESS) result.Integrated = finiteOr(value, -70.0);
    if (ebur128_loudness_range(meter.get(), &value) == EBUR128_SUCCESS) result.Range = finiteOr(value, 0.0);
    double truePeak = 0.0, samplePeak = 0.0;
    // The peak reported is the highest over all channels.
    for (int c = 0; c < channels; ++c) {
        if (ebur128_true_peak(meter.get(), static_cast<unsigned>(c), &value) == EBUR128_SUCCESS) truePeak = std::max(truePeak, value);
        if (ebur128_sample_peak(meter.get(), static_cast<unsigned>(c), &value) == EBUR128_SUCCESS) samplePeak = std::max(samplePeak, value);
    }
    result.TruePeak = GainToDb(truePeak);
    result.SamplePeak = GainToDb(samplePeak);
    return result;
}

double EnergyShareBelow(const std::vector<float>& samples, int channels, double hz)
{
    double low = 0.0, all = 0.0;
    for (int c = 0; c < channels; ++c) {
        TFilter first, second;
        for (std::size_t i = static_cast<std::size_t>(c); i < samples.size(); i += static_cast<std::size_t>(channels)) {
            // Two low-pass stages in series. Each channel gets fresh filter state, so one
            // channel's history does not reach the next.
            const double below = second.Low(first.Low(samples[i], hz), hz);
            low += below * below;
            all += static_cast<double>(samples[i]) * samples[i];
        }
    }
    // A silent or empty input gives 0 instead of dividing by zero.
    return all > 0.0 ? low / all : 0.0;
}
