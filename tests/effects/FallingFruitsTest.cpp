// Removed fruits falling to the ground line: which fall, and that every landing is reported.
#include "effects/FallingFruitsClass.h"
#include "engine/GameRandom.h"
#include "support/Headless.h"
#include "support/PipelineDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// One ground hit: the fruit's colour and the column it landed in.
struct THit {
    int Colour, Column;
};

class FallingFruits : public ::testing::Test {
protected:
    FallingFruits()
    {
        // Seeding in the constructor makes each test's jumps and landing frames repeatable.
        RandomSeed(5);
        falling.OnGroundHit = [this](TFallingFruits&, int colour, int column) { hits.push_back({colour, column}); };
    }
    void run(int frames)
    {
        for (int i = 0; i < frames; ++i) falling.ProcessFrame();
    }
    THeadless h;
    TFallingFruits falling{h.Images};
    std::vector<THit> hits;
};

TEST_F(FallingFruits, EachOrdinaryFruitLandsOnceWithItsColourAndColumn)
{
    // Three F2 fruits in row 3, columns 2 to 4; the mask leaves column 1 out.
    falling.StartFalling(BoardFromAscii({"", "", "-- F2 F2 F2"}), MaskFromAscii({"", "", "- X X X"}), 0);
    run(100);
    ASSERT_EQ(hits.size(), 3u);
    // Each lands when its own jump brings it down.
    std::sort(hits.begin(), hits.end(), [](const THit& a, const THit& b) { return a.Column < b.Column; });
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(hits[i].Colour, 2);
        EXPECT_EQ(hits[i].Column, static_cast<int>(i) + 2);
    }
    EXPECT_EQ(falling.InFlight(), 0);
}

TEST_F(FallingFruits, BombsAndSpecialsStayBehind)
{
    TBoardData board = BoardFromAscii({"B1 F1 F1 F1 F1 F1 F1"});
    board.At(2, 1).Content = kHammer;
    board.At(3, 1).Content = kUniFruit;
    board.At(4, 1).Content = kFruitBlaster;
    board.At(5, 1).Content = kMagicKey;
    board.At(6, 1).Content = kFlower;
    falling.StartFalling(board, MaskFromAscii({"X X X X X X X"}), 1);
    // Of the seven masked tiles, the bomb, the hammer, the uni fruit, the blaster and the magic
    // key stay behind.
    EXPECT_EQ(falling.InFlight(), 2);   // the flower and the plain fruit
    // Mode returns the last argument given to StartFalling, here 1.
    EXPECT_EQ(falling.Mode(), 1);
}

TEST_F(FallingFruits, SixtyFruitsAtOnceGiveSixtyLandings)
{
    // A full table once overwrote fruits still in the air, and their landings were lost.
    TSimpleObjectArray sixty;
    for (int i = 0; i < 60; ++i) sixty.Cells[static_cast<std::size_t>(i)] = true;
    const TBoardData board = BoardFromAscii({});
    // The board is empty, but every masked cell still starts a fruit.
    falling.StartFalling(board, sixty, 1);
    EXPECT_EQ(falling.InFlight(), 60);
    run(3);
    // A second sixty start three frames later, while the first sixty are still in the air; 120
    // landings show that none of the first was dropped.
    falling.StartFalling(board, sixty, 0);
    run(200);
    EXPECT_EQ(hits.size(), 120u);
    EXPECT_EQ(falling.InFlight(), 0);
}

TEST_F(FallingFruits, AnAbsorbedFruitFadesInFourFrames)
{
    // The monster check reports every fruit as hit and absorbed, so none reaches the ground.
    falling.OnMonsterHitCheck = [](const void*, TPoint, bool& hitting, bool& absorbing) { hitting = absorbing = true; };
    falling.StartFalling(BoardFromAscii({"F1"}), MaskFromAscii({"X"}), 0);
    // Still in flight after three frames and gone after the fourth, without a ground hit.
    run(3);
    EXPECT_EQ(falling.InFlight(), 1);
    run(1);
    EXPECT_EQ(falling.InFlight(), 0);
    EXPECT_TRUE(hits.empty());
}

TEST_F(FallingFruits, HiddenNothingMoves)
{
    falling.StartFalling(BoardFromAscii({"F1"}), MaskFromAscii({"X"}), 0);
    falling.Visible = false;
    // Hidden for 200 frames, the fruit neither lands nor leaves flight.
    run(200);
    EXPECT_TRUE(hits.empty());
    EXPECT_EQ(falling.InFlight(), 1);
}

}  // namespace
