// Whole moves through the real board, the real effects and the controller's handlers,
// headless and frame by frame.
#include "audio/FakeAudio.h"
#include "audio/SFXPlayerClass.h"
#include "audio/SoundTable.h"
#include "audio/TempFolder.h"
#include "effects/HammerEffectClass.h"
#include "engine/GameRandom.h"
#include "platform/InputCodes.h"
#include "controller/LevelBoard.h"
#include "support/Headless.h"
#include "support/PipelineDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class MovePipeline : public ::testing::Test {
protected:
    MovePipeline()
    {
        RandomSeed(21);
        FruitKindCount = 5;
        const auto swapDone = rig.Swap.OnEffectComplete;
        rig.Swap.OnEffectComplete = [this, swapDone](TSwapEffect& s, TTileObjectKind k, TPoint a, TPoint b) {
            swapReports.push_back("match " + std::to_string(frame));
            swapDone(s, k, a, b);
        };
        const auto swapBack = rig.Swap.OnSwapBackComplete;
        rig.Swap.OnSwapBackComplete = [this, swapBack](TSwapEffect& s, TTileObjectKind k, TPoint a, TPoint b) {
            swapReports.push_back("back " + std::to_string(frame));
            swapBack(s, k, a, b);
        };
        rig.Pipeline.OnFlowerCollected = [this](TPoint) { ++flowers; };
        // New lockers stay plain here: the specials a test needs, it places itself.
        rig.Board.OneUniFruitEveryProb = rig.Board.OneMultiBubbleEveryProb = 0;
        rig.Board.OneHammerEveryProb = rig.Board.OneFruitBombEveryProb = 0;
    }
    ~MovePipeline() override { FruitKindCount = 5; }

    void load(const std::vector<const char*>& rows)
    {
        rig.Pipeline.ClearAll();
        rig.Board.CanDraw = true;
        rig.Board.ResetForLevel();
        rig.Board.LoadBoard(BoardFromAscii(rows));
    }
    // Straight to the board, past the controller's gate: some cases click while it would wait.
    void click(TPoint tile)
    {
        const TPoint at = TilePixel(tile, kBoardLeft, kBoardTop);
        rig.Board.MouseDown(at.X + 23, at.Y + 23, kMouseLeft);
    }
    void run(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            ++frame;
            rig.Frame();
        }
    }
    bool atRest() const
    {
        if (!rig.Pipeline.EffectsIdle() || rig.Board.PostDropPending() || rig.Falling.InFlight() != 0) return false;
        for (const std::uint8_t s : rig.Board.TileState())
            if (!IsAtRest(s)) return false;
        return true;
    }

    THeadless h;
    TLevelBoard rig{h.Images, TPlaySound()};
    std::vector<std::string> swapReports;
    int flowers = 0;
    int frame = 0;
};

TEST_F(MovePipeline, SwapsEndOnceAfterTheirSlides)
{
    struct Case {
        const char* name;
        const char* row;
        TPoint a, b;
        const char* report;
    };
    const Case cases[] = {
        {"matching fruits", "F1 F1 F2 F1", {3, 1}, {4, 1}, "match 6"},
        {"matching lockers", "L1 L1 L2 L1", {4, 1}, {3, 1}, "match 8"},
        {"no match", "F1 F2 F4 F1", {1, 1}, {2, 1}, "back 16"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load({c.row});
        swapReports.clear();
        frame = 0;
        click(c.a);
        click(c.b);
        EXPECT_EQ(rig.Board.TileStateAt(c.a), kTileSwapping);
        run(30);
        EXPECT_EQ(swapReports, (std::vector<std::string>{c.report}));
    }
}

TEST_F(MovePipeline, AMatchingFruitSwapEndsInThreeLandingsAndARestingBoard)
{
    load({"F1 F1 F2 F1"});
    click({3, 1});
    click({4, 1});
    run(6);
    for (int x = 1; x <= 3; ++x) EXPECT_EQ(rig.Board.TileStateAt({x, 1}), kTileGrouped);
    EXPECT_EQ(rig.Cyan.LiveParticles(), 3 * TMatchedCyanEffect::kParticlesPerTile);
    run(8);
    // The grouped tiles have been cleared and their fruits are in the air.
    EXPECT_EQ(rig.Falling.InFlight(), 3);
    for (int i = 0; i < 200 && !atRest(); ++i) run(1);
    EXPECT_TRUE(atRest());
    EXPECT_EQ(rig.LandedFruits, 3);
    EXPECT_EQ(rig.LandedByColour[1], 3);
}

TEST_F(MovePipeline, ALockerSwapOpensTheGroup)
{
    load({"L1 L1 L2 L1"});
    click({3, 1});
    click({4, 1});
    run(8 + 11);
    for (int x = 1; x <= 3; ++x) {
        EXPECT_EQ(rig.Board.Board().At(x, 1).Kind, okFruit);
        EXPECT_EQ(rig.Board.TileStateAt({x, 1}), kTileIdle);
    }
}

TEST_F(MovePipeline, AFlowerCollectedAloneIsRemovedOnceAndNeverLands)
{
    // It was once reported as collected and as grouped, fell, and landed as content 102.
    load({"", "-- FL"});
    rig.Board.FruitGroupCheck();
    run(8);
    EXPECT_EQ(flowers, 1);
    EXPECT_EQ(rig.Falling.InFlight(), 0);
    for (int i = 0; i < 200 && !atRest(); ++i) run(1);
    EXPECT_TRUE(atRest());
    EXPECT_EQ(flowers, 1);
    EXPECT_EQ(rig.LandedFruits, 0);
}

TEST_F(MovePipeline, OnlyFruitColoursReachTheScore)
{
    FruitKindCount = 4;
    rig.Pipeline.GroundHit(kFlower, 3);
    rig.Pipeline.GroundHit(0, 3);
    rig.Pipeline.GroundHit(5, 3);
    rig.Pipeline.GroundHit(4, 3);
    EXPECT_EQ(rig.LandedFruits, 1);
    EXPECT_EQ(rig.LandedByColour[4], 1);
}

// ---- Specials through the chain ----

TEST_F(MovePipeline, AHammerBlowShakesSmashesAndRefillsAndTheBoardWaitsMeanwhile)
{
    load({"F3 F4 F5", "F6 F9 F3", "F4 F5 F6"});
    TBoardData data = rig.Board.Board();
    data.At(2, 2).Content = kHammer;
    rig.Board.LoadBoard(data);
    click({2, 2});
    EXPECT_EQ(rig.Board.TileStateAt({2, 2}), kTileHammered);
    EXPECT_TRUE(rig.Pipeline.BoardEffectsBusy());
    run(16);
    EXPECT_EQ(rig.Board.TileStateAt({2, 1}), kTileIdle);
    run(1);   // the strike
    EXPECT_TRUE(rig.Shine.Active());
    EXPECT_EQ(rig.Board.ShakeAmp({2, 2}), 3);
    EXPECT_EQ(rig.Board.ShakeAmp({9, 9}), 1);
    for (const TPoint p : {TPoint{2, 1}, TPoint{3, 2}, TPoint{2, 3}, TPoint{1, 2}})
        EXPECT_EQ(rig.Board.TileStateAt(p), kTileHammered);
    EXPECT_EQ(rig.Board.TileStateAt({1, 1}), kTileIdle);
    EXPECT_TRUE(rig.Pipeline.BoardEffectsBusy());
    run(14);   // the smashed tiles shook, the board empties their slots
    EXPECT_FALSE(rig.Pipeline.BoardEffectsBusy());
    EXPECT_EQ(rig.Board.Board().At(2, 2).Kind == okTempBlank || rig.Board.TileStateAt({2, 2}) == kTileDropping, true);
    for (int i = 0; i < 300 && !atRest(); ++i) run(1);
    EXPECT_TRUE(atRest());
    EXPECT_EQ(rig.LandedFruits, 0);   // smashed tiles score nothing
}

TEST_F(MovePipeline, ASecondHammerDuringTheFirstsSwingStrikesBothAndLosesNoTile)
{
    load({"F3 F4 F5 F6 F3 F4", "F6 F9 F3 F4 F9 F5", "F4 F5 F6 F3 F4 F6"});
    TBoardData data = rig.Board.Board();
    data.At(2, 2).Content = kHammer;
    data.At(5, 2).Content = kHammer;
    rig.Board.LoadBoard(data);
    std::vector<std::pair<int, TPoint>> strikes;
    const auto hit = rig.Hammer.OnHit;
    rig.Hammer.OnHit = [&](THammerEffect& s, TPoint pos) {
        strikes.push_back({frame, pos});
        hit(s, pos);
    };
    click({2, 2});
    run(5);
    click({5, 2});   // the board itself takes it; the controller's dispatch would wait
    run(40);
    EXPECT_EQ(strikes, (std::vector<std::pair<int, TPoint>>{{5, {2, 2}}, {22, {5, 2}}}));
    for (int i = 0; i < 300 && !atRest(); ++i) run(1);
    ASSERT_TRUE(atRest());
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y) EXPECT_NE(rig.Board.Board().At(x, y).Content, kHammer) << x << "," << y;
}

TEST_F(MovePipeline, ABombInAGroupGoesOffAndBlowsItsNeighboursOffTheBoard)
{
    std::vector<std::string> sounds;
    rig.Pipeline.PlaySound = TPlaySound([&](const std::string& name) { sounds.push_back(name); });
    load({"", "", "-- F4 F6 F5", "F1 F1 F2 F1", "-- F5 F3 F6"});
    TBoardData data = rig.Board.Board();
    data.At(1, 4).FruitBomb = 1;
    rig.Board.LoadBoard(data);
    click({3, 4});
    click({4, 4});
    run(6 + 8);   // swapped, grouped, handed back
    EXPECT_EQ(sounds, std::vector<std::string>{"FruitBomb"});
    EXPECT_TRUE(rig.Bomb.Active());
    EXPECT_EQ(rig.Falling.Mode(), 0);   // the group's own fruits came last
    EXPECT_GE(rig.Falling.InFlight(), 2 + 4);
    for (int i = 0; i < 300 && !atRest(); ++i) run(1);
    EXPECT_TRUE(atRest());
    EXPECT_GE(rig.LandedFruits, 2 + 4);   // the two plain fruits of the group and what the bomb blew
}

TEST_F(MovePipeline, ABlasterKeepsTheBoardWaitingUntilItHasSpun)
{
    std::vector<std::string> sounds;
    rig.Pipeline.PlaySound = TPlaySound([&](const std::string& name) { sounds.push_back(name); });
    load({"F9 F2 F3 F2"});
    TBoardData data = rig.Board.Board();
    data.At(1, 1).Content = kFruitBlaster;
    data.At(1, 1).BlasterColor = 2;
    rig.Board.LoadBoard(data);
    click({1, 1});
    EXPECT_EQ(sounds, std::vector<std::string>{"FruitBlaster"});
    EXPECT_TRUE(rig.Blaster.Active());
    EXPECT_GT(rig.Stars.LiveStars(), 0);
    run(16);
    EXPECT_EQ(rig.Board.TileStateAt({2, 1}), kTileGrouped);
    EXPECT_TRUE(rig.Pipeline.BoardEffectsBusy());   // still spinning
    run(20);
    EXPECT_FALSE(rig.Pipeline.BoardEffectsBusy());
}

// ---- The shuffle ----

// Tiles apart from each other: whatever they hold, no move.
TBoardData isolatedTiles()
{
    TBoardData data;
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y) {
            TTileObject& tile = data.At(x, y);
            tile.Kind = (x % 2 == 1 && y % 2 == 1) ? okLocker : okUnused;
            tile.LockerStyle = 1;
            tile.Content = 1;
        }
    return data;
}

TEST_F(MovePipeline, AStuckBoardFoundInAnOpeningsReportIsShuffledOnceAllRestsAndGetsAHammer)
{
    // One locker pair that opens into lone fruits: after its opening nothing is left to do.
    rig.Pipeline.ClearAll();
    rig.Board.CanDraw = true;
    rig.Board.ResetForLevel();
    TBoardData data = isolatedTiles();
    data.At(2, 1) = TTileObject{okLocker, 1, 1};
    rig.Board.LoadBoard(data);
    int found = 0, starting = 0, finishedAt = 0;
    rig.Pipeline.OnNoMoreMovesFound = [&] { ++found; };
    rig.Pipeline.OnShuffleStarting = [&] { ++starting; };
    rig.Pipeline.OnShuffleFinished = [&] { finishedAt = frame; };
    rig.Board.OpenOneLocker({1, 1});
    rig.Board.LockerCheck();
    int foundAt = 0;
    while (found == 0 && frame < 60) {
        run(1);
        foundAt = frame;
    }
    ASSERT_EQ(found, 1);
    // Only queued inside the opening's report; it starts with the next frame.
    EXPECT_TRUE(rig.Pipeline.ShufflePending());
    EXPECT_TRUE(rig.Pipeline.BoardEffectsBusy());
    run(1);
    EXPECT_EQ(starting, 1);
    EXPECT_TRUE(rig.Pipeline.ShuffleRunning());
    EXPECT_FALSE(rig.Board.CanDraw);
    // Clicks wait while it runs; it ends after flying out and in and a quarter second's settle.
    for (int i = 0; i < 300 && rig.Pipeline.ShuffleRunning(); ++i) run(1);
    EXPECT_FALSE(rig.Pipeline.ShuffleRunning());
    EXPECT_TRUE(rig.Board.CanDraw);
    EXPECT_GT(finishedAt - foundAt, 20 + 9);
    // Still no move: a hammer was placed on one of the tiles.
    int hammers = 0, tiles = 0;
    for (const TTileObject& tile : rig.Board.Board().Tiles) {
        hammers += tile.Kind == okFruit && tile.Content == kHammer ? 1 : 0;
        tiles += tile.Kind == okLocker || tile.Kind == okFruit ? 1 : 0;
    }
    EXPECT_EQ(hammers, 1);
    EXPECT_EQ(tiles, 26);
}

TEST_F(MovePipeline, AShuffleAskedForWaitsUntilTheBoardAndEveryEffectRest)
{
    load({"F1 F1 F2 F1"});
    click({3, 1});
    click({4, 1});
    rig.Pipeline.RequestShuffle();
    int startedAt = 0;
    rig.Pipeline.OnShuffleStarting = [&] { startedAt = frame; };
    bool wasBusy = false;
    for (int i = 0; i < 400 && startedAt == 0; ++i) {
        wasBusy = !rig.Pipeline.AtRest();
        run(1);
    }
    ASSERT_GT(startedAt, 6 + 8 + 5);   // swap, group, fall and the checks after
    EXPECT_FALSE(wasBusy);
    // A click meanwhile is ignored by the controller's dispatch.
    EXPECT_FALSE(rig.ClicksAllowed());
}

// The match sound through the real effect player on a fake device: each group of one move
// climbs a step, and the next move starts at the bottom again.
class CascadeSound : public ::testing::Test {
protected:
    CascadeSound()
        : folder(effectFiles()), player(audio)
    {
        RandomSeed(5);
        FruitKindCount = 5;
        player.Path = folder.Path();
        player.LoadAll();
    }
    ~CascadeSound() override { FruitKindCount = 5; }

    static std::vector<std::string> effectFiles()
    {
        std::vector<std::string> files;
        for (const TSoundRow& row : kSoundTable) files.push_back(std::string(row.Name) + ".ogg");
        return files;
    }
    // The pitch step of every match sound played so far.
    std::vector<int> matchSteps() const
    {
        const int takes = kSoundTable[static_cast<std::size_t>(SoundRowIndex(Sfx("FruitMatch")))].Takes;
        std::vector<int> steps;
        for (std::size_t i = 0; i < audio.started.size(); ++i) {
            if (audio.sounds.at(audio.started[i]).path.ends_with("/FruitMatch.ogg")) steps.push_back(audio.startedVariants[i] / takes);
        }
        return steps;
    }
    void click(TPoint tile) { rig.ClickTile(tile); }
    void runUntilRest()
    {
        rig.Frame();
        for (int i = 0; i < 2000 && !rig.AtRest(); ++i) rig.Frame();
        ASSERT_TRUE(rig.AtRest());
    }

    TFakeAudio audio;
    TTempFolder folder;
    TSFXPlayer player;
    THeadless h;
    TLevelBoard rig{h.Images, TPlaySound(player)};
};

TEST_F(CascadeSound, EachGroupOfAMoveSoundsAStepHigherAndTheNextMoveStartsAgain)
{
    // Row 3 matches; column 1 then drops the F2 of row 2 onto the two below: a second group.
    rig.Board.ResetForLevel();
    rig.Board.LoadBoard(BoardFromAscii({"--", "F2", "F1 F1 F2 F1", "F2", "F2"}));
    click({3, 3});
    click({4, 3});
    runUntilRest();
    const std::vector<int> cascade = matchSteps();
    ASSERT_GE(cascade.size(), 2u);
    for (std::size_t i = 0; i < cascade.size(); ++i) EXPECT_EQ(cascade[i], static_cast<int>(i));
    EXPECT_EQ(rig.Pipeline.CascadeGroups(), 0);

    rig.Board.LoadBoard(BoardFromAscii({"F3 F3 F3"}));
    rig.Board.FruitGroupCheck();
    EXPECT_EQ(matchSteps().back(), 0);
}

}  // namespace
