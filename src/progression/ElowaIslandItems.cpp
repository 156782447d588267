/*
 * Maps a completed level, given as island and level number, to the island decoration it makes
 * available. It does so with a linear search of a fixed table of 29 unlocks.
 */
#include "ElowaIslandItems.h"

#include <array>

namespace {

struct TUnlock {
    int Island;
    int Level;
    TElowaIslandItemType Item;
};

// Each (island, level) pair appears at most once, so the first match is the only one. Island 1 has
// an item for every level from 1 to 14, while the later islands have one only on a few levels.
constexpr std::array<TUnlock, 29> kUnlocks = {{
    {1, 1, eiCastleBase},       {1, 2, eiSunFlowers},      {1, 3, eiCastleRoof},   {1, 4, eiRedFlowers},
    {1, 5, eiFacedOakTree},     {1, 6, eiCastleTower},     {1, 7, eiBlueButterflies}, {1, 8, eiBridgePath},
    {1, 9, eiStone},            {1, 10, eiPond},           {1, 11, eiCastleLogo},  {1, 12, eiCastleFlags},
    {1, 13, eiSakuraTree},      {1, 14, eiPinkButterflies},
    {2, 1, eiBerryBush},        {2, 2, eiYellowBush},      {2, 4, eiBonsai},       {2, 7, eiPinkFurballs},
    {2, 11, eiBalloonCactus},   {2, 16, eiBigTree},
    {3, 3, eiAppleTree},        {3, 8, eiSmallFairies},    {3, 15, eiPineTree},
    {4, 5, eiPalmTree},         {4, 11, eiMushroom},       {4, 19, eiStandingRoot},
    {5, 7, eiRainbow},          {5, 13, eiZigzagTree},     {5, 21, eiSpottedRoot},
}};

}  // namespace

TElowaIslandItemType UnlockedItemOf(int island, int level)
{
    // Example: (2, 4) finds eiBonsai, while (2, 3) matches no row and falls through to eiNone.
    for (const TUnlock& unlock : kUnlocks)
        if (unlock.Island == island && unlock.Level == level) return unlock.Item;
    return eiNone;
}
