/*
 * Pulses a glow sprite centred on CenterX/CenterY. clock_ cycles through FullShineTime ms, and
 * both the alpha and the size follow the same cosine swell of that phase.
 */
#include "PlayShineClass.h"

#include "engine/SharedGameTypes.h"
#include "engine/GameRounding.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

#include <cmath>

TPlayShine::TPlayShine(TOmegaImageList& images)
    : images_(images)
{
}

void TPlayShine::Reset()
{
    clock_ = 0;
}

float TPlayShine::phase() const
{
    // A FullShineTime of zero or less pins the phase at 0, so the glow stays at MinShineAlpha and
    // scale 0.96.
    return FullShineTime > 0 ? static_cast<float>(clock_) / static_cast<float>(FullShineTime) : 0.0f;
}

int TPlayShine::Alpha() const
{
    // A smooth swell: the least alpha at the start of each period, the most half-way.
    const double swell = 0.5 - 0.5 * std::cos(2 * M_PI * phase());
    return RoundHalfEven(MinShineAlpha + (MaxShineAlpha - MinShineAlpha) * swell);
}

void TPlayShine::Frame()
{
    if (!Visible) return;
    clock_ += FrameTime;
    // Subtracting the period instead of zeroing keeps the overshoot, so the cycle does not drift.
    if (FullShineTime > 0 && clock_ >= FullShineTime) clock_ -= FullShineTime;
    const TTileSize size = images_.TileSize(Img("PlayShine"));
    // The scale follows the same swell, from 0.96 at the start of the period to 1.02 half-way.
    const float scale = 0.96f + 0.06f * static_cast<float>(0.5 - 0.5 * std::cos(2 * M_PI * phase()));
    images_.DrawSmoothBlend(Img("PlayShine"), CenterX - size.Width / 2, CenterY - size.Height / 2, 0, 0.5f, 0.5f,
                            scale, scale, 255, 255, 255, Alpha(), 0, 2);
}
