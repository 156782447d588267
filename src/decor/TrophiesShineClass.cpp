/*
 * Shows one sparkle at a time over a trophy chosen by the controller. Start resets the clock and
 * asks for a spot through OnNewPosAndSizeRequest. Frame adds FrameTime to the clock and asks for a
 * new spot each time FullShineTime passes. Alpha multiplies a swell over the whole shine by a
 * faster pulse, and Frame draws the rotated, scaled sprite with that alpha. Call LoadSizes after
 * the images load so the scales match the real tile.
 */
#include "TrophiesShineClass.h"

#include "engine/GameRounding.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"
#include "engine/SharedGameTypes.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kAdditive = 2;
constexpr double kPulseTime = 700;    // ms of one brightness pulse between the alpha limits
constexpr double kTurnDegrees = 40;   // over one whole shine

}  // namespace

TTrophiesShine::TTrophiesShine(TOmegaImageList& images)
    : images_(images)
{
}

void TTrophiesShine::Start()
{
    active_ = true;
    clock_ = 0;
    nextSpot();
}

void TTrophiesShine::Stop()
{
    active_ = false;
}

void TTrophiesShine::Reset()
{
    active_ = false;
    clock_ = 0;
    size_ = 0;
}

void TTrophiesShine::LoadSizes()
{
    const TTileSize size = images_.TileSize(Img("TrophiesShine"));
    // Only positive sizes replace the defaults, which keeps the divisors in Frame from being zero.
    if (size.Width > 0) OrigShineWidth = size.Width;
    if (size.Height > 0) OrigShineHeight = size.Height;
}

void TTrophiesShine::nextSpot()
{
    // The size is cleared before the handler runs, so a missing handler, or one that leaves the
    // size alone, keeps this shine hidden.
    size_ = 0;
    if (OnNewPosAndSizeRequest) OnNewPosAndSizeRequest(*this, pos_, size_);
}

int TTrophiesShine::Alpha() const
{
    // The check on FullShineTime also guards the division on the next line.
    if (!active_ || size_ <= 0 || FullShineTime <= 0) return 0;
    const double through = static_cast<double>(clock_) / FullShineTime;
    const double swell = std::sin(M_PI * through);   // up from nothing and back down on each trophy
    // The pulse runs between 0 and 1 with a 700 ms period. At clock 1750 of 3500, swell is 1 and
    // pulse is 0.5, so alpha is 90 + 30 × 0.5 = 105.
    const double pulse = 0.5 + 0.5 * std::sin(2 * M_PI * clock_ / kPulseTime);
    return RoundHalfEven(swell * (MinShineAlpha + (MaxShineAlpha - MinShineAlpha) * pulse));
}

void TTrophiesShine::Frame()
{
    if (!active_) return;
    clock_ += FrameTime;
    // When the clock wraps, the new spot starts from zero at once, with its alpha rising from 0.
    if (clock_ >= FullShineTime) {
        clock_ = 0;
        nextSpot();
    }
    const int alpha = Alpha();
    if (alpha <= 0) return;
    // The scales stretch the tile so that it measures size_ pixels across.
    const float scaleX = size_ / static_cast<float>(std::max(1, OrigShineWidth));
    const float scaleY = size_ / static_cast<float>(std::max(1, OrigShineHeight));
    // The sprite turns from 0° to 40° over each shine.
    const float angle = static_cast<float>(kTurnDegrees * clock_ / std::max(1, FullShineTime));
    // Subtracting half the tile size makes pos_ the sprite's centre.
    images_.DrawSmoothBlend(Img("TrophiesShine"), pos_.X - OrigShineWidth / 2, pos_.Y - OrigShineHeight / 2, angle,
                            0.5f, 0.5f, scaleX, scaleY, 255, 255, 255, alpha, 0, kAdditive);
}
