// The level board's pulse and the controller's gate on its clicks.
#include "controller/LevelBoard.h"
#include "platform/InputCodes.h"
#include "support/Headless.h"
#include "support/PipelineDriver.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class LevelBoard : public ::testing::Test {
protected:
    LevelBoard()
    {
        FruitKindCount = 6;
        rig.Board.OneUniFruitEveryProb = rig.Board.OneMultiBubbleEveryProb = 0;
        rig.Board.OneHammerEveryProb = rig.Board.OneFruitBombEveryProb = 0;
        rig.Board.LoadBoard(BoardFromAscii({}));
        const auto swap = rig.Board.OnSwapEffectRequest;
        rig.Board.OnSwapEffectRequest = [this, swap](TGameBoard& b, TSwappedObjectsData data, bool match) {
            ++swaps;
            swap(b, data, match);
        };
    }
    ~LevelBoard() override { FruitKindCount = 5; }

    THeadless h;
    TLevelBoard rig{h.Images, TPlaySound()};
    int swaps = 0;
};

TEST_F(LevelBoard, ThePulseStepsOncePerFrameThroughSixTilesAndWraps)
{
    // Three frames a tile, tile 0 already showing before the first; the loop wraps on its
    // last step, so the last tile shows for two.
    EXPECT_EQ(rig.PulseFrame(), 0);
    const std::vector<int> expected = {0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5,
                                       0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5};
    std::vector<int> seen;
    for (std::size_t frame = 0; frame < expected.size(); ++frame) {
        rig.Frame();
        seen.push_back(rig.PulseFrame());
    }
    EXPECT_EQ(seen, expected);
}

TEST_F(LevelBoard, TheControllersGateHoldsBackClicksDragsAndMoves)
{
    bool open = false;
    rig.ClicksGate = [&open] { return open; };
    EXPECT_FALSE(rig.ClicksAllowed());
    rig.ClickTile({4, 4});
    EXPECT_FALSE(rig.Board.SelectionShown());
    EXPECT_FALSE(rig.PlayMove());

    // Pressed while open, dragged onto a neighbour after the gate closed: no swap.
    open = true;
    const TPoint at = TilePixel({4, 4}, rig.Board.Left, rig.Board.Top);
    rig.MouseDown(at.X + 20, at.Y + 20, kMouseLeft);
    open = false;
    rig.MouseMove(at.X + 20 + kTilePixels, at.Y + 20);
    rig.MouseUp(kMouseLeft);
    EXPECT_EQ(swaps, 0);

    open = true;
    rig.MouseDown(at.X + 20, at.Y + 20, kMouseLeft);
    rig.MouseMove(at.X + 20 + kTilePixels, at.Y + 20);
    rig.MouseUp(kMouseLeft);
    EXPECT_EQ(swaps, 1);
}

}  // namespace
