// Loudness as a listener hears it (ITU-R BS.1770: K-weighted, gated), measured the same way
// by soundgen when it sets levels, by the review sheets and by the tests.
#pragma once

#include <vector>

struct TLoudness {
    // Loudest 400 ms (momentary) and gated over the whole (integrated), LUFS.
    double MomentaryMax = -70.0;
    double Integrated = -70.0;
    // Spread of the short-term (3 s) loudness, LU.
    double Range = 0.0;
    // Highest level between the samples (4 x oversampled), and of the samples, dBFS.
    double TruePeak = -70.0;
    double SamplePeak = -70.0;
};

// Interleaved samples at 44100 Hz. A mono file is measured as one channel, as a meter reads it.
TLoudness MeasureLoudness(const std::vector<float>& samples, int channels);

double DbToGain(double db);
double GainToDb(double gain);

// Share of the energy below `hz` (a steep low-pass, 24 dB an octave), 0..1: how much of a
// sound only a large speaker plays.
double EnergyShareBelow(const std::vector<float>& samples, int channels, double hz);
