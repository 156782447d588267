// The game's one window: a fixed 800 x 600 drawing surface, shown windowed or scaled and
// letterboxed on the whole desktop, with its input handed on as plain calls.
#pragma once

#include "InputCodes.h"
#include "InputScript.h"
#include "RenderDevice.h"

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Cursor;

// Everything the player does to the window. Positions are on the 800 x 600 surface;
// key characters are Windows-1252 bytes.
class TWindowEvents {
public:
    virtual ~TWindowEvents() = default;
    virtual void MouseDown(int button, int x, int y) = 0;
    virtual void MouseMove(int x, int y) = 0;
    virtual void MouseUp(int button, int x, int y) = 0;
    virtual void KeyPress(char key) = 0;
    // The window's close button.
    virtual void CloseRequested() = 0;
    // The session asks the program to end (logout, SIGTERM, SIGINT): nothing is asked.
    virtual void QuitRequested() { CloseRequested(); }
    virtual void FocusLost() = 0;
    virtual void FocusGained() = 0;
    virtual void Restored() = 0;
};

enum class TCursorShape { Arrow, Hand, None };

class TGameWindow {
public:
    // Opens the window centred on the screen. Throws TDisplayError when there is no display
    // or no way to draw in it.
    TGameWindow(const std::string& title, int width, int height);
    ~TGameWindow();
    TGameWindow(const TGameWindow&) = delete;
    TGameWindow& operator=(const TGameWindow&) = delete;

    TRenderDevice& Device() { return *device_; }

    // Full screen is the desktop's own mode with the surface scaled to fit; the display
    // mode is never switched. Where the display server does not carry the request out (X
    // without a window manager), a borderless window over the whole desktop stands in.
    void SetFullScreen(bool fullScreen);
    bool FullScreen() const { return fullScreen_; }
    void Minimize();
    void SetCursor(TCursorShape shape);

    // Hands every pending event to the receiver; returns at once.
    void PumpEvents(TWindowEvents& receiver);
    // An end-to-end test's script, whose steps join the window's events as they fall due.
    void PlayScript(std::unique_ptr<TInputScript> script) { script_ = std::move(script); }
    TInputScript* Script() { return script_.get(); }
    // Sleeps until an event arrives or the given ticks of the given clock frequency pass.
    void WaitForEvents(std::int64_t ticks, std::int64_t frequency);

private:
    // Makes SDL scale the picture to the size the window really has, once the display
    // server has had time to carry out what was asked of it.
    void checkRealSizeSoon();
    void fitRealSize();
    void coverDesktop();

    SDL_Window* window_ = nullptr;
    int width_;
    int height_;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<TRenderDevice> device_;
    std::unique_ptr<TInputScript> script_;
    SDL_Cursor* arrowCursor_ = nullptr;
    SDL_Cursor* handCursor_ = nullptr;
    TCursorShape cursor_ = TCursorShape::Arrow;
    bool fullScreen_ = false;
    bool coveringDesktop_ = false;   // full screen by a borderless desktop-sized window
    std::uint64_t checkSizeAt_ = 0;  // SDL ticks; 0 when no check is due
};
