// The size a window really has on the display server, which can differ from what SDL
// believes: under X without a window manager a desktop full-screen request is never carried
// out, yet SDL takes the window for desktop-sized and would scale the picture to that.
#pragma once

#include <optional>

struct SDL_Window;

struct TWindowSize {
    int Width = 0;
    int Height = 0;
    bool operator==(const TWindowSize&) const = default;
};

// The window's client size as the X server has it; nothing where the window is not an X
// window (SDL's own idea is then the best there is).
std::optional<TWindowSize> RealWindowSize(SDL_Window* window);
