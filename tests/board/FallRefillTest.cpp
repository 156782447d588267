// Whole moves through the stand-in pipeline: swaps committed by their effect, tiles falling
// one row per five frames, refill from the top, and the checks after the last landing.
#include "board/GameBoardClass.h"
#include "engine/GameRandom.h"
#include "support/Headless.h"
#include "support/PipelineDriver.h"

#include <gtest/gtest.h>

namespace {

// Each test gets a fresh board on headless images, a pipeline driver that advances it frame by
// frame, six fruit kinds and a random seed of 7, so the contents drawn for refills repeat from run
// to run. The destructor puts the kind count back to 5 for later tests.
class FallRefill : public ::testing::Test {
protected:
    FallRefill()
    {
        FruitKindCount = 6;
        RandomSeed(7);
    }
    ~FallRefill() override { FruitKindCount = 5; }

    // True only when every tile's state byte passes IsAtRest, so one tile that is dropping,
    // swapping or opening makes it false.
    bool atRest() const
    {
        for (const std::uint8_t s : board.TileState())
            if (!IsAtRest(s)) return false;
        return true;
    }

    THeadless h;
    TGameBoard board{h.Images};
    // The driver is declared after the board, and members are built in declaration order, so the
    // driver is bound to a board that already exists.
    TPipelineDriver driver{board};
};

TEST_F(FallRefill, AColumnOfThreeLandsInFiveFramesThenTheTopIsRefilledWithALocker)
{
    board.LoadBoard(BoardFromAscii({"F1", "F2", "F1", "F2"}));
    board.RemoveTile({1, 4});
    // The three tiles above the removed one fall as one column. Their drop offset grows by 10 per
    // frame (10, 20, 30, 40), while the emptied slot stays a temporary blank and the top tile
    // keeps its dropping state.
    for (int frame = 1; frame <= 4; ++frame) {
        driver.Frame();
        EXPECT_EQ(board.Board().At(1, 3).DropOffset, 10 * frame);
        EXPECT_EQ(board.Board().At(1, 4).Kind, okTempBlank);
        EXPECT_EQ(board.TileStateAt({1, 1}), kTileDropping);
    }
    EXPECT_TRUE(driver.OpeningRequests.empty());
    // On the fifth frame the tiles move one row down and their offsets return to 0. Rows 2 to 4
    // now hold 1, 2, 1, taken from rows 1 to 3, and row 1 gets a new locker.
    driver.Frame();
    EXPECT_EQ(board.Board().At(1, 4).Content, 1);
    EXPECT_EQ(board.Board().At(1, 3).Content, 2);
    EXPECT_EQ(board.Board().At(1, 2).Content, 1);
    EXPECT_EQ(board.Board().At(1, 1).Kind, okLocker);
    for (int y = 1; y <= 4; ++y) {
        EXPECT_EQ(board.TileStateAt({1, y}), kTileIdle) << y;
        EXPECT_EQ(board.Board().At(1, y).DropOffset, 0) << y;
    }
    // Bounce state is read through the bottom tile of each column: column 1 fell and has state 2,
    // while column 2 had no fall and stays at 0.
    EXPECT_EQ(board.Bounce({1, 10}).State, 2);   // the whole column bounces
    EXPECT_EQ(board.Bounce({2, 10}).State, 0);
    // Lockers are checked the moment the last tile lands.
    EXPECT_EQ(driver.OpeningRequests.size(), 1u);
}

TEST_F(FallRefill, FruitGroupsAreCheckedThreeHundredMillisecondsAfterTheLastLanding)
{
    // Fruits of content 2 sit at (1, 9), (2, 10) and (3, 10). Removing (1, 10) lets the first one
    // fall into the gap and complete a row of three.
    TBoardData data = BoardFromAscii({});
    data.At(1, 9).Content = 2;
    data.At(2, 10).Content = 2;
    data.At(3, 10).Content = 2;
    board.LoadBoard(data);
    board.RemoveTile({1, 10});
    // Five frames make a fall of one row, as in the test above. The tiles now rest, but the group
    // check is still pending.
    driver.Frames(5);
    ASSERT_TRUE(atRest());
    ASSERT_EQ(board.Board().At(1, 10).Content, 2);
    EXPECT_TRUE(board.PostDropPending());
    // Nine frames after the landing, 270 ms, are not yet enough.
    driver.Frames(9);
    EXPECT_TRUE(driver.GroupedRequests.empty());
    driver.Frame();   // the tenth frame after the landing frame: ten steps of 30 ms
    ASSERT_EQ(driver.GroupedRequests.size(), 1u);
    // Nine empty rows, then row 10 with x = 1 to 3 marked.
    EXPECT_EQ(driver.GroupedRequests[0], MaskFromAscii({"", "", "", "", "", "", "", "", "", "X X X"}));
}

TEST_F(FallRefill, SwapIsCommittedOnlyWhenItsEffectReportsBackThenTheGroupLeaves)
{
    // With this delay the swap effect reports back on the third frame, so the board stays as
    // loaded for two frames.
    driver.SetEffectDelay(3, 3);
    board.LoadBoard(BoardFromAscii({"F2 F1 F2 F2"}));
    const TBoardData before = board.Board();
    // Clicking (2, 1) and then (1, 1) moves the 1 to x = 1 and the 2 to x = 2, which lines up
    // content 2 on x = 2 to 4. The swap is recorded at once with its match flag.
    driver.Click({2, 1});
    driver.Click({1, 1});
    ASSERT_EQ(driver.Swaps.size(), 1u);
    ASSERT_TRUE(driver.Swaps[0].MatchOccurs);
    driver.Frames(2);
    EXPECT_EQ(board.Board(), before);
    EXPECT_EQ(board.TileStateAt({1, 1}), kTileSwapping);
    EXPECT_EQ(board.TileStateAt({2, 1}), kTileSwapping);
    // On the third frame the swap is written to the board and the new row of three is sent as one
    // group.
    driver.Frame();
    EXPECT_EQ(board.Board().At(1, 1).Content, 1);
    ASSERT_EQ(driver.GroupedRequests.size(), 1u);
    EXPECT_EQ(driver.GroupedRequests[0], MaskFromAscii({". X X X"}));
    // Grouped, removed, refilled from the top with closed lockers, and at rest again.
    driver.Frames(3 + 5 + 10);
    // The eighteen frames cover the group effect, a one-row fall and the 300 ms group check.
    EXPECT_TRUE(driver.EffectsIdle());
    EXPECT_TRUE(atRest());
    // Row 1 is the top, so the three emptied slots are refilled in place with closed lockers.
    for (int x = 2; x <= 4; ++x) EXPECT_EQ(board.Board().At(x, 1).Kind, okLocker) << x;
}

TEST_F(FallRefill, SwapBackReleasesBothTilesUnchanged)
{
    driver.SetEffectDelay(2, 2);
    // Lockers of styles 1 and 2 make no match, so the effect swaps them back.
    board.LoadBoard(BoardFromAscii({"L1 L2"}));
    const TBoardData before = board.Board();
    driver.Click({1, 1});
    driver.Click({2, 1});
    ASSERT_FALSE(driver.Swaps.at(0).MatchOccurs);
    driver.Frames(2);
    EXPECT_EQ(board.Board(), before);
    EXPECT_TRUE(atRest());
    EXPECT_EQ(driver.OpeningRequests.size(), 1u);   // the locker check that follows a swap back
}

TEST_F(FallRefill, ATileAnEffectStillShowsStopsTheFallAboveIt)
{
    // The opening effect lasts 12 frames, longer than the 5 frames a fall needs, so the fall above
    // it has to wait.
    driver.SetEffectDelay(12, 12);
    board.LoadBoard(BoardFromAscii({"F1", "L3 L3 L3", "F2"}));
    // Row 2 holds three lockers of style 3, so the check starts opening all of them, (1, 2)
    // included.
    board.LockerCheck();
    ASSERT_EQ(board.TileStateAt({1, 2}), kTileOpening);
    board.RemoveTile({1, 3});
    driver.Frames(10);
    // The fruit above the opening locker waits; nothing lands on the locker.
    EXPECT_EQ(board.TileStateAt({1, 1}), kTileIdle);
    EXPECT_EQ(board.Board().At(1, 1).Content, 1);
    EXPECT_EQ(board.Board().At(1, 2).Kind, okLocker);
    EXPECT_EQ(board.Board().At(1, 2).LockerStyle, 3);
    driver.Frames(2);   // opened
    driver.Frames(5);   // and fallen
    // The opened locker keeps style 3 as a fruit and has fallen from row 2 to row 3. The fruit
    // from row 1 followed it to row 2, and row 1 was refilled with a locker.
    EXPECT_EQ(board.Board().At(1, 3).Kind, okFruit);
    EXPECT_EQ(board.Board().At(1, 3).LockerStyle, 3);
    EXPECT_EQ(board.Board().At(1, 2).Content, 1);
    EXPECT_EQ(board.Board().At(1, 1).Kind, okLocker);
}

TEST_F(FallRefill, TutorialRefillCyclesStylesDownTheColumn)
{
    struct Case {
        const char* below;
        int expectedStyle;
    };
    // Under the tutorial preset a new locker takes the style after the one below it: 1 gives 2, 2
    // gives 3, and 3 wraps to 1. An unused tile below gives 1.
    const Case cases[] = {{"L1", 2}, {"L2", 3}, {"L3", 1}, {"##", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.below);
        // The same board object is reloaded for each case.
        board.LoadBoard(BoardFromAscii({"F1", c.below}));
        board.ApplyTutorialPreset();
        board.RemoveTile({1, 1});
        driver.Frames(5);
        EXPECT_EQ(board.Board().At(1, 1).Kind, okLocker);
        EXPECT_EQ(board.Board().At(1, 1).LockerStyle, c.expectedStyle);
        EXPECT_EQ(board.TileStateAt({1, 1}), kTileIdle);
    }
    // The bottom row has nothing below it.
    TBoardData data = BoardFromAscii({});
    // With rows 1 to 9 of column 1 unused, the removed tile at (1, 10) refills itself.
    for (int y = 1; y <= 9; ++y) data.At(1, y).Kind = okUnused;
    board.LoadBoard(data);
    board.RemoveTile({1, 10});
    driver.Frames(5);
    EXPECT_EQ(board.Board().At(1, 10).LockerStyle, 1);
    EXPECT_EQ(board.TileStateAt({1, 10}), kTileIdle);
}

TEST_F(FallRefill, UnusedTilesStopFallsAndTheSlotBelowRefillsItself)
{
    // Column 1 from the top holds fruit 1, an unused tile, fruit 2 and fruit 1. Removing (1, 4)
    // lets only the fruit 2 fall. The unused tile holds up the fruit above it, and (1, 3) is
    // refilled as if it were the top of the column.
    board.LoadBoard(BoardFromAscii({"F1", "##", "F2", "F1"}));
    board.RemoveTile({1, 4});
    driver.Frames(5);
    EXPECT_EQ(board.Board().At(1, 1).Content, 1);           // above the unused tile: untouched
    EXPECT_EQ(board.TileStateAt({1, 1}), kTileIdle);
    EXPECT_EQ(board.Board().At(1, 2).Kind, okUnused);
    EXPECT_EQ(board.TileStateAt({1, 2}), kTileStopper);
    EXPECT_EQ(board.Board().At(1, 4).Content, 2);
    EXPECT_EQ(board.Board().At(1, 3).Kind, okLocker);       // new, right under the unused tile
}

}  // namespace
