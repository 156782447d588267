// Clicks, drags, the selection and the swap request, and how a finished swap is committed.
#include "board/GameBoardClass.h"
#include "platform/InputCodes.h"
#include "support/Headless.h"
#include "support/PipelineDriver.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class SelectionSwap : public ::testing::Test {
protected:
    // Every test gets a fresh headless image set and board. The global FruitKindCount is set to 6
    // here and put back to 5 in the destructor, so a test never sees another test's value.
    SelectionSwap()
    {
        FruitKindCount = 6;
        board.Left = kBoardLeft;
        board.Top = kBoardTop;
        // The callback pushes onto two parallel vectors, so swaps[i] and matches[i] always
        // describe the same request. An empty swaps vector therefore means the board raised no
        // swap request.
        board.OnSwapEffectRequest = [this](TGameBoard&, TSwappedObjectsData data, bool match) {
            swaps.push_back(data);
            matches.push_back(match);
        };
    }
    ~SelectionSwap() override { FruitKindCount = 5; }

    void click(TPoint tile, int button = kMouseLeft)
    {
        // Maps a 1-based tile to a pixel 20 past its corner on a 46-pixel pitch. For example, tile
        // {3, 4} maps to (kBoardLeft + 112, kBoardTop + 158).
        board.MouseDown(kBoardLeft + 46 * (tile.X - 1) + 20, kBoardTop + 46 * (tile.Y - 1) + 20, button);
    }

    THeadless h;
    // Members are initialised in declaration order, and board takes h.Images, so h must stay
    // declared above board.
    TGameBoard board{h.Images};
    std::vector<TSwappedObjectsData> swaps;
    std::vector<bool> matches;
};

TEST_F(SelectionSwap, FirstClickSelectsSameTileKeepsRightClickHides)
{
    board.LoadBoard(BoardFromAscii({}));
    // The offset 10 instead of click's 20 still lands in tile {1, 1}, so any point inside a tile
    // selects that tile.
    board.MouseDown(kBoardLeft + 10, kBoardTop + 10, kMouseLeft);
    EXPECT_TRUE(board.SelectionShown());
    EXPECT_EQ(board.SelectedPos(), (TPoint{1, 1}));
    click({1, 1});
    EXPECT_TRUE(board.SelectionShown());
    EXPECT_EQ(board.SelectedPos(), (TPoint{1, 1}));
    // A right click hides the selection even at (5, 5), well away from the selected tile.
    board.MouseDown(5, 5, kMouseRight);
    EXPECT_FALSE(board.SelectionShown());
    EXPECT_TRUE(swaps.empty());
}

TEST_F(SelectionSwap, SecondClickThatCannotSwapOnlyDropsTheSelection)
{
    struct Case {
        const char* name;
        std::vector<const char*> rows;
        TPoint first, second;
    };
    // The first two cases use tiles two columns apart and one step diagonally. The last two pair a
    // fruit with a locker in both orders.
    const std::vector<Case> cases = {
        {"not a neighbour", {}, {3, 4}, {5, 4}},
        {"diagonal neighbour", {}, {3, 4}, {4, 5}},
        {"fruit then locker", {"F1 L1"}, {1, 1}, {2, 1}},
        {"locker then fruit", {"L1 F1"}, {1, 1}, {2, 1}},
    };
    for (const Case& c : cases) {
        // SCOPED_TRACE tags any failure inside the loop with the case name.
        SCOPED_TRACE(c.name);
        board.LoadBoard(BoardFromAscii(c.rows));
        click(c.first);
        click(c.second);
        EXPECT_FALSE(board.SelectionShown());
        EXPECT_TRUE(swaps.empty());
        // The next click on the second tile selects it.
        click(c.second);
        EXPECT_TRUE(board.SelectionShown());
        EXPECT_EQ(board.SelectedPos(), c.second);
        // The right click clears the selection, so the next case starts with nothing selected.
        board.MouseDown(0, 0, kMouseRight);
    }
}

TEST_F(SelectionSwap, ClicksOffTheBoardOnUnusedWebbedOrBlockerTilesHideTheSelection)
{
    TBoardData data = BoardFromAscii({"F1 ## W2 --"});
    // The fourth tile is turned into a blocker after parsing. This gives one target each for
    // webbed, unused and blocker tiles.
    data.At(4, 1).Kind = okBlocker;
    board.LoadBoard(data);
    for (const TPoint target : {TPoint{2, 1}, TPoint{3, 1}, TPoint{4, 1}}) {
        // The tile {1, 2} is selected again before each target, because every target click is
        // expected to drop the selection.
        click({1, 2});
        ASSERT_TRUE(board.SelectionShown());
        click(target);
        EXPECT_FALSE(board.SelectionShown());
    }
    click({1, 2});
    // Five pixels left of the board is off the board, and a click there also hides the selection.
    board.MouseDown(kBoardLeft - 5, kBoardTop + 10, kMouseLeft);
    EXPECT_FALSE(board.SelectionShown());
    EXPECT_TRUE(swaps.empty());
}

TEST_F(SelectionSwap, AClickOnABusySlotKeepsTheSelection)
{
    // A falling empty slot, a swapping and an opening tile: the click is ignored; a web still
    // drops the selection even on a busy tile.
    board.LoadBoard(BoardFromAscii({"F1 F2", "L1 L1 L1", "F3 W4 --", "F5"}));
    // LockerCheck starts the row of three lockers opening, and RemoveTile leaves {1, 4} as an
    // empty okTempBlank slot. Both tiles then count as busy for the loop below.
    board.LockerCheck();
    board.RemoveTile({1, 4});
    ASSERT_EQ(board.Board().At(1, 4).Kind, okTempBlank);
    for (const TPoint busy : {TPoint{1, 4}, TPoint{2, 2}}) {
        click({4, 3});
        click(busy);
        EXPECT_TRUE(board.SelectionShown());
        EXPECT_EQ(board.SelectedPos(), (TPoint{4, 3}));
    }
    // {2, 3} holds the web, and a click on it drops the selection.
    click({2, 3});
    EXPECT_FALSE(board.SelectionShown());
}

TEST_F(SelectionSwap, SwapRequestLeavesTheBoardAndMarksBothTilesSwapping)
{
    board.LoadBoard(BoardFromAscii({"F2 F1 F2 F2"}));
    // The snapshot shows that a swap request alone does not change tile data. Contents move only
    // through CommitSwap.
    const TBoardData before = board.Board();
    click({2, 1});
    click({1, 1});
    ASSERT_EQ(swaps.size(), 1u);
    EXPECT_TRUE(matches[0]);   // F1 F2 F2 F2 after the swap
    EXPECT_EQ(swaps[0].Object1Pos, (TPoint{2, 1}));
    EXPECT_EQ(swaps[0].Object2Pos, (TPoint{1, 1}));
    EXPECT_EQ(swaps[0].Kind1, okFruit);
    EXPECT_EQ(swaps[0].Key1, 1);
    EXPECT_EQ(swaps[0].Key2, 2);
    EXPECT_EQ(board.Board(), before);
    EXPECT_EQ(board.TileStateAt({1, 1}), kTileSwapping);
    EXPECT_EQ(board.TileStateAt({2, 1}), kTileSwapping);

    // Busy tiles cannot be clicked until the swap effect reports back.
    click({1, 1});
    click({1, 2});
    EXPECT_EQ(swaps.size(), 1u);
    // ReleaseTiles returns both tiles to idle and leaves the data untouched.
    board.ReleaseTiles({1, 1}, {2, 1});
    EXPECT_EQ(board.TileStateAt({1, 1}), kTileIdle);
    EXPECT_EQ(board.Board(), before);
}

TEST_F(SelectionSwap, SwapWithoutGroupStillRequestsWithNoMatch)
{
    board.LoadBoard(BoardFromAscii({"L1 L2"}));
    click({1, 1});
    click({2, 1});
    ASSERT_EQ(swaps.size(), 1u);
    // The match flag is false because swapping the two lockers forms no group, yet the request is
    // still raised.
    EXPECT_FALSE(matches[0]);
    EXPECT_EQ(swaps[0].Kind1, okLocker);
    EXPECT_EQ(swaps[0].Key1, 1);
    EXPECT_EQ(swaps[0].Key2, 2);
}

TEST_F(SelectionSwap, DragOntoANeighbourRequestsExactlyOneSwap)
{
    board.LoadBoard(BoardFromAscii({}));
    TPipelineDriver driver(board);
    driver.SetEffectDelay(1000, 1000);
    // The drag passes {4, 4} and goes on to {5, 4}. Only the first neighbour reached swaps, and
    // the release ends the drag.
    driver.Press({3, 4});
    driver.MoveTo({3, 4});
    driver.MoveTo({4, 4});
    driver.MoveTo({5, 4});
    driver.Release();
    ASSERT_EQ(driver.Swaps.size(), 1u);
    EXPECT_EQ(driver.Swaps[0].Data.Object1Pos, (TPoint{3, 4}));
    EXPECT_EQ(driver.Swaps[0].Data.Object2Pos, (TPoint{4, 4}));
    EXPECT_FALSE(board.Dragging());
}

TEST_F(SelectionSwap, CommitMovesTheTileButNotItsSlot)
{
    TBoardData data = BoardFromAscii({"B2 W1"});
    // The worm and blaster fields are set on the left tile so the test can see that they move with
    // its content.
    data.At(1, 1).WormState = 1;
    data.At(1, 1).WormTimer = 900;
    data.At(1, 1).BlasterColor = 4;
    board.LoadBoard(data);
    board.CommitSwap({1, 1}, {2, 1});
    const TTileObject& left = board.Board().At(1, 1);
    const TTileObject& right = board.Board().At(2, 1);
    EXPECT_EQ(right.Content, 2);
    EXPECT_EQ(right.FruitBomb, 1);   // the bomb rides with its fruit
    EXPECT_EQ(right.WormState, 1);
    EXPECT_EQ(right.WormTimer, 900);
    EXPECT_EQ(right.BlasterColor, 4);
    EXPECT_EQ(right.Web, 1);         // the web stays with its slot
    EXPECT_EQ(left.Content, 1);
    EXPECT_EQ(left.FruitBomb, 0);
    EXPECT_EQ(left.Web, 0);

    // Locker styles change places only between lockers.
    board.LoadBoard(BoardFromAscii({"L1 L3"}));
    board.CommitSwap({1, 1}, {2, 1});
    EXPECT_EQ(board.Board().At(1, 1).LockerStyle, 3);
    EXPECT_EQ(board.Board().At(2, 1).LockerStyle, 1);
}

TEST_F(SelectionSwap, SecondClickDoesNotSwapATileThatStartedOpeningMeanwhile)
{
    board.LoadBoard(BoardFromAscii({"L1 L1 L1", "L2"}));
    click({1, 1});
    ASSERT_TRUE(board.SelectionShown());
    // The selection survives LockerCheck here. The second click must then notice the opening
    // state, drop the selection and leave {1, 2} alone.
    board.LockerCheck();   // the selected locker starts opening with its group
    ASSERT_EQ(board.TileStateAt({1, 1}), kTileOpening);
    click({1, 2});
    EXPECT_TRUE(swaps.empty());
    EXPECT_FALSE(board.SelectionShown());
    EXPECT_EQ(board.TileStateAt({1, 2}), kTileIdle);
    EXPECT_EQ(board.TileStateAt({1, 1}), kTileOpening);
}

TEST_F(SelectionSwap, SecondClickDoesNotSwapASelectedTileThatIsFallingNow)
{
    board.LoadBoard(BoardFromAscii({"L1 L3", "L2 L1", "L2"}));
    click({1, 2});
    // Emptying {1, 3} makes the selected tile above it drop, so the later click on {2, 2} must not
    // request a swap.
    board.RemoveTile({1, 3});   // the selected tile now falls into the emptied slot
    ASSERT_EQ(board.TileStateAt({1, 2}), kTileDropping);
    click({2, 2});
    EXPECT_TRUE(swaps.empty());
    EXPECT_EQ(board.TileStateAt({2, 2}), kTileIdle);
}

TEST_F(SelectionSwap, ToolPointerShowsAlternateSelectionOnTilesOnly)
{
    board.LoadBoard(BoardFromAscii({"L1 .."}));
    // Passing true asks for the alternate selection. On the unused tile {2, 1} the same call hides
    // the selection instead.
    board.SelectTile({1, 1}, true);
    EXPECT_TRUE(board.SelectionShown());
    EXPECT_TRUE(board.SelectionAlternate());
    board.SelectTile({2, 1}, true);
    EXPECT_FALSE(board.SelectionShown());
    EXPECT_FALSE(board.SelectionAlternate());
}

TEST_F(SelectionSwap, NothingHappensWhileTheBoardIsFrozenOrHidden)
{
    board.LoadBoard(BoardFromAscii({}));
    // With CanDraw false the click is ignored. With Visible false neither the click nor
    // SetDragging takes effect.
    board.CanDraw = false;
    click({1, 1});
    EXPECT_FALSE(board.SelectionShown());
    board.CanDraw = true;
    board.Visible = false;
    click({1, 1});
    board.SetDragging(true);
    EXPECT_FALSE(board.SelectionShown());
    EXPECT_FALSE(board.Dragging());
}

}  // namespace
