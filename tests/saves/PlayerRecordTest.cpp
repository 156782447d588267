// The 1360-byte player record: every field at its offset, hostile values, and the block
// owners that hand their state to and from it.
#include "controller/PlayerRecordClass.h"
#include "controller/PlayerRecordOwners.h"
#include "controller/SaveFileAccess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Every field holds a value of its own, so a field read from the wrong offset shows.
TPlayerRecord distinctRecord()
{
    // Fills every field with a value derived from its position, so a field written to or read from
    // the wrong offset changes the bytes or the round trip; for example the best time at island
    // index 2, level index 4 is 1000 + 200 + 4 = 1204.
    TPlayerRecord r;
    for (int i = 0; i < kRecordIslands; ++i)
        for (int l = 0; l < kRecordLevels; ++l) {
            const auto is = static_cast<std::size_t>(i), ls = static_cast<std::size_t>(l);
            r.BestTimes[is][ls] = 1000 + i * 100 + l;
            // The three flag arrays use different patterns so one copied into another's place
            // fails the round trip; at island index 1, level index 1 the first and third patterns
            // are true and the second false.
            r.BonusPlayed[is][ls] = (i + l) % 2 == 0;
            r.IncentiveShown[is][ls] = (i + l) % 3 == 0;
            r.PlantAnnounced[is][ls] = (i * l) % 4 == 1;
        }
    r.ScoreTotal = 123456;
    r.Money = 65432;
    for (std::size_t i = 0; i < r.IslandObjectsPlaced.size(); ++i) r.IslandObjectsPlaced[i] = i % 3 == 1;
    r.StorySeen = {true, false, true, true, false, true};
    for (std::size_t i = 0; i < r.TrophyEarned.size(); ++i) r.TrophyEarned[i] = i % 2 == 1;
    r.TrophyCounters = {31, 151, 501, 41, 101};
    r.IslandVisited = {true, true, false, true, false};
    r.IslandUnlocked = {true, false, true, false, true, true};
    r.IslandAnnounced = {false, true, true, false, true};
    r.LastIsland = 4;
    r.LastSelectedLevels = {3, 7, 11, 19, 29};
    r.MagicKeys = 2;
    r.Brooms = 5;
    r.Aerosols = 9;
    r.ToolStage = toMagicKey;
    // Each shop slot is a pair of flags; tab index 2, slot index 1 gets {(2 + 1) % 2 == 0, (2 * 1)
    // % 3 == 2} = {false, true}, which the spot checks for tab 3, slot 2 read back.
    for (int t = 0; t < kShopTabs; ++t)
        for (int s = 0; s < kShopSlots; ++s)
            r.Shop[static_cast<std::size_t>(t)][static_cast<std::size_t>(s)] = {(t + s) % 2 == 0, (t * s) % 3 == 2};
    r.ShopTab = 3;
    for (std::size_t i = 0; i < r.LessonsGiven.size(); ++i) r.LessonsGiven[i] = i % 4 != 2;
    r.TutorialEnabled = false;
    r.IslandLessonGiven = true;
    r.ShopLessonGiven = false;
    r.RelaxedMode = rmNo;
    // A non-zero padding byte makes the round trip fail if the encoder or decoder drops it.
    r.Padding = 0xA5;
    return r;
}

TEST(PlayerRecord, EveryFieldAtItsOffset)
{
    const TPlayerRecord record = distinctRecord();
    // The encoder always gives a 1360-byte image, and decoding it against the new-player record
    // must return the distinct record exactly.
    const std::vector<std::uint8_t> bytes = EncodePlayerRecord(record);
    ASSERT_EQ(bytes.size(), 1360u);
    EXPECT_EQ(DecodePlayerRecord(bytes, NewPlayerRecord()), record);

    // Spot checks against the layout, one per block.
    EXPECT_EQ(GetInt32(bytes, 2 * 120 + 4 * 4), 1204) << "island 3, level 5";
    // The offsets below fix the layout: 600 bytes of 32-bit best times in rows of 120 bytes, so
    // island index 2, level index 4 sits at 240 + 16 = 256, then score and money, byte flags,
    // counters, and three 150-byte flag arrays at 756, 906 and 1056.
    EXPECT_EQ(GetInt32(bytes, 600), 123456);
    EXPECT_EQ(GetInt32(bytes, 604), 65432);
    // Each byte flag is checked at an index whose pattern gives 1, e.g. objects placed at index 1,
    // where 1 % 3 == 1.
    EXPECT_EQ(bytes[608 + 1], 1);
    EXPECT_EQ(bytes[658 + 3], 1);
    EXPECT_EQ(bytes[664 + 1], 1);
    // Trophy counters are 32-bit, so 684 + 16 is index 4, holding 101.
    EXPECT_EQ(GetInt32(bytes, 684 + 16), 101);
    // Visited index 2 is false, so a 0 here shows the bytes are not simply all set.
    EXPECT_EQ(bytes[704 + 2], 0);
    EXPECT_EQ(bytes[709 + 5], 1);
    EXPECT_EQ(bytes[715 + 1], 1);
    EXPECT_EQ(GetInt32(bytes, 720), 4);
    EXPECT_EQ(GetInt32(bytes, 724 + 16), 29);
    EXPECT_EQ(GetInt32(bytes, 744), 2);
    EXPECT_EQ(GetInt32(bytes, 748), 5);
    EXPECT_EQ(GetInt32(bytes, 752), 9);
    // The flag arrays have rows of 30 bytes, so island index 1, level index 1 is 756 + 30 + 1.
    EXPECT_EQ(bytes[756 + 1 * 30 + 1], 1) << "island 2, level 2";
    // 906 + 3 is island index 0, level index 3, where only the second array's pattern (3 % 3 == 0)
    // is true, which tells that array apart from the other two.
    EXPECT_EQ(bytes[906 + 3], 1);
    EXPECT_EQ(bytes[1056 + 1 * 30 + 1], 1);
    EXPECT_EQ(bytes[1206], toMagicKey);
    // Slots take 2 bytes and tabs 32, so tab index 2, slot index 1 is at 1207 + 64 + 2; four tabs
    // end at 1335, where the tab selection byte follows.
    EXPECT_EQ(bytes[1207 + 2 * 32 + 1 * 2 + 1], 1) << "tab 3, slot 2, bought";
    EXPECT_EQ(bytes[1207 + 2 * 32 + 1 * 2], 0) << "tab 3, slot 2, available";
    EXPECT_EQ(bytes[1335], 3);
    // Index 2 is the only kind of index the lessons pattern (i % 4 != 2) leaves false.
    EXPECT_EQ(bytes[1336 + 2], 0);
    EXPECT_EQ(bytes[1355], 0);
    EXPECT_EQ(bytes[1356], 1);
    EXPECT_EQ(bytes[1357], 0);
    EXPECT_EQ(bytes[1358], rmNo);
    EXPECT_EQ(bytes[1359], 0xA5);
}

TEST(PlayerRecord, HostileValuesTakeTheDefault)
{
    // Each case starts from the encoded defaults, corrupts one field and checks what decoding
    // makes of it, with the same defaults handed to the decoder as its fallback.
    const TPlayerRecord defaults = NewPlayerRecord();
    // isInt picks a 32-bit write at the offset over a single byte; holds is a captureless lambda,
    // so it converts to a plain function pointer.
    struct Case {
        const char* what;
        int offset;
        std::int32_t value;
        bool isInt;
        bool (*holds)(const TPlayerRecord&);
    };
    // Ranges with two ends are tried on both sides (island 0 and 99, tab 0 and 5); offset 40 is
    // the eleventh best time of the first island, 692 the third trophy counter, and any non-zero
    // Boolean byte must read as true.
    const Case cases[] = {
        {"last island 0", 720, 0, true, [](const TPlayerRecord& r) { return r.LastIsland == 1; }},
        {"last island 99", 720, 99, true, [](const TPlayerRecord& r) { return r.LastIsland == 1; }},
        {"last level 31", 724 + 8, 31, true, [](const TPlayerRecord& r) { return r.LastSelectedLevels[2] == 1; }},
        {"relaxed mode 7", 1358, 7, false, [](const TPlayerRecord& r) { return r.RelaxedMode == rmNotInitialized; }},
        {"tool stage 4", 1206, 4, false, [](const TPlayerRecord& r) { return r.ToolStage == toNone; }},
        {"shop tab 0", 1335, 0, false, [](const TPlayerRecord& r) { return r.ShopTab == 1; }},
        {"shop tab 5", 1335, 5, false, [](const TPlayerRecord& r) { return r.ShopTab == 1; }},
        {"ten keys", 744, 10, true, [](const TPlayerRecord& r) { return r.MagicKeys == 0; }},
        {"negative money", 604, -1, true, [](const TPlayerRecord& r) { return r.Money == 0; }},
        {"negative best time", 40, -3, true, [](const TPlayerRecord& r) { return r.BestTimes[0][10] == 0; }},
        {"negative counter", 692, -9, true, [](const TPlayerRecord& r) { return r.TrophyCounters[2] == 0; }},
        {"Boolean 2 is true", 1355, 2, false, [](const TPlayerRecord& r) { return r.TutorialEnabled; }},
        {"Boolean 255 is true", 709 + 3, 255, false, [](const TPlayerRecord& r) { return r.IslandUnlocked[3]; }},
    };
    for (const Case& c : cases) {
        // A fresh image per case keeps one corruption from reaching the next.
        std::vector<std::uint8_t> bytes = EncodePlayerRecord(defaults);
        if (c.isInt)
            PutInt32(bytes, c.offset, c.value);
        else
            bytes[static_cast<std::size_t>(c.offset)] = static_cast<std::uint8_t>(c.value);
        const TPlayerRecord read = DecodePlayerRecord(bytes, defaults);
        EXPECT_TRUE(c.holds(read)) << c.what;
    }
}

TEST(PlayerRecordOwners, UnownedBlocksKeepWhatWasLoaded)
{
    // Only the Money block gets an owner; its collector also writes ScoreTotal, and the test
    // expects that stray write to be dropped, so Collect keeps only the registered block's fields
    // from what the collector writes.
    TPlayerRecordOwners owners;
    int money = 700;
    owners.Register(TPlayerBlock::Money, {[&](const TPlayerRecord& r) { money = r.Money; },
                                          [&](TPlayerRecord& r) {
                                              r.Money = money;
                                              r.ScoreTotal = -1;   // not its block: ignored
                                          }});
    TPlayerRecord record = distinctRecord();
    const TPlayerRecord loaded = record;
    // HandOut passes the loaded record to the owner, which copies out 65432; after the owner's
    // value becomes 99, Collect must put back just that number and leave every other field as
    // loaded.
    owners.HandOut(record);
    EXPECT_EQ(money, 65432);
    money = 99;
    owners.Collect(record);
    TPlayerRecord expected = loaded;
    expected.Money = 99;
    EXPECT_EQ(record, expected);
    EXPECT_TRUE(owners.IsOwned(TPlayerBlock::Money));
    EXPECT_FALSE(owners.IsOwned(TPlayerBlock::ShopTab));
}

TEST(PlayerRecordOwners, BlocksGoOutInLoadOrderAndComeBackInRecordOrder)
{
    TPlayerRecordOwners owners;
    std::vector<TPlayerBlock> taken, given;
    // A recorder for every block logs the order in which owners are called in each direction.
    for (int i = 0; i < kPlayerBlockCount; ++i) {
        const auto block = static_cast<TPlayerBlock>(i);
        owners.Register(block, {[&taken, block](const TPlayerRecord&) { taken.push_back(block); },
                                [&given, block](TPlayerRecord&) { given.push_back(block); }});
    }
    TPlayerRecord record;
    owners.HandOut(record);
    owners.Collect(record);
    ASSERT_EQ(taken.size(), static_cast<std::size_t>(kPlayerBlockCount));
    ASSERT_EQ(given.size(), static_cast<std::size_t>(kPlayerBlockCount));
    // Collect calls blocks in their enumeration order, which the record follows.
    for (int i = 0; i < kPlayerBlockCount; ++i) EXPECT_EQ(given[static_cast<std::size_t>(i)], static_cast<TPlayerBlock>(i));
    // position is an index in the hand-out log; the checks pin a hand-out order unlike the
    // record's: incentive flags before tool stage, tool stage before plant flags, best times first
    // and relaxed mode last.
    const auto position = [&](TPlayerBlock b) { return std::find(taken.begin(), taken.end(), b) - taken.begin(); };
    EXPECT_LT(position(TPlayerBlock::ToolStage), position(TPlayerBlock::PlantFlags));
    EXPECT_LT(position(TPlayerBlock::IncentiveFlags), position(TPlayerBlock::ToolStage));
    EXPECT_EQ(taken.front(), TPlayerBlock::BestTimes);
    EXPECT_EQ(taken.back(), TPlayerBlock::RelaxedMode);
}

TEST(PlayerRecordOwners, EveryBlockIsCopied)
{
    const TPlayerRecord source = distinctRecord();
    const TPlayerRecord blank;
    TPlayerRecord all = blank;
    // Each block copied alone into a default record must change it, which also proves the distinct
    // record differs from the default in every block; copying all blocks in turn must rebuild the
    // source, apart from the padding.
    for (int i = 0; i < kPlayerBlockCount; ++i) {
        TPlayerRecord one = blank;
        CopyPlayerBlock(static_cast<TPlayerBlock>(i), source, one);
        EXPECT_NE(one, blank) << "block " << i << " copies nothing";
        CopyPlayerBlock(static_cast<TPlayerBlock>(i), source, all);
    }
    all.Padding = source.Padding;   // the padding belongs to no block
    EXPECT_EQ(all, source);
}

}  // namespace
