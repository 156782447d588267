// Seeded games of random clicks and drags on the real pipeline: the board's requests start
// the real effects and the controller's handlers call the board back. Specials come and are
// set off, stuck boards go through the real shuffle, and webs, worms and restores come
// through the board's services as the enemies and the fairy would ask for them. After every
// frame the board must be sound, and every tile handed to an effect must come back exactly once.
#include "engine/OmegaImageList.h"
#include "platform/InputCodes.h"
#include "controller/LevelBoard.h"
#include "sandbox/SandboxBoard.h"
#include "support/Headless.h"
#include "support/PipelineDriver.h"
#include "support/SoakSeed.h"
#include "support/TileLedger.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

constexpr int kSeeds = 200;
constexpr int kChunks = 8;   // run side by side by CTest
constexpr int kPlayFrames = 3000;
constexpr int kSpell = 600;        // frames of play and a quiet spell, over and over
constexpr int kPlaySpell = 450;
constexpr int kRestBound = 1500;
constexpr int kFairyDelay = 40;   // frames the stand-in fairy takes to restore a fruit

class PipelineSoak : public ::testing::TestWithParam<int> {
protected:
    THeadless h;
};

TEST_P(PipelineSoak, RandomPlayKeepsEveryTileAccountedForAndComesToRest)
{
    int shuffles = 0;
    for (int seed = GetParam(); seed < kSeeds; seed += kChunks) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        TSoakSeed game(seed);
        const auto roll = [&](int n) { return game.Roll(n); };

        TLevelBoard rig(h.Images, TPlaySound());
        TSandboxBoard dev(rig);   // frequent specials, and auto-play's moves
        TTileLedger ledger(rig);
        int landed = 0;
        int fallen = 0;
        const auto groundHit = rig.Falling.OnGroundHit;
        rig.Falling.OnGroundHit = [&](TFallingFruits& s, int colour, int column) {
            ++landed;
            groundHit(s, colour, column);
        };
        const auto cleared = rig.Grouped.OnGroupingEffectComplete;
        rig.Grouped.OnGroupingEffectComplete = [&](TGroupedFruitsEffect& s, TBoardData data, TSimpleObjectArray tile) {
            ++fallen;
            cleared(s, data, tile);
        };
        const auto blown = rig.Board.OnFallingFruitsEffectRequest;
        rig.Board.OnFallingFruitsEffectRequest = [&](TGameBoard& b, TBoardData data, TSimpleObjectArray tiles) {
            fallen += tiles.Count();
            blown(b, data, tiles);
        };
        const auto shuffled = rig.ShuffleAway.OnFinished;
        rig.ShuffleAway.OnFinished = [&](TShuffleAwayEffect& s, TBoardData data) {
            ++shuffles;
            shuffled(s, data);
        };

        // A level: holes, lockers and open fruits, a few webs, flowers and tools.
        int slots = 0;
        const TBoardData level = game.RandomLevel(slots);
        const auto deal = [&] {
            rig.Board.LoadBoard(level);
            rig.Board.RandomizeContents();
            // A few collectables, which leave at the next fruit check.
            for (int i = 0; i < 3; ++i) {
                const TPoint p{roll(10) + 1, roll(10) + 1};
                TTileObject tile = rig.Board.Board().At(p);
                if (tile.Kind != okFruit) continue;
                TBoardData withSpecial = rig.Board.Board();
                withSpecial.At(p).Content = static_cast<std::uint8_t>(i == 0 ? kFlower : kMagicKey + roll(3));
                rig.Board.LoadBoard(withSpecial);
            }
            rig.Board.LockerCheck();
            rig.Board.FruitGroupCheck();
        };
        rig.Board.ResetForLevel();
        deal();

        // The stand-in fairy restores an eaten fruit a while after she is called.
        std::vector<std::pair<int, TPoint>> restores;
        int frame = 0;
        rig.Board.OnFruitRestoreEffectRequest = [&](TGameBoard&, TPoint p) { restores.push_back({frame + kFairyDelay, p}); };

        TPoint dragFrom;
        bool stuckThisSpell = false;
        const auto centre = [](TPoint t) { return TPoint{kBoardLeft + 46 * (t.X - 1) + 23, kBoardTop + 46 * (t.Y - 1) + 23}; };
        for (frame = 0; frame < kPlayFrames; ++frame) {
            if (dragFrom.X != 0) {
                const int dir = roll(4);
                rig.Input.DragTo({dragFrom.X + (dir == 0) - (dir == 1), dragFrom.Y + (dir == 2) - (dir == 3)});
                rig.MouseUp(kMouseLeft);
                dragFrom = {};
            } else if (frame % kSpell >= kPlaySpell) {
                // A quiet spell: hints show, and now and then a board at rest is made stuck.
                if (!stuckThisSpell && PipelineAtRest(rig)) {
                    stuckThisSpell = true;
                    if (roll(2) == 0) rig.Board.LoadBoard(StuckBoard(rig.Board.Board()));
                }
            } else if (roll(3) == 0) {
                stuckThisSpell = false;
                const TPoint tile{roll(10) + 1, roll(10) + 1};
                TGameBoard& board = rig.Board;
                const int action = roll(20);
                if (action < 9) {
                    dev.AutoMove();   // the hint's pair, or now and then a special
                } else if (action < 12) {
                    rig.ClickTile(tile);
                } else if (action < 15) {
                    rig.Input.Press(tile, kMouseLeft);
                    dragFrom = tile;
                } else if (action < 16) {
                    const int x = roll(800), y = roll(600), button = roll(3);
                    rig.MouseDown(x, y, button);
                    rig.MouseUp(button);
                } else if (action < 17) {
                    if (board.CanHoldWeb(tile) && board.CountWebs() < 8) board.PutWeb(tile);
                } else if (action < 18) {
                    if (board.CanBeEaten(tile) && board.CountBeingEaten() + board.CountEaten() < 4) board.StartEating(tile);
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
                    rig.Board.RestoreFruit(p);
                } else {
                    ++i;
                }
            rig.Frame();
            const std::string broken = BoardViolation(rig, ledger, slots);
            ASSERT_TRUE(broken.empty()) << broken << " in frame " << frame;
        }

        int waited = 0;
        while ((!PipelineAtRest(rig) || rig.Falling.InFlight() != 0) && waited < kRestBound) {
            rig.Frame();
            ++waited;
            const std::string broken = BoardViolation(rig, ledger, slots);
            ASSERT_TRUE(broken.empty()) << broken << " while settling";
        }
        EXPECT_TRUE(PipelineAtRest(rig)) << "still moving " << kRestBound << " frames after the last click";
        EXPECT_TRUE(ledger.Empty());
        for (const std::uint8_t s : rig.Board.TileState()) EXPECT_TRUE(s == kTileIdle || s == kTileStopper);
        // Every fruit handed to the falling fruits lands, except the few that stay (specials).
        EXPECT_LE(landed, fallen);
        EXPECT_GT(landed, 0);
    }
    EXPECT_GT(shuffles, 0);
}

INSTANTIATE_TEST_SUITE_P(Chunks, PipelineSoak, ::testing::Range(0, kChunks));

}  // namespace
