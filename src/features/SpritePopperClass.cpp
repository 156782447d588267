/*
 * Animates a scale pop one fixed update at a time. PopNow or PopAfter first reset and then arm it.
 * Each Update counts off any delay, raises the ratio by UpStep up to MaxRatio, then lowers it by
 * DownStep back to 1, where it goes inactive.
 */
#include "SpritePopperClass.h"

#include "engine/SharedGameTypes.h"

void TSpritePopper::Reset()
{
    active_ = false;
    rising_ = true;
    delayed_ = false;
    delay_ = 0;
    delayElapsed_ = 0;
    ratio_ = 1.0f;
    popped_ = false;
}

void TSpritePopper::PopNow()
{
    Reset();
    active_ = true;
}

void TSpritePopper::PopAfter(int delayMs)
{
    Reset();
    delayed_ = true;
    delay_ = delayMs;
    active_ = true;
}

void TSpritePopper::Update()
{
    if (!active_) return;
    // A delay of 0 or less skips the wait, so the pop starts on this update.
    if (delayed_ && delay_ > 0) {
        delayElapsed_ += FrameTime;
        if (delayElapsed_ >= delay_) {
            delayed_ = false;
            if (OnDelayedPopHappens) OnDelayedPopHappens(*this);
        }
        // On the update the delay runs out, the pop begins at once, right after the callback.
        if (delayElapsed_ < delay_) return;
    }
    popped_ = true;
    if (rising_) {
        ratio_ += UpStep;
        if (ratio_ >= MaxRatio) {
            ratio_ = MaxRatio;
            rising_ = false;
        }
    } else {
        ratio_ -= DownStep;
        if (ratio_ <= 1.0f) {
            ratio_ = 1.0f;
            active_ = false;
        }
    }
}
