// The bird as a puppet: a round tropical bird with a huge banded beak, a feather crest,
// stubby wings and a fan of long tail feathers, waddling on short legs.
#pragma once

#include "BossPuppet.h"

// Used as the boss's stride length: the pose takes strideCount_ % 64 / 64, so one stride cycle is
// 64 walking updates, and after 80 updates Stride is 16 / 64 = 0.25.
constexpr int kBirdStrideUpdates = 64;

// Walking, facing left.
inline constexpr TPuppetPart kBirdSideParts[] = {
    {.Image = "BirdTail2_Side", .Left = 150, .Top = 0, .JointX = 168, .JointY = 62, .Parent = 3,
     .Swing = 5, .SwingPhase = 0.4f, .Frames = frSway},
    {.Image = "BirdRightThigh_Side", .Left = 120, .Top = 90, .JointX = 136, .JointY = 100, .Parent = 3,
     .Shade = 175, .Swing = 10, .SwingPhase = 0.5f},
    {.Image = "BirdRightLeg_Side", .Left = 118, .Top = 106, .JointX = 136, .JointY = 112, .Parent = 1,
     .Shade = 175, .Swing = 18, .SwingPhase = 0.5f, .Lift = 3, .Frames = frStep},
    {.Image = "BirdBody_Side", .Left = -2, .Top = 0, .JointX = 122, .JointY = 122,
     .Swing = 3, .SwingPhase = 0.25f, .Frames = frBlink},
    {.Image = "BirdTail1_Side", .Left = 158, .Top = 22, .JointX = 170, .JointY = 70, .Parent = 3,
     .Swing = 7, .SwingPhase = 0.2f, .Frames = frSway},
    {.Image = "BirdLeftThigh_Side", .Left = 98, .Top = 92, .JointX = 116, .JointY = 102, .Parent = 3,
     .Swing = 10},
    {.Image = "BirdLeftLeg_Side", .Left = 96, .Top = 108, .JointX = 116, .JointY = 114, .Parent = 5,
     .Swing = 18, .Lift = 3, .Frames = frStep},
    {.Image = "BirdLeftWing_Side", .Left = 112, .Top = 30, .JointX = 130, .JointY = 58, .Parent = 3,
     .Swing = 10, .SwingPhase = 0.1f, .Frames = frFlap, .FlapEvery = 3},
};

// Facing the player.
inline constexpr TPuppetPart kBirdFrontParts[] = {
    {.Image = "BirdTail_Front", .Left = 88, .Top = 60, .JointX = 130, .JointY = 100, .Parent = 3, .Shake = 5},
    {.Image = "BirdRightWing_Front", .Left = 2, .Top = 24, .JointX = 82, .JointY = 64, .Parent = 3,
     .RaiseAngle = 38, .Shake = 9, .KOAngle = -48, .Kick = 5},
    {.Image = "BirdLeftWing_Front", .Left = 174, .Top = 24, .JointX = 178, .JointY = 64, .Parent = 3,
     .RaiseAngle = -38, .Shake = 9, .KOAngle = 52},
    {.Image = "BirdBody_Front", .Left = 66, .Top = 0, .JointX = 130, .JointY = 126, .Shake = 2},
    {.Image = "BirdRightLeg_Front", .Left = 98, .Top = 118, .JointX = 112, .JointY = 124, .Parent = 6,
     .RaiseAngle = 8, .Kick = 12},
    {.Image = "BirdLeftLeg_Front", .Left = 134, .Top = 118, .JointX = 148, .JointY = 124, .Parent = 7,
     .RaiseAngle = -8, .Kick = 12},
    {.Image = "BirdRightThigh_Front", .Left = 96, .Top = 104, .JointX = 112, .JointY = 114, .Parent = 3,
     .RaiseX = -3, .KOAngle = 125},
    {.Image = "BirdLeftThigh_Front", .Left = 132, .Top = 104, .JointX = 148, .JointY = 114, .Parent = 3,
     .RaiseX = 3, .KOAngle = -140},
};

// Drawn while the boss walks, mirrored when it walks right. The Parent values line up with
// positions in kBirdSideParts: 3 is the body, which has none, and the legs hang from the thighs at
// 1 and 5.
inline constexpr TPuppetView kBirdSideView{
    .Parts = kBirdSideParts,
    .PivotX = 120, .PivotY = 134,
    .ShadowX = 120, .ShadowY = 132, .ShadowWidth = 170,
};

// Drawn in every state but walking. OriginX and OriginY match the FrontViewAdjX and FrontViewAdjY
// that TBirdBoss sets (52, -3). Parent 3 is the body here too, and the legs hang from the thighs
// at 6 and 7.
inline constexpr TPuppetView kBirdFrontView{
    .Parts = kBirdFrontParts,
    .OriginX = 52, .OriginY = -3,
    .PivotX = 130, .PivotY = 134,
    .ShadowX = 130, .ShadowY = 132, .ShadowWidth = 190,
    .KOTurn = 26, .KOPivotX = 130, .KOPivotY = 124, .KOShiftY = -38,
    .KOShadowX = 134, .KOShadowWidth = 200,
};
