// The scene holder and the iris between scenes, frame by frame.
#include "support/Headless.h"
#include "controller/GameSceneClass.h"
#include "controller/SceneTransitionClass.h"

#include <gtest/gtest.h>

TEST(GameScene, AnnouncesAChangeBeforeStoringItAndIgnoresTheSameScene)
{
    TGameScene scene;
    std::vector<TGameSceneValues> seenDuring;
    // The handler sees the holder still on the old scene, so a change is announced before it is
    // stored.
    scene.OnChanged = [&](TGameScene& sender, TGameSceneValues oldScene, TGameSceneValues newScene) {
        EXPECT_EQ(sender.Value(), oldScene);
        seenDuring.push_back(newScene);
    };
    // The one-element expectation below needs this set to announce nothing, so the holder starts
    // on gsCompanyLogos.
    scene.SetValue(gsCompanyLogos);
    scene.SetValue(gsSplash);
    // A second set to the current scene must not fire OnChanged again.
    scene.SetValue(gsSplash);
    EXPECT_EQ(scene.Value(), gsSplash);
    EXPECT_EQ(seenDuring, std::vector<TGameSceneValues>{gsSplash});
    EXPECT_EQ(kGameSceneCount, 27);
    EXPECT_EQ(gsAddInitialPlayer, 25);
}

class Transition : public ::testing::Test {
protected:
    THeadless headless;
    TSceneTransition transition{headless.Images};
    std::vector<TGameSceneValues> switches;
    // Returns the 1-based frame, counted from this call, on which the condition first holds, or -1
    // after 500 frames; successive calls count on from where the last stopped.
    int Run(const std::function<bool()>& condition)
    {
        for (int frame = 1; frame <= 500; ++frame) {
            transition.Update();
            if (condition()) return frame;
        }
        return -1;
    }
    void SetUp() override
    {
        transition.OnSceneSwitch = [&](TSceneTransition&, TGameSceneValues scene) { switches.push_back(scene); };
    }
};

TEST_F(Transition, ClosesInTwentyFramesAndOpensInThirtyEight)
{
    std::vector<std::pair<TGameSceneValues, TGameSceneValues>> starts;
    transition.OnStartToSwitch = [&](TSceneTransition&, TGameSceneValues from, TGameSceneValues to) {
        starts.emplace_back(from, to);
    };
    transition.Start(gsMenu, gsMap);
    EXPECT_EQ(starts.size(), 1u);
    EXPECT_TRUE(transition.IsCovering());
    EXPECT_EQ(Run([&] { return transition.Alpha() == 255; }), 7);
    // Alpha is full on frame 7 and the switch comes on frame 20 of the closing.
    EXPECT_EQ(Run([&] { return !switches.empty(); }), 20 - 7);
    EXPECT_EQ(switches, std::vector<TGameSceneValues>{gsMap});
    EXPECT_TRUE(transition.Opening());
    EXPECT_FLOAT_EQ(transition.CurSizeRatioAdd(), 0);
    // Input comes back on the 17th opening frame, while the overlay still fades.
    EXPECT_EQ(Run([&] { return !transition.IsCovering(); }), 17);
    EXPECT_TRUE(transition.Active());
    EXPECT_EQ(Run([&] { return transition.CurSizeRatioAdd() >= transition.MaxSizeRatioAdd; }), 26 - 17);
    EXPECT_EQ(transition.Alpha(), 255 - 20);
    EXPECT_EQ(Run([&] { return !transition.Active(); }), 12);
    EXPECT_EQ(transition.Alpha(), 0);
    EXPECT_EQ(switches.size(), 1u);
}

TEST_F(Transition, AStartWhileOpeningClosesFromWhereItIs)
{
    transition.Start(gsMenu, gsMap);
    // Stops part-way through an opening, with the iris already wider than 10.
    Run([&] { return transition.Opening() && transition.CurSizeRatioAdd() > 10; });
    const float size = transition.CurSizeRatioAdd();
    transition.Start(gsMap, gsLevelSel);
    EXPECT_TRUE(transition.IsCovering());
    transition.Update();
    // A shrinking size shows the new close started from the current size rather than from fully
    // open.
    EXPECT_LT(transition.CurSizeRatioAdd(), size);
    EXPECT_EQ(transition.Alpha(), 255);
    EXPECT_LT(Run([&] { return switches.size() == 2; }), 20);
    EXPECT_EQ(switches.back(), gsLevelSel);
}

TEST_F(Transition, CancelStopsItAtOnce)
{
    transition.Start(gsMainGame, gsMap);
    transition.Update();
    transition.Cancel();
    EXPECT_FALSE(transition.IsCovering());
    // Runs the full 500 frames to prove the cancelled switch never fires late.
    Run([] { return false; });
    EXPECT_TRUE(switches.empty());
}
