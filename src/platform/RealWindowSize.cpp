// Asks the X server itself for the window's size.
#include "RealWindowSize.h"

#include <SDL.h>
#include <SDL_syswm.h>

// Only in an X11 build with a window on X11 is the size read with XGetWindowAttributes;
// SDL_VERSION must fill info.version first, and any failed query gives nullopt.
std::optional<TWindowSize> RealWindowSize(SDL_Window* window)
{
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes)) return std::nullopt;
    return TWindowSize{attributes.width, attributes.height};
#else
    (void)window;
    return std::nullopt;
#endif
}
