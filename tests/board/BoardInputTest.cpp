// The board's share of the player's input: the drag rule behind the controller's gate, and the
// search for a move the player could make.
#include "board/BoardInput.h"
#include "platform/InputCodes.h"
#include "support/Headless.h"
#include "support/PipelineDriver.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Swap requests are recorded instead of played, and the click gate reads open, so a test can close
// it between two calls.
class BoardInput : public ::testing::Test {
protected:
    BoardInput()
    {
        // FruitKindCount is shared state, so the destructor sets it back to 5 for later tests.
        FruitKindCount = 6;
        board.Left = kBoardLeft;
        board.Top = kBoardTop;
        board.OnSwapEffectRequest = [this](TGameBoard&, TSwappedObjectsData data, bool) { swaps.push_back(data); };
        input.ClicksAllowed = [this] { return open; };
        board.LoadBoard(BoardFromAscii({}));
    }
    ~BoardInput() override { FruitKindCount = 5; }

    THeadless h;
    TGameBoard board{h.Images};
    TBoardInput input{board};
    std::vector<TSwappedObjectsData> swaps;
    bool open = true;
};

TEST_F(BoardInput, DraggingOntoANeighbourSwapsAndNothingElseDoes)
{
    struct Case {
        const char* name;
        TPoint to;
        bool gateOpen;
        bool swaps;
    };
    const TPoint from{5, 5};
    const Case cases[] = {
        {"right", {6, 5}, true, true},       {"left", {4, 5}, true, true},
        {"down", {5, 6}, true, true},        {"up", {5, 4}, true, true},
        {"diagonal", {6, 6}, true, false},   {"two away", {7, 5}, true, false},
        {"same tile", {5, 5}, true, false},  {"gate closed", {6, 5}, false, false},
    };
    // Each case reloads the board, so no selection or swap carries over. The gate is open for the
    // press and takes the case's value only for the drag.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        swaps.clear();
        board.ResetForLevel();
        board.LoadBoard(BoardFromAscii({}));
        open = true;
        input.Press(from, kMouseLeft);
        open = c.gateOpen;
        input.DragTo(c.to);
        input.MouseUp(kMouseLeft);
        // Only the four neighbours one tile away swap. Diagonal, two away, the same tile and a
        // closed gate at drag time request nothing.
        ASSERT_EQ(swaps.size(), c.swaps ? 1U : 0U);
        if (c.swaps) {
            EXPECT_EQ(swaps[0].Object1Pos, from);
            EXPECT_EQ(swaps[0].Object2Pos, c.to);
        }
    }
}

TEST_F(BoardInput, DragOffTheBoardAfterReleaseOrWithDragsHeldBackDoesNothing)
{
    input.Press({10, 5}, kMouseLeft);
    // If tile n covers the pixels from Left + (n - 1) * kTilePixels, this point lies beyond column
    // 10, so no neighbour is hit.
    input.MouseMove(kBoardLeft + 10 * kTilePixels + 20, kBoardTop + 4 * kTilePixels + 20);   // past the right edge
    input.MouseUp(kMouseLeft);
    EXPECT_TRUE(swaps.empty());

    // Once released, moving over a neighbour is no second click.
    input.Press({3, 3}, kMouseLeft);
    input.MouseUp(kMouseLeft);
    input.DragTo({4, 3});
    EXPECT_TRUE(swaps.empty());

    // While clicks are guided, a press selects but starts no drag.
    input.DragsAllowed = [] { return false; };
    input.Press({6, 6}, kMouseRight);   // no selection left over
    input.Press({6, 6}, kMouseLeft);
    EXPECT_TRUE(board.SelectionShown());
    input.DragTo({7, 6});
    EXPECT_TRUE(swaps.empty());
}

TEST_F(BoardInput, ClickThenClickSwapsAndAClosedGateHoldsBackPressAndMove)
{
    // Two separate clicks on vertical neighbours request exactly one swap.
    input.Click({2, 2});
    input.Click({2, 3});
    ASSERT_EQ(swaps.size(), 1U);

    board.ResetForLevel();
    board.LoadBoard(BoardFromAscii({}));
    swaps.clear();
    open = false;
    input.Click({2, 2});
    EXPECT_FALSE(board.SelectionShown());
    // With the gate closed, Play returns false and requests no swap, even for a legal pair.
    EXPECT_FALSE(input.Play(TBoardMove{TBoardMove::TKind::Swap, {2, 2}, {2, 3}}));
    EXPECT_TRUE(swaps.empty());
}

TEST_F(BoardInput, FindMoveFindsTheSwapOrASpecialAndNothingOnAStuckBoard)
{
    // Colour 1 at (1,1), (2,1) and (4,1): the fruit at (4,1) swapped left makes a row.
    board.LoadBoard(BoardFromAscii({"F1 F1 F2 F1"}));
    const TBoardMove move = FindMove(board);
    ASSERT_EQ(move.Kind, TBoardMove::TKind::Swap);
    EXPECT_TRUE(input.Play(move));
    ASSERT_EQ(swaps.size(), 1U);
    // FindMove may give either end of the pair first, so both orders are accepted.
    const bool pair = (move.From == TPoint{3, 1} && move.To == TPoint{4, 1}) ||
                      (move.From == TPoint{4, 1} && move.To == TPoint{3, 1});
    EXPECT_TRUE(pair);

    board.LoadBoard(BoardWithoutMove());
    // A board without a move gives a move that tests false, and playing it returns false.
    EXPECT_FALSE(FindMove(board));
    EXPECT_FALSE(input.Play(FindMove(board)));

    // A webbed special is no move; a free one is.
    TBoardData withSpecial = BoardWithoutMove();
    // A reference into withSpecial, so clearing Web below and reloading tests the same hammer
    // without its web.
    TTileObject& hammer = withSpecial.At(6, 2);
    hammer.Kind = okFruit;
    hammer.Content = kHammer;
    hammer.Web = 1;
    board.LoadBoard(withSpecial);
    EXPECT_FALSE(FindMove(board));
    hammer.Web = 0;
    board.LoadBoard(withSpecial);
    const TBoardMove special = FindMove(board);
    // A free special is found as a Special move from its own cell.
    EXPECT_EQ(special.Kind, TBoardMove::TKind::Special);
    EXPECT_EQ(special.From, (TPoint{6, 2}));
}

}  // namespace
