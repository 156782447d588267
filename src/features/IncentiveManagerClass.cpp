/*
 * Maps the levels of island 1 to incentive numbers through a fixed table and keeps one announced
 * flag per island and level. Clearing a level whose incentive is a tool raises the highest
 * unlocked tool kind, and never lowers it.
 */
#include "IncentiveManagerClass.h"

namespace {

// Entry 0 is a placeholder, so a level number indexes the table directly.
constexpr int kIncentiveByLevel[] = {0, 3, 2, 5, 8, 7, 6, 9, 4};   // island 1, levels 1..8
constexpr int kBroomIncentive = 8, kMagicKeyIncentive = 7, kAerosolIncentive = 9;

bool validLevel(int island, int level)
{
    return island >= 1 && island <= TIncentiveManager::kIslands && level >= 1 && level <= TIncentiveManager::kLevels;
}

}  // namespace

int ToolUnlockRank(TToolKind kind)
{
    switch (kind) {
    case toBroom: return 1;
    case toMagicKey: return 2;
    case toAerosol: return 3;
    default: return 0;
    }
}

int TIncentiveManager::IncentiveOf(int island, int level)
{
    // Any other island, or a level outside 1..8, gives 0 before the table is read.
    if (island != 1 || level < 1 || level > 8) return 0;
    return kIncentiveByLevel[level];
}

bool TIncentiveManager::Shown(int island, int level) const
{
    // validLevel is checked first, so out-of-range arguments read false and never index shown_.
    return validLevel(island, level) && shown_[static_cast<std::size_t>(island - 1)][static_cast<std::size_t>(level - 1)];
}

bool TIncentiveManager::ShouldAnnounce(int island, int level) const
{
    return IncentiveOf(island, level) != 0 && !Shown(island, level);
}

void TIncentiveManager::MarkShown(int island, int level)
{
    if (validLevel(island, level))
        shown_[static_cast<std::size_t>(island - 1)][static_cast<std::size_t>(level - 1)] = true;
}

void TIncentiveManager::ApplyUnlock(int island, int level)
{
    TToolKind unlocked = toNone;
    switch (IncentiveOf(island, level)) {
    case kBroomIncentive: unlocked = toBroom; break;
    case kMagicKeyIncentive: unlocked = toMagicKey; break;
    case kAerosolIncentive: unlocked = toAerosol; break;
    default: return;
    }
    // Tools are compared by rank, so the maximum only rises. For example, with toAerosol (rank 3)
    // unlocked, clearing level 5 (incentive 7, toMagicKey, rank 2) leaves it unchanged.
    if (ToolUnlockRank(unlocked) > ToolUnlockRank(MaxUnlockedToolKind)) MaxUnlockedToolKind = unlocked;
}

void TIncentiveManager::Load(const TShownFlags& shown, TToolKind maxUnlocked)
{
    shown_ = shown;
    // Any stored kind ordered after toAerosol is replaced by toNone.
    MaxUnlockedToolKind = maxUnlocked <= toAerosol ? maxUnlocked : toNone;
}
