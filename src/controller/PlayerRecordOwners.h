// Who owns which block of the player record. Each feature that keeps state per player
// registers how it takes its block when a player is loaded and how it gives it back for
// saving. A block nobody owns yet stays in the record exactly as it was loaded, so a save
// never drops what a feature added later will need.
#pragma once

#include "PlayerRecordClass.h"

#include <array>
#include <cstdint>
#include <functional>

// In the order of the record.
enum class TPlayerBlock : std::uint8_t {
    BestTimes, ScoreTotal, Money, IslandObjects, StorySeen, TrophyFlags, TrophyCounters, MapVisited, MapUnlocked,
    MapAnnounced, LastIsland, LastSelectedLevels, MagicKeys, Brooms, Aerosols, BonusFlags, IncentiveFlags,
    PlantFlags, ToolStage, ShopFlags, ShopTab, TutorialLessons, TutorialEnabled, TutorialOneTimeFlags, RelaxedMode
};
constexpr int kPlayerBlockCount = static_cast<int>(TPlayerBlock::RelaxedMode) + 1;

// The order in which a loaded player's blocks are handed out; the tool stage comes before
// the plant flags here, unlike in the record.
extern const std::array<TPlayerBlock, kPlayerBlockCount> kPlayerBlockLoadOrder;

// Copies one block from one record to another.
void CopyPlayerBlock(TPlayerBlock block, const TPlayerRecord& from, TPlayerRecord& to);

struct TPlayerBlockOwner {
    std::function<void(const TPlayerRecord& record)> TakeBlock;   // a player was loaded
    std::function<void(TPlayerRecord& record)> GiveBlock;         // the record is built for saving
};

class TPlayerRecordOwners {
public:
    // One owner per block; registering again replaces the earlier owner.
    void Register(TPlayerBlock block, TPlayerBlockOwner owner);
    bool IsOwned(TPlayerBlock block) const;

    // Every owned block to its owner, in the load order.
    void HandOut(const TPlayerRecord& record) const;
    // Every owned block from its owner, in the record's order. An owner changes only its own
    // block, whatever it writes; unowned blocks and the padding byte keep their values.
    void Collect(TPlayerRecord& record) const;

private:
    std::array<TPlayerBlockOwner, kPlayerBlockCount> owners_{};
};
