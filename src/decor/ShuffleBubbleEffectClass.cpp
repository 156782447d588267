#include "ShuffleBubbleEffectClass.h"

#include "engine/GameRandom.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

#include <algorithm>
#include <cmath>

TShuffleBubbleEffect::TShuffleBubbleEffect(TOmegaImageList& images) : images_(images) {}

void TShuffleBubbleEffect::LoadSizes()
{
    const TTileSize size = images_.TileSize(Img("TubeBubble"));
    if (size.Width > 0 && size.Height > 0) {
        OrigBubbleWidth = size.Width;
        OrigBubbleHeight = size.Height;
    }
}

void TShuffleBubbleEffect::Reset()
{
    for (TBubble& bubble : bubbles_) bubble.Active = false;
    timer_ = 0;
}

int TShuffleBubbleEffect::ActiveCount() const
{
    return static_cast<int>(std::count_if(bubbles_.begin(), bubbles_.end(), [](const TBubble& b) { return b.Active; }));
}

void TShuffleBubbleEffect::Frame()
{
    if (!Visible) return;
    TPoint button;
    if (OnShuffleButtonPosRequest) OnShuffleButtonPosRequest(*this, button);
    int left = 0, bottom = 0, width = 0, height = 0;
    if (OnShuffleButtonEnergyParamsReq) OnShuffleButtonEnergyParamsReq(*this, left, bottom, width, height);
    const int surface = bottom - height;
    timer_ += FrameTime;
    if (timer_ >= TriggerTime) {
        timer_ = 0;
        // Only a glass with some liquid in it bubbles.
        if (height > 12 && width > 12 && LooksRandom(std::max(1, OneTriggerEveryProb)) == 0) {
            TBubble& bubble = bubbles_[next_];
            next_ = (next_ + 1) % bubbles_.size();
            if (!bubble.Active) {
                bubble.Active = true;
                bubble.X = left + 6 + LooksRandom(width - 12);
                bubble.Y = bottom - 4;
                bubble.Size = 4 + LooksRandom(5);
                // Slow enough to rise for MinFloatTime through the whole liquid, at least.
                const double frames = std::max(1, MinFloatTime / FrameTime);
                bubble.Speed = std::min(1.2, std::max(0.3, height / frames)) * (0.7 + 0.1 * LooksRandom(5));
                bubble.Wobble = LooksRandom(628) / 100.0;
                bubble.Burst = 0;
            }
        }
    }
    TImageListItem* image = images_.Find(Img("TubeBubble"));
    for (TBubble& bubble : bubbles_) {
        if (!bubble.Active) continue;
        if (bubble.Burst == 0) {
            bubble.Y -= bubble.Speed;
            bubble.Wobble += 0.25;
            if (bubble.Y <= surface + bubble.Size / 2) {
                bubble.Y = surface + bubble.Size / 2;
                bubble.Burst = FrameTime;
            }
        } else {
            bubble.Burst += FrameTime;
            if (bubble.Burst >= BurstTime) bubble.Active = false;
        }
        // A drained glass leaves its bubbles nowhere to be.
        if (bubble.Y > bottom || height <= 0) bubble.Active = false;
        if (!bubble.Active || !image) continue;
        const float size = bubble.Burst == 0 ? bubble.Size : bubble.Size * (1 + static_cast<float>(bubble.Burst) / BurstTime);
        const int alpha = bubble.Burst == 0 ? 200 : 200 - 200 * bubble.Burst / BurstTime;
        const int x = static_cast<int>(std::lround(bubble.X + std::sin(bubble.Wobble) * 1.5 - size / 2));
        const int y = static_cast<int>(std::lround(bubble.Y - size / 2));
        image->DrawColor(x, y, 0, 0, 0, size / static_cast<float>(std::max(1, OrigBubbleWidth)),
                         size / static_cast<float>(std::max(1, OrigBubbleHeight)), 255, 255, 255, alpha,
                         bubble.Burst == 0 ? 0 : 1, 2);
    }
}
