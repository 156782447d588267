/*
 * Counts a bonus stage's time down and draws it as a wobbling clock: a hand sweeps the elapsed
 * share of a full circle, and two digits show the seconds left. Reset loads the time and pauses;
 * Start unpauses and fades the clock in; Finish fades it out. Update, once per frame, steps the
 * fade, the countdown and the hand, and Draw shows the result.
 */
#include "BonusStageTimerClass.h"

#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"
#include "engine/SharedGameTypes.h"

#include <algorithm>

namespace {

constexpr float kArrowDegreesPerUpdate = 2;

}  // namespace

TBonusStageTimer::TBonusStageTimer(TOmegaImageList& images)
    : images_(images)
{
    wobble_.SetUp(-2.5f, 2.5f, 0.22f, 0.22f);
}

void TBonusStageTimer::Reset()
{
    paused_ = true;
    remaining_ = Time * 1000;
    timeUpRaised_ = false;
    fade_ = TFade::None;
    alpha_ = 0;
    shownAngle_ = targetAngle_ = 0;
    text_ = lastText_ = {'0', '0'};
}

void TBonusStageTimer::Start()
{
    paused_ = false;
    fade_ = TFade::In;
}

void TBonusStageTimer::Finish()
{
    fade_ = TFade::Out;
}

void TBonusStageTimer::LoadSizes()
{
    const int width = images_.TileSize(Img("BonusStageDigit")).Width;
    // A tile width of 0 or less keeps the default digit width.
    if (width > 0) DigitWidth = width;
}

void TBonusStageTimer::Update()
{
    if (fade_ == TFade::In) {
        alpha_ += AlphaStep;
        if (alpha_ >= 255) {
            alpha_ = 255;
            fade_ = TFade::None;
        }
    } else if (fade_ == TFade::Out) {
        alpha_ -= AlphaStep;
        if (alpha_ <= 0) {
            alpha_ = 0;
            fade_ = TFade::None;
        }
    }
    wobble_.Step();
    if (!paused_) {
        // Each update takes one frame's milliseconds and never goes below 0; OnTimeUp is raised
        // once per Reset.
        remaining_ = std::max(remaining_ - FrameTime, 0);
        if (remaining_ == 0 && !timeUpRaised_) {
            timeUpRaised_ = true;
            if (OnTimeUp) OnTimeUp(*this);
        }
    }
    // Counted before shown, so the first update of play already reads 60.
    const int seconds = std::clamp(remaining_ / 1000, 0, 99);
    text_ = {static_cast<char>('0' + seconds / 10), static_cast<char>('0' + seconds % 10)};
    // The hand's target moves on once a second, and to the full circle when the time is up.
    if (text_ != lastText_ || remaining_ == 0) {
        lastText_ = text_;
        const float total = static_cast<float>(Time) * 1000;
        // With Time 60 and 45000 ms left, the target is 15000 / 60000 * 360 = 90 degrees; a Time
        // of 0 gives the full circle.
        targetAngle_ = total > 0 ? (total - static_cast<float>(remaining_)) / total * 360 : 360;
    }
    // The hand eases 2 degrees per update toward its target, so the 6-degree step of a 60-second
    // clock takes 3 updates.
    if (shownAngle_ < targetAngle_) shownAngle_ = std::min(shownAngle_ + kArrowDegreesPerUpdate, targetAngle_);
    else if (shownAngle_ > targetAngle_) shownAngle_ = std::max(shownAngle_ - kArrowDegreesPerUpdate, targetAngle_);
}

void TBonusStageTimer::Draw() const
{
    const float wobble = wobble_.Value;
    images_.DrawSmooth(Img("BonusStageClock"), Left, Top, wobble, 0.48314607f, 0.27272728f, 1, 1, 255, 255, 255,
                       alpha_, 0);
    images_.DrawSmooth(Img("BonusStageClockArrow"), Left + ArrowAdjustX, Top + ArrowAdjustY, shownAngle_ + wobble,
                       0.44444445f, 0.7741935f, 1, 1, 255, 255, 255, alpha_, 0);
    // The pivot lies well above the digits, so both swing together.
    for (int k = 1; k <= 2; ++k)
        images_.DrawSmooth(Img("BonusStageDigit"), Left + DigitAdjustX + (k - 1) * (DigitWidth + 1),
                           Top + DigitAdjustY, wobble, 1 - 0.33f * static_cast<float>(k), -2.63f, 1, 1, 255, 255, 255,
                           alpha_, text_[static_cast<std::size_t>(k - 1)] - '0');
}
