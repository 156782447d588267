/*
 * Builds the jungle boss from one constant layout that gives its island, its fruit and aerosol
 * areas, its overlay offsets and the two puppet views from KongPuppet.h.
 */
#include "KongBossClass.h"

#include "KongPuppet.h"

namespace {

constexpr TBossLayout kKongLayout{
    .Kind = mkKong,
    .Island = isJungle,
    .FruitArea = {33, -1, 180, 11, 190, 10, 172, 37},
    .AerosolArea = {0, 173, 0, 165, 28, 178, 0, 178, 0, 166},
    .HitDips = true,
    .EnergyBarOffset = {20, 160},
    .AuraOffset = {33, 34},
    .KOStarsOffset = {111, 6},
    .FairyShownAfterKnockOut = true,
    .Side = kKongSideView,
    .Front = kKongFrontView,
    .MirrorSum = -1.0f + 190 - 32,
    .StrideUpdates = kKongStrideUpdates,
};

}  // namespace

TKongBoss::TKongBoss(TOmegaImageList& images)
    : TBossMonster(images, kKongLayout)
{
    // Unlike the lion and the lizard, the kong changes no base field before Reset.
    Reset();
}
