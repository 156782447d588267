/*
 * Draws a slowly turning, breathing shine sprite, using the medal kind as the tile. Start and Stop
 * only set a flag. Frame moves fade_ toward 1 or 0 by 0.08 per frame, so a full fade takes 13
 * frames. While any fade remains, Frame advances the breath clock and the angle and then draws.
 * Alpha multiplies a cosine swell between MinShineAlpha and MaxShineAlpha by the fade.
 */
#include "MedalShineClass.h"

#include "engine/GameRounding.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"
#include "engine/SharedGameTypes.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kBreathTime = 2000;
constexpr float kFadeStep = 0.08f;
constexpr float kTurnPerFrame = 0.6f;

}  // namespace

TMedalShine::TMedalShine(TOmegaImageList& images)
    : images_(images)
{
}

void TMedalShine::Place(int left, int top)
{
    Left = left;
    Top = top;
}

void TMedalShine::PlaceCentre(int x, int y)
{
    // The shine is centred using its unscaled size, so a Start scale other than 1 moves the
    // shine's apparent centre.
    Place(x - OrigShineWidth / 2, y - OrigShineHeight / 2);
}

void TMedalShine::Start(float scale)
{
    shining_ = true;
    scale_ = scale;
}

void TMedalShine::Stop()
{
    shining_ = false;
}

void TMedalShine::Reset()
{
    shining_ = false;
    fade_ = 0;
    clock_ = 0;
}

void TMedalShine::LoadSizes()
{
    const TTileSize size = images_.TileSize(Img("MedalShine"));
    if (size.Width <= 0) return;
    OrigShineWidth = size.Width;
    OrigShineHeight = size.Height;
}

int TMedalShine::Alpha() const
{
    // The swell is 0 at clock 0 and 1 at 1000 ms. With fade 1 and the 70/90 defaults, alpha runs
    // 70 → 90 → 70 over each 2000 ms.
    const double swell = 0.5 - 0.5 * std::cos(2 * M_PI * clock_ / kBreathTime);
    return RoundHalfEven(fade_ * (MinShineAlpha + (MaxShineAlpha - MinShineAlpha) * swell));
}

void TMedalShine::Frame()
{
    if (!Visible) return;
    fade_ = shining_ ? std::min(fade_ + kFadeStep, 1.0f) : std::max(fade_ - kFadeStep, 0.0f);
    // Once the shine has faded fully, the clock and the angle stop, and the next Start resumes
    // from them.
    if (fade_ <= 0) return;
    clock_ = (clock_ + FrameTime) % kBreathTime;
    angle_ = std::fmod(angle_ + kTurnPerFrame, 360.0f);
    const TTileSize size = images_.TileSize(Img("MedalShine"));
    // When MedalKind is mdNone, nothing is drawn, but the fade still advances above.
    if (size.Width <= 0 || MedalKind == mdNone) return;
    // This corrects the original size to the real tile size; after LoadSizes the ratio is 1 and
    // only scale_ remains.
    const float scaleX = scale_ * static_cast<float>(OrigShineWidth) / static_cast<float>(size.Width);
    const float scaleY = scale_ * static_cast<float>(OrigShineHeight) / static_cast<float>(size.Height);
    images_.DrawSmoothBlend(Img("MedalShine"), Left, Top, angle_, 0.5f, 0.5f, scaleX, scaleY, 255, 255, 255, Alpha(),
                            MedalKind, 2);
}
