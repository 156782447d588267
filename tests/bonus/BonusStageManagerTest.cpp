// Which levels offer a bonus stage, that a stage is offered once, and that the played flags
// survive the player's save file byte for byte.
#include "bonus/BonusStageManagerClass.h"
#include "controller/PlayerRecordClass.h"
#include "controller/PlayerRecordOwners.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

// The stages the game promises, written out independently of the game's table.
const std::set<std::pair<int, int>> kStages = {
    {1, 5},  {1, 11}, {2, 4},  {2, 10}, {2, 15}, {3, 2},  {3, 9},  {3, 16},
    {4, 5},  {4, 13}, {4, 21}, {5, 4},  {5, 10}, {5, 15}, {5, 21},
};

}  // namespace

TEST(BonusStageManager, OffersEachTableStageUntilItIsPlayed)
{
    TBonusStageManager manager;
    for (int island = 1; island <= 5; ++island)
        for (int level = 1; level <= 30; ++level)
            EXPECT_EQ(manager.HasBonusStage(island, level), kStages.count({island, level}) == 1)
                << "island " << island << " level " << level;

    // Playing one stage takes away that stage only.
    for (const auto& [island, level] : kStages) {
        manager.MarkPlayed(island, level);
        EXPECT_FALSE(manager.HasBonusStage(island, level));
    }
    for (int island = 1; island <= 5; ++island)
        for (int level = 1; level <= 30; ++level) EXPECT_FALSE(manager.HasBonusStage(island, level));

    // Pairs outside the islands and levels are neither offered nor marked.
    for (const auto& [island, level] : {std::pair{0, 5}, {6, 4}, {1, 0}, {1, 31}, {-1, -1}}) {
        manager.MarkPlayed(island, level);
        EXPECT_FALSE(manager.HasBonusStage(island, level));
    }
}

TEST(BonusStageManager, PlayedFlagsRoundTripThroughThePlayerRecord)
{
    TBonusStageManager played;
    // Every table stage on islands 1, 3 and 5, and flags outside the table (a save may hold them).
    for (const auto& [island, level] : kStages)
        if (island % 2 == 1) played.MarkPlayed(island, level);
    played.MarkPlayed(5, 30);
    played.MarkPlayed(2, 1);

    TPlayerRecordOwners owners;
    TBonusStageManager loaded;
    TBonusStageManager* owner = &played;
    owners.Register(TPlayerBlock::BonusFlags, {[&](const TPlayerRecord& record) { owner->LoadFlags(record.BonusPlayed); },
                                               [&](TPlayerRecord& record) { record.BonusPlayed = owner->Flags(); }});
    TPlayerRecord record = NewPlayerRecord();
    owners.Collect(record);
    const std::vector<std::uint8_t> bytes = EncodePlayerRecord(record);
    for (int island = 1; island <= 5; ++island)
        for (int level = 1; level <= 30; ++level) {
            const std::size_t at = 756 + static_cast<std::size_t>((island - 1) * 30 + (level - 1));
            EXPECT_EQ(bytes[at], played.Flags()[island - 1][level - 1] ? 1 : 0) << "island " << island << " level " << level;
        }

    owner = &loaded;
    owners.HandOut(DecodePlayerRecord(bytes, NewPlayerRecord()));
    EXPECT_EQ(loaded.Flags(), played.Flags());
    for (const auto& [island, level] : kStages) EXPECT_EQ(loaded.HasBonusStage(island, level), island % 2 == 0);
}
