/*
 * Draws one spinning glow that fades in after Start and out after Stop, and swells and ebbs
 * between the two alphas while it is lit. Frame must run once per frame: it moves the fade, the
 * breath clock and the angle, then draws with additive blending. Place sets the corner, LoadSizes
 * sets the drawing size, and Reset hides the glow at once.
 */
#include "GeneralShineClass.h"

#include "engine/GameRounding.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"
#include "engine/SharedGameTypes.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kBreathTime = 2400;        // ms for one swell and ebb
constexpr float kFadeStep = 0.06f;       // per frame, in and out
constexpr float kTurnPerFrame = 0.35f;   // degrees

}  // namespace

TGeneralShine::TGeneralShine(TOmegaImageList& images)
    : images_(images)
{
}

void TGeneralShine::Place(int left, int top)
{
    Left = left;
    Top = top;
}

void TGeneralShine::Start()
{
    shining_ = true;
}

void TGeneralShine::Stop()
{
    shining_ = false;
}

void TGeneralShine::Reset()
{
    shining_ = false;
    fade_ = 0;
    clock_ = 0;
}

void TGeneralShine::LoadSizes()
{
    const TTileSize size = images_.TileSize(Img("GeneralShine"));
    if (size.Width <= 0) return;
    OrigShineWidth = size.Width;
    OrigShineHeight = size.Height;
}

int TGeneralShine::Alpha() const
{
    // swell goes from 0 to 1 and back over one breath. At clock_ 1200 with fade_ 1 this gives 70 +
    // 20 * 1 = 90, and at clock_ 0 it gives 70; fade_ scales the whole result.
    const double swell = 0.5 - 0.5 * std::cos(2 * M_PI * clock_ / kBreathTime);
    return RoundHalfEven(fade_ * (MinShineAlpha + (MaxShineAlpha - MinShineAlpha) * swell));
}

void TGeneralShine::Frame()
{
    if (!Visible) return;
    // At 0.06 a frame, a full fade in or out takes 17 frames. While Visible is false the fade
    // stays where it was.
    fade_ = shining_ ? std::min(fade_ + kFadeStep, 1.0f) : std::max(fade_ - kFadeStep, 0.0f);
    // Once fully faded out, the clock and the angle stop too, so the next Start resumes the breath
    // where it left off.
    if (fade_ <= 0) return;
    clock_ = (clock_ + FrameTime) % kBreathTime;
    angle_ = std::fmod(angle_ + kTurnPerFrame, 360.0f);
    const TTileSize size = images_.TileSize(Img("GeneralShine"));
    if (size.Width <= 0) return;
    // These scales stretch the tile to OrigShineWidth by OrigShineHeight, e.g. 110 / 55 = 2 for a
    // 55-pixel tile.
    const float scaleX = static_cast<float>(OrigShineWidth) / static_cast<float>(size.Width);
    const float scaleY = static_cast<float>(OrigShineHeight) / static_cast<float>(size.Height);
    images_.DrawSmoothBlend(Img("GeneralShine"), Left, Top, angle_, 0.5f, 0.5f, scaleX, scaleY, 255, 255, 255,
                            Alpha(), 0, 2);
}
