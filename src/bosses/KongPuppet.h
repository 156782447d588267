// The kong as a puppet: a hunched jungle ape that walks on its short legs with its long arms
// swinging, leafy wings on its shoulders and a curled tail.
#pragma once

#include "BossPuppet.h"

// Passed as the layout's StrideUpdates in KongBossClass.cpp; 128 is twice the lion's and the
// lizard's 64. In kKongSideParts below, each Parent number is the array position of the part it
// hangs from: 4 is KongBody_Side, and 7 is KongLeftArm_Side, which carries KongLeftHand_Side.
// Moving an entry therefore means renumbering every Parent that names it.
constexpr int kKongStrideUpdates = 128;

// Walking, facing left; the far limbs behind the body, the near ones in front.
inline constexpr TPuppetPart kKongSideParts[] = {
    {.Image = "KongRightWing_Side", .Left = 60, .Top = 0, .JointX = 100, .JointY = 48, .Parent = 4, .Shade = 190,
     .Swing = 4, .SwingPhase = 0.3f, .Frames = frFlap, .FlapEvery = 7},
    {.Image = "KongLeg_Side", .Left = 100, .Top = 106, .JointX = 130, .JointY = 118, .Shade = 175,
     .Swing = 24, .SwingPhase = 0.5f, .Lift = 5, .Frames = frStep},
    {.Image = "KongRightHand_Side", .Left = 78, .Top = 116, .JointX = 94, .JointY = 60, .Parent = 4, .Shade = 175,
     .Swing = 16, .SwingPhase = 0, .Frames = frStep},
    {.Image = "KongTail_Side", .Left = 136, .Top = 62, .JointX = 146, .JointY = 116, .Parent = 4,
     .Swing = 8, .SwingPhase = 0.25f, .Frames = frSway},
    {.Image = "KongBody_Side", .Left = -2, .Top = 10, .JointX = 110, .JointY = 128,
     .Swing = 2.5f, .SwingPhase = 0.25f, .Frames = frBlink},
    {.Image = "KongLeftWing_Side", .Left = 80, .Top = 0, .JointX = 112, .JointY = 52, .Parent = 4,
     .Swing = 5, .SwingPhase = 0.1f, .Frames = frFlap, .FlapEvery = 7},
    {.Image = "KongLeg_Side", .Left = 88, .Top = 108, .JointX = 118, .JointY = 120,
     .Swing = 24, .SwingPhase = 0, .Lift = 5, .Frames = frStep},
    {.Image = "KongLeftArm_Side", .Left = 50, .Top = 42, .JointX = 74, .JointY = 60, .Parent = 4,
     .Swing = 18, .SwingPhase = 0.5f, .Frames = frStep},
    {.Image = "KongLeftHand_Side", .Left = 36, .Top = 118, .JointX = 60, .JointY = 128, .Parent = 7,
     .Swing = 8, .SwingPhase = 0.4f, .Frames = frStep},
};

// Facing the player.
inline constexpr TPuppetPart kKongFrontParts[] = {
    {.Image = "KongRightWing_Front", .Left = 4, .Top = 0, .JointX = 64, .JointY = 66, .Parent = 5,
     .RaiseAngle = -14, .Shake = 4, .KOAngle = 20},
    {.Image = "KongLeftWing_Front", .Left = 98, .Top = 0, .JointX = 118, .JointY = 66, .Parent = 5,
     .RaiseAngle = 14, .Shake = 4, .KOAngle = -20},
    {.Image = "KongTail_Front", .Left = 116, .Top = 88, .JointX = 124, .JointY = 132, .Parent = 5,
     .RaiseAngle = -10, .Shake = 6},
    {.Image = "KongRightLeg_Front", .Left = 48, .Top = 124, .JointX = 72, .JointY = 136,
     .RaiseAngle = 6, .RaiseX = -2, .KOAngle = 45, .Kick = 7},
    {.Image = "KongLeftLeg_Front", .Left = 90, .Top = 124, .JointX = 110, .JointY = 136,
     .RaiseAngle = -6, .RaiseX = 2, .KOAngle = 62, .Kick = 7},
    {.Image = "KongBody_Front", .Left = 36, .Top = 48, .JointX = 91, .JointY = 140, .Shake = 1.5f},
    {.Image = "KongHead_Front", .Left = 46, .Top = 0, .JointX = 91, .JointY = 66, .Parent = 5,
     .RaiseY = -3, .Shake = 5, .KOAngle = -30},
    {.Image = "KongRightArm_Front", .Left = 10, .Top = 54, .JointX = 50, .JointY = 70, .Parent = 5,
     .RaiseAngle = 135, .Shake = 6, .KOAngle = 60, .Kick = 5},
    {.Image = "KongRightHand_Front", .Left = 6, .Top = 118, .JointX = 27, .JointY = 128, .Parent = 7,
     .RaiseAngle = 10, .Shake = 6, .KOAngle = 20},
    {.Image = "KongLeftArm_Front", .Left = 114, .Top = 54, .JointX = 132, .JointY = 70, .Parent = 5,
     .RaiseAngle = -135, .Shake = 6, .KOAngle = 45},
    {.Image = "KongLeftHand_Front", .Left = 134, .Top = 118, .JointX = 155, .JointY = 128, .Parent = 9,
     .RaiseAngle = -10, .Shake = 6, .KOAngle = -20},
};

// Side view over kKongSideParts. It sets no OriginX/OriginY, while the front view does. Its shadow
// point (92,170) lies 20 left of and 2 above the pivot (112,172). The front view keeps its own
// shadow numbers, so retuning one view leaves the other alone.
inline constexpr TPuppetView kKongSideView{
    .Parts = kKongSideParts,
    .PivotX = 112, .PivotY = 172,
    .ShadowX = 92, .ShadowY = 170, .ShadowWidth = 170,
};

// Front view over kKongFrontParts, whose Parents also count array positions: 5 is KongBody_Front,
// and 7 and 9 are the arms that carry the hands. The knock-out block turns 80 about (91,120), on
// the body's joint column 91, shifts by (-24,-66) and widens the shadow from 165 to 200. The
// kong's constructor sets no FrontViewAdj values, while the lion's and the lizard's set theirs to
// their views' origins.
inline constexpr TPuppetView kKongFrontView{
    .Parts = kKongFrontParts,
    .OriginX = 39, .OriginY = 94,
    .PivotX = 91, .PivotY = 166,
    .ShadowX = 91, .ShadowY = 164, .ShadowWidth = 165,
    .KOTurn = 80, .KOPivotX = 91, .KOPivotY = 120, .KOShiftX = -24, .KOShiftY = -66,
    .KOShadowX = 96, .KOShadowWidth = 200,
};
