// Typed text reaches the game as Windows-1252 key presses, every character of an event.
#include "platform/GameWindow.h"
#include "platform/PlatformError.h"
#include "support/CapabilitySkip.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

class TKeyLog final : public TWindowEvents {
public:
    void MouseDown(int, int, int) override {}
    void MouseMove(int, int) override {}
    void MouseUp(int, int, int) override {}
    void KeyPress(char key) override { Keys += key; }
    void CloseRequested() override {}
    void FocusLost() override {}
    void FocusGained() override {}
    void Restored() override {}
    std::string Keys;
};

class WindowTextInput : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        try {
            window = std::make_unique<TGameWindow>("test", 800, 600);
        } catch (const TDisplayError& error) {
            SKIP_UNLESS_CI(std::string("no offscreen display: ") + error.what());
        }
    }
    void TearDown() override
    {
        window.reset();
        unsetenv("SDL_VIDEODRIVER");
    }
    std::string typed(const char* utf8)
    {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        std::strncpy(event.text.text, utf8, sizeof event.text.text - 1);
        SDL_PushEvent(&event);
        TKeyLog log;
        window->PumpEvents(log);
        return log.Keys;
    }
    std::unique_ptr<TGameWindow> window;
};

TEST_F(WindowTextInput, EveryCharacterOfAnEventIsPressed)
{
    EXPECT_EQ(typed("m\xC3\xBC"), "m\xFC");
    EXPECT_EQ(typed("\xC3\x84\xC3\x96\xC3\x9C\xC3\x9F"), "\xC4\xD6\xDC\xDF");
    EXPECT_EQ(typed("\xF0\x9F\x98\x80"), "");   // an emoji presses nothing
}

}  // namespace
