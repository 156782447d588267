// Help for a stuck player: the hint search and its display, and the report of a board
// without any move.
#include "board/GameBoardClass.h"
#include "engine/GameRandom.h"
#include "support/Headless.h"
#include "support/PipelineDriver.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

void putFruit(TBoardData& data, TPoint at, std::uint8_t content)
{
    data.At(at).Kind = okFruit;
    data.At(at).Content = content;
}

class Hints : public ::testing::Test {
protected:
    Hints()
    {
        FruitKindCount = 5;
        RandomSeed(12);
        board.Left = kBoardLeft;
        board.Top = kBoardTop;
        board.ResetForLevel();
        board.OnNoMoreMoves = [this](TGameBoard&) { ++stuckReports; };
    }
    ~Hints() override
    {
        FruitKindCount = 5;
        SetRandomScript(nullptr);
    }

    // The search starts after `start`.
    void startAt(TPoint start)
    {
        std::vector<int> rolls = {start.X - 1, start.Y - 1};
        SetRandomScript([rolls, next = std::size_t{0}](int) mutable { return next < rolls.size() ? rolls[next++] : 0; });
    }

    THeadless h;
    TGameBoard board{h.Images};
    TPipelineDriver driver{board};
    int stuckReports = 0;
};

TEST_F(Hints, TheSearchRunsAlongTheRowsFromItsRandomStartAndWraps)
{
    // The same one-move pattern in row 2 and in row 8: the fourth fruit belongs third.
    TBoardData data = BoardWithoutMove();
    for (const int row : {2, 8})
        for (int x = 1; x <= 4; ++x) putFruit(data, {x, row}, x == 3 ? 2 : 1);
    board.LoadBoard(data);
    struct Case {
        TPoint start;
        TPoint first;
    };
    const Case cases[] = {{{5, 5}, {4, 8}}, {{5, 9}, {4, 2}}, {{10, 10}, {4, 2}}, {{4, 2}, {4, 8}}, {{3, 2}, {4, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "start " << c.start.X << "," << c.start.Y);
        startAt(c.start);
        TPoint a, b;
        ASSERT_TRUE(board.FindHint(a, b));
        EXPECT_EQ(a, c.first);
        EXPECT_EQ(b, (TPoint{c.first.X - 1, c.first.Y}));
    }
}

TEST_F(Hints, APairNeverHoldsAWebASpecialOrABusyTile)
{
    // The fruit of colour 1 at (3, 5) makes a column of three on either side; the left side is
    // tried first.
    struct Case {
        const char* name;
        int leftWeb, rightWeb;
        std::uint8_t leftContent;
        bool leftBusy;
        TPoint expected;   // (0, 0): the start tile gives no hint
    };
    const Case cases[] = {
        {"left first", 0, 0, 3, false, {2, 5}},
        {"a web on the left", 1, 0, 3, false, {4, 5}},
        {"a hammer on the left", 0, 0, kHammer, false, {4, 5}},
        {"a blaster on the left", 0, 0, kFruitBlaster, false, {4, 5}},
        {"a busy tile on the left", 0, 0, 3, true, {4, 5}},
        {"webs on both sides", 1, 1, 3, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TBoardData data = BoardWithoutMove();
        for (const TPoint p : {TPoint{3, 5}, TPoint{2, 4}, TPoint{2, 6}, TPoint{4, 4}, TPoint{4, 6}}) putFruit(data, p, 1);
        putFruit(data, {2, 5}, c.leftContent);
        putFruit(data, {4, 5}, 3);
        data.At(2, 5).Web = static_cast<std::uint8_t>(c.leftWeb);
        data.At(4, 5).Web = static_cast<std::uint8_t>(c.rightWeb);
        // The neighbours above the pair's column would give hints of their own: keep them out.
        data.At(2, 4).Web = data.At(2, 6).Web = data.At(4, 4).Web = data.At(4, 6).Web = 1;
        if (c.leftBusy) putFruit(data, {1, 5}, 4);
        board.LoadBoard(data);
        if (c.leftBusy) {
            // Swapped with its other neighbour, a swap that does not end here.
            driver.SetEffectDelay(1000, 1000);
            board.ClickTile({2, 5});
            board.ClickTile({1, 5});
            ASSERT_EQ(board.TileStateAt({2, 5}), kTileSwapping);
        }
        startAt({2, 5});   // the search begins at (3, 5)
        TPoint a, b;
        const bool found = board.FindHint(a, b);
        if (c.expected == TPoint{}) {
            EXPECT_TRUE(!found || !(a == TPoint{3, 5}));
        } else {
            ASSERT_TRUE(found);
            EXPECT_EQ(a, (TPoint{3, 5}));
            EXPECT_EQ(b, c.expected);
        }
    }
}

TEST_F(Hints, AfterTwelveQuietSecondsAHintWobblesForTwoAndAHalf)
{
    TBoardData data = BoardWithoutMove();
    for (int x = 1; x <= 4; ++x) putFruit(data, {x, 2}, x == 3 ? 2 : 1);
    board.LoadBoard(data);
    driver.Frames(399);
    EXPECT_FALSE(board.HintShowing());
    driver.Frame();   // 12 s
    ASSERT_TRUE(board.HintShowing());
    EXPECT_EQ(board.HintPos1(), (TPoint{4, 2}));
    EXPECT_EQ(board.HintPos2(), (TPoint{3, 2}));
    EXPECT_EQ(board.HintWobble(), 1);
    driver.Frames(7);
    EXPECT_EQ(board.HintWobble(), 8);
    driver.Frame();
    EXPECT_EQ(board.HintWobble(), 7);
    driver.Frames(74);
    EXPECT_TRUE(board.HintShowing());
    driver.Frame();   // 2.5 s of showing
    EXPECT_FALSE(board.HintShowing());

    // The next one comes twelve seconds after the last showed; a click on any tile stops it at once.
    driver.Frames(316);
    EXPECT_FALSE(board.HintShowing());
    driver.Frame();
    ASSERT_TRUE(board.HintShowing());
    board.ClickTile({7, 7});
    EXPECT_FALSE(board.HintShowing());
    EXPECT_EQ(board.HintTimer(), 0);
}

TEST_F(Hints, AStuckBoardIsReportedOneSecondAfterItCameToRestAndOnlyOnce)
{
    // The tile at (1, 10) stands alone: whatever falls into its slot, no move appears.
    TBoardData data = BoardWithoutMove();
    for (int y = 1; y <= 9; ++y) data.At(1, y).Kind = okUnused;
    data.At(2, 10).Kind = okUnused;
    board.LoadBoard(data);
    board.RemoveTile({1, 10});
    driver.Frames(5);   // the slot refills itself and the board rests from here
    ASSERT_TRUE(board.AtRest() || board.PostDropPending());
    driver.Frames(33);
    EXPECT_EQ(stuckReports, 0);
    driver.Frame();   // 1020 ms at rest
    EXPECT_EQ(stuckReports, 1);
    driver.Frames(300);
    EXPECT_EQ(stuckReports, 1);
    // A shuffle resets the report.
    board.ResetHintTimers();
    driver.Frames(34);
    EXPECT_EQ(stuckReports, 2);
}

TEST_F(Hints, OnlyABoardAtRestWithNoGroupAndNoMoveIsStuck)
{
    struct Case {
        const char* name;
        int special;               // put at (5, 5) on an open tile, or -1 for none
        bool eatenRow;             // a row that would move but for worms
        bool lockerGroup;          // a group no check took yet
        bool busy;                 // a tile still opening
        bool stuck;
    };
    const Case cases[] = {
        {"nothing to do", -1, false, false, false, true},
        {"a hammer is a move", kHammer, false, false, false, false},
        {"a blaster is a move", kFruitBlaster, false, false, false, false},
        {"a uni bubble is not", kUniFruit, false, false, false, true},
        {"eaten fruits make no group", -1, true, false, false, true},
        {"a group waiting for its check", -1, false, true, false, false},
        {"a tile still busy", -1, false, false, true, false},
    };
    driver.SetEffectDelay(1000, 1000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TBoardData data = BoardWithoutMove();
        if (c.special >= 0) putFruit(data, {5, 5}, static_cast<std::uint8_t>(c.special));
        if (c.eatenRow)
            for (int x = 1; x <= 4; ++x) {
                putFruit(data, {x, 2}, x == 3 ? 2 : 1);
                data.At(x, 2).WormState = x == 3 ? 0 : 2;
            }
        if (c.lockerGroup) data.At(2, 1).LockerStyle = data.At(1, 2).LockerStyle = data.At(1, 1).LockerStyle;
        board.LoadBoard(data);
        if (c.busy) board.OpenOneLocker({8, 8});
        stuckReports = 0;
        board.ResetHintTimers();
        board.NoMoreMovesCheck();
        EXPECT_EQ(stuckReports, c.stuck ? 1 : 0);
    }
}

}  // namespace
