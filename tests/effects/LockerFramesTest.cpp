// Locker frames on the real board: which removals clear them, each reported once, and the
// falls that carry them off.
#include "board/GameBoardClass.h"
#include "effects/LockerFrameEffectClass.h"
#include "effects/LockerFramesClass.h"
#include "support/Headless.h"
#include "support/PipelineDriver.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The board's removal mask goes to RemoveFrames, and each frame it clears is reported and starts a
// fall, so one board check drives all three objects in turn.
class LockerFrames : public ::testing::Test {
protected:
    LockerFrames()
    {
        FruitKindCount = 5;
        // Placing the board at kBoardLeft and kBoardTop lets the tests below compute pixel
        // positions from those constants.
        board.Left = kBoardLeft;
        board.Top = kBoardTop;
        board.OnRemoveLockerFrames = [this](TGameBoard&, TSimpleObjectArray mask) {
            masksSeen.push_back(mask);
            frames.RemoveFrames(mask);
        };
        frames.OnLockerFrameEffectRequest = [this](TLockerFrames&, TPoint tile) {
            reported.push_back(tile);
            fall.StartFrameFall(tile);
        };
    }
    // The reports and masks are cleared after SetFrames, so only removals made after loading are
    // counted.
    void load(const std::vector<const char*>& rows, const std::vector<const char*>& frameRows)
    {
        board.ResetForLevel();
        board.LoadBoard(BoardFromAscii(rows));
        frames.SetFrames(MaskFromAscii(frameRows));
        reported.clear();
        masksSeen.clear();
    }

    THeadless h;
    TGameBoard board{h.Images};
    TLockerFrames frames{h.Images};
    TLockerFrameEffect fall{h.Images};
    std::vector<TPoint> reported;
    std::vector<TSimpleObjectArray> masksSeen;
};

TEST_F(LockerFrames, EachFrameIsReportedOnceForARepeatedAndAGrowingMask)
{
    // Frames sit on columns 1, 3, 4 and 5; column 2 has none, and the F2 in column 5 is not part
    // of the group.
    load({"F1 F1 F1 F1 F2"}, {"X  .  X  X  X"});
    board.FruitGroupCheck();
    // The board hands the mask over as it grows, once per grouped tile.
    EXPECT_EQ(masksSeen.size(), 4u);
    EXPECT_EQ(reported, (std::vector<TPoint>{{1, 1}, {3, 1}, {4, 1}}));
    EXPECT_EQ(frames.FrameCount(), 1);
    // Removing with the same mask twice more reports nothing new.
    frames.RemoveFrames(masksSeen.back());
    frames.RemoveFrames(masksSeen.back());
    EXPECT_EQ(reported.size(), 3u);
    EXPECT_EQ(frames.FrameState({5, 1}), 4);   // waiting to fly in, and still counted
}

TEST_F(LockerFrames, FruitGroupsClearFramesAndLockerGroupsDoNot)
{
    struct Case {
        const char* what;
        const char* row;
        bool lockers;
        int cleared;
    };
    const Case cases[] = {
        {"a fruit group", "F3 F3 F3", false, 3},
        {"a flower collected without a group", "FL F1 F2", false, 1},
        {"a locker group opening", "L2 L2 L2", true, 0},
        {"no group", "F1 F2 F1", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load({c.row}, {"X X X"});
        if (c.lockers)
            board.LockerCheck();
        else
            board.FruitGroupCheck();
        EXPECT_EQ(static_cast<int>(reported.size()), c.cleared);
        EXPECT_EQ(frames.FrameCount(), 3 - c.cleared);
    }
}

TEST_F(LockerFrames, AFrameClearedInFlightEndsAtOnceAndFallsFromItsTile)
{
    // A single frame at tile (3, 8), the bottom row given.
    load({"F1 F1 F1"}, {". . .", ". . .", ". . .", ". . .", ". . .", ". . .", ". . .", ". . X"});
    frames.FlyIn();
    for (int i = 0; i < 3; ++i) frames.Update();
    // Three updates after FlyIn it is still flying (state 1) and has not reached its resting
    // height.
    ASSERT_EQ(frames.FrameState({3, 8}), 1);
    EXPECT_NE(frames.FramePosY({3, 8}), kBoardTop + 46 * 7 - 6);
    TSimpleObjectArray tile;
    tile.At(3, 8) = true;
    // Clearing it in flight ends it at once: state 0 and no frames left.
    frames.RemoveFrames(tile);
    EXPECT_EQ(frames.FrameState({3, 8}), 0);
    EXPECT_EQ(frames.FrameCount(), 0);
    const TLockerFrameEffect::TFall& falling = fall.Fall(1);
    ASSERT_TRUE(falling.Active);
    // The fall starts from the tile, not from the frame's flying position: x = left + 46 * 2 + 10
    // for column 3 and y = top + 46 * 7 + 40 for row 8.
    EXPECT_EQ(falling.X, kBoardLeft + 46 * 2 + 10);
    EXPECT_EQ(falling.Y, kBoardTop + 46 * 7 + 40);
    // It rises about 56 pixels in six updates, then falls out of the screen.
    for (int i = 0; i < 6; ++i) fall.Update();
    EXPECT_NEAR(falling.Y, kBoardTop + 46 * 7 + 40 - 55.95, 1e-9);
    int updates = 6;
    // The 200-update cap keeps the loop from hanging; the fall ends at or below y = 600.
    while (fall.Fall(1).Active && updates < 200) {
        fall.Update();
        ++updates;
    }
    EXPECT_FALSE(fall.Fall(1).Active);
    EXPECT_GE(fall.Fall(1).Y, 600);
}

TEST_F(LockerFrames, FramesFlyInAtEighteenPixelsAndOutAgainStillCounting)
{
    // One frame at tile (1, 1).
    load({}, {"X"});
    frames.FlyIn();
    int updates = 0;
    while (frames.FrameState({1, 1}) == 1 && updates < 100) {
        frames.Update();
        ++updates;
    }
    // From (425, 300) to (212, 84): 216 pixels down the longer axis, 18 per update.
    EXPECT_EQ(updates, 12);
    EXPECT_EQ(frames.FramePosX({1, 1}), kBoardLeft - 3);
    EXPECT_EQ(frames.FramePosY({1, 1}), kBoardTop - 6);
    frames.FlyOut();
    while (frames.FrameState({1, 1}) == 3 && updates < 200) {
        frames.Update();
        ++updates;
    }
    // After FlyOut it ends in state 4 and still counts as a frame.
    EXPECT_EQ(frames.FrameState({1, 1}), 4);
    EXPECT_EQ(frames.FrameCount(), 1);
    // Hidden, it stands still: paused, nothing moves.
    frames.FlyIn();
    frames.Visible = false;
    for (int i = 0; i < 50; ++i) frames.Update();
    // FlyIn put it back at its start, x = 425; hidden, fifty updates leave it in state 1 there.
    EXPECT_EQ(frames.FrameState({1, 1}), 1);
    EXPECT_EQ(frames.FramePosX({1, 1}), 425);
}

TEST_F(LockerFrames, ATwentyFirstFallTakesOverTheOldest)
{
    // Twenty-one falls with twenty slots: fall i starts from column 1 + i % 10 and row 1 + i / 10,
    // so the last, i = 20, comes from (1, 3).
    for (int i = 0; i < 21; ++i) fall.StartFrameFall(TPoint{1 + i % 10, 1 + i / 10});
    EXPECT_EQ(fall.ActiveFalls(), 20);
    EXPECT_EQ(fall.Fall(1).X, kBoardLeft + 10);
    // The 21st fall took slot 1, which held the oldest.
    EXPECT_EQ(fall.Fall(1).Y, kBoardTop + 46 * 2 + 40);   // the 21st, from tile (1, 3)
}

}  // namespace
