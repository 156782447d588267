// Typed text reaches the game as Windows-1252 key presses, every character of an event; the
// space bar and Esc press once however long they are held; the window's close button is told
// apart from a quit that comes from outside (a logout, SIGTERM, SIGINT).
#include "platform/GameWindow.h"
#include "platform/PlatformError.h"
#include "support/CapabilitySkip.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

class TKeyLog final : public TWindowEvents {
public:
    void MouseDown(int, int, int) override {}
    void MouseMove(int, int) override {}
    void MouseUp(int, int, int) override {}
    void KeyPress(char key) override { Keys += key; }
    void CloseRequested() override { ++Closes; }
    void QuitRequested() override { ++Quits; }
    void FocusLost() override {}
    void FocusGained() override {}
    void Restored() override {}
    std::string Keys;
    int Closes = 0;
    int Quits = 0;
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
    TKeyLog pumped(const std::vector<SDL_Event>& events)
    {
        for (SDL_Event event : events) SDL_PushEvent(&event);
        TKeyLog log;
        window->PumpEvents(log);
        return log;
    }
    static SDL_Event key(SDL_Keycode code, bool repeat)
    {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.state = SDL_PRESSED;
        event.key.repeat = repeat ? 1 : 0;
        event.key.keysym.sym = code;
        return event;
    }
    static SDL_Event text(const char* utf8)
    {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        std::strncpy(event.text.text, utf8, sizeof event.text.text - 1);
        return event;
    }
    std::unique_ptr<TGameWindow> window;
};

TEST_F(WindowTextInput, EveryCharacterOfAnEventIsPressed)
{
    EXPECT_EQ(typed("m\xC3\xBC"), "m\xFC");
    EXPECT_EQ(typed("\xC3\x84\xC3\x96\xC3\x9C\xC3\x9F"), "\xC4\xD6\xDC\xDF");
    EXPECT_EQ(typed("\xF0\x9F\x98\x80"), "");   // an emoji presses nothing
}

TEST_F(WindowTextInput, SpaceAndEscPressOnceHoweverLongTheyAreHeld)
{
    // A keyboard gives the space bar as a key and as text: it counts once.
    EXPECT_EQ(pumped({key(SDLK_SPACE, false), text(" ")}).Keys, " ");
    EXPECT_EQ(pumped({key(SDLK_SPACE, true), text(" "), key(SDLK_ESCAPE, true)}).Keys, "");
    EXPECT_EQ(pumped({key(SDLK_ESCAPE, false)}).Keys, std::string(1, '\x1b'));
    EXPECT_EQ(pumped({text("a b")}).Keys, "ab");
}

TEST_F(WindowTextInput, OnlyTheCloseButtonAsksAQuitFromOutsideEndsTheGame)
{
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    TKeyLog log = pumped({close});
    EXPECT_EQ(log.Closes, 1);
    EXPECT_EQ(log.Quits, 0);

    std::raise(SIGTERM);
    log = pumped({});
    EXPECT_EQ(log.Closes, 0);
    EXPECT_EQ(log.Quits, 1);
}

}  // namespace
