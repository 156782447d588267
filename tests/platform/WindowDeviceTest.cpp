// The same drawing on a real window's renderer (SDL's offscreen display, so no desktop is
// needed). That renderer queues draws and reads texture state only when it runs them,
// which the headless one does not.
#include "engine/OmegaImageList.h"
#include "engine/OmegaScreen.h"
#include "platform/GameWindow.h"
#include "platform/PlatformError.h"
#include "support/CapabilitySkip.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

class WindowDevice : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The variable must be set before the window is created, so that SDL picks the offscreen
        // video driver.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        try {
            window = std::make_unique<TGameWindow>("test", 800, 600);
        } catch (const TDisplayError& error) {
            SKIP_UNLESS_CI(std::string("no offscreen display: ") + error.what());
        }
        screen = std::make_unique<TOmegaScreen>(window->Device());
        images = std::make_unique<TOmegaImageList>(*screen);
    }
    void TearDown() override
    {
        // Teardown runs in the reverse order of creation: the image list uses the screen, and the
        // screen uses the window's device.
        images.reset();
        screen.reset();
        window.reset();
        // Unsetting the variable keeps the driver choice from leaking into tests that run later in
        // the same process.
        unsetenv("SDL_VIDEODRIVER");
    }
    void beginFrame()
    {
        // Nearest filtering and a black clear, so that texels land exactly and untouched pixels
        // read as zero.
        screen->SetSmoothFilter(false);
        screen->Clear(0, 0, 0, 255);
        screen->BeginScene();
    }
    TRgba pixel(int x, int y) { return window->Device().ReadPixel(x, y); }

    std::unique_ptr<TGameWindow> window;
    std::unique_ptr<TOmegaScreen> screen;
    std::unique_ptr<TOmegaImageList> images;
};

TEST_F(WindowDevice, UnscaledTexelLandsOnItsOwnPixel)
{
    TImageListItem& image = images->Add("Texels", MakePixels(16, 16, [](int x, int y) {
        return TRgba{static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 16), 77, 255};
    }));
    beginFrame();
    // A 16 by 16 image drawn at (33, 47) covers x 33 to 48 and y 47 to 62.
    image.Draw(33, 47, 0);
    for (int j = 0; j < 16; j += 3)
        for (int i = 0; i < 16; i += 3) {
            const TRgba p = pixel(33 + i, 47 + j);
            ASSERT_NEAR(p.R, i * 16, 3) << i << "," << j;
            ASSERT_NEAR(p.G, j * 16, 3) << i << "," << j;
        }
    // The image's blue is always 77 and the clear colour is black, so R + B = 0 means nothing was
    // drawn one pixel left of the image or one pixel right of it.
    EXPECT_EQ(pixel(32, 47).R + pixel(32, 47).B, 0);
    EXPECT_EQ(pixel(49, 47).R + pixel(49, 47).B, 0);
}

TEST_F(WindowDevice, SmoothAndSharpDrawsOfOneImageInOneFrameBothComeOutRight)
{
    TImageListItem& image = images->Add("Stripes", MakePixels(2, 1, [](int x, int) {
        return x == 0 ? TRgba{0, 0, 0, 255} : TRgba{255, 255, 255, 255};
    }));
    // On a row, greys strictly between 20 and 230 can only come from filtering that blends the
    // black texel into the white one.
    auto hasGreys = [&](int y) {
        for (int x = 10; x < 26; ++x)
            if (const int r = pixel(x, y).R; r > 20 && r < 230) return true;
        return false;
    };
    // Both orders are tried. The queued draws must each keep the filter that was set when they
    // were issued, not the one set last.
    for (bool smoothFirst : {false, true}) {
        beginFrame();
        screen->SetSmoothFilter(smoothFirst);
        image.DrawColor(10, 10, 0, 0, 0, 8, 8, 255, 255, 255, 255, 0, 0);
        screen->SetSmoothFilter(!smoothFirst);
        image.DrawColor(10, 40, 0, 0, 0, 8, 8, 255, 255, 255, 255, 0, 0);
        EXPECT_EQ(hasGreys(12), smoothFirst) << "smooth first: " << smoothFirst;
        EXPECT_EQ(hasGreys(42), !smoothFirst) << "smooth first: " << smoothFirst;
        screen->EndScene();
    }
}

// With the clear at 90, the expectations fit 90 left unchanged for the first draw, 90 + 255 ×
// 128/255 ≈ 218 for the second, and 90 × (255 − 120)/255 ≈ 48 for the darkening third.
TEST_F(WindowDevice, AdditiveAndShadowBlending)
{
    TImageListItem& white = images->Add("White", MakePixels(8, 8, [](int, int) { return TRgba{255, 255, 255, 255}; }));
    screen->SetSmoothFilter(false);
    screen->Clear(90, 90, 90, 255);
    screen->BeginScene();
    white.DrawColor(0, 0, 0, 0, 0, 1, 1, 255, 255, 255, 0, 0, 2);
    white.DrawColor(20, 0, 0, 0, 0, 1, 1, 255, 255, 255, 128, 0, 2);
    white.DrawColor(40, 0, 0, 0, 0, 1, 1, 0, 0, 0, 120, 0, 0);
    EXPECT_NEAR(pixel(4, 4).R, 90, 1);
    EXPECT_NEAR(pixel(24, 4).R, 217, 3);
    EXPECT_NEAR(pixel(44, 4).R, 48, 3);
}

}  // namespace
