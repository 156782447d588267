#include "TubeBubbleEffectClass.h"

#include "engine/GameRandom.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

#include <algorithm>
#include <cmath>

namespace {

// ms between bubbles with the whole time left, and with none.
constexpr int kCalmInterval = 420, kHurriedInterval = 90;

}  // namespace

TTubeBubbleEffect::TTubeBubbleEffect(TOmegaImageList& images) : images_(images) {}

void TTubeBubbleEffect::LoadSizes()
{
    // An image not there (or cut to nothing) keeps the sizes that turn pixels into scales sound.
    if (const TTileSize surface = images_.TileSize(Img("TubeTimerSurface")); surface.Width > 0 && surface.Height > 0) {
        OrigSurfaceWidth = surface.Width;
        OrigSurfaceHeight = surface.Height;
    }
    if (const TTileSize bubble = images_.TileSize(Img("TubeBubble")); bubble.Width > 0 && bubble.Height > 0) {
        OrigBubbleWidth = bubble.Width;
        OrigBubbleHeight = bubble.Height;
    }
}

void TTubeBubbleEffect::Reset()
{
    for (TBubble& bubble : bubbles_) bubble.Active = false;
    sinceBubble_ = 0;
    surfaceWave_ = 0;
}

int TTubeBubbleEffect::ActiveCount() const
{
    return static_cast<int>(std::count_if(bubbles_.begin(), bubbles_.end(), [](const TBubble& b) { return b.Active; }));
}

void TTubeBubbleEffect::spawn(int left, int width, int bottom, int liquidHeight)
{
    TBubble& bubble = bubbles_[next_];
    next_ = (next_ + 1) % bubbles_.size();
    if (bubble.Active) return;   // the oldest still rises: this one is left out
    bubble.Active = true;
    bubble.Size = static_cast<float>(4 + LooksRandom(6));
    bubble.X = left + bubble.Size / 2 + 2 + LooksRandom(std::max(1, width - static_cast<int>(bubble.Size) - 4));
    bubble.Y = bottom - 2;
    const double frames = std::max(1, MinFloatTime / FrameTime);
    bubble.Speed = std::max(0.6, liquidHeight / frames) * (0.8 + 0.1 * LooksRandom(5));
    bubble.Wobble = LooksRandom(628) / 100.0;
    bubble.Burst = 0;
}

void TTubeBubbleEffect::Frame()
{
    if (!Visible) return;
    TPoint pos;
    if (OnTubePosRequest) OnTubePosRequest(*this, pos);
    int width = 0, height = 0, progress = 0, percentLeft = 100;
    if (OnTubeEnergyParamsReq) OnTubeEnergyParamsReq(*this, width, height, progress, percentLeft);
    const int bottom = pos.Y + height;
    const int surface = pos.Y + std::clamp(progress, 0, height);
    const int liquid = bottom - surface;
    ++surfaceWave_;

    sinceBubble_ += FrameTime;
    const int interval = kHurriedInterval + (kCalmInterval - kHurriedInterval) * std::clamp(percentLeft, 0, 100) / 100;
    if (sinceBubble_ >= interval) {
        sinceBubble_ = 0;
        if (liquid > 16 && width > 8) spawn(pos.X, width, bottom, liquid);
    }

    TImageListItem* bubbleImage = images_.Find(Img("TubeBubble"));
    for (TBubble& bubble : bubbles_) {
        if (!bubble.Active) continue;
        if (bubble.Burst == 0) {
            bubble.Y -= bubble.Speed;
            bubble.Wobble += 0.3;
            if (bubble.Y <= surface + bubble.Size / 2) {
                bubble.Y = surface + bubble.Size / 2;
                bubble.Burst = FrameTime;
            }
        } else if ((bubble.Burst += FrameTime) >= BurstTime) {
            bubble.Active = false;
        }
        // The liquid sank below it, or the tube went away.
        if (bubble.Y > bottom || liquid <= 0) bubble.Active = false;
        if (!bubble.Active || !bubbleImage) continue;
        const float grow = bubble.Burst == 0 ? 1.0f : 1.0f + static_cast<float>(bubble.Burst) / BurstTime;
        const float size = bubble.Size * grow;
        const int alpha = bubble.Burst == 0 ? 190 : 190 - 190 * bubble.Burst / BurstTime;
        bubbleImage->DrawColor(static_cast<int>(std::lround(bubble.X + std::sin(bubble.Wobble) - size / 2)),
                               static_cast<int>(std::lround(bubble.Y - size / 2)), 0, 0, 0,
                               size / static_cast<float>(OrigBubbleWidth), size / static_cast<float>(OrigBubbleHeight),
                               255, 255, 255, alpha, bubble.Burst == 0 ? 0 : 1, 2);
    }

    if (height <= 0) return;
    if (liquid > 0) {
        // The surface rocks gently, a little wider than the column so its rim hides the edge.
        const float wave = static_cast<float>(std::sin(surfaceWave_ * 0.15) * 1.5);
        images_.DrawSmooth(Img("TubeTimerSurface"), pos.X - 1, surface - OrigSurfaceHeight / 2 + static_cast<int>(wave),
                           0, 0, 0, static_cast<float>(width + 2) / static_cast<float>(OrigSurfaceWidth), 1, 255, 255,
                           255, 220, 0);
    }
    images_.DrawSmooth(Img("TubeTimerMask"), pos.X, pos.Y, 0, 0, 0, 1, 1, 255, 255, 255, 255, 1);
    images_.DrawSmooth(Img("TubeTimerMask"), pos.X, pos.Y, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
}
