// The frame timer that drives the whole game: polled from the main loop, it raises OnTimer
// when the next frame is due. The game counts frames, not time, so a frame that overruns
// slows the game down instead of being caught up.
#pragma once

#include "platform/Clock.h"

#include <cstdint>
#include <functional>

class TOmegaTimer {
public:
    explicit TOmegaTimer(const TClock& clock);

    std::function<void(TOmegaTimer& sender)> OnTimer;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    int TargetFPS() const { return targetFps_; }
    void SetTargetFPS(int fps);
    int MinFPS() const { return minFps_; }
    void SetMinFPS(int fps);
    int MaxFPS() const { return maxFps_; }
    void SetMaxFPS(int fps);
    int FPSWarningFrames() const { return fpsWarningFrames_; }
    void SetFPSWarningFrames(int frames);
    // Frames at a fixed interval instead of by polling rules.
    bool LossyMode() const { return lossyMode_; }
    void SetLossyMode(bool lossy);

    // One poll of the main loop's idle processing; raises at most one frame.
    void Poll();
    // Clock ticks until the next poll could raise a frame: what the main loop may sleep.
    // 0 when a frame may be due now; -1 when the timer is not driving frames at all.
    std::int64_t TicksUntilDue() const;

    // Readings of the last frames; the game itself never reads them.
    float Delta() const { return delta_; }
    float ElapsedSeconds() const { return elapsedSeconds_; }
    int FrameRate() const { return frameRate_; }
    bool FPSWarning() const { return fpsWarning_; }
    std::int64_t ClockFrequency() const { return clock_.Frequency(); }

private:
    enum class Driving { None, Polling, Lossy };
    void evaluateDrivingMode();
    void raiseFrame(std::int64_t now, std::int64_t elapsed, std::int64_t ticksPerDelta);

    const TClock& clock_;
    bool enabled_ = false;
    int targetFps_ = 0;
    int minFps_ = 10;
    int maxFps_ = 120;
    int fpsWarningFrames_ = 10;
    bool lossyMode_ = false;
    Driving driving_ = Driving::None;

    std::int32_t ticksPerFrame_ = 0;
    std::int64_t ticksPerMinFrame_ = 0;
    std::int64_t ticksPerMaxFrame_ = 0;
    std::int64_t lossyIntervalTicks_ = 0;
    std::int64_t lastFrameTime_ = 0;
    std::int64_t windowStart_ = 0;
    float delta_ = 0;
    float elapsedSeconds_ = 0;
    int frameRate_ = 0;
    int frameCount_ = 0;
    int slowFrameCount_ = 0;
    bool fpsWarning_ = false;
};
