// The shared text writer, drawn on the headless renderer with stand-in glyph strips whose
// tiles are solid colours naming their index.
#include "engine/GlobalGameTextClass.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

namespace {

TRgba tileColour(int tile, bool yellow)
{
    return TRgba{static_cast<std::uint8_t>(10 + tile * 4), static_cast<std::uint8_t>(yellow ? 200 : 100), 50, 255};
}

class GlobalGameText : public ::testing::Test {
protected:
    GlobalGameText()
        : text(h.Images)
    {
        for (bool yellow : {false, true})
            h.Images.Add(yellow ? "GlobalFontYellow" : "GlobalFontWhite",
                         MakePixels(61 * 19, 24, [yellow](int x, int) { return tileColour(x / 19, yellow); }), 19, 24);
        text.LoadSizes();
    }
    // Which tile covers a pixel, or -1 for the plain background.
    int tileAt(int x, int y)
    {
        const TRgba p = h.Pixel(x, y);
        if (p.R < 8) return -1;
        return (p.R - 10 + 2) / 4;
    }

    THeadless h;
    TGlobalGameText text;
};

TEST_F(GlobalGameText, LowerCaseDrawsTheCapitalsAndUnknownCharactersVanish)
{
    for (const char* sample : {"Ab", "a<b"}) {
        h.BeginFrame();
        // (100, 100) is the centre of the first cell: the cell starts 10 left and 12 up.
        text.DrawText(100, 100, sample, 1, 0, 255, 0, 0);
        EXPECT_EQ(tileAt(95, 95), 0) << sample;    // A
        EXPECT_EQ(tileAt(110, 95), 1) << sample;   // B, 13 pixels after A
        EXPECT_EQ(tileAt(123, 95), -1) << sample;  // nothing after B
        EXPECT_EQ(tileAt(89, 95), -1) << sample;
    }
}

TEST_F(GlobalGameText, MaximumWidthCutsAtTheFirstLetterThatWouldEndBeyondIt)
{
    h.BeginFrame();
    text.DrawText(100, 100, "MMM", 1, 0, 255, 30, 0);
    EXPECT_EQ(tileAt(95, 95), 12);
    EXPECT_EQ(tileAt(115, 95), -1);
    EXPECT_EQ(text.TextWidth("MMM", 0, 1), 54);
}

TEST_F(GlobalGameText, ColourModesPickTheStripOrAShadowOrNothing)
{
    struct Case {
        int mode;
        TRgba expected;
    };
    const TRgba white{255, 255, 255, 255};
    const Case cases[] = {{0, tileColour(0, false)}, {1, tileColour(0, true)}, {2, TRgba{0, 0, 0, 255}}, {3, white}};
    for (const Case& c : cases) {
        h.BeginFrame(255, 255, 255);
        text.DrawText(100, 100, "A", 1, 0, 255, 0, c.mode);
        const TRgba p = h.Pixel(95, 95);
        EXPECT_NEAR(p.R, c.expected.R, 3) << c.mode;
        EXPECT_NEAR(p.G, c.expected.G, 3) << c.mode;
        EXPECT_NEAR(p.B, c.expected.B, 3) << c.mode;
    }
}

TEST_F(GlobalGameText, ScaleAppliesToCellAndAdvanceAndZeroScaleDrawsNothing)
{
    h.BeginFrame();
    text.DrawText(200, 200, "IA", 2, 1, 255, 0, 0);
    // Cell offset Round(19) x Round(24); I advances Round((1 + 7) x 2) = 16.
    EXPECT_EQ(tileAt(185, 180), 8);   // I, from x 181
    EXPECT_EQ(tileAt(200, 180), 0);   // A from x 197
    h.BeginFrame();
    text.DrawText(200, 200, "IA", 0, 1, 255, 0, 0);
    EXPECT_EQ(tileAt(200, 195), -1);
}

}  // namespace
