// Sprite drawing on the headless renderer, checked pixel by pixel.
#include "support/Headless.h"

#include "platform/PlatformError.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

constexpr int kTile = 10;

// Tile k of a 4 x 3 sheet is filled with a colour that names it.
TRgba tileColour(int tile)
{
    return TRgba{static_cast<std::uint8_t>(10 + tile * 20), static_cast<std::uint8_t>(tile), 200, 255};
}

TPixels sheet4x3()
{
    return MakePixels(4 * kTile, 3 * kTile, [](int x, int y) { return tileColour((y / kTile) * 4 + x / kTile); });
}

// Texel (x, y) has its own colour, so any displacement shows.
TRgba texelColour(int x, int y)
{
    return TRgba{static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 16), 77, 255};
}

bool near(TRgba actual, TRgba expected, int tolerance)
{
    return std::abs(actual.R - expected.R) <= tolerance && std::abs(actual.G - expected.G) <= tolerance &&
           std::abs(actual.B - expected.B) <= tolerance;
}

const TRgba kBlack{0, 0, 0, 255};

class Drawing : public ::testing::Test {
protected:
    THeadless h;
};

TEST_F(Drawing, PatternIndexAddressesTilesRowByRowAndClampsToTheLast)
{
    TImageListItem& image = h.Images.Add("Sheet", sheet4x3(), kTile, kTile);
    ASSERT_EQ(image.Columns(), 4);
    ASSERT_EQ(image.Rows(), 3);
    struct Case {
        int pattern;
        int expectedTile;
    };
    const Case cases[] = {{0, 0}, {5, 5}, {11, 11}, {12, 11}, {99, 11}};
    for (const Case& c : cases) {
        h.BeginFrame();
        image.Draw(100, 100, c.pattern);
        EXPECT_TRUE(near(h.Pixel(100, 100), tileColour(c.expectedTile), 3)) << "pattern " << c.pattern;
        EXPECT_TRUE(near(h.Pixel(109, 109), tileColour(c.expectedTile), 3)) << "pattern " << c.pattern;
        EXPECT_EQ(h.Pixel(110, 110), kBlack) << "pattern " << c.pattern;
    }
}

TEST_F(Drawing, BlankPatternDrawsNothingAndWholeImageSqueezesIntoOneTile)
{
    TImageListItem& image = h.Images.Add("Sheet", sheet4x3(), kTile, kTile);
    h.BeginFrame();
    image.Draw(100, 100, kBlankPattern);
    image.DrawColor(100, 100, 0, 0.5f, 0.5f, 1, 1, 255, 255, 255, 255, kBlankPattern, 0);
    for (int y = 95; y < 115; ++y)
        for (int x = 95; x < 115; ++x) ASSERT_EQ(h.Pixel(x, y), kBlack);

    image.Draw(200, 200, kWholeImage);
    EXPECT_TRUE(near(h.Pixel(200, 200), tileColour(0), 3));   // top-left tile in the top-left corner
    EXPECT_TRUE(near(h.Pixel(209, 209), tileColour(11), 3));  // bottom-right tile in the bottom-right corner
    EXPECT_EQ(h.Pixel(210, 205), kBlack);
    EXPECT_EQ(h.Pixel(205, 210), kBlack);
}

TEST_F(Drawing, UnscaledTexelLandsOnItsOwnPixel)
{
    TImageListItem& image = h.Images.Add("Texels", MakePixels(16, 16, texelColour));
    h.BeginFrame();
    image.Draw(33, 47, 0);
    for (int j = 0; j < 16; ++j)
        for (int i = 0; i < 16; ++i) ASSERT_TRUE(near(h.Pixel(33 + i, 47 + j), texelColour(i, j), 3)) << i << "," << j;
    EXPECT_EQ(h.Pixel(32, 47), kBlack);
    EXPECT_EQ(h.Pixel(49, 47), kBlack);
    EXPECT_EQ(h.Pixel(33, 46), kBlack);
    EXPECT_EQ(h.Pixel(33, 63), kBlack);
}

TEST_F(Drawing, MirroringSwapsTexelsWithoutMovingTheQuad)
{
    TImageListItem& image = h.Images.Add("Texels", MakePixels(16, 16, texelColour));
    h.BeginFrame();
    image.DrawMirrored(10, 10, 0, 0.5f, 0.5f, 1, 1, kWhite, false, true, 0, 0);
    image.DrawMirrored(40, 10, 0, 0.5f, 0.5f, 1, 1, kWhite, true, true, 0, 0);
    // White modulation is 254 after the screen tint, so compare loosely.
    for (int j = 0; j < 16; j += 5)
        for (int i = 0; i < 16; i += 5) {
            EXPECT_TRUE(near(h.Pixel(10 + i, 10 + j), texelColour(15 - i, j), 3)) << i << "," << j;
            EXPECT_TRUE(near(h.Pixel(40 + i, 10 + j), texelColour(15 - i, 15 - j), 3)) << i << "," << j;
        }
}

TEST_F(Drawing, ScaleZeroIsTakenAsOne)
{
    TImageListItem& image = h.Images.Add("Sheet", sheet4x3(), kTile, kTile);
    h.BeginFrame();
    image.DrawColor(50, 50, 0, 0.5f, 0.5f, 0, 0, 255, 255, 255, 255, 3, 0);
    EXPECT_TRUE(near(h.Pixel(50, 50), tileColour(3), 3));
    EXPECT_TRUE(near(h.Pixel(59, 59), tileColour(3), 3));
    EXPECT_EQ(h.Pixel(49, 49), kBlack);
    EXPECT_EQ(h.Pixel(60, 60), kBlack);
}

TEST_F(Drawing, QuarterTurnAboutTheCentreTurnsTheTopEdgeToTheRight)
{
    // 20 x 20: a red top row over blue.
    TImageListItem& image = h.Images.Add("Edge", MakePixels(20, 20, [](int, int y) {
        return y == 0 ? TRgba{255, 0, 0, 255} : TRgba{0, 0, 255, 255};
    }));
    h.BeginFrame();
    image.DrawColor(100, 100, 90, 0.5f, 0.5f, 1, 1, 255, 255, 255, 255, 0, 0);
    for (int y = 101; y < 119; ++y) {
        EXPECT_GT(h.Pixel(119, y).R, 200) << "right column, row " << y;
        EXPECT_GT(h.Pixel(110, y).B, 200) << "middle column, row " << y;
    }
    // The square stays on its own pixels: the centre did not move.
    EXPECT_EQ(h.Pixel(99, 110), kBlack);
    EXPECT_EQ(h.Pixel(120, 110), kBlack);
    EXPECT_GT(h.Pixel(100, 110).B, 200);
}

TEST_F(Drawing, ColourAlphaAndBlendRules)
{
    TImageListItem& white = h.Images.Add("White", MakePixels(8, 8, [](int, int) { return TRgba{255, 255, 255, 255}; }));
    struct Case {
        const char* what;
        std::uint8_t background;
        int red, green, blue, alpha, blend;
        TRgba expected;
        int tolerance;
    };
    const Case cases[] = {
        // The screen tint turns every full channel into 254, alpha too: 254 at 254/255 over black.
        {"full white", 0, 255, 255, 255, 255, 0, {253, 253, 253, 255}, 0},
        {"tinted", 0, 255, 128, 0, 255, 0, {254, 127, 0, 255}, 1},
        // A shadow: black at alpha 120 darkens what is below by about 120/255.
        {"shadow", 200, 0, 0, 0, 120, 0, {106, 106, 106, 255}, 2},
        {"additive alpha 0", 90, 255, 255, 255, 0, 2, {90, 90, 90, 255}, 0},
        {"additive half", 90, 255, 255, 255, 128, 2, {217, 217, 217, 255}, 2},
        {"unknown mode is normal", 90, 0, 0, 0, 255, 77, {0, 0, 0, 255}, 0},
    };
    for (const Case& c : cases) {
        h.BeginFrame(c.background, c.background, c.background);
        white.DrawColor(20, 20, 0, 0, 0, 1, 1, c.red, c.green, c.blue, c.alpha, 0, c.blend);
        EXPECT_TRUE(near(h.Pixel(24, 24), c.expected, c.tolerance))
            << c.what << ": got " << int(h.Pixel(24, 24).R) << "," << int(h.Pixel(24, 24).G) << ","
            << int(h.Pixel(24, 24).B);
        EXPECT_EQ(h.Pixel(30, 30), (TRgba{c.background, c.background, c.background, 255})) << c.what;
    }
}

TEST_F(Drawing, BlendModeMinusOneKeepsTheModeInForce)
{
    TImageListItem& white = h.Images.Add("White", MakePixels(8, 8, [](int, int) { return TRgba{255, 255, 255, 255}; }));
    h.BeginFrame(100, 100, 100);
    white.DrawColor(0, 0, 0, 0, 0, 1, 1, 50, 50, 50, 255, 0, 2);
    white.DrawColor(20, 0, 0, 0, 0, 1, 1, 50, 50, 50, 255, 0, -1);
    EXPECT_TRUE(near(h.Pixel(24, 4), TRgba{149, 149, 149, 255}, 3));
}

TEST_F(Drawing, CornerColoursShadeAcrossTheQuad)
{
    TImageListItem& white = h.Images.Add("White", MakePixels(40, 10, [](int, int) { return TRgba{255, 255, 255, 255}; }));
    h.BeginFrame();
    const TColor opaque = MakeColor(255, 255, 255, 255), clear = MakeColor(255, 255, 255, 0);
    white.DrawCorners(0, 0, 0, 0, 0, 1, 1, opaque, clear, clear, opaque, false, false, 0, 0);
    EXPECT_GT(h.Pixel(0, 5).R, 230);
    EXPECT_GT(h.Pixel(20, 5).R, 90);
    EXPECT_LT(h.Pixel(20, 5).R, 170);
    EXPECT_LT(h.Pixel(39, 5).R, 25);
}

TEST_F(Drawing, DrawClippedShowsExactlyItsRectangle)
{
    // A 200 x 20 bar whose red channel tells its column.
    TImageListItem& bar = h.Images.Add("Bar", MakePixels(200, 20, [](int x, int) {
        return TRgba{static_cast<std::uint8_t>(x < 64 ? x * 4 : 255), 255, 0, 255};
    }));
    h.BeginFrame();
    bar.DrawClipped(TRect{0, 0, 50, 20}, 100, 300);
    for (int x = 100; x < 150; ++x) {
        EXPECT_TRUE(near(h.Pixel(x, 300), TRgba{static_cast<std::uint8_t>((x - 100) * 4), 255, 0, 255}, 3)) << x;
        EXPECT_GE(h.Pixel(x, 319).G, 250);
        EXPECT_EQ(h.Pixel(x, 299), kBlack);
        EXPECT_EQ(h.Pixel(x, 320), kBlack);
    }
    EXPECT_EQ(h.Pixel(99, 310), kBlack);
    EXPECT_EQ(h.Pixel(150, 310), kBlack);
    // The clip is lifted afterwards, and an empty rectangle shows nothing at all.
    bar.DrawClipped(TRect{0, 0, 0, 20}, 100, 400);
    bar.Draw(300, 500, 0);
    EXPECT_EQ(h.Pixel(100, 405), kBlack);
    EXPECT_GE(h.Pixel(499, 510).G, 250);
}

TEST_F(Drawing, DrawPartShowsTheSourceRectangle)
{
    TImageListItem& image = h.Images.Add("Texels", MakePixels(16, 16, texelColour));
    h.BeginFrame();
    image.DrawPart(TRect{4, 2, 10, 8}, 60, 70, 0, 0, 0, 1, 1, 255, 255, 255, 255, false, false, 0);
    EXPECT_TRUE(near(h.Pixel(60, 70), texelColour(4, 2), 3));
    EXPECT_TRUE(near(h.Pixel(65, 75), texelColour(9, 7), 3));
    EXPECT_EQ(h.Pixel(66, 75), kBlack);
    EXPECT_EQ(h.Pixel(65, 76), kBlack);
}

// Smoothing is texture state that SDL reads only when queued draws run; a draw queued
// before the switch must keep the setting it was made with.
TEST_F(Drawing, SmoothAndSharpDrawsOfOneImageInOneFrameBothComeOutRight)
{
    TImageListItem& image = h.Images.Add("Stripes", MakePixels(2, 1, [](int x, int) {
        return x == 0 ? TRgba{0, 0, 0, 255} : TRgba{255, 255, 255, 255};
    }));
    auto sharpRow = [&](int y) {
        for (int x = 10; x < 26; ++x) {
            const int r = h.Pixel(x, y).R;
            if (r > 2 && r < 250) return false;
        }
        return true;
    };
    auto smoothRow = [&](int y) {
        for (int x = 10; x < 26; ++x) {
            const int r = h.Pixel(x, y).R;
            if (r > 20 && r < 230) return true;
        }
        return false;
    };
    for (bool smoothFirst : {false, true}) {
        h.BeginFrame();
        h.Screen.SetSmoothFilter(smoothFirst);
        image.DrawColor(10, 10, 0, 0, 0, 8, 8, 255, 255, 255, 255, 0, 0);
        h.Screen.SetSmoothFilter(!smoothFirst);
        image.DrawColor(10, 40, 0, 0, 0, 8, 8, 255, 255, 255, 255, 0, 0);
        h.Screen.EndScene();
        const int smoothY = smoothFirst ? 12 : 42, sharpY = smoothFirst ? 42 : 12;
        EXPECT_TRUE(smoothRow(smoothY)) << "smooth first: " << smoothFirst;
        EXPECT_TRUE(sharpRow(sharpY)) << "smooth first: " << smoothFirst;
    }
}

TEST_F(Drawing, FindReturnsTheFirstOfTwoImagesWithOneName)
{
    h.Images.Add("Twin", MakePixels(4, 4, [](int, int) { return TRgba{1, 0, 0, 255}; }));
    h.Images.Add("Twin", MakePixels(6, 6, [](int, int) { return TRgba{2, 0, 0, 255}; }));
    ASSERT_NE(h.Images.Find("Twin"), nullptr);
    EXPECT_EQ(h.Images.Find("Twin")->ImageWidth(), 4);
    EXPECT_EQ(h.Images.Find("twin"), nullptr);   // names are case-sensitive
    EXPECT_TRUE(h.Images.Free("Twin"));
    EXPECT_EQ(h.Images.Find("Twin")->ImageWidth(), 6);
    EXPECT_TRUE(h.Images.Free("Twin"));
    EXPECT_EQ(h.Images.Find("Twin"), nullptr);
    EXPECT_FALSE(h.Images.Free("Twin"));
}

TEST_F(Drawing, TileSizeFollowsTheGridAndZeroMeansTheWholeImage)
{
    TImageListItem& image = h.Images.Add("Sheet", sheet4x3(), kTile, kTile);
    EXPECT_EQ(h.Images.TileSize("Sheet").Width, kTile);
    image.SetTileWidth(0);
    EXPECT_EQ(image.TileWidth(), 40);
    EXPECT_EQ(image.Columns(), 1);
    EXPECT_EQ(image.Rows(), 3);
    EXPECT_EQ(h.Images.TileSize("Missing").Width, 0);
}

TEST_F(Drawing, AbsentImagesDrawNothing)
{
    h.BeginFrame(10, 20, 30);
    h.Images.DrawSmooth("Missing", 0, 0, 45, 0.5f, 0.5f, 2, 2, 255, 255, 255, 255, 0);
    h.Images.DrawSmoothBlend("Missing", 0, 0, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0, 2);
    EXPECT_EQ(h.Pixel(0, 0), (TRgba{10, 20, 30, 255}));
}

TEST_F(Drawing, SmoothHelperRestoresTheCallersFilterSetting)
{
    h.Images.Add("White", MakePixels(4, 4, [](int, int) { return TRgba{255, 255, 255, 255}; }));
    h.BeginFrame();
    h.Screen.SetSmoothFilter(true);
    h.Images.DrawSmooth("White", 0, 0, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
    EXPECT_TRUE(h.Screen.SmoothFilter());
    h.Screen.SetSmoothFilter(false);
    h.Images.DrawSmooth("White", 0, 0, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
    EXPECT_FALSE(h.Screen.SmoothFilter());
}

TEST_F(Drawing, BrokenImageFileGivesAnErrorNamingImageAndFile)
{
    const TTempFile file("Broken.png", {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0});
    try {
        h.Images.AddFromFile("Broken", file.Path());
        FAIL() << "no error";
    } catch (const TFileError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("Error creating texture Broken"), std::string::npos) << message;
        EXPECT_NE(message.find(file.Path()), std::string::npos) << message;
    }
    EXPECT_EQ(h.Images.Find("Broken"), nullptr);
}

TEST_F(Drawing, ImagesFromFilesSurviveADeviceReset)
{
    const TTempFile file("Dot.png", EncodePng(MakePixels(3, 3, [](int, int) { return TRgba{0, 255, 0, 255}; })));
    TImageListItem& image = h.Images.AddFromFile("Dot", file.Path());
    h.Images.Add("Kept", MakePixels(3, 3, [](int, int) { return TRgba{255, 0, 0, 255}; }));
    h.Screen.ResetDevice();
    h.BeginFrame();
    image.Draw(5, 5, 0);
    h.Images.Find("Kept")->Draw(10, 5, 0);
    EXPECT_TRUE(near(h.Pixel(6, 6), TRgba{0, 255, 0, 255}, 3));
    EXPECT_TRUE(near(h.Pixel(11, 6), TRgba{255, 0, 0, 255}, 3));
}

}  // namespace

// The iris over the scenes is drawn up to 28 times its size, its corners thousands of pixels
// off the screen: the software renderer must show the part on the screen, turned as asked.
// (It maps texels by whole numbers, so a picture this magnified may shift by up to 28 pixels.)
TEST(HugeQuads, FarBeyondTheScreenShowTheirVisiblePart)
{
    THeadless h;
    const TRgba red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    h.Images.Add("Iris", MakePixels(200, 200, [&](int x, int) { return x < 100 ? red : blue; }));
    struct Case {
        float angle;
        int redX, redY, blueX, blueY;
    };
    const Case cases[] = {
        {0, 250, 300, 550, 300},
        {0, 0, 0, 799, 599},
        {90, 400, 150, 400, 450},   // turned clockwise: the left half is on top
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        h.BeginFrame();
        // The picture's middle on the screen's middle, 28 times its size.
        h.Images.DrawSmooth("Iris", 300, 200, c.angle, 0.5f, 0.5f, 28, 28, 255, 255, 255, 255, 0);
        EXPECT_TRUE(near(h.Pixel(c.redX, c.redY), red, 3));
        EXPECT_TRUE(near(h.Pixel(c.blueX, c.blueY), blue, 3));
    }
}

// The iris a moment before it closes, turned and a little more than twice its size: its
// corners lie a few hundred pixels off the screen, and SDL's software rasteriser read beyond
// its buffers on such a triangle (found by the monkey soak). The part on the screen is drawn.
TEST(HugeQuads, TurnedJustBeyondTheScreenShowTheirVisiblePart)
{
    THeadless h;
    const TRgba grey{90, 90, 90, 255};
    h.Images.Add("Iris", MakePixels(510, 510, [&](int, int) { return grey; }));
    h.BeginFrame();
    h.Images.DrawSmooth("Iris", 145, 45, 126, 0.5f, 0.5f, 2.178429842f, 2.178429842f, 255, 255, 255, 255, 0);
    // The turned square covers the whole screen, to its corners.
    for (const auto& [x, y] : {std::pair{400, 300}, std::pair{0, 0}, std::pair{799, 599}})
        EXPECT_TRUE(near(h.Pixel(x, y), grey, 3)) << x << ", " << y;
}
