/*
 * Flies Vevi once across an area each time Start is called. Frame moves her Speed pixels to the
 * right on a sine wave, requests dust from her wand every DustEvery frames and stops her once she
 * passes the end point. Call LoadSizes first so the off-screen margins use the real tile size.
 */
#include "VeviScoringClass.h"

#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

#include <cmath>

namespace {

constexpr int kFrames = 6;         // wing beats in the image
constexpr int kFramesPerBeat = 2;

}  // namespace

TVeviScoring::TVeviScoring(TOmegaImageList& images) : images_(images) {}

void TVeviScoring::LoadSizes()
{
    if (const TTileSize size = images_.TileSize(Img("VeviScoring")); size.Width > 0 && size.Height > 0) {
        OrigWidth = size.Width;
        OrigHeight = size.Height;
    }
}

void TVeviScoring::Start(int left, int top, int width, int height)
{
    flying_ = true;
    // She starts a full sprite width left of the area and ends a full width past its right edge.
    // At Speed 7, with a 400-pixel area and 64-pixel tiles, the flight takes 528 / 7 ≈ 76 frames.
    x_ = static_cast<float>(left - OrigWidth);
    endX_ = static_cast<float>(left + width + OrigWidth);
    baseY_ = static_cast<float>(top + height / 3);
    frame_ = 0;
}

void TVeviScoring::Reset()
{
    flying_ = false;
    frame_ = 0;
}

void TVeviScoring::Frame()
{
    if (!Visible || !flying_) return;
    ++frame_;
    x_ += Speed;
    // The frame that reaches the end point draws nothing and simply ends the flight.
    if (x_ >= endX_) {
        flying_ = false;
        return;
    }
    // The wave moves her up to 18 pixels above and below her base line.
    const float y = baseY_ + 18.0f * static_cast<float>(std::sin(frame_ * 0.09));
    // The wand is ahead of her, low: the sparkles trail from there.
    if (OnDustRequest && DustEvery > 0 && frame_ % DustEvery == 0)
        OnDustRequest(*this, static_cast<int>(x_) + OrigWidth * 3 / 4, static_cast<int>(y) + OrigHeight * 2 / 3);
    // Each wing tile lasts 2 frames, so one full beat of 6 tiles takes 12 frames.
    images_.DrawSmooth(Img("VeviScoring"), static_cast<int>(std::lround(x_)), static_cast<int>(std::lround(y)), 0, 0,
                       0, 1, 1, 255, 255, 255, 255, (frame_ / kFramesPerBeat) % kFrames);
}
