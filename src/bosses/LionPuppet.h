// The lion as a puppet: a golden fantasy lion with a great violet mane and a star at the tip
// of its tail, prowling on all fours and rising on its hind legs to face the player.
#pragma once

#include "BossPuppet.h"

// The same 64 as the lizard, half the kong's 128. In kLionSideParts the Parent numbers are array
// positions: 4 is LionBody_Side, 0 (the tail) carries the tail tip, 2 and 6 (the thighs) carry the
// hind legs, and 8 (the upper foreleg) carries the lower one. The front parts follow the same
// rule: 4 is LionBody_Front, and 5 and 6 are its thighs, although they come after the legs they
// carry. Reordering either array means renumbering these Parents.
constexpr int kLionStrideUpdates = 64;

// Walking, facing left: the far legs behind the body, the near ones in front.
inline constexpr TPuppetPart kLionSideParts[] = {
    {.Image = "LionTail_Side", .Left = 156, .Top = 28, .JointX = 164, .JointY = 84, .Parent = 4,
     .Swing = 10, .SwingPhase = 0.3f, .Frames = frSway},
    {.Image = "LionTailTip_Side", .Left = 158, .Top = 4, .JointX = 172, .JointY = 40, .Parent = 0,
     .Swing = 8, .SwingPhase = 0.5f, .Frames = frFlap, .FlapEvery = 6},
    {.Image = "LionRightThigh_Side", .Left = 132, .Top = 78, .JointX = 152, .JointY = 94, .Parent = 4, .Shade = 175,
     .Swing = 16, .SwingPhase = 0},
    {.Image = "LionRightLeg_Side", .Left = 130, .Top = 116, .JointX = 154, .JointY = 124, .Parent = 2, .Shade = 175,
     .Swing = 10, .SwingPhase = 0.1f, .Lift = 3, .Frames = frStep},
    {.Image = "LionBody_Side", .Left = -2, .Top = 4, .JointX = 110, .JointY = 110,
     .Swing = 1.5f, .SwingPhase = 0.25f, .Frames = frBlink},
    {.Image = "LionRightLowArm_Side", .Left = 58, .Top = 112, .JointX = 84, .JointY = 88, .Parent = 4, .Shade = 175,
     .Swing = 18, .SwingPhase = 0.5f, .Lift = 3, .Frames = frStep},
    {.Image = "LionLeftThigh_Side", .Left = 118, .Top = 80, .JointX = 140, .JointY = 96, .Parent = 4,
     .Swing = 16, .SwingPhase = 0.5f},
    {.Image = "LionLeftLeg_Side", .Left = 116, .Top = 118, .JointX = 142, .JointY = 126, .Parent = 6,
     .Swing = 10, .SwingPhase = 0.6f, .Lift = 3, .Frames = frStep},
    {.Image = "LionLeftUpArm_Side", .Left = 54, .Top = 76, .JointX = 72, .JointY = 90, .Parent = 4,
     .Swing = 16, .SwingPhase = 0},
    {.Image = "LionLeftLowArm_Side", .Left = 42, .Top = 114, .JointX = 66, .JointY = 122, .Parent = 8,
     .Swing = 8, .SwingPhase = 0.1f, .Lift = 2, .Frames = frStep},
};

// Facing the player, standing on its hind legs.
inline constexpr TPuppetPart kLionFrontParts[] = {
    {.Image = "LionTail_Front", .Left = 104, .Top = 58, .JointX = 110, .JointY = 132, .Parent = 4,
     .RaiseAngle = -10, .Shake = 8, .KOAngle = 40},
    {.Image = "LionTailTip_Front", .Left = 144, .Top = 40, .JointX = 158, .JointY = 72, .Parent = 0,
     .Shake = 10, .KOAngle = 30},
    {.Image = "LionRightLeg_Front", .Left = 40, .Top = 140, .JointX = 58, .JointY = 146, .Parent = 5,
     .KOAngle = 20, .Kick = 10},
    {.Image = "LionLeftLeg_Front", .Left = 96, .Top = 140, .JointX = 114, .JointY = 146, .Parent = 6,
     .KOAngle = -20, .Kick = 10},
    {.Image = "LionBody_Front", .Left = 36, .Top = 0, .JointX = 86, .JointY = 146, .Shake = 1.5f},
    {.Image = "LionRightThigh_Front", .Left = 40, .Top = 112, .JointX = 64, .JointY = 126, .Parent = 4,
     .RaiseAngle = 6, .KOAngle = 70},
    {.Image = "LionLeftThigh_Front", .Left = 90, .Top = 112, .JointX = 108, .JointY = 126, .Parent = 4,
     .RaiseAngle = -6, .KOAngle = -70},
    {.Image = "LionRightLowArm_Front", .Left = 3, .Top = 84, .JointX = 56, .JointY = 96, .Parent = 4,
     .RaiseAngle = 120, .Shake = 8, .KOAngle = 45, .Kick = 5},
    {.Image = "LionLeftLowArm_Front", .Left = 108, .Top = 84, .JointX = 116, .JointY = 96, .Parent = 4,
     .RaiseAngle = -120, .Shake = 8, .KOAngle = -50},
};

// Side view. Its shadow is the widest of the three side views, 180 against the kong's 170 and the
// lizard's 140. Its shadow point (96,157) sits just left of and above the pivot (104,158).
inline constexpr TPuppetView kLionSideView{
    .Parts = kLionSideParts,
    .PivotX = 104, .PivotY = 158,
    .ShadowX = 96, .ShadowY = 157, .ShadowWidth = 180,
};

// Front view. Its origin (3,3) matches FrontViewAdjX/Y in LionBossClass.cpp. For the knock-out it
// turns only -8 about (86,168), the same x as its pivot and its body joint. It drops 12 with no
// sideways shift and widens its shadow from 160 to 190. The kong, by contrast, turns 80 about a
// point high on its body.
inline constexpr TPuppetView kLionFrontView{
    .Parts = kLionFrontParts,
    .OriginX = 3, .OriginY = 3,
    .PivotX = 86, .PivotY = 170,
    .ShadowX = 86, .ShadowY = 168, .ShadowWidth = 160,
    .KOTurn = -8, .KOPivotX = 86, .KOPivotY = 168, .KOShiftY = 12,
    .KOShadowX = 86, .KOShadowWidth = 190,
};
