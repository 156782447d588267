// The time tube and the three objective meters, through their edge cases.
#include "features/FlowerCollectionClass.h"
#include "features/FruitGatherClass.h"
#include "features/ProgressTubeClass.h"
#include "features/TubeTimerClass.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Places the tube timer and records the elapsed seconds at each warning, the loop update index at
// each time-up, gather sounds and completions.
class Meters : public ::testing::Test {
protected:
    Meters()
    {
        timer.Left = 741;
        timer.Top = 111;
        timer.OnAlmostTimeUp = [this](TTubeTimer& t) { warnedAt.push_back(t.ElapsedSeconds()); };
        timer.OnTimeUp = [this](TTubeTimer&) { timeUps.push_back(updates); };
        gather.PlaySound = TPlaySound([this](const std::string& name) { sounds.push_back(name); });
        gather.OnComplete = [this](TFruitGather&) { ++completions; };
    }
    // Shows the tube and runs it until it is full and running.
    int fillTube()
    {
        // Shows the tube and updates it until it runs, counting only updates spent FillingUp. The
        // 1000 cap stops a tube that never runs.
        timer.Show();
        int fillUpdates = 0;
        while (timer.Motion() != TTubeTimer::TMotion::Running && fillUpdates < 1000) {
            const bool filling = timer.Motion() == TTubeTimer::TMotion::FillingUp;
            timer.Update();
            fillUpdates += filling ? 1 : 0;
        }
        // Paused is cleared once the tube runs, so the timer counts from here.
        timer.Paused = false;
        return fillUpdates;
    }
    void runTimerUntil(const std::function<bool()>& done)
    {
        // Only this loop advances updates, so timeUps holds indices from this loop; 200000 caps it
        // if done never turns true.
        for (int i = 0; i < 200000 && !done(); ++i) {
            ++updates;
            timer.Update();
        }
    }

    THeadless h;
    TTubeTimer timer{h.Images};
    TProgressTube tube{h.Images};
    TFruitGather gather{h.Images};
    TFlowerCollection flowers{h.Images};
    std::vector<int> warnedAt;
    std::vector<int> timeUps;
    std::vector<std::string> sounds;
    int completions = 0;
    int updates = 0;
};

TEST_F(Meters, EdgeCases)
{
    struct Case {
        const char* what;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"the tube fills in 50 updates",
         [&] {
             // With Time 300 the fill takes 50 updates and leaves elapsed time and pixel progress
             // at 0.
             timer.Time = 300;
             EXPECT_EQ(fillTube(), 50);
             EXPECT_EQ(timer.ElapsedMs(), 0);
             EXPECT_EQ(timer.PixelProgress(), 0);
         }},
        {"the warning comes with 28 seconds left, once",
         [&] {
             timer.Time = 300;
             fillTube();
             runTimerUntil([&] { return !timeUps.empty(); });
             // The warning comes at 272 elapsed seconds of 300 (28 left), only once, before the
             // single time-up.
             EXPECT_EQ(warnedAt, std::vector<int>{272});
             EXPECT_EQ(timeUps.size(), 1u);
             EXPECT_EQ(timer.ElapsedSeconds(), 300);
             EXPECT_EQ(timer.PercentLeft(), 0);
         }},
        {"a drain ends the level in the update that reaches its capped target",
         [&] {
             timer.Time = 300;
             fillTube();
             runTimerUntil([&] { return timer.ElapsedSeconds() >= 295; });
             const int drainStart = updates;
             // Drain(10) starts once 295 s or more have elapsed. The time-up must come in the
             // fourth update after it, with elapsed time capped at 300000 ms.
             timer.Drain(10);
             runTimerUntil([&] { return !timeUps.empty(); });
             // 295.03 s, then 1.53 s per update: the fourth reaches the 300 s cap.
             EXPECT_EQ(timeUps, std::vector<int>{drainStart + 4});
             EXPECT_EQ(timer.ElapsedMs(), 300000);
         }},
        {"relaxed play draws no tube and never ends",
         [&] {
             // A red 10 by 10 TubeTimer image. The pixel checked at (745, 115) lies inside it
             // relative to the timer's Left and Top, and stays black because relaxed play draws no
             // tube.
             h.Images.Add("TubeTimer", MakePixels(10, 10, [](int, int) { return TRgba{255, 0, 0, 255}; }));
             timer.RelaxedMode = rmYes;
             timer.Time = 60;
             fillTube();
             runTimerUntil([&] { return timer.ElapsedSeconds() >= 60; });
             for (int i = 0; i < 100; ++i) timer.Update();
             EXPECT_TRUE(warnedAt.empty());
             EXPECT_TRUE(timeUps.empty());
             h.BeginFrame();
             timer.Draw();
             EXPECT_EQ(h.Pixel(745, 115), (TRgba{0, 0, 0, 255}));
             // Drain has no effect in relaxed play, and elapsed seconds stay at 60.
             timer.Drain(10);
             timer.Update();
             EXPECT_EQ(timer.ElapsedSeconds(), 60);
         }},
        {"a tube with target 1 is full on the fifth update after the landing",
         [&] {
             int full = 0, fullAt = 0;
             tube.OnFull = [&](TProgressTube&) { ++full; };
             tube.FruitCountTarget = 1;
             tube.AddOneFruit();
             // The second fruit is dropped at the target of 1.
             tube.AddOneFruit();
             EXPECT_EQ(tube.Count(), 1);
             for (int u = 1; u <= 10; ++u) {
                 tube.Update();
                 // fullAt keeps the first update after which OnFull had fired. The expected 5 and
                 // the single call pin the delay.
                 if (full && !fullAt) fullAt = u;
             }
             EXPECT_EQ(fullAt, 5);
             EXPECT_EQ(full, 1);
         }},
        {"two bananas in one update: 1 then 0 shown, one ting, one completion",
         [&] {
             gather.SetTargets(2, 0, 0, 0, 0, 0, 0);
             // Colour 0 counts toward slot 1, whose target is 2.
             gather.Collect(0);
             gather.Collect(0);
             std::vector<int> shown{gather.Shown(1)};
             for (int u = 0; u < 20; ++u) {
                 gather.Update();
                 if (gather.Shown(1) != shown.back()) shown.push_back(gather.Shown(1));
             }
             // The slot shows 2, 1 and 0 one step at a time, with one ting and one completion. A
             // further fruit of colour 0 brings no second completion.
             EXPECT_EQ(shown, (std::vector<int>{2, 1, 0}));
             EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "FruitSlotTing"), 1);
             EXPECT_EQ(completions, 1);
             gather.Collect(0);
             EXPECT_EQ(completions, 1);
         }},
        {"a gather without targets completes on the first fruit",
         [&] {
             // With no targets at all, the first collected fruit completes the gather.
             gather.SetTargets(0, 0, 0, 0, 0, 0, 0);
             gather.Collect(4);
             EXPECT_EQ(completions, 1);
         }},
        {"three slots with apples between: 369 wide from 261",
         [&] {
             // Three non-zero targets out of seven give three used slots, and the expected width
             // and left are fixed for that case.
             gather.SetTargets(1, 0, 1, 0, 0, 1, 0);
             EXPECT_EQ(gather.UsedSlotCount(), 3);
             EXPECT_EQ(gather.PanelWidth(), 369);
             EXPECT_EQ(gather.PanelLeft(), 261);
         }},
        {"a colour outside the gather changes no slot",
         [&] {
             gather.SetTargets(1, 1, 1, 1, 1, 1, 0);
             // Colours 6 and -1 leave all six targeted slots at 1, and nothing completes.
             gather.Collect(6);
             gather.Collect(-1);
             for (int slot = 1; slot <= 6; ++slot) EXPECT_EQ(gather.Left(slot), 1) << slot;
             EXPECT_EQ(completions, 0);
         }},
        {"one flower slot: flower 1 alone fills it",
         [&] {
             int full = 0;
             flowers.OnFull = [&](TFlowerCollection&) { ++full; };
             flowers.FlowerSlots = 1;
             // With one slot open, flowers 2 to 7 and 0 fill nothing; flower 1 stays unobtained
             // and then fills it.
             for (int index : {2, 3, 4, 5, 6, 0, 7}) flowers.AddFlower(index);
             EXPECT_EQ(full, 0);
             EXPECT_TRUE(flowers.UnobtainedFlowers().Has(1));
             EXPECT_FALSE(flowers.UnobtainedFlowers().Has(2));
             flowers.AddFlower(1);
             EXPECT_EQ(full, 1);
             EXPECT_TRUE(flowers.IsFull());
             EXPECT_EQ(flowers.RootPosition(7), (TPoint{0, 0}));
         }},
    };
    // Every meter and recorder is reset before each case, so no case depends on an earlier one.
    // RelaxedMode is set to rmNo explicitly, since one case sets rmYes.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        timer.Reset();
        timer.RelaxedMode = rmNo;
        tube.Reset();
        gather.Reset();
        flowers.Reset();
        warnedAt.clear();
        timeUps.clear();
        sounds.clear();
        completions = 0;
        updates = 0;
        c.check();
    }
}

TEST_F(Meters, AWaitingSlotPulsesThreeTimesAfterFortyFiveSeconds)
{
    gather.SetTargets(0, 3, 0, 0, 0, 0, 0);
    int pulsesStarted = 0;
    bool wasPulsing = false;
    // 45000 / 30 updates is 45 seconds at 30 ms an update, and 200 more leave room for the three
    // pulses.
    for (int u = 0; u < 45000 / 30 + 200; ++u) {
        gather.Update();
        // A pulse is counted when Pulsing turns true, so one lasting several updates counts once.
        if (gather.Pulsing(2) && !wasPulsing) ++pulsesStarted;
        wasPulsing = gather.Pulsing(2);
        // Two updates before the 45 s mark, no pulse may have started.
        if (u == 45000 / 30 - 2) {
            EXPECT_EQ(pulsesStarted, 0);
        }
    }
    EXPECT_EQ(pulsesStarted, 3);
    // After the three pulses the size is back at MinPulsingSize.
    EXPECT_DOUBLE_EQ(gather.PulseSize(2), gather.MinPulsingSize);
}

}  // namespace
