/*
 * Paces the game's frames against a TClock: Poll compares the ticks since the last frame with
 * intervals derived from the FPS setters, and when a frame is due raiseFrame fills Delta and
 * ElapsedSeconds and then calls OnTimer. The setters that call evaluateDrivingMode choose between
 * no driving, polling rules and a fixed lossy interval, and Poll does nothing until the timer is
 * enabled and OnTimer was set before such a setter ran. FrameRate is the count of frames raised in
 * the last window of one clock second. In polling mode long gaps are clamped to one min-FPS frame,
 * and runs of such polls raise the FPS warning.
 */
#include "OmegaTimer.h"

TOmegaTimer::TOmegaTimer(const TClock& clock)
    : clock_(clock)
{
    // Called here so the min and max tick intervals are computed from the clock's frequency; the
    // field defaults alone leave them at 0.
    SetMinFPS(10);
    SetMaxFPS(120);
}

void TOmegaTimer::SetEnabled(bool enabled)
{
    // Re-enabling an enabled timer returns here and keeps the current window and counters.
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (enabled_) {
        // Starting from now keeps the first frame from seeing all the ticks since construction as
        // elapsed.
        lastFrameTime_ = clock_.Now();
        windowStart_ = lastFrameTime_;
        frameCount_ = 0;
        frameRate_ = 0;
    }
    evaluateDrivingMode();
}

void TOmegaTimer::SetTargetFPS(int fps)
{
    if (fps == targetFps_) return;
    targetFps_ = fps;
    // A target of 0 or less keeps the old intervals; polling then raises a frame on every poll
    // that passes the max cap, and lossy mode drives nothing.
    if (fps > 0) {
        // With a frequency of 1,000,000 and 60 FPS this is 16666 ticks, while the lossy interval
        // is 16 ms, or 16000 ticks.
        ticksPerFrame_ = static_cast<std::int32_t>(clock_.Frequency() / fps);
        // The lossy interval is whole milliseconds, as a system timer would run it.
        lossyIntervalTicks_ = (1000 / fps) * clock_.Frequency() / 1000;
    }
    evaluateDrivingMode();
}

void TOmegaTimer::SetMinFPS(int fps)
{
    minFps_ = fps;
    // 0 turns the min-FPS clamp off in Poll and keeps the previous interval.
    if (fps > 0) ticksPerMinFrame_ = clock_.Frequency() / fps;
}

void TOmegaTimer::SetMaxFPS(int fps)
{
    maxFps_ = fps;
    if (fps > 0) ticksPerMaxFrame_ = clock_.Frequency() / fps;
}

void TOmegaTimer::SetFPSWarningFrames(int frames)
{
    fpsWarningFrames_ = frames;
    slowFrameCount_ = 0;
    fpsWarning_ = false;
}

void TOmegaTimer::SetLossyMode(bool lossy)
{
    lossyMode_ = lossy;
    evaluateDrivingMode();
}

// Assigning OnTimer alone does not start frames; only the setters that re-evaluate do.
void TOmegaTimer::evaluateDrivingMode()
{
    const bool canRaise = enabled_ && static_cast<bool>(OnTimer);
    if (lossyMode_)
        driving_ = (targetFps_ > 0 && canRaise) ? Driving::Lossy : Driving::None;
    else
        driving_ = canRaise ? Driving::Polling : Driving::None;
}

void TOmegaTimer::raiseFrame(std::int64_t now, std::int64_t elapsed, std::int64_t ticksPerDelta)
{
    // Delta counts target frames: 33332 elapsed ticks at 16666 ticks per frame give 2.0.
    delta_ = ticksPerDelta > 0 ? static_cast<float>(elapsed) / static_cast<float>(ticksPerDelta) : 0.0f;
    elapsedSeconds_ = static_cast<float>(elapsed) / static_cast<float>(clock_.Frequency());
    if (OnTimer) OnTimer(*this);
    // now was read before the handler ran, so the handler's own time counts toward the next
    // frame's elapsed.
    lastFrameTime_ = now;
    ++frameCount_;
}

void TOmegaTimer::Poll()
{
    if (!enabled_ || driving_ == Driving::None) return;
    const std::int64_t now = clock_.Now();
    if (now - windowStart_ >= clock_.Frequency()) {
        frameRate_ = frameCount_;
        frameCount_ = 0;
        windowStart_ = now;
    }
    std::int64_t elapsed = now - lastFrameTime_;

    if (driving_ == Driving::Lossy) {
        // Lossy mode skips the min clamp, the max cap and the warning.
        if (elapsed < lossyIntervalTicks_) return;
        raiseFrame(now, elapsed, ticksPerFrame_);
        return;
    }

    // At 10 FPS and a frequency of 1,000,000, any gap over 100000 ticks counts as exactly 100000,
    // so Delta stays bounded. After FPSWarningFrames slow polls in a row the warning turns on, and
    // the counter is held one below so the next slow poll keeps it on.
    if (minFps_ > 0 && elapsed > ticksPerMinFrame_) {
        elapsed = ticksPerMinFrame_;
        ++slowFrameCount_;
        if (slowFrameCount_ >= fpsWarningFrames_) {
            fpsWarning_ = true;
            --slowFrameCount_;
        }
    } else {
        fpsWarning_ = false;
        slowFrameCount_ = 0;
    }

    if (maxFps_ != 0 && elapsed < ticksPerMaxFrame_) return;

    if (targetFps_ > 0) {
        if (elapsed < ticksPerFrame_) return;
        raiseFrame(now, elapsed, ticksPerFrame_);
    } else {
        // Without a target every poll is a frame, and Delta is in seconds.
        raiseFrame(now, elapsed, clock_.Frequency());
    }
}

std::int64_t TOmegaTimer::TicksUntilDue() const
{
    if (!enabled_ || driving_ == Driving::None) return -1;
    std::int64_t interval = 0;
    if (driving_ == Driving::Lossy) {
        interval = lossyIntervalTicks_;
    } else {
        if (targetFps_ > 0) interval = ticksPerFrame_;
        // The wait is the longer of the target and max-FPS intervals, matching the two checks in
        // Poll.
        if (maxFps_ != 0 && ticksPerMaxFrame_ > interval) interval = ticksPerMaxFrame_;
    }
    const std::int64_t remaining = lastFrameTime_ + interval - clock_.Now();
    // A frame already overdue gives 0, never a negative count.
    return remaining > 0 ? remaining : 0;
}
