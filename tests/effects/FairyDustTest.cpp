// Fairy dust: a fixed table of sparkles that keeps its falling ones, and a hidden effect
// that neither advances nor draws.
#include "decor/FairyDustClass.h"
#include "engine/GameRandom.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

TEST(FairyDust, SparklesFallAndFadeWithinTheirTable)
{
    THeadless headless;
    headless.Images.Add("FairyDust", MakePixels(48, 16, [](int, int) { return TRgba{255, 255, 255, 255}; }), 16, 16);
    LooksRandomSeed(7);
    TFairyDust dust(headless.Images);

    headless.BeginFrame();
    dust.Frame(100, 100);
    EXPECT_EQ(dust.ActiveCount(), 0);   // the first sparkle comes on the third frame
    for (int frame = 0; frame < 600; ++frame) dust.Frame(100, 100);
    const int steady = dust.ActiveCount();
    EXPECT_GT(steady, 5);
    EXPECT_LE(steady, 60);

    dust.Visible = false;
    const int drawnBefore = headless.Screen.SpritesDrawn();
    dust.Frame(100, 100);
    EXPECT_EQ(headless.Screen.SpritesDrawn(), drawnBefore);
    EXPECT_EQ(dust.ActiveCount(), steady);

    dust.Reset();
    EXPECT_EQ(dust.ActiveCount(), 0);
}
