// Spiders and worms on a board copy of their own: waves, webs, the hunt, hits and the boards
// on which they find no way.
#include "engine/GameRandom.h"
#include "features/CrawlingSpidersClass.h"
#include "features/FruitWormsClass.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds a board whose every tile has the one kind given; the tests use it for full boards and as
// a base for single-tile islands.
TBoardData boardOf(TTileObjectKind kind)
{
    TBoardData board;
    for (TTileObject& tile : board.Tiles) tile.Kind = kind;
    return board;
}

class Spiders : public ::testing::Test {
protected:
    Spiders()
    {
        // A fixed seed makes the Random draws repeat between runs, so the frame counts the tests
        // wait for stay the same.
        RandomSeed(7);
        spiders.PlaySound = TPlaySound([this](const std::string& name) { sounds.push_back(name); });
        spiders.TakeBoardCopy(boardOf(okLocker));
        // Every spider is asked to enter at a random column of the top row, from Random(10) + 1.
        spiders.OnTopBoardPosRequest = [](TCrawlingSpiders&, TPoint& tile) { tile = TPoint{Random(10) + 1, 1}; };
        // The webs grid stands in for the board's webs: a tile may take a web only while it has
        // none.
        spiders.OnTilePossibleToWebQuestion = [this](TCrawlingSpiders&, TPoint tile, bool& possible) {
            possible = webs.At(tile) == false;
        };
        spiders.OnPutWeb = [this](TCrawlingSpiders&, TPoint tile) {
            // Each web put marks its tile, so the same tile is refused later, and websPut counts
            // every web spun.
            webs.At(tile) = true;
            ++websPut;
        };
        spiders.OnOneSpiderHit = [this](TCrawlingSpiders&) { ++hits; };
        // The web count comes from the grid, so replacing the grid is seen at once by the spiders'
        // next question.
        spiders.OnWebsOnBoardQuestion = [this](TCrawlingSpiders&, int& count) { count = webs.Count(); };
    }
    void frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            spiders.Frame();
            // An ASSERT failure here leaves only frames, not the test; the bound is the smaller of
            // MaxSpidersOnBoard and the record count.
            ASSERT_LE(spiders.SpidersPresent(), std::min(spiders.MaxSpidersOnBoard, TCrawlingSpiders::kRecords));
        }
    }
    int count(TCrawlingSpiders::TState state) const
    {
        int n = 0;
        // Counts the records in the given state across all kRecords slots.
        for (int i = 0; i < TCrawlingSpiders::kRecords; ++i) n += spiders.StateOf(i) == state ? 1 : 0;
        return n;
    }
    THeadless h;
    TCrawlingSpiders spiders{h.Images};
    TSimpleObjectArray webs;
    int websPut = 0;
    int hits = 0;
    std::vector<std::string> sounds;
};

TEST_F(Spiders, AWaveAddsNoSpiderWhenTheBoardAlreadyHoldsAllItsWebs)
{
    spiders.MaxWebs = 3;
    spiders.MaxSpidersOnBoard = 4;
    // The wave is started with 3, equal to MaxWebs, and the test expects no spider to come and
    // nothing left to add.
    spiders.StartWave(3);
    frames(400);
    EXPECT_EQ(spiders.SpidersPresent(), 0);
    EXPECT_EQ(spiders.StillToAdd(), 0);
}

TEST_F(Spiders, ASpiderWhoseWaveHasMadeItsWebsDropsToTheGroundAndWalksOff)
{
    spiders.MaxWebs = 1;
    spiders.MaxSpidersOnBoard = 1;
    // Probability 1 with a single web allowed and a MakeWebTime of 300: the one spider spins one
    // web and then has nothing left to do.
    spiders.OneWebEveryProb = 1;
    spiders.MakeWebTime = 300;
    spiders.StartWave(0);
    bool left = false, walkedOff = false;
    // Stops once a walk-off has been seen and every record is free again, or after 3000 frames.
    for (int i = 0; i < 3000 && !(walkedOff && count(TCrawlingSpiders::TState::Free) == TCrawlingSpiders::kRecords); ++i) {
        spiders.Frame();
        // Both flags latch, since each state lasts only some frames and might no longer hold when
        // the loop ends.
        left = left || count(TCrawlingSpiders::TState::Leaving) == 1;
        walkedOff = walkedOff || count(TCrawlingSpiders::TState::WalkingOff) == 1;
    }
    EXPECT_EQ(websPut, 1);
    EXPECT_TRUE(left);
    EXPECT_TRUE(walkedOff);
    EXPECT_EQ(count(TCrawlingSpiders::TState::Free), TCrawlingSpiders::kRecords);
    // Leaving and walking off never count as a hit.
    EXPECT_EQ(hits, 0);
}

TEST_F(Spiders, ProbabilityZeroOrBelowNeverSpinsAWeb)
{
    // Both zero and a negative probability are tried; websPut is not reset between rounds, so it
    // has to stay 0 through both.
    for (const int prob : {0, -3}) {
        SCOPED_TRACE(prob);
        // Reset clears the spiders of the previous round before the settings are set again.
        spiders.Reset();
        spiders.OneWebEveryProb = prob;
        spiders.MaxSpidersOnBoard = 6;
        spiders.MaxWebs = 10;
        spiders.StartWave(0);
        frames(3000);
        EXPECT_EQ(websPut, 0);
        // Spiders did arrive, so the lack of webs comes from the probability and not from an empty
        // board.
        EXPECT_GT(spiders.SpidersOnBoard(), 0);
    }
}

TEST_F(Spiders, NoTopTileSkipsTheAdditionAndAHemmedInSpiderRestsWithoutEndlessDraws)
{
    // The default point is given as the top position, and the test expects the addition to be
    // skipped so no spider appears.
    spiders.OnTopBoardPosRequest = [](TCrawlingSpiders&, TPoint& tile) { tile = TPoint{}; };
    spiders.StartWave(0);
    frames(300);
    EXPECT_EQ(spiders.SpidersPresent(), 0);

    // One locker in a ring of holes: the spider lands and rests, it never walks.
    TBoardData island = boardOf(okUnused);
    island.At(5, 1).Kind = okLocker;
    spiders.TakeBoardCopy(island);
    spiders.OnTopBoardPosRequest = [](TCrawlingSpiders&, TPoint& tile) { tile = TPoint{5, 1}; };
    spiders.MaxSpidersOnBoard = 1;
    // Probability 0 keeps webs out of the picture; only the landing and the standing still are
    // checked.
    spiders.OneWebEveryProb = 0;
    spiders.StartWave(0);
    // 600 frames leave time for the spider to land and for any move it might try.
    frames(600);
    ASSERT_EQ(spiders.SpidersOnBoard(), 1);
    for (int i = 0; i < TCrawlingSpiders::kRecords; ++i) {
        if (spiders.StateOf(i) != TCrawlingSpiders::TState::Free) {
            // Each record still in use must sit on the island tile (5, 1), since no neighbour can
            // take it.
            EXPECT_EQ(spiders.TileOf(i), (TPoint{5, 1}));
        }
    }
}

TEST_F(Spiders, TheAerosolMissesSpidersDroppingInOrLeaving)
{
    spiders.MaxSpidersOnBoard = 20;
    spiders.StartWave(0);
    // A rectangle far larger than the screen, so every spider is inside it wherever it is.
    const TRect everything{-2000, -2000, 2000, 2000};
    // Spiders in the air are left alone; once down on the board every one of them is hit.
    for (int i = 0; i < 200 && count(TCrawlingSpiders::TState::DroppingIn) == 0; ++i) spiders.Frame();
    ASSERT_GT(count(TCrawlingSpiders::TState::DroppingIn), 0);
    const int dropping = count(TCrawlingSpiders::TState::DroppingIn);
    const int onBoard = spiders.SpidersOnBoard();
    spiders.HitInRect(everything);
    // The spiders in the air keep their state, and hits equals the number on the board before the
    // spray, which drops to zero.
    EXPECT_EQ(count(TCrawlingSpiders::TState::DroppingIn), dropping);
    EXPECT_EQ(hits, onBoard);
    EXPECT_EQ(spiders.SpidersOnBoard(), 0);

    // A leaving spider (its wave's webs all made) is not hit either.
    spiders.Reset();
    hits = 0;
    spiders.MaxWebs = 1;
    spiders.MaxSpidersOnBoard = 1;
    spiders.OneWebEveryProb = 1;
    // A shorter MakeWebTime of 60 lets the spider spin its one web and reach Leaving sooner.
    spiders.MakeWebTime = 60;
    spiders.StartWave(0);
    for (int i = 0; i < 3000 && count(TCrawlingSpiders::TState::Leaving) == 0; ++i) spiders.Frame();
    ASSERT_EQ(count(TCrawlingSpiders::TState::Leaving), 1);
    spiders.HitInRect(everything);
    EXPECT_EQ(count(TCrawlingSpiders::TState::Leaving), 1);
    EXPECT_EQ(hits, 0);
}

TEST_F(Spiders, AHuntForMoreSpidersThanRecordsFillsThemAllAndEndsEachTick)
{
    spiders.MaxSpidersOnBoard = 25;
    spiders.MaxWebs = 100;
    spiders.OneWebEveryProb = 0;
    // Equal minimum and maximum make the adding interval a fixed 30.
    spiders.MinKeepAddingInterval = spiders.MaxKeepAddingInterval = 30;
    spiders.StartHunt(0);
    frames(400);
    // MaxSpidersOnBoard of 25 is larger than the record count, so the present spiders are expected
    // to stop at exactly kRecords.
    EXPECT_EQ(spiders.SpidersPresent(), TCrawlingSpiders::kRecords);
}

TEST_F(Spiders, AHuntWhoseWebsAreUsedUpStopsAddingAndResumesOnceTheWebsAreSwept)
{
    spiders.MaxSpidersOnBoard = 3;
    spiders.MaxWebs = 2;
    spiders.OneWebEveryProb = 1;
    spiders.MakeWebTime = 90;
    // A long fixed adding interval of 300, so spiders come in slowly while the two webs are made.
    spiders.MinKeepAddingInterval = spiders.MaxKeepAddingInterval = 300;
    spiders.StartHunt(0);
    for (int i = 0; i < 4000 && websPut < 2; ++i) spiders.Frame();
    ASSERT_EQ(websPut, 2);
    // The allowance is spent: the spiders leave, and no new one comes while the webs stay.
    frames(600);
    EXPECT_EQ(spiders.SpidersPresent(), 0);
    EXPECT_EQ(websPut, 2);

    // A new empty grid clears both webs: the count question now answers 0 and every tile may take
    // a web again.
    webs = TSimpleObjectArray{};   // the broom sweeps both
    // Spiders are expected back within 30 frames once the webs are gone.
    frames(30);
    EXPECT_GT(spiders.SpidersPresent(), 0);
    for (int i = 0; i < 4000 && websPut < 4; ++i) spiders.Frame();
    // A second pair of webs is spun, so clearing the board restored the allowance of two.
    EXPECT_EQ(websPut, 4);
}

TEST_F(Spiders, AHuntThatMayNotAddRightNowWaitsForItsNextTick)
{
    bool canAdd = false;
    // The hook decides whether each hunt addition may go ahead; canAdd is read each time it is
    // asked.
    spiders.OnCanAddSpiderForHunt = [&](TCrawlingSpiders&, bool& may) { may = canAdd; };
    spiders.MinKeepAddingInterval = spiders.MaxKeepAddingInterval = 300;
    spiders.StartHunt(0);
    // While additions are refused, 100 frames bring no spider.
    frames(100);
    EXPECT_EQ(spiders.SpidersPresent(), 0);
    canAdd = true;
    // Within 11 frames of allowing, the present spiders reach the default MaxSpidersOnBoard.
    frames(11);
    EXPECT_EQ(spiders.SpidersPresent(), spiders.MaxSpidersOnBoard);
}

TEST_F(Spiders, LeaveSendsEveryoneOffWithOneSoundAndNoHitCounted)
{
    spiders.MaxSpidersOnBoard = 5;
    spiders.StartWave(0);
    frames(300);
    ASSERT_GT(spiders.SpidersPresent(), 0);
    // The sounds of the arrivals are dropped so only what Leave plays is checked.
    sounds.clear();
    spiders.Leave();
    EXPECT_EQ(spiders.SpidersPresent(), 0);
    EXPECT_EQ(spiders.StillToAdd(), 0);
    // All spiders leave with a single SpiderHit sound, not one per spider, and no hit callback
    // fires.
    EXPECT_EQ(sounds, std::vector<std::string>{"SpiderHit"});
    EXPECT_EQ(hits, 0);
}

TEST(Waves, AnIntervalOfZeroNeverStartsAWave)
{
    THeadless h;
    TCrawlingSpiders spiders(h.Images);
    TFruitWorms worms(h.Images);
    int waves = 0;
    spiders.OnFruitsIntervalReached = [&](TCrawlingSpiders&) { ++waves; };
    worms.OnFruitsIntervalReached = [&](TFruitWorms&) { ++waves; };
    // Zero and a negative interval are both tried with 500 landed fruits each.
    for (const int interval : {0, -1}) {
        spiders.FruitsInterval = worms.FruitsInterval = interval;
        for (int i = 0; i < 500; ++i) {
            spiders.CountLandedFruit();
            worms.CountLandedFruit();
        }
    }
    EXPECT_EQ(waves, 0);
    // With an interval of 5, ten landed fruits reach it twice for each of the two objects, giving
    // 4.
    spiders.FruitsInterval = worms.FruitsInterval = 5;
    for (int i = 0; i < 10; ++i) {
        spiders.CountLandedFruit();
        worms.CountLandedFruit();
    }
    EXPECT_EQ(waves, 4);
}

class Worms : public ::testing::Test {
protected:
    Worms()
    {
        // A separate fixed seed for the worms keeps their random entries repeatable.
        RandomSeed(11);
        worms.TakeBoardCopy(boardOf(okFruit));
        worms.OnOneWormHit = [this](TFruitWorms&) { ++hits; };
        // The worms learn how many fruits are being eaten from beingEaten; the eaten count is
        // always 0 here.
        worms.OnParametersRequest = [this](TFruitWorms&, int& eating, int& eaten) {
            eating = beingEaten;
            eaten = 0;
        };
        // Every tile counts as fruit, so any tile a worm asks about may be entered.
        worms.OnIfTileIsFruitQuestion = [](TFruitWorms&, TPoint, bool& fruit) { fruit = true; };
        // entered counts each fruit tile a worm climbs into.
        worms.OnAFruitTileSelected = [this](TFruitWorms&, TPoint) { ++entered; };
    }
    void frames(int n)
    {
        for (int i = 0; i < n; ++i) worms.Frame();
    }
    THeadless h;
    TFruitWorms worms{h.Images};
    int hits = 0;
    int entered = 0;
    int beingEaten = 0;
};

TEST_F(Worms, AWormLiesAcrossItsTileAndTheNextOneEvenAtTheBoardsLastColumnAndRow)
{
    using D = TFruitWorms::TDirection;
    struct Case {
        TPoint tile;
        D direction;
        TPoint marked;
        bool hit;
    };
    const Case cases[] = {
        {{4, 4}, D::dirRight, {4, 5}, true},    // the tile below, crawling sideways
        {{4, 4}, D::dirDown, {5, 4}, true},     // the tile to the right, crawling up or down
        {{4, 4}, D::dirRight, {5, 4}, false},
        {{4, 4}, D::dirUp, {4, 5}, false},
        {{10, 3}, D::dirDown, {10, 3}, true},   // last column: nothing beyond it is read
        {{10, 3}, D::dirUp, {10, 4}, false},    // the tile below does not count while crawling up
        {{3, 10}, D::dirLeft, {3, 10}, true},   // last row
        {{3, 10}, D::dirRight, {4, 1}, false},  // the next row's index would wrap to (4, 1)
    };
    // Both ways of hitting, by blank tile states and by the grouped-tile mask, are checked against
    // the same cases.
    for (const bool blank : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.tile.X) + "," + std::to_string(c.tile.Y) + " dir " +
                         std::to_string(c.direction) + (blank ? " blank" : " grouped"));
            worms.Reset();
            hits = 0;
            worms.PlaceWalking(0, c.tile, c.direction);
            if (blank) {
                TTileStateGrid states{};
                // Only the marked tile is set to dropping; every other state stays at its default.
                states[static_cast<std::size_t>(TileIndex(c.marked))] = kTileDropping;
                worms.HitOnBlankTiles(states);
            } else {
                TSimpleObjectArray mask;
                mask.At(c.marked) = true;
                worms.HitOnGroupedTiles(mask);
            }
            EXPECT_EQ(hits, c.hit ? 1 : 0);
            // A worm counted as hit must also be in the Hit state, and one not counted must not
            // be.
            EXPECT_EQ(worms.StateOf(0) == TFruitWorms::TState::Hit, c.hit);
        }
    }
}

TEST_F(Worms, NoThirdWormEntersWhileTwoCrawlAndOneFruitIsBeingEaten)
{
    worms.MaxWormsOnBoard = 3;
    worms.MaxEatenFruits = 10;
    worms.OneEntryEveryProb = 0;
    // Two walking worms are placed by hand before the wave starts.
    worms.PlaceWalking(0, {2, 2}, TFruitWorms::dirRight);
    worms.PlaceWalking(1, {6, 6}, TFruitWorms::dirLeft);
    beingEaten = 1;
    worms.StartWave();
    frames(400);
    // With two worms walking and one fruit being eaten, the wave adds no third worm even after 400
    // frames.
    EXPECT_EQ(worms.WormsPresent(), 2);
    beingEaten = 0;
    worms.StartWave();
    frames(400);
    // Once no fruit is being eaten, a new wave brings the third worm, up to MaxWormsOnBoard.
    EXPECT_EQ(worms.WormsPresent(), 3);
}

TEST_F(Worms, ProbabilityZeroNeverClimbsIntoAFruit)
{
    for (const int prob : {0, -2}) {
        worms.Reset();
        worms.OneEntryEveryProb = prob;
        worms.MaxWormsOnBoard = 20;
        worms.MaxEatenFruits = 20;
        worms.StartWave();
        // Worms still come in 3000 frames, but with probability zero or below none of them enters
        // a fruit.
        frames(3000);
        EXPECT_EQ(entered, 0);
        EXPECT_GT(worms.WormsPresent(), 0);
    }
}

TEST_F(Worms, ABoardWithoutAWayInOrOutKeepsWormsAwayOrInPlace)
{
    // A board with no fruit at all gives a wave nowhere to go, so no worm appears.
    worms.TakeBoardCopy(boardOf(okUnused));
    worms.StartWave();
    frames(300);
    EXPECT_EQ(worms.WormsPresent(), 0);

    // A lone fruit: the worm on it finds no neighbour and stays.
    TBoardData lone = boardOf(okUnused);
    lone.At(5, 5).Kind = okFruit;
    worms.TakeBoardCopy(lone);
    worms.OneEntryEveryProb = 0;
    // The worm is placed on the one fruit; with no fruit beside it, it keeps walking on (5, 5).
    worms.PlaceWalking(0, {5, 5}, TFruitWorms::dirRight);
    frames(300);
    EXPECT_EQ(worms.StateOf(0), TFruitWorms::TState::Walking);
    EXPECT_EQ(worms.TileOf(0), (TPoint{5, 5}));
}

TEST_F(Worms, DrivingOutWithEveryRecordBusyStillCountsTheHit)
{
    // Three more drive-outs than records: each one is counted as a hit even when no record is free
    // to show it.
    for (int i = 0; i < TFruitWorms::kRecords + 3; ++i) worms.DriveOutOfFruit({3, 3});
    EXPECT_EQ(hits, TFruitWorms::kRecords + 3);
    for (int i = 0; i < TFruitWorms::kRecords; ++i) EXPECT_EQ(worms.DrivenStateOf(i), TFruitWorms::TState::Hit);
    frames(200);
    // After 200 frames every driven-out record has finished and is free again.
    for (int i = 0; i < TFruitWorms::kRecords; ++i) EXPECT_EQ(worms.DrivenStateOf(i), TFruitWorms::TState::Free);
}

}  // namespace
