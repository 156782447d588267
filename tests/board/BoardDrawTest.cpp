// The board drawn on the headless renderer with stand-in images: every image tile is a solid
// colour that names the image and the frame, so a pixel tells what was drawn where, and on top.
#include "board/GameBoardClass.h"
#include "engine/GameRandom.h"
#include "support/Headless.h"
#include "support/PipelineDriver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct TStandIn {
    const char* name;
    int frames;
    int tileWidth, tileHeight;
};
// Contents are smaller than a tile so the floor shows around them; "Lockers" is as wide as the
// real one so neighbours overlap and the drawing order shows.
const TStandIn kStandIns[] = {
    {"Lockers", 9, 58, 52},          {"SpecialLockerMark", 6, 12, 12}, {"FruitsInside", 6, 20, 20},
    {"FruitsEaten", 6, 20, 20},      {"UniFruitInside", 6, 20, 20},     {"Hammer", 1, 20, 20},
    {"FlowersInside", 6, 20, 20},    {"FruitBlastersInside", 6, 20, 20}, {"SmallToolIcons", 3, 20, 20},
    {"FruitBomb", 6, 8, 8},          {"WormEating", 8, 6, 6},           {"Web", 6, 4, 4},
    {"TileSelection", 2, 3, 3},
};

TRgba colourOf(int image, int frame)
{
    return TRgba{static_cast<std::uint8_t>(20 + image * 17), static_cast<std::uint8_t>(20 + frame * 25), 180, 255};
}

int imageIndex(const std::string& name)
{
    for (int i = 0; i < static_cast<int>(std::size(kStandIns)); ++i)
        if (name == kStandIns[i].name) return i;
    return -1;
}

bool near(TRgba a, TRgba b)
{
    return std::abs(a.R - b.R) <= 3 && std::abs(a.G - b.G) <= 3 && std::abs(a.B - b.B) <= 3;
}

class BoardDraw : public ::testing::Test {
protected:
    BoardDraw()
    {
        FruitKindCount = 6;
        for (int i = 0; i < static_cast<int>(std::size(kStandIns)); ++i) {
            const TStandIn& s = kStandIns[i];
            // Frames run left to right; WormEating's run top to bottom, as in the real image.
            const bool column = std::string(s.name) == "WormEating";
            const int width = column ? s.tileWidth : s.tileWidth * s.frames;
            const int height = column ? s.tileHeight * s.frames : s.tileHeight;
            h.Images.Add(s.name, MakePixels(width, height, [&](int x, int y) {
                             return colourOf(i, column ? y / s.tileHeight : x / s.tileWidth);
                         }),
                         s.tileWidth, s.tileHeight);
        }
        board.Left = kBoardLeft;
        board.Top = kBoardTop;
    }
    ~BoardDraw() override
    {
        FruitKindCount = 5;
        SetRandomScript(nullptr);
        SetLooksRandomScript(nullptr);
    }

    // Only the given cells are on the board; everything else is unused and draws nothing.
    void load(const TBoardData& data)
    {
        board.LoadBoard(data);
    }
    static TBoardData only(const std::vector<std::pair<TPoint, TTileObject>>& tiles)
    {
        TBoardData data;
        for (TTileObject& tile : data.Tiles) tile.Kind = okUnused;
        for (const auto& [pos, tile] : tiles) data.At(pos) = tile;
        return data;
    }
    static TTileObject locker(int style, int content = 1)
    {
        TTileObject t;
        t.Kind = okLocker;
        t.LockerStyle = static_cast<std::uint8_t>(style);
        t.Content = static_cast<std::uint8_t>(content);
        return t;
    }
    static TTileObject fruit(int content, int style = 1)
    {
        TTileObject t = locker(style, content);
        t.Kind = okFruit;
        return t;
    }
    void frame()
    {
        h.BeginFrame();
        board.ProcessFrame();
    }
    TPoint origin(TPoint tile) const { return TilePixel(tile, kBoardLeft, kBoardTop); }
    bool shows(int x, int y, const char* image, int frameIndex)
    {
        return near(h.Pixel(x, y), colourOf(imageIndex(image), frameIndex));
    }

    THeadless h;
    TGameBoard board{h.Images};
};

TEST_F(BoardDraw, LockersAndFloorsSitOffsetAndOverlapRightToLeftTopToBottom)
{
    load(only({{{3, 2}, locker(2)}, {{4, 2}, fruit(3, 1)}, {{3, 3}, locker(3)}}));
    frame();
    const TPoint a = origin({3, 2});
    const TPoint b = origin({4, 2});
    const TPoint c = origin({3, 3});
    EXPECT_TRUE(shows(a.X - 6, a.Y - 2, "Lockers", 1));   // closed, style 2
    EXPECT_TRUE(h.Pixel(a.X - 7, a.Y - 2) == (TRgba{0, 0, 0, 255}));
    EXPECT_TRUE(shows(b.X + 30, b.Y + 30, "Lockers", 3));   // the floor of an open tile, style 1
    EXPECT_TRUE(shows(b.X, b.Y, "FruitsInside", 2));        // its fruit over the floor
    EXPECT_TRUE(shows(b.X + 19, b.Y + 19, "FruitsInside", 2));
    // Columns are drawn from the right, so (3, 2) covers the floor of (4, 2) where they overlap;
    // rows from the top, so (3, 3) covers the bottom of (3, 2).
    EXPECT_TRUE(shows(b.X - 6, b.Y + 30, "Lockers", 1));
    EXPECT_TRUE(shows(c.X + 10, c.Y - 2, "Lockers", 2));
}

TEST_F(BoardDraw, EachContentShowsItsOwnImageAndFrame)
{
    struct Case {
        const char* what;
        TTileObject tile;
        const char* image;
        int frame;
    };
    TTileObject eaten = fruit(4);
    eaten.WormState = 2;
    TTileObject blaster = fruit(kFruitBlaster);
    blaster.BlasterColor = 5;
    const Case cases[] = {
        {"fruit 6", fruit(6), "FruitsInside", 5},          {"eaten fruit", eaten, "FruitsEaten", 3},
        {"uni fruit", fruit(kUniFruit), "UniFruitInside", 0}, {"hammer", fruit(kHammer), "Hammer", 0},
        {"flower", fruit(kFlower), "FlowersInside", 0},    {"blaster", blaster, "FruitBlastersInside", 4},
        {"magic key", fruit(kMagicKey), "SmallToolIcons", 0}, {"broom", fruit(kBroom), "SmallToolIcons", 1},
        {"aerosol", fruit(kAerosol), "SmallToolIcons", 2},
    };
    for (const Case& c : cases) {
        load(only({{{5, 5}, c.tile}}));
        frame();
        const TPoint o = origin({5, 5});
        EXPECT_TRUE(shows(o.X + 10, o.Y + 10, c.image, c.frame)) << c.what;
    }
}

TEST_F(BoardDraw, BombWormWebAndSpecialMarkAreDrawnOverTheirTile)
{
    TTileObject bombed = fruit(2);
    bombed.FruitBomb = 1;
    bombed.WormState = 1;
    bombed.Web = 1;
    TTileObject hiddenHammer = locker(1, kHammer);
    TTileObject hiddenFlower = locker(1, kFlower);
    load(only({{{2, 2}, bombed}, {{6, 6}, hiddenHammer}, {{8, 8}, hiddenFlower}}));
    TPulseAnim pulse;
    for (int step = 0; step < 12; ++step) pulse.Step();   // tile 4 of the pulse
    board.Pulse = &pulse;
    frame();
    const TPoint o = origin({2, 2});
    EXPECT_TRUE(shows(o.X + 4, o.Y + 7, "FruitBomb", 4));
    EXPECT_TRUE(shows(o.X + 3, o.Y + 6, "WormEating", 0) || shows(o.X + 3, o.Y + 6, "FruitsInside", 1));
    EXPECT_TRUE(shows(o.X + 5, o.Y + 1, "WormEating", 0));   // first frame of "AABB…"
    EXPECT_TRUE(shows(o.X + 1, o.Y - 2, "Web", 0));
    EXPECT_TRUE(shows(o.X + 4, o.Y + 1, "Web", 0));
    const TPoint hammer = origin({6, 6});
    EXPECT_TRUE(shows(hammer.X, hammer.Y, "SpecialLockerMark", 0));
    const TPoint flower = origin({8, 8});
    EXPECT_TRUE(shows(flower.X, flower.Y, "Lockers", 0));   // a hidden flower has no mark
}

TEST_F(BoardDraw, TilesAnEffectShowsAreLeftToTheEffect)
{
    // Two lockers being swapped vanish; of two fruits being grouped only the floor stays.
    load(only({{{1, 1}, locker(1)}, {{2, 1}, locker(2)}, {{1, 3}, fruit(1)}, {{1, 4}, fruit(1)}, {{1, 5}, fruit(1)}}));
    board.ClickTile({1, 1});
    board.ClickTile({2, 1});
    board.FruitGroupCheck();
    frame();
    const TPoint swapped = origin({1, 1});
    EXPECT_TRUE(h.Pixel(swapped.X + 10, swapped.Y + 10) == (TRgba{0, 0, 0, 255}));
    const TPoint grouped = origin({1, 4});
    EXPECT_TRUE(shows(grouped.X + 10, grouped.Y + 10, "Lockers", 3));
}

TEST_F(BoardDraw, FallingTilesAreDrawnBelowTheirSlotAndBounceWhenTheyLand)
{
    TBoardData data = only({{{1, 1}, fruit(2)}, {{1, 2}, fruit(3)}});
    load(data);
    board.RemoveTile({1, 2});
    frame();
    frame();   // the fruit is 20 pixels down
    const TPoint o = origin({1, 1});
    EXPECT_TRUE(shows(o.X + 2, o.Y + 20, "FruitsInside", 1));
    EXPECT_FALSE(shows(o.X + 2, o.Y + 19, "FruitsInside", 1));
    for (int i = 0; i < 3; ++i) frame();   // landed on the fifth frame
    ASSERT_EQ(board.TileStateAt({1, 2}), kTileIdle);
    frame();   // the bounce has moved it one pixel down (0.92 rounded)
    const TPoint landed = origin({1, 2});
    EXPECT_TRUE(shows(landed.X + 2, landed.Y + 1, "FruitsInside", 1));
    EXPECT_FALSE(shows(landed.X + 2, landed.Y, "FruitsInside", 1));
}

TEST_F(BoardDraw, ShakeJittersTilesButNotWebsAndFadesAfterHalfASecond)
{
    TTileObject webbed = fruit(2);
    webbed.Web = 1;
    load(only({{{4, 4}, webbed}}));
    SetLooksRandomScript([](int n) { return n - 1; });   // the largest jitter the amplitude allows
    board.RestartShakeTimer();
    board.SetShakeAmp({4, 4}, 5);
    frame();
    const TPoint o = origin({4, 4});
    EXPECT_TRUE(shows(o.X + 4, o.Y + 4 + 19, "FruitsInside", 1));
    EXPECT_TRUE(shows(o.X + 1, o.Y - 2, "Web", 0));
    for (int i = 2; i <= 16; ++i) frame();
    EXPECT_EQ(board.ShakeAmp({4, 4}), 5);   // 480 ms: still held
    frame();
    EXPECT_EQ(board.ShakeAmp({4, 4}), 4);
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(board.ShakeAmp({4, 4}), 0);
}

TEST_F(BoardDraw, SelectionFrameSitsOnTheSelectedTileAndBreathes)
{
    load(only({{{7, 3}, fruit(1)}}));
    board.ClickTile({7, 3});
    frame();
    const TPoint o = origin({7, 3});
    const TRgba drawn = h.Pixel(o.X + 1, o.Y - 2);
    // Alpha 50 over the tile's floor: a fifth of the way from the floor's red (20) to the frame's (224).
    EXPECT_GT(drawn.R, 45);
    EXPECT_LT(drawn.R, 75);
    EXPECT_EQ(board.SelectionAlpha(), 60);
    std::vector<int> alphas;
    for (int i = 0; i < 40; ++i) {
        frame();
        alphas.push_back(board.SelectionAlpha());
    }
    EXPECT_EQ(alphas[18], 250);
    EXPECT_EQ(alphas[19], 255);
    EXPECT_EQ(alphas[20], 245);
    EXPECT_EQ(alphas[29], 155);
    EXPECT_EQ(alphas[30], 150);
    EXPECT_EQ(alphas[31], 160);
}

// A shaking tile with a worm at work, the selection shown: everything that moves on screen.
// Drawing only reads: it takes none of the game's dice (the refill would change with the
// frame rate) and drawing again without a frame in between draws the same.
TEST_F(BoardDraw, DrawingChangesNothingAndTakesNoGameDice)
{
    TTileObject eaten = fruit(2);
    eaten.WormState = 1;
    load(only({{{3, 3}, eaten}, {{4, 3}, locker(2)}, {{5, 3}, fruit(4)}}));
    board.ClickTile({5, 3});
    board.RestartShakeTimer();
    for (const TPoint tile : {TPoint{3, 3}, TPoint{4, 3}, TPoint{5, 3}}) board.SetShakeAmp(tile, 6);
    frame();
    frame();

    const auto nextDice = [] {
        std::vector<int> dice;
        for (int i = 0; i < 8; ++i) dice.push_back(Random(1000));
        return dice;
    };
    RandomSeed(42);
    const std::vector<int> untouched = nextDice();

    RandomSeed(42);
    const int alpha = board.SelectionAlpha();
    std::vector<TRgba> first;
    for (int pass = 0; pass < 5; ++pass) {
        h.BeginFrame();
        board.Draw();
        std::vector<TRgba> pixels;
        for (int y = kBoardTop + 2 * kTilePixels - 10; y < kBoardTop + 3 * kTilePixels + 10; ++y)
            for (int x = kBoardLeft + 2 * kTilePixels - 10; x < kBoardLeft + 5 * kTilePixels + 10; ++x)
                pixels.push_back(h.Pixel(x, y));
        if (pass == 0)
            first = pixels;
        else
            ASSERT_TRUE(pixels == first) << "draw " << pass + 1 << " differs from the first";
    }
    EXPECT_EQ(board.SelectionAlpha(), alpha);
    EXPECT_EQ(nextDice(), untouched) << "drawing took the game's dice";

    // A whole frame of a resting board rolls its shake from the looks' own generator too.
    RandomSeed(42);
    frame();
    EXPECT_EQ(nextDice(), untouched) << "the frame took the game's dice";
}

TEST_F(BoardDraw, MissingImagesDrawNothingAndAHiddenBoardNeitherDrawsNorMoves)
{
    load(only({{{1, 1}, fruit(2)}, {{1, 2}, fruit(3)}}));
    board.RemoveTile({1, 2});
    board.Visible = false;
    frame();
    EXPECT_EQ(board.Board().At(1, 1).DropOffset, 0);
    EXPECT_TRUE(h.Pixel(kBoardLeft + 10, kBoardTop + 10) == (TRgba{0, 0, 0, 255}));
    board.Visible = true;
    for (const TStandIn& s : kStandIns) h.Images.Free(s.name);
    frame();
    EXPECT_EQ(board.Board().At(1, 1).DropOffset, 10);
}

}  // namespace
