// The board-wide effects and the hammer's blow, frame by frame: when each reports, and what
// it hands back.
#include "effects/EdgeFlight.h"
#include "effects/HammerEffectClass.h"
#include "effects/HammeredObjectsEffectClass.h"
#include "effects/LockerFillerClass.h"
#include "effects/LockersAwayEffectClass.h"
#include "effects/LostBoardEffectClass.h"
#include "effects/ShuffleAwayEffectClass.h"
#include "engine/GameRandom.h"
#include "support/Headless.h"
#include "support/PipelineDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TBoardData allLockers()
{
    TBoardData data;
    for (TTileObject& tile : data.Tiles) tile = TTileObject{okLocker, 2, 1};
    return data;
}

class BoardWide : public ::testing::Test {
protected:
    // Seeding the looks generator with a fixed value gives every test the same random looks on
    // every run, so the frame counts checked below stay the same.
    BoardWide() { LooksRandomSeed(8); }
    THeadless h;
    std::vector<std::string> sounds;
    // Every sound name played is appended to sounds in order, so a test can check both how many
    // sounds played and which ones.
    TPlaySound recordSounds{[this](const std::string& name) { sounds.push_back(name); }};
};

TEST_F(BoardWide, TheIntroSnakeTakesAPlacePerFrameUnusedOnesIncludedAndFinishesOnce)
{
    TLockerFiller filler(h.Images);
    filler.PlaySound = recordSounds;
    int finished = 0, finishedAt = 0, frame = 0;
    filler.OnFinish = [&](TLockerFiller&) {
        ++finished;
        finishedAt = frame;
    };
    TBoardData data = allLockers();
    // Only this one place is unused; every other place holds a locker.
    data.At(9, 10).Kind = okUnused;   // the snake's second place
    filler.StartFilling(data);
    EXPECT_EQ(filler.DropY({10, 10}), kBoardTop);   // the first starts at once
    ++frame;
    filler.ProcessFrame();
    EXPECT_EQ(filler.DropY({9, 10}), -1);             // the unused place takes its frame
    // The third place has not started either: the frame after the start went to the unused place,
    // so this place begins only on the next frame.
    EXPECT_EQ(filler.DropY({8, 10}), -1);
    ++frame;
    filler.ProcessFrame();
    // A started drop reports a y at or below the board top, so this shows the third place is now
    // moving.
    EXPECT_GE(filler.DropY({8, 10}), kBoardTop);
    // Row 1 runs from the left, so the last place is (10, 1): it starts at frame 99 and,
    // being at the top already, lands at once; every tile below has landed by then.
    while (filler.Active() && frame < 200) {
        // Capping the loop at 200 frames makes a filler that never finishes fail the checks
        // instead of hanging the test.
        ++frame;
        filler.ProcessFrame();
    }
    EXPECT_EQ(finished, 1);
    // The snake has 100 places, one per frame, and the first starts on frame 0, so the last starts
    // on frame 99.
    EXPECT_EQ(finishedAt, 99);
    EXPECT_EQ(filler.DropY({10, 1}), kBoardTop);
    // The drop at (10, 10) rests nine tile heights below the top, because row 1 sits at the top
    // itself.
    EXPECT_EQ(filler.DropY({10, 10}), kBoardTop + 9 * kTilePixels);
    // Tiles of odd column and row, and of even column and row, bump as they land.
    EXPECT_EQ(sounds.size(), 50u);
}

TEST_F(BoardWide, TheIntroFillsABoardWhoseBottomRowIsEmptyAndEndsAtOnceOnAnEmptyBoard)
{
    TLockerFiller filler(h.Images);
    int finished = 0;
    filler.OnFinish = [&](TLockerFiller&) { ++finished; };
    TBoardData data = allLockers();
    // Blanking row 10 leaves the snake's starting row empty, so the first filled tiles come only
    // after ten unused frames.
    for (int x = 1; x <= kBoardSize; ++x) data.At(x, 10).Kind = okUnused;
    filler.StartFilling(data);
    for (int i = 0; i < 300 && filler.Active(); ++i) filler.ProcessFrame();
    EXPECT_EQ(finished, 1);
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= 9; ++y) EXPECT_TRUE(filler.Landed({x, y})) << x << "," << y;

    for (TTileObject& tile : data.Tiles) tile.Kind = okUnused;
    // A board with no locker finishes inside StartFilling itself: the count rises to 2 without any
    // ProcessFrame call.
    filler.StartFilling(data);
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(filler.Active());
}

TEST_F(BoardWide, AFlightOfNoLengthHasArrivedAndALongOneMovesThirtyFivePixelsAFrame)
{
    TEdgeFlight flight;
    flight.Place(100, 100);
    flight.Aim(100, 100);
    EXPECT_TRUE(flight.Arrived());
    // The target is 70 across and 14 down, about 71 pixels away. After one step the drawn point
    // stands at (135, 107), halfway there, and the second step reaches it.
    flight.Aim(170, 114);
    flight.Step();
    EXPECT_EQ(flight.DrawX(), 135);
    EXPECT_EQ(flight.DrawY(), 107);
    flight.Step();
    EXPECT_TRUE(flight.Arrived());
    flight.Step();   // never passes its target
    EXPECT_EQ(flight.DrawX(), 170);
}

TEST_F(BoardWide, TheShuffleHandsOverTheNewBoardAfterItFlewInAndSettledAQuarterSecond)
{
    TShuffleAwayEffect shuffle(h.Images);
    shuffle.PlaySound = recordSounds;
    TBoardData oldBoard = allLockers(), newBoard = allLockers();
    newBoard.At(3, 3).LockerStyle = 1;
    std::vector<TBoardData> finished;
    shuffle.OnFinished = [&](TShuffleAwayEffect&, TBoardData data) { finished.push_back(data); };
    shuffle.StartShuffleAway(oldBoard, newBoard);
    int frame = 0, flyingInSince = 0, settlingSince = 0;
    while (shuffle.Active() && frame < 500) {
        ++frame;
        shuffle.ProcessFrame();
        // Each variable keeps the first frame in which its phase was seen. Frames are counted from
        // 1, so 0 can only mean that phase has not been seen yet.
        if (shuffle.Phase() == TShuffleAwayEffect::phFlyingIn && flyingInSince == 0) flyingInSince = frame;
        if (shuffle.Phase() == TShuffleAwayEffect::phSettling && settlingSince == 0) settlingSince = frame;
    }
    ASSERT_EQ(finished.size(), 1u);
    // The finish hands back exactly the new board, including the one place whose locker style
    // differs from the old board.
    EXPECT_EQ(finished[0], newBoard);
    EXPECT_EQ(sounds, std::vector<std::string>{"WhipAway"});
    EXPECT_GT(flyingInSince, 20);   // 600 ms of trembling, then out
    EXPECT_EQ(frame - settlingSince, 9);   // 250 ms
}

TEST_F(BoardWide, AWonBoardSpreadsAfterItsTrembleAndFinishesWhenEveryTileIsOut)
{
    TLockersAwayEffect away(h.Images);
    int spreading = 0, finished = 0, frame = 0, spreadAt = 0;
    away.OnAboutSpreading = [&](TLockersAwayEffect&) {
        ++spreading;
        spreadAt = frame;
    };
    away.OnFinished = [&](TLockersAwayEffect&) { ++finished; };
    away.StartLockersAway(allLockers());
    while (away.Active() && frame < 500) {
        ++frame;
        away.ProcessFrame();
    }
    EXPECT_EQ(spreading, 1);
    EXPECT_EQ(spreadAt, 34);   // 1 s
    EXPECT_EQ(finished, 1);
}

TEST_F(BoardWide, ALostBoardAsksForItsDialogueWhenSevenTenthsHaveDropped)
{
    TLostBoardEffect lost(h.Images);
    int asked = 0;
    int droppedWhenAsked = 0;
    lost.OnTimeForDialogWindow = [&](TLostBoardEffect& sender) {
        ++asked;
        droppedWhenAsked = sender.Dropped();
    };
    TBoardData data = allLockers();
    // The lost-board effect counts only the 90 used places.
    for (int x = 1; x <= kBoardSize; ++x) data.At(x, 1).Kind = okUnused;   // 90 tiles
    lost.StartLostBoard(data);
    int frames = 0;
    while (lost.Active() && frames < 2000) {
        ++frames;
        lost.ProcessFrame();
    }
    EXPECT_FALSE(lost.Active());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(lost.Counted(), 90);
    // Seven tenths of 90 is 63. The window up to 65 allows a few more tiles to drop in the same
    // frame in which the dialogue is asked for.
    EXPECT_GE(droppedWhenAsked, 63);
    EXPECT_LE(droppedWhenAsked, 65);   // not when the last one has gone
    EXPECT_EQ(lost.Dropped(), 90);
}

TEST_F(BoardWide, SmashedTilesShakeFourteenFramesThenTheBoardMayEmptyThem)
{
    THammeredObjectsEffect hammered(h.Images);
    hammered.PlaySound = recordSounds;
    int finished = 0, finishedAt = 0, frame = 0;
    hammered.OnFinish = [&](THammeredObjectsEffect&) {
        ++finished;
        finishedAt = frame;
    };
    struct Case {
        const char* name;
        std::vector<const char*> mask;
    };
    const Case cases[] = {{"three neighbours", {"-- X", "X -- X"}}, {"nothing left to smash", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same effect object and callback are reused for both cases, so the counters start
        // again at zero for each one.
        finished = 0;
        frame = 0;
        hammered.StartHammered(allLockers(), MaskFromAscii(c.mask));
        // The shaking begins as soon as StartHammered is called, even when the mask selects
        // nothing.
        EXPECT_TRUE(hammered.IsShaking());
        for (int i = 0; i < 13; ++i) {
            ++frame;
            hammered.ProcessFrame();
        }
        // Thirteen frames pass without a finish; the fourteenth reports it, in both cases.
        EXPECT_EQ(finished, 0);
        ++frame;
        hammered.ProcessFrame();
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(finishedAt, 14);
        EXPECT_FALSE(hammered.IsShaking());
        EXPECT_EQ(hammered.Active(), !c.mask.empty());   // the pieces fly on
        for (int i = 0; i < 200 && hammered.Active(); ++i) hammered.ProcessFrame();
        EXPECT_FALSE(hammered.Active());
        EXPECT_EQ(finished, 1);
    }
    EXPECT_EQ(sounds.size(), 3u);   // each piece bumps once on the ground
}

TEST_F(BoardWide, TheBlowStrikesOnTheSwingsSeventeenthFrameAndASecondBlowLandsTheFirstAtOnce)
{
    THammerEffect hammer(h.Images);
    hammer.PlaySound = recordSounds;
    std::vector<std::pair<int, TPoint>> hits;
    int frame = 0;
    // Each hit records the frame in which it arrived and the tile it struck.
    hammer.OnHit = [&](THammerEffect&, TPoint tile) { hits.push_back({frame, tile}); };
    hammer.Start({3, 3});
    for (int i = 0; i < 16; ++i) {
        ++frame;
        hammer.ProcessFrame();
    }
    EXPECT_TRUE(hits.empty());
    ++frame;
    hammer.ProcessFrame();
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].first, 17);
    EXPECT_EQ(sounds, std::vector<std::string>{"Hammer"});
    // It fades once the swing is over: 25 frames, then 30 alpha a frame down to 60.
    while (hammer.Active() && frame < 100) {
        ++frame;
        hammer.ProcessFrame();
    }
    // The loop stops on frame 32: 25 frames of swing and seven of fading.
    EXPECT_EQ(frame, 25 + 7);

    // Two hammers five frames apart: the first strikes when the second starts.
    hits.clear();
    frame = 0;
    hammer.Start({1, 1});
    for (int i = 0; i < 5; ++i) {
        ++frame;
        hammer.ProcessFrame();
    }
    // Starting the second hammer makes the first one land at once. Its hit is recorded during this
    // call, at frame 5, before any further frame runs.
    hammer.Start({6, 6});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0], (std::pair<int, TPoint>{5, TPoint{1, 1}}));
    for (int i = 0; i < 17; ++i) {
        ++frame;
        hammer.ProcessFrame();
    }
    ASSERT_EQ(hits.size(), 2u);
    // The second blow lands 17 frames after its own start: frame 5 plus 17 is frame 22.
    EXPECT_EQ(hits[1], (std::pair<int, TPoint>{22, TPoint{6, 6}}));
}

}  // namespace
