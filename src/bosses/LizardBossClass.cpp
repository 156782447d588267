/*
 * Builds the rainbow-island boss from its constant layout and the views in LizardPuppet.h, then
 * overrides base fields, including its own vertical position and left and right limits.
 */
#include "LizardBossClass.h"

#include "LizardPuppet.h"

namespace {

constexpr TBossLayout kLizardLayout{
    .Kind = mkLizard,
    .Island = isRainbow,
    .FruitArea = {32, -2, 153, 0, 153, -6, 153, 28},
    .AerosolArea = {0, 123, 0, 148, 0, 142, 0, 142, 0, 124},
    .HitDips = false,
    .EnergyBarOffset = {20, 130},
    .AuraOffset = {12, 23},
    .KOStarsOffset = {58, -9},
    .FairyShownAfterKnockOut = true,
    .Side = kLizardSideView,
    .Front = kLizardFrontView,
    .MirrorSum = -2.0f + 153 - 76,
    .StrideUpdates = kLizardStrideUpdates,
};

}  // namespace

TLizardBoss::TLizardBoss(TOmegaImageList& images)
    : TBossMonster(images, kLizardLayout)
{
    ShadowAlpha = 120;
    TopPos = 460;
    MaxLeftPos = 170;
    MaxRightPos = 585;
    OneHitAngle = 10.0f;
    // 22 and -2 are also kLizardFrontView's OriginX/OriginY, so keep the two in step.
    FrontViewAdjX = 22;
    FrontViewAdjY = -2;
    // The same 76 is subtracted in the layout's MirrorSum: -2 + 153 - 76 = 75.
    RightDirViewAdjX = 76;
    FrontDeadGroundPos = 460;
    DeadMoveStep = 0.7f;
    DisappearVertPos = 700;
    // Runs after the overrides, so it starts with the lizard's values.
    Reset();
}
