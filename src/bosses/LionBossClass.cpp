/*
 * Builds the fantasy-island boss from its constant layout and the views in LionPuppet.h, then
 * overrides several base fields.
 */
#include "LionBossClass.h"

#include "LionPuppet.h"

namespace {

constexpr TBossLayout kLionLayout{
    .Kind = mkLion,
    .Island = isFantasia,
    .FruitArea = {40, -2, 182, 7, 190, 3, 169, 21},
    .AerosolArea = {0, 159, 0, 158, 28, 180, 0, 159, 0, 170},
    .HitDips = false,
    .EnergyBarOffset = {20, 160},
    .AuraOffset = {20, 33},
    .KOStarsOffset = {54, -15},
    .FairyShownAfterKnockOut = true,
    .Side = kLionSideView,
    .Front = kLionFrontView,
    .MirrorSum = -2.0f + 190 - 32,
    .StrideUpdates = kLionStrideUpdates,
};

}  // namespace

TLionBoss::TLionBoss(TOmegaImageList& images)
    : TBossMonster(images, kLionLayout)
{
    ShadowAlpha = 120;
    OneHitAngle = 10.0f;
    // 3 and 3 are also kLionFrontView's OriginX/OriginY, so change both together.
    FrontViewAdjX = 3;
    FrontViewAdjY = 3;
    FrontDeadGroundPos = 430;
    DeadMoveStep = 0.7f;
    DisappearVertPos = 700;
    // Runs after the overrides, so it starts with the lion's values in place.
    Reset();
}
