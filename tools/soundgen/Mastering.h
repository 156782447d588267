// Levels and edges of finished sounds: no clicks at the ends, each sound at the loudness of
// the mix table under its true-peak ceiling, and music loops whose end runs on into their
// start.
#pragma once

#include "Dsp.h"
#include "FluidRender.h"
#include "Loudness.h"

#include <cstdint>

double Peak(const std::vector<float>& samples);

// Cuts silence after the sound, then smooths its first and last milliseconds to zero.
void TrimAndFade(TMono& sound, double fadeInSeconds, double fadeOutSeconds);

enum class TLevelBy { Loudest400ms, WholePiece };

// Scales the sound so that its loudness (by the given measure) is `lufs`, and holds its
// peaks under `ceilingDbtp` with a look-ahead limiter where the scaling alone would pass it.
// Returns the loudness reached.
TLoudness SetLoudness(std::vector<float>& samples, int channels, TLevelBy measure, double lufs, double ceilingDbtp);

// Holds every sample under `ceilingDb`: the gain dips smoothly ahead of each peak (2 ms) and
// recovers over about 60 ms.
void Limit(std::vector<float>& samples, int channels, double ceilingDb);

// Takes the rumble under `hz` out of every channel of interleaved samples (12 dB an octave):
// some soundfont pads reach below what any speaker plays.
void HighPassChannels(std::vector<float>& samples, int channels, double hz);

// Folds what rings on after the loop's end (release, reverb) onto its beginning, so the
// loop played round and round sounds as if the music simply went on.
void FoldLoopTail(TStereo& music, std::int64_t loopFrames);
// A piece that plays once: silence after it cut, its last moments faded to zero.
void EndOneShot(TStereo& music, double fadeOutSeconds);

TMono ToMono(const TStereo& stereo);
