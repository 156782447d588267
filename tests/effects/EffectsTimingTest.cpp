// How long each effect of a move shows its tiles and what it reports back, frame by frame.
#include "effects/GroupedFruitsEffectClass.h"
#include "effects/LockerPiecesClass.h"
#include "effects/OpeningLockersClass.h"
#include "effects/SwapEffectClass.h"
#include "engine/GameRandom.h"
#include "support/Headless.h"
#include "support/PipelineDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Both tiles get the same kind and the distinct keys 1 and 2; the caller picks which position is
// selected first, so a test can put the first selection on the right.
TSwappedObjectsData pair(TPoint first, TPoint second, TTileObjectKind kind)
{
    TSwappedObjectsData data;
    data.Object1Pos = first;
    data.Object2Pos = second;
    data.Kind1 = data.Kind2 = kind;
    data.Key1 = 1;
    data.Key2 = 2;
    return data;
}

// One completion callback as seen by the fixture: Matched is true for OnEffectComplete and false
// for OnSwapBackComplete, and Frame is the fixture's counter when it fired.
struct TSwapReport {
    int Frame;
    bool Matched;
    TTileObjectKind Kind;
    TPoint A, B;
};

class SwapEffect : public ::testing::Test {
protected:
    // Both callbacks feed the same vector, so a test can check that exactly one of them fired and
    // which one.
    SwapEffect()
    {
        swap.OnEffectComplete = [this](TSwapEffect&, TTileObjectKind kind, TPoint a, TPoint b) {
            reports.push_back({frame, true, kind, a, b});
        };
        swap.OnSwapBackComplete = [this](TSwapEffect&, TTileObjectKind kind, TPoint a, TPoint b) {
            reports.push_back({frame, false, kind, a, b});
        };
    }
    // The counter is raised before ProcessFrame, so a report made during the n-th call carries
    // Frame n.
    void run(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            ++frame;
            swap.ProcessFrame();
        }
    }
    THeadless h;
    TSwapEffect swap{h.Images};
    std::vector<TSwapReport> reports;
    int frame = 0;
};

TEST_F(SwapEffect, EachSwapEndsOnceAfterItsSlidesWithThePairInBoardOrder)
{
    struct Case {
        TTileObjectKind kind;
        bool match;
        int frames;
    };
    // A matching fruit ends after 6 frames and a matching locker after 8; a failed swap slides
    // there and back and ends after 16 for either kind.
    for (const Case c : {Case{okFruit, true, 6}, Case{okLocker, true, 8}, Case{okFruit, false, 16},
                         Case{okLocker, false, 16}}) {
        SCOPED_TRACE(std::to_string(c.kind) + (c.match ? " matching" : " back"));
        // The same effect object serves every case, so clearing the log and the counter here also
        // shows that an earlier swap left nothing running.
        reports.clear();
        frame = 0;
        // Selected first on the right: reported as (left, right).
        swap.StartSwap(pair({5, 3}, {4, 3}, c.kind), c.match);
        // Forty frames run well past the longest case, so a second or late report would still be
        // caught by the size check.
        run(40);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].Frame, c.frames);
        EXPECT_EQ(reports[0].Matched, c.match);
        EXPECT_EQ(reports[0].Kind, c.kind);
        EXPECT_EQ(reports[0].A, (TPoint{4, 3}));
        EXPECT_EQ(reports[0].B, (TPoint{5, 3}));
    }
}

// Thirty swaps on distinct pairs: swap i starts at column 1 + i % 9 on row 1 + i / 9, so i = 29
// pairs (3, 4) with (4, 4); ten frames cover the six of a fruit match.
TEST_F(SwapEffect, MoreThanTwentySwapsAtOnceAllComeBack)
{
    // A full table once overwrote a running swap, whose two tiles then stayed busy for ever.
    for (int i = 0; i < 30; ++i) swap.StartSwap(pair({1 + i % 9, 1 + i / 9}, {2 + i % 9, 1 + i / 9}, okFruit), true);
    run(10);
    ASSERT_EQ(reports.size(), 30u);
    // Report i must hold swap i's left tile, so the reports also come back in the order the swaps
    // were started.
    for (int i = 0; i < 30; ++i) EXPECT_EQ(reports[static_cast<std::size_t>(i)].A, (TPoint{1 + i % 9, 1 + i / 9}));
}

TEST_F(SwapEffect, HiddenItNeitherMovesNorReports)
{
    swap.StartSwap(pair({1, 1}, {1, 2}, okFruit), true);
    // With the effect hidden, twenty frames pass without any report.
    swap.Visible = false;
    run(20);
    EXPECT_TRUE(reports.empty());
    swap.Visible = true;
    // Six visible frames are enough to finish after showing again, so the hidden frames neither
    // advanced the slide nor were counted towards it.
    run(6);
    ASSERT_EQ(reports.size(), 1u);
    // For the vertical pair (1, 1) and (1, 2), the second reported position is the lower tile.
    EXPECT_EQ(reports[0].B, (TPoint{1, 2}));
}

TEST_F(SwapEffect, TheTwoTilesSlideTowardsEachOther)
{
    // Fruit colour 1 red, colour 2 green.
    h.Images.Add("FruitsOutside", MakePixels(6 * 46, 46, [](int x, int) {
                     return x < 46 ? TRgba{255, 0, 0, 255} : TRgba{0, 255, 0, 255};
                 }), 46, 46);
    // The sprite sheet holds six 46-pixel frames: the first is red and the other five green.
    TSwappedObjectsData data = pair({2, 1}, {1, 1}, okFruit);   // red selected first, on the right
    swap.StartSwap(data, false);
    h.BeginFrame();
    // Three frames at 6 pixels each give the 18-pixel offset used in the samples below.
    run(3);   // 18 pixels along
    h.Screen.EndScene();
    // Green came from the left tile and moves right; red moves left from the right tile.
    const TRgba green = h.Pixel(kBoardLeft + 18 + 3, kBoardTop + 23);
    EXPECT_TRUE(green.G > 240 && green.R < 15) << int(green.R) << " " << int(green.G);
    // The right tile's image has moved left to x = 46 - 18 = 28 from the board edge; 43 pixels in
    // lies just inside its right edge.
    const TRgba red = h.Pixel(kBoardLeft + 46 - 18 + 43, kBoardTop + 23);
    EXPECT_TRUE(red.R > 240 && red.G < 15) << int(red.R) << " " << int(red.G);
    // The third column holds no swapped tile, so it stays opaque black: the swap draws nothing
    // outside its own two tiles.
    EXPECT_EQ(h.Pixel(kBoardLeft + 92 + 10, kBoardTop + 23), (TRgba{0, 0, 0, 255}));
}

TEST_F(SwapEffect, SoundsByKind)
{
    std::vector<std::string> played;
    swap.PlaySound = TPlaySound([&](const std::string& name) { played.push_back(name); });
    swap.StartSwap(pair({1, 1}, {2, 1}, okLocker), false);
    swap.StartSwap(pair({1, 2}, {2, 2}, okFruit), true);
    // No frame is processed, so each sound is played by StartSwap itself: LockerSwap for the
    // locker pair and FruitSwap for the fruit pair, in call order, whatever the match flag.
    EXPECT_EQ(played, (std::vector<std::string>{"LockerSwap", "FruitSwap"}));
}

// Opening completions and pieces requests share this record; for pieces IsLast is always false.
struct TOpeningReport {
    int Frame;
    TSimpleObjectArray Tile;
    bool IsLast;
};

class OpeningLockers : public ::testing::Test {
protected:
    OpeningLockers()
    {
        // Pieces requests, completions and sounds are logged separately, so a test can check their
        // frames and counts apart.
        opening.OnOpeningEffectComplete = [this](TOpeningLockers&, TSimpleObjectArray tile, bool last) {
            reports.push_back({frame, tile, last});
        };
        opening.OnPiecesEffectRequest = [this](TOpeningLockers&, TBoardData, TSimpleObjectArray tile) {
            pieces.push_back({frame, tile, false});
        };
        opening.PlaySound = TPlaySound([this](const std::string& name) { sounds.push_back(name); });
    }
    void run(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            ++frame;
            opening.ProcessFrame();
        }
    }
    THeadless h;
    TOpeningLockers opening{h.Images};
    std::vector<TOpeningReport> reports, pieces;
    std::vector<std::string> sounds;
    int frame = 0;
};

TEST_F(OpeningLockers, PlainLockersOpenInElevenFramesAndOnlyTheLastSaysSo)
{
    // Five plain lockers in one row, all opened in a single batch.
    const TBoardData board = BoardFromAscii({"L1 L1 L1 L1 L1"});
    opening.StartOpening(board, MaskFromAscii({"X X X X X"}));
    run(30);
    ASSERT_EQ(reports.size(), 5u);
    for (std::size_t i = 0; i < reports.size(); ++i) {
        EXPECT_EQ(reports[i].Frame, 11);
        EXPECT_EQ(reports[i].Tile.Count(), 1);
        // Report i holds column i + 1, so the completions come in left-to-right order.
        EXPECT_TRUE(reports[i].Tile.At(static_cast<int>(i) + 1, 1));
        EXPECT_EQ(reports[i].IsLast, i == 4);
    }
    // The doors fall away in frame 9: pieces once per tile, the break sound once per batch.
    ASSERT_EQ(pieces.size(), 5u);
    EXPECT_EQ(pieces[0].Frame, 9);
    EXPECT_EQ(sounds, (std::vector<std::string>{"LockerBreak"}));
    EXPECT_TRUE(opening.Idle());
}

TEST_F(OpeningLockers, AGroupHidingASpecialBlinksItsMarksFirst)
{
    TBoardData board = BoardFromAscii({"L1 L1 L1"});
    // A magic key inside the middle locker makes the whole group blink first.
    board.At(2, 1).Content = kMagicKey;
    opening.StartOpening(board, MaskFromAscii({"X X X"}));
    run(22);
    // After 22 frames every tile of the group is in open state 2.
    for (int x = 1; x <= 3; ++x) EXPECT_EQ(opening.OpenState({x, 1}), 2);
    run(20);
    ASSERT_EQ(reports.size(), 3u);
    // Completion comes at frame 33, 22 frames later than the 11 frames of a plain batch.
    EXPECT_EQ(reports[0].Frame, 33);
    EXPECT_TRUE(reports[2].IsLast);
}

TEST_F(OpeningLockers, AnOverlappingBatchKeepsTheFirstFromSayingItIsLast)
{
    // Row 2 gets its own batch, started five frames into row 1's, so the two overlap.
    const TBoardData board = BoardFromAscii({"L1 L1 L1", "L2 L2 L2"});
    opening.StartOpening(board, MaskFromAscii({"X X X"}));
    run(5);
    opening.StartOpening(board, MaskFromAscii({"", "X X X"}));
    run(20);
    ASSERT_EQ(reports.size(), 6u);
    // Row 1's completions arrive while row 2 is still opening, so none of them may claim to be
    // last; only the sixth does.
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(reports[static_cast<std::size_t>(i)].IsLast);
    EXPECT_TRUE(reports[5].IsLast);
    // One break sound for each batch.
    EXPECT_EQ(sounds.size(), 2u);
}

TEST(LockerPieces, SixShardsPerTileTumbleOffTheScreen)
{
    // A fixed seed keeps the shards' tumble the same on every run.
    RandomSeed(8);
    THeadless h;
    TLockerPieces pieces(h.Images);
    pieces.StartPieces(BoardFromAscii({"L1 L2"}), MaskFromAscii({"X X"}));
    // Two lockers at six shards each give 12 live pieces.
    EXPECT_EQ(pieces.LivePieces(), 12);
    int frames = 0;
    // The 200-frame cap keeps the loop from hanging if pieces never leave; all of them must leave
    // within 60 frames.
    while (pieces.LivePieces() > 0 && frames < 200) {
        pieces.ProcessFrame();
        ++frames;
    }
    EXPECT_EQ(pieces.LivePieces(), 0);
    EXPECT_LT(frames, 60);
    // The ring holds 200 shards; a whole board's worth keeps only the newest.
    TSimpleObjectArray all;
    all.Cells.fill(true);
    // The board is empty, yet every masked cell still gets shards, so the mask alone decides where
    // they start.
    pieces.StartPieces(BoardFromAscii({}), all);
    EXPECT_EQ(pieces.LivePieces(), 200);
}

TEST(GroupedFruits, AtCountEightToolsThenFlowersThenTheTileEachReportedOnce)
{
    THeadless h;
    TGroupedFruitsEffect grouped(h.Images);
    TBoardData board = BoardFromAscii({"FL F1 F1 F1 F2"});
    // The broom sits in the F2 tile at column 5, outside the F1 group.
    board.At(5, 1).Content = kBroom;
    std::vector<std::string> log;
    // The frame variable is captured by reference, so each log entry carries the frame in which
    // the callback fired.
    int frame = 0;
    grouped.OnNewToolAcquired = [&](TGroupedFruitsEffect&, TPoint pos, int tool) {
        log.push_back(std::to_string(frame) + " tool " + std::to_string(pos.X) + " " + std::to_string(tool));
    };
    grouped.OnNewFlowerAcquired = [&](TGroupedFruitsEffect&, TPoint pos) {
        log.push_back(std::to_string(frame) + " flower " + std::to_string(pos.X));
    };
    grouped.OnGroupingEffectComplete = [&](TGroupedFruitsEffect&, TBoardData, TSimpleObjectArray tile) {
        // Every set column in row 1 is logged, so a completion carrying two tiles would show up
        // twice as well as failing the count check.
        for (int x = 1; x <= kBoardSize; ++x)
            if (tile.At(x, 1)) log.push_back(std::to_string(frame) + " done " + std::to_string(x));
        EXPECT_EQ(tile.Count(), 1);
    };
    grouped.StartGrouping(board, MaskFromAscii({"X X X X X"}));
    for (frame = 1; frame <= 12; ++frame) grouped.ProcessFrame();
    // The flower is the first tile reached, but a collected flower is not handed back as a fruit.
    EXPECT_EQ(log, (std::vector<std::string>{"8 tool 5 105", "8 flower 1", "8 done 2", "8 done 3", "8 done 4"}));
    EXPECT_TRUE(grouped.Idle());
}

TEST(GroupedFruits, ATileWithABombSwellsWithItsBomb)
{
    THeadless h;
    const auto solid = [](int, int) { return TRgba{200, 200, 200, 255}; };
    // Real images for the swelling fruit and the bomb make the effect draw sprites the test can
    // count.
    h.Images.Add("FruitsOutsideBig", MakePixels(6 * 52, 52, solid), 52, 52);
    h.Images.Add("FruitBomb", MakePixels(6 * 42, 39, solid), 42, 39);
    TGroupedFruitsEffect grouped(h.Images);
    grouped.StartGrouping(BoardFromAscii({"B1 F1 F1"}), MaskFromAscii({"X X X"}));
    for (int frame = 1; frame <= 8; ++frame) {
        h.BeginFrame();
        grouped.ProcessFrame();
        // Three swelling fruits plus the bomb on the first tile give four sprites in each of the
        // eight frames.
        EXPECT_EQ(h.Screen.SpritesDrawn(), 4) << "frame " << frame;
        h.Screen.EndScene();
    }
    EXPECT_TRUE(grouped.Idle());
}

// The swelling fruits tremble for the look alone: the refill that follows must not depend on
// how many frames of trembling were drawn.
TEST(GroupedFruits, TheTrembleTakesNoGameDice)
{
    THeadless h;
    TGroupedFruitsEffect grouped(h.Images);
    // Eight draws from the game's random stream, taken right after a given seed.
    const auto nextDice = [] {
        std::vector<int> dice;
        for (int i = 0; i < 8; ++i) dice.push_back(Random(1000));
        return dice;
    };
    RandomSeed(5);
    const std::vector<int> untouched = nextDice();
    // The same seed again: if ProcessFrame took no draws, the next eight values repeat the
    // untouched ones.
    RandomSeed(5);
    grouped.StartGrouping(BoardFromAscii({"F1 F1 F1"}), MaskFromAscii({"X X X"}));
    for (int frame = 1; frame <= 8; ++frame) grouped.ProcessFrame();
    EXPECT_TRUE(grouped.Idle());
    EXPECT_EQ(nextDice(), untouched);
}

}  // namespace
