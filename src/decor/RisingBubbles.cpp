/*
 * Keeps a fixed-capacity ring of bubble slots. Spawn fills the slots in turn. Frame lifts each
 * active bubble until it reaches the surface, then counts Burst in ms up to burstTime while the
 * bubble swells and fades, and then frees it. The caller passes the image, the geometry and the
 * timings on every frame, so the object holds only the look and the slots.
 */
#include "RisingBubbles.h"

#include "engine/GameRandom.h"
#include "engine/OmegaImageList.h"
#include "engine/SharedGameTypes.h"

#include <algorithm>
#include <cmath>

TRisingBubbles::TRisingBubbles(std::size_t capacity, TLook look) : look_(look), bubbles_(capacity) {}

void TRisingBubbles::Reset()
{
    for (TBubble& bubble : bubbles_) bubble.Active = false;
}

int TRisingBubbles::ActiveCount() const
{
    return static_cast<int>(std::count_if(bubbles_.begin(), bubbles_.end(), [](const TBubble& b) { return b.Active; }));
}

void TRisingBubbles::Spawn(double x, double y, float size, double speed)
{
    TBubble& bubble = bubbles_[next_];
    // The cursor advances even when the due slot is busy, so the next spawn tries the slot after
    // it.
    next_ = (next_ + 1) % bubbles_.size();
    if (bubble.Active) return;   // the oldest still rises
    bubble.Active = true;
    bubble.X = x;
    bubble.Y = y;
    bubble.Size = size;
    bubble.Speed = speed;
    // The sway starts at a random phase in hundredths of a radian, up to about 2π.
    bubble.Sway = LooksRandom(628) / 100.0;
    bubble.Burst = 0;
}

void TRisingBubbles::Frame(TImageListItem* image, int surface, int bottom, bool drained, int burstTime, int origWidth,
                           int origHeight)
{
    // burstTime is kept at least 1 because the burst fractions below divide by it.
    burstTime = std::max(burstTime, 1);
    for (TBubble& bubble : bubbles_) {
        if (!bubble.Active) continue;
        if (bubble.Burst == 0) {
            bubble.Y -= bubble.Speed;
            bubble.Sway += look_.SwayStep;
            // The centre is clamped half the bubble's size below the surface, so the bubble's top
            // touches the surface line.
            if (bubble.Y <= surface + bubble.Size / 2) {
                bubble.Y = surface + bubble.Size / 2;
                // Burst starts at FrameTime rather than 0, because 0 marks a rising bubble.
                bubble.Burst = FrameTime;
            }
        } else if ((bubble.Burst += FrameTime) >= burstTime) {
            bubble.Active = false;
        }
        if (bubble.Y > bottom || drained) bubble.Active = false;
        if (!bubble.Active || !image) continue;
        // A bursting bubble grows linearly toward double its size and fades toward 0. With
        // burstTime 150 and Burst 75, a size-6 bubble draws at 9 and alpha 200 draws at 100.
        const float size = bubble.Burst == 0 ? bubble.Size : bubble.Size * (1 + static_cast<float>(bubble.Burst) / burstTime);
        const int alpha = bubble.Burst == 0 ? look_.Alpha : look_.Alpha - look_.Alpha * bubble.Burst / burstTime;
        image->DrawColor(static_cast<int>(std::lround(bubble.X + std::sin(bubble.Sway) * look_.SwayWidth - size / 2)),
                         static_cast<int>(std::lround(bubble.Y - size / 2)), 0, 0, 0,
                         size / static_cast<float>(std::max(1, origWidth)),
                         size / static_cast<float>(std::max(1, origHeight)), 255, 255, 255, alpha,
                         bubble.Burst == 0 ? 0 : 1, 2);
    }
}
