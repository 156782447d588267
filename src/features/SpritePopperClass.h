// The little scale pop of a sprite: it grows to MaxRatio and settles back to 1, at once or
// after a delay. The objective panel pops its parts with it one after another, and the combo
// badges pop when they land.
#pragma once

#include <functional>

class TSpritePopper {
public:
    float MaxRatio = 1.2f;
    float UpStep = 0.01f;
    float DownStep = 0.01f;
    std::function<void(TSpritePopper& sender)> OnDelayedPopHappens;

    // Inactive, rising, no delay, ratio 1, not popped; the alpha stays.
    void Reset();
    void PopNow();
    void PopAfter(int delayMs);
    void SetAlpha(float alpha) { alpha_ = alpha; }
    // One 30 ms update; nothing while inactive.
    void Update();

    float Ratio() const { return ratio_; }
    float Alpha() const { return alpha_; }
    bool Popped() const { return popped_; }
    bool Active() const { return active_; }
    bool IsIdle() const { return !active_; }

private:
    bool active_ = false;
    bool rising_ = true;
    bool delayed_ = false;
    int delay_ = 0;
    int delayElapsed_ = 0;
    // Kept as a float after every step, so 1 + 3 × 0.05 stays just below 1.15.
    float ratio_ = 1.0f;
    bool popped_ = false;
    float alpha_ = 1.0f;
};
