// Byte layouts and coordinates of the shared board records.
#include "board/GeneralDataClass.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Tiles are stored column by column, 20 bytes each, so (1, 2) starts at byte 20 and (2, 1) at byte
// 200, ten tiles later. Tile (10, 10) starts at 1980, so its drop offset of −2 fills bytes 1996 to
// 1999 as FE FF FF FF.
TEST(GeneralData, BoardRecordIsColumnMajorTwentyBytesPerTile)
{
    TBoardData board;
    // Every other tile holds okLocker, so the three kinds checked stand out.
    for (TTileObject& tile : board.Tiles) tile.Kind = okLocker;
    board.At(1, 1).Kind = okFruit;
    board.At(1, 2).Kind = okTempBlank;
    board.At(2, 1).Kind = okUnused;
    board.At(10, 10).DropOffset = -2;
    std::vector<std::uint8_t> bytes(kBoardRecordSize);
    WriteBoard(board, bytes.data());
    EXPECT_EQ(bytes[0], okFruit);
    EXPECT_EQ(bytes[20], okTempBlank);
    EXPECT_EQ(bytes[200], okUnused);
    // Tile (10, 10) is the last record; its drop offset is its last four bytes, little-endian.
    EXPECT_EQ(bytes[1996], 0xFE);
    EXPECT_EQ(bytes[1999], 0xFF);
    EXPECT_EQ(ReadBoard(bytes.data()), board);
}

TEST(GeneralData, TileFieldsSitAtTheirOffsets)
{
    TTileObject tile;
    tile.Kind = okFruit;
    tile.LockerStyle = 3;
    tile.Content = 103;
    tile.Web = 1;
    tile.FruitBomb = 1;
    tile.WormState = 2;
    tile.WormTimer = 0x01020304;
    tile.BlasterColor = 5;
    tile.DropOffset = 40;
    std::uint8_t bytes[kTileRecordSize];
    WriteTile(tile, bytes);
    // Kind, style, content, web, bomb and worm state take bytes 0 to 5, and bytes 6 and 7 stay 0.
    // The worm timer is little-endian in bytes 8 to 11, the blaster colour is at 12, three zero
    // bytes follow, and the drop offset fills 16 to 19.
    const std::uint8_t expected[kTileRecordSize] = {1, 3, 103, 1, 1, 2, 0, 0, 4, 3, 2, 1, 5, 0, 0, 0, 40, 0, 0, 0};
    for (int i = 0; i < kTileRecordSize; ++i) EXPECT_EQ(bytes[i], expected[i]) << "byte " << i;
    EXPECT_EQ(ReadTile(bytes), tile);
}

TEST(GeneralData, SwapAndHintRecords)
{
    TSwappedObjectsData swap;
    swap.Object1Pos = {3, 4};
    swap.Object2Pos = {4, 4};
    swap.Kind1 = okFruit;
    swap.Kind2 = okFruit;
    swap.Special2 = true;
    swap.Key1 = 2;
    swap.Key2 = 6;
    swap.Bomb2 = 1;
    swap.Worm1 = 1;
    std::uint8_t bytes[kSwappedObjectsRecordSize];
    WriteSwappedObjects(swap, bytes);
    // The two positions come first as four 32-bit integers, X before Y. Then one byte each follows
    // for the kinds, the two special flags, the two keys, the two bombs and the two worms, with
    // object 1 before object 2.
    const std::uint8_t expected[kSwappedObjectsRecordSize] = {3, 0, 0, 0, 4, 0, 0, 0, 4, 0, 0, 0, 4,
                                                              0, 0, 0, 1, 1, 0, 1, 2, 6, 0, 1, 1, 0};
    for (int i = 0; i < kSwappedObjectsRecordSize; ++i) EXPECT_EQ(bytes[i], expected[i]) << "byte " << i;

    std::uint8_t hint[kHintTilesRecordSize];
    WriteHintTiles(THintTilesPos{{1, 2}, {1, 3}}, hint);
    // Each hint position is two 32-bit integers, so byte 4 is the first Y and byte 12 the second
    // Y.
    EXPECT_EQ(hint[4], 2);
    EXPECT_EQ(hint[12], 3);
}

TEST(GeneralData, MaskByteBelongsToItsTile)
{
    TSimpleObjectArray mask;
    mask.At(2, 3) = true;
    std::uint8_t bytes[kMaskRecordSize];
    WriteMask(mask, bytes);
    // The mask has one byte per tile in column order, so (2, 3) is at byte (2 − 1) × 10 + (3 − 1)
    // = 12.
    for (int i = 0; i < kMaskRecordSize; ++i) EXPECT_EQ(bytes[i], i == 12 ? 1 : 0) << "byte " << i;
    EXPECT_EQ(ReadMask(bytes), mask);
}

TEST(GeneralData, PixelsMapToTilesAndNeverToNegativeOnes)
{
    struct Case {
        int px, py;
        TPoint tile;
    };
    // Tiles are 46 pixels apart: offsets 0 to 45 give tile 1, 459 is still tile 10, and 460 gives
    // 11, so the right edge is not clamped. Any pixel left of or above the board gives (0, 0).
    const Case cases[] = {
        {kBoardLeft, kBoardTop, {1, 1}},           {kBoardLeft + 45, kBoardTop + 45, {1, 1}},
        {kBoardLeft + 46, kBoardTop, {2, 1}},      {kBoardLeft + 459, kBoardTop + 459, {10, 10}},
        {kBoardLeft + 460, kBoardTop, {11, 1}},    {kBoardLeft - 1, kBoardTop - 1, {0, 0}},
        {kBoardLeft - 100, kBoardTop - 300, {0, 0}},
    };
    for (const Case& c : cases) {
        const TPoint tile = TileAtPixel(c.px, c.py, kBoardLeft, kBoardTop);
        EXPECT_EQ(tile, c.tile) << c.px << "," << c.py;
    }
    // Tile (3, 2) starts two tiles right and one down, at 2 × 46 = 92 and 46 pixels.
    EXPECT_EQ(TilePixel(TPoint{3, 2}, kBoardLeft, kBoardTop), (TPoint{kBoardLeft + 92, kBoardTop + 46}));
}

TEST(GeneralData, SpecialsAreSpecialContentsAndBombsButNotWebs)
{
    struct Case {
        std::uint8_t content, bomb, web;
        bool special;
    };
    // Contents 0 and 101 to 106 are special on their own, and 6 and 107 are not. A bomb makes
    // content 3 special, but a web alone does not.
    const Case cases[] = {{3, 1, 0, true}, {3, 0, 1, false}, {0, 0, 0, true},  {101, 0, 0, true},
                          {106, 0, 0, true}, {6, 0, 0, false}, {107, 0, 0, false}};
    for (const Case& c : cases) {
        TTileObject tile;
        tile.Content = c.content;
        tile.FruitBomb = c.bomb;
        tile.Web = c.web;
        EXPECT_EQ(IsSpecial(tile), c.special) << int(c.content);
    }
}

TEST(GeneralData, EnumerationOrdinals)
{
    // These ordinals are the byte values the records hold, and an objective takes one byte.
    EXPECT_EQ(goSpiderHunt, 6);
    EXPECT_EQ(okUnused, 4);
    EXPECT_EQ(mdNone, 3);
    EXPECT_EQ(lkChallenge, 2);
    EXPECT_EQ(tk500Spiders, 20);
    EXPECT_EQ(fkBlackadder, 3);
    EXPECT_EQ(sizeof(TGameObjective), 1u);
}

TEST(GeneralData, FlowerSetHoldsEveryByteValue)
{
    TFlowerIdxSet set;
    set.Include(1);
    set.Include(6);
    set.Include(255);
    EXPECT_TRUE(set.Has(1));
    EXPECT_TRUE(set.Has(6));
    EXPECT_TRUE(set.Has(255));
    EXPECT_FALSE(set.Has(2));
    // The set covers 0 to 255, and a value above that range is reported absent.
    EXPECT_FALSE(set.Has(300));
    set.Exclude(6);
    EXPECT_FALSE(set.Has(6));
}

}  // namespace
