// Many seeded games of random clicks and drags against stand-in effects of random length,
// with specials on and set off, stuck boards shuffled, and webs, worms and restores coming
// through the board's services as the enemies and the fairy would ask for them; after every
// frame, what must always hold on the board is checked.
#include "board/GameBoardClass.h"
#include "engine/OmegaImageList.h"
#include "platform/InputCodes.h"
#include "support/Headless.h"
#include "support/SoakSeed.h"
#include "support/PipelineDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int kSeeds = 200;
constexpr int kChunks = 8;   // run side by side by CTest
constexpr int kPlayFrames = 3000;
constexpr int kSpell = 600;        // frames of play and a quiet spell, over and over
constexpr int kPlaySpell = 450;
constexpr int kRestBound = 1500;   // frames within which a board left alone must come to rest
constexpr int kFairyDelay = 40;    // frames the stand-in fairy takes to restore a fruit

// Why the board broke, or empty.
std::string violation(const TGameBoard& board, const TPipelineDriver& driver, int slots)
{
    int liveSlots = 0;
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y) {
            const TTileObject& tile = board.Board().At(x, y);
            const std::uint8_t state = board.TileStateAt({x, y});
            const std::string at = " at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
            const bool piece = tile.Kind == okLocker || tile.Kind == okFruit;
            if (tile.Kind > okUnused) return "bad kind" + at;
            if ((tile.Kind == okUnused) != (state == kTileStopper)) return "unused tile and stopper state differ" + at;
            if (tile.Kind == okTempBlank && state != kTileDropping) return "empty slot not waiting to be filled" + at;
            if (piece) {
                const bool fruitColour = tile.Content >= 1 && tile.Content <= FruitKindCount;
                const bool special = tile.Content == kUniFruit || (tile.Content >= kHammer && tile.Content <= kAerosol);
                if (!fruitColour && !special) return "invalid content " + std::to_string(tile.Content) + at;
                if (tile.LockerStyle < 1 || tile.LockerStyle > 3) return "invalid locker style" + at;
                if (tile.Content == kFruitBlaster && (tile.BlasterColor < 1 || tile.BlasterColor > FruitKindCount))
                    return "blaster of no colour in play" + at;
            }
            if (tile.Web != 0 && tile.Kind == okTempBlank) return "web on an empty slot" + at;
            if (tile.WormState != 0 && tile.Kind != okFruit) return "worm outside a fruit" + at;
            if (board.RegenState({x, y}) != 0 && tile.WormState != 2) return "regrowth of a fruit not eaten" + at;
            if (tile.DropOffset < 0 || tile.DropOffset >= kTilePixels) return "drop offset out of range" + at;
            // Every state but idle, falling and stopper belongs to an effect under way.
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
    return driver.EffectsIdle() && board.AtRest() && !board.AnyUniPopping() && !board.WaveActive() &&
           !driver.ShufflePending();
}

class BoardSoak : public ::testing::TestWithParam<int> {
protected:
    THeadless h;
};

TEST_P(BoardSoak, RandomPlayKeepsTheBoardSoundAndComesToRest)
{
    int shuffles = 0, hammers = 0, blasts = 0, bombs = 0, eaten = 0, restored = 0;
    for (int seed = GetParam(); seed < kSeeds; seed += kChunks) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        TSoakSeed game(seed);
        const auto roll = [&](int n) { return game.Roll(n); };

        TGameBoard board(h.Images);
        board.Left = kBoardLeft;
        board.Top = kBoardTop;
        board.OneUniFruitEveryProb = board.OneMultiBubbleEveryProb = 12;
        board.OneHammerEveryProb = board.OneFruitBombEveryProb = 12;
        TPipelineDriver driver(board);
        driver.SetEffectDelay(1, 20);
        driver.SeedDelays(static_cast<std::uint64_t>(seed));
        board.OnHammerAdded = [&](TGameBoard&) { ++hammers; };
        board.OnMultiBubbleClicked = [&, inner = board.OnMultiBubbleClicked](TGameBoard& b, TPoint p, int c) {
            ++blasts;
            inner(b, p, c);
        };
        board.OnExplossionEffectRequest = [&](TGameBoard&, TPoint) { ++bombs; };
        // The stand-in fairy restores an eaten fruit a while after she is called.
        std::vector<std::pair<int, TPoint>> restores;
        int frame = 0;
        board.OnFruitRestoreEffectRequest = [&](TGameBoard&, TPoint p) { restores.push_back({frame + kFairyDelay, p}); };

        // A level: holes, lockers and open fruits, a few webs.
        int slots = 0;
        const TBoardData level = game.RandomLevel(slots);
        board.ResetForLevel();
        board.LoadBoard(level);
        board.RandomizeContents();
        board.LockerCheck();
        board.FruitGroupCheck();

        const auto centre = [](TPoint t) { return TPoint{kBoardLeft + 46 * (t.X - 1) + 23, kBoardTop + 46 * (t.Y - 1) + 23}; };
        TPoint dragFrom;
        bool stuckThisSpell = false;
        for (frame = 0; frame < kPlayFrames; ++frame) {
            if (dragFrom.X != 0) {
                // Finish a drag onto a neighbour (or off the board at the edge).
                const int dir = roll(4);
                driver.MoveTo({dragFrom.X + (dir == 0) - (dir == 1), dragFrom.Y + (dir == 2) - (dir == 3)});
                driver.Release();
                dragFrom = {};
            } else if (frame % kSpell >= kPlaySpell) {
                // A quiet spell: hints show, and now and then a board at rest is made stuck.
                if (!stuckThisSpell && atRest(board, driver)) {
                    stuckThisSpell = true;
                    if (roll(2) == 0) board.LoadBoard(StuckBoard(board.Board()));
                }
            } else if (roll(3) == 0) {
                stuckThisSpell = false;
                const TPoint tile{roll(10) + 1, roll(10) + 1};
                const int action = roll(20);
                if (action < 8) {
                    // A player looking for a move takes the hint's pair, or a special.
                    driver.PlayMove();
                } else if (action < 12) {
                    driver.Click(tile);   // a special there goes off
                } else if (action < 15) {
                    driver.Press(tile);
                    dragFrom = tile;
                } else if (action < 16) {
                    if (!driver.BoardEffectsBusy()) board.MouseDown(roll(800), roll(600), roll(3));
                } else if (action < 17) {
                    if (board.CanHoldWeb(tile) && board.CountWebs() < 8) board.PutWeb(tile);
                } else if (action < 18) {
                    if (board.CanBeEaten(tile) && board.CountBeingEaten() + board.CountEaten() < 4) {
                        board.StartEating(tile);
                        ++eaten;
                    }
                } else if (action < 19) {
                    board.RemoveWeb(tile);   // the broom
                } else {
                    const TPoint at = centre(tile);
                    board.BanWormsInRect(TRect{at.X - 40, at.Y - 40, at.X + 40, at.Y + 40});   // the aerosol
                }
            }
            for (std::size_t i = 0; i < restores.size();)
                if (restores[i].first <= frame) {
                    const TPoint p = restores[i].second;
                    restores.erase(restores.begin() + static_cast<std::ptrdiff_t>(i));
                    restored += board.RegenState(p) != 0 && board.Board().At(p).WormState == 2 ? 1 : 0;
                    board.RestoreFruit(p);
                } else {
                    ++i;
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
        shuffles += driver.Shuffles;
    }
    // The soak reaches what it is meant to reach.
    EXPECT_GT(shuffles, 0);
    EXPECT_GT(hammers, 0);
    EXPECT_GT(blasts, 0);
    EXPECT_GT(bombs, 0);
    EXPECT_GT(eaten, 0);
    EXPECT_GT(restored, 0);
}

INSTANTIATE_TEST_SUITE_P(Chunks, BoardSoak, ::testing::Range(0, kChunks));

}  // namespace
