// Placing a puppet's parts: a part turns about its own joint and carries the parts hanging on
// it; the whole body leans about its pivot; facing right is facing left mirrored.
#include "bosses/BossPuppetDraw.h"

#include <gtest/gtest.h>

namespace {

// A body (tile 160 x 126 at (0, 0)) and an arm (44 x 96 at (40, 40)) hanging from (60, 50).
constexpr TPuppetPart kParts[] = {
    {.Image = "KongBody_Side", .Left = 0, .Top = 0, .JointX = 80, .JointY = 120},
    {.Image = "KongLeftArm_Side", .Left = 40, .Top = 40, .JointX = 60, .JointY = 50, .Parent = 0, .RaiseAngle = 90},
};
constexpr TPuppetView kView{.Parts = kParts, .PivotX = 80, .PivotY = 120};

TEST(BossPuppet, APartTurnsAboutItsJointAndCarriesWhatHangsOnIt)
{
    TPuppetPlacement at;
    at.X = 100;
    at.Y = 200;
    TPuppetPose pose;
    TPlacedPuppet placed = PlacePuppet(kView, pose, at);
    ASSERT_EQ(placed.Count, 2);
    EXPECT_EQ(placed.Parts[1].Left, 140);
    EXPECT_EQ(placed.Parts[1].Top, 240);
    EXPECT_FLOAT_EQ(placed.Parts[1].PivotX, 20.0f / 44);
    EXPECT_FLOAT_EQ(placed.Parts[1].PivotY, 10.0f / 96);

    // The arm raised: it turns a quarter about its shoulder, which stays where it was.
    pose.Raise = 1;
    placed = PlacePuppet(kView, pose, at);
    EXPECT_NEAR(placed.Parts[1].Angle, 90, 1e-3);
    EXPECT_NEAR(placed.Parts[1].JointX, 160, 1e-3);
    EXPECT_NEAR(placed.Parts[1].JointY, 250, 1e-3);

    // Leaning the body back a quarter about (80, 120) carries the shoulder along.
    pose.Raise = 0;
    pose.Tilt = 90;
    placed = PlacePuppet(kView, pose, at);
    EXPECT_NEAR(placed.Parts[0].Angle, 90, 1e-3);
    EXPECT_NEAR(placed.Parts[1].JointX, 100 + 80 + 70, 1e-3);
    EXPECT_NEAR(placed.Parts[1].JointY, 200 + 120 - 20, 1e-3);
}

TEST(BossPuppet, FacingRightIsFacingLeftMirrored)
{
    TPuppetPlacement left;
    left.X = 300;
    left.Y = 400;
    TPuppetPlacement right = left;
    right.Mirrored = true;
    right.MirrorSum = 150;
    TPuppetPose pose;
    pose.Raise = 0.5f;
    const TPlacedPuppet a = PlacePuppet(kView, pose, left);
    const TPlacedPuppet b = PlacePuppet(kView, pose, right);
    for (int i = 0; i < a.Count; ++i) {
        // x -> 150 - x about the view's origin, the same height, the turn the other way.
        EXPECT_NEAR(b.Parts[i].JointX - right.X, 150 - (a.Parts[i].JointX - left.X), 1e-3);
        EXPECT_NEAR(b.Parts[i].JointY, a.Parts[i].JointY, 1e-3);
        EXPECT_NEAR(b.Parts[i].Angle, -a.Parts[i].Angle, 1e-3);
        EXPECT_NEAR(b.Parts[i].PivotX, 1 - a.Parts[i].PivotX, 1e-6);
        EXPECT_TRUE(b.Parts[i].Mirrored);
    }
}

}  // namespace
