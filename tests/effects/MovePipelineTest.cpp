// Whole moves through the real board, the real effects and the controller's handlers,
// headless and frame by frame.
#include "audio/FakeAudio.h"
#include "audio/SFXPlayerClass.h"
#include "audio/SoundTable.h"
#include "audio/TempFolder.h"
#include "engine/GameRandom.h"
#include "platform/InputCodes.h"
#include "sandbox/SandboxBoard.h"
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
    }
    ~MovePipeline() override { FruitKindCount = 5; }

    void load(const std::vector<const char*>& rows)
    {
        rig.Pipeline.ClearAll();
        rig.Board.CanDraw = true;
        rig.Board.ResetForLevel();
        rig.Board.LoadBoard(BoardFromAscii(rows));
    }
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
    TSandboxBoard rig{h.Images, TPlaySound()};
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
    void click(TPoint tile)
    {
        const TPoint at = TilePixel(tile, kBoardLeft, kBoardTop);
        rig.Board.MouseDown(at.X + 23, at.Y + 23, kMouseLeft);
    }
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
    TSandboxBoard rig{h.Images, TPlaySound(player)};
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
