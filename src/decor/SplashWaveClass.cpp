/*
 * Sways the surf sideways and lifts it gently, with its brightness tied to the sway, all from one
 * frame counter.
 */
#include "SplashWaveClass.h"

#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

#include <cmath>

TSplashWave::TSplashWave(TOmegaImageList& images) : images_(images) {}

void TSplashWave::Frame()
{
    ++frame_;
    const float phase = static_cast<float>(frame_) * 0.05f;
    // A sway of ±14 pixels around −20 keeps the wave's left edge between x −34 and −6.
    const int sway = static_cast<int>(std::lround(std::sin(phase) * 14));
    // The swell runs at half the sway's rate, up to 4 pixels up or down.
    const int swell = static_cast<int>(std::lround(std::sin(phase * 0.5f) * 4));
    // Alpha goes from 110 to 230, brightest at the far right of the sway.
    const int alpha = 170 + static_cast<int>(std::lround(std::sin(phase) * 60));
    images_.DrawSmooth(Img("SplashWave"), sway - 20, Top + swell, 0, 0, 0, 1, 1, 255, 255, 255, alpha, 0);
}
