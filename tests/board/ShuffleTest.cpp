// The shuffle of a stuck board over many seeded boards: what must come back comes back,
// what must go goes, and a group is left only where no key could avoid it.
#include "board/GameBoardClass.h"
#include "engine/GameRandom.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

struct TTally {
    int OpenTiles = 0, Hammers = 0, Unis = 0, Bombs = 0;
    std::vector<int> BlasterColours;
};

TTally tally(const TBoardData& data)
{
    TTally t;
    for (const TTileObject& tile : data.Tiles) {
        if (tile.Kind != okLocker && tile.Kind != okFruit) continue;
        t.OpenTiles += tile.Kind == okFruit ? 1 : 0;
        t.Hammers += tile.Content == kHammer ? 1 : 0;
        t.Unis += tile.Content == kUniFruit ? 1 : 0;
        t.Bombs += tile.FruitBomb;
        if (tile.Content == kFruitBlaster) t.BlasterColours.push_back(tile.BlasterColor);
    }
    std::sort(t.BlasterColours.begin(), t.BlasterColours.end());
    return t;
}

// A board such as play leaves it: holes, lockers (some hiding tools), open fruits with webs,
// worms, bombs, flowers and the open specials.
TBoardData playedBoard(std::mt19937& dice, int kinds)
{
    const auto roll = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(dice); };
    TBoardData data;
    for (TTileObject& tile : data.Tiles) {
        tile.Kind = roll(12) == 0 ? okUnused : (roll(2) == 0 ? okFruit : okLocker);
        tile.LockerStyle = static_cast<std::uint8_t>(roll(3) + 1);
        tile.Content = static_cast<std::uint8_t>(roll(kinds) + 1);
        tile.Web = roll(10) == 0 ? 1 : 0;
        if (tile.Kind == okLocker && roll(15) == 0) tile.Content = static_cast<std::uint8_t>(kMagicKey + roll(3));
        if (tile.Kind != okFruit) continue;
        switch (roll(14)) {
        case 0: tile.Content = kHammer; tile.Web = 0; break;
        case 1: tile.Content = kUniFruit; tile.Web = 0; break;
        case 2: tile.Content = kFruitBlaster; tile.BlasterColor = roll(kinds) + 1; tile.Web = 0; break;
        case 3: tile.FruitBomb = 1; tile.Web = 0; break;
        case 4: tile.Content = kFlower; break;
        case 5: tile.WormState = static_cast<std::uint8_t>(roll(2) + 1); tile.WormTimer = 900; break;
        default: break;
        }
    }
    return data;
}

// Whether the tile at `pos` sits in a group, judged on `data` with nothing busy. Specials
// never group.
bool inGroup(const TGameBoard& judge, const TBoardData& data, TPoint pos)
{
    const TTileObject& tile = data.At(pos);
    if (tile.Kind == okFruit && (tile.Content < 1 || tile.Content > FruitKindCount)) return false;
    return judge.GroupMask(data, tile.Kind, tile.Kind == okLocker ? tile.LockerStyle : tile.Content).At(pos);
}

TEST(Shuffle, AThousandBoardsKeepTheirOpenTilesAndSpecialsAndLoseWebsAndWorms)
{
    THeadless h;
    int groupsLeft = 0;
    for (int seed = 0; seed < 1000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 dice(static_cast<std::uint32_t>(seed));
        FruitKindCount = seed % 6 + 1;   // one or two colours leave no choice often
        RandomSeed(static_cast<std::uint64_t>(seed));
        SetRandomClock([seed] { return static_cast<std::uint64_t>(seed) * 31u + 7u; });
        TGameBoard board(h.Images);
        const TBoardData before = playedBoard(dice, FruitKindCount);
        board.LoadBoard(before);
        TBoardData after;
        board.Shuffle(after);

        const TTally was = tally(before), now = tally(after);
        EXPECT_EQ(now.OpenTiles, was.OpenTiles);
        EXPECT_EQ(now.Hammers, was.Hammers);
        EXPECT_EQ(now.Unis, was.Unis);
        EXPECT_EQ(now.Bombs, was.Bombs);
        EXPECT_EQ(now.BlasterColours, was.BlasterColours);
        for (int x = 1; x <= kBoardSize; ++x)
            for (int y = 1; y <= kBoardSize; ++y) {
                const TTileObject& tile = after.At(x, y);
                ASSERT_EQ(tile.Kind == okUnused, before.At(x, y).Kind == okUnused);
                if (tile.Kind != okLocker && tile.Kind != okFruit) continue;
                const bool colour = tile.Content >= 1 && tile.Content <= FruitKindCount;
                const bool special = tile.Content == kUniFruit || tile.Content == kHammer || tile.Content == kFruitBlaster;
                ASSERT_TRUE(colour || (special && tile.Kind == okFruit)) << "content " << int(tile.Content) << " at " << x << "," << y;
                ASSERT_TRUE(tile.LockerStyle >= 1 && tile.LockerStyle <= 3) << x << "," << y;
                EXPECT_EQ(tile.Web, 0);
                EXPECT_EQ(tile.WormState, 0);
                EXPECT_EQ(tile.WormTimer, 0);
            }
        // Every group left has a tile that no key of its kind could take out of a group. The
        // specials are placed after the groups are broken, each on a plain fruit: the key that
        // fruit had is unknown, so it may have been any.
        TSimpleObjectArray seen;
        for (int x = 1; x <= kBoardSize; ++x)
            for (int y = 1; y <= kBoardSize; ++y) {
                const TTileObject& tile = after.At(x, y);
                if (seen.At(x, y) || (tile.Kind != okLocker && tile.Kind != okFruit) || !inGroup(board, after, {x, y}))
                    continue;
                const int key = tile.Kind == okLocker ? tile.LockerStyle : tile.Content;
                const TSimpleObjectArray group = board.GroupMask(after, tile.Kind, key);
                bool trapped = false;
                for (int gx = 1; gx <= kBoardSize; ++gx)
                    for (int gy = 1; gy <= kBoardSize; ++gy) {
                        if (!group.At(gx, gy)) continue;
                        seen.At(gx, gy) = true;
                        bool everyKeyGroups = true;
                        const int keys = tile.Kind == okLocker ? 3 : FruitKindCount;
                        for (int k = 1; k <= keys && everyKeyGroups; ++k) {
                            TBoardData other = after;
                            if (tile.Kind == okFruit)
                                for (TTileObject& o : other.Tiles)
                                    if (o.Kind == okFruit && (o.Content == kUniFruit || o.Content == kHammer ||
                                                              o.Content == kFruitBlaster))
                                        o.Content = static_cast<std::uint8_t>(k);
                            std::uint8_t& otherKey =
                                tile.Kind == okLocker ? other.At(gx, gy).LockerStyle : other.At(gx, gy).Content;
                            otherKey = static_cast<std::uint8_t>(k);
                            everyKeyGroups = inGroup(board, other, {gx, gy});
                        }
                        trapped = trapped || everyKeyGroups;
                    }
                EXPECT_TRUE(trapped) << "a group left at " << x << "," << y << " that a key would have avoided";
                ++groupsLeft;
            }
        SetRandomClock(nullptr);
    }
    FruitKindCount = 5;
    EXPECT_GT(groupsLeft, 0);   // the boards of one or two colours leave some
}

TEST(Shuffle, SpecialsOutnumberingTheFreeFruitsTakeLockersRatherThanEachOther)
{
    THeadless h;
    FruitKindCount = 5;
    SetRandomClock([] { return std::uint64_t{99}; });
    TBoardData data;
    for (TTileObject& tile : data.Tiles) tile = TTileObject{okLocker, 1, 1};
    // Four open tiles, every one a special, on a board of lockers.
    const std::uint8_t specials[] = {kHammer, kUniFruit, kFruitBlaster, kHammer};
    for (int i = 0; i < 4; ++i) {
        data.At(i + 1, 1).Kind = okFruit;
        data.At(i + 1, 1).Content = specials[i];
    }
    // A bomb on a level's locker counts too, with no open tile of its own.
    data.At(9, 9).FruitBomb = 1;
    TGameBoard board(h.Images);
    board.LoadBoard(data);
    TBoardData after;
    board.Shuffle(after);
    const TTally now = tally(after);
    EXPECT_EQ(now.Hammers, 2);
    EXPECT_EQ(now.Unis, 1);
    EXPECT_EQ(now.BlasterColours.size(), 1u);
    EXPECT_EQ(now.Bombs, 1);
    EXPECT_EQ(now.OpenTiles, 5);   // the bomb opened a locker
    SetRandomClock(nullptr);
}

}  // namespace
