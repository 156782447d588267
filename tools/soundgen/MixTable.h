// How loud each effect and track is made: the game's mix in one table. Effects are set by
// their loudest 400 ms (momentary loudness), music by its gated loudness over the whole
// piece, both in LUFS as a BS.1770 meter reads the file; nothing passes its true-peak
// ceiling. The music sits under the effects: rewards and impacts stand 5-6 LU above it,
// swaps and bounces a little below, interface ticks well below. Effects that stack (five
// voices starting in one frame) keep their peak low enough that five copies do not clip.
#pragma once

#include "audio/MusicTable.h"
#include "audio/SoundTable.h"

#include <array>
#include <string_view>

struct TMixTarget {
    std::string_view Name;
    double Lufs;
    double CeilingDbtp = -1.0;
};

constexpr double kStackingCeilingDbtp = -12.0;

inline constexpr auto kEffectMix = std::to_array<TMixTarget>({
    // Interface.
    {"Click", -27},
    {"MouseOver", -30},
    {"ScoreCount", -28},
    {"DisabledTile", -26},
    // Moves on the board.
    {"FruitSwap", -23},
    {"LockerSwap", -22},
    {"FruitBounce1", -24, kStackingCeilingDbtp},
    {"FruitBounce2", -24, kStackingCeilingDbtp},
    {"FruitBounce3", -24, kStackingCeilingDbtp},
    {"LockerBounce", -23},
    {"FruitMatch", -18, kStackingCeilingDbtp},
    {"LockerBreak", -19},
    {"WhipAway", -19},
    {"Shuffle", -19},
    {"BubblePop", -19},
    {"FruitSlotTing", -19},
    // Tools.
    {"ItemActivate", -19},
    {"PickingTool", -20},
    {"Aerosol", -20},
    {"Sweeping", -20},
    // Creatures.
    {"AnimalHit1", -18},
    {"AnimalHit2", -18},
    {"AnimalHit3", -18},
    {"SpiderHit", -18},
    {"WormHit", -19},
    {"Ladybug", -21},
    {"MonsterAbsorbing", -17},
    {"MonsterHit", -16},
    {"MonsterRoars", -15},
    // Rewards.
    {"Combo", -15},
    {"NotifyHigh", -15},
    {"NotifyLow", -18},
    {"ElowaIslandItem", -15},
    {"FlowerFound", -15},
    {"ToolAcquired", -15},
    {"ShuffleNotify", -16},
    {"BonusLetter", -15},
    {"LockerClear", -15},
    {"MagicKey", -15},
    // Impacts.
    {"FruitBomb", -14},
    {"Hammer", -14},
    {"Fireworks", -14},
    {"FruitBlaster", -15},
});

inline constexpr auto kMusicMix = std::to_array<TMixTarget>({
    {"Splash", -20},
    {"Story", -22},
    {"Map", -20},
    {"TargetFruits", -20},
    {"CollectFruits", -20},
    {"BeatMonster", -19},
    {"FindFlowers", -22},
    {"ClearTiles", -20},
    {"ElowaIsland", -22},
    {"BonusStage", -19},
    {"LevelClear", -17},
    {"TimeRun", -19},
    {"GameOver", -19},
    {"Victory", -20},
});

// Loops rise and fall between their sections, not too much for music under play.
constexpr double kLoopRangeMinLu = 3.0;
constexpr double kLoopRangeMaxLu = 6.0;

template <std::size_t N>
constexpr const TMixTarget* FindMixTarget(const std::array<TMixTarget, N>& table, std::string_view name)
{
    for (const TMixTarget& target : table) {
        if (target.Name == name) return &target;
    }
    return nullptr;
}

static_assert([] {
    if (kEffectMix.size() != kSoundTable.size()) return false;
    for (const TSoundRow& row : kSoundTable) {
        if (SoundRowIndex(row.Name) < 0) return false;
        int found = 0;
        for (const TMixTarget& target : kEffectMix) found += target.Name == row.Name;
        if (found != 1) return false;
    }
    return true;
}(), "every effect of the sound table has one loudness target");
static_assert([] {
    if (kMusicMix.size() != kMusicTracks.size()) return false;
    for (const TMusicTrackRow& row : kMusicTracks) {
        int found = 0;
        for (const TMixTarget& target : kMusicMix) found += target.Name == row.Name();
        if (found != 1) return false;
    }
    return true;
}(), "every track of the music table has one loudness target");
