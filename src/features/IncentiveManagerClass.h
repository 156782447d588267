// Which tools the player has unlocked by playing the first island, and which of its levels'
// incentives have been announced. Both are kept in the player's save.
#pragma once

#include "board/GeneralDataClass.h"

#include <array>

class TIncentiveManager {
public:
    static constexpr int kIslands = 5;
    static constexpr int kLevels = 30;
    using TShownFlags = std::array<std::array<bool, kLevels>, kIslands>;   // [island - 1][level - 1]

    TToolKind MaxUnlockedToolKind = toNone;

    // The incentive of a level, 1..9, or 0 when it has none (every island but the first).
    static int IncentiveOf(int island, int level);
    bool ShouldAnnounce(int island, int level) const;
    void MarkShown(int island, int level);
    // A cleared level unlocks its tool; an earlier incentive level replayed takes none away.
    void ApplyUnlock(int island, int level);
    bool Shown(int island, int level) const;

    void Load(const TShownFlags& shown, TToolKind maxUnlocked);
    const TShownFlags& ShownFlags() const { return shown_; }

private:
    TShownFlags shown_{};
};

// Unlocks rise broom, key, aerosol: the rank of a tool kind in that order (none 0).
int ToolUnlockRank(TToolKind kind);
