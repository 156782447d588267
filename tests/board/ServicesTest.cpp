// What the tools, the enemies and the fairy ask of the board, and the worm timers.
#include "board/GameBoardClass.h"
#include "engine/GameRandom.h"
#include "engine/OmegaImageList.h"
#include "support/Headless.h"
#include "support/PipelineDriver.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class Services : public ::testing::Test {
protected:
    Services()
    {
        FruitKindCount = 6;
        RandomSeed(5);
        board.Left = kBoardLeft;
        board.Top = kBoardTop;
        board.ResetForLevel();
        board.OnFruitRestoreEffectRequest = [this](TGameBoard&, TPoint pos) { restoreCalls.push_back(frame); (void)pos; };
        board.OnAFruitWormBanRequest = [this](TGameBoard&, TPoint pos) { bans.push_back(pos); };
        board.OnNoMoreMoves = nullptr;   // these boards may be stuck: no shuffle here
    }
    ~Services() override { FruitKindCount = 5; }

    void run(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            ++frame;
            driver.Frame();
        }
    }

    THeadless h;
    TGameBoard board{h.Images};
    TPipelineDriver driver{board};
    std::vector<int> restoreCalls;
    std::vector<TPoint> bans;
    int frame = 0;
};

TEST_F(Services, AWormEatsInTenSecondsCallsTheFairyAfterTwentyFiveAndEveryThreeAndAHalf)
{
    board.LoadBoard(BoardFromAscii({"F1 F2"}));
    board.StartEating({1, 1});
    ASSERT_EQ(board.Board().At(1, 1).WormState, 1);
    run(333);   // 9990 ms
    EXPECT_EQ(board.Board().At(1, 1).WormState, 1);
    run(1);     // 10 s
    EXPECT_EQ(board.Board().At(1, 1).WormState, 2);
    EXPECT_EQ(board.CountEaten(), 1);
    run(834);   // 25 s more
    EXPECT_EQ(restoreCalls, std::vector<int>{334 + 834});
    EXPECT_EQ(board.RegenState({1, 1}), 1);
    run(117 * 2);   // 3.5 s, twice
    EXPECT_EQ(restoreCalls, (std::vector<int>{1168, 1168 + 117, 1168 + 234}));

    // The fairy restores it; a fruit still being eaten is not restored.
    board.RestoreFruit({1, 1});
    EXPECT_EQ(board.Board().At(1, 1).WormState, 0);
    EXPECT_EQ(board.RegenState({1, 1}), 0);
    board.StartEating({2, 1});
    board.RestoreFruit({2, 1});
    EXPECT_EQ(board.Board().At(2, 1).WormState, 1);
}

TEST_F(Services, WormsAndRegrowthTravelWithTheirFruitAndNeverStayInAnEmptySlot)
{
    // An eaten fruit waiting for the fairy falls one row; its old slot keeps nothing.
    TBoardData data = BoardFromAscii({"L1", "F1", "F2"});
    data.At(1, 2).WormState = 2;
    board.LoadBoard(data);
    run(834);   // the regrowth wait: the fairy is called once
    ASSERT_EQ(board.RegenState({1, 2}), 1);
    board.RemoveTile({1, 3});
    run(5);
    EXPECT_EQ(board.Board().At(1, 3).WormState, 2);
    EXPECT_EQ(board.RegenState({1, 3}), 1);
    EXPECT_EQ(board.RegenState({1, 2}), 0);
    run(5);
    // The new locker at the top carries no worm.
    EXPECT_EQ(board.Board().At(1, 1).Kind, okLocker);
    EXPECT_EQ(board.Board().At(1, 1).WormState, 0);

    // A committed swap takes them along.
    board.CommitSwap({1, 3}, {2, 3});
    EXPECT_EQ(board.Board().At(2, 3).WormState, 2);
    EXPECT_EQ(board.RegenState({2, 3}), 1);
    EXPECT_EQ(board.RegenState({1, 3}), 0);

    // A grouped fruit being eaten leaves no worm in its emptied slot.
    board.LoadBoard(BoardFromAscii({"F1 F1 F1"}));
    board.StartEating({2, 1});
    board.FruitGroupCheck();
    EXPECT_EQ(bans, (std::vector<TPoint>{TPoint{2, 1}}));
    board.ClearGrouped(MaskFromAscii({"X X X"}));
    EXPECT_EQ(board.Board().At(2, 1).WormState, 0);
}

TEST_F(Services, EveryServiceIgnoresPositionsOffTheBoard)
{
    board.LoadBoard(BoardFromAscii({"L1 W2", "F3"}));
    const TBoardData before = board.Board();
    for (const TPoint off : {TPoint{0, 0}, TPoint{11, 1}, TPoint{1, 11}, TPoint{0, 5}, TPoint{-3, 4}}) {
        EXPECT_TRUE(board.IsOffBoard(off));
        EXPECT_FALSE(board.IsLockerAt(off));
        EXPECT_FALSE(board.IsWebbedPiece(off));
        EXPECT_FALSE(board.CanBeEaten(off));
        EXPECT_FALSE(board.CanHoldWeb(off));
        board.OpenOneLocker(off);
        board.RemoveWeb(off);
        board.StartEating(off);
        board.PutWeb(off);
        board.RestoreFruit(off);
        board.ShowHint(off, {1, 1});
    }
    EXPECT_EQ(board.Board(), before);
    EXPECT_FALSE(board.HintShowing());
    EXPECT_TRUE(driver.OpeningRequests.empty());
}

TEST_F(Services, ToolsOpenALockerAndSweepAWeb)
{
    board.LoadBoard(BoardFromAscii({"L1 W2 F3"}));
    board.ClickTile({3, 1});
    ASSERT_TRUE(board.SelectionShown());
    board.OpenOneLocker({1, 1});
    ASSERT_EQ(driver.OpeningRequests.size(), 1u);
    EXPECT_EQ(driver.OpeningRequests[0], MaskFromAscii({"X"}));
    EXPECT_EQ(board.TileStateAt({1, 1}), kTileOpening);
    EXPECT_FALSE(board.SelectionShown());
    board.OpenOneLocker({3, 1});   // not a locker
    EXPECT_EQ(driver.OpeningRequests.size(), 1u);

    EXPECT_TRUE(board.IsWebbedPiece({2, 1}));
    board.RemoveWeb({2, 1});
    EXPECT_EQ(board.CountWebs(), 0);
    EXPECT_EQ(driver.WebTears, (std::vector<TPoint>{TPoint{2, 1}}));
}

TEST_F(Services, SpidersWebOnlyPlainTilesAndAWebDropsTheSelectionOnIt)
{
    TBoardData data = BoardFromAscii({"F1 F2 F3"});
    data.At(1, 1).Content = kHammer;
    board.LoadBoard(data);
    EXPECT_FALSE(board.CanHoldWeb({1, 1}));
    board.PutWeb({1, 1});
    EXPECT_EQ(board.Board().At(1, 1).Web, 0);
    board.ClickTile({2, 1});
    board.PutWeb({2, 1});
    EXPECT_EQ(board.Board().At(2, 1).Web, 1);
    EXPECT_FALSE(board.SelectionShown());
    EXPECT_FALSE(board.CanBeEaten({2, 1}));   // a web keeps the worms off
}

TEST_F(Services, TheAerosolBansEveryWormWhoseTileMiddleIsInItsRectangleEdgesIncluded)
{
    board.LoadBoard(BoardFromAscii({"F1 F2 F3"}));
    for (int x = 1; x <= 3; ++x) board.StartEating({x, 1});
    // The middles of tiles (2, 1) and (3, 1) are (284, 113) and (330, 113).
    board.BanWormsInRect(TRect{284, 113, 330, 113});
    EXPECT_EQ(bans, (std::vector<TPoint>{{2, 1}, {3, 1}}));
    EXPECT_EQ(board.Board().At(1, 1).WormState, 1);
    EXPECT_EQ(board.CountBeingEaten(), 1);
}

TEST_F(Services, EntryPointsForSpidersAndTheFairyAreTheTopmostTilesOrNone)
{
    TBoardData data = BoardFromAscii({});
    for (TTileObject& tile : data.Tiles) tile.Kind = okUnused;
    data.At(4, 7).Kind = okLocker;
    data.At(4, 9).Kind = okFruit;
    board.LoadBoard(data);
    EXPECT_EQ(board.RandomTopTile(), (TPoint{4, 7}));
    EXPECT_EQ(board.FairyTopTile(), (TPoint{4, 7}));
    // A column of empty slots only: the fairy may land there, a spider may not.
    data.At(4, 7).Kind = okTempBlank;
    data.At(4, 9).Kind = okTempBlank;
    board.LoadBoard(data);
    EXPECT_EQ(board.RandomTopTile(), TPoint{});
    EXPECT_EQ(board.FairyTopTile(), (TPoint{4, 7}));
    for (TTileObject& tile : data.Tiles) tile.Kind = okUnused;
    board.LoadBoard(data);
    EXPECT_EQ(board.FairyTopTile(), TPoint{});
}

}  // namespace
