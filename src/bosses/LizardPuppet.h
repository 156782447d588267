// The lizard as a puppet: a chubby chameleon in rainbow bands that walks upright on its short
// legs, its turret eyes rolling, its tail curled behind it.
#pragma once

#include "BossPuppet.h"

// The same 64 as the lion. In kLizardSideParts the Parent numbers are array positions. 3 is
// LizardBody_Side, listed after LizardBottom_Side (0), which already names it. 5 (the left thigh)
// carries the left leg, and 7 (the left upper arm) carries the left lower arm. The right leg, at
// 1, has no Parent, like the body.
constexpr int kLizardStrideUpdates = 64;

// Walking, facing left.
inline constexpr TPuppetPart kLizardSideParts[] = {
    {.Image = "LizardBottom_Side", .Left = 96, .Top = 44, .JointX = 106, .JointY = 98, .Parent = 3,
     .Swing = 6, .SwingPhase = 0.25f, .Frames = frSway},
    {.Image = "LizardRightLeg_Side", .Left = 76, .Top = 94, .JointX = 96, .JointY = 100, .Shade = 175,
     .Swing = 22, .SwingPhase = 0.5f, .Lift = 3, .Frames = frStep},
    {.Image = "LizardRightLowArm_Side", .Left = 28, .Top = 70, .JointX = 62, .JointY = 58, .Parent = 3, .Shade = 175,
     .Swing = 14, .Frames = frStep},
    {.Image = "LizardBody_Side", .Left = 34, .Top = 26, .JointX = 80, .JointY = 110,
     .Swing = 3, .SwingPhase = 0.25f},
    {.Image = "LizardHead_Side", .Left = -2, .Top = 0, .JointX = 50, .JointY = 50, .Parent = 3,
     .Swing = 4, .SwingPhase = 0.6f, .Frames = frBlink},
    {.Image = "LizardLeftThigh_Side", .Left = 64, .Top = 82, .JointX = 84, .JointY = 96, .Parent = 3,
     .Swing = 16, .Frames = frStep},
    {.Image = "LizardLeftLeg_Side", .Left = 52, .Top = 98, .JointX = 78, .JointY = 108, .Parent = 5,
     .Swing = 10, .SwingPhase = 0.1f, .Lift = 2, .Frames = frStep},
    {.Image = "LizardLeftUpArm_Side", .Left = 40, .Top = 48, .JointX = 58, .JointY = 60, .Parent = 3,
     .Swing = 14, .SwingPhase = 0.5f, .Frames = frStep},
    {.Image = "LizardLeftLowArm_Side", .Left = 16, .Top = 68, .JointX = 50, .JointY = 78, .Parent = 7,
     .Swing = 8, .SwingPhase = 0.6f, .Frames = frStep},
};

// Facing the player.
inline constexpr TPuppetPart kLizardFrontParts[] = {
    {.Image = "LizardBody_Front", .Left = 20, .Top = 32, .JointX = 74, .JointY = 112, .Shake = 1.5f},
    {.Image = "LizardRightLeg_Front", .Left = 34, .Top = 96, .JointX = 58, .JointY = 102, .Parent = 0,
     .RaiseAngle = 8, .RaiseX = -2, .KOAngle = 70, .Kick = 12},
    {.Image = "LizardLeftLeg_Front", .Left = 74, .Top = 96, .JointX = 90, .JointY = 102, .Parent = 0,
     .RaiseAngle = -8, .RaiseX = 2, .KOAngle = -70, .Kick = 12},
    {.Image = "LizardHead_Front", .Left = 22, .Top = 0, .JointX = 74, .JointY = 50, .Parent = 0,
     .RaiseY = -3, .Shake = 5, .KOAngle = 18},
    {.Image = "LizardRightUpArm_Front", .Left = 12, .Top = 46, .JointX = 42, .JointY = 56, .Parent = 0,
     .RaiseAngle = 120, .Shake = 6, .KOAngle = 55},
    {.Image = "LizardRightLowArm_Front", .Left = -6, .Top = 68, .JointX = 26, .JointY = 76, .Parent = 4,
     .RaiseAngle = 20, .Shake = 8, .KOAngle = 40, .Kick = 6},
    {.Image = "LizardLeftUpArm_Front", .Left = 96, .Top = 46, .JointX = 106, .JointY = 56, .Parent = 0,
     .RaiseAngle = -120, .Shake = 6, .KOAngle = -65},
    {.Image = "LizardLeftLowArm_Front", .Left = 110, .Top = 68, .JointX = 122, .JointY = 76, .Parent = 6,
     .RaiseAngle = -20, .Shake = 8, .KOAngle = -40},
};

// Side view. The pivot (84,122) and shadow point (80,121) sit lower in the image than the kong's
// or the lion's, and the shadow is 140 wide.
inline constexpr TPuppetView kLizardSideView{
    .Parts = kLizardSideParts,
    .PivotX = 84, .PivotY = 122,
    .ShadowX = 80, .ShadowY = 121, .ShadowWidth = 140,
};

// Front view. Here the body is entry 0, so every Parent 0 hangs off it, while 4 and 6, the upper
// arms, carry the lower arms. The origin (22,-2) matches FrontViewAdjX/Y in LizardBossClass.cpp.
// The knock-out turns -10 about (74,122), its own pivot, drops 6 and widens the shadow from 150 to
// 170.
inline constexpr TPuppetView kLizardFrontView{
    .Parts = kLizardFrontParts,
    .OriginX = 22, .OriginY = -2,
    .PivotX = 74, .PivotY = 122,
    .ShadowX = 74, .ShadowY = 121, .ShadowWidth = 150,
    .KOTurn = -10, .KOPivotX = 74, .KOPivotY = 122, .KOShiftY = 6,
    .KOShadowX = 74, .KOShadowWidth = 170,
};
