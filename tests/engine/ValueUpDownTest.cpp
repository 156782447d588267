// The oscillator behind every swing and pulse: its turns, its rests at the range limits and
// its restarts, in the single precision the swings are tuned for.
#include "engine/ValueUpDownClass.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ValueUpDown, AFreshOscillatorStartsAtMinAndTurnsOnItsFirstStep)
{
    TValueUpDown wave;
    EXPECT_EQ(wave.Value, 0);
    EXPECT_FALSE(wave.MovingUp());
    wave.SetUp(10, 14, 2, 1);
    EXPECT_EQ(wave.Value, 10);
    const float expected[] = {10, 12, 14, 13, 12, 11, 10, 12, 14};
    for (float value : expected) {
        wave.Step();
        EXPECT_EQ(wave.Value, value);
    }
}

// The wobble of a swinging sign: -28..28 by 1.35 with range limits at +-26.
TEST(ValueUpDown, RangeLimitsHoldTheOutputAtEachTurn)
{
    TValueUpDown wave;
    wave.SetRangeMin(-26);
    wave.SetRangeMax(26);
    wave.SetUp(-28, 28, 1.35f, 1.35f);
    EXPECT_EQ(wave.Value, -26);

    // Raw: -28 (turn), -26.65, -25.3 ...: the output rests on -26 for the first two steps.
    std::vector<float> trace;
    for (int i = 0; i < 90; ++i) {
        wave.Step();
        trace.push_back(wave.Value);
    }
    EXPECT_EQ(trace[0], -26);
    EXPECT_EQ(trace[1], -26);
    EXPECT_FLOAT_EQ(trace[2], -25.3f);
    EXPECT_FLOAT_EQ(trace[3] - trace[2], 1.35f);
    for (float value : trace) {
        EXPECT_GE(value, -26);
        EXPECT_LE(value, 26);
    }
    // Raw reaches 26 (just above, in single precision) on step 41, passes 28 on step 43 and
    // turns there, then falls below 26 again two steps later.
    int firstTop = -1, topRest = 0;
    for (std::size_t i = 0; i < trace.size(); ++i)
        if (trace[i] == 26) {
            if (firstTop < 0) firstTop = static_cast<int>(i);
            ++topRest;
        }
    EXPECT_EQ(firstTop, 40);
    EXPECT_EQ(topRest, 4);   // raw 26.0, 27.35, 28 (turned), 26.65
    EXPECT_FLOAT_EQ(trace[44], 25.3f);
    EXPECT_LT(trace[45], trace[44]);
}

TEST(ValueUpDown, RestartsAndDirectAssignment)
{
    TValueUpDown wave;
    wave.SetUp(0, 1, 0.25f, 0.5f);
    wave.RestartDownwards();
    EXPECT_EQ(wave.Value, 1);
    wave.Step();
    EXPECT_EQ(wave.Value, 0.5f);
    wave.RestartUpwards();
    EXPECT_EQ(wave.Value, 0);
    wave.Step();
    EXPECT_EQ(wave.Value, 0.25f);
    // An assigned output lasts until the next step, which carries on from the raw value.
    wave.Value = 7;
    EXPECT_EQ(wave.RoundedValue(), 7);
    wave.Step();
    EXPECT_EQ(wave.Value, 0.5f);
    // Set up keeps the direction: still moving up from the new minimum.
    wave.SetUp(2, 3, 0.5f, 0.5f);
    wave.Step();
    EXPECT_EQ(wave.Value, 2.5f);
}

TEST(ValueUpDown, RoundedValueRoundsHalvesToEven)
{
    TValueUpDown wave;
    const float cases[][2] = {{2.5f, 2}, {3.5f, 4}, {-0.5f, 0}, {1.49f, 1}};
    for (const auto& c : cases) {
        wave.Value = c[0];
        EXPECT_EQ(wave.RoundedValue(), c[1]) << c[0];
    }
}

}  // namespace
