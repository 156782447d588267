// The decorations the heroine can buy for her island, and which level makes each available.
// The shop, the plant announcer and the island's objects all read these tables.
#pragma once

#include <cstdint>

enum TElowaIslandItemType : std::uint8_t {
    eiNone, eiPineTree, eiPalmTree, eiSakuraTree, eiAppleTree, eiBigTree, eiBerryBush, eiYellowBush,
    eiFacedOakTree, eiStandingRoot, eiZigzagTree, eiRedFlowers, eiPinkFurballs, eiSpottedRoot, eiBonsai,
    eiMushroom, eiBalloonCactus, eiSunFlowers, eiCastleBase, eiCastleRoof, eiBridgePath, eiCastleTower,
    eiCastleLogo, eiCastleFlags, eiStone, eiPond, eiPinkButterflies, eiBlueButterflies, eiRainbow, eiSmallFairies
};
constexpr int kElowaIslandItemTypeCount = eiSmallFairies + 1;

constexpr int kUnlockIslands = 5;
constexpr int kUnlockLevels = 30;

// The item a completed level makes available; eiNone for levels that bring none and for any
// (island, level) outside 1..5 x 1..30.
TElowaIslandItemType UnlockedItemOf(int island, int level);
