// Which cleared levels are followed by a bonus stage, which of those stages the player has
// played, and the phase of the stage under way.
#pragma once

#include <array>
#include <cstdint>

enum TBonusStageScene : std::uint8_t { bsInitialInfo, bsPlaying, bsScoring };

constexpr int kBonusIslands = 5;
constexpr int kBonusLevelsPerIsland = 30;

// One played flag per island 1..5 and level 1..30, indexed [island - 1][level - 1]: the same
// layout as the player record's bonus block, so the block is handed over as it is.
using TBonusPlayedFlags = std::array<std::array<bool, kBonusLevelsPerIsland>, kBonusIslands>;

// Whether the game follows this level with a bonus stage at all, played or not.
bool LevelHasBonusStage(int island, int level);

class TBonusStageManager {
public:
    TBonusStageScene Scene = bsInitialInfo;

    // True for a level of the bonus table whose stage the player has not played yet; false
    // for any other pair, also one outside islands 1..5 or levels 1..30.
    bool HasBonusStage(int island, int level) const;
    // Marked when the stage is set up, so leaving it early still counts as played.
    // A pair outside the table's range is ignored.
    void MarkPlayed(int island, int level);

    // The player's block: taken when a player is loaded, given back when the record is saved.
    void LoadFlags(const TBonusPlayedFlags& flags) { played_ = flags; }
    const TBonusPlayedFlags& Flags() const { return played_; }

private:
    TBonusPlayedFlags played_{};
};
