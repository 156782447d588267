/*
 * Gives the fish boss its hit areas, puppet views and tuning on top of the shared boss behaviour.
 */
#include "FishBossClass.h"

#include "FishPuppet.h"

namespace {

// MirrorSum is L1 (-2) plus R2 (180) less RightDirViewAdjX (62), which the constructor sets: 116.
constexpr TBossLayout kFishLayout{
    .Kind = mkFish,
    .Island = isFlower,
    .FruitArea = {18, -2, 145, 35, 180, 9, 170, 18},
    .AerosolArea = {-28, 138, 0, 123, 49, 179, 0, 165, -22, 141},
    .HitDips = true,
    .EnergyBarOffset = {20, 130},
    .AuraOffset = {26, 12},
    .KOStarsOffset = {66, -40},
    .FairyShownAfterKnockOut = true,
    .Side = kFishSideView,
    .Front = kFishFrontView,
    .MirrorSum = -2.0f + 180 - 62,
    .StrideUpdates = kFishStrideUpdates,
};

}  // namespace

TFishBoss::TFishBoss(TOmegaImageList& images)
    : TBossMonster(images, kFishLayout)
{
    ShadowAlpha = 80;
    TopPos = 430;
    MaxRightPos = 570;
    FrontViewAdjX = 33;
    FrontViewAdjY = 0;
    RightDirViewAdjX = 62;
    FrontDeadGroundPos = 485;
    DeadMoveStep = 3.2f;
    DisappearVertPos = 700;
    // Called last because Reset reads the tuning, so the fish starts walking left from 570 at 430.
    Reset();
}
