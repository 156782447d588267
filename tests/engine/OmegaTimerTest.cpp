// The frame timer on a scripted clock.
#include "engine/OmegaTimer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// 33,000 ticks a second: one target frame at 33 frames per second is exactly 1,000 ticks
// and the 10-frames-per-second minimum is 3,300.
class TFakeClock final : public TClock {
public:
    std::int64_t Frequency() const override { return 33000; }
    std::int64_t Now() const override { return now; }
    std::int64_t now = 1'000'000;
};

class OmegaTimer : public ::testing::Test {
protected:
    OmegaTimer()
        : timer(clock)
    {
        timer.OnTimer = [this](TOmegaTimer&) {
            frameTimes.push_back(clock.now);
            clock.now += workTicks;
        };
        timer.SetTargetFPS(33);
        timer.SetMinFPS(10);
        timer.SetMaxFPS(0);
        timer.SetEnabled(true);
    }

    // Polls every `step` ticks until `ticks` have passed.
    void run(std::int64_t ticks, std::int64_t step = 1)
    {
        const std::int64_t end = clock.now + ticks;
        while (clock.now < end) {
            timer.Poll();
            clock.now += step;
        }
    }

    TFakeClock clock;
    TOmegaTimer timer;
    std::vector<std::int64_t> frameTimes;
    std::int64_t workTicks = 0;
};

TEST_F(OmegaTimer, FramesAreAtLeastOneTargetFrameApartAndCountedPerSecond)
{
    run(3 * 33000, 7);
    ASSERT_GT(frameTimes.size(), 90u);
    for (std::size_t i = 1; i < frameTimes.size(); ++i) ASSERT_GE(frameTimes[i] - frameTimes[i - 1], 1000);
    EXPECT_GE(timer.FrameRate(), 32);
    EXPECT_LE(timer.FrameRate(), 33);
}

TEST_F(OmegaTimer, ALongFrameIsClampedToTheMinimumRateAndNotMadeUp)
{
    run(1001);
    const std::size_t before = frameTimes.size();
    workTicks = 250 * 33;   // 250 ms inside the frame
    run(1000);
    workTicks = 0;
    run(1000);
    EXPECT_LE(timer.Delta(), 3300.0f / 1000.0f + 1e-4f);
    EXPECT_GE(timer.Delta(), 3.0f);
    // After the long frame the next one follows a single frame later: nothing is caught up.
    EXPECT_EQ(frameTimes.size(), before + 2);
}

TEST_F(OmegaTimer, TenSlowFramesRaiseTheWarningAndOneQuickPollClearsIt)
{
    // Every poll finds more than a tenth of a second since the last frame.
    for (int frame = 1; frame <= 9; ++frame) {
        clock.now += 3400;
        timer.Poll();
        EXPECT_FALSE(timer.FPSWarning()) << frame;
    }
    clock.now += 3400;
    timer.Poll();
    EXPECT_TRUE(timer.FPSWarning());
    clock.now += 3400;
    timer.Poll();
    EXPECT_TRUE(timer.FPSWarning());   // stays while the slowness lasts
    EXPECT_EQ(frameTimes.size(), 11u);
    clock.now += 10;
    timer.Poll();
    EXPECT_FALSE(timer.FPSWarning());
    // The count starts again from nothing.
    clock.now += 3400;
    timer.Poll();
    EXPECT_FALSE(timer.FPSWarning());
}

TEST_F(OmegaTimer, TargetZeroRaisesAFrameOnEveryPoll)
{
    timer.SetTargetFPS(0);
    for (int i = 0; i < 5; ++i) {
        timer.Poll();
        clock.now += 1;
    }
    EXPECT_EQ(frameTimes.size(), 5u);
    EXPECT_EQ(timer.TicksUntilDue(), 0);
}

TEST_F(OmegaTimer, MaximumRateOnlyMattersWhenStricterThanTheTarget)
{
    timer.SetMaxFPS(120);
    run(33000, 3);
    const std::size_t withLooseCap = frameTimes.size();
    frameTimes.clear();
    timer.SetMaxFPS(11);   // 3,000 ticks
    run(33000, 3);
    EXPECT_GE(withLooseCap, 32u);
    EXPECT_LE(frameTimes.size(), 11u);
}

TEST_F(OmegaTimer, DisablingStopsFramesAndEnablingRestartsTheRateWindow)
{
    run(40000);
    EXPECT_GT(timer.FrameRate(), 0);
    timer.SetEnabled(false);
    const std::size_t frames = frameTimes.size();
    run(20000);
    EXPECT_EQ(frameTimes.size(), frames);
    EXPECT_EQ(timer.TicksUntilDue(), -1);
    timer.SetEnabled(true);
    EXPECT_EQ(timer.FrameRate(), 0);
    run(1500);
    EXPECT_EQ(frameTimes.size(), frames + 1);
}

TEST_F(OmegaTimer, HandlerAssignedAfterEnablingWaitsForASetterToStartIt)
{
    TFakeClock otherClock;
    TOmegaTimer late(otherClock);
    late.SetTargetFPS(33);
    late.SetEnabled(true);
    int frames = 0;
    late.OnTimer = [&](TOmegaTimer&) { ++frames; };
    otherClock.now += 5000;
    late.Poll();
    EXPECT_EQ(frames, 0);
    late.SetLossyMode(false);   // any setter that re-evaluates the driving mode
    otherClock.now += 5000;
    late.Poll();
    EXPECT_EQ(frames, 1);
}

TEST_F(OmegaTimer, LossyModeRunsAtItsIntervalAndNeedsATarget)
{
    timer.SetLossyMode(true);
    run(33000, 11);
    EXPECT_GE(frameTimes.size(), 32u);   // 1000 div 33 = 30 ms steps
    frameTimes.clear();
    timer.SetTargetFPS(0);
    run(33000, 11);
    EXPECT_TRUE(frameTimes.empty());
}

TEST_F(OmegaTimer, TicksUntilDueTellsTheLoopHowLongItMaySleep)
{
    run(1001);
    ASSERT_EQ(frameTimes.size(), 1u);
    const std::int64_t due = timer.TicksUntilDue();
    EXPECT_GT(due, 0);
    EXPECT_LE(due, 1000);
    clock.now += due - 1;
    timer.Poll();
    EXPECT_EQ(frameTimes.size(), 1u);
    clock.now += 1;
    timer.Poll();
    EXPECT_EQ(frameTimes.size(), 2u);
}

}  // namespace
