// Full screen on a real X server without a window manager (what the end-to-end tests run
// on, and some kiosk desktops): the desktop full-screen request is never carried out there,
// so the picture must follow the size the window really has, on screen and under the mouse.
#include "engine/OmegaImageList.h"
#include "engine/OmegaScreen.h"
#include "platform/GameWindow.h"
#include "platform/PlatformError.h"
#include "support/CapabilitySkip.h"
#include "support/Headless.h"
#include "support/VirtualDisplay.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#undef KeyPress   // Xlib's event name, and the game's key handler
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace {

constexpr int kDesktopWidth = 1024;
constexpr int kDesktopHeight = 768;
// Scaled pictures blend a little at their edges.
bool IsRed(TRgba c) { return c.R > 200 && c.G < 60 && c.B < 60; }
bool IsGreen(TRgba c) { return c.G > 200 && c.R < 60 && c.B < 60; }

struct TPoint {
    int X = -1, Y = -1;
};

class TLastMove final : public TWindowEvents {
public:
    void MouseDown(int, int, int) override {}
    void MouseMove(int x, int y) override { Last = {x, y}; }
    void MouseUp(int, int, int) override {}
    void KeyPress(char) override {}
    void CloseRequested() override {}
    void FocusLost() override {}
    void FocusGained() override {}
    void Restored() override {}
    TPoint Last;
};

class FullScreenFit : public ::testing::Test {
protected:
    void SetUp() override
    {
        display = std::make_unique<TVirtualDisplay>(kDesktopWidth, kDesktopHeight);
        if (!display->Running()) SKIP_UNLESS_CI("no virtual X display: " + display->Problem());
        setenv("SDL_VIDEODRIVER", "x11", 1);
        try {
            window = std::make_unique<TGameWindow>("test", 800, 600);
        } catch (const TDisplayError& error) {
            FAIL() << "the game window did not open on " << display->Name() << ": " << error.what();
        }
        screen = std::make_unique<TOmegaScreen>(window->Device());
        images = std::make_unique<TOmegaImageList>(*screen);
        x = XOpenDisplay(display->Name().c_str());
        ASSERT_NE(x, nullptr);
        settle();
    }
    void TearDown() override
    {
        if (x) XCloseDisplay(x);
        images.reset();
        screen.reset();
        window.reset();
        unsetenv("SDL_VIDEODRIVER");
        display.reset();
    }

    // Lets the window and the server trade events for a while, as the frame loop would.
    void settle()
    {
        for (int i = 0; i < 50; ++i) {
            window->PumpEvents(events);
            SDL_Delay(10);
        }
    }

    // Frames of the 800 x 600 picture: red, with a green square in its bottom-right corner.
    // Software GL takes a resized window's new size on at the next frame, as the game's
    // steady frames do, so a few are drawn.
    void drawFrames()
    {
        TImageListItem& green = images->Add("Green", MakePixels(20, 20, [](int, int) { return TRgba{0, 255, 0, 255}; }));
        for (int frame = 0; frame < 3; ++frame) {
            screen->Clear(255, 0, 0, 255);
            screen->BeginScene();
            green.Draw(780, 580, 0);
            screen->EndScene();
            XSync(x, False);
            SDL_Delay(30);
        }
    }

    TRgba onScreen(int sx, int sy)
    {
        XImage* image = XGetImage(x, DefaultRootWindow(x), sx, sy, 1, 1, AllPlanes, ZPixmap);
        if (!image) return {};
        const unsigned long pixel = XGetPixel(image, 0, 0);
        XDestroyImage(image);
        return TRgba{static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                     static_cast<std::uint8_t>(pixel), 255};
    }

    // Where the picture sees the mouse after it is put at a point of the X screen.
    TPoint mouseAt(int sx, int sy)
    {
        events.Last = {};
        XWarpPointer(x, None, DefaultRootWindow(x), 0, 0, 0, 0, sx, sy);
        XSync(x, False);
        settle();
        return events.Last;
    }

    std::unique_ptr<TVirtualDisplay> display;
    std::unique_ptr<TGameWindow> window;
    std::unique_ptr<TOmegaScreen> screen;
    std::unique_ptr<TOmegaImageList> images;
    Display* x = nullptr;
    TLastMove events;
};

TEST_F(FullScreenFit, FullScreenFillsTheDesktopAndTheMouseHitsWhatIsShown)
{
    window->SetFullScreen(true);
    settle();
    ASSERT_TRUE(window->FullScreen());
    drawFrames();
    // 800 x 600 scaled by 1.28 fills 1024 x 768 exactly: the green corner is the screen's.
    EXPECT_PRED1(IsRed, onScreen(5, 5));
    EXPECT_PRED1(IsGreen, onScreen(kDesktopWidth - 6, kDesktopHeight - 6));
    EXPECT_PRED1(IsRed, onScreen(kDesktopWidth - 40, kDesktopHeight - 40));

    const TPoint centre = mouseAt(512, 384);
    EXPECT_NEAR(centre.X, 400, 1);
    EXPECT_NEAR(centre.Y, 300, 1);
    const TPoint corner = mouseAt(1016, 760);
    EXPECT_NEAR(corner.X, 794, 1);
    EXPECT_NEAR(corner.Y, 594, 1);
}

TEST_F(FullScreenFit, BackInAWindowThePictureIsUnscaledAgain)
{
    window->SetFullScreen(true);
    settle();
    window->SetFullScreen(false);
    settle();
    EXPECT_FALSE(window->FullScreen());
    drawFrames();
    // The window is centred on the desktop again: its corners are the picture's.
    const int left = (kDesktopWidth - 800) / 2, top = (kDesktopHeight - 600) / 2;
    EXPECT_PRED1(IsRed, onScreen(left + 2, top + 2));
    EXPECT_PRED1(IsGreen, onScreen(left + 797, top + 597));
    EXPECT_FALSE(IsRed(onScreen(left + 801, top + 300)));

    const TPoint inside = mouseAt(left + 790, top + 590);
    EXPECT_EQ(inside.X, 790);
    EXPECT_EQ(inside.Y, 590);
}

}  // namespace
