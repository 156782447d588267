// Seeded levels played on the real board, its pipeline and the level's helpers: random legal
// swaps and special clicks, the three tools picked up and used, the shuffle glass and Vevi
// clicked, with spiders, worms, a hunt now and then, and the fairy restoring eaten fruits.
// After every frame the board must be sound, every tile handed to an effect must come back
// once, tool counts stay 0..9, no more spiders than allowed are about, and webs lie only on
// lockers and fruits. At the end, with every effect idle, every tile rests.
#include "controller/LevelHelpers.h"
#include "engine/GameRandom.h"
#include "platform/InputCodes.h"
#include "controller/LevelBoard.h"
#include "sandbox/SandboxBoard.h"
#include "support/Headless.h"
#include "support/SoakSeed.h"
#include "support/TileLedger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

constexpr int kSeeds = 200;
constexpr int kChunks = 10;   // run side by side by CTest
constexpr int kPlayFrames = 3000;
constexpr int kRestBound = 1500;

// A pixel inside each tool's place on the wall, with the side panel at (0, 0).
constexpr TPoint kToolOnWall[] = {{40, 200}, {40, 250}, {50, 300}};
constexpr TPoint kGlass{60, 400};

TPoint centre(TPoint tile)
{
    return TPoint{kBoardLeft + 46 * (tile.X - 1) + 23, kBoardTop + 46 * (tile.Y - 1) + 23};
}

std::string helperViolation(const TLevelBoard& rig, TLevelHelperObjects& o)
{
    for (const TWallTool* tool : {static_cast<TWallTool*>(&o.Key), static_cast<TWallTool*>(&o.Broom),
                                  static_cast<TWallTool*>(&o.Aerosol)})
        if (tool->Count() < 0 || tool->Count() > 9) return "tool count " + std::to_string(tool->Count());
    const int maxSpiders = std::clamp(o.Spiders.MaxSpidersOnBoard, 0, TCrawlingSpiders::kRecords);
    if (o.Spiders.SpidersPresent() > maxSpiders)
        return std::to_string(o.Spiders.SpidersPresent()) + " spiders about, allowed " + std::to_string(maxSpiders);
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y) {
            const TTileObject& tile = rig.Board.Board().At(x, y);
            if (tile.Web != 0 && tile.Kind != okLocker && tile.Kind != okFruit)
                return "web on a tile of kind " + std::to_string(tile.Kind) + " at (" + std::to_string(x) + ", " +
                       std::to_string(y) + ")";
        }
    return {};
}

class LevelSoak : public ::testing::TestWithParam<int> {
protected:
    THeadless h;
};

TEST_P(LevelSoak, PlayWithToolsPestsFairyAndGlassKeepsTheBoardSound)
{
    int spidersHit = 0, wormsHit = 0, toolsUsed = 0, shuffles = 0, magics = 0, websSpun = 0;
    for (int seed = GetParam(); seed < kSeeds; seed += kChunks) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        TSoakSeed game(seed);
        const auto roll = [&](int n) { return game.Roll(n); };

        TLevelBoard rig(h.Images, TPlaySound());
        TSandboxBoard dev(rig);   // frequent specials, and auto-play's moves
        TTileLedger ledger(rig);
        TLevelHelperObjects o(h.Images);
        TLevelHelpers helpers(o, TLevelHelperParts{rig.Board, rig.Pipeline, rig.Stars, rig.Shine, rig.Blaster, rig.Dust});
        helpers.Connect();
        helpers.OnSpiderHit = [&] { ++spidersHit; };
        helpers.OnWormHit = [&] { ++wormsHit; };
        const auto groundHit = rig.Falling.OnGroundHit;
        rig.Falling.OnGroundHit = [&](TFallingFruits& s, int colour, int column) {
            groundHit(s, colour, column);
            helpers.FruitCounted();
        };
        std::string webFault;
        const auto putWeb = o.Spiders.OnPutWeb;
        o.Spiders.OnPutWeb = [&](TCrawlingSpiders& s, TPoint tile) {
            ++websSpun;
            putWeb(s, tile);
            const TTileObject& t = rig.Board.Board().At(tile);
            if (t.Web != 0 && IsSpecial(t) && webFault.empty()) webFault = "a spider webbed a special";
        };
        const auto magic = o.Fairy.OnMagicPerformed;
        o.Fairy.OnMagicPerformed = [&](TFairy& f, TPoint wand, TFairyMagicPurpose p, TPoint eaten, THintTilesPos hint) {
            ++magics;
            magic(f, wand, p, eaten, hint);
        };
        const auto shuffled = rig.ShuffleAway.OnFinished;
        rig.ShuffleAway.OnFinished = [&](TShuffleAwayEffect& s, TBoardData data) {
            ++shuffles;
            shuffled(s, data);
        };

        // The level: a spider hunt now and then, pests of every strength (more spiders than
        // records too), never-webbing and never-eating ones, a glass asking for 0 and more.
        const TGameObjective objective = roll(4) == 0 ? goSpiderHunt : (roll(6) == 0 ? goBeatMonster : goTargetFruits);
        helpers.PrepareLevel();
        helpers.SetObjective(objective);
        helpers.SetSpiders(TSpiderValues{5 + roll(30), 1 + roll(25), 1 + roll(6), roll(4)});
        helpers.SetWorms(TWormValues{5 + roll(30), 1 + roll(6), 1 + roll(6), roll(4)});
        helpers.SetShuffleFruits(roll(40));
        o.Spiders.MakeWebTime = 300 + 100 * roll(20);
        o.Spiders.MinKeepAddingInterval = 1000;
        o.Spiders.MaxKeepAddingInterval = 3000;
        o.Fairy.FlyingIdleTime = o.Fairy.SittingIdleTime = 1500 + 500 * roll(10);
        rig.Board.WormEatingTime = 1000 + 500 * roll(6);
        o.Key.SetCount(roll(10));
        o.Broom.SetCount(roll(10));
        o.Aerosol.SetCount(roll(10));
        helpers.ApplyToolAvailability(true);
        helpers.ShowFairyFor(1 + roll(5), objective);

        int slots = 0;
        TBoardData level = game.RandomLevel(slots);
        for (TTileObject& tile : level.Tiles) {
            if (tile.Kind == okLocker && roll(8) == 0) tile.Content = static_cast<std::uint8_t>(kMagicKey + roll(3));
            if (tile.Kind == okUnused) tile.Web = 0;   // a level's web lies on a locker or a fruit
        }
        dev.Deal(level);
        helpers.FillerFinished(objective);

        // One tool at a time: the board waits while a tool is in hand or at work.
        rig.ClicksGate = [&] { return !helpers.ToolBusy(); };
        const auto mouseDown = [&](int x, int y, int button) {
            const bool toolWasBusy = helpers.ToolBusy();
            helpers.MouseDown(x, y, button);
            if (toolWasBusy) return;
            rig.MouseDown(x, y, button);
            rig.MouseUp(button);
        };
        const auto mouseMove = [&](int x, int y) {
            int cursor = 0;
            helpers.MouseMove(x, y, cursor);
            rig.MouseMove(x, y);
        };
        for (int frame = 0; frame < kPlayFrames; ++frame) {
            if (roll(3) == 0) {
                const TPoint tile{roll(10) + 1, roll(10) + 1};
                const int action = roll(20);
                if (action < 7) {
                    dev.AutoMove();   // a legal swap or a special
                } else if (action < 9) {
                    mouseMove(centre(tile).X, centre(tile).Y);
                    mouseDown(centre(tile).X, centre(tile).Y, kMouseLeft);
                } else if (action < 13) {
                    // A tool: taken from the wall, or used on a tile, or now and then sent home.
                    if (!helpers.ToolBusy()) {
                        const TPoint at = kToolOnWall[roll(3)];
                        mouseMove(at.X, at.Y);
                        mouseDown(at.X, at.Y, kMouseLeft);
                    } else {
                        mouseMove(centre(tile).X, centre(tile).Y);
                        mouseDown(centre(tile).X, centre(tile).Y, roll(8) == 0 ? kMouseRight : kMouseLeft);
                        ++toolsUsed;
                    }
                } else if (action < 15) {
                    mouseDown(kGlass.X, kGlass.Y, kMouseLeft);
                    helpers.MouseUp(kGlass.X, kGlass.Y, kMouseLeft);
                } else if (action < 17) {
                    const int x = static_cast<int>(o.Fairy.X()), y = static_cast<int>(o.Fairy.Y());
                    mouseDown(x + 30, y + 60, kMouseLeft);
                } else if (action < 18) {
                    mouseMove(roll(800), roll(600));
                    mouseDown(roll(800), roll(600), roll(3));
                } else if (action < 19) {
                    helpers.SetPaused(true);
                    helpers.SetPaused(false);
                } else {
                    mouseMove(centre(tile).X, centre(tile).Y);
                }
            }
            helpers.FrameFairyBack();
            rig.Frame();
            helpers.FrameEnemies();
            helpers.FrameFairyFront();
            helpers.FrameSidePanel();
            helpers.FrameToolsInHand();
            helpers.FrameFlowingTools();
            std::string broken = BoardViolation(rig, ledger, slots);
            if (broken.empty()) broken = helperViolation(rig, o);
            if (broken.empty()) broken = webFault;
            ASSERT_TRUE(broken.empty()) << broken << " in frame " << frame;
        }

        // Time is up: the pests tumble off, tools go home, and everything comes to rest.
        helpers.TimeUp();
        int waited = 0;
        const auto settled = [&] {
            return PipelineAtRest(rig) && rig.Falling.InFlight() == 0 && !helpers.ToolBusy() &&
                   o.Spiders.SpidersPresent() == 0 && o.Worms.WormsPresent() == 0;
        };
        while (!settled() && waited < kRestBound) {
            helpers.FrameFairyBack();
            rig.Frame();
            helpers.FrameEnemies();
            helpers.FrameFairyFront();
            helpers.FrameSidePanel();
            helpers.FrameToolsInHand();
            helpers.FrameFlowingTools();
            ++waited;
            const std::string broken = BoardViolation(rig, ledger, slots);
            ASSERT_TRUE(broken.empty()) << broken << " while settling";
        }
        EXPECT_TRUE(settled()) << "still busy " << kRestBound << " frames after time was up: pipeline at rest "
                               << PipelineAtRest(rig) << ", fruits falling " << rig.Falling.InFlight() << ", tool busy "
                               << helpers.ToolBusy() << ", spiders " << o.Spiders.SpidersPresent() << ", worms "
                               << o.Worms.WormsPresent();
        EXPECT_TRUE(ledger.Empty());
        for (const std::uint8_t s : rig.Board.TileState()) EXPECT_TRUE(s == kTileIdle || s == kTileStopper);
    }
    // The soak must have played what it is meant to.
    EXPECT_GT(spidersHit, 0);
    EXPECT_GT(wormsHit, 0);
    EXPECT_GT(toolsUsed, 0);
    EXPECT_GT(shuffles, 0);
    EXPECT_GT(magics, 0);
    EXPECT_GT(websSpun, 0);
}

INSTANTIATE_TEST_SUITE_P(Chunks, LevelSoak, ::testing::Range(0, kChunks));

}  // namespace
