// The level's helpers joined to a real board and its pipeline: tools that find their tile
// changed, the glass clicked while Vevi's wand is up, fruits restored without her, the
// board's bans, and the player record's tool blocks.
#include "controller/LevelHelpers.h"
#include "controller/PlayerRecordOwners.h"
#include "engine/GameRandom.h"
#include "platform/InputCodes.h"
#include "controller/LevelBoard.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Pixels inside the key's and the broom's places on the wall. A left click there takes that tool
// in hand, and a later click on a tile spends one from its count.
constexpr TPoint kKeyOnWall{40, 200}, kBroomOnWall{40, 250};
constexpr TPoint kGlass{60, 400};

TPoint centre(TPoint tile)
{
    // Tiles are 1-based and 46 pixels square, so this gives the pixel at a tile's middle: tile (3,
    // 2) gives kBoardLeft + 115, kBoardTop + 69.
    return TPoint{kBoardLeft + 46 * (tile.X - 1) + 23, kBoardTop + 46 * (tile.Y - 1) + 23};
}

class Helpers : public ::testing::Test {
protected:
    // The steps run in this order. The fixed clock and seed come before anything deals, and the
    // sound recorder is set before Connect hooks the helpers to the board. The deal and the settle
    // come last, so every test starts on a board at rest.
    Helpers()
    {
        // The board deals its contents from the clock; a fixed one deals the same board on
        // every run. The tests pass on any deal: each picks tiles a tool can work on.
        SetRandomClock([] { return std::uint64_t{3}; });
        RandomSeed(3);
        const TPlaySound record([this](const std::string& name) { sounds.push_back(name); });
        helpers.SetPlaySound(record);
        helpers.Connect();
        helpers.PrepareLevel();
        helpers.ApplyToolAvailability(true);
        // No tool comes out of a locker: each test counts the uses it makes itself.
        rig.Board.MaxToolKind = toNone;
        rig.Deal(board());
        settle();
    }
    // Clears the fixed clock so that a later test does not inherit it.
    ~Helpers() override { SetRandomClock(nullptr); }
    // Lockers in the upper half, open fruits in the lower, contents dealt at random.
    static TBoardData board()
    {
        TBoardData level;
        for (int x = 1; x <= kBoardSize; ++x)
            for (int y = 1; y <= kBoardSize; ++y) level.At(x, y).Kind = y > 5 ? okFruit : okLocker;
        return level;
    }
    void frame()
    {
        // Each frame runs in the same order the soak test uses: fairy behind, board, pests, fairy
        // in front, side panel, tools in hand, then flowing tools.
        helpers.FrameFairyBack();
        rig.Frame();
        helpers.FrameEnemies();
        helpers.FrameFairyFront();
        helpers.FrameSidePanel();
        helpers.FrameToolsInHand();
        helpers.FrameFlowingTools();
    }
    void settle()
    {
        // Stops early once the board rests, no tool is in hand or at work, and no fruit is
        // falling. After 2000 frames it gives up, and the assert below fails if the board still
        // moves.
        for (int i = 0; i < 2000 && !(rig.AtRest() && !helpers.ToolBusy() && rig.Falling.InFlight() == 0); ++i) frame();
        ASSERT_TRUE(rig.AtRest());
    }
    void click(TPoint at, int button = kMouseLeft)
    {
        int cursor = 0;
        // The cursor the helpers choose is not looked at. The move comes before the press, as it
        // would with a real pointer.
        helpers.MouseMove(at.X, at.Y, cursor);
        helpers.MouseDown(at.X, at.Y, button);
    }
    // A locker a tool can work on and whose opening brings no tool of its own: the deal puts
    // specials and tools into some lockers, and a web never lies on a special.
    bool plainLocker(TPoint p) const
    {
        return rig.Board.IsLockerAt(p) && !IsSpecial(rig.Board.Board().At(p)) && rig.Board.CanHoldWeb(p);
    }
    TPoint firstTile(const std::function<bool(TPoint)>& wanted) const
    {
        for (int x = 1; x <= kBoardSize; ++x)
            for (int y = 1; y <= kBoardSize; ++y)
                if (wanted({x, y}) && rig.Board.TileStateAt({x, y}) == kTileIdle) return TPoint{x, y};
        return TPoint{};
    }
    bool allTilesRest() const
    {
        // A stopper tile counts as at rest, as well as an idle one.
        return std::all_of(rig.Board.TileState().begin(), rig.Board.TileState().end(),
                           [](std::uint8_t s) { return s == kTileIdle || s == kTileStopper; });
    }

    // Members are built in declaration order. rig and objects need h's images, and helpers takes
    // both of them, so helpers must stay declared after them.
    THeadless h;
    TLevelBoard rig{h.Images, TPlaySound()};
    TLevelHelperObjects objects{h.Images};
    TLevelHelpers helpers{objects, TLevelHelperParts{rig.Board, rig.Pipeline, rig.Stars, rig.Shine, rig.Blaster, rig.Dust}};
    std::vector<std::string> sounds;
};

TEST_F(Helpers, TheKeyOpensItsLockerAndEveryTileComesBackToRest)
{
    // Two keys, so the count can show one spent: 2 on the wall, then 1 once the key is used on the
    // tile.
    objects.Key.SetCount(2);
    const TPoint locker = firstTile([&](TPoint p) { return plainLocker(p); });
    ASSERT_TRUE(IsOnBoard(locker));
    bool opened = false;
    const auto opening = rig.Board.OnOpeningLockersEffectRequest;
    // Wraps the board's handler. It records whether this locker is in the opening mask, then
    // passes the call on so the opening still runs.
    rig.Board.OnOpeningLockersEffectRequest = [&](TGameBoard& b, TBoardData data, TSimpleObjectArray mask) {
        opened = opened || mask.At(locker);
        opening(b, data, mask);
    };
    click(kKeyOnWall);
    click(centre(locker));
    // The key is paid for at the click, before its work is done, and it stays spent once the
    // locker opens.
    EXPECT_EQ(objects.Key.Count(), 1);
    settle();
    EXPECT_TRUE(opened);
    EXPECT_EQ(objects.Key.Count(), 1);
    EXPECT_TRUE(allTilesRest());
}

TEST_F(Helpers, AToolWhoseTileChangedWhileItWorkedIsGivenBack)
{
    struct Case {
        const char* what;
        bool key;
        std::function<void(TPoint)> change;   // what the board does to the tile meanwhile
    };
    const Case cases[] = {
        {"key: the locker is opened by a match", true, [&](TPoint p) { rig.Board.OpenOneLocker(p); }},
        {"broom: the web is torn by a match", false, [&](TPoint p) { rig.Board.RemoveWeb(p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both tools are handled through their common TWallTool base, so the counting below is the
        // same for the key and the broom.
        TWallTool& tool = c.key ? static_cast<TWallTool&>(objects.Key) : static_cast<TWallTool&>(objects.Broom);
        tool.SetCount(2);
        const TPoint tile = firstTile([&](TPoint p) { return plainLocker(p); });
        ASSERT_TRUE(IsOnBoard(tile));
        // A broom works on a web, so the broom case puts one on the locker first.
        if (!c.key) rig.Board.PutWeb(tile);
        click(c.key ? kKeyOnWall : kBroomOnWall);
        click(centre(tile));
        ASSERT_EQ(tool.Count(), 1);
        // The tile changes under the tool while the tool is still working, as a match would change
        // it.
        c.change(tile);
        settle();
        // The spent tool is handed back: the count returns from 1 to 2 and no tile is left held.
        EXPECT_EQ(tool.Count(), 2);
        EXPECT_TRUE(allTilesRest());
    }
}

TEST_F(Helpers, ABroomSweepingWhenTheRoundEndsGoesHomeThoughWebsRemain)
{
    objects.Broom.SetCount(5);
    const TPoint first = firstTile([&](TPoint p) { return plainLocker(p); });
    rig.Board.PutWeb(first);
    // A second web, so that webs are still left when the sweep of the first one is cut short.
    rig.Board.PutWeb(firstTile([&](TPoint p) { return plainLocker(p); }));
    click(kBroomOnWall);
    click(centre(first));
    ASSERT_EQ(objects.Broom.Phase(), TBroom::TPhase::Sweeping);
    helpers.RoundEnded();   // a right click cannot stop a sweep
    settle();
    // The broom is back on the wall even though the round ended mid-sweep, and the board keeps at
    // least one web.
    EXPECT_EQ(objects.Broom.Phase(), TBroom::TPhase::OnWall);
    EXPECT_GT(rig.Board.CountWebs(), 0);
}

TEST_F(Helpers, TheFullGlassClickedWhileVeviWandsShufflesAtOnce)
{
    objects.Button.SetFullRequiredFruits(1);
    objects.Button.AddFruit();
    // The glass needs one fruit. It fills over several frames, so the loop waits up to 250 of
    // them.
    for (int i = 0; i < 250 && !objects.Button.IsFull(); ++i) frame();
    ASSERT_TRUE(objects.Button.IsFull());

    // The fairy is brought on and then sent on a restore order. The loops wait first for hovering
    // and then for wanding, each bounded to 300 frames.
    helpers.ShowFairyFor(2, goTargetFruits);
    helpers.FillerFinished(goTargetFruits);
    for (int i = 0; i < 300 && objects.Fairy.State() != TFairy::fsHovering; ++i) frame();
    objects.Fairy.OrderMagic(400, 150, mpRestoreFruit, THintTilesPos{}, {5, 2});
    for (int i = 0; i < 300 && objects.Fairy.State() != TFairy::fsWanding; ++i) frame();
    ASSERT_EQ(objects.Fairy.State(), TFairy::fsWanding);

    sounds.clear();
    click(kGlass);
    // A full click, press and release, on the glass while the wand is up still starts a shuffle at
    // once. It plays the Shuffle sound and empties the glass's counter.
    helpers.MouseUp(kGlass.X, kGlass.Y, kMouseLeft);
    EXPECT_TRUE(rig.Pipeline.ShufflePending() || rig.Pipeline.ShuffleRunning());
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "Shuffle"), sounds.end());
    EXPECT_EQ(objects.Button.FruitsCounter(), 0);
}

TEST_F(Helpers, AnEatenFruitGrowsBackByVevisWandOrWithoutHerWhenSheIsAway)
{
    struct Case {
        const char* what;
        int island;
        TGameObjective objective;
        bool byFairy;
    };
    const Case cases[] = {
        {"a board level", 1, goTargetFruits, true},
        {"a boss of the first islands", 2, goBeatMonster, false},
        {"a boss of the last island", 5, goBeatMonster, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Calls PrepareLevel again so each case starts from a fresh level on the same helpers.
        helpers.PrepareLevel();
        helpers.ShowFairyFor(c.island, c.objective);
        helpers.FillerFinished(c.objective);
        // Short eating and regrowing times, so a fruit is eaten and back within the 600-frame
        // bound.
        rig.Board.WormEatingTime = 300;
        rig.Board.FruitRegenerateTime = 300;
        const TPoint fruit = firstTile([&](TPoint p) { return rig.Board.CanBeEaten(p); });
        ASSERT_TRUE(IsOnBoard(fruit));
        rig.Board.StartEating(fruit);
        bool ordered = false;
        for (int i = 0; i < 600 && rig.Board.Board().At(fruit).WormState != 0; ++i) {
            frame();
            // Notes whether the fairy was ever about to wand while the fruit grew back. On island
            // 2's boss level no order comes, so there the fruit returns on its own.
            ordered = ordered || objects.Fairy.NextState() == TFairy::fsWanding;
        }
        EXPECT_EQ(rig.Board.Board().At(fruit).WormState, 0);
        EXPECT_EQ(ordered, c.byFairy);
        settle();
    }
}

TEST_F(Helpers, ABombsBanHitsThePestsInItsArea)
{
    // The worms take the board copy before they are placed.
    objects.Worms.TakeBoardCopy(rig.Board.Board());
    objects.Worms.PlaceWalking(0, {3, 3}, TFruitWorms::dirRight);
    objects.Worms.PlaceWalking(1, {8, 8}, TFruitWorms::dirRight);
    int hits = 0;
    helpers.OnWormHit = [&] { ++hits; };
    TSimpleObjectArray banned;
    banned.At(3, 3) = true;
    ASSERT_TRUE(rig.Board.OnEnemiesBanned);
    // Calls the board's ban handler directly, the one Connect installed. Only (3, 3) is banned, so
    // only worm 0 is hit and worm 1 at (8, 8) walks on.
    rig.Board.OnEnemiesBanned(rig.Board, banned);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(objects.Worms.StateOf(0), TFruitWorms::TState::Hit);
    EXPECT_EQ(objects.Worms.StateOf(1), TFruitWorms::TState::Walking);
}

TEST_F(Helpers, TheToolBlocksOfThePlayerRecordGoOutAndComeBackUnchanged)
{
    TPlayerRecordOwners owners;
    helpers.RegisterPlayerBlocks(owners);
    for (const TPlayerBlock block : {TPlayerBlock::MagicKeys, TPlayerBlock::Brooms, TPlayerBlock::Aerosols,
                                     TPlayerBlock::IncentiveFlags, TPlayerBlock::ToolStage})
        EXPECT_TRUE(owners.IsOwned(block));
    TPlayerRecord saved;
    saved.MagicKeys = 4;
    saved.Brooms = 9;
    saved.Aerosols = 1;
    // The record's incentive flags are 0-based while Shown is 1-based. So [0][3] is Shown(1, 4),
    // [0][6] is Shown(1, 7), and Shown(1, 5) stays false.
    saved.IncentiveShown[0][3] = true;
    saved.IncentiveShown[0][6] = true;
    saved.ToolStage = toMagicKey;
    owners.HandOut(saved);
    EXPECT_EQ(objects.Key.Count(), 4);
    EXPECT_EQ(objects.Broom.Count(), 9);
    EXPECT_EQ(objects.Aerosol.Count(), 1);
    EXPECT_TRUE(objects.Incentives.Shown(1, 4));
    EXPECT_FALSE(objects.Incentives.Shown(1, 5));
    EXPECT_EQ(objects.Incentives.MaxUnlockedToolKind, toMagicKey);

    TPlayerRecord collected;
    // Collect must give back exactly what HandOut set, so saving right after loading changes
    // nothing.
    owners.Collect(collected);
    EXPECT_EQ(collected.MagicKeys, 4);
    EXPECT_EQ(collected.Brooms, 9);
    EXPECT_EQ(collected.Aerosols, 1);
    EXPECT_EQ(collected.IncentiveShown, saved.IncentiveShown);
    EXPECT_EQ(collected.ToolStage, toMagicKey);
}

}  // namespace
