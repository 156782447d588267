// A stand-in clock for scripts/screenshot.sh --still: preloaded into the program, it replaces
// SDL's performance counter with a virtual one in milliseconds that moves only when the
// program waits for events (by the time it asked to wait; the wait itself returns at once).
// So every run sees the same frame times, the same dice seeded from the clock and the same
// frames, however fast the machine is and however often the program reads the clock. At whole
// milliseconds every wait the frame loop computes is at least one, so it always waits here. At
// SCREENSHOT_CLOCK_STOP seconds the clock stands still: no frame is due any more, the program
// idles on its last frame, and the file SCREENSHOT_CLOCK_STOPPED is written.
// SCREENSHOT_CLOCK_CLICKS="T:X:Y ..." clicks the left button at X,Y at virtual second T.
#define _GNU_SOURCE
#include <SDL.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

enum { kFrequency = 1000, kMaxClicks = 32 };

static Uint64 virtualMillis = 1000000;   // any fixed start; the dice seeds are read from it
static Uint64 stopMillis = ~0ull;
static int stopped;
static int configured;
static struct {
    Uint64 at;
    int x, y;
} clicks[kMaxClicks];
static int clickCount;
static int nextClick;

static void configure(void)
{
    if (configured) return;
    configured = 1;
    const char* stop = getenv("SCREENSHOT_CLOCK_STOP");
    if (stop) stopMillis = virtualMillis + (Uint64)(atof(stop) * kFrequency);
    const char* list = getenv("SCREENSHOT_CLOCK_CLICKS");
    double at;
    int x, y, used;
    while (list && clickCount < kMaxClicks && sscanf(list, " %lf:%d:%d%n", &at, &x, &y, &used) == 3) {
        clicks[clickCount].at = virtualMillis + (Uint64)(at * kFrequency);
        clicks[clickCount].x = x;
        clicks[clickCount].y = y;
        ++clickCount;
        list += used;
    }
}

static void pushClick(int x, int y)
{
    SDL_Window* window = SDL_GetMouseFocus() ? SDL_GetMouseFocus() : SDL_GetKeyboardFocus();
    const Uint32 windowId = window ? SDL_GetWindowID(window) : 0;
    SDL_Event event;
    memset(&event, 0, sizeof event);
    event.motion.type = SDL_MOUSEMOTION;
    event.motion.windowID = windowId;
    event.motion.x = x;
    event.motion.y = y;
    SDL_PushEvent(&event);
    for (int i = 0; i < 2; ++i) {
        memset(&event, 0, sizeof event);
        event.button.type = i == 0 ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.windowID = windowId;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = i == 0 ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
    }
}

Uint64 SDL_GetPerformanceFrequency(void)
{
    return kFrequency;
}

Uint64 SDL_GetPerformanceCounter(void)
{
    return virtualMillis;
}

int SDL_WaitEventTimeout(SDL_Event* event, int timeout)
{
    static int (*real)(SDL_Event*, int);
    if (!real) *(void**)&real = dlsym(RTLD_NEXT, "SDL_WaitEventTimeout");
    configure();
    if (stopped) return real(event, timeout);
    virtualMillis += (Uint64)(timeout > 0 ? timeout : 0);
    while (nextClick < clickCount && clicks[nextClick].at <= virtualMillis) {
        pushClick(clicks[nextClick].x, clicks[nextClick].y);
        ++nextClick;
    }
    if (virtualMillis >= stopMillis) {
        stopped = 1;
        const char* flag = getenv("SCREENSHOT_CLOCK_STOPPED");
        if (flag) {
            FILE* file = fopen(flag, "w");
            if (file) fclose(file);
        }
    }
    return real(event, 0);
}
