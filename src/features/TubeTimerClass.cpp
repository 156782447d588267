/*
 * Runs the time tube as a state machine stepped by Update. Show slides it in from HideLeft to
 * Left, and arrival starts a fill-up that counts elapsed time down from full to zero. Running then
 * counts elapsed milliseconds up by FrameTime, plus any drain, until they reach the level time.
 * measure turns the elapsed share into the pixels cut off the energy strip and the percent left.
 */
#include "TubeTimerClass.h"

#include "board/LevelFileClass.h"

#include "engine/GameRounding.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

#include <algorithm>

TTubeTimer::TTubeTimer(TOmegaImageList& images)
    : images_(images)
{
    Reset();
}

int TTubeTimer::seconds() const
{
    // In milliseconds the time must stay an int; level files keep it within an hour.
    return std::clamp(Time, 1, kMaxLevelTime);
}

void TTubeTimer::Reset()
{
    motion_ = TMotion::Hidden;
    x_ = HideLeft;
    y_ = Top;
    running_ = false;
    almostTimeUpFired_ = false;
    draining_ = false;
    Paused = true;
}

void TTubeTimer::Show()
{
    // Elapsed starts full, so the tube shows empty while it slides in.
    elapsedSeconds_ = seconds();
    elapsedMs_ = fullMs();
    y_ = Top;
    motion_ = TMotion::SlidingIn;
}

void TTubeTimer::Hide()
{
    motion_ = TMotion::SlidingOut;
}

void TTubeTimer::Drain(int drainSeconds)
{
    if (RelaxedMode == rmYes) return;
    draining_ = true;
    // The target is elapsed plus the drain, capped at full: 10000 ms elapsed with a 20 s drain
    // gives 30000 ms. The sum is made in long long so that a large drain cannot overflow before
    // the cap.
    drainTargetMs_ = static_cast<int>(std::min<long long>(elapsedMs_ + static_cast<long long>(drainSeconds) * 1000, fullMs()));
}

void TTubeTimer::Update()
{
    if (!Visible) return;
    switch (motion_) {
    case TMotion::Hidden:
        break;
    case TMotion::SlidingIn:
        x_ = std::max(x_ - MoveStep, Left);
        if (x_ == Left) {
            elapsedMs_ = fullMs();
            elapsedSeconds_ = seconds();
            // With 300 s and a factor of 50, each fill update takes 6000 ms off, so the tube fills
            // in 50 updates; max guards a factor of 0 or less.
            fillStepMs_ = fullMs() / std::max(FillingUpStepFactor, 1);
            motion_ = TMotion::FillingUp;
        }
        break;
    case TMotion::SlidingOut:
        x_ = std::min(x_ + MoveStep, HideLeft);
        if (x_ == HideLeft) motion_ = TMotion::Hidden;
        break;
    case TMotion::FillingUp:
        elapsedMs_ = std::max(elapsedMs_ - fillStepMs_, 0);
        if (elapsedMs_ == 0) {
            elapsedSeconds_ = 0;
            running_ = true;
            motion_ = TMotion::Running;
        }
        break;
    case TMotion::Running:
        if (!running_ || Paused) break;
        // The drain then adds AbsorbedMiliSecsPerUpdate until it meets its target, which is never
        // past full.
        elapsedMs_ = std::min(elapsedMs_ + FrameTime, fullMs());
        if (draining_) {
            elapsedMs_ += AbsorbedMiliSecsPerUpdate;
            if (elapsedMs_ >= drainTargetMs_) {
                elapsedMs_ = drainTargetMs_;
                draining_ = false;
            }
        }
        elapsedSeconds_ = elapsedMs_ / 1000;
        if (RelaxedMode == rmYes) break;
        // Fires once until Reset; with 300 s and 28 seconds of warning, it fires at 272 elapsed
        // seconds.
        if (seconds() - elapsedSeconds_ <= AlmostTimeUpTimeLeft && !almostTimeUpFired_) {
            almostTimeUpFired_ = true;
            if (OnAlmostTimeUp) OnAlmostTimeUp(*this);
        }
        if (elapsedSeconds_ >= seconds()) {
            running_ = false;
            elapsedSeconds_ = seconds();
            if (OnTimeUp) OnTimeUp(*this);
        }
        break;
    }
    measure();
}

void TTubeTimer::measure()
{
    const double ratio = fullMs() > 0 ? static_cast<double>(elapsedMs_) / fullMs() : 1.0;
    // 150000 of 300000 ms with 332 pixels gives 166 missing pixels and 50 percent left.
    pixelProgress_ = std::min(RoundHalfEven(ratio * MaxPixelProgress), MaxPixelProgress);
    percentLeft_ = std::clamp(100 - RoundHalfEven(ratio * 100), 0, 100);
}

void TTubeTimer::Draw() const
{
    if (!Visible || RelaxedMode == rmYes || motion_ == TMotion::Hidden) return;
    if (TImageListItem* tube = images_.Find(Img("TubeTimer"))) tube->Draw(x_, y_, 0);
    // With all time spent, no strip is drawn; otherwise the strip loses its top rows and is drawn
    // that far lower.
    if (pixelProgress_ == MaxPixelProgress) return;
    if (TImageListItem* energy = images_.Find(Img("TubeTimerEnergy")))
        energy->DrawPart(TRect{0, pixelProgress_, EnergyWidth, EnergyHeight}, x_ + EnergyAdjustX,
                         y_ + EnergyAdjustY + pixelProgress_, 0, 0, 0, 1, 1, 255, 255, 255, 255, false, false, 0);
}

void TTubeTimer::LoadSizes()
{
    const TTileSize energy = images_.TileSize(Img("TubeTimerEnergy"));
    if (energy.Width > 0) {
        EnergyWidth = energy.Width;
        EnergyHeight = energy.Height;
        MaxPixelProgress = EnergyHeight;
    }
}
