// Levels and edges of finished sounds: no clicks at the ends, no clipping, effects loud
// alike, and music loops whose end runs on into their start.
#pragma once

#include "Dsp.h"
#include "FluidRender.h"

#include <cstdint>

// The highest level any sound reaches (-1 dBFS), leaving room for the encoder's small overshoots.
constexpr double kPeakCeiling = 0.89;

double DbToGain(double db);
double Peak(const std::vector<float>& samples);
// RMS of the loudest 50 ms of a sound, over all its channels.
double LoudestRms(const std::vector<float>& samples, int channels);
double Rms(const std::vector<float>& samples);

// Cuts silence after the sound, then smooths its first and last milliseconds to zero.
void TrimAndFade(TMono& sound, double fadeInSeconds, double fadeOutSeconds);
// Scales so the loudest 50 ms sit at `loudestDb`, unless the peak would pass the ceiling.
void NormaliseEffect(TMono& sound, double loudestDb);

// Folds what rings on after the loop's end (release, reverb) onto its beginning, so the
// loop played round and round sounds as if the music simply went on.
void FoldLoopTail(TStereo& music, std::int64_t loopFrames);
// Scales a whole track so its RMS is `rmsDb`, unless the peak would pass the ceiling.
void NormaliseMusic(TStereo& music, double rmsDb);
// A piece that plays once: silence after it cut, its last moments faded to zero.
void EndOneShot(TStereo& music, double fadeOutSeconds);

TMono ToMono(const TStereo& stereo);
