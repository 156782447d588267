// The rules every shipped level keeps beyond what the game's reader checks: where boss
// levels stand, what island 1 must carry for its lessons, frames, targets, time and a board
// without ready-made groups.
#pragma once

#include "board/LevelFileClass.h"

#include <optional>
#include <string>

// Where a level stands: island 1..5, level 1..its island's count.
struct TLevelSlot {
    int Island = 0;
    int Level = 0;
};
// "levels/2/07.toml" → island 2, level 7; nothing for a path that names no slot.
std::optional<TLevelSlot> SlotOfSourcePath(const std::string& path);
// "2-07.qbl".
std::string LevelFileNameOf(TLevelSlot slot);

// A broken rule: its name, the field it concerns ("Board" and "LockerFrames" with a tile)
// and what is wrong.
struct TRuleBreak {
    std::string Rule;
    std::string Field;
    TPoint Tile;
    std::string Detail;
};
// The first rule the level breaks in its slot, if any. The reader's own checks come first
// and are not repeated here (FindLevelFault).
std::optional<TRuleBreak> FindRuleBreak(const TLevelData& data, TLevelSlot slot);

// Rule names, for messages and tests.
inline constexpr const char* kRuleReader = "the game's reader";
inline constexpr const char* kRuleSlot = "one level per slot of the island";
inline constexpr const char* kRuleBossLast = "a boss level exactly at the last slot of each island";
inline constexpr const char* kRuleFramesObjective = "locker frames only in clear-tiles levels";
inline constexpr const char* kRuleObjectiveTarget = "the objective has a reachable target";
inline constexpr const char* kRuleIslandOneFeature = "island 1 levels 1-9 enable the feature they introduce";
inline constexpr const char* kRuleTutorial = "island 1 carries the tutorial's lessons";
inline constexpr const char* kRuleNoGroups = "no pre-formed groups";
inline constexpr const char* kRuleTime = "time well above the 28-second warning";
inline constexpr const char* kRuleDivisors = "every divisor >= 1";
inline constexpr const char* kRuleFruitKinds = "at least 3 fruit colours";

// Least level time: the warning at 28 s left must not come in the first half minute.
constexpr int kMinLevelTime = 60;
