// Group search through the locker and fruit checks, on small ASCII boards.
#include "board/GameBoardClass.h"
#include "support/Headless.h"
#include "support/PipelineDriver.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class GroupSearch : public ::testing::Test {
protected:
    GroupSearch()
    {
        FruitKindCount = 6;
        // Every locker check reports here, and the count and the last mask are kept for the
        // assertions.
        board.OnOpeningLockersEffectRequest = [this](TGameBoard&, TBoardData, TSimpleObjectArray lockers) {
            ++openingRequests;
            opened = lockers;
        };
        // Grouped fruits are reported only when a group exists. The combo flag and position are
        // ignored here.
        board.OnGroupedFruitsEffectRequest = [this](TGameBoard&, TBoardData, TSimpleObjectArray fruits, bool, TPoint) {
            ++groupedRequests;
            grouped = fruits;
        };
        // Each torn web is logged in order.
        board.OnWebEffectRequest = [this](TGameBoard&, TPoint tile) { webTears.push_back(tile); };
    }
    ~GroupSearch() override { FruitKindCount = 5; }

    THeadless h;
    TGameBoard board{h.Images};
    int openingRequests = 0;
    int groupedRequests = 0;
    TSimpleObjectArray opened, grouped;
    std::vector<TPoint> webTears;
};

TEST_F(GroupSearch, FindsEveryConnectedShapeOfIdleTilesOnly)
{
    enum TCheck { Lockers, Fruits };
    struct Case {
        const char* name;
        std::vector<const char*> board;
        TCheck check;
        std::vector<const char*> expected;
        std::vector<TPoint> tornWebs;
    };
    // A group is three or more matching tiles joined by edges. A diagonal line makes none, and
    // neither do two fruits beside an eaten one. A webbed member counts toward the group, but it
    // only loses its web and stays idle, so its mask cell is empty.
    const std::vector<Case> cases = {
        {"L shape", {"F2 F2", "F2"}, Fruits, {"X X", "X"}, {}},
        {"diagonal", {"F2", "-- F2", "-- -- F2"}, Fruits, {}, {}},
        {"row of five plus two below",
         {"F2 F2 F2 F2 F2", "-- F2 -- F2"},
         Fruits,
         {"X X X X X", ". X . X"},
         {}},
        {"eaten fruit excluded", {"F2 F2 E2"}, Fruits, {}, {}},
        {"webbed member torn", {"W2 F2 F2"}, Fruits, {". X X"}, {{1, 1}}},
        {"square and snake", {"F1 F1 -- F2 F2", "F1 F1 -- -- F2 F2"}, Fruits, {"X X . X X", "X X . . X X"}, {}},
        {"open flower alone", {"-- -- --", "-- FL"}, Fruits, {". . .", ". X"}, {}},
        {"two locker styles", {"L3 L3 L3", "L1 L1 L1", "L2 L2 L3"}, Lockers, {"X X X", "X X X"}, {}},
        {"webbed locker torn", {"w1 L1 L1"}, Lockers, {". X X"}, {{1, 1}}},
        {"lockers and fruits never mix", {"L2 F2 L2", "F2 L2 F2"}, Lockers, {}, {}},
        {"no group at all", {"L1 L2 L3"}, Lockers, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        board.LoadBoard(BoardFromAscii(c.board));
        // The recorders are cleared because the fixture keeps them across cases.
        openingRequests = groupedRequests = 0;
        opened = grouped = TSimpleObjectArray{};
        webTears.clear();
        if (c.check == Lockers) {
            board.LockerCheck();
            // Raised on every check, with an empty mask when nothing opens.
            EXPECT_EQ(openingRequests, 1);
            EXPECT_EQ(opened, MaskFromAscii(c.expected));
        } else {
            board.FruitGroupCheck();
            EXPECT_EQ(groupedRequests, MaskFromAscii(c.expected).Any() ? 1 : 0);
            EXPECT_EQ(grouped, MaskFromAscii(c.expected));
        }
        EXPECT_EQ(webTears, c.tornWebs);
        for (const TPoint tile : c.tornWebs) {
            EXPECT_FALSE(board.IsTileWebbed(tile));
            EXPECT_EQ(board.TileStateAt(tile), kTileIdle);
        }
        // Every tile in the expected mask must now be busy: opening for lockers, grouped for
        // fruits. Every other tile, torn-web tiles included, stays idle.
        const std::uint8_t busy = c.check == Lockers ? kTileOpening : kTileGrouped;
        for (int x = 1; x <= kBoardSize; ++x)
            for (int y = 1; y <= kBoardSize; ++y)
                EXPECT_EQ(board.TileStateAt({x, y}), MaskFromAscii(c.expected).At(x, y) ? busy : kTileIdle)
                    << x << "," << y;
    }
}

TEST_F(GroupSearch, BusyTilesNeitherJoinNorCompleteAGroup)
{
    // Four style-1 lockers in a row, so the first check opens all four.
    board.LoadBoard(BoardFromAscii({"L1 L1 L1 L1"}));
    board.LockerCheck();
    ASSERT_EQ(opened.Count(), 4);
    // The same tiles again, now opening: nothing is found twice.
    board.LockerCheck();
    EXPECT_FALSE(opened.Any());
    // An idle locker next to busy ones makes no group with them.
    EXPECT_FALSE(board.HasAnyGroup(board.Board()));
}

TEST_F(GroupSearch, AWebbedFlowerLosesItsWebFirstAndLeavesAtTheNextCheck)
{
    // A flower groups on its own, but its web is torn first and no group is sent. The second check
    // sends the flower, which is now bare.
    TBoardData data = BoardFromAscii({"FL"});
    data.At(1, 1).Web = 1;
    board.LoadBoard(data);
    board.FruitGroupCheck();
    EXPECT_EQ(groupedRequests, 0);
    EXPECT_EQ(webTears, (std::vector<TPoint>{{1, 1}}));
    board.FruitGroupCheck();
    EXPECT_EQ(groupedRequests, 1);
    EXPECT_TRUE(grouped.At(1, 1));
}

TEST_F(GroupSearch, ComboPositionGoesOutWithTheNextGroupOnly)
{
    bool combo = false;
    TPoint comboPos;
    // This replaces the fixture's recorder to capture the combo arguments.
    board.OnGroupedFruitsEffectRequest = [&](TGameBoard&, TBoardData, TSimpleObjectArray, bool checkCombos,
                                             TPoint swappedTile) {
        combo = checkCombos;
        comboPos = swappedTile;
    };
    // Two rows of three, in rows 1 and 3, with an empty row 2 between them.
    board.LoadBoard(BoardFromAscii({"F1 F1 F1", "", "F2 F2 F2"}));
    board.SetComboPosAndCheck({2, 1});
    EXPECT_TRUE(combo);
    EXPECT_EQ(comboPos, (TPoint{2, 1}));
    // The flag is cleared once it has gone out with a group, so later groups carry no combo.
    EXPECT_FALSE(board.ComboFlag());
}

TEST_F(GroupSearch, FlowerGoesIntoOneOpeningLockerWhenTheControllerAllows)
{
    // Find-flower mode with both bounds at 1, so a flower is due at the first locker check that
    // opens lockers.
    board.ActiveMode = amFindFlower;
    board.OneFlowerPerLockersMin = 1;
    board.OneFlowerPerLockersMax = 1;
    board.ResetForLevel();
    int questions = 0;
    // The question is asked once per check, and the answer allows a flower.
    board.OnCanAddFlowerQuestion = [&](TGameBoard&, bool& canAdd) {
        ++questions;
        canAdd = true;
    };
    // Only flower index 4 is offered, and it becomes NewFlowerIndex.
    board.OnUnobtainedFlowerIdxSetRequest = [](TGameBoard&, TFlowerIdxSet& set) { set.Include(4); };
    board.LoadBoard(BoardFromAscii({"L2 L2 L2"}));
    board.LockerCheck();
    EXPECT_EQ(questions, 1);
    int flowers = 0;
    // Exactly one of the three opening lockers receives the flower.
    for (const TTileObject& tile : board.Board().Tiles) flowers += tile.Content == kFlower ? 1 : 0;
    EXPECT_EQ(flowers, 1);
    EXPECT_EQ(board.Board().At(1, 1).Content, kFlower);   // the first opening locker in board order
    EXPECT_EQ(NewFlowerIndex, 4);
}

}  // namespace
