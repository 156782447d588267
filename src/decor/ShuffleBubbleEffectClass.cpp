/*
 * Each frame, asks the owner through two callbacks for the button's position and its liquid's
 * geometry. On a timer it may then spawn a bubble near the liquid's bottom, and it hands
 * everything to the shared TRisingBubbles to move and draw. Without the energy callback the height
 * reads 0, the glass counts as drained, and all bubbles are cleared.
 */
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
    bubbles_.Reset();
    timer_ = 0;
}

int TShuffleBubbleEffect::ActiveCount() const { return bubbles_.ActiveCount(); }

void TShuffleBubbleEffect::Frame()
{
    if (!Visible) return;
    TPoint button;
    if (OnShuffleButtonPosRequest) OnShuffleButtonPosRequest(*this, button);
    int left = 0, bottom = 0, width = 0, height = 0;
    if (OnShuffleButtonEnergyParamsReq) OnShuffleButtonEnergyParamsReq(*this, left, bottom, width, height);
    // Screen y grows downward, so the surface lies the liquid's height above its bottom.
    const int surface = bottom - height;
    timer_ += FrameTime;
    if (timer_ >= TriggerTime) {
        // The timer restarts at 0 rather than keeping the overshoot, so each chance comes at least
        // TriggerTime ms after the last.
        timer_ = 0;
        // Only a glass with some liquid in it bubbles.
        if (height > 12 && width > 12 && LooksRandom(std::max(1, OneTriggerEveryProb)) == 0) {
            // A 6 px margin on each side keeps bubbles off the glass's walls.
            const double x = left + 6 + LooksRandom(width - 12);
            const float size = static_cast<float>(4 + LooksRandom(5));
            // Slow enough to rise for MinFloatTime through the whole liquid, at least.
            const double frames = std::max(1, MinFloatTime / FrameTime);
            // The base speed is the height over the frame count, clamped to 0.3..1.2 and then
            // varied by 0.7 to 1.1. For example, a height of 60 over 30 frames gives 2.0, which is
            // clamped to 1.2.
            const double speed = std::min(1.2, std::max(0.3, height / frames)) * (0.7 + 0.1 * LooksRandom(5));
            bubbles_.Spawn(x, bottom - 4, size, speed);
        }
    }
    // A drained glass leaves its bubbles nowhere to be.
    bubbles_.Frame(images_.Find(Img("TubeBubble")), surface, bottom, height <= 0, BurstTime, OrigBubbleWidth,
                   OrigBubbleHeight);
}
