// Many seeded games of random clicks and drags against stand-in effects of random length,
// checking after every frame what must always hold on the board.
#include "board/GameBoardClass.h"
#include "platform/InputCodes.h"
#include "support/Headless.h"
#include "support/SoakSeed.h"
#include "support/PipelineDriver.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kSeeds = 200;
constexpr int kChunks = 8;   // run side by side by CTest
constexpr int kPlayFrames = 3000;
constexpr int kRestBound = 1500;   // frames within which a board left alone must come to rest

// Why the board broke, or empty.
std::string violation(const TGameBoard& board, const TPipelineDriver& driver, int slots)
{
    int liveSlots = 0;
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y) {
            const TTileObject& tile = board.Board().At(x, y);
            const std::uint8_t state = board.TileStateAt({x, y});
            const std::string at = " at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
            if (tile.Kind > okUnused) return "bad kind" + at;
            if ((tile.Kind == okUnused) != (state == kTileStopper)) return "unused tile and stopper state differ" + at;
            if (tile.Kind == okTempBlank && state != kTileDropping) return "empty slot not waiting to be filled" + at;
            if (tile.Kind == okLocker || tile.Kind == okFruit) {
                const bool fruitColour = tile.Content >= 1 && tile.Content <= FruitKindCount;
                const bool special = tile.Content == kUniFruit || (tile.Content >= kHammer && tile.Content <= kAerosol);
                if (!fruitColour && !special) return "invalid content " + std::to_string(tile.Content) + at;
                if (tile.LockerStyle < 1 || tile.LockerStyle > 3) return "invalid locker style" + at;
            }
            if (tile.DropOffset < 0 || tile.DropOffset >= kTilePixels) return "drop offset out of range" + at;
            if (driver.EffectsIdle() && state != kTileIdle && state != kTileDropping && state != kTileStopper)
                return "tile busy with no effect running" + at;
            liveSlots += tile.Kind == okUnused ? 0 : 1;
        }
    if (liveSlots != slots) return "board slots not conserved";
    if (driver.LostTiles != 0) return "an effect lost its tile to something else";
    return {};
}

bool atRest(const TGameBoard& board, const TPipelineDriver& driver)
{
    if (!driver.EffectsIdle() || board.PostDropPending()) return false;
    for (const std::uint8_t s : board.TileState())
        if (!IsAtRest(s)) return false;
    return true;
}

class BoardSoak : public ::testing::TestWithParam<int> {
protected:
    THeadless h;
};

TEST_P(BoardSoak, RandomPlayKeepsTheBoardSoundAndComesToRest)
{
    for (int seed = GetParam(); seed < kSeeds; seed += kChunks) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        TSoakSeed game(seed);
        const auto roll = [&](int n) { return game.Roll(n); };

        TGameBoard board(h.Images);
        board.Left = kBoardLeft;
        board.Top = kBoardTop;
        TPipelineDriver driver(board);
        driver.SetEffectDelay(1, 20);
        driver.SeedDelays(static_cast<std::uint64_t>(seed));

        // A level: holes, lockers and open fruits, a few webs.
        int slots = 0;
        const TBoardData level = game.RandomLevel(slots);
        board.ResetForLevel();
        board.LoadBoard(level);
        board.RandomizeContents();
        board.LockerCheck();
        board.FruitGroupCheck();

        TPoint dragFrom;
        int misses = 0;
        for (int frame = 0; frame < kPlayFrames; ++frame) {
            if (dragFrom.X != 0) {
                // Finish a drag onto a neighbour (or off the board at the edge).
                const int dir = roll(4);
                const TPoint to{dragFrom.X + (dir == 0) - (dir == 1), dragFrom.Y + (dir == 2) - (dir == 3)};
                board.MouseMove(kBoardLeft + 46 * (to.X - 1) + 23, kBoardTop + 46 * (to.Y - 1) + 23);
                if (board.Dragging())
                    board.MouseDown(kBoardLeft + 46 * (to.X - 1) + 23, kBoardTop + 46 * (to.Y - 1) + 23, kMouseLeft);
                driver.Release();
                dragFrom = {};
            } else if (roll(3) == 0) {
                const TPoint tile{roll(10) + 1, roll(10) + 1};
                const int action = roll(10);
                if (action < 4) {
                    // A player looking for a move: a few neighbouring pairs are tried, the
                    // first that would make a group is swapped.
                    bool found = false;
                    for (int attempt = 0; attempt < 20 && !found; ++attempt) {
                        const TPoint a{roll(10) + 1, roll(10) + 1};
                        const TPoint b = roll(2) ? TPoint{a.X + 1, a.Y} : TPoint{a.X, a.Y + 1};
                        if (!IsOnBoard(b) || board.Board().At(a).Kind != board.Board().At(b).Kind) continue;
                        if (board.IsTileWebbed(a) || board.IsTileWebbed(b)) continue;
                        TBoardData swapped = board.Board();
                        std::swap(swapped.At(a), swapped.At(b));
                        if (!board.HasAnyGroup(swapped)) continue;
                        board.MouseDown(0, 0, kMouseRight);
                        driver.Click(a);
                        driver.Click(b);
                        found = true;
                    }
                    // A stuck board at rest is dealt again, as the shuffle would.
                    misses = found || !atRest(board, driver) ? 0 : misses + 1;
                    if (misses == 10) {
                        board.LoadBoard(level);
                        board.RandomizeContents();
                        board.LockerCheck();
                        board.FruitGroupCheck();
                        misses = 0;
                    }
                } else if (action < 6) {
                    driver.Click(tile);
                } else if (action < 9) {
                    driver.Press(tile);
                    dragFrom = tile;
                } else {
                    board.MouseDown(roll(800), roll(600), roll(3));
                }
            }
            driver.Frame();
            const std::string broken = violation(board, driver, slots);
            ASSERT_TRUE(broken.empty()) << broken << " in frame " << frame;
        }

        int waited = 0;
        while (!atRest(board, driver) && waited < kRestBound) {
            driver.Frame();
            ++waited;
            const std::string broken = violation(board, driver, slots);
            ASSERT_TRUE(broken.empty()) << broken << " while settling";
        }
        EXPECT_TRUE(atRest(board, driver)) << "still moving " << kRestBound << " frames after the last click";
    }
}

INSTANTIATE_TEST_SUITE_P(Chunks, BoardSoak, ::testing::Range(0, kChunks));

}  // namespace
