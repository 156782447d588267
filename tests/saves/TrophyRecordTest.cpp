// The trophy manager's blocks of a player's progress: every flag and counter survives a save
// and a load, and loading another player leaves nothing of the one before.
#include "controller/PlayerRecordClass.h"
#include "controller/PlayerRecordOwners.h"
#include "controller/TrophyRecordBlocks.h"
#include "progression/TrophyManagerClass.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(TrophyRecord, FlagsAndCountersGoThroughTheSaveFile)
{
    TTrophyManager saved;
    TPlayerRecordOwners savedOwners;
    RegisterTrophyBlocks(saved, savedOwners);
    TTrophyFlags flags{};
    for (std::size_t k = 0; k < flags.size(); ++k) flags[k] = k % 3 != 1;
    saved.SetFlags(flags);
    const TTrophyCounters counters{29, 149, 9999, std::numeric_limits<std::int32_t>::max(), 77};
    saved.SetCounters(counters);
    TPlayerRecord record = NewPlayerRecord();
    savedOwners.Collect(record);
    const std::vector<std::uint8_t> bytes = EncodePlayerRecord(record);
    EXPECT_EQ(bytes[664], 1);
    EXPECT_EQ(bytes[665], 0);
    EXPECT_EQ(bytes[684], 29);

    TTrophyManager loaded;
    TPlayerRecordOwners loadedOwners;
    RegisterTrophyBlocks(loaded, loadedOwners);
    loadedOwners.HandOut(DecodePlayerRecord(bytes, NewPlayerRecord()));
    EXPECT_EQ(loaded.Flags(), flags);
    EXPECT_EQ(loaded.Counters(), counters);
}

TEST(TrophyRecord, AnotherPlayersLoadShowsOnlyTheirs)
{
    TTrophyManager manager;
    TPlayerRecordOwners owners;
    RegisterTrophyBlocks(manager, owners);
    manager.OnNewTrophy = [](TTrophyManager&, TTrophyKind, bool& canAnnounce) { canAnnounce = true; };

    TPlayerRecord anna = NewPlayerRecord();
    anna.TrophyCounters = {0, 0, 499, 0, 0};
    owners.HandOut(anna);
    manager.CountFruit();           // on screen
    manager.CheckMedals(20);        // waiting behind it
    manager.RoundClearWaits();
    ASSERT_TRUE(manager.Earned(tk500Fruits));
    ASSERT_TRUE(manager.Pending(tk20GoldMedals));

    TPlayerRecord bert = NewPlayerRecord();
    bert.TrophyEarned[tk30Flowers - 1] = true;
    bert.TrophyCounters = {31, 2, 3, 4, 5};
    owners.HandOut(bert);
    EXPECT_EQ(manager.Flags(), bert.TrophyEarned);
    EXPECT_EQ(manager.Counters(), bert.TrophyCounters);
    EXPECT_FALSE(manager.AnnouncementShowing());
    EXPECT_FALSE(manager.Pending(tk20GoldMedals));
    EXPECT_FALSE(manager.ResumeFlag());

    // And back: Anna's own record, without what happened after her last save.
    owners.HandOut(anna);
    EXPECT_FALSE(manager.Earned(tk500Fruits));
    EXPECT_EQ(manager.Counter(TTrophyCounter::Fruits), 499);
}

}  // namespace
