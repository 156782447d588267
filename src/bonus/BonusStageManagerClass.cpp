/*
 * Looks levels up in a fixed per-island table and keeps one played flag per island and level. A
 * stage is offered only while its level is in the table and its flag is unset.
 */
#include "BonusStageManagerClass.h"

#include <algorithm>
#include <initializer_list>

namespace {

// The levels after which each island offers its stages.
const std::initializer_list<int> kBonusLevels[kBonusIslands] = {
    {5, 11}, {4, 10, 15}, {2, 9, 16}, {5, 13, 21}, {4, 10, 15, 21},
};

bool inRange(int island, int level)
{
    return island >= 1 && island <= kBonusIslands && level >= 1 && level <= kBonusLevelsPerIsland;
}

}  // namespace

bool LevelHasBonusStage(int island, int level)
{
    if (!inRange(island, level)) return false;
    const auto& levels = kBonusLevels[island - 1];
    return std::find(levels.begin(), levels.end(), level) != levels.end();
}

bool TBonusStageManager::HasBonusStage(int island, int level) const
{
    // The range check in LevelHasBonusStage runs first, so played_ is never indexed outside its
    // bounds.
    return LevelHasBonusStage(island, level) && !played_[island - 1][level - 1];
}

void TBonusStageManager::MarkPlayed(int island, int level)
{
    if (inRange(island, level)) played_[island - 1][level - 1] = true;
}
