/*
 * Builds the tropical island's bird boss on the shared boss logic, giving it a fixed layout of hit
 * areas, offsets and the two puppet views, then setting its walking range, view offsets and
 * knock-out motion.
 */
#include "BirdBossClass.h"

#include "BirdPuppet.h"

namespace {

// MirrorSum works out to -2 + 262 - 102 = 158 and is handed to the puppet drawing while the bird
// walks right.
constexpr TBossLayout kBirdLayout{
    .Kind = mkBird,
    .Island = isTropical,
    .FruitArea = {26, -2, 229, 26, 262, 3, 257, 30},
    .AerosolArea = {0, 134, 0, 182, 85, 259, 57, 208, 0, 135},
    .HitDips = true,
    .EnergyBarOffset = {30, 140},
    .AuraOffset = {72, 15},
    .KOStarsOffset = {138, -25},
    .FairyShownAfterKnockOut = false,
    .Side = kBirdSideView,
    .Front = kBirdFrontView,
    .MirrorSum = -2.0f + 262 - 102,
    .StrideUpdates = kBirdStrideUpdates,
};

}  // namespace

TBirdBoss::TBirdBoss(TOmegaImageList& images)
    : TBossMonster(images, kBirdLayout)
{
    TopPos = 440;
    MaxRightPos = 495;
    FrontViewAdjX = 52;
    FrontViewAdjY = -3;
    RightDirViewAdjX = 102;
    FrontDeadGroundPos = 480;
    DeadMoveStep = 2.2f;
    DisappearVertPos = 700;
    // Runs last because Reset copies MaxRightPos and TopPos into the starting position.
    Reset();
}
