/*
 * Keeps at most one owner per record block and moves blocks between the record and the features.
 * HandOut passes the whole record to each TakeBlock in kPlayerBlockLoadOrder. Collect gives each
 * GiveBlock its own copy of the record, then uses CopyPlayerBlock to copy back only that owner's
 * block. An owner therefore cannot change any other block, and blocks without an owner keep their
 * loaded values.
 */
#include "PlayerRecordOwners.h"

#include <utility>

// Lists every block exactly once; it differs from the enum order only in putting ToolStage before
// PlantFlags.
const std::array<TPlayerBlock, kPlayerBlockCount> kPlayerBlockLoadOrder = {
    TPlayerBlock::BestTimes,      TPlayerBlock::ScoreTotal,      TPlayerBlock::Money,
    TPlayerBlock::IslandObjects,  TPlayerBlock::StorySeen,       TPlayerBlock::TrophyFlags,
    TPlayerBlock::TrophyCounters, TPlayerBlock::MapVisited,      TPlayerBlock::MapUnlocked,
    TPlayerBlock::MapAnnounced,   TPlayerBlock::LastIsland,      TPlayerBlock::LastSelectedLevels,
    TPlayerBlock::MagicKeys,      TPlayerBlock::Brooms,          TPlayerBlock::Aerosols,
    TPlayerBlock::BonusFlags,     TPlayerBlock::IncentiveFlags,  TPlayerBlock::ToolStage,
    TPlayerBlock::PlantFlags,     TPlayerBlock::ShopFlags,       TPlayerBlock::ShopTab,
    TPlayerBlock::TutorialLessons, TPlayerBlock::TutorialEnabled, TPlayerBlock::TutorialOneTimeFlags,
    TPlayerBlock::RelaxedMode,
};

// TutorialOneTimeFlags is the only block that covers two fields; Padding belongs to no block, so
// it is never copied.
void CopyPlayerBlock(TPlayerBlock block, const TPlayerRecord& from, TPlayerRecord& to)
{
    switch (block) {
    case TPlayerBlock::BestTimes: to.BestTimes = from.BestTimes; break;
    case TPlayerBlock::ScoreTotal: to.ScoreTotal = from.ScoreTotal; break;
    case TPlayerBlock::Money: to.Money = from.Money; break;
    case TPlayerBlock::IslandObjects: to.IslandObjectsPlaced = from.IslandObjectsPlaced; break;
    case TPlayerBlock::StorySeen: to.StorySeen = from.StorySeen; break;
    case TPlayerBlock::TrophyFlags: to.TrophyEarned = from.TrophyEarned; break;
    case TPlayerBlock::TrophyCounters: to.TrophyCounters = from.TrophyCounters; break;
    case TPlayerBlock::MapVisited: to.IslandVisited = from.IslandVisited; break;
    case TPlayerBlock::MapUnlocked: to.IslandUnlocked = from.IslandUnlocked; break;
    case TPlayerBlock::MapAnnounced: to.IslandAnnounced = from.IslandAnnounced; break;
    case TPlayerBlock::LastIsland: to.LastIsland = from.LastIsland; break;
    case TPlayerBlock::LastSelectedLevels: to.LastSelectedLevels = from.LastSelectedLevels; break;
    case TPlayerBlock::MagicKeys: to.MagicKeys = from.MagicKeys; break;
    case TPlayerBlock::Brooms: to.Brooms = from.Brooms; break;
    case TPlayerBlock::Aerosols: to.Aerosols = from.Aerosols; break;
    case TPlayerBlock::BonusFlags: to.BonusPlayed = from.BonusPlayed; break;
    case TPlayerBlock::IncentiveFlags: to.IncentiveShown = from.IncentiveShown; break;
    case TPlayerBlock::PlantFlags: to.PlantAnnounced = from.PlantAnnounced; break;
    case TPlayerBlock::ToolStage: to.ToolStage = from.ToolStage; break;
    case TPlayerBlock::ShopFlags: to.Shop = from.Shop; break;
    case TPlayerBlock::ShopTab: to.ShopTab = from.ShopTab; break;
    case TPlayerBlock::TutorialLessons: to.LessonsGiven = from.LessonsGiven; break;
    case TPlayerBlock::TutorialEnabled: to.TutorialEnabled = from.TutorialEnabled; break;
    case TPlayerBlock::TutorialOneTimeFlags:
        to.IslandLessonGiven = from.IslandLessonGiven;
        to.ShopLessonGiven = from.ShopLessonGiven;
        break;
    case TPlayerBlock::RelaxedMode: to.RelaxedMode = from.RelaxedMode; break;
    }
}

void TPlayerRecordOwners::Register(TPlayerBlock block, TPlayerBlockOwner owner)
{
    // Replaces any earlier owner. An owner with both functions empty counts as unowned for
    // IsOwned.
    owners_[static_cast<std::size_t>(block)] = std::move(owner);
}

bool TPlayerRecordOwners::IsOwned(TPlayerBlock block) const
{
    const TPlayerBlockOwner& owner = owners_[static_cast<std::size_t>(block)];
    return owner.TakeBlock || owner.GiveBlock;
}

void TPlayerRecordOwners::HandOut(const TPlayerRecord& record) const
{
    for (const TPlayerBlock block : kPlayerBlockLoadOrder) {
        const TPlayerBlockOwner& owner = owners_[static_cast<std::size_t>(block)];
        // An owner with only GiveBlock receives nothing on load.
        if (owner.TakeBlock) owner.TakeBlock(record);
    }
}

void TPlayerRecordOwners::Collect(TPlayerRecord& record) const
{
    for (int i = 0; i < kPlayerBlockCount; ++i) {
        const TPlayerBlockOwner& owner = owners_[static_cast<std::size_t>(i)];
        if (!owner.GiveBlock) continue;
        // The copy starts from the current record, so an owner that writes only part of its block
        // keeps the rest. For example, if only IslandLessonGiven is set, ShopLessonGiven is kept.
        TPlayerRecord given = record;
        owner.GiveBlock(given);
        // The cast is valid because the enum runs from 0 in record order and i stays below
        // kPlayerBlockCount.
        CopyPlayerBlock(static_cast<TPlayerBlock>(i), given, record);
    }
}
