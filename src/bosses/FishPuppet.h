// The fish as a puppet: a plump catfish walking upright on two webbed legs, long whiskers
// swinging from its grin, fin wings flapping and a crown of flower petals for hair.
#pragma once

#include "BossPuppet.h"

// Two steps of the walk; each part's sine swing and sway tile complete one cycle per stride, and
// sway tiles switch at every half stride.
constexpr int kFishStrideUpdates = 64;

// Walking, facing left.
inline constexpr TPuppetPart kFishSideParts[] = {
    {.Image = "FishTail_Side", .Left = 104, .Top = 24, .JointX = 112, .JointY = 66, .Parent = 4,
     .Swing = 10, .SwingPhase = 0.3f, .Frames = frSway},
    {.Image = "FishRightWhisker_Side", .Left = 0, .Top = 44, .JointX = 22, .JointY = 52, .Parent = 4, .Shade = 170,
     .Swing = 8, .SwingPhase = 0.6f, .Frames = frSway},
    {.Image = "FishRightThigh_Side", .Left = 62, .Top = 88, .JointX = 78, .JointY = 100, .Shade = 175,
     .Swing = 20, .SwingPhase = 0.5f},
    {.Image = "FishRightLeg_Side", .Left = 52, .Top = 110, .JointX = 76, .JointY = 118, .Parent = 2, .Shade = 175,
     .Swing = 8, .SwingPhase = 0.6f, .Lift = 3, .Frames = frStep},
    {.Image = "FishBody_Side", .Left = -2, .Top = -2, .JointX = 66, .JointY = 104,
     .Swing = 3, .SwingPhase = 0.25f, .Frames = frBlink},
    {.Image = "FishHair_Side", .Left = 20, .Top = -28, .JointX = 56, .JointY = 6, .Parent = 4,
     .Swing = 6, .SwingPhase = 0.4f, .Frames = frSway},
    {.Image = "FishLeftThigh_Side", .Left = 42, .Top = 88, .JointX = 60, .JointY = 100,
     .Swing = 20},
    {.Image = "FishLeftLeg_Side", .Left = 32, .Top = 110, .JointX = 56, .JointY = 118, .Parent = 6,
     .Swing = 8, .SwingPhase = 0.1f, .Lift = 3, .Frames = frStep},
    {.Image = "FishLeftWing_Side", .Left = 52, .Top = 30, .JointX = 64, .JointY = 58, .Parent = 4,
     .Swing = 12, .SwingPhase = 0.2f, .Frames = frFlap, .FlapEvery = 5},
    {.Image = "FishLeftWhisker_Side", .Left = -2, .Top = 48, .JointX = 16, .JointY = 56, .Parent = 4,
     .Swing = 10, .SwingPhase = 0.5f, .Frames = frSway},
};

// Facing the player.
inline constexpr TPuppetPart kFishFrontParts[] = {
    {.Image = "FishTail_Front", .Left = 56, .Top = 80, .JointX = 90, .JointY = 100, .Parent = 4,
     .RaiseAngle = 0, .Shake = 8},
    {.Image = "FishRightWing_Front", .Left = 9, .Top = 44, .JointX = 46, .JointY = 74, .Parent = 4,
     .RaiseAngle = 40, .Shake = 10, .KOAngle = 30, .Kick = 8},
    {.Image = "FishLeftWing_Front", .Left = 127, .Top = 44, .JointX = 134, .JointY = 74, .Parent = 4,
     .RaiseAngle = -40, .Shake = 10, .KOAngle = -50},
    {.Image = "FishRightLeg_Front", .Left = 52, .Top = 100, .JointX = 72, .JointY = 106,
     .RaiseAngle = 8, .RaiseX = -2, .KOAngle = 70, .Kick = 12},
    {.Image = "FishBody_Front", .Left = 36, .Top = -4, .JointX = 90, .JointY = 112, .Shake = 1.5f},
    {.Image = "FishLeftLeg_Front", .Left = 88, .Top = 100, .JointX = 108, .JointY = 106,
     .RaiseAngle = -8, .RaiseX = 2, .KOAngle = 90, .Kick = 12},
    {.Image = "FishHair_Front", .Left = 48, .Top = -22, .JointX = 90, .JointY = 6, .Parent = 4,
     .Shake = 8, .KOAngle = 10},
    {.Image = "FishEyes_Front", .Left = 50, .Top = 8, .JointX = 90, .JointY = 30, .Parent = 4,
     .RaiseY = -3, .Shake = 4},
    {.Image = "FishRightWhisker_Front", .Left = 26, .Top = 60, .JointX = 62, .JointY = 68, .Parent = 4,
     .RaiseAngle = 25, .Shake = 12, .KOAngle = 20, .Kick = 6},
    {.Image = "FishLeftWhisker_Front", .Left = 100, .Top = 60, .JointX = 118, .JointY = 68, .Parent = 4,
     .RaiseAngle = -25, .Shake = 12, .KOAngle = -20},
};

// Origin 0, 0, so the boss frame's origin is drawn at the view's position; the KO fields stay 0,
// so this view never lies down. Tail, whiskers, hair and wing hang on the body (index 4); the legs
// hang on the thighs (2 and 6), which are roots with phases 0.5 and 0, so the legs swing in
// opposition, each shin lagging its thigh by 0.1 and lifting 3 pixels in its forward half. Far
// limbs have Shade 170 or 175 and come before the body, so they draw behind it.
inline constexpr TPuppetView kFishSideView{
    .Parts = kFishSideParts,
    .PivotX = 66, .PivotY = 138,
    .ShadowX = 64, .ShadowY = 136, .ShadowWidth = 140,
};

// Origin 33, 0 matches FrontViewAdjX and FrontViewAdjY in TFishBoss. Knocked out, the body turns
// 90 degrees clockwise about (86, 50) and rises 22 pixels while the shadow moves from 90 to 80 and
// widens from 150 to 190. The legs are roots; everything else hangs on the body. Absorbing, the
// wings raise 40 degrees in opposite directions and the eyes move up 3 pixels; only the right
// wing, both legs and the right whisker kick once it lies.
inline constexpr TPuppetView kFishFrontView{
    .Parts = kFishFrontParts,
    .OriginX = 33, .OriginY = 0,
    .PivotX = 90, .PivotY = 140,
    .ShadowX = 90, .ShadowY = 138, .ShadowWidth = 150,
    .KOTurn = 90, .KOPivotX = 86, .KOPivotY = 50, .KOShiftY = -22,
    .KOShadowX = 80, .KOShadowWidth = 190,
};
