#include "MapSunShineClass.h"

#include "engine/GameRounding.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"
#include "engine/SharedGameTypes.h"

#include <cmath>

namespace {

// The sun sits just off the map's corner; its rays reach about half across the sea.
constexpr int kSunX = 20, kSunY = 10;
constexpr float kScale = 2.2f;
constexpr int kBreathTime = 7000;    // ms
constexpr int kMinAlpha = 70, kMaxAlpha = 130;
constexpr float kTurnPerFrame = 0.04f;
constexpr float kSwayDegrees = 6;    // the rays sway to and fro instead of spinning round

}  // namespace

TMapSunShine::TMapSunShine(TOmegaImageList& images)
    : images_(images)
{
}

void TMapSunShine::Reset()
{
    clock_ = 0;
    angle_ = 0;
}

int TMapSunShine::Alpha() const
{
    const double swell = 0.5 - 0.5 * std::cos(2 * M_PI * clock_ / kBreathTime);
    return RoundHalfEven(kMinAlpha + (kMaxAlpha - kMinAlpha) * swell);
}

void TMapSunShine::Frame()
{
    if (!Visible) return;
    clock_ = (clock_ + FrameTime) % kBreathTime;
    angle_ = std::fmod(angle_ + kTurnPerFrame, 360.0f);
    const TTileSize size = images_.TileSize(Img("MapSunShine"));
    if (size.Width <= 0) return;
    const float sway = kSwayDegrees * static_cast<float>(std::sin(angle_ * M_PI / 180 * 8));
    images_.DrawSmoothBlend(Img("MapSunShine"), kSunX - size.Width / 2, kSunY - size.Height / 2, sway, 0.5f, 0.5f,
                            kScale, kScale, 255, 255, 255, Alpha(), 0, 2);
}
